#pragma once
// The settings of one layout or SPAC import, as the dialog's check boxes set
// them (not kept between imports).
#include <QString>

namespace fer {

struct TCfgImportImpl {
    QString FilePath;               // the file (layout, BIM) or folder (SPAC)
    bool DelNotImpCir = false;      // "Supprimer les circuits non importés"
    bool CreateNewCir = true;       // "Création de nouveaux circuits"
    bool ModifiOldCir = true;       // "Modifier les circuits existants"
    bool ConsoMoteurs = true;       // "Importer la consommation des circuits moteur"
    bool PuissanceDistribs = false; // "Importer la puissance des distributions"
};

// The grids that the readers fill and the run works on.
struct TLayoutGrids;

} // namespace fer
