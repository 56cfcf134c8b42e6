/*
 * Builds, once per run, a name index over three contact tables, resolves a payee name to its
 * address cells, and then checks and tidies that address for printing. The constructor keeps only
 * the lists whose six columns all resolve, and indexes each one by upper-cased name to its first
 * row. find walks the kept lists in vendor, customer, employee order. assessPayeeAddress works on
 * find's result alone: it names every issue in its comment and keeps only the first issue's
 * counter.
 */
#include "writers/banks/payeeaddress.h"

#include "foundation/addresscodes.h"
#include "foundation/textfilters.h"
#include "foundation/textutil.h"
#include "intake/columnlookup.h"

#include <array>

namespace {

// The six column titles of one contact list, name column first.
using ContactColumns = std::array<const char *, 6>;

// Index 0 of each title set is the name column, and the other five follow in the order that find
// copies into PayeeAddress: street, city, state, ZIP, country.
const ContactColumns kVendorColumns{"Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country"};
const ContactColumns kCustomerColumns{"Customer Full Name", "Bill Street", "Bill City",
                                      "Bill State",         "Bill ZIP",    "Bill Country"};
const ContactColumns kEmployeeColumns{"Employee", "Street", "City", "State", "ZIP", "Country"};

} // namespace

PayeeAddressBook::PayeeAddressBook(const ReportTable &vendorContacts, const ReportTable &customerContacts,
                                   const ReportTable &employeeContacts)
{
    // The order of this array is the search order of find, so a vendor row hides a customer or
    // employee row with the same name.
    const std::pair<const ReportTable *, const ContactColumns *> lists[] = {
        {&vendorContacts, &kVendorColumns},
        {&customerContacts, &kCustomerColumns},
        {&employeeContacts, &kEmployeeColumns},
    };
    for (const auto &[table, titles] : lists) {
        List list{table, {}, {}};
        bool complete = true;
        // A column index of 0 is taken as not found, so the loop stops at the first missing title
        // and the whole list is dropped.
        for (size_t i = 0; i < titles->size() && complete; ++i) {
            list.columns[i] = getColumnIndex(QLatin1String((*titles)[i]), *table);
            complete = list.columns[i] != 0;
        }
        if (!complete)
            continue;
        // Row 1 holds the titles, so data rows run from 2 to rowCount; qMax keeps the reserve at
        // zero for an empty table.
        list.rowByName.reserve(qMax(0, table->rowCount() - 1));
        for (int row = 2; row <= table->rowCount(); ++row) {
            QString key = table->cell(row, list.columns[0]).toUpper();
            if (!list.rowByName.contains(key)) // the first row of a name wins
                list.rowByName.insert(std::move(key), row);
        }
        m_lists.push_back(std::move(list));
    }
}

PayeeAddress PayeeAddressBook::find(const QString &name) const
{
    const QString upperName = name.toUpper();
    for (const List &list : m_lists) {
        const auto found = list.rowByName.constFind(upperName);
        if (found == list.rowByName.constEnd())
            continue;
        const ReportTable &table = *list.table;
        const int row = *found;
        const std::array<int, 6> &c = list.columns;
        return PayeeAddress{table.cell(row, c[0]), table.cell(row, c[1]), table.cell(row, c[2]),
                            table.cell(row, c[3]), table.cell(row, c[4]), table.cell(row, c[5])};
    }
    // A default PayeeAddress, with an empty name, tells the caller that no list held the name.
    return PayeeAddress();
}

PayeeAddressAssessment assessPayeeAddress(const PayeeAddress &address)
{
    PayeeAddressAssessment a;
    // The state's code where it has one; an empty country is taken from it.
    const QString state = getStateCode(address.state);
    // The country is worked out from the state's code rather than the state as written, so the
    // code lookup must come first.
    const QString country = getCountryFromState(state, address.country);
    a.countryCode = getCountryCode(country);
    a.street = cleanTextWithoutAccents(address.street, kCheckPrintStreetCharacters, kCheckPrintRemovedCharacters);
    a.city = lettersAndSpacesOnly(address.city);
    a.state = lettersAndSpacesOnly(state);
    const bool unitedStates = a.countryCode == QLatin1String("US");
    const bool canada = a.countryCode == QLatin1String("CA");
    // Only a US ZIP is reformatted; a Canadian postal code is kept as written.
    a.zip = unitedStates ? formatZipCode(address.zip) : address.zip;

    QString issues;
    // Every issue that is met adds its text, but only the first one sets the counter. An address
    // missing both street and city therefore counts once, under noStreetCount, while its comment
    // names both issues.
    auto issue = [&](bool met, int ExportResult::*counter, const QString &text) {
        if (!met)
            return;
        if (!a.counter)
            a.counter = counter;
        issues += text;
    };
    issue(isBlank(a.street), &ExportResult::noStreetCount, QStringLiteral(" missing street;"));
    issue(isBlank(a.city), &ExportResult::noCityCount, QStringLiteral(" missing city;"));
    issue(isBlank(state), &ExportResult::noStateCount, QStringLiteral(" missing state;"));
    // The state is tested as a code only when it is given and the country is US or Canada, so a
    // missing state is never also reported as invalid.
    issue(!isBlank(state) && (unitedStates || canada) && !isValidStateCode(state, a.countryCode),
          &ExportResult::noStateCount, QStringLiteral(" invalid state:'") + address.state + QStringLiteral("';"));
    // An empty country code is left out here so that it is reported once, as a missing country,
    // and not also as disallowed.
    issue(!a.countryCode.isEmpty() && !unitedStates && !canada, &ExportResult::disallowedCountryCount,
          QStringLiteral(" disallowed country:'") + country + QStringLiteral("';"));
    issue(isBlank(address.zip), &ExportResult::noZipCount, QStringLiteral(" missing ZIP/postal code;"));
    issue(unitedStates && !isBlank(address.zip) && !isValidZipCode(address.zip), &ExportResult::invalidZipCount,
          QStringLiteral(" invalid ZIP:'") + address.zip + QStringLiteral("';"));
    issue(a.countryCode.isEmpty(), &ExportResult::noCountryCount, QStringLiteral(" missing country;"));

    a.usable = a.counter == nullptr;
    if (!a.usable) {
        // Drops the last ';', so " missing city;" ends the comment as "Address issues: missing
        // city".
        issues.chop(1);
        a.comment = QStringLiteral("Address issues:") + issues;
    }
    return a;
}
