#include "packarchive.h"

#include <zlib.h>

#include <cstdint>

namespace {

void put16(QByteArray &out, std::uint32_t value)
{
    const char bytes[2] = {char(value & 0xff), char((value >> 8) & 0xff)};
    out.append(bytes, 2);
}

void put32(QByteArray &out, std::uint32_t value)
{
    const char bytes[4]
        = {char(value & 0xff), char((value >> 8) & 0xff), char((value >> 16) & 0xff), char((value >> 24) & 0xff)};
    out.append(bytes, 4);
}

// The sizes of the fixed parts of an entry's local header, of its directory
// record and of the archive's end record.
constexpr qsizetype kLocalHeader = 30;
constexpr qsizetype kDirectoryRecord = 46;
constexpr qsizetype kEndRecord = 22;

// 1 January 1980, 00:00, as the archive writes times.
constexpr std::uint32_t kDosTime = 0;
constexpr std::uint32_t kDosDate = (1 << 5) | 1;
constexpr std::uint32_t kMethodStored = 0;
constexpr std::uint32_t kMethodDeflated = 8;
constexpr std::uint32_t kVersion = 20;
constexpr std::uint32_t kUtf8Names = 1 << 11;

// Raw deflate (no zlib wrapper) of the bytes into out; false on failure.
bool deflateInto(const QByteArray &bytes, QByteArray &out)
{
    // Set up once, reset for each entry.
    static z_stream *const stream = [] {
        auto *made = new z_stream{};
        // The fastest level: what the reader sees is the same at any level.
        return deflateInit2(made, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK ? made : nullptr;
    }();
    if (!stream || deflateReset(stream) != Z_OK)
        return false;
    out.resize(qsizetype(deflateBound(stream, uLong(bytes.size()))));
    stream->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    stream->avail_in = uInt(bytes.size());
    stream->next_out = reinterpret_cast<Bytef *>(out.data());
    stream->avail_out = uInt(out.size());
    if (deflate(stream, Z_FINISH) != Z_STREAM_END)
        return false;
    out.resize(qsizetype(stream->total_out));
    return true;
}

} // namespace

bool packEntry(const QString &name, const QByteArray &content, bool stored, PackedEntry &entry)
{
    entry.name = name;
    entry.crc = std::uint32_t(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
    entry.size = std::uint32_t(content.size());
    entry.method = stored ? kMethodStored : kMethodDeflated;
    if (stored) {
        entry.data = content;
        return true;
    }
    return deflateInto(content, entry.data);
}

QByteArray packArchive(const ArchiveEntries &entries, bool stored)
{
    QList<PackedEntry> packed(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!packEntry(entries.at(i).first, entries.at(i).second, stored, packed[i]))
            return QByteArray();
    }
    return packArchive(packed);
}

QByteArray packArchive(const QList<PackedEntry> &entries)
{
    QByteArray archive;
    QByteArray directory;
    // Room for all of it at once.
    qsizetype room = kEndRecord;
    for (const PackedEntry &entry : entries)
        room += kLocalHeader + kDirectoryRecord + 2 * entry.name.size() * 3 + entry.data.size();
    archive.reserve(room);
    directory.reserve(entries.size() * (kDirectoryRecord + 64));
    for (const PackedEntry &entry : entries) {
        const QByteArray utf8Name = entry.name.toUtf8();
        const std::uint32_t offset = std::uint32_t(archive.size());

        // The fields the local header and the directory share, from the version needed on.
        QByteArray common;
        common.reserve(kLocalHeader - 4);
        put16(common, kVersion);
        put16(common, kUtf8Names);
        put16(common, entry.method);
        put16(common, kDosTime);
        put16(common, kDosDate);
        put32(common, entry.crc);
        put32(common, std::uint32_t(entry.data.size()));
        put32(common, entry.size);
        put16(common, std::uint32_t(utf8Name.size()));
        put16(common, 0); // extra field

        put32(archive, 0x04034b50);
        archive += common;
        archive += utf8Name;
        archive += entry.data;

        put32(directory, 0x02014b50);
        put16(directory, kVersion); // made by
        directory += common;
        put16(directory, 0); // comment
        put16(directory, 0); // disk
        put16(directory, 0); // internal attributes
        put32(directory, 0); // external attributes
        put32(directory, offset);
        directory += utf8Name;
    }
    const std::uint32_t directoryOffset = std::uint32_t(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0); // this disk
    put16(archive, 0); // the directory's disk
    put16(archive, std::uint32_t(entries.size()));
    put16(archive, std::uint32_t(entries.size()));
    put32(archive, std::uint32_t(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0); // comment
    return archive;
}
