// Takes pictures of the main window and of every dialog as a new user meets
// them, on the offscreen platform and with private, empty settings, so that
// the windows can be checked by eye:
//
//     cmake --build build --target vorlith_screenshots
//     build/vorlith_screenshots [FOLDER]      (default: screenshots)
//
// The pictures are PNG files named by order and window. The program's own
// settings, home and Documents are never touched.

#include "foundation/customformat.h"
#include "foundation/prefs.h"
#include "foundation/settingskeys.h"
#include "intake/exportresult.h"
#include "platform/desktop.h"
#include "platform/gui/formcombobox.h"
#include "platform/gui/qtfiledialogs.h"
#include "platform/gui/qtmessagesink.h"
#include "run/runsummary.h"
#include "ui/customformatdialog.h"
#include "ui/directurldialog.h"
#include "ui/exportwindow.h"
#include "ui/programdialogservices.h"
#include "ui/successmessageform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <functional>

namespace {

// The program's dialogs without the start-up's download of the builds list.
class OfflineServices : public ProgramDialogServices {
public:
    bool downloadCurrentBuildsFile() override { return false; }
};

QString g_folder;
int g_count = 0;

void save(QWidget *window, const QString &name)
{
    const QString path = QStringLiteral("%1/%2-%3.png").arg(g_folder).arg(++g_count, 2, 10, QLatin1Char('0')).arg(name);
    if (!window->grab().save(path))
        QTextStream(stderr) << "cannot write " << path << "\n";
    else
        QTextStream(stdout) << path << "\n";
}

// Closes a modal window as its frame's close button does.
void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// Runs `then` on the next modal window once it is shown; `act` runs the
// command that shows it.
void whenModal(const QString &name, const std::function<void(QWidget *)> &then, const std::function<void()> &act)
{
    auto *poll = new QTimer;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, [poll, name, then, waited] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (waited.elapsed() > 5000) {
                QTextStream(stderr) << "no window for " << name << "\n";
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        QApplication::processEvents();
        then(modal);
    });
    poll->start(50);
    act();
}

