/*
 * Exercises the vertical grid, its model and the tree list: what cells show through the model's
 * roles, how an edit travels through OnValidate to a field or to a row's unbound text, and how
 * folding, hiding, styles and column widths reach the view. Tests that change a value in place
 * keep one order: show the grid, focus a row, call ShowEdit, then SetValue followed by
 * OnUserChange in place of typing, and HideEdit to store the value and remove the editor. The
 * fixture shares one three-row dataset between grid and tree list; the caption width test builds
 * its own grids without data.
 */
#include "platform/dataset/memory_dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/grid_style.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/tree_list.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dbcontrols/vertical_grid_model.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QToolButton>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Obtains the test application while a fixture's members are being built, which SetUp would be too
// late for.
struct AppFirst {
    AppFirst() { test_support::app(); }
};

class VerticalGridTest : public ::testing::Test {
protected:
    // Must stay ahead of `grid`: that member is a QWidget, and a widget cannot be constructed
    // before the QApplication exists.
    AppFirst appFirst;
    void SetUp() override
    {
        ds.FieldDefs = {{QStringLiteral("Name"), TFieldType::ftWideString, 10, {}},
                        {QStringLiteral("Count"), TFieldType::ftSmallint, 0, {}},
                        {QStringLiteral("Flag"), TFieldType::ftBoolean, 0, {}}};
        ds.Open();
        // Gives row1 to row3 with Count 1 to 3. Flag is true in the second row only, so one step
        // of the cursor changes the check state as well as the texts.
        for (int i = 1; i <= 3; ++i) {
            ds.Append();
            ds.Field(0).SetAsString(QStringLiteral("row%1").arg(i));
            ds.Field(1).SetAsInteger(i);
            ds.Field(2).SetAsBoolean(i == 2);
            ds.Post();
        }
        // The last Append left the cursor on row3; the tests count on starting at row1.
        ds.First();
        source.SetDataSet(&ds);
        grid.DataController().SetDataSource(&source);
        cat = &grid.AddCategory(QStringLiteral("Général"));
        name = &grid.AddEditorRow(QStringLiteral("Name"), QStringLiteral("Nom"), TcxEditKind::Text, cat);
        count = &grid.AddEditorRow(QStringLiteral("Count"), QStringLiteral("Nombre"), TcxEditKind::ImageCombo, cat);
        // The cast is unchecked, so it has to match the edit kind given to AddEditorRow just
        // before: ImageCombo goes with TcxImageComboBoxProperties.
        auto& items = static_cast<TcxImageComboBoxProperties&>(count->Properties().EditProperties()).Items;
        items.Add(1, QStringLiteral("un"));
        items.Add(2, QStringLiteral("deux"));
        items.Add(3, QStringLiteral("trois"));
        multi = &grid.AddMultiEditorRow(cat);
        // The order of the editors sets their columns: column 0 holds the caption, Name's value
        // lands in column 1 and Flag's in column 2.
        multi->AddEditor(QStringLiteral("Name"), QStringLiteral("N"));
        multi->AddEditor(QStringLiteral("Flag"), QStringLiteral("F"), TcxEditKind::Check);
        grid.resize(400, 300);
    }
    // Reads the display text of a row's cell from the model, without painting: column 0 is the
    // caption, values start at column 1.
    QString cell(TcxCustomRow* row, int column) const
    {
        return grid.model_()->indexOf(row, column).data().toString();
    }
    TMemoryData ds;
    TDataSource source;
    TcxDBVerticalGrid grid;
    TcxCategoryRow* cat = nullptr;
    TcxDBEditorRow* name = nullptr;
    TcxDBEditorRow* count = nullptr;
    TcxDBMultiEditorRow* multi = nullptr;
};

