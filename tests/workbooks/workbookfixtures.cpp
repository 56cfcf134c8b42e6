/*
 * Turns test descriptions of cells, rows and sheets into spreadsheet files, either through
 * libxlsxwriter or as zip archives of hand-written XML parts built with libzip. The factory
 * functions each fill a FixtureCell of one kind. writeXlsxWorkbook walks sheets, rows and cells,
 * and writeCell maps each kind to one worksheet call, with one FormatCache per workbook so equal
 * number formats share a format object. For archives, handMadeWorkbook produces the part list,
 * setEntry swaps a part, and zipArchiveBytes or writeZipArchive zip it in memory or to a file.
 */
#include "workbookfixtures.h"

#include <QFile>
#include <QMap>

#include <xlsxwriter.h>
#include <zip.h>

#include <vector>

FixtureCell textCell(const QString &text)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::Text;
    cell.text = text;
    return cell;
}

FixtureCell numberCell(double value, const QString &format)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::Number;
    cell.number = value;
    cell.format = format;
    return cell;
}

// formatIndex wins over the code: numberFormat keys and sets the format by index whenever it is 0
// or more.
FixtureCell builtInFormatCell(double value, int formatIndex)
{
    FixtureCell cell = numberCell(value);
    cell.formatIndex = formatIndex;
    return cell;
}

// The date is written as a date-time at midnight, so the sheet gets a whole-day value in the given
// format.
FixtureCell dateCell(const QDate &day, const QString &format)
{
    return dateTimeCell(QDateTime(day, QTime(0, 0)), format);
}

FixtureCell dateTimeCell(const QDateTime &when, const QString &format)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::DateTime;
    cell.when = when;
    cell.format = format;
    return cell;
}

FixtureCell logicalCell(bool value)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::Logical;
    cell.number = value ? 1 : 0;
    return cell;
}

// Only the cached result is stored here; writeCell always writes the same formula, joining two
// empty strings, with this text as its value.
FixtureCell formulaTextCell(const QString &result)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::FormulaText;
    cell.text = result;
    return cell;
}

// Runs alternate plain and bold, starting plain: writeCell bolds each run at an odd index.
FixtureCell richTextCell(const QStringList &runs)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::RichText;
    cell.runs = runs;
    return cell;
}

FixtureCell blankCell(const QString &format)
{
    FixtureCell cell;
    cell.kind = FixtureCell::Kind::Blank;
    cell.format = format;
    return cell;
}

namespace {

// One libxlsxwriter format per number format (and one bold one for rich text).
class FormatCache {
public:
    explicit FormatCache(lxw_workbook *book)
        : m_book(book)
    {
    }

    // General cells, with no index and an empty code, get nullptr. The key is the index as digits,
    // or the code behind a double quote, so a code such as "0" cannot collide with built-in index
    // 0. The first request for a key creates the format, and later ones return the same pointer.
    lxw_format *numberFormat(const FixtureCell &cell)
    {
        if (cell.formatIndex < 0 && cell.format.isEmpty())
            return nullptr;
        const QString key = cell.formatIndex >= 0 ? QString::number(cell.formatIndex) : QLatin1Char('"') + cell.format;
        lxw_format *&format = m_formats[key];
        if (!format) {
            format = workbook_add_format(m_book);
            // The index is narrowed to uint8_t, so only values below 256 keep their meaning.
            if (cell.formatIndex >= 0)
                format_set_num_format_index(format, uint8_t(cell.formatIndex));
            else
                format_set_num_format(format, cell.format.toUtf8().constData());
        }
        return format;
    }

