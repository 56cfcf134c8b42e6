#include "platform/workbook.h"

#include "platform/textcodec.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>

#include <expat.h>
#include <zip.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Limits past which a workbook is refused rather than read.
constexpr quint64 MaxInflatedBytes = quint64(1) << 30; // all parts read, unpacked
constexpr qint64 MaxCells = 50'000'000;                // cells present; the rows' lengths together
constexpr int MaxColumns = 16384;                      // column XFD
constexpr int MaxRows = 1048576;
// One cell's or shared string's raw text; a spreadsheet cell holds at most
// 32,767 characters, which even fully escaped stay far below this.
constexpr std::size_t MaxValueBytes = std::size_t(1) << 20;
// A part is read in pieces of at most ReadChunk bytes, into a buffer as
// large as the part says it unpacks to, but at least MinReadChunk.
constexpr int ReadChunk = 1 << 16;
constexpr int MinReadChunk = 1 << 10;
// The most shared texts room is made for before they are read.
constexpr qint64 MaxReservedTexts = 1 << 20;

// Names are compared without their namespace prefix ("x:c" is "c"), so that
// workbooks written with a prefix on the main namespace read as well. The
// parser does no namespace processing: it costs time on every tag of a sheet.
const char *localName(const char *name)
{
    // Most names are a letter or two: a loop of their own beats a call.
    for (const char *p = name; *p; ++p) {
        if (*p == ':')
            return p + 1;
    }
    return name;
}

bool isElement(const char *name, const char *local)
{
    return std::strcmp(localName(name), local) == 0;
}

// A namespace declaration ("xmlns", "xmlns:r") is no attribute of the element.
bool isNamespaceDeclaration(const char *name)
{
    return std::strncmp(name, "xmlns", 5) == 0 && (name[5] == 0 || name[5] == ':');
}

const char *attribute(const char **attrs, const char *local)
{
    for (; *attrs; attrs += 2) {
        if (!isNamespaceDeclaration(attrs[0]) && std::strcmp(localName(attrs[0]), local) == 0)
            return attrs[1];
    }
    return nullptr;
}

QString attributeText(const char **attrs, const char *local)
{
    const char *value = attribute(attrs, local);
    return value ? QString::fromUtf8(value) : QString();
}

// A whole non-negative decimal number (at most 9 digits), or -1.
int parseIndex(const char *text, std::size_t length)
{
    if (length == 0 || length > 9)
        return -1;
    int value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

int parseIndex(const char *text)
{
    return text ? parseIndex(text, std::strlen(text)) : -1;
}

// "AB12" into column 28 and row 12; false unless both are inside a sheet.
bool parseCellReference(const char *ref, int &row, int &column)
{
    int col = 0;
    const char *p = ref;
    while (p - ref < 3 && ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z'))) {
        col = col * 26 + ((*p | 0x20) - 'a' + 1);
        ++p;
    }
    if (p == ref || col > MaxColumns)
        return false;
    const int r = parseIndex(p);
    if (r < 1 || r > MaxRows)
        return false;
    row = r;
    column = col;
    return true;
}

bool parseNumber(const std::string &text, double &value)
{
    const char *begin = text.data();
    const char *end = begin + text.size();
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\r' || *begin == '\n'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r' || end[-1] == '\n'))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

// Decodes the "_xHHHH_" escapes a workbook uses for characters XML cannot
// carry ("_x000D_" is a carriage return, "_x005F_" a literal underscore).
QString decodeEscapes(const QString &text)
{
    qsizetype at = text.indexOf(QLatin1String("_x"));
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (at >= 0) {
        bool escape = at + 7 <= text.size() && text.at(at + 6) == QLatin1Char('_');
        int code = 0;
        for (int i = 2; escape && i < 6; ++i) {
            const int digit = hexDigitValue(text.at(at + i).unicode());
            escape = digit >= 0;
            code = code * 16 + digit;
        }
        if (escape) {
            out.append(QStringView(text).mid(from, at - from));
            out.append(QChar(char16_t(code)));
            from = at + 7;
            at = text.indexOf(QLatin1String("_x"), from);
        } else {
            at = text.indexOf(QLatin1String("_x"), at + 1);
        }
    }
    out.append(QStringView(text).mid(from));
    return out;
}

