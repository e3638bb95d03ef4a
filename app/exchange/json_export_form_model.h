#pragma once
// The rules of the window that writes the network as JSON: the recent files
// from the exchange journal, the default name in the projects folder, a target
// accepted only in a folder that exists, and the export journalled.
#include <QString>
#include <QStringList>

namespace fer {

class TProjectDocument;
class TGestionExchangeHistory;

class TJsonExportFormModel {
public:
    TJsonExportFormModel(TProjectDocument& doc, TGestionExchangeHistory& journal, QString projectsFolder);

    // The files of the earlier network exports, oldest first, absolute.
    QStringList RecentFiles() const;
    // The projects folder, the project name and ".json"; accepted as target.
    QString DefaultName() const;
    // The edit's text accepted as target: a name in a folder that does not
    // exist gives back the previously accepted name. Returns the edit's text.
    QString Accept(const QString& text);
    // A file chosen in the save dialog.
    void Chosen(const QString& fileName);

    // Writes the network to the target and journals the export; raises
    // (std::runtime_error) on failure, nothing journalled then.
    void Export();

    QString NomFichier;
    QString OldFileName;

private:
    TProjectDocument& FDoc;
    TGestionExchangeHistory& FJournal;
    QString FProjectsFolder;
};

} // namespace fer
