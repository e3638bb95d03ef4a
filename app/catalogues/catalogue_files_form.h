#pragma once
// The "Base de données" window: the tree of catalogue kinds and files on the
// left, the lines of the selected kind or file on the right; a maker's file is
// read-only unless unlocked with Shift and the maintenance access code.
#include "catalogues/catalogue_files_manager.h"
#include "catalogues/catalogue_record_file.h"
#include "catalogues/database_panels.h"
#include "catalogues/std_power_exchange.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TFormPlacement;
class TCfgDocument;
class TCatalogueRecordGrid;
class TDbPanelGrid;

class TFichiersDB : public QDialog {
public:
    // `shiftAtCreation`: the maintenance prompt is asked.
    TFichiersDB(QWidget* owner, TFichiersDBModel& model, bool dcStandard, bool shiftAtCreation);
    // The folders of the cable (configuration) and UPS (catalogue) databases.
    void SetDatabaseFolders(const QString& cfgFolder, const QString& baseFolder);
    // The project in front: its configuration database holds the cable,
    // receiver and class tables the panels show, and the default values can
    // be reloaded into it or made the program's.
    void SetCurDoc(TCfgDocument* doc) { m_curDoc = doc; }
    // "Recharger les valeurs par défaut" of the panel shown (with a project).
    void ReloadDefaults();
    QPushButton* DefaultButton() const { return m_defaultBtn; }
    QCheckBox* DefaultOptionsBox() const { return m_chkDefault; }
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
    // The database panel shown (cables, constants and standards, UPS, one
    // charging-point file), none for the others; its grid of table i.
    TDbPanel* DbPanel() const { return m_dbPanel.get(); }
    TDbPanelGrid* DbGrid(int table) const;
    // The cable grid's menu commands.
    void AutoriserCables(bool allowed);
    void SetCablesGrouped(bool grouped);
    // OK writes a modified file (after the question); Cancel and the system
    // button leave it as it was.
    void done(int result) override;

private:
    void BuildDbPanel(QWidget* parent);
    void ShowDbPanel(const TMyRec& rec);
    // The panel's closing step: a changed panel asks whether it is saved,
    // unless `discard` (the window is cancelled).
    void CloseDbPanel(bool discard);
    // After a closing step: "Options par défaut" makes the project's tables the program's.
    void DefaultsAfterClosing(int kind);
    // The project is marked modified.
    void ProjectModified();
    void IrveRowChanged(int tableRow);
    int CurrentTableRow(int table) const;
    void EnableTraduire();
    void StdPowersMenu(TDbPanelGrid* grid, int table, const QPoint& at);
    QStringList Languages() const;
    void ReopenPanel(int kind, TCatalogueConnection& db, bool editable);

public:
    // The commands of the standard receivers and classes panels, on the
    // grid of table `table` (receivers: 0 the maker's, 1 the user's).
    void NewClass();
    // "Grouper par fichier" of the classes (off at start).
    void SetClassesGrouped(bool grouped);
    // "Traduire...": the names of the focused row in every language; false
    // when there is no row to name.
    bool Traduire();
    QPushButton* TraduireButton() const { return m_traduire; }
    void ExportSelected(int table);
    void ImportFile(int table);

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
    // "Convert..." (old gG fuse and switch files).
    void btConvertClick();

    void SelectionChanged(bool shift);
    void Expanding(QTreeWidgetItem* item);
    void FillItem(QTreeWidgetItem* item, const TCatalogueKindNode& node);
    TMyRec* RecOf(QTreeWidgetItem* item);

    TFichiersDBModel& m_model;
    QTreeWidget* m_tree;
    QLabel* m_title;
    QLabel* m_lines;
    QPushButton* m_print;
    QPushButton* m_convert = nullptr;
    QWidget* m_filePanel = nullptr;
    QWidget* m_headerPanel = nullptr;
    QLineEdit *m_titre = nullptr, *m_fabricant = nullptr, *m_pays = nullptr, *m_annee = nullptr;
    QComboBox* m_norme = nullptr;
    QDateTimeEdit *m_creation = nullptr, *m_maj = nullptr;
    QLineEdit *m_code = nullptr, *m_codeOrvo = nullptr, *m_nomFichier = nullptr;
    QLabel* m_format = nullptr;
    TCatalogueRecordGrid* m_grid = nullptr;
    TCatalogueRecordFile m_file;
    QWidget* m_dbWidget = nullptr;
    QTabWidget* m_dbTabs = nullptr;
    std::vector<TDbPanelGrid*> m_dbGrids;
    // The tab pages of the grids (grouping box and grid).
    std::vector<QWidget*> m_dbPages;
    std::unique_ptr<TDbPanel> m_dbPanel;
    std::unique_ptr<TCatalogueConnection> m_dbConnection;
    QString m_cfgFolder, m_baseFolder;
    bool m_irveMoving = false;
    QPushButton* m_traduire = nullptr;
    QPushButton* m_defaultBtn = nullptr;
    QCheckBox* m_chkDefault = nullptr;
    TCfgDocument* m_curDoc = nullptr;
    bool m_classesGrouped = false;
    TMyRec m_panelRec; // the entry of the panel shown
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

// Chooses an exchange file (`save`: for an export); tests answer it. None:
// the file dialogs.
std::function<QString(bool save, TExchangeKind kind)>& ExchangeFileChooser();

// Classes saved in a project's tables: the main window has the project check
// its circuits' consumption classes again.
std::function<void(TCfgDocument& project)>& ClassesSavedHook();

// Asks the access code ("Mot de passe"); false when cancelled. Tests answer it.
std::function<bool(QWidget* owner, QString& code)>& CatalogueAccessCodePrompt();
// Drives the window without showing it (tests): the form is driven, then closed with OK.
std::function<void(TFichiersDB& form)>& FichiersDBHook();

// The main window's "Base de données": the window shown modally on the given
// folders; true when something was saved, so that the catalogue lists are
// read again.
bool ShowFichiersDB(QWidget* owner, const QString& baseFolder, const QString& cfgFolder,
                    const QString& maintenanceCode, bool dcStandard, TCfgDocument* curDoc = nullptr);

} // namespace fer
