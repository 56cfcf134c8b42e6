// The header/trailer and fixed-length reasoned writers (Investors Bank, Bank
// of America ARP/Payee and its Canada variant, BMO Canada DCH, ConnectOne
// Legacy FNB Long Island, EH Private Bank), each run by its bank format name
// over one report and compared byte for byte with its golden file; every one
// must give the same review rows and describe its layout as the bank does.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

// Where a trailer's count and total stand, and each detail's cents (from 1).
struct TrailerFields {
    int centsStart = 0; // 0: no trailer
    int centsLength = 0;
    int countStart = 0;
    int countLength = 0;
    int totalStart = 0;
    int totalLength = 0;
};

// One row of the parameterised suite. The golden name picks the golden file and is also the stem
// of every output path. A true tooLarge lowers the expected exported count from 6 to 5, raises the
// other-reason count from 2 to 3, and drops 1004 from the sent list and the history.
struct ReasonedFormat {
    QString bankFormatName;
    QString testName;
    QString golden;
    // Compared byte for byte with what the empty-report runs write, so a format without an empty
    // golden must leave a zero-byte file.
    QString emptyGolden; // the file without checks; "" for an empty file
    // Checked against each line after fileLines has taken off its carriage return, so the width
    // excludes the CRLF.
    int width;           // of every line of a fixed-width file; 0 for comma-separated
    bool tooLarge;       // the 1,000,000,000.00 check does not fit the amount field
    TrailerFields trailer;
    // Compared as text with formatFlags(result.formatDescription), both for reports with checks
    // and for reports without any.
    QString flags;
    // Tab-separated description lines, padded by expectedSlots to the fixed slot count before
    // comparison.
    QStringList descriptions;
};

// Lets gtest print a failing parameter as its bank format name rather than as raw struct bytes.
void PrintTo(const ReasonedFormat &f, std::ostream *os)
{
    *os << f.bankFormatName.toStdString();
}

// Overrides the account from makeWriterContext in every run here; the ARP prefix test replaces it
// with "123".
const QString kAccount = QStringLiteral("9876-5432,10987");
// Check 1004 sits on report row 6. Row 1 is the title, and 1001, 1002, 1003 and 123456789012 fill
// rows 2 to 5.
const int kBigCheckRow = 6;

