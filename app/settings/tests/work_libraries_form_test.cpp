// The work-library list: no file twice, moves and deletion by the selection,
// and the buttons the selection allows.
#include "platform/testing/test_application.h"
#include "settings/work_libraries_form.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(WorkLibraries, AFileAlreadyListedIsNotAddedAgain)
{
    TChoixBOList list;
    EXPECT_TRUE(list.Insert("/b/Prix.bbo"));
    EXPECT_FALSE(list.Insert("/b/Prix.bbo"));
    // An empty path is refused like a duplicate, so the list still holds its one line.
    EXPECT_FALSE(list.Insert(QString()));
    EXPECT_EQ(list.Lines(), QStringList{"/b/Prix.bbo"});
}

TEST(WorkLibraries, MovesFollowTheSelection)
{
    TChoixBOList list;
    list.SetLines({"a.bbo", "b.bbo", "c.bbo"});
    list.Select(2);
    EXPECT_FALSE(list.CanMoveDown());
    // The moved line stays selected: b.bbo goes from row 2 to row 1, so the second MoveUp carries
    // c.bbo, not b.bbo, only if the selection follows the line.
    list.MoveUp();
    EXPECT_EQ(list.Lines(), (QStringList{"a.bbo", "c.bbo", "b.bbo"}));
    EXPECT_EQ(list.Selected(), 1);
    list.MoveUp();
    EXPECT_FALSE(list.CanMoveUp());
    list.MoveUp(); // nothing above the first
    EXPECT_EQ(list.Lines(), (QStringList{"c.bbo", "a.bbo", "b.bbo"}));
    list.Delete();
    EXPECT_EQ(list.Lines(), (QStringList{"a.bbo", "b.bbo"}));
    // Row -1 stands for no selection, which rules out deletion and both moves.
    list.Select(-1);
    EXPECT_FALSE(list.CanDelete());
    EXPECT_FALSE(list.CanMoveUp());
    EXPECT_FALSE(list.CanMoveDown());
}

TEST(WorkLibraries, TheFormWalkedAsAUser)
{
    platform::test_support::app();
    TChoixBOForm form;
    QStringList files{"/w/Second.bbo", "/w/Premier.bbo", "/w/Premier.bbo"};
    // Stands in for the file dialog. Each click takes one path, so the three clicks use up the
    // list and a fourth would call takeFirst on an empty one.
    form.ChooseFile = [&files] { return files.takeFirst(); };
    form.show();
    auto* ins = form.findChild<QPushButton*>("InsBO");
    auto* up = form.findChild<QPushButton*>("MoveUp");
    auto* down = form.findChild<QPushButton*>("MoveDown");
    ins->click();
    EXPECT_FALSE(up->isEnabled()); // one line: no move
    EXPECT_FALSE(down->isEnabled());
    ins->click();
    ins->click(); // the same file again
    EXPECT_EQ(form.Lines(), (QStringList{"/w/Second.bbo", "/w/Premier.bbo"}));
    EXPECT_TRUE(up->isEnabled());
    up->click();
    EXPECT_EQ(form.Lines(), (QStringList{"/w/Premier.bbo", "/w/Second.bbo"}));
    // The widget shows a number counted from 1 and the bare file name, while Lines() keeps the
    // full path.
    EXPECT_EQ(form.findChild<QListWidget*>("ListBasesOuvrage")->item(0)->text(), "1. Premier.bbo");
}

} // namespace
