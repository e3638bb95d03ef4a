// The ribbon's view commands on the sample project: the terminal options of
// the current board written in one undo step, the largest terminal section
// read from its box, the frozen columns toggled.
#include "editing/diagram_order.h"
#include "mainwindow/main_window.h"
#include "mainwindow/view_commands.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QComboBox>
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "records/rec_cir.h"
#include "platform/rtl/format_settings.h"

using namespace fer;

namespace {

TEST(ViewCommandRules, TheSectionIsTheNumberBeforeTheFirstBlank)
{
    // Written with the program's decimal separator (shown as "," below).
    const QString sep = platform::FormatSettings().DecimalSeparator;
    // The number counts only when it opens the text and a blank follows it: "2,5 mm²" gives 2.5,
    // while "2,5" has no blank and " 4 mm²" has nothing before its first one, so both give 0.
    // Empty text and words give 0 too.
    struct Case {
        const char* item;
        float section;
    } cases[] = {{"2,5 mm²", 2.5f}, {"35 mm²", 35}, {"", 0}, {"2,5", 0}, {"abc mm²", 0}, {" 4 mm²", 0}};
    // Each comma becomes the separator read above, so the cases hold under any regional setting.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SectionMaxOfItem(QString::fromUtf8(c.item).replace(QLatin1Char(','), sep)), c.section)
            << c.item;
}

TEST(ViewCommandRules, FreezingTogglesBetweenNoneAndUpToTheActiveColumn)
{
    // With columns already frozen (2) the active column 5 is ignored and the result is 0; with
    // none frozen the active column's number becomes the count.
    EXPECT_EQ(FrozenColumnsAfterToggle(2, 5), 0);
    EXPECT_EQ(FrozenColumnsAfterToggle(0, 4), 4);
    EXPECT_EQ(FrozenColumnsAfterToggle(0, 1), 1);
}

class ViewCommandsOnSample : public fer::test_support::SampleProjectsFixture {};

TEST_F(ViewCommandsOnSample, ATerminalOptionIsWrittenToTheCurrentBoard)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("bornes.afr")), false, false);
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(SetCurrentDistribution(*child, "TD1"));
    TTRec before{};
    ASSERT_TRUE(child->LitTabKan("TD1", before));
    // FRecFer.Amont gets the record just read, so the window's working record agrees with the one
    // the result is compared with.
    child->FRecFer.Amont = before;
    const bool was = before.Tab.Schematique.BarreTerre;
    QAction* earth = w.Command(QStringLiteral("ActSchemaBarreTerre"));
    ASSERT_NE(earth, nullptr);
    // Only a checkable action can hold a checked state. setChecked does not emit triggered, so the
    // command is run explicitly below.
    earth->setCheckable(true);
    earth->setChecked(!was);
    w.RunCommand(QStringLiteral("ActSchemaBarreTerre"), nullptr);
    TTRec after{};
    ASSERT_TRUE(child->LitTabKan("TD1", after));
    EXPECT_EQ(bool(after.Tab.Schematique.BarreTerre), !was);
    // A neighbouring option of the same record must come through the write unchanged.
    EXPECT_EQ(bool(after.Tab.Schematique.BornierPE), bool(before.Tab.Schematique.BornierPE));
    // One step, that undoes.
    w.RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    // The board is read again from the document, so this checks the stored record and not a copy
    // left in memory.
    ASSERT_TRUE(child->LitTabKan("TD1", after));
    EXPECT_EQ(bool(after.Tab.Schematique.BarreTerre), was);
}

TEST_F(ViewCommandsOnSample, ANewTerminalTypeIsOfferedToTheBoardsCircuits)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("types.afr")), false, false);
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(SetCurrentDistribution(*child, "TD1"));
    ASSERT_TRUE(child->LitTabKan("TD1", child->FRecFer.Amont));
    QComboBox* types = w.Surfaces().typeBornes;
    ASSERT_NE(types, nullptr);
    // The box's items stand for the terminal types by position.
    while (types->count() < 4)
        types->addItem(QString::number(types->count()));
    QStringList asked;
    // Every dialog is answered Yes and its instruction text kept, so the list shows both which
    // question came up and how many times.
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        asked << s.instruction;
        return platform::DialogAnswer{mrYes, std::nullopt, QString()};
    });
    // The box must hold its new position before the command runs; position 2 is the value expected
    // in the board and its circuits below.
    types->setCurrentIndex(2);
    w.RunCommand(QStringLiteral("ActSchemaTypeBornes"), nullptr);
    // TD1 holds two circuits: asked once, both take the type.
    EXPECT_EQ(asked, QStringList{"Type de bornes par défaut"});
    TTRec td1{};
    ASSERT_TRUE(child->LitTabKan("TD1", td1));
    EXPECT_EQ(td1.Tab.Schematique.TypeBorneDefaut, 2);
    // The default in the board's record and the type in each circuit are stored separately, so
    // both are checked.
    for (const char* mark : {"C6", "C7"}) {
        TRecCir rec{};
        ASSERT_TRUE(child->LitCir(QString::fromLatin1(mark), rec));
        EXPECT_EQ(rec.TypeBorne, 2) << mark;
    }
    TRecCir c1{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C1"), c1));
    EXPECT_NE(c1.TypeBorne, 2) << "a circuit of another board keeps its type";
}

} // namespace
