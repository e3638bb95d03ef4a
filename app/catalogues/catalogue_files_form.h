#pragma once
// The "Base de données" window: the tree of catalogue kinds and files on the
// left, the lines of the selected kind or file on the right; a maker's file is
// read-only unless unlocked with Shift and the maintenance access code.
#include "catalogues/catalogue_files_manager.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TFormPlacement;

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

private:
    void SelectionChanged(bool shift);
    void Expanding(QTreeWidgetItem* item);
    void FillItem(QTreeWidgetItem* item, const TCatalogueKindNode& node);
    TMyRec* RecOf(QTreeWidgetItem* item);

    TFichiersDBModel& m_model;
    QTreeWidget* m_tree;
    QLabel* m_title;
    QLabel* m_lines;
    QPushButton* m_print;
    std::unique_ptr<TFormPlacement> m_placement;
};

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
