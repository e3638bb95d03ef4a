// The shipped samples through the real sizing: every circuit gets its
// conductors, voltage drop and fault currents.
#include "sample_sizing_fixture.h"

#include "catalogues/catalogue_databases.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <cmath>

using namespace fer;
using namespace fer::test;

namespace {

TEST_F(SampleSizing, EveryMainBoardCircuitGetsItsConductorsDropAndFaultCurrents)
{
    for (const char* name : {"Exemple", "Exemple2"}) {
        SCOPED_TRACE(name);
        Open(name);
        CalculGlobalAffaire(*doc, false, false);
        int seen = 0;
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir r{};
            ASSERT_TRUE(doc->LitCir(i, r));
            const QString ref = r.DataSais.RepCir.text();
            SCOPED_TRACE(qPrintable(ref));
            EXPECT_FALSE(r.DataResult.Cable.text().startsWith(QStringLiteral("Erreur "))) << "no failed sizing";
            // Every device is checked against, and breaks, the prospective current where it stands.
            EXPECT_TRUE(r.IsVerifIcu);
            EXPECT_GE(r.CtrlX1.PCProtection, r.DataResult.ICCMaxAm) << "breaking capacity (kA)";
            if (r.DataSais.TabAmont.text() != QLatin1String("TGBT") || r.DataSais.TypRecepteur == 6)
                continue;
            ++seen;
            EXPECT_EQ(r.DataResult.EtatCir, 0);
            EXPECT_FALSE(r.DataResult.Cable.text().isEmpty());
            EXPECT_GT(r.DataForc.SPH, 0);
            EXPECT_GE(r.DataResult.IrthMax, r.DataForc.INSUR) << "Iz covers the setting";
            EXPECT_GT(r.DataResult.ICCMaxAm, 15.0f) << "the device is chosen against the main board's fault current (kA)";
            EXPECT_GT(r.IkMaxChoixProt, 15.0f);
            EXPECT_GT(r.DataResult.DUTotal, 0);
            EXPECT_LT(r.DataResult.DUTotal, r.DataSais.DUmax);
            EXPECT_GT(std::max(r.CtrlX1.ICC3, r.CtrlX1.ICC1max), 0.0f) << "maximum fault current at the end";
            if (r.DataSais.ProtUC == 1) { // under an RCD the earth fault is the RCD's
                EXPECT_GT(r.CtrlX1.ID, 0) << "earth-fault current at the end";
            }
        }
        EXPECT_GE(seen, 3);
    }
}

// The pump circuit C3 of the first sample by hand: 3P+N+PE 7.5 kW at 400 V,
// cos φ 0.85, 42 m of XLPE copper on method C under a C13 breaker. The rules
// take copper at 1.28 × 18.51 mΩ·mm²/m for the drops and the minimum
// currents, and the maximum currents on the no-load 420 V. The section is the
// one the sizing chose (1.5 mm² carries 13 A; the let-through energy of a
// breaker without limitation curve at the board's 21 kA may ask for more).
// The board's 21 kA need a breaker of the 25 kA modular range.
TEST_F(SampleSizing, ThePumpCircuitAgainstTheHandFigures)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    TRecCir r{};
    ASSERT_TRUE(doc->LitCir(doc->Circuits().IndexOf(QStringLiteral("C3")), r));
    const double ib = 7500 / (std::sqrt(3.0) * 400 * 0.85); // 12.74 A
    EXPECT_NEAR(r.DataResult.IBC, ib, 0.01);
    EXPECT_EQ(r.DataForc.RefInterne.text(), QStringLiteral("DZCX13")) << "the 25 kA range at the 21 kA main board";
    EXPECT_EQ(r.DataResult.EtatCir, 0);
    const double s = r.DataForc.SPH;
    ASSERT_GE(s, 1.5);
    EXPECT_GE(r.DataResult.IrthMax, 13.0f) << "Iz covers In";
    // ΔU = (23.69 × 42 / S × 0.85 + 0.08 × 42 × 0.527) mΩ × Ib / 230.9 V (3.12 % at 1.5 mm²)
    const double du = (23.69e-3 * 42 / s * 0.85 + 0.08e-3 * 42 * 0.5268) * ib / (400 / std::sqrt(3.0)) * 100;
    EXPECT_NEAR(r.CtrlX2.DUCir, du, du * 0.02);
    // Ik1 min = 0.95 × 242.5 V / (2 × 42 × 23.69 / S + a few mΩ upstream) (173 A at 1.5 mm²)
    const double rLoop = 2 * 42 * 23.69e-3 / s;
    EXPECT_LE(r.CtrlX1.ICC1, 0.95 * 420 / std::sqrt(3.0) / rLoop + 1);
    EXPECT_GE(r.CtrlX1.ICC1, 0.95 * 420 / std::sqrt(3.0) / (rLoop + 0.012));
    // Ik3 max at the end = 1.05 × 420 V / (√3 × |Zup + Zcable|): Zup from the board's
    // prospective current at R/X 0.3 (transformer, network and link), the cable at 20 °C
    // (42 × 18.51 / S + j 0.08 × 42 mΩ): 3.08 kA at 10 mm². The upstream impedance counts.
    const double zUp = 1.05 * 420 / (std::sqrt(3.0) * r.DataResult.ICCMaxAm * 1000);
    const double phi = std::atan(1 / 0.3);
    const double rTot = zUp * std::cos(phi) + 42 * 18.51e-3 / s, xTot = zUp * std::sin(phi) + 0.08e-3 * 42;
    const double ik3 = 1.05 * 420 / (std::sqrt(3.0) * std::hypot(rTot, xTot));
    EXPECT_NEAR(r.CtrlX1.ICC3, ik3, ik3 * 0.02);
    EXPECT_LT(r.CtrlX1.ICC3, 1.05 * 420 / (std::sqrt(3.0) * std::hypot(42 * 18.51e-3 / s, 0.08e-3 * 42)) * 0.97);
}

