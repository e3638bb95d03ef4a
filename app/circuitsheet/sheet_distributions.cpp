/*
 * Shows the distribution feeding a circuit and the one it feeds inside two pages of the circuit
 * sheet. For each side a hidden board, trunking or transformer form is made, filled, and its page
 * control lent to the sheet's page, then given back to the form before the form is destroyed. The
 * upstream side is read from the document and locked, while the downstream side works on
 * FDoc.FRecFer.Aval and is copied back by QuitteAval. FDistAmontInited and FDistAvalInited tell
 * whether the form of each side has been filled and docked; the Cree methods make the forms and
 * the Affiche methods fill them.
 */
#include "circuitsheet/sheet_distributions.h"

#include "boardforms/board_form.h"
#include "boardforms/transformer_form.h"
#include "boardforms/trunking_form.h"
#include "calcrules/tensions_vide.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/aval_page_leave.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/distribution_page_rules.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/pseudo_circuits.h"

#include "platform/dataset/field.h"

#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Record types found in DebR.tRec: 27 means that the Kan part of a TTRec is to be read, 28 a
// transformer kept in its Tab part. Other types are handled as boards.
constexpr uint8_t kRecKanType = 27;
constexpr uint8_t kRecTransfoType = 28;

// The fields of a docked form's dataset cannot be edited.
void LectureSeule(platform::TDataSet& data)
{
    // This covers the fields present at the time of the call, so it is run after the form's
    // FirstInit.
    for (int i = 0; i < data.FieldCount(); ++i)
        data.Field(i).ReadOnly = true;
}

} // namespace

TSheetDistributions::TSheetDistributions(TCirFormModel& model, QWidget* pageAmont, QWidget* pageAval)
    : FModel(model), FDoc(model.CurDoc), FPageAmont(pageAmont), FPageAval(pageAval)
{
    for (QWidget* page : {FPageAmont, FPageAval})
        if (page && !page->layout()) {
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
        }
}

TSheetDistributions::~TSheetDistributions()
{
    // The page controls must go home before the forms are destroyed; otherwise they would remain
    // children of the sheet's pages and outlive their forms.
    DisposeAval();
    DisposeAmont();
}

void TSheetDistributions::ReinitItemsPanel()
{
    // This and the next two methods are what a docked downstream form calls through its Host
    // pointer. The callbacks are optional.
    if (OnReinitItemsPanel)
        OnReinitItemsPanel();
}

void TSheetDistributions::EstARecalculer() { FModel.EstARecalculer(); }

void TSheetDistributions::BtnCalculClick()
{
    if (OnCalcul)
        OnCalcul();
}

// Moves a form's page control into a page of the sheet and remembers it in docked for Undock. With
// no control or no page, docked keeps its value.
void TSheetDistributions::Dock(QTabWidget* pages, QWidget* page, QTabWidget*& docked)
{
    if (!pages || !page)
        return;
    docked = pages;
    pages->setParent(page);
    page->layout()->addWidget(pages);
    // The form's own navigation list stays on its panel: the pages are reached
    // through their tabs here.
    pages->setProperty("tabBarHiddenAtHome", pages->tabBar()->isHidden());
    pages->tabBar()->show();
    pages->show();
}

void TSheetDistributions::Undock(QTabWidget*& docked, QWidget* home)
{
    if (docked && home) {
        // Puts the tab bar back as Dock found it. The pointer is cleared at the end even when
        // there was no home to return to, so a second call does nothing.
        docked->tabBar()->setHidden(docked->property("tabBarHiddenAtHome").toBool());
        docked->setParent(home);
        if (home->layout())
            home->layout()->addWidget(docked);
    }
    docked = nullptr;
}

// ---- upstream

void TSheetDistributions::DisposeAmont()
{
    // Undock uses the panel of the form, so it comes before the resets that destroy it.
    Undock(FDockedAmont, FHomeAmont);
    FHomeAmont = nullptr;
    FTabAmont.reset();
    FTrAmont.reset();
    FKanAmont.reset();
    // Lets the next AfficheDistribAmont fill and dock a new form.
    FDistAmontInited = false;
}

