#include "writers/banks/payeeaddress.h"

#include "foundation/addresscodes.h"
#include "foundation/textfilters.h"
#include "foundation/textutil.h"
#include "intake/columnlookup.h"

#include <array>

namespace {

// The six column titles of one contact list, name column first.
using ContactColumns = std::array<const char *, 6>;

const ContactColumns kVendorColumns{"Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country"};
const ContactColumns kCustomerColumns{"Customer Full Name", "Bill Street", "Bill City",
                                      "Bill State",         "Bill ZIP",    "Bill Country"};
const ContactColumns kEmployeeColumns{"Employee", "Street", "City", "State", "ZIP", "Country"};

// The address of name in one list; nothing when the list lacks a column or
// holds no such contact.
std::optional<PayeeAddress> findInList(const QString &upperName, const ReportTable &list, const ContactColumns &titles)
{
    std::array<int, 6> columns{};
    for (size_t i = 0; i < titles.size(); ++i) {
        columns[i] = getColumnIndex(QLatin1String(titles[i]), list);
        if (columns[i] == 0)
            return std::nullopt;
    }
    for (int row = 2; row <= list.rowCount(); ++row) {
        if (list.cell(row, columns[0]).toUpper() != upperName)
            continue;
        return PayeeAddress{list.cell(row, columns[0]), list.cell(row, columns[1]), list.cell(row, columns[2]),
                            list.cell(row, columns[3]), list.cell(row, columns[4]), list.cell(row, columns[5])};
    }
    return std::nullopt;
}

} // namespace

PayeeAddress findPayeeAddress(const QString &name, const ReportTable &vendorContacts,
                              const ReportTable &customerContacts, const ReportTable &employeeContacts)
{
    const QString upperName = name.toUpper();
    const std::pair<const ReportTable *, const ContactColumns *> lists[] = {
        {&vendorContacts, &kVendorColumns},
        {&customerContacts, &kCustomerColumns},
        {&employeeContacts, &kEmployeeColumns},
    };
    for (const auto &[list, titles] : lists) {
        if (const std::optional<PayeeAddress> found = findInList(upperName, *list, *titles))
            return *found;
    }
    return PayeeAddress();
}

PayeeAddressAssessment assessPayeeAddress(const PayeeAddress &address)
{
    PayeeAddressAssessment a;
    // The state's code where it has one; an empty country is taken from it.
    const QString state = getStateCode(address.state);
    const QString country = getCountryFromState(state, address.country);
    a.countryCode = getCountryCode(country);
    a.street = cleanTextWithoutAccents(address.street, kCheckPrintStreetCharacters, kCheckPrintRemovedCharacters);
    a.city = lettersAndSpacesOnly(address.city);
    a.state = lettersAndSpacesOnly(state);
    const bool unitedStates = a.countryCode == QLatin1String("US");
    const bool canada = a.countryCode == QLatin1String("CA");
    a.zip = unitedStates ? formatZipCode(address.zip) : address.zip;

    QString issues;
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
    issue(!isBlank(state) && (unitedStates || canada) && !isValidStateCode(state, a.countryCode),
          &ExportResult::noStateCount, QStringLiteral(" invalid state:'") + address.state + QStringLiteral("';"));
    issue(!a.countryCode.isEmpty() && !unitedStates && !canada, &ExportResult::disallowedCountryCount,
          QStringLiteral(" disallowed country:'") + country + QStringLiteral("';"));
    issue(isBlank(address.zip), &ExportResult::noZipCount, QStringLiteral(" missing ZIP/postal code;"));
    issue(unitedStates && !isBlank(address.zip) && !isValidZipCode(address.zip), &ExportResult::invalidZipCount,
          QStringLiteral(" invalid ZIP:'") + address.zip + QStringLiteral("';"));
    issue(a.countryCode.isEmpty(), &ExportResult::noCountryCount, QStringLiteral(" missing country;"));

    a.usable = a.counter == nullptr;
    if (!a.usable) {
        issues.chop(1);
        a.comment = QStringLiteral("Address issues:") + issues;
    }
    return a;
}
