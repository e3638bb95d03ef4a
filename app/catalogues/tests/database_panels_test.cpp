// The database panels of the "Base de données" window: cables authorised or
// not and kept or rolled back by the save question, the cable grouping, the
// CPR and fire-resistance rows reset by another manufacturer, the charging
// points' row checks and the free rows of a user file, the display formats.
#include "catalogues/catalogue_databases.h"
#include "catalogues/catalogue_files_form.h"
#include "catalogues/database_panel_grid.h"
#include "catalogues/database_panels.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Builds small catalogue databases in a temporary folder and drives the panels over them, first
// directly and then through the TFichiersDB window. A panel is opened on a connection, edited
// through its tables and finished by SaveOrDiscard, whose callback answers the save question.
// Results are mostly checked in the file through another connection, which shows what was saved
// rather than what the panel holds. Panel rows count from 0 while cable IDs run from 1 to 5, so
// row 2 is ID 3. The fixture is new for each test, but steps within one test see what earlier
// steps saved.
class DatabasePanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before any widget exists, and the window test makes
        // dialogs and grids.
        platform::test_support::app();
        CloseCatalogueDatabases();
        // QTemporaryDir gives an empty path when it fails, and the folders below would then be
        // made at the root, so setup stops here.
        ASSERT_TRUE(dir.isValid());
        cfg = dir.path() + QStringLiteral("/Cfg/");
        base = dir.path() + QStringLiteral("/Base/");
        QDir().mkpath(cfg);
        QDir().mkpath(base);
        TCatalogueConnection db(cfg + QStringLiteral("Pravelo.cdb"));
        // The file does not exist yet, so creation has to be allowed before the connection is
        // opened.
        db.setCreateIfMissing(true);
        db.open();
        // Later tests count on these rows. All cables start unauthorised, IDs 1 and 2 differ only
        // in section, and ID 3 alone has RepriseAfr54 set, which puts it in a group of its own.
        db.executeScript(QStringLiteral(
            "CREATE TABLE CablesTable (ID INTEGER PRIMARY KEY, IsAutorise BIT, FamilleCable TEXT, CodeFabricant TEXT,"
            " NbConducteur INTEGER, RepriseAfr54 BIT, SectionReelle DOUBLE);"
            "INSERT INTO CablesTable VALUES (1, 0, 'XLPE', 'DIZI', 3, 0, 1.5), (2, 0, 'XLPE', 'DIZI', 3, 0, 2.5),"
            " (3, 0, 'PVC', 'DIZI', 2, 1, 4), (4, 0, 'PVC', 'ACME', 2, 0, 6), (5, 0, 'XLPE', 'ACME', 4, 0, 10);"
            "CREATE TABLE CPRCables (Fabricant TEXT, FamilleCable TEXT, ClasseCPR INTEGER);"
            "INSERT INTO CPRCables VALUES ('DIZI', 'XLPE', 4);"
            "CREATE TABLE FRType (Fabricant TEXT, FamilleCable TEXT, TypeFR BIT);"
            "INSERT INTO FRType VALUES ('DIZI', 'PVC', 1);"));
    }

    // IsAutorise of every cable as another connection reads it.
    QString authorised() const
    {
        // A connection of its own does not see changes still pending in the panel's transaction.
        // The result has one digit per cable in ID order, so "10101" means IDs 1, 3 and 5.
        TCatalogueConnection db(cfg + QStringLiteral("Pravelo.cdb"));
        db.open();
        platform::SqlRecordset rows = db.select(QStringLiteral("SELECT IsAutorise FROM CablesTable ORDER BY ID"));
        QString flags;
        for (rows.first(); !rows.eof(); rows.next())
            flags += QString::number(rows.asInteger(0));
        return flags;
    }

    // Makes a charging point file whose first `coded` rows carry a manufacturer code and whose
    // next `empty` rows hold an empty string. References run R0, R1 and so on, and `maker` goes
    // into DBInfos as the file's own manufacturer.
    QString irveFile(int coded, int empty, const char* maker)
    {
        // Counts and maker are both in the name, so each case of a test gets its own file: 8
        // coded, 2 empty and "User" give Points802User.irve.
        const QString path = base + QStringLiteral("Points%1%2.irve").arg(coded * 100 + empty).arg(QLatin1String(maker));
        TCatalogueConnection db(path);
        db.setCreateIfMissing(true);
        db.open();
        db.executeScript(QStringLiteral(
            "CREATE TABLE DBInfos (Fabricant TEXT, Titre TEXT);"
            "CREATE TABLE Data_Irve (RefInterne TEXT PRIMARY KEY, CodConstructeur TEXT, NomProduit TEXT,"
            " Frequence SMALLINT, NbPoles SMALLINT, TypeDifferentiel SMALLINT, COSphi DOUBLE);"));
        db.execute(QStringLiteral("INSERT INTO DBInfos VALUES (?, 'Bornes')"), {QString::fromLatin1(maker)});
        for (int i = 0; i < coded + empty; ++i)
            db.execute(QStringLiteral("INSERT INTO Data_Irve (RefInterne, CodConstructeur) VALUES (?, ?)"),
                       {QStringLiteral("R%1").arg(i), i < coded ? QVariant(QStringLiteral("DIZI")) : QVariant(QString())});
        return path;
    }

    QTemporaryDir dir;
    // Both end with a slash, because file names are appended to them directly.
    QString cfg, base;
};

