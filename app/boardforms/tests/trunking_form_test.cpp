// The busbar trunking form, its field rules and its edit from the list.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/trunking_edit.h"
#include "boardforms/trunking_form.h"
#include "boardforms/trunking_form_rules.h"
#include "boardforms/trunking_proximity_input.h"
#include "boards/trunking_list.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "services/folders.h"
#include "catalogues/dta_cons.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format_settings.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "projectwindow/tests/shipped_data_module.h"
#include "services/recent_lists.h"

#include "controls/items_panel.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

#include <limits>

namespace fer::circuittest {
namespace {

TEST(TrunkingRules, ContentsOfferedFollowTheFeeder)
{
    // Whole sets are compared, so a code hidden in excess fails as well as one left out. The
    // single-phase feeder 5 hides the two- and three-phase codes 1 to 4 and 7 to 9, which leaves
    // 5, 6, 10 and 11. The last row uses feeder 7, which hides nothing by itself, so its hidden
    // codes come from the earth network alone.
    const struct {
        int feeder, norme;
        bool earth;
        QSet<int> hidden;
    } cases[] = {
        {2, 0, false, {7}},                             // 3P+N+PE: all but the PEN
        {1, 0, false, {7, 2, 4, 5, 6}},                 // 3P+PE: nothing with a neutral
        {7, 0, false, {}},                              // 3P+PEN: everything
        {5, 0, false, {1, 2, 3, 4, 7, 8, 9}},           // single-phase feeder
        {8, 0, false, {1, 2, 3, 4, 7, 5, 6}},           // two-phase feeder
        {2, 104, false, {7, 3, 4, 6, 8}},               // a standard without unearthed contents
        {7, 0, true, {1, 2, 5, 7, 9, 11}},              // an earth network in use
    };
    for (const auto& c : cases)
        EXPECT_EQ(HiddenKanContents(c.feeder, c.norme, c.earth), c.hidden) << c.feeder << " " << c.norme;
}

TEST(TrunkingRules, FirstDeviceDistanceAndTapsStayWithinTheRun)
{
    // Type 4 with three receivers uses the distance, clamped to the run: 80 on a run of 50 gives
    // 50. With one receiver, or with type 2, the row is hidden and the distance becomes 0, so a
    // stored 20 does not linger out of sight.
    const struct {
        int type, receivers;
        int16_t lPremApp, longKan, want;
        bool visible;
    } first[] = {
        {4, 3, 20, 50, 20, true}, {4, 3, 80, 50, 50, true}, {4, 1, 20, 50, 0, false}, {2, 3, 20, 50, 0, false},
    };
    for (const auto& c : first) {
        EXPECT_EQ(LPremAppVisible(c.type, c.receivers), c.visible) << c.type << " " << c.receivers;
        EXPECT_EQ(LPremAppOf(c.type, c.receivers, c.lPremApp, c.longKan), c.want) << c.type << " " << c.receivers;
    }
    // Type 2 keeps the tap's own distance up to the end of the run: 10 stays 10 and 60 becomes 40.
    // The other types listed place the tap at the end, 40, whatever is stored, be it 0 or -3.
    const struct {
        int type;
        int16_t dist, longKan, want;
    } taps[] = {{1, 10, 40, 40}, {3, 60, 40, 40}, {2, 10, 40, 10}, {2, 60, 40, 40}, {4, 0, 40, 40}, {5, -3, 40, 40}};
    for (const auto& c : taps)
        EXPECT_EQ(TapDistance(c.type, c.dist, c.longKan), c.want) << c.type << " " << c.dist;
}

TEST(TrunkingRules, AMarkUsedElsewhereIsRefusedAndTheOwnMarkAccepted)
{
    // The predicate knows one taken mark, TGBT, and ignores case. It does not claim ka1, so the
    // unmodified result for ka1 shows that the comparison with the trunking's own mark ignores
    // case as well.
    const auto used = [](const QString& m) { return m.compare(QLatin1String("TGBT"), Qt::CaseInsensitive) == 0; };
    // The blank and the tab are trimmed before the check, as the quoted mark in the message shows.
    // A refusal puts the old mark back on display and leaves modified false, so the caller has
    // nothing to undo.
    TRepKanValidation r = ValideRepKan(QStringLiteral(" tgbt\t"), QStringLiteral("KA1"), used);
    EXPECT_EQ(r.errorText, QStringLiteral("Le repère tgbt est déjà utilisé pour une autre distribution (T3)"));
    EXPECT_EQ(r.display, QStringLiteral("KA1"));
    EXPECT_FALSE(r.modified);
    r = ValideRepKan(QStringLiteral("ka1"), QStringLiteral("KA1"), used);
    EXPECT_TRUE(r.errorText.isEmpty());
    EXPECT_FALSE(r.modified);
    // An empty entry falls back to the current mark; a trunking cannot lose its mark this way.
    r = ValideRepKan(QString(), QStringLiteral("KA1"), used);
    EXPECT_EQ(r.display, QStringLiteral("KA1"));
    r = ValideRepKan(QStringLiteral("KA2"), QStringLiteral("KA1"), used);
    EXPECT_TRUE(r.modified);
    EXPECT_EQ(r.display, QStringLiteral("KA2"));
}

// Each fault needs its conductors: three phases for Ik3, two for Ik2, a
// neutral (or a PEN) for Ik1, a protective conductor (or a PEN) for the earth fault.
TEST(TrunkingRules, EachContentsCarriesTheFaultsOfItsConductors)
{
    // A PEN serves as neutral and protective conductor at once, so 7 carries the same faults as 2.
    // A single phase alone, 10, carries none, and adding a PE, 11, brings the earth fault.
    const struct {
        int contents;
        const char* conductors;
        bool tri, bi, mono, earth;
    } rows[] = {
        {1, "3P+PE", true, true, false, true},   {2, "3P+N+PE", true, true, true, true},
        {3, "3P", true, true, false, false},     {4, "3P+N", true, true, true, false},
        {5, "P+N+PE", false, false, true, true}, {6, "P+N", false, false, true, false},
        {7, "3P+PEN", true, true, true, true},   {8, "2P", false, true, false, false},
        {9, "2P+PE", false, true, false, true},  {10, "1P", false, false, false, false},
        {11, "1P+PE", false, false, false, true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(KanContentsCarry(TKanFault::Tri, r.contents), r.tri) << r.conductors << ": Ik3";
        EXPECT_EQ(KanContentsCarry(TKanFault::Bi, r.contents), r.bi) << r.conductors << ": Ik2";
        EXPECT_EQ(KanContentsCarry(TKanFault::Mono, r.contents), r.mono) << r.conductors << ": Ik1";
        EXPECT_EQ(KanContentsCarry(TKanFault::Earth, r.contents), r.earth) << r.conductors << ": Ief";
    }
    // Code 0 lies below the first contents code, so it checks the lower bound of the rule for the
    // four kinds of fault.
    for (const TKanFault fault : {TKanFault::Tri, TKanFault::Bi, TKanFault::Mono, TKanFault::Earth})
        EXPECT_FALSE(KanContentsCarry(fault, 0)) << "no contents";
}

TEST(TrunkingRules, TheShortCircuitRowsFollowTheContentsAndTheCalculatedValues)
{
    // A row is active when the contents carry the fault and the value is not zero or negative. NaN
    // stays active: value <= 0 is false for it, but so is value > 0, and a rule written the second
    // way would grey the row.
    struct Case {
        TKanFault fault;
        int contents;
        double value;
        bool active;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {TKanFault::Tri, 2, 12.5, true},    {TKanFault::Tri, 5, 12.5, false},  // single-phase: no three-phase fault
        {TKanFault::Tri, 2, 0, false},      {TKanFault::Tri, 2, -1, false},    // not calculated
        {TKanFault::Tri, 2, nan, true},                                        // shown as it is
        {TKanFault::Bi, 8, 3, true},        {TKanFault::Bi, 5, 3, false},
        {TKanFault::Mono, 5, 3, true},      {TKanFault::Mono, 3, 3, false},    // no neutral
        {TKanFault::Earth, 11, 3, true},    {TKanFault::Earth, 4, 3, false},   // no protective conductor
    };
    for (const Case& c : cases)
        EXPECT_EQ(KanIkRowActive(c.fault, c.contents, c.value), c.active)
            << int(c.fault) << " " << c.contents << " " << c.value;

    // The type chooses the kind of panel and the mode chooses the supplies, independently of each
    // other. Types 1 and 3 show the transport panel and 2, 4 and 5 the comb panel; mode 1 shows
    // the normal supply, 3 the backup and 2 both.
    const struct {
        int type, mode;
        bool transport, comb, normal, backup;
    } panels[] = {
        {1, 2, true, false, true, true}, {3, 1, true, false, true, false}, {2, 3, false, true, false, true},
        {4, 1, false, true, true, false}, {5, 2, false, true, true, true},
    };
    for (const auto& p : panels) {
        const TKanIkPanels shown = KanIkPanels(p.type, p.mode);
        EXPECT_EQ(shown.Transport, p.transport) << p.type;
        EXPECT_EQ(shown.Comb, p.comb) << p.type;
        EXPECT_EQ(shown.Normal, p.normal) << p.mode;
        EXPECT_EQ(shown.Backup, p.backup) << p.mode;
    }
}

TEST(TrunkingRules, TheLinksLayingCodesShowTheirDesignationsAfterTheCodePaddedToFourCharacters)
{
    // The codes are separated by tabs. The leading tab and the double tab produce empty fields,
    // which are dropped, so five fields give three codes.
    const QStringList codes = KasLayingCodes(QStringLiteral("\tC\t73A\t\t85B"));
    EXPECT_EQ(codes, (QStringList{QStringLiteral("C"), QStringLiteral("73A"), QStringLiteral("85B")}));
    // Codes are padded to four characters before the designation: C gets three blanks, 73A gets
    // one. The designation list is shorter than the code list, and 85B, which has none, is still
    // listed with its padding.
    EXPECT_EQ(KasLayingDescriptions(codes, {QStringLiteral("Fixé"), QStringLiteral("Enterré")}),
              (QStringList{QStringLiteral("C   Fixé"), QStringLiteral("73A Enterré"), QStringLiteral("85B ")}));
    EXPECT_TRUE(KasLayingCodes(QString()).isEmpty());
    // Coefficients are compared with a tolerance: a difference of 0.00002 counts as equal and one
    // of 0.0002 does not. Rounding to three decimals would part the first pair as 0.816 and 0.817.
    EXPECT_TRUE(SameKanCoefficient(0.81649, 0.81651));
    EXPECT_FALSE(SameKanCoefficient(0.8164, 0.8166));
}

// Builds the chain TGBT, feeder C8, trunking KA1 and tap C9, with KA1 a comb run of length 100. A
// test usually changes the stored KA1, opens the form through Edit, acts on it and reads the
// record back. ReadKan returns a copy, so a change to it counts once SetItems has written it.
class TrunkingEdit : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecCir feeder = Feeder("C8", "TGBT", "KA1", 7);
        feeder.DataSais.CabContenu = TContenu::tc3PNT;
        Add(feeder);
        TRecCir tap = Circuit("C9", "KA1");
        // 70 lies within the run of 100 but beyond the 50 to which a later test shortens it.
        tap.DataSais.DistOrigine = 70;
        Add(tap);
        AddKan("KA1", "C8");
        TRecKan kan = ReadKan();
        kan.KanData.TypDistrKan = 2;
        kan.KanData.LongKan = 100;
        kan.KanData.ContenuKan = TContenu::tc3PNT;
        kan.KanData.DesiKan.setText("Atelier");
        // The tests write to index 1 while ReadKan finds KA1 by its mark. The two agree as long as
        // KA1 is the first trunking of the file, so a test that adds another must keep this order.
        window->KanaPrefs().SetItems(1, kan);
    }
    TRecKan ReadKan()
    {
        TRecKan k{};
        window->KanaPrefs().GetItems(window->KanaPrefs().NoItem(QStringLiteral("KA1")), k);
        return k;
    }
    // Runs ShowKan with act in the user's place. Returning Ok(form) lets the edit be written, and
    // returning false leaves the stored trunking as it was. The result is ShowKan's own, so a test
    // can tell whether the edit went through.
    bool Edit(const std::function<bool(TKanForm&)>& act)
    {
        TKanEditContext ctx{*window, window->KanaPrefs(), act};
        return ShowKan(ctx, QStringLiteral("KA1"), QString());
    }
    // Imitates a typed value: the field is set in the dataset first, then the row's OnChange runs
    // with the new value in place, because setting a field from code does not go through the
    // editor. InspKana is searched before InspDivers. A field found in neither fails the
    // assertion, which leaves this function but not the test that called it.
    static void Type(TKanForm& form, const char* field, const QVariant& value)
    {
        platform::TcxDBEditorRow* row = nullptr;
        for (platform::TcxDBVerticalGrid* g : {form.InspKana, form.InspDivers})
            if (!row)
                row = g->RowByFieldName(QLatin1String(field));
        ASSERT_NE(row, nullptr) << field;
        form.Dataset().FieldByName(QLatin1String(field)).SetValue(value);
        row->Properties().EditProperties().OnChange(row);
    }
    static bool Ok(TKanForm& form)
    {
        // The click runs its handler before it returns, so result() already holds the outcome; an
        // OK that is refused gives false here.
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }
};

TEST_F(TrunkingEdit, The800ATypeGivesItsCostingReferenceAndOkWritesTheTrunking)
{
    EXPECT_TRUE(Edit([](TKanForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Canalisation préfabriquée KA1"));
        // Replaces the types offered by two known ones, so that the choice does not depend on the
        // catalogue files present.
        form.FReferences = {QStringLiteral("630.000000 A"), QStringLiteral("800.000000 A")};
        form.Dataset().FieldByName(QStringLiteral("RefKan")).SetAsString(QStringLiteral("800.000000 A"));
        form.dxTypKanTr->Properties().EditProperties().OnChange(form.dxTypKanTr);
        return Ok(form);
    }));
    const TRecKan k = ReadKan();
    // The costing reference keeps the whole number of the rating: "800.000000 A" becomes "?KanPGO
    // 800A". Picking a type by hand also sets KanForce, and the 2 in ErroneKan marks the trunking
    // for recalculation.
    EXPECT_EQ(k.KanReferencePGO.text(), QStringLiteral("?KanPGO 800A"));
    EXPECT_TRUE(bool(k.KanData.KanForce));
    EXPECT_EQ(k.KanData.RefKan.text(), QStringLiteral("800.000000 A"));
    EXPECT_EQ(k.HorsData.ErroneKan, 2);
    TRecCir c8{};
    // The feeder is read back too, since writing a trunking can touch it: it must still name KA1
    // downstream, and no posted action may be left over.
    ASSERT_TRUE(window->LitCir(QStringLiteral("C8"), c8));
    EXPECT_EQ(c8.CtrlX2.RepAval.text(), QStringLiteral("KA1"));
    EXPECT_TRUE(PostedActions(*window).empty());
}

// The balance unit chosen in the options reaches the powers of a form opened afterwards.
TEST_F(TrunkingEdit, AFormOpenedAfterAChangeOfUnitShowsItsPowersInThatUnit)
{
    // The expected texts are written with a point, which is replaced by the separator in force, so
    // the test holds under a locale with a decimal comma.
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    // The same 35.2941 is expected with two decimals under three suffixes: the unit changes the
    // display format, and the number is not converted.
    for (const auto& [unit, shown] : {std::pair{1, "35.29 kW"}, std::pair{3, "35.29 kVA"}, std::pair{0, "35.29 Ampère"}}) {
        window->FOptCalc.OptBilanPuis.UniteBilan = uint8_t(unit);
        // Passes the new unit on to the display formats. It has to come before Edit, because the
        // check is about a form opened after the change.
        window->DisplayFormatPuissanceChange(false);
        // The init capture makes an ordinary variable of the structured binding, which a lambda
        // could not capture by name before C++20. Inside the lambda shown is the expected text and
        // hides the fixture's message list of the same name.
        Edit([&, shown = shown](TKanForm& form) {
            platform::TField& p = form.Dataset().FieldByName(QStringLiteral("PAutoriseN"));
            p.SetAsFloat(35.2941f);
            EXPECT_EQ(p.DisplayText(), QString::fromUtf8(shown).replace(QLatin1Char('.'), sep));
            return false;
        });
    }
}

// A calculation criterion turned off warns for the circuits downstream; the
// Icw box is no criterion of the circuits and warns of nothing.
TEST_F(TrunkingEdit, ACriterionTurnedOffWarnsOfTheChecksTheDownstreamCircuitsLose)
{
    TRecKan kan = ReadKan();
    // The criteria start turned on, so that turning one off is a real change. The Icw box starts
    // on for the same reason: its silence then means something.
    kan.IsCalcSI = kan.IsCalcDU = kan.IsCalcCI = kan.IsCalcCC = true;
    kan.VerifIcw = true;
    window->KanaPrefs().SetItems(1, kan);
    QStringList notices;
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        shown.clear();
        Type(form, "VerifIcw", false);
        // The list shown is not cleared between the two edits. Had the Icw box warned, its text
        // would be gathered twice and notices would hold three entries, so a size of one proves
        // both its silence and the single warning of the criterion.
        notices << shown;
        Type(form, "IsCalcCI", false);
        notices << shown;
        return Ok(form);
    }));
    ASSERT_EQ(notices.size(), 1) << qPrintable(notices.join(QLatin1Char('|')));
    EXPECT_EQ(notices[0], QStringLiteral("Hors Avis Technique\r\nLe dimensionnement et la vérification Circuits en aval "
                                         "ne seront pas effectués pour le critère  - Contacts indirects\r\n"));
    EXPECT_FALSE(ReadKan().IsCalcCI);
}

