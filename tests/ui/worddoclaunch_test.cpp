/*
 * Tests opening documentation files from the program folder through the desktop. It covers the
 * messages for an empty name, a missing file and a refused open, with and without an error text.
 * It also covers documents the desktop already reports open, and the xdg-mime query that checks
 * whether a program is set for a file's kind. FakeMessageSink collects each message box's text,
 * title and icon. FakeDesktop records opened documents and answers with a preset result.
 */
#include "fakedesktop.h"
#include "fakemessagesink.h"
#include "foundation/filepaths.h"
#include "platform/gui/qtdesktop.h"
#include "testenv.h"
#include "ui/worddoclaunch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// The messages join their parts with blank lines made of CR LF pairs.
const QString kCrLf = QStringLiteral("\r\n");

// A document in the program's folder for the length of one test.
class ProgramFolderDocument {
public:
    // The path is built from getProgramFolder(), the folder showWordDoc resolves names against.
    explicit ProgramFolderDocument(const QString &name)
        : m_path(getProgramFolder() + QLatin1Char('/') + name)
    {
        // A small RTF body is enough, since only the file's existence is checked before the
        // desktop is asked.
        writeFileBytes(m_path, "{\\rtf1 test}");
    }
    // The destructor removes the file even when an assertion ends the test early, so no document
    // leaks into the next test.
    ~ProgramFolderDocument() { QFile::remove(m_path); }
    const QString &path() const { return m_path; }

private:
    QString m_path;
};

} // namespace

TEST(Instructions, AnEmptyNameAndAMissingFileAreExplained)
{
    FakeMessageSink messages;
    FakeDesktop desktop;

    // An empty name is rejected before any path is built, with one critical message.
    EXPECT_FALSE(showWordDoc(QString()));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, QStringLiteral("No document name was specified when calling showWordDoc."));
    EXPECT_EQ(messages.last().title, QStringLiteral("No File Specified"));
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);

    // The missing-file message quotes the full resolved path, not the bare name.
    const QString path = getProgramFolder() + QStringLiteral("/No Such Instructions.doc");
    showWordDoc(QStringLiteral("No Such Instructions.doc"));
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Did not find the requested documentation file:") + kCrLf + kCrLf + path + kCrLf + kCrLf
                  + QStringLiteral("Consider reinstalling the QVN Vorlith - QB Online, "
                                   "which should restore the file."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Missing File"));
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
    // Neither case reaches the desktop.
    EXPECT_TRUE(desktop.openedDocuments.isEmpty());
}

TEST(Instructions, OpensTheDocumentOfTheProgramFolder)
{
    FakeMessageSink messages;
    FakeDesktop desktop;
    ProgramFolderDocument document(QStringLiteral("Opened Instructions.doc"));

    showWordDoc(QStringLiteral("Opened Instructions.doc"));
    EXPECT_EQ(desktop.openedDocuments, QStringList{document.path()});
    EXPECT_EQ(messages.count(), 0);

    // A document the desktop reports open is shown again even when the file is gone.
    desktop.openedDocuments.clear();
    const QString gone = getProgramFolder() + QStringLiteral("/Open Elsewhere.doc");
    // openDocuments lists paths the fake reports as open. "Opened Instructions.doc" exists on disk
    // but is not listed, so it is not reported open.
    desktop.openDocuments.insert(gone);
    EXPECT_TRUE(isWordDocumentOpen(QStringLiteral("Open Elsewhere.doc")));
    EXPECT_FALSE(isWordDocumentOpen(QStringLiteral("Opened Instructions.doc")));
    // The document is opened even though no file exists at that path.
    showWordDoc(QStringLiteral("Open Elsewhere.doc"));
    EXPECT_EQ(desktop.openedDocuments, QStringList{gone});
    EXPECT_EQ(messages.count(), 0);
}

TEST(Instructions, AFailedOpenNamesTheErrorOrSaysItIsUnspecified)
{
    FakeMessageSink messages;
    FakeDesktop desktop;
    ProgramFolderDocument document(QStringLiteral("Refused Instructions.doc"));

    // A failure with an error code puts the code and the desktop's text into the message.
    desktop.answer = DesktopResult::failure(DesktopErrorNoProgram, QStringLiteral("No program could be started."));
    showWordDoc(QStringLiteral("Refused Instructions.doc"));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("There was an error when attempting to open the file:") + kCrLf + kCrLf + document.path()
                  + kCrLf + kCrLf + QStringLiteral("Error: 31 No program could be started."));
    EXPECT_EQ(messages.last().title, QStringLiteral("Error Opening File"));

    // A failure with no code and no text gets separate wording and the "Unspecified Error" title.
    desktop.answer = DesktopResult::failure(DesktopErrorNone, QString());
    showWordDoc(QStringLiteral("Refused Instructions.doc"));
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text,
              QStringLiteral("Unable to open the requested documentation file:") + kCrLf + kCrLf + document.path());
    EXPECT_EQ(messages.last().title, QStringLiteral("Unspecified Error"));
    EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
}

// xdg-open starts nothing for a kind of file no program is set for, and says
// so to no one: the desktop's xdg-mime is asked first. Without an xdg-mime,
// or when it cannot answer, the file is opened as before.
TEST(Instructions, TheDesktopIsAskedWhetherAProgramOpensTheDocumentsKind)
{
    // The scratch bin folder becomes the whole PATH, so only the fake xdg-mime, or none at all,
    // can be found.
    const QString bin = testScratchDir() + QStringLiteral("/bin");
    const QString asked = testScratchDir() + QStringLiteral("/asked.txt");
    const QByteArray path = qgetenv("PATH");
    // Empty output means no program is set, so the file is not opened. A desktop-file name means a
    // program is set. A non-zero exit or a missing tool means the kind cannot be checked, and the
    // file is opened anyway.
    const struct {
        const char *script; // "" for no xdg-mime at all
        bool opens;
    } cases[] = {
        {"echo", false},
        {"echo libreoffice-writer.desktop", true},
        {"exit 4", true},
        {"", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.script);
        // The folder is emptied on each pass so that an earlier tool does not remain for the case
        // with no xdg-mime.
        QDir(bin).removeRecursively();
        QDir().mkpath(bin);
        QFile::remove(asked);
        if (*c.script) {
            const QString tool = bin + QStringLiteral("/xdg-mime");
            // The fake tool writes its arguments to the asked file, then runs the case's script,
            // whose output or exit status is the answer.
            ASSERT_TRUE(writeFileBytes(tool, "#!/bin/sh\necho \"$@\" > '" + asked.toUtf8() + "'\n" + c.script + "\n"));
            QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.toUtf8());
        EXPECT_EQ(desktopOpensKindOf(QStringLiteral("/somewhere/Morvessa Instructions.doc")), c.opens);
        // PATH is restored right after the call, before any further check can fail.
        qputenv("PATH", path);
        // Only a present tool can have been asked; a .doc file is queried as application/msword.
        if (*c.script)
            EXPECT_EQ(readFileBytes(asked), "query default application/msword\n");
    }
}
