// The bank file and the review file tell the same story: one void rule (a
// memo that marks a void and a zero amount) and one money rule (whole cents,
// half to even), through writers of every kind and both review files.

#include "foundation/productinfo.h"
#include "intake/exclusionreasons.h"
#include "intake/summaryreview.h"
#include "platform/regionalprofile.h"
#include "writertestkit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the bank file says of its one check: nothing (not written), or
// whether it is a void and its amount as "0.00" text.
struct BankCheck {
    bool written = false;
    bool isVoid = false;
    QString amount;
};

QString centsField(const QByteArray &digits)
{
    return Cents(digits.toLongLong()).amountText();
}

struct Format {
    const char *name;
    // The check of the first line of the file (its only detail record).
    std::function<BankCheck(const QList<QByteArray> &lines)> read;
};

const Format kFormats[] = {
    // Fixed width with a void code: cents in 21-30, "V" or "P" last.
    {"Regions Bank",
     [](const QList<QByteArray> &lines) {
         if (lines.isEmpty())
             return BankCheck{};
         return BankCheck{true, lines[0].endsWith('V'), centsField(lines[0].mid(20, 10))};
     }},
    // CSV, "C" for a void, the amount as "0.00".
    {"Chase - CSV",
     [](const QList<QByteArray> &lines) {
         if (lines.isEmpty())
             return BankCheck{};
         const QList<QByteArray> f = lines[0].split(',');
         return BankCheck{true, f[0] == "C", QString::fromLatin1(f[4])};
     }},
    // CSV of a writer that keeps review rows: "V" for a void.
    {"Amegy Bank of Texas",
     [](const QList<QByteArray> &lines) {
         if (lines.isEmpty())
             return BankCheck{};
         const QList<QByteArray> f = lines[0].split(',');
         return BankCheck{true, f[2] == "V", QString::fromLatin1(f[4])};
     }},
    // No voids: "20" records with cents in 23-32, then a trailer.
    {"Harris Nesbitt - Issued Checks",
     [](const QList<QByteArray> &lines) {
         if (lines.size() < 2)
             return BankCheck{};
         EXPECT_EQ(lines[0].mid(20, 2), "20");
         return BankCheck{true, false, centsField(lines[0].mid(22, 10))};
     }},
    // A trailer total: "I" or "V", cents in 12-23; the trailer totals the
    // "Amount" cells.
    {"TD Bank Canada CFP - 80 Byte",
     [](const QList<QByteArray> &lines) {
         if (lines.size() < 3)
             return BankCheck{};
         const BankCheck check{true, lines[1].startsWith('V'), centsField(lines[1].mid(11, 12))};
         EXPECT_EQ(centsField(lines[2].mid(10, 13)), check.isVoid ? QStringLiteral("0.00") : check.amount);
         return check;
     }},
};

QList<QByteArray> fileLines(const QString &path)
{
    QList<QByteArray> lines = readFileBytes(path).split('\n');
    lines.removeLast(); // the empty rest after the last CR LF
    for (QByteArray &line : lines)
        line.chop(1); // its CR
    return lines;
}

// The review file's rows, one line for each report row from row 2 on.
QStringList reviewLines(const QString &bankFile)
{
    const QByteArray bytes = readFileBytes(summaryReviewPath(bankFile, QString()));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("Included?,"))) {
            lines = lines.mid(i + 1);
            lines.removeAll(QString());
            return lines;
        }
    }
    ADD_FAILURE() << "no review row";
    return QStringList();
}

// The review file's row of report row 2, split into its cells.
QStringList reviewRow(const QString &bankFile)
{
    const QStringList lines = reviewLines(bankFile);
    return lines.isEmpty() ? QStringList(12) : lines.first().split(u',');
}

struct Outcome {
    BankCheck bank;
    QStringList review; // Included?, Reason or Status, ..., Check Amount (5), Type (6)
    QString history;
    ExportResult result;
};

struct ReportRun {
    QString path; // the bank file
    ExportResult result;
    QString history;
};

