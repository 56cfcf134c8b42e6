// "American National Bank - Omaha": a title line, then one comma-separated
// line of six fields per check. The title line is written also when no check
// is (the bank spells its first title "Acount Number"). A payee with a comma
// goes between double quotes, which count in its 50 characters.

#include "writers/banks/payeefields.h"
#include "writers/writerkit.h"

ExportResult writeAmericanNationalBankOmaha(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.header = titleRecord(QStringLiteral(","),
                              {QStringLiteral("Acount Number"), QStringLiteral("Date"), QStringLiteral("Check Number"),
                               QStringLiteral("Amount"), QStringLiteral("Type"), QStringLiteral("Payee")});
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(20, Value::AccountID),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(15, Value::CheckNumber),
                                      cutTo(15, Value::Amount),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                      payeeQuotedWhenComma(50, true),
                                  });
    return runWriter(context, plan);
}
