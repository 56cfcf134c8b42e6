#pragma once
// A report read into a table of cells: row 1 holds the column titles,
// every later row is one record. Rows and columns count from 1; columns are
// always found by title (getColumnIndex), never by position.

#include "platform/cents.h"

#include <QString>
#include <QVector>

#include <cstring>
#include <memory>
#include <optional>

// Lookups derived from a table's cells that their users build once instead
// of searching the table again and again (the payees' print names of
// getPayeeName). Defined in intake/writerfields.cpp.
struct ReportTableLookups;

// A table keeps each cell in eight bytes: a number cell of the sheet (a
// currency amount too) as its value, until someone asks for its text; any
// other cell as the index of its text in the table's list of texts, where a
// text that many cells hold (a date) is kept once, or in the workbook's own
// list of shared texts, which the table shares as it is. A number's text is its plain decimal form (numberToText),
// exactly as if it had been written when the report was read; its number is what that text reads as.
class ReportTable {
public:
    using Cell = quint64;

    ReportTable() = default;
    // A table of empty cells.
    ReportTable(int rows, int columns)
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(qsizetype(rows) * columns, textCell(0))
        , m_texts{QString()}
    {
    }
    // A table over cells laid out row after row (rows * columns of them,
    // missing ones empty) and the texts they index; texts[0] is "".
    // sharedTexts: the texts that sharedTextCell cells index.
    ReportTable(int rows, int columns, QVector<Cell> &&cells, QVector<QString> &&texts,
                const QVector<QString> &sharedTexts = {})
        : m_rows(rows)
        , m_columns(columns)
        , m_cells(std::move(cells))
        , m_texts(std::move(texts))
        , m_sharedTexts(sharedTexts)
    {
        m_cells.resize(qsizetype(rows) * columns, textCell(0));
    }

    // The cell of the text at textIndex in the table's texts.
    static constexpr Cell textCell(qsizetype textIndex) { return kTextTag | Cell(textIndex); }
    // The cell of the text at index in the shared texts the table was made with.
    static constexpr Cell sharedTextCell(qsizetype index) { return kSharedTextTag | Cell(index); }
    // The cell of a number; nothing for a value the table cannot keep as a
    // number (not finite, or so near to zero or so large that its text would
    // not read back as the same value), which is kept as its text.
    static std::optional<Cell> numberCell(double value);

    // The last row and column index (0 for an empty table).
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    bool isEmpty() const { return m_rows == 0; }

    // A cell's text from (1, 1); outside the table (column 0 for an absent
    // title included) gives the empty text.
    QString cell(int row, int column) const
    {
        const Cell c = at(row, column);
        if (!isText(c))
            return numberText(c);
        return textOf(c);
    }
    // What a cell's text reads as (readNumber(cell(row, column))), without
    // making the text of a number cell.
    std::optional<double> cellNumber(int row, int column) const;
    // An amount cell in whole cents (Cents::fromAmount of cellNumber):
    // nothing when it does not read as a number or its cents do not fit.
    std::optional<Cents> cellCents(int row, int column) const;
    // Whether a cell is kept as a number.
    bool isNumberCell(int row, int column) const { return !isText(at(row, column)); }
    // Makes a cell a text cell. The text it held before stays in the table's
    // texts until the table goes.
    void setCell(int row, int column, const QString &value)
    {
        if (row < 1 || row > m_rows || column < 1 || column > m_columns)
            return;
        if (m_texts.isEmpty())
            m_texts.append(QString());
        m_texts.append(value);
        m_cells[qsizetype(row - 1) * m_columns + (column - 1)] = textCell(m_texts.size() - 1);
        m_lookups.reset();
    }

    // The lookups derived from this table's cells: empty until a user builds
    // them, dropped whenever a cell changes. A copy shares them until either
    // table changes.
    std::shared_ptr<const ReportTableLookups> &lookups() const { return m_lookups; }

private:
    // A text cell is a NaN that no number cell can be (those are finite):
    // one of these tags in the upper 16 bits, the text's index in the lower 48.
    static constexpr Cell kTextTag = 0x7FFC000000000000ull;
    static constexpr Cell kSharedTextTag = 0x7FFD000000000000ull;
    static constexpr Cell kTagMask = 0xFFFF000000000000ull;
    static constexpr Cell kIndexMask = ~kTagMask;

    static bool isText(Cell c) { return (c & kTagMask) == kTextTag || (c & kTagMask) == kSharedTextTag; }
    // A text cell's text.
    const QString &textOf(Cell c) const
    {
        static const QString none;
        const QVector<QString> &texts = (c & kTagMask) == kSharedTextTag ? m_sharedTexts : m_texts;
        const qsizetype index = qsizetype(c & kIndexMask);
        return index < texts.size() ? texts.at(index) : none;
    }
    static double numberOf(Cell c)
    {
        double value;
        std::memcpy(&value, &c, sizeof value);
        return value;
    }
    static QString numberText(Cell c);

    Cell at(int row, int column) const
    {
        if (row < 1 || row > m_rows || column < 1 || column > m_columns)
            return kTextTag; // index 0; a table without cells may have no texts
        return m_cells.at(qsizetype(row - 1) * m_columns + (column - 1));
    }

    int m_rows = 0;
    int m_columns = 0;
    QVector<Cell> m_cells;
    QVector<QString> m_texts; // [0] is ""
    QVector<QString> m_sharedTexts;
    mutable std::shared_ptr<const ReportTableLookups> m_lookups;
};

// Which report a table holds.
enum class ReportKind {
    TransactionDetail = 1, // "Transaction Detail By Account"
    VendorContacts = 2,    // "Vendor Contact List"
    EmployeeContacts = 3,  // "Employee Contact List"
    CustomerContacts = 4,  // "Customer Contact List"
};
