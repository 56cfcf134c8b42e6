// "PNC Pinacle - Fixed - Payee": 180-character records, a header "H" with
// the legal name, one "D" per check and a trailer "T" with the count and the
// total of the checks written (voids at the amount their memo names). A
// void's record carries the day the file is written instead of its date.
// bankID is the account's legal name, batchID PNC's three-digit bank id.

#include "foundation/textutil.h"
#include "writers/banks/cashrecords.h"

ExportResult writePncPinacleFixedPayee(WriterContext &context)
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.format = {.fileLayout = 1, .bankSpecificFormat = true, .describeFormat = true};
    plan.header = fixedRecord(180,
                              {
                                  constant(QStringLiteral("H")),
                                  zeroFilled(3, Value::BatchID),
                                  zeroFilled(10, Value::AccountID),
                                  field(todayDate(QStringLiteral("MMDDYYYY"))),
                                  blankFilled(25, TextSource(Value::BankID).then(trimBlanks)),
                                  constant(QStringLiteral("03121")),
                                  filler(128),
                              });
    const TextSource issueOrVoidDate(
        [](const RecordInput &in) {
            return formatDateParts(in.check().isVoid ? in.now().date() : in.check().issueDate,
                                   QStringLiteral("MMDDYYYY"));
        },
        ValueKind::Date, 8, QStringLiteral("MMDDYYYY"));
    plan.detail = fixedRecord(
        180,
        {
            constant(QStringLiteral("D")).describe(QStringLiteral("Record Type D"), QStringLiteral("Alpha")),
            zeroFilled(3, Value::BatchID).describe(QStringLiteral("Bank Market Identifier"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            field(issueOrVoidDate).describe(QStringLiteral("Issue Date")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(12, Value::Cents).describe(QStringLiteral("Amount")),
            filler(15).describe(QStringLiteral("Additional Data"), QString(), QStringLiteral("Unused")),
            filler(20).describe(QStringLiteral("Filler"), QString(), QStringLiteral("Unused")),
            blankFilled(50, cleanedPayee(kTemplatePunctuation + QLatin1Char(',')))
                .describe(QStringLiteral("Payee 1"), QStringLiteral("USAlphaNumeric"), QStringLiteral("Check Payee")),
            filler(50).describe(QStringLiteral("Payee 2"), QStringLiteral("USAlphaNumeric"), QStringLiteral("Unused")),
        });
    plan.trailer = pncPinacleTrailer(180);
    return runWriter(context, plan);
}
