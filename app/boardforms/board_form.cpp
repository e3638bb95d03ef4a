/*
 * Builds and runs the property form of a board, whose pages are grids bound to the dataset FerTabs
 * beside a working record, DataTab. The constructor creates pages and rows, FirstInit loads a
 * record and applies the rules to it, page changes refresh what is shown, and BtnOKClick settles
 * the record that the caller then copies back. RelireDonnees brings grid edits into DataTab and
 * TransfertData reloads the dataset from it, so code that changes one side must keep the other in
 * step. FState.FInitialized is false during loading and makes the handlers that test it ignore
 * changes no user made.
 */
#include "boardforms/board_form.h"
#include "boardforms/arc_flash_page.h"
#include "boardforms/board_balance_rows.h"
#include "boardforms/board_feeders_caption.h"
#include "boardforms/criteria_notice.h"
#include "document/enclosure_sheet_undo.h"
#include "boardforms/distribution_form_lock.h"
#include "boardforms/ups_network_check_window.h"

#include "platform/dbcontrols/grid_style.h"

#include "boardforms/board_mark_rule.h"
#include "boardforms/distribution_field_rules.h"
#include "boardforms/board_protection_rows.h"
#include "boardforms/short_circuit_rows.h"
#include "boardforms/distribution_form_host.h"
#include "boardforms/protection_choice_modes.h"
#include "boardforms/ups_page.h"
#include "boardforms/transformer_field_rules.h"
#include "controls/field_classes_ex.h"
#include "boards/board_list.h"
#include "controls/value_lists.h"
#include "catalogues/catalogue_files.h"
#include "protection/device_file_slots.h"
#include "calcrules/board_feeders.h"
#include "calcrules/earth_presence.h"
#include "calculation/c_amont.h"
#include "calculation/upstream_impedances.h"
#include "circuits/list_circuits.h"
#include "controls/editor_helpers.h"
#include "document/source_data.h"
#include "editing/supply_modes.h"
#include "records/tt_rec.h"
#include "editing/ups_possible.h"
#include "catalogues/print_module.h"
#include "controls/enclosure_info_form.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/enclosure_sheets.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/balance_unit.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/sql/sql_connection.h"
#include "services/main_window_services.h"

#include <QCheckBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

using platform::TcxEditKind;

// The pages are all added before any is filled, and the tab order is the order of the AddPage
// calls. Rows and buttons are created once here; FirstInit later only changes their values,
// visibility and read-only states.
TTabForm::TTabForm(TProjectDocument& doc, QWidget* parent)
    : TDistributionFormBase(doc, QStringLiteral("TabForm"), QStringLiteral("PCTableau"), parent)
{
    setWindowTitle(tr("Tableau"));
    PCTableau = PageControl;
    CreateFormCommands(kBoardFormHelpContext, QStringLiteral("Board"));
    // The title labels above the pages: the board's mark and what feeds it.
    auto* titles = new QHBoxLayout;
    ShortStyle = new QLabel(this);
    ShortStyle->setObjectName(QStringLiteral("ShortStyle"));
    QFont bold = ShortStyle->font();
    bold.setBold(true);
    ShortStyle->setFont(bold);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LblTabVital = new QLabel(this);
    LblTabVital->setObjectName(QStringLiteral("LblTabVital"));
    LblTabVital->setVisible(false);
    titles->addWidget(ShortStyle);
    titles->addWidget(LblTabVital);
    titles->addStretch(1);
    titles->addWidget(FLock->Button(this));
    titles->addWidget(Label1);
    // Index 0 puts the titles above the page control the base class has already laid out. The cast
    // relies on the form's layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, titles);
    TSTableau = AddPage(QStringLiteral("TSTableau"), tr("Tableau"));
    TSProtection = AddPage(QStringLiteral("TSProtection"), tr("Protection"));
    AddUpsPage();
    TSICC_Du = AddPage(QStringLiteral("TSICC_Du"), tr("Ik/ΔU"));
    TSImpedance = AddPage(QStringLiteral("TSImpedance"), tr("Impédances"));
    TSIntensite = AddPage(QStringLiteral("TSIntensite"), tr("Intensités"));
    TSSchematique = AddPage(QStringLiteral("TSSchematique"), tr("Schématique"));
    TSDivers = AddPage(QStringLiteral("TSDivers"), tr("Options"));
    TSArmoire = AddPage(QStringLiteral("TSArmoire"), tr("Spécifications"));
    new TArcFlashPage(*this);
    BuildTableauPage();
    // Added after the page's grid so that it sits below it. It stays hidden until PCTableauChange
    // finds that a comparison is possible.
    btVerifASI = new QPushButton(tr("Test ASI..."), TSTableau);
    btVerifASI->setObjectName(QStringLiteral("btVerifASI"));
    btVerifASI->setVisible(false);
    TSTableau->layout()->addWidget(btVerifASI);
    connect(btVerifASI, &QPushButton::clicked, this, [this] { btVerifASIClick(); });
    BuildProtectionPage();
    BuildShortCircuitPage(TSICC_Du);
    BuildImpedancePage(TSImpedance);
    // Must follow the building of the impedance page, because the rows are attached to categories
    // looked up there by object name.
    BuildZPhTeAmRows();
    BuildIntensitePage();
    BuildSchematiquePage(TSSchematique, true);
    BuildDiversPage();
    BuildArmoirePage();
    FinishCreate();
    InstallFieldKeyPress({QStringLiteral("dxDesiTab"), QStringLiteral("dxRepTab"), QStringLiteral("dxkFoistT"),
                          QStringLiteral("dxRepProtN"), QStringLiteral("dxRepProtS"), QStringLiteral("dxNoPlan"),
                          QStringLiteral("dxNumBornierN"), QStringLiteral("dxNumBornierS"),
                          QStringLiteral("dxNumBornier"), QStringLiteral("dxDBkDeclasstTh"),
                          QStringLiteral("dxDBkDeclasstFus")});
    // Connected once the pages exist, so that the currentChanged signals QTabWidget emits while
    // pages are being added do not reach the handler.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PCTableauChange(); });
    WireFormCommands();
}

// Exceptions are swallowed around the default-sheet write because one leaving a destructor would
// end the program. Nothing is copied unless the sheet page was opened (Qry exists), its box is
// ticked and the sheet was read without failure.
TTabForm::~TTabForm()
{
    // The sheet as stored becomes the project's default when asked.
    try {
        if (FIsTabAval && Qry && CHKDefaultOpts->isChecked() && CurDoc.DB_CFG && !FArmoireEchec) {
            // A query that is closed or still in edit is reloaded by the board's GUID, so that the
            // defaults are taken from stored rows and not from a half-finished edit.
            if (!Qry->Active() || Qry->Editing())
                InitialiseQry(DataTab.TabEx.GUID.text());
            SetDefaultInfArmoire(*CurDoc.DB_CFG, *Qry);
        }
    } catch (...) {
    }
    if (FInfosArmoireForm)
        FInfosArmoireForm->FormClose();
}

// PnlArmoire starts as an empty holder; EditArmoire moves the enclosure inspector into it the
// first time the page is shown.
void TTabForm::BuildArmoirePage()
{
    PnlArmoire = new QWidget(TSArmoire);
    PnlArmoire->setObjectName(QStringLiteral("PnlArmoire"));
    auto* layout = new QVBoxLayout(PnlArmoire);
    layout->setContentsMargins(0, 0, 0, 0);
    TSArmoire->layout()->addWidget(PnlArmoire);
    auto* bottom = new QHBoxLayout;
    CHKDefaultOpts = new QCheckBox(tr("Options par défaut"), TSArmoire);
    CHKDefaultOpts->setObjectName(QStringLiteral("CHKDefaultOpts"));
    BtnDefValues = new QPushButton(tr("Appliquer les valeurs par défaut"), TSArmoire);
    BtnDefValues->setObjectName(QStringLiteral("BtnDefValues"));
    bottom->addWidget(CHKDefaultOpts);
    bottom->addStretch(1);
    bottom->addWidget(BtnDefValues);
    static_cast<QVBoxLayout*>(TSArmoire->layout())->addLayout(bottom);
    connect(BtnDefValues, &QPushButton::clicked, this, [this] { BtnDefValuesClick(); });
    const TMainWindowServices* main = MainWindowServices();
    // Without main window services the page stays visible; with them the setting decides.
    PageControl->setTabVisible(PageControl->indexOf(TSArmoire), !main || main->InfoArmoireVisible());
}

