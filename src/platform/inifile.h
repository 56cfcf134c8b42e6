#pragma once
// The contents of an INI settings file, read and written as QSettings
// (IniFormat, Qt 6, UTF-8, on Linux) reads and writes such a file with text
// values, so that a file moves between this program and a QSettings of the
// same name both ways: a file either one writes reads the same in the other,
// and for the same texts both write the same bytes.
//
// A key is a full key: "Section/name", a key of [General] has no section
// ("name"), and a name may hold further "/" (subgroups; "\\" in the file).
// Values are text. A leading "@" is written "@@", as QSettings writes it;
// any other "@..." in a file (QSettings' "@Variant(...)", "@ByteArray(...)"
// and the like, which this program never writes) reads as the text it is. A
// list QSettings would read (a bare comma in the value) reads as its items
// joined again with ",". Keys are case-sensitive and the file is written in
// key order (sections by name, then the keys of each by name); QSettings on
// this platform keeps no other order. Comments and lines QSettings skips are
// not kept.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

class IniFile {
public:
    using Values = std::map<QString, QString>;

    // Replaces the contents by those of a file's bytes.
    void parse(const QByteArray &data);
    // The whole file.
    QByteArray toBytes() const;

    // The value of a key, or null.
    const QString *find(const QString &key) const;
    void insert(const QString &key, const QString &value) { m_entries.insert_or_assign(key, value); }
    // False when there was no such key.
    bool erase(const QString &key) { return m_entries.erase(key) > 0; }
    void clear() { m_entries.clear(); }

    // Every key in key order.
    QStringList keys() const;
    // Every key with its value, in key order.
    const Values &values() const { return m_entries; }

private:
    Values m_entries;
};
