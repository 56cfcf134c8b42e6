/*
 * Checks the text helpers that convert between QString and Windows-1252 bytes, split text into
 * lines, and write text files. A character the code page lacks encodes as one question mark per
 * UTF-16 unit, so it cannot be decoded back. Only a carriage return ends a line, and
 * ByteLineReader must split raw bytes exactly as splitTextLines splits their decoded text.
 * TextFileWriter ends lines with CR LF, leaves the target's old bytes in place until commit, and
 * reports a failed open through errorNumber and errorText.
 */
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(TextCodec, EncodesWindows1252AndMarksTheRestWithQuestionMarks)
{
    // Each case pairs a text with the bytes it must encode to.
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {QStringLiteral("Plain 123"), QByteArray("Plain 123")},
        {QStringLiteral("caf\u00E9 \u00DF"), QByteArray("caf\xE9 \xDF")},
        {QStringLiteral("\u20AC\u2019\u0160\u0178"), QByteArray("\x80\x92\x8A\x9F")},
        {QStringLiteral("\u0142\u4E2D"), QByteArray("??")},
        {QStringLiteral("\U0001F600"), QByteArray("??")}, // one character outside the page, two UTF-16 units
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toWindows1252(c.text), c.bytes) << c.text.toStdString();
        if (!c.bytes.contains('?')) {
            EXPECT_EQ(fromWindows1252(c.bytes), c.text);
        }
    }
}

TEST(TextCodec, EveryByteRoundTrips)
{
    // All 256 byte values, including those Windows-1252 leaves unassigned, must decode to
    // characters that encode back to the same byte.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(TextLines, CarriageReturnEndsALineAndALoneLineFeedDoesNot)
{
    // CR LF and a lone CR both end a line, and the last line needs no terminator.
    EXPECT_EQ(splitTextLines(QStringLiteral("a\r\nb\rc")), (QStringList{"a", "b", "c"}));
    // The lone LF stays inside the line, and a text ending in a terminator gets no empty line
    // after it.
    EXPECT_EQ(splitTextLines(QStringLiteral("a\nb\r\n")), (QStringList{"a\nb"}));
    // The second CR LF closes an empty line, which is kept.
    EXPECT_EQ(splitTextLines(QStringLiteral("a\r\n\r\n")), (QStringList{"a", ""}));
    EXPECT_EQ(splitTextLines(QString()), QStringList());

    // The bytes of a file split alike, and a long text with a mark from
    // 0x80-0x9F here and there converts as byte by byte.
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes
            += QByteArray("line ") + QByteArray::number(i) + (i % 7 ? "\x80\x99\xA0" : "") + (i % 3 ? "\r\n" : "\n\r");
    for (const QByteArray &text :
         {bytes, QByteArray("a\r\nb\rc"), QByteArray("a\r\n\r\n"), QByteArray("\r"), QByteArray()}) {
        QStringList lines;
        // The reader's views, decoded one by one, must equal the lines of the decoded whole; the
        // lone "\r" gives one empty line and the empty bytes give none.
        ByteLineReader reader(text);
        for (QByteArrayView line; reader.next(line);)
            lines.append(fromWindows1252(line));
        EXPECT_EQ(lines, splitTextLines(fromWindows1252(text)));
        // Decoding the whole text must match decoding each byte alone, so no byte's conversion may
        // depend on its neighbours.
        QString oneByOne;
        for (const char b : text)
            oneByOne += fromWindows1252(QByteArray(1, b));
        EXPECT_EQ(fromWindows1252(text), oneByOne);
    }
}

TEST(TextFileWriter, WritesWindows1252WithCrLfOnlyOnCommit)
{
    const QString path = testScratchDir() + QStringLiteral("/writer/out.txt");
    QDir().mkpath(testScratchDir() + QStringLiteral("/writer"));
    // The target holds "old" first, so the checks can tell whether the writer touched it before
    // commit.
    ASSERT_TRUE(writeFileBytes(path, "old"));

    TextFileWriter writer;
    ASSERT_TRUE(writer.open(path));
    writer.writeLine(QStringLiteral("Jos\u00E9,1.00"));
    writer.write(QStringLiteral("no end"));
    EXPECT_EQ(readFileBytes(path), QByteArray("old")); // untouched until the file is complete
    ASSERT_TRUE(writer.commit());
    // "é" becomes the single byte 0xE9, writeLine adds CR LF, and write adds no line end.
    EXPECT_EQ(readFileBytes(path), QByteArray("Jos\xE9,1.00\r\nno end"));
}

TEST(TextFileWriter, DiscardedFileLeavesTheTargetAsItWas)
{
    const QString dir = testScratchDir() + QStringLiteral("/discard");
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/out.txt");
    ASSERT_TRUE(writeFileBytes(path, "old"));
    {
        TextFileWriter writer;
        ASSERT_TRUE(writer.open(path));
        writer.writeLine(QStringLiteral("half"));
    } // destroyed without commit
    EXPECT_EQ(readFileBytes(path), QByteArray("old"));
    // Only out.txt remains in the folder, so the discarded writer leaves no other file behind.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"out.txt"});
}

TEST(TextFileWriter, MissingFolderFailsWithANumberAndText)
{
    TextFileWriter writer;
    // A path into missing folders fails already at open, with a nonzero number and some text.
    EXPECT_FALSE(writer.open(testScratchDir() + QStringLiteral("/no/such/folder/out.txt")));
    EXPECT_NE(writer.errorNumber(), 0);
    EXPECT_FALSE(writer.errorText().isEmpty());

    TextFileWriter empty;
    // An empty path fails with FileErrorBadName rather than an error from the file system.
    EXPECT_FALSE(empty.open(QString()));
    EXPECT_EQ(empty.errorNumber(), int(FileErrorBadName));
}
