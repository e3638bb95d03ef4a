// The box of a refused save is a modal box over the main window: the project
// window under it reads as it was, its editing bar painted as the save left it.
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/event_counter.h"
#include "platform/testing/state_wait.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "sample_projects_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <optional>

using namespace fer;

namespace {

class RefusedSaveBox : public fer::test_support::SampleProjectsFixture {
protected:
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
};

// A project opened read-only and saved in place: the save is refused with a
// box; the box is shown as a modal dialog over the main window, and the
// editing bar's designation, asked to paint under it, paints.
TEST_F(RefusedSaveBox, TheEditingBarPaintsUnderTheBoxOfASaveRefused)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("lecture.afr"));
    ASSERT_NE(child, nullptr);
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    QLineEdit* designation = frame->EditingBar()->Designation();
    child->SetAffModified(true);
    child->FOnlyRead = true;
    QStringList said;
    std::optional<bool> paintedUnderTheBox;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        said << s.instruction;
        QDialog box(&w);
        box.setModal(true);
        QTimer::singleShot(0, &box, [&] {
            platform::test_support::EventCounter paints(QEvent::Paint);
            designation->installEventFilter(&paints);
            designation->update();
            paintedUnderTheBox = platform::test_support::EventsUntil([&] { return paints.count > 0; });
            designation->removeEventFilter(&paints);
            box.accept();
        });
        box.exec();
        return platform::DialogAnswer{mrNo, std::nullopt, QString()};
    });
    EXPECT_FALSE(w.ActFileSaveExecute(*child));
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.front().contains(QStringLiteral("lecture seule"))) << said.front().toStdString();
    ASSERT_TRUE(paintedUnderTheBox.has_value());
    EXPECT_TRUE(*paintedUnderTheBox);
    EXPECT_TRUE(frame->updatesEnabled());
}

} // namespace
