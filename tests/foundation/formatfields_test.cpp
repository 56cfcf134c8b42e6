// The per-format field table: its consistency, the custom format fields read
// from the settings, and the pre-filled bank numbers.

#include "foundation/bankformats.h"
#include "foundation/formatfields.h"
#include "foundation/prefs.h"

#include <gtest/gtest.h>

namespace {

// Right edge that no box, mark or caption may pass, in the same units as the placement
// coordinates.
constexpr int kClientWidth = 8760;
// Added to a mark's left edge to get the right end of a marked field's span.
constexpr int kMarkWidth = 180;

// Account number and bank code boxes must carry no mark; any other field may have one.
bool hasMarkLabel(FormatField field)
{
    return field != FormatField::AccountNumber && field != FormatField::BankCode;
}

// The horizontal span a field's box takes, with its mark.
std::pair<int, int> spanOf(const FieldPlacement &p)
{
    // A marked span ends at the mark's right edge and an unmarked one at the box's right edge, so
    // the overlap check treats a mark as part of its box.
    const int right = p.mark != FieldMark::None ? p.markLeft() + kMarkWidth : p.boxLeft + p.width();
    return {p.boxLeft, right};
}

// Writes all eight slots, and QStringList::value gives an empty string past the end, so a shorter
// list clears the remaining slots and nothing from the previous row is left.
void storeCustomFields(const QString &name, const QStringList &fields)
{
    for (int i = 0; i < 8; ++i)
        savePref(name + "CustomField" + QString::number(i + 1), fields.value(i));
}

} // namespace

// The first three entries are layouts shared by 14, 107 and 24 names; the first has no fields at
// all. The rest hold 36 names with layouts of their own. That makes 181 names: the 180 built-in
// names plus the one retired name that is still laid out.
TEST(FormatFieldTable, SharedLayoutsComeFirstInTheirOrder)
{
    const QList<FormatFieldEntry> &entries = formatFieldEntries();
    ASSERT_EQ(entries.size(), 27);
    EXPECT_EQ(entries[0].names.size(), 14);
    EXPECT_TRUE(entries[0].layout.fields.isEmpty());
    EXPECT_EQ(entries[1].names.size(), 107);
    EXPECT_EQ(entries[2].names.size(), 24);
    int ownNames = 0;
    for (qsizetype i = 3; i < entries.size(); ++i)
        ownNames += int(entries[i].names.size());
    EXPECT_EQ(ownNames, 36);
    EXPECT_TRUE(entries[1].names.contains("Truist Bank - BB&T Cash Manager - CSV"));
    EXPECT_TRUE(entries[2].names.contains("Generic Bank - CSV"));
}

// In every layout no field appears twice, rows run from 1 to 4, captions are non-empty, and boxes,
// marks and captions end within kClientWidth. No two boxes on one row overlap, marks included;
// touching edges pass because the check uses <=.
TEST(FormatFieldTable, EveryLayoutFitsTheWindow)
{
    for (const FormatFieldEntry &entry : formatFieldEntries()) {
        const std::string where = entry.names.first().toStdString();
        QList<FormatField> seen;
        for (const FieldPlacement &p : entry.layout.fields) {
            EXPECT_FALSE(seen.contains(p.field)) << where;
            seen << p.field;
            EXPECT_TRUE(p.row >= 1 && p.row <= 4) << where;
            EXPECT_FALSE(p.caption.isEmpty()) << where;
            EXPECT_LE(spanOf(p).second, kClientWidth) << where;
            EXPECT_LE(p.captionLeft + p.captionWidth, kClientWidth) << where;
            if (!hasMarkLabel(p.field)) {
                EXPECT_EQ(p.mark, FieldMark::None) << where;
            }
            // A box never covers another box or mark of its row.
            for (const FieldPlacement &other : entry.layout.fields) {
                // Skips the placement itself, compared by address, and any placement on another
                // row.
                if (&other == &p || other.row != p.row)
                    continue;
                const auto a = spanOf(p), b = spanOf(other);
                EXPECT_TRUE(a.second <= b.first || b.second <= a.first) << where;
            }
        }
        // Only formats with a bank code list show the pick list (the retired
        // name's list is empty by design).
        for (const QString &name : entry.names) {
            if (entry.layout.showsPickList() && name != "Royal Bank of Canada") {
                EXPECT_FALSE(bankCodeListOf(name).entries.isEmpty()) << name.toStdString();
            }
            // The reverse direction: a layout without a pick list may only belong to names whose
            // code list is empty.
            if (!entry.layout.showsPickList()) {
                EXPECT_TRUE(bankCodeListOf(name).entries.isEmpty()) << name.toStdString();
            }
        }
        // A note explains marks; marks need a note (the Wells Fargo ASCII
        // caption carries its own star).
        const bool marked = std::any_of(entry.layout.fields.cbegin(), entry.layout.fields.cend(),
                                        [](const FieldPlacement &p) { return p.mark != FieldMark::None; });
        if (marked) {
            EXPECT_TRUE(entry.layout.note.startsWith("* ")) << where;
        }
        // Exactly one layout has the address and report buttons: the one whose name list holds
        // only that single check print format.
        EXPECT_EQ(entry.layout.addressAndReportButtons,
                  entry.names == QStringList{"Truist Bank - Integrated Payables Streamlined - Check Print"});
    }
}

