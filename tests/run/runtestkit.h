#pragma once
// The export run without a screen: a stand-in for the main window that
// behaves as the window does where the run relies on it (the account switch,
// the account list), a test writer, and a real report workbook.

#include "../intake/checkreport.h"
#include "checkreportworkbook.h"
#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "intake/columnlookup.h"
#include "intake/checkinclusion.h"
#include "platform/clock.h"
#include "run/exportrun.h"
#include "testenv.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <functional>

#include <gtest/gtest.h>

// The main window as the run sees it. Every procedure the run calls is
// recorded in `calls`, in order.
class FakeRunWindow : public ExportRunWindow {
public:
    QStringList entries{QStringLiteral("<Add New>"), QStringLiteral("Main")};
    QString account = QStringLiteral("Main");
    int selected = 1;
    QString bankFormat = QStringLiteral("Test Bank");
    QHash<RunField, QString> texts;
    QSet<RunField> shown;
    QHash<RunField, QString> captions;
    bool bankCodeSelected = false;
    bool skipPrior = true;
    bool reviewFile = false;
    bool contactsShown = false;
    bool alphaNumeric = false;
    bool createEnabled = true;
    bool busy = false;
    // Names addAccountIfNew refuses.
    QStringList refusedNames;
    QString lastFileControl;
    QString nextFileControl;
    QStringList summaries;
    QStringList calls;
    // What saveUserSettings stores, as the real window stores its values.
    QList<SettingPair> savedValues;

    QString accountText() const override { return account; }
    void setAccountText(const QString &text) override
    {
        if (text == account)
            return;
        account = text;
        selected = -1;
        accountSwitch();
    }
    QStringList accountEntries() const override { return entries; }
    int selectedAccount() const override { return selected; }
    void selectAccount(int index) override
    {
        if (index == selected)
            return;
        selected = index;
        account = entries.value(index);
        accountSwitch();
    }
    void focusAccount() override { calls << QStringLiteral("focusAccount"); }

    void getUserSettings() override
    {
        calls << QStringLiteral("getUserSettings ") + getPref(QStringLiteral("myAccount"), "").toText();
    }
    bool addAccountIfNew(const QString &name) override
    {
        calls << QStringLiteral("addAccountIfNew ") + name;
        if (refusedNames.contains(name))
            return false;
        entries.append(name);
        bankFormat = QStringLiteral("<choose a bank>");
        return true;
    }
    void saveAccountList() override { calls << QStringLiteral("saveAccountList"); }
    void saveUserSettings() override
    {
        calls << QStringLiteral("saveUserSettings");
        alphaNumericChecksAllowed = alphaNumeric;
        for (const SettingPair &pair : std::as_const(savedValues))
            savePref(pair.key, pair.value);
    }

    QString bankFormatName() const override { return bankFormat; }
    QString fieldText(RunField field) const override { return texts.value(field); }
    void setFieldText(RunField field, const QString &text) override { texts[field] = text; }
    bool fieldShown(RunField field) const override { return shown.contains(field); }
    QString fieldCaption(RunField field) const override { return captions.value(field); }
    bool bankCodeEntrySelected() const override { return bankCodeSelected; }
    bool skipPriorChecks() const override { return skipPrior; }
    bool createReviewFile() const override { return reviewFile; }
    bool contactReportsShown() const override { return contactsShown; }
    void setFileControlNumbers(const QString &last, const QString &next) override
    {
        lastFileControl = last;
        nextFileControl = next;
    }

    void setCreateEnabled(bool enabled) override
    {
        createEnabled = enabled;
        calls << (enabled ? QStringLiteral("enable") : QStringLiteral("disable"));
    }
    void setBusy(bool on) override
    {
        busy = on;
        calls << (on ? QStringLiteral("busy") : QStringLiteral("idle"));
    }
    void showSuccessMessage(const QString &summary) override
    {
        calls << QStringLiteral("successWindow");
        summaries << summary;
    }

private:
    // The window's account switch: a listed name (letter case ignored)
    // becomes the current account and its values are loaded.
    void accountSwitch()
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).toUpper() != account.toUpper())
                continue;
            account = entries.at(i);
            selected = i;
            savePref(QStringLiteral("myAccount"), account);
            getUserSettings();
            return;
        }
    }
};

