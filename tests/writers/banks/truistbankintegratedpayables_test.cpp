// The check-print format "Truist Bank - Integrated Payables Streamlined -
// Check Print": the payee address lookup in the contact lists, the address
// check, and the writer run by its name over a report, three contact lists
// and the account's company address.

#include "fakemessagesink.h"
#include "foundation/outputfile.h"
#include "foundation/payeraddress.h"
#include "foundation/prefs.h"
#include "writers/banks/payeeaddress.h"
#include "writers/writerregistry.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// The titles of the three contact lists, name first and country last. Vendors and customers share
// the "Bill ..." address titles, while employees use bare ones. The skipped-list case shows that a
// vendor list is read only when its last title is exactly "Bill Country".
const QStringList kVendorTitles{"Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country"};
const QStringList kCustomerTitles{"Customer Full Name", "Bill Street", "Bill City",
                                  "Bill State",         "Bill ZIP",    "Bill Country"};
// Employee titles carry no "Bill" prefix, yet the employee on the last row is still found, so the
// lookup reads each kind of list by its own titles.
const QStringList kEmployeeTitles{"Employee", "Street", "City", "State", "ZIP", "Country"};

// A contact list: the titles in row 1, one contact per later row.
ReportTable contactList(const QStringList &titles, const QVector<QStringList> &rows)
{
    // One row more than the contacts, for the titles; cells are addressed from 1, so title c goes
    // to column c + 1.
    ReportTable table(int(rows.size()) + 1, int(titles.size()));
    for (int c = 0; c < titles.size(); ++c)
        table.setCell(1, c + 1, titles.at(c));
    // Contact r lands in table row r + 2; for example, the first contact fills row 2.
    for (int r = 0; r < rows.size(); ++r) {
        // Bounded by the contact's own cell count, so a short row such as {"Empty Address Co"}
        // sets only its name and never sets the address cells.
        for (int c = 0; c < rows.at(r).size(); ++c)
            table.setCell(r + 2, c + 1, rows.at(r).at(c));
    }
    return table;
}

// What the run passes for a contact list it did not read.
ReportTable unreadList()
{
    // Two rows and two columns with no cell set, so it holds none of the six titles; the "did not
    // read" cases expect the lookup to find nothing in it.
    return ReportTable(2, 2);
}

// Turns a pointer to an ExportResult counter into the short name the address-check cases expect. A
// null pointer gives an empty string, which is what every usable case expects. A counter missing
// from the table gives "other", which no case expects, so it fails.
QString counterName(int ExportResult::*counter)
{
    const struct {
        int ExportResult::*counter;
        const char *name;
    } names[] = {
        {&ExportResult::noStreetCount, "noStreet"},
        {&ExportResult::noCityCount, "noCity"},
        {&ExportResult::noStateCount, "noState"},
        {&ExportResult::noZipCount, "noZip"},
        {&ExportResult::noCountryCount, "noCountry"},
        {&ExportResult::invalidZipCount, "invalidZip"},
        {&ExportResult::disallowedCountryCount, "disallowedCountry"},
    };
    // Plain linear search comparing member pointers; the table order does not matter.
    for (const auto &n : names) {
        if (n.counter == counter)
            return QLatin1String(n.name);
    }
    return counter ? QStringLiteral("other") : QString();
}

} // namespace

