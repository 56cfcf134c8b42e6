// Report import: real report workbooks read into report tables, title-row
// search, validation messages, key-column filtering and refused files.

#include "fakemessagesink.h"
#include "foundation/productinfo.h"
#include "intake/reportimport.h"
#include "intake/reportreader.h"
#include "platform/regionalprofile.h"
#include "testenv.h"
#include "workbookfixtures.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>

namespace {

// The import's messages join their lines with CR LF, so the expected texts below are built with
// it.
const QString kCrLf = QStringLiteral("\r\n");

QString scratchFile(const QString &name)
{
    return testScratchDir() + QLatin1Char('/') + name;
}

// Reads one table row as text, columns 1 to columnCount, so that a whole row compares in one
// EXPECT_EQ.
QStringList tableRow(const ReportTable &table, int row)
{
    QStringList cells;
    for (int c = 1; c <= table.columnCount(); ++c)
        cells.append(table.cell(row, c));
    return cells;
}

// A table that an import must leave alone when it fails.
ReportTable previousTable()
{
    ReportTable table(1, 1);
    table.setCell(1, 1, QStringLiteral("previous"));
    return table;
}

// Validation messages carry the build version in their title, unlike the opening errors, which use
// the product title.
QString validationTitle()
{
    return QStringLiteral("Report Validation - build ") + currentProduct.buildVersion;
}

// A bank account section of a transaction report: the account line, the
// records, the total line (its "Transaction Type" empty) and a blank line.
QList<FixtureRow> accountSection(const QString &account, const QList<QHash<QString, FixtureCell>> &records)
{
    const QStringList titles = qboTransactionTitles();
    QList<FixtureRow> rows;
    rows.append({textCell(account)});
    // The total line's amount is the running sum of the records' Amount numbers.
    double total = 0;
    for (const auto &record : records) {
        rows.append(rowByTitles(titles, record));
        total += record.value(QStringLiteral("Amount")).number;
    }
    FixtureRow totalLine
        = rowByTitles(titles, {{QStringLiteral("Amount"), numberCell(total, QStringLiteral("#,##0.00;-#,##0.00"))}});
    // The label goes into the row's first cell, the same cell where the account line's name sits,
    // and Transaction Type stays empty.
    totalLine[0] = textCell(QStringLiteral("Total for ") + account);
    rows.append(totalLine);
    return rows;
}

// One record keyed by title. An empty cleared text becomes a default FixtureCell rather than an
// empty text cell.
QHash<QString, FixtureCell> check(const QDate &day, const QString &type, const FixtureCell &number, const QString &name,
                                  const QString &memo, const QString &cleared, double amount, double balance)
{
    const QString money = QStringLiteral("#,##0.00;-#,##0.00");
    return {{QStringLiteral("Date"), dateCell(day, QStringLiteral("mm/dd/yyyy"))},
            {QStringLiteral("Transaction Type"), textCell(type)},
            {QStringLiteral("Num"), number},
            {QStringLiteral("Name"), textCell(name)},
            {QStringLiteral("Memo/Description"), textCell(memo)},
            {QStringLiteral("Split"), textCell(QStringLiteral("Office Expenses"))},
            {QStringLiteral("Clr"), cleared.isEmpty() ? FixtureCell() : textCell(cleared)},
            {QStringLiteral("Amount"), numberCell(amount, money)},
            {QStringLiteral("Balance"), numberCell(balance, money)}};
}

// The main fixture: a "Transaction Detail By Account" export with two account
// sections, a grand total and the footer.
QString writeTransactionReport(const QString &name, const QList<FixtureSheet> &moreSheets = {})
{
    QList<FixtureRow> body;
    // The checking records cover a number stored as text, a number stored as a number cell, a
    // deposit with no number, a non-numeric number and an amount with five decimals.
    body.append(accountSection(
        QStringLiteral("Checking (1010)"),
        {check(QDate(2024, 1, 5), QStringLiteral("Check"), textCell(QStringLiteral("1001")),
               QStringLiteral("Acme Paper Co."), QStringLiteral("Office supplies"), QStringLiteral("R"), -125.5,
               4874.5),
         check(QDate(2024, 1, 9), QStringLiteral("Bill Payment (Check)"), numberCell(1002),
               QStringLiteral("Northwind Freight"), QStringLiteral("Voided: invoice 77"), QString(), 0, 4874.5),
         check(QDate(2024, 1, 12), QStringLiteral("Deposit"), FixtureCell(), QString(),
               QStringLiteral("Customer payments"), QStringLiteral("C"), 1500, 6374.5),
         check(QDate(2024, 1, 31), QStringLiteral("Expense"), textCell(QStringLiteral("DEBIT")),
               QStringLiteral("City Water"), QString(), QString(), -1234.56789, 5139.94)}));
    body.append(accountSection(QStringLiteral("Savings (1020)"),
                               {check(QDate(2024, 1, 20), QStringLiteral("Check"), textCell(QStringLiteral("5001")),
                                      QStringLiteral("Jane Roe"), QStringLiteral("Refund"), QString(), -40, 960)}));
    FixtureRow grandTotal = rowByTitles(qboTransactionTitles(),
                                        {{QStringLiteral("Amount"), numberCell(99.94, QStringLiteral("#,##0.00"))}});
    grandTotal[0] = textCell(QStringLiteral("TOTAL"));
    body.append(grandTotal);

    const QString path = scratchFile(name);
    const FixtureSheet sheet{
        QStringLiteral("Transaction Detail by Account"),
        qboReportRows(QStringLiteral("Transaction Detail by Account"), qboTransactionTitles(), body)};
    // The report sheet comes first, and any extra sheets follow it.
    EXPECT_TRUE(writeXlsxWorkbook(path, QList<FixtureSheet>{sheet} + moreSheets));
    return path;
}

// A one-sheet workbook of plain text titles and the given records.
QString writeSimpleReport(const QString &name, const QStringList &titles, const QList<FixtureRow> &records,
                          const QList<FixtureRow> &above = {})
{
    // Rows given as above come before the title row. An empty title is written as an empty cell,
    // not as empty text.
    QList<FixtureRow> rows = above;
    FixtureRow titleRow;
    for (const QString &title : titles)
        titleRow.append(title.isEmpty() ? FixtureCell() : textCell(title));
    rows.append(titleRow);
    rows.append(records);
    const QString path = scratchFile(name);
    EXPECT_TRUE(writeXlsxWorkbook(path, {FixtureSheet{QStringLiteral("Report"), rows}}));
    return path;
}

// Empty strings become empty cells, so a row can carry gaps.
FixtureRow textRow(const QStringList &texts)
{
    FixtureRow row;
    for (const QString &text : texts)
        row.append(text.isEmpty() ? FixtureCell() : textCell(text));
    return row;
}

} // namespace

