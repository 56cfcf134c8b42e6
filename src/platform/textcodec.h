#pragma once
// Windows-1252 text, the code page of every file the program reads and writes.

#include <QByteArray>
#include <QString>

// One byte per character; a character Windows-1252 cannot hold becomes "?".
QByteArray toWindows1252(const QString &text);

// Every byte becomes its Windows-1252 character; the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the same code point.
QString fromWindows1252(QByteArrayView bytes);

// The Windows-1252 code of a character, or -1 when the code page has none.
int windows1252Code(QChar c);

// The value of a hexadecimal digit (either case), or -1 for any other character.
constexpr int hexDigitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
