// "Amerant Bank": comma-separated detail records, one per check: "MCB", the
// last 10 of the bank ID, the last 34 of the account, I or V, plain cents,
// the date, the last 10 of the number and the payee folded to letters,
// digits and blanks, cut to 80.

#include "writers/writerkit.h"

ExportResult writeAmerantBank(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      constant(QStringLiteral("MCB")),
                                      cutToLast(10, Value::BankID),
                                      cutToLast(34, Value::AccountID),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      field(Value::Cents),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      cutToLast(10, Value::CheckNumber),
                                      cutTo(80, cleanedPayeeWithoutCommas(QString())),
                                  });
    return runWriter(context, plan);
}