TEST(ReportImport, readsATransactionReportExportedFromQuickBooksOnline)
{
    FakeMessageSink messages;
    const QString path = writeTransactionReport(QStringLiteral("transactions.xlsx"));
    ReportTable table = previousTable();
    // The table starts as previousTable, so the checks below also show that a successful import
    // replaces it.
    ASSERT_TRUE(importQboReport(path, table, ReportKind::TransactionDetail))
        << messages.texts().join("|").toStdString();
    // A successful import shows no message at all.
    EXPECT_EQ(messages.count(), 0);

    // The table starts at the first title (column B); header lines, account
    // lines, total lines and the footer are not records.
    ASSERT_EQ(table.columnCount(), 9);
    // Six rows: the title row and five records. The account lines, their total lines, the grand
    // total, and the lines above the titles and the footer are all left out.
    ASSERT_EQ(table.rowCount(), 6);
    // Some titles are renamed in the table: Num becomes Document Number, Memo/Description becomes
    // Description and Clr becomes Cleared.
    EXPECT_EQ(tableRow(table, 1),
              QStringList({"Date", "Transaction Type", "Document Number", "Name", "Description", "Split", "Cleared",
                           "Amount", "Balance"}));
    // Dates read as M/D/YYYY without leading zeros, and numbers in their shortest form, -125.5
    // rather than the displayed -125.50.
    EXPECT_EQ(tableRow(table, 2),
              QStringList({"1/5/2024", "Check", "1001", "Acme Paper Co.", "Office supplies", "Office Expenses", "R",
                           "-125.5", "4874.5"}));
    // The number cell 1002 reads as plain 1002, and the empty Clr cell and the 0.00 amount read ""
    // and "0".
    EXPECT_EQ(tableRow(table, 3),
              QStringList({"1/9/2024", "Bill Payment (Check)", "1002", "Northwind Freight", "Voided: invoice 77",
                           "Office Expenses", "", "0", "4874.5"}));
    EXPECT_EQ(
        tableRow(table, 4),
        QStringList({"1/12/2024", "Deposit", "", "", "Customer payments", "Office Expenses", "C", "1500", "6374.5"}));
    // The amount keeps all five decimals, because the cell's display format is not applied.
    EXPECT_EQ(tableRow(table, 5),
              QStringList({"1/31/2024", "Expense", "DEBIT", "City Water", "", "Office Expenses", "", "-1234.56789",
                           "5139.94"}));
    EXPECT_EQ(tableRow(table, 6),
              QStringList({"1/20/2024", "Check", "5001", "Jane Roe", "Refund", "Office Expenses", "", "-40", "960"}));
}

TEST(ReportImport, turnsEveryKindOfCellIntoText)
{
    FakeMessageSink messages;
    const QStringList titles
        = {"Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country", "Open Balance",
           "Credit", "Since",       "Updated",   "Active",     "Note",     "Rate"};
    // Every cell is read without its display format. The currency number gives 1234.5, the
    // built-in-format cell keeps all decimals, and a d-mmm-yy date gives M/D/YYYY. A date with
    // time gains seconds and AM/PM, false reads "False", a formula text stays as written and 1e-5
    // under a percent format gives 1E-05.
    const QString path
        = writeSimpleReport(QStringLiteral("kinds.xlsx"), titles,
                            {{textCell("Acme"), textCell("1 Main St"), textCell("Springfield"), textCell("IL"),
                              numberCell(62701), textCell("USA"), numberCell(1234.5, "$#,##0.00"),
                              builtInFormatCell(1234.56789, 7), dateCell(QDate(2021, 3, 1), "d-mmm-yy"),
                              dateTimeCell(QDateTime(QDate(2024, 1, 15), QTime(13, 45, 30)), "m/d/yyyy h:mm"),
                              logicalCell(false), formulaTextCell("=literal"), numberCell(1e-5, "0.00%")}});
    ReportTable table;
    ASSERT_TRUE(importQboReport(path, table, ReportKind::VendorContacts));
    EXPECT_EQ(tableRow(table, 2),
              QStringList({"Acme", "1 Main St", "Springfield", "IL", "62701", "USA", "1234.5", "1234.56789", "3/1/2021",
                           "1/15/2024 1:45:30 PM", "False", "=literal", "1E-05"}));
}

