// The field categories editor: the categories of each record kind, the rules
// that keep a maker's category as it is, the saves that write only a change,
// and the dialog's pages from a new category to its saved fields.
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/testing/test_application.h"
#include "settings/category_editor_form.h"
#include "settings/category_editor_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Gives each test its own small database in a temporary folder, so that a test can change rows
// without affecting the next.
class Categories : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        platform::SqlConnection c(file);
        // The folder is new and the file does not exist yet, so this has to be set before open().
        c.setCreateIfMissing(true);
        c.open();
        // The label tables for the maker and for the users have the same columns, and the script
        // below copies the first into the second.
        for (const char* table : {"FieldList_Orvo", "FieldList_Users"})
            c.execute(QStringLiteral("CREATE TABLE %1 (TableName TEXT, FieldName TEXT, Language TEXT, KeyLanguage "
                                     "INTEGER, Label TEXT, Ordre SMALLINT)")
                          .arg(QLatin1String(table)));
        // Category 1 is the locked one; 2 and 3 belong to the user. TypeEntity 3 marks a name as a
        // category's. Only category 2 has an English name. The third kind, XYZ, is there to be
        // left out, and TAB has the lower Ordre although CI is inserted first.
        c.executeScript(QStringLiteral(
            "CREATE TABLE Categories (IdCat INTEGER PRIMARY KEY AUTOINCREMENT, CodeTabAssoc TEXT, VerouOrvo BOOLEAN);"
            "CREATE TABLE ChampsCat (IdCat INTEGER NOT NULL, GlobalFieldName TEXT, Position INTEGER);"
            "CREATE TABLE NameEntity (IDEntity INTEGER NOT NULL, DisplayLabel TEXT, Langue TEXT, TypeEntity SMALLINT);"
            "INSERT INTO FieldList_Orvo VALUES ('LISTETABLES','CI','FRA',1036,'Circuits',2),"
            " ('LISTETABLES','TAB','FRA',1036,'Tableaux',1), ('LISTETABLES','XYZ','FRA',1036,'Autre',3),"
            " ('LISTETABLES','CI','ENG',2057,'Circuits',2), ('LISTETABLES','TAB','ENG',2057,'Boards',1);"
            "INSERT INTO FieldList_Users SELECT * FROM FieldList_Orvo;"
            "INSERT INTO Categories VALUES (1,'CI',1), (2,'CI',0), (3,'CI',0);"
            "INSERT INTO NameEntity VALUES (1,'Protection','FRA',3), (2,'Câble','FRA',3), (3,'Alimentation','FRA',3),"
            " (2,'Cable','ENG',3);"
            "INSERT INTO ChampsCat VALUES (1,'ProtBase',1), (2,'Longueur',1), (2,'AmeCable',2), (3,'ModeCir',1);"));
    }

    // Replaces the record descriptions with a few fixed fields, whose order is the record order
    // that the position tests count on.
    TCategoryEditorModel::Sources sources()
    {
        TCategoryEditorModel::Sources s;
        s.fieldNames = [](const QString& kind) -> std::optional<QStringList> {
            if (kind == QLatin1String("CI"))
                return QStringList{"RepCir", "Longueur", "AmeCable", "ModeCir", "ProtBase", "Interne"};
            // No value means that the kind has no fields known here, which is different from an
            // empty list of fields.
            return std::nullopt;
        };
        s.fieldLabel = [](const QString&, const QString& field, const QString&) {
            // Two fields have no label, for different ends: Interne is hidden as well, while
            // ModeCir stays a candidate and is shown by its bare name.
            return field == QLatin1String("Interne") || field == QLatin1String("ModeCir") ? QString()
                                                                                           : field + QStringLiteral(" (l)");
        };
        // Written in lower case although the field is "Interne", so hiding it works only if names
        // are compared without case.
        s.hiddenFields = [](const QString&) { return QStringList{"interne"}; };
        return s;
    }

    // Opens its own read-only connection, so the tests see what is in the file and not what the
    // model remembers.
    int count(const QString& sql)
    {
        platform::SqlConnection c(file, platform::TConnectMode::cmRead);
        c.open();
        return c.select(sql).value(0).toInt();
    }
    // Sorted by Position, because the order of a category's fields is part of what a save must
    // keep.
    QStringList fieldsOf(int id)
    {
        platform::SqlConnection c(file, platform::TConnectMode::cmRead);
        c.open();
        QStringList out;
        for (platform::SqlRecordset rs =
                 c.select(QStringLiteral("SELECT GlobalFieldName FROM ChampsCat WHERE IdCat=? ORDER BY Position"), {id});
             !rs.eof(); rs.next())
            out << rs.value(0).toString();
        return out;
    }

    // Removes the folder and its database when the fixture is destroyed, after each test.
    QTemporaryDir dir;
    QString file;
};

