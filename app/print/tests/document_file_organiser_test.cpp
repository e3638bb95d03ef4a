// The document file organiser on two copies of the shipped program database,
// each with its folio folder: a model copied with its names in every language
// of the destination, its parameters, its columns and its folio files (a file
// already there left alone), deleted after the questions, renamed and cut to
// 50 characters, the changed file packed on closing; the window walked.
#include "catalogues/print_module.h"
#include "helpers/jet_db_helpers.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "print/documents/document_file_organiser.h"
#include "print/documents/models_window.h"
#include "print/documents/organize_docs_form.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file, so callers compare
// with a text that is not empty.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. The file is flushed
// and closed when f goes out of scope, so the text is on disk for the code under test.
void write(const QString& file, const QByteArray& text)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// Gives each test two writable copies of the shipped database in a temporary folder and replaces
// the user by recorded answers. Questions, whether from a message dialog or from a TFbtFile
// callback, end up in asked and take their answer from the same answers list, while messages go to
// shown. Results are read back from the files with scalar.
struct Organiser : ::testing::Test {
    // Removes the whole folder tree when the fixture is destroyed, so no test sees the files of
    // another.
    QTemporaryDir dir;
    // The program's configuration (cfg/, its folios in folios/) and another one (other/, folios in other/folios/).
    QString cfg, folios, other, otherFolios, program, outside;
    QStringList asked;
    QList<int> answers; // the answers given in turn; Yes once they run out
    QStringList shown;
    // Count the calls made around packing, summed over every TFbtFile that went through hook.
    int released = 0, restored = 0;

    void SetUp() override
    {
        platform::test_support::app();
        cfg = dir.filePath(QStringLiteral("cfg/"));
        folios = dir.filePath(QStringLiteral("folios/"));
        other = dir.filePath(QStringLiteral("other/"));
        otherFolios = dir.filePath(QStringLiteral("other/folios/"));
        // other/ is not in the list because mkpath also creates the parents of other/folios/.
        for (const QString& d : {cfg, folios, otherFolios})
            QDir().mkpath(d);
        program = cfg + QStringLiteral("Pravelo.fbt");
        outside = other + QStringLiteral("Client.fbt");
        for (const QString& f : {program, outside}) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), f));
            // QFile::copy takes the permissions along, so a copy of a read-only installed file
            // could not be written without this.
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        }
        // Answers message dialogs without showing them. The handler captures this fixture, so
        // TearDown has to remove it before the fixture is gone.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            asked << s.instruction + s.content;
            const int answer = answers.isEmpty() ? mrYes : answers.takeFirst();
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
    }
    void TearDown() override { platform::DialogTestHook::reset(); }

    // The lists are expected in French, with English as the interface language. RepCfg and
    // RepFolios point at the program's side, and the other side gets its folders when a file is
    // chosen.
    TOrganiserSettings settings() const
    {
        TOrganiserSettings s;
        s.DocLanguage = QStringLiteral("FRA");
        s.UiLanguage = QStringLiteral("ENG");
        s.HiddenTypes = QStringLiteral("13");
        s.RepCfg = cfg;
        s.RepFolios = folios;
        return s;
    }
    // Must be called before SetFichierFbt, which asks for the folio folder while it opens the
    // file. The callbacks refer to the fixture, so f may not outlive the test.
    void hook(TFbtFile& f)
    {
        f.ShowMessage = [this](const QString& m) { shown << m; };
        f.Confirm = [this](const QString& q) {
            asked << q;
            // takeFirst runs only on a list that still has entries. An empty one means Yes, as in
            // the dialog handler.
            return answers.isEmpty() || answers.takeFirst() == mrYes;
        };
        f.BrowseFolioFolder = [this](QString& folder) {
            folder = otherFolios;
            return true;
        };
        f.ReleaseConnections = [this](const QString&) { ++released; };
        f.RestoreConnections = [this](const QString&) { ++restored; };
    }
    // Turns a document id into its row index, or -1 when the list does not hold it. Indexes can
    // shift after a deletion, so the tests look them up again where it matters.
    static int indexOf(const TFbtFile& f, int id)
    {
        for (int i = 0; i < f.Rows().size(); ++i)
            if (f.Rows()[i].IDDocument == id)
                return i;
        return -1;
    }
    // Opens a connection of its own for each call, so the value is what the file holds and not
    // what a TFbtFile keeps in memory. No row gives an invalid QVariant, which toInt turns into 0.
    static QVariant scalar(const QString& file, const QString& sql, const QVariantList& values = {})
    {
        platform::SqlConnection c(file);
        c.open();
        platform::SqlRecordset rs = c.select(sql, values);
        return rs.isEmpty() ? QVariant() : rs.value(0);
    }
};