// One reason is enough to make the sheet read-only. FArmoireEchec is among them because saving
// over a sheet that could not be read would replace data the user never saw, and without DB_CFG
// there is nowhere to write.
bool TTabForm::ArmoireReadOnly() const
{
    return !FIsTabAval || CurDoc.GetModifInterdite() || FState.Verrouille || FArmoireEchec || !CurDoc.DB_CFG;
}

// Runs after the tab has already changed, which is why FPageActive remembers the page being left.
// The leaving rules come first, so that their changes are in DataTab before the new page is
// refreshed. Before FirstInit has finished, only the active page is recorded.
void TTabForm::PCTableauChange()
{
    QWidget* page = PageControl->currentWidget();
    // The page left.
    if (FPageActive && FPageActive != page)
        PCTableauPageChanging(FPageActive);
    FPageActive = page;
    if (!FState.FInitialized)
        return;
    // 1. The UPS check button, a comparison tool.
    btVerifASI->setVisible(VerifASIPossible());
    // 2. The edits of the page left, read back.
    if (FIsTabAval && page != TSIntensite && page != TSICC_Du && page != TSImpedance)
        RelireDonnees(DataTab);
    // 3. The feeders as they are now.
    if (page == TSIntensite || page == TSProtection)
        RefreshFeeders();
    // 5. The calculation criteria.
    if (page == TSDivers) {
        // On network types 2 and 3 the criteria are open only when the normal arrival device is of
        // kind 1. With type 2 and ProtTabN 15 the four rows are disabled; with type 2 and ProtTabN
        // 1, or with type 1, they are enabled.
        const bool otherNetwork = DonCirN.TypeReseau == TTypeReseau(2) || DonCirN.TypeReseau == TTypeReseau(3);
        const bool enabled = !otherNetwork || DataTab.TabData.ProtTabN == 1;
        for (const char* field : {"IsCalcSI", "IsCalcDU", "IsCalcCI", "IsCalcCC"})
            if (platform::TcxDBEditorRow* row = InspDivers->RowByFieldName(QLatin1String(field)))
                ApplyRowStyles(row, enabled, nullptr, nullptr);
    }
    // 7. The Protection page.
    if (page == TSProtection)
        ProtectionPageShown();
    // 8. The impedance page.
    if (page == TSImpedance)
        ImpedancePageShown();
    // 9. The short-circuit page.
    if (page == TSICC_Du)
        IkPageShown();
    // The sheet is loaded on demand, so a form whose sheet page is never shown reads no enclosure
    // data, and WriteArmoire then has nothing to save.
    if (page == TSArmoire)
        EditArmoire();
}

// RecCir is part of the test because btVerifASIClick dereferences it. The upstream calculation
// must also have found a UPS on at least one side.
bool TTabForm::VerifASIPossible() const
{
    const TMainWindowServices* main = MainWindowServices();
    const TCAmont* amont = CurDoc.Amont();
    return main && main->CompareVersion() && RecCir && amont && (amont->FAsiTrouveN || amont->FAsiTrouveS);
}

void TTabForm::btVerifASIClick()
{
    // Tested again on the click, since the button's visibility is only refreshed when the page
    // changes.
    if (!VerifASIPossible())
        return;
    // The host calculates first, and DataTab is copied into the record for the comparison only
    // afterwards.
    if (Host)
        Host->BtnCalculClick();
    TTRec board{};
    board.Tab = DataTab;
    AfficheVerifASI(CurDoc, *RecCir, board, false);
}

// Refreshes one feeder copy only: the backup's in mode 3, the normal one in modes 1 and 2. The
// data come from the circuit being edited with the board if there is one, else from the stored
// circuit of that mark, else from the project's source.
void TTabForm::RefreshFeeders()
{
    const uint8_t mode = GetModeTabActuel();
    const bool backup = mode == 3;
    TRecCir& feeder = backup ? DonCirS : DonCirN;
    const QString mark = (backup ? DataTab.TabData.CircAmontS : DataTab.TabData.CircAmontN).text();
    if (RecCir) {
        feeder = *RecCir;
    } else if (!CurDoc.LitCir(mark, feeder)) {
        const TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
        // No circuit has this mark, so a blank record stands in for the source: its current is the
        // source's InConso, or 0 when there is no source, and its KSurC is 1. Starting from a
        // blank record keeps nothing of the feeder read before.
        feeder = TRecCir{};
        feeder.DataResult.IBC = source ? source->FData.InConso : 0;
        feeder.DataHors.KSurC = 1.0f;
    }
}

// Run each time the Protection page is shown. Unused devices are cleared first, then the
// inspectors, choice modes and read-only states are set from what remains.
void TTabForm::ProtectionPageShown()
{
    // 3. A supply the board does not have carries no device.
    const auto clear = [&](bool backup) {
        // Works on a copy of the side and changes both holders of the data: the dataset field by
        // field, only where something is set, then DataTab through SetProtSide. Clearing one alone
        // would let the old device come back at the next transfer between them.
        TProtSide s = GetProtSide(DataTab, backup);
        if (!s.FicConstT.isEmpty())
            FerTabs->SetFieldValue(SideField("FicConstT", backup), QString());
        if (!s.RefInterne.isEmpty())
            FerTabs->SetFieldValue(SideField("RefInterne", backup), QString());
        if (s.CalProt != 0)
            FerTabs->SetFieldValue(SideField("CalProt", backup), 0.0);
        s.FicConstT.clear();
        s.RefInterne.clear();
        s.CalProt = 0;
        SetProtSide(DataTab, backup, s);
    };
    // Mode 1 has no backup supply and mode 3 no normal one; mode 2 has both, so nothing is
    // cleared.
    if (DataTab.HorsData.ModeTab == 1)
        clear(true);
    else if (DataTab.HorsData.ModeTab == 3)
        clear(false);
    // 4. The inspectors of the devices edited, their catalogue files checked.
    ProtNInspector->setVisible(FAvecProtNormal);
    ProtSInspector->setVisible(FAvecProtSecours);
    if (FAvecProtNormal) {
        VerifFicConstTab(false);
        MajLignesDispositifs(false);
        MajLignesDescription(false);
    }
    if (FAvecProtSecours) {
        VerifFicConstTab(true);
        MajLignesDispositifs(true);
        MajLignesDescription(true);
    }
    FState.DisplayState(DataTab.HorsData.ErroneTab != 0, Host);
    // 8-9. Choice modes and read-only states of each side.
    const uint8_t mode = GetModeTabActuel();
    // The two blocks are not exclusive. Mode 2 with a separate backup network runs both; mode 2
    // without one runs only this block; mode 1 with a separate network also runs the second, which
    // then makes the backup fields read-only.
    if (mode == 1 || mode == 2) {
        MajModeChoix(false);
        EtatChampsAlimN(!FIsTabAval || FState.Verrouille || DataTab.TabData.ProtTabN == 15);
    }
    if (mode == 3 || FSecSepare) {
        MajModeChoix(true);
        EtatChampsAlimS(mode == 1 || !FIsTabAval || FState.Verrouille || DataTab.TabData.ProtTabS == 15);
    }
}

