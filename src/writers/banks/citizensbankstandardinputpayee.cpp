// "Citizens Bank - Standard Input Format - Payee - Fixed Width": fixed-width
// detail records of 180 characters, one per check (the record "RBS Citizens
// Bank" writes too). A void carries today's date in place of the check's
// own.

#include "writers/banks/cashrecords.h"

RecordLayout citizensStandardRecord()
{
    return fixedRecord(180,
                       {
                           zeroFilled(10, Value::AccountID),
                           zeroFilled(10, Value::CheckNumber),
                           zeroFilled(10, Value::Cents),
                           blankFilled(6,
                                       [](const RecordInput &in) {
                                           const QDate date
                                               = in.check().isVoid ? in.now().date() : in.check().issueDate;
                                           return formatDateParts(date, QStringLiteral("MMDDYY"));
                                       }),
                           field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                           filler(15),
                           blankFilled(60, Value::Payee),
                           filler(60),
                           filler(8),
                       });
}

ExportResult writeCitizensBankStandardInputPayeeFixedWidth(WriterContext &context)
{
    WriterPlan plan = reviewRowFrame();
    plan.detail = citizensStandardRecord();
    return runWriter(context, plan);
}
