/*
 * Shows the model's rows as a three-column tree (caption, choice, file name) grouped by category,
 * and turns the user's picks into calls on FModel. A pick travels from a combo box or an ellipsis
 * button to ChooseManufacturer, CatalogueButtonClick, ChooseListItem or WorkLibrariesClick, then
 * to the model, and RefreshRow redraws the row from what the model now holds. The model, not the
 * widgets, is therefore the place where choices live. Tree items, combo boxes and line edits are
 * all tied to a row by its name. The caller's record is not touched: NameCons builds a new one
 * from the original names and the shown rows.
 */
#include "settings/catalogue_files_dialog.h"

#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/fic_const.h"
#include "controls/ellipsis_cell.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/folders.h"
#include "settings/work_libraries_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <algorithm>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

std::function<bool(TFicConstructeursFrm&)> ExecFicConstructeursFrm;

namespace {
// Kinds whose row chooses among files of the catalogue service.
bool ChoosesAFile(int kind)
{
    // These are the kinds for which NameConsFileField in the model has a file field, except 26,
    // which no row uses. IsHeaderFileKind in the model repeats the same set, so a kind added to
    // one belongs in the others too.
    return (kind >= 1 && kind <= 4) || (kind >= 6 && kind <= 8) || (kind >= 10 && kind <= 14) || kind == 20 ||
           kind == 22 || kind == 24 || kind == 28 || kind == 30 || kind == 35 || kind == 36;
}

// Kinds whose row chooses in a list of names.
bool ChoosesAnItem(int kind) { return kind == 16 || kind == 17 || (kind >= 32 && kind <= 34); }
} // namespace