// A report through the writer of bankFormatName, skipping checks sent before,
// and the review file the run writes after it (from the writer's review rows,
// or else from its sent list).
ReportRun exportReport(const QString &bankFormatName, const ReportTable &report, const QString &storedHistory)
{
    ReportRun run;
    run.path = bankFilePath(QStringLiteral("void-and-money.txt"));
    WriterContext context = makeWriterContext(report, run.path);
    context.skipPriorChecks = true;
    context.exportedTransactions = ExportHistory(storedHistory);
    run.result = runBankFormat(bankFormatName, context);
    const ReviewFileDetails details{run.path, QStringLiteral("Main"), bankFormatName, {}, QString()};
    if (context.reviewRows.size() == report.rowCount() + 1)
        EXPECT_TRUE(writeSummaryReview(report, details, run.result, context.reviewRows, currentProduct));
    else
        EXPECT_TRUE(writeSummaryReviewFromSentList(report, details, run.result, context.runCheckList));
    run.history = context.exportedTransactions.text();
    return run;
}

// One report row through the writer.
Outcome exportRow(const Format &format, const CheckLine &line, const QString &storedHistory = QString())
{
    const ReportRun run = exportReport(QLatin1String(format.name), makeCheckReport({line}), storedHistory);
    Outcome out;
    out.result = run.result;
    out.bank = format.read(fileLines(run.path));
    out.review = reviewRow(run.path);
    out.history = run.history;
    return out;
}

class VoidAndMoney : public BankWriterTest {};

} // namespace

// A memo marks a void only on a zero amount; any other amount is an issued
// check at its report amount. The bank file, the history and the review
// file agree, in formats with and without voids.
TEST_F(VoidAndMoney, AVoidIsAMarkedMemoOnAZeroAmountInTheBankFileTheHistoryAndTheReview)
{
    const QString voidOf501 = QStringLiteral("501|003|01/05/2024|Acme Supply|VOID,");
    const struct {
        const char *memo;
        const char *amount;
        bool isVoid;
        const char *written; // the amount the bank file and the review show
        QString history;     // stored before the run
    } cases[] = {
        {"Voided - 125.00", "0", true, "125.00", {}},
        {"Void fill packaging", "-50", false, "50.00", {}},
        {"VOIDED: reissued", "-60", false, "60.00", {}},
        {"VOIDED - 60.00", "-60.00", false, "60.00", {}},
        {"VOID:", "0", true, "0.00", {}},
        // A number sent only as a void does not hide its later issue.
        {"", "-10.00", false, "10.00", voidOf501},
    };
    for (const Format &format : kFormats) {
        const bool takesVoids = QLatin1String(format.name) != QLatin1String("Harris Nesbitt - Issued Checks");
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(format.name) + " / " + c.memo + " / " + c.amount);
            const Outcome out = exportRow(
                format, CheckLine(QStringLiteral("501"), QString(), QLatin1String(c.amount), QLatin1String(c.memo)),
                c.history);
            const bool written = !c.isVoid || takesVoids;
            EXPECT_EQ(out.bank.written, written);
            EXPECT_EQ(out.review.value(0), written ? QStringLiteral("Yes") : QStringLiteral("No"));
            EXPECT_EQ(out.review.value(5), QLatin1String(c.written));
            EXPECT_EQ(out.review.value(6), c.isVoid ? QStringLiteral("Void") : QStringLiteral("Issue"));
            if (written) {
                EXPECT_EQ(out.bank.isVoid, c.isVoid);
                EXPECT_EQ(out.bank.amount, QLatin1String(c.written));
                // The new entry (in front of the stored one) is a void's only for a void.
                const QString entry = out.history.left(out.history.indexOf(u',') + 1);
                EXPECT_EQ(entry.endsWith(QLatin1String("|VOID,")), c.isVoid) << out.history.toStdString();
            } else {
                EXPECT_EQ(out.result.voidedCount, 1);
            }
        }
    }
}

