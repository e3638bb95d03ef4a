// The setting editors of the circuit sheet's protection panel: what they show
// and offer for the device chosen, and what a value entered does.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/setting_editors.h"
#include "calculation/c_amont.h"
#include "services/folders.h"
#include "sizing/protection_setting_entry.h"
#include "sizing/protection_setting_steps.h"

#include <cstring>

namespace fer::circuittest {
namespace {

// Prepares the ground for the editor tests: Breaker() makes a record, Sheet() opens a model on it,
// and TSettingEditors then works on that model. Update() derives the state shown from the record,
// and Valide() takes an entry and writes the result back.
class SettingEditors : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // The shipped catalogues and trip-unit steps, read where they are staged.
        saved = Folders().GetRepBase();
        // Folders() is shared by the whole test program, so the former path is saved first and
        // restored in TearDown; otherwise later tests would read the staged catalogues.
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        CircuitFixture::TearDown();
    }
    // A moulded-case breaker of the shipped catalogue, chosen by the user.
    TRecCir Breaker(const char* ref, double rating)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = 1;
        c.DataSais.ProtUC = 1;
        c.CtrlX1.ModeChoixProtec = 1;
        c.CtrlX1.FicConst.setText(QStringLiteral("DiziBoitiers.dug"));
        // The starting state for the checks: an entry that is dealt with moves it to 2, to
        // recalculate, while a refused one leaves it at 1.
        c.DataResult.EtatCir = 1;
        TCirResultForc f = c.DataForc;
        f.RefInterne.setText(QLatin1String(ref));
        f.ProtCalibre = rating;
        // The overload setting starts at the rating and the short-circuit setting at ten times it:
        // 250 and 2500 A for DZE250, 100 and 1000 A for DZM100. These are the values that later
        // cases expect to find again.
        f.INSUR = float(rating);
        f.INCC = float(10 * rating);
        c.DataForc = f;
        return c;
    }
    // The editors write into the model returned here, so it must outlive them; the tests declare
    // it first for that reason.
    std::unique_ptr<TCirFormModel> Sheet(const TRecCir& c)
    {
        auto m = std::make_unique<TCirFormModel>(*window);
        m->FirstInit(c, 3, false);
        m->FModified = false;
        return m;
    }
    QString saved;
};

TEST_F(SettingEditors, AnEditorOffersTheStepsOfTheDevicesTripUnitOrAnyValueOfItsRange)
{
    // An empty list of steps has two meanings, told apart by enabled: a setting that cannot be
    // changed, or one where a value is typed freely within a range.
    struct Case {
        const char* ref;
        double rating;
        const char* field;
        bool enabled;
        std::vector<double> steps;
    };
    // With In = 250, the first overload step is 0.4 × 250 = 100 and the last is 250 itself; 237.5
    // is 0.95 × 250.
    const Case cases[] = {
        // An electronic unit: Ir 0.4 to 1 × In in steps.
        {"DZE250", 250, "INSUR", true, {100, 125, 150, 175, 200, 225, 237.5, 250}},
        // Its short-time delay in its steps of milliseconds.
        {"DZE250", 250, "Tempo", true, {0, 100, 200, 300, 400}},
        // A thermal-magnetic unit: Ir is the rating, Im typed within 5 to 10 × In.
        {"DZM100", 100, "INSUR", false, {}},
        {"DZM100", 100, "INCC", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + c.field);
        auto m = Sheet(Breaker(c.ref, c.rating));
        TSettingEditors editors(*m);
        const TSettingEditorsState& s = editors.Update();
        // Any name other than the two currents falls through to Tempo, so a case on another field
        // needs its own branch here.
        const TSettingEditor& e = QLatin1String(c.field) == QLatin1String("INSUR") ? s.INSUR
                                  : QLatin1String(c.field) == QLatin1String("INCC") ? s.INCC
                                                                                     : s.Tempo;
        EXPECT_TRUE(e.Shown);
        EXPECT_EQ(e.Enabled, c.enabled);
        // Must be an ASSERT: the loop below indexes the editor's steps by the expected count and
        // would read past the end if fewer came back.
        ASSERT_EQ(e.Steps.size(), c.steps.size());
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_NEAR(e.Steps[i], c.steps[i], 1e-6) << i;
    }
}

