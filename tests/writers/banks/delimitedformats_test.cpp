// The comma- and Tab-separated formats from "Woodforest Bank - CSV" to "BMO
// Harris Bank": one report through every format by its bank format name, each
// file compared with its golden file (written by
// tests/data/writers/banks/delimited-formats.py from the line layouts).

#include "delimitedformatcase.h"

namespace {

// Longer than every payee field, with a comma, "&", an accent, CR LF and a
// Tab; its 48th character is a blank.
const QString kLongPayee = QStringLiteral("Ren\u00e9e & Fils Wholesale, Ltd\r\nNorth Dock\tPaint & Glass, Tile and "
                                          "Stone Supply for Homes, Shops and Offices of the Whole Eastern "
                                          "Seaboard and of the Gulf Coast States");

// Every kind of row the formats treat differently, then the rows they count.
ReportTable delimitedReport()
{
    QVector<CheckLine> lines{
        {"101", "", "-12.34", "", "7/3/2026", "Smith, Jones & Co"},
        {"102", "", "0.00", "VOID: 75.00", "7/4/2026", "A  &  B, Inc"},              // a void naming its amount
        {"103", "", "0.00", "Void", "7/5/2026", "J. Smith & Co."},                   // a void naming none
        {"104", "Cleared", "0.00", "VOID: 20.00", "7/6/2026", "Smith & Sons, Inc."}, // a cleared void of 0
        {"105", "Cleared", "-30.00", "VOID: 30.00", "7/7/2026", "Cleared Void"},     // cleared, not 0: an issue
        {"A-106", "", "-1.00", "", "7/8/2026", kLongPayee},                          // letters, option on
        {"107", "", "-123,456,789.01", "", "7/9/2026", "Big Check"},                 // 12 characters of amount
        {"108", "", "-1,234,567,890,123.50", "", "7/10/2026", "Bigger Check"},       // 16 characters
        {"109", "", "-5.00", "", "7/11/2026", "Tab\tand \"Quote\", Ltd"},
        {"110", "", "-2.50", "", "7/12/2026", "Three   Blanks  Here"},
    };
    return makeCheckReport(lines + countedRows());
}

const DelimitedFormat kFormats[] = {
    {"WoodforestBankCsv", "Woodforest Bank - CSV", "woodforest-bank-csv", 8, 2, 0, 1, 3,
     ",101,102,103,104,A-106,107,109,110,Prior:1008", ""},
    {"CnlBank", "CNL Bank", "cnl-bank", 7, 2, 0, 1, 4, ",101,102,103,104,A-106,109,110,Prior:1008", ""},
    {"NexBankTx", "NexBank - TX", "nexbank-tx", 9, 2, 0, 1, 2, ",101,102,103,104,A-106,107,108,109,110,Prior:1008", ""},
    {"AmericanNationalBankOmaha", "American National Bank - Omaha", "american-national-bank-omaha", 8, 2, 0, 1, 3,
     ",101,102,103,104,A-106,107,109,110,Prior:1008", "Acount Number,Date,Check Number,Amount,Type,Payee\r\n"},
    {"WhitneyBankHancockBank", "Whitney Bank/Hancock Bank", "whitney-bank-hancock-bank", 8, 2, 0, 1, 3,
     ",101,102,103,104,A-106,107,109,110,Prior:1008", ""},
    {"PncPinacleDelimitedPayeeLegacy", "PNC Pinacle - Delimited - Payee (Legacy)", "pnc-pinacle-delimited-payee-legacy",
     8, 2, 0, 1, 3, ",101,102,103,104,A-106,107,109,110,Prior:1008", ""},
    {"AnchorBankOfMinnesotaCsv", "Anchor Bank of Minnesota - CSV", "anchor-bank-of-minnesota-csv", 9, 2, 0, 1, 2,
     ",101,102,103,104,A-106,107,108,109,110,Prior:1008", ""},
    {"SterlingSavingsBankOfWashington", "Sterling Savings Bank of Washington", "sterling-savings-bank-of-washington", 8,
     2, 0, 1, 3, ",101,102,103,104,A-106,107,109,110,Prior:1008", ""},
    // Voids are left out and counted as voids; the cleared "VOID" with an
    // amount is an issue, and counts as cleared.
    {"UnionBankPayeeTab", "Union Bank - Payee - Tab", "union-bank-payee-tab", 5, 2, 3, 1, 3,
     ",101,A-106,107,109,110,Prior:1008", ""},
    {"BmoHarrisBank", "BMO Harris Bank", "bmo-harris-bank", 8, 2, 0, 1, 3,
     ",101,102,103,104,A-106,107,109,110,Prior:1008", ""},
};

class DelimitedFormats : public BankWriterTest, public ::testing::WithParamInterface<DelimitedFormat> {};

WriterContext formatContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,34567890123456789012345"); // a comma adds no field
    context.bankID = QStringLiteral("012 345678901234567");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kSentBeforeHistory);
    return context;
}

} // namespace