// A writer for the run's tests: records what it was given and writes a file,
// fails to, or misbehaves, as told.
struct TestWriter {
    enum class Mode { Write, FailCreate, LeaveOpen, OpenNothing };
    Mode mode = Mode::Write;
    // The names it answers to; any other built-in name has no writer.
    QStringList names{QStringLiteral("Test Bank"), QStringLiteral("Royal Bank of Canada - Payee Match 2.0")};
    // Keeps one review entry per report row, as the writers with reasons do.
    bool fillReviewRows = false;
    ExportResult result;
    int calls = 0;
    WriterContext seen;
    // Custom formats: the layout chosen by the run (true comma-separated).
    QList<bool> customCalls;
    // Runs once the file is written, before it is closed (another copy of
    // the program storing its books meanwhile, a store that fails).
    std::function<void()> whileWriting;

    ExportResult write(WriterContext &context)
    {
        ++calls;
        ExportResult result = this->result;
        const QString path = mode == Mode::FailCreate ? testScratchDir() + QStringLiteral("/no such folder/bank.txt")
                                                      : context.outputFileName;
        if (mode != Mode::OpenNothing) {
            const int file = createOutputFile(path);
            if (file > 0) {
                // Every uncleared check of the report goes in, by its number.
                const ReportTable &report = context.reportTable;
                auto column = [&](const char *title) { return getColumnIndex(QLatin1String(title), report); };
                const int number = column("Document Number");
                if (fillReviewRows)
                    context.reviewRows = QVector<ReviewRow>(report.rowCount() + 1);
                const CheckColumns columns{.number = number,
                                           .name = column("Name"),
                                           .date = column("Date"),
                                           .amount = column("Amount"),
                                           .cleared = column("Cleared"),
                                           .description = column("Description")};
                CheckPass pass(report, columns, InclusionRules{true, false, false, context.skipPriorChecks},
                               context.batchNum, context.exportedTransactions, context.runCheckList);
                for (int row = 2; row <= report.rowCount(); ++row) {
                    const bool included = pass.offer(row).taken();
                    if (included) {
                        ++result.exportedCount;
                        writeOutputLine(file, report.cell(row, number));
                    }
                    if (fillReviewRows)
                        context.reviewRows[row] = {
                            row, included, included ? QStringLiteral("OK") : QStringLiteral("Test Reason"), QString()};
                }
                if (whileWriting)
                    whileWriting();
                if (mode == Mode::Write)
                    closeOutputFile(file);
            }
        }
        seen = context;
        return result;
    }

    BankWriters writers()
    {
        BankWriters w;
        w.builtIn = [this](const QString &name, WriterContext &context) -> std::optional<ExportResult> {
            if (!names.contains(name))
                return std::nullopt;
            return write(context);
        };
        w.custom = [this](bool commaSeparated, WriterContext &context) -> std::optional<ExportResult> {
            customCalls << commaSeparated;
            return write(context);
        };
        return w;
    }
};

// A scratch file path, its folder made.
inline QString scratchPath(const QString &name)
{
    const QString path = testScratchDir() + QLatin1Char('/') + name;
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    return path;
}

// A window ready to run an export of the sample report with the test writer:
// account "Main" selected, every check passing.
class RunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&clock);
        reportPath = scratchPath(QStringLiteral("reports/Transactions.xlsx"));
        ASSERT_TRUE(writeTransactionReportWorkbook(reportPath));
        window.texts[RunField::ReportFileName] = reportPath;
        window.texts[RunField::FileName] = scratchPath(QStringLiteral("out/bank.txt"));
        savePref(QStringLiteral("myAccount"), QStringLiteral("Main"));
    }
    void TearDown() override { setClock(nullptr); }

    bool run() { return createPositivePayFile(window, writer.writers()); }

    // The run ended past the input checks' start: button and pointer restored.
    void expectRestored() const
    {
        EXPECT_TRUE(window.createEnabled);
        EXPECT_FALSE(window.busy);
    }

    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(13, 7, 9))};
    FakeMessageSink messages;
    FakeRunWindow window;
    TestWriter writer;
    QString reportPath;
};