// Both Bank of America variants share one set of flags, descriptions and trailer positions, and
// differ only in name and golden files.
std::vector<ReasonedFormat> reasonedFormats()
{
    const QString arpFlags
        = QStringLiteral("layout 1, delimiter \"\", bankSpecific 1, describe 1, header 0, trailer 0, recordTypes 0");
    // In the fixed-width lines the fifth and sixth tab fields run end to end, each start being the
    // previous start plus length: 1+12=13, 13+1=14, 14+10=24, 24+12=36, 36+8=44, 44+1=45,
    // 45+256=301. The last filler covers 301 to 316, which matches the ARP width of 316.
    const QStringList arpDescriptions{
        QStringLiteral("Account Number\t1\tNumeric\t0\t1\t12\t"),
        QStringLiteral("Record Type\t2\tO/V\t0\t13\t1\tO for Issue - V for void"),
        QStringLiteral("Check Number\t3\tNumeric\t0\t14\t10\t"),
        QStringLiteral("Amount\t4\t#0\t0\t24\t12\tAmount - no decimal"),
        QStringLiteral("Issue Date\t5\tMMDDYYYY\t0\t36\t8\t"),
        QStringLiteral("Filler\t6\t \t0\t44\t1\t"),
        QStringLiteral("Payee Name\t7\tUSAlphaNumeric+\t0\t45\t256\tAlso various formatting characters"),
        QStringLiteral("Filler\t8\t \t0\t301\t16\t"),
    };
    // In TrailerFields order: the detail cents are read at 24 for 12 (the Amount field), the
    // trailer count at 14 for 10 (the Check Number field), and the trailer total at 24 for 12
    // again.
    const TrailerFields arpTrailer{24, 12, 14, 10, 24, 12};
    // The comma-separated formats have width 0 and an empty trailer, so both the width check and
    // the trailer check skip them. The BMO fields chain in the same way: 1+13=14, +10=24, +11=35,
    // +6=41, +15=56, +1=57, then 60 each to 357, and 357+344 ends at 700, its width. The EH fields
    // end at 40+60-1=99.
    return {
        {QStringLiteral("Investors Bank - CSV"),
         QStringLiteral("InvestorsBankCsv"),
         QStringLiteral("investors-bank-csv"),
         QString(),
         0,
         false,
         {},
         QStringLiteral("layout 2, delimiter \",\", bankSpecific 1, describe 1, header 0, trailer 0, recordTypes 0"),
         {
             QStringLiteral("Record Type\t1\ta/v\t1\t-1\t-1\ta for issue - v for void"),
             QStringLiteral("Account Number\t2\tNumeric\t-1\t-1\t-1\t"),
             QStringLiteral("Check Number\t3\tNumeric\t-1\t-1\t-1\t"),
             QStringLiteral("Amount\t4\t#0.00\t-1\t-1\t-1\tAmount with decimal"),
             QStringLiteral("Date\t5\tMMDDYYYY\t-1\t-1\t-1\t"),
             QStringLiteral("Payee\t6\tUSAlphaNumeric\t-1\t-1\t-1\t"),
         }},
        {QStringLiteral("Bank of America - ARP/Payee Positive Pay"), QStringLiteral("BankOfAmericaArpPayeePositivePay"),
         QStringLiteral("bank-of-america-arp-payee-usa-long"), QStringLiteral("bank-of-america-arp-payee-usa-empty"),
         316, false, arpTrailer, arpFlags, arpDescriptions},
        {QStringLiteral("Bank of America - ARP/Payee Positive Pay Canada"),
         QStringLiteral("BankOfAmericaArpPayeePositivePayCanada"),
         QStringLiteral("bank-of-america-arp-payee-canada-long"),
         QStringLiteral("bank-of-america-arp-payee-canada-empty"), 316, false, arpTrailer, arpFlags, arpDescriptions},
        {QStringLiteral("BMO Canada - DCH"),
         QStringLiteral("BmoCanadaDch"),
         QStringLiteral("bmo-canada-dch-bills"),
         QStringLiteral("bmo-canada-dch-empty"),
         700,
         true,
         {24, 11, 5, 9, 14, 13},
         QStringLiteral("layout 1, delimiter \"\", bankSpecific 1, describe 1, header 0, trailer 0, recordTypes 0"),
         {
             QStringLiteral("Account Number\t1\tNumeric\t0\t1\t13\t"),
             QStringLiteral("Check Number\t2\tNumeric\t0\t14\t10\t"),
             QStringLiteral("Amount\t3\t#0\t0\t24\t11\tAmount - no decimal"),
             QStringLiteral("Issue Date\t4\tYYMMDD\t0\t35\t6\t"),
             QStringLiteral("Additional User Data\t5\t(empty)\t0\t41\t15\t"),
             QStringLiteral("Record Type\t6\tI/V\t0\t56\t1\tI for issue / V for void"),
             QStringLiteral("Payee Name\t7\tAlphaNumeric\t0\t57\t60\t"),
             QStringLiteral("Second Address Row\t8\tAlphaNumeric\t0\t117\t60\t"),
             QStringLiteral("Third Address Row\t9\tAlphaNumeric\t0\t177\t60\t"),
             QStringLiteral("Fourth Address Row\t10\tAlphaNumeric\t0\t237\t60\t"),
             QStringLiteral("Fifth Address Row\t11\tAlphaNumeric\t0\t297\t60\t"),
             QStringLiteral("Filler\t12\t(empty)\t0\t357\t344\t"),
         }},
        {QStringLiteral("ConnectOne Bank - Legacy FNB Long Island"),
         QStringLiteral("ConnectOneBankLegacyFnbLongIsland"),
         QStringLiteral("connectone-bank-legacy-fnb-long-island"),
         QString(),
         0,
         false,
         {},
         QStringLiteral("layout 3, delimiter \",\", bankSpecific 1, describe 1, header 0, trailer 0, recordTypes 0"),
         {
             QStringLiteral("Check Number\t1\tNumeric\t13\t-1\t13\t"),
             QStringLiteral("Account Number\t2\tNumeric\t11\t-1\t11\t"),
             QStringLiteral("Routing Number\t3\tNumeric\t9\t-1\t9\t"),
             QStringLiteral("Record Type\t4\tI/V\t1\t-1\t1\tI for issue / V for void"),
             QStringLiteral("Amount\t5\t#0.00\t13\t-1\t13\tAmount with decimal"),
             QStringLiteral("Date\t6\tMM/DD/YYYY\t10\t-1\t10\t"),
             QStringLiteral("Payee\t7\tUSAlphaNumeric\t128\t-1\t128\t"),
         }},
        {QStringLiteral("EH Private Bank"),
         QStringLiteral("EhPrivateBank"),
         QStringLiteral("eh-private-bank"),
         QString(),
         99,
         true,
         {},
         QStringLiteral("layout 1, delimiter \"\", bankSpecific 0, describe 1, header 0, trailer 0, recordTypes 0"),
         {
             QStringLiteral("Account Number\t1\tNumeric\t0\t1\t10\t"),
             QStringLiteral("Check Number\t2\tNumeric\t0\t11\t10\t"),
             QStringLiteral("Issue Date\t3\tMMDDYYYY\t0\t21\t8\t"),
             QStringLiteral("Amount\t4\t#0.00\t0\t29\t10\tAmount with decimal"),
             // The blank issue code: " /V", and the comment's double blank made one.
             QStringLiteral("Record Type\t5\t /V\t0\t39\t1\t for issue / V for void"),
             QStringLiteral("Description/Payee\t6\tUSAlphaNumeric\t0\t40\t60\t"),
         }},
    };
}

