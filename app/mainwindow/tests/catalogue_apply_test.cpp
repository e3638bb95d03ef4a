// Manufacturers' catalogue files carried over to a copy of the sample: every
// file applied again gives the circuits still naming another breaker file the
// project's one, logged, to be recalculated, in one undo step that Ctrl+Z
// takes back whole; answering "only new ones" changes no circuit.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "mainwindow/catalogue_files_command.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "mainwindow/main_window.h"
#include "projectwindow/catalogue_apply.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "sample_projects_fixture.h"
#include "settings/catalogue_files_dialog.h"
#include "sources/source.h"
#include "settings/option_changes.h"

using namespace fer;

namespace {

// Runs ParFicProc on opened copies of a sample project, with a lambda answering how far the files
// are to be applied, then reads the circuits, boards and supplies back. Where a test needs an
// outdated record it first stores an old file name in one, so the result does not hang on what the
// sample holds. OutdatedBreakers and Outdate serve the breaker checks and share one filter, so a
// circuit altered by the second is counted by the first. One test enters through the main window's
// command instead, and the last one needs no project.
class CatalogueApply : public fer::test_support::SampleProjectsFixture {};

// A snapshot of one circuit: index is its position counted from 1, as LitCir takes it, and file is
// the name held when the list was made, so it can be compared again after an undo.
struct TBreaker {
    int index;
    QString mark, file;
};

// The circuits of curve B/C/D breakers whose file is not the project's.
std::vector<TBreaker> OutdatedBreakers(TMDIChild& child)
{
    std::vector<TBreaker> out;
    // The reference is the project's current choice, read anew at each call, not the options a
    // test is about to pass to ParFicProc.
    const QString file = child.FOptCalc.NameCons.PdjFichier.text();
    for (int i = 1; i <= child.Circuits().Count(); ++i) {
        TRecCir rec{};
        if (!child.LitCir(i, rec))
            continue;
        const int prot = rec.DataSais.ProtBase;
        // Locked circuits are left out, so one that keeps its old file does not count as outdated.
        // Names differing only in case are the same file, while an empty name counts as another
        // file once the project has one.
        if (prot >= 2 && prot <= 4 && !rec.DataSais.Verrou &&
            rec.CtrlX1.FicConst.text().compare(file, Qt::CaseInsensitive) != 0)
            out.push_back({i, rec.DataSais.RepCir.text(), rec.CtrlX1.FicConst.text()});
    }
    return out;
}

// Gives the first curve breaker of the project another file than the project's.
void Outdate(TMDIChild& child, const QString& file)
{
    for (int i = 1; i <= child.Circuits().Count(); ++i) {
        TRecCir rec{};
        // Same conditions as in OutdatedBreakers: the circuit chosen here shows up there as long
        // as the given name is not the project's own.
        if (!child.LitCir(i, rec) || rec.DataSais.Verrou || rec.DataSais.ProtBase < 2 || rec.DataSais.ProtBase > 4)
            continue;
        // The record is copied before the change because EcritCir takes both the new state and the
        // former one.
        const TRecCir old = rec;
        rec.CtrlX1.FicConst.setText(file);
        // A failed assertion leaves only this helper, not the test that called it, which is why a
        // caller still has to check that something is outdated.
        ASSERT_TRUE(child.EcritCir(i, rec, false, &old));
        return;
    }
    FAIL() << "no curve breaker in the sample";
}

TEST_F(CatalogueApply, EveryFileAgainBringsOutdatedBreakersToTheProjectsFileAndUndoTakesItBack)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("fichiers.afr"));
    ASSERT_NE(child, nullptr);
    if (OutdatedBreakers(*child).empty())
        Outdate(*child, QStringLiteral("Ancien25kA.dmi"));
    // Taken after the possible call to Outdate, so the undo is measured against the state just
    // before the files are applied.
    const std::vector<TBreaker> before = OutdatedBreakers(*child);
    ASSERT_FALSE(before.empty());

    // Starts as true, so the check for false below also fails if the question is never asked.
    bool askedWithChange = true;
    // The options passed are the project's own, so no file name differs and the question is told
    // false; the result is true all the same, because circuits are brought to the project's file.
    EXPECT_TRUE(ParFicProc(*child, child->FOptCalc, false, false, {}, [&](bool changed) {
        askedWithChange = changed;
        return kAffecterTout;
    }));
    EXPECT_FALSE(askedWithChange) << "the same files: nothing changed";
    EXPECT_TRUE(OutdatedBreakers(*child).empty());
    // The first circuit of the snapshot stands for the others: state 2 is the one these tests read
    // as to be recalculated.
    TRecCir rec{};
    ASSERT_TRUE(child->LitCir(before.front().index, rec));
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    EXPECT_FALSE(rec.DataForc.ProtecForce);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), "Options Fichiers");

    // A single undo has to bring back every breaker: the count must return to its former value,
    // and the first circuit to its exact former file name.
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    ASSERT_TRUE(child->LitCir(before.front().index, rec));
    EXPECT_EQ(rec.CtrlX1.FicConst.text(), before.front().file);
    EXPECT_EQ(OutdatedBreakers(*child).size(), before.size());
}