QString textOf(const std::string &utf8)
{
    return decodeEscapes(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

// Resolves a relationship target against the folder of its source part into a
// part name as the archive stores it (no leading "/", no "." or "..").
QString resolvePartName(const QString &sourceFolder, const QString &target)
{
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : sourceFolder + target;
    // Nearly every target names its part plainly: no empty, "." or ".."
    // segment to take out, nothing to split and join again.
    bool plain = true;
    for (const QStringView piece : QStringView(path).tokenize(QLatin1Char('/'))) {
        if (piece.isEmpty() || piece == QLatin1String(".") || piece == QLatin1String("..")) {
            plain = false;
            break;
        }
    }
    if (plain)
        return path;
    QStringList parts;
    for (const QString &piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("."))
            continue;
        if (piece == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(piece);
    }
    return parts.join(QLatin1Char('/'));
}

QString folderOf(const QString &partName)
{
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : partName.left(slash + 1);
}

QString relationshipsPartOf(const QString &partName)
{
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    return folderOf(partName) + QLatin1String("_rels/") + partName.mid(slash + 1) + QLatin1String(".rels");
}

bool typeIs(const QString &relationshipType, const char *suffix)
{
    // The type ends in "/" and the suffix (compared in place, without a text
    // made for it).
    const QLatin1String last(suffix);
    return relationshipType.size() > last.size() && relationshipType.endsWith(last)
        && relationshipType.at(relationshipType.size() - last.size() - 1) == QLatin1Char('/');
}

// Receives the events of one XML part. A handler stops the parsing with
// stop() (done early) or fail() (the part is damaged or too large).
class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void start(const char *name, const char **attrs) = 0;
    virtual void end(const char *name) = 0;
    virtual void characters(const char *, int) {}

    void stop()
    {
        m_stopped = true;
        XML_StopParser(m_parser, XML_FALSE);
    }
    void fail(int number, const QString &description)
    {
        if (m_failNumber == 0) {
            m_failNumber = number;
            m_failDescription = description;
        }
        stop();
    }

    XML_Parser m_parser = nullptr;
    bool m_stopped = false;
    bool m_doctype = false;
    int m_failNumber = 0;
    QString m_failDescription;
};

void XMLCALL onStart(void *data, const char *name, const char **attrs)
{
    static_cast<XmlHandler *>(data)->start(name, attrs);
}
void XMLCALL onEnd(void *data, const char *name)
{
    static_cast<XmlHandler *>(data)->end(name);
}
void XMLCALL onCharacters(void *data, const char *text, int length)
{
    static_cast<XmlHandler *>(data)->characters(text, length);
}
void XMLCALL onDoctype(void *data, const char *, const char *, const char *, int)
{
    auto *handler = static_cast<XmlHandler *>(data);
    handler->m_doctype = true;
    handler->stop();
}

// The salt of the XML parsers' hash tables, drawn once for the process.
unsigned long parserHashSalt()
{
    static const auto salt = static_cast<unsigned long>(QRandomGenerator::system()->generate64());
    return salt;
}

QString damaged(const QString &detail)
{
    return QStringLiteral("The workbook is damaged: %1.").arg(detail);
}

const QString &notAWorkbook()
{
    static const QString text = QStringLiteral("The file is not an Excel workbook (.xlsx), or it is damaged.");
    return text;
}

// Shared texts and cell formats are records a cell names: a sheet can use at
// most one of each per cell it holds, and the shortest cell that names one
// ("<c t=\"s\"><v>0</v></c>") takes this many bytes of a sheet's XML.
constexpr quint64 MinCellBytes = 16;
constexpr qint64 RecordMargin = 4096;

const QString &tooManyRecords()
{
    static const QString text
        = QStringLiteral("The workbook is damaged: it holds more shared texts or cell formats than its sheet can use.");
    return text;
}

const QString &tooManyCells()
{
    static const QString text
        = QStringLiteral("The workbook is too large to read: its sheet holds more than 50 million cells.");
    return text;
}

const QString &rowsTooLong()
{
    static const QString text
        = QStringLiteral("The workbook is too large to read: its sheet's rows span more than 50 million cells.");
    return text;
}

struct Relationship {
    QString type;
    QString target; // resolved part name
    bool external = false;
};

class RelationshipsHandler : public XmlHandler {
public:
    explicit RelationshipsHandler(const QString &sourceFolder)
        : m_folder(sourceFolder)
    {
    }
    void start(const char *name, const char **attrs) override
    {
        if (!isElement(name, "Relationship"))
            return;
        Relationship rel;
        rel.type = attributeText(attrs, "Type");
        rel.external = attributeText(attrs, "TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0;
        rel.target = resolvePartName(m_folder, attributeText(attrs, "Target"));
        m_byId.insert(attributeText(attrs, "Id"), rel);
        m_inOrder.append(rel);
    }
    void end(const char *) override {}

    // The first relationship of a type (by the last segment of its type).
    const Relationship *ofType(const char *suffix) const
    {
        for (const Relationship &rel : m_inOrder) {
            if (!rel.external && typeIs(rel.type, suffix))
                return &rel;
        }
        return nullptr;
    }

    QHash<QString, Relationship> m_byId;
    QList<Relationship> m_inOrder;

private:
    QString m_folder;
};

struct SheetEntry {
    QString name;
    QString relationshipId;
    QString part;
    bool worksheet = false;
};

class WorkbookPartHandler : public XmlHandler {
public:
    void start(const char *name, const char **attrs) override
    {
        const char *local = localName(name);
        if (std::strcmp(local, "sheet") == 0) {
            SheetEntry sheet;
            sheet.name = attributeText(attrs, "name");
            sheet.relationshipId = attributeText(attrs, "id");
            sheets.append(sheet);
        } else if (std::strcmp(local, "workbookView") == 0 && !m_viewSeen) {
            m_viewSeen = true;
            activeTab = qMax(0, parseIndex(attribute(attrs, "activeTab")));
        } else if (std::strcmp(local, "workbookPr") == 0) {
            const QString flag = attributeText(attrs, "date1904");
            date1904 = flag == QLatin1String("1") || flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
    }
    void end(const char *) override {}

    QList<SheetEntry> sheets;
    int activeTab = 0;
    bool date1904 = false;

private:
    bool m_viewSeen = false;
};

class StylesHandler : public XmlHandler {
public:
    explicit StylesHandler(qint64 maxRecords)
        : m_maxRecords(maxRecords)
    {
    }
    void start(const char *name, const char **attrs) override
    {
        const char *local = localName(name);
        if (std::strcmp(local, "numFmts") == 0) {
            m_inFormats = true;
        } else if (std::strcmp(local, "cellXfs") == 0) {
            m_inCellFormats = true;
        } else if (m_inFormats && std::strcmp(local, "numFmt") == 0) {
            const int id = parseIndex(attribute(attrs, "numFmtId"));
            if (id >= 0)
                m_codes.insert(id, attributeText(attrs, "formatCode"));
        } else if (m_inCellFormats && std::strcmp(local, "xf") == 0) {
            if (m_formatIds.size() >= m_maxRecords)
                return fail(WorkbookErrorCannotOpen, tooManyRecords());
            m_formatIds.append(qMax(0, parseIndex(attribute(attrs, "numFmtId"))));
        }
    }
    void end(const char *name) override
    {
        const char *local = localName(name);
        if (std::strcmp(local, "numFmts") == 0)
            m_inFormats = false;
        else if (std::strcmp(local, "cellXfs") == 0)
            m_inCellFormats = false;
    }

    // The class of each cell format, by the index a cell's "s" names.
    QVector<quint8> classes() const
    {
        QHash<int, quint8> byId;
        QVector<quint8> result;
        result.reserve(m_formatIds.size());
        for (int id : m_formatIds) {
            auto found = byId.constFind(id);
            if (found == byId.constEnd())
                found = byId.insert(id, quint8(numberFormatClass(id, m_codes.value(id))));
            result.append(*found);
        }
        return result;
    }

private:
    qint64 m_maxRecords;
    bool m_inFormats = false;
    bool m_inCellFormats = false;
    QHash<int, QString> m_codes;
    QVector<int> m_formatIds;
};

// Collects the text of an inline or shared string: the runs' texts joined,
// phonetic runs left out.
class StringCollector {
public:
    void begin()
    {
        m_text.clear();
        m_inText = false;
        m_phonetic = 0;
    }
    void start(const char *local)
    {
        if (std::strcmp(local, "rPh") == 0)
            ++m_phonetic;
        else if (std::strcmp(local, "t") == 0 && m_phonetic == 0)
            m_inText = true;
    }
    void end(const char *local)
    {
        if (std::strcmp(local, "rPh") == 0)
            --m_phonetic;
        else if (std::strcmp(local, "t") == 0)
            m_inText = false;
    }
    // False when the text grew past the limit.
    bool characters(const char *text, int length)
    {
        if (m_inText)
            m_text.append(text, std::size_t(length));
        return m_text.size() <= MaxValueBytes;
    }
    const std::string &text() const { return m_text; }

private:
    std::string m_text;
    bool m_inText = false;
    int m_phonetic = 0;
};

class SharedStringsHandler : public XmlHandler {
public:
    explicit SharedStringsHandler(qint64 maxRecords)
        : m_maxRecords(maxRecords)
    {
    }
    void start(const char *name, const char **attrs) override
    {
        const char *local = localName(name);
        if (std::strcmp(local, "sst") == 0) {
            // Room for the texts the part says it holds, so that the list is
            // not copied as it grows; a count past what the sheet can use,
            // or past a million, only sizes the start.
            const int stated = parseIndex(attribute(attrs, "uniqueCount"));
            if (stated > 0)
                strings.reserve(qMin<qint64>(qMin<qint64>(stated, m_maxRecords), MaxReservedTexts));
        } else if (std::strcmp(local, "si") == 0) {
            if (strings.size() >= m_maxRecords)
                return fail(WorkbookErrorCannotOpen, tooManyRecords());
            m_inItem = true;
            m_collector.begin();
        } else if (m_inItem) {
            m_collector.start(local);
        }
    }
    void end(const char *name) override
    {
        const char *local = localName(name);
        if (std::strcmp(local, "si") == 0) {
            m_inItem = false;
            strings.append(textOf(m_collector.text()));
        } else if (m_inItem) {
            m_collector.end(local);
        }
    }
    void characters(const char *text, int length) override
    {
        if (m_inItem && !m_collector.characters(text, length))
            fail(WorkbookErrorCannotOpen, damaged(QStringLiteral("a shared text is too long")));
    }

    QVector<QString> strings;

private:
    qint64 m_maxRecords;
    bool m_inItem = false;
    StringCollector m_collector;
};

} // namespace

const CellValue &SheetRow::cell(int column) const
{
    static const CellValue empty;
    if (column < 1 || column > columnCount)
        return empty;
    return cells[column - 1];
}

struct Workbook::Data {
    Data() = default;
    Data(const Data &) = delete;
    Data &operator=(const Data &) = delete;
    ~Data()
    {
        if (parser)
            XML_ParserFree(parser);
    }

    zip_t *zip = nullptr;
    // One parser serves every part read, reset in between (see parsePart).
    XML_Parser parser = nullptr;
    bool parserInUse = false;
    quint64 inflated = 0;
    QVector<QString> sharedStrings;
    QVector<quint8> formatClasses;
    bool date1904 = false;
    QList<SheetEntry> sheets;
    int active = 0;
    int errorNumber = 0;
    QString errorDescription;

    bool fail(int number, const QString &description)
    {
        errorNumber = number;
        errorDescription = description;
        return false;
    }

    enum class PartResult { Read, Missing, Failed };
    PartResult parsePart(const QString &partName, XmlHandler &handler);
    zip_int64_t locate(const QString &partName) const;
    bool readArchive();
    bool readStructure();
};

zip_int64_t Workbook::Data::locate(const QString &partName) const
{
    // Part names compare without regard to case.
    zip_int64_t index = zip_name_locate(zip, partName.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0) {
        // Targets may be written percent-encoded.
        const QString decoded = QUrl::fromPercentEncoding(partName.toUtf8());
        if (decoded != partName)
            index = zip_name_locate(zip, decoded.toUtf8().constData(), ZIP_FL_NOCASE);
    }
    return index;
}

Workbook::Data::PartResult Workbook::Data::parsePart(const QString &partName, XmlHandler &handler)
{
    const zip_int64_t index = partName.isEmpty() ? -1 : locate(partName);
    if (index < 0)
        return PartResult::Missing;

    zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(index), 0);
    if (!file) {
        fail(WorkbookErrorCannotOpen,
             damaged(QStringLiteral("%1 cannot be unpacked (%2)").arg(partName, QString::fromUtf8(zip_strerror(zip)))));
        return PartResult::Failed;
    }

    // Creating a parser and freeing it again costs more than parsing most
    // parts, so the workbook keeps one and resets it for each part (its
    // buffers stay). A part read while another one is being parsed (a row
    // handler reading the sheet again) gets a parser of its own.
    const bool shared = !parserInUse;
    XML_Parser parser = nullptr;
    if (shared && this->parser && XML_ParserReset(this->parser, nullptr))
        parser = this->parser;
    else
        parser = XML_ParserCreate(nullptr);
    if (!parser) {
        zip_fclose(file);
        fail(WorkbookErrorCannotOpen, QStringLiteral("The workbook cannot be read: out of memory."));
        return PartResult::Failed;
    }
    if (shared) {
        if (this->parser != parser && this->parser)
            XML_ParserFree(this->parser);
        this->parser = parser;
        parserInUse = true;
    }
    // A salt of the process's own instead of one drawn from the system for
    // every part: the same protection of the parser's hash tables.
    XML_SetHashSalt(parser, parserHashSalt());
    handler.m_parser = parser;
    XML_SetUserData(parser, &handler);
    XML_SetElementHandler(parser, onStart, onEnd);
    XML_SetCharacterDataHandler(parser, onCharacters);
    XML_SetDoctypeDeclHandler(parser, onDoctype, nullptr);

    // The part is unpacked straight into the parser's own buffer (XML_Parse
    // would copy it there). Most parts unpack to a few hundred bytes: a
    // full-sized buffer for each would cost more than reading the part,
    // above all under the sanitizers. The size the archive states only sizes
    // the buffer; the part is read to its end whatever it says.
    zip_stat_t stat;
    zip_stat_init(&stat);
    const zip_uint64_t stated = zip_stat_index(zip, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
        ? stat.size + 1 // the read that finds the end
        : zip_uint64_t(ReadChunk);
    const int chunk = int(qBound(zip_uint64_t(MinReadChunk), stated, zip_uint64_t(ReadChunk)));
    bool ok = true;
    for (;;) {
        // Null only when the parser runs out of memory, told by its error code.
        void *const buffer = XML_GetBuffer(parser, chunk);
        const zip_int64_t got = buffer ? zip_fread(file, buffer, zip_uint64_t(chunk)) : 0;
        if (got < 0) {
            ok = fail(WorkbookErrorCannotOpen,
                      damaged(QStringLiteral("%1 cannot be unpacked (%2)")
                                  .arg(partName, QString::fromUtf8(zip_file_strerror(file)))));
            break;
        }
        inflated += quint64(got);
        if (inflated > MaxInflatedBytes) {
            ok = fail(WorkbookErrorCannotOpen,
                      QStringLiteral("The workbook is too large to read: it unpacks to more than 1 GiB."));
            break;
        }
        if (!buffer || XML_ParseBuffer(parser, int(got), got == 0) != XML_STATUS_OK) {
            if (handler.m_doctype) {
                ok = fail(WorkbookErrorCannotOpen,
                          QStringLiteral("The workbook carries a document type declaration in %1, "
                                         "which a workbook never has; it is not read.")
                              .arg(partName));
            } else if (handler.m_failNumber != 0) {
                ok = fail(handler.m_failNumber, handler.m_failDescription);
            } else if (!handler.m_stopped) {
                ok = fail(WorkbookErrorCannotOpen,
                          damaged(QStringLiteral("%1, line %2: %3")
                                      .arg(partName)
                                      .arg(XML_GetCurrentLineNumber(parser))
                                      .arg(QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser))))));
            }
            break;
        }
        if (got == 0)
            break;
    }
    if (shared)
        parserInUse = false;
    else
        XML_ParserFree(parser);
    handler.m_parser = nullptr;
    zip_fclose(file);
    return ok ? PartResult::Read : PartResult::Failed;
}

