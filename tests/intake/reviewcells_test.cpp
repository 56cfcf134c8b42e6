#include "intake/reviewcells.h"

#include <gtest/gtest.h>

TEST(ReviewCells, ValuesStayInOneCellAndFormulasStayText)
{
    struct Case {
        const char *text;
        const char *cell;       // reviewCell
        const char *reportCell; // reviewReportCell
    };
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
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(reviewCell(text), QString::fromLatin1(c.cell)) << c.text;
        EXPECT_EQ(reviewReportCell(text), QString::fromLatin1(c.reportCell)) << c.text;
    }
}
