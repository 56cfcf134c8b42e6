/*
 * Builds the spreadsheet fixtures the report tests read: sample bank lines, a one-account
 * transaction report with a running balance and totals, and contact lists. Each writer turns its
 * data into rows of typed cells, wraps them in the report layout with qboReportRows and passes one
 * sheet named after the report to writeXlsxWorkbook, returning that call's result.
 */
#include "checkreportworkbook.h"

#include "workbookfixtures.h"

#include <QHash>

// Amounts are signed: the checks are below 0 and the deposit above, and together they sum to
// 1254.25.
QList<ReportLine> sampleReportLines()
{
    return {
        {QDate(2024, 1, 5), QStringLiteral("Check"), QStringLiteral("1001"), QStringLiteral("Acme Paper Co."),
         QStringLiteral("Office supplies"), QString(), -125.5},
        {QDate(2024, 1, 9), QStringLiteral("Check"), QStringLiteral("1002"), QStringLiteral("Northwind Freight"),
         QStringLiteral("Freight"), QStringLiteral("R"), -80},
        {QDate(2024, 1, 12), QStringLiteral("Deposit"), QString(), QString(), QStringLiteral("Customer payments"),
         QString(), 1500},
        {QDate(2024, 1, 20), QStringLiteral("Bill Payment (Check)"), QStringLiteral("1003"), QStringLiteral("Jane Roe"),
         QStringLiteral("Refund"), QString(), -40.25},
    };
}

bool writeTransactionReportWorkbook(const QString &path, const QList<ReportLine> &lines)
{
    const QString money = QStringLiteral("#,##0.00;-#,##0.00");
    const QStringList titles = qboTransactionTitles();
    QList<FixtureRow> body;
    body.append({textCell(QStringLiteral("Checking (1010)"))});
    // The running balance starts at 5000 and adds each amount in order, giving 4874.50 after the
    // first sample line and 4794.50 after the second.
    double balance = 5000;
    for (const ReportLine &line : lines) {
        balance += line.amount;
        // Empty number, name and cleared fields become Absent cells, which leave no cell in that
        // column; type and memo are written as text even when empty.
        body.append(
            rowByTitles(titles,
                        {
                            {QStringLiteral("Date"), dateCell(line.date, QStringLiteral("mm/dd/yyyy"))},
                            {QStringLiteral("Transaction Type"), textCell(line.type)},
                            {QStringLiteral("Num"), line.number.isEmpty() ? FixtureCell() : textCell(line.number)},
                            {QStringLiteral("Name"), line.name.isEmpty() ? FixtureCell() : textCell(line.name)},
                            {QStringLiteral("Memo/Description"), textCell(line.memo)},
                            {QStringLiteral("Split"), textCell(QStringLiteral("Office Expenses"))},
                            {QStringLiteral("Clr"), line.cleared.isEmpty() ? FixtureCell() : textCell(line.cleared)},
                            {QStringLiteral("Amount"), numberCell(line.amount, money)},
                            {QStringLiteral("Balance"), numberCell(balance, money)},
                        }));
    }
    // The total is the sum of the amounts, 1254.25 for the sample. Column 0 has an empty title, so
    // rowByTitles leaves it Absent and the label is set into it afterwards.
    FixtureRow total = rowByTitles(titles, {{QStringLiteral("Amount"), numberCell(balance - 5000, money)}});
    total[0] = textCell(QStringLiteral("Total for Checking (1010)"));
    body.append(total);
    FixtureRow grandTotal = rowByTitles(titles, {{QStringLiteral("Amount"), numberCell(balance - 5000, money)}});
    grandTotal[0] = textCell(QStringLiteral("TOTAL"));
    body.append(grandTotal);
    const QString reportName = QStringLiteral("Transaction Detail by Account");
    return writeXlsxWorkbook(path, {{reportName, qboReportRows(reportName, titles, body)}});
}

// Cells are placed by position, and an empty text becomes an Absent cell, so the cells after it
// keep their columns.
bool writeContactListWorkbook(const QString &path, const QString &reportName, const QStringList &titles,
                              const QList<QStringList> &rows)
{
    QList<FixtureRow> body;
    for (const QStringList &cells : rows) {
        FixtureRow row;
        for (const QString &cell : cells)
            row.append(cell.isEmpty() ? FixtureCell() : textCell(cell));
        body.append(row);
    }
    return writeXlsxWorkbook(path, {{reportName, qboReportRows(reportName, titles, body)}});
}

bool writeVendorContactListWorkbook(const QString &path)
{
    return writeContactListWorkbook(
        path, QStringLiteral("Vendor Contact List"),
        {QStringLiteral("Vendor"), QStringLiteral("Bill Street"), QStringLiteral("Bill City"),
         QStringLiteral("Bill State"), QStringLiteral("Bill ZIP"), QStringLiteral("Bill Country")},
        {{QStringLiteral("Acme Paper Co."), QStringLiteral("12 Mill Road"), QStringLiteral("Dayton"),
          QStringLiteral("OH"), QStringLiteral("45402"), QStringLiteral("United States")}});
}
