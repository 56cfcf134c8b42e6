#include "run/exportrun.h"

#include "foundation/accountbooks.h"
#include "foundation/filepaths.h"
#include "foundation/outputfile.h"
#include "foundation/prefs.h"
#include "foundation/productinfo.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "intake/reportimport.h"
#include "intake/summaryreview.h"
#include "platform/clock.h"
#include "platform/freedmemory.h"
#include "platform/messagesink.h"
#include "platform/settingsstore.h"
#include "run/formatdispatch.h"
#include "run/runjournal.h"
#include "run/runsummary.h"

#include <QDir>
#include <QFileInfo>

namespace {

const RunStepFaults *g_runStepFaults = nullptr;

// The title of the boxes that give none of their own: the application's.
const QString kApplicationTitle = QStringLiteral("Calderin");
const QString kCheckPrintFormat = QStringLiteral("Truist Bank - Integrated Payables Streamlined - Check Print");

// A box of the run: critical icon, OK, titled with the product.
void runMessage(const QString &text)
{
    showMessage(text, currentProduct.productTitle, MessageIcon::Critical);
}

// An ordinary file at path (a folder, a hidden file or nothing there does not
// count, as for the report import).
bool fileExists(const QString &path)
{
    const QFileInfo file(path);
    return !path.isEmpty() && file.isFile() && !file.isHidden();
}

// The account's paths of the three contact-list reports.
struct ContactReportPaths {
    QString vendor;
    QString customer;
    QString employee;
};

// The per-account options read at the start of the run.
struct AccountOptions {
    bool stampBankFile = false;
    bool stampReviewFile = false;
    ContactReportPaths contacts;
};

AccountOptions readAccountOptions(const QString &accountName)
{
    auto read = [&](const SettingKey &setting) { return getSetting(setting, accountName); };
    AccountOptions options;
    options.stampBankFile = read(Setting::appendTimeStampPositivePayFile).toBool();
    options.stampReviewFile = read(Setting::appendTimeStampSummaryReviewFile).toBool();
    options.contacts
        = {read(Setting::vendorContactReportFileName).toText(), read(Setting::customerContactReportFileName).toText(),
           read(Setting::employeeContactReportFileName).toText()};
    return options;
}

// Makes the account box name a listed account. False when the run ends here
// (nothing to undo: the button and the pointer are untouched so far).
bool resolveAccount(ExportRunWindow &window)
{
    // A text that changes runs the window's account switch, which selects a
    // listed name of other letter case.
    window.setAccountText(trimBlanks(window.accountText()));
    if (window.selectedAccount() < 0 && !window.accountText().isEmpty()) {
        const QString wanted = window.accountText().toUpper();
        const QStringList entries = window.accountEntries();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries.at(i).toUpper() != wanted)
                continue;
            window.setAccountText(entries.at(i));
            window.selectAccount(i);
            window.getUserSettings();
            window.focusAccount();
            break;
        }
    }
    if (window.selectedAccount() >= 0)
        return true;
    if (window.accountText().isEmpty()) {
        showMessage(QStringLiteral("An Account is required. Select an account and try again!") + kCrLf + kCrLf
                        + QStringLiteral("If you need to add an account, pick <Add New> from the Account list."),
                    kApplicationTitle, MessageIcon::Critical);
        return false;
    }
    if (askMessage(QStringLiteral("The Account specified is not on the list of accounts. Add it in order to continue?"),
                   kApplicationTitle, MessageIcon::Critical, MessageButtons::YesNo, MessageAnswer::Yes)
        != MessageAnswer::Yes)
        return false;
    // A name the account list cannot keep was refused with its own message.
    return window.addAccountIfNew(window.accountText());
}

