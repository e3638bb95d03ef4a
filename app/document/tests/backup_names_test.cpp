// Names of the files a save leaves beside its target.
#include "document/backup_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <unistd.h>

using namespace fer;

namespace {

// Checks the names a save derives from its target. The table cases compute each name while the
// table is built and compare it with a literal, with a set of paths standing in for the files on
// disk. The two later tests need real links: they lay out folders, files and symbolic links in a
// temporary folder, then ask which file a name leads to and where its side files go.
struct NameCase {
    const char* label;
    QString got;
    const char* expected;
};

// The set is moved into the closure, so the predicate owns its names and stays valid after the
// caller's set is gone. Names match as whole paths, letter for letter.
TFileExists Taken(std::set<QString> names)
{
    return [names = std::move(names)](const QString& n) { return names.count(n) > 0; };
}

// Both ends are included: 999 gives the 1000 names from 000 to 999. The width of 3 is a minimum
// padded with zeros, so 7 becomes 007.
std::set<QString> NumberedUpTo(int last)
{
    std::set<QString> s;
    for (int i = 0; i <= last; ++i)
        s.insert(QStringLiteral("/p/Proj-%1.afrbk").arg(i, 3, 10, QLatin1Char('0')));
    return s;
}

class BackupNames : public ::testing::TestWithParam<NameCase> {};

} // namespace

