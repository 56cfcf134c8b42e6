#pragma once
// A bank record as a table of typed fields. The same table builds the record
// for every check and, for the formats that describe themselves, the field
// descriptions of the review file.
//
//   const RecordLayout detail = fixedRecord(52, {
//       zeroFilled(10, Value::AccountID),
//       zeroFilled(10, Value::CheckNumber),
//       zeroFilled(10, Value::Cents),
//       field(issueDate("MMDDYY")),
//       blankFilled(15, Value::Payee),
//       field(recordCode("P", "V")),
//   });
//
//   const RecordLayout detail = delimitedRecord(",", {
//       field(Value::AccountID).describe("Account Number", "Numeric"),
//       cutTo(10, Value::CheckNumber).describe("Check Number", "Numeric"),
//       field(Value::Amount).describe("Amount"),              // "#0.00", "Amount with decimal"
//       field(issueDateByCode(6)).describe("Date"),           // "MM/DD/YYYY"
//       cutTo(80, cleanedPayee("")).describe("Payee", "USAlphaNumeric"),
//       field(recordCode("I", "V")).describe("Record Type"),  // "I/V", "I for issue / V for void"
//   });
//
// Rules that hold for every field, so that no writer has to remember them:
// - CR, LF and Tab in a value become a blank; in a delimited record the
//   delimiter is dropped from an unquoted value (or becomes a blank, as the
//   layout says). Constants are written as given.
// - A quoted value is cut to its width first, then its inner qualifiers are
//   doubled and it is put between qualifiers, so the closing one is never lost.
// - Numbers (amounts, cents, counts) are never cut: a number longer than its
//   field makes the whole record fail (buildRecord gives nothing), and the
//   writer frame leaves that check out as "Amount Too Large".
// - In a fixed-width record every field has a width; a field without a fill
//   of its own is blank-filled to its width (a date "MMDDYY" is 6 wide, a
//   record code as wide as its longer code).

#include "intake/exportresult.h"
#include "intake/columnlookup.h"
#include "writers/writercontext.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>

// ---- What a field reads ----

// The values the writer frame derives from one accepted report row: the
// CheckRow values (checkNumber: the digits of "Document Number", the written
// check number; checkAmount: the amount written, the negated "Amount" or for
// a void the amount its memo names; payeeName: getPayeeName of "Name";
// issueDate, memo and clearedStatus as the report has them) and these.
struct CheckValues : CheckRow {
    int row = 0;      // the report row
    qint64 cents = 0; // checkAmount in whole cents
    // The "Amount" cell negated, in whole cents: cents for an issue; for a
    // void what its cell holds (normally 0), never the amount its memo names.
    qint64 reportCents = 0;
    bool isVoid = false;
    bool previouslySent = false;
    int sequence = 0; // 1 for the first check written, 2 for the next ...
};
// Its texts and date move with their bytes: a growing list of checks need
// not copy them one by one.
Q_DECLARE_TYPEINFO(CheckValues, Q_RELOCATABLE_TYPE);

// Counts and sums of the checks written (so far, for a detail record; all of
// them, for a header or trailer record).
struct FileTotals {
    int checks = 0;
    int issues = 0;
    int voids = 0;
    qint64 cents = 0;
    qint64 issueCents = 0;
    qint64 voidCents = 0;
    qint64 reportCents = 0; // the sum of CheckValues::reportCents

    // Sums that would leave 64 bits stay at the largest value, which then
    // fits no field.
    void add(const CheckValues &check);
};

// What a field is built from: the context, the current check (detail
// records only), the totals, the checks written and the moment the writer
// started (read once from the program clock, so that a file never mixes two
// days).
class RecordInput {
public:
    RecordInput(const WriterContext &context, const CheckValues *check, const FileTotals &totals,
                const QVector<CheckValues> &written, const QDateTime &now)
        : m_context(context)
        , m_check(check)
        , m_totals(totals)
        , m_written(written)
        , m_now(now)
    {
    }

    const WriterContext &context() const { return m_context; }
    bool hasCheck() const { return m_check != nullptr; }
    // The current check; an empty one in a header or trailer record.
    const CheckValues &check() const;
    const FileTotals &totals() const { return m_totals; }
    const QVector<CheckValues> &written() const { return m_written; }
    const QDateTime &now() const { return m_now; }
    // The current check's report cell under title ("" without a check or
    // without such a column).
    QString cell(const QString &title) const;
    // The same for any check written (in.written()).
    QString cell(const CheckValues &check, const QString &title) const;

private:
    const WriterContext &m_context;
    const CheckValues *m_check;
    const FileTotals &m_totals;
    const QVector<CheckValues> &m_written;
    QDateTime m_now;
};

