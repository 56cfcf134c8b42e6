#pragma once
// Choosing and calling the one writer of a bank format name, and the File
// Control # that "Royal Bank of Canada - Payee Match 2.0" counts up.

#include "run/exportrun.h"

#include <QString>

#include <optional>

inline const QString kPayeeMatchFormatName = QStringLiteral("Royal Bank of Canada - Payee Match 2.0");

// Calls the writer of bankFormatName with the context and gives its result;
// nothing when the name has no writer (nothing was written then).
// - kCustomFormatPrefix (exactly, case included) and a name: the custom
//   format of that name without surrounding blanks (context.customFormatName),
//   by its setting OptionCSV (default True; a text that is neither a
//   truth value nor a number counts as False): comma-separated or
//   fixed-width.
// - any other text: the built-in format of exactly that name (case and
//   blanks count), with the row's extra value.
std::optional<ExportResult> dispatchBankFormat(const QString &bankFormatName, WriterContext &context,
                                               const BankWriters &writers);

// A File Control #: one to four digits (leading zeros allowed).
bool isFileControlNumber(const QString &text);

// The File Control # after `used`: plus 1, without leading zeros, its last
// four digits, "0000" becoming "1" ("0041" gives "42", "9999" gives "1").
// Nothing when used is no File Control #.
std::optional<QString> followingFileControlNumber(const QString &used);
