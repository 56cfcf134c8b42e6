// "Harris Nesbitt - Issued Checks" and "Harris Nesbitt - Voided Checks": the
// bank takes its issued and its voided checks in two files, made in runs of
// their own, of fixed-width lines of 240 characters: one detail record per
// check, then a trailer with the file's total and count (written also when
// no check is). Each file takes, counts and records in the export history
// only the checks it writes.

#include "writers/writerkit.h"

namespace {

// detailCode "20" / "21", trailerCode "40" / "43"; the voided file writes
// no payee.
ExportResult writeHarrisNesbitt(WriterContext &context, WriterPlan plan, const QString &detailCode,
                                const QString &trailerCode, const Field &payee)
{
    plan.detail = fixedRecord(240,
                              {
                                  zeroFilled(10, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  constant(detailCode),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYY"))),
                                  constant(QStringLiteral("00")),
                                  payee,
                                  filler(150),
                              });
    plan.trailer = fixedRecord(240,
                               {
                                   zeroFilled(10, Value::AccountID),
                                   constant(QStringLiteral("9999999999")),
                                   constant(trailerCode),
                                   zeroFilled(10, Value::TotalCents),
                                   zeroFilled(6, Value::CheckCount),
                                   constant(QStringLiteral("00")),
                                   filler(200),
                               });
    return runWriter(context, plan);
}

} // namespace

// Voids are refused and counted as voided.
ExportResult writeHarrisNesbittIssuedChecks(WriterContext &context)
{
    return writeHarrisNesbitt(context, writerProcedure(false), QStringLiteral("20"), QStringLiteral("40"),
                              blankFilled(50, Value::Payee));
}

// Only voids, at the amount their memo names: a check that is no void is
// withdrawn (no history entry, no sent item) and counted as not voided, so
// that a later issued file still takes it. A row left out for another
// reason counts as not voided unless it is a void (memo and zero amount).
ExportResult writeHarrisNesbittVoidedChecks(WriterContext &context)
{
    WriterPlan plan = countersOnlyFrame(true, false);
    plan.countingChain = {CountStep::PriorExport, CountStep::NotVoided, CountStep::Cleared, CountStep::BlankNumber,
                          CountStep::NotNumeric};
    plan.refuseCheck = [](const RecordInput &in) -> std::optional<Refusal> {
        if (!in.check().isVoid)
            return Refusal{&ExportResult::notVoidedCount};
        return std::nullopt;
    };
    return writeHarrisNesbitt(context, plan, QStringLiteral("21"), QStringLiteral("43"), filler(50));
}
