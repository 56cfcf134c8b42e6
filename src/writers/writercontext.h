#pragma once
// Everything the export run hands to a bank writer, in one record. The run
// fills it completely before the call; a writer reads the values its layout
// uses and ignores the others. After the call the run takes back
// exportedTransactions, runCheckList and reviewRows as the writer left them.
//
//   WriterContext context;
//   context.reportTable = reportTable;
//   context.outputFileName = outputFileName;
//   context.accountID = accountID;   ... every field below
//   const ExportResult result = writeRegionsBank(context);
//   // outputFileNumber < 0: no file was created, store nothing
//   storeHistory(context.exportedTransactions.text());

#include "foundation/productinfo.h"
#include "intake/checkinclusion.h"
#include "intake/exclusionreasons.h"
#include "intake/reporttable.h"

#include <QString>
#include <QVector>

struct WriterContext {
    // The imported "Transaction Detail By Account" report.
    ReportTable reportTable;
    // Path of the bank file to write.
    QString outputFileName;

    // The texts of the main window's fields of the same names, trimmed by the
    // run, passed whether or not the window shows them.
    QString bankID;
    QString accountID;
    QString remoteID;
    QString batchID;

    // The extra values some formats take (see the registry for which).
    QString bankCode;          // the "Bank Code" pick list's text, not trimmed
    QString accountNumber;     // the "Account Number" field, trimmed
    QString customFormatName;  // a custom format's name
    bool includePayee = false; // set by the registry row
    int formatVariant = 0;     // set by the registry row (1 or 2)
    QString arpCountry;        // set by the registry row ("USA" or "CANADA")

    bool skipPriorChecks = false;
    // The account's export history; the writer adds every new check it wrote.
    ExportHistory exportedTransactions;
    int batchNum = 0;
    // The run's sent list; the writer adds every check it wrote.
    RunCheckList runCheckList;
    // One entry per report row (entry n for row n); writers that keep
    // reasons size it to the report. The run starts it with one empty entry.
    QVector<ReviewRow> reviewRows = QVector<ReviewRow>(1);

    ProductInfo productInfo;
    // The bank list's text, exactly as the dispatch matched it.
    QString bankFormatName;

    // The check-print format's contact lists and the account's name.
    ReportTable vendorContacts;
    ReportTable customerContacts;
    ReportTable employeeContacts;
    QString accountName;
};
