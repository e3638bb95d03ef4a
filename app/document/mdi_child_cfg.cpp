// The project window's configuration database.
#include "catalogues/database_open.h"
#include "catalogues/catalogue_connection.h"
#include "document/mdi_child.h"
#include "document/project_cfg_database.h"
#include "helpers/cfg_side_files.h"
#include "helpers/cfg_table_copies.h"
#include "mainwindow/main_window_services.h"

#include <QFileInfo>

namespace fer {

// The name is worked out once and kept until OpenCfgDatabase clears it, so a change of FWork or
// FTmpFileName is not seen in between.
QString TMDIChild::GetDBNameCFG()
{
    if (FDBNameCFG.isEmpty())
        FDBNameCFG = FWork.IsSet() ? FWork.cfg : GetCfgFileName(FTmpFileName);
    return FDBNameCFG;
}

platform::SqlConnection* TMDIChild::CfgConnection()
{
    // The file is opened on first use and only if it exists. Otherwise the result is null and the
    // file is looked for again at the next call, so callers test the pointer.
    if (!FCfgDb && QFileInfo(GetDBNameCFG()).isFile())
        FCfgDb = OpenCfgConnection(GetDBNameCFG());
    return FCfgDb.get();
}

void TMDIChild::SetCfgConnection(std::unique_ptr<platform::SqlConnection> connection)
{
    // The connection held before is destroyed here, so a pointer obtained earlier from
    // CfgConnection must not be used afterwards. After a null, the next CfgConnection call opens
    // the file again.
    FCfgDb = std::move(connection);
}

bool TMDIChild::GetIsModeCompare() const
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->IsModeCompare();
}

void TMDIChild::OpenCfgDatabase()
{
    // The kept name is dropped first, so that GetDBNameCFG derives it again from the present FWork
    // and FTmpFileName.
    FDBNameCFG.clear();
    const QString workingCopy = FWork.IsSet() ? FWork.cfg : FTmpFileName;
    bool inclus = false;
    OpenProjectCfgDatabase(*this, workingCopy, FFileName, inclus, ModelCfgFileName());
    // Once true, the flag stays true, even if a later opening reports false.
    FCfgInclus = FCfgInclus || inclus;
    // The catalogue code reads the same database through its own connection.
    if (!DB_CFG) {
        // FCatalogueCfg owns the connection and DB_CFG only borrows it, so the two must be
        // replaced together.
        FCatalogueCfg = std::make_unique<TCatalogueConnection>(GetDBNameCFG());
        DB_CFG = FCatalogueCfg.get();
    }
}

bool TMDIChild::CheckTablePuissanceStd(bool repriseFicStd)
{
    (void)repriseFicStd;
    platform::SqlConnection* c = CfgConnection();
    const QString source = PuisStdDatabaseFile();
    if (!c || source.isEmpty() || !QFileInfo(source).isFile())
        return false;
    // True means that RestoreMissingTables returned a non-empty result, not that the tables are
    // present. The two lists hold one entry per table, in the same order.
    return !RestoreMissingTables(*c, source,
                                 {QStringLiteral("PuisStandard"), QStringLiteral("UserPuisStandard"),
                                  QStringLiteral("PuisStandardTrad")},
                                 {QStringLiteral("IDRec"), QStringLiteral("IDRec"), QString()})
                .isEmpty();
}

bool TMDIChild::CheckTableClasseConso(bool repriseFicStd)
{
    (void)repriseFicStd;
    platform::SqlConnection* c = CfgConnection();
    const QString source = ClasseConsoDatabaseFile();
    if (!c || source.isEmpty() || !QFileInfo(source).isFile())
        return false;
    return !RestoreMissingTables(*c, source, {QStringLiteral("ClasseConso"), QStringLiteral("ClasseConsoTrad")},
                                 {QStringLiteral("IDRec"), QString()})
                .isEmpty();
}

} // namespace fer
