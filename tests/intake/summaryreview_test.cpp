/*
 * Tests the writers of the summary review CSV that is written beside a bank positive pay file. The
 * fixture moves into a scratch folder, fixes the clock and sets the bank file details. Each test
 * builds a ReportTable and hands it to writeSummaryReview, which takes per-row ReviewRow entries,
 * or to writeSummaryReviewFromSentList, which takes a RunCheckList. The test then reads the
 * written file back. runWriter fills both inputs the way an export pass does, so both writers see
 * the same verdicts. Results are compared with golden files, with single lines, or with the
 * messages caught by FakeMessageSink.
 */
#include "intake/summaryreview.h"

#include "checkreport.h"

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "intake/columnlookup.h"
#include "intake/formatdescription.h"
#include "platform/clock.h"
#include "platform/regionalprofile.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Row 1: titles; then one row per check.
ReportTable makeTable(const QList<QStringList> &rows)
{
    // ReportTable is addressed from 1, so list entry r becomes row r+1. The widest row sets the
    // column count, and shorter rows leave their last cells unset.
    int columns = 0;
    for (const QStringList &row : rows)
        columns = std::max(columns, int(row.size()));
    ReportTable table(int(rows.size()), columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setCell(r + 1, c + 1, rows.at(r).at(c));
    }
    return table;
}

// The writers find their columns by these titles. Dropping one of them is how the empty-file test
// makes a column go missing.
const QStringList kTitles = {"Date", "Transaction Type", "Document Number", "Name", "Description", "Amount", "Cleared"};

// An included check, a void, a check sent before, a cleared check, a zero
// amount, a payee in Windows-1252 and one with a character it lacks.
ReportTable smallReport()
{
    // Row 2 holds check 1001, down to row 7 for 1005. Issued checks carry negative amounts, and
    // the review prints those without a sign.
    return makeTable({
        kTitles,
        {"1/5/2024", "Check", "1001", "Acme Supply, Inc.", "Office chairs", "-125.5", ""},
        {"1/8/2024", "Check", "1002", "Smith, John", "VOID: 80.00", "0", ""},
        {"1/3/2024", "Check", "998", "=Bad Payee", "Rent", "-40", ""},
        {"1/10/2024", "Check", "1003", "Cleared Co", "Paid", "-75.25", "Cleared"},
        {"1/12/2024", "Check", "1004", "Zero Co", "", "0", ""},
        {"1/15/2024", "Check", "1005", QString::fromUtf8("Café Olé \u20ac \u0142"), "Catering", "-1234567.891", ""},
    });
}

// What a writer that keeps review rows hands to the run: voids taken, checks
// sent before skipped (998 is in the history).
struct Export {
    // Carries exportedCount and whatever recordExclusionReason adds for the excluded rows.
    ExportResult result;
    // Indexed by report row, so entries 0 and 1 (titles) stay default.
    QVector<ReviewRow> reviewRows;
    // Filled by CheckPass with what it sends and what it finds sent before; the sent-list writer
    // reads it.
    RunCheckList runCheckList;
};

Export runWriter(const ReportTable &report, bool includeVoids = true)
{
    Export out;
    // The history holds check 998, so row 4 is offered as sent before and is left out.
    ExportHistory history(QStringLiteral("998|001|01/03/2024|Bad Payee,"));
    // One entry more than rowCount() lets the last report row index the vector directly.
    out.reviewRows = QVector<ReviewRow>(report.rowCount() + 1);
    const auto col = [&](const char *title) { return getColumnIndex(QString::fromLatin1(title), report); };
    const CheckColumns columns{.number = col("Document Number"),
                               .name = col("Name"),
                               .date = col("Date"),
                               .amount = col("Amount"),
                               .cleared = col("Cleared"),
                               .description = col("Description")};
    // The pass records into out.runCheckList while it runs, so the sent list and the review rows
    // come from the same verdicts.
    CheckPass pass(report, columns, InclusionRules{true, false, includeVoids, true}, 7, history, out.runCheckList);
    // Rows are offered once each, top to bottom, starting below the title row.
    for (int row = 2; row <= report.rowCount(); ++row) {
        const CheckVerdict verdict = pass.offer(row);
        if (verdict.taken()) {
            ++out.result.exportedCount;
            recordInclusion(row, out.reviewRows);
        } else {
            // An excluded row's reason is built from the verdict flags and the row's own number,
            // amount, cleared mark and date. The two trailing texts are left empty here.
            recordExclusionReason(row, out.reviewRows, out.result, true, verdict.previouslySent, includeVoids,
                                  verdict.isVoid, report.cell(row, columns.number), false,
                                  report.cell(row, columns.amount), report.cell(row, columns.cleared),
                                  report.cell(row, columns.date), QString(), QString());
        }
    }
    return out;
}

