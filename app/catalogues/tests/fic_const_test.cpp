// The catalogue file service over folders made in code: which files are
// offered, their display names and counts, sorting, newest editions, the
// costing tool's verdict and the country check of a project's files.
#include "catalogues/fic_const.h"
#include "records/opt_calcul.h"
#include "helpers/country_names.h"
#include "platform/rtl/cp1252.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/file_mutations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Writes catalogue files with chosen headers, record counts and damage into two temporary folders
// and checks what TFicConst makes of them. A test usually writes its files first and then creates
// the service, which lists the folders at once; later additions and removals show after Update.
// GetFilesOfType gives plain file names, while GetFilesOfTypeEx gives the detailed list with
// display names, headers and counts. The number passed selects the kind, such as 1 for .dug or 36
// for .irve. The later tests decide whether a file fits, by newest edition, by the costing tool's
// answer or by the project's country.
QString ext(const QString& name) { return name.mid(name.lastIndexOf('.')); }

// Version 0 stands for "not chosen": Catalogue then fills in the version that belongs to the
// file's extension. Any other value is written as given.
TEnTeteDis Header(const QByteArray& maker, const QByteArray& edition, const QByteArray& title = "Cat",
                  std::uint8_t version = 0)
{
    TEnTeteDis h;
    h.CodeConstr = 1;
    h.Fabricant = maker;
    h.Annee = edition;
    h.Titre = title;
    h.Norme = "IEC";
    h.Pays = "France";
    // A valid signature by default; tests for foreign files overwrite it afterwards.
    h.Signature = kIdFicBaseSignature;
    h.Version = version;
    // "ACME" gives "TKACM", the code the costing test expects to see asked for.
    h.CodeConstrTKR = "TK" + maker.left(3);
    return h;
}

class FicConstFolders : public ::testing::Test {
protected:
    // The slash is added here because the tests append file names directly.
    QString Base() const { return base.path() + "/"; }
    QString Cfg() const { return cfg.path() + "/"; }

    // A catalogue of `records` records of its kind; `extra` bytes spoil its size.
    void Catalogue(const QString& name, TEnTeteDis h, int records = 1, int extra = 0)
    {
        if (h.Version == 0)
            h.Version = NumVersionDe(ext(name));
        // The size is the kind's record size times the count, plus `extra`. With 0 records only
        // the header is written, and with 1 extra byte the body is no longer a whole number of
        // records.
        const QByteArray body(GetRecordSizeOfFicExt(ext(name)) * records + extra, '\0');
        ASSERT_TRUE(WriteCatalogueFile(Base() + name, h, body));
    }
    // Writes the bytes as they are, without a header. A failed ASSERT leaves only this helper, not
    // the calling test.
    void Raw(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Charging point catalogues are databases, not header-and-record files: DBInfos takes the
    // place of the header, and each row of Data_IRVE is one point. Another signature makes the
    // file a foreign one.
    void Irve(const QString& name, const QString& maker, int points, int signature = kIdFicBaseSignature)
    {
        platform::SqlConnection db(Base() + name);
        db.setCreateIfMissing(true);
        db.open();
        db.executeScript(
            "CREATE TABLE DBInfos (CodeConstr INTEGER, FormatType INTEGER, Fabricant TEXT, Titre TEXT, "
            "Pays TEXT, Norme TEXT, Annee TEXT, DateCreation REAL, Maj REAL, Signature INTEGER, "
            "Version INTEGER, CodeConstructeur TEXT);"
            "CREATE TABLE Data_IRVE (RefInterne TEXT);");
        db.execute(
            "INSERT INTO DBInfos VALUES (1, 1, ?, 'Bornes', 'France', 'IEC', '2025', 45000, 45001, ?, 1, "
            "'IRVE01')",
            {maker, signature});
        for (int i = 0; i < points; ++i)
            db.execute("INSERT INTO Data_IRVE VALUES (?)", {QString("B%1").arg(i)});
    }
    // Returns the strings in list order. A kind without a list gives an empty result, so use
    // GetFilesOfTypeEx where the two must be told apart.
    QStringList Strings(const TFicConst& fic, int index) const
    {
        QStringList out;
        if (const TStringListConst* l = fic.GetFilesOfTypeEx(index))
            for (int i = 0; i < l->Count(); ++i)
                out << l->Strings(i);
        return out;
    }

    QTemporaryDir base, cfg;
};

} // namespace

