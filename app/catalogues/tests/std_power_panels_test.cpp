// The standard receivers and consumption classes panels: the ids new rows
// get, a duplicated receiver's cos φ and current, names edited in their own
// table, and the export and import of exchange files (matches updated where
// the file gives a value, others added under new ids, the program's own
// database never replaced, a failed export leaving the file as it was).
#include "catalogues/catalogue_databases.h"
#include "catalogues/catalogue_files_form.h"
#include "catalogues/database_panel_grid.h"
#include "catalogues/std_power_exchange.h"
#include "catalogues/std_power_panels.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// UserPuisStandard is made by a SELECT that finds no row: SQLite copies the columns but neither
// the primary key nor the NOCASE rule. Unique ids among the user's receivers therefore depend on
// the code, not on the table. PuisStandard has to be created first.
const char* const kSchema =
    "CREATE TABLE PuisStandard (IDRec SMALLINT PRIMARY KEY, Fichier TEXT COLLATE NOCASE, Consom TEXT COLLATE NOCASE,"
    " TypeConso BYTE, TypRecept BYTE, NomRecepteur TEXT, PElectrique DOUBLE, Polarite BYTE, Rendmnt SINGLE,"
    " INominal DOUBLE, Is50Hz BIT, Is60Hz BIT, IsDC BIT, KUtilisation SINGLE, KFoison SINGLE, CosPhi SINGLE,"
    " CosPhiDem SINGLE, IdSurIn SINGLE, UnMin SMALLINT, UnMax SMALLINT);"
    "CREATE TABLE UserPuisStandard AS SELECT * FROM PuisStandard WHERE 0;"
    "CREATE TABLE PuisStandardTrad (IDEntity SMALLINT, Langue TEXT COLLATE NOCASE, LongName TEXT, ShortName TEXT,"
    " PRIMARY KEY (IDEntity, Langue));"
    "CREATE TABLE ClasseConso (IDRec SMALLINT PRIMARY KEY, ClassName TEXT COLLATE NOCASE, TypeRecepteur INTEGER,"
    " Coef1 SINGLE, Coef2 SINGLE, CoefNext SINGLE);"
    "CREATE TABLE ClasseConsoTrad (IDEntity SMALLINT, Langue TEXT COLLATE NOCASE, LongName TEXT, ShortName TEXT,"
    " PRIMARY KEY (IDEntity, Langue));";

// Each test gets a program database with two receivers and a template with the same tables and no
// rows. Receiver 1 has a zero current and a zero cos φ, and names in two languages; receiver 2 has
// a current of 16 and a French name alone. The tests rely on these differences.
class StdPowers : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        templ = make(QStringLiteral("DefaultPui.pui"), "");
        program = make(QStringLiteral("Pravelo.pui"),
                       "INSERT INTO PuisStandard (IDRec, Fichier, Consom, TypeConso, TypRecept, PElectrique, Polarite,"
                       " INominal, KUtilisation, KFoison, CosPhi, CosPhiDem) VALUES"
                       " (1, 'Pravelo', '3kW', 3, 1, 3409, 2, 0, 0.75, 1, 0, 0.3),"
                       " (2, 'Pravelo', '16A', 1, 2, 3680, 1, 16, 1, 1, 0.9, 0.9);"
                       "INSERT INTO PuisStandardTrad VALUES (1, 'FRA', 'Moteur 3 kW', 'M3'), (1, 'ENG', 'Motor 3 kW', 'M3'),"
                       " (2, 'FRA', 'Prise 16A', 'PC');");
    }

    // Creates a database with all the tables, adds the given rows and returns its path. An empty
    // text for the rows leaves the tables empty. The connection ends with the function, so the
    // caller opens its own.
    QString make(const QString& name, const char* rows)
    {
        const QString path = folder + name;
        TCatalogueConnection db(path);
        db.setCreateIfMissing(true);
        db.open();
        db.executeScript(QString::fromLatin1(kSchema) + QString::fromUtf8(rows));
        return path;
    }

    // Gives the ids in ascending order as one text, such as "-3,-2,-1", so that one comparison
    // shows missing, extra and renumbered rows. An empty table gives an empty text, which compares
    // equal to QString().
    static QString ids(TCatalogueConnection& db, const QString& table)
    {
        platform::SqlRecordset r = db.select(QStringLiteral("SELECT IDRec FROM %1 ORDER BY IDRec").arg(table));
        QStringList out;
        for (r.first(); !r.eof(); r.next())
            out << r.asString(0);
        return out.join(QLatin1Char(','));
    }

    QTemporaryDir dir;
    QString folder, templ, program;
};

