// A launch-pad button dropped on the sample's quick-entry sheet: a style
// button makes a circuit of its style, a block button inserts its block, a
// button of another pad does nothing.
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/cir_button.h"
#include "platform/testing/test_application.h"
#include "projectwindow/launch_pad_drop.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"
#include "board_window_fixture.h"
#include "projectwindow/project_undo.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct LaunchPadDrop : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TSRapide* sheet = nullptr;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        // No modifier left held by an earlier test asks for a count of circuits.
        TSRapide::KeyState = [] { return Qt::KeyboardModifiers(Qt::NoModifier); };
        SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        sheet = dynamic_cast<TSRapide*>(w->Document().FWorks[0]);
        ASSERT_TRUE(sheet);
    }
    void TearDown() override
    {
        w.reset();
        TSRapide::KeyState = {};
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
};

} // namespace

TEST_F(LaunchPadDrop, TheButtonsPadDecidesWhatTheDropDoes)
{
    TMDIChild& doc = w->Document();
    int inserted = 0;
    doc.InsertSchType = [&inserted](int block) { inserted = block; };
    struct Case {
        const char* pad;
        int circuitsMade, block;
    };
    for (const Case& c : {Case{"LaunchPadStyles", 1, 0}, Case{"LaunchPadBlocs", 0, 3}, Case{"Ailleurs", 0, 0}}) {
        QWidget pad;
        pad.setObjectName(QString::fromLatin1(c.pad));
        auto* button = new TCirButton(&pad);
        button->BtnName = QStringLiteral("Chauffage");
        button->BtnIndex = 3;
        inserted = 0;
        const int before = doc.Circuits().Count();
        InsertCirFromCirButton(doc, sheet, button);
        EXPECT_EQ(doc.Circuits().Count(), before + c.circuitsMade) << c.pad;
        EXPECT_EQ(inserted, c.block) << c.pad;
    }
    QObject notAButton;
    InsertCirFromCirButton(doc, sheet, &notAButton);
    InsertCirFromCirButton(doc, sheet, nullptr);
}

// The project window's block insertion: the block goes into the view shown
// as one step "Insertion de bloc" that undo takes back; a negative number
// inserts nothing.
TEST_F(LaunchPadDrop, ATypicalBlockGoesIntoTheViewShownAsOneStep)
{
    BlockStore store;
    TMainWindowServicesScope scope(&store);
    TMDIChild& doc = w->Document();
    ASSERT_TRUE(doc.InsertSchType);
    w->ShowView(TShowVision::tvTableur);
    ASSERT_EQ(doc.ActiveWorkView(), sheet);
    TRecCir c2{};
    ASSERT_TRUE(doc.LitCir(doc.Circuits().NoItem(QStringLiteral("C2")), c2));
    store.blocks.push_back({TTRec::from(c2)});
    const int circuits = doc.Circuits().Count();
    const QStringList steps = doc.FProjectUndo->Journal().ListeUndo();
    doc.InsertSchType(-1);
    EXPECT_EQ(doc.Circuits().Count(), circuits);
    EXPECT_EQ(doc.FProjectUndo->Journal().ListeUndo(), steps);
    doc.InsertSchType(1);
    EXPECT_EQ(doc.Circuits().Count(), circuits + 1);
    const QStringList after = doc.FProjectUndo->Journal().ListeUndo();
    ASSERT_EQ(after.size(), steps.size() + 1);
    EXPECT_EQ(after.last(), "Insertion de bloc");
    doc.FProjectUndo->HandleUndoMessage(0);
    EXPECT_EQ(doc.Circuits().Count(), circuits);
}
