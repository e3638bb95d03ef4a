/*
 * Plays a user's edits on the board and transformer forms and checks what reaches the project
 * window. In the edit tests a lambda stored in run acts on the open form and answers whether it
 * was accepted; ShowBoard reaches it through the context from Context(), whose callbacks also
 * store the written records. The test then reads the records back from the window, or looks at the
 * messages collected in shown. run must be set before ShowBoard, because calling an empty
 * std::function throws. Other tests call the mark rule, the voltage format and the transformer
 * load directly, or build a form without ShowBoard.
 */
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "boardforms/transformer_form.h"
#include "boardforms/board_mark_rule.h"
#include "boardforms/transformer_feeder_load.h"
#include "controls/items_panel.h"
#include "boards/board_list.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "projectwindow/tests/shipped_data_module.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace fer::circuittest {
namespace {

class BoardEdit : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecTab td1 = Board("TD1", "F1");
        td1.TabData.DesiTab.setText("Ancien");
        td1.TabData.UsTab = 400;
        Add(td1);
        // F1 starts with X as its downstream mark, so a test that finds TD1 or TD8 there knows
        // that the edit put it there.
        Add(Feeder("F1", "TGBT", "X"));
    }

    // The callbacks capture the fixture, so a context must not outlive its test. Board records are
    // noted in written before they are stored, which lets a test count the writes; UPS records are
    // stored without being noted.
    TBoardEditContext Context()
    {
        return TBoardEditContext{*window, window->Tableaux(), window->AsiList(),
                                 [this](int index, const TRecTab& rec) {
                                     written.push_back(rec);
                                     window->EcritTab(index, rec);
                                 },
                                 [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                                 [this](TDistributionFormBase& form) { return run(form); }};
    }

    // The user types in a row of the board page, as the grid's editor does.
    // The row of a field on any page of the form.
    static platform::TcxDBEditorRow* RowOf(TDistributionFormBase& form, const QString& field)
    {
        // findChildren searches the whole widget tree, so rows on pages that are not in front are
        // found too. The first grid holding the field wins; null means that no grid has it.
        for (QTreeView* view : form.findChildren<QTreeView*>())
            if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                if (platform::TcxDBEditorRow* row = grid->RowByFieldName(field))
                    return row;
        return nullptr;
    }
    template <typename V>
    static void Type(TDistributionFormBase& form, const QString& field, const V& value)
    {
        // The value goes into the dataset first, then the row's change handler is called by hand,
        // so the handler finds the new value in place. The assertion leaves this helper alone on
        // failure: the calling lambda goes on with its next line.
        form.Dataset().SetFieldValue(field, value);
        platform::TcxDBEditorRow* row = RowOf(form, field);
        ASSERT_NE(row, nullptr) << field.toStdString();
        row->Properties().EditProperties().OnChange(row);
    }

    static bool Ok(TDistributionFormBase& form)
    {
        // click() runs the connected handlers before it returns, so result() already tells whether
        // the form accepted. An OK that the form refuses gives false.
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }

    // Reads the stored record, not the one a form holds. NoItem gives 0 for a mark that is not in
    // the list, so ask for boards that exist.
    TRecTab ReadBoard(const QString& mark)
    {
        TRecTab rec{};
        window->LitTab(window->Tableaux().NoItem(mark), rec);
        return rec;
    }

    // Plays the user on the open form; its answer goes back to ShowBoard as accepted or cancelled.
    std::function<bool(TDistributionFormBase&)> run;
    // The board records in the order they were handed over for storing.
    std::vector<TRecTab> written;
};

TEST_F(BoardEdit, CancelWritesNothing)
{
    run = [](TDistributionFormBase& form) {
        Type(form, QStringLiteral("DesiTab"), QStringLiteral("Nouveau"));
        // False stands for Cancel. The designation has been changed in the form by then, so an
        // empty written shows that the change was dropped and not that there was none.
        return false;
    };
    TBoardEditContext ctx = Context();
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(ReadBoard("TD1").TabData.DesiTab.text(), QStringLiteral("Ancien"));
    EXPECT_TRUE(PostedActions(*window).empty());
}

