#pragma once
// Reading .xlsx workbooks in process: the workbook's active sheet, streamed
// row by row, each cell with its value and the kind of that value.
//
// The archive and its XML are outside input. A file that is not a workbook,
// is damaged, unpacks to more than 1 GiB, holds more than 50 million cells,
// has rows that together span more than 50 million cells (from column A to
// each row's last cell) or carries a document type declaration is refused
// with an error number and a description; nothing is ever read past those
// limits.

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// What a cell holds, as a spreadsheet reports a cell's value.
enum class CellKind {
    Empty, // no value (also a formula without a stored result)
    Text,  // shared, inline or formula string
    Number,
    Currency, // a number in a currency format
    Date,     // a number in a date or time format
    Logical,
    Error, // #N/A, #DIV/0! and the like
};

struct CellValue {
    CellKind kind = CellKind::Empty;
    // Number and Currency: the value as the sheet holds it (never rounded
    // here: whole cents are made once, by Cents). Date: days since 30 December 1899
    // with the time of day as the fraction, whatever date system the workbook
    // uses. Logical: 1 for true, 0 for false.
    double number = 0;
    // Text: the text. Error: the error's name ("#N/A").
    QString text;
    // A shared text of the workbook: its index among them (the same index
    // is the same text); -1 for any other cell.
    int sharedIndex = -1;

    bool isEmpty() const { return kind == CellKind::Empty; }
};

// One sheet row as it is streamed: the cells of columns 1 to columnCount (the
// last column that has a cell in this row); further columns are empty.
struct SheetRow {
    int row = 0;
    const CellValue *cells = nullptr;
    int columnCount = 0;
    // The last row the sheet's declared dimension names (0 when it has none).
    // Only a hint for sizing what the rows are copied into: the declaration
    // may be wrong, and rows past it are streamed all the same.
    int declaredLastRow = 0;

    // A cell by sheet column from 1; outside the row, an empty cell.
    const CellValue &cell(int column) const;
};

// The rectangle of the cells present in a sheet (0 everywhere for a sheet
// without cells). Taken from the cells themselves, never from the sheet's
// declared dimension.
struct UsedRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool isEmpty() const { return lastRow == 0; }
};

// Error numbers of the reader, as the user sees them in messages.
enum WorkbookErrorNumber {
    WorkbookErrorNone = 0,
    WorkbookErrorNotFound = 53,     // file not found
    WorkbookErrorPermission = 70,   // permission denied
    WorkbookErrorCannotOpen = 1004, // not a workbook, damaged or refused
};

class Workbook;

// The active sheet of an open workbook. Valid while its workbook is open.
class Worksheet {
public:
    // Called for every row that has at least one cell, in sheet order. Returning
    // false stops the reading early; that is not an error.
    using RowHandler = std::function<bool(const SheetRow &)>;

    // Streams the sheet once. True when the sheet was read to its end (or the
    // handler stopped it); false when the sheet turned out damaged or too large,
    // with the workbook's errorNumber()/errorDescription() set. A sheet that is
    // not a worksheet (a chart sheet) reads as a sheet without rows.
    // usedRange, when given, receives the rectangle of the cells read.
    bool readRows(const RowHandler &onRow, UsedRange *usedRange = nullptr) const;

    QString name() const;
    bool isWorksheet() const;
    // The workbook's shared texts (shared, not copied): a cell's sharedIndex
    // indexes them.
    QVector<QString> sharedTexts() const;
    // The workbook's error after a failed readRows().
    int errorNumber() const;
    QString errorDescription() const;

private:
    friend class Workbook;
    const Workbook *m_workbook = nullptr;
};

class Workbook {
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Opens the archive and reads the workbook's structure, its styles and its
    // shared strings. False with errorNumber()/errorDescription() set on failure.
    // The file is only read, never written.
    bool open(const QString &path);
    // Releases the archive; nothing to do when none is open.
    void close();
    bool isOpen() const;

    // The sheet that was active when the workbook was last saved (its first
    // sheet when none is marked).
    Worksheet activeSheet() const;

    int errorNumber() const;
    QString errorDescription() const;

    struct Data;

private:
    friend class Worksheet;
    std::unique_ptr<Data> d;
};

// How a number format shows a number: as a date (built-in formats 14-22 and
// 45-47, or a code with d, m, y, h or s outside quotes and brackets), as a
// currency amount (built-in formats 5-8, 42 and 44, or a code with "$" or a
// "[$symbol-...]" tag), or as a plain number. code is the workbook's own code
// for the id, empty when the id is a built-in one the workbook does not define.
enum class NumberFormatClass { Plain, Date, Currency };
NumberFormatClass numberFormatClass(int formatId, const QString &code);

// Turns a serial date number of a workbook into days since 30 December 1899
// (the value a Date cell holds), for workbooks in the 1900 date system (with
// its phantom 29 February 1900) or the 1904 one.
double serialToDateValue(double serial, bool date1904);
