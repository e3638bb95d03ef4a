/*
 * Presents a TExportOptionsModel in a dialog and carries the user's choices back to it. Field
 * edits go straight to the model, after which fillSelected rebuilds the list from it, so the
 * widgets never hold the reference state of the list. The options work the other way: the controls
 * are filled once in the constructor and read back by readControls when the dialog ends. A
 * language string shared with the model's label function decides how fields are named; it has to
 * be set before Relabel and the refills. ShowExportOptions wires model, labels, categories and
 * form together.
 */
#include "exchange/forms/export_options_form.h"

#include "catalogues/print_module.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QDropEvent>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Data of the items: the dataset or kind code, and the field name below. Together with the item's
// text they are enough to rebuild a TField, so adding fields needs no lookup in the model.
constexpr int kKindRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// The selected fields: rows dropped from the offered fields or moved within.
class TSelectedFieldsList : public QListWidget {
public:
    TSelectedFieldsList(QWidget* parent, QTreeWidget* offered) : QListWidget(parent), FOffered(offered)
    {
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }
    // Performs the drop and tells whether it was accepted. The row is that of the item under the
    // pointer, or -1 when the drop falls on none.
    std::function<bool(bool fromOffered, int row)> OnDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override { accept(e); }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        // The base class runs first for its scrolling and drop indicator; the list's own decision
        // comes last so that it overrides whatever the base accepted or ignored.
        QListWidget::dragMoveEvent(e);
        accept(e);
    }
    void dropEvent(QDropEvent* e) override
    {
        // The base dropEvent is not called: it would insert or move items by itself, while OnDrop
        // changes the model and refills the list from it.
        const QListWidgetItem* target = itemAt(e->position().toPoint());
        const bool fromOffered = e->source() == FOffered;
        if (OnDrop && OnDrop(fromOffered, target ? row(target) : -1))
            e->acceptProposedAction();
        else
            e->ignore();
    }

private:
    void accept(QDropEvent* e)
    {
        // Drags from other widgets are refused, since their items would not carry the field data
        // expected here.
        if (e->source() == FOffered || e->source() == this)
            e->acceptProposedAction();
        else
            e->ignore();
    }
    QTreeWidget* FOffered;
};

// Stands in when ExportOptionsLanguages is not set; the argument is ignored.
QList<TPrintLanguage> DefaultLanguages(int)
{
    return {{QStringLiteral("Anglais"), 2057}, {QStringLiteral("Français"), 1036}};
}

QString DefaultLanguageExt(int lcid)
{
    // Both 2057 and 1033 give ENG; an identifier not listed, 0 included, gives FRA.
    switch (lcid) {
    case 2057:
    case 1033: return QStringLiteral("ENG");
    case 1031: return QStringLiteral("DEU");
    case 1034: return QStringLiteral("ESP");
    case 1040: return QStringLiteral("ITA");
    default: return QStringLiteral("FRA");
    }
}

} // namespace

// Supplies the languages offered, called with the model's present ExpLangue.
std::function<QList<TPrintLanguage>(int)> ExportOptionsLanguages;
// Turns a language id into the code compared with the program's language and used for the labels;
// DefaultLanguageExt serves when it is empty.
std::function<QString(int)> ExportLanguageExt;

