/*
 * Shows the field categories as a tree grouped by kind and lets the user create, fill, rename,
 * translate and delete them. The dialog has three stacked pages: the tree, the name and kind of a
 * new category, and the choice of its fields. m_mode tells which work is under way (0 browsing, 1
 * creating, 2 modifying), and the two field lists are a working copy that reaches
 * TCategoryEditorModel when EnregistrerCatComplete runs. After a change in the model, fillTree
 * rebuilds the tree from it and sets the selection again. updateCommands derives the state of the
 * buttons from the page, the mode and the lists, so it has to run after a change to one of these.
 */
#include "settings/category_editor_form.h"

#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/help_requests.h"
#include "settings/name_translations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The id and the kind code sit on tree items, the field name on list items. A kind heading gets no
// id, and an unset role reads as 0, so id 0 stands for "not a category" in the tests below.
constexpr int kIdRole = Qt::UserRole, kKindRole = Qt::UserRole + 1, kNameRole = Qt::UserRole + 2;

// Replaces the whole content of the list. The label is what the user sees; the field's own name
// travels in kNameRole, because the model is addressed by name.
void Fill(QListWidget* list, const QVector<TCategoryFieldItem>& fields)
{
    list->clear();
    for (const TCategoryFieldItem& f : fields) {
        auto* item = new QListWidgetItem(f.label, list);
        item->setData(kNameRole, f.name);
    }
}

// The inverse of Fill. It reads the rows from top to bottom, so the result carries the order the
// user gave the list.
QVector<TCategoryFieldItem> Items(const QListWidget* list)
{
    QVector<TCategoryFieldItem> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back({list->item(i)->data(kNameRole).toString(), list->item(i)->text()});
    return out;
}

} // namespace

