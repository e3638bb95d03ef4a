/*
 * Covers the window's reading and writing of records: circuits, boards, busbar trunkings,
 * supplies, routes, indices and the header. The Lit methods fetch a record and the Ecrit methods
 * check it, complete it and store it; prices are converted to the display currency on the way in
 * and back on the way out. Most tests therefore read a record, change a field, write it and read
 * it again, using Store().ReadRecord where the raw stored value matters. Moves, deletions and
 * upstream checks are tested on small trees of boards and circuits. Texts shown to the user are
 * collected in shown.
 */
#include "undo_fixture.h"

#include "calculation/c_amont.h"
#include "helpers/fer_exceptions.h"
#include "records/fixed_part.h"
#include "platform/testing/scoped_env.h"

#include <QDate>
#include <ctime>

using namespace fer;
using namespace fer::undotest;

namespace {

// Gives the tests a three-level tree and a checked read. BuildTree adds each feeder before the
// board it feeds.
class RecordAccess : public ProjectFixture {
protected:
    // TGBT -> C1 (kind 6) -> TD1 -> C2 (kind 6) -> TD2, plus lighting L1 on TD2.
    void BuildTree()
    {
        Add(Board("TGBT", ""));
        Add(Circuit("C1", "TGBT", 6));
        Add(Board("TD1", "C1"));
        Add(Circuit("C2", "TD1", 6));
        Add(Board("TD2", "C2"));
        Add(Circuit("L1", "TD2", 3));
    }
    // An unknown name fails the test but does not stop it, so the caller goes on with the record
    // as LitCir left it.
    TRecCir Read(const QString& rep)
    {
        TRecCir c{};
        EXPECT_TRUE(window->LitCir(rep, c)) << rep.toStdString();
        return c;
    }
};

} // namespace

// Bouclage climbs from the board through its feeders: TD2 is fed by C2 on TD1, TD1 by C1, so C1 is
// met and a loop reported. From TGBT, which has no feeder, the climb ends at once.
TEST_F(RecordAccess, LoopOfBoardsIsRefused)
{
    BuildTree();
    // C1 feeds TD1; attaching C1 under TD2 (fed through TD1) closes a loop.
    EXPECT_TRUE(window->Bouclage("TD2", "C1", 1));
    EXPECT_FALSE(window->Bouclage("TGBT", "C2", 1));
    TRecCir c1 = Read("C1");
    EXPECT_FALSE(window->AcceptAmont(c1, "TD2", "", true, false));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(), "Bouclage de tableaux (C104)");
    EXPECT_TRUE(window->AcceptAmont(Read("L1"), "TGBT", "", true, false));
    // A new circuit is not checked for loops.
    EXPECT_TRUE(window->AcceptAmont(c1, "TD2", "", false, true));
}

TEST_F(RecordAccess, LoopThatMissesTheCircuitStillEnds)
{
    // TA fed by CB on TB, TB fed by CA on TA: a loop in a damaged project.
    Add(Board("TA", "CB"));
    Add(Board("TB", "CA"));
    Add(Circuit("CA", "TA", 6));
    Add(Circuit("CB", "TB", 6));
    Add(Circuit("X", "TA", 6));
    // X feeds no board, so the climb from TA goes through CB, TB, CA and back to TA without
    // meeting it. It has to notice the repetition and answer false. CA lies on the loop itself and
    // is found.
    EXPECT_FALSE(window->Bouclage("TA", "X", 1));
    EXPECT_FALSE(window->Bouclage("TA", "X", 2));
    EXPECT_TRUE(window->Bouclage("TA", "CA", 1));
}

// Each refusal is checked through its message as well as its result, so a refusal for the wrong
// reason does not pass.
TEST_F(RecordAccess, AcceptAmontRefusals)
{
    BuildTree();
    TRecCir locked = Read("L1");
    locked.DataSais.Verrou = true;
    EXPECT_FALSE(window->AcceptAmont(locked, "TGBT", "", true, false));
    EXPECT_EQ(shown.last(), " Circuit verrouillé.");
    EXPECT_FALSE(window->AcceptAmont(Read("L1"), "NULLE", "", true, false));
    EXPECT_EQ(shown.last(), "Le repère de tableau n'existe pas (C103)");
    // Mode 1 under a board fed from the backup only.
    TRecTab td1{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem("TD1"), td1));
    // Swaps the feeder to the backup side. The write must also refresh the index item, whose
    // ModeSecTab becomes 3.
    td1.TabData.CircAmontS = td1.TabData.CircAmontN;
    td1.TabData.CircAmontN.clear();
    window->EcritTab(window->Tableaux().NoItem("TD1"), td1);
    EXPECT_EQ(window->Tableaux().GetIdx(window->Tableaux().NoItem("TD1"))->Distrib.ModeSecTab, 3);
    // C9 feeds no board, so the refusal that follows cannot come from the loop check.
    TRecCir feeder = Circuit("C9", "TGBT", 6);
    Add(feeder);
    EXPECT_FALSE(window->AcceptAmont(Read("C9"), "TD1", "", true, false));
    EXPECT_EQ(shown.last(), "Tableau amont interdit (C114)");
    // A non-calculated circuit under a calculated board.
    TRecCir other = Read("L1");
    other.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    EXPECT_FALSE(window->AcceptAmont(other, "TGBT", "", true, false));
    // Only the start is compared: this refusal adds an explanation after the code.
    EXPECT_TRUE(shown.last().startsWith("Tableau amont interdit (C114)\r"));
}