TEST_F(Categories, KindsInTheirOrderAndCategoriesUnderTheirKindByName)
{
    TCategoryEditorModel model(file, QStringLiteral("FRA"), sources());
    ASSERT_TRUE(model.Load());
    ASSERT_EQ(model.Kinds().size(), 2); // XYZ carries no categories
    // TAB comes first by its Ordre 1 against 2 for CI, and a kind without categories is still
    // listed.
    EXPECT_EQ(model.Kinds()[0].code, QStringLiteral("TAB"));
    EXPECT_TRUE(model.Kinds()[0].categories.isEmpty());
    const TCategoryKind& ci = model.Kinds()[1];
    ASSERT_EQ(ci.categories.size(), 3);
    // By name the ids run 3, 2, 1, so a list left in id order would fail here.
    EXPECT_EQ(ci.categories[0].name, QStringLiteral("Alimentation"));
    EXPECT_EQ(ci.categories[1].name, QStringLiteral("Câble"));
    EXPECT_EQ(ci.categories[2].name, QStringLiteral("Protection"));
    EXPECT_TRUE(ci.categories[2].locked);

    // Fields with their labels, a field without one by its name.
    const QVector<TCategoryFieldItem> cable = model.FieldsOf(2);
    ASSERT_EQ(cable.size(), 2);
    EXPECT_EQ(cable[0].label, QStringLiteral("Longueur (l)"));
    EXPECT_EQ(model.FieldsOf(3)[0].label, QStringLiteral("ModeCir"));
    // Candidates: internal fields out; free ones: taken and label-less out.
    EXPECT_EQ(model.CandidateFields("CI").size(), 5);
    QStringList free;
    for (const TCategoryFieldItem& f : model.FreeFields("CI", {"longueur"}))
        free << f.name;
    EXPECT_EQ(free, (QStringList{"RepCir", "AmeCable", "ProtBase"}));
}

