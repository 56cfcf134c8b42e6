#include "platform/inifile.h"

#include "platform/textcodec.h"

#include <QDataStream>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <cstring>
#include <vector>

namespace {

// ---- Scanning ----

// The index of the first of the bytes Cs in data[i, n), or n.
template <char... Cs> qsizetype findFirstOf(const char *data, qsizetype i, qsizetype n)
{
    for (; i < n; ++i) {
        const char c = data[i];
        if (((c == Cs) || ...))
            return i;
    }
    return n;
}

// Whether bytes hold any byte from 0x80.
bool holdsHighByte(QByteArrayView bytes)
{
    const char *const d = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        if (static_cast<unsigned char>(d[i]) >= 0x80)
            return true;
    }
    return false;
}

bool isIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One line of the file as QSettings splits it: from its first non-blank
// byte to a line break outside quotes (one escaped by a backslash does not
// end it) or to a ";" outside quotes; a line that starts with ";" is a
// comment and is passed over. eq is the first "=" outside quotes, or -1.
// False at the end of the data.
bool nextIniLine(QByteArrayView data, qsizetype &pos, qsizetype &start, qsizetype &length, qsizetype &eq)
{
    const char *d = data.data();
    const qsizetype n = data.size();
    eq = -1;
    qsizetype s = pos;
    while (s < n && isIniSpace(d[s]))
        ++s;
    bool quoted = false;
    qsizetype i = s;
    while (i < n) {
        i = findFirstOf<'\n', '\r', '"', ';', '=', '\\'>(d, i, n);
        if (i == n)
            break;
        const char c = d[i++];
        if (c == '=') {
            if (!quoted && eq < 0)
                eq = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == s + 1)
                ++s;
            else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < n) {
                const char escaped = d[i++];
                if (i < n && ((escaped == '\n' && d[i] == '\r') || (escaped == '\r' && d[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (i == s + 1) { // ';' opening the line: a comment
            while (i < n && d[i] != '\n' && d[i] != '\r')
                ++i;
            while (i < n && isIniSpace(d[i]))
                ++i;
            s = i;
        } else if (!quoted) {
            --i;
            break;
        }
    }
    pos = i;
    start = s;
    length = i - s;
    return length > 0;
}

// A byte's hex digit value; bytes above ASCII are none.
int hexValue(char c)
{
    return hexDigitValue(static_cast<unsigned char>(c));
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

// ---- Reading keys ----

// A key or section name of the file: "\\" is "/", "%XX" and "%UXXXX" are
// characters (as QString::toUShort reads the hex digits; a "%" that does not
// start one stays), the rest is UTF-8.
QString keyOfBytes(QByteArrayView bytes)
{
    const QString decoded = QString::fromUtf8(bytes);
    if (!decoded.contains(QLatin1Char('%')) && !decoded.contains(QLatin1Char('\\')))
        return decoded;
    const qsizetype size = decoded.size();
    QString key;
    key.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            key += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c != QLatin1Char('%') || i == size - 1) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = decoded.at(i + 1) == QLatin1Char('U');
        const qsizetype first = wide ? i + 2 : i + 1;
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        const ushort code = first + digits <= size ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            key += QLatin1Char('%');
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

// ---- Reading values ----

// UTF-16 text filled in place through a cursor.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype expected) { m_text.resize(expected); }

    QChar *room(qsizetype n)
    {
        if (m_text.size() - m_size < n)
            m_text.resize(std::max(m_size + n, m_text.size() * 2));
        return m_text.data() + m_size;
    }
    void append(QChar c)
    {
        *room(1) = c;
        ++m_size;
    }
    void decode(QStringDecoder &decoder, QByteArrayView bytes)
    {
        QChar *const end = decoder.appendToBuffer(room(decoder.requiredSpace(bytes.size())), bytes);
        m_size = end - m_text.constData();
    }
    qsizetype size() const { return m_size; }
    // Drops the blanks and tabs at the end, back to from at most.
    void chopBlanks(qsizetype from)
    {
        while (m_size > from
               && (m_text.at(m_size - 1) == QLatin1Char(' ') || m_text.at(m_size - 1) == QLatin1Char('\t')))
            --m_size;
    }
    QString take()
    {
        m_text.resize(m_size);
        QString text = std::move(m_text);
        m_text = QString();
        m_size = 0;
        return text;
    }

private:
    QString m_text;
    qsizetype m_size = 0;
};

char16_t simpleEscape(char c)
{
    switch (c) {
    case 'a':
        return u'\a';
    case 'b':
        return u'\b';
    case 'f':
        return u'\f';
    case 'n':
        return u'\n';
    case 'r':
        return u'\r';
    case 't':
        return u'\t';
    case 'v':
        return u'\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
        return char16_t(c);
    default:
        return 0;
    }
}

// The text of a value as QSettings reads it: blanks around it dropped
// unless quoted, "..." quoting (a quoted part keeps its blanks, commas,
// semicolons and line breaks), backslash escapes (\n \t ..., \xHHHH, octal,
// a backslash before a line break joins the lines, before any other
// character drops it), UTF-8 decoded as one stream. A comma outside quotes
// makes a list: true, and the items in list.
bool decodeValue(QByteArrayView bytes, QString &text, QStringList &list)
{
    const char *s = bytes.data();
    const qsizetype n = bytes.size();
    QStringDecoder utf8(QStringDecoder::Utf8);
    TextBuilder out(n);
    bool isList = false;
    bool inQuotes = false;
    bool quoted = false;   // the current item has quotes
    bool cutShort = false; // an escape cut off by the end: nothing is chopped
    qsizetype chopFrom = 0;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        const char c = s[i];
        if (c == '\\') {
            if (++i >= n) {
                cutShort = true;
                break;
            }
            const char e = s[i++];
            if (const char16_t simple = simpleEscape(e)) {
                out.append(QChar(simple));
            } else if (e == 'x') {
                if (i >= n) {
                    cutShort = true;
                    break;
                }
                if (hexValue(s[i]) >= 0) {
                    char16_t code = 0;
                    for (int h; i < n && (h = hexValue(s[i])) >= 0; ++i)
                        code = char16_t((code << 4) + h);
                    out.append(QChar(code));
                }
            } else if (isOctal(e)) {
                char16_t code = char16_t(e - '0');
                for (; i < n && isOctal(s[i]); ++i)
                    code = char16_t((code << 3) + (s[i] - '0'));
                out.append(QChar(code));
            } else if (e == '\n' || e == '\r') {
                if (i < n && (s[i] == '\n' || s[i] == '\r') && s[i] != e)
                    ++i;
            }
            chopFrom = out.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                chopFrom = out.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                out.chopBlanks(chopFrom);
            isList = true;
            list.append(out.take());
            quoted = false;
            ++i;
            skipBlanks();
            chopFrom = 0;
        } else if (!inQuotes) {
            const qsizetype j = findFirstOf<'\\', '"', ','>(s, i + 1, n);
            out.decode(utf8, bytes.sliced(i, j - i));
            i = j;
        } else {
            // Within quotes a comma is text like any other. QSettings decodes
            // the part in pieces that end before each comma, which tells only
            // where an unfinished UTF-8 sequence comes before one: with bytes
            // from 0x80, the pieces are decoded as QSettings decodes them.
            const qsizetype j = findFirstOf<'\\', '"'>(s, i + 1, n);
            if (holdsHighByte(bytes.sliced(i, j - i))) {
                for (qsizetype from = i; from < j;) {
                    const qsizetype to = findFirstOf<','>(s, from + 1, j);
                    out.decode(utf8, bytes.sliced(from, to - from));
                    from = to;
                }
            } else {
                out.decode(utf8, bytes.sliced(i, j - i));
            }
            i = j;
        }
    }
    if (!cutShort && !quoted)
        out.chopBlanks(chopFrom);
    if (isList)
        list.append(out.take());
    else
        text = out.take();
    return isList;
}

// The items between the parentheses of "@Rect(1 2 3 4)" and the like, split
// at blanks, as QSettings splits them.
QStringList argumentsOf(const QString &text, qsizetype open)
{
    QStringList arguments;
    QString item;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')')) {
            arguments.append(item);
        } else if (c == QLatin1Char(' ')) {
            arguments.append(item);
            item.clear();
        } else {
            item += c;
        }
    }
    return arguments;
}