// One number addresses two lists: 1 to 32767 are circuits, and 32767 + n is associated circuit n,
// so 32768 is A1. 32767 itself is still a circuit number and fails because there is only one
// circuit. LitCirAss accepts both forms, 1 and 32768.
TEST_F(RecordAccess, CircuitNumbersAddressBothLists)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 3));
    TRecCir ass = Circuit("A1", "TGBT", 11);
    ASSERT_GT(Store().AddRecord(window->CircuitsAsso(), &ass), 0);
    TRecCir r{};
    EXPECT_TRUE(window->LitCir(32768, r));
    EXPECT_EQ(r.DataSais.RepCir.text(), "A1");
    EXPECT_TRUE(window->LitCirAss(1, r));
    EXPECT_FALSE(window->LitCir(32767, r));
    EXPECT_FALSE(window->LitCir(0, r));
    EXPECT_FALSE(window->LitCir(2, r));
    ASSERT_TRUE(window->LitCirAss(32768, r));
    r.DataSais.Longueur = 12;
    EXPECT_TRUE(window->EcritCirAss(1, r));
    TRecCir back{};
    window->LitCirAss(1, back);
    EXPECT_EQ(back.DataSais.Longueur, 12);
    // A lighting record with a number beyond the circuit list writes nothing.
    TRecCir light = Read("C1");
    EXPECT_FALSE(window->EcritCir(40000, light, true, nullptr));
}

TEST_F(RecordAccess, WriteChecksTheReferenceAndDetectsChanges)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 3));
    TRecCir c = Read("C1");
    window->FaEquilibrer = false; // a new window starts with its phases to balance
    // Unchanged: nothing stored, no balancing.
    const QByteArray before = ReadBytes(window->Circuits().GetIdx(1)->IdxSeek, kSizeRecCir);
    EXPECT_TRUE(window->EcritCir(1, c, true, nullptr));
    EXPECT_EQ(ReadBytes(window->Circuits().GetIdx(1)->IdxSeek, kSizeRecCir), before);
    EXPECT_FALSE(window->FaEquilibrer);

    // A design current equal to three decimals is no calculation change.
    c.DataResult.IBC = 12.3451f;
    window->EcritCir(1, c, true, nullptr);
    // The write of 12.3451 may have raised the flag, so it is lowered again before the comparison
    // that matters.
    window->FaEquilibrer = false;
    TRecCir d = Read("C1");
    // 12.3451 and 12.3454 both give 12.345 at three decimals, so the write counts as no change of
    // the calculation.
    d.DataResult.IBC = 12.3454f;
    window->EcritCir(1, d, true, nullptr);
    EXPECT_FALSE(window->FaEquilibrer);
    // Only the protective conductor changes: no balancing unless asked.
    TRecCir e = Read("C1");
    e.DataSais.CabContenu = TContenu::tc3PNT;
    window->EcritCir(1, e, false, nullptr);
    window->FaEquilibrer = false;
    TRecCir f = Read("C1");
    f.DataSais.CabContenu = TContenu::tc3PN;
    window->EcritCir(1, f, false, nullptr);
    EXPECT_FALSE(window->FaEquilibrer);
    TRecCir g = Read("C1");
    g.DataSais.CabContenu = TContenu::tc3PNT;
    // The same change of conductors as before, but with the third argument true instead of false;
    // that argument decides whether phases are marked for balancing.
    window->EcritCir(1, g, true, nullptr);
    EXPECT_TRUE(window->FaEquilibrer) << "a calculation change with control asks for balancing";

    // The record of another circuit cannot be written over C1.
    TRecCir wrong = Circuit("C2", "TGBT", 3);
    // Item 1 is C1 and the record says C2, so the names disagree and nothing is stored.
    EXPECT_FALSE(window->EcritCir(1, wrong, true, nullptr));
    EXPECT_EQ(shown.last(), "Erreur d'écriture du circuit C2");
}

// An edit that leaves the circuit's revision index as it was gets the project's: A becomes B. An
// index that the user changed in the same edit is kept: Z stays although the project is at C.
TEST_F(RecordAccess, RevisionIndexIsStamped)
{
    window->FInfos.IndiceG.setText("B");
    Add(Board("TGBT", ""));
    TRecCir c = Circuit("C1", "TGBT", 3);
    c.CtrlX2.Indice.setText("A");
    Add(c);
    TRecCir edit = Read("C1");
    edit.DataSais.Longueur = 30;
    window->EcritCir(1, edit, true, nullptr);
    EXPECT_EQ(Read("C1").CtrlX2.Indice.text(), "B");
    // The index item carries a copy of the revision index that has to follow the record.
    EXPECT_EQ(window->Circuits().GetIdx(1)->Cir.Indice.text(), "B");

    window->FInfos.IndiceG.setText("C");
    TRecCir user = Read("C1");
    user.CtrlX2.Indice.setText("Z");
    user.DataSais.Longueur = 31;
    window->EcritCir(1, user, true, nullptr);
    EXPECT_EQ(Read("C1").CtrlX2.Indice.text(), "Z");
}

