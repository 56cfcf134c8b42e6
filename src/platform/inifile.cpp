#include "platform/inifile.h"

#include "platform/textcodec.h"

#include <QStringDecoder>

#include <algorithm>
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

// The character an escape's letter stands for (\n \t \" ...), or 0.
char16_t simpleEscape(char letter)
{
    const qsizetype at = QByteArrayView("abfnrtv\"\\?'").indexOf(letter);
    return at < 0 ? 0 : u"\a\b\f\n\r\t\v\"\\?'"[at];
}

// Drops the blanks and tabs at the end of text, back to from at most.
void chopBlanks(QString &text, qsizetype from)
{
    qsizetype end = text.size();
    while (end > from && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QLatin1Char('\t')))
        --end;
    text.truncate(end);
}

// "@@" opening the item of text that starts at from is a leading "@".
void unescapeAt(QString &text, qsizetype from)
{
    if (QStringView(text).sliced(from).startsWith(QLatin1String("@@")))
        text.remove(from, 1);
}

// The text of a value as QSettings reads it: blanks around it dropped
// unless quoted, "..." quoting (a quoted part keeps its blanks, commas,
// semicolons and line breaks), backslash escapes (\n \t ..., \xHHHH, octal,
// a backslash before a line break joins the lines, before any other
// character drops it), UTF-8 decoded as one stream, "@@" opening it a
// leading "@". A comma outside quotes makes a list: its items, each read so,
// are joined again with ",".
QString valueOfBytes(QByteArrayView bytes)
{
    const char *s = bytes.data();
    const qsizetype n = bytes.size();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString out;
    out.reserve(n);
    bool inQuotes = false;
    bool quoted = false;   // the current item has quotes
    bool cutShort = false; // an escape cut off by the end: nothing is chopped
    qsizetype item = 0;    // where the current item starts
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
                out += QChar(simple);
            } else if (e == 'x') {
                if (i >= n) {
                    cutShort = true;
                    break;
                }
                if (hexValue(s[i]) >= 0) {
                    char16_t code = 0;
                    for (int h; i < n && (h = hexValue(s[i])) >= 0; ++i)
                        code = char16_t((code << 4) + h);
                    out += QChar(code);
                }
            } else if (isOctal(e)) {
                char16_t code = char16_t(e - '0');
                for (; i < n && isOctal(s[i]); ++i)
                    code = char16_t((code << 3) + (s[i] - '0'));
                out += QChar(code);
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
                chopBlanks(out, chopFrom);
            unescapeAt(out, item);
            out += QLatin1Char(',');
            item = chopFrom = out.size();
            quoted = false;
            ++i;
            skipBlanks();
        } else if (!inQuotes) {
            const qsizetype j = findFirstOf<'\\', '"', ','>(s, i + 1, n);
            out += QString(utf8(bytes.sliced(i, j - i)));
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
                    out += QString(utf8(bytes.sliced(from, to - from)));
                    from = to;
                }
            } else {
                out += QString(utf8(bytes.sliced(i, j - i)));
            }
            i = j;
        }
    }
    if (!cutShort && !quoted)
        chopBlanks(out, chopFrom);
    unescapeAt(out, item);
    return out;
}

// ---- Writing ----

// "\x" and the hex digits of c, lower case, without leading zeros.
void putHexEscape(QByteArray &out, char16_t c)
{
    out += "\\x";
    int shift = 12;
    while (shift > 0 && (c >> shift) == 0)
        shift -= 4;
    for (; shift >= 0; shift -= 4)
        out += "0123456789abcdef"[(c >> shift) & 0xF];
}

bool isKeyCharPlain(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
        || c == u'.';
}

// A key or section name in the file: letters, digits, "_", "-" and "."
// as they are, "/" as "\\", the rest "%XX" or "%UXXXX".
void putKey(QByteArray &out, QStringView key)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (isKeyCharPlain(c)) {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHex[(c >> shift) & 0xF];
        }
    }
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

// Whether text holds ';', ',' or '=', which make a value quoted.
bool holdsQuoting(QStringView text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char(';') || c == QLatin1Char(',') || c == QLatin1Char('='))
            return true;
    }
    return false;
}

// The index of the first character of text[i, n) that is not written as
// plain UTF-8: a control character, '"', '\\' or a surrogate (checked in
// pairs).
qsizetype findEscaped(const char16_t *text, qsizetype i, qsizetype n)
{
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (c < 0x20 || c == u'"' || c == u'\\' || QChar::isSurrogate(c))
            return i;
    }
    return n;
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && hexValue(char(c)) >= 0;
}