// The whole name must match, ignoring case only. The three lists are searched in a fixed order,
// and the first match returns that contact's address as written in the list.
TEST(PayeeAddressLookup, SearchesVendorsThenCustomersThenEmployeesByNameInAnyCase)
{
    // "acme supply" follows "Acme Supply" with another street; the capitals case expects 12 Mill
    // Road, so the first matching row wins. "Empty Address Co" holds only its name.
    const ReportTable vendors
        = contactList(kVendorTitles,
                      {
                          {"Both Names", "1 Vendor Way", "Austin", "TX", "78701", "USA"},
                          {"Empty Address Co"},
                          {"Acme Supply", "12 Mill Road", "Dayton", "Ohio", "45402", "United States"},
                          {"acme supply", "99 Second Match", "Dayton", "OH", "45402", "United States"},
                          {"Straße Bau", "7 Ring St", "Buffalo", "NY", "14201", "USA"},
                          {"Ölwerk Süd", "8 Mill St", "Erie", "PA", "16501", "USA"},
                      });
    // "Both Names" is here too, and so is "Empty Address Co" with a full address. The cases expect
    // the vendor's entries, so a vendor match ends the search even when its address is empty.
    const ReportTable customers
        = contactList(kCustomerTitles,
                      {
                          {"Both Names", "2 Customer Ct", "Reno", "NV", "89501", "United States"},
                          {"Empty Address Co", "4 Full St", "Tulsa", "OK", "74103", "United States"},
                          {"Customer Only", "3 Client Blvd", "Vancouver", "BC", "V6B 4Y8", "Canada"},
                      });
    // The employee on the last row proves that the search runs through the final row of the last
    // list.
    const ReportTable employees
        = contactList(kEmployeeTitles,
                      {
                          {"Sam Staff", "6 Staff Rd", "Burlington", "VT", "05401", ""},
                          {"Jane Employee", "5 Staff Rd", "Burlington", "Vermont", "05401-1234", ""},
                      });
    // A vendor list whose country column has another title is never consulted.
    QStringList withoutCountry = kVendorTitles;
    // Only the country title changes, yet this list's "Both Names" is passed over for the
    // customer's, so the whole list is skipped, not just its country.
    withoutCountry.last() = QStringLiteral("Country");
    const ReportTable vendorsWithoutCountry
        = contactList(withoutCountry,
                      {
                          {"Both Names", "1 Vendor Way", "Austin", "TX", "78701", "USA"},
                      });

    // An expected value of {} means no contact was found; through text() it compares as six empty
    // fields.
    const struct {
        const char *what;
        QString name;
        ReportTable vendors, customers, employees;
        PayeeAddress expected;
    } cases[] = {
        {"the vendor beats the customer",
         "Both Names",
         vendors,
         customers,
         employees,
         {"Both Names", "1 Vendor Way", "Austin", "TX", "78701", "USA"}},
        {"capitals match, the list's spelling is kept",
         "ACME SUPPLY",
         vendors,
         customers,
         employees,
         {"Acme Supply", "12 Mill Road", "Dayton", "Ohio", "45402", "United States"}},
        {"a trailing blank does not match", "Acme Supply ", vendors, customers, employees, {}},
        {"letters past ASCII are upper-cased too",
         "ölwerk SÜD",
         vendors,
         customers,
         employees,
         {"Ölwerk Süd", "8 Mill St", "Erie", "PA", "16501", "USA"}},
        {"a letter that upper-cases to two matches them",
         "STRASSE BAU",
         vendors,
         customers,
         employees,
         {"Straße Bau", "7 Ring St", "Buffalo", "NY", "14201", "USA"}},
        {"a match with an empty address stops the search",
         "Empty Address Co",
         vendors,
         customers,
         employees,
         {"Empty Address Co", "", "", "", "", ""}},
        {"a vendor list without \"Bill Country\" is skipped",
         "Both Names",
         vendorsWithoutCountry,
         customers,
         employees,
         {"Both Names", "2 Customer Ct", "Reno", "NV", "89501", "United States"}},
        {"a contact on the last row is found",
         "Jane Employee",
         vendors,
         customers,
         employees,
         {"Jane Employee", "5 Staff Rd", "Burlington", "Vermont", "05401-1234", ""}},
        {"an empty name finds nothing", "", vendors, customers, employees, {}},
        {"lists the run did not read are skipped", "Customer Only", vendors, unreadList(), unreadList(), {}},
        {"only the vendor list read",
         "Both Names",
         vendors,
         unreadList(),
         unreadList(),
         {"Both Names", "1 Vendor Way", "Austin", "TX", "78701", "USA"}},
        {"no list read at all", "Both Names", unreadList(), unreadList(), unreadList(), {}},
    };
    // Joining all six fields puts every field into a failure message; an empty address prints as
    // "|||||", six empty fields and five bars.
    const auto text = [](const PayeeAddress &a) {
        return QStringList({a.name, a.street, a.city, a.state, a.zip, a.country}).join(u'|').toStdString();
    };
    // One book answers every name of a run, each as a book of its own would.
    const PayeeAddressBook shared(vendors, customers, employees);
    // Two passes mean that, on the second, the shared book answers every name after it has already
    // answered all of them once; a fresh book built from the same lists must still agree.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            // A new book per case, built from that case's own lists, so the skipped-list and
            // unread-list cases do not affect one another.
            const PayeeAddressBook book(c.vendors, c.customers, c.employees);
            const PayeeAddress found = book.find(c.name);
            EXPECT_EQ(text(found), text(c.expected));
            const PayeeAddressBook sameLists(vendors, customers, employees);
            EXPECT_EQ(text(shared.find(c.name)), text(sameLists.find(c.name)));
        }
    }
}

