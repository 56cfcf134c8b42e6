/*
 * Tests the TD Bank Canada CFP 80-byte writer: a header line, one line per written check, and a
 * trailer with their count and total, compared with a golden file or built byte for byte. The
 * header carries a file number kept in the nextTDCanadaBankFileNumber preference. The writer reads
 * that preference as a whole number, writes its last eight digits and stores the next value, one
 * sequence shared by all accounts. The number advances only when a file is made, not when a
 * required column is missing or the write fails. A final case shows a void too large for the
 * trailer total being left out alone.
 */
#include "fakemessagesink.h"
#include "filesizelimit.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "writertestkit.h"

#include <QFileInfo>

namespace {

class TdBankCanadaCfp : public BankWriterTest {};

const QString kFormat = QStringLiteral("TD Bank Canada CFP - 80 Byte");
const QString kFileNumberKey = QStringLiteral("nextTDCanadaBankFileNumber");

ReportTable tdReport()
{
    return makeCheckReport({
        {"1001", "", "-1,234.56", "", "7/4/2025", "O'Brien & Sons, Inc."},       // two blanks where "&" was
        {"1002", "", "0.00", "VOID: 25.00", "7/5/2025", "Caf\u00e9 \u00dcnion"}, // accented letters dropped
        {"1003", "", "-0.05", "", "7/6/2025", "The Very Long Payee Name Incorporated of Springfield"},
        {"1004", "", "-10.00", "VOID", "7/7/2025", "Hollow Void"}, // not 0: an issue of 10.00
        {"1005", "Cleared", "-10.00"},
        {"", "", "", "", "", "Total for Checking"},
        {"1006", "", "250.00"}, // a deposit
    });
}

// From the expected header: accountID 1234567 shows as 34567, batch 12 as 00012, the empty bank ID
// as seven zeros, and only the first 30 characters of remoteID appear.
WriterContext tdContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("1234567");
    context.batchID = QStringLiteral("12");
    context.bankID = QString();
    context.remoteID = QStringLiteral("REMOTE-ID-0123456789-ABCDEFGHIJKLMNOPQRSTU");
    return context;
}

QString storedFileNumber()
{
    // Reads the stored number back as text, falling back to (none) when nothing is stored.
    return getPref(kFileNumberKey, QStringLiteral("(none)")).toText();
}

// The bytes before the first CR LF, which form the header line.
QByteArray headerOf(const QByteArray &file)
{
    return file.left(file.indexOf("\r\n"));
}

} // namespace

TEST_F(TdBankCanadaCfp, WritesHeaderChecksAndTrailerAndAdvancesTheFileNumber)
{
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("td-canada.txt"));
    WriterContext context = tdContext(tdReport(), path);

    const ExportResult result = runBankFormat(kFormat, context);

    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("td-bank-canada-cfp")));
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(result.exportedCount, 4);
    EXPECT_EQ(result.clearedCount, 1);
    EXPECT_EQ(result.otherReasonCount, 1);
    // 4 written + 1 cleared + 1 other (the 1006 deposit) = 6; the Total for Checking row counts
    // nowhere.
    EXPECT_EQ(counterTotal(result), 6);
    EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1001,1002,1003,1004"));
    // This run's header carried 1000, so 1001 is stored for the next file.
    EXPECT_EQ(storedFileNumber(), QStringLiteral("1001"));

    // One sequence for every account: the next file carries 1001.
    WriterContext other = tdContext(tdReport(), path);
    other.accountID = QStringLiteral("99");
    runBankFormat(kFormat, other);
    // mid(61, 8) is header bytes 62 to 69, the eight-digit file number.
    EXPECT_EQ(headerOf(readFileBytes(path)).mid(61, 8), QByteArray("00001001"));
    EXPECT_EQ(storedFileNumber(), QStringLiteral("1002"));
}

TEST_F(TdBankCanadaCfp, TheStoredFileNumberIsReadAsAWholeNumber)
{
    // Each case stores a value, then checks the eight digits the header shows and the value stored
    // afterwards, which is the value read plus one. A value that is not a number, or is beyond 32
    // bits, reads as 0, so 1 is stored next. 1001.5 rounds half to even to 1002 and stores 1003.
    const struct {
        const char *stored;
        const char *header;
        const char *next;
    } cases[] = {
        {"1000.5", "00001000", "1001"},                                          // half to even
        {"1001.5", "00001002", "1003"},  {"123456789", "23456789", "123456790"}, // the header keeps the last eight
        {"abc", "00000000", "1"},        {"", "00000000", "1"},
        {"2147483648", "00000000", "1"}, // beyond 32 bits
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(savePref(kFileNumberKey, QString::fromLatin1(c.stored)));
        const QString path = bankFilePath(QStringLiteral("td-canada-number.txt"));
        WriterContext context = tdContext(makeCheckReport({}), path);
        writeTdBankCanadaCfp80Byte(context);
        EXPECT_EQ(headerOf(readFileBytes(path)).mid(61, 8), QByteArray(c.header)) << c.stored;
        EXPECT_EQ(storedFileNumber(), QLatin1String(c.next)) << c.stored;
    }
}