// Makes the hidden form that suits the upstream distribution and reads the circuit feeding it.
// Filling and docking are left to AfficheDistribAmont. If the distribution is not found, no form
// is made.
void TSheetDistributions::CreeDistribAmont()
{
    // 1. No upstream circuit nor UPS yet.
    FRecCirAmont = TRecCir{};
    FAsiTabAmont = TRecASI{};
    if (FTabAmont || FTrAmont || FKanAmont)
        return;
    TTRec amont{};
    if (!FDoc.LitTabKan(FModel.RecCir.DataSais.TabAmont.text(), amont))
        return;
    FAmontType = amont.DebR.tRec;
    QWidget* owner = nullptr; // hidden forms; only their page controls show
    if (FAmontType != kRecKanType) {
        // 2. A board or an LV/LV transformer: its UPS when it has one.
        const TRecTab& board = amont.Tab;
        if (board.HorsData.ASI_Oui) {
            // The GUID is set first and the read goes into a separate record, so that when LitAsi
            // fails the UPS record still carries the board's GUID.
            FAsiTabAmont.AsiData.GUIDTab = board.TabEx.GUID;
            TRecASI asi{};
            if (FDoc.LitAsi(board.TabEx.GUID.text(), asi))
                FAsiTabAmont = asi;
        }
        if (FAmontType == kRecTransfoType) {
            // 2.2 The transformer and the circuit that feeds it.
            FTrAmont = std::make_unique<TTrForm>(FDoc, owner);
            FTrAmont->setObjectName(QStringLiteral("TrAmontForm"));
            FTrAmont->hide();
            FDoc.LitCir(board.TabData.CircAmontN.text(), FRecCirAmont);
        } else {
            // 2.3 The board, its feeding and its feeder (a supply when no
            // circuit has the feeder's mark).
            FTabAmont = std::make_unique<TTabForm>(FDoc, owner);
            FTabAmont->setObjectName(QStringLiteral("TabAmontForm"));
            FTabAmont->hide();
            // The mode picks the feeder's mark here and the source below, and is kept for the
            // form's FirstInit.
            FModeTabAmont = ModeTabAmont(board);
            FTabAmont->SetIsTabAval(false);
            const QString feeder = FeederOfTabAmont(board, FModeTabAmont);
            if (!FDoc.LitCir(feeder, FRecCirAmont)) {
                // Mode 3 takes the backup source, the others the normal one. Gen2Cir then makes a
                // circuit from that source, so that a board fed straight from a supply has one
                // too. Without a source none is made.
                const TSourceData* s = FModeTabAmont == 3 ? FDoc.SourceSecours() : FDoc.SourceNormale();
                if (s)
                    Gen2Cir(FDoc, s->FData, FRecCirAmont, board, 1);
            }
        }
    } else {
        // 3. A busbar trunking and its feeder.
        FKanAmont = std::make_unique<TKanForm>(FDoc, owner);
        FKanAmont->setObjectName(QStringLiteral("KanAmontForm"));
        FKanAmont->hide();
        FDoc.LitCir(amont.Kan.KanData.CircAmontKan.text(), FRecCirAmont);
    }
}

// The caption follows the form that exists, so it reads "Tableau amont" for a board and also when
// no form has been made.
QString TSheetDistributions::AmontCaption() const
{
    if (FKanAmont)
        return QStringLiteral("Canalisation amont");
    if (FTrAmont)
        return QStringLiteral("Transformateur amont");
    return QStringLiteral("Tableau amont");
}