// The message of the first input check that fails; "" when all pass.
QString failedInputCheck(const ExportRunWindow &window, const ContactReportPaths &contacts)
{
    const QString bankFormatName = window.bankFormatName();
    if (bankFormatName == kCheckPrintFormat) {
        if (contacts.vendor.isEmpty())
            return QStringLiteral("The Vendor Contact List report is required but not specified. Click the Select "
                                  "Reports button to specify the report.");
        if (!fileExists(contacts.vendor))
            return QStringLiteral("The Vendor Contact List report is required. The file specified does not exist. "
                                  "Click the Select Reports button to select the correct report.");
        if (!contacts.customer.isEmpty() && !fileExists(contacts.customer))
            return QStringLiteral("The Customer Contact List report specified does not exist. Click the Select "
                                  "Reports button to select the correct report or to clear the filename field.");
        if (!contacts.employee.isEmpty() && !fileExists(contacts.employee))
            return QStringLiteral("The Employee Contact List report specified does not exist. Click the Select "
                                  "Reports button to select the correct report or to clear the filename field.");
    }
    const QString report = window.fieldText(RunField::ReportFileName);
    if (report.isEmpty())
        return QStringLiteral("The QuickBooks Transaction Report file is required. Click the Browse button to select "
                              "the report.");
    if (!fileExists(report))
        return QStringLiteral("The QuickBooks Transaction Report file specified does not exist. Click the Browse "
                              "button to select the correct report.");
    if (window.fieldText(RunField::FileName).isEmpty())
        return QStringLiteral("Please enter a valid output file name. Then try again.");
    const bool bankCodeShown = window.fieldShown(RunField::BankCode);
    const QString bankCode = window.fieldText(RunField::BankCode);
    if (bankCodeShown && bankCode == QLatin1String("<pick a centre>"))
        return QStringLiteral("Please enter a bank code/service center. Then try again.");
    for (RunField field : {RunField::RemoteID, RunField::BatchID, RunField::BankID, RunField::AccountID,
                           RunField::BankCode, RunField::AccountNumber}) {
        if (window.fieldShown(field) && window.fieldText(field).isEmpty())
            return QStringLiteral("One or more fields are blank. Please complete all fields and try again.");
    }
    if (window.accountText().isEmpty())
        return QStringLiteral("Account field is blank. Pick or Enter an Account name to match your QuickBooks "
                              "Online Report data.");
    if (bankCodeShown && (bankCode.startsWith(QLatin1Char('<')) || !window.bankCodeEntrySelected()))
        return QStringLiteral("The ") + window.fieldCaption(RunField::BankCode)
            + QStringLiteral(" field value isn't valid. Pick a value from the list and try again.");
    if (window.fieldShown(RunField::BatchID) && bankFormatName == kPayeeMatchFormatName
        && !isFileControlNumber(window.fieldText(RunField::BatchID)))
        return QStringLiteral("The File Control# must be a number and must not be longer than 4 digits! Modify it "
                              "and try again.");
    return QString();
}

// A path as the file system resolves it: through links (a link left
// dangling too) to the file, else through links to the nearest folder of it
// that exists, followed by the rest as written.
QString resolvedPath(const QString &path)
{
    QFileInfo file(path);
    for (int hops = 0; file.isSymLink() && !file.exists() && hops < 32; ++hops)
        file = QFileInfo(file.symLinkTarget());
    if (file.exists())
        return file.canonicalFilePath();
    const QString absolute = QDir::cleanPath(file.absoluteFilePath());
    qsizetype cut = absolute.size();
    while (cut > 0) {
        cut = absolute.lastIndexOf(QLatin1Char('/'), cut - 1);
        if (cut <= 0)
            return absolute;
        const QFileInfo folder(absolute.left(cut));
        if (folder.exists())
            return folder.canonicalFilePath() + absolute.mid(cut);
    }
    return absolute;
}

// True when the path names an existing file that is the transaction report
// or one of the contact lists.
bool namesAReportOfTheRun(const QString &path, const QString &report, const ContactReportPaths &contacts)
{
    const QFileInfo output(path);
    if (!output.exists())
        return false;
    const QString target = output.canonicalFilePath();
    for (const QString &reportPath : {report, contacts.vendor, contacts.customer, contacts.employee}) {
        if (!reportPath.isEmpty() && QFileInfo(reportPath).canonicalFilePath() == target)
            return true;
    }
    return false;
}

