/*
 * Tests how field descriptions are stored and how a printable description of a bank file's format
 * is built from them. addFieldDescription packs seven parts into one Tab-separated string in the
 * lowest empty slot of ExportResult::fieldDescriptions, which holds twenty slots.
 * formatDescriptionBlock later reads the flags in formatDescription together with those slots and
 * produces comma-separated lines. Both steps clean their text so that no value can add a Tab, a
 * line break or an extra comma cell.
 */
#include "intake/formatdescription.h"

#include <gtest/gtest.h>

namespace {

// Returns slot n, counting from 1 as the tests name them.
QString slot(const ExportResult &result, int n)
{
    return result.fieldDescriptions.at(n - 1);
}

// A result set up to be described: describeFormat and bankSpecificFormat are on, with the given
// layout and delimiter. Single tests then change individual flags from here.
ExportResult described(int fileLayout, const QString &delimiter = QString())
{
    ExportResult result;
    FormatDescription &d = result.formatDescription;
    d.describeFormat = true;
    d.bankSpecificFormat = true;
    d.fileLayout = fileLayout;
    d.delimiter = delimiter;
    return result;
}

// Joins with newlines so that a mismatch prints the whole block at once.
QString joined(const QStringList &lines)
{
    return lines.join(u'\n');
}

} // namespace

TEST(FieldDescriptions, StoresSevenTabSeparatedParts)
{
    struct Case {
        FieldDescription field;
        const char *stored;
    };
    // In the comment, a comma becomes " - " and a pair of blanks becomes one, so "cut, then sent"
    // reads "cut - then sent" and three blanks shrink to two. A Tab, CR or LF then becomes one
    // blank, which is why CR LF leaves two. A Tab in the name is dropped instead, and numbers
    // print in full, down to the lowest int.
    const Case cases[] = {
        {{"Amount", 4, "#0.00", -1, -1, -1, "Amount with decimal"},
         "Amount\t4\t#0.00\t-1\t-1\t-1\tAmount with decimal"},
        {{"Check\tNumber", 1, "Numeric", 0, 13, 10, ""}, "CheckNumber\t1\tNumeric\t0\t13\t10\t"},
        {{"Memo", 2, "Text", 40, -1, -1, "cut, then sent"}, "Memo\t2\tText\t40\t-1\t-1\tcut - then sent"},
        {{"Memo", 2, "Text", 40, -1, -1, "a,,b"}, "Memo\t2\tText\t40\t-1\t-1\ta - - b"},
        {{"Memo", 2, "Text", 40, -1, -1, "a   b"}, "Memo\t2\tText\t40\t-1\t-1\ta  b"},
        {{"Type", 3, " /V", 1, -1, -1, "  for issue / V for void"}, "Type\t3\t /V\t1\t-1\t-1\t for issue / V for void"},
        // A Tab, CR or LF in the format or comment would shift the parts or split the review line.
        {{"Odd", 5, "A\tB", -1, -1, -1, "x\r\ny\tz"}, "Odd\t5\tA B\t-1\t-1\t-1\tx  y z"},
        {{"Big", -2147483647 - 1, "", 2147483647, -1, -1, ""}, "Big\t-2147483648\t\t2147483647\t-1\t-1\t"},
    };
    for (const Case &c : cases) {
        ExportResult result;
        addFieldDescription(result, c.field.name, c.field.fieldNumber, c.field.format, c.field.maxLength,
                            c.field.startPosition, c.field.length, c.field.comment);
        EXPECT_EQ(slot(result, 1), QString::fromLatin1(c.stored)) << c.stored;
        // Each case starts from a fresh result, so only slot 1 may be filled.
        EXPECT_EQ(slot(result, 2), QString());
    }
}

