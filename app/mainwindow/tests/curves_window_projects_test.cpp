// The "Courbes de sélectivité" window and the projects it shows: it lets go
// of a project that closes and follows the project opened again from the
// recent files; opened from a modal circuit sheet it answers the mouse while
// the sheet is open, and goes back to the main window when the sheet closes.
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_curve_pages.h"
#include "curves/sel_crb_form.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"
#include "services/selectivity_curves_display.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace fer;

namespace {

class CurvesWindowProjects : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        shown();
    }
    TSelCrbForm* curves() { return dynamic_cast<TSelCrbForm*>(window->SelCrbFrm()); }
    static TRecCir circuit(TMDIChild& child, const char* mark)
    {
        TRecCir rec{};
        EXPECT_TRUE(child.LitCir(QString::fromLatin1(mark), rec)) << mark;
        return rec;
    }
};

} // namespace

// A sheet's "Courbes", then Fichier › Fermer, then Fichiers récents › the same
// project: the window kept pointers into the closed project and drew from
// them when the project came back.
TEST_F(CurvesWindowProjects, AClosedProjectIsLetGoAndTheReopenedOneIsFollowed)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    const QString file = child->FileName();
    // The sheet's curves button asks the main window for the window.
    ShowSelectivityCurves(*child, true);
    TSelCrbForm* form = curves();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->CurDoc(), child);
    form->resize(500, 320);
    form->SetRecCir(circuit(*child, "C5"));
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("C5")));

    // Fichier › Fermer closes the project's window.
    ASSERT_TRUE(closedProject(*child)) << "the project window is gone";
    // The window stays, showing nothing of the project that went.
    ASSERT_EQ(curves(), form);
    EXPECT_EQ(form->CurDoc(), nullptr);
    EXPECT_TRUE(form->Model().FRecCir.DataSais.RepCir.text().isEmpty());
    EXPECT_TRUE(form->View().Buffer().isNull());
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral("C5")));
    form->View().EditCourbes(10, 10);
    EXPECT_TRUE(form->View().Buffer().isNull()) << "nothing is drawn without a project";

    window->OpenRecentFile(file);
    QCoreApplication::processEvents();
    TMDIChild* again = window->ActiveChild();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->FileName(), file);
    ASSERT_EQ(curves(), form);
    EXPECT_EQ(form->CurDoc(), again);
    EXPECT_EQ(again->SelCrbFrm, form);
    // It draws the reopened project's circuits.
    form->SetRecCir(circuit(*again, "C5"));
    form->View().EditCourbes(0, 0);
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("C5")));

    // A second project in front takes the window; its circuit is not the first's.
    TMDIChild* other = openedCopy(QStringLiteral("b.afr"));
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(window->ActiveChild(), other);
    EXPECT_EQ(form->CurDoc(), other);
    EXPECT_EQ(again->SelCrbFrm, nullptr);
    // The one behind closing leaves the window with the one in front.
    ASSERT_TRUE(closedProject(*again));
    EXPECT_EQ(form->CurDoc(), other);
}

// The curves window shown from a modal sheet: a right click opens its menu
// while the sheet is open; the sheet closed and destroyed, the window is the
// main window's again and still alive.
TEST_F(CurvesWindowProjects, ShownFromAModalSheetItAnswersRightClicksWhileTheSheetIsOpen)
{
    // The sheet reads the shipped tables and catalogues.
    installShippedData();
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    const TRecCir c5 = circuit(*child, "C5");
    const int no = child->Circuits().IndexOf(QStringLiteral("C5"));
    ASSERT_GT(no, 0);
    QPointer<TSelCrbForm> form;
    {
        TRecCir rec = c5;
        TCirForm sheet(*child, window.get());
        sheet.FirstInit(rec, no, false);
        // As the sheet's run shows it: modal over the whole program.
        sheet.setWindowModality(Qt::ApplicationModal);
        sheet.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeModalWidget(), &sheet);
        QToolButton* button = sheet.CurvePages().CrbSelectiviteBtn;
        ASSERT_NE(button, nullptr);
        button->setVisible(true);
        button->setEnabled(true);
        button->click();
        QCoreApplication::processEvents();
        form = curves();
        ASSERT_FALSE(form.isNull());
        ASSERT_TRUE(form->isVisible());
        EXPECT_EQ(form->KeptAbove(), &sheet);
        TCurvesView& view = form->View();
        QSignalSpy asked(&view, &QWidget::customContextMenuRequested);
        // Through the window system, where a modal window blocks the others.
        ASSERT_NE(form->windowHandle(), nullptr);
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          view.mapTo(form.data(), view.rect().center()));
        QCoreApplication::processEvents();
        EXPECT_EQ(asked.count(), 1) << "the right click reached the curves";
        view.PopupMenu()->hide();
        // Closed as the sheet closes.
        sheet.reject();
        QCoreApplication::processEvents();
        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(form->KeptAbove(), nullptr);
        EXPECT_EQ(form->parentWidget(), window.get());
        EXPECT_TRUE(form->isVisible());
    }
    // The sheet destroyed, the window is there still, the main window's.
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(curves(), form.data());
    EXPECT_EQ(form->parentWidget(), window.get());
    form->SetRecCir(c5);
}

// A sheet destroyed while it still holds the window (never hidden) gives it
// back first: the window is not destroyed with the sheet.
TEST_F(CurvesWindowProjects, ASheetDestroyedWhileShownGivesTheWindowBack)
{
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    ShowSelectivityCurves(*child, true);
    QPointer<TSelCrbForm> form = curves();
    ASSERT_FALSE(form.isNull());
    {
        auto sheet = std::make_unique<QWidget>(window.get(), Qt::Dialog);
        sheet->show();
        form->KeepAbove(sheet.get());
        ASSERT_EQ(form->KeptAbove(), sheet.get());
        ASSERT_EQ(form->parentWidget(), sheet.get());
        sheet.reset();
    }
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(form->parentWidget(), window.get());
    EXPECT_EQ(form->KeptAbove(), nullptr);
    // A window not shown is never taken as a host.
    QWidget hidden(window.get(), Qt::Dialog);
    form->KeepAbove(&hidden);
    EXPECT_EQ(form->KeptAbove(), nullptr);
    EXPECT_EQ(form->parentWidget(), window.get());
}

// The first showing without a stored place: over the middle of the main
// window, not at the screen's top left over its menus.
TEST_F(CurvesWindowProjects, TheWindowFirstOpensOverTheMiddleOfTheMainWindow)
{
    window->setGeometry(100, 80, 900, 700);
    QCoreApplication::processEvents();
    TMDIChild* child = openedCopy(QStringLiteral("place.afr"));
    ASSERT_NE(child, nullptr);
    ShowSelectivityCurves(*child, true);
    TSelCrbForm* form = curves();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    const QPoint middle = window->frameGeometry().center();
    // Within the frame's allowance of the window system.
    EXPECT_LE((form->frameGeometry().center() - middle).manhattanLength(), 40)
        << form->x() << ", " << form->y() << " against " << middle.x() << ", " << middle.y();
    const QRect menus(window->menuBar()->mapToGlobal(QPoint()), window->menuBar()->size());
    EXPECT_FALSE(form->frameGeometry().intersects(menus));
}
