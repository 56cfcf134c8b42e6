// "EH Private Bank": fixed-width detail records of 99 characters, one per
// check, for a bank that publishes no file format of its own. Described.

#include "writers/writerkit.h"

ExportResult writeEhPrivateBank(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format = {.fileLayout = 1, .delimiter = QString(), .bankSpecificFormat = false, .describeFormat = true};
    plan.detail = fixedRecord(
        99,
        {
            zeroFilled(10, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            field(issueDateByCode(4)).describe(QStringLiteral("Issue Date")),
            zeroFilled(10, Value::Amount).describe(QStringLiteral("Amount")),
            field(recordCode(QStringLiteral(" "), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            blankFilled(60, cleanedPayee(QString()))
                .describe(QStringLiteral("Description/Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
