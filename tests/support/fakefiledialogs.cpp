#include "fakefiledialogs.h"

FakeFileDialogs::FakeFileDialogs()
{
    setFileDialogs(this);
}

FakeFileDialogs::~FakeFileDialogs()
{
    setFileDialogs(nullptr);
}

void FakeFileDialogs::queueChoice(const QString &path, int filterIndex)
{
    m_answers.append(FileDialogResult::chosen(path, filterIndex));
}

FileDialogResult FakeFileDialogs::show(FileDialogMode mode, const FileDialogSetup &setup)
{
    m_requests.append({mode, setup});
    if (m_answers.isEmpty())
        return FileDialogResult::cancelled();
    FileDialogResult answer = m_answers.takeFirst();
    if (answer.isChosen() && answer.filterIndex == 0)
        answer.filterIndex = setup.filterIndex;
    return answer;
}