TEST_F(FicConstFolders, RecordCountsDecideWhatIsOffered)
{
    // A header alone, three whole records, and three records plus one stray byte: only the second
    // may be offered.
    Catalogue("vide.dug", Header("ACME", "2020"), 0);
    Catalogue("trois.dug", Header("ACME", "2021"), 3);
    Catalogue("abime.dug", Header("ACME", "2022"), 3, 1);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_TEST_DATA_DIR "/S6_empty.dug"), Base() + "S6_empty.dug"));
    // Random bytes of a header and one record.
    Raw(Base() + "hasard.dug", platform::test_support::RandomBytes(166 + 769, 6));
    // The folders are scanned during creation, so all files must be in place by now.
    TFicConst fic(Base(), Cfg());
    // One rule for a header alone, a spoilt size and an empty file: none is
    // offered (choosing one gave "non trouvé"), each is reported by name.
    EXPECT_EQ(fic.GetFilesOfType(1), QStringList({"trois.dug"}));
    QStringList reported;
    // Keeps only the errors that name one of the three files and call it damaged. A file reported
    // twice would appear twice and fail the comparison.
    for (const QString& e : fic.LastErrors())
        for (const char* name : {"vide.dug", "abime.dug", "S6_empty.dug"})
            if (e.contains(QLatin1String(name)) && e.contains("endommagé"))
                reported << QLatin1String(name);
    // Sorted so that the check does not depend on the order of the reports.
    reported.sort();
    EXPECT_EQ(reported, QStringList({"S6_empty.dug", "abime.dug", "vide.dug"}))
        << fic.LastErrors().join('|').toStdString();
    // The random file has the length of a header and one record, so its content must give it away.
    // It is reported exactly once.
    EXPECT_EQ(fic.LastErrors().filter("hasard.dug").size(), 1) << fic.LastErrors().join('|').toStdString();
    const TStringListConst* list = fic.GetFilesOfTypeEx(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 1);
    // File names are looked up without regard to case. A refused file and an unknown one both
    // count 0 elements.
    EXPECT_EQ(list->NbElementsOf("TROIS.dug"), 3);
    EXPECT_EQ(list->NbElementsOf("abime.dug"), 0);
    EXPECT_EQ(list->HeaderOfShortName("abime.dug"), nullptr);
    EXPECT_EQ(list->PaysOf("trois.dug"), "France");
    EXPECT_EQ(list->NbElementsOf("absent.dug"), 0);
    EXPECT_EQ(list->ShortNameIndexOf(""), -1);
    EXPECT_TRUE(list->FAvecEntete);
    EXPECT_EQ(list->Extension, ".dug");
    EXPECT_EQ(list->FTypeProt, 1);
}

TEST_F(FicConstFolders, HeaderVersionsByKind)
{
    // .dmi and .dmd are two extensions of the same list, kind 2, and each file gets the version of
    // its own extension.
    Catalogue("a.dmi", Header("A", "1")); // version 5 of its kind
    Catalogue("b.dmd", Header("B", "1"));
    Catalogue("six.dmt", Header("C", "1", "Cat", 6)); // .dmt wants 5
    Catalogue("cinq.dmt", Header("D", "1"));
    TEnTeteDis foreign = Header("E", "1");
    // Everything else in this header is right, so the signature alone keeps autre.dmt out of the
    // list.
    foreign.Signature = 12;
    Catalogue("autre.dmt", foreign);
    TFicConst fic(Base(), Cfg());
    EXPECT_EQ(fic.GetFilesOfType(2), QStringList({"a.dmi", "b.dmd"}));
    EXPECT_EQ(fic.GetFilesOfType(3), QStringList({"cinq.dmt"}));
    // A kind with several extensions holds them in one text, separated by a space.
    EXPECT_EQ(fic.GetFilesOfTypeEx(2)->Extension, ".dmi .dmd");
}

