// The project's exchange journal in its configuration database: numbering,
// the values the journal writes itself, the stored file names, the counts and
// lists by kind, the cancelling of undone imports, and the journal window's
// edits kept only on OK.
#include "exchange/exchange_history.h"
#include "exchange/exchange_history_model.h"
#include "exchange/forms/exchange_history_form.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/testing/test_application.h"
#include "services/folders.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Each test gets a fresh journal over a database in its own temporary directory. The journal
// reaches the project only through the four host callbacks, so a test steers it by changing the
// fixture's fields and sees its effects in the entries, the raw table and the modified counter.
class Journal : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("afrcfg.cfg")));
        // Set before open(), because the temporary directory starts empty and there is no database
        // file to open yet.
        db->setCreateIfMissing(true);
        db->open();
        folder = dir.filePath(QStringLiteral("Projet")) + QLatin1Char('/');
        QDir().mkpath(folder);
        TGestionExchangeHistory::THost host;
        // The callbacks capture the fixture and read its fields when they are called, not when the
        // journal is built. A test can therefore assign a new folder and the same journal works
        // with it.
        host.Connection = [this] { return db.get(); };
        host.ProjectFolder = [this] { return folder; };
        host.IndiceG = [] { return QStringLiteral("C"); };
        host.SetModified = [this] { ++modified; };
        journal = std::make_unique<TGestionExchangeHistory>(nullptr, host);
    }
    // Adds an entry numbered -1, which asks the journal to choose the number, and returns that
    // number through LastEntryNum. This holds because a new entry gets the highest number.
    int add(TIOType type, const QString& file = QString(), const QString& objet = QString())
    {
        TExchangeHistory e{};
        e.IONum = -1;
        e.IOType = type;
        e.IONomFichier.setText(file);
        e.IOObjet.setText(objet);
        e.IOStatus = 1;
        journal->AddEntry(e);
        return journal->LastEntryNum();
    }
    // Reads the column straight from the table, past the journal, to show the text as it is kept
    // rather than as Entries() gives it back. No such entry gives an empty string.
    QString stored(int num)
    {
        platform::SqlRecordset rs =
            db->select(QStringLiteral("SELECT IONomFichier FROM ExchangeHistory WHERE IONum = ?"), {num});
        return rs.eof() ? QString() : rs.value(0).toString();
    }
    // A number the journal does not hold also gives false, so expect false only for an entry known
    // to exist.
    bool cancelled(int num)
    {
        for (const TExchangeHistory& e : journal->Entries())
            if (e.IONum == num)
                return e.IOCanceled;
        return false;
    }
    // Members are destroyed in reverse order: the journal goes first, then the connection its host
    // hands out, and the directory holding the database file last. Keep this order when adding
    // fields.
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<platform::SqlConnection> db;
    std::unique_ptr<TGestionExchangeHistory> journal;
    int modified = 0;
};

} // namespace

// A new number is the highest present plus one. With 1, 2, 3 and 2 deleted, the gap stays and the
// next is 4; once 4 and 3 are deleted only 1 is left, so the next is 2.
TEST_F(Journal, NumbersFollowTheHighestAndReuseOnlyTheLastDeleted)
{
    EXPECT_EQ(journal->LastEntryNum(), 0);
    EXPECT_EQ(add(TIOType::ioExportText), 1);
    add(TIOType::ioExportText);
    add(TIOType::ioExportText);
    journal->DelEntry(2);
    EXPECT_EQ(add(TIOType::ioExportText), 4);
    journal->DelEntry(4);
    journal->DelEntry(3);
    EXPECT_EQ(add(TIOType::ioExportText), 2);
    // An entry given its number is rewritten, not appended.
    TExchangeHistory e = journal->Entries().front();
    e.IOObjet.setText(QStringLiteral("revu"));
    journal->AddEntry(e);
    EXPECT_EQ(journal->Entries().size(), 2u);
    EXPECT_EQ(journal->Entries().front().IOObjet.text(), QStringLiteral("revu"));
}