TFicConstructeursFrm::TFicConstructeursFrm(const TNameCons& names, const TFicConstScope& scope, bool hasProject,
                                           bool readOnly, const std::function<TCatalogueChoices(int)>& choices,
                                           const TFicConstLists& lists, const TOptDefValues& defaults,
                                           QWidget* parent)
    : QDialog(parent)
    , FModel(names, scope,
             [&choices](int kind, const QString& file) {
                 // The lambda reads the constructor's parameter and not FChoices, because FModel
                 // is declared before FChoices and is built while FChoices does not exist yet.
                 // Capturing it by reference works since the model's constructor calls the
                 // function while it fills its rows and does not keep it.
                 const TCatalogueChoices c = choices ? choices(kind) : TCatalogueChoices{};
                 // The two lists are parallel, and the double bound covers one being shorter than
                 // the other. File names match whatever their case.
                 for (int i = 0; i < c.files.size() && i < c.manufacturers.size(); ++i)
                     if (c.files.at(i).compare(file, Qt::CaseInsensitive) == 0)
                         return c.manufacturers.at(i);
                 // A file that is not installed leaves the row without a manufacturer, while its
                 // file name is still shown.
                 return QString();
             })
    , FChoices(choices)
{
    // This has to come before the rows are drawn: it sets the cable maker, cable family and
    // transformer catalogue, and the lists that RefreshRow reads through OfferedItems.
    FModel.FillLists(defaults, lists);
    setObjectName(QStringLiteral("ConstructeursForm"));
    setWindowTitle(QStringLiteral("Fichiers constructeurs"));
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTreeWidget(this);
    FGrid->setObjectName(QStringLiteral("cxVerticalGrid1"));
    FGrid->setColumnCount(3);
    FGrid->setHeaderHidden(true);
    FGrid->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    FGrid->header()->setStretchLastSection(true);
    layout->addWidget(FGrid, 1);
    FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* viderMRU = new QAction(QStringLiteral("Effacer l'historique des fichiers récemment utilisés"), FGrid);
    viderMRU->setObjectName(QStringLiteral("ViderMRU"));
    FGrid->addAction(viderMRU);
    connect(viderMRU, &QAction::triggered, this, [this] {
        // A category item carries no row name, so the action gives an empty name there, which
        // matches no row and changes nothing.
        if (QTreeWidgetItem* item = FGrid->currentItem())
            ClearRecent(item->data(0, Qt::UserRole).toString());
    });

    QTreeWidgetItem* category = nullptr;
    for (const TFicConstRow& row : FModel.Rows()) {
        // A category opens whenever its name differs from the previous row's. Rows of one category
        // must therefore be adjacent in the model, or the category would appear twice.
        if (!category || category->text(0) != row.Category) {
            category = new QTreeWidgetItem(FGrid, {row.Category});
            QFont bold = category->font(0);
            bold.setBold(true);
            category->setFont(0, bold);
            category->setFirstColumnSpanned(true);
            category->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(category, {row.Caption, QString(), row.FileName});
        // The row name is the key by which RefreshRow and the context menu action find this item
        // again.
        item->setData(0, Qt::UserRole, row.Name);
        item->setHidden(row.Hidden);
        if (ChoosesAFile(row.Kind) || ChoosesAnItem(row.Kind)) {
            auto* combo = new QComboBox(FGrid);
            combo->setObjectName(row.Name);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            const QString name = row.Name;
            if (ChoosesAFile(row.Kind)) {
                // The file also chosen in the catalogue choice dialog, from the row's button.
                QToolButton* button = nullptr;
                FGrid->setItemWidget(item, 1,
                                     EllipsisCell(FGrid, combo, row.Name + QStringLiteral("Button"),
                                                  QStringLiteral("Liste des fichiers constructeurs"), &button));
                connect(button, &QToolButton::clicked, this, [this, name] { CatalogueButtonClick(name); });
            } else {
                FGrid->setItemWidget(item, 1, combo);
            }
            const bool file = ChoosesAFile(row.Kind);
            // The activated signal comes only from the user's action, so filling the list or
            // setting its index in RefreshRow does not come back here as a choice.
            connect(combo, &QComboBox::activated, this, [this, combo, name, file](int) {
                if (file)
                    ChooseManufacturer(name, combo->currentText());
                else
                    ChooseListItem(name, combo->currentText());
            });
            // RefreshRow finds the combo box by object name under FGrid, so the box must already
            // be named and placed in the tree.
            RefreshRow(row.Name);
        } else if (row.Kind == 31) {
            // The work-library databases: their list form from the row's button.
            auto* shown = new QLineEdit(FGrid);
            shown->setObjectName(row.Name);
            shown->setReadOnly(true);
            QToolButton* button = nullptr;
            FGrid->setItemWidget(item, 1,
                                 EllipsisCell(FGrid, shown, row.Name + QStringLiteral("Button"), QString(), &button));
            const QString name = row.Name;
            connect(button, &QToolButton::clicked, this, [this, name] { WorkLibrariesClick(name); });
            RefreshRow(row.Name);
        } else {
            // What remains are the rows of kind -1, whose database name is fixed by the model and
            // cannot be chosen.
            item->setText(1, row.Manufacturer);
        }
    }
    // A category whose rows are all hidden is hidden.
    for (int i = 0; i < FGrid->topLevelItemCount(); ++i) {
        QTreeWidgetItem* c = FGrid->topLevelItem(i);
        bool any = false;
        for (int j = 0; j < c->childCount(); ++j)
            any = any || !c->child(j)->isHidden();
        c->setHidden(!any);
    }

    auto* bottom = new QHBoxLayout;
    FDefaultOpts = new QCheckBox(QStringLiteral("Options par défaut"), this);
    FDefaultOpts->setObjectName(QStringLiteral("CHKDefaultOpts"));
    bottom->addWidget(FDefaultOpts);
    bottom->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    FOk = buttons->addButton(QDialogButtonBox::Ok);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Read-only counts only when there is a project. With hasProject and readOnly both true, OK is
    // disabled and the defaults box hidden; with no project, OK stays enabled whatever readOnly
    // says, and the box is hidden as well.
    FOk->setEnabled(!(hasProject && readOnly));
    FDefaultOpts->setVisible(hasProject && FOk->isEnabled());
    resize(640, 640);
}

void TFicConstructeursFrm::ChooseManufacturer(const QString& rowName, const QString& manufacturer)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    const TCatalogueChoices c = FChoices ? FChoices(row->Kind) : TCatalogueChoices{};
    // A name that is not in the list gives index -1, and the row then takes an empty file name.
    const int i = c.manufacturers.indexOf(manufacturer);
    TakeCatalogue(rowName, manufacturer, i >= 0 && i < c.files.size() ? c.files.at(i) : QString());
}