// The comment names every issue in a fixed order, joined with "; ". Only the first issue sets the
// counter, and the cleaned fields are checked only for a usable address.
TEST(PayeeAddressCheck, NamesEveryIssueInOrderAndCountsTheFirst)
{
    // A case gives the counter by the name counterName returns, so a usable address expects "" and
    // an empty printed string is never compared. The cleaning case traces as follows: removing
    // ",", "&", "<" and ">" from the street leaves "12 Mill Road Suite #4  b" with two spaces. "
    // m.o. " becomes MO, and 631011234 becomes 63101-1234.
    const struct {
        const char *what;
        PayeeAddress address; // name, street, city, state, ZIP, country
        const char *comment;  // "" for a usable address
        const char *counter;
        const char *printed; // usable: street|city|state|ZIP|country code
    } cases[] = {
        {"a United States address",
         {"A", "12 Mill Road", "Dayton", "OH", "45402", "United States"},
         "",
         "",
         "12 Mill Road|Dayton|OH|45402|US"},
        // Each issue alone.
        {"street",
         {"A", "", "Dayton", "OH", "45402", "United States"},
         "Address issues: missing street",
         "noStreet",
         ""},
        {"city", {"A", "1 Main St", "", "OH", "45402", "US"}, "Address issues: missing city", "noCity", ""},
        {"state", {"A", "1 Main St", "Dayton", "", "45402", "US"}, "Address issues: missing state", "noState", ""},
        {"country",
         {"A", "1 Calle", "Guadalajara", "Jalisco", "44100", "Mexico"},
         "Address issues: disallowed country:'Mexico'",
         "disallowedCountry",
         ""},
        {"ZIP", {"A", "1 Main St", "Dayton", "OH", "", "US"}, "Address issues: missing ZIP/postal code", "noZip", ""},
        {"4-digit ZIP",
         {"A", "1 Main St", "Dayton", "OH", "4540", "US"},
         "Address issues: invalid ZIP:'4540'",
         "invalidZip",
         ""},
        {"no country",
         {"A", "1 Coral Way", "Poseidonia", "Deep", "00001", "Atlantis"},
         "Address issues: missing country",
         "noCountry",
         ""},
        // Several at once: table order, no final ";", the first one counted.
        {"nothing found",
         {},
         "Address issues: missing street; missing city; missing state; missing ZIP/postal code; "
         "missing country",
         "noStreet",
         ""},
        {"Mexico without a state",
         {"A", "1 Calle", "Puebla", "", "72000", "Mexico"},
         "Address issues: missing state; disallowed country:'Mexico'",
         "noState",
         ""},
        {"several",
         {"A", "", "Dayton", "", "12", "United States"},
         "Address issues: missing street; missing state; invalid ZIP:'12'",
         "noStreet",
         ""},
        // Normalised.
        {"Texas without a country",
         {"A", "1 Main St", "Austin", "Texas", "78701", ""},
         "",
         "",
         "1 Main St|Austin|TX|78701|US"},
        {"Ontario",
         {"A", "1 King St W", "Toronto", "Ontario", "M5H 1A1", "Canada"},
         "",
         "",
         "1 King St W|Toronto|ON|M5H 1A1|CA"},
        {"9-digit ZIP, cleaned street and city",
         {"A", "12 Mill Road, Suite #4 & <b>", "St. Louis", " m.o. ", "631011234", "usa"},
         "",
         "",
         "12 Mill Road Suite #4  b|St Louis|MO|63101-1234|US"},
        {"a Spanish region without a country",
         {"A", "1 Gran Via", "Madrid", "Madrid", "28013", ""},
         "Address issues: disallowed country:'Spain'",
         "disallowedCountry",
         ""},
        // A state that is no code of its country is not printed as its
        // first two letters.
        {"misspelt province",
         {"A", "1 Franklin Ave", "Yellowknife", "Northwest Territories", "X1A 2L9", "Canada"},
         "Address issues: invalid state:'Northwest Territories'",
         "noState",
         ""},
        {"misspelt state",
         {"A", "6 Pine Ave", "Houston", "Texass", "77001", "United States"},
         "Address issues: invalid state:'Texass'",
         "noState",
         ""},
        {"a state of another country",
         {"A", "1 Bay St", "Toronto", "WA", "M5J 2N8", "Canada"},
         "Address issues: invalid state:'WA'",
         "noState",
         ""},
        // A street or city that cleaning empties is missing, as is a blank field.
        {"street of no Latin letter",
         {"A", "\u6771\u4eac\u90fd", "Dayton", "OH", "45402", "US"},
         "Address issues: missing street",
         "noStreet",
         ""},
        {"city of no letter",
         {"A", "1 Main St", "\u6771\u4eac 23", "OH", "45402", "US"},
         "Address issues: missing city",
         "noCity",
         ""},
        {"blank ZIP",
         {"A", "1 Main St", "Dayton", "OH", "   ", "US"},
         "Address issues: missing ZIP/postal code",
         "noZip",
         ""},
    };
    // Each address is assessed alone; the result carries the usable flag, the comment, the counter
    // and the cleaned fields.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PayeeAddressAssessment a = assessPayeeAddress(c.address);
        // Usable exactly when no comment is expected, so an assessment that is usable but still
        // comments fails here.
        EXPECT_EQ(a.usable, QLatin1String(c.comment).isEmpty());
        EXPECT_EQ(a.comment.toStdString(), c.comment);
        // An invalid state is written as "invalid state" in the comment but counted under noState,
        // as the misspelt-state cases expect.
        EXPECT_EQ(counterName(a.counter).toStdString(), c.counter);
        // For an unusable address the cleaned fields are left unchecked.
        if (a.usable) {
            EXPECT_EQ(QStringList({a.street, a.city, a.state, a.zip, a.countryCode}).join(u'|').toStdString(),
                      c.printed);
        }
    }
}