// `labelLanguage` is meant to be the very string the model's label function reads, so that writing
// to it here changes the labels the model fetches next. When null, the form makes a string of its
// own, which such a function does not see.
TOptionExportFrm::TOptionExportFrm(TExportOptionsModel& model, QWidget* owner, std::shared_ptr<QString> labelLanguage,
                                   QString programLanguage)
    : QDialog(owner), FModel(model), FLabelLanguage(labelLanguage ? std::move(labelLanguage) : std::make_shared<QString>()),
      FProgramLanguage(std::move(programLanguage))
{
    setWindowTitle(QStringLiteral("Options de transfert"));
    setMinimumSize(568, 468);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    auto* options = new QGroupBox(QStringLiteral("Option de transfert"), this);
    auto* og = new QGridLayout(options);
    ChkCircAsso = new QCheckBox(QStringLiteral("Prise en compte des circuits associés"), options);
    ChkCreation = new QCheckBox(QStringLiteral("Création des nouveaux éléments"), options);
    ChkSuppression = new QCheckBox(QStringLiteral("Suppression des éléments non transférés"), options);
    og->addWidget(ChkCircAsso, 0, 0, 1, 2);
    og->addWidget(ChkCreation, 1, 0, 1, 2);
    og->addWidget(ChkSuppression, 2, 0, 1, 2);
    og->addWidget(new QLabel(QStringLiteral("Listes"), options), 3, 0);
    CbListes = new QComboBox(options);
    CbListes->addItems({QStringLiteral("Littérales"), QStringLiteral("Numériques")});
    og->addWidget(CbListes, 3, 1);
    og->addWidget(new QLabel(QStringLiteral("Langue"), options), 4, 0);
    CbLangue = new QComboBox(options);
    CbLangue->addItem(QStringLiteral("International"), 0);
    const QList<TPrintLanguage> languages =
        ExportOptionsLanguages ? ExportOptionsLanguages(FModel.Model().ExpLangue) : DefaultLanguages(0);
    // Id 0 is already present as "International", and a repeated id would make findData reach only
    // its first entry.
    for (const TPrintLanguage& l : languages)
        if (l.id != 0 && CbLangue->findData(l.id) < 0)
            CbLangue->addItem(l.name, l.id);
    CbLangue->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    og->addWidget(CbLangue, 4, 1);
    top->addWidget(options);

    const TImpExpModel& m = FModel.Model();
    auto* ascii = new QGroupBox(ImpExpFileTypeExt(m.tTypFic).isEmpty() ? QStringLiteral("Transfert ASCII")
                                                                       : QStringLiteral("Transfert ") + ImpExpFileTypeExt(m.tTypFic),
                                this);
    auto* ag = new QGridLayout(ascii);
    auto* seps = new QGroupBox(QStringLiteral("Séparateurs de champs"), ascii);
    auto* sg = new QGridLayout(seps);
    RgSeparateur = new QButtonGroup(this);
    const QStringList sepNames{QStringLiteral("Tabulation"), QStringLiteral("Virgule"), QStringLiteral("Point-virgule"),
                               QStringLiteral("Autre")};
    // The button ids 0 to 3 are the values of Separateur, so the order of the names matters.
    // "Autre" (3) lands at row 1, column 1, just above its character field.
    for (int i = 0; i < sepNames.size(); ++i) {
        auto* b = new QRadioButton(sepNames[i], seps);
        RgSeparateur->addButton(b, i);
        sg->addWidget(b, i / 2, i % 2);
    }
    EdSChar = new QLineEdit(seps);
    EdSChar->setMaxLength(1);
    EdSChar->setMaximumWidth(40);
    sg->addWidget(EdSChar, 2, 1);
    ag->addWidget(seps, 0, 0);
    ChkTitre = new QCheckBox(QStringLiteral("Présence de la ligne de titre"), ascii);
    ChkGuillemets = new QCheckBox(QStringLiteral("Identificateur de texte : \""), ascii);
    ag->addWidget(ChkTitre, 1, 0);
    ag->addWidget(ChkGuillemets, 2, 0);
    top->addWidget(ascii);
    layout->addLayout(top);

    auto* fields = new QGroupBox(QStringLiteral("Champs transférés"), this);
    auto* fg = new QGridLayout(fields);
    fg->addWidget(new QLabel(QStringLiteral("Enregistrements"), fields), 0, 0);
    fg->addWidget(new QLabel(QStringLiteral("Champs disponibles"), fields), 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("Champs sélectionnés"), fields), 0, 3);
    TL_Record = new QListWidget(fields);
    TL_Cat = new QTreeWidget(fields);
    TL_Cat->setHeaderHidden(true);
    TL_Cat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* selectedList = new TSelectedFieldsList(fields, TL_Cat);
    selectedList->OnDrop = [this](bool fromOffered, int row) { return DropOnSelected(fromOffered, row); };
    TL_Fields = selectedList;
    TL_Fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TL_Cat->setDragEnabled(true);
    TL_Cat->setDragDropMode(QAbstractItemView::DragOnly);
    // Key presses in both lists pass through eventFilter, which looks for a label matching the
    // typed character.
    TL_Cat->installEventFilter(this);
    TL_Fields->installEventFilter(this);
    // The language the fields are labelled in, from their menu.
    auto* labelLanguages = new QActionGroup(this);
    EditInProgramLanguage = new QAction(QStringLiteral("Editer les champs dans la langue du logiciel"), this);
    EditInExportLanguage = new QAction(QStringLiteral("Editer les champs dans la langue d'exportation"), this);
    // The group is exclusive, so checking one action unchecks the other. Connecting to triggered
    // rather than toggled keeps the setChecked below from running LanguageChanged while the
    // buttons do not exist yet.
    for (QAction* a : {EditInProgramLanguage, EditInExportLanguage}) {
        a->setCheckable(true);
        labelLanguages->addAction(a);
        TL_Cat->addAction(a);
        TL_Fields->addAction(a);
        connect(a, &QAction::triggered, this, [this] { LanguageChanged(); });
    }
    EditInExportLanguage->setChecked(true);
    TL_Cat->setContextMenuPolicy(Qt::ActionsContextMenu);
    TL_Fields->setContextMenuPolicy(Qt::ActionsContextMenu);
    fg->addWidget(TL_Record, 1, 0);
    fg->addWidget(TL_Cat, 1, 1);
    auto* buttons = new QVBoxLayout;
    BtnAdd = new QPushButton(QStringLiteral(">"), fields);
    BtnAddAll = new QPushButton(QStringLiteral(">>"), fields);
    BtnRemove = new QPushButton(QStringLiteral("<"), fields);
    BtnRemoveAll = new QPushButton(QStringLiteral("<<"), fields);
    BtnUp = new QPushButton(QStringLiteral("Monter"), fields);
    BtnDown = new QPushButton(QStringLiteral("Descendre"), fields);
    buttons->addStretch(1);
    for (QPushButton* b : {BtnAdd, BtnAddAll, BtnRemove, BtnRemoveAll, BtnUp, BtnDown}) {
        b->setMaximumWidth(90);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    fg->addLayout(buttons, 1, 2);
    fg->addWidget(TL_Fields, 1, 3);
    fg->setColumnStretch(1, 1);
    fg->setColumnStretch(3, 1);
    layout->addWidget(fields, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    BtnClose = new QPushButton(QStringLiteral("Fermer"), this);
    bar->addWidget(BtnClose);
    layout->addLayout(bar);

    // The model's options in the controls.
    FFilling = true;
    ChkCircAsso->setChecked(m.CircAsso);
    ChkCreation->setChecked(m.Creation);
    ChkSuppression->setChecked(m.Suppression);
    // Mode 1 is the first entry; 2 and the unset 0 both show the second.
    CbListes->setCurrentIndex(m.ExpListes == 1 ? 0 : 1);
    // Below 1 the program's language; a language not listed is "International".
    int lang = m.ExpLangue < 0 ? -1 : CbLangue->findData(m.ExpLangue);
    // Starts at 1 to pass over "International" and stops at the first match. With the default
    // languages and a program language of FRA, 2057 gives ENG and is passed over, then 1036 gives
    // FRA and index 2 is chosen.
    if (m.ExpLangue < 0)
        for (int i = 1; i < CbLangue->count() && lang < 0; ++i)
            if ((ExportLanguageExt ? ExportLanguageExt : DefaultLanguageExt)(CbLangue->itemData(i).toInt()) ==
                FProgramLanguage)
                lang = i;
    CbLangue->setCurrentIndex(lang < 0 ? 0 : lang);
    // A stored value outside 0 to 3 is brought to the nearest button.
    if (QAbstractButton* b = RgSeparateur->button(std::clamp(m.Separateur, 0, 3)))
        b->setChecked(true);
    EdSChar->setText(m.SChar);
    ChkTitre->setChecked(m.ExpTitre);
    ChkGuillemets->setChecked(m.Guillemets);
    ChkCreation->setEnabled(FModel.ImportOptionsEnabled());
    ChkSuppression->setEnabled(FModel.ImportOptionsEnabled());
    seps->setEnabled(FModel.SeparatorEnabled() && !FModel.ReadOnly());
    seps->setVisible(FModel.SeparatorVisible());
    EdSChar->setEnabled(m.Separateur == 3);
    // Comes after the settings above because it may only disable. The language box is left out on
    // purpose of the list of locked controls: it still changes the labels shown, and a read-only
    // model is not saved by Close.
    for (QWidget* w : std::initializer_list<QWidget*>{ChkCircAsso, ChkCreation, ChkSuppression, ChkTitre, ChkGuillemets,
                                                      CbListes, EdSChar})
        if (FModel.ReadOnly())
            w->setEnabled(false);
    for (const QString& code : FModel.Kinds()) {
        const QString label = OrvoFieldLabel(QStringLiteral("LISTETABLES"), code);
        auto* item = new QListWidgetItem(label.isEmpty() ? code : label, TL_Record);
        item->setData(kKindRole, code);
    }
    // Row 0 is the kind the model's constructor has already loaded, since both follow Kinds(). The
    // row signal is connected further down, so nothing is loaded twice.
    if (TL_Record->count() > 0)
        TL_Record->setCurrentRow(0);
    FFilling = false;
    // A language the model does not hold as it stands is corrected at once.
    if (CbLangue->currentData().toInt() != m.ExpLangue || m.ExpListes == 0)
        FModel.SetLanguage(CbLangue->currentData().toInt());
    // Set again because SetLanguage may have changed the mode: an unset 0 becomes 1 with a real
    // language, and the box moves from its second entry to its first.
    CbListes->setCurrentIndex(FModel.Model().ExpListes == 1 ? 0 : 1);
    *FLabelLanguage = LabelLanguage();
    // The model read its first labels before the label language was settled, so they are fetched
    // again before the lists are filled.
    FModel.Relabel();
    fillAvailable();
    fillSelected();

    // SetKind writes the list of the kind being left, so both lists are refilled only after it.
    connect(TL_Record, &QListWidget::currentRowChanged, this, [this](int row) {
        if (FFilling || row < 0)
            return;
        FModel.SetKind(TL_Record->item(row)->data(kKindRole).toString());
        fillAvailable();
        fillSelected();
    });
    connect(CbLangue, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!FFilling)
            LanguageChanged();
    });
    connect(RgSeparateur, &QButtonGroup::idClicked, this, [this](int id) { EdSChar->setEnabled(id == 3); });
    connect(BtnAdd, &QPushButton::clicked, this, &TOptionExportFrm::AddSelected);
    connect(BtnAddAll, &QPushButton::clicked, this, &TOptionExportFrm::AddAll);
    connect(BtnRemove, &QPushButton::clicked, this, &TOptionExportFrm::RemoveSelected);
    connect(BtnRemoveAll, &QPushButton::clicked, this, &TOptionExportFrm::RemoveAll);
    connect(BtnUp, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(BtnDown, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(TL_Cat, &QTreeWidget::itemSelectionChanged, this, &TOptionExportFrm::updateState);
    connect(TL_Fields, &QListWidget::itemSelectionChanged, this, &TOptionExportFrm::updateState);
    connect(TL_Cat, &QTreeWidget::itemDoubleClicked, this, [this] { AddSelected(); });
    // Closing runs through done, which saves; the dialog has no button that drops the changes.
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    updateState();
}

QString TOptionExportFrm::LabelLanguage() const
{
    // "International" names no language for the labels, so the program's is used even when the
    // export language is ticked.
    const int lcid = CbLangue->currentData().toInt();
    if ((EditInProgramLanguage && EditInProgramLanguage->isChecked()) || lcid == 0)
        return FProgramLanguage;
    return (ExportLanguageExt ? ExportLanguageExt : DefaultLanguageExt)(lcid);
}

void TOptionExportFrm::LanguageChanged()
{
    const int lcid = CbLangue->currentData().toInt();
    // Also reached from the two label actions, where the language itself has not changed;
    // SetLanguage is then skipped unless the list mode is still unset.
    if (lcid != FModel.Model().ExpLangue || FModel.Model().ExpListes == 0)
        FModel.SetLanguage(lcid);
    FFilling = true;
    CbListes->setCurrentIndex(FModel.Model().ExpListes == 1 ? 0 : 1);
    FFilling = false;
    *FLabelLanguage = LabelLanguage();
    // Relabel reads the shared language string, so it has to follow its assignment, and the
    // refills have to follow Relabel.
    FModel.Relabel();
    fillAvailable();
    fillSelected();
}

// Makes the matching field current and returns true, or returns false so that eventFilter leaves
// the key to the list.
bool TOptionExportFrm::TypeAhead(QWidget* list, QChar c)
{
    if (list == TL_Fields) {
        QStringList labels;
        for (int i = 0; i < TL_Fields->count(); ++i)
            labels << TL_Fields->item(i)->text();
        const int at = TypeAheadMatch(labels, TL_Fields->currentRow(), c);
        if (at < 0)
            return false;
        TL_Fields->clearSelection();
        TL_Fields->setCurrentRow(at);
        TL_Fields->scrollToItem(TL_Fields->item(at));
        return true;
    }
    if (list != TL_Cat)
        return false;
    // Within the focused field's category, or the focused category's fields.
    QTreeWidgetItem* current = TL_Cat->currentItem();
    // With no current item the search falls to the first category.
    if (!current && TL_Cat->topLevelItemCount() > 0)
        current = TL_Cat->topLevelItem(0);
    if (!current)
        return false;
    QTreeWidgetItem* category = current->parent() ? current->parent() : current;
    // -1 when the category itself is current, as no field of it has been reached yet.
    const int from = current->parent() ? category->indexOfChild(current) : -1;
    QStringList labels;
    for (int i = 0; i < category->childCount(); ++i)
        labels << category->child(i)->text(0);
    const int at = TypeAheadMatch(labels, from, c);
    if (at < 0)
        return false;
    QTreeWidgetItem* found = category->child(at);
    TL_Cat->clearSelection();
    // Expanded first, since a field in a collapsed category would not be visible.
    category->setExpanded(true);
    TL_Cat->setCurrentItem(found);
    found->setSelected(true);
    TL_Cat->scrollToItem(found);
    return true;
}

bool TOptionExportFrm::DropOnSelected(bool fromOffered, int row)
{
    // Refusing here makes dropEvent ignore the event, so a read-only list takes neither new fields
    // nor a new order.
    if (FModel.ReadOnly())
        return false;
    if (fromOffered) {
        std::vector<TExportOptionsModel::TField> add;
        const QList<QTreeWidgetItem*> sel = TL_Cat->selectedItems();
        if (sel.isEmpty())
            return false;
        // A category first: every field of the selected categories; else the selected fields.
        const bool categories = !sel.first()->parent();
        // The first selected item settles the sort for the whole drop. With a category first,
        // fields selected beside it are passed over; with a field first, selected categories are.
        for (QTreeWidgetItem* item : sel) {
            if (categories && !item->parent()) {
                for (int i = 0; i < item->childCount(); ++i) {
                    QTreeWidgetItem* f = item->child(i);
                    add.push_back({f->data(0, kKindRole).toString(), f->data(0, kNameRole).toString(), f->text(0)});
                }
            } else if (!categories && item->parent()) {
                add.push_back({item->data(0, kKindRole).toString(), item->data(0, kNameRole).toString(), item->text(0)});
            }
        }
        // Inserted before the row dropped on; -1 appends.
        FModel.Add(add, row);
        TL_Cat->clearSelection();
        fillSelected();
        return true;
    }
    const int from = TL_Fields->currentRow();
    if (from < 0)
        return false;
    // Only the current row moves. A drop below the last item targets the last index: in a list of
    // 5, -1 becomes 4. Dropping the last row there gives equal positions, which Move ignores.
    FModel.Move(from, row < 0 ? TL_Fields->count() - 1 : row);
    fillSelected();
    return true;
}

bool TOptionExportFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == TL_Cat || watched == TL_Fields)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Space and the Ctrl and Alt combinations keep their usual effect in the lists; Shift is
        // let through so that capitals can be typed.
        if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace() &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return TypeAhead(static_cast<QWidget*>(watched), text.at(0));
    }
    return QDialog::eventFilter(watched, event);
}