// The report, with or without the "Bill 2" to "Bill 5" columns. Rows 2 to 7
// are written (row 6 not by BMO and EH); rows 8 to 15 are countedRows().
ReportTable reasonedReport(bool withBills)
{
    // These six checks become report rows 2 to 7 in order. 123456789012 repeats a 35-character
    // phrase 8 times, giving a 280-character payee, longer than the 256-character ARP payee field.
    // 1005 has no payee at all.
    QVector<CheckLine> lines{
        {"1001", "", "-1,234.56", "", "3/5/2025", "Acme Supply, Inc."},
        {"1002", "", "0.00", "VOID: 250.00", "2/14/2025",
         "Ren\u00e9e \"Bo\" O'Neil ~ Co."}, // a void at its memo amount
        // A void naming no amount; its payee holds every punctuation character
        // an ARP payee keeps (28, BMO keeps 26 of them) and four no payee keeps.
        {"1003", "", "0.00", "VOID", "3/1/2025", "Dana Oak &'*@\\/{}:;,$=!<>-()#%.+?~_|\" [^`]"},
        {"123456789012", "Uncleared", "-0.05", "", "3/6/2025",
         QStringLiteral("Northern Regional Water Authority; ").repeated(8)},
        {"1004", "", "-1,000,000,000.00", "", "3/7/2025", "Big Check"}, // 12 digits of cents, "0.00" text of 13
        {"1005", "", "-12.34", "", "3/8/2025", ""},
    };
    // The six checks plus the eight counted rows give the counterTotal of 14 that the golden-file
    // test expects.
    lines += countedRows();
    const ReportTable plain = makeCheckReport(lines);
    // Without bills the report keeps exactly the columns that makeCheckReport gave it.
    if (!withBills)
        return plain;

    // One list per check, for rows 2 to 5, giving Bill 2 to Bill 5 in order. value(i) yields an
    // empty string past a list's end, so {} leaves row 4 blank and {"Unit 1"} fills only Bill 2.
    // The row 3 entry "Dock 7 - " plus 60 x's is 69 characters, longer than a 60-character address
    // field.
    const QStringList bills[] = {
        {QStringLiteral("123 Main St., Suite 4"), QStringLiteral("Montr\u00e9al, QC  H2X 1Y4"),
         QStringLiteral(" Attn:\tPayables"), QString()},
        {QString(), QStringLiteral("PO Box 9"), QStringLiteral("Dock 7 - ") + QString(60, QLatin1Char('x')),
         QStringLiteral("Canada")},
        {},
        {QStringLiteral("Unit 1")},
    };
    // Same rows as plain, with four more columns at the right for the bill headings.
    ReportTable table(plain.rowCount(), plain.columnCount() + 4);
    // Cells are 1-based, and the title row is copied as well, so the original headings keep their
    // columns.
    for (int row = 1; row <= plain.rowCount(); ++row) {
        for (int column = 1; column <= plain.columnCount(); ++column)
            table.setCell(row, column, plain.cell(row, column));
    }
    for (int i = 0; i < 4; ++i) {
        // For a plain table of N columns, "Bill 2" lands in column N+1 and "Bill 5" in column N+4.
        table.setCell(1, plain.columnCount() + 1 + i, QStringLiteral("Bill %1").arg(i + 2));
        // Rows 6 onward get no bill cells, so their bill columns stay at the table's default.
        for (int check = 0; check < int(std::size(bills)); ++check)
            table.setCell(check + 2, plain.columnCount() + 1 + i, bills[check].value(i));
    }
    return table;
}

