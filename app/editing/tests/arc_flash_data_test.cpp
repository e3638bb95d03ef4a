// The arc-flash study of a project's boards: which boards and protection
// cases are studied, the engine's figures for a board row, the PPE category
// and error texts, and the rows a run leaves in the project's tables; the
// window's unit changes convert every row and study case (none is lost), the
// engine's callback works on the run it is handed, the error lines go where
// the caller says.
#include "editing_fixture.h"

#include "arcflash/arc_flash_form.h"
#include "arcflash/arc_flash_print.h"
#include "arcflash/arc_flash_study.h"
#include "editing/arc_flash_data.h"

#include "platform/sql/sql_connection.h"
#include "platform/testing/workbook_cells.h"

#include <QCheckBox>
#include <QFile>
#include <QTableWidget>

#include <kelvrawrap/afs_records.h>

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
    study.Element() = TArcFlashStudyElement{};
    study.Element().CurveSource = 1;
    study.InitParam(r, false);
    EXPECT_TRUE(r.ckCalc);
    EXPECT_DOUBLE_EQ(r.Wd, 610);
    EXPECT_NEAR(r.Ia, 10.08, 0.01);
    EXPECT_NEAR(r.ArcingTime, 100, 0.5);
    EXPECT_NEAR(r.Ei, 8.88, 0.02);
    EXPECT_EQ(r.PPE, 1);
    EXPECT_TRUE(study.LogArcFlashErrors.isEmpty()) << study.LogArcFlashErrors.join("\n").toStdString();
}

