/*
 * Builds, once, the table of field layouts that says which boxes a bank format's settings show, in
 * which rows and places, and with which captions, marks and note. buildEntries groups format names
 * that share one layout. layoutsByName turns that list into a name lookup whose pointers go into
 * the static list, so they stay valid for the program's run. A custom format gets a layout made
 * from its stored field settings instead, and a name found nowhere gets an empty layout. The file
 * also gives the bank number prefilled for a few formats and reads a custom format's
 * comma-separated setting.
 */
#include "foundation/formatfields.h"

#include "foundation/bankformats.h"
#include "foundation/customformat.h"
#include "foundation/prefs.h"
#include "foundation/settingskeys.h"
#include "foundation/textutil.h"
#include "platform/regionalprofile.h"

#include <QHash>

namespace {

using F = FormatField;
// The mark shown by a value the bank provides; the notes of these layouts begin with "*" to
// explain it.
constexpr FieldMark kStar = FieldMark::ProvidedByBank;

// A field in the single-column places: box at 2830, caption at 1380.
FieldPlacement show(FormatField field, int row, const char *caption, FieldMark mark = FieldMark::None)
{
    // Only field, row, caption and mark are set here; every other member keeps the default
    // FieldPlacement gives it.
    return {.field = field, .row = row, .caption = QString::fromUtf8(caption), .mark = mark};
}

FieldPlacement accountNumberIn(int row, FieldMark mark = FieldMark::None)
{
    // The account number box, placed in whichever row the layout needs it.
    return show(F::AccountID, row, "Account Number", mark);
}

// An entry starts with an empty note placed at the top of row 3, unless a note and its top are
// given.
FormatFieldEntry entry(QStringList names, QList<FieldPlacement> fields, const char *note = "",
                       int noteTop = fieldRowTop(3))
{
    // The layout starts at its defaults and then takes the fields, the note and the note's top.
    FormatFieldEntry e{std::move(names), {}};
    e.layout.fields = std::move(fields);
    e.layout.note = QString::fromUtf8(note);
    e.layout.noteTop = noteTop;
    return e;
}

QList<FormatFieldEntry> buildEntries()
{
    QList<FormatFieldEntry> entries;

    // The three shared layouts.
    entries << entry({"Anchor Bank of Minnesota - CSV", "Union Bank - Payee - Tab", "Venture Bank",
                      "Jonah Bank of Wyoming", "NexBank - TX", "First Bank of Highland Park", "Citizen Union Bank",
                      "CNB Bank & Trust", "First Northern Bank", "Columbia State Bank - CSV", "Liberty Bank",
                      "Busey Bank", "Cadence Bank - CSV", "First National Bank of Pennsylvania - Positive Pay - CSV"},
                     {});
    // These formats show the account number box alone, in row 1.
    entries << entry({"Capital One Bank",
                      "Capital One Bank - Payee",
                      "Capital One Bank - Payee with Trailer",
                      "Truist Bank - BB&T Cash Manager - CSV",
                      "Comerica Bank - ARP Payee",
                      "Citizens Bank - MI/OH/WI",
                      "Chase - CSV",
                      "Bank of America - SMS Platform",
                      "American Bank - MD",
                      "Eastern Bank",
                      "HSBC",
                      "Colorado Business Bank",
                      "Truist Bank - SunTrust - Fixed Width",
                      "Truist Bank - SunTrust Payee - Fixed Width",
                      "Regions Bank",
                      "First Midwest Bank - Payee",
                      "First Midwest Bank - Traditional",
                      "JP Morgan Access - PWS Delimited CSV",
                      "PNC Pinacle - Delimited - Payee",
                      "Woodforest Bank - CSV",
                      "CNL Bank",
                      "RBS Citizens Bank",
                      "American National Bank - Omaha",
                      "Whitney Bank/Hancock Bank",
                      "Tompkins Trust Company",
                      "Hampshire First Bank",
                      "PNC Pinacle - Delimited - Payee (Legacy)",
                      "KeyBank",
                      "First American Bank Illinois - Fixed Width",
                      "Harris Nesbitt - Issued Checks",
                      "Harris Nesbitt - Voided Checks",
                      "MB Financial - Fixed Width",
                      "Signature Bank - Std ARP",
                      "US Bank - Issue Maintenance USB Standard",
                      "City National Bank - Fixed Width",
                      "City National Bank - Payee 50 - Fixed Width",
                      "First Citizens Bank - Fixed Width #2",
                      "Allegiance Bank - TX",
                      "Great Southern Bank - MO",
                      "Huntington Bank - CSV",
                      "BBVA Bank - CSV",
                      "United Bank - CT & MA - CSV",
                      "Chase - ARP Standard",
                      "M&T Bank - CSV (legacy format)",
                      "Bank of the West",
                      "Bank United - CSV",
                      "City National Bank - Payee 50 - CSV",
                      "MB Financial - Web Express - CSV",
                      "Zions Bank - CSV",
                      "Suncrest Bank",
                      "First Republic Bank - CSV",
                      "Bennington State Bank",
                      "Signature Bank - Payee - CSV",
                      "BancFirst - Positive Pay",
                      "First Security Bank",
                      "California Bank Trust",
                      "Umpqua Bank",
                      "First Heritage Bank - CSV",
                      "Dollar Bank - Fixed Width",
                      "California Bank of Commerce",
                      "Centennial Bank (My100Bank)",
                      "Fulton Bank",
                      "Heartland Bank",
                      "Amegy Bank of Texas",
                      "Washington Federal - WAFD",
                      "Citizens Bank - Standard Input Format - Payee - Fixed Width",
                      "Iberia Bank",
                      "First Horizon Bank - Payee - Fixed Width",
                      "City National Bank - Payee 140 - CSV",
                      "Bank of America - Cash Pro CSV 2",
                      "South State Bank - Payee Verification",
                      "TowneBank - CSV",
                      "Capital One Bank - Payee - CSV",
                      "Professional Bank Florida - CSV",
                      "EH Private Bank",
                      "Investors Bank - CSV",
                      "Bank of America - ARP/Payee Positive Pay",
                      "Bank of America - ARP/Payee Positive Pay Canada",
                      "OceanFirst - Fixed Width",
                      "Bank of Greene County",
                      "Commerce Bank",
                      "First Citizens Bank - CSV #2",
                      "Truist Bank - Direct Transmission Standard - Fixed Width",
                      "Truist Bank - Digital Treasury - System Defined - Fixed Width",
                      "Mid Penn Bank",
                      "Frost Bank - Payee CSV",
                      "Valley Bank",
                      "Regions Bank - iTreasury - CSV",
                      "Cogent Bank - CSV",
                      "Bankwell",
                      "PlainsCapital Bank - CSV",
                      "TFNB Your Bank for Life - CSV",
                      "First National Bank of Ohio",
                      "Citizens Business Bank - California",
                      "Truist Bank - Digital Treasury - System Defined - CSV",
                      "Truist Bank - BB&T Cash Manager - Fixed Width",
                      "Heritage Bank Northwest - Direct Check - CSV",
                      "Cambridge Savings Bank - CSV",
                      "Westamerica Bank - CSV",
                      "Prosperity Bank - Payee - CSV",
                      "Lowell Five Savings Bank - Tab",
                      "First Horizon Bank - Payee - CSV",
                      "First Financial Bank - CSV",
                      "Citizens Bank - accessOPTIMA - Payee - CSV",
                      "Citizens Bank - accessOPTIMA - Payee - Fixed Width",
                      "Columbia Bank - Payee Positive Pay - CSV",
                      "FNB Bank"},
                     {accountNumberIn(1)});
    // These formats show the routing number in row 1 and the account number in row 2.
    entries << entry({"Sterling Savings Bank of Washington",
                      "Fifth Third Bank - CSV",
                      "Bank of America - Cash Pro Online CSV",
                      "Union Bank - Payee - CSV",
                      "Provident Bank",
                      "First Trust Bank - CSV",
                      "Mercantil Bank",
                      "Bank of America - Cash Pro CSV IMPACS",
                      "Amerant Bank",
                      "ConnectOne Bank - Legacy FNB Long Island",
                      "M&T Bank - Web InfoPLU$ CSV",
                      "First American Bank Illinois - CSV",
                      "MidFirst Bank",
                      "Generic Bank - CSV",
                      "Generic Bank - TAB",
                      "First Citizens Bank - CSV #1",
                      "First Citizens Bank - Fixed Width #1",
                      "Old National Bank - CSV",
                      "Onpointe Treasury - CSV",
                      "Wells Fargo - ARP Register CSV - California",
                      "Wells Fargo - CEO Fraud Manager - Payee - CSV",
                      "ConnectOne Bank - CSV",
                      "BOK Financial Bank - CSV",
                      "Northrim Bank - Tab"},
                     {show(F::BankID, 1, "Routing Number"), accountNumberIn(2)});

    // The formats' own blocks.
    entries << entry({"BMO Canada - DCH"},
                     {{.field = F::BankID, .row = 1, .caption = "Customer Name", .boxWidth = 3875},
                      accountNumberIn(2),
                      show(F::BatchID, 3, "Customer ID")});
    // The caption is starred, and the note below begins with "*" to match it.
    entries << entry({"Heritage Bank Northwest - CSV"}, {show(F::BankID, 1, "User ID", kStar), accountNumberIn(2)},
                     "* The User Data field value provided by Heritage Bank.");
    // Two format names share this one layout.
    entries << entry({"Union Bank - No Payee - Fixed Width", "Union Bank - Payee - Fixed Width"},
                     {show(F::BankID, 1, "Branch Number", kStar), accountNumberIn(2)},
                     "* 4-digit value provided by Union Bank.");
    // Each of these names also appears in kPrefilledBankNumbers or stands beside them; they all
    // share one bank number box and note.
    entries << entry(
        {"Coastal Bank and Trust (Synovus Bank) - MICASH", "CoBANK", "CIBC Bank USA - MICASH", "CoBANK - MICASH",
         "Minnesota Bank & Trust - MICASH", "Popular Bank - MYCASH", "MYCASH Standard - 96 Character Payee"},
        {show(F::BankID, 1, "Bank Number", kStar), accountNumberIn(2)}, "* 3-digit number provided by your bank.");
    entries << entry({"TD Bank ARP - Standard", "TD Bank ARP - Gregorian Date Standard"},
                     {show(F::BankID, 1, "Bank ID", kStar), accountNumberIn(2)},
                     "* 4-digit value provided to you by TD Bank Bank.");
    // Two fields share each row here. The positional values after the mark are box left, box
    // width, caption left and caption width, the order the designated initializers follow, so the
    // second column's boxes start at 5540. Three rows push the note down to the top of row 4.
    entries << entry({"Frost Bank - Legacy"},
                     {{F::RemoteID, 1, "Dataset Name [7]", kStar, 2730, 900, 1380, 1560},
                      {F::BankID, 1, "Customer ID # [4]", kStar, 5540, 1200, 4080},
                      {F::BatchID, 2, "Name Code 1 [7]", kStar, 2730, 900, 1380, 1565},
                      {F::AccountID, 2, "Name Code 2 [12]", kStar, 5540, 1200, 4080},
                      {F::AccountNumber, 3, "Bank Account # [9]", FieldMark::None, 5540, 1200, 4080}},
                     "* Values provided by Frost Bank. Field lengths are shown in [brackets].", fieldRowTop(4));
    // Four fields in two rows of two, with caption widths left at their defaults.
    entries << entry({"TD Bank Canada CFP - 80 Byte"},
                     {{F::RemoteID, 1, "CFP Acct Name", kStar, 2630, 1700, 1380},
                      {F::BankID, 1, "CDA Acct # [7]", kStar, 5940, 800, 4680},
                      {F::BatchID, 2, "Branch Tansit # [5]", kStar, 2830, 800, 1380},
                      {F::AccountID, 2, "CFP Acct # [5]", kStar, 5940, 800, 4680}},
                     "* Values provided by TD Bank Canada. Number lengths are shown in [brackets].");
    // Both boxes are starred, and the note explains the bracketed lengths.
    entries << entry({"CIBC - Fixed Width"},
                     {show(F::BankID, 1, "Transit # [5]", kStar), show(F::AccountID, 2, "Account # [7]", kStar)},
                     "* Values provided by CIBC. Number lengths are shown in [brackets].");
    // The customer box takes a wider caption. The note is placed at a fixed top of 4740 rather
    // than at a row's top, as three rows are used.
    entries << entry(
        {"Scotiabank - The Bank of Nova Scotia"},
        {{.field = F::BatchID, .row = 1, .caption = "Customer # [10]", .mark = kStar, .captionWidth = 1400},
         show(F::BankID, 2, "Transit # [5]", kStar),
         show(F::AccountID, 3, "Account # [7]", kStar)},
        "* Values provided by Scotiabank. Number lengths are shown in [brackets].", 4740);
    // A bank ID box first, then the account number.
    entries << entry({"Wells Fargo - ARP Standard Inbound"}, {show(F::BankID, 1, "Bank ID", kStar), accountNumberIn(2)},
                     "* Up to 5 digit value. Provided by Wells Fargo Bank.");
    // Two fields in row 1, then one field per row in rows 2 and 3 with their own widths; the note
    // goes below, at the top of row 4.
    entries << entry({"Wells Fargo - ARP National File - Payee"},
                     {{F::RemoteID, 1, "Remote ID [8]", kStar, 2830, 1100, 1380},
                      {F::BankID, 1, "Bank ID [5]", kStar, 5640, 1100, 4580},
                      {F::AccountID, 2, "Account Number", FieldMark::None, 2830, 1700, 1380},
                      {F::BatchID, 3, "Batch ID [24]", kStar, 2830, 2400, 1380}},
                     "* Values provided by Wells Fargo Bank. Lengths shown in [brackets].", fieldRowTop(4));
    // The star is part of the pick list's caption.
    entries << entry(
        {"Wells Fargo - ASCII (old)"},
        {accountNumberIn(1), {.field = F::BankCode, .row = 2, .caption = "Bank Number *", .captionWidth = 4000}},
        "* Provided by Wells Fargo Bank.");
    // This box starts further left and is wider than the default, to hold a whole header line.
    entries << entry(
        {"Bank of America"},
        {{.field = F::RemoteID, .row = 1, .caption = "Header Line", .mark = kStar, .boxLeft = 2480, .boxWidth = 4700},
         accountNumberIn(2)},
        "* Value provided by Bank of America.");
    entries << entry({"Bank of America - DRS Platform"},
                     {accountNumberIn(1), show(F::BatchID, 2, "Bank Number", kStar)},
                     "* 3-digit value provided by Bank of America.");
    // A bank code box with no mark and no note; its boxWidth of 1800 replaces kBankCodeWidth.
    entries << entry(
        {"Wachovia"},
        {accountNumberIn(1), {.field = F::BankCode, .row = 2, .caption = "Bank Number", .boxWidth = 1800}});
    // Three rows, with the note at a fixed top of 4740.
    entries << entry({"Citibank - Standard Positive Pay", "Citibank - Standard Positive Pay - CSV"},
                     {{.field = F::RemoteID,
                       .row = 1,
                       .caption = "Company Name",
                       .mark = kStar,
                       .boxWidth = 3875,
                       .captionWidth = 1200},
                      accountNumberIn(2),
                      {.field = F::BankCode, .row = 3, .caption = "Bank Code", .boxWidth = 2715}},
                     "* Your Company/Account name as known to Citibank", 4740);
    // The plan number box takes a narrower caption than the default.
    entries << entry({"Citibank - CitiDirect SDR", "Citibank - CitiDirect NA"},
                     {accountNumberIn(1),
                      {.field = F::BatchID, .row = 2, .caption = "Plan Number", .mark = kStar, .captionWidth = 965}},
                     "* Value providedby CitiBank.");
    // The retired name, typed into the bank list, gets the layout of the name
    // that replaced it.
    entries << entry({"Royal Bank of Canada", "Royal Bank of Canada - Disbursement Auditor"},
                     {show(F::BankID, 1, "Transit Number", kStar),
                      accountNumberIn(2, kStar),
                      {.field = F::BankCode,
                       .row = 3,
                       .caption = "Service Centre",
                       .boxWidth = 1700,
                       .captionWidth = 1200,
                       .captionHeight = 400}},
                     "* Values provided by Royal Bank of Canada.", 4740);
    // The file control number carries the AutoIncrement mark, and the note's "**" part explains
    // it.
    entries << entry({"Royal Bank of Canada - Payee Match 2.0"},
                     {{F::RemoteID, 1, "Client Number", kStar, 2580, 1100, 1380},
                      {F::BankID, 1, "Transit Number", kStar, 5540, 1200, 4180},
                      {F::BatchID, 2, "File Control #", FieldMark::AutoIncrement, 2580, 1100, 1380},
                      {F::AccountID, 2, "Account Number", kStar, 5540, 1200, 4180},
                      {F::BankCode, 3, "Currency", FieldMark::None, 2580, 1525, 1380}},
                     "* Values provided by Royal Bank of Canada.  ** Auto-increments with each file.", 4740);
    // A starred bank number box before the account number.
    entries << entry({"Fifth Third Bank"}, {show(F::BankID, 1, "Bank No. (3-digits)", kStar), accountNumberIn(2)},
                     "* Value provided to you by Fifth Third Bank.");
    // Here the account number, not the routing number, carries the star.
    entries << entry({"Bank of America - Cash Pro CSV"}, {show(F::BankID, 1, "ABA Number"), accountNumberIn(2, kStar)},
                     "* Your 10 or 12 character Account Number as it should appear in the Cash Pro file.");
    // entry() takes no note width, so it is set on the entry just added, for this longer note.
    entries.last().layout.noteWidth = 5850;
    // A starred bank number box, then the account number.
    entries << entry({"BMO Harris Bank"}, {show(F::BankID, 1, "Bank #", kStar), accountNumberIn(2)},
                     "* A one to three numeric character code provided by Harris Bank.");
    // Account number first, then a wide legal name box and a bank ID; three rows, so the note goes
    // below, at the top of row 4.
    entries << entry({"PNC Pinacle - Fixed - No Payee", "PNC Pinacle - Fixed - Payee"},
                     {accountNumberIn(1),
                      {.field = F::BankID, .row = 2, .caption = "Legal Name", .mark = kStar, .boxWidth = 3875},
                      show(F::BatchID, 3, "Bank ID", kStar)},
                     "* The Account Legal Name and the 3-digit Bank ID from PNC bank.", fieldRowTop(4));
    // A routing number and an account number, as in the shared layout above, but with a flag of
    // its own.
    entries << entry({"Truist Bank - Integrated Payables Streamlined - Check Print"},
                     {show(F::BankID, 1, "Routing Number"), accountNumberIn(2)});
    // Only this layout turns on the address and report buttons, set on the entry just added.
    entries.last().layout.addressAndReportButtons = true;
    return entries;
}

const QHash<QString, const FormatFieldLayout *> &layoutsByName()
{
    // Built on the first call only. The pointers go into the static list formatFieldEntries keeps,
    // which lives until the program ends.
    static const QHash<QString, const FormatFieldLayout *> table = [] {
        QHash<QString, const FormatFieldLayout *> t;
        for (const FormatFieldEntry &e : formatFieldEntries()) {
            for (const QString &name : e.names)
                t.insert(name, &e.layout); // a name is in one entry only
        }
        return t;
    }();
    return table;
}

// The bank numbers filled into an empty bank ID box.
struct PrefilledBankNumber {
    // UTF-16 literals, compared with a QStringView in prefilledBankNumberOf without building a
    // QString.
    const char16_t *format;
    const char16_t *bankNumber;
};
// Looked up by exact, case-sensitive format name; a format missing here gets "".
const PrefilledBankNumber kPrefilledBankNumbers[] = {
    {u"CoBANK - MICASH", u"431"},
    {u"CIBC Bank USA - MICASH", u"992"},
    {u"Minnesota Bank & Trust - MICASH", u"099"},
    {u"Popular Bank - MYCASH", u"493"},
};

// The two boxes a custom format can use, in the places of its layout.
const FieldPlacement kCustomRoutingNumber{
    .field = F::BankID, .row = 1, .caption = "ABA/Routing Number", .boxLeft = 3030, .captionWidth = 2000};
// Both custom boxes start at 3030, so they line up in rows 1 and 2.
const FieldPlacement kCustomAccountNumber{
    .field = F::AccountID, .row = 2, .caption = "Account Number", .boxLeft = 3030};

FormatFieldLayout customFormatLayout(const QString &formatName)
{
    // The stored fields as one text of bar-enclosed values: "|Date|Amount|||||||".
    QString fieldList = QStringLiteral("|");
    // Each slot's text is closed by "|", so a whole-value search like "|Account Number|" cannot
    // match inside another value such as "Old Account Number".
    for (int slot = 1; slot <= kCustomFieldSlots; ++slot)
        fieldList += getSetting(Setting::CustomField, formatName, slot).toText() + QLatin1Char('|');
    FormatFieldLayout layout;
    // The routing number box comes first, and each box is added at most once, whatever order or
    // repeats the slots hold.
    if (fieldList.contains(QStringLiteral("|ABA/Routing Number|")))
        layout.fields << kCustomRoutingNumber;
    if (fieldList.contains(QStringLiteral("|Account Number|")))
        layout.fields << kCustomAccountNumber;
    return layout;
}

} // namespace

