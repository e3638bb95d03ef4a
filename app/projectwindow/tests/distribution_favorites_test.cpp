// The favourite distributions: the list rules and its table in the project's
// configuration database; the list in the project window.
#include "projectwindow/distribution_favorites.h"
#include "projectwindow/favourites_panel.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "editing/delete_distrib.h"
#include "platform/sql/sql_connection.h"
#include "sample_project_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Appends each name through Insert without a position. A name that Insert refuses is dropped
// without notice here, so callers that rely on positions must pass names that differ by more than
// their case.
TDistribFavorites Of(const QStringList& names)
{
    TDistribFavorites f;
    for (const QString& n : names)
        f.Insert(n);
    return f;
}

TEST(DistribFavorites, InsertionRefusesBlanksAndRepeatsWhateverTheirCase)
{
    // `before` is the position given to Insert, `at` the value it must return and `after` the
    // whole list that must result. With TD1 and TD2 in the list, TD3 inserted before 1 returns 1
    // and pushes TD2 to position 2. A returned -1 means the name was refused and the list left as
    // it was.
    struct Case {
        const char* name;
        int before;
        int at;
        QStringList after;
    };
    const Case cases[] = {
        {"TD3", -1, 2, {"TD1", "TD2", "TD3"}}, // no selection: at the end
        {"TD3", 0, 0, {"TD3", "TD1", "TD2"}},  // before the selected one
        {"TD3", 1, 1, {"TD1", "TD3", "TD2"}},
        {"TD3", 7, 2, {"TD1", "TD2", "TD3"}},  // out of range: at the end
        {"td1", -1, -1, {"TD1", "TD2"}},       // already there, other case
        {"  ", -1, -1, {"TD1", "TD2"}},
        {"", 0, -1, {"TD1", "TD2"}},
    };
    for (const Case& c : cases) {
        // The list is built anew for each case. TD3 is inserted by four of them, and in a shared
        // list the second insertion would be refused as a repeat.
        TDistribFavorites f = Of({"TD1", "TD2"});
        EXPECT_EQ(f.Insert(QString::fromUtf8(c.name), c.before), c.at) << c.name << " " << c.before;
        EXPECT_EQ(f.Names(), c.after) << c.name << " " << c.before;
    }
}

TEST(DistribFavorites, MovesStayInsideTheListAndRenamesFollow)
{
    TDistribFavorites f = Of({"A", "B", "C"});
    // The refused moves are the first entry going up, the last going down, and the positions just
    // outside the three entries, -1 and 3. The names are compared afterwards because a false
    // result alone would not show that the order was kept.
    EXPECT_FALSE(f.MoveUp(0));
    EXPECT_FALSE(f.MoveDown(2));
    EXPECT_FALSE(f.MoveUp(-1));
    EXPECT_FALSE(f.MoveDown(3));
    EXPECT_EQ(f.Names(), (QStringList{"A", "B", "C"}));
    // A move exchanges two neighbours: C goes from 2 to 1, giving A, C, B. Then MoveDown(0)
    // exchanges A with C, giving C, A, B.
    EXPECT_TRUE(f.MoveUp(2));
    EXPECT_EQ(f.Names(), (QStringList{"A", "C", "B"}));
    EXPECT_TRUE(f.MoveDown(0));
    EXPECT_EQ(f.Names(), (QStringList{"C", "A", "B"}));
    // A renamed distribution keeps its place; renamed onto another favourite, the two are one.
    EXPECT_TRUE(f.Rename("a", "TD9"));
    EXPECT_EQ(f.Names(), (QStringList{"C", "TD9", "B"}));
    // "b" matches B whatever its case, so the renamed entry C disappears while B keeps its own
    // place and spelling. The call still returns true, since the list changed.
    EXPECT_TRUE(f.Rename("C", "b"));
    EXPECT_EQ(f.Names(), (QStringList{"TD9", "B"}));
    // An unknown old name is refused. TD9 is still found by the removal that follows, which shows
    // that the refused renames left it in place.
    EXPECT_FALSE(f.Rename("X", "Y"));
    EXPECT_FALSE(f.Rename("TD9", ""));
    // Removal ignores case as insertion does. The second call finds nothing left to remove and
    // returns false.
    EXPECT_TRUE(f.Remove("td9"));
    EXPECT_FALSE(f.Remove("td9"));
    EXPECT_EQ(f.Names(), (QStringList{"B"}));
}

// `dir` must stay declared before the two paths: members are initialised in the order of their
// declaration, and both paths are taken from it. They are only file names until MakeDb creates a
// database there.
struct DistribFavoritesTable : ::testing::Test {
    QTemporaryDir dir;
    QString cfg = dir.filePath("afrcfg.cfg");
    QString model = dir.filePath("ModelAfr.cfg");
    void MakeDb(const QString& file, const QString& script)
    {
        // The connection lives only for this call, so the script's work is finished before the
        // test opens its own connection on the same file. Creation has to be allowed before open,
        // as the file does not exist yet.
        platform::SqlConnection c(file);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(script);
    }
};