// "Exporter" writes the grid as a workbook: the window's headings, each
// figure a number shown with its decimals and its unit (its cell's number
// format), a figure of 0 left empty, the texts as texts; read back by
// Python's own reader.
TEST_F(ArcFlashStudyFixture, TheExportWritesEachFigureAsANumberUnderTheWindowsHeadings)
{
    TArcFlashStudy study(*window);
    study.InitEngine(3001, 4001);
    ASSERT_TRUE(study.HasEngine());
    study.DelTabData(QStringLiteral("{T-TGBT}"));
    TRecArcFlash r = BoardRow();
    study.Element() = TArcFlashStudyElement{};
    study.Element().CurveSource = 1;
    study.InitParam(r, false);
    ASSERT_TRUE(r.ckCalc);
    r.TripCur = 0; // no setting: an empty cell
    study.SetRec(r);
    TArcFlashFormModel model(study);
    model.EnergyUnit = 1;
    model.DistanceUnit = 0;
    model.EnergyLimit = 5.0;
    const QString file = dir.filePath(QStringLiteral("arc-flash.xlsx"));
    QString error;
    ASSERT_TRUE(model.Export(file, &error)) << error.toStdString();
    const QMap<QString, platform::test_support::TWorkbookCell> cells = platform::test_support::WorkbookCells(file);
    ASSERT_FALSE(cells.isEmpty());
    // The settings above the grid: texts, and the limit a number in the energy unit.
    EXPECT_EQ(cells.value("A5").value, QStringLiteral("Limite d'énergie incidente d'arc-flash:"));
    EXPECT_TRUE(cells.value("B5").number);
    EXPECT_EQ(cells.value("B5").value.toDouble(), 5.0);
    EXPECT_EQ(cells.value("B5").format, QStringLiteral("0.00\" J/cm²\""));
    // The headings of the window, row 7.
    const struct {
        const char* column;
        const char* heading;
        double value;      // NaN: a text cell
        const char* format;
    } columns[] = {
        {"C", "Distribution", NAN, ""},
        {"G", "Tension", 400, "0.0\" V\""},
        {"L", "Calibre prot.", 63, "0.00\" A\""},
        {"M", "Ibf", 21.16, "0.00\" kA\""},
        {"P", "Dist. travail", 610, "0.00\" mm\""},
        {"Q", "Ia", r.Ia, "0.00\" kA\""},
        {"R", "Durée d'arc", r.ArcingTime, "0.00\" ms\""},
        {"S", "Energie", r.Ei, "0.00\" J/cm²\""},
        {"U", "Catégorie EPI", double(r.PPE), ""},
    };
    for (const auto& c : columns) {
        SCOPED_TRACE(c.heading);
        const QString column = QString::fromLatin1(c.column);
        EXPECT_EQ(cells.value(column + "7").value, QString::fromUtf8(c.heading));
        EXPECT_FALSE(cells.value(column + "7").number);
        const platform::test_support::TWorkbookCell cell = cells.value(column + "8");
        if (std::isnan(c.value)) {
            EXPECT_FALSE(cell.number);
            EXPECT_EQ(cell.value, QStringLiteral("TGBT"));
            continue;
        }
        ASSERT_TRUE(cell.number) << cell.value.toStdString();
        EXPECT_NEAR(cell.value.toDouble(), c.value, 0.005);
        EXPECT_EQ(cell.format, QString::fromUtf8(c.format));
    }
    EXPECT_FALSE(cells.contains("N8")) << "no setting: no figure";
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
    study.Element() = TArcFlashStudyElement{};
    study.Element().CurveSource = 1;
    study.InitParam(r, false);
    // No energy shown as a pass: the row keeps no results and names its board.
    EXPECT_EQ(r.Ei, 0);
    EXPECT_EQ(r.Ia, 0);
    ASSERT_EQ(study.LogArcFlashErrors.size(), 1);
    EXPECT_TRUE(study.LogArcFlashErrors.first().contains(QStringLiteral("TGBT")));
    EXPECT_TRUE(study.LogArcFlashErrors.first().startsWith(QStringLiteral("Informations du fichier constructeur")));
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
    TArcFlashStudyElement element{};
    EXPECT_FALSE(ProtectionCircuitAF(*window, rec, c5, element));
    EXPECT_EQ(rec.ProtectionAFS, tdaf_Amont);
    // The board's head device of kind 2 is a usable case.
    td1.TabData.ProtTabN = 2;
    rec = TRecArcFlash{};
    EXPECT_TRUE(GetArcFlashData(*window, td1, c5, rec, TTypeCalculAF::tcaf_Tableau, false, element));
    EXPECT_EQ(rec.ProtectionAFS, tdaf_Tab);
    EXPECT_EQ(rec.ModeAlimAFS, 1);
    EXPECT_EQ(rec.TabRep.text(), QStringLiteral("TD1"));
    EXPECT_EQ(rec.CirRep.text(), QStringLiteral("C5"));
    // A generator case is always usable and its results are reset.
    rec = TRecArcFlash{};
    EXPECT_TRUE(GetArcFlashData(*window, td1, c5, rec, TTypeCalculAF::tcaf_Gen, false, element));
    EXPECT_EQ(rec.ProtectionAFS, tdaf_Gen);
    EXPECT_TRUE(rec.RazResult);
}

namespace {

// One calculated row of TGBT (upstream device, normal supply) in cal/cm² and
// mm, with three study cases: 1, 2, 3 cal/cm² and 100, 200, 300 mm.
void AddRowWithThreeCases(TArcFlashStudy& study)
{
    TRecArcFlash r{};
    r.TabGUID.setText("{T-TGBT}");
    r.TabRep.setText("TGBT");
    r.ProtectionAFS = tdaf_Amont;
    r.ModeAlimAFS = 1;
    r.ckCalc = true;
    r.Ei = 2;
    r.WdLimit = 200;
    r.Wd = 610;
    study.SetRec(r);
    for (int k = 1; k <= 3; ++k) {
        TRecArcFlashDetail d{};
        d.TabGUID.setText("{T-TGBT}");
        d.ProtectionAFS = tdaf_Amont;
        d.ModeAlimAFS = 1;
        d.StudyCase = std::int16_t(k);
        d.Ei = k;
        d.WdLimit = 100.0 * k;
        study.SetRecDetail(d);
    }
}

std::vector<TRecArcFlashDetail> Cases(const TArcFlashStudy& study) { return study.Details("{T-TGBT}", tdaf_Amont, 1); }

} // namespace