// A criterion turned off on the trunking reaches the circuits it feeds when
// the user agrees to give it to them, and only then.
TEST_F(TrunkingEdit, ACriterionTurnedOffReachesTheTapsOnlyWhenTheUserAgrees)
{
    // This option makes the form offer to pass changed criteria on to the circuits. It is set on a
    // copy of the options and handed back to the window before a form is opened.
    TOptCalcul opt = window->FOptCalc;
    opt.OptCalc.TransfertTypCalcCir = true;
    window->SetOptCalcTemp(opt);
    TRecKan kan = ReadKan();
    kan.IsCalcSI = kan.IsCalcDU = kan.IsCalcCI = kan.IsCalcCC = true;
    window->KanaPrefs().SetItems(1, kan);
    TRecCir tap = Circuit("C10", "KA1");
    // The tap starts with its checks on, so that a transfer shows as IsCalcCI going false.
    tap.IsCalcSI = tap.IsCalcDU = tap.IsCalcCI = tap.IsCalcCC = tap.IsVerifIcu = true;
    ASSERT_GT(Add(tap), 0);
    int answer = mrYes;
    QStringList questions;
    // The handler serves both cases and reads answer by reference, so the loop can change the
    // reply without installing it again. Other dialogs, such as the warning about the lost check,
    // are answered with OK and left out of the count.
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& d) {
        const bool transfer = d.instruction.startsWith(QStringLiteral("Appliquer les modifications"));
        if (transfer)
            questions << d.instruction;
        return platform::DialogAnswer{transfer ? answer : mrOk, std::nullopt, QString()};
    });
    struct Case {
        const char* what;
        int answer;
        bool tapChecksIndirectContacts;
    };
    for (const Case& c : {Case{"declined", mrNo, true}, Case{"accepted", mrYes, false}}) {
        SCOPED_TRACE(c.what);
        answer = c.answer;
        questions.clear();
        // The previous pass left the criterion off on KA1, so it is turned on again before the
        // edit. The declined case comes first, because an accepted transfer would leave C10
        // already without the check.
        TRecKan on = ReadKan();
        on.IsCalcCI = true;
        window->KanaPrefs().SetItems(1, on);
        EXPECT_TRUE(Edit([](TKanForm& form) {
            Type(form, "IsCalcCI", false);
            return Ok(form);
        }));
        EXPECT_EQ(questions.size(), 1);
        EXPECT_FALSE(ReadKan().IsCalcCI);
        TRecCir read{};
        ASSERT_TRUE(window->LitCir(QStringLiteral("C10"), read));
        // When declined, C10 keeps its check although KA1 has lost it. When accepted, IsCalcCI
        // goes, and IsCalcDU must stay on in both cases since that criterion was not changed.
        EXPECT_EQ(bool(read.IsCalcCI), c.tapChecksIndirectContacts);
        EXPECT_TRUE(read.IsCalcDU);
    }
}