void describe(ExportResult &result)
{
    // Turns on the format description so the described golden file carries a comma-delimited
    // layout with three field descriptions.
    FormatDescription &d = result.formatDescription;
    d.describeFormat = true;
    d.bankSpecificFormat = true;
    d.fileLayout = 2;
    d.delimiter = QStringLiteral(",");
    addFieldDescription(result, QStringLiteral("Account Number"), 1, QStringLiteral("Numeric"), 12, -1, -1, QString());
    addFieldDescription(result, QStringLiteral("Check Number"), 2, QStringLiteral("Numeric"), -1, -1, -1, QString());
    addFieldDescription(result, QStringLiteral("Amount"), 3, QStringLiteral("#0.00"), -1, -1, -1,
                        QStringLiteral("Amount with decimal"));
}

class SummaryReview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A relative bank file path keeps the files free of the scratch folder's name.
        ASSERT_TRUE(QDir::setCurrent(testScratchDir()));
        // The bank file sits in out/. The review is written to the bank file's folder, so it lands
        // at out/PositivePay Summary Review.csv, which reviewPath() returns.
        folder = QStringLiteral("out");
        QDir().mkpath(folder);
        details.outputFileName = folder + QStringLiteral("/positive pay.csv");
        details.accountName = QStringLiteral("Operating, Main");
        details.bankFormatName = QStringLiteral("Some Bank - CSV");
        // Bank ID is left empty on purpose, so the file also shows a field with no value.
        details.bankFields = {{QStringLiteral("Bank ID"), QString()},
                              {QStringLiteral("Account Number"), QStringLiteral("000123456")},
                              {QStringLiteral("Remote ID"), QStringLiteral("ACME01")}};
        // With this fixed clock every File Created line reads 02/09/2024 02:07 PM, since 14:07
        // prints on a twelve-hour clock.
        setClock(&clock);
    }
    void TearDown() override
    {
        // The clock and the regional profile are process-wide, so both are reset before the next
        // test runs.
        setClock(nullptr);
        setRegionalProfile(nullptr);
    }

    // A review file without lines holds only the UTF-8 byte order mark.
    const QByteArray kByteOrderMark = "\xEF\xBB\xBF";

    QString reviewPath() const { return folder + QStringLiteral("/PositivePay Summary Review.csv"); }
    QStringList reviewLines() const
    {
        const QByteArray bytes = readFileBytes(reviewPath());
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a review file starts with the UTF-8 byte order mark";
        // The file's lines end in CRLF, so the split yields a trailing empty element. The expected
        // lists below end with an empty string for that reason.
        return QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    }

    // The review file must equal tests/data/review/<name> byte for byte. With
    // VORLITH_WRITE_GOLDEN set the file is written there instead (then read
    // it through before committing it).
    void expectGolden(const char *name) const
    {
        const QByteArray written = readFileBytes(reviewPath());
        const QString golden = testDataPath(QStringLiteral("review/") + QLatin1String(name));
        if (qEnvironmentVariableIsSet("VORLITH_WRITE_GOLDEN")) {
            ASSERT_TRUE(writeFileBytes(golden, written));
        }
        EXPECT_EQ(written, readFileBytes(golden)) << name;
    }

    FixedClock clock{QDateTime(QDate(2024, 2, 9), QTime(14, 7, 30))};
    FakeMessageSink messages;
    QString folder;
    ReviewFileDetails details;
};

} // namespace

