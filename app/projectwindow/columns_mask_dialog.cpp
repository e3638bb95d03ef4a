// The masked-columns dialog and command.
#include "projectwindow/columns_mask_dialog.h"

#include "controls/fspread8.h"
#include "document/settings_file.h"
#include "helpers/fer_exceptions.h"
#include "projectwindow/mdi_child.h"
#include "records/fixed_part.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

std::function<bool(TColsMaskFrm& form)> ExecColsMask;

namespace {

void Fill(QListWidget& list, const QStringList& titles, int32_t mask)
{
    list.clear();
    for (int i = 0; i < titles.size(); ++i) {
        auto* item = new QListWidgetItem(titles[i], &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ColumnMasked(mask, i + 1) ? Qt::Checked : Qt::Unchecked);
    }
}

std::vector<bool> Checked(const QListWidget& list)
{
    std::vector<bool> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.item(i)->checkState() == Qt::Checked);
    return out;
}

// Hides the checked columns of a grid (column i + 1 for item i), its drawing
// suspended meanwhile; the grid's mask.
int32_t Apply(TCustomFSpread8& grid, const std::vector<bool>& checked)
{
    grid.BeginUpdate();
    for (size_t i = 0; i < checked.size(); ++i)
        grid.ShowCol(int32_t(i + 1), !checked[i]);
    grid.EndUpdate();
    return MaskOfChecked(checked);
}

} // namespace

bool ColumnMasked(int32_t mask, int n) { return n >= 0 && n < 32 && (uint32_t(mask) >> n) & 1u; }

int32_t MaskOfChecked(const std::vector<bool>& checked)
{
    uint32_t mask = 0;
    for (size_t i = 0; i < checked.size() && i + 1 < 32; ++i)
        if (checked[i])
            mask |= 1u << (i + 1);
    return int32_t(mask);
}

TColsMaskFrm::TColsMaskFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ColsMaskForm"));
    setWindowTitle(QStringLiteral("Colonnes masquées"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Sélectionnez les colonnes masquées"), this));
    PageControl1 = new QTabWidget(this);
    ListColsCir = new QListWidget(PageControl1);
    ListColsCir->setObjectName(QStringLiteral("ListColsCir"));
    ListColsChem = new QListWidget(PageControl1);
    ListColsChem->setObjectName(QStringLiteral("ListColsChem"));
    PageControl1->addTab(ListColsCir, QStringLiteral("Circuits"));
    PageControl1->addTab(ListColsChem, QStringLiteral("Cheminements"));
    layout->addWidget(PageControl1);
    Default = new QCheckBox(QStringLiteral("Options par défaut"), this);
    Default->setObjectName(QStringLiteral("Default"));
    layout->addWidget(Default);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BtnAnnuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void TColsMaskFrm::FillCircuitColumns(const QStringList& titles, int32_t mask) { Fill(*ListColsCir, titles, mask); }

void TColsMaskFrm::FillRouteColumns(const QStringList& titles, int32_t mask) { Fill(*ListColsChem, titles, mask); }

void TColsMaskFrm::SetActivePage(int page) { PageControl1->setCurrentIndex(page == 1 ? 1 : 0); }

std::vector<bool> TColsMaskFrm::CheckedCircuitColumns() const { return Checked(*ListColsCir); }

std::vector<bool> TColsMaskFrm::CheckedRouteColumns() const { return Checked(*ListColsChem); }

bool TColsMaskFrm::AsDefault() const { return Default->isChecked(); }

QStringList ColumnTitles(TCustomFSpread8& grid, int keptOut)
{
    QStringList titles;
    for (int32_t col = 1; col <= grid.MaxCols() - keptOut; ++col)
        titles << grid.GetData(col, 0);
    return titles;
}

void MasqueColonnes(TMDIChild& child, int page)
{
    TCustomFSpread8* circuits = child.Views.DialogGrid ? child.Views.DialogGrid(TShowVision::tvTableur) : nullptr;
    auto* routes =
        child.Views.FontGrid ? dynamic_cast<TCustomFSpread8*>(child.Views.FontGrid(TShowVision::tvChemins)) : nullptr;
    if (routes == circuits)
        routes = nullptr;
    TColsMaskFrm form(child.HostWidget());
    const TOptGrids grids = child.FOptGen.OptGrids;
    if (circuits)
        form.FillCircuitColumns(ColumnTitles(*circuits, 2), grids.ColsMasquees);
    if (routes)
        form.FillRouteColumns(ColumnTitles(*routes, 5), grids.ColsMasqueesCh);
    form.SetActivePage(page);
    const bool ok = ExecColsMask ? ExecColsMask(form) : platform::ExecDialog(form) == QDialog::Accepted;
    if (!ok)
        return;
    TPreferencesAfr prefs = child.FOptGen;
    if (circuits)
        prefs.OptGrids.ColsMasquees = Apply(*circuits, form.CheckedCircuitColumns());
    if (routes)
        prefs.OptGrids.ColsMasqueesCh = Apply(*routes, form.CheckedRouteColumns());
    child.SetOptGen(prefs);
    // The widths of the columns, as a save keeps them.
    child.StoreColumnWidths();
    child.SetAffModified(true);
    if (!form.AsDefault())
        return;
    // The grid options become those of new projects; the rest of the block stays.
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    TPreferencesAfr defaults{};
    try {
        // Without a settings file there is no block to change.
        if (settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof defaults), &defaults)) {
            defaults.OptGrids = child.FOptGen.OptGrids;
            settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof defaults), &defaults);
        }
    } catch (const EFerError& e) {
        child.ShowMessageEx(e.message());
    }
}

} // namespace fer
