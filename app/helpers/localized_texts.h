#pragma once
// Texts of Boolean values in the interface language: "False" and "True" (the
// import and export models write Boolean values with them) and the "Non" and
// "Oui" of the project window's lists. Loaded once at start-up, after the
// interface language is settled; until then they hold the built-in texts.
#include <QString>

namespace fer {

const QString& LocalizedFalse();
const QString& LocalizedTrue();
const QString& LocalizedNon();
const QString& LocalizedOui();

// Takes "False" and "True" from the installed translation (built-in texts without one).
void LoadLocalizedBooleans();
// Takes "Non" and "Oui" likewise.
void LoadLocalizedYesNo();

} // namespace fer