TEST_F(SummaryReview, GoldenFilesFromReviewRows)
{
    const ReportTable report = smallReport();
    Export plain = runWriter(report);
    // Three of the six checks taken pins the pass's verdicts before any file is compared.
    ASSERT_EQ(plain.result.exportedCount, 3);

    EXPECT_TRUE(writeSummaryReview(report, details, plain.result, plain.reviewRows, currentProduct));
    expectGolden("review-rows.csv");

    // A fresh run gives a new ExportResult, so only this second file carries the format
    // description.
    Export described = runWriter(report);
    describe(described.result);
    EXPECT_TRUE(writeSummaryReview(report, details, described.result, described.reviewRows, currentProduct));
    expectGolden("review-rows-described.csv");
    // No message at all means both writes succeeded without a warning.
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SummaryReview, GoldenFileFromSentList)
{
    const ReportTable report = smallReport();
    Export out = runWriter(report);
    EXPECT_TRUE(writeSummaryReviewFromSentList(report, details, out.result, out.runCheckList));
    expectGolden("review-sent-list.csv");
    EXPECT_EQ(messages.count(), 0);
}

TEST(SummaryReviewPath, FolderOfTheBankFileStampAndExtension)
{
    struct Case {
        const char *bankFile;
        const char *stamp;
        const char *path;
    };
    const Case cases[] = {
        {"/home/kim/Documents/bank.txt", "", "/home/kim/Documents/PositivePay Summary Review.csv"},
        {"C:\\Files\\bank.txt", "", "C:\\Files\\PositivePay Summary Review.csv"},
        {"bank.txt", "", "PositivePay Summary Review.csv"},
        {"/a/b.txt", " 2024-Mar-05 01.07.09 PM", "/a/PositivePay Summary Review 2024-Mar-05 01.07.09 PM.csv"},
    };
    // The review goes into the bank file's folder, keeping its separator style, and the stamp goes
    // before .csv. A bare file name gives a bare review name, so it is written to the current
    // folder.
    for (const Case &c : cases)
        EXPECT_EQ(summaryReviewPath(QString::fromLatin1(c.bankFile), QString::fromLatin1(c.stamp)),
                  QString::fromLatin1(c.path));
}

