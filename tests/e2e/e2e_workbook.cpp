// e2e-workbook PATH [--void NUMBER | --offset N]: writes the sample
// "Transaction Detail By Account" report that the end-to-end export reads;
// with --void, check NUMBER stands in it voided (amount 0, memo "VOID: " and
// its former amount); with --offset, N is added to every check number.

#include "checkreportworkbook.h"

#include <QString>

int main(int argc, char **argv)
{
    const QString option = argc == 4 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc != 2 && option != QLatin1String("--void") && option != QLatin1String("--offset"))
        return 2;
    QList<ReportLine> lines = sampleReportLines();
    if (option == QLatin1String("--offset")) {
        const int offset = QString::fromLocal8Bit(argv[3]).toInt();
        for (ReportLine &line : lines) {
            if (!line.number.isEmpty())
                line.number = QString::number(line.number.toInt() + offset);
        }
    } else if (argc == 4) {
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
