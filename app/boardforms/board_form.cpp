#include "boardforms/board_form.h"

#include "boardforms/board_mark_rule.h"
#include "boardforms/distribution_form_host.h"
#include "boardforms/ups_page.h"
#include "document/afr_list_items.h"
#include "document/auto_names.h"
#include "document/record_types.h"
#include "editing/ups_possible.h"
#include "helpers/misc_helpers.h"
#include "controls/items_panel.h"
#include "controls/record_dataset_definitions.h"
#include "controls/value_lists.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace fer {

using platform::TcxEditKind;

namespace {

QWidget* Page(QTabWidget* pages, const QString& name, const QString& caption)
{
    auto* page = new QWidget(pages);
    page->setObjectName(name);
    new QVBoxLayout(page);
    page->layout()->setContentsMargins(0, 0, 0, 0);
    pages->addTab(page, caption);
    return page;
}

platform::TcxDBVerticalGrid* Grid(QWidget* page, const QString& name, platform::TDataSource* source)
{
    auto* grid = new platform::TcxDBVerticalGrid(page);
    grid->setObjectName(name);
    grid->DataController().SetDataSource(source);
    page->layout()->addWidget(grid);
    return grid;
}

platform::TcxDBEditorRow& Row(platform::TcxDBVerticalGrid* grid, const QString& name, const QString& field,
                              const QString& caption, TcxEditKind kind, platform::TcxCustomRow* parent)
{
    platform::TcxDBEditorRow& row = grid->AddEditorRow(field, caption, kind, parent);
    row.setObjectName(name);
    return row;
}

} // namespace

QString FormatUsTab(TPhase tabPhase, int16_t us)
{
    if (tabPhase == TPhase::TetraPh)
        return QStringLiteral("\"%1\"/0 V").arg(int(double(us) / std::sqrt(3.0)));
    return QStringLiteral("0 V");
}

TTabForm::TTabForm(TProjectDocument& doc, QWidget* parent) : QDialog(parent), CurDoc(doc)
{
    FormCreate();
}

TTabForm::~TTabForm() = default;