// The values most fields print.
enum class Value {
    // From the context, as the run passed them.
    BankID,
    AccountID,
    RemoteID,
    BatchID,
    BankCode,
    AccountNumber,
    // From the current check.
    CheckNumber, // the digits of "Document Number"
    Payee,       // getPayeeName of "Name", unchanged
    Memo,        // "Description"
    Cents,       // whole cents, never cut
    Amount,      // "0.00", never cut
    // From the totals (header and trailer records).
    CheckCount,       // checks written, never cut
    TotalCents,       // their amounts in whole cents, never cut
    TotalAmount,      // the same as "0.00", never cut
    ReportTotalCents, // the checks' "Amount" cells in whole cents (reportCents), never cut
};

// What a source's text is, for the never-cut rule and the descriptions.
enum class ValueKind { Text, Constant, Number, Cents, Amount, Date, RecordCode };

// A field's value: one of the Values above, or any function of the input
// (a lambda taking const RecordInput & and giving QString).
class TextSource {
public:
    using Function = std::function<QString(const RecordInput &)>;

    TextSource(Value value);
    template <typename F>
    requires(
        !std::is_same_v<std::decay_t<F>, TextSource> && std::is_invocable_r_v<QString, const F &, const RecordInput &>)
        TextSource(F function)
        : m_function(std::move(function))
    {
    }
    TextSource(Function function, ValueKind kind, int naturalWidth = -1, const QString &describedFormat = QString());

    QString operator()(const RecordInput &input) const { return m_function(input); }

    ValueKind kind() const { return m_kind; }
    // Amounts, cents and counts: a text longer than the field fails the record.
    bool mustFit() const;
    // The width of a value that has one (dates, codes, constants); -1 otherwise.
    int naturalWidth() const { return m_naturalWidth; }
    // The format a description shows for a date ("MMDDYY").
    const QString &describedFormat() const { return m_describedFormat; }
    const QString &issueCode() const { return m_issueCode; }
    const QString &voidCode() const { return m_voidCode; }

    // The same source with transform applied to its text
    // (TextSource(Value::Payee).then(upperCaseLettersAndSpaces)).
    TextSource then(std::function<QString(const QString &)> transform) const;

private:
    friend TextSource recordCode(const QString &issueCode, const QString &voidCode);

    Function m_function;
    ValueKind m_kind = ValueKind::Text;
    int m_naturalWidth = -1;
    QString m_describedFormat;
    QString m_issueCode;
    QString m_voidCode;
};

// The check date by parts ("MMDDYY", "YYYYMMDD", "MM/DD/YYYY", "YYDDD"; see
// formatDateParts); described with the pattern itself.
TextSource issueDate(const QString &pattern);
// The check date by a date format code (formatDateByCode); described with
// getDateFormatText of the code.
TextSource issueDateByCode(DateFormatCode code);
// The writer's start date and time by parts (formatDateParts,
// formatTimeParts).
TextSource todayDate(const QString &pattern);
TextSource nowTime(const QString &pattern);
// voidCode for a void, issueCode otherwise; described by the two codes.
TextSource recordCode(const QString &issueCode, const QString &voidCode);
// The payee through cleanTextWithoutAccents(payee, allowedChars, removeChars).
TextSource cleanedPayee(const QString &allowedChars, const QString &removeChars = QString());
// The payee with every comma removed, as most comma-separated formats take
// it before their own cleaner, cut and upper case:
// cutTo(30, payeeWithoutCommas().then(upperCase)).
TextSource payeeWithoutCommas();
// The payee with every comma removed, then through
// cleanTextWithoutAccents(·, allowedChars, removeChars): the cleaner trims
// what the commas left ("Acme ," gives "Acme", where cleanedPayee keeps the
// blank).
TextSource cleanedPayeeWithoutCommas(const QString &allowedChars, const QString &removeChars = QString());
// Numbers computed by the writer (never cut): whole cents as digits, whole
// cents as "0.00", a count as digits.
TextSource centsOf(std::function<qint64(const RecordInput &)> cents);
TextSource amountOf(std::function<qint64(const RecordInput &)> cents);
TextSource countOf(std::function<qint64(const RecordInput &)> count);
// Whole cents as plain dollar text (dollarText: "1234.5", "100"), never
// cut; described as an amount.
TextSource dollarsOf(std::function<qint64(const RecordInput &)> cents);

