// The custom format writers: the record is built at run time from the
// format's stored slots.

#include "writers/customformatfiles.h"

#include "foundation/customformat.h"
#include "foundation/textutil.h"
#include "writers/writerkit.h"

namespace {

const QString kNoFile = QStringLiteral("\r\n\r\nA positive pay file will not be created.");

// The value a field name writes; nothing for any other text. "Amount" is
// whole cents in a fixed-width file and "0.00" text otherwise.
std::optional<TextSource> fieldSource(const QString &fieldName, const CustomFormatDefinition &definition,
                                      bool fixedWidth)
{
    if (fieldName == QLatin1String("Date"))
        return issueDate(definition.dateFormat);
    if (fieldName == QLatin1String("Check Number"))
        return TextSource(Value::CheckNumber);
    if (fieldName == QLatin1String("Payee"))
        return TextSource(Value::Payee);
    if (fieldName == QLatin1String("Amount"))
        return TextSource(fixedWidth ? Value::Cents : Value::Amount);
    if (fieldName == QLatin1String("Record Type") || fieldName == kIsVoidFieldName)
        return recordCode(definition.isCheckIssue, definition.isVoidValue);
    if (fieldName == QLatin1String("Type"))
        return recordCode(QStringLiteral("ISSUE"), QStringLiteral("VOID"));
    if (fieldName == QLatin1String("Memo"))
        return TextSource(Value::Memo);
    if (fieldName == QLatin1String("Account Number"))
        return TextSource(Value::AccountID);
    if (fieldName == QLatin1String("ABA/Routing Number"))
        return TextSource(Value::BankID);
    return std::nullopt;
}

// Numbers are right-aligned and zero-filled in a fixed-width file; text is
// left-aligned and blank-filled.
bool isZeroFilled(const QString &fieldName)
{
    return fieldName == QLatin1String("Check Number") || fieldName == QLatin1String("Amount")
        || fieldName == QLatin1String("Account Number") || fieldName == QLatin1String("ABA/Routing Number");
}

// A stored length: its whole number (0 when empty), or nothing when it is no
// whole number from 0 to kMaxCustomFieldLength.
std::optional<int> storedLength(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    if (trimmed.isEmpty())
        return 0;
    for (const QChar c : trimmed) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int length = trimmed.toInt(&ok);
    if (!ok || length > kMaxCustomFieldLength)
        return std::nullopt;
    return length;
}

// The writer of a custom format: its record, or why it cannot write one.
struct CustomWriter {
    RecordLayout detail;
    std::optional<QString> problem;
};

QString quotedName(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

CustomWriter customWriter(const QString &name, bool fixedWidth)
{
    CustomWriter writer;
    if (!customFormatExists(name)) {
        writer.problem = QStringLiteral("The custom format ") + quotedName(name)
            + QStringLiteral(" was not found.\r\n\r\nChoose the account's bank format again, or create the custom "
                             "format with the Add button beside the bank list.")
            + kNoFile;
        return writer;
    }
    const CustomFormatDefinition definition = loadCustomFormatDefinition(name);
    RecordLayout &detail = writer.detail;
    if (fixedWidth)
        detail.declaredWidth = 0;
    else
        detail.delimiter = QStringLiteral(",");

    for (int slot = 1; slot <= kCustomFieldSlots; ++slot) {
        const QString &fieldName = definition.fields[slot - 1];
        const std::optional<TextSource> source = fieldSource(fieldName, definition, fixedWidth);
        if (!source)
            continue;
        if (!fixedWidth) {
            // The amount text has room for 11 characters; a longer one is
            // never cut (the check is left out as too large).
            detail.fields.append(fieldName == QLatin1String("Amount") ? cutTo(11, *source) : field(*source));
            continue;
        }
        const QString &lengthText = definition.lengths[slot - 1];
        const std::optional<int> length = storedLength(lengthText);
        if (!length) {
            writer.problem = QStringLiteral("Field %1 of the custom format ").arg(slot) + quotedName(name)
                + QStringLiteral(" has the length ") + quotedName(lengthText)
                + QStringLiteral(", which is not a whole number from 0 to %1.\r\n\r\nOpen the format with the Edit "
                                 "button beside the bank list and correct the length.")
                      .arg(kMaxCustomFieldLength)
                + kNoFile;
            return writer;
        }
        if (*length == 0)
            continue;
        detail.fields.append(isZeroFilled(fieldName) ? zeroFilled(*length, *source) : blankFilled(*length, *source));
        detail.declaredWidth += *length;
    }
    if (detail.fields.isEmpty()) {
        writer.problem = QStringLiteral("The custom format ") + quotedName(name)
            + QStringLiteral(" has no field to write.\r\n\r\nOpen the format with the Edit button beside the bank "
                             "list and choose at least one field")
            + (fixedWidth ? QStringLiteral(" with its length.") : QStringLiteral(".")) + kNoFile;
    }
    return writer;
}

ExportResult writeCustomFormat(WriterContext &context, bool fixedWidth)
{
    const CustomWriter writer = customWriter(context.customFormatName, fixedWidth);
    WriterPlan plan = bankWriterFrame();
    plan.detail = writer.detail;
    plan.unwritable = [problem = writer.problem](const WriterContext &) { return problem; };
    return runWriter(context, plan);
}

} // namespace

ExportResult writeCustomFormatCsv(WriterContext &context)
{
    return writeCustomFormat(context, false);
}

ExportResult writeCustomFormatFixedWidth(WriterContext &context)
{
    return writeCustomFormat(context, true);
}
