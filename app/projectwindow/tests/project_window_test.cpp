// The project window's frame and its distribution tree.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/child_window_state.h"
#include "projectwindow/mdi_child.h"
#include "document/record_store.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "sample_project_fixture.h"
#include "projectwindow/distribution_tree.h"
#include "projectwindow/project_window.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/results_window.h"
#include "projectwindow/search_grids.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/tree_pictures.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "circuits/srapide.h"
#include "generaldiagram/synoptic_chart.h"
#include "platform/testing/new_window_watch.h"
#include "platform/testing/event_counter.h"

#include <map>

#include <QApplication>
#include <QFontMetrics>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QToolButton>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
#include <QWidgetAction>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBox>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct ProjectWindow : ProjectFolderTest {
    QString Sample() { return CopySample(dir); }
};

// The pictures are drawn: the fixture's application is needed.
struct TreePictures : ProjectFolderTest {};

void AddBoard(TMDIChild& c, const QString& rep, const QString& feeder)
{
    TRecTab t{};
    t.DebR.tRec = kRecTab;
    t.TabData.RepTab.setText(rep);
    t.TabData.CircAmontN.setText(feeder);
    ASSERT_GT(TRecordStore(c).AddRecord(c.Tableaux(), &t), 0);
}

void AddCircuit(TMDIChild& c, const QString& rep, const QString& board, uint8_t type = 6)
{
    TRecCir r{};
    r.DebR.tRec = type;
    r.DataSais.RepCir.setText(rep);
    r.DataSais.TabAmont.setText(board);
    r.DataSais.TypRecepteur = type;
    ASSERT_GT(TRecordStore(c).AddRecord(c.Circuits(), &r), 0);
}

QStringList Shape(const std::vector<TDistribNode>& nodes)
{
    QStringList out;
    for (const auto& n : nodes)
        out << QString(n.depth, QLatin1Char('-')) + n.name;
    return out;
}



TEST_F(ProjectWindow, ADistributionsNodeShowsWhetherItIsCalculated)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(Sample()));
    QTreeWidget* tree = w.DistributionTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    QTreeWidgetItem* td1 = tree->topLevelItem(0)->child(0);
    const int stateRole = Qt::UserRole + 8; // -1 calculated, 1 to calculate
    const QVariant main = tree->topLevelItem(0)->data(0, stateRole);
    w.Document().CheckNodeStateIndex(QStringLiteral("td1"), true);
    EXPECT_EQ(td1->data(0, stateRole).toInt(), -1);
    w.Document().CheckNodeStateIndex(QStringLiteral("TD1"), false);
    EXPECT_EQ(td1->data(0, stateRole).toInt(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->data(0, stateRole), main) << "the other nodes keep theirs";
    // Above the tree, the supply it starts from.
    auto* origin = w.findChild<QLabel*>(QStringLiteral("LblToutesDistrib"));
    ASSERT_NE(origin, nullptr);
    ASSERT_NE(w.Document().SourceNormale(), nullptr);
    ASSERT_TRUE(w.Document().SrcNormaleActive());
    EXPECT_EQ(origin->text(), "Toutes les distributions depuis: " + w.Document().SourceNormale()->FData.Repere.text());
}

TEST_F(ProjectWindow, TheSampleShowsItsTreeAndTheCircuitsOfTheSelectedBoard)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(Sample()));
    QTreeWidget* tree = w.DistributionTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "TGBT");
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "TD1");
    // The quick-entry sheet is the view shown, with the selected board's circuits.
    EXPECT_EQ(w.Document().ShowGrid(), TShowVision::tvTableur);
    auto* sheet = dynamic_cast<TSRapide*>(w.Document().FWorks[0]);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Panel1->parentWidget(), w.PanelDoc());
    EXPECT_FALSE(sheet->Panel1->isHidden());
    auto column = [&](int col) {
        QStringList out;
        for (const QStringList& row : GridRows(*sheet->SpreadCircuits))
            out << row.value(col);
        return out;
    };
    EXPECT_EQ(column(0), QStringList({"C1", "C2", "C3", "C4", "C5"}));
    // The second column shows each circuit's style.
    auto styles = [&] {
        QStringList out;
        const std::vector<int32_t>& numbers = w.Document().CirDistrib();
        for (size_t i = 1; i < numbers.size(); ++i) {
            TRecCir c{};
            w.Document().LitCir(numbers[i], c);
            out << c.DataSais.Style.text();
        }
        return out;
    };
    EXPECT_EQ(column(1), styles());
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(column(0), QStringList({"C6", "C7"}));
    EXPECT_EQ(column(1), styles());
    EXPECT_EQ(w.ActiveGroup(), NBGroupEtude);
    EXPECT_EQ(w.NavigationPane()->itemText(w.NavigationPane()->currentIndex()), "Etude");
    EXPECT_EQ(w.windowTitle(), "Exemple.afr");
}