// The index comes from the host ("C" replaces the caller's "Z") and the caller's author and
// comment are dropped, while other fields such as IOPartiel are kept as given.
TEST_F(Journal, IndexAuthorAndCommentAreTheJournalsOwn)
{
    TExchangeHistory e{};
    e.IONum = -1;
    e.IOType = TIOType::ioImportText;
    e.IOIndiceG.setText(QStringLiteral("Z"));
    e.IOAuteur.setText(QStringLiteral("quelqu'un"));
    e.IOCommentaire.setText(QStringLiteral("à jeter"));
    e.IOPartiel = true;
    journal->AddEntry(e);
    EXPECT_EQ(modified, 1);
    const TExchangeHistory got = journal->Entries().at(0);
    EXPECT_GT(got.IODate, 40000.0); // no date given: now
    EXPECT_EQ(got.IOIndiceG.text(), QStringLiteral("C"));
    EXPECT_TRUE(got.IOAuteur.text().isEmpty());
    EXPECT_TRUE(got.IOCommentaire.text().isEmpty());
    EXPECT_TRUE(got.IOPartiel);
    // A new entry gets a GUID in registry form.
    EXPECT_EQ(got.IOGUID.text().size(), 38);
    // The 38 characters are 32 hexadecimal digits, 4 hyphens and the 2 braces.
    EXPECT_TRUE(got.IOGUID.text().startsWith(QLatin1Char('{')));
    // A print's entry leaves the project unmodified; a bare name is kept as it is.
    e.IOType = TIOType::ioPrinter;
    e.IONomFichier.setText(QStringLiteral("Imprimante PDF"));
    journal->AddEntry(e);
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(journal->Entries().back().IONomFichier.text(), QStringLiteral("Imprimante PDF"));
}

