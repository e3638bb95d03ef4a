#include "platform/testing/test_application.h"
#include "platform/windows/screen_fit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct FitCase {
    const char* what;
    QRect frame;
    QList<QRect> screens;
    QRect expected;
};

// 1280 x 800 with a panel of 30 pixels at the top; a second monitor of 1600 x 1000 on its right.
const QRect kLaptop(0, 30, 1280, 770);
const QRect kMonitor(1280, 0, 1600, 1000);

TEST(ScreenFit, FramesComeBackOntoTheScreenTheyOverlapMostOrTheNearest)
{
    const FitCase cases[] = {
        {"on the screen: as it is", {100, 100, 600, 400}, {kLaptop}, {100, 100, 600, 400}},
        {"a floating window above the screen's top", {200, -190, 400, 200}, {kLaptop}, {200, 30, 400, 200}},
        {"a window saved on a larger screen: shrunk to the screen", {0, 20, 1600, 1000}, {kLaptop},
         {0, 30, 1280, 770}},
        {"past the right and bottom edges", {1100, 700, 400, 300}, {kLaptop}, {880, 500, 400, 300}},
        {"mostly on the second monitor: stays there", {1500, 100, 800, 600}, {kLaptop, kMonitor},
         {1500, 100, 800, 600}},
        {"straddling: onto the monitor it overlaps most", {1200, 100, 600, 400}, {kLaptop, kMonitor},
         {1280, 100, 600, 400}},
        {"on a monitor that is gone: onto the nearest screen", {2000, 200, 800, 600}, {kLaptop},
         {480, 200, 800, 600}},
        {"far above and left of every screen: the nearest one", {-3000, -3000, 300, 200}, {kLaptop, kMonitor},
         {0, 30, 300, 200}},
        {"no screen known: as it is", {-50, -50, 300, 200}, {}, {-50, -50, 300, 200}},
    };
    for (const FitCase& c : cases)
        EXPECT_EQ(FitFrameOnScreens(c.frame, c.screens), c.expected) << c.what;
}

// A dialog as the program's forms are built: a header, a body of pages of
// which one is taller than the screen, and a row of buttons.
struct TallDialog {
    QDialog dialog;
    QStackedWidget* pages = nullptr;
    QWidget* tallPage = nullptr;
    QDialogButtonBox* buttons = nullptr;

    explicit TallDialog(int pageHeight)
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel(QStringLiteral("Source"), &dialog));
        pages = new QStackedWidget(&dialog);
        tallPage = new QWidget;
        tallPage->setMinimumSize(500, pageHeight);
        pages->addWidget(tallPage);
        pages->addWidget(new QLabel(QStringLiteral("Complément")));
        layout->addWidget(pages, 1);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        layout->addWidget(buttons);
    }
};

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Whether the widget lies whole within the screen's area, as shown.
bool WithinScreen(const QWidget& w)
{
    const QRect global(w.mapToGlobal(QPoint(0, 0)), w.size());
    return ScreenArea().contains(global);
}

class ScreenFitWindows : public ::testing::Test {
protected:
    void SetUp() override { InstallWindowScreenFit(test_support::app()); }
};

TEST_F(ScreenFitWindows, ADialogTallerThanTheScreenScrollsAboveItsButtons)
{
    const int screenHeight = ScreenArea().height();
    TallDialog d(screenHeight + 300);
    d.dialog.show();
    QApplication::processEvents();

    EXPECT_LE(d.dialog.frameGeometry().height(), screenHeight);
    EXPECT_TRUE(ScreenArea().contains(d.dialog.frameGeometry()));
    for (QPushButton* b : d.buttons->findChildren<QPushButton*>())
        EXPECT_TRUE(b->isVisible() && WithinScreen(*b)) << qPrintable(b->text());
    auto* scroll = d.dialog.findChild<QScrollArea*>(QStringLiteral("ScrolledDialog"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isAncestorOf(d.pages));
    EXPECT_FALSE(scroll->isAncestorOf(d.buttons)) << "the buttons stay in view";
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the rest of the page is reached by scrolling";
    // The pages are the same objects the dialog's code holds.
    EXPECT_EQ(d.pages->widget(0), d.tallPage);
    EXPECT_EQ(d.pages->indexOf(d.tallPage), 0);

    // What the dialog's code adds to its layout afterwards goes into the scrolled content.
    auto* late = new QLabel(QStringLiteral("Ajouté"), &d.dialog);
    d.dialog.layout()->addWidget(late);
    QApplication::processEvents();
    EXPECT_TRUE(scroll->isAncestorOf(late));
    EXPECT_FALSE(scroll->isAncestorOf(d.buttons));

    // Shown again, nothing is wrapped twice.
    d.dialog.hide();
    d.dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(d.dialog.findChildren<QScrollArea*>(QStringLiteral("ScrolledDialog")).size(), 1);
}

// A dialog made to scroll as it shows has its page in view when show()
// returns, before the event loop turns (a caller reading its fields at once).
TEST_F(ScreenFitWindows, ADialogMadeToScrollShowsItsContentAtOnce)
{
    TallDialog d(ScreenArea().height() + 300);
    d.dialog.show();
    ASSERT_NE(d.dialog.findChild<QScrollArea*>(QStringLiteral("ScrolledDialog")), nullptr);
    EXPECT_TRUE(d.tallPage->isVisible());
}

TEST_F(ScreenFitWindows, ADialogThatFitsIsLeftAsBuilt)
{
    TallDialog d(200);
    d.dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(d.dialog.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(d.pages->parentWidget(), &d.dialog);
}

TEST_F(ScreenFitWindows, AFixedSizeDialogTallerThanTheScreenScrollsToo)
{
    const int screenHeight = ScreenArea().height();
    TallDialog d(screenHeight + 100);
    d.dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
    d.dialog.show();
    QApplication::processEvents();
    EXPECT_LE(d.dialog.frameGeometry().height(), screenHeight);
    EXPECT_TRUE(WithinScreen(*d.buttons));
}

TEST_F(ScreenFitWindows, PlacesRestoredOffTheScreenComeBackOntoIt)
{
    const QRect area = ScreenArea();
    // A dialog whose stored place is above and left of the screen.
    TallDialog d(100);
    d.dialog.move(area.left() - 300, area.top() - 190);
    d.dialog.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(d.dialog.frameGeometry())) << "at " << d.dialog.x() << ", " << d.dialog.y();

    // A main window restored from a larger screen.
    QMainWindow main;
    main.setGeometry(area.left(), area.top() + 20, area.width() + 320, area.height() + 200);
    main.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(main.frameGeometry()));
    EXPECT_EQ(main.frameGeometry().size(), area.size());

    // A maximised window is the window system's to place.
    QMainWindow maximised;
    maximised.showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(KeepWindowOnScreens(maximised));
}

} // namespace