TEST_F(Organiser, TheSourceSideOpensTheProgramsConfigurationAndTheOtherAsksForItsFolioFolder)
{
    // The first argument chooses the side: true opens the program's file in the constructor, false
    // stays closed until SetFichierFbt is called.
    TFbtFile de(true, settings());
    ASSERT_TRUE(de.IsOpen());
    EXPECT_EQ(de.Fichier(), program);
    EXPECT_EQ(de.RepFolios(), folios);
    EXPECT_EQ(de.FileList(), QStringList{QStringLiteral("Pravelo.fbt")});
    // The list: the shipped models in French, in their order, the hidden type left out.
    ASSERT_GE(de.Rows().size(), 9);
    EXPECT_EQ(de.Rows()[0].Name, QStringLiteral("Page de garde"));
    // The strict comparison also rules out two models with the same position.
    for (int i = 1; i < de.Rows().size(); ++i)
        EXPECT_LT(de.Rows()[i - 1].Position, de.Rows()[i].Position);
    TFbtFile vers(false, settings());
    EXPECT_FALSE(vers.IsOpen());
    EXPECT_TRUE(vers.Fichier().isEmpty());
    hook(vers);
    vers.SetFichierFbt(outside);
    ASSERT_TRUE(vers.IsOpen());
    EXPECT_EQ(vers.RepCfg(), other);
    EXPECT_EQ(vers.RepFolios(), otherFolios);
    // Cancelling the folder question keeps the configuration's own folder.
    TFbtFile third(false, settings());
    third.BrowseFolioFolder = [](QString&) { return false; };
    third.SetFichierFbt(outside);
    EXPECT_EQ(third.RepFolios(), other);
}