QString TSheetDistributions::AfficheDistribAmont()
{
    // An empty caption means that nothing new was shown: the form is filled once, until
    // DisposeAmont clears the flag. CreeDistribAmont has to run first, since this method makes no
    // form.
    if (FDistAmontInited)
        return {};
    TTRec amont{};
    if (!FDoc.LitTabKan(FModel.RecCir.DataSais.TabAmont.text(), amont))
        return {};
    QString caption;
    // The upstream distribution is shown, not edited here: its own form
    // stores its edits.
    if (FTrAmont) {
        FTrAmont->FirstInit(amont.Tab, FAsiTabAmont, nullptr, FRecCirAmont.DataSais.Verrou, false);
        LectureSeule(FTrAmont->Dataset());
        // The home panel is noted together with the docking, because DisposeAmont needs both to
        // give the page control back.
        FHomeAmont = FTrAmont->PanelDistribution;
        Dock(FTrAmont->PageControl, FPageAmont, FDockedAmont);
        caption = QStringLiteral("Fiche circuit - Transformateur aval");
    } else if (FTabAmont) {
        // The board form owns its circuit, so it gets a copy and not a pointer to FRecCirAmont.
        FTabAmont->RecCir = std::make_unique<TRecCir>(FRecCirAmont);
        FTabAmont->FirstInit(amont.Tab, FAsiTabAmont, FModeTabAmont);
        LectureSeule(FTabAmont->Dataset());
        FHomeAmont = FTabAmont->PanelDistribution;
        Dock(FTabAmont->PageControl, FPageAmont, FDockedAmont);
        caption = QStringLiteral("Fiche circuit - Tableau amont");
    } else if (FKanAmont) {
        FKanAmont->FirstInit(amont.Kan, FRecCirAmont.DataSais.ModeCir, false, &FRecCirAmont);
        LectureSeule(FKanAmont->Dataset());
        FHomeAmont = FKanAmont->PanelDistribution;
        Dock(FKanAmont->PCCanalisation, FPageAmont, FDockedAmont);
        caption = QStringLiteral("Fiche circuit - Canalisation aval");
    }
    FDistAmontInited = true;
    return caption;
}

// ---- downstream

void TSheetDistributions::DisposeAval()
{
    // Same order as upstream: the page control leaves the sheet before its form is destroyed.
    Undock(FDockedAval, FHomeAval);
    FHomeAval = nullptr;
    FTabAval.reset();
    FTrAval.reset();
    FKanAval.reset();
    FDistAvalInited = false;
}

QString TSheetDistributions::AvalCaption() const
{
    // The circuit's receiver type names what it feeds: 6 a board, 7 a trunking, 9 a transformer.
    // Other types give no caption.
    switch (FModel.RecCir.DataSais.TypRecepteur) {
    case 6: return QStringLiteral("Tableau aval");
    case 7: return QStringLiteral("Canalisation aval");
    case 9: return QStringLiteral("Transformateur aval");
    default: return {};
    }
}

// Makes the form for the receiver type unless it is already there. Going from type 6 to 7, for
// example, finds no FKanAval, so DisposeAval drops the board form and clears FDistAvalInited
// before the trunking form is made. At most one downstream form therefore exists at a time.
void TSheetDistributions::CreeDistribAval()
{
    const uint8_t kind = FModel.RecCir.DataSais.TypRecepteur;
    QWidget* owner = nullptr; // hidden forms; only their page controls show
    if (kind == 6 && !FTabAval) {
        DisposeAval();
        FTabAval = std::make_unique<TTabForm>(FDoc, owner);
        FTabAval->setObjectName(QStringLiteral("TabForm"));
        FTabAval->hide();
        // Only the downstream forms get a host: their edits must reach the sheet, while the
        // upstream ones are locked.
        FTabAval->Host = this;
        FTabAval->SetIsTabAval(true);
        FTabAval->DataTab = FDoc.FRecFer.Aval.Tab;
        // The mark the board has when the form is made, trimmed.
        FTabAval->FInitalRepereTab = FDoc.FRecFer.Aval.Tab.TabData.RepTab.text().trimmed();
    } else if (kind == 7 && !FKanAval) {
        DisposeAval();
        FKanAval = std::make_unique<TKanForm>(FDoc, owner);
        FKanAval->setObjectName(QStringLiteral("KanForm"));
        FKanAval->hide();
        FKanAval->Host = this;
        FKanAval->FDataKan = FDoc.FRecFer.Aval.Kan;
    } else if (kind == 9 && !FTrAval) {
        DisposeAval();
        FTrAval = std::make_unique<TTrForm>(FDoc, owner);
        FTrAval->setObjectName(QStringLiteral("TrForm"));
        FTrAval->hide();
        FTrAval->Host = this;
        FTrAval->SetIsTabAval(true);
        FTrAval->DataTab = FDoc.FRecFer.Aval.Tab;
        FTrAval->FInitalRepereTab = FDoc.FRecFer.Aval.Tab.TabData.RepTab.text().trimmed();
    }
}

