/*
 * Runs the Regions Bank writer over small check reports and checks what it writes. The fixed-width
 * file is compared byte for byte with a golden file or with a built line, and the test also checks
 * the counters, the export history and the run's sent-check list. Each test builds a WriterContext
 * with the test kit, sets options such as skipPriorChecks or alphaNumericChecksAllowed before the
 * call, then reads the file and the context back. The cases cover account padding, a report with
 * nothing to write or a required column missing, a file that cannot be created, a size limit that
 * stops the write partway, and finding the writer by its format name.
 */
#include "fakemessagesink.h"
#include "filesizelimit.h"
#include "foundation/outputfile.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// Fixture that adds nothing to BankWriterTest; gtest builds a fresh instance for each TEST_F
// below.
class RegionsBank : public BankWriterTest {};

// Every kind of row the frame meets, in report order.
ReportTable regionsReport()
{
    // The hand-made lines become report rows 2 to 7 after the title row. Their columns are number,
    // cleared status, amount, void text, date and payee, as the history text below shows.
    QVector<CheckLine> lines{
        {"1001", "", "-125.50", "", "7/4/2025", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 75.00", "7/5/2025", "Bolt Hardware Company"}, // payee cut to 15
        {"1003", "Reconciled", "0.00", "Void", "7/6/2025", "Cory"},           // a cleared void of 0 goes in, no amount
        {"A-1234", "", "-1.00", "", "7/7/2025", "Jos\u00e9 M\u00fcller"},     // digits only; Windows-1252
        {"1005", "", "-9,999,999.99", "", "12/31/2024", "Line\r\nBreak\tCo"}, // the largest amount that fits
        {"1006", "", "-100,000,000.00", "", "7/8/2025", "Too Big"},           // 11 digits of cents: left out
    };
    // Going by the totals expected in the first test, countedRows() supplies six counted rows: one
    // cleared, one sent before, one blank number, one non-numeric number and two other-reason
    // rows. The third other reason is 1006, which is too large.
    lines += countedRows();
    // The counters reach 12 without this row (5 written + 1006 + the six above), so it is neither
    // written nor counted.
    lines.append({"1010", "Uncleared", "0.00"}); // "Uncleared" is not cleared
    return makeCheckReport(lines);
}

// The history the context starts with; it already holds 1008, which the first test lists as
// Prior:1008 and the second test writes again without adding it twice.
const QString kStoredHistory = kSentBeforeHistory;

} // namespace

TEST_F(RegionsBank, WritesTheGoldenFileCountsAndKeepsHistoryAndSentList)
{
    // Lets A-1234 through as a check; the history and sent list still keep it as typed.
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("regions.txt"));
    WriterContext context = makeWriterContext(regionsReport(), path);
    // With this set, a check already in the stored history is counted in priorExportCount and
    // added to the end of runCheckList as Prior:<number> instead of being written.
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);

    const ExportResult result = writeRegionsBank(context);

    EXPECT_EQ(readFileBytes(path), readFileBytes(testDataPath(QStringLiteral("writers/banks/regions-bank.golden"))));
    // A positive number means the output file was made; the tests where the file cannot be made or
    // completed expect -1.
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(result.exportedCount, 5);
    EXPECT_EQ(result.clearedCount, 1);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.otherReasonCount, 3); // too large, deposit, no date
    // 5 written + 1 cleared + 1 prior + 1 blank + 1 non-numeric + 3 other = 12.
    EXPECT_EQ(counterTotal(result), 12);
    EXPECT_FALSE(result.formatDescription.describeFormat);
    EXPECT_TRUE(result.fieldDescriptions[0].isEmpty());
    EXPECT_EQ(context.reviewRows.size(), 1); // counting writers leave the review rows alone

    // The check that did not fit leaves no trace.
    EXPECT_EQ(context.exportedTransactions.text(),
              QStringLiteral("1005|007|12/31/2024|Line\r\nBreak\tCo,A-1234|007|07/07/2025|Jos\u00e9 M\u00fcller,"
                             "1003|007|07/06/2025|Cory|VOID,1002|007|07/05/2025|Bolt Hardware Company|VOID,"
                             "1001|007|07/04/2025|Acme Supply,")
                  + kStoredHistory);
    // The sent list starts with a comma and keeps report order. The history above is different: it
    // puts this run's entries first, in reverse report order, each ending in a comma, ahead of the
    // stored text. It keeps the full payee and writes the date as MM/DD/YYYY.
    EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1001,1002,1003,A-1234,1005,Prior:1008"));
}

TEST_F(RegionsBank, ACheckSentBeforeIsWrittenAgainWithoutSkipButNotAddedTwice)
{
    const QString path = bankFilePath(QStringLiteral("regions-again.txt"));
    WriterContext context
        = makeWriterContext(makeCheckReport({{"1008", "", "-10.00", "", "7/4/2025", "Old Payee"}}), path);
    // skipPriorChecks stays off here, so 1008 is written even though the history holds it; the
    // history gets no second entry and the sent list shows plain 1008.
    context.exportedTransactions = ExportHistory(kStoredHistory);

    const ExportResult result = writeRegionsBank(context);

    // Layout read off this line: account 012-345678 in ten characters, check number 0000001008 and
    // amount 0000001000 (10.00 as cents) in ten digits each, date 070425 as MMDDYY, payee padded
    // to 15, then P, and crlfLines adds CR LF.
    EXPECT_EQ(readFileBytes(path), crlfLines({"012-34567800000010080000001000070425Old Payee      P"}));
    EXPECT_EQ(result.exportedCount, 1);
    EXPECT_EQ(counterTotal(result), 1);
    EXPECT_EQ(context.exportedTransactions.text(), kStoredHistory);
    EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1008"));
}