TF_Categories::TF_Categories(TCategoryEditorModel& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName(QStringLiteral("F_Categories"));
    setWindowTitle(QStringLiteral("Catégories de champs"));
    auto* root = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Cet outil vous permet de créer des catégories de champs. Ces catégories "
                                            "regroupent des champs d'un type donné. Elles vous permettront de faire un "
                                            "choix plus rapide des champs sélectionnés dans les modules d'import/export "
                                            "et impression"),
                             this);
    intro->setWordWrap(true);
    root->addWidget(intro);
    // The pages are addressed by index through pgGeneral, pgCreer and pgAssocier, so the order of
    // the addWidget calls on m_pages has to match those values.
    m_pages = new QStackedWidget(this);
    root->addWidget(m_pages, 1);

    auto button = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        // The object name is a lookup key: Button() finds the widget by it when updateCommands
        // runs.
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default, so Enter in the name field would also click
        // one of them. Enter is handled by the returnPressed connection instead.
        b->setAutoDefault(false);
        return b;
    };

    // "General": the tree and the fields of the selected category.
    auto* general = new QWidget(m_pages);
    auto* g = new QHBoxLayout(general);
    m_tree = new QTreeWidget(general);
    m_tree->setObjectName(QStringLiteral("TV_Categories"));
    m_tree->setHeaderHidden(true);
    m_selectedFields = new QListWidget(general);
    m_selectedFields->setObjectName(QStringLiteral("TL_FieldsOfSelectedCat"));
    g->addWidget(m_tree, 1);
    g->addWidget(m_selectedFields, 1);
    m_pages->addWidget(general);

    // "CreerCategorie": the name and the kind.
    auto* create = new QWidget(m_pages);
    auto* c = new QGridLayout(create);
    auto* explain = new QLabel(QStringLiteral("Pour créer une catégorie de champs vous devez nommer cette catégorie et "
                                              "indiquer à quel type de champs celle-ci se rapporte"),
                               create);
    explain->setWordWrap(true);
    c->addWidget(explain, 0, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Nom de la catégorie:"), create), 1, 0);
    m_name = new QLineEdit(create);
    m_name->setObjectName(QStringLiteral("E_Categorie"));
    c->addWidget(m_name, 1, 1);
    c->addWidget(new QLabel(QStringLiteral("Table associée:"), create), 2, 0);
    m_kinds = new QComboBox(create);
    m_kinds->setObjectName(QStringLiteral("CB_ListeTables"));
    c->addWidget(m_kinds, 2, 1);
    c->setRowStretch(3, 1);
    m_pages->addWidget(create);

    // "AssocierChamps": the available fields and those of the category.
    auto* assoc = new QWidget(m_pages);
    auto* a = new QGridLayout(assoc);
    m_title = new QLabel(assoc);
    a->addWidget(m_title, 0, 0, 1, 3);
    a->addWidget(new QLabel(QStringLiteral("Champs disponibles"), assoc), 1, 0);
    a->addWidget(new QLabel(QStringLiteral("Champs de la catégorie"), assoc), 1, 2);
    m_free = new QListWidget(assoc);
    m_free->setObjectName(QStringLiteral("TL_FieldsOfTable"));
    m_catFields = new QListWidget(assoc);
    m_catFields->setObjectName(QStringLiteral("TL_FieldsOfCat"));
    for (QListWidget* l : {m_free, m_catFields})
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The user may drag fields into another order, and catFieldNames hands that order to the model
    // when the category is saved.
    m_catFields->setDragDropMode(QAbstractItemView::InternalMove);
    auto* moves = new QVBoxLayout;
    QPushButton* add = button(QStringLiteral("AjouterSelected"), QStringLiteral(">"));
    QPushButton* addAll = button(QStringLiteral("AjouterTout"), QStringLiteral(">>"));
    QPushButton* back = button(QStringLiteral("RetirerSelected"), QStringLiteral("<"));
    QPushButton* backAll = button(QStringLiteral("RetirerTout"), QStringLiteral("<<"));
    moves->addStretch(1);
    for (QPushButton* b : {add, addAll, back, backAll})
        moves->addWidget(b);
    moves->addStretch(1);
    a->addWidget(m_free, 2, 0);
    // The four move buttons were created as children of the dialog. Adding their layout here makes
    // them children of this page, so they show and hide with it, and the recursive findChild still
    // reaches them.
    a->addLayout(moves, 2, 1);
    a->addWidget(m_catFields, 2, 2);
    m_pages->addWidget(assoc);

    auto* buttons = new QHBoxLayout;
    QPushButton* nouveau = button(QStringLiteral("NouvelleCat"), QStringLiteral("Nouveau"));
    QPushButton* modifier = button(QStringLiteral("ModifierCat"), QStringLiteral("Modifier"));
    QPushButton* supprimer = button(QStringLiteral("SupprimerCat"), QStringLiteral("Supprimer"));
    QPushButton* renommer = button(QStringLiteral("RenommerCat"), QStringLiteral("Renommer"));
    QPushButton* traduire = button(QStringLiteral("A_Traduction"), QStringLiteral("Traduire"));
    QPushButton* precedent = button(QStringLiteral("RetourNouvelleCat"), QStringLiteral("Précédent"));
    QPushButton* suivant = button(QStringLiteral("NouvelleCatSuite"), QStringLiteral("Suivant"));
    QPushButton* terminer = button(QStringLiteral("EnregistrerCatComplete"), QStringLiteral("Terminer"));
    QPushButton* annuler = button(QStringLiteral("Annuler"), QStringLiteral("Annuler"));
    QPushButton* aide = button(QStringLiteral("Aide"), QStringLiteral("Aide"));
    for (QPushButton* b : {nouveau, modifier, supprimer, renommer, traduire})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton* b : {precedent, suivant, terminer, annuler, aide})
        buttons->addWidget(b);
    root->addLayout(buttons);

    connect(nouveau, &QPushButton::clicked, this, &TF_Categories::NouvelleCat);
    connect(suivant, &QPushButton::clicked, this, &TF_Categories::NouvelleCatSuite);
    connect(precedent, &QPushButton::clicked, this, &TF_Categories::RetourNouvelleCat);
    connect(terminer, &QPushButton::clicked, this, &TF_Categories::EnregistrerCatComplete);
    connect(annuler, &QPushButton::clicked, this, &TF_Categories::Annuler);
    connect(modifier, &QPushButton::clicked, this, &TF_Categories::ModifierCat);
    connect(supprimer, &QPushButton::clicked, this, &TF_Categories::SupprimerCat);
    // This opens the in-place editor and nothing more; the new name comes back through
    // itemChanged, which calls RenommerCat.
    connect(renommer, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem* item = m_tree->currentItem())
            m_tree->editItem(item);
    });
    connect(traduire, &QPushButton::clicked, this, &TF_Categories::TraduireCat);
    connect(aide, &QPushButton::clicked, this, [] { ShowHelpContext(kHelpContext); });
    connect(add, &QPushButton::clicked, this, &TF_Categories::AjouterSelected);
    connect(addAll, &QPushButton::clicked, this, &TF_Categories::AjouterTout);
    connect(back, &QPushButton::clicked, this, &TF_Categories::RetirerSelected);
    connect(backAll, &QPushButton::clicked, this, &TF_Categories::RetirerTout);
    // The selection is reduced to the double-clicked item first; otherwise other selected rows
    // would move along with it.
    connect(m_free, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_free->clearSelection();
        item->setSelected(true);
        AjouterSelected();
    });
    connect(m_catFields, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_catFields->clearSelection();
        item->setSelected(true);
        RetirerSelected();
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_filling)
            nodeSelected();
    });
    // itemChanged fires for a change of any item data, including the fonts, colours and roles
    // fillTree sets, hence the m_filling test. Headings (id 0) are ignored, and an edit that
    // leaves the text equal to the stored name causes no rename. RenommerCat rebuilds the tree and
    // destroys the item, so nothing may use it after that call.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling || item->data(0, kIdRole).toInt() == 0)
            return;
        const TCategoryNode* cat = m_model.Category(item->data(0, kIdRole).toInt());
        if (cat && item->text(0) != cat->name)
            RenommerCat(item->text(0));
    });
    connect(m_name, &QLineEdit::textChanged, this, &TF_Categories::updateCommands);
    // Enter acts as "Suivant", under the same condition that enables that button.
    connect(m_name, &QLineEdit::returnPressed, this, [this] {
        if (!m_name->text().trimmed().isEmpty() && m_kinds->currentIndex() >= 0)
            NouvelleCatSuite();
    });
    for (QListWidget* l : {m_free, m_catFields})
        connect(l, &QListWidget::itemSelectionChanged, this, &TF_Categories::updateCommands);
    connect(m_catFields->model(), &QAbstractItemModel::rowsMoved, this, &TF_Categories::updateCommands);

    setMinimumWidth(640);
    resize(760, 480);
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("CategoriesForm\\"), true);
    // The restore follows the resize, which would otherwise overwrite the restored size.
    m_placement->Restore();
    QString error;
    // Without a database path nothing is loaded and the model is used as it stands. A failed load
    // is reported, and the dialog still opens.
    if (!m_model.Database().isEmpty() && !m_model.Load(&error))
        ShowMessageEx(error, this);
    // The kind code goes in as item data, which NouvelleCat searches with findData and
    // NouvelleCatSuite reads back. This has to follow the load, since the list is filled once.
    for (const TCategoryKind& k : m_model.Kinds())
        m_kinds->addItem(k.label, k.code);
    fillTree();
    m_tree->setFocus();
}

