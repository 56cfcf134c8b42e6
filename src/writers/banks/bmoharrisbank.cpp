// "BMO Harris Bank": one comma-separated line of seven fields per check, no
// header and no trailer. The bank ID is written as its first three
// characters once its blanks are trimmed; the codes are "IA" and "VA"; the
// payee keeps letters, digits, blanks and ".&-".

#include "foundation/textutil.h"
#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeBmoHarrisBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(
        QStringLiteral(","),
        {
            cutTo(10, Value::CheckNumber),
            field(issueDate(QStringLiteral("MM/DD/YYYY"))),
            cutTo(14, Value::Amount),
            cutTo(3, TextSource(Value::BankID).then(trimBlanks)),
            cutTo(10, Value::AccountID),
            field(recordCode(QStringLiteral("IA"), QStringLiteral("VA"))),
            field(payeeWithoutCommas()
                      .then([](const QString &payee) { return cleanText(payee, QStringLiteral(".&-"), QString()); })
                      .then(cutAndTrim(128))),
        });
    return runWriter(context, plan);
}
