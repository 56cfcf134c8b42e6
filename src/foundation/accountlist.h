#pragma once
// The account list (setting savedAccts): every entry of the main window's
// account box, each after a "|", the placeholder "<Add New>" first. Two
// copies of the program may change it at the same time, so each change is
// made under the store's lock on the list as stored then, and changes just
// the names it is given: what the other copy added or deleted stays.

#include <QString>
#include <QStringList>

// The placeholder entry of the account box.
inline const QString kAddNewAccountEntry = QStringLiteral("<Add New>");

// Adds each name the stored list lacks (letter case aside): the placeholder
// first, any other name where the account box inserts it (before the first
// entry after the first one that sorts after it, letter case aside), so that
// names added in box order keep that order. The list is stored as the box
// shows it: the placeholder first, no empty entries; a list without entries
// (none stored yet) becomes whenNone first. False when the store could not be
// read or written (prefsErrorText tells why).
bool addToAccountList(const QStringList &names, const QStringList &whenNone = {});
// Removes the entry name (exactly as written) from the stored list.
// Both join an open PrefBatch's commit.
bool removeFromAccountList(const QString &name);
