#pragma once
// How a bank writer describes the layout of the bank file it wrote, and the
// "File Description:" block of the summary review file that prints it.
//
// A describing writer sets the flags of result.formatDescription and, for
// every field of its record in file order, stores one field description:
//
//   result.formatDescription.describeFormat = true;
//   result.formatDescription.bankSpecificFormat = true;
//   result.formatDescription.fileLayout = 2;
//   result.formatDescription.delimiter = QStringLiteral(",");
//   addFieldDescription(result, "Check Number", 1, "Numeric", -1, -1, -1, "");
//   addFieldDescription(result, "Amount", 2, "#0.00", -1, -1, -1, "Amount with decimal");
//
// The three numbers by layout: fixed width (1) maxLength 0, startPosition the
// field's first character (from 1), length its width; delimited (2)
// maxLength the length the field is cut to or -1, startPosition and length
// -1; delimited with fixed field lengths (3) maxLength and length the
// field's length, startPosition -1.

#include "intake/exportresult.h"

#include <QString>
#include <QStringList>

// One described field.
struct FieldDescription {
    QString name;        // "Check Number", "Amount", ...
    int fieldNumber = 0; // position of the field in the record, from 1
    QString format;      // "Numeric", "MM/DD/YYYY", "#0.00", "USAlphaNumeric", ...
    int maxLength = -1;  // see above; -1 or 0 when it does not apply
    int startPosition = -1;
    int length = -1;
    QString comment;
};

// The stored form of a field description: seven parts joined by Tab: the
// name without its Tabs, the field number, the format, the maximum length,
// the start position, the length (numbers in plain decimal, "-1") and the
// comment with every "," written " - " and then every two blanks made one in
// a single pass (", " gives " - ", three blanks give two). Any other Tab, CR
// or LF in the format or the comment becomes a blank, so the line always has
// exactly seven parts.
QString makeFieldDescription(const FieldDescription &field);

// Stores the field description in the lowest free slot of
// result.fieldDescriptions (slots stay in call order, without gaps). When all
// twenty slots are taken nothing is stored and nothing is reported.
void addFieldDescription(ExportResult &result, const FieldDescription &field);
void addFieldDescription(ExportResult &result, const QString &name, int fieldNumber, const QString &format,
                         int maxLength, int startPosition, int length, const QString &comment);

// The lines of the "File Description:" block for the export of
// bankFormatName, each one line of the review file (no line ends); no line at
// all unless result.formatDescription.describeFormat is set:
//
//   (empty line)
//   File Description:
//   ---------------------------------------------------------------------- (70)
//   <name> does not publish a specific file format.        only when the bank
//   Instead, you must configure your account to match ...  publishes none
//   The positive pay file created for <name> has the following fields & properties:
//   (empty line)
//   File Type:,Fixed Width | Delimited-fixed field length | Delimited
//   Delimiter:,Comma | Tab | the delimiter                 not for fixed width
//   Record Types: / Header Record, Yes|No / Detail Records, Yes / Trailer Record, Yes|No
//                                                          only with showRecordTypes
//   (empty line)
//   Fields:                                                when slot 1 is used
//   <column header of the layout>
//   one line per used slot, its parts by layout:
//     fixed width (1)      Field Name,Format,Start Position,Length,Comment
//     fixed lengths (3)    Field Name,Field#,Format,Field Length,Comment
//     delimited (other)    Field Name,Field#,Format,Max Length,Comment (-1 as an empty cell)
//
// Every value is one cell: a comma, CR, LF or Tab in it is written as a blank.
QStringList formatDescriptionBlock(const ExportResult &result, const QString &bankFormatName);
