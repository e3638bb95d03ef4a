/*
 * Builds the LV/LV transformer form, loads a record into it and takes the result back on OK. The
 * constructor creates pages and rows once; FirstInit then copies the board, its UPS and its
 * feeding circuit into the form and applies the field rules. FInitialized is what separates the
 * two phases: change handlers stay idle until FirstInit sets it at its end. BtnOKClick commits the
 * edits, puts back the stored values the form must not alter, sets the redraw and recalculation
 * marks and passes a changed lock on to the feeding circuit.
 */
#include "boardforms/transformer_form.h"
#include "boardforms/arc_flash_page.h"
#include "controls/editor_helpers.h"
#include "boardforms/distribution_edit_commands.h"
#include "boardforms/distribution_form_lock.h"

#include "boardforms/criteria_notice.h"
#include "boardforms/distribution_field_rules.h"
#include "boardforms/transformer_field_rules.h"
#include "boards/board_list.h"
#include "controls/value_lists.h"
#include "document/afr_list_items.h"
#include "document/record_types.h"
#include "calculation/c_amont.h"
#include "boardforms/ups_page.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "records/tt_rec.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>

namespace fer {

using platform::TcxEditKind;

// The order counts: pages are added before the builders fill them, the tabs follow the order of
// the AddPage calls, and WatchFieldRules comes after BuildTransfoPage because it looks up that
// page's rows.
TTrForm::TTrForm(TProjectDocument& doc, QWidget* parent)
    : TDistributionFormBase(doc, QStringLiteral("TrForm"), QStringLiteral("PCTransfo"), parent)
{
    setWindowTitle(tr("Transformateur BT/BT"));
    PCTransfo = PageControl;
    CreateFormCommands(kTransformerFormHelpContext, QStringLiteral("Transfo"));
    FEditCommands->MarkModified = [this] { FState.SetModified(true); };
    // Locking or unlocking refreshes the current page as a page change would.
    FLock->AfterToggle = [this] { PCTransfoChange(); };
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, FLock->Button(this), 0, Qt::AlignRight);
    TSTableau = AddPage(QStringLiteral("TSTableau"), tr("Transformateur"));
    AddUpsPage();
    TSICC_Du = AddPage(QStringLiteral("TSICC_Du"), tr("Ik/ΔU"));
    TSImpedance = AddPage(QStringLiteral("TSImpedance"), tr("Impédances"));
    TSIntensite = AddPage(QStringLiteral("TSIntensite"), tr("Intensités"));
    TSSchematique = AddPage(QStringLiteral("TSSchematique"), tr("Schématique"));
    TSDivers = AddPage(QStringLiteral("TSDivers"), tr("Options"));
    new TArcFlashPage(*this);
    BuildTransfoPage();
    WatchFieldRules();
    BuildShortCircuitPage(TSICC_Du);
    LblAvecASI_ = new QLabel(tr("Avec A.S.I."), TSICC_Du);
    LblAvecASI_->setObjectName(QStringLiteral("LblAvecASI_"));
    LblAvecASI_->setVisible(false);
    TSICC_Du->layout()->addWidget(LblAvecASI_);
    BuildImpedancePage(TSImpedance);
    BuildIntensitePage();
    BuildSchematiquePage(TSSchematique, false);
    BuildDiversPage();
    FinishCreate();
    // These are row names, not field names, and the case matters: the row "dxPkrT" edits the field
    // "Pkrt".
    InstallFieldKeyPress({QStringLiteral("dxDesiTab"), QStringLiteral("dxkFoistT"), QStringLiteral("dxUccTrBT"),
                          QStringLiteral("dxPTrBT"), QStringLiteral("dxPkrT"), QStringLiteral("dxXt"),
                          QStringLiteral("dxRt"), QStringLiteral("dxUVideTransfo"), QStringLiteral("dxNoPlan"),
                          QStringLiteral("dxNumBornier"), QStringLiteral("dxDBkDeclasstTh"),
                          QStringLiteral("dxDBkDeclasstFus")});
    // Connected last, so that adding and filling the pages above does not trigger the handler.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PCTransfoChange(); });
}

TTrForm::~TTrForm() = default;

