#include "intake/summaryreview.h"

#include "foundation/filepaths.h"
#include "foundation/outputfile.h"
#include "foundation/textfilters.h"
#include "foundation/textutil.h"
#include "foundation/windowsinfo.h"
#include "intake/checknumbers.h"
#include "intake/columnlookup.h"
#include "intake/exclusionreasons.h"
#include "intake/formatdescription.h"
#include "intake/reviewcells.h"
#include "intake/writerfields.h"
#include "platform/clock.h"
#include "platform/messagesink.h"
#include "platform/regionalprofile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <optional>

namespace {

const QString kRule = QString(70, u'-');
constexpr DateFormatCode kMonthFirst = 6; // MM/DD/YYYY
constexpr DateFormatCode kDayFirst = 12;  // DD/MM/YYYY

// The columns both review files need.
struct ReviewColumns {
    int documentNumber = 0;
    int name = 0;
    int date = 0;
    int amount = 0;
    int cleared = 0;
    int description = 0;

    explicit ReviewColumns(const ReportTable &table)
        : documentNumber(getColumnIndex(QStringLiteral("Document Number"), table))
        , name(getColumnIndex(QStringLiteral("Name"), table))
        , date(getColumnIndex(QStringLiteral("Date"), table))
        , amount(getColumnIndex(QStringLiteral("Amount"), table))
        , cleared(getColumnIndex(QStringLiteral("Cleared"), table))
        , description(getColumnIndex(QStringLiteral("Description"), table))
    {
    }
    bool complete() const
    {
        return documentNumber > 0 && name > 0 && date > 0 && amount > 0 && cleared > 0 && description > 0;
    }
};

// The review file being written: opened through createOutputFile, so that it
// is put in place only when complete.
class ReviewFile {
public:
    ReviewFile(const QString &outputFileName, const QString &timeStampSuffix, const QString &messageTitle)
        : m_path(summaryReviewPath(outputFileName, timeStampSuffix))
        , m_title(messageTitle)
        , m_number(-1)
    {
        // A bank file that bears the review file's name is never replaced
        // by the review.
        if (sameFile(m_path, outputFileName)) {
            reportFailure({FileErrorAlreadyExists,
                           QStringLiteral("File already exists: it is the PositivePay file of this export.")});
            return;
        }
        // Only this file's own message: the bank file is not concerned.
        // People read it in a spreadsheet: UTF-8, so that an accented
        // payee reads as written on every desktop.
        m_number = createOutputFile(m_path, false, TextEncoding::Utf8WithBom);
        if (m_number < 0)
            reportFailure(lastOutputFileError());
    }
    bool isOpen() const { return m_number > 0; }
    void line(const QString &text) { writeOutputLine(m_number, text); }
    void lines(const QStringList &texts)
    {
        for (const QString &text : texts)
            line(text);
    }
    // Completes the file; false (after telling the user) when it could not be
    // put in place.
    bool close()
    {
        if (closeOutputFile(m_number))
            return true;
        reportFailure(lastOutputFileError());
        return false;
    }

private:
    void reportFailure(const OutputFileError &error) const
    {
        QString text = QStringLiteral("Unable to create the compantion CSV file ") + m_path
            + QStringLiteral(".\r\n\r\nError: ") + QString::number(error.number) + QLatin1Char(' ') + error.description;
        if (error.number == FileErrorPermission)
            text += QStringLiteral(" - file may be open in another program.");
        showMessage(text, m_title, MessageIcon::Critical);
    }