// Both sides are compared as bytes of text, since `expected` is a plain C string; two pointers
// would be compared by address.
TEST_P(BackupNames, FollowTheirRule) { EXPECT_EQ(GetParam().got.toStdString(), GetParam().expected); }

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores. The numbering rules differ by function: a numbered backup takes the first gap (000
// and 002 taken gives 001) and grows to four digits after 999, a recovery name starts again at 1
// even from [RECUP4], and a free target name counts on from its own number, (1) giving (2).
INSTANTIATE_TEST_SUITE_P(
    Table, BackupNames,
    ::testing::Values(
        NameCase{"simple", SimpleBackupName("/p/Proj.afr", false), "/p/Proj.~afr"},
        NameCase{"model", SimpleBackupName("/p/Modele.mdl", true), "/p/Modele.~mdl"},
        NameCase{"dotted_folder", SimpleBackupName("/p.v2/Proj", false), "/p.v2/Proj.~afr"},
        NameCase{"version", VersionBackupName("/p/Proj.afr", 5, 15), "/p/Proj_V515.afr"},
        NameCase{"first_numbered", NumberedBackupName("/p/Proj.afr", Taken({})), "/p/Proj-000.afrbk"},
        NameCase{"gap_numbered", NumberedBackupName("/p/Proj.afr", Taken({"/p/Proj-000.afrbk", "/p/Proj-002.afrbk"})),
                 "/p/Proj-001.afrbk"},
        NameCase{"after_999", NumberedBackupName("/p/Proj.afr", Taken(NumberedUpTo(999))), "/p/Proj-1000.afrbk"},
        NameCase{"index", IndexBackupName("/p/Proj.afr", "B"), "/p/Proj-B.afrbk"},
        NameCase{"index_with_separators", IndexBackupName("/p/Proj.afr", "../x"), "/p/Proj-.._x.afrbk"},
        NameCase{"index_dotdot", IndexBackupName("/p/Proj.afr", ".."), "/p/Proj-__.afrbk"},
        NameCase{"recovery", RecoveryName("/p/Usine.afr", Taken({})), "/p/Usine[RECUP].afr"},
        NameCase{"recovery_again", RecoveryName("/p/Usine[RECUP].afr", Taken({})), "/p/Usine[RECUP1].afr"},
        NameCase{"recovery_taken", RecoveryName("/p/Usine[RECUP].afr", Taken({"/p/Usine[RECUP1].afr"})),
                 "/p/Usine[RECUP2].afr"},
        NameCase{"recovery_numbered", RecoveryName("/p/Usine[RECUP4].afr", Taken({})), "/p/Usine[RECUP1].afr"},
        NameCase{"next_free", NextFreeTargetName("/p/Proj.afr", Taken({})), "/p/Proj(1).afr"},
        NameCase{"next_free_taken", NextFreeTargetName("/p/Proj.afr", Taken({"/p/Proj(1).afr"})), "/p/Proj(2).afr"},
        NameCase{"next_after_count", NextFreeTargetName("/p/Proj(1).afr", Taken({})), "/p/Proj(2).afr"},
        NameCase{"not_a_count", NextFreeTargetName("/p/Proj(a).afr", Taken({})), "/p/Proj(a)(1).afr"}),
    [](const auto& info) { return std::string(info.param.label); });

// The file a save writes for a name: a link followed to the file it leads to,
// each relative link read from the folder it stands in as it is on disk.
TEST(SavedFileName, FollowsLinksToTheFileTheyLeadTo)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The folder as the system names it (the temporary root may be a link).
    const QString root = QFileInfo(tmp.path()).canonicalFilePath();
    const auto path = [&](const char* name) { return root + QLatin1Char('/') + QLatin1String(name); };
    // `to` goes into the link as given, so a relative one is read from the link's own folder,
    // while `at` is placed under the root. The target need not exist for the link to be made.
    const auto link = [&](const char* to, const char* at) {
        QDir().mkpath(QFileInfo(path(at)).absolutePath());
        return ::symlink(to, QFile::encodeName(path(at)).constData()) == 0;
    };
    QDir().mkpath(path("real"));
    QFile f(path("real/Proj.afr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(link("../real/Proj.afr", "p/Proj.afr"));
    ASSERT_TRUE(link(QFile::encodeName(path("real/Proj.afr")).constData(), "abs/Proj.afr"));
    // A chain of two links: q/Lien.afr leads to p/Proj.afr, which leads to real/Proj.afr.
    ASSERT_TRUE(link("../p/Proj.afr", "q/Lien.afr"));
    ASSERT_TRUE(link("../../real/Proj.afr", "deep/sub/Proj.afr"));
    // Reached as via/Proj.afr, the link ../../real/Proj.afr must be read from deep/sub, which
    // climbs back to the root. Read from the path as typed, it would climb above the root.
    ASSERT_TRUE(link("deep/sub", "via"));
    // A link to a file not yet there still gives its target, real/Nouveau.afr, so the name is not
    // taken for the link itself.
    ASSERT_TRUE(link("../real/Nouveau.afr", "p/Nouveau.afr"));
    // These two links lead to each other and to no file; the expected answer is then the name as
    // it was given.
    ASSERT_TRUE(link("Boucle2.afr", "p/Boucle1.afr"));
    ASSERT_TRUE(link("Boucle1.afr", "p/Boucle2.afr"));
    const struct {
        const char* name;
        const char* written;
    } cases[] = {
        {"real/Proj.afr", "real/Proj.afr"},       {"p/Proj.afr", "real/Proj.afr"},
        {"abs/Proj.afr", "real/Proj.afr"},        {"q/Lien.afr", "real/Proj.afr"},
        {"via/Proj.afr", "real/Proj.afr"},        {"p/Nouveau.afr", "real/Nouveau.afr"},
        {"p/Boucle1.afr", "p/Boucle1.afr"},       {"p/Absent.afr", "p/Absent.afr"},
        {"p/../real/Proj.afr", "real/Proj.afr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SavedFileName(path(c.name)), path(c.written));
    }
}

// A project's side files stand beside the file its name leads to, named
// after that file: through a link of another name too.
TEST(ProjectSideFile, StandsBesideTheFileTheNameLeadsTo)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = QFileInfo(tmp.path()).canonicalFilePath();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/real")) && QDir().mkpath(root + QStringLiteral("/p")));
    // The dot inside the name shows that only the last suffix is replaced: Proj.v2.afr gives
    // Proj.v2.rap, not Proj.rap.
    QFile f(root + QStringLiteral("/real/Proj.v2.afr"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(::symlink("../real/Proj.v2.afr", QFile::encodeName(root + QStringLiteral("/p/Lien.afr")).constData()), 0);
    EXPECT_EQ(ProjectSideFile(root + QStringLiteral("/p/Lien.afr"), QStringLiteral(".rap")),
              root + QStringLiteral("/real/Proj.v2.rap"));
    EXPECT_EQ(ProjectSideFile(root + QStringLiteral("/real/Proj.v2.afr"), QStringLiteral(".sty")),
              root + QStringLiteral("/real/Proj.v2.sty"));
    EXPECT_EQ(ProjectSideFile(root + QStringLiteral("/p/Absent.afr"), QStringLiteral(".cfg")),
              root + QStringLiteral("/p/Absent.cfg"));
}