TEST(ReportImport, findsTheTitleRowAndGivesAlternativeTitlesTheirCanonicalNames)
{
    // One record under each title set. Its third cell sits under Num or one of its alternatives,
    // so it must always read 7.
    const FixtureRow record = textRow({"1/2/2024", "Check", "7", "Someone", "Paid", "R", "-5", "Extra", "also a memo"});
    const struct {
        const char *name;
        QStringList titles;
        QList<FixtureRow> above;
        QStringList expectedTitles;
    } cases[] = {
        {"usual titles below a header block",
         {"Date", "Transaction Type", "Num", "Name", "Memo/Description", "Clr", "Amount", "Account", "Description"},
         {textRow({"Company"}), textRow({"Report"}), FixtureRow(), FixtureRow(), FixtureRow()},
         {"Date", "Transaction Type", "Document Number", "Name", "Description", "Cleared", "Amount", "Account",
          "Description"}},
        {"alternative titles",
         {"Transaction date", "Transaction type", "#", "Name", "Memo", "Clr", "Category/Product/Service amount",
          "Custom print name as", "Line description"},
         {},
         {"Date", "Transaction type", "Document Number", "Name", "Description", "Cleared", "Amount",
          "Custom Print Name As", "Description"}},
        {"other capitals",
         {"TRANSACTION DATE", "transaction type", "NUM", "name", "MEMO/DESCRIPTION", "cleared", "amount",
          "Category/Product/Service cleared", "Transaction number"},
         {},
         {"Date", "transaction type", "Document Number", "name", "Description", "Cleared", "Amount", "Cleared",
          "Document Number"}},
        // The record's cell under no title is not copied: the table ends at the last title.
        {"blanks around titles",
         {" Date", "Transaction Type ", " Num ", "Name", "Memo/Description  ", "Clr", " Amount", "\tBalance", ""},
         {},
         {"Date", "Transaction Type ", "Document Number", "Name", "Description", "Cleared", "Amount", "\tBalance"}},
    };
    for (const auto &c : cases) {
        // Renamed titles get one fixed spelling whatever their case or outer blanks. Titles the
        // import does not rename, such as the transaction type or Balance, keep their exact text,
        // blanks and Tab included.
        SCOPED_TRACE(c.name);
        FakeMessageSink messages;
        const QString path = writeSimpleReport(QStringLiteral("titles.xlsx"), c.titles, {record}, c.above);
        ReportTable table;
        ASSERT_TRUE(importQboReport(path, table, ReportKind::TransactionDetail))
            << messages.texts().join("|").toStdString();
        EXPECT_EQ(tableRow(table, 1), c.expectedTitles);
        // Five header rows above the titles, or none, make no difference: the table is always the
        // title row and the one record.
        EXPECT_EQ(table.rowCount(), 2);
        EXPECT_EQ(table.cell(2, 3), QStringLiteral("7"));
    }
}

TEST(ReportImport, showsTheValidationMessagesAndLeavesTheTableAlone)
{
    const QString required
        = QStringLiteral("Date or Transaction date, Transaction type, Num or # or Transaction number, Name, "
                         "Amount or Category/Product/Service amount, Clr or Cleared or Category/Product/Service "
                         "cleared, Memo/Description or Memo or Line description or Description");
    const QString closing
        = kCrLf + kCrLf + QStringLiteral("Please re-create this report with the correct columns and try again!");
    const QString vendorRequired = QStringLiteral("Vendor, Bill Street, Bill City, Bill State, Bill ZIP, Bill Country");
    // The text of a missing column is built the same way as the required list, with alternatives
    // joined by "or" and columns joined by commas. One missing column is worded in the singular.
    const struct {
        const char *name;
        ReportKind kind;
        QStringList titles;
        QList<FixtureRow> above;
        QString message;
    } cases[] = {
        {"no title row",
         ReportKind::TransactionDetail,
         {"Date", "Transaction Type", "Number", "Name", "Memo", "Clr", "Amount"},
         {},
         QStringLiteral("Report Error Checking") + kCrLf + kCrLf
             + "Unable to find the title row on your Transaction Detail By Account report because it is missing key "
               "columns used to find it."
             + kCrLf + kCrLf + "Required columns:" + kCrLf + required + closing},
        {"one column missing",
         ReportKind::VendorContacts,
         {"Vendor", "Bill Street", "Bill City", "Bill State", "Bill Country"},
         {},
         QStringLiteral("Report Error Checking") + kCrLf + kCrLf
             + "The title row of your Vendor Contact List report was found, but it is missing 1 required column."
             + kCrLf + kCrLf + "Required columns:" + kCrLf + vendorRequired + kCrLf + kCrLf + "Missing columns:" + kCrLf
             + "Bill ZIP" + closing},
        {"two columns missing",
         ReportKind::TransactionDetail,
         {"Date", "Num", "Name", "Memo/Description", "Clr", "Balance"},
         {},
         QStringLiteral("Report Error Checking") + kCrLf + kCrLf
             + "The title row of your Transaction Detail By Account report was found, but it is missing 2 required "
               "columns."
             + kCrLf + kCrLf + "Required columns:" + kCrLf + required + kCrLf + kCrLf + "Missing columns:" + kCrLf
             + "Transaction type, Amount or Category/Product/Service amount" + closing},
        // The first row holding the title-row keys is the title row, even when
        // the real one follows.
        {"header line that looks like titles",
         ReportKind::TransactionDetail,
         {"Date", "Transaction Type", "Num", "Name", "Memo/Description", "Clr", "Amount"},
         {textRow({"Date", "Num", "Name", "Memo", "Clr"})},
         QStringLiteral("Report Error Checking") + kCrLf + kCrLf
             + "The title row of your Transaction Detail By Account report was found, but it is missing 2 required "
               "columns."
             + kCrLf + kCrLf + "Required columns:" + kCrLf + required + kCrLf + kCrLf + "Missing columns:" + kCrLf
             + "Transaction type, Amount or Category/Product/Service amount" + closing},
    };
    // The first case has every title except Num, and "Number" is none of Num's accepted names, so
    // no title row is found at all. The other cases find a title row and list what is missing.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeMessageSink messages;
        const QString path
            = writeSimpleReport(QStringLiteral("invalid.xlsx"), c.titles,
                                {textRow({"1/2/2024", "Check", "7", "Someone", "Paid", "R", "-5"})}, c.above);
        ReportTable table = previousTable();
        EXPECT_FALSE(importQboReport(path, table, c.kind));
        // Exactly one message, shown as critical under the build-stamped validation title.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.last().text, c.message);
        EXPECT_EQ(messages.last().title, validationTitle());
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        // The failed import leaves the previous table as it was: one row, with "previous" in it.
        EXPECT_EQ(table.rowCount(), 1);
        EXPECT_EQ(table.cell(1, 1), QStringLiteral("previous"));
    }
}

