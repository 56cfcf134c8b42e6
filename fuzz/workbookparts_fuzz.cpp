// Fuzz target: whole deflated workbooks of several parts (workbook, styles,
// shared strings, several sheets), read as the program reads a report
// workbook. Its mutator unpacks the archive, changes one part (or, now and
// then, the archive's bytes themselves) and packs it again, deflated, so
// that the changes reach the XML of every part instead of breaking the
// archive's checksums.

#include "fuzzsupport.h"
#include "packarchive.h"
#include "workbookcheck.h"
#include "workbookfixtures.h"

#include <zip.h>

#include <cstring>
#include <random>

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    initializeFuzzTarget(argc, argv);
    return 0;
}

namespace {

// Parts larger than this in all are not unpacked for a change.
constexpr zip_uint64_t kMaxUnpacked = 1 << 20;

// The entries of an archive in memory; false when it is no archive, or too
// large to unpack.
bool unpack(const QByteArray &bytes, ArchiveEntries &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source)
            zip_source_free(source);
        return false;
    }
    bool ok = true;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t stat;
        ok = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
            && (stat.valid & ZIP_STAT_NAME) && (total += stat.size) <= kMaxUnpacked;
        zip_file_t *file = ok ? zip_fopen_index(archive, zip_uint64_t(i), 0) : nullptr;
        if (!file) {
            ok = false;
            break;
        }
        QByteArray content(qsizetype(stat.size), Qt::Uninitialized);
        ok = zip_fread(file, content.data(), stat.size) == zip_int64_t(stat.size);
        zip_fclose(file);
        entries.append({QString::fromUtf8(stat.name), content});
    }
    zip_discard(archive);
    return ok;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    ArchiveEntries entries;
    if (random() % 16 == 0 || !unpack(inputBytes(data, size), entries) || entries.isEmpty())
        return LLVMFuzzerMutate(data, size, maxSize);

    // One part changed, at most doubled in size.
    auto &part = entries[qsizetype(random() % zip_uint64_t(entries.size()))].second;
    const std::size_t room = std::size_t(part.size()) * 2 + 64;
    QByteArray changed(qsizetype(room), '\0');
    std::memcpy(changed.data(), part.constData(), std::size_t(part.size()));
    changed.resize(
        qsizetype(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(changed.data()), std::size_t(part.size()), room)));
    part = changed;

    const QByteArray archive = packArchive(entries);
    if (archive.isEmpty() || std::size_t(archive.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, archive.constData(), std::size_t(archive.size()));
    return std::size_t(archive.size());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    readAndCheckWorkbook(inputBytes(data, size), ReportKind(1 + size % 4));
    return 0;
}
