// The fixed-width writers with header and trailer records: Royal Bank of
// Canada Disbursement Auditor and Payee Match 2.0, Scotiabank, PNC Pinacle
// fixed without payee and Frost Bank legacy. Each runs by its bank format
// name over one report and is compared byte for byte with its golden file.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "writertestkit.h"

#include <QStringList>

namespace {

// Every kind of row these formats treat differently, then the counted rows.
ReportTable headerTrailerReport()
{
    // Seven rows, each treated differently by at least one format. 2003 is a void that names no
    // amount; Scotiabank alone counts it as a zero amount and leaves it out of its sent list. 2005
    // is cleared, and no format sends it. A-2006 has a non-numeric number and a payee holding CR
    // LF and a tab. 2007 is sent only by PNC; the other formats count it under other reasons.
    const QVector<CheckLine> lines{
        {"2001", "", "-1,234.56", "", "7/4/2025", "Caf\u00e9 Ol\u00e9, Inc."},
        {"2002", "", "0.00", "VOID: 75.00", "7/5/2025", "Bolt Hardware"},
        {"2003", "", "0.00", "VOID", "7/6/2025", "Cory Lane"}, // names no amount
        {"2004", "Reconciled", "0.00", "Voided - 20.00", "7/7/2025", "Dana Oak"},
        {"2005", "Reconciled", "-5.00", "VOID: 5.00", "7/8/2025", "Eve Stone"}, // cleared
        {"A-2006", "", "-2.50", "", "12/31/2024",
         "Jos\u00e9 O'Brien & Sons, Inc.\r\nDept\tof Supplies and Equipment for All Seasons of the Year, Ltd."},
        {"2007", "", "-123,456,789.01", "", "1/2/2025", "Big Check"}, // 11 digits of cents
    };
    // The counted rows follow these seven, which is why every sent list in kFormats ends with the
    // Prior:1008 entry after A-2006.
    return makeCheckReport(lines + countedRows());
}

// One parameter row per writer, holding the account values it runs with and every figure the test
// checks. In each row, exported + zeroAmount + other comes to 8 (5+0+3, 4+1+3, 6+0+2). Add the
// fixed counts of 2 cleared, 1 prior export, 1 blank number, 1 non-numeric number and 0 voided,
// and the result is the counterTotal of 13 the test expects.
struct Format {
    // Becomes the gtest instance name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *testName;
    // The exact bank format name that runBankFormat looks the writer up by.
    const char *name;
    // Names the output file (with ".txt") and the golden file; the title-only run compares against
    // this name plus "-empty".
    const char *golden;
    // The account's values as the run passes them.
    const char *bankID;
    const char *accountID;
    const char *remoteID;
    const char *batchID;
    // For the Disbursement Auditor this picks the routing line's processing centre; " toronto "
    // shows that case and surrounding spaces do not matter.
    const char *bankCode;
    const char *accountNumber;
    // Also the number of detail lines expectLineWidths expects between the header and trailer
    // lines.
    int exported;
    int zeroAmount;
    int other; // amounts too wide, the deposit and the date
    // The expected runCheckList text: each sent number preceded by a comma, with the earlier
    // export listed as "Prior:1008".
    const char *sent;
    // The length of each header line without its CR LF, in file order; trailerWidths works the
    // same way for the lines after the details.
    QVector<int> headerWidths;
    int detailWidth;
    QVector<int> trailerWidths;
};

// Other tests index this array (0 for the Disbursement Auditor, 1 for Payee Match 2.0, 4 for
// Frost), so the order of its rows must stay.
const Format kFormats[] = {
    {"RoyalBankOfCanadaDisbursementAuditor",
     "Royal Bank of Canada - Disbursement Auditor",
     "royal-bank-of-canada-disbursement-auditor",
     "12345",
     "1234567",
     "ignored",
     "ignored",
     " toronto ",
     "",
     5,
     0,
     3,
     ",2001,2002,2003,2004,A-2006,Prior:1008",
     {16, 80},
     80,
     {80}},
    {"RoyalBankOfCanadaPayeeMatch2",
     "Royal Bank of Canada - Payee Match 2.0",
     "royal-bank-of-canada-payee-match-2",
     "54321",
     "7654321",
     "CLIENT-0001",
     "42",
     " CAD ",
     "",
     5,
     0,
     3,
     ",2001,2002,2003,2004,A-2006,Prior:1008",
     {12, 694, 694},
     694,
     {694, 694}},
    {"Scotiabank",
     "Scotiabank - The Bank of Nova Scotia",
     "scotiabank",
     "T4-321",
     "12-34567",
     "ignored",
     "1-23",
     "",
     "",
     4,
     1,
     3,
     ",2001,2002,2004,A-2006,Prior:1008",
     {103},
     221,
     {89}},
    {"PncPinacleFixedNoPayee",
     "PNC Pinacle - Fixed - No Payee",
     "pnc-pinacle-fixed-no-payee",
     "Acme Widgets, Inc.",
     "12-345678",
     "ignored",
     "42",
     "",
     "",
     6,
     0,
     2,
     ",2001,2002,2003,2004,A-2006,2007,Prior:1008",
     {80},
     80,
     {80}},
    {"FrostBankLegacy",
     "Frost Bank - Legacy",
     "frost-bank-legacy",
     "CUST9",
     "NAMECODE2",
     "DATASET-1",
     "NC1",
     "",
     "12345",
     5,
     0,
     3,
     ",2001,2002,2003,2004,A-2006,Prior:1008",
     {76, 30},
     80,
     {80}},
};

// gtest finds this by argument-dependent lookup, since it shares the unnamed namespace with
// Format, and prints the format's name in failure messages instead of the struct's bytes.
void PrintTo(const Format &f, std::ostream *out)
{
    *out << f.name;
}

// Starts from makeWriterContext and overwrites the account fields from f. Every call builds a
// fresh history from kSentBeforeHistory, so the several runs in one test never see each other's
// exports.
WriterContext formatContext(const Format &f, const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.bankID = QString::fromUtf8(f.bankID);
    context.accountID = QString::fromUtf8(f.accountID);
    context.remoteID = QString::fromUtf8(f.remoteID);
    context.batchID = QString::fromUtf8(f.batchID);
    context.bankCode = QString::fromUtf8(f.bankCode);
    context.accountNumber = QString::fromUtf8(f.accountNumber);
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

// The lines of a file without their CR LF; fails when a line lacks it.
QList<QByteArray> fileLines(const QByteArray &bytes)
{
    // A file ending in CR LF splits into its lines plus one empty element: "A\r\nB\r\n" gives
    // "A\r", "B\r" and "". An empty file gives one empty element and so no lines, which the
    // isEmpty() check on run() relies on.
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends without CR LF";
    lines.removeLast();
    for (QByteArray &line : lines) {
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

// Header lines, one detail line per check written, trailer lines: each of
// its own width.
void expectLineWidths(const QByteArray &bytes, const Format &f, int checks)
{
    // For the Disbursement Auditor with 5 checks, the widths are 16 and 80, then five 80s, then
    // 80: eight lines in all.
    QVector<int> widths = f.headerWidths;
    widths += QVector<int>(checks, f.detailWidth);
    widths += f.trailerWidths;
    const QList<QByteArray> lines = fileLines(bytes);
    // ASSERT rather than EXPECT, so the loop below never reads past the end of either list.
    ASSERT_EQ(lines.size(), widths.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines.at(i).size(), widths.at(i)) << "line " << i + 1;
}

// Both settings feed the files. lastFCN sets the Disbursement Auditor's file control number, and
// frostLegacyPassword replaces Frost's built-in password, so a value left by another test would
// change the golden bytes.
class HeaderTrailerFixedWriters : public BankWriterTest, public ::testing::WithParamInterface<Format> {
protected:
    void SetUp() override
    {
        BankWriterTest::SetUp();
        deletePref(QStringLiteral("lastFCN"));
        deletePref(QStringLiteral("frostLegacyPassword"));
    }
};

} // namespace

TEST_P(HeaderTrailerFixedWriters, WritesItsGoldenFileAndCountsWhatItLeavesOut)
{
    const Format &f = GetParam();
    // A-2006 appears in every sent list, so the run depends on non-numeric check numbers being
    // allowed.
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QLatin1String(f.golden) + QStringLiteral(".txt"));
    WriterContext context = formatContext(f, headerTrailerReport(), path);

    const ExportResult result = runBankFormat(QLatin1String(f.name), context);

    const QByteArray bytes = readFileBytes(path);
    // The exact bytes are compared first; the width check then tells which line differs in length.
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(f.golden)));
    expectLineWidths(bytes, f, f.exported);
    // A failed open leaves -1 here, as the Disbursement Auditor test shows, so a positive number
    // marks an opened file.
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(result.exportedCount, f.exported);
    EXPECT_EQ(result.zeroAmountCount, f.zeroAmount);
    EXPECT_EQ(result.otherReasonCount, f.other);
    EXPECT_EQ(result.clearedCount, 2); // a cleared void with an amount, a cleared check
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.voidedCount, 0);
    EXPECT_EQ(counterTotal(result), 13); // every row but the heading and the zero amount
    expectCountersOnly(result, context);

    // A check left out after it was accepted leaves no trace.
    const QString sent = QLatin1String(f.sent);
    // Rows counted under a reason, such as cleared 2005, appear neither in the sent list nor in
    // the history.
    EXPECT_EQ(context.runCheckList.text(), sent);
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()), historyAfterSending(sent, {QStringLiteral("1008")}));

    // A report of its title row alone: the fixed lines, zero counts and totals.
    WriterContext empty = formatContext(f, makeCheckReport({}), path);
    const ExportResult emptyResult = runBankFormat(QLatin1String(f.name), empty);
    const QByteArray emptyBytes = readFileBytes(path);
    EXPECT_EQ(emptyBytes, goldenBytes(QLatin1String(f.golden) + QStringLiteral("-empty")));
    expectLineWidths(emptyBytes, f, 0);
    EXPECT_EQ(counterTotal(emptyResult), 0);
    EXPECT_EQ(empty.runCheckList.text(), QString());
    // Nothing was sent, so the history stays exactly as seeded.
    EXPECT_EQ(empty.exportedTransactions.text(), kSentBeforeHistory);

    // A report without one of its columns: an empty file.
    ReportTable noCleared = headerTrailerReport();
    // Overwrites the Cleared column's heading in the title row, so the writer no longer finds that
    // column.
    noCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    WriterContext missing = formatContext(f, noCleared, path);
    const ExportResult missingResult = runBankFormat(QLatin1String(f.name), missing);
    // Empty bytes at the same path show that the previous run's file was replaced, not kept.
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_EQ(counterTotal(missingResult), 0);
    EXPECT_EQ(missing.runCheckList.text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Formats, HeaderTrailerFixedWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<Format> &info) { return std::string(info.param.testName); });

