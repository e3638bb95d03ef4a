// The import/export models of the program's database: positions kept 1..n
// through creation, deletion and moves, names bound whatever they hold,
// renaming in one language, and the default fields of a ticked kind.
#include "exchange/impexp_models.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "model_tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test gets a new database in its own temporary folder, so ids and positions start afresh;
// what the models report is gathered in reports, where a test can require silence.
class Models : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("Pravelo.fbt")));
        // Set before open, since the new folder holds no database file yet.
        db->setCreateIfMissing(true);
        db->open();
        // These names belong to entity type 3, while models use type 4; they come in the two
        // languages a new model is expected to be named in.
        db->executeScript(test::ModelTablesSql() + QStringLiteral("INSERT INTO NameEntity VALUES (1, 'Câble', 'FRA', 3), (1, 'Cable', 'ENG', 3);"));
        models = std::make_unique<TImpExpModels>(*db, QStringLiteral("FRA"));
        models->Report = [this](const QString& m) { reports << m; };
    }
    // Joins position and name, as in "1:M1", so that one comparison checks both the order and the
    // numbering.
    QStringList names()
    {
        QStringList out;
        for (const TImpExpModel& m : models->List())
            out << QStringLiteral("%1:%2").arg(m.Position).arg(m.Name);
        return out;
    }
    // Members are destroyed in reverse order: models, which was given *db, goes before db, and db
    // before the folder that holds its file.
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
    std::unique_ptr<TImpExpModels> models;
    QStringList reports;
};

} // namespace

