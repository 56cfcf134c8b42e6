/*
 * Tests fix the contents of the bank format catalogue: the built-in names and their display order,
 * each name's file extension, the retired names that map onto current ones, the code lists some
 * formats offer, and the agreement between the catalogue and the per-format field layout table.
 * The counts are exact, so adding or removing a format means updating several of them together:
 * the total, the CSV and TXT split and the layout entries. Each lookup is shown to compare the
 * whole name exactly, without folding case or blanks.
 */
#include "foundation/bankformats.h"
#include "foundation/formatfields.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// Drops space characters (not tabs) and lowercases, so names that differ only in blanks or case
// fold to the same text.
QString folded(QString name)
{
    return name.remove(QLatin1Char(' ')).toLower();
}

} // namespace

TEST(BankFormatCatalogue, HoldsTheBuiltInNamesInDisplayOrder)
{
    const QStringList &names = builtInBankFormatNames();
    // ASSERT rather than EXPECT, so first(), at(1) and last() below never run on a list of the
    // wrong size.
    ASSERT_EQ(names.size(), 180);
    EXPECT_EQ(names.first(), "Generic Bank - CSV");
    EXPECT_EQ(names.at(1), "Generic Bank - TAB");
    EXPECT_EQ(names.last(), "Zions Bank - CSV");
    // Not sorted: Amegy stands right after American National.
    EXPECT_EQ(names.indexOf("Amegy Bank of Texas"), names.indexOf("American National Bank - Omaha") + 1);
    EXPECT_TRUE(names.contains("M&T Bank - Web InfoPLU$ CSV"));
    EXPECT_TRUE(names.contains("Centennial Bank (My100Bank)"));

    // Distinct, also when case and blanks are ignored, and none is a custom entry.
    QSet<QString> seen;
    for (const QString &name : names) {
        seen.insert(folded(name));
        EXPECT_FALSE(isCustomFormatEntry(name)) << name.toStdString();
    }
    // The set holds one entry per folded name, so any two names that collide once case and spaces
    // are ignored make it smaller than 180.
    EXPECT_EQ(seen.size(), 180);
}

// Every built-in name has CSV or TXT. The two counts must add up to the catalogue size: 98 + 82 =
// 180.
TEST(BankFormatCatalogue, EveryBuiltInNameHasAnExtension)
{
    int csv = 0, txt = 0;
    for (const QString &name : builtInBankFormatNames()) {
        const QString ext = bankFileExtensionOf(name);
        csv += ext == "CSV";
        txt += ext == "TXT";
        EXPECT_TRUE(ext == "CSV" || ext == "TXT") << name.toStdString();
    }
    EXPECT_EQ(csv, 98);
    EXPECT_EQ(txt, 82);
}

// The whole name is compared exactly. A different case, a trailing blank, a missing space, the
// custom format prefix or a retired name each give "UNKNOWN", even when the rest of the text is a
// built-in name.
TEST(BankFormatCatalogue, ExtensionsCompareTheWholeName)
{
    const struct {
        QString name, extension;
    } cases[] = {
        {"Chase - CSV", "CSV"},
        {"Chase - ARP Standard", "TXT"},
        {"Provident Bank", "TXT"},
        {"Truist Bank - Integrated Payables Streamlined - Check Print", "CSV"},
        {"Lowell Five Savings Bank - Tab", "TXT"},
        {"Custom Format: Payroll", "UNKNOWN"},
        {"Custom Format: Chase - CSV", "UNKNOWN"},
        {"", "UNKNOWN"},
        {"chase - csv", "UNKNOWN"},
        {"Chase - CSV ", "UNKNOWN"},
        {"Chase -CSV", "UNKNOWN"},
        {"Compass Bank - CSV", "UNKNOWN"}, // retired
    };
    for (const auto &c : cases)
        EXPECT_EQ(bankFileExtensionOf(c.name), c.extension) << c.name.toStdString();
}

// Each retired name must not itself be built in and must point at a built-in name, so a lookup
// never replaces a live name. The 49 distinct retired names fold onto 41 distinct current names,
// so some current names have several predecessors.
TEST(RetiredFormatNames, MapOnlyOntoCurrentNamesAndNeverShadowOne)
{
    const QList<RetiredFormatName> &retired = retiredBankFormatNames();
    ASSERT_EQ(retired.size(), 49);
    QSet<QString> retiredNames, currentNames;
    for (const RetiredFormatName &r : retired) {
        EXPECT_FALSE(isBuiltInBankFormat(r.retired)) << r.retired.toStdString();
        EXPECT_TRUE(isBuiltInBankFormat(r.current)) << r.current.toStdString();
        retiredNames.insert(r.retired);
        currentNames.insert(r.current);
    }
    EXPECT_EQ(retiredNames.size(), 49);
    EXPECT_EQ(currentNames.size(), 41);
}

