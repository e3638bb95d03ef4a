/*
 * Carries what the distribution forms share: the dialog's frame, the record being edited and its
 * path to and from the grids. TransfertData loads DataTab into the FerTabs dataset, the grids edit
 * that dataset, and RelireDonnees copies it back; CommitEdits does so after closing the open
 * editors. User changes pass through FieldChanged, which asks FState whether the distribution must
 * be recalculated and then marks both record and dataset. FState.FInitialized gates this, so that
 * loading values does not count as editing.
 */
#include "boardforms/distribution_form_base.h"
#include "document/idx.h"
#include "boardforms/distribution_field_rules.h"
#include "studies/routes/list_chemins.h"

#include "boardforms/distribution_form_host.h"
#include "boardforms/distribution_form_lock.h"
#include "boardforms/distribution_side_panel.h"
#include "boardforms/form_pages.h"
#include "boardforms/short_circuit_rows.h"
#include "boardforms/ups_page.h"
#include "catalogues/print_module.h"
#include "controls/field_classes_ex.h"
#include "controls/items_panel.h"
#include "controls/power_display_format.h"
#include "controls/record_dataset_definitions.h"
#include "controls/editor_helpers.h"
#include "controls/value_lists.h"
#include "document/afr_list_items.h"
#include "document/auto_names.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/edit_rules.h"
#include "records/tt_rec.h"
#include "helpers/message_dialogs.h"
#include "helpers/misc_helpers.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QList>
#include <cmath>