void TOptionExportFrm::fillAvailable()
{
    // The groups become top-level items and the fields their children, and the other methods tell
    // a category from a field by that missing parent. The buttons are not updated here, so
    // fillSelected, which ends with updateState, has to follow.
    TL_Cat->clear();
    for (const TExportOptionsModel::TGroup& g : FModel.Available()) {
        auto* root = new QTreeWidgetItem(TL_Cat, {g.Title});
        QFont bold = root->font(0);
        bold.setBold(true);
        root->setFont(0, bold);
        for (const TExportOptionsModel::TField& f : g.Fields) {
            auto* item = new QTreeWidgetItem(root, {f.Label});
            item->setData(0, kKindRole, f.Kind);
            item->setData(0, kNameRole, f.Name);
        }
    }
}

void TOptionExportFrm::fillSelected()
{
    // Clearing loses the selection and the current row; a caller that needs them must set them
    // again, as MoveCurrent does.
    TL_Fields->clear();
    for (const TExportOptionsModel::TField& f : FModel.Selected()) {
        auto* item = new QListWidgetItem(f.Label, TL_Fields);
        item->setData(kKindRole, f.Kind);
        item->setData(kNameRole, f.Name);
    }
    updateState();
}

void TOptionExportFrm::updateState()
{
    const bool ro = FModel.ReadOnly();
    const QList<QTreeWidgetItem*> sel = TL_Cat->selectedItems();
    // Judged by the first selected item, as in DropOnSelected. At most one of ">" and ">>" is
    // therefore enabled: the first for fields, the second for a category that has any.
    const bool category = !sel.isEmpty() && !sel.first()->parent();
    BtnAdd->setEnabled(!ro && !sel.isEmpty() && !category);
    BtnAddAll->setEnabled(!ro && category && sel.first()->childCount() > 0);
    BtnRemoveAll->setEnabled(!ro && TL_Fields->count() > 0);
    BtnRemove->setEnabled(!ro && !TL_Fields->selectedItems().isEmpty());
    BtnUp->setEnabled(!ro && TL_Fields->currentRow() > 0);
    // Without a current row (-1) both move buttons are off.
    BtnDown->setEnabled(!ro && TL_Fields->currentRow() >= 0 && TL_Fields->currentRow() < TL_Fields->count() - 1);
}

