// Three comma-separated formats whose file opens with a line of column
// titles (written also when no check is): "Zions Bank - CSV", "First
// Republic Bank - CSV", and "Bennington State Bank" with "First Heritage Bank
// - CSV" (one file for both names). One line per check follows; voids are
// coded and carry the amount their memo names.

#include "foundation/textutil.h"
#include "writers/writerkit.h"

namespace {

ExportResult writeTitledCsv(WriterContext &context, WriterPlan plan, const QStringList &titles,
                            std::initializer_list<Field> fields)
{
    plan.header = titleRecord(QStringLiteral(","), titles);
    plan.detail = delimitedRecord(QStringLiteral(","), fields);
    return runWriter(context, plan);
}

// The payee without commas, cut to 50 and trimmed (a line break or Tab cut
// at the end is a blank, trimmed with the others).
Field trimmedPayee()
{
    return field(payeeWithoutCommas().then(cutAndTrim(50)));
}

} // namespace

// The void code stands last; the payee keeps letters, digits and blanks
// only, uncut beyond 50 and untrimmed. A void left out is counted as voided.
ExportResult writeZionsBankCsv(WriterContext &context)
{
    return writeTitledCsv(context, countersOnlyFrame(true, true),
                          {QStringLiteral("Check Number"), QStringLiteral("Amount"), QStringLiteral("Date"),
                           QStringLiteral("Payee"), QStringLiteral("Account number"), QStringLiteral("Void")},
                          {
                              cutTo(12, Value::CheckNumber),
                              cutTo(12, Value::Amount),
                              field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                              cutTo(50, TextSource(Value::Payee).then([](const QString &payee) {
                                  return cleanText(payee, QString(), QString());
                              })),
                              cutTo(20, Value::AccountID),
                              field(recordCode(QStringLiteral("N"), QStringLiteral("V"))),
                          });
}

ExportResult writeFirstRepublicBankCsv(WriterContext &context)
{
    return writeTitledCsv(context, bankWriterFrame(),
                          {QStringLiteral("Record Indicator"), QStringLiteral("Acct Number"),
                           QStringLiteral("Check Number"), QStringLiteral("Issue Amt"), QStringLiteral("Issue Date"),
                           QStringLiteral("Payee Name")},
                          {
                              field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                              cutTo(20, Value::AccountID),
                              cutTo(15, Value::CheckNumber),
                              cutTo(12, Value::Amount),
                              field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                              trimmedPayee(),
                          });
}

// The amount in whole cents.
ExportResult writeBenningtonFirstHeritageCsv(WriterContext &context)
{
    return writeTitledCsv(context, bankWriterFrame(),
                          {QStringLiteral("Void"), QStringLiteral("Account Number"), QStringLiteral("Check Number"),
                           QStringLiteral("Issue Date"), QStringLiteral("Amount"), QStringLiteral("Payee Name")},
                          {
                              field(recordCode(QStringLiteral("D"), QStringLiteral("V"))),
                              cutTo(20, Value::AccountID),
                              cutTo(15, Value::CheckNumber),
                              field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                              cutTo(12, Value::Cents),
                              trimmedPayee(),
                          });
}