// What of the program's own settings a path names.
enum class SettingsPlace {
    None,
    SettingsFile, // the program's settings file or the one it shares with the maker's other programs
    InTheFolder,  // another file of their folder: a lock or temporary file, an account's history
};

SettingsPlace settingsPlaceOf(const QString &path)
{
    const QString resolved = resolvedPath(path);
    SettingsPlace place = SettingsPlace::None;
    for (const QString &appName : {currentProduct.settingsAppName, kSharedSettingsAppName}) {
        if (appName.isEmpty())
            continue;
        const QString settingsFile = settingsFilePath(appName);
        if (sameFile(path, settingsFile) || resolved == resolvedPath(settingsFile))
            return SettingsPlace::SettingsFile;
        const QString folder = resolvedPath(QFileInfo(settingsFile).absolutePath());
        if (resolved.startsWith(folder + QLatin1Char('/')))
            place = SettingsPlace::InTheFolder;
    }
    return place;
}

// The message that refuses the output path and the review path beside it
// (when the run writes one): neither may take the place of a report the run
// reads, of a settings file (which holds every account and its history) or
// of another file of the settings' folder. "" when both may be written.
QString refusedOutputPath(const QString &outputFileName, const QString &reviewPath, bool writesReview,
                          const QString &report, const ContactReportPaths &contacts)
{
    const QString tail = QStringLiteral(" Please enter a different output file name. Then try again.");
    if (namesAReportOfTheRun(outputFileName, report, contacts))
        return QStringLiteral("The output file is one of the QuickBooks reports this export reads.") + tail;
    if (writesReview && namesAReportOfTheRun(reviewPath, report, contacts))
        return QStringLiteral("The review file ") + reviewPath
            + QStringLiteral(" would replace one of the QuickBooks reports this export reads.") + tail;
    SettingsPlace place = settingsPlaceOf(outputFileName);
    if (writesReview && place == SettingsPlace::None)
        place = settingsPlaceOf(reviewPath);
    switch (place) {
    case SettingsPlace::SettingsFile:
        return QStringLiteral("The output file is a settings file of this program.") + tail;
    case SettingsPlace::InTheFolder:
        return QStringLiteral("The output file is in the folder of this program's settings.") + tail;
    case SettingsPlace::None:
        break;
    }
    return QString();
}

// Imports the transaction report and, while the window asks for them, the
// contact lists. Shows the verdict; false when the run ends here.
bool importReports(const ExportRunWindow &window, const ContactReportPaths &contacts, WriterContext &context)
{
    const bool reportOk = importQboReport(window.fieldText(RunField::ReportFileName), context.reportTable,
                                          ReportKind::TransactionDetail);
    bool contactsOk = true;
    if (window.contactReportsShown()) {
        const struct {
            const QString &path;
            ReportTable &table;
            ReportKind kind;
        } lists[] = {{contacts.vendor, context.vendorContacts, ReportKind::VendorContacts},
                     {contacts.customer, context.customerContacts, ReportKind::CustomerContacts},
                     {contacts.employee, context.employeeContacts, ReportKind::EmployeeContacts}};
        for (const auto &list : lists) {
            if (fileExists(list.path) && !importQboReport(list.path, list.table, list.kind))
                contactsOk = false;
        }
    }
    // The contact lists' verdict comes first, although they were read last.
    if (!contactsOk) {
        runMessage(QStringLiteral("There was an issue with one (or more) of the QuickBooks Name Contact reports! "
                                  "The PositivePay or Check Print file will not be created."));
        return false;
    }
    if (!reportOk) {
        runMessage(QStringLiteral("There was an issue with the QuickBooks Transaction report! The PositivePay or "
                                  "Check Print file will not be created."));
        return false;
    }
    return true;
}

// After a writer returned: true when it left a complete bank file. A file it
// left open was never completed and is dropped; a writer that opened no file
// wrote nothing. Both are told the user, as a failed creation is.
bool bankFileCreated(const QString &outputFileName)
{
    const int fileNumber = outputFileNumber;
    if (fileNumber < 0)
        return false; // the failure has been shown
    if (fileNumber > 0) {
        abandonOutputFile(fileNumber);
        if (outputFileNumber == fileNumber)
            return true;
    }
    runMessage(QStringLiteral("Error creating output file: ") + outputFileName + kCrLf + kCrLf
               + QStringLiteral("Error: the file was not completed.") + kCrLf + kCrLf
               + QStringLiteral("A positive pay file will not be created."));
    return false;
}

