#pragma once
// "Catégories de champs": the categories of each record kind in a tree, a
// category's fields, and the pages that create a category (its name and kind,
// then its fields) or change its fields. The rules sit in TCategoryEditorModel.
#include "settings/category_editor_model.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace fer {

class TFormPlacement;

class TF_Categories : public QDialog {
    Q_OBJECT
public:
    explicit TF_Categories(TCategoryEditorModel& model, QWidget* parent = nullptr);
    ~TF_Categories() override;
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 2014;

    enum Page { pgGeneral, pgCreer, pgAssocier };
    QStackedWidget* Pages() const { return m_pages; }
    QTreeWidget* Tree() const { return m_tree; }
    QListWidget* FieldsOfSelectedCat() const { return m_selectedFields; }
    QListWidget* FieldsOfTable() const { return m_free; }
    QListWidget* FieldsOfCat() const { return m_catFields; }
    QLineEdit* NameEdit() const { return m_name; }
    QComboBox* KindList() const { return m_kinds; }
    QPushButton* Button(const QString& name) const;
    int Mode() const { return m_mode; }

    // The commands.
    void NouvelleCat();
    void NouvelleCatSuite();
    void RetourNouvelleCat();
    void EnregistrerCatComplete();
    void Annuler();
    void ModifierCat();
    void SupprimerCat();
    void RenommerCat(const QString& name);
    void TraduireCat();
    void AjouterSelected();
    void AjouterTout();
    void RetirerSelected();
    void RetirerTout();
    // Selects the tree node of a category.
    void SelectCategory(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillTree(int selectId = 0);
    void nodeSelected();
    void updateCommands();
    int selectedId() const;
    QString selectedKind() const;
    QStringList catFieldNames() const;

    TCategoryEditorModel& m_model;
    std::unique_ptr<TFormPlacement> m_placement;
    QStackedWidget* m_pages = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget *m_selectedFields = nullptr, *m_free = nullptr, *m_catFields = nullptr;
    QLineEdit* m_name = nullptr;
    QComboBox* m_kinds = nullptr;
    QLabel* m_title = nullptr;
    int m_mode = 0; // 0 browsing, 1 creating, 2 modifying
    QString m_newName, m_newKind;
    bool m_filling = false;
};

} // namespace fer