TEST_P(DelimitedFormats, WritesItsGoldenFileAndCountsWhatItLeavesOut)
{
    // Every row but the heading line and the zero amount counts.
    expectDelimitedRun(GetParam(), formatContext, delimitedReport(), 1, 16, {QStringLiteral("1008")});
}

TEST_P(DelimitedFormats, WritesOnlyItsTitleLineWithoutChecksAndNothingWithoutAColumn)
{
    expectFilesWithoutChecks(GetParam(), formatContext);
}

INSTANTIATE_TEST_SUITE_P(Banks, DelimitedFormats, ::testing::ValuesIn(kFormats), delimitedFormatTestName);

// A payee with a comma goes between double quotes that count in its 50
// characters: it is trimmed, cut to make room for them (an inner quote counts
// twice, as it is written twice) and trimmed again, so the closing quote is
// never cut away.
class AmericanNationalBankOmaha : public BankWriterTest {};

TEST_F(AmericanNationalBankOmaha, KeepsAQuotedPayeeWithinFiftyCharacters)
{
    const QString fortyEight = QStringLiteral("Northern Plumbing, Heating and Air Supply Co 123");
    ASSERT_EQ(fortyEight.size(), 48);
    const struct {
        QString payee;
        QString field;
    } cases[] = {
        {fortyEight, QLatin1Char('"') + fortyEight + QLatin1Char('"')},
        {fortyEight + QStringLiteral("4"), QLatin1Char('"') + fortyEight + QLatin1Char('"')},
        {QStringLiteral("Northern Plumbing, Heating and Air Supply Co    x"),
         QStringLiteral("\"Northern Plumbing, Heating and Air Supply Co\"")}, // the blank at the cut goes
        {QStringLiteral("Northern Plumbing, Heating and Air Supply \"Co\" 123"),
         QStringLiteral("\"Northern Plumbing, Heating and Air Supply \"\"Co\"\"\"")}, // quotes count twice
        {QStringLiteral("Northern Plumbing Heating and Air Supply Company  Two"),
         QStringLiteral("Northern Plumbing Heating and Air Supply Company")}, // no comma: 50, trimmed
        {QStringLiteral("Northern Plumbing Heating and Air Supply Company, Two"),
         QStringLiteral("Northern Plumbing Heating and Air Supply Company")}, // its comma is cut away
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("anb.csv"));
        WriterContext context
            = makeWriterContext(makeCheckReport({{"101", "", "-1.00", "", "7/3/2026", c.payee}}), path);

        runBankFormat(QStringLiteral("American National Bank - Omaha"), context);

        const QByteArray file = readFileBytes(path);
        const QByteArray expected = "12-345678,07/03/2026,101,1.00,I," + c.field.toLatin1() + "\r\n";
        EXPECT_EQ(file.mid(file.indexOf("\r\n") + 2), expected) << c.payee.toStdString();
        EXPECT_LE(c.field.size(), 50);
    }
}