TEST_F(DistribFavoritesTable, ARoundTripKeepsTheOrderAndAnEmptyListEmptiesTheTable)
{
    // The table starts with a row that Save did not write, so the first Load is tested apart from
    // Save.
    MakeDb(cfg, "CREATE TABLE DistribFavorites (Distribution TEXT(25));"
                "INSERT INTO DistribFavorites VALUES ('TD2');");
    platform::SqlConnection c(cfg);
    TDistribFavorites f;
    ASSERT_TRUE(f.Load(&c, QString()));
    EXPECT_EQ(f.Names(), QStringList{"TD2"});
    // The resulting order, TD1, TD2, CANA1, is neither alphabetical nor the order of insertion. A
    // save that sorted the names or only appended the new ones would fail the comparison below.
    f.Insert("TD1", 0);
    f.Insert("CANA1");
    ASSERT_TRUE(f.Save(&c));
    // A second list is loaded so that the names compared come from the database and not from what
    // `f` still holds in memory.
    TDistribFavorites again;
    ASSERT_TRUE(again.Load(&c, QString()));
    EXPECT_EQ(again.Names(), (QStringList{"TD1", "TD2", "CANA1"}));
    again.Clear();
    ASSERT_TRUE(again.Save(&c));
    // The rows are counted in SQL, without going through Load, to show that saving an empty list
    // removes the old rows.
    EXPECT_EQ(c.select("SELECT count(*) FROM DistribFavorites").value(0).toInt(), 0);
}

TEST_F(DistribFavoritesTable, AProjectWithoutTheTableGetsTheModelsAndNoConnectionIsAFailure)
{
    MakeDb(cfg, "CREATE TABLE Other (v TEXT(3));");
    MakeDb(model, "CREATE TABLE DistribFavorites (Distribution TEXT(25));"
                  "INSERT INTO DistribFavorites VALUES ('TGBT');");
    platform::SqlConnection c(cfg);
    TDistribFavorites f;
    // The project's database has no such table: Load must create it there and fill it with the
    // model's row, and still report success.
    ASSERT_TRUE(f.Load(&c, model));
    EXPECT_TRUE(c.tableExists("DistribFavorites"));
    EXPECT_EQ(f.Names(), QStringList{"TGBT"});
    // No model either: the table is made empty.
    const QString bare = dir.filePath("bare.cfg");
    MakeDb(bare, "CREATE TABLE Other (v TEXT(3));");
    platform::SqlConnection b(bare);
    // `f` still holds TGBT from the load above, so the count of 0 also shows that Load replaces
    // the earlier contents.
    ASSERT_TRUE(f.Load(&b, dir.filePath("missing.cfg")));
    EXPECT_EQ(f.Count(), 0);
    EXPECT_TRUE(b.tableExists("DistribFavorites"));
    EXPECT_FALSE(f.Load(nullptr, model));
    EXPECT_FALSE(f.Save(nullptr));
}

struct FavouritesPanel : ProjectFolderTest {};

TEST_F(FavouritesPanel, DroppedDistributionsAreSavedWithTheProjectAndADeletedOneGoes)
{
    // Both blocks open this same file, one window after the other. The first window is destroyed
    // before the second opens, so the second can know the favourites only from what was written.
    const QString file = CopySample(dir);
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(file));
        TFavouritesPanel* panel = w.Favourites();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Favorites().Count(), 0);
        EXPECT_TRUE(panel->FavButton1()->isHidden());
        EXPECT_FALSE(panel->FavorisDown());
        // The flag is cleared first so that the modified state checked below can come only from
        // the drop.
        w.Document().SetAffModified(false);
        ASSERT_TRUE(panel->DropDistribution("TD1"));
        EXPECT_TRUE(w.Document().IsModified());
        EXPECT_TRUE(panel->FavorisDown());
        EXPECT_FALSE(panel->FavButton1()->isHidden());
        EXPECT_FALSE(panel->DropDistribution("td1"));
        // Dropped before the selected favourite.
        ASSERT_TRUE(panel->DropDistribution("TGBT"));
        EXPECT_EQ(panel->Favorites().Names(), (QStringList{"TGBT", "TD1"}));
        // TD1 is now the last of two rows, so it can go up but not down.
        panel->Tree()->setCurrentItem(panel->Tree()->topLevelItem(1));
        panel->UpdateActions();
        EXPECT_TRUE(panel->MonterListeFavoris()->isEnabled());
        EXPECT_FALSE(panel->DescendreListeFavoris()->isEnabled());
        // Choosing a favourite makes its distribution current.
        EXPECT_EQ(w.Document().FCurDistrib.FName, "TD1");
        // Selecting the other row must change the current distribution again, which shows that the
        // match above was no leftover.
        panel->Tree()->setCurrentItem(panel->Tree()->topLevelItem(0));
        EXPECT_EQ(w.Document().FCurDistrib.FName, "TGBT");
        QString name;
        ASSERT_TRUE(w.Document().WriteFile(name));
    }
    {
        TProjectWindow w;
        ASSERT_TRUE(w.Open(file));
        TFavouritesPanel* panel = w.Favourites();
        EXPECT_EQ(panel->Favorites().Names(), (QStringList{"TGBT", "TD1"}));
        EXPECT_EQ(panel->Tree()->topLevelItemCount(), 2);
        // A distribution deleted leaves the favourites.
        answer = mrYes;
        // The deletion goes through the document and not through the panel, so the favourite has
        // to disappear as a consequence of it.
        ASSERT_TRUE(EffaceDistrib(w.Document(), "TD1", false));
        // The tree is rebuilt once the deferred refresh of the tabs has run.
        QCoreApplication::processEvents();
        w.RebuildTreeView();
        EXPECT_EQ(panel->Favorites().Names(), QStringList{"TGBT"});
        EXPECT_EQ(panel->Tree()->topLevelItemCount(), 1);
        // The last one removed folds the list.
        panel->Tree()->setCurrentItem(panel->Tree()->topLevelItem(0));
        ASSERT_TRUE(panel->RemoveSelected());
        EXPECT_FALSE(panel->FavorisDown());
        EXPECT_TRUE(panel->FavButton1()->isHidden());
        w.Document().SetAffModified(false);
    }
}

} // namespace