QString TSheetDistributions::AfficheDistribAval(bool sansValidation)
{
    // The distribution-to-recalculate flag is the circuit's own business here.
    FAuxModified = FDoc.FDistribARecalculer;
    FDoc.FDistribARecalculer = false;
    QString caption;
    switch (FModel.RecCir.DataSais.TypRecepteur) {
    case 6: caption = AfficheTabAval(sansValidation); break;
    case 7: caption = AfficheKanAval(); break;
    case 9: caption = AfficheTrAval(false); break;
    default: break;
    }
    return caption;
}

QString TSheetDistributions::AfficheTabAval(bool sansValidation)
{
    (void)sansValidation;
    CreeDistribAval();
    if (!FTabAval)
        return {};
    TRecTab& board = FDoc.FRecFer.Aval.Tab;
    // The record is prepared at each call, before the test below, but the form takes it in only
    // when it is first filled.
    const uint8_t mode = PrepareTabAval(FModel.RecCir, board);
    if (!FDistAvalInited) {
        FTabAval->RecCir = std::make_unique<TRecCir>(FModel.RecCir);
        FTabAval->FirstInit(board, FDoc.FRecFer.AvalAsi, mode);
        FHomeAval = FTabAval->PanelDistribution;
        Dock(FTabAval->PageControl, FPageAval, FDockedAval);
        // Later calls keep the form and the edits made in it, until the flag is cleared.
        FDistAvalInited = true;
    }
    return QStringLiteral("Fiche circuit - Tableau aval");
}

QString TSheetDistributions::AfficheKanAval()
{
    CreeDistribAval();
    if (!FKanAval)
        return {};
    TRecKan& kan = FDoc.FRecFer.Aval.Kan;
    const TNameCons& files = FDoc.FOptCalc.NameCons;
    PrepareKanAval(FModel.RecCir, kan, files.KanFichier.text(), files.KasFichier.text());
    if (!FDistAvalInited) {
        // Unlike the board form, which gets a copy, this one is handed the address of the model's
        // own circuit.
        FKanAval->FirstInit(kan, FModel.RecCir.DataSais.ModeCir, true, &FModel.RecCir);
        FHomeAval = FKanAval->PanelDistribution;
        Dock(FKanAval->PCCanalisation, FPageAval, FDockedAval);
        FDistAvalInited = true;
    }
    return QStringLiteral("Fiche circuit - Canalisation aval");
}

// Prepares and shows the transformer fed. With init set, the no-load voltages, the least power and
// the neutral arrangement are worked out first; otherwise the record's own values are passed on.
QString TSheetDistributions::AfficheTrAval(bool init)
{
    TRecTab& transfo = FDoc.FRecFer.Aval.Tab;
    float minPower = transfo.BilanData.PTrBT;
    if (init) {
        int16_t u0 = transfo.TabData.U0Tab, uVide = transfo.UVideTransfo;
        // The voltages go through local variables and are written back to the record after the
        // call.
        SetTensionsVide(FDoc, transfo.TabData.UsTab, u0, uVide);
        transfo.TabData.U0Tab = u0;
        transfo.UVideTransfo = uVide;
        // The smallest power the form's field accepts (none set: the record's own).
        if (FTrAval)
            if (const auto* f = dynamic_cast<const platform::TFloatField*>(
                    &FTrAval->Dataset().FieldByName(QStringLiteral("PTrBT")));
                f && f->MinValue > 0)
                minPower = float(f->MinValue);
    }
    // The neutral arrangement of the circuit's own distribution.
    uint8_t neutre = transfo.TabData.TabNeutre;
    TTRec own{};
    // The neutral comes from the distribution feeding the circuit. A trunking, type 27, holds no
    // Tab record to take it from, so the transformer's own value stays.
    if (init && FDoc.LitTabKan(FModel.RecCir.DataSais.TabAmont.text(), own) && own.DebR.tRec != kRecKanType)
        neutre = own.Tab.TabData.TabNeutre;
    // Preparation comes before CreeDistribAval, which copies the record into a new form's DataTab.
    PrepareTrAval(init, FModel.RecCir, transfo, minPower, neutre);
    CreeDistribAval();
    if (!FTrAval)
        return {};
    if (FDistAvalInited) {
        // A form already filled is updated just when the power differs: with 100 in the form and
        // 160 in the record, the record is transferred; with equal powers the form is left alone.
        if (FTrAval->DataTab.BilanData.PTrBT != transfo.BilanData.PTrBT)
            FTrAval->TransfertData(&transfo);
    } else {
        FTrAval->FirstInit(transfo, FDoc.FRecFer.AvalAsi, &FModel.RecCir, FModel.RecCir.DataSais.Verrou, true);
        FHomeAval = FTrAval->PanelDistribution;
        Dock(FTrAval->PCTransfo, FPageAval, FDockedAval);
        FDistAvalInited = true;
    }
    return QStringLiteral("Fiche circuit - Transformateur aval");
}