// The destructor body runs while the QDialog base still exists, so the window's placement can
// still be read.
TF_Categories::~TF_Categories() { m_placement->Save(); }

// Gives null for a name no button carries. updateCommands uses the result without a test, so its
// names must match those set in the constructor.
QPushButton* TF_Categories::Button(const QString& name) const { return findChild<QPushButton*>(name); }

// Rebuilds the tree from the model and selects the category with selectId, or the first kind
// heading when no category has that id. Pointers to earlier tree items are invalid afterwards.
void TF_Categories::fillTree(int selectId)
{
    // Clearing and filling emit currentItemChanged and itemChanged. The flag keeps them from
    // reading a half-built tree or being taken for a rename by the user.
    m_filling = true;
    m_tree->clear();
    QTreeWidgetItem* selected = nullptr;
    QFont bold = m_tree->font();
    bold.setBold(true);
    for (const TCategoryKind& k : m_model.Kinds()) {
        auto* root = new QTreeWidgetItem(m_tree, {k.label});
        root->setData(0, kKindRole, k.code);
        root->setFont(0, bold);
        root->setForeground(0, QColor(0x00, 0x00, 0x80));
        for (const TCategoryNode& cat : k.categories) {
            auto* node = new QTreeWidgetItem(root, {cat.name});
            node->setData(0, kIdRole, cat.id);
            node->setData(0, kKindRole, cat.kind);
            // Tree items are not editable by default, so a locked category cannot be renamed in
            // place.
            if (!cat.locked)
                node->setFlags(node->flags() | Qt::ItemIsEditable);
            if (cat.id == selectId)
                selected = node;
        }
        root->setExpanded(true);
    }
    m_filling = false;
    if (!selected && m_tree->topLevelItemCount())
        selected = m_tree->topLevelItem(0);
    m_tree->setCurrentItem(selected);
    // Called directly as well, because an empty tree has no current item to change to and would
    // emit no signal, leaving the field list and buttons stale.
    nodeSelected();
}

