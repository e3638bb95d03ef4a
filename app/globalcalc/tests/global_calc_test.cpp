// The global calculation of a project: the order of the run, the states it
// leaves, what it puts back, and the project it works on.
#include "calc_fixture.h"

#include "calcrules/network_levels.h"
#include "globalcalc/calc_global.h"
#include "globalcalc/result_page.h"
#include "services/main_window_services.h"
#include "sources/source.h"

#include <QPushButton>

using namespace fer;
using namespace fer::test;

namespace {

// A main window that holds the calculation options and says another project is active.
struct Main : TMainWindowServices {
    TProjectDocument* active = nullptr;
    // A counter rather than a flag: SetBusy(true) adds one and SetBusy(false) takes one away, so 0
    // after a run means the calls balanced. One missed release would leave 1.
    int busy = 0;
    TProjectDocument* ActiveChild() const override { return active; }
    void SetBusy(bool on) override { busy += on ? 1 : -1; }
    bool GetBusy() const override { return busy > 0; }
};

struct GlobalCalc : CalcFixture {
    Main main;
    // Declared after main, which it points to, so that it is also destroyed before it.
    std::unique_ptr<TMainWindowServicesScope> scope;
    void SetUp() override
    {
        CalcFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before going on.
        if (HasFatalFailure())
            return;
        // The options are changed on a local copy and handed back with SetCalcAuto; caa_Jamais
        // keeps a run from stopping on a circuit that fails, which no test here could answer.
        TOptCalcAuto o = main.GetCalcAuto();
        o.Limite = false;
        o.ArretCirc = TCalcAutoArret::caa_Jamais;
        main.SetCalcAuto(o);
        scope = std::make_unique<TMainWindowServicesScope>(&main);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the services scope first, then the project of the
        // base fixture.
        scope.reset();
        CalcFixture::TearDown();
    }
    // A silent run through a dialog of the test's own, its results list given back.
    QString SilentRun()
    {
        TFCalcGlobal dialog(*doc, nullptr);
        // The dialog is never shown, so the flags are set by hand before the calculation is
        // started directly. The summary of the run is then part of the text returned.
        dialog.FIsShowed = false;
        dialog.FBilanFait = true;
        dialog.Inited = true;
        dialog.acCalculerExecute();
        EXPECT_TRUE(dialog.meResults->isEmpty()) << "no text laid out in a dialog nobody sees";
        // With the page left empty, the text comes from the lines the dialog keeps, not from the
        // widget.
        return dialog.ResultsText();
    }
};

TEST_F(GlobalCalc, SilentRunSizesEveryCircuitOnceLevelByLevel)
{
    CalculGlobalAffaire(*doc, false, false);
    // TGBT's circuits, then TD1's once its feeder C5 is calculated.
    EXPECT_EQ(sized, (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7"}));
    for (const char* c : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"})
        EXPECT_EQ(Etat(c), 0) << c;
    EXPECT_EQ(Cir("C6").DataResult.EtatCir, 0);
}

TEST_F(GlobalCalc, LevelsOfTheSample)
{
    const TIndexNS levels(*doc);
    EXPECT_EQ(Board("TGBT")->Distrib.NivTab, 0);
    EXPECT_EQ(Board("TD1")->Distrib.NivTab, 1);
    // Levels count from 0, so with boards at 0 and 1 FDerNiv is 2, one past the deepest NivTab.
    EXPECT_EQ(levels.FDerNiv, 2);
}

TEST_F(GlobalCalc, DistributionFedByAnUncalculatedCircuitIsNotCalculated)
{
    // Makes the fixture's sizing leave state 16 on C5, the feeder of TD1, where C6 and C7 hang.
    result["C5"] = 16;
    CalculGlobalAffaire(*doc, false, false);
    EXPECT_FALSE(sized.contains("C6"));
    EXPECT_FALSE(sized.contains("C7"));
    EXPECT_EQ(Etat("C5"), 16);
}

TEST_F(GlobalCalc, EveryStateComesBackAfterTheRun)
{
    TSource* normale = doc->Source(true);
    ASSERT_NE(normale, nullptr);
    // Locked beforehand, so that a run which merely left the source unlocked would be caught by
    // the check on Verrou.
    normale->SetVerrou(true);
    const TOptCalcAuto before = main.GetCalcAuto();
    const Bool8 automat = doc->FOptCalc.OptCalcProt.AutomatProt;
    // Called after a run that succeeds and after one where a sizing throws, since both ways out
    // must restore the same states; the trace tells which of them failed.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_FALSE(doc->FCalculEnCours);
        EXPECT_FALSE(doc->FIgnorerAlerte);
        EXPECT_FALSE(doc->FRecFer.CalAval);
        EXPECT_TRUE(normale->Verrou());
        EXPECT_EQ(main.busy, 0);
        EXPECT_EQ(main.GetCalcAuto().ArretCirc, before.ArretCirc);
        // Compared as truth values: two different nonzero values count as equal.
        EXPECT_EQ(bool(main.GetCalcAuto().AvecRapport), bool(before.AvecRapport));
        EXPECT_EQ(bool(doc->FOptCalc.OptCalcProt.AutomatProt), bool(automat));
    };
    CalculGlobalAffaire(*doc, false, false);
    check("run");
    // A sizing that fails on one circuit: the run goes on, everything comes back.
    CalcSizer().dimensionne = [this](TProjectDocument&, TRecCir& r) {
        // Noted before the throw, so C3 is still counted among the seven circuits tried.
        sized << r.DataSais.RepCir.text();
        if (r.DataSais.RepCir.text() == "C3")
            throw EFerError("panne");
        r.DataResult.EtatCir = 0;
    };
    // The first run left seven names here; without the clearing the count below would be 14.
    sized.clear();
    CalculGlobalAffaire(*doc, false, false);
    check("failure");
    EXPECT_EQ(sized.size(), 7);
}

TEST_F(GlobalCalc, RunsOnTheProjectGivenNotTheActiveOne)
{
    // Declared before the project opened from it, so the directory is removed after that project
    // is destroyed.
    QTemporaryDir otherDir;
    const QString otherFile = otherDir.filePath("Autre.afr");
    ASSERT_TRUE(QFile::copy(project, otherFile));
    auto other = std::make_unique<TMDIChild>();
    other->SetFileName(otherFile);
    // Circuit indexes run from 1 to Count included. State 2 marks the other project: had the run
    // worked on it, its C1 would not still be at 2.
    for (int i = 1; i <= other->Circuits().Count(); ++i)
        other->Circuits().GetIdx(i)->Etat = 2;
    main.active = other.get();
    CalculGlobalAffaire(*doc, false, false);
    // Seven is one project's worth; a run over both would give 14.
    EXPECT_EQ(sized.size(), 7);
    EXPECT_EQ(Etat("C1"), 0);
    TListCircuits& untouched = other->Circuits();
    EXPECT_EQ(untouched.GetIdx(untouched.IndexOf("C1"))->Etat, 2);
}

TEST_F(GlobalCalc, SummaryOfTheCircuitsLeftUncalculated)
{
    result["C4"] = 16;
    // A single circuit left over is named with its board, whereas several are given as a count, as
    // in the second summary below.
    EXPECT_TRUE(SilentRun().contains("Bilan du calcul: Le circuit C4 issu de TGBT n'a pas pu être calculé."));
    // The sizing procedure not built yet: every circuit stays to recalculate.
    CalcSizer() = TCalcSizer::Default();
    // The first run left states of its own, so all are set to 2 again; the last check then shows
    // that C1 was not marked as calculated.
    for (int i = 1; i <= doc->Circuits().Count(); ++i)
        doc->Circuits().GetIdx(i)->Etat = 2;
    EXPECT_TRUE(SilentRun().contains("Bilan du calcul: 7 circuits sur 7 n'ont pas pu être calculés."));
    EXPECT_EQ(Etat("C1"), 2);
}

TEST_F(GlobalCalc, ABusyProjectIsNotCalculatedTwice)
{
    // Set by hand to stand for a calculation under way; the run must return before sizing
    // anything. The test clears it again afterwards, as the refused run does not own it.
    doc->FCalculEnCours = true;
    CalculGlobalAffaire(*doc, false, false);
    EXPECT_TRUE(sized.isEmpty());
    doc->FCalculEnCours = false;
}

TEST_F(GlobalCalc, InstalledProjectRecalculatesOnlyLockedCircuits)
{
    TRecCir c2 = Cir("C2");
    c2.DataSais.Verrou = true;
    // c2 is a local record, so the lock counts for the run once it is written back to the project.
    Write(c2);
    CalculGlobalAffaire(*doc, false, true);
    EXPECT_EQ(sized, QStringList{"C2"});
}

} // namespace

namespace {

TEST_F(GlobalCalc, TheCircuitNamedUnderTheCursorBecomesTheGoToTarget)
{
    TFCalcGlobal dialog(*doc, nullptr);
    dialog.meResults->setPlainText(QStringLiteral("Distribution: TGBT.\nCircuit: `C3`.  (Circuit conforme).\nFin."));
    const QString text = dialog.meResults->toPlainText();
    // One past the start of the name puts the position between "C" and "3", inside the backquotes.
    dialog.SelectionneCircuit(int(text.indexOf("C3")) + 1);
    EXPECT_EQ(dialog.NumCirAtteindre, doc->Circuits().IndexOf("C3"));
    EXPECT_TRUE(dialog.Button2->isEnabled());
    dialog.SelectionneCircuit(int(text.indexOf("Fin")) + 1);
    // 0 can stand for no target because circuit indexes start at 1; Button2 follows the same
    // value.
    EXPECT_EQ(dialog.NumCirAtteindre, 0) << "a line without a circuit";
    EXPECT_FALSE(dialog.Button2->isEnabled());
    dialog.SelectionneCircuit(int(text.indexOf("TGBT")) + 2);
    EXPECT_EQ(dialog.NumCirAtteindre, 0) << "the line above is not read";
    // The page's cursor, moved by the user, reads the same way.
    const qsizetype inName = text.indexOf("C3") + 1;
    // Equal start and end select nothing and just move the cursor. The target was 0 before, so it
    // is this move, with no direct call to SelectionneCircuit, that finds C3 again.
    dialog.meResults->setSelection(inName, inName);
    EXPECT_EQ(dialog.NumCirAtteindre, doc->Circuits().IndexOf("C3"));
    EXPECT_TRUE(dialog.Button2->isEnabled());
    dialog.ClearResults();
    EXPECT_EQ(dialog.NumCirAtteindre, 0) << "the pages cleared, no circuit is under the cursor";
    EXPECT_FALSE(dialog.Button2->isEnabled());
}

TEST_F(GlobalCalc, TheResultPagesShowTheirLinesInOrder)
{
    TFCalcGlobal dialog(*doc, nullptr);
    dialog.FIsShowed = true;
    for (int i = 1; i <= 30; ++i) {
        dialog.AddResult(QStringLiteral("Circuit: `C%1`.").arg(i));
        if (i % 10 == 0)
            dialog.AddError(QStringLiteral("E%1").arg(i));
        if (i % 7 == 0)
            dialog.FlushResults();
    }
    dialog.FlushResults();
    QStringList expected;
    for (int i = 1; i <= 30; ++i)
        expected << QStringLiteral("Circuit: `C%1`.").arg(i);
    EXPECT_EQ(dialog.meResults->toPlainText(), expected.join('\n'));
    EXPECT_EQ(dialog.meErreurs->toPlainText(), QStringLiteral("E10\nE20\nE30"));
    EXPECT_EQ(dialog.ResultsText(), expected.join('\n'));
}

TEST_F(GlobalCalc, TheLinesOfTheRunLeaveTheGoToTargetAlone)
{
    // A run that stops on a circuit makes it the target; the lines written
    // after it, the first ones of the page included, do not move the cursor.
    TFCalcGlobal dialog(*doc, nullptr);
    dialog.FIsShowed = true;
    const int c3 = doc->Circuits().IndexOf("C3");
    dialog.NumCirAtteindre = c3;
    dialog.Button2->setEnabled(true);
    dialog.AddResult(QString());
    // Names another circuit on purpose: if writing it were taken for a cursor move, the target
    // would change from C3 to C1 or to 0.
    dialog.AddResult(QStringLiteral("Circuit: `C1`.  (Circuit conforme)."));
    dialog.FlushResults();
    dialog.AddResult(QStringLiteral("Fin."));
    dialog.FlushResults();
    EXPECT_EQ(dialog.NumCirAtteindre, c3);
    EXPECT_TRUE(dialog.Button2->isEnabled());
}

TEST_F(GlobalCalc, TheShownPagesHoldTheLinesASilentRunKeeps)
{
    // Empty lines open each circuit's lines; a flush may hold nothing else.
    const QStringList results{QString(), "Circuit : `C1`", QString(), QString(), "Ib: 3A.", QString()};
    TFCalcGlobal shown(*doc, nullptr), silent(*doc, nullptr);
    shown.FIsShowed = true;
    silent.FIsShowed = false;
    for (const int flushAfter : {0, 2, 3, 5}) {
        shown.ClearResults();
        silent.ClearResults();
        for (int i = 0; i < int(results.size()); ++i) {
            for (TFCalcGlobal* d : {&shown, &silent}) {
                d->AddResult(results[i]);
                if (i % 2)
                    d->AddError(results[i]);
            }
            if (i == flushAfter)
                shown.FlushResults();
        }
        // Read before the last flush: with flushAfter 2, three lines are on the page and three
        // still wait, and ResultsText must join them without losing or adding a line break.
        EXPECT_EQ(shown.ResultsText(), silent.ResultsText()) << "flushed after line " << flushAfter;
        shown.FlushResults();
        EXPECT_EQ(shown.meResults->toPlainText(), results.join('\n')) << flushAfter;
        EXPECT_EQ(shown.meResults->LineCount(), results.size());
        EXPECT_EQ(shown.ErrorsText(), silent.ErrorsText());
        EXPECT_EQ(shown.meErreurs->toPlainText(), silent.ErrorsText());
    }
}

} // namespace
