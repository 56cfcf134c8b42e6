/*
 * Tests the custom-format writers, which load a CustomFormatDefinition saved under a name and
 * write each check's fields in slot order. They write either comma-separated text or fixed-width
 * columns sized by the definition's lengths. Each test saves a definition, builds a context
 * through customContext so that prior checks are skipped against a seeded history, runs one writer
 * and compares the file's bytes. A golden-file test covers a full report, while one-check files
 * pin down slot handling, date patterns and control characters. Definitions that cannot be written
 * must leave an existing file, the history and the check list untouched and raise one critical
 * message.
 */
#include "fakemessagesink.h"
#include "foundation/customformat.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "writers/customformatfiles.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

class CustomFormatFiles : public BankWriterTest {};

// Every kind of row the writers meet, in report order, then the rows every
// counting writer leaves out.
ReportTable customReport()
{
    QVector<CheckLine> lines{
        {"1001", "", "-125.00", "Rent, July", "7/4/2025", "Acme Supply, Inc."},       // commas in payee and memo
        {"1002", "", "0.00", "VOID: 40.00 wrong payee", "7/5/2025", "Bolt Hardware"}, // a void of 40.00
        {"1003", "Reconciled", "0.00", "Void", "12/31/2024", "Cory"},          // a cleared void of 0 goes in, no amount
        {"A-77", "", "-9.99", "", "1/2/2026", "Line\r\nBreak\tCo"},            // digits only; no line break
        {"1010", "", "-12345678.90", "", "1/5/2024", "Caf\u00e9 M\u00fcller"}, // 11 characters, 10 digits of cents
        {"1011", "", "-123456789.01"}, // too long for either amount field: left out
    };
    lines += countedRows();
    return makeCheckReport(lines);
}

const QString kStoredHistory = kSentBeforeHistory;

CustomFormatDefinition csvDefinition()
{
    CustomFormatDefinition d;
    // Slot 2 is left blank; the slot test shows that a blank slot writes no column at all.
    d.fields = {"Date", "", "Check Number", "Payee", "Amount", "Is Void", "Memo", "ABA/Routing Number"};
    d.dateFormat = QStringLiteral("YYYY/MM/DD");
    d.isVoidValue = QStringLiteral("VOIDED");
    d.isCheckIssue = QString();
    return d;
}

CustomFormatDefinition fixedDefinition()
{
    CustomFormatDefinition d;
    d.fields = {"Account Number", "Check Number", "Amount", "Date", "Record Type", "Type", "Payee", "Memo"};
    // Lengths are text, one per slot in the same order as fields; they are parsed when the file is
    // written, so a value such as 7.5 is only refused then.
    d.lengths = {"12", "8", "10", "8", "3", "5", "15", "12"};
    d.dateFormat = QStringLiteral("MMDDYYYY");
    d.optionCSV = false;
    d.optionFixed = true;
    return d;
}

WriterContext customContext(const ReportTable &report, const QString &path, const QString &formatName)
{
    WriterContext context = makeWriterContext(report, path);
    context.customFormatName = formatName;
    // With skipPriorChecks set, a check already in the seeded history is left out and counted as a
    // prior export, as the Prior:1008 entry in the golden test shows.
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);
    return context;
}

// One issued check of 125.00 written with a stored definition; the file's bytes.
QByteArray oneCheckFile(const CustomFormatDefinition &definition, bool fixedWidth)
{
    // Each call overwrites the definition stored as Edge and writes the same edge.txt, so the
    // cases share one name and one path.
    saveCustomFormatDefinition(QStringLiteral("Edge"), definition);
    const QString path = bankFilePath(QStringLiteral("edge.txt"));
    WriterContext context = customContext(makeCheckReport({{"1001", "", "-125.00", "Rent", "7/4/2025", "Acme"}}), path,
                                          QStringLiteral("Edge"));
    fixedWidth ? writeCustomFormatFixedWidth(context) : writeCustomFormatCsv(context);
    return readFileBytes(path);
}

} // namespace