// The user's receivers count down from zero and the classes count up, so the sign of an id tells a
// user's receiver from one of the maker's.
TEST_F(StdPowers, NewRowsTakeTheIdsBelowTheUsersAndAboveTheClasses)
{
    TCatalogueConnection db(program);
    db.open();
    TStdPowersPanel panel;
    panel.Open(db, true);
    // The result is the outermost id in use, not the id to give: 0 for the empty user table, 2 for
    // the maker's two receivers. The new row goes one step further, hence -1 and then -2 below.
    EXPECT_EQ(panel.NextStdPowerId(true), 0);
    EXPECT_EQ(panel.NextStdPowerId(false), 2);
    const QStringList langues{QStringLiteral("FRA"), QStringLiteral("ENG")};
    // The methods that add a row return its position in the table, not its id. Values are then
    // read by that position.
    const int first = panel.NewUserReceiver(3, langues);
    EXPECT_EQ(panel.User().Value(first, QStringLiteral("IDRec")).toInt(), -1);
    const int second = panel.NewUserReceiver(4, langues);
    EXPECT_EQ(panel.User().Value(second, QStringLiteral("IDRec")).toInt(), -2);
    EXPECT_EQ(panel.User().Value(second, QStringLiteral("TypRecept")).toInt(), 4);
    // The table defines no default for this column, so the 1 comes from NewUserReceiver.
    EXPECT_EQ(panel.User().Value(second, QStringLiteral("CosPhi")).toDouble(), 1.0);
    // An empty name in every language, once each.
    EXPECT_EQ(db.select(QStringLiteral("SELECT COUNT(*) FROM PuisStandardTrad WHERE IDEntity = -2")).asInteger(0), 2);
    // 'fra' is the same language as the stored 'FRA' under the column's NOCASE rule, so nothing is
    // inserted and the result is false.
    EXPECT_FALSE(InsertLanguages(db, {QStringLiteral("fra")}, -2, QStringLiteral("PuisStandardTrad")));
    EXPECT_TRUE(panel.Changed());

    TClassesPanel classes;
    classes.Open(db, true);
    EXPECT_EQ(classes.NextClassId(), 0);
    // The table is still empty and there is no row to name, so -1 is passed. The class gets the
    // set name given and a second coefficient of 1.
    const int c = classes.NewClass(-1, QStringLiteral("Bureaux"));
    EXPECT_EQ(classes.Classes().Value(c, QStringLiteral("IDRec")).toInt(), 1);
    EXPECT_EQ(classes.Classes().Value(c, QStringLiteral("Coef2")).toDouble(), 1.0);
    const int d = classes.NewClass(c, QStringLiteral("Bureaux"));
    EXPECT_EQ(classes.Classes().Value(d, QStringLiteral("IDRec")).toInt(), 2);
    // Both classes belong to the same set, and the set is listed once.
    EXPECT_EQ(classes.SetNames(), QStringList{QStringLiteral("Bureaux")});
    // Takes a position, not an id. Class 2 keeps its number when class 1 goes.
    classes.DeleteClasses({c});
    EXPECT_EQ(ids(db, QStringLiteral("ClasseConso")), QStringLiteral("2"));
    // Nothing was saved: the closing step answered No rolls everything back.
    classes.SaveOrDiscard([](const QString&) { return false; });
}