TEST_F(FicConstFolders, MasksTakeOnlyTheKindsOwnExtension)
{
    Catalogue("a.dug", Header("A", "1"));
    Catalogue("B.DUG", Header("B", "1"));
    // The size would suit a .dug file; only the longer extension rules it out.
    Raw(Base() + "c.dugx", QByteArray(166 + 769, '\0'));
    // A folder can carry a matching name too, and it must not be taken for a catalogue.
    ASSERT_TRUE(QDir(Base()).mkdir("dossier.dug"));
    // The kinds live in different folders: .cbl is looked for in the configuration and .prx among
    // the catalogues. Two records of 212 bytes give the count of 2 below.
    Raw(Cfg() + "cables.cbl", QByteArray(212 * 2, '\0'));
    Raw(Base() + "liste.prx", "x");
    TFicConst fic(Base(), Cfg());
    EXPECT_EQ(fic.GetFilesOfType(1), QStringList({"B.DUG", "a.dug"}));
    // Kinds without header: bare names, counts from the size.
    EXPECT_EQ(Strings(fic, 16), QStringList({"cables.cbl"}));
    EXPECT_EQ(fic.GetFilesOfTypeEx(16)->NbElementsOf("cables.cbl"), 2);
    EXPECT_FALSE(fic.GetFilesOfTypeEx(16)->FAvecEntete);
    EXPECT_EQ(Strings(fic, 18), QStringList({"liste.prx"}));
    // A number without a list gives a null pointer here but an empty list of names from
    // GetFilesOfType, so only this call needs a null check.
    EXPECT_EQ(fic.GetFilesOfTypeEx(5), nullptr);
    EXPECT_TRUE(fic.GetFilesOfType(99).isEmpty());
    EXPECT_EQ(fic.GetFilesOfTypeEx(-1), nullptr);
}

// One folder named for both the catalogues and the configuration gives each
// kind its own files, and every update lists the folders again.
TEST_F(FicConstFolders, OneFolderForBothAndFilesAddedBetweenUpdates)
{
    Catalogue("a.dug", Header("A", "1"));
    Raw(Base() + "cables.cbl", QByteArray(212 * 2, '\0'));
    Raw(Base() + "liste.prx", "x");
    TFicConst fic(Base(), Base());
    EXPECT_EQ(fic.GetFilesOfType(1), QStringList({"a.dug"}));
    EXPECT_EQ(Strings(fic, 16), QStringList({"cables.cbl"}));
    EXPECT_EQ(Strings(fic, 18), QStringList({"liste.prx"}));
    // No .cab file exists yet. One is added below to show that Update picks up a kind that was
    // empty before.
    EXPECT_EQ(fic.GetFilesOfType(17), QStringList());
    Catalogue("b.dug", Header("B", "1"));
    Raw(Base() + "autres.cab", QByteArray(212, '\0'));
    // Besides the two new files, one goes away, so the same Update has to both fill and empty
    // lists.
    ASSERT_TRUE(QFile::remove(Base() + "liste.prx"));
    fic.Update();
    EXPECT_EQ(fic.GetFilesOfType(1), QStringList({"a.dug", "b.dug"}));
    EXPECT_EQ(fic.GetFilesOfType(17), QStringList({"autres.cab"}));
    EXPECT_TRUE(fic.GetFilesOfType(18).isEmpty());
}

TEST_F(FicConstFolders, SameDisplayNamesAreNumberedInScanOrder)
{
    // The display name is made of maker, edition and standard, so these three files collide and
    // the second and third take [1] and [2].
    for (const char* name : {"a.dug", "b.dug", "c.dug"})
        Catalogue(name, Header("ACME", "2021"));
    TEnTeteDis tarnel = Header("ACME", "2021");
    // This format type adds a suffix to the display name. The name is then unique and needs no
    // number.
    tarnel.FormatType = 1;
    Catalogue("d.dug", tarnel);
    Irve("x.irve", "Volt", 2);
    Irve("y.irve", "Volt", 1);
    TFicConst fic(Base(), Cfg());
    // The lists are sorted on creation. With skNone nothing reorders them, and the Update lists
    // the files in scan order again.
    fic.SetSortKind(TSortKind::skNone);
    fic.Update(); // scan order again
    EXPECT_EQ(Strings(fic, 1),
              QStringList({"ACME 2021/IEC", "ACME 2021/IEC[1]", "ACME 2021/IEC[2]", "ACME 2021/IEC (Tarnel)"}));
    // Equal names of charging point files are left as they are, without a number.
    EXPECT_EQ(Strings(fic, 36), QStringList({"Volt 2025/IEC", "Volt 2025/IEC"}));
    EXPECT_EQ(fic.GetFilesOfTypeEx(36)->NbElementsOf("x.irve"), 2);
    // The database holds "IRVE01"; the header field keeps the first five characters.
    EXPECT_EQ(AnsiBytesText(fic.GetFilesOfTypeEx(36)->HeaderOfShortName("y.irve")->Header.CodeConstrTKR), "IRVE0");
}

