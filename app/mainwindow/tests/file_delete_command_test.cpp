// "Supprimer..." of the file menu: after the confirmation a project file goes
// with its side files; a file that is not a project, or a project that cannot
// be deleted, is left where it is and the user is told why.
#include "helpers/message_dialogs.h"
#include "main_window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace fer;

namespace {

class FileDeleteCommand : public fer::test_support::ShownMainWindowFixture {
protected:
    void SetUp() override
    {
        ShownMainWindowFixture::SetUp();
        answerDialogsFrom(answer);
    }
    static void write(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    int answer = mrYes;
};

struct DeleteCommandCase {
    const char* label;
    const char* chosen;      // the name chosen in the dialog
    bool chosenIsFolder;     // a folder stands under that name
    int answer;              // the answer to the confirmation
    const char* message;     // the message shown after it, none when empty
    bool projectGone;        // the chosen file (and its side file) deleted
};

} // namespace

TEST_F(FileDeleteCommand, TheUserLearnsWhyAFileWasNotDeleted)
{
    const DeleteCommandCase cases[] = {
        {"a project", "affaire.afr", false, mrYes, "", true},
        {"a project, in capitals", "AFFAIRE.AFR", false, mrYes, "", true},
        {"answered No", "affaire.afr", false, mrNo, "", false},
        {"not a project", "notes.txt", false, mrYes, "n'est pas une affaire Pravelo", false},
        {"a folder named as a project", "dossier.afr", true, mrYes, "Impossible de supprimer l'affaire :", false},
        {"a project gone since it was chosen", "absent.afr", false, mrYes, "Impossible de supprimer l'affaire :",
         false},
    };
    for (const DeleteCommandCase& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString chosen = dir.filePath(QString::fromLatin1(c.chosen));
        const QString side = dir.filePath(QFileInfo(chosen).completeBaseName() + QStringLiteral(".rap"));
        const bool absent = QString::fromLatin1(c.chosen).startsWith(QLatin1String("absent"));
        if (c.chosenIsFolder)
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(c.chosen)));
        else if (!absent)
            write(chosen);
        write(side);
        window->ChooseFileToDelete = [&] { return chosen; };
        answer = c.answer;
        dialogs.clear();

        window->ActFileDeleteExecute();

        ASSERT_FALSE(dialogs.isEmpty());
        EXPECT_TRUE(dialogs.first().contains(QStringLiteral("Supprimer l'affaire :"))) << dialogs.first().toStdString();
        EXPECT_TRUE(dialogs.first().contains(chosen)) << dialogs.first().toStdString();
        if (*c.message) {
            ASSERT_EQ(dialogs.size(), 2) << dialogs.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(dialogs.last().contains(QString::fromUtf8(c.message))) << dialogs.last().toStdString();
            EXPECT_TRUE(dialogs.last().contains(chosen)) << dialogs.last().toStdString();
        } else {
            EXPECT_EQ(dialogs.size(), 1) << dialogs.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_EQ(QFileInfo::exists(chosen), !c.projectGone && !absent);
        EXPECT_EQ(QFileInfo::exists(side), !c.projectGone);
        if (c.chosenIsFolder) {
            EXPECT_TRUE(QFileInfo(chosen).isDir());
        }
    }
}