TEST_F(CatalogueApply, OnlyNewOnesLeaveTheCircuitsAndAChangedFuseFileReachesItsFuses)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("nouveaux.afr"));
    ASSERT_NE(child, nullptr);
    if (OutdatedBreakers(*child).empty())
        Outdate(*child, QStringLiteral("Ancien25kA.dmi"));
    const size_t outdated = OutdatedBreakers(*child).size();
    // Works on a copy, so the project's own options are not touched by setting the name.
    TOptCalcul chosen = child->FOptCalc;
    chosen.NameCons.PdjFichier.setText(QStringLiteral("Autre.dmi"));
    EXPECT_FALSE(ParFicProc(*child, chosen, false, false, {}, [](bool) { return kAffecterNouveaux; }));
    EXPECT_EQ(OutdatedBreakers(*child).size(), outdated);

    // An aM fuse file changed alone reaches the aM fuses.
    TMDIChild& doc = *child;
    // Serves as both result and stop flag: circuits are numbered from 1, so 0 means none found
    // yet.
    int fuse = 0;
    for (int i = 1; i <= doc.Circuits().Count() && !fuse; ++i) {
        TRecCir r{};
        if (doc.LitCir(i, r) && !r.DataSais.Verrou && r.CirCalcule != TTypeCalcul::tc_AutreReferentiel) {
            const TRecCir old = r;
            r.DataSais.ProtBase = 16;
            r.CtrlX1.FicConst.setText(QStringLiteral("Ancien.fsa"));
            ASSERT_TRUE(doc.EcritCir(i, r, false, &old));
            fuse = i;
        }
    }
    ASSERT_GT(fuse, 0);
    // Copied afresh from the project, which drops the "Autre.dmi" set above and leaves the aM fuse
    // file as the only name altered here.
    chosen = child->FOptCalc;
    chosen.NameCons.FaMFichier.setText(QStringLiteral("Nouveau.fsa"));
    EXPECT_TRUE(ParFicProc(*child, chosen, false, false, {}, [](bool) { return kAffecterTous; }));
    TRecCir r{};
    ASSERT_TRUE(doc.LitCir(fuse, r));
    EXPECT_EQ(r.CtrlX1.FicConst.text(), "Nouveau.fsa");
}

TEST_F(CatalogueApply, FilesChosenForAProjectWithoutItsNormalSupplyAreKept)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("sans_source.afr"));
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->SourceNormale(), nullptr);
    // Only the mark is emptied; the supply object still exists, so the pointer stays usable.
    child->SourceNormale()->FData.Repere.setText(QString()); // no normal supply yet
    bool shownDialog = false;
    // The hook stands in for showing the dialog and outlives this call. It holds a reference to a
    // local variable, so it has to be cleared before the test ends.
    ExecFicConstructeursFrm = [&shownDialog](TFicConstructeursFrm& form) {
        shownDialog = true;
        // The cable-route trays' row is shown whatever the base holds.
        return form.Model().Choose(QStringLiteral("VGtbl"), QStringLiteral("Dizi"), QStringLiteral("Autre.tbl"));
    };
    w.RunCommand(QStringLiteral("ActOutilConstructeurs"), nullptr);
    ExecFicConstructeursFrm = nullptr;
    ASSERT_TRUE(shownDialog);
    EXPECT_EQ(child->FOptCalc.NameCons.TblFichier.text(), "Autre.tbl") << "no walk, but the choice is the project's";
}

