// e2e-workbook PATH: writes the sample "Transaction Detail By Account" report
// that the end-to-end export reads.

#include "checkreportworkbook.h"

#include <QString>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    return writeTransactionReportWorkbook(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
