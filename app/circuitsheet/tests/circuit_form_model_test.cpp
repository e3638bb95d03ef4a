/*
 * Drives the sheet model without its window: a record is loaded with FirstInit, changed through
 * setters, button handlers or EditField, and then read back from RecCir. An edit that affects the
 * calculation moves the state from 0 to 2 and clears the cable results, while FModified marks a
 * user's edit and FForcerEnregistrement a correction made by the load. Standard, source and
 * downstream record live in the fixture's window, so their values must be in place before the call
 * that reads them. Messages to the user collect in the fixture's shown list, which a test empties
 * when it wants only those of the next step.
 */
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "document/source_data.h"
#include "platform/rtl/format_settings.h"

#include <cstring>

namespace fer::circuittest {
namespace {

class CircuitFormModel : public CircuitFixture {
protected:
    // A circuit in state 0 with one cable, its three cable texts filled and its four check flags
    // set. The results are there so that a test can see them cleared; an edit to be recalculated
    // takes the state to 2, the cable count to 0 and the texts to empty.
    static TRecCir Calcule()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.Longueur = 42;
        c.DataSais.AmeCable = 1;
        c.DataSais.Consommation.setText("7.5 kW");
        c.DataResult.EtatCir = 0;
        c.DataResult.NbCab = 1;
        c.DataResult.Cable.setText("5G10");
        c.DataResult.Neutre.setText("1x10");
        c.DataResult.PE.setText("1x10");
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = true;
        return c;
    }
};

TEST_F(CircuitFormModel, ALengthEditMakesTheCircuitToRecalculateAndClearsItsCableTexts)
{
    TCirFormModel m(*window);
    m.FirstInit(Calcule(), 3, false);
    EXPECT_FALSE(m.CalculerEnabled()) << "a calculated circuit";
    // The setter does the whole reset itself, so no stale cable is left beside the new length.
    // CalculerEnabled was false in state 0 and becomes true as soon as the state is 2.
    m.SetLongueur(80);
    EXPECT_EQ(m.RecCir.DataSais.Longueur, 80);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(m.RecCir.DataResult.Cable.isEmpty());
    EXPECT_TRUE(m.RecCir.DataResult.Neutre.isEmpty());
    EXPECT_TRUE(m.RecCir.DataResult.PE.isEmpty());
    EXPECT_EQ(m.RecCir.DataResult.NbCab, 0);
    EXPECT_TRUE(m.FModified);
    EXPECT_TRUE(m.CalculerEnabled());
    EXPECT_EQ(m.FCirInitial.DataSais.Longueur, 42) << "the loaded record is kept";
}

// A consumption is a number without sign or exponent, then its unit; any
// other text is refused and the circuit keeps the consumption it had.
TEST_F(CircuitFormModel, AConsumptionIsANumberWithItsUnitAndAnyOtherTextIsRefused)
{
    // Also taken are an empty or blank text, a number without unit, a decimal comma and a space
    // between thousands. The last row is made of Arabic-Indic digits, which are digits in Unicode
    // and still refused, so a Unicode-wide digit test would be too broad here.
    const std::pair<const char*, bool> cases[] = {
        {"12 kW", true},   {"2,2kW", true},  {"16 A", true},    {"0.75 kVA", true}, {"250", true},
        {"", true},        {"  ", true},     {"1 500 W", true}, {"abc", false},     {"kW", false},
        {"-5 kW", false},  {"1e3 W", false}, {"+2 kW", false},  {"x2 kW", false},   {"\u0661\u0662 kW", false},
    };
    for (const auto& [text, taken] : cases) {
        SCOPED_TRACE(text);
        TCirFormModel m(*window);
        m.FirstInit(Calcule(), 3, false);
        const QString typed = QString::fromUtf8(text);
        // RefusConsommation needs no model and answers with the message, empty when the text is
        // fine. SetConsommation must reach the same verdict, otherwise the sheet would refuse a
        // text without a reason or store one it complains about.
        EXPECT_EQ(TCirFormModel::RefusConsommation(typed).isEmpty(), taken);
        EXPECT_EQ(m.SetConsommation(typed), taken);
        if (taken) {
            // An accepted text is kept exactly as typed, so two blanks stay two blanks, whereas
            // the refusal message quotes the text trimmed.
            EXPECT_EQ(m.RecCir.DataSais.Consommation.text(), typed);
        } else {
            EXPECT_EQ(TCirFormModel::RefusConsommation(typed),
                      QStringLiteral("Consommation refusée (%1) : un nombre supérieur à 0 suivi de son unité (kW, W, "
                                     "kVA, VA, kVAR ou A)")
                          .arg(typed.trimmed()));
            EXPECT_EQ(m.RecCir.DataSais.Consommation.text(), "7.5 kW");
            EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0) << "nothing to recalculate";
            EXPECT_FALSE(m.FModified);
        }
    }
}