TEST_F(CustomFormatFiles, WriteTheGoldenFilesCountAndKeepHistoryAndSentList)
{
    const struct {
        const char *name;
        CustomFormatDefinition definition;
        ExportResult (*writer)(WriterContext &);
        const char *golden;
    } cases[] = {
        {"Payroll CSV", csvDefinition(), &writeCustomFormatCsv, "writers/custom-format-csv.golden"},
        {"Payroll TXT", fixedDefinition(), &writeCustomFormatFixedWidth, "writers/custom-format-fixed.golden"},
    };
    for (const auto &c : cases) {
        // A global switch that the writers read; with it set, A-77 is expected among the written
        // checks.
        alphaNumericChecksAllowed = true;
        FakeMessageSink messages;
        ASSERT_TRUE(saveCustomFormatDefinition(QString::fromUtf8(c.name), c.definition));
        const QString path = bankFilePath(QStringLiteral("custom.txt"));
        WriterContext context = customContext(customReport(), path, QString::fromUtf8(c.name));

        const ExportResult result = c.writer(context);

        EXPECT_EQ(readFileBytes(path), readFileBytes(testDataPath(QString::fromUtf8(c.golden)))) << c.name;
        EXPECT_GT(outputFileNumber, 0) << c.name;
        EXPECT_EQ(messages.count(), 0) << c.name;
        // The five written checks are 1001, 1002, 1003, A-77 and 1010; 1011 is the amount too
        // large.
        EXPECT_EQ(result.exportedCount, 5) << c.name;
        EXPECT_EQ(result.clearedCount, 1) << c.name;
        EXPECT_EQ(result.priorExportCount, 1) << c.name;
        EXPECT_EQ(result.blankNumberCount, 1) << c.name;
        EXPECT_EQ(result.nonNumericNumberCount, 1) << c.name;
        // The deposit, the date that is no date and the amount too large.
        EXPECT_EQ(result.otherReasonCount, 3) << c.name;
        // 12 is the sum of the counters above: 5 written, 1 cleared, 1 prior, 1 blank number, 1
        // non-numeric and 3 for other reasons.
        EXPECT_EQ(counterTotal(result), 12) << c.name;
        EXPECT_FALSE(result.formatDescription.describeFormat) << c.name;
        EXPECT_EQ(context.reviewRows.size(), 1) << c.name;

        // The check that did not fit leaves no trace.
        EXPECT_EQ(context.exportedTransactions.text(),
                  QStringLiteral("1010|007|01/05/2024|Caf\u00e9 M\u00fcller,A-77|007|01/02/2026|Line\r\nBreak\tCo,"
                                 "1003|007|12/31/2024|Cory|VOID,1002|007|07/05/2025|Bolt Hardware|VOID,"
                                 "1001|007|07/04/2025|Acme Supply  Inc.,")
                      + kStoredHistory)
            << c.name;
        // The history gains its new entries ahead of the stored text, newest written check first,
        // with the payee's comma turned into a blank and voids ending in VOID. The run list
        // instead keeps report order and tags the skipped check as Prior.
        EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",1001,1002,1003,A-77,1010,Prior:1008")) << c.name;
    }
}

TEST_F(CustomFormatFiles, SlotsWriteTheirFieldsInSlotOrder)
{
    auto csv = [](std::array<QString, kCustomFieldSlots> fields) {
        CustomFormatDefinition d;
        d.fields = fields;
        return d;
    };
    // fixed defaults the pattern to the date-format setting's default, which the cut-date case
    // shows begins 07/0.
    auto fixed = [](std::array<QString, kCustomFieldSlots> fields, std::array<QString, kCustomFieldSlots> lengths,
                    const QString &datePattern = Setting::dateFormat.defaultValue().toText()) {
        CustomFormatDefinition d;
        d.fields = fields;
        d.lengths = lengths;
        d.dateFormat = datePattern;
        return d;
    };
    const struct {
        const char *what;
        CustomFormatDefinition definition;
        bool fixedWidth;
        QByteArray line;
    } cases[] = {
        {"an empty slot between takes no column", csv({"Date", "", "Amount"}), false, "07/04/2025,125.00"},
        {"names are matched with their case", csv({"date", "Amount"}), false, "125.00"},
        {"any other text writes nothing", csv({"Payee Name", "Payee"}), false, "Acme"},
        {"a name in two slots is written twice", csv({"Amount", "", "", "", "", "", "", "Amount"}), false,
         "125.00,125.00"},
        {"slot 8 alone", csv({"", "", "", "", "", "", "", "Type"}), false, "ISSUE"},
        {"default record-type values", csv({"Record Type", "Type", "Is Void"}), false, "I,ISSUE,I"},
        {"account and routing number as passed", csv({"Account Number", "ABA/Routing Number"}), false,
         "12-345678,071000013"},
        {"a slot without a length writes nothing", fixed({"Payee", "Amount", "Memo"}, {"", "6", "0"}), true, "012500"},
        {"a long check number keeps its last digits", fixed({"Check Number"}, {"3"}), true, "001"},
        {"a date longer than its pattern is filled", fixed({"Date", "Type"}, {"8", "5"}, "MMDDYY"), true,
         "070425  ISSUE"},
        {"a date shorter than its pattern is cut", fixed({"Date"}, {"4"}), true, "07/0"},
        {"a length with blanks around it", fixed({"Record Type"}, {" 3 "}), true, "I  "},
    };
    // The one check is 125.00 on 7/4/2025 to Acme. A fixed Amount of length 6 is its cents
    // zero-filled, 012500, and a Check Number of length 3 keeps 001 of 1001. MMDDYY in 8 columns
    // is 070425 plus two blanks, and a length of " 3 " is read as 3.
    for (const auto &c : cases)
        EXPECT_EQ(oneCheckFile(c.definition, c.fixedWidth), c.line + "\r\n") << c.what;
}

