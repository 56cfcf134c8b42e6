/*
 * Picks the writer for a bank format name and counts up File Control numbers. A custom format
 * entry goes to the custom writer along with the format's comma-separated setting. Any other name
 * goes to the built-in writer. A missing writer gives no result.
 */
#include "run/formatdispatch.h"

#include "foundation/bankformats.h"
#include "foundation/customformat.h"
#include "foundation/settingskeys.h"
#include "foundation/prefs.h"
#include "writers/customformatwriters.h"
#include "writers/writerregistry.h"

BankWriters programBankWriters()
{
    return BankWriters{&callBankWriter, &callCustomFormatWriter};
}

std::optional<ExportResult> dispatchBankFormat(const QString &bankFormatName, WriterContext &context,
                                               const BankWriters &writers)
{
    if (isCustomFormatEntry(bankFormatName)) {
        // The custom format's name goes into the context before the writer is called, so the
        // writer gets the name through the context.
        context.customFormatName = customFormatName(bankFormatName);
        // OptionCSV is read under the custom format's own name, so each custom format keeps its
        // own choice between comma-separated and fixed-width.
        const bool commaSeparated = getSetting(Setting::OptionCSV, context.customFormatName).toBool();
        return writers.custom ? writers.custom(commaSeparated, context) : std::nullopt;
    }
    return writers.builtIn ? writers.builtIn(bankFormatName, context) : std::nullopt;
}

bool isFileControlNumber(const QString &text)
{
    // Allowing at most four characters keeps toInt well inside int range in the next function.
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<QString> followingFileControlNumber(const QString &used)
{
    if (!isFileControlNumber(used))
        return std::nullopt;
    // Traced: "9999" gives 10000, and right(4) keeps "0000", which becomes "1". "0041" gives 42,
    // which QString::number writes as "42" without padding.
    QString next = QString::number(used.toInt() + 1).right(4);
    if (next == QLatin1String("0000"))
        next = QStringLiteral("1");
    return next;
}
