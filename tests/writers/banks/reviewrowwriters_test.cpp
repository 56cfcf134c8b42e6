// The nine review-row writers (Amegy, Amerant, Washington Federal, Citizens,
// Iberia, First Horizon, City National, South State, TowneBank), each run by
// its bank format name over one report and compared byte for byte with its
// golden file; every one must give the same review rows.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// One format of the family: the name the run dispatches on, the golden file's base name, the fixed
// line width, whether the largest check is rejected, and a name gtest can use for the instance.
struct ReviewRowFormat {
    const char *bankFormatName;
    const char *golden;
    int width;     // of every line of a fixed-width file; 0 for comma-separated
    bool tooLarge; // the 100,000,000.00 check does not fit the amount field
    // Needed because the bank format names contain spaces and dashes, and gtest accepts only
    // letters, digits and underscores in test names.
    const char *testName;
};

// Only Citizens sets tooLarge; the four fixed-width formats have widths of 180, 93, 160 and 145,
// which the first test checks line by line.
const ReviewRowFormat kFormats[] = {
    {"Amegy Bank of Texas", "amegy-bank-of-texas", 0, false, "AmegyBankOfTexas"},
    {"Amerant Bank", "amerant-bank", 0, false, "AmerantBank"},
    {"Washington Federal - WAFD", "washington-federal-wafd", 0, false, "WashingtonFederalWafd"},
    {"Citizens Bank - Standard Input Format - Payee - Fixed Width", "citizens-bank-standard-input-payee-fixed-width",
     180, true, "CitizensBankStandardInputPayeeFixedWidth"},
    {"Iberia Bank", "iberia-bank", 93, false, "IberiaBank"},
    {"First Horizon Bank - Payee - Fixed Width", "first-horizon-bank-payee-fixed-width", 160, false,
     "FirstHorizonBankPayeeFixedWidth"},
    {"City National Bank - Payee 140 - CSV", "city-national-bank-payee-140-csv", 0, false,
     "CityNationalBankPayee140Csv"},
    {"South State Bank - Payee Verification", "south-state-bank-payee-verification", 145, false,
     "SouthStateBankPayeeVerification"},
    {"TowneBank - CSV", "townebank-csv", 0, false, "TowneBankCsv"},
};

// gtest calls PrintTo to show a parameter in its failure output, so a failing case is named by its
// bank format.
void PrintTo(const ReviewRowFormat &f, std::ostream *os)
{
    *os << f.bankFormatName;
}

// 40 characters, commas in it.
const QString kAccount = QStringLiteral("Acct 12-3456,7890 ABCDEFGHIJKLMNO,PQ-RST");
// A payee far longer than any field. It holds characters outside Latin-1, an apostrophe, an
// ampersand, a comma, CR LF and a dash, so each writer's cutting, quoting and character handling
// shows in its golden file.
const QString kLongPayee
    = QStringLiteral("\u0141\u00f3d\u017a Ren\u00e9e's Caf\u00e9 & Bakery, Inc.\r\nDivision \u2013 "
                     "Northern Regional Supply and Equipment Company of \u00d8stfold and Springfield");
// The title is row 1, so the eighth hand-made line, the 100,000,000.00 check, lands on row 9.
const int kBigCheckRow = 9;

// Report rows 2 to 9 are written (row 9 not by Citizens); rows 10 to 17 are
// countedRows().
ReportTable reviewRowReport()
{
    // Row 6 has a 12-digit number and an Uncleared status, which is still written. Row 7 has a
    // 16-digit number. Row 8, A-77, has letters and is written with alphaNumericChecksAllowed set.
    QVector<CheckLine> lines{
        {"1001", "", "-1,234.56", "", "3/5/2025", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 250.00", "2/14/2025", "Bolt Hardware"}, // a void of last month
        {"1003", "", "-75.00", "", "2/20/2025", "Cory Lane"},
        {"1004", "", "0.00", "VOID", "3/1/2025", "Dana Oak"}, // a void naming no amount
        {"123456789012", "Uncleared", "-12.50", "", "3/5/2025", "Eve Stone"},
        {"1234567890123456", "", "-0.07", "", "3/6/2025", kLongPayee},
        {"A-77", "", "-20.50", "", "3/7/2025", "Parts, Tools & Supply"},
        {"1005", "", "-100,000,000.00", "", "3/7/2025", "Big Check"}, // 11 digits of cents
    };
    lines += countedRows();
    return makeCheckReport(lines);
}

// The one review table of the family for reviewRowReport().
QStringList expectedReview(bool tooLarge)
{
    // Index 0 is never used and index 1, the title row, stays a default ReviewRow; 18 entries
    // cover rows 0 to 17.
    QVector<ReviewRow> rows(18);
    for (int row = 2; row <= 9; ++row)
        rows[row] = ReviewRow{row, true, QStringLiteral("OK"), QString()};
    // Only a format that rejects the big check turns row 9 from OK into a rejection; every other
    // entry is the same for all nine.
    if (tooLarge)
        rows[kBigCheckRow] = ReviewRow{kBigCheckRow, false, kAmountTooLargeReason, kAmountTooLargeComment};
    rows[10]
        = ReviewRow{10, false, QStringLiteral("Check Cleared"), QStringLiteral("Cleared checks are not included.")};
    rows[11] = ReviewRow{11, false, QStringLiteral("Previously Sent"),
                         QStringLiteral("This check was included in a prior export file and was not included because "
                                        "the 'Skip checks' option is selected.")};
    rows[12] = ReviewRow{12, false, QStringLiteral("No Check Number"),
                         QStringLiteral("Checks must have a number to be considered as a check.")};
    rows[13] = ReviewRow{13, false, QStringLiteral("Check Number has no numeric characters"),
                         QStringLiteral("Checks numbers must contain numbers to be considered a check.")};
    // The total line has no number either; 15, a zero amount, has no entry.
    rows[14] = ReviewRow{14, false, QStringLiteral("No Check Number"),
                         QStringLiteral("Checks must have a number to be considered as a check.")};
    rows[16] = ReviewRow{16, false, kNotACheckReason, kNotACheckComment};
    rows[17] = ReviewRow{17, false, kInvalidDateReason, kInvalidDateComment};
    return reviewTexts(rows);
}

// Parameterised fixture: each TEST_P runs once for each kFormats entry and reads it with
// GetParam().
class ReviewRowWriters : public BankWriterTest, public ::testing::WithParamInterface<ReviewRowFormat> {};

} // namespace

