// The incoming terminal blocks of the LV/LV transformer and board forms'
// "Schématique" pages: the editors follow the wiring box, the new-block entry
// gives a new name each time, and a typed name is checked before it is taken.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "boardforms/distribution_terminal_blocks.h"
#include "boardforms/terminal_section_list.h"
#include "boardforms/transformer_form.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "document/record_types.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format_settings.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>

namespace fer::circuittest {
namespace {

// Each test works on a small project: board TGBT, and transformer TR1 fed from it by circuit T1. A
// record is read from the project, altered, and given to a form, mostly through FirstInit; the
// helpers then write a field or call a row's handler in place of the user. Results are read from
// the form's FDataTr, its dataset and Modified, and from the actions posted on the project. Those
// actions belong to the project and not to a form, so they are freed in TearDown and between
// cases.
class DistributionTerminalBlocksTest : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        // The transformer starts as an ordinary board record, and tRec turns it into one. Its
        // second argument, T1, is the mark of the feeder added below.
        TRecTab tr = Board("TR1", "T1");
        tr.DebR.tRec = kRecTransfo;
        tr.BilanData.PTrBT = 100;
        tr.TabData.UsTab = 400;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        Add(tr);
        // Kept as a member because the tests pass its address to FirstInit. Its cable contents
        // match the contents set on TR1.
        feeder = Feeder("T1", "TGBT", "TR1", 9);
        feeder.DataSais.CabContenu = TContenu::tc3PNT;
        Add(feeder);
    }
    void TearDown() override
    {
        // Has to come before the base TearDown, while the project it works on is still there.
        FreePostEditAction(*window);
        CircuitFixture::TearDown();
    }
    // Returns a copy, so a test can change the record before opening a form without altering the
    // one in the project.
    TRecTab Read(const char* mark)
    {
        TRecTab rec{};
        window->LitTab(window->Tableaux().NoItem(QLatin1String(mark)), rec);
        return rec;
    }
    // The user sets a field in its row, as the grid's editor does.
    template <typename V>
    static void Type(TDistributionFormBase& form, const QString& field, const V& value)
    {
        platform::TcxDBEditorRow* row = form.InspSchematique->RowByFieldName(field);
        // A fatal assertion leaves only this helper, not the calling test. It also needs a void
        // function, which is why Validate below uses EXPECT instead.
        ASSERT_NE(row, nullptr) << field.toStdString();
        // The dataset gets the value before OnChange is called, so the handler runs with the new
        // value already in the field.
        form.Dataset().SetFieldValue(field, value);
        row->Properties().EditProperties().OnChange(row);
    }
    // A name typed in the block-name row and validated: the name the row keeps.
    static QString Validate(TDistributionFormBase& form, const QString& typed)
    {
        platform::TcxDBEditorRow* row = form.InspSchematique->RowByFieldName(QStringLiteral("NumBornierN"));
        QVariant value = typed;
        QString text;
        bool error = false;
        // The handler receives variables it can change. The name it leaves in value is the result,
        // which may differ from the typed one when the change is refused.
        row->Properties().EditProperties().OnValidate(row, value, text, error);
        EXPECT_FALSE(error);
        return value.toString();
    }
    static bool ReadOnly(TDistributionFormBase& form, const char* field)
    {
        return form.InspSchematique->RowByFieldName(QLatin1String(field))->Properties().EditProperties().ReadOnly;
    }
    TRecCir feeder{};
};