TEST_F(FicConstFolders, UnreadableFilesAreReportedAndTheRestListed)
{
    Catalogue("a.dug", Header("ACME", "2021"));
    Irve("bon.irve", "Volt", 1);
    Raw(Base() + "casse.irve", "not a database at all, just text bytes here");
    Irve("CAPITALES.IRVE", "Maj", 1); // a database whatever the extension's case
    // One point and a foreign signature: left out of the list, but not reported as an error.
    Irve("etranger.irve", "Autre", 1, 5);
    Irve("vide.irve", "Vide", 0, 5); // no point: kept unchecked
    // A folder that carries a catalogue extension counts as unreadable and is reported by name.
    ASSERT_TRUE(QDir(Base()).mkdir("Orvo.CST"));
    TFicConst fic(Base(), Cfg());
    EXPECT_EQ(fic.GetFilesOfType(1), QStringList({"a.dug"}));
    EXPECT_EQ(fic.GetFilesOfType(36), QStringList({"CAPITALES.IRVE", "bon.irve", "vide.irve"}));
    // Only the folder and the file that is no database are errors. The foreign file and the one
    // without points add none.
    ASSERT_EQ(fic.LastErrors().size(), 2);
    EXPECT_TRUE(fic.LastErrors()[0].contains("Orvo.CST"));
    EXPECT_TRUE(fic.LastErrors()[1].contains("casse.irve"));
    EXPECT_TRUE(fic.ListNameConst().Names().isEmpty());
    // A later scan without the damaged files reports nothing.
    ASSERT_TRUE(QFile::remove(Base() + "casse.irve"));
    ASSERT_TRUE(QDir(Base()).rmdir("Orvo.CST"));
    // Update returns the errors of its own scan, so those of the previous scan are gone.
    EXPECT_TRUE(fic.Update().isEmpty());
}

TEST_F(FicConstFolders, ListsStayOnceMadeAndEmptyWhenTheirFilesGo)
{
    Catalogue("a.fsb", Header("ACME", "2021"));
    TFicConst fic(Base(), Cfg());
    const TStringListConst* list = fic.GetFilesOfTypeEx(10);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 1);
    ASSERT_TRUE(QFile::remove(Base() + "a.fsb"));
    fic.Update();
    // The same object is kept and emptied, so a pointer taken before an Update still points to the
    // kind's list afterwards.
    EXPECT_EQ(fic.GetFilesOfTypeEx(10), list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_TRUE(fic.GetFilesOfType(10).isEmpty());
}

