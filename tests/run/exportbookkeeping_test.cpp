// After the writer: the history, the batch number and the export count are
// kept only when a complete bank file was written; the review file beside it
// when the window asks for one; the summary in the success window.

#include "foundation/productinfo.h"
#include "runtestkit.h"

#include <QDir>
#include <QFile>

namespace {

const QString kPayeeMatch = QStringLiteral("Royal Bank of Canada - Payee Match 2.0");

QString stored(const QString &key)
{
    return getPref(key, "(none)").toText();
}

// The review file's lines (without their CR LF).
QStringList reviewLines(const QString &path)
{
    return QString::fromLatin1(readFileBytes(path)).split(QStringLiteral("\r\n"));
}

} // namespace

TEST_F(RunTest, BooksAreKeptOnlyForACreatedBankFile)
{
    const struct {
        const char *name;
        TestWriter::Mode mode;
        QString bankFormat;
        bool kept;
    } cases[] = {
        {"written", TestWriter::Mode::Write, QStringLiteral("Test Bank"), true},
        {"not created", TestWriter::Mode::FailCreate, QStringLiteral("Test Bank"), false},
        {"failed to complete", TestWriter::Mode::LeaveOpen, QStringLiteral("Test Bank"), false},
        {"no writer", TestWriter::Mode::Write, QStringLiteral("Unknown Bank"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        savePref(QStringLiteral("MainexportedTransactions"), QStringLiteral("900|002|01/02/2024|Old Payee,"));
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("exportCount"), QStringLiteral("5"));
        window.reviewFile = true;
        window.summaries.clear();
        writer.mode = c.mode;
        window.bankFormat = c.bankFormat;
        EXPECT_EQ(run(), c.kept);
        if (c.kept) {
            EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")),
                      "1003|003|01/20/2024|Jane Roe,1001|003|01/05/2024|Acme Paper Co.,900|002|01/02/2024|Old Payee,");
            EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "4");
            EXPECT_EQ(stored(QStringLiteral("exportCount")), "6");
            EXPECT_TRUE(QFile::exists(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"))));
            EXPECT_EQ(window.summaries.size(), 1);
        } else {
            EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")), "900|002|01/02/2024|Old Payee,");
            EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "3");
            EXPECT_EQ(stored(QStringLiteral("exportCount")), "5");
            EXPECT_FALSE(QFile::exists(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"))));
            EXPECT_TRUE(window.summaries.isEmpty());
        }
        QFile::remove(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv")));
        expectRestored();
    }
}

TEST_F(RunTest, ARunThatExportsNothingLeavesTheFileOfThatNameAndSaysSo)
{
    // The first run sends both uncleared checks; the second finds them sent.
    const QString bank = scratchPath(QStringLiteral("out/bank.txt"));
    const QString review = scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"));
    window.reviewFile = true;
    EXPECT_TRUE(run());
    const QByteArray bankBytes = readFileBytes(bank);
    const QByteArray reviewBytes = readFileBytes(review);
    ASSERT_FALSE(bankBytes.isEmpty());
    clock.set(clock.now().addSecs(3600));
    EXPECT_TRUE(run());
    // The first bank file may not be uploaded yet: it stays, and so does its
    // review; no export is counted.
    EXPECT_EQ(readFileBytes(bank), bankBytes);
    EXPECT_EQ(readFileBytes(review), reviewBytes);
    EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "2");
    EXPECT_EQ(stored(QStringLiteral("exportCount")), "1");
    EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")),
              "1003|001|01/20/2024|Jane Roe,1001|001|01/05/2024|Acme Paper Co.,");
    ASSERT_EQ(window.summaries.size(), 2);
    EXPECT_TRUE(window.summaries.first().startsWith("Created " + bank + " with 2 check records.\r\n\r\n"));
    // The test writer counts only what it exported.
    EXPECT_TRUE(
        window.summaries.last().startsWith("No checks were found on the QuickBooks report!\r\nThe existing file " + bank
                                           + " was left as it was.\r\n\r\nAdditional Information:"));
    EXPECT_TRUE(window.summaries.last().contains(QLatin1String("- To see details use the review file")));

    // Where no file of that name exists (a stamped name), it is made and
    // counted as before; the review file of that name stays as it was.
    savePref(QStringLiteral("MainappendTimeStampPositivePayFile"), QStringLiteral("True"));
    EXPECT_TRUE(run());
    const QString stamped = scratchPath(QStringLiteral("out/bank 2024-Mar-05 02.07.09 PM.txt"));
    EXPECT_TRUE(QFile::exists(stamped));
    EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "3");
    EXPECT_EQ(stored(QStringLiteral("exportCount")), "2");
    EXPECT_EQ(readFileBytes(review), reviewBytes);
    EXPECT_FALSE(window.summaries.last().contains("The existing file " + stamped));
    EXPECT_TRUE(window.summaries.last().contains("The existing file " + review + " was left as it was."));
    savePref(QStringLiteral("MainappendTimeStampPositivePayFile"), QStringLiteral("False"));

    // Counts that cannot go on: an unreadable count starts again, a batch
    // number at its limit is not stored.
    QFile::remove(bank);
    savePref(QStringLiteral("exportCount"), QStringLiteral("many"));
    savePref(QStringLiteral("MainbatchNum"), QStringLiteral("2147483647"));
    EXPECT_TRUE(run());
    EXPECT_EQ(stored(QStringLiteral("exportCount")), "1");
    EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "2147483647");
}

