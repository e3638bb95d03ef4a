#pragma once
// The "Base de données" window: the tree of catalogue kinds and files on the
// left, the lines of the selected kind or file on the right; a maker's file is
// read-only unless unlocked with Shift and the maintenance access code.
#include "catalogues/catalogue_files_manager.h"
#include "catalogues/catalogue_record_file.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TFormPlacement;
class TCatalogueRecordGrid;

class TFichiersDB : public QDialog {
public:
    // `shiftAtCreation`: the maintenance prompt is asked.
    TFichiersDB(QWidget* owner, TFichiersDBModel& model, bool dcStandard, bool shiftAtCreation);
    ~TFichiersDB() override;

    TFichiersDBModel& Model() { return m_model; }
    QTreeWidget* Tree() const { return m_tree; }
    // The lines shown on the right.
    QString InfoText() const;
    // Selects the file `name` of kind `kind`; `shift` as when the key is held.
    bool SelectFile(int kind, const QString& name, bool shift);
    // The record of the selected node, none without selection.
    const TMyRec* Current() const;

    // The catalogue file shown in the record grid, and the grid.
    TCatalogueRecordFile& ShownFile() { return m_file; }
    TCatalogueRecordGrid* RecordGrid() const { return m_grid; }
    // The shown file has unsaved changes (grid, header, name).
    bool ModifFic() const { return m_modifFic || m_file.Modified(); }
    void SetModifFic(bool value);
    // Writes the shown file back (the header from its editors); false with a
    // message when it cannot be written.
    bool SaveCatalogueFile();
    // "Imprimer": the shown file's grid through the grid printer.
    void PrintShownFile();
    // OK writes a modified file (after the question); Cancel and the system
    // button leave it as it was.
    void done(int result) override;

private:
    void ShowFileNode(TMyRec& rec);
    // Saves a modified file before another entry is shown or the window
    // closes with OK: after the question, unless `silent`.
    void SaveIfModified();
    void BuildFilePanel(QWidget* parent);
    void ShowHeader();
    void SetFileEditable(bool editable);
    void PrepareUserFileHeader(const TMyRec& rec);
    void HeaderFromEditors();
    void NomFichierExit();

    void SelectionChanged(bool shift);
    void Expanding(QTreeWidgetItem* item);
    void FillItem(QTreeWidgetItem* item, const TCatalogueKindNode& node);
    TMyRec* RecOf(QTreeWidgetItem* item);

    TFichiersDBModel& m_model;
    QTreeWidget* m_tree;
    QLabel* m_title;
    QLabel* m_lines;
    QPushButton* m_print;
    QWidget* m_filePanel = nullptr;
    QWidget* m_headerPanel = nullptr;
    QLineEdit *m_titre = nullptr, *m_fabricant = nullptr, *m_pays = nullptr, *m_annee = nullptr;
    QComboBox* m_norme = nullptr;
    QDateTimeEdit *m_creation = nullptr, *m_maj = nullptr;
    QLineEdit *m_code = nullptr, *m_codeOrvo = nullptr, *m_nomFichier = nullptr;
    QLabel* m_format = nullptr;
    TCatalogueRecordGrid* m_grid = nullptr;
    TCatalogueRecordFile m_file;
    TMyRec m_shown;      // the entry of the shown file
    bool m_modifFic = false;
    bool m_filling = false; // the editors are being filled: no change is the user's
    std::unique_ptr<TFormPlacement> m_placement;
};

// Prints a catalogue file's rows (the main window hands them to the grid
// printer); none registered: "Imprimer" does nothing.
using TCatalogueFilePrinter =
    std::function<void(QWidget* owner, const QString& fileName, const std::vector<QStringList>& rows)>;
TCatalogueFilePrinter& CatalogueFilePrinter();

// Asks the access code ("Mot de passe"); false when cancelled. Tests answer it.
std::function<bool(QWidget* owner, QString& code)>& CatalogueAccessCodePrompt();
// Drives the window without showing it (tests): the form is driven, then closed with OK.
std::function<void(TFichiersDB& form)>& FichiersDBHook();

// The main window's "Base de données": the window shown modally on the given
// folders; true when something was saved, so that the catalogue lists are
// read again.
bool ShowFichiersDB(QWidget* owner, const QString& baseFolder, const QString& cfgFolder,
                    const QString& maintenanceCode, bool dcStandard);

} // namespace fer