void TOptionExportFrm::AddSelected()
{
    // Also run by a double click, which may fall on a category: nothing is collected then, and the
    // model ignores an empty addition.
    std::vector<TExportOptionsModel::TField> add;
    for (QTreeWidgetItem* item : TL_Cat->selectedItems())
        if (item->parent())
            add.push_back({item->data(0, kKindRole).toString(), item->data(0, kNameRole).toString(), item->text(0)});
    FModel.Add(add);
    TL_Cat->clearSelection();
    fillSelected();
    // The new fields were appended, so the end of the list is where they appear.
    TL_Fields->scrollToBottom();
}

void TOptionExportFrm::AddAll()
{
    // Collects the fields of each selected category in their displayed order; a field present in
    // two of them is added twice.
    std::vector<TExportOptionsModel::TField> add;
    for (QTreeWidgetItem* root : TL_Cat->selectedItems())
        if (!root->parent())
            for (int i = 0; i < root->childCount(); ++i) {
                QTreeWidgetItem* item = root->child(i);
                add.push_back({item->data(0, kKindRole).toString(), item->data(0, kNameRole).toString(), item->text(0)});
            }
    FModel.Add(add);
    TL_Cat->clearSelection();
    fillSelected();
}

void TOptionExportFrm::RemoveSelected()
{
    // The rows are all read before the model changes, and may be in any order since Remove sorts
    // them.
    std::vector<int> rows;
    for (QListWidgetItem* item : TL_Fields->selectedItems())
        rows.push_back(TL_Fields->row(item));
    FModel.Remove(rows);
    fillSelected();
}

