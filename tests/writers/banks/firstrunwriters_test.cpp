// The fixed-width, "#"-separated and header-total writers of the first run,
// each run through the registry by its exact name over one report that holds
// every kind of row they treat differently, and compared byte for byte with
// golden files written from the formats' record tables.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "platform/clock.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

namespace {

class FirstRunWriters : public ::testing::Test {
protected:
    void SetUp() override { setClock(&m_clock); }
    void TearDown() override { setClock(nullptr); }

private:
    // A run in a leap February: the CitiDirect month end is 29 February.
    FixedClock m_clock{QDateTime(QDate(2024, 2, 10), QTime(9, 30))};
};

const QString kLongPayee = QStringLiteral(
    "Jos\u00e9 M\u00fcller & S\u00f6hne #2, Line\r\nBreak\tCo \u2013 Supplies and Equipment for All Seasons, Ltd.");

ReportTable firstRunReport()
{
    return makeCheckReport({
        {"1001", "", "-1,234.50", "", "1/15/2024", "Acme Supply"},
        {"1002", "", "0.00", "VOID:", "1/12/2024", "Bolt Hardware"},           // a void that names no amount
        {"1003", "", "-15.00", "VOID: 250.00", "1/10/2024", "Cory Lane"},      // money paid out: an issue of 15.00
        {"1004", "Reconciled", "0.00", "Void: 40.00", "1/9/2024", "Dana Oak"}, // a cleared void of 0 goes in
        {"12345678901234", "", "-100.00", "", "2/29/2024", kLongPayee},        // long number and payee, "#", accents
        {"1013", "", "-0.07", "", "3/5/2024", ""},                             // no payee name
        {"1008", "", "-10.00", "", "1/20/2024", "Old Payee"},                  // sent before: skipped
        {"1001", "", "-5.00", "", "1/21/2024", "Acme Again"},                  // the same number again: a duplicate
        {"1009", "Cleared", "-10.00"},
        {"", "", "-10.00"},
        {"ABC", "", "-10.00"},
        {"", "", "", "", "", "Total for Checking"},                     // no date and no amount: counted nowhere
        {"1010", "", "0.00"},                                           // zero amount: counted nowhere
        {"1011", "", "250.00"},                                         // a deposit: other reasons
        {"1012", "", "-10.00", "", "13/45/2024"},                       // no date: other reasons
        {"1014", "", "-1,234,567,890.12", "", "2/1/2024", "Big Check"}, // 12 digits of cents
        {"1015", "Uncleared", "-20.00", "", "2/2/2024", "Eve Stone"},   // "Uncleared" is not cleared
    });
}

const QString kStoredHistory = QStringLiteral("1008|003|01/02/2024|Old Payee,");

WriterContext firstRunContext(const ReportTable &report, const QString &path, const char *bankCode)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("445566778899");
    context.bankID = QStringLiteral("071000013");
    context.remoteID = QStringLiteral("acme Holdings of Springfield LLC");
    context.batchID = QStringLiteral("it's PL 100");
    context.bankCode = QLatin1String(bankCode);
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);
    return context;
}

struct Format {
    const char *name;
    const char *golden; // tests/data/writers/<golden>.golden and <golden>-empty.golden
    const char *bankCode;
    bool emptyFileForEmptyReport;
};

const Format kFormats[] = {
    {"Bank of America - SMS Platform", "bank-of-america-sms", "", false},
    {"Bank of America - DRS Platform", "bank-of-america-drs", "", false},
    {"Citibank - CitiDirect SDR", "citibank-citidirect-sdr", "", true},
    {"Citibank - CitiDirect NA", "citibank-citidirect-na", "", true},
    {"HSBC", "hsbc", "", false},
    {"Wells Fargo - ARP National File - Payee", "wells-fargo-arp-national-file", "", false},
    {"Wells Fargo - ARP Standard Inbound", "wells-fargo-arp-standard-inbound", "", false},
    {"Wells Fargo - ASCII (old)", "wells-fargo-ascii-old", "0028 - TX, TN, AL, MS", false},
    {"Wachovia", "wachovia", "0075 - PA, NY, NJ", false},
    {"Citibank - Standard Positive Pay", "citibank-standard-positive-pay", "041 - CTX - Texas", false},
    {"Comerica Bank - ARP Payee", "comerica-bank-arp-payee", "", false},
};