// The letter of a character's escape of one letter (\n \t \" ...), or 0.
char escapeLetter(char16_t c)
{
    const qsizetype at = QStringView(u"\a\b\f\n\r\t\v\"\\").indexOf(QChar(c));
    return at < 0 ? 0 : "abfnrtv\"\\"[at];
}

// One text as QSettings writes it: a leading "@" doubled, control
// characters, '"' and '\\' escaped (a hex digit right after a \0 or \x
// escape escaped too, so that it is not read as part of it), UTF-8, in
// quotes when it holds ';', ',' or '=' or starts or ends with a blank.
//
// Three things are written otherwise than QSettings writes them, each so
// that both read the text back: a text holding a NUL character stays plain
// (QSettings writes "@String(...)" around it), a surrogate that is not half
// of a pair is a \x escape (QSettings writes U+FFFD, drops it at the end, or
// pairs it with a later one across an escape), and so is a byte-order mark
// that would be the first UTF-8 of the value (QSettings drops it when
// reading).
void putText(QByteArray &out, QStringView text)
{
    const char16_t *const chars = text.utf16();
    const qsizetype n = text.size();
    bool encoded = false; // whether any UTF-8 is written yet
    // A value that starts or ends with a blank keeps it in quotes (nothing
    // else is written as a blank).
    const bool quotes = holdsQuoting(text) || (n > 0 && (chars[0] == u' ' || chars[n - 1] == u' '));
    if (quotes)
        out += '"';
    if (text.startsWith(QLatin1Char('@')))
        out += '@';
    qsizetype i = 0;
    while (i < n) {
        const qsizetype j = findEscaped(chars, i, n);
        bool hexFollows = false;
        if (j > i && !encoded && chars[i] == 0xFEFF) {
            putHexEscape(out, chars[i++]);
            hexFollows = true;
        } else if (j > i) {
            out += text.sliced(i, j - i).toUtf8();
            encoded = true;
            i = j;
            if (i == n)
                break;
        }
        if (!hexFollows) {
            const char16_t c = chars[i++];
            if (const char letter = escapeLetter(c)) {
                out += '\\';
                out += letter;
            } else if (QChar::isHighSurrogate(c) && i < n && QChar::isLowSurrogate(chars[i])) {
                out += text.sliced(i - 1, 2).toUtf8();
                encoded = true;
                ++i;
            } else {
                // \0 for a NUL, as QSettings writes it.
                if (c == 0)
                    out += "\\0";
                else
                    putHexEscape(out, c);
                hexFollows = true;
            }
        }
        if (hexFollows) {
            for (; i < n && isHexDigit(chars[i]); ++i)
                putHexEscape(out, chars[i]);
        }
    }
    if (quotes)
        out += '"';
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
    std::map<QString, std::vector<std::pair<QString, QString>>> sections;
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
    // Sections by name, the keys of each by name; a key's section is its
    // part before the first "/" (none for [General]). Two keys can name
    // one place ("x" and "/x"): the later one in key order is written.
    struct Place {
        QStringView section;
        QStringView name;
        const QString *value;
    };
    std::vector<Place> places;
    places.reserve(m_entries.size());
    qsizetype size = 0;
    for (const auto &[key, entry] : m_entries) {
        size += key.size() + entry.size() + 2;
        const QStringView whole(key);
        const qsizetype slash = whole.indexOf(QLatin1Char('/'));
        places.push_back(slash < 0 ? Place{QStringView(), whole, &entry}
                                   : Place{whole.first(slash), whole.sliced(slash + 1), &entry});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place &a, const Place &b) {
        const int bySection = a.section.compare(b.section);
        return bySection != 0 ? bySection < 0 : a.name.compare(b.name) < 0;
    });
    QByteArray out;
    out.reserve(size);
    bool first = true;
    for (auto it = places.begin(); it != places.end(); ++it) {
        const auto next = it + 1;
        if (next != places.end() && next->section == it->section && next->name == it->name)
            continue;
        if (first || it[-1].section != it->section) {
            if (!first)
                out += '\n';
            first = false;
            if (it->section.isEmpty()) {
                out += "[General";
            } else if (isGeneral(it->section)) {
                out += "[%General";
            } else {
                out += '[';
                putKey(out, it->section);
            }
            out += "]\n";
        }
        putKey(out, it->name);
        out += '=';
        putText(out, *it->value);
        out += '\n';
    }
    return out;
}

const QString *IniFile::find(const QString &key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

QStringList IniFile::keys() const
{
    QStringList keys;
    keys.reserve(qsizetype(m_entries.size()));
    for (const auto &[key, entry] : m_entries)
        keys.append(key);
    return keys;
}