bool Workbook::Data::readStructure()
{
    // The package's relationships name the workbook part.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    {
        RelationshipsHandler packageRels{QString()};
        const PartResult result = parsePart(QStringLiteral("_rels/.rels"), packageRels);
        if (result == PartResult::Failed)
            return false;
        if (const Relationship *rel = packageRels.ofType("officeDocument"))
            workbookPart = rel->target;
    }

    WorkbookPartHandler book;
    switch (parsePart(workbookPart, book)) {
    case PartResult::Failed:
        return false;
    case PartResult::Missing:
        return fail(WorkbookErrorCannotOpen, notAWorkbook());
    case PartResult::Read:
        break;
    }
    if (book.sheets.isEmpty())
        return fail(WorkbookErrorCannotOpen, notAWorkbook());
    date1904 = book.date1904;

    RelationshipsHandler bookRels(folderOf(workbookPart));
    if (parsePart(relationshipsPartOf(workbookPart), bookRels) == PartResult::Failed)
        return false;

    sheets = book.sheets;
    for (SheetEntry &sheet : sheets) {
        const auto rel = bookRels.m_byId.constFind(sheet.relationshipId);
        if (rel == bookRels.m_byId.constEnd() || rel->external)
            continue;
        sheet.part = rel->target;
        sheet.worksheet = typeIs(rel->type, "worksheet");
    }
    active = book.activeTab < sheets.size() ? book.activeTab : 0;
    const SheetEntry &activeEntry = sheets.at(active);
    if (activeEntry.worksheet && locate(activeEntry.part) < 0)
        return fail(WorkbookErrorCannotOpen,
                    damaged(QStringLiteral("the sheet \"%1\" is missing").arg(activeEntry.name)));

    // Shared texts and cell formats belong to the whole workbook, not to one
    // sheet: what all the other parts of the archive hold bounds the records
    // read, so that a small file cannot claim millions of them while a
    // report saved with a large second sheet is read. The sizes the archive
    // declares are within its limit (readArchive).
    const Relationship *stylesRel = bookRels.ofType("styles");
    const Relationship *stringsRel = bookRels.ofType("sharedStrings");
    const zip_int64_t stylesIndex = stylesRel ? locate(stylesRel->target) : -1;
    const zip_int64_t stringsIndex = stringsRel ? locate(stringsRel->target) : -1;
    quint64 otherBytes = 0;
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (i != stylesIndex && i != stringsIndex && zip_stat_index(zip, zip_uint64_t(i), 0, &stat) == 0
            && (stat.valid & ZIP_STAT_SIZE))
            otherBytes = qMin(otherBytes + qMin<quint64>(stat.size, MaxInflatedBytes), MaxInflatedBytes);
    }
    const qint64 maxRecords = qMin(RecordMargin + qint64(otherBytes / MinCellBytes), MaxCells);
    if (stylesRel) {
        StylesHandler styles(maxRecords);
        if (parsePart(stylesRel->target, styles) == PartResult::Failed)
            return false;
        formatClasses = styles.classes();
    }
    if (stringsRel) {
        SharedStringsHandler strings(maxRecords);
        if (parsePart(stringsRel->target, strings) == PartResult::Failed)
            return false;
        sharedStrings = std::move(strings.strings);
    }
    return true;
}