QByteArray golden(const char *name, const char *suffix = "")
{
    return readFileBytes(
        testDataPath(QStringLiteral("writers/banks/%1%2.golden").arg(QLatin1String(name), QLatin1String(suffix))));
}

} // namespace

// Every format's file, with its header, trailers and totals. The totals are
// those of the checks written: the Bank of America DRS check number total
// holds a number beyond 32 bits, 1003 (a "VOID" memo at -15.00) is an issue
// of 15.00, and the header-total files count 1001 once.
TEST_F(FirstRunWriters, WriteTheirGoldenFiles)
{
    for (const Format &format : kFormats) {
        SCOPED_TRACE(format.name);
        FakeMessageSink messages;
        const QString path = bankFilePath(QStringLiteral("first-run.txt"));
        WriterContext context = firstRunContext(firstRunReport(), path, format.bankCode);

        const std::optional<ExportResult> result = callBankWriter(QLatin1String(format.name), context);

        ASSERT_TRUE(result.has_value());
        const QByteArray expected = golden(format.golden);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(readFileBytes(path), expected);
        EXPECT_GT(outputFileNumber, 0);
        EXPECT_EQ(messages.count(), 0);

        // 1014 needs 12 digits of cents: only the SMS amount field holds them;
        // elsewhere it is left out as too large, and leaves no trace.
        const bool bigCheckFits = QLatin1String(format.name) == QLatin1String("Bank of America - SMS Platform");
        EXPECT_EQ(result->exportedCount, bigCheckFits ? 8 : 7);
        EXPECT_EQ(result->priorExportCount, 1);
        EXPECT_EQ(result->clearedCount, 1);
        EXPECT_EQ(result->blankNumberCount, 1);
        EXPECT_EQ(result->nonNumericNumberCount, 1);
        // deposit, no date, the second 1001 (, too large)
        EXPECT_EQ(result->otherReasonCount, bigCheckFits ? 3 : 4);
        EXPECT_EQ(counterTotal(*result), 15);
        EXPECT_EQ(context.reviewRows.size(), 1);
        EXPECT_EQ(context.runCheckList.text(),
                  QStringLiteral(",1001,1002,1003,1004,12345678901234,1013,Prior:1008")
                      + (bigCheckFits ? QStringLiteral(",1014,1015") : QStringLiteral(",1015")));
        EXPECT_EQ(context.exportedTransactions.text().count(QStringLiteral("1001|")), 1);
    }
}

// Without a check the files keep their header and trailers, with zero counts
// and totals; without one of the six columns the file stays empty.
TEST_F(FirstRunWriters, EmptyReportsGiveTheirEmptyFiles)
{
    ReportTable withoutCleared = firstRunReport();
    withoutCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    for (const Format &format : kFormats) {
        SCOPED_TRACE(format.name);
        const QByteArray expected = format.emptyFileForEmptyReport ? QByteArray() : golden(format.golden, "-empty");
        ASSERT_EQ(expected.isEmpty(), format.emptyFileForEmptyReport);
        const struct {
            ReportTable report;
            QByteArray bytes;
        } cases[] = {{makeCheckReport({}), expected}, {withoutCleared, QByteArray()}};
        for (const auto &c : cases) {
            FakeMessageSink messages;
            const QString path = bankFilePath(QStringLiteral("first-run-empty.txt"));
            WriterContext context = firstRunContext(c.report, path, format.bankCode);

            const std::optional<ExportResult> result = callBankWriter(QLatin1String(format.name), context);

            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(readFileBytes(path), c.bytes);
            EXPECT_GT(outputFileNumber, 0);
            EXPECT_EQ(counterTotal(*result), 0);
            EXPECT_EQ(messages.count(), 0);
            EXPECT_EQ(context.exportedTransactions.text(), kStoredHistory);
        }
    }
}