void TOptionExportFrm::RemoveAll()
{
    FModel.Clear();
    fillSelected();
}

void TOptionExportFrm::MoveCurrent(int by)
{
    const int row = TL_Fields->currentRow();
    // A missing current row or a target outside the list is refused by the model, which leaves the
    // order as it was.
    FModel.Move(row, row + by);
    fillSelected();
    // The refill lost the current row, so the moved field is made current at its new place: from
    // row 2, "Monter" leaves it at row 1.
    TL_Fields->setCurrentRow(std::clamp(row + by, 0, TL_Fields->count() - 1));
}

void TOptionExportFrm::readControls()
{
    // The controls of a read-only model may show corrected values, such as a clamped separator,
    // that must not flow back into it.
    if (FModel.ReadOnly())
        return;
    TImpExpModel& m = FModel.Options();
    m.CircAsso = ChkCircAsso->isChecked();
    m.Creation = ChkCreation->isChecked();
    m.Suppression = ChkSuppression->isChecked();
    m.ExpListes = CbListes->currentIndex() == 0 ? 1 : 2;
    m.ExpLangue = CbLangue->currentData().toInt();
    // For other file types the model keeps the separator it has, such as the one its constructor
    // forces for CSV. With no button checked, checkedId is -1 and becomes 0.
    if (FModel.SeparatorEnabled())
        m.Separateur = std::max(0, RgSeparateur->checkedId());
    // Kept whatever the separator chosen; an empty field gives an empty text.
    m.SChar = EdSChar->text().left(1);
    m.ExpTitre = ChkTitre->isChecked();
    m.Guillemets = ChkGuillemets->isChecked();
}