TEST_F(DatabasePanels, AuthorisingSelectedCablesIsKeptOnYesAndRolledBackOnNo)
{
    // No comes first because it leaves the file as it was. After Yes the flags read 10101, and a
    // following No could not be checked against zeros. The check after the loop also needs cable 1
    // already authorised.
    for (const bool yes : {false, true}) {
        TCatalogueConnection db(cfg + QStringLiteral("Pravelo.cdb"));
        db.open();
        TCablesPanel panel;
        // Read-only, as outside the maintenance mode: "Autorisé" still changes.
        panel.Open(db, false);
        EXPECT_FALSE(panel.Cables().SetValue(0, QStringLiteral("FamilleCable"), QStringLiteral("X")));
        // Rows 0, 2 and 4 are IDs 1, 3 and 5.
        panel.Autoriser({0, 2, 4}, true);
        EXPECT_TRUE(panel.Changed());
        // The panel shows the new value before the question is answered, while the file has not
        // changed yet.
        EXPECT_EQ(panel.Cables().Value(2, QStringLiteral("IsAutorise")).toInt(), 1);
        int renewed = 0;
        // Counts the calls: the hook runs once after a kept change and not at all after a
        // rollback.
        panel.RenewDocCables = [&] { ++renewed; };
        QStringList asked;
        EXPECT_EQ(panel.SaveOrDiscard([&](const QString& q) {
            asked << q;
            return yes;
        }),
                  yes);
        EXPECT_EQ(asked, QStringList{QStringLiteral("La table a été modifiée\r\nEnregistrer ?")});
        // Whichever answer is given, no transaction may stay open on the caller's connection.
        EXPECT_FALSE(db.inTransaction());
        EXPECT_EQ(renewed, yes ? 1 : 0);
        EXPECT_EQ(authorised(), yes ? QStringLiteral("10101") : QStringLiteral("00000"));
    }
    // Unchanged, nothing is asked.
    TCatalogueConnection db(cfg + QStringLiteral("Pravelo.cdb"));
    db.open();
    TCablesPanel panel;
    panel.Open(db, true);
    panel.Autoriser({0}, true); // already authorised: no change
    bool asked = false;
    // The callback would both record the call and answer yes, so a false result together with
    // `asked` still false shows that it never ran.
    EXPECT_FALSE(panel.SaveOrDiscard([&](const QString&) { return asked = true; }));
    EXPECT_FALSE(asked);
}