    lxw_format *bold()
    {
        if (!m_bold) {
            m_bold = workbook_add_format(m_book);
            format_set_bold(m_bold);
        }
        return m_bold;
    }

private:
    lxw_workbook *m_book;
    QMap<QString, lxw_format *> m_formats;
    lxw_format *m_bold = nullptr;
};

// The format is looked up before the switch, so even a Blank cell carries it. Absent writes
// nothing and reports success. Every other kind returns the error code of its single worksheet
// call.
lxw_error writeCell(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, const FixtureCell &cell,
                    FormatCache &formats)
{
    lxw_format *format = formats.numberFormat(cell);
    switch (cell.kind) {
    case FixtureCell::Kind::Absent:
        return LXW_NO_ERROR;
    case FixtureCell::Kind::Blank:
        return worksheet_write_blank(sheet, row, column, format);
    case FixtureCell::Kind::Text:
        return worksheet_write_string(sheet, row, column, cell.text.toUtf8().constData(), format);
    case FixtureCell::Kind::Number:
        return worksheet_write_number(sheet, row, column, cell.number, format);
    case FixtureCell::Kind::DateTime: {
        const QDate day = cell.when.date();
        const QTime time = cell.when.time();
        // Milliseconds go into the fractional seconds, for example 12.25 for 12 s 250 ms.
        lxw_datetime when
            = {day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
        return worksheet_write_datetime(sheet, row, column, &when, format);
    }
    case FixtureCell::Kind::Logical:
        return worksheet_write_boolean(sheet, row, column, cell.number != 0, format);
    case FixtureCell::Kind::FormulaText:
        return worksheet_write_formula_str(sheet, row, column, "=\"\"&\"\"", format, cell.text.toUtf8().constData());
    case FixtureCell::Kind::RichText: {
        // texts owns the UTF-8 bytes that each fragment points to, and it lives until the rich
        // string has been written.
        std::vector<QByteArray> texts;
        std::vector<lxw_rich_string_tuple> fragments;
        texts.reserve(std::size_t(cell.runs.size()));
        fragments.reserve(std::size_t(cell.runs.size()));
        for (qsizetype i = 0; i < cell.runs.size(); ++i) {
            texts.push_back(cell.runs.at(i).toUtf8());
            fragments.push_back({i % 2 ? formats.bold() : nullptr, texts.back().data()});
        }
        std::vector<lxw_rich_string_tuple *> list;
        for (lxw_rich_string_tuple &fragment : fragments)
            list.push_back(&fragment);
        list.push_back(nullptr);
        return worksheet_write_rich_string(sheet, row, column, list.data(), format);
    }
    }
    return LXW_NO_ERROR;
}

} // namespace

// inlineStrings is obtained through constant_memory mode, in which libxlsxwriter writes strings
// inline instead of into the shared string table.
bool writeXlsxWorkbook(const QString &path, const QList<FixtureSheet> &sheets, int activeSheet, bool inlineStrings)
{
    lxw_workbook_options options = {};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    const QByteArray fileName = QFile::encodeName(path);
    lxw_workbook *book = workbook_new_opt(fileName.constData(), &options);
    if (!book)
        return false;
    FormatCache formats(book);
    bool ok = true;
    for (qsizetype s = 0; s < sheets.size() && ok; ++s) {
        const FixtureSheet &source = sheets.at(s);
        lxw_worksheet *sheet
            = workbook_add_worksheet(book, source.name.isEmpty() ? nullptr : source.name.toUtf8().constData());
        if (!sheet) {
            ok = false;
            break;
        }
        if (s == activeSheet)
            worksheet_activate(sheet);
        // Row and column numbers are list indexes, so an empty FixtureRow still takes a row
        // number. The first failed cell write ends the row, sheet and workbook loops.
        for (qsizetype r = 0; r < source.rows.size() && ok; ++r) {
            const FixtureRow &row = source.rows.at(r);
            for (qsizetype c = 0; c < row.size() && ok; ++c)
                ok = writeCell(sheet, lxw_row_t(r), lxw_col_t(c), row.at(c), formats) == LXW_NO_ERROR;
        }
    }
    // Closing writes the file and frees the workbook, also after a failure.
    const lxw_error closed = workbook_close(book);
    return ok && closed == LXW_NO_ERROR;
}

// The row has one cell per title, in title order. An empty title, or a title missing from cells,
// gives a default FixtureCell, which is Absent. Keys in cells that match no title are ignored.
FixtureRow rowByTitles(const QStringList &titles, const QHash<QString, FixtureCell> &cells)
{
    FixtureRow row;
    for (const QString &title : titles)
        row.append(title.isEmpty() ? FixtureCell() : cells.value(title));
    return row;
}

// The rows in order are: company line, report name, a fixed date range, an empty row, the title
// row at index 4, the body from index 5, two empty rows and a fixed footer line. Each single text
// sits in column 0.
QList<FixtureRow> qboReportRows(const QString &reportName, const QStringList &titles, const QList<FixtureRow> &body)
{
    QList<FixtureRow> rows;
    rows.append({textCell(QStringLiteral("Craftwood Supply LLC"))});
    rows.append({textCell(reportName)});
    rows.append({textCell(QStringLiteral("January 1-31, 2024"))});
    rows.append(FixtureRow());
    FixtureRow titleRow;
    for (const QString &title : titles)
        titleRow.append(title.isEmpty() ? FixtureCell() : textCell(title));
    rows.append(titleRow);
    rows.append(body);
    rows.append(FixtureRow());
    rows.append(FixtureRow());
    rows.append({textCell(QStringLiteral("Accrual Basis Tuesday, February 6, 2024 09:15 AM GMT-05:00"))});
    return rows;
}

QStringList qboTransactionTitles()
{
    return {QString(),
            QStringLiteral("Date"),
            QStringLiteral("Transaction Type"),
            QStringLiteral("Num"),
            QStringLiteral("Name"),
            QStringLiteral("Memo/Description"),
            QStringLiteral("Split"),
            QStringLiteral("Clr"),
            QStringLiteral("Amount"),
            QStringLiteral("Balance")};
}

// The archive is built over an in-memory buffer source. libzip fills that source when the archive
// is closed, and the bytes are then read back from it. Every failure returns an empty QByteArray.
QByteArray zipArchiveBytes(const ArchiveEntries &entries, bool stored)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (target)
            zip_source_free(target);
        return QByteArray();
    }
    // The archive's bytes are read from its source after it is closed.
    zip_source_keep(target);
    bool ok = true;
    for (const auto &entry : entries) {
        // libzip reads the buffers when the archive is closed; entries outlives that.
        zip_source_t *source
            = zip_source_buffer(archive, entry.second.constData(), zip_uint64_t(entry.second.size()), 0);
        // The archive takes the source only when the add succeeds, so a failed add frees it here.
        // When creating the source failed, index is set to -1 without adding.
        const zip_int64_t index
            = source ? zip_file_add(archive, entry.first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0 && source)
            zip_source_free(source);
        if (index < 0 || (stored && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) < 0)) {
            ok = false;
            break;
        }
    }
    // zip_close is where entry data is actually compressed and written. On failure the archive
    // stays open and is discarded below.
    if (ok && zip_close(archive) != 0)
        ok = false;
    if (!ok) {
        zip_discard(archive);
        zip_source_free(target);
        return QByteArray();
    }
    QByteArray bytes;
    zip_stat_t stat;
    // A whole archive or nothing: an unknown size or a source that cannot be opened leaves bytes
    // empty, and a short read clears it.
    if (zip_source_stat(target, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && zip_source_open(target) == 0) {
        bytes.resize(qsizetype(stat.size));
        if (zip_source_read(target, bytes.data(), stat.size) != zip_int64_t(stat.size))
            bytes.clear();
        zip_source_close(target);
    }
    zip_source_free(target);
    return bytes;
}