// The one review table of the family for reasonedReport().
QStringList expectedReview(bool tooLarge)
{
    // Indices 0 to 15 line up with report row numbers. Index 0 and the title row 1 stay
    // default-constructed.
    QVector<ReviewRow> rows(16);
    for (int row = 2; row <= 7; ++row)
        rows[row] = ReviewRow{row, true, QStringLiteral("OK"), QString()};
    // Only check 1004 on row 6 changes, replacing its OK with the too-large reason.
    if (tooLarge)
        rows[kBigCheckRow] = ReviewRow{kBigCheckRow, false, kAmountTooLargeReason, kAmountTooLargeComment};
    rows[8] = ReviewRow{8, false, QStringLiteral("Check Cleared"),
                        QStringLiteral("Newly cleared and reconciled checks are not included.")};
    rows[9] = ReviewRow{9, false, QStringLiteral("Previously Sent"),
                        QStringLiteral("This check was included in a prior export file and was not included because "
                                       "the 'Skip checks' option is selected.")};
    rows[10] = ReviewRow{10, false, QStringLiteral("No Check Number"),
                         QStringLiteral("Checks must have a number to be considered a check.")};
    rows[11] = ReviewRow{11, false, QStringLiteral("Check Number not a number"),
                         QStringLiteral("Check numbers must contain only numbers to be considered a check.")};
    const ReviewRow zero{0, false, QStringLiteral("Check Amount is 0.00"),
                         QStringLiteral("Checks with a 0.00 amount are not included unless they are voided checks.")};
    // The shared zero-amount entry carries report row 0, so each copy needs its own row set
    // afterwards.
    rows[12] = zero; // the total line
    rows[12].reportRow = 12;
    rows[13] = zero;
    rows[13].reportRow = 13;
    rows[14] = ReviewRow{14, false, kNotACheckReason, kNotACheckComment};
    rows[15] = ReviewRow{15, false, kInvalidDateReason, kInvalidDateComment};
    return reviewTexts(rows);
}

// The described slots: the format's lines, the rest free.
QStringList expectedSlots(const QStringList &descriptions)
{
    // Pads with empty strings up to kFieldDescriptionSlots. ARP's 8 lines, for example, fill the
    // first 8 slots and leave the rest blank.
    return descriptions + QStringList(kFieldDescriptionSlots - descriptions.size(), QString());
}

// Skipping prior checks over kSentBeforeHistory is what makes row 9 "Previously Sent",
// priorExportCount 1, and the trailing "Prior:1008" in the sent list.
WriterContext reasonedContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = kAccount;
    context.bankID = QStringLiteral("021,000,0219");
    context.batchID = QStringLiteral("Batch 2025-03");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

// The whole number at positions start to start + length - 1 of line.
qint64 numberAt(const QByteArray &line, int start, int length)
{
    // QByteArray::mid is 0-based, hence start - 1. numberAt(line, 24, 12) reads bytes 23 to 34.
    // toLongLong gives 0 when the slice is not a whole number.
    return line.mid(start - 1, length).toLongLong();
}

QList<QByteArray> fileLines(const QByteArray &bytes)
{
    // A file ending in a newline splits into a final empty element, which is removed so the line
    // count matches the records.
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines) {
        // Every record must end in CRLF; chopping the carriage return leaves just the record for
        // width and field checks.
        EXPECT_TRUE(line.endsWith('\r'));
        line.chop(1);
    }
    return lines;
}

// Mixes the shared bank-writer fixture with the ReasonedFormat parameter.
class ReasonedFixedLengthWriters : public BankWriterTest, public ::testing::WithParamInterface<ReasonedFormat> {};

} // namespace