TEST_F(DatabasePanels, GroupingByFamilyIsRemovedWholeAndRestoredInItsOrder)
{
    // The panel is not opened here: the grouping is known without any database.
    TCablesPanel panel;
    const QStringList order{QStringLiteral("RepriseAfr54"), QStringLiteral("CodeFabricant"),
                            QStringLiteral("FamilleCable"), QStringLiteral("NbConducteur")};
    // The outermost group comes first. The window test meets the same four levels as nested group
    // rows.
    EXPECT_EQ(panel.Grouping(), order);
    panel.SetGrouped(false);
    EXPECT_TRUE(panel.Grouping().isEmpty());
    panel.SetGrouped(true);
    EXPECT_EQ(panel.Grouping(), order);

    struct Case {
        QVariant value;
        const char* text;
    };
    // The flag can arrive as a number or as English or French text. "True", "Vrai" and 1 give the
    // first text, while 0, "False" and a null value all give the second.
    for (const Case& c : {Case{QStringLiteral("True"), "Affaires< 5.5"}, Case{QStringLiteral("Vrai"), "Affaires< 5.5"},
                          Case{qint64(1), "Affaires< 5.5"}, Case{qint64(0), "Affaires ≥ 5.5"},
                          Case{QStringLiteral("False"), "Affaires ≥ 5.5"}, Case{QVariant(), "Affaires ≥ 5.5"}})
        EXPECT_EQ(TCablesPanel::RepriseText(c.value), QString::fromUtf8(c.text)) << c.value.toString().toStdString();
}

TEST_F(DatabasePanels, AnotherManufacturerEmptiesTheFamilyAndResetsTheClass)
{
    TCatalogueConnection db(cfg + QStringLiteral("Pravelo.cdb"));
    db.open();
    TCablesPanel panel;
    panel.Open(db, true);
    // The row held family XLPE with class 4. Neither need exist for the new manufacturer, so the
    // family is emptied and the class goes back to 0.
    panel.CprManufacturerPicked(0, QStringLiteral("ACME"));
    EXPECT_EQ(panel.Cpr().Value(0, QStringLiteral("Fabricant")).toString(), QStringLiteral("ACME"));
    EXPECT_EQ(panel.Cpr().Value(0, QStringLiteral("FamilleCable")).toString(), QString());
    EXPECT_EQ(panel.Cpr().Value(0, QStringLiteral("ClasseCPR")).toInt(), 0);
    // The class is already 0 after the previous pick. Setting 5 first lets the reset by the family
    // pick be seen.
    panel.Cpr().SetValue(0, QStringLiteral("ClasseCPR"), 5);
    panel.CprFamilyPicked(0, QStringLiteral("PVC"));
    EXPECT_EQ(panel.Cpr().Value(0, QStringLiteral("FamilleCable")).toString(), QStringLiteral("PVC"));
    EXPECT_EQ(panel.Cpr().Value(0, QStringLiteral("ClasseCPR")).toInt(), 0);
    // The fire-resistance row follows the same rule: it held PVC with TypeFR 1 and loses both.
    panel.FrManufacturerPicked(0, QStringLiteral("ACME"));
    EXPECT_EQ(panel.Fr().Value(0, QStringLiteral("FamilleCable")).toString(), QString());
    EXPECT_EQ(panel.Fr().Value(0, QStringLiteral("TypeFR")).toInt(), 0);
    // The families offered for a manufacturer, once each.
    EXPECT_EQ(TCablesPanel::FamiliesOf(db, QStringLiteral("ACME")),
              (QStringList{QStringLiteral("PVC"), QStringLiteral("XLPE")}));
    // Without a manufacturer there is nothing to offer, rather than the families of all makers.
    EXPECT_TRUE(TCablesPanel::FamiliesOf(db, QString()).isEmpty());
    // Answering no ends the pending edits before the panel and its connection go out of scope.
    panel.SaveOrDiscard([](const QString&) { return false; });
}

