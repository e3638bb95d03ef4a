// Clearing times read on the tripping characteristic of a circuit's or a
// board's protection, on the shipped DIZI catalogues.
#include "calcrules/manufacturer_files.h"
#include "curves/clearing_time.h"
#include "projectwindow/mdi_child.h"
#include "platform/testing/test_application.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "services/folders.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

QString Base() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/"; }

class ClearingTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        doc = std::make_unique<TMDIChild>();
        doc->FOptCalc.NameCons.PdjFichier.setText("DiziModulaires.dmi");
        doc->FOptCalc.NameCons.FusFichier.setText("DiziGG.fsb");
        doc->FOptCalc.NameCons.DisFichier.setText("DiziBoitiers.dug");
        VerifFichiersConstructeurDoc(*doc, Base());
        ASSERT_GT(doc->FRecCan.DtaCons->Pdj.nb, 0);
        files = TCurveFiles{doc->FRecCan.DtaCons.get(), &doc->FRecCan.Courbes, Base()};
    }

    static TRecCir Circuit(int kind, const char* file, const char* ref, double rating)
    {
        TRecCir rec{};
        rec.DataSais.ProtBase = std::uint8_t(kind);
        rec.CtrlX1.FicConst.setText(file);
        rec.DataForc.RefInterne.setText(ref);
        rec.DataForc.ProtCalibre = rating;
        return rec;
    }

    std::unique_ptr<TMDIChild> doc;
    TCurveFiles files;
    const TRecTab noBoard{};
};

} // namespace

TEST_F(ClearingTime, OnTheCircuitsOwnProtection)
{
    struct Case {
        int kind;
        const char* file;
        const char* ref;
        double rating, currentKA;
        int least, most; // ms
    } cases[] = {
        {2, "DiziModulaires.dmi", "DZC16", 16, 0.160, 1, 100},         // 10 In: instantaneous
        {2, "DiziModulaires.dmi", "DZC16", 16, 0.0408, 1000, 120000},  // 2.55 In
        {7, "DiziGG.fsb", "", 63, 0.400, 1764, 1776},                  // 1.77 s
        {7, "DiziGG.fsb", "", 63, 0.550, 399, 401},                    // 0.400 s
    };
    for (const Case& c : cases) {
        bool hasTime = false;
        const int ms = GetTempsCoupureCourbe(files, Circuit(c.kind, c.file, c.ref, c.rating), noBoard, c.currentKA,
                                             false, 1, &hasTime);
        EXPECT_TRUE(hasTime) << c.ref << " " << c.currentKA;
        EXPECT_GE(ms, c.least) << c.ref << " " << c.currentKA;
        EXPECT_LE(ms, c.most) << c.ref << " " << c.currentKA;
    }
}

// A moulded-case unit trips on its magnetic part from its short-circuit
// setting with the tolerance of its record (+20 %), whatever the setting of
// its range (5 to 10 In): 1 % above that threshold within the instantaneous
// 20 ms, 1 % below it on the thermal part, in seconds. A 63 A unit set at
// 5 In (315 A) clears 486 A at once; set at 10 In it leaves 486 A to the
// thermal part (60 s × (3 In / 7.7 In)² = 9.1 s).
TEST_F(ClearingTime, AMouldedCaseUnitTripsOnItsMagneticPartFromItsSettingWithItsTolerance)
{
    for (const double multiple : {5.0, 6.0, 8.0, 10.0}) {
        SCOPED_TRACE(multiple);
        TRecCir rec = Circuit(1, "DiziBoitiers.dug", "DZM63", 63);
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = float(multiple * 63);
        const double threshold = multiple * 63 * 1.2 / 1000; // kA
        bool hasTime = false;
        EXPECT_LE(GetTempsCoupureCourbe(files, rec, noBoard, threshold * 1.01, false, 1, &hasTime), 25);
        EXPECT_TRUE(hasTime);
        EXPECT_GE(GetTempsCoupureCourbe(files, rec, noBoard, threshold * 0.99, false, 1), 2000);
    }
    TRecCir rec = Circuit(1, "DiziBoitiers.dug", "DZM63", 63);
    rec.DataForc.INSUR = 63;
    rec.DataForc.INCC = 315;
    EXPECT_LE(GetTempsCoupureCourbe(files, rec, noBoard, 0.486, false, 1), 25);
    rec.DataForc.INCC = 630;
    EXPECT_NEAR(GetTempsCoupureCourbe(files, rec, noBoard, 0.486, false, 1), 9100, 300);
}

