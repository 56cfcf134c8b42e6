// The writers of the older full template over report R, each format by its
// exact name, and the cases their formats single out.

#include "templatereport.h"

namespace {

// The older template stores only these of the format's flags: no record
// types, header or trailer flags, even for formats with a header or trailer.
FormatDescription olderFormat(int fileLayout, bool bankSpecificFormat)
{
    // Fixed-width formats (layout 1) store an empty delimiter; only layout 2 gets a comma.
    return {.fileLayout = fileLayout,
            .delimiter = fileLayout == 2 ? QStringLiteral(",") : QString(),
            .bankSpecificFormat = bankSpecificFormat,
            .describeFormat = true};
}

// The third member is 0 for comma-separated formats. For fixed-width formats it equals the last
// position the field lines cover, e.g. Truist Direct's payee starts at 41 and spans 80, ending at
// 120; Truist Digital ends at 65+80-1=144 and PNC at 131+50-1=180. Truist Direct marks R's
// too-large row with kAmountTooLargeReason, its amount field being ten characters. First American
// passes cleared, reconciled and pending rows as "OK".
std::vector<TemplateFormat> olderFormats()
{
    return {
        {"Valley Bank", "valley-bank", 0, olderFormat(2, true),
         fieldLines({"Account|1|Numeric|-1|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|", "Check Number|3|Numeric|-1|-1|-1|",
                     "Amount|4|#0.00|-1|-1|-1|Amount with decimal", "Payee|5|USAlphaNumeric|-1|-1|-1|",
                     "Record Type|6|V|-1|-1|-1|V for void"}),
         templateReasons(), "Account,Date,Check Number,Amount,Payee,Void\r\n"},
        {"Truist Bank - Direct Transmission Standard - Fixed Width",
         "truist-bank-direct-transmission-standard-fixed-width", 120, olderFormat(1, true),
         fieldLines({"Record Type|1|C/V|0|1|1|C for issue / V for void", "Account Number|2|Numeric|0|2|13|",
                     "Check Number|3|Numeric|0|15|10|", "Amount|4|#0|0|25|10|Amount in cents. No decimal",
                     "Issue Date|5|MMDDYY|0|35|6|", "Description/Payee|6|USAlphaNumeric|0|41|80|"}),
         templateReasons({{kTooLargeRow, kAmountTooLargeReason}}), ""},
        {"Truist Bank - Digital Treasury - System Defined - Fixed Width",
         "truist-bank-digital-treasury-system-defined-fixed-width", 144, olderFormat(1, true),
         fieldLines({"Account Number|1|Numeric|0|1|34|", "Record Type|2|I/V|0|35|1|I for issue / V for void",
                     "Amount|3|#0|0|36|11|Amount in cents. No decimal", "Issue Date|4|MMDDYYYY|0|47|8|",
                     "Check Number|5|Numeric|0|55|10|", "Payee Name|6|USAlphaNumeric|0|65|80|"}),
         templateReasons(), ""},
        {"PNC Pinacle - Fixed - Payee", "pnc-pinacle-fixed-payee", 180, olderFormat(1, true),
         fieldLines({"Record Type D|1|Alpha|0|1|1|", "Bank Market Identifier|2|Numeric|0|2|3|",
                     "Account Number|3|Numeric|0|5|10|", "Record Type|4|I/V|0|15|1|I for issue / V for void",
                     "Issue Date|5|MMDDYYYY|0|16|8|", "Check Number|6|Numeric|0|24|10|",
                     "Amount|7|#0|0|34|12|Amount in cents. No decimal", "Additional Data|8||0|46|15|Unused",
                     "Filler|9||0|61|20|Unused", "Payee 1|10|USAlphaNumeric|0|81|50|Check Payee",
                     "Payee 2|11|USAlphaNumeric|0|131|50|Unused"}),
         templateReasons(), "", "pnc-pinacle-fixed-payee-empty"},
        {"First American Bank Illinois - CSV", "first-american-bank-illinois-csv", 0, olderFormat(2, true),
         fieldLines({"Record Type|1|0/V|1|-1|-1|0 for issue / V for void", "Check Number|2|Numeric|10|-1|-1|",
                     "Routing Number|3|Numeric|9|-1|-1|", "Account Number|4|Numeric|16|-1|-1|",
                     "Amount|5|#0.00|10|-1|-1|Amount with decimal", "Date|6|MM/DD/YYYY|-1|-1|-1|",
                     "Payee|7|USAlphaNumeric|200|-1|-1|Punctuation is not included in the payee name."}),
         // Cleared checks go in too.
         templateReasons({{kClearedRow, "OK"}, {kReconciledRow, "OK"}, {kPendingRow, "OK"}, {kPendingLowerRow, "OK"}}),
         ""},
        {"TFNB Your Bank for Life - CSV", "tfnb-your-bank-for-life-csv", 0, olderFormat(2, false),
         fieldLines({"Account Number|1|Numeric|-1|-1|-1|", "Amount|2|#0.00|-1|-1|-1|Amount with decimal",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MM-DD-YYYY|-1|-1|-1|",
                     "Payee|5|USAlphaNumeric|-1|-1|-1|AlphaNumeric with select punctionation. No commas.",
                     "Record Type|6|V|-1|-1|-1|V for void"}),
         templateReasons(), ""},
        {"Mid Penn Bank", "mid-penn-bank", 0, olderFormat(2, true),
         fieldLines({"Account|1|Numeric|-1|-1|-1|", "Issue Date|2|MM/DD/YYYY|-1|-1|-1|", "Check #|3|Numeric|-1|-1|-1|",
                     "Amount|4|#0.00|-1|-1|-1|Amount with decimal",
                     "Issue/Void|5|1/2|-1|-1|-1|1 for issue / 2 for void", "Payee|6|USAlphaNumeric|-1|-1|-1|"}),
         templateReasons(), "Account,Issue Date,Check #,Amount,Issue/Void,Payee\r\n"},
        {"Frost Bank - Payee CSV", "frost-bank-payee-csv", 0, olderFormat(2, true),
         fieldLines({"ISSUE DATE|1|MM/DD/YYYY|-1|-1|-1|", "CHECK#|2|Numeric|-1|-1|-1|",
                     "DESCRIPTION|3|USAlphaNumeric|-1|-1|-1|", "ACCT #|4|Numeric|-1|-1|-1|",
                     "AMOUNT|5|#0.00|-1|-1|-1|Amount with decimal",
                     "TRANSACTION TYPE|6|IS/CN|-1|-1|-1|IS for issue / CN for void"}),
         templateReasons(), "ISSUE DATE,CHECK#,DESCRIPTION,ACCT #,AMOUNT,TRANSACTION TYPE\r\n"},
        {"Regions Bank - iTreasury - CSV", "regions-bank-itreasury-csv", 0, olderFormat(2, false),
         fieldLines({"Account Number|1|Numeric|-1|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Check Number|4|Numeric|-1|-1|-1|",
                     "Payee|5|USAlphaNumeric|-1|-1|-1|", "Record Type|6|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), ""},
        {"Cogent Bank - CSV", "cogent-bank-csv", 0, olderFormat(2, false),
         fieldLines({"Account Number|1|Numeric|17|-1|-1|", "Date|2|MM/DD/YYYY|-1|-1|-1|",
                     "Check Number|3|Numeric|15|-1|-1|", "Amount|4|#0.00|9|-1|-1|Amount with decimal",
                     "Payee|5|USAlphaNumeric|96|-1|-1|Punctuation is included. Text Qualifier is double-quote.",
                     "Record Type|6|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), ""},
        {"Bankwell", "bankwell", 0, olderFormat(2, false),
         fieldLines({"Record Type|1|I/V|-1|-1|-1|I for issue / V for void", "Account Number|2|Numeric|-1|-1|-1|",
                     "Check Number|3|Numeric|-1|-1|-1|", "Date|4|MMDDYY|-1|-1|-1|",
                     "Amount|5|#0.00|-1|-1|-1|Amount with decimal",
                     "Payee|6|USAlphaNumeric|-1|-1|-1|Punctuation is included."}),
         templateReasons(), ""},
        {"PlainsCapital Bank - CSV", "plainscapital-bank-csv", 0, olderFormat(2, true),
         fieldLines({"Account Number|1|Numeric|-1|-1|-1|", "Check Number|2|Numeric|-1|-1|-1|",
                     "Amount|3|#0.00|-1|-1|-1|Amount with decimal", "Date|4|MMDDYYYY|-1|-1|-1|",
                     "Payee|5|USAlphaNumeric|-1|-1|-1|Punctuation is included. Text Qualifier is double-quote.",
                     "Record Type|6|I/V|-1|-1|-1|I for issue / V for void"}),
         templateReasons(), ""},
    };
}

// Adds nothing to TemplateFormatTest; it gives the older formats their own suite name.
class OlderTemplate : public TemplateFormatTest {};

} // namespace

// Runs one older format over report R against its TemplateFormat entry.
TEST_P(OlderTemplate, WritesReportR)
{
    expectTemplateRun(GetParam());
}

// The same format over a report with titles and no rows.
TEST_P(OlderTemplate, WritesAReportOfTitlesOnly)
{
    expectTitleOnlyRun(GetParam());
}

// The same format over a report lacking a required column.
TEST_P(OlderTemplate, WritesNothingWhenAColumnIsMissing)
{
    expectMissingColumnRun(GetParam());
}

// Every olderFormats entry runs all three tests above, named by templateTestName.
INSTANTIATE_TEST_SUITE_P(Formats, OlderTemplate, ::testing::ValuesIn(olderFormats()), templateTestName);

namespace {

// Reuses TemplateFormatTest's setup for the PNC-only tests below.
class PncPinacleFixedPayee : public TemplateFormatTest {};

const QString kPnc = QStringLiteral("PNC Pinacle - Fixed - Payee");

// Runs PNC over the report with the given batch ID and returns the file's lines. Splitting on '\n'
// leaves an empty element after the final line end, which removeLast drops, so the size counts
// records only.
QList<QByteArray> pncLines(const ReportTable &report, const QString &batchID)
{
    const QString path = bankFilePath(QStringLiteral("pnc.txt"));
    WriterContext context = templateContext(report, path);
    context.batchID = batchID;
    runBankFormat(kPnc, context);
    QList<QByteArray> lines = readFileBytes(path).split('\n');
    lines.removeLast();
    return lines;
}

} // namespace

// The trailer counts every "D" record and totals their amounts, a void at the
// amount its memo names; its record carries the day the file is written.
TEST_F(PncPinacleFixedPayee, TheTrailerCountsAndTotalsTheChecksWritten)
{
    // Three checks give five lines: a header, three "D" records and a trailer. The issue amounts
    // are 100.00 and 25.50, and the void counts at 10.00 from its memo.
    const QList<QByteArray> lines = pncLines(makeCheckReport({{"1", "", "-100.00", "", "5/1/2024", "A"},
                                                              {"2", "", "-25.50", "", "5/2/2024", "B"},
                                                              {"3", "", "0.00", "VOID: 10.00", "5/3/2024", "C"}}),
                                             QStringLiteral("7"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(1).mid(14, 9), QByteArray("I05012024"));
    EXPECT_EQ(lines.at(3).mid(14, 9), QByteArray("V03092025")); // the fixed clock's day
    // Position 34, width 12: 10.00 from the memo written as 1000 cents.
    EXPECT_EQ(lines.at(3).mid(33, 12), QByteArray("000000001000"));
    EXPECT_EQ(lines.at(4).left(1), QByteArray("T"));
    // A 10-digit count of 3 followed by a 12-digit total: 10000+2550+1000 = 13550 cents.
    EXPECT_EQ(lines.at(4).mid(21, 22), QByteArray("0000000003000000013550"));
}

TEST_F(PncPinacleFixedPayee, TheBankIdIsZeroFilledToThreeInEveryRecord)
{
    const struct {
        const char *batchID;
        const char *field;
    } cases[] = {{"7", "007"}, {"", "000"}, {"1234", "234"}};
    for (const auto &c : cases) {
        const QList<QByteArray> lines
            = pncLines(makeCheckReport({{"1", "", "-1.00", "", "5/1/2024", "A"}}), QLatin1String(c.batchID));
        // A header, one "D" record and a trailer.
        ASSERT_EQ(lines.size(), 3) << c.batchID;
        // Offset 1, width 3 is the Bank Market Identifier slot, checked on every line including
        // the header and trailer.
        for (const QByteArray &line : lines)
            EXPECT_EQ(line.mid(1, 3), QByteArray(c.field)) << c.batchID << " " << line.constData();
    }
}
