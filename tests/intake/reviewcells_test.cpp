/*
 * Checks two cell-cleaning functions against a table of inputs and expected outputs. reviewCell
 * turns commas, line breaks, tabs and control characters into blanks, so a value stays in one CSV
 * cell. reviewReportCell does the same, and also puts an apostrophe in front of text that would
 * start a formula.
 */
#include "intake/reviewcells.h"

#include <gtest/gtest.h>

TEST(ReviewCells, ValuesStayInOneCellAndFormulasStayText)
{
    struct Case {
        const char *text;
        const char *cell;       // reviewCell
        const char *reportCell; // reviewReportCell
    };
    // Plain signed numbers such as -125.50 and +42 get no apostrophe. -1,234 does, because its
    // comma became a blank. Text that starts with an apostrophe or a digit is left as it is.
    const Case cases[] = {
        {"Acme Supply", "Acme Supply", "Acme Supply"},
        {"Smith, John", "Smith  John", "Smith  John"},
        {"a\r\nb\tc", "a  b c", "a  b c"},
        {"=HYPERLINK(\"x\")", "=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1-555-0100", "+1-555-0100", "'+1-555-0100"},
        {"-cmd", "-cmd", "'-cmd"},
        {"@SUM(A1)", "@SUM(A1)", "'@SUM(A1)"},
        {"-125.50", "-125.50", "-125.50"},
        {"+42", "+42", "+42"},
        {"-1,234", "-1 234", "'-1 234"}, // what the spreadsheet sees is no number
        {"'=x", "'=x", "'=x"},
        {"", "", ""},
        {"5=5", "5=5", "5=5"},
        {"\"=1+1\"", "\"=1+1\"", "'\"=1+1\""}, // the spreadsheet drops the quotes and runs the rest
        {"\"Acme\"", "\"Acme\"", "'\"Acme\""},
        {"a\x0b"
         "b\x0c"
         "c\x1a"
         "d\x7f"
         "e\x85",
         "a b c d e ", "a b c d e "},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(reviewCell(text), QString::fromLatin1(c.cell)) << c.text;
        EXPECT_EQ(reviewReportCell(text), QString::fromLatin1(c.reportCell)) << c.text;
    }
}

TEST(ReviewCells, EveryControlCharacterBecomesABlank)
{
    // NUL ends a string in many readers, Ctrl-Z a text file on Windows.
    for (const char16_t control : {u'\0', u'\x0b', u'\x0c', u'\x1a', u'\x1f', u'\x7f', u'\x9f', u'\x2028', u'\x2029'}) {
        // Each character sits between A and =B, so A =B shows exactly one blank per control and
        // shows that an inner = is not guarded.
        const QString text = QStringLiteral("A") + QChar(control) + QStringLiteral("=B");
        EXPECT_EQ(reviewCell(text), QStringLiteral("A =B")) << int(control);
        EXPECT_EQ(reviewReportCell(QChar(control) + QStringLiteral("x")), QStringLiteral(" x")) << int(control);
    }
    // Characters next to the ranges stay.
    EXPECT_EQ(reviewCell(QStringLiteral("a b~\u00a0\u00e9")), QStringLiteral("a b~\u00a0\u00e9"));
}