// Receiver 1 is chosen for its odd values. Its cos φ of 0 becomes 0.1 in the copy while the
// starting one, 0.3, stays as it is, and its current of 0 becomes null.
TEST_F(StdPowers, ADuplicatedReceiverHasItsCosPhiRaisedItsNullCurrentEmptyAndItsNames)
{
    TCatalogueConnection db(program);
    db.open();
    TStdPowersPanel panel;
    panel.Open(db, false);
    // The duplicate is asked for by position, so the id is first turned into a row. The result is
    // a row of the user's table, and a negative one would make the reads below meaningless.
    const int row = panel.DuplicateMakerReceiver(panel.Maker().RowOfId(1));
    ASSERT_GE(row, 0);
    EXPECT_EQ(panel.User().Value(row, QStringLiteral("IDRec")).toInt(), -1);
    EXPECT_EQ(panel.User().Value(row, QStringLiteral("Fichier")).toString(), QStringLiteral("User"));
    EXPECT_FLOAT_EQ(panel.User().Value(row, QStringLiteral("CosPhi")).toFloat(), 0.1f);
    EXPECT_FLOAT_EQ(panel.User().Value(row, QStringLiteral("CosPhiDem")).toFloat(), 0.3f);
    // Tested with isNull() because a null read as a number is also 0 and could not be told from
    // the original value.
    EXPECT_TRUE(panel.User().Value(row, QStringLiteral("INominal")).isNull());
    EXPECT_EQ(panel.User().Value(row, QStringLiteral("NamePuisStd")).toString(), QStringLiteral("Moteur 3 kW"));
    // The French and the English name are both copied under the new id, though the grid shows the
    // French one.
    EXPECT_EQ(db.select(QStringLiteral("SELECT COUNT(*) FROM PuisStandardTrad WHERE IDEntity = -1")).asInteger(0), 2);

    // The name edited in the grid is written to the names, in the panel's language.
    panel.User().SetEditable(true);
    // NamePuisStd is no column of the receivers' table. Setting it changes LongName in
    // PuisStandardTrad, in the row of the panel's language, so the English name must come out
    // unchanged below.
    ASSERT_TRUE(panel.User().SetValue(row, QStringLiteral("NamePuisStd"), QStringLiteral("Pompe")));
    EXPECT_EQ(db.select(QStringLiteral("SELECT LongName FROM PuisStandardTrad WHERE IDEntity = -1 AND Langue = 'FRA'"))
                  .asString(0),
              QStringLiteral("Pompe"));
    EXPECT_EQ(db.select(QStringLiteral("SELECT LongName FROM PuisStandardTrad WHERE IDEntity = -1 AND Langue = 'ENG'"))
                  .asString(0),
              QStringLiteral("Motor 3 kW"));
    // Above the user grid's largest, refused.
    EXPECT_FALSE(panel.User().SetValue(row, QStringLiteral("Rendmnt"), 101));
    // The names have to go with the receiver. With the table empty again the next new receiver
    // would get id -1 once more and meet the old names.
    panel.DeleteUserReceivers({row});
    EXPECT_EQ(db.select(QStringLiteral("SELECT COUNT(*) FROM PuisStandardTrad WHERE IDEntity = -1")).asInteger(0), 0);
    panel.SaveOrDiscard([](const QString&) { return false; });
    EXPECT_EQ(ids(db, QStringLiteral("UserPuisStandard")), QString());
}

