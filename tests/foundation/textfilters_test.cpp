/*
 * Checks the text filters. These are accent folding through a replacement table, cleaning text
 * down to letters, digits, blanks and an allowed set, and the letter-only and digit-only filters.
 * It also checks collapsing runs of one character, which is compared with a reference that
 * replaces doubled characters until none remain.
 */
#include "foundation/textfilters.h"
#include "foundation/textutil.h"

#include <gtest/gtest.h>

TEST(AccentFolding, TableRowsAndCharactersWithoutReplacement)
{
    const struct {
        QString in, out;
    } cases[] = {
        {"\u00E8\u00FB\u00E9", "eue"},
        {"\u00DF\u00C6\u00E6", "ssAeae"},
        {"\u00DE\u00FE\u00C7\u00E7", "ThthCc"},
        {"\u0152\u0153\u0160\u0161\u017D\u017E\u0192", "OeoeSsZzf"},
        {"\u00D0\u00F0\u0178\u00FF\u00DD\u00FD", "DdYyYy"},
        {"\u2018x\u2019", "'x'"},
        {"\u00F8\u00D5\u0142", "\u00F8\u00D5\u0142"}, // no replacement
        {"\u00D8", "O"},
    };
    // A character is folded only if the table has a row for it, and one row may give two letters;
    // characters with no row come back unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(removeAccents(c.in), c.out) << c.in.toStdString();
    // An empty result means the character has no row, which is how a plain letter is told apart.
    EXPECT_EQ(getAccentReplacement(QStringLiteral("a")), QString());
    EXPECT_EQ(getAccentReplacement(QStringLiteral("\u00C5")), QStringLiteral("A"));
}

TEST(CleanTextWithoutAccents, KeepsLettersDigitsBlanksAndAllowedCharacters)
{
    const struct {
        QString text, allowed, remove, out;
    } cases[] = {
        {"  Jos\u00E9  M\u00FCller & Co. ", "", "", "Jose  Muller  Co"},
        {"O\u2019Brien", "", "", "OBrien"},
        {"O\u2019Brien", "'", "", "O'Brien"},
        {"\u00F8le \u0142ad", "", "", "le ad"},
        {"\u00F8le", "\u00F8", "", "\u00F8le"},
        {" a,b.c ", ",.", ",", "ab.c"},
        // trimmed before the removal; a blank the removal leaves at an end stays
        {"x ,", ",", ",", "x "},
        {"", "", "", ""},
    };
    // Accents are folded first. Anything that is not a letter, digit, blank or allowed character
    // is then dropped, leaving the blanks around it, as the dropped "&" and "." show. Characters
    // in the removal set go even when allowed, as in " a,b.c " becoming "ab.c". A character with
    // no folding row is dropped unless it is allowed.
    for (const auto &c : cases)
        EXPECT_EQ(cleanTextWithoutAccents(c.text, c.allowed, c.remove), c.out) << c.text.toStdString();
}

TEST(LettersAndDigits, FiltersKeepOnlyTheirCharacters)
{
    // Digits and punctuation are dropped and accents folded, but the blanks at either end are
    // kept.
    EXPECT_EQ(lettersAndSpacesOnly(QStringLiteral(" 12 Rue d\u00E9 l'\u00C9glise, #4 ")),
              QStringLiteral(" Rue de lEglise "));
    EXPECT_EQ(digitsOnly(QStringLiteral(" A-1234 "), QString()), QStringLiteral("1234"));
    // The second argument lists extra characters to keep, so the hyphen survives in "12345-6789".
    EXPECT_EQ(digitsOnly(QStringLiteral("12345-6789"), QStringLiteral("-")), QStringLiteral("12345-6789"));
    EXPECT_EQ(digitsOnly(QStringLiteral("\u0661\u0662"), QString()), QString()); // only 0-9 are digits
}

// Every run made one, as replacing the doubled character again and again
// would; a text without a run comes back as it was.
TEST(CollapseRuns, EveryRunBecomesOneCharacter)
{
    // Reference result: each replacement halves a doubled character, and repeating until no pair
    // remains leaves every run as one character.
    const auto byReplacing = [](QString text, QChar c) {
        const QString doubled(2, c);
        while (text.contains(doubled))
            text.replace(doubled, QString(c));
        return text;
    };
    const char *const cases[]
        = {"", ",", ",,", ",,,", "a,,,b", ",,a,b,,", "a,b,c", "ab", "a,,b,,,,c,", "|,|,,||", ",a,,"};
    for (const char *text : cases) {
        EXPECT_EQ(collapseRuns(QString::fromLatin1(text), QLatin1Char(',')),
                  byReplacing(QString::fromLatin1(text), QLatin1Char(',')))
            << text;
    }
    // Blanks collapse the same way, and a single blank at either end stays.
    EXPECT_EQ(collapseRuns(QStringLiteral("  a  b "), QLatin1Char(' ')), QStringLiteral(" a b "));
}
