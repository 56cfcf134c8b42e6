/*
 * Opens a report workbook and reads its active sheet into a ReportTable, showing each failure to
 * the user in a critical message titled with the product title. importQboReport runs openWorkbook,
 * then readReportTable with the key column title and report name of the kind, and calls
 * normalizeReportTitles only after a successful read. namesOf is the one table of report names and
 * key column titles behind reportNameOf and keyColumnTitleOf.
 */
#include "intake/reportimport.h"

#include "foundation/productinfo.h"
#include "foundation/textutil.h"
#include "intake/reportreader.h"
#include "platform/messagesink.h"

#include <QFileInfo>

namespace {

void showOpeningMessage(const QString &detail)
{
    // The message is the heading, one empty line (two line ends), then the detail.
    showMessage(QStringLiteral("Error Opening Workbook!") + kCrLf + kCrLf + detail, currentProduct.productTitle,
                MessageIcon::Critical);
}

} // namespace

QString getExcelVersionName()
{
    return QString();
}

namespace {

// The name of each report in messages and the title of its key column.
struct ReportKindNames {
    const char *reportName;
    const char *keyColumnTitle;
};

ReportKindNames namesOf(ReportKind kind)
{
    switch (kind) {
    case ReportKind::TransactionDetail:
        return {"Transaction Detail By Account", "Transaction Type"};
    case ReportKind::VendorContacts:
        return {"Vendor Contact List", "Vendor"};
    case ReportKind::EmployeeContacts:
        return {"Employee Contact List", "Employee"};
    case ReportKind::CustomerContacts:
        return {"Customer Contact List", "Customer Full Name"};
    }
    // A value outside the four enumerators leaves the switch and gets empty names.
    return {"", ""};
}

} // namespace

QString reportNameOf(ReportKind kind)
{
    return QString::fromLatin1(namesOf(kind).reportName);
}

QString keyColumnTitleOf(ReportKind kind)
{
    return QString::fromLatin1(namesOf(kind).keyColumnTitle);
}

void showWorkbookOpenError(int errorNumber, const QString &errorDescription)
{
    showMessage(QStringLiteral("Error Opening Workbook!") + kCrLf + kCrLf + QStringLiteral("Error: ")
                    + QString::number(errorNumber) + kCrLf + kCrLf + errorDescription,
                currentProduct.productTitle, MessageIcon::Critical);
}

bool openWorkbook(Workbook &workbook, const QString &workbookPath)
{
    // An empty path is reported before the file system is asked about it.
    if (workbookPath.isEmpty()) {
        showOpeningMessage(QStringLiteral("Error: No worksheet file name specified!"));
        return false;
    }
    // Only a plain file counts: a folder and a hidden file are as good as missing.
    const QFileInfo file(workbookPath);
    if (!file.isFile() || file.isHidden()) {
        showOpeningMessage(QStringLiteral("Error: File does not exist.") + kCrLf + QStringLiteral("File name: ")
                           + workbookPath);
        return false;
    }
    if (!workbook.open(workbookPath)) {
        // The workbook's own error number and description are shown, not a text of this function.
        showWorkbookOpenError(workbook.errorNumber(), workbook.errorDescription());
        return false;
    }
    return true;
}

bool importQboReport(const QString &workbookPath, ReportTable &table, ReportKind kind)
{
    Workbook workbook;
    // The result is kept in a flag instead of being returned early, so the single close below runs
    // on every path, including a failed open.
    bool result = false;
    if (openWorkbook(workbook, workbookPath)) {
        if (readReportTable(workbook.activeSheet(), kind, table, keyColumnTitleOf(kind), reportNameOf(kind))) {
            // The title row is the first row the reader copies, so row 1 of table holds the titles
            // that this call renames.
            normalizeReportTitles(table, kind);
            result = true;
        }
    }
    workbook.close();
    return result;
}
