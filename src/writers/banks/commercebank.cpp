// "Commerce Bank": one record of 149 characters per check, voids taken, the
// layout described in the review file (the leading blank and the "999"
// field included). The account keeps its commas, the payee commas and
// full stops.

#include "writers/writerkit.h"

ExportResult writeCommerceBank(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format = {.fileLayout = 1, .bankSpecificFormat = true, .describeFormat = true};
    plan.detail = fixedRecord(
        149,
        {
            filler(1).describe(QStringLiteral("Filler"), QStringLiteral("Text"), QStringLiteral("Fill with space")),
            zeroFilled(10, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::CheckNumber)
                .describe(QStringLiteral("Serial/Check Number"), QStringLiteral("Numeric")),
            zeroFilled(11, Value::Cents).describe(QStringLiteral("Amount")),
            field(issueDateByCode(1)).describe(QStringLiteral("Issue Date")),
            constant(QStringLiteral("999"))
                .describe(QStringLiteral("Ident Field"), QStringLiteral("Text"),
                          QStringLiteral("Not used. Fill with 999.")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Type Code")),
            blankFilled(107, cleanedPayee(QStringLiteral(",.")))
                .describe(QStringLiteral("Payee & Address"), QStringLiteral("USAlphaNumeric")),
        });
    return runWriter(context, plan);
}