// A rectangle keeps its corners, and the far corner (left + width - 1) and
// the width (right - left + 1) pass int's range for large values: they are
// taken wider and wrapped to 32 bits, as QSettings reads and writes them here.
int wrapped(qint64 value)
{
    return int(quint32(value));
}
QRect rectOf(int left, int top, int width, int height)
{
    return QRect(QPoint(left, top), QPoint(wrapped(qint64(left) + width - 1), wrapped(qint64(top) + height - 1)));
}
int extentOf(int first, int last)
{
    return wrapped(qint64(last) - first + 1);
}

// A value's text as QSettings reads it: "@@" is a leading "@", and the
// "@...(...)" forms are the values they stand for.
QVariant variantOfText(const QString &text)
{
    if (!text.startsWith(QLatin1Char('@')))
        return QVariant(text);
    if (text.endsWith(QLatin1Char(')'))) {
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QVariant(QStringView(text).sliced(11).chopped(1).toLatin1());
        if (text.startsWith(QLatin1String("@String(")))
            return QVariant(text.sliced(8).chopped(1));
        if (text.startsWith(QLatin1String("@Variant(")) || text.startsWith(QLatin1String("@DateTime("))) {
            const bool dateTime = text.at(1) == QLatin1Char('D');
            QByteArray bytes = QStringView(text).sliced(dateTime ? 10 : 9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            QVariant value;
            stream >> value;
            return value;
        }
        if (text.startsWith(QLatin1String("@Rect("))) {
            const QStringList a = argumentsOf(text, 5);
            if (a.size() == 4)
                return QVariant(rectOf(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()));
        } else if (text.startsWith(QLatin1String("@Size("))) {
            const QStringList a = argumentsOf(text, 5);
            if (a.size() == 2)
                return QVariant(QSize(a[0].toInt(), a[1].toInt()));
        } else if (text.startsWith(QLatin1String("@Point("))) {
            const QStringList a = argumentsOf(text, 6);
            if (a.size() == 2)
                return QVariant(QPoint(a[0].toInt(), a[1].toInt()));
        } else if (text == QLatin1String("@Invalid()")) {
            return QVariant();
        }
    }
    if (text.startsWith(QLatin1String("@@")))
        return QVariant(text.sliced(1));
    return QVariant(text);
}

// A list: texts ("@@" a leading "@"), unless an item is another "@" form;
// then every item is the value it stands for.
QVariant variantOfList(const QStringList &items)
{
    QStringList texts = items;
    for (QString &text : texts) {
        if (!text.startsWith(QLatin1Char('@')))
            continue;
        if (text.size() < 2 || text.at(1) != QLatin1Char('@')) {
            QVariantList values;
            values.reserve(items.size());
            for (const QString &item : items)
                values.append(variantOfText(item));
            return values;
        }
        text.remove(0, 1);
    }
    return texts;
}

QVariant valueOfBytes(QByteArrayView bytes)
{
    QString text;
    QStringList list;
    if (decodeValue(bytes, text, list))
        return variantOfList(list);
    return variantOfText(text);
}

// ---- Writing ----

} // namespace

