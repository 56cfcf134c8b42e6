#include "intake/writerfields.h"

#include "foundation/prefs.h"
#include "foundation/textutil.h"
#include "intake/columnlookup.h"
#include "platform/clock.h"
#include "platform/regionalprofile.h"

#include <cmath>

namespace {

const QChar kBlank = QLatin1Char(' ');

// The print-name cell of the first row whose "Name" equals nameCell; "" when
// a column is missing or no row has that name.
QString firstPrintName(const QString &nameCell, const ReportTable &reportTable, int printNameColumn,
                       int nameColumn)
{
    if (printNameColumn == 0 || nameColumn == 0)
        return QString();
    for (int row = 2; row <= reportTable.rowCount(); ++row) {
        if (reportTable.cell(row, nameColumn) == nameCell)
            return reportTable.cell(row, printNameColumn);
    }
    return QString();
}

// The last width characters of text (all of it when it is shorter).
QString lastCharacters(const QString &text, int width)
{
    return text.right(qMax(width, 0));
}

} // namespace

QString getPayeeName(const QString &nameCell, const ReportTable &reportTable)
{
    const int nameColumn = getColumnIndex(QStringLiteral("Name"), reportTable);
    int printNameColumn = getColumnIndex(QStringLiteral("Custom Print Name As"), reportTable);
    if (printNameColumn == 0)
        printNameColumn = getColumnIndex(QStringLiteral("Custom Print Vendor Name As"), reportTable);
    const int customerPrintNameColumn = getColumnIndex(QStringLiteral("Custom Print Customer Name As"), reportTable);

    QString name = firstPrintName(nameCell, reportTable, printNameColumn, nameColumn);
    if (name.isEmpty())
        name = firstPrintName(nameCell, reportTable, customerPrintNameColumn, nameColumn);
    if (name.isEmpty())
        name = trimBlanks(nameCell);
    return name;
}

QString upperCaseLettersAndSpaces(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        // One character at a time: a letter never becomes two ("ß" stays).
        const char16_t u = c.toUpper().unicode();
        if ((u >= u'A' && u <= u'Z') || u == u' ')
            out.append(QChar(u));
    }
    return out;
}

QString normalizeVoidMark(const QString &memo)
{
    QString normalized = collapseRuns(memo, kBlank);
    for (const char *spelling : {"VOIDED -", "VOID -", "VOIDED :", "VOID :", "VOIDED:"})
        normalized.replace(QLatin1String(spelling), QLatin1String("VOID:"), Qt::CaseInsensitive);
    return normalized;
}

bool isVoidWord(const QString &word)
{
    return word.compare(QLatin1String("VOID"), Qt::CaseInsensitive) == 0
        || word.compare(QLatin1String("VOIDED"), Qt::CaseInsensitive) == 0
        || word.compare(QLatin1String("VOID:"), Qt::CaseInsensitive) == 0;
}

double getVoidedAmount(const QString &memo)
{
    const QString trimmed = trimBlanks(memo);
    if (trimmed.isEmpty())
        return 0;
    const QStringList words = normalizeVoidMark(trimmed).split(kBlank);
    if (!isVoidWord(words.at(0)))
        return 0;
    QString amount = words.value(1);
    amount.remove(QLatin1Char('-')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    if (point < 0 || amount.size() - point - 1 != 2)
        return 0;
    return readNumber(amount).value_or(0);
}

QDate lastDayOfMonth(const QDate &dateValue)
{
    if (!dateValue.isValid())
        return QDate();
    return QDate(dateValue.year(), dateValue.month(), dateValue.daysInMonth());
}

QDateTime lastDayOfMonth(const QDateTime &dateValue)
{
    QDateTime last = dateValue;
    last.setDate(lastDayOfMonth(dateValue.date()));
    return last;
}

int dayOfYear(const QDateTime &dateValue)
{
    const QDate date = dateValue.date();
    const double days = QDate(date.year(), 1, 1).daysTo(date) + dateValue.time().msecsSinceStartOfDay() / 86400000.0;
    return int(std::nearbyint(days)) + 1; // the default rounding sends a half to the even number
}

int dayOfYear(const QDate &dateValue)
{
    return dayOfYear(QDateTime(dateValue, QTime(0, 0)));
}

QString makeFileControlNumber(int width)
{
    const QString stored = getPref(QStringLiteral("lastFCN"), lastCharacters(QStringLiteral("1234"), width)).toText();
    QString next;
    if (const std::optional<double> number = readNumber(stored))
        next = numberToText(*number + 1);
    else
        next = QString::number(QDate(1899, 12, 30).daysTo(currentDate()));
    next = lastCharacters(next, width);
    savePref(QStringLiteral("lastFCN"), next);
    return next;
}