int FieldPlacement::width() const
{
    // A boxWidth of zero means the default: kBankCodeWidth for a bank code box, otherwise
    // kFieldBoxWidth.
    if (boxWidth != 0)
        return boxWidth;
    return field == FormatField::BankCode ? kBankCodeWidth : kFieldBoxWidth;
}

const FieldPlacement *FormatFieldLayout::placementOf(FormatField field) const
{
    // Returns the first placement for the field, or nullptr when the layout lacks it. The pointer
    // goes into fields and is valid only while that list is left unchanged.
    for (const FieldPlacement &p : fields) {
        if (p.field == field)
            return &p;
    }
    return nullptr;
}

const QList<FormatFieldEntry> &formatFieldEntries()
{
    // Built on the first call; layoutsByName keeps pointers into this list.
    static const QList<FormatFieldEntry> entries = buildEntries();
    return entries;
}

const QList<FieldPlacement> &neutralFieldPlacements()
{
    // The second column's box starts 3660 to the right of the first column's box.
    constexpr int secondColumnBoxLeft = kFieldColumnLeft + 3660;
    constexpr int firstColumnCaptionLeft = kFieldFirstCaptionLeft;
    // A second-column caption ends where its box begins.
    constexpr int secondColumnCaptionLeft = secondColumnBoxLeft - kFieldCaptionWidth;
    // Every neutral field except AccountNumber carries the provided-by-bank mark. AccountNumber
    // sits in row 4, so row 3 stays empty.
    static const QList<FieldPlacement> placements = {
        {F::RemoteID, 1, "Remote ID", kStar, kFieldColumnLeft, kFieldBoxWidth, firstColumnCaptionLeft,
         kFieldCaptionWidth, kFieldLabelHeight},
        {F::BankID, 1, "Bank ID", kStar, secondColumnBoxLeft, kFieldBoxWidth, secondColumnCaptionLeft,
         kFieldCaptionWidth, kFieldLabelHeight},
        {F::BatchID, 2, "Batch ID", kStar, kFieldColumnLeft, kFieldBoxWidth, firstColumnCaptionLeft, kFieldCaptionWidth,
         kFieldLabelHeight},
        {F::AccountID, 2, "Account Number", kStar, secondColumnBoxLeft, kFieldBoxWidth, secondColumnCaptionLeft,
         kFieldCaptionWidth, kFieldLabelHeight},
        {F::AccountNumber, 4, "Account Number", FieldMark::None, secondColumnBoxLeft, kFieldBoxWidth,
         secondColumnCaptionLeft, kFieldCaptionWidth, kFieldLabelHeight},
    };
    return placements;
}

