// Fuzz target: the reader of an export history file. The whole input is read
// as a file: it never crashes, and a history it gives is read back alike
// from the file written of it. The input also gives a key and a history:
// the file written of them reads back exactly under its key, under no other
// key, and no part of it cut short reads as a history.

#include "foundation/historyfiles.h"
#include "fuzzsupport.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString problem;
    QString key;
    const std::optional<QString> read = parseHistoryFile(inputBytes(data, size), QString(), problem, &key);
    if (read) {
        const std::optional<QString> again = parseHistoryFile(historyFileBytes(key, *read), key, problem);
        FUZZ_CHECK(again && *again == *read);
    } else {
        FUZZ_CHECK(!problem.isEmpty());
    }

    FuzzedDataProvider input(data, size);
    const std::string keyBytes = input.ConsumeRandomLengthString(64);
    const std::string otherKeyBytes = input.ConsumeRandomLengthString(64);
    const std::string historyBytes = input.ConsumeRemainingBytesAsString();
    const QString fileKey = QString::fromUtf8(keyBytes.data(), qsizetype(keyBytes.size()));
    const QString otherKey = QString::fromUtf8(otherKeyBytes.data(), qsizetype(otherKeyBytes.size()));
    const QString history = QString::fromUtf8(historyBytes.data(), qsizetype(historyBytes.size()));
    const QByteArray file = historyFileBytes(fileKey, history);
    if (fileKey.isEmpty())
        return 0; // any key is taken for an empty one
    const std::optional<QString> back = parseHistoryFile(file, fileKey, problem);
    FUZZ_CHECK(back && *back == history);
    if (otherKey != fileKey && !otherKey.isEmpty())
        FUZZ_CHECK(!parseHistoryFile(file, otherKey, problem));
    // Every cut but that of the last line end leaves no history.
    for (qsizetype cut = 0; cut + 1 < file.size(); cut += 1 + cut / 8)
        FUZZ_CHECK(!parseHistoryFile(QByteArrayView(file).first(cut), fileKey, problem));
    return 0;
}
