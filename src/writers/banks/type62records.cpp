// "Hampshire First Bank" and "MB Financial - Fixed Width": detail records of
// 88 characters of record type "62", one per check, no header and no
// trailer. Hampshire First takes no voids (they are counted as voided); MB
// Financial writes a void with "VV" in place of "62".

#include "writers/writerkit.h"

namespace {

RecordLayout type62Record()
{
    return fixedRecord(88,
                       {
                           field(recordCode(QStringLiteral("62"), QStringLiteral("VV"))),
                           filler(20),
                           zeroFilled(10, Value::AccountID),
                           zeroFilled(15, Value::CheckNumber),
                           zeroFilled(13, Value::Cents),
                           field(issueDate(QStringLiteral("YYMMDD"))),
                           blankFilled(22, Value::Payee),
                       });
}

} // namespace

ExportResult writeHampshireFirstBank(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(false, true);
    plan.detail = type62Record();
    return runWriter(context, plan);
}

ExportResult writeMbFinancialFixedWidth(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.detail = type62Record();
    return runWriter(context, plan);
}
