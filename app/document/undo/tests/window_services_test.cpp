// The project window's services towards the main window, its views and
// panels, and the consequences of record writes that go through them.
#include "undo_fixture.h"

#include "boarddiagram/unif_tab.h"
#include "catalogues/fic_const.h"
#include "catalogues/liste_cir_classe_conso.h"
#include "catalogues/print_module_datasets.h"
#include "circuits/list_circuits.h"
#include "curves/sel_crb_frm.h"
#include "calcrules/tensions_vide.h"
#include "catalogues/catalogue_files.h"
#include "projectwindow/source_bim_mapping.h"
#include "editing/renomme_jdb.h"
#include "services/main_window_services.h"

namespace fer::undotest {
namespace {

// Stands in for the main window. Getters answer from public fields that a test sets beforehand,
// and most notifications append a short text to one list, so a test can compare both the content
// and the order of the calls.
struct FakeMainWindow : TMainWindowServices {
    QString ProductLabel() const override { return "Banc d'essai"; }
    QString GetRepBase() const override { return base; }
    bool Printing() const override { return printing; }
    bool GetBusy() const override { return busy > 0; }
    // Counts nested requests: busy comes back to 0 only when each true has been matched by a
    // false, while the log keeps every change.
    void SetBusy(bool b) override
    {
        busy += b ? 1 : -1;
        calls << (b ? "busy" : "idle");
    }
    bool GetIsDlgEnCours() const override { return dialog; }
    void PostRameneDialogues() override { calls << "1444"; }
    void PostHideInactiveToolWindows() override { calls << "1479"; }
    TMDIChild* LastActiveChild() const override { return lastActive; }
    TMDIChild* ActiveChild() const override { return active; }
    void SetDistribSelector(const QStringList& items, const QString& current) override
    {
        calls << "selector " + items.join(',') + " = " + current;
    }
    // The view is logged as its enum value, so tvUnifTab appears as "view 2" and tvChemins as
    // "view 4".
    void DispActiveWorkExecute(TProjectDocument&, TShowVision view) override { calls << "view " + QString::number(int(view)); }
    void SetDisplayChecks(bool g, bool b, bool r, bool res) override
    {
        // Booleans print as 0 or 1 in parameter order: "checks 1001" means g and res are set, b
        // and r are not.
        calls << QString("checks %1%2%3%4").arg(g).arg(b).arg(r).arg(res);
    }
    void SetMeAIcon(bool v) override { calls << QString("MeA %1").arg(v); }
    int SourceSelectorIndex() const override { return source; }
    // Not logged: the tests read the field source directly, so a change of selector leaves no
    // trace in calls.
    void SetSourceSelectorIndex(int i) override { source = i; }
    void UpdateMenuItems() override { calls << "menus"; }