TEST_F(Organiser, AModelIsCopiedWithItsNamesParametersColumnsAndFolioFiles)
{
    // The destination knows a third language; its folio folder already holds
    // the landscape template, not its frame drawing.
    {
        platform::SqlConnection c(outside);
        c.open();
        c.execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES "
                                 "(1, 'DEU', 2, 'Deckblatt')"));
    }
    // One template covers three cases: a drawing to copy, a drawing on a line that starts with a
    // semicolon, and a title.
    write(folios + QStringLiteral("A4_Paysage.inf"),
          "BEGIN\nDRAWMETAFILE 0,0,A4_Paysage_Cadre.emf,CARTOUCHE\n; DRAWMETAFILE 0,0,Commentaire.emf,X\nEND\n"
          "[FRA]\n#TITLE=A4 paysage\n");
    write(folios + QStringLiteral("A4_Paysage_Cadre.emf"), "frame");
    // The text differs from the source's template, so an overwritten file would show in the check
    // below.
    write(otherFolios + QStringLiteral("A4_Paysage.inf"), "their own");

    TFbtFile de(true, settings()), vers(false, settings());
    hook(de);
    hook(vers);
    vers.SetFichierFbt(outside);
    const int circuits = indexOf(de, 4);
    // indexOf gives -1 for a missing model, so this stops the test before the copy gets a useless
    // index.
    ASSERT_GE(circuits, 0);
    const int before = int(vers.Rows().size());
    // Taken from the file and not from the list, which leaves out the hidden type and could
    // therefore end at a lower position.
    const int maxPosition = scalar(outside, QStringLiteral("SELECT MAX(Position) FROM Document")).toInt();
    // The return value is the id the model got in the destination, greater than 0 on success. The
    // labels, settings and columns below are looked up by it.
    const int id = de.CopyDocument(circuits, vers);
    ASSERT_GT(id, 0) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(vers.Modified());
    EXPECT_FALSE(de.Modified());
    ASSERT_EQ(vers.Rows().size(), before + 1);
    // The copy is numbered after all models of the file, so it also comes last in the list.
    const TOrganiserRow& made = vers.Rows().last();
    EXPECT_EQ(made.IDDocument, id);
    EXPECT_EQ(made.Position, maxPosition + 1);
    EXPECT_EQ(made.ModelType, 3);
    EXPECT_EQ(made.CodeTabAssoc, QStringLiteral("CI"));
    EXPECT_EQ(made.FolioName, QStringLiteral("A4_Paysage.inf"));
    // Each language of the destination: the source's label, the current one where the source has none.
    const std::pair<const char*, const char*> labels[] = {{"FRA", "Circuits"}, {"ENG", "Circuits"}, {"DEU", "Circuits"}};
    for (const auto& [language, label] : labels)
        EXPECT_EQ(scalar(outside,
                         QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE IDEntity=? AND TypeEntity=2 AND "
                                        "Langue=?"),
                         {id, QString::fromLatin1(language)})
                      .toString(),
                  QString::fromLatin1(label))
            << language;
    // The settings row and the columns, in the source's order and widths.
    EXPECT_EQ(scalar(outside, QStringLiteral("SELECT SeparateurTable FROM ParamTableur WHERE IDDoc=?"), {id}),
              scalar(program, QStringLiteral("SELECT SeparateurTable FROM ParamTableur WHERE IDDoc=4")));
    // Sorted by rowid, since the order of the inserted rows is the order of the columns. Without
    // it SQL promises no order and the comparison could fail by chance.
    const auto columns = [](const QString& file, int doc) {
        platform::SqlConnection c(file);
        c.open();
        QStringList out;
        for (platform::SqlRecordset rs = c.select(
                 QStringLiteral("SELECT GlobalFieldName, ColWidth FROM ChampsTableur WHERE IDDoc=? ORDER BY rowid"),
                 {doc});
             !rs.eof(); rs.next())
            out << rs.asString(QStringLiteral("GlobalFieldName")) + QLatin1Char('=') +
                       rs.asString(QStringLiteral("ColWidth"));
        return out;
    };
    // Two empty lists would be equal, so the source must be shown to have columns first.
    EXPECT_FALSE(columns(program, 4).isEmpty());
    EXPECT_EQ(columns(outside, id), columns(program, 4));
    // The folio files: the template already there kept, its frame copied, the comment line ignored.
    EXPECT_EQ(de.MetaFileName(), QStringList{QStringLiteral("A4_Paysage_Cadre.emf")});
    EXPECT_EQ(readAll(otherFolios + QStringLiteral("A4_Paysage.inf")), QByteArray("their own"));
    EXPECT_EQ(readAll(otherFolios + QStringLiteral("A4_Paysage_Cadre.emf")), QByteArray("frame"));
    EXPECT_FALSE(QFile::exists(otherFolios + QStringLiteral("Commentaire.emf")));
}

TEST_F(Organiser, AStoredFolioNameNeverReachesOutsideTheFolioFolders)
{
    // The same name with two different texts. Joined to folios/ as it stands, "../secret.inf"
    // would lead to this file, and joined to other/folios/ it would lead to other/secret.inf. The
    // checks tell from the text which file was read and from the place where it was written.
    write(dir.filePath(QStringLiteral("secret.inf")), "secret");
    write(folios + QStringLiteral("secret.inf"), "the folder's own");
    {
        platform::SqlConnection c(program);
        c.open();
        c.execute(QStringLiteral("UPDATE Document SET FolioName='../secret.inf' WHERE IDDocument=4"));
    }
    // Opened after the UPDATE, so that the list is read with the changed folio name.
    TFbtFile de(true, settings()), vers(false, settings());
    hook(de);
    hook(vers);
    vers.SetFichierFbt(outside);
    ASSERT_GT(de.CopyDocument(indexOf(de, 4), vers), 0);
    // The name alone is taken in both folders.
    EXPECT_EQ(readAll(otherFolios + QStringLiteral("secret.inf")), QByteArray("the folder's own"));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("secret.inf")));
}

