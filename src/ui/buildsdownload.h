#pragma once
// The daily download of the maker's builds list: the start-up refreshes the
// stored copy (currentBuildsFilePath()) at most once a day;
// getProductInfo reads the newest build from it.

#include "platform/urldownload.h"

#include <QDate>
#include <QString>

// The day of the last successful download is the shared setting
// Setting::LastBuildFileDLDateSerial.

// The day number of a date: days since 30 December 1899 (1 January 2024 is 45292).
qint64 dateSerial(const QDate &date);

// Downloads url into localPath with the builds list's limits (10 seconds,
// 1 MiB); true when the file was replaced. A failure leaves the old file.
bool downloadFileFromURL(const QString &url, const QString &localPath);

// Downloads the builds list when the stored copy is missing or the stored
// day is not today's; stores today's day number after a successful download.
// True only when it downloaded in this call. Never shows a message; a
// failure leaves the old copy and the stored day, so the next start tries
// again.
bool downloadCurrentBuildsFile();

// For tests: the limits of the builds-list download (the default ones when never set).
void setBuildsDownloadLimitsForTests(const DownloadLimits &limits);
