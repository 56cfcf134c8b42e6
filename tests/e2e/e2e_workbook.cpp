// e2e-workbook PATH [--void NUMBER]: writes the sample "Transaction Detail By
// Account" report that the end-to-end export reads; with --void, check NUMBER
// stands in it voided (amount 0, memo "VOID: " and its former amount).

#include "checkreportworkbook.h"

#include <QString>

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 4 && QString::fromLocal8Bit(argv[2]) == QLatin1String("--void")))
        return 2;
    QList<ReportLine> lines = sampleReportLines();
    if (argc == 4) {
        const QString number = QString::fromLocal8Bit(argv[3]);
        for (ReportLine &line : lines) {
            if (line.number == number) {
                line.memo = QStringLiteral("VOID: ") + QString::number(-line.amount, 'f', 2);
                line.amount = 0;
            }
        }
    }
    return writeTransactionReportWorkbook(QString::fromLocal8Bit(argv[1]), lines) ? 0 : 1;
}