namespace fer {

namespace {

// The short-circuit results the form shows, as the circuit pages show theirs:
// currents in whole amperes, the factors with two decimals and the voltage
// drop in percent. Set on the form's own dataset only: the diagrams, prints
// and exports read the board's fields through datasets of their own.
void SetResultFormats(TJvKprFerDataset& dataset)
{
    struct Format {
        const char* field; // without its supply's letter
        const char* format;
    };
    static const Format formats[] = {
        {"ICCMaxTabTri", "0. A"}, {"Ip", "0 A"},       {"KAsym", "0.00"},        {"Ik2Max", "0 A"},
        {"Ip2", "0 A"},           {"KAsym2", "0.00"},  {"ICCMaxTabMono", "0 A"}, {"IpMono", "0 A"},
        {"KAsymMono", "0.00"},    {"IDTab", "0 A"},    {"IpPE", "0 A"},          {"KAsymPE", "0.00"},
        {"Ik3Min", "0 A"},        {"Ik2Min", "0 A"},   {"ICC1Tab", "0 A"},       {"IfMin", "0 A"},
        {"DUamontTab", "0.00 %"},
    };
    // Each name is tried with both supply letters, so "Ip" formats IpN and IpS. A field that is
    // absent or not numeric is skipped.
    for (const Format& f : formats)
        for (const QChar side : {QLatin1Char('N'), QLatin1Char('S')})
            if (auto* field = dynamic_cast<platform::TNumericField*>(dataset.FindField(QLatin1String(f.field) + side)))
                field->SetDisplayFormat(QString::fromUtf8(f.format));
}

} // namespace

void LoadPickLists(TJvKprFerDataset& dataset, std::initializer_list<const char*> codedFromZero)
{
    // Without a print module the lists are left alone, but the fields named below still get their
    // zero base.
    if (TPrintModule1* module = PrintModule1())
        module->InitPickLists(dataset, module->FCurrentLanguageShort);
    for (const char* name : codedFromZero)
        if (auto* coded = dynamic_cast<IBaseZeroField*>(dataset.FindField(QLatin1String(name))))
            coded->SetBaseZero(true);
}

// Builds the display pattern that puts the phase-to-neutral voltage before the stored one. For 400
// V with neutral, 400 / 1.732 = 230.9 is cut to 230, and the field shows 230/400 V. The quotes
// make 230 literal text; otherwise its 0 would be read as a digit placeholder.
QString FormatUsTab(TPhase tabPhase, int16_t us)
{
    if (tabPhase == TPhase::TetraPh)
        return QStringLiteral("\"%1\"/0 V").arg(int(double(us) / std::sqrt(3.0)));
    return QStringLiteral("0 V");
}

// Three contents count as four-wire. Any other value, a single-phase one included, falls to TriPh,
// and FormatUsTab then shows the plain voltage.
TPhase PhaseOfContents(TContenu contents)
{
    switch (contents) {
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN:
        return TPhase::TetraPh;
    default:
        return TPhase::TriPh;
    }
}

TDistributionFormBase::TDistributionFormBase(TProjectDocument& doc, const QString& formName,
                                             const QString& pageControl, QWidget* parent)
    : QDialog(parent), CurDoc(doc)
{
    setObjectName(formName);
    FerTabs = CreateRecordDataset(QStringLiteral("FerTabs"));
    SetPowerDisplayFormat(*FerTabs, PowerDisplayFormat(PowerUnitLabel(CurDoc.FOptCalc.OptBilanPuis.UniteBilan)));
    FerTabs->Open();
    SetResultFormats(*FerTabs);
    // AddGrid binds each grid to this source, so it must exist before a page gets its first grid.
    DataSource1 = std::make_unique<platform::TDataSource>(FerTabs.get());
    FState.SetListFieldsNoRecalc(BoardFieldsNoRecalc());

    auto* layout = new QVBoxLayout(this);
    PanelDistribution = new QWidget(this);
    PanelDistribution->setObjectName(QStringLiteral("PanelDistribution"));
    auto* panelLayout = new QHBoxLayout(PanelDistribution);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    ItemsPanel = new TKprItemsPanel(PanelDistribution);
    ItemsPanel->setObjectName(QStringLiteral("ItemsPanel"));
    ItemsPanel->setFixedWidth(150);
    panelLayout->addWidget(ItemsPanel);
    PageControl = new QTabWidget(PanelDistribution);
    PageControl->setObjectName(pageControl);
    // ItemsPanel does the navigation, and the tab widget only stacks the pages.
    PageControl->tabBar()->hide();
    panelLayout->addWidget(PageControl, 1);
    layout->addWidget(PanelDistribution, 1);
}

TDistributionFormBase::~TDistributionFormBase()
{
    // The side panel's pin and width kept for the next form.
    if (FSidePanel)
        FSidePanel->SavePlacement();
}

QWidget* TDistributionFormBase::AddPage(const QString& name, const QString& caption)
{
    return AddFormPage(PageControl, name, caption);
}

// The grid is also listed in FGrids. CommitEdits relies on that list to close open editors, so a
// grid created another way would have to be added to it.
platform::TcxDBVerticalGrid* TDistributionFormBase::AddGrid(QWidget* page, const QString& name)
{
    platform::TcxDBVerticalGrid* grid = AddFormGrid(page, name, DataSource1.get());
    FGrids << grid;
    return grid;
}

platform::TcxDBEditorRow& TDistributionFormBase::AddRow(platform::TcxDBVerticalGrid* grid, const QString& name,
                                                        const QString& field, const QString& caption,
                                                        platform::TcxEditKind kind, platform::TcxCustomRow* parent)
{
    platform::TcxDBEditorRow& row = grid->AddEditorRow(field, caption, kind, parent);
    // The object name is the key by which ShowShortCircuitRows finds the row again; it is
    // independent of the field name.
    row.setObjectName(name);
    return row;
}

// Call it once the grid's rows exist, as only the rows present now are connected. A row that
// already has its own OnChange keeps it and must report the change itself.
void TDistributionFormBase::WatchChanges(platform::TcxDBVerticalGrid* grid)
{
    for (platform::TcxCustomRow* row : grid->AllRows())
        if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row); editor &&
            !editor->Properties().EditProperties().OnChange)
            editor->Properties().EditProperties().OnChange = [this](QObject* sender) { FieldChanged(sender); };
    // The UPS box replaces whatever handler it had. The change is reported first, then the page is
    // shown or hidden from the new value.
    if (platform::TcxDBEditorRow* asi = grid->RowByFieldName(QStringLiteral("ASI_Oui")))
        asi->Properties().EditProperties().OnChange = [this](QObject* sender) {
            FieldChanged(sender);
            dxDBCKAvecAsiChange();
        };
}

