// The mark, minimal-section, terminal-block and cable-maker rows of the sheet.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuits/list_circuits.h"
#include "document/auto_names.h"

namespace fer::circuittest {
namespace {

// Checks the rules behind the rows for marks, minimal section, length, terminals, cable maker and
// protection mark, by calling the setters on a TCirFormModel and reading its record back. The
// circuit of CableRows starts as calculated, with EtatCir 0, so a setter that asks for a new
// calculation shows as EtatCir 2. The cable mark tests also read the project's register of used
// numbers, which has to follow the mark in the record. Setters that return text give what is now
// stored, which may differ from what was typed.
TEST(CableMarkRows, TheLettersBeforeTheFirstDigitAreUpperCased)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Raising stops at the first digit: "ab-c3d" keeps its final d, "12c" does not change at all,
    // and "Cable", without a digit, is raised whole. The accented letter of "é1a" stays as typed.
    const Case cases[] = {{"c12", "C12"}, {"12c", "12c"}, {"ab-c3d", "AB-C3d"}, {"Cable", "CABLE"},
                          {"", ""},       {"x", "X"},     {"é1a", "é1a"}};
    for (const Case& c : cases)
        EXPECT_EQ(MajusculesAvantChiffre(QString::fromUtf8(c.typed)), QString::fromUtf8(c.stored)) << c.typed;
}

// Adds to the project fixture a calculated circuit with a known phase section.
class CableRows : public CircuitFixture {
protected:
    TRecCir Cir()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataResult.EtatCir = 0;
        // Changed in a copy and stored back whole, so the other forced values stay those of the
        // fixture. The 10 is the phase section that the minimal section test goes below with 2.5
        // and above with 16.
        TCirResultForc f = c.DataForc;
        f.SPH = 10;
        c.DataForc = f;
        return c;
    }
};

TEST_F(CableRows, EachDeviceMarkGoesToItsFieldAtMost25Long)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    EXPECT_EQ(SetRepereAppareil(m, QStringLiteral("RepereContact"), QStringLiteral("km1")), "KM1");
    EXPECT_EQ(SetRepereAppareil(m, QStringLiteral("RepereRelaisTh"), QStringLiteral("f2")), "F2");
    // Thirty letters come back as 25 capitals, so the cut and the raising both apply. The row name
    // dxRepProt leads to the field RepereProt, while the two names above are also those of their
    // fields.
    EXPECT_EQ(SetRepereAppareil(m, QStringLiteral("dxRepProt"), QString(30, QLatin1Char('q'))),
              QString(25, QLatin1Char('Q')));
    EXPECT_EQ(m.RecCir.ReperesApp.RepereContact.text(), "KM1");
    EXPECT_EQ(m.RecCir.ReperesApp.RepereRelaisTh.text(), "F2");
    EXPECT_EQ(m.RecCir.ReperesApp.RepereProt.text(), QString(25, QLatin1Char('Q')));
    EXPECT_TRUE(m.FModified);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "a mark needs no calculation";
}

TEST_F(CableRows, AMinimalSectionIsItsLabelAndOneAboveThePhaseSectionRecalculates)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    QString asked;
    // Takes the place of the lookup of sections: it notes the label asked for and answers 0 for
    // one it does not know.
    const auto sections = [&asked](const QString& label) {
        asked = label;
        return label == QLatin1String("2.5") ? 2.5 : label == QLatin1String("16") ? 16.0 : 0.0;
    };
    // The label ends before the bracket, and "16 (AWG 6)" below loses its space too; the lookup
    // must get this short label and not the typed text.
    EXPECT_EQ(SetSectionMin(m, QStringLiteral("2.5(x)"), sections), "2.5");
    EXPECT_EQ(asked, "2.5");
    EXPECT_EQ(m.RecCir.SMinNorme.text(), "2.5");
    EXPECT_FLOAT_EQ(m.RecCir.DataHors.SectionMin, 2.5f);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "below the phase section";
    // 16 is above the phase section of 10, so the present cable may no longer do and the circuit
    // is to recalculate.
    EXPECT_EQ(SetSectionMin(m, QStringLiteral("16 (AWG 6)"), sections), "16");
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    // The text is kept although no section goes with it; only the number falls to 0.
    EXPECT_EQ(SetSectionMin(m, QStringLiteral("nope"), sections), "nope");
    EXPECT_FLOAT_EQ(m.RecCir.DataHors.SectionMin, 0) << "an unknown label";
}