// Only an exact retired name gives a result. A current name, a lowercase spelling, the
// placeholder, a custom entry and the empty string all give an empty string. Three different
// retired names map to the one current name held in the local variable.
TEST(RetiredFormatNames, LookUpIsExact)
{
    const QString truist = "Truist Bank - Direct Transmission Standard - Fixed Width";
    const struct {
        QString name, current;
    } cases[] = {
        {"Compass Bank - CSV", "BBVA Bank - CSV"},
        {"Truist Bank", truist},
        {"Truist Bank - Direct Transmission Standard Fixed Width", truist},
        {"Branch Banking & Trust Company - Fixed Format", truist},
        {"CNLBank", "CNL Bank"},
        {"Royal Bank of Canada", "Royal Bank of Canada - Disbursement Auditor"},
        {"CNL Bank", ""},
        {"cnlbank", ""},
        {"compass bank - csv", ""},
        {"<choose a bank>", ""},
        {"Custom Format: Truist Bank", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(currentNameOfRetiredFormat(c.name), c.current) << c.name.toStdString();
}

// Each row gives the format, the placeholder shown before a pick, the first and last entries and
// the count, so both order and length are fixed. Two formats share first and last entries but
// differ inside, as the contains checks below show. A retired name, a lowercase spelling and the
// empty string give an empty list and an empty placeholder.
TEST(BankCodeLists, BelongToBuiltInFormatsAndKeepTheirOrder)
{
    const struct {
        QString format, placeholder, first, last;
        int count;
    } cases[] = {
        {"Citibank - Standard Positive Pay", "<pick a bank code>", "001 - NYB - New York Metro", "041 - CTX - Texas",
         13},
        {"Citibank - Standard Positive Pay - CSV", "<pick a bank code>", "01 - NYB - New York Metro",
         "41 - CTX - Texas", 11},
        {"Wells Fargo - ASCII (old)", "<pick a bank code>", "0001 - NC", "0075 - PA, NY, NJ", 13},
        {"Wachovia", "<pick a bank code>", "0001 - NC", "0075 - PA, NY, NJ", 11},
        {"Royal Bank of Canada - Disbursement Auditor", "<pick a centre>", "Halifax", "Calgary", 6},
        {"Royal Bank of Canada - Payee Match 2.0", "<pick currency>", "CAD", "USD", 2},
    };
    for (const auto &c : cases) {
        const BankCodeList list = bankCodeListOf(c.format);
        EXPECT_TRUE(isBuiltInBankFormat(c.format)) << c.format.toStdString();
        EXPECT_EQ(list.placeholder, c.placeholder) << c.format.toStdString();
        // ASSERT stops the row before first() and last() run on a list of the wrong size.
        ASSERT_EQ(list.entries.size(), c.count) << c.format.toStdString();
        EXPECT_EQ(list.entries.first(), c.first);
        EXPECT_EQ(list.entries.last(), c.last);
    }
    EXPECT_TRUE(bankCodeListOf("Wachovia").entries.contains("0006 - TN"));
    EXPECT_FALSE(bankCodeListOf("Wells Fargo - ASCII (old)").entries.contains("0006 - TN"));
    for (const QString &none : {QString("Royal Bank of Canada"), QString("wachovia"), QString()}) {
        EXPECT_TRUE(bankCodeListOf(none).entries.isEmpty());
        EXPECT_TRUE(bankCodeListOf(none).placeholder.isEmpty());
    }
}

// Counts how many layout entries name each format. Each built-in name must appear exactly once;
// after the one extra retired name is removed, exactly 180 keys remain and all are built in.
// Together this makes the two tables list the same names.
TEST(BankFormatCatalogue, EveryBuiltInNameHasAFieldLayoutEntry)
{
    QHash<QString, int> entriesOf;
    for (const FormatFieldEntry &entry : formatFieldEntries()) {
        for (const QString &name : entry.names)
            ++entriesOf[name];
    }
    for (const QString &name : builtInBankFormatNames())
        EXPECT_EQ(entriesOf.value(name), 1) << name.toStdString();
    // Beside them only the retired name that is still laid out when typed.
    entriesOf.remove("Royal Bank of Canada");
    EXPECT_EQ(entriesOf.size(), 180);
    for (auto it = entriesOf.cbegin(); it != entriesOf.cend(); ++it)
        EXPECT_TRUE(isBuiltInBankFormat(it.key())) << it.key().toStdString();
}
