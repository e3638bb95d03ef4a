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
