// The style manager's and the style file organiser's changes of style files:
// built-in styles stay as they are, user styles are appended, rewritten,
// deleted and moved in place, and copies between two files refuse what the
// destination already names.
#include "circuits/style_favourites_model.h"
#include "circuits/style_manager_model.h"
#include "circuits/style_names.h"
#include "circuits/style_organiser_model.h"
#include "circuits/style_service.h"
#include "platform/sql/sql_connection.h"
#include "style_fixture.h"

#include <QDir>

using namespace fer;
using namespace fer::styletest;

namespace {

// The record count comes from the file's size and positions run from 1. A record that cannot be
// read is skipped, so the list may be shorter than the count. It reads the file on disk, so the
// tests see what was written and not what a model remembers.
QStringList NamesIn(const QString& file)
{
    QStringList out;
    const int count = StyleRecordCount(QFileInfo(file).size());
    auto rec = std::make_unique<TStyle>();
    for (int p = 1; p <= count; ++p)
        if (ReadStyleRecord(p, file, *rec))
            out << rec->StyleIdent.text();
    return out;
}

// Puts four user styles into the library, in the order PA, EB, MC, DD. The tests count on that
// order: a style at position p of the file has the number kFirstUserStyle + p - 1, so EB at
// position 2 is kFirstUserStyle + 1.
class StyleManager : public StyleFixture {
protected:
    void SetUp() override
    {
        StyleFixture::SetUp();
        a = UserStyle(2, QStringLiteral("PA"), QStringLiteral("Prise A"));
        b = UserStyle(3, QStringLiteral("EB"), QStringLiteral("Eclairage B"));
        c = UserStyle(1, QStringLiteral("MC"), QStringLiteral("Moteur C"));
        d = UserStyle(5, QStringLiteral("DD"), QStringLiteral("Divers D"));
        WriteStyles(Library(), {a.get(), b.get(), c.get(), d.get()});
    }
    // The records stay alive for the whole test, so that a file can be compared byte for byte with
    // the record that was written to it.
    std::unique_ptr<TStyle> a, b, c, d;
};

TEST_F(StyleManager, BuiltInStylesAreNeverDeletedOrRewritten)
{
    TStyleDef def(nullptr);
    TStylesFormModel model(def);
    const QByteArray before = ReadAll(Library());
    // 1 and 15 are the two ends of the built-in range; the user styles are numbered from the next
    // one on.
    for (int number : {1, 2, 10, 15}) {
        SCOPED_TRACE(number);
        model.SetCurStNo(number);
        EXPECT_FALSE(model.CanModify());
        EXPECT_FALSE(model.Delete(number));
        // The change is made on a copy and handed over although CanModify has said no, so
        // CommitModify has to refuse by itself.
        auto edited = std::make_unique<TStyle>(model.LeStyle());
        edited->StyleName.setText(QStringLiteral("Changé"));
        EXPECT_FALSE(model.CommitModify(*edited));
    }
    // Comparing the whole file also catches a call that answers false after it has written
    // something.
    EXPECT_EQ(ReadAll(Library()), before);
}

TEST_F(StyleManager, UserStylesAreRewrittenDeletedAndMovedInPlace)
{
    TStyleDef def(nullptr);
    TStylesFormModel model(def);
    ASSERT_EQ(model.UserStyleCount(), 4);
    const int eb = model.NumberOf(QStringLiteral("Eclairage B"));
    ASSERT_EQ(eb, kFirstUserStyle + 1);

    // CommitModify is given no number: the style made current here is the one it rewrites.
    model.SetCurStNo(eb);
    auto edited = std::make_unique<TStyle>(model.LeStyle());
    edited->StyleName.setText(QStringLiteral("Eclairage du hall"));
    ASSERT_TRUE(model.CommitModify(*edited));
    EXPECT_EQ(model.NumberOf(QStringLiteral("Eclairage du hall")), eb);
    // 0 means that no style has the name. With the new name found at the old number, this shows a
    // rewrite in place and not an added record.
    EXPECT_EQ(model.NumberOf(QStringLiteral("Eclairage B")), 0);

    // Swap takes positions among the user styles, from 1, whereas Delete below takes the style's
    // number. Swapping 1 and 2 turns PA, EB into EB, PA.
    ASSERT_TRUE(model.Swap(1, 2));
    EXPECT_EQ(NamesIn(Library()), (QStringList{"EB", "PA", "MC", "DD"}));
    EXPECT_FALSE(model.Swap(4, 5)) << "past the last style";

    // The third user style is MC, which the swap did not touch; EB, PA and DD close up in their
    // order.
    ASSERT_TRUE(model.Delete(kFirstUserStyle + 2));
    EXPECT_EQ(NamesIn(Library()), (QStringList{"EB", "PA", "DD"}));
    EXPECT_TRUE(ReadAll(Library()).startsWith(StyleFileHeader()));
}

TEST_F(StyleManager, ANewStyleIsAppendedAndListed)
{
    TStyleDef def(nullptr);
    TStylesFormModel model(def);
    // PrepareNew fills in the base kind and the base name only as a start; the style's own name
    // and identifier are set by the caller before CommitNew.
    std::unique_ptr<TStyle> style = model.PrepareNew(2, QStringLiteral("Prise de courant"));
    EXPECT_EQ(style->BaseStd, 2);
    EXPECT_EQ(style->StyleBase.text(), "Prise de courant");
    style->StyleName.setText(QStringLiteral("Prise 16A"));
    style->StyleIdent.setText(QStringLiteral("P16"));
    ASSERT_TRUE(model.CommitNew(*style, false));
    EXPECT_EQ(NamesIn(Library()), (QStringList{"PA", "EB", "MC", "DD", "P16"}));
    // Four styles were there, so the appended one is the fifth: kFirstUserStyle + 4.
    EXPECT_EQ(model.NumberOf(QStringLiteral("Prise 16A")), kFirstUserStyle + 4);
}

class StyleOrganiser : public StyleManager {
protected:
    // Gives the path only; the file exists once a test has written it.
    QString Other() const { return File("Autres.sty"); }
};

TEST_F(StyleOrganiser, TheSameFileOnBothSidesIsRefused)
{
    TOrganizeModel model(dir.filePath(QStringLiteral("tmp")));
    ASSERT_TRUE(model.Open(0, Library()));
    EXPECT_FALSE(model.Open(1, Library()));
    EXPECT_TRUE(Shown(QStringLiteral("(S17)")));
    // The refused side stays closed and the side opened first keeps its list.
    EXPECT_FALSE(model.Side(1).open);
    EXPECT_EQ(model.Side(0).names, (QStringList{"Prise A", "Eclairage B", "Moteur C", "Divers D"}));
}

TEST_F(StyleOrganiser, ACopyRefusesANameOrIdentifierTheDestinationHas)
{
    // Each of the three records tests one case: PA is a used identifier under a new name, Moteur C
    // a used name under a new identifier, and CH is free in both.
    auto sameIdent = UserStyle(2, QStringLiteral("PA"), QStringLiteral("Autre prise"));
    auto sameName = UserStyle(3, QStringLiteral("XX"), QStringLiteral("Moteur C"));
    auto fresh = UserStyle(4, QStringLiteral("CH"), QStringLiteral("Chauffage du hall"));
    WriteStyles(Other(), {sameIdent.get(), sameName.get(), fresh.get()});
    TOrganizeModel model(dir.filePath(QStringLiteral("tmp")));
    ASSERT_TRUE(model.Open(0, Library()));
    ASSERT_TRUE(model.Open(1, Other()));
    ASSERT_TRUE(model.CanCopy(1));
    // The first argument is the side copied from. Two refusals do not stop the run: the third
    // style is still copied, and the result counts only the copied ones.
    EXPECT_EQ(model.Copy(1, {1, 2, 3}), 1);
    EXPECT_EQ(NamesIn(Library()), (QStringList{"PA", "EB", "MC", "DD", "CH"}));
    // The message quotes the style's name even where the identifier is what clashes, as with PA
    // here.
    EXPECT_TRUE(Shown(QStringLiteral("Le style 'Autre prise' existe déjà ! (C101)")));
    EXPECT_TRUE(Shown(QStringLiteral("Le style 'Moteur C' existe déjà ! (C101)")));
    // The open side's list follows the file: four names and the copied one.
    EXPECT_EQ(model.Side(0).names.size(), 5);
}

TEST_F(StyleOrganiser, ADeleteOfThreeStylesKeepsTheHeaderAndTheOrder)
{
    TOrganizeModel model(dir.filePath(QStringLiteral("tmp")));
    ASSERT_TRUE(model.Open(0, Library()));
    // The positions are those of the list before the call. If they were applied one by one from
    // the front, removing 1 would shift MC to 2 and the later positions would hit other styles.
    ASSERT_TRUE(model.Delete(0, {1, 3, 4}));
    const QByteArray after = ReadAll(Library());
    EXPECT_TRUE(after.startsWith(StyleFileHeader()));
    // Nothing but the record of EB may follow the header, so leftover bytes at the end would fail
    // here as well.
    EXPECT_EQ(after.mid(StyleFileHeader().size()), Bytes(*b));
    EXPECT_EQ(model.Side(0).names, QStringList{"Eclairage B"});
}

TEST_F(StyleOrganiser, AFileThatIsNeitherStylesNorAProjectStaysClosed)
{
    WriteAll(File("notes.txt"), "texte");
    // This one has a project's extension but not its content, so the name alone must not open it.
    WriteAll(File("vide.afr"), "pas une affaire");
    TOrganizeModel model(dir.filePath(QStringLiteral("tmp")));
    EXPECT_FALSE(model.Open(0, File("notes.txt")));
    EXPECT_FALSE(model.Open(0, File("vide.afr")));
    EXPECT_FALSE(model.Side(0).open);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("tmp"))).isEmpty()) << "no extracted file is left behind";
}

