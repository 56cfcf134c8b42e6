#include "foundation/lists.h"

#include "foundation/textutil.h"
#include "platform/textfile.h"

#include <QFileInfo>

StringPair splitAtDelimiter(const QString &text, const QString &delimiter)
{
    StringPair pair;
    const qsizetype at = delimiter.isEmpty() ? -1 : text.indexOf(delimiter);
    if (at < 0) {
        pair.head = trimBlanks(text);
    } else {
        pair.head = trimBlanks(text.left(at));
        pair.tail = trimBlanks(text.mid(at + delimiter.size()));
    }
    return pair;
}

void splitList(const QString &text, const QString &delimiter, QStringList &items)
{
    QString rest = text;
    if (!delimiter.isEmpty()) {
        if (rest.startsWith(delimiter))
            rest = rest.mid(delimiter.size());
        if (rest.endsWith(delimiter))
            rest.chop(delimiter.size());
    }
    QStringList result;
    while (!rest.isEmpty()) {
        StringPair pair = splitAtDelimiter(rest, delimiter);
        result.append(pair.head);
        rest = pair.tail;
    }
    if (result.isEmpty())
        result.append(QString());
    items = result;
}

DelimitedTable::DelimitedTable(int records, int fields)
    : m_records(records)
    , m_fields(fields)
    , m_cells(qsizetype(records) * fields)
{
}

QString DelimitedTable::cell(int record, int field) const
{
    if (record < 1 || record > m_records || field < 1 || field > m_fields)
        return QString();
    return m_cells.at(qsizetype(record - 1) * m_fields + (field - 1));
}

void DelimitedTable::setCell(int record, int field, const QString &value)
{
    if (record < 1 || record > m_records || field < 1 || field > m_fields)
        return;
    m_cells[qsizetype(record - 1) * m_fields + (field - 1)] = value;
}

namespace {

// Number of pieces a line cuts into; a delimiter at the end adds no piece.
int countPieces(const QString &line, const QString &delimiter)
{
    int count = 0;
    QString rest = line;
    while (!rest.isEmpty()) {
        rest = splitAtDelimiter(rest, delimiter).tail;
        ++count;
    }
    return count;
}

} // namespace

bool readDelimitedFile(const QString &path, const QString &delimiter, DelimitedTable &table)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QStringList lines;
    if (!readTextLines(path, lines))
        return false;
    if (lines.size() > kMaxDelimitedFileLines)
        lines = lines.mid(0, kMaxDelimitedFileLines);

    const int fields = lines.isEmpty() ? 0 : countPieces(lines.first(), delimiter);
    if (fields == 0) {
        table = DelimitedTable();
        return true;
    }

    QVector<QString> records;
    qsizetype next = 0;
    const qsizetype total = lines.size();
    while (next < total) {
        QString record;
        int seen = 0;
        while (next < total && seen < fields) {
            const QString &line = lines.at(next++);
            record.append(line);
            if (!line.isEmpty()) {
                seen += countPieces(line, delimiter);
                if (seen < fields)
                    --seen; // the record's last field goes on in the next line
            }
        }
        records.append(record);
    }

    DelimitedTable result(int(records.size()), fields);
    for (int r = 0; r < records.size(); ++r) {
        QString rest = records.at(r);
        for (int k = 1; k <= fields; ++k) {
            StringPair pair = splitAtDelimiter(rest, delimiter);
            result.setCell(r + 1, k, pair.head);
            rest = pair.tail;
        }
    }
    table = result;
    return true;
}
