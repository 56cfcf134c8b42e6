// "Mid Penn Bank" and "Frost Bank - Payee CSV": one design with its own
// codes, column titles and field order. A title line that names the columns,
// then one comma-separated line per check. The payee is only accent-folded:
// no other filter, no trim, never quoted (the record drops its commas, so a
// double quote or a semicolon stays).

#include "writers/writerkit.h"

namespace {

WriterPlan midPennFrostPlan()
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.format
        = {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = true, .describeFormat = true};
    return plan;
}

// The title line: the names the fields are described by.
RecordLayout titlesOf(const RecordLayout &detail)
{
    QStringList titles;
    for (const Field &f : detail.fields)
        titles.append(f.doc.name);
    return titleRecord(detail.delimiter, titles);
}

TextSource foldedPayee()
{
    return TextSource(Value::Payee).then(removeAccents);
}

} // namespace

ExportResult writeMidPennBank(WriterContext &context)
{
    WriterPlan plan = midPennFrostPlan();
    const RecordLayout detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(Value::AccountID).describe(QStringLiteral("Account"), QStringLiteral("Numeric")),
            field(issueDateByCode(6)).describe(QStringLiteral("Issue Date")),
            field(Value::CheckNumber).describe(QStringLiteral("Check #"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("Amount")),
            field(recordCode(QStringLiteral("1"), QStringLiteral("2"))).describe(QStringLiteral("Issue/Void")),
            field(foldedPayee()).describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric")),
        });
    plan.header = titlesOf(detail);
    plan.detail = detail;
    return runWriter(context, plan);
}

ExportResult writeFrostBankPayeeCsv(WriterContext &context)
{
    WriterPlan plan = midPennFrostPlan();
    const RecordLayout detail = delimitedRecord(
        QStringLiteral(","),
        {
            field(issueDateByCode(6)).describe(QStringLiteral("ISSUE DATE")),
            field(Value::CheckNumber).describe(QStringLiteral("CHECK#"), QStringLiteral("Numeric")),
            field(foldedPayee()).describe(QStringLiteral("DESCRIPTION"), QStringLiteral("USAlphaNumeric")),
            field(Value::AccountID).describe(QStringLiteral("ACCT #"), QStringLiteral("Numeric")),
            field(Value::Amount).describe(QStringLiteral("AMOUNT")),
            field(recordCode(QStringLiteral("IS"), QStringLiteral("CN"))).describe(QStringLiteral("TRANSACTION TYPE")),
        });
    plan.header = titlesOf(detail);
    plan.detail = detail;
    return runWriter(context, plan);
}
