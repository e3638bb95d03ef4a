// "Nouvelle affaire à partir de..." on the sample project: the new project's
// supply takes the upstream impedances and voltage TD1's form shows; with
// "(aucun)" as backup it has no backup supply; a cancelled dialog creates
// nothing.
#include "calculation/upstream_impedances.h"
#include "editing/current_distrib_ops.h"
#include "records/tt_rec.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"
#include "sources/multi_source_form.h"
#include "sources/source.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class NewProjectFromDistribution : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // The shipped standard's tables and device catalogues: the new supply
        // is made under the sample's standard.
        for (const char* dossier : {"Config", "Base"}) {
            const QString de = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + QLatin1String(dossier) + "/";
            const QString vers = install + QLatin1String(dossier) + "/";
            for (const QString& f : QDir(de).entryList(QDir::Files))
                if (!QFile::exists(vers + f))
                    QFile::copy(de + f, vers + f);
        }
        for (const char* f : {"C1510002.pse", "C1510002.cof", "C1510002.dat"}) {
            const QString vers = install + QStringLiteral("Config/") + QLatin1String(f);
            QFile::remove(vers);
            QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/") + QLatin1String(f), vers);
        }
        // The supply's calculation offered at its close is accepted.
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        ExecMultiSourceFrm = nullptr;
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
};

TEST_F(NewProjectFromDistribution, TheNewSupplyCarriesWhatTheBoardReceives)
{
    shown();
    TMDIChild* sample = openedCopy(QStringLiteral("Exemple.afr"));
    ASSERT_NE(sample, nullptr);
    SetTabName(*sample, QStringLiteral("TD1"));
    // What TD1's form shows on its page "Impédances".
    TTRec td1{};
    ASSERT_TRUE(sample->LitTabKan(QStringLiteral("TD1"), td1));
    TRecTab vue = td1.Tab;
    double kuS = 1, kuN = 1;
    CalculZSourceTab(*sample, td1.Tab.CalculASI, kuS, kuN, td1.Tab.InfoData, td1.Tab.HorsData.ModeTab, vue);
    const TTabInfoData& forme = vue.InfoData;
    QCoreApplication::processEvents();
    const int avant = int(window->ProjectWindows().size());
    ExecMultiSourceFrm = [](TMultiSourceFrm& f) {
        EXPECT_EQ(f.PickEdit1()->currentText(), "TD1");
        EXPECT_EQ(f.PickEdit2()->currentText(), "(aucun)");
        f.ImageEdit1()->setCurrentIndex(1); // "Tableau par R et X"
        f.ActCreationAffaireExecute();
        return true;
    };
    window->UpdateMenuItems();
    QAction* commande = window->Command(QStringLiteral("ActSrcNouvelleAffaireAPartir"));
    ASSERT_TRUE(commande);
    ASSERT_TRUE(commande->isEnabled());
    commande->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(int(window->ProjectWindows().size()), avant + 1);
    TMDIChild* nouvelle = window->ActiveChild();
    ASSERT_NE(nouvelle, nullptr);
    ASSERT_NE(nouvelle, sample);
    const TRecSource& s = nouvelle->FNormale->FData;
    // TD1's voltage: 230/400 V.
    EXPECT_EQ(s.NatSource, 4);
    EXPECT_FLOAT_EQ(s.R0PhPhG, forme.R0PhPhAmN);
    EXPECT_FLOAT_EQ(s.R1PhPhG, forme.R1PhPhAmN);
    EXPECT_FLOAT_EQ(s.XPhG, forme.XPhAmN);
    EXPECT_FLOAT_EQ(s.XPhPhG, forme.XPhPhAmN);
    EXPECT_EQ(s.UTransfo, 400);
    EXPECT_NEAR(s.UTransfo / std::sqrt(3.0), 230.9, 0.05);
    EXPECT_FALSE(nouvelle->SecoursExiste());
    // The sample is left as it was: still on TD1, its record unchanged.
    EXPECT_EQ(sample->FCurDistrib.FName, "TD1");

    // Cancelled: no project.
    ExecMultiSourceFrm = [](TMultiSourceFrm& f) {
        f.reject();
        return false;
    };
    window->setFocus();
    commande->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(int(window->ProjectWindows().size()), avant + 1);
}

} // namespace
