// A project window on screen during a global calculation: the lists update
// its views under their redraw lock at every distribution written, and after
// the run the screen shows what the views paint afresh.
#include "sample_window_fixture.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "globalcalc/calc_global.h"
#include "helpers/pace_timer.h"
#include "platform/spread/spread_view.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fer::test {
namespace {

struct WindowAfterCalculation : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    QString savedBase;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        TSRapide::KeyState = [] { return Qt::KeyboardModifiers(Qt::NoModifier); };
        // The program's configuration, device files and upstream walk, as the
        // installed program has them when the project opens.
        InstallUpstream();
        const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        for (const QString& f : stage.entryList({QStringLiteral("C1510002.*"), QStringLiteral("Normes.nrm")}, QDir::Files))
            QFile::copy(stage.filePath(f), QDir(Folders().GetRepCFG()).filePath(f));
        savedBase = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
        SetCatalogueDatabasesFolder(stage.path());
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        w->resize(1400, 900);
        w->show();
        Settle();
    }
    void TearDown() override
    {
        w.reset();
        TSRapide::KeyState = {};
        Folders().SetRepBase(savedBase);
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
    TMDIChild& Doc() { return w->Document(); }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // What the window shows on the screen: its painted surface as it stands.
    QImage Screen() const
    {
        return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // What its views paint when asked for all of it now.
    QImage Fresh() const { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Every circuit and board marked to be calculated again, as an edit leaves them.
    void MarkAllToCalculate()
    {
        for (int i = 1; i <= Doc().Circuits().Count(); ++i) {
            TRecCir c{};
            ASSERT_TRUE(Doc().LitCir(i, c));
            c.DataResult.EtatCir = 2;
            ASSERT_TRUE(Doc().EcritCir(i, c, false, nullptr));
        }
        for (int i = 1; i <= Doc().Tableaux().Count(); ++i) {
            TRecTab t{};
            ASSERT_TRUE(Doc().LitTab(i, t));
            t.HorsData.ErroneTab = 2;
            Doc().EcritTab(i, t);
        }
    }
};

TEST_F(WindowAfterCalculation, TheScreenShowsWhatTheViewsPaintAfreshBeforeAndAfterTheRun)
{
    QTreeWidget* tree = w->DistributionTree();
    ASSERT_NE(tree, nullptr);
    ASSERT_GT(tree->topLevelItemCount(), 0);
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    Settle();
    MarkAllToCalculate();
    if (HasFatalFailure())
        return;
    // The sample is saved calculated: the marks written straight to its
    // records are shown once the views are refreshed, as after an edit.
    Doc().RafraichitVueActive();
    Settle();
    const QImage marked = Screen();
    EXPECT_EQ(marked, Fresh()) << "the marks are not all shown";
    CalculGlobalAffaire(Doc(), false, false);
    Settle();
    const QImage after = Screen();
    EXPECT_EQ(after, Fresh()) << "the screen keeps views from before the run";
    EXPECT_NE(after, marked) << "the run changed nothing the window shows";
}

// The grid's paints while a run goes on and after it: an event pass of the
// run (the calculation window lets the events through every 50 ms) paints
// nothing of the grid, so that a pass costs what it shows; after the run the
// grid is painted again, with the results.
TEST_F(WindowAfterCalculation, TheGridIsNotPaintedDuringTheRunAndIsPaintedAgainAfterIt)
{
    auto* sheet = static_cast<TSRapide*>(Doc().FWorks[0]);
    ASSERT_TRUE(sheet && sheet->SpreadCircuits->View());
    QWidget* grid = sheet->SpreadCircuits->View()->viewport();
    ASSERT_TRUE(grid->isVisible());
    MarkAllToCalculate();
    if (HasFatalFailure())
        return;
    Settle();

    struct PaintCount : QObject {
        QWidget* target = nullptr;
        int paints = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (o == target && e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } count;
    count.target = grid;
    qApp->installEventFilter(&count);
    // A clock that moves on 51 ms at each look lets the events through at
    // every wait of the run; a timer of no interval counts those passes.
    int passes = 0;
    QTimer pass;
    pass.setInterval(0);
    QObject::connect(&pass, &QTimer::timeout, [&passes] { ++passes; });
    pass.start();
    struct ClockBack {
        ~ClockBack() { TPaceTimer::Clock() = {}; }
    } clockBack;
    qint64 now = 0;
    TPaceTimer::Clock() = [&now] { return now += 51; };
    CalculGlobalAffaire(Doc(), false, false);
    TPaceTimer::Clock() = {};
    pass.stop();
    const int duringRun = count.paints;
    Settle();
    qApp->removeEventFilter(&count);
    ASSERT_GT(passes, 1) << "the run let the events through once at most";
    EXPECT_EQ(duringRun, 0) << "the grid was painted by the run's event passes";
    EXPECT_GT(count.paints, 0) << "the grid was not painted again after the run";
    EXPECT_EQ(Screen(), Fresh()) << "the screen keeps the grid from before the run";
}

} // namespace
} // namespace fer::test
