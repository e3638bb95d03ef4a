// A new project fed as a distribution of the current one is: the candidate
// distributions, the data read at the chosen one, the dialog's choices, and
// the current project left as it was whatever the dialog read.
#include "sources/tests/source_calc_fixture.h"

#include "document/project_document.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "sources/multi_source.h"
#include "sources/multi_source_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <cstring>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

class MultiSource : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        src().FData.ARecalculer = false;
        src().FData.INTransfo = 909.3f;
        window->FCurDistrib.FName = "TGBT";
    }
};

TEST_F(MultiSource, TheMainBoardOfACalculatedSupplyIsACandidateWithItsData)
{
    EXPECT_EQ(TSourceBase::ListeTabsForSource(*window), "TGBT");
    src().FData.ARecalculer = true;
    EXPECT_EQ(TSourceBase::ListeTabsForSource(*window), "") << "a supply to recalculate";
    src().FData.ARecalculer = false;

    TSourceBase base(*window);
    EXPECT_EQ(base.FTabsForSource, "TGBT");
    base.SetCurTab("TGBT");
    ASSERT_TRUE(base.FDonTabOk);
    EXPECT_FALSE(base.FSecoursDisponible) << "fed by the normal supply only";
    // The main board of the supply takes the supply's available current.
    EXPECT_FLOAT_EQ(base.DonTabForSource.INTransfo, 909.3f);
    EXPECT_EQ(base.DonTabForSource.ModeTab, 1);
    base.SetCurTab("NULLE PART");
    EXPECT_FALSE(base.FDonTabOk);
}

// "(aucun)" as backup reads nothing; the merge box of a board fed by one
// supply stays disabled; the dialog gives the project its upstream record back.
TEST_F(MultiSource, TheDialogsChoicesAndTheProjectLeftAsItWas)
{
    std::memset(static_cast<void*>(&window->FRecFer.Amont), 0x5a, sizeof window->FRecFer.Amont);
    window->FRecFer.Amont.DebR.tRec = 26;
    const TTRec avant = window->FRecFer.Amont;
    std::unique_ptr<TSourcesNouvelleAffaire> entrees;
    {
        TMultiSourceFrm form(*window);
        EXPECT_EQ(form.PickEdit1()->currentText(), "TGBT");
        EXPECT_FALSE(form.CheckEdit1()->isEnabled());
        EXPECT_EQ(form.PickEdit2()->currentText(), "(aucun)");
        EXPECT_EQ(form.PickEdit2()->count(), 2);
        EXPECT_EQ(form.ImageEdit1()->currentData().toInt(), 3);
        EXPECT_TRUE(form.BtnCreer()->isEnabled());
        form.ImageEdit1()->setCurrentIndex(1);
        // The same board for both supplies is allowed, and "(aucun)" again reads nothing.
        form.PickEdit2()->setCurrentText("TGBT");
        EXPECT_TRUE(form.Entrees()->SourceSecours->FDonTabOk);
        form.PickEdit2()->setCurrentText("(aucun)");
        EXPECT_FALSE(form.Entrees()->SourceSecours->FDonTabOk);
        form.ActCreationAffaireExecute();
        EXPECT_EQ(form.result(), QDialog::Accepted);
        entrees = form.TakeNouvelleAffaire();
    }
    EXPECT_EQ(std::memcmp(&window->FRecFer.Amont, &avant, sizeof avant), 0) << "the upstream record given back";
    ASSERT_TRUE(entrees);
    EXPECT_EQ(entrees->NewAffNatSource, 4);
    EXPECT_TRUE(entrees->SourceNormale->FDonTabOk);
    EXPECT_FALSE(entrees->SourceSecours->FDonTabOk);
    // The backup of the new project is not made without its data.
    EXPECT_FALSE(CreateSourceApartirDe(*window->FSecours, false, *entrees));

    // Cancelled: no entries, the project as it was.
    ExecMultiSourceFrm = [](TMultiSourceFrm& f) {
        f.reject();
        return false;
    };
    EXPECT_FALSE(ChoisitSourcesNouvelleAffaire(*window, nullptr));
    ExecMultiSourceFrm = nullptr;
    EXPECT_EQ(std::memcmp(&window->FRecFer.Amont, &avant, sizeof avant), 0);
}

TEST_F(MultiSource, ABatteryProjectKeepsTheBatteryNature)
{
    src().FData.NatSource = 8;
    TMultiSourceFrm form(*window);
    EXPECT_TRUE(form.PickEdit2()->isHidden());
    EXPECT_TRUE(form.CheckEdit2()->isHidden());
    EXPECT_FALSE(form.ImageEdit1()->isEnabled());
    EXPECT_EQ(form.ImageEdit1()->currentData().toInt(), 8);
    EXPECT_EQ(form.Entrees()->NewAffNatSource, 8);
}

TEST_F(MultiSource, WithoutACandidateTheProjectCannotBeCreated)
{
    src().FData.ARecalculer = true;
    TMultiSourceFrm form(*window);
    EXPECT_EQ(form.PickEdit1()->count(), 0);
    EXPECT_FALSE(form.BtnCreer()->isEnabled());
}

// Data that cannot make a supply are said, not passed over in silence.
TEST_F(MultiSource, DataOutOfRangeMakeNoSupplyAndSaySo)
{
    platform::ScopedDialogAnswers answers;
    TSourcesNouvelleAffaire entrees(*window);
    entrees.SourceNormale->SetCurTab("TGBT");
    ASSERT_TRUE(entrees.SourceNormale->FDonTabOk);
    entrees.SourceNormale->DonTabForSource.TabNeutre = 0;
    EXPECT_FALSE(CreateSourceApartirDe(*window->FNormale, true, entrees));
    ASSERT_FALSE(platform::DialogTestHook::shown().empty());
    const auto& d = platform::DialogTestHook::shown().back();
    EXPECT_TRUE((d.instruction + d.content).contains("Les données du tableau TGBT ne peuvent pas servir de source"));
}

} // namespace
} // namespace fer::calctest
