// Fuzz target: the reader of a run's journal. Whatever the bytes, it gives a
// journal or none, never a crash; a journal it gives is written and read
// again alike; and a journal written by the program and then damaged (cut
// short) is never read as another journal.

#include "fuzzsupport.h"
#include "run/runjournal.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

bool sameJournal(const BooksOfARun &a, const BooksOfARun &b)
{
    return a.accountKey == b.accountKey && a.target == b.target && a.fileLength == b.fileLength
        && a.fileSha256 == b.fileSha256 && a.heldFile == b.heldFile && a.entries == b.entries && a.checks == b.checks
        && a.batchNum == b.batchNum && a.formerBatchNum == b.formerBatchNum && a.exportCount == b.exportCount;
}

QString textOf(FuzzedDataProvider &input, std::size_t maxLength)
{
    const std::string bytes = input.ConsumeRandomLengthString(maxLength);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::optional<QString> optionalTextOf(FuzzedDataProvider &input)
{
    return input.ConsumeBool() ? std::optional<QString>(textOf(input, 12)) : std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<BooksOfARun> read = parseJournal(inputBytes(data, size));
    if (read) {
        const std::optional<BooksOfARun> again = parseJournal(journalBytes(*read));
        FUZZ_CHECK(again && sameJournal(*again, *read));
    }

    // A journal made of the input's texts reads back exactly; cut short, it
    // reads as none.
    FuzzedDataProvider input(data, size);
    BooksOfARun books;
    books.accountKey = textOf(input, 40);
    books.target = textOf(input, 80);
    books.fileLength = input.ConsumeIntegralInRange<qint64>(-1, qint64(1) << 40);
    books.fileSha256 = textOf(input, 64);
    books.heldFile = textOf(input, 20);
    books.entries = textOf(input, 200);
    const int checks = input.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < checks; ++i)
        books.checks.append(textOf(input, 12));
    books.batchNum = optionalTextOf(input);
    books.formerBatchNum = optionalTextOf(input);
    books.exportCount = optionalTextOf(input);
    const QByteArray bytes = journalBytes(books);
    const std::optional<BooksOfARun> back = parseJournal(bytes);
    if (books.accountKey.isEmpty() || books.target.isEmpty()) {
        FUZZ_CHECK(!back);
        return 0;
    }
    FUZZ_CHECK(back.has_value());
    // An earlier build's empty batch number meant none.
    if (books.batchNum && books.batchNum->isEmpty())
        books.batchNum.reset();
    FUZZ_CHECK(sameJournal(*back, books));
    for (qsizetype cut = 0; cut < bytes.size(); cut += 1 + cut / 4)
        FUZZ_CHECK(!parseJournal(QByteArrayView(bytes).first(cut)));
    return 0;
}
