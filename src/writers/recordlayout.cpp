/*
 * Turns a record layout and one check's input into one line of text, and describes the same layout
 * in the format description. A TextSource makes a field's raw text from the context, the check or
 * the running totals, and carries a kind, a natural width and, for record codes, the two codes. A
 * Field adds a fit, a width, quoting and description overrides. buildRecord asks fieldText for
 * each field in order: fieldText makes the text field-safe, removes the delimiter, fills or cuts
 * it, then quotes it, and drops the whole record when a number does not fit. fixedRecord checks
 * the widths when a layout is built; describeRecord walks the same fields with the same widths.
 */
#include "writers/recordlayout.h"

#include "foundation/textfilters.h"
#include "foundation/textutil.h"
#include "intake/formatdescription.h"
#include "platform/cents.h"
#include "writers/recordfields.h"

#include <QVarLengthArray>

namespace {

// One shared check with default values, handed out by RecordInput::check when no check is set, so
// a source that reads check values always has one to read.
const CheckValues &emptyCheck()
{
    static const CheckValues empty;
    return empty;
}

// a + b by the rule of Cents: a sum that would leave 64 bits stays at the
// largest (smallest) value.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    // Adding through Cents means a total near the 64-bit limit stays at that limit instead of
    // wrapping to the other sign.
    return Cents(a).plus(Cents(b)).value();
}

// Context values come as stored, check values from in.check() and totals from in.totals(). Money
// goes through centsText or amountText, so 12550 cents is "12550" for Value::Cents and "125.50"
// for Value::Amount.
QString layoutValueText(Value value, const RecordInput &in)
{
    const WriterContext &context = in.context();
    const CheckValues &check = in.check();
    switch (value) {
    case Value::BankID:
        return context.bankID;
    case Value::AccountID:
        return context.accountID;
    case Value::RemoteID:
        return context.remoteID;
    case Value::BatchID:
        return context.batchID;
    case Value::BankCode:
        return context.bankCode;
    case Value::AccountNumber:
        return context.accountNumber;
    case Value::CheckNumber:
        return check.checkNumber;
    case Value::Payee:
        return check.payeeName;
    case Value::Memo:
        return check.memo;
    case Value::Cents:
        return centsText(check.cents);
    case Value::Amount:
        return amountText(check.cents);
    case Value::CheckCount:
        // CheckCount is the number of checks counted in the totals so far, as decimal digits.
        return QString::number(in.totals().checks);
    case Value::TotalCents:
        return centsText(in.totals().cents);
    case Value::TotalAmount:
        return amountText(in.totals().cents);
    case Value::ReportTotalCents:
        return centsText(in.totals().reportCents);
    }
    // A value that no case handles writes empty text.
    return QString();
}

ValueKind valueKind(Value value)
{
    // The kind decides whether mustFit refuses a too-long value and which default format and
    // comment describeRecord gives; each value not counted or money is Text.
    switch (value) {
    case Value::Cents:
    case Value::TotalCents:
    case Value::ReportTotalCents:
        return ValueKind::Cents;
    case Value::Amount:
    case Value::TotalAmount:
        return ValueKind::Amount;
    case Value::CheckCount:
        return ValueKind::Number;
    default:
        return ValueKind::Text;
    }
}

// The length of a date written by parts: every part keeps the length of its
// token ("DDD" three digits), so the pattern's own length.
int datePartsWidth(const QString &pattern)
{
    return int(pattern.size());
}

// The field's fit and width as the record applies them: in a fixed-width
// record every field is filled to its width.
Fit effectiveFit(const Field &field, const RecordLayout &layout)
{
    // A delimited record keeps the field's own fit. In a fixed-width record a cut or whole field
    // is filled to its width instead: cutTo(10, …) with a 4-character payee writes those 4 and 6
    // blanks, and cutToLast is right-aligned.
    if (!layout.isFixedWidth())
        return field.fit;
    switch (field.fit) {
    case Fit::Whole:
    case Fit::CutFirst:
        return Fit::BlankFill;
    case Fit::CutLast:
        return Fit::RightAlign;
    default:
        return field.fit;
    }
}

int effectiveWidth(const Field &field)
{
    // A negative width means none was given, so the source's natural width is used:
    // issueDate("MMDDYYYY") gives 8 and recordCode("IS", "CN") gives 2.
    return field.width >= 0 ? field.width : field.source.naturalWidth();
}

