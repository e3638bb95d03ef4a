// The "Base de données" window: the kinds the standard in force shows, the
// files of a kind and which of them are read-only, the record count of a
// file, the maintenance mode and the unlock of one file by the access code.
#include "catalogues/catalogue_files_form.h"
#include "catalogues/catalogue_files_manager.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <set>

using namespace fer;

namespace {

// Opening with WriteOnly creates the file or empties an existing one, but does not create its
// folder. ASSERT_TRUE needs a void function and leaves only this helper, so the calling test runs
// on after a failed open.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The version has to be the current one of the kind the file is written for (5 for .dmd, 3 for
// .zge), otherwise the file counts as an earlier layout, as Old.zge does in the last test.
QByteArray headerOf(const char* maker, std::uint8_t version)
{
    TEnTeteDis h;
    h.Fabricant = maker;
    h.Titre = "Catalogue";
    h.Signature = kIdFicBaseSignature;
    h.Version = version;
    return WriteEnTeteDis(h);
}

class CatalogueFiles : public ::testing::Test {
protected:
    // The folders must exist before the first writeFile. Both paths end in a slash because file
    // names are simply appended to them. The tests below depend on the exact sizes and makers
    // written here.
    void SetUp() override
    {
        platform::test_support::app();
        ASSERT_TRUE(dir.isValid());
        base = dir.path() + QStringLiteral("/Base/");
        cfg = dir.path() + QStringLiteral("/Cfg/");
        QDir().mkpath(base);
        QDir().mkpath(cfg);
        // A maker's breaker file: two records and a short tail.
        writeFile(base + QStringLiteral("Acme25kA.dmi"),
                  headerOf("ACME", 5) + QByteArray(2 * 769, '\0') + QByteArray(100, '\1'));
        // The header names no maker, so only the file name makes this a user file. Mine.fsb below
        // is the opposite case: an ordinary name with "User" as maker.
        writeFile(base + QStringLiteral("User.dmd"), headerOf("", 5) + QByteArray(769, '\0'));
        // Fuses: a maker's, one whose maker is "User", and none named User.
        writeFile(base + QStringLiteral("Brand.fsb"), headerOf("BRAND", 4) + QByteArray(207, '\0'));
        writeFile(base + QStringLiteral("Mine.fsb"), headerOf("User", 4) + QByteArray(207, '\0'));
        // Three whole records of 8 bytes under a version 3 header, so this file is already in the
        // current layout and showing it must not change it.
        writeFile(base + QStringLiteral("Gen.zge"), headerOf("ACME", 3) + QByteArray(3 * 8, '\0'));
        // A .cst file has no header: 19 bytes are two records of 7 and a tail of 5 that must not
        // be counted.
        writeFile(base + QStringLiteral("Liste.cst"), QByteArray(2 * 7 + 5, 'x'));
    }

    // The result is empty both for a kind that is not listed and for a listed kind without files;
    // tests that must tell these apart call KindNode themselves. The order is the model's, and the
    // comparisons below check it too.
    QStringList filesOf(const TFichiersDBModel& model, int kind) const
    {
        QStringList names;
        if (const TCatalogueKindNode* node = model.KindNode(kind))
            for (const TMyRec& f : node->Files)
                names << f.Text;
        return names;
    }

    // The loop goes by reference, so the pointer leads into the model's own list and holds only as
    // long as that list is neither refilled nor destroyed. Null means that the kind or the name is
    // not there.
    const TMyRec* fileOf(const TFichiersDBModel& model, int kind, const QString& name) const
    {
        if (const TCatalogueKindNode* node = model.KindNode(kind))
            for (const TMyRec& f : node->Files)
                if (f.Text == name)
                    return &f;
        return nullptr;
    }