TEST_F(FicConstFolders, SortKindsOrderTheDetailedLists)
{
    // Title, maker, edition and MaJ differ in each file, so a wrong sort key shows as a wrong
    // order in the checks below.
    TEnTeteDis a = Header("Beta", "2019", "Zeta");
    a.MaJ = 10;
    TEnTeteDis b = Header("Alpha", "2023", "Mu");
    b.MaJ = 30;
    TEnTeteDis c = Header("Gamma", "2021", "Alpha");
    c.MaJ = 20;
    Catalogue("a.dug", a);
    Catalogue("b.dug", b);
    Catalogue("c.dug", c);
    Raw(Cfg() + "Zed.std", QByteArray(216, '\0'));
    Raw(Cfg() + "alpha.std", QByteArray(216, '\0'));
    TFicConst fic(Base(), Cfg()); // by title after creation
    EXPECT_EQ(fic.SortKind(), TSortKind::skFileName);
    // Reads the file name from the object behind each string, which also proves that strings and
    // objects moved together.
    const auto files = [&] {
        QStringList out;
        const TStringListConst* l = fic.GetFilesOfTypeEx(1);
        for (int i = 0; i < l->Count(); ++i)
            out << l->Objects(i)->FileName;
        return out.join(',');
    };
    EXPECT_EQ(files(), "c.dug,b.dug,a.dug");
    // A kind without a header sorts by bare file name and ignores case, otherwise "Zed" would come
    // before "alpha".
    EXPECT_EQ(Strings(fic, 26), QStringList({"alpha.std", "Zed.std"}));
    struct Case {
        TSortKind kind;
        const char* order;
    } cases[] = {{TSortKind::skConstruc, "b.dug,a.dug,c.dug"},
                 {TSortKind::skAnnneCat, "b.dug,c.dug,a.dug"},
                 {TSortKind::skDateMaj, "b.dug,c.dug,a.dug"},
                 {TSortKind::skFileName, "c.dug,b.dug,a.dug"}};
    // Makers go from A to Z, giving b, a, c. Editions run from newest to oldest (2023, 2021, 2019)
    // and MaJ from highest to lowest (30, 20, 10), both giving b, c, a. skFileName orders by
    // title: Alpha, Mu, Zeta.
    for (const Case& k : cases) {
        fic.SetSortKind(k.kind);
        EXPECT_EQ(files(), k.order) << int(k.kind);
        EXPECT_EQ(fic.GetFilesOfTypeEx(1)->FSortKind, k.kind);
    }
    // Sorts this one list only. The service keeps its own sort kind, as the check below shows.
    fic.TriConstructeur(1, TSortKind::skConstruc);
    EXPECT_EQ(files(), "b.dug,a.dug,c.dug");
    EXPECT_EQ(fic.SortKind(), TSortKind::skFileName);
    fic.TriConstructeur(5, TSortKind::skConstruc); // no such list: nothing
}

TEST_F(FicConstFolders, NewestEditionOfItsMaker)
{
    Catalogue("a1.dug", Header("ACME", "2019", "A1"));
    Catalogue("a2.dug", Header("ACME", "2023", "A2"));
    Catalogue("a3.dug", Header("ACME", "2021", "A3"));
    Catalogue("z.dug", Header("ZETA", "2019", "Z"));
    TFicConst fic(Base(), Cfg());
    // Deliberately not the default, so that a sort kind left changed by the calls below would be
    // noticed.
    fic.SetSortKind(TSortKind::skDateMaj);
    // Gives the display name that IstLastDateOfFile and FicConstOk expect next to the file name.
    const auto name = [&](const char* file) {
        return TFicConst::ConstructOf(fic.GetFilesOfTypeEx(1), QString::fromLatin1(file));
    };
    EXPECT_EQ(name("A2.DUG"), "ACME 2023/IEC");
    EXPECT_TRUE(name("absent.dug").isEmpty());
    EXPECT_TRUE(TFicConst::ConstructOf(nullptr, "a1.dug").isEmpty());
    // Editions are compared within one maker. ACME has 2019, 2021 and 2023, so only a2.dug is the
    // newest, while z.dug passes with 2019 as the only ZETA file.
    EXPECT_FALSE(fic.IstLastDateOfFile(name("a1.dug"), "a1.dug", 1, false));
    EXPECT_TRUE(fic.IstLastDateOfFile(name("a2.dug"), "a2.dug", 1, false));
    EXPECT_FALSE(fic.IstLastDateOfFile(name("a3.dug"), "a3.dug", 1, false));
    EXPECT_TRUE(fic.IstLastDateOfFile(name("z.dug"), "z.dug", 1, false));
    // Where there is nothing to compare with, the file counts as the newest. This holds for an
    // unknown name, for kind 0 and for a kind without a list.
    EXPECT_TRUE(fic.IstLastDateOfFile("inconnu", "x.dug", 1, false));
    EXPECT_TRUE(fic.IstLastDateOfFile(name("a1.dug"), "a1.dug", 0, false));
    EXPECT_TRUE(fic.IstLastDateOfFile(name("a1.dug"), "a1.dug", 3, false)); // no list
    // The sort kind comes back.
    EXPECT_EQ(fic.SortKind(), TSortKind::skDateMaj);
    EXPECT_EQ(fic.GetFilesOfTypeEx(1)->FSortKind, TSortKind::skDateMaj);
    // The link off: the edition decides.
    EXPECT_FALSE(fic.FicConstOk(name("a1.dug"), "a1.dug", 1, 1));
    EXPECT_TRUE(fic.FicConstOk(name("a2.dug"), "a2.dug", 1, 1));
}