Workbook::Workbook()
    : d(std::make_unique<Data>())
{
}

Workbook::~Workbook()
{
    close();
}

bool Workbook::open(const QString &path)
{
    close();
    d->errorNumber = WorkbookErrorNone;
    d->errorDescription.clear();

    int zipError = 0;
    d->zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!d->zip) {
        const int systemError = errno;
        switch (zipError) {
        case ZIP_ER_NOENT:
            return d->fail(WorkbookErrorNotFound, QStringLiteral("File not found."));
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
            if (systemError == EACCES || systemError == EPERM)
                return d->fail(WorkbookErrorPermission, QStringLiteral("Permission denied."));
            if (systemError == ENOENT)
                return d->fail(WorkbookErrorNotFound, QStringLiteral("File not found."));
            return d->fail(
                WorkbookErrorCannotOpen,
                QStringLiteral("The file cannot be read: %1.").arg(QString::fromLocal8Bit(std::strerror(systemError))));
        default:
            return d->fail(WorkbookErrorCannotOpen, notAWorkbook());
        }
    }

    if (!d->readArchive()) {
        close();
        return false;
    }
    return true;
}

bool Workbook::Data::readArchive()
{
    // Refuse a bomb before unpacking anything: the sizes the archive declares.
    // The bytes actually unpacked are counted as well, since a declared size
    // can lie.
    quint64 declared = 0;
    const zip_int64_t entries = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            declared += qMin<quint64>(stat.size, MaxInflatedBytes + 1);
        if (declared > MaxInflatedBytes) {
            return fail(WorkbookErrorCannotOpen,
                        QStringLiteral("The workbook is too large to read: it unpacks to more than 1 GiB."));
        }
    }
    return readStructure();
}