TEST_F(BoardEdit, OkWritesTheBoardAndItsFeeder)
{
    run = [](TDistributionFormBase& form) {
        Type(form, QStringLiteral("DesiTab"), QStringLiteral("Nouveau"));
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    // Three actions are queued beforehand; without them the empty queue at the end would prove
    // nothing.
    PostedActions(*window).resize(3);
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    // A single write is part of the rule: the board must not be stored once for its data and again
    // for its feeder.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(ReadBoard("TD1").TabData.DesiTab.text(), QStringLiteral("Nouveau"));
    // The feeder now feeds the board by its mark.
    TRecCir f1{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), f1));
    EXPECT_EQ(f1.CtrlX2.RepAval.text(), QStringLiteral("TD1"));
    // The posted actions were carried out and dropped.
    EXPECT_TRUE(PostedActions(*window).empty());
}

TEST_F(BoardEdit, OkWithoutAnyChangeWritesNothing)
{
    run = [](TDistributionFormBase& form) { return Ok(form); };
    TBoardEditContext ctx = Context();
    // The form is accepted here and ShowBoard still gives false, so its result tells of a change
    // made, not of the button pressed.
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    EXPECT_TRUE(written.empty());
}

// A board whose single-line view has no arrival column yet gets its mode on
// the first column when it is written.
TEST_F(BoardEdit, ABoardWithoutArrivalColumnTakesItsModeWhenWritten)
{
    TRecTab td2 = Board("TD2", "F2");
    td2.HorsData.ModeTab = 3;
    Add(td2);
    Add(Feeder("F2", "TGBT", "TD2"));
    run = [](TDistributionFormBase& form) {
        Type(form, QStringLiteral("DesiTab"), QStringLiteral("Atelier"));
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD2"), QString()));
    ASSERT_EQ(written.size(), 1u);
    // Both the record handed over and the stored one are checked: the mode is already in place
    // when the callback gets the record, at index 1, the first column.
    EXPECT_EQ(written[0].TypColArr.at(1), 3);
    EXPECT_EQ(ReadBoard("TD2").TypColArr.at(1), 3);
}

// The load of an LV/LV transformer follows its feeder's consumption, in the
// record given or in the transformer the feeder supplies; other circuits
// give nothing.
TEST_F(BoardEdit, TheTransformersLoadIsItsFeedersConsumption)
{
    TRecTab tr = Board("TR1", "T1");
    tr.DebR.tRec = kRecTransfo;
    tr.BilanData.PTrBT = 100;
    Add(tr);
    // T1 is built with 9 as its last argument and F1 further down without it. That is the
    // difference between a feeder whose consumption becomes the load and a circuit that gives 0.
    TRecCir t1 = Feeder("T1", "TGBT", "TR1", 9);
    t1.DataSais.Consommation.setText(QStringLiteral("160kVA"));
    // The number is taken from the text with its unit, so "160kVA" gives 160. With no record
    // passed, the stored TR1 is updated, from 100 to 160.
    EXPECT_FLOAT_EQ(MajConsoTrBT(*window, t1), 160);
    EXPECT_FLOAT_EQ(ReadBoard("TR1").BilanData.PTrBT, 160);
    TRecTab copy = ReadBoard("TR1");
    t1.DataSais.Consommation.setText(QStringLiteral("250"));
    // With a record passed, the result goes there: the copy takes 250 while the stored transformer
    // stays at 160. A bare number without a unit is read as well.
    EXPECT_FLOAT_EQ(MajConsoTrBT(*window, t1, &copy), 250);
    EXPECT_FLOAT_EQ(copy.BilanData.PTrBT, 250);
    EXPECT_FLOAT_EQ(ReadBoard("TR1").BilanData.PTrBT, 160) << "the record given, not the stored one";
    // A text without a number gives a load of 0 and not the value from before.
    t1.DataSais.Consommation.setText(QStringLiteral("?"));
    EXPECT_FLOAT_EQ(MajConsoTrBT(*window, t1, &copy), 0);
    TRecCir f1 = Feeder("F1", "TGBT", "TR1");
    f1.DataSais.Consommation.setText(QStringLiteral("40kVA"));
    // F1 names TR1 downstream and has a readable consumption, yet gives 0 and leaves the stored
    // load at 160.
    EXPECT_FLOAT_EQ(MajConsoTrBT(*window, f1), 0);
    EXPECT_FLOAT_EQ(ReadBoard("TR1").BilanData.PTrBT, 160);
}

TEST_F(BoardEdit, RecalculationModeMarksTheBoardAndItsFeeder)
{
    // In this mode an accepted change sets state 2 on the board and on its feeder. The board's
    // state is looked up in the record written, the feeder's in the project, as feeders do not
    // pass through written.
    window->FDistribARecalculer = true;
    run = [](TDistributionFormBase& form) {
        Type(form, QStringLiteral("DesiTab"), QStringLiteral("Nouveau"));
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].HorsData.ErroneTab, 2);
    TRecCir f1{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), f1));
    EXPECT_EQ(f1.DataResult.EtatCir, 2);
}

