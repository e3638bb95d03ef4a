// The device files of a board side's incoming protection loaded for its kind
// before it is read again: its file, and the switch file of a fuse-switch.
#include "calcrules/tests/calc_fixture.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "protection/breaker_data.h"
#include "protection/choice_context.h"
#include "protection/device_file_slots.h"
#include "records/rec_tab.h"
#include "services/folders.h"

#include <memory>

namespace fer::calctest {
namespace {

class BoardDeviceFiles : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        can().DtaCons = std::make_shared<TDtaCons>();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    }
    void TearDown() override
    {
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    QString saved;
    TDtaCons& dta() { return *can().DtaCons; }
    TRecTab tab{};
};

TEST_F(BoardDeviceFiles, AFuseSwitchSideLoadsItsFusesThenItsSwitchesUnderTheLoadedNames)
{
    struct Case {
        bool secours;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        can().DtaCons = std::make_shared<TDtaCons>();
        tab = TRecTab{};
        (c.secours ? tab.TabData.ProtTabS : tab.TabData.ProtTabN) = 7;
        (c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).setText("dizigg.fsb");
        (c.secours ? tab.TabEx.ConstrFusS : tab.TabEx.ConstrFusN).setText("DIZIINTER.ITR");
        EXPECT_TRUE(MajFichiersProtTab(*window, tab, c.secours)) << c.secours;
        EXPECT_GT(dta().Fus.nb, 0);
        EXPECT_GT(dta().Int.nb, 0);
        // Read under the name as the base folder writes it; the loaded name goes back to the board.
        EXPECT_EQ((c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).text(), QString("dizigg.fsb"));
        const int count = dta().Fus.nb;
        (c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).setText("DIZIGG.FSB");
        EXPECT_TRUE(MajFichiersProtTab(*window, tab, c.secours));
        EXPECT_EQ((c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).text(), QString("dizigg.fsb"))
            << "the same file in other letters is not read again";
        EXPECT_EQ(dta().Fus.nb, count);
        // The loaded file asked again under its name as it stands, or in other
        // letters, is not read again (a read would give its count back).
        dta().Fus.nb = std::int16_t(count - 1);
        for (const char* name : {"dizigg.fsb", "DIZIGG.FSB", " dizigg.fsb", "DiziGG.fsb"}) {
            (c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).setText(name);
            EXPECT_TRUE(MajFichiersProtTab(*window, tab, c.secours)) << name;
            EXPECT_EQ(dta().Fus.nb, count - 1) << name;
            EXPECT_EQ((c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).text(), QString("dizigg.fsb")) << name;
        }
        (c.secours ? tab.NSData.FicConstTS : tab.NSData.FicConstTN).setText("Absent.fsb");
        EXPECT_FALSE(MajFichiersProtTab(*window, tab, c.secours)) << "another file is read";
        EXPECT_EQ(dta().Fus.nb, 0);
    }
}

TEST_F(BoardDeviceFiles, TheChoicesOfARunTakeTheCatalogueFolderAsTheRunFoundIt)
{
    const QString first = TChoiceContext(*window).Files.RepBase;
    EXPECT_EQ(first, TCatalogueFiles(nullptr, {}).BaseFolder());
    const QString other = QStringLiteral("/elsewhere/Base/");
    {
        const TBreakerDataScope run;
        EXPECT_EQ(TChoiceContext(*window).Files.RepBase, first);
        Folders().SetRepBase(other);
        EXPECT_EQ(TChoiceContext(*window).Files.RepBase, first);
    }
    const QString now = TCatalogueFiles(nullptr, {}).BaseFolder();
    ASSERT_NE(now, first);
    EXPECT_EQ(TChoiceContext(*window).Files.RepBase, now);
    const TBreakerDataScope next;
    EXPECT_EQ(TChoiceContext(*window).Files.RepBase, now);
}

TEST_F(BoardDeviceFiles, WithoutItsFusesNoSwitchFileIsRead)
{
    tab.TabData.ProtTabN = 7;
    tab.NSData.FicConstTN.setText("Absent.fsb");
    tab.TabEx.ConstrFusN.setText("DiziInter.itr");
    EXPECT_FALSE(MajFichiersProtTab(*window, tab, false));
    EXPECT_EQ(dta().Int.nb, 0);
    // A name with a folder part never reaches the disk.
    tab.NSData.FicConstTN.setText("../Base/DiziGG.fsb");
    EXPECT_FALSE(MajFichiersProtTab(*window, tab, false));
    EXPECT_EQ(dta().Fus.nb, 0);
}

TEST_F(BoardDeviceFiles, OutOfCatalogueNothingIsLoadedAndAWrongExtensionTakesTheProjectsFile)
{
    tab.TabData.ProtTabN = 7;
    tab.NSData.ModeChoixProtecN = 3;
    tab.NSData.FicConstTN.setText("Absent.fsb");
    EXPECT_TRUE(MajFichiersProtTab(*window, tab, false));
    EXPECT_EQ(dta().Fus.nb, 0);

    tab.NSData.ModeChoixProtecN = 0;
    tab.NSData.FicConstTN.setText("DiziModulaires.dmi"); // a breaker file on a fuse side
    window->FOptCalc.NameCons.FusFichier.setText("DiziGG.fsb");
    EXPECT_TRUE(MajFichiersProtTab(*window, tab, false));
    EXPECT_EQ(tab.NSData.FicConstTN.text(), QString("DiziGG.fsb"));
    EXPECT_GT(dta().Fus.nb, 0);
}

} // namespace
} // namespace fer::calctest
