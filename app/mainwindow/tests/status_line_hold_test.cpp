// The status line held while a work shows its progress: steps shown in place,
// the line laid out again when the work ends or the line changes width.
#include "mainwindow/status_line_hold.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject {
public:
    explicit LayoutRequests(QWidget& w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

// A window with the program's kind of status line: a stretching text panel,
// a bar beside it, fixed panels on the right.
struct TLine {
    QApplication& application = platform::test_support::app();
    QMainWindow window;
    QLabel* panel = nullptr;
    QProgressBar* bar = nullptr;
    QLabel* last = nullptr;
    TStatusLineHold hold;
    bool held = false; // with the hold, or as a line never held

    explicit TLine(bool withHold) : held(withHold)
    {
        QStatusBar* line = window.statusBar();
        panel = new QLabel(line);
        line->addWidget(panel, 1);
        bar = new QProgressBar(line);
        bar->setMaximumWidth(200);
        bar->hide();
        line->addWidget(bar);
        for (int width : {40, 40, 34}) {
            last = new QLabel(line);
            last->setFixedWidth(width);
            line->addPermanentWidget(last);
        }
        window.resize(700, 300);
        window.show();
        QCoreApplication::processEvents();
    }
    // What the main window does at each shown step.
    void show(const QString& text, bool barVisible, int value = 0)
    {
        const bool steady = barVisible && bar->isVisible();
        if (held)
            hold.Before(*window.statusBar(), steady);
        panel->setText(text);
        bar->setValue(value);
        bar->setVisible(barVisible);
        if (held)
            hold.After(*window.statusBar(), steady);
        QCoreApplication::processEvents();
    }
};

void ExpectSameLayout(const TLine& held, const TLine& reference)
{
    EXPECT_EQ(held.panel->geometry(), reference.panel->geometry());
    EXPECT_EQ(held.bar->isVisible(), reference.bar->isVisible());
    if (reference.bar->isVisible()) {
        EXPECT_EQ(held.bar->geometry(), reference.bar->geometry());
    }
    EXPECT_EQ(held.last->geometry(), reference.last->geometry());
    EXPECT_EQ(held.window.statusBar()->geometry(), reference.window.statusBar()->geometry());
}

TEST(StatusLineHold, AWorksStepsAreShownInPlaceAndTheLineEndsAsOneNeverHeld)
{
    TLine line(true), reference(false);
    line.show(QStringLiteral("Calcul de l'affaire"), true);
    reference.show(QStringLiteral("Calcul de l'affaire"), true);
    EXPECT_FALSE(line.hold.Held());
    // The first step with the bar already there lays the line out and holds it.
    line.show(QStringLiteral("Calcul du circuit : C1"), true, 1);
    reference.show(QStringLiteral("Calcul du circuit : C1"), true, 1);
    EXPECT_TRUE(line.hold.Held());
    ExpectSameLayout(line, reference);

    LayoutRequests onWindow(line.window), onLine(*line.window.statusBar());
    const QRect panel = line.panel->geometry();
    // Texts shorter and longer than the first, one a step.
    const QString texts[] = {QStringLiteral("Calcul du circuit : C22"), QStringLiteral("Calcul du circuit : W"),
                             QStringLiteral("Calcul du circuit : Départ éclairage du niveau 3, bâtiment B"),
                             QStringLiteral("x")};
    int value = 2;
    for (const QString& text : texts) {
        line.show(text, true, value++);
        EXPECT_EQ(line.panel->text(), text);
        EXPECT_EQ(line.panel->geometry(), panel);
    }
    EXPECT_EQ(line.bar->value(), value - 1);
    // The window is never laid out again; the line is asked once, and its
    // held layout answers nothing.
    EXPECT_EQ(onWindow.count, 0);
    EXPECT_LE(onLine.count, 1);
    EXPECT_TRUE(line.hold.Held());

    // The work ends: the bar goes and the line is laid out as if never held.
    line.show(QString(), false);
    reference.show(QString(), false);
    EXPECT_FALSE(line.hold.Held());
    ExpectSameLayout(line, reference);
    // A text shown afterwards lays the line out as usual.
    line.show(QStringLiteral("Ouvrir un projet"), false);
    reference.show(QStringLiteral("Ouvrir un projet"), false);
    ExpectSameLayout(line, reference);
}

TEST(StatusLineHold, ALineThatChangesWidthOrIsRebuiltIsLaidOutAgainAtTheNextStep)
{
    TLine line(true), reference(false);
    for (TLine* l : {&line, &reference}) {
        l->show(QStringLiteral("Calcul de l'affaire"), true);
        l->show(QStringLiteral("Calcul du circuit : C1"), true, 1);
    }
    ASSERT_TRUE(line.hold.Held());
    // The window grows while the work runs.
    for (TLine* l : {&line, &reference}) {
        l->window.resize(900, 300);
        QCoreApplication::processEvents();
        l->show(QStringLiteral("Calcul du circuit : C2"), true, 2);
    }
    ExpectSameLayout(line, reference);
    // Held again at the new width.
    EXPECT_TRUE(line.hold.Held());
    line.show(QStringLiteral("Calcul du circuit : C3"), true, 3);
    reference.show(QStringLiteral("Calcul du circuit : C3"), true, 3);
    ExpectSameLayout(line, reference);

    // A panel added under the hold rebuilds the line's layout: the new one is
    // laid out, and the end of the work still lays the line out.
    for (TLine* l : {&line, &reference}) {
        auto* added = new QLabel(QStringLiteral("+"), l->window.statusBar());
        l->window.statusBar()->addPermanentWidget(added);
        QCoreApplication::processEvents();
        l->show(QStringLiteral("Calcul du circuit : C4"), true, 4);
        l->show(QString(), false);
    }
    EXPECT_FALSE(line.hold.Held());
    ExpectSameLayout(line, reference);
}

TEST(StatusLineHold, AHiddenLineIsNeverHeld)
{
    TLine line(true);
    line.window.hide();
    line.show(QStringLiteral("a"), true);
    line.show(QStringLiteral("b"), true, 1);
    EXPECT_FALSE(line.hold.Held());
    ASSERT_NE(line.window.statusBar()->layout(), nullptr);
    EXPECT_TRUE(line.window.statusBar()->layout()->isEnabled());
}

} // namespace
