#pragma once
// A report read into a table of cell texts: row 1 holds the column titles,
// every later row is one record. Rows and columns count from 1; columns are
// always found by title (getColumnIndex), never by position.

#include <QString>
#include <QVector>

#include <memory>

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
    ReportTable(int rows, int columns, QVector<QString> &&cells)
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

    // A cell from (1, 1); outside the table (column 0 for an absent title
    // included) gives the empty text.
    const QString &cell(int row, int column) const
    {
        if (row < 1 || row > m_rows || column < 1 || column > m_columns)
            return emptyText();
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
    static const QString &emptyText()
    {
        static const QString empty;
        return empty;
    }

    int m_rows = 0;
    int m_columns = 0;
    QVector<QString> m_cells;
    mutable std::shared_ptr<const ReportTableLookups> m_lookups;
};

// Which report a table holds.
enum class ReportKind {
    TransactionDetail = 1, // "Transaction Detail By Account"
    VendorContacts = 2,    // "Vendor Contact List"
    EmployeeContacts = 3,  // "Employee Contact List"
    CustomerContacts = 4,  // "Customer Contact List"
};