// Pictures the next modal window once it is shown, then closes it; `act`
// runs the command that shows it.
void shootModal(const QString &name, const std::function<void()> &act)
{
    whenModal(
        name,
        [name](QWidget *modal) {
            save(modal, name);
            closeModal(modal);
        },
        act);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A new user: empty settings, home and Documents of its own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/.cache")).toLocal8Bit());
    QDir(home.path()).mkpath(QStringLiteral("Documents"));

    QApplication app(argc, argv);
    g_folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots")).absolutePath();
    QDir().mkpath(g_folder);

    QtMessageSink messages;
    setMessageSink(&messages);
    QtFileDialogs fileDialogs;
    setFileDialogs(&fileDialogs);

    OfflineServices services;
    ExportWindow window(&services);
    services.setParentWindow(&window);
    window.Form_Load();
    window.show();
    QApplication::processEvents();
    save(&window, QStringLiteral("main-first-start"));

    // Create with the account prompt still in the box.
    shootModal(QStringLiteral("message-account-required"), [&] { window.myCreate->click(); });
    shootModal(QStringLiteral("report-picker"), [&] { window.selectReport->click(); });
    shootModal(QStringLiteral("add-account"), [&] { window.myAccount->setListIndex(0); });
    window.myAccount->setText(QStringLiteral("Operating"));
    window.addAccountIfNew(QStringLiteral("Operating"));
    window.myAccount->selectEntryMatchingText();

    for (const char *format :
         {"PNC Pinacle - Fixed - Payee", "Royal Bank of Canada - Payee Match 2.0", "Frost Bank - Legacy",
          "Citibank - Standard Positive Pay", "Truist Bank - Integrated Payables Streamlined - Check Print"}) {
        window.bankList->setText(QString::fromUtf8(format));
        QApplication::processEvents();
        save(&window,
             QStringLiteral("main-")
                 + QString::fromUtf8(format)
                       .replace(QLatin1Char(' '), QString())
                       .replace(QLatin1Char('/'), QLatin1Char('-')));
    }

    shootModal(QStringLiteral("company-address"), [&] { window.loadCoInfoSettings->click(); });
    // Enter presses the button with the focus, drawn as the default button then.
    whenModal(
        QStringLiteral("company-address-cancel-focused"),
        [](QWidget *modal) {
            modal->findChild<QPushButton *>(QStringLiteral("cancelClose"))->setFocus();
            QApplication::processEvents();
            save(modal, QStringLiteral("company-address-cancel-focused"));
            closeModal(modal);
        },
        [&] { window.loadCoInfoSettings->click(); });
    shootModal(QStringLiteral("contact-reports"), [&] { window.additionalReports->click(); });
    saveSetting(
        Setting::exportedTransactions, QStringLiteral("Operating"),
        QStringLiteral(",1001|004|01/05/2024|Acme Tools,998|003|12/28/2023|Bob Smith,997|003|12/27/2023|Cole|VOID,"));
    shootModal(QStringLiteral("export-history"), [&] { window.loadSkipExportSettings->click(); });
    shootModal(QStringLiteral("options"), [&] { window.Options_Click(); });
    shootModal(QStringLiteral("about"), [&] { window.AboutMe_Click(); });
    shootModal(QStringLiteral("custom-format"), [&] { window.editFormat_Click(); });
    // Save refuses an empty name and asks before it replaces another format.
    CustomFormatDefinition payroll;
    payroll.fields[0] = QStringLiteral("Payee");
    saveCustomFormatDefinition(QStringLiteral("Payroll"), payroll);
    whenModal(
        QStringLiteral("custom-format"),
        [](QWidget *modal) {
            auto *editor = qobject_cast<CustomFormatDialog *>(modal);
            editor->CustomField[0]->setText(QStringLiteral("Check Number"));
            editor->saveAsName->clear();
            shootModal(QStringLiteral("message-custom-format-no-name"), [editor] { editor->saveSettings->click(); });
            editor->saveAsName->setText(QStringLiteral("Payroll"));
            shootModal(QStringLiteral("question-custom-format-replace"), [editor] { editor->saveSettings->click(); });
            closeModal(editor);
        },
        [&] { window.editFormat_Click(); });
    deleteCustomFormatDefinition(QStringLiteral("Payroll"));
    shootModal(QStringLiteral("url-error"), [&] {
        showDirectUrl(QStringLiteral("https://example.com/support"),
                      DesktopResult::failure(2, QStringLiteral("No browser was found.")));
    });

    // The menus from the keyboard: F10 highlights the first entry; a menu
    // open shows its entries' access keys.
    QApplication::setActiveWindow(&window);
    window.fileName->setFocus();
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(window.fileName, &f10);
    QApplication::processEvents();
    save(&window, QStringLiteral("main-menu-bar-after-F10"));
    for (QMenu *menu : {window.Backup, window.Helpx}) {
        window.menuBar()->setActiveAction(menu->menuAction());
        QApplication::processEvents();
        save(menu, QStringLiteral("menu-") + menu->objectName());
        menu->hide();
    }
    window.menuBar()->setActiveAction(nullptr);
    window.fileName->setFocus();

    RunSummaryInputs summary;
    summary.result.exportedCount = 42;
    summary.result.clearedCount = 17;
    summary.result.priorExportCount = 35;
    summary.result.voidedCount = 3;
    summary.result.formatDescription.describeFormat = true;
    summary.outputFileName = home.path() + QStringLiteral("/Documents/PositivePay Export.txt");
    summary.skipPriorChecks = true;
    shootModal(QStringLiteral("success"), [&] { showSuccessMessage(&window, runSummaryText(summary)); });

    setFileDialogs(nullptr);
    setMessageSink(nullptr);
    return 0;
}
