#include "settings/catalogue_files_dialog.h"

#include "helpers/message_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

std::function<bool(TFicConstructeursFrm&)> ExecFicConstructeursFrm;

namespace {
// Kinds whose row chooses among files of the catalogue service.
bool ChoosesAFile(int kind)
{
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
                 const TCatalogueChoices c = choices ? choices(kind) : TCatalogueChoices{};
                 for (int i = 0; i < c.files.size() && i < c.manufacturers.size(); ++i)
                     if (c.files.at(i).compare(file, Qt::CaseInsensitive) == 0)
                         return c.manufacturers.at(i);
                 return QString();
             })
    , FChoices(choices)
{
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

    QTreeWidgetItem* category = nullptr;
    for (const TFicConstRow& row : FModel.Rows()) {
        if (!category || category->text(0) != row.Category) {
            category = new QTreeWidgetItem(FGrid, {row.Category});
            QFont bold = category->font(0);
            bold.setBold(true);
            category->setFont(0, bold);
            category->setFirstColumnSpanned(true);
            category->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(category, {row.Caption, QString(), row.FileName});
        item->setData(0, Qt::UserRole, row.Name);
        item->setHidden(row.Hidden);
        if (ChoosesAFile(row.Kind)) {
            auto* combo = new QComboBox(FGrid);
            combo->setObjectName(row.Name);
            const TCatalogueChoices c = FChoices ? FChoices(row.Kind) : TCatalogueChoices{};
            combo->addItems(c.manufacturers);
            combo->setCurrentIndex(combo->findText(row.Manufacturer));
            FGrid->setItemWidget(item, 1, combo);
            const QString name = row.Name;
            connect(combo, &QComboBox::activated, this,
                    [this, combo, name](int) { ChooseManufacturer(name, combo->currentText()); });
        } else if (ChoosesAnItem(row.Kind)) {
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
            }
            AddCombo(item, row.Name, items, row.Manufacturer);
        } else {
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
    const int i = c.manufacturers.indexOf(manufacturer);
    const QString file = i >= 0 && i < c.files.size() ? c.files.at(i) : QString();
    if (FModel.Choose(rowName, manufacturer, file)) {
        if (row->Kind == 2) {
            const QString warning = FModel.AvertirFichierDomestique(file, manufacturer);
            if (!warning.isEmpty())
                MessageDlgEx(warning, mtWarning, mbOK, 0, this);
        }
        if (row->Kind == 28)
            if (auto* catalogues = FGrid->findChild<QComboBox*>(QStringLiteral("VGCatztr")))
                SetComboItems(catalogues, FModel.TransformerCatalogues(), FModel.Row(QStringLiteral("VGCatztr"))->Manufacturer);
    }
    ShowRowText(rowName);
}

void TFicConstructeursFrm::ShowRowText(const QString& rowName)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    for (QTreeWidgetItemIterator it(FGrid); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == rowName)
            (*it)->setText(2, row->FileName);
    if (auto* combo = FGrid->findChild<QComboBox*>(rowName)) {
        const int i = combo->findText(row->Manufacturer);
        if (i >= 0 || row->Manufacturer.isEmpty())
            combo->setCurrentIndex(i);
        else
            SetComboItems(combo, {}, row->Manufacturer);
    }
}

void TFicConstructeursFrm::ChooseListItem(const QString& rowName, const QString& item)
{
    const TFicConstRow* row = FModel.Row(rowName);
    if (!row)
        return;
    if (row->Kind == 16) {
        // An unknown manufacturer or "ERDF" leaves the row as it was.
        if (FModel.ChooseCableMaker(item))
            if (auto* families = FGrid->findChild<QComboBox*>(QStringLiteral("VGFamCable")))
                SetComboItems(families, FModel.CableFamilies(), FModel.Row(QStringLiteral("VGFamCable"))->Manufacturer);
    } else if (row->Kind == 17) {
        FModel.ChooseCableFamily(item);
    } else {
        FModel.Choose(rowName, item, row->FileName);
    }
    ShowRowText(rowName);
}

void TFicConstructeursFrm::SetComboItems(QComboBox* combo, const QStringList& items, const QString& current)
{
    const QSignalBlocker block(combo);
    QStringList shown = items.isEmpty() && combo->count() ? QStringList() : items;
    if (items.isEmpty())
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
    // A value the list no longer offers is still shown as it is.
    if (!current.isEmpty() && !shown.contains(current))
        shown.prepend(current);
    combo->clear();
    combo->addItems(shown);
    combo->setCurrentIndex(shown.indexOf(current));
}

QComboBox* TFicConstructeursFrm::AddCombo(QTreeWidgetItem* item, const QString& rowName, const QStringList& items,
                                          const QString& current)
{
    auto* combo = new QComboBox(FGrid);
    combo->setObjectName(rowName);
    SetComboItems(combo, items, current);
    FGrid->setItemWidget(item, 1, combo);
    connect(combo, &QComboBox::activated, this, [this, combo, rowName](int) { ChooseListItem(rowName, combo->currentText()); });
    return combo;
}

bool TFicConstructeursFrm::Execute()
{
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
    TNameCons names = FModel.Original();
    FModel.Commit(names);
    return names;
}

bool TFicConstructeursFrm::DefaultOptsChecked() const { return FDefaultOpts->isChecked(); }

} // namespace fer
