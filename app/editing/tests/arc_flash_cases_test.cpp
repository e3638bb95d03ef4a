// The arc-flash study's rows and cases: the window's unit changes convert
// every row and every study case (none is lost), the engine's callback works
// on the run it is handed, and the error lines go where the caller says.
#include "editing_fixture.h"

#include "arcflash/arc_flash_form.h"
#include "arcflash/arc_flash_study.h"

#include "platform/sql/sql_connection.h"

#include <QFile>

#include <kelvrawrap/afs_records.h>

#include <memory>

using namespace fer;
using namespace fer::edittest;

namespace {

class ArcFlashUnitsFixture : public EditFixture {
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
        study = std::make_unique<TArcFlashStudy>(*window);
        // One calculated row of TGBT (upstream device, normal supply) in
        // cal/cm² and mm, with three study cases.
        TRecArcFlash r{};
        r.TabGUID.setText("{T-TGBT}");
        r.TabRep.setText("TGBT");
        r.ProtectionAFS = tdaf_Amont;
        r.ModeAlimAFS = 1;
        r.ckCalc = true;
        r.Ei = 2;
        r.WdLimit = 200;
        r.Wd = 610;
        r.EnergyUnit = 0;
        r.DistanceUnit = 1;
        study->SetRec(r);
        for (int k = 1; k <= 3; ++k) {
            TRecArcFlashDetail d{};
            d.TabGUID.setText("{T-TGBT}");
            d.ProtectionAFS = tdaf_Amont;
            d.ModeAlimAFS = 1;
            d.StudyCase = std::int16_t(k);
            d.Ei = k;
            d.WdLimit = 100.0 * k;
            study->SetRecDetail(d);
        }
    }
    void TearDown() override
    {
        study.reset();
        if (window)
            window->DB_CFG = nullptr;
        EditFixture::TearDown();
    }

    std::vector<TRecArcFlashDetail> Cases() const { return study->Details("{T-TGBT}", tdaf_Amont, 1); }

    std::unique_ptr<platform::SqlConnection> db;
    std::unique_ptr<TArcFlashStudy> study;
};

} // namespace

// 1 cal = 4.184 J: 1, 2, 3 cal/cm² are 4.184, 8.368, 12.552 J/cm².
TEST_F(ArcFlashUnitsFixture, AnEnergyUnitChangeConvertsEveryStudyCaseAndKeepsThemAll)
{
    TArcFlashFormModel model(*study);
    model.ChangeEnergyUnit(1);
    std::vector<TRecArcFlashDetail> cases = Cases();
    ASSERT_EQ(cases.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(cases[k].StudyCase, k + 1);
        EXPECT_NEAR(cases[k].Ei, 4.184 * (k + 1), 1e-9);
        EXPECT_DOUBLE_EQ(cases[k].WdLimit, 100.0 * (k + 1));
    }
    EXPECT_NEAR(study->Rows().front().Ei, 8.368, 1e-9);
    // And back: the cases read their first values again.
    model.ChangeEnergyUnit(0);
    cases = Cases();
    ASSERT_EQ(cases.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(cases[k].Ei, k + 1, 1e-9);
}

// 25.4 mm an inch: 100, 200, 300 mm are 3.937, 7.874, 11.811 in.
TEST_F(ArcFlashUnitsFixture, ADistanceUnitChangeConvertsTheStudyCasesBoundariesWithTheRows)
{
    TArcFlashFormModel model(*study);
    model.ChangeDistanceUnit(1);
    std::vector<TRecArcFlashDetail> cases = Cases();
    ASSERT_EQ(cases.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(cases[k].WdLimit, 100.0 * (k + 1) / 25.4, 1e-9);
        EXPECT_DOUBLE_EQ(cases[k].Ei, k + 1);
    }
    EXPECT_NEAR(study->Rows().front().WdLimit, 200 / 25.4, 1e-9);
    model.ChangeDistanceUnit(0);
    cases = Cases();
    ASSERT_EQ(cases.size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(cases[k].WdLimit, 100.0 * (k + 1), 1e-9);
}

// The callback answers for the run its query carries, whichever study is
// running or none: two projects' studies share nothing.
TEST_F(ArcFlashUnitsFixture, TheCallbackWorksOnTheRunItsQueryCarries)
{
    const TArcFlashServices saved = ArcFlashServices();
    TProjectDocument* asked = nullptr;
    ArcFlashServices().GetTempsCoupureArc = [&asked](TProjectDocument& doc, const TRecCir&, double, double& seconds) {
        asked = &doc;
        seconds = 0.25;
        return true;
    };
    TArcFlashStudyElement element{};
    element.CurveSource = 1; // the protection's arc clearing time
    TArcFlashRun run{study.get(), &element, study->Rows().front()};
    AFSBreakerQuery breaker{};
    breaker.current = 12000;
    AFSDeviceQuery query{};
    query.code = AFS_QUERY_BREAKER;
    query.callerData = &run;
    query.device = &breaker;
    EXPECT_GE(ArcFlashDeviceTimeCallback(&query), 0);
    EXPECT_DOUBLE_EQ(breaker.clearingTime, 0.25);
    EXPECT_EQ(asked, window.get());
    // No run handed: no time, and no other study's is taken.
    query.callerData = nullptr;
    breaker.clearingTime = -1;
    EXPECT_LT(ArcFlashDeviceTimeCallback(&query), 0);
    ArcFlashServices() = saved;
}

TEST_F(ArcFlashUnitsFixture, ErrorLinesGoToTheCallersWarningOrStay)
{
    study->LogArcFlashErrors << "Ligne 1" << "Ligne 2";
    shown.clear();
    study->ShowArcFlashErrors();
    // No warning given (a batch, a test): no box, the lines stay.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(study->LogArcFlashErrors.size(), 2);
    QStringList told;
    study->Warn = [&told](const QString& text) { told << text; };
    study->ShowArcFlashErrors();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), QStringLiteral("Erreurs calcul arc-flash:\nLigne 1\nLigne 2"));
    EXPECT_TRUE(study->LogArcFlashErrors.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}
