#pragma once
// The data folder of the outside DWG editor, read from the editor's own
// registry keys for a language; empty when none is found.
#include <QString>

namespace fer {

QString DwgEditorDataFolder(const QString& language);

} // namespace fer