void TTabForm::FormCreate()
{
    setObjectName(QStringLiteral("TabForm"));
    setWindowTitle(tr("Tableau"));
    FerTabs = CreateRecordDataset(QStringLiteral("FerTabs"));
    FerTabs->Open();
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
    PCTableau = new QTabWidget(PanelDistribution);
    PCTableau->setObjectName(QStringLiteral("PCTableau"));
    PCTableau->tabBar()->hide();
    panelLayout->addWidget(PCTableau, 1);
    layout->addWidget(PanelDistribution, 1);

    TSTableau = Page(PCTableau, QStringLiteral("TSTableau"), tr("Tableau"));
    TSIntensite = Page(PCTableau, QStringLiteral("TSIntensite"), tr("Intensités"));
    TSASI = Page(PCTableau, QStringLiteral("TSASI"), tr("A.S.I."));
    TSDivers = Page(PCTableau, QStringLiteral("TSDivers"), tr("Options"));
    FASIForm = new TASIForm(CurDoc, TSASI);
    TSASI->layout()->addWidget(FASIForm);
    FASIForm->DisplayState = [this](bool value) {
        if (value && DataTab.HorsData.ErroneTab == 0)
            MarqueErrone();
    };
    FASIForm->UpsMarkUsed = [this](const QString& mark) {
        TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI);
        if (!ups || mark.isEmpty())
            return false;
        for (int i = 1; i <= ups->Count(); ++i)
            if (ups->GetIdx(i)->Asi.RepereASI.text().compare(mark, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    BuildTableauPage();
    BuildIntensitePage();
    BuildDiversPage();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    Button2 = new QPushButton(tr("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(BtnOK);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    ItemsPanel->OnItemClick = [this](TKprItemsPanel*, int index) {
        QObject* page = ItemsPanel->Objects(index);
        auto* widget = qobject_cast<QWidget*>(page);
        if (!widget)
            return false;
        PCTableau->setCurrentWidget(widget);
        return true;
    };
    InitFormDBEditors(this);
    resize(720, 520);
}

void TTabForm::BuildTableauPage()
{
    InspTableau = Grid(TSTableau, QStringLiteral("InspTableau"), DataSource1.get());
    auto& board = InspTableau->AddCategory(tr("Tableau"));
    Row(InspTableau, QStringLiteral("dxDesiTab"), QStringLiteral("DesiTab"), tr("Désignation"), TcxEditKind::Text,
        &board);
    dxRepTab = &Row(InspTableau, QStringLiteral("dxRepTab"), QStringLiteral("RepTab"),
                    tr("Repère du tableau (25 caractères)"), TcxEditKind::Text, &board);
    dxRepTab->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString& text, bool& error) {
        dxRepTabValidate(value, text, error);
    };
    Row(InspTableau, QStringLiteral("dxkFoistT"), QStringLiteral("kFoistT"), tr("Coefficient de foisonnement"),
        TcxEditKind::Spin, &board);
    Row(InspTableau, QStringLiteral("dxPtTab"), QStringLiteral("PtTab"), tr("Lieu"), TcxEditKind::Text, &board);
    Row(InspTableau, QStringLiteral("dxContenuTab"), QStringLiteral("ContenuTab"), tr("Contenu"),
        TcxEditKind::ImageCombo, &board);
    Row(InspTableau, QStringLiteral("dxTabNeutre"), QStringLiteral("TabNeutre"), tr("Schéma de liaison à la terre"),
        TcxEditKind::ImageCombo, &board);
    dxUsTab = &Row(InspTableau, QStringLiteral("dxUsTab"), QStringLiteral("UsTab"), tr("Tension"),
                   TcxEditKind::Spin, &board);
    Row(InspTableau, QStringLiteral("dxDBCKAvecAsi"), QStringLiteral("ASI_Oui"), tr("Présence A.S.I."),
        TcxEditKind::Check, &board);

    PnlSrcNormale = &InspTableau->AddCategory(tr("Alimentation amont Normal"));
    PnlSrcNormale->setObjectName(QStringLiteral("PnlSrcNormale"));
    auto& amontN = Row(InspTableau, QStringLiteral("dxCircAmontN"), QStringLiteral("CircAmontN"),
                       tr("Circuit amont"), TcxEditKind::Text, PnlSrcNormale);
    amontN.Properties().EditProperties().ReadOnly = true;
    Row(InspTableau, QStringLiteral("dxProtTabN"), QStringLiteral("ProtTabN"), tr("Appareil d'arrivée"),
        TcxEditKind::ImageCombo, PnlSrcNormale);
    Row(InspTableau, QStringLiteral("dxProtUCN"), QStringLiteral("ProtUCN"), tr("Protection contacts indirects"),
        TcxEditKind::ImageCombo, PnlSrcNormale);
    Row(InspTableau, QStringLiteral("dxModeChoixProtecN"), QStringLiteral("ModeChoixProtecN"), tr("Choix"),
        TcxEditKind::ImageCombo, PnlSrcNormale);
    Row(InspTableau, QStringLiteral("dxRepProtN"), QStringLiteral("RepereProtN"), tr("Repère de l'appareil"),
        TcxEditKind::Text, PnlSrcNormale);

    PnlSrcSecours = &InspTableau->AddCategory(tr("Alimentation amont Secours"));
    PnlSrcSecours->setObjectName(QStringLiteral("PnlSrcSecours"));
    auto& amontS = Row(InspTableau, QStringLiteral("dxCircAmontS"), QStringLiteral("CircAmontS"),
                       tr("Circuit amont"), TcxEditKind::Text, PnlSrcSecours);
    amontS.Properties().EditProperties().ReadOnly = true;
    Row(InspTableau, QStringLiteral("dxProtTabS"), QStringLiteral("ProtTabS"), tr("Appareil d'arrivée"),
        TcxEditKind::ImageCombo, PnlSrcSecours);
    Row(InspTableau, QStringLiteral("dxProtUCS"), QStringLiteral("ProtUCS"), tr("Protection contacts indirects"),
        TcxEditKind::ImageCombo, PnlSrcSecours);
    Row(InspTableau, QStringLiteral("dxModeChoixProtecS"), QStringLiteral("ModeChoixProtecS"), tr("Choix"),
        TcxEditKind::ImageCombo, PnlSrcSecours);
    Row(InspTableau, QStringLiteral("dxRepProtS"), QStringLiteral("RepereProtS"), tr("Repère de l'appareil"),
        TcxEditKind::Text, PnlSrcSecours);

    for (platform::TcxCustomRow* row : InspTableau->AllRows())
        if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row))
            editor->Properties().EditProperties().OnChange = [this](QObject* sender) { FieldChanged(sender); };
    if (platform::TcxDBEditorRow* asi = InspTableau->RowByFieldName(QStringLiteral("ASI_Oui")))
        asi->Properties().EditProperties().OnChange = [this](QObject* sender) {
            FieldChanged(sender);
            dxDBCKAvecAsiChange();
        };
}

