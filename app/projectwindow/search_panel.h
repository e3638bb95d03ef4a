#pragma once
// The project window's search panel: the searched field of the current result
// grid ("Champ de recherche:"), the text or the list value ("Rechercher:"),
// the letter case, whole words and "add to the selection" options, "Dans:"
// circuits or distributions, and "OK " which runs the search into the grid.
// The frame shows the grid under the "Résultats de la recherche" node.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace fer {

class TMDIChild;
class TCustomFSpread8;
enum class TSearchGrid;

class TSearchPanel : public QWidget {
    Q_OBJECT
public:
    TSearchPanel(TMDIChild& doc, QWidget* parent = nullptr);

    // The grid searched (FSprFind): in the study, the grid of "Dans:" (the
    // circuit or the distribution grid); the revision-index grid or the
    // library grid in their own contexts.
    TCustomFSpread8* CurrentGrid() const;
    // The context searched, by its caption: "Etude" offers "Dans:" (a
    // `typeFind` other than 0 chooses its item `typeFind` - 1, the first
    // when none is chosen), "Indices de révision" the revision-index grid,
    // "Bibliothèque de symboles" the library grid; the header says it and
    // the field list is made again.
    void SetScope(const QString& scope, uint8_t typeFind);
    const QString& Scope() const { return m_scope; }
    // Refills the field list from the current grid's columns (the busbar
    // columns left out when the circuit style hides them), keeping the choice.
    void SearchFieldInitList();
    // Runs the search; an unreadable number is said and nothing changes.
    void BtnRechercherClick();
    // The selected rows' commands.
    void EditRow(int row);
    void GoToRow(int row);
    // "Imprimer la sélection": the circuits of the circuit grid's rows to the dossier printer.
    void PrintFoundCircuits();

    QComboBox* FindIn() const { return m_findIn; }
    QComboBox* SearchField() const { return m_field; }
    QLineEdit* FindEdit() const { return m_edit; }
    QComboBox* FindCombo() const { return m_combo; }
    QCheckBox* CaseBox() const { return m_case; }
    QCheckBox* WordsBox() const { return m_words; }
    QCheckBox* AddBox() const { return m_add; }
    QPushButton* OkButton() const { return m_ok; }
    QLabel* Header() const { return m_header; }

    // The frame shows the grid with its results (the node made or selected).
    std::function<void(TCustomFSpread8& grid)> ShowResults;
    // The frame's caption of the context shown (the header's), and whether the
    // tree's results node is the selected one.
    std::function<QString()> HeaderCaption;
    std::function<bool()> ResultsNodeSelected;
    // The context in which the results node was made (OldRecherche): searched
    // again when that node is selected; cleared by a search that finds nothing.
    QString OldRecherche;
    // Picks an entry of the row menu in its place (a test); empty for none.
    static std::function<QString(const QStringList& entries)> PickRowMenu;

private:
    TSearchGrid CurrentKind() const;
    void FieldChanged();
    void FindInChanged();
    void RemoveNoResult();
    void RowMenu(TCustomFSpread8& grid, int row);
    TMDIChild& m_doc;
    QComboBox* m_findIn = nullptr;
    QComboBox* m_field = nullptr;
    QLineEdit* m_edit = nullptr;
    QComboBox* m_combo = nullptr;
    QCheckBox* m_case = nullptr;
    QCheckBox* m_words = nullptr;
    QCheckBox* m_add = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_header = nullptr;
    QLabel* m_findInLabel = nullptr;
    QString m_scope;
    // The grid of a context other than the study (none in the study).
    TCustomFSpread8* m_scopeGrid = nullptr;
    QToolButton* m_advanced = nullptr;
    QWidget* m_more = nullptr;
};

// The search panel of a project window (none before its frame made it).
TSearchPanel* SearchPanelOf(TMDIChild& doc);
// Shows the panel on the context searched (`recherche`), or hides it with
// the result grids: the context is the one of the previous search when the
// results node is selected and there was one, else the frame's caption.
void UpdatePanels(TMDIChild& doc, bool recherche, uint8_t typeFind);
// The main window's find commands (circuits: `typeFind` 0, distributions: 2):
// the panel is shown when it was hidden or when the results node is selected,
// else hidden.
void ToggleSearchPanel(TMDIChild& doc, uint8_t typeFind = 0);

} // namespace fer