TEST_F(ProjectWindow, EachDistributionOnceUnderItsFeederAndLoopsCut)
{
    TMDIChild c;
    c.SetFileName(QString()); // a new project: supply "SOURCE" feeding "TGBT"
    c.SetDocState(tsOperational);
    AddCircuit(c, "C1", "TGBT");
    AddCircuit(c, "C2", "TD1");
    AddCircuit(c, "C3", "TD3");
    AddCircuit(c, "C4", "TD4");
    AddBoard(c, "TD2", "C2"); // under TD1
    AddBoard(c, "TD1", "C1"); // under TGBT
    AddBoard(c, "TD3", "C4"); // TD3 and TD4 feed each other
    AddBoard(c, "TD4", "C3");
    AddBoard(c, "ORPH", "C9"); // unknown feeder
    const QStringList shape = Shape(BuildDistributionTree(c));
    EXPECT_EQ(shape.first(), "TGBT");
    EXPECT_TRUE(shape.contains("-TD1"));
    EXPECT_TRUE(shape.contains("--TD2"));
    EXPECT_TRUE(shape.contains("ORPH"));
    EXPECT_EQ(shape.size(), 6); // every distribution once
    EXPECT_EQ(shape.filter("TD3").size(), 1);
    EXPECT_EQ(shape.filter("TD4").size(), 1);
}

// While the area's windows are maximised, a project opened then is maximised
// over the whole area, not drawn in a part of it.
TEST_F(ProjectWindow, AProjectOpenedWhileAnotherIsMaximisedFillsTheArea)
{
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    QMdiSubWindow* first = OpenProjectWindow(&area, Sample());
    ASSERT_TRUE(first);
    first->showMaximized();
    QTemporaryDir other;
    QMdiSubWindow* second = OpenProjectWindow(&area, CopySample(other));
    ASSERT_TRUE(second);
    QCoreApplication::processEvents();
    EXPECT_TRUE(second->isMaximized());
    EXPECT_EQ(second->size(), area.viewport()->size());
    EXPECT_GE(second->widget()->width(), area.viewport()->width() - 20);
}

TEST_F(ProjectWindow, ClosingAModifiedProjectAsksAndAnAbandonedOpeningGivesNoWindow)
{
    QMdiArea area;
    QMdiSubWindow* sub = OpenProjectWindow(&area, Sample());
    ASSERT_TRUE(sub);
    auto* w = qobject_cast<TProjectWindow*>(sub->widget());
    ASSERT_TRUE(w);
    w->Document().SetAffModified(true);
    answer = mrCancel;
    EXPECT_FALSE(sub->close());
    EXPECT_EQ(area.subWindowList().size(), 1);
    answer = mrNo;
    EXPECT_TRUE(sub->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());

    const QString bogus = dir.filePath("bogus.afr");
    WriteAll(bogus, QByteArray(100, 'x'));
    shown.clear();
    EXPECT_EQ(OpenProjectWindow(&area, bogus), nullptr);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(ReadAll(bogus), QByteArray(100, 'x'));
}

TEST_F(ProjectWindow, TheSearchGridsAndTheLibraryGridCarryTheirColumnTitles)
{
    TProjectWindow w;
    TMDIChild& c = w.Document();
    struct Case {
        TCustomFSpread8* grid;
        TSearchGrid kind;
        int columns;
        const char* fourth;
    } cases[] = {{c.FSprFindCir, TSearchGrid::Circuits, 16, "Type récepteur"},
                 {c.FSprFindDist, TSearchGrid::Distributions, 8, "Amont secours"},
                 {c.FSprFindIndice, TSearchGrid::Indices, 6, "Dessiné"},
                 {c.FSprFindBiblio, TSearchGrid::Library, 6, "Genre"},
                 {c.FSpreadBiblio, TSearchGrid::Library, 6, "Genre"}};
    for (const Case& k : cases) {
        ASSERT_TRUE(k.grid);
        const QStringList titles = SearchGridTitles(k.kind);
        EXPECT_EQ(titles.size(), k.columns);
        EXPECT_EQ(titles.value(3), QString::fromUtf8(k.fourth));
        EXPECT_EQ(k.grid->MaxCols(), k.columns);
        EXPECT_EQ(k.grid->MaxRows(), 0);
        // Each title shows whole ("tribution am" was all that showed of
        // "Distribution amont"): its column at least as wide as its text.
        const QFontMetrics metrics(c.ViewParent().font());
        for (int col = 1; col <= k.columns; ++col) {
            EXPECT_EQ(k.grid->GetData(col, platform::spread::SS_HEADER), titles[col - 1]) << col;
            EXPECT_GE(k.grid->GetColWidthInPixels(col), metrics.horizontalAdvance(titles[col - 1]) + 6)
                << titles[col - 1].toStdString();
        }
        EXPECT_TRUE(c.IsAuxiliaryGrid(k.grid));
        EXPECT_FALSE(k.grid->isVisible());
    }
    EXPECT_NE(c.FSprFindBiblio, c.FSpreadBiblio);
}