TEST_P(ReasonedFixedLengthWriters, WriteTheGoldenFileReviewEveryRowAndDescribeTheLayout)
{
    const ReasonedFormat &f = GetParam();
    FakeMessageSink messages;
    const QString path = bankFilePath(f.golden + QStringLiteral(".txt"));
    // Runs with the bill columns, so BMO's address rows come from Bill 2 to Bill 5.
    WriterContext context = reasonedContext(reasonedReport(true), path);

    const ExportResult result = runBankFormat(f.bankFormatName, context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(f.golden));
    const QList<QByteArray> lines = fileLines(bytes);
    // Only fixed-width formats have a width to check; CSV lines vary.
    if (f.width > 0) {
        for (const QByteArray &line : lines)
            EXPECT_EQ(line.size(), f.width) << line.constData();
    }
    EXPECT_GT(outputFileNumber, 0);
    // A correct run must raise no user message through the sink.
    EXPECT_EQ(messages.count(), 0);

    // Six checks on rows 2 to 7, or five when 1004 cannot fit the amount field.
    EXPECT_EQ(result.exportedCount, f.tooLarge ? 5 : 6);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.clearedCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.zeroAmountCount, 2);
    // Row 14 (not a check) and row 15 (invalid date) give 2, and the too-large 1004 makes 3.
    EXPECT_EQ(result.otherReasonCount, f.tooLarge ? 3 : 2);
    // 6+1+1+1+1+2+2 or 5+1+1+1+1+2+3, both 14: one count for each of rows 2 to 15.
    EXPECT_EQ(counterTotal(result), 14);
    EXPECT_EQ(formatFlags(result.formatDescription), f.flags);
    EXPECT_EQ(descriptionSlots(result), expectedSlots(f.descriptions));

    // A row 0 slot plus the 15 report rows.
    ASSERT_EQ(context.reviewRows.size(), 16);
    EXPECT_EQ(reviewTexts(context.reviewRows), expectedReview(f.tooLarge));

    // The trailer counts the details and totals the cents they hold.
    if (f.trailer.centsStart > 0 && lines.size() >= 2) {
        qint64 cents = 0;
        // Starts at 1 and stops before the last line, so the header line and the trailer are not
        // summed.
        for (qsizetype i = 1; i + 1 < lines.size(); ++i)
            cents += numberAt(lines.at(i), f.trailer.centsStart, f.trailer.centsLength);
        const QByteArray &trailer = lines.last();
        // The trailer count equals the details between first and last, for example 8 lines giving
        // 6, and must also equal the exported count.
        EXPECT_EQ(numberAt(trailer, f.trailer.countStart, f.trailer.countLength), lines.size() - 2);
        EXPECT_EQ(numberAt(trailer, f.trailer.countStart, f.trailer.countLength), result.exportedCount);
        EXPECT_EQ(numberAt(trailer, f.trailer.totalStart, f.trailer.totalLength), cents);
    }

    // The check that did not fit leaves no trace in the sent list or the history.
    const QString big = f.tooLarge ? QString() : QStringLiteral(",1004");
    // The sent list runs in report order with the prior check last, while the history runs newest
    // first.
    EXPECT_EQ(context.runCheckList.text(),
              QStringLiteral(",1001,1002,1003,123456789012") + big + QStringLiteral(",1005,Prior:1008"));
    QStringList history{QStringLiteral("1005"), QStringLiteral("123456789012"), QStringLiteral("1003"),
                        QStringLiteral("1002"), QStringLiteral("1001"),         QStringLiteral("1008")};
    if (!f.tooLarge)
        history.insert(1, QStringLiteral("1004"));
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()), history);
}