// One export file goes through several stages, each building on the rows the previous one left:
// created, added to, added to with the user's receivers, a replacement that fails and one that
// succeeds. Moving a stage changes the ids expected after it.
TEST_F(StdPowers, ExportKeepsOwnIdsThenUpdatesMatchesAndGivesOthersNewIds)
{
    TCatalogueConnection db(program);
    db.open();
    const QString file = folder + QStringLiteral("Export.pui");
    QString error;
    ASSERT_TRUE(ExportRows(TExchangeKind::StdPowers, db, QStringLiteral("PuisStandard"), {1, 2}, file, false, templ,
                           error))
        << error.toStdString();
    {
        // The connection lives in its own block so that it is closed before the next export writes
        // to the same file.
        TCatalogueConnection out(file);
        out.open();
        EXPECT_EQ(ids(out, QStringLiteral("PuisStandard")), QStringLiteral("1,2"));
        EXPECT_EQ(out.select(QStringLiteral("SELECT COUNT(*) FROM PuisStandardTrad WHERE IDEntity = 1")).asInteger(0), 2);
    }
    // Again, adding: receiver 2 matches (key, consumption, kind) and gets the
    // new power; a receiver of its own gets the id above the file's.
    db.execute(QStringLiteral("UPDATE PuisStandard SET PElectrique = 3700, INominal = NULL WHERE IDRec = 2"));
    db.execute(QStringLiteral("INSERT INTO PuisStandard (IDRec, Fichier, Consom, TypRecept, PElectrique) "
                              "VALUES (3, 'Pravelo', '20A', 2, 4600)"));
    ASSERT_TRUE(ExportRows(TExchangeKind::StdPowers, db, QStringLiteral("PuisStandard"), {2, 3}, file, false, templ,
                           error));
    {
        TCatalogueConnection out(file);
        out.open();
        // Receiver 1 is not part of this export and stays in the file.
        EXPECT_EQ(ids(out, QStringLiteral("PuisStandard")), QStringLiteral("1,2,3"));
        platform::SqlRecordset r = out.select(QStringLiteral("SELECT PElectrique, INominal FROM PuisStandard WHERE IDRec = 2"));
        EXPECT_EQ(r.asFloat(QStringLiteral("PElectrique")), 3700);
        EXPECT_EQ(r.asFloat(QStringLiteral("INominal")), 16); // null in the program: kept
    }
    // The user's receivers go below the file's smallest.
    db.execute(QStringLiteral("INSERT INTO UserPuisStandard (IDRec, Fichier, Consom, TypRecept) VALUES "
                              "(-1, 'User', 'A', 1), (-2, 'User', 'B', 1)"));
    // The file has no user's receiver yet, so this one keeps its id -1.
    ASSERT_TRUE(ExportRows(TExchangeKind::StdPowers, db, QStringLiteral("UserPuisStandard"), {-1}, file, false, templ,
                           error));
    // Breaks the match on purpose. The file knows -1 as 'A', while the program now has 'C' under
    // -1 and 'B' under -2. Neither matches, so both are added below the file's smallest id, as -2
    // and -3, and the old 'A' keeps -1.
    db.execute(QStringLiteral("UPDATE UserPuisStandard SET Consom = 'C' WHERE IDRec = -1"));
    ASSERT_TRUE(ExportRows(TExchangeKind::StdPowers, db, QStringLiteral("UserPuisStandard"), {-1, -2}, file, false,
                           templ, error));
    TCatalogueConnection out(file);
    out.open();
    EXPECT_EQ(ids(out, QStringLiteral("UserPuisStandard")), QStringLiteral("-3,-2,-1"));
    // Closed so that the file can be read as bytes and replaced with no connection of the test
    // open on it.
    out.close();

    // Replacing starts from the template; a missing template leaves the file as it was.
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The whole content is kept for comparison: a replacement that fails must not change a single
    // byte.
    const QByteArray bytes = before.readAll();
    before.close();
    EXPECT_FALSE(ExportRows(TExchangeKind::StdPowers, db, QStringLiteral("PuisStandard"), {1}, file, true,
                            folder + QStringLiteral("Absent.pui"), error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), bytes);
    // The three are the template, the program's database and the export file. A fourth would be
    // something the failed export left behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3); // no temporary file left
    ASSERT_TRUE(ExportRows(TExchangeKind::StdPowers, db, QStringLiteral("PuisStandard"), {2}, file, true, templ, error));
    TCatalogueConnection replaced(file);
    replaced.open();
    EXPECT_EQ(ids(replaced, QStringLiteral("PuisStandard")), QStringLiteral("2"));
    // The user's receivers of the earlier stages are gone, since a replaced file takes over
    // nothing from the old one.
    EXPECT_EQ(ids(replaced, QStringLiteral("UserPuisStandard")), QString());
}