TEST_F(CableRows, ATerminalBlockNameIsCutTo15AndTheTerminalsAreNumberedAgain)
{
    TRecCir c = Cir();
    // Forced numbers are there beforehand, so that the new block name can be seen to drop both the
    // numbers and the forcing.
    c.Bornier.ForceBorne = true;
    c.Bornier.BorneNum.setText(QStringLiteral("1-4"));
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    SetNumBornier(m, QStringLiteral("BORNIER-ATELIER-NORD"));
    // The 20 characters typed are cut after the 15th, which here falls just before the second
    // dash.
    EXPECT_EQ(m.RecCir.Bornier.NumBornier.text(), "BORNIER-ATELIER");
    EXPECT_FALSE(m.RecCir.Bornier.ForceBorne);
    EXPECT_TRUE(m.RecCir.Bornier.BorneNum.isEmpty());
}

TEST_F(CableRows, ACableMarkWhoseNumberAnotherCableHoldsIsRefused)
{
    TAutoName* registre = window->Circuits().UsedNumbersRepCable();
    ASSERT_TRUE(registre);
    // Emptied first, so the only numbers in use are 3, the circuit's own, and 5, held for another
    // cable.
    registre->Clear();
    // With this prefix the register reads W3 as number 3.
    registre->SetNamePrefix(QStringLiteral("W"));
    registre->SetUniqueName(QStringLiteral("W3"), true);
    registre->SetUniqueName(QStringLiteral("W5"), true);
    TRecCir r = Cir();
    r.DataSais.RepereCable.setText(QStringLiteral("W3"));
    TCirFormModel m(*window);
    m.FirstInit(r, 3, false);
    // Another cable's number: the mark stays.
    EXPECT_EQ(SetRepereCable(m, QStringLiteral("w5")), "W3");
    EXPECT_EQ(m.RecCir.DataSais.RepereCable.text(), "W3");
    // A refusal must not free the old number: the circuit still carries W3, and another cable
    // could take it.
    EXPECT_TRUE(registre->GetUsed(3));
    // A free number: taken, the old one freed; no calculation needed.
    EXPECT_EQ(SetRepereCable(m, QStringLiteral("w7")), "W7");
    EXPECT_FALSE(registre->GetUsed(3));
    EXPECT_TRUE(registre->GetUsed(7));
    EXPECT_TRUE(registre->GetUsed(5));
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0);
    EXPECT_TRUE(m.FModified);
    // Its own mark again, and a mark without a number of the register.
    EXPECT_EQ(SetRepereCable(m, QStringLiteral("W7")), "W7");
    // Number 7 is in use, but by this very cable, so typing it again is no conflict.
    EXPECT_TRUE(registre->GetUsed(7));
    EXPECT_EQ(SetRepereCable(m, QStringLiteral("cable-a")), "CABLE-A");
    // CABLE-A has no number to register, yet the one it replaces is freed.
    EXPECT_FALSE(registre->GetUsed(7));
    // A locked circuit keeps its mark.
    m.RecCir.DataSais.Verrou = true;
    EXPECT_EQ(SetRepereCable(m, QStringLiteral("w9")), "CABLE-A");
    // The lock is respected by the register too: a refused mark must not use up a number.
    EXPECT_FALSE(registre->GetUsed(9));
}

