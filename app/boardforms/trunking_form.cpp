/*
 * Shows one trunking record in grids and applies what was changed in them. The data live twice, in
 * FDataKan and in the dataset FerKans: TransfertData pushes the struct into the dataset,
 * RelireDonnees posts the dataset and reads it back, and a handler that sets a value by hand has
 * to set it on both sides. FirstInit must run before the form is used, because the page and change
 * handlers return early until it sets FInitialized. On OK, BtnOKClick reads the grids back, adapts
 * the circuits tapped on the run when a recalculation is due and writes the feeder; storing the
 * trunking itself is left to the caller.
 */
#include "boardforms/trunking_form.h"
#include "controls/editor_helpers.h"
#include "boardforms/distribution_edit_commands.h"
#include "boardforms/distribution_form_lock.h"
#include "boardforms/distribution_side_panel.h"

#include "boardforms/criteria_notice.h"
#include "boardforms/board_mark_rule.h"
#include "catalogues/catalogue_files_of.h"
#include "boardforms/distribution_field_rules.h"
#include "boardforms/distribution_form_base.h"
#include "boardforms/distribution_form_host.h"
#include "boardforms/form_pages.h"
#include "boardforms/transformer_field_rules.h"
#include "boardforms/trunking_form_rules.h"
#include "calculation/trunking_reference.h"
#include "boards/trunking_list.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "circuits/list_circuits.h"
#include "controls/items_panel.h"
#include "controls/power_display_format.h"
#include "controls/numeric_input.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "controls/field_classes_ex.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/edit_rules.h"
#include "helpers/message_dialogs.h"
#include "services/recent_lists.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "records/tt_rec.h"
#include "sizing/trunking_choice.h"

#include <QFileInfo>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

using platform::TcxEditKind;

// The order of construction matters. The dataset and DataSource1 come first because AddGrid binds
// the grids to them, and PCCanalisation must exist before AddPage adds to it. The page signal is
// connected once the pages are built, so adding the first tab does not call PCCanalisationChange.
TKanForm::TKanForm(TProjectDocument& doc, QWidget* parent) : QDialog(parent), CurDoc(doc)
{
    setObjectName(QStringLiteral("KanForm"));
    setWindowTitle(tr("Canalisation préfabriquée"));
    FerKans = CreateRecordDataset(QStringLiteral("FerKans"));
    SetPowerDisplayFormat(*FerKans, PowerDisplayFormat(PowerUnitLabel(CurDoc.FOptCalc.OptBilanPuis.UniteBilan)));
    FerKans->Open();
    DataSource1 = std::make_unique<platform::TDataSource>(FerKans.get());
    FState.SetListFieldsNoRecalc(KanFieldsNoRecalc());

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* title = new QHBoxLayout;
    title->addWidget(Label1, 1);
    layout->addLayout(title);
    LblKanVital = new QLabel(this);
    LblKanVital->setObjectName(QStringLiteral("LblKanVital"));
    LblKanVital->setVisible(false);
    layout->addWidget(LblKanVital);
    PanelDistribution = new QWidget(this);
    PanelDistribution->setObjectName(QStringLiteral("PanelDistribution"));
    auto* panelLayout = new QHBoxLayout(PanelDistribution);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    ItemsPanel = new TKprItemsPanel(PanelDistribution);
    ItemsPanel->setObjectName(QStringLiteral("ItemsPanel"));
    ItemsPanel->setFixedWidth(150);
    panelLayout->addWidget(ItemsPanel);
    PCCanalisation = new QTabWidget(PanelDistribution);
    PCCanalisation->setObjectName(QStringLiteral("PCCanalisation"));
    // The tabs stay hidden because the user moves between pages through ItemsPanel, which
    // RemplitNavigation fills from them.
    PCCanalisation->tabBar()->hide();
    panelLayout->addWidget(PCCanalisation, 1);
    layout->addWidget(PanelDistribution, 1);

    TSKana = AddPage(QStringLiteral("TSKana"), tr("Canalisation préfabriquée"));
    TSICC_Du = AddPage(QStringLiteral("TSICC_Du"), tr("Ik/ΔU"));
    TSImpedance = AddPage(QStringLiteral("TSImpedance"), tr("Impédances"));
    TSIntensite = AddPage(QStringLiteral("TSIntensite"), tr("Intensités"));
    TSSchematique = AddPage(QStringLiteral("TSSchematique"), tr("Schématique"));
    TSDivers = AddPage(QStringLiteral("TSDivers"), tr("Options"));
    BuildKanaPage();
    BuildIkPage();
    BuildImpedancePage();
    BuildIntensitePage();
    BuildSchematiquePage();
    BuildDiversPage();

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(tr("Aide"), this);
    help->setObjectName(QStringLiteral("BtnHelp"));
    help->setAutoDefault(false);
    buttons->addWidget(help);
    buttons->addStretch(1);
    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    Button2 = new QPushButton(tr("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(BtnOK);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // BtnOKClick runs before accept, so the record is complete and the circuits are written by the
    // time the modal call returns to its caller.
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        accept();
    });
    connect(PCCanalisation, &QTabWidget::currentChanged, this, [this] { PCCanalisationChange(); });
    // The lock and the edit commands: cut and paste set the modified flag itself.
    FEditCommands = new TDistributionEditCommands(this, PCCanalisation);
    FEditCommands->Locked = [this] { return FState.Verrouille; };
    FEditCommands->MarkModified = [this] { FState.FModified = true; };
    FLock = new TDistributionFormLock(this, FState, CurDoc, kTrunkingFormHelpContext);
    FLock->Pages = PCCanalisation;
    FLock->MarkModified = [this] { FState.SetModified(true); };
    // The read-only state of the trunking rows depends on the lock and is worked out in
    // PCCanalisationChange, so toggling the lock runs it again.
    FLock->AfterToggle = [this] { PCCanalisationChange(); };
    FLock->EditKey = [this](QKeyEvent* key, bool run) { return FEditCommands->Key(key, run); };
    title->addWidget(FLock->Button(this));
    connect(help, &QPushButton::clicked, FLock, [this] { FLock->BtnHelpClick(); });
    FSidePanel = new TDistributionSidePanel(this, PanelDistribution, PCCanalisation, ItemsPanel, QStringLiteral("Busbar"));
    LoadPickLists(*FerKans, {});
    InitFormDBEditors(this);
    resize(720, 520);
}