// 1 cal = 4.184 J: 1, 2, 3 cal/cm² are 4.184, 8.368, 12.552 J/cm²; 25.4 mm
// an inch: 100, 200, 300 mm are 3.937, 7.874, 11.811 in. Each unit change
// converts its own figure of every case and of the row, and comes back.
TEST_F(ArcFlashStudyFixture, AUnitChangeConvertsEveryStudyCaseAndKeepsThemAll)
{
    const struct {
        bool energy;
        double factor;
    } changes[] = {{true, 4.184}, {false, 1 / 25.4}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.energy ? "energy" : "distance");
        TArcFlashStudy study(*window);
        study.DelTabData(QStringLiteral("{T-TGBT}"));
        study.DeleteRecDetail(QStringLiteral("{T-TGBT}"), tdaf_Tous, 0);
        AddRowWithThreeCases(study);
        TArcFlashFormModel model(study);
        const auto change = [&](int unit) { c.energy ? model.ChangeEnergyUnit(unit) : model.ChangeDistanceUnit(unit); };
        change(1);
        std::vector<TRecArcFlashDetail> cases = Cases(study);
        ASSERT_EQ(cases.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(cases[k].StudyCase, k + 1);
            EXPECT_NEAR(cases[k].Ei, (k + 1) * (c.energy ? c.factor : 1), 1e-9);
            EXPECT_NEAR(cases[k].WdLimit, 100.0 * (k + 1) * (c.energy ? 1 : c.factor), 1e-9);
        }
        const TRecArcFlash row = study.Rows().front();
        EXPECT_NEAR(c.energy ? row.Ei : row.WdLimit, (c.energy ? 2 : 200) * c.factor, 1e-9);
        // And back: the cases read their first values again.
        change(0);
        cases = Cases(study);
        ASSERT_EQ(cases.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(cases[k].Ei, k + 1, 1e-9);
            EXPECT_NEAR(cases[k].WdLimit, 100.0 * (k + 1), 1e-9);
        }
    }
}

// The callback answers for the run its query carries, whichever study is
// running or none: two projects' studies share nothing.
TEST_F(ArcFlashStudyFixture, TheCallbackWorksOnTheRunItsQueryCarries)
{
    TProjectDocument* asked = nullptr;
    ArcFlashServices().GetTempsCoupureArc = [&asked](TProjectDocument& doc, const TRecCir&, double, double& seconds) {
        asked = &doc;
        seconds = 0.25;
        return true;
    };
    TArcFlashStudy study(*window);
    TArcFlashStudyElement element{};
    element.CurveSource = 1; // the protection's arc clearing time
    TArcFlashRun run{&study, &element, BoardRow()};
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
    EXPECT_LT(ArcFlashDeviceTimeCallback(&query), 0);
}