// Bytes filled in place through a cursor, kept whole.
class ByteSink {
public:
    ByteSink() { m_bytes.resize(4096); }

    char *room(qsizetype n)
    {
        if (m_bytes.size() - m_size < n)
            m_bytes.resize(std::max(m_size + n, m_bytes.size() * 2));
        return m_bytes.data() + m_size;
    }
    void setEnd(const char *end) { m_size = end - m_bytes.constData(); }
    void put(char c)
    {
        *room(1) = c;
        ++m_size;
    }
    void put(QByteArrayView bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), size_t(bytes.size()));
        m_size += bytes.size();
    }
    // "\x" and the hex digits of c, lower case, without leading zeros.
    void putHexEscape(char16_t c)
    {
        char *p = room(6);
        *p++ = '\\';
        *p++ = 'x';
        int shift = 12;
        while (shift > 0 && (c >> shift) == 0)
            shift -= 4;
        for (; shift >= 0; shift -= 4)
            *p++ = "0123456789abcdef"[(c >> shift) & 0xF];
        setEnd(p);
    }
    // Every byte put.
    QByteArray take()
    {
        m_bytes.truncate(m_size);
        m_size = 0;
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

namespace {

bool isKeyCharPlain(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

// A key or section name in the file: letters, digits, "_", "-" and "."
// as they are, "/" as "\\", the rest "%XX" or "%UXXXX".
void putKey(ByteSink &out, QStringView key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    char *p = out.room(key.size() * 6);
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            *p++ = '\\';
        } else if (isKeyCharPlain(c)) {
            *p++ = char(c);
        } else if (c <= 0xFF) {
            *p++ = '%';
            *p++ = kHex[c >> 4];
            *p++ = kHex[c & 0xF];
        } else {
            *p++ = '%';
            *p++ = 'U';
            for (int shift = 12; shift >= 0; shift -= 4)
                *p++ = kHex[(c >> shift) & 0xF];
        }
    }
    out.setEnd(p);
}

// Whether a section's name is written "general" in some case, which names
// [General], the keys without a section.
bool isGeneral(QStringView name)
{
    if (name.size() != 7)
        return false;
    for (qsizetype i = 0; i < 7; ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80 || (c | 0x20) != char16_t("general"[i]))
            return false;
    }
    return true;
}