    QString base;
    bool printing = false, dialog = false;
    int busy = 0, source = 0;
    TMDIChild* lastActive = nullptr;
    TMDIChild* active = nullptr;
    QStringList calls;
};

// Keeps the flag of each reload in call order, so the vector's length also tells how many reloads
// took place.
struct FakeUnifTab : TUnifTab {
    explicit FakeUnifTab(TMDIChild* owner) : TUnifTab(owner) {}
    void UpdateFerDSSource(bool normale) override { reloaded.push_back(normale); }
    std::vector<bool> reloaded;
};

struct FakeClasses : TListeCirClasseConso {
    void PrepareListe(const TRecCir& rec, bool) override { prepared << rec.DataSais.RepCir.text(); }
    bool GestionClasseConso(TShowVision view, const TRecCir& rec, bool) override
    {
        managedView = view;
        managedClass = rec.DataSais.ClasseConso;
        managedRep = rec.DataSais.RepCir.text();
        return true;
    }
    void ApplyCoeffSimultaneite() override { ++applied; }
    QStringList prepared;
    TShowVision managedView = TShowVision::tvNone;
    // Starts at -1, and managedRep at "unset", because the deletion test expects 0 and an empty
    // reference: only a real call to GestionClasseConso can produce those.
    int managedClass = -1, applied = 0;
    QString managedRep = "unset";
};

struct FakeCurves : TSelCrbFrm {
    bool IsVisible() const override { return visible; }
    void SetRecCir(const TRecCir& rec) override { shownCir = rec.DataSais.RepCir.text(); }
    bool visible = false;
    QString shownCir;
};

struct FakeDatasets : TPrintModuleDatasets {
    void CloseDistribDatasets() override { calls << "close"; }
    // Logs the type number from the record's header, which is enough to tell what kind of record
    // was handed over.
    void OpenDistribDataset(const TTRec& rec) override { calls << "open " + QString::number(rec.DebR.tRec); }
    QStringList calls;
};

// Runs each test with the fake registered as the main window. The registration holds the address
// of a member, so it has to be withdrawn in TearDown, before the fixture object goes.
class WindowServices : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        SetMainWindowServices(&main);
    }
    void TearDown() override
    {
        // Withdrawn before the base fixture's own teardown, so nothing done there reaches the fake
        // through the registration.
        SetMainWindowServices(nullptr);
        ProjectFixture::TearDown();
    }
    // Takes the record by value because AddRecord wants a modifiable one; the caller's record
    // keeps its contents. The result is the index later given to LitCirAss.
    int AddAssoc(TRecCir c) { return Store().AddRecord(window->CircuitsAsso(), &c); }
    FakeMainWindow main;
};

// Each record names the busbar in a different field: the feeding circuit in CtrlX2.JdBAval, a
// circuit below it in JdbAmont, the type 12 item in its own RepCir. A rename has to reach all
// three.
TEST(RenommeJdbDeplaces, CollidingBusbarTakesANewNameAndItsCircuitsFollow)
{
    // The moved busbar circuit feeds busbar JDB1 and lands on the target's own JDB1.
    TRecCir self{}, below{}, item{}, other{};
    self.DataSais.TypRecepteur = 10;
    self.CtrlX2.JdBAval.setText("JDB1");
    self.DataSais.JdbAmont.setText("JDB1"); // the target's busbar: stays
    below.DataSais.TypRecepteur = 2;
    // Written in lower case on purpose: the reference has to follow the rename although its case
    // differs from the busbar's JDB1.
    below.DataSais.JdbAmont.setText("jdb1");
    item.DataSais.TypRecepteur = 12;
    item.DataSais.RepCir.setText("JDB1");
    other.DataSais.TypRecepteur = 2;
    other.DataSais.JdbAmont.setText("JDB7");
    std::vector<TRecCir*> moved{&self, &below, &item, &other};

    // The result counts renamed busbars, not touched records: it is 1 here although three records
    // change.
    EXPECT_EQ(RenommeJdbDeplaces({"JDB1", "JDB2"}, "JDB", 3, moved), 1);
    const QString name = self.CtrlX2.JdBAval.text();
    // The new name itself is left open. It only has to begin with JDB and avoid both taken names,
    // compared in upper case so that a variant such as jdb2 fails too.
    EXPECT_NE(name.toUpper(), "JDB1");
    EXPECT_NE(name.toUpper(), "JDB2");
    EXPECT_TRUE(name.startsWith("JDB"));
    EXPECT_EQ(below.DataSais.JdbAmont.text(), name);
    EXPECT_EQ(item.DataSais.RepCir.text(), name);
    EXPECT_EQ(self.DataSais.JdbAmont.text(), "JDB1");
    EXPECT_EQ(other.DataSais.JdbAmont.text(), "JDB7");
}

TEST(RenommeJdbDeplaces, BusbarWithoutCollisionKeepsItsName)
{
    TRecCir self{};
    self.DataSais.TypRecepteur = 10;
    self.CtrlX2.JdBAval.setText("JDB4");
    std::vector<TRecCir*> moved{&self};
    // JDB4 is absent from the list of taken names, which holds only JDB1, so the count is 0 and
    // the text stays as it was.
    EXPECT_EQ(RenommeJdbDeplaces({"JDB1"}, "JDB", 3, moved), 0);
    EXPECT_EQ(self.CtrlX2.JdBAval.text(), "JDB4");
}

