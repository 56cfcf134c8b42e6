#include "platform/cents.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

} // namespace

TEST(Cents, AnAmountBecomesWholeCentsHalfToEven)
{
    const struct {
        double amount;
        qint64 cents;
    } cases[] = {
        {125.5, 12550},
        {0.125, 12}, // exact halves go to the even cent
        {0.375, 38},
        {0.625, 62},
        {-0.125, -12},
        {21.125, 2112},
        {0.005, 0},   // 0.5 cents: the even neighbour is 0
        {0.015, 2},   // 1.5 cents
        {1.005, 100}, // held as 1.00499999...: below the half
        {75.0, 7500},
        {0.0, 0},
        {-0.0, 0},
        {-0.004, 0}, // a zero amount, never a check of 0.00
        {0.001, 0},
        {21474836.47, 2147483647},
        {21474836.48, 2147483648LL}, // beyond 32 bits
        {99999999.99, 9999999999LL},
        {1e15, 100000000000000000LL},
    };
    for (const auto &c : cases) {
        const std::optional<Cents> cents = Cents::fromAmount(c.amount);
        ASSERT_TRUE(cents.has_value()) << c.amount;
        EXPECT_EQ(cents->value(), c.cents) << c.amount;
    }
    EXPECT_EQ(Cents::fromAmount(-0.0)->amountText(), QStringLiteral("0.00"));
    EXPECT_EQ(Cents::fromAmount(-0.004)->amountText(), QStringLiteral("0.00"));
    // Cents that leave 64 bits, and what is no number, do not convert.
    for (double amount :
         {1e17, -1e17, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(Cents::fromAmount(amount).has_value()) << amount;
}

TEST(Cents, AnAmountsSignIsThatOfItsCents)
{
    const struct {
        double amount;
        int sign;
    } cases[] = {
        {-0.004, 0}, {0.004, 0}, {-0.0, 0}, {0.005, 0},  {-0.006, -1},
        {0.015, 1},  {-50, -1},  {1e17, 1}, {-1e20, -1}, // beyond 64 bits of cents: never zero
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cents::signOf(c.amount), c.sign) << c.amount;
}

TEST(Cents, SignSumsFitAndTexts)
{
    EXPECT_EQ(Cents(-5000).negated(), Cents(5000));
    EXPECT_EQ(Cents(0).negated().amountText(), QStringLiteral("0.00"));
    EXPECT_EQ(Cents(kMin).negated(), Cents(kMax));

    // A sum that would leave 64 bits stays at the end it ran into.
    EXPECT_EQ(Cents(100).plus(Cents(-250)), Cents(-150));
    EXPECT_EQ(Cents(kMax).plus(Cents(1)), Cents(kMax));
    EXPECT_EQ(Cents(kMin).plus(Cents(-1)), Cents(kMin));

    const struct {
        qint64 cents;
        const char *digits;
        const char *amount;
        int width; // the narrowest width it fits
    } cases[] = {
        {0, "0", "0.00", 1},
        {5, "5", "0.05", 1},
        {-5, "-5", "-0.05", 2},
        {12550, "12550", "125.50", 5},
        {9999999999LL, "9999999999", "99999999.99", 10},
        {kMin, "-9223372036854775808", "-92233720368547758.08", 20},
    };
    for (const auto &c : cases) {
        const Cents cents(c.cents);
        EXPECT_EQ(cents.digitsText(), QLatin1String(c.digits)) << c.cents;
        EXPECT_EQ(cents.amountText(), QLatin1String(c.amount)) << c.cents;
        EXPECT_TRUE(cents.fitsDigits(c.width)) << c.cents;
        EXPECT_FALSE(cents.fitsDigits(c.width - 1)) << c.cents;
    }
}
