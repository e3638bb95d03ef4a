// The calculation criteria, attributes and internal-circuit rows.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/calculation_criteria.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/source_data.h"
#include "services/folders.h"
#include "symbols/symbols.h"
#include "symbols/tests/shipped_library.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace fer::circuittest {
namespace {

// Checks what the rows for calculation criteria, attributes and internal circuit write when a box
// or value changes, in the circuit's record and, for a transformer fed, in the project's
// downstream data. Each test builds a circuit of a given receiver kind, opens a TCirFormModel on
// it, calls one setter and reads the results. The circuit starts calculated with the checks on, so
// a box switched off or a state set to recalculate is visible. Some setters also read the
// project's source, a catalogue in the BASE folder or the symbol library, which the tests prepare
// first.
class CalculationCriteria : public CircuitFixture {
protected:
    TRecCir Cir(uint8_t kind)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.TypRecepteur = kind;
        c.DataSais.ProtBase = 2;
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = c.IsVerifIcu = true;
        c.CirCalcule = TTypeCalcul::tc_Complet;
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(CalculationCriteria, TheBreakingCapacityIsNeverCheckedUnderADcBattery)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(1), 3, false);
    SetCritereCalcul(m, TCritereCalcul::Icu, false);
    EXPECT_FALSE(m.RecCir.IsVerifIcu);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    SetCritereCalcul(m, TCritereCalcul::Icu, true);
    EXPECT_TRUE(m.RecCir.IsVerifIcu);
    // Changed in the project after the model was built: the next call must look at the source
    // again and not at a value kept from the opening.
    window->FNormale->FData.NatSource = 8;
    // The record held true just before, so the flag is really cleared here and the request is not
    // merely ignored.
    SetCritereCalcul(m, TCritereCalcul::Icu, true);
    EXPECT_FALSE(m.RecCir.IsVerifIcu) << "checked in the grid, not in the record";
}

TEST_F(CalculationCriteria, AnInternalCircuitLeavesThroughNoTerminalBlock)
{
    TRecCir c = Cir(1);
    c.Bornier.NumBornier.setText(QStringLiteral("X1"));
    c.Bornier.BorneNum.setText(QStringLiteral("1-4"));
    c.Bornier.ForceBorne = true;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    // The block name, its numbers and the forcing must go together, or the circuit would keep
    // terminals of a block it no longer uses.
    SetCirInterne(m, true);
    EXPECT_TRUE(m.RecCir.CirInterne);
    EXPECT_TRUE(m.RecCir.Bornier.NumBornier.isEmpty());
    EXPECT_TRUE(m.RecCir.Bornier.BorneNum.isEmpty());
    EXPECT_FALSE(m.RecCir.Bornier.ForceBorne);
}

TEST_F(CalculationCriteria, TheAttributeOfAChargingPointAMotorAndATransformerFed)
{
    // The project's catalogue of charging points, which a circuit takes over when it becomes one.
    window->FOptCalc.NameCons.IrveFichier.setText(QStringLiteral("IRVE.cat"));
    TRecCir borne = Cir(5);
    TCirFormModel m(*window);
    m.FirstInit(borne, 3, false);
    // Attribute 10 on receiver kind 5 makes a charging point: it gets the project's catalogue and
    // a single receiver.
    SetAttribut1(m, 10, 3);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "IRVE.cat");
    EXPECT_EQ(m.RecCir.DataSais.NbRecept, 1);
    m.RecCir.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("WB"));
    m.RecCir.NomRecepteur.setText(QStringLiteral("Wallbox"));
    // Leaving attribute 10 removes what belonged to the charging point: its reference, its
    // catalogue and the receiver's name.
    SetAttribut1(m, 2, 3);
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveReferenceInterne.isEmpty());
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveFichierConst.isEmpty());
    EXPECT_TRUE(m.RecCir.NomRecepteur.isEmpty());

    TRecCir moteur = Cir(1);
    moteur.CirAttr1 = 2;
    moteur.CirAttr2 = 2;
    moteur.CirAttr3 = 1;
    TCirFormModel m2(*window);
    m2.FirstInit(moteur, 3, false);
    // Attributes 2 and 3 go with the first one, so a new first attribute puts both back to 0.
    SetAttribut1(m2, 6, 3);
    EXPECT_EQ(m2.RecCir.CirAttr2, 0);
    EXPECT_EQ(m2.RecCir.CirAttr3, 0);

    struct Case {
        uint8_t attr, schema;
        uint8_t type;
        bool asi;
    };
    // The last argument matters for attribute 4, which gives type 2 with 2 and type 0 with 1.
    // Attribute 2 sets the ASI flag and leaves the type at 0.
    for (const Case& c : {Case{0, 3, 0, false}, Case{2, 3, 0, true}, Case{3, 3, 1, false}, Case{4, 2, 2, false},
                          Case{4, 1, 0, false}}) {
        // The results are written in the project, which all rounds share. Without this reset the
        // ASI flag of one row could still be there in the next.
        window->FRecFer.Aval.Tab = TRecTab{};
        TCirFormModel t(*window);
        t.FirstInit(Cir(9), 3, false);
        SetAttribut1(t, c.attr, c.schema);
        EXPECT_EQ(window->FRecFer.Aval.Tab.TypeTransfo, c.type) << int(c.attr) << " " << int(c.schema);
        EXPECT_EQ(bool(window->FRecFer.Aval.Tab.HorsData.ASI_Oui), c.asi) << int(c.attr);
    }
}