TEST_F(Organiser, TheDescriptionShowsKindOrientationAndTheTemplatesTitle)
{
    // A title only in the interface language's section.
    write(folios + QStringLiteral("A4_Portrait.inf"),
          "; script first\nBEGIN\nDRAWMETAFILE 0,0,A4_Portrait_Cadre.emf,CARTOUCHE\nEND\n[FRA]\n#BUREAU=Bureau\n"
          "[ENG]\n#TITLE=A4 upright, with frame\n");
    TFbtFile de(true, settings());
    const int tree = indexOf(de, 22);
    ASSERT_GE(tree, 0);
    TModelDescription d = de.Describe(tree);
    EXPECT_EQ(d.Type, QStringLiteral("Arbre des distributions"));
    EXPECT_EQ(d.Orientation, QStringLiteral("Portrait"));
    // The French section has no #TITLE, so the one from [ENG] is put in brackets after the file
    // name.
    EXPECT_EQ(d.Folio, QStringLiteral("A4_Portrait.inf (A4 upright, with frame)"));
    // Kind code 16: nothing to show.
    EXPECT_FALSE(d.DetailsEnabled);
    d = de.Describe(indexOf(de, 4));
    EXPECT_EQ(d.Orientation, QStringLiteral("Paysage"));
    // This test writes no A4_Paysage.inf, so there is no title to read and the name stands alone.
    EXPECT_EQ(d.Folio, QStringLiteral("A4_Paysage.inf"));
    EXPECT_TRUE(d.DetailsEnabled);
    // An index outside the list gives an empty description, so a caller without a selection needs
    // no check of its own.
    EXPECT_TRUE(de.Describe(-1).Type.isEmpty());
}

// Needs no open file, since the answer depends on the number alone. Kind 3 is that of the circuits
// model, whose description has its details enabled above.
TEST_F(Organiser, DetailsFollowTheKindCode)
{
    const std::pair<int, bool> cases[] = {{1, false},  {2, false},  {3, true},  {8, false}, {9, true},
                                          {10, true},  {11, true},  {13, true}, {16, false}, {22, false},
                                          {24, false}, {33, false}, {36, false}, {21, true}, {27, true}};
    for (const auto& [kind, details] : cases)
        EXPECT_EQ(OrganiserHasDetails(kind), details) << kind;
}

TEST_F(Organiser, AModelUsedByADossierIsDeletedOnlyWhenConfirmedAndTheDossierRenumbered)
{
    TFbtFile de(true, settings());
    hook(de);
    // "Sources" (3) is the third element of the shipped dossier.
    const int sources = indexOf(de, 3);
    ASSERT_GE(sources, 0);
    // One refusal is queued. It is used up by the first DeleteDocument, so the second call below
    // finds the list empty and is confirmed.
    answers = {mrNo};
    EXPECT_FALSE(de.DeleteDocument(sources));
    // DeleteDocument asks just the question about the dossiers. The general one before a deletion
    // belongs to the window.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Sources")));
    EXPECT_TRUE(asked[0].contains(QStringLiteral("composition de certains dossiers")));
    EXPECT_EQ(scalar(program, QStringLiteral("SELECT COUNT(*) FROM Document WHERE IDDocument=3")).toInt(), 1);
    const int rows = int(de.Rows().size());
    // The index is still valid because the refused deletion left the list as it was.
    EXPECT_TRUE(de.DeleteDocument(sources));
    EXPECT_TRUE(de.Modified());
    EXPECT_EQ(de.Rows().size(), rows - 1);
    EXPECT_EQ(indexOf(de, 3), -1);
    // A deleted model may leave nothing behind in these tables. Names are filtered by TypeEntity=2
    // as well, the type under which the names of documents are stored.
    for (const char* sql : {"SELECT COUNT(*) FROM Document WHERE IDDocument=3",
                            "SELECT COUNT(*) FROM ElemDossier WHERE IDDoc=3",
                            "SELECT COUNT(*) FROM NameEntity WHERE IDEntity=3 AND TypeEntity=2",
                            "SELECT COUNT(*) FROM ParamTableur WHERE IDDoc=3",
                            "SELECT COUNT(*) FROM ChampsTableur WHERE IDDoc=3"})
        EXPECT_EQ(scalar(program, QString::fromLatin1(sql)).toInt(), 0) << sql;
    // The dossier's elements and the models numbered again from 1 without a gap.
    platform::SqlConnection c(program);
    c.open();
    int n = 0;
    // Positions 1, 2, 3 pass, while 1, 2, 4 would fail at the third row, where n is 3.
    for (auto rs = c.select(QStringLiteral("SELECT Position FROM ElemDossier WHERE ID=1 ORDER BY Position"));
         !rs.eof(); rs.next())
        EXPECT_EQ(rs.value(0).toInt(), ++n);
    // A query without rows would skip the loop and pass unnoticed.
    EXPECT_GT(n, 0);
    n = 0;
    // Has no filter, so models of the hidden type must be part of the numbering too.
    for (auto rs = c.select(QStringLiteral("SELECT Position FROM Document ORDER BY Position")); !rs.eof(); rs.next())
        EXPECT_EQ(rs.value(0).toInt(), ++n);
}