void TSheetDistributions::VerifTrAval()
{
    // A transformer found incomplete is prepared again with init set, which also shows it.
    if (TrAvalIncomplet(FModel.RecCir, FDoc.FRecFer.Aval.Tab))
        AfficheTrAval(true);
}

// Runs an edit on the downstream record while a form may hold newer data. The form's record is
// copied in before the edit and back out after it, so neither side loses changes. A trunking form
// has no TRecTab, so no copying is done for it.
bool TSheetDistributions::EditeAval(const std::function<void()>& edit)
{
    TRecTab* docked = !FDistAvalInited ? nullptr
                      : FTabAval       ? &FTabAval->DataTab
                      : FTrAval        ? &FTrAval->DataTab
                                       : nullptr;
    TRecTab& aval = FDoc.FRecFer.Aval.Tab;
    if (docked)
        aval = *docked;
    // Read after the copy above, so that it is the type in the form that is compared.
    const uint8_t type = aval.TypeTransfo;
    edit();
    if (docked)
        *docked = aval;
    const bool change = FTrAval && aval.TypeTransfo != type;
    // A transformer of another type needs its form filled anew: with the flag down, the next
    // AfficheTrAval runs FirstInit again. The result tells the caller that this happened.
    if (change)
        FDistAvalInited = false;
    return change;
}

bool TSheetDistributions::ApplyOptChangeAval()
{
    // Only a form showing the distribution fed holds its edits.
    if (!FDistAvalInited)
        return false;
    // No more than one of the three forms exists, so the order of the tests does not matter.
    if (FTabAval)
        return FTabAval->ApplyOptChange();
    if (FKanAval)
        return FKanAval->ApplyOptChange();
    if (FTrAval)
        return FTrAval->ApplyOptChange();
    return false;
}

// Ends the work on the downstream page: the shown form's data goes to the document, the circuit is
// adjusted to it, and the recalculation flag is restored.
void TSheetDistributions::QuitteAval()
{
    TRecCir& cir = FModel.RecCir;
    QString mark = cir.CtrlX2.RepAval.text();
    TTRec& aval = FDoc.FRecFer.Aval;
    // Exactly one docked form, the one shown.
    if (FDistAvalInited && FTabAval) {
        // The form's OK comes first, and its records are read after it. The Quitte call then works
        // on the document's copy, and the mark is taken last, in case that call changed it.
        FTabAval->BtnOKClick();
        aval.Tab = FTabAval->DataTab;
        FDoc.FRecFer.AvalAsi = FTabAval->DataASi;
        if (FTabAval->Modified())
            FModel.SetModified(true);
        QuitteTabAval(cir, aval.Tab);
        mark = aval.Tab.TabData.RepTab.text();
    } else if (FDistAvalInited && FKanAval) {
        FKanAval->BtnOKClick();
        aval.Kan = FKanAval->FDataKan;
        if (FKanAval->Modified())
            FModel.SetModified(true);
        QuitteKanAval(cir, aval.Kan);
        mark = aval.Kan.KanData.RepKan.text();
    } else if (FDistAvalInited && FTrAval) {
        FTrAval->BtnOKClick();
        aval.Tab = FTrAval->DataTab;
        FDoc.FRecFer.AvalAsi = FTrAval->DataASi;
        if (FTrAval->Modified())
            FModel.SetModified(true);
        QuitteTrAval(cir, aval.Tab);
        mark = aval.Tab.TabData.RepTab.text();
    }
    // When no form was shown, the mark is still the circuit's own RepAval.
    FinQuitteAval(cir, mark.trimmed());
    // A flag raised meanwhile stays up; otherwise the value saved by AfficheDistribAval returns.
    // Saved true and now false, for example, ends as true.
    if (!FDoc.FDistribARecalculer)
        FDoc.FDistribARecalculer = FAuxModified;
}

