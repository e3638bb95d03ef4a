// "Exporter la bibliothèque de symboles format Ferlan 4" writes the program's
// library as an older library stream into the work folder.
// "Conversion d'une bibliothèque de symboles...": the open dialog offers the
// old symbol libraries and closes only on one of them (asking before a
// converted library of the same name would be replaced); the chosen library
// is read into the library database beside it.
// "Reprise nouvelle bibliothèque de symboles" rebuilds the pictures of a
// library database's symbols.
#include "mainwindow/main_window.h"

#include "converters/v16/bib_convert.h"
#include "document/project_window_routines.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/dialog_filters.h"
#include "document/project_window_routines.h"
#include "mainwindow/launch_wait.h"
#include "mainwindow/library_export.h"
#include "mainwindow/library_open_check.h"
#include "projectwindow/mdi_child.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/sql/sql_connection.h"
#include "services/app_language.h"
#include "symbols/symbols.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

namespace fer {

void TMainFerlan5::setUpLibraryConversionCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActMaintenanceConvBib16to32"),
                             [this](TMDIChild*) { ActMaintenanceConvBib16to32Execute(); });
    m_commandHandlers.insert(QStringLiteral("ActDispBibStd"), [this](TMDIChild*) { EditSymbolLibrary(nullptr); });
    ProjectCommandHooks.insert(QStringLiteral("ActDispBibAfr"), [this](TMDIChild& child) { EditSymbolLibrary(&child); });
    m_commandHandlers.insert(QStringLiteral("ActMaintenanceConvBib32to16"), [this](TMDIChild*) {
        // The program's library as a stream of the older format, in the work
        // folder; no outside editor is started.
        const QString written =
            v16::ConvBib32To16(FDefDBNameBib, QStringLiteral("BIBLIOT"), QString(), GetTempPathForAfr());
        if (written.isEmpty())
            ShowMessageEx(QStringLiteral("La bibliothèque %1 n'a pas pu être lue.").arg(FDefDBNameBib), this);
        else
            ShowMessageEx(QStringLiteral("Bibliothèque exportée au format Ferlan 4 : %1").arg(written), this);
    });
    // "Reprise nouvelle bibliothèque de symboles": a library database chosen
    // in the configuration folder gets the pictures of its symbols rebuilt
    // from their drawings; the program's own library is then read again.
    m_commandHandlers.insert(QStringLiteral("dxBarButton29"), [this](TMDIChild*) {
        const QString chosen =
            platform::GetOpenFileName(this, QString(), GetRepCFG(),
                                      QtDialogFilter(QStringLiteral("Bibliothèques de symboles (*.bib)|*.bib")));
        if (chosen.isEmpty())
            return;
        QString error;
        if (v16::LoadBibDBSymbols(chosen, QStringLiteral("BIBLIOT"), &error) < 0) {
            ShowMessageEx(QStringLiteral("Les symboles de la bibliothèque %1 n'ont pas pu être repris : %2")
                              .arg(QFileInfo(chosen).fileName(), error),
                          this);
            return;
        }
        if (m_symboles && QFileInfo(chosen) == QFileInfo(FDefDBNameBib))
            m_symboles->Open();
    });
    // The project's library to a file of the user's, with the program's system symbols.
    ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceExporterBib"), [this](TMDIChild& child) {
        const QString chosen = platform::GetSaveFileName(
            this, QString(), QFileInfo(child.FileName()).path(),
            QtDialogFilter(QStringLiteral("Bibliothèques de symboles (*.bib)|*.bib")));
        if (chosen.isEmpty())
            return;
        QString error;
        if (!ExportProjectLibrary(child.FWork.bib, FDefDBNameBib, chosen, &error))
            ShowMessageEx(QStringLiteral("La bibliothèque n'a pas pu être exportée vers %1 : %2").arg(chosen, error),
                          this);
    });
}

const TSymbolEditor& TMainFerlan5::SymbolEditor()
{
    // Found once a run, even if it goes meanwhile.
    if (!m_symbolEditorLooked) {
        m_symbolEditorLooked = true;
        m_symbolEditor = FindSymbolEditor(m_settings.UseDevuDora32);
    }
    return m_symbolEditor;
}

void TMainFerlan5::EditSymbolLibrary(TMDIChild* child)
{
    const TSymbolEditor& editor = SymbolEditor();
    if (editor.path.isEmpty() || FEditSymbActive)
        return;
    if (!editor.devuDora32) {
        ShowMessageEx(QStringLiteral("Cet éditeur de symboles travaille sur des bibliothèques au format Ferlan 4, que "
                                     "cette version n'écrit pas."),
                      this);
        return;
    }
    // The editor works on a copy: the program's library in the temporary
    // root, the project's beside its own.
    const QString source = child ? child->FWork.bib : FDefDBNameBib;
    const QString copy = child ? QFileInfo(source).path() + QLatin1Char('/') + QFileInfo(source).completeBaseName() +
                                     QStringLiteral("1.bib")
                               : GetTempPathForAfr() + QStringLiteral("Pravelo1.bib");
    // Without its copy the editor would work on nothing (or on an older
    // copy, written back later over the library): it is not started.
    QString error;
    if (!platform::CopyFileAtomically(source, copy, &error)) {
        ShowMessageEx(QStringLiteral("La bibliothèque %1 n'a pas pu être copiée pour l'éditeur de symboles : %2")
                          .arg(QDir::toNativeSeparators(source), error),
                      this);
        return;
    }
    TLaunchSettings settings;
    settings.devuDora32 = true;
    settings.language = QLocale(QLocale::French).nativeLanguageName();
    settings.languageShort = AppLanguage;
    settings.configFolder = GetRepCFG();
    settings.tempRoot = GetTempPathForAfr();
    settings.windowHandle = qintptr(child ? child->HostWidget()->winId() : winId());
    settings.shiftHeld = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    settings.standardLibraryConnected = m_defSymbolesLib && m_defSymbolesLib->isOpen();
    FEditSymbActive = true;
    QPointer<TMDIChild> project(child);
    TLaunchWait::Creer(editor.path, copy, 0, child, settings, [this, project, source, copy](TLaunchWait& launch,
                                                                                             bool changed) {
        if (!launch.StartError().isEmpty())
            ShowMessageEx(launch.StartError(), this);
        if (changed) {
            // The edited library replaces the one it was copied from, read again.
            QString failure;
            if (project)
                project->SetAffModified(true);
            if (!platform::CopyFileAtomically(copy, source, &failure))
                ShowMessageEx(QStringLiteral("Impossible de modifier le fichier \r%1\r%2").arg(source, failure), this);
            if (project) {
                project->OpenBiblioAfr();
                project->UpdateBiblio();
            } else if (m_symboles) {
                m_symboles->Open();
            }
        }
        FEditSymbActive = false;
        QFile::remove(copy);
    });
}

void TMainFerlan5::ActMaintenanceConvBib16to32Execute()
{
    const QString filter = OldLibraryFilter();
    const QString chosen = platform::GetOpenFileName(
        this, QString(), QDir::currentPath(), QtDialogFilter(filter),
        [filter](const QString& name) { return OpenDialogCanClose(filter, name); });
    if (chosen.isEmpty())
        return;
    // Read into the library database beside it, made from the program's library when missing.
    QString error;
    if (!v16::ConvBib16To32(chosen, QStringLiteral("BIBLIOT"), FDefDBNameBib, &error))
        ShowMessageEx(QStringLiteral("La bibliothèque %1 n'a pas pu être convertie : %2")
                          .arg(QFileInfo(chosen).fileName(), error),
                      this);
}

} // namespace fer