// The file's rows meet the program's in three ways. Row 7 matches receiver 1 although its texts
// differ in case, row 8 matches receiver 2, and row 9 matches nothing and is added. The file's own
// ids 7 to 9 are not used, because the program's table already has rows.
TEST_F(StdPowers, ImportChangesOnlyTheValuesTheFileGivesAndTakesEveryRow)
{
    const QString file = make(QStringLiteral("In.pui"),
                              "INSERT INTO PuisStandard (IDRec, Fichier, Consom, TypRecept, PElectrique, CosPhi) VALUES"
                              " (7, 'pravelo', '3KW', 1, 3500, NULL), (8, 'Pravelo', '16A', 2, NULL, 0.95),"
                              " (9, 'Autre', '1kW', 4, 1000, 1);"
                              "INSERT INTO PuisStandardTrad VALUES (8, 'FRA', 'Prise 16 A', 'PC16'), (9, 'FRA', 'Radiateur', 'R');");
    TCatalogueConnection db(program);
    db.open();
    // The count covers updated and added rows alike: 2 + 1 = 3.
    EXPECT_EQ(ImportRows(TExchangeKind::StdPowers, db, QStringLiteral("PuisStandard"), file), 3);
    platform::SqlRecordset one = db.select(QStringLiteral("SELECT PElectrique, CosPhi FROM PuisStandard WHERE IDRec = 1"));
    EXPECT_EQ(one.asFloat(QStringLiteral("PElectrique")), 3500);
    EXPECT_EQ(one.asFloat(QStringLiteral("CosPhi")), 0); // null in the file: kept
    platform::SqlRecordset two = db.select(QStringLiteral("SELECT PElectrique, CosPhi FROM PuisStandard WHERE IDRec = 2"));
    // The file gives no power for this receiver, so the program's value stays while cos φ changes.
    EXPECT_EQ(two.asFloat(QStringLiteral("PElectrique")), 3680);
    EXPECT_FLOAT_EQ(float(two.asFloat(QStringLiteral("CosPhi"))), 0.95f);
    // The unmatched row is added above the largest id, with its names.
    EXPECT_EQ(ids(db, QStringLiteral("PuisStandard")), QStringLiteral("1,2,3"));
    EXPECT_EQ(db.select(QStringLiteral("SELECT LongName FROM PuisStandardTrad WHERE IDEntity = 3")).asString(0),
              QStringLiteral("Radiateur"));
    // A match brings its names along too: the text stored before was 'Prise 16A', without the
    // second space.
    EXPECT_EQ(db.select(QStringLiteral("SELECT LongName FROM PuisStandardTrad WHERE IDEntity = 2")).asString(0),
              QStringLiteral("Prise 16 A"));

    // Into an empty table the file's ids are kept.
    EXPECT_EQ(ImportRows(TExchangeKind::StdPowers, db, QStringLiteral("UserPuisStandard"), file), 0);
    const QString classes = make(QStringLiteral("In.clc"),
                                 "INSERT INTO ClasseConso VALUES (4, 'Bureaux', 4, 1, 0.8, 0.5), (5, 'Bureaux', 8, 1, 1, 0.9);");
    EXPECT_EQ(ImportRows(TExchangeKind::Classes, db, QStringLiteral("ClasseConso"), classes), 2);
    EXPECT_EQ(ids(db, QStringLiteral("ClasseConso")), QStringLiteral("4,5"));
    TCatalogueConnection in(classes);
    in.open();
    // Class 4 changes in a coefficient and is still recognised, so it is updated in place. Class 5
    // changes in its receiver kinds, which are part of the match, so it counts as a new class and
    // gets id 6, above the largest. The program's own class 5 remains.
    in.execute(QStringLiteral("UPDATE ClasseConso SET Coef2 = 0.6 WHERE IDRec = 4"));
    in.execute(QStringLiteral("UPDATE ClasseConso SET TypeRecepteur = 16 WHERE IDRec = 5"));
    in.close();
    EXPECT_EQ(ImportRows(TExchangeKind::Classes, db, QStringLiteral("ClasseConso"), classes), 2);
    EXPECT_EQ(ids(db, QStringLiteral("ClasseConso")), QStringLiteral("4,5,6"));
    EXPECT_FLOAT_EQ(float(db.select(QStringLiteral("SELECT Coef2 FROM ClasseConso WHERE IDRec = 4")).asFloat(QStringLiteral("Coef2"))),
                    0.6f);
}

