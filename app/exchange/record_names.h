#pragma once
// The one rule by which the exchanges (the import by model, the layout
// import, the exports) match a name that points at another record: a board,
// a busbar trunking, a busbar, a circuit's mark, a supply, a record's
// identifier. Letter case and the spaces around the name are set aside:
// "tgbt", " TGBT" and "TGBT " all name the board TGBT. A name that matches
// is taken as the record it names holds it, never as the file typed it.
#include <QString>
#include <QStringList>

namespace fer {

// The key of a name under the rule (for hashes and lookups): two names
// match when their keys are equal. Empty for a blank name.
QString RecordNameKey(const QString& name);
// Whether `a` and `b` name the same record (two blank names are the same:
// no record; a lookup passes blanks over itself).
bool SameRecordName(const QString& a, const QString& b);
// The text by which `typed` is looked up in the project's lists, which set
// letter case aside themselves: the name without its surrounding spaces.
QString RecordNameLookup(const QString& typed);
// The first of `names` that `typed` names, as the list holds it; empty when none.
QString RecordNamed(const QStringList& names, const QString& typed);

} // namespace fer