TEST_F(RecordAccess, PricesAreConvertedBothWays)
{
    window->FOptCalc.OptCalc.MonnaieTauxConv = 2.0f;
    Add(Board("TGBT", ""));
    TRecCir c = Circuit("C1", "TGBT", 3);
    c.DataResult.PrixLiaison = 50.0f; // stored in the base currency
    Add(c);
    TRecCir r = Read("C1");
    // 50 in the file times the rate of 2 gives 100 on reading; the write divides again, and the
    // raw read below must find 50.
    EXPECT_FLOAT_EQ(r.DataResult.PrixLiaison, 100.0f);
    r.DataSais.Longueur = 7;
    window->EcritCir(1, r, true, nullptr);
    TRecCir stored{};
    Store().ReadRecord(window->Circuits(), 1, &stored);
    EXPECT_FLOAT_EQ(stored.DataResult.PrixLiaison, 50.0f);

    // A price too large to be converted on reading keeps its stored value.
    TRecCir big = Circuit("C2", "TGBT", 3);
    // On reading, this price stays at 1e12 instead of being doubled. The write has to recognise
    // that case, since dividing by 2 anyway would store 5e11 and every further save would halve it
    // again.
    big.DataResult.PrixLiaison = 1e12f;
    const int i = Add(big);
    TRecCir b = Read("C2");
    EXPECT_FLOAT_EQ(b.DataResult.PrixLiaison, 1e12f);
    b.DataSais.Longueur = 9;
    ASSERT_TRUE(window->EcritCir(i, b, true, nullptr));
    Store().ReadRecord(window->Circuits(), i, &stored);
    EXPECT_FLOAT_EQ(stored.DataResult.PrixLiaison, 1e12f) << "read then written, the price is unchanged";
}

TEST_F(RecordAccess, BoardWrites)
{
    window->FConserverRepere = true; // the board keeps the GUID its UPS names
    Add(Board("TGBT", ""));
    Add(Circuit("T1", "TGBT", 9)); // transformer circuit
    TRecTab td = Board("TD1", "");
    // ABSENT names no circuit in the project, so T1 on the backup side is the only real feeder.
    // Being a transformer circuit, it makes the write turn the board's kind into kRecTransfo and
    // its ModeTab into 2.
    td.TabData.CircAmontN.setText("ABSENT");
    td.TabData.CircAmontS.setText("T1");
    td.HorsData.ASI_Oui = true;
    td.TabEx.GUID.setText("{B}");
    Add(td);
    const int i = window->Tableaux().NoItem("TD1");
    TRecTab t{};
    ASSERT_TRUE(window->LitTab(i, t));
    t.NSData.IrDiffTN = 3;
    window->EcritTab(i, t);
    ASSERT_TRUE(window->LitTab(i, t));
    EXPECT_EQ(t.DebR.tRec, kRecTransfo);
    EXPECT_EQ(t.HorsData.ModeTab, 2);
    EXPECT_EQ(window->Tableaux().GetIdx(i)->Distrib.AmontS.text(), "T1");

    TRecASI ups{};
    // The UPS record belongs to TD1 through this GUID, which is how the write below finds the
    // record to delete.
    ups.AsiData.GUIDTab.setText("{B}");
    ASSERT_GT(Store().AddRecord(window->AsiList(), &ups), 0);
    t.HorsData.ASI_Oui = false;
    window->EcritTab(i, t);
    EXPECT_EQ(window->AsiList().Count(), 0) << "turning the UPS off deletes its record";

    TRecTab other = t;
    other.TabData.RepTab.setText("AUTRE");
    // Same rule as for circuits: item i is TD1 and the record is named AUTRE, so it is refused.
    window->EcritTabPrim(i, other);
    EXPECT_EQ(shown.last(), "Erreur d'écriture du tableau AUTRE");
}

TEST_F(RecordAccess, BusbarTrunkingItemHasNoBackup)
{
    TRecKan k{};
    k.KanData.RepKan.setText("K1");
    k.KanData.CircAmontKan.setText("C1");
    ASSERT_GT(Store().AddRecord(window->KanaPrefs(), &k), 0);
    // Planted straight in the index item, to show that writing the trunking clears a backup feeder
    // instead of leaving it there.
    window->KanaPrefs().GetIdx(1)->Distrib.AmontS.setText("X");
    TRecKan r{};
    ASSERT_TRUE(window->LitKan(1, r));
    r.HorsData.ModeKan = 2;
    window->EcritKan(1, r);
    EXPECT_TRUE(window->KanaPrefs().GetIdx(1)->Distrib.AmontS.isEmpty());
    EXPECT_EQ(window->KanaPrefs().GetIdx(1)->Distrib.ModeSecTab, 2);
    TTRec any{};
    // The lower-case name finds K1, so the look-up ignores case. LitTabKan searches boards and
    // trunkings alike, and the kind of the record tells which was found.
    EXPECT_TRUE(window->LitTabKan("k1", any));
    EXPECT_EQ(any.DebR.tRec, kRecKan);
    EXPECT_FALSE(window->LitTabKan("nulle", any));
}

