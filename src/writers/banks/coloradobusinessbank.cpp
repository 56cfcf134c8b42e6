// "Colorado Business Bank": one 89-character detail record per check, its
// fields separated by single blanks, no header and no trailer. A void carries
// its date a second time, as the void date.

#include "writers/writerkit.h"

ExportResult writeColoradoBusinessBank(WriterContext &context)
{
    const TextSource voidDate = [](const RecordInput &in) {
        return in.check().isVoid ? formatDateParts(in.check().issueDate, QStringLiteral("MMDDYYYY")) : QString();
    };

    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(89,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  filler(1),
                                  zeroFilled(10, Value::CheckNumber),
                                  filler(1),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  filler(1),
                                  zeroFilled(11, Value::Cents),
                                  filler(1),
                                  field(recordCode(QStringLiteral("O"), QStringLiteral("V"))),
                                  filler(1),
                                  blankFilled(8, voidDate),
                                  filler(1),
                                  blankFilled(35, TextSource(Value::Payee).then(upperCase)),
                              });
    return runWriter(context, plan);
}
