/*
 * Tests one bank writer by the file it produces and the counters it reports. The first test feeds
 * checks of every status together with voids, blank and non-numeric numbers, checks found in the
 * stored history, a deposit and rows without date or amount. It then compares the file with its
 * golden bytes, the counters and the run list. The second test requires an empty report to give an
 * empty file and no counts.
 */
#include "fakemessagesink.h"
#include "writertestkit.h"

namespace {

class CapitalOneBank : public BankWriterTest {};

// Two comma-terminated entries whose first fields are 1008 and A-1009. Both numbers appear again
// in the report, so with skipPriorChecks set those checks are treated as sent before.
const QString kStoredHistory = QStringLiteral("1008|003|06/01/2023|Old Payee,A-1009|003|06/01/2023|Old Payee,");

} // namespace

TEST_F(CapitalOneBank, WritesEveryNumberedCheckWithItsStatus)
{
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("capital-one.txt"));
    WriterContext context = makeWriterContext(makeCheckReport({
                                                  {"1001", "Uncleared", "-1,234.56", "", "2/3/2024"},
                                                  {"1002", "Cleared", "-10.00", "", "2/4/2024"},
                                                  {"1003", "Pending", "-10.00", "", "2/5/2024"},
                                                  {"1004", "Cleared", "0.00", "VOID: 75.00", "2/6/2024"},
                                                  {"1005", "Pending", "0.00", "VOID", "2/7/2024"},
                                                  {"1006", "", "-1.00", "", "2/8/2024"},           // "O"
                                                  {"1007", "Reconciled", "-2.00", "", "2/9/2024"}, // "R"
                                                  {"", "Cleared", "", "", ""}, // no number, nothing else
                                                  {"ABC", "", "-1.00"},
                                                  {"1008", "", "-10.00"},        // sent before
                                                  {"A-1009", "", "-10.00"},      // sent before, not a number
                                                  {"1010", "", "0.00"},          // counted nowhere
                                                  {"1011", "", "", "", ""},      // nor a line without date and amount
                                                  {"1012", "Cleared", "250.00"}, // a deposit
                                              }),
                                              path);
    context.accountID = QStringLiteral("12345");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);

    const ExportResult result = runBankFormat(QStringLiteral("Capital One Bank"), context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("capital-one-bank")));
    EXPECT_EQ(messages.count(), 0);
    // Checks 1001 to 1007 are written. The expected counters add up to 12 of the 14 report rows,
    // leaving 1010 and 1011, the rows marked as counted nowhere.
    EXPECT_EQ(result.exportedCount, 7);
    EXPECT_EQ(result.clearedCount, 0);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 2);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.otherReasonCount, 1);
    EXPECT_EQ(counterTotal(result), 12);
    // The run list begins with a comma, then lists the written checks in report order, then each
    // history match with a Prior: prefix.
    EXPECT_EQ(context.runCheckList.text(),
              QStringLiteral(",1001,1002,1003,1004,1005,1006,1007,Prior:1008,Prior:A-1009"));
}

TEST_F(CapitalOneBank, AReportWithoutChecksGivesAnEmptyFile)
{
    const QString path = bankFilePath(QStringLiteral("capital-one-empty.txt"));
    WriterContext context = makeWriterContext(makeCheckReport({}), path);
    EXPECT_EQ(counterTotal(writeCapitalOneBank(context)), 0);
    EXPECT_EQ(readFileBytes(path), QByteArray());
}
