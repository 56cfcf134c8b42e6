#pragma once
// The company (payer) name and address of an account, as the company address
// dialog keeps it and the check-print bank format prints it: eight
// per-account settings, the account name followed directly by the key name.

#include "foundation/settingskeys.h"

#include <QString>

#include <array>
#include <optional>

struct PayerAddress {
    QString payer1;
    QString payer2;
    QString payerStreet1;
    QString payerStreet2;
    QString payerCity;
    QString payerState;
    QString payerZIP;
    QString payerCountry;
};

// The eight fields in the order they are read and stored; the setting's key
// name is also the object name of the dialog's text box.
struct PayerAddressField {
    const SettingKey &setting;
    QString PayerAddress::*value;
};
extern const std::array<PayerAddressField, 8> kPayerAddressFields;

// A failed check: the text and title of the critical message box.
struct PayerAddressProblem {
    QString message;
    QString title;
};

struct PayerAddressCheck {
    // The ZIP as the dialog shows it after the check: for the United States
    // and the territories that use its ZIP codes ("US", "PR", "UM", "GU",
    // "VI", "AS") formatted as NNNNN or NNNNN-NNNN when the digits make one,
    // else as entered.
    QString zipText;
    // The first check that failed; none when the address may be stored.
    std::optional<PayerAddressProblem> problem;
};

// Checks an address as entered (texts untrimmed): the required fields, a
// United States ZIP, the country and, for the United States and Canada, the
// state or province code. Pure: reads no setting and shows nothing.
PayerAddressCheck checkPayerAddress(const PayerAddress &entered);

// The values to store: every field with its outer blanks removed and the
// state in upper case.
PayerAddress payerAddressToStore(const PayerAddress &entered);

// Reads the account's eight settings ("" for an absent or unreadable one),
// shown as stored.
PayerAddress loadPayerAddress(const QString &accountKey);

// Writes the eight settings in field order, as given. False when any write
// failed (the others are still written).
bool savePayerAddress(const QString &accountKey, const PayerAddress &address);
