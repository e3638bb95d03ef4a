// The busbar trunking form, its field rules and its edit from the list.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/trunking_edit.h"
#include "boardforms/trunking_form.h"
#include "boardforms/trunking_form_rules.h"
#include "boards/trunking_list.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "projectwindow/tests/shipped_data_module.h"

#include <QPushButton>

#include <limits>

namespace fer::circuittest {
namespace {

TEST(TrunkingRules, ContentsOfferedFollowTheFeeder)
{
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
    const struct {
        int type;
        int16_t dist, longKan, want;
    } taps[] = {{1, 10, 40, 40}, {3, 60, 40, 40}, {2, 10, 40, 10}, {2, 60, 40, 40}, {4, 0, 40, 40}, {5, -3, 40, 40}};
    for (const auto& c : taps)
        EXPECT_EQ(TapDistance(c.type, c.dist, c.longKan), c.want) << c.type << " " << c.dist;
}

TEST(TrunkingRules, AMarkUsedElsewhereIsRefusedAndTheOwnMarkAccepted)
{
    const auto used = [](const QString& m) { return m.compare(QLatin1String("TGBT"), Qt::CaseInsensitive) == 0; };
    TRepKanValidation r = ValideRepKan(QStringLiteral(" tgbt\t"), QStringLiteral("KA1"), used);
    EXPECT_EQ(r.errorText, QStringLiteral("Le repère tgbt est déjà utilisé pour une autre distribution (T3)"));
    EXPECT_EQ(r.display, QStringLiteral("KA1"));
    EXPECT_FALSE(r.modified);
    r = ValideRepKan(QStringLiteral("ka1"), QStringLiteral("KA1"), used);
    EXPECT_TRUE(r.errorText.isEmpty());
    EXPECT_FALSE(r.modified);
    r = ValideRepKan(QString(), QStringLiteral("KA1"), used);
    EXPECT_EQ(r.display, QStringLiteral("KA1"));
    r = ValideRepKan(QStringLiteral("KA2"), QStringLiteral("KA1"), used);
    EXPECT_TRUE(r.modified);
    EXPECT_EQ(r.display, QStringLiteral("KA2"));
}

TEST(TrunkingRules, TheShortCircuitRowsFollowTheContentsAndTheCalculatedValues)
{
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
        tap.DataSais.DistOrigine = 70;
        Add(tap);
        AddKan("KA1", "C8");
        TRecKan kan = ReadKan();
        kan.KanData.TypDistrKan = 2;
        kan.KanData.LongKan = 100;
        kan.KanData.ContenuKan = TContenu::tc3PNT;
        kan.KanData.DesiKan.setText("Atelier");
        window->KanaPrefs().SetItems(1, kan);
    }
    TRecKan ReadKan()
    {
        TRecKan k{};
        window->KanaPrefs().GetItems(window->KanaPrefs().NoItem(QStringLiteral("KA1")), k);
        return k;
    }
    bool Edit(const std::function<bool(TKanForm&)>& act)
    {
        TKanEditContext ctx{*window, window->KanaPrefs(), act};
        return ShowKan(ctx, QStringLiteral("KA1"), QString());
    }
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
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }
};

TEST_F(TrunkingEdit, The800ATypeGivesItsCostingReferenceAndOkWritesTheTrunking)
{
    EXPECT_TRUE(Edit([](TKanForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Canalisation préfabriquée KA1"));
        form.FReferences = {QStringLiteral("630.000000 A"), QStringLiteral("800.000000 A")};
        form.Dataset().FieldByName(QStringLiteral("RefKan")).SetAsString(QStringLiteral("800.000000 A"));
        form.dxTypKanTr->Properties().EditProperties().OnChange(form.dxTypKanTr);
        return Ok(form);
    }));
    const TRecKan k = ReadKan();
    EXPECT_EQ(k.KanReferencePGO.text(), QStringLiteral("?KanPGO 800A"));
    EXPECT_TRUE(bool(k.KanData.KanForce));
    EXPECT_EQ(k.KanData.RefKan.text(), QStringLiteral("800.000000 A"));
    EXPECT_EQ(k.HorsData.ErroneKan, 2);
    TRecCir c8{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("C8"), c8));
    EXPECT_EQ(c8.CtrlX2.RepAval.text(), QStringLiteral("KA1"));
    EXPECT_TRUE(PostedActions(*window).empty());
}

