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
        {"MidFirst Bank", "midfirst-bank", 0,
         {.fileLayout = 2, .delimiter = QStringLiteral(","), .describeFormat = true, .hasHeaderRecord = true},
         fieldLines({"Routing Number|1|Numeric|-1|-1|-1|ABA/TRC", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Amount|4|#0.00|-1|-1|-1|Amount with decimal",
                     "Issued Date|5|MMDDYY|-1|-1|-1|", "Issue Type|6|Issue/Void|-1|-1|-1|Issue for issue / Void for void",
                     "Issue Action|7|Add|-1|-1|-1|Always 'Add'", kPayeeNoCommas.arg(8)}),
         templateReasons(), "ABA/TRC,Account,Check Number,Amount,Issued Date,Issue Type,Issue Action,Payee\r\n"},
        {"Citizens Business Bank - California", "citizens-business-bank-california", 0, newerCsvFormat(false),
         fieldLines({"Record Type|1|I/V|-1|-1|-1|I for issue / V for void", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|5|#0.00|-1|-1|-1|Amount with decimal",
                     "Payee|6|USAlphaNumeric+|-1|-1|-1|AlphaNumeric with select punctuation. Commas included using "
                     "double-quote text qualifier."}),
         templateReasons(), QByteArray()},
        {"First Citizens Bank - CSV #1", "first-citizens-bank-csv-1", 0, newerCsvFormat(true),
         fieldLines({"Bank Code|1|Numeric|3|-1|-1|", "ABA Routing Number|2|Numeric|9|-1|-1|",
                     "Account Number|3|Numeric|34|-1|-1|", "Issue/Void Indicator|4|I/V|1|-1|-1|I for issue / V for void",
                     "Amount|5|#0|11|-1|-1|Amount in cents - without decimal", "Date|6|MMDDYYYY|8|-1|-1|",
                     "Check Number|7|Numeric|10|-1|-1|",
                     "Payee|8|USAlphaNumeric+|80|-1|-1|AlphaNumeric with select punctuation. No commas."}),
         templateReasons(), QByteArray()},
        {"Truist Bank - Digital Treasury - System Defined - CSV", "truist-bank-digital-treasury-csv", 0,
         newerCsvFormat(true),
         fieldLines({"Account Number|1|Numeric|34|-1|-1|", "Record Type|2|I/V|1|-1|-1|I for issue / V for void",
                     "Amount|3|#0|11|-1|-1|Amount in cents - without decimal", "Date|4|MMDDYYYY|8|-1|-1|",
                     "Check Number|5|Numeric|10|-1|-1|",
                     "Payee|6|USAlphaNumeric+|80|-1|-1|AlphaNumeric with select punctuation. No commas."}),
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