bool isQuoted(const Field &field, const QString &text)
{
    // Quoting is decided on the field-safe text, before fieldText removes any delimiter, so a
    // quoted field keeps its delimiters between the qualifiers.
    switch (field.quoting) {
    case Quoting::Always:
        return true;
    case Quoting::WhenContains:
        for (QChar c : field.quoteWhen) {
            if (text.contains(c))
                return true;
        }
        return false;
    case Quoting::Never:
        break;
    }
    return false;
}

std::optional<QString> fieldText(const Field &field, const RecordLayout &layout, const RecordInput &input)
{
    // Constants are written as given; every other value is made safe.
    const bool constant = field.source.kind() == ValueKind::Constant;
    // Constants such as fillers and titles are written exactly as given; every other value has its
    // control characters blanked.
    QString text = constant ? field.source(input) : fieldSafeText(field.source(input));
    const bool quoted = isQuoted(field, text);
    // An unquoted value loses each delimiter, or has it blanked when DelimiterInText::Blank is
    // set, so it cannot split into two fields: "Smith, Jo" becomes "Smith Jo" or "Smith  Jo".
    // Constants and quoted text keep theirs, and a fixed-width record has no delimiter.
    if (!constant && !quoted && !layout.delimiter.isEmpty())
        text.replace(layout.delimiter,
                     layout.delimiterInText == DelimiterInText::Blank ? QStringLiteral(" ") : QString());

    const int width = effectiveWidth(field);
    const Fit fit = effectiveFit(field, layout);
    if (fit != Fit::Whole) {
        // A number, cents or amount longer than its width is never cut, since a cut would write a
        // different figure. Returning nothing makes buildRecord drop the whole record: 12 digits
        // of cents in an 11-wide field writes no line.
        if (field.source.mustFit() && text.size() > width)
            return std::nullopt;
        switch (fit) {
        case Fit::ZeroFill:
            text = zeroFill(text, width);
            break;
        case Fit::BlankFill:
            text = blankFill(text, width);
            break;
        case Fit::RightAlign:
            text = rightAlign(text, width);
            break;
        case Fit::CutFirst:
            text = cutFirst(text, width);
            break;
        case Fit::CutLast:
            text = cutLast(text, width);
            break;
        case Fit::Whole:
            break;
        }
    }

    // Quoting comes after the fit, so the fill counts only the value. Each qualifier inside is
    // doubled, so Al "Bo" is written as "Al ""Bo""".
    if (quoted) {
        const QString qualifier(field.qualifier);
        text.replace(qualifier, qualifier + qualifier);
        text = qualifier + text + qualifier;
    }
    return text;
}

// A record code's description names the issue code unless it is empty: as
// it stands for the older writers, without surrounding blanks for the newer.
bool describesIssueCode(const TextSource &source, DescriptionStyle style)
{
    return !(style == DescriptionStyle::Newer ? trimBlanks(source.issueCode()) : source.issueCode()).isEmpty();
}

QString defaultFormat(const Field &field, DescriptionStyle style)
{
    const TextSource &source = field.source;
    switch (source.kind()) {
    case ValueKind::Cents:
        return QStringLiteral("#0");
    case ValueKind::Amount:
        return QStringLiteral("#0.00");
    case ValueKind::Date:
        return source.describedFormat();
    case ValueKind::RecordCode:
        return describesIssueCode(source, style) ? source.issueCode() + QLatin1Char('/') + source.voidCode()
                                                 : source.voidCode();
    default:
        return QString();
    }
}

QString defaultComment(const Field &field, int fileLayout, DescriptionStyle style)
{
    const TextSource &source = field.source;
    switch (source.kind()) {
    case ValueKind::Cents:
        return fileLayout == 1 ? QStringLiteral("Amount in cents. No decimal")
                               : QStringLiteral("Amount in cents - without decimal");
    case ValueKind::Amount:
        return QStringLiteral("Amount with decimal");
    case ValueKind::RecordCode:
        return (describesIssueCode(source, style) ? source.issueCode() + QStringLiteral(" for issue / ") : QString())
            + source.voidCode() + QStringLiteral(" for void");
    default:
        return QString();
    }
}

} // namespace

// ---- Inputs ----

void FileTotals::add(const CheckValues &check)
{
    // Every check, issued or void, counts in checks, cents and reportCents. Issues and voids are
    // then counted and summed again on their own.
    ++checks;
    cents = saturatingAdd(cents, check.cents);
    reportCents = saturatingAdd(reportCents, check.reportCents);
    if (check.isVoid) {
        ++voids;
        voidCents = saturatingAdd(voidCents, check.cents);
    } else {
        ++issues;
        issueCents = saturatingAdd(issueCents, check.cents);
    }
}

