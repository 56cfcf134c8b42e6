#pragma once
// Report R: one report that holds every kind of row the full-template
// writers treat differently, the context they run in, and the checks of one
// run of a format over it, by its exact name: the file's bytes against its
// golden file and every line's length, the counters, the review reason of
// every row, the history and the sent list (refused checks absent), the
// format description and all 20 field description slots.
//
//   class OlderTemplate : public TemplateFormatTest {};
//   TEST_P(OlderTemplate, WritesReportR) { expectTemplateRun(GetParam()); }
//   TEST_P(OlderTemplate, WritesAReportOfTitlesOnly) { expectTitleOnlyRun(GetParam()); }
//   TEST_P(OlderTemplate, WritesNothingWhenAColumnIsMissing) { expectMissingColumnRun(GetParam()); }
//   INSTANTIATE_TEST_SUITE_P(Formats, OlderTemplate, ::testing::ValuesIn(olderFormats()), templateTestName);
//
// The golden-file scripts read the same rows from
// tests/data/writers/banks/templatereport.py; keep the two alike.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

// The rows of report R (row 1 holds the titles).
enum TemplateRow {
    kIssuedRow = 2,   // 1001, -1,234.50, payee with accents, double quotes, "&", a comma, CR LF and a Tab
    kVoidNamedRow,    // 1002, a void whose memo names 125.00
    kVoidBareRow,     // 1003, a void whose memo names no amount
    kClearedVoidRow,  // 1004, "Cleared", a void of 0 whose memo names 40.00
    kLongNumberRow,   // 123456789012, a payee of 85 characters
    kAlphaNumberRow,  // A-1007 (the alphanumeric option is on), payee "O’Neil Supply" (U+2019)
    kSentBeforeRow,   // 1008, in the stored history; skipped
    kClearedRow,      // 1009 "Cleared"
    kReconciledRow,   // 1010 "Reconciled"
    kPendingRow,      // 1011 "Pending"
    kPendingLowerRow, // 1012 "pending"
    kUnclearedRow,    // 1013 "Uncleared": not cleared
    kBlankNumberRow,  // no number
    kNoDigitsRow,     // "ABC"
    kZeroAmountRow,   // 1016, 0.00
    kDepositRow,      // 1017, +250.00
    kBadDateRow,      // 1018, "2/30/2024"
    kTooLargeRow,     // 1019, -100,000,000.00: 11 digits of cents
    kHalfDownRow,     // 1020, -0.125: 12 cents (half to even)
    kHalfUpRow,       // 1021, -0.375: 38 cents
    kTemplateLastRow = kHalfUpRow,
};

inline const QString kIssuedPayee = QStringLiteral("Cr\u00e8me \"Br\u00fbl\u00e9e\" & Co, Inc.\r\nDept\t7");
inline const QString kLongPayee
    = QStringLiteral("Northwind Traders International Wholesale Distribution Company of Greater Springfield");

inline ReportTable templateReport()
{
    return makeCheckReport({
        {"1001", "", "-1,234.50", "", "3/7/2024", kIssuedPayee},
        {"1002", "", "0.00", "VOID: 125.00", "3/8/2024", "Bolt Hardware"},
        {"1003", "", "0.00", "Void", "3/9/2024", "Dana Oak"},
        {"1004", "Cleared", "0.00", "VOID: 40.00", "3/10/2024", "Eve Stone"},
        {"123456789012", "", "-10.00", "", "3/11/2024", kLongPayee},
        {"A-1007", "", "-20.00", "", "3/12/2024", QStringLiteral("O\u2019Neil Supply")},
        {"1008", "", "-30.00", "", "3/13/2024", "Old Payee"},
        {"1009", "Cleared", "-40.00", "", "3/14/2024", "Cleared Co"},
        {"1010", "Reconciled", "-41.00", "", "3/15/2024", "Reconciled Co"},
        {"1011", "Pending", "-42.00", "", "3/16/2024", "Pending Co"},
        {"1012", "pending", "-43.00", "", "3/17/2024", "Lower Pending Co"},
        {"1013", "Uncleared", "-44.00", "", "3/18/2024", "Uncleared Co"},
        {"", "", "-50.00", "", "3/19/2024", "No Number Co"},
        {"ABC", "", "-51.00", "", "3/20/2024", "Letters Co"},
        {"1016", "", "0.00", "", "3/21/2024", "Zero Co"},
        {"1017", "", "250.00", "", "3/22/2024", "Customer Co"},
        {"1018", "", "-10.00", "", "2/30/2024", "Bad Date Co"},
        {"1019", "", "-100,000,000.00", "", "3/25/2024", "Big Check Co"},
        {"1020", "", "-0.125", "", "3/26/2024", "Half Down Co"},
        {"1021", "", "-0.375", "", "3/27/2024", "Half Up Co"},
    });
}

