// "Bank of America - Cash Pro CSV" (variant 1) and "Bank of America - Cash
// Pro CSV 2" (variant 2): one comma-separated line per check, voids taken
// with the code "C"; only variant 1 carries the bank ID after the account.
// The payee keeps the punctuation below and is quoted when it holds a comma.

#include "writers/writerkit.h"

// Letters, digits and blanks aside, the characters a Cash Pro payee keeps:
// 29 marks, one backslash among them, and the left single quotation mark.
const QString kCashProPunctuation = QStringLiteral("&'*@\\/{}:;,$=!<>-()#%.+?_|^[]\u2018");

ExportResult writeBankOfAmericaCashProCsv(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    RecordLayout record
        = delimitedRecord(QStringLiteral(","),
                          {
                              cutTo(12, Value::AccountID),
                              cutTo(9, Value::BankID),
                              cutTo(10, Value::CheckNumber),
                              field(Value::Amount),
                              field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                              field(recordCode(QStringLiteral("I"), QStringLiteral("C"))),
                              field(cleanedPayee(kCashProPunctuation)).quotedWhenContains(QStringLiteral(",")),
                          });
    if (context.formatVariant != 1)
        record.fields.removeAt(1);
    plan.detail = record;
    return runWriter(context, plan);
}
