// "Citibank - CitiDirect SDR" and "Citibank - CitiDirect NA": one "#"-separated
// record of 27 slots per check, opened by "#" and every slot closed by "#"; no
// header and no trailer. An issue is an issue record; a void whose memo names
// an amount is a stop record at that amount; a void whose memo names none is
// a void record at 0. A "#" in a value is dropped, so that no slot moves.

#include "writers/writerkit.h"

namespace {

enum class CitiDirectRecord { Issue, Stop, Void };

CitiDirectRecord citiDirectRecordType(const CheckValues &check)
{
    if (!check.isVoid)
        return CitiDirectRecord::Issue;
    return check.cents == 0 ? CitiDirectRecord::Void : CitiDirectRecord::Stop;
}

// What the two formats write differently.
struct CitiDirectFormat {
    QString formatCode;
    QString issueCode;
    QString stopCode;
    QString voidCode;
    QString entryKind;       // slot 4
    int checkNumberWidth;    // slot 9: the last digits kept
    bool planNumberOnIssues; // slot 10: only in issue records (else in every record)
    bool monthEndOnVoids;    // slot 15: also in void records (always in issue records)
    // Slot 20 of each record type.
    std::function<QString(const RecordInput &, CitiDirectRecord)> slot20;
};

// value in the records of the types listed, empty in the others.
TextSource onlyIn(std::initializer_list<CitiDirectRecord> types, TextSource value)
{
    const QVector<CitiDirectRecord> kept(types);
    return [kept, value](const RecordInput &in) {
        return kept.contains(citiDirectRecordType(in.check())) ? value(in) : QString();
    };
}

Field empty()
{
    return constant(QString());
}

QString monthEnd(const RecordInput &in)
{
    return formatDateParts(lastDayOfMonth(in.now().date()), QStringLiteral("YYYYMMDD"));
}

ExportResult writeCitiDirect(WriterContext &context, const CitiDirectFormat &format)
{
    using enum CitiDirectRecord;
    const TextSource type = [format](const RecordInput &in) {
        switch (citiDirectRecordType(in.check())) {
        case Issue:
            return format.issueCode;
        case Stop:
            return format.stopCode;
        case Void:
            break;
        }
        return format.voidCode;
    };
    const TextSource planNumber = format.planNumberOnIssues ? onlyIn({Issue}, Value::BatchID) : Value::BatchID;
    const TextSource monthEndDate
        = format.monthEndOnVoids ? onlyIn({Issue, Void}, monthEnd) : onlyIn({Issue}, monthEnd);
    const TextSource slot20
        = [format](const RecordInput &in) { return format.slot20(in, citiDirectRecordType(in.check())); };

    WriterPlan plan = bankWriterFrame();
    plan.detail = delimitedRecord(
        QStringLiteral("#"),
        {
            empty(),                         // the opening "#"
            constant(format.formatCode),     // 1
            field(type),                     // 2
            cutToLast(10, Value::AccountID), // 3
            constant(format.entryKind),      // 4
            empty(),
            empty(),                                                                      // 5-6
            field(issueDate(QStringLiteral("YYYYMMDD"))),                                 // 7
            cutTo(12, dollarsOf([](const RecordInput &in) { return in.check().cents; })), // 8, never cut
            cutToLast(format.checkNumberWidth, Value::CheckNumber),                       // 9
            cutToLast(10, planNumber),                                                    // 10
            empty(),                                                                      // 11
            cutTo(60, onlyIn({Issue}, Value::Payee)),                                     // 12
            empty(),
            empty(),             // 13-14
            field(monthEndDate), // 15
            empty(),
            empty(),
            empty(),
            empty(),       // 16-19
            field(slot20), // 20
            empty(),
            empty(),
            empty(),
            empty(),
            empty(),
            empty(),
            empty(), // 21-27
            empty(), // the closing "#" of slot 27
        });
    return runWriter(context, plan);
}

} // namespace

ExportResult writeCitibankCitiDirectSdr(WriterContext &context)
{
    return writeCitiDirect(context,
                           {
                               .formatCode = QStringLiteral("SDR"),
                               .issueCode = QStringLiteral("IS"),
                               .stopCode = QStringLiteral("ST"),
                               .voidCode = QStringLiteral("VO"),
                               .entryKind = QStringLiteral("S"),
                               .checkNumberWidth = 10,
                               .planNumberOnIssues = false,
                               .monthEndOnVoids = true,
                               // today's date in void records
                               .slot20 =
                                   [](const RecordInput &in, CitiDirectRecord type) {
                                       return type == CitiDirectRecord::Void
                                           ? formatDateParts(in.now().date(), QStringLiteral("YYYYMMDD"))
                                           : QString();
                                   },
                           });
}

ExportResult writeCitibankCitiDirectNa(WriterContext &context)
{
    return writeCitiDirect(context,
                           {
                               .formatCode = QStringLiteral("NAD"),
                               .issueCode = QStringLiteral("ISSUE"),
                               .stopCode = QStringLiteral("STOP"),
                               .voidCode = QStringLiteral("VOID"),
                               .entryKind = QStringLiteral("SINGLE"),
                               .checkNumberWidth = 12,
                               .planNumberOnIssues = true,
                               .monthEndOnVoids = false,
                               // the void flag
                               .slot20 =
                                   [](const RecordInput &, CitiDirectRecord type) {
                                       return type == CitiDirectRecord::Void ? QStringLiteral("Y")
                                                                             : QStringLiteral("N");
                                   },
                           });
}