TEST_F(ProjectWindow, TheResultsAndTheEditingBarFollowTheSheetsRow)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(Sample()));
    TMDIChild& doc = w.Document();
    TResultDial* results = w.ToolWindows()->Results();
    TEditingBar* bar = w.EditingBar();
    ASSERT_TRUE(results && bar && doc.EditServices.AffectSelectorCir);
    // Opened, the circuit under the sheet's cursor is the selected one.
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C1");
    EXPECT_EQ(results->NameText(), "Circuit : C1");
    EXPECT_TRUE(bar->NewCircuit()->isEnabled());
    TRecCir c2{};
    ASSERT_TRUE(doc.LitCir("C2", c2));
    doc.EditServices.AffectSelectorCir(2, 0);
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C2");
    EXPECT_EQ(results->NameText(), "Circuit : C2");
    EXPECT_EQ(bar->Designation()->text(), c2.DataSais.zDesiCir.text());
    EXPECT_EQ(bar->Consumption()->text(), c2.DataSais.Consommation.text());
    EXPECT_TRUE(bar->StyleLabel()->text().endsWith("  "));
    EXPECT_TRUE(bar->Designation()->isEnabled());
    EXPECT_TRUE(bar->RevisionIndex()->text().contains('/'));
    const int rebuilds = results->Rebuilds();
    // The same circuit again: no new results.
    doc.EditServices.AffectSelectorCir(2, 0);
    EXPECT_EQ(results->Rebuilds(), rebuilds);
    doc.EditServices.AffectSelectorCir(1, 0);
    EXPECT_EQ(results->NameText(), "Circuit : C1");
    // The entry row below the last circuit: nothing selected, the bar greyed.
    doc.EditServices.AffectSelectorCir(6, 0);
    EXPECT_TRUE(doc.CurrentCir().DataSais.RepCir.isEmpty());
    EXPECT_EQ(results->NameText(), "");
    EXPECT_FALSE(bar->Designation()->isEnabled());
    // Another distribution: the selection is one of its circuits, not the circuit left.
    doc.EditServices.AffectSelectorCir(2, 0);
    QTreeWidget* tree = w.DistributionTree();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(doc.FCurDistrib.FName, "TD1");
    EXPECT_NE(doc.CurrentCir().DataSais.RepCir.text(), "C2");
    EXPECT_NE(results->NameText(), "Circuit : C2");
    EXPECT_NE(bar->Designation()->text(), c2.DataSais.zDesiCir.text());
    tree->setCurrentItem(tree->topLevelItem(0));
    // The header band names the board and what it has left.
    EXPECT_TRUE(bar->DispoMarkup().contains("Disponibilité : ")) << bar->DispoMarkup().toStdString();
    EXPECT_TRUE(bar->ConsumptionLabel()->text().startsWith("Consommation : "));
}

TEST_F(ProjectWindow, TheHeaderBandKeepsItsStyleWhileItsColourStaysTheSame)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(Sample()));
    // Shown, as its widgets are polished only then.
    w.show();
    QApplication::processEvents();
    TEditingBar* bar = w.EditingBar();
    auto* band = bar->findChild<QWidget*>(QStringLiteral("PnlInfoDistActive"));
    ASSERT_TRUE(band);
    const QString sheet = band->styleSheet();
    const QColor colour = bar->BandColour();
    EXPECT_TRUE(colour.isValid());
    EXPECT_TRUE(sheet.contains(colour.name())) << sheet.toStdString();
    // Each style change repolishes the band and its children, whose layout
    // requests climb to the top-level window.
    platform::test_support::EventCounter counter(QEvent::StyleChange);
    band->installEventFilter(&counter);
    // The same board shown again, then another board and back: the texts
    // follow, the band of the same colour is not restyled.
    bar->AffectDistrib();
    QTreeWidget* tree = w.DistributionTree();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(w.Document().FCurDistrib.FName, "TD1");
    EXPECT_TRUE(bar->DispoMarkup().contains("Disponibilité : "));
    tree->setCurrentItem(tree->topLevelItem(0));
    bar->AffectDistrib();
    band->removeEventFilter(&counter);
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(band->styleSheet(), sheet);
    EXPECT_EQ(bar->BandColour(), colour);
}