TEST_F(Categories, AMakersCategoryIsNeverChanged)
{
    TCategoryEditorModel model(file, QStringLiteral("FRA"), sources());
    ASSERT_TRUE(model.Load());
    EXPECT_FALSE(model.CanEdit(1));
    // Each refusal is checked twice: by the false returned here, and by the rows that must still
    // be in the database afterwards.
    EXPECT_FALSE(model.Modify(1, {"RepCir"}));
    EXPECT_FALSE(model.Rename(1, QStringLiteral("Autre nom")));
    EXPECT_FALSE(model.Remove(1));
    EXPECT_EQ(fieldsOf(1), QStringList{"ProtBase"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM NameEntity WHERE IDEntity=1 AND DisplayLabel='Protection'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Categories WHERE IdCat=1"), 1);

    // Its dialog offers none of the four commands.
    TF_Categories form(model);
    form.SelectCategory(1);
    for (const char* name : {"ModifierCat", "SupprimerCat", "RenommerCat", "A_Traduction"})
        EXPECT_FALSE(form.Button(QString::fromLatin1(name))->isEnabled()) << name;
    // Category 2 is unlocked, so the same four buttons must come back; this shows that they follow
    // the selection and are not simply off.
    form.SelectCategory(2);
    for (const char* name : {"ModifierCat", "SupprimerCat", "RenommerCat", "A_Traduction"})
        EXPECT_TRUE(form.Button(QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(Categories, ChangesWriteTheirRowsAndAnUnchangedListWritesNothing)
{
    TCategoryEditorModel model(file, QStringLiteral("FRA"), sources());
    ASSERT_TRUE(model.Load());
    // The comparison includes the order: the same two fields swapped count as a change further
    // down.
    EXPECT_FALSE(model.Changed(2, {"Longueur", "AmeCable"}));
    {
        // Unchanged: no statement runs, so even a read-only file is left alone.
        platform::SqlConnection c(file);
        c.open();
        // Makes any deletion from ChampsCat fail. A save that succeeds while the trigger is there
        // has therefore not deleted a row.
        c.execute(QStringLiteral("CREATE TRIGGER no_write BEFORE DELETE ON ChampsCat BEGIN SELECT RAISE(ABORT, 'w'); END"));
    }
    EXPECT_TRUE(model.Modify(2, {"Longueur", "AmeCable"}));
    QString error;
    // Swapping the fields is a real change, so the save runs into the trigger and has to report it
    // through error.
    EXPECT_FALSE(model.Modify(2, {"AmeCable", "Longueur"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fieldsOf(2), (QStringList{"Longueur", "AmeCable"})); // rolled back whole
    {
        platform::SqlConnection c(file);
        c.open();
        c.execute(QStringLiteral("DROP TRIGGER no_write"));
    }
    // The same call as the one that failed; with the trigger gone it goes through, so the failure
    // left nothing behind that blocks a later save.
    ASSERT_TRUE(model.Modify(2, {"AmeCable", "Longueur"}));
    EXPECT_EQ(fieldsOf(2), (QStringList{"AmeCable", "Longueur"}));

    // A new category has a name in each language of the labels.
    const int id = model.Create("CI", QStringLiteral("Repérage"), {"RepCir", "ProtBase"});
    ASSERT_GT(id, 3);
    // The labels exist in FRA and ENG, hence two names for the one category.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE TypeEntity=3 AND IDEntity=%1").arg(id)), 2);
    EXPECT_EQ(fieldsOf(id), (QStringList{"RepCir", "ProtBase"}));

    // Only the name in the model's language changes: the French one becomes "Repères" and the
    // English one keeps the text given at creation.
    ASSERT_TRUE(model.Rename(id, QStringLiteral("Repères")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE IDEntity=%1 AND Langue='FRA' AND "
                                   "DisplayLabel='Repères'")
                        .arg(id)),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE IDEntity=%1 AND Langue='ENG' AND "
                                   "DisplayLabel='Repérage'")
                        .arg(id)),
              1);
    // The names and the field list have to go with the category, or they would stay behind under
    // an id that no longer exists.
    ASSERT_TRUE(model.Remove(id));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE IDEntity=%1").arg(id)), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ChampsCat WHERE IdCat=%1").arg(id)), 0);
}

TEST_F(Categories, AFieldMovedBackTakesItsRecordPosition)
{
    TCategoryEditorModel model(file, QStringLiteral("FRA"), sources());
    const QVector<TCategoryFieldItem> available{{"RepCir", ""}, {"ModeCir", ""}, {"ProtBase", ""}};
    // The record order is RepCir, Longueur, AmeCable, ModeCir, ProtBase, Interne. AmeCable belongs
    // after RepCir and before ModeCir, so position 1; Interne follows all three available fields,
    // so 3; an empty list gives 0.
    EXPECT_EQ(model.RecordInsertPosition("CI", available, "AmeCable"), 1);
    EXPECT_EQ(model.RecordInsertPosition("CI", available, "Interne"), 3);
    EXPECT_EQ(model.RecordInsertPosition("CI", {}, "Longueur"), 0);
}

TEST_F(Categories, TheDialogCreatesACategoryThroughItsPages)
{
    TCategoryEditorModel model(file, QStringLiteral("FRA"), sources());
    TF_Categories form(model);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Catégories de champs"));
    ASSERT_EQ(form.Tree()->topLevelItemCount(), 2);
    // Item 1 is the CI kind. Selecting it first is what makes the new category's page propose CI.
    form.Tree()->setCurrentItem(form.Tree()->topLevelItem(1));
    form.NouvelleCat();
    EXPECT_EQ(form.Pages()->currentIndex(), TF_Categories::pgCreer);
    EXPECT_EQ(form.KindList()->currentData().toString(), QStringLiteral("CI"));
    // The next page stays closed until the category has a name.
    EXPECT_FALSE(form.Button("NouvelleCatSuite")->isEnabled());
    form.NameEdit()->setText(QStringLiteral("Repérage"));
    ASSERT_TRUE(form.Button("NouvelleCatSuite")->isEnabled());
    form.NouvelleCatSuite();
    EXPECT_EQ(form.Pages()->currentIndex(), TF_Categories::pgAssocier);
    EXPECT_FALSE(form.Button("EnregistrerCatComplete")->isEnabled()); // nothing chosen yet
    // Interne is hidden and ModeCir has no label, which leaves RepCir, Longueur, AmeCable and
    // ProtBase, in that order; the indexes 3 and 0 below rest on it.
    ASSERT_EQ(form.FieldsOfTable()->count(), 4);
    form.FieldsOfTable()->item(3)->setSelected(true); // ProtBase
    form.FieldsOfTable()->item(0)->setSelected(true); // RepCir
    form.AjouterSelected();
    ASSERT_EQ(form.FieldsOfCat()->count(), 2);
    // Back out of the category: into record order.
    form.FieldsOfCat()->clearSelection();
    form.FieldsOfCat()->item(0)->setSelected(true);
    // Read before the move, since the item leaves this list. The test does not assume which of the
    // two fields comes first in the category.
    const QString back = form.FieldsOfCat()->item(0)->text();
    form.RetirerSelected();
    // Longueur and AmeCable are still in the table, so RepCir returns in front of them at 0 and
    // ProtBase behind them at 2.
    EXPECT_EQ(form.FieldsOfTable()->item(back == QStringLiteral("RepCir (l)") ? 0 : 2)->text(), back);
    form.FieldsOfTable()->clearSelection();
    // Selects the returned field by its text, so that just this one goes back into the category,
    // wherever it landed.
    for (int i = 0; i < form.FieldsOfTable()->count(); ++i)
        form.FieldsOfTable()->item(i)->setSelected(form.FieldsOfTable()->item(i)->text() == back);
    form.AjouterSelected();

    {
        platform::ScopedDialogAnswers answers;
        QString asked;
        // Answers Yes in the user's place and keeps the text of the question, as the save asks for
        // confirmation before it writes.
        platform::DialogTestHook::setHandler([&asked](const platform::DialogSnapshot& s) {
            asked = s.instruction + s.content;
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
        form.EnregistrerCatComplete();
        EXPECT_TRUE(asked.contains(QStringLiteral("Enregistrer la catégorie Repérage ?"))) << asked.toStdString();
    }
    EXPECT_EQ(form.Pages()->currentIndex(), TF_Categories::pgGeneral);
    // After the save the tree has to stand on the new category, so the field list checked below is
    // its own.
    EXPECT_EQ(form.Tree()->currentItem()->text(0), QStringLiteral("Repérage"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Categories"), 4);
    EXPECT_EQ(form.FieldsOfSelectedCat()->count(), 2);

    // "Terminer" on the first page closes the dialog.
    form.show();
    // The same command as the save above: which of the two it does depends on the page, and the
    // dialog is back on the first one.
    form.EnregistrerCatComplete();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

} // namespace
