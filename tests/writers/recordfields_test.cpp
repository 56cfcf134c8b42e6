/*
 * Unit tests for the record-field helpers that the bank writers build lines from. They cover
 * padding and cutting to a width, amount and dollar texts from cents, and date and time patterns.
 * They also cover blanking control characters, upper-casing, dropping characters, and the
 * output-file calls that encode and end each line. Most tests are tables comparing helper results
 * with literal text.
 */
#include "foundation/outputfile.h"
#include "testenv.h"
#include "writers/recordfields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(RecordFields, FillsKeepTheirEnd)
{
    const struct {
        const char *value;
        int n;
        const char *zero;  // zeroFill: keeps the last n
        const char *blank; // blankFill: keeps the first n
        const char *right; // rightAlign: keeps the last n
    } cases[] = {
        {"123", 6, "000123", "123   ", "   123"},
        {"", 4, "0000", "    ", "    "},
        {"123456", 6, "123456", "123456", "123456"},
        {"12345678", 6, "345678", "123456", "345678"},
        {"-12345", 10, "0000-12345", "-12345    ", "    -12345"},
        {"12-345678", 10, "012-345678", "12-345678 ", " 12-345678"},
        {"A1", 0, "", "", ""},
    };
    // 12345678 in 6 columns gives 345678 when zero-filled or right-aligned but 123456 when
    // blank-filled. A minus sign is just a character, so zeroFill puts zeros before it, and an n
    // of 0 gives empty text.
    for (const auto &c : cases) {
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(zeroFill(value, c.n), QLatin1String(c.zero)) << c.value << " " << c.n;
        EXPECT_EQ(blankFill(value, c.n), QLatin1String(c.blank)) << c.value << " " << c.n;
        EXPECT_EQ(rightAlign(value, c.n), QLatin1String(c.right)) << c.value << " " << c.n;
    }
    EXPECT_EQ(cutFirst(QStringLiteral("123456789.01"), 11), QStringLiteral("123456789.0"));
    EXPECT_EQ(cutFirst(QStringLiteral("12.50"), 11), QStringLiteral("12.50"));
    EXPECT_EQ(cutLast(QStringLiteral("123456789012"), 10), QStringLiteral("3456789012"));
}