TEST_F(BoardEdit, TransformerFeederTakesThePowerAsConsumption)
{
    TRecTab tr = Board("TR1", "T1");
    tr.DebR.tRec = kRecTransfo;
    tr.BilanData.PTrBT = 100;
    tr.TabData.UsTab = 230;
    Add(tr);
    Add(Feeder("T1", "TGBT", "TR1", 9));
    run = [](TDistributionFormBase& form) {
        // The transformer's own form, its no-load voltage given by default.
        EXPECT_NE(dynamic_cast<TTrForm*>(&form), nullptr);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Transformateur alimenté par : T1"));
        EXPECT_EQ(RowOf(form, QStringLiteral("UsTab"))->Properties().Caption, QStringLiteral("Tension secondaire:"));
        EXPECT_EQ(RowOf(form, QStringLiteral("UVideTransfo"))->Properties().Value().toInt(), 241);
        Type(form, QStringLiteral("DesiTab"), QStringLiteral("Transfo"));
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TR1"), QString()));
    TRecCir t1{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("T1"), t1));
    // The reverse of MajConsoTrBT: the power of 100 becomes the feeder's text, with two decimals
    // and the unit joined on.
    EXPECT_EQ(t1.DataSais.Consommation.text(), QStringLiteral("100.00kVA"));
    // The designation was the one field typed, yet the no-load voltage the form filled in by
    // default is stored with it.
    EXPECT_EQ(ReadBoard("TR1").UVideTransfo, 241);
}

