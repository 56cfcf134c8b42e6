#include "foundation/textfilters.h"

#include "foundation/textutil.h"

namespace {

struct AccentRow {
    const char *replacement;
    char16_t characters[7]; // 0-terminated code points
};

// The accent table, by Unicode code point.
constexpr AccentRow kAccentTable[] = {
    {"a", {0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0}},
    {"A", {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0}},
    {"e", {0xE8, 0xE9, 0xEA, 0xEB, 0}},
    {"E", {0xC8, 0xC9, 0xCA, 0xCB, 0}},
    {"i", {0xEC, 0xED, 0xEE, 0xEF, 0}},
    {"I", {0xCC, 0xCD, 0xCE, 0xCF, 0}},
    {"o", {0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0}},
    {"O", {0xD2, 0xD3, 0xD4, 0xD8, 0xD6, 0}},
    {"u", {0xF9, 0xFA, 0xFB, 0xFC, 0}},
    {"U", {0xD9, 0xDA, 0xDB, 0xDC, 0}},
    {"y", {0xFD, 0xFF, 0}},
    {"Y", {0xDD, 0x0178, 0}},
    {"ss", {0xDF, 0}},
    {"ae", {0xE6, 0}},
    {"Ae", {0xC6, 0}},
    {"oe", {0x0153, 0}},
    {"Oe", {0x0152, 0}},
    {"th", {0xFE, 0}},
    {"Th", {0xDE, 0}},
    {"c", {0xE7, 0}},
    {"C", {0xC7, 0}},
    {"n", {0xF1, 0}},
    {"N", {0xD1, 0}},
    {"s", {0x0161, 0}},
    {"S", {0x0160, 0}},
    {"z", {0x017E, 0}},
    {"Z", {0x017D, 0}},
    {"f", {0x0192, 0}},
    {"d", {0xF0, 0}},
    {"D", {0xD0, 0}},
    {"'", {0x2018, 0x2019, 0}},
};

bool inCharList(QChar c, const QString &list)
{
    return list.contains(c);
}

} // namespace

QString getAccentReplacement(QChar c)
{
    const char16_t u = c.unicode();
    for (const AccentRow &row : kAccentTable) {
        for (const char16_t *p = row.characters; *p; ++p) {
            if (*p == u)
                return QString::fromLatin1(row.replacement);
        }
    }
    return QString();
}

QString getAccentReplacement(const QString &character)
{
    if (character.size() != 1)
        return QString();
    return getAccentReplacement(character.at(0));
}

QString removeAccents(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const QString replacement = getAccentReplacement(c);
        if (replacement.isEmpty())
            out.append(c);
        else
            out.append(replacement);
    }
    return out;
}

bool isFilterLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool isFilterDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= u'0' && u <= u'9';
}

QString cleanText(const QString &text, const QString &allowedChars, const QString &removeChars)
{
    const QString trimmedText = trimBlanks(text);
    QString kept;
    kept.reserve(trimmedText.size());
    for (QChar c : trimmedText) {
        if (c == QLatin1Char(' ') || isFilterDigit(c) || isFilterLetter(c) || inCharList(c, allowedChars))
            kept.append(c);
    }
    if (removeChars.isEmpty())
        return kept;
    const QString trimmed = trimBlanks(kept);
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        if (!inCharList(c, removeChars))
            out.append(c);
    }
    return out;
}

QString cleanTextWithoutAccents(const QString &text, const QString &allowedChars, const QString &removeChars)
{
    // Folding turns no character into a blank and no blank into anything
    // else, so folding before or after the trimming is the same.
    return cleanText(removeAccents(text), allowedChars, removeChars);
}

QString lettersAndSpacesOnly(const QString &text)
{
    const QString folded = removeAccents(trimBlanks(text));
    QString out;
    out.reserve(folded.size());
    for (QChar c : folded) {
        if (c == QLatin1Char(' ') || isFilterLetter(c))
            out.append(c);
    }
    return out;
}

QString digitsOnly(const QString &text, const QString &allowedChars)
{
    const QString trimmed = trimBlanks(text);
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        if (isFilterDigit(c) || inCharList(c, allowedChars))
            out.append(c);
    }
    return out;
}