TKanForm::~TKanForm()
{
    // The side panel's pin and width kept for the next form.
    if (FSidePanel)
        FSidePanel->SavePlacement();
    // The catalogue files chosen here are offered first next time.
    if (!FRecentCepName.isEmpty())
        SetRecentList(FRecentCepName, FRecentCep);
}

QString TKanForm::RecentCepName() const
{
    // Each of the two kinds keeps its own recent list, so a file chosen for an EV-charging link is
    // not offered for an ordinary trunking, nor the reverse.
    return KanIsIrveLink(FDataKan.KanData.TypDistrKan) ? QStringLiteral("MRUCepKas") : QStringLiteral("MRUCep");
}

QWidget* TKanForm::AddPage(const QString& name, const QString& caption)
{
    return AddFormPage(PCCanalisation, name, caption);
}

platform::TcxDBVerticalGrid* TKanForm::AddGrid(QWidget* page, const QString& name)
{
    platform::TcxDBVerticalGrid* grid = AddFormGrid(page, name, DataSource1.get());
    // RelireDonnees closes the open cell editors by walking FGrids, so a grid made without going
    // through here would be left out of that.
    FGrids << grid;
    return grid;
}

namespace {

// Adds a row bound to a field and names it "dx" plus the field name. Two rows on one field would
// get the same name, which is why the button rows on KNKan and KTKan are renamed after the call.
platform::TcxDBEditorRow& Row(platform::TcxDBVerticalGrid* grid, const char* field, const QString& caption,
                              TcxEditKind kind, platform::TcxCustomRow* parent, bool readOnly = false)
{
    platform::TcxDBEditorRow& r = grid->AddEditorRow(QLatin1String(field), caption, kind, parent);
    r.setObjectName(QStringLiteral("dx") + QLatin1String(field));
    r.Properties().EditProperties().ReadOnly = readOnly;
    return r;
}

} // namespace

