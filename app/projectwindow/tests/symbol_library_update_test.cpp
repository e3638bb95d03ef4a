// The project's symbol library updated from the standard library: which
// symbols may be taken over, and the report the user reads.
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "projectwindow/symbol_library_update.h"

#include <QTemporaryDir>
#include <QVariant>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Tests the update at two levels: CheckSymbolUpdate, NewSymbolLine and LibraryUpdateReport on
// literal values, then UpdateLibraryFromStandard and ReplaceSymbolFromStandard on two database
// files built in a temporary folder. The update matches rows by NAME, overwrites those the
// classification allows and inserts those the project lacks. Its two output lists, symbols left
// alone and symbols added, have the form the report takes. The single replacement works on one
// identifier and does not apply the classification rules.
TEST(SymbolLibraryUpdate, ASymbolTakesTheStandardOneOnlyWhenItsClassificationAllows)
{
    // The three difference flags are independent of the verdict: 4/2/1 against 4/5/3 is allowed
    // and still flags kind and complement, so a caller must read allowed and not infer it from the
    // flags.
    struct Case {
        TSymbolClass project, standard;
        bool allowed, func, genre, complement;
    } cases[] = {
        {{1, 3, 1}, {1, 3, 1}, true, false, false, false},
        // A protection of another kind is kept and listed.
        {{1, 3, 1}, {1, 4, 1}, false, false, true, false},
        {{1, 3, 1}, {1, 3, 2}, false, false, false, true},
        // A project kind 0 takes the standard one whatever its kind.
        {{0, 0, 1}, {0, 2, 2}, true, false, true, true},
        // Divers: any kind and complement, the function equal.
        {{4, 2, 1}, {4, 5, 3}, true, false, true, true},
        // Functions 3 to 6: kind equal, complement free.
        {{3, 1, 1}, {3, 1, 2}, true, false, false, true},
        {{6, 1, 1}, {6, 2, 1}, false, false, true, false},
        {{2, 1, 0}, {3, 1, 0}, false, true, false, false},
    };
    for (const Case& c : cases) {
        const TSymbolUpdateCheck r = CheckSymbolUpdate(c.project, c.standard);
        // The message prints the project's function and kind only. The first three rows all fail
        // as "1/3", so the expected flags are needed to tell them apart.
        EXPECT_EQ(r.allowed, c.allowed) << c.project.func << "/" << c.project.genre;
        EXPECT_EQ(r.funcDiffers, c.func);
        EXPECT_EQ(r.genreDiffers, c.genre);
        EXPECT_EQ(r.complementDiffers, c.complement);
    }
}

TEST(SymbolLibraryUpdate, TheReportListsWhatWasLeftAndWhatIsNew)
{
    // With both lists empty the report is this one sentence, without the title line that the other
    // reports begin with.
    EXPECT_EQ(LibraryUpdateReport({}, {}), QStringLiteral("Tous les symboles ont été mis à jour"));
    // The identifier is filled with zeros to three digits, 7 giving 007, and the function number
    // becomes its French name.
    EXPECT_EQ(NewSymbolLine(QStringLiteral("7"), 1), QStringLiteral("007   Protection"));
    EXPECT_EQ(NewSymbolLine(QStringLiteral("120"), 7), QStringLiteral("120   Commande"));
    // The lines go in as 012, 007 and come out with 007 first: the report sorts them itself, so
    // callers may pass them in any order.
    EXPECT_EQ(LibraryUpdateReport({}, {NewSymbolLine("12", 3), NewSymbolLine("7", 1)}),
              QStringLiteral("Mise à jour de la bibliothèque de symboles\n2 nouveau(x) symbole(s):\n"
                             "007   Protection\n012   Récepteur"));
    // The columns are filled with no-break spaces. They look like ordinary spaces in a failure
    // message but do not compare equal to them.
    const QString nb(QChar(0x00A0));
    // 1/16/1 against 1/17/1 differs by kind alone, so only the kind column of this line is filled.
    TSymbolNotUpdated kind{QStringLiteral("16"), false, CheckSymbolUpdate({1, 16, 1}, {1, 17, 1})};
    // With absent set the report prints its own sentence instead of the columns, so the check can
    // stay empty.
    TSymbolNotUpdated absent{QStringLiteral("9"), true, {}};
    const QString report = LibraryUpdateReport({kind, absent}, {NewSymbolLine("200", 6)});
    // The kind column is 15 wide and "Genre #," has 8 characters, which leaves 7 no-break spaces
    // in front. The function column before it is blank, 24 of them, and the comma after the last
    // column is cut, hence chopped(1).
    const QString genre = nb.repeated(15 - 8) + QStringLiteral("Genre #,");
    // Symbol 16 is passed before 9 but printed after it. The order is that of the numbers; as
    // text, "16" would come before "9".
    EXPECT_EQ(report, QStringLiteral("Mise à jour de la bibliothèque de symboles\n2 symbole(s) non mis à jour:\n") +
                          QStringLiteral("9   :  Inexistant dans la bibliothèque standard\n") + QStringLiteral("16  :") +
                          nb.repeated(24) + genre.chopped(1) + QStringLiteral("\n\n1 nouveau(x) symbole(s):\n200   Source"));
}

} // namespace

