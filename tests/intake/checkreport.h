#pragma once
// Small transaction reports for the check tests: the columns the check
// decision reads, in a fixed order, one row per check.

#include "intake/checkinclusion.h"
#include "intake/reporttable.h"

#include <QString>
#include <QVector>

enum CheckReportColumn { NumberCol = 1, ClearedCol, AmountCol, DescriptionCol, DateCol, NameCol };

inline const CheckColumns kCheckColumns{.number = NumberCol,
                                        .name = NameCol,
                                        .date = DateCol,
                                        .amount = AmountCol,
                                        .cleared = ClearedCol,
                                        .description = DescriptionCol};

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

// A writer's pass over one report that writes every check it is given, or
// refuses it: each row is judged in turn against history, and a check written
// enters history and sent at once (the writer frame does so once its file is
// final, which for a writer without header or trailer comes to the same).
class CheckPass {
public:
    CheckPass(const ReportTable &report, const CheckColumns &columns, const InclusionRules &rules, int batchNum,
              ExportHistory &history, RunCheckList &sent)
        : m_report(report)
        , m_columns(columns)
        , m_rules(rules)
        , m_batchNum(batchNum)
        , m_history(history)
        , m_sent(sent)
        , m_numbers(report, columns)
    {
    }

    // The verdict of row; a check taken is written unless the writer refuses
    // it (then it leaves no trace).
    CheckVerdict offer(int row, bool refused = false)
    {
        const CheckVerdict verdict = checkVerdict(m_report, row, m_columns, m_rules, m_history, m_numbers);
        const QString &number = m_report.cell(row, m_columns.number);
        switch (verdict.outcome) {
        case CheckVerdict::Outcome::Taken:
            if (refused)
                break;
            m_numbers.take(number);
            enterWrittenCheck(m_report, row, m_columns, verdict, m_batchNum, m_history, m_sent);
            break;
        case CheckVerdict::Outcome::SentBefore:
            m_sent.addPrior(row, number);
            break;
        case CheckVerdict::Outcome::DuplicateNumber:
            m_sent.addDuplicate(row);
            break;
        case CheckVerdict::Outcome::LeftOut:
            break;
        }
        return verdict;
    }

private:
    const ReportTable &m_report;
    CheckColumns m_columns;
    InclusionRules m_rules;
    int m_batchNum;
    ExportHistory &m_history;
    RunCheckList &m_sent;
    RunNumbers m_numbers;
};
