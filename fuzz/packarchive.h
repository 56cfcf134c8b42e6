#pragma once
// Packs archive entries into a ZIP archive in memory, for the fuzz targets
// that make a workbook per input. libzip would do the same, but it sets up
// and frees a deflate stream (several hundred KiB, mapped and unmapped under
// the sanitizers) for every entry and looks up the local time for each one:
// that cost most of a small workbook's whole fuzzing time. Here one deflate
// stream serves every entry of the process, and every entry bears the same
// fixed time.

#include "workbookfixtures.h"

#include <QByteArray>

#include <QList>

#include <cstdint>

// An entry as the archive holds it: its bytes packed by the method (0 stored,
// 8 deflated), the checksum and size of its bytes unpacked.
struct PackedEntry {
    QString name;
    QByteArray data;
    std::uint32_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
};

// The entry of the name and bytes, deflated or (stored) not; false when it
// could not be deflated.
bool packEntry(const QString &name, const QByteArray &content, bool stored, PackedEntry &entry);

// The archive of the entries, deflated or (stored) not; empty when an entry
// could not be deflated.
QByteArray packArchive(const ArchiveEntries &entries, bool stored = false);
// The archive of entries packed already, in their order.
QByteArray packArchive(const QList<PackedEntry> &entries);