TEST_F(Organiser, ARenamedModelKeepsFiftyCharactersAndTheChangedFileIsPackedOnClosing)
{
    TFbtFile de(true, settings());
    hook(de);
    const int circuits = indexOf(de, 4);
    QString label;
    ASSERT_TRUE(de.ReadLabel(circuits, label));
    EXPECT_EQ(label, QStringLiteral("Circuits"));
    // The same name changes nothing.
    EXPECT_FALSE(de.Rename(circuits, label));
    EXPECT_FALSE(de.Modified());
    const QString longName = QString(60, QLatin1Char('x'));
    // Of the 60 characters 50 are kept, both in the list and in the file. Rename returns true
    // although the name was cut.
    ASSERT_TRUE(de.Rename(circuits, longName));
    EXPECT_TRUE(de.Modified());
    EXPECT_EQ(de.Rows()[indexOf(de, 4)].Name, longName.left(50));
    // The other language keeps its label.
    EXPECT_EQ(scalar(program, QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE IDEntity=4 AND "
                                             "TypeEntity=2 AND Langue='ENG'"))
                  .toString(),
              QStringLiteral("Circuits"));
    // Closing a changed side releases the other connections, packs the file and restores them,
    // each once.
    de.Close();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(de.IsOpen());
    // No working file with this ending may remain beside the database.
    EXPECT_FALSE(QFile::exists(program + QStringLiteral(".afrcpt")));
    // Read after the packing, so it shows that the new name is in the file that was put in place.
    EXPECT_EQ(scalar(program, QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE IDEntity=4 AND "
                                             "TypeEntity=2 AND Langue='FRA'"))
                  .toString(),
              longName.left(50));
    // A side left unchanged is not packed.
    TFbtFile again(true, settings());
    hook(again);
    again.Close();
    // The counter is shared with the first object, so a value still at 1 means that the second
    // Close released nothing.
    EXPECT_EQ(released, 1);
}