bool startsWithBinaryForm(QStringView text)
{
    return text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("))
        || text.startsWith(QLatin1String("@DateTime("));
}

// Whether text holds ';', ',' or '=', which make a value quoted.
bool holdsQuoting(QStringView text)
{
    const char16_t *const chars = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        if (chars[i] == u';' || chars[i] == u',' || chars[i] == u'=')
            return true;
    }
    return false;
}

// The index of the first character of text[i, n) that is not written as
// plain UTF-8: a control character, '"', '\\', a surrogate (checked in
// pairs), and with binary set anything from 0x7F. wide is set when
// text[i, that index) holds anything from 0x80.
qsizetype findEscaped(const char16_t *text, qsizetype i, qsizetype n, bool binary, bool &wide)
{
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c < 0x20 || c == u'"' || c == u'\\' || (binary ? c >= 0x7F : QChar::isSurrogate(c)))
            return i;
        if (c >= 0x80)
            wide = true;
    }
    return n;
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && hexValue(char(c)) >= 0;
}

// One text value as QSettings writes it: control characters, '"' and '\\'
// escaped (a hex digit right after a \0 or \x escape escaped too, so that it
// is not read as part of it), UTF-8, in quotes when it holds ';', ',' or '='
// or starts or ends with a blank. The binary "@" forms are written as
// Latin-1 with \x escapes from 0x7F.
//
// Two things QSettings would write so that it cannot read them back are
// written as \x escapes instead: a surrogate that is not half of a pair
// (QSettings writes U+FFFD, drops it at the end, or pairs it with a later
// one across an escape), and a byte-order mark that would be the first
// UTF-8 of the value (QSettings drops it when reading).
void putText(ByteSink &out, QStringView text)
{
    const bool binary = startsWithBinaryForm(text);
    const char16_t *const chars = text.utf16();
    const qsizetype n = text.size();
    QStringEncoder utf8(QStringEncoder::Utf8);
    bool encoded = false; // whether any UTF-8 is written yet
    // A value that starts or ends with a blank keeps it in quotes (nothing
    // else is written as a blank).
    const bool quotes = holdsQuoting(text) || (n > 0 && (chars[0] == u' ' || chars[n - 1] == u' '));
    if (quotes)
        out.put('"');
    qsizetype i = 0;
    while (i < n) {
        bool wide = false;
        const qsizetype j = findEscaped(chars, i, n, binary, wide);
        bool hexFollows = false;
        if (j > i && !binary && !encoded && chars[i] == 0xFEFF) {
            out.putHexEscape(chars[i++]);
            hexFollows = true;
        } else if (j > i) {
            if (binary) {
                for (const QChar c : text.sliced(i, j - i))
                    out.put(char(c.unicode()));
            } else {
                // Plain ASCII takes a byte a character.
                const QStringView part = text.sliced(i, j - i);
                const qsizetype room = wide ? utf8.requiredSpace(part.size()) : part.size();
                out.setEnd(utf8.appendToBuffer(out.room(room), part));
                encoded = true;
            }
            i = j;
            if (i == n)
                break;
        }
        if (!hexFollows) {
            const char16_t c = chars[i++];
            switch (c) {
            case u'\0':
                out.put("\\0");
                hexFollows = true;
                break;
            case u'\a':
                out.put("\\a");
                break;
            case u'\b':
                out.put("\\b");
                break;
            case u'\f':
                out.put("\\f");
                break;
            case u'\n':
                out.put("\\n");
                break;
            case u'\r':
                out.put("\\r");
                break;
            case u'\t':
                out.put("\\t");
                break;
            case u'\v':
                out.put("\\v");
                break;
            case u'"':
            case u'\\':
                out.put('\\');
                out.put(char(c));
                break;
            default:
                if (!binary && QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(chars[i])) {
                    const QStringView pair = text.sliced(i - 1, 2);
                    out.setEnd(utf8.appendToBuffer(out.room(utf8.requiredSpace(2)), pair));
                    encoded = true;
                    ++i;
                } else {
                    out.putHexEscape(c);
                    hexFollows = true;
                }
                break;
            }
        }
        if (hexFollows) {
            for (; i < n && isHexDigit(chars[i]); ++i)
                out.putHexEscape(chars[i]);
        }
    }
    if (quotes)
        out.put('"');
}