// Called on a tab change and also by BtnOKClick with the current page, so that the page open at OK
// gets the same closing work as one the user left.
void TTabForm::PCTableauPageChanging(QWidget* left)
{
    // Leaving the Protection page: a setting typed is checked, a device
    // without its maker's code takes its file's.
    if (left == TSProtection && FState.FInitialized) {
        // The pending setting is checked through the last changed row, and both markers are then
        // reset so that the same entry is not checked again on the next exit.
        if (FFieldModified && FRowChanged)
            IrDiffTRowExit(FRowChanged);
        FFieldModified = false;
        FRowChanged = nullptr;
        ReInitCodeConstTKR();
    }
    // Leaving the UPS page: its changes ask for the board's recalculation.
    if (left == TSASI && FASIForm) {
        // State 2 asks for recalculation. It is written to the record and to the dataset together,
        // and skipped when already set.
        if (FASIForm->FARecalculerTableau && DataTab.HorsData.ErroneTab != 2) {
            DataTab.HorsData.ErroneTab = 2;
            FerTabs->SetFieldValue(QStringLiteral("ErroneTab"), uint8_t(2));
            FState.DisplayState(true, Host);
        }
        // The UPS record is taken back on each exit, changed or not. The flag is combined by "or"
        // so that a change made on another page is not forgotten.
        DataASi = FASIForm->GetDataAsi();
        FState.FModified = FState.FModified || FASIForm->GetModified();
    }
}

bool TTabForm::ArmoireOuverte() const { return Qry && Qry->Active(); }

// Qry must exist: the callers either create it just before or have tested it.
void TTabForm::InitialiseQry(const QString& guid)
{
    Qry->InitialiseQry(guid);
}

// Fills the enclosure page and returns false only while the form is not initialised. It returns
// true for a sheet already loaded and also for one that failed to read, so the result does not
// tell that data are present.
bool TTabForm::EditArmoire()
{
    if (!FState.FInitialized)
        return false;
    // 1. The form's own enclosure dataset.
    if (!FerArmoire) {
        FerArmoire = CreateRecordDataset(QStringLiteral("FerArmoire"));
        FArmoireSource = std::make_unique<platform::TDataSource>(FerArmoire.get());
    }
    const QString guid = DataTab.TabEx.GUID.text();
    // A sheet that could not be read was told once; its page stays read-only.
    if (FArmoireEchec)
        return true;
    // 2. Already loaded for this board.
    if (FerArmoire->Active() && FerArmoire->RecordCount() > 0) {
        // The loaded sheet is kept only when its GUID is the board's, compared without case. This
        // keeps unsaved edits when the user leaves the page and comes back.
        platform::TField* g = FerArmoire->FindField(QStringLiteral("GUID"));
        FerArmoire->First();
        if (g && g->AsString().compare(guid, Qt::CaseInsensitive) == 0)
            return true;
    }
    // 3. The enclosure form's grid moves into the page, then the sheet is loaded.
    FState.FInitialized = false;
    // Created once. Its inspector is moved into this page while the enclosure form itself stays
    // hidden and goes on handling the inspector, so that form must live as long as the page. It is
    // a child of this form, which owns it.
    if (!FInfosArmoireForm) {
        FInfosArmoireForm = new TInfosArmoireForm(this);
        FInfosArmoireForm->hide();
        PnlArmoire->layout()->addWidget(FInfosArmoireForm->dxDBEnhInspector1);
        FInfosArmoireForm->FCurDoc = &CurDoc;
        FInfosArmoireForm->SetDataSource(FArmoireSource.get());
        // The label is looked up at each call in the print module's current language; without a
        // module it is empty.
        FInfosArmoireForm->LabelOfField = [](const QString& field) {
            TPrintModule1* module = PrintModule1();
            return module ? module->LabelOfField(false, QStringLiteral("ARM"), false, module->FCurrentLanguageShort,
                                                 field)
                          : QString();
        };
    }
    FerArmoire->Close();
    FerArmoire->Open();
    // The coded fields' lists, once the fields exist.
    LoadPickLists(*FerArmoire, {});
    try {
        if (CurDoc.DB_CFG) {
            if (!Qry)
                Qry = std::make_unique<TArmoireQry>(*CurDoc.DB_CFG);
            InitialiseQry(guid);
            // A board without a stored sheet gets one in the form's dataset only, identified by
            // its GUID and mark and filled with the project's defaults. Nothing is written to the
            // database before WriteArmoire. A board with an empty GUID gets no record at all,
            // since the sheet could not be found again.
            if (Qry->RecordCount() == 0 && !guid.isEmpty()) {
                FerArmoire->Append();
                FerArmoire->Field(0).SetAsString(guid);
                FerArmoire->Field(1).SetAsString(DataTab.TabData.RepTab.text());
                GetDefaultInfArmoire(*CurDoc.DB_CFG, *FerArmoire);
                FerArmoire->Post();
            } else if (Qry->RecordCount() > 0) {
                ArmoireQry2FerDB(*Qry, *FerArmoire);
            }
        }
    } catch (const std::exception& e) {
        // Told once; the page stays read-only so that no edit is lost silently.
        FArmoireEchec = true;
        // The failure may come between Append and Post, so an unfinished record is dropped before
        // the dataset is used again below.
        if (FerArmoire->State() != platform::TDataSetState::dsBrowse)
            FerArmoire->Cancel();
        ShowMessageEx(tr("La fiche de fabrication de l'armoire n'a pas pu être lue :\n%1").arg(QString::fromUtf8(e.what())),
                      this);
    }
    if (FerArmoire->Active())
        FerArmoire->First();
    // Computed after the reading, because a failure there has just set FArmoireEchec, which makes
    // the page read-only.
    FInfosArmoireForm->FModifInterdite = ArmoireReadOnly();
    FInfosArmoireForm->dxEdit1->setText(DataTab.TabData.DesiTab.text().left(50));
    FInfosArmoireForm->FormShow();
    BtnDefValues->setEnabled(!FInfosArmoireForm->FModifInterdite);
    // Handlers were silenced during the loading; leaving this false would make the form ignore
    // later page changes and edits.
    FState.FInitialized = true;
    return true;
}

// The enclosure form exists only once its page has been shown; until then the button has no
// effect.
void TTabForm::BtnDefValuesClick()
{
    if (FInfosArmoireForm)
        FInfosArmoireForm->BtnDefValuesClick();
}

// Saves the enclosure sheet at OK. It returns early when the page was never opened, the reading
// failed, the project may not be changed or nothing was edited. QryUpdated is reset first so that
// it never keeps the result of an earlier call.
void TTabForm::WriteArmoire()
{
    QryUpdated = false;
    if (CurDoc.GetModifInterdite() || !Qry || !FerArmoire || !FInfosArmoireForm || FArmoireEchec ||
        !FerArmoire->Active())
        return;
    // The inline editor is closed before the test for changes, so that a value still being typed
    // can be counted.
    FInfosArmoireForm->dxDBEnhInspector1->HideEdit();
    const bool modified = FInfosArmoireForm->FModified || FerArmoire->Modified();
    if (!modified)
        return;
    try {
        // A record still in edit or insert is posted first, because the copy to the query below is
        // made from the dataset.
        if (FerArmoire->State() == platform::TDataSetState::dsEdit ||
            FerArmoire->State() == platform::TDataSetState::dsInsert)
            FerArmoire->Post();
        // The query must be open on a sheet before its GUID is compared with the one about to be
        // written.
        if (!Qry->Active())
            InitialiseQry(DataTab.TabEx.GUID.text());
        // The rows about to change, for the undo of the edit.
        const QString written = FerArmoire->FieldByName(QStringLiteral("GUID")).AsString();
        JournalEnclosureSheet(CurDoc, written);
        // When the query stands on another sheet than the one written, both are journaled, so that
        // the undo covers the rows of each.
        if (Qry->Guid().compare(written, Qt::CaseInsensitive) != 0)
            JournalEnclosureSheet(CurDoc, Qry->Guid());
        // Errors reported during the copy are gathered and shown in a single message.
        QStringList errors;
        ArmoireFerDB2Qry(*Qry, *FerArmoire, [&errors](const QString& e) { errors << e; });
        if (!errors.isEmpty())
            ShowMessageEx(errors.join(QLatin1Char('\n')), this);
        QryUpdated = true;
        FInfosArmoireForm->FModified = false;
        CurDoc.SetAffModified(true);
    } catch (const std::exception& e) {
        ShowMessageEx(tr("La fiche de fabrication de l'armoire n'a pas pu être enregistrée :\n%1")
                          .arg(QString::fromUtf8(e.what())),
                      this);
    }
}