TEST_F(SummaryReview, RowsFromReviewEntriesWithAddressColumns)
{
    const ReportTable report = makeTable({
        {"Date", "Document Number", "Name", "Street", "City", "State", "ZIP", "Country Imputed", "Description",
         "Amount", "Cleared"},
        {"1/5/2024", "1001", "Acme", "12 Main St, Apt 4", "Boston", "MA", "02134", "US", "", "-10", ""},
        {"not a date", "=1+2", "-Dash", "line\r\nbreak", "=cmd", "@x", "12345", "+US", "Void check", "-30", ""},
        {"1/6/2024", "1003", "B", "", "", "", "-0123", "", "VOIDED - 12.00", "-12", ""},
        {"1/7/2024", "1004", "C", "", "", "", "", "", "VOID: 5.00", "abc", ""},
        {"1/8/2024", "1005", "D", "", "", "", "", "", "", "50", ""},
        {"-1/9/2024", "1006", "E", "", "", "", "", "", "", "-123456789.99", ""},
    });
    // Entries are placed by their stored row number, not by their index. rows[5] names row 4, so
    // it replaces row 4's text ("Later  wins", "c d") and leaves row 5 with an empty reason.
    QVector<ReviewRow> rows(report.rowCount() + 1);
    // An included entry prints Yes,OK even though its reason is empty.
    rows[2] = {2, true, QString(), QString()}; // included, reason left empty
    rows[4] = {4, false, QStringLiteral("First"), QStringLiteral("a, b")};
    rows[5] = {4, false, QStringLiteral("Later, wins"), QStringLiteral("c\td")}; // row 5 has no entry now
    rows[7] = {7, false, QStringLiteral("Big"), QString()};
    ExportResult result;
    // With one check exported, the no-checks note is not written, so the lines after the header
    // are checks only.
    result.exportedCount = 1;

    ASSERT_TRUE(writeSummaryReview(report, details, result, rows, currentProduct));
    const QStringList lines = reviewLines();
    // The address titles in this report make the writer add Street to Country between Payee and
    // Check Amount.
    const qsizetype header = lines.indexOf(QStringLiteral(
        "Included?,Reason,Date,Check#,Payee,Street,City,State/Provence,ZIP/Postal Code,Country,Check Amount,Type,Comment"));
    ASSERT_GE(header, 0);
    // Readable dates are padded: 1/5/2024 becomes 01/05/2024. Text that would start a formula,
    // even an unreadable date, gets an apostrophe. Negative amounts print without a sign and with
    // two decimals, while the positive 50 prints as -50.00. The ZIP 02134 gets an apostrophe, and
    // 12345 and -0123 do not.
    const QStringList expected = {
        "Yes,OK,01/05/2024,1001,Acme,12 Main St  Apt 4,Boston,MA,'02134,US,10.00,Issue,",
        "No,,not a date,'=1+2,'-Dash,line  break,'=cmd,'@x,12345,'+US,30.00,Issue,",
        // A number stays as it is; "VOIDED" on a non-zero amount is an issue
        // at that amount, as the bank file has it.
        "No,Later  wins,01/06/2024,1003,B,,,,-0123,,12.00,Issue,c d",
        // An amount that is no number is no void: no amount to print.
        "No,,01/07/2024,1004,C,,,,,,,Issue,",
        "No,,01/08/2024,1005,D,,,,,,-50.00,Issue,",
        "No,Big,'-1/9/2024,1006,E,,,,,,123456789.99,Issue,",
        "",
    };
    EXPECT_EQ(lines.mid(header + 1).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    // A date that does not read leaves the range to the readable ones.
    EXPECT_TRUE(lines.contains(QStringLiteral("Check Date Range:,01/05/2024,01/08/2024")));
}

TEST_F(SummaryReview, NoteLineAndEmptyDateRange)
{
    struct Case {
        int checks;
        int exported;
        bool note;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 0, true}, {2, 1, false}};
    for (const Case &c : cases) {
        // Each check has the date "no date", so no date can be read and the range line keeps both
        // ends empty.
        QList<QStringList> rows = {kTitles};
        for (int i = 0; i < c.checks; ++i)
            rows.append({"no date", "Check", QString::number(100 + i), "P", "", "-1", ""});
        const ReportTable report = makeTable(rows);
        ExportResult result;
        result.exportedCount = c.exported;
        ASSERT_TRUE(writeSummaryReview(report, details, result, QVector<ReviewRow>(), currentProduct));
        const QStringList lines = reviewLines();
        EXPECT_TRUE(lines.contains(QStringLiteral("Check Date Range:,,")));
        const qsizetype contents = lines.indexOf(QStringLiteral("File Contents:"));
        ASSERT_GE(contents, 0);
        const QString noteLine = QStringLiteral("NOTE: No checks were included in the PositivePay file! They were "
                                                "all excluded for various reasons - as noted below.");
        // The note sits two lines below File Contents: only when there are at least two checks and
        // none exported. One check with none exported, or two with one exported, gives none.
        EXPECT_EQ(lines.at(contents + 2) == noteLine, c.note) << c.checks << " " << c.exported;
        if (c.note) {
            EXPECT_EQ(lines.at(contents + 3), QString());
        }
        EXPECT_TRUE(lines.contains(QStringLiteral("Checks included in file:,%1").arg(c.exported)));
        // Line count = header index + 1 for the header + one per check + 1 for the trailing empty
        // element. For example, with two checks and the header at index h, the file has h+4 lines.
        EXPECT_EQ(lines.size(),
                  lines.indexOf(QStringLiteral("Included?,Reason,Date,Check#,Payee,Check Amount,"
                                               "Type,Comment"))
                      + 2 + c.checks);
    }
}

TEST_F(SummaryReview, DayFirstShortDatePatternTurnsEveryDateOfTheRowsFile)
{
    // Only the review-rows writer follows the regional short date pattern. Under d/M/yyyy,
    // 13/1/2024 reads as 13 January and prints as 13/01/2024, and the creation date prints as
    // 09/02/2024.
    RegionalProfile dayFirst = unitedStatesProfile();
    dayFirst.shortDatePattern = QStringLiteral("d/M/yyyy");
    setRegionalProfile(&dayFirst);
    const ReportTable report = makeTable({kTitles, {"13/1/2024", "Check", "7", "P", "", "-1", ""}});
    // Three default entries: row 2 prints No with an empty reason.
    QVector<ReviewRow> rows(3);
    ASSERT_TRUE(writeSummaryReview(report, details, ExportResult(), rows, currentProduct));
    QStringList lines = reviewLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Check Date Range:,13/01/2024,13/01/2024")));
    EXPECT_TRUE(lines.contains(QStringLiteral("File Created:,09/02/2024 02:07 PM")));
    EXPECT_TRUE(lines.contains(QStringLiteral("No,,13/01/2024,7,P,1.00,Issue,")));

    // The sent-list file stays month first.
    ASSERT_TRUE(writeSummaryReviewFromSentList(report, details, ExportResult(), RunCheckList()));
    lines = reviewLines();
    EXPECT_TRUE(lines.contains(QStringLiteral("File Created:,02/09/2024 02:07 PM")));
    EXPECT_TRUE(lines.contains(QStringLiteral("No,Other,01/13/2024,7,P,1.00,Issue")));
}