TEST_F(CircuitFormModel, FieldsThatNeedNoCalculationOnlyMarkTheSheetModified)
{
    const struct {
        const char* field;
        bool recalcule;
    } cases[] = {{"RepCir", false}, {"zDesiCir", false}, {"Texte3", false}, {"Cable", false},
                 {"Longueur", true}, {"CabMode", true},  {"Pose", true}};
    for (const auto& k : cases) {
        TCirFormModel m(*window);
        m.FirstInit(Calcule(), 3, false);
        // The edit itself does nothing, so the field name alone decides whether the circuit must
        // be recalculated. "Cable" is on the list that needs no calculation: a cable text typed by
        // hand must not be wiped by its own edit.
        m.EditField(QLatin1String(k.field), [](TRecCir&) {});
        EXPECT_TRUE(m.FModified) << k.field;
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, k.recalcule ? 2 : 0) << k.field;
        EXPECT_EQ(m.RecCir.DataResult.Cable.isEmpty(), k.recalcule) << k.field;
    }
}

TEST_F(CircuitFormModel, ALockedCircuitKeepsItsStateAndRefusesTheCalculation)
{
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    // State 2 makes the calculation available before the lock, so that its refusal afterwards can
    // come only from the lock.
    c.DataResult.EtatCir = 2;
    m.FirstInit(c, 3, false);
    EXPECT_TRUE(m.CalculerEnabled());
    // The same handler locks and unlocks. Locking counts as an edit in itself, so FModified is set
    // although no field has changed.
    m.BtnVerrouClick();
    EXPECT_TRUE(m.Verrouille());
    EXPECT_TRUE(m.FModified);
    EXPECT_FALSE(m.CalculerEnabled());
    EXPECT_TRUE(m.LongStyleCaption().endsWith(" Circuit verrouillé.")) << m.LongStyleCaption().toStdString();
    // The length setter checks the lock itself and returns without a change: 42 stays, whatever
    // the controls of the sheet allow.
    m.SetLongueur(99);
    EXPECT_EQ(m.RecCir.DataSais.Longueur, 42) << "the lock keeps the fields";
    // True means that the key is consumed. F8 and A are stopped while the circuit is locked;
    // Escape and Return are passed on.
    EXPECT_TRUE(m.FormShortCut(Qt::Key_F8)) << "swallowed";
    EXPECT_TRUE(m.FormShortCut(Qt::Key_A));
    EXPECT_FALSE(m.FormShortCut(Qt::Key_Escape));
    EXPECT_FALSE(m.FormShortCut(Qt::Key_Return));
    m.BtnVerrouClick();
    EXPECT_FALSE(m.LongStyleCaption().contains("verrouillé"));
    EXPECT_TRUE(m.CalculerEnabled());
}

TEST_F(CircuitFormModel, AnUpstreamMarkBeingTypedStopsTheCalculation)
{
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    c.DataResult.EtatCir = 2;
    m.FirstInit(c, 3, false);
    // Set directly, as if the user were still typing. State 2 would otherwise allow the
    // calculation.
    m.FIsTabAmontModified = true;
    EXPECT_FALSE(m.CalculerEnabled());
    // The click handler refuses by itself and does not count on the button being disabled, and it
    // leaves state and modified mark untouched.
    EXPECT_FALSE(m.BtnCalculClick());
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_FALSE(m.FModified);
}

