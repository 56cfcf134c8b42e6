#pragma once
// Helpers shared by the tests.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QCoreApplication;

// The running test's own folder (outside a test, the program's), which
// exists until the test program ends and is removed then.
QString testScratchDir();

// Reads a whole file as bytes ("" when it cannot be read).
QByteArray readFileBytes(const QString &path);
// Writes bytes to a file, creating its folder; false on failure.
bool writeFileBytes(const QString &path, const QByteArray &bytes);
// Path of a file under tests/data.
QString testDataPath(const QString &relative);

// The process's peak resident memory: resetPeakMemory starts a new
// measurement, peakMemoryBytes gives the peak since then (-1 when the system
// does not say).
void resetPeakMemory();
qint64 peakMemoryBytes();

// Every test starts from a fresh state: its own scratch folder, config
// folder, home, Documents, cache and temporary folder (XDG_CONFIG_HOME, HOME,
// XDG_DOCUMENTS_DIR, XDG_CACHE_HOME, TMPDIR), no settings file
// contents kept from before, and the platform's services as a program starts
// with them (settings store, clock, message sink, file dialogs, desktop,
// regional profile). The state of a layer above the platform is put back by
// the function its test support registers here (tests/support/state).
void addTestStateReset(void (*reset)());

// For a test that measures the whole process (its peak memory), named so:
// true in a process that runs this test alone; otherwise runs the test alone
// in a child process of this program, fails the test when the child fails,
// and returns false (the test then returns).
bool inAProcessOfItsOwn();

// The body of a test program's main: gives the program its private folders
// and environment, makes its application object (after the environment is
// set) and runs every test.
int runTestProgram(int &argc, char **argv, const std::function<std::unique_ptr<QCoreApplication>()> &makeApplication);