// Refreshes the pages whose content depends on values edited elsewhere; the other pages need
// nothing when shown.
void TTrForm::PCTransfoChange()
{
    if (!FState.FInitialized)
        return;
    if (PageControl->currentWidget() == TSImpedance)
        ImpedancePageShown();
    if (PageControl->currentWidget() == TSICC_Du) {
        // Edits made on the other pages are read back first, so that the UPS label and the
        // short-circuit rows reflect what is on screen and not the record as opened.
        RelireDonnees(DataTab);
        LblAvecASI_->setVisible(TCAmont::AvecASI(TTRec::from(DataTab)));
        ShowShortCircuitRows(false, true);
    }
}

void TTrForm::BuildTransfoPage()
{
    // Starts hidden; DisplayVital shows it when there is a text.
    LblTrVital = new QLabel(TSTableau);
    LblTrVital->setObjectName(QStringLiteral("LblTrVital"));
    LblTrVital->setVisible(false);
    TSTableau->layout()->addWidget(LblTrVital);
    InspTransfo = AddGrid(TSTableau, QStringLiteral("InspTransfo"));
    auto& data = InspTransfo->AddCategory(tr("Données du transformateur"));
    struct RowDef {
        const char* name;
        const char* field;
        const char* caption;
        TcxEditKind kind;
    };
    // The second column is the key by which the field rules find a row, so renaming a field here
    // silently disconnects its rule. The first column is the object name and does not always
    // match, as with "dxContenu" for ContenuTab.
    const RowDef dataRows[] = {
        {"dxDesiTab", "DesiTab", "Désignation", TcxEditKind::Text},
        {"dxRepTab", "RepTab", "Repère", TcxEditKind::Text},
        {"dxkFoistT", "kFoistT", "Coefficient de foisonnement", TcxEditKind::Spin},
        {"dxPtTab", "PtTab", "Lieu Géographique:", TcxEditKind::Combo},
        {"dxCircAmontN", "CircAmontN", "Circuit Amont:", TcxEditKind::Text},
        {"dxPTrBT", "PTrBT", "Puissance:", TcxEditKind::Spin},
        {"dxUccTrBT", "UccTrBT", "Ukr:", TcxEditKind::Spin},
        {"dxTypeTransfo", "TypeTransfo", "Type:", TcxEditKind::ImageCombo},
        {"dxCouplage", "Couplage", "Couplage:", TcxEditKind::ImageCombo},
        {"dxPkrT", "Pkrt", "Pertes en charge:", TcxEditKind::Spin},
        {"dxXt", "Xt", "Xt:", TcxEditKind::Spin},
        {"dxRt", "Rt", "Rt:", TcxEditKind::Spin},
        {"dxCaractSource", "CaractSource", "Caract. d'après:", TcxEditKind::ImageCombo},
    };
    for (const RowDef& r : dataRows)
        AddRow(InspTransfo, QLatin1String(r.name), QLatin1String(r.field), tr(r.caption), r.kind, &data);
    // The feeding circuit is shown for information and is not chosen in this form.
    InspTransfo->RowByFieldName(QStringLiteral("CircAmontN"))->Properties().EditProperties().ReadOnly = true;
    auto& network = InspTransfo->AddCategory(tr("Réseau"));
    const RowDef networkRows[] = {
        {"dxTabNeutre", "TabNeutre", "S.L.T.:", TcxEditKind::ImageCombo},
        {"dxUsTab", "UsTab", "Tension secondaire:", TcxEditKind::Spin},
        {"dxUVideTransfo", "UVideTransfo", "Tension à vide:", TcxEditKind::Spin},
        {"dxContenu", "ContenuTab", "Contenu:", TcxEditKind::ImageCombo},
        {"dxIsRaccToLEP", "IsRaccToLEP", "Raccordement à la LEP", TcxEditKind::Check},
        {"dxDBCKAvecAsi", "ASI_Oui", "Présence A.S.I.", TcxEditKind::Check},
    };
    for (const RowDef& r : networkRows)
        AddRow(InspTransfo, QLatin1String(r.name), QLatin1String(r.field), tr(r.caption), r.kind, &network);
    WatchChanges(InspTransfo);
}

// Shows the results of the balance. PTrBT appears here a second time, read-only, and is edited on
// the transformer page.
void TTrForm::BuildIntensitePage()
{
    InspIntensite = AddGrid(TSIntensite, QStringLiteral("InspIntensite"));
    auto& normal = InspIntensite->AddCategory(tr("Bilan des intensités                     Normal"));
    for (const auto& [field, caption] : {std::pair{"IAutoriseTab", "I autorisée:"}, std::pair{"PTrBT", "Puissance:"}}) {
        auto& row = AddRow(InspIntensite, QStringLiteral("dx") + QLatin1String(field) + QStringLiteral("N"),
                           QLatin1String(field), tr(caption), TcxEditKind::Text, &normal);
        row.Properties().EditProperties().ReadOnly = true;
    }
}