// The calculation choice follows the check flags before every calculation and validation.
TEST_F(CircuitFormModel, TheCalculationChoiceFollowsItsCheckFlags)
{
    using T = TTypeCalcul;
    // The flags decide, not the previous choice: no flag gives tc_HorsEtude, the breaking capacity
    // alone gives tc_Protection, all five give tc_Complet, and a mix such as si with cc gives
    // tc_Partiel. tc_HorsEtude and tc_Partiel both end as tc_Complet when all five are set.
    const struct {
        T avant;
        bool si, du, ci, cc, icu;
        T apres;
    } cases[] = {
        {T::tc_HorsEtude, false, true, false, false, false, T::tc_Partiel},
        {T::tc_Partiel, false, false, false, false, false, T::tc_HorsEtude},
        {T::tc_Partiel, true, true, true, true, true, T::tc_Complet},
        {T::tc_HorsEtude, true, true, true, true, true, T::tc_Complet},
        {T::tc_Partiel, false, false, false, false, true, T::tc_Protection},
        {T::tc_Partiel, true, false, false, true, false, T::tc_Partiel},
        {T::tc_Complet, true, true, true, true, true, T::tc_Complet},
    };
    for (const auto& k : cases) {
        TCirFormModel m(*window);
        TRecCir c = Calcule();
        c.CirCalcule = k.avant;
        c.IsCalcSI = k.si;
        c.IsCalcDU = k.du;
        c.IsCalcCI = k.ci;
        c.IsCalcCC = k.cc;
        c.IsVerifIcu = k.icu;
        // The circuit needs a protective device here. With protection 15 IsVerifIcu is dropped, as
        // the end of this test shows, and the rows that rely on that flag would no longer test
        // what they say.
        c.DataSais.ProtBase = 2;
        m.FirstInit(c, 3, false);
        m.VerifCirCalcule();
        EXPECT_EQ(int(m.RecCir.CirCalcule), int(k.apres)) << int(k.avant) << k.si << k.du << k.ci << k.cc << k.icu;
    }
    // A complete calculation checks the breaking capacity of a device, none without one.
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    c.DataSais.ProtBase = 15;
    c.IsVerifIcu = true;
    m.FirstInit(c, 3, false);
    m.VerifCirCalcule();
    EXPECT_FALSE(m.RecCir.IsVerifIcu);
}

TEST_F(CircuitFormModel, ACompliantCircuitWithALengthButNoCableBecomesErroneous)
{
    TCirFormModel m(*window);
    TRecCir c = Calcule();
    // State 0 and a length of 42 remain while the cable text is gone. UpdateEtatCir settles this
    // contradiction by moving the state to 16.
    c.DataResult.Cable.setText(QString());
    m.FirstInit(c, 3, false);
    m.UpdateEtatCir();
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 16);
    // An assertion that stops the test, because the next line reads the first element and must not
    // do so on an empty list.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Ecriture câble impossible."));
}

TEST_F(CircuitFormModel, LoadingBringsTheVoltageDropLimitAndChoiceModeIntoRange)
{
    // A limit of 0 or below becomes 5, while 3 and 8 pass unchanged, so 5 is a default and not a
    // ceiling. Modes 4 and 9 lie above the last valid mode, 3, and go back to 0.
    const struct {
        float du;
        uint8_t mode;
        float duApres;
        uint8_t modeApres;
    } cases[] = {{0, 4, 5, 0}, {-1, 9, 5, 0}, {3, 2, 3, 2}, {8, 3, 8, 3}};
    for (const auto& k : cases) {
        TCirFormModel m(*window);
        TRecCir c = Calcule();
        c.DataSais.DUmax = k.du;
        c.CtrlX1.ModeChoixProtec = k.mode;
        m.FirstInit(c, 3, false);
        EXPECT_FLOAT_EQ(m.RecCir.DataSais.DUmax, k.duApres);
        EXPECT_EQ(m.RecCir.CtrlX1.ModeChoixProtec, k.modeApres);
    }
}

TEST_F(CircuitFormModel, AReadOnlyProjectIsShownButNotEdited)
{
    window->FLectureSeule = true;
    TCirFormModel m(*window);
    m.FirstInit(Calcule(), 3, false);
    // The refusal is silent: the record loads normally, then the length stays 42 and the sheet is
    // not marked modified.
    m.SetLongueur(80);
    EXPECT_EQ(m.RecCir.DataSais.Longueur, 42);
    EXPECT_FALSE(m.FModified);
    EXPECT_FALSE(m.IsCompConformiteVisible());
}