TEST_F(DistributionTerminalBlocksTest, TheTransformersBlockEditorsFollowTheWiringBoxAndUncheckingClearsTheBlock)
{
    TRecTab tr = Read("TR1");
    // The block is loaded with values that are not blank or zero, so the clearing checked below
    // cannot pass on fields that were empty from the start.
    tr.BornierN.CablageBorne = true;
    tr.BornierN.ForceBorne = true;
    tr.BornierN.NbBornesSup = 3;
    tr.BornierN.BorneNum.setText(QStringLiteral("12"));
    TTrForm form(*window);
    form.FirstInit(tr, TRecASI{}, &feeder, false, true);
    ASSERT_TRUE(form.SelectPage(QStringLiteral("TSSchematique")));
    EXPECT_EQ(form.PageControl->tabText(form.PageControl->currentIndex()), QStringLiteral("Schématique"));
    EXPECT_NE(form.findChild<QObject*>(QStringLiteral("dxNumBornier")), nullptr) << "one block, named without side";
    for (const char* field : {"NumBornierN", "ForceBorneN", "BorneNumN", "TypeBorneN"})
        EXPECT_FALSE(ReadOnly(form, field)) << field;
    // Must be read before the first edit: it shows that filling the editors from the record does
    // not count as a change.
    EXPECT_FALSE(form.Modified()) << "what was loaded marks nothing";
    // Unchecking does two things: it clears the block's data in FDataTr and makes the dependent
    // editors read-only.
    Type(form, QStringLiteral("CablageBorneN"), false);
    EXPECT_TRUE(form.Modified());
    EXPECT_FALSE(bool(form.FDataTr.BornierN.CablageBorne));
    EXPECT_FALSE(bool(form.FDataTr.BornierN.ForceBorne));
    EXPECT_EQ(form.FDataTr.BornierN.NbBornesSup, 0);
    EXPECT_TRUE(form.FDataTr.BornierN.BorneNum.isEmpty());
    for (const char* field : {"NumBornierN", "ForceBorneN", "BorneNumN", "TypeBorneN", "NbBornesSupN"})
        EXPECT_TRUE(ReadOnly(form, field)) << field;
    EXPECT_EQ(form.FDataTr.HorsData.ErroneTab, 0) << "the wiring needs no recalculation";
    // Checking the box again gives the name editor back.
    Type(form, QStringLiteral("CablageBorneN"), true);
    EXPECT_FALSE(ReadOnly(form, "NumBornierN"));
}

TEST_F(DistributionTerminalBlocksTest, TheNewBlockEntryGivesANewNameEachTime)
{
    TTrForm form(*window);
    form.FirstInit(Read("TR1"), TRecASI{}, &feeder, false, true);
    platform::TcxDBEditorRow* row = form.InspSchematique->RowByFieldName(QStringLiteral("NumBornierN"));
    // A cast to a reference throws when the editor is not a combo box, so the test fails here and
    // not on a bad access later.
    auto& combo = dynamic_cast<platform::TcxComboBoxProperties&>(row->Properties().EditProperties());
    ASSERT_FALSE(combo.Items.isEmpty());
    EXPECT_EQ(combo.Items.last(), QStringLiteral("Nouveau bornier ..."));
    QStringList names;
    for (int i = 0; i < 2; ++i) {
        // Picking the entry must replace its own text with a generated name. On the second pass
        // the field already holds the first name, and the new one still has to differ.
        Type(form, QStringLiteral("NumBornierN"), NouveauBornierText());
        QString shown;
        form.Dataset().GetFieldValue(QStringLiteral("NumBornierN"), shown);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_NE(shown, NouveauBornierText());
        names << shown;
    }
    EXPECT_NE(names.at(0), names.at(1));
}