TEST_F(RecordAccess, NetworkTypeMarksCircuitsNotCalculated)
{
    // The main board of a monitored-power utility connection without a head
    // protection lies in the utility's domain.
    window->FNormale = TSource::CreateNormale();
    window->FNormale->FData.Repere.setText("SRC");
    window->FNormale->FData.NatSource = 6;
    Add(Board("TGBT", "SRC"));
    TRecCir keep = Circuit("D1", "TGBT", 3);
    // The setting that separates the two circuits: D1 has a ProtBase and stays fully calculated,
    // while C1 has none and is marked as not calculated.
    keep.DataSais.ProtBase = 1;
    Add(keep);
    Add(Circuit("C1", "TGBT", 3));
    const int i = window->Tableaux().NoItem("TGBT");
    TRecTab t{};
    window->LitTab(i, t);
    t.TabData.ProtTabN = 15;
    // The network type is worked out by this write and not by the test. It changes the board and,
    // through it, the circuits attached to the board.
    window->EcritTab(i, t);
    window->LitTab(i, t);
    EXPECT_EQ(t.TypeReseau, TTypeReseau::tr_AutreReferentiel);
    EXPECT_EQ(Read("C1").CirCalcule, TTypeCalcul::tc_AutreReferentiel);
    EXPECT_EQ(Read("D1").CirCalcule, TTypeCalcul::tc_Complet);
}

// J1 creates busbar JDB1, L1 hangs on it and the associated item describes it; all of them must
// change board with J1. L2 is on the same board but not on the busbar, so it stays.
TEST_F(RecordAccess, MovingACircuitTakesWhatHangsBelowItsBusbar)
{
    Add(Board("TGBT", ""));
    Add(Board("TD1", ""));
    TRecCir jdb = Circuit("J1", "TGBT", 10);
    jdb.CtrlX2.JdBAval.setText("JDB1");
    Add(jdb);
    TRecCir below = Circuit("L1", "TGBT", 3);
    below.DataSais.JdbAmont.setText("JDB1");
    Add(below);
    TRecCir bar = Circuit("JDB1", "TGBT", 12);
    bar.CtrlX2.RepAval.setText("J1");
    ASSERT_GT(Store().AddRecord(window->CircuitsAsso(), &bar), 0);
    Add(Circuit("L2", "TGBT", 3)); // stays

    undo->BeginUndo("Déplacer");
    const Snapshot before = Take();
    // The move compares this copy with rec to learn which board the circuit leaves.
    window->FRecFer.OldCur = Read("J1");
    TRecCir rec = Read("J1");
    rec.DataSais.TabAmont.setText("TD1");
    rec.DataSais.Longueur = 99; // an edit made together with the move
    window->DeplaceCircuitEtJdb(rec);
    undo->EndUndo();

    EXPECT_EQ(Read("J1").DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(Read("J1").DataSais.Longueur, 99) << "the edit is not lost";
    EXPECT_EQ(Read("L1").DataSais.TabAmont.text(), "TD1");
    // TD1 has no busbar called JDB1, so the name can be kept, unlike in a move onto a board that
    // already uses it.
    EXPECT_EQ(Read("L1").DataSais.JdbAmont.text(), "JDB1");
    EXPECT_EQ(Read("L2").DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(window->Circuits().GetIdx(window->Circuits().NoItem("L1"))->Cir.TabAmont.text(), "TD1");
    EXPECT_TRUE(window->FaTrier);
    EXPECT_EQ(window->FRecFer.Amont.Tab.TabData.RepTab.text(), "TD1");

    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(RecordAccess, DeletingACircuitIsOneUndoableStep)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 3));
    window->SetAffModified(false);
    const Snapshot before = Take();
    undo->BeginUndo("Supprimer");
    EXPECT_TRUE(window->EffaceCir(QString("C1")));
    undo->EndUndo();
    EXPECT_TRUE(window->AffModified());
    EXPECT_EQ(window->Circuits().Count(), 0);
    // The cast selects the overload that takes a number. Number 0 means no circuit and counts as
    // success, whereas an unknown name is a failure.
    EXPECT_TRUE(window->EffaceCir(uint16_t(0)));
    EXPECT_FALSE(window->EffaceCir(QString("C1")));
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(RecordAccess, SmallServices)
{
    // Brackets and inner dots of the file name become underscores; the folders and the last dot
    // before the extension are kept, as the second example shows with a dotted folder.
    EXPECT_EQ(TMDIChild::NettoieNomFichier("C:\\Projets\\Usine [A].ext.afr"), "C:\\Projets\\Usine _A__ext.afr");
    EXPECT_EQ(TMDIChild::NettoieNomFichier("C:\\a.b\\c.afr"), "C:\\a.b\\c.afr");
    EXPECT_EQ(TMDIChild::CouleurValeur(1, 1, -3), "clGrayText");
    EXPECT_EQ(TMDIChild::CouleurValeur(1, 2, 0), "clWindow");
    EXPECT_EQ(TMDIChild::CouleurValeur(1, 2, -0.5), "$0080FF");

    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 3));
    // C2 is on another board, so the rows of TGBT are circuits 1 and 3. Row 2 must then give
    // circuit 3, which a plain offset would get wrong.
    Add(Circuit("C2", "AUTRE", 3));
    Add(Circuit("C3", "TGBT", 3));
    EXPECT_FALSE(window->ChargeCurTab());
    window->SetCurTabIdx({1, kRecTab});
    EXPECT_FALSE(window->ChargeCurTab()) << "no upstream data are gathered yet: no success is claimed";
    // Entry 0 holds no circuit; the rows follow.
    ASSERT_EQ(window->CirDistrib(), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(window->NoCirLoc2Gbl(0), 0);
    EXPECT_EQ(window->NoCirLoc2Gbl(1), 1);
    EXPECT_EQ(window->NoCirLoc2Gbl(2), 3);
    // Rows outside the list, below or above, give 0, the value that stands for no circuit.
    EXPECT_EQ(window->NoCirLoc2Gbl(-1), 0);
    EXPECT_EQ(window->NoCirLoc2Gbl(3), 0);
    EXPECT_TRUE(window->CurTabIdxIsTab());
    // The upstream board has been loaded even though ChargeCurTab answered false: its result does
    // not tell whether the rows and the board were filled.
    EXPECT_EQ(window->FRecFer.Amont.Tab.TabData.RepTab.text(), "TGBT");
    TRecCir r{};
    EXPECT_FALSE(window->LitCirLocal(0, r));
    EXPECT_TRUE(window->LitCirLocal(1, r));
    EXPECT_EQ(r.DataSais.RepCir.text(), "C1");
    EXPECT_TRUE(window->LitCirLocal(2, r));
    EXPECT_EQ(r.DataSais.RepCir.text(), "C3");
    EXPECT_FALSE(window->LitCirLocal(3, r));
}

