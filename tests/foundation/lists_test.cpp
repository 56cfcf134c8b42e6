/*
 * Tests three list helpers: splitAtDelimiter, splitList, and readDelimitedFile, which reads a
 * tab-separated file into a DelimitedTable. The table's first line sets how many fields every
 * record has, and the line itself counts as record 1. Cells are addressed from 1 by record and
 * field.
 */
#include "foundation/lists.h"
#include "testenv.h"

#include <gtest/gtest.h>

TEST(SplitAtDelimiter, CutsOnceAndTrimsBothSides)
{
    // The " x | y | z " case shows the cut happens only at the first delimiter and both sides are
    // trimmed, leaving head "x" and tail "y | z".
    const struct {
        QString text, delimiter, head, tail;
    } cases[] = {
        {" abc ", "|", "abc", ""}, {" x | y | z ", "|", "x", "y | z"}, {"a::b", "::", "a", "b"},
        {"", "|", "", ""},         {"\ta\t|b", "|", "\ta\t", "b"}, // tabs are not blanks
    };
    for (const auto &c : cases) {
        const StringPair p = splitAtDelimiter(c.text, c.delimiter);
        EXPECT_EQ(p.head, c.head) << c.text.toStdString();
        EXPECT_EQ(p.tail, c.tail) << c.text.toStdString();
    }
}

TEST(SplitList, DropsOneDelimiterAtEachEndAndLosesTrailingEmptyItems)
{
    const struct {
        QString text;
        QStringList items;
    } cases[] = {
        {"", {""}},
        {"|A|B|", {"A", "B"}},
        {"A||B", {"A", "", "B"}},
        {"A|B||", {"A", "B"}},
        {" A | B ", {"A", "B"}},
        {" |A", {"", "A"}},
        {"|", {""}},
    };
    for (const auto &c : cases) {
        // The list starts with "stale" so each case checks that splitList replaces the list's
        // contents rather than appending to them.
        QStringList items{"stale"};
        splitList(c.text, QStringLiteral("|"), items);
        EXPECT_EQ(items, c.items) << c.text.toStdString();
    }
}

namespace {

DelimitedTable readTable(const QByteArray &bytes, bool *ok = nullptr)
{
    // The static counter gives every call its own scratch file, so no case can read bytes left
    // behind by an earlier one.
    static int n = 0;
    const QString path = testScratchDir() + QStringLiteral("/delimited%1.txt").arg(++n);
    EXPECT_TRUE(writeFileBytes(path, bytes));
    DelimitedTable table;
    const bool read = readDelimitedFile(path, QStringLiteral("\t"), table);
    if (ok)
        *ok = read;
    return table;
}

QStringList row(const DelimitedTable &t, int r)
{
    QStringList out;
    for (int f = 1; f <= t.fieldCount(); ++f)
        out.append(t.cell(r, f));
    return out;
}

} // namespace

TEST(ReadDelimitedFile, JoinsARecordBrokenOverTwoLines)
{
    // The second line has only two fields before its CR LF, so the next line completes it: "second
    // " and "half" are joined with nothing added between them. The count of 3 includes the header.
    const DelimitedTable t = readTable("a\tb\tc\r\n1\tsecond \r\nhalf\t3\r\n4\t5\t6");
    ASSERT_EQ(t.recordCount(), 3);
    EXPECT_EQ(row(t, 2), (QStringList{"1", "second half", "3"}));
    EXPECT_EQ(row(t, 3), (QStringList{"4", "5", "6"}));
}

TEST(ReadDelimitedFile, ExtraFieldsShortRecordsAndEmptyLines)
{
    // More pieces than the first line: the rest is dropped. An empty line in
    // the middle is skipped; empty lines at the end give one empty record.
    const DelimitedTable t = readTable("a\tb\r\n1\t2\t3\t4\r\n\r\nx\ty\r\n\r\n\r\n");
    ASSERT_EQ(t.recordCount(), 4);
    EXPECT_EQ(row(t, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(row(t, 3), (QStringList{"x", "y"}));
    EXPECT_EQ(row(t, 4), (QStringList{"", ""}));

    const DelimitedTable cut = readTable("a\tb\tc\r\n1");
    ASSERT_EQ(cut.recordCount(), 2);
    EXPECT_EQ(row(cut, 2), (QStringList{"1", "", ""}));
}

TEST(ReadDelimitedFile, LoneLineFeedStaysInsideTheField)
{
    const DelimitedTable t = readTable("a\tb\r\nx\ny\tz\r\n");
    ASSERT_EQ(t.recordCount(), 2);
    EXPECT_EQ(row(t, 2), (QStringList{"x\ny", "z"}));
}

TEST(ReadDelimitedFile, EmptyFilesAndMissingFiles)
{
    bool ok = false;
    EXPECT_EQ(readTable("", &ok).recordCount(), 0);
    EXPECT_TRUE(ok);
    // A first line without fields must not loop forever.
    EXPECT_EQ(readTable("\r\na\tb\r\n", &ok).recordCount(), 0);
    EXPECT_TRUE(ok);

    // The table is filled before the failing reads so the test can check that an empty path or a
    // missing file leaves it untouched.
    DelimitedTable kept(1, 1);
    kept.setCell(1, 1, QStringLiteral("kept"));
    EXPECT_FALSE(readDelimitedFile(QString(), QStringLiteral("\t"), kept));
    EXPECT_FALSE(readDelimitedFile(testScratchDir() + QStringLiteral("/missing.txt"), QStringLiteral("\t"), kept));
    EXPECT_EQ(kept.cell(1, 1), QStringLiteral("kept"));
}