TEST_F(CableRows, ALengthOfZeroLeavesNoCableMarkAndACableAgainTakesTheProjectsMark)
{
    TAutoName* registre = window->Circuits().UsedNumbersRepCable();
    ASSERT_TRUE(registre);
    registre->Clear();
    registre->SetNamePrefix(QStringLiteral("W"));
    registre->SetUniqueName(QStringLiteral("W3"), true);
    TRecCir r = Cir();
    r.DataSais.Longueur = 20;
    r.DataSais.RepereCable.setText(QStringLiteral("W3"));
    TCirFormModel m(*window);
    m.FirstInit(r, 3, false);
    m.SetLongueur(0);
    EXPECT_TRUE(m.RecCir.DataSais.RepereCable.isEmpty());
    EXPECT_FALSE(registre->GetUsed(3)) << "its number is free again";
    // The project's mark of a new cable, as it gives it.
    TRecCir attendu = m.RecCir;
    attendu.DataSais.Longueur = 12;
    TRecCir probe = attendu;
    // Naming the probe shows which mark the project gives next, but also takes its number.
    window->SetRepCable(probe);
    // Given back, so that SetLongueur below finds the register as the probe found it and can
    // choose the same mark.
    registre->SetUniqueName(probe.DataSais.RepereCable.text(), false);
    m.SetLongueur(12);
    EXPECT_EQ(m.RecCir.DataSais.RepereCable.text(), probe.DataSais.RepereCable.text());
    EXPECT_FALSE(m.RecCir.DataSais.RepereCable.isEmpty());
    // A longer cable keeps its mark.
    const QString mark = m.RecCir.DataSais.RepereCable.text();
    // Only going from no cable to a cable gives a mark; from 12 to 30 the present one stays.
    m.SetLongueur(30);
    EXPECT_EQ(m.RecCir.DataSais.RepereCable.text(), mark);
}

TEST_F(CableRows, TerminalNumbersKeepDigitsAndDashesAndOnlyAnotherCountOfExtraTerminalsRecalculates)
{
    // Anything but digits and dashes is dropped before the cut to 10 characters: "1a-b4x5" leaves
    // "1-45", and eleven digits lose the last.
    const struct {
        const char* typed;
        const char* stored;
    } numeros[] = {{"1-4", "1-4"}, {"1a-b4x5", "1-45"}, {"12345678901", "1234567890"}, {"abc", ""}, {"7", "7"}};
    for (const auto& c : numeros) {
        TCirFormModel m(*window);
        m.FirstInit(Cir(), 3, false);
        EXPECT_EQ(SetBorneNum(m, QLatin1String(c.typed)), QLatin1String(c.stored)) << c.typed;
        EXPECT_EQ(m.RecCir.Bornier.BorneNum.text(), QLatin1String(c.stored));
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "numbers need no calculation";
    }
    // Empty text and "x" count as 0. 300 and -1 do not fit the one-byte field and are refused,
    // which leaves 2. Typing 3 over 3 is accepted but asks for no calculation.
    const struct {
        int before;
        const char* typed;
        bool accepted;
        int after;
        bool recalcul;
    } extra[] = {{0, "3", true, 3, true},  {3, "3", true, 3, false}, {3, "", true, 0, true},
                 {2, "x", true, 0, true}, {2, "300", false, 2, false}, {2, "-1", false, 2, false}};
    for (const auto& c : extra) {
        SCOPED_TRACE(c.typed);
        TRecCir r = Cir();
        TBorniers b = r.Bornier;
        b.NbBornesSup = uint8_t(c.before);
        r.Bornier = b;
        TCirFormModel m(*window);
        m.FirstInit(r, 3, false);
        EXPECT_EQ(SetNbBornesSup(m, QLatin1String(c.typed)), c.accepted);
        EXPECT_EQ(m.RecCir.Bornier.NbBornesSup, c.after);
        // Compares two truth values, so a row without recalculation fails if the state becomes 2.
        EXPECT_EQ(m.RecCir.DataResult.EtatCir == 2, c.recalcul);
    }
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    SetTypeBorne(m, 4);
    EXPECT_EQ(m.RecCir.TypeBorne, 4);
    // 256 is ignored and the type stays 4, neither wrapped to 0 nor cut to 255.
    SetTypeBorne(m, 256);
    EXPECT_EQ(m.RecCir.TypeBorne, 4);
    // A locked circuit takes none of them.
    m.RecCir.DataSais.Verrou = true;
    // The answer is the text in the field, still empty, and not the 9 typed.
    EXPECT_EQ(SetBorneNum(m, QStringLiteral("9")), "");
    EXPECT_FALSE(SetNbBornesSup(m, QStringLiteral("5")));
}