TEST_F(SummaryReview, CreationTimeUsesATwelveHourClock)
{
    const ReportTable report = makeTable({kTitles});
    const struct {
        QTime time;
        const char *text;
    } cases[] = {
        {QTime(0, 5), "12:05 AM"}, {QTime(11, 59), "11:59 AM"}, {QTime(12, 0), "12:00 PM"}, {QTime(23, 1), "11:01 PM"}};
    // Midnight shows as 12 AM and noon as 12 PM; 23:01 becomes 11:01 PM.
    for (const auto &c : cases) {
        clock.set(QDateTime(QDate(2024, 2, 9), c.time));
        ASSERT_TRUE(writeSummaryReview(report, details, ExportResult(), {}, currentProduct));
        EXPECT_TRUE(reviewLines().contains(QStringLiteral("File Created:,02/09/2024 ") + QLatin1String(c.text)))
            << c.text;
    }
}

TEST_F(SummaryReview, AReportWithoutAColumnGivesAnEmptyFile)
{
    for (const QString &missing :
         {QStringLiteral("Document Number"), QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Amount"),
          QStringLiteral("Cleared"), QStringLiteral("Description")}) {
        QStringList titles = kTitles;
        titles.removeOne(missing);
        const ReportTable report = makeTable({titles, {"1/5/2024", "Check", "1", "P", "", "-1"}});
        // The file is removed before each write, so its existence, holding only the byte order
        // mark, proves the writer created it afresh without lines. Both writers still return true
        // and post no message.
        QFile::remove(reviewPath());
        EXPECT_TRUE(writeSummaryReview(report, details, ExportResult(), {}, currentProduct));
        EXPECT_TRUE(QFile::exists(reviewPath()));
        EXPECT_EQ(readFileBytes(reviewPath()), kByteOrderMark) << missing.toStdString();
        QFile::remove(reviewPath());
        EXPECT_TRUE(writeSummaryReviewFromSentList(report, details, ExportResult(), RunCheckList()));
        EXPECT_TRUE(QFile::exists(reviewPath()));
        EXPECT_EQ(readFileBytes(reviewPath()), kByteOrderMark) << missing.toStdString();
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(SummaryReview, AFileThatCannotBeCreatedIsReportedAndGivesFalse)
{
    // This folder does not exist under the scratch folder, so creating the review file fails.
    details.outputFileName = QStringLiteral("no such folder/bank.csv");
    const QString path = QStringLiteral("no such folder/PositivePay Summary Review.csv");
    const ReportTable report = smallReport();
    for (int writer = 0; writer < 2; ++writer) {
        messages.clear();
        const bool written = writer == 0
            ? writeSummaryReview(report, details, ExportResult(), {}, currentProduct)
            : writeSummaryReviewFromSentList(report, details, ExportResult(), RunCheckList());
        EXPECT_FALSE(written);
        // Only the review file's own message: the bank file is not concerned.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_FALSE(messages.last().text.contains(QLatin1String("A positive pay file will not be created.")));
        // The expected text is built from the error number and description the writer left in
        // lastOutputFileError.
        const OutputFileError error = lastOutputFileError();
        EXPECT_NE(error.number, 0);
        EXPECT_EQ(messages.last().text,
                  QStringLiteral("Unable to create the compantion CSV file ") + path
                      + QStringLiteral(".\r\n\r\nError: ") + QString::number(error.number) + QLatin1Char(' ')
                      + error.description);
        EXPECT_EQ(messages.last().title, currentProduct.productTitle);
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        // A failed creation leaves no partial file behind.
        EXPECT_FALSE(QFile::exists(path));
    }
}

// A bank file named like the review file (picked from the folder where an
// earlier review lies) keeps its records: the review is not written over it.
TEST_F(SummaryReview, ABankFileWithTheReviewFileNameIsNotReplaced)
{
    // Any bytes serve here; the test only checks that they come back unchanged.
    const QByteArray bankFile("0012345678000000100100000125500105240Acme Paper Co. P\r\n");
    const ReportTable report = smallReport();
    // Both with and without a stamp: the review path is built from outputFileName's folder and
    // timeStampSuffix, so in each case it equals the bank file's own name.
    for (const QString &stamp : {QString(), QStringLiteral(" 2024-Feb-09 02.07.30 PM")}) {
        details.outputFileName
            = folder + QStringLiteral("/PositivePay Summary Review") + stamp + QStringLiteral(".csv");
        details.timeStampSuffix = stamp;
        ASSERT_TRUE(writeFileBytes(details.outputFileName, bankFile));
        for (int writer = 0; writer < 2; ++writer) {
            SCOPED_TRACE(stamp.toStdString() + (writer == 0 ? " rows" : " sent list"));
            messages.clear();
            const bool written = writer == 0
                ? writeSummaryReview(report, details, ExportResult(), {}, currentProduct)
                : writeSummaryReviewFromSentList(report, details, ExportResult(), RunCheckList());
            // The writer returns false with error 58 and its own text instead of writing over the
            // bank file.
            EXPECT_FALSE(written);
            EXPECT_EQ(readFileBytes(details.outputFileName), bankFile);
            ASSERT_EQ(messages.count(), 1);
            EXPECT_EQ(messages.last().text,
                      QStringLiteral("Unable to create the compantion CSV file ") + details.outputFileName
                          + QStringLiteral(".\r\n\r\nError: 58 File already exists: it is "
                                           "the PositivePay file of this export."));
            EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        }
    }
}

TEST_F(SummaryReview, AnExistingReviewFileIsReplaced)
{
    ASSERT_TRUE(writeFileBytes(reviewPath(), QByteArray("old contents that are much longer than the new file\r\n")));
    // The report lacks every other column, so the writer produces a file with no lines.
    const ReportTable report = makeTable({QStringList{"Document Number"}});
    ASSERT_TRUE(writeSummaryReview(report, details, ExportResult(), {}, currentProduct));
    // The longer old contents do not survive past the byte order mark, so the file is replaced,
    // not written over in place.
    EXPECT_EQ(readFileBytes(reviewPath()), kByteOrderMark);
}

TEST_F(SummaryReview, SentListStatusesAndWholeKeys)
{
    struct Row {
        const char *number;
        const char *amount;
        const char *memo;
        const char *cleared;
        const char *line; // the row's line in the file
    };
    // Table entry n is report row n+2. Sent rows print Yes,OK. A repeated 501 prints Duplicate
    // Check Number and a prior 502 prints Prior Export. Prior 503 and sent 504 are voids, so both
    // print Voided. Other rows are judged on their own: Cleared, Zero Amount (-0.004 rounds to
    // 0.00), No Check Number, To Print or not a number, and everything else prints Other.
    const Row table[] = {
        {"1,234", "-1", "", "", "Yes,OK,01/05/2024,1 234,P,1.00,Issue"},
        {"1", "-1", "", "", "No,Other,01/05/2024,1,P,1.00,Issue"},
        {"234", "-1", "", "", "No,Other,01/05/2024,234,P,1.00,Issue"},
        {"501", "-2", "", "", "Yes,OK,01/05/2024,501,P,2.00,Issue"},
        // The same number as a sent check: left out as a duplicate.
        {"501", "-3", "", "", "No,Duplicate Check Number,01/05/2024,501,P,3.00,Issue"},
        {"502", "-4", "", "", "No,Prior Export,01/05/2024,502,P,4.00,Issue"},
        {"503", "0", "VOID: 9.00", "", "No,Voided,01/05/2024,503,P,9.00,Void"}, // prior and void
        {"504", "0", "Void", "", "Yes,Voided,01/05/2024,504,P,0.00,Void"},
        {"505", "-5", "", "Cleared", "No,Cleared,01/05/2024,505,P,5.00,Issue"},
        {"506", "-6", "", "Uncleared", "No,Other,01/05/2024,506,P,6.00,Issue"},
        {"507", "0", "", "", "No,Zero Amount,01/05/2024,507,P,0.00,Issue"},
        {"508", "-12", "VOIDED - 12.00", "", "No,Other,01/05/2024,508,P,12.00,Issue"},
        {"509", "-7", "", "", "No,Other,01/05/2024,509,P,7.00,Issue"}, // refused by the writer
        {"", "-8", "", "", "No,No Check Number,01/05/2024,,P,8.00,Issue"},
        {"To Print", "-1", "", "", "No,Check marked To Print,01/05/2024,To Print,P,1.00,Issue"},
        {"ABC", "-1", "", "", "No,Check Number not a number,01/05/2024,ABC,P,1.00,Issue"},
        {"A1234", "0", "", "Cleared", "Yes,OK,01/05/2024,A1234,P,0.00,Issue"},
        {"B77", "-1", "", "Cleared", "No,Other,01/05/2024,B77,P,1.00,Issue"},
        {"-5x", "xyz", "", "", "No,Other,01/05/2024,'-5x,P,,Issue"}, // no amount: no void, none printed
        {"2034.5", "-1", "", "", "No,Check Number not a number,01/05/2024,2034.5,P,1.00,Issue"},
        {"1E+20", "-1", "", "", "No,Check Number not a number,01/05/2024,1E+20,P,1.00,Issue"},
        {"510", "-0.004", "", "", "No,Zero Amount,01/05/2024,510,P,0.00,Issue"},
    };
    QList<QStringList> rows = {kTitles};
    for (const Row &r : table)
        rows.append({"1/5/2024", "Check", r.number, "P", r.memo, r.amount, r.cleared});
    const ReportTable report = makeTable(rows);

    // Rows here are report rows: 2 is 1,234, 5 and 6 are the two 501s, 7 and 8 are 502 and 503, 9
    // is 504, and 18 is A1234.
    RunCheckList sent;
    sent.addSent(2, QStringLiteral("1,234"));
    sent.addSent(5, QStringLiteral("501"));
    sent.addDuplicate(6);
    sent.addPrior(7, QStringLiteral("502"));
    sent.addPrior(8, QStringLiteral("503"));
    sent.addSent(9, QStringLiteral("504"));
    sent.addSent(18, QStringLiteral("A1234"));
    ExportResult result;
    result.exportedCount = 4;

    // A global the sent-list writer reads. It decides whether a number with letters counts as a
    // check number.
    alphaNumericChecksAllowed = true;
    ASSERT_TRUE(writeSummaryReviewFromSentList(report, details, result, sent));
    QStringList lines = reviewLines();
    const qsizetype header = lines.indexOf(QStringLiteral("Included?,Status,Date,Check#,Payee,Check Amount,Type"));
    ASSERT_GE(header, 0);
    QStringList expected;
    for (const Row &r : table)
        expected << QString::fromLatin1(r.line);
    expected << QString();
    EXPECT_EQ(lines.mid(header + 1).join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    // Without alphanumeric check numbers, every number that is no number is refused as such.
    alphaNumericChecksAllowed = false;
    ASSERT_TRUE(writeSummaryReviewFromSentList(report, details, result, sent));
    lines = reviewLines();
    // header+15 is table entry 14 (To Print) and header+17 is entry 16 (A1234). With the flag off,
    // the number test decides the status even for the sent A1234, which still prints Yes.
    EXPECT_EQ(lines.at(header + 15), QStringLiteral("No,Check Number not a number,01/05/2024,To Print,P,1.00,Issue"));
    EXPECT_EQ(lines.at(header + 17), QStringLiteral("Yes,Check Number not a number,01/05/2024,A1234,P,0.00,Issue"));
}

TEST_F(SummaryReview, EveryFreeTextOfBothFilesIsGuardedAgainstFormulas)
{
    // Both texts start a formula once the spreadsheet reads them, the second after dropping its
    // quotes.
    details.accountName = QStringLiteral("=cmd|' /C calc'!A0");
    details.bankFormatName = QStringLiteral("\"=1+1\"");
    const ReportTable report = smallReport();
    Export out = runWriter(report);
    for (const bool fromSentList : {false, true}) {
        ASSERT_TRUE(fromSentList ? writeSummaryReviewFromSentList(report, details, out.result, out.runCheckList)
                                 : writeSummaryReview(report, details, out.result, out.reviewRows, currentProduct));
        const QStringList lines = reviewLines();
        // Each writer passes the account name and the format name through the report-cell guard,
        // so each gains a leading apostrophe.
        EXPECT_TRUE(lines.contains(QStringLiteral("Account Name:,'=cmd|' /C calc'!A0"))) << fromSentList;
        EXPECT_TRUE(lines.contains(QStringLiteral("Bank File Format:,'\"=1+1\""))) << fromSentList;
    }
}
