#pragma once
// Money: an amount in whole cents, held in 64 bits. The one rule by which an
// amount becomes cents, so that the report reader, the inclusion test, the
// bank files with their totals and the review files always agree on it:
//
//   Cents::fromAmount(-125.5)     -12550      the amount times 100
//   Cents::fromAmount(0.125)      12          an exact half to the even cent
//   Cents::fromAmount(-0.004)     0           a zero amount, never "-0.00"
//   Cents::fromAmount(1e17)       nothing     beyond 64 bits
//   Cents(-12345).amountText()    "-123.45"
//   Cents::signOf(-0.004)         0           zero by its cents
//   Cents(12345).fitsDigits(5)    true        "12345" takes 5 characters

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

class Cents {
public:
    constexpr Cents() = default;
    constexpr explicit Cents(qint64 value)
        : m_value(value)
    {
    }

    // The whole cents of an amount: the amount times 100, rounded to the
    // nearest whole number, an exact half (of the product as it is computed)
    // to the even neighbour. Nothing when the amount is not finite or its
    // cents do not fit 64 bits. A negative zero is 0.
    static std::optional<Cents> fromAmount(double amount);
    // An amount's sign as money: that of its whole cents (-0.004 gives 0, a
    // zero amount); an amount whose cents do not fit 64 bits is no zero and
    // keeps its own sign (a check too large for any field, or a deposit).
    static int signOf(double amount);

    constexpr qint64 value() const { return m_value; }
    constexpr bool isZero() const { return m_value == 0; }
    constexpr bool isNegative() const { return m_value < 0; }
    constexpr bool isPositive() const { return m_value > 0; }
    // The amount the cents stand for (value / 100).
    double amount() const { return double(m_value) / 100.0; }

    // The sign turned; the most negative value becomes the largest one.
    Cents negated() const;
    // The sum; a sum that would leave 64 bits stays at the largest (or
    // smallest) value, which then fits no field.
    Cents plus(Cents other) const;

    // Whether the cents written as digits, with "-" in front when negative,
    // take at most width characters: the one test of whether an amount fits
    // a numeric field.
    bool fitsDigits(int width) const;

    // Plain decimal digits, "-" in front when negative ("-12345", "0").
    QString digitsText() const;
    // Units, a point and two digits, "-" in front when negative, no
    // thousands separator ("-1234.05", "0.00"; zero never "-0.00"). Every
    // value has one, however large.
    QString amountText() const;

    friend constexpr auto operator<=>(Cents, Cents) = default;

private:
    qint64 m_value = 0;
};
