/*
 * Checks, trims, loads and stores an account's payer name and address. checkPayerAddress works on
 * the texts as entered: it works out the country code, formats a ZIP for countries that use United
 * States ZIP codes, and then firstProblem finds the first rule that fails. payerAddressToStore,
 * loadPayerAddress and savePayerAddress all walk kPayerAddressFields, so the field order there is
 * the order of reading and storing.
 */
#include "foundation/payeraddress.h"

#include "foundation/addresscodes.h"
#include "foundation/prefs.h"
#include "foundation/textutil.h"

#include <QStringList>

const std::array<PayerAddressField, 8> kPayerAddressFields = {{
    {Setting::payer1, &PayerAddress::payer1},
    {Setting::payer2, &PayerAddress::payer2},
    {Setting::payerStreet1, &PayerAddress::payerStreet1},
    {Setting::payerStreet2, &PayerAddress::payerStreet2},
    {Setting::payerCity, &PayerAddress::payerCity},
    {Setting::payerState, &PayerAddress::payerState},
    {Setting::payerZIP, &PayerAddress::payerZIP},
    {Setting::payerCountry, &PayerAddress::payerCountry},
}};

namespace {

const QString kMissingTitle = QStringLiteral("Missing Required Information");

// Countries whose addresses use United States ZIP codes.
bool usesUSZipCodes(const QString &countryCode)
{
    // Country codes as getCountryCode gives them; an unknown country gives no match, so its ZIP is
    // kept as entered.
    static const QStringList codes = {QStringLiteral("US"), QStringLiteral("PR"), QStringLiteral("UM"),
                                      QStringLiteral("GU"), QStringLiteral("VI"), QStringLiteral("AS")};
    return codes.contains(countryCode);
}

std::optional<PayerAddressProblem> firstProblem(const PayerAddress &entered, const QString &countryCode,
                                                const QString &formattedZip)
{
    const struct {
        const QString &text;
        const char *message;
    } required[] = {
        {entered.payer1, "The Payer name is required but is blank."},
        {entered.payerStreet1, "The Payer Street is required but is blank."},
        {entered.payerCity, "The Payer City is required but is blank."},
        {entered.payerState, "The Payer State/Provence is required but is blank."},
        {entered.payerZIP, "The Payer ZIP/Postal Code is required but is blank."},
    };
    // The blank checks run in the order of the table, so the first blank one decides the message:
    // with both the name and the street blank, only the name is named.
    for (const auto &field : required) {
        if (isBlank(field.text))
            return PayerAddressProblem{QString::fromUtf8(field.message), kMissingTitle};
    }

    // Only "US" rejects a ZIP that could not be formatted; for the territories in usesUSZipCodes
    // such a ZIP is kept as entered and passes.
    if (countryCode == QLatin1String("US") && formattedZip.isEmpty())
        return PayerAddressProblem{
            QStringLiteral("The Payer ZIP must be 5 or 10 digits long in the format NNNNN or NNNNN-NNNN."),
            QStringLiteral("Invalid ZIP")};
    if (isBlank(entered.payerCountry))
        return PayerAddressProblem{QStringLiteral("The Payer Country is required but is blank."), kMissingTitle};
    // A country that is not blank but gives no code is reported as not recognized.
    if (countryCode.isEmpty())
        return PayerAddressProblem{QStringLiteral("The Payer Country '") + entered.payerCountry
                                       + QStringLiteral("' is not recognized. Enter a standard country name."),
                                   kMissingTitle};

    // The code check uses the trimmed state, but the message quotes the state as entered.
    const QString state = trimBlanks(entered.payerState);
    if (countryCode == QLatin1String("US") && !isValidStateCode(state, countryCode))
        return PayerAddressProblem{
            QStringLiteral("The State code '") + entered.payerState
                + QStringLiteral("' is not a recognized state. Enter a standard two-digit state code."),
            kMissingTitle};
    if (countryCode == QLatin1String("CA") && !isValidStateCode(state, countryCode))
        return PayerAddressProblem{
            QStringLiteral("The State code '") + entered.payerState
                + QStringLiteral("' is not a recognized province. Enter a standard two-digit province code."),
            kMissingTitle};
    return std::nullopt;
}

} // namespace

PayerAddressCheck checkPayerAddress(const PayerAddress &entered)
{
    const QString countryCode = getCountryCode(entered.payerCountry);
    PayerAddressCheck check;
    // Starts as entered, so a ZIP that does not format, or a country outside the list, is shown
    // unchanged.
    check.zipText = entered.payerZIP;
    QString formattedZip;
    if (usesUSZipCodes(countryCode)) {
        formattedZip = formatUSZipCode(entered.payerZIP);
        if (!formattedZip.isEmpty())
            check.zipText = formattedZip;
    }
    check.problem = firstProblem(entered, countryCode, formattedZip);
    return check;
}

PayerAddress payerAddressToStore(const PayerAddress &entered)
{
    PayerAddress stored;
    for (const PayerAddressField &field : kPayerAddressFields)
        stored.*field.value = trimBlanks(entered.*field.value);
    // Upper case is applied after trimming, so " ny " is stored as "NY".
    stored.payerState = stored.payerState.toUpper();
    return stored;
}

PayerAddress loadPayerAddress(const QString &accountKey)
{
    PayerAddress address;
    for (const PayerAddressField &field : kPayerAddressFields)
        address.*field.value = getSetting(field.setting, accountKey).toText();
    return address;
}

bool savePayerAddress(const QString &accountKey, const PayerAddress &address)
{
    // A PrefBatch opened while another is open does not write: its commit returns true at once,
    // and the outer batch writes the values when it commits.
    PrefBatch batch;
    for (const PayerAddressField &field : kPayerAddressFields)
        saveSetting(field.setting, accountKey, address.*field.value);
    return batch.commit();
}
