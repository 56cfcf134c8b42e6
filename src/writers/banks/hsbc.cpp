// "HSBC": fixed-width records of 300 characters, one detail record per check
// (a void marked "V" at the amount its memo names), then the issue trailer
// and, when voids were written, the void trailer; no header.

#include "writers/writerkit.h"

namespace {

// A trailer of one kind of check: its count and total, and the marker that
// tells the void trailer.
RecordLayout hsbcTrailer(TextSource count, TextSource total, const QString &marker)
{
    return fixedRecord(300,
                       {
                           constant(QStringLiteral("T")),
                           blankFilled(13, Value::AccountID),
                           filler(5),
                           zeroFilled(10, std::move(count)),
                           filler(5),
                           zeroFilled(12, std::move(total)),
                           constant(marker),
                           filler(254 - int(marker.size())),
                       });
}

} // namespace

ExportResult writeHsbc(WriterContext &context)
{
    WriterPlan plan = bankWriterFrame();
    plan.detail = fixedRecord(300,
                              {
                                  blankFilled(13, Value::AccountID),
                                  zeroFilled(10, Value::CheckNumber),
                                  zeroFilled(10, Value::Cents),
                                  field(issueDate(QStringLiteral("MMDDYYYY"))),
                                  field(recordCode(QStringLiteral(" "), QStringLiteral("V"))),
                                  blankFilled(50, Value::Payee),
                                  filler(50),
                                  filler(158),
                              });
    const RecordLayout issueTrailer
        = hsbcTrailer(countOf([](const RecordInput &in) { return in.totals().issues; }),
                      centsOf([](const RecordInput &in) { return in.totals().issueCents; }), QString());
    const RecordLayout voidTrailer
        = hsbcTrailer(countOf([](const RecordInput &in) { return in.totals().voids; }),
                      centsOf([](const RecordInput &in) { return in.totals().voidCents; }), QStringLiteral("VOIDS"));
    plan.trailer = [issueTrailer, voidTrailer](const RecordInput &in) -> std::optional<QStringList> {
        const std::optional<QString> issues = buildRecord(issueTrailer, in);
        if (!issues)
            return std::nullopt;
        if (in.totals().voids == 0)
            return QStringList{*issues};
        const std::optional<QString> voids = buildRecord(voidTrailer, in);
        if (!voids)
            return std::nullopt;
        return QStringList{*issues, *voids};
    };
    return runWriter(context, plan);
}
