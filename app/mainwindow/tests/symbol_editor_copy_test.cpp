// The symbol editor on a project's library works on a copy: a copy that
// cannot be made starts no editor, and only a library the editor wrote is
// copied back over the project's.
#include "mainwindow/launch_wait.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/registry/registry.h"
#include "platform/testing/state_wait.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class SymbolEditorCopy : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // An editor registered on the machine.
        editor = root + QStringLiteral("/RuDize32.exe");
        QFile program(editor);
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\RuDize32.exe"), true));
        reg.WriteString(QString(), editor);
        reg.CloseKey();
        platform::AnswerDialogsWith(dialogs, 0);
    }
    void TearDown() override
    {
        TLaunchWait::StartHook = nullptr;
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // Runs the events until `done`.
    static void Wait(const bool& done) { platform::test_support::EventsUntil([&done] { return done; }); }
    QString editor;
    QStringList dialogs;
};

TEST_F(SymbolEditorCopy, ALibraryThatCannotBeCopiedStartsNoEditor)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("biblio.afr"));
    ASSERT_NE(child, nullptr);
    int starts = 0;
    TLaunchWait::StartHook = [&](const QString&, const QStringList&) {
        ++starts;
        return true;
    };
    // The project's working library is gone (a full disk, a removed folder).
    const QString library = child->FWork.bib;
    ASSERT_TRUE(QFile::remove(library));
    dialogs.clear();
    w.RunCommand(QStringLiteral("ActDispBibAfr"), nullptr);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(starts, 0);
    ASSERT_EQ(dialogs.size(), 1) << dialogs.join("\n--\n").toStdString();
    EXPECT_TRUE(dialogs[0].contains(QStringLiteral("n'a pas pu être copiée"))) << dialogs[0].toStdString();
    EXPECT_FALSE(QFile::exists(library)) << "nothing is written over the library";
}

// The end of an editor that only touched its file (or wrote it back
// unchanged) takes nothing back; one that wrote other content is told so.
TEST_F(SymbolEditorCopy, OnlyContentTheEditorWroteCountsAsChanged)
{
    const QString file = root + QStringLiteral("/Pravelo1.bib");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("symbols");
    }
    const struct {
        const char* what;
        QByteArray written; // empty: only touched
        bool changed;
    } cases[] = {{"touched", {}, false}, {"same content", "symbols", false}, {"edited", "symbols and more", true}};
    for (const auto& c : cases) {
        TLaunchWait::StartHook = [&](const QString&, const QStringList&) {
            QFile edited(file);
            if (!c.written.isEmpty()) {
                EXPECT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
                edited.write(c.written);
                edited.close();
            }
            EXPECT_TRUE(edited.open(QIODevice::ReadWrite));
            edited.setFileTime(QDateTime::currentDateTime().addSecs(30), QFileDevice::FileModificationTime);
            return true;
        };
        bool done = false, changed = !c.changed;
        TLaunchSettings s;
        s.tempRoot = root + QLatin1Char('/');
        TLaunchWait::Creer(editor, file, 3, nullptr, s, [&](TLaunchWait&, bool fileChanged) {
            done = true;
            changed = fileChanged;
        });
        Wait(done);
        EXPECT_TRUE(done) << c.what;
        EXPECT_EQ(changed, c.changed) << c.what;
    }
}

} // namespace