void TFicConstructeursFrm::TakeCatalogue(const QString& rowName, const QString& manufacturer, const QString& file)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    // The model refuses some choices, and the domestic warning is raised only for one it accepted.
    // The kind is read beforehand because it also decides, after the change, whether a second row
    // needs redrawing.
    const int kind = row->Kind;
    if (FModel.Choose(rowName, manufacturer, file) && kind == 2) {
        const QString warning = FModel.AvertirFichierDomestique(file, manufacturer);
        if (!warning.isEmpty())
            MessageDlgEx(warning, mtWarning, mbOK, 0, this);
    }
    // This runs after a refusal too: the combo box already displays the user's pick, and redrawing
    // puts back the value the model kept.
    RefreshRow(rowName);
    // A new transformer family offers its own catalogues.
    if (kind == 28)
        RefreshRow(QStringLiteral("VGCatztr"));
}

void TFicConstructeursFrm::CatalogueButtonClick(const QString& rowName)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    if (row->Kind == 31) {
        WorkLibrariesClick(rowName);
        return;
    }
    const TStringListConst* list = FFiles ? FFiles->GetFilesOfTypeEx(row->Kind) : nullptr;
    if (!list)
        return;
    // The row VGdug gives "Disjoncteurs-Usage général"; a row whose caption equals its category
    // gives the category alone.
    const QString caption =
        row->Caption == row->Category ? row->Category : row->Category + QStringLiteral("-") + row->Caption;
    const QString file = row->FileName;
    // The row's file is the one selected.
    const std::unique_ptr<TSelection> selection =
        ChooseCatalogueEntry(this, row->Manufacturer, *list, QPoint(), caption, [&file](TChoixConstFrm& dialog) {
            dialog.FSelectedName = file;
            dialog.FSelectByFilename = true;
        });
    FGrid->setFocus();
    if (!selection)
        return;
    const QString chosen = selection->FCaption;
    // The caption is the first column and the sub-items start at the second, hence the minus one.
    // A missing sub-item gives an empty file name.
    const QString chosenFile = selection->FSubItems.value(ccFichier - 1);
    // A catalogue of the maker "ERDF" is never taken.
    const int index = list->IndexOf(chosen);
    // The maker is looked up from the code in the file's header, because the chosen caption may
    // differ from the maker's name. The model's own test in Choose compares only the caption. An
    // entry with no header found goes on to that test.
    const THeaderFicConst* header = index >= 0 && index < list->Count() ? list->Objects(index) : nullptr;
    if (header && FFiles->ListNameConst().NameConstOfCodeConstr(header->Header.CodeConstr) == QLatin1String("ERDF"))
        return;
    TakeCatalogue(rowName, chosen, chosenFile);
}

void TFicConstructeursFrm::ChooseListItem(const QString& rowName, const QString& item)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    // A new cable maker brings its own families and may replace the current one, so the family row
    // is redrawn as well.
    if (row->Kind == 16) {
        // An unknown manufacturer or "ERDF" leaves the row as it was.
        if (FModel.ChooseCableMaker(item))
            RefreshRow(QStringLiteral("VGFamCable"));
    } else if (row->Kind == 17) {
        FModel.ChooseCableFamily(item);
    } else {
        // Kinds 32 to 34 keep a catalogue name and no file of their own in the record, so the
        // row's file name is passed back unchanged.
        FModel.Choose(rowName, item, row->FileName);
    }
    RefreshRow(rowName);
}

void TFicConstructeursFrm::WorkLibrariesClick(const QString& rowName)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    TChoixBOForm form(Folders().RepUserBO(), this);
    // The row's recent list is the list of work libraries itself, in order; cancelling the form
    // leaves it as it was.
    form.SetLines(row->Recent);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return;
    FModel.SetWorkLibraries(form.Lines());
    RefreshRow(rowName);
}

