// The main window's catalogue objects of the program (no project window):
// the cable catalogue and the manufacturers' catalogue files.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "catalogues/print_module.h"
#include "records/preferences_afr.h"
#include "services/catalogue_file_service.h"
#include "services/folders.h"
#include "mainwindow/main_window.h"

#include <memory>

namespace fer {

bool TMainFerlan5::ReadGblFerCables()
{
    auto prefs = std::make_unique<TPreferencesAfr>();
    if (!GblPreferences(*prefs))
        return false;
    // A settings file that names no manufacturer keeps the current default: an
    // empty code names no catalogue at all.
    const QString code = prefs->OptDefValues.DefaultConstructeurCable.text().trimmed();
    if (code.isEmpty())
        prefs->OptDefValues.DefaultConstructeurCable.setText(CodeFabricantCableDefaut());
    else
        SetCodeFabricantCableDefaut(code);
    SetProgramOptDefValues(prefs->OptDefValues);
    if (CatalogueDatabasesFolder() != Folders().RepCFG())
        SetCatalogueDatabasesFolder(Folders().RepCFG());
    m_gblFerCables.reset();
    m_gblFerCables = std::make_unique<TFerCables>(nullptr, CodeFabricantCableDefaut());
    return true;
}

void TMainFerlan5::CreateFichiersConstructeurs()
{
    m_fichiersConstructeurs = std::make_unique<TFicConst>(Folders().RepBase(), Folders().RepCFG());
    SetProgramCatalogueFiles(m_fichiersConstructeurs.get());
}

void TMainFerlan5::RefreshFichiersConstructeurs()
{
    if (!m_fichiersConstructeurs)
        return;
    m_fichiersConstructeurs->SetFolders(Folders().RepBase(), Folders().RepCFG());
    m_fichiersConstructeurs->Update();
}

void TMainFerlan5::closeFieldLabels()
{
    if (TPrintModule1* module = PrintModule1())
        module->TranslateDataBase.close();
}

} // namespace fer
