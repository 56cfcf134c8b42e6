// "Comerica Bank - ARP Payee": fixed-width records of 137 characters, one
// detail record per check (a void marked "V" at the amount its memo names,
// without a payee), then a trailer with the file date, the record count and
// the total of the checks' "Amount" cells; no header.

#include "writers/writerkit.h"

ExportResult writeComericaBankArpPayee(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(
        137,
        {
            field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
            zeroFilled(10, Value::AccountID),
            filler(1),
            field(issueDate(QStringLiteral("MMDDYY"))),
            filler(1),
            zeroFilled(10, Value::CheckNumber),
            filler(1),
            zeroFilled(10, Value::Cents),
            filler(1),
            filler(15),
            filler(1),
            blankFilled(80, [](const RecordInput &in) { return in.check().isVoid ? QString() : in.check().payeeName; }),
        });
    plan.trailer = fixedRecord(137,
                               {
                                   constant(QStringLiteral("T")),
                                   zeroFilled(10, Value::AccountID),
                                   filler(1),
                                   field(todayDate(QStringLiteral("MMDDYY"))),
                                   filler(1),
                                   zeroFilled(10, Value::CheckCount),
                                   filler(1),
                                   zeroFilled(10, Value::ReportTotalCents),
                                   filler(97),
                               });
    return runWriter(context, plan);
}
