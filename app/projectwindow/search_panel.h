#pragma once
// The project window's search panel: the searched field of the current result
// grid ("Champ de recherche:"), the text or the list value ("Rechercher:"),
// the letter case, whole words and "add to the selection" options, "Dans:"
// circuits or distributions, and "OK " which runs the search into the grid.
// The frame shows the grid under the "Résultats de la recherche" node.
#include <QString>
#include <QWidget>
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

class TSearchPanel : public QWidget {
    Q_OBJECT
public:
    TSearchPanel(TMDIChild& doc, QWidget* parent = nullptr);

    // The grid of "Dans:" (the circuit or the distribution grid).
    TCustomFSpread8* CurrentGrid() const;
    // Refills the field list from the current grid's columns (the busbar
    // columns left out when the circuit style hides them), keeping the choice.
    void SearchFieldInitList();
    // Runs the search; an unreadable number is said and nothing changes.
    void BtnRechercherClick();
    // The selected rows' commands.
    void EditRow(int row);
    void GoToRow(int row);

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
    // Picks an entry of the row menu in its place (a test); empty for none.
    static std::function<QString(const QStringList& entries)> PickRowMenu;

private:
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
    QToolButton* m_advanced = nullptr;
    QWidget* m_more = nullptr;
};

// The search panel of a project window (none before its frame made it).
TSearchPanel* SearchPanelOf(TMDIChild& doc);
// Shows or hides the panel (the main window's find command).
void ToggleSearchPanel(TMDIChild& doc);

} // namespace fer
