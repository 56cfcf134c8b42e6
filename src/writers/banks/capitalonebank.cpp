// "Capital One Bank": fixed-width detail records of 37 characters for every
// numbered check, cleared or not, each ending in the check's status; no
// header and no trailer.

#include "writers/writerkit.h"

namespace {

// "N" for a void; otherwise by the "Cleared" cell: "O" uncleared (also
// empty), "P" pending, "R" cleared or reconciled (any other text).
QString statusCode(const RecordInput &in)
{
    const CheckValues &check = in.check();
    if (check.isVoid)
        return QStringLiteral("N");
    if (check.clearedStatus.isEmpty() || check.clearedStatus == QLatin1String("Uncleared"))
        return QStringLiteral("O");
    if (check.clearedStatus == QLatin1String("Pending"))
        return QStringLiteral("P");
    return QStringLiteral("R");
}

} // namespace

ExportResult writeCapitalOneBank(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.includeAll = true;
    plan.countingChain = {CountStep::BlankNumber, CountStep::NotNumeric, CountStep::PriorExport, CountStep::BlankLine};
    plan.detail = fixedRecord(37,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  blankFilled(1, statusCode),
                              });
    return runWriter(context, plan);
}
