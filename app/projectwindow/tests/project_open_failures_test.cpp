// Project files that cannot be read whole: a file cut short says what it
// lost before any question about it; a file the user may not read says so;
// the temporary files a killed save left beside a project go at its opening.
#include "projectwindow/mdi_child.h"
#include "projectwindow/open_failure.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "circuits/list_circuits.h"
#include "helpers/fer_exceptions.h"
#include "sample_project_fixture.h"
#include "platform/files/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

using namespace fer;
using namespace fer::test;

namespace {

struct OpenFailures : ProjectFolderTest {
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        answer = mrYes;
    }
};

// The first message of an opening of the sample cut to `keep` bytes.
QString firstMessageOfCut(OpenFailures& t, const std::function<qint64(const QByteArray&)>& keep)
{
    const QString path = CopySample(t.dir);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray whole = f.readAll();
    f.close();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(whole.left(keep(whole)));
    f.close();
    TMDIChild doc;
    try {
        doc.SetFileName(path);
    } catch (const EFerError&) {
        // Whether it opens after the questions does not matter here.
    }
    return t.shown.isEmpty() ? QString() : t.shown.constFirst();
}

TEST_F(OpenFailures, AFileCutAtHalfSaysSoBeforeAnyQuestion)
{
    const QString first = firstMessageOfCut(*this, [](const QByteArray& f) { return f.size() / 2; });
    EXPECT_TRUE(first.contains(QStringLiteral("tronqué"))) << shown.join(QLatin1Char('|')).toStdString();
}

TEST_F(OpenFailures, AFileCutInItsRecordsSaysHowManyCouldNotBeRead)
{
    const QString first = firstMessageOfCut(*this, [](const QByteArray& f) {
        // Half-way through the record area.
        return kFixedPartSize + (ScanChunks(f).recordAreaEnd - kFixedPartSize) / 2;
    });
    EXPECT_TRUE(first.contains(QStringLiteral("tronqué"))) << shown.join(QLatin1Char('|')).toStdString();
    // The sample counts 7 circuits; some of them lie past the cut.
    EXPECT_TRUE(first.contains(QStringLiteral("circuits"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("sur 7"))) << first.toStdString();
}

TEST_F(OpenFailures, AWholeFileSaysNothingOfTheKind)
{
    TMDIChild doc;
    doc.SetFileName(CopySample(dir));
    for (const QString& s : shown)
        EXPECT_FALSE(s.contains(QStringLiteral("tronqué"))) << s.toStdString();
    EXPECT_EQ(doc.Circuits().Count(), 7);
}

// Run as the superuser, the file is read under an ordinary user's identity.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : m_root(::geteuid() == 0)
    {
        if (m_root)
            m_ok = ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser()
    {
        if (m_root && m_ok)
            (void)!::seteuid(0);
    }

private:
    bool m_root;
    bool m_ok = true;
};

TEST_F(OpenFailures, AFileWithoutReadPermissionSaysItCannotBeRead)
{
    const QString path = CopySample(dir);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // The folder stays reachable for the ordinary user.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ExeOther | QFileDevice::ReadOther);
    QString text;
    {
        AsOrdinaryUser user;
        text = OpenFailureText(path);
    }
    EXPECT_TRUE(text.contains(QStringLiteral("ne peut pas être lu"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("droit"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Unknown error")));
    EXPECT_TRUE(OpenFailureText(dir.filePath("absent.afr")).contains(QStringLiteral("n'existe pas")));
}

TEST_F(OpenFailures, AnOpeningRemovesTheStaleTemporaryFilesOfItsProject)
{
    const QString path = CopySample(dir);
    const QString stale = dir.filePath(".Exemple.afr.q7Rt2z");
    ASSERT_TRUE(QFile::copy(path, stale));
    const QString other = dir.filePath(".Autre.afr.q7Rt2z");
    ASSERT_TRUE(QFile::copy(path, other));
    TMDIChild doc;
    doc.SetFileName(path);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(other));
}

} // namespace