TEST_F(CircuitFormModel, LoadingCompletesWhatTheRecordLacksAndSaysSo)
{
    // The frequency tells the current: 50 is alternating, 0 direct. It decides which ULMaxi values
    // are valid, so 3 is brought to 1 here and, further down, 1 is brought to 3.
    window->FRecCan.DefVar.NrmFrequence = 50;
    TRecTab board = Board("TD1", "TGBT");
    board.DebR.tRec = 26;
    board.I2tAdm = 4.0e5;
    window->FRecFer.Aval = TTRec::from(board);
    TRecCir c = Calcule();
    // Type 6 feeds a board, which is why the load looks at the downstream record and takes its I²t
    // of 4.0e5 when the circuit has none.
    c.DataSais.TypRecepteur = 6;
    c.DataSais.AmeCable = 0;
    c.DataSais.ProtBase = 6;
    c.CtrlX2.ULMaxi = 3;
    c.DataForc.NBCPH = 0;
    c.DataSais.Consommation.setText(QString());
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    EXPECT_DOUBLE_EQ(m.RecCir.I2tAdm, 4.0e5) << "the fed board's admissible I²t";
    EXPECT_EQ(m.RecCir.DataSais.AmeCable, 1);
    // One message for several corrections: only the assumed metal is told to the user. The rest is
    // done without a word and shows in FForcerEnregistrement.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Vérifiez le métal conducteur du câble."));
    EXPECT_TRUE(m.RecCir.Appareil2Data.Appareil2Present) << "a breaker with a thermal relay";
    EXPECT_EQ(m.RecCir.Appareil2Data.TypeAppareil2, 19);
    EXPECT_EQ(m.RecCir.CtrlX2.ULMaxi, 1) << "alternating current";
    EXPECT_EQ(m.RecCir.DataForc.NBCPH, 1);
    EXPECT_TRUE(m.RecCir.UsePStd) << "no consumption text";
    // The two marks must stay apart: the load has changed the record, so it has to be stored, but
    // the user has edited nothing.
    EXPECT_TRUE(m.FForcerEnregistrement);
    EXPECT_FALSE(m.FModified);
    // A board without one leaves the feeder's I²t at 0; a feeder with its own keeps it.
    board.I2tAdm = 0;
    window->FRecFer.Aval = TTRec::from(board);
    m.FirstInit(c, 3, false);
    EXPECT_EQ(m.RecCir.I2tAdm, 0);
    // The circuit now brings its own value, and the load fills only a missing one: 9.0e4 must win
    // over the board's 4.0e5.
    c.I2tAdm = 9.0e4;
    board.I2tAdm = 4.0e5;
    window->FRecFer.Aval = TTRec::from(board);
    m.FirstInit(c, 3, false);
    EXPECT_DOUBLE_EQ(m.RecCir.I2tAdm, 9.0e4);
    // Direct current takes the values 3 and 4.
    window->FRecCan.DefVar.NrmFrequence = 0;
    c.CtrlX2.ULMaxi = 1;
    m.FirstInit(c, 3, false);
    EXPECT_EQ(m.RecCir.CtrlX2.ULMaxi, 3);
    TCirFormModel same(*window);
    // The corrected record goes into a fresh model, whose flag cannot be left over from the
    // earlier loads.
    same.FirstInit(m.RecCir, 3, false);
    EXPECT_FALSE(same.FForcerEnregistrement) << "a complete record is stored only when edited";
}

