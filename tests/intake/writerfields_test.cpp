/*
 * Tests the intake field helpers against small hand-built report tables, memo texts, dates and the
 * stored "lastFCN" preference. Each test builds its inputs, calls one helper per case and checks
 * the result, with the case text streamed into the failure message. The file-control-number test
 * reads and writes the preference store and swaps in a fixed clock, so its first expectation needs
 * "lastFCN" to start unset or at "1234".
 */
#include "foundation/prefs.h"
#include "foundation/textfilters.h"
#include "intake/writerfields.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

// Builds a table whose first row is the title row; it reads rows.first() for the column count, so
// callers pass at least one row.
ReportTable makeTable(const QVector<QStringList> &rows)
{
    // The width comes from the first row, and setCell counts from 1, so list index r, c lands at
    // row r + 1, column c + 1.
    ReportTable table(int(rows.size()), int(rows.first().size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setCell(r + 1, c + 1, rows.at(r).at(c));
    }
    return table;
}

} // namespace

// Only the first row whose Name equals the payee is read: its "Custom Print Name As" wins, else
// its customer print name, else the name itself; the vendor column counts only when the table has
// no "Custom Print Name As" title.
TEST(GetPayeeName, TheFirstRowOfThePayeeDecides)
{
    const ReportTable report = makeTable({
        {"Name", "Custom Print Name As", "Custom Print Vendor Name As", "Custom Print Customer Name As"},
        {"Acme", "", "Vendor Print", "Customer Print"},
        {"Acme", "Acme Print", "", "Other"},
        {"Bolt", " Bolt Print ", "", ""},
        {"Cole", "", "", ""},
        {"Cole", "Late Print", "", "Late Customer"},
    });
    const struct {
        QString name, payee;
    } cases[] = {
        {"Acme", "Customer Print"}, // never the second row's print name, never the vendor column
        {"Bolt", " Bolt Print "},   // a print name is not trimmed
        {"Cole", "Cole"},           // first row has neither print name
        {"  Nobody  ", "Nobody"},   // no such row: the trimmed name
        {"acme", "acme"},           // names compare exactly
    };
    for (const auto &c : cases)
        EXPECT_EQ(getPayeeName(c.name, report), c.payee) << c.name.toStdString();

    // Without "Custom Print Name As" the vendor print name is used; titles
    // are found whatever their case and blanks.
    const ReportTable vendorOnly = makeTable({{" name ", "CUSTOM PRINT VENDOR NAME AS"}, {"Acme", "Vendor Print"}});
    EXPECT_EQ(getPayeeName(QStringLiteral("Acme"), vendorOnly), QStringLiteral("Vendor Print"));

    const ReportTable noNameColumn = makeTable({{"Payee", "Custom Print Name As"}, {"Acme", "Print"}});
    // With no "Name" title no row can match, so the trimmed name comes back: " Acme " gives
    // "Acme".
    EXPECT_EQ(getPayeeName(QStringLiteral(" Acme "), noNameColumn), QStringLiteral("Acme"));
}

TEST(GetPayeeName, AnswersFromTheTableAsItIsNow)
{
    // The print names are looked up once per table; a changed cell, a copy
    // and a table assigned anew each answer from their own cells.
    ReportTable report = makeTable({{"Name", "Custom Print Name As"}, {"Acme", "Old Print"}});
    EXPECT_EQ(getPayeeName(QStringLiteral("Acme"), report), QStringLiteral("Old Print"));
    const ReportTable copy = report;
    report.setCell(2, 2, QStringLiteral("New Print"));
    EXPECT_EQ(getPayeeName(QStringLiteral("Acme"), report), QStringLiteral("New Print"));
    EXPECT_EQ(getPayeeName(QStringLiteral("Acme"), copy), QStringLiteral("Old Print"));
    // Renaming the only Acme row leaves no match, so the print names must be looked up again and
    // the name itself is returned.
    report.setCell(2, 1, QStringLiteral("Bolt"));
    EXPECT_EQ(getPayeeName(QStringLiteral("Acme"), report), QStringLiteral("Acme"));
    // The assigned table has only a customer print title, and that column answers for Acme.
    report = makeTable({{"Name", "Custom Print Customer Name As"}, {"Acme", "Customer Print"}});
    EXPECT_EQ(getPayeeName(QStringLiteral("Acme"), report), QStringLiteral("Customer Print"));
}

