// The categories the export options offer a kind's fields in (named in the
// label language or its two-letter form, listed only for a kind labelled in
// that language, fields in their order), the type-ahead of the field lists,
// drops on the selected fields, and the compaction of an organiser's side
// with the program's own connection closed around it.
#include "exchange/export_categories.h"
#include "exchange/export_options_model.h"
#include "exchange/forms/export_options_form.h"
#include "exchange/impexp_models.h"
#include "exchange/model_organiser.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "model_tables.h"

#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const char* const kCategories =
    "CREATE TABLE Categories (IdCat INTEGER PRIMARY KEY, CodeTabAssoc TEXT COLLATE NOCASE, VerouOrvo BOOLEAN);"
    "CREATE TABLE ChampsCat (IdCat INTEGER, GlobalFieldName TEXT, Position INTEGER);"
    "CREATE TABLE FieldList_Orvo (TableName TEXT, FieldName TEXT, Language TEXT, KeyLanguage INTEGER, Label TEXT, "
    "Ordre INTEGER, Description TEXT, PickList TEXT);"
    "INSERT INTO FieldList_Orvo VALUES ('LISTETABLES', 'CI', 'FRA', 1036, 'Circuits', 0, '', ''),"
    " ('LISTETABLES', 'TAB', 'ENG', 2057, 'Boards', 0, '', '');"
    "INSERT INTO Categories VALUES (1, 'CI', 1), (2, 'CI', 0), (3, 'TAB', 0), (4, 'CI', 0);"
    "INSERT INTO NameEntity VALUES (1, 'Câble', 'FRA', 3), (1, 'Câble', 'FR', 3), (2, 'Protection', 'FR', 3),"
    " (3, 'Arrivée', 'FRA', 3), (4, 'Cable', 'ENG', 3);"
    "INSERT INTO ChampsCat VALUES (1, 'Pose', 3), (1, 'Cable', 1), (1, 'Longueur', 2), (2, 'ProtCalibre', 1),"
    " (3, 'RepTab', 1);";

class ExportCategories : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("Pravelo.fbt")));
        db->setCreateIfMissing(true);
        db->open();
        db->executeScript(test::ModelTablesSql() + QString::fromUtf8(kCategories));
    }
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
};

} // namespace

TEST_F(ExportCategories, NamedInTheLabelLanguageWithTheirFieldsInOrder)
{
    const std::vector<TExportCategory> ci = ExportKindCategories(*db, QStringLiteral("CI"), QStringLiteral("FRA"));
    // Category 1 named in both forms of the language is listed once; 4 has no French name.
    ASSERT_EQ(ci.size(), 2u);
    EXPECT_EQ(ci[0].Id, 1);
    EXPECT_EQ(ci[0].Name, "Câble");
    EXPECT_EQ(ci[0].Fields, (QStringList{"Cable", "Longueur", "Pose"}));
    EXPECT_EQ(ci[1].Name, "Protection");
    // The boards have no French LISTETABLES label: no category; in English the
    // circuits have none.
    EXPECT_TRUE(ExportKindCategories(*db, QStringLiteral("TAB"), QStringLiteral("FRA")).empty());
    EXPECT_TRUE(ExportKindCategories(*db, QStringLiteral("CI"), QStringLiteral("ENG")).empty());
    // A file without the dictionary's tables offers none.
    db->execute(QStringLiteral("DROP TABLE ChampsCat"));
    EXPECT_TRUE(ExportKindCategories(*db, QStringLiteral("CI"), QStringLiteral("FRA")).empty());
}

TEST(ExportTypeAhead, NextLabelStartingWithTheCharacterWrappingOnce)
{
    const QStringList labels{"Câble", "Longueur", "Pose", "longueur 2", "Calibre"};
    const struct {
        int from;
        QChar c;
        int expected;
    } cases[] = {{-1, u'l', 1}, {1, u'L', 3}, {3, u'l', 1}, {0, u'c', 4}, {4, u'c', 0}, {2, u'p', 2}, {0, u'x', -1}};
    for (const auto& c : cases)
        EXPECT_EQ(TypeAheadMatch(labels, c.from, c.c), c.expected) << c.from << " " << QString(c.c).toStdString();
    EXPECT_EQ(TypeAheadMatch({}, -1, u'a'), -1);
}