// The text QSettings writes for a value that is not a list.
QString textOfVariant(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QLatin1String(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QKeySequence:
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double: {
        const QString text = value.toString();
        if (text.contains(QChar::Null))
            return QLatin1String("@String(") + text + QLatin1Char(')');
        if (text.startsWith(QLatin1Char('@')))
            return QLatin1Char('@') + text;
        return text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QString::asprintf("@Rect(%d %d %d %d)", r.left(), r.top(), extentOf(r.left(), r.right()),
                                 extentOf(r.top(), r.bottom()));
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QString::asprintf("@Size(%d %d)", s.width(), s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QString::asprintf("@Point(%d %d)", p.x(), p.y());
    }
    default: {
        const bool dateTime = value.userType() == QMetaType::QDateTime;
        QByteArray bytes;
        {
            QDataStream stream(&bytes, QIODevice::WriteOnly);
            stream.setVersion(dateTime ? QDataStream::Qt_5_6 : QDataStream::Qt_4_0);
            stream << value;
        }
        return QLatin1String(dateTime ? "@DateTime(" : "@Variant(") + QLatin1String(bytes) + QLatin1Char(')');
    }
    }
}

void putValue(ByteSink &out, const QVariant &value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QString) {
        // Text, the common case, without a copy unless it needs one.
        const QString *text = static_cast<const QString *>(value.constData());
        if (!text->startsWith(QLatin1Char('@')) && !text->contains(QChar::Null)) {
            putText(out, *text);
            return;
        }
    }
    if (type == QMetaType::QStringList || (type == QMetaType::QVariantList && value.toList().size() != 1)) {
        const QVariantList items = value.toList();
        if (items.isEmpty()) {
            out.put("@Invalid()");
            return;
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out.put(", ");
            putText(out, textOfVariant(items.at(i)));
        }
        return;
    }
    putText(out, textOfVariant(value));
}

} // namespace