namespace {

// Stands in for the costing tool: it returns a fixed result and notes what it was asked. It holds
// plain pointers to the test's variables, which must outlive it.
class FakeTkr : public TTKRQuery {
public:
    FakeTkr(int result, QString answer, QString* askedCode, int* askedFamily)
        : m_result(result), m_answer(std::move(answer)), m_code(askedCode), m_family(askedFamily)
    {}
    int DonneInfosFabricant(const QString& code, int family, QString& answer) override
    {
        *m_code = code;
        *m_family = family;
        // The answer is written only on result 0, the success value. After a failure the caller's
        // text stays untouched.
        if (m_result == 0)
            answer = m_answer;
        return m_result;
    }

private:
    int m_result;
    QString m_answer;
    QString* m_code;
    int* m_family;
};

} // namespace

TEST_F(FicConstFolders, CostingToolVerdict)
{
    Catalogue("old.dug", Header("ACME", "2019", "A1"));
    Catalogue("new.dug", Header("ACME", "2023", "A2"));
    Catalogue("m.dmd", Header("ACME", "2023", "M"));
    struct Case {
        const char* name;
        int result;
        const char* answer;
        const char* file;
        std::uint8_t prot;
        // 0 means the same edition, 1 another edition and 2 undecided. FicConstOk accepts 0,
        // refuses 1 and falls back to the newest edition test on 2.
        int verdict;
        bool ok;
    } cases[] = {
        {"same edition", 0, "a;b;c;2019;e", "old.dug", 1, 0, true},
        {"other edition", 0, "a;b;c;2023", "old.dug", 1, 1, false},
        {"short answer", 0, "a;b", "new.dug", 1, 1, false},
        {"tool fails", 7, "", "old.dug", 1, 2, false},       // edition test: old
        {"no family", 0, "a;b;c;2019", "m.dmd", 2, 2, true}, // edition test: newest
    };
    // The edition is the fourth field between semicolons: "a;b;c;2019;e" matches old.dug,
    // "a;b;c;2023" does not. An answer with fewer fields counts as another edition.
    for (const Case& c : cases) {
        // Declared before `fic`, so they are destroyed after the query object that points to them.
        QString code;
        int family = 0;
        TFicConst fic(Base(), Cfg(), true, std::make_unique<FakeTkr>(c.result, c.answer, &code, &family));
        const int index = QString(c.file).endsWith(".dmd") ? 2 : 1;
        const QString title = TFicConst::ConstructOf(fic.GetFilesOfTypeEx(index), c.file);
        EXPECT_EQ(fic.IsCompatibleTKR(title, c.file, std::uint8_t(index), c.prot), c.verdict) << c.name;
        EXPECT_EQ(fic.FicConstOk(title, c.file, std::uint8_t(index), c.prot), c.ok) << c.name;
        // Leaves out the "no family" case, the only one that is undecided although the tool would
        // have answered. In all others the code and family asked for must be right.
        if (c.verdict != 2 || c.result != 0) {
            EXPECT_EQ(code, "TKACM") << c.name;
            EXPECT_EQ(family, 1002) << c.name;
        }
        // A display name that is not in the list cannot be compared, so the verdict is undecided
        // whatever the tool would say.
        EXPECT_EQ(fic.IsCompatibleTKR("inconnu", c.file, std::uint8_t(index), c.prot), 2) << c.name;
        EXPECT_EQ(fic.SortKind(), TSortKind::skFileName) << c.name;
    }
    // The link off, or turned on after creation (no query object): undecided.
    TFicConst off(Base(), Cfg());
    const QString title = TFicConst::ConstructOf(off.GetFilesOfTypeEx(1), "old.dug");
    EXPECT_EQ(off.IsCompatibleTKR(title, "old.dug", 1, 1), 2);
    // Turning the link on afterwards creates no query object, so the verdict stays 2 and the
    // edition test refuses the 2019 file.
    off.SetLienTKR(true);
    EXPECT_EQ(off.IsCompatibleTKR(title, "old.dug", 1, 1), 2);
    EXPECT_FALSE(off.FicConstOk(title, "old.dug", 1, 1));
    // The program's own query object is never connected.
    TFicConst linked(Base(), Cfg(), true);
    EXPECT_EQ(linked.IsCompatibleTKR(title, "old.dug", 1, 1), 2);
}