// Each row is tied to a dataset field by its second name. The handlers are attached at the end
// through RowByFieldName, so a row must be added before that loop and its field name must stay the
// same in both places.
void TTabForm::BuildTableauPage()
{
    InspTableau = AddGrid(TSTableau, QStringLiteral("InspTableau"));
    auto& board = InspTableau->AddCategory(tr("Tableau"));
    AddRow(InspTableau, QStringLiteral("dxDesiTab"), QStringLiteral("DesiTab"), tr("Désignation"), TcxEditKind::Text,
        &board);
    dxRepTab = &AddRow(InspTableau, QStringLiteral("dxRepTab"), QStringLiteral("RepTab"),
                    tr("Repère du tableau (25 caractères)"), TcxEditKind::Text, &board);
    // The mark has its own validation because a typed name must be checked against the project's
    // other distributions and shown in the title.
    dxRepTab->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString& text, bool& error) {
        dxRepTabValidate(value, text, error);
    };
    auto& diversity = AddRow(InspTableau, QStringLiteral("dxkFoistT"), QStringLiteral("kFoistT"),
                             tr("Coefficient de foisonnement"), TcxEditKind::Spin, &board);
    diversity.Properties().EditProperties().OnChange = [this](QObject* sender) { dxkFoistTExit(sender); };
    AddRow(InspTableau, QStringLiteral("dxPtTab"), QStringLiteral("PtTab"), tr("Lieu"), TcxEditKind::Combo, &board);
    AddRow(InspTableau, QStringLiteral("dxContenuTab"), QStringLiteral("ContenuTab"), tr("Contenu"),
        TcxEditKind::ImageCombo, &board);
    AddRow(InspTableau, QStringLiteral("dxTabNeutre"), QStringLiteral("TabNeutre"), tr("Schéma de liaison à la terre"),
        TcxEditKind::ImageCombo, &board);
    // The network comes from upstream: never typed here.
    dxUsTab = &AddRow(InspTableau, QStringLiteral("dxUsTab"), QStringLiteral("UsTab"), tr("Tension de service en charge"),
                   TcxEditKind::Spin, &board);
    dxUsTab->Properties().EditProperties().ReadOnly = true;
    dxU0Tab = &AddRow(InspTableau, QStringLiteral("dxU0Tab"), QStringLiteral("U0Tab"), tr("Tension à vide"),
                      TcxEditKind::Spin, &board);
    dxU0Tab->Properties().EditProperties().ReadOnly = true;
    dxU0Tab->Properties().Hint = tr("Tension à vide du réseau : la tension de service par le coefficient de la norme");
    for (const char* field : {"ContenuTab", "TabNeutre"})
        InspTableau->RowByFieldName(QLatin1String(field))->Properties().EditProperties().ReadOnly = true;
    AddRow(InspTableau, QStringLiteral("dxDBCKAvecAsi"), QStringLiteral("ASI_Oui"), tr("Présence A.S.I."),
        TcxEditKind::Check, &board);

    // The two supply categories are kept as members because DispositionN and DispositionS show or
    // hide a whole supply through them.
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

    for (const bool backup : {false, true}) {
        // Device marks: the letters before the first digit in upper case.
        platform::TcxDBEditorRow* mark = InspTableau->RowByFieldName(SideField("RepereProt", backup));
        mark->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString&, bool& error) {
            // No mark is refused: the typed text is replaced by its normalised form. The form is
            // marked modified only when a user, not the loading, caused the validation.
            error = false;
            value = DeviceMark(value.toString());
            if (FState.FInitialized)
                FState.SetModified(true);
        };
        platform::TcxDBEditorRow* kind = InspTableau->RowByFieldName(SideField("ProtTab", backup));
        // `backup` is captured by value, since the handler runs long after the loop variable is
        // gone.
        kind->Properties().EditProperties().OnChange = [this, backup](QObject*) { dxProtTabChange(backup); };
        platform::TcxDBEditorRow* uc = InspTableau->RowByFieldName(SideField("ProtUC", backup));
        uc->Properties().EditProperties().OnChange = [this, backup](QObject*) { dxProtUCChange(backup); };
        platform::TcxDBEditorRow* mode =
            InspTableau->RowByFieldName(backup ? QStringLiteral("ModeChoixProtecS") : QStringLiteral("ModeChoixProtecN"));
        // The change is recorded first; MajModeChoix then reads the dataset back and may correct
        // the choice just made.
        mode->Properties().EditProperties().OnChange = [this, backup](QObject* sender) {
            FieldChanged(sender);
            MajModeChoix(backup);
        };
    }
    WatchChanges(InspTableau);
}

// Brings the choice mode of one side in line with its device kind and the board's mode. The rule
// itself is in the free function of the same name; this method feeds it the current values and
// stores what differs, so a call on a settled choice writes nothing.
void TTabForm::MajModeChoix(bool backup)
{
    if (!FState.FInitialized)
        return;
    RelireDonnees(DataTab);
    TTabNSData& ns = DataTab.NSData;
    // References into DataTab: assigning them below updates the record, and only the dataset needs
    // a separate write.
    uint8_t& mode = backup ? ns.ModeChoixProtecS : ns.ModeChoixProtecN;
    Bool8& forced = backup ? ns.ProtecForceS : ns.ProtecForceN;
    const uint8_t kind = backup ? DataTab.TabData.ProtTabS : DataTab.TabData.ProtTabN;
    // The namespace is required, as the plain name would find this member function.
    const TModeChoix r = fer::MajModeChoix(mode, forced, kind, DataTab.HorsData.ModeTab, backup);
    const QString suffix = backup ? QStringLiteral("S") : QStringLiteral("N");
    if (bool(forced) != r.forced) {
        forced = r.forced;
        FerTabs->SetFieldValue(QStringLiteral("ProtecForce") + suffix, r.forced);
    }
    if (mode != r.mode) {
        mode = r.mode;
        FerTabs->SetFieldValue(QStringLiteral("ModeChoixProtec") + suffix, r.mode);
    }
}

void TTabForm::ImpedancePageShown()
{
    // The impedances seen by the board, shown; the stored ones go back at OK.
    FKuSrceBTBTN = FKuSrceBTBTS = 1.0;
    // The calculation works on a copy that starts from the stored impedances, so showing the page
    // again does not build on the values shown before. Only InfoData is taken back; other changes
    // made to the copy are dropped.
    TRecTab shown = DataTab;
    shown.InfoData = DonInfoData;
    CalculZSourceTab(CurDoc, FCalculASI, FKuSrceBTBTS, FKuSrceBTBTN, DonInfoData, DataTab.HorsData.ModeTab, shown);
    DataTab.InfoData = shown.InfoData;
    TransfertData(nullptr);
    const TSourceData* normal = CurDoc.SourceNormale();
    const bool dc = normal && normal->FData.NatSource == 8;
    const uint8_t contents = uint8_t(DataTab.HorsData.ContenuTab);
    const bool earth = CurDoc.FOptCalc.OptCalcCab.PresenceReseauTerre;
    for (const bool backup : {false, true}) {
        platform::TcxDBVerticalGrid* grid = backup ? dxDBInspecSecours : dxDBInspecNormal;
        const uint8_t mode = DataTab.HorsData.ModeTab;
        // Mode 1 shows the normal grid, mode 3 the backup grid and mode 2 both.
        grid->setVisible(backup ? (mode == 2 || mode == 3) : (mode == 1 || mode == 2));
        for (platform::TcxCustomRow* r : grid->AllRows()) {
            // Removes the side letter, so that "dxPhPhN" and "dxPhPhS" both become "dxPhPh" and
            // one set of tests serves the two grids. A category added here must end in a single
            // side letter to be recognised.
            QString name = r->objectName();
            name.chop(1);
            if (r->Kind() == platform::TcxRowKind::Category) {
                auto* category = static_cast<platform::TcxCategoryRow*>(r);
                if (name == QLatin1String("dxPhPh")) {
                    r->SetVisible(contents != 5 && contents != 6);
                    category->Properties.Caption = dc ? tr("Pôles +/-") : tr("Phase-Phase");
                } else if (name == QLatin1String("dxPhNe")) {
                    r->SetVisible(DataTab.HorsData.TabAvecN && !dc);
                } else if (name == QLatin1String("dxPhPe")) {
                    // A PEN conductor is enough to show the PE loop, even without a separate
                    // protective conductor.
                    r->SetVisible(DataTab.HorsData.TabAvecT || DataTab.HorsData.TabAvecPEN);
                    category->Properties.Caption = dc ? tr("Pôle PE") : tr("Phase-PE");
                } else if (name == QLatin1String("dxPhTe")) {
                    r->SetVisible(earth && PresenceReseauTerre(CurDoc, !backup));
                }
            } else if (r->property("reactance").toBool()) {
                // No reactance on a DC network.
                r->SetVisible(!dc);
            }
        }
    }
    // Must follow the calculation above, since its text is made from the R1 and X values just
    // placed in DataTab.InfoData.
    ShowZPhTeAm();
    BtnCopier->setEnabled(CopierPermis());
}

