// Associated circuits follow their base circuit's board and busbar.
#include "editing_fixture.h"

#include "editing/assoc_lock.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/assoc_positions.h"

namespace fer::edittest {
namespace {

using AssocCircuits = EditFixture;

TEST_F(AssocCircuits, TheyMoveOntoTheBusbarOfTheirBaseCircuit)
{
    Sample();
    // A1 goes with C2 on TGBT, A2 with C5 but placed in TD1 (the board C5 feeds), A3 with C3.
    for (const auto& [rep, tab, base] : {std::tuple{"A1", "TGBT", "C2"}, {"A2", "TD1", "C5"}, {"A3", "TGBT", "C3"}}) {
        TRecCir a = Cir(rep, tab, 11);
        a.DebR.tRec = 11;
        // RepAval is the link to the base circuit. The associated circuits live in their own list,
        // CircuitsAsso, with their own numbering.
        a.CtrlX2.RepAval.setText(base);
        Store().AddRecord(window->CircuitsAsso(), &a);
    }
    // C2 and C5 go onto busbar JDB1 (their index items first, as a commit does).
    for (const char* rep : {"C2", "C5"}) {
        const int no = window->Circuits().NoItem(rep);
        TRecCir c{};
        window->LitCir(no, c);
        c.DataSais.JdbAmont.setText("JDB1");
        window->Circuits().GetIdx(no)->Cir.JdbAmont.setText("JDB1");
        // No update is called between this write and the checks, so it is EcritCir itself that
        // carries the busbar on to the associated circuits.
        window->EcritCir(no, c, false, nullptr);
    }
    // Returns the busbar of the stored record and that of the index item, joined by a slash,
    // because both copies must agree. "JDB1/JDB1" means both were updated, "/" that both are
    // empty, and "missing" cannot be mistaken for either.
    const auto busbarOf = [&](const QString& rep) {
        TListCircuits& asso = window->CircuitsAsso();
        for (int i = 1; i <= asso.Count(); ++i)
            if (asso.GetIdx(i)->Repere.text() == rep) {
                TRecCir rec{};
                window->LitCirAss(i, rec);
                return rec.DataSais.JdbAmont.text() + "/" + asso.GetIdx(i)->Cir.JdbAmont.text();
            }
        return QStringLiteral("missing");
    };
    EXPECT_EQ(busbarOf("A1"), "JDB1/JDB1");
    EXPECT_EQ(busbarOf("A2"), "/") << "an associated circuit placed in the fed board stays there";
    EXPECT_EQ(busbarOf("A3"), "/");
    // Called directly it changes nothing more.
    UpdateChildAss(*window, window->Circuits().NoItem("C2"));
    // The lists are numbered from 1, so 0 designates no circuit and must leave everything as it
    // is.
    UpdateChildAss(*window, 0);
    EXPECT_EQ(busbarOf("A1"), "JDB1/JDB1");
}

TEST_F(AssocCircuits, TheyTakeTheLockOfTheirBaseCircuitOnly)
{
    Sample();
    for (const auto& [rep, base, locked] :
         {std::tuple{"A1", "C2", false}, {"A2", "c2", true}, {"A3", "C3", false}}) {
        TRecCir a = Cir(rep, "TGBT", 11);
        a.DebR.tRec = 11;
        a.CtrlX2.RepAval.setText(base);
        // A2 starts locked, so it is the release further down that shows its "c2" reference was
        // matched with C2. A1 starts unlocked and shows both directions.
        a.DataSais.Verrou = locked;
        Store().AddRecord(window->CircuitsAsso(), &a);
    }
    // An absent circuit is reported as a failure, since a plain false would pass for an unlocked
    // one.
    const auto lockOf = [&](const QString& rep) {
        TListCircuits& asso = window->CircuitsAsso();
        for (int i = 1; i <= asso.Count(); ++i)
            if (asso.GetIdx(i)->Repere.text() == rep) {
                TRecCir rec{};
                window->LitCirAss(i, rec);
                return bool(rec.DataSais.Verrou);
            }
        ADD_FAILURE() << rep.toStdString();
        return false;
    };
    VerrouCirAsso(*window, "C2", true);
    EXPECT_TRUE(lockOf("A1"));
    EXPECT_TRUE(lockOf("A2")) << "the base reference compared without case";
    EXPECT_FALSE(lockOf("A3")) << "another base circuit's";
    VerrouCirAsso(*window, "C2", false);
    EXPECT_FALSE(lockOf("A1"));
    EXPECT_FALSE(lockOf("A2"));
}

TEST_F(AssocCircuits, AnAssociatedCircuitIsEditedInItsOwnDialogAndWrittenOnOkOnly)
{
    Sample();
    for (const auto& [rep, base, position] : {std::tuple{"A1", "C2", 1}, {"A2", "C3", -1}}) {
        TRecCir a = Cir(rep, "TGBT", 11);
        a.DebR.tRec = 11;
        a.CtrlX2.RepAval.setText(base);
        // A1 stands at 1 beside C2 and A2 already holds -1 beside C3, which is the place A1 has to
        // reckon with when it changes base circuit.
        a.DataUnif.PosCirAss = int8_t(position);
        Store().AddRecord(window->CircuitsAsso(), &a);
    }
    TListCircuits& asso = window->CircuitsAsso();
    // Numbers start at 1, so 0 remains the sign that A1 was not found, and the assertion stops the
    // test before it is used.
    int a1 = 0;
    for (int i = 1; i <= asso.Count(); ++i)
        if (asso.GetIdx(i)->Repere.text() == "A1")
            a1 = i;
    ASSERT_GT(a1, 0);
    const auto read = [&] {
        TRecCir rec{};
        window->LitCirAss(a1, rec);
        return rec;
    };
    TCircuitSheetOpener& opener = CircuitSheetOpener();
    const auto saved = opener.ShowAsso;
    // The opener is shared beyond this test, and the replacement below captures local variables by
    // reference. The destructor puts the saved dialog back however the test is left, so no later
    // caller reaches variables that are gone.
    struct TRestore {
        TCircuitSheetOpener& o;
        decltype(saved) s;
        ~TRestore() { o.ShowAsso = s; }
    } restore{opener, saved};
    QString shownRef;
    bool accept = false;
    // Stands in for the dialog. It changes the record before answering, even when the answer is to
    // cancel, so the first pass proves that those changes are dropped.
    opener.ShowAsso = [&](TProjectDocument&, TRecCir& rec, const QString&) {
        shownRef = rec.DataSais.RepCir.text();
        rec.DataSais.zDesiCir.setText("Commande moteur");
        rec.CtrlX2.RepAval.setText("C3");
        return accept;
    };
    QString nom;
    // Annuler: nothing written.
    EXPECT_FALSE(SaisCir(*window, kAssocCirBase + a1, nom));
    EXPECT_EQ(shownRef, "A1");
    EXPECT_EQ(nom, "A1");
    EXPECT_TRUE(read().DataSais.zDesiCir.text().isEmpty());
    EXPECT_EQ(read().CtrlX2.RepAval.text(), "C2");
    // OK: written, moved beside C3's associated circuits on the side it stood.
    accept = true;
    EXPECT_TRUE(SaisCir(*window, kAssocCirBase + a1, nom));
    EXPECT_EQ(read().DataSais.zDesiCir.text(), "Commande moteur");
    EXPECT_EQ(read().CtrlX2.RepAval.text(), "C3");
    // With -1 taken by A2, A1 gets -2 and does not keep the 1 it had beside C2.
    EXPECT_EQ(read().DataUnif.PosCirAss, -2);
    EXPECT_EQ(asso.GetIdx(a1)->Cir.RepAval.text(), "C3") << "the index item follows";
    // Beyond the associated list: nothing opens.
    shownRef.clear();
    EXPECT_FALSE(SaisCir(*window, kAssocCirBase + asso.Count() + 1, nom));
    EXPECT_TRUE(shownRef.isEmpty());
}

} // namespace
} // namespace fer::edittest