// A check voided and issued again under its number, in one report: the bank
// gets the issued check, whichever row comes first, and never the void, which
// would make it refuse the reissued check; the void is the duplicate. The
// bank file, the history marks and the review rows agree, in formats without
// and with a trailer total.
TEST_F(VoidAndMoney, AReissuedNumberGoesAsItsIssueAndItsVoidIsTheDuplicate)
{
    // The detail records of a bank file as "number type amount" ("1002 V 0.00").
    const struct {
        const char *name;
        std::function<QStringList(const QList<QByteArray> &lines)> details;
    } formats[] = {
        {"Regions Bank",
         [](const QList<QByteArray> &lines) {
             QStringList details;
             for (const QByteArray &line : lines)
                 details << QStringLiteral("%1 %2 %3")
                                .arg(line.mid(10, 10).toLongLong())
                                .arg(line.endsWith('V') ? QStringLiteral("V") : QStringLiteral("I"))
                                .arg(centsField(line.mid(20, 10)));
             return details;
         }},
        {"Chase - CSV",
         [](const QList<QByteArray> &lines) {
             QStringList details;
             for (const QByteArray &line : lines) {
                 const QList<QByteArray> f = line.split(',');
                 details << QStringLiteral("%1 %2 %3")
                                .arg(QString::fromLatin1(f[2]), f[0] == "C" ? QStringLiteral("V") : QStringLiteral("I"),
                                     QString::fromLatin1(f[4]));
             }
             return details;
         }},
        // A header, the details and a trailer with their count and the total
        // of their report amounts.
        {"TD Bank Canada CFP - 80 Byte",
         [](const QList<QByteArray> &lines) {
             QStringList details;
             qint64 issued = 0;
             for (const QByteArray &line : lines.mid(1, lines.size() - 2)) {
                 const qint64 cents = line.mid(11, 12).toLongLong();
                 issued += line.startsWith('I') ? cents : 0;
                 details << QStringLiteral("%1 %2 %3")
                                .arg(line.mid(1, 10).toLongLong())
                                .arg(QString(QLatin1Char(line.at(0))))
                                .arg(Cents(cents).amountText());
             }
             EXPECT_EQ(lines.last().mid(1, 9).toLongLong(), details.size());
             EXPECT_EQ(lines.last().mid(10, 13).toLongLong(), issued);
             return details;
         }},
    };
    const CheckLine voided{"1002", "", "0.00", "Voided", "7/1/2024"};
    const CheckLine reissued{"1002", "", "-20.00", "", "7/2/2024"};
    const QString voidLine = QStringLiteral("07/01/2024,1002,Acme Supply,0.00,Void");
    const QString issueLine = QStringLiteral("07/02/2024,1002,Acme Supply,20.00,Issue");
    const QString issuedBefore = QStringLiteral("1002|003|06/20/2024|Acme Supply,");
    const QString reissueEntry = QStringLiteral("1002|007|07/02/2024|Acme Supply,");
    const struct {
        const char *what;
        QVector<CheckLine> lines;
        QString stored;
        QStringList bank;
        QString history; // after the run
        QStringList review;
        const char *counters;
    } cases[] = {
        {"void, then reissue",
         {voided, reissued},
         {},
         {"1002 I 20.00"},
         reissueEntry,
         {"No,Duplicate Check Number," + voidLine, "Yes,OK," + issueLine},
         "exported=1 other=1"},
        {"reissue, then void",
         {reissued, voided},
         {},
         {"1002 I 20.00"},
         reissueEntry,
         {"Yes,OK," + issueLine, "No,Duplicate Check Number," + voidLine},
         "exported=1 other=1"},
        // The history holds the number as issued: the reissue is skipped as
        // sent before, and the void still stays out.
        {"void of a number sent as issued, with its reissue",
         {voided, reissued},
         issuedBefore,
         {},
         issuedBefore,
         {"No,Duplicate Check Number," + voidLine, "No,Prior Export," + issueLine},
         "prior=1 other=1"},
    };
    for (const auto &format : formats) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(format.name) + " / " + c.what);
            const ReportRun run = exportReport(QLatin1String(format.name), makeCheckReport(c.lines), c.stored);
            EXPECT_EQ(format.details(fileLines(run.path)), c.bank);
            EXPECT_EQ(run.history, c.history);
            EXPECT_FALSE(run.history.contains(QLatin1String("|VOID")));
            EXPECT_EQ(reviewLines(run.path), c.review);
            EXPECT_EQ(nonZeroCounters(run.result), QLatin1String(c.counters));
        }
    }
}