// Gives 0 both when nothing is current and when a kind heading is, so a real category must have a
// nonzero id.
int TF_Categories::selectedId() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->data(0, kIdRole).toInt() : 0;
}

// Works for headings and categories alike, since fillTree stores the kind code on both.
QString TF_Categories::selectedKind() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->data(0, kKindRole).toString() : QString();
}

QStringList TF_Categories::catFieldNames() const
{
    QStringList names;
    for (const TCategoryFieldItem& f : Items(m_catFields))
        names << f.name;
    return names;
}

void TF_Categories::SelectCategory(int id) { fillTree(id); }

void TF_Categories::nodeSelected()
{
    Fill(m_selectedFields, selectedId() ? m_model.FieldsOf(selectedId()) : QVector<TCategoryFieldItem>{});
    updateCommands();
}

void TF_Categories::updateCommands()
{
    const int page = m_pages->currentIndex();
    const bool editable = page == pgGeneral && m_model.CanEdit(selectedId());
    for (const char* name : {"ModifierCat", "SupprimerCat", "RenommerCat", "A_Traduction"})
        Button(QString::fromLatin1(name))->setEnabled(editable);
    Button(QStringLiteral("NouvelleCat"))->setEnabled(page == pgGeneral && m_tree->currentItem());
    Button(QStringLiteral("NouvelleCatSuite"))
        ->setEnabled(page == pgCreer && !m_name->text().trimmed().isEmpty() && m_kinds->currentIndex() >= 0);
    Button(QStringLiteral("RetourNouvelleCat"))->setEnabled(m_mode == 1 && page == pgAssocier);
    // "Terminer" closes the dialog from the tree page and cancels from the creation page, so it
    // stays enabled there; on the field page it needs at least one chosen field.
    Button(QStringLiteral("EnregistrerCatComplete"))->setEnabled(page != pgAssocier || m_catFields->count() > 0);
    Button(QStringLiteral("Annuler"))->setEnabled(page != pgGeneral);
    Button(QStringLiteral("AjouterSelected"))->setEnabled(!m_free->selectedItems().isEmpty());
    Button(QStringLiteral("AjouterTout"))->setEnabled(m_free->count() > 0);
    Button(QStringLiteral("RetirerSelected"))->setEnabled(!m_catFields->selectedItems().isEmpty());
    Button(QStringLiteral("RetirerTout"))->setEnabled(m_catFields->count() > 0);
}