TEST_F(DatabasePanels, UserChargingPointFileKeepsFiftyRowsWithoutAManufacturer)
{
    struct Case {
        int coded, empty;
        const char* maker;
        // Total number of rows after saving, both with and without a manufacturer code.
        int rowsAfter;
    };
    // Only rows with an empty code count towards the fifty. With 8 coded and 2 empty, 48 are added
    // and 58 remain. With 60 or exactly 50 empty rows, none is added or removed. The file of a
    // named manufacturer keeps its 10 rows.
    for (const Case& c : {Case{8, 2, "User", 58}, Case{0, 60, "user", 60}, Case{8, 2, "DIZI", 10},
                          Case{0, 50, "USER", 50}}) {
        const QString path = irveFile(c.coded, c.empty, c.maker);
        auto db = std::make_unique<TCatalogueConnection>(path);
        db->open();
        TIrvePanel panel;
        panel.Open(*db, true);
        // The clock is fixed because the references of added rows begin with the day, month, year,
        // hour, minute and second, which the LIKE pattern below looks for.
        panel.Now = [] { return QDateTime(QDate(2026, 12, 30), QTime(10, 20, 30, 400)); };
        // The edit gives the panel a change to save, and the free rows are filled up as part of
        // that saving.
        ASSERT_TRUE(panel.Points().SetValue(0, QStringLiteral("NomProduit"), QStringLiteral("Borne")));
        EXPECT_TRUE(panel.SaveOrDiscard([](const QString&) { return true; }));
        // SaveOrDiscard has closed the caller's connection by now, so the file is read through a
        // new one.
        EXPECT_FALSE(db->isOpen());
        TCatalogueConnection check(path);
        check.open();
        EXPECT_EQ(check.select(QStringLiteral("SELECT COUNT(*) FROM Data_Irve")).asInteger(0), c.rowsAfter)
            << c.coded << " " << c.empty << " " << c.maker;
        EXPECT_EQ(check.select(QStringLiteral("SELECT NomProduit FROM Data_Irve WHERE RefInterne = 'R0'")).asString(0),
                  QStringLiteral("Borne"));
        // Runs only where rows were added. For the first case 58 - 8 - 2 = 48 rows must carry the
        // fixed time in their reference.
        if (c.rowsAfter > c.coded + c.empty) {
            EXPECT_EQ(check.select(QStringLiteral("SELECT COUNT(*) FROM Data_Irve WHERE RefInterne LIKE '30122026102030%'"))
                          .asInteger(0),
                      c.rowsAfter - c.coded - c.empty);
        }
    }
}

TEST_F(DatabasePanels, AChargingPointRowIsLeftWithAllFourValuesOrNone)
{
    // Three rows with a code but without any of the four checked values.
    const QString path = irveFile(3, 0, "DIZI");
    TCatalogueConnection db(path);
    db.open();
    TIrvePanel panel;
    panel.Open(db, true);
    // RowChanging takes the row the user wants to enter and returns the row that ends up current.
    // Getting another row back means the move is refused.
    EXPECT_EQ(panel.RowChanging(0), 0);
    // A product name but no frequency: the focus comes back.
    panel.Points().SetValue(0, QStringLiteral("NomProduit"), panel.Validate(QStringLiteral("NomProduit"), QStringLiteral("B7")));
    // Row 1 was asked for, but row 0 is returned because it is only partly filled.
    EXPECT_EQ(panel.RowChanging(1), 0);
    // These two values go through Validate alone and are not written to the table. That is enough
    // for them to count in the current row.
    for (const char* f : {"Frequence", "NbPoles"})
        panel.Validate(QString::fromLatin1(f), 50);
    // Three of the four values are there and the differential type is missing, so the row is still
    // held.
    EXPECT_EQ(panel.RowChanging(2), 0);
    // The field name differs in case from the TypeDifferentiel column and still counts as the
    // fourth value.
    panel.Validate(QStringLiteral("Typedifferentiel"), 3);
    EXPECT_EQ(panel.RowChanging(2), 2);
    // A row with none of the four values is left freely.
    EXPECT_EQ(panel.RowChanging(1), 1);

    struct Case {
        QVariant typed;
        double stored;
    };
    // Both the decimal point and the comma are read. Negative numbers, text and a null value are
    // stored as 0.
    for (const Case& c : {Case{QStringLiteral("0.95"), 0.95}, Case{QStringLiteral("0,8"), 0.8},
                          Case{QStringLiteral("-0.5"), 0}, Case{QStringLiteral("abc"), 0}, Case{QVariant(), 0}})
        EXPECT_DOUBLE_EQ(panel.Validate(QStringLiteral("COSphi"), c.typed).toDouble(), c.stored)
            << c.typed.toString().toStdString();
    panel.SaveOrDiscard({});
}