TEST_F(BoardEdit, TransformerFieldRulesFollowItsPrimaryTypeAndUpstreamNetwork)
{
    // The upstream board is changed before the form is built, because the first checks after
    // FirstInit already depend on its neutral system and its voltage.
    TRecTab tgbt = ReadBoard("TGBT");
    tgbt.TabData.TabNeutre = 3;
    tgbt.TabData.UsTab = 400;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TGBT")), tgbt);
    TRecTab tr = Board("TR1", "T1");
    tr.DebR.tRec = kRecTransfo;
    tr.BilanData.PTrBT = 100;
    tr.BilanData.UccTrBT = 4;
    tr.TabData.UsTab = 400;
    tr.TabData.TabNeutre = 3;
    tr.Couplage = 2; // Yyn stored, but the primary has no neutral
    tr.HorsData.ContenuTab = TContenu::tc3PNT;
    // The UPS is set here so that its removal by the isolating type can be seen further down.
    tr.HorsData.ASI_Oui = true;
    Add(tr);
    TRecCir t1 = Feeder("T1", "TGBT", "TR1", 9);
    // The primary cable has no neutral while the secondary's contents, set above, have one. This
    // mismatch drives the coupling and contents checks below.
    t1.DataSais.CabContenu = TContenu::tc3PT;
    Add(t1);
    // Docked in the sheet of its feeding circuit: its network may be chosen.
    TTrForm form(*window);
    form.FirstInit(ReadBoard("TR1"), TRecASI{}, &t1, false, true);
    EXPECT_EQ(form.FDataTr.Couplage, 1) << "Yyn needs a neutral upstream";
    EXPECT_EQ(form.FDataTr.CaractSource, 2) << "a mode not set: by Ukr";
    EXPECT_FALSE(form.Editor("TypeTransfo")->Properties().EditProperties().ReadOnly);
    EXPECT_FALSE(form.Editor("IsRaccToLEP")->Visible()) << "a standard transformer";
    // An isolating transformer keeps the primary's network and has no UPS.
    Type(form, QStringLiteral("TypeTransfo"), uint8_t(1));
    EXPECT_EQ(form.FDataTr.TypeTransfo, 1);
    EXPECT_FALSE(bool(form.FDataTr.HorsData.ASI_Oui));
    // Changing the type replaces the short-circuit voltage: 4 as stored, 2 for type 1, and 5 on
    // the return to type 0. The stored 4 does not come back.
    EXPECT_EQ(form.FDataTr.BilanData.UccTrBT, 2.0f);
    EXPECT_FALSE(form.PageControl->isTabVisible(form.PageControl->indexOf(form.TSASI)));
    platform::TcxDBEditorRow* contents = form.Editor("ContenuTab");
    // No list is opened in the test, so its opening handler is called by hand; it is what brings
    // the contents into line with the primary's.
    contents->Properties().EditProperties().OnInitPopup(contents);
    EXPECT_EQ(form.FDataTr.HorsData.ContenuTab, TContenu::tc3PT) << "the primary's contents";
    // Type 2 under a TN board: no characteristics, the upstream voltage.
    Type(form, QStringLiteral("TypeTransfo"), uint8_t(2));
    EXPECT_FALSE(form.Editor("PTrBT")->Visible());
    EXPECT_FALSE(form.Editor("UccTrBT")->Visible());
    EXPECT_TRUE(form.Editor("UsTab")->Properties().EditProperties().ReadOnly);
    EXPECT_EQ(form.FDataTr.TabData.UsTab, 400);
    // Back to a standard transformer: its characteristics again.
    Type(form, QStringLiteral("TypeTransfo"), uint8_t(0));
    EXPECT_TRUE(form.Editor("PTrBT")->Visible());
    EXPECT_EQ(form.FDataTr.BilanData.UccTrBT, 5.0f);
    // An IT system without neutral refuses a secondary with neutral.
    Type(form, QStringLiteral("ContenuTab"), uint8_t(TContenu::tc3PNT));
    // The contents with neutral are typed first and the neutral system second. The second entry
    // takes the neutral away again, from tc3PNT to tc3PT, and sets the board's state to 2.
    Type(form, QStringLiteral("TabNeutre"), uint8_t(1));
    EXPECT_EQ(form.FDataTr.HorsData.ContenuTab, TContenu::tc3PT);
    EXPECT_FALSE(bool(form.FDataTr.HorsData.TabAvecN));
    EXPECT_EQ(form.FDataTr.HorsData.ErroneTab, 2);
    EXPECT_TRUE(form.Modified());
    // The power typed with its unit.
    QVariant power = QStringLiteral("250 kVA");
    QString text;
    bool error = false;
    form.dxPTrBTValidate(power, text, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(power.toString(), QStringLiteral("250"));
    power = QStringLiteral("kVA");
    form.dxPTrBTValidate(power, text, error);
    EXPECT_TRUE(error);
    // A new diversity factor: the phases balanced again, the factor offered to the busbars.
    window->FApplykFoist2JdbQ = false;
    Type(form, QStringLiteral("kFoistT"), 0.8);
    EXPECT_TRUE(window->FApplykFoist2JdbQ);
    EXPECT_TRUE(window->FaEquilibrer);
    // A low service voltage is told; the no-load voltages follow it.
    shown.clear();
    Type(form, QStringLiteral("UsTab"), int16_t(48));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_LT(form.FDataTr.UVideTransfo, 100) << "the no-load voltage follows the service voltage";
}

TEST_F(BoardEdit, ATransformerUnderAnItBoardFallsBackFromTypeTwo)
{
    TRecTab tgbt = ReadBoard("TGBT");
    // System 1 is the IT board of this test, against 3 for the TN board in the test before. Type 2
    // stays possible under TN; here the form opens with type 1 in its place.
    tgbt.TabData.TabNeutre = 1;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TGBT")), tgbt);
    TRecTab tr = Board("TR1", "T1");
    tr.DebR.tRec = kRecTransfo;
    tr.TypeTransfo = 2;
    tr.TabData.UsTab = 400;
    Add(tr);
    Add(Feeder("T1", "TGBT", "TR1", 9));
    run = [](TDistributionFormBase& base) {
        auto& form = dynamic_cast<TTrForm&>(base);
        EXPECT_EQ(form.FDataTr.TypeTransfo, 1);
        EXPECT_TRUE(form.Editor("PTrBT")->Visible());
        // Nothing was typed and the answer is a cancel, so the fallback is checked in the form's
        // own record and ShowBoard gives false.
        return false;
    };
    TBoardEditContext ctx = Context();
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("TR1"), QString()));
}