// The File Control # of "Royal Bank of Canada - Payee Match 2.0" moves on
// once its writer has returned, whether or not the file was made.
void advanceFileControlNumber(ExportRunWindow &window)
{
    const QString used = window.fieldText(RunField::BatchID);
    const std::optional<QString> next = followingFileControlNumber(used);
    if (next)
        window.setFieldText(RunField::BatchID, *next);
    window.setFileControlNumbers(used, next.value_or(QString()));
}

// The bank fields the review file names: caption and, when the window shows
// the field, its text (hidden ones give "").
QVector<ReviewField> reviewBankFields(const ExportRunWindow &window)
{
    QVector<ReviewField> fields;
    for (RunField field :
         {RunField::BankID, RunField::AccountID, RunField::RemoteID, RunField::BatchID, RunField::BankCode})
        fields.append({window.fieldCaption(field), window.fieldShown(field) ? window.fieldText(field) : QString()});
    return fields;
}

// The account's books as the store holds them now; no value (after telling
// the user why) when the store cannot be read.
std::optional<AccountBooks> readTheBooks(const QString &accountKey)
{
    const std::optional<AccountBooks> books = readAccountBooks(accountKey);
    if (!books)
        runMessage(QStringLiteral("The export history could not be read.") + kCrLf + kCrLf + QStringLiteral("Error: ")
                   + prefsErrorText() + kCrLf + kCrLf + QStringLiteral("A positive pay file will not be created."));
    return books;
}

// Whether the run is to end right after step (tests stand in for a kill).
bool endsAfter(RunStep step)
{
    return g_runStepFaults && g_runStepFaults->endAfter && g_runStepFaults->endAfter(step);
}

// Ends the run without a file: the books could not be kept (why).
bool booksNotKept(const QString &why)
{
    dropHeldOutputFiles();
    runMessage(QStringLiteral("The export history could not be saved, so the new positive pay file was not kept.")
               + kCrLf + kCrLf + QStringLiteral("Error: ") + why + kCrLf + kCrLf
               + QStringLiteral("A positive pay file will not be created."));
    return false;
}

