#pragma once
// Helpers shared by the tests.

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QCoreApplication;

// A folder that exists for the whole test program and is removed at its end.
QString testScratchDir();

// Reads a whole file as bytes ("" when it cannot be read).
QByteArray readFileBytes(const QString &path);
// Writes bytes to a file, creating its folder; false on failure.
bool writeFileBytes(const QString &path, const QByteArray &bytes);
// Path of a file under tests/data.
QString testDataPath(const QString &relative);
// Path of a fuzz seed under tests/fuzz/seeds ("workbook/x.xlsx").
QString fuzzSeedPath(const QString &relative);

// The process's peak resident memory: resetPeakMemory starts a new
// measurement, peakMemoryBytes gives the peak since then (-1 when the system
// does not say).
void resetPeakMemory();
qint64 peakMemoryBytes();

// The body of a test program's main: gives the program its private folders
// and environment, makes its application object (after the environment is
// set) and runs every test.
int runTestProgram(int &argc, char **argv, const std::function<std::unique_ptr<QCoreApplication>()> &makeApplication);