TEST_F(ExportCategories, OfferedAfterTheirRootAndDroppedBeforeARow)
{
    platform::test_support::app();
    TImpExpModels models(*db, QStringLiteral("FRA"));
    const int id = *models.Create(QStringLiteral("M"));
    TImpExpModel m = *models.Model(id);
    m.Kinds[4] = true;
    m.FileNames[4] = QStringLiteral("Circuits");
    models.Save(m);
    models.SetFields(id, QStringLiteral("CI"), {QStringLiteral("RepCir"), QStringLiteral("Longueur")});
    TExportOptionsModel o(models, *models.Model(id), false, {});
    o.CategoriesOf = [this](const QString& code) { return ExportKindCategories(*db, code, QStringLiteral("FRA")); };
    const auto offered = o.Available();
    ASSERT_GE(offered.size(), 4u);
    EXPECT_EQ(offered[0].Title, "Tous les champs");
    EXPECT_EQ(offered[1].Title, "Câble");
    EXPECT_EQ(offered[1].Id, 1);
    ASSERT_EQ(offered[1].Fields.size(), 3u);
    EXPECT_EQ(offered[1].Fields[2].Name, "Pose");
    EXPECT_EQ(offered[2].Title, "Protection");
    EXPECT_EQ(offered[3].Title, "Tous les champs (suite)");

    // The window: a category dropped on the first row puts its fields first, in order.
    TOptionExportFrm form(o);
    QTreeWidgetItem* cable = form.TL_Cat->topLevelItem(1);
    ASSERT_EQ(cable->text(0), "Câble");
    cable->setSelected(true);
    EXPECT_TRUE(form.DropOnSelected(true, 0));
    QStringList names;
    for (const auto& f : o.Selected())
        names << f.Name;
    EXPECT_EQ(names, (QStringList{"Cable", "Longueur", "Pose", "RepCir", "Longueur"}));
    // A row moved within the list; then typed letters find the next field.
    form.TL_Fields->setCurrentRow(3);
    EXPECT_TRUE(form.DropOnSelected(false, 0));
    EXPECT_EQ(o.Selected().front().Name, "RepCir");
    form.TL_Fields->setCurrentRow(0);
    EXPECT_TRUE(form.TypeAhead(form.TL_Fields, u'l'));
    EXPECT_EQ(form.TL_Fields->currentRow(), 2);
    form.accept();
    EXPECT_EQ(models.Fields(id, QStringLiteral("CI")).first(), "RepCir");
}

TEST_F(ExportCategories, ALockedModelRefusesDrops)
{
    platform::test_support::app();
    TImpExpModels models(*db, QStringLiteral("FRA"));
    const int id = *models.Create(QStringLiteral("M"));
    TImpExpModel m = *models.Model(id);
    m.Kinds[4] = true;
    m.FileNames[4] = QStringLiteral("Circuits");
    models.Save(m);
    // The maker's lock is the model's own, never written by the options.
    m = *models.Model(id);
    m.VerouOrvo = true;
    TExportOptionsModel o(models, m, false, {});
    TOptionExportFrm form(o);
    const size_t before = o.Selected().size();
    form.TL_Cat->topLevelItem(0)->setSelected(true);
    EXPECT_FALSE(form.DropOnSelected(true, -1));
    EXPECT_EQ(o.Selected().size(), before);
}

TEST_F(ExportCategories, AModifiedSideIsCompactedWithTheOwnersConnectionClosedAround)
{
    QStringList calls;
    TModelOrganiser organiser(QStringLiteral("FRA"));
    organiser.AroundCompaction = [&calls](const QString& file, bool before) {
        calls << QFileInfo(file).fileName() + (before ? QStringLiteral(" avant") : QStringLiteral(" après"));
    };
    const QString file = dir.filePath(QStringLiteral("Pravelo.fbt"));
    {
        TImpExpModels models(*db, QStringLiteral("FRA"));
        ASSERT_TRUE(models.Create(QStringLiteral("M")));
    }
    db.reset();
    ASSERT_TRUE(organiser.Open(TModelOrganiser::sDe, file).isEmpty());
    organiser.Close(TModelOrganiser::sDe);
    EXPECT_TRUE(calls.isEmpty()) << "an unchanged side is not compacted";
    ASSERT_TRUE(organiser.Open(TModelOrganiser::sDe, file).isEmpty());
    ASSERT_TRUE(organiser.Models(TModelOrganiser::sDe)->List().size() == 1u);
    const int id = organiser.Models(TModelOrganiser::sDe)->List().front().ID;
    EXPECT_TRUE(organiser.Rename(TModelOrganiser::sDe, id, QStringLiteral("Autre")));
    organiser.Close(TModelOrganiser::sDe);
    EXPECT_EQ(calls, (QStringList{"Pravelo.fbt avant", "Pravelo.fbt après"}));
}