TEST_F(CatalogueApply, ANewCableTypeReachesTheCircuitsAndAKeptCableIsForcedForEveryCalculatedOne)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("cables.afr"));
    ASSERT_NE(child, nullptr);
    // Three calculated circuits.
    std::vector<int> calculated;
    // Stops at three circuits; a sample with fewer fails the size check below rather than
    // weakening the test.
    for (int i = 1; i <= child->Circuits().Count() && calculated.size() < 3; ++i) {
        TRecCir rec{};
        if (!child->LitCir(i, rec) || rec.DataSais.Verrou || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            continue;
        const TRecCir old = rec;
        // The state and both forced flags are cleared first, so finding them set afterwards can
        // only be the work of the apply.
        rec.DataResult.EtatCir = 0;
        rec.DataForc.NBCPHForce = false;
        rec.DataForc.SPHForce = false;
        ASSERT_TRUE(child->EcritCir(i, rec, false, &old));
        calculated.push_back(i);
    }
    ASSERT_EQ(calculated.size(), 3u);
    TPreferencesAfr prefs = child->FOptGen;
    prefs.OptDefValues.DefaultCable.setText(QStringLiteral("N2XH (90°C)"));
    prefs.OptDefValues.DefaultCodeCPRCable = 3;
    prefs.OptDefValues.CodeCPRCableForce = false;
    child->SetOptGenTemp(prefs);

    // "Conserver le câble calculé" for all, answered once.
    const qsizetype before = platform::DialogTestHook::shown().size();
    platform::DialogTestHook::push(platform::DialogAnswer{100, true, QString()});
    // The files are again the project's own, yet the question must be told of a change: here the
    // cable defaults differ and the fourth argument is true.
    EXPECT_TRUE(ParFicProc(*child, child->FOptCalc, false, true, {}, [](bool changed) {
        EXPECT_TRUE(changed);
        return kAffecterTous;
    }));
    int asked = 0;
    // Counts only the dialogs shown since the apply began; each match adds 1, so three calculated
    // circuits with one remembered answer give 1, not 3.
    for (qsizetype k = before; k < platform::DialogTestHook::shown().size(); ++k)
        asked += platform::DialogTestHook::shown().at(k).instruction.startsWith(QStringLiteral("Le câble du circuit"));
    EXPECT_EQ(asked, 1) << "the answer is kept for the calculated circuits that follow";
    // The new cable type must reach every unlocked circuit of the project's own reference system,
    // not just the three prepared above.
    for (int i = 1; i <= child->Circuits().Count(); ++i) {
        TRecCir rec{};
        if (!child->LitCir(i, rec) || rec.DataSais.Verrou || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            continue;
        EXPECT_EQ(rec.DataSais.TypCable.text(), QStringLiteral("N2XH (90°C)")) << i;
        EXPECT_EQ(rec.CodeCPRCable, 3) << i;
        EXPECT_EQ(rec.DataResult.EtatCir, 2) << i;
    }
    // The forced flags are checked on the three prepared circuits alone, since the state of the
    // others before the apply was not set here.
    for (int i : calculated) {
        TRecCir rec{};
        ASSERT_TRUE(child->LitCir(i, rec));
        EXPECT_TRUE(rec.DataForc.NBCPHForce && rec.DataForc.SPHForce) << "kept cable of circuit " << i;
    }
}

TEST_F(CatalogueApply, OnlyNewOnesStillGiveTheTransformerSupplyItsNewFile)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("transfo.afr"));
    ASSERT_NE(child, nullptr);
    TSource* normal = child->Source(true);
    ASSERT_NE(normal, nullptr);
    normal->FData.NatSource = 1;
    normal->FData.Verrou = false;
    normal->FData.FichierSource.setText(QStringLiteral("Ancien.ztr"));
    // Cleared so that the request to recalculate, checked at the end, comes from the apply.
    normal->SetRecalculerSource(false);
    if (OutdatedBreakers(*child).empty())
        Outdate(*child, QStringLiteral("Ancien25kA.dmi"));
    const size_t outdated = OutdatedBreakers(*child).size();
    TOptCalcul chosen = child->FOptCalc;
    chosen.NameCons.TrFichier.setText(QStringLiteral("Nouveau.ztr"));
    chosen.NameCons.PdjFichier.setText(QStringLiteral("Autre.dmi"));
    // True although no circuit changes, because the supply takes its new file; with only the
    // breaker file altered, the same answer gives false in the earlier test.
    EXPECT_TRUE(ParFicProc(*child, chosen, false, false, {}, [](bool) { return kAffecterNouveaux; }));
    EXPECT_EQ(normal->FData.FichierSource.text(), "Nouveau.ztr");
    EXPECT_TRUE(normal->ARecalculerSrc());
    EXPECT_EQ(OutdatedBreakers(*child).size(), outdated) << "the circuits keep their files";
}