// Follows one chain, board TGBT, busbar J1 fed by B1, then circuit C1 and nested busbar J2 of B2
// below J1. The steps depend on each other: B1 starts in error and is rewritten as calculated
// halfway through.
TEST_F(WindowServices, CircuitWrittenBelowABusbarTakesTheStateOfTheBusbarsAbove)
{
    TRecCir bus = Circuit("B1", "TGBT", 10);
    bus.CtrlX2.JdBAval.setText("J1");
    bus.DataResult.EtatCir = 16;
    const int b = Add(bus);
    TRecCir plainBelow = Circuit("C1", "TGBT");
    plainBelow.DataSais.JdbAmont.setText("J1");
    const int c = Add(plainBelow);
    TRecCir nested = Circuit("B2", "TGBT", 10);
    nested.DataSais.JdbAmont.setText("J1");
    nested.CtrlX2.JdBAval.setText("J2");
    const int n = Add(nested);

    // Below a busbar in error, a circuit or a busbar written as calculated is to recalculate.
    for (const int i : {c, n}) {
        // The record is read afresh, so that only its state differs from what is stored when it is
        // written back.
        TRecCir rec{};
        ASSERT_TRUE(window->LitCir(i, rec));
        rec.DataResult.EtatCir = 0;
        ASSERT_TRUE(window->EcritCir(i, rec, true, nullptr));
        ASSERT_TRUE(window->LitCir(i, rec));
        // The state is held twice, in the stored record and in the list item's Etat. Both are
        // checked because a write that updated only one would leave them disagreeing; the index
        // names the failing circuit.
        EXPECT_EQ(rec.DataResult.EtatCir, 2) << i;
        EXPECT_EQ(window->Circuits().GetIdx(i)->Etat, 2) << i;
    }
    // The busbar itself sits on the board: what is below it does not count.
    TRecCir rec{};
    ASSERT_TRUE(window->LitCir(b, rec));
    rec.DataResult.EtatCir = 0;
    // This write also ends the error state of J1, on which the last step relies: C1 can go back to
    // 0 only because B1 is now stored with 0.
    ASSERT_TRUE(window->EcritCir(b, rec, true, nullptr));
    ASSERT_TRUE(window->LitCir(b, rec));
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
    EXPECT_EQ(window->Circuits().GetIdx(b)->Etat, 0);
    // Below a calculated busbar the circuit keeps its own state.
    ASSERT_TRUE(window->LitCir(c, rec));
    rec.DataResult.EtatCir = 0;
    ASSERT_TRUE(window->EcritCir(c, rec, true, nullptr));
    ASSERT_TRUE(window->LitCir(c, rec));
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
}

TEST_F(WindowServices, RecordMadeOutsideAnActionCarriesNoNewMark)
{
    const int c = Add(Circuit("C1", "TGBT"));
    // Add runs with no action open here, so the item must not be marked as created by one.
    EXPECT_FALSE(bool(window->Circuits().GetIdx(c)->Nouveau));
    // Its first rewrite inside an action is a rewrite: undoing it keeps the circuit.
    undo->BeginUndo("Saisie");
    TRecCir rec{};
    ASSERT_TRUE(window->LitCir(c, rec));
    rec.DataSais.zDesiCir.setText("Éclairage");
    ASSERT_TRUE(window->EcritCir(c, rec, true, nullptr));
    undo->EndUndo();
    undo->HandleUndoMessage(0);
    // An undo that took the rewrite for a creation would remove the circuit and leave a count of
    // 0.
    ASSERT_EQ(window->Circuits().Count(), 1);
    ASSERT_TRUE(window->LitCir(c, rec));
    EXPECT_EQ(rec.DataSais.zDesiCir.text(), "");
}

TEST_F(WindowServices, WarningShowsItsBoxAndReportsSuccess)
{
    EXPECT_TRUE(window->Warning("C1", "Mode de pose incorrect (C80)", 280, mtWarning));
    ASSERT_EQ(shown.size(), 1);
    // Checks for containment rather than equality, so the box may put other text around the
    // message.
    EXPECT_TRUE(shown[0].contains("Mode de pose incorrect (C80)"));
}

