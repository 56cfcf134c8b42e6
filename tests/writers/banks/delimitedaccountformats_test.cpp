// The comma- and Tab-separated formats from "US Bank - Issue Maintenance USB
// Standard" to "Mercantil Bank": one report through every format by its bank
// format name, each file compared with its golden file (written by
// tests/data/writers/banks/delimited-account-formats.py from the line
// layouts).

#include "delimitedformatcase.h"

namespace {

// Longer than every payee field, with a comma, "&", an accent, CR LF and a Tab.
const QString kLongPayee = QStringLiteral("Ren\u00e9e & Fils Wholesale, Ltd\r\nNorth Dock\tPaint & Glass, Tile and "
                                          "Stone Supply for Homes, Shops and Offices of the Whole Eastern "
                                          "Seaboard and of the Gulf Coast States, Puerto Rico, the Virgin Islands "
                                          "and the Bahamas, Free Delivery");

// Sent before: check 1008, and check 1020 as a void.
const QString kStoredHistory = QStringLiteral("1020|003|06/01/2025|Old Payee|VOID,") + kSentBeforeHistory;

// Every kind of row the formats treat differently, then the rows they count.
ReportTable accountFormatsReport()
{
    QVector<CheckLine> lines{
        {"101", "", "-12.34", "", "7/3/2026", "Smith, Jones & Co"},
        {"102", "", "0.00", "VOID: 75.00", "7/4/2026", "A  &  B, Inc"},              // a void naming its amount
        {"103", "", "0.00", "Void", "7/5/2026", "J. Smith & Co."},                   // a void naming none
        {"104", "Cleared", "0.00", "VOID: 20.00", "7/6/2026", "Smith & Sons, Inc."}, // a cleared void of 0
        {"105", "Cleared", "-30.00", "VOID: 30.00", "7/7/2026", "Cleared Void"},     // cleared, not 0: an issue
        {"A-106", "", "-1.00", "", "7/8/2026", kLongPayee},                          // letters, option on
        {"107", "", "-123,456,789.01", "", "7/9/2026", "Big Check"},                 // 12 characters of amount
        {"108", "", "-9,000,000,000,000,000.00", "", "7/10/2026", "Bigger Check"},   // 19 characters
        {"109", "", "-5.00", "", "7/11/2026", "Tab\tand \"Quote\", Ltd"},
        {"12345678901234", "", "-2.50", "", "7/12/2026", "Acme Supply, Inc."}, // 14 digits
        {"111", "Uncleared", "-20.00", "", "7/13/2026", "Uncle Ared"},
        {"", "", "0.00", "VOID: 5.00", "7/14/2026", "Blank Void"}, // a void without a number
        {"1020", "", "0.00", "VOID: 9.00", "7/15/2026", "Void Sent Before"},
        {"1021", "Cleared", "0.00", "", "7/16/2026", "Cleared Zero"},
    };
    return makeCheckReport(lines + countedRows());
}

const DelimitedFormat kFormats[] = {
    {"UsBankIssueMaintenanceUsbStandard", "US Bank - Issue Maintenance USB Standard",
     "us-bank-issue-maintenance-usb-standard", 9, 3, 0, 2, 3,
     ",101,102,103,104,A-106,107,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"FifthThirdBankCsv", "Fifth Third Bank - CSV", "fifth-third-bank-csv", 9, 3, 0, 2, 3,
     ",101,102,103,104,A-106,107,109,12345678901234,111,Prior:1020,Prior:1008", "T,,0,,03/09/2025,0\r\n"},
    {"BankOfAmericaCashProOnlineCsv", "Bank of America - Cash Pro Online CSV", "bank-of-america-cash-pro-online-csv", 7,
     3, 4, 1, 2, ",101,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"UnionBankPayeeCsv", "Union Bank - Payee - CSV", "union-bank-payee-csv", 10, 3, 0, 2, 2,
     ",101,102,103,104,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"VentureBank", "Venture Bank", "venture-bank", 10, 3, 0, 2, 2,
     ",101,102,103,104,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    // No void step: the void without a number counts as a blank number.
    {"AllegianceBankTx", "Allegiance Bank - TX", "allegiance-bank-tx", 9, 3, 0, 2, 3,
     ",101,102,103,104,A-106,107,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"GreatSouthernBankMo", "Great Southern Bank - MO", "great-southern-bank-mo", 7, 3, 4, 1, 2,
     ",101,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"HuntingtonBankCsv", "Huntington Bank - CSV", "huntington-bank-csv", 7, 3, 4, 1, 2,
     ",101,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"BbvaBankCsv", "BBVA Bank - CSV", "bbva-bank-csv", 10, 3, 1, 1, 2,
     ",101,102,103,104,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    // Cleared checks are written ("C", and the cleared void "V"; 105, a
    // "VOID" memo at -30.00, is an issue "C"); only the cleared check of
    // amount 0 counts as cleared.
    {"FirstTrustBankCsv", "First Trust Bank - CSV", "first-trust-bank-csv", 12, 1, 1, 1, 2,
     ",101,102,103,104,105,A-106,107,108,109,12345678901234,111,Prior:1020,1007,Prior:1008", ""},
    {"UnitedBankCtMaCsv", "United Bank - CT & MA - CSV", "united-bank-ct-ma-csv", 10, 3, 1, 1, 2,
     ",101,102,103,104,A-106,107,108,109,12345678901234,111,Prior:1020,Prior:1008", ""},
    {"MercantilBank", "Mercantil Bank", "mercantil-bank", 9, 3, 1, 1, 3,
     ",101,102,103,104,A-106,107,109,12345678901234,111,Prior:1020,Prior:1008", ""},
};

class DelimitedAccountFormats : public BankWriterTest, public ::testing::WithParamInterface<DelimitedFormat> {};

WriterContext formatContext(const ReportTable &report, const QString &path)
{
    WriterContext context = makeWriterContext(report, path);
    context.accountID = QStringLiteral("12,345678901234567890123456789012345678"); // a comma adds no field
    context.bankID = QStringLiteral("0123456789012");
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(kStoredHistory);
    return context;
}

} // namespace

TEST_P(DelimitedAccountFormats, WritesItsGoldenFileAndCountsWhatItLeavesOut)
{
    // The void sent before counts as sent before; every row but the heading
    // line and the zero amount counts.
    expectDelimitedRun(GetParam(), formatContext, accountFormatsReport(), 2, 20,
                       {QStringLiteral("1020"), QStringLiteral("1008")});
}

TEST_P(DelimitedAccountFormats, WritesOnlyItsTrailerWithoutChecksAndNothingWithoutAColumn)
{
    expectFilesWithoutChecks(GetParam(), formatContext);
}

INSTANTIATE_TEST_SUITE_P(Banks, DelimitedAccountFormats, ::testing::ValuesIn(kFormats), delimitedFormatTestName);

class FifthThirdBankCsv : public BankWriterTest {};

// The trailer counts issues and voids together and sums what their lines
// hold (a void at the amount its memo names) in plain dollars.
TEST_F(FifthThirdBankCsv, TrailerCountsEveryLineAndTotalsItsAmountsInPlainDollars)
{
    const struct {
        QVector<CheckLine> lines;
        QByteArray file;
    } cases[] = {
        {{{"1", "", "-100.00", "", "7/3/2026", "Smith, Jones LLC"},
          {"2", "", "-25.50", "", "7/3/2026", "Acme Supply"},
          {"3", "", "0.00", "VOID: 40.00", "7/3/2026", "Bolt"}},
         "I,000000123,12-345678,1,07/03/2026,100.00,\"Smith, Jones LLC\",\r\n"
         "I,000000123,12-345678,2,07/03/2026,25.50,Acme Supply,\r\n"
         "V,000000123,12-345678,3,07/03/2026,40.00,Bolt,\r\n"
         "T,,3,,03/09/2025,165.5\r\n"},
        {{{"1", "", "-60.00", "", "7/3/2026", "Acme Supply"}, {"2", "", "-40.00", "", "7/3/2026", "Bolt"}},
         "I,000000123,12-345678,1,07/03/2026,60.00,Acme Supply,\r\n"
         "I,000000123,12-345678,2,07/03/2026,40.00,Bolt,\r\n"
         "T,,2,,03/09/2025,100\r\n"},
    };
    for (const auto &c : cases) {
        const QString path = bankFilePath(QStringLiteral("fifth-third.csv"));
        WriterContext context = makeWriterContext(makeCheckReport(c.lines), path);
        context.bankID = QStringLiteral("123");

        runBankFormat(QStringLiteral("Fifth Third Bank - CSV"), context);

        EXPECT_EQ(readFileBytes(path), c.file);
    }
}