// The counts typed on a multi-core cable go together; with two conductors a
// pole the PE count is half the phase count, rounded up.
TEST_F(CircuitFormModel, ConductorCountsOfAMultiCoreCableGoTogether)
{
    // The contents decide which counts follow the phases: both with tc3PNT, the PE alone with
    // tc3PT, none with tc3P. With two conductors a pole, 5 phases give (5 + 1) / 2 = 3 for the PE
    // and 4 give 2; with one, the PE simply equals the phases.
    const struct {
        bool deux;
        TContenu contenu;
        int phases, neutre, pe;
    } cases[] = {
        {false, TContenu::tc3PNT, 3, 3, 3}, {true, TContenu::tc3PNT, 5, 5, 3}, {true, TContenu::tc3PNT, 4, 4, 2},
        {true, TContenu::tc3PNT, 1, 1, 1},  {false, TContenu::tc3P, 2, 1, 1},   {false, TContenu::tc3PT, 2, 1, 2},
    };
    for (const auto& k : cases) {
        TRecCir c = Calcule();
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.CabContenu = k.contenu;
        c.IsDeuxConParPole = k.deux;
        // All counts start at 1, so a count that does not follow is recognised by its 1 in the
        // results.
        c.DataForc.NBCPH = c.DataForc.NBCN = c.DataForc.NBCPE = 1;
        TCirFormModel m(*window);
        m.FirstInit(c, 3, false);
        m.SetNombreConducteurs(TCirFormModel::TCompte::Phase, k.phases);
        const auto& f = m.RecCir.DataForc;
        EXPECT_EQ(f.NBCPH, k.phases) << k.deux << int(k.contenu) << k.phases;
        EXPECT_EQ(f.NBCN, k.neutre) << k.deux << int(k.contenu) << k.phases;
        EXPECT_EQ(f.NBCPE, k.pe) << k.deux << int(k.contenu) << k.phases;
        // Typing the phase count forces the phase section and the PE count as well, even for tc3P,
        // whose PE count does not move.
        EXPECT_TRUE(f.NBCPHForce && f.SPHForce && f.NBCPEForce) << "the cable is forced";
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    }
}

// With two conductors a pole a count typed waits for its editor to be left
// before the others follow it; the PE count of a PEN cable is then its
// neutral count too. With one conductor a pole leaving changes nothing more.
TEST_F(CircuitFormModel, LeavingACountEditorCouplesTheCountsOfTwoConductorsAPole)
{
    for (const TContenu contenu : {TContenu::tc3PNT, TContenu::tc3PPEN}) {
        TRecCir c = Calcule();
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.CabContenu = contenu;
        c.IsDeuxConParPole = true;
        c.DataForc.NBCPH = c.DataForc.NBCN = c.DataForc.NBCPE = 1;
        TCirFormModel m(*window);
        m.FirstInit(c, 3, false);
        // Only the PE count is written at this point. With two conductors a pole the neutral stays
        // at 1 until dxSPhNormeExit runs.
        m.SetNombreConducteurs(TCirFormModel::TCompte::PE, 3);
        EXPECT_EQ(m.RecCir.DataForc.NBCPE, 3) << int(contenu);
        EXPECT_EQ(m.RecCir.DataForc.NBCN, 1) << "not coupled while typed";
        TCirFormModel reference(*window);
        // The expected counts come from a second model that starts from the same half-typed record
        // and is coupled by a direct MajSections call. The test thus holds the exit handler to
        // that method's result and not to fixed numbers.
        reference.FirstInit(m.RecCir, 3, false);
        // For a PEN cable the exit handler copies the PE count to the neutral before it couples,
        // so the reference needs the same 3 before its own MajSections call.
        if (contenu == TContenu::tc3PPEN)
            reference.RecCir.DataForc.NBCN = 3;
        reference.MajSections(TCirFormModel::TCompte::PE, true);
        m.dxSPhNormeExit(TCirFormModel::TCompte::PE);
        const auto& f = m.RecCir.DataForc;
        const auto& r = reference.RecCir.DataForc;
        EXPECT_EQ(f.NBCPH, r.NBCPH) << int(contenu);
        EXPECT_EQ(f.NBCN, r.NBCN) << int(contenu);
        EXPECT_EQ(f.NBCPE, r.NBCPE) << int(contenu);
        EXPECT_TRUE(f.NBCPEForce) << "the cable is forced";
        EXPECT_TRUE(m.FModified);
    }
    TRecCir c = Calcule();
    c.DataSais.CabMode = TModePol::MULTI;
    c.DataForc.NBCPH = c.DataForc.NBCN = c.DataForc.NBCPE = 1;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    // Taken after the load, because FirstInit may already have corrected the record; a comparison
    // with c could then fail for reasons that have nothing to do with the editor.
    const TRecCir before = m.RecCir;
    m.dxSPhNormeExit(TCirFormModel::TCompte::Neutre);
    // A byte comparison of the whole record catches a write to any field, not just to the counts.
    EXPECT_EQ(std::memcmp(&before, &m.RecCir, sizeof(TRecCir)), 0);
}