// The page shows the panels of the run's kind and supplies (the rule's table
// is tested above): a comb run its head, a transport run the end of the run;
// a value calculated is in the normal style, one that is not greyed.
TEST_F(TrunkingEdit, TheShortCircuitPageShowsTheHeadOfACombRunAndGreysWhatIsNotCalculated)
{
    // threePhase, singlePhase and absent are field names looked up in the normal supply's grid.
    // The comb run shows the ICCMTete fields of its head, so an ICCMExtr field of the end of the
    // run must have no row there. A null absent skips that check.
    const struct {
        int type, mode;
        const char* what;
        bool transport, backup;
        const char *threePhase, *singlePhase, *absent;
    } cases[] = {
        {2, 1, "a comb run on its normal supply only", false, false, "ICCMTeteTriKan", "ICCMTeteMonoKan",
         "ICCMExtrTriKan"},
        {1, 2, "a transport run on both supplies", true, true, "ICCMExtrTriKan", "ICCMExtrMonoKan", nullptr},
    };
    for (const auto& c : cases) {
        TRecKan kan = ReadKan();
        kan.KanData.TypDistrKan = uint8_t(c.type);
        kan.HorsData.ModeKan = uint8_t(c.mode);
        // Three-phase values are given for the head and for the end, and the single-phase ones are
        // left uncalculated. One grid then holds an active row and a greyed one side by side.
        kan.ResultKan.ICCMTeteTriKan = 9.5f;
        kan.ResultKan.ICCMExtrTriKan = 4.2f;
        kan.KanEx.Ik2MaxKN = 8.2f;
        window->KanaPrefs().SetItems(1, kan);
        Edit([&c](TKanForm& form) {
            form.SelectPage(QStringLiteral("TSICC_Du"));
            EXPECT_EQ(form.PnlTransport->isHidden(), !c.transport) << c.what;
            EXPECT_EQ(form.PnlPeigne->isHidden(), c.transport) << c.what;
            platform::TcxDBVerticalGrid* normal = c.transport ? form.PnlTransportN : form.PnlPeigneN;
            platform::TcxDBVerticalGrid* backup = c.transport ? form.PnlTransportS : form.PnlPeigneS;
            EXPECT_FALSE(normal->isHidden()) << c.what;
            EXPECT_EQ(backup->isHidden(), !c.backup) << c.what;
            platform::TcxDBEditorRow* tri = normal->RowByFieldName(QLatin1String(c.threePhase));
            platform::TcxDBEditorRow* mono = normal->RowByFieldName(QLatin1String(c.singlePhase));
            // Tested by hand because the lambda returns a bool: ASSERT_NE leaves with a bare
            // return, which does not compile here.
            if (!tri || !mono) {
                ADD_FAILURE() << c.what << ": no short-circuit rows";
                return false;
            }
            // The field of the head is read whichever panel is shown, so the dataset must carry it
            // for a transport run too. 9.5 is exact in a float, which allows a comparison without
            // tolerance.
            EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ICCMTeteTriKan")).Value().toDouble(), 9.5);
            EXPECT_EQ(tri->Tag, 0) << c.what;
            EXPECT_EQ(mono->Tag, 1) << c.what << ": no single-phase value calculated";
            if (c.absent) {
                EXPECT_EQ(normal->RowByFieldName(QLatin1String(c.absent)), nullptr) << c.what;
            }
            return false;
        });
    }
}

TEST_F(TrunkingEdit, TheImpedancePageGreysTheMissingLoopsAndKeepsTheEditsOfTheOtherPages)
{
    TRecKan kan = ReadKan();
    // The contents and the three flags agree that there is neither a neutral nor a protective
    // conductor. Of the loops, the phase-to-phase one of the normal supply is left.
    kan.KanData.ContenuKan = TContenu::tc3P;
    kan.HorsData.KanAvecN = false;
    kan.HorsData.KanAvecT = false;
    kan.HorsData.KanAvecPEN = false;
    // A recognisable value among the stored upstream impedances; it has to come back from the
    // record once the form is accepted.
    kan.InfoData.R1PhPhAmN = 7.0f;
    kan.HorsData.ModeKan = 1;
    window->KanaPrefs().SetItems(1, kan);
    EXPECT_TRUE(Edit([](TKanForm& form) {
        // The edit is made before the page is opened, because opening it reloads the page's data.
        // A reload taken from the stored record would put back "Atelier".
        Type(form, "DesiKan", QStringLiteral("Nouveau"));
        form.SelectPage(QStringLiteral("TSImpedance"));
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("DesiKan")).AsString(), QStringLiteral("Nouveau"))
            << "a pending edit survives the page's reload";
        // The return type is spelled out because the lambda returns a row pointer in one place and
        // nullptr in another, from which no common type can be deduced.
        const auto row = [&form](const char* category) -> platform::TcxCustomRow* {
            for (platform::TcxCustomRow* r : form.InspImpedance->AllRows())
                if (r->objectName() == QLatin1String(category))
                    return r;
            ADD_FAILURE() << category;
            return nullptr;
        };
        // Greyed (tag 1) and folded, or shown with their values.
        const struct {
            const char* category;
            bool shown;
            const char* why;
        } cases[] = {
            {"dxImpedanceN", true, "fed by the normal supply"},
            {"dxPhPhN", true, "three phases"},
            {"dxPhNeN", false, "no neutral"},
            {"dxPhPeN", false, "neither PE nor PEN"},
            {"dxImpedanceS", false, "not fed by the backup supply"},
            {"dxPhPhS", false, "not fed by the backup supply"},
        };
        for (const auto& c : cases) {
            platform::TcxCustomRow* r = row(c.category);
            // The lookup has already reported the missing category, so the loop goes on with the
            // others.
            if (!r)
                continue;
            EXPECT_EQ(r->Tag, c.shown ? 0 : 1) << c.category << ": " << c.why;
            EXPECT_EQ(r->Expanded(), c.shown) << c.category << ": " << c.why;
        }
        // The impedances are computed: never typed, greyed or not.
        for (platform::TcxCustomRow* r : form.InspImpedance->AllRows()) {
            if (auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(r)) {
                EXPECT_TRUE(editor->Properties().EditProperties().ReadOnly) << editor->objectName().toStdString();
            }
        }
        return Ok(form);
    }));
    const TRecKan k = ReadKan();
    EXPECT_EQ(k.KanData.DesiKan.text(), QStringLiteral("Nouveau"));
    EXPECT_EQ(k.InfoData.R1PhPhAmN, 7.0f) << "the stored upstream impedances go back at OK";
}

