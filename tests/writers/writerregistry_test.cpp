/*
 * Tests the registry that maps each bank format name to its writer. writerEntries gives the table,
 * findWriterEntry looks up one entry by name, callBankWriter runs the writer for a name, and
 * applyExtraValue copies a row's own extra value into a WriterContext. The tests check four
 * things: names are unique and trimmed, lookup matches only exact names, each row puts its extra
 * value into the context, and chosen names point at the expected writer functions.
 */
#include "foundation/bankformats.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QSet>

// Walks the whole table once, checking each entry's name and writer name. It also checks that
// looking up an entry's name gives back that very entry.
TEST(WriterRegistry, EveryBankFormatNameOnceAndItsWriter)
{
    const QVector<WriterEntry> &entries = writerEntries();
    QSet<QString> names;
    QSet<QString> writers;
    for (const WriterEntry &e : entries) {
        // The name is checked before it is inserted, so a duplicate fails at its second
        // occurrence.
        EXPECT_FALSE(names.contains(e.bankFormatName)) << qPrintable(e.bankFormatName);
        names.insert(e.bankFormatName);
        writers.insert(e.writerName);
        EXPECT_EQ(e.bankFormatName, e.bankFormatName.trimmed()) << qPrintable(e.bankFormatName);
        EXPECT_TRUE(e.writerName.startsWith(QStringLiteral("write"))) << qPrintable(e.writerName);
        // Comparing with &e means the lookup must return a pointer into the same vector that
        // writerEntries returns. If a name appeared twice, the later entry would also fail here,
        // because the lookup finds only one of them.
        EXPECT_EQ(findWriterEntry(e.bankFormatName), &e);
    }
    EXPECT_EQ(names.size(), 180);
    // There are 180 names but 169 distinct writers, so 11 names share a writer with some other
    // name. For example, Generic Bank - CSV and Generic Bank - TAB share one.
    EXPECT_EQ(writers.size(), 169);
    // The same names as the bank list offers.
    const QStringList listed = builtInBankFormatNames();
    // Comparing as sets ignores order. Any name that is in only one of the two lists fails.
    EXPECT_EQ(names, QSet<QString>(listed.begin(), listed.end()));
}

// Lookup is exact. Case, a leading or trailing space, a shortened name, a prefixed name and the
// empty string all give no entry.
TEST(WriterRegistry, NamesMatchExactly)
{
    EXPECT_NE(findWriterEntry(QStringLiteral("Regions Bank")), nullptr);
    for (const char *name : {"regions bank", "Regions Bank ", " Regions Bank", "Regions", "", "Custom Format: Regions"})
        EXPECT_EQ(findWriterEntry(QLatin1String(name)), nullptr) << name;

    // A format whose writer is not built yet (while any is left) is not
    // found by the run.
    WriterContext context;
    // Only the first entry without a writer function is run. If every entry has one, this loop
    // checks nothing and only the unknown-name case below is tested.
    for (const WriterEntry &e : writerEntries()) {
        if (!e.writer) {
            EXPECT_FALSE(callBankWriter(e.bankFormatName, context).has_value()) << qPrintable(e.bankFormatName);
            break;
        }
    }
    // An unknown name also gives an empty optional, the same as a format whose writer is not
    // built.
    EXPECT_FALSE(callBankWriter(QStringLiteral("regions bank"), context).has_value());
}

// Each case names a format, the extra value its row must carry, and the context values expected
// after applyExtraValue.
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
        // includePayee starts as the opposite of the expected value, so the check can only pass if
        // applyExtraValue actually set it. For example, SunTrust - Fixed Width expects false, so
        // it starts true.
        context.includePayee = !c.includePayee;
        applyExtraValue(*entry, context);
        // includePayee is compared only for IncludePayee rows, since other rows would leave it at
        // its inverted start.
        if (c.extra == ExtraValue::IncludePayee) {
            EXPECT_EQ(context.includePayee, c.includePayee) << c.name;
        }
        // These are compared on every row. Rows whose extra is not FormatVariant or ArpCountry
        // must therefore leave formatVariant at 0 and arpCountry empty.
        EXPECT_EQ(context.formatVariant, c.formatVariant) << c.name;
        EXPECT_EQ(context.arpCountry, QLatin1String(c.arpCountry)) << c.name;
    }
}

