// Objects a project window keeps as its children (the installation-method
// table, the style question's answer, the posted terminal-block actions) are
// found by name and type: looking one up never takes, changes or deletes
// another child of the window.
#include "calcrules/mode_pose_table.h"
#include "document/posted_actions.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/style_reprise.h"
#include "sample_project_fixture.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct DocumentChildren : SampleProjectTest {
    // The window's direct children as they are now.
    std::vector<QPointer<QObject>> Children()
    {
        std::vector<QPointer<QObject>> out;
        for (QObject* c : doc->children())
            out.emplace_back(c);
        return out;
    }
};

} // namespace

TEST_F(DocumentChildren, TheMethodTableAndTheStyleAnswerLeaveTheOtherChildrenAlone)
{
    // A posted action held first, then every lookup.
    TPostedAction action;
    action.Action = TPAction::paNewBornier;
    action.OldBornierName = QStringLiteral("X1");
    PostedActions(*doc).push_back(action);
    const auto before = Children();
    ASSERT_FALSE(before.empty());

    TModePose* table = TabModePose(*doc, dir.filePath("absente.dat"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(TabModePose(*doc, dir.filePath("absente.dat")), table) << "the same standard keeps its table";
    RepriseStyle(*doc, QStringLiteral("Eclairage"), QString(), false);
    EXPECT_TRUE(RepriseDuStyle(*doc));
    TModePose* other = TabModePose(*doc, dir.filePath("autre.dat"));
    EXPECT_NE(other, nullptr);

    for (const QPointer<QObject>& c : before)
        EXPECT_FALSE(c.isNull()) << "no other child is deleted";
    ASSERT_EQ(PostedActions(*doc).size(), 1u) << "the posted actions are untouched";
    EXPECT_EQ(PostedActions(*doc).front().OldBornierName, "X1");
    FreePostEditAction(*doc);
}
