// The save history dialog's edits: kept only when confirmed, the project
// marked modified when rows went or a note changed, the note column added to
// an older table inside the same transaction.
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/testing/test_application.h"
#include "settings/save_history_form.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test gets its own folder and database file, so deletions and added columns do not leak from
// one test to the next.
class SaveHistory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder starts empty, so creation has to be allowed before open() is
        // called.
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("afr.cfg")));
        db->setCreateIfMissing(true);
        db->open();
        // The table is laid out without _Note, as an older project has it, so the model has to add
        // the column. The three rows take the identifiers 1 to 3, while the model and the grid
        // index them from 0.
        db->executeScript(QStringLiteral(
            "CREATE TABLE SaveHistory (IDVersion INTEGER PRIMARY KEY AUTOINCREMENT, ExeVersion TEXT, SaveType INTEGER, "
            "IndiceG TEXT, DateMaj REAL, Advancement INTEGER, UserName TEXT, UserInitials TEXT);"
            "INSERT INTO SaveHistory (ExeVersion, SaveType, IndiceG, DateMaj, Advancement, UserName, UserInitials) "
            "VALUES ('5.16', 1, 'A', 46000, 0, 'Jean', 'JD'), ('5.16', 3, 'A', 46001, 1, 'Jean', 'JD'), "
            "('5.16', 3, 'B', 46002, 1, 'Anne', 'AB');"));
    }
    int Count() { return int(db->select(QStringLiteral("SELECT * FROM SaveHistory")).rowCount()); }
    bool HasNote()
    {
        for (const platform::SqlColumn& c : db->tableColumns(QStringLiteral("SaveHistory")))
            if (c.name == QLatin1String("_Note"))
                return true;
        return false;
    }
    // Declared before the connection and so destroyed after it: the database is closed by the time
    // its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
};

TEST_F(SaveHistory, DeletionsCancelledLeaveTheHistoryAsItWas)
{
    {
        // The inner scope ends the model's life before the table is read again, so the counts
        // below see what is left once the model is gone.
        TSaveHistoryModel model(*db);
        ASSERT_EQ(model.Rows().size(), 3u);
        EXPECT_EQ(model.Rows()[2].IndiceG, "B");
        model.DeleteRows({0, 2});
        model.SetNote(0, QStringLiteral("reprise"));
        model.Reject();
        EXPECT_TRUE(model.Modified()) << "a note changed, but the caller rolled back";
    }
    EXPECT_EQ(Count(), 3);
    EXPECT_FALSE(HasNote()) << "the note column came with the transaction and left with it";
}

TEST_F(SaveHistory, ADeletedRowConfirmedMarksTheProjectModified)
{
    // Modified() does not report a deletion, here still false with a row gone; the result of
    // Accept() does. A caller that asked Modified() alone would miss the deleted row.
    TSaveHistoryModel model(*db);
    model.DeleteRows({1});
    EXPECT_FALSE(model.Modified());
    EXPECT_TRUE(model.Accept());
    EXPECT_EQ(Count(), 2);
    EXPECT_TRUE(HasNote());
}

TEST_F(SaveHistory, ANoteIsKeptAndAnEmptyHistoryCanBeClearedAgain)
{
    {
        TSaveHistoryModel model(*db);
        model.SetNote(1, QStringLiteral("Révision du TGBT"));
        EXPECT_TRUE(model.Accept());
    }
    // Row 1 of the model is the second row inserted, hence identifier 2.
    platform::SqlRecordset rs = db->select(QStringLiteral("SELECT _Note FROM SaveHistory WHERE IDVersion = 2"));
    EXPECT_EQ(rs.asString(QStringLiteral("_Note")), "Révision du TGBT");
    {
        TSaveHistoryModel model(*db);
        model.ClearHistory();
        EXPECT_TRUE(model.Accept());
    }
    EXPECT_EQ(Count(), 0);
    // Accept() answers whether the project has to be marked modified, not whether the confirmation
    // succeeded: clearing a history with no rows changes nothing, so it returns false.
    TSaveHistoryModel empty(*db);
    empty.ClearHistory();
    EXPECT_FALSE(empty.Accept());
}

TEST_F(SaveHistory, TheDialogIsWalkedAsAUserWould)
{
    platform::test_support::app();
    TSaveHistoryModel model(*db);
    // The texts are indexed by the Advancement value: the third row holds 1 and shows "Réalisée".
    // The save types are worded by the dialog itself, 1 as "Création" and 3 as "Mise à jour".
    TSaveHistoryFrm form(model, {QStringLiteral("En étude"), QStringLiteral("Réalisée")});
    form.show();
    QTableWidget* grid = form.Grid();
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(0, 2)->text(), "Création");
    EXPECT_EQ(grid->item(1, 2)->text(), "Mise à jour");
    EXPECT_EQ(grid->item(2, 5)->text(), "Réalisée");
    EXPECT_FALSE(grid->item(0, 3)->flags() & Qt::ItemIsEditable);
    // The note goes on the last row before the first is deleted, so it must follow its row from
    // index 2 to index 1.
    grid->item(2, 8)->setText(QStringLiteral("livraison"));
    grid->selectRow(0);
    form.BtnDelete->click();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 8)->text(), "livraison");
    // Closing the dialog and confirming the model are two steps, taken in this order.
    form.accept();
    EXPECT_TRUE(model.Accept());
    EXPECT_EQ(Count(), 2);
}

} // namespace