namespace {

class RoyalBankOfCanadaDisbursementAuditor : public BankWriterTest {
protected:
    void SetUp() override
    {
        BankWriterTest::SetUp();
        deletePref(QStringLiteral("lastFCN"));
    }

    // Runs the format over report; returns the file's lines.
    QList<QByteArray> run(const ReportTable &report, const QString &bankCode = QString())
    {
        const QString path = bankFilePath(QStringLiteral("rbc-da.txt"));
        WriterContext context = formatContext(kFormats[0], report, path);
        context.bankCode = bankCode;
        runBankFormat(QStringLiteral("Royal Bank of Canada - Disbursement Auditor"), context);
        return fileLines(readFileBytes(path));
    }

    // The default "(none)" tells an absent setting apart from a stored one.
    static QString storedFcn() { return getPref(QStringLiteral("lastFCN"), QStringLiteral("(none)")).toText(); }
};

} // namespace

TEST_F(RoyalBankOfCanadaDisbursementAuditor, EveryCallAdvancesTheFileControlNumber)
{
    // The header shows the stored number plus one, in four digits, and the setting keeps it
    // without leading zeros. For example, "41" gives "0042" and stores "42", "0000" gives "0001"
    // and stores "1", and "9999" wraps to "0000".
    const struct {
        const char *stored; // nullptr: never stored
        const char *header;
        const char *next;
    } cases[] = {
        {nullptr, "1235", "1235"}, {"9999", "0000", "0000"},      {"0000", "0001", "1"},
        {"41", "0042", "42"},      {"no number", "5725", "5725"}, // today's serial day, 45725, its last four
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(absent)");
        // Each case starts from its own stored value, not the one the previous case left.
        deletePref(QStringLiteral("lastFCN"));
        if (c.stored) {
            ASSERT_TRUE(savePref(QStringLiteral("lastFCN"), QString::fromLatin1(c.stored)));
        }
        const QList<QByteArray> lines = run(makeCheckReport({}));
        // A title-only report gives the routing line, the header and the trailer, matching
        // headerWidths {16, 80} and trailerWidths {80} of kFormats[0].
        ASSERT_EQ(lines.size(), 3);
        // The header is the second line; its characters 16 to 19 hold the file control number.
        EXPECT_EQ(lines.at(1).mid(15, 4), QByteArray(c.header));
        EXPECT_EQ(storedFcn(), QLatin1String(c.next));
    }

    // Also a call that writes nothing uses a number: a report without its
    // "Cleared" column, and a file that cannot be made.
    ASSERT_TRUE(savePref(QStringLiteral("lastFCN"), QStringLiteral("7")));
    ReportTable noCleared = headerTrailerReport();
    noCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    EXPECT_TRUE(run(noCleared).isEmpty());
    // The number advanced from 7 to 8 although the file came out empty.
    EXPECT_EQ(storedFcn(), QStringLiteral("8"));

    FakeMessageSink messages;
    WriterContext noFolder = formatContext(kFormats[0], headerTrailerReport(),
                                           testScratchDir() + QStringLiteral("/no/such/folder/rbc.txt"));
    // Called directly rather than by format name, with a path whose folder does not exist.
    writeRoyalBankOfCanadaDisbursementAuditor(noFolder);
    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_EQ(messages.count(), 1);
    // The open failed and one message was sent, yet the stored number still moved on from 8 to 9.
    EXPECT_EQ(storedFcn(), QStringLiteral("9"));
}