// A second row with a number the run took is a duplicate, not a check sent
// before: its reason, its count and no "Prior" anywhere.
TEST_F(VoidAndMoney, ADuplicateNumberIsNamedAndCountedAsSuch)
{
    const ReportTable report = makeCheckReport({{"501"}, {"501", "", "-5.00"}});
    for (const char *name : {"Amegy Bank of Texas", "Regions Bank"}) {
        SCOPED_TRACE(name);
        const QString path = bankFilePath(QStringLiteral("duplicate.txt"));
        WriterContext context = makeWriterContext(report, path);
        context.skipPriorChecks = true;
        const ExportResult result = runBankFormat(QLatin1String(name), context);
        EXPECT_EQ(result.exportedCount, 1);
        EXPECT_EQ(result.priorExportCount, 0);
        EXPECT_EQ(result.otherReasonCount, 1);
        EXPECT_EQ(context.runCheckList.text(), QStringLiteral(",501"));
        EXPECT_EQ(fileLines(path).size(), 1);

        const ReviewFileDetails details{path, QStringLiteral("Main"), QLatin1String(name), {}, QString()};
        const bool rows = context.reviewRows.size() == report.rowCount() + 1;
        if (rows) {
            EXPECT_EQ(context.reviewRows[3].reason, QStringLiteral("Duplicate Check Number"));
            EXPECT_EQ(context.reviewRows[3].comment,
                      QStringLiteral("The check number appears earlier in this report."));
            ASSERT_TRUE(writeSummaryReview(report, details, result, context.reviewRows, currentProduct));
        } else {
            ASSERT_TRUE(writeSummaryReviewFromSentList(report, details, result, context.runCheckList));
        }
        const QString review = QString::fromUtf8(readFileBytes(summaryReviewPath(path, QString())));
        EXPECT_TRUE(
            review.contains(QLatin1String("\r\nNo,Duplicate Check Number,01/05/2024,501,Acme Supply,5.00,Issue")));
        EXPECT_FALSE(review.contains(QLatin1String("Prior"))) << review.toStdString();
    }
}

// Whole cents, half to even, made once: the bank file, the review file and
// the zero test agree on every amount, as a text cell and as a number cell.
TEST_F(VoidAndMoney, OneMoneyRuleForTheBankFileTheReviewAndTheZeroTest)
{
    const struct {
        const char *amount; // the "Amount" cell of a check
        const char *cents;  // "" : a zero amount, left out
    } cases[] = {
        {"-0.005", ""},
        {"-0.015", "0.02"},
        {"-1.005", "1.00"},
        {"-21.125", "21.12"},
        {"-0.004", ""},
        {"-99999999.99", "99999999.99"},
        {"-1E+15", "1000000000000000.00"},
        {"-$1,016.00", "1016.00"},
    };
    const Format &amegy = kFormats[2];
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amount);
        const bool zero = QLatin1String(c.cents).isEmpty();
        const Outcome out = exportRow(amegy, CheckLine(QStringLiteral("501"), QString(), QLatin1String(c.amount)));
        EXPECT_EQ(out.bank.written, !zero);
        EXPECT_EQ(out.review.value(0), zero ? QStringLiteral("No") : QStringLiteral("Yes"));
        EXPECT_EQ(out.review.value(5), zero ? QStringLiteral("0.00") : QLatin1String(c.cents));
        if (!zero)
            EXPECT_EQ(out.bank.amount, QLatin1String(c.cents));
        const std::optional<double> value = readNumber(QLatin1String(c.amount));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(Cents::signOf(*value) == 0, zero);
        // The reason of a writer that names a zero amount.
        QVector<ReviewRow> rows(3);
        ExportResult counted;
        recordExclusionReason(2, rows, counted, false, false, true, false, QStringLiteral("501"), false,
                              QLatin1String(c.amount), QString(), QStringLiteral("1/5/2024"), QString(), QString());
        EXPECT_EQ(counted.zeroAmountCount, zero ? 1 : 0);

        // A number cell of the same value reads as the same cents.
        const std::optional<ReportTable::Cell> cell = ReportTable::numberCell(*value);
        ASSERT_TRUE(cell.has_value());
        const ReportTable numbers(1, 1, QVector<ReportTable::Cell>{*cell}, QVector<QString>{QString()});
        const ReportTable texts
            = makeCheckReport({CheckLine(QStringLiteral("501"), QString(), QLatin1String(c.amount))});
        EXPECT_EQ(numbers.cellCents(1, 1), texts.cellCents(2, AmountCol));
    }
}