TEST_F(CircuitFormModel, ABoardsUpsIsCheckedBeforeTheCalculation)
{
    // A board fed that keeps a UPS with no data: the user is to be led to them.
    TRecCir c = Calcule();
    c.DataSais.TypRecepteur = 6;
    // A reference to the window's own record, since VerifAsiAval may clear the UPS flag there and
    // the test has to see it.
    TTRec& aval = window->FRecFer.Aval;
    aval.DebR.tRec = 26;
    aval.Tab.HorsData.ASI_Oui = true;
    window->FRecFer.AvalAsi = TRecASI{};
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    m.VerifAsiAval();
    EXPECT_TRUE(m.FAsiAvalIncomplete);
    EXPECT_TRUE(aval.Tab.HorsData.ASI_Oui);

    // Under a DC battery no board carries a UPS: the flag goes, nothing to complete.
    window->FNormale->FData.NatSource = 8;
    // Called on the same model, where FAsiAvalIncomplete is still true from the first check: the
    // method must also take the mark back, not only set it.
    m.VerifAsiAval();
    EXPECT_FALSE(aval.Tab.HorsData.ASI_Oui);
    EXPECT_FALSE(m.FAsiAvalIncomplete);

    // A final circuit leaves the downstream record alone.
    window->FNormale->FData.NatSource = 1;
    // The battery pass cleared the flag, so it is raised again. Its staying true then proves that
    // a circuit of type 5 did not touch the record.
    aval.Tab.HorsData.ASI_Oui = true;
    m.RecCir.DataSais.TypRecepteur = 5;
    m.VerifAsiAval();
    EXPECT_FALSE(m.FAsiAvalIncomplete);
    EXPECT_TRUE(aval.Tab.HorsData.ASI_Oui);
}

// A busbar trunking fed with no length is not calculated: the log says why
// and the sheet is to take the user to that length.
TEST_F(CircuitFormModel, ATrunkingFedWithoutLengthIsNotCalculatedAndItsLengthIsAskedFor)
{
    Add(Board("TGBT", "SRC"));
    TRecCir c = Calcule();
    c.DataSais.TypRecepteur = 7;
    // State 2 leaves the calculation open, so the refusal has to come from the trunking's length.
    c.DataResult.EtatCir = 2;
    TRecKan kan{};
    kan.DebR.tRec = 27;
    kan.KanData.RepKan.setText("KA1");
    kan.KanData.LongKan = 0;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    window->FRecFer.Aval = TTRec::from(kan);
    // Drops what the load and setup may have said, so that the count of one below covers the click
    // alone.
    shown.clear();
    EXPECT_FALSE(m.BtnCalculClick());
    EXPECT_TRUE(m.FLongueurKanNulle);
    // The reason is already in the log; a second text in FMessageCalcul would tell the user the
    // same thing twice.
    EXPECT_TRUE(m.FMessageCalcul.isEmpty()) << "no refusal message besides the log's";
    EXPECT_EQ(shown.filter(QStringLiteral("La longueur de la canalisation préfabriquée est nulle ! (K4)")).size(), 1)
        << shown.join('|').toStdString();
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_FALSE(m.FModified) << "nothing was calculated";

    // With its length typed, the trunking asks for nothing more.
    window->FRecFer.Aval.Kan.KanData.LongKan = 60;
    shown.clear();
    // The result is not checked, because the calculation may still stop for another reason. What
    // counts is that the mark from the first click is withdrawn and the length message does not
    // return.
    m.BtnCalculClick();
    EXPECT_FALSE(m.FLongueurKanNulle);
    EXPECT_TRUE(shown.filter(QStringLiteral("(K4)")).isEmpty());
}

