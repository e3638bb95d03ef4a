// Working copies left by an earlier run: what the search lists, deletes and never touches.
#include "document/recovered_documents.h"
#include "document/project_window_routines.h"
#include "document/working_folder.h"
#include "platform/files/durable_file.h"
#include "records/certify.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

QByteArray WorkingCopyBytes(const QString& afrName)
{
    TCertify header{};
    header.Signature = fixedpart::kSignatureKW5;
    header.Version = 5;
    auto info = std::make_unique<TInfoAfr>();
    *info = TInfoAfr{};
    info->AfrName.setText(afrName);
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(info.get()), sizeof *info);
    bytes.append(QByteArray(64, 'r')); // records follow
    return bytes;
}

void Write(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes);
}

void SetAge(const QString& name, int secondsAgo)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

class RecoveredDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = QDir::fromNativeSeparators(GetTempPathForAfr());
        ASSERT_FALSE(root.isEmpty());
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        ASSERT_TRUE(outside.isValid());
    }
    void TearDown() override { QDir(root).removeRecursively(); }

    QString In(const QString& relative) const { return QDir(root).filePath(relative); }
    QString Out(const QString& relative) const { return QDir(outside.path()).filePath(relative); }

    QString root;
    QTemporaryDir outside;
};

TEST_F(RecoveredDocuments, ListsWorkingCopiesAndCleansOnlyTheirFolders)
{
    Write(In("FERa1/Usine.tmp"), WorkingCopyBytes(QStringLiteral("/home/etude/Usine.afr")));
    Write(In("FERa1/~AFx12.tmp"), "undo");
    Write(In("FERa1/vide.tmp"), {});
    Write(In("FERa1/autre.tmp"), QByteArray(100, 'x'));
    Write(In("FERa1/court.tmp"), QByteArray("kW5", 4).left(3));
    Write(In("FERa1/afrbib.bib"), "library");
    Write(In("FERb2/Document1.tmp"), WorkingCopyBytes(QString()));
    SetAge(In("FERb2/Document1.tmp"), 3600);
    // Not a working folder, and a link out of the root: neither is looked into.
    Write(In("Autre/vide.tmp"), {});
    Write(Out("ailleurs/vide.tmp"), {});
    Write(Out("ailleurs/Copie.tmp"), WorkingCopyBytes(QStringLiteral("x.afr")));
    ASSERT_TRUE(QFile::link(Out("ailleurs"), In("FERlink")));
    // A link to an empty file outside, inside a working folder, is not followed either.
    Write(Out("cible.tmp"), {});
    ASSERT_TRUE(QFile::link(Out("cible.tmp"), In("FERa1/lien.tmp")));

    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].workingCopy, In("FERa1/Usine.tmp"));
    EXPECT_EQ(docs[0].afrName, QStringLiteral("/home/etude/Usine.afr"));
    EXPECT_EQ(docs[0].Caption(), QStringLiteral("Usine.tmp\n[/home/etude/Usine.afr]"));
    EXPECT_EQ(docs[1].Caption(), QStringLiteral("Document1.tmp")); // the older one last, no project name
    EXPECT_EQ(docs[1].folder, QDir::cleanPath(In("FERb2")));

    struct Expect {
        QString name;
        bool exists;
    } files[] = {
        {In("FERa1/~AFx12.tmp"), false}, {In("FERa1/vide.tmp"), false},   {In("FERa1/autre.tmp"), false},
        {In("FERa1/court.tmp"), false},  {In("FERa1/afrbib.bib"), true},  {In("FERa1/Usine.tmp"), true},
        {In("Autre/vide.tmp"), true},    {Out("ailleurs/vide.tmp"), true}, {Out("cible.tmp"), true},
    };
    for (const Expect& e : files)
        EXPECT_EQ(QFileInfo::exists(e.name), e.exists) << e.name.toStdString();
}

TEST_F(RecoveredDocuments, AFolderOfARunningProgramIsLeftAloneUntilItsLockGoes)
{
    TWorkingFolder live;
    ASSERT_TRUE(CreateWorkingFolder(QStringLiteral("/p/Atelier.afr"), live));
    Write(live.tmpFileName, WorkingCopyBytes(QStringLiteral("/p/Atelier.afr")));
    Write(live.folder + QStringLiteral("~AFundo.tmp"), "undo");
    EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    EXPECT_TRUE(QFileInfo::exists(live.folder + QStringLiteral("~AFundo.tmp")));
    TRecoveredDocument forged;
    forged.folder = QDir::cleanPath(live.folder);
    EXPECT_FALSE(DeleteRecoveredDocument(forged));
    EXPECT_TRUE(QFileInfo::exists(live.tmpFileName));

    // The program ended without closing the project: its lock is gone, the folder stays.
    live.lock.reset();
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].afrName, QStringLiteral("/p/Atelier.afr"));
    EXPECT_TRUE(DeleteRecoveredDocument(docs[0]));
    EXPECT_FALSE(QFileInfo::exists(live.folder));
}

TEST_F(RecoveredDocuments, AWorkingCopyHeldOpenForWritingIsSkipped)
{
    Write(In("FERc3/Tenu.tmp"), WorkingCopyBytes(QString()));
    platform::TFileLock holder;
    ASSERT_TRUE(holder.Lock(In("FERc3/Tenu.tmp"), platform::TFileLock::TMode::Exclusive));
    EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    holder.Unlock();
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    // Opened again as a project (its window holds it): its folder is not deleted.
    ASSERT_TRUE(holder.Lock(docs[0].workingCopy, platform::TFileLock::TMode::Shared));
    EXPECT_FALSE(DeleteRecoveredDocument(docs[0]));
    EXPECT_TRUE(QFileInfo::exists(docs[0].workingCopy));
    holder.Unlock();
    EXPECT_TRUE(DeleteRecoveredDocument(docs[0]));
    EXPECT_FALSE(QFileInfo::exists(In("FERc3")));
}

TEST_F(RecoveredDocuments, AtMostTheLimitAreListedAndNothingOutsideTheRootIsDeleted)
{
    for (int i = 0; i < 4; ++i) {
        const QString name = In(QStringLiteral("FER%1/P%1.tmp").arg(i));
        Write(name, WorkingCopyBytes(QString()));
        SetAge(name, 100 * (4 - i)); // P3 is the most recent
    }
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root, 2);
    ASSERT_EQ(docs.size(), 2u);
    for (const TRecoveredDocument& d : docs)
        EXPECT_TRUE(QFileInfo::exists(d.workingCopy));

    Write(Out("FERx/Garde.tmp"), WorkingCopyBytes(QString()));
    struct Forged {
        QString folder;
    } forged[] = {{QDir::cleanPath(outside.path())}, {Out("FERx")}, {QDir::cleanPath(root)}, {In("FER0/../..")}, {QString()}};
    for (const Forged& f : forged) {
        TRecoveredDocument d;
        d.folder = f.folder;
        EXPECT_FALSE(DeleteRecoveredDocument(d)) << f.folder.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(Out("FERx/Garde.tmp")));
    EXPECT_TRUE(QFileInfo::exists(In("FER0/P0.tmp")));
}

} // namespace