TEST_F(WindowServices, SupplyWriteSetsItsAssociatedCircuitsAndReloadsTheBoardDiagram)
{
    Add(Circuit("C1", "TGBT"));
    TRecCir assoc = Circuit("A1", "TGBT", 11);
    // The link is by name: the associated circuit's RepAval equals the supply's Repere, SRC, which
    // is set below.
    assoc.CtrlX2.RepAval.setText("SRC");
    assoc.DataResult.EtatCir = 0;
    const int a = AddAssoc(assoc);
    FakeUnifTab unif(&*window);
    window->UnifTab = &unif;
    window->FNormale = TSource::CreateNormale();
    window->FNormale->FData.Repere.setText("SRC");
    window->FNormale->FData.ARecalculer = true;

    ASSERT_TRUE(window->EcritSource(true));
    // The item in the list and the record read back must both show 2, since the supply is flagged
    // for recalculation.
    EXPECT_EQ(window->CircuitsAsso().GetIdx(a)->Etat, 2);
    TRecCir rec{};
    ASSERT_TRUE(window->LitCirAss(a, rec));
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    // One write gives exactly one reload, with true for the normal supply, the same flag that was
    // given to EcritSource.
    EXPECT_EQ(unif.reloaded, std::vector<bool>{true});

    window->FNormale->FData.ARecalculer = false;
    ASSERT_TRUE(window->EcritSource(true));
    ASSERT_TRUE(window->LitCirAss(a, rec));
    // The circuit follows the supply's flag both ways: 2 while ARecalculer is set, 0 again after a
    // write with it cleared.
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
}

TEST_F(WindowServices, HeaderTakesTheMainWindowsProductLabel)
{
    ASSERT_TRUE(window->EcritVersion());
    // EcritVersion fills FAutentic itself, so the header can be checked in memory. The label is
    // the one the fake's ProductLabel returns.
    EXPECT_EQ(window->FAutentic.Produit.text(), "Banc d'essai");
    EXPECT_EQ(window->FAutentic.Version, 5);
    EXPECT_EQ(window->FAutentic.Revision, 16);
    EXPECT_EQ(window->FAutentic.Indice, 0);
}

TEST_F(WindowServices, DeletingACircuitOfAConsumptionClassSharesTheClassAgain)
{
    FakeClasses classes;
    window->ListeCirClasseConso = &classes;
    window->FShowGrid = TShowVision::tvUnifTab;
    TRecCir c = Circuit("C1", "TGBT");
    c.DataSais.ClasseConso = 3;
    const int n = Add(c);
    Add(Circuit("C2", "TGBT"));

    // The cast picks the overload that takes an index; the deletion of C2 below goes through the
    // one that takes a reference.
    ASSERT_TRUE(window->EffaceCir(static_cast<uint16_t>(n)));
    EXPECT_EQ(classes.prepared, QStringList{"C1"});
    // The list is prepared with the deleted circuit's record, but the sharing is then asked with
    // class 0 and no reference, for the view in FShowGrid.
    EXPECT_EQ(classes.managedClass, 0);
    EXPECT_EQ(classes.managedRep, "");
    EXPECT_EQ(classes.managedView, TShowVision::tvUnifTab);
    EXPECT_EQ(classes.applied, 1);

    // Without a class nothing is asked.
    FakeClasses none;
    window->ListeCirClasseConso = &none;
    ASSERT_TRUE(window->EffaceCir(QStringLiteral("C2")));
    EXPECT_TRUE(none.prepared.isEmpty());
    EXPECT_EQ(none.applied, 0);
}