TEST_F(DistributionTerminalBlocksTest, ATypedNameIsTakenUnlessTheUserCancels)
{
    // With no block before, B2 is kept, ForceBorne is cleared, the form is marked and an action is
    // posted. With X1 before, the question is cancelled: X1 and ForceBorne stay, the form is
    // unmarked and nothing is posted.
    struct Case {
        const char* what;
        const char* initial; // the block when the form opened
        const char* kept;    // the name the transformer keeps
        bool posted;
    } cases[] = {
        {"no block before: taken without asking", "", "B2", true},
        {"another block before: the question cancelled", "X1", "X1", false},
    };
    for (const Case& c : cases) {
        // Drops what the previous case posted; otherwise the second case would find the first
        // one's action and fail.
        FreePostEditAction(*window);
        TRecTab tr = Read("TR1");
        tr.BornierN.CablageBorne = true;
        tr.BornierN.NumBornier.setText(QLatin1String(c.initial));
        tr.BornierN.ForceBorne = true;
        tr.BornierN.BorneNum.setText(QStringLiteral("7"));
        TTrForm form(*window);
        form.FirstInit(tr, TRecASI{}, &feeder, false, true);
        // Cleared after the form has opened, so the count below covers only what validating the
        // name shows.
        shown.clear();
        EXPECT_EQ(Validate(form, QStringLiteral("B2")), QLatin1String(c.kept)) << c.what;
        EXPECT_EQ(form.FDataTr.BornierN.NumBornier.text(), QLatin1String(c.kept)) << c.what;
        EXPECT_EQ(bool(form.FDataTr.BornierN.ForceBorne), !c.posted) << c.what;
        EXPECT_EQ(form.Modified(), c.posted) << c.what;
        const std::vector<TPostedAction>& actions = PostedActions(*window);
        if (c.posted) {
            // Guards the access by slot below: the list must reach past the normal slot.
            ASSERT_GT(actions.size(), std::size_t(kPostedSlotNormal)) << c.what;
            const TPostedAction& a = actions.at(kPostedSlotNormal);
            EXPECT_EQ(a.Action, TPAction::paNewBornier) << c.what;
            // The posted action carries the transformer's record with the new name already in it.
            EXPECT_EQ(a.Rec.Tab.TabData.RepTab.text(), QStringLiteral("TR1")) << c.what;
            EXPECT_EQ(a.Rec.Tab.BornierN.NumBornier.text(), QStringLiteral("B2")) << c.what;
        } else {
            EXPECT_EQ(shown.size(), 1) << c.what;
            // The list may still hold slots, so each is checked for having no action instead of
            // the list being expected empty.
            for (const TPostedAction& a : actions)
                EXPECT_EQ(a.Action, TPAction::paNone) << c.what;
        }
    }
}

TEST_F(DistributionTerminalBlocksTest, ABoardShowsTheBlockOfEachSupplyACircuitFeeds)
{
    // TD1 is supplied by circuit F1, added just after it. TGBT names SRC as its supply, and no
    // such circuit is added, so its block rows must be hidden.
    Add(Board("TD1", "F1"));
    Add(Feeder("F1", "TGBT", "TD1"));
    struct Case {
        const char* mark;
        bool normal;
    } cases[] = {{"TD1", true}, {"TGBT", false}};
    for (const Case& c : cases) {
        bool seen = false;
        // The two storing callbacks do nothing. The last one receives the opened form in place of
        // the user, makes the checks and returns false.
        TBoardEditContext ctx{*window, window->Tableaux(), window->AsiList(),
                              [](int, const TRecTab&) {}, [](int, const TRecASI&) {},
                              [&](TDistributionFormBase& base) {
                                  auto& form = dynamic_cast<TTabForm&>(base);
                                  seen = true;
                                  const auto visible = [&](const char* name) {
                                      for (platform::TcxCustomRow* r : form.InspSchematique->AllRows())
                                          if (r->objectName() == QLatin1String(name))
                                              return r->Visible();
                                      // A row that is not found is reported by name. Returning
                                      // false alone would let a missing row pass as a hidden one.
                                      ADD_FAILURE() << name;
                                      return false;
                                  };
                                  EXPECT_EQ(visible("PnlBornesN"), c.normal) << c.mark;
                                  EXPECT_FALSE(visible("PnlBornesS")) << c.mark << ": no backup feeder";
                                  EXPECT_EQ(visible("PnlBorniersArr"), c.normal) << c.mark;
                                  // A board's block editor carries the side in its name, unlike
                                  // the transformer's plain dxNumBornier.
                                  EXPECT_NE(form.findChild<QObject*>(QStringLiteral("dxNumBornierN")), nullptr);
                                  return false;
                              }};
        ShowBoard(ctx, QLatin1String(c.mark), QString());
        // The checks sit inside the callback, so without this a board that never opened its form
        // would pass.
        EXPECT_TRUE(seen) << c.mark;
    }
}

