#pragma once
// What the "Fichiers constructeurs" command asks of the catalogue service:
// the files offered for a kind and the texts of its warning on catalogues of
// another country (the protection kinds without any installed file are
// GetProtMasqueFromDat, catalogues/fic_const.h).
#include "catalogues/fic_const.h"
#include "settings/catalogue_files_dialog.h"

#include <QString>
#include <set>

namespace fer {

class TFicConst;

// The manufacturers and files of a kind's list.
TCatalogueChoices CatalogueChoicesOf(const TFicConst* files, int kind);

QString CountryWarningText();
QString CountryWarningHelp();

} // namespace fer