TEST_P(ReasonedFixedLengthWriters, WithoutAQualifyingCheckWriteOnlyTheirHeaderAndTrailer)
{
    const ReasonedFormat &f = GetParam();
    // Formats without an empty golden must write a zero-byte file.
    const QByteArray expected = f.emptyGolden.isEmpty() ? QByteArray() : goldenBytes(f.emptyGolden);
    const struct {
        const char *what;
        ReportTable report;
        int counted;
        const char *sentList;
    } cases[] = {
        {"title row only", makeCheckReport({}), 0, ""},
        {"no check qualifies", makeCheckReport(countedRows()), 8, ",Prior:1008"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = bankFilePath(f.golden + QStringLiteral("-empty.txt"));
        WriterContext context = reasonedContext(c.report, path);

        const ExportResult result = runBankFormat(f.bankFormatName, context);

        EXPECT_GT(outputFileNumber, 0);
        EXPECT_EQ(readFileBytes(path), expected);
        EXPECT_EQ(result.exportedCount, 0);
        EXPECT_EQ(counterTotal(result), c.counted);
        // One review slot per report row plus the unused index 0.
        EXPECT_EQ(context.reviewRows.size(), c.report.rowCount() + 1);
        EXPECT_EQ(context.runCheckList.text(), QLatin1String(c.sentList));
        EXPECT_EQ(formatFlags(result.formatDescription), f.flags);
        EXPECT_EQ(descriptionSlots(result), expectedSlots(f.descriptions));
    }

    // A report without a required column: no line at all, the description stays.
    ReportTable noAmount = reasonedReport(false);
    // Renaming the amount heading leaves no Amount column: nothing is written or counted, yet the
    // layout is still described.
    noAmount.setCell(1, AmountCol, QStringLiteral("Sum"));
    const QString path = bankFilePath(f.golden + QStringLiteral("-no-column.txt"));
    WriterContext context = reasonedContext(noAmount, path);
    const ExportResult result = runBankFormat(f.bankFormatName, context);
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(descriptionSlots(result), expectedSlots(f.descriptions));
}

// gtest test names allow only letters, digits and underscores, so the bank names, with their
// spaces, dashes and slashes, are replaced by testName.
INSTANTIATE_TEST_SUITE_P(Formats, ReasonedFixedLengthWriters, ::testing::ValuesIn(reasonedFormats()),
                         [](const ::testing::TestParamInfo<ReasonedFormat> &info) {
                             return info.param.testName.toStdString();
                         });

TEST_F(BankWriterTest, BankOfAmericaArpPayeeOpensEveryRecordWithItsCountrysAccountPrefix)
{
    const struct {
        const char *bankFormatName;
        const char *accountID;
        const char *golden;
    } cases[] = {
        {"Bank of America - ARP/Payee Positive Pay", "123", "bank-of-america-arp-payee-usa-123"},
        {"Bank of America - ARP/Payee Positive Pay Canada", "123", "bank-of-america-arp-payee-canada-123"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.golden);
        const QString path = bankFilePath(QLatin1String(c.golden) + QStringLiteral(".txt"));
        WriterContext context = reasonedContext(reasonedReport(false), path);
        // A short account shows how each variant prefixes it in every record.
        context.accountID = QLatin1String(c.accountID);
        runBankFormat(QLatin1String(c.bankFormatName), context);
        EXPECT_EQ(readFileBytes(path), goldenBytes(QLatin1String(c.golden)));
    }

    // The country is read trimmed and in any case.
    const QString path = bankFilePath(QStringLiteral("arp-canada-lower.txt"));
    WriterContext context = reasonedContext(reasonedReport(false), path);
    context.accountID = QStringLiteral("123");
    // Calling the writer directly with a padded, lower-case country must give the same bytes as
    // the Canada variant's golden file.
    context.arpCountry = QStringLiteral(" canada ");
    writeBankOfAmericaArpPayee(context);
    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("bank-of-america-arp-payee-canada-123")));
}

TEST_F(BankWriterTest, BmoCanadaDchLeavesTheAddressRowsBlankWithoutTheirColumns)
{
    const QString path = bankFilePath(QStringLiteral("bmo-canada-dch.txt"));
    // With no bill columns, the golden file has blank address rows.
    WriterContext context = reasonedContext(reasonedReport(false), path);
    runBankFormat(QStringLiteral("BMO Canada - DCH"), context);
    EXPECT_EQ(readFileBytes(path), goldenBytes(QStringLiteral("bmo-canada-dch")));

    // A "Bill" column that is the report's first column is not read either:
    // here "Bill 2" stands first, its cells the check numbers.
    ReportTable billFirst = reasonedReport(true);
    // With N plain columns the table has N+4, and Bill 2 is column N+1, that is columnCount() - 3.
    const int bill2 = billFirst.columnCount() - 3;
    for (int row = 1; row <= billFirst.rowCount(); ++row) {
        const QString number = billFirst.cell(row, NumberCol);
        // Swaps headings: the number column is now titled "Bill 2", while the former Bill 2 column
        // becomes "Document Number" holding the check numbers.
        billFirst.setCell(row, NumberCol, row == 1 ? QStringLiteral("Bill 2") : number);
        billFirst.setCell(row, bill2, row == 1 ? QStringLiteral("Document Number") : number);
    }
    WriterContext first = reasonedContext(billFirst, path);
    runBankFormat(QStringLiteral("BMO Canada - DCH"), first);
    // Split keeps the trailing empty element after the final newline, so the loop stops two short
    // of the end to skip it and the trailer, and starts at 1 to skip the first line. Offset 116 is
    // 0-based for Second Address Row's start at 117, and its 60 bytes are blanked.
    QList<QByteArray> expected = goldenBytes(QStringLiteral("bmo-canada-dch-bills")).split('\n');
    for (qsizetype i = 1; i + 2 < expected.size(); ++i) // the details: no second address row
        expected[i].replace(116, 60, QByteArray(60, ' '));
    EXPECT_EQ(readFileBytes(path), expected.join('\n'));
}