TEST_F(RunTest, ARunThatExportsNothingLeavesTheReviewFileOfThatNameAlsoBesideANewBankFile)
{
    // A .txt format sends both checks; a .csv format into the same folder
    // finds them sent: its own bank file is new, the review file is the
    // first run's.
    const QString review = scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"));
    window.reviewFile = true;
    EXPECT_TRUE(run());
    const QByteArray reviewBytes = readFileBytes(review);
    ASSERT_FALSE(reviewBytes.isEmpty());
    const QString csv = scratchPath(QStringLiteral("out/bank.csv"));
    window.texts[RunField::FileName] = csv;
    clock.set(clock.now().addSecs(3600));
    EXPECT_TRUE(run());
    EXPECT_EQ(readFileBytes(review), reviewBytes);
    EXPECT_TRUE(QFile::exists(csv));
    ASSERT_EQ(window.summaries.size(), 2);
    EXPECT_TRUE(
        window.summaries.last().startsWith("No checks were found on the QuickBooks report!\r\nThe existing file "
                                           + review + " was left as it was.\r\n\r\nAdditional Information:"));

    // Without a review file of that name, one is written as before.
    QFile::remove(review);
    QFile::remove(csv);
    EXPECT_TRUE(run());
    EXPECT_TRUE(QFile::exists(review));
    EXPECT_NE(readFileBytes(review), reviewBytes);
    EXPECT_FALSE(window.summaries.last().contains(QLatin1String("was left as it was")));
}

TEST_F(RunTest, TheSummaryIsShownAfterThePointerIsBack)
{
    window.alphaNumeric = true;
    writer.result.nonNumericNumberCount = 1;
    EXPECT_TRUE(run());
    const qsizetype shown = window.calls.indexOf(QStringLiteral("successWindow"));
    ASSERT_GE(shown, 0);
    EXPECT_EQ(window.calls.at(shown - 1), "idle");
    ASSERT_EQ(window.summaries.size(), 1);
    // The counters, the check boxes and the alphanumeric option of this run.
    EXPECT_EQ(window.summaries.first(),
              "Created " + scratchPath(QStringLiteral("out/bank.txt"))
                  + " with 2 check records.\r\n\r\nAdditional Information:\r\n"
                    " - Found 3 checks on the QuickBooks report.\r\n"
                    " - Skipped 1 check because the check number doesn't contain any numeric characters.\r\n\r\n"
                    "Notes:\r\n- Do not open the PositivePay file in Excel for review because Excel will reformat it. "
                    "Instead, use a text editor like Notepad to review the file's contents.\r\n\r\n"
                    "- To see details, select the option to create a review file, which can be opened in Excel, and "
                    "then re-create the positive-pay file. The review file will list all checks found and whether they "
                    "were included or excluded.");
}

