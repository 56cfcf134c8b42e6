/*
 * Fetches one URL into memory while a local event loop waits. A body over maxBytes is refused and
 * the request is aborted at the deadline; only a complete status-200 body goes to writeWholeFile.
 * The reply's handlers share the locals body, tooLarge and timedOut, which are read once the loop
 * has ended.
 */
#include "platform/urldownload.h"

#include "platform/wholefile.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

DownloadOutcome downloadToFile(const QString &url, const QString &localPath, const DownloadLimits &limits)
{
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty() || localPath.isEmpty())
        return DownloadOutcome::Failed;

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Cache-Control", "no-cache");

    QNetworkReply *reply = manager.get(request);
    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;

    auto refuseTooLarge = [&] {
        tooLarge = true;
        body.clear();
        reply->abort();
    };
    // A Content-Length above the limit is refused before any of the body arrives.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > limits.maxBytes)
            refuseTooLarge();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (tooLarge)
            return;
        const qint64 room = limits.maxBytes - body.size();
        // Reading one byte more than the room left shows an overflow. With 1,048,576 allowed and
        // 1,048,000 held, up to 577 bytes are read; if all 577 arrive the body holds 1,048,577
        // bytes and is refused.
        body += reply->read(room + 1);
        if (body.size() > limits.maxBytes)
            refuseTooLarge();
    });

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
        timedOut = true;
        reply->abort();
    });
    deadline.start(limits.timeoutMs);
    // A reply that has already finished would not emit finished again to end the loop. While the
    // loop waits, user input is held back.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    // Whatever is still buffered belongs to the body as well.
    if (!tooLarge && !timedOut && reply->bytesAvailable() > 0) {
        body += reply->read(limits.maxBytes - body.size() + 1);
        if (body.size() > limits.maxBytes)
            tooLarge = true;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    delete reply;

    // The checks run in this order because abort() also sets an error. A non-200 status is
    // BadStatus even when Qt reports an error for it, and status 0 means there was no HTTP answer.
    if (tooLarge)
        return DownloadOutcome::TooLarge;
    if (timedOut)
        return DownloadOutcome::TimedOut;
    if (status != 0 && status != 200)
        return DownloadOutcome::BadStatus;
    if (error != QNetworkReply::NoError || status != 200)
        return DownloadOutcome::Failed;
    FileFailure failure;
    return writeWholeFile(localPath, body, failure) ? DownloadOutcome::Saved : DownloadOutcome::SaveFailed;
}