TEST_F(WindowServices, LinkedCircuitIsDeletedByItsGuid)
{
    TRecCir a = Circuit("C1", "TGBT");
    TRecCir b = Circuit("C2", "TGBT");
    b.CirEx.GUID.setText("{B}");
    // The link is {b} while the GUID is {B}: the two have to match without regard to case.
    a.LinkedCir.setText("{b}");
    window->FConserverRepere = true; // records placed with the GUIDs and links they carry
    Add(a);
    Add(b);
    window->FConserverRepere = false;
    // The circuit passed in is the one that carries the link. C2, found through its GUID, is
    // deleted, and C1 stays.
    window->EffacerCircuitLie(a);
    EXPECT_EQ(window->Circuits().Count(), 1);
    // NoItem answers 0 for a reference that is not in the list.
    EXPECT_EQ(window->Circuits().NoItem(QStringLiteral("C2")), 0);
    // No link: nothing goes.
    window->EffacerCircuitLie(b);
    EXPECT_EQ(window->Circuits().Count(), 1);
}

TEST_F(WindowServices, EditedCircuitGoesToTheInspectorAndTheVisibleCurves)
{
    QString inspected;
    window->Views.InspectorSetRecord = [&](const TRecCir& r) { inspected = r.DataSais.RepCir.text(); };
    FakeCurves curves;
    window->SelCrbFrm = &curves;
    window->SetCurrentCir(Circuit("C1", "TGBT"));
    EXPECT_EQ(window->CurrentCir().DataSais.RepCir.text(), "C1");
    EXPECT_EQ(inspected, "C1");
    EXPECT_EQ(curves.shownCir, "") << "a hidden panel is left alone";
    curves.visible = true;
    // Showing the panel sends nothing by itself in this test; the curves get a record only when
    // the current circuit is set while they are visible.
    window->SetCurrentCir(Circuit("C2", "TGBT"));
    EXPECT_EQ(curves.shownCir, "C2");
}

TEST_F(WindowServices, ActivationWhileThePrintRunsOnlyTouchesTheActionList)
{
    Add(Board("TGBT", ""));
    // A current distribution is needed first: without one FormActivate returns before it calls the
    // main window at all.
    window->SetCurTabIdx({1, kRecTab});
    main.calls.clear(); // making TGBT current updated the menus
    QStringList states;
    window->Views.SetActionListState = [&](bool normal) { states << (normal ? "normal" : "suspended"); };
    main.printing = true;
    window->FormActivate();
    EXPECT_EQ(states, QStringList{"normal"});
    // The busy state is still taken and given back on this short path, and nothing is sent in
    // between: no selector, view or checks.
    EXPECT_EQ(main.calls, (QStringList{"busy", "idle"}));
    EXPECT_EQ(main.busy, 0);
}

TEST_F(WindowServices, ActivationHandsTheWindowsStateToTheMainWindow)
{
    Add(Board("TGBT", ""));
    window->SetCurTabIdx({1, kRecTab});
    main.calls.clear(); // making TGBT current updated the menus
    window->Views.DistribTabs = [] { return QStringList{"TGBT", "TD1"}; };
    bool tabsVisible = false;
    window->Views.SetDistribTabsVisible = [&](bool v) { tabsVisible = v; };
    window->FShowGrid = TShowVision::tvUnifTab;
    TPreferencesAfr prefs = window->FOptGen;
    prefs.OptAffiche.AvecGraphe = true;
    prefs.OptAffiche.AvecResultats = true;
    window->FOptGen = prefs;

    window->FormActivate();
    // The whole sequence is compared, order included. The current board is the selector's choice,
    // view 2 comes from FShowGrid, and in "checks 1001" the two ones are the graph and results
    // options set above.
    EXPECT_EQ(main.calls, (QStringList{"busy", "selector TGBT,TD1 = TGBT", "view 2", "checks 1001", "1479", "idle"}));
    EXPECT_TRUE(tabsVisible);

    // The last active window only brings the dialogs back.
    main.calls.clear();
    // With this window already the last active one, the second activation skips even the busy
    // pair; the single entry is the one logged by PostRameneDialogues.
    main.lastActive = window.get();
    main.dialog = true;
    window->FormActivate();
    EXPECT_EQ(main.calls, QStringList{"1444"});
}