// The context of every run over R: commas in the account and bank IDs, a
// three-digit batch ID of one digit, check 1008 sent before and skipped.
inline WriterContext templateContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,345");
    context.bankID = QStringLiteral("021,000,021");
    context.batchID = QStringLiteral("7");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

// The review reason of every row of R (entries 0 and 1 empty) for a format
// that takes voids and uncleared checks only; changes replace some rows'.
inline QStringList templateReasons(std::initializer_list<std::pair<int, QString>> changes = {})
{
    QStringList reasons(kTemplateLastRow + 1);
    const QString ok = QStringLiteral("OK");
    const QString cleared = QStringLiteral("Check Cleared");
    for (int row : {kIssuedRow, kVoidNamedRow, kVoidBareRow, kClearedVoidRow, kLongNumberRow, kAlphaNumberRow,
                    kUnclearedRow, kTooLargeRow, kHalfDownRow, kHalfUpRow})
        reasons[row] = ok;
    for (int row : {kClearedRow, kReconciledRow, kPendingRow, kPendingLowerRow})
        reasons[row] = cleared;
    reasons[kSentBeforeRow] = QStringLiteral("Previously Sent");
    reasons[kBlankNumberRow] = QStringLiteral("No Check Number");
    reasons[kNoDigitsRow] = QStringLiteral("Check Number has no numbers");
    reasons[kZeroAmountRow] = QStringLiteral("Check Amount is 0.00");
    reasons[kDepositRow] = kNotACheckReason;
    reasons[kBadDateRow] = kInvalidDateReason;
    for (const auto &[row, reason] : changes)
        reasons[row] = reason;
    return reasons;
}

// The counters that the review reasons of a run add up to.
inline ExportResult countersOf(const QStringList &reasons)
{
    ExportResult r;
    for (const QString &reason : reasons) {
        if (reason.isEmpty())
            continue;
        else if (reason == QLatin1String("OK"))
            ++r.exportedCount;
        else if (reason == QLatin1String("Previously Sent"))
            ++r.priorExportCount;
        else if (reason == QLatin1String("Voided"))
            ++r.voidedCount;
        else if (reason == QLatin1String("Check Cleared"))
            ++r.clearedCount;
        else if (reason == QLatin1String("Check Amount is 0.00"))
            ++r.zeroAmountCount;
        else if (reason == QLatin1String("No Check Number"))
            ++r.blankNumberCount;
        else if (reason == QLatin1String("Check Number has no numbers")
                 || reason == QLatin1String("Check Number not a number"))
            ++r.nonNumericNumberCount;
        else
            ++r.otherReasonCount; // "Not a Check", "Invalid Date", "Amount Too Large"
    }
    return r;
}