void TTrForm::BuildDiversPage()
{
    InspDivers = AddGrid(TSDivers, QStringLiteral("InspDivers"));
    auto& criteria = InspDivers->AddCategory(tr("Critères de calcul"));
    for (const auto& [field, caption] :
         {std::pair{"IsCalcSI", "Surcharges"}, std::pair{"IsCalcDU", "Chute de tension"},
          std::pair{"IsCalcCI", "Contacts Indirects"}, std::pair{"IsCalcCC", "Court-circuit"}}) {
        auto& row = AddRow(InspDivers, QStringLiteral("dxDB") + QLatin1String(field), QLatin1String(field),
                           tr(caption), TcxEditKind::Check, &criteria);
        // Changing a criterion also raises FOptionCalculModified, apart from the ordinary modified
        // state. The notice waits for FInitialized, so loading a record does not open it.
        row.Properties().EditProperties().OnChange = [this](QObject*) {
            FState.FOptionCalculModified = true;
            FState.SetModified(true);
            if (FState.FInitialized)
                ShowDistributionCriteriaNotice(this, *FerTabs);
        };
    }
}

// Loads one transformer into the form. `recCir` may be null: the feeder is then looked up by the
// mark in the record, and the type, contents and earthing system are read-only. The steps depend
// on one another: the feeding circuit gives the primary's contents, the contents rules need those,
// and the type rules come after both.
void TTrForm::FirstInit(const TRecTab& data, const TRecASI& asi, const TRecCir* recCir, bool verrou, bool tabAval)
{
    // 1, 3. The record at opening; no handler acts until the end.
    FState.FActualState = -1;
    // The record as received is kept apart, as is its untrimmed mark, which BtnOKClick needs to
    // find the board in the list after a renaming.
    FRecInitial = data;
    FInitalRepereTab = data.TabData.RepTab.text();
    // Silences the change handlers while the fields are being filled.
    FState.FInitialized = false;
    for (platform::TcxDBVerticalGrid* grid : {dxDBEnhInspectorICCdUN, dxDBEnhInspectorICCdUS})
        for (platform::TcxCustomRow* r : grid->AllRows())
            if (r->objectName().startsWith(QLatin1String("dxInspICCMaxTabTri")) ||
                r->objectName().startsWith(QLatin1String("dxInspICCMaxTabMono")) ||
                r->objectName().startsWith(QLatin1String("dxInspIDTab")))
                r->SetExpanded(false);
    // 5. The copies.
    DataTab = data;
    DataASi = asi;
    FIsTabAval = tabAval;
    FState.FModified = false;
    // 6. The terminal section list.
    InitListeSectionsBornes();
    // 7. The mark, the stored impedances.
    RepTabDeb = data.TabData.RepTab.text().trimmed();
    // Kept aside so that BtnOKClick can restore it over whatever the form holds by then.
    DonInfoData = data.InfoData;
    // Cleared first, so that a feeder not found below leaves an empty circuit and not the one from
    // an earlier opening.
    RecCir = TRecCir{};
    // 8. The feeding circuit.
    FFromCir = recCir != nullptr;
    if (recCir) {
        RecCir = *recCir;
    } else {
        // The normal feeder comes first; the CircAmontS mark is used only when it is empty.
        const QString feeder =
            data.TabData.CircAmontN.isEmpty() ? data.TabData.CircAmontS.text() : data.TabData.CircAmontN.text();
        if (!feeder.isEmpty() && CurDoc.Circuits().NoItem(feeder) > 0)
            CurDoc.LitCir(feeder, RecCir);
    }
    for (const char* field : {"TabNeutre", "ContenuTab", "TypeTransfo"})
        if (platform::TcxDBEditorRow* row = InspTransfo->RowByFieldName(QLatin1String(field)))
            row->Properties().EditProperties().ReadOnly =
                !FFromCir || (QLatin1String(field) != QLatin1String("TypeTransfo") && DataTab.TypeTransfo == 1);
    // 9. The feeder's mark, the lock, the contents.
    FRepCir = RecCir.DataSais.RepCir.text();
    FState.Verrouille = RecCir.DataSais.Verrou || verrou;
    // The lock at opening, against which BtnOKClick decides whether the feeding circuit must be
    // rewritten.
    FCirVerrouille = FState.Verrouille;
    InitFormLock();
    // A record without contents takes those of the feeding cable. This must come before
    // MajContenu, which decodes the conductors from them.
    if (DataTab.HorsData.ContenuTab == TContenu::tcNeant)
        DataTab.HorsData.ContenuTab = RecCir.DataSais.CabContenu;
    FContenuPrim = RecCir.DataSais.CabContenu;
    // 9. The standard powers.
    InitListePuissances();
    // 10. The contents rules; into the dataset.
    TransfertData(nullptr);
    // Needs FContenuPrim and RecCir, both set above. The transfer after it takes over the
    // corrected contents and conductors.
    MajContenu();
    TransfertData(nullptr);
    // 12. The places: the ends of the cable routes.
    RemplitLieux(InspTransfo->RowByFieldName(QStringLiteral("PtTab")));
    // 17. The incoming terminal block.
    ShowTerminalBlocks(true, false);
    // 13. The voltage display.
    SetVoltageFormat(PhaseOfContents(DataTab.HorsData.ContenuTab), DataTab.TabData.UsTab);
    // 18. The stored UPS values.
    FCalculASI = DataTab.CalculASI;
    // 19. The characterisation modes: by Ukr under a standard of group A.
    if (IsNormeGroupeA(CurDoc.FRecCan.DefVar.CODE_NORME)) {
        // Hides modes 4 and 5 with the mask 16 + 32 = 48, and the mode is set to 2. It comes
        // before MajCaracteristiques, which picks the rows by mode.
        FerTabs->SetLstMasque(QStringLiteral("CaractSource"), (std::int64_t(1) << 4) | (std::int64_t(1) << 5));
        InitFormDBEditors(this, QStringLiteral("CaractSource"));
        DataTab.CaractSource = 2;
    } else {
        FerTabs->SetLstMasque(QStringLiteral("CaractSource"), 0);
        InitFormDBEditors(this, QStringLiteral("CaractSource"));
    }
    MajCaracteristiques();
    // 20. The UPS page.
    FASIForm->FirstInit(DataASi, DataTab.HorsData.ErroneTab != 0, true);
    InitPresenceASI();
    // 21. The no-load voltage.
    InitTensionVide();
    // 15. A new UPS opens on its page.
    if (DataTab.HorsData.ASI_Oui && DataASi.AsiData.ASI_Puissance == 0 &&
        PageControl->isTabVisible(PageControl->indexOf(TSASI)))
        PageControl->setCurrentWidget(TSASI);
    // 26. Type 2 needs a TT or TN upstream network.
    const TCAmont* amont = CurDoc.Amont();
    // The calculated upstream network decides when there is one, and the upstream board's earthing
    // system otherwise.
    const uint8_t upstreamSchema = amont ? amont->FSchemaA : TableauAmont().TabData.TabNeutre;
    // Bit 2, a mask of 4, removes type 2 from the list. MajTypeTransfo below also corrects a
    // record that already holds it.
    FerTabs->SetLstMasque(QStringLiteral("TypeTransfo"),
                          upstreamSchema != 2 && upstreamSchema != 3 ? (std::int64_t(1) << 2) : 0);
    InitFormDBEditors(this, QStringLiteral("TypeTransfo"));
    // 27.
    MajTypeTransfo();
    MajRaccLEP();
    // 25. The vital label.
    DisplayVital();
    // 24. The navigation list.
    RemplitNavigation();
    MajTitre();
    // 11, 14. The state picture; the form is ready.
    FState.DisplayState(DataTab.HorsData.ErroneTab == 2, Host);
    // The dataset must be in edit mode before the user reaches the fields.
    if (FerTabs->State() != platform::TDataSetState::dsEdit)
        FerTabs->Edit();
    // The grids' coded lists drop down without the entries their fields hide.
    HookFormImageComboDropDowns(this);
    // Set last: from here on a change in a field runs its rule.
    FState.FInitialized = true;
}

