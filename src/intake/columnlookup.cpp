#include "intake/columnlookup.h"

#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <iterator>

namespace {

// The layouts of codes 1 to 21, as their pattern texts.
constexpr const char *kDateLayouts[] = {
    "MMDDYY",   "MM-DD-YY", "MM/DD/YY",   "MMDDYYYY",   "MM-DD-YYYY", "MM/DD/YYYY", "DDMMYY",
    "DD-MM-YY", "DD/MM/YY", "DDMMYYYY",   "DD-MM-YYYY", "DD/MM/YYYY", "YYMMDD",     "YY-MM-DD",
    "YY/MM/DD", "YYYYMMDD", "YYYY-MM-DD", "YYYY/MM/DD", "MDDYY",      "M-DD-YY",    "M/DD/YY",
};
constexpr int kDateLayoutCount = int(std::size(kDateLayouts));

QString preparedTitle(const QString &title)
{
    return trimBlanks(title).toUpper();
}

} // namespace

int getColumnIndex(const QString &title, const ReportTable &table)
{
    const QString wanted = preparedTitle(title);
    for (int column = 1; column <= table.columnCount(); ++column) {
        if (preparedTitle(table.cell(1, column)) == wanted)
            return column;
    }
    return 0;
}

QString getDateFormatText(DateFormatCode code)
{
    if (code < 1 || code > kDateLayoutCount)
        return QString();
    return QString::fromLatin1(kDateLayouts[code - 1]);
}

QString formatDateByCode(const QDate &date, DateFormatCode code)
{
    QString pattern = getDateFormatText(code);
    if (pattern.isEmpty())
        return QString();
    // The pattern texts in the letters of formatDate: day d, month M, year y.
    pattern.replace(QLatin1Char('D'), QLatin1Char('d')).replace(QLatin1Char('Y'), QLatin1Char('y'));
    return formatDate(date, pattern);
}
