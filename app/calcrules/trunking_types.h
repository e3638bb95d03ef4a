#pragma once
// The busbar-trunking types of the project's cached trunking catalogues (one
// for ".kas" files, one for the others), reloaded when another file is asked.
#include <QString>

namespace fer {

class TProjectDocument;

// 1-based position of type `typeName` (letter case ignored) in the catalogue
// `fileName`: the cache of its kind is reloaded from the base folder, under
// the catalogue file of the upstream (or downstream) trunking record of the
// calculation, when it holds another file; 0 when absent or empty.
int IndexTypeKana(TProjectDocument& doc, const QString& typeName, const QString& fileName, bool amont);

} // namespace fer