// NatSource 8 is handled as DC throughout this form. It is read from the normal source only, and a
// project without one is not treated as DC.
void TTabForm::IkPageShown()
{
    const TSourceData* normal = CurDoc.SourceNormale();
    ShowShortCircuitRows(normal && normal->FData.NatSource == 8, false);
}

// Builds the same list of read-only rows twice, once per supply. InitIntensites finds them again
// by the last letter of their object name and by their "balanceGroup" property, so both must be
// set on any new line.
void TTabForm::BuildIntensitePage()
{
    InspIntensite = AddGrid(TSIntensite, QStringLiteral("InspIntensite"));
    struct Line {
        const char* name; // component name without side
        const char* normal;
        const char* backup;
        const char* caption;
        int group; // 0 currents, 1 powers, 2 cos φ, 3 compensation
    };
    // Both field names are spelled out because they follow no single pattern: "IAutoriseTab" pairs
    // with "IAutoriseTabS", but "IPh1N" with "IPh1S". The captions are only marked for translation
    // here and translated when the rows are created.
    const Line lines[] = {
        {"dxIAutoriseTab", "IAutoriseTab", "IAutoriseTabS", QT_TR_NOOP("I autorisée:"), 0},
        {"dxIDispoTab", "IDispoTab", "IDispoTabS", QT_TR_NOOP("I disponible:"), 0},
        {"dxPAutoriseTab", "PAutoriseN", "PAutoriseS", QT_TR_NOOP("P autorisée:"), 1},
        {"dxPDispoTab", "PDisponibleN", "PDisponibleS", QT_TR_NOOP("P disponible:"), 1},
        {"dxIPh1", "IPh1N", "IPh1S", QT_TR_NOOP("I phase 1:"), 0},
        {"dxIPh2", "IPh2N", "IPh2S", QT_TR_NOOP("I phase 2:"), 0},
        {"dxIPh3", "IPh3N", "IPh3S", QT_TR_NOOP("I phase 3:"), 0},
        {"dxPPh1", "PPh1N", "PPh1S", QT_TR_NOOP("P phase 1:"), 1},
        {"dxPPh2", "PPh2N", "PPh2S", QT_TR_NOOP("P phase 2:"), 1},
        {"dxPPh3", "PPh3N", "PPh3S", QT_TR_NOOP("P phase 3:"), 1},
        {"dxIMoyInstal", "IMoyInstalN", "IMoyInstalS", QT_TR_NOOP("I installée"), 0},
        {"dxPMoyInstal", "PMoyInstalN", "PMoyInstalS", QT_TR_NOOP("P installée"), 1},
        {"dxSigmaITab", "SigmaITab", "SigmaITabS", QT_TR_NOOP("I tableau:"), 0},
        {"dxCosPhiTab", "CosPhiTab", "CosPhiTabS", QT_TR_NOOP("Cos φ moyen:"), 2},
        {"dxCompensationPReact", "CompensationPReactiveN", "CompensationPReactiveS",
         QT_TR_NOOP("Compensation réactive:"), 3},
        {"dxINonCompense", "INonCompenseN", "INonCompenseS", QT_TR_NOOP("I autorisé Sans compensation:"), 3},
        {"dxPNonCompense", "PNonCompenseN", "PNonCompenseS", QT_TR_NOOP("P sans compensation:"), 3},
    };
    for (const bool backup : {false, true}) {
        auto& category = InspIntensite->AddCategory(backup ? tr("Bilan des intensités                    Secours")
                                                           : tr("Bilan des intensités                     Normal"));
        category.setObjectName(backup ? QStringLiteral("PnlIntensitesS") : QStringLiteral("PnlIntensitesN"));
        // The per-phase and installed figures wait for the phase balancing.
        auto& pending = InspIntensite->AddEditorRow(QString(), tr("A équilibrer"), TcxEditKind::Text, &category);
        pending.setObjectName(backup ? QStringLiteral("lbAEquilibrerS") : QStringLiteral("lbAEquilibrerN"));
        pending.Properties().EditProperties().ReadOnly = true;
        for (const Line& l : lines) {
            // For the backup side "dxIPh1" becomes "dxIPh1S", bound to the field "IPh1S".
            auto& row = AddRow(InspIntensite, QLatin1String(l.name) + (backup ? QLatin1Char('S') : QLatin1Char('N')),
                               QLatin1String(backup ? l.backup : l.normal), tr(l.caption), TcxEditKind::Text, &category);
            row.Properties().EditProperties().ReadOnly = true;
            row.setProperty("balanceGroup", l.group);
        }
    }
}

// Decides which balance rows each supply shows, from the board's mode, the unit chosen for the
// power balance and whether the source is DC. While phase balancing is pending it also sets the
// per-phase figures to zero in the record and the dataset.
void TTabForm::InitIntensites()
{
    const int unit = UniteElecBilan(CurDoc.FOptCalc.OptBilanPuis);
    const uint8_t mode = DataTab.HorsData.ModeTab;
    for (const bool backup : {false, true}) {
        const TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
        const TBalanceRows rows = BalanceRows(backup, mode, unit, source && source->FData.NatSource == 8);
        const bool shown = rows.Shown, powers = rows.Powers, cosPhi = rows.CosPhi;
        const bool pending = shown && CurDoc.FaEquilibrer;
        for (platform::TcxCustomRow* r : InspIntensite->AllRows()) {
            // Each pass of the outer loop handles one supply, and the final N or S of the name
            // selects its rows.
            const QString name = r->objectName();
            if (!name.endsWith(backup ? QLatin1Char('S') : QLatin1Char('N')))
                continue;
            if (r->Kind() == platform::TcxRowKind::Category) {
                r->SetVisible(shown);
                continue;
            }
            if (name.startsWith(QLatin1String("lbAEquilibrer"))) {
                r->SetVisible(pending);
                continue;
            }
            // Rows of group 0, the currents, are left as they are here; they appear or disappear
            // with their category.
            switch (r->property("balanceGroup").toInt()) {
            case 1: r->SetVisible(powers); break;
            case 2: r->SetVisible(cosPhi); break;
            case 3: r->SetVisible(false); break; // no capacitor-bank balance yet
            default: break;
            }
        }
        // Phase balancing pending: the stored per-phase figures are out of date.
        if (shown && CurDoc.FaEquilibrer) {
            const QString side = backup ? QStringLiteral("S") : QStringLiteral("N");
            TITotalDistEquil& i = DataTab.ITotalDistEquil;
            TPTotalDistEquil& p = DataTab.PTotalDistEquil;
            // Resets the record through `reset` and the dataset field by name, only when the
            // figure is not already zero. With IPh2S at 12.5, the record member and the field
            // "IPh2" + "S" both become 0.
            const auto clearPhase = [&](const QString& field, float value, auto reset) {
                if (value != 0) {
                    reset();
                    FerTabs->SetFieldValue(field + side, 0.0f);
                }
            };
            if (backup) {
                clearPhase(QStringLiteral("IPh1"), i.IPh1S, [&] { i.IPh1S = 0; });
                clearPhase(QStringLiteral("IPh2"), i.IPh2S, [&] { i.IPh2S = 0; });
                clearPhase(QStringLiteral("IPh3"), i.IPh3S, [&] { i.IPh3S = 0; });
            } else {
                clearPhase(QStringLiteral("IPh1"), i.IPh1N, [&] { i.IPh1N = 0; });
                clearPhase(QStringLiteral("IPh2"), i.IPh2N, [&] { i.IPh2N = 0; });
                clearPhase(QStringLiteral("IPh3"), i.IPh3N, [&] { i.IPh3N = 0; });
            }
            // Powers are cleared only when the unit in use shows them; hidden power figures keep
            // their stored values.
            if (powers && backup) {
                clearPhase(QStringLiteral("PPh1"), p.PPh1S, [&] { p.PPh1S = 0; });
                clearPhase(QStringLiteral("PPh2"), p.PPh2S, [&] { p.PPh2S = 0; });
                clearPhase(QStringLiteral("PPh3"), p.PPh3S, [&] { p.PPh3S = 0; });
            } else if (powers) {
                clearPhase(QStringLiteral("PPh1"), p.PPh1N, [&] { p.PPh1N = 0; });
                clearPhase(QStringLiteral("PPh2"), p.PPh2N, [&] { p.PPh2N = 0; });
                clearPhase(QStringLiteral("PPh3"), p.PPh3N, [&] { p.PPh3N = 0; });
            }
        }
    }
}