namespace {

// A library table of rows (NAME, FUNC, GENRE, COMPLEMENT, COMMENT); the standard has one column more.
void MakeLibrary(platform::SqlConnection& db, const QString& file, bool standard,
                 const std::vector<std::tuple<const char*, int, int, int, const char*>>& rows)
{
    // The name and the create flag are set before open, because the file does not exist yet in the
    // fresh folder.
    db.setDatabaseName(file);
    db.setCreateIfMissing(true);
    db.open();
    // The extra column gives the two tables different column counts, so an update that copied
    // whole rows by position would fail here. Columns have to be named.
    db.execute(QStringLiteral("CREATE TABLE BIBLIOT (NAME TEXT, FUNC INTEGER, GENRE INTEGER, COMPLEMENT INTEGER, "
                              "COMMENT TEXT%1)")
                   .arg(standard ? QStringLiteral(", EXTRA TEXT") : QString()));
    // The insert names its five columns and so fits both tables; EXTRA stays NULL in the standard
    // one.
    for (const auto& [name, f, g, c, comment] : rows)
        db.execute(QStringLiteral("INSERT INTO BIBLIOT (NAME, FUNC, GENRE, COMPLEMENT, COMMENT) VALUES (?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(name), f, g, c, QString::fromLatin1(comment)});
}

QString Comment(platform::SqlConnection& db, const char* name)
{
    platform::SqlRecordset r =
        db.select(QStringLiteral("SELECT COMMENT FROM BIBLIOT WHERE NAME = ?"), {QString::fromLatin1(name)});
    // The marker tells a missing row from a row whose comment is empty.
    return r.isEmpty() ? QStringLiteral("<none>") : r.value(0).toString();
}

// COMMENT shows which library a row came from. Symbol 7 has equal classes and is overwritten, 16
// differs by kind (16 against 17) and stays, 9 has project kind 0 and takes the standard row, 50
// is unknown to the standard and stays, 200 is unknown to the project and is inserted.
TEST(SymbolLibraryUpdate, TheProjectsTableTakesWhatTheRulesAllowAndGainsTheMissingSymbols)
{
    // Declared before the connections, so it is destroyed after them and the folder outlives both
    // databases.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::SqlConnection project, standard;
    MakeLibrary(project, dir.filePath("afr.bib"), false,
                {{"7", 1, 3, 1, "mine"}, {"16", 1, 16, 1, "switch"}, {"9", 0, 0, 1, "link"}, {"50", 3, 1, 1, "own"}});
    MakeLibrary(standard, dir.filePath("std.bib"), true,
                {{"7", 1, 3, 1, "std7"}, {"16", 1, 17, 1, "std16"}, {"9", 0, 2, 2, "std9"}, {"200", 6, 1, 0, "new"}});
    QList<TSymbolNotUpdated> left;
    QStringList added;
    UpdateLibraryFromStandard(project, standard, left, added);
    EXPECT_EQ(Comment(project, "7"), QStringLiteral("std7"));
    EXPECT_EQ(Comment(project, "16"), QStringLiteral("switch"));
    EXPECT_EQ(Comment(project, "9"), QStringLiteral("std9"));
    EXPECT_EQ(Comment(project, "50"), QStringLiteral("own"));
    EXPECT_EQ(Comment(project, "200"), QStringLiteral("new"));
    // Both reasons for leaving a symbol share one list: 16 carries its difference flags, 50 only
    // the absent mark. The size is asserted first because the lines below index the list.
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left[0].id, QStringLiteral("16"));
    EXPECT_TRUE(left[0].check.genreDiffers);
    EXPECT_EQ(left[1].id, QStringLiteral("50"));
    EXPECT_TRUE(left[1].absent);
    // An added symbol comes back as a finished line of NewSymbolLine, ready to be handed to the
    // report.
    EXPECT_EQ(added, QStringList{QStringLiteral("200   Source")});
    // A second run finds nothing new.
    left.clear(), added.clear();
    // Symbol 200 now exists in the project's table, so it is no longer missing. The lists were
    // emptied first, so a line of the first run cannot be taken for a result of this one.
    UpdateLibraryFromStandard(project, standard, left, added);
    EXPECT_TRUE(added.isEmpty());
}

// Symbol 7 goes from 1/3/1 to 1/4/2, a change of kind and complement that the rules for function 1
// refuse in a general update. The replacement of one symbol carries it out all the same.
TEST(SymbolLibraryUpdate, OneSymbolIsReplacedByItsIdentifierOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::SqlConnection project, standard;
    MakeLibrary(project, dir.filePath("afr.bib"), false, {{"7", 1, 3, 1, "mine"}, {"8", 1, 3, 1, "eight"}});
    MakeLibrary(standard, dir.filePath("std.bib"), true, {{"7", 1, 4, 2, "std7"}});
    EXPECT_TRUE(ReplaceSymbolFromStandard(project, standard, QStringLiteral("7")));
    EXPECT_EQ(Comment(project, "7"), QStringLiteral("std7"));
    EXPECT_EQ(Comment(project, "8"), QStringLiteral("eight"));
    // An identifier the standard lacks, or one that is not an identifier, changes nothing.
    EXPECT_FALSE(ReplaceSymbolFromStandard(project, standard, QStringLiteral("8")));
    // Pasted into the text of a query, this value would close the quote and add a condition true
    // for every row. The call must return false and leave the table as it was.
    EXPECT_FALSE(ReplaceSymbolFromStandard(project, standard, QStringLiteral("7' OR '1'='1")));
    EXPECT_EQ(Comment(project, "8"), QStringLiteral("eight"));
}

} // namespace