// The stored maximum section selects the item it begins, a number and a
// blank; anything else selects "Toutes sections".
TEST(TerminalSectionList, TheStoredSectionSelectsTheItemItBegins)
{
    // The item is built with the separator of the current settings, so 2.5 is found whether it is
    // written with a point or a comma.
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    const QStringList items = {QStringLiteral("Toutes sections"), QStringLiteral("2") + sep + QStringLiteral("5 mm²"),
                               QStringLiteral("16 mm²"), QStringLiteral("160 mm²")};
    const struct {
        float section;
        // 16 selects item 2 and not "160 mm²", because the blank must follow the number. 25 is not
        // in the list and 1.6 begins no item, so both fall back to 0.
        int index;
    } cases[] = {{0, 0}, {2.5f, 1}, {16, 2}, {160, 3}, {25, 0}, {1.6f, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(IndexSectionBornes(items, c.section), c.index) << c.section;
}

// The list holds the project's standard sections after "Toutes sections";
// a pick sets the maximum section (0 for all) and marks the form.
TEST_F(DistributionTerminalBlocksTest, TheSectionListShowsTheMaximumSectionAndAPickSetsIt)
{
    SetCatalogueDatabasesFolder(QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")));
    // A guard, so that a failed assertion that leaves the test early still cleans up. The cable
    // catalogue is released before its databases are closed. Being declared before the forms, it
    // is destroyed after them.
    struct Closing {
        TProjectDocument& doc;
        ~Closing()
        {
            doc.FerCables.reset();
            CloseCatalogueDatabases();
        }
    } closing{*window};
    window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
    window->FerCables->SetCabPol(MULTIPOL);
    QString family = QStringLiteral("XLPE-1KV (90°C)");
    // Run before the form opens, so that the catalogue already has its selection when the form
    // builds the list.
    window->FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
    TRecTab tr = Read("TR1");
    tr.BornesSectionMax = 16;
    {
        TTrForm form(*window);
        form.FirstInit(tr, TRecASI{}, &feeder, false, true);
        platform::TcxDBEditorRow* row = form.dxBornesSectionMaxNorme;
        ASSERT_NE(row, nullptr);
        // The row is bound to no field. Its choice is a text in UnboundText, and its handler turns
        // that into the number held by BornesSectionMax.
        EXPECT_TRUE(row->Properties().DataBinding.FieldName.isEmpty());
        const QStringList items =
            static_cast<platform::TcxComboBoxProperties&>(row->Properties().EditProperties()).Items;
        ASSERT_GT(items.size(), 5);
        EXPECT_EQ(items.first(), QStringLiteral("Toutes sections"));
        // The blank after 16 matters: without it "160 mm²" would be accepted too.
        EXPECT_TRUE(row->Properties().UnboundText.startsWith(QStringLiteral("16 ")))
            << row->Properties().UnboundText.toStdString();
        EXPECT_FALSE(form.Modified());
        const auto pick = [&](const QString& text) {
            // The text is set before the handler is called, then the field is read back: "35 mm²"
            // gives 35 and "Toutes sections" gives 0.
            row->Properties().UnboundText = text;
            row->Properties().EditProperties().OnChange(row);
            return float(form.Dataset().FieldByName(QStringLiteral("BornesSectionMax")).AsFloat());
        };
        // indexOf wants the whole text and gives -1 when it is absent. Item 0 is the entry for all
        // sections, so a real section must come after it.
        const int i35 = int(items.indexOf(QStringLiteral("35 mm²")));
        ASSERT_GT(i35, 0) << items.join(QLatin1Char(';')).toStdString();
        EXPECT_FLOAT_EQ(pick(items.at(i35)), 35.0f);
        EXPECT_TRUE(form.Modified());
        EXPECT_FLOAT_EQ(pick(items.first()), 0.0f) << "all sections";
        // OK leaves the last pick in the record: 0, where the form was opened with 16.
        form.BtnOK->click();
        EXPECT_FLOAT_EQ(form.FDataTr.BornesSectionMax, 0.0f);
    }
    window->FerCables.reset();
    // Without a cable catalogue: "Toutes sections" alone.
    TTrForm form(*window);
    // The record still holds 16, but no item offers it, so the text shown falls back to the only
    // entry.
    form.FirstInit(tr, TRecASI{}, &feeder, false, true);
    EXPECT_EQ(static_cast<platform::TcxComboBoxProperties&>(form.dxBornesSectionMaxNorme->Properties().EditProperties())
                  .Items,
              QStringList{QStringLiteral("Toutes sections")});
    EXPECT_EQ(form.dxBornesSectionMaxNorme->Properties().UnboundText, QStringLiteral("Toutes sections"));
}

} // namespace
} // namespace fer::circuittest
