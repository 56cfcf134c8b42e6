// The formats that keep issued and voided checks apart: "Harris Nesbitt -
// Issued Checks" and "Harris Nesbitt - Voided Checks" (two files, each made
// in a run of its own) and "Citibank - Standard Positive Pay - CSV" (voids
// coded, without an amount, and out of the trailer's count). Each is run by
// its bank format name over the counters-only report with one more void and
// compared byte for byte with its golden file
// (tests/data/writers/banks/harris-nesbitt-citibank-csv.py writes them from
// the record tables).

#include "countersonlyreport.h"
#include "fakemessagesink.h"
#include "foundation/outputfile.h"

namespace {

const QString kHarrisIssued = QStringLiteral("Harris Nesbitt - Issued Checks");
const QString kHarrisVoided = QStringLiteral("Harris Nesbitt - Voided Checks");
const QString kCitibankCsv = QStringLiteral("Citibank - Standard Positive Pay - CSV");

// The counters-only report and a check whose memo says "VOID: 50.00" while
// its "Amount" cell holds -50.00: money paid out, an issue.
ReportTable splitReport()
{
    return makeCheckReport(countersOnlyRows()
                           + QVector<CheckLine>{{"1018", "", "-50.00", "VOID: 50.00", "3/3/2025", "Gil Hart"}});
}

// Commas in the account and the company name; check 1008 sent before as an
// issue and 1016 as a void, both skipped.
WriterContext splitContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,3456789012345678901234567890123456789");
    context.remoteID = QStringLiteral("Acme, Holdings of Springfield Municipal LLC");
    context.bankCode = QStringLiteral("01 - NYB - New York Metro");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kCountersOnlyHistory);
    return context;
}

struct SplitFormat {
    const char *bankFormatName;
    const char *golden;
    int lineWidth; // 0: comma-separated
    const char *counters;
    const char *sentList;
    QByteArray titleRowOnly;
};

void PrintTo(const SplitFormat &f, std::ostream *os)
{
    *os << f.bankFormatName;
}

const SplitFormat kFormats[] = {
    // Voids counted as voided; 1013's 11 digits of cents do not fit.
    {"Harris Nesbitt - Issued Checks", "harris-nesbitt-issued-checks", 240,
     "exported=5 prior=2 voided=3 cleared=2 blankNumber=1 nonNumeric=1 other=3",
     ",1001,A-1006,1007,Prior:1008,1015,Prior:1016,1018",
     "0123456789"
     "9999999999"
     "40"
     "0000000000"
     "000000"
     "00" + QByteArray(200, ' ')
         + "\r\n"},
    // Every row that is no void (memo and zero amount) counts as not voided,
    // unless it was sent before: the cleared "VOID" at -25.00 and 1018 too.
    {"Harris Nesbitt - Voided Checks", "harris-nesbitt-voided-checks", 240, "exported=3 prior=2 notVoided=14",
     ",1002,1003,1004,Prior:1008,Prior:1016",
     "0123456789"
     "9999999999"
     "43"
     "0000000000"
     "000000"
     "00" + QByteArray(200, ' ')
         + "\r\n"},
    {"Citibank - Standard Positive Pay - CSV", "citibank-standard-positive-pay-csv", 0,
     "exported=8 prior=2 cleared=2 blankNumber=1 nonNumeric=1 other=3",
     ",1001,1002,1003,1004,A-1006,1007,Prior:1008,1015,Prior:1016,1018",
     "H,Acme Holdings of Springfield M,20250309\r\nT,1,1234567890,0,0.00\r\n"},
};

class SplitIssueVoidWriters : public BankWriterTest, public ::testing::WithParamInterface<SplitFormat> {};

} // namespace

