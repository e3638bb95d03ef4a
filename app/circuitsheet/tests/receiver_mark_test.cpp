// The receiver mark typed on the circuit sheet: the mark of the distribution
// fed must be free among the project's distributions, a receiver's number
// free in the circuit list's register.
#include "circuits/tests/circuit_fixture.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/receiver_mark.h"
#include "document/auto_names.h"

#include <memory>

namespace fer::circuittest {
namespace {

// Validates the mark typed for what a circuit feeds, along three paths: a board or trunking mark
// checked against the project's distributions, a receiver number checked against the register of
// used numbers, and a busbar mark checked against its own board. An accepted mark has to reach the
// circuit record and, for a distribution, the downstream record held by the window. A refused one
// must restore the earlier mark in all of them. The fixture supplies the marks already in use:
// TGBT, its supply SRC, TD1 and the trunking KA1.
class ReceiverMark : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board(QStringLiteral("TGBT"), QStringLiteral("SRC")));
        Add(Board(QStringLiteral("TD1"), QStringLiteral("C1")));
        AddKan(QStringLiteral("KA1"), QStringLiteral("C2"));
        // With the prefix R, a mark such as "R5" is read as number 5 of the register.
        numeros().SetNamePrefix(QStringLiteral("R"));
    }
    TAutoName& numeros() { return *circuits().UsedNumbersRepRecept(); }
    // Opens a fresh sheet on circuit C3. The returned reference is valid only until the next call,
    // which replaces the model.
    TCirFormModel& Sheet(uint8_t kind, const QString& repAval, const QString& repRecept)
    {
        TRecCir rec = Circuit(QStringLiteral("C3"), QStringLiteral("TGBT"), kind);
        rec.CtrlX2.RepAval.setText(repAval);
        rec.CtrlX2.RepRecept.setText(repRecept);
        rec.DataResult.EtatCir = 0;
        // Kind 7 keeps its downstream mark in the trunking record, the other kinds in the board
        // record; the sheet and this record must start out the same.
        if (kind == 7)
            window->FRecFer.Aval.Kan.KanData.RepKan.setText(repAval);
        else
            window->FRecFer.Aval.Tab.TabData.RepTab.setText(repAval);
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(rec, 3, false);
        return *model;
    }
    std::unique_ptr<TCirFormModel> model;
};

TEST_F(ReceiverMark, TheMarkOfTheDistributionFedMustBeFree)
{
    // The help number is 0 when no warning is given; otherwise it depends on the kind of the
    // circuit, 503 for a board and 403 for a trunking.
    struct Case {
        const char* name;
        uint8_t kind;
        const char* typed;
        bool taken;
        const char* shown;
        const char* repAval; // afterwards
        int help;
    };
    // Spaces around the mark are dropped and case is ignored, so "td1" collides with TD1. Boards,
    // supplies and trunkings share one set of marks. An emptied field goes back to TD2 without a
    // warning.
    const Case cases[] = {
        {"board, free mark", 6, " TD9 ", true, "TD9", "TD9", 0},
        {"board, another board's mark", 6, "td1", false, "TD2", "TD2", 503},
        {"board, the supply's mark", 6, "SRC", false, "TD2", "TD2", 503},
        {"board, a trunking's mark", 6, "KA1", false, "TD2", "TD2", 503},
        {"board, emptied", 6, "  ", false, "TD2", "TD2", 0},
        {"transformer, free mark", 9, "TR9", true, "TR9", "TR9", 0},
        {"trunking, free mark", 7, "KA9", true, "KA9", "KA9", 0},
        {"trunking, a board's mark", 7, "TD1", false, "TD2", "TD2", 403},
    };
    for (const Case& c : cases) {
        TCirFormModel& m = Sheet(c.kind, QStringLiteral("TD2"), QStringLiteral("TD2"));
        const TValidationRepereRecepteur v = dxRepRecepteurValidate(m, QLatin1String(c.typed), QStringLiteral("TD2"));
        EXPECT_EQ(v.Pris, c.taken) << c.name;
        EXPECT_EQ(v.Affiche, QLatin1String(c.shown)) << c.name;
        EXPECT_EQ(m.RecCir.CtrlX2.RepAval.text(), QLatin1String(c.repAval)) << c.name;
        EXPECT_EQ(v.AideContexte, c.help) << c.name;
        EXPECT_EQ(v.Avertissement.isEmpty(), c.help == 0) << c.name;
        if (c.help != 0) {
            // The message quotes the mark as typed, "td1" and not "TD1".
            EXPECT_EQ(v.Avertissement, QStringLiteral("Le repère %1 est déjà utilisé pour une autre distribution (T3)")
                                           .arg(QLatin1String(c.typed)))
                << c.name;
        }
        const TTRec& aval = window->FRecFer.Aval;
        const QString markFed = c.kind == 7 ? aval.Kan.KanData.RepKan.text() : aval.Tab.TabData.RepTab.text();
        EXPECT_EQ(markFed, QLatin1String(c.repAval)) << c.name;
        EXPECT_EQ(m.RecCir.CtrlX2.RepRecept.text(), QLatin1String(c.taken ? c.shown : "TD2")) << c.name;
        // The sheet counts as modified even when the mark was refused.
        EXPECT_TRUE(m.FModified) << c.name;
    }
}

