#include "platform/cents.h"

#include <charconv>
#include <cmath>
#include <limits>

std::optional<Cents> Cents::fromAmount(double amount)
{
    // The default rounding mode sends an exact half to the even neighbour.
    const double cents = std::nearbyint(amount * 100.0);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(cents) || cents >= kLimit || cents < -kLimit)
        return std::nullopt;
    return Cents(qint64(cents)); // a negative zero becomes 0
}

int Cents::signOf(double amount)
{
    if (const std::optional<Cents> cents = fromAmount(amount))
        return cents->m_value > 0 ? 1 : (cents->m_value < 0 ? -1 : 0);
    return amount > 0 ? 1 : -1;
}

Cents Cents::negated() const
{
    if (m_value == std::numeric_limits<qint64>::min())
        return Cents(std::numeric_limits<qint64>::max());
    return Cents(-m_value);
}

Cents Cents::plus(Cents other) const
{
    qint64 sum = 0;
    if (!qAddOverflow(m_value, other.m_value, &sum))
        return Cents(sum);
    return Cents(other.m_value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min());
}

bool Cents::fitsDigits(int width) const
{
    return digitsText().size() <= width;
}

QString Cents::digitsText() const
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, m_value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString Cents::amountText() const
{
    // Work on the magnitude as unsigned so that the most negative value has one.
    const bool negative = m_value < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(m_value) : quint64(m_value);
    // Made in one text: sign, whole units, point, two digits of cents.
    char buffer[32];
    char *end = buffer;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer - 3, magnitude / 100).ptr;
    *end++ = '.';
    *end++ = char('0' + magnitude % 100 / 10);
    *end++ = char('0' + magnitude % 10);
    return QString::fromLatin1(buffer, end - buffer);
}