void TTabForm::BuildIntensitePage()
{
    InspIntensite = Grid(TSIntensite, QStringLiteral("InspIntensite"), DataSource1.get());
    auto& normal = InspIntensite->AddCategory(tr("Normal"));
    for (const auto& [field, caption] :
         {std::pair{"IAutoriseTab", "Intensité admissible"}, std::pair{"PTrBT", "Puissance"}}) {
        auto& row = Row(InspIntensite, QStringLiteral("dx") + QLatin1String(field), QLatin1String(field),
                        tr(caption), TcxEditKind::Text, &normal);
        row.Properties().EditProperties().ReadOnly = true;
    }
}

void TTabForm::BuildDiversPage()
{
    InspDivers = Grid(TSDivers, QStringLiteral("InspDivers"), DataSource1.get());
    auto& criteria = InspDivers->AddCategory(tr("Critères de calcul"));
    for (const auto& [field, caption] :
         {std::pair{"IsCalcSI", "Surcharges"}, std::pair{"IsCalcDU", "Chute de tension"},
          std::pair{"IsCalcCI", "Contacts Indirects"}, std::pair{"IsCalcCC", "Court-circuit"}}) {
        auto& row = Row(InspDivers, QStringLiteral("dxDB") + QLatin1String(field), QLatin1String(field), tr(caption),
                        TcxEditKind::Check, &criteria);
        row.Properties().EditProperties().OnChange = [this](QObject*) {
            FState.FOptionCalculModified = true;
            FState.SetModified(true);
        };
    }
}

void TTabForm::FirstInit(const TRecTab& rec, const TRecASI& asi, uint8_t modeTab)
{
    FState.FInitialized = false;
    DataTab = rec;
    FRecInitial = rec;
    DataASi = asi;
    DataTab.HorsData.ModeTab = modeTab ? modeTab : rec.HorsData.ModeTab;
    RepTabDeb = rec.TabData.RepTab.text().trimmed();
    FInitalRepereTab = RepTabDeb;
    MemKfoison = rec.TabData.kFoistT;
    FAvecProtNormal = AvecAlimN();
    FAvecProtSecours = AvecAlimS() && !rec.TabData.CircAmontS.isEmpty();
    TransfertData(nullptr);
    const TPhase phase = (rec.HorsData.ContenuTab == TContenu::tc3PNT || rec.HorsData.ContenuTab == TContenu::tc3PN ||
                          rec.HorsData.ContenuTab == TContenu::tc3PPEN)
                             ? TPhase::TetraPh
                             : TPhase::TriPh;
    if (auto* us = dynamic_cast<platform::TNumericField*>(&FerTabs->FieldByName(QStringLiteral("UsTab"))))
        us->SetDisplayFormat(FormatUsTab(phase, rec.TabData.UsTab));
    DispositionN();
    DispositionS();
    FASIForm->FirstInit(DataASi, rec.HorsData.ErroneTab == 2, rec.DebR.tRec == 28);
    InitPresenceASI();
    RemplitNavigation();
    setWindowTitle(tr("Tableau %1").arg(RepTabDeb));
    FState.FActualState = -1;
    FState.DisplayState(rec.HorsData.ErroneTab == 2, Host);
    FState.FModified = false;
    FState.FInitialized = true;
}