void IniFile::parse(const QByteArray &bytes)
{
    m_entries.clear();
    const QByteArrayView data(bytes);
    qsizetype pos = 0;
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype eq = -1;
    // A byte-order mark is passed over where QSettings looks for section
    // headers, but not where it reads the keys before the first header: a
    // key on the first line keeps the blanks between the mark and itself
    // (the mark goes when the key is decoded).
    if (data.startsWith("\xEF\xBB\xBF")) {
        qsizetype afterMark = 3;
        if (nextIniLine(data, afterMark, start, length, eq) && data.at(start) == '[')
            pos = 3;
    }
    // The keys of each section in the order read; the sections are then
    // taken in the order of their names, as QSettings takes them, which
    // tells which of two lines wins when both give one key.
    std::map<QString, std::vector<std::pair<QString, QVariant>>> sections;
    QString section;
    auto *keys = &sections[section];
    while (nextIniLine(data, pos, start, length, eq)) {
        const QByteArrayView line = data.sliced(start, length);
        if (line.startsWith('[')) {
            qsizetype close = line.indexOf(']');
            if (close < 0)
                close = length;
            const QByteArrayView name = line.first(close).sliced(1).trimmed();
            if (name.size() == 7 && qstrnicmp(name.data(), "general", 7) == 0) {
                section.clear();
            } else {
                if (name.size() == 8 && qstrnicmp(name.data(), "%general", 8) == 0)
                    section = QString::fromLatin1(name.sliced(1));
                else
                    section = keyOfBytes(name);
                section += QLatin1Char('/');
            }
            keys = &sections[section];
            continue;
        }
        if (eq < 0)
            continue; // neither a key nor a comment: QSettings skips it
        keys->emplace_back(section + keyOfBytes(data.sliced(start, eq - start).trimmed()),
                           valueOfBytes(data.sliced(eq + 1, start + length - eq - 1)));
    }
    for (auto &[name, entries] : sections) {
        for (auto &[key, entry] : entries)
            m_entries.insert_or_assign(std::move(key), std::move(entry));
    }
}

QByteArray IniFile::toBytes() const
{
    ByteSink out;
    put(out);
    return out.take();
}

void IniFile::put(ByteSink &out) const
{
    // Sections by name, the keys of each by name; a key's section is its
    // part before the first "/" (none for [General]). Two keys can name
    // one place ("x" and "/x"): the later one in key order is written.
    struct Place {
        QStringView section;
        QStringView name;
        const QVariant *value;
    };
    std::vector<Place> places;
    places.reserve(m_entries.size());
    for (const auto &[key, entry] : m_entries) {
        const QStringView whole(key);
        const qsizetype slash = whole.indexOf(QLatin1Char('/'));
        places.push_back(slash < 0 ? Place{QStringView(), whole, &entry}
                                   : Place{whole.first(slash), whole.sliced(slash + 1), &entry});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        const int bySection = a.section.compare(b.section);
        return bySection != 0 ? bySection < 0 : a.name.compare(b.name) < 0;
    });
    bool first = true;
    for (auto it = places.begin(); it != places.end(); ++it) {
        const auto next = it + 1;
        if (next != places.end() && next->section == it->section && next->name == it->name)
            continue;
        if (first || it[-1].section != it->section) {
            if (!first)
                out.put('\n');
            first = false;
            if (it->section.isEmpty()) {
                out.put("[General");
            } else if (isGeneral(it->section)) {
                out.put("[%General");
            } else {
                out.put('[');
                putKey(out, it->section);
            }
            out.put("]\n");
        }
        putKey(out, it->name);
        out.put('=');
        putValue(out, *it->value);
        out.put('\n');
    }
}

const QVariant *IniFile::find(const QString &key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

void IniFile::clear()
{
    m_entries.clear();
}

QStringList IniFile::keys() const
{
    QStringList keys;
    keys.reserve(qsizetype(m_entries.size()));
    for (const auto &[key, entry] : m_entries)
        keys.append(key);
    return keys;
}

IniFile::Values IniFile::values() const
{
    return m_entries;
}

QString iniValueText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}
