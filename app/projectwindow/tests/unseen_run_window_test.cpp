// A project window made for a run nobody sees (a batch without a screen) has
// no search grids and no symbol-library grid; the search panel, the library
// view and the grids' pick lists then find none and do nothing, and the
// project opens, calculates and saves as in any window.
#include "globalcalc/calc_global.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/search_grids.h"
#include "projectwindow/search_panel.h"
#include "projectwindow/symbol_library_panel.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

struct UnseenRunWindow : ProjectFolderTest {
    void TearDown() override
    {
        TProjectWindow::SetUnseenRun(false);
        ProjectFolderTest::TearDown();
    }
};

// The search grids and the symbol-library grid: how many of the five the window made.
int SearchGridsMade(const TMDIChild& doc)
{
    int made = 0;
    for (const TCustomFSpread8* g :
         {doc.FSprFindCir, doc.FSprFindDist, doc.FSprFindIndice, doc.FSprFindBiblio, doc.FSpreadBiblio})
        made += g != nullptr;
    return made;
}

} // namespace

TEST_F(UnseenRunWindow, MakesNoSearchGridAndItsViewsFindNone)
{
    TProjectWindow::SetUnseenRun(true);
    auto w = std::make_unique<TProjectWindow>();
    const QString file = CopySample(dir);
    ASSERT_TRUE(w->Open(file));
    TMDIChild& doc = w->Document();
    EXPECT_EQ(SearchGridsMade(doc), 0);
    w->show();
    TSearchPanel* panel = SearchPanelOf(doc);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->CurrentGrid(), nullptr);
    ToggleSearchPanel(doc);
    panel->FindEdit()->setText(QStringLiteral("C1"));
    panel->OkButton()->click();
    UpdatePanels(doc, true, 2);
    UpdatePanels(doc, false, 0);
    RefreshSearchGridPickLists(doc);
    EXPECT_EQ(TSymbolLibraryPanel::Of(doc), nullptr);
    doc.UpdateBiblio();
    QApplication::processEvents();
    EXPECT_EQ(SearchGridsMade(doc), 0);
    // The work itself is that of any window.
    CalculGlobalAffaire(doc, false, false);
    QString inPlace;
    EXPECT_TRUE(doc.WriteFile(inPlace));
    doc.SetAffModified(false);
}

TEST_F(UnseenRunWindow, AWindowOfAWatchedRunHasItsGrids)
{
    TProjectWindow::SetUnseenRun(true);
    TProjectWindow::SetUnseenRun(false);
    TProjectWindow w;
    EXPECT_EQ(SearchGridsMade(w.Document()), 5);
}
