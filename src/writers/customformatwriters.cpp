/*
 * Passes a custom-format run to the comma-separated or fixed-width writer, by commaSeparated.
 */
#include "writers/customformatwriters.h"

#include "writers/customformatfiles.h"

std::optional<ExportResult> callCustomFormatWriter(bool commaSeparated, WriterContext &context)
{
    return commaSeparated ? writeCustomFormatCsv(context) : writeCustomFormatFixedWidth(context);
}