TEST_F(CableRows, TheMakerNor1TakesAluminiumAndOnePeCable)
{
    // Other than the 1 that NOR1 imposes, so both the change and the return to the project's
    // number can be seen.
    window->FOptCalc.OptCalcCab.NbCabPE = 2;
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    RegleFabricantCable(m, QStringLiteral("NOR1"));
    EXPECT_EQ(m.RecCir.DataSais.AmeCable, 2);
    EXPECT_EQ(int(m.RecCir.DataSais.CabMode), 1);
    EXPECT_EQ(m.RecCir.CirOptions.NbCabPEC, 1);
    RegleFabricantCable(m, QStringLiteral("DIZI"));
    EXPECT_EQ(m.RecCir.CirOptions.NbCabPEC, 2) << "the project's number";
}

TEST_F(CableRows, UncheckingTheTerminalWiringAsksBeforeTheNumbersGo)
{
    struct Case {
        const char* numbers;
        bool answer;
        bool asked, kept;
    };
    // The question comes only when there are numbers to lose. In the last row there are none, so
    // the wiring goes at once and the answer is not used.
    const Case cases[] = {
        {"1-4", true, true, false},
        {"1-4", false, true, true},
        {"", false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.numbers);
        TCirFormModel m(*window);
        m.FirstInit(Cir(), 3, false);
        m.RecCir.Bornier.CablageBorne = true;
        m.RecCir.Bornier.ForceBorne = true;
        m.RecCir.Bornier.NumBornier.setText(QStringLiteral("X1"));
        m.RecCir.Bornier.BorneNum.setText(QLatin1String(k.numbers));
        bool asked = false;
        const bool state = SetCablageBorne(m, false, [&](const QString& q) {
            asked = true;
            EXPECT_EQ(q, "Attention les numéros de bornes affectés seront supprimés\rVoulez-vous continuer ?");
            return k.answer;
        });
        EXPECT_EQ(asked, k.asked);
        // The result is the state the box must show: still checked when the user declines.
        EXPECT_EQ(state, k.kept);
        EXPECT_EQ(m.RecCir.Bornier.CablageBorne, k.kept);
        EXPECT_EQ(m.RecCir.Bornier.NumBornier.text(), k.kept ? "X1" : "");
        EXPECT_EQ(m.RecCir.Bornier.ForceBorne, k.kept);
    }
}

TEST_F(CableRows, ACircuitWithoutDeviceKeepsNoProtectionMark)
{
    TRecCir c = Cir();
    c.DataSais.ProtBase = 2;
    c.ReperesApp.RepereProt.setText("Q1");
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    // Cleared after FirstInit, so that the flag tested at the end can only come from the mark
    // being removed.
    m.FModified = false;
    EXPECT_FALSE(ClearRepereProtIfDisabled(m)) << "a breaker keeps its mark";
    EXPECT_EQ(m.RecCir.ReperesApp.RepereProt.text(), "Q1");
    // 15 stands for a circuit without device here, against the breaker's 2 above.
    m.RecCir.DataSais.ProtBase = 15;
    EXPECT_TRUE(ClearRepereProtIfDisabled(m));
    EXPECT_TRUE(m.RecCir.ReperesApp.RepereProt.text().isEmpty());
    EXPECT_TRUE(m.FModified);
    EXPECT_FALSE(ClearRepereProtIfDisabled(m)) << "nothing left to clear";
}

} // namespace
} // namespace fer::circuittest
