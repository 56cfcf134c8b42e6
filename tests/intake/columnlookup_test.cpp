/*
 * Tests two features: finding a report-table column by the title in its first row, and turning a
 * numbered date code into a pattern text and a formatted date. Column lookup runs against small
 * tables built by the local helper. Results count from 1, and 0 means no match. The date-code
 * tests run codes 1 to 21 against two dates, then codes outside that range and a null date. A last
 * test installs a regional profile with its own separator and shows that each code keeps its own
 * separator.
 */
#include "intake/columnlookup.h"
#include "platform/regionalprofile.h"

#include <gtest/gtest.h>

namespace {

// Builds a two-row table with one column per title: row 1 holds the titles and row 2 a filler
// value. Cells count from 1, so list entry c - 1 lands in column c.
ReportTable titled(const QStringList &titles)
{
    ReportTable table(2, int(titles.size()));
    for (int c = 1; c <= titles.size(); ++c) {
        table.setCell(1, c, titles.at(c - 1));
        table.setCell(2, c, QStringLiteral("value"));
    }
    return table;
}

} // namespace

TEST(ColumnLookup, FindsTitlesIgnoringCaseAndOuterBlanks)
{
    // Column 1 is untitled, columns 4 and 5 differ only in case, and column 7 extends the title of
    // column 2. Each case below therefore tests one matching rule against a close neighbour.
    const ReportTable table = titled({"", "  Date ", "Document Number", "Amount", "AMOUNT", "Name\t", "Dates"});
    const struct {
        const char *title;
        int column;
    } cases[] = {
        {"Date", 2},
        {"date", 2},
        {"  DATE  ", 2},
        {"Dates", 7},
        {"Dat", 0},
        {"Document Number", 3},
        {"DocumentNumber", 0}, // inner blanks count
        {"Document  Number", 0},
        {"amount", 4}, // the leftmost of two equal titles
        {"Name", 0},   // only blanks are stripped, not a tab
        {"Name\t", 6},
        {"Memo", 0},
        {"", 1}, // an empty title finds the first untitled column
    };
    for (const auto &c : cases)
        EXPECT_EQ(getColumnIndex(QString::fromLatin1(c.title), table), c.column) << '"' << c.title << '"';
    // An empty table gives 0 for any title, even the empty title that finds column 1 in the table
    // above.
    EXPECT_EQ(getColumnIndex(QStringLiteral("Date"), ReportTable()), 0);
    EXPECT_EQ(getColumnIndex(QString(), ReportTable()), 0);
}

TEST(DateCodes, EveryCodeWritesItsLayout)
{
    // The January date has one-digit day and month and the December date two-digit ones, so each
    // pattern shows where a leading zero is kept or dropped; codes 19 to 21 drop the month's zero,
    // giving 10524 against 123199.
    const QDate fifthOfJanuary(2024, 1, 5);
    const QDate lastOfDecember(1999, 12, 31);
    const struct {
        int code;
        const char *pattern, *january, *december;
    } cases[] = {
        {1, "MMDDYY", "010524", "123199"},
        {2, "MM-DD-YY", "01-05-24", "12-31-99"},
        {3, "MM/DD/YY", "01/05/24", "12/31/99"},
        {4, "MMDDYYYY", "01052024", "12311999"},
        {5, "MM-DD-YYYY", "01-05-2024", "12-31-1999"},
        {6, "MM/DD/YYYY", "01/05/2024", "12/31/1999"},
        {7, "DDMMYY", "050124", "311299"},
        {8, "DD-MM-YY", "05-01-24", "31-12-99"},
        {9, "DD/MM/YY", "05/01/24", "31/12/99"},
        {10, "DDMMYYYY", "05012024", "31121999"},
        {11, "DD-MM-YYYY", "05-01-2024", "31-12-1999"},
        {12, "DD/MM/YYYY", "05/01/2024", "31/12/1999"},
        {13, "YYMMDD", "240105", "991231"},
        {14, "YY-MM-DD", "24-01-05", "99-12-31"},
        {15, "YY/MM/DD", "24/01/05", "99/12/31"},
        {16, "YYYYMMDD", "20240105", "19991231"},
        {17, "YYYY-MM-DD", "2024-01-05", "1999-12-31"},
        {18, "YYYY/MM/DD", "2024/01/05", "1999/12/31"},
        {19, "MDDYY", "10524", "123199"},
        {20, "M-DD-YY", "1-05-24", "12-31-99"},
        {21, "M/DD/YY", "1/05/24", "12/31/99"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(getDateFormatText(c.code), QString::fromLatin1(c.pattern)) << c.code;
        EXPECT_EQ(formatDateByCode(fifthOfJanuary, c.code), QString::fromLatin1(c.january)) << c.code;
        EXPECT_EQ(formatDateByCode(lastOfDecember, c.code), QString::fromLatin1(c.december)) << c.code;
    }
    // Two-digit years keep their leading zero (2009 gives 09 and 2000 gives 00), and a two-digit
    // month such as October fills both month places.
    EXPECT_EQ(formatDateByCode(QDate(2009, 3, 7), 13), QStringLiteral("090307"));
    EXPECT_EQ(formatDateByCode(QDate(2000, 10, 1), 1), QStringLiteral("100100"));
}

TEST(DateCodes, CodesOutsideTheTableAndInvalidDatesGiveNothing)
{
    // 0 and 22 lie just outside the codes 1 to 21, and -1 and 100 lie further out; both the
    // pattern text and the formatted date come back as null strings.
    for (int code : {0, 22, -1, 100}) {
        EXPECT_EQ(getDateFormatText(code), QString()) << code;
        EXPECT_EQ(formatDateByCode(QDate(2024, 1, 5), code), QString()) << code;
    }
    // A null QDate gives nothing even with a valid code.
    EXPECT_EQ(formatDateByCode(QDate(), 6), QString());
}

TEST(DateCodes, SlashStaysASlashWhateverTheProfile)
{
    // The profile uses dots, yet codes 6 and 17 still give slashes and dashes, so the separator
    // comes from the code and not from the regional profile.
    RegionalProfile profile = unitedStatesProfile();
    profile.shortDatePattern = QStringLiteral("dd.MM.yyyy");
    profile.dateSeparator = QStringLiteral(".");
    setRegionalProfile(&profile);
    EXPECT_EQ(formatDateByCode(QDate(2024, 1, 5), 6), QStringLiteral("01/05/2024"));
    EXPECT_EQ(formatDateByCode(QDate(2024, 1, 5), 17), QStringLiteral("2024-01-05"));
    // Restores the default with nullptr so that the dotted profile does not carry into other
    // tests.
    setRegionalProfile(nullptr);
}
