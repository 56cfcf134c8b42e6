// "ConnectOne Bank - Legacy FNB Long Island": comma-separated detail records
// whose fields have fixed lengths (numbers zero-filled, the account and
// routing numbers without their commas), one per check. Described.

#include "writers/writerkit.h"

ExportResult writeConnectOneBankLegacyFnbLongIsland(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format
        = {.fileLayout = 3, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    // The record drops the commas of the account and routing numbers before
    // it fills them; their other characters stay.
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            zeroFilled(13, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(11, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            zeroFilled(9, Value::BankID).describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            zeroFilled(13, Value::Amount).describe(QStringLiteral("Amount")),
            field(issueDateByCode(6)).describe(QStringLiteral("Date")),
            cutTo(128, cleanedPayeeWithoutCommas(QString()))
                .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
