// Editing logic: the catalogue of the supply being edited, loaded from the
// catalogue folder.
#include "calcrules/manufacturer_files.h"
#include "document/mdi_child.h"
#include "mainwindow/main_window_services.h"

namespace fer {

void TMDIChild::DonAppGen(uint8_t nature, const QString& fichier)
{
    const QString base = MainWindowServices() ? MainWindowServices()->GetRepBase() : QString();
    auto load = [&](auto& slot) {
        slot.Clear();
        slot.Entete = TEnTeteDis();
        slot.Fic = fichier;
        // Names that are not plain file names never reach the disk.
        const QString path = CatalogueFilePath(base, fichier);
        if (!path.isEmpty())
            LitEnTeteFichierConst(path, slot);
    };
    if (nature == 1)
        load(DtaCons2.TabTR);
    else if (nature == 2)
        load(DtaCons2.TabGE);
}

} // namespace fer