TEST_F(Organiser, AnOlderDatabaseWithoutTheAcdcColumnIsStillListed)
{
    {
        // The block closes this connection before a TFbtFile opens the same file.
        platform::SqlConnection c(outside);
        c.open();
        c.execute(QStringLiteral("ALTER TABLE Document DROP COLUMN ACDCDoc"));
    }
    TFbtFile de(true, settings()), vers(false, settings());
    hook(de);
    hook(vers);
    vers.SetFichierFbt(outside);
    ASSERT_TRUE(vers.IsOpen());
    ASSERT_GE(vers.Rows().size(), 9);
    // A missing column is read as 0 instead of making the whole list fail.
    EXPECT_EQ(vers.Rows()[0].ACDCDoc, 0);
    EXPECT_TRUE(shown.isEmpty());
    // A copy into it leaves the column out.
    EXPECT_GT(de.CopyDocument(indexOf(de, 4), vers), 0);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(Organiser, AFileThatIsNoConfigurationLeavesItsSideClosed)
{
    // The ending is right but the content is not, so the failure comes from reading the file. It
    // must end in a message and a closed side, not in an exception that reaches the caller.
    write(other + QStringLiteral("Vide.fbt"), "not a database");
    TFbtFile vers(false, settings());
    hook(vers);
    vers.SetFichierFbt(other + QStringLiteral("Vide.fbt"));
    EXPECT_FALSE(vers.IsOpen());
    EXPECT_FALSE(shown.isEmpty());
}

// ---- the window

TEST_F(Organiser, TheWindowCopiesFromTheProgramsFileToAnotherAndRefusesTheSameFileTwice)
{
    // The window opens the program's file on side 0 by itself and leaves side 1 closed.
    TOrganizeDocsFrm w(settings());
    w.ChooseFolioFolder = [this](QString& folder) {
        folder = otherFolios;
        return true;
    };
    w.show();
    EXPECT_EQ(w.SideLabel(0)->text(), QStringLiteral("De Pravelo.fbt"));
    EXPECT_EQ(w.OpenButton(0)->text(), QStringLiteral("&Fermer"));
    EXPECT_EQ(w.OpenButton(1)->text(), QStringLiteral("O&uvrir"));
    // Sides are numbered from 0, but ActivList from 1: 1 is the left list, 2 the right one and 0
    // neither.
    EXPECT_EQ(w.ActivList(), 1);
    // A copy needs a destination, and the right side is still closed.
    EXPECT_FALSE(w.CopyButton()->isEnabled());
    // The same file on the other side is refused.
    w.ChooseFile = [this](const QString&) { return program; };
    // The same button opens a closed side and closes an open one. Here it opens, and the file
    // comes from ChooseFile.
    w.FermerDeBtnClick(1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Le fichier est déjà ouvert. (S17)")));
    EXPECT_FALSE(w.Side(1).IsOpen());
    w.ChooseFile = [this](const QString&) { return outside; };
    w.FermerDeBtnClick(1);
    ASSERT_TRUE(w.Side(1).IsOpen());
    EXPECT_EQ(w.OpenButton(1)->text(), QStringLiteral("F&ermer"));
    EXPECT_EQ(w.SideLabel(1)->text(), QStringLiteral("Vers Client.fbt"));
    // The circuits clicked on the left: a copy to the right.
    const int circuits = indexOf(w.Side(0), 4);
    w.FolderTreeListClick(0, circuits);
    EXPECT_EQ(w.CopyButton()->text(), QStringLiteral("Copier >>"));
    EXPECT_TRUE(w.CopyButton()->isEnabled());
    EXPECT_TRUE(w.RenameButton()->isEnabled());
    EXPECT_EQ(w.TypeBox()->text(), QStringLiteral("Circuits"));
    // The count before the copy is also the index of the new last item, which is used below.
    const int before = w.Tree(1)->topLevelItemCount();
    w.CopierBtnClick();
    EXPECT_EQ(w.Tree(1)->topLevelItemCount(), before + 1);
    EXPECT_EQ(w.Tree(1)->topLevelItem(before)->text(1), QStringLiteral("Circuits"));
    // From the right the direction turns.
    w.FolderTreeListClick(1, 0);
    // A click in one list makes it the source. The labels and the copy button turn round, and the
    // other list loses its selection, so one model at most is chosen.
    EXPECT_EQ(w.ActivList(), 2);
    EXPECT_EQ(w.CopyButton()->text(), QStringLiteral("<< Copier"));
    EXPECT_EQ(w.SideLabel(0)->text(), QStringLiteral("Vers Pravelo.fbt"));
    EXPECT_EQ(w.SideLabel(1)->text(), QStringLiteral("De Client.fbt"));
    EXPECT_EQ(w.Tree(0)->currentItem(), nullptr);
    // "Fermer" packs the changed side; its rows stay.
    w.OKBtnClick();
    EXPECT_FALSE(w.Side(1).IsOpen());
    // Both files started as copies of the same database, so exactly one more row is the copied
    // model. Counting in the files includes the hidden type on both sides.
    EXPECT_EQ(scalar(outside, QStringLiteral("SELECT COUNT(*) FROM Document")).toInt(),
              scalar(program, QStringLiteral("SELECT COUNT(*) FROM Document")).toInt() + 1);
}

TEST_F(Organiser, ASidesFileListSwitchesItsFileButNeverToTheOneOpenOnTheOtherSide)
{
    const QString second = other + QStringLiteral("Autre.fbt");
    // Placed in the same folder as Client.fbt, since a side's list offers the configuration files
    // of its folder.
    ASSERT_TRUE(QFile::copy(outside, second));
    QFile::setPermissions(second, QFile::ReadOwner | QFile::WriteOwner);
    TOrganizeDocsFrm w(settings());
    w.ChooseFolioFolder = [this](QString& folder) {
        folder = otherFolios;
        return true;
    };
    w.show();
    w.ChooseFile = [this](const QString&) { return outside; };
    w.FermerDeBtnClick(1);
    ASSERT_TRUE(w.Side(1).IsOpen());
    // Client.fbt and Autre.fbt.
    EXPECT_EQ(w.FileList(1)->count(), 2);
    w.CBFileListeChange(1, QStringLiteral("Autre.fbt"));
    EXPECT_EQ(w.Side(1).Fichier(), second);
    EXPECT_EQ(w.SideLabel(1)->text(), QStringLiteral("Vers Autre.fbt"));
    EXPECT_EQ(w.FileList(1)->currentText(), QStringLiteral("Autre.fbt"));
    // The left side opens Client.fbt; the right one may not switch to it.
    w.FermerDeBtnClick(0);
    ASSERT_FALSE(w.Side(0).IsOpen());
    w.FermerDeBtnClick(0);
    ASSERT_EQ(w.Side(0).Fichier(), outside);
    // Drops earlier questions so that the count below is that of the refusal alone.
    asked.clear();
    w.CBFileListeChange(1, QStringLiteral("Client.fbt"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("(S17)")));
    EXPECT_EQ(w.Side(1).Fichier(), second);
    // The box must go back to the file that is really open, otherwise it would show Client.fbt
    // over the rows of Autre.fbt.
    EXPECT_EQ(w.FileList(1)->currentText(), QStringLiteral("Autre.fbt"));
}

TEST_F(Organiser, TheWindowAsksTwiceBeforeDeletingAModelOfADossier)
{
    TOrganizeDocsFrm w(settings());
    w.show();
    const int sources = indexOf(w.Side(0), 3);
    // The first round refuses the general question, the second accepts it and refuses the one
    // about the dossiers. As many questions as answers means that the first No ends the matter.
    for (const QList<int>& refused : {QList<int>{mrNo}, QList<int>{mrYes, mrNo}}) {
        asked.clear();
        answers = refused;
        w.FolderTreeListClick(0, sources);
        w.SupprimerBtnClick();
        EXPECT_EQ(asked.size(), refused.size());
        EXPECT_GE(indexOf(w.Side(0), 3), 0);
    }
    // asked still holds the second round, whose first entry is the general question.
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Supprimer le modèle d'impression 'Sources'")));
    asked.clear();
    answers = {mrYes, mrYes};
    w.FolderTreeListClick(0, sources);
    w.SupprimerBtnClick();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(indexOf(w.Side(0), 3), -1);
    // The deleted model was the selected one, so nothing is left to delete until another row is
    // clicked.
    EXPECT_FALSE(w.DeleteButton()->isEnabled());
    // Renaming through the window.
    w.FolderTreeListClick(0, 0);
    // The name goes in as the current one and comes back as the new one. Returning true accepts
    // it.
    w.AskName = [](QString& name) {
        EXPECT_EQ(name, QStringLiteral("Page de garde"));
        name = QStringLiteral("Couverture");
        return true;
    };
    w.RenommerBtnClick();
    EXPECT_EQ(w.Tree(0)->topLevelItem(0)->text(1), QStringLiteral("Couverture"));
    // Closing the side empties it.
    w.FermerDeBtnClick(0);
    EXPECT_EQ(w.Tree(0)->topLevelItemCount(), 0);
    EXPECT_EQ(w.SideLabel(0)->text(), QStringLiteral("De"));
    EXPECT_EQ(w.OpenButton(0)->text(), QStringLiteral("&Ouvrir"));
    // With the active side closed there is no source list any more, so the buttons for a selected
    // model are disabled.
    EXPECT_EQ(w.ActivList(), 0);
    EXPECT_FALSE(w.RenameButton()->isEnabled());
}

TEST_F(Organiser, TheProgramsCentralConnectionOnAPackedFileIsClosedMeanwhileAndOpenedAgain)
{
    // The program's data module, made here when the test program has none.
    std::unique_ptr<TPrintModule1> own;
    if (!PrintModule1()) {
        own = std::make_unique<TPrintModule1>();
        SetPrintModule1(own.get());
    }
    TPrintModule1* module = PrintModule1();
    // The module can be shared with other tests, so its file name and its open state are noted
    // here and put back at the end.
    const QString before = module->TranslateDataBase.databaseName();
    const bool wasOpen = module->TranslateDataBase.isOpen();
    module->TranslateDataBase.setDatabaseName(program);
    module->TranslateDataBase.open();
    QStringList calls;
    // Wraps the two given functions. The hooks deal with the central connection if it is on the
    // file to be packed, and call the given function for any file.
    const TPackingHooks hooks = CentralConnectionHooks([&](const QString& f) { calls << QStringLiteral("release ") + f; },
                                                       [&](const QString& f) { calls << QStringLiteral("restore ") + f; });
    // Another file: the connection stays open.
    hooks.release(outside);
    EXPECT_TRUE(module->TranslateDataBase.isOpen());
    hooks.restore(outside);
    hooks.release(program);
    EXPECT_FALSE(module->TranslateDataBase.isOpen());
    // Packed meanwhile, then read again through the reopened connection.
    CompactDatabaseFile(program, QString());
    // Opens the connection again after the packing, so the query below reads the new file and not
    // the one it replaced.
    hooks.restore(program);
    ASSERT_TRUE(module->TranslateDataBase.isOpen());
    EXPECT_FALSE(module->TranslateDataBase.select(QStringLiteral("SELECT IDDocument FROM Document")).isEmpty());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("release ") + outside, QStringLiteral("restore ") + outside,
                                  QStringLiteral("release ") + program, QStringLiteral("restore ") + program}));
    module->TranslateDataBase.close();
    module->TranslateDataBase.setDatabaseName(before);
    if (wasOpen)
        module->TranslateDataBase.open();
    // Done only when the module was made here, since one that existed before must stay registered.
    if (own)
        SetPrintModule1(nullptr);
}

