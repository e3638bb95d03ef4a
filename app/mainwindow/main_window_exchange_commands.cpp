// The main window's exchange commands: the import/export by model (with the
// models' administrator on Shift), the automatic export to the partner
// product, the BIM imports, the device database export and the neutral
// exports, which write nothing in this system.
#include "mainwindow/exchange_commands.h"

#include "mainwindow/main_window.h"

#include "catalogues/print_module.h"
#include "document/cfg_side_files.h"
#include "document/backup_names.h"
#include "exchange/forms/export_options_form.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/languages.h"
#include "mainwindow/startup_configuration.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/registry/registry.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_exchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace fer {

bool CopyDeviceDatabase(const QString& source, const QString& target)
{
    if (source.isEmpty() || !QFileInfo::exists(source) || target.isEmpty())
        return false;
    QString destination = target;
    // A folder as the target receives the file under its own name.
    if (QFileInfo(target).isDir())
        destination = QDir(target).filePath(QFileInfo(source).fileName());
    if (QFileInfo(destination).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        return true;
    // Replaced in one step, only when it is a regular file or nothing.
    return platform::CopyFileAtomically(source, destination);
}

namespace {

// "Export Brimcel (.dev)": the project's device database copied where the
// user says, the copy logged.
void ActImpExpDevExecute(TMainFerlan5& main, TMDIChild& child)
{
    const QString source = GetDevFileName(child.TmpFileName());
    // Proposed where and as the side-file rule places the project's ".dev".
    const QString proposed = ProjectSideFile(child.FileName(), QStringLiteral(".dev"));
    const QString chosen =
        platform::GetSaveFileName(&main, QString(), proposed, QStringLiteral("Fichiers d'affaire Brimcel (*.dev)"));
    if (chosen.isEmpty())
        return;
    QString target = chosen;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".dev");
    CopyDeviceDatabase(source, target);
    // The line is written whatever the copy gave.
    child.BeginLog(QStringLiteral("Exportation: %1").arg(QFileInfo(child.FileName()).fileName()), false);
    if (TLogDial* log = child.LogDial())
        log->AddLogLine(QStringLiteral("Création du fichier : \"%1\"").arg(target), mtCustom);
    child.EndLog(true);
}

} // namespace

void TMainFerlan5::ImportAuto(TProjectDocument& doc)
{
    m_importAutoProblems.clear();
    if (auto* child = qobject_cast<TMDIChild*>(&doc))
        ImportExportAveugle(*child, m_settings.ModelImportAuto, kAveugleAuto, this, false, &m_importAutoProblems);
}

void TMainFerlan5::ExportAuto(TProjectDocument& doc)
{
    if (auto* child = qobject_cast<TMDIChild*>(&doc))
        ImportExportAveugle(*child, m_settings.ModelExportAuto, kAveugleAuto, this, true);
}

void SetUpExchangeCommands(TMainFerlan5& main)
{
    ExchangeModelsPassword = [] {
        platform::TRegistry reg(CfgRoot);
        const QString name = QStringLiteral("ImpExpAdminPassword");
        if (reg.OpenKeyReadOnly(OptionsRegKey()) && reg.ValueExists(name))
            return reg.ReadString(name);
        return QString();
    };
    // The export options offer the languages labels are printed in.
    ExportOptionsLanguages = [&main](int current) { return main.PrintLanguages(current); };
    ExportLanguageExt = [](int lcid) { return LanguageExtFromID(lcid); };
    // With or without a project; the program database is reconnected after.
    main.CommandHooks.insert(QStringLiteral("ActImpExpTexte"), [&main](TMDIChild* c) {
        const bool administrator = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        ShowImport(c, &main, {}, administrator);
        if (TPrintModule1* module = PrintModule1()) {
            module->TranslateDataBase.close();
            try {
                module->TranslateDataBase.open();
            } catch (const std::exception& e) {
                ShowMessageEx(QString::fromUtf8(e.what()), &main);
            }
        }
    });
    // The electrical BIM file goes the same way as the BIM one.
    main.CommandHooks.insert(QStringLiteral("ActImpCElec"),
                             [&main](TMDIChild* c) { main.RunCommand(QStringLiteral("ActImpFBim"), c); });
    main.ProjectCommandHooks.insert(QStringLiteral("ActExpLumet"), [&main](TMDIChild& child) {
        ImportExportAveugle(child, main.Settings().ModelExportAuto, kAveugleExport, &main);
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActImpExpDev"),
                                    [&main](TMDIChild& child) { ActImpExpDevExecute(main, child); });
    // The neutral exports write nothing in this system.
    for (const char* name : {"ActExpXML", "ActExpNEM_ECOREALP", "ActExpNEM_ECOREALXS", "ActExpNEM_IGE",
                             "ActExpNEM_IGEKoraline", "ActExpNEM_IGE_Quorim", "ActExpNEM_Rapsody"})
        main.ProjectCommandHooks.insert(QString::fromLatin1(name), [](TMDIChild&) {});
}

} // namespace fer
