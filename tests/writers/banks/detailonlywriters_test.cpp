// The fixed-width writers of one detail record per check (First Midwest Bank,
// Truist SunTrust, Colorado Business Bank, Bank of America), each run by its
// bank format name over one report and compared byte for byte with its golden
// file.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class DetailOnlyWriters : public ::testing::Test {
protected:
    void TearDown() override { alphaNumericChecksAllowed = false; }
};

// Every kind of row these formats treat differently, in report order.
ReportTable detailReport()
{
    return makeCheckReport({
        {"1001", "", "-1,234.56", "", "3/9/2024", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 75.00", "2/3/2024", "Bolt Hardware"},
        {"1003", "Reconciled", "0.00", "Void", "2/3/2024", "cory's caf\u00e9"}, // a void naming no amount
        {"123456789012345", "", "-5.00", "", "12/31/2024",                      // the number keeps its last digits
         "The Northern Regional Water and Sewer Utility Authority of Greater Lakeside County LLC"},
        {"A-1234", "", "-1.00", "", "7/4/2025", "Dee & Sons, Inc."},
        {"1006", "", "-100,000,000.00", "", "7/5/2025", "Big Builder"},      // 11 digits of cents
        {"1007", "", "-1,000,000,000.00", "", "7/6/2025", "Bigger Builder"}, // 12 digits of cents
        {"1008", "", "-10.00"},                                              // sent before
        {"1009", "Cleared", "-10.00"},
        {"", "", "-10.00"},
        {"ABC", "", "-10.00"},
        {"", "", "", "", "", "Total for Checking"}, // counted nowhere
        {"1010", "", "0.00"},                       // counted nowhere
        {"1011", "", "250.00"},                     // a deposit: other reasons
        {"1012", "", "-10.00", "", "7/32/2025"},    // no date: other reasons
        {"1013", "Uncleared", "-20.00", "", "1/2/2026", ""},
    });
}

const QString kStoredHistory = QStringLiteral("1008|003|06/01/2025|Old Payee,");
// The header text a bank gave the company: 95 characters, of which 91 fit.
const QString kHeaderText
    = QStringLiteral("hdr/Acme Co. #4471 ") + QStringLiteral("0123456789").repeated(7) + QStringLiteral("ABCDEF");

} // namespace

TEST_F(DetailOnlyWriters, WriteTheirGoldenFilesAndCountWhatTheyLeaveOut)
{
    const struct {
        const char *bankFormatName;
        const char *golden;
        const char *accountID;
        int exported;
        int tooLarge; // amounts wider than the format's amount field
        const char *sentList;
        QByteArray titleRowOnly; // the file of a report without checks
    } cases[] = {
        {"First Midwest Bank - Payee", "first-midwest-bank-payee", "123456789", 6, 2,
         ",1001,1002,1003,123456789012345,A-1234,Prior:1008,1013", QByteArray()},
        {"First Midwest Bank - Traditional", "first-midwest-bank-traditional", "987654321012", 6, 2,
         ",1001,1002,1003,123456789012345,A-1234,Prior:1008,1013", QByteArray()},
        {"Truist Bank - SunTrust - Fixed Width", "truist-bank-suntrust-fixed-width", "12345678901234567", 6, 2,
         ",1001,1002,1003,123456789012345,A-1234,Prior:1008,1013", QByteArray()},
        {"Truist Bank - SunTrust Payee - Fixed Width", "truist-bank-suntrust-payee-fixed-width", "12345678901234567", 6,
         2, ",1001,1002,1003,123456789012345,A-1234,Prior:1008,1013", QByteArray()},
        {"Colorado Business Bank", "colorado-business-bank", "0098-7654321", 7, 1,
         ",1001,1002,1003,123456789012345,A-1234,1006,Prior:1008,1013", QByteArray()},
        // The header is written also when no check is: here from an empty
        // remote ID.
        {"Bank of America", "bank-of-america", "12345678901234", 8, 0,
         ",1001,1002,1003,123456789012345,A-1234,1006,1007,Prior:1008,1013", QByteArray(91, ' ') + "\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bankFormatName);
        alphaNumericChecksAllowed = true;
        FakeMessageSink messages;
        const QString path = bankFilePath(QLatin1String(c.golden) + QStringLiteral(".txt"));
        WriterContext context = makeWriterContext(detailReport(), path);
        context.accountID = QLatin1String(c.accountID);
        context.remoteID = kHeaderText;
        context.skipPriorChecks = true;
        context.exportedTransactions = ExportHistory(kStoredHistory);

        const std::optional<ExportResult> result = callBankWriter(QLatin1String(c.bankFormatName), context);

        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(readFileBytes(path),
                  readFileBytes(testDataPath(QStringLiteral("writers/banks/") + QLatin1String(c.golden)
                                             + QStringLiteral(".golden"))));
        EXPECT_GT(outputFileNumber, 0);
        EXPECT_EQ(messages.count(), 0);
        EXPECT_EQ(result->exportedCount, c.exported);
        EXPECT_EQ(result->priorExportCount, 1);
        EXPECT_EQ(result->clearedCount, 1);
        EXPECT_EQ(result->blankNumberCount, 1);
        EXPECT_EQ(result->nonNumericNumberCount, 1);
        EXPECT_EQ(result->otherReasonCount, c.tooLarge + 2); // and the deposit and the date
        EXPECT_EQ(counterTotal(*result), 14);
        EXPECT_EQ(context.reviewRows.size(), 1);

        // A check that did not fit leaves no trace in the sent list or the history.
        const QString sentList = QLatin1String(c.sentList);
        EXPECT_EQ(context.runCheckList.text(), sentList);
        EXPECT_EQ(historyNumbers(context.exportedTransactions.text()),
                  historyAfterSending(sentList, {QStringLiteral("1008")}));

        // A report of its title row alone.
        WriterContext empty = makeWriterContext(makeCheckReport({}), path);
        const std::optional<ExportResult> emptyResult = callBankWriter(QLatin1String(c.bankFormatName), empty);
        ASSERT_TRUE(emptyResult.has_value());
        EXPECT_EQ(readFileBytes(path), c.titleRowOnly);
        EXPECT_EQ(counterTotal(*emptyResult), 0);
        EXPECT_EQ(empty.runCheckList.text(), QString());
    }
}