TEST_F(TrunkingEdit, AShortenedCombRunPullsBackTheTapsBeyondItsEndWithTheCircuitsOfATappedBusbar)
{
    // C10 is a busbar tapped at 90 and C11 a circuit fed from that busbar, JDB1, so C11 has to
    // move together with it. C12 at 30 lies within the shortened run and shows that a tap already
    // inside is left alone.
    TRecCir bar = Busbar("C10", "KA1", "JDB1");
    bar.DataSais.DistOrigine = 90;
    Add(bar);
    TRecCir under = Circuit("C11", "KA1", 2, "JDB1");
    under.DataSais.DistOrigine = 90;
    Add(under);
    TRecCir near = Circuit("C12", "KA1");
    near.DataSais.DistOrigine = 30;
    Add(near);
    EXPECT_TRUE(Edit([](TKanForm& form) {
        Type(form, "LongKan", 50);
        return Ok(form);
    }));
    EXPECT_EQ(ReadKan().KanData.LongKan, 50);
    // With the run cut from 100 to 50, the distances 70, 90 and 90 become 50, the new end, while
    // 30 stays.
    for (const auto& [rep, distance] : {std::pair{"C9", 50}, std::pair{"C10", 50}, std::pair{"C11", 50},
                                        std::pair{"C12", 30}}) {
        TRecCir c{};
        ASSERT_TRUE(window->LitCir(QLatin1String(rep), c)) << rep;
        EXPECT_EQ(c.DataSais.DistOrigine, distance) << rep;
    }
}

TEST_F(TrunkingEdit, OnlyADistributedLoadTrunkingLeavesItsFeederSeveralReceivers)
{
    // With type 2 the feeder's three receivers come back as one; with type 4 the three are kept.
    for (const auto& [type, receivers] : {std::pair{2, 1}, std::pair{4, 3}}) {
        TRecCir c8{};
        ASSERT_TRUE(window->LitCir(QStringLiteral("C8"), c8));
        // EcritCir takes the previous record along with the new one, so the copy has to be made
        // before the change.
        const TRecCir old = c8;
        // Set in both passes, since the first one ends with a single receiver stored.
        c8.DataSais.NbRecept = 3;
        window->EcritCir(QStringLiteral("C8"), c8, &old);
        TRecKan k = ReadKan();
        k.KanData.TypDistrKan = uint8_t(type);
        window->KanaPrefs().SetItems(1, k);
        // An OK without an edit is enough here: the feeder is brought into line with the
        // trunking's type when the form is accepted, not when a field changes.
        Edit([](TKanForm& form) { return Ok(form); });
        ASSERT_TRUE(window->LitCir(QStringLiteral("C8"), c8));
        EXPECT_EQ(c8.DataSais.NbRecept, receivers) << type;
    }
}

TEST_F(TrunkingEdit, TheMarkAloneNeedsNoRecalculationAndCancelWritesNothing)
{
    EXPECT_FALSE(Edit([](TKanForm& form) {
        Type(form, "DesiKan", QStringLiteral("Autre"));
        // The edit is made and then dropped: returning false without a click on OK plays the
        // cancel.
        return false;
    }));
    EXPECT_EQ(ReadKan().KanData.DesiKan.text(), QStringLiteral("Atelier"));
    EXPECT_TRUE(Edit([](TKanForm& form) {
        Type(form, "DesiKan", QStringLiteral("Quai"));
        return Ok(form);
    }));
    EXPECT_EQ(ReadKan().KanData.DesiKan.text(), QStringLiteral("Quai"));
    // A new designation is written but leaves ErroneKan at 0, unlike a change of type or of
    // catalogue, which sets it to 2.
    EXPECT_EQ(ReadKan().HorsData.ErroneKan, 0);
}

TEST_F(TrunkingEdit, AnOkGivesARunWithoutArrivalsItsModeOnTheFirstColumn)
{
    // A run in mode 3 without an arrival in its columns gets the mode, 3, in column 1 at OK. With
    // an arrival of kind 2 in column 3 there is nothing to fill in, so the record is unchanged and
    // Edit returns false.
    struct Case {
        uint8_t third; // arrival kind of the third column
        bool written;
    };
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        TRecKan k = ReadKan();
        k.HorsData.ModeKan = 3;
        // The columns are numbered from 1 to 12. Clearing them also wipes the 3 that the first
        // case wrote in column 1, without which the second case would start from the wrong record.
        for (int col = 1; col <= 12; ++col)
            k.TypColArr.set(col, 0);
        k.TypColArr.set(3, c.third);
        window->KanaPrefs().SetItems(1, k);
        EXPECT_EQ(Edit([](TKanForm& form) { return Ok(form); }), c.written) << int(c.third);
        EXPECT_EQ(ReadKan().TypColArr.at(1), c.written ? 3 : 0) << int(c.third);
        EXPECT_EQ(ReadKan().TypColArr.at(3), c.third);
    }
}

TEST_F(TrunkingEdit, AnOkThatAsksForRecalculationSumsTheRunAgainWithItsNewFactor)
{
    // The load carries 100 with utilisation and simultaneity factors of 1, so the run has a
    // non-zero sum that its own factor, KFoistK, can scale.
    TRecCir load = Circuit("C20", "KA1", 5);
    load.DataSais.CabContenu = TContenu::tc3PNT;
    load.DataResult.IBC = 100;
    load.DataSais.CosPhi = 0.8f;
    load.DataSais.kUtil = 1;
    load.DataSais.KSimult = 1;
    Add(load);
    TRecKan k = ReadKan();
    k.HorsData.ModeKan = 1;
    k.KanData.KFoistK = 1;
    k.KanData.UsKan = 400;
    k.ResultKan.IAutoriseKan = 160;
    window->KanaPrefs().SetItems(1, k);
    float opened = 0;
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        // The sum computed at opening, with a factor of 1, is the base of the comparison below.
        opened = form.FDataKan.ResultKan.SigmaIKan;
        Type(form, "KFoistK", 0.5);
        // The form keeps its record and its dataset side by side, so the recalculation mark is put
        // in both.
        form.FDataKan.HorsData.ErroneKan = 2;
        form.Dataset().FieldByName(QStringLiteral("ErroneKan")).SetValue(2);
        return Ok(form);
    }));
    // Without this check a sum of 0 at opening would make the comparison below pass as 0 against
    // 0.
    ASSERT_GT(opened, 0.0f);
    // Halving the factor must halve the sum. The tolerance is one ten-thousandth of the opening
    // sum, so it scales with the currents.
    EXPECT_NEAR(ReadKan().ResultKan.SigmaIKan, opened * 0.5f, opened * 1e-4f);
}

TEST_F(TrunkingEdit, ATrunkingWithoutAKnownFeederIsRefused)
{
    TRecKan k = ReadKan();
    // SRC is the supply named for TGBT, not a circuit feeding KA1, so the feeder cannot be found
    // and the edit ends with a message before a form is handed to the callback.
    k.KanData.CircAmontKan.setText("SRC");
    window->KanaPrefs().SetItems(1, k);
    bool opened = false;
    // The assignment both records that a form was opened and returns true, so a form opened by
    // mistake would show in the flag and possibly in the result.
    EXPECT_FALSE(Edit([&opened](TKanForm&) { return opened = true; }));
    EXPECT_FALSE(opened);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.value(0).contains(QStringLiteral("(K2)")));
}