void TFicConstructeursFrm::ClearRecent(const QString& rowName)
{
    FModel.ViderMRU(rowName);
    RefreshRow(rowName);
}

QStringList TFicConstructeursFrm::OfferedItems(const TFicConstRow& row) const
{
    // File kinds ask FChoices at each call, so the list follows whatever that function returns at
    // the time. Kinds 17 and 32 come from lists the model rebuilds when the cable maker or the
    // transformer family changes.
    if (ChoosesAFile(row.Kind))
        return FChoices ? FChoices(row.Kind).manufacturers : QStringList();
    QStringList items;
    switch (row.Kind) {
    case 16:
        for (const TCableMaker& m : FModel.Lists().cableMakers)
            items << m.name;
        break;
    case 17: items = FModel.CableFamilies(); break;
    case 32: items = FModel.TransformerCatalogues(); break;
    case 33: items = FModel.Lists().consumptionClassSets; break;
    case 34: items = FModel.Lists().upsCatalogues; break;
    default: break;
    }
    return items;
}

void TFicConstructeursFrm::RefreshRow(const QString& rowName)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    for (QTreeWidgetItemIterator it(FGrid); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == rowName)
            (*it)->setText(2, row->FileName);
    // Only the work-library row has a line edit. It shows the first library and has no list to
    // rebuild, so the work ends here.
    if (auto* shown = FGrid->findChild<QLineEdit*>(rowName)) {
        shown->setText(row->Manufacturer);
        return;
    }
    auto* combo = FGrid->findChild<QComboBox*>(rowName);
    if (!combo)
        return;
    // The row's recent items first, then everything it offers.
    const QStringList offered = OfferedItems(*row);
    // A stored item that is no longer offered is left out of the recent part. With recent {B, Z}
    // and offered {A, B, C}, the list reads B, separator, A, B, C.
    QStringList recent;
    for (const QString& r : row->Recent)
        if (offered.contains(r))
            recent << r;
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(recent);
    if (!recent.isEmpty() && !offered.isEmpty())
        combo->insertSeparator(combo->count());
    combo->addItems(offered);
    // A value no longer offered is still shown as it is.
    if (!row->Manufacturer.isEmpty() && combo->findText(row->Manufacturer) < 0)
        combo->insertItem(0, row->Manufacturer);
    // findText returns the first match, so a value present in both parts is selected in the recent
    // part; in the example above, B is index 0.
    combo->setCurrentIndex(combo->findText(row->Manufacturer));
    FitChoiceColumn();
}

void TFicConstructeursFrm::FitChoiceColumn()
{
    // The choices column takes the widest list, so that no manufacturer's name is cut.
    int width = 0;
    for (const QComboBox* combo : FGrid->findChildren<QComboBox*>()) {
        // A list beside its row's button: the cell holds both.
        const QWidget* cell = combo->parentWidget();
        const bool withButton = cell && cell->layout() && cell->findChild<QToolButton*>();
        // For a cell with a button the layout's hint is used, since the combo box's own hint would
        // leave out the button's width.
        width = std::max(width, withButton ? cell->layout()->sizeHint().width() : combo->sizeHint().width());
    }
    if (width > 0)
        FGrid->setColumnWidth(1, width + FGrid->indentation());
}

bool TFicConstructeursFrm::Execute()
{
    // With the hook set, the dialog is shown without a modal loop, and the hook's result replaces
    // OK or Cancel.
    if (ExecFicConstructeursFrm) {
        show();
        const bool ok = ExecFicConstructeursFrm(*this);
        hide();
        return ok;
    }
    return exec() == QDialog::Accepted;
}

TNameCons TFicConstructeursFrm::NameCons() const
{
    // Starting from the original names lets hidden rows, which Commit skips, keep the values they
    // came with.
    TNameCons names = FModel.Original();
    FModel.Commit(names);
    return names;
}

bool TFicConstructeursFrm::DefaultOptsChecked() const { return FDefaultOpts->isChecked(); }

} // namespace fer
