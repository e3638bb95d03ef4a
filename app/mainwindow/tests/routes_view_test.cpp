// The cable routes as a new user meets them on the sample: the ribbon's
// "Calcul" computes as the grid's "Calculer" does and stays offered while
// there are routes; the panel's "Affichage" follows the page shown, and the
// heading names the routes while they show.
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "sample_projects_fixture.h"
#include "studies/routes/forms/cheminements.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_rows.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/unattended.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class RoutesView : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            said << s.instruction + QLatin1Char(' ') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        shown().resize(1280, 800);
        child = openedCopy(QStringLiteral("cheminements.afr"));
        ASSERT_NE(child, nullptr);
        frame = qobject_cast<TProjectWindow*>(child->parent());
        ASSERT_NE(frame, nullptr);
        // "Cheminement" in the navigation pane, as the user clicks it.
        frame->SetActiveGroup(NBGroupChemins);
        QCoreApplication::processEvents();
        ASSERT_EQ(child->ShowGrid(), TShowVision::tvChemins);
        routes = dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins));
        ASSERT_NE(routes, nullptr);
    }
    void TearDown() override
    {
        if (child)
            child->SetAffModified(false);
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // A section of the network, as the routes grid saves a typed row.
    bool Section(int row, const char* tenant, const char* about, int dx, int dy, int dz)
    {
        TChemData d{};
        d.Tenant.setText(QString::fromLatin1(tenant));
        d.Aboutissant.setText(QString::fromLatin1(about));
        d.DeltaX = int16_t(dx);
        d.DeltaY = int16_t(dy);
        d.DeltaZ = int16_t(dz);
        d.AfficheRep = true;
        return routes->Rows->SaveRow(row, &d, kRouteRowBytes, false);
    }
    QAction* Calcul() { return window->Command(QStringLiteral("ActChemCalcul")); }
    bool CalculOffered()
    {
        window->UpdateMenuItems();
        return Calcul() && Calcul()->isEnabled();
    }
    TMDIChild* child = nullptr;
    TProjectWindow* frame = nullptr;
    TCheminements* routes = nullptr;
    QStringList said;
};

TEST_F(RoutesView, TheRibbonsCalculComputesAsTheGridsCalculerAndStaysOfferedWhileThereAreRoutes)
{
    ASSERT_TRUE(Section(1, "0", "A", 20, 0, 0));
    ASSERT_TRUE(Section(2, "A", "B", 20, 60, 0));
    ASSERT_TRUE(Section(3, "A", "C", 35, 0, 3));
    ASSERT_TRUE(CalculOffered());
    // What the grid's "Calculer" says, the ribbon's "Calcul" says too.
    QStringList lines;
    platform::Unattended::setSink([&lines](const QString& line) { lines << line; });
    said.clear();
    routes->ChemCalculExecute();
    const QStringList fromGrid = said + lines;
    said.clear();
    lines.clear();
    Calcul()->trigger();
    QCoreApplication::processEvents();
    platform::Unattended::setSink(nullptr);
    EXPECT_EQ(said + lines, fromGrid);
    EXPECT_FALSE((said + lines).filter(QStringLiteral("Calcul des coupes")).isEmpty())
        << (said + lines).join(u'|').toStdString();
    EXPECT_FALSE(routes->RecalcPending());
    // Computed, it may run again (everything anew); and after an edit too.
    EXPECT_TRUE(CalculOffered());
    ASSERT_TRUE(Section(3, "A", "C", 40, 0, 3));
    EXPECT_TRUE(CalculOffered());
}

TEST_F(RoutesView, TheDisplayChoiceFollowsThePageShownAndTheHeadingNamesTheRoutes)
{
    ASSERT_TRUE(Section(1, "0", "A", 20, 0, 0));
    auto* box = frame->findChild<QGroupBox*>(QStringLiteral("AffichageCheminement"));
    ASSERT_NE(box, nullptr);
    const QList<QAbstractButton*> choices = box->findChildren<QAbstractButton*>();
    ASSERT_EQ(choices.size(), 4);
    const auto checked = [&] {
        for (QAbstractButton* b : choices)
            if (b->isChecked())
                return b->text();
        return QString();
    };
    // The page tabs, as the user clicks them.
    for (const int page : {int(TCheminements::pgGraphe), int(TCheminements::pgCoupes), int(TCheminements::pgListe)}) {
        routes->PCChemins->setCurrentIndex(page);
        QCoreApplication::processEvents();
        EXPECT_EQ(checked(), routes->PCChemins->tabText(page));
    }
    // The heading over the routes' pages names them, after going to the study and back.
    EXPECT_EQ(frame->HeaderCaption()->text(), QStringLiteral("Cheminement"));
    for (const int group : {int(NBGroupEtude), int(NBGroupChemins)}) {
        frame->SetActiveGroup(group);
        QCoreApplication::processEvents();
        const bool onRoutes = child->ShowGrid() == TShowVision::tvChemins;
        EXPECT_EQ(onRoutes, group == NBGroupChemins);
        EXPECT_EQ(frame->HeaderCaption()->text(), onRoutes ? QStringLiteral("Cheminement") : QStringLiteral("Etude"));
    }
    // The view commands of the main window also leave the routes and come back.
    window->RunCommand(QStringLiteral("ActDispTableur"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(child->ShowGrid(), TShowVision::tvTableur);
    EXPECT_EQ(frame->HeaderCaption()->text(), QStringLiteral("Etude"));
    window->RunCommand(QStringLiteral("ActDispChemins"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(child->ShowGrid(), TShowVision::tvChemins);
    EXPECT_EQ(frame->HeaderCaption()->text(), QStringLiteral("Cheminement"));
    // The page the routes open on is the one chosen.
    EXPECT_EQ(checked(), routes->PCChemins->tabText(routes->PCChemins->currentIndex()));
}

} // namespace