const CheckValues &RecordInput::check() const
{
    // Without a check (a header or trailer record) the shared empty check stands in.
    return m_check ? *m_check : emptyCheck();
}

QString RecordInput::cell(const QString &title) const
{
    // With no check set, every cell is empty text.
    return m_check ? cell(*m_check, title) : QString();
}

QString RecordInput::cell(const CheckValues &check, const QString &title) const
{
    // Only a column index above 0 is read; any other index, as for a title the report does not
    // have, gives empty text.
    const int column = getColumnIndex(title, m_context.reportTable);
    return column > 0 ? m_context.reportTable.cell(check.row, column) : QString();
}

// ---- Sources ----

TextSource::TextSource(Value value)
    : m_function([value](const RecordInput &in) { return layoutValueText(value, in); })
    , m_kind(valueKind(value))
{
}

// Keeps the function with its kind, the width used when a field gives none, and the format text
// describeRecord shows for dates.
TextSource::TextSource(Function function, ValueKind kind, int naturalWidth, const QString &describedFormat)
    : m_function(std::move(function))
    , m_kind(kind)
    , m_naturalWidth(naturalWidth)
    , m_describedFormat(describedFormat)
{
}

bool TextSource::mustFit() const
{
    // Only counts and money must fit. Text, dates, times, record codes and constants may be cut or
    // filled to the width.
    return m_kind == ValueKind::Number || m_kind == ValueKind::Cents || m_kind == ValueKind::Amount;
}

TextSource TextSource::then(std::function<QString(const QString &)> transform) const
{
    // then copies this source and wraps its function, so the kind, width and codes carry over and
    // this source is left as it was. Chained transforms run in call order:
    // TextSource(Value::Payee).then(fieldSafeText).then(cutAndTrim(45)) makes the payee safe first
    // and cuts it last.
    TextSource result = *this;
    result.m_function = [inner = m_function, transform = std::move(transform)](const RecordInput &in) {
        return transform(inner(in));
    };
    return result;
}

TextSource issueDate(const QString &pattern)
{
    // The natural width is the pattern's length and the pattern is also the described format, so
    // "MM/DD/YYYY" gives a 10-wide field described as "MM/DD/YYYY".
    return TextSource([pattern](const RecordInput &in) { return formatDateParts(in.check().issueDate, pattern); },
                      ValueKind::Date, datePartsWidth(pattern), pattern);
}

TextSource issueDateByCode(DateFormatCode code)
{
    // Width and described format both come from the code's format text.
    return TextSource([code](const RecordInput &in) { return formatDateByCode(in.check().issueDate, code); },
                      ValueKind::Date, int(getDateFormatText(code).size()), getDateFormatText(code));
}

TextSource todayDate(const QString &pattern)
{
    // Reads in.now() instead of the check, so every record of one run can share the date.
    return TextSource([pattern](const RecordInput &in) { return formatDateParts(in.now().date(), pattern); },
                      ValueKind::Date, datePartsWidth(pattern), pattern);
}

TextSource nowTime(const QString &pattern)
{
    // A time is Text, so a too-long one is cut instead of dropping the record.
    return TextSource([pattern](const RecordInput &in) { return formatTimeParts(in.now().time(), pattern); },
                      ValueKind::Text, int(pattern.size()), pattern);
}

TextSource recordCode(const QString &issueCode, const QString &voidCode)
{
    // The width is that of the longer code, so a fixed-width field fits either one: "IS"/"CN"
    // gives 2 and "I"/"VOID" gives 4.
    TextSource source([issueCode, voidCode](const RecordInput &in) { return in.check().isVoid ? voidCode : issueCode; },
                      ValueKind::RecordCode, int(qMax(issueCode.size(), voidCode.size())));
    // The codes are kept apart from the function so that describeRecord can name them without a
    // check.
    source.m_issueCode = issueCode;
    source.m_voidCode = voidCode;
    return source;
}

TextSource cleanedPayee(const QString &allowedChars, const QString &removeChars)
{
    // The payee is passed through cleanTextWithoutAccents with the given sets of characters.
    return TextSource(Value::Payee).then([allowedChars, removeChars](const QString &payee) {
        return cleanTextWithoutAccents(payee, allowedChars, removeChars);
    });
}