// Only the letter after "RE" changes, from A for Halifax to F for Calgary; an empty code, an
// unlisted city and the placeholder text all give Halifax's A.
TEST_F(RoyalBankOfCanadaDisbursementAuditor, TheRoutingLineNamesTheProcessingCentre)
{
    const struct {
        const char *bankCode;
        const char *routing;
    } cases[] = {
        {"Halifax", "$$2B01REA12B01$$"},  {"Montreal", "$$2B01REB12B01$$"},  {" toronto ", "$$2B01REC12B01$$"},
        {"WINNIPEG", "$$2B01RED12B01$$"}, {"Regina", "$$2B01REE12B01$$"},    {"calgary", "$$2B01REF12B01$$"},
        {"", "$$2B01REA12B01$$"},         {"Vancouver", "$$2B01REA12B01$$"}, {"<pick a centre>", "$$2B01REA12B01$$"},
    };
    for (const auto &c : cases) {
        const QList<QByteArray> lines = run(makeCheckReport({}), QString::fromLatin1(c.bankCode));
        ASSERT_FALSE(lines.isEmpty()) << c.bankCode;
        EXPECT_EQ(lines.first(), QByteArray(c.routing)) << c.bankCode;
    }
}

namespace {

class RoyalBankOfCanadaPayeeMatch2 : public BankWriterTest {};

// Clears the password setting so each test starts from the built-in password unless it stores one.
class FrostBankLegacy : public BankWriterTest {
protected:
    void SetUp() override
    {
        BankWriterTest::SetUp();
        deletePref(QStringLiteral("frostLegacyPassword"));
    }
};

} // namespace