TEST(FieldDescriptions, TakesTheLowestFreeSlotAndDropsTheTwentyFirst)
{
    ExportResult result;
    // exportedCount is set beforehand to show that adding descriptions leaves the counters alone.
    result.exportedCount = 7;
    // Twenty-one adds meet twenty slots. The last add is dropped without moving any stored
    // description.
    for (int n = 1; n <= 21; ++n)
        addFieldDescription(result, QStringLiteral("F%1").arg(n), n, QStringLiteral("Numeric"), -1, -1, -1, QString());
    for (int n = 1; n <= 20; ++n)
        EXPECT_TRUE(slot(result, n).startsWith(QStringLiteral("F%1\t%1\t").arg(n))) << n;
    EXPECT_EQ(result.exportedCount, 7);

    // Clearing index 4, which is slot 5, makes it the lowest free slot, so the next add fills it
    // instead of being dropped.
    result.fieldDescriptions[4].clear(); // a freed slot is taken again
    addFieldDescription(result, QStringLiteral("Late"), 99, QString(), -1, -1, -1, QString());
    EXPECT_TRUE(slot(result, 5).startsWith(QStringLiteral("Late\t99\t")));
}

TEST(FormatDescriptionBlock, NothingUnlessTheFormatIsDescribed)
{
    // Without describeFormat the block is empty, even when a field, a bank format and a layout are
    // present.
    ExportResult result;
    addFieldDescription(result, QStringLiteral("Amount"), 1, QStringLiteral("#0.00"), -1, -1, -1, QString());
    result.formatDescription.bankSpecificFormat = true;
    result.formatDescription.fileLayout = 2;
    EXPECT_TRUE(formatDescriptionBlock(result, QStringLiteral("Some Bank")).isEmpty());
}

TEST(FormatDescriptionBlock, DelimitedWithRecordTypesAndFields)
{
    ExportResult result = described(2, QStringLiteral(","));
    // showRecordTypes adds the three record-type lines. The header line follows hasHeaderRecord;
    // in this case the detail line reads Yes and the trailer line No.
    result.formatDescription.showRecordTypes = true;
    result.formatDescription.hasHeaderRecord = true;
    addFieldDescription(result, QStringLiteral("Account Number"), 1, QStringLiteral("Numeric"), 12, -1, -1, QString());
    addFieldDescription(result, QStringLiteral("Amount"), 2, QStringLiteral("#0.00"), -1, -1, -1,
                        QStringLiteral("Amount with decimal"));
    // Delimited layout 2 lists Field# and Max Length, a comma delimiter is written as "Comma", and
    // -1 prints as an empty cell, as in the Amount row.
    const QStringList expected = {
        "",
        "File Description:",
        QString(70, u'-'),
        "The positive pay file created for Some Bank - CSV has the following fields & properties:",
        "",
        "File Type:,Delimited",
        "Delimiter:,Comma",
        "Record Types:",
        "Header Record, Yes",
        "Detail Records, Yes",
        "Trailer Record, No",
        "",
        "Fields:",
        "Field Name,Field#,Format,Max Length,Comment",
        "Account Number,1,Numeric,12,",
        "Amount,2,#0.00,,Amount with decimal",
    };
    EXPECT_EQ(joined(formatDescriptionBlock(result, QStringLiteral("Some Bank - CSV"))), joined(expected));
}

TEST(FormatDescriptionBlock, FixedWidthWithoutBankFormat)
{
    ExportResult result = described(1, QStringLiteral(","));
    // Without a bank-specific format, two lines saying the bank publishes no format come before
    // the usual sentence.
    result.formatDescription.bankSpecificFormat = false;
    addFieldDescription(result, QStringLiteral("Check Number"), 1, QStringLiteral("Numeric"), 0, 13, 10, QString());
    // Fixed width prints no delimiter line even though one is set. It lists Start Position and
    // Length in place of Field# and Max Length, so 0 as the max length never shows.
    const QStringList expected = {
        "",
        "File Description:",
        QString(70, u'-'),
        "EH Private Bank does not publish a specific file format.",
        "Instead, you must configure your account to match the positive pay file you will submit.",
        "The positive pay file created for EH Private Bank has the following fields & properties:",
        "",
        "File Type:,Fixed Width",
        "",
        "Fields:",
        "Field Name,Format,Start Position,Length,Comment",
        "Check Number,Numeric,13,10,",
    };
    EXPECT_EQ(joined(formatDescriptionBlock(result, QStringLiteral("EH Private Bank"))), joined(expected));
}