// Pins the size of both character sets and checks that each holds exactly one backslash, so any
// change to either set fails here.
TEST(PayeeAddressCheck, KeepsItsPunctuationSets)
{
    EXPECT_EQ(kCheckPrintPayeeCharacters.size(), 26);
    EXPECT_EQ(kCheckPrintStreetCharacters.size(), 23);
    EXPECT_EQ(kCheckPrintPayeeCharacters.count(QLatin1Char('\\')), 1);
    EXPECT_EQ(kCheckPrintStreetCharacters.count(QLatin1Char('\\')), 1);
}

namespace {

// The exact registry name the writer is run by.
const QString kCheckPrint = QStringLiteral("Truist Bank - Integrated Payables Streamlined - Check Print");
// The account name; every company-address pref key starts with it.
const QString kAccount = QStringLiteral("Main");
// Every message about an incomplete company address must contain this text.
const QString kCompanyAddressHint = QStringLiteral("Click the Company Address button");
// The eight parts of the payer address saved before each test. The street holds a comma, the
// fourth part is empty, the city is very long and the ZIP has nine digits with a dash.
const PayerAddress kCompanyAddress{"Vorlith Test Company, LLC",
                                   "Accounts Payable",
                                   "100 Fayetteville St, Suite 200",
                                   "",
                                   "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch",
                                   "NC",
                                   "27601-1234",
                                   "United States"};

// The company address is saved afresh for each test, so a test that blanks or deletes parts does
// not carry them into the next.
class TruistBankIntegratedPayables : public BankWriterTest {
protected:
    void SetUp() override
    {
        BankWriterTest::SetUp();
        // Runs after the base SetUp, so the address is saved within the state that the base
        // fixture has just prepared.
        saveCompanyAddress();
    }

    // The account's company address as the company address dialog saves it.
    static void saveCompanyAddress()
    {
        // Each key is the account name followed by the field's setting name, and the value is read
        // through the field's member pointer. An ASSERT inside a void helper returns only from the
        // helper, so the calling test carries on after a failed save.
        for (const PayerAddressField &field : kPayerAddressFields)
            ASSERT_TRUE(savePref(kAccount + QLatin1String(field.setting.name), kCompanyAddress.*field.value));
    }