void TKanForm::BuildKanaPage()
{
    InspKana = AddGrid(TSKana, QStringLiteral("InspKana"));
    auto& kana = InspKana->AddCategory(tr("Canalisation préfabriquée"));
    Row(InspKana, "DesiKan", tr("Désignation"), TcxEditKind::Text, &kana);
    dxRepKan = &Row(InspKana, "RepKan", tr("Repère (25 caractères)"), TcxEditKind::Text, &kana);
    dxRepKan->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString& text, bool& error) {
        dxRepKanValidate(value, text, error);
    };
    Row(InspKana, "CircAmontKan", tr("Circuit amont"), TcxEditKind::Text, &kana, true);
    dxTypDistrKan = &Row(InspKana, "TypDistrKan", tr("Type de distribution"), TcxEditKind::ImageCombo, &kana);
    dxTypDistrKan->Properties().EditProperties().OnChange = [this](QObject*) { dxTypDistrKanPropertiesChange(); };
    Row(InspKana, "LongKan", tr("Longueur"), TcxEditKind::Spin, &kana);
    dxLPremApp = &Row(InspKana, "LPremApp", tr("Distance 1er app."), TcxEditKind::Spin, &kana);
    Row(InspKana, "ContenuKan", tr("Contenu"), TcxEditKind::ImageCombo, &kana, true);
    Row(InspKana, "UsKan", tr("Tension"), TcxEditKind::Spin, &kana, true);
    dxU0Kan = &Row(InspKana, "U0Kan", tr("Tension à vide"), TcxEditKind::Spin, &kana, true);
    Row(InspKana, "KFoistK", tr("Coefficient de simultanéité"), TcxEditKind::Spin, &kana);
    dxKNeuCharge = &Row(InspKana, "KNeuCharge", tr("K neutre Chargé"), TcxEditKind::Spin, &kana);
    dxIsRaccToLEP = &Row(InspKana, "IsRaccToLEP", tr("Raccodement à la LEP"), TcxEditKind::Check, &kana);
    auto& cata = InspKana->AddCategory(tr("Catalogue"));
    // The catalogue file is picked, never typed.
    MRUCep = &InspKana->AddEditorRow(QString(), tr("Fichier constructeur"), TcxEditKind::Button, &cata);
    MRUCep->setObjectName(QStringLiteral("MRUCep"));
    auto& cep = static_cast<platform::TcxButtonEditProperties&>(MRUCep->Properties().EditProperties());
    cep.OnKeyPress = [](QObject*, QChar& key) { key = QChar(0); };
    cep.OnButtonClick = [this](QObject*, int) { MRUCepButtonClick(); };
    // The references on offer depend on the laying, the coefficients and the feeder, so the list
    // is worked out again each time it drops down.
    dxTypKanTr = &Row(InspKana, "RefKan", tr("Type"), TcxEditKind::Combo, &cata);
    dxTypKanTr->Properties().EditProperties().OnInitPopup = [this](QObject*) { RemplitReferences(); };
    dxTypKGforce = &Row(InspKana, "KanForce", tr("Forçage de la canalisation"), TcxEditKind::Check, &cata);
    dxTypKGforce->setObjectName(QStringLiteral("dxTypKGforce"));
    dxTypKGforce->Properties().EditProperties().OnChange = [this](QObject*) { dxTypKGforceChange(); };
    dxPoseKan = &Row(InspKana, "PoseKan", tr("Disposition"), TcxEditKind::ImageCombo, &cata);
    dxPoseKan->Properties().EditProperties().OnChange = [this](QObject*) { dxPoseKanChange(); };
    dxKNKan = &Row(InspKana, "KNKan", tr("Coefficient de pose"), TcxEditKind::Spin, &cata);
    dxKTKan = &Row(InspKana, "KTKan", tr("Coefficient de température"), TcxEditKind::Spin, &cata);
    // An EV-charging link's coefficients: given by their buttons.
    dxKNKanS = &Row(InspKana, "KNKan", tr("Proximité"), TcxEditKind::Button, &cata);
    dxKNKanS->setObjectName(QStringLiteral("dxKNKanS"));
    auto& knButton = static_cast<platform::TcxButtonEditProperties&>(dxKNKanS->Properties().EditProperties());
    knButton.OnButtonClick = [this](QObject*, int) { dxKNKanSPropertiesButtonClick(); };
    dxKTKanS = &Row(InspKana, "KTKan", tr("Coefficient de température"), TcxEditKind::Button, &cata);
    dxKTKanS->setObjectName(QStringLiteral("dxKTKanS"));
    auto& ktButton = static_cast<platform::TcxButtonEditProperties&>(dxKTKanS->Properties().EditProperties());
    ktButton.OnButtonClick = [this](QObject*, int) { dxKTKanSPropertiesButtonClick(); };
    ktButton.OnValidate = [this](QObject*, QVariant& value, QString& text, bool& error) {
        dxKTKanSPropertiesValidate(value, text, error);
    };
    dxKNKanS->SetVisible(false);
    dxKTKanS->SetVisible(false);
    Row(InspKana, "KanReferencePGO", tr("Référence chiffrage"), TcxEditKind::Text, &cata, true);

    // The numbers typed: a form that does not edit the trunking itself drops
    // the keys; a typed number marks the form and is checked against its field.
    for (platform::TcxCustomRow* row : InspKana->AllRows())
        if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row))
            if (editor->Properties().EditProperties().Kind() == TcxEditKind::Spin) {
                // The field name is copied into the validation handler, which runs long after this
                // loop and its variables are gone.
                const QString field = editor->Properties().DataBinding.FieldName;
                platform::TcxCustomEditProperties& props = editor->Properties().EditProperties();
                props.OnKeyPress = [this](QObject*, QChar& key) {
                    if (!FIsKanAval) {
                        key = QChar(0);
                        return;
                    }
                    InplaceDecimalKeyPress(InspKana, key);
                    if (FState.FInitialized)
                        FState.FModified = true;
                };
                props.OnValidate = [this, field](QObject*, QVariant& value, QString& text, bool& error) {
                    if (FState.FInitialized)
                        FState.FModified = true;
                    ValidateFieldNumericInput(FerKans->FindField(field), value, text, error);
                };
            }
    // This second pass gives a change handler to the rows that have none yet. It must stay after
    // the assignments above: the distribution type, the forcing and the laying already have their
    // own and are passed over.
    for (platform::TcxCustomRow* row : InspKana->AllRows())
        if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row))
            if (!editor->Properties().EditProperties().OnChange) {
                const QString field = editor->Properties().DataBinding.FieldName;
                editor->Properties().EditProperties().OnChange = [this, field](QObject*) {
                    if (!FState.FInitialized)
                        return;
                    // A reference is handled by its position in FReferences, not by its text,
                    // because the position leads to the catalogue row.
                    if (field.compare(QLatin1String("RefKan"), Qt::CaseInsensitive) == 0) {
                        dxTypKanTrChange(FReferences.indexOf(FerKans->GetStringField(field)));
                        return;
                    }
                    // A dimension of the run: the phases are to be balanced again.
                    static const QStringList dimensions{QStringLiteral("LongKan"), QStringLiteral("LPremApp"),
                                                        QStringLiteral("KTKan"),   QStringLiteral("KNKan"),
                                                        QStringLiteral("KNeuCharge"), QStringLiteral("KFoistK")};
                    // Other fields only mark the trunking as modified. The six dimensions are
                    // committed and also ask for a new balancing of the phases; KFoistK raises one
                    // more flag on the document, and LongKan has the distance of the first tap
                    // worked out again, since that distance depends on the length of the run.
                    if (!dimensions.contains(field, Qt::CaseInsensitive)) {
                        MarqueModifie(field);
                        return;
                    }
                    Commit(field);
                    CurDoc.SetaEquilibrer(true);
                    if (field.compare(QLatin1String("KFoistK"), Qt::CaseInsensitive) == 0)
                        CurDoc.FApplykFoist2JdbQ = true;
                    if (field == QLatin1String("LongKan"))
                        AffLPremAp();
                };
            }
}

void TKanForm::BuildDiversPage()
{
    InspDivers = AddGrid(TSDivers, QStringLiteral("InspDivers"));
    auto& criteria = InspDivers->AddCategory(tr("Critères de calcul"));
    for (const auto& [field, caption] :
         {std::pair{"IsCalcSI", "Surcharges"}, std::pair{"IsCalcDU", "Chute de tension"},
          std::pair{"IsCalcCI", "Contacts Indirects"}, std::pair{"IsCalcCC", "Court-circuit"},
          std::pair{"VerifIcw", "Icw"}}) {
        auto& row = Row(InspDivers, field, tr(caption), TcxEditKind::Check, &criteria);
        // VerifIcw marks the options as modified like the four others but does not bring up the
        // criteria notice.
        const bool critere = QLatin1String(field) != QLatin1String("VerifIcw");
        row.Properties().EditProperties().OnChange = [this, critere](QObject*) {
            if (!FState.FInitialized)
                return;
            // ApplyOptChange hands this flag to the calculation options rule and then clears it,
            // so it has to be set apart from the general modified flag.
            FState.FOptionCalculModified = true;
            FState.SetModified(true);
            if (critere)
                ShowDistributionCriteriaNotice(this, *FerKans);
        };
    }
    cxDBVerifIcw = InspDivers->RowByFieldName(QStringLiteral("VerifIcw"));
    cxDBVerifIcw->setObjectName(QStringLiteral("cxDBVerifIcw"));
}