TEST(FormatDescriptionBlock, FixedFieldLengthsPrintTheLength)
{
    // Layout 3 is delimited with fixed field lengths: it keeps the delimiter line and Field#, but
    // its fourth heading reads Field Length.
    ExportResult result = described(3, QStringLiteral(","));
    addFieldDescription(result, QStringLiteral("Payee"), 5, QStringLiteral("USAlphaNumeric"), 40, -1, 40,
                        QStringLiteral("Name, as printed"));
    const QStringList lines = formatDescriptionBlock(result, QStringLiteral("B"));
    EXPECT_EQ(lines.at(5), QStringLiteral("File Type:,Delimited-fixed field length"));
    EXPECT_EQ(lines.at(6), QStringLiteral("Delimiter:,Comma"));
    EXPECT_EQ(lines.at(9), QStringLiteral("Field Name,Field#,Format,Field Length,Comment"));
    EXPECT_EQ(lines.at(10), QStringLiteral("Payee,5,USAlphaNumeric,40,Name - as printed"));
    // Without showRecordTypes there are no record-type lines, so the block ends after the single
    // field line, at 11 lines.
    EXPECT_EQ(lines.size(), 11);
}

TEST(FormatDescriptionBlock, DelimiterLineAndFieldListEdges)
{
    struct Case {
        int layout;
        const char *delimiter;
        const char *line; // the line after the file type
    };
    // A Tab is written as "Tab" and other delimiters as given. Layouts 0 and 7 fall back to
    // Delimited, and an empty delimiter leaves the cell empty.
    const Case cases[] = {
        {2, "\t", "Delimiter:,Tab"},
        {2, "|", "Delimiter:,|"},
        {0, "", "Delimiter:,"},
        {7, ";", "Delimiter:,;"},
    };
    for (const Case &c : cases) {
        const ExportResult result = described(c.layout, QString::fromLatin1(c.delimiter));
        const QStringList lines = formatDescriptionBlock(result, QStringLiteral("B"));
        EXPECT_EQ(lines.at(5), QStringLiteral("File Type:,Delimited")) << c.layout;
        EXPECT_EQ(lines.at(6), QString::fromLatin1(c.line));
        // No field stored: the block ends with the empty line after the file details.
        EXPECT_EQ(lines.size(), 8);
        EXPECT_EQ(lines.last(), QString());
    }

    // Slot 1 free: no "Fields:" header, but later slots are still printed;
    // a slot without a Tab is passed over.
    ExportResult result = described(2, QStringLiteral(","));
    addFieldDescription(result, QStringLiteral("Check"), 1, QStringLiteral("Numeric"), -1, -1, -1, QString());
    // The second add uses the overload that takes a whole FieldDescription.
    addFieldDescription(result,
                        FieldDescription{QStringLiteral("Amount"), 2, QStringLiteral("#0"), -1, -1, -1, QString()});
    result.fieldDescriptions[0].clear();
    result.fieldDescriptions[2] = QStringLiteral("no tab here");
    const QStringList lines = formatDescriptionBlock(result, QStringLiteral("B"));
    EXPECT_FALSE(lines.contains(QStringLiteral("Fields:")));
    EXPECT_EQ(lines.last(), QStringLiteral("Amount,2,#0,,"));
}

TEST(FormatDescriptionBlock, ValuesNeverOpenAFurtherCell)
{
    ExportResult result = described(2, QStringLiteral(","));
    result.formatDescription.bankSpecificFormat = false;
    // Outside the comment, commas become blanks instead of " - ": "Name, First" prints as "Name
    // First" and "#,##0" as "# ##0". The bank name likewise loses its comma, CR and LF.
    addFieldDescription(result, QStringLiteral("Name, First"), 1, QStringLiteral("#,##0"), -1, -1, -1, QString());
    const QStringList lines = formatDescriptionBlock(result, QStringLiteral("Custom Format: A,B\r\nC"));
    EXPECT_EQ(lines.at(3), QStringLiteral("Custom Format: A B  C does not publish a specific file format."));
    EXPECT_EQ(lines.last(), QStringLiteral("Name  First,1,# ##0,,"));
}
