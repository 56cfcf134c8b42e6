// The main window's per-account values: load, save, and the File Control #
// of the Royal Bank of Canada Payee Match format.

#include "commitcountingstore.h"
#include "fakemessagesink.h"
#include "foundation/prefs.h"
#include "intake/checkinclusion.h"
#include "platform/wholefile.h"
#include "platform/gui/formcombobox.h"
#include "foundation/productinfo.h"
#include "testenv.h"
#include "ui/accountsettingsdialog.h"
#include "ui/exportwindow.h"
#include "windowtestsupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

#include <functional>
#include <memory>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString kPayeeMatch = "Royal Bank of Canada - Payee Match 2.0";

QString stored(const QString &key)
{
    return getPref(key, "<absent>").toText();
}

std::unique_ptr<ExportWindow> startedWindow(RecordingServices *services = nullptr)
{
    auto window = std::make_unique<ExportWindow>(services);
    window->Form_Load();
    return window;
}

// Every value the window keeps per account, as the window shows it.
struct AccountValues {
    QString reportFileName, bankList, remoteID, batchID, bankID, accountID, accountNumber, bankCode, fileName;
    Qt::CheckState alphaNumeric, skipPrior, review;

    void enter(ExportWindow &w) const
    {
        w.reportFileName->setText(reportFileName);
        w.bankList->setText(bankList);
        for (auto [box, text] : {std::pair{w.remoteID, remoteID},
                                 {w.batchID, batchID},
                                 {w.bankID, bankID},
                                 {w.accountID, accountID},
                                 {w.accountNumber, accountNumber},
                                 {w.fileName, fileName}})
            box->setText(text);
        w.bankCode->setText(bankCode);
        w.includeAlphaNumericChecks->setCheckState(alphaNumeric);
        w.skipPriorChecks->setCheckState(skipPrior);
        w.createReviewFile->setCheckState(review);
    }

    static AccountValues shownBy(const ExportWindow &w)
    {
        return {w.reportFileName->text(),
                w.bankList->text(),
                w.remoteID->text(),
                w.batchID->text(),
                w.bankID->text(),
                w.accountID->text(),
                w.accountNumber->text(),
                w.bankCode->text(),
                w.fileName->text(),
                w.includeAlphaNumericChecks->checkState(),
                w.skipPriorChecks->checkState(),
                w.createReviewFile->checkState()};
    }

    bool operator==(const AccountValues &) const = default;
};

void PrintTo(const AccountValues &v, std::ostream *out)
{
    *out << qPrintable(QStringList({v.reportFileName, v.bankList, v.remoteID, v.batchID, v.bankID, v.accountID,
                                    v.accountNumber, v.bankCode, v.fileName})
                           .join(" ; "))
         << " ; " << v.alphaNumeric << v.skipPrior << v.review;
}

void pickAccount(ExportWindow &w, int index)
{
    emit w.myAccount->control()->activated(index);
}

} // namespace

TEST(UserSettings, EveryValueIsSavedAndRestoredPerAccount)
{
    savePref("savedAccts", "|<Add New>|Alpha|Beta");
    savePref("myAccount", "Alpha");
    const QString folder = testScratchDir();
    // As typed: blanks around most values are dropped on saving, not around
    // the report path.
    const AccountValues alphaTyped{" /reports/alpha.xlsx ",
                                   "Citibank - Standard Positive Pay - CSV",
                                   " R1 ",
                                   " B1 ",
                                   " K1 ",
                                   " A1 ",
                                   " N1 ",
                                   "14 - CIL - Illinois",
                                   " " + folder + "/alpha.csv ",
                                   Qt::Checked,
                                   Qt::Unchecked,
                                   Qt::Checked};
    const AccountValues alphaShown{" /reports/alpha.xlsx ",
                                   "Citibank - Standard Positive Pay - CSV",
                                   "R1",
                                   "B1",
                                   "K1",
                                   "A1",
                                   "N1",
                                   "14 - CIL - Illinois",
                                   folder + "/alpha.csv",
                                   Qt::Checked,
                                   Qt::Unchecked,
                                   Qt::Checked};
    const AccountValues beta{"/reports/beta.xlsx",
                             "Citibank - CitiDirect NA",
                             "R2",
                             "B2",
                             "K2",
                             "A2",
                             "N2",
                             "",
                             folder + "/beta.txt",
                             Qt::Unchecked,
                             Qt::Checked,
                             Qt::Unchecked};

    auto window = startedWindow();
    alphaTyped.enter(*window);
    window->saveSettings->click();
    EXPECT_EQ(stored("AlpharemoteID"), "R1");
    EXPECT_EQ(stored("AlphareportFileName"), " /reports/alpha.xlsx ");
    EXPECT_EQ(stored("AlphaincludeAlphaNumericChecks"), "1");
    EXPECT_EQ(stored("AlphaskipPriorChecks"), "0");
    EXPECT_EQ(stored("myAccount"), "Alpha");

    pickAccount(*window, 2);
    beta.enter(*window);
    window->saveSettings->click();

    // An edit that is not saved is lost when the account changes.
    pickAccount(*window, 1);
    EXPECT_EQ(AccountValues::shownBy(*window), alphaShown);
    EXPECT_EQ(window->bankCode->listIndex(), 7);
    window->remoteID->setText("not saved");
    pickAccount(*window, 2);
    EXPECT_EQ(AccountValues::shownBy(*window), beta);
    pickAccount(*window, 1);
    EXPECT_EQ(window->remoteID->text(), "R1");

    // The next start shows the account chosen last.
    window = startedWindow();
    EXPECT_EQ(window->myAccount->text(), "Alpha");
    EXPECT_EQ(AccountValues::shownBy(*window), alphaShown);
}