TEST_F(TrunkingEdit, TheShortCircuitPageShowsTheHeadOfACombRunAndGreysWhatIsNotCalculated)
{
    TRecKan kan = ReadKan();
    kan.HorsData.ModeKan = 1;
    kan.ResultKan.ICCMTeteTriKan = 9.5f;
    kan.ResultKan.ICCMExtrTriKan = 4.2f;
    kan.KanEx.Ik2MaxKN = 8.2f;
    window->KanaPrefs().SetItems(1, kan);
    Edit([](TKanForm& form) {
        form.SelectPage(QStringLiteral("TSICC_Du"));
        EXPECT_FALSE(form.PnlPeigne->isHidden());
        EXPECT_TRUE(form.PnlTransport->isHidden());
        EXPECT_FALSE(form.PnlPeigneN->isHidden());
        EXPECT_TRUE(form.PnlPeigneS->isHidden()) << "a trunking on its normal supply only";
        platform::TcxDBEditorRow* tri = form.PnlPeigneN->RowByFieldName(QStringLiteral("ICCMTeteTriKan"));
        platform::TcxDBEditorRow* mono = form.PnlPeigneN->RowByFieldName(QStringLiteral("ICCMTeteMonoKan"));
        if (!tri || !mono) {
            ADD_FAILURE() << "no short-circuit rows";
            return false;
        }
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ICCMTeteTriKan")).Value().toDouble(), 9.5);
        EXPECT_EQ(tri->Tag, 0);
        EXPECT_EQ(mono->Tag, 1) << "no single-phase value calculated";
        EXPECT_EQ(form.PnlPeigneN->RowByFieldName(QStringLiteral("ICCMExtrTriKan")), nullptr)
            << "a comb run shows its head";
        return false;
    });
    // A transport run on both supplies shows the end of the run, side by side.
    kan.KanData.TypDistrKan = 1;
    kan.HorsData.ModeKan = 2;
    window->KanaPrefs().SetItems(1, kan);
    Edit([](TKanForm& form) {
        form.SelectPage(QStringLiteral("TSICC_Du"));
        EXPECT_FALSE(form.PnlTransport->isHidden());
        EXPECT_TRUE(form.PnlPeigne->isHidden());
        EXPECT_FALSE(form.PnlTransportN->isHidden());
        EXPECT_FALSE(form.PnlTransportS->isHidden());
        EXPECT_EQ(form.PnlTransportN->RowByFieldName(QStringLiteral("ICCMExtrTriKan"))->Tag, 0);
        return false;
    });
}

TEST_F(TrunkingEdit, TheImpedancePageGreysTheMissingLoopsAndKeepsTheEditsOfTheOtherPages)
{
    TRecKan kan = ReadKan();
    kan.KanData.ContenuKan = TContenu::tc3P;
    kan.HorsData.KanAvecN = false;
    kan.HorsData.KanAvecT = false;
    kan.HorsData.KanAvecPEN = false;
    kan.InfoData.R1PhPhAmN = 7.0f;
    kan.HorsData.ModeKan = 1;
    window->KanaPrefs().SetItems(1, kan);
    EXPECT_TRUE(Edit([](TKanForm& form) {
        Type(form, "DesiKan", QStringLiteral("Nouveau"));
        form.SelectPage(QStringLiteral("TSImpedance"));
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("DesiKan")).AsString(), QStringLiteral("Nouveau"))
            << "a pending edit survives the page's reload";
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

TEST_F(TrunkingEdit, AShortenedCombRunPullsBackTheTapsBeyondItsEnd)
{
    EXPECT_TRUE(Edit([](TKanForm& form) {
        Type(form, "LongKan", 50);
        return Ok(form);
    }));
    EXPECT_EQ(ReadKan().KanData.LongKan, 50);
    TRecCir c9{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("C9"), c9));
    EXPECT_EQ(c9.DataSais.DistOrigine, 50);
}

TEST_F(TrunkingEdit, TheMarkAloneNeedsNoRecalculationAndCancelWritesNothing)
{
    EXPECT_FALSE(Edit([](TKanForm& form) {
        Type(form, "DesiKan", QStringLiteral("Autre"));
        return false;
    }));
    EXPECT_EQ(ReadKan().KanData.DesiKan.text(), QStringLiteral("Atelier"));
    EXPECT_TRUE(Edit([](TKanForm& form) {
        Type(form, "DesiKan", QStringLiteral("Quai"));
        return Ok(form);
    }));
    EXPECT_EQ(ReadKan().KanData.DesiKan.text(), QStringLiteral("Quai"));
    EXPECT_EQ(ReadKan().HorsData.ErroneKan, 0);
}

TEST_F(TrunkingEdit, ATrunkingWithoutAKnownFeederIsRefused)
{
    TRecKan k = ReadKan();
    k.KanData.CircAmontKan.setText("SRC");
    window->KanaPrefs().SetItems(1, k);
    bool opened = false;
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
        form.MRUCep->Properties().EditProperties().OnKeyPress(form.MRUCep, key);
        EXPECT_EQ(key, QChar(0)) << "picked, never typed";
        shown.clear();
        EXPECT_FALSE(form.MRUCepValidate(QStringLiteral("../../etc/passwd")));
        EXPECT_EQ(shown, QStringList{QStringLiteral("Fichier ../../etc/passwd non trouvé")});
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("Ancien.kan"));
        EXPECT_TRUE(form.MRUCepValidate(title));
        EXPECT_EQ(form.FDataKan.KanData.FicConstKan.text(), QStringLiteral("DiziCanalis.kan"));
        EXPECT_TRUE(form.FDataKan.KanData.RefKan.isEmpty());
        EXPECT_FALSE(bool(form.FDataKan.KanData.KanForce));
        EXPECT_EQ(form.MRUCep->Properties().UnboundText, title);
        EXPECT_FALSE(form.MRUCepValidate(title)) << "the same file again changes nothing";
        return Ok(form);
    }));
    window->FCatalogues = nullptr;
    const TRecKan after = ReadKan();
    EXPECT_EQ(after.KanData.FicConstKan.text(), QStringLiteral("DiziCanalis.kan"));
    EXPECT_FALSE(bool(after.KanData.KanForce));
    EXPECT_EQ(after.HorsData.ErroneKan, 2) << "another catalogue: to recalculate";
}

TEST_F(TrunkingEdit, TheEvChargingLinkIsNotOfferedUnderTheStandardsWithoutOne)
{
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    const auto offersLink = [](TKanForm& form) {
        platform::TcxDBEditorRow* row = form.InspKana->RowByFieldName(QStringLiteral("TypDistrKan"));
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

} // namespace
} // namespace fer::circuittest