TEST_F(TrunkingEdit, AnotherCatalogueFileDropsTheForcedTypeAndAnUnknownTitleChangesNothing)
{
    const QString base = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/");
    TFicConst fic(base, QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
    TCatalogueFiles files(base, &fic, TCatalogueMessage{});
    window->FCatalogues = &files;
    const TStringListConst* list = fic.GetFilesOfTypeEx(TFicConst::IndexOfProt(27, false));
    ASSERT_NE(list, nullptr);
    // The form offers titles while the record stores file names. The title is looked up from the
    // short name, so that the test does not have to spell it.
    const int index = list->ShortNameIndexOf(QStringLiteral("DiziCanalis.kan"));
    ASSERT_GE(index, 0);
    const QString title = list->Strings(index);
    TRecKan k = ReadKan();
    k.KanData.FicConstKan.setText(QStringLiteral("Ancien.kan"));
    k.KanData.RefKan.setText(QStringLiteral("800.000000 A"));
    k.KanData.KanForce = true;
    window->KanaPrefs().SetItems(1, k);
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        EXPECT_EQ(form.MRUCep->Properties().UnboundText, QStringLiteral("Ancien.kan")) << "an unknown file shows its name";
        QChar key = u'x';
        // The handler takes the key by reference and drops it by setting it to 0.
        form.MRUCep->Properties().EditProperties().OnKeyPress(form.MRUCep, key);
        EXPECT_EQ(key, QChar(0)) << "picked, never typed";
        shown.clear();
        // An entry that matches no listed title returns false with a message, and the record keeps
        // its former file.
        EXPECT_FALSE(form.MRUCepValidate(QStringLiteral("../../etc/passwd")));
        EXPECT_EQ(shown, QStringList{QStringLiteral("Fichier ../../etc/passwd non trouvé")});
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("Ancien.kan"));
        // An accepted title stores the file name behind it. The type and its forcing go with the
        // former file, because a reference from one catalogue need not exist in another.
        EXPECT_TRUE(form.MRUCepValidate(title));
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("DiziCanalis.kan"));
        EXPECT_TRUE(form.FDataKan.KanData.RefKan.isEmpty());
        EXPECT_FALSE(bool(form.FDataKan.KanData.KanForce));
        EXPECT_EQ(form.MRUCep->Properties().UnboundText, title);
        EXPECT_FALSE(form.MRUCepValidate(title)) << "the same file again changes nothing";
        return Ok(form);
    }));
    // The window holds a plain pointer to files, a local of this test, so it is cleared before
    // files goes out of scope.
    window->FCatalogues = nullptr;
    const TRecKan after = ReadKan();
    EXPECT_EQ(after.KanData.FicConstKan.text(), QStringLiteral("DiziCanalis.kan"));
    EXPECT_FALSE(bool(after.KanData.KanForce));
    EXPECT_EQ(after.HorsData.ErroneKan, 2) << "another catalogue: to recalculate";
}

TEST_F(TrunkingEdit, TheEvChargingLinkIsNotOfferedUnderTheStandardsWithoutOne)
{
    // Kept for the whole test, so that the shipped data stay in place for the forms opened below.
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    const auto offersLink = [](TKanForm& form) {
        platform::TcxDBEditorRow* row = form.InspKana->RowByFieldName(QStringLiteral("TypDistrKan"));
        // Looks for the value 5, the EV-charging link, among the items and not for its text, so a
        // change of wording does not matter. The cast relies on this row having an image combo
        // box.
        const auto& items = static_cast<platform::TcxImageComboBoxProperties&>(row->Properties().EditProperties()).Items;
        for (int i = 0; i < items.Count(); ++i)
            if (items.Item(i).Value.toInt() == 5)
                return true;
        return false;
    };
    for (const auto& [code, offered] : {std::pair{91, false}, std::pair{0, true}, std::pair{35, false}}) {
        window->FRecCan.DefVar.CODE_NORME = int16_t(code);
        Edit([&, offered = offered, code = code](TKanForm& form) {
            EXPECT_EQ(offersLink(form), offered) << code;
            return false;
        });
    }
}

TEST_F(TrunkingEdit, TheEvLinkIsLaidByCodeWithItsCoefficientButtonsAndItsOwnDefaultCatalogue)
{
    // The two kinds of trunking have separate default files, .kan and .kas; distinct names show
    // which default was taken.
    window->FOptCalc.NameCons.KanFichier.setText(QStringLiteral("Defaut.kan"));
    window->FOptCalc.NameCons.KasFichier.setText(QStringLiteral("Defaut.kas"));
    TRecKan k = ReadKan();
    k.KanData.FicConstKan.setText(QStringLiteral("Ancien.kan"));
    window->KanaPrefs().SetItems(1, k);
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        EXPECT_EQ(form.dxPoseKan->Properties().DataBinding.FieldName, QStringLiteral("PoseKan"));
        EXPECT_TRUE(form.dxKNKan->Visible());
        EXPECT_FALSE(form.dxKNKanS->Visible());
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("Ancien.kan")) << "a .kan file stays";
        // Switching to type 5 binds the laying row to PoseKanS and swaps the coefficient rows for
        // the ones with a button. The .kan file does not suit the new kind, so the default .kas
        // takes its place in the record and in the dataset.
        Type(form, "TypDistrKan", 5);
        EXPECT_EQ(form.dxPoseKan->Properties().DataBinding.FieldName, QStringLiteral("PoseKanS"));
        EXPECT_EQ(form.dxPoseKan->Properties().Caption, QStringLiteral("Pose"));
        EXPECT_FALSE(form.dxKNKan->Visible());
        EXPECT_FALSE(form.dxKTKan->Visible());
        EXPECT_TRUE(form.dxKNKanS->Visible());
        EXPECT_TRUE(form.dxKTKanS->Visible());
        EXPECT_EQ(form.dxKNKanS->Properties().Caption, QStringLiteral("Proximité"));
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("Defaut.kas"));
        EXPECT_EQ(form.Dataset().GetStringField(QStringLiteral("FicConstKan")), QStringLiteral("Defaut.kas"));
        // Going back restores the binding, the caption and the plain rows, but not the former
        // file: Ancien.kan was given up at the first switch, so the default .kan is taken.
        Type(form, "TypDistrKan", 2);
        EXPECT_EQ(form.dxPoseKan->Properties().DataBinding.FieldName, QStringLiteral("PoseKan"));
        EXPECT_EQ(form.dxPoseKan->Properties().Caption, QStringLiteral("Disposition"));
        EXPECT_TRUE(form.dxKNKan->Visible());
        EXPECT_FALSE(form.dxKTKanS->Visible());
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("Defaut.kan"));
        // Left on the link, so that OK writes type 5 together with its .kas file.
        Type(form, "TypDistrKan", 5);
        return Ok(form);
    }));
    const TRecKan after = ReadKan();
    EXPECT_EQ(after.KanData.TypDistrKan, 5);
    EXPECT_EQ(after.KanData.FicConstKan.text(), QStringLiteral("Defaut.kas"));
}

TEST_F(TrunkingEdit, AVdeLayingOfTheEvLinkSetsTheProximityToOneAndAsksForItByHand)
{
    TRecKan k = ReadKan();
    k.KanData.TypDistrKan = 5;
    // Starts from a coefficient other than 1 and from laying code C, so that the reset to 1 can be
    // seen.
    k.KanData.KNKan = 0.7f;
    k.PoseKanS.setText(QStringLiteral("C"));
    window->KanaPrefs().SetItems(1, k);
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        // A standard with the VDE methods (the method lists, read at opening, reset it here).
        window->FRecCan.DefVar.CODE_NORME = 'e';
        // Messages from the opening are dropped, so that the reminder found below comes from the
        // change of laying.
        shown.clear();
        form.Dataset().FieldByName(QStringLiteral("PoseKanS")).SetAsString(QStringLiteral("73A"));
        form.dxPoseKan->Properties().EditProperties().OnChange(form.dxPoseKan);
        EXPECT_EQ(form.FDataKan.PoseKanS.text(), QStringLiteral("73A"));
        // The stored 0.7 was set for the previous laying, so it goes back to a neutral 1 until the
        // user enters the value asked for in the message.
        EXPECT_FLOAT_EQ(form.FDataKan.KanData.KNKan, 1.0f);
        EXPECT_TRUE(shown.contains(QStringLiteral("Veuillez saisir manuellement les coefficients de proximité selon "
                                                  "les tables de la norme VDE 276-1000.")))
            << shown.join(QLatin1Char('|')).toStdString();
        return Ok(form);
    }));
    const TRecKan after = ReadKan();
    EXPECT_EQ(after.PoseKanS.text(), QStringLiteral("73A"));
    EXPECT_FLOAT_EQ(after.KanData.KNKan, 1.0f);
    EXPECT_EQ(after.HorsData.ErroneKan, 2);
}

