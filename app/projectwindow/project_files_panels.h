#pragma once
// The project window's panels of outside files, shown by the information
// group: the files panel (documents of the printed models, generic documents
// of the project, files attached to folios, with the folder replacement of
// the attachments) and the diagrams panel (the pictures placed on the board
// diagrams and their files). The rows come from project_file_lists.h.
#include "projectwindow/project_file_lists.h"

#include <QWidget>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTextEdit;
class QTreeWidget;

namespace fer {

class TMDIChild;
struct TInsertImgEx;

// Opens a file with the program the desktop gives it ("Ouvrir"); tests
// replace it. False when nothing could open it.
extern std::function<bool(const QString& fullName)> ProjectFileOpener;

// The preview group of a panel ("Aperçu du fichier"): a picture, a PDF page
// and a text, one shown at a time; a PDF already shown is not read again.
class TFilePreviewArea : public QWidget {
    Q_OBJECT
public:
    explicit TFilePreviewArea(QWidget* parent = nullptr);
    // False when the file could not be read (its message in `error`);
    // a missing file clears the preview.
    bool Preview(const QString& fullName, QString* error = nullptr);
    void Clear();
    QGroupBox* Group = nullptr;
    QLabel* Picture = nullptr;
    QLabel* PdfViewer = nullptr;
    QTextEdit* Text = nullptr;
    QString LoadedPdf;
    int PdfLoads = 0;
};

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
    // The list of the page shown (the folios' too).
    QTreeWidget* ActivePageList() const;
    // The file of the selected row of the page shown (folios: exactly one
    // selected), empty without one.
    QString SelectedFullName() const;
    // "Ouvrir": enabled with the information group shown, this panel visible
    // and the selected row's file existing; the folios' with one row selected.
    bool ActFileUpdate();
    bool ActOpenFileFolioUpdate();
    void OpenFileMenuClick();
    void ListViewDocImpDblClick();
    // "Aperçu": the preview group shown or hidden; the selection previewed.
    void ShowFilePreviewArea(bool show);
    void ListViewChange();

    QTabWidget* PCFichiers = nullptr;
    QTreeWidget* ListViewDocImp = nullptr;
    QTreeWidget* ListViewDocGenerique = nullptr;
    QTreeWidget* ListViewFolios = nullptr;
    QMenu* PopupMenu4 = nullptr;
    QAction* ActChangePath = nullptr;
    QAction* Remplacerlechemindesfichiers1 = nullptr;
    QMenu* PpMenuLVDocImp = nullptr;
    QAction* ActFileRemplacer = nullptr;
    QAction *ActFileModifier = nullptr, *ActOpenFileFolio = nullptr, *ActFilePreview = nullptr;
    QSplitter* Splitter = nullptr;
    TFilePreviewArea* GroupBox2 = nullptr;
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

    // The list of the page shown, the selected usage row.
    QTreeWidget* ActivePageList() const;
    bool UsagePageActive() const;
    // "Ouvrir": the selected row's file exists; "Atteindre le circuit" and
    // "Supprimer le schéma": a usage row selected (the information group shown).
    bool ActImageModifierUpdate();
    bool ActImageUpdate();
    // The menu's entries shown and enabled for the page and the selection.
    void PpMenuLVImagesPopup();
    void Modifier1Click();
    void ListViewImagesDblClick();
    // The circuit of the selected usage row shown in its sheet.
    void Atteindre2Click();
    // The picture of the selected usage row replaced on its circuit through
    // the board diagram's picture dialog.
    void Remplacer1Click();
    // Each selected usage row that is not locked, from the last up, deleted
    // after its question.
    void Supprimer2Click();
    // The picture of the selected usage row edited in the picture properties
    // dialog and written back to the project's table; false when nothing was written.
    bool ActImagePropertiesExecute();
    void ShowSchemaPreviewArea(bool show);
    void LVFichiersSchemaChange();

    QTabWidget* PCSchemas = nullptr;
    QTreeWidget* ListViewImages = nullptr;
    QTreeWidget* LVFichiersSchema = nullptr;
    QMenu* PpMenuLVImages = nullptr;
    QAction *ActImageModifier = nullptr, *ActImageAtteindre = nullptr, *ActImageRemplacer = nullptr,
            *ActImageSupprimer = nullptr, *ActImageProperties = nullptr, *ActPreviewSchema = nullptr;
    QSplitter* Splitter = nullptr;
    TFilePreviewArea* GroupBox1 = nullptr;
    // The pictures of the board diagram changed and are read again.
    bool FImageListUnifModified = false;
    // The question of a deletion (tests answer it).
    std::function<bool(const QString& question)> Confirm;
    // The picture properties edit (tests answer it; none: the dialog): false
    // when cancelled, else `image` holds the record to write.
    std::function<bool(TInsertImgEx& image, const QString& file)> EditDiagramProperties;

private:
    TMDIChild& FDoc;
};

} // namespace fer
