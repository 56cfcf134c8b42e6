// The run with the program's own custom format writers: a stored format
// writes its file and the books are kept; a format that cannot be written
// makes no file and keeps nothing.

#include "foundation/customformat.h"
#include "runtestkit.h"

#include <QFile>

namespace {

// Reads the preference with "(none)" as the fallback value, so an expected "(none)" means the key
// was never stored, which an empty string could not show.
QString stored(const QString &key)
{
    return getPref(key, "(none)").toText();
}

} // namespace

TEST_F(RunTest, ACustomFormatWritesItsFileByItsKindOfFile)
{
    // The comma-separated definition: four named fields written in this order, one line per
    // exported check.
    CustomFormatDefinition csv;
    csv.fields = {"Check Number", "Date", "Amount", "Payee"};
    CustomFormatDefinition fixed;
    fixed.fields = {"Check Number", "", "Amount", "Type"};
    fixed.lengths = {"6", "", "8", "5"};
    fixed.optionCSV = false;
    fixed.optionFixed = true;
    const struct {
        const char *name;
        CustomFormatDefinition definition;
        QByteArray file;
    } cases[] = {
        {"Mine", csv, "1001,01/05/2024,125.50,Acme Paper Co.\r\n1003,01/20/2024,40.25,Jane Roe\r\n"},
        {"Mine TXT", fixed, "00100100012550ISSUE\r\n00100300004025ISSUE\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys are removed for each case so each case starts at batch 1: the history entries
        // carry "001" and the stored batch number becomes "2".
        deletePref(QStringLiteral("MainexportedTransactions"));
        deletePref(QStringLiteral("MainbatchNum"));
        ASSERT_TRUE(saveCustomFormatDefinition(QString::fromUtf8(c.name), c.definition));
        // The entry has two blanks after the colon and one after the name, and the saved format is
        // still expected to be found by its name.
        window.bankFormat = QStringLiteral("Custom Format:  ") + QString::fromUtf8(c.name) + QLatin1Char(' ');
        window.summaries.clear();

        EXPECT_TRUE(createPositivePayFile(window));

        EXPECT_EQ(messages.count(), 0);
        EXPECT_EQ(readFileBytes(window.texts[RunField::FileName]), c.file);
        // Newest first: 1003, dated later, comes before 1001.
        EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")),
                  "1003|001|01/20/2024|Jane Roe,1001|001|01/05/2024|Acme Paper Co.,");
        EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "2");
        EXPECT_EQ(window.summaries.size(), 1);
        expectRestored();
    }
}

TEST_F(RunTest, ACustomFormatThatCannotBeWrittenKeepsNoBooks)
{
    CustomFormatDefinition noField;
    // The only field differs from "Check Number" in letter case, and the run is expected to say
    // the format has no field to write.
    noField.fields = {"Check number"};
    saveCustomFormatDefinition(QStringLiteral("Typo"), noField);
    const struct {
        const char *entry;
        const char *message;
    } cases[] = {
        {"Custom Format: Gone", "The custom format \"Gone\" was not found."},
        {"Custom Format: Typo", "The custom format \"Typo\" has no field to write."},
    };
    const QString target = window.texts[RunField::FileName];
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        // Counts and the review option are set before each case, so the checks below show that
        // neither the counts nor the review file change on failure.
        savePref(QStringLiteral("MainbatchNum"), QStringLiteral("3"));
        savePref(QStringLiteral("exportCount"), QStringLiteral("5"));
        window.reviewFile = true;
        window.bankFormat = QString::fromUtf8(c.entry);
        messages.clear();

        EXPECT_FALSE(createPositivePayFile(window));

        ASSERT_EQ(messages.count(), 1);
        // Only the start is compared, so further text after the message does not fail the case.
        EXPECT_TRUE(messages.last().text.startsWith(QString::fromUtf8(c.message)))
            << messages.last().text.toStdString();
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(QFile::exists(scratchPath(QStringLiteral("out/PositivePay Summary Review.csv"))));
        EXPECT_EQ(stored(QStringLiteral("MainexportedTransactions")), "(none)");
        EXPECT_EQ(stored(QStringLiteral("MainbatchNum")), "3");
        EXPECT_EQ(stored(QStringLiteral("exportCount")), "5");
        EXPECT_TRUE(window.summaries.isEmpty());
        expectRestored();
    }
}