TEST_F(TrunkingEdit, TheLinksTemperatureButtonTurnsTheAmbientTemperatureIntoItsCoefficient)
{
    // The reference temperature of the coefficient. A stored KTKan of 1 means no correction, so
    // the dialog has to propose this 30.
    window->FRecCan.DefVar.T_AIR = 30;
    TRecKan k = ReadKan();
    k.KanData.TypDistrKan = 5;
    k.KanData.KTKan = 1.0f;
    k.PoseKanS.setText(QStringLiteral("C"));
    window->KanaPrefs().SetItems(1, k);
    QString asked;
    // Tells the input dialog, answered with 50, from plain messages, which are gathered in shown
    // and answered with OK.
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        if (s.kind == QLatin1String("input")) {
            // Joins title, prompt and proposed value, so that a single comparison covers the
            // three.
            asked = s.title + QLatin1Char('|') + s.content + QLatin1Char('|') + s.value;
            return platform::DialogAnswer{mrOk, std::nullopt, QStringLiteral("50")};
        }
        shown << s.content;
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        auto& button = static_cast<platform::TcxButtonEditProperties&>(form.dxKTKanS->Properties().EditProperties());
        button.OnButtonClick(form.dxKTKanS, 0);
        EXPECT_EQ(asked, QStringLiteral("Calcul coefficient de température|T° ambiante des locaux traversés par les "
                                        "câbles de -30 à 90°C)|30"))
            << "a coefficient of 1 stands for the reference temperature";
        // With 50 typed, a reference of 30 and 90 as the upper temperature: (90 - 50) / (90 - 30)
        // = 40 / 60, whose square root is about 0.816.
        EXPECT_NEAR(form.FDataKan.KanData.KTKan, std::sqrt(40.0 / 60.0), 1e-5);
        EXPECT_TRUE(form.Modified());
        return Ok(form);
    }));
    const TRecKan after = ReadKan();
    EXPECT_NEAR(after.KanData.KTKan, std::sqrt(40.0 / 60.0), 1e-5);
    EXPECT_EQ(after.HorsData.ErroneKan, 2);
}

TEST_F(TrunkingEdit, CheckingTheForcedTypeKeepsItWithoutRecalculationAndClearingItOffersTheTypesAgain)
{
    TRecKan k = ReadKan();
    k.KanData.RefKan.setText(QStringLiteral("800.000000 A"));
    window->KanaPrefs().SetItems(1, k);
    // Sets the box in the dataset, then runs its handler, so the handler sees the new state.
    // KanForce is changed through its own row, dxTypKGforce.
    const auto toggle = [](TKanForm& form, bool on) {
        form.Dataset().FieldByName(QStringLiteral("KanForce")).SetValue(on);
        form.dxTypKGforce->Properties().EditProperties().OnChange(form.dxTypKGforce);
    };
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        // "stale" is no real type. Whether it survives tells whether the list of types was built
        // again.
        form.FReferences = {QStringLiteral("stale")};
        toggle(form, true);
        EXPECT_TRUE(bool(form.FDataKan.KanData.KanForce));
        EXPECT_EQ(form.FReferences, QStringList{QStringLiteral("stale")}) << "checked: read back only";
        EXPECT_TRUE(form.Modified()) << "OK keeps the box";
        return Ok(form);
    }));
    TRecKan after = ReadKan();
    EXPECT_TRUE(bool(after.KanData.KanForce));
    // Checking the box keeps the type already in use, so the result still holds and no
    // recalculation is marked.
    EXPECT_NE(after.HorsData.ErroneKan, 2);
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        form.FReferences = {QStringLiteral("stale")};
        toggle(form, false);
        EXPECT_TRUE(form.Modified());
        EXPECT_FALSE(bool(form.FDataKan.KanData.KanForce));
        EXPECT_FALSE(form.FReferences.contains(QStringLiteral("stale"))) << "the list is built again";
        return Ok(form);
    }));
    after = ReadKan();
    EXPECT_FALSE(bool(after.KanData.KanForce));
    // Clearing the box gives the choice of type back to the calculation, so the trunking has to be
    // calculated again.
    EXPECT_EQ(after.HorsData.ErroneKan, 2);
}

TEST_F(TrunkingEdit, TheSchematicPageTakesTheIncomingTerminalBlockAndUnwiringClearsItsTerminals)
{
    // The block starts wired, forced and with two extra terminals, so that the clearing at
    // unwiring is visible in the record.
    TRecKan k = ReadKan();
    k.Bornier.CablageBorne = true;
    k.Bornier.ForceBorne = true;
    k.Bornier.NbBornesSup = 2;
    k.Bornier.BorneNum.setText(QStringLiteral("X4"));
    window->KanaPrefs().SetItems(1, k);
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSSchematique")));
        EXPECT_EQ(form.ItemsPanel->Items(), (QStringList{QStringLiteral("Canalisation préfabriquée"), QStringLiteral("Ik/ΔU"),
                                      QStringLiteral("Impédances"), QStringLiteral("Intensités"),
                                      QStringLiteral("Schématique"), QStringLiteral("Options")}));
        platform::TcxDBEditorRow* name = form.InspSchematique->RowByFieldName(QStringLiteral("NumBornier"));
        if (!name) {
            ADD_FAILURE() << "no terminal-block name row";
            return false;
        }
        EXPECT_FALSE(name->Properties().EditProperties().ReadOnly) << "wired: the block's editors are open";
        // The last entry is the one that creates a new block; the names already known come before
        // it.
        const auto& items = static_cast<platform::TcxComboBoxProperties&>(name->Properties().EditProperties()).Items;
        EXPECT_FALSE(items.isEmpty());
        EXPECT_EQ(items.value(items.size() - 1), QStringLiteral("Nouveau bornier ..."));
        // OnValidate takes the value, the text and the error flag by reference and may rewrite
        // them, so they are passed as variables and the value is checked afterwards.
        QVariant typed = QStringLiteral("XK1");
        QString text;
        bool error = false;
        name->Properties().EditProperties().OnValidate(name, typed, text, error);
        EXPECT_EQ(typed.toString(), QStringLiteral("XK1"));
        EXPECT_EQ(form.FDataKan.Bornier.NumBornier.text(), QStringLiteral("XK1"));
        EXPECT_EQ(form.FDataKan.Bornier.BorneNum.text(), QString()) << "a new block numbers its terminals again";
        const std::vector<TPostedAction>& actions = PostedActions(*window);
        // An EXPECT followed by an if replaces ASSERT_GT, which cannot be used in a lambda that
        // returns a bool; the index below must not go past the end.
        EXPECT_GT(actions.size(), std::size_t(kPostedSlotNormal));
        if (actions.size() > std::size_t(kPostedSlotNormal)) {
            // The posted action carries a trunking record of its own, and that record must already
            // have the new block name.
            EXPECT_EQ(actions[kPostedSlotNormal].Rec.as<TRecKan>().Bornier.NumBornier.text(), QStringLiteral("XK1"));
        }
        // Unwiring locks the editors and clears the extra terminals and the forcing. The block's
        // name, XK1, is kept, so wiring it again would find it.
        form.Dataset().FieldByName(QStringLiteral("CablageBorne")).SetValue(false);
        platform::TcxDBEditorRow* wired = form.InspSchematique->RowByFieldName(QStringLiteral("CablageBorne"));
        wired->Properties().EditProperties().OnChange(wired);
        EXPECT_TRUE(name->Properties().EditProperties().ReadOnly);
        EXPECT_EQ(form.FDataKan.Bornier.NbBornesSup, 0);
        return Ok(form);
    }));
    const TRecKan after = ReadKan();
    EXPECT_FALSE(bool(after.Bornier.CablageBorne));
    EXPECT_FALSE(bool(after.Bornier.ForceBorne));
    EXPECT_EQ(after.Bornier.NbBornesSup, 0);
    EXPECT_EQ(after.Bornier.NumBornier.text(), QStringLiteral("XK1"));
    EXPECT_NE(after.HorsData.ErroneKan, 2) << "the drawing alone needs no recalculation";
}

