// The project window's configuration database.
#include "catalogues/database_open.h"
#include "catalogues/catalogue_connection.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/puis_std.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/cfg_reference_checks.h"
#include "projectwindow/cfg_table_checks.h"
#include "catalogues/project_cfg_database.h"
#include "document/cfg_side_files.h"
#include "catalogues/cfg_table_copies.h"
#include "helpers/message_dialogs.h"
#include "sources/source.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

QString TMDIChild::GetDBNameCFG()
{
    if (FDBNameCFG.isEmpty())
        FDBNameCFG = FWork.IsSet() ? FWork.cfg : GetCfgFileName(FTmpFileName);
    return FDBNameCFG;
}

platform::SqlConnection* TMDIChild::CfgConnection()
{
    if (!FCfgDb && QFileInfo(GetDBNameCFG()).isFile())
        FCfgDb = OpenCfgConnection(GetDBNameCFG());
    return FCfgDb.get();
}

void TMDIChild::SetCfgConnection(std::unique_ptr<platform::SqlConnection> connection)
{
    FCfgDb = std::move(connection);
}

bool TMDIChild::GetIsModeCompare() const
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->IsModeCompare();
}

void TMDIChild::OpenCfgDatabase()
{
    FDBNameCFG.clear();
    const QString workingCopy = FWork.IsSet() ? FWork.cfg : FTmpFileName;
    bool inclus = false;
    // The save-history table is made when missing on the connection the
    // opening makes (a read project then marks itself modified).
    OpenProjectCfgDatabase(*this, workingCopy, FFileName, inclus, ModelCfgFileName(), {}, &SaveHistoryCreate);
    FCfgInclus = FCfgInclus || inclus;
    // The catalogue code reads the same database through its own connection.
    if (!DB_CFG) {
        FCatalogueCfg = std::make_unique<TCatalogueConnection>(GetDBNameCFG());
        DB_CFG = FCatalogueCfg.get();
    }
    CreateCatalogueObjects();
    CheckTableSelectiviteHT(*this);
}

void TMDIChild::CreateCatalogueObjects()
{
    // Without the program's catalogue databases (no data module, or an
    // installation without them) there is nothing to read: the project opens
    // without the objects.
    const QDir folder(CatalogueDatabasesFolder());
    if (CatalogueDatabasesFolder().isEmpty())
        return;
    try {
        const QString code = FOptGen.OptDefValues.DefaultConstructeurCable.text().left(6);
        if (!code.isEmpty())
            SetCodeFabricantCableDefaut(code);
        if (!FerCables && QFileInfo(folder.filePath(QStringLiteral("Pravelo.cdb"))).isFile())
            FerCables = std::make_shared<TFerCables>(this, CodeFabricantCableDefaut());
        if (!QFileInfo(folder.filePath(QStringLiteral("Pravelo.pui"))).isFile())
            return;
        // The standard receivers and classes are read from the project's copies.
        // A table copied after a failed read: the opening repaired the project.
        if (!CheckTablePuissanceStd(false))
            FileUpdated = true;
        if (!CheckTableClasseConso(false))
            FileUpdated = true;
        const uint8_t frequenceN = FNormale ? FNormale->FData.Frequence : 0;
        const uint8_t frequenceS = FSecours && !FSecours->FData.Repere.isEmpty() ? FSecours->FData.Frequence : 0;
        PuisStd = std::make_shared<TPuisStd>(this, frequenceN, frequenceS);
        PuisStd->TestTable();
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        throw;
    }
}

bool TMDIChild::CheckTablePuissanceStd(bool repriseFicStd)
{
    // A reset takes the user's translated names again.
    return CheckStandardReceiverTables(*this, repriseFicStd ? rfsUtilisateur : rfsAucune);
}

bool TMDIChild::CheckTableClasseConso(bool repriseFicStd)
{
    return CheckConsumptionClassTables(*this, repriseFicStd ? rfsUtilisateur : rfsAucune);
}

} // namespace fer