TEST(CharacterFilters, UpperCaseLettersAndCleanText)
{
    // The input is trimmed before filtering, so inner blanks survive: "Zoë & Co. 2" loses ë, &,
    // the dot and 2 but keeps all three blanks, giving "ZO  CO ".
    EXPECT_EQ(upperCaseLettersAndSpaces(QStringLiteral(" Zo\u00EB & Co. 2 ")), QStringLiteral("ZO  CO "));
    EXPECT_EQ(upperCaseLettersAndSpaces(QStringLiteral("Stra\u00DFe-9")), QStringLiteral("STRAE"));
    EXPECT_EQ(upperCaseLettersAndSpaces(QString()), QString());

    // Letters, digits and blanks are kept, plus the allowed characters; remove drops a character
    // even when it is allowed, as the second case drops the comma. "A #" keeps its blank because
    // trimming happens before the hash goes, yet "# A #" with a remove list comes out as "A".
    const struct {
        QString text, allowed, remove, out;
    } cases[] = {
        {" Caf\u00E9 #12, Ltd ", ",", "", "Caf 12, Ltd"},
        {" Caf\u00E9 #12, Ltd ", ",", ",", "Caf 12 Ltd"},
        {" Caf\u00E9 ", "\u00E9", "", "Caf\u00E9"},
        {"#A", "", "", "A"},
        {"A #", "", "", "A "},
        {"# A #", "", "x", "A"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cleanText(c.text, c.allowed, c.remove), c.out) << c.text.toStdString();
    // The accent-folding twin keeps what cleanText drops.
    EXPECT_EQ(cleanTextWithoutAccents(QStringLiteral(" Caf\u00E9 #12, Ltd "), QStringLiteral(","), QString()),
              QStringLiteral("Cafe 12, Ltd"));
}

// The amount is the word after "VOID" or "VOIDED" and an optional ":" or "-", with "$", thousands
// commas, parentheses and a minus stripped and the sign dropped. Only exactly two decimals count,
// so "100", "12.5" and "12.500" give 0, and "VOID:100.00" gives 0 because the number is joined to
// the colon.
TEST(GetVoidedAmount, TheWordAfterTheVoidMarkWithTwoDecimals)
{
    const struct {
        QString memo;
        double amount;
    } cases[] = {
        {"VOID: 1,250.00", 1250},
        {"Voided - (75.10)", 75.1},
        {"VOID 19.99 reissued", 19.99},
        {"  void   :   $1,250.00  ", 1250},
        {"VOIDED: -12.50", 12.5},
        {" VOID 5.00", 5}, // trimmed here, unlike the void test of the check decision
        {"VOID: 100", 0},
        {"VOID: 12.5", 0},
        {"VOID: 12.500", 0},
        {"VOID:100.00", 0},
        {"VOID: 1.2.3", 0},
        {"VOID", 0},
        {"Void check", 0},
        {"Payment 12.00", 0},
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(getVoidedAmount(c.memo), c.amount) << c.memo.toStdString();
}

// The void test of the check decision normalises only memos that start with
// "VOID"; for every other memo the answer must be the one normalising gives.
TEST(MemoMarksVoid, AnswersAsTheNormalisedFirstWord)
{
    // The reference answer normalises the memo and tests only the text before its first space, so
    // a tab never splits the word and "VOID\tcheck" fails as one word.
    const auto normalisedFirstWordIsVoid = [](const QString &memo) {
        const QString normalized = normalizeVoidMark(memo);
        const qsizetype blank = normalized.indexOf(QLatin1Char(' '));
        return isVoidWord(blank < 0 ? normalized : normalized.left(blank));
    };
    const struct {
        const char *memo;
        bool isVoid;
    } cases[] = {
        {"VOID", true},
        {"void", true},
        {"VoId: 12.00", true},
        {"VOIDED", true},
        {"voided - reissued", true},
        {"VOID - 12.00", true},
        {"VOIDED : x", true},
        {"VOIDED :x", false},
        {"VOID  :  wrong payee", true},
        {"VOID   -", true},
        {"VOID:", true},
        {"VOID\tcheck", false},
        {"VOIDS", false},
        {"VOID-", false},
        {"VOIDED-", false},
        {"VOIDING", false},
        {"VOID.", false},
        {"VOI D", false},
        {"V OID", false},
        {"V  OID", false},
        {"VO ID", false},
        {" VOID", false},
        {"  VOID", false},
        {"\tVOID", false},
        {"VVOID -", false},
        {"VOVOID :", false},
        {"VOIVOIDED:", false},
        {"xVOID:", false},
        {"Check VOID", false},
        {"Payment", false},
        {"V", false},
        {"", false},
        {"VO\xc4\xb0"
         "D",
         false}, // a capital I with a dot
        {"VO\xc4\xb1"
         "D",
         false},                    // a dotless i
        {"\xef\xbd\x96OID", false}, // a full-width v
    };
    for (const auto &c : cases) {
        const QString memo = QString::fromUtf8(c.memo);
        EXPECT_EQ(memoMarksVoid(memo), c.isVoid) << c.memo;
        // Every memo is checked against both the listed answer and the reference, so a shortcut
        // for memos not starting with "VOID" cannot drift from the normalised result.
        EXPECT_EQ(memoMarksVoid(memo), normalisedFirstWordIsVoid(memo)) << c.memo;
    }
}

TEST(DateHelpers, LastDayOfMonthAndDayOfYear)
{
    EXPECT_EQ(lastDayOfMonth(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    EXPECT_EQ(lastDayOfMonth(QDate(2023, 2, 10)), QDate(2023, 2, 28));
    EXPECT_EQ(lastDayOfMonth(QDate(2024, 1, 31)), QDate(2024, 1, 31));
    EXPECT_EQ(lastDayOfMonth(QDate(9999, 12, 5)), QDate(9999, 12, 31));
    // The time of day is kept; only the date moves to the month's end.
    const QDateTime afternoon(QDate(2024, 4, 3), QTime(15, 30));
    EXPECT_EQ(lastDayOfMonth(afternoon), QDateTime(QDate(2024, 4, 30), QTime(15, 30)));

    // The day is 1 plus the days elapsed since 1 January at midnight, rounded half to even; one
    // second past noon is past the half, so 1 January then counts as day 2.
    const struct {
        QDateTime when;
        int day;
    } cases[] = {
        {QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 1},     {QDateTime(QDate(2024, 12, 31), QTime(0, 0)), 366},
        {QDateTime(QDate(2023, 12, 31), QTime(0, 0)), 365}, {QDateTime(QDate(2024, 1, 1), QTime(11, 59)), 1},
        {QDateTime(QDate(2024, 1, 1), QTime(12, 0)), 1}, // 0.5 goes to the even 0
        {QDateTime(QDate(2024, 1, 2), QTime(12, 0)), 3}, // 1.5 goes to the even 2
        {QDateTime(QDate(2024, 1, 1), QTime(12, 0, 1)), 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dayOfYear(c.when), c.day) << c.when.toString().toStdString();
    // A plain date counts whole days: 31 in January and 29 in leap February put 1 March 2024 at
    // 61.
    EXPECT_EQ(dayOfYear(QDate(2024, 3, 1)), 61);
}

// Each call reads "lastFCN", adds one, keeps only the last n digits and stores that shortened
// text, so the next call counts on from it.
TEST(MakeFileControlNumber, CountsOnInLastFCN)
{
    const QString key = QStringLiteral("lastFCN");
    EXPECT_EQ(makeFileControlNumber(4), QStringLiteral("1235"));
    EXPECT_EQ(getPref(key, QString()), PrefValue("1235"));
    EXPECT_EQ(makeFileControlNumber(4), QStringLiteral("1236"));

    savePref(key, "9999");
    EXPECT_EQ(makeFileControlNumber(4), QStringLiteral("0000")); // the last four of 10000
    // "0000" was stored, so the next number is 1, returned without zero padding.
    EXPECT_EQ(makeFileControlNumber(4), QStringLiteral("1"));

    FixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 0)));
    setClock(&clock);
    savePref(key, "abc");
    // A stored text that is not a number is replaced by a value taken from the clock, which is why
    // a fixed clock is installed here and cleared afterwards.
    EXPECT_EQ(makeFileControlNumber(4), QStringLiteral("5296")); // serial day 45296
    EXPECT_EQ(getPref(key, QString()), PrefValue("5296"));
    setClock(nullptr);

    deletePref(key);
    EXPECT_EQ(makeFileControlNumber(2), QStringLiteral("35")); // the default is the last two of "1234"
    // The stored "35" is what counts on, so the answer is "36" even though six digits are allowed.
    EXPECT_EQ(makeFileControlNumber(6), QStringLiteral("36"));
}
