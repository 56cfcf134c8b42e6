#pragma once
// The bank formats the program can write, as data: the built-in format names
// in their display order with the kind of file each writes, the retired names
// that stored accounts may still hold, and the bank code pick lists.
//
// A bank format is known everywhere by its exact name (case and blanks
// count); nothing here trims or folds a name.

#include "foundation/settingskeys.h"

#include <QString>
#include <QStringList>

// Prefix of a custom format's entry in the bank list and of its marker
// setting's key; the format's name follows it directly.
inline const QString kCustomFormatPrefix = QString::fromLatin1(Setting::customFormatMarker.name);

// Initial text of the bank list before any account is loaded.
inline const QString kPickBankPlaceholder = QStringLiteral("<pick a bank for this account>");

// True when the text begins with kCustomFormatPrefix (case included).
bool isCustomFormatEntry(const QString &bankFormatName);
// The entry the bank list shows for a custom format of that name.
QString customFormatEntry(const QString &formatName);

// The 180 built-in format names in display order (the two generic formats
// first, never sorted).
const QStringList &builtInBankFormatNames();
bool isBuiltInBankFormat(const QString &bankFormatName);

// File ending of a built-in format: "CSV" for every comma-separated layout,
// "TXT" for fixed-width, tab- and "#"-separated ones; any other text
// (custom-format entries included) answers "UNKNOWN".
QString bankFileExtensionOf(const QString &bankFormatName);

// One retired format name and the current name that replaces it.
struct RetiredFormatName {
    QString retired;
    QString current;
};
const QList<RetiredFormatName> &retiredBankFormatNames();
// The current name for a retired one; "" when the name is not retired.
QString currentNameOfRetiredFormat(const QString &bankFormatName);

// The fixed pick list of bank codes of a format: its placeholder entry, then
// the entries in order. `entries` is empty for a format without a list.
struct BankCodeList {
    QString placeholder;
    QStringList entries;
};
BankCodeList bankCodeListOf(const QString &bankFormatName);