TEST_F(BoardEdit, BoardHangingOnNothingIsRefused)
{
    // NOWHERE is neither a circuit nor a source of this project, so the board has no supply to be
    // found.
    Add(Board("TD9", "NOWHERE"));
    bool opened = false;
    // Assigns and answers in one go: had the form opened, opened would be true and the edit
    // accepted, and both checks below would see it.
    run = [&opened](TDistributionFormBase&) { return opened = true; };
    TBoardEditContext ctx = Context();
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("TD9"), QString()));
    EXPECT_FALSE(opened);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("Tableau erroné à supprimer (T1)")));
    // A mark that no board bears is refused too, without the form opening.
    EXPECT_FALSE(ShowBoard(ctx, QStringLiteral("NONE"), QString()));
}

TEST_F(BoardEdit, AnotherDistributionsMarkIsRefused)
{
    struct Case {
        const char* typed;
        const char* display;
        const char* error;
    };
    // The mark is compared without regard to case only to recognise the board's own: "td1" is
    // shown as typed and gives no error. A mark in use, by a board or by a source, puts TD1 back
    // with the message.
    const Case cases[] = {
        {"TGBT", "TD1", "Le repère TGBT est déjà utilisé pour une autre distribution (T3)"},
        {"SRC", "TD1", "Le repère SRC est déjà utilisé pour une autre distribution (T3)"},
        {"td1", "td1", ""},     // its own mark in another case
        {"TD7", "TD7", ""},     // a free mark
        {"  \t", "TD1", ""},    // blank: the mark it had
    };
    for (const Case& c : cases) {
        const TRepTabValidation v =
            ValideRepTab(QString::fromUtf8(c.typed), QStringLiteral("TD1"), QStringLiteral("TD1"),
                         [this](const QString& mark) { return DistributionMarkUsed(*window, mark); });
        EXPECT_EQ(v.display, QString::fromUtf8(c.display)) << c.typed;
        EXPECT_EQ(v.errorText, QString::fromUtf8(c.error)) << c.typed;
        if (*c.error) {
            // On an error the mark kept is the one from before, so the text refused cannot reach
            // the record.
            EXPECT_EQ(v.repTab, QStringLiteral("TD1"));
        }
    }
    // Longer than 25 characters, the first 25 being the board's own mark:
    // silently back, not modified.
    const QString mark25 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");
    Add(Board(mark25, "F1"));
    const TRepTabValidation longer = ValideRepTab(mark25 + QStringLiteral("Z"), mark25, mark25,
                                                  [this](const QString& m) { return DistributionMarkUsed(*window, m); });
    EXPECT_EQ(longer.display, mark25);
    // modified is optional, so its presence is asserted before it is read. It must be present and
    // false: present alone would still leave the board marked as changed.
    ASSERT_TRUE(longer.modified.has_value());
    EXPECT_FALSE(*longer.modified);
}

// The voltage as the board page shows it: both voltages for a board with a
// neutral, the service voltage alone for a three-wire one.
TEST_F(BoardEdit, TheBoardPageShowsAFourWire400VBoardAs230On400V)
{
    struct Case {
        TContenu contents;
        TPhase phase;
        const char* shown;
    };
    for (const Case& c :
         {Case{TContenu::tc3PNT, TPhase::TetraPh, "230/400 V"}, Case{TContenu::tc3PT, TPhase::TriPh, "400 V"}}) {
        // The stored board is rewritten for each case. Contents and phase are changed together so
        // that the two agree on whether there is a neutral.
        TRecTab td1 = ReadBoard(QStringLiteral("TD1"));
        td1.HorsData.ContenuTab = c.contents;
        td1.HorsData.TabPhase = c.phase;
        window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
        QString text;
        run = [&text](TDistributionFormBase& form) {
            // The text is copied out while the form is open, because the dataset belongs to the
            // form.
            text = form.Dataset().FieldByName(QStringLiteral("UsTab")).DisplayText();
            return false;
        };
        TBoardEditContext ctx = Context();
        ShowBoard(ctx, QStringLiteral("TD1"), QString());
        EXPECT_EQ(text, QLatin1String(c.shown));
    }
}