// Fills in a no-load voltage only when the record has none (0 or less), so a stored value is kept.
// It is also called when the transformer leaves type 2, to give the row back its normal access.
void TTrForm::InitTensionVide()
{
    if (DataTab.UVideTransfo <= 0) {
        DataTab.UVideTransfo = UVideTransfoDefaut(DataTab.TabData.UsTab);
        FerTabs->SetFieldValue(QStringLiteral("UVideTransfo"), DataTab.UVideTransfo);
    }
    // Editable for the standards of group B only.
    const int code = CurDoc.FRecCan.DefVar.CODE_NORME;
    // Code 0 leaves the row editable too: it is read-only under code 15, editable under code 104
    // and under 0.
    if (platform::TcxDBEditorRow* row = InspTransfo->RowByFieldName(QStringLiteral("UVideTransfo")))
        row->Properties().EditProperties().ReadOnly = code != 0 && !IsNormeGroupeB(code);
}

// Prepares the record for saving. The edits are committed first, as the later steps read and
// change the record they produce, and the transfer to the dataset comes after the marks so that it
// includes them.
void TTrForm::BtnOKClick()
{
    // 1-3. Pending values committed, the UPS page's record taken.
    CommitEdits();
    // 4. The stored values, not the ones shown.
    DataTab.InfoData = DonInfoData;
    DataTab.CalculASI = FCalculASI;
    // 5. A board whose single-line view has no arrival yet takes its mode
    // on the first column (the view's own count is not known here: 12). It
    // goes with the board's next write: an OK that changed nothing still
    // writes nothing.
    AffecteTabTypeColArr(DataTab, 12);
    // 6. Redraw and recalculation marks; the sums under the mark the list knows.
    if (CirForceModif || (FState.FModified && DataTab.HorsData.ErroneTab == 2)) {
        // Arrivals with bit 1 or 2 set also receive bit 8, so 1 becomes 9, while a column holding
        // 4 or 0 is left alone.
        for (int i = 1; i <= 12; ++i)
            if (DataTab.TypColArr.at(i) & 3)
                DataTab.TypColArr.set(i, uint8_t(DataTab.TypColArr.at(i) | 8));
        DataTab.DataUnifN.WfStPage |= 8;
        DataTab.DataUnifS.WfStPage |= 8;
        if (DataTab.HorsData.ErroneTab == 2)
            CurDoc.FDistribARecalculer = true;
        // The sums are skipped when the document must not be modified, when the form has a host or
        // when there are no circuits.
        if (!CurDoc.GetModifInterdite() && !Host && CurDoc.Circuits().Count() > 0) {
            const QString mark = DataTab.TabData.RepTab.text();
            // The list still knows the board by its opening mark, so that mark, cut to 25
            // characters, stands in during the call. The new one is put back on both paths;
            // without the catch, a failure would leave the record under its old name.
            DataTab.TabData.RepTab.setText(FInitalRepereTab.left(25));
            try {
                CurDoc.Tableaux().SigmaIT(DataTab);
            } catch (...) {
                DataTab.TabData.RepTab.setText(mark);
                throw;
            }
            DataTab.TabData.RepTab.setText(mark);
        }
    }
    // 7.
    TransfertData(nullptr);
    // 8. A lock changed here is the feeding circuit's.
    if (FState.Verrouille != FCirVerrouille && !FRepCir.isEmpty()) {
        // The circuit is read again and not taken from RecCir, so that only the lock differs from
        // what is stored. The previous state goes along with the write.
        TRecCir feeder{};
        if (CurDoc.LitCir(FRepCir, feeder)) {
            const TRecCir old = feeder;
            feeder.DataSais.Verrou = FState.Verrouille;
            CurDoc.EcritCir(FRepCir, feeder, &old);
        }
    }
    // 9. No UPS any more: its name is free again.
    if (!DataTab.HorsData.ASI_Oui && !DataASi.AsiData.ASI_Repere.isEmpty())
        if (TAfrListItems* ups = CurDoc.ListOfUndoType(kUndoASI))
            ups->SetUniqueName(DataASi.AsiData.ASI_Repere.text(), false);
}

// A UPS is refused behind a battery source (nature 8) and for types 1 and 2. With no normal
// source, only the type decides.
bool TTrForm::ASIPossible() const
{
    const TSourceData* normale = CurDoc.SourceNormale();
    const bool battery = normale && normale->FData.NatSource == 8;
    return !battery && DataTab.TypeTransfo != 1 && DataTab.TypeTransfo != 2;
}

// The label disappears when there is no text, which is the case outside the vital-supply standards
// and for a kind of 0.
void TTrForm::DisplayVital()
{
    const QString text = TexteTransfoVital(CurDoc.FRecCan.DefVar.CODE_NORME, int(DataTab.VitalTab));
    LblTrVital->setText(text);
    LblTrVital->setVisible(!text.isEmpty());
}

} // namespace fer