TEST(RecordFields, AmountTextsNeverShowMinusZero)
{
    const struct {
        qint64 cents;
        const char *amount;
        const char *centsText;
    } cases[] = {
        {0, "0.00", "0"},
        {5, "0.05", "5"},
        {-5, "-0.05", "-5"},
        {12550, "125.50", "12550"},
        {-12345, "-123.45", "-12345"},
        {12345678901LL, "123456789.01", "12345678901"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758.08", "-9223372036854775808"},
    };
    // The qint64 minimum has no positive counterpart, yet both texts come out whole; 0 gives 0.00
    // with no sign.
    for (const auto &c : cases) {
        EXPECT_EQ(amountText(c.cents), QLatin1String(c.amount)) << c.cents;
        EXPECT_EQ(centsText(c.cents), QLatin1String(c.centsText)) << c.cents;
    }
}

TEST(RecordFields, DollarTextsHaveNoTrailingZeros)
{
    const struct {
        qint64 cents;
        const char *dollars;
    } cases[] = {
        {123450, "1234.5"},
        {10000, "100"},
        {7, "0.07"},
        {70, "0.7"},
        {0, "0"},
        {-1250, "-12.5"},
        {-5, "-0.05"},
        {123456789012LL, "1234567890.12"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758.08"},
    };
    // Trailing zeros go, then the point itself: 10000 is 100, 70 is 0.7 and 123450 is 1234.5.
    for (const auto &c : cases)
        EXPECT_EQ(dollarText(c.cents), QLatin1String(c.dollars)) << c.cents;
}

TEST(RecordFields, DatesAndTimesByParts)
{
    const QDate july4(2025, 7, 4);
    const struct {
        QDate date;
        const char *pattern;
        const char *text;
    } cases[] = {
        {july4, "MMDDYY", "070425"},
        {july4, "YYYYMMDD", "20250704"},
        {july4, "MM/DD/YYYY", "07/04/2025"},
        {july4, "DD-MM-YY", "04-07-25"},
        {july4, "YYDDD", "25185"},
        {QDate(2024, 12, 31), "YYYYDDD", "2024366"}, // leap year
        {QDate(2025, 1, 1), "YYDDD", "25001"},
        {QDate(2009, 11, 30), "YY", "09"},
        {july4, "Date: MM.DD", "Date: 07.04"},
        {QDate(), "MMDDYY", ""},
    };
    // YYDDD and YYYYDDD give the day of the year: July 4, 2025 is 181 days through June plus 4,
    // which is 185. Other text, such as Date: and the dot, is copied, and an invalid date gives
    // empty text.
    for (const auto &c : cases)
        EXPECT_EQ(formatDateParts(c.date, QLatin1String(c.pattern)), QLatin1String(c.text)) << c.pattern;

    // In time patterns MM is minutes, while in date patterns it is the month; an invalid time
    // gives empty text.
    EXPECT_EQ(formatTimeParts(QTime(9, 5, 7), QStringLiteral("HHMMSS")), QStringLiteral("090507"));
    EXPECT_EQ(formatTimeParts(QTime(23, 59, 0), QStringLiteral("HH:MM")), QStringLiteral("23:59"));
    EXPECT_EQ(formatTimeParts(QTime(), QStringLiteral("HHMM")), QString());
}

TEST(RecordFields, LineBreaksTabsAndOtherControlCharactersInTextBecomeBlanks)
{
    // CR, LF and Tab each become one blank, so CRLF turns into two blanks and the length stays the
    // same.
    EXPECT_EQ(fieldSafeText(QStringLiteral("Acme\r\nSupply\tInc\r")), QStringLiteral("Acme  Supply Inc "));
    EXPECT_EQ(fieldSafeText(QStringLiteral("plain, text")), QStringLiteral("plain, text"));
    // Form feed, escape, delete, a C1 control (NEL), the line and paragraph
    // separators and a NUL; the characters around them stay.
    const QString controls = QStringLiteral("a\fb\x1b"
                                            "c\x7f"
                                            "d\u0085e\u2028f\u2029g")
        + QChar(0) + QStringLiteral("h");
    EXPECT_EQ(fieldSafeText(controls), QStringLiteral("a b c d e f g h"));
    EXPECT_EQ(fieldSafeText(QStringLiteral("\u00a0\u00e9\u2013~ ")), QStringLiteral("\u00a0\u00e9\u2013~ "));
}

TEST(RecordFields, UpperCaseKeepsOneCharacterForEach)
{
    // Each character maps to exactly one, so the result is as long as the input.
    EXPECT_EQ(upperCase(QStringLiteral("cory's caf\u00e9 & co. 12")), QStringLiteral("CORY'S CAF\u00c9 & CO. 12"));
    // A sharp s has no one-letter capital; the capital of the micro sign is a
    // Greek letter the code page lacks: both stay.
    EXPECT_EQ(upperCase(QStringLiteral("stra\u00dfe \u00e9t\u00e9 \u00ff \u00b5m 1-a")),
              QStringLiteral("STRA\u00dfE \u00c9T\u00c9 \u0178 \u00b5M 1-A"));
    EXPECT_EQ(upperCase(QString()), QString());
}

TEST(RecordFields, WithoutCharactersDropsOnlyThoseCharacters)
{
    // Every occurrence of each listed character is removed wherever it stands; an empty list
    // leaves the text as it was.
    EXPECT_EQ(withoutCharacters(QStringLiteral(",Smith, Jones;"), QStringLiteral(",;")), QStringLiteral("Smith Jones"));
    EXPECT_EQ(withoutCharacters(QStringLiteral("abc"), QString()), QStringLiteral("abc"));
}

TEST(RecordFields, RecordsAreWindows1252WithCrLfLineEnds)
{
    const QString path = testScratchDir() + QStringLiteral("/encoding.txt");
    const int n = createOutputFile(path);
    ASSERT_GT(n, 0);
    // é and € exist in Windows-1252; ā and the emoji (two UTF-16 units) do not.
    writeOutputLine(n, QStringLiteral("Jos\u00e9 \u20ac5 \u0101") + blankFill(QStringLiteral("\U0001F600"), 3));
    writeOutputLine(n, QStringLiteral("last"));
    ASSERT_TRUE(closeOutputFile(n));
    // ā becomes one ?, and the emoji's two UTF-16 units become two more. blankFill counts those
    // units, so it adds one blank to reach 3. é and € each take one Windows-1252 byte, and every
    // line ends in CR LF.
    EXPECT_EQ(readFileBytes(path),
              QByteArray("Jos\xe9 \x80"
                         "5 ???"
                         " \r\nlast\r\n"));
}

TEST(RecordFields, CutAndTrimKeepsTheFirstCharactersWithoutBlanksAround)
{
    const struct {
        const char *value;
        int n;
        const char *expected;
    } cases[] = {
        {"ACME SUPPLY CO", 5, "ACME"}, // the cut leaves a blank at the end
        {"  Acme  ", 30, "Acme"},      // shorter: only trimmed
        {"AB\tCD", 3, "AB"},           // a Tab cut at the end is a blank, trimmed
        {"A\tB", 10, "A B"},           // a Tab inside stays a blank
        {"Acme\r\n", 10, "Acme"},      {"", 4, ""}, {"Acme", 0, ""},
    };
    // cutAndTrim(n) returns a function: ACME SUPPLY CO cut to 5 leaves a trailing blank that the
    // trim removes, and a Tab is a blank either way.
    for (const auto &c : cases)
        EXPECT_EQ(cutAndTrim(c.n)(QString::fromLatin1(c.value)), QLatin1String(c.expected)) << c.value << " " << c.n;
}
