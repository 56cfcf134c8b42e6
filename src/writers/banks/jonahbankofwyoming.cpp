// "Jonah Bank of Wyoming": one comma-separated line of five columns per
// check, no account or routing number, no header and no trailer.

#include "writers/writerkit.h"

ExportResult writeJonahBankOfWyoming(WriterContext &context)
{
    WriterPlan plan = writerProcedure(true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(10, Value::CheckNumber),
                                      cutTo(14, Value::Amount),
                                      cutTo(42, payeeWithoutCommas().then(upperCaseLettersAndSpaces)),
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                                  });
    return runWriter(context, plan);
}