TEST(UserSettings, ANewAccountLoadsTheDefaults)
{
    auto window = startedWindow();
    EXPECT_EQ(window->myAccount->text(), "<choose an account>");
    EXPECT_EQ(window->myAccount->listIndex(), -1);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const AccountValues defaults{
        "",          "<choose a bank>", "", "", "", "", "", "", documents + "/PositivePay Export.txt", Qt::Unchecked,
        Qt::Checked, Qt::Unchecked};
    EXPECT_EQ(AccountValues::shownBy(*window), defaults);

    // A save stores the values under the name the box shows.
    window->remoteID->setText("R");
    window->saveSettings->click();
    EXPECT_EQ(stored("<choose an account>remoteID"), "R");
    EXPECT_EQ(stored("myAccount"), "<choose an account>");
}

TEST(UserSettings, StoredCheckBoxStatesOutsideZeroToTwoLeaveTheBoxAsItWas)
{
    const struct {
        const char *stored;
        Qt::CheckState state;
    } cases[] = {{"0", Qt::Unchecked}, {"1", Qt::Checked},   {"2", Qt::PartiallyChecked}, {"3", Qt::Checked},
                 {"-1", Qt::Checked},  {"yes", Qt::Checked}, {"True", Qt::Checked}};
    savePref("myAccount", "Main");
    for (const auto &c : cases) {
        savePref("MainskipPriorChecks", c.stored);
        auto window = startedWindow();
        window->skipPriorChecks->setCheckState(Qt::Checked);
        window->getUserSettings();
        EXPECT_EQ(window->skipPriorChecks->checkState(), c.state) << c.stored;
        window->saveSettings->click();
        EXPECT_EQ(stored("MainskipPriorChecks"),
                  c.state == Qt::PartiallyChecked ? "2"
                      : c.state == Qt::Checked    ? "1"
                                                  : "0");
    }
}

TEST(UserSettings, AlphaNumericChecksFollowTheBoxOnlyWhenSaved)
{
    auto window = startedWindow();
    alphaNumericChecksAllowed = false;
    window->includeAlphaNumericChecks->setCheckState(Qt::Checked);
    EXPECT_FALSE(alphaNumericChecksAllowed);
    window->saveSettings->click();
    EXPECT_TRUE(alphaNumericChecksAllowed);
    window->includeAlphaNumericChecks->setCheckState(Qt::Unchecked);
    window->Command1->click();
    EXPECT_FALSE(alphaNumericChecksAllowed);
}

TEST(UserSettings, BankCodeIsSelectedOrReplacedByTheFormatsPrompt)
{
    const struct {
        QString format;
        const char *stored; // nullptr: never stored
        QString shown;
        bool selected;
    } cases[] = {
        {kPayeeMatch, "CAD", "CAD", true},
        {kPayeeMatch, "USD", "USD", true},
        {kPayeeMatch, "EUR", "<pick currency>", false},
        {kPayeeMatch, nullptr, "<pick currency>", false},
        {"Citibank - Standard Positive Pay", nullptr, "<pick a bank code>", true},
        {"Citibank - Standard Positive Pay", "002 - CCT - Connecticut", "002 - CCT - Connecticut", true},
        {"Royal Bank of Canada - Disbursement Auditor", nullptr, "", false},
        {"Royal Bank of Canada - Disbursement Auditor", "Regina", "Regina", true},
    };
    savePref("myAccount", "Main");
    for (const auto &c : cases) {
        savePref("MainbankList", c.format);
        if (c.stored)
            savePref("MainbankCode", c.stored);
        else
            deletePref("MainbankCode");
        auto window = startedWindow();
        EXPECT_EQ(window->bankCode->text(), c.shown) << c.format.toStdString() << " " << c.stored;
        EXPECT_EQ(window->bankCode->listIndex() >= 0, c.selected) << c.format.toStdString() << " " << c.stored;
    }
}