// The bank file and the books go together: the held bank file is put in
// place only once the account's history, next batch number and count of
// exports are stored, in one commit with the window's values gathered in
// windowValues. Plan, journal and books happen under the store's lock, from
// the books as stored then, so that what another copy of the program stored
// meanwhile is kept; the journal lets the next start settle a run that ends
// between the books and the file (runjournal.h). False (after telling the
// user, the bank file dropped) when the books or the file cannot be kept.
bool keepTheBooksAndPlaceTheFile(const QString &accountKey, const WriterContext &context, PrefBatch &windowValues)
{
    RunJournal journal;
    BooksOfARun run;
    run.accountKey = accountKey;
    run.target = context.outputFileName;
    run.checks = context.exportedTransactions.addedKeys();
    heldFileDigest(context.outputFileName, run.fileLength, run.fileSha256);
    {
        const SettingsLock lock(currentProduct.settingsAppName);
        if (!lock.isHeld())
            return booksNotKept(lock.errorText());

        // Plan: this run's books over the books as stored now.
        const std::optional<AccountBooks> stored = readAccountBooks(accountKey);
        if (!stored)
            return booksNotKept(prefsErrorText());
        int batchUsed = 0;
        const AccountBooks books = stored->afterRun(context.exportedTransactions, context.batchNum, batchUsed);
        run.entries = batchUsed == context.batchNum ? context.exportedTransactions.textOver(QString())
                                                    : context.exportedTransactions.textOver(QString(), batchUsed);
        run.batchNum = books.batchNum;
        run.formerBatchNum = stored->batchNum.value_or(Setting::batchNum.defaultValue().toText());
        run.exportCount = books.exportCount;

        // Journal.
        if (!journal.write(run))
            return booksNotKept(journal.errorText());
        if (endsAfter(RunStep::Journal)) {
            dropHeldOutputFiles();
            return false;
        }

        // Books, with the window's values.
        if (!windowValues.commitWith(books.pairs(accountKey))) {
            if (!prefsPartlyStored()) {
                journal.clear();
                return booksNotKept(prefsErrorText());
            }
            // The history holds the run, the rest of the books do not: the
            // journal stays, and the next start takes the run out again.
            dropHeldOutputFiles();
            runMessage(QStringLiteral("The export history could be saved only in part, so the new positive pay file "
                                      "was not kept: checks ")
                       + checkNumbersText(run.checks)
                       + QStringLiteral(" are recorded as sent until the program starts again, which takes them out.")
                       + kCrLf + kCrLf + QStringLiteral("Error: ") + prefsErrorText() + kCrLf + kCrLf
                       + QStringLiteral("A positive pay file will not be created."));
            return false;
        }
        if (endsAfter(RunStep::Books)) {
            dropHeldOutputFiles();
            return false;
        }
    }

    // Place: the file the books now record.
    const bool placed
        = g_runStepFaults && g_runStepFaults->placeFiles ? g_runStepFaults->placeFiles() : placeHeldOutputFiles();
    if (!placed) {
        // The file could not be put in place (the user was told): no check
        // of it counts as sent. When even that fails, the user hears which
        // checks are recorded but in no file; the journal stays for the next
        // start.
        int tookOut = 0;
        if (undoTheBooks(run, tookOut))
            journal.clear();
        else
            runMessage(checksInNoFileText(run));
        return false;
    }
    if (endsAfter(RunStep::Placed))
        return true;

    // Clear.
    journal.clear();
    return true;
}

