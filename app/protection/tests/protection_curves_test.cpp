// The curves of one protection gathered and scaled for a circuit.
#include "curve_fixture.h"
#include "device_file_fixture.h"
#include "protection/protection_curves.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::testing;

namespace {

class ProtectionCurves : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<TDataCourbe> fuses{
            Curve({{80, 3600}, {256, 5}, {440, 0.4}}, "63", 1, 0, 0, 0),
            Curve({{100.8, 3600}, {320, 5}, {550, 0.4}}, "63", 1, 1, 0, 0),
            Curve({{1, 1}, {10, 4}, {50, 8}}, "63", 1, 0, 5, 0),
            Curve({{1, 9000}, {50, 20000}}, "63", 1, 0, 4, 440),
            Curve({{1, 0.8}, {10, 2}, {50, 4}}, "32", 2, 0, 5, 0),
            Curve({{1, 2000}, {50, 5000}}, "32", 2, 0, 4, 440),
        };
        const std::vector<TDataCourbe> breakers{
            Curve({{1.05, 7200}, {10, 0.02}}, "B100", 1, 0, 0, 0),
            Curve({{1.3, 7200}, {10, 0.05}}, "B100", 1, 1, 0, 0),
            Curve({{1, 50000}, {50, 90000}}, "B100", 2, 0, 4, 400),
            Curve({{1, 1.5}, {50, 20}}, "B100", 3, 0, 5, 400),
            Curve({{1.1, 7200}, {7, 2}}, "REL", 4, 0, 0, 0),
            Curve({{1.2, 7200}, {8, 2}}, "REL", 4, 1, 0, 0),
        };
        Save("F.crb", fuses);
        Save("B.crb", breakers);
        std::vector<TTypgG> fuseRecords;
        for (double rating : {32.0, 63.0}) {
            TTypgG f{};
            f.Calibre = rating;
            f.RefInterne.setText(QString::number(rating));
            fuseRecords.push_back(f);
        }
        dta.Fus.Assign(std::move(fuseRecords));
        TTypDIS b{};
        b.RefInterne.setText("B100");
        b.Calibre = 100;
        b.CrbesDecl = 1;
        b.CrbesI2t = 2;
        b.CrbesIp = 3;
        dta.Dis.Assign({b});
    }
    void Save(const QString& name, const std::vector<TDataCourbe>& curves)
    {
        QFile f(dir.Path() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(RecordBytes(curves));
    }
    TProtCurvesInput Fuse63() const
    {
        TProtCurvesInput in;
        in.Kind = 7;
        in.File = "F.fsb";
        in.Rating = 63;
        in.UpstreamVoltage = 400;
        return in;
    }
    TProtCurvesInput Breaker100() const
    {
        TProtCurvesInput in;
        in.Kind = 1;
        in.File = "B.dug";
        in.Ref = "B100";
        in.Rating = 100;
        in.UpstreamVoltage = 400;
        return in;
    }
    TProtCurves Read(const TProtCurvesInput& in) { return GetICCTableau(mem, dir.Path(), dta, in); }

    DeviceFolder dir;
    TDtaCons dta;
    TCourbesEnMemoire mem;
};

double Y(const TDataCourbe& c, int i) { return c.PtData.at(i).y; }
double X(const TDataCourbe& c, int i) { return c.PtData.at(i).x; }

} // namespace

TEST_F(ProtectionCurves, AFuseAndItsSetInParallel)
{
    TProtCurves c = Read(Fuse63());
    EXPECT_TRUE(c.CrbesTCOk);
    // The band's total-clearing curve (bound 1 of the file) is its maximum.
    EXPECT_EQ(X(c.TCMax, 1), 100.8);
    EXPECT_EQ(X(c.TCMin, 1), 80);
    EXPECT_EQ(c.TCMax.MinMax, 0);
    EXPECT_EQ(c.TCMin.MinMax, 1);
    ASSERT_TRUE(c.I2tFound && c.IpFound);
    EXPECT_EQ(Y(c.I2t, 1), 9000);
    EXPECT_EQ(Y(c.Ip, 2), 4);
    // Two fuses of half the rating: their curves, energy × 2.52, peak × 1.59.
    TProtCurvesInput in = Fuse63();
    in.FusesInParallel = true;
    c = Read(in);
    EXPECT_EQ(X(c.TCMax, 1), 100.8);
    EXPECT_NEAR(Y(c.I2t, 1), 2000 * 2.52, 1e-9);
    EXPECT_NEAR(Y(c.Ip, 2), 2 * 1.59, 1e-9);
    // Two devices side by side carry twice the current on the tripping band.
    in = Fuse63();
    in.F = 2;
    c = Read(in);
    EXPECT_EQ(X(c.TCMax, 2), 640);
    EXPECT_EQ(X(c.TCMin, 2), 512);
    EXPECT_EQ(Y(c.I2t, 1), 9000);
}

TEST_F(ProtectionCurves, ABreakerByItsCurveNumbersAndVoltage)
{
    TProtCurvesInput in = Breaker100();
    in.L = 2; // two parallel lines: twice the energy and the peak
    TProtCurves c = Read(in);
    EXPECT_TRUE(c.CrbesTCOk);
    // The plain band in multiples of the rating, in amperes; its
    // total-clearing curve (bound 1) the maximum. Not scaled by the lines.
    EXPECT_EQ(X(c.TCMax, 1), 130);
    EXPECT_EQ(X(c.TCMin, 1), 105);
    EXPECT_EQ(X(c.TCMax, 2), 1000);
    EXPECT_EQ(c.TCMax.MinMax, 0);
    EXPECT_EQ(c.TCMin.MinMax, 1);
    ASSERT_TRUE(c.I2tFound && c.IpFound);
    EXPECT_EQ(Y(c.I2t, 1), 100000);
    EXPECT_EQ(Y(c.Ip, 2), 40);
    // 110 V reads the curves of 1000 V, which this file has not.
    in = Breaker100();
    in.UpstreamVoltage = 110;
    c = Read(in);
    EXPECT_TRUE(c.CrbesTCOk);
    EXPECT_FALSE(c.I2tFound);
    EXPECT_FALSE(c.IpFound);
    in = Breaker100();
    in.Ref = "NONE";
    c = Read(in);
    EXPECT_FALSE(c.CrbesTCOk);
    EXPECT_FALSE(IsCourbeValide(c.TCMax));
}

TEST_F(ProtectionCurves, AssociatedDeviceAndVoltageOfAPhaseAndNeutralCircuit)
{
    TProtCurvesInput in = Breaker100();
    in.AssocRef = "REL";
    TProtCurves c = Read(in);
    EXPECT_TRUE(c.CrbesTCOk);
    EXPECT_EQ(X(c.AssocMax, 2), 8);
    EXPECT_EQ(X(c.AssocMin, 2), 7);
    in.AssocRef = "ABSENT";
    EXPECT_FALSE(Read(in).CrbesTCOk);
    // One phase and neutral under a board with neutral: the single-phase voltage.
    in = Breaker100();
    in.Contents = 6;
    in.UpstreamContents = 4;
    EXPECT_EQ(Read(in).Voltage, 231);
    in.UpstreamContents = 3;
    EXPECT_EQ(Read(in).Voltage, 400);
    // A given voltage counts for contents 0 only.
    in = Breaker100();
    in.Voltage = 690;
    EXPECT_EQ(Read(in).Voltage, 690);
    in.Contents = 1;
    EXPECT_EQ(Read(in).Voltage, 400);
}