TEST(FileControlNumber, TheBoxOffersTheNextNumberAndTheStoreKeepsTheLast)
{
    const struct {
        const char *stored; // nullptr: never stored
        QString shown;
        QString keptAsLast;
    } cases[] = {
        {"0099", "100", "0099"},  {"9999", "1", "9999"},     {nullptr, "2", "1"},  {"", "2", "1"},
        {"abc", "2", "1"},        {"12345", "2346", "2345"}, {" 42 ", "43", "42"}, {"0", "1", "0"},
        {"1e99", "1e99", "1e99"}, // too large to count on: shown as it is
    };
    savePref("myAccount", "Main");
    savePref("MainbankList", kPayeeMatch);
    for (const auto &c : cases) {
        if (c.stored)
            savePref("MainbatchID", c.stored);
        else
            deletePref("MainbatchID");
        auto window = startedWindow();
        EXPECT_EQ(window->batchID->text(), c.shown) << (c.stored ? c.stored : "absent");
        // Left as offered, the box stores the last number used again.
        window->saveSettings->click();
        EXPECT_EQ(stored("MainbatchID"), c.keptAsLast) << (c.stored ? c.stored : "absent");
        window = startedWindow();
        EXPECT_EQ(window->batchID->text(), c.shown);
    }
}

TEST(FileControlNumber, ANumberTypedOverTheOfferIsStoredAsTyped)
{
    savePref("myAccount", "Main");
    savePref("MainbankList", kPayeeMatch);
    savePref("MainbatchID", "0099");
    auto window = startedWindow();
    window->batchID->setText("7");
    window->saveSettings->click();
    EXPECT_EQ(stored("MainbatchID"), "7");
    window = startedWindow();
    EXPECT_EQ(window->batchID->text(), "8");

    // Other formats keep the batch ID as stored.
    savePref("MainbankList", "Chase - CSV");
    savePref("MainbatchID", "0099");
    window = startedWindow();
    EXPECT_EQ(window->batchID->text(), "0099");
    window->saveSettings->click();
    EXPECT_EQ(stored("MainbatchID"), "0099");
}

// The start reads the store and writes nothing that is stored already; the
// window's Save and a dialog's save are one commit each.
TEST(UserSettings, StartingAndSavingTakeOneCommitAtMost)
{
    savePref("savedAccts", "|<Add New>|Alpha");
    savePref("myAccount", "Alpha");
    savePref("AlphaexportedTransactions", "501|001|01/05/2024|Acme,");
    const QString file = settingsFilePath(currentProduct.settingsAppName);
    const QByteArray before = readFileBytes(file);
    CountedStore counted;

    auto window = startedWindow();
    EXPECT_LE(counted.store.commits, 1);
    EXPECT_EQ(readFileBytes(file), before);

    counted.store.commits = 0;
    window->remoteID->setText(" R1 ");
    window->saveSettings->click();
    EXPECT_EQ(counted.store.commits, 1);
    EXPECT_EQ(stored("AlpharemoteID"), "R1");
    EXPECT_EQ(stored("myAccount"), "Alpha");

    counted.store.commits = 0;
    EXPECT_TRUE(storeDialogSettings({{"AlphatimeStamp", "1"}, {"AlphareviewTimeStamp", "0"}}));
    EXPECT_EQ(counted.store.commits, 1);
    EXPECT_EQ(stored("AlphatimeStamp"), "1");
}

// What stands in place of the settings file when the program starts: a
// message naming the file at once, or for the bytes of a file, the store as
// it reads them (an empty store); never a wait.
TEST(UserSettings, TheStartNamesASettingsFileItCannotReadAtOnce)
{
    const QString file = settingsFilePath(currentProduct.settingsAppName);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    QByteArray noise(4096, Qt::Uninitialized);
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 256);
    const QString notAFile = "The program's settings could not be read: no account and no setting can be shown or "
                             "saved.\r\n\r\nError: The settings file "
        + file + " cannot be used: it is not a file (a folder or another kind of file stands in its place).";
    const struct {
        const char *name;
        std::function<void()> make;
        QString message; // "" for none
    } cases[] = {
        {"a folder", [&] { QDir().mkpath(file); }, notAFile},
        {"a pipe", [&] { ::mkfifo(QFile::encodeName(file).constData(), 0600); }, notAFile},
        {"a file that cannot be read",
         [&] {
             writeFileBytes(file, "[Prefs]\nmyAccount=Main\n");
             setFileFaults(
                 [&](const QString &at, FileStep step) { return at == file && step == FileStep::Read ? EACCES : 0; });
         },
         "The program's settings could not be read: no account and no setting can be shown or saved.\r\n\r\n"
         "Error: The settings file "
             + file + " cannot be read: Permission denied."},
        {"4 KB of noise", [&] { writeFileBytes(file, noise); }, ""},
        {"an empty file", [&] { writeFileBytes(file, QByteArray()); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        forgetSettingsFiles();
        c.make();
        FakeMessageSink messages;
        QElapsedTimer timer;
        timer.start();
        auto window = startedWindow();
        EXPECT_LT(timer.elapsed(), 1000);
        setFileFaults(nullptr);
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.count(), 0) << messages.texts().join('|').toStdString();
        } else {
            ASSERT_GE(messages.count(), 1);
            EXPECT_EQ(messages.shown().first().text, c.message);
            EXPECT_EQ(messages.shown().first().icon, MessageIcon::Critical);
        }
        window.reset();
        QDir(file).removeRecursively();
        QFile::remove(file);
    }
}