TextSource payeeWithoutCommas()
{
    // Each comma is removed, with no blank left in its place: "Doe, Jane" becomes "Doe Jane".
    return TextSource(Value::Payee).then([](const QString &payee) {
        return withoutCharacters(payee, QStringLiteral(","));
    });
}

TextSource cleanedPayeeWithoutCommas(const QString &allowedChars, const QString &removeChars)
{
    // The commas go before cleaning, so the cleaner never sees a comma.
    return payeeWithoutCommas().then([allowedChars, removeChars](const QString &payee) {
        return cleanTextWithoutAccents(payee, allowedChars, removeChars);
    });
}

TextSource centsOf(std::function<qint64(const RecordInput &)> cents)
{
    // Computed money for totals or special fields; the kind makes a figure too long for its width
    // drop the record.
    return TextSource([cents = std::move(cents)](const RecordInput &in) { return centsText(cents(in)); },
                      ValueKind::Cents);
}

TextSource amountOf(std::function<qint64(const RecordInput &)> cents)
{
    return TextSource([cents = std::move(cents)](const RecordInput &in) { return amountText(cents(in)); },
                      ValueKind::Amount);
}

TextSource dollarsOf(std::function<qint64(const RecordInput &)> cents)
{
    // dollarsOf counts as an amount too, so its text is never cut: 10000 cents writes "100" and 7
    // writes "0.07".
    return TextSource([cents = std::move(cents)](const RecordInput &in) { return dollarText(cents(in)); },
                      ValueKind::Amount);
}

TextSource countOf(std::function<qint64(const RecordInput &)> count)
{
    // countOf is a Number, so a count too long for its width drops the record instead of being
    // cut.
    return TextSource([count = std::move(count)](const RecordInput &in) { return QString::number(count(in)); },
                      ValueKind::Number);
}

// ---- Fields ----

Field::Field(TextSource source, Fit fit, int width)
    : source(std::move(source))
    , fit(fit)
    , width(width)
{
}

Field Field::describe(const QString &name) const
{
    // Each describe and with… call returns a changed copy, so a Field can be built once and
    // described several ways; the longer overloads build on the shorter ones.
    Field f = *this;
    f.doc.name = name;
    return f;
}

Field Field::describe(const QString &name, const QString &format) const
{
    Field f = describe(name);
    f.doc.format = format;
    return f;
}

Field Field::describe(const QString &name, const QString &format, const QString &comment) const
{
    Field f = describe(name, format);
    f.doc.comment = comment;
    return f;
}

Field Field::withMaxLength(int maxLength) const
{
    // The maximum length, start position and length set here replace the values describeRecord
    // would work out.
    Field f = *this;
    f.doc.maxLength = maxLength;
    return f;
}

Field Field::withStartPosition(int startPosition) const
{
    Field f = *this;
    f.doc.startPosition = startPosition;
    return f;
}

Field Field::withLength(int length) const
{
    Field f = *this;
    f.doc.length = length;
    return f;
}

Field Field::quoted(QChar qualifier) const
{
    Field f = *this;
    // Always quoted, even when empty: an empty value with '"' is written as "".
    f.quoting = Quoting::Always;
    f.qualifier = qualifier;
    return f;
}

Field Field::quotedWhenContains(const QString &characters, QChar qualifier) const
{
    Field f = *this;
    // Quoted only when the field-safe value holds one of characters.
    f.quoting = Quoting::WhenContains;
    f.quoteWhen = characters;
    f.qualifier = qualifier;
    return f;
}

Field field(TextSource source)
{
    return Field(std::move(source));
}

Field zeroFilled(int width, TextSource source)
{
    return Field(std::move(source), Fit::ZeroFill, width);
}

Field blankFilled(int width, TextSource source)
{
    return Field(std::move(source), Fit::BlankFill, width);
}

Field rightAligned(int width, TextSource source)
{
    return Field(std::move(source), Fit::RightAlign, width);
}

Field cutTo(int width, TextSource source)
{
    // cutTo only cuts in a delimited record; effectiveFit turns it into a blank fill in a
    // fixed-width one.
    return Field(std::move(source), Fit::CutFirst, width);
}

Field cutToLast(int width, TextSource source)
{
    return Field(std::move(source), Fit::CutLast, width);
}

Field constant(const QString &text)
{
    // The width is the text's own length, and the Constant kind keeps the text from being made
    // safe or losing delimiters.
    return Field(TextSource([text](const RecordInput &) { return text; }, ValueKind::Constant, int(text.size())));
}

