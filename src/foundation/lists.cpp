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

namespace {

// The pieces that cutting a text with splitAtDelimiter gives, the tail cut
// again and again until it is empty, found in one pass: the rest is a range
// of the text (trimmed as the tail is), never a copy of it, so that a line
// of many fields costs time in proportion to its length.
class PieceReader {
public:
    PieceReader(QStringView text, const QString &delimiter)
        : m_text(text)
        , m_delimiter(delimiter)
        , m_end(text.size())
    {
    }
    bool atEnd() const { return m_start >= m_end; }
    // The next piece, blanks trimmed (a view into the text); "" once the
    // rest is empty.
    QStringView next()
    {
        if (atEnd())
            return QStringView();
        const QStringView rest = m_text.sliced(m_start, m_end - m_start);
        const qsizetype at = m_delimiter.isEmpty() ? -1 : rest.indexOf(m_delimiter);
        if (at < 0) {
            m_start = m_end;
            return blankTrimmed(rest);
        }
        const QStringView head = blankTrimmed(rest.first(at));
        m_start += at + m_delimiter.size();
        while (m_start < m_end && m_text.at(m_start) == QLatin1Char(' '))
            ++m_start;
        while (m_end > m_start && m_text.at(m_end - 1) == QLatin1Char(' '))
            --m_end;
        return head;
    }

private:
    QStringView m_text;
    const QString &m_delimiter;
    qsizetype m_start = 0;
    qsizetype m_end;
};

} // namespace

void splitList(const QString &text, const QString &delimiter, QStringList &items)
{
    QStringView rest = text;
    if (!delimiter.isEmpty()) {
        if (rest.startsWith(delimiter))
            rest = rest.sliced(delimiter.size());
        if (rest.endsWith(delimiter))
            rest.chop(delimiter.size());
    }
    QStringList result;
    PieceReader pieces(rest, delimiter);
    while (!pieces.atEnd())
        result.append(pieces.next().toString());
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
    PieceReader pieces(line, delimiter);
    while (!pieces.atEnd()) {
        pieces.next();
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
    table = delimitedTable(std::move(lines), delimiter);
    return true;
}

DelimitedTable delimitedTable(QStringList lines, const QString &delimiter)
{
    if (lines.size() > kMaxDelimitedFileLines)
        lines = lines.mid(0, kMaxDelimitedFileLines);

    const int fields = lines.isEmpty() ? 0 : countPieces(lines.first(), delimiter);
    if (fields == 0)
        return DelimitedTable();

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
        PieceReader pieces(records.at(r), delimiter);
        for (int k = 1; k <= fields && !pieces.atEnd(); ++k)
            result.setCell(r + 1, k, pieces.next().toString());
    }
    return result;
}