// A run started inside another's callback (another project's study, asked
// while TGBT's engine waits for its clearing time) has its own element and its
// own missing-time flag: the outer run keeps asking for its own circuit and
// ends with its figures, the inner one fails alone with the manufacturer-data
// line, and each study keeps its element as its driver left it.
TEST_F(ArcFlashStudyFixture, ANestedRunOfAnotherProjectSharesNothingWithTheRunningOne)
{
    TMDIChild other;
    TArcFlashStudy inner(other);
    inner.InitEngine(3001, 4001);
    TArcFlashStudy outer(*window);
    outer.InitEngine(3001, 4001);
    ASSERT_TRUE(outer.HasEngine() && inner.HasEngine());
    QStringList asked;
    bool nested = false;
    ArcFlashServices().GetTempsCoupureArc = [&](TProjectDocument& doc, const TRecCir& cir, double, double& seconds) {
        asked << cir.DataSais.RepCir.text();
        if (&doc == &other) {
            seconds = 0; // the other project's device has no curve
            return false;
        }
        if (!nested) {
            nested = true;
            inner.Element() = TArcFlashStudyElement{};
            inner.Element().CurveSource = 1;
            inner.Element().Cir.DataSais.RepCir.setText("C-AUTRE");
            TRecArcFlash r = BoardRow();
            r.TabGUID.setText("{T-AUTRE}");
            r.TabRep.setText("TD-AUTRE");
            inner.InitParam(r, false);
            EXPECT_EQ(r.Ei, 0);
        }
        seconds = 0.1;
        return true;
    };
    outer.Element() = TArcFlashStudyElement{};
    outer.Element().CurveSource = 1;
    outer.Element().Cir.DataSais.RepCir.setText("C-TGBT");
    TRecArcFlash r = BoardRow();
    outer.InitParam(r, false);
    ASSERT_TRUE(nested);
    // The same figures as a run alone: 10.08 kA, 100 ms, 8.88 J/cm².
    EXPECT_NEAR(r.Ia, 10.08, 0.01);
    EXPECT_NEAR(r.ArcingTime, 100, 0.5);
    EXPECT_NEAR(r.Ei, 8.88, 0.02);
    EXPECT_TRUE(outer.LogArcFlashErrors.isEmpty()) << outer.LogArcFlashErrors.join("\n").toStdString();
    ASSERT_EQ(inner.LogArcFlashErrors.size(), 1);
    EXPECT_TRUE(inner.LogArcFlashErrors.first().startsWith(QStringLiteral("Informations du fichier constructeur")));
    EXPECT_TRUE(inner.LogArcFlashErrors.first().contains(QStringLiteral("TD-AUTRE")));
    // Every question of TGBT's run was about TGBT's circuit.
    ASSERT_GE(asked.count(QStringLiteral("C-TGBT")), 2) << asked.join(' ').toStdString();
    EXPECT_EQ(asked.count(QStringLiteral("C-AUTRE")), asked.size() - asked.count(QStringLiteral("C-TGBT")));
    EXPECT_EQ(outer.Element().Cir.DataSais.RepCir.text(), QStringLiteral("C-TGBT"));
    EXPECT_EQ(inner.Element().Cir.DataSais.RepCir.text(), QStringLiteral("C-AUTRE"));
}

