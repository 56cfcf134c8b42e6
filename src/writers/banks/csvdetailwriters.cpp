// Three comma-separated formats of one line per check and nothing else:
// "PNC Pinacle - Delimited - Payee", "Suncrest Bank" and "Signature Bank -
// Payee - CSV". All take voids, each in its own way: PNC codes a void "V",
// at the amount its memo names and dated the day of the export; Signature
// codes it "C" at its memo's amount; Suncrest writes it like an issued check,
// at its own "Amount" cell.

#include "foundation/textutil.h"
#include "writers/writerkit.h"

ExportResult writePncPinacleDelimitedPayee(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail
        = delimitedRecord(QStringLiteral(","),
                          {
                              cutTo(10, Value::AccountID),
                              cutTo(10, Value::CheckNumber),
                              cutTo(11, Value::Amount),
                              field([](const RecordInput &in) {
                                  return formatDateParts(in.check().isVoid ? in.now().date() : in.check().issueDate,
                                                         QStringLiteral("MM/DD/YYYY"));
                              }),
                              constant(QString()),
                              field(payeeWithoutCommas().then(cutAndTrim(50))),
                              constant(QString()),
                              field(recordCode(QStringLiteral("I"), QStringLiteral("V"))),
                          });
    return runWriter(context, plan);
}

// No payee and no code. A void left out is counted as voided.
ExportResult writeSuncrestBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, true);
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      cutTo(10, Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MM/DD/YYYY"))),
                                      cutTo(11, amountOf([](const RecordInput &in) { return in.check().reportCents; })),
                                  });
    return runWriter(context, plan);
}

// The account and the payee whole.
ExportResult writeSignatureBankPayeeCsv(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(recordCode(QStringLiteral("I"), QStringLiteral("C"))),
                                      field(Value::AccountID),
                                      cutTo(10, Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MMDDYY"))),
                                      cutTo(11, Value::Amount),
                                      field(payeeWithoutCommas()),
                                  });
    return runWriter(context, plan);
}