// The temperature and derating rows act on the upstream feeders, while the criteria rows only mark
// the form and its calculation options as changed.
void TTabForm::BuildDiversPage()
{
    InspDivers = AddGrid(TSDivers, QStringLiteral("InspDivers"));
    // Temperatures and derating: the feeders whose device they concern are to recalculate.
    auto& temperature = InspDivers->AddCategory(tr("Température ambiante des disjoncteurs"));
    auto& derating = InspDivers->AddCategory(tr("Déclassement en fonction de la température"));
    struct Option {
        const char* name;
        const char* field;
        const char* caption;
        platform::TcxCategoryRow* parent;
    };
    for (const Option& o : {Option{"dxDBTetaProtDis", "LocTetaProtDis", QT_TR_NOOP("Disjoncteurs d'usage général:"), &temperature},
                            Option{"dxDBTetaProtPdj", "LocTetaProtPdj", QT_TR_NOOP("Disjoncteurs de distribution:"), &temperature},
                            Option{"dxDBIdxTempInter", "IdxTempInter", QT_TR_NOOP("Interrupteurs:"), &temperature},
                            Option{"dxDBkDeclasstTh", "LocDeclasstTh",
                                   QT_TR_NOOP("Coefficient sur thermique des aM+Th et gG+Th:"), &derating},
                            Option{"dxDBkDeclasstFus", "LocDeclasstFus", QT_TR_NOOP("Coefficient sur fusible:"), &derating}}) {
        auto& row = AddRow(InspDivers, QLatin1String(o.name), QLatin1String(o.field), tr(o.caption), TcxEditKind::Spin,
                           o.parent);
        const QString name = QLatin1String(o.name);
        // The test keeps the loading of a record from marking feeders for recalculation. The order
        // then matters: the change is recorded, DataTab is read back, and only then are the
        // feeders chosen from the device kinds in DataTab. The editor's name is copied into the
        // handler because `o` is a temporary of the loop.
        row.Properties().EditProperties().OnChange = [this, name](QObject* sender) {
            if (!FState.FInitialized)
                return;
            FieldChanged(sender);
            RelireDonnees(DataTab);
            MarqueAmontARecalculer(name);
        };
    }
    auto& criteria = InspDivers->AddCategory(tr("Critères de calcul"));
    for (const auto& [field, caption] :
         {std::pair{"IsCalcSI", "Surcharges"}, std::pair{"IsCalcDU", "Chute de tension"},
          std::pair{"IsCalcCI", "Contacts Indirects"}, std::pair{"IsCalcCC", "Court-circuit"}}) {
        auto& row = AddRow(InspDivers, QStringLiteral("dxDB") + QLatin1String(field), QLatin1String(field), tr(caption),
                        TcxEditKind::Check, &criteria);
        // The notice is held back during loading; the two flags are set in either case.
        row.Properties().EditProperties().OnChange = [this](QObject*) {
            FState.FOptionCalculModified = true;
            FState.SetModified(true);
            if (FState.FInitialized)
                ShowDistributionCriteriaNotice(this, *FerTabs);
        };
    }
}

// The titles are taken from DataTab, not from the grid, so DataTab must be up to date before the
// call.
void TTabForm::MajTitresTab()
{
    ShortStyle->setText(DataTab.TabData.RepTab.text());
    Label1->setText(tr("Tableau alimenté par : %1")
                        .arg(BoardFeedersText(DataTab.TabData.CircAmontN.text(), DataTab.TabData.CircAmontS.text())));
}

// The wording depends on the project's standard and on the captions of the "VitalTab" list.
// Without such a list an empty one is passed on, and an empty result hides the label.
void TTabForm::AfficheTabVital()
{
    QStringList kinds;
    if (const auto* pick = dynamic_cast<const IPickListField*>(FerTabs->FindField(QStringLiteral("VitalTab"))))
        kinds = pick->PickList();
    const QString text = TexteVital(CurDoc.FRecCan.DefVar.CODE_NORME, int(DataTab.VitalTab), kinds);
    LblTabVital->setText(text);
    LblTabVital->setVisible(!text.isEmpty());
}

// For each supply whose device kind the edited option concerns, marks the feeder to recalculate.
// The mark is written to the project at once, without waiting for OK. A feeder is first compared
// with the project's source, then looked up as a circuit; an empty or unknown mark is passed over.
void TTabForm::MarqueAmontARecalculer(const QString& editorName)
{
    for (const bool backup : {false, true}) {
        if (!OptionMattersForKind(editorName, GetProtSide(DataTab, backup).ProtTab))
            continue;
        const QString mark = (backup ? DataTab.TabData.CircAmontS : DataTab.TabData.CircAmontN).text();
        TSourceData* source = backup ? CurDoc.SourceSecours() : CurDoc.SourceNormale();
        if (source && !mark.isEmpty() && mark.compare(source->FData.Repere.text(), Qt::CaseInsensitive) == 0) {
            source->SetRecalculerSource(true);
            CurDoc.EcritSource(!backup);
            continue;
        }
        TRecCir feeder{};
        if (mark.isEmpty() || !CurDoc.LitCir(mark, feeder))
            continue;
        // The state before the change goes with the write, so a copy is taken before EtatCir is
        // set.
        const TRecCir old = feeder;
        feeder.DataResult.EtatCir = 2;
        CurDoc.EcritCir(mark, feeder, &old);
    }
}