// An electronic unit follows both its settings: Ir set at half its rating
// (200 A of 400 A) and Isd at 2 Ir with a short-time delay of 100 ms: 450 A
// (2.25 Ir, below Isd + 20 % = 480 A) is on the long-time part between its
// points (1.3 Ir, 2 h) and (3 Ir, 60 s): 7200 s × (2.25 / 1.3)^(ln(60 / 7200) /
// ln(3 / 1.3)) = 311 s; 500 A the
// short-time delay over the 20 ms of its release, and 260 A (1.3 Ir) the
// conventional 2 h.
TEST_F(ClearingTime, AnElectronicUnitFollowsItsLongTimeAndShortTimeSettings)
{
    TRecCir rec = Circuit(1, "DiziBoitiers.dug", "DZE400", 400);
    rec.DataForc.INSUR = 200;
    rec.DataForc.INCC = 400;
    rec.CtrlX1.Tempo = 100;
    EXPECT_NEAR(GetTempsCoupureCourbe(files, rec, noBoard, 0.45, false, 1), 311500, 3000);
    const int shortTime = GetTempsCoupureCourbe(files, rec, noBoard, 0.5, false, 1);
    EXPECT_GE(shortTime, 115);
    EXPECT_LE(shortTime, 125);
    EXPECT_GE(GetTempsCoupureCourbe(files, rec, noBoard, 0.26, false, 1), 1000 * 1000) << "1.3 Ir, not 1.3 In";
}

TEST_F(ClearingTime, NoCurveIsToldApartFromATimeOfZero)
{
    const TRecCir none[] = {
        Circuit(11, "DiziInter.itr", "", 63),            // a switch has no tripping curve
        Circuit(2, "DiziModulaires.dmi", "NOPE", 16),     // a reference not in the file
        Circuit(7, "DiziGG.fsb", "", 64),                 // a rating without its curve
        Circuit(7, "", "", 63),                           // no device file
        Circuit(7, "../Base/DiziGG.fsb", "", 63),         // not a plain file name
    };
    for (const TRecCir& rec : none) {
        bool hasTime = true;
        EXPECT_EQ(GetTempsCoupureCourbe(files, rec, noBoard, 0.4, false, 1, &hasTime), 0)
            << rec.CtrlX1.FicConst.text().toStdString();
        EXPECT_FALSE(hasTime) << rec.CtrlX1.FicConst.text().toStdString();
    }
}

TEST_F(ClearingTime, OnABoardsIncomingProtectionBySide)
{
    TRecTab board{};
    board.TabData.ProtTabN = 7;
    board.NSData.FicConstTN.setText("DiziGG.fsb");
    board.NSData.CalProtN = 63;
    board.TabData.ProtTabS = 2;
    board.NSData.FicConstTS.setText("DiziModulaires.dmi");
    board.NSData.RefInterneS.setText("DZC16");
    board.NSData.CalProtS = 16;
    TRecCir asCircuit;
    TabVersCirCourbe(board, 1, asCircuit);
    EXPECT_EQ(asCircuit.DataSais.ProtBase, 7);
    EXPECT_EQ(asCircuit.DataForc.ProtCalibre, 63);
    const TRecCir unused{};
    bool hasTime = false;
    const int normal = GetTempsCoupureCourbe(files, unused, board, 0.4, true, 1, &hasTime);
    EXPECT_TRUE(hasTime);
    EXPECT_EQ(normal, GetTempsCoupureCourbe(files, Circuit(7, "DiziGG.fsb", "", 63), noBoard, 0.4, false, 1));
    // Any side other than 1 is the backup one.
    const int backup = GetTempsCoupureCourbe(files, unused, board, 0.16, true, 2, &hasTime);
    EXPECT_TRUE(hasTime);
    EXPECT_EQ(backup, GetTempsCoupureCourbe(files, Circuit(2, "DiziModulaires.dmi", "DZC16", 16), noBoard, 0.16,
                                            false, 1));
    TabVersCirCourbe(board, 2, asCircuit);
    EXPECT_EQ(asCircuit.DataForc.RefInterne.text(), "DZC16");
}

TEST_F(ClearingTime, OnAProjectWindowsOwnFiles)
{
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(Base());
    bool hasTime = false;
    const int ms = GetTempsCoupureCourbe(*doc, Circuit(7, "DiziGG.fsb", "", 63), noBoard, 0.4, false, 1, &hasTime);
    EXPECT_TRUE(hasTime);
    EXPECT_EQ(ms, GetTempsCoupureCourbe(files, Circuit(7, "DiziGG.fsb", "", 63), noBoard, 0.4, false, 1));
    // A project window whose device files were never loaded reads no breaker curve.
    TMDIChild fresh;
    EXPECT_EQ(GetTempsCoupureCourbe(fresh, Circuit(2, "DiziModulaires.dmi", "DZC16", 16), noBoard, 0.16, false, 1,
                                    &hasTime),
              0);
    EXPECT_FALSE(hasTime);
    Folders().SetRepBase(saved);
}