TEST_F(Models, CreatedLastWithTheSameNameInEveryLanguage)
{
    // Put into the SQL text as it is, the apostrophe would end the literal and the rest would run
    // as SQL; reading it back unchanged shows that it was bound.
    const QString odd = QStringLiteral("l'export \"complet\"'); DROP TABLE NameEntity; --");
    const std::optional<int> id = models->Create(odd);
    ASSERT_TRUE(id);
    EXPECT_EQ(models->List().at(0).Position, 1);
    EXPECT_EQ(models->List().at(0).Name, odd);
    platform::SqlRecordset rs = db->select(
        QStringLiteral("SELECT Langue FROM NameEntity WHERE IDEntity = ? AND TypeEntity = 4 ORDER BY Langue"), {*id});
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("ENG"));
    models->Create(QStringLiteral("B"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:") + odd, QStringLiteral("2:B")}));
    // Renaming changes the data language's name only.
    models->Rename(*id, QStringLiteral("A"));
    EXPECT_EQ(names().at(0), QStringLiteral("1:A"));
    // A second object on the same connection, with ENG as its data language, still reads the name
    // given at creation.
    TImpExpModels english(*db, QStringLiteral("ENG"));
    EXPECT_EQ(english.List().at(0).Name, odd);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(Models, DeletingKeepsPositionsAndFocusesTheNext)
{
    // Kept in creation order, so ids[2] is M3; the second argument of Delete is a row counted from
    // 0, not a position.
    std::vector<int> ids;
    for (const char* n : {"M1", "M2", "M3", "M4", "M5"})
        ids.push_back(*models->Create(QString::fromLatin1(n)));
    // Gives M3 a field, so that the empty list after the deletion proves its fields went with it.
    models->SetFields(ids[2], QStringLiteral("CI"), {QStringLiteral("GUID")});
    EXPECT_EQ(models->Delete(ids[2], 2), 2);
    EXPECT_EQ(names(), (QStringList{"1:M1", "2:M2", "3:M4", "4:M5"}));
    EXPECT_EQ(models->List().at(2).Name, QStringLiteral("M4"));
    EXPECT_TRUE(models->Fields(ids[2], QStringLiteral("CI")).isEmpty());
    // The last one: the one before it gets the focus; a lone one leaves none.
    EXPECT_EQ(models->Delete(ids[4], 3), 2);
    // The rows left are M1, M2, M4: deleting row 0 twice leaves the focus on row 0, and deleting
    // M4 leaves no row, hence -1.
    EXPECT_EQ(models->Delete(ids[0], 0), 0);
    EXPECT_EQ(models->Delete(ids[1], 0), 0);
    EXPECT_EQ(models->Delete(ids[3], 0), -1);
    EXPECT_TRUE(models->List().empty());
}

TEST_F(Models, MovesShiftTheModelsBetween)
{
    for (const char* n : {"M1", "M2", "M3", "M4", "M5"})
        models->Create(QString::fromLatin1(n));
    // The cases share one database, so each starts from the order the one before left. MoveUp(5,
    // 3) takes M5 to 5 - 3 = 2 and pushes M2, M3 and M4 down by one.
    struct Case {
        bool up;
        int position;
        int n;
        bool moved;
        QStringList order;
    } cases[] = {
        {true, 1, 1, false, {"M1", "M2", "M3", "M4", "M5"}},
        {false, 5, 1, false, {"M1", "M2", "M3", "M4", "M5"}},
        {true, 5, 3, true, {"M1", "M5", "M2", "M3", "M4"}},   // a drag from rank 5 onto rank 2
        {false, 2, 1, true, {"M1", "M2", "M5", "M3", "M4"}},
        {false, 1, 9, true, {"M2", "M5", "M3", "M4", "M1"}},  // clamped at the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.up ? models->MoveUp(c.position, c.n) : models->MoveDown(c.position, c.n), c.moved);
        QStringList order;
        int expected = 1;
        for (const TImpExpModel& m : models->List()) {
            order << m.Name;
            EXPECT_EQ(m.Position, expected++);
        }
        EXPECT_EQ(order, c.order) << c.position;
    }
}

TEST_F(Models, DefaultFieldsOnlyWhenTheKindHasNone)
{
    const int id = *models->Create(QStringLiteral("M"));
    // The datasets know every name but "JdBAval", spelled their own way.
    auto known = [](const QString& n) { return n == QLatin1String("JdBAval") ? QString() : n.toUpper(); };
    // An empty answer from known leaves the field out; the others are stored in the spelling it
    // returns, TabAmont as TABAMONT.
    EXPECT_EQ(models->AddDefaultFields(id, QStringLiteral("CI"), known), 10);
    const QStringList ci = models->Fields(id, QStringLiteral("CI"));
    EXPECT_EQ(ci.first(), QStringLiteral("GUID"));
    EXPECT_EQ(ci.at(1), QStringLiteral("TABAMONT"));
    EXPECT_FALSE(ci.contains(QStringLiteral("JDBAVAL")));
    EXPECT_EQ(models->AddDefaultFields(id, QStringLiteral("CI"), known), 0);
    // ETD and PAR hold no fields here and known would accept nearly any name, so 0 means that they
    // have no defaults to add.
    EXPECT_EQ(models->AddDefaultFields(id, QStringLiteral("ETD"), known), 0);
    EXPECT_EQ(models->AddDefaultFields(id, QStringLiteral("PAR"), known), 0);
    EXPECT_EQ(models->Fields(id, QStringLiteral("CI")).size(), 10);
}

TEST_F(Models, SettingsSavedAndReadBack)
{
    const int id = *models->Create(QStringLiteral("M"));
    TImpExpModel m = *models->Model(id);
    EXPECT_EQ(m.tTypFic, 1);
    EXPECT_TRUE(m.ExpTitre);
    // Moves away from the CSV type, whose fixed separator would hide the choice; with Separateur
    // at 3 the text of SChar is used.
    m.tTypFic = 0;
    m.Separateur = 3;
    m.SChar = QStringLiteral("|");
    m.Kinds[4] = true;
    m.FileNames[4] = QStringLiteral("Circuits");
    models->Save(m);
    const TImpExpModel back = *models->Model(id);
    EXPECT_TRUE(back.Kinds[4]);
    EXPECT_EQ(back.FileNames[4], QStringLiteral("Circuits"));
    EXPECT_EQ(ImpExpColumnSeparator(back), QStringLiteral("|"));
    // CSV files always use ";".
    m.tTypFic = 1;
    // m still holds Separateur 3 and "|", which the CSV type overrides.
    EXPECT_EQ(ImpExpColumnSeparator(m), QStringLiteral(";"));
}
