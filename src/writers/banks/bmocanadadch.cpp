// "BMO Canada - DCH": fixed-width records of 700 characters, a header, one
// detail per check with the payee and the "Bill 2" to "Bill 5" address rows,
// and a trailer with the count and total of the details. Described (the
// detail record).

#include "writers/writerkit.h"

#include "intake/columnlookup.h"

namespace {

// The punctuation a BMO payee keeps besides letters, digits and blanks.
const QString kBmoPayeePunctuation = QStringLiteral("&'*@\\/{}:;,$=!<>-()#%.+?_|");

// An address row: the check's cell under title as the report holds it,
// blank-filled to 60; empty when the report has no such column or it is the
// report's first column.
Field addressRow(const QString &title, const QString &description)
{
    return blankFilled(60,
                       [title](const RecordInput &in) {
                           const ReportTable &table = in.context().reportTable;
                           const int column = getColumnIndex(title, table);
                           return column > 1 ? table.cell(in.check().row, column) : QString();
                       })
        .describe(description, QStringLiteral("AlphaNumeric"));
}

} // namespace

ExportResult writeBmoCanadaDch(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format = {.fileLayout = 1, .delimiter = QString(), .bankSpecificFormat = true, .describeFormat = true};
    plan.header = fixedRecord(700,
                              {
                                  constant(QStringLiteral("DCSH")),
                                  constant(QStringLiteral("ISS")),
                                  rightAligned(8, Value::BankID),
                                  zeroFilled(13, Value::AccountID),
                                  field(todayDate(QStringLiteral("YYMMDD"))),
                                  constant(QStringLiteral("CAD ")),
                                  rightAligned(10, Value::BatchID),
                                  filler(652),
                              });
    plan.detail = fixedRecord(
        700,
        {
            zeroFilled(13, Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(11, Value::Cents)
                .describe(QStringLiteral("Amount"), QStringLiteral("#0"), QStringLiteral("Amount - no decimal")),
            field(issueDateByCode(13)).describe(QStringLiteral("Issue Date")),
            filler(15).describe(QStringLiteral("Additional User Data"), QStringLiteral("(empty)")),
            field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type")),
            blankFilled(60, cleanedPayee(kBmoPayeePunctuation))
                .describe(QStringLiteral("Payee Name"), QStringLiteral("AlphaNumeric")),
            addressRow(QStringLiteral("Bill 2"), QStringLiteral("Second Address Row")),
            addressRow(QStringLiteral("Bill 3"), QStringLiteral("Third Address Row")),
            addressRow(QStringLiteral("Bill 4"), QStringLiteral("Fourth Address Row")),
            addressRow(QStringLiteral("Bill 5"), QStringLiteral("Fifth Address Row")),
            filler(344).describe(QStringLiteral("Filler"), QStringLiteral("(empty)")),
        });
    plan.trailer = fixedRecord(700,
                               {
                                   constant(QStringLiteral("DCST")),
                                   zeroFilled(9, Value::CheckCount),
                                   zeroFilled(13, Value::TotalCents),
                                   filler(674),
                               });
    return runWriter(context, plan);
}