void TTabForm::TransfertData(const TRecTab* rec)
{
    TReloadGuard reload(FState);
    FerTabs->DisableControls();
    try {
        if (rec)
            DataTab = *rec;
        FerTabs->SetRec(-1, &DataTab, sizeof DataTab);
    } catch (...) {
        FerTabs->EnableControls();
        throw;
    }
    FerTabs->EnableControls();
    if (FerTabs->Active() && FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    InitChampsNonDB();
}

bool TTabForm::RelireDonnees(TRecTab& buffer)
{
    bool read = false;
    try {
        if (FState.FInitialized)
            FState.SetModified(FState.FModified || FerTabs->Modified());
        if (FerTabs->Active() && FerTabs->State() == platform::TDataSetState::dsEdit) {
            if (FState.FInitialized)
                FerTabs->Post();
            FerTabs->GetRec(-1, &buffer, sizeof buffer);
            InitChampsNonDB();
            read = true;
        } else if (buffer.DebR.tRec == 0) {
            FerTabs->GetRec(-1, &buffer, sizeof buffer);
        }
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        read = false;
    }
    if (FerTabs->Active() && FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    return read;
}

uint8_t TTabForm::GetModeTabActuel() const
{
    return RecCir ? RecCir->DataSais.ModeCir : DataTab.HorsData.ModeTab;
}

bool TTabForm::AvecAlimN() const
{
    return !RecCir || RecCir->DataSais.ModeCir == 1 || RecCir->DataSais.ModeCir == 2;
}

bool TTabForm::AvecAlimS() const
{
    return !RecCir || RecCir->DataSais.ModeCir == 2 || RecCir->DataSais.ModeCir == 3;
}

void TTabForm::DispositionN()
{
    PnlSrcNormale->SetVisible(FSecSepare || GetModeTabActuel() != 3);
}

void TTabForm::DispositionS()
{
    PnlSrcSecours->SetVisible(FSecSepare || GetModeTabActuel() == 3 || DataTab.HorsData.ModeTab == 2);
}

bool TTabForm::SelectPage(const QString& pageName)
{
    for (int i = 0; i < PCTableau->count(); ++i)
        if (PCTableau->widget(i)->objectName().compare(pageName, Qt::CaseInsensitive) == 0) {
            PCTableau->setCurrentIndex(i);
            for (int item = 0; item < ItemsPanel->Count(); ++item)
                if (ItemsPanel->Objects(item) == PCTableau->widget(i))
                    ItemsPanel->SetItemIndex(item);
            return true;
        }
    return false;
}

void TTabForm::RemplitNavigation()
{
    ItemsPanel->SetItems({});
    for (int i = 0; i < PCTableau->count(); ++i)
        if (PCTableau->isTabVisible(i))
            ItemsPanel->AddItem(PCTableau->tabText(i), PCTableau->widget(i));
    ItemsPanel->SetItemIndex(0);
    PCTableau->tabBar()->hide();
}

void TTabForm::ReinitNavigation()
{
    if (Host)
        Host->ReinitItemsPanel();
    else
        RemplitNavigation();
}

void TTabForm::FieldChanged(QObject* sender)
{
    if (!FState.FInitialized)
        return;
    auto* row = dynamic_cast<platform::IcxFieldBound*>(sender);
    const QString field = row ? row->BoundFieldName() : QString();
    bool readOnly = false;
    if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(sender))
        readOnly = editor->Properties().EditProperties().ReadOnly;
    uint8_t errone = DataTab.HorsData.ErroneTab;
    if (FState.NotifieChangement(field, readOnly, errone, CurDoc.GetModifInterdite()) && errone == 2)
        MarqueErrone();
}

void TTabForm::MarqueErrone()
{
    DataTab.HorsData.ErroneTab = 2;
    FerTabs->SetFieldValue(QStringLiteral("ErroneTab"), uint8_t(2));
    FState.DisplayState(FState.FModified, Host);
}

void TTabForm::InitPresenceASI()
{
    const bool possible = IsASIPossible(CurDoc, false, DataTab, GetModeTabActuel());
    if (platform::TcxDBEditorRow* asi = InspTableau->RowByFieldName(QStringLiteral("ASI_Oui")))
        asi->SetVisible(possible);
    if (!possible && DataTab.HorsData.ASI_Oui) {
        DataTab.HorsData.ASI_Oui = false;
        FerTabs->SetFieldValue(QStringLiteral("ASI_Oui"), false);
    }
    const bool shown = possible && DataTab.HorsData.ASI_Oui;
    PCTableau->setTabVisible(PCTableau->indexOf(TSASI), shown);
    if (shown && (DataASi.AsiData.GUIDTab.isEmpty() || DataASi.AsiData.RepTab.isEmpty())) {
        InitRecASI(DataTab.TabEx.GUID.text(), DataTab.TabData.RepTab.text(), DataTab.TabData.UsTab,
                   DataTab.HorsData.ContenuTab, DataTab.TabData.TabNeutre, false,
                   CurDoc.FOptCalc.NameCons.CatalogueASI.text(), TTypeAlimSecuriteVital{}, 0, DataASi);
        if (TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI); ups && ups->UsedNumbers())
            DataASi.AsiData.ASI_Repere.setText(ups->UsedNumbers()->GetUniqueName().left(25));
        FASIForm->SetDataAsi(DataASi);
    }
}

