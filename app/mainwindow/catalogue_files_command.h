#pragma once
// What the "Fichiers constructeurs" command asks of the catalogue service:
// the protection kinds without any installed file, the files offered for a
// kind, and the texts of its warning on catalogues of another country.
#include "settings/catalogue_files_dialog.h"

#include <QString>
#include <set>

namespace fer {

class TFicConst;

// The protection kinds 1 to 20 that no installed catalogue file serves.
std::set<int> GetProtMasqueFromDat(const TFicConst* files);
// The manufacturers and files of a kind's list.
TCatalogueChoices CatalogueChoicesOf(const TFicConst* files, int kind);

QString CountryWarningText();
QString CountryWarningHelp();

} // namespace fer