TEST_F(TrunkingEdit, ADimensionOfTheRunAsksForThePhasesToBeBalancedAgain)
{
    // A new designation raises neither flag, a new length asks for balancing, and a new diversity
    // factor asks for balancing and for the factor to be applied to the switchboard level too.
    const struct {
        const char* field;
        QVariant value;
        bool balance, diversity;
    } cases[] = {
        {"DesiKan", QStringLiteral("Hall"), false, false},
        {"LongKan", 80, true, false},
        {"KFoistK", 0.8, true, true},
    };
    for (const auto& c : cases) {
        // Both flags belong to the window, not to the form, so they are cleared before a case or
        // the previous one would show through.
        window->FaEquilibrer = false;
        window->FApplykFoist2JdbQ = false;
        Edit([&](TKanForm& form) {
            Type(form, c.field, c.value);
            EXPECT_TRUE(form.Modified()) << c.field;
            // The form is cancelled, yet the flags are tested below: they are raised by the edit
            // itself and do not wait for OK.
            return false;
        });
        EXPECT_EQ(window->FaEquilibrer, c.balance) << c.field;
        EXPECT_EQ(window->FApplykFoist2JdbQ, c.diversity) << c.field;
    }
}

// The label names the trunking's part in a vital supply with the shipped
// pick list of "VitalKan".
TEST_F(TrunkingEdit, TheVitalLabelShowsTheTrunkingsKindUnderTheVitalSupplyStandardsOnly)
{
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    // The label needs both a standard with vital supplies and a kind other than tvNeant. Code 104
    // with tvNeant fails the second condition and code 15 with tvSecurite the first; both leave
    // the label empty and hidden.
    const struct {
        int code;
        TTypeVital vital;
        const char* text;
    } cases[] = {{104, TTypeVital::tvCritique, "Canalisation critique"},
                 {230, TTypeVital::tvSecurite, "Canalisation de sécurité"},
                 {104, TTypeVital::tvNeant, ""},
                 {15, TTypeVital::tvSecurite, ""}};
    for (const auto& c : cases) {
        window->FRecCan.DefVar.CODE_NORME = int16_t(c.code);
        TRecKan k = ReadKan();
        k.VitalKan = c.vital;
        window->KanaPrefs().SetItems(1, k);
        Edit([&](TKanForm& form) {
            EXPECT_EQ(form.LblKanVital->text(), QString::fromUtf8(c.text)) << c.code;
            EXPECT_EQ(!form.LblKanVital->isHidden(), *c.text != 0) << c.code;
            return false;
        });
    }
}

TEST_F(TrunkingEdit, TheLoadedNeutralAndTheBondingLinkRowsShowWhereTheyApply)
{
    // The loaded-neutral row follows the feeder's contents: of these, tc3PT alone has no neutral
    // and hides it. The bonding row depends on the standard and the earthing scheme together:
    // under code 104 scheme 1 shows it and scheme 2 does not, and under code 0 scheme 1 does not
    // either.
    const struct {
        TContenu feeder;
        int code, schema;
        bool loadedNeutral, bonding;
    } cases[] = {
        {TContenu::tc3PNT, 104, 1, true, true},   {TContenu::tc3PPEN, 9, 3, true, true},
        {TContenu::tc3PT, 104, 1, false, true},   {TContenu::tc3PN, 104, 2, true, false},
        {TContenu::tc3PNT, 0, 1, true, false},
    };
    for (const auto& c : cases) {
        TRecCir c8{};
        ASSERT_TRUE(window->LitCir(QStringLiteral("C8"), c8));
        const TRecCir old = c8;
        // The feeder's record is changed and KA1 is left as the fixture stored it, so the form has
        // to look at C8 to decide on the neutral.
        c8.DataSais.CabContenu = c.feeder;
        window->EcritCir(QStringLiteral("C8"), c8, &old);
        window->FNormale->FData.Schema = uint8_t(c.schema);
        window->FRecCan.DefVar.CODE_NORME = int16_t(c.code);
        Edit([&](TKanForm& form) {
            EXPECT_EQ(form.dxKNeuCharge->Visible(), c.loadedNeutral) << int(c.feeder);
            EXPECT_EQ(form.dxIsRaccToLEP->Visible(), c.bonding) << c.code << " " << c.schema;
            return false;
        });
    }
}

TEST_F(TrunkingEdit, TheIcwCheckAndTheNoLoadVoltageShowUnderTheStandardsThatUseThem)
{
    // The two rows have separate conditions. The Icw check depends on the code, here 122 and 235.
    // The no-load voltage depends on the coefficient: 1.05 shows it, while 1 and 0 hide it.
    const struct {
        int code;
        float coefUVide;
        bool icw, noLoad;
    } cases[] = {{122, 1.0f, true, false}, {235, 1.05f, true, true}, {104, 1.05f, false, true}, {0, 0.0f, false, false}};
    for (const auto& c : cases) {
        window->FRecCan.DefVar.CODE_NORME = int16_t(c.code);
        window->FRecCan.DefVar.COEF_U_VIDE = c.coefUVide;
        Edit([&](TKanForm& form) {
            EXPECT_EQ(form.cxDBVerifIcw->Visible(), c.icw) << c.code;
            EXPECT_EQ(form.dxU0Kan->Visible(), c.noLoad) << c.coefUVide;
            return false;
        });
    }
}

TEST_F(TrunkingEdit, TheRecentCatalogueFilesAreThoseOfTheTrunkingsKindAndKeptAfterTheForm)
{
    // One list per kind of trunking, with different contents, so that a mix-up between them shows.
    SetRecentList(QStringLiteral("MRUCep"), {QStringLiteral("Canalisations A")});
    SetRecentList(QStringLiteral("MRUCepKas"), {QStringLiteral("Liaisons B")});
    Edit([&](TKanForm& form) {
        EXPECT_EQ(form.FRecentCep, QStringList{QStringLiteral("Canalisations A")});
        // Imitates a file picked in the form. The change of type that follows must store this list
        // before it loads the other, or the new entry would be lost.
        form.FRecentCep.prepend(QStringLiteral("Canalisations C"));
        Type(form, "TypDistrKan", 5);
        EXPECT_EQ(form.FRecentCep, QStringList{QStringLiteral("Liaisons B")}) << "an EV-charging link's files";
        form.FRecentCep.prepend(QStringLiteral("Liaisons D"));
        // The edit is cancelled and the lists are still expected back with their additions: they
        // are a convenience of the user and no part of the trunking.
        return false;
    });
    EXPECT_EQ(RecentList(QStringLiteral("MRUCep")),
              (QStringList{QStringLiteral("Canalisations C"), QStringLiteral("Canalisations A")}));
    EXPECT_EQ(RecentList(QStringLiteral("MRUCepKas")),
              (QStringList{QStringLiteral("Liaisons D"), QStringLiteral("Liaisons B")}));
    // The lists are not held by this test's project, so they are emptied for the tests that
    // follow.
    SetRecentList(QStringLiteral("MRUCep"), {});
    SetRecentList(QStringLiteral("MRUCepKas"), {});
}