// Follows the window through an export with unsaved work pending, then through a cancel with a
// second duplicate pending. Neither duplicate may reach the database.
TEST_F(StdPowers, WindowExportsTheSelectedReceiversAndCancelKeepsNoDuplicate)
{
    CloseCatalogueDatabases();
    platform::ScopedDialogAnswers answers;
    const QString exported = folder + QStringLiteral("Mes receveurs");
    // Takes the place of the file dialog and returns a name without extension. The export has to
    // add ".pui", which is the name the file is opened under at the end.
    ExchangeFileChooser() = [&](bool save, TExchangeKind kind) {
        EXPECT_TRUE(save);
        EXPECT_EQ(kind, TExchangeKind::StdPowers);
        return exported;
    };
    TFichiersDBModel model(folder, folder, QStringLiteral("qorpte"));
    {
        // The form lives in an inner block, so it is gone before the databases are opened again to
        // see what was kept.
        TFichiersDB form(nullptr, model, false, false);
        form.SetDatabaseFolders(folder, folder);
        ASSERT_TRUE(form.SelectFile(0, QString(), false));
        auto* panel = dynamic_cast<TStdPowersPanel*>(form.DbPanel());
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->Maker().RowCount(), 2);
        EXPECT_EQ(panel->Maker().Text(1, panel->Maker().ColumnOf(QStringLiteral("NamePuisStd"))),
                  QStringLiteral("Prise 16A"));
        panel->DuplicateMakerReceiver(0);
        TDbPanelGrid* maker = form.DbGrid(0);
        // Position 1 is receiver 2, the one id expected in the exported file.
        maker->SelectTableRow(1);
        // The pending duplicate is asked about before the export: No.
        platform::DialogTestHook::push(mrNo);
        form.ExportSelected(0);
        // The panel is asked for again instead of using the pointer taken before the export.
        ASSERT_NE(form.DbPanel(), nullptr);
        EXPECT_EQ(static_cast<TStdPowersPanel*>(form.DbPanel())->User().RowCount(), 0);
        // Leaves an unsaved change behind for the cancel that follows.
        static_cast<TStdPowersPanel*>(form.DbPanel())->DuplicateMakerReceiver(1);
        form.done(QDialog::Rejected);
    }
    // The chooser refers to local variables and no TearDown clears it, so it is reset here.
    ExchangeFileChooser() = nullptr;
    TCatalogueConnection out(exported + QStringLiteral(".pui"));
    out.open();
    EXPECT_EQ(ids(out, QStringLiteral("PuisStandard")), QStringLiteral("2"));
    TCatalogueConnection db(program);
    db.open();
    EXPECT_EQ(ids(db, QStringLiteral("UserPuisStandard")), QString());
}

// The program's own database leaves one choice, adding to it; another file also offers
// replacement. The paths are compared without regard to case, so "/cfg/PRAVELO.PUI" counts as the
// program's own.
TEST(StdPowerExchangeChoices, TheProgramsOwnDatabaseIsNeverOfferedForReplacing)
{
    struct Case {
        const char* file;
        int choices;
    };
    for (const Case& c : {Case{"/cfg/Pravelo.pui", 1}, Case{"/cfg/PRAVELO.PUI", 1}, Case{"/home/me/Mes.pui", 2}})
        EXPECT_EQ(ExportChoices(TExchangeKind::StdPowers, QString::fromLatin1(c.file), QStringLiteral("/cfg/Pravelo.pui"))
                      .size(),
                  c.choices)
            << c.file;
    EXPECT_EQ(ExportChoices(TExchangeKind::Classes, QStringLiteral("/a.clc"), QStringLiteral("/cfg/Pravelo.clc")).first(),
              QStringLiteral("Ajouter les classes de consommation au fichier"));
    EXPECT_EQ(WithExchangeExtension(TExchangeKind::StdPowers, QStringLiteral("/a/Mes")), QStringLiteral("/a/Mes.pui"));
    // An extension that is already there is recognised in capitals too and is neither doubled nor
    // rewritten.
    EXPECT_EQ(WithExchangeExtension(TExchangeKind::StdPowers, QStringLiteral("/a/Mes.PUI")), QStringLiteral("/a/Mes.PUI"));
    // The message shows the file's name without its folder.
    EXPECT_EQ(ExportExistsInstruction(TExchangeKind::StdPowers, QStringLiteral("/a/Mes.pui")),
              QStringLiteral("Le fichier de puissances standard \"Mes.pui\" existe"));
}

