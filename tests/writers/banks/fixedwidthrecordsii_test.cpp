// RBS Citizens Bank, First American Bank Illinois fixed width, Capital One
// Bank payee, CoBANK, the six MICASH names, Provident Bank, CIBC fixed width
// and Chase ARP Standard, each run by its bank format name over the report
// of countersonlyreport.h. Today is 9 March 2025, so the voids of February
// that RBS and First American Bank Illinois date today carry a date of
// another month. The golden files are written by
// tests/data/writers/banks/fixed-width-records-ii.py.

#include "countersonlyreport.h"
#include "fakemessagesink.h"
#include "foundation/outputfile.h"

#include <QStringList>

namespace {

struct FormatCase {
    const char *bankFormatName;
    const char *golden;
    const char *bankID;
    int width; // every record
    const char *counters;
    const char *sentList;
};

// The frame's chain: sent before, cleared, no number, not a number; the
// deposit, the date that is no date and, where the amount field has 10
// digits, the amount of 11 digits under other reasons.
const char *const kFrameCounts10 = "exported=7 prior=2 cleared=2 blankNumber=1 nonNumeric=1 other=3";
const char *const kFrameCountsWide = "exported=8 prior=2 cleared=2 blankNumber=1 nonNumeric=1 other=2";
// MICASH: every row left out whose "Cleared" cell is not exactly
// "Uncleared" counts as cleared (those sent before, the one without a
// number, the deposit and the total line too); only the amount too wide
// counts elsewhere.
const char *const kMicashCounts = "exported=7 cleared=10 other=1";
const char *const kSent10 = ",1001,1002,1003,1004,A-1006,1007,Prior:1008,1015,Prior:1016";
const char *const kSentWide = ",1001,1002,1003,1004,A-1006,1007,Prior:1008,1013,1015,Prior:1016";

const FormatCase kFormats[] = {
    {"RBS Citizens Bank", "rbs-citizens-bank", "071000013", 180, kFrameCounts10, kSent10},
    {"First American Bank Illinois - Fixed Width", "first-american-bank-illinois-fixed-width", "071000013", 79,
     kFrameCounts10, kSent10},
    {"Capital One Bank - Payee", "capital-one-bank-payee", "071000013", 117, kFrameCounts10, kSent10},
    {"CoBANK", "cobank", "431", 126, kFrameCounts10, kSent10},
    {"CoBANK - MICASH", "cobank-micash", "31", 126, kMicashCounts, kSent10},
    {"Coastal Bank and Trust (Synovus Bank) - MICASH", "coastal-bank-and-trust-synovus-bank-micash", "31", 142,
     kMicashCounts, kSent10},
    {"CIBC Bank USA - MICASH", "cibc-bank-usa-micash", "31", 142, kMicashCounts, kSent10},
    {"Minnesota Bank & Trust - MICASH", "minnesota-bank-trust-micash", "31", 80, kMicashCounts, kSent10},
    {"Popular Bank - MYCASH", "popular-bank-mycash", "31", 142, kMicashCounts, kSent10},
    {"MYCASH Standard - 96 Character Payee", "mycash-standard-96-character-payee", "31", 142, kMicashCounts, kSent10},
    {"Provident Bank", "provident-bank", "071000013", 68, kFrameCountsWide, kSentWide},
    {"CIBC - Fixed Width", "cibc-fixed-width", "07100", 161, kFrameCountsWide, kSentWide},
    {"Chase - ARP Standard", "chase-arp-standard", "071000013", 200, kFrameCountsWide, kSentWide},
};

void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.bankFormatName;
}

std::string caseName(const ::testing::TestParamInfo<FormatCase> &info)
{
    return formatTestName(QLatin1String(info.param.bankFormatName));
}

// Runs a format by its name as the export run does, which also hands the
// writer the name.
ExportResult runByName(const QString &bankFormatName, WriterContext &context)
{
    context.bankFormatName = bankFormatName;
    return runBankFormat(bankFormatName, context);
}

// A context over the shared report with the alphanumeric option and
// skipPriorChecks on, checks 1008 and 1016 sent before.
WriterContext sharedContext(const QString &path, const QString &bankID)
{
    alphaNumericChecksAllowed = true;
    WriterContext context = makeWriterContext(makeCheckReport(countersOnlyRows()), path);
    context.bankID = bankID;
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kCountersOnlyHistory);
    return context;
}

class FixedWidthRecordsII : public BankWriterTest, public ::testing::WithParamInterface<FormatCase> {};

} // namespace

