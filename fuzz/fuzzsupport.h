#pragma once
// What every fuzz target shares: a private settings, home and temporary
// folder for the process, messages swallowed instead of printed, a scratch
// folder for inputs that the code under test reads from disk, and a check
// that stops the run with the input kept when an expectation fails.

#include <QByteArray>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Called from LLVMFuzzerInitialize: sets up the folders and the message sink.
void initializeFuzzTarget(int *argc, char ***argv);

// The input's bytes, not copied: valid during the call only.
inline QByteArray inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

// A text of up to maxLength characters taken from the input (as
// FuzzedDataProvider's ConsumeRandomLengthString ends it), each byte one
// Latin-1 character.
inline QString consumeLatin1Text(FuzzedDataProvider &input, std::size_t maxLength)
{
    const std::string bytes = input.ConsumeRandomLengthString(maxLength);
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

// A path inside the process's scratch folder.
QString scratchPath(const QString &name);

// Writes the bytes to path; false when the file could not be written.
bool writeScratchFile(const QString &path, const std::uint8_t *data, std::size_t size);
bool writeScratchFile(const QString &path, const QByteArray &bytes);

// Messages shown since the last call (the program tells the user about
// refused input; a target may expect a message where the call failed).
int takeShownMessageCount();

[[noreturn]] void fuzzCheckFailed(const char *condition, const char *file, int line);

// Like assert, but also in release builds and with the condition printed.
#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            fuzzCheckFailed(#condition, __FILE__, __LINE__);                                                           \
    } while (false)