// The boards the sample writes carry no derating of their devices (a derating
// of 0 refuses every fuse), as a board of a new project takes from the options.
TEST_F(SampleSizing, TheSampleBoardsCarryNoDeratingOfTheirDevices)
{
    Open("Exemple");
    ASSERT_EQ(doc->Tableaux().Count(), 2);
    for (int i = 1; i <= doc->Tableaux().Count(); ++i) {
        TRecTab t{};
        doc->Tableaux().GetItems(i, t);
        SCOPED_TRACE(t.TabData.RepTab.text().toStdString());
        EXPECT_FLOAT_EQ(t.TabOptions.LocDeclasstTh, 1.0f);
        EXPECT_FLOAT_EQ(t.TabOptions.LocDeclasstFus, 1.0f);
    }
}

// The lighting circuit C7 of the first sample's sub-board (1.2 kW on phase and
// neutral, 15 m) under a gG fuse-switch in place of its breaker: a two-pole
// fuse-switch of the switch file takes the smallest gG fuse at or above Ib,
// and the circuit is sized.
TEST_F(SampleSizing, AFuseOnTheSampleSubBoardIsSized)
{
    const QString ini = dir.filePath(QStringLiteral("fuse.ini"));
    ASSERT_TRUE(QFile::copy(QDir::cleanPath(QStringLiteral(FERLAN_TEST_DATA_DIR "/../../../../data/samples/exemple.ini")), ini));
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Circuit.C7/ProtBase"), 7);
    }
    const QString wpa = QDir(Folders().GetRepCFG()).filePath(QStringLiteral("Pravelo.wpa"));
    QFile::remove(wpa);
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"), wpa));
    const QString afr = dir.filePath(QStringLiteral("Fusible.afr"));
    QString error;
    ASSERT_TRUE(WriteSampleProject(ini, afr, QString(), &error)) << error.toStdString();
    doc = std::make_unique<TMDIChild>();
    doc->SetFileName(afr);
    CalculGlobalAffaire(*doc, false, false);
    TRecCir r{};
    ASSERT_TRUE(doc->LitCir(doc->Circuits().IndexOf(QStringLiteral("C7")), r));
    EXPECT_EQ(r.DataSais.ProtBase, 7);
    EXPECT_EQ(r.DataResult.EtatCir, 0) << r.DataResult.Cable.text().toStdString();
    EXPECT_FALSE(r.DataResult.Cable.text().isEmpty());
    EXPECT_FALSE(r.DataResult.Cable.text().startsWith(QStringLiteral("Erreur ")));
    EXPECT_GT(r.DataForc.SPH, 0);
    EXPECT_TRUE(r.DataForc.RefInterne.text().startsWith(QStringLiteral("DZFPN"))) << r.DataForc.RefInterne.text().toStdString();
    EXPECT_GE(r.DataForc.INCC, r.DataResult.IBC) << "the gG rating covers Ib";
    // Ib 6.1 A: the file's gG fuses go 6, 8, 10 A.
    EXPECT_GT(r.DataResult.IBC, 6.0f);
    EXPECT_FLOAT_EQ(r.DataForc.INCC, 8.0f) << "the smallest gG fuse at or above Ib";
    EXPECT_EQ(r.DataForc.ProtFamille2.text(), QStringLiteral("gG 8 A"));
    EXPECT_GE(r.DataResult.IrthMax, r.DataForc.INCC) << "Iz covers the fuse";
}

} // namespace