// The name must match exactly. A different case, a trailing blank, the placeholder text or a
// retired name gets a layout with no fields. The exception is the one retired name with its own
// entry, which has three fields.
TEST(FormatFieldTable, LookUpIsExact)
{
    const struct {
        QString name;
        int fieldCount;
    } cases[] = {
        {"Venture Bank", 0},        {"Capital One Bank", 1},     {"Generic Bank - CSV", 2},
        {"Frost Bank - Legacy", 5}, {"Royal Bank of Canada", 3}, {"capital one bank", 0},
        {"Capital One Bank ", 0},   {"<choose a bank>", 0},      {"", 0},
        {"Compass Bank - CSV", 0}, // retired names other than one are not laid out
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatFieldLayoutFor(c.name).fields.size(), c.fieldCount) << c.name.toStdString();
}

// A custom format shows only the bank ID and account ID boxes, each only when some slot holds
// exactly "ABA/Routing Number" or "Account Number". Bank ID comes before account ID whatever the
// slot order, and the note stays empty.
TEST(CustomFormatFields, ShowTheBoxesTheStoredFieldsUse)
{
    using Fields = QList<FormatField>;
    const struct {
        QStringList stored;
        Fields shown;
    } cases[] = {
        {{"Check Number", "Amount", "Account Number"}, {FormatField::AccountID}},
        {{"Date", "", "", "", "", "", "", "ABA/Routing Number"}, {FormatField::BankID}},
        {{"Account Number", "ABA/Routing Number"}, {FormatField::BankID, FormatField::AccountID}},
        {{"Date", "Amount"}, {}},
        // A value that differs by case or a blank does not count.
        {{"account number", "Account Number ", " ABA/Routing Number"}, {}},
        {{"Account"}, {}},
        {{}, {}},
    };
    for (const auto &c : cases) {
        storeCustomFields("Payroll", c.stored);
        const FormatFieldLayout layout = formatFieldLayoutFor("Custom Format: Payroll");
        Fields shown;
        for (const FieldPlacement &p : layout.fields)
            shown << p.field;
        EXPECT_EQ(shown, c.shown) << c.stored.join('|').toStdString();
        EXPECT_TRUE(layout.note.isEmpty());
    }

    storeCustomFields("Payroll", {"ABA/Routing Number", "Account Number"});
    const FormatFieldLayout layout = formatFieldLayoutFor("Custom Format: Payroll");
    // placementOf returns a pointer that can be null when the field has no box, so both are
    // checked before they are used.
    const FieldPlacement *routing = layout.placementOf(FormatField::BankID);
    const FieldPlacement *account = layout.placementOf(FormatField::AccountID);
    ASSERT_TRUE(routing && account);
    EXPECT_EQ(routing->caption, "ABA/Routing Number");
    // The account box sits 420 below the routing box (3840 against 3420) at the same left edge,
    // and each caption top is 60 below its box top: 3480 against 3420 and 3900 against 3840.
    EXPECT_EQ(std::tuple(routing->boxLeft, routing->boxTop(), routing->width()), std::tuple(3030, 3420, 1700));
    EXPECT_EQ(std::tuple(routing->captionLeft, routing->captionTop(), routing->captionWidth),
              std::tuple(1380, 3480, 2000));
    EXPECT_EQ(account->caption, "Account Number");
    EXPECT_EQ(std::tuple(account->boxLeft, account->boxTop()), std::tuple(3030, 3840));
    EXPECT_EQ(std::tuple(account->captionLeft, account->captionTop(), account->captionWidth),
              std::tuple(1380, 3900, 1425));
    EXPECT_EQ(routing->mark, FieldMark::None);
    EXPECT_EQ(account->mark, FieldMark::None);

    // The fields are read under the name as the list shows it, blanks included.
    EXPECT_TRUE(formatFieldLayoutFor("Custom Format: Payroll ").fields.isEmpty());
    EXPECT_TRUE(formatFieldLayoutFor("Custom Format:  Payroll").fields.isEmpty());
}

// With nothing stored the result is true. A stored text is read as a boolean: True or False in any
// case with outer blanks, 0 as false and -1 as true. An empty text or another word gives no value.
TEST(CustomFormatFields, LayoutSettingReadsAsABoolean)
{
    EXPECT_EQ(customFormatIsCommaSeparated("Payroll"), true); // nothing stored
    const struct {
        QString stored;
        std::optional<bool> csv;
    } cases[] = {
        {"True", true}, {"False", false},   {"false", false},        {" TRUE ", true},      {"0", false},
        {"-1", true},   {"", std::nullopt}, {"maybe", std::nullopt}, {"Yes", std::nullopt},
    };
    for (const auto &c : cases) {
        savePref("PayrollOptionCSV", c.stored);
        EXPECT_EQ(customFormatIsCommaSeparated("Payroll"), c.csv) << c.stored.toStdString();
    }
    // Read under the name without its outer blanks.
    savePref("PayrollOptionCSV", false);
    EXPECT_EQ(customFormatIsCommaSeparated("  Payroll "), false);
    // "Pay roll" keeps its inner blank, so its setting is a different key that holds nothing, and
    // the default true comes back.
    EXPECT_EQ(customFormatIsCommaSeparated("Pay roll"), true);
}

// Only four format names get a pre-filled bank number, and they must match exactly. The same
// bank's other format, a similar name, a lowercase spelling and the empty string all give an empty
// string.
TEST(PrefilledBankNumbers, BelongToFourFormatsExactly)
{
    const struct {
        QString format, bankNumber;
    } cases[] = {
        {"CoBANK - MICASH", "431"},
        {"CIBC Bank USA - MICASH", "992"},
        {"Minnesota Bank & Trust - MICASH", "099"},
        {"Popular Bank - MYCASH", "493"},
        {"CoBANK", ""},
        {"MYCASH Standard - 96 Character Payee", ""},
        {"cobank - micash", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(prefilledBankNumberOf(c.format), c.bankNumber) << c.format.toStdString();
}