// Pushes FDataKan into the dataset. A null pointer means that FDataKan already holds the right
// values; a record given here replaces it first. What was typed in the grids and not yet read back
// is overwritten, so callers run RelireDonnees beforehand when those values count.
void TKanForm::TransfertData(const TRecKan* rec)
{
    TReloadGuard reload(FState);
    if (rec)
        FDataKan = *rec;
    // The controls are cut off while the record is replaced, so the grids do not show it half
    // loaded. They are reconnected on the exception path too, otherwise the grids would stay
    // disconnected from the data.
    FerKans->DisableControls();
    try {
        FerKans->SetRec(-1, &FDataKan, sizeof FDataKan);
    } catch (...) {
        FerKans->EnableControls();
        throw;
    }
    FerKans->EnableControls();
    // The dataset is left in edit state on purpose: RelireDonnees posts and reads back only a
    // dataset that is in that state.
    if (FerKans->Active() && FerKans->State() != platform::TDataSetState::dsEdit)
        FerKans->Edit();
}

// Brings what was typed back into FDataKan and leaves the dataset ready for more typing. The whole
// struct is overwritten, so a value set only in FDataKan since the last TransfertData is lost
// unless it was also written with SetFieldValue. True means that an edit was posted and read.
bool TKanForm::RelireDonnees()
{
    bool editing = false;
    try {
        // The cell editors are closed before the Post, so that none is still open on the record
        // while it is posted and read back.
        for (platform::TcxDBVerticalGrid* grid : FGrids)
            grid->HideEdit();
        if (FerKans->Active() && FerKans->State() == platform::TDataSetState::dsEdit) {
            FerKans->Post();
            FerKans->GetRec(-1, &FDataKan, sizeof FDataKan);
            // Set last, after both the Post and the read: if either throws, the result stays
            // false, the message is shown and the dataset still goes back to edit state below.
            editing = true;
        } else if (FDataKan.DebR.tRec == 0) {
            FerKans->GetRec(-1, &FDataKan, sizeof FDataKan);
        }
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
    if (FerKans->Active() && FerKans->State() != platform::TDataSetState::dsEdit)
        FerKans->Edit();
    return editing;
}

// Marks the form as modified and, unless the field is one of those that need no recalculation, the
// trunking as one to recalculate. An empty field name counts as needing it. A locked form or a
// project that may not be changed keeps the modified flag but leaves ErroneKan alone.
void TKanForm::MarqueModifie(const QString& field)
{
    FState.FModified = true;
    if (field.isEmpty() || !FState.NeedsNoRecalc(field)) {
        if (CurDoc.GetModifInterdite() || FState.Verrouille)
            return;
        // BtnOKClick looks for this 2 in FDataKan after reading the dataset back, so the value is
        // set on both sides; in the struct alone it would be lost at the next RelireDonnees.
        FDataKan.HorsData.ErroneKan = 2;
        FerKans->SetFieldValue(QStringLiteral("ErroneKan"), uint8_t(2));
        FState.DisplayState(true, Host);
    }
}

// Loads the form for one trunking; `recCir` is given when the caller already holds the feeder,
// otherwise the feeder is read by its mark. The steps build on each other: the contents check and
// the lock need RecCir, and the page setup needs both. FInitialized stays false while the data are
// being corrected, so the change handlers do not take the loading for typing.
void TKanForm::FirstInit(const TRecKan& data, uint8_t modeCir, bool isKAval, const TRecCir* recCir)
{
    FState.FInitialized = false;
    // 1.
    FState.FActualState = -1;
    FRecInitial = data;
    // 2. The recent catalogue files of the kind.
    FDataKan = data;
    // A form may be loaded more than once, so the list of the previous kind is saved before the
    // name changes. FDataKan must already hold the new record here, because RecentCepName looks at
    // its distribution type.
    if (!FRecentCepName.isEmpty())
        SetRecentList(FRecentCepName, FRecentCep);
    FRecentCepName = RecentCepName();
    FRecentCep = RecentList(FRecentCepName);
    // 3. The terminal sections.
    InitListeSectionsBornes();
    // 4.
    FInitalRepereTab = data.KanData.RepKan.text();
    // 5. The EV-charging link is not offered under the standards without one.
    {
        static const int withoutLink[] = {18, 25, 32, 35, 91, 92, 93, 95};
        const int code = CurDoc.FRecCan.DefVar.CODE_NORME;
        const bool hidden = std::find(std::begin(withoutLink), std::end(withoutLink), code) != std::end(withoutLink);
        // The mask holds one bit for each coded value: 1 << 5 is 32 and hides the value 5, the
        // EV-charging link, while 0 hides nothing.
        FerKans->SetLstMasque(QStringLiteral("TypDistrKan"), hidden ? (std::int64_t(1) << 5) : 0);
        FerKans->SetLstMasque(QStringLiteral("ContenuKan"), 0);
        InitFormDBEditors(this, QStringLiteral("TypDistrKan"));
    }
    // 6. An EV-charging link cannot be single- or two-phase.
    FDataKan = data;
    const int contenu = int(FDataKan.KanData.ContenuKan);
    const bool monoBi = contenu == 5 || contenu == 6 || contenu == 8 || contenu == 9;
    // The reference goes with the contents, since it was chosen for them. A link of type 5 with
    // contents 6 becomes contents 0 with no reference; type 4 with contents 6 is left as it is.
    if (FDataKan.KanData.TypDistrKan == 5 && monoBi) {
        FDataKan.KanData.ContenuKan = TContenu(0);
        FDataKan.KanData.RefKan.setText(QString());
        FReferences.clear();
    }
    // 7.
    TransfertData(nullptr);
    // These two are kept aside because BtnOKClick puts them back after reading the grids, whatever
    // the dataset holds by then.
    DonInfoData = FDataKan.InfoData;
    FCalculASI = FDataKan.CalculASI;
    FIsKanAval = isKAval;
    // Cleared after the first transfer, so that the corrections made above do not count as changes
    // by the user.
    FState.FModified = false;
    // Kept for comparison on OK: only a simultaneity coefficient that differs from this one asks
    // the project for a new balancing there.
    MemKfoison = FDataKan.KanData.KFoistK;
    // RepKanDeb is the trimmed mark used for the title and for checking a newly typed one.
    // FInitalRepereTab keeps the mark untrimmed, as it is stored, to find the circuits that hang
    // on the trunking.
    RepKanDeb = FDataKan.KanData.RepKan.text().trimmed();
    ModeAliK = modeCir;
    FFromCir = recCir != nullptr;
    // 8. The feeder circuit.
    if (recCir) {
        RecCir = *recCir;
        // A negative count switches off the comparison of receivers in BtnOKClick. The feeder is
        // not written there either when the caller supplied it.
        FNbRecepteursSurCircuit = -1;
    } else if (const QString feeder = FDataKan.KanData.CircAmontKan.text(); !feeder.isEmpty() &&
               CurDoc.Circuits().NoItem(feeder) > 0 && CurDoc.LitCir(feeder, RecCir)) {
        // Taken before AffLPremAp can reduce the number of receivers. With 3 stored and a run that
        // allows one, RecCir goes down to 1 while this stays at 3, and BtnOKClick sees from the
        // difference that the feeder must be written.
        FNbRecepteursSurCircuit = RecCir.DataSais.NbRecept;
    }
    // 9. The contents of the feeder.
    const int feederContenu = int(RecCir.DataSais.CabContenu);
    // The feeder decides the contents, and 0 means that it has none to impose. With a feeder at 7
    // and a trunking at 4, the trunking becomes 7 and loses its forcing and its reference, which
    // were chosen for 4. An EV-charging link on a single- or two-phase feeder keeps its own
    // contents but loses the other two all the same.
    if (feederContenu != 0 && feederContenu != int(FDataKan.KanData.ContenuKan)) {
        const bool feederMonoBi = feederContenu == 5 || feederContenu == 6 || feederContenu == 8 || feederContenu == 9;
        if (!(FDataKan.KanData.TypDistrKan == 5 && feederMonoBi))
            FDataKan.KanData.ContenuKan = RecCir.DataSais.CabContenu;
        FDataKan.KanData.KanForce = false;
        FDataKan.KanData.RefKan.setText(QString());
        TransfertData(nullptr);
    }
    // 10.
    VerrouKan();
    if (auto* field = dynamic_cast<platform::TNumericField*>(FerKans->FindField(QStringLiteral("UsKan"))))
        field->SetDisplayFormat(FormatUsTab(FDataKan.HorsData.KanPhase, FDataKan.KanData.UsKan));
    // 11.
    FState.FInitialized = true;
    // These calls come after FInitialized is set because they depend on it: PCCanalisationChange
    // returns at once without it, and AffLPremAp would not read the distances back from the
    // dataset.
    AffLPremAp();
    AppliqueTypeDistr();
    PCCanalisationChange();
    // 12.
    FState.DisplayState(FDataKan.HorsData.ErroneKan != 0, Host);
    // 13. Titles.
    ActiveBornes(FDataKan.Bornier.CablageBorne);
    InitListeBorniers();
    Label1->setText(tr("Canalisation préfabriquée alimentée par : %1").arg(FDataKan.KanData.CircAmontKan.text()));
    setWindowTitle(tr("Canalisation préfabriquée %1").arg(RepKanDeb));
    dxU0Kan->SetVisible(CurDoc.FRecCan.DefVar.COEF_U_VIDE > 1);
    // 14. The balances.
    InitIntensites();
    // 15.
    AfficheKanVital();
    // 16. The Icw check under the standards that ask for it.
    static const int withIcw[] = {122, 123, 234, 235};
    const int code = CurDoc.FRecCan.DefVar.CODE_NORME;
    cxDBVerifIcw->SetVisible(std::find(std::begin(withIcw), std::end(withIcw), code) != std::end(withIcw));
    // 16. The navigation list.
    RemplitNavigation();
    // The grids' coded lists drop down without the entries their fields hide.
    HookFormImageComboDropDowns(this);
}

void TKanForm::AfficheKanVital()
{
    // The list stays empty when the field has no pick list. The label is hidden whenever
    // TexteVital gives back no text.
    QStringList kinds;
    if (const auto* pick = dynamic_cast<const IPickListField*>(FerKans->FindField(QStringLiteral("VitalKan"))))
        kinds = pick->PickList();
    const QString text = TexteVital(CurDoc.FRecCan.DefVar.CODE_NORME, int(FDataKan.VitalKan), kinds);
    LblKanVital->setText(text);
    LblKanVital->setVisible(!text.isEmpty());
}

// The lock belongs to the feeder circuit, so RecCir must be loaded before this runs.
// FCirVerrouille keeps the state found at opening, and BtnOKClick compares it with the current one
// to know whether the feeder has to be rewritten. The click filter is installed only for a form
// without a host.
void TKanForm::VerrouKan()
{
    FState.Verrouille = RecCir.DataSais.Verrou;
    FCirVerrouille = FState.Verrouille;
    FLock->ShowLock();
    if (!Host)
        FLock->InstallClickFilter();
}

// Sets the distance of the first tap from the type, the number of receivers and the length. It is
// called at loading, on a page change and when the length changes, so it has to give the same
// result when run again on values that already agree.
void TKanForm::AffLPremAp()
{
    const int type = FDataKan.KanData.TypDistrKan;
    int receivers = RecCir.DataSais.NbRecept;
    if (type != 4 && receivers > 1) {
        // Only type 4, the load distributed along the run, may feed several receivers. The
        // reduction is made in the form's copy of the feeder; the stored circuit changes on OK and
        // not before.
        RecCir.DataSais.NbRecept = 1;
        receivers = 1;
    }
    if (FerKans->Active() && FState.FInitialized) {
        // A change handler can get here before the grids are read back, so both distances are
        // fetched from the dataset rather than taken from FDataKan, which may still hold the
        // former ones.
        int16_t typed = 0, longueur = 0;
        FerKans->GetFieldValue(QStringLiteral("LPremApp"), typed);
        FerKans->GetFieldValue(QStringLiteral("LongKan"), longueur);
        FDataKan.LPremApp = typed;
        FDataKan.KanData.LongKan = longueur;
    }
    dxLPremApp->SetVisible(LPremAppVisible(type, receivers));
    const int16_t value = LPremAppOf(type, receivers, FDataKan.LPremApp, FDataKan.KanData.LongKan);
    // Once the form is loaded, the field is written only when the value differs, so a distance
    // that already fits is left as it was typed.
    if (value != FDataKan.LPremApp || !FState.FInitialized) {
        FDataKan.LPremApp = value;
        if (FerKans->Active())
            FerKans->SetFieldValue(QStringLiteral("LPremApp"), value);
    }
}

// Refreshes the page that has just come to the front. The IK and impedance pages have their own
// refresh; everything after the test on TSKana concerns the trunking page alone. The lock button
// also calls this without any change of page, so it must bear being run repeatedly on the same
// one.
void TKanForm::PCCanalisationChange()
{
    if (!FState.FInitialized)
        return;
    if (PCCanalisation->currentWidget() == TSICC_Du)
        IkPageShown();
    if (PCCanalisation->currentWidget() == TSImpedance)
        ImpedancePageShown();
    if (PCCanalisation->currentWidget() != TSKana)
        return;
    // The trunking page: editing only when the form edits the trunking itself.
    const bool readOnly = !FIsKanAval || FState.Verrouille || CurDoc.GetModifInterdite();
    static const QStringList fixed{QStringLiteral("CircAmontKan"), QStringLiteral("ContenuKan"),
                                   QStringLiteral("UsKan"), QStringLiteral("FicConstKan"),
                                   QStringLiteral("KanReferencePGO")};
    for (platform::TcxCustomRow* row : InspKana->AllRows())
        if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row))
            editor->Properties().EditProperties().ReadOnly =
                readOnly || fixed.contains(editor->Properties().DataBinding.FieldName);
    // The contents the feeder allows.
    if (platform::TcxDBEditorRow* contents = InspKana->RowByFieldName(QStringLiteral("ContenuKan")))
        if (auto* combo = dynamic_cast<platform::TcxImageComboBoxProperties*>(&contents->Properties().EditProperties())) {
            const QSet<int> hidden = HiddenKanContents(int(RecCir.DataSais.CabContenu),
                                                       CurDoc.FRecCan.DefVar.CODE_NORME, false);
            // The contents in use stay in the list even when the feeder would hide them, otherwise
            // the combo would have no entry to show for the present value.
            QList<platform::TcxImageComboBoxItem> kept;
            for (const platform::TcxImageComboBoxItem& item : combo->Items.items())
                if (!hidden.contains(item.Value.toInt()) || item.Value.toInt() == int(FDataKan.KanData.ContenuKan))
                    kept << item;
            combo->Items.setItems(kept);
            contents->Properties().Changed();
        }
    // The catalogue file: none yet, the one the project has loaded (its plain
    // file name in the catalogue folder).
    const bool kas = FDataKan.KanData.TypDistrKan == 5;
    if (CurDoc.FRecCan.DtaCons) {
        const QString loaded = QFileInfo((kas ? CurDoc.FRecCan.DtaCons->Kas : CurDoc.FRecCan.DtaCons->Kan).Fic).fileName();
        const QString own = FDataKan.KanData.FicConstKan.text().trimmed();
        // A trunking with no file takes over the loaded one, with its manufacturer code cut to the
        // five characters the field is given. A trunking with its own file keeps it, and that file
        // is loaded when its name differs from the loaded one by more than case. RemplitReferences
        // must come after this, as the references are chosen from the catalogue.
        if (own.isEmpty() && !loaded.isEmpty()) {
            FDataKan.KanData.FicConstKan.setText(loaded);
            FerKans->SetFieldValue(QStringLiteral("FicConstKan"), loaded);
            QString code = FDataKan.CanaCodeConstTKR.text();
            TCatalogueFiles(CatalogueFilesOf(CurDoc), {}).MajCanaCodeConstTKR(loaded, code);
            FDataKan.CanaCodeConstTKR.setText(code.left(5));
            FerKans->SetFieldValue(QStringLiteral("CanaCodeConstTKR"), FDataKan.CanaCodeConstTKR.text());
        } else if (!own.isEmpty() && own.compare(loaded, Qt::CaseInsensitive) != 0 &&
                   TCatalogueFiles::IsPlainFileName(own)) {
            // The types offered are those of the trunking's own file.
            ChargeFichierKan(own);
        }
    }
    MRUCep->Properties().UnboundText = MRUCepText();
    RemplitReferences();
    AffLPremAp();
    // The loaded-neutral coefficient for a feeder with a neutral; the
    // equipotential-bonding link under the standards that know one.
    const int feeder = int(RecCir.DataSais.CabContenu);
    dxKNeuCharge->SetVisible(feeder == 2 || feeder == 4 || feeder == 7);
    static const int withLep[] = {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121, 202, 222};
    const int code = CurDoc.FRecCan.DefVar.CODE_NORME;
    const TSourceData* normale = CurDoc.SourceNormale();
    // The source is tested first because a project may have no normal source; the row is then
    // hidden, as it is for a Schema of 2.
    dxIsRaccToLEP->SetVisible(std::find(std::begin(withLep), std::end(withLep), code) != std::end(withLep) &&
                              normale && normale->FData.Schema != 2);
}

