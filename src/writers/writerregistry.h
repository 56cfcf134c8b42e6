#pragma once
// The built-in bank formats: every name of the bank list, exactly as the list
// shows it, with the writer that writes it and the extra value the run puts
// into the context for it.
//
// The run's dispatch:
//   WriterContext context = ...;            // every field filled
//   if (const std::optional<ExportResult> result = callBankWriter(bankFormatName, context))
//       ... the result, outputFileNumber, context.exportedTransactions ...
//   else
//       ... "Export function for selected bank was not found!"

#include "intake/exportresult.h"
#include "writers/writercontext.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

using WriterFunction = ExportResult (*)(WriterContext &);

// Which extra value a format's writer reads besides the common ones. The run
// fills bankCode, accountNumber and bankFormatName of every context anyway;
// the row's own values (the payee switch, the variant, the country) are put
// in by applyExtraValue.
enum class ExtraValue {
    None,
    BankCode,       // context.bankCode
    AccountNumber,  // context.accountNumber
    IncludePayee,   // context.includePayee = the row's value
    FormatVariant,  // context.formatVariant = the row's value
    ArpCountry,     // context.arpCountry = the row's value
    BankFormatName, // context.bankFormatName (a writer serving several names)
};

struct WriterEntry {
    WriterEntry(const QString &bankFormatName, const QString &writerName, WriterFunction writer,
                ExtraValue extra = ExtraValue::None, const QVariant &extraValue = QVariant())
        : bankFormatName(bankFormatName)
        , writerName(writerName)
        , writer(writer)
        , extra(extra)
        , extraValue(extraValue)
    {
    }

    QString bankFormatName;
    QString writerName;
    WriterFunction writer = nullptr; // nullptr: not built yet
    ExtraValue extra = ExtraValue::None;
    QVariant extraValue; // IncludePayee, FormatVariant, ArpCountry: the row's value
};

// All built-in bank format names (180), one row each.
const QVector<WriterEntry> &writerEntries();

// The row of exactly this name (same case, no trimming); nullptr when none.
const WriterEntry *findWriterEntry(const QString &bankFormatName);

// Puts the row's own extra value into the context.
void applyExtraValue(const WriterEntry &entry, WriterContext &context);

// Calls the writer of bankFormatName with the context (after
// applyExtraValue). Nothing when no built writer has that exact name.
std::optional<ExportResult> callBankWriter(const QString &bankFormatName, WriterContext &context);
