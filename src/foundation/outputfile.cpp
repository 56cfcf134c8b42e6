/*
 * Keeps a table of open output files by number, each a TextFileWriter plus how a failure of it is
 * told. createOutputFile adds an entry, the write calls go to it by number, and closeOutputFile
 * takes it out and either commits it or, while holding is on, completes it and moves it to the
 * held list. placeHeldOutputFiles or dropHeldOutputFiles later empties that list. Every failure
 * passes through reportFailure, which sets the last error and outputFileNumber whether or not a
 * message is shown.
 */
#include "foundation/outputfile.h"

#include "foundation/productinfo.h"
#include "platform/messagesink.h"

#include <QFileInfo>

#include <map>
#include <vector>
#include <memory>

int outputFileNumber = 0;

namespace {

struct OpenFile {
    TextFileWriter writer;
    bool replacing = false;  // a file of that path existed when it was opened
    bool tellFailure = true; // a failure shows the create or replace message
};

std::map<int, std::unique_ptr<OpenFile>> g_files;
// Complete files waiting to be put in place (see holdOutputFiles).
std::vector<std::unique_ptr<OpenFile>> g_held;
bool g_holding = false;
int g_lastNumber = 0;
OutputFileError g_lastError;

// Shows the create or replace message for a file that could not be made,
// keeps its error for the caller and marks the last result as failed.
void reportFailure(const OpenFile &file)
{
    const TextFileWriter &writer = file.writer;
    // A failure without a number or text of its own is still given one, so lastOutputFileError
    // never gives 0 or "" after a failure.
    g_lastError.number = writer.errorNumber() ? writer.errorNumber() : FileErrorPathAccess;
    g_lastError.description
        = writer.errorText().isEmpty() ? QStringLiteral("Path/File access error") : writer.errorText();
    outputFileNumber = -1;
    // The error and outputFileNumber are set above even when no message is shown, so a caller that
    // tells its own failures can still read them.
    if (!file.tellFailure)
        return;
    const QString firstLine = file.replacing ? QStringLiteral("Error replacing existing output file: ")
                                             : QStringLiteral("Error creating output file: ");
    const QString text = firstLine + writer.path() + QStringLiteral("\r\n\r\nError: ")
        + QString::number(g_lastError.number) + QStringLiteral(": ") + g_lastError.description
        + QStringLiteral("\r\n\r\nA positive pay file will not be created.");
    showMessage(text, currentProduct.productTitle, MessageIcon::Critical);
}

OpenFile *openFile(int fileNumber)
{
    const auto it = g_files.find(fileNumber);
    return it == g_files.end() ? nullptr : it->second.get();
}

} // namespace

void refuseOutputFile(const QString &message)
{
    showMessage(message, currentProduct.productTitle, MessageIcon::Critical);
    outputFileNumber = -1;
}

int createOutputFile(const QString &path, bool tellFailure, TextEncoding encoding)
{
    auto file = std::make_unique<OpenFile>();
    file->tellFailure = tellFailure;
    // Checked before open, because opening may make a file at path and would then always look like
    // replacing.
    file->replacing = !path.isEmpty() && QFileInfo(path).isFile();
    if (!file->writer.open(path, encoding)) {
        reportFailure(*file);
        return -1;
    }
    // A number is used only by a successful create, so with g_lastNumber at 0 the first file
    // opened is 1, and a failed create does not use one.
    const int fileNumber = ++g_lastNumber;
    g_files[fileNumber] = std::move(file);
    outputFileNumber = fileNumber;
    return fileNumber;
}

void writeOutputLine(int fileNumber, const QString &text)
{
    if (OpenFile *file = openFile(fileNumber))
        file->writer.writeLine(text);
}

void writeOutputText(int fileNumber, const QString &text)
{
    if (OpenFile *file = openFile(fileNumber))
        file->writer.write(text);
}

bool closeOutputFile(int fileNumber)
{
    const auto it = g_files.find(fileNumber);
    if (it == g_files.end())
        return false;
    // Taken out of the table first, so a failed close still leaves no open file under that number.
    std::unique_ptr<OpenFile> file = std::move(it->second);
    g_files.erase(it);
    if (g_holding) {
        if (!file->writer.complete()) {
            reportFailure(*file);
            return false;
        }
        g_held.push_back(std::move(file));
        return true;
    }
    if (file->writer.commit())
        return true;
    reportFailure(*file);
    return false;
}

void holdOutputFiles(bool hold)
{
    g_holding = hold;
}

bool placeHeldOutputFiles()
{
    bool placed = true;
    // The held files are taken out of the list before any commit, and clear leaves the moved-from
    // vector surely empty, so the list is empty after this call whatever happens.
    std::vector<std::unique_ptr<OpenFile>> held = std::move(g_held);
    g_held.clear();
    for (const std::unique_ptr<OpenFile> &file : held) {
        if (placed && file->writer.commit())
            continue;
        // Only the first failure is reported; the files after it are dropped without a message.
        if (placed)
            reportFailure(*file);
        placed = false;
        file->writer.discard();
    }
    return placed;
}

bool heldFileDigest(const QString &path, qint64 &length, QString &sha256)
{
    // Looks only at held files; a file still open is not found.
    for (const std::unique_ptr<OpenFile> &file : g_held) {
        if (file->writer.path() == path) {
            length = file->writer.size();
            sha256 = file->writer.sha256();
            return true;
        }
    }
    return false;
}

void dropHeldOutputFiles()
{
    for (const std::unique_ptr<OpenFile> &file : g_held)
        file->writer.discard();
    g_held.clear();
}

void abandonOutputFile(int fileNumber)
{
    const auto it = g_files.find(fileNumber);
    if (it == g_files.end())
        return;
    it->second->writer.discard();
    g_files.erase(it);
    if (outputFileNumber == fileNumber)
        outputFileNumber = -1;
}

OutputFileError lastOutputFileError()
{
    return g_lastError;
}
