// Favourite styles: the receiver styles, then the favourites the style file holds.
#include "circuit_fixture.h"
#include "circuits/style_service.h"
#include "platform/sql/sql_connection.h"
#include "style_fixture.h"

using namespace fer;
using namespace fer::styletest;

namespace {

// The last name ends with a tab too, so favourites can be appended directly after it.
const QString kReceivers = QStringLiteral(
    "Moteur\tPC\tEclairage\tChauffage\tDivers\tTableau\tCana.Préf.\tCondensateur\tTransf.BT/BT\tJeu Barres\t");

// "Disparu" has a row here, but neither test writes a style of that name, so it must drop out of
// the list. The style names are bound as parameters, next to the position that goes with them.
void MakeFavourites(platform::SqlConnection& c, const QString& file)
{
    c.setDatabaseName(file);
    c.setCreateIfMissing(true);
    c.open();
    c.execute(QStringLiteral("CREATE TABLE StylesFavoris (StyleName TEXT, Position INTEGER)"));
    c.execute(QStringLiteral("INSERT INTO StylesFavoris VALUES (?, ?)"), {QStringLiteral("Mon moteur"), 2});
    c.execute(QStringLiteral("INSERT INTO StylesFavoris VALUES (?, ?)"), {QStringLiteral("Disparu"), 1});
    c.execute(QStringLiteral("INSERT INTO StylesFavoris VALUES (?, ?)"), {QStringLiteral("Spots"), 3});
}

class StyleFavourites : public StyleFixture {
protected:
    void TearDown() override
    {
        // The hook is static and holds a lambda referring to a connection local to the test, so it
        // must be cleared before another test could call it.
        TStyleDef::FavouritesDatabase = {};
        StyleFixture::TearDown();
    }
};

TEST_F(StyleFavourites, WithoutProjectTheProgramsTableListsTheStylesStillThere)
{
    auto a = UserStyle(1, "Mon moteur");
    auto b = UserStyle(3, "Spots");
    WriteStyles(Library(), {a.get(), b.get()});
    platform::SqlConnection program(QString{});
    MakeFavourites(program, File("fav.fbt"));
    TStyleDef::FavouritesDatabase = [&] { return &program; };
    TStyleDef def(nullptr);
    EXPECT_EQ(def.StylesFavoris(), QStringLiteral("Associé\t") + kReceivers + QStringLiteral("Mon moteur\tSpots\t"));
    // The favourite without a style is left out silently.
    EXPECT_TRUE(shown.isEmpty());
}

class StyleFavouritesInProject : public circuittest::CircuitFixture {
protected:
    void TearDown() override
    {
        TStyleDef::FavouritesDatabase = {};
        CircuitFixture::TearDown();
    }
};

TEST_F(StyleFavouritesInProject, AProjectWithoutTheTableGetsACopyOfTheProgramsOne)
{
    // The library holds just "Mon moteur", so "Spots" is dropped here as well as "Disparu", unlike
    // in the test without a project.
    auto a = UserStyle(1, "Mon moteur");
    WriteAll(dir.filePath("afrsty.sty"), StyleFileHeader() + Bytes(*a));
    platform::SqlConnection program(QString{});
    MakeFavourites(program, dir.filePath("fav.fbt"));
    TStyleDef::FavouritesDatabase = [&] { return &program; };
    // The file name holds both a single and a double quote: a path pasted unescaped into an SQL
    // statement would break the copy.
    platform::SqlConnection project(dir.filePath("projet 'cfg\".cfg"));
    project.setCreateIfMissing(true);
    project.open();
    // An unrelated table makes this a real database that still lacks StylesFavoris, which is the
    // condition for the copy.
    project.execute(QStringLiteral("CREATE TABLE Autre (x INTEGER)"));
    window->DB_CFG = &project;
    TStyleDef def(window.get());
    EXPECT_EQ(def.StylesFavoris(), QStringLiteral("Associé\t") + kReceivers + QStringLiteral("Mon moteur\t"));
    EXPECT_TRUE(project.tableExists(QStringLiteral("StylesFavoris")));
    // The connection is local to the test while the window belongs to the fixture, so the pointer
    // is reset before it would dangle.
    window->DB_CFG = nullptr;
}

} // namespace
