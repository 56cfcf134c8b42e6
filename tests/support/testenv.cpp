// Test programs run with a private settings store, home, cache and temporary
// folder, and without a screen.

#include "testenv.h"

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/filedialogs.h"
#include "platform/messagesink.h"
#include "platform/regionalprofile.h"
#include "platform/settingsstore.h"
#include "platform/wholefile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <vector>

namespace {

QTemporaryDir *g_scratch = nullptr;
// The folder of the test running: its scratch files, config, home and temporary folder.
QString g_testFolder;

std::vector<void (*)()> &stateResets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

// Gives each test fresh folders (under the program's scratch folder, kept
// to its end: a fixture made once may still point into an earlier one) and
// the platform's state as a program starts with it, then the registered
// layers' state.
class FreshStateListener : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStateListener(QString root)
        : m_root(std::move(root))
    {
    }

    void OnTestStart(const ::testing::TestInfo &) override
    {
        const QString folder = m_root + QStringLiteral("/test%1").arg(++m_count);
        QDir().mkpath(folder + QStringLiteral("/config"));
        QDir().mkpath(folder + QStringLiteral("/home/Documents"));
        QDir().mkpath(folder + QStringLiteral("/tmp"));
        QDir().mkpath(folder + QStringLiteral("/cache"));
        const QByteArray path = QFile::encodeName(folder);
        qputenv("XDG_CONFIG_HOME", path + "/config");
        qputenv("HOME", path + "/home");
        qputenv("XDG_DOCUMENTS_DIR", path + "/home/Documents");
        qputenv("TMPDIR", path + "/tmp");
        qputenv("XDG_CACHE_HOME", path + "/cache");
        g_testFolder = folder;

        forgetSettingsFiles();
        setSettingsStore(nullptr);
        setClock(nullptr);
        setMessageSink(nullptr);
        setFileDialogs(nullptr);
        setDesktopServices(nullptr);
        setRegionalProfile(nullptr);
        setFileFaults(nullptr);
        for (void (*reset)() : stateResets())
            reset();
    }

private:
    QString m_root;
    int m_count = 0;
};

} // namespace

void addTestStateReset(void (*reset)())
{
    stateResets().push_back(reset);
}

bool inAProcessOfItsOwn()
{
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 1)
        return true;
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name
        = QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + name});
    const bool finished = child.waitForFinished(-1);
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << name.toStdString() << " failed in a process of its own";
    return false;
}

QString testScratchDir()
{
    if (!g_testFolder.isEmpty())
        return g_testFolder;
    return g_scratch ? g_scratch->path() : QDir::tempPath();
}

QByteArray readFileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QString testDataPath(const QString &relative)
{
    return QStringLiteral(VORLITH_TEST_DATA_DIR) + QLatin1Char('/') + relative;
}

void resetPeakMemory()
{
    // Writing 5 to clear_refs sets the peak back to the memory in use now.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

qint64 peakMemoryBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

int runTestProgram(int &argc, char **argv, const std::function<std::unique_ptr<QCoreApplication>()> &makeApplication)
{
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir scratch;
    g_scratch = &scratch;
    const QByteArray root = scratch.path().toUtf8();
    QDir(scratch.path()).mkpath(QStringLiteral("config"));
    QDir(scratch.path()).mkpath(QStringLiteral("home/Documents"));
    QDir(scratch.path()).mkpath(QStringLiteral("tmp"));
    QDir(scratch.path()).mkpath(QStringLiteral("cache"));
    QDir(scratch.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(scratch.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("HOME", root + "/home");
    qputenv("TMPDIR", root + "/tmp");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_DOCUMENTS_DIR", root + "/home/Documents");
    if (qEnvironmentVariableIsEmpty("VORLITH_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const std::unique_ptr<QCoreApplication> app = makeApplication();
    QDir(scratch.path()).mkpath(QStringLiteral("tests"));
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new FreshStateListener(scratch.path() + QStringLiteral("/tests")));
    const int rc = RUN_ALL_TESTS();
    g_testFolder.clear();
    g_scratch = nullptr;
    return rc;
}