TEST(BoardVoltage, FourWireBoardShowsBothVoltages)
{
    // The result is a number pattern, not the final text. The quotes keep 230 literal, since a
    // bare 0 stands for a digit, and the 0 after the slash takes the value: 400 gives 230/400 V.
    EXPECT_EQ(FormatUsTab(TPhase::TetraPh, 400), QStringLiteral("\"230\"/0 V"));
    EXPECT_EQ(FormatUsTab(TPhase::TriPh, 400), QStringLiteral("0 V"));
}

} // namespace
} // namespace fer::circuittest

namespace fer::circuittest {
namespace {

// Adds nothing to BoardEdit; it gives the UPS tests a suite name of their own.
class BoardUps : public BoardEdit {};

TEST_F(BoardUps, PresenceShowsTheUpsPageAndOkWritesALinkedUps)
{
    TRecTab td1{};
    window->LitTab(window->Tableaux().NoItem("TD1"), td1);
    // The UPS is tied to its board by this GUID, which is also the key of the lookup after OK. It
    // must be stored before the form reads the board.
    td1.TabEx.GUID.setText("{TD1-GUID}");
    window->EcritTab(window->Tableaux().NoItem("TD1"), td1);
    window->AsiList().UsedNumbers()->SetNamePrefix("ASI");
    run = [](TDistributionFormBase& form) {
        const int page = form.PageControl->indexOf(form.TSASI);
        EXPECT_FALSE(form.PageControl->isTabVisible(page));
        Type(form, QStringLiteral("ASI_Oui"), true);
        EXPECT_TRUE(form.PageControl->isTabVisible(page));
        EXPECT_TRUE(form.ItemsPanel->Items().contains(QStringLiteral("A.S.I.")));
        // The UPS has its mark as soon as the box is ticked, before OK is pressed.
        EXPECT_FALSE(form.DataASi.AsiData.ASI_Repere.isEmpty());
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    const int ups = window->AsiList().NoItemByGUID(QStringLiteral("{TD1-GUID}"));
    ASSERT_GT(ups, 0);
    TRecASI rec{};
    ASSERT_TRUE(window->LitAsi(ups, rec));
    EXPECT_EQ(rec.AsiData.RepTab.text(), QStringLiteral("TD1"));
    EXPECT_FALSE(rec.AsiData.ASI_Repere.isEmpty());
}

} // namespace
} // namespace fer::circuittest

namespace fer::circuittest {
namespace {

TEST_F(BoardEdit, ANewMarkRenamesTheBoardWithItsCircuits)
{
    // C6 hangs on TD1, so the rename has a circuit downstream to carry along as well as the feeder
    // upstream.
    Add(Circuit("C6", "TD1"));
    run = [](TDistributionFormBase& form) {
        Type(form, QStringLiteral("RepTab"), QStringLiteral("TD8"));
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    // 0 means that the list has no such mark: the board was renamed in place, not copied under the
    // new mark.
    EXPECT_EQ(window->Tableaux().NoItem(QStringLiteral("TD1")), 0);
    ASSERT_GT(window->Tableaux().NoItem(QStringLiteral("TD8")), 0);
    TRecCir c6{}, f1{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("C6"), c6));
    EXPECT_EQ(c6.DataSais.TabAmont.text(), QStringLiteral("TD8"));
    ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), f1));
    EXPECT_EQ(f1.CtrlX2.RepAval.text(), QStringLiteral("TD8"));
}

