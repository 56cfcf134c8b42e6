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

// The entries of an archive in memory as it holds them, with the one at
// change (drawn from its number of entries) unpacked as well; false when it is
// no archive, or too large to unpack. The other entries are copied packed:
// unpacking and packing them again took most of the fuzzing time.
bool unpack(const QByteArray &bytes, std::minstd_rand &random, QList<PackedEntry> &entries, qsizetype &change,
            QByteArray &content)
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
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool ok = count > 0;
    change = ok ? qsizetype(random() % zip_uint64_t(count)) : 0;
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        zip_stat_t stat;
        const zip_uint64_t wanted
            = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_NAME | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
        ok = zip_stat_index(archive, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & wanted) == wanted
            && (total += stat.size) <= kMaxUnpacked && stat.comp_size <= kMaxUnpacked;
        if (!ok)
            break;
        PackedEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.method = stat.comp_method;
        entry.crc = stat.crc;
        entry.size = std::uint32_t(stat.size);
        for (const bool packed : {true, false}) {
            if (!packed && i != change)
                break;
            zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), packed ? ZIP_FL_COMPRESSED : 0);
            if (!file) {
                ok = false;
                break;
            }
            const zip_uint64_t size = packed ? stat.comp_size : stat.size;
            QByteArray &into = packed ? entry.data : content;
            into = QByteArray(qsizetype(size), Qt::Uninitialized);
            ok = zip_fread(file, into.data(), size) == zip_int64_t(size);
            zip_fclose(file);
            if (!ok)
                break;
        }
        entries.append(entry);
    }
    zip_discard(archive);
    return ok;
}

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    QList<PackedEntry> entries;
    qsizetype change = 0;
    QByteArray part;
    if (random() % 16 == 0 || !unpack(inputBytes(data, size), random, entries, change, part))
        return LLVMFuzzerMutate(data, size, maxSize);

    // One part changed, at most doubled in size.
    const std::size_t room = std::size_t(part.size()) * 2 + 64;
    QByteArray changed(qsizetype(room), '\0');
    std::memcpy(changed.data(), part.constData(), std::size_t(part.size()));
    changed.resize(
        qsizetype(LLVMFuzzerMutate(reinterpret_cast<uint8_t *>(changed.data()), std::size_t(part.size()), room)));
    if (!packEntry(entries.at(change).name, changed, false, entries[change]))
        return LLVMFuzzerMutate(data, size, maxSize);

    const QByteArray archive = packArchive(entries);
    if (std::size_t(archive.size()) > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, archive.constData(), std::size_t(archive.size()));
    return std::size_t(archive.size());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    readAndCheckWorkbook(inputBytes(data, size), ReportKind(1 + size % 4));
    return 0;
}