TEST(DatabasePanelFormats, NumbersShowInTheirColumnsFormat)
{
    struct Case {
        QVariant value;
        const char* format;
        const char* text;
    };
    // A # decimal is dropped when it is zero and a 0 decimal stays, so 16 shows as "16 mm²" but 10
    // as "10.0 kVA". The value 0.125 lies exactly between two results and goes up to 0.13. Null
    // gives an empty text without the unit, and a text value passes through as it is.
    for (const Case& c : {Case{2.5, "#.## mm²", "2.5 mm²"}, Case{16.0, "0.## mm²", "16 mm²"},
                          Case{0.125, "0.## mm²", "0.13 mm²"}, Case{10.0, "0.0 kVA", "10.0 kVA"},
                          Case{230.4, "0 V", "230 V"}, Case{0.9, "0.00", "0.90"}, Case{QVariant(), "0 V", ""},
                          Case{QStringLiteral("MM2"), "0 V", "MM2"}})
        EXPECT_EQ(TDbPanelTable::FormatValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.format;
}

TEST_F(DatabasePanels, WindowShowsTheCablePanelAndCancelRollsItBack)
{
    // Message boxes take their answers from the test hook instead of waiting for a user.
    platform::ScopedDialogAnswers answers;
    // Both windows below share this model, so it must outlive them. It also carries the changed
    // mark checked at the end.
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    {
        TFichiersDB form(nullptr, model, false, false);
        form.SetDatabaseFolders(cfg, base);
        ASSERT_TRUE(form.SelectFile(3, QString(), false));
        ASSERT_NE(form.DbPanel(), nullptr);
        // Cables, CPR classes and fire resistance, with the cables as table 0.
        EXPECT_EQ(form.DbPanel()->TableCount(), 3);
        TDbPanelGrid* grid = form.DbGrid(0);
        ASSERT_NE(grid, nullptr);
        // Grouped: the maker of "Affaires 5.4" apart, then by manufacturer,
        // family and conductor count, each a group row.
        TDbPanelModel& model_ = grid->Model();
        // Values are table rows in display order. ACME comes first with 3 (PVC) and 4 (XLPE), then
        // the other maker's 0 and 1. Row 2 is last because its RepriseAfr54 is 1, the outermost
        // level.
        EXPECT_EQ(model_.Order(), (std::vector<int>{3, 4, 0, 1, 2}));
        ASSERT_EQ(model_.rowCount(), 2);
        const QModelIndex recent = model_.index(0, 0);
        EXPECT_EQ(recent.data().toString(), QStringLiteral("Affaires 5.4 : Affaires ≥ 5.5"));
        // A group row stands for no table row, so its number is -1 and it cannot be edited.
        EXPECT_EQ(model_.TableRow(recent), -1);
        EXPECT_FALSE(model_.flags(recent) & Qt::ItemIsEditable);
        ASSERT_EQ(model_.rowCount(recent), 2);
        EXPECT_EQ(model_.index(0, 0, recent).data().toString(), QStringLiteral("Fabricant : ACME"));
        // The path lists the group titles from the outermost inwards. IndexOfPath uses such a path
        // to find a group again.
        EXPECT_EQ(model_.GroupPath(model_.IndexOf(0)),
                  (QStringList{QStringLiteral("Affaires 5.4 : Affaires ≥ 5.5"), QStringLiteral("Fabricant : DIZI"),
                               QStringLiteral("Famille : XLPE"), QStringLiteral("Nb. conducteurs : 3")}));
        // A grouped field is its group rows, not a column.
        for (int c = 0; c < model_.columnCount(); ++c)
            EXPECT_NE(model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
                      QStringLiteral("Nb. conducteurs"));
        // Within a group, a header click orders on its column; groups stay.
        int section = -1;
        // Title and field are both compared, so the section found is certainly the one showing
        // SectionReelle.
        for (int c = 0; c < model_.columnCount(); ++c)
            if (model_.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Section") &&
                model_.Table()->Columns()[size_t(model_.TableColumn(c))].Field == QStringLiteral("SectionReelle"))
                section = c;
        ASSERT_GE(section, 0);
        // Opened now so that the Reset below has an open group to restore.
        grid->expand(recent);
        // Only rows 0 and 1 share all four group levels, so only they swap: 2.5 before 1.5. Rows 3
        // and 4 stay in place although 6 is less than 10, as they belong to different families.
        model_.sort(section, Qt::DescendingOrder);
        EXPECT_EQ(model_.Order(), (std::vector<int>{3, 4, 1, 0, 2}));
        // The opened groups stay open when the rows are read again.
        model_.Reset();
        // A model reset makes earlier indexes invalid, `recent` included, so the group is looked
        // up again by its path.
        EXPECT_TRUE(grid->isExpanded(model_.IndexOfPath({QStringLiteral("Affaires 5.4 : Affaires ≥ 5.5")})));
        // "Tout réduire" on a group closes it and its inner groups; "Tout développer" opens them all.
        grid->setCurrentIndex(model_.index(0, 0));
        grid->ExpandCurrent(true);
        // The parent of a cable row is its innermost group, so this covers the whole depth below
        // the current group.
        EXPECT_TRUE(grid->isExpanded(model_.IndexOf(0).parent()));
        grid->setCurrentIndex(model_.index(0, 0));
        grid->ExpandCurrent(false);
        EXPECT_FALSE(grid->isExpanded(model_.index(0, 0)));
        EXPECT_FALSE(grid->isExpanded(model_.IndexOf(0).parent()));
        // The selection reaches rows inside closed groups; group rows are never taken.
        grid->SelectTableRow(3);
        // The second argument adds to the selection instead of replacing it, so row 3 stays
        // selected.
        grid->SelectTableRow(2, true);
        // Selects a whole group row, which must add nothing to the table rows returned below.
        grid->selectionModel()->select(model_.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        EXPECT_EQ(grid->SelectedTableRows(), (std::vector<int>{3, 2}));
        form.AutoriserCables(true);
        EXPECT_EQ(form.DbPanel()->Table(0).Value(3, QStringLiteral("IsAutorise")).toInt(), 1);
        EXPECT_EQ(form.DbPanel()->Table(0).Value(2, QStringLiteral("IsAutorise")).toInt(), 1);
        EXPECT_EQ(form.DbPanel()->Table(0).Value(0, QStringLiteral("IsAutorise")).toInt(), 0);
        // Ungrouped: flat rows in the order of the sorted column.
        form.SetCablesGrouped(false);
        EXPECT_EQ(model_.rowCount(), 5);
        // The descending sort on the section survives the ungrouping, so row 4 with 10 mm² comes
        // first.
        EXPECT_EQ(model_.TableRow(model_.index(0, 0)), 4);
        // Cancel rolls the two authorised cables back without any question and releases the panel.
        form.done(QDialog::Rejected);
        EXPECT_EQ(form.DbPanel(), nullptr);
    }
    EXPECT_EQ(authorised(), QStringLiteral("00000"));
    EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty());

    // Another entry: the question; Yes keeps the change and marks the catalogues changed.
    TFichiersDB form(nullptr, model, false, false);
    form.SetDatabaseFolders(cfg, base);
    ASSERT_TRUE(form.SelectFile(3, QString(), false));
    // Row 1 is ID 2, which gives the flags "01000" checked at the end.
    form.DbPanel()->Table(0).SetValue(1, QStringLiteral("IsAutorise"), 1, true);
    // The answer has to be queued before SelectFile, which asks the question while leaving the
    // changed panel.
    platform::DialogTestHook::push(mrYes);
    ASSERT_TRUE(form.SelectFile(4, QString(), false));
    EXPECT_EQ(form.DbPanel(), nullptr);
    // The constants are kept for the maintenance mode.
    TCatalogueConnection cdb(cfg + QStringLiteral("Pravelo.cdb"));
    cdb.open();
    // The fixture does not make the two tables of the constants panel, so they are added before
    // entry 2 is chosen.
    cdb.executeScript(QStringLiteral("CREATE TABLE ConstCablesTable (ID INTEGER PRIMARY KEY, Nom TEXT);"
                                     "CREATE TABLE CablesNormeTable (IDSection INTEGER PRIMARY KEY, SectionTxt TEXT);"));
    cdb.close();
    ASSERT_TRUE(form.SelectFile(2, QString(), false));
    ASSERT_NE(form.DbPanel(), nullptr);
    EXPECT_FALSE(form.findChild<QTabWidget*>()->isTabVisible(0));
    EXPECT_TRUE(form.findChild<QTabWidget*>()->isTabVisible(1));
    EXPECT_EQ(authorised(), QStringLiteral("01000"));
    EXPECT_TRUE(model.ModifGlobale());
    form.done(QDialog::Accepted);
}

} // namespace