void Workbook::close()
{
    if (d->zip) {
        zip_discard(d->zip);
        d->zip = nullptr;
    }
    d->inflated = 0;
    // Let go of the texts rather than empty them: a report table may share them.
    d->sharedStrings = QVector<QString>();
    d->formatClasses.clear();
    d->sheets.clear();
    d->active = 0;
    d->date1904 = false;
}

bool Workbook::isOpen() const
{
    return d->zip != nullptr;
}

Worksheet Workbook::activeSheet() const
{
    Worksheet sheet;
    sheet.m_workbook = this;
    return sheet;
}

int Workbook::errorNumber() const
{
    return d->errorNumber;
}

QString Workbook::errorDescription() const
{
    return d->errorDescription;
}

namespace {

// The "t" of a cell: how its stored value is to be read.
enum class CellType { Number, Shared, Inline, FormulaText, Logical, Error, IsoDate, Unknown };

CellType cellType(const char *type)
{
    if (!type || std::strcmp(type, "n") == 0)
        return CellType::Number;
    if (std::strcmp(type, "s") == 0)
        return CellType::Shared;
    if (std::strcmp(type, "str") == 0)
        return CellType::FormulaText;
    if (std::strcmp(type, "inlineStr") == 0)
        return CellType::Inline;
    if (std::strcmp(type, "b") == 0)
        return CellType::Logical;
    if (std::strcmp(type, "e") == 0)
        return CellType::Error;
    if (std::strcmp(type, "d") == 0)
        return CellType::IsoDate;
    return CellType::Unknown;
}

// The last row of a declared dimension ("A1:J250", or "A1" alone); 0 when
// the reference does not read.
int declaredLastRow(const char *ref)
{
    if (!ref)
        return 0;
    const char *colon = std::strchr(ref, ':');
    int row = 0;
    int column = 0;
    return parseCellReference(colon ? colon + 1 : ref, row, column) ? row : 0;
}

// Streams a worksheet's cells row by row into the caller's handler.
class SheetHandler : public XmlHandler {
public:
    SheetHandler(const QVector<QString> &sharedStrings, const QVector<quint8> &formatClasses, bool date1904,
                 const Worksheet::RowHandler &onRow)
        : m_strings(sharedStrings)
        , m_classes(formatClasses)
        , m_date1904(date1904)
        , m_onRow(onRow)
    {
    }
    SheetHandler(const SheetHandler &) = delete;
    SheetHandler &operator=(const SheetHandler &) = delete;

