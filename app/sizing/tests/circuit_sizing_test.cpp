/*
 * Runs DimensionneCircuit from end to end and looks at what it leaves in the circuit, the options
 * and the neighbouring boards. EtapesDimensionnement() holds its stages as replaceable functions:
 * a test puts its own in place of Conducteurs, Sections or ControlesA to look at the state in
 * mid-run, to supply conductors or to throw. The fixtures build on one another: a bare circuit
 * under TD1, then the shipped catalogues, then a Joule-loss form or a board with computed upstream
 * impedances. The boards on both sides are read from FRecFer.Amont and FRecFer.Aval, which must be
 * filled before the call.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/board_feeders.h"
#include "calcrules/fault_loops.h"
#include "calcrules/impedances.h"
#include "calcrules/tensions_vide.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "studies/routes/list_chemins.h"
#include "curves/pertes_joule_form.h"
#include "protection/breaker_list_state.h"
#include "protection/pole_arrangements.h"
#include "protection/reduced_neutral.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "sizing/circuit_sizing.h"
#include "sizing/joule_loss_study.h"
#include "sizing/protection_step.h"

#include <QDir>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace fer::calctest {
namespace {

class CircuitSizing : public CalcFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it write through window.
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        window->FAmont->FData.PhaseA = TPhase::TetraPh; // TD1 gives three phases and the neutral
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 2;
        rec.DataSais.Longueur = 50;
        rec.DataSais.AmeCable = 1;
        rec.DataSais.TypCable.setText("PR (90°C)");
        // The overload, indirect-contact and short-circuit calculations are all on by default; a
        // test that needs one of them out of the way switches it off itself.
        rec.IsCalcSI = rec.IsCalcCI = rec.IsCalcCC = true;
        TRecTab td1 = Board("TD1", "");
        td1.DebR.tRec = 26;
        td1.TabData.UsTab = 400;
        td1.HorsData.ContenuTab = TContenu::tc3PNT;
        // The board is placed directly as the upstream record, which is where the tests change its
        // voltage, contents or place before a call.
        window->FRecFer.Amont = TTRec::from(td1);
    }
    void TearDown() override
    {
        // The stages are shared between tests, and many of those put in place here capture a
        // test's local variables by reference. Left in place, they would be called in a later test
        // after those variables are gone.
        EtapesDimensionnement() = EtapesParDefaut();
        CalcFixture::TearDown();
    }
    TRecCir rec{};
};

TEST_F(CircuitSizing, WithoutItsStagesNoCircuitPassesForSized)
{
    // The state is preset to 0, the value of a sized circuit, so that the 2 below can only have
    // been set by the call. A result left from an earlier run must not survive one that sized
    // nothing.
    rec.DataResult.EtatCir = 0;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
}

TEST_F(CircuitSizing, AnExceptionInsideTheSizingRestoresWhatItSaved)
{
    window->FOptCalc.OptCalcCab.RedNTab = true;
    window->FOptCalc.OptCalcProt.AvecLim = false;
    can().DefVar.IsDemiNeAutorSansDecl = false;
    window->FAmont->FDataDisjA.NoAsso = 7;
    window->FAmont->FDataDisjA.NoCoordTN = 3;
    rec.IsCalcSI = false;                  // the standard's half-neutral switch goes on for the sizing
    rec.IsDesequilibre = true;             // the reduced neutral in boards goes off for the sizing
    rec.DataSais.TypRecepteur = 6;
    rec.DataSais.ProtUC = 3;
    rec.CirOptions.NonAssSurchCCC = true;
    // Whole structures are copied, not just the switches the sizing is known to touch, so the
    // memcmp calls below notice a change in any of their bytes.
    const TOptCalcul before = window->FOptCalc;
    const TDefVarSi normeBefore = can().DefVar;
    const TTypDIS upstreamBefore = window->FAmont->FDataDisjA;
    const bool modified = window->AffModified();
    bool seen = false;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir& r, uint8_t, bool, int&) -> bool {
        seen = true;
        EXPECT_FALSE(d.FOptCalc.OptCalcCab.RedNTab);
        EXPECT_TRUE(d.FRecCan.DefVar.IsDemiNeAutorSansDecl);
        // The stage overwrites 7 and 3 with other numbers, then changes two fields of the circuit.
        // Without these writes the checks after the call would pass even if nothing were put back.
        d.Amont()->FDataDisjA.NoAsso = 99;
        d.Amont()->FDataDisjA.NoCoordTN = 98;
        r.DataSais.ProtUC = 1;
        r.CirOptions.NonAssSurchCCC = false;
        // Leaving by an exception skips the normal end of the sizing, so what is checked
        // afterwards has been put back on the way out.
        throw std::runtime_error("forced");
    };
    EXPECT_THROW(DimensionneCircuit(*window, rec, 1, true), std::runtime_error);
    // Shows that the exception came from the stage above, after the temporary switches were made,
    // and not from an earlier step that had nothing to restore yet.
    ASSERT_TRUE(seen);
    EXPECT_EQ(std::memcmp(&window->FOptCalc, &before, sizeof before), 0) << "the options as they were";
    EXPECT_EQ(window->AffModified(), modified) << "its own switches never mark the project modified";
    EXPECT_FALSE(can().DefVar.IsDemiNeAutorSansDecl);
    EXPECT_EQ(std::memcmp(&can().DefVar, &normeBefore, sizeof normeBefore), 0) << "the standard as it was";
    EXPECT_EQ(std::memcmp(&window->FAmont->FDataDisjA, &upstreamBefore, sizeof upstreamBefore), 0)
        << "the upstream breaker as it was";
    EXPECT_EQ(window->FAmont->FDataDisjA.NoAsso, 7);
    EXPECT_EQ(window->FAmont->FDataDisjA.NoCoordTN, 3);
    EXPECT_EQ(rec.DataSais.ProtUC, 3);
    EXPECT_TRUE(rec.CirOptions.NonAssSurchCCC);
}

TEST_F(CircuitSizing, TheBatterySwitchOfTheLimitationComesBack)
{
    window->FNormale->FData.NatSource = 8;
    window->FOptCalc.OptCalcProt.AvecLim = false;
    bool during = false;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir&, uint8_t, bool, int&) -> bool {
        // The option has to be read in mid-run: before and after the call it is false, and the
        // temporary true is visible only from inside a stage.
        during = d.FOptCalc.OptCalcProt.AvecLim;
        return true;
    };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_TRUE(during) << "a battery supply sizes with the limitation";
    EXPECT_FALSE(window->FOptCalc.OptCalcProt.AvecLim);
}

TEST_F(CircuitSizing, NoDisconnectionTimeInTTAbove230VToEarth)
{
    can().DefVar.CODE_NORME = 128;
    window->FAmont->FSchemaA = 2;
    // 400 V between phases is 230.9 V to earth and passes; 401 V is 231.5 V and is refused. On a
    // phase-and-neutral board the voltage counts as it stands, so 231 passes and 232 does not. The
    // accepted rows still end in state 2, since no conductor is sized here.
    const struct {
        TContenu board;
        int16_t us;
        uint8_t etat;
    } rows[] = {{TContenu::tc3PNT, 400, 2}, {TContenu::tc3PNT, 401, 16}, {TContenu::tcPNT, 231, 2},
                {TContenu::tcPNT, 232, 16}};
    for (const auto& r : rows) {
        // The message is looked for in the whole list, so one left by an earlier row would spoil
        // the rows that expect none.
        shown.clear();
        TTRec& up = window->FRecFer.Amont;
        up.Tab.HorsData.ContenuTab = r.board;
        up.Tab.TabData.UsTab = r.us;
        rec.DataResult.EtatCir = 0;
        DimensionneCircuit(*window, rec, 1, true);
        EXPECT_EQ(rec.DataResult.EtatCir, r.etat) << r.us;
        EXPECT_EQ(shown.contains("Aucune solution conforme: en régime TT, la norme ne définit aucun temps de coupure "
                                 "pour U0 > 230 V."),
                  r.etat == 16)
            << r.us;
    }
}

TEST_F(CircuitSizing, LockedSizedCircuitOnlyRefreshesItsImpedances)
{
    // The lock and the state of 0 go together: the circuit counts as already sized, so the
    // conductor stage must not run and the section and cable text must come back as entered.
    rec.DataSais.Verrou = true;
    rec.DataResult.EtatCir = 0;
    rec.DataForc.NBCPH = 1;
    rec.DataForc.SPH = 16;
    rec.DataResult.Cable.setText("3x16+N16+PE16");
    bool ran = false;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument&, TRecCir&, uint8_t, bool, int&) {
        ran = true;
        return true;
    };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_FALSE(ran);
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
    EXPECT_FLOAT_EQ(rec.DataForc.SPH, 16);
    EXPECT_EQ(rec.DataResult.Cable.text(), "3x16+N16+PE16");
}

TEST_F(CircuitSizing, FailedCircuitShowsItsErrorNumberAndAssociatedCircuitsAreNotSized)
{
    EtapesDimensionnement().Conducteurs = [](TProjectDocument& d, TRecCir& r, uint8_t, bool, int&) -> bool {
        // A stage reports its failure through can().IErrDon. The sizing turns it into the cable
        // text and copies it into the circuit's IErreurCir, where it stays after the next circuit
        // has reset the shared number.
        d.FRecCan.IErrDon = 46;
        r.DataResult.EtatCir = 2;
        return true;
    };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.Cable.text(), "Erreur 46");
    EXPECT_EQ(rec.IErreurCir, 46);

    window->FInfos.IndiceG.setText("B");
    // The stage above is still in place and would end in state 2 with error 46. A final state of 0
    // therefore shows that this receiver type is settled without calling it. The project's index
    // is still copied into the circuit.
    rec.DataSais.TypRecepteur = 11;
    rec.DataResult.EtatCir = 2;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
    EXPECT_EQ(rec.CtrlX2.Indice.text(), "B");
}

TEST_F(CircuitSizing, TheResidualCurrentCodeAsGivenStaysReadableDuringTheSizing)
{
    rec.IsCalcCI = false; // no indirect-contact check: the sizing works with code 7
    rec.IsCalcCC = false; // no short-circuit check: the dispensation option does not apply
    rec.DataSais.ProtUC = 3;
    rec.CirOptions.NonAssSurchCCC = true;
    // The starting values differ from the ones expected below, so a stage that never ran cannot
    // pass for one that saw the right codes.
    uint8_t during = 0, memorised = 0;
    bool optionDuring = true;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir& r, uint8_t, bool, int&) -> bool {
        during = r.DataSais.ProtUC;
        memorised = d.FRecCan.MemProtUCCir;
        optionDuring = r.CirOptions.NonAssSurchCCC;
        d.FRecCan.RemediationUc = 8;
        r.DataResult.EtatCir = 0;
        return true;
    };
    // Stands for a flag left by the circuit sized before. The stage then sets 8, and it is this 8
    // that must reach the record, not the 2.
    can().RemediationUc = 2;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(during, 7);
    EXPECT_EQ(memorised, 3) << "the checks read the circuit's own code";
    EXPECT_FALSE(optionDuring);
    EXPECT_EQ(rec.DataSais.ProtUC, 3);
    EXPECT_EQ(can().MemProtUCCir, 0);
    EXPECT_TRUE(rec.CirOptions.NonAssSurchCCC);
    EXPECT_EQ(rec.TfSupTAdmUC_RemediationUc, 8);

    // A circuit whose sizing sets no remediation flag never takes the previous circuit's.
    uint8_t flagsDuring = 99;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir&, uint8_t, bool, int&) -> bool {
        flagsDuring = d.FRecCan.RemediationUc;
        return true;
    };
    // The record still holds 8 from the first run. This stage sets no flag, so both the shared
    // value it reads and the one stored in the record must be back at 0.
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(flagsDuring, 0);
    EXPECT_EQ(rec.TfSupTAdmUC_RemediationUc, 0);
}

// An LV/LV transformer feeder: the fed board's no-load voltage follows its
// nominal voltage, its transformer no-load voltage and nominal voltage come
// back as they were, also when the sizing fails with an exception.
TEST_F(CircuitSizing, TheFedTransformerBoardKeepsItsOwnVoltages)
{
    rec.DataSais.TypRecepteur = 9;
    // The second pass throws from the stage, so the same checks cover the normal end and the
    // exceptional one.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        TRecTab tr = Board("TR1", "C1");
        tr.DebR.tRec = 28;
        tr.TabData.UsTab = 230;
        // The no-load voltage starts at 0 so that the value read in the stage must have been
        // computed, from 230 V and the standard's coefficient.
        tr.TabData.U0Tab = 0;
        tr.UVideTransfo = 999;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        window->FRecFer.Aval = TTRec::from(tr);
        int16_t u0During = -1;
        EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir&, uint8_t, bool, int&) -> bool {
            u0During = d.FRecFer.Aval.Tab.TabData.U0Tab;
            // Written after the sizing has put the transformer voltage back. The 1 must survive a
            // normal end, which shows that nothing restores the field a second time at the end of
            // the run.
            d.FRecFer.Aval.Tab.UVideTransfo = 1;
            if (fails)
                throw std::runtime_error("forced");
            return true;
        };
        if (fails) {
            EXPECT_THROW(DimensionneCircuit(*window, rec, 1, true), std::runtime_error);
        } else {
            DimensionneCircuit(*window, rec, 1, true);
        }
        const TRecTab after = window->FRecFer.Aval.Tab;
        EXPECT_EQ(u0During, CalculTensionVide(230, can().DefVar.COEF_U_VIDE));
        EXPECT_GT(u0During, 230);
        EXPECT_EQ(after.TabData.UsTab, 230);
        if (!fails) {
            EXPECT_EQ(after.UVideTransfo, 1) << "the sizing's own value is its own";
        }
    }
    // The voltages are put back around their computation only.
    TRecTab tr = window->FRecFer.Aval.Tab;
    // Here the stage only reads. It must already find 999, so the restoring is done before the
    // conductors are sized and not left until the end.
    tr.UVideTransfo = 999;
    window->FRecFer.Aval = TTRec::from(tr);
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir&, uint8_t, bool, int&) -> bool {
        EXPECT_EQ(d.FRecFer.Aval.Tab.UVideTransfo, 999);
        return true;
    };
    DimensionneCircuit(*window, rec, 1, true);
}

TEST_F(CircuitSizing, AFedBoardWithIncompleteUpsDataIsSaidOnce)
{
    rec.DataSais.TypRecepteur = 6;
    TRecTab td = Board("TD2", "C1");
    td.DebR.tRec = 26;
    td.HorsData.ASI_Oui = true;
    window->FRecFer.Aval = TTRec::from(td);
    // An empty UPS record beside a board marked as having one is what makes the data incomplete.
    // The count of 1 matters because several steps of one sizing could each say it.
    window->FRecFer.AvalAsi = TRecASI{};
    EtapesDimensionnement().Conducteurs = [](TProjectDocument&, TRecCir&, uint8_t, bool, int&) { return true; };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(shown.count("Les données de l'ASI du réseau  sont incomplètes. Vérifiez les données."), 1);
    shown.clear();
    // The same board and empty UPS record stay in place; only the receiver type changes, so it
    // alone decides whether the UPS is looked at.
    rec.DataSais.TypRecepteur = 5;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_FALSE(shown.join('\n').contains("ASI")) << "a circuit that feeds no board says nothing of its UPS";
}

// The UPS check's records (the network's and the UPS's currents) start anew
// with each circuit while the comparison mode keeps them; without it they
// are left as they stand.
TEST_F(CircuitSizing, TheUpsCheckRecordsStartAnewWithEachCircuitInTheComparisonMode)
{
    struct TCompareServices : TMainWindowServices {
        bool compare = false;
        bool CompareVersion() const override { return compare; }
    } services;
    // The services pointer is global and services is a local object. The guard below puts the
    // former pointer back however the test ends, and being declared later it is destroyed before
    // services is.
    TMainWindowServices* const previous = MainWindowServices();
    SetMainWindowServices(&services);
    struct TRestore {
        TMainWindowServices* p;
        ~TRestore() { SetMainWindowServices(p); }
    } restore{previous};
    for (const bool compare : {true, false}) {
        SCOPED_TRACE(compare);
        services.compare = compare;
        // One value is planted in each of three places, then read inside the stage: zeros mean the
        // records were cleared at the start of the run, the planted values that they were left
        // alone.
        can().Res2.N.Ik[0] = 1200;
        can().ResASI.S.R[3] = 0.02f;
        can().ResASI.N.X[7] = 0.01f;
        // -1 is neither a cleared nor a planted value, so a stage that did not run fails both
        // rows.
        float res2 = -1, resAsiR = -1, resAsiX = -1;
        EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir&, uint8_t, bool, int&) {
            res2 = d.FRecCan.Res2.N.Ik[0];
            resAsiR = d.FRecCan.ResASI.S.R[3];
            resAsiX = d.FRecCan.ResASI.N.X[7];
            return true;
        };
        DimensionneCircuit(*window, rec, 1, true);
        EXPECT_EQ(res2, compare ? 0.0f : 1200.0f);
        EXPECT_EQ(resAsiR, compare ? 0.0f : 0.02f);
        EXPECT_EQ(resAsiX, compare ? 0.0f : 0.01f);
    }
}

// The preparation's own rules: a sub-busbar has no length and the options'
// drop limit; a limit above the standard's is said; an unbalanced flag only
// holds for a distribution feeder with a neutral, which then sizes with a
// full neutral.
TEST_F(CircuitSizing, BusbarsUnbalancedFeedersAndTheDropLimit)
{
    bool redN = true;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument& d, TRecCir&, uint8_t, bool, int&) -> bool {
        redN = d.FOptCalc.OptCalcCab.RedNTab;
        return true;
    };
    window->FOptCalc.OptCalcCab.RedNTab = true;
    const QString unbalanced = QStringLiteral("Circuit tri déséquilibré.");
    // Type 6 keeps the flag with a neutral and loses it without one. Type 5 loses it even with a
    // neutral. Type 9 keeps it with a PEN, which counts as a neutral here.
    const struct {
        uint8_t typ;
        TContenu contenu;
        bool flagAfter, redNDuring;
    } rows[] = {{6, TContenu::tc3PNT, true, false},
                {6, TContenu::tc3P, false, true},
                {5, TContenu::tc3PNT, false, true},
                {9, TContenu::tc3PPEN, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.typ) << " " << int(r.contenu));
        shown.clear();
        TRecCir c = rec;
        c.DataSais.TypRecepteur = r.typ;
        c.DataSais.CabContenu = r.contenu;
        c.IsDesequilibre = true;
        DimensionneCircuit(*window, c, 1, true);
        EXPECT_EQ(bool(c.IsDesequilibre), r.flagAfter);
        EXPECT_EQ(redN, r.redNDuring);
        EXPECT_EQ(shown.join('\n').contains(unbalanced), r.flagAfter);
        // The option was off during the sizing in the rows that keep the flag. It must be on again
        // after each row, or the next one would start from the wrong option.
        EXPECT_TRUE(window->FOptCalc.OptCalcCab.RedNTab);
    }

    const double limit = GetDUMaxOption(window.get(), 10, 0);
    TRecCir busbar = rec;
    busbar.DataSais.TypRecepteur = 10;
    busbar.DataSais.Longueur = 12;
    // The limit is entered 2 points above the options' value, so finding the options' value
    // afterwards shows that it was replaced and not just accepted.
    busbar.DataSais.DUmax = float(limit + 2);
    DimensionneCircuit(*window, busbar, 1, true);
    EXPECT_FLOAT_EQ(busbar.DataSais.Longueur, 0);
    EXPECT_FLOAT_EQ(busbar.DataSais.DUmax, float(limit));

    shown.clear();
    TRecCir high = rec;
    high.IsCalcDU = true;
    const double v = GetDUMaxOption(window.get(), high.DataSais.TypRecepteur, 0);
    // The limit and the expected text both derive from the options' value, so the test holds
    // whatever that value is. The message gives the figure with one decimal, as the format below
    // does.
    high.DataSais.DUmax = float(v + 1);
    DimensionneCircuit(*window, high, 1, true);
    EXPECT_TRUE(shown.join('\n').contains(
        QStringLiteral("Le seuil de chute de tension max admissible du circuit (%1%) est supérieur à celui de la norme")
            .arg(QString::number(v + 1, 'f', 1))))
        << shown.join('\n').toStdString();
}

TEST_F(CircuitSizing, CableTypeChangedWithoutNoticeIsPutBackAndFlagged)
{
    EtapesDimensionnement().Conducteurs = [](TProjectDocument&, TRecCir& r, uint8_t, bool, int&) -> bool {
        r.DataSais.TypCable.setText("PVC (70°C)");
        // The stage claims success with state 0, so the 4 found after the call was set by the
        // comparison of cable types that follows the stage.
        r.DataResult.EtatCir = 0;
        return true;
    };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataSais.TypCable.text(), "PR (90°C)");
    EXPECT_EQ(rec.DataResult.EtatCir, 4);
}

TEST_F(CircuitSizing, ACableTypeWrittenInOtherLettersIsTheSameType)
{
    for (const char* written : {"pr (90°c)", "PR (90°C)"}) {
        // The record is reused and keeps the spelling the stage wrote, so the type is entered
        // afresh. Otherwise the second pass would start from the lower-case text of the first.
        rec.DataSais.TypCable.setText("PR (90°C)");
        rec.DataResult.EtatCir = 0;
        EtapesDimensionnement().Conducteurs = [written](TProjectDocument&, TRecCir& r, uint8_t, bool, int&) -> bool {
            r.DataSais.TypCable.setText(QString::fromUtf8(written));
            r.DataResult.EtatCir = 0;
            return true;
        };
        DimensionneCircuit(*window, rec, 1, true);
        EXPECT_EQ(rec.DataSais.TypCable.text(), QString::fromUtf8(written));
        EXPECT_EQ(rec.DataResult.EtatCir, 0) << written;
    }
}

} // namespace
} // namespace fer::calctest

namespace fer::calctest {
namespace {

// The procedure on the shipped catalogues: the protection choice step picks
// the breaker, the section sizing gives the conductors.
class CircuitSizingCatalogue : public CircuitSizing {
protected:
    void SetUp() override
    {
        CircuitSizing::SetUp();
        // The folder in use is noted before it is replaced: it is global to the process, and
        // TearDown puts it back for the tests that follow.
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        SetCatalogueDatabasesFolder(
            QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")));
        // Created once both folders point to the shipped files, so that the cable object and the
        // databases belong to the same set of catalogues.
        window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
        window->FOptCalc.OptCalcProt.AutomatProt = true;
        TTRec& up = window->FRecFer.Amont;
        up.Tab.TabData.TabNeutre = 3;
        up.Tab.HorsData.TabPhase = TPhase::TetraPh;
        rec.DataSais.ProtUC = 1;
        rec.CtrlX1.FicConst.setText("DiziModulaires.dmi");
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = 4;
        rec.CirConformite.ColPdCIT = 4;
        rec.CirConformite.ColPdC1TN = 3;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        rec.IsVerifIcu = true;
        // The same fault current is given twice in different units: 4.34 kA here and 4340 A on the
        // upstream board. A test that changes the current has to mind which of the two the choice
        // reads.
        rec.IkMaxChoixProt = 4.34f;
        up.Tab.NSData.ICCMaxTabTriN = 4340; // what the choice reads of the board upstream (A)
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        // The cable object was built on window, so it is released while window still stands. The
        // databases are closed last, when the base fixture has finished.
        window->FerCables.reset();
        CircuitSizing::TearDown();
        CloseCatalogueDatabases();
    }
    QString saved;
};

TEST_F(CircuitSizingCatalogue, ConductorsOnInsulatorsTakeTheirOwnLeastSection)
{
    can().DefVar.IsC15100France = true;
    const float onInsulators = float(window->FerCables->Constante(TFerCables::cteSMiniCuIsolateur));
    // A constant absent from the catalogue could read as 0, and the comparisons below would then
    // say nothing about the rule.
    ASSERT_GT(onInsulators, 0);
    const struct {
        const char* pose;
        bool insulators;
    } cases[] = {{"18", true}, {" 18", true}, {"18 ", true}, {"180", false}, {"1 8", false}, {"13", false}, {"", false}};
    for (const auto& c : cases) {
        TRecCir r = rec;
        r.DataSais.Pose.setText(QString::fromLatin1(c.pose));
        // An entered least section of 1.5 must give way to the catalogue's value during the sizing
        // alone. The check after the call makes sure that the replacement is not stored as if the
        // user had entered it.
        r.DataHors.SectionMin = 1.5f;
        float seen = -1;
        EtapesDimensionnement().Conducteurs = [&seen](TProjectDocument&, TRecCir& x, uint8_t, bool, int&) -> bool {
            seen = x.DataHors.SectionMin;
            return true;
        };
        DimensionneCircuit(*window, r, 1, true);
        if (c.insulators) {
            EXPECT_FLOAT_EQ(seen, onInsulators) << c.pose;
        } else {
            EXPECT_NE(seen, onInsulators) << c.pose;
        }
        EXPECT_FLOAT_EQ(r.DataHors.SectionMin, 1.5f) << c.pose << ": the entered least section comes back";
    }
}

TEST_F(CircuitSizingCatalogue, TheProtectionIsChosenBeforeTheConductors)
{
    // With no section stage the run cannot produce conductors, yet the breaker is still chosen.
    // This is what shows that the choice does not wait for the sections.
    EtapesDimensionnement().Sections = nullptr;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    EXPECT_EQ(rec.DataResult.EtatCir, 2) << "no section sizing: no conductor";

    EtapesDimensionnement().Sections = [](TProjectDocument& d, TRecCir& r, bool& goOn, bool, uint8_t, bool&,
                                          const std::bitset<256>&, const TChampPoles&, TErreursSignalees&, int&) {
        // A section stage hands its result over in two places: the shared X fields and the
        // circuit's own DataForc. This one fills both for the phases, as the steps after it may
        // read either.
        d.FRecCan.NBCPHX = d.FRecCan.NBCNX = d.FRecCan.NBCPEX = 1;
        d.FRecCan.SPHX = d.FRecCan.SNX = d.FRecCan.SPEX = 16;
        r.DataForc.NBCPH = 1;
        r.DataForc.SPH = 16;
        return goOn;
    };
    rec.DataResult.EtatCir = 2;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    EXPECT_NEAR(rec.DataForc.INCC, 500, 1e-3);
    // Sections without a cable family nor installation tables are not a sized link: never a pass.
    EXPECT_NE(rec.DataResult.EtatCir, 0);
    EXPECT_NE(rec.IErreurCir, 0);
}

// A candidate simulated by the breaker choice list while the list hides the
// selectivity only has its breaking capacity checked when the circuit does
// not ask for that check: no conductor is sized, no final check runs.
TEST_F(CircuitSizingCatalogue, TheChoiceListWithoutSelectivityOnlyChecksTheBreakingCapacity)
{
    // The two counters tell how far a run got: sized counts the section stage and checked the
    // final control. Both must stay at 0 when only the breaking capacity is looked at.
    int sized = 0, checked = 0;
    EtapesDimensionnement().Sections = [&](TProjectDocument&, TRecCir&, bool& goOn, bool, uint8_t, bool&,
                                           const std::bitset<256>&, const TChampPoles&, TErreursSignalees&, int&) {
        ++sized;
        return goOn;
    };
    EtapesDimensionnement().ControlesA = [&](TProjectDocument&, TRecCir&, uint8_t, int) { ++checked; };
    rec.IsVerifIcu = false;
    // The first two rows meet all the conditions, in modes 2 and 3. Each later row breaks exactly
    // one: selectivity shown, the circuit's own capacity check on, mode 1, or no list open.
    const struct {
        bool listShown, selectivityShown, verifIcu;
        uint8_t mode;
        bool onlyCapacity;
    } rows[] = {
        {true, false, false, 2, true},   {true, false, false, 3, true},  {true, true, false, 2, false},
        {true, false, true, 2, false},   {true, false, false, 1, false}, {false, false, false, 2, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.listShown << r.selectivityShown << r.verifIcu << int(r.mode));
        sized = checked = 0;
        TRecCir c = rec;
        c.IsVerifIcu = r.verifIcu;
        c.DataForc.SPH = 0;
        // The list counts as open for as long as this object exists. Holding it in an optional
        // inside the loop opens it for the rows that need it and closes it before the next row.
        std::optional<TListeDisjoncteurOuverte> list;
        if (r.listShown) {
            list.emplace();
            list->SetSelectiviteAffichee(r.selectivityShown);
        }
        DimensionneCircuit(*window, c, r.mode, false);
        EXPECT_EQ(c.DataForc.RefInterne.text(), "DZC50") << "the candidate is chosen either way";
        EXPECT_EQ(sized, r.onlyCapacity ? 0 : 1);
        EXPECT_EQ(checked, r.onlyCapacity ? 0 : 1);
    }
    EXPECT_FALSE(EtatListeDisjoncteur().Ouverte) << "the list's state goes with it";
}

TEST_F(CircuitSizingCatalogue, TheDevicesStepsAreLoadedAgainBeforeTheSizing)
{
    rec.DataForc.RefInterne.setText("DZC50");
    TReglagesCrans steps{};
    // Steps 5 and 3 stand for settings left by another device. The reference names a modular
    // breaker, so a reload must replace them with 0 before the conductors are sized.
    steps.NoCranPasCRiPrim = 5;
    steps.NoCranPasLRiPrim = 3;
    rec.RegCrans = steps;
    TReglagesCrans during = steps;
    EtapesDimensionnement().Conducteurs = [&](TProjectDocument&, TRecCir& r, uint8_t, bool, int&) -> bool {
        during = r.RegCrans;
        return true;
    };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(during.NoCranPasCRiPrim, 0) << "a modular breaker has no trip-unit steps";
    EXPECT_EQ(during.NoCranPasLRiPrim, 0);

    rec.RegleParConsole = true; // settings given by the console are left alone
    // The first run replaced the steps with zeros, so they are entered again. The 5 read below
    // then comes from this second run, as during was left at 0 by the first.
    rec.RegCrans = steps;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(during.NoCranPasCRiPrim, 5);
}

// The compact breakers' magnetic release is set between 5 and 10 In. The
// automatic choice takes the lowest setting (the shortest clearing of the
// least fault current) and warns when a starting current reaches its lower
// tolerance; a setting the user forced stays as given.
TEST_F(CircuitSizingCatalogue, ACompactBreakerTakesItsLowestMagneticSettingUnlessForced)
{
    EtapesDimensionnement().Sections = [](TProjectDocument& d, TRecCir& r, bool& goOn, bool, uint8_t, bool&,
                                          const std::bitset<256>&, const TChampPoles&, TErreursSignalees&, int&) {
        d.FRecCan.NBCPHX = d.FRecCan.NBCPEX = 1;
        d.FRecCan.SPHX = d.FRecCan.SPEX = 16;
        r.DataForc.NBCPH = r.DataForc.NBCPE = 1;
        r.DataForc.SPH = r.DataForc.SPE = 16;
        // An admissible current of 100 A lies well above the 63 A setting, so the overload check
        // has no reason to interfere with the magnetic setting under test.
        r.DataResult.IrthMax = 100;
        return goOn;
    };
    rec.DataSais.TypRecepteur = 1;
    rec.DataSais.CabContenu = TContenu::tc3PT;
    rec.CtrlX1.ProtNeutre = pc3P3D;
    rec.DataSais.ProtBase = 1;
    rec.CtrlX1.FicConst.setText("DiziCompacts.dug");
    rec.DataResult.IBC = float(30000 / 400.0 / 0.85 / std::sqrt(3.0) / 0.92); // 55.4 A
    // 315 is 5 × 63 and 630 is 10 × 63. Taken on 55.4 A, a starting ratio of 7 is about 388 A,
    // above 315, and brings the warning; a ratio of 4 is about 222 A and does not. The last row
    // keeps the forced 630, which the same start does not reach.
    const struct {
        bool forced;
        float startRatio;
        double im;
        bool warned;
    } rows[] = {{false, 0, 315, false}, {false, 7, 315, true}, {false, 4, 315, false}, {true, 7, 630, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.forced << " " << r.startRatio);
        shown.clear();
        TRecCir c = rec;
        c.CtrlX2.IDsurIN = r.startRatio;
        if (r.forced) {
            // A forced protection needs the flag together with the device, its rating and both
            // settings, since the automatic choice no longer supplies them.
            c.DataForc.ProtecForce = true;
            c.DataForc.RefInterne.setText("DZK63");
            c.DataForc.ProtCalibre = 63;
            c.DataForc.INSUR = 63;
            c.DataForc.INCC = 630;
        }
        DimensionneCircuit(*window, c, 1, true);
        EXPECT_EQ(c.DataForc.RefInterne.text(), "DZK63");
        EXPECT_FLOAT_EQ(c.DataForc.INSUR, 63);
        EXPECT_NEAR(c.DataForc.INCC, r.im, 1e-3);
        EXPECT_EQ(shown.join('\n').contains("(C118)"), r.warned) << shown.join('\n').toStdString();
    }
}

// The Joule-loss study of a sized circuit, read from and written to the open
// Joule-loss form: 100 m of 16 mm² copper, three phases, 50 A, loss factor
// 50 %, no growth, one year at 0.20 per kWh; the alternative one size up.
class JouleLossStudy : public CircuitSizingCatalogue, public TPertesJouleForm {
protected:
    void SetUp() override
    {
        CircuitSizingCatalogue::SetUp();
        Initialized = true;
        // The fixture is itself the open form: the study is read and written through the two
        // overrides below, without a real window or database.
        SetPertesJouleForm(*window, this);
        window->FOptCalc.OptPertesJoule.IsPJActiver = true;
        NewStudy();
        rec.DataSais.CabContenu = TContenu::tc3P;
        rec.DataSais.Longueur = 100;
        rec.DataForc.NBCPH = 1;
        rec.DataForc.SPH = 16;
        rec.DataResult.IBC = 50;
        rec.PuisCir = 34.6f; // a power (kW): never taken for the current
        rec.DataResult.EtatCir = 0;
        // The resistance is set by hand, because these tests call the study directly without
        // sizing first: 100 × 18.51 / 16 / 1000 × 1.28 = 0.148 Ω.
        can().R1PhCir = 100 * 18.51f / 16 / 1000 * 1.28f;
    }
    // A stored study, one size up, loss factor 50 %, no growth, one year at 0.20.
    void NewStudy()
    {
        // The whole record is reset and not just the inputs, so the results of an earlier
        // computation cannot be mistaken for those of the next.
        study = TPertesJoule{};
        study.Num = 1;
        study.IsPJActiver = true;
        study.AugmenterSph = 1;
        study.FacteurPerte = 50;
        study.PrixElectricite = 0.20f;
        study.AnneeMax = 1;
    }
    void TearDown() override
    {
        // The form is withdrawn while window still exists. Left registered, the pointer would
        // refer to a fixture that is about to be destroyed.
        SetPertesJouleForm(*window, nullptr);
        CircuitSizingCatalogue::TearDown();
    }
    void GetRecPertesJouleCourant(TPertesJoule& r) const override
    {
        // Throwing here imitates a study that cannot be read, at the first access to the form and
        // before any result is written.
        if (failure)
            throw std::runtime_error("base verrouillée");
        r = study;
    }
    void SetRecPertesJouleCourant(const TPertesJoule& r) override { study = r; }
    TPertesJoule study{};
    bool failure = false;
};

TEST_F(JouleLossStudy, TheLossesOfTheDesignCurrentAndOfTheNextSection)
{
    CalculCoutPertesJoule(*window, rec);
    EXPECT_NEAR(study.R1PhCir, 0.148, 0.148 * 0.005);
    // Three phases at 50 A lose 3 × 0.148 × 50² = 1110 W. The loss factor of 50 % leaves 555 W on
    // average, which over 8760 h is 4.86e6 Wh, or 973 at 0.20 per kWh. With 25 mm² the losses are
    // multiplied by 16 / 25 = 0.64: 355 W, 3.11e6 Wh and 36 % less.
    EXPECT_NEAR(study.CumulPJSectionBase.at(1), 4.86e6, 4.86e6 * 0.005);
    EXPECT_NEAR(study.CumulPJSectionBasePrix.at(1), 973, 973 * 0.005);
    EXPECT_NEAR(study.CumulPJSectionOptimisee.at(1), 3.11e6, 3.11e6 * 0.005);
    EXPECT_EQ(study.CodeCableOptimise.text(), QStringLiteral("25 mm²"));
    EXPECT_FLOAT_EQ(study.DiminutionPertes, 36);
    EXPECT_NEAR(study.PuissanceJouleMoyenneAnneeMaxBase, 555, 555 * 0.005);
    EXPECT_NEAR(study.PuissanceJouleMoyenneAnneeMaxOptimisee, 355, 355 * 0.005);
    EXPECT_FALSE(shown.join('\n').contains("Pertes Joule")) << shown.join('\n').toStdString();
}

// A forced section is set against the section the sizing would choose: the
// gain is the forced one's over it; another section is named, nothing more.
TEST_F(JouleLossStudy, AForcedSectionAgainstTheSizingsOwnChoice)
{
    rec.DataForc.SPHForce = true;
    rec.DataForc.SPH = 25;
    // The resistance has to follow the section by hand, since nothing recomputes it here: for 25
    // mm² it is 0.095 Ω.
    can().R1PhCir = 100 * 18.51f / 25 / 1000 * 1.28f;
    study.SectionNormaliseBaseEnNonCableForcer.setText(QStringLiteral("16 mm²"));
    CalculCoutPertesJoule(*window, rec);
    EXPECT_EQ(study.CodeCableOptimise.text(), QStringLiteral("16 mm²"));
    // The two roles are exchanged compared with the unforced study: the forced 25 mm² is now the
    // base, with the lower losses, and the sizing's 16 mm² is the alternative, with the higher
    // ones. The gain is still 36 %, counted on the higher figure.
    EXPECT_NEAR(study.CumulPJSectionOptimisee.at(1), 4.86e6, 4.86e6 * 0.005);
    EXPECT_NEAR(study.CumulPJSectionBase.at(1), 3.11e6, 3.11e6 * 0.005);
    EXPECT_FLOAT_EQ(study.DiminutionPertes, 36);

    shown.clear();
    NewStudy();
    // The sizing's own choice is now 10 mm², while the alternative next to the forced 25 mm² is
    // still 16 mm². As they differ, 16 is named but its losses stay at 0. The base is costed all
    // the same: 3.11e6 Wh at 0.20 per kWh is 622.
    study.SectionNormaliseBaseEnNonCableForcer.setText(QStringLiteral("10 mm²"));
    CalculCoutPertesJoule(*window, rec);
    EXPECT_EQ(study.CodeCableOptimise.text(), QStringLiteral("16 mm²"));
    EXPECT_FLOAT_EQ(study.CumulPJSectionOptimisee.at(1), 0) << "not the sizing's choice: not studied";
    EXPECT_FLOAT_EQ(study.DiminutionPertes, 0);
    EXPECT_NEAR(study.CumulPJSectionBasePrix.at(1), 622, 622 * 0.005);
    EXPECT_FALSE(shown.join('\n').contains("Pertes Joule")) << shown.join('\n').toStdString();
}

TEST_F(JouleLossStudy, AFailureIsReportedAsWhatItIs)
{
    failure = true;
    // The exception must be stopped inside the study. It becomes one message that carries its own
    // text, and the circuit keeps its state of 0, so a side computation cannot fail a sized
    // circuit.
    EXPECT_NO_THROW(CalculCoutPertesJoule(*window, rec)) << "the sizing goes on";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("Pertes Joule: ")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("base verrouillée")) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains("Coût trop élevé"));
    EXPECT_EQ(rec.DataResult.EtatCir, 0);
}

// What the conductor stage settles around the sections it is given: the
// voltage-drop limit of 0 taken as 3 %, the extra conductors kept only beside
// one cable per phase of at most 800 mm² on a link of some length.
TEST_F(CircuitSizingCatalogue, TheConductorStageSettlesTheDropLimitAndTheExtraConductors)
{
    // Only a limit of exactly 0 becomes 3: -1 is left as it is. The last three rows lose their two
    // extra conductors for one reason each: no length, a section of 1000, or two cables per phase.
    const struct {
        float duMax, longueur, sph;
        int16_t nbcph;
        float duAfter;
        uint8_t extraAfter;
    } rows[] = {
        {0, 50, 16, 1, 3, 2}, {-1, 50, 16, 1, -1, 2}, {5, 0, 16, 1, 5, 0}, {5, 50, 1000, 1, 5, 0}, {5, 50, 240, 2, 5, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.duMax << " " << r.longueur << " " << r.sph << " " << r.nbcph);
        EtapesDimensionnement().Sections = [&](TProjectDocument& d, TRecCir& c, bool& goOn, bool, uint8_t, bool&,
                                               const std::bitset<256>&, const TChampPoles&, TErreursSignalees&,
                                               int&) {
            d.FRecCan.NBCPHX = d.FRecCan.NBCNX = d.FRecCan.NBCPEX = r.nbcph;
            d.FRecCan.SPHX = d.FRecCan.SNX = d.FRecCan.SPEX = r.sph;
            c.DataForc.NBCPH = c.DataForc.NBCN = c.DataForc.NBCPE = r.nbcph;
            c.DataForc.SPH = c.DataForc.SN = c.DataForc.SPE = r.sph;
            return goOn;
        };
        TRecCir c = rec;
        c.DataSais.DUmax = r.duMax;
        c.DataSais.Longueur = r.longueur;
        // The options are changed in a copy and assigned back as a whole, so the circuit's other
        // options stay as they were.
        TCirOptions o = c.CirOptions;
        o.NbCondSup = 2;
        c.CirOptions = o;
        DimensionneCircuit(*window, c, 1, true);
        EXPECT_FLOAT_EQ(c.DataSais.DUmax, r.duAfter);
        EXPECT_EQ(c.CirOptions.NbCondSup, r.extraAfter);
    }
}

// A circuit protected by the device upstream takes the first pole
// arrangement that device's kind allows it.
TEST_F(CircuitSizingCatalogue, AProtectionTakenFromUpstreamTakesTheFirstPolesItAllows)
{
    // Only the pole arrangement is looked at, and it is settled before the sections, so the run
    // may end without conductors.
    EtapesDimensionnement().Sections = nullptr;
    window->FAmont->FData.ProtA = 1;
    rec.DataSais.ProtBase = 15;
    rec.CtrlX1.FicConst.setText(QString());
    // The expected arrangement is computed from the same rules and inputs instead of being written
    // down. The check that follows rejects an empty list, whose first entry would be 0.
    const TPoleList liste = CalculINSurch(rec, 15, true, EntreePoles(*window), TReducedNeutralRules{});
    ASSERT_NE(liste[0], 0);
    // The circuit starts from an arrangement other than the first, taken from the list itself
    // where there is one. If it started from the first, a sizing that changed nothing would pass.
    uint8_t other = 0;
    for (uint8_t p : liste)
        if (p != 0 && p != liste[0])
            other = p;
    rec.CtrlX1.ProtNeutre = other != 0 ? other : uint8_t(pc4P4D);
    rec.CtrlX1.ModeChoixProtec = 1;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.CtrlX1.ProtNeutre, liste[0]);
}

// The length of the link's route: from the board's own point, or, under an
// LV/LV transformer board, from the receiver point of the transformer's feeder.
TEST_F(CircuitSizingCatalogue, TheRouteStartsAtTheBoardOrAtItsFeedersReceiver)
{
    EtapesDimensionnement().Sections = [](TProjectDocument& d, TRecCir& r, bool& goOn, bool, uint8_t, bool&,
                                          const std::bitset<256>&, const TChampPoles&, TErreursSignalees&, int&) {
        d.FRecCan.NBCPHX = d.FRecCan.NBCNX = d.FRecCan.NBCPEX = 1;
        d.FRecCan.SPHX = d.FRecCan.SNX = d.FRecCan.SPEX = 16;
        r.DataForc.NBCPH = r.DataForc.NBCN = r.DataForc.NBCPE = 1;
        r.DataForc.SPH = r.DataForc.SN = r.DataForc.SPE = 16;
        // A current of 100 A keeps the overload check from weighing on a test that is about
        // lengths.
        r.DataResult.IrthMax = 100;
        return goOn;
    };
    // Route O-A 20, A-B 15, B-C 10.
    can().Origine = QStringLiteral("O");
    // tenant is the rank of the segment that leads to the starting point: A-B follows the first
    // segment and B-C the second. O-A has 0, as nothing comes before the origin.
    const struct {
        const char* from;
        const char* to;
        int tenant, length;
    } segments[] = {{"O", "A", 0, 20}, {"A", "B", 1, 15}, {"B", "C", 2, 10}};
    for (const auto& g : segments) {
        TRecChem r{};
        r.DebR.tRec = 33;
        r.ChemData.Tenant.setText(QLatin1String(g.from));
        r.ChemData.Aboutissant.setText(QLatin1String(g.to));
        TListChemins& l = window->Chemins();
        // Ranks in the list start at 1, so Count() + 1 appends a segment and GetIdx(Count())
        // fetches the one just added.
        l.MajIdx(l.Count() + 1, 1000 + l.Count(), &r);
        TIdx* idx = l.GetIdx(l.Count());
        idx->Chem.NumTenant = int16_t(g.tenant);
        idx->Chem.LSegment = int16_t(g.length);
    }
    // The number of segments is kept apart from the list and has to agree with the three added
    // above.
    window->FInfos.nbChems = 3;
    TRecCir feeder = MultiCoreCircuit("CT", "TGBT", 35);
    feeder.DataSais.TypRecepteur = 9;
    feeder.DataSais.PtRecepteur.setText("A");
    Add(feeder);
    rec.DataSais.PtRecepteur.setText("C");
    rec.DataSais.CabContenu = TContenu::tc3PT;
    rec.CtrlX1.ProtNeutre = pc3P3D;

    TTRec& up = window->FRecFer.Amont;
    up.Tab.TabData.PtTab.setText("B");
    // A sizing writes into the record it is given, so every later call starts again from this copy
    // and not from an already sized circuit.
    const TRecCir given = rec;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.LChemin, 10) << "from the board's point B";
    // A board given no place stands at the network's origin.
    up.Tab.TabData.PtTab.clear();
    rec = given;
    DimensionneCircuit(*window, rec, 1, true);
    // The whole route is 20 + 15 + 10 = 45; from B only the last segment, 10, was counted.
    EXPECT_EQ(rec.DataResult.LChemin, 45) << "from the origin O";
    // The board gets its point B back before it becomes a transformer board. If that point were
    // still used the length would be 10, so the 25 (15 + 10) can only come from the feeder's point
    // A.
    up.Tab.TabData.PtTab.setText("B");

    TRecTab tr = up.Tab;
    tr.DebR.tRec = 28;
    // The circuit named here leads from the transformer board to its feeder CT, whose receiver
    // point starts the route. CT therefore has to be in the project before the call.
    tr.TabData.CircAmontN.setText("CT");
    up = TTRec::from(tr);
    rec = given;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.LChemin, 25) << "from the feeder's receiver point A";
}

TEST_F(CircuitSizingCatalogue, ANonBreakingDeviceEndsInErrorWithItsNumber)
{
    // Raises the fault current from the fixture's 4340 A to 20.1 kA, more than the device can
    // break. The section stage only passes goOn through, so the error number is that of the
    // protection and not of a conductor.
    window->FRecFer.Amont.Tab.NSData.ICCMaxTabTriN = 20100;
    EtapesDimensionnement().Sections = [](TProjectDocument&, TRecCir&, bool& goOn, bool, uint8_t, bool&,
                                          const std::bitset<256>&, const TChampPoles&, TErreursSignalees&,
                                          int&) { return goOn; };
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    EXPECT_EQ(rec.DataResult.Cable.text(), "Erreur 11");
}

} // namespace
} // namespace fer::calctest

namespace fer::calctest {
namespace {

TEST_F(CircuitSizingCatalogue, NoSectionIsSizedWithoutTheInstallationTables)
{
    // The method is a valid one and the default stages are in place; what is lacking is the table
    // that would give it a meaning. The run has to stop with its number and not size on missing
    // data.
    rec.DataSais.Pose.setText("C");
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    EXPECT_EQ(rec.DataResult.Cable.text(), "Erreur 80");
}

TEST_F(CircuitSizingCatalogue, TheLinkSizingGivesTheConductors)
{
    QString name = "C1510002";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name,
                                      QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/")));
    QString family = QStringLiteral("XLPE-1KV (90°C)");
    // The cable kind is set before the sections are selected, since the selection depends on
    // whether the cable is multi-core.
    window->FerCables->SetCabPol(MULTIPOL);
    window->FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
    rec.DataSais.TypCable.setText(family);
    rec.DataSais.Pose.setText("C");
    rec.DataSais.CabMode = TModePol::MULTI;
    // Correction factors of 1 leave the 50 A as it is, so the section can be compared directly
    // with the table's current.
    rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = 1;
    rec.DataSais.CosPhi = 0.85f;
    rec.DataSais.DUmax = 5;
    rec.IsCalcDU = true;
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    // 50 A on XLPE, method C: 6 mm² carries 54 A (IEC 60364-5-52 B.52.5).
    EXPECT_GE(rec.DataForc.SPH, 6);
    // The test asks for a section and for a state other than 2, without insisting on 0: a warning
    // at the end would not mean that no conductor was found.
    EXPECT_NE(rec.DataResult.EtatCir, 2);
    EXPECT_GT(rec.DataForc.SPH, 0) << "state " << int(rec.DataResult.EtatCir) << " cable "
                                   << rec.DataResult.Cable.text().toStdString();
}

} // namespace
} // namespace fer::calctest

namespace fer::calctest {
namespace {

// A board TD1 fed from the main board by 100 m of 4 × 35 mm² copper XLPE,
// the main board 5.58 + j21.4 mΩ between phases (2.78 + j10.7 mΩ phase to
// neutral) from the supply: at TD1, Ik3 = 1.05 × 420 / (√3/2 × |111 + j37.4| mΩ)
// = 4.34 kA.
class CircuitOnFedBoard : public CircuitSizingCatalogue {
protected:
    void SetUp() override
    {
        CircuitSizingCatalogue::SetUp();
        QString name = "C1510002";
        ASSERT_TRUE(ChargeTablesModesPose(*window, name,
                                          QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/")));
        window->FAmont->FSchemaReseauA = 3;
        window->FNormale->FData.NatureAlim = TContenu::tc3PNT;
        QString family = QStringLiteral("XLPE-1KV (90°C)");
        window->FerCables->SetCabPol(MULTIPOL);
        window->FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);

        TRecTab tgbt = TnBoard("TGBT", "SRC");
        // The values between phase and neutral are half of those between phases, in line with two
        // equal conductors in the loop: 21.4 / 2 = 10.7 and 5.58 / 2 = 2.79, entered as 2.78.
        TTabInfoData& z = tgbt.InfoData;
        z.R0PhPhAmN = z.R1PhPhAmN = 5.58e-3f;
        z.XPhPhAmN = 21.4e-3f;
        z.XPhAmN = z.XPhNAmN = z.XPhPEAmN = 10.7e-3f;
        z.R0PhNeAmN = z.R1PhNeAmN = z.R0PhPeAmN = z.R1PhPEAmN = 2.78e-3f;
        TRecTab td1 = TnBoard("TD1", "C0");
        TRecCir feeder = MultiCoreCircuit("C0", "TGBT", 35);
        feeder.DataSais.TypRecepteur = 6;
        feeder.DataSais.TypCable.setText(QStringLiteral("XLPE-1KV (90°C)"));
        feeder.DataSais.Longueur = 100;
        feeder.CtrlX2.RepAval.setText("TD1");
        Add(tgbt);
        Add(td1);
        Add(feeder);
        // The feeder's pass gives TD1 its upstream impedances.
        window->FRecFer.Amont = TTRec::from(tgbt);
        // The order matters: the feeder's upstream impedances are computed with the main board as
        // upstream record, then the feeder's own are added, and only then can the result be copied
        // to the board it feeds.
        CalculZAmontCir(*window, "C0", false, TContenu::tc3PNT);
        InitEtatCalculCir(*window, feeder);
        CalculXCir(*window, feeder);
        window->FRecFer.Aval = TTRec::from(td1);
        CopieImpedancesAmontTab(*window, feeder);
        // The copy was made into the downstream record, not into the local td1, so the board is
        // read back from there before it is used.
        td1 = window->FRecFer.Aval.Tab;
        td1.NSData.ICCMaxTabTriN = 4340; // the board's calculation: 4.34 kA
        // The downstream place is emptied because the circuit under test feeds no board. TD1 moves
        // to the upstream place and replaces the simpler board set by the base fixture.
        window->FRecFer.Aval = TTRec{};
        window->FRecFer.Amont = TTRec::from(td1);

        rec.DataSais.TypRecepteur = 2;
        rec.DataSais.Longueur = 100;
        rec.DataSais.TypCable.setText(family);
        rec.DataSais.Pose.setText("C");
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = 1;
        rec.DataSais.CosPhi = 0.85f;
        rec.DataSais.DUmax = 8;
        rec.IsCalcDU = true;
        Add(rec);
    }
};

TEST_F(CircuitOnFedBoard, TheMinimumFaultCurrentGovernsTheSection)
{
    const TTabInfoData& td1 = window->FRecFer.Amont.Tab.InfoData;
    // The impedances are checked before the sizing, so that an error in the fixture's chain shows
    // here and not as an unexplained section. The modulus of 111 + j37.4 is 117 mΩ, which gives
    // the 4.34 kA below.
    const double zMax = std::hypot(double(td1.R0PhPhAmN), double(td1.XPhPhAmN));
    EXPECT_NEAR(td1.R0PhPhAmN * 1e3, 111, 111 * 0.005);
    EXPECT_NEAR(td1.XPhPhAmN * 1e3, 37.4, 37.4 * 0.005);
    EXPECT_NEAR(1.05 * 420 / (std::sqrt(3.0) / 2 * zMax) / 1000, 4.34, 4.34 * 0.005);
    DimensionneCircuit(*window, rec, 1, true);
    EXPECT_EQ(rec.DataForc.RefInterne.text(), "DZC50");
    EXPECT_NEAR(rec.DataForc.INCC, 500, 1e-3);
    EXPECT_GE(rec.CtrlX1.PCProtection, 6.0) << "breaks the 4.34 kA at TD1";
    EXPECT_EQ(rec.DataResult.EtatCir, 0) << rec.DataResult.Cable.text().toStdString();
    // 10 mm² carries the current, but its phase-neutral minimum (375 A) stays
    // below the 500 A magnetic setting: 16 mm² (528 A) by the persons' criterion.
    EXPECT_FLOAT_EQ(rec.DataForc.SPH, 16);
    // The criterion is checked as well as the section: 16 mm² reached for another reason, such as
    // the voltage drop, would not prove that the fault current decided.
    EXPECT_TRUE(rec.DataResult.Critere.text().startsWith(QStringLiteral("#3"))) << rec.DataResult.Critere.text().toStdString();
    EXPECT_GE(rec.CtrlX1.ICC1, 500);
    EXPECT_NEAR(rec.CtrlX1.ICC1, 528, 528 * 0.005);
    // The drop of 2.83 stays well under the limit of 8 entered for this circuit, which confirms
    // that it did not govern the section.
    EXPECT_NEAR(rec.CtrlX2.DUCir, 2.83, 2.83 * 0.005);
}

} // namespace
} // namespace fer::calctest
