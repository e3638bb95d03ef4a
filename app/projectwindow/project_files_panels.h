#pragma once
// The project window's panels of outside files, shown by the information
// group: the files panel (documents of the printed models, generic documents
// of the project, files attached to folios, with the folder replacement of
// the attachments) and the diagrams panel (the pictures placed on the board
// diagrams and their files). The rows come from project_file_lists.h.
#include "projectwindow/project_file_lists.h"

#include <QWidget>

class QAction;
class QMenu;
class QTabWidget;
class QTreeWidget;

namespace fer {

class TMDIChild;

// Fills a list view with rows (the caption, then the sub-items); a locked row
// shows the lock state picture; each row's icon is its file type's.
void FillListView(QTreeWidget& list, const QList<TFileListRow>& rows);
// The rows of a list view as the lists hold them (caption and sub-items).
QList<TFileListRow> ListViewRows(const QTreeWidget& list, bool selectedOnly = false);

// Column widths kept for the program's next windows, restored after each filling.
QList<int> StoredColumnWidths(const QString& key, int count);
void StoreColumnWidths(const QString& key, const QTreeWidget& list);
void RestoreColumnWidths(const QString& key, QTreeWidget& list);

// The files panel (PnlFichiers).
class TProjectFilesPanel : public QWidget {
    Q_OBJECT
public:
    TProjectFilesPanel(TMDIChild& doc, QWidget* parent = nullptr);

    // Refills the model documents and the generic documents (and the folios).
    void ExtractDocImp();
    // The folder of the selected folios' attached files becomes `newPath`.
    void ReplaceExternalFilePath(const QString& newPath);
    // "Remplacer le chemin des fichiers" of the folios' menu (always replaces)
    // and its action (only for a folder other than the one proposed).
    void Remplacerlechemindesfichiers1Click();
    void ActChangePathExecute();
    // The action's state: the window active, the information group shown and
    // folio rows selected.
    bool ActChangePathUpdate();
    // Leaving the node: the identifier columns hidden again, the widths kept.
    void QuitNodeDocImp();
    // "Remplacer le fichier" ("Propriétés..." in the document lists' menu):
    // the parameters of the focused document's file in the project, in the
    // dialog "Paramètres du fichier externe".
    void PropertieMenuItem3Click();
    // Its state: the window active, the information group and this panel
    // shown and a row of the page's document list selected.
    bool ActFileRemplacerUpdate();
    // The document list of the page shown; none on the folios page.
    QTreeWidget* ActiveDocumentList() const;

    QTabWidget* PCFichiers = nullptr;
    QTreeWidget* ListViewDocImp = nullptr;
    QTreeWidget* ListViewDocGenerique = nullptr;
    QTreeWidget* ListViewFolios = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction* ActChangePath = nullptr;
    QAction* Remplacerlechemindesfichiers1 = nullptr;
    QMenu* PpMenuLVDocImp = nullptr;
    QAction* ActFileRemplacer = nullptr;
    // Rows of the shared database the last filling left alone.
    QStringList Skipped;

private:
    // The folder the dialog proposes and the one typed; false when cancelled.
    bool AskFolder(QString& proposed, QString& typed);
    TMDIChild& FDoc;
};

// The diagrams panel (PnlSchemas).
class TProjectDiagramsPanel : public QWidget {
    Q_OBJECT
public:
    TProjectDiagramsPanel(TMDIChild& doc, QWidget* parent = nullptr);

    // Refills the pictures of the board diagrams and their files.
    void RefreshImagesList();
    // Leaving the node: the column widths kept.
    void QuitNodeImages();

    QTabWidget* PCSchemas = nullptr;
    QTreeWidget* ListViewImages = nullptr;
    QTreeWidget* LVFichiersSchema = nullptr;

private:
    TMDIChild& FDoc;
};

} // namespace fer