TEST_F(CustomFormatFiles, DatesFollowTheOfferedPatterns)
{
    const QStringList expected
        = {"07/04/25",   "07/04/2025", "04/07/25", "04/07/2025", "2025/07/04", "07-04-25", "07-04-2025", "04-07-25",
           "04-07-2025", "2025-07-04", "070425",   "07042025",   "040725",     "04072025", "20250704"};
    // The expected list must follow customDatePatterns() in order; the size check stops the loop
    // before at() could run past either list.
    ASSERT_EQ(customDatePatterns().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        CustomFormatDefinition d;
        d.fields[0] = QStringLiteral("Date");
        d.dateFormat = customDatePatterns().at(i);
        EXPECT_EQ(oneCheckFile(d, false), expected.at(i).toLatin1() + "\r\n") << d.dateFormat.toStdString();
        // The fixed-width field is as wide as the pattern, as the editor sets it.
        d.lengths[0] = dateFieldLength(d.dateFormat);
        // d keeps its pattern, so the fixed-width line must match the CSV line byte for byte, with
        // no fill or cut.
        EXPECT_EQ(oneCheckFile(d, true), expected.at(i).toLatin1() + "\r\n") << d.dateFormat.toStdString();
    }
}

TEST_F(CustomFormatFiles, AFormatThatCannotBeWrittenMakesNoFileAndSaysSo)
{
    CustomFormatDefinition noField;
    // Both names miss: names are matched with their case, and Payee Name is no field, so no slot
    // writes anything.
    noField.fields = {"Payee Name", "", "date"};
    CustomFormatDefinition noLength = fixedDefinition();
    // Every length is empty, so no slot has a width and again nothing can be written.
    noLength.lengths = {};
    CustomFormatDefinition badLength = fixedDefinition();
    // Slot index 6 gets a fraction; the message numbers fields from 1, so it reports Field 7.
    badLength.lengths[6] = QStringLiteral("7.5");
    CustomFormatDefinition hugeLength = fixedDefinition();
    // A whole number above the 9999 limit; only the opening of the message is compared.
    hugeLength.lengths[0] = QStringLiteral("2000000000");

    const struct {
        const char *what;
        std::optional<CustomFormatDefinition> stored; // nothing: the format was deleted
        bool fixedWidth;
        const char *message;
    } cases[] = {
        {"deleted", std::nullopt, false, "The custom format \"Gone\" was not found."},
        {"deleted, fixed width", std::nullopt, true, "The custom format \"Gone\" was not found."},
        {"no field name", noField, false, "The custom format \"Gone\" has no field to write."},
        {"no length", noLength, true, "The custom format \"Gone\" has no field to write."},
        {"a length that is no whole number", badLength, true,
         "Field 7 of the custom format \"Gone\" has the length \"7.5\", which is not a whole number from 0 to 9999."},
        {"a length too large to write", hugeLength, true,
         "Field 1 of the custom format \"Gone\" has the length \"2000000000\""},
    };
    const QString folder = testScratchDir() + QStringLiteral("/custom-unwritable");
    QDir().mkpath(folder);
    for (const auto &c : cases) {
        // Deleting first lets the nullopt cases find nothing, and lets each stored case replace
        // the one before.
        deleteCustomFormatDefinition(QStringLiteral("Gone"));
        if (c.stored)
            saveCustomFormatDefinition(QStringLiteral("Gone"), *c.stored);
        FakeMessageSink messages;
        const QString path = folder + QStringLiteral("/custom.txt");
        // An existing file with known bytes that must still be there, unchanged, after the failed
        // run.
        ASSERT_TRUE(writeFileBytes(path, "an older bank file\r\n"));
        WriterContext context = customContext(customReport(), path, QStringLiteral("Gone"));

        const ExportResult result = c.fixedWidth ? writeCustomFormatFixedWidth(context) : writeCustomFormatCsv(context);

        EXPECT_EQ(outputFileNumber, -1) << c.what; // the run keeps no history, batch number or summary
        ASSERT_EQ(messages.count(), 1) << c.what;
        // startsWith and endsWith leave the middle of the message free; only its opening and its
        // closing sentence are pinned.
        EXPECT_TRUE(messages.last().text.startsWith(QString::fromUtf8(c.message)))
            << messages.last().text.toStdString();
        EXPECT_TRUE(messages.last().text.endsWith(QStringLiteral("\r\n\r\nA positive pay file will not be created.")))
            << c.what;
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical) << c.what;
        EXPECT_EQ(readFileBytes(path), QByteArray("an older bank file\r\n")) << c.what;
        EXPECT_EQ(counterTotal(result), 0) << c.what;
        EXPECT_EQ(context.exportedTransactions.text(), kStoredHistory) << c.what;
        EXPECT_EQ(context.runCheckList.text(), QString()) << c.what;
    }
}