// Rebuilds the list of references and the laying coefficient for the current criteria. It reads
// the grids back first, so the choice is made on what was just typed. An EV-charging link whose
// contents are single- or two-phase is left with the list it had.
void TKanForm::RemplitReferences()
{
    if (!FState.FInitialized)
        return;
    const int contenu = int(FDataKan.KanData.ContenuKan);
    if (FDataKan.KanData.TypDistrKan == 5 && (contenu == 5 || contenu == 6 || contenu == 8 || contenu == 9))
        return;
    RelireDonnees();
    const QString current = FDataKan.KanData.RefKan.text();
    // Both currents are divided by this factor, so zero, a negative value or a fire safety circuit
    // counts as 1. With I2Prot at 100 and KexP at 0.8 the search is made for 125 A; with KexP at 0
    // it stays at 100.
    const double k = RecCir.FireSafety ? 1.0 : (RecCir.DataSais.KexP > 0 ? double(RecCir.DataSais.KexP) : 1.0);
    TKanaCritere c;
    c.typeHarmonique = RecCir.DataSais.TypeHarmoniq;
    c.type = FDataKan.KanData.TypDistrKan;
    c.chargeNeutre = RecCir.DataSais.IsNeCharge;
    c.ig = RecCir.ConfHarmoV5.I2ProtNe / 1.45 / k;
    c.contenu = RecCir.DataSais.CabContenu;
    c.protNeutre = RecCir.CtrlX1.ProtNeutre;
    c.position = FDataKan.KanData.PoseKan;
    c.ir = RecCir.CirConformite.I2Prot / k;
    c.kt = FDataKan.KanData.KTKan;
    TKanaChoix choix;
    choix.reference = FDataKan.KanData.RepKan.text();
    choix.mode = 2;
    choix.force = FDataKan.KanData.KanForce;
    choix.famille = current;
    choix.i2k = c.ir;
    float kn = FDataKan.KanData.KNKan, kNeu = 1;
    int index = 0;
    QString liste;
    ChoixTypeKana(CurDoc, kn, liste, c, choix, index, kNeu);
    FDataKan.KanData.KNKan = kn;
    // The references come back in one string separated by tabs. Their order must be kept:
    // dxTypKanTrChange uses the position in this list to find the catalogue row, so sorting or
    // filtering FReferences would lead to the wrong one.
    FReferences = liste.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    if (auto* combo = dynamic_cast<platform::TcxComboBoxProperties*>(&dxTypKanTr->Properties().EditProperties())) {
        combo->Items = FReferences;
        dxTypKanTr->Properties().Changed();
    }
    // Written to the dataset as well as to FDataKan, otherwise the next RelireDonnees would bring
    // the former coefficient back.
    FerKans->SetFieldValue(QStringLiteral("KNKan"), kn);
}