TEST_F(VerticalGridTest, CellsShowTheCurrentRow)
{
    EXPECT_EQ(cell(cat, 0), QStringLiteral("Général"));
    EXPECT_EQ(cell(name, 0), QStringLiteral("Nom"));
    EXPECT_EQ(cell(name, 1), QStringLiteral("row1"));
    EXPECT_EQ(cell(count, 1), QStringLiteral("un"));
    EXPECT_EQ(cell(multi, 0), QStringLiteral("N | F"));
    EXPECT_EQ(grid.model_()->indexOf(multi, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Only the dataset moves; the grid is not told anything by the test. Count goes from 1 to 2,
    // hence "deux", and Flag from false to true.
    ds.Next();
    EXPECT_EQ(cell(count, 1), QStringLiteral("deux"));
    EXPECT_EQ(grid.model_()->indexOf(multi, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // The field is named "Count"; the lookup ignores case.
    EXPECT_EQ(grid.RowByFieldName(QStringLiteral("count")), count);
}

// A grid with a row of two editors lays its values out in two columns; a
// single editor's long value sits in the first. Drawn, every value reads
// whole, whatever the font: the column is as wide as its text, no value is
// cut short with an ellipsis.
TEST_F(VerticalGridTest, LongValuesAreDrawnWhole)
{
    // A second row on Count with its own item list, so moving the cursor is enough to bring up the
    // next long text.
    TcxDBEditorRow& matiere =
        grid.AddEditorRow(QStringLiteral("Count"), QStringLiteral("Matière"), TcxEditKind::ImageCombo, cat);
    auto& items = static_cast<TcxImageComboBoxProperties&>(matiere.Properties().EditProperties()).Items;
    items.Add(1, QStringLiteral("Tôle d'acier peinte"));
    items.Add(2, QStringLiteral("RAL 7035 (gris clair)"));
    items.Add(3, QStringLiteral("Commande frontale déportée"));
    grid.show();
    // Lets the layout that follows show() take place before anything is measured or drawn.
    QApplication::processEvents();
    for (const QString& value : {QStringLiteral("Tôle d'acier peinte"), QStringLiteral("RAL 7035 (gris clair)"),
                                 QStringLiteral("Commande frontale déportée")}) {
        SCOPED_TRACE(value.toStdString());
        ASSERT_EQ(cell(&matiere, 1), value);
        TMetafile page;
        // As large as the viewport, so that the whole visible area is recorded.
        page.SetSize(grid.viewport()->width(), grid.viewport()->height());
        {
            // Lives in its own block so that the device is gone before the page's texts are read.
            TMetafileDevice device(page);
            grid.viewport()->render(&device);
        }
        const QStringList drawn = page.Texts();
        // The list is searched for an equal entry, so a value drawn shortened or in several pieces
        // fails.
        EXPECT_TRUE(drawn.contains(value)) << drawn.join(QLatin1Char('|')).toStdString();
        // U+2026 is the character Qt puts where it cuts a text. The loop covers all texts on the
        // page, captions included.
        for (const QString& text : drawn)
            EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        // Keeps the cursor in step with the list of values: Count 1, 2, 3 matches the first,
        // second and third text. The step after the last value has no effect on the test.
        ds.Next();
    }
}

TEST_F(VerticalGridTest, AMultiEditorRowsCaptionJoinsOnlyTheCaptionsItHas)
{
    struct Case {
        QStringList captions;
        QString shown;
    };
    // Empty captions add no separator, whether they come last or first, and blanks around a
    // caption are trimmed: "Couleur " followed by an empty one gives "Couleur", not "Couleur  | ".
    const Case cases[] = {
        {{QStringLiteral("Type enveloppe"), QString()}, QStringLiteral("Type enveloppe")},
        {{QStringLiteral("Couleur "), QString()}, QStringLiteral("Couleur")},
        {{QStringLiteral("Dimensions"), QStringLiteral("H"), QStringLiteral("L"), QStringLiteral("P")},
         QStringLiteral("Dimensions | H | L | P")},
        {{QString(), QStringLiteral("Autre")}, QStringLiteral("Autre")},
    };
    for (const Case& c : cases) {
        // The rows of earlier cases stay in the grid; a case reads only the row it has just added.
        TcxDBMultiEditorRow& row = grid.AddMultiEditorRow(cat);
        for (const QString& caption : c.captions)
            row.AddEditor(QStringLiteral("Name"), caption);
        EXPECT_EQ(cell(&row, 0), c.shown) << c.captions.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(VerticalGridTest, InPlaceEditWritesTheFieldThroughTheValidation)
{
    QObject* sender = nullptr;
    // The value comes by reference, so what the handler leaves in it is what gets stored:
    // "changed" arrives and "CHANGED" is written.
    name->Properties().EditProperties().OnValidate = [&](QObject* s, QVariant& v, QString&, bool&) {
        sender = s;
        v = v.toString().toUpper();
    };
    grid.show();
    grid.SetFocusedRow(name);
    grid.ShowEdit();
    ASSERT_NE(grid.InplaceEditor(), nullptr);
    EXPECT_EQ(grid.InplaceEditorField(), ds.FindField(QStringLiteral("Name")));
    grid.InplaceEditor()->SetValue(QStringLiteral("changed"));
    // SetValue only shows a value and does not count as a user change, so the callback is run by
    // hand to report one.
    grid.InplaceEditor()->OnUserChange();
    grid.HideEdit();
    // Handlers see the grid row as the sender, not the editor control or the grid.
    EXPECT_EQ(sender, name);
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("CHANGED"));
    EXPECT_EQ(grid.InplaceEditor(), nullptr);
}

TEST_F(VerticalGridTest, AContentStyleColoursBoldsOrStrikesOutTheValueOnly)
{
    TcxStyle struck;
    struck.TextColor = QColor(255, 0, 0);
    struck.StrikeOut = true;
    name->SetContentStyle(&struck);
    // The index stays usable across the style changes below because no row is added or removed;
    // data() reads the current style on each call.
    const QModelIndex value = grid.model_()->indexOf(name, 1);
    EXPECT_EQ(value.data(Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    const QFont font = value.data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(font.strikeOut());
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(grid.model_()->indexOf(name, 0).data(Qt::FontRole).value<QFont>().strikeOut()) << "not the caption";
    TcxStyle bold;
    bold.Bold = true;
    // The new style replaces the old one instead of adding to it, so the strike-out goes away as
    // bold comes in.
    name->SetContentStyle(&bold);
    EXPECT_TRUE(value.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(value.data(Qt::FontRole).value<QFont>().strikeOut());
    EXPECT_TRUE(grid.model_()->indexOf(cat, 0).data(Qt::FontRole).value<QFont>().bold()) << "a category stays bold";
}

TEST_F(VerticalGridTest, AListEditorShowsItsVisibleButtonsAndReportsTheirIndex)
{
    TcxDBEditorRow& list = grid.AddEditorRow(QStringLiteral("Name"), QStringLiteral("Liste"), TcxEditKind::Combo, cat);
    auto& props = static_cast<TcxComboBoxProperties&>(list.Properties().EditProperties());
    props.Items = {QStringLiteral("row1"), QStringLiteral("row2")};
    // The first button is hidden, the second visible. Object names and reported indexes follow the
    // position in this list, not the position among the visible buttons, so the only button shown
    // is "Button1" and reports 1.
    props.Buttons = {{QString(), false}, {QStringLiteral("…"), true}};
    QObject* sender = nullptr;
    int pressed = -1;
    props.OnButtonClick = [&](QObject* s, int button) {
        sender = s;
        pressed = button;
    };
    grid.show();
    grid.SetFocusedRow(&list);
    grid.ShowEdit();
    ASSERT_NE(grid.InplaceEditor(), nullptr);
    EXPECT_EQ(grid.InplaceEditor()->findChild<QToolButton*>(QStringLiteral("Button0")), nullptr);
    auto* button = grid.InplaceEditor()->findChild<QToolButton*>(QStringLiteral("Button1"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(sender, &list);
    grid.HideEdit();
}

TEST_F(VerticalGridTest, MultiEditorItemIsTheSenderAndCheckToggles)
{
    // The second editor added to the row, bound to Flag and shown in column 2.
    auto* item = multi->Properties.Editors[1];
    QObject* sender = nullptr;
    item->EditProperties().OnValidate = [&](QObject* s, QVariant&, QString&, bool&) { sender = s; };
    const QModelIndex idx = grid.model_()->indexOf(multi, 2);
    EXPECT_TRUE(grid.model_()->flags(idx) & Qt::ItemIsUserCheckable);
    // A check box is toggled straight through the model, with no in-place editor open, and still
    // passes OnValidate.
    EXPECT_TRUE(grid.model_()->setData(idx, Qt::Checked, Qt::CheckStateRole));
    // In a row of several editors the sender is the single item, unlike a row with one editor,
    // where it is the row.
    EXPECT_EQ(sender, item);
    EXPECT_TRUE(ds.Field(2).AsBoolean());
    // With editing switched off the model refuses the change and returns false, so Flag keeps the
    // true stored above.
    item->Options.Editing = false;
    EXPECT_FALSE(grid.model_()->setData(idx, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(ds.Field(2).AsBoolean());
}

TEST_F(VerticalGridTest, HiddenRowsAndStyles)
{
    grid.show();
    count->SetVisible(false);
    // The view counts rows within their parent, so the position in the category goes together with
    // the category's index.
    EXPECT_TRUE(grid.isRowHidden(count->IndexInParent(), grid.model_()->indexOf(cat)));
    TcxStyle grey;
    grey.Color = QColor(200, 200, 200);
    // A content style colours the value column, whereas the header style set on the category below
    // shows in column 0.
    name->SetContentStyle(&grey);
    EXPECT_EQ(grid.model_()->indexOf(name, 1).data(Qt::BackgroundRole).value<QColor>(), grey.Color);
    cat->SetHeaderStyle(&grey);
    EXPECT_EQ(grid.model_()->indexOf(cat, 0).data(Qt::BackgroundRole).value<QColor>(), grey.Color);
}

// A row bound to no field keeps what the user picks, after its validation,
// and tells its OnChange; a refused value leaves the text as it was.
TEST_F(VerticalGridTest, AnUnboundRowKeepsTheTextPickedThroughTheValidation)
{
    // The empty field name is what makes this row unbound; its text lives in UnboundText.
    TcxDBEditorRow& list = grid.AddEditorRow(QString(), QStringLiteral("Liste"), TcxEditKind::Combo, cat);
    static_cast<TcxComboBoxProperties&>(list.Properties().EditProperties()).Items = {
        QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    list.Properties().UnboundText = QStringLiteral("a");
    int changes = 0;
    list.Properties().EditProperties().OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &list);
        ++changes;
    };
    list.Properties().EditProperties().OnValidate = [](QObject*, QVariant& v, QString&, bool& error) {
        error = v.toString() == QLatin1String("c");
    };
    grid.show();
    // `changes` is the running total, not the number per case: picking "b" makes it 1, the refused
    // "c" keeps "b" and leaves it at 1, and "a" makes it 2. The cases therefore depend on their
    // order.
    struct Case {
        const char* picked;
        const char* kept;
        int changes;
    } cases[] = {{"b", "b", 1}, {"c", "b", 1}, {"a", "a", 2}};
    for (const Case& c : cases) {
        grid.SetFocusedRow(&list);
        grid.ShowEdit();
        ASSERT_NE(grid.InplaceEditor(), nullptr) << c.picked;
        // The editor is open, yet it has no field, which is how an unbound row is told apart.
        EXPECT_EQ(grid.InplaceEditorField(), nullptr);
        grid.InplaceEditor()->SetValue(QString::fromLatin1(c.picked));
        grid.InplaceEditor()->OnUserChange();
        grid.HideEdit();
        EXPECT_EQ(list.Properties().UnboundText, QString::fromLatin1(c.kept)) << c.picked;
        EXPECT_EQ(cell(&list, 1), QString::fromLatin1(c.kept)) << c.picked;
        EXPECT_EQ(changes, c.changes) << c.picked;
    }
    // Name still holds its first value, so none of the three picks leaked into the dataset.
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("row1")) << "no field written";
}

// Rows fold under their parent on demand, stay folded while children are
// added, and follow the user's folding.
TEST_F(VerticalGridTest, RowsKeepTheirFolding)
{
    grid.show();
    // Remains valid while rows are added below, since these go under the category and do not move
    // it.
    const QModelIndex index = grid.model_()->indexOf(cat);
    EXPECT_TRUE(cat->Expanded());
    EXPECT_TRUE(grid.isExpanded(index));
    cat->SetExpanded(false);
    EXPECT_FALSE(grid.isExpanded(index));
    grid.AddEditorRow(QStringLiteral("Flag"), QStringLiteral("Drapeau"), TcxEditKind::Check, cat);
    EXPECT_FALSE(grid.isExpanded(index)) << "a row added does not unfold its parent";
    // From here the view is folded directly, as a user would do it, and the row's own state has to
    // follow; SetExpanded at the end goes the other way again.
    grid.expand(index);
    EXPECT_TRUE(cat->Expanded());
    grid.collapse(index);
    EXPECT_FALSE(cat->Expanded());
    cat->SetExpanded(true);
    EXPECT_TRUE(grid.isExpanded(index));
}

TEST_F(VerticalGridTest, TreeListNodesFollowTheRows)
{
    // A second view on the fixture's source, so it shares the cursor with the grid.
    TcxDBTreeList list;
    list.DataController().SetDataSource(&source);
    list.CreateColumn(QStringLiteral("Name"), QStringLiteral("Nom"));
    list.CreateColumn(QStringLiteral("Count"), QStringLiteral("Nombre"));
    list.resize(300, 200);
    ASSERT_EQ(list.Count(), 3);
    // Reads the third row while the cursor stays on the first.
    EXPECT_EQ(list.model()->index(2, 0).data().toString(), QStringLiteral("row3"));
    // The row being read for painting is not the current one.
    EXPECT_EQ(ds.RecNo(), 1);
    // Nodes count from 0 and RecNo from 1, so node 2 is record 3. Focus and cursor drive each
    // other: the First() below brings the focus back to node 0.
    list.SetFocusedNode(2);
    EXPECT_EQ(ds.RecNo(), 3);
    ds.First();
    EXPECT_EQ(list.FocusedNodeIndex(), 0);
    // Selection is separate from focus: node 1 gets selected while node 0 has the focus.
    list.SetSelected(1, true);
    EXPECT_TRUE(list.IsSelected(1));
    list.ClearSelection();
    EXPECT_EQ(list.SelectionCount(), 0);
}

// The caption column cannot be dragged (its header is hidden): shown, the grid
// makes it as wide as its longest shown caption within three fifths of the
// view, never narrower than it starts, and keeps a width its owner chose.
TEST(VerticalGridCaptions, TheCaptionColumnFitsItsLongestCaptionUnlessItsOwnerSizedIt)
{
    // There is no fixture here, so the application has to be obtained before the first grid is
    // built.
    test_support::app();
    const QString longCaption = QStringLiteral("Tension de service en charge entre phases (V)");
    enum class Want { Start, Fitted, Owner };
    const struct {
        const char* label;
        int gridWidth;
        bool longShown;  // the long caption's row visible
        int ownerWidth;  // 0: none set
        Want want;
    } cases[] = {
        {"short captions only", 800, false, 0, Want::Start},
        {"long caption, wide grid", 800, true, 0, Want::Fitted},
        {"long caption, narrow grid", 300, true, 0, Want::Start},
        {"owner's width", 800, true, 150, Want::Owner},
    };
    for (const auto& c : cases) {
        TcxDBVerticalGrid grid;
        // This title is present in all cases, including the one that expects the starting width,
        // so it shows that category captions do not widen the column.
        TcxCategoryRow& cat = grid.AddCategory(QStringLiteral("Une catégorie au titre bien plus long que ses lignes"));
        grid.AddEditorRow(QStringLiteral("Name"), QStringLiteral("Nom"), TcxEditKind::Text, &cat);
        TcxDBEditorRow& tension = grid.AddEditorRow(QStringLiteral("U"), longCaption, TcxEditKind::Text, &cat);
        tension.SetVisible(c.longShown);
        // Set before the grid is shown, because the fitting happens on showing and must already
        // find the owner's width.
        if (c.ownerWidth)
            grid.setColumnWidth(0, c.ownerWidth);
        grid.resize(c.gridWidth, 300);
        grid.show();
        QApplication::processEvents();
        const int width = grid.columnWidth(0);
        switch (c.want) {
        case Want::Start: EXPECT_EQ(width, TcxDBVerticalGrid::kCaptionWidth) << c.label; break;
        case Want::Owner: EXPECT_EQ(width, c.ownerWidth) << c.label; break;
        case Want::Fitted:
            // The text needs its own width plus two indentation steps, as the row sits below a
            // category. The upper bound for a view 800 wide would be 800 * 3 / 5 = 480.
            EXPECT_GE(width, 2 * grid.indentation() + QFontMetrics(grid.font()).horizontalAdvance(longCaption))
                << c.label;
            EXPECT_LE(width, grid.viewport()->width() * 3 / 5) << c.label;
            break;
        }
        // Shown again wider, a fitted column stays fitted; one sized by its owner stays.
        grid.resize(c.gridWidth + 200, 300);
        QApplication::processEvents();
        // Want::Start is not checked again: the narrow grid is now 500 wide, which allows a
        // caption column of up to 300, so its width may differ.
        if (c.want == Want::Owner) {
            EXPECT_EQ(grid.columnWidth(0), c.ownerWidth) << c.label;
        } else if (c.want == Want::Fitted) {
            EXPECT_EQ(grid.columnWidth(0), width) << c.label;
        }
    }
}

} // namespace
} // namespace platform