// The old file is removed first, so a failed build leaves no file at path. An empty result
// short-circuits before the file is opened or created.
bool writeZipArchive(const QString &path, const ArchiveEntries &entries, bool stored)
{
    const QByteArray bytes = zipArchiveBytes(entries, stored);
    QFile::remove(path);
    QFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// An existing name keeps its position in the archive order and only its content changes; a new
// name is appended.
void setEntry(ArchiveEntries &entries, const QString &name, const QByteArray &content)
{
    for (auto &entry : entries) {
        if (entry.first == name) {
            entry.second = content;
            return;
        }
    }
    entries.append({name, content});
}

// Emits the parts in this order: content types, package relationships, workbook, workbook
// relationships, styles, shared strings and sheet. sharedStrings and sheetData are inserted
// unescaped, so they must be well-formed XML fragments.
ArchiveEntries handMadeWorkbook(const QByteArray &sheetData, const QByteArray &sharedStrings, bool date1904)
{
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    ArchiveEntries entries;
    entries.append(
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
         "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
         "</Types>"});
    entries.append({QStringLiteral("_rels/.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\""
                        + rel
                        + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                          "</Relationships>"});
    entries.append({QStringLiteral("xl/workbook.xml"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<workbook xmlns=\""
                        + main + "\" xmlns:r=\"" + rel + "\">"
                        + (date1904 ? QByteArray("<workbookPr date1904=\"1\"/>") : QByteArray("<workbookPr/>"))
                        + "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"});
    // The targets here, the content type overrides and handMadeSheetPart() must name the same
    // parts; renaming one entry means changing all of them.
    entries.append({QStringLiteral("xl/_rels/workbook.xml.rels"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                    "<Relationship Id=\"rId1\" Type=\""
                        + rel
                        + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                          "<Relationship Id=\"rId2\" Type=\""
                        + rel
                        + "/styles\" Target=\"styles.xml\"/>"
                          "<Relationship Id=\"rId3\" Type=\""
                        + rel
                        + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
                          "</Relationships>"});
    // The position of each xf in cellXfs is the s value a cell uses, so inserting or reordering
    // entries shifts every style index.
    entries.append({QStringLiteral("xl/styles.xml"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<styleSheet xmlns=\""
                        + main
                        + "\">"
                          "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"m/d/yyyy h:mm\"/>"
                          "<numFmt numFmtId=\"165\" formatCode=\"#,##0.00\"/></numFmts>"
                          "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
                          "<cellXfs count=\"5\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
                          "<xf numFmtId=\"7\"/><xf numFmtId=\"165\"/></cellXfs>"
                          "<dxfs count=\"1\"><dxf><numFmt numFmtId=\"165\" formatCode=\"yyyy\"/></dxf></dxfs>"
                          "</styleSheet>"});
    entries.append({QStringLiteral("xl/sharedStrings.xml"),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<sst xmlns=\""
                        + main + "\">" + sharedStrings + "</sst>"});
    entries.append({handMadeSheetPart(),
                    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                    "<worksheet xmlns=\""
                        + main + "\" xmlns:r=\"" + rel
                        + "\">"
                          "<dimension ref=\"A1\"/><sheetData>"
                        + sheetData + "</sheetData></worksheet>"});
    return entries;
}
