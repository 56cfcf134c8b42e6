#pragma once
// The report shared by the tests of the counters-only fixed-width writers:
// every kind of row they treat differently, in report order.

#include "foundation/outputfile.h"
#include "writertestkit.h"

inline const QString kCountersOnlyLongPayee = QStringLiteral(
    "Jos\u00e9 M\u00fcller & S\u00f6hne #2, Line\r\nBreak\tCo \u2013 Supplies and Equipment for All Seasons, Ltd. of "
    "Springfield");
// Checks 1008 and 1016 were sent before.
inline const QString kCountersOnlyHistory
    = QStringLiteral("1008|003|06/01/2024|Old Payee,1016|003|06/01/2024|Old Void|VOID,");

// The comments say where a row lands in a format that takes voids under the
// frame's counting chain, with the alphanumeric option and skipPriorChecks
// on (and where Hampshire First Bank, which takes no voids, differs).
inline QVector<CheckLine> countersOnlyRows()
{
    return {
        {"1001", "", "-1,234.56", "", "1/15/2025", "Acme Supply"},
        {"1002", "", "0.00", "VOID: 75.00", "2/3/2025", "Bolt Hardware"},      // Hampshire: voided
        {"1003", "", "0.00", "Void", "2/4/2025", "Cory Lane"},                 // names no amount; Hampshire: voided
        {"1004", "Cleared", "0.00", "VOID: 12.34", "2/5/2025", "Dana Oak"},    // written; Hampshire: voided
        {"1005", "Cleared", "-25.00", "VOID: 25.00", "2/6/2025", "Eve Stone"}, // an issue (not 0), cleared
        {"A-1006", "", "-1.00", "", "7/4/2024", "Smith, Jones & Co"},          // written as 1006
        {"1007", "", "-5.00", "", "12/31/2024", kCountersOnlyLongPayee},
        {"1008", "", "-10.00"},                                         // sent before
        {"1009", "Cleared", "-10.00"},                                  // cleared
        {"", "", "-10.00"},                                             // no number
        {"ABC", "", "-10.00"},                                          // not a number
        {"1011", "", "250.00"},                                         // a deposit: other reasons
        {"1012", "", "-10.00", "", "7/32/2025"},                        // no date: other reasons
        {"1013", "", "-100,000,000.00", "", "3/1/2024", "Big Builder"}, // 11 digits of cents
        {"1014", "Uncleared", "0.00"},                                  // counted nowhere
        {"1015", "Uncleared", "-20.00", "", "1/2/2025", ""},            // written, no payee
        {"1016", "", "0.00", "VOID: 5.00"},                             // a void sent before
        {"1017", "", "0.00"},                                           // counted nowhere
        {"", "", "", "", "", "Total for Checking"},                     // counted nowhere
    };
}

// The lines of a bank file without their CR LF; fails the test when a line
// does not end in CR LF.
inline QList<QByteArray> bankFileLines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines.takeLast(), QByteArray()) << "the last line ends in CR LF";
    for (QByteArray &line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
        line.chop(1);
    }
    return lines;
}

// The numbers a sent list names as sent (not "Prior:"), newest first, as
// the history must hold them.
inline QStringList sentNewestFirst(const QString &sentList)
{
    QStringList numbers;
    for (const QString &number : sentList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!number.startsWith(QLatin1String("Prior:")))
            numbers.prepend(number);
    }
    return numbers;
}

// The file bankFormatName writes for a report of its title row alone (run by
// its name, as the export run does); no row is counted or sent.
inline QByteArray titleRowOnlyFile(const QString &bankFormatName, const QString &fileName, const QString &bankID)
{
    const QString path = bankFilePath(fileName + QStringLiteral("-empty.txt"));
    WriterContext context = makeWriterContext(makeCheckReport({}), path);
    context.bankID = bankID;
    context.bankFormatName = bankFormatName;

    const ExportResult result = runBankFormat(bankFormatName, context);

    EXPECT_GT(outputFileNumber, 0);
    EXPECT_EQ(counterTotal(result), 0);
    EXPECT_EQ(context.runCheckList.text(), QString());
    EXPECT_EQ(context.exportedTransactions.text(), QString());
    return readFileBytes(path);
}