// Takes over the reference at a position of FReferences: its metal, its costing reference and its
// laying coefficient follow from the choice. A reference picked by hand also forces the trunking.
void TKanForm::dxTypKanTrChange(int position)
{
    RelireDonnees();
    // The document counts from 1 and the list from 0: position 2 gives idx 3, which is read from
    // ArrayNumCEP[2].
    const int idx = std::max(1, position + 1);
    CurDoc.FRecCan.IdxOfArrayCEP = idx;
    const int type = FDataKan.KanData.TypDistrKan;
    // The array is read for indexes up to 100. Beyond that the row is 0, and the laying
    // coefficient is then left unchanged.
    const int row = idx <= 100 ? CurDoc.FRecCan.ArrayNumCEP[idx - 1] : 0;
    FDataKan.MetalCEP = GetMetalKana(CurDoc, row, type);
    FDataKan.KanData.KanForce = true;
    // The costing reference from the chosen row's rating.
    double calibre = 0;
    // The rating is the first word of the reference: a text starting with "400 " gives 400. A
    // first word that is not a number gives 0.
    if (position >= 0 && position < FReferences.size())
        calibre = FReferences.at(position).section(QLatin1Char(' '), 0, 0).toDouble();
    FDataKan.KanReferencePGO.setText(KanReferencePGO(calibre));
    // The laying coefficient of the row.
    if (row > 0) {
        FDataKan.KanData.KNKan = GetKPoseKana(CurDoc, FDataKan.KanData.PoseKan, row, type);
        FerKans->SetFieldValue(QStringLiteral("KNKan"), FDataKan.KanData.KNKan);
    }
    // The values worked out above exist only in FDataKan so far. They go to the dataset before
    // MarqueModifie, so that the grid shows them and the next reading back keeps them.
    FerKans->SetFieldValue(QStringLiteral("MetalCEP"), FDataKan.MetalCEP);
    FerKans->SetFieldValue(QStringLiteral("KanForce"), true);
    FerKans->SetFieldValue(QStringLiteral("KanReferencePGO"), FDataKan.KanReferencePGO.text());
    MarqueModifie(QStringLiteral("RefKan"));
}