// Every option of the calculation changed makes a protection with logic
// selectivity selective by it; without the function the result stays.
TEST_F(CalculationCriteria, AnOptionChangedMakesALogicSelectivityProtectionSelective)
{
    struct Case {
        const char* what;
        std::function<void(TCirFormModel&)> edit;
    };
    // Three edits through two different setters, as each has to apply the logic selectivity rule.
    const Case cases[] = {
        {"overloads off", [](TCirFormModel& m) { SetCritereCalcul(m, TCritereCalcul::Surcharges, false); }},
        {"short circuits off", [](TCirFormModel& m) { SetCritereCalcul(m, TCritereCalcul::CourtCircuit, false); }},
        {"I2t typed", [](TCirFormModel& m) { SetI2tAdm(m, 1.5e6); }},
    };
    for (const Case& c : cases) {
        for (const bool logique : {true, false}) {
            TRecCir rec = Cir(1);
            // The values set below differ from those the rule writes, so a result that was left
            // alone can be told from one replaced.
            rec.IsSelLogic = logique;
            rec.CirConformite.TypeCalcSel = 2;
            rec.CirConformite.TypeSelCC = 0;
            rec.DataResult.Selectivite.setText(QStringLiteral("T"));
            TCirFormModel m(*window);
            m.FirstInit(rec, 3, false);
            c.edit(m);
            EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2) << c.what;
            EXPECT_TRUE(m.FModified) << c.what;
            // With the function, type 2 becomes 7, the short-circuit type goes from 0 to 1 and the
            // text from "T" to "1". Without it all three stay, though the circuit is still to
            // recalculate.
            EXPECT_EQ(m.RecCir.CirConformite.TypeCalcSel, logique ? 7 : 2) << c.what;
            EXPECT_EQ(m.RecCir.CirConformite.TypeSelCC, logique ? 1 : 0) << c.what;
            EXPECT_EQ(m.RecCir.DataResult.Selectivite.text(), logique ? "1" : "T") << c.what;
        }
    }
}

TEST_F(CalculationCriteria, TheAdmissibleI2tTypedIsNeverNegativeNorTakenOnALockedCircuit)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(1), 3, false);
    SetI2tAdm(m, 2.5e5);
    EXPECT_DOUBLE_EQ(m.RecCir.I2tAdm, 2.5e5);
    SetI2tAdm(m, -10);
    // The value was 2.5e5, so a negative entry is brought to 0 and not just refused.
    EXPECT_DOUBLE_EQ(m.RecCir.I2tAdm, 0);
    TRecCir verrou = Cir(1);
    verrou.DataSais.Verrou = true;
    TCirFormModel v(*window);
    v.FirstInit(verrou, 3, false);
    SetI2tAdm(v, 2.5e5);
    EXPECT_DOUBLE_EQ(v.RecCir.I2tAdm, 0);
    EXPECT_FALSE(v.FModified);
}

