#pragma once
// Running a bank writer in a test: a small report, a context around it, and
// what the writer left behind (the file's bytes, the result, the history, the
// sent list and the review rows).

#include "../intake/checkreport.h"
#include "platform/clock.h"
#include "testenv.h"
#include "writers/writerkit.h"
#include "writers/writerregistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

// A history that holds check 1008, sent before.
inline const QString kSentBeforeHistory = QStringLiteral("1008|003|06/01/2025|Old Payee,");

// Report rows that a counting writer leaves out, one for each way of being
// counted: cleared, sent before (with kSentBeforeHistory and
// skipPriorChecks), no number, not a number, and under other reasons a
// deposit and a date that is no date; a heading line and a zero amount are
// counted nowhere.
inline QVector<CheckLine> countedRows()
{
    return {
        {"1007", "Cleared", "-10.00"},
        {"1008", "", "-10.00"},
        {"", "", "-10.00"},
        {"ABC", "", "-10.00"},
        {"", "", "", "", "", "Total for Checking"},
        {"1009", "", "0.00"},
        {"1011", "", "250.00"},
        {"1012", "", "-10.00", "", "7/32/2025"},
    };
}

// A writer test whose "today" is 9 March 2025, 08:00; the clock and the
// alphanumeric option are reset after each test.
class BankWriterTest : public ::testing::Test {
protected:
    void SetUp() override { setClock(&m_clock); }
    void TearDown() override
    {
        setClock(nullptr);
        alphaNumericChecksAllowed = false;
    }

    FixedClock m_clock{QDateTime(QDate(2025, 3, 9), QTime(8, 0))};
};

// The bytes of tests/data/writers/<name>.golden.
inline QByteArray goldenBytes(const QString &name)
{
    return readFileBytes(testDataPath(QStringLiteral("writers/banks/") + name + QStringLiteral(".golden")));
}

// Runs the writer registered under bankFormatName, as the run does.
inline ExportResult runBankFormat(const QString &bankFormatName, WriterContext &context)
{
    const std::optional<ExportResult> result = callBankWriter(bankFormatName, context);
    EXPECT_TRUE(result.has_value()) << bankFormatName.toStdString() << " is not registered";
    return result.value_or(ExportResult());
}

// A fresh path for a bank file in the test's scratch folder.
inline QString bankFilePath(const QString &name)
{
    const QString folder = testScratchDir() + QStringLiteral("/bankfiles");
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile::remove(path);
    return path;
}

// A context over report with the values most writers read.
inline WriterContext makeWriterContext(const ReportTable &report, const QString &path)
{
    WriterContext context;
    context.reportTable = report;
    context.outputFileName = path;
    context.accountID = QStringLiteral("12-345678");
    context.bankID = QStringLiteral("071000013");
    context.batchNum = 7;
    return context;
}