TEST_F(SettingEditors, AValueEnteredGoesToTheNearestStepOrBackWhenOutOfTheDevicesRange)
{
    // message tells whether the user is warned, and forced whether the device ends up locked
    // because its setting really moved.
    struct Case {
        const char* ref;
        double rating;
        const char* field;
        double typed;
        float kept;
        bool message, forced;
    };
    // Both currents start from Breaker(): 190 falls between the steps 175 and 200 and becomes 200.
    // 300 is brought back to 250, which the record already held, so the device is not forced. 2000
    // exceeds 10 × 100 and gives back the 1000 from before.
    const Case cases[] = {
        {"DZE250", 250, "INSUR", 190, 200, false, true},    // to the step above
        {"DZE250", 250, "INSUR", 125, 125, false, true},    // a step
        {"DZE250", 250, "INSUR", 300, 250, false, false},   // the top step: nothing changed
        {"DZM100", 100, "INCC", 700, 700, false, true},     // within 5 to 10 × In
        {"DZM100", 100, "INCC", 2000, 1000, true, false},   // beyond: the value before comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + c.field + " " + std::to_string(c.typed));
        auto m = Sheet(Breaker(c.ref, c.rating));
        TSettingEditors editors(*m);
        editors.Update();
        QStringList messages;
        const QString field = QLatin1String(c.field);
        // True means that the entry was dealt with, not that it was accepted: the 2000 A refused
        // with a message returns true as well.
        EXPECT_TRUE(editors.Valide(field, c.typed, [&](const QString& t) { messages << t; }));
        const bool insur = field == QLatin1String("INSUR");
        EXPECT_FLOAT_EQ(insur ? m->RecCir.DataForc.INSUR : m->RecCir.DataForc.INCC, c.kept);
        EXPECT_EQ(!messages.isEmpty(), c.message) << messages.join(" | ").toStdString();
        // Holds even where the setting ends as it was, as with 300 and 2000; ProtecForce below is
        // what distinguishes a real change.
        EXPECT_EQ(m->RecCir.DataResult.EtatCir, 2) << "to recalculate";
        EXPECT_TRUE(m->FModified);
        EXPECT_EQ(bool(m->RecCir.DataForc.ProtecForce), c.forced) << "a setting changed locks the device";
        // State() is read with no further Update(), so Valide() must have refreshed the editors
        // itself.
        const TSettingEditorsState& s = editors.State();
        EXPECT_FLOAT_EQ(float((insur ? s.INSUR : s.INCC).Value), c.kept) << "the editor shows what was kept";
    }
}

TEST_F(SettingEditors, AValueEnteredLeavesTheSettingsOnTheStepsOfTheTripUnit)
{
    // No expected value is listed, because the property tested is stability: whatever Valide()
    // leaves in the record, the same fitting and check must accept as it stands.
    struct Case {
        const char* ref;
        double rating;
        const char* field;
        double typed;
    };
    const Case cases[] = {
        {"DZE250", 250, "INSUR", 190},  // fitted to a step
        {"DZE250", 250, "INSUR", 50},   // below the least step: the short-circuit setting follows it
        {"DZE250", 250, "Tempo", 150},  // a delay between two steps
        {"DZM100", 100, "INCC", 2000},  // beyond the range: the value before comes back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ref) + " " + c.field + " " + std::to_string(c.typed));
        auto m = Sheet(Breaker(c.ref, c.rating));
        TSettingEditors editors(*m);
        editors.Update();
        EXPECT_TRUE(editors.Valide(QLatin1String(c.field), c.typed, [](const QString&) {}));
        // Fitting and checking once more moves nothing.
        TRecCir again = m->RecCir;
        // Works on a copy of the record, so that any setting it still moves shows up as a
        // difference from the model.
        AjusteReglagesCransCir(*window, again);
        // Compares the whole record byte for byte, so a side effect on a field unrelated to the
        // setting entered would be caught too.
        EXPECT_EQ(std::memcmp(&again, &m->RecCir, sizeof again), 0);
        TSettingChange change;
        change.Name = QLatin1String(c.field);
        change.PreviousText = QStringLiteral("0");
        // encore starts at true so that the false expected below has to come from the call.
        bool modified = false, encore = true;
        ChangeProtectionCir(*window, again, change, modified, encore, [](const QString&) {});
        EXPECT_FALSE(encore);
    }
}

TEST_F(SettingEditors, TheLogicSelectivityTimesAreWrittenAsTyped)
{
    for (const char* field : {"T2Logic", "T3Logic"}) {
        SCOPED_TRACE(field);
        auto m = Sheet(Breaker("DZE250", 250));
        TSettingEditors editors(*m);
        editors.Update();
        // These two times are held directly in the record, outside DataForc, and no step or range
        // alters the 40. The message callback can be left out.
        EXPECT_TRUE(editors.Valide(QLatin1String(field), 40));
        EXPECT_EQ(QLatin1String(field) == QLatin1String("T2Logic") ? m->RecCir.T2Logic : m->RecCir.T3Logic, 40);
        EXPECT_EQ(m->RecCir.DataResult.EtatCir, 2);
        EXPECT_FLOAT_EQ(m->RecCir.DataForc.INSUR, 250) << "the other settings as they were";
    }
}