void TKanForm::dxRepKanValidate(QVariant& displayValue, QString& errorText, bool& error)
{
    // The editor is never told of an error. A refused mark is reported in a message box, and the
    // text ValideRepKan hands back replaces what was typed, so the user is not held in the cell.
    // RepKanDeb goes along so that the mark the trunking had at opening can be told from a new
    // one.
    error = false;
    const TRepKanValidation r = ValideRepKan(displayValue.toString(), RepKanDeb, [this](const QString& mark) {
        return DistributionMarkUsed(CurDoc, mark);
    });
    displayValue = r.display;
    errorText.clear();
    if (!r.errorText.isEmpty())
        ShowMessageEx(r.errorText, this);
    else if (r.modified)
        FState.FModified = true;
    setWindowTitle(tr("Canalisation préfabriquée %1").arg(r.display));
}

// Rebuilds the panel from the visible tabs. Each item carries its page, and the current one is
// found by that page rather than by number, since the two counts differ as soon as a tab is
// hidden: with the second tab hidden, the third tab is item 1.
void TKanForm::RemplitNavigation()
{
    ItemsPanel->SetItems({});
    for (int i = 0; i < PCCanalisation->count(); ++i)
        if (PCCanalisation->isTabVisible(i))
            ItemsPanel->AddItem(PCCanalisation->tabText(i), PCCanalisation->widget(i));
    for (int item = 0; item < ItemsPanel->Count(); ++item)
        if (ItemsPanel->Objects(item) == PCCanalisation->currentWidget())
            ItemsPanel->SetItemIndex(item);
}

