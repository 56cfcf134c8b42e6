#pragma once
// Custom formats: bank file layouts the user defines. A custom format has no
// file of its own; its definition is 22 settings of section "Prefs", whose
// keys and defaults are in the settings table (foundation/settingskeys.h):
//
//   marker + name               its value is the name
//   name + CustomField1..8      the field in position 1 to 8 of every line
//   name + isVoidValue          the "Record Type" value of a voided check
//   name + isCheckIssue         the "Record Type" value of an issued check
//   name + dateFormat           the pattern of every "Date" field
//   name + OptionCSV            True: comma-separated file
//   name + OptionFixed          True: fixed-width file (only the editor reads it)
//   name + FieldLength1..8      the width of field 1 to 8 in a fixed-width file
//
// The name is joined to each key as it stands, with no separator: a format
// named Payroll keeps its first field under PayrollCustomField1, and the
// format with the empty name under CustomField1. The settings store keeps
// any key text as it is, so a name never reaches another key than these.

#include "foundation/bankformats.h" // kCustomFormatPrefix, isCustomFormatEntry, customFormatEntry
#include "foundation/settingskeys.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Eight field slots per format.
constexpr int kCustomFieldSlots = 8;

// The nine field names the editor offers in every slot, in its order. They
// are compared exactly, letter case included.
const QStringList &customFieldNames();
// The second name of "Record Type" that the writers also read.
inline const QString kIsVoidFieldName = QStringLiteral("Is Void");
// The fifteen date patterns the editor offers, in its order.
const QStringList &customDatePatterns();

// ---- Names and keys ----

// The format a bank list entry names: the text after kCustomFormatPrefix
// with leading and trailing blanks removed.
QString customFormatName(const QString &bankFormatName);

// The marker key of a format: the marker followed by name.
QString customFormatMarkerKey(const QString &name);
// name + CustomField + slot (1 to 8).
QString customFieldKey(const QString &name, int slot);
// name + FieldLength + slot (1 to 8).
QString fieldLengthKey(const QString &name, int slot);
QString dateFormatKey(const QString &name);
QString isVoidValueKey(const QString &name);
QString isCheckIssueKey(const QString &name);
QString optionCsvKey(const QString &name);
QString optionFixedKey(const QString &name);
// The 22 keys of a format in the order they are written and deleted: the
// marker, the eight fields, the void value, the issue value, the date
// pattern, the two options, the eight lengths.
QStringList customFormatKeys(const QString &name);

// ---- Definitions ----

struct CustomFormatDefinition {
    std::array<QString, kCustomFieldSlots> fields; // slot n at fields[n - 1]
    std::array<QString, kCustomFieldSlots> lengths;
    // Each value starts as its setting's default.
    QString dateFormat = Setting::dateFormat.defaultValue().toText();
    QString isVoidValue = Setting::isVoidValue.defaultValue().toText();
    QString isCheckIssue = Setting::isCheckIssue.defaultValue().toText();
    bool optionCSV = Setting::OptionCSV.defaultValue().toBool();
    bool optionFixed = Setting::OptionFixed.defaultValue().toBool();

    bool operator==(const CustomFormatDefinition &) const = default;
};

// The definition stored under name, each key absent taking its default.
// The name is used as it stands (not trimmed).
CustomFormatDefinition loadCustomFormatDefinition(const QString &name);
// Writes all 22 keys in their order; a key the store refuses is skipped and
// the others are still written. False when any write failed.
bool saveCustomFormatDefinition(const QString &name, const CustomFormatDefinition &definition);
// Deletes all 22 keys in their order; absent keys are skipped silently.
void deleteCustomFormatDefinition(const QString &name);

// Whether the marker of a format of that name is stored.
bool customFormatExists(const QString &name);
// The formats the bank list shows: the value of every marker key, in the
// store's order. Nothing when the store cannot be read.
std::optional<QStringList> listCustomFormatNames();

// ---- The editor's rules ----

// The length a "Date" field gets: the number of characters of the pattern,
// in decimal digits.
QString dateFieldLength(const QString &datePattern);
// A length box as the editor leaves it: blanks around removed; a text that is
// no number becomes empty; a number becomes its absolute value rounded to a
// whole number (a half to the even neighbour) in decimal digits, and empty
// when that is 0. A number beyond 32 bits stays as typed (without blanks).
QString normalizeFieldLength(const QString &text);
// Why a definition cannot be saved (the message the editor shows), or nothing.
// At least one slot must hold text; in a fixed-width definition every slot
// that holds text needs a length that is a number.
std::optional<QString> customFormatSaveProblem(const CustomFormatDefinition &definition);
