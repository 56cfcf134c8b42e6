// Test programs run with a private settings store, home and temporary folder,
// and without a screen.

#include "testenv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
QTemporaryDir *g_scratch = nullptr;
}

QString testScratchDir()
{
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

QString fuzzSeedPath(const QString &relative)
{
    return QStringLiteral(VORLITH_TEST_DATA_DIR) + QStringLiteral("/../fuzz/seeds/") + relative;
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
    QDir(scratch.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(scratch.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("HOME", root + "/home");
    qputenv("TMPDIR", root + "/tmp");
    qputenv("XDG_DOCUMENTS_DIR", root + "/home/Documents");
    if (qEnvironmentVariableIsEmpty("VORLITH_TEST_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const std::unique_ptr<QCoreApplication> app = makeApplication();
    const int rc = RUN_ALL_TESTS();
    g_scratch = nullptr;
    return rc;
}