    void start(const char *name, const char **attrs) override
    {
        if (m_stopped)
            return;
        const char *local = localName(name);
        if (!m_inSheetData) {
            if (std::strcmp(local, "sheetData") == 0)
                m_inSheetData = true;
            else if (std::strcmp(local, "dimension") == 0)
                m_declaredLastRow = declaredLastRow(attribute(attrs, "ref"));
            return;
        }
        if (m_inCell) {
            if (std::strcmp(local, "v") == 0) {
                m_inValue = true;
                m_value.clear();
                m_hasValue = true;
            } else if (std::strcmp(local, "is") == 0) {
                m_inInline = true;
                m_hasInline = true;
                m_inlineText.begin();
            } else if (m_inInline) {
                m_inlineText.start(local);
            }
            return;
        }
        if (std::strcmp(local, "c") == 0)
            startCell(attrs);
        else if (std::strcmp(local, "row") == 0)
            startRow(attrs);
    }

    void end(const char *name) override
    {
        if (m_stopped || !m_inSheetData)
            return;
        const char *local = localName(name);
        if (m_inCell) {
            if (std::strcmp(local, "c") == 0) {
                m_inCell = false;
                endCell();
            } else if (std::strcmp(local, "v") == 0) {
                m_inValue = false;
            } else if (std::strcmp(local, "is") == 0) {
                m_inInline = false;
            } else if (m_inInline) {
                m_inlineText.end(local);
            }
            return;
        }
        if (std::strcmp(local, "row") == 0)
            endRow();
        else if (std::strcmp(local, "sheetData") == 0)
            m_inSheetData = false;
    }

    void characters(const char *text, int length) override
    {
        if (m_stopped)
            return;
        if (m_inValue) {
            m_value.append(text, std::size_t(length));
            if (m_value.size() > MaxValueBytes)
                fail(WorkbookErrorCannotOpen, damaged(QStringLiteral("a cell value is too long")));
        } else if (m_inInline && !m_inlineText.characters(text, length)) {
            fail(WorkbookErrorCannotOpen, damaged(QStringLiteral("a cell text is too long")));
        }
    }

    UsedRange range;

private:
    void startRow(const char **attrs)
    {
        if (m_inRow)
            return fail(WorkbookErrorCannotOpen, damaged(QStringLiteral("a row inside a row")));
        int row = m_row + 1;
        if (const char *ref = attribute(attrs, "r")) {
            row = parseIndex(ref);
            if (row < 1 || row > MaxRows)
                return fail(WorkbookErrorCannotOpen,
                            damaged(QStringLiteral("bad row number \"%1\"").arg(QString::fromUtf8(ref))));
        }
        if (row <= m_row || row > MaxRows)
            return fail(WorkbookErrorCannotOpen, damaged(QStringLiteral("row %1 out of order").arg(row)));
        m_row = row;
        m_inRow = true;
        m_column = 0;
        m_rowColumns = 0;
    }

    void endRow()
    {
        m_inRow = false;
        if (m_rowColumns == 0)
            return;
        if (range.isEmpty()) {
            range.firstRow = m_row;
            range.firstColumn = m_rowFirstColumn;
            range.lastColumn = m_rowColumns;
        } else {
            range.firstColumn = qMin(range.firstColumn, m_rowFirstColumn);
            range.lastColumn = qMax(range.lastColumn, m_rowColumns);
        }
        range.lastRow = m_row;
        // A row reaches its readers as its cells from column 1 to its last
        // one, empty ones included: the rows' lengths are bounded as well as
        // the cells present, so that one cell far to the right is read at
        // the cost of one row, and thousands of rows of one such cell are refused.
        m_rowLengths += m_rowColumns;
        if (m_rowLengths > MaxCells)
            return fail(WorkbookErrorCannotOpen, rowsTooLong());

        SheetRow row;
        row.row = m_row;
        row.cells = m_cells.data();
        row.columnCount = m_rowColumns;
        row.declaredLastRow = m_declaredLastRow;
        const bool goOn = m_onRow ? m_onRow(row) : true;
        clearRowCells();
        if (!goOn)
            stop();
    }

