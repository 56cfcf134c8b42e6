#include "testenv.h"
#include "ui/worddoclaunch.h"

#include <gtest/gtest.h>

#include <QDir>

// The shipped instructions are a complete RTF document that covers the
// program's work from the report export to the settings backup.
TEST(InstructionsDocument, IsAWellFormedRtfGuide)
{
    const QByteArray rtf = readFileBytes(QDir::cleanPath(testDataPath(QStringLiteral("../../resources/"))
                                                         + QLatin1Char('/') + kInstructionsDocumentName));
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        ASSERT_LT(static_cast<unsigned char>(c), 128) << "byte " << i << " is not ASCII";
        if (c == '\\') {
            ++i; // an escaped brace or backslash is text
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            ASSERT_GT(depth, 0) << "unbalanced at byte " << i;
            if (--depth == 0) {
                EXPECT_EQ(rtf.mid(i + 1).trimmed(), QByteArray()) << "text after the document's end";
                break;
            }
        }
    }
    EXPECT_EQ(depth, 0);
    for (const char *topic :
         {"Transaction Detail By Account", "Export to Excel", "Accounts", "Choosing the bank format", "Custom formats",
          "The export history", "PositivePay Summary Review.csv", "Backup > Export Settings"}) {
        EXPECT_TRUE(rtf.contains(topic)) << topic;
    }
}