TEST_P(ReviewRowWriters, WriteTheGoldenFileAndReviewEveryRow)
{
    const ReviewRowFormat &f = GetParam();
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QLatin1String(f.golden) + QStringLiteral(".txt"));
    WriterContext context = makeWriterContext(reviewRowReport(), path);
    // Every format gets the same options (account, bank ID with a dash, skipping of prior checks,
    // stored history), so the golden files differ only by writer.
    context.accountID = kAccount;
    context.bankID = QStringLiteral("BK-071000013");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes, goldenBytes(QLatin1String(f.golden)));
    if (f.width > 0) {
        // Splitting on LF leaves the CR on each line and an empty piece after the final CR LF,
        // hence the isEmpty skip and width + 1.
        for (const QByteArray &line : bytes.split('\n')) {
            if (!line.isEmpty()) {
                EXPECT_EQ(line.size(), f.width + 1) << line.constData(); // and the CR
            }
        }
    }
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);

    // 8 written + 1 prior + 1 cleared + 2 blank + 1 non-numeric + 2 other = 15. With tooLarge, one
    // written check moves to other: 7 + 1 + 1 + 2 + 1 + 3, still 15.
    EXPECT_EQ(result.exportedCount, f.tooLarge ? 7 : 8);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.clearedCount, 1);
    EXPECT_EQ(result.blankNumberCount, 2);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.otherReasonCount, f.tooLarge ? 3 : 2);
    EXPECT_EQ(counterTotal(result), 15);
    // None of these writers describes its format; the flags match a default FormatDescription and
    // all kFieldDescriptionSlots slots stay empty.
    EXPECT_EQ(formatFlags(result.formatDescription), formatFlags(FormatDescription()));
    EXPECT_EQ(descriptionSlots(result), QStringList(kFieldDescriptionSlots, QString()));

    // One entry for each report row plus the unused entry 0: title + 8 lines + 8 counted rows = 17
    // rows, so 18 entries.
    ASSERT_EQ(context.reviewRows.size(), reviewRowReport().rowCount() + 1);
    EXPECT_EQ(reviewTexts(context.reviewRows), expectedReview(f.tooLarge));

    // The check that did not fit leaves no trace in the sent list or the history.
    const QString big = f.tooLarge ? QString() : QStringLiteral(",1005");
    EXPECT_EQ(context.runCheckList.text(),
              QStringLiteral(",1001,1002,1003,1004,123456789012,1234567890123456,A-77") + big
                  + QStringLiteral(",Prior:1008"));
    // This run's numbers come first, in reverse report order, followed by 1008 from the stored
    // history.
    QStringList history{QStringLiteral("A-77"),         QStringLiteral("1234567890123456"),
                        QStringLiteral("123456789012"), QStringLiteral("1004"),
                        QStringLiteral("1003"),         QStringLiteral("1002"),
                        QStringLiteral("1001"),         QStringLiteral("1008")};
    if (!f.tooLarge)
        history.prepend(QStringLiteral("1005"));
    EXPECT_EQ(historyNumbers(context.exportedTransactions.text()), history);
}

TEST_P(ReviewRowWriters, WriteAnEmptyFileForATitleRowAlone)
{
    const ReviewRowFormat &f = GetParam();
    const QString path = bankFilePath(QLatin1String(f.golden) + QStringLiteral("-empty.txt"));
    // makeCheckReport({}) gives a report of the title row alone.
    WriterContext context = makeWriterContext(makeCheckReport({}), path);

    const ExportResult result = runBankFormat(QLatin1String(f.bankFormatName), context);

    // Even with nothing to write, the file is made and left empty.
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(reviewTexts(context.reviewRows), QStringList(2, QStringLiteral("0|0||"))); // entry 0 unused, the titles
    EXPECT_EQ(context.runCheckList.text(), QString());
}

// Hands gtest each format's testName, so every instance gets a name gtest accepts.
INSTANTIATE_TEST_SUITE_P(Formats, ReviewRowWriters, ::testing::ValuesIn(kFormats),
                         [](const ::testing::TestParamInfo<ReviewRowFormat> &info) {
                             return std::string(info.param.testName);
                         });
