#include "intake/writerfields.h"

#include "foundation/prefs.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "intake/columnlookup.h"
#include "platform/clock.h"
#include "platform/regionalprofile.h"

#include <QHash>

#include <cmath>

// What a ReportTable keeps of itself for getPayeeName, built once per table
// (a writer asks for the payee of every check): the report's columns that
// name a payee, and the first row of every name.
struct ReportTableLookups {
    int nameColumn = 0;
    int printNameColumn = 0;
    int customerPrintNameColumn = 0;
    QHash<QString, int> firstRowByName;
};

namespace {

const QChar kBlank = QLatin1Char(' ');

const ReportTableLookups &payeeLookup(const ReportTable &reportTable)
{
    if (!reportTable.lookups()) {
        auto lookup = std::make_shared<ReportTableLookups>();
        lookup->nameColumn = getColumnIndex(QStringLiteral("Name"), reportTable);
        lookup->printNameColumn = getColumnIndex(QStringLiteral("Custom Print Name As"), reportTable);
        if (lookup->printNameColumn == 0)
            lookup->printNameColumn = getColumnIndex(QStringLiteral("Custom Print Vendor Name As"), reportTable);
        lookup->customerPrintNameColumn = getColumnIndex(QStringLiteral("Custom Print Customer Name As"), reportTable);
        const bool printNames = lookup->printNameColumn != 0 || lookup->customerPrintNameColumn != 0;
        if (lookup->nameColumn != 0 && printNames) {
            for (int row = reportTable.rowCount(); row >= 2; --row)
                lookup->firstRowByName.insert(reportTable.cell(row, lookup->nameColumn), row); // the first row wins
        }
        reportTable.lookups() = std::move(lookup);
    }
    return *reportTable.lookups();
}

// The last width characters of text (all of it when it is shorter).
QString lastCharacters(const QString &text, int width)
{
    return text.right(qMax(width, 0));
}

} // namespace

QString getPayeeName(const QString &nameCell, const ReportTable &reportTable)
{
    const ReportTableLookups &lookup = payeeLookup(reportTable);
    const auto first = lookup.firstRowByName.constFind(nameCell);
    if (first != lookup.firstRowByName.constEnd()) {
        // The first row of the name decides: its print name, else its
        // customer print name.
        QString name = reportTable.cell(*first, lookup.printNameColumn);
        if (name.isEmpty())
            name = reportTable.cell(*first, lookup.customerPrintNameColumn);
        if (!name.isEmpty())
            return name;
    }
    return trimBlanks(nameCell);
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

bool memoMarksVoid(const QString &memo)
{
    // Normalising keeps the first four characters of a memo unless a void
    // spelling starts there, which begins with "VOID" and gives "VOID:"; a
    // run of blanks made one keeps a blank. So a memo that does not start
    // with "VOID" has a normalised first word that does not either.
    if (!memo.startsWith(QLatin1String("VOID"), Qt::CaseInsensitive))
        return false;
    const QString normalized = normalizeVoidMark(memo);
    const qsizetype blank = normalized.indexOf(kBlank);
    return isVoidWord(blank < 0 ? normalized : normalized.left(blank));
}

bool isVoidRow(const QString &memo, const std::optional<Cents> &amount)
{
    return amount && amount->isZero() && memoMarksVoid(memo);
}

std::optional<Cents> voidedCents(const QString &memo)
{
    return Cents::fromAmount(getVoidedAmount(memo));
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
    // Midnight needs no rounding, nor a local date-time (whose making reads
    // the time zone for every call).
    return int(QDate(dateValue.year(), 1, 1).daysTo(dateValue)) + 1;
}

QString makeFileControlNumber(int width)
{
    const SettingKey &counter = Setting::lastFCN;
    const QString stored = getPref(counter.key(), lastCharacters(counter.defaultValue().toText(), width)).toText();
    QString next;
    if (const std::optional<double> number = readNumber(stored))
        next = numberToText(*number + 1);
    else
        next = QString::number(QDate(1899, 12, 30).daysTo(currentDate()));
    next = lastCharacters(next, width);
    saveSetting(counter, next);
    return next;
}
