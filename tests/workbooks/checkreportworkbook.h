#pragma once
// Report workbooks as the export run reads them: a QuickBooks Online
// "Transaction Detail By Account" export of one bank account, and contact
// lists.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One line of the bank account: a check (amount below 0), a void, a deposit.
struct ReportLine {
    QDate date;
    QString type;   // "Transaction Type": "Check", "Bill Payment (Check)", "Deposit"
    QString number; // "Num" (written as text)
    QString name;
    QString memo;
    QString cleared; // "Clr": "", "C" or "R"
    double amount = 0;
};

// Three checks of January 2024 (1001 uncleared, 1002 cleared, 1003 uncleared)
// and a deposit.
QList<ReportLine> sampleReportLines();

// Writes the export with the account section "Checking (1010)" holding the
// lines, its total line and the report's grand total.
bool writeTransactionReportWorkbook(const QString &path, const QList<ReportLine> &lines = sampleReportLines());

// Writes a contact list export: reportName ("Vendor Contact List", ...) above
// the titles, then the rows of cell texts.
bool writeContactListWorkbook(const QString &path, const QString &reportName, const QStringList &titles,
                              const QList<QStringList> &rows);
// A vendor contact list with one vendor.
bool writeVendorContactListWorkbook(const QString &path);