TEST_F(SettingEditors, ALockedCircuitOrTheSameValueChangesNothing)
{
    TRecCir locked = Breaker("DZE250", 250);
    locked.DataSais.Verrou = true;
    auto m = Sheet(locked);
    TSettingEditors editors(*m);
    const TSettingEditorsState& s = editors.Update();
    // Goes through the editors by pointer so that one check covers them all; Field names the
    // culprit if one is still enabled.
    for (const TSettingEditor* e : {&s.ProtCalibre, &s.INSUR, &s.INCC, &s.Tempo, &s.IInstant, &s.TLongRetard,
                                    &s.IrDiff, &s.TempoDiff, &s.I2TOnOff})
        EXPECT_FALSE(e->Enabled) << e->Field.toStdString();
    EXPECT_FALSE(s.RegleParConsole.Enabled);
    EXPECT_FALSE(s.IInstantOnOff.Enabled);
    EXPECT_FALSE(s.RetardCCEnabled);
    // Taken after Update(), which may itself write to the record, so that the comparison below
    // covers only the refused actions.
    const TRecCir before = m->RecCir;
    // 200 is a step of this trip unit and would be accepted on an unlocked circuit, so the refusal
    // is due to the lock.
    EXPECT_FALSE(editors.Valide(QStringLiteral("INSUR"), 200));
    editors.SetRegleParConsole(true);
    editors.SetI2TOnOff(2);
    editors.SetIInstantOnOff(true);
    EXPECT_EQ(std::memcmp(&m->RecCir, &before, sizeof(TRecCir)), 0);
    EXPECT_FALSE(m->FModified);

    // Without a lock, each refusal now comes from the entry itself. Returning false also means no
    // trace: the modified flag stays down and the state stays at 1.
    auto free = Sheet(Breaker("DZE250", 250));
    TSettingEditors same(*free);
    same.Update();
    EXPECT_FALSE(same.Valide(QStringLiteral("INSUR"), 250)) << "the value it holds";
    EXPECT_FALSE(same.Valide(QStringLiteral("Consommation"), 3)) << "not a setting";
    EXPECT_FALSE(same.Valide(QStringLiteral("INCC"), -500)) << "a negative current";
    EXPECT_FALSE(free->FModified);
    EXPECT_EQ(free->RecCir.DataResult.EtatCir, 1);
}