// The header's count and total are those of the checks the file holds: a
// number that stands on two rows is written once and counted once; the
// second row is a duplicate, not a check sent before.
TEST_F(FirstRunWriters, ReconciliationHeaderCountsWhatIsWritten)
{
    for (const char *name : {"Wells Fargo - ASCII (old)", "Wachovia"}) {
        SCOPED_TRACE(name);
        const QString path = bankFilePath(QStringLiteral("reconciliation.txt"));
        WriterContext context = firstRunContext(
            makeCheckReport({{"2001", "", "-10.00"}, {"2001", "", "-5.00"}, {"2002", "", "-2.50"}}), path, "0001 - NC");

        const std::optional<ExportResult> result = callBankWriter(QLatin1String(name), context);

        ASSERT_TRUE(result.has_value());
        const QList<QByteArray> lines = readFileBytes(path).split('\n');
        ASSERT_EQ(lines.size(), 4); // header, two details, the empty rest after the last CR LF
        EXPECT_EQ(lines[0].mid(37, 17), "00000000125000002");
        EXPECT_EQ(lines[1].mid(13, 20), "00000020010000001000");
        EXPECT_EQ(lines[2].mid(13, 20), "00000020020000000250");
        EXPECT_EQ(result->exportedCount, 2);
        EXPECT_EQ(result->priorExportCount, 0);
        EXPECT_EQ(result->otherReasonCount, 1);
        EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",2001,2002"));
        EXPECT_TRUE(context.runCheckList.duplicateRow(3));
    }
}

// The bank number: the first four characters of the bank code; a shorter code
// is filled with blanks ("Wells Fargo - ASCII (old)") or zeros ("Wachovia").
TEST_F(FirstRunWriters, ReconciliationBankNumberIsFourCharacters)
{
    const struct {
        const char *name;
        const char *bankCode;
        const char *field;
    } cases[] = {
        {"Wells Fargo - ASCII (old)", "0042 - MTZ (Mountian)", "0042"},
        {"Wells Fargo - ASCII (old)", "42", "42  "},
        {"Wachovia", "42", "4200"},
        {"Wachovia", "", "0000"},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("bank-number.txt"));
        WriterContext context = firstRunContext(makeCheckReport({}), path, c.bankCode);
        ASSERT_TRUE(callBankWriter(QLatin1String(c.name), context).has_value());
        EXPECT_EQ(readFileBytes(path).mid(20, 4), QByteArray(c.field)) << c.name << " " << c.bankCode;
    }
}

// The National File's transmission record: the remote ID trimmed, cut to 8
// and upper-cased; the batch ID without apostrophes and blanks, its first 24
// characters between apostrophes, upper-cased.
TEST_F(FirstRunWriters, NationalFileTransmissionRecord)
{
    const struct {
        const char *remoteID;
        const char *batchID;
        const char *record;
    } cases[] = {
        {"", "", "$$ADD ID=         BID=''                        "},
        {"  ab c ", "a 'b' c", "$$ADD ID=AB C     BID='ABC'                     "},
        {"remote1234", "abcdefghijklm nopqrstuvwxyz", "$$ADD ID=REMOTE12 BID='ABCDEFGHIJKLMNOPQRSTUVWX'"},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("transmission.txt"));
        WriterContext context = firstRunContext(makeCheckReport({}), path, "");
        context.remoteID = QLatin1String(c.remoteID);
        context.batchID = QLatin1String(c.batchID);
        ASSERT_TRUE(callBankWriter(QStringLiteral("Wells Fargo - ARP National File - Payee"), context).has_value());
        EXPECT_EQ(readFileBytes(path).left(82), QByteArray(c.record) + QByteArray(32, ' ') + "\r\n") << c.batchID;
    }
}