TEST_F(TrunkingEdit, TheBalanceOfEachSupplyShowsAndItsPhasesAreClearedWhileBalancingIsPending)
{
    // While balancing is pending, the phase currents of a supply in use are outdated and cleared.
    // A supply that is not in use keeps its figures: mode 1 clears IPh1N and leaves the 7 of
    // IPh3S. Without a pending balance both are kept.
    const struct {
        uint8_t mode;
        bool pending, normal, backup, normalCleared, backupCleared;
    } cases[] = {
        {1, true, true, false, true, false},
        {2, true, true, true, true, true},
        {3, true, false, true, false, true},
        {2, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        window->FaEquilibrer = c.pending;
        TRecKan k = ReadKan();
        k.HorsData.ModeKan = c.mode;
        k.ITotalDistEquil.IPh1N = 12;
        k.ITotalDistEquil.IPh3S = 7;
        window->KanaPrefs().SetItems(1, k);
        // Built directly and not through Edit, so that the form's record can be examined as
        // FirstInit leaves it.
        TKanForm form(*window);
        form.FirstInit(k, c.mode, true, nullptr);
        platform::TcxCustomRow* normal = nullptr;
        platform::TcxCustomRow* backup = nullptr;
        platform::TcxCustomRow* pendingN = nullptr;
        for (platform::TcxCustomRow* r : form.InspIntensite->AllRows()) {
            if (r->objectName() == QLatin1String("PnlIntensitesN"))
                normal = r;
            if (r->objectName() == QLatin1String("PnlIntensitesS"))
                backup = r;
            if (r->objectName() == QLatin1String("LblAEquilibrerN"))
                pendingN = r;
        }
        ASSERT_TRUE(normal && backup && pendingN);
        EXPECT_EQ(normal->Visible(), c.normal) << int(c.mode);
        EXPECT_EQ(backup->Visible(), c.backup) << int(c.mode);
        EXPECT_EQ(pendingN->Visible(), c.pending && c.normal) << int(c.mode);
        EXPECT_EQ(form.FDataKan.ITotalDistEquil.IPh1N, c.normalCleared ? 0.0f : 12.0f) << int(c.mode);
        EXPECT_EQ(form.FDataKan.ITotalDistEquil.IPh3S, c.backupCleared ? 0.0f : 7.0f) << int(c.mode);
        // Starts at -1, which is none of the expected values, so a field that is not read cannot
        // pass for a cleared one.
        float shown = -1;
        form.Dataset().GetFieldValue(QStringLiteral("IPh1N"), shown);
        EXPECT_EQ(shown, form.FDataKan.ITotalDistEquil.IPh1N) << "the dataset shows the record";
    }
}

TEST_F(TrunkingEdit, ANumberTypedMarksTheFormAndStaysWithinItsFieldWhileAReadOnlyFormDropsTheKeys)
{
    TRecKan k = ReadKan();
    TKanForm form(*window);
    form.FirstInit(k, 1, true, nullptr);
    platform::TcxDBEditorRow* length = form.InspKana->RowByFieldName(QStringLiteral("LongKan"));
    ASSERT_NE(length, nullptr);
    QVariant typed = QStringLiteral("120 m");
    QString text;
    bool error = false;
    length->Properties().EditProperties().OnValidate(length, typed, text, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(typed.toString(), QStringLiteral("120")) << "the unit typed after the number goes";
    EXPECT_TRUE(form.Modified());
    QChar key = u'5';
    length->Properties().EditProperties().OnKeyPress(length, key);
    EXPECT_EQ(key, QChar(u'5'));
    TKanForm view(*window);
    // The third argument tells whether the trunking may be edited; it was true for the form above.
    // The same key 5, which that form let through, must come back as 0 here.
    view.FirstInit(k, 1, false, nullptr);
    platform::TcxDBEditorRow* viewLength = view.InspKana->RowByFieldName(QStringLiteral("LongKan"));
    viewLength->Properties().EditProperties().OnKeyPress(viewLength, key);
    EXPECT_EQ(key, QChar(0)) << "a form that does not edit the trunking takes no key";
    EXPECT_FALSE(view.Modified());
}

TEST_F(TrunkingEdit, ADecimalKeyTypedInACoefficientIsTheLocalesSeparatorOnceOnly)
{
    // Forces a decimal comma for the length of the test, whatever the machine's locale. It is
    // declared before the form, so it is undone after the form is destroyed.
    const platform::FormatSettingsScope comma{[] {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.DecimalSeparator = QLatin1Char(',');
        return fs;
    }()};
    TKanForm form(*window);
    form.FirstInit(ReadKan(), 1, true, nullptr);
    form.show();
    platform::TcxDBEditorRow* coefficient = form.InspKana->RowByFieldName(QStringLiteral("KTKan"));
    ASSERT_NE(coefficient, nullptr);
    struct Case {
        const char* text;
        char typed;
        QChar kept;
    };
    // A point typed in an empty text becomes the comma and a comma after 0 is kept. In "0,8" a
    // second separator is dropped, while a digit still passes.
    const Case cases[] = {{"", '.', QLatin1Char(',')}, {"0", ',', QLatin1Char(',')}, {"0,8", '.', QChar(0)},
                          {"0,8", '5', QLatin1Char('5')}};
    for (const Case& c : cases) {
        // ShowEdit opens the editor on the focused row, so the focus has to be set first.
        form.InspKana->SetFocusedRow(coefficient);
        form.InspKana->ShowEdit();
        platform::TcxInplaceEditor* editor = form.InspKana->InplaceEditor();
        ASSERT_NE(editor, nullptr);
        // The handler decides from the text being edited, so the text is put in the editor and not
        // in the dataset.
        editor->SetValue(QString::fromLatin1(c.text));
        QChar key = QLatin1Char(c.typed);
        coefficient->Properties().EditProperties().OnKeyPress(coefficient, key);
        EXPECT_EQ(key, c.kept) << c.text << " " << c.typed;
        // Closes the editor, so that the next case opens it afresh and does not inherit this text.
        form.InspKana->HideEdit();
    }
}

TEST_F(TrunkingEdit, TheLinksProximityButtonTakesTheCoefficientConfirmedInTheProximityDialog)
{
    TRecKan k = ReadKan();
    k.KanData.TypDistrKan = 5;
    k.KanData.KNKan = 0.7f;
    k.PoseKanS.setText(QStringLiteral("73A"));
    window->KanaPrefs().SetItems(1, k);
    QStringList asked;
    // Takes the place of the proximity dialog. It writes its outputs on both calls but confirms
    // the first one alone, so the second call checks that values written by a cancelled dialog are
    // ignored.
    SaisieCoefProximiteKana() = [&](TProjectDocument&, const QString& file, const QString& pose, float& kn,
                                    TCirParal& prox) {
        asked << (file.isEmpty() ? QStringLiteral("-") : file) + QLatin1Char('|') + pose;
        kn = 0.55f;
        prox.NbCirParal = 4;
        return asked.size() == 1; // the second time the dialog is cancelled
    };
    EXPECT_TRUE(Edit([&](TKanForm& form) {
        window->FRecCan.DefVar.CODE_NORME = 'e';
        auto& button = static_cast<platform::TcxButtonEditProperties&>(form.dxKNKanS->Properties().EditProperties());
        button.OnButtonClick(form.dxKNKanS, 0);
        EXPECT_FLOAT_EQ(form.FDataKan.KanData.KNKan, 0.55f);
        EXPECT_TRUE(form.Modified());
        // Differs from the 0.55 that the dialog writes, so a cancelled dialog whose value was
        // taken all the same would be noticed.
        form.Dataset().FieldByName(QStringLiteral("KNKan")).SetValue(0.6);
        button.OnButtonClick(form.dxKNKanS, 0);
        float shown = 0;
        form.Dataset().GetFieldValue(QStringLiteral("KNKan"), shown);
        EXPECT_FLOAT_EQ(shown, 0.6f) << "cancelled: nothing taken";
        // Puts the confirmed coefficient back, so that OK writes the value from the first dialog.
        form.Dataset().FieldByName(QStringLiteral("KNKan")).SetValue(0.55);
        return Ok(form);
    }));
    // The hook outlives this test, and its lambda refers to the local list asked, so it is emptied
    // before that list goes away.
    SaisieCoefProximiteKana() = {};
    EXPECT_EQ(asked.value(0), QStringLiteral("-|73A")) << "a VDE method's coefficients are typed, without a file";
    const TRecKan after = ReadKan();
    EXPECT_FLOAT_EQ(after.KanData.KNKan, 0.55f);
    EXPECT_EQ(after.CoefProx.NbCirParal, 4);
    EXPECT_EQ(after.HorsData.ErroneKan, 2);
}

TEST_F(TrunkingEdit, TheTypesOfferedComeFromTheTrunkingsOwnCatalogueFile)
{
    // The base folder is shared by the whole program, so the former one is kept here and put back
    // at the end.
    const QString oldBase = Folders().GetRepBase();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    window->FRecCan.DtaCons = std::make_shared<TDtaCons>();
    // Pretends that another file is loaded, so that the opening has to notice the difference and
    // read the trunking's own file.
    window->FRecCan.DtaCons->Kan.Fic = QStringLiteral("Autre.kan");
    TRecKan k = ReadKan();
    k.KanData.FicConstKan.setText(QStringLiteral("DiziCanalis.kan"));
    window->KanaPrefs().SetItems(1, k);
    // Opening the form is enough to load the catalogue; nothing is edited or accepted.
    Edit([&](TKanForm&) { return false; });
    EXPECT_EQ(window->FRecCan.DtaCons->Kan.Fic, QStringLiteral("DiziCanalis.kan"));
    EXPECT_GT(window->FRecCan.DtaCons->Kan.nb, 0) << "its types read";
    // A trunking without a file takes the one loaded.
    k.KanData.FicConstKan.setText(QString());
    // This part relies on the opening above, which left DiziCanalis.kan loaded; the form takes
    // that name for a trunking that has none.
    window->KanaPrefs().SetItems(1, k);
    Edit([&](TKanForm& form) {
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("DiziCanalis.kan"));
        return false;
    });
    window->FRecCan.DtaCons.reset();
    Folders().SetRepBase(oldBase);
}

} // namespace
} // namespace fer::circuittest