TEST(ReportImport, readsTheContactListsByTheirKeyColumns)
{
    const struct {
        ReportKind kind;
        QStringList titles;
    } cases[] = {
        {ReportKind::VendorContacts, {"Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country"}},
        {ReportKind::EmployeeContacts, {"Employee", "Street", "City", "State", "ZIP", "Country"}},
        {ReportKind::CustomerContacts,
         {"Customer Full Name", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(reportNameOf(c.kind).toStdString());
        FakeMessageSink messages;
        QStringList titles = c.titles;
        // The empty first title leaves the sheet's first column untitled, so the table begins at
        // the key column.
        titles.prepend(QString());
        const QString path = writeSimpleReport(
            QStringLiteral("contacts.xlsx"), titles,
            {textRow({"", "Ann Lee", "1 Oak St", "Austin", "TX", "78701", "USA"}),
             // A group line: the key cell is empty, so it is no record.
             textRow({"Inactive", "", "", "", "", "", ""}),
             {FixtureCell(), textCell("Bo Ng"), FixtureCell(), textCell("Reno"), textCell("NV"), numberCell(89501)}},
            {textRow({"Craftwood Supply LLC"}), textRow({reportNameOf(c.kind)}), FixtureRow()});
        ReportTable table;
        ASSERT_TRUE(importQboReport(path, table, c.kind)) << messages.texts().join("|").toStdString();
        EXPECT_EQ(messages.count(), 0);
        // Contact list titles keep their text.
        EXPECT_EQ(tableRow(table, 1), c.titles);
        // Three rows: the titles and the two records with a name. The group line under the empty
        // key cell is dropped.
        ASSERT_EQ(table.rowCount(), 3);
        EXPECT_EQ(tableRow(table, 2), QStringList({"Ann Lee", "1 Oak St", "Austin", "TX", "78701", "USA"}));
        // The short row is padded: missing and empty cells read "", and the ZIP number cell reads
        // without decimals.
        EXPECT_EQ(tableRow(table, 3), QStringList({"Bo Ng", "", "Reno", "NV", "89501", ""}));
    }
}

TEST(ReportImport, copiesRecordsWithErrorKeysAndSecondTitleLinesAtTheTitleRowsWidth)
{
    FakeMessageSink messages;
    // A header line reaching column L does not widen the table: it spans the
    // title row's first to last title (B to I, an error title included); an
    // error value in the key column is not empty (the record is kept, its
    // cell ""); an error title satisfies nothing; a repeated title line is a
    // record.
    const QByteArray sheet
        = "<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t>Company</t></is></c>"
          "<c r=\"L1\" t=\"inlineStr\"><is><t>Page 1</t></is></c></row>"
          "<row r=\"3\"><c r=\"B3\" t=\"s\"><v>0</v></c><c r=\"C3\" t=\"s\"><v>1</v></c><c r=\"D3\" t=\"s\"><v>2</v></c>"
          "<c r=\"E3\" t=\"s\"><v>3</v></c><c r=\"F3\" t=\"s\"><v>4</v></c><c r=\"G3\" t=\"s\"><v>5</v></c>"
          "<c r=\"H3\" t=\"s\"><v>6</v></c><c r=\"I3\" t=\"e\"><v>#REF!</v></c></row>"
          "<row r=\"4\"><c r=\"B4\" s=\"1\"><v>45296</v></c><c r=\"C4\" t=\"e\"><v>#N/A</v></c>"
          "<c r=\"D4\" t=\"inlineStr\"><is><t>1001</t></is></c><c r=\"G4\" s=\"4\"><v>-125.5</v></c>"
          "<c r=\"I4\" t=\"e\"><v>#DIV/0!</v></c></row>"
          "<row r=\"5\"><c r=\"B5\" t=\"inlineStr\"><is><t>Total</t></is></c><c r=\"C5\" t=\"str\"><v></v></c>"
          "<c r=\"G5\" s=\"4\"><v>-125.5</v></c></row>"
          "<row r=\"6\"><c r=\"B6\" t=\"s\"><v>0</v></c><c r=\"C6\" t=\"s\"><v>1</v></c><c r=\"D6\" t=\"s\"><v>2</v></c></row>";
    // Cells marked t="s" point into this list by position: B3 to H3 read Date to Clr in this
    // order, and row 6 repeats the first three.
    const QByteArray strings = "<si><t>Date</t></si><si><t>Transaction Type</t></si><si><t>Num</t></si>"
                               "<si><t>Name</t></si><si><t>Memo</t></si><si><t>Amount</t></si><si><t>Clr</t></si>";
    const QString path = scratchFile(QStringLiteral("errors.xlsx"));
    ASSERT_TRUE(writeZipArchive(path, handMadeWorkbook(sheet, strings)));
    ReportTable table;
    ASSERT_TRUE(importQboReport(path, table, ReportKind::TransactionDetail))
        << messages.texts().join("|").toStdString();
    EXPECT_EQ(table.columnCount(), 8); // B to I
    // Row 5 is dropped, because its key cell C5 holds an empty formula string, while the #N/A
    // error in C4 keeps row 4.
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(
        tableRow(table, 1),
        QStringList({"Date", "Transaction Type", "Document Number", "Name", "Description", "Amount", "Cleared", ""}));
    // The error cells C4 and I4 read "" in the kept record, while the date, number and amount
    // convert as usual.
    EXPECT_EQ(tableRow(table, 2), QStringList({"1/5/2024", "", "1001", "", "", "-125.5", "", ""}));
    // The repeated title line stays as it is written: Num is not renamed in a record, and the
    // cells it lacks read "".
    EXPECT_EQ(tableRow(table, 3), QStringList({"Date", "Transaction Type", "Num", "", "", "", "", ""}));
}

// One cell at the sheet's last column above the title row once laid 3,000
// rows out 16,384 cells wide (1.2 GB for a 90 KB file).
TEST(ReportImport, aStrayCellFarRightAboveTheTitlesCostsNoMemoryInAProcessOfItsOwn)
{
    // It measures the whole process's peak memory.
    if (!inAProcessOfItsOwn())
        return;
    FakeMessageSink messages;
    ReportTable table;
    // The peak is reset just before the import, so the 200 MiB bound covers this import alone.
    resetPeakMemory();
    ASSERT_TRUE(importQboReport(testDataPath(QStringLiteral("workbooks/wide-above-title.xlsx")), table,
                                ReportKind::TransactionDetail))
        << messages.texts().join("|").toStdString();
    EXPECT_LT(peakMemoryBytes(), qint64(200) * 1024 * 1024);
    // The stray cell widens nothing: the table keeps the seven title columns and holds 3001 rows,
    // the titles plus the records.
    EXPECT_EQ(table.columnCount(), 7);
    ASSERT_EQ(table.rowCount(), 3001);
    EXPECT_EQ(tableRow(table, 3001), QStringList({"1/5/2024", "Check", "4000", "Payee 4000", "", "", "-13.25"}));
}

// A report saved again with a sheet of notes added: the shared texts belong
// to the whole workbook, and the notes' texts are no sign of damage.
TEST(ReportImport, readsAReportSavedWithALargeSecondSheet)
{
    FakeMessageSink messages;
    ReportTable expected;
    // The report alone is imported first, to serve as the reference table.
    ASSERT_TRUE(
        importQboReport(writeTransactionReport(QStringLiteral("alone.xlsx")), expected, ReportKind::TransactionDetail));
    FixtureSheet notes{QStringLiteral("Notes"), {}};
    // Twenty thousand note rows of two text cells each give the workbook far more texts than the
    // report itself uses.
    for (int i = 0; i < 20000; ++i)
        notes.rows.append({textCell(QStringLiteral("note %1").arg(i)), textCell(QStringLiteral("Payee %1").arg(i))});
    ReportTable table;
    ASSERT_TRUE(importQboReport(writeTransactionReport(QStringLiteral("with notes.xlsx"), {notes}), table,
                                ReportKind::TransactionDetail))
        << messages.texts().join("|").toStdString();
    // The second sheet is neither read into the table nor taken as damage, so no message appears.
    EXPECT_EQ(messages.count(), 0);
    ASSERT_EQ(table.rowCount(), expected.rowCount());
    ASSERT_EQ(table.columnCount(), expected.columnCount());
    for (int row = 1; row <= table.rowCount(); ++row)
        EXPECT_EQ(tableRow(table, row), tableRow(expected, row)) << row;
}

// One formatted empty cell at the sheet's last column on a check row once
// laid every row out 16,384 cells wide, or refused a large report as one of
// more than 50 million cells: the table keeps the report's width.
TEST(ReportImport, aStrayCellFarRightOnACheckRowCostsNoMemory)
{
    // One account line, then 12,000 check records, each with its own number and a more negative
    // amount.
    QList<FixtureRow> body{{textCell(QStringLiteral("Checking (1010)"))}};
    for (int i = 0; i < 12000; ++i) {
        body.append(rowByTitles(qboTransactionTitles(),
                                check(QDate(2024, 1, 5).addDays(i % 300), QStringLiteral("Check"),
                                      textCell(QString::number(10000 + i)), QStringLiteral("Payee %1").arg(i % 400),
                                      QString(), QString(), -10.25 - i, 1000)));
    }
    const QList<FixtureRow> plainRows
        = qboReportRows(QStringLiteral("Transaction Detail by Account"), qboTransactionTitles(), body);
    QList<FixtureRow> strayRows = plainRows;
    FixtureRow &checkRow = strayRows[56]; // sheet row 57
    // Confirms the chosen row is a check: its Transaction Type cell, at fixture index 2, reads
    // Check.
    ASSERT_EQ(checkRow.value(2).text, QStringLiteral("Check"));
    // Widening the row to 16384 cells puts its last cell in the sheet's final column, XFD, and
    // only that cell is given a blank formatted value.
    checkRow.resize(16384);
    checkRow.last() = blankCell(QStringLiteral("#,##0.00"));
    const QString plainPath = scratchFile(QStringLiteral("12000 checks.xlsx"));
    const QString strayPath = scratchFile(QStringLiteral("12000 checks and XFD57.xlsx"));
    ASSERT_TRUE(writeXlsxWorkbook(plainPath, {{QStringLiteral("Report"), plainRows}}));
    ASSERT_TRUE(writeXlsxWorkbook(strayPath, {{QStringLiteral("Report"), strayRows}}));

    FakeMessageSink messages;
    // Each file is imported twice and the larger peak of the two runs is kept, so the comparison
    // does not rest on a single run.
    qint64 peak[2] = {};
    ReportTable tables[2];
    for (int run = 0; run < 2; ++run) {
        for (const int stray : {0, 1}) {
            ReportTable table;
            resetPeakMemory();
            ASSERT_TRUE(importQboReport(stray ? strayPath : plainPath, table, ReportKind::TransactionDetail))
                << messages.texts().join("|").toStdString();
            peak[stray] = qMax(peak[stray], peakMemoryBytes());
            tables[stray] = table;
        }
    }
    // The stray file may cost at most half as much again as the plain one: a 100 MiB peak for the
    // plain file allows up to 150 MiB.
    EXPECT_LE(peak[1], peak[0] * 3 / 2) << peak[1] / 1048576 << " MiB against " << peak[0] / 1048576 << " MiB";
    // 12,001 rows: the title row and the 12,000 checks, without the account line.
    ASSERT_EQ(tables[1].rowCount(), 12001);
    ASSERT_EQ(tables[1].columnCount(), tables[0].columnCount());
    for (const int row : {1, 2, 52, 53, 12001}) // 52: sheet row 57
        EXPECT_EQ(tableRow(tables[1], row), tableRow(tables[0], row)) << row;
}

// The sheet's declared dimension and the shared texts' declared count only
// size the start: a declaration that is missing, too small, garbage or
// claims the whole sheet gives the same table as a true one, and a false
// claim costs no memory.
TEST(ReportImport, readsTheSameTableWhateverTheSheetDeclaresItsSizeInAProcessOfItsOwn)
{
    // It measures the whole process's peak memory.
    if (!inAProcessOfItsOwn())
        return;
    QByteArray strings;
    const QStringList titles = {"Date", "Transaction Type", "Num", "Name", "Memo", "Amount", "Clr"};
    // The titles sit in sheet row 2 from column B to H and are read through texts numbered 0 to 6
    // in title order.
    QByteArray sheet = "<row r=\"2\">";
    for (int c = 0; c < titles.size(); ++c) {
        strings += "<si><t>" + titles.at(c).toUtf8() + "</t></si>";
        sheet += "<c r=\"" + QByteArray(1, char('B' + c)) + "2\" t=\"s\"><v>" + QByteArray::number(c) + "</v></c>";
    }
    sheet += "</row>";
    // Cells right of the last title belong to no column and are not copied.
    for (int row = 3; row <= 402; ++row) {
        const QByteArray r = QByteArray::number(row);
        // Records fill rows 3 to 402 in B, C, D and G. Every hundredth row also has a 1 in column
        // L, right of the last title in H.
        sheet += "<row r=\"" + r + "\"><c r=\"B" + r + "\" s=\"1\"><v>45296</v></c><c r=\"C" + r
            + "\" t=\"inlineStr\"><is><t>Check</t></is></c><c r=\"D" + r + "\"><v>" + QByteArray::number(1000 + row)
            + "</v></c><c r=\"G" + r + "\" s=\"4\"><v>-" + r + ".25</v></c>"
            + (row % 100 == 0 ? "<c r=\"L" + r + "\"><v>1</v></c>" : QByteArray()) + "</row>";
    }
    // Builds the workbook with the given dimension element and string-count attributes put in
    // place of the defaults, then imports it. An empty dimension removes the element, and a failed
    // write counts as a failed import.
    const auto importWith = [&](const QByteArray &dimension, const QByteArray &stringsCount, ReportTable &table) {
        ArchiveEntries entries = handMadeWorkbook(sheet, strings);
        for (auto &entry : entries) {
            entry.second.replace("<dimension ref=\"A1\"/>", dimension);
            entry.second.replace("<sst xmlns=", "<sst " + stringsCount + " xmlns=");
        }
        const QString path = scratchFile(QStringLiteral("declared.xlsx"));
        if (!writeZipArchive(path, entries))
            return false;
        return importQboReport(path, table, ReportKind::TransactionDetail);
    };
    FakeMessageSink messages;
    ReportTable expected;
    // The reference run declares the true size, B2 to L402 with seven texts.
    ASSERT_TRUE(importWith("<dimension ref=\"B2:L402\"/>", "count=\"7\" uniqueCount=\"7\"", expected))
        << messages.texts().join("|").toStdString();
    ASSERT_EQ(expected.rowCount(), 401);
    ASSERT_EQ(expected.columnCount(), 7);
    // Table row 399 is sheet row 400, because the titles are in sheet row 2: its number is 1000 +
    // 400 = 1400, its amount -400.25, and its cell in L is not copied.
    EXPECT_EQ(tableRow(expected, 399), QStringList({"1/5/2024", "Check", "1400", "", "", "-400.25", ""}));
    const struct {
        const char *dimension;
        const char *stringsCount;
    } cases[] = {
        {"", ""},
        {"<dimension ref=\"A1\"/>", "uniqueCount=\"1\""},
        {"<dimension ref=\"B2:H3\"/>", "uniqueCount=\"0\""},
        {"<dimension ref=\"B2:Q\"/>", "uniqueCount=\"many\""},
        {"<dimension ref=\"A1:XFD1048576\"/>", "uniqueCount=\"999999999\""},
        {"<dimension ref=\"XFD1048576\"/>", "uniqueCount=\"-5\""},
    };
    // Each declaration that is missing, too small, malformed, covering the whole sheet or negative
    // must still give the reference table, within 100 MiB of peak.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dimension);
        ReportTable table;
        resetPeakMemory();
        ASSERT_TRUE(importWith(c.dimension, c.stringsCount, table)) << messages.texts().join("|").toStdString();
        EXPECT_LT(peakMemoryBytes(), qint64(100) * 1024 * 1024);
        ASSERT_EQ(table.rowCount(), expected.rowCount());
        ASSERT_EQ(table.columnCount(), expected.columnCount());
        for (int row = 1; row <= table.rowCount(); ++row)
            ASSERT_EQ(tableRow(table, row), tableRow(expected, row)) << row;
    }
}

TEST(ReportImport, refusesMissingDamagedAndHostileFilesWithOneMessage)
{
    // A folder named like a workbook must be reported as a missing file.
    QDir().mkpath(scratchFile(QStringLiteral("a folder.xlsx")));
    const QString damagedPath = scratchFile(QStringLiteral("damaged.xlsx"));
    // The bytes start with the ZIP local-file signature, but no archive follows.
    ASSERT_TRUE(writeFileBytes(damagedPath, "PK\x03\x04 this is no archive"));
    const QString hiddenPath = scratchFile(QStringLiteral(".hidden.xlsx"));
    // A file whose name starts with a dot gets the same message as a path that does not exist.
    writeTransactionReport(QStringLiteral(".hidden.xlsx"));
    // The sheet is read after the workbook opened: a sheet that turns out
    // hostile gives the same opening message.
    ArchiveEntries hostile = handMadeWorkbook(QByteArray());
    // The sheet part is replaced with XML that declares a document type and an entity. It is read
    // only after the workbook opened, yet it is still reported in the opening message.
    setEntry(hostile, handMadeSheetPart(),
             "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaaaaaa\">]><worksheet><sheetData/></worksheet>");
    const QString hostilePath = scratchFile(QStringLiteral("hostile.xlsx"));
    ASSERT_TRUE(writeZipArchive(hostilePath, hostile));

    const QString opening = QStringLiteral("Error Opening Workbook!") + kCrLf + kCrLf;
    const QString missing
        = opening + QStringLiteral("Error: File does not exist.") + kCrLf + QStringLiteral("File name: ");
    const struct {
        const char *name;
        QString path;
        QString messageStart;
        QString title;
    } cases[] = {
        {"no path", QString(), opening + "Error: No worksheet file name specified!", currentProduct.productTitle},
        {"missing file", scratchFile("nowhere.xlsx"), missing + scratchFile("nowhere.xlsx"),
         currentProduct.productTitle},
        {"folder", scratchFile("a folder.xlsx"), missing + scratchFile("a folder.xlsx"), currentProduct.productTitle},
        {"hidden file", hiddenPath, missing + hiddenPath, currentProduct.productTitle},
        {"damaged file", damagedPath, opening + "Error: 1004" + kCrLf + kCrLf + "The file is not an Excel workbook",
         currentProduct.productTitle},
        {"hostile sheet", hostilePath, opening + "Error: 1004" + kCrLf + kCrLf + "The workbook carries a document type",
         currentProduct.productTitle},
    };
    // Each case fails with exactly one critical message under the product title, and the previous
    // table stays in place.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeMessageSink messages;
        ReportTable table = previousTable();
        EXPECT_FALSE(importQboReport(c.path, table, ReportKind::TransactionDetail));
        ASSERT_EQ(messages.count(), 1);
        // Only the start of the text is compared, so any detail after it may vary.
        EXPECT_TRUE(messages.last().text.startsWith(c.messageStart)) << messages.last().text.toStdString();
        EXPECT_EQ(messages.last().title, c.title);
        EXPECT_EQ(messages.last().icon, MessageIcon::Critical);
        EXPECT_EQ(table.cell(1, 1), QStringLiteral("previous"));
    }
}