TEST_P(FixedWidthRecordsII, WritesItsGoldenFileAndCountsEveryRow)
{
    const FormatCase &c = GetParam();
    FakeMessageSink messages;
    const QString path = bankFilePath(QLatin1String(c.golden) + QStringLiteral(".txt"));
    WriterContext context = sharedContext(path, QLatin1String(c.bankID));

    const ExportResult result = runByName(QLatin1String(c.bankFormatName), context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(c.golden)));
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    const QList<QByteArray> lines = bankFileLines(bytes);
    EXPECT_EQ(lines.size(), result.exportedCount);
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).size(), c.width) << "line " << i + 1;

    EXPECT_EQ(nonZeroCounters(result), QLatin1String(c.counters));
    expectCountersOnly(result, context);

    // The history holds exactly the checks written (one left out for its
    // amount leaves no trace), newest first, before the stored entries.
    const QString sentList = QLatin1String(c.sentList);
    EXPECT_EQ(context.runCheckList.text(), sentList);
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()),
              historyAfterSending(sentList, {QStringLiteral("1008"), QStringLiteral("1016")}));
}

TEST_P(FixedWidthRecordsII, AReportOfItsTitleRowAloneGivesAnEmptyFile)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(titleRowOnlyFile(QLatin1String(c.bankFormatName), QLatin1String(c.golden), QLatin1String(c.bankID)),
              QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Formats, FixedWidthRecordsII, ::testing::ValuesIn(kFormats), caseName);

// CoBANK writes its bank number as given: without one the records are 123
// characters long and begin with "C00".
TEST_F(BankWriterTest, CoBankWithoutABankNumberWritesRecordsOf123)
{
    const QString path = bankFilePath(QStringLiteral("cobank-without-bank-number.txt"));
    WriterContext context = sharedContext(path, QString());

    EXPECT_EQ(runByName(QStringLiteral("CoBANK"), context).exportedCount, 7);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QStringLiteral("cobank-without-bank-number")));
    for (const QByteArray &line : bankFileLines(bytes))
        EXPECT_EQ(line.size(), 123);
}

// The MICASH payee is 96 wide for any name but the two that say otherwise.
TEST_F(BankWriterTest, MicashWritesA96CharacterPayeeForAnyOtherName)
{
    const QString path = bankFilePath(QStringLiteral("micash-other-name.txt"));
    WriterContext context = makeWriterContext(makeCheckReport({{"2001"}}), path);
    context.bankID = QStringLiteral("31");
    context.bankFormatName = QStringLiteral("CoBANK - MICASH ");

    EXPECT_EQ(writeMicashFamily(context).exportedCount, 1);

    const QList<QByteArray> lines = bankFileLines(readFileBytes(path));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.first(),
              QByteArray("C03100012-345678 RA 00000020010000001000010524")
                  + QByteArray("Acme Supply").leftJustified(96, ' '));
}

// The MICASH chain, row by row, with the alphanumeric option and
// skipPriorChecks on: the first test that holds counts the row; a row that
// meets none counts nowhere (or under other reasons for a deposit or a
// date that is no date).
TEST_F(BankWriterTest, MicashCountsWhatItLeavesOutByItsOwnChain)
{
    const struct {
        CheckLine row;
        const char *counted;
        const char *what;
    } cases[] = {
        {{"1101", "", "0.00"}, "cleared=1", "a zero amount, Cleared empty"},
        {{"1102", "Uncleared", "0.00"}, "", "a zero amount, Uncleared"},
        {{"A1234", "Uncleared", "-3.00"}, "nonNumeric=1", "A1234 sent before"},
        {{"1103", "Uncleared", "-3.00"}, "prior=1", "sent before"},
        {{"", "Uncleared", "-3.00"}, "blankNumber=1", "no number"},
        {{"", "Cleared", "-3.00"}, "cleared=1", "cleared, no number"},
        {{"1104", "Pending", "-3.00"}, "cleared=1", "any other Cleared text"},
        {{"", "", "", "", "", "Total for Checking"}, "cleared=1", "a total line"},
        // No test of its own for a line without date and amount: one that
        // passes the four tests has a date that is no date.
        {{"1106", "Uncleared", "", "", ""}, "other=1", "Uncleared, no date, no amount"},
        {{"1105", "Uncleared", "250.00"}, "other=1", "a deposit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        alphaNumericChecksAllowed = true;
        WriterContext context
            = makeWriterContext(makeCheckReport({c.row}), bankFilePath(QStringLiteral("micash-counting.txt")));
        context.skipPriorChecks = true;
        context.exportedTransactions
            = ExportHistory(QStringLiteral("A1234|003|06/01/2024|Old Payee,1103|003|06/01/2024|Old Payee,"));

        const ExportResult result = runByName(QStringLiteral("Popular Bank - MYCASH"), context);

        EXPECT_EQ(nonZeroCounters(result), QLatin1String(c.counted));
    }
}