// The writers of the two full templates and the check-print writer: every
// name is built with its own writer.
TEST(WriterRegistry, FullTemplateNamesAreBuiltWithTheirWriters)
{
    // Each row pairs a name with both the writer function and its text name. Some writers serve
    // two names: the two Generic Bank names share writeGenericDelimited, and Onpointe Treasury and
    // Old National Bank share writeOnpointeOldNationalCsv.
    const struct {
        const char *name;
        WriterFunction writer;
        const char *writerName;
    } rows[] = {
        {"Valley Bank", &writeValleyBank, "writeValleyBank"},
        {"Truist Bank - Direct Transmission Standard - Fixed Width", &writeTruistBankDirectTransmissionFixedWidth,
         "writeTruistBankDirectTransmissionFixedWidth"},
        {"Truist Bank - Digital Treasury - System Defined - Fixed Width", &writeTruistBankDigitalTreasuryFixedWidth,
         "writeTruistBankDigitalTreasuryFixedWidth"},
        {"PNC Pinacle - Fixed - Payee", &writePncPinacleFixedPayee, "writePncPinacleFixedPayee"},
        {"First American Bank Illinois - CSV", &writeFirstAmericanBankIllinoisCsv, "writeFirstAmericanBankIllinoisCsv"},
        {"TFNB Your Bank for Life - CSV", &writeTfnbYourBankForLifeCsv, "writeTfnbYourBankForLifeCsv"},
        {"Mid Penn Bank", &writeMidPennBank, "writeMidPennBank"},
        {"Frost Bank - Payee CSV", &writeFrostBankPayeeCsv, "writeFrostBankPayeeCsv"},
        {"Regions Bank - iTreasury - CSV", &writeRegionsBankITreasuryCsv, "writeRegionsBankITreasuryCsv"},
        {"Cogent Bank - CSV", &writeCogentBankCsv, "writeCogentBankCsv"},
        {"Bankwell", &writeBankwell, "writeBankwell"},
        {"PlainsCapital Bank - CSV", &writePlainsCapitalBankCsv, "writePlainsCapitalBankCsv"},
        {"Truist Bank - Integrated Payables Streamlined - Check Print", &writeTruistBankIntegratedPayablesCheckPrint,
         "writeTruistBankIntegratedPayablesCheckPrint"},
        {"Cambridge Savings Bank - CSV", &writeCambridgeSavingsBankCsv, "writeCambridgeSavingsBankCsv"},
        {"Generic Bank - CSV", &writeGenericDelimited, "writeGenericDelimited"},
        {"Generic Bank - TAB", &writeGenericDelimited, "writeGenericDelimited"},
        {"Cadence Bank - CSV", &writeCadenceBankCsv, "writeCadenceBankCsv"},
        {"First National Bank of Ohio", &writeFirstNationalBankOfOhio, "writeFirstNationalBankOfOhio"},
        {"Truist Bank - BB&T Cash Manager - Fixed Width", &writeTruistBankBbtCashManagerFixedWidth,
         "writeTruistBankBbtCashManagerFixedWidth"},
        {"First Citizens Bank - Fixed Width #1", &writeFirstCitizensBankFixedWidth1,
         "writeFirstCitizensBankFixedWidth1"},
        {"Citizens Bank - accessOPTIMA - Payee - Fixed Width", &writeCitizensBankAccessOptimaPayeeFixedWidth,
         "writeCitizensBankAccessOptimaPayeeFixedWidth"},
        {"Citizens Bank - accessOPTIMA - Payee - CSV", &writeCitizensBankAccessOptimaPayeeCsv,
         "writeCitizensBankAccessOptimaPayeeCsv"},
        {"Lowell Five Savings Bank - Tab", &writeLowellFiveSavingsBankTab, "writeLowellFiveSavingsBankTab"},
        {"Northrim Bank - Tab", &writeNorthrimBankTab, "writeNorthrimBankTab"},
        {"MidFirst Bank", &writeMidFirstBank, "writeMidFirstBank"},
        {"Citizens Business Bank - California", &writeCitizensBusinessBankCalifornia,
         "writeCitizensBusinessBankCalifornia"},
        {"Busey Bank", &writeBuseyBank, "writeBuseyBank"},
        {"First Citizens Bank - CSV #1", &writeFirstCitizensBankCsv1, "writeFirstCitizensBankCsv1"},
        {"Onpointe Treasury - CSV", &writeOnpointeOldNationalCsv, "writeOnpointeOldNationalCsv"},
        {"Old National Bank - CSV", &writeOnpointeOldNationalCsv, "writeOnpointeOldNationalCsv"},
        {"First National Bank of Pennsylvania - Positive Pay - CSV", &writeFirstNationalBankOfPennsylvaniaCsv,
         "writeFirstNationalBankOfPennsylvaniaCsv"},
        {"Truist Bank - Digital Treasury - System Defined - CSV", &writeTruistBankDigitalTreasuryCsv,
         "writeTruistBankDigitalTreasuryCsv"},
        {"Heritage Bank Northwest - Direct Check - CSV", &writeHeritageBankNorthwestDirectCheckCsv,
         "writeHeritageBankNorthwestDirectCheckCsv"},
        {"Prosperity Bank - Payee - CSV", &writeProsperityBankPayeeCsv, "writeProsperityBankPayeeCsv"},
        {"First Horizon Bank - Payee - CSV", &writeFirstHorizonBankPayeeCsv, "writeFirstHorizonBankPayeeCsv"},
        {"Wells Fargo - CEO Fraud Manager - Payee - CSV", &writeWellsFargoCeoFraudManagerPayeeCsv,
         "writeWellsFargoCeoFraudManagerPayeeCsv"},
        {"ConnectOne Bank - CSV", &writeConnectOneBankCsv, "writeConnectOneBankCsv"},
        {"BOK Financial Bank - CSV", &writeBokFinancialBankCsv, "writeBokFinancialBankCsv"},
        {"First Financial Bank - CSV", &writeFirstFinancialBankCsv, "writeFirstFinancialBankCsv"},
        {"Columbia Bank - Payee Positive Pay - CSV", &writeColumbiaBankPayeePositivePayCsv,
         "writeColumbiaBankPayeePositivePayCsv"},
        {"FNB Bank", &writeFnbBank, "writeFnbBank"},
    };
    // Collects the distinct names so the count below catches a row that was listed twice.
    QSet<QString> names;
    for (const auto &row : rows) {
        names.insert(QLatin1String(row.name));
        const WriterEntry *entry = findWriterEntry(QLatin1String(row.name));
        ASSERT_NE(entry, nullptr) << row.name;
        // The function pointer and the writerName text are checked separately, so both fields of
        // the entry have to agree with the row.
        EXPECT_EQ(entry->writer, row.writer) << row.name;
        EXPECT_EQ(entry->writerName, QLatin1String(row.writerName)) << row.name;
    }
    // There are 41 rows, all with distinct names. A duplicated row would make this count smaller.
    EXPECT_EQ(names.size(), 41);
}
