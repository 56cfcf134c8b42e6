#include "foundation/bankformats.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(WriterRegistry, EveryBankFormatNameOnceAndItsWriter)
{
    const QVector<WriterEntry> &entries = writerEntries();
    QSet<QString> names;
    QSet<QString> writers;
    for (const WriterEntry &e : entries) {
        EXPECT_FALSE(names.contains(e.bankFormatName)) << qPrintable(e.bankFormatName);
        names.insert(e.bankFormatName);
        writers.insert(e.writerName);
        EXPECT_EQ(e.bankFormatName, e.bankFormatName.trimmed()) << qPrintable(e.bankFormatName);
        EXPECT_TRUE(e.writerName.startsWith(QStringLiteral("write"))) << qPrintable(e.writerName);
        EXPECT_EQ(findWriterEntry(e.bankFormatName), &e);
    }
    EXPECT_EQ(names.size(), 180);
    EXPECT_EQ(writers.size(), 169);
    // The same names as the bank list offers.
    const QStringList listed = builtInBankFormatNames();
    EXPECT_EQ(names, QSet<QString>(listed.begin(), listed.end()));
}

TEST(WriterRegistry, NamesMatchExactly)
{
    EXPECT_NE(findWriterEntry(QStringLiteral("Regions Bank")), nullptr);
    for (const char *name : {"regions bank", "Regions Bank ", " Regions Bank", "Regions", "", "Custom Format: Regions"})
        EXPECT_EQ(findWriterEntry(QLatin1String(name)), nullptr) << name;

    // A format whose writer is not built yet (while any is left) is not
    // found by the run.
    WriterContext context;
    for (const WriterEntry &e : writerEntries()) {
        if (!e.writer) {
            EXPECT_FALSE(callBankWriter(e.bankFormatName, context).has_value()) << qPrintable(e.bankFormatName);
            break;
        }
    }
    EXPECT_FALSE(callBankWriter(QStringLiteral("regions bank"), context).has_value());
}

TEST(WriterRegistry, RowsPutTheirOwnExtraValueIntoTheContext)
{
    const struct {
        const char *name;
        ExtraValue extra;
        bool includePayee;
        int formatVariant;
        const char *arpCountry;
    } cases[] = {
        {"Truist Bank - SunTrust - Fixed Width", ExtraValue::IncludePayee, false, 0, ""},
        {"Truist Bank - SunTrust Payee - Fixed Width", ExtraValue::IncludePayee, true, 0, ""},
        {"Generic Bank - TAB", ExtraValue::FormatVariant, false, 2, ""},
        {"Bank of America - Cash Pro CSV", ExtraValue::FormatVariant, false, 1, ""},
        {"Bank of America - ARP/Payee Positive Pay Canada", ExtraValue::ArpCountry, false, 0, "CANADA"},
        {"Wachovia", ExtraValue::BankCode, false, 0, ""},
        {"Frost Bank - Legacy", ExtraValue::AccountNumber, false, 0, ""},
        {"Popular Bank - MYCASH", ExtraValue::BankFormatName, false, 0, ""},
        {"Regions Bank", ExtraValue::None, false, 0, ""},
    };
    for (const auto &c : cases) {
        const WriterEntry *entry = findWriterEntry(QLatin1String(c.name));
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->extra, c.extra) << c.name;
        WriterContext context;
        context.includePayee = !c.includePayee;
        applyExtraValue(*entry, context);
        if (c.extra == ExtraValue::IncludePayee) {
            EXPECT_EQ(context.includePayee, c.includePayee) << c.name;
        }
        EXPECT_EQ(context.formatVariant, c.formatVariant) << c.name;
        EXPECT_EQ(context.arpCountry, QLatin1String(c.arpCountry)) << c.name;
    }
}