void TF_Categories::NouvelleCat()
{
    if (!m_tree->currentItem())
        return;
    m_mode = 1;
    m_name->clear();
    // Proposes the kind of the current node, falling back on its parent's when the node's own is
    // empty. A kind the combo box does not hold gives -1, and the first entry is taken.
    const int kind = m_kinds->findData(selectedKind().isEmpty() && m_tree->currentItem()->parent()
                                           ? m_tree->currentItem()->parent()->data(0, kKindRole)
                                           : QVariant(selectedKind()));
    m_kinds->setCurrentIndex(kind >= 0 ? kind : 0);
    m_pages->setCurrentIndex(pgCreer);
    m_name->setFocus();
    updateCommands();
}

// Fixes the trimmed name and the kind for the field page without writing to the model yet. The
// chosen fields are emptied on each pass, so going back and forward again restarts the choice, as
// the kind may have changed.
void TF_Categories::NouvelleCatSuite()
{
    if (m_name->text().trimmed().isEmpty() || m_kinds->currentIndex() < 0)
        return;
    m_newName = m_name->text().trimmed();
    m_newKind = m_kinds->currentData().toString();
    m_catFields->clear();
    Fill(m_free, m_model.FreeFields(m_newKind, {}));
    m_title->setText(QStringLiteral("Sélectionnez les champs composant la catégorie %1").arg(m_newName));
    m_pages->setCurrentIndex(pgAssocier);
    updateCommands();
}

void TF_Categories::RetourNouvelleCat()
{
    if (m_mode != 1)
        return;
    m_pages->setCurrentIndex(pgCreer);
    updateCommands();
}

// Nothing has reached the model at this point, so dropping the mode and showing the selected
// category again is enough. The mode is reset first because nodeSelected ends in updateCommands.
void TF_Categories::Annuler()
{
    m_mode = 0;
    m_pages->setCurrentIndex(pgGeneral);
    nodeSelected();
}

// Splits the fields of the kind between the two lists: those of the category on one side, the rest
// on the other. The category being modified is not remembered apart: it remains the tree's current
// item while the tree's page is hidden, and saving reads it from there.
void TF_Categories::ModifierCat()
{
    const int id = selectedId();
    if (!m_model.CanEdit(id))
        return;
    m_mode = 2;
    const QVector<TCategoryFieldItem> fields = m_model.FieldsOf(id);
    Fill(m_catFields, fields);
    QStringList taken;
    for (const TCategoryFieldItem& f : fields)
        taken << f.name;
    Fill(m_free, m_model.FreeFields(selectedKind(), taken));
    m_title->setText(QStringLiteral("Sélectionnez les champs composant la catégorie %1").arg(m_tree->currentItem()->text(0)));
    m_pages->setCurrentIndex(pgAssocier);
    updateCommands();
}

// Answers "Terminer" according to the page. On the field page a refused question or a model error
// returns early, leaving page, mode and lists as they were for another try.
void TF_Categories::EnregistrerCatComplete()
{
    switch (m_pages->currentIndex()) {
    case pgGeneral: accept(); return;
    case pgCreer: Annuler(); return;
    default: break;
    }
    if (m_catFields->count() == 0)
        return;
    const QStringList fields = catFieldNames();
    QString error;
    int select = selectedId();
    if (m_mode == 1) {
        if (MessageDlgEx(QStringLiteral("Enregistrer la catégorie %1 ? ").arg(m_newName), mtConfirmation, mbYes | mbNo,
                         0, this) != mrYes)
            return;
        select = m_model.Create(m_newKind, m_newName, fields, &error);
        if (select == 0) {
            ShowMessageEx(error, this);
            return;
        }
    } else if (m_mode == 2 && m_model.Changed(select, fields)) {
        if (MessageDlgEx(QStringLiteral("Enregistrer les modifications de la catégorie %1 ? ")
                             .arg(m_tree->currentItem()->text(0)),
                         mtConfirmation, mbYes | mbNo, 0, this) != mrYes)
            return;
        if (!m_model.Modify(select, fields, &error)) {
            ShowMessageEx(error, this);
            return;
        }
    }
    m_mode = 0;
    m_pages->setCurrentIndex(pgGeneral);
    fillTree(select);
}

