#pragma once
// Lists kept as one delimited text, and delimited text files.
// None of these knows quoting: a delimiter inside a value always cuts it.

#include <QString>
#include <QStringList>
#include <QVector>

struct StringPair {
    QString head; // text before the first delimiter, trimmed
    QString tail; // text after it, trimmed
};

// Cuts text once at the first delimiter; without one, head is the whole text.
StringPair splitAtDelimiter(const QString &text, const QString &delimiter);

// Cuts a whole list into items (at least one; an empty text gives one "").
// One leading and one trailing delimiter are dropped; empty items inside are
// kept, empty items at the end are lost.
void splitList(const QString &text, const QString &delimiter, QStringList &items);

// A table of records and fields read from a delimited file; 1-based access.
class DelimitedTable {
public:
    DelimitedTable() = default;
    DelimitedTable(int records, int fields);
    int recordCount() const { return m_records; }
    int fieldCount() const { return m_fields; }
    // (record, field), both from 1; outside the table gives "".
    QString cell(int record, int field) const;
    void setCell(int record, int field, const QString &value);

private:
    int m_records = 0;
    int m_fields = 0;
    QVector<QString> m_cells;
};

// Most lines readDelimitedFile reads before it stops: a bound against
// outside files that would never end a record.
constexpr int kMaxDelimitedFileLines = 1000000;

// Reads a delimited file (Windows-1252; a line ends at CR or CR LF) into a
// table whose width is the field count of the first line; a record that runs
// over several lines is joined. False when the path is empty, names no file or
// cannot be opened; the table is then left as it was. A file whose first line
// has no field gives True and an empty table.
bool readDelimitedFile(const QString &path, const QString &delimiter, DelimitedTable &table);
// The table of a delimited file's lines (see splitTextLines), as
// readDelimitedFile reads it. Time and memory grow with the lines' length,
// however many fields a line holds.
DelimitedTable delimitedTable(QStringList lines, const QString &delimiter);