void TDistributionFormBase::AddUpsPage()
{
    TSASI = AddPage(QStringLiteral("TSASI"), tr("A.S.I."));
    FASIForm = new TASIForm(CurDoc, TSASI);
    TSASI->layout()->addWidget(FASIForm);
    // Only a distribution in state 0 is marked; one already in another state keeps it.
    FASIForm->DisplayState = [this](bool value) {
        if (value && DataTab.HorsData.ErroneTab == 0)
            MarqueErrone();
    };
    FASIForm->UpsMarkUsed = [this](const QString& mark) {
        // The mark is compared without regard to case. An empty mark, or a project without a UPS
        // list, counts as unused.
        TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI);
        if (!ups || mark.isEmpty())
            return false;
        // The project's lists are numbered from 1 to Count() inclusive.
        for (int i = 1; i <= ups->Count(); ++i)
            if (ups->GetIdx(i)->Asi.RepereASI.text().compare(mark, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
}

void TDistributionFormBase::FinishCreate()
{
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(tr("Aide"), this);
    help->setObjectName(QStringLiteral("BtnHelp"));
    help->setAutoDefault(false);
    buttons->addWidget(help);
    // FLock must be set before FinishCreate runs, otherwise the help button stays without action.
    if (FLock)
        connect(help, &QPushButton::clicked, FLock, [this] { FLock->BtnHelpClick(); });
    buttons->addStretch(1);
    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    Button2 = new QPushButton(tr("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(BtnOK);
    buttons->addWidget(Button2);
    // The cast relies on the constructor having given the dialog a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // BtnOKClick runs before accept(), so the form's data is handled while the dialog is still
    // open.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        accept();
    });
    LoadPickLists(*FerTabs, {"ModeChoixProtecN", "ModeChoixProtecS", "TypeTransfo"});
    InitFormDBEditors(this);
    resize(720, 520);
}

// Loads a record into the dataset, or reloads DataTab itself when `rec` is null. The guard holds
// FInitialized false to the end of the method, so the handlers triggered by the load,
// InitChampsNonDB included, leave the distribution unmodified.
void TDistributionFormBase::TransfertData(const TRecTab* rec)
{
    TReloadGuard reload(FState);
    FerTabs->DisableControls();
    try {
        if (rec)
            DataTab = *rec;
        FerTabs->SetRec(-1, &DataTab, sizeof DataTab);
    } catch (...) {
        // DisableControls must be balanced on the failure path too, or the grids would stay
        // frozen.
        FerTabs->EnableControls();
        throw;
    }
    FerTabs->EnableControls();
    // The dataset is kept in edit state between operations, because RelireDonnees takes the normal
    // reading path only from there.
    if (FerTabs->Active() && FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    InitChampsNonDB();
}

// Copies the dataset's record into `buffer` and leaves the dataset in edit state again. True means
// that it was read from an edit in progress; the fallback for an empty buffer fills it but still
// returns false.
bool TDistributionFormBase::RelireDonnees(TRecTab& buffer)
{
    bool read = false;
    try {
        // The dataset's own Modified flag is merged before Post ends the edit. The "or" means that
        // an earlier modification is not forgotten here.
        if (FState.FInitialized)
            FState.SetModified(FState.FModified || FerTabs->Modified());
        if (FerTabs->Active() && FerTabs->State() == platform::TDataSetState::dsEdit) {
            // During a reload the record is read without posting.
            if (FState.FInitialized)
                FerTabs->Post();
            FerTabs->GetRec(-1, &buffer, sizeof buffer);
            InitChampsNonDB();
            read = true;
        } else if (buffer.DebR.tRec == 0) {
            FerTabs->GetRec(-1, &buffer, sizeof buffer);
        }
    } catch (const std::exception& e) {
        // A failure is shown and turned into false, so it does not reach the caller as an
        // exception.
        ShowMessageEx(QString::fromUtf8(e.what()));
        read = false;
    }
    // Post has left edit state, so it is entered again for the user's next change.
    if (FerTabs->Active() && FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    return read;
}

bool TDistributionFormBase::SelectPage(const QString& pageName)
{
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->widget(i)->objectName().compare(pageName, Qt::CaseInsensitive) == 0) {
            PageControl->setCurrentIndex(i);
            // The panel lists visible pages only, so its index can differ from the page's: with
            // page 1 of 0 to 2 hidden, page 2 is item 1. The widget pointer is what links them.
            for (int item = 0; item < ItemsPanel->Count(); ++item)
                if (ItemsPanel->Objects(item) == PageControl->widget(i))
                    ItemsPanel->SetItemIndex(item);
            return true;
        }
    return false;
}

// Rebuilds the panel from the pages now visible, then selects the item of the current page. It has
// to run again after a change of visibility, which dxDBCKAvecAsiChange sees to.
void TDistributionFormBase::RemplitNavigation()
{
    ItemsPanel->SetItems({});
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->isTabVisible(i))
            ItemsPanel->AddItem(PageControl->tabText(i), PageControl->widget(i));
    for (int item = 0; item < ItemsPanel->Count(); ++item)
        if (ItemsPanel->Objects(item) == PageControl->currentWidget())
            ItemsPanel->SetItemIndex(item);
    PageControl->tabBar()->hide();
}

void TDistributionFormBase::ReinitNavigation()
{
    // A docked form leaves the list to its host; a form on its own fills its own panel.
    if (Host)
        Host->ReinitItemsPanel();
    else
        RemplitNavigation();
}

// Common handler for user edits. Typing in UsTab on a board in state 0 sets the modified flag and
// leads to MarqueErrone; typing in DesiTab, which is on the no-recalculation list, only sets the
// flag.
void TDistributionFormBase::FieldChanged(QObject* sender)
{
    if (!FState.FInitialized)
        return;
    auto* bound = dynamic_cast<platform::IcxFieldBound*>(sender);
    // A sender without a bound field gives an empty name, which is never on the list and therefore
    // asks for a recalculation.
    const QString field = bound ? bound->BoundFieldName() : QString();
    bool readOnly = false;
    if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(sender))
        readOnly = editor->Properties().EditProperties().ReadOnly;
    // A copy is passed so that the rule only decides; MarqueErrone then writes the state to the
    // record and the dataset together.
    uint8_t errone = DataTab.HorsData.ErroneTab;
    if (FState.NotifieChangement(field, readOnly, errone, CurDoc.GetModifInterdite()) && errone == 2)
        MarqueErrone();
}

// Fills the drop-down of places from the project's cable routes. A null row, or one whose editor
// is not a combo box, is left alone.
void TDistributionFormBase::RemplitLieux(platform::TcxDBEditorRow* place)
{
    auto* combo = place ? dynamic_cast<platform::TcxComboBoxProperties*>(&place->Properties().EditProperties()) : nullptr;
    if (!combo)
        return;
    std::vector<std::pair<QString, QString>> ends;
    const TListChemins& routes = CurDoc.Chemins();
    for (int i = 1; i <= routes.Count(); ++i)
        if (const TIdx* item = routes.GetIdx(i))
            ends.emplace_back(item->Chem.Tenant.text(), item->Chem.About.text());
    combo->Items = LieuxDesCheminements(ends);
    place->Properties().Changed();
}

void TDistributionFormBase::dxkFoistTExit(QObject* sender)
{
    if (!FState.FInitialized)
        return;
    // A diversity factor changed: the phases balanced again, and the factor
    // offered to the circuits under the busbars once the distribution is written.
    FieldChanged(sender);
    CurDoc.SetaEquilibrer(true);
    CurDoc.FApplykFoist2JdbQ = true;
}

void TDistributionFormBase::MarqueErrone()
{
    if (CurDoc.GetModifInterdite() || FState.Verrouille)
        return;
    DataTab.HorsData.ErroneTab = 2;
    // Written in the dataset as well, because the next RelireDonnees copies the dataset over
    // DataTab and would bring the old state back.
    FerTabs->SetFieldValue(QStringLiteral("ErroneTab"), uint8_t(2));
    FState.DisplayState(FState.FModified, Host);
}

// Brings the UPS flag, the page and the UPS data into agreement. Where a UPS is not possible the
// flag is cleared in both record and dataset, and the page is hidden.
void TDistributionFormBase::InitPresenceASI()
{
    const bool possible = ASIPossible();
    if (!possible && DataTab.HorsData.ASI_Oui) {
        DataTab.HorsData.ASI_Oui = false;
        FerTabs->SetFieldValue(QStringLiteral("ASI_Oui"), false);
    }
    const bool shown = possible && DataTab.HorsData.ASI_Oui;
    PageControl->setTabVisible(PageControl->indexOf(TSASI), shown);
    // The UPS data is initialised only while its link to the distribution, identifier or mark, is
    // empty. Showing the page again therefore keeps what was already entered.
    if (shown && (DataASi.AsiData.GUIDTab.isEmpty() || DataASi.AsiData.RepTab.isEmpty())) {
        InitRecASI(DataTab.TabEx.GUID.text(), DataTab.TabData.RepTab.text(), DataTab.TabData.UsTab,
                   DataTab.HorsData.ContenuTab, DataTab.TabData.TabNeutre, false,
                   CurDoc.FOptCalc.NameCons.CatalogueASI.text(), TTypeAlimSecuriteVital{}, 0, DataASi);
        // The proposed mark is cut to 25 characters. Without a UPS list or its number register,
        // the mark set by InitRecASI stays.
        if (TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI); ups && ups->UsedNumbers())
            DataASi.AsiData.ASI_Repere.setText(ups->UsedNumbers()->GetUniqueName().left(25));
        FASIForm->SetDataAsi(DataASi);
    }
}