// Steps from the input checks to the end; the caller restores the button and
// the pointer afterwards.
bool runExport(ExportRunWindow &window, const BankWriters &writers, const QString &accountName,
               const AccountOptions &options)
{
    for (RunField field : {RunField::FileName, RunField::BankID, RunField::AccountID, RunField::RemoteID,
                           RunField::BatchID, RunField::AccountNumber})
        window.setFieldText(field, trimBlanks(window.fieldText(field)));
    window.setCreateEnabled(false);
    window.setBusy(true);

    const QString failed = failedInputCheck(window, options.contacts);
    if (!failed.isEmpty()) {
        runMessage(failed);
        return false;
    }

    // The window's values, gathered: they reach the store in one commit with
    // the books, or alone when the run stores no books (at the latest when
    // it ends), so that the settings file is written once per run.
    PrefBatch windowValues;
    window.saveAccountList();
    window.saveUserSettings();

    // One stamp per run, for the bank file and the review file alike.
    QString timeStampSuffix = makeTimeStampSuffix(currentDateTime());
    QString outputFileName = window.fieldText(RunField::FileName);
    if (options.stampBankFile)
        outputFileName = addTimeStampToFileName(outputFileName, timeStampSuffix);

    const QString reviewPath = summaryReviewPath(outputFileName, options.stampReviewFile ? timeStampSuffix : QString());
    const QString refused = refusedOutputPath(outputFileName, reviewPath, window.createReviewFile(),
                                              window.fieldText(RunField::ReportFileName), options.contacts);
    if (!refused.isEmpty()) {
        runMessage(refused);
        return false;
    }

    WriterContext context;
    context.vendorContacts = context.customerContacts = context.employeeContacts = ReportTable(2, 2);
    const bool imported = importReports(window, options.contacts, context);
    window.setCreateEnabled(true);
    if (!imported)
        return false;
    // The import's working memory (the sheet's XML, its texts) goes back
    // before the writer builds the file.
    releaseFreedMemory();

    // The account as the box now shows it keys the history and the batch number.
    const QString accountKey = window.accountText();
    // A store that cannot be read must not pass for an empty history.
    const std::optional<AccountBooks> books = readTheBooks(accountKey);
    if (!books)
        return false;
    context.exportedTransactions = ExportHistory(books->historyText());
    context.batchNum = books->batchNumber();

    const QString bankFormatName = window.bankFormatName();
    context.outputFileName = outputFileName;
    context.bankID = window.fieldText(RunField::BankID);
    context.accountID = window.fieldText(RunField::AccountID);
    context.remoteID = window.fieldText(RunField::RemoteID);
    context.batchID = window.fieldText(RunField::BatchID);
    context.bankCode = window.fieldText(RunField::BankCode);
    context.accountNumber = window.fieldText(RunField::AccountNumber);
    context.skipPriorChecks = window.skipPriorChecks();
    context.productInfo = currentProduct;
    context.bankFormatName = bankFormatName;
    context.accountName = accountName;

    // Taken before the writer: the File Control # the bank file carries, not
    // the next one the box offers afterwards.
    const QVector<ReviewField> reviewFields = reviewBankFields(window);

    // 0 until the writer opens its file: a writer that opens none wrote nothing.
    // The file it completes waits beside its target until the books are kept.
    outputFileNumber = 0;
    holdOutputFiles(true);
    const std::optional<ExportResult> result = dispatchBankFormat(bankFormatName, context, writers);
    holdOutputFiles(false);
    // And the writer's (the checks and records it kept) before the
    // history is stored and the review file written.
    releaseFreedMemory();
    if (!result) {
        dropHeldOutputFiles();
        showMessage(QStringLiteral("Export function for selected bank was not found!"), kApplicationTitle,
                    MessageIcon::Critical);
        return false;
    }
    if (bankFormatName == kPayeeMatchFormatName)
        advanceFileControlNumber(window);
    if (!bankFileCreated(outputFileName)) {
        dropHeldOutputFiles();
        return false;
    }

    // A run that sends no check leaves a bank file of that name, which may
    // not have been uploaded yet, as it was, and counts no export; and it
    // leaves a review file of that name (which may be another format's, of
    // the same folder) as it was, whether or not its bank file was made.
    const bool nothingSent = result->exportedCount == 0;
    const bool keptExisting = nothingSent && QFileInfo::exists(outputFileName);
    const bool keptReview = window.createReviewFile() && nothingSent && QFileInfo::exists(reviewPath);
    if (keptExisting) {
        dropHeldOutputFiles();
        windowValues.commit();
    } else if (!keepTheBooksAndPlaceTheFile(accountKey, context, windowValues)) {
        return false;
    }

    bool reviewMade = false;
    if (keptReview) {
        reviewMade = true;
    } else if (window.createReviewFile()) {
        const ReviewFileDetails details{outputFileName, accountKey, bankFormatName, reviewFields,
                                        options.stampReviewFile ? timeStampSuffix : QString()};
        // A writer that kept one review entry per report row has its own review.
        reviewMade = context.reviewRows.size() - 1 == context.reportTable.rowCount()
            ? writeSummaryReview(context.reportTable, details, *result, context.reviewRows, currentProduct)
            : writeSummaryReviewFromSentList(context.reportTable, details, *result, context.runCheckList);
    }

    const QString summary
        = runSummaryText({*result, outputFileName, window.skipPriorChecks(), window.createReviewFile(), reviewMade,
                          alphaNumericChecksAllowed, keptExisting, keptReview ? reviewPath : QString()});
    window.setBusy(false);
    window.showSuccessMessage(summary);
    return true;
}

} // namespace

void setRunStepFaults(const RunStepFaults *faults)
{
    g_runStepFaults = faults;
}

bool createPositivePayFile(ExportRunWindow &window, const BankWriters &writers)
{
    currentProduct = getProductInfo();
    // A run of this or another copy of the program that ended between its
    // books and its bank file is settled first.
    recoverInterruptedRuns();
    if (!resolveAccount(window))
        return false;
    // The account's own options are read under its name as the list holds
    // it, also when it was typed in other letter case.
    const QString accountName = trimBlanks(window.accountText());
    const AccountOptions options = readAccountOptions(accountName);
    const bool created = runExport(window, writers, accountName, options);
    // The common exit.
    window.setCreateEnabled(true);
    window.setBusy(false);
    return created;
}