// A charging point checked for indirect contacts takes the mode-4 flag of its
// catalogue entry; an unreadable catalogue or another box leaves the flag.
TEST_F(CalculationCriteria, AChargingPointCheckedForIndirectContactsTakesItsCataloguesMode4)
{
    // The folder setting is shared by the whole program, so it is kept here and put back at the
    // end.
    const QString savedBase = Folders().GetRepBase();
    Folders().SetFolder(QStringLiteral("BASE"), dir.path());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mode4_test"));
        db.setDatabaseName(dir.filePath(QStringLiteral("Bornes.irv")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // RefInterne is what the circuit's reference is matched with, Mode4 the flag taken from
        // the row found.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Data_IRVE (RefInterne TEXT, Mode4 INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Data_IRVE VALUES ('B22', 1), ('B7', 0)")));
        db.close();
    }
    // Removed only after the block has ended: Qt wants no database or query object still using a
    // connection when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("mode4_test"));
    // Rows that read the catalogue start from the opposite flag, so the write is visible both
    // ways: "b22" finds B22 whatever the case and goes from 0 to 1, B7 goes from 1 to 0.
    struct Case {
        const char* catalogue;
        const char* reference;
        TCritereCalcul box;
        bool checked;
        uint8_t before, after;
    } cases[] = {
        {"Bornes.irv", "b22", TCritereCalcul::ContactsIndirects, true, 0, 1},
        {"Bornes.irv", "B7", TCritereCalcul::ContactsIndirects, true, 1, 0},
        {"Bornes.irv", "B22", TCritereCalcul::ContactsIndirects, false, 0, 0}, // unchecked: not read
        {"Bornes.irv", "B22", TCritereCalcul::CourtCircuit, true, 0, 0},       // another box
        {"Absent.irv", "B22", TCritereCalcul::ContactsIndirects, true, 1, 1},  // unreadable: kept
        {"../Bornes.irv", "B22", TCritereCalcul::ContactsIndirects, true, 0, 0},
    };
    for (const Case& c : cases) {
        TRecCir rec = Cir(5);
        // Needed with receiver kind 5 for the circuit to count as a charging point.
        rec.CirAttr1 = 10;
        rec.BorneIRVE.IrveFichierConst.setText(QLatin1String(c.catalogue));
        rec.BorneIRVE.IrveReferenceInterne.setText(QLatin1String(c.reference));
        rec.BorneIRVE.IrveModeT4 = c.before;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        SetCritereCalcul(m, c.box, c.checked);
        EXPECT_EQ(m.RecCir.BorneIRVE.IrveModeT4, c.after) << c.catalogue << " " << c.reference;
    }
    Folders().SetFolder(QStringLiteral("BASE"), savedBase);
}

// A board's attribute 1 gives its receiver symbol: plain, UPS-fed (1, 2),
// or the kinds 3 and 4 of the library; a symbol already right stays.
TEST_F(CalculationCriteria, ABoardsAttributeGivesItsReceiverSymbol)
{
    const TSymboles& bib = fer::test::ShippedLibrary();
    TBaseDAO dao = fer::test::ShippedBuilder();
    // The three values asked for are the function, the kind and the complement, which the loop
    // below reads back as FsFnc, FGenre and FCompl.
    const uint8_t plain = bib.SearchID16(sfRecepteur, 6, 1, 0);
    ASSERT_NE(plain, 0);
    TRecCir rec = Cir(6);
    TCirDataUnif u = rec.DataUnif;
    // Fills every place with the symbol the loop below treats as no drawing; then place 0 gets a
    // symbol and place 9 the receiver under test.
    std::fill(std::begin(u.Symboles), std::end(u.Symboles), bib.Idc_Vrt());
    u.Symboles[0] = bib.SearchID16(1, 0, 0, 0);
    u.Symboles[9] = plain;
    rec.DataUnif = u;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    const struct {
        // Attribute 0 must stay last: the check after the loop expects the plain board to be back.
        // One model goes through all rows, so each starts from the symbol the row before left.
        uint8_t attr, compl_;
    } cases[] = {{1, 4}, {2, 4}, {3, 3}, {4, 5}, {0, 1}};
    int tried = 0;
    for (const auto& c : cases) {
        const uint8_t wanted = bib.SearchID16(sfRecepteur, 6, c.compl_, 0);
        if (wanted == 0 || wanted == bib.Idc_Vrt())
            continue; // the library draws no such board
        ++tried;
        SetAttribut1(m, c.attr, 3, &dao);
        const TSymbole& s = bib.GetSymb(m.RecCir.DataUnif.Symboles[9]);
        EXPECT_EQ(s.FsFnc, sfRecepteur) << int(c.attr);
        EXPECT_EQ(s.FGenre, 6) << int(c.attr);
        EXPECT_EQ(s.FCompl, c.compl_) << int(c.attr);
    }
    // Rows without a symbol in the library are skipped, so this keeps the test from passing with
    // hardly any board tried.
    EXPECT_GE(tried, 3) << "the shipped library draws the boards of these attributes";
    EXPECT_EQ(m.RecCir.DataUnif.Symboles[9], plain) << "attribute 0: the plain board again";
}

} // namespace
} // namespace fer::circuittest
