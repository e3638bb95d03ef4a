// The shipped samples through the real sizing: every circuit gets its
// conductors, voltage drop and fault currents.
#include "sample_sizing_fixture.h"

#include "catalogues/catalogue_databases.h"
#include "boards/board_list.h"
#include "calcrules/temperature_factors.h"
#include "circuits/list_circuits.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"
#include "sizing/clearing_time.h"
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
// one the sizing chose (1.5 mm² carries 13 A; the let-through energy its
// breaker's curve gives at the board's 21 kA may ask for more).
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
    // (42 × 18.51 / S + j 0.08 × 42 mΩ): 0.81 kA at 2.5 mm². The upstream impedance
    // counts (12 mΩ, 1.3 % of the loop at 2.5 mm²).
    const double zUp = 1.05 * 420 / (std::sqrt(3.0) * r.DataResult.ICCMaxAm * 1000);
    const double phi = std::atan(1 / 0.3);
    const double rTot = zUp * std::cos(phi) + 42 * 18.51e-3 / s, xTot = zUp * std::sin(phi) + 0.08e-3 * 42;
    const double ik3 = 1.05 * 420 / (std::sqrt(3.0) * std::hypot(rTot, xTot));
    EXPECT_NEAR(r.CtrlX1.ICC3, ik3, ik3 * 0.02);
    EXPECT_LT(r.CtrlX1.ICC3, 1.05 * 420 / (std::sqrt(3.0) * std::hypot(42 * 18.51e-3 / s + zUp * std::cos(phi) / 2,
                                                                       0.08e-3 * 42)));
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

namespace {

// The sample's feeder C5 (50.9 A under a 63 A moulded-case unit set at 5 In,
// 315 A) lengthened to 95 m: the minimum fault current at its end, some
// 500 A, is above 315 A × 1.2 = 378 A, the setting with its tolerance, where
// the unit's curve goes instantaneous: it clears within 20 ms, and 10 mm²
// (which carries its 63 A) holds.
TEST_F(SampleSizing, AMouldedCaseUnitSetAt5InClearsTheEndAtOnceAndKeeps10SquareMillimetres)
{
    Open("Exemple");
    const int n = doc->Circuits().IndexOf(QStringLiteral("C5"));
    TRecCir c5 = Read(QStringLiteral("C5"));
    c5.DataSais.Longueur = 95;
    c5.DataSais.Dist1erRecep = 95;
    ASSERT_TRUE(doc->EcritCir(n, c5, false, nullptr));
    CalculGlobalAffaire(*doc, false, false);
    const TRecCir r = Read(QStringLiteral("C5"));
    EXPECT_EQ(r.DataResult.EtatCir, 0) << r.DataResult.Cable.text().toStdString();
    EXPECT_EQ(r.DataForc.RefInterne.text(), QStringLiteral("DZM63"));
    EXPECT_FLOAT_EQ(r.DataForc.INCC, 315);
    EXPECT_FLOAT_EQ(r.DataForc.SPH, 10);
    ASSERT_GT(r.CtrlX1.ICC1, 378);
    ASSERT_LT(r.CtrlX1.ICC1, 630) << "below the 12 In of the largest setting";
    double t = 0;
    ASSERT_TRUE(GetTempsCoupureArc(*doc, r, kTempsProtCircuit, false, r.CtrlX1.ICC1, t));
    EXPECT_LE(t, 0.025) << "on the magnetic part, at " << r.CtrlX1.ICC1 << " A";
}

// The sample's pump C3 (12.7 A, XLPE) at 45 °C: the factor √((90 - 45) /
// (90 - 30)) = 0.87 of IEC 60364-5-52 B.52.14 is in the cable's range and
// lowers its current-carrying capacity by as much; at 85 °C (a factor of
// 0.29) the circuit is refused with the range of the cable.
TEST_F(SampleSizing, AnAmbientOf45DegreesIsCalculatedWithItsFactorAnd85IsRefused)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    const TRecCir at30 = Read(QStringLiteral("C3"));
    const int n = doc->Circuits().IndexOf(QStringLiteral("C3"));
    TRecCir c3 = at30;
    c3.DataSais.KT = CalculKT(*doc, c3.DataSais.TypCable.text(), 45, false);
    EXPECT_NEAR(c3.DataSais.KT, 0.87, 0.005);
    ASSERT_TRUE(doc->EcritCir(n, c3, false, nullptr));
    CalculGlobalAffaire(*doc, false, false);
    const TRecCir at45 = Read(QStringLiteral("C3"));
    EXPECT_EQ(at45.DataResult.EtatCir, 0) << at45.DataResult.Cable.text().toStdString();
    ASSERT_EQ(at45.DataForc.SPH, at30.DataForc.SPH) << "its section still carries its 13 A at 0.87";
    EXPECT_NEAR(at45.DataResult.IrthMax / at30.DataResult.IrthMax, c3.DataSais.KT, 0.005);
    c3 = at45;
    c3.DataSais.KT = float(std::sqrt((90.0 - 85) / (90 - 30)));
    ASSERT_TRUE(doc->EcritCir(n, c3, false, nullptr));
    CalculGlobalAffaire(*doc, false, false);
    const TRecCir at85 = Read(QStringLiteral("C3"));
    EXPECT_TRUE(at85.DataResult.Cable.text().startsWith(QStringLiteral("Erreur 250")))
        << at85.DataResult.Cable.text().toStdString();
    EXPECT_TRUE(doc->RaisonsErreur(QStringLiteral("C3"))
                    .join(u'|')
                    .contains(QStringLiteral("La température ambiante (85 °C) est en dehors de la fourchette de "
                                             "températures d'usage (10 à 80 °C) du câble sélectionné")))
        << doc->RaisonsErreur(QStringLiteral("C3")).join(u'|').toStdString();
}

} // namespace

namespace {

// The first sample's final circuits C1 to C3 on TGBT (21.2 kA three-phase,
// 19.8 kA phase to neutral) under the 25 kA modular range: 2.5 mm² of XLPE
// withstands (143 × 2.5)² = 127.8 kA²s, and the let-through energy of their
// 10 and 13 A breakers at the origin's phase-to-neutral current, read log-log
// between the model's 106.3 kA²s at 15 kA and 124.7 kA²s at 20 kA, is
// 106.3 × (19.76 / 15)^(ln(124.7 / 106.3) / ln(20 / 15)) = 123.9 kA²s. The
// "Conformité" page shows both.
TEST_F(SampleSizing, TheFinalCircuitsOfTheMainBoardTakeTheSectionTheirLetThroughEnergyAllows)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    for (const char* mark : {"C1", "C2", "C3"}) {
        SCOPED_TRACE(mark);
        const TRecCir r = Read(QLatin1String(mark));
        EXPECT_EQ(r.DataResult.EtatCir, 0);
        EXPECT_FLOAT_EQ(r.DataForc.SPH, 2.5);
        EXPECT_NEAR(r.CirConformite.KS2PH, 127806, 1);
        EXPECT_NEAR(r.CirConformite.I2LimPH, 123900, 150);
        EXPECT_FALSE(r.CirConformite.KS2PH_I2Lim) << "k²S² ≥ I²t";
    }
}

} // namespace