// The value is a set of bits, bit n standing for kind n. 4 is bit 2 and gives "PC"; 2 | 8 has bits
// 1 and 3 and gives two names separated by a carriage return. Bits 13 to 15 lie above the last
// kind and add no text, so bits 14 and 8 together give one name. Null and 0 give an empty text.
TEST(ClassReceiverKinds, OneNameALineForKindsOneToTwelve)
{
    struct Case {
        QVariant kinds;
        const char* text;
    };
    for (const Case& c : {Case{QVariant(), ""}, Case{0, ""}, Case{4, "PC"}, Case{2 | 8, "Moteur\rEclairage"},
                          Case{(1 << 13) | (1 << 15), ""}, Case{(1 << 14) | (1 << 8), "Condensateur"}})
        EXPECT_EQ(TClassesPanel::ReceiverKindsText(c.kinds), QString::fromUtf8(c.text)) << c.kinds.toInt();
}

} // namespace

namespace {

// The list offers fewer kinds than a class may hold. Storing the ticks must therefore replace the
// bits of the offered kinds and carry the others over, or opening the editor would silently drop a
// kind the user cannot see there.
TEST_F(StdPowers, ReceiverKindsAreTickedInAListAndKindsNotOfferedKeepTheirBits)
{
    TCatalogueConnection db(program);
    db.open();
    db.execute(QStringLiteral("INSERT INTO ClasseConso VALUES (1, 'Bureaux', ?, 1, 1, 1), (2, 'Bureaux', NULL, 1, 1, 1)"),
               {(1 << 2) | (1 << 6)}); // sockets, and a board that the list does not offer
    TClassesPanel classes;
    classes.Open(db, true);
    TDbPanelGrid grid;
    // The grid is used without a window and reads straight from the panel's table. It is declared
    // after the panel and so destroyed before it.
    grid.Model().SetTable(&classes.Classes());
    // The column is looked up by its heading, so the test does not depend on the column order. If
    // the heading is not found, -1 remains and the next check stops the test.
    int column = -1;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        if (grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Type de récepteur"))
            column = c;
    ASSERT_GE(column, 0);
    EXPECT_EQ(grid.model()->index(0, column).data().toString(), QStringLiteral("PC\rTableau"));
    struct Case {
        int row;
        QStringList ticked;
        qint64 stored;
        bool changed;
    };
    // The cases build on each other. Row 0 starts at 4 + 64 = 68; ticking the same kind leaves it
    // unchanged. Ticking kinds 1 and 3 gives 2 + 8 + 64 = 74, with the 64 carried over. Row 1 is
    // null, which also reads as 0, so the changed flag is what shows that nothing was written.
    for (const Case& c : {Case{0, {QStringLiteral("PC")}, (1 << 2) | (1 << 6), false},
                          Case{0, {QStringLiteral("Moteur"), QStringLiteral("Eclairage")}, (1 << 1) | (1 << 3) | (1 << 6), true},
                          Case{1, {}, 0, false}}) {
        classes.Classes().SetChanged(false);
        const QModelIndex index = grid.model()->index(c.row, column);
        QStyleOptionViewItem option;
        // The editor has the viewport as its parent, yet the test may own it: a Qt widget that is
        // deleted takes itself off its parent's list, so it is not deleted twice.
        std::unique_ptr<QWidget> editor(grid.itemDelegate()->createEditor(grid.viewport(), option, index));
        auto* list = dynamic_cast<QListWidget*>(editor.get());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 6); // Moteur, PC, Eclairage, Chauffage, Divers, Condensateur
        // The same steps as in a real edit: the editor is filled from the cell, the user's ticks
        // are set, then the result is stored. The loop sets all the items, so ticks that came from
        // the cell do not linger.
        grid.itemDelegate()->setEditorData(editor.get(), index);
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(c.ticked.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
        grid.itemDelegate()->setModelData(editor.get(), grid.model(), index);
        const QVariant stored = classes.Classes().Value(c.row, QStringLiteral("TypeRecepteur"));
        EXPECT_EQ(stored.toLongLong(), c.stored) << c.row;
        EXPECT_EQ(classes.Classes().Changed(), c.changed) << c.row;
    }
    classes.SaveOrDiscard({});
}

} // namespace