    // Every run of this format gets the same three contact lists, a bank ID with a comma, and the
    // account whose company address SetUp saved.
    WriterContext checkPrintContext(const ReportTable &report, const QString &path) const
    {
        WriterContext context = makeWriterContext(report, path);
        context.bankID = QStringLiteral("0710,00013");
        context.accountName = kAccount;
        // Each vendor after the first five carries one address issue, and the report rows name
        // them one by one. The capitalised name with quotes, CR LF and a Tab is matched by the
        // report's mixed-case payee, which is written as OK.
        context.vendorContacts = contactList(
            kVendorTitles,
            {
                {"Acme Supply", "12 Mill Road, Suite #4", "St. Louis", "Missouri", "631011234", ""},
                {"Maple Leaf Ltd", "400 Rue Sainte-Catherine Ouest", "Montr\u00e9al", "Qu\u00e9bec", "H3B 1A6",
                 "Canada"},
                {"Both Names", "1 Vendor Way", "Austin", "Texas", "78701", "USA"},
                {"Dee & Sons, Inc.", "9 Elm St.", "Boise", "ID", "83702", "United States"},
                {"JOS\u00c9 \"PEPE\" M\u00dcLLER\r\nTAB\tCO", "77 Harbor Rd", "Portland", "Maine", "04101", "US"},
                {"Empty Address Co"},
                {"Mexico Co", "Av. Reforma 1", "Mexico City", "CDMX", "06600", "Mexico"},
                {"No State Mx", "Av. Juarez 2", "Puebla", "", "72000", "Mexico"},
                {"Short Zip", "5 Oak Ave", "Dallas", "TX", "7870", "United States"},
                {"Bad State", "6 Pine Ave", "Houston", "Texass", "77001", "United States"},
                {"Kanji Street", "\u6771\u4eac\u90fd", "Los Angeles", "CA", "90001", "United States"},
                {"No City Co", "8 Birch Ln", "", "OH", "45402", "United States"},
                {"No Zip Co", "9 Cedar Ct", "Akron", "OH", "", "United States"},
                {"Atlantis Co", "1 Coral Way", "Poseidonia", "Deep", "00001", "Atlantis"},
            });
        // "Both Names" and "Empty Address Co" also appear among the vendors. Row 2005 still
        // expects every part missing, so the vendor's empty entry wins over this full one.
        context.customerContacts
            = contactList(kCustomerTitles,
                          {
                              {"Both Names", "2 Customer Ct", "Reno", "NV", "89501", "United States"},
                              {"Customer Only", "3 Client Blvd", "Vancouver", "British Columbia", "V6B 4Y8", "Canada"},
                              {"Empty Address Co", "4 Full St", "Tulsa", "OK", "74103", "United States"},
                          });
        // The only employee, found for row 1005 after the vendors and customers have no match.
        context.employeeContacts
            = contactList(kEmployeeTitles,
                          {
                              {"Jane Employee", "5 Staff Rd", "Burlington", "VT", "05401-1234", ""},
                          });
        return context;
    }
};

// A memo with commas, "&", "<" and ">", long enough to test how the format cuts and cleans it.
const QString kLongMemo
    = QStringLiteral("Quarterly maintenance of the loading dock doors, ramps & lifts <phase 2> at the "
                     "Springfield, Shelbyville and Capital City warehouses");
// Placed in the extra "Custom Print Name As" column of the only row whose payee is "Dee & Sons,
// Inc.".
const QString kLongPrintName = QStringLiteral(
    "Dee and Sons Hardware (Main) - Wholesale Division of the Greater Northwestern Lumber Cooperative");
// A payee with quotes, CR LF and a Tab; the expected history keeps it unchanged.
const QString kJose = QStringLiteral("Jos\u00e9 \"Pepe\" M\u00fcller\r\nTab\tCo");

// One report row together with the review reason and comment the run must give it.
struct CheckPrintRow {
    CheckLine line;
    const char *reason; // "OK" for a check written
    // Empty for a check that is written.
    QString comment;
};

// Every kind of row the format treats differently, in report order.
QVector<CheckPrintRow> checkPrintRows()
{
    // The comment expected for the eight rows that are written.
    const QString none;
    // The comment each of the three rows without a usable payee must get, character for character.
    const QString noPayee = QStringLiteral("Checks without a payee are not incluced.");
    auto issues = [](const char *text) { return QStringLiteral("Address issues: ") + QLatin1String(text); };
    // Thirty-one rows: eight are written, then three with no payee, ten with a bad address, two
    // cleared or pending, then a void, a prior check, no number, a number without digits, a zero
    // amount, two deposits and a bad date. Rows 2002 and 2005 are "Cleared" but still get the
    // payee and address reasons.
    return {
        {{"1001", "", "-1234.5", "Invoice #77, parts & labour <rush>", "3/4/2024", "Acme Supply"}, "OK", none},
        {{"1002", "", "-250.00", "Rent for M\u00e4rz", "3/5/2024", "Maple Leaf Ltd"}, "OK", none},
        {{"1003", "Uncleared", "-0.125", "", "3/6/2024", "Both Names"}, "OK", none},
        {{"1004", "", "-0.375", "", "3/7/2024", "Customer Only"}, "OK", none},
        {{"1005", "", "-40.00", "", "3/8/2024", "Jane Employee"}, "OK", none},
        {{"123456789012", "", "-5.00", kLongMemo, "12/31/2024", "Acme Supply"}, "OK", none},
        {{"CHK-1007", "", "-100,000,000.00", "", "1/2/2025", "Dee & Sons, Inc."}, "OK", none},
        {{"1010", "", "-12.00", "", "1/3/2025", kJose}, "OK", none},
        // The payee and its address are tested first, whatever else the row is.
        {{"2001", "", "-10.00", "", "1/5/2025", ""}, "No Payee", noPayee},
        {{"2002", "Cleared", "-10.00", "", "1/5/2025", "   "}, "No Payee", noPayee},
        {{"2003", "", "-10.00", "", "1/5/2025", "\u65e5\u672c\u5546\u4e8b"}, "No Payee", noPayee},
        {{"2004", "", "-10.00", "", "1/5/2025", "Nobody Known"},
         "Invalid Address",
         issues("missing street; missing city; missing state; missing ZIP/postal code; missing country")},
        {{"2005", "Cleared", "-10.00", "", "1/5/2025", "Empty Address Co"},
         "Invalid Address",
         issues("missing street; missing city; missing state; missing ZIP/postal code; missing country")},
        {{"2006", "", "-10.00", "", "1/5/2025", "Mexico Co"}, "Invalid Address", issues("disallowed country:'Mexico'")},
        {{"2007", "", "-10.00", "", "1/5/2025", "No State Mx"},
         "Invalid Address",
         issues("missing state; disallowed country:'Mexico'")},
        {{"2008", "", "-10.00", "", "1/5/2025", "Short Zip"}, "Invalid Address", issues("invalid ZIP:'7870'")},
        {{"2009", "", "-10.00", "", "1/5/2025", "Bad State"}, "Invalid Address", issues("invalid state:'Texass'")},
        {{"2010", "", "-10.00", "", "1/5/2025", "Kanji Street"}, "Invalid Address", issues("missing street")},
        {{"2011", "", "-10.00", "", "1/5/2025", "No City Co"}, "Invalid Address", issues("missing city")},
        {{"2012", "", "-10.00", "", "1/5/2025", "No Zip Co"}, "Invalid Address", issues("missing ZIP/postal code")},
        {{"2013", "", "-10.00", "", "1/5/2025", "Atlantis Co"}, "Invalid Address", issues("missing country")},
        // Usable addresses: the inclusion test names the reason.
        {{"2014", "Cleared", "-10.00", "", "1/5/2025", "Acme Supply"},
         "Check Cleared",
         QStringLiteral("Newly cleared and reconciled checks are not included.")},
        {{"2015", "Pending", "-10.00", "", "1/5/2025", "Maple Leaf Ltd"},
         "Check Cleared",
         QStringLiteral("Newly cleared and reconciled checks are not included.")},
        {{"2016", "", "0.00", "VOID: 125.00", "1/5/2025", "Acme Supply"},
         "Voided",
         QStringLiteral("Voided checks are not included in this bank file type.")},
        {{"1008", "", "-10.00", "", "1/5/2025", "Acme Supply"},
         "Previously Sent",
         QStringLiteral("This check was included in a prior export file and was not included because the 'Skip "
                        "checks' option is selected.")},
        {{"", "", "-10.00", "", "1/5/2025", "Acme Supply"},
         "No Check Number",
         QStringLiteral("Checks must have a number to be considered a check.")},
        {{"ABC", "", "-10.00", "", "1/5/2025", "Acme Supply"},
         "Check Number has no numbers",
         QStringLiteral("Check numbers must contain numbers to be considered a check.")},
        {{"2017", "", "0.00", "", "1/5/2025", "Acme Supply"},
         "Check Amount is 0.00",
         QStringLiteral("Checks with a 0.00 amount are not included.")},
        // Money coming in is no check, with or without a payee.
        {{"2018", "", "250.00", "", "1/5/2025", "Acme Supply"}, "Not a Check", kNotACheckComment},
        {{"", "", "1500.00", "Customer payments", "1/5/2025", ""}, "Not a Check", kNotACheckComment},
        {{"2019", "", "-10.00", "", "7/32/2025", "Acme Supply"}, "Invalid Date", kInvalidDateComment},
    };
}

// The report of rows with a "Custom Print Name As" column, filled for one payee.
ReportTable checkPrintReport(const QVector<CheckPrintRow> &rows)
{
    // Only the CheckLine parts go into the standard report; the expected reasons stay with the
    // rows.
    QVector<CheckLine> lines;
    for (const CheckPrintRow &row : rows)
        lines.append(row.line);
    const ReportTable plain = makeCheckReport(lines);
    // The same rows with one more column at the end for the print name.
    ReportTable report(plain.rowCount(), plain.columnCount() + 1);
    // Copies every cell, row 1's titles included.
    for (int r = 1; r <= plain.rowCount(); ++r) {
        for (int c = 1; c <= plain.columnCount(); ++c)
            report.setCell(r, c, plain.cell(r, c));
        // Only the CHK-1007 row matches. The history still records its report payee, with the
        // comma turned into a space ("Dee & Sons  Inc."), not the print name.
        if (plain.cell(r, NameCol) == QLatin1String("Dee & Sons, Inc."))
            report.setCell(r, plain.columnCount() + 1, kLongPrintName);
    }
    // Set after the loop; row 1's name cell is a title, so the loop leaves this cell empty.
    report.setCell(1, plain.columnCount() + 1, QStringLiteral("Custom Print Name As"));
    return report;
}

} // namespace