TEST_F(RecordAccess, HeaderInformationAndSupplies)
{
    window->FTypDoc = Doc_Mdl;
    ASSERT_TRUE(window->EcritVersion());
    TCertify h{};
    TMDIChild::LitVersionEx(window->TmpFileName(), h);
    EXPECT_EQ(h.Produit.text(), "AFRMODEL");
    EXPECT_EQ(h.OrgVersion, 5);
    window->FAutentic.OrgVersion = 4;
    window->EcritVersion();
    TMDIChild::LitVersionEx(window->TmpFileName(), h);
    EXPECT_EQ(h.OrgVersion, 4) << "the version of the first save stays";
    // h still holds the values of the previous read, so a Version of 0 shows that a file that
    // cannot be read resets the structure.
    TMDIChild::LitVersionEx(dir.filePath("absent.afr"), h);
    EXPECT_EQ(h.Version, 0);

    window->FNormale = TSource::CreateNormale();
    window->FNormale->FData.NameNorme.setText("NFC15100");
    window->FNormale->FData.PrixGen = 300.0f;
    window->FOptCalc.OptCalc.MonnaieTauxConv = 3.0f;
    ASSERT_TRUE(window->EcritSource(true));
    EXPECT_EQ(window->FNormale->FData.GenModif, 0.0) << "the stamp goes to the file only";
    // Dropped so that LitSource has to build the supply again from the file.
    window->FNormale.reset();
    ASSERT_TRUE(window->LitSource(true));
    EXPECT_FLOAT_EQ(window->FNormale->FData.PrixGen, 300.0f);
    // Times are counted in days from 30/12/1899, so 40000 lies in mid-2009: the stamp must be a
    // real current date and not a leftover zero.
    EXPECT_GT(window->FNormale->FData.GenModif, 40000.0);

    // The counters and the standard name follow the lists once; an unchanged
    // project writes nothing. A record write refreshes them itself.
    window->FInfos.NameNorme.setText("");
    // True because the emptied standard name is filled in from the supply; the second call finds
    // nothing to change and returns false.
    EXPECT_TRUE(window->MajInfosAfr());
    EXPECT_EQ(window->FInfos.NameNorme.text(), "NFC15100");
    EXPECT_FALSE(window->MajInfosAfr());
    EXPECT_FALSE(window->EcritInfosAfr());
    Add(Board("TGBT", ""));
    EXPECT_EQ(window->FInfos.nbTabs, 1);
    EXPECT_EQ(window->FInfos.NameNorme.text(), "NFC15100");
    EXPECT_FALSE(window->MajInfosAfr());
    TInfoAfr stored{};
    ASSERT_TRUE(window->ReadAff(&stored, sizeof stored, 41));
    EXPECT_EQ(stored.nbTabs, 1) << "the write of the board rewrote the information record";
}

