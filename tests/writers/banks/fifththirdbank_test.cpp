/*
 * Tests the "Fifth Third Bank" writer. The first test writes a report with issued checks, a void,
 * a very long payee, a cleared row, a blank and a non-numeric number and a total line, then
 * compares the file byte for byte with its golden file and checks the result's counters and sent
 * list. The second test shows that the account total ("20") and file total ("30") records are
 * still written when no check goes out, and that a path that cannot be created yields one message
 * and no counts.
 */
#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

namespace {

class FifthThirdBank : public BankWriterTest {};

const QString kFormat = QStringLiteral("Fifth Third Bank");

ReportTable fifthThirdReport()
{
    return makeCheckReport({
        {"1001", "", "-1,234.56", "", "7/4/2025", "o'brien & sons, inc."},
        {"1002", "", "0.00", "VOID: 75.00", "7/5/2025", "Void Payee"}, // its void amount is in the totals
        {"1003", "", "-0.01", "", "12/31/2024",
         "Northern Regional Plumbing, Heating & Air Conditioning Supply Company of the Greater Valley"},
        {"1004", "Cleared", "-10.00"},
        {""},
        {"ABC"},
        {"", "", "", "", "", "Total for Checking"},
    });
}

// A total record "20" or "30" of no check.
QByteArray emptyTotal(const QByteArray &code, const QByteArray &account)
{
    // Each record is 2 + 3 + 10 + 10 + 8 + 11 + 96 = 140 bytes for the ten-character accounts used
    // below.
    return code + "013" + account + "0000000000" + "20250309" + "00000000000" + QByteArray(96, ' ');
}

} // namespace

TEST_F(FifthThirdBank, WritesEveryCheckThenTheAccountAndFileTotals)
{
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("fifth-third.txt"));
    WriterContext context = makeWriterContext(fifthThirdReport(), path);

    const ExportResult result = runBankFormat(kFormat, context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("fifth-third-bank")));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(result.exportedCount, 3);
    EXPECT_EQ(result.clearedCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    // 3 exported + 1 cleared + 1 blank + 1 non-numeric = 6, so the "Total for Checking" row counts
    // under no counter.
    EXPECT_EQ(counterTotal(result), 6);
    EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1001,1002,1003"));
}

TEST_F(FifthThirdBank, TotalRecordsAreWrittenEvenWithoutAColumnOrACheck)
{
    ReportTable noCleared = fifthThirdReport();
    // Renaming the cleared column's header leaves the report without a required column.
    noCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    const struct {
        const char *what;
        ReportTable report;
    } cases[] = {
        {"title row only", makeCheckReport({})},
        {"a required column missing", noCleared},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("fifth-third-empty.txt"));
        WriterContext context = makeWriterContext(c.report, path);
        const ExportResult result = writeFifthThirdBank(context);
        // Both cases give the same two 140-byte total records, each ended by CR LF.
        EXPECT_EQ(readFileBytes(path), crlfLines({emptyTotal("20", "012-345678"), emptyTotal("30", "9999999999")}))
            << c.what;
        EXPECT_EQ(counterTotal(result), 0) << c.what;
        EXPECT_EQ(context.runCheckList.text(), QString()) << c.what;
    }

    // A file that cannot be created gets nothing.
    FakeMessageSink messages;
    WriterContext context
        = makeWriterContext(fifthThirdReport(), testScratchDir() + QStringLiteral("/no/such/folder/ft.txt"));
    EXPECT_EQ(counterTotal(writeFifthThirdBank(context)), 0);
    // -1 shows that no output file was opened.
    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_EQ(messages.count(), 1);
}