// Opens a page by its object name, ignoring case, such as "TSDivers". False means that the name
// was not found, not that nothing was opened. The panel is rebuilt on both paths so that its
// selected item follows the page.
bool TKanForm::SelectPage(const QString& pageName)
{
    for (int i = 0; i < PCCanalisation->count(); ++i)
        if (PCCanalisation->widget(i)->objectName().compare(pageName, Qt::CaseInsensitive) == 0) {
            PCCanalisation->setCurrentIndex(i);
            RemplitNavigation();
            return true;
        }
    // An unknown page name opens the first page.
    PCCanalisation->setCurrentIndex(0);
    RemplitNavigation();
    return false;
}

// Passes the record and the options flag to the calculation options rule, and reports what the
// rule answers; without a rule installed the result is false. The flag is cleared in either case,
// so a second call no longer reports the options as modified.
bool TKanForm::ApplyOptChange()
{
    // After OK this reads the dataset once more into FDataKan. What BtnOKClick worked out survives
    // only because it ended by pushing the record back with TransfertData.
    RelireDonnees();
    bool result = false;
    if (EditRules().ApplyOptCalcCir)
        result = EditRules().ApplyOptCalcCir(CurDoc, TTRec::from(FDataKan), FState.FOptionCalculModified);
    FState.FOptionCalculModified = false;
    return result;
}

// Finishes the edit before the dialog closes. The trunking stays in FDataKan for the caller, but
// the tapped circuits and the feeder are written to the document from here, so the caller must
// have an undo step open if they are to be undone with the trunking.
void TKanForm::BtnOKClick()
{
    // 1. A pending edit ends.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // 2. The dataset back; the upstream data are never changed here.
    RelireDonnees();
    FDataKan.InfoData = DonInfoData;
    FDataKan.CalculASI = FCalculASI;
    // 3. A trunking whose single-line view has no arrival yet takes its mode
    // on the first column (the view's own count is not known here: 12); an
    // unmodified form counts as modified when that changed something.
    if (AffecteKanTypeColArr(FDataKan, 12) && !FState.FModified)
        FState.FModified = true;
    // 4. To recalculate: the project's recalculation mode, the taps within the run.
    if (CirForceModif || (FState.FModified && FDataKan.HorsData.ErroneKan == 2)) {
        // A form modified only in fields that need no recalculation does not come in here, unless
        // CirForceModif is set: ErroneKan is then not 2.
        if (FDataKan.KanData.KFoistK != MemKfoison)
            CurDoc.FaEquilibrer = true;
        // Columns with bit 4 also get bit 8: 4 becomes 12 and 5 becomes 13, while 1 stays 1.
        // Running it again changes nothing. The columns count from 1.
        for (int col = 1; col <= 12; ++col)
            if (FDataKan.TypColArr.at(col) & 4)
                FDataKan.TypColArr.set(col, uint8_t(FDataKan.TypColArr.at(col) | 8));
        FDataKan.DataUnif.WfStPage |= 8;
        CurDoc.FDistribARecalculer = true;
        // The circuits still name the trunking by the mark it was opened with. A newly typed mark
        // would match none of them, as the renaming comes later.
        const QString mark = FInitalRepereTab;
        TListCircuits& circuits = CurDoc.Circuits();
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* entry = circuits.GetIdx(i);
            if (!entry || entry->Cir.TabAmont.text().compare(mark, Qt::CaseInsensitive) != 0)
                continue;
            TRecCir cir{};
            const QString rep = entry->Repere.text();
            if (!CurDoc.LitCir(rep, cir))
                continue;
            const int16_t moved =
                TapDistance(FDataKan.KanData.TypDistrKan, cir.DataSais.DistOrigine, FDataKan.KanData.LongKan);
            // A tap that does not move is passed over, so circuits whose distance already suits
            // the run are not rewritten.
            if (moved == cir.DataSais.DistOrigine)
                continue;
            // The state before the change is copied first, because EcritCir is given both the
            // former and the new record.
            const TRecCir old = cir;
            cir.DataSais.DistOrigine = moved;
            CurDoc.EcritCir(rep, cir, &old);
            // A busbar tapped on the run carries its circuits to the same place.
            if (cir.DataSais.TypRecepteur == 10)
                circuits.UpdateCirAvalSJDB_CEP(mark, cir.CtrlX2.JdBAval.text(), moved);
        }
        // The sums again, under the mark the trunking is stored with, when
        // the form is on its own panel and the project may be changed.
        if (PCCanalisation->parentWidget() == PanelDistribution && !CurDoc.GetModifInterdite()) {
            // The typed mark is set aside for the sums and put back right after, so the caller can
            // still compare it with the former one and rename.
            const auto typed = FDataKan.KanData.RepKan;
            FDataKan.KanData.RepKan.setText(FInitalRepereTab);
            CurDoc.KanaPrefs().SigmaIK(FDataKan);
            FDataKan.KanData.RepKan = typed;
        }
    }
    // 5.
    TransfertData(nullptr);
    // 6. The feeder carries the lock, and its receivers as the run allows
    // them (one only unless the load is distributed along it).
    const bool receivers =
        FNbRecepteursSurCircuit >= 0 && RecCir.DataSais.NbRecept != FNbRecepteursSurCircuit;
    // The feeder is written only if the lock was toggled or the receivers were reduced. A feeder
    // supplied by the caller is left for the caller to write.
    if ((FState.Verrouille != FCirVerrouille || receivers) && !FFromCir) {
        const QString feeder = FDataKan.KanData.CircAmontKan.text();
        // The circuit is read afresh and only two fields are changed in it. Writing RecCir instead
        // would put back the state the circuit had when the form was opened.
        TRecCir cir{};
        if (!feeder.isEmpty() && CurDoc.LitCir(feeder, cir)) {
            const TRecCir old = cir;
            cir.DataSais.Verrou = FState.Verrouille;
            cir.DataSais.NbRecept = RecCir.DataSais.NbRecept;
            CurDoc.EcritCir(feeder, cir, &old);
        }
    }
}

} // namespace fer