TEST_F(StyleOrganiser, AProjectsStylesAreReadOnlyAndTheirExtractedFileGoesOnClose)
{
    const QString project = File("Affaire.afr");
    // The test works on a copy of the sample, so the bytes compared at the end belong to a file of
    // its own.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), project));
    const QByteArray before = ReadAll(project);
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    QString extracted;
    {
        // The inner block ends the model's life before the last checks, which shows that its
        // destruction removes an extracted file still open.
        TOrganizeModel model(temp);
        ASSERT_TRUE(model.Open(0, Library()));
        ASSERT_TRUE(model.Open(1, project));
        extracted = model.Side(1).shown;
        EXPECT_TRUE(QFileInfo::exists(extracted));
        EXPECT_TRUE(extracted.startsWith(temp));
        // The argument is the source side, so 0 asks for a copy from the library into the project.
        // Copy refuses it too, with 0 styles copied, even when CanCopy is not asked first.
        EXPECT_FALSE(model.CanCopy(0)) << "nothing is copied into a project's styles";
        EXPECT_EQ(model.Copy(0, {1}), 0);
        EXPECT_TRUE(model.CanCopy(1));
        model.Close(1);
        EXPECT_FALSE(QFileInfo::exists(extracted));
        // The project is opened again after Close, and the path is read anew because it belongs to
        // this second extraction.
        ASSERT_TRUE(model.Open(1, project));
        extracted = model.Side(1).shown;
    }
    EXPECT_FALSE(QFileInfo::exists(extracted)) << "removed with the organiser";
    EXPECT_EQ(ReadAll(project), before);
}

