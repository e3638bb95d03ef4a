#include "settings/catalogue_files_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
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
} // namespace

TFicConstructeursFrm::TFicConstructeursFrm(const TNameCons& names, const TFicConstScope& scope, bool hasProject,
                                           bool readOnly, const std::function<TCatalogueChoices(int)>& choices,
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
    FModel.Choose(rowName, manufacturer, file);
    for (QTreeWidgetItemIterator it(FGrid); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == rowName)
            (*it)->setText(2, file);
    if (auto* combo = FGrid->findChild<QComboBox*>(rowName))
        combo->setCurrentIndex(combo->findText(manufacturer));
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
