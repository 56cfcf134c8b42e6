#pragma once
// Records every file dialog the program shows and answers it.

#include "platform/filedialogs.h"

#include <QList>

class FakeFileDialogs : public FileDialogs {
public:
    struct Request {
        FileDialogMode mode;
        FileDialogSetup setup;
    };

    FakeFileDialogs();
    ~FakeFileDialogs() override;

    FileDialogResult show(FileDialogMode mode, const FileDialogSetup &setup) override;

    // Answers queued in order; when none is queued the user cancels.
    // filterIndex 0 keeps the filter the dialog opened with.
    void queueChoice(const QString &path, int filterIndex = 0);
    void queueCancel() { m_answers.append(FileDialogResult::cancelled()); }
    void queueFailure(int number, const QString &description)
    {
        m_answers.append(FileDialogResult::failure(number, description));
    }

    const QList<Request> &requests() const { return m_requests; }
    int count() const { return int(m_requests.size()); }
    const Request &last() const { return m_requests.last(); }

private:
    QList<Request> m_requests;
    QList<FileDialogResult> m_answers;
};
