// The fixed-width formats of the newer full template, detail records only
// but for Ohio's trailer; payees keep the 30 characters, commas included.
// "First National Bank of Ohio": 145 characters, "01" records, a blank or
//   "V", and the "02" trailer with the count and total (voids included).
// "Truist Bank - BB&T Cash Manager - Fixed Width": 122 characters, no voids,
//   the amount as "0.00" zero-filled.
// "First Citizens Bank - Fixed Width #1": 161 characters, bank code 001, the
//   routing number (bankID) and the account.
// "Citizens Bank - accessOPTIMA - Payee - Fixed Width": 114 characters, the
//   amount as "0.00" zero-filled; the bank publishes no format of its own.

#include "writers/writerkit.h"

namespace {

const QString kPayeeFormat = QStringLiteral("USAlphaNumeric+");
const QString kPayeeComment = QStringLiteral("AlphaNumeric with select punctuation.");

WriterPlan fixedWidthPlan(bool includeVoids, bool bankSpecificFormat)
{
    WriterPlan plan = newerTemplateFrame(includeVoids);
    plan.format
        = {.fileLayout = 1, .delimiter = QString(), .bankSpecificFormat = bankSpecificFormat, .describeFormat = true};
    return plan;
}

// The cleaned payee with the 30 characters, blank-filled to width.
Field payee(int width, const QString &name)
{
    return blankFilled(width, cleanedPayee(kTemplatePunctuation + QLatin1Char(',')))
        .describe(name, kPayeeFormat, kPayeeComment);
}

Field accountNumber(int width)
{
    return zeroFilled(width, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"));
}

Field checkNumber(int width, const QString &name = QStringLiteral("Check Number"))
{
    return zeroFilled(width, Value::CheckNumber).describe(name, QStringLiteral("Numeric"));
}

Field issueDate()
{
    return field(issueDateByCode(4)).describe(QStringLiteral("Issue Date"));
}

} // namespace

ExportResult writeFirstNationalBankOfOhio(WriterContext &context)
{
    WriterPlan plan = fixedWidthPlan(true, true);
    plan.format.hasTrailerRecord = true;
    plan.format.showRecordTypes = true;
    plan.detail = fixedRecord(
        145,
        {
            constant(QStringLiteral("01")).describe(QStringLiteral("Record Code"), QStringLiteral("Numeric")),
            accountNumber(12),
            checkNumber(10),
            zeroFilled(12, Value::Cents).describe(QStringLiteral("Amount")),
            issueDate(),
            field(recordCode(QStringLiteral(" "), QStringLiteral("V"))).describe(QStringLiteral("Issue/Void")),
            payee(40, QStringLiteral("Payee 1")),
            filler(40).describe(QStringLiteral("Payee 2"), kPayeeFormat, QStringLiteral("Unused")),
            filler(20).describe(QStringLiteral("Filler"), QString(), QStringLiteral("Unused")),
        });
    plan.trailer = fixedRecord(145,
                               {
                                   constant(QStringLiteral("02")),
                                   zeroFilled(12, Value::AccountID),
                                   zeroFilled(10, Value::CheckCount),
                                   zeroFilled(12, Value::TotalCents),
                                   filler(109),
                               });
    return runWriter(context, plan);
}

ExportResult writeTruistBankBbtCashManagerFixedWidth(WriterContext &context)
{
    WriterPlan plan = fixedWidthPlan(false, true);
    plan.detail = fixedRecord(122,
                              {
                                  accountNumber(13),
                                  checkNumber(10),
                                  zeroFilled(11, Value::Amount).describe(QStringLiteral("Amount")),
                                  issueDate(),
                                  payee(80, QStringLiteral("Payee")),
                              });
    return runWriter(context, plan);
}

ExportResult writeFirstCitizensBankFixedWidth1(WriterContext &context)
{
    WriterPlan plan = fixedWidthPlan(true, true);
    plan.detail = fixedRecord(
        161,
        {
            constant(QStringLiteral("     001"))
                .describe(QStringLiteral("Bank Code"), QStringLiteral("Numeric"), QStringLiteral("Always 001")),
            zeroFilled(9, Value::BankID).describe(QStringLiteral("Routing Number"), QStringLiteral("Numeric")),
            accountNumber(34),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Issue/Void")),
            zeroFilled(11, Value::Cents).describe(QStringLiteral("Amount")),
            issueDate(),
            checkNumber(10),
            payee(80, QStringLiteral("Payee Name")),
        });
    return runWriter(context, plan);
}

ExportResult writeCitizensBankAccessOptimaPayeeFixedWidth(WriterContext &context)
{
    WriterPlan plan = fixedWidthPlan(true, false);
    plan.detail = fixedRecord(
        114,
        {
            accountNumber(10),
            checkNumber(10, QStringLiteral("Serial Number")),
            zeroFilled(10, Value::Amount).describe(QStringLiteral("Amount")),
            issueDate(),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            filler(15).describe(QStringLiteral("Additional Data"), QString(), QStringLiteral("Unused")),
            payee(60, QStringLiteral("Payee Name")),
        });
    return runWriter(context, plan);
}