// The lines of a bank file as bytes, each ended by CR LF.
inline QByteArray crlfLines(std::initializer_list<QByteArray> lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The sum of every counter of a result.
inline int counterTotal(const ExportResult &r)
{
    return r.exportedCount + r.blankNumberCount + r.nonNumericNumberCount + r.clearedCount + r.voidedCount
        + r.zeroAmountCount + r.notVoidedCount + r.priorExportCount + r.noPayeeCount + r.noStreetCount + r.noCityCount
        + r.noStateCount + r.noZipCount + r.noCountryCount + r.invalidZipCount + r.disallowedCountryCount
        + r.otherReasonCount;
}

// The check numbers of a history's entries, newest first.
inline QStringList historyNumbers(const QString &history)
{
    QStringList numbers;
    for (const QString &entry : history.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.append(entry.section(QLatin1Char('|'), 0, 0));
    return numbers;
}

// The check numbers of the history that a run leaves when it sent the checks
// of sentList (its "Prior:" entries aside) in front of the stored ones.
inline QStringList historyAfterSending(const QString &sentList, const QStringList &stored)
{
    QStringList newestFirst;
    for (const QString &number : sentList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!number.startsWith(QLatin1String("Prior:")))
            newestFirst.prepend(number);
    }
    return newestFirst + stored;
}

// A format description's flags as one text, to compare whole.
inline QString formatFlags(const FormatDescription &f)
{
    return QStringLiteral("layout %1, delimiter \"%2\", bankSpecific %3, describe %4, header %5, trailer %6, "
                          "recordTypes %7")
        .arg(f.fileLayout)
        .arg(f.delimiter)
        .arg(f.bankSpecificFormat)
        .arg(f.describeFormat)
        .arg(f.hasHeaderRecord)
        .arg(f.hasTrailerRecord)
        .arg(f.showRecordTypes);
}

// All twenty field description slots, the free ones "".
inline QStringList descriptionSlots(const ExportResult &r)
{
    return QStringList(r.fieldDescriptions.begin(), r.fieldDescriptions.end());
}

// A writer that keeps counters only: no review rows, no format description.
inline void expectCountersOnly(const ExportResult &result, const WriterContext &context)
{
    EXPECT_EQ(context.reviewRows.size(), 1);
    EXPECT_EQ(formatFlags(result.formatDescription), formatFlags(FormatDescription()));
    EXPECT_EQ(descriptionSlots(result), QStringList(kFieldDescriptionSlots, QString()));
}

// Review rows as texts "reportRow|included|reason|comment", to compare whole.
inline QStringList reviewTexts(const QVector<ReviewRow> &rows)
{
    QStringList texts;
    for (const ReviewRow &r : rows)
        texts.append(QStringLiteral("%1|%2|%3|%4").arg(r.reportRow).arg(r.included).arg(r.reason, r.comment));
    return texts;
}

// The expected slots: the given description lines, then "" up to twenty.
inline QStringList describedSlots(QStringList lines)
{
    while (lines.size() < kFieldDescriptionSlots)
        lines.append(QString());
    return lines;
}

// The review rows that were filled, one line each: "row|OK|" for a check
// written, "row|reason|comment" for a row left out (an entry that names
// another row than its own, or an "OK" not marked included, shows as such).
inline QStringList reviewTable(const QVector<ReviewRow> &reviewRows)
{
    QStringList lines;
    for (int row = 0; row < reviewRows.size(); ++row) {
        const ReviewRow &r = reviewRows.at(row);
        if (r.reportRow == 0 && !r.included && r.reason.isEmpty())
            continue;
        QString line = QStringLiteral("%1|%2|%3").arg(row).arg(r.reason, r.comment);
        if (r.reportRow != row)
            line += QStringLiteral(" (entry of row %1)").arg(r.reportRow);
        if (r.included != (r.reason == QLatin1String("OK")))
            line += r.included ? QStringLiteral(" (included)") : QStringLiteral(" (not included)");
        lines.append(line);
    }
    return lines;
}

// A test name made of the letters and digits of a bank format name
// ("M&T Bank - Web InfoPLU$ CSV" gives "MTBankWebInfoPLUCSV"), for the
// parameterized suites that run one case per format.
inline std::string formatTestName(const QString &bankFormatName)
{
    std::string name;
    for (QChar c : bankFormatName) {
        if (c.unicode() < 128 && c.isLetterOrNumber())
            name += char(c.unicode());
    }
    return name;
}

// The counters of a result that are not 0, in a fixed order
// ("exported=6 cleared=1 other=2"), so that one comparison checks them all.
inline QString nonZeroCounters(const ExportResult &r)
{
    const std::pair<const char *, int> counters[] = {
        {"exported", r.exportedCount},
        {"prior", r.priorExportCount},
        {"voided", r.voidedCount},
        {"notVoided", r.notVoidedCount},
        {"cleared", r.clearedCount},
        {"zeroAmount", r.zeroAmountCount},
        {"blankNumber", r.blankNumberCount},
        {"nonNumeric", r.nonNumericNumberCount},
        {"noPayee", r.noPayeeCount},
        {"noStreet", r.noStreetCount},
        {"noCity", r.noCityCount},
        {"noState", r.noStateCount},
        {"noZip", r.noZipCount},
        {"noCountry", r.noCountryCount},
        {"invalidZip", r.invalidZipCount},
        {"disallowedCountry", r.disallowedCountryCount},
        {"other", r.otherReasonCount},
    };
    QStringList parts;
    for (const auto &[name, value] : counters) {
        if (value != 0)
            parts.append(QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value));
    }
    return parts.join(QLatin1Char(' '));
}