TEST_F(CircuitFormModel, TheFirstReceiverStaysWithinTheLengthTyped)
{
    // Must precede the load: outside the UK standards a circuit does not stay looped, and the loop
    // rows would lose their flag.
    window->FRecCan.DefVar.IsNormeUK = true; // looped circuits exist
    // What counts is where the first receiver stood before the edit. At 42 of 42 it moves with the
    // end to 80, at 20 of 42 it stays, and only a shorter length of 10 pulls it in. In a loop the
    // receiver at the end, 80 of 80, goes to 100 / 2 = 50 with a message.
    const struct {
        bool loop;
        int16_t receivers, length, first;
        int typed;
        int16_t firstAfter;
        bool told;
    } cases[] = {
        {false, 1, 42, 10, 80, 80, false}, // one receiver: at the end
        {false, 3, 42, 20, 80, 20, false}, // several: where it was
        {false, 3, 42, 20, 10, 10, false}, // not beyond the end
        {false, 3, 42, 42, 80, 80, false}, // it was at the end: it stays there
        {true, 3, 80, 80, 100, 50, true},  // a loop: at half of it, said
        {true, 3, 100, 30, 40, 30, false}, // a loop whose receiver was elsewhere
    };
    for (const auto& k : cases) {
        TRecCir c = Calcule();
        c.CirBoucle = k.loop;
        c.DataSais.NbRecept = k.receivers;
        c.DataSais.Longueur = k.length;
        c.DataSais.Dist1erRecep = k.first;
        TCirFormModel m(*window);
        m.FirstInit(c, 3, false);
        QStringList messages;
        m.SetLongueur(k.typed, &messages);
        EXPECT_EQ(m.RecCir.DataSais.Longueur, k.typed);
        EXPECT_EQ(m.RecCir.DataSais.Dist1erRecep, k.firstAfter) << k.loop << " " << k.length << " " << k.first;
        EXPECT_EQ(!messages.isEmpty(), k.told) << messages.join('|').toStdString();
    }
    // A distance typed beyond the length goes back to it.
    TRecCir c = Calcule();
    c.DataSais.NbRecept = 3;
    c.DataSais.Dist1erRecep = 20;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    // 60 exceeds the length of 42 and is cut to it. This is still an edit, so the circuit has to
    // be recalculated.
    m.SetDist1erRecep(60);
    EXPECT_EQ(m.RecCir.DataSais.Dist1erRecep, 42);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
}

TEST_F(CircuitFormModel, ALengthShorterThanItsRouteOrItsVitalSectionIsSaid)
{
    TRecCir c = Calcule();
    // The route (60) and the vital section (70) are separate limits: 50 falls short of both, 75 of
    // neither.
    c.DataResult.LChemin = 60;
    c.CirVital.IsVital = true;
    c.CirVital.LongVital = 70;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    QStringList messages;
    m.SetLongueur(50, &messages);
    // The list is compared whole, so the order matters too: the route comes first, then the vital
    // section.
    EXPECT_EQ(messages, (QStringList{"Attention, la longueur du câble est < à la longueur du cheminement !",
                                     "La longueur du circuit (50 m) est inférieure à la longueur du tronçon Vital (70 m)."}));
    messages.clear();
    // The list is emptied beforehand, so what it holds now comes from this call alone.
    m.SetLongueur(75, &messages);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CircuitFormModel, AVoltageDropLimitAboveTheStandardsIsSaidOutsideFourStandards)
{
    window->FRecCan.DefVar.DU_AUTRE_PRIVE = 5;
    // Three things are needed for a warning: the voltage drop is checked, the limit exceeds the
    // standard's 5, and the standard is not an exempt one. 8 is reported under standard 13 but not
    // under 110 or 230.
    const struct {
        uint8_t norme;
        float limit;
        bool checked;
        bool warned;
    } cases[] = {{13, 8, true, true}, {13, 4, true, false}, {13, 8, false, false}, {110, 8, true, false},
                 {230, 8, true, false}};
    for (const auto& k : cases) {
        window->FRecCan.DefVar.CODE_NORME = k.norme;
        TRecCir c = Calcule();
        c.IsCalcDU = k.checked;
        TCirFormModel m(*window);
        m.FirstInit(c, 3, false);
        // SetDUmax accepts the value even above the standard's limit; AvertissementDUmax only
        // words the warning and has to be asked for separately.
        m.SetDUmax(k.limit);
        const QString warning = m.AvertissementDUmax();
        EXPECT_EQ(!warning.isEmpty(), k.warned) << int(k.norme) << " " << k.limit << " " << k.checked;
        if (k.warned) {
            EXPECT_EQ(warning, "Le seuil de chute de tension max admissible du circuit (8.0%) est supérieur à "
                               "celui de la norme (5.0%).");
            // With the decimal comma in a French interface.
            const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
            // Nothing is set again in between: the text is built at each call with the thread's
            // current locale, so 8.0 turns into 8,0. The locale scope ends with this block, and
            // later rows run under the former one.
            EXPECT_EQ(m.AvertissementDUmax(), "Le seuil de chute de tension max admissible du circuit (8,0%) est "
                                              "supérieur à celui de la norme (5,0%).");
        }
    }
}

} // namespace
} // namespace fer::circuittest