    // The folder is deleted with the fixture, and each test gets a fixture of its own, so a file
    // added by one test is not seen by another.
    QTemporaryDir dir;
    QString base, cfg;
};

TEST(CatalogueKindsTable, ExtensionsBecomeMasksAndSizesMatchTheHeaderKinds)
{
    EXPECT_EQ(CatalogueKindMask(QStringLiteral(".dmi;.dmd")), QStringLiteral("*.dmi;*.dmd"));
    EXPECT_EQ(CatalogueKindMask(QString()), QString());
    // Every kind with files agrees with the record size the catalogue readers use.
    for (const TCatalogueKind& kind : CatalogueKinds()) {
        // Only the first extension of a kind is compared; for ".dmi;.dmd" that is ".dmi".
        const QString first = QString::fromUtf8(kind.Extensions).section(QLatin1Char(';'), 0, 0);
        // Kinds without an extension and the ones named here are left out of the comparison. A
        // kind newly added to the table is compared unless its first extension is added to this
        // list.
        if (first.isEmpty() || first == QStringLiteral(".irve") || first == QStringLiteral(".cst") ||
            first == QStringLiteral(".ptc") || first == QStringLiteral(".nco") || first == QStringLiteral(".nrm") ||
            first == QStringLiteral(".pse") || first == QStringLiteral(".cof"))
            continue;
        EXPECT_EQ(GetRecordSizeOfFicExt(first), kind.RecordSize) << kind.Titre;
        EXPECT_EQ(int(NumVersionDe(first)), kind.HeaderVersion) << kind.Titre;
    }
}

// Which kinds are listed: the maintenance mode lists all thirty; otherwise the
// standard's frequency code decides for the fuses, motor breakers, generators,
// trunking and shelves.
TEST_F(CatalogueFiles, KindsListedFollowTheModeAndTheStandard)
{
    // The two sets are samples of kind numbers, not the full lists; a number in neither set is
    // simply not checked for that case.
    struct Case {
        bool maintenance, dc;
        std::set<int> shown, hidden;
    };
    // Kinds 9, 13 and 21 show the rule: listed in the first case, hidden in the second by the dc
    // flag, and listed again in the third, where the maintenance mode overrides that flag.
    const Case cases[] = {
        {false, false, {0, 1, 7, 8, 9, 12, 13, 18, 21, 29}, {6, 20, 22, 23, 24, 26, 27, 28}},
        {false, true, {0, 7, 8, 12}, {9, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24, 6}},
        {true, true, {6, 9, 13, 20, 21, 22, 24, 26, 27, 28}, {}},
    };
    for (const Case& c : cases) {
        TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
        model.BuildKindsTree(c.maintenance, c.dc);
        for (int k : c.shown)
            EXPECT_NE(model.KindNode(k), nullptr) << "kind " << k << " maintenance " << c.maintenance << " dc " << c.dc;
        for (int k : c.hidden)
            EXPECT_EQ(model.KindNode(k), nullptr) << "kind " << k << " maintenance " << c.maintenance << " dc " << c.dc;
        if (c.maintenance) {
            EXPECT_EQ(model.Nodes().size(), size_t(kCatalogueKindCount));
        }
    }
}

TEST_F(CatalogueFiles, MakersFilesAreReadOnlyAndUserFilesEditable)
{
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    model.BuildKindsTree(false, false);
    EXPECT_EQ(filesOf(model, 8), (QStringList{QStringLiteral("Acme25kA.dmi"), QStringLiteral("User.dmd")}));
    // Stops the test here if the file is missing, since the next lines dereference the pointer
    // without a check.
    ASSERT_NE(fileOf(model, 8, QStringLiteral("Acme25kA.dmi")), nullptr);
    EXPECT_TRUE(fileOf(model, 8, QStringLiteral("Acme25kA.dmi"))->Pass);
    EXPECT_FALSE(fileOf(model, 8, QStringLiteral("User.dmd"))->Pass);
    // The fuses list user files only (by name or by maker), a maker's is left out.
    model.FillKindNode(*model.KindNodeToFill(12));
    // SetUp wrote no User.fsb, yet the list must hold it: the model offers the user file of this
    // kind even when it is not on disk. The list is compared exactly, so a fill that left a name
    // twice would fail.
    EXPECT_EQ(filesOf(model, 12), (QStringList{QStringLiteral("Mine.fsb"), QStringLiteral("User.fsb")}));
    for (const TMyRec& f : model.KindNode(12)->Files)
        EXPECT_FALSE(f.Pass) << f.Text.toStdString();

    // The maintenance mode lists every file, the maker's still read-only.
    TFichiersDBModel all(base, cfg, QStringLiteral("qorpte"));
    all.BuildKindsTree(true, false);
    EXPECT_EQ(filesOf(all, 12),
              (QStringList{QStringLiteral("Brand.fsb"), QStringLiteral("Mine.fsb"), QStringLiteral("User.fsb")}));
    EXPECT_TRUE(fileOf(all, 12, QStringLiteral("Brand.fsb"))->Pass);
    EXPECT_FALSE(fileOf(all, 12, QStringLiteral("Mine.fsb"))->Pass);
    // A kind whose folder holds nothing: a root without files.
    ASSERT_NE(all.KindNode(4), nullptr);
    EXPECT_TRUE(all.KindNode(4)->Files.empty());
    EXPECT_EQ(TFichiersDBModel::KindLines(*all.KindNode(4)).value(0), QStringLiteral("Nombre de fichiers : 0"));
    EXPECT_FALSE(TFichiersDBModel::CanExpand(1));
}

TEST_F(CatalogueFiles, RecordCountIgnoresAShortLastRecordAndMissingFilesShowNoCount)
{
    // The empty access code does not matter here, because BuildKindsTree is given the maintenance
    // mode directly. That mode is needed for kind 26, which is hidden otherwise.
    TFichiersDBModel model(base, cfg, QString());
    model.BuildKindsTree(true, false);
    struct Case {
        int kind;
        const char* name;
        bool exists;
        int count;
        bool header;
    };
    // Acme25kA.dmi holds 166 + 2 * 769 + 100 bytes; the 100 left over are dropped and 2 remains.
    // GetNbElementFic is stricter with a file that has a header: it answers -1 for an incomplete
    // record.
    for (const Case& c : {Case{8, "Acme25kA.dmi", true, 2, true}, Case{8, "User.dmd", true, 1, true},
                          Case{21, "Gen.zge", true, 3, true}, Case{26, "Liste.cst", true, 2, false}, Case{12, "User.fsb", false, 0, false}}) {
        const TMyRec* rec = fileOf(model, c.kind, QString::fromLatin1(c.name));
        ASSERT_NE(rec, nullptr) << c.name;
        const TCatalogueFileInfo info = TFichiersDBModel::FileInfo(*rec);
        EXPECT_EQ(info.Exists, c.exists) << c.name;
        EXPECT_EQ(info.NbDB, c.count) << c.name;
        EXPECT_EQ(info.HasHeader, c.header) << c.name;
    }
    // The start is compared as a whole, which fixes the order of the first lines; the 5 after the
    // name agrees with the version SetUp put in the header. The maker may stand anywhere in the
    // text.
    const QString hint = TFichiersDBModel::FileHint(*fileOf(model, 8, QStringLiteral("Acme25kA.dmi")));
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Fichier : Acme25kA.dmi-5\nFormat : Pravelo V4\nNb élém. : 2")))
        << hint.toStdString();
    EXPECT_TRUE(hint.contains(QStringLiteral("Fabricant : ACME"))) << hint.toStdString();
}

TEST_F(CatalogueFiles, AccessCodeUnlocksOnlyWhenItMatches)
{
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    model.BuildKindsTree(false, false);
    // A copy, so Unlock clears Pass on this record only and the one in the model stays protected.
    TMyRec rec = *fileOf(model, 8, QStringLiteral("Acme25kA.dmi"));
    // Near misses: nothing, one letter short, a trailing space, another word. The space shows that
    // the answer is not trimmed, while the mixed-case code further down shows that case is
    // ignored.
    for (const char* wrong : {"", "qorpt", "qorpte ", "autre"}) {
        EXPECT_FALSE(model.Unlock(rec, QString::fromLatin1(wrong))) << wrong;
        EXPECT_TRUE(rec.Pass) << wrong;
    }
    EXPECT_TRUE(model.Unlock(rec, QStringLiteral("QorPTE")));
    EXPECT_FALSE(rec.Pass);
    // No code set: nothing unlocks, not even an empty answer.
    TFichiersDBModel none(base, cfg, QString());
    // Taken from the first model because the second has not built its tree; Unlock works with the
    // code of its own model on whatever record it is given.
    TMyRec other = *fileOf(model, 8, QStringLiteral("Acme25kA.dmi"));
    EXPECT_FALSE(none.Unlock(other, QString()));
}

// The window: Shift at opening asks the code once; a wrong one says so and
// leaves the mode off; Shift on a protected file asks it for that file only.
TEST_F(CatalogueFiles, WindowAsksTheCodeOnlyWithShiftAndAWrongCodeUnlocksNothing)
{
    platform::ScopedDialogAnswers answers;
    QStringList asked;
    QString answer;
    // Replaces the prompt for the whole test. Each call adds one entry to the list, so its size is
    // the number of times the code was asked, and the current answer is handed back as if typed.
    CatalogueAccessCodePrompt() = [&](QWidget*, QString& code) {
        asked << answer;
        code = answer;
        return true;
    };
    struct Case {
        bool shift;
        const char* code;
        bool maintenance;
        int prompts;
    };
    // The first case holds the right code but no Shift, so the mode must stay off without a
    // prompt. The second shows that a wrong code is not asked for again.
    for (const Case& c : {Case{false, "qorpte", false, 0}, Case{true, "faux", false, 1}, Case{true, "qorpte", true, 1}}) {
        asked.clear();
        answer = QString::fromLatin1(c.code);
        TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
        // The prompt comes up inside the constructor, so the answer has to be set before this
        // line. The result is stored in the model, where the next checks read it.
        TFichiersDB form(nullptr, model, false, c.shift);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Base de données"));
        EXPECT_EQ(model.AllSpreadVisibles(), c.maintenance) << c.code;
        EXPECT_EQ(asked.size(), c.prompts) << c.code;
        EXPECT_EQ(form.Tree()->topLevelItemCount(), int(model.Nodes().size()));
    }
    const auto wrongCodeShown = [] {
        for (const platform::DialogSnapshot& s : platform::DialogTestHook::shown())
            if ((s.instruction + s.content).contains(QStringLiteral("Mauvais mot de passe")))
                return true;
        return false;
    };
    // Checked before the wrong answer given for a single file further down, so the message found
    // here can only come from opening the window.
    EXPECT_TRUE(wrongCodeShown());

    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    asked.clear();
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("Acme25kA.dmi"), false));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(form.Current()->Pass);
    EXPECT_TRUE(form.InfoText().contains(QStringLiteral("Nombre d'éléments : 2"))) << form.InfoText().toStdString();
    EXPECT_TRUE(form.InfoText().contains(QStringLiteral("Lecture seule")));
    answer = QStringLiteral("non");
    // The selection succeeds even though the code is refused; only the protection of the file
    // stays as it was.
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("Acme25kA.dmi"), true));
    EXPECT_TRUE(form.Current()->Pass);
    answer = QStringLiteral("qorpte");
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("Acme25kA.dmi"), true));
    EXPECT_FALSE(form.Current()->Pass);
    EXPECT_TRUE(form.InfoText().contains(QStringLiteral("Modifiable")));
    // Unlocked once, it is not asked again; the other maker's files stay locked.
    asked.clear();
    ASSERT_TRUE(form.SelectFile(8, QStringLiteral("Acme25kA.dmi"), true));
    EXPECT_TRUE(asked.isEmpty());
    // An empty name selects the kind itself, and the text then describes the kind instead of a
    // file.
    ASSERT_TRUE(form.SelectFile(8, QString(), false));
    EXPECT_TRUE(form.InfoText().contains(QStringLiteral("Nombre de fichiers : 2"))) << form.InfoText().toStdString();
    // The replacement refers to local variables of this test, so it must not stay in place after
    // they are gone.
    CatalogueAccessCodePrompt() = nullptr;
}