// The prefixes exist twice, in FOptGen and in the numbering object that MajPrefixes fills. Undo
// restores the first, so the second must be reloaded or new circuits would still be named with Z.
TEST_F(RecordAccess, UndoOfPreferencesReloadsThePrefixes)
{
    TPreferencesAfr prefs = window->FOptGen;
    prefs.OptPrefix.PrefixBase.PrefixCirs.setText("Q");
    window->FOptGen = prefs;
    window->EcritPref();
    window->MajPrefixes();
    undo->BeginUndo("Préférences");
    prefs.OptPrefix.PrefixBase.PrefixCirs.setText("Z");
    window->FOptGen = prefs;
    window->EcritPref();
    window->MajPrefixes();
    undo->EndUndo();
    EXPECT_EQ(window->Circuits().UsedCirNumbers()->GetNamePrefix(0), "Z");
    // Called by the undo once the preferences are back; reloading earlier would read the prefix
    // that is being undone.
    undo->OnPrefsRestored = [this] { window->MajPrefixes(); };
    undo->HandleUndoMessage(0);
    EXPECT_EQ(window->FOptGen.OptPrefix.PrefixBase.PrefixCirs.text(), "Q");
    EXPECT_EQ(window->Circuits().UsedCirNumbers()->GetNamePrefix(0), "Q");
}

TEST_F(RecordAccess, SourceDialogIsOneUndoableAction)
{
    window->FNormale = TSource::CreateNormale();
    window->EcritSource(true);
    // Stands in for the dialog and writes the supply itself, so the action that EditSource opens
    // has to enclose the call for the write to be journaled.
    window->ShowSourceDialog = [this](TSource& s, bool) {
        s.FData.PSource = 630;
        window->EcritSource(true);
        return true;
    };
    window->SetDocState(tsInitialize);
    window->EditSource(true);
    EXPECT_EQ(undo->Journal().Count(), 0) << "nothing outside the operational state";
    window->SetDocState(tsOperational);
    window->EditSource(true);
    ASSERT_EQ(undo->Journal().Count(), 1);
    EXPECT_EQ(undo->Journal().ListeUndo().first(), "Saisie source");
    EXPECT_EQ(window->CellToDraw, -1);
    undo->HandleUndoMessage(0);
    // A value of 0 also shows that the call made in the initialising state stored nothing, since
    // the undo would otherwise have returned to 630.
    EXPECT_EQ(window->FNormale->FData.PSource, 0);
}

TEST_F(RecordAccess, TooDeepBusbarCascadeIsRefusedEvenWithoutExplanation)
{
    Add(Board("TGBT", ""));
    QString above;
    for (int i = 1; i <= 6; ++i) {
        TRecCir j = Circuit(QString("J%1").arg(i), "TGBT", 10);
        j.CtrlX2.JdBAval.setText(QString("B%1").arg(i));
        // Empty for J1, which sits directly on the board; each later circuit hangs on the busbar
        // of the one before, so B6 is the sixth level.
        j.DataSais.JdbAmont.setText(above);
        Add(j);
        above = QString("B%1").arg(i);
    }
    TRecCir newBar = Circuit("J7", "TGBT", 10);
    newBar.CtrlX2.JdBAval.setText("B7");
    EXPECT_TRUE(window->AcceptAmont(newBar, "TGBT", "B5", false, true));
    // Under B5 the new busbar would be the sixth level and is accepted; under B6 it would be the
    // seventh and is refused. The message appears although the fourth argument is false.
    EXPECT_FALSE(window->AcceptAmont(newBar, "TGBT", "B6", false, true));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last(),
              "Trop de jeux de barres en cascade.\r\nIl est impossible de connecter le jeu de barre sur B6.");
}

// Only circuits that feed boards, here kind 6, appear in the tree, so deleting L1 rebuilds
// nothing. With DelNotUpdateTreeView set, the rebuild is put off and remembered in
// FRebuildTreeViewLater, which lets a series of deletions end with one rebuild.
TEST_F(RecordAccess, DeletingABoardFeederRebuildsTheTreeNowOrLater)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 6));
    Add(Circuit("C2", "TGBT", 6));
    Add(Circuit("L1", "TGBT", 3));
    int rebuilt = 0;
    window->RebuildTreeView = [&] { ++rebuilt; };
    window->EffaceCir(QString("L1"));
    EXPECT_EQ(rebuilt, 0);
    window->EffaceCir(QString("C1"));
    EXPECT_EQ(rebuilt, 1);
    window->DelNotUpdateTreeView = true;
    window->EffaceCir(QString("C2"));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(window->FRebuildTreeViewLater);
}

// For a circuit in mode 2, MajAmont sets mode 3 on the record before gathering the data. When that
// call throws, the caller's record must be back in mode 2, or a failed look-up would change the
// circuit.
TEST_F(RecordAccess, UpstreamDataOfABothSuppliesCircuitLeaveItsMode)
{
    struct Failing : TCAmont {
        std::vector<int>* modes;
        bool GetAllData(TProjectDocument&, TRecCir* rec, bool) override
        {
            modes->push_back(rec ? rec->DataSais.ModeCir : 0);
            if (rec && rec->DataSais.ModeCir == 3)
                throw EFerFile("amont");
            return true;
        }
    };
    std::vector<int> modes;
    // The factory is shared by the whole process, so it is kept here and put back at the end; the
    // replacement refers to locals of this test.
    const TCAmontFactory saved = CAmontFactory();
    CAmontFactory() = [&] {
        auto a = std::make_unique<Failing>();
        a->modes = &modes;
        return a;
    };
    TRecCir c = Circuit("C1", "TGBT", 3);
    c.DataSais.ModeCir = 2;
    EXPECT_THROW(window->MajAmont(&c, false), EFerFile);
    EXPECT_EQ(c.DataSais.ModeCir, 2);
    c.DataSais.ModeCir = 1;
    EXPECT_TRUE(window->MajAmont(&c, false));
    // The failed call leaves a single 3: nothing more is tried after the exception. Mode 1 is
    // passed on as it is.
    EXPECT_EQ(modes, (std::vector<int>{3, 1}));
    CAmontFactory() = saved;
}