TEST_F(ProjectWindow, TheStateLabelOfTheResultsIsRestyledOnlyWhenItsColourChanges)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(Sample()));
    TResultDial* results = w.ToolWindows()->Results();
    ASSERT_TRUE(results);
    w.show();
    results->show();
    QApplication::processEvents();
    TMDIChild& doc = w.Document();
    doc.EditServices.AffectSelectorCir(1, 0);
    // The state label: the one coloured by a style sheet.
    QLabel* state = nullptr;
    for (QLabel* l : results->findChildren<QLabel*>())
        if (l->styleSheet().startsWith("color: "))
            state = l;
    ASSERT_TRUE(state);
    const QString sheet = state->styleSheet();
    EXPECT_TRUE(sheet == "color: red" || sheet == "color: blue") << sheet.toStdString();
    platform::test_support::EventCounter counter(QEvent::StyleChange);
    state->installEventFilter(&counter);
    // Other circuits of the same state, and the first one again.
    doc.EditServices.AffectSelectorCir(2, 0);
    const bool sameState = state->styleSheet() == sheet;
    doc.EditServices.AffectSelectorCir(1, 0);
    state->removeEventFilter(&counter);
    EXPECT_EQ(state->styleSheet(), sheet);
    EXPECT_EQ(counter.count, sameState ? 0 : 2) << "restyled only when the colour changes";
}

TEST_F(ProjectWindow, ASelectionMadeBeforeTheSheetReadItsRowsIsTheStoredCircuit)
{
    TProjectWindow w;
    ASSERT_TRUE(w.Open(Sample()));
    TMDIChild& doc = w.Document();
    auto* sheet = dynamic_cast<TSRapide*>(doc.FWorks[0]);
    ASSERT_NE(sheet, nullptr);
    // The grid asked for its rows while the project is being read: they stay
    // blank until the opening is over (as when a project opens on its
    // results window).
    doc.SetDocState(tsInitialize);
    sheet->RefreshRows();
    doc.SetDocState(tsOperational);
    TRecCir c1{};
    ASSERT_TRUE(doc.LitCir("C1", c1));
    doc.FRecFer.DonEcranCir = TRecCir{};
    doc.EditServices.AffectSelectorCir(0, 0);
    EXPECT_EQ(doc.CurrentCir().DataSais.RepCir.text(), "C1");
    EXPECT_EQ(doc.CurrentCir().DataSais.Consommation.text(), c1.DataSais.Consommation.text());
    EXPECT_EQ(w.EditingBar()->Consumption()->text(), c1.DataSais.Consommation.text());
    EXPECT_EQ(w.ToolWindows()->Results()->NameText(), "Circuit : C1");
    // Once read, the rows hold the circuits and the selection stays.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(w.ToolWindows()->Results()->NameText(), "Circuit : C1");
    doc.EditServices.AffectSelectorCir(2, 0);
    EXPECT_EQ(w.ToolWindows()->Results()->NameText(), "Circuit : C2");
}

} // namespace

namespace {

// With nothing stored the only project window opens maximised.
TEST_F(ProjectWindow, TheOnlyProjectWindowOpensInTheStateStored)
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    QMdiSubWindow* sub = OpenProjectWindow(&area, Sample());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isMaximized());
    qobject_cast<TProjectWindow*>(sub->widget())->Document().SetAffModified(false);
}

TEST_F(ProjectWindow, ADoubleClickOnTheHeadersPictureMaximisesTheWindowOrRestoresIt)
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    // The last project window was closed in its normal state.
    SaveChildWindowState(cwsNormal);
    QMdiSubWindow* sub = OpenProjectWindow(&area, Sample());
    ASSERT_TRUE(sub);
    auto* w = qobject_cast<TProjectWindow*>(sub->widget());
    ASSERT_TRUE(w);
    ASSERT_FALSE(sub->isMaximized());
    const auto doubleClick = [w] {
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), w->HeaderImage()->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w->HeaderImage(), &click);
    };
    doubleClick();
    EXPECT_TRUE(sub->isMaximized());
    doubleClick();
    EXPECT_FALSE(sub->isMaximized());
    w->Document().SetAffModified(false);
}