TEST_F(RoyalBankOfCanadaPayeeMatch2, AnAccountOfMoreThanSevenCharactersStandsAtTheStartOfItsField)
{
    alphaNumericChecksAllowed = true;
    const QString path = bankFilePath(QStringLiteral("rbc-pm2.txt"));
    WriterContext context = formatContext(kFormats[1], headerTrailerReport(), path);
    // Eight characters, one more than the "7654321" of kFormats[1]; the golden file fixes where
    // the longer value sits in its field.
    context.accountID = QStringLiteral("12345678");

    runBankFormat(QStringLiteral("Royal Bank of Canada - Payee Match 2.0"), context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("royal-bank-of-canada-payee-match-2-long-account")));
}

TEST_F(FrostBankLegacy, APasswordSetForTheFormatReplacesTheBuiltInOne)
{
    ASSERT_TRUE(savePref(QStringLiteral("frostLegacyPassword"), QStringLiteral("Blue Sky 2026")));
    const QString path = bankFilePath(QStringLiteral("frost-password.txt"));
    WriterContext context = formatContext(kFormats[4], makeCheckReport({}), path);

    runBankFormat(QStringLiteral("Frost Bank - Legacy"), context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("frost-bank-legacy-password")));
    // The writer reads the setting and never writes it.
    EXPECT_EQ(getPref(QStringLiteral("frostLegacyPassword"), QString()).toText(), QStringLiteral("Blue Sky 2026"));
}
