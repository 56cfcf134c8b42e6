#pragma once
// The bank files of the user's own formats (foundation/customformat.h): one
// line per check, no header and no trailer, the fields of the format's eight
// slots in slot order. The format is context.customFormatName; the run picks
// the writer by the format's OptionCSV setting.
//
// Comma-separated: the slots' values joined by ",", unquoted (a comma inside
// a value is dropped); the amount as "0.00" text of at most 11 characters.
// Fixed width: each slot filled to its stored length, nothing between them
// (numbers right-aligned and zero-filled, text left-aligned and
// blank-filled); the amount in whole cents. A slot without a field name, or
// in a fixed-width file without a length, writes nothing.
//
// A format that is not stored, or has no slot that writes anything, or
// whose stored length is no whole number from 0 to 9999, writes no file: the
// user is told why and the run keeps no history.

#include "intake/exportresult.h"
#include "writers/writercontext.h"

// The longest fixed-width field a custom format may have.
constexpr int kMaxCustomFieldLength = 9999;

ExportResult writeCustomFormatCsv(WriterContext &context);
ExportResult writeCustomFormatFixedWidth(WriterContext &context);