    // Empties the cells of the row (every cell set lies within its columns).
    void clearRowCells()
    {
        for (int i = 0; i < m_rowColumns; ++i) {
            CellValue &cell = m_cells[std::size_t(i)];
            cell.kind = CellKind::Empty;
            cell.number = 0;
            cell.text = QString();
            cell.sharedIndex = -1;
        }
        m_rowColumns = 0;
    }

    void startCell(const char **attrs)
    {
        if (!m_inRow)
            return fail(WorkbookErrorCannotOpen, damaged(QStringLiteral("a cell outside a row")));
        if (++m_cellCount > MaxCells)
            return fail(WorkbookErrorCannotOpen, tooManyCells());
        // One pass over the attributes: a sheet has a million of these tags.
        const char *ref = nullptr;
        const char *type = nullptr;
        const char *style = nullptr;
        for (const char **a = attrs; *a; a += 2) {
            const char *attr = a[0];
            if (attr[0] != 0 && attr[1] == 0) {
                if (attr[0] == 'r')
                    ref = a[1];
                else if (attr[0] == 't')
                    type = a[1];
                else if (attr[0] == 's')
                    style = a[1];
            }
        }
        int column = m_column + 1;
        if (ref) {
            int row = 0;
            if (!parseCellReference(ref, row, column) || row != m_row)
                return fail(
                    WorkbookErrorCannotOpen,
                    damaged(
                        QStringLiteral("bad cell reference \"%1\" in row %2").arg(QString::fromUtf8(ref)).arg(m_row)));
        }
        if (column > MaxColumns)
            return fail(WorkbookErrorCannotOpen,
                        damaged(QStringLiteral("a cell beyond the last column in row %1").arg(m_row)));
        m_column = column;
        m_type = cellType(type);
        m_style = style ? qMax(0, parseIndex(style)) : 0;
        m_inCell = true;
        m_hasValue = false;
        m_hasInline = false;
        m_value.clear();
    }

    void endCell()
    {
        if (std::size_t(m_column) > m_cells.size())
            m_cells.resize(std::size_t(m_column));
        if (m_rowColumns == 0 || m_column < m_rowFirstColumn)
            m_rowFirstColumn = m_column;
        m_rowColumns = qMax(m_rowColumns, m_column);
        CellValue &cell = m_cells[std::size_t(m_column - 1)];
        cell.kind = CellKind::Empty;
        cell.number = 0;
        cell.text = QString();
        cell.sharedIndex = -1;
        if (!readValue(cell))
            fail(WorkbookErrorCannotOpen,
                 damaged(QStringLiteral("the value of the cell in row %1, column %2 cannot be read")
                             .arg(m_row)
                             .arg(m_column)));
    }

    // Fills a cell from its type, style and stored value; false when the value
    // does not fit its type.
    bool readValue(CellValue &cell)
    {
        if (m_type == CellType::Inline) {
            if (m_hasInline) {
                cell.kind = CellKind::Text;
                cell.text = textOf(m_inlineText.text());
            }
            return true;
        }
        if (!m_hasValue)
            return true;
        double number = 0;
        switch (m_type) {
        case CellType::Shared: {
            const int index = parseIndex(m_value.data(), m_value.size());
            if (index < 0 || index >= m_strings.size())
                return false;
            cell.kind = CellKind::Text;
            cell.text = m_strings.at(index);
            cell.sharedIndex = index;
            return true;
        }
        case CellType::FormulaText:
            cell.kind = CellKind::Text;
            cell.text = textOf(m_value);
            return true;
        case CellType::Logical:
            if (m_value == "1" || qstricmp(m_value.c_str(), "true") == 0)
                cell.number = 1;
            else if (m_value == "0" || qstricmp(m_value.c_str(), "false") == 0)
                cell.number = 0;
            else
                return false;
            cell.kind = CellKind::Logical;
            return true;
        case CellType::Error:
            cell.kind = CellKind::Error;
            cell.text = QString::fromUtf8(m_value.data(), qsizetype(m_value.size()));
            return true;
        case CellType::Number:
            // Some writers store an empty value for an empty cell.
            if (m_value.empty())
                return true;
            if (!parseNumber(m_value, number))
                return false;
            break;
        case CellType::IsoDate:
            if (!isoDateSerial(number))
                return false;
            break;
        case CellType::Inline:
        case CellType::Unknown:
            return false;
        }
        setNumber(cell, number);
        return true;
    }

    // A "d" cell's ISO 8601 date and time as a serial number of the workbook.
    bool isoDateSerial(double &serial) const
    {
        const QString text = QString::fromUtf8(m_value.data(), qsizetype(m_value.size())).trimmed();
        QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!when.isValid()) {
            const QDate day = QDate::fromString(text, Qt::ISODate);
            if (!day.isValid())
                return false;
            when = QDateTime(day, QTime(0, 0));
        }
        const qint64 days = QDate(1899, 12, 30).daysTo(when.date());
        const double value = double(days) + when.time().msecsSinceStartOfDay() / 86400000.0;
        // Back from days since 30 December 1899 to the workbook's serial.
        if (m_date1904)
            serial = value - 1462;
        else
            serial = value >= 61 || value < 1 ? value : value - 1;
        return true;
    }