// The history after a run whose rows got reasons: the stored history behind
// one entry per written row, the last written first.
inline QString templateHistory(const ReportTable &report, const QStringList &reasons)
{
    QString history = kSentBeforeHistory;
    for (int row = 2; row < reasons.size(); ++row) {
        if (reasons.at(row) != QLatin1String("OK"))
            continue;
        const QString date = QDate::fromString(report.cell(row, DateCol), QStringLiteral("M/d/yyyy"))
                                 .toString(QStringLiteral("MM/dd/yyyy"));
        QString number = report.cell(row, NumberCol);
        QString name = report.cell(row, NameCol);
        // A void's entry carries the marker that keeps it apart from its issued check.
        const bool isVoid = report.cell(row, DescriptionCol).trimmed().toUpper().startsWith(QLatin1String("VOID"));
        history.prepend(number.replace(QLatin1Char(','), QLatin1Char(' ')) + QStringLiteral("|007|") + date
                        + QLatin1Char('|') + name.replace(QLatin1Char(','), QLatin1Char(' '))
                        + (isVoid ? QStringLiteral("|VOID") : QString()) + QLatin1Char(','));
    }
    return history;
}

// The run's sent list: every written row's number, a skipped one's as "Prior:".
inline QString templateSentList(const ReportTable &report, const QStringList &reasons)
{
    QString sent;
    for (int row = 2; row < reasons.size(); ++row) {
        if (reasons.at(row) == QLatin1String("OK"))
            sent += QLatin1Char(',') + report.cell(row, NumberCol);
        else if (reasons.at(row) == QLatin1String("Previously Sent"))
            sent += QStringLiteral(",Prior:") + report.cell(row, NumberCol);
    }
    return sent;
}

// One format's expectations over R.
struct TemplateFormat {
    QString name;             // the bank format name, run by it through the registry
    QString golden;           // tests/data/writers/banks/<golden>.golden
    int lineWidth = 0;        // fixed width: the length of every line; 0: delimited
    FormatDescription format; // as the result holds it
    QStringList descriptions; // the field description lines, slot by slot
    QStringList reasons;      // the review reason of every row (templateReasons)
    QByteArray titleOnly;     // the file of a report that holds the title row only ...
    QString titleOnlyGolden;  // ... or, where not empty, this golden file
};

inline void PrintTo(const TemplateFormat &format, std::ostream *os)
{
    *os << format.name.toStdString();
}

// The test's name: the bank format name's letters and digits
// ("Truist Bank - Direct Transmission ..." gives "TruistBankDirectTransmission...").
inline std::string templateTestName(const ::testing::TestParamInfo<TemplateFormat> &info)
{
    std::string name;
    for (QChar c : info.param.name) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += char(c.unicode());
    }
    return name;
}

// Field description lines written with "|" between their seven parts
// ("Amount|4|#0.00|-1|-1|-1|Amount with decimal"), stored with Tabs.
inline QStringList fieldLines(std::initializer_list<QString> lines)
{
    QStringList result;
    for (QString line : lines)
        result.append(line.replace(QLatin1Char('|'), QLatin1Char('\t')));
    return result;
}

inline void expectFormatDescription(const ExportResult &result, const TemplateFormat &f)
{
    const FormatDescription &d = result.formatDescription;
    EXPECT_EQ(d.fileLayout, f.format.fileLayout);
    EXPECT_EQ(d.delimiter, f.format.delimiter);
    EXPECT_EQ(d.bankSpecificFormat, f.format.bankSpecificFormat);
    EXPECT_EQ(d.describeFormat, f.format.describeFormat);
    EXPECT_EQ(d.hasHeaderRecord, f.format.hasHeaderRecord);
    EXPECT_EQ(d.hasTrailerRecord, f.format.hasTrailerRecord);
    EXPECT_EQ(d.showRecordTypes, f.format.showRecordTypes);
    for (int slot = 0; slot < kFieldDescriptionSlots; ++slot)
        EXPECT_EQ(result.fieldDescriptions[slot], f.descriptions.value(slot)) << "slot " << slot + 1;
}