TEST(ReportImport, namesNoSpreadsheetVersion)
{
    EXPECT_EQ(getExcelVersionName(), QString());
}

// Number cells stay numbers in the table until a reader asks: their text must
// be exactly the text the cell value gives (cellValueText), and their number
// exactly what that text reads as, for every awkward value; a text that looks
// like a number stays the text it is.
TEST(ReportImport, givesNumberCellsTheTextAndNumberOfTheirValue)
{
    FakeMessageSink messages;
    // Values at the edges of double: signed zero, sums that do not print short, 15 to 18
    // significant digits, the largest, smallest normal and smallest subnormal doubles, 2^53 + 1,
    // and exponents in several spellings.
    const char *values[] = {
        "-125.5",
        "0",
        "-0",
        "0.1",
        "0.30000000000000004",
        "1234.56789",
        "-1234.56785",
        "123456789012345678",
        "999999999999999",
        "1E+15",
        "1e15",
        "1e-5",
        "0.0001",
        "1.5e-7",
        "-1E+300",
        "1e300",
        "1e-300",
        "1e-301",
        "1.7976931348623157E308",
        "2.2250738585072014E-308",
        "5E-324",
        "1.0000000000000002",
        "-99999999999999.99",
        "4.35",
        "1e21",
        "3.14159265358979323846",
        "100",
        "-0.000001",
        "0.000123456789012345678",
        "12345.6789e-3",
        "-1234.56",
        "0.07",
        "-0.01",
        "99999999999.99",
        "-100000000000.01",
        "12345678901.23",
        "0.005",
        "1.0000000000001",
        "-21474836.48",
        "9007199254740993",
    };
    // The six vendor titles make the sheet a valid vendor list. Plain, Currency and Text are the
    // three columns compared.
    const QStringList titles
        = {"Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country", "Plain", "Currency", "Text"};
    QByteArray strings;
    QByteArray sheet = "<row r=\"1\">";
    for (int c = 0; c < titles.size(); ++c) {
        strings += "<si><t>" + titles.at(c).toUtf8() + "</t></si>";
        sheet += "<c r=\"" + QByteArray(1, char('A' + c)) + "1\" t=\"s\"><v>" + QByteArray::number(c) + "</v></c>";
    }
    sheet += "</row>";
    int row = 2;
    for (const char *value : values) {
        const QByteArray r = QByteArray::number(row++);
        sheet += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"inlineStr\"><is><t>V</t></is></c><c r=\"G" + r + "\"><v>"
            + value + "</v></c><c r=\"H" + r + "\" s=\"3\"><v>" + value + "</v></c><c r=\"I" + r
            + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c></row>";
    }
    const QString path = scratchFile(QStringLiteral("numbers.xlsx"));
    ASSERT_TRUE(writeZipArchive(path, handMadeWorkbook(sheet, strings)));
    ReportTable table;
    ASSERT_TRUE(importQboReport(path, table, ReportKind::VendorContacts)) << messages.texts().join("|").toStdString();
    ASSERT_EQ(table.rowCount(), int(std::size(values)) + 1);

    // The workbook is opened again on its own, so each cell's CellValue can be compared with what
    // the table holds.
    Workbook workbook;
    ASSERT_TRUE(workbook.open(path));
    int checked = 0;
    ASSERT_TRUE(workbook.activeSheet().readRows([&](const SheetRow &sheetRow) {
        // Columns 7 to 9 are G, H and I, and the title row 1 is skipped.
        for (int column = 7; column <= 9 && sheetRow.row > 1; ++column) {
            const CellValue &value = sheetRow.cell(column);
            const QString text = cellValueText(value);
            SCOPED_TRACE(QStringLiteral("row %1 column %2: %3").arg(sheetRow.row).arg(column).arg(text).toStdString());
            const double magnitude = std::fabs(value.number);
            // A cell is held as a number only when it is not text and its magnitude is 0 or lies
            // strictly between 1e-300 and 1e300. 1e300, 1e-300, 1e-301, 5E-324 and the largest
            // double are therefore held as text.
            EXPECT_EQ(table.isNumberCell(sheetRow.row, column),
                      value.kind != CellKind::Text && (magnitude == 0 || (magnitude < 1e300 && magnitude > 1e-300)));
            EXPECT_EQ(table.cell(sheetRow.row, column), text);
            // The stored number must equal what readNumber makes of the cell's text, sign bit
            // included, and both must agree on whether there is a number at all.
            const std::optional<double> read = readNumber(text);
            const std::optional<double> number = table.cellNumber(sheetRow.row, column);
            EXPECT_EQ(number.has_value(), read.has_value());
            if (read && number) {
                EXPECT_EQ(*number, *read);
                EXPECT_EQ(std::signbit(*number), std::signbit(*read));
            }
            ++checked;
        }
        return true;
    }));
    // Three checks per value row show that readRows delivered every row.
    EXPECT_EQ(checked, 3 * int(std::size(values)));
    // A few texts as they were always written, and which cells are numbers.
    EXPECT_EQ(table.cell(2, 7), QStringLiteral("-125.5"));
    EXPECT_EQ(table.cell(4, 7), QStringLiteral("0"));
    // Row 6 holds 0.30000000000000004 and reads 0.3.
    EXPECT_EQ(table.cell(6, 7), QStringLiteral("0.3"));
    // 1E+15 and 1e-5 come out in exponent form with an upper-case E and a two-digit exponent,
    // while 0.0001 stays plain.
    EXPECT_EQ(table.cell(11, 7), QStringLiteral("1E+15"));
    EXPECT_EQ(table.cell(13, 7), QStringLiteral("1E-05"));
    EXPECT_EQ(table.cell(14, 7), QStringLiteral("0.0001"));
    EXPECT_EQ(table.cell(4, 9), QStringLiteral("-0"));
    EXPECT_TRUE(table.isNumberCell(2, 8));
    EXPECT_FALSE(table.isNumberCell(2, 9));
    // A cell set later is a text; a copy keeps the cells it was made with.
    const ReportTable copy = table;
    table.setCell(2, 7, QStringLiteral("12.50"));
    EXPECT_EQ(table.cell(2, 7), QStringLiteral("12.50"));
    // setCell stores text, yet cellNumber still reads a number from it: "12.50" gives 12.5.
    EXPECT_EQ(table.cellNumber(2, 7), 12.5);
    EXPECT_FALSE(table.isNumberCell(2, 7));
    EXPECT_EQ(copy.cell(2, 7), QStringLiteral("-125.5"));
    // Outside the table, and in a table without cells: "".
    EXPECT_EQ(table.cell(0, 1), QString());
    EXPECT_EQ(table.cell(2, 10), QString());
    EXPECT_EQ(ReportTable().cell(1, 1), QString());
    // A table without cells has no number either: the result is nullopt, not 0.
    EXPECT_EQ(ReportTable().cellNumber(1, 1), std::nullopt);
}
