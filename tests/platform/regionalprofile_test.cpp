/*
 * Tests how numbers and dates become text under the regional profile and how that text is read
 * back. numberToText, dateToText, dateTimeToText and formatDate write the text; readsAsNumber,
 * readNumber, readsAsDate, readDate and readDateTime read it. Most tests are tables of text and
 * expected value run in a loop, with show() quoting the text in each failure message. The tests
 * run on the default United States profile, except the last one. That test installs another
 * profile with setRegionalProfile and sets nullptr again before it ends, so the default is back in
 * force after it.
 */
#include "platform/regionalprofile.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string show(const QString &text)
{
    // The quotes make leading and trailing blanks, and an empty text, visible in a failure
    // message.
    return "\"" + text.toStdString() + "\"";
}

} // namespace

TEST(RegionalNumbers, NumberToTextGivesPlainDecimalText)
{
    // Up to 15 significant digits are written plainly and more switch to E form. 123456789012345
    // has 15 digits and stays plain, while 1e15 needs 16 and becomes 1E+15. 123456789012345678 is
    // rounded to 15 digits, giving 1.23456789012346E+17. Small values stay plain down to 0.0001,
    // and 0.00001 becomes 1E-05.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {-125.5, "-125.5"},
        {1234567.891, "1234567.891"},
        {100, "100"},
        {0.1 + 0.2, "0.3"}, // 15 significant digits hide the binary noise
        {1.0 / 3, "0.333333333333333"},
        {-0.0, "0"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberToText(c.value), QString::fromLatin1(c.text)) << c.text;
    // NaN and infinity have no decimal text and give an empty string.
    EXPECT_EQ(numberToText(std::nan("")), QString());
    EXPECT_EQ(numberToText(INFINITY), QString());
}

TEST(RegionalNumbers, ReadsAsNumberTable)
{
    // The accepted rows show the rules. Blanks around the number are dropped, and one sign may
    // lead or trail. A currency sign may stand before or after a leading minus, and parentheses
    // make the value negative. Commas may group digits anywhere before the point, as long as each
    // stands between two digits, so "1,23" reads as 123. ",123", "1," and "1,234.5,6" are refused.
    const struct {
        const char *text;
        bool reads;
        double value;
    } cases[] = {
        // accepted
        {"0", true, 0},
        {"125", true, 125},
        {"  -125.5  ", true, -125.5},
        {"+7", true, 7},
        {"7-", true, -7},
        {"7+", true, 7},
        {"$12.50", true, 12.5},
        {"-$12.50", true, -12.5},
        {"$-12.50", true, -12.5},
        {"$12.50-", true, -12.5},
        {"1,234.56", true, 1234.56},
        {"1,234,567", true, 1234567},
        {"12,34", true, 1234}, // the grouping is not checked
        {"1,23", true, 123},
        {"1234,567", true, 1234567},
        {"1,2,3.5", true, 123.5},
        {"($1,234.50)", true, -1234.5},
        {"(12)", true, -12},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1E5", true, 100000},
        {"1.5e-3", true, 0.0015},
        {"2E+2", true, 200},
        {"-0", true, 0},
        {"00012", true, 12},
        // refused
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"$", false, 0},
        {",", false, 0},
        {".", false, 0},
        {"$-", false, 0},
        {"()", false, 0},
        {"abc", false, 0},
        {"12a", false, 0},
        {"A123", false, 0},
        {"1.2.3", false, 0},
        {"1..2", false, 0},
        {",123", false, 0}, // a separator stands between two digits
        {"1,", false, 0},
        {"1,,234", false, 0},
        {"1,.5", false, 0},
        {"$,12", false, 0},
        {"1,234.5,6", false, 0}, // no separator after the point
        {"--12", false, 0},
        {"-12-", false, 0},
        {"+-12", false, 0},
        {"(-12)", false, 0},
        {"-(12)", false, 0},
        {"$(12)", false, 0},
        {"12$", false, 0},
        {"$$12", false, 0},
        {"1 234", false, 0},
        {"- 12", false, 0},
        {"E5", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"1E5.5", false, 0},
        {"1E999", false, 0}, // beyond a double
        {"&H10", false, 0},
        {"Infinity", false, 0},
        {"nan", false, 0},
        {"12%", false, 0},
        {"\t12", false, 0},         // only blanks are removed
        {"\u0661\u0662", false, 0}, // only 0-9 are digits
        {"12.50 USD", false, 0},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(readsAsNumber(text), c.reads) << show(text);
        // readsAsNumber and readNumber must agree on every row; the ASSERT ends the test before
        // *value could be taken from an empty optional.
        const std::optional<double> value = readNumber(text);
        ASSERT_EQ(value.has_value(), c.reads) << show(text);
        if (value) {
            EXPECT_DOUBLE_EQ(*value, c.value) << show(text);
            // EXPECT_DOUBLE_EQ would accept -0 for 0, since they compare equal; signbit makes a
            // text such as "-0" give plain 0.
            EXPECT_FALSE(std::signbit(*value) && *value == 0) << show(text) << " gives -0";
        }
    }
}