void TDistributionFormBase::dxDBCKAvecAsiChange()
{
    if (!FState.FInitialized)
        return;
    // The box has changed only the dataset so far; DataTab must be read again before
    // InitPresenceASI looks at ASI_Oui.
    RelireDonnees(DataTab);
    const int page = PageControl->indexOf(TSASI);
    const bool before = PageControl->isTabVisible(page);
    InitPresenceASI();
    // The navigation is rebuilt only when the page has appeared or disappeared.
    if (before != PageControl->isTabVisible(page))
        ReinitNavigation();
}

// Brings pending input into DataTab and DataASi. The order matters: focus is dropped and the
// grids' editors are closed first, so that text still being typed reaches the dataset before
// RelireDonnees copies it.
void TDistributionFormBase::CommitEdits()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    for (platform::TcxDBVerticalGrid* grid : FGrids)
        grid->HideEdit();
    RelireDonnees(DataTab);
    if (DataTab.HorsData.ASI_Oui) {
        DataASi = FASIForm->GetDataAsi();
        // UPS edits are tracked by the UPS form itself and have to be carried over to the
        // distribution's flag.
        if (FASIForm->GetModified())
            FState.SetModified(true);
    } else if (!DataASi.AsiData.ASI_Repere.isEmpty()) {
        // A distribution without UPS frees the number its UPS mark carried.
        if (TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI); ups && ups->UsedNumbers())
            ups->UsedNumbers()->SetUniqueName(DataASi.AsiData.ASI_Repere.text(), false);
    }
}

