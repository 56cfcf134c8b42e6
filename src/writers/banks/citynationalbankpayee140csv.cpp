// "City National Bank - Payee 140 - CSV": comma-separated detail records,
// one per check: account, amount, number, date, the payee folded to
// letters, digits, blanks and "&" (not cut), and "RA" or "VA" for a void.

#include "writers/writerkit.h"

ExportResult writeCityNationalBankPayee140Csv(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = delimitedRecord(QStringLiteral(","),
                                  {
                                      field(Value::AccountID),
                                      field(Value::Amount),
                                      field(Value::CheckNumber),
                                      field(issueDate(QStringLiteral("MMDDYYYY"))),
                                      field(cleanedPayeeWithoutCommas(QStringLiteral("&"))),
                                      field(recordCode(QStringLiteral("RA"), QStringLiteral("VA"))),
                                  });
    return runWriter(context, plan);
}
