// The pictures of a project saved under a new name in another folder: each is
// copied beside the new file under the new name, whatever the folders above
// the project or the picture are called (one holding the project's name
// among them), and a picture that cannot follow is named in one message.
#include "helpers/message_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "project_file_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

struct OutsideFilesCopy : ::testing::Test {
    QTemporaryDir dir;
    QStringList messages;

    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            messages << s.instruction + QLatin1Char('|') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    void TearDown() override { platform::DialogTestHook::reset(); }

    // The project `file` (below the test's folder), opened, with the diagram
    // pictures `stored` (their names as the project keeps them).
    std::unique_ptr<TMDIChild> OpenWithPictures(const QString& file, const QStringList& stored)
    {
        QString path = dir.filePath(file);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        WriteProjectFile(QFileInfo(path).absolutePath(), QFileInfo(path).fileName());
        auto child = std::make_unique<TMDIChild>();
        bool readOnly = false;
        if (!child->OpenDocument(path, readOnly, false)) {
            ADD_FAILURE() << "not opened: " << messages.join("\n").toStdString();
            return nullptr;
        }
        child->SetDocState(tsOperational);
        const QString connection = QStringLiteral("pictures-fixture");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
            db.setDatabaseName(child->FWork.cfg);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec("CREATE TABLE ImagesDoc (FileName TEXT, DistributionGUID TEXT, CircuitGUID TEXT)"));
            for (int i = 0; i < stored.size(); ++i) {
                q.prepare("INSERT INTO ImagesDoc VALUES (?, 'a', ?)");
                q.addBindValue(stored[i]);
                q.addBindValue(QString::number(i));
                EXPECT_TRUE(q.exec()) << stored[i].toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return child;
    }

    // The files below `folder` of the test's folder, by their path there.
    QStringList FilesBelow(const QString& folder) const
    {
        const QDir top(dir.filePath(folder));
        QStringList files;
        QDirIterator it(top.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << top.relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

} // namespace

// The project's name in a folder above the project, in the new project's
// folder or in the picture's own folder: only the picture's file name takes
// the new name, so every copy lands in the new folder and none is lost.
TEST_F(OutsideFilesCopy, OnlyThePicturesOwnNameTakesTheNewNameWhateverTheFoldersAreCalled)
{
    const struct {
        const char* label;
        const char* project; // below the test's folder
        const char* saved;   // the new name, below the test's folder
        QStringList stored;  // the pictures as the project keeps them
        QStringList written; // what the new folder holds after the save, below it
    } cases[] = {
        {"a folder above named after the project", "Usine/Usine.afr", "Usine/v2/Atelier.afr",
         {"$[CURAFR]\\img\\Usine-1.png"}, {"Atelier.afr", "img/Atelier-1.png"}},
        {"a folder above whose name holds the project's", "projets/Proj.afr", "projets/autre/Other.afr",
         {"$[CURAFR]\\img\\Proj-1.png"}, {"Other.afr", "img/Other-1.png"}},
        {"the same, the case aside", "PROJ/Proj.afr", "PROJ/v2/Other.afr", {"$[CURAFR]\\Proj-1.png"},
         {"Other.afr", "Other-1.png"}},
        {"the picture's own folder named after the project", "a/Usine.afr", "b/Atelier.afr",
         {"$[CURAFR]\\Usine\\Usine-1.png"}, {"Atelier.afr", "Usine/Atelier-1.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        messages.clear();
        auto child = OpenWithPictures(QLatin1String(c.project), c.stored);
        ASSERT_TRUE(child);
        const QString from = QFileInfo(dir.filePath(c.project)).absolutePath();
        for (QString stored : c.stored) {
            const QString picture = from + stored.remove(QStringLiteral("$[CURAFR]")).replace('\\', '/');
            ASSERT_TRUE(QDir().mkpath(QFileInfo(picture).absolutePath()));
            WriteAll(picture, "image");
        }
        const QStringList before = FilesBelow(QFileInfo(QLatin1String(c.project)).path());
        QString target = dir.filePath(c.saved);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        ASSERT_TRUE(child->WriteFile(target)) << messages.join("\n").toStdString();
        const QString to = QFileInfo(QLatin1String(c.saved)).path();
        QStringList written = FilesBelow(to);
        written.removeIf([](const QString& f) { return !f.endsWith(".afr") && !f.endsWith(".png"); });
        QStringList expected = c.written;
        expected.sort();
        EXPECT_EQ(written, expected);
        for (const QString& w : c.written)
            if (w.endsWith(".png")) {
                EXPECT_EQ(ReadAll(QDir(dir.filePath(to)).filePath(w)), "image") << w.toStdString();
            }
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        // The old project's pictures stay where they were.
        for (const QString& f : before)
            if (f.endsWith(".png")) {
                EXPECT_EQ(ReadAll(QDir(from).filePath(f)), "image") << f.toStdString();
            }
    }
}

// A picture that cannot follow the project (missing, or whose copy would lie
// outside the new folder) is named in one message after the save; the others
// are copied, and the save is done.
TEST_F(OutsideFilesCopy, APictureThatCannotFollowIsNamedAndTheOthersAreCopied)
{
    auto child = OpenWithPictures("Usine/Usine.afr", {"$[CURAFR]\\img\\Usine-1.png", "$[CURAFR]\\img\\Usine-2.png",
                                                      "$[CURAFR]\\..\\commun\\Usine-3.png"});
    ASSERT_TRUE(child);
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Usine/img")));
    WriteAll(dir.filePath("Usine/img/Usine-1.png"), "un");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("commun")));
    WriteAll(dir.filePath("commun/Usine-3.png"), "trois");
    QString target = dir.filePath("Usine/v2/Atelier.afr");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
    ASSERT_TRUE(child->WriteFile(target)) << messages.join("\n").toStdString();
    EXPECT_EQ(ReadAll(dir.filePath("Usine/v2/img/Atelier-1.png")), "un");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Usine/commun/Atelier-3.png")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("commun/Atelier-3.png")));
    ASSERT_EQ(messages.size(), 1) << messages.join("\n").toStdString();
    const QString said = messages.front();
    EXPECT_TRUE(said.contains(dir.filePath("Usine/v2/Atelier.afr"))) << said.toStdString();
    EXPECT_TRUE(said.contains(dir.filePath("Usine/img/Usine-2.png") + " : fichier introuvable")) << said.toStdString();
    EXPECT_TRUE(said.contains(dir.filePath("commun/Usine-3.png") + " : sa copie ")) << said.toStdString();
    EXPECT_FALSE(said.contains("Usine-1.png")) << said.toStdString();
}
