/*
 * Tests the two TD Bank ARP writers, Standard and Gregorian Date Standard, run by format name or
 * called directly. One report with four written checks and one cleared check is compared with each
 * format's golden file. Further cases check how the bank and account IDs fill the first 22 bytes
 * of a line, and show that only the Standard writer writes a lone T line when no check is written.
 */
#include "fakemessagesink.h"
#include "writertestkit.h"

namespace {

class TdBankArp : public BankWriterTest {};

const QString kStandard = QStringLiteral("TD Bank ARP - Standard");
const QString kGregorian = QStringLiteral("TD Bank ARP - Gregorian Date Standard");

ReportTable arpReport()
{
    return makeCheckReport({
        {"1001", "", "-1,234.56", "", "2/1/2024", "acme supply"},
        {"1002", "", "0.00", "VOID: 75.00", "12/31/2024", "Jos\u00e9 M\u00fcller"}, // leap year: day 366
        {"1003", "", "-0.01", "", "12/31/2023", "Northern Regional Plumbing Supply Co"},
        {"1004", "", "0.00", "VOID", "1/1/2025", "Hollow Void"},
        {"1005", "Cleared", "-5.00"},
    });
}

} // namespace

TEST_F(TdBankArp, WritesEveryCheckWithItsDateAndTheStandardTrailer)
{
    const struct {
        const QString &format;
        const char *golden;
    } cases[] = {
        {kStandard, "td-bank-arp-standard"},
        {kGregorian, "td-bank-arp-gregorian-date-standard"},
    };
    for (const auto &c : cases) {
        FakeMessageSink messages;
        const QString path = bankFilePath(QStringLiteral("td-arp.txt"));
        WriterContext context = makeWriterContext(arpReport(), path);
        // Bank ID 12 is zero-filled to 1200, as the first case of the next test shows.
        context.bankID = QStringLiteral("12");

        const ExportResult result = runBankFormat(c.format, context);

        EXPECT_EQ(readFileBytes(path), goldenBytes(QLatin1String(c.golden))) << c.golden;
        EXPECT_EQ(messages.count(), 0);
        EXPECT_EQ(result.exportedCount, 4) << c.golden;
        EXPECT_EQ(result.clearedCount, 1) << c.golden;
        // 4 written + 1 cleared = 5; the cleared 1005 is left out of the sent list.
        EXPECT_EQ(counterTotal(result), 5) << c.golden;
        EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1001,1002,1003,1004")) << c.golden;
    }
}

TEST_F(TdBankArp, BankIdIsFilledWithZerosOnTheRightAndAccountIdOnTheLeft)
{
    const struct {
        const char *bankID;
        const char *accountID;
        const char *start; // positions 1-22
    } cases[] = {
        {"12", "12-345678", "120002000000012-345678"},
        {"", "12345678901234567890", "0000025678901234567890"},
        {"123456", "", "1234020000000000000000"},
    };
    // Traced from the cases: the bank ID keeps its first four characters, zero-filled on the right
    // (12 gives 1200, 123456 gives 1234). The same two characters, 02, follow in every case. The
    // account ID keeps its last sixteen characters, zero-filled on the left (12-345678 gives
    // 000000012-345678).
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("td-arp-ids.txt"));
        WriterContext context = makeWriterContext(makeCheckReport({{"7", "", "-1.00", "", "1/2/2026", "A"}}), path);
        context.bankID = QLatin1String(c.bankID);
        context.accountID = QLatin1String(c.accountID);
        writeTdBankArpGregorianDateStandard(context);
        EXPECT_EQ(readFileBytes(path).left(22), QByteArray(c.start)) << c.bankID;
    }
}

TEST_F(TdBankArp, OnlyTheStandardFileEndsWithTAlsoWithoutChecks)
{
    ReportTable noCleared = arpReport();
    // With the cleared header renamed, a required column is missing and both writers leave the
    // file empty, without even the T line.
    noCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    const struct {
        const char *what;
        ReportTable report;
        QByteArray standard;
        int cleared;
    } cases[] = {
        {"title row only", makeCheckReport({}), "T\r\n", 0},
        {"every check cleared", makeCheckReport({{"1001", "Cleared"}, {"1002", "Reconciled"}}), "T\r\n", 2},
        {"a required column missing", noCleared, "", 0},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("td-arp-empty.txt"));
        // Both writers use one path, so each read sees only the file the writer just wrote over
        // it.
        WriterContext standard = makeWriterContext(c.report, path);
        // In the second case both checks are counted as cleared, Reconciled included, yet the
        // Standard file still gets its T line.
        EXPECT_EQ(counterTotal(writeTdBankArpStandard(standard)), c.cleared) << c.what;
        EXPECT_EQ(readFileBytes(path), c.standard) << c.what;

        WriterContext gregorian = makeWriterContext(c.report, path);
        EXPECT_EQ(counterTotal(writeTdBankArpGregorianDateStandard(gregorian)), c.cleared) << c.what;
        EXPECT_EQ(readFileBytes(path), QByteArray()) << c.what;
    }
}