TEST_F(TdBankCanadaCfp, TheFileNumberAdvancesOnlyForAFileThatWasMade)
{
    // The expected 80-byte header: H, account 34567, batch 00012, a seven-zero bank ID, the first
    // 30 characters of remoteID, an eight-digit field, five blanks, file number 00001000, nine
    // blanks and 1N.
    const QByteArray header = "H"
                              "34567"
                              "00012"
                              "0000000"
                              "REMOTE-ID-0123456789-ABCDEFGHI"
                              "20250309"
        + QByteArray(5, ' ') + "00001000" + QByteArray(9, ' ') + "1N";
    // The trailer with nothing written: T, 22 zeros for a zero count and a zero total, then 57
    // blanks, 80 bytes.
    const QByteArray emptyTrailer = "T" + QByteArray(22, '0') + QByteArray(57, ' ');

    // No check to write: header and trailer only, and the number is used.
    const QString path = bankFilePath(QStringLiteral("td-canada-empty.txt"));
    WriterContext empty = tdContext(makeCheckReport({{"1001", "Cleared"}}), path);
    const ExportResult result = writeTdBankCanadaCfp80Byte(empty);
    EXPECT_EQ(readFileBytes(path), crlfLines({header, emptyTrailer}));
    EXPECT_EQ(result.clearedCount, 1);
    EXPECT_EQ(storedFileNumber(), QStringLiteral("1001"));

    // A report without its "Cleared" column: an empty file, the number kept.
    ReportTable noCleared = tdReport();
    noCleared.setCell(1, ClearedCol, QStringLiteral("Status"));
    WriterContext missing = tdContext(noCleared, path);
    writeTdBankCanadaCfp80Byte(missing);
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_EQ(storedFileNumber(), QStringLiteral("1001"));

    // A file that could not be created or completed: no file, the number kept.
    FakeMessageSink messages;
    WriterContext noFolder = tdContext(tdReport(), testScratchDir() + QStringLiteral("/no/such/folder/td.txt"));
    writeTdBankCanadaCfp80Byte(noFolder);
    EXPECT_EQ(outputFileNumber, -1);
    const QString fullPath = bankFilePath(QStringLiteral("td-canada-full.txt"));
    QVector<CheckLine> rows;
    for (int i = 0; i < 200; ++i)
        rows.append(CheckLine(QString::number(1001 + i)));
    WriterContext full = tdContext(makeCheckReport(rows), fullPath);
    {
        // 200 rows far outrun the 1000-byte limit, so the write fails and no file is left; the
        // limit ends with the block.
        const FileSizeLimit limit(1000);
        writeTdBankCanadaCfp80Byte(full);
    }
    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_FALSE(QFileInfo::exists(fullPath));
    // One message for the missing folder and one for the write stopped by the limit.
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(storedFileNumber(), QStringLiteral("1001"));
}

TEST_F(TdBankCanadaCfp, AVoidWhoseReportAmountOverflowsTheTotalIsLeftOutAlone)
{
    // 100,000,000,000.00 in the "Amount" cell of a void is 14 digits of cents,
    // one more than the trailer's total holds; the check after it stays.
    const QString path = bankFilePath(QStringLiteral("td-canada-large-void.txt"));
    WriterContext context = tdContext(makeCheckReport({
                                          {"1001", "", "-100,000,000,000.00", "VOID: 1.00", "7/4/2025", "Big Void"},
                                          {"1002", "", "-2.00", "", "7/5/2025", "Small Co"},
                                      }),
                                      path);

    const ExportResult result = writeTdBankCanadaCfp80Byte(context);

    const QList<QByteArray> lines = readFileBytes(path).split('\n');
    ASSERT_EQ(lines.size(), 4)
        << readFileBytes(path).toStdString(); // header, one check, trailer, and the empty piece after the last CR LF
    EXPECT_TRUE(lines.at(1).startsWith("I0000001002000000000200"));
    // The trailer of one check holds the count 000000001 in nine digits and the total of 200 cents
    // in thirteen. The void's 100,000,000,000.00 would need 14 digits, so it is left out and the
    // total holds only the 2.00 check.
    EXPECT_EQ(lines.at(2), "T" + QByteArray("000000001") + QByteArray("0000000000200") + QByteArray(57, ' ') + "\r");
    EXPECT_EQ(result.exportedCount, 1);
    // The void is counted as another reason and never reaches the sent list; 1002 is written as
    // usual.
    EXPECT_EQ(result.otherReasonCount, 1);
    EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1002"));
}