// One run over every kind of row checks the file's bytes and its record layout, each counter, each
// row's reason and comment, the history, the sent list and the format description.
TEST_F(TruistBankIntegratedPayables, WritesTheGoldenFileAndNamesEveryReason)
{
    // Without this option, the CHK-1007 and 123456789012 rows would not be counted as written.
    alphaNumericChecksAllowed = true;
    FakeMessageSink messages;
    const QString path = bankFilePath(QStringLiteral("check-print.txt"));
    const QVector<CheckPrintRow> rows = checkPrintRows();
    WriterContext context = checkPrintContext(checkPrintReport(rows), path);
    // With skipping on, and 1008 in the stored history, the 1008 row gets "Previously Sent" and is
    // listed as "Prior:1008".
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);

    const ExportResult result = runBankFormat(kCheckPrint, context);

    // Compared as std::string, so a mismatch shows both files' contents in the failure message.
    const QByteArray bytes = readFileBytes(path);
    EXPECT_EQ(bytes.toStdString(),
              goldenBytes(QStringLiteral("truist-bank-integrated-payables-check-print")).toStdString());
    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(messages.count(), 0);
    // The payer record, then a check record and its payee record per check;
    // no field is quoted.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    // Seventeen lines: one payer record plus a check record and a payee record for each of the
    // eight written checks. The final CR LF is chopped before the split, so no empty last line is
    // left.
    ASSERT_EQ(lines.size(), 17);
    for (int i = 0; i < lines.size(); ++i) {
        // Drops the CR that ends each line.
        const QByteArray line = lines.at(i).chopped(1);
        EXPECT_EQ(line.at(0), i == 0 ? '1' : (i % 2 ? '2' : '3')) << i;
        // Fixed comma counts of 10, 4 and 8 with no quotes mean that a comma in a payee, memo or
        // street never reaches the file as a comma.
        EXPECT_EQ(line.count(','), i == 0 ? 10 : (i % 2 ? 4 : 8)) << i;
        EXPECT_FALSE(line.contains('"')) << i;
    }

    // One for each of the eight OK rows.
    EXPECT_EQ(result.exportedCount, 8);
    // Rows 2001 to 2003: empty, blank, and a name that matches no contact.
    EXPECT_EQ(result.noPayeeCount, 3);
    // Only the first issue counts. noStreet comes from 2004, 2005 and 2010, and noState from 2007
    // and from 2009's invalid state. The other address counters take one row each, for ten in all.
    EXPECT_EQ(result.noStreetCount, 3);
    EXPECT_EQ(result.noCityCount, 1);
    EXPECT_EQ(result.noStateCount, 2);
    EXPECT_EQ(result.noZipCount, 1);
    EXPECT_EQ(result.noCountryCount, 1);
    EXPECT_EQ(result.invalidZipCount, 1);
    EXPECT_EQ(result.disallowedCountryCount, 1);
    // Rows 2014 and 2015; "Pending" is counted as cleared.
    EXPECT_EQ(result.clearedCount, 2);
    EXPECT_EQ(result.voidedCount, 1);
    EXPECT_EQ(result.priorExportCount, 1);
    EXPECT_EQ(result.blankNumberCount, 1);
    EXPECT_EQ(result.nonNumericNumberCount, 1);
    EXPECT_EQ(result.zeroAmountCount, 1);
    EXPECT_EQ(result.otherReasonCount, 3); // two deposits, one date
    // Every row adds to exactly one counter: 8 + 3 + 10 + 2 + 1 + 1 + 1 + 1 + 1 + 3 = 31.
    EXPECT_EQ(counterTotal(result), int(rows.size()));

    // Review entries 0 and 1 stand for no report row and the title row, so the rows start at index
    // 2.
    ASSERT_EQ(context.reviewRows.size(), rows.size() + 2);
    for (int i = 0; i < rows.size(); ++i) {
        const int row = i + 2;
        const ReviewRow &review = context.reviewRows.at(row);
        SCOPED_TRACE(row);
        // Each review entry points back to its own report row, written or not.
        EXPECT_EQ(review.reportRow, row);
        EXPECT_EQ(review.included, QLatin1String(rows.at(i).reason) == QLatin1String("OK"));
        EXPECT_EQ(review.reason.toStdString(), rows.at(i).reason);
        EXPECT_EQ(review.comment.toStdString(), rows.at(i).comment.toStdString());
    }

    // Only the checks written enter the history and the sent list.
    EXPECT_EQ(context.exportedTransactions.text(),
              QStringLiteral("1010|007|01/03/2025|") + kJose
                  + QStringLiteral(",CHK-1007|007|01/02/2025|Dee & Sons  Inc.,123456789012|007|12/31/2024|Acme Supply,"
                                   "1005|007|03/08/2024|Jane Employee,1004|007|03/07/2024|Customer Only,"
                                   "1003|007|03/06/2024|Both Names,1002|007|03/05/2024|Maple Leaf Ltd,"
                                   "1001|007|03/04/2024|Acme Supply,")
                  + kSentBeforeHistory);
    // The history above adds only the written checks, newest first, ahead of the stored history.
    // The sent list follows report order and marks the skipped 1008 as "Prior:".
    EXPECT_EQ(context.runCheckList.text(),
              QStringLiteral(",1001,1002,1003,1004,1005,123456789012,CHK-1007,1010,Prior:1008"));

    // The format is not described.
    const FormatDescription &fd = result.formatDescription;
    // These flags are returned as they stand even though the format is not described; fileLayout 2
    // comes with an empty delimiter.
    EXPECT_EQ(fd.fileLayout, 2);
    EXPECT_EQ(fd.delimiter, QString());
    EXPECT_TRUE(fd.bankSpecificFormat);
    EXPECT_FALSE(fd.describeFormat);
    EXPECT_TRUE(fd.hasHeaderRecord);
    EXPECT_FALSE(fd.hasTrailerRecord);
    EXPECT_TRUE(fd.showRecordTypes);
    // Every field description slot is empty.
    for (const QString &slot : result.fieldDescriptions)
        EXPECT_TRUE(slot.isEmpty());
}

