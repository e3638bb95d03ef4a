#pragma once
// The panel "Récupération d'affaires": the working copies an earlier run left
// behind, the most recent first, with "&Ouvrir", "Enregistrer &sous..." and
// "Supprimer..." in its pop-up menu (a double click opens). What opening and deleting do is the
// owner's (the main window): the panel only lists and asks.
#include "document/recovered_documents.h"

#include <QDockWidget>
#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;

namespace fer {

class TRecoveryPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TRecoveryPanel(QWidget* parent = nullptr);

    void SetDocuments(std::vector<TRecoveredDocument> documents);
    const std::vector<TRecoveredDocument>& Documents() const { return m_documents; }
    int Count() const { return int(m_documents.size()); }
    // Rows selected in the list, in list order.
    std::vector<int> SelectedRows() const;
    void SelectRows(const std::vector<int>& rows);
    // Row `row` now stands for the project file `fileName` (opened or saved from it).
    void SetRowFileName(int row, const QString& fileName);
    // Removes the rows (deleted documents); the panel closes when none remains.
    void RemoveRows(std::vector<int> rows);

    // Opens the rows.
    std::function<void(const std::vector<int>& rows)> OpenRows;
    // Saves the one row under a project name the user chooses.
    std::function<void(int row)> SaveRowAs;
    // Whether "Enregistrer &sous..." applies to the selection: one row not yet saved as a project file.
    bool CanSaveSelectionAs() const;
    // Asks, then deletes the selected rows.
    std::function<void(const std::vector<int>& rows)> DeleteRows;

    QTreeWidget* List() const { return m_list; }
    // The information grid: one row per item (named dxInspTmpName, ...), the
    // value in column 1; enabled while it shows the one selected document.
    QTreeWidget* Information() const { return m_info; }
    // Shows the information of the one selected row, or empties and disables the grid.
    void ShowInformation();
    QLabel* Label() const { return m_label; }
    // Whether the user closed the panel: it is not offered again in this run.
    bool ClosedByUser() const { return m_closedByUser; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The hint of the row under the mouse, wherever in the row, hidden again after 5 s.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill();
    void showMenu(const QPoint& at);

    std::vector<TRecoveredDocument> m_documents;
    bool m_closedByUser = false;
    QLabel* m_label = nullptr;
    QTreeWidget* m_list = nullptr;
    QTreeWidget* m_info = nullptr;
};

// The confirmation of "Supprimer...": the one document's full path, or the several.
QString RecoveryDeleteQuestion(const std::vector<TRecoveredDocument>& documents, const std::vector<int>& rows);

} // namespace fer
