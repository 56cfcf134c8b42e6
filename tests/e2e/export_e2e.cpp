// export-e2e: runs one export as a user pressing "Create PositivePay File" does.
//
//   export-e2e --config DIR --now YYYY-MM-DDTHH:MM:SS --pref KEY=VALUE ... [--keep]
//              [--import-settings FILE] [--report FILE] [--click-create] [--export-settings]
//
// Writes each --pref into a fresh settings store in DIR (XDG_CONFIG_HOME; the
// program's settings files and export histories of an earlier run there are
// removed first; with
// --keep they stay, and the --pref values are written over them), starts the
// main window offscreen (its start-up loads the account named by
// "myAccount"), fixes the clock. With --import-settings it then imports the
// settings backup FILE as the Backup menu's Import Settings does (the file
// dialog gives FILE; every question is answered Yes). With --report the
// window's report box is given FILE (as a user types it; the store is not
// written before the run). With --click-create it presses the button.
// Every message box is answered with its default button and printed as one
// line "title|text"; so is the success window (its caption and summary),
// which is then closed with OK. CR LF in a text shows as \n. With
// --export-settings the settings are then backed up to the path the backup
// dialog proposes, as its OK does. With --die-after STEP the process kills
// itself right after that step of the run's commit (journal, books, placed).
// Exit status: 0 when a bank file was created (the success window came), 1
// otherwise, 2 for a bad command line.

#include "e2eprinting.h"
#include "foundation/historyfiles.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingsfile.h"
#include "platform/clock.h"
#include "platform/filedialogs.h"
#include "platform/messagesink.h"
#include "platform/settingsstore.h"
#include "run/exportrun.h"
#include "ui/dialogservices.h"
#include "ui/exportwindow.h"
#include "ui/successmessageform.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

struct Options {
    QString configDir;
    QDateTime now;
    QList<QPair<QString, QString>> prefs;
    bool keep = false;
    QString importSettings;
    QString report;
    bool clickCreate = false;
    bool exportSettings = false;
    std::optional<RunStep> dieAfter;
};

// The window's services: the settings file as the program has it, nothing
// else (no download, no dialog).
class SettingsFileServices : public NullDialogServices {
public:
    QString getDefaultSettingsFilePath() override { return ::getDefaultSettingsFilePath(); }
    void exportSettings(const QString &path) override { ::exportSettings(path); }
    QString importSettings(const QString &path) override { return ::importSettings(path); }
};

// The file dialogs of a user who picks one file in every dialog.
class ChosenFileDialogs : public FileDialogs {
public:
    explicit ChosenFileDialogs(const QString &path)
        : m_path(path)
    {
    }
    FileDialogResult show(FileDialogMode, const FileDialogSetup &setup) override
    {
        return FileDialogResult::chosen(m_path, setup.filterIndex);
    }

private:
    QString m_path;
};

int usage(const char *problem)
{
    std::fprintf(stderr,
                 "export-e2e: %s\nusage: export-e2e --config DIR --now YYYY-MM-DDTHH:MM:SS "
                 "[--pref KEY=VALUE ...] [--keep] [--import-settings FILE] [--report FILE] [--click-create] "
                 "[--export-settings] [--die-after journal|books|placed]\n",
                 problem);
    return 2;
}

// Reads the command line; an error text when it is not usable.
const char *parseArguments(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (argument == QLatin1String("--click-create")) {
            options.clickCreate = true;
        } else if (argument == QLatin1String("--export-settings")) {
            options.exportSettings = true;
        } else if (argument == QLatin1String("--die-after") && hasValue) {
            const QString step = QString::fromLocal8Bit(argv[++i]);
            if (step == QLatin1String("journal"))
                options.dieAfter = RunStep::Journal;
            else if (step == QLatin1String("books"))
                options.dieAfter = RunStep::Books;
            else if (step == QLatin1String("placed"))
                options.dieAfter = RunStep::Placed;
            else
                return "--die-after wants journal, books or placed";
        } else if (argument == QLatin1String("--keep")) {
            options.keep = true;
        } else if (argument == QLatin1String("--import-settings") && hasValue) {
            options.importSettings = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--report") && hasValue) {
            options.report = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--config") && hasValue) {
            options.configDir = QString::fromLocal8Bit(argv[++i]);
        } else if (argument == QLatin1String("--now") && hasValue) {
            options.now
                = QDateTime::fromString(QString::fromLocal8Bit(argv[++i]), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            if (!options.now.isValid())
                return "--now wants YYYY-MM-DDTHH:MM:SS";
        } else if (argument == QLatin1String("--pref") && hasValue) {
            const QString pair = QString::fromLocal8Bit(argv[++i]);
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            if (equals <= 0)
                return "--pref wants KEY=VALUE";
            options.prefs.append({pair.left(equals), pair.mid(equals + 1)});
        } else {
            return "unknown or incomplete argument";
        }
    }
    if (options.configDir.isEmpty() || !options.now.isValid())
        return "--config and --now are required";
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (const char *problem = parseArguments(argc, argv, options))
        return usage(problem);
    if (!QDir().mkpath(options.configDir))
        return usage("the config folder cannot be made");
    qputenv("XDG_CONFIG_HOME", QDir(options.configDir).absolutePath().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    PrintingMessageSink messages;
    setMessageSink(&messages);
    FixedClock clock(options.now);
    setClock(&clock);

    // A fresh store: the settings and the export histories of an earlier run
    // in the same folder go, unless they are to be kept.
    currentProduct = getProductInfo();
    if (!options.keep) {
        for (const QString &appName : {currentProduct.settingsAppName, kSharedSettingsAppName}) {
            const QString path = settingsFilePath(appName);
            if (QFile::exists(path) && !QFile::remove(path))
                return usage("an earlier settings file cannot be removed");
        }
        QDir histories(historyFilesFolder());
        if (histories.exists() && !histories.removeRecursively())
            return usage("the export histories of an earlier run cannot be removed");
    }
    for (const auto &pref : std::as_const(options.prefs)) {
        if (!savePref(pref.first, pref.second))
            return usage("a setting could not be stored");
    }

    bool created = false;
    {
        SettingsFileServices services;
        ExportWindow window(&services);
        window.Form_Load();
        window.show();
        if (!options.importSettings.isEmpty()) {
            ChosenFileDialogs dialogs(options.importSettings);
            setFileDialogs(&dialogs);
            messages.answerYes = true;
            window.Import->trigger();
            messages.answerYes = false;
            setFileDialogs(nullptr);
        }
        if (!options.report.isEmpty())
            window.reportFileName->setText(options.report);
        if (options.clickCreate) {
            // The success window comes exactly when a bank file was created:
            // print it and press its OK.
            QTimer watcher;
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                auto *form = qobject_cast<SuccessMessageForm *>(QApplication::activeModalWidget());
                if (!form || !form->isVisible())
                    return;
                created = true;
                printLine(form->windowTitle(), form->message());
                form->OKButton->click();
            });
            watcher.start(5);
            // The process is killed right after a step of the run's commit,
            // as a power cut or a kill would end it.
            RunStepFaults faults;
            faults.endAfter = [&](RunStep step) {
                if (options.dieAfter == step)
                    ::raise(SIGKILL);
                return false;
            };
            setRunStepFaults(&faults);
            window.myCreate->click();
            setRunStepFaults(nullptr);
        }
    }
    if (options.exportSettings)
        exportSettings(getDefaultSettingsFilePath());
    setClock(nullptr);
    setMessageSink(nullptr);
    return created ? 0 : 1;
}
