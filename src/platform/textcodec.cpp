#include "platform/textcodec.h"

#include <cstring>

namespace {

// Code points of the bytes 0x80-0x9F; 0 marks the five undefined bytes.
constexpr char16_t kHighControl[32]
    = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

int windows1252Code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i) {
        if (kHighControl[i] == u)
            return 0x80 + i;
    }
    // The undefined bytes round-trip as their own code points.
    if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
        return u;
    return -1;
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = windows1252Code(c);
        out.append(code < 0 ? '?' : static_cast<char>(code));
    }
    return out;
}

QString fromWindows1252(QByteArrayView bytes)
{
    // Latin-1 but for the bytes 0x80-0x9F; most text has none of them, and
    // a run of eight bytes below 0x80 is passed over at once.
    QString out = QString::fromLatin1(bytes);
    const char *const data = bytes.data();
    const qsizetype n = bytes.size();
    QChar *changed = nullptr;
    for (qsizetype i = 0; i < n;) {
        if (i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, data + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const auto u = static_cast<unsigned char>(data[i]);
        if (u >= 0x80 && u <= 0x9F && kHighControl[u - 0x80] != 0) {
            if (!changed)
                changed = out.data();
            changed[i] = QChar(kHighControl[u - 0x80]);
        }
        ++i;
    }
    return out;
}
