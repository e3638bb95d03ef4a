#pragma once
// A distribution given a new reference from the tree or the renaming tools.
#include <QString>

namespace fer {

class TProjectDocument;

// The reference a typed name becomes: upper case, trimmed, 25 characters,
// tabs as blanks.
QString NormaliseDistribName(const QString& typed);

// Renames the distribution of tree text `oldName` to `newName` as the step
// "Saisie distribution <old>"; a name used by another distribution is refused
// with "Le repère %s est déjà utilisé pour une autre distribution (T3)".
// `newName` comes back as the reference the distribution bears afterwards.
// True when the reference changed.
bool RenommeDistribution(TProjectDocument& doc, const QString& oldName, QString& newName);

} // namespace fer