TEST_F(WindowServices, ActivationWithoutCurrentDistributionChangesNothing)
{
    window->FormActivate();
    // An empty log also rules out the busy and idle pair, so the check for a current distribution
    // comes before it.
    EXPECT_TRUE(main.calls.isEmpty());
}

TEST_F(WindowServices, ViewChoiceGoesToTheLastUsePreferences)
{
    FakeUnifTab unif(&*window);
    // The folio mode belongs to the tab; choosing a view copies it into the preferences together
    // with the view.
    unif.FModeFolio = true;
    window->UnifTab = &unif;
    window->SetShowGrid(TShowVision::tvChemins);
    EXPECT_EQ(window->FOptGen.OptLastUse.LastCurSel, TShowVision::tvChemins);
    EXPECT_TRUE(bool(window->FOptGen.OptLastUse.ModeFolio));
    window->RafraichitVueActive();
    // The log holds this one entry, so SetShowGrid itself made no logged call: the view is sent
    // only by the refresh.
    EXPECT_EQ(main.calls, QStringList{"view 4"});
}

TEST_F(WindowServices, SearchGridHidesTheBusbarColumnsWhenBusbarStylesAreOffered)
{
    std::vector<int> hidden;
    // Only requests to hide are kept; calls that show a column are dropped. An empty list
    // therefore means that no column was hidden, not that no call came.
    window->Views.SetSearchGridColumnHidden = [&](int col, bool h) {
        if (h)
            hidden.push_back(col);
    };
    window->GetStyleMasque = [] { return std::set<uint8_t>{1, 2}; };
    window->SprFindCirFiltreCol();
    EXPECT_FALSE(window->FSprFindCir_FilterJdB);
    EXPECT_TRUE(hidden.empty());
    // Style 10 in the mask is what turns the filter on; the set of 1 and 2 above left it off.
    window->GetStyleMasque = [] { return std::set<uint8_t>{1, 10}; };
    window->SprFindCirFiltreCol();
    EXPECT_TRUE(window->FSprFindCir_FilterJdB);
    EXPECT_EQ(hidden, (std::vector<int>{3, 7}));
}

// Installs counters for the hooks a board write may call, then writes the same board twice to tell
// what happens on each write from what happens once per request.
TEST_F(WindowServices, BoardWriteRunsItsConsequences)
{
    const int t = Add(Board("TGBT", ""));
    window->SetCurTabIdx({t, kRecTab});
    int typeChanges = 0, offers = 0, saved = 0;
    window->EditServices.TabMajTypeReseau = [&](TRecTab&, const TRecTab&) { ++typeChanges; };
    window->EditServices.ApplykFoist2Jdb = [&](const TTRec& r) {
        ++offers;
        // Checked inside the hook because the record is only at hand during the call.
        EXPECT_EQ(r.Tab.TabData.RepTab.text(), "TGBT");
    };
    window->Views.SaveArmoireOfTab = [&](const TRecTab&) { ++saved; };

    TRecTab rec{};
    ASSERT_TRUE(window->LitTab(t, rec));
    rec.TypeReseau = TTypeReseau::tr_CirVitaux;
    rec.RecalculerMeA = true;
    window->FApplykFoist2JdbQ = true;
    window->EcritTab(t, rec);
    EXPECT_EQ(typeChanges, 1);
    EXPECT_EQ(window->Tableaux().GetIdx(t)->TypeReseau, uint8_t(TTypeReseau::tr_CirVitaux));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(offers, 1);
    // The write consumes the request by clearing the flag, which is why the identical second write
    // below leaves offers at 1.
    EXPECT_FALSE(window->FApplykFoist2JdbQ);
    EXPECT_TRUE(main.calls.contains("MeA 1")) << "the enclosure button follows the current board";

    window->EcritTab(t, rec);
    EXPECT_EQ(offers, 1) << "the offer is made once per request";
}

TEST_F(WindowServices, BoardWithAMismatchedRecordKeepsItsItem)
{
    const int t = Add(Board("TGBT", ""));
    // Neither its reference nor its upstream circuit matches the board stored at index t, so the
    // write has to be refused and reported under the name TD9.
    TRecTab wrong = Board("TD9", "C7");
    window->EcritTab(t, wrong);
    EXPECT_EQ(window->Tableaux().GetIdx(t)->Repere.text(), "TGBT");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains("Erreur d'écriture du tableau TD9"));
}

