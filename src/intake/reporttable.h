#pragma once
// A report read into a table of cells: row 1 holds the column titles,
// every later row is one record. Rows and columns count from 1; columns are
// always found by title (getColumnIndex), never by position.

#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <variant>

// One cell of a table: a text, or a number cell of the sheet kept as its
// value (and whether it was a currency amount) until someone asks for its
// text. Its text is then the number in plain decimal form (numberToText), as
// the import would have written it; its number is the one that text reads as.
class ReportCell {
public:
    enum class NumberKind : quint8 { Plain, Currency };

    ReportCell() = default;
    ReportCell(const QString &text)
        : m_value(text)
    {
    }
    ReportCell(QString &&text)
        : m_value(std::move(text))
    {
    }
    // A number cell; a value the table cannot keep as a number (not finite,
    // or so near to zero or so large that its text would not read back as
    // the same value) is kept as its text.
    static ReportCell fromNumber(double value, NumberKind kind);

    bool isNumber() const { return std::holds_alternative<Number>(m_value); }
    // The cell's text; made on demand for a number.
    QString text() const;
    // What the cell's text reads as (readNumber), with no text made for a
    // number cell.
    std::optional<double> number() const;
    // The kind of a number cell (Plain for a text).
    NumberKind numberKind() const
    {
        const Number *n = std::get_if<Number>(&m_value);
        return n ? n->kind : NumberKind::Plain;
    }
    // The text of a text cell, nullptr for a number cell.
    const QString *textIfText() const { return std::get_if<QString>(&m_value); }

private:
    struct Number {
        double value; // as the cell's text reads back: 15 significant digits, +0 for zero
        NumberKind kind;
    };
    std::variant<QString, Number> m_value;
};
Q_DECLARE_TYPEINFO(ReportCell, Q_RELOCATABLE_TYPE);

// Lookups derived from a table's cells that their users build once instead
// of searching the table again and again (the payees' print names of
// getPayeeName). Defined in intake/writerfields.cpp.
struct ReportTableLookups;

class ReportTable {
public:
    ReportTable() = default;
    ReportTable(int rows, int columns)
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(qsizetype(rows) * columns)
    {
    }
    // A table over cells laid out row after row (rows * columns of them).
    ReportTable(int rows, int columns, QVector<ReportCell> &&cells)
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(std::move(cells))
    {
        m_cells.resize(qsizetype(rows) * columns);
    }

    // The last row and column index (0 for an empty table).
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    bool isEmpty() const { return m_rows == 0; }

    // A cell's text from (1, 1); outside the table (column 0 for an absent
    // title included) gives the empty text.
    QString cell(int row, int column) const { return at(row, column).text(); }
    // What a cell's text reads as (readNumber(cell(row, column))), without
    // making the text of a number cell.
    std::optional<double> cellNumber(int row, int column) const { return at(row, column).number(); }
    // A cell as it is kept; outside the table, an empty text cell.
    const ReportCell &at(int row, int column) const
    {
        if (row < 1 || row > m_rows || column < 1 || column > m_columns)
            return emptyCell();
        return m_cells.at(qsizetype(row - 1) * m_columns + (column - 1));
    }
    void setCell(int row, int column, const QString &value)
    {
        if (row < 1 || row > m_rows || column < 1 || column > m_columns)
            return;
        m_cells[qsizetype(row - 1) * m_columns + (column - 1)] = value;
        m_lookups.reset();
    }

    // The lookups derived from this table's cells: empty until a user builds
    // them, dropped whenever a cell changes. A copy shares them until either
    // table changes.
    std::shared_ptr<const ReportTableLookups> &lookups() const { return m_lookups; }

private:
    static const ReportCell &emptyCell()
    {
        static const ReportCell empty;
        return empty;
    }

    int m_rows = 0;
    int m_columns = 0;
    QVector<ReportCell> m_cells;
    mutable std::shared_ptr<const ReportTableLookups> m_lookups;
};

// Which report a table holds.
enum class ReportKind {
    TransactionDetail = 1, // "Transaction Detail By Account"
    VendorContacts = 2,    // "Vendor Contact List"
    EmployeeContacts = 3,  // "Employee Contact List"
    CustomerContacts = 4,  // "Customer Contact List"
};