// The label names the board's part in a vital supply with the shipped pick
// list of "VitalTab".
TEST_F(BoardEdit, TheVitalLabelShowsTheBoardsKindUnderTheVitalSupplyStandardsOnly)
{
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    // The text needs both a vital part and a standard that knows it: 104 without a part shows
    // nothing, and neither does 15 with one. The last row also loses the part itself when the
    // board is stored.
    struct Case {
        int code;
        TTypeVital vital;
        const char* text;
    } cases[] = {{104, TTypeVital::tvCritique, "Tableau critique"},
                 {230, TTypeVital::tvSecurite, "Tableau de sécurité"},
                 {121, TTypeVital::tvSecurite, "Tableau de sécurité"},
                 {104, TTypeVital::tvNeant, ""},
                 {15, TTypeVital::tvSecurite, ""}};
    int n = 0;
    for (const Case& c : cases) {
        // The standard must be in place before the feeder and the board are added, because the
        // board takes its part at the moment it is written.
        window->FRecCan.DefVar.CODE_NORME = int16_t(c.code);
        // New marks for each case, TV1 with FV1, then TV2 with FV2, so no case meets the records
        // of another. The two are initialised in order, so feeder uses the number already raised
        // by board.
        const QString board = QStringLiteral("TV%1").arg(++n), feeder = QStringLiteral("FV%1").arg(n);
        TRecCir f = Feeder(feeder, "TGBT", board);
        f.CirVital.VitalCir = c.vital;
        Add(f);
        // The board written takes its part from the circuit feeding it.
        Add(Board(board, feeder));
        EXPECT_EQ(ReadBoard(board).VitalTab, c.code == 15 ? TTypeVital::tvNeant : c.vital) << c.code;
        // This local hides the fixture's list of messages of the same name for the rest of the
        // loop.
        QString shown;
        bool visible = true;
        run = [&](TDistributionFormBase& form) {
            auto* label = form.findChild<QLabel*>(QStringLiteral("LblTabVital"));
            EXPECT_NE(label, nullptr);
            if (label) {
                shown = label->text();
                // isHidden tells whether the label itself was hidden. isVisible would also be
                // false when a parent is not on screen, as on a page that is not in front.
                visible = !label->isHidden();
            }
            return false;
        };
        TBoardEditContext ctx = Context();
        ShowBoard(ctx, board, QString());
        EXPECT_EQ(shown, QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(visible, *c.text != 0) << c.code;
    }
}

// A criterion box turned off warns that the downstream circuits are outside
// the technical approval for the criteria now off, and OK keeps the choice.
TEST_F(BoardEdit, ACriterionTurnedOffWarnsOfTheChecksTheDownstreamCircuitsLose)
{
    TRecTab td2 = Board("TD2", "F2");
    td2.IsCalcSI = td2.IsCalcDU = td2.IsCalcCI = td2.IsCalcCC = true;
    Add(td2);
    Add(Feeder("F2", "TGBT", "TD2"));
    QStringList notices;
    run = [&](TDistributionFormBase& form) {
        Type(form, QStringLiteral("IsCalcCC"), false);
        notices << shown;
        // The messages are emptied between the two entries, so that each notice can be compared by
        // itself.
        shown.clear();
        Type(form, QStringLiteral("IsCalcSI"), false);
        notices << shown;
        return Ok(form);
    };
    TBoardEditContext ctx = Context();
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD2"), QString()));
    // One message per box turned off. The second names all the criteria now off, not just the
    // last: overloads come first though they were turned off second, and the wording goes from
    // singular to plural.
    ASSERT_EQ(notices.size(), 2) << qPrintable(notices.join(QLatin1Char('|')));
    EXPECT_EQ(notices[0], QStringLiteral("Hors Avis Technique\r\nLe dimensionnement et la vérification Circuits en aval "
                                         "ne seront pas effectués pour le critère  - Courts-circuits\r\n"));
    // Overloads and short circuits off, voltage drop still on: the two are listed.
    EXPECT_EQ(notices[1], QStringLiteral("Hors Avis Technique\r\nLe dimensionnement et la vérification Circuits en aval "
                                         "ne seront pas effectués pour les critères suivants: \r\n - Surcharges\r\n - "
                                         "Courts-circuits\r\n"));
    const TRecTab read = ReadBoard("TD2");
    EXPECT_FALSE(read.IsCalcCC);
    EXPECT_FALSE(read.IsCalcSI);
    EXPECT_TRUE(read.IsCalcDU);
}

// A board form holding no record offers nothing to any circuit.
TEST_F(BoardEdit, ApplyingTheOptionsOfABlankBoardChangesNothing)
{
    TOptCalcul opt = window->FOptCalc;
    // With the transfer option on, the silence checked below is due to the blank record and not to
    // the option.
    opt.OptCalc.TransfertTypCalcCir = true;
    window->SetOptCalcTemp(opt);
    TTabForm form(*window, nullptr);
    // The change flag is forced by hand, as no record was loaded and nothing typed. ApplyOptChange
    // must give false, clear the flag and ask nothing.
    form.State().FOptionCalculModified = true;
    shown.clear();
    EXPECT_FALSE(form.ApplyOptChange());
    EXPECT_FALSE(form.OptionCalculModified());
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(QLatin1Char('|')));
}

} // namespace
} // namespace fer::circuittest
