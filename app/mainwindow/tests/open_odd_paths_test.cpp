// "Ouvrir" on a name where no readable project file stands: the window says
// what stands there (a folder, a named pipe, a link that leads to a device or
// nowhere) without waiting on it, opens nothing, and leaves it as it is.
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"
#include "sample_projects_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <functional>

#include <sys/stat.h>

using namespace fer;
using namespace platform::test_support;

namespace {

class OpenSpecialPaths : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        answerDialogsWith(mrOk);
    }
};

TEST_F(OpenSpecialPaths, WhatIsNoReadableFileIsToldAndLeftAsItIs)
{
    TMainFerlan5& w = shown();
    const QString outside = projects + QStringLiteral("ailleurs");
    ASSERT_TRUE(QDir().mkpath(outside));
    // Each row's `make` creates its node at the path it is given and returns false if it cannot;
    // `words` is the fragment the dialog must then contain. The link rows keep their target under
    // `outside`, and absent.afr is never created, so the last link dangles.
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* words;
    } cases[] = {
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, "c'est un dossier"},
        {"a named pipe", [](const QString& p) { return MakePipe(p); }, "fichier spécial (tube nommé)"},
        {"a link to a device",
         [&](const QString& p) { return MakeDevice(outside + "/dev") && MakeLink(outside + "/dev", p); },
         "fichier spécial (périphérique)"},
        {"a dangling link", [&](const QString& p) { return MakeLink(outside + "/absent.afr", p); }, "n'existe pas"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number advances even for a skipped row, so the folder is special1.afr and the
        // dangling link special4.afr.
        const QString path = projects + QStringLiteral("special%1.afr").arg(++n);
        if (!c.make(path)) {
            std::printf("skipped: %s cannot be made here\n", c.name);
            continue;
        }
        // lstat describes a link itself; stat would follow it and fail on the dangling one.
        struct stat before {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        dialogs.clear();
        {
            // Opening a pipe for reading can block until a writer appears, so the guard's scope
            // holds just this call.
            const HangGuard guard("an opening of what is no readable file");
            EXPECT_EQ(w.OpenOrCreateDocument(path, false, false), nullptr);
        }
        // Stops the test here on an empty list, because first() below needs an element.
        ASSERT_EQ(dialogs.size(), 1) << dialogs.join("|").toStdString();
        EXPECT_TRUE(dialogs.first().contains(QStringLiteral("l'affaire ne peut pas être ouverte : ")))
            << dialogs.first().toStdString();
        EXPECT_TRUE(dialogs.first().contains(QString::fromUtf8(c.words))) << dialogs.first().toStdString();
        EXPECT_TRUE(dialogs.first().contains(path)) << dialogs.first().toStdString();
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        // The mode carries the node's type as well as its permissions; the inode also reveals a
        // replacement of the same type.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    // The loop compared only the link, so its target is checked here, unless no device could be
    // made.
    if (QFileInfo::exists(outside + "/dev")) {
        EXPECT_TRUE(IsStillDevice(outside + "/dev"));
    }
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
}

} // namespace