TEST_F(FicConstFolders, IndexOfFindsTheListByExtension)
{
    Catalogue("a.dug", Header("A", "1"));
    Catalogue("b.dmd", Header("B", "1"));
    TFicConst fic(Base(), Cfg());
    // A kind of 0 or below means "find it by extension", and the kind found is written back. This
    // happens even when the file is missing: x.dug gives index -1 but kind 1. A positive kind is
    // kept and only its own list is searched, so b.dmd is not found under 1.
    struct Case {
        int kind;
        const char* file;
        int index, kindAfter;
    } cases[] = {
        {0, "a.dug", 0, 1},  {-3, "A.DUG", 0, 1}, {0, "B.dmd", 0, 2},  {1, "b.dmd", -1, 1},
        {0, "x.dug", -1, 1}, {0, "x.zzz", -1, 0}, {7, "a.dug", -1, 7},
    };
    for (const Case& c : cases) {
        // A copy, because IndexOf changes the kind through its reference.
        int kind = c.kind;
        EXPECT_EQ(fic.IndexOf(kind, c.file), c.index) << c.file << " " << c.kind;
        EXPECT_EQ(kind, c.kindAfter) << c.file << " " << c.kind;
    }
}

TEST_F(FicConstFolders, ProjectFilesAgainstTheProjectCountry)
{
    QString france;
    // The country name comes from the same function the service can use for the code, rather than
    // being typed into the test. An empty name would make the comparison meaningless, hence the
    // ASSERT.
    ISO3ToCountry("FRA", france);
    ASSERT_FALSE(france.isEmpty());
    TEnTeteDis fr = Header("ACME", "2021");
    fr.Pays = platform::toCp1252(france);
    TEnTeteDis de = Header("BETA", "2020");
    de.Pays = "Deutschland";
    TEnTeteDis world = Header("GAMMA", "2022");
    // This value fits every project country, so world.fsb must not be reported.
    world.Pays = "INTERNATIONAL";
    Catalogue("fr.dug", fr);
    Catalogue("de.dmi", de);
    Catalogue("world.fsb", world);
    TFicConst fic(Base(), Cfg());
    TNameCons nc{};
    nc.DisFichier.setText("fr.dug");
    // Written in another case than the file on disk. It is still found, and the report repeats the
    // project's spelling.
    nc.PdjFichier.setText("DE.dmi");
    nc.FusFichier.setText("world.fsb");
    nc.dMAFichier.setText("absent.dst"); // not listed: never unfit
    QStringList unfit;
    EXPECT_FALSE(fic.FiltreFichiersPays(nc, "FRA", unfit));
    // A report line holds maker and edition without the standard, then a tab, the file name in
    // brackets and the country after an equals sign.
    EXPECT_EQ(unfit, QStringList({"BETA 2020\t (DE.dmi)=Deutschland"}));
    unfit.clear();
    // Without a project country nothing is checked, so the German file passes as well.
    EXPECT_TRUE(fic.FiltreFichiersPays(nc, "", unfit));
    EXPECT_TRUE(unfit.isEmpty());
    // Countries.ini maps the names to one code.
    Raw(Cfg() + "Countries.ini",
        "[CountryNameToNativeCountryName]\r\nGermany=Deutschland\r\n"
        "[NativeCountryNameToISO3166]\r\nDeutschland=DE\r\n");
    // The French file would not suit a German project, so it is taken out. "Germany" leads through
    // Deutschland to DE, the same code as the country in the de.dmi header.
    nc.DisFichier.clear();
    EXPECT_TRUE(fic.FiltreFichiersPays(nc, "Germany", unfit));
    EXPECT_TRUE(unfit.isEmpty());
}
