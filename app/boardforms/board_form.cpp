#include "boardforms/board_form.h"

#include "boardforms/board_mark_rule.h"
#include "boardforms/distribution_form_host.h"
#include "boardforms/ups_page.h"
#include "editing/ups_possible.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QPushButton>
#include <QTabWidget>

namespace fer {

using platform::TcxEditKind;

TTabForm::TTabForm(TProjectDocument& doc, QWidget* parent)
    : TDistributionFormBase(doc, QStringLiteral("TabForm"), QStringLiteral("PCTableau"), parent)
{
    setWindowTitle(tr("Tableau"));
    PCTableau = PageControl;
    TSTableau = AddPage(QStringLiteral("TSTableau"), tr("Tableau"));
    TSIntensite = AddPage(QStringLiteral("TSIntensite"), tr("Intensités"));
    AddUpsPage();
    TSDivers = AddPage(QStringLiteral("TSDivers"), tr("Options"));
    BuildTableauPage();
    BuildIntensitePage();
    BuildDiversPage();
    FinishCreate();
}

TTabForm::~TTabForm() = default;

void TTabForm::BuildTableauPage()
{
    InspTableau = AddGrid(TSTableau, QStringLiteral("InspTableau"));
    auto& board = InspTableau->AddCategory(tr("Tableau"));
    AddRow(InspTableau, QStringLiteral("dxDesiTab"), QStringLiteral("DesiTab"), tr("Désignation"), TcxEditKind::Text,
        &board);
    dxRepTab = &AddRow(InspTableau, QStringLiteral("dxRepTab"), QStringLiteral("RepTab"),
                    tr("Repère du tableau (25 caractères)"), TcxEditKind::Text, &board);
    dxRepTab->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString& text, bool& error) {
        dxRepTabValidate(value, text, error);
    };
    AddRow(InspTableau, QStringLiteral("dxkFoistT"), QStringLiteral("kFoistT"), tr("Coefficient de foisonnement"),
        TcxEditKind::Spin, &board);
    AddRow(InspTableau, QStringLiteral("dxPtTab"), QStringLiteral("PtTab"), tr("Lieu"), TcxEditKind::Text, &board);
    AddRow(InspTableau, QStringLiteral("dxContenuTab"), QStringLiteral("ContenuTab"), tr("Contenu"),
        TcxEditKind::ImageCombo, &board);
    AddRow(InspTableau, QStringLiteral("dxTabNeutre"), QStringLiteral("TabNeutre"), tr("Schéma de liaison à la terre"),
        TcxEditKind::ImageCombo, &board);
    dxUsTab = &AddRow(InspTableau, QStringLiteral("dxUsTab"), QStringLiteral("UsTab"), tr("Tension"),
                   TcxEditKind::Spin, &board);
    AddRow(InspTableau, QStringLiteral("dxDBCKAvecAsi"), QStringLiteral("ASI_Oui"), tr("Présence A.S.I."),
        TcxEditKind::Check, &board);

    PnlSrcNormale = &InspTableau->AddCategory(tr("Alimentation amont Normal"));
    PnlSrcNormale->setObjectName(QStringLiteral("PnlSrcNormale"));
    auto& amontN = AddRow(InspTableau, QStringLiteral("dxCircAmontN"), QStringLiteral("CircAmontN"),
                       tr("Circuit amont"), TcxEditKind::Text, PnlSrcNormale);
    amontN.Properties().EditProperties().ReadOnly = true;
    AddRow(InspTableau, QStringLiteral("dxProtTabN"), QStringLiteral("ProtTabN"), tr("Appareil d'arrivée"),
        TcxEditKind::ImageCombo, PnlSrcNormale);
    AddRow(InspTableau, QStringLiteral("dxProtUCN"), QStringLiteral("ProtUCN"), tr("Protection contacts indirects"),
        TcxEditKind::ImageCombo, PnlSrcNormale);
    AddRow(InspTableau, QStringLiteral("dxModeChoixProtecN"), QStringLiteral("ModeChoixProtecN"), tr("Choix"),
        TcxEditKind::ImageCombo, PnlSrcNormale);
    AddRow(InspTableau, QStringLiteral("dxRepProtN"), QStringLiteral("RepereProtN"), tr("Repère de l'appareil"),
        TcxEditKind::Text, PnlSrcNormale);

    PnlSrcSecours = &InspTableau->AddCategory(tr("Alimentation amont Secours"));
    PnlSrcSecours->setObjectName(QStringLiteral("PnlSrcSecours"));
    auto& amontS = AddRow(InspTableau, QStringLiteral("dxCircAmontS"), QStringLiteral("CircAmontS"),
                       tr("Circuit amont"), TcxEditKind::Text, PnlSrcSecours);
    amontS.Properties().EditProperties().ReadOnly = true;
    AddRow(InspTableau, QStringLiteral("dxProtTabS"), QStringLiteral("ProtTabS"), tr("Appareil d'arrivée"),
        TcxEditKind::ImageCombo, PnlSrcSecours);
    AddRow(InspTableau, QStringLiteral("dxProtUCS"), QStringLiteral("ProtUCS"), tr("Protection contacts indirects"),
        TcxEditKind::ImageCombo, PnlSrcSecours);
    AddRow(InspTableau, QStringLiteral("dxModeChoixProtecS"), QStringLiteral("ModeChoixProtecS"), tr("Choix"),
        TcxEditKind::ImageCombo, PnlSrcSecours);
    AddRow(InspTableau, QStringLiteral("dxRepProtS"), QStringLiteral("RepereProtS"), tr("Repère de l'appareil"),
        TcxEditKind::Text, PnlSrcSecours);

    WatchChanges(InspTableau);
}

void TTabForm::BuildIntensitePage()
{
    InspIntensite = AddGrid(TSIntensite, QStringLiteral("InspIntensite"));
    auto& normal = InspIntensite->AddCategory(tr("Normal"));
    for (const auto& [field, caption] :
         {std::pair{"IAutoriseTab", "Intensité admissible"}, std::pair{"PTrBT", "Puissance"}}) {
        auto& row = AddRow(InspIntensite, QStringLiteral("dx") + QLatin1String(field), QLatin1String(field),
                        tr(caption), TcxEditKind::Text, &normal);
        row.Properties().EditProperties().ReadOnly = true;
    }
}

void TTabForm::BuildDiversPage()
{
    InspDivers = AddGrid(TSDivers, QStringLiteral("InspDivers"));
    auto& criteria = InspDivers->AddCategory(tr("Critères de calcul"));
    for (const auto& [field, caption] :
         {std::pair{"IsCalcSI", "Surcharges"}, std::pair{"IsCalcDU", "Chute de tension"},
          std::pair{"IsCalcCI", "Contacts Indirects"}, std::pair{"IsCalcCC", "Court-circuit"}}) {
        auto& row = AddRow(InspDivers, QStringLiteral("dxDB") + QLatin1String(field), QLatin1String(field), tr(caption),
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
    SetVoltageFormat(PhaseOfContents(rec.HorsData.ContenuTab), rec.TabData.UsTab);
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
    CommitEdits();
    TransfertData(nullptr);
}

bool TTabForm::ASIPossible() const
{
    return IsASIPossible(CurDoc, false, DataTab, GetModeTabActuel());
}

} // namespace fer
