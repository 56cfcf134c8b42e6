// "Bank of America - ARP/Payee Positive Pay" and its Canada variant:
// fixed-width records of 316 characters, a header, one detail per check and
// a trailer with the count and total of the details, each opening with the
// account prefix. Described (the detail record).

#include "writers/writerkit.h"

#include "foundation/textutil.h"

namespace {

// The punctuation an ARP payee keeps besides letters, digits and blanks:
// commas and double quotes included (fixed width).
const QString kArpPayeePunctuation = QStringLiteral("&'*@\\/{}:;,$=!<>-()#%.+?~_|\"");

// The first 12 characters of every record: "7114" and the last 8 of the
// account for Canada, else the last 12 of the account.
Field accountPrefix()
{
    return zeroFilled(12, [](const RecordInput &in) {
        const WriterContext &context = in.context();
        if (trimBlanks(context.arpCountry).toUpper() == QLatin1String("CANADA"))
            return QStringLiteral("7114") + zeroFill(context.accountID, 8);
        return context.accountID;
    });
}

} // namespace

ExportResult writeBankOfAmericaArpPayee(WriterContext &context)
{
    WriterPlan plan = reasonedFrame(true);
    plan.format = {.fileLayout = 1, .delimiter = QString(), .bankSpecificFormat = true, .describeFormat = true};
    plan.header = fixedRecord(316,
                              {
                                  accountPrefix(),
                                  constant(QStringLiteral("H")),
                                  filler(22),
                                  field(todayDate(QStringLiteral("MMDDYYYY"))),
                                  filler(273),
                              });
    plan.detail = fixedRecord(
        316,
        {
            accountPrefix().describe(QStringLiteral("Account Number"), QStringLiteral("Numeric")),
            field(recordCode(QStringLiteral("O"), QStringLiteral("V")))
                .describe(QStringLiteral("Record Type"), QStringLiteral("O/V"),
                          QStringLiteral("O for Issue - V for void")),
            zeroFilled(10, Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric")),
            zeroFilled(12, Value::Cents)
                .describe(QStringLiteral("Amount"), QStringLiteral("#0"), QStringLiteral("Amount - no decimal")),
            field(issueDateByCode(4)).describe(QStringLiteral("Issue Date")),
            filler(1).describe(QStringLiteral("Filler"), QStringLiteral(" ")),
            blankFilled(256, cleanedPayee(kArpPayeePunctuation))
                .describe(QStringLiteral("Payee Name"), QStringLiteral("USAlphaNumeric+"),
                          QStringLiteral("Also various formatting characters")),
            filler(16).describe(QStringLiteral("Filler"), QStringLiteral(" ")),
        });
    plan.trailer = fixedRecord(316,
                               {
                                   accountPrefix(),
                                   constant(QStringLiteral("T")),
                                   zeroFilled(10, Value::CheckCount),
                                   zeroFilled(12, Value::TotalCents),
                                   filler(281),
                               });
    return runWriter(context, plan);
}
