#pragma once
// The record grid of the "Base de données" window: a table view bound to the
// catalogue file shown, one row a record, one column a field; coded columns
// edited through their pick list. Insert adds rows before the current ones,
// Delete removes whole selected rows or clears the selected cells.
#include "catalogues/catalogue_record_file.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>

class QDialog;

namespace fer {

class TCatalogueRecordModel : public QAbstractTableModel {
public:
    explicit TCatalogueRecordModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    // Shows `file` (none: an empty grid); the file outlives the model's use of it.
    void SetFile(TCatalogueRecordFile* file);
    TCatalogueRecordFile* File() const { return m_file; }
    // Rows and columns changed under the model (rows inserted, deleted).
    void Reset();
    // Called after each change made through the grid.
    std::function<void()> OnChange;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    TCatalogueRecordFile* m_file = nullptr;
};

// The options of the grid's search, kept from one search to the next.
struct TRecordSearchOptions {
    bool CaseSensitive = false;
    bool WholeCell = false;
    bool ByColumns = false;
};

class TCatalogueRecordGrid : public QTableView {
public:
    explicit TCatalogueRecordGrid(QWidget* parent = nullptr);
    TCatalogueRecordModel& Model() { return *m_model; }
    // The keys of the grid (also for tests): Insert and Delete.
    bool HandleKey(int key);

    // Search from the active cell for `text` (remembered, latest first);
    // false, with the message shown, when no cell holds it.
    bool FindText(const QString& text, bool caseSensitive = false, bool wholeCell = false, bool byColumns = false);
    // "Rechercher ...": the search dialog (text, direction, case, whole
    // cell); "Poursuivre la recherche": the last text again with the last
    // options (the dialog when there is none).
    void Rechercher();
    void RechercherEncore();
    const QStringList& EarlierTexts() const { return m_earlier; }
    const TRecordSearchOptions& SearchOptions() const { return m_searchOptions; }
    void SetSearchOptions(const TRecordSearchOptions& options) { m_searchOptions = options; }
    // Runs the search dialog (tests replace it).
    std::function<void(QDialog&)> ExecSearch;

    // A column sorted by the user (its header clicked) and the grid shown:
    // "Annuler le tri" is offered.
    bool HasUserSort() const;
    // "Annuler le tri": the owner reloads the file in its order.
    std::function<void()> OnResetSort;
    // The pop-up menu's commands: "Rechercher ...", "Poursuivre la recherche", "Annuler le tri".
    QAction* ActEditFind;
    QAction* ActEditFindNext;
    QAction* ActResetColSort;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TCatalogueRecordModel* m_model;
    QStringList m_earlier;
    TRecordSearchOptions m_searchOptions;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace fer