    QString m_path;
    QString m_title;
    int m_number;
};

// "Caption:,'value" for every shown bank field that has a value.
QStringList bankFieldLines(const QVector<ReviewField> &fields)
{
    QStringList lines;
    for (const ReviewField &field : fields) {
        if (!field.value.isEmpty())
            lines << reviewCell(field.caption) + QStringLiteral(":,'") + reviewCell(field.value);
    }
    return lines;
}

// Now as "MM/DD/YYYY HH:MM AM" (or day first), a 12-hour clock.
QString creationTime(DateFormatCode dateCode)
{
    const QDateTime now = currentDateTime();
    const int hour = now.time().hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return formatDateByCode(now.date(), dateCode) + QLatin1Char(' ')
        + QStringLiteral("%1:%2 ")
              .arg(hour12, 2, 10, QLatin1Char('0'))
              .arg(now.time().minute(), 2, 10, QLatin1Char('0'))
        + (hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

// A "Date" cell: the date in the file's layout, or the cell itself when it is
// no date.
QString dateCell(const QString &cell, DateFormatCode dateCode)
{
    const std::optional<QDate> date = readDate(cell);
    return date ? formatDateByCode(*date, dateCode) : reviewReportCell(cell);
}

QString payeeCell(const QString &nameCell, const ReportTable &table)
{
    QString payee = getPayeeName(nameCell, table);
    payee.remove(QLatin1Char(','));
    return reviewReportCell(payee);
}

// Type and amount of a row, by the void rule of the bank files (isVoidRow),
// so that the review shows what the bank file holds: a void prints the
// amount its memo names, any other row its report amount with the sign
// turned. An amount that does not read (or does not fit 64 bits of cents)
// prints an empty cell.
struct RowAmount {
    bool isVoid = false;
    std::optional<Cents> cents;
    QString typeText() const { return isVoid ? QStringLiteral("Void") : QStringLiteral("Issue"); }
    // Two decimals, whole, never cut; zero without a sign.
    QString amountText() const { return cents ? cents->amountText() : QString(); }
};

RowAmount rowAmount(const std::optional<Cents> &amount, const QString &memo)
{
    if (isVoidRow(memo, amount))
        return {true, voidedCents(memo)};
    if (!amount)
        return {false, std::nullopt};
    return {false, amount->negated()};
}

// Earliest and latest readable "Date" of the report rows; empty cells when no
// date reads.
QString dateRangeCells(const ReportTable &table, int dateColumn, DateFormatCode dateCode)
{
    QDate earliest, latest;
    for (int row = 2; row <= table.rowCount(); ++row) {
        const std::optional<QDate> date = readDate(table.cell(row, dateColumn));
        if (!date)
            continue;
        if (!earliest.isValid() || *date < earliest)
            earliest = *date;
        if (!latest.isValid() || *date > latest)
            latest = *date;
    }
    return formatDateByCode(earliest, dateCode) + QLatin1Char(',') + formatDateByCode(latest, dateCode);
}

// The review entry of each report row: the one with the highest index when
// several entries name the row. Entries that each name their own row (entry
// n for row n, as the writers keep them) are found where they stand; others
// through an index of the rows they name.
class ReviewEntries {
public:
    explicit ReviewEntries(const QVector<ReviewRow> &reviewRows)
        : m_rows(reviewRows)
    {
        qsizetype i = 0;
        while (i < reviewRows.size() && (reviewRows.at(i).reportRow == 0 || reviewRows.at(i).reportRow == i))
            ++i;
        if (i == reviewRows.size())
            return;
        for (i = 0; i < reviewRows.size(); ++i) {
            if (reviewRows.at(i).reportRow != 0)
                m_elsewhere.insert(reviewRows.at(i).reportRow, i);
        }
        m_inPlace = false;
    }

    // The entry of row; an empty entry when none names it.
    ReviewRow of(int row) const
    {
        if (m_inPlace) {
            const bool named = row > 0 && row < m_rows.size() && m_rows.at(row).reportRow == row;
            return named ? m_rows.at(row) : ReviewRow{};
        }
        const auto found = m_elsewhere.constFind(row);
        return found == m_elsewhere.cend() ? ReviewRow{} : m_rows.at(*found);
    }

private:
    const QVector<ReviewRow> &m_rows;
    bool m_inPlace = true;
    QHash<int, qsizetype> m_elsewhere; // report row -> index of its entry
};

// The optional address columns of the review file: report title, column
// title in the file.
struct AddressColumn {
    const char *reportTitle;
    const char *fileTitle;
    bool zipCode;
};
const AddressColumn kAddressColumns[] = {
    {"Street", "Street", false},           {"City", "City", false},
    {"State", "State/Provence", false},    {"ZIP", "ZIP/Postal Code", true},
    {"Country Imputed", "Country", false},
};

struct PresentAddressColumn {
    const AddressColumn *column;
    int index;
};

QString addressCell(const QString &cell, bool zipCode)
{
    const QString text = reviewReportCell(cell);
    // A ZIP code with a leading zero stays text, so the zero is kept.
    if (zipCode && text.startsWith(QLatin1Char('0')))
        return QLatin1Char('\'') + text;
    return text;
}

// The status of a row that is neither a void nor a prior export: the first
// test that applies.
QString sentListStatus(const QString &key, bool included, const std::optional<Cents> &amount,
                       const QString &clearedCell)
{
    const QString okOrOther = included ? QStringLiteral("OK") : QStringLiteral("Other");
    if (key.isEmpty())
        return QStringLiteral("No Check Number");
    if (isFractionalCheckNumber(key))
        return QStringLiteral("Check Number not a number");
    if (!readsAsNumber(key)) {
        if (!alphaNumericChecksAllowed)
            return QStringLiteral("Check Number not a number");
        if (digitsOnly(key, QString()).isEmpty()) {
            return key == QLatin1String("To Print") ? QStringLiteral("Check marked To Print")
                                                    : QStringLiteral("Check Number not a number");
        }
        return okOrOther;
    }
    if (amount && amount->isZero())
        return QStringLiteral("Zero Amount");
    if (!clearedCell.isEmpty() && clearedCell != QLatin1String("Uncleared"))
        return QStringLiteral("Cleared");
    return okOrOther;
}

} // namespace

QString summaryReviewPath(const QString &outputFileName, const QString &timeStampSuffix)
{
    const QString folder = outputFileName.left(lastPathSeparator(outputFileName) + 1);
    return folder + QStringLiteral("PositivePay Summary Review") + timeStampSuffix + QStringLiteral(".csv");
}

bool writeSummaryReview(const ReportTable &reportTable, const ReviewFileDetails &details, const ExportResult &result,
                        const QVector<ReviewRow> &reviewRows, const ProductInfo &productInfo)
{
    ReviewFile file(details.outputFileName, details.timeStampSuffix, productInfo.productTitle);
    if (!file.isOpen())
        return false;

    const DateFormatCode dateCode
        = getWindowsShortDateFormat().startsWith(QLatin1String("DD")) ? kDayFirst : kMonthFirst;
    const ReviewColumns columns(reportTable);
    if (!columns.complete())
        return file.close();
    QVector<PresentAddressColumn> addressColumns;
    for (const AddressColumn &column : kAddressColumns) {
        const int index = getColumnIndex(QString::fromLatin1(column.reportTitle), reportTable);
        if (index > 0)
            addressColumns.append({&column, index});
    }

    file.lines({kRule, QStringLiteral("For your records only. Do not submit this file to your bank!"), kRule,
                QStringLiteral("Positive Pay File Details:"), kRule,
                QStringLiteral("Account Name:,") + reviewReportCell(details.accountName),
                QStringLiteral("Bank File Format:,") + reviewReportCell(details.bankFormatName)});
    file.lines(bankFieldLines(details.bankFields));
    file.lines({QStringLiteral("Check Date Range:,") + dateRangeCells(reportTable, columns.date, dateCode),
                QStringLiteral("File Created:,") + creationTime(dateCode),
                QStringLiteral("File Name:,") + reviewReportCell(details.outputFileName)});
    file.lines(formatDescriptionBlock(result, details.bankFormatName));
    file.lines({QString(), QStringLiteral("File Contents:"), kRule});
    if (reportTable.rowCount() >= 3 && result.exportedCount == 0) {
        file.lines({QStringLiteral("NOTE: No checks were included in the PositivePay file! They were all excluded "
                                   "for various reasons - as noted below."),
                    QString()});
    }
    file.lines({QStringLiteral("All checks found on the QuickBooks report are listed below."),
                QStringLiteral("The 'Included?' column indicates if the check was included in or excluded from the "
                               "positive pay file."),
                QStringLiteral("The Reason column displays reasons the check was included or excluded."), QString(),
                QStringLiteral("Checks included in file:,") + QString::number(result.exportedCount), QString()});

    QStringList titles = {QStringLiteral("Included?"), QStringLiteral("Reason"), QStringLiteral("Date"),
                          QStringLiteral("Check#"), QStringLiteral("Payee")};
    for (const PresentAddressColumn &present : addressColumns)
        titles << QString::fromLatin1(present.column->fileTitle);
    titles << QStringLiteral("Check Amount") << QStringLiteral("Type") << QStringLiteral("Comment");
    file.line(titles.join(u','));

    const ReviewEntries entries(reviewRows);
    for (int row = 2; row <= reportTable.rowCount(); ++row) {
        const ReviewRow entry = entries.of(row);
        QString reason = entry.reason;
        if (reason.isEmpty() && entry.included)
            reason = QStringLiteral("OK");
        const RowAmount amount
            = rowAmount(reportTable.cellCents(row, columns.amount), reportTable.cell(row, columns.description));
        QStringList cells = {entry.included ? QStringLiteral("Yes") : QStringLiteral("No"), reviewCell(reason),
                             dateCell(reportTable.cell(row, columns.date), dateCode),
                             reviewReportCell(reportTable.cell(row, columns.documentNumber)),
                             payeeCell(reportTable.cell(row, columns.name), reportTable)};
        for (const PresentAddressColumn &present : addressColumns)
            cells << addressCell(reportTable.cell(row, present.index), present.column->zipCode);
        cells << amount.amountText() << amount.typeText() << reviewCell(entry.comment);
        file.line(cells.join(u','));
    }
    return file.close();
}

bool writeSummaryReviewFromSentList(const ReportTable &reportTable, const ReviewFileDetails &details,
                                    const ExportResult &result, const RunCheckList &runCheckList)
{
    ReviewFile file(details.outputFileName, details.timeStampSuffix, currentProduct.productTitle);
    if (!file.isOpen())
        return false;

    const ReviewColumns columns(reportTable);
    if (!columns.complete())
        return file.close();

    file.lines({kRule, QStringLiteral("This file created for your records only. Do not submit to your bank!"), kRule,
                QStringLiteral("Positive Pay File Details:"),
                QStringLiteral("File Created:,") + creationTime(kMonthFirst),
                QStringLiteral("File Name:,") + reviewReportCell(details.outputFileName),
                QStringLiteral("Bank File Format:,") + reviewReportCell(details.bankFormatName),
                QStringLiteral("Account Name:,") + reviewReportCell(details.accountName)});
    file.lines(bankFieldLines(details.bankFields));
    file.lines({QStringLiteral("Checks Included in File:,") + QString::number(result.exportedCount), QString(),
                QString(), QStringLiteral("All checks found in the period are listed below."),
                QStringLiteral("The Included column indicates if the check was included or excluded from the primary "
                               "positive pay file."),
                QStringLiteral("The Status column displays reasons the check was included or excluded."), QString(),
                QStringLiteral("Included?,Status,Date,Check#,Payee,Check Amount,Type")});

    // Rows, not check numbers, tell what was written: a second row with a
    // number already written in this run was left out.
    const QSet<QString> prior = runCheckList.priorKeys();
    for (int row = 2; row <= reportTable.rowCount(); ++row) {
        const QString &key = reportTable.cell(row, columns.documentNumber);
        const bool included = runCheckList.sentRow(row);
        QString status;
        if (!key.isEmpty() && !included && prior.contains(key))
            status = QStringLiteral("Prior Export");
        const std::optional<Cents> amountValue = reportTable.cellCents(row, columns.amount);
        const RowAmount amount = rowAmount(amountValue, reportTable.cell(row, columns.description));
        if (amount.isVoid)
            status = QStringLiteral("Voided");
        // Left out because an earlier row took its number: the reason it is
        // not in the bank file, whatever its type.
        if (runCheckList.duplicateRow(row))
            status = kDuplicateNumberReason;
        if (status.isEmpty())
            status = sentListStatus(key, included, amountValue, reportTable.cell(row, columns.cleared));
        // The cells joined by commas, made in one text.
        QString line = included ? QStringLiteral("Yes,") : QStringLiteral("No,");
        for (const QString &cell :
             {status, dateCell(reportTable.cell(row, columns.date), kMonthFirst), reviewReportCell(key),
              payeeCell(reportTable.cell(row, columns.name), reportTable), amount.amountText()})
            line.append(cell).append(u',');
        line.append(amount.typeText());
        file.line(line);
    }
    return file.close();
}
