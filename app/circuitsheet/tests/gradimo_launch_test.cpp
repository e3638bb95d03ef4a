// The start of the selectivity program for a circuit's two devices: the
// values it reads in the registry, its arguments, and when it is offered.
#include "calculation/upstream_records.h"
#include "circuitsheet/gradimo_launch.h"
#include "records/rec_cir.h"

#include "platform/registry/registry.h"
#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(GradimoLaunch, ValuesWrittenForTheTwoDevices)
{
    EXPECT_EQ(TypeAppareilBox(10), 6);
    EXPECT_EQ(TypeAppareilBox(1), 0);
    EXPECT_EQ(TypeAppareilBox(17), 1);
    EXPECT_EQ(TextePoles(3), "3P3D");
    EXPECT_TRUE(TextePoles(14).isEmpty());
    int index = -1;
    EXPECT_EQ(ExtraitNormeConstructeur("DIZI/EN 60898", index), "DIZI");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(ExtraitNormeConstructeur("DIZI/EN 60947-2 boîtiers", index), "DIZI boîtiers");
    EXPECT_EQ(index, 0);
    EXPECT_EQ(ExtraitNormeConstructeur("DIZI", index), "DIZI");
    EXPECT_EQ(index, 0);
    // A rating of 12.5 A with a French locale.
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    const platform::FormatSettingsScope french(fr);
    TDonAmont up;
    up.CalibreA = 63;
    up.FamCoupA = "DZCX";
    up.FamDeclA = "C";
    up.PolProtA = 14;
    up.ProtA = 2;
    TRecCir rec{};
    rec.DataForc.ProtCalibre = 12.5;
    rec.DataForc.ProtFamille1.setText("DZCX");
    rec.DataSais.ProtBase = 10;
    const auto values = GradimoLaunchValues("/base/", up, rec, "DIZI/EN 60898", "DIZI");
    ASSERT_EQ(values.size(), 13u);
    EXPECT_EQ(values[0].Name, "DataBase");
    EXPECT_EQ(values[7].Name, "CmbxCalibreAval_Value");
    EXPECT_EQ(values[7].Text, "12.5");
    EXPECT_EQ(values[2].Text, "DIZI");
    EXPECT_EQ(values[3].Integer, 1);
    EXPECT_EQ(values[5].Text, "DZCX  C  ;"); // a pole code outside 1..13: the text ends with ";"
    EXPECT_EQ(values[12].Integer, 6);
    ASSERT_TRUE(WriteGradimoValues(values));
    platform::TRegistry reg;
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Orvo\\Gradimo"));
    EXPECT_EQ(reg.ReadString("CmbxCalibreAval_Value"), "12.5");
    EXPECT_EQ(reg.ReadInteger("CmbxRefAmont_ItemIndex"), -1);
    EXPECT_EQ(GradimoArguments("Pravelo", "/base/"), (QStringList{"/A=Pravelo", "/B=/base/"}));
}

TEST(GradimoLaunch, OfferedForTwoBreakersOfOneCatalogue)
{
    TRecCir rec{};
    rec.DataSais.ProtBase = 2;
    rec.CtrlX1.FicConst.setText("DiziModulaires25kA.dmi");
    TDonAmont up;
    up.ProtCCA = 2;
    up.FicProtA = "diziModulaires25kA.DMI";
    EXPECT_TRUE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
    EXPECT_FALSE(IsBoxSelectivitePossible(QString(), rec, &up));
    up.FicProtA = "DiziBoitiers.dug";
    EXPECT_FALSE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
    up.FicProtA = "DiziModulaires25kA.dmi";
    rec.DataResult.EtatCir = 2;
    EXPECT_FALSE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
    rec.DataResult.EtatCir = 0;
    up.ProtCCA = 7;
    EXPECT_FALSE(IsBoxSelectivitePossible("/bin/Gradimo", rec, &up));
}
