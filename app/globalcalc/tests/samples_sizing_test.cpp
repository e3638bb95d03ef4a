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

} // namespace
