#pragma once
// The payee's mailing address for the check-print bank format: looked up by
// name in the company's contact lists, then checked and tidied the way the
// check-print file prints it.
//
//   const PayeeAddressBook book(vendors, customers, employees); // once per run
//   const PayeeAddressAssessment address = assessPayeeAddress(book.find(nameCell));
//   if (!address.usable)
//       ++(result.*address.counter);   // and address.comment for the review file

#include "intake/exportresult.h"
#include "intake/reporttable.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

// The characters besides letters, digits and blanks that a check-print payee
// name keeps (no comma, no double quote, one backslash).
inline const QString kCheckPrintPayeeCharacters = QStringLiteral("%'+$|\\/(){}[]#@=_^<?!&;:.-");
// The characters besides letters, digits and blanks that a check-print
// street or memo keeps; after them the text is trimmed again and
// kCheckPrintRemovedCharacters are dropped.
inline const QString kCheckPrintStreetCharacters = QStringLiteral("%'+$\\/(){}[]#@=_^?!;:.-");
inline const QString kCheckPrintRemovedCharacters = QStringLiteral("<&");

// One contact's address as its contact list spells it. An empty name means
// that no contact matched (the other fields are then empty too).
struct PayeeAddress {
    QString name;
    QString street;
    QString city;
    QString state;   // state or province, as written
    QString zip;     // ZIP or postal code, as written
    QString country; // as written
};

// The company's contact lists, indexed by name once for all the lookups of
// a run. The lists must outlive the book and stay unchanged while it is used.
//
// find gives the address of the contact called name: the vendor list first,
// then the customer list, then the employee list, each only while nothing
// was found. A list is skipped when any of its six columns is missing (a list
// the run did not read has none). Names are compared in upper case and
// otherwise exactly (a trailing blank does not match); the first matching
// row of the first list that has one wins, even when its address cells are
// empty.
//   vendors:   "Vendor", "Bill Street", "Bill City", "Bill State", "Bill ZIP", "Bill Country"
//   customers: "Customer Full Name" and the same five "Bill" columns
//   employees: "Employee", "Street", "City", "State", "ZIP", "Country"
class PayeeAddressBook {
public:
    PayeeAddressBook(const ReportTable &vendorContacts, const ReportTable &customerContacts,
                     const ReportTable &employeeContacts);

    PayeeAddress find(const QString &name) const;

private:
    struct List {
        const ReportTable *table;
        std::array<int, 6> columns;    // name, street, city, state, ZIP, country
        QHash<QString, int> rowByName; // upper-cased name: its first row
    };
    std::vector<List> m_lists; // the lists that have all six columns, in search order
};

// Whether an address can be printed on a check, and how it is printed.
struct PayeeAddressAssessment {
    bool usable = false;
    // Unusable: "Address issues:" and every issue met, in this order, without
    // the final ";":
    //   " missing street;"                        noStreetCount
    //   " missing city;"                          noCityCount
    //   " missing state;"                         noStateCount
    //   " invalid state:'<state as written>';"    noStateCount
    //   " disallowed country:'<country>';"        disallowedCountryCount
    //   " missing ZIP/postal code;"               noZipCount
    //   " invalid ZIP:'<ZIP as written>';"        invalidZipCount
    //   " missing country;"                       noCountryCount
    QString comment;
    // The counter of the first issue; none for a usable address.
    int ExportResult::*counter = nullptr;

    // The fields as the payee record prints them (before its cuts).
    QString street;      // cleaned with kCheckPrintStreetCharacters
    QString city;        // letters and blanks
    QString state;       // the state's code where it has one, letters and blanks
    QString zip;         // US: NNNNN or NNNNN-NNNN; Canada: as written
    QString countryCode; // "US" or "CA"
};

// Checks an address found in a PayeeAddressBook. The state becomes its code
// when it is a known state or province; an empty country is taken from the
// state; the country must be the United States or Canada. A street or city
// that keeps no character once cleaned counts as missing, and a state that
// is no state or province code of the country is invalid. A United States
// ZIP must be NNNNN, NNNNNNNNN or NNNNN-NNNN.
PayeeAddressAssessment assessPayeeAddress(const PayeeAddress &address);