// A report with no check to write still gives the file that holds just the payer record.
TEST_F(TruistBankIntegratedPayables, WithoutChecksWritesThePayerRecordAlone)
{
    const QString path = bankFilePath(QStringLiteral("check-print-empty.txt"));
    // A cleared check: counted, but not written.
    const QVector<CheckLine> uncounted{{"3001", "Cleared", "-10.00", "", "1/5/2025", "Acme Supply"}};
    const struct {
        const char *what;
        ReportTable report;
        int cleared;
    } cases[] = {
        {"title row only", makeCheckReport({}), 0},
        {"no check qualifies", makeCheckReport(uncounted), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases write to the same path, and each run must leave the same golden bytes.
        WriterContext context = checkPrintContext(c.report, path);
        const ExportResult result = runBankFormat(kCheckPrint, context);
        EXPECT_EQ(readFileBytes(path),
                  goldenBytes(QStringLiteral("truist-bank-integrated-payables-check-print-empty")));
        // The cleared row is the only counter either case can raise.
        EXPECT_EQ(result.clearedCount, c.cleared);
        EXPECT_EQ(counterTotal(result), c.cleared);
        EXPECT_EQ(context.runCheckList.text(), QString());
        // Empty because these contexts never get the stored history, and no check is added.
        EXPECT_EQ(context.exportedTransactions.text(), QString());
    }
}

// A company address that was never saved (or lost a required part) would
// give checks the bank cannot mail: no file, and the user is told where to
// enter it.
TEST_F(TruistBankIntegratedPayables, AnIncompleteCompanyAddressWritesNoFile)
{
    // Each case blanks one saved part: a comma alone for the city, a blank for the state, or a
    // country the check does not accept. The null case deletes every part, as if the address had
    // never been saved.
    const struct {
        const char *key;
        const char *value;
    } cases[] = {
        {"payer1", ""},   {"payerStreet1", ""}, {"payerCity", ","},           {"payerState", " "},
        {"payerZIP", ""}, {"payerCountry", ""}, {"payerCountry", "Atlantis"}, {nullptr, nullptr}, // never saved
    };
    // A folder of its own, made first, so the file can exist before each run.
    const QString folder = testScratchDir() + QStringLiteral("/check-print-unset");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/check-print.txt");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key ? c.key : "never saved");
        // Saving the full address again undoes the previous case's change, so only this case's
        // part is missing.
        saveCompanyAddress();
        if (c.key) {
            ASSERT_TRUE(savePref(kAccount + QLatin1String(c.key), QString::fromLatin1(c.value)));
        } else {
            for (const PayerAddressField &field : kPayerAddressFields)
                deletePref(kAccount + QLatin1String(field.setting.name));
        }
        // An earlier file at the path shows whether the run leaves it untouched.
        ASSERT_TRUE(writeFileBytes(path, "an older bank file\r\n"));
        FakeMessageSink messages;
        WriterContext context = checkPrintContext(checkPrintReport(checkPrintRows()), path);
        // The stored history is given so the run can be seen leaving it unchanged.
        context.exportedTransactions = ExportHistory(kSentBeforeHistory);

        const ExportResult result = runBankFormat(kCheckPrint, context);

        // -1 means no output file was opened.
        EXPECT_EQ(outputFileNumber, -1);
        EXPECT_EQ(readFileBytes(path), "an older bank file\r\n");
        // Exactly one message, pointing the user to the company address button.
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.contains(kCompanyAddressHint)) << messages.last().text.toStdString();
        EXPECT_EQ(counterTotal(result), 0);
        EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
        EXPECT_EQ(context.runCheckList.text(), QString());
    }
}

// A path inside folders that do not exist, so the file cannot be created.
TEST_F(TruistBankIntegratedPayables, AFileThatCannotBeMadeStillReturnsTheFormat)
{
    FakeMessageSink messages;
    WriterContext context = checkPrintContext(checkPrintReport(checkPrintRows()),
                                              testScratchDir() + QStringLiteral("/no/such/folder/check-print.txt"));
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);

    const ExportResult result = runBankFormat(kCheckPrint, context);

    // One message and nothing counted, yet the result still carries the format's description
    // flags.
    EXPECT_EQ(outputFileNumber, -1);
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(result.formatDescription.fileLayout, 2);
    EXPECT_TRUE(result.formatDescription.bankSpecificFormat);
    EXPECT_TRUE(result.formatDescription.hasHeaderRecord);
    EXPECT_TRUE(result.formatDescription.showRecordTypes);
    // The history is untouched, since no check was written.
    EXPECT_EQ(context.exportedTransactions.text(), kSentBeforeHistory);
}