TEST_F(ArcFlashStudyFixture, ErrorLinesGoToTheCallersWarningOrStay)
{
    TArcFlashStudy study(*window);
    study.LogArcFlashErrors << "Ligne 1" << "Ligne 2";
    shown.clear();
    study.ShowArcFlashErrors();
    // No warning given (a batch, a test): no box, the lines stay.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(study.LogArcFlashErrors.size(), 2);
    QStringList told;
    study.Warn = [&told](const QString& text) { told << text; };
    study.ShowArcFlashErrors();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.first(), QStringLiteral("Erreurs calcul arc-flash:\nLigne 1\nLigne 2"));
    EXPECT_TRUE(study.LogArcFlashErrors.isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

// The same main board studied in inches: the working distance goes to the
// engine as 610 mm and comes back as 24.02 in; the boundary at 5 J/cm²,
// 610 mm × (8.88 / 5)^(1 / 1.473) = 901 mm, is 901 / 25.4 = 35.5 in, for the
// row and for each of its study cases, whose arcing current is in kA.
TEST_F(ArcFlashStudyFixture, ARowInInchesGivesItsBoundaryInInchesAndItsCasesInKiloamperes)
{
    TArcFlashStudy study(*window);
    study.InitEngine(3001, 4001);
    TRecArcFlash r = BoardRow();
    r.DistanceUnit = 1; // "in"
    study.Element() = TArcFlashStudyElement{};
    study.Element().CurveSource = 1;
    study.InitParam(r, false);
    ASSERT_TRUE(study.LogArcFlashErrors.isEmpty()) << study.LogArcFlashErrors.join("\n").toStdString();
    EXPECT_EQ(r.DistanceUnit, 11);
    EXPECT_NEAR(r.Wd, 24.02, 0.005);
    EXPECT_NEAR(r.Ei, 8.88, 0.02) << "the energy does not depend on the unit of distance";
    EXPECT_NEAR(r.WdLimit, 35.5, 0.05);
    // The cases of IEEE 1584-2002: the arcing current itself ("Ia moyen"), then
    // 85 % of it ("Ia min"): 0.85 × 10.08 = 8.57 kA, E = 8.88 × 0.85^1.081 =
    // 7.45 J/cm², 610 mm × (7.45 / 5)^(1 / 1.473) = 800 mm = 31.5 in.
    const struct {
        int studyCase;
        double ia, ei, boundary;
    } expected[] = {{2, 10.08, 8.88, 35.47}, {3, 8.57, 7.45, 31.48}};
    const std::vector<TRecArcFlashDetail> cases = study.Details(r.TabGUID.text(), r.ProtectionAFS, r.ModeAlimAFS);
    ASSERT_EQ(cases.size(), std::size(expected));
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(expected[k].studyCase);
        EXPECT_EQ(cases[k].StudyCase, expected[k].studyCase);
        EXPECT_NEAR(cases[k].Ia, expected[k].ia, 0.01);
        EXPECT_NEAR(cases[k].Ei, expected[k].ei, 0.01);
        EXPECT_NEAR(cases[k].WdLimit, expected[k].boundary, 0.02);
        EXPECT_NEAR(cases[k].ArcingTime, 100, 0.5);
    }
}

// The printers read a row's short-circuit setting to the nearest ampere, a
// half to the even one; every other figure as it is stored.
TEST_F(ArcFlashStudyFixture, ThePrintedSettingIsRoundedHalfToEven)
{
    const struct {
        double stored, read;
    } cases[] = {{630.75, 631}, {630.5, 630}, {631.5, 632}, {630.25, 630}, {630, 630}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TArcFlashStudy study(*window);
        study.DelTabData(QStringLiteral("{T-TGBT}"));
        TRecArcFlash r = BoardRow();
        r.TripCur = c.stored;
        r.SCC = 21.16;
        study.SetRec(r);
        TPrintArcFlash print(*window);
        ASSERT_EQ(print.Select(QStringLiteral("tgbt"), false), 1);
        TRecArcFlash read{};
        print.GetEntry(read);
        EXPECT_EQ(read.TripCur, c.read);
        EXPECT_DOUBLE_EQ(read.SCC, 21.16);
    }
    // Past the last row the caller's record is left as it was.
    TPrintArcFlash print(*window);
    ASSERT_EQ(print.Select(QStringLiteral("TGBT"), false), 1);
    print.Next();
    TRecArcFlash untouched{};
    untouched.TripCur = 12.5;
    print.GetEntry(untouched);
    EXPECT_EQ(untouched.TripCur, 12.5);
}

// The PPE category of a study case: its number from 0 to 4, "hors
// classification" for 5, nothing without an energy nor for a board the study
// does not take (999) or a code out of range.
TEST_F(ArcFlashStudyFixture, ACasesPPECategoryReadsAsItsNumberOrHorsClassification)
{
    TArcFlashStudy study(*window);
    const TArcFlashFormModel model(study);
    const struct {
        double energy;
        int ppe;
        const char* shown;
    } cases[] = {{4.2, 0, "0"}, {4.2, 2, "2"}, {4.2, 4, "4"}, {42, 5, "hors classification"},
                 {4.2, 6, ""},  {4.2, 999, ""}, {4.2, -1, ""}, {0, 2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ppe);
        TRecArcFlashDetail d{};
        d.Ei = c.energy;
        d.PPE = std::int16_t(c.ppe);
        const QStringList texts = model.CaseTexts(d);
        ASSERT_EQ(texts.size(), 6);
        EXPECT_EQ(texts[5], QString::fromUtf8(c.shown));
    }
}

