// The shipped samples through the real sizing: every circuit gets its
// conductors, voltage drop and fault currents.
#include "sample_project_fixture.h"

#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/log_dial.h"
#include "services/folders.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

using namespace fer;
using namespace fer::test;

namespace {

struct SampleSizing : SampleProjectTest {
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        for (const QString& f : stage.entryList({QStringLiteral("C1510002.*"), QStringLiteral("Normes.nrm")}, QDir::Files))
            QFile::copy(stage.filePath(f), QDir(Folders().GetRepCFG()).filePath(f));
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
        SetCatalogueDatabasesFolder(stage.path());
    }
    void TearDown() override
    {
        doc.reset();
        Folders().SetRepBase(saved);
        CloseCatalogueDatabases();
        SampleProjectTest::TearDown();
    }
    QString saved;
    void Open(const char* name)
    {
        const QString p = dir.filePath(QStringLiteral("%1.afr").arg(QLatin1String(name)));
        QFile::remove(p);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)), p));
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(p);
    }
};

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
// currents, and the maximum currents on the no-load 420 V.
TEST_F(SampleSizing, ThePumpCircuitAgainstTheHandFigures)
{
    Open("Exemple");
    CalculGlobalAffaire(*doc, false, false);
    TRecCir r{};
    ASSERT_TRUE(doc->LitCir(doc->Circuits().IndexOf(QStringLiteral("C3")), r));
    EXPECT_NEAR(r.DataResult.IBC, 7500 / (std::sqrt(3.0) * 400 * 0.85), 0.01); // 12.74 A
    EXPECT_EQ(r.DataForc.RefInterne.text(), QStringLiteral("DZC13"));
    EXPECT_FLOAT_EQ(r.DataForc.SPH, 1.5f);
    EXPECT_EQ(r.DataResult.Cable.text(), QStringLiteral("5G1.5"));
    // 22 A published (B.52.5, 3 loaded conductors); the fitted law stays below it.
    EXPECT_GT(r.DataResult.IrthMax, 21.0f);
    EXPECT_LE(r.DataResult.IrthMax, 22.0f);
    // (23.69 × 42 / 1.5 × 0.85 + 0.08 × 42 × 0.527) mΩ × 12.74 A / 231 V = 3.12 %
    EXPECT_NEAR(r.CtrlX2.DUCir, 3.12, 0.03);
    // 1.05 × 420 / (√3 × |(518 + 3) + j15| mΩ) = 488 A
    EXPECT_NEAR(r.CtrlX1.ICC3, 488, 5);
    // 0.95 × 242.5 V / (2 × 42 × 23.69 / 1.5 + 5) mΩ = 173 A
    EXPECT_NEAR(r.CtrlX1.ICC1, 173, 2);
    EXPECT_EQ(r.DataResult.EtatCir, 0);
}

} // namespace