// The favourites: the ten built-in receiver styles at their head, the user
// favourites after them at their positions.
std::vector<TFavouriteItem> Available()
{
    std::vector<TFavouriteItem> out;
    for (const QString& name : ReceiverStyleNames(false).split(QLatin1Char('\t')))
        out.push_back({name, name, 0});
    // These two come after the ten built-in names, so the tests add them by the indexes 10 and 11.
    out.push_back({QStringLiteral("P16"), QStringLiteral("Prise 16A"), 2});
    out.push_back({QStringLiteral("BAD"), QStringLiteral("Refusé"), 5});
    return out;
}

TEST(StyleFavouritesTable, TheFirstUserFavouriteFollowsTheBuiltInOnesAndIsStoredAtPositionEleven)
{
    QTemporaryDir dir;
    TStylesFavorisModel model(Available(), ReceiverStyleNames(false).split(QLatin1Char('\t')));
    ASSERT_EQ(model.Favourites().size(), 10u);
    EXPECT_FALSE(model.CanAdd(0)) << "a built-in style is already there";
    EXPECT_FALSE(model.CanRemove(3));
    EXPECT_FALSE(model.CanMoveUp(10));
    // Place 2 lies among the built-in favourites, so the item goes to index 10 instead, the first
    // place after them, and that index is returned.
    EXPECT_EQ(model.Add(10, 2), 10);
    EXPECT_EQ(model.Favourites()[10].caption, "P16");
    EXPECT_FALSE(model.CanMoveUp(10)) << "never above the built-in styles";

    platform::SqlConnection db(dir.filePath(QStringLiteral("cfg.db")));
    // The database file does not exist yet, so Save has to find its table missing and create it.
    db.setCreateIfMissing(true);
    EXPECT_EQ(model.Save(db), QString());
    const auto rows = db.select(QStringLiteral("SELECT StyleName, Position FROM StylesFavoris"));
    // Only the user favourite is stored; the ten built-in ones are not written.
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(QStringLiteral("StyleName")).toString(), "P16");
    // Stored positions count from 1, so index 10 becomes 11.
    EXPECT_EQ(rows.value(QStringLiteral("Position")).toInt(), 11);
}

TEST(StyleFavouritesTable, AFailedSaveLeavesTheTableAsItWas)
{
    QTemporaryDir dir;
    platform::SqlConnection db(dir.filePath(QStringLiteral("cfg.db")));
    db.setCreateIfMissing(true);
    db.open();
    // The trigger lets P16 in and stops at BAD. In SQLite, ABORT undoes only the failing
    // statement, so the save has to roll back what it did before it: the removal of ANCIEN and the
    // row of P16.
    db.executeScript(QStringLiteral(
        "CREATE TABLE StylesFavoris (StyleName TEXT(36) COLLATE NOCASE, Position INTEGER);"
        "INSERT INTO StylesFavoris VALUES ('ANCIEN', 11);"
        "CREATE TRIGGER refus BEFORE INSERT ON StylesFavoris WHEN NEW.StyleName = 'BAD' "
        "BEGIN SELECT RAISE(ABORT, 'style refusé'); END;"));
    TStylesFavorisModel model(Available(), ReceiverStyleNames(false).split(QLatin1Char('\t')));
    model.Add(10, 9);
    model.Add(11, 10);
    ASSERT_EQ(model.Favourites().size(), 12u);
    EXPECT_TRUE(model.Save(db).contains(QStringLiteral("style refusé")));
    // ABORT leaves the transaction open, and one left open would stay on the caller's connection.
    EXPECT_FALSE(db.inTransaction());
    const auto rows = db.select(QStringLiteral("SELECT StyleName, Position FROM StylesFavoris"));
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.value(QStringLiteral("StyleName")).toString(), "ANCIEN");
}

} // namespace