TEST_F(CustomFormatFiles, AReportWithoutChecksGivesAnEmptyFile)
{
    saveCustomFormatDefinition(QStringLiteral("Payroll CSV"), csvDefinition());
    const QString path = bankFilePath(QStringLiteral("custom-empty.csv"));
    WriterContext context = customContext(makeCheckReport({}), path, QStringLiteral("Payroll CSV"));
    const ExportResult result = writeCustomFormatCsv(context);
    // Unlike an unwritable format, a report with no checks still creates the file, empty, and
    // counts nothing.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(readFileBytes(path), QByteArray());
    EXPECT_EQ(counterTotal(result), 0);
}

TEST_F(CustomFormatFiles, ControlCharactersInCellsBecomeBlanksAndMoveNoField)
{
    // NUL ends a string in many bank parsers, Ctrl-Z a text file on Windows.
    const QString payee = QStringLiteral("A") + QChar(0x0000) + QStringLiteral("B") + QChar(0x001A)
        + QStringLiteral("C") + QChar(0x2028) + QStringLiteral("D");
    const QString memo = QStringLiteral("M") + QChar(0x000B) + QChar(0x000C) + QChar(0x0085) + QStringLiteral("N");
    CustomFormatDefinition csv;
    csv.fields = {"Payee", "Memo", "Amount"};
    CustomFormatDefinition fixed;
    fixed.fields = {"Payee", "Memo", "Amount"};
    // Each control character becomes one blank, so the widths hold. A B C D is 7 characters padded
    // to 8, M   N fills its 6 exactly, and the amount is 012500.
    fixed.lengths = {"8", "6", "6"};
    const struct {
        CustomFormatDefinition definition;
        bool fixedWidth;
        QByteArray bytes;
    } cases[] = {
        {csv, false, "A B C D,M   N,125.00\r\n"},
        {fixed, true, "A B C D M   N 012500\r\n"},
    };
    for (const auto &c : cases) {
        saveCustomFormatDefinition(QStringLiteral("Controls"), c.definition);
        const QString path = bankFilePath(QStringLiteral("controls.txt"));
        WriterContext context = customContext(makeCheckReport({{"1001", "", "-125.00", memo, "7/4/2025", payee}}), path,
                                              QStringLiteral("Controls"));
        c.fixedWidth ? writeCustomFormatFixedWidth(context) : writeCustomFormatCsv(context);
        EXPECT_EQ(readFileBytes(path), c.bytes) << (c.fixedWidth ? "fixed width" : "comma separated");
    }
}