TEST_F(RunTest, ReviewFileByTheWritersReviewRowsAndTheAccountsStamp)
{
    const QString plain = scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"));
    const QString stamped = scratchPath(QStringLiteral("out/PositivePay Summary Review 2024-Mar-05 01.07.09 PM.csv"));
    const struct {
        const char *name;
        bool asked;
        bool reviewRows;
        bool stampReview;
        QString path;     // "" when no file
        const char *head; // second line: which review writer
    } cases[] = {
        {"not asked", false, true, false, QString(), nullptr},
        {"per-row review", true, true, false, plain, "For your records only. Do not submit this file to your bank!"},
        {"from the sent list", true, false, false, plain,
         "This file created for your records only. Do not submit to your bank!"},
        {"stamped review, plain bank file", true, false, true, stamped,
         "This file created for your records only. Do not submit to your bank!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(plain);
        QFile::remove(stamped);
        window.reviewFile = c.asked;
        writer.fillReviewRows = c.reviewRows;
        savePref(QStringLiteral("MainappendTimeStampSummaryReviewFile"), c.stampReview ? "True" : "False");
        EXPECT_TRUE(run());
        EXPECT_EQ(writer.seen.outputFileName, scratchPath(QStringLiteral("out/bank.txt")));
        EXPECT_EQ(QFile::exists(plain), c.path == plain);
        EXPECT_EQ(QFile::exists(stamped), c.path == stamped);
        if (c.head) {
            EXPECT_EQ(reviewLines(c.path).value(1), QLatin1String(c.head));
        }
        ASSERT_FALSE(window.summaries.isEmpty());
        EXPECT_TRUE(window.summaries.last().contains(c.asked
                                                         ? QLatin1String("- To see details use the review file")
                                                         : QLatin1String("select the option to create a review file")));
    }
}

TEST_F(RunTest, ReviewFileNamesTheShownFieldsAndTheFileControlNumberWritten)
{
    window.reviewFile = true;
    window.bankFormat = kPayeeMatch;
    window.shown = {RunField::BatchID, RunField::AccountID};
    window.texts[RunField::BatchID] = QStringLiteral("0041");
    window.texts[RunField::AccountID] = QStringLiteral("12345678");
    window.texts[RunField::BankCode] = QStringLiteral("CAD");
    window.texts[RunField::BankID] = QStringLiteral("hidden value");
    window.captions = {{RunField::BatchID, QStringLiteral("File Control #")},
                       {RunField::AccountID, QStringLiteral("Account #")},
                       {RunField::BankCode, QStringLiteral("Currency")},
                       {RunField::BankID, QStringLiteral("Bank ID")}};
    EXPECT_TRUE(run());
    // The box offers the next number; the review file names the one written.
    EXPECT_EQ(window.texts[RunField::BatchID], "42");
    const QStringList lines = reviewLines(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Account #:,'12345678")));
    EXPECT_TRUE(lines.contains(QStringLiteral("File Control #:,'0041")));
    // Hidden fields are not named.
    EXPECT_FALSE(lines.join(u'\n').contains(QLatin1String("Currency")));
    EXPECT_FALSE(lines.join(u'\n').contains(QLatin1String("hidden value")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Account Name:,Main")));
}

TEST_F(RunTest, AReviewFileThatCannotBeMadeKeepsTheBooksAndSaysSo)
{
    window.reviewFile = true;
    // A folder where the review file would go.
    ASSERT_TRUE(QDir().mkpath(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"))));
    EXPECT_TRUE(run());
    EXPECT_GE(messages.count(), 1);
    EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "2");
    EXPECT_EQ(stored(QStringLiteral("exportCount")), "1");
    ASSERT_EQ(window.summaries.size(), 1);
    EXPECT_TRUE(window.summaries.first().endsWith(
        QLatin1String("- You requested a review file, but there was an error creating the file.")));
}