TEST_P(SplitIssueVoidWriters, WritesItsGoldenFileAndCountsWhatItLeavesOut)
{
    const SplitFormat &f = GetParam();
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("split.txt"));
    WriterContext context = splitContext(splitReport(), path);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(f.golden)));
    if (f.lineWidth > 0) {
        for (const QByteArray &line : bankFileLines(bytes))
            EXPECT_EQ(line.size(), f.lineWidth) << line.constData();
    }
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(nonZeroCounters(result), QLatin1String(f.counters));
    expectCountersOnly(result, context);

    // Only the checks written are in the sent list and the history.
    const QString sentList = QLatin1String(f.sentList);
    EXPECT_EQ(context.runCheckList.text(), sentList);
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()),
              sentNewestFirst(sentList) + QStringList({QStringLiteral("1008"), QStringLiteral("1016")}));
}

TEST_P(SplitIssueVoidWriters, AReportOfItsTitleRowAloneGivesItsFixedLines)
{
    const SplitFormat &f = GetParam();
    const QString path = bankFilePath(QStringLiteral("split-empty.txt"));
    WriterContext context = splitContext(makeCheckReport({}), path);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    EXPECT_EQ(readFileBytes(path), f.titleRowOnly);
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(context.runCheckList.text(), QString());
    EXPECT_EQ(context.exportedTransactions.text(), kCountersOnlyHistory);
}

INSTANTIATE_TEST_SUITE_P(Formats, SplitIssueVoidWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<SplitFormat> &info) {
                             return formatTestName(QLatin1String(info.param.bankFormatName));
                         });

namespace {

class HarrisNesbitt : public BankWriterTest {};

// One run of a format over report after the runs that left history (skip
// on), as the runs of one account follow each other.
struct SplitRun {
    ExportResult result;
    QList<QByteArray> lines;
    QString sentList;
    QString history;
};

SplitRun runAfter(const QString &format, const ReportTable &report, const QString &history)
{
    WriterContext context = splitContext(report, bankFilePath(QStringLiteral("harris.txt")));
    context.exportedTransactions = ExportHistory(history);
    SplitRun run;
    run.result = runBankFormat(format, context);
    run.lines = bankFileLines(readFileBytes(context.outputFileName));
    run.sentList = context.runCheckList.text();
    run.history = context.exportedTransactions.text();
    return run;
}

// A Harris Nesbitt line of the test's account: the fields after the account,
// then blanks to 240.
QByteArray harrisLine(const QByteArray &fields)
{
    const QByteArray line = "0123456789" + fields;
    return line + QByteArray(240 - line.size(), ' ');
}

} // namespace

// The voided file leaves no trace of the issued checks, so that the issued
// file made afterwards with "skip" on still takes them, and counts the void
// the voided file sent as sent before.
TEST_F(HarrisNesbitt, EachFileKeepsOnlyItsOwnChecksInTheHistory)
{
    const ReportTable report = makeCheckReport({
        {"4001", "", "-10.00", "", "1/5/2025", "Acme"},
        {"4002", "", "0.00", "VOID: 7.50", "1/6/2025", "Bolt"},
    });

    const SplitRun voided = runAfter(kHarrisVoided, report, QString());

    EXPECT_EQ(nonZeroCounters(voided.result), QStringLiteral("exported=1 notVoided=1"));
    EXPECT_EQ(voided.sentList, QStringLiteral(",4002"));
    EXPECT_EQ(voided.history, QStringLiteral("4002|007|01/06/2025|Bolt|VOID,"));
    EXPECT_EQ(voided.lines,
              (QList<QByteArray>{harrisLine("0000004002"
                                            "21"
                                            "0000000750"
                                            "010625"
                                            "00"),
                                 harrisLine("9999999999"
                                            "43"
                                            "0000000750"
                                            "000001"
                                            "00")}));

    const SplitRun issued = runAfter(kHarrisIssued, report, voided.history);

    EXPECT_EQ(nonZeroCounters(issued.result), QStringLiteral("exported=1 prior=1"));
    EXPECT_EQ(issued.sentList, QStringLiteral(",4001,Prior:4002"));
    EXPECT_EQ(issued.history, QStringLiteral("4001|007|01/05/2025|Acme,4002|007|01/06/2025|Bolt|VOID,"));
    EXPECT_EQ(issued.lines,
              (QList<QByteArray>{harrisLine("0000004001"
                                            "20"
                                            "0000001000"
                                            "010525"
                                            "00"
                                            "Acme"),
                                 harrisLine("9999999999"
                                            "40"
                                            "0000001000"
                                            "000001"
                                            "00")}));
}