TEST_F(TreePictures, EachPictureDrawnWhenAskedIsTheOneDrawnDirectly)
{
    // The program's pictures and a system theme, as the program sets them.
    const QStringList fallbackBefore = QIcon::fallbackSearchPaths();
    QStringList fallback = fallbackBefore;
    fallback.prepend(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Icons"));
    QIcon::setFallbackSearchPaths(fallback);
    const QString themeBefore = QIcon::themeName();
    if (QFileInfo(QStringLiteral("/usr/share/icons/breeze")).isDir())
        QIcon::setThemeName(QStringLiteral("breeze"));
    // Asked in an order of its own, each slot answers as its picture drawn
    // directly: the chart's pictures, the themes' pictures, the empty slots.
    const std::vector<QPixmap> chart = SynopticImages(16);
    std::map<int, QString> themes = {{13, QStringLiteral("document-properties")},
                                     {14, QStringLiteral("ferlan-symbols")},
                                     {15, QStringLiteral("folder-documents")},
                                     {16, QStringLiteral("document-print")},
                                     {17, QStringLiteral("image-x-generic")},
                                     {18, QStringLiteral("view-history")},
                                     {19, QStringLiteral("edit-find")},
                                     {24, QStringLiteral("ferlan-cable-routes")},
                                     {25, QStringLiteral("view-list-details")},
                                     {26, QStringLiteral("ferlan-terminals")},
                                     {27, QStringLiteral("ferlan-enclosure")},
                                     {28, QStringLiteral("view-task")}};
    TTreePictures pictures;
    const int order[] = {26, 7, 19, -1, 13, 0, 29, 28, 12, 11, 9, 14, 15, 16, 17, 18, 20, 24, 25, 27, 1, 23};
    for (int pass = 0; pass < 2; ++pass) {
        for (const int index : order) {
            QPixmap direct;
            if (index >= 0 && index < int(chart.size()))
                direct = chart[size_t(index)];
            else if (themes.count(index))
                direct = QIcon::fromTheme(themes[index]).pixmap(16, 16);
            const QPixmap& lazy = pictures.Picture(index);
            ASSERT_EQ(lazy.isNull(), direct.isNull()) << index;
            if (!direct.isNull()) {
                EXPECT_EQ(lazy.toImage(), direct.toImage()) << index;
            }
        }
    }
    // The program's own pictures are there.
    for (const int index : {24, 26, 27})
        EXPECT_FALSE(pictures.Picture(index).isNull()) << index;
    QIcon::setThemeName(themeBefore);
    QIcon::setFallbackSearchPaths(fallbackBefore);
}

} // namespace

using platform::test_support::NewWindowWatch;

TEST_F(ProjectWindow, AClosedWindowGoesWholeItsToolBarWidgetsNeverWindowsOfTheirOwn)
{
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    QMdiSubWindow* sub = OpenProjectWindow(&area, Sample());
    ASSERT_TRUE(sub);
    auto* w = qobject_cast<TProjectWindow*>(sub->widget());
    ASSERT_TRUE(w);
    // The bars' widgets, and what is left of them once the window has gone.
    QList<QPointer<QWidget>> barWidgets;
    for (QToolBar* bar : w->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
                if (widgetAction->defaultWidget())
                    barWidgets.append(widgetAction->defaultWidget());
    ASSERT_FALSE(barWidgets.isEmpty());
    // A widget action from outside, shown on one of the window's bars, keeps its widget.
    QWidgetAction outside(nullptr);
    QPointer<QWidget> outsideWidget = new QLabel(QStringLiteral("x"));
    outside.setDefaultWidget(outsideWidget);
    w->findChildren<QToolBar*>().first()->addAction(&outside);
    const QString working = w->Document().TmpFileName();
    ASSERT_TRUE(QFileInfo::exists(working));

    NewWindowWatch watch;
    qApp->installEventFilter(&watch);
    EXPECT_TRUE(sub->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qApp->removeEventFilter(&watch);

    EXPECT_TRUE(area.subWindowList().isEmpty());
    // Only the widget that outlives the window is handed back.
    EXPECT_EQ(watch.widgets, QList<QObject*>{outsideWidget.data()});
    for (const QPointer<QWidget>& widget : barWidgets)
        EXPECT_TRUE(widget.isNull());
    // The working copy still goes with the window.
    EXPECT_FALSE(QFileInfo::exists(working));
    EXPECT_FALSE(outsideWidget.isNull());
}
