// "Regions Bank - iTreasury - CSV", "Cogent Bank - CSV", "Bankwell" and
// "PlainsCapital Bank - CSV": the older full template's plain comma-separated
// files, one line per check and nothing else. They share the six fields and
// differ in their order, the date, and the payee: Bankwell drops its commas,
// the other three keep them and put such a payee between double quotes.

#include "writers/writerkit.h"

namespace {

const QString kCommaDelimiter = QStringLiteral(",");

WriterPlan templateCsvPlan(bool bankSpecificFormat)
{
    WriterPlan plan = olderTemplateFrame(true);
    plan.format = {.fileLayout = 2,
                   .delimiter = kCommaDelimiter,
                   .bankSpecificFormat = bankSpecificFormat,
                   .describeFormat = true};
    return plan;
}

Field accountText()
{
    return field(Value::AccountID).describe(QStringLiteral("Account Number"), QStringLiteral("Numeric"));
}

Field checkDate(DateFormatCode code)
{
    return field(issueDateByCode(code)).describe(QStringLiteral("Date"));
}

Field checkNumber()
{
    return field(Value::CheckNumber).describe(QStringLiteral("Check Number"), QStringLiteral("Numeric"));
}

Field amount()
{
    return field(Value::Amount).describe(QStringLiteral("Amount"));
}

// The payee with the 30 characters, between double quotes when it holds a comma.
Field quotedPayee(const QString &comment)
{
    return field(cleanedPayee(kTemplatePunctuation + kCommaDelimiter))
        .quotedWhenContains(kCommaDelimiter)
        .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric"), comment);
}

Field templateRecordType()
{
    return field(recordCode(QStringLiteral("I"), QStringLiteral("V"))).describe(QStringLiteral("Record Type"));
}

const QString kQualifiedPunctuation = QStringLiteral("Punctuation is included. Text Qualifier is double-quote.");

} // namespace

ExportResult writeRegionsBankITreasuryCsv(WriterContext &context)
{
    WriterPlan plan = templateCsvPlan(false);
    plan.detail = delimitedRecord(
        kCommaDelimiter,
        {accountText(), checkDate(6), amount(), checkNumber(), quotedPayee(QString()), templateRecordType()});
    return runWriter(context, plan);
}

ExportResult writeCogentBankCsv(WriterContext &context)
{
    WriterPlan plan = templateCsvPlan(false);
    // The described lengths are the bank's; nothing is cut to them.
    plan.detail = delimitedRecord(kCommaDelimiter,
                                  {accountText().withMaxLength(17), checkDate(6), checkNumber().withMaxLength(15),
                                   amount().withMaxLength(9), quotedPayee(kQualifiedPunctuation).withMaxLength(96),
                                   templateRecordType()});
    return runWriter(context, plan);
}

ExportResult writeBankwell(WriterContext &context)
{
    WriterPlan plan = templateCsvPlan(false);
    plan.detail = delimitedRecord(kCommaDelimiter,
                                  {templateRecordType(), accountText(), checkNumber(), checkDate(1), amount(),
                                   field(cleanedPayee(kTemplatePunctuation))
                                       .describe(QStringLiteral("Payee"), QStringLiteral("USAlphaNumeric"),
                                                 QStringLiteral("Punctuation is included."))});
    return runWriter(context, plan);
}

ExportResult writePlainsCapitalBankCsv(WriterContext &context)
{
    WriterPlan plan = templateCsvPlan(true);
    plan.detail = delimitedRecord(kCommaDelimiter,
                                  {accountText(), checkNumber(), amount(), checkDate(4),
                                   quotedPayee(kQualifiedPunctuation), templateRecordType()});
    return runWriter(context, plan);
}