TEST_F(ReceiverMark, AReceiverNumberTakenByAnotherCircuitIsRefused)
{
    numeros().SetUniqueName(QStringLiteral("R3"), true); // this circuit's
    numeros().SetUniqueName(QStringLiteral("R5"), true); // another circuit's
    // The three flags give the register afterwards. Accepting "r7" frees 3 and takes 7; "Pompe"
    // carries no number, so it frees 3 and takes none; "R5" is refused and the register stays as
    // it was.
    struct Case {
        const char* typed;
        bool taken;
        const char* mark; // afterwards
        bool r3, r5, r7;  // numbers used afterwards
    };
    for (const Case& c :
         {Case{"R5", false, "R3", true, true, false}, Case{"r7", true, "R7", false, true, true},
          Case{"Pompe", true, "Pompe", false, true, false}, Case{"R3", true, "R3", true, true, false}}) {
        TCirFormModel& m = Sheet(2, QString(), QStringLiteral("R3"));
        // The register outlives the sheet, and an earlier case may have freed 3 or taken 7, so
        // both are put back before each pass.
        numeros().SetUniqueName(QStringLiteral("R3"), true);
        numeros().SetUniqueName(QStringLiteral("R7"), false);
        const TValidationRepereRecepteur v = dxRepRecepteurValidate(m, QLatin1String(c.typed), QStringLiteral("R3"));
        EXPECT_EQ(v.Pris, c.taken) << c.typed;
        // Compared without case, since "r7" is accepted for R7 and the spelling kept is not fixed
        // here.
        EXPECT_EQ(m.RecCir.CtrlX2.RepRecept.text().toUpper(), QString::fromLatin1(c.mark).toUpper()) << c.typed;
        EXPECT_EQ(v.Affiche, m.RecCir.CtrlX2.RepRecept.text()) << c.typed;
        EXPECT_EQ(numeros().GetUsed(3), c.r3) << c.typed;
        EXPECT_EQ(numeros().GetUsed(5), c.r5) << c.typed;
        EXPECT_EQ(numeros().GetUsed(7), c.r7) << c.typed;
    }
}

TEST_F(ReceiverMark, ABusbarsMarkMustNotBeAnotherBusbarsOfItsBoard)
{
    // JDB1 is on the same board as the circuit edited below, JDB2 on another one. Only the first
    // can block a mark.
    Add(Busbar(QStringLiteral("C1"), QStringLiteral("TGBT"), QStringLiteral("JDB1")));
    Add(Busbar(QStringLiteral("C2"), QStringLiteral("TD1"), QStringLiteral("JDB2")));
    const TRecCir own = Busbar(QStringLiteral("C3"), QStringLiteral("TGBT"), QStringLiteral("JDB3"));
    // The circuit is really in the document, and its number goes to FirstInit so that the sheet
    // edits this one.
    const int no = Add(own);
    struct Case {
        const char* typed;
        bool taken;
        const char* mark; // afterwards
        int help;
    };
    // " jdb1 " is trimmed, matched without case and refused with a warning. JDB2 is accepted
    // because it belongs to TD1. An empty text, or the circuit's own mark in another case, is not
    // taken but gives no warning either.
    for (const Case& c : {Case{"JDB9", true, "JDB9", 0}, Case{" jdb1 ", false, "JDB3", 279},
                          Case{"JDB2", true, "JDB2", 0}, Case{"", false, "JDB3", 0}, Case{"jdb3", false, "JDB3", 0}}) {
        TRecCir rec = own;
        rec.CtrlX2.RepRecept.setText(QStringLiteral("JDB3"));
        // The window is shared by the cases, so the mark accepted by the previous one has to be
        // overwritten.
        window->FRecFer.Aval.Jdb.TabData.RepTab.setText(QStringLiteral("JDB3"));
        TCirFormModel m(*window);
        m.FirstInit(rec, no, false);
        const TValidationRepereRecepteur v = dxRepRecepteurValidate(m, QLatin1String(c.typed), QStringLiteral("JDB3"));
        EXPECT_EQ(v.Pris, c.taken) << c.typed;
        // The busbar's mark is held in several places, and the checks below require them to agree
        // whether the mark is taken or refused.
        EXPECT_EQ(m.RecCir.CtrlX2.JdBAval.text(), QLatin1String(c.mark)) << c.typed;
        EXPECT_EQ(m.RecCir.CtrlX2.RepRecept.text(), QLatin1String(c.mark)) << c.typed;
        EXPECT_EQ(v.Affiche, QLatin1String(c.mark)) << c.typed;
        EXPECT_EQ(RepereAffiche(m.RecCir), QLatin1String(c.mark)) << c.typed;
        EXPECT_EQ(window->FRecFer.Aval.Jdb.TabData.RepTab.text(), QLatin1String(c.mark)) << c.typed;
        EXPECT_EQ(v.AideContexte, c.help) << c.typed;
        EXPECT_EQ(v.Avertissement, c.help ? QStringLiteral("Repère de jeux de barres existant (C79)") : QString())
            << c.typed;
    }
}

TEST_F(ReceiverMark, ALockedCircuitKeepsItsMark)
{
    TCirFormModel& m = Sheet(2, QString(), QStringLiteral("R3"));
    m.RecCir.DataSais.Verrou = true;
    const TValidationRepereRecepteur v = dxRepRecepteurValidate(m, QStringLiteral("R8"), QStringLiteral("R3"));
    EXPECT_FALSE(v.Pris);
    EXPECT_EQ(v.Affiche, "R3");
    EXPECT_EQ(m.RecCir.CtrlX2.RepRecept.text(), "R3");
    // A locked circuit must not reserve the number typed either, or R8 would be lost to other
    // circuits.
    EXPECT_FALSE(numeros().GetUsed(8));
}

} // namespace
} // namespace fer::circuittest