// Applies changed calculation options through the installed edit rule, on the record as just read.
// The result is false when no rule is installed or when the form requires a record type and
// DataTab has none.
bool TDistributionFormBase::ApplyOptChange()
{
    if (FerTabs->Active())
        RelireDonnees(DataTab);
    bool result = false;
    const bool applies = !OptionsNeedRecordType() || DataTab.DebR.tRec != 0;
    if (applies && EditRules().ApplyOptCalcCir)
        result = EditRules().ApplyOptCalcCir(CurDoc, TTRec::from(DataTab), FState.FOptionCalculModified);
    // Cleared whether or not the rule ran, so the same option change is not passed on a second
    // time.
    FState.FOptionCalculModified = false;
    return result;
}

void TDistributionFormBase::SetVoltageFormat(TPhase phase, int16_t us)
{
    if (auto* field = dynamic_cast<platform::TNumericField*>(&FerTabs->FieldByName(QStringLiteral("UsTab"))))
        field->SetDisplayFormat(FormatUsTab(phase, us));
}

// The short-circuit and voltage-drop page: one read-only grid per supply.
void TDistributionFormBase::BuildShortCircuitPage(QWidget* page)
{
    struct Line {
        const char* name;
        const char* field;
        const char* caption;
        int parent; // index of the parent line, -1 the category
    };
    // Parent numbers are positions in this table: "dxInspIpPE" has 9, which is "dxInspIDTab". A
    // parent must stand before its children, since its row is looked up among those already made,
    // and inserting a line shifts the numbers after it.
    const Line lines[] = {
        {"dxInspICCMaxTabTri", "ICCMaxTabTri", "Ik3 Max", -1}, {"dxInspIpTri", "Ip", "Ip", 0},
        {"dxInspKAsymTri", "KAsym", "K Asym", 0},              {"dxInspICCMaxTab2", "Ik2Max", "Ik2 Max", -1},
        {"dxInspIp2", "Ip2", "Ip", 3},                         {"dxInspKAsym2", "KAsym2", "K Asym", 3},
        {"dxInspICCMaxTabMono", "ICCMaxTabMono", "Ik1 Max", -1}, {"dxInspIPMono", "IpMono", "Ip", 6},
        {"dxInspKAsymMono", "KAsymMono", "K Asym", 6},        {"dxInspIDTab", "IDTab", "Ief Max", -1},
        {"dxInspIpPE", "IpPE", "Ip", 9},                       {"dxInspKAsymPE", "KAsymPE", "K Asym", 9},
        {"dxInspIk3Min", "Ik3Min", "Ik3 Min", -1},             {"dxInspICC2Tab", "Ik2Min", "Ik2 Min", -1},
        {"dxInspICC1Tab", "ICC1Tab", "Ik1 Min", -1},           {"dxInspIDMinTab", "IfMin", "Ief Min", -1},
    };
    for (const bool backup : {false, true}) {
        const QChar side = backup ? QLatin1Char('S') : QLatin1Char('N');
        platform::TcxDBVerticalGrid* grid =
            AddGrid(page, backup ? QStringLiteral("dxDBEnhInspectorICCdUS") : QStringLiteral("dxDBEnhInspectorICCdUN"));
        (backup ? dxDBEnhInspectorICCdUS : dxDBEnhInspectorICCdUN) = grid;
        auto& ik = grid->AddCategory(backup ? tr("Ik Secours") : tr("Ik Normal"));
        QList<platform::TcxDBEditorRow*> made;
        for (const Line& l : lines) {
            platform::TcxCustomRow* parent = l.parent < 0 ? static_cast<platform::TcxCustomRow*>(&ik) : made.at(l.parent);
            // The supply's letter ends both names, giving for example row "dxInspIp2N" on field
            // "Ip2N".
            auto& row = AddRow(grid, QLatin1String(l.name) + side, QLatin1String(l.field) + side, tr(l.caption),
                               platform::TcxEditKind::Text, parent);
            row.Properties().EditProperties().ReadOnly = true;
            made << &row;
        }
        auto& drop = grid->AddCategory(tr("Chute de tension"));
        auto& du = AddRow(grid, QStringLiteral("dxInspDUamontTab") + side, QStringLiteral("DUamontTab") + side,
                          tr("ΔU"), platform::TcxEditKind::Text, &drop);
        du.Properties().EditProperties().ReadOnly = true;
    }
}