inline void expectCounters(const ExportResult &result, const ExportResult &expected)
{
    EXPECT_EQ(result.exportedCount, expected.exportedCount);
    EXPECT_EQ(result.priorExportCount, expected.priorExportCount);
    EXPECT_EQ(result.voidedCount, expected.voidedCount);
    EXPECT_EQ(result.clearedCount, expected.clearedCount);
    EXPECT_EQ(result.zeroAmountCount, expected.zeroAmountCount);
    EXPECT_EQ(result.blankNumberCount, expected.blankNumberCount);
    EXPECT_EQ(result.nonNumericNumberCount, expected.nonNumericNumberCount);
    EXPECT_EQ(result.otherReasonCount, expected.otherReasonCount);
    EXPECT_EQ(counterTotal(result), counterTotal(expected));
}

// Every line of a fixed-width file is width characters long (one byte each).
inline void expectLineWidths(const QByteArray &bytes, int width)
{
    if (width <= 0)
        return;
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.takeLast().isEmpty()) << "the last line ends with CR LF";
    for (const QByteArray &line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        EXPECT_EQ(line.size() - 1, width) << line.constData();
    }
}

// Runs the format over R by its exact name and checks all it left behind.
inline void expectTemplateRun(const TemplateFormat &f, const ReportTable &report = templateReport())
{
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("template-report.txt"));
    WriterContext context = templateContext(report, path);

    const ExportResult result = runBankFormat(f.name, context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(f.golden));
    expectLineWidths(bytes, f.lineWidth);
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    expectCounters(result, countersOf(f.reasons));
    ASSERT_EQ(context.reviewRows.size(), report.rowCount() + 1);
    for (int row = 2; row <= report.rowCount(); ++row) {
        const ReviewRow &review = context.reviewRows.at(row);
        EXPECT_EQ(review.reason, f.reasons.value(row)) << "row " << row;
        EXPECT_EQ(review.reportRow, f.reasons.value(row).isEmpty() ? 0 : row) << "row " << row;
        EXPECT_EQ(review.included, f.reasons.value(row) == QLatin1String("OK")) << "row " << row;
    }
    EXPECT_EQ(context.exportedTransactions.text(), templateHistory(report, f.reasons));
    EXPECT_EQ(context.runCheckList.text(), templateSentList(report, f.reasons));
    expectFormatDescription(result, f);
}

// A report of the title row only: the file the format gives then, no counter,
// no trace, and the same descriptions.
inline void expectTitleOnlyRun(const TemplateFormat &f)
{
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("template-titles.txt"));
    WriterContext context = templateContext(makeCheckReport({}), path);

    const ExportResult result = runBankFormat(f.name, context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, f.titleOnlyGolden.isEmpty() ? f.titleOnly : goldenBytes(f.titleOnlyGolden));
    expectLineWidths(bytes, f.lineWidth);
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
    EXPECT_EQ(context.runCheckList.text(), QString());
    expectFormatDescription(result, f);
}

// Without one of the six columns ("Cleared" here) no row is read and nothing
// is written, not even a title, header or trailer line; the format
// description and the field descriptions are still given.
inline void expectMissingColumnRun(const TemplateFormat &f)
{
    ReportTable report = templateReport();
    report.setCell(1, ClearedCol, QStringLiteral("Status"));
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("template-no-cleared.txt"));
    WriterContext context = templateContext(report, path);

    const ExportResult result = runBankFormat(f.name, context);

    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(counterTotal(result), 0);
    for (const ReviewRow &review : context.reviewRows)
        EXPECT_EQ(review.reportRow, 0);
    EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
    EXPECT_EQ(context.runCheckList.text(), QString());
    expectFormatDescription(result, f);
}

// The writers of the full templates run with the alphanumeric option on.
class TemplateFormatTest : public BankWriterTest, public ::testing::WithParamInterface<TemplateFormat> {
protected:
    void SetUp() override
    {
        BankWriterTest::SetUp();
        alphaNumericChecksAllowed = true;
    }
};
