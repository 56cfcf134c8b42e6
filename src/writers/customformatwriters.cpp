#include "writers/customformatwriters.h"

std::optional<ExportResult> callCustomFormatWriter(bool commaSeparated, WriterContext &context)
{
    // The custom format writers join here as they are built:
    //   return commaSeparated ? writeCustomFormatCsv(context) : writeCustomFormatFixedWidth(context);
    Q_UNUSED(commaSeparated);
    Q_UNUSED(context);
    return std::nullopt;
}