TEST_F(RecordAccess, RouteAndIndexWritesReportWhetherTheyStored)
{
    TRecChem route{};
    route.ChemData.Tenant.setText("TGBT");
    route.ChemData.Aboutissant.setText("TD1");
    TRecIndice index{};
    index.Data.Indice.setText("A");
    const Snapshot before = Take();
    // The lists are empty, so position 1 does not exist. The false result is how a caller learns
    // that the edit was not kept.
    EXPECT_FALSE(window->EcritChem(1, route)) << "no route 1: nothing was stored";
    EXPECT_FALSE(window->EcritIndice(1, index)) << "no index 1: nothing was stored";
    EXPECT_EQ(Take(), before);

    ASSERT_GT(Store().AddRecord(window->Chemins(), &route), 0);
    ASSERT_GT(Store().AddRecord(window->Indices(), &index), 0);
    route.ChemData.Aboutissant.setText("TD2");
    index.Data.Indice.setText("B");
    EXPECT_TRUE(window->EcritChem(1, route));
    EXPECT_TRUE(window->EcritIndice(1, index));
    TRecChem r{};
    TRecIndice i{};
    ASSERT_TRUE(window->LitChem(1, r));
    ASSERT_TRUE(window->LitIndice(1, i));
    EXPECT_EQ(r.ChemData.Aboutissant.text(), "TD2");
    EXPECT_EQ(i.Data.Indice.text(), "B");
}

TEST_F(RecordAccess, PricesKeepTheirValueUnderARateOfZero)
{
    // Calculation options never set carry a rate of 0: no conversion either way.
    window->FOptCalc.OptCalc.MonnaieTauxConv = 0.0f;
    Add(Board("TGBT", ""));
    TRecCir c = Circuit("C1", "TGBT", 3);
    c.DataResult.PrixLiaison = 50.0f;
    Add(c);
    TRecCir r = Read("C1");
    EXPECT_FLOAT_EQ(r.DataResult.PrixLiaison, 50.0f);
    r.DataSais.Longueur = 7;
    ASSERT_TRUE(window->EcritCir(1, r, true, nullptr));
    TRecCir stored{};
    Store().ReadRecord(window->Circuits(), 1, &stored);
    // Applying the rate anyway would show 0 on reading, and dividing by it on writing would ruin
    // the stored price.
    EXPECT_FLOAT_EQ(stored.DataResult.PrixLiaison, 50.0f) << "the price survives a read and a write";

    window->FNormale = TSource::CreateNormale();
    window->FNormale->FData.PrixGen = 300.0f;
    ASSERT_TRUE(window->EcritSource(true));
    window->FNormale.reset();
    ASSERT_TRUE(window->LitSource(true));
    EXPECT_FLOAT_EQ(window->FNormale->FData.PrixGen, 300.0f);
}