// A generator file of an earlier layout is upgraded when it is shown; the
// main window then reads the catalogue lists again.
TEST_F(CatalogueFiles, ShowingAnOldFileUpgradesItAndMarksTheCataloguesChanged)
{
    platform::ScopedDialogAnswers answers;
    TEnTeteDis h;
    h.Fabricant = "ACME";
    h.Signature = kIdFicBaseSignature;
    h.Version = 2;
    // Two records of the earlier 6-byte layout under a version 2 header, 178 bytes in all. The
    // file has to be there before the window lists the folder, or it could not be selected.
    writeFile(base + QStringLiteral("Old.zge"), WriteEnTeteDis(h) + QByteArray(2 * 6, '\1'));
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    // The control case: a file already at version 3 is shown first and must leave the change mark
    // off, so the mark seen afterwards comes from the old file.
    ASSERT_TRUE(form.SelectFile(21, QStringLiteral("Gen.zge"), false));
    EXPECT_FALSE(model.ModifGlobale());
    ASSERT_TRUE(form.SelectFile(21, QStringLiteral("Old.zge"), false));
    EXPECT_TRUE(model.ModifGlobale());
    EXPECT_TRUE(form.InfoText().contains(QStringLiteral("Nombre d'éléments : 2"))) << form.InfoText().toStdString();
    // The upgrade is written back to disk: each record grows from 6 to 8 bytes and the file from
    // 178 to 182.
    EXPECT_EQ(QFileInfo(base + QStringLiteral("Old.zge")).size(), kEnTeteDisSize + 2 * 8);
}

} // namespace
