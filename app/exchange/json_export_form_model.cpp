/*
 * Keeps the file name behind a JSON export form and runs the export. Accept and Chosen set
 * NomFichier, which Export saves to and then enters in the exchange journal, where RecentFiles
 * finds it again. OldFileName holds the last name taken.
 */
#include "exchange/json_export_form_model.h"

#include "document/project_document.h"
#include "exchange/exchange_history.h"
#include "exchange/json_network_export.h"
#include "services/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace fer {

TJsonExportFormModel::TJsonExportFormModel(TProjectDocument& doc, TGestionExchangeHistory& journal,
                                           QString projectsFolder)
    : FDoc(doc), FJournal(journal), FProjectsFolder(std::move(projectsFolder))
{
}

QStringList TJsonExportFormModel::RecentFiles() const
{
    QStringList out;
    if (FJournal.NbEntryOf(TIOType::ioExportVXL) <= 0)
        return out;
    if (const auto files = FJournal.ListeFichiers(IOTypes(TIOType::ioExportVXL)))
        for (const QString& f : *files)
            out << Folders().AbsolutePath(f);
    return out;
}

QString TJsonExportFormModel::DefaultName() const
{
    QString folder = FProjectsFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + FDoc.FInfos.Affaire.text() + QStringLiteral(".json");
}

QString TJsonExportFormModel::Accept(const QString& text)
{
    QString shown = text;
    NomFichier = text;
    // The folder must exist, the file need not. After "/p/a.json", typing "/missing/b.json" brings
    // "/p/a.json" back.
    if (!QFileInfo(text).absoluteDir().exists()) {
        shown = OldFileName;
        NomFichier = OldFileName;
    }
    OldFileName = shown;
    return shown;
}

void TJsonExportFormModel::Chosen(const QString& fileName)
{
    NomFichier = fileName;
    OldFileName = fileName;
}

void TJsonExportFormModel::Export()
{
    TJsonNetworkExport engine(FDoc);
    engine.ExportNetwork();
    engine.SaveJSONFile(NomFichier);
    // Entered after the save, so an exception thrown by the engine leaves no entry in the journal.
    TExchangeHistory e{};
    e.IONum = -1;
    e.IOGUID.setText(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    e.IOType = TIOType::ioExportVXL;
    e.IONomFichier.setText(QFileInfo(NomFichier).absoluteFilePath());
    e.IOStatus = 1;
    e.IOPartiel = false;
    e.IOCanceled = false;
    FJournal.AddEntry(e);
}

} // namespace fer
