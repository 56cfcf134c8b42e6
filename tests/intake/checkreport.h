#pragma once
// Small transaction reports for the check tests: the columns the check
// decision reads, in a fixed order, one row per check.

#include "intake/reporttable.h"

#include <QString>
#include <QVector>

enum CheckReportColumn { NumberCol = 1, ClearedCol, AmountCol, DescriptionCol, DateCol, NameCol };

struct CheckLine {
    CheckLine(QString number = QString(), QString cleared = QString(), QString amount = QStringLiteral("-10.00"),
              QString memo = QString(), QString date = QStringLiteral("1/5/2024"),
              QString name = QStringLiteral("Acme Supply"))
        : number(number)
        , cleared(cleared)
        , amount(amount)
        , memo(memo)
        , date(date)
        , name(name)
    {
    }
    QString number;
    QString cleared;
    QString amount;
    QString memo;
    QString date;
    QString name;
};

// Row 1 holds the titles; check i is on row i + 2.
inline ReportTable makeCheckReport(const QVector<CheckLine> &lines)
{
    ReportTable table(int(lines.size()) + 1, 6);
    const char *titles[] = {"Document Number", "Cleared", "Amount", "Description", "Date", "Name"};
    for (int c = 0; c < 6; ++c)
        table.setCell(1, c + 1, QString::fromLatin1(titles[c]));
    for (int i = 0; i < lines.size(); ++i) {
        const CheckLine &l = lines.at(i);
        const QString cells[] = {l.number, l.cleared, l.amount, l.memo, l.date, l.name};
        for (int c = 0; c < 6; ++c)
            table.setCell(i + 2, c + 1, cells[c]);
    }
    return table;
}