TEST_F(SettingEditors, TheGroupsFollowTheProtectionKind)
{
    struct Case {
        uint8_t kind, protUC;
        const char* courtCircuit; // "" when the group is hidden
        const char* lblINCC;
        const char* surcharge;
        bool ddr, calibre, insur;
    };
    // The same breaker record serves for each row, with only the protection kind and ProtUC
    // replaced, so the captions and visible groups depend on these two.
    const Case cases[] = {
        {1, 1, "Protection court-circuit", "Isd:", "Protection surcharge", false, true, true},
        {2, 3, "Protection court-circuit", "Isd:", "Protection surcharge", true, true, false},
        {7, 1, "Fusible", "Cal. Fus.:", "Support", false, true, false},
        {8, 1, "Fusible", "Cal. Fus.:", "Protection surcharge", false, false, true},
        {11, 1, "", "Isd:", "Appareil", false, true, false},
        {15, 3, "", "Isd:", "Protection surcharge", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        TRecCir rec = Breaker("DZE250", 250);
        rec.DataSais.ProtBase = c.kind;
        rec.DataSais.ProtUC = c.protUC;
        // Given to each kind, so that the ones which must drop the sensitivity are seen to clear
        // it.
        rec.CtrlX1.zzIrDiff = 0.03;
        auto m = Sheet(rec);
        TSettingEditors editors(*m);
        // Update() does more than read: it also brings the record into line with the kind, which
        // is why the record is checked after it as well as the state.
        const TSettingEditorsState& s = editors.Update();
        // An empty expected caption stands for a hidden group; the caption itself is then left
        // unchecked.
        EXPECT_EQ(s.CourtCircuitShown, *c.courtCircuit != 0);
        if (s.CourtCircuitShown) {
            EXPECT_EQ(s.CourtCircuitCaption, QString::fromUtf8(c.courtCircuit));
        }
        EXPECT_EQ(s.LblINCC, QString::fromUtf8(c.lblINCC));
        EXPECT_EQ(s.SurchargeCaption, QString::fromUtf8(c.surcharge));
        EXPECT_EQ(s.DDRShown, c.ddr);
        EXPECT_EQ(s.IrDiff.Shown, c.ddr);
        EXPECT_EQ(s.ProtCalibre.Shown, c.calibre);
        // The label changes its wording where the rating editor is hidden, as for kinds 8 and 15
        // in the table.
        EXPECT_EQ(s.LblCalibre, c.calibre ? QStringLiteral("Calibre: ") : QStringLiteral("K sur C: "));
        EXPECT_EQ(s.INSUR.Shown, c.insur);
        // A device without a residual-current kind keeps no sensitivity.
        EXPECT_EQ(m->RecCir.CtrlX1.zzIrDiff, c.ddr || c.kind == 15 ? 0.03 : 0.0);
        // The table enters kind 15 with ProtUC at 3, and Update() brings it back to 1, though the
        // sensitivity of 0.03 is left in place.
        if (c.kind == 15) {
            EXPECT_EQ(m->RecCir.DataSais.ProtUC, 1) << "no device, no residual-current kind";
        }
    }
}

TEST_F(SettingEditors, TheShortCircuitDelayedOnlyBoxStandsBesideADelay)
{
    // flag and tempo are what the record must hold after Update(); shown and group are what the
    // panel displays.
    struct Case {
        uint8_t kind;
        bool shown, flag, group;
        int16_t tempo;
    };
    const Case cases[] = {
        {1, true, true, true, 100},   // a breaker with a short-time delay keeps both
        {7, false, false, true, 0},   // a fuse: no delay, the group holds the fuse
        {11, false, false, false, 0}, // a switch: nothing to delay, no group
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        TRecCir rec = Breaker("DZE250", 250);
        rec.DataSais.ProtBase = c.kind;
        // The flag and a delay of 100 are set for all three kinds, including those that cannot
        // have them, so that their removal can be observed.
        rec.CtrlX1.IsCCRetarde = true;
        rec.CtrlX1.Tempo = 100;
        auto m = Sheet(rec);
        TSettingEditors editors(*m);
        const TSettingEditorsState& s = editors.Update();
        EXPECT_EQ(s.RetardCCShown, c.shown);
        EXPECT_EQ(s.CourtCircuitShown, c.group);
        // The flag and the delay go together: kinds 7 and 11 end with false and 0, so no
        // delayed-only mark stays behind without a delay.
        EXPECT_EQ(bool(m->RecCir.CtrlX1.IsCCRetarde), c.flag);
        EXPECT_EQ(m->RecCir.CtrlX1.Tempo, c.tempo);
    }
}

TEST_F(SettingEditors, TheConsoleAndTheSwitchesOfTheTripUnit)
{
    auto m = Sheet(Breaker("DZE250", 250));
    TSettingEditors editors(*m);
    editors.Update();
    // Set on the console, the steps no longer apply: any value is typed.
    editors.SetRegleParConsole(true);
    EXPECT_TRUE(m->RecCir.RegleParConsole);
    EXPECT_TRUE(m->FModified);
    // The setter refreshes the state itself, so the emptied list is visible without calling
    // Update() again.
    EXPECT_TRUE(editors.State().INSUR.Steps.empty());
    // With the steps in force the same 190 becomes 200, so keeping 190 proves that the console
    // setting lifts them.
    EXPECT_TRUE(editors.Valide(QStringLiteral("INSUR"), 190));
    EXPECT_FLOAT_EQ(m->RecCir.DataForc.INSUR, 190) << "kept as typed, within the range";

    // The I²t switch: its two codes only; a change is to recalculate.
    auto i2t = Sheet(Breaker("DZE250", 250));
    // A second sheet is needed because the first already has its modified flag raised, which would
    // hide whether the switch changed anything.
    TSettingEditors switches(*i2t);
    switches.Update();
    // Only 1 and 2 are codes of the switch; 7 is ignored and must not mark the sheet as modified.
    switches.SetI2TOnOff(7);
    EXPECT_FALSE(i2t->FModified);
    // Picks the code that the record does not hold, so the call is a real change whatever the
    // starting value.
    switches.SetI2TOnOff(i2t->RecCir.CirEx.I2TOnOff == 1 ? 2 : 1);
    EXPECT_TRUE(i2t->FModified);
    EXPECT_EQ(i2t->RecCir.DataResult.EtatCir, 2);
}

TEST_F(SettingEditors, TheI2tSwitchIsOfferedForAnAdjustableBreakerOutOfCatalogueOrWhoseUnitHasOne)
{
    // mode goes into ModeChoixProtec. The first two rows differ in it alone: the same breaker
    // gains the switch when the mode goes from 1 to 3.
    struct Case {
        uint8_t kind, mode;
        bool visible;
    };
    const Case cases[] = {
        {1, 1, false},  // the shipped electronic unit has no I²t switch
        {1, 3, true},   // out of catalogue: every adjustable breaker
        {10, 3, true},
        {2, 3, false},  // a modular breaker has none
        {15, 3, false}, // no device
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " mode " + std::to_string(c.mode));
        TRecCir rec = Breaker("DZE250", 250);
        rec.DataSais.ProtBase = c.kind;
        rec.CtrlX1.ModeChoixProtec = c.mode;
        // The rule is asked of the free function on the bare record and then of the editor, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(I2TOnOffVisible(*window, rec), c.visible);
        auto m = Sheet(rec);
        TSettingEditors editors(*m);
        EXPECT_EQ(editors.Update().I2TOnOff.Shown, c.visible);
    }
}

