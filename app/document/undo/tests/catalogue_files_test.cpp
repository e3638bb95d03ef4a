/*
 * Checks how catalogue file names are taken from the options for a protection kind, and how
 * costing-tool codes follow the chosen files. The fixture lays out small files in a temporary
 * folder and names them in nc, some with another letter case and some absent from the disk.
 * Resolver() ties that folder, the scanned catalogue list fic and the message log together. The
 * name tests work on the bare files, while the code tests first write real headers with
 * Catalogue() and then call Rescan().
 */
#include "catalogues/fic_const.h"
#include "catalogues/catalogue_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// One call of the message callback, its three arguments in order, kept so that a test can count
// messages and read them.
struct Shown {
    QString text;
    bool withHelp;
    int help;
};

class CatalogueFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        Touch("DISJ.dug", "x");
        Touch("Inter.dmi", "x");
        Touch("fus.dmf", "x");
        // Present on disk but zero bytes long, for the case where an empty file must count like a
        // missing one.
        Touch("vide.dmi", "");
        Touch("thermique.dth", "x");
        nc = TNameCons{};
        nc.DisFichier.setText("disj.DUG"); // letter case differs from the disk
        nc.IntFichier.setText("Inter.dmi");
        nc.FusFichier.setText("fus.dmf");
        nc.dMAFichier.setText("dma.dma");
        nc.dThFichier.setText("thermique.dth");
        nc.SecFichier.setText("absent.sec");
        nc.ConFichier.setText("absent.con");
    }
    // A catalogue file of one record whose header gives the costing-tool code.
    void Catalogue(const QString& name, const QByteArray& code)
    {
        // The extension, dot included, decides both the version in the header and the size of the
        // single zero-filled record: "rail.kan" gives ".kan". A failed ASSERT ends this helper,
        // not the test that called it.
        TEnTeteDis h;
        h.Fabricant = "ACME";
        h.Annee = "2024";
        h.Signature = kIdFicBaseSignature;
        h.Version = NumVersionDe(name.mid(name.lastIndexOf('.')));
        h.CodeConstrTKR = code;
        ASSERT_TRUE(WriteCatalogueFile(QDir(base.path()).filePath(name), h,
                                       QByteArray(GetRecordSizeOfFicExt(name.mid(name.lastIndexOf('.'))), '\0')));
    }
    // Needed after the last Catalogue() call of a test, since Update() can take in just the files
    // written by then. Both folders are the temporary one.
    void Rescan()
    {
        const QString folder = base.path() + "/";
        fic.SetFolders(folder, folder);
        fic.Update();
    }
    void Touch(const QString& name, const QByteArray& content)
    {
        QFile f(QDir(base.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The callback captures the fixture and the resolver gets a pointer to fic, so neither may
    // outlive the test. Messages add up in `shown` across resolvers until a test clears it.
    TCatalogueFiles Resolver()
    {
        return TCatalogueFiles(base.path(), &fic, [this](const QString& t, bool h, int n) {
            shown.push_back({t, h, n});
        });
    }

    QTemporaryDir base;
    TFicConst fic;
    TNameCons nc{};
    std::vector<Shown> shown;
};

} // namespace

TEST_F(CatalogueFiles, KindsTakeTheirFileFromTheOptions)
{
    // For kind 7 the `inter` flag decides: set, the switch file serves as both names; unset, the
    // fuse file is the main one and the switch file its companion. Expected names keep the letter
    // case of the options, "disj.DUG", although the disk has "DISJ.dug".
    struct Case {
        uint8_t prot;
        bool inter;
        QString file, companion;
        size_t messages;
    } cases[] = {
        {1, false, "disj.DUG", "", 0},
        {17, false, "disj.DUG", "", 0},
        {7, true, "Inter.dmi", "Inter.dmi", 0},
        {7, false, "fus.dmf", "Inter.dmi", 0},
        {11, false, "Inter.dmi", "", 0},
        {13, false, "absent.con", "", 0}, // never checked
        {12, false, "absent.sec", "", 0}, // kept silently
        {0, false, "", "", 0},
        {15, false, "", "", 0},
        {14, false, "", "", 0},
        {6, false, "", "thermique.dth", 1}, // dma.dma is missing
    };
    for (const Case& c : cases) {
        shown.clear();
        // Both start as "old", so an expected empty name proves that the call cleared it.
        QString file = "old", companion = "old";
        Resolver().MajFicConst(nc, c.prot, file, c.inter, &companion);
        EXPECT_EQ(file, c.file) << int(c.prot);
        EXPECT_EQ(companion, c.companion) << int(c.prot);
        EXPECT_EQ(shown.size(), c.messages) << int(c.prot);
    }
}

TEST_F(CatalogueFiles, EmptyCompanionGivesTwoMessages)
{
    nc.IntFichier.setText("vide.dmi");
    QString file, companion;
    Resolver().MajFicConst(nc, 16, file, false, &companion);
    // One missing companion is told twice, first without help and then with it, so the order of
    // the two entries matters.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Fichier vide.dmi vide ou inexistant.\rChoisissez un autre fichier (S16)");
    EXPECT_FALSE(shown[0].withHelp);
    EXPECT_TRUE(shown[1].withHelp);
    EXPECT_EQ(shown[1].help, 16);
    EXPECT_TRUE(file.isEmpty());
    EXPECT_TRUE(companion.isEmpty());
}

TEST_F(CatalogueFiles, NamesCannotLeaveTheBaseFolder)
{
    // A file that exists beside the base folder.
    QTemporaryDir other;
    QFile f(QDir(other.path()).filePath("dehors.dug"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // This path leads to a file that exists, so a refusal must come from the form of the name and
    // not from absence. "sub/../DISJ.dug" is refused too, though it would end inside the folder.
    const QString rel = QDir(base.path()).relativeFilePath(f.fileName());
    for (const QString& name : {rel, f.fileName(), QString("..\\dehors.dug"), QString("C:\\dehors.dug"),
                                QString("sub/../DISJ.dug"), QString("..")}) {
        EXPECT_FALSE(TCatalogueFiles::IsPlainFileName(name)) << name.toStdString();
        EXPECT_FALSE(Resolver().IsPresent(name)) << name.toStdString();
        // The option gets at most 25 characters, so a long path arrives cut; the two checks above
        // use the whole name.
        nc.DisFichier.setText(name.left(25));
        QString file;
        Resolver().MajFicConst(nc, 1, file, false, nullptr);
        EXPECT_TRUE(file.isEmpty()) << name.toStdString();
    }
    // A plain name in another letter case is still found, so the refusals above are not a resolver
    // that finds nothing.
    EXPECT_TRUE(Resolver().IsPresent("disj.dug"));
}

TEST_F(CatalogueFiles, TkrCodesFollowTheFiles)
{
    Catalogue("DISJ.dug", "ABCDEFG"); // the header keeps five characters
    Catalogue("Inter.dmi", "INT");
    Rescan();
    const auto r = Resolver();

    // Equal on entry: both follow the new file.
    QString cde = "OLD", prot = "old";
    // The result tells whether a code changed: here both codes go from the old value to "ABCDE".
    EXPECT_TRUE(r.MajProtCodeConstTKR(1, "disj.dug", cde, prot, nullptr));
    EXPECT_EQ(prot, "ABCDE");
    EXPECT_EQ(cde, "ABCDE");
    // Different on entry: only the protection code follows.
    cde = "XX";
    prot = "YY";
    EXPECT_TRUE(r.MajProtCodeConstTKR(1, "disj.dug", cde, prot, nullptr));
    EXPECT_EQ(prot, "ABCDE");
    EXPECT_EQ(cde, "XX");
    // Unknown file: empty code.
    EXPECT_TRUE(r.MajProtCodeConstTKR(1, "inconnu.dug", cde, prot, nullptr));
    EXPECT_EQ(prot, "");
    // Switch-fuse kind: the companion's code goes into the protection code.
    const QString companion = "inter.DMI";
    cde = "CDE";
    prot = "int";
    EXPECT_TRUE(r.MajProtCodeConstTKR(7, "fus.dmf", cde, prot, &companion));
    EXPECT_EQ(prot, "INT");
    EXPECT_EQ(cde, "");
    // Repeating the call finds "INT" and the empty control code already in place, so it reports no
    // change.
    EXPECT_FALSE(r.MajProtCodeConstTKR(7, "fus.dmf", cde, prot, &companion));
    // Other kind with companion: the control code takes it.
    prot = "ABCDE";
    // The protection code already matches "disj.dug", so the change reported is the control code
    // going from empty to "INT".
    EXPECT_TRUE(r.MajProtCodeConstTKR(6, "disj.dug", cde, prot, &companion));
    EXPECT_EQ(cde, "INT");
    EXPECT_FALSE(r.MajProtCodeConstTKR(6, "disj.dug", cde, prot, &companion));
}

// Name and extension must both match a scanned file, letter case aside; otherwise the caller's
// code stays as it was, unlike the protection code, which an unknown file empties.
TEST_F(CatalogueFiles, BusbarTrunkingCodeByExtension)
{
    Catalogue("rail.kan", "RAIL1");
    Catalogue("autre.kas", "RAIL2");
    Rescan();
    const auto r = Resolver();
    QString code = "keep";
    r.MajCanaCodeConstTKR("RAIL.KAN", code);
    EXPECT_EQ(code, "RAIL1");
    // Set back once after the hit; the three misses that follow leave it alone, so each can be
    // checked against the same value.
    code = "keep";
    r.MajCanaCodeConstTKR("autre.kan", code);
    EXPECT_EQ(code, "keep");
    r.MajCanaCodeConstTKR("rail.kas", code);
    EXPECT_EQ(code, "keep");
    r.MajCanaCodeConstTKR("rail.txt", code);
    EXPECT_EQ(code, "keep");
    r.MajCanaCodeConstTKR("AUTRE.kas", code);
    EXPECT_EQ(code, "RAIL2");
}