// Loads a board into the form. Corrections are first made in DataTab, which is then transferred to
// the dataset; masks, layouts and protection rows are set on that loaded dataset. Handlers that
// test FInitialized stay silent until the last statement, so new loading steps belong before it.
void TTabForm::FirstInit(const TRecTab& rec, const TRecASI& asi, uint8_t modeTab)
{
    FState.FInitialized = false;
    DataTab = rec;
    FRecInitial = rec;
    DataASi = asi;
    // A `modeTab` of 0 means no mode is imposed, and the record's own is kept.
    DataTab.HorsData.ModeTab = modeTab ? modeTab : rec.HorsData.ModeTab;
    // The terminal section list, by the board's maximum section.
    InitListeSectionsBornes();
    // The lists' masks of the previous board cleared.
    MasqueListeChamp(QStringLiteral("ProtTabN"), 0);
    MasqueListeChamp(QStringLiteral("ProtTabS"), 0);
    // Bits 3 and 4 are set, 8 + 16 = 24, whereas the device kind lists start with an empty mask.
    MasqueListeChamp(QStringLiteral("I2TOnOffN"), (1 << 3) | (1 << 4));
    MasqueListeChamp(QStringLiteral("I2TOnOffS"), (1 << 3) | (1 << 4));
    // Defaults: no device, no indirect-contact protection of its own, a
    // missing device chosen automatically.
    for (const bool backup : {false, true}) {
        TProtSide s = GetProtSide(DataTab, backup);
        if (s.ProtTab == 0)
            s.ProtTab = 15;
        if (s.ProtUC == 0 || s.ProtUC == 6 || s.ProtUC == 7)
            s.ProtUC = 1;
        // Tested after the default above, so that a record with kind 0, just turned into 15, also
        // gets choice mode 0.
        if (s.ProtTab == 15)
            s.ModeChoixProtec = 0;
        SetProtSide(DataTab, backup, s);
    }
    // A manufacturer file that does not fit its device kind is resolved
    // again; the costing-tool codes follow it.
    for (const bool backup : {false, true}) {
        // Blank files and files that already fit the device kind are left alone.
        TProtSide s = GetProtSide(DataTab, backup);
        if (s.FicConstT.trimmed().isEmpty() || VerifExtensionFichierProt(s.ProtTab, s.FicConstT, false))
            continue;
        const TCatalogueFiles files(nullptr, {});
        QString file = s.FicConstT;
        files.MajFicConst(CurDoc.FOptCalc.NameCons, s.ProtTab, file, false, nullptr);
        // The resolved file, cut to 25 characters, is stored before the codes are looked up,
        // because they are derived from it.
        s.FicConstT = file.left(25);
        SetProtSide(DataTab, backup, s);
        TDataCompApp& comp = backup ? DataTab.DataComplementS : DataTab.DataComplementN;
        QString cde = comp.CdeCodeConstTKR.text(), prot = comp.ProtCodeConstTKR.text();
        if (files.MajProtCodeConstTKR(s.ProtTab, s.FicConstT, cde, prot, nullptr)) {
            comp.CdeCodeConstTKR.setText(cde.left(5));
            comp.ProtCodeConstTKR.setText(prot.left(5));
            TProjectDocument::AuxiliairesModifies(backup ? DataTab.DataAuxiliaireS : DataTab.DataAuxiliaireN);
        }
    }
    // The mark at opening is kept twice: RepTabDeb serves the validation of a typed mark and the
    // window title, FInitalRepereTab serves BtnOKClick, which needs the name the board list still
    // knows.
    RepTabDeb = rec.TabData.RepTab.text().trimmed();
    FInitalRepereTab = RepTabDeb;
    // Kept apart from DataTab because the impedance page overwrites the values shown; BtnOKClick
    // puts these back.
    DonInfoData = rec.InfoData;
    FCalculASI = rec.CalculASI;
    // Fed directly by the project's sources: no upstream impedance of its own.
    {
        const auto sameMark = [](const QString& a, const TSourceData* src) {
            return src && a.compare(src->FData.Repere.text(), Qt::CaseInsensitive) == 0;
        };
        // Each feeder that is named must be the source of its own side; an empty one does not
        // count against it. A normal feeder that is the source with a backup feeder that is a
        // circuit gives false, so the impedance page is shown. A board with no feeder at all stays
        // true.
        FIsSource = true;
        if (!rec.TabData.CircAmontN.isEmpty())
            FIsSource = sameMark(rec.TabData.CircAmontN.text(), CurDoc.SourceNormale());
        if (!rec.TabData.CircAmontS.isEmpty() && FIsSource)
            FIsSource = sameMark(rec.TabData.CircAmontS.text(), CurDoc.SourceSecours());
        PageControl->setTabVisible(PageControl->indexOf(TSImpedance), !FIsSource);
    }
    MemKfoison = rec.TabData.kFoistT;
    {
        TTRec copy{};
        copy.Tab = rec;
        FSecSepare = NetSSepares(copy);
    }
    // The devices edited: the normal one serves both supplies in mode 2
    // without a separate backup network.
    const uint8_t mode = GetModeTabActuel();
    // In mode 2 only the normal device is edited, or both with a separate backup network; in mode
    // 3 without one, only the backup device. Kind 15, no device, excludes a side in every mode.
    FAvecProtNormal = DataTab.TabData.ProtTabN != 15 && (FSecSepare || mode == 1 || mode == 2);
    FAvecProtSecours = DataTab.TabData.ProtTabS != 15 && (FSecSepare || mode == 3);
    VerrouTab();
    InitFormLock();
    ValideProtection(DataTab, true);
    // The setting rows of each device.
    FTypeFichierN = FTypeFichierS = 0;
    MajLignesRetard(false);
    if (DataTab.TabData.ProtTabN != 15)
        GereReglagesProt(ReglagesEditables(false), FTypeFichierN, false);
    if (!DataTab.TabData.CircAmontS.isEmpty()) {
        MajLignesRetard(true);
        if (DataTab.TabData.ProtTabS != 15)
            GereReglagesProt(ReglagesEditables(true), FTypeFichierS, true);
    }
    // The defaults and resolved files above were changed in DataTab only; this puts them in the
    // dataset before the steps below use it.
    TransfertData(nullptr);
    // The symbol lines of the arrival columns.
    LitSymbolesTab();
    // The device kinds and indirect-contact protections offered.
    MasqueProtUC(false);
    MasqueProtUC(true);
    MasqueProtTab(false);
    MasqueProtTab(true);
    SetVoltageFormat(PhaseOfContents(rec.HorsData.ContenuTab), rec.TabData.UsTab);
    DispositionN();
    DispositionS();
    FASIForm->FirstInit(DataASi, rec.HorsData.ErroneTab == 2, rec.DebR.tRec == 28);
    InitPresenceASI();
    InitImagesSymboles();
    InitHintsReglages();
    RemplitNavigation();
    AfficheTabVital();
    setWindowTitle(tr("Tableau %1").arg(RepTabDeb));
    FState.FActualState = -1;
    FState.DisplayState(rec.HorsData.ErroneTab == 2, Host);
    // Cleared before the protection rules run, so that the test after them reacts only to changes
    // those rules made.
    FState.FModified = false;
    // The protection rows of the edited devices; a rule that changed the
    // record reloads the dataset.
    FOldProtBase = 15;
    FOldProtUC = 0;
    if (FAvecProtNormal)
        GereChampsProtN(DataTab);
    if (FAvecProtSecours)
        GereChampsProtS(DataTab);
    if (FState.FModified)
        TransfertData(nullptr);
    EtatChampsAlim();
    MajTitresTab();
    // The earthing systems offered: those of a DC network under a battery.
    if (TPrintModule1* module = PrintModule1()) {
        const TSourceData* normal = CurDoc.SourceNormale();
        const bool dc = normal && normal->FData.NatSource == 8;
        // A DC project takes its choices from another table and field than an AC one. An empty
        // answer leaves the present list in place.
        const QString list = module->ListOfField(false, dc ? QStringLiteral("WRK") : QStringLiteral("TAB"), false,
                                                 module->FCurrentLanguageShort,
                                                 dc ? QStringLiteral("SchemaDC") : QStringLiteral("TabNeutre"));
        if (!list.isEmpty()) {
            FerTabs->ChangeList(QStringLiteral("TabNeutre"), list);
            InitFormDBEditors(this, QStringLiteral("TabNeutre"));
        }
    }
    InitIntensites();
    // The incoming terminal blocks: a supply's when a circuit feeds the board
    // on it (the backup's only when it is another circuit).
    {
        const QString mark = DataTab.TabData.RepTab.text();
        const QString amontN = DataTab.TabData.CircAmontN.text();
        const QString amontS = DataTab.TabData.CircAmontS.text();
        // A board fed by the same circuit on both sides shows the normal terminal block only; the
        // marks are compared without case.
        ShowTerminalBlocks(!CurDoc.TabIsTGBTN(mark) && !amontN.isEmpty(),
                           !CurDoc.TabIsTGBTS(mark) && !amontS.isEmpty() &&
                               amontS.compare(amontN, Qt::CaseInsensitive) != 0);
    }
    EtatLieuTab();
    // The no-load voltage where the standard gives it a factor.
    dxU0Tab->SetVisible(CurDoc.FRecCan.DefVar.COEF_U_VIDE > 1);
    for (const bool backup : {false, true})
        if (platform::TcxDBEditorRow* mark = InspTableau->RowByFieldName(SideField("RepereProt", backup)))
            mark->SetVisible(GetProtSide(DataTab, backup).ProtTab != 15);
    // What the rules wrote into an unmodified form is its starting point.
    if (!FState.FModified && FerTabs->Active()) {
        // Posting and then editing again makes the values written by the rules the base of the
        // edit, and leaves the dataset ready for input.
        if (FerTabs->State() == platform::TDataSetState::dsEdit)
            FerTabs->Post();
        FerTabs->Edit();
    }
    // The grids' coded lists drop down without the entries their fields hide.
    HookFormImageComboDropDowns(this);
    FState.FInitialized = true;
}