void TF_Categories::SupprimerCat()
{
    const int id = selectedId();
    if (!m_model.CanEdit(id))
        return;
    if (MessageDlgEx(QStringLiteral("Supprimer la catégorie %1 ? ").arg(m_tree->currentItem()->text(0)), mtConfirmation,
                     mbYes | mbNo, 0, this) != mrYes)
        return;
    QString error;
    // Remove may fail without a message, in which case nothing is shown. The tree is rebuilt
    // either way.
    if (!m_model.Remove(id, &error) && !error.isEmpty())
        ShowMessageEx(error, this);
    fillTree();
}

// The tree is rebuilt after a failure too: the typed text is already in the item, and the model's
// name has to replace it.
void TF_Categories::RenommerCat(const QString& name)
{
    const int id = selectedId();
    QString error;
    if (!m_model.Rename(id, name, &error) && !error.isEmpty())
        ShowMessageEx(error, this);
    m_mode = 0;
    fillTree(id);
}

void TF_Categories::TraduireCat()
{
    const int id = selectedId();
    if (!m_model.CanEdit(id))
        return;
    TNameTranslations names(m_model.Database(), id, 3);
    QString error;
    if (!names.Load(&error)) {
        ShowMessageEx(error, this);
        return;
    }
    TF_Traduction dialog(names, this);
    dialog.setWindowTitle(dialog.windowTitle() + QStringLiteral(" du nom de la catégorie sélectionnée"));
    // The tree draws its names from the model, so the model is read again before the rebuild, and
    // only when ModifCurLanguage answers true for the model's language.
    if (platform::ExecDialog(dialog) == QDialog::Accepted && names.ModifCurLanguage(m_model.Language())) {
        m_model.Load(&error);
        fillTree(id);
    }
}

// Moves the item objects themselves: takeItem gives up ownership and addItem passes it to the
// other list. The row is looked up anew for each item because earlier removals shift it: with A,
// B, C and A taken first, C is at row 1, no longer 2.
void TF_Categories::AjouterSelected()
{
    const QList<QListWidgetItem*> items = m_free->selectedItems();
    for (QListWidgetItem* item : items)
        m_catFields->addItem(m_free->takeItem(m_free->row(item)));
    updateCommands();
}

// Refills the category from the model's candidates instead of moving items, so an order set by
// dragging is replaced by the model's.
void TF_Categories::AjouterTout()
{
    m_free->clear();
    Fill(m_catFields, m_model.CandidateFields(m_mode == 1 ? m_newKind : selectedKind()));
    updateCommands();
}

void TF_Categories::RetirerSelected()
{
    const QString kind = m_mode == 1 ? m_newKind : selectedKind();
    const QList<QListWidgetItem*> items = m_catFields->selectedItems();
    for (QListWidgetItem* item : items) {
        QListWidgetItem* taken = m_catFields->takeItem(m_catFields->row(item));
        // A returned field goes to the place the model gives it, not to the end. Items(m_free) is
        // read again on each turn because the previous insertion has changed the list that
        // position refers to.
        m_free->insertItem(m_model.RecordInsertPosition(kind, Items(m_free), taken->data(kNameRole).toString()), taken);
    }
    updateCommands();
}

// Leaves the category without fields, which disables "Terminer" until one is added again.
void TF_Categories::RetirerTout()
{
    m_catFields->clear();
    Fill(m_free, m_model.CandidateFields(m_mode == 1 ? m_newKind : selectedKind()));
    updateCommands();
}

void TF_Categories::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed while a category is being modified, since QDialog would reject the
    // dialog and lose the unsaved field changes. In the other modes it passes through to QDialog.
    if (event->key() == Qt::Key_Escape && m_mode == 2)
        return;
    if (event->key() == Qt::Key_F1) {
        ShowHelpContext(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace fer
