#pragma once
// The program's own settings: single keys of section "Prefs" of the
// application currentProduct.settingsAppName. An account's export history is
// read and written through its key like any setting, but kept in a file of
// its own (foundation/historyfiles.h): the settings table says which keys
// are kept so. A change of both files is made under one lock of the store.
//
// Keys are global, per account (the account name followed directly by the
// key) or per custom format (the format name followed directly by the key).
// Names and keys are joined as they are, with no separator. Every key, its
// scope and its default are in the settings table (settingskeys.h).

#include "platform/settingsstore.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <iosfwd>
#include <optional>
#include <type_traits>

// A setting value: a Boolean, a text, or empty (the store could not be read).
// Values given to savePref and getPref turn into text: a Boolean into "True"
// or "False", a whole number into its plain decimal text.
class PrefValue {
public:
    enum class Kind { Empty, Text, Boolean };

    PrefValue() = default;
    PrefValue(const QString &text)
        : m_kind(Kind::Text)
        , m_text(text)
    {
    }
    PrefValue(const char *text)
        : m_kind(Kind::Text)
        , m_text(QString::fromUtf8(text))
    {
    }
    PrefValue(bool value)
        : m_kind(Kind::Boolean)
        , m_bool(value)
    {
    }
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) PrefValue(T number)
        : m_kind(Kind::Text)
        , m_text(QString::number(number))
    {
    }

    Kind kind() const { return m_kind; }
    bool isBoolean() const { return m_kind == Kind::Boolean; }
    bool isText() const { return m_kind == Kind::Text; }

    // The value as text: a Boolean as "True" or "False", empty as "".
    QString toText() const;
    // The value as a Boolean: a Boolean as it is; a text "True" or "False" in
    // any letter case; a text that reads as a number (regional profile) is true
    // when it is not 0; any other text and empty are false.
    bool toBool() const;
    // The value as a whole number: a text that reads as a number (regional
    // profile) rounded half to even; True is -1, False and empty are 0. ok
    // (when given) is false for a text that is no number or too large, which
    // gives 0.
    qint64 toWholeNumber(bool *ok = nullptr) const;

    friend bool operator==(const PrefValue &a, const PrefValue &b)
    {
        if (a.m_kind != b.m_kind)
            return false;
        return a.m_kind == Kind::Boolean ? a.m_bool == b.m_bool : a.m_text == b.m_text;
    }

private:
    Kind m_kind = Kind::Empty;
    QString m_text;
    bool m_bool = false;
};

// For test output: Empty, True/False or the text in quotes.
std::ostream &operator<<(std::ostream &out, const PrefValue &value);

// Writes value (as text) under key. False when the store reported an error;
// the stored value is then as it was.
bool savePref(const QString &key, const PrefValue &value);

// Reads key; an absent key gives defaultValue as text (a key stored with ""
// gives ""). The exact texts "True" and "False" then become Booleans. When
// the store cannot be read the result is empty (kind Empty).
PrefValue getPref(const QString &key, const PrefValue &defaultValue);

// Reads key as getPref does; no value when the store cannot be read (where
// an unreadable store must not pass for an empty one).
std::optional<PrefValue> readPref(const QString &key, const PrefValue &defaultValue);

// Writes every pair (key and text) in one commit of the store; values stored
// as they are already are not written again. False when the store reported
// an error (prefsErrorText tells it); nothing was then written.
bool savePrefs(const QList<SettingPair> &pairs);

// What updatePrefs's merge is given: the stored text of each of its keys
// that is found (an absent key is not in it). It gives the pairs to write, or
// no pairs to write nothing and fail the update.
using PrefsMerge = std::function<std::optional<QList<SettingPair>>(const QHash<QString, QString> &stored)>;

// Reads keys and writes the pairs merge makes of them as one step under the
// store's lock (SettingsLock): what another copy of the program stored
// before is seen, and never overwritten with values read earlier. False when
// the store could not be read or written, or merge failed; the stored values
// are then as they were. With joinBatch, an update made while a PrefBatch is
// open is made in the batch's commit (and gives true now): merge is kept
// until then, so it must own what it reads.
bool updatePrefs(const QStringList &keys, const PrefsMerge &merge, bool joinBatch = false);

// The stored texts of keys (an absent key is not in it), as updatePrefs's
// merge is given them; none when the store cannot be read.
std::optional<QHash<QString, QString>> readStoredPrefs(const QStringList &keys);

// Whether the last failed commit stored part of what it was to store: an
// export history was written but the settings file was refused, and the
// history could not be put back as it was.
bool prefsPartlyStored();

// A stored text (none: the key is absent) as readPref gives it.
PrefValue prefValueOfStored(const std::optional<QString> &text, const PrefValue &defaultValue);

// Why the store's last failed call failed, in words for the user.
QString prefsErrorText();

// Gathers the savePref calls made while it lives and writes them in one
// commit: at commit() or, when not called, at its end. getPref sees the
// gathered values. A batch opened inside another one adds to the outer one.
class PrefBatch {
public:
    PrefBatch();
    ~PrefBatch();
    PrefBatch(const PrefBatch &) = delete;
    PrefBatch &operator=(const PrefBatch &) = delete;
    // Writes the gathered values; false on a store error.
    bool commit();
    // Writes the gathered values and more (which win over a gathered value of
    // the same key) in one commit. False on a store error: nothing was then
    // written, and the gathered values are still to be written at the end.
    // In a batch opened inside another one, writes more alone.
    bool commitWith(const QList<SettingPair> &more);
    // The same with the pairs merge makes of keys under the store's lock
    // (see updatePrefs).
    bool commitWith(const QStringList &keys, const PrefsMerge &merge);

private:
    bool m_outer = false;
};

// Deletes key; an absent key or a store error is ignored.
void deletePref(const QString &key);
// Deletes every key in one commit of the store; absent keys or a store error
// are ignored.
void deletePrefs(const QStringList &keys);

// Every key of the section with its value, in the store's order; an empty
// list when the section holds no key; no list only when the store cannot be
// read.
std::optional<QList<SettingPair>> listPrefs();
// The pairs of listPrefs() whose key wanted accepts; the values of the
// others (an account's export history is large) are not read.
std::optional<QList<SettingPair>> listPrefs(const std::function<bool(const QString &key)> &wanted);

// At the program's start, before anything reads the settings: tells the user
// (naming the file) when the settings file cannot be read, and moves the
// export histories an earlier build kept in the settings file to their own
// files, once. False when the settings cannot be read or the move failed.
bool openSettingsAtStart();