Field filler(int width)
{
    // A negative width gives an empty filler of width 0.
    return constant(QString(qMax(width, 0), QLatin1Char(' ')));
}

// ---- Records ----

int RecordLayout::width() const
{
    // The sum of each field's width, a field without one counting as 0.
    int total = 0;
    for (const Field &f : fields)
        total += qMax(effectiveWidth(f), 0);
    return total;
}

void checkFixedLayout(const RecordLayout &layout)
{
    // A layout error is a programming error that would shift every field of a
    // bank file: it stops the program in every build, never only in debug.
    int position = 1;
    // position is the 1-based start of each field, so the message names where the record goes
    // wrong.
    for (const Field &f : layout.fields) {
        const int width = effectiveWidth(f);
        if (width < 0)
            qFatal("fixed-width record: the field at position %d has no width", position);
        position += width;
    }
    // Example: widths 9+20+15+15+8+1 add up to 68 and must equal the declared 68, or the program
    // stops.
    if (layout.width() != layout.declaredWidth)
        qFatal("fixed-width record: the field widths add up to %d, the record is %d wide", layout.width(),
               layout.declaredWidth);
}

RecordLayout fixedRecord(int width, std::initializer_list<Field> fields)
{
    RecordLayout layout;
    layout.declaredWidth = width;
    layout.fields = fields;
    // The check runs as soon as the layout is built, before any check is written.
    checkFixedLayout(layout);
    return layout;
}

RecordLayout delimitedRecord(const QString &delimiter, std::initializer_list<Field> fields,
                             DelimiterInText delimiterInText)
{
    // A delimited layout is not checked: fields may have no width and are joined as they come.
    RecordLayout layout;
    layout.delimiter = delimiter;
    layout.delimiterInText = delimiterInText;
    layout.fields = fields;
    return layout;
}

// Titles are constants, so they are written exactly as given, delimiters and all.
RecordLayout titleRecord(const QString &delimiter, const QStringList &titles)
{
    RecordLayout layout;
    layout.delimiter = delimiter;
    for (const QString &title : titles)
        layout.fields.append(constant(title));
    return layout;
}

std::optional<QString> buildRecord(const RecordLayout &layout, const RecordInput &input)
{
    // The field texts, then the record made in one text of their size.
    QVarLengthArray<QString, 24> parts;
    qsizetype size = 0;
    for (const Field &f : layout.fields) {
        std::optional<QString> text = fieldText(f, layout, input);
        // One field that does not fit drops the whole record, before any of it is joined.
        if (!text)
            return std::nullopt;
        size += text->size();
        parts.append(std::move(*text));
    }
    QString line;
    // Room for every field's text plus one delimiter between each pair: 6 fields with "," need 5
    // more characters.
    line.reserve(size + qMax<qsizetype>(0, parts.size() - 1) * layout.delimiter.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            line.append(layout.delimiter);
        line.append(parts.at(i));
    }
    return line;
}

void describeRecord(ExportResult &result, const RecordLayout &layout, DescriptionStyle style)
{
    // Only fields with a name are numbered and described, but every field's width moves the start
    // position.
    const int fileLayout = result.formatDescription.fileLayout;
    int fieldNumber = 0;
    int start = 1;
    for (const Field &f : layout.fields) {
        const int width = effectiveWidth(f);
        if (!f.doc.name.isEmpty()) {
            ++fieldNumber;
            int maxLength = -1;
            int startPosition = -1;
            int length = -1;
            // fileLayout 1 describes start position and length, with a max length of 0, and 3
            // describes max length and length. Any other layout gives a max length only to a field
            // with a fit; -1 is left where a value is not described.
            if (fileLayout == 1) {
                maxLength = 0;
                startPosition = start;
                length = width;
            } else if (fileLayout == 3) {
                maxLength = width;
                length = width;
            } else if (f.fit != Fit::Whole) {
                maxLength = width;
            }
            // A value the field sets with describe or with… wins over the one worked out here.
            addFieldDescription(result, f.doc.name, fieldNumber, f.doc.format.value_or(defaultFormat(f, style)),
                                f.doc.maxLength.value_or(maxLength), f.doc.startPosition.value_or(startPosition),
                                f.doc.length.value_or(length),
                                f.doc.comment.value_or(defaultComment(f, fileLayout, style)));
        }
        // A field without a name still moves the start: after constant("CIBC") and filler(4), the
        // next field starts at 9.
        start += qMax(width, 0);
    }
}
