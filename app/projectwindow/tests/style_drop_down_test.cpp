// The editing bar's style field on the sample: its drop-down lists the styles,
// a style picked there makes a circuit of that style in one undo step, and the
// drop-down's size comes back at the next opening.
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "platform/testing/test_application.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/style_drop_down.h"
#include "sample_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

// Checks the editing bar's style field at two levels. The first test turns expanded-group flags
// into their stored text and back, with no window. The walks run on the sample project's window:
// they open the list with showPopup, send key presses to it or trigger its action, then read the
// effect in the document, such as the number of circuits, the undo journal and the grouping flag.
// Popup and chooser are used only after a showPopup, and the layout is read once the popup is
// hidden.
TEST(StyleDropDownGroups, TheStoredTextListsTheExpandedGroupsAndAnEmptyOneExpandsAll)
{
    TExpandedGroups some{};
    some[0] = some[3] = true;
    EXPECT_EQ(ExpandedGroupsText(some), "0;3;");
    EXPECT_EQ(ExpandedGroupsText(TExpandedGroups{}), "");
    struct Case {
        const char* text;
        QString expanded; // "x" per expanded group 0-11
    };
    // In "1;5" no semicolon closes the 5, so only group 1 expands; in "4;99;" the 99 lies outside
    // groups 0-11 and is dropped while 4 is kept.
    for (const Case& c : {Case{"2;", "..x........."}, Case{"", "xxxxxxxxxxxx"}, Case{"0;3;", "x..x........"},
                          Case{"1;5", ".x.........."}, Case{"4;99;", "....x......."}}) {
        const TExpandedGroups groups = ExpandedGroupsOfText(c.text);
        QString shape;
        for (bool g : groups)
            shape += g ? QLatin1Char('x') : QLatin1Char('.');
        EXPECT_EQ(shape, c.expanded) << c.text;
    }
}

namespace {

struct StyleDropDownWalk : SampleWindowTest {
    static void Key(QWidget* target, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so a check may follow at once, and it
        // takes no ownership, which lets the event live on the stack.
        QApplication::sendEvent(target, &press);
    }
};

} // namespace

TEST_F(StyleDropDownWalk, AStylePickedMakesACircuitOfItInOneUndoStepAndEscapeMakesNone)
{
    TStyleDropDown* drop = w->EditingBar()->StyleDropDown();
    ASSERT_TRUE(drop);
    const int before = Doc().Circuits().Count();
    const QString shown = drop->currentText();
    drop->showPopup();
    ASSERT_TRUE(drop->Chooser());
    ASSERT_TRUE(drop->Popup()->isVisible());
    // The reference is used again after Escape and a second showPopup, so the chooser has to
    // outlive the closing of its popup.
    TChoixStyleFrm& chooser = *drop->Chooser();
    ASSERT_NE(chooser.ItemOf("Moteur"), nullptr) << "the receiver styles are listed";
    EXPECT_EQ(chooser.GroupView(), Doc().FChoixStyleGrouping);

    // Escape: the list closes, nothing is made.
    Key(chooser.JvListView1, Qt::Key_Escape);
    EXPECT_FALSE(drop->Popup()->isVisible());
    EXPECT_EQ(Doc().Circuits().Count(), before);
    EXPECT_EQ(drop->currentText(), shown) << "the field keeps its style";

    drop->showPopup();
    chooser.SelectStyle(QStringLiteral("Eclairage"));
    Key(chooser.JvListView1, Qt::Key_Return);
    EXPECT_FALSE(drop->Popup()->isVisible());
    EXPECT_EQ(w->EditingBar()->NewCircuit()->toolTip(), "Eclairage|") << "the button tells the style picked";
    ASSERT_EQ(Doc().Circuits().Count(), before + 1);
    bool found = false;
    // Circuits are numbered from 1, and the search makes no assumption about where the new one was
    // placed.
    for (int i = 1; i <= Doc().Circuits().Count(); ++i) {
        TRecCir rec{};
        if (Doc().LitCir(i, rec) && rec.DataSais.Style.text() == QLatin1String("Eclairage"))
            found = true;
    }
    EXPECT_TRUE(found) << "a circuit of the style is made";
    EXPECT_TRUE(Doc().FAfficherRepriseStyle);
    ASSERT_TRUE(Doc().FProjectUndo);
    Doc().FProjectUndo->Journal().Undo(1);
    EXPECT_EQ(Doc().Circuits().Count(), before) << "one undo step takes it back";
}

TEST_F(StyleDropDownWalk, TheSizeAndGroupingLeftComeBackInTheNextField)
{
    TStyleDropDown* drop = w->EditingBar()->StyleDropDown();
    drop->showPopup();
    drop->Popup()->resize(300, 120);
    drop->Chooser()->GroupByRecepteur->trigger();
    const bool grouping = drop->Chooser()->GroupView();
    EXPECT_EQ(Doc().FChoixStyleGrouping, grouping);
    drop->hidePopup();
    EXPECT_EQ(drop->Layout().width, 300);
    EXPECT_EQ(drop->Layout().height, 120) << "lower than the whole list: the height is kept";

    // A new field (the next window's) reads what was left.
    Doc().FChoixStyleGrouping = !grouping;
    // The document's flag was just inverted, so the last check passes only if RestoreLayout writes
    // the stored grouping back into the document.
    TStyleDropDown next(Doc());
    next.RestoreLayout();
    EXPECT_EQ(next.Layout().width, 300);
    EXPECT_EQ(next.Layout().height, 120);
    EXPECT_EQ(Doc().FChoixStyleGrouping, grouping);
}