TEST_F(CatalogueApply, AChargingPointOfAnotherFileLosesItsChoiceAndTakesTheNewFile)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("irve.afr"));
    ASSERT_NE(child, nullptr);
    int point = 0;
    for (int i = 1; i <= child->Circuits().Count() && !point; ++i) {
        TRecCir rec{};
        if (!child->LitCir(i, rec) || rec.DataSais.Verrou || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            continue;
        const TRecCir old = rec;
        rec.DataSais.TypRecepteur = 5;
        rec.CirAttr1 = 10;
        rec.BorneIRVE.IrveFichierConst.setText(QStringLiteral("Ancien.irve"));
        // The reference and the receiver's name are filled in so that finding them empty
        // afterwards proves the choice was dropped along with the old file.
        rec.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("B22"));
        rec.NomRecepteur.setText(QStringLiteral("Borne 22 kW"));
        ASSERT_TRUE(child->EcritCir(i, rec, false, &old));
        point = i;
    }
    ASSERT_GT(point, 0);
    TOptCalcul chosen = child->FOptCalc;
    chosen.NameCons.IrveFichier.setText(QStringLiteral("Nouveau.irve"));
    EXPECT_TRUE(ParFicProc(*child, chosen, false, false, {}, [](bool) { return kAffecterTous; }));
    TRecCir rec{};
    ASSERT_TRUE(child->LitCir(point, rec));
    EXPECT_EQ(rec.BorneIRVE.IrveFichierConst.text(), "Nouveau.irve");
    EXPECT_TRUE(rec.BorneIRVE.IrveReferenceInterne.text().isEmpty());
    EXPECT_TRUE(rec.NomRecepteur.text().isEmpty());
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
}

TEST_F(CatalogueApply, ABoardGivenTheNewFileHasItsFeederRecalculated)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("feeder.afr"));
    ASSERT_NE(child, nullptr);
    TListTableaux& boards = child->Tableaux();
    int board = 0, feeder = 0;
    for (int j = 1; j <= boards.Count() && !board; ++j) {
        TRecTab rec{};
        if (!child->LitTab(j, rec) || rec.DebR.tRec != 26)
            continue;
        const QString ref = rec.TabData.RepTab.text();
        // A result of 0 or less means no circuit feeds the board, so it cannot show the effect on
        // a feeder and is passed over, as is a locked board.
        const int cir = boards.NoCirAlimTab(ref, true);
        if (cir <= 0 || boards.IsTableauVerrouille(ref))
            continue;
        rec.TabData.ProtTabN = 1;
        rec.NSData.FicConstTN.setText(QStringLiteral("Ancien.dug"));
        child->EcritTab(j, rec);
        board = j;
        feeder = cir;
    }
    ASSERT_GT(board, 0) << "the sample has a board fed by a circuit";
    TRecCir cir{};
    ASSERT_TRUE(child->LitCir(feeder, cir));
    const TRecCir old = cir;
    // With no protection, no lock and state 0, the feeder can reach state 2 only through the board
    // it feeds.
    cir.DataSais.ProtBase = 0; // no file of its own to change
    cir.DataSais.Verrou = false;
    cir.DataResult.EtatCir = 0;
    ASSERT_TRUE(child->EcritCir(feeder, cir, false, &old));

    TOptCalcul chosen = child->FOptCalc;
    chosen.NameCons.DisFichier.setText(QStringLiteral("Nouveau.dug"));
    EXPECT_TRUE(ParFicProc(*child, chosen, false, false, {}, [](bool) { return kAffecterTous; }));
    TRecTab tab{};
    ASSERT_TRUE(child->LitTab(board, tab));
    EXPECT_EQ(tab.NSData.FicConstTN.text(), "Nouveau.dug");
    EXPECT_EQ(tab.HorsData.ErroneTab, 2);
    ASSERT_TRUE(child->LitCir(feeder, cir));
    EXPECT_EQ(cir.DataResult.EtatCir, 2) << "the board's feeder is to be recalculated";
}

TEST(ProtectionMask, WithoutCatalogueFilesEveryBaseWithACatalogueKindIsAbsentAndNoOther)
{
    // Gives 1 to 11 and 16 to 20, sixteen values; comparing whole sets catches an extra base as
    // well as a missing one.
    std::set<int> expected;
    for (int prot = 1; prot <= 20; ++prot)
        if (prot < 12 || prot > 15) // 12 to 15 have no catalogue kind
            expected.insert(prot);
    EXPECT_EQ(GetProtMasqueFromDat(nullptr), expected);
}

} // namespace