TEST_F(WindowServices, DownstreamBoardGoesToThePrintDatasets)
{
    Add(Circuit("C1", "TGBT", 6));
    Add(Board("TD1", "C1"));
    FakeDatasets datasets;
    window->PrintDatasets = &datasets;
    ASSERT_TRUE(window->ChargeAval(6, "C1"));
    // Both closes must come before the open, or the dataset just opened would be closed again. 26
    // is the type number in the header of the record for TD1.
    EXPECT_EQ(datasets.calls, (QStringList{"close", "close", "open 26"}));
}

TEST_F(WindowServices, CatalogueFilesComeFromTheMainWindowsBaseFolder)
{
    QTemporaryDir base;
    QFile f(base.filePath("Generic.dis"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // The folder is given with its trailing slash.
    main.base = base.path() + "/";
    TFicConst fic;
    TCatalogueFiles files(&fic, [](const QString&, bool, int) {});
    // The name differs from the file on disk only in case, and has to be found even where the file
    // system tells cases apart.
    EXPECT_TRUE(files.IsPresent("generic.DIS"));
    EXPECT_FALSE(files.IsPresent("../Generic.dis"));
    main.base.clear();
    // The file still exists and the object is the same one: the base folder is asked for at each
    // call, and an empty one means that nothing is present.
    EXPECT_FALSE(files.IsPresent("Generic.dis"));
}

TEST_F(WindowServices, UndoRebuildsTheTreeAndLeavesTheVanishedBackupSupply)
{
    int rebuilt = 0;
    window->RebuildTreeView = [&] { ++rebuilt; };
    undo->BeginUndo("Nouveau circuit");
    Add(Circuit("C1", "TGBT"));
    undo->EndUndo();
    main.source = 1; // the backup supply shown, but the project has none
    // Emptied after the action, so that the "menus" entry checked below can only come from the
    // undo.
    main.calls.clear();
    undo->HandleUndoMessage(0);
    EXPECT_EQ(window->Circuits().Count(), 0);
    EXPECT_EQ(rebuilt, 1);
    // Undoing moves the selector from 1 back to 0, as the project has no backup supply to show.
    EXPECT_EQ(main.source, 0);
    EXPECT_TRUE(main.calls.contains("menus"));

    // A deferred tree refresh is only marked.
    window->DelNotUpdateTreeView = true;
    undo->BeginUndo("Nouveau circuit");
    Add(Circuit("C2", "TGBT"));
    undo->EndUndo();
    undo->HandleUndoMessage(0);
    // The count stays at 1 from the first undo: with DelNotUpdateTreeView set, the rebuild is
    // replaced by the FRebuildTreeViewLater mark.
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(window->FRebuildTreeViewLater);
}

TEST_F(WindowServices, BimSupplyFieldsAreTakenOnlyWhenGiven)
{
    TRecSource rec{};
    rec.Repere.setText("SRC");
    rec.PSource = 400;
    rec.Schema = 2;
    rec.Frequence = 1;
    rec.NbSources = 1;
    TSourceBim none;
    TRecSource same = rec;
    AppliqueSourceBim(*window, none, same, {});
    // Comparing the raw bytes covers the whole record, including fields that the assertions below
    // never name.
    EXPECT_EQ(std::memcmp(&same, &rec, sizeof rec), 0) << "an exchange that gives nothing changes nothing";

    TSourceBim bim;
    bim.SrcRepere = "TR1";
    bim.SrcPuissance = 800;
    bim.SrcSchema = 5; // out of range: kept
    bim.SrcUTransfo = 410;
    bim.SrcModePose = "13A";
    bim.SrcFrequence = 60;
    bim.SrcAmeLiaison = 2;
    bim.SrcNbSrcActives = 2;
    QStringList looked;
    TSourceBimLookups lookups;
    lookups.ChercheModePose = [&](const QString& code) { looked << code; };
    lookups.GetFamilleMetal = [](uint8_t ame) { return ame == 2 ? QString("Aluminium") : QString("Cuivre"); };
    window->FRecCan.DefVar.COEF_U_VIDE = 1.05f;
    AppliqueSourceBim(*window, bim, rec, lookups);
    EXPECT_EQ(rec.Repere.text(), "TR1");
    EXPECT_EQ(rec.PSource, 800);
    EXPECT_EQ(rec.CaractSource, 2);
    // 800 lies above the 630 limit and gives 6; the last step uses 630 itself and gives 4, so the
    // limit belongs to the lower side.
    EXPECT_FLOAT_EQ(rec.UccOuXd, 6.0f);
    EXPECT_EQ(rec.Schema, 2);
    EXPECT_EQ(rec.UTransfo, 410);
    // 410 times COEF_U_VIDE, 1.05, is about 430.5, and the record holds the whole number 430.
    EXPECT_EQ(rec.UaVide, 430);
    EXPECT_EQ(rec.PoseG.text(), "13A");
    EXPECT_EQ(looked, QStringList{"13A"});
    // The record holds a code rather than the value given: 60 turns the earlier 1 into 2.
    EXPECT_EQ(rec.Frequence, 2);
    EXPECT_EQ(rec.AmeLiaison, 2);
    EXPECT_EQ(rec.TypKanTr.text(), "Aluminium");
    EXPECT_EQ(rec.NbSources, 2);

    // 630 kVA and below: 4 %.
    bim = TSourceBim{};
    bim.SrcPuissance = 630;
    // Empty lookups are enough here, since this exchange gives neither a laying mode nor a core.
    AppliqueSourceBim(*window, bim, rec, {});
    EXPECT_FLOAT_EQ(rec.UccOuXd, 4.0f);
}

TEST_F(WindowServices, SupplyFromATemplateOrBimNeedsItsSlotAndItsFiller)
{
    EXPECT_FALSE(window->CreateSourceApartirDe(true)) << "no supply in the slot";
    window->FNormale = TSource::CreateNormale();
    EXPECT_FALSE(window->CreateSourceImportBIM(true)) << "no filler installed";
    // The new-record flag is raised although the creation failed for want of a filler.
    EXPECT_TRUE(window->FIsNewRec);
    // The filler's answer becomes the result. It is true only if the flag and the supply handed
    // over both say normal.
    window->FillSourceFromTemplate = [](TSource& s, bool normale) { return normale && s.IsNormale(); };
    EXPECT_TRUE(window->CreateSourceApartirDe(true));
}

TEST_F(WindowServices, BusbarDomainComesFromTheBusbarsOwnStyle)
{
    Add(Board("TGBT", ""));
    TRecCir bus = Circuit("B1", "TGBT", 10);
    bus.CtrlX2.JdBAval.setText("JDB1");
    bus.DataSais.Style.setText("Tarif jaune");
    Add(bus);
    window->Views.DistribTabs = [] { return QStringList{"TGBT"}; };
    window->TabIsC14100 = [](const QString&) { return true; };
    // True only for a record with the style of B1. C1 has no such style, so the refusal below
    // shows that the hook was given the busbar's record, not the circuit's.
    window->CirIsC14100 = [](const TRecCir& b) { return b.DataSais.Style.text() == "Tarif jaune"; };
    const TRecCir cir = Circuit("C1", "TGBT");
    EXPECT_TRUE(window->AcceptAmont(cir, "TGBT", "", false, true) == false) << "board domain: not calculated";
    EXPECT_FALSE(window->AcceptAmont(cir, "TGBT", "JDB1", false, true));
    window->CirIsC14100 = [](const TRecCir&) { return false; };
    // The board still answers true to TabIsC14100, yet the circuit is accepted: once a busbar is
    // named, its own answer replaces the board's.
    EXPECT_TRUE(window->AcceptAmont(cir, "TGBT", "JDB1", false, true)) << "the busbar is calculated";
}

} // namespace
} // namespace fer::undotest
