#pragma once
// The one rule by which the exchanges (the import by model, the layout
// import, the exports) match a name that points at another record: a board,
// a busbar trunking, a busbar, a circuit's mark, a supply. The spaces around
// the name are set aside and the name compares as the record will hold it
// once the project is opened again (records/held_references.h): upper-cased
// as the opening upper-cases its references (QString's full upper case:
// "straße" and "STRASSE" are one name), then cut to the reference's field (25
// characters: "ABCDEFGHIJKLMNOPQRSTUVWXß" and "ABCDEFGHIJKLMNOPQRSTUVWXS" are
// one name, "…WXS" once opened). "tgbt", " TGBT" and "TGBT " all name the
// board TGBT. A name that matches is taken as the record it names holds it,
// never as the file typed it. A record's identifier (its GUID, longer than
// a reference) compares whole, its letter case set aside (RecordIdKey).
//
// Comparing two names builds no copy of either: names of ASCII letters and of
// letters whose upper case is one letter compare in place; only a name
// holding a letter whose upper case is longer ("ß", "ŉ", the ligatures) or a
// character outside the basic plane is upper-cased whole. In a loop over
// many names, the name looked for is better turned into its key once
// (RecordNameKey) and the others compared with it.
#include "records/held_references.h"
#include "records/text_fields.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <cstring>

namespace fer {

// The key of a name under the rule (for hashes and lookups): two names
// match when their keys are equal; the key is the name as its record will
// hold it. Empty for a blank name.
QString RecordNameKey(QStringView name);
// The key of a record found by several names (a circuit by its mark and its
// board, a route by its two ends): each name's key, in order.
QString RecordKeyOf(const QStringList& names);
// The same for the names joined by ";" ("C1;TGBT"), as the marking list keeps them.
QString RecordKeyOfText(QStringView joined);
// The key of a record's identifier: whole, without its surrounding spaces,
// in upper case. Empty for a blank one.
QString RecordIdKey(QStringView id);
bool SameRecordId(QStringView a, QStringView b);
// Whether `a` and `b` name the same record (two blank names are the same:
// no record; a lookup passes blanks over itself).
bool SameRecordName(QStringView a, QStringView b);
// The same for a text field of a record, read in place.
template <std::size_t N>
bool SameRecordName(const WideText<N>& field, QStringView name)
{
    char16_t units[N];
    std::memcpy(units, field.chars, sizeof units);
    const std::size_t length = field.length();
    return SameRecordName(QStringView(units, qsizetype(length)), name);
}
// The text by which `typed` is looked up in the project's lists, which set
// letter case aside themselves: the name without its surrounding spaces.
QString RecordNameLookup(const QString& typed);
// The first of `names` that `typed` names, as the list holds it; empty when none.
QString RecordNamed(const QStringList& names, QStringView typed);

// Removes from `names` every name that `name` names (each spelling of it);
// the number removed.
int RemoveRecordNamed(QStringList& names, QStringView name);

// A set of names looked up under the rule, each name keyed once.
class TRecordNames {
public:
    TRecordNames() = default;
    explicit TRecordNames(const QStringList& names);
    bool isEmpty() const { return FNames.isEmpty(); }
    // The first name of the set that `name` names, as the set holds it; empty when none.
    QString named(QStringView name) const;
    bool contains(QStringView name) const { return !named(name).isEmpty(); }
    template <std::size_t N>
    bool contains(const WideText<N>& field) const
    {
        char16_t units[N];
        std::memcpy(units, field.chars, sizeof units);
        return contains(QStringView(units, qsizetype(field.length())));
    }

private:
    QStringList FNames, FKeys;
};

} // namespace fer
