#pragma once
// The writers of the user's own formats (bank list entries kCustomFormatPrefix
// followed by the format's name): one for comma-separated and one for
// fixed-width layouts. The format's name is context.customFormatName; its
// layout lives in the settings under that name.

#include "intake/exportresult.h"
#include "writers/writercontext.h"

#include <optional>

// Calls the comma-separated or the fixed-width custom format writer
// (writers/customformatfiles.h); always gives its result.
std::optional<ExportResult> callCustomFormatWriter(bool commaSeparated, WriterContext &context);