// The study window's units: a working distance of 610 mm shown as 24.02 in
// and back to 610 mm; the default energy limit 1.2 cal/cm², that is
// 1.2 × 4.184 = 5.02, shown 5.0 J/cm².
TEST_F(ArcFlashStudyFixture, TheWindowsUnitsConvertTheDistanceAndTheDefaultLimit)
{
    EXPECT_DOUBLE_EQ(TArcFlashFormModel::DefaultEnergyLimit(0), 1.2);
    EXPECT_DOUBLE_EQ(TArcFlashFormModel::DefaultEnergyLimit(1), 5.0);
    TArcFlashStudy study(*window);
    TArcFlashFormModel model(study);
    TRecArcFlash r = BoardRow();
    r.Wd = 610;
    r.ckCalc = true;
    r.WdLimit = 901;
    study.SetRec(r);
    const struct {
        int unit;
        const char *wd, *boundary;
        double wdValue;
    } steps[] = {{1, "24.02", "35.47", 24.0157}, {0, "610.00", "901.00", 610}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.unit);
        model.ChangeDistanceUnit(s.unit);
        const std::vector<TRecArcFlash> rows = study.Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(QString::number(rows[0].Wd, 'f', 2), QLatin1String(s.wd));
        EXPECT_NEAR(rows[0].Wd, s.wdValue, 1e-4);
        EXPECT_EQ(QString::number(rows[0].WdLimit, 'f', 2), QLatin1String(s.boundary));
        EXPECT_EQ(rows[0].DistanceUnit, s.unit == 1 ? 11 : 1);
    }
    // The default limit in J/cm² is not a forced one; 5.1 is.
    model.EnergyUnit = 1;
    model.EnergyLimit = 5.0;
    EXPECT_FALSE(model.IsEnergyLimitForced());
    model.EnergyLimit = 5.1;
    EXPECT_TRUE(model.IsEnergyLimitForced());
}

// A board none of whose protections can clear an arc (a new project's main
// board: no HV protection, no head device) has no row, and the error lines
// name it and why; given a head breaker, it has its row and no such line.
TEST_F(ArcFlashStudyFixture, ABoardTheStudyCannotTakeIsNamedInTheErrorLines)
{
    Sample();
    TRecTab tgbt{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem("TGBT"), tgbt));
    ASSERT_TRUE(window->TabIsTGBTN(QStringLiteral("TGBT")));
    const struct {
        std::uint8_t head; // the board's head device kind
        bool row;
    } cases[] = {{0, false}, {15, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.head));
        TArcFlashStudy study(*window);
        study.DelTabData(tgbt.TabEx.GUID.text());
        tgbt.TabData.ProtTabN = c.head;
        tgbt.NSData.CalProtN = 630;
        QStringList notCalculated;
        StudyBoards(*window, &tgbt, study, notCalculated);
        EXPECT_EQ(study.Rows(tgbt.TabEx.GUID.text()).empty(), !c.row);
        const QStringList lines = study.LogArcFlashErrors.filter(QStringLiteral("Tableau non étudié"));
        if (c.row) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join('\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1) << study.LogArcFlashErrors.join('\n').toStdString();
            EXPECT_TRUE(lines.first().contains(QStringLiteral("aucune protection"))) << lines.first().toStdString();
            EXPECT_TRUE(lines.first().contains(QStringLiteral("(TGBT/"))) << lines.first().toStdString();
        }
    }
}

