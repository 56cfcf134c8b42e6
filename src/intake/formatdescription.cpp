/*
 * Builds the Tab-joined field descriptions a bank writer stores in the twenty slots of an
 * ExportResult, and turns those slots, with the FormatDescription flags, into the lines of the
 * "File Description:" block. makeFieldDescription flattens each text into one part, so that
 * fieldLine can split a stored line back into seven parts. fieldLine then picks the cells its
 * layout shows and passes each one through reviewCell. fileLayout decides the file type line, the
 * column header and the cells chosen: 1 and 3 have their own cases, and any other value is treated
 * as delimited.
 */
#include "intake/formatdescription.h"

#include "intake/reviewcells.h"

namespace {

const QChar kTab = u'\t';

// CR, LF and Tab as blanks, so a text stays one part of the stored line.
QString onePart(const QString &text)
{
    QString part = text;
    for (QChar &c : part) {
        if (c == u'\r' || c == u'\n' || c == kTab)
            c = u' ';
    }
    return part;
}

QString cleanComment(const QString &comment)
{
    QString cleaned = comment;
    // The order matters: the comma goes first, and the blank it brings is then merged with a blank
    // already there. For example, "Amount, in cents" first becomes "Amount -  in cents" and then
    // "Amount - in cents".
    cleaned.replace(QLatin1String(","), QLatin1String(" - "));
    // QString::replace makes one left-to-right pass: three blanks give two.
    cleaned.replace(QLatin1String("  "), QLatin1String(" "));
    return onePart(cleaned);
}

QString fileTypeLine(int fileLayout)
{
    switch (fileLayout) {
    case 1:
        return QStringLiteral("File Type:,Fixed Width");
    case 3:
        return QStringLiteral("File Type:,Delimited-fixed field length");
    default:
        return QStringLiteral("File Type:,Delimited");
    }
}

QString delimiterName(const QString &delimiter)
{
    if (delimiter == QLatin1String(","))
        return QStringLiteral("Comma");
    if (delimiter == QString(kTab))
        return QStringLiteral("Tab");
    return reviewCell(delimiter);
}

QString fieldsHeaderLine(int fileLayout)
{
    switch (fileLayout) {
    case 1:
        return QStringLiteral("Field Name,Format,Start Position,Length,Comment");
    case 3:
        return QStringLiteral("Field Name,Field#,Format,Field Length,Comment");
    default:
        return QStringLiteral("Field Name,Field#,Format,Max Length,Comment");
    }
}

// One stored field description as a line of the block.
QString fieldLine(const QString &stored, int fileLayout)
{
    // A stored line with fewer than seven parts, such as one not built by makeFieldDescription, is
    // padded with empty parts, so the seven at() calls below stay in range.
    QStringList parts = stored.split(kTab);
    while (parts.size() < 7)
        parts.append(QString());
    const QString &name = parts.at(0);
    const QString &fieldNumber = parts.at(1);
    const QString &format = parts.at(2);
    const QString &maxLength = parts.at(3);
    const QString &startPosition = parts.at(4);
    const QString &length = parts.at(5);
    const QString &comment = parts.at(6);
    QStringList cells;
    switch (fileLayout) {
    case 1:
        cells = {name, format, startPosition, length, comment};
        break;
    case 3:
        cells = {name, fieldNumber, format, length, comment};
        break;
    default:
        // A maximum length of -1 means the field is not cut, and it is shown as an empty cell
        // rather than as "-1".
        cells = {name, fieldNumber, format, maxLength == QLatin1String("-1") ? QString() : maxLength, comment};
        break;
    }
    for (QString &cell : cells)
        cell = reviewCell(cell);
    return cells.join(u',');
}

} // namespace

QString makeFieldDescription(const FieldDescription &field)
{
    QString name = field.name;
    // Tabs in the name are dropped rather than turned into blanks. onePart then blanks any CR or
    // LF. The numbers are plain QString::number text, so -1 is stored as "-1".
    name.remove(kTab);
    const QStringList parts = {onePart(name),
                               QString::number(field.fieldNumber),
                               onePart(field.format),
                               QString::number(field.maxLength),
                               QString::number(field.startPosition),
                               QString::number(field.length),
                               cleanComment(field.comment)};
    return parts.join(kTab);
}

void addFieldDescription(ExportResult &result, const FieldDescription &field)
{
    for (QString &slot : result.fieldDescriptions) {
        // Every stored description holds Tabs, so it is never empty. A slot filled once therefore
        // stays taken, and later fields go to later slots. With all twenty slots taken, the loop
        // ends and the field is dropped.
        if (slot.isEmpty()) {
            slot = makeFieldDescription(field);
            return;
        }
    }
}

void addFieldDescription(ExportResult &result, const QString &name, int fieldNumber, const QString &format,
                         int maxLength, int startPosition, int length, const QString &comment)
{
    addFieldDescription(result, FieldDescription{name, fieldNumber, format, maxLength, startPosition, length, comment});
}

QStringList formatDescriptionBlock(const ExportResult &result, const QString &bankFormatName)
{
    const FormatDescription &description = result.formatDescription;
    // An empty list lets a caller append the block without checking the flag itself.
    if (!description.describeFormat)
        return {};
    const QString formatName = reviewCell(bankFormatName);
    QStringList lines;
    // The empty string comes first, so the block is set off from what precedes it; the rule below
    // the heading is 70 dashes.
    lines << QString() << QStringLiteral("File Description:") << QString(70, u'-');
    if (!description.bankSpecificFormat) {
        lines << formatName + QStringLiteral(" does not publish a specific file format.")
              << QStringLiteral("Instead, you must configure your account to match the positive pay file you will "
                                "submit.");
    }
    lines << QStringLiteral("The positive pay file created for ") + formatName
            + QStringLiteral(" has the following fields & properties:")
          << QString() << fileTypeLine(description.fileLayout);
    // A fixed-width file has no delimiter, so only layout 1 leaves out this line.
    if (description.fileLayout != 1)
        lines << QStringLiteral("Delimiter:,") + delimiterName(description.delimiter);
    if (description.showRecordTypes) {
        lines << QStringLiteral("Record Types:")
              << (description.hasHeaderRecord ? QStringLiteral("Header Record, Yes")
                                              : QStringLiteral("Header Record, No"))
              << QStringLiteral("Detail Records, Yes")
              << (description.hasTrailerRecord ? QStringLiteral("Trailer Record, Yes")
                                               : QStringLiteral("Trailer Record, No"));
    }
    lines << QString();
    // This test looks only at slot 1. Because addFieldDescription fills the lowest free slot
    // first, slot 1 is in use whenever any field was added through it.
    if (!result.fieldDescriptions.front().isEmpty())
        lines << QStringLiteral("Fields:") << fieldsHeaderLine(description.fileLayout);
    for (const QString &stored : result.fieldDescriptions) {
        // A free slot ("") holds no Tab, so it is skipped. So is any other text without a Tab.
        if (stored.contains(kTab))
            lines << fieldLine(stored, description.fileLayout);
    }
    return lines;
}
