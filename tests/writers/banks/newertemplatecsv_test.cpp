// The comma-separated writers of the newer full template over report R, each
// format by its exact name.

#include "templatereport.h"

namespace {

FormatDescription newerCsvFormat(bool bankSpecificFormat)
{
    return {.fileLayout = 2, .delimiter = QStringLiteral(","), .bankSpecificFormat = bankSpecificFormat,
            .describeFormat = true};
}

const QString kPayeeNoCommas =
    QStringLiteral("Payee|%1|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. No commas.");

std::vector<TemplateFormat> newerCsvFormats()
{
    const QStringList onpointe = fieldLines({
        "ABA Routing Number|1|Numeric|9|-1|-1|", "Account Number|2|Numeric|10|-1|-1|",
        "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Check Number|4|Numeric|13|-1|-1|",
        "Date|5|MM/DD/YYYY|-1|-1|-1|", kPayeeNoCommas.arg(6), "Record Type|7|I/V|-1|-1|-1|I for issue / V for void",
    });
    return {
        {"Onpointe Treasury - CSV", "onpointe-old-national-csv", 0, newerCsvFormat(false), onpointe, templateReasons(),
         QByteArray()},
        {"Old National Bank - CSV", "onpointe-old-national-csv", 0, newerCsvFormat(false), onpointe, templateReasons(),
         QByteArray()},
        {"First National Bank of Pennsylvania - Positive Pay - CSV", "first-national-bank-of-pennsylvania-csv", 0,
         newerCsvFormat(false),
         fieldLines({"Check Number|1|Numeric|-1|-1|-1|", "Amount|2|#0.00|-1|-1|-1|Amount with decimal",
                     kPayeeNoCommas.arg(3), "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Record Type|5|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), QByteArray()},
        {"Busey Bank", "busey-bank", 0, newerCsvFormat(true),
         fieldLines({"Check Number|1|Numeric|-1|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", kPayeeNoCommas.arg(4)}),
         templateReasons({{kVoidNamedRow, QStringLiteral("Voided")},
                          {kVoidBareRow, QStringLiteral("Voided")},
                          {kClearedVoidRow, QStringLiteral("Voided")}}),
         QByteArray()},
    };
}

class NewerTemplateCsv : public TemplateFormatTest {};

} // namespace

TEST_P(NewerTemplateCsv, WritesReportR)
{
    expectTemplateRun(GetParam());
}

TEST_P(NewerTemplateCsv, WritesAReportOfTitlesOnly)
{
    expectTitleOnlyRun(GetParam());
}

TEST_P(NewerTemplateCsv, WritesNothingWhenAColumnIsMissing)
{
    expectMissingColumnRun(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, NewerTemplateCsv, ::testing::ValuesIn(newerCsvFormats()), templateTestName);