// Adapts both grids to the board's conductors and supply mode. IkRows decides for each line
// whether it is shown, expanded and enabled and which caption it takes; this method applies the
// answer to the rows built by BuildShortCircuitPage.
void TDistributionFormBase::ShowShortCircuitRows(bool dc, bool transformer)
{
    for (const bool backup : {false, true}) {
        platform::TcxDBVerticalGrid* grid = backup ? dxDBEnhInspectorICCdUS : dxDBEnhInspectorICCdUN;
        const uint8_t mode = DataTab.HorsData.ModeTab;
        // Mode 1 shows the normal grid, mode 3 the backup grid and mode 2 both; any other mode
        // hides the two.
        grid->setVisible(backup ? (mode == 2 || mode == 3) : (mode == 1 || mode == 2));
        TIkRowsInput in;
        in.Contents = uint8_t(DataTab.HorsData.ContenuTab);
        in.TabAvecN = DataTab.HorsData.TabAvecN;
        in.TabAvecT = DataTab.HorsData.TabAvecT;
        in.TabAvecPEN = DataTab.HorsData.TabAvecPEN;
        in.IDTab = backup ? DataTab.NSData.IDTabS : DataTab.NSData.IDTabN;
        in.DC = dc;
        in.Transformer = transformer;
        // An undefined earth-fault current is reported with its supply, and the rows are still
        // laid out afterwards.
        if (std::isnan(in.IDTab))
            ShowMessageEx(tr("Opération en virgule flottante incorrecte") +
                          (backup ? QStringLiteral(" (IDTabS = NaN)") : QStringLiteral(" (IDTabN = NaN)")));
        const QHash<QString, TIkRow> rows = IkRows(in);
        for (platform::TcxCustomRow* r : grid->AllRows()) {
            QString name = r->objectName();
            if (name.isEmpty())
                continue;
            // Dropping the supply's letter turns "dxInspIp2N" into "dxInspIp2", the key shared by
            // both grids. Rows without a name or without an entry keep their state.
            name.chop(1);
            const auto it = rows.constFind(name);
            if (it == rows.cend())
                continue;
            r->SetVisible(it->Visible);
            r->SetExpanded(it->Expanded);
            ApplyRowStyles(r, it->Enabled, nullptr, nullptr);
            // Set again after the styles, so that an enabled row still cannot be edited: these are
            // results.
            if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(r))
                editor->Properties().EditProperties().ReadOnly = true;
            // An empty caption means that the row keeps the one it has.
            if (!it->Caption.isEmpty())
                if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(r))
                    editor->Properties().Caption = it->Caption;
        }
    }
}

} // namespace fer