TEST_F(RegionsBank, AccountIdIsZeroFilledAndKeepsItsLastTenCharacters)
{
    // Each case pairs the accountID set on the context with the ten characters expected at the
    // start of the line.
    const struct {
        const char *accountID;
        const char *field;
    } cases[] = {
        {"123456789012", "3456789012"},
        {"", "0000000000"},
        {"12-345678", "012-345678"},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("regions-account.txt"));
        WriterContext context = makeWriterContext(makeCheckReport({{"7", "", "-0.01", "", "1/2/2026", "A"}}), path);
        context.accountID = QLatin1String(c.accountID);
        writeRegionsBank(context);
        // The IDs are traced as follows. 123456789012 keeps its last ten characters, 3456789012.
        // 12-345678 is zero-filled on the left, and an empty ID gives ten zeros. The rest of the
        // line is check 7, amount 0.01 as 1, date 010226 and payee A.
        EXPECT_EQ(readFileBytes(path), QByteArray(c.field) + "00000000070000000001010226A              P\r\n")
            << c.accountID;
    }
}

TEST_F(RegionsBank, NothingToWriteLeavesAnEmptyFileAndNoTrace)
{
    const QString folder = testScratchDir() + QStringLiteral("/regions-empty");
    QDir().mkpath(folder);
    ReportTable withoutCleared = regionsReport();
    // Renaming the cleared column's header in title row 1 leaves the report without a required
    // column while the data rows stay the same.
    withoutCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    const struct {
        const char *what;
        ReportTable report;
    } cases[] = {
        {"title row only", makeCheckReport({})},
        {"a required column missing", withoutCleared},
    };
    for (const auto &c : cases) {
        FakeMessageSink messages;
        const QString path = folder + QStringLiteral("/regions.txt");
        // A stale file is put in place first, so the empty result shows the writer empties an
        // existing file rather than leaving its old bytes.
        ASSERT_TRUE(writeFileBytes(path, "an older bank file\r\n"));
        WriterContext context = makeWriterContext(c.report, path);
        context.exportedTransactions = ExportHistory(kStoredHistory);

        const ExportResult result = writeRegionsBank(context);

        EXPECT_TRUE(QFileInfo::exists(path)) << c.what;
        EXPECT_EQ(readFileBytes(path), QByteArray()) << c.what;
        // The file is still made, so the number is positive even though nothing was written and
        // the history and sent list stay untouched.
        EXPECT_GT(outputFileNumber, 0) << c.what;
        EXPECT_EQ(counterTotal(result), 0) << c.what;
        EXPECT_EQ(messages.count(), 0) << c.what;
        EXPECT_EQ(context.exportedTransactions.text(), kStoredHistory) << c.what;
        EXPECT_EQ(context.runCheckList.text(), QString()) << c.what;
    }
}

TEST_F(RegionsBank, AFileThatCannotBeMadeReadsNoRowAndIsReported)
{
    FakeMessageSink messages;
    // The folder does not exist, so the file cannot be made. The run counts no row, reports one
    // message, sets outputFileNumber to -1 and leaves the history and sent list untouched.
    WriterContext context
        = makeWriterContext(regionsReport(), testScratchDir() + QStringLiteral("/no/such/folder/regions.txt"));
    context.exportedTransactions = ExportHistory(kStoredHistory);

    const ExportResult result = writeRegionsBank(context);

    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(context.exportedTransactions.text(), kStoredHistory);
    EXPECT_EQ(context.runCheckList.text(), QString());
}

TEST_F(RegionsBank, AFailedWriteCreatesNoFile)
{
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("regions-full.txt"));
    QVector<CheckLine> rows;
    // 200 rows numbered 1001 to 1200, far more than the 1000-byte limit below can hold.
    for (int i = 0; i < 200; ++i)
        rows.append(CheckLine(QString::number(1001 + i)));
    ReportTable report = makeCheckReport(rows);
    WriterContext context = makeWriterContext(report, path);
    {
        // The limit holds only inside this block; the write under it fails and no file is left at
        // path.
        const FileSizeLimit limit(1000);
        writeRegionsBank(context);
    }
    EXPECT_EQ(outputFileNumber, -1); // the run stores no history and no counts
    EXPECT_EQ(messages.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(RegionsBank, TheRunFindsItByItsExactName)
{
    alphaNumericChecksAllowed = true;
    const QString path = bankFilePath(QStringLiteral("regions-dispatch.txt"));
    WriterContext context = makeWriterContext(regionsReport(), path);
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);

    // Finds the writer by its format name; an empty optional would mean no writer matched. The
    // setup repeats the first test's, so the output must match the same golden file.
    const std::optional<ExportResult> result = callBankWriter(QStringLiteral("Regions Bank"), context);

    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->exportedCount, 5);
    EXPECT_EQ(readFileBytes(path), readFileBytes(testDataPath(QStringLiteral("writers/banks/regions-bank.golden"))));
}