// Goes the opposite way to QuitteAval: the document's record is pushed into the form shown. A form
// not yet filled is skipped, as FirstInit will read the record itself.
void TSheetDistributions::TransfertAval()
{
    if (!FDistAvalInited)
        return;
    if (FTabAval)
        FTabAval->TransfertData(&FDoc.FRecFer.Aval.Tab);
    else if (FTrAval)
        FTrAval->TransfertData(&FDoc.FRecFer.Aval.Tab);
    else if (FKanAval)
        FKanAval->TransfertData(&FDoc.FRecFer.Aval.Kan);
}

TRaccordNSForm TSheetDistributions::RaccordNSForm() const
{
    TRaccordNSForm f;
    // The form's record is preferred once it is filled, because it may hold edits that the
    // document does not have yet.
    if (FTabAval && FDistAvalInited) {
        f.DataTab = FTabAval->DataTab;
        f.RepTabDeb = FTabAval->RepTabDeb;
    } else {
        f.DataTab = FDoc.FRecFer.Aval.Tab;
        f.RepTabDeb = f.DataTab.TabData.RepTab.text().trimmed();
    }
    f.iTabNARac = iTabNARac;
    f.bRacNSOK = bRacNSOK;
    return f;
}

// Runs a request about the board's connection and returns whether it was confirmed. The request
// needs a filled board form, so one is made and shown first if necessary.
bool TSheetDistributions::RaccordNS(QString& text, const std::function<void(const QString&)>& warn)
{
    if (!FModel.FInitialized)
        return false;
    // The flag survives only if it belongs to a board form; otherwise it is cleared so that
    // AfficheTabAval fills and docks one.
    FDistAvalInited = FDistAvalInited && FTabAval;
    // The board form is made (and filled) before the request reads it.
    if (!FTabAval || !FDistAvalInited)
        AfficheDistribAval(true);
    // Still null when the receiver type is not 6, and then there is no board to connect.
    if (!FTabAval)
        return false;
    TRaccordNSForm f = RaccordNSForm();
    const bool confirmed = RaccordNSChange(FModel, text, f, RattacheSecoursDuDocument(FDoc), warn);
    // RaccordNSChange works on the copy f. These two values are kept for the next request whether
    // or not this one was confirmed.
    iTabNARac = f.iTabNARac;
    bRacNSOK = f.bRacNSOK;
    if (confirmed) {
        // The form shows the board prepared for the connection.
        TRecTab& board = FDoc.FRecFer.Aval.Tab;
        FTabAval->RecCir = std::make_unique<TRecCir>(FModel.RecCir);
        // FirstInit is called directly, since AfficheTabAval would skip it while FDistAvalInited
        // is set. The circuit is copied again first, so that the form starts from the one the
        // request may have changed.
        FTabAval->FirstInit(board, FDoc.FRecFer.AvalAsi, board.HorsData.ModeTab);
        // An enclosure sheet open in the form shows the prepared board's.
        if (FTabAval->ArmoireOuverte())
            FTabAval->EditArmoire();
    }
    return confirmed;
}

} // namespace fer