// An import changes the project it writes into; a print or an export only
// reads it: its entry leaves the project as it was (saved with the next save).
TEST_F(Journal, OnlyAnImportsEntryMarksTheProjectModified)
{
    const struct {
        TIOType type;
        bool marks;
    } cases[] = {
        {TIOType::ioPrinter, false},       {TIOType::ioFile, false},          {TIOType::ioExportText, false},
        {TIOType::ioExportImplant, false}, {TIOType::ioExportGraphic, false}, {TIOType::ioExportMDB, false},
        {TIOType::ioExportXML, false},     {TIOType::ioExportArcFlash, false}, {TIOType::ioExportVXL, false},
        {TIOType::ioImportText, true},     {TIOType::ioImportImplant, true},  {TIOType::ioImportSPAC, true},
        {TIOType::ioImportHT, true},       {TIOType::ioImportFBIM, true},     {TIOType::ioInconnu, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        // All the cases share one journal, so the counter restarts for each; the entries
        // themselves pile up and are counted together after the loop.
        modified = 0;
        add(c.type, folder + QStringLiteral("fichier"));
        EXPECT_EQ(modified, c.marks ? 1 : 0);
        // The public predicate must agree with what AddEntry did. An unknown kind counts as a
        // change, the cautious side.
        EXPECT_EQ(LeavesProjectAsItWas(c.type), !c.marks);
    }
    EXPECT_EQ(journal->NbEntryOf(kAllIOTypes), int(std::size(cases)));
}

// A path inside the project folder is stored with $[CURAFR] in place of the folder and expanded on
// reading with the current one. Entries() gives the full path, while ListeFichiers gives the
// stored form. The file itself need not exist.
TEST_F(Journal, AFileOfTheProjectFolderIsStoredByMacroAndFollowsAMove)
{
    const int n = add(TIOType::ioExportText, folder + QStringLiteral("Circuits.CSV"));
    EXPECT_EQ(stored(n), QStringLiteral("$[CURAFR]Circuits.CSV"));
    EXPECT_EQ(journal->Entries().at(0).IONomFichier.text(), folder + QStringLiteral("Circuits.CSV"));
    const QString moved = dir.filePath(QStringLiteral("Ailleurs")) + QLatin1Char('/');
    QDir().mkpath(moved);
    folder = moved;
    EXPECT_EQ(journal->Entries().at(0).IONomFichier.text(), moved + QStringLiteral("Circuits.CSV"));
    EXPECT_EQ(journal->ListeFichiers(IOTypes(TIOType::ioExportText)).value(),
              QStringList{QStringLiteral("$[CURAFR]Circuits.CSV")});
}

TEST_F(Journal, CountsAndListsBySetOfKinds)
{
    EXPECT_EQ(journal->NbEntryOf(kAllIOTypes), 0);
    EXPECT_FALSE(journal->ListeFichiers(kAllIOTypes).has_value());
    add(TIOType::ioPrinter, QStringLiteral("imprimante"));
    add(TIOType::ioImportText, QStringLiteral("/tmp/a.csv"));
    add(TIOType::ioExportText, QStringLiteral("/tmp/b.csv"));
    add(TIOType::ioExportVXL, QStringLiteral("/tmp/c.json"));
    // A cancelled entry stays in the journal: the import still counts among the 4 and among the 2
    // of set 88, and its file is still listed.
    journal->CancelLastEntry(TIOType::ioImportText);
    struct Case {
        TIOTypes kinds;
        int count;
    } cases[] = {{0, 0}, {kAllIOTypes, 4}, {6, 1}, {88, 2}, {16384, 1}, {256, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(journal->NbEntryOf(c.kinds), c.count) << c.kinds;
    // No matching entry gives no list at all rather than an empty one, and the empty set 0 matches
    // nothing.
    EXPECT_FALSE(journal->ListeFichiers(0).has_value());
    EXPECT_FALSE(journal->ListeFichiers(256).has_value());
    EXPECT_EQ(journal->ListeFichiers(88).value(), (QStringList{QStringLiteral("/tmp/a.csv"), QStringLiteral("/tmp/b.csv")}));
}

// Each call cancels the latest entry of that kind not yet cancelled. The first takes entry 3, the
// second passes over 3 and the SPAC import 2 to reach 1, and the third finds none left and changes
// nothing.
TEST_F(Journal, UndoneImportsAreCancelledLatestFirst)
{
    const int first = add(TIOType::ioImportText);
    const int other = add(TIOType::ioImportSPAC);
    const int second = add(TIOType::ioImportText);
    journal->CancelLastEntry(TIOType::ioImportText);
    EXPECT_TRUE(cancelled(second));
    EXPECT_FALSE(cancelled(first));
    journal->CancelLastEntry(TIOType::ioImportText);
    EXPECT_TRUE(cancelled(first));
    journal->CancelLastEntry(TIOType::ioImportText);
    EXPECT_FALSE(cancelled(other));
    EXPECT_EQ(journal->NbEntryOf(TIOType::ioImportText), 2);
}

TEST_F(Journal, TheLastSubjectOfAFileIsMatchedExactly)
{
    // The quotes and SQL words belong to the file name and must be compared as plain text.
    const QString quoted = QStringLiteral("/tmp/dossier \"HT\" ' OR 1=1.csv");
    add(TIOType::ioImportHT, quoted, QStringLiteral("poste 1"));
    add(TIOType::ioExportText, quoted, QStringLiteral("export"));
    add(TIOType::ioImportHT, QStringLiteral("/tmp/autre.csv"), QStringLiteral("poste 2"));
    // ioInconnu stands for any kind here, so the later export wins over the import of the same
    // file.
    EXPECT_EQ(journal->GetLastObjetOfFileName(quoted, TIOType::ioInconnu), QStringLiteral("export"));
    EXPECT_EQ(journal->GetLastObjetOfFileName(quoted, TIOType::ioImportHT), QStringLiteral("poste 1"));
    // The beginning of a stored name is not a match.
    EXPECT_TRUE(journal->GetLastObjetOfFileName(QStringLiteral("/tmp/dossier"), TIOType::ioInconnu).isEmpty());
}

TEST_F(Journal, TheWindowKeepsItsEditsOnlyOnOk)
{
    add(TIOType::ioExportText, QStringLiteral("/tmp/a.csv"));
    add(TIOType::ioPrinter, QStringLiteral("imprimante"));
    modified = 0;
    // Qt needs its application object before the first widget is built.
    platform::test_support::app();
    {
        TExchangeHistoryModel model(*journal, TIOType::ioInconnu);
        TExchangeHistoryFrm form(model);
        ASSERT_EQ(form.Grid()->topLevelItemCount(), 2); // grouped by kind
        // Clearing empties only what the window shows; after Reject the journal still holds both
        // entries and the project is not marked.
        form.ClearHistory();
        EXPECT_EQ(form.ShownRowCount(), 0);
        model.Reject();
    }
    EXPECT_EQ(journal->NbEntryOf(kAllIOTypes), 2);
    EXPECT_EQ(modified, 0);
    {
        TExchangeHistoryModel model(*journal, TIOType::ioExportText);
        ASSERT_EQ(model.Rows().size(), 1u);
        // The comment is cut from 600 to 512 characters, and the text given for Modele is ignored.
        model.SetText(0, TExchangeHistoryColumn::Commentaire, QString(600, QLatin1Char('x')));
        model.SetText(0, TExchangeHistoryColumn::Modele, QStringLiteral("jamais"));
        EXPECT_TRUE(model.Accept(2));
    }
    // Accepting edits marks the project once, even on an export entry whose adding would not.
    EXPECT_EQ(modified, 1);
    const TExchangeHistory e = journal->EntriesOf(IOTypes(TIOType::ioExportText)).at(0);
    EXPECT_EQ(e.IOCommentaire.text().size(), 512);
    EXPECT_TRUE(e.IOModele.text().isEmpty());
}

// A view may span several kinds: the one opened for ioExportImplant covers set 88, which also
// holds text imports and exports. ioExportVXL gets an empty set and no title.
TEST(JournalViews, LayoutLabelsAndGroupingChoice)
{
    struct Case {
        TIOType view;
        TIOTypes kinds;
        const char* title;
        bool stores;
        bool ungrouped;
    } cases[] = {
        {TIOType::ioInconnu, kAllIOTypes, "", true, false},
        {TIOType::ioFile, 6, " - Impression", true, false},
        {TIOType::ioExportImplant, 88, " - Export Implantation", true, false},
        {TIOType::ioImportSPAC, 256, " - Import SPAC", false, true},
        {TIOType::ioExportXML, 4096, " - Export XML Neutre", true, false},
        {TIOType::ioExportArcFlash, 8192, " - Export Arc Flash", false, false},
        {TIOType::ioExportVXL, 0, "", false, true},
    };
    for (const Case& c : cases) {
        const TExchangeHistoryView v = ExchangeHistoryViewOf(c.view);
        EXPECT_EQ(v.Kinds, c.kinds) << int(c.view);
        EXPECT_EQ(v.TitleSuffix, QString::fromUtf8(c.title)) << int(c.view);
        EXPECT_EQ(v.StoresGrouping, c.stores) << int(c.view);
        EXPECT_EQ(v.StartsUngrouped, c.ungrouped) << int(c.view);
    }
    EXPECT_EQ(IOStatusLabel(4), QStringLiteral("Erreurs-Données/Structure"));
    // A status code without a label gives an empty text.
    EXPECT_TRUE(IOStatusLabel(5).isEmpty());
    EXPECT_EQ(IOTypeLabel(TIOType::ioExportImplant), QStringLiteral("Export-Implantation"));
    EXPECT_TRUE(IOTypeLabel(TIOType::ioExportVXL).isEmpty());
}

// ioExportVXL has a heading here although IOTypeLabel gives it none, so the two functions cannot
// stand in for each other.
TEST(ExchangeHistoryLabels, EveryKindsGroupHasAFrenchHeading)
{
    const struct {
        TIOType type;
        const char* heading;
    } cases[] = {{TIOType::ioPrinter, "Impression-Imprimante"}, {TIOType::ioImportHT, "Import-HT"},
                 {TIOType::ioImportFBIM, "Import-BIM"},         {TIOType::ioExportXML, "Export-XML"},
                 {TIOType::ioExportArcFlash, "Export-Arc électrique"}, {TIOType::ioExportVXL, "Export-JSON"}};
    for (const auto& c : cases)
        EXPECT_EQ(IOTypeGroupLabel(c.type), QString::fromUtf8(c.heading)) << int(c.type);
    // A value without a heading of its own falls back to "Inconnu" instead of a blank.
    EXPECT_EQ(IOTypeGroupLabel(TIOType(200)), QStringLiteral("Inconnu"));
}