TEST_F(Organiser, TheWindowOpensAgainWithTheSizeItWasClosedWith)
{
    {
        // The first window is closed and destroyed before the second is built, so the size has to
        // come from where it was saved and not from a living window.
        TOrganizeDocsFrm w(settings());
        w.show();
        w.resize(700, 450);
        w.OKBtnClick();
    }
    TOrganizeDocsFrm again(settings());
    EXPECT_EQ(again.size(), QSize(700, 450));
}

TEST_F(Organiser, ThePrintManagementWindowLetsTheOrganiserPackItsDatabaseAndReadsItAgain)
{
    TPrintManagementWindow w(program, QStringLiteral("FRA"), QStringLiteral("13"), QStringLiteral("0,1,2"), 0);
    w.show();
    ASSERT_TRUE(w.Button(QStringLiteral("A_Organiser"))->isEnabled());
    const int before = w.ModelList()->count();
    // Stands in for the organiser's window and does what matters for the caller: it changes the
    // database that this window has open, then packs it by closing.
    w.OrganiserDialog = [this] {
        TFbtFile de(true, settings());
        hook(de);
        ASSERT_TRUE(de.Rename(indexOf(de, 4), QStringLiteral("Circuits renommés")));
        de.Close();
    };
    w.Organise();
    // The renamed model listed, and the window still writes its database.
    EXPECT_TRUE(w.ModelList()->findItems(QStringLiteral("Circuits renommés (verrouillé)"), Qt::MatchExactly).size() +
                    w.ModelList()->findItems(QStringLiteral("Circuits renommés"), Qt::MatchExactly).size() ==
                1);
    // A new model needs a working connection, which shows that the window opened its database
    // again after the packing.
    EXPECT_GT(w.Models().NewModel(QStringLiteral("Essai"), -1), 0);
    EXPECT_EQ(w.Models().Rows().size(), before + 1);
    // One label for each language of the shipped database, French and English.
    EXPECT_EQ(scalar(program, QStringLiteral("SELECT COUNT(*) FROM NameEntity WHERE DisplayLabel='Essai'")).toInt(), 2);
}

} // namespace