FormatFieldLayout formatFieldLayoutFor(const QString &bankFormatName)
{
    // value gives nullptr for a name not in the table, so only known names return here.
    if (const FormatFieldLayout *layout = layoutsByName().value(bankFormatName))
        return *layout;
    // A custom format is looked up by the name that follows the prefix.
    if (isCustomFormatEntry(bankFormatName))
        return customFormatLayout(bankFormatName.mid(kCustomFormatPrefix.size()));
    // Any other name gets a default layout with no field boxes.
    return FormatFieldLayout();
}

QString prefilledBankNumberOf(const QString &bankFormatName)
{
    for (const PrefilledBankNumber &p : kPrefilledBankNumbers) {
        // An exact, case-sensitive comparison; the first match wins.
        if (QStringView(p.format) == bankFormatName)
            return QString::fromUtf16(p.bankNumber);
    }
    return QString();
}

std::optional<bool> customFormatIsCommaSeparated(const QString &formatName)
{
    // The format name is trimmed first, so that blanks around it still find its setting.
    const PrefValue value = getSetting(Setting::OptionCSV, trimBlanks(formatName));
    // A value stored as a boolean answers at once.
    if (value.isBoolean())
        return value.toBool();
    // A stored text counts when it reads as True or False in any letter case,
    // or as a number (not 0 is true); anything else is no layout.
    const QString text = trimBlanks(value.toText());
    // A value that is neither a boolean nor a text gives no answer, and so does a text such as
    // "yes"; " TRUE " passes once it is trimmed.
    if (!value.isText()
        || (text.compare(QLatin1String("True"), Qt::CaseInsensitive) != 0
            && text.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0 && !readsAsNumber(text)))
        return std::nullopt;
    // A text that passed the check is turned into a bool by PrefValue's own conversion.
    return value.toBool();
}