TEST(RegionalNumbers, NumberTextReadsBackToTheSameNumber)
{
    // Each value is written and read back; 1e15 and 1.5e-7 go through the E form, so readNumber
    // must read the exponent text numberToText writes.
    for (double value : {-125.5, 0.01, 1234567.89, 1e15, 1.5e-7, 99999999.99}) {
        const std::optional<double> back = readNumber(numberToText(value));
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_DOUBLE_EQ(*back, value);
    }
}

TEST(RegionalDates, DateAndTimeToText)
{
    // Month and day are written without leading zeros, while the year keeps four digits, so year
    // 999 appears as 0999.
    EXPECT_EQ(dateToText(QDate(2024, 1, 5)), QStringLiteral("1/5/2024"));
    EXPECT_EQ(dateToText(QDate(2024, 12, 31)), QStringLiteral("12/31/2024"));
    EXPECT_EQ(dateToText(QDate(999, 3, 4)), QStringLiteral("3/4/0999"));
    EXPECT_EQ(dateToText(QDate()), QString());

    // Exactly midnight leaves only the date, and the date 12/30/1899 leaves only the time, so a
    // time with no day is written as the time alone. Hours use a 12-hour clock with AM/PM:
    // midnight is 12 AM and noon is 12 PM. An invalid value gives an empty text.
    const struct {
        QDateTime value;
        const char *text;
    } cases[] = {
        {QDateTime(QDate(2024, 1, 5), QTime(0, 0), Qt::UTC), "1/5/2024"},
        {QDateTime(QDate(2024, 1, 5), QTime(14, 30), Qt::UTC), "1/5/2024 2:30:00 PM"},
        {QDateTime(QDate(2024, 1, 5), QTime(0, 0, 1), Qt::UTC), "1/5/2024 12:00:01 AM"},
        {QDateTime(QDate(2024, 1, 5), QTime(12, 0), Qt::UTC), "1/5/2024 12:00:00 PM"},
        {QDateTime(QDate(2024, 1, 5), QTime(9, 5, 7), Qt::LocalTime), "1/5/2024 9:05:07 AM"},
        {QDateTime(QDate(1899, 12, 30), QTime(14, 30), Qt::UTC), "2:30:00 PM"},
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC), "12:00:00 AM"},
        {QDateTime(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dateTimeToText(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(RegionalDates, FormatDateWritesOnlyDateLetters)
{
    const QDate date(2024, 3, 7);
    // MM and dd pad to two digits and M and d do not; yy keeps the last two digits of the year,
    // MMM the short month name and MMMM the full one.
    EXPECT_EQ(formatDate(date, QStringLiteral("MM/dd/yyyy")), QStringLiteral("03/07/2024"));
    EXPECT_EQ(formatDate(date, QStringLiteral("M-d-yy")), QStringLiteral("3-7-24"));
    EXPECT_EQ(formatDate(date, QStringLiteral("dd-MMM-yyyy")), QStringLiteral("07-Mar-2024"));
    EXPECT_EQ(formatDate(date, QStringLiteral("MMMM d, yyyy")), QStringLiteral("March 7, 2024"));
    // time letters are not date letters
    EXPECT_EQ(formatDate(date, QStringLiteral("mm/dd hh:ss")), QStringLiteral("mm/07 hh:ss"));
    // An invalid date gives an empty text whatever the pattern.
    EXPECT_EQ(formatDate(QDate(), QStringLiteral("MM")), QString());
}

TEST(RegionalDates, ReadsAsDateTable)
{
    // Two-digit years up to 29 go to the 2000s and from 30 to the 1900s, as the rows for 24, 29
    // and 30 show. A year with three digits or before 100 is refused, and so is a day the month
    // lacks, such as 2/29/2023. Month names may be short or full, in any case, with an optional
    // dot.
    const struct {
        const char *text;
        QDate date; // invalid: does not read as a date
        // A row that names no time expects midnight, so a date-only text reads with time 00:00.
        QTime time = QTime(0, 0);
    } cases[] = {
        // US short dates
        {"1/5/2024", QDate(2024, 1, 5)},
        {"01/05/2024", QDate(2024, 1, 5)},
        {"  12/31/2024  ", QDate(2024, 12, 31)},
        {"1-5-2024", QDate(2024, 1, 5)},
        {"1/5/24", QDate(2024, 1, 5)},
        {"1/5/29", QDate(2029, 1, 5)},
        {"1/5/30", QDate(1930, 1, 5)},
        {"2/29/2024", QDate(2024, 2, 29)},
        // year first
        {"2024-01-05", QDate(2024, 1, 5)},
        {"2024/1/5", QDate(2024, 1, 5)},
        // month names
        {"Jan 5, 2024", QDate(2024, 1, 5)},
        {"Jan 5,2024", QDate(2024, 1, 5)},
        {"January 5 2024", QDate(2024, 1, 5)},
        {"jan. 5, 24", QDate(2024, 1, 5)},
        {"5 January 2024", QDate(2024, 1, 5)},
        {"05-Jan-24", QDate(2024, 1, 5)},
        {"5 SEPTEMBER 2023", QDate(2023, 9, 5)},
        {"May 31, 2024", QDate(2024, 5, 31)},
        // with a time
        {"1/5/2024 2:30:00 PM", QDate(2024, 1, 5), QTime(14, 30)},
        {"1/5/2024 12:00:01 AM", QDate(2024, 1, 5), QTime(0, 0, 1)},
        {"1/5/2024 12:15 pm", QDate(2024, 1, 5), QTime(12, 15)},
        {"1/5/2024 2:30PM", QDate(2024, 1, 5), QTime(14, 30)},
        {"2024-01-05 14:30", QDate(2024, 1, 5), QTime(14, 30)},
        {"2024-01-05 00:00:00", QDate(2024, 1, 5)},
        {"Jan 5, 2024 9:05 AM", QDate(2024, 1, 5), QTime(9, 5)},
        // refused
        {"", {}},
        {"   ", {}},
        {"45296", {}}, // a serial number is not a date text
        {"1/5", {}},   // no year
        {"1/5/2024/1", {}},
        {"13/5/2024", {}}, // month 13 (the US order is month first)
        {"2/30/2024", {}},
        {"2/29/2023", {}},
        {"0/5/2024", {}},
        {"1/0/2024", {}},
        {"1/5/224", {}},  // three-digit year
        {"1/5/0024", {}}, // before year 100
        {"1/5-2024", {}}, // two different separators
        {"1.5.2024", {}},
        {"1 5 2024", {}},
        {"001/5/2024", {}},
        {"24-01-05", {}}, // a two-digit year does not lead
        {"2024-13-01", {}},
        {"Jan 2024", {}},
        {"Janu 5, 2024", {}},
        {"Friday, January 5, 2024", {}},
        {"5 Jan", {}},
        {"2:30 PM", {}}, // a bare time
        {"14:30", {}},
        {"1/5/2024 25:00", {}},
        {"1/5/2024 13:00 PM", {}},
        {"1/5/2024 0:30 AM", {}},
        {"1/5/2024 2:60", {}},
        {"1/5/2024 2:30 XM", {}},
        {"1/5/2024 2:3", {}},
        {"1/5/2024T14:30", {}},
        {"1/5/2024 14:30:00.5", {}},
        {"\u0661/5/2024", {}},
        {"yesterday", {}},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The three readers must agree on every row, and readDate gives the date part of what
        // readDateTime reads.
        const bool reads = c.date.isValid();
        EXPECT_EQ(readsAsDate(text), reads) << show(text);
        const std::optional<QDateTime> value = readDateTime(text);
        ASSERT_EQ(value.has_value(), reads) << show(text);
        ASSERT_EQ(readDate(text).has_value(), reads) << show(text);
        if (value) {
            EXPECT_EQ(value->date(), c.date) << show(text);
            EXPECT_EQ(value->time(), c.time) << show(text);
            EXPECT_EQ(*readDate(text), c.date) << show(text);
        }
    }
}

TEST(RegionalDates, CellTextReadsBackToTheSameValue)
{
    // The values are in UTC, and each must come back with the same date and time after the round
    // trip through dateTimeToText and readDateTime.
    const QDateTime values[] = {
        QDateTime(QDate(2024, 1, 5), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(2024, 3, 10), QTime(2, 30), Qt::UTC), // a spring-forward hour in the US
        QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC),
        QDateTime(QDate(2024, 7, 4), QTime(12, 0, 0), Qt::UTC),
    };
    for (const QDateTime &value : values) {
        const std::optional<QDateTime> back = readDateTime(dateTimeToText(value));
        ASSERT_TRUE(back.has_value()) << dateTimeToText(value).toStdString();
        EXPECT_EQ(back->date(), value.date());
        EXPECT_EQ(back->time(), value.time());
    }
}

TEST(RegionalProfileInjection, AnotherProfileChangesBothDirections)
{
    // A copy of the United States profile, changed to day-first dotted dates, a 24-hour clock, a
    // comma decimal point, dot grouping and a euro sign.
    RegionalProfile profile = unitedStatesProfile();
    profile.shortDatePattern = QStringLiteral("dd.MM.yyyy");
    profile.dateSeparator = QStringLiteral(".");
    profile.timePattern = QStringLiteral("HH:mm:ss");
    profile.decimalPoint = QLatin1Char(',');
    profile.thousandsSeparator = QLatin1Char('.');
    profile.currencySign = QStringLiteral("\u20AC");
    setRegionalProfile(&profile);

    EXPECT_EQ(dateToText(QDate(2024, 1, 5)), QStringLiteral("05.01.2024"));
    EXPECT_EQ(dateTimeToText(QDateTime(QDate(2024, 1, 5), QTime(14, 30), Qt::UTC)),
              QStringLiteral("05.01.2024 14:30:00"));
    EXPECT_EQ(readDate(QStringLiteral("5.1.2024")), QDate(2024, 1, 5));
    // Under the day-first pattern "13/1/2024" reads as 13 January, so a slash is still taken as a
    // date separator beside the profile's dot.
    EXPECT_EQ(readDate(QStringLiteral("13/1/2024")), QDate(2024, 1, 13));
    EXPECT_EQ(numberToText(-1234.5), QStringLiteral("-1234,5"));
    EXPECT_EQ(readNumber(QStringLiteral("\u20AC1.234,5")), 1234.5);
    // Under this profile the comma in "1,234.5" is the decimal point and the dot after it a
    // grouping separator, which the number rules refuse after the point.
    EXPECT_FALSE(readsAsNumber(QStringLiteral("1,234.5")));

    // nullptr brings back the United States profile for both directions, as the two checks after
    // it show.
    setRegionalProfile(nullptr);
    EXPECT_EQ(dateToText(QDate(2024, 1, 5)), QStringLiteral("1/5/2024"));
    EXPECT_EQ(readNumber(QStringLiteral("1,234.5")), 1234.5);
}
