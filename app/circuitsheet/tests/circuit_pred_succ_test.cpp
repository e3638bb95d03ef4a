// Moving the circuit sheet to the previous and next circuit on the shipped
// sample, through the entry the project window uses, with a work view that
// walks the circuits in list order.
#include "sheet_on_sample.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/circuit_pred_succ.h"
#include "editing/circuit_sheet_entry.h"
#include "globalcalc/calc_global.h"
#include "helpers/fer_exceptions.h"
#include "projectwindow/project_undo.h"

#include "platform/window_messages.h"

#include <functional>

namespace fer::test {
namespace {

// Drives the circuit sheet's model without its window: Drive installs a replacement for the
// sheet's opener, and SaisCir later calls it as the project would. The replacement builds a model
// and its mover, links the mover to the simulated work view and hands both to the test's function.
// That function's result stands for OK or Cancel. The tests then compare the document, the view's
// row and the undo journal, which the moves share.
struct CircuitPredSucc : SheetOnSampleAtC4 {
    // The sheet's model opened by the entry; `drive` acts on it and says
    // whether it closes with OK.
    void Drive(const std::function<bool(TCirFormModel&, TCirPredSucc&)>& drive)
    {
        // Drive returns before SaisCir runs the opener, so the opener keeps its own copies of v
        // and drive instead of referring to this call's locals.
        auto v = view;
        CircuitSheetOpener().Show = [drive, v](TProjectDocument& d, TRecCir& rec, int n, const QString&,
                                               bool& modified) {
            TCirFormModel model(d);
            model.FirstInit(rec, n, false);
            TCirPredSucc moves(model);
            moves.SendView = [v](uint32_t msg, intptr_t w, intptr_t l) { return (*v)(msg, w, l); };
            const bool ok = drive(model, moves);
            // Only OK hands the record and the modified flag back to the caller; on Cancel both
            // are left as they were received.
            if (ok) {
                model.BtnOKClick();
                rec = model.RecCir;
                modified = model.FModified || model.FForcerEnregistrement;
            }
            return ok;
        };
    }
    QStringList Steps() const { return doc->FProjectUndo->Journal().ListeUndo(); }
};

TEST_F(CircuitPredSucc, NextWritesTheCircuitAsItsOwnStepAndPreviousBringsItBack)
{
    // Counted before the sheet opens, so that the undo at the end can go back exactly as far as
    // this test's own edits.
    const int steps = int(Steps().size());
    Drive([&](TCirFormModel& m, TCirPredSucc& moves) {
        // The edit is left pending on purpose: the move itself has to write it before loading the
        // next circuit.
        m.SetLongueur(77);
        QString error;
        EXPECT_EQ(moves.BtnPredSuccClick(true, error), TCirPredSucc::TResult::Moved);
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(m.RecCir.DataSais.RepCir.text(), Read("C5").DataSais.RepCir.text());
        EXPECT_EQ(m.FNumeroCir, c4 + 1);
        EXPECT_EQ(doc->PositionCir, c4 + 1);
        EXPECT_FALSE(m.FModified) << "a circuit just loaded";
        // The model must be initialised again after the reload, as the sheet takes edits in that
        // state.
        EXPECT_TRUE(m.FInitialized);
        // C4 is in the document already, as its own step.
        EXPECT_EQ(Read("C4").DataSais.Longueur, 77);
        EXPECT_EQ(Steps().last(), "Saisie circuit C4");
        // Going back reloads C4 from the document, so finding 77 there shows that the step was
        // stored and not just held by the model.
        EXPECT_EQ(moves.BtnPredSuccClick(false, error), TCirPredSucc::TResult::Moved);
        EXPECT_EQ(m.RecCir.DataSais.RepCir.text(), "C4");
        EXPECT_EQ(m.RecCir.DataSais.Longueur, 77);
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2) << "the edit left it to recalculate";
        return true;
    });
    QString nom;
    // The function given to Drive runs inside this call; until here it was only installed.
    SaisCir(*doc, c4, nom);
    EXPECT_EQ(nom, "C4");
    EXPECT_EQ(Read("C4").DataSais.Longueur, 77);
    EXPECT_GE(int(Steps().size()), steps + 1);
    // Undoing the last steps gives the length back.
    doc->FProjectUndo->Journal().Undo(int(Steps().size()) - steps);
    EXPECT_NE(Read("C4").DataSais.Longueur, 77);
}

TEST_F(CircuitPredSucc, AFailedWriteStopsTheMoveAndKeepsTheEdits)
{
    const TRecCir stored = Read("C4");
    // The real writer is kept aside so that it can be put back once the sheet has closed.
    const auto write = doc->EditServices.EcritCirSais;
    doc->EditServices.EcritCirSais = [](TRecCir, int, bool, bool) {
        throw EFerError(QStringLiteral("Ecriture impossible : disque plein"));
    };
    Drive([&](TCirFormModel& m, TCirPredSucc& moves) {
        m.SetLongueur(77);
        QString error;
        // The exception must not leave the move: it comes back as WriteFailed, with its text in
        // error.
        EXPECT_EQ(moves.BtnPredSuccClick(true, error), TCirPredSucc::TResult::WriteFailed);
        EXPECT_EQ(error, "Ecriture impossible : disque plein");
        EXPECT_EQ(m.RecCir.DataSais.RepCir.text(), "C4");
        EXPECT_EQ(m.RecCir.DataSais.Longueur, 77) << "the edit is kept";
        EXPECT_TRUE(m.FModified);
        EXPECT_TRUE(m.FInitialized) << "the sheet still takes edits";
        EXPECT_EQ(view->row, c4) << "the view did not move";
        // The project's on-screen copy of the circuit must still hold the stored length, as the 77
        // was not written.
        EXPECT_EQ(doc->FRecFer.DonEcranCir.DataSais.Longueur, stored.DataSais.Longueur);
        // A second edit proves that the model is usable after the failure, beyond what its flag
        // says.
        m.SetLongueur(78);
        EXPECT_EQ(m.RecCir.DataSais.Longueur, 78);
        // Closing as Cancel keeps the sheet from trying its own write, and makes SaisCir return
        // false below.
        return false;
    });
    QString nom;
    EXPECT_FALSE(SaisCir(*doc, c4, nom));
    doc->EditServices.EcritCirSais = write;
    EXPECT_EQ(Read("C4").DataSais.Longueur, stored.DataSais.Longueur);
}

TEST_F(CircuitPredSucc, TheLastCircuitStaysOnTheSheetAndTheViewSelectsItAgain)
{
    const int last = doc->Circuits().Count();
    // The view has to stand on the last row too, since the move asks it for the next one.
    view->row = last;
    Drive([&](TCirFormModel& m, TCirPredSucc& moves) {
        const QString mark = m.RecCir.DataSais.RepCir.text();
        QString error;
        // Having no next circuit is no error: the result is Stayed, with the same mark, position
        // and row.
        EXPECT_EQ(moves.BtnPredSuccClick(true, error), TCirPredSucc::TResult::Stayed);
        EXPECT_EQ(m.RecCir.DataSais.RepCir.text(), mark);
        EXPECT_EQ(doc->PositionCir, last);
        EXPECT_EQ(view->row, last);
        EXPECT_TRUE(m.FInitialized);
        return false;
    });
    QString nom;
    SaisCir(*doc, last, nom);
}

TEST_F(CircuitPredSucc, TheButtonsFollowTheViewAndCarryTheNeighboursMarks)
{
    // One state of the view with the buttons expected: both need a work view and no synoptic, then
    // the row decides which end is closed.
    struct Case {
        const char* what;
        bool synoptic, fromView;
        int row;
        bool pred, succ;
    };
    const int last = doc->Circuits().Count();
    const Case cases[] = {
        {"in the middle", false, true, c4, true, true},
        {"first row", false, true, 1, false, true},
        {"last row", false, true, last, true, false},
        {"synoptic shown", true, true, c4, false, false},
        {"not from a work view", false, false, c4, false, false},
    };
    TCirFormModel m(*doc);
    m.FirstInit(Read("C4"), c4, false);
    TCirPredSucc moves(m);
    auto v = view;
    moves.SendView = [v](uint32_t msg, intptr_t w, intptr_t l) { return (*v)(msg, w, l); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moves.SynoptiqueActif = [&c] { return c.synoptic; };
        moves.FromWorkView = c.fromView;
        view->row = c.row;
        // The mark passed stays C4 while the row varies, so the flags follow the view but the
        // hints name C4's neighbours in the list. On the last row, for example, Pred is true and
        // its hint still names circuit c4 - 1.
        const TPredSuccState s = moves.UpdatePredSucc(QStringLiteral("C4"));
        EXPECT_EQ(s.Pred, c.pred);
        EXPECT_EQ(s.Succ, c.succ);
        // A disabled button keeps its title alone, without the line break and the mark.
        EXPECT_EQ(s.PredHint, c.pred ? "Circuit précédent:\r" + doc->Circuits().GetIdx(c4 - 1)->Repere.text()
                                     : QStringLiteral("Circuit précédent:"));
        EXPECT_EQ(s.SuccHint, c.succ ? "Circuit suivant:\r" + doc->Circuits().GetIdx(c4 + 1)->Repere.text()
                                     : QStringLiteral("Circuit suivant:"));
    }
    // Row c4, no synoptic and a work view are the conditions of the first case, where Succ was
    // true; the blank mark alone makes it false here.
    view->row = c4;
    moves.SynoptiqueActif = nullptr;
    moves.FromWorkView = true;
    EXPECT_FALSE(moves.UpdatePredSucc(QStringLiteral("  ")).Succ) << "no move without a mark";
}

} // namespace
} // namespace fer::test
