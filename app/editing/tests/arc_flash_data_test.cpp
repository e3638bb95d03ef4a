// The arc-flash study of a project's boards: which boards and protection
// cases are studied, the engine's figures for a board row, the PPE category
// and error texts, and the rows a run leaves in the project's tables.
#include "editing_fixture.h"

#include "arcflash/arc_flash_study.h"
#include "editing/arc_flash_data.h"

#include "platform/sql/sql_connection.h"

#include <QFile>

#include <cmath>
#include <memory>

using namespace fer;
using namespace fer::edittest;

TEST(ArcFlashCodes, PPECategoriesAndErrorTexts)
{
    struct Case {
        int code, safety, ppe;
    } cases[] = {
        {10, 0, 1}, // 1.0 cal/cm² under NFPA 70E 2015
        {10, 1, 0}, // the same under 2012
        {11, 1, 1}, {14, 0, 4}, {19, 1, 5}, {3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TArcFlashStudy::PPEOf(c.code, c.safety), c.ppe) << c.code << " " << c.safety;
    // A code without its own text is given signed and in hexadecimal.
    const QString text = TArcFlashStudy::ArcFlashErrorText(std::int32_t(0x800A0212u));
    EXPECT_TRUE(text.contains(QStringLiteral("<-2146827758>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("800A0212"))) << text.toStdString();
}

TEST(ArcFlashBoards, OnlyThreePhaseBoardsFrom208VoltsAreStudied)
{
    struct Case {
        TContenu contents;
        int16_t volts;
        bool studied;
    } cases[] = {
        {TContenu::tc3PNT, 400, true}, {TContenu::tc3PNT, 208, true}, {TContenu::tc3PNT, 207, false},
        {TContenu::tc3P, 230, true},   {TContenu::tcPNT, 400, false},
    };
    for (const Case& c : cases) {
        TRecTab t{};
        t.HorsData.ContenuTab = c.contents;
        t.TabData.UsTab = c.volts;
        EXPECT_EQ(IsBoardStudied(t), c.studied) << int(c.contents) << " " << c.volts;
    }
}

namespace {

class ArcFlashStudyFixture : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        const QString cfg = dir.filePath(QStringLiteral("afr.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<platform::SqlConnection>(cfg);
        db->open();
        window->DB_CFG = db.get();
        saved = ArcFlashServices();
        // The upstream device clears the arc in 0.1 s at every current.
        ArcFlashServices().GetTempsCoupureArc = [](TProjectDocument&, const TRecCir&, double, double& seconds) {
            seconds = 0.1;
            return true;
        };
    }
    void TearDown() override
    {
        ArcFlashServices() = saved;
        if (window)
            window->DB_CFG = nullptr;
        EditFixture::TearDown();
    }

    // A main board's row: switchgear, 0.4 kV, 21.16 kA, TN, a breaker of the
    // circuit upstream whose arc clearing time the program answers.
    static TRecArcFlash BoardRow()
    {
        TRecArcFlash r{};
        r.TabGUID.setText("{T-TGBT}");
        r.TabRep.setText("TGBT");
        r.CirRep.setText("SRC");
        r.ProtectionAFS = tdaf_Amont;
        r.ModeAlimAFS = 1;
        r.Context = 2;
        r.Voltage = 400;
        r.SCC = 21.16;
        r.GroundingCan = 2;
        r.TypeProtCan = 2;
        r.ProtRating = 63;
        r.ContenuTab = TContenu::tc3PNT;
        r.EnergyUnit = 1; // J/cm²
        r.DistanceUnit = 0;
        r.ArcEnergyLimit = 5.0;
        r.CalcStandard = 1;   // IEEE 1584-2002
        r.SafetyStandard = 1; // NFPA 70E 2012
        return r;
    }

    std::unique_ptr<platform::SqlConnection> db;
    TArcFlashServices saved;
};

} // namespace

// lg Ia = -0.097 + 0.662 lg 21.16 + 0.0966 x 0.4 + 0.000526 x 32 + 0.5588 x 0.4 lg 21.16
//         - 0.00304 x 32 lg 21.16 -> Ia = 10.08 kA;
// En = 10^(-0.555 - 0.113 + 1.081 lg 10.08 + 0.0011 x 32) = 2.83 J/cm²;
// E = 4.184 x 1.5 x 2.83 x 0.1 / 0.2 = 8.88 J/cm² at the typical 610 mm.
TEST_F(ArcFlashStudyFixture, AMainBoardRowGivesTheEnginesFiguresAtTheArcingTime)
{
    TArcFlashStudy study(*window);
    study.InitEngine(3001, 4001);
    ASSERT_TRUE(study.HasEngine());
    TRecArcFlash r = BoardRow();
    ArcFlashStudyElement() = TArcFlashStudyElement{};
    ArcFlashStudyElement().CurveSource = 1;
    study.InitParam(r, false);
    EXPECT_TRUE(r.ckCalc);
    EXPECT_DOUBLE_EQ(r.Wd, 610);
    EXPECT_NEAR(r.Ia, 10.08, 0.01);
    EXPECT_NEAR(r.ArcingTime, 100, 0.5);
    EXPECT_NEAR(r.Ei, 8.88, 0.02);
    EXPECT_EQ(r.PPE, 1);
    EXPECT_TRUE(study.LogArcFlashErrors.isEmpty()) << study.LogArcFlashErrors.join("\n").toStdString();
    // The callback's flag is down once the query is answered.
    EXPECT_FALSE(TArcFlashStudy::MissingClearingTime());
}

TEST_F(ArcFlashStudyFixture, ADeviceWithoutClearingTimeEndsItsRowWithAnError)
{
    ArcFlashServices().GetTempsCoupureArc = [](TProjectDocument&, const TRecCir&, double, double& seconds) {
        seconds = 0;
        return false;
    };
    TArcFlashStudy study(*window);
    study.InitEngine(3001, 4001);
    TRecArcFlash r = BoardRow();
    ArcFlashStudyElement() = TArcFlashStudyElement{};
    ArcFlashStudyElement().CurveSource = 1;
    study.InitParam(r, false);
    // No energy shown as a pass: the row keeps no results and names its board.
    EXPECT_EQ(r.Ei, 0);
    EXPECT_EQ(r.Ia, 0);
    ASSERT_EQ(study.LogArcFlashErrors.size(), 1);
    EXPECT_TRUE(study.LogArcFlashErrors.first().contains(QStringLiteral("TGBT")));
    EXPECT_FALSE(TArcFlashStudy::MissingClearingTime());
}

TEST_F(ArcFlashStudyFixture, ASinglePhaseBoardIsStoredWithPPE999)
{
    TArcFlashStudy study(*window);
    study.InitEngine(3001, 4001);
    TRecArcFlash r = BoardRow();
    r.ContenuTab = TContenu::tcPNT;
    study.InitParam(r, false);
    EXPECT_FALSE(r.ckCalc);
    EXPECT_EQ(r.PPE, 999);
    EXPECT_EQ(r.Wd, 0);
}

TEST_F(ArcFlashStudyFixture, AFeederBreakerOfNoUseFallsBackAndTheBoardCaseIsStudied)
{
    Sample();
    TRecTab td1{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem("TD1"), td1));
    TRecCir c5 = Read("C5");
    c5.DataSais.ProtBase = 13;
    TRecArcFlash rec{};
    EXPECT_FALSE(ProtectionCircuitAF(*window, rec, c5));
    EXPECT_EQ(rec.ProtectionAFS, tdaf_Amont);
    // The board's head device of kind 2 is a usable case.
    td1.TabData.ProtTabN = 2;
    rec = TRecArcFlash{};
    EXPECT_TRUE(GetArcFlashData(*window, td1, c5, rec, TTypeCalculAF::tcaf_Tableau, false));
    EXPECT_EQ(rec.ProtectionAFS, tdaf_Tab);
    EXPECT_EQ(rec.ModeAlimAFS, 1);
    EXPECT_EQ(rec.TabRep.text(), QStringLiteral("TD1"));
    EXPECT_EQ(rec.CirRep.text(), QStringLiteral("C5"));
    // A generator case is always usable and its results are reset.
    rec = TRecArcFlash{};
    EXPECT_TRUE(GetArcFlashData(*window, td1, c5, rec, TTypeCalculAF::tcaf_Gen, false));
    EXPECT_EQ(rec.ProtectionAFS, tdaf_Gen);
    EXPECT_TRUE(rec.RazResult);
}
