// "Truist Bank - Integrated Payables Streamlined - Check Print": the bank
// prints and mails the checks, so the file carries addresses. Comma-separated
// lines without quoting: the company (payer) record "1" once, then for every
// check its check record "2" and the payee's address record "3". The payer's
// address comes from the account's company address settings, the payees'
// from the contact lists; a check whose payee has no name or no usable
// address is left out, before the inclusion test, with its own reason.

#include "foundation/addresscodes.h"
#include "foundation/payeraddress.h"
#include "foundation/textutil.h"
#include "intake/columnlookup.h"
#include "platform/regionalprofile.h"
#include "writers/banks/payeeaddress.h"
#include "writers/writerkit.h"

#include <QHash>

namespace {

// The program's own text, spelling included.
const QString kNoPayeeComment = QStringLiteral("Checks without a payee are not incluced.");

const QString kPayerAddressIncomplete = QStringLiteral(
    "The company name and address of this account are incomplete, so the Check Print file cannot be created.\r\n\r\n"
    "Click the Company Address button, enter the company's name, street, city, state, ZIP code and country and "
    "save them. Then try again.");

// A report row's payee as its records print it, worked out once by the
// screen and read by the records.
struct CheckPrintPayee {
    QString name; // the print name, cleaned
    PayeeAddressAssessment address;
};

// A payer value as the payer record takes it: without commas.
TextSource payerValue(const QString &text)
{
    const QString value = withoutCharacters(text, QStringLiteral(","));
    return [value](const RecordInput &) { return value; };
}

} // namespace

ExportResult writeTruistBankIntegratedPayablesCheckPrint(WriterContext &context)
{
    const PayerAddress payer = loadPayerAddress(context.accountName);
    const QString payerCountryCode = getCountryCode(withoutCharacters(payer.payerCountry, QStringLiteral(",")));
    const int nameColumn = getColumnIndex(QStringLiteral("Name"), context.reportTable);
    const int amountColumn = getColumnIndex(QStringLiteral("Amount"), context.reportTable);
    QHash<int, CheckPrintPayee> payees; // by report row
    const PayeeAddressBook addressBook(context.vendorContacts, context.customerContacts, context.employeeContacts);
    // The address found for a name and its assessment hang on the name alone:
    // worked out once per payee, not once per check.
    QHash<QString, PayeeAddressAssessment> addressByName;

    WriterPlan plan = newerTemplateFrame(false);
    // No delimiter is named in the description; the format is not described.
    plan.format = {.fileLayout = 2,
                   .delimiter = QString(),
                   .bankSpecificFormat = true,
                   .describeFormat = false,
                   .hasHeaderRecord = true,
                   .hasTrailerRecord = false,
                   .showRecordTypes = true};

    // A payer record without the company's address would be a file the bank
    // cannot print from.
    plan.unwritable = [&](const WriterContext &) -> std::optional<QString> {
        for (const QString *value : {&payer.payer1, &payer.payerStreet1, &payer.payerCity, &payer.payerState,
                                     &payer.payerZIP, &payerCountryCode}) {
            if (isBlank(withoutCharacters(*value, QStringLiteral(","))))
                return kPayerAddressIncomplete;
        }
        return std::nullopt;
    };

    plan.header = delimitedRecord(QStringLiteral(","),
                                  {
                                      constant(QStringLiteral("1")), cutTo(85, payerValue(payer.payer1)),
                                      cutTo(85, payerValue(payer.payer2)), cutTo(85, payerValue(payer.payerStreet1)),
                                      cutTo(85, payerValue(payer.payerStreet2)), cutTo(35, payerValue(payer.payerCity)),
                                      cutTo(2, payerValue(payer.payerState)), cutTo(10, payerValue(payer.payerZIP)),
                                      cutTo(2, payerValue(payerCountryCode)),
                                      field(Value::BankID),    // commas dropped by the record
                                      field(Value::AccountID), // commas dropped by the record
                                  });

    // The payee and its address are tested before the inclusion test, so a
    // row left out for them enters neither the history nor the sent list.
    // Money coming in is no check at all: the inclusion test says so.
    plan.screenRow = [&](const WriterContext &in, int row) -> std::optional<Refusal> {
        const ReportTable &report = in.reportTable;
        const std::optional<double> amount = report.cellNumber(row, amountColumn);
        if (amount && Cents::signOf(*amount) > 0)
            return std::nullopt;
        const QString &nameCell = report.cell(row, nameColumn);
        CheckPrintPayee payee;
        payee.name = cleanTextWithoutAccents(getPayeeName(nameCell, report), kCheckPrintPayeeCharacters, QString());
        if (isBlank(nameCell) || isBlank(payee.name))
            return Refusal{&ExportResult::noPayeeCount, kNoPayeeReason, kNoPayeeComment};
        // Looked up by the report's name, not by the print name.
        auto known = addressByName.constFind(nameCell);
        if (known == addressByName.constEnd())
            known = addressByName.insert(nameCell, assessPayeeAddress(addressBook.find(nameCell)));
        payee.address = *known;
        if (!payee.address.usable)
            return Refusal{payee.address.counter, kInvalidAddressReason, payee.address.comment};
        payees.insert(row, payee);
        return std::nullopt;
    };

    auto payeeText = [&payees](QString(CheckPrintPayee::*value)) {
        return [&payees, value](const RecordInput &in) { return payees.value(in.check().row).*value; };
    };
    auto addressText = [&payees](QString(PayeeAddressAssessment::*value)) {
        return [&payees, value](const RecordInput &in) { return payees.value(in.check().row).address.*value; };
    };

    const RecordLayout check = delimitedRecord(QStringLiteral(","),
                                               {
                                                   constant(QStringLiteral("2")),
                                                   cutToLast(10, Value::CheckNumber),
                                                   field(issueDateByCode(12)), // day first, as the bank reads it
                                                   field(Value::Amount),
                                                   cutTo(100, TextSource(Value::Memo).then([](const QString &memo) {
                                                       return cleanTextWithoutAccents(memo, kCheckPrintStreetCharacters,
                                                                                      kCheckPrintRemovedCharacters);
                                                   })),
                                               });
    const RecordLayout payeeAddress = delimitedRecord(QStringLiteral(","),
                                                      {
                                                          constant(QStringLiteral("3")),
                                                          cutTo(85, payeeText(&CheckPrintPayee::name)),
                                                          constant(QString()), // payee name 2
                                                          cutTo(85, addressText(&PayeeAddressAssessment::street)),
                                                          constant(QString()), // street 2
                                                          cutTo(35, addressText(&PayeeAddressAssessment::city)),
                                                          cutTo(2, addressText(&PayeeAddressAssessment::state)),
                                                          cutTo(10, addressText(&PayeeAddressAssessment::zip)),
                                                          field(addressText(&PayeeAddressAssessment::countryCode)),
                                                      });
    plan.detail = Records{check, payeeAddress};
    return runWriter(context, plan);
}