void TTabForm::dxDBCKAvecAsiChange()
{
    if (!FState.FInitialized)
        return;
    RelireDonnees(DataTab);
    const bool before = PCTableau->isTabVisible(PCTableau->indexOf(TSASI));
    InitPresenceASI();
    if (before != PCTableau->isTabVisible(PCTableau->indexOf(TSASI)))
        ReinitNavigation();
}

void TTabForm::dxRepTabValidate(QVariant& displayValue, QString& errorText, bool& error)
{
    error = false;
    const TRepTabValidation result =
        ValideRepTab(displayValue.toString(), RepTabDeb, DataTab.TabData.RepTab.text(),
                     [this](const QString& mark) { return DistributionMarkUsed(CurDoc, mark); });
    displayValue = result.display;
    DataTab.TabData.RepTab.setText(result.repTab);
    if (result.modified)
        FState.SetModified(*result.modified);
    errorText = result.errorText;
    if (!result.errorText.isEmpty()) {
        errorText.clear();
        ShowMessageEx(result.errorText);
    }
}

void TTabForm::BtnOKClick()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    InspTableau->HideEdit();
    InspIntensite->HideEdit();
    InspDivers->HideEdit();
    RelireDonnees(DataTab);
    if (DataTab.HorsData.ASI_Oui) {
        DataASi = FASIForm->GetDataAsi();
        if (FASIForm->GetModified())
            FState.SetModified(true);
    } else if (!DataASi.AsiData.ASI_Repere.isEmpty()) {
        // A board without UPS frees the number its UPS mark carried.
        if (TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI); ups && ups->UsedNumbers())
            ups->UsedNumbers()->SetUniqueName(DataASi.AsiData.ASI_Repere.text(), false);
    }
    TransfertData(nullptr);
}

bool TTabForm::ApplyOptChange()
{
    if (FerTabs->Active())
        RelireDonnees(DataTab);
    const bool changed = false; // the calculation options of the board change nothing else yet
    FState.FOptionCalculModified = false;
    return changed;
}

} // namespace fer