void TTabForm::EtatLieuTab()
{
    // The location is typed only for a board the sources feed directly, unlocked.
    const auto sameMark = [](const QString& a, const TSourceData* src) {
        return src && !a.isEmpty() && a.compare(src->FData.Repere.text(), Qt::CaseInsensitive) == 0;
    };
    // A normal feeder that is the source is enough, even when the backup comes from a circuit. The
    // backup source counts only if FIsSource holds. Empty marks match nothing here, so a board
    // without feeders keeps its location read-only although FIsSource is true for it.
    const bool bySource = sameMark(DataTab.TabData.CircAmontN.text(), CurDoc.SourceNormale()) ||
                          (FIsSource && sameMark(DataTab.TabData.CircAmontS.text(), CurDoc.SourceSecours()));
    if (platform::TcxDBEditorRow* place = InspTableau->RowByFieldName(QStringLiteral("PtTab"))) {
        place->Properties().EditProperties().ReadOnly = !bySource || FState.Verrouille;
        // The list of places is filled only when the user may choose from it.
        if (!place->Properties().EditProperties().ReadOnly)
            RemplitLieux(place);
    }
}

// When the form is opened with a circuit, the circuit's mode takes precedence over the board's.
// Mode 1 is normal, 2 both supplies and 3 backup; the layout and device choices rely on this
// value.
uint8_t TTabForm::GetModeTabActuel() const
{
    return RecCir ? RecCir->DataSais.ModeCir : DataTab.HorsData.ModeTab;
}

// Without a circuit both supplies are taken as present; with one, modes 1 and 2 include the normal
// supply.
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
    // Hidden only when the mode in use is backup alone and the backup network is not separate.
    PnlSrcNormale->SetVisible(FSecSepare || GetModeTabActuel() != 3);
    ProtNInspector->setVisible(FAvecProtNormal);
}

void TTabForm::DispositionS()
{
    // The board's own mode is tested besides the mode in use: a circuit in mode 1 feeding a board
    // in mode 2 still leaves the backup supply visible.
    PnlSrcSecours->SetVisible(FSecSepare || GetModeTabActuel() == 3 || DataTab.HorsData.ModeTab == 2);
    ProtSInspector->setVisible(FAvecProtSecours);
}

// ValideRepTab judges the typed mark from the mark at opening, the current one and a test for
// marks already used. Its result replaces the displayed text, the mark in DataTab and the title
// together. The modified flag is changed only when the rule gives a value for it.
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
        // The message is shown here in a box, so the text is emptied to keep the editor from
        // reporting it as well. `error` stays false, and the mark returned by the rule is the one
        // displayed.
        errorText.clear();
        ShowMessageEx(result.errorText);
    }
    ShortStyle->setText(result.display);
}

// Prepares DataTab for the caller, which copies it back when the form counts as modified; the
// board record itself is not written here. Pending editor values must be committed first, since
// all later steps work on the record. The enclosure sheet and the lock are the exceptions and are
// written to the project directly.
void TTabForm::BtnOKClick()
{
    // 1. Pending values committed; the page left as when the user leaves it.
    CommitEdits();
    PCTableauPageChanging(PageControl->currentWidget());
    // 4. The symbol lines stored back; the PEN rules of the board.
    EcritSymbolesTab();
    VerifProtTabPEN(DataTab);
    // 5. A board whose single-line view has no arrival yet takes its mode
    // on the first column (the view's own count is not known here: 12). It
    // goes with the board's next write: an OK that changed nothing still
    // writes nothing.
    AffecteTabTypeColArr(DataTab, 12);
    // 6. Redraw and recalculation marks.
    if (CirForceModif || (FState.FModified && DataTab.HorsData.ErroneTab == 2)) {
        // A diversity factor different from the one at opening makes the phase balancing out of
        // date.
        if (MemKfoison != DataTab.TabData.kFoistT)
            CurDoc.SetaEquilibrer(true);
        // Columns with either of their two low bits set also receive bit 8: 2 becomes 10, while 4
        // is left as it is.
        for (int i = 1; i <= 12; ++i)
            if (DataTab.TypColArr.at(i) & 3)
                DataTab.TypColArr.set(i, uint8_t(DataTab.TypColArr.at(i) | 8));
        DataTab.DataUnifN.WfStPage |= 8;
        DataTab.DataUnifS.WfStPage |= 8;
        // The caller tests this project flag after the form closes, to mark the feeders and all
        // that the board supplies.
        if (DataTab.HorsData.ErroneTab == 2)
            CurDoc.FDistribARecalculer = true;
    }
    // 7. The stored upstream data, not the ones shown.
    DataTab.InfoData = DonInfoData;
    DataTab.CalculASI = FCalculASI;
    // 8. The board's sums under the mark the list knows it by.
    if (!CurDoc.GetModifInterdite() && !Host && CurDoc.Circuits().Count() > 0) {
        // A renamed board is still listed under its former name. For "TD1" renamed "TD9", the sums
        // are made as "TD1" and the record then takes "TD9" again, also when the summing throws,
        // so that the new mark is not lost. With a host this step is skipped.
        const QString mark = DataTab.TabData.RepTab.text();
        DataTab.TabData.RepTab.setText(FInitalRepereTab);
        try {
            CurDoc.Tableaux().SigmaIT(DataTab);
        } catch (...) {
            DataTab.TabData.RepTab.setText(mark);
            throw;
        }
        DataTab.TabData.RepTab.setText(mark);
    }
    // 9.
    TransfertData(nullptr);
    // 10. The enclosure sheet.
    WriteArmoire();
    // 11. A lock changed here is the feeders'.
    if (FState.Verrouille != FCirVerrouille)
        WriteLock();
}

// Carries a changed lock to what feeds the board. BtnOKClick calls it only when the lock differs
// from the one held in FCirVerrouille, so an unchanged lock causes no write.
void TTabForm::WriteLock()
{
    const bool locked = FState.Verrouille;
    const QString n = DataTab.TabData.CircAmontN.text();
    const QString s = DataTab.TabData.CircAmontS.text();
    TSourceData* normal = CurDoc.SourceNormale();
    TSourceData* backup = CurDoc.SourceSecours();
    if (normal && !n.isEmpty() && n.compare(normal->FData.Repere.text(), Qt::CaseInsensitive) == 0) {
        normal->FData.Verrou = locked;
        CurDoc.EcritSource(true);
    } else if (backup && !s.isEmpty() && s.compare(backup->FData.Repere.text(), Qt::CaseInsensitive) == 0) {
        backup->FData.Verrou = locked;
        CurDoc.EcritSource(false);
    } else {
        // Both feeders, once when they are the same circuit.
        for (int side = 0; side < 2; ++side) {
            const QString& mark = side == 0 ? n : s;
            // A board fed by the same circuit on both sides would otherwise have that circuit
            // written twice.
            if (mark.isEmpty() || (side == 1 && s.compare(n, Qt::CaseInsensitive) == 0))
                continue;
            TRecCir feeder{};
            if (!CurDoc.LitCir(mark, feeder))
                continue;
            // The unchanged copy is handed to the write together with the new record, so it must
            // be taken before Verrou is set.
            const TRecCir old = feeder;
            feeder.DataSais.Verrou = locked;
            CurDoc.EcritCir(mark, feeder, &old);
        }
    }
}

// Judged with the mode in use, which is the circuit's when the form was opened with one.
bool TTabForm::ASIPossible() const
{
    return IsASIPossible(CurDoc, false, DataTab, GetModeTabActuel());
}

} // namespace fer
