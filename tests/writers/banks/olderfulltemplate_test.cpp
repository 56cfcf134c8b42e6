// The writers of the older full template over report R, each format by its
// exact name, and the cases their formats single out.

#include "templatereport.h"

namespace {

// The older template stores only these of the format's flags: no record
// types, header or trailer flags, even for formats with a header or trailer.
FormatDescription olderFormat(int fileLayout, bool bankSpecificFormat)
{
    return {.fileLayout = fileLayout,
            .delimiter = fileLayout == 2 ? QStringLiteral(",") : QString(),
            .bankSpecificFormat = bankSpecificFormat,
            .describeFormat = true};
}

std::vector<TemplateFormat> olderFormats()
{
    return {
        {"Valley Bank", "valley-bank", 0, olderFormat(2, true),
         fieldLines({"Account|1|Numeric|-1|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|", "Check Number|3|Numeric|-1|-1|-1|",
                     "Amount|4|#0.00|-1|-1|-1|Amount with decimal", "Payee|5|USAlphaNumeric|-1|-1|-1|",
                     "Record Type|6|V|-1|-1|-1|V for void"}),
         templateReasons(), "Account,Date,Check Number,Amount,Payee,Void\r\n"},
    };
}

class OlderTemplate : public TemplateFormatTest {};

} // namespace

TEST_P(OlderTemplate, WritesReportR)
{
    expectTemplateRun(GetParam());
}

TEST_P(OlderTemplate, WritesAReportOfTitlesOnly)
{
    expectTitleOnlyRun(GetParam());
}

TEST_P(OlderTemplate, WritesNothingWhenAColumnIsMissing)
{
    expectMissingColumnRun(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderTemplate, ::testing::ValuesIn(olderFormats()), templateTestName);