TEST_F(SettingEditors, TheHintGivesTheDevicesRange)
{
    auto m = Sheet(Breaker("DZE250", 250));
    TSettingEditors editors(*m);
    editors.Update();
    // The bounds are those of the steps: 0.4 × 250 = 100 A at the bottom and the rating, 250 A, at
    // the top.
    EXPECT_EQ(editors.Hint(QStringLiteral("INSUR"), true), QStringLiteral("Entrer le réglage thermique: 100 à 250 A"));
    EXPECT_TRUE(editors.Hint(QStringLiteral("INSUR"), false).isEmpty()) << "hints switched off";
}

TEST_F(SettingEditors, AnOverloadSetOnTheDriveUpstreamHintsTheDrivesCurrent)
{
    // Gives the window an upstream object with a drive current of 32 A, shared by all the cases;
    // Hint() takes the upper bound from it.
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FData.IBVariatA = 32;
    struct Case {
        float ib;
        uint8_t position, style;
        const char* hint;
    };
    // The lower bound is the circuit's own current: 30 gives "30 à 32 A". When it equals the
    // drive's 32, the range shrinks to a single value. The last two rows each change one
    // condition, position or style, and lose the hint.
    const Case cases[] = {
        {30, 2, 2, "Entrer le réglage thermique du variateur: 30 à 32 A"},
        {32, 5, 2, "Entrer le réglage thermique du variateur: 32 A"},
        {30, 1, 2, ""}, // the circuit's own overload protection
        {30, 2, 0, ""}, // not fed by the drive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        TRecCir rec = Breaker("DZE250", 250);
        rec.DataSais.ProtBase = 12;
        rec.PosThermique = c.position;
        rec.StyleSpec = c.style;
        rec.DataResult.IBC = c.ib;
        auto m = Sheet(rec);
        TSettingEditors editors(*m);
        // Asked without a prior Update(), so the hint has to be worked out from the record and the
        // upstream data, not from a state already prepared.
        EXPECT_EQ(editors.Hint(QStringLiteral("INSUR"), true), QString::fromUtf8(c.hint));
    }
}

TEST_F(SettingEditors, TheDelayedOnlyBoxesFollowTheLockOfTheDevice)
{
    // retardCC and retardDDR say whether each box can be ticked, not whether it is shown.
    struct Case {
        uint8_t kind;
        bool forced;
        bool retardCC, retardDDR;
    };
    // Forcing the device disables both boxes for kind 7 but only the residual-current one for kind
    // 1, whose short-circuit delay can still be chosen.
    const Case cases[] = {
        {7, false, true, true},
        {7, true, false, false}, // a fuse kept: its delays are what they are
        {1, false, true, true},
        {1, true, true, false},  // a breaker kept without a separate residual-current device
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.forced ? " forced" : ""));
        TRecCir rec = Breaker("DZE250", 250);
        rec.DataSais.ProtBase = c.kind;
        rec.DataSais.ProtUC = 3;
        TCirResultForc f = rec.DataForc;
        // Valide() raises this same flag when a setting moves, so a value entered on the sheet can
        // in turn disable these boxes.
        f.ProtecForce = c.forced;
        rec.DataForc = f;
        auto m = Sheet(rec);
        TSettingEditors editors(*m);
        const TSettingEditorsState& s = editors.Update();
        EXPECT_EQ(s.RetardCCEnabled, c.retardCC);
        EXPECT_EQ(s.RetardDDREnabled, c.retardDDR);
    }
}

} // namespace
} // namespace fer::circuittest