// An associated circuit belongs to the deleted one only if both RepAval and the board match: A1
// and A3 go, A2 fails on the name and A4 on the board.
TEST_F(RecordAccess, DeletingACircuitTakesItsAssociatedCircuits)
{
    Add(Board("TGBT", ""));
    Add(Board("TD1", ""));
    Add(Circuit("M1", "TGBT", 1));
    auto associated = [&](const QString& rep, const QString& tab, const QString& repAval) {
        TRecCir a = Circuit(rep, tab, 11);
        a.CtrlX2.RepAval.setText(repAval);
        ASSERT_GT(Store().AddRecord(window->CircuitsAsso(), &a), 0);
    };
    associated("A1", "TGBT", "M1");
    associated("A2", "TGBT", "M2"); // another circuit's
    // Placed after an item that stays. Deleting A1 shifts the later positions down by one, so a
    // loop that moves on without allowing for that could step over an item.
    associated("A3", "TGBT", "M1");
    associated("A4", "TD1", "M1"); // a circuit M1 of another board
    const Snapshot before = Take();
    undo->BeginUndo("Supprimer");
    ASSERT_TRUE(window->EffaceCir(QString("M1")));
    undo->EndUndo();
    EXPECT_EQ(window->CircuitsAsso().Count(), 2);
    EXPECT_EQ(window->CircuitsAsso().NoItem("A1", "TGBT"), 0) << "no associated circuit names a deleted circuit";
    EXPECT_EQ(window->CircuitsAsso().NoItem("A3", "TGBT"), 0);
    EXPECT_GT(window->CircuitsAsso().NoItem("A2", "TGBT"), 0);
    EXPECT_GT(window->CircuitsAsso().NoItem("A4", "TD1"), 0);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(RecordAccess, RefusedCircuitWriteLeavesTheOtherCircuitsItemAlone)
{
    window->FInfos.IndiceG.setText("B");
    Add(Board("TGBT", ""));
    TRecCir c1 = Circuit("C1", "TGBT", 3);
    c1.CtrlX2.Indice.setText("A");
    Add(c1);
    // Copied by value, because GetIdx returns a pointer to the live item, which would show any
    // change on both sides of the comparison.
    const TIdx itemBefore = *window->Circuits().GetIdx(1);
    const Snapshot before = Take();

    TRecCir wrong = Circuit("C2", "TGBT", 3);
    wrong.CtrlX2.Indice.setText("A");
    wrong.DataResult.EtatCir = 16;
    // The record would get the project's index B and state 16. The name must be checked before any
    // of this is copied into the item, or C1 would show the state of a record that was never
    // stored.
    EXPECT_FALSE(window->EcritCir(1, wrong, true, &c1));
    EXPECT_EQ(shown.last(), "Erreur d'écriture du circuit C2");
    const TIdx* item = window->Circuits().GetIdx(1);
    EXPECT_EQ(item->Etat, itemBefore.Etat) << "C1's item keeps the state of C1's record";
    EXPECT_EQ(item->Cir.Indice.text(), itemBefore.Cir.Indice.text());
    EXPECT_EQ(Take(), before);
}

// Deleting L1 marks its board TD1 for a new enclosure calculation. The window's copy of TD1 was
// read before IrDiffTN became 30, so storing that copy with the flag set would lose the 30. The
// flag must go into the board as stored, and into the copy as well.
TEST_F(RecordAccess, EnclosureFlagKeepsTheBoardsLaterChanges)
{
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 6));
    Add(Board("TD1", "C1"));
    Add(Circuit("L1", "TD1", 3));
    window->SetCurTabIdx({1, kRecTab});
    // The circuit sheet's upstream board is TD1, read before TD1 is edited.
    ASSERT_TRUE(window->LitTabKan(QString("TD1"), window->FRecFer.Amont));
    const int td1 = window->Tableaux().NoItem("TD1");
    TRecTab t{};
    ASSERT_TRUE(window->LitTab(td1, t));
    t.NSData.IrDiffTN = 30;
    window->EcritTab(td1, t);

    const Snapshot before = Take();
    undo->BeginUndo("Supprimer");
    ASSERT_TRUE(window->EffaceCir(QString("L1")));
    undo->EndUndo();
    ASSERT_TRUE(window->LitTab(td1, t));
    EXPECT_TRUE(t.RecalculerMeA);
    EXPECT_FLOAT_EQ(t.NSData.IrDiffTN, 30) << "the board's edit made after the copy was read stays";
    EXPECT_TRUE(window->FRecFer.Amont.Tab.RecalculerMeA) << "the window's copy follows the board";
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

namespace {

// The wall-clock time of the C library under the current TZ, in record form:
// days since 30/12/1899 and the time of day. The precise clock is read:
// time() takes the coarse one, which can lag a few milliseconds behind the
// clock the program stamps with and so put a stamp past "after".
double WallClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::time_t t = now.tv_sec;
    std::tm local{};
    localtime_r(&t, &local);
    const double days =
        double(QDate(1899, 12, 30).daysTo(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)));
    // The time of day as shown by the clock, so noon gives 43200 seconds, or 0.5 of a day once
    // divided by 86400.
    const double seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + now.tv_nsec / 1e9;
    return days + seconds / 86400.0;
}

// Modification times are the wall-clock time whatever the time zone (the
// zone's offsets of 1899 play no part).
class ModificationTimes : public RecordAccess, public ::testing::WithParamInterface<const char*> {};

TEST_P(ModificationTimes, AreTheWallClockTime)
{
    platform::test_support::ScopedEnv tz("TZ", GetParam());
    // Makes the C library read the TZ just set; without it the times below could still use the
    // previous zone.
    tzset();
    const double before = WallClockNow();
    Add(Board("TGBT", ""));
    Add(Circuit("C1", "TGBT", 3));
    TRecCir c = Read("C1");
    // A change of the calculation is needed: an unchanged circuit is not stored and would keep its
    // earlier stamps.
    c.DataResult.IBC = 20.0f;
    ASSERT_TRUE(window->EcritCir(1, c, true, nullptr));
    window->FNormale = TSource::CreateNormale();
    ASSERT_TRUE(window->EcritSource(true));
    window->FNormale.reset();
    ASSERT_TRUE(window->LitSource(true));
    const double after = WallClockNow();
    // One second of slack on either side allows for stamps that are kept less finely than the
    // clock read here.
    const double second = 1.0 / 86400.0;
    const TRecCir written = Read("C1");
    const double stamps[] = {window->FNormale->FData.GenModif, written.DataHors.CirModif,
                             written.DataHors.CirModifDonn};
    for (double stamp : stamps) {
        EXPECT_GE(stamp, before - second);
        EXPECT_LE(stamp, after + second);
    }
    tzset();
}

// Paris and Sydney have opposite seasons, so at any date at least one of them is on daylight
// saving time, and UTC has none. Test names may hold only letters, digits and underscores, so
// Europe/Paris becomes Europe_Paris.
INSTANTIATE_TEST_SUITE_P(TimeZones, ModificationTimes, ::testing::Values("Europe/Paris", "Australia/Sydney", "UTC"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '/')
                                     c = '_';
                             return name;
                         });

} // namespace
