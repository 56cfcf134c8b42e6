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

// The archive of the entries, deflated or (stored) not; empty when an entry
// could not be deflated.
QByteArray packArchive(const ArchiveEntries &entries, bool stored = false);
