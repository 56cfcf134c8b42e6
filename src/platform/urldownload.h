#pragma once
// Downloading one small file over HTTP(S) into a local file, waiting for it
// in a local event loop (the caller's thread keeps handling events, but the
// call returns only when the download has ended).

#include <QString>

struct DownloadLimits {
    // The whole download, from the request to the last byte, ends after this
    // many milliseconds at the latest.
    int timeoutMs = 10000;
    // A larger body is refused.
    qint64 maxBytes = 1024 * 1024;
};

enum class DownloadOutcome {
    Saved,      // status 200, body within the limit, file replaced
    Failed,     // no answer (no network, refused, TLS error, invalid address)
    BadStatus,  // the server answered with a status other than 200
    TooLarge,   // the body is larger than the limit
    TimedOut,   // the time-out ran out first
    SaveFailed, // the local file could not be written
};

// Downloads url into localPath. Only a complete body of a status-200 answer
// replaces the file, atomically (written beside it and renamed over it);
// every other outcome leaves an existing file as it was. The request asks
// every cache on the way for a fresh copy.
DownloadOutcome downloadToFile(const QString &url, const QString &localPath,
                               const DownloadLimits &limits = DownloadLimits());