// The window opens on a row, whose study cases fill the lower table
// ("Cas d'étude", Ia, duration, energy, boundary, PPE) in the window's units;
// the forced-limit box beside the limit has its caption.
TEST_F(ArcFlashStudyFixture, TheLowerTableShowsTheStudyCasesOfTheCurrentRow)
{
    TArcFlashFrm form(nullptr, *window);
    form.Study().DelTabData(QStringLiteral("{T-TGBT}"));
    form.Study().DeleteRecDetail(QStringLiteral("{T-TGBT}"), tdaf_Tous, 0);
    AddRowWithThreeCases(form.Study());
    form.Refresh();
    ASSERT_EQ(form.cxGrid1->rowCount(), 1);
    EXPECT_EQ(form.cxGrid1->currentRow(), 0);
    ASSERT_EQ(form.cxGrid2->rowCount(), 3);
    const char* expected[3][6] = {
        {"Ia max", "0,00 kA", "0,00 ms", "1,00 cal/cm²", "100,00 mm", "0"},
        {"Ia moyen", "0,00 kA", "0,00 ms", "2,00 cal/cm²", "200,00 mm", "0"},
        {"Ia min", "0,00 kA", "0,00 ms", "3,00 cal/cm²", "300,00 mm", "0"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(form.cxGrid2->item(r, c)->text(), QString::fromUtf8(expected[r][c])) << r << " " << c;
    EXPECT_EQ(form.cxCkBForceLimiteEnergy->text(), QStringLiteral("Limite forcée"));
}

TEST(ArcFlashWindow, TheCurrentRowIsKeptElseTheSelectedOneElseTheFirstCalculated)
{
    // Each list by its rows' (calculated, selected) flags.
    const auto rowsOf = [](std::initializer_list<std::pair<bool, bool>> flags) {
        std::vector<TRecArcFlash> rows(flags.size());
        std::size_t i = 0;
        for (const auto& [calc, selected] : flags) {
            rows[i].ckCalc = calc;
            rows[i].Selection = selected;
            ++i;
        }
        return rows;
    };
    const std::vector<TRecArcFlash> rows = rowsOf({{false, false}, {true, false}, {true, true}});
    const std::vector<TRecArcFlash> noneSelected = rowsOf({{false, false}, {true, false}});
    const std::vector<TRecArcFlash> noneCalculated = rowsOf({{false, false}, {false, false}});
    const struct {
        const std::vector<TRecArcFlash>* rows;
        int before, current;
    } cases[] = {{&rows, 1, 1}, {&rows, -1, 2}, {&rows, 3, 2}, {&noneSelected, -1, 1},
                 {&noneCalculated, -1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TArcFlashFormModel::CurrentRowOf(*c.rows, c.before), c.current) << c.before;
    EXPECT_EQ(TArcFlashFormModel::CurrentRowOf({}, -1), -1);
}

// A project without an energy limit (a new one) studies its rows at the
// default limit of its unit, as the window shows it, not at 0, which the
// engine refuses.
TEST_F(ArcFlashStudyFixture, ARowTakesTheDefaultLimitWhenTheProjectHasNone)
{
    Sample();
    TRecTab td1{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem("TD1"), td1));
    td1.TabData.ProtTabN = 2;
    const struct {
        std::uint8_t unit;
        double limit, row;
    } cases[] = {{0, 0, 1.2}, {1, 0, 5.0}, {0, 2.5, 2.5}, {1, -1, 5.0}};
    for (const auto& c : cases) {
        window->FOptCalc.OptArcFlash.EnergyUnit = c.unit;
        window->FOptCalc.OptArcFlash.EnergyLimit = c.limit;
        TRecArcFlash rec{};
        TArcFlashStudyElement element{};
        GetArcFlashData(*window, td1, Read("C5"), rec, TTypeCalculAF::tcaf_Tableau, false, element);
        EXPECT_DOUBLE_EQ(rec.ArcEnergyLimit, c.row) << int(c.unit) << " " << c.limit;
    }
}