// A check sent in the issued file and voided later goes out in the next
// voided file, once.
TEST_F(HarrisNesbitt, ACheckSentAsIssuedGoesOutOnceAsAVoid)
{
    const SplitRun issued
        = runAfter(kHarrisIssued, makeCheckReport({{"5001", "", "-12.34", "", "1/5/2025", "Acme"}}), QString());
    EXPECT_EQ(nonZeroCounters(issued.result), QStringLiteral("exported=1"));

    const ReportTable voidedLater = makeCheckReport({{"5001", "", "0.00", "VOID: 12.34", "1/5/2025", "Acme"}});
    const SplitRun first = runAfter(kHarrisVoided, voidedLater, issued.history);

    EXPECT_EQ(nonZeroCounters(first.result), QStringLiteral("exported=1"));
    EXPECT_EQ(first.lines,
              (QList<QByteArray>{harrisLine("0000005001"
                                            "21"
                                            "0000001234"
                                            "010525"
                                            "00"),
                                 harrisLine("9999999999"
                                            "43"
                                            "0000001234"
                                            "000001"
                                            "00")}));

    const SplitRun second = runAfter(kHarrisVoided, voidedLater, first.history);

    EXPECT_EQ(nonZeroCounters(second.result), QStringLiteral("prior=1"));
    EXPECT_EQ(second.sentList, QStringLiteral(",Prior:5001"));
    EXPECT_EQ(second.lines,
              QList<QByteArray>{harrisLine("9999999999"
                                           "43"
                                           "0000000000"
                                           "000000"
                                           "00")});
}

namespace {

class CitibankStandardPositivePayCsv : public BankWriterTest {};

} // namespace

// The code is the bank code entry's first two characters without one
// leading zero; the trailer counts the issued checks alone and totals the
// "Amount" cells of all, the result counts every check written.
TEST_F(CitibankStandardPositivePayCsv, BankCodeAndTrailerCount)
{
    const struct {
        const char *bankCode;
        const char *code;
    } cases[] = {
        {"01 - NYB - New York Metro", "1"},
        {"14 - CIL - Illinois", "14"},
        {"00 - Test", "0"},
        {"7", "7"},
    };
    const ReportTable report = makeCheckReport({
        {"3001", "", "-10.00", "", "1/5/2025", "Acme"},
        {"3002", "", "0.00", "VOID: 5.00", "1/6/2025", "Bolt"},
        {"3003", "", "-20.00", "", "1/7/2025", "Cory"},
    });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bankCode);
        const QString path = bankFilePath(QStringLiteral("citibank.csv"));
        WriterContext context = splitContext(report, path);
        context.bankCode = QLatin1String(c.bankCode);

        const ExportResult result = runBankFormat(kCitibankCsv, context);

        EXPECT_EQ(nonZeroCounters(result), QStringLiteral("exported=3"));
        const QByteArray code(c.code);
        EXPECT_EQ(
            readFileBytes(path),
            crlfLines({"H,Acme Holdings of Springfield M,20250309",
                       "D," + code + ",1234567890,,3001,10.00,20250105,,Acme",
                       "D," + code + ",1234567890,V,3002,,20250106,,Bolt",
                       "D," + code + ",1234567890,,3003,20.00,20250107,,Cory", "T," + code + ",1234567890,2,30.00"}));
    }
}
