#pragma once
// The contents of an INI settings file, read and written as QSettings
// (IniFormat, Qt 6, UTF-8, on Linux) reads and writes such a file, so that a
// file moves between this program and a QSettings of the same name both ways:
// a file either one writes reads the same in the other, and for the same
// contents both write the same bytes.
//
// A key is a full key: "Section/name", a key of [General] has no section
// ("name"), and a name may hold further "/" (subgroups; "\\" in the file).
// Values are QVariants as QSettings reads them: text, a list of texts (a
// bare comma in the value), and the "@..." forms (@ByteArray, @String,
// @Variant, @Rect ...). Keys are case-sensitive and the file is written in
// key order (sections by name, then the keys of each by name); QSettings on
// this platform keeps no other order. Comments and lines QSettings skips are
// not kept.
//
// Reading and writing are single passes over a buffer; every value is
// decoded when the file is read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>

class ByteSink;

class IniFile {
public:
    using Values = std::map<QString, QVariant>;

    // Replaces the contents by those of a file's bytes.
    void parse(const QByteArray &data);
    // The whole file.
    QByteArray toBytes() const;

    // The value of a key, or null.
    const QVariant *find(const QString &key) const;
    void insert(const QString &key, const QVariant &value) { m_entries.insert_or_assign(key, value); }
    // False when there was no such key.
    bool erase(const QString &key) { return m_entries.erase(key) > 0; }
    void clear();

    // Every key in key order.
    QStringList keys() const;
    // Every key with its value, in key order.
    Values values() const;

private:
    void put(ByteSink &out) const;

    Values m_entries;
};

// The text of a value as the settings store reports it: a list is joined
// again with ",".
QString iniValueText(const QVariant &value);