    void setNumber(CellValue &cell, double number) const
    {
        const auto formatClass
            = m_style < m_classes.size() ? NumberFormatClass(m_classes.at(m_style)) : NumberFormatClass::Plain;
        cell.kind = CellKind::Number;
        cell.number = number;
        if (formatClass == NumberFormatClass::Date) {
            const double value = serialToDateValue(number, m_date1904);
            // Outside the dates a cell can show, the value stays a number.
            if (number >= 0 && value < 2958466) {
                cell.kind = CellKind::Date;
                cell.number = value;
            }
        } else if (formatClass == NumberFormatClass::Currency) {
            // The value as it is: an amount is rounded once, to whole cents,
            // where it is used (Cents).
            cell.kind = CellKind::Currency;
        }
    }

    const QVector<QString> &m_strings;
    const QVector<quint8> &m_classes;
    const bool m_date1904;
    const Worksheet::RowHandler &m_onRow;

    bool m_inSheetData = false;
    bool m_inRow = false;
    bool m_inCell = false;
    bool m_inValue = false;
    bool m_inInline = false;
    bool m_hasValue = false;
    bool m_hasInline = false;
    int m_row = 0;
    int m_declaredLastRow = 0;
    int m_column = 0;
    int m_rowFirstColumn = 0;
    int m_rowColumns = 0;
    qint64 m_cellCount = 0;
    qint64 m_rowLengths = 0; // the rows' cells from column 1 to their last
    int m_style = 0;
    CellType m_type = CellType::Number;
    std::string m_value;
    StringCollector m_inlineText;
    // The cells of the row being read, as wide as the widest row so far.
    std::vector<CellValue> m_cells;
};

} // namespace

bool Worksheet::readRows(const RowHandler &onRow, UsedRange *usedRange) const
{
    if (usedRange)
        *usedRange = UsedRange();
    if (!m_workbook)
        return false;
    Workbook::Data &data = *m_workbook->d;
    if (!m_workbook->isOpen())
        return data.fail(WorkbookErrorCannotOpen, QStringLiteral("The workbook is not open."));
    const SheetEntry &entry = data.sheets.at(data.active);
    if (!entry.worksheet)
        return true;
    SheetHandler handler(data.sharedStrings, data.formatClasses, data.date1904, onRow);
    const auto result = data.parsePart(entry.part, handler);
    if (usedRange)
        *usedRange = handler.range;
    if (result == Workbook::Data::PartResult::Missing)
        return data.fail(WorkbookErrorCannotOpen,
                         damaged(QStringLiteral("the sheet \"%1\" is missing").arg(entry.name)));
    return result == Workbook::Data::PartResult::Read;
}

QString Worksheet::name() const
{
    if (!m_workbook || !m_workbook->isOpen())
        return QString();
    const Workbook::Data &data = *m_workbook->d;
    return data.sheets.at(data.active).name;
}

QVector<QString> Worksheet::sharedTexts() const
{
    return m_workbook && m_workbook->isOpen() ? m_workbook->d->sharedStrings : QVector<QString>();
}

int Worksheet::errorNumber() const
{
    return m_workbook ? m_workbook->errorNumber() : WorkbookErrorNone;
}

QString Worksheet::errorDescription() const
{
    return m_workbook ? m_workbook->errorDescription() : QString();
}

bool Worksheet::isWorksheet() const
{
    if (!m_workbook || !m_workbook->isOpen())
        return false;
    const Workbook::Data &data = *m_workbook->d;
    return data.sheets.at(data.active).worksheet;
}

NumberFormatClass numberFormatClass(int formatId, const QString &code)
{
    if (code.isEmpty()) {
        if ((formatId >= 14 && formatId <= 22) || (formatId >= 45 && formatId <= 47))
            return NumberFormatClass::Date;
        if ((formatId >= 5 && formatId <= 8) || formatId == 42 || formatId == 44)
            return NumberFormatClass::Currency;
        return NumberFormatClass::Plain;
    }

    bool currency = false;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char('$')) {
            currency = true;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            // The next character is shown (or spaced or repeated) as it is.
            if (i + 1 < code.size() && code.at(i + 1) == QLatin1Char('$'))
                currency = true;
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i + 1);
            const QStringView tag = QStringView(code).mid(i + 1, (close < 0 ? code.size() : close) - i - 1);
            // "[$€-407]" or "[$USD]" names a currency; "[$-409]" only a language.
            if (tag.startsWith(QLatin1Char('$')) && tag.size() > 1 && tag.at(1) != QLatin1Char('-'))
                currency = true;
            if (close < 0)
                break;
            i = close;
        } else {
            switch (c.toLower().unicode()) {
            case 'd':
            case 'm':
            case 'y':
            case 'h':
            case 's':
                return NumberFormatClass::Date;
            default:
                break;
            }
        }
    }
    return currency ? NumberFormatClass::Currency : NumberFormatClass::Plain;
}

double serialToDateValue(double serial, bool date1904)
{
    if (date1904)
        return serial + 1462;
    // The 1900 system counts a 29 February 1900 that never was: serials from 1
    // to 59 lie one day later than the day count, serial 60 is that phantom day
    // (shown as 28 February), and from 61 on both agree. Times of day alone
    // (below 1) stay as they are.
    if (serial >= 1 && serial < 60)
        return serial + 1;
    return serial;
}