void TOptionExportFrm::done(int r)
{
    // Runs for every result, Escape included. The controls must be read first, because Close
    // writes the options as they then stand in the model.
    readControls();
    FModel.Close();
    QDialog::done(r);
}

// Receives the form in place of the modal run when the caller gives no `prepare`.
std::function<void(TOptionExportFrm&)> ExportOptionsHook;

bool ShowExportOptions(TImpExpModels& models, int id, bool alwaysAllow, const QString& language, QWidget* owner,
                       const std::function<void(TOptionExportFrm&)>& prepare, bool readOnly)
{
    // An unknown id opens nothing and returns false.
    const std::optional<TImpExpModel> m = models.Model(id);
    if (!m)
        return false;
    TPrintModule1* module = PrintModule1();
    // One string shared by the label function, the category function and the form: when the form
    // writes another language into it, the next labels and categories are fetched in that
    // language.
    auto labelLanguage = std::make_shared<QString>(language);
    // Without a print module the label is empty and the model shows the field's name instead.
    TExportOptionsModel model(models, *m, alwaysAllow, [module, labelLanguage](const QString& code, const QString& name) {
        return module ? module->LabelOfField(false, code, false, *labelLanguage, name) : QString();
    });
    // The categories of the configuration database in the labels' language.
    model.CategoriesOf = [&models, module, labelLanguage](const QString& code) -> std::vector<TExportCategory> {
        // A failed read is shown to the user and costs only the categories; the groups of all
        // fields are still offered.
        try {
            return ExportKindCategories(models.Connection(), code,
                                        module ? module->TransposeLanguage(*labelLanguage) : *labelLanguage);
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()));
            return {};
        }
    };
    // Both this and CategoriesOf have to be set before the form is built, since its constructor
    // reads ReadOnly and fills the offered fields.
    model.SetReadOnly(readOnly);
    TOptionExportFrm form(model, owner, labelLanguage, language);
    // With `prepare` or the hook the dialog is not run here, and the options are then saved only
    // if that function ends the form through done.
    if (prepare)
        prepare(form);
    else if (ExportOptionsHook)
        ExportOptionsHook(form);
    else
        platform::ExecDialog(form);
    // Tells that the model was found, not that anything was changed.
    return true;
}

} // namespace fer
