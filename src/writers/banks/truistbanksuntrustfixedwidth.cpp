// "Truist Bank - SunTrust - Fixed Width" and "Truist Bank - SunTrust Payee -
// Fixed Width": one 160-character detail record per check, no header and no
// trailer. The payee format fills the payee area, the other leaves it blank.

#include "writers/writerkit.h"

ExportResult writeTruistBankSunTrustFixedWidth(WriterContext &context)
{
    // Positions 56-135: two payee lines of 40, the upper-case payee's
    // characters 1-40 and 41-80; the rest of a longer payee is lost.
    const TextSource payeeLines
        = [](const RecordInput &in) { return in.context().includePayee ? upperCase(in.check().payeeName) : QString(); };

    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(160,
                              {
                                  zeroFilled(13, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  filler(15),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  blankFilled(80, payeeLines),
                                  filler(25),
                              });
    return runWriter(context, plan);
}