// ---- Fields ----

// How a value is fitted into its field.
enum class Fit {
    Whole,      // unchanged (fixed width: blank-filled to the field's width)
    ZeroFill,   // zeroFill: right-aligned, zeros in front, keeps the last characters
    BlankFill,  // blankFill: left-aligned, blanks behind, keeps the first characters
    RightAlign, // rightAlign: right-aligned, blanks in front, keeps the last characters
    CutFirst,   // the first characters, no fill
    CutLast,    // the last characters, no fill
};

enum class Quoting { Never, Always, WhenContains };

// What a field's description says where it differs from what the field
// gives by itself.
struct FieldDoc {
    QString name; // "" : the field is not described
    std::optional<QString> format;
    std::optional<QString> comment;
    std::optional<int> maxLength;
    std::optional<int> startPosition;
    std::optional<int> length;
};

struct Field {
    TextSource source;
    Fit fit = Fit::Whole;
    int width = -1;
    Quoting quoting = Quoting::Never;
    QString quoteWhen; // Quoting::WhenContains: any of these characters
    QChar qualifier = QLatin1Char('"');
    FieldDoc doc;

    Field(TextSource source, Fit fit = Fit::Whole, int width = -1);

    // The field's description: its name and, where the defaults do not fit,
    // its format and comment. Defaults: "#0.00" and "Amount with decimal"
    // for Value::Amount; "#0" and a cents comment for Value::Cents; the
    // pattern of a date; the codes of a record code; "" otherwise.
    Field describe(const QString &name) const;
    Field describe(const QString &name, const QString &format) const;
    Field describe(const QString &name, const QString &format, const QString &comment) const;
    Field withMaxLength(int maxLength) const;
    Field withStartPosition(int startPosition) const;
    Field withLength(int length) const;

    // Between qualifiers always, or only when the value holds one of
    // characters ("," for a payee with a comma).
    Field quoted(QChar qualifier = QLatin1Char('"')) const;
    Field quotedWhenContains(const QString &characters, QChar qualifier = QLatin1Char('"')) const;
};

Field field(TextSource source);
Field zeroFilled(int width, TextSource source);
Field blankFilled(int width, TextSource source);
Field rightAligned(int width, TextSource source);
Field cutTo(int width, TextSource source);
Field cutToLast(int width, TextSource source);
// Written exactly as given (record codes, titles, runs of zeros).
Field constant(const QString &text);
// width blanks.
Field filler(int width);

// ---- Records ----

// What a delimited record does with the delimiter inside an unquoted value.
enum class DelimiterInText { Dropped, Blank };

struct RecordLayout {
    QString delimiter;      // "" : fixed width
    int declaredWidth = -1; // fixed width: the record's length
    DelimiterInText delimiterInText = DelimiterInText::Dropped;
    QVector<Field> fields;

    bool isFixedWidth() const { return delimiter.isEmpty(); }
    // Fixed width: the sum of the field widths, which must equal
    // declaredWidth (and does in every writer's tests).
    int width() const;
};

// Every field of a fixed record has a width and the widths add up to the
// record's: otherwise the program stops with a message (in every build).
RecordLayout fixedRecord(int width, std::initializer_list<Field> fields);
// The same check for a fixed layout built in code.
void checkFixedLayout(const RecordLayout &layout);
RecordLayout delimitedRecord(const QString &delimiter, std::initializer_list<Field> fields,
                             DelimiterInText delimiterInText = DelimiterInText::Dropped);
// A title line: the titles as constants joined by the delimiter.
RecordLayout titleRecord(const QString &delimiter, const QStringList &titles);

// The record's text, or nothing when a number does not fit its field.
std::optional<QString> buildRecord(const RecordLayout &layout, const RecordInput &input);

// How record codes are described: the older writers test the issue code as
// it stands, the newer ones without surrounding blanks.
enum class DescriptionStyle { None, Older, Newer };

// Adds one field description per described field of layout, in record
// order, numbered from 1, with the numbers of result.formatDescription's
// fileLayout (1 fixed width: maxLength 0, start position, width; 3 fixed
// field lengths: width, -1, width; otherwise: the cut width or -1, -1, -1).
void describeRecord(ExportResult &result, const RecordLayout &layout, DescriptionStyle style);
