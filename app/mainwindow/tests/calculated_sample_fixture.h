#pragma once
// The printing fixture on a copy of the sample calculated by the program in
// batch mode ("/C=Y /SAVE=Y"), opened in the shown main window, with the
// upstream walk installed and every shipped device file and curve in the
// installation's catalogue folder; the main board's arc-flash row as the
// engine studies it.
#include "arcflash/arc_flash_study.h"
#include "printing_fixture.h"
#include "upstream/install_upstream.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace fer::test_support {

class CalculatedSampleFixture : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // The upstream walk of the network, as the program installs it.
        InstallUpstream();
        // Every shipped device file and its curves: the charts and studies read them.
        const QString base = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/");
        QDir().mkpath(install + QStringLiteral("Base"));
        for (const QString& name : QDir(base).entryList(QDir::Files))
            if (!QFile::exists(install + QStringLiteral("Base/") + name))
                QFile::copy(base + name, install + QStringLiteral("Base/") + name);
    }
    // A copy of the sample, calculated and saved by the program.
    QString calculatedCopy()
    {
        const QString file = sampleCopy(QStringLiteral("copy.afr"));
        QProcess pravelo;
        QProcessEnvironment env;
        QDir().mkpath(root + QStringLiteral("/batch"));
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/batch"));
        env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/batch"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pravelo.setProcessEnvironment(env);
        pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"),
                      {QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y"), file});
        EXPECT_TRUE(pravelo.waitForFinished(120000));
        EXPECT_EQ(pravelo.exitCode(), 0) << pravelo.readAllStandardError().toStdString();
        return file;
    }
    TMDIChild* openCalculated()
    {
        const QString file = calculatedCopy();
        win = &shown();
        return win->OpenOrCreateDocument(file, false, false);
    }
    TMainFerlan5* win = nullptr;

    // TGBT's arc-flash row studied by the engine, its device clearing in 0.1 s
    // (energies in J/cm² for unit 1, in cal/cm² for unit 0).
    static void StudyMainBoard(TMDIChild& child, int energyUnit = 1)
    {
        TTRec tgbt{};
        ASSERT_TRUE(child.LitTabKan(QStringLiteral("TGBT"), tgbt));
        TArcFlashStudy study(child);
        study.InitEngine(3001, 4001);
        ASSERT_TRUE(study.HasEngine());
        const TArcFlashServices saved = ArcFlashServices();
        ArcFlashServices().GetTempsCoupureArc = [](TProjectDocument&, const TRecCir&, double, double& seconds) {
            seconds = 0.1;
            return true;
        };
        TRecArcFlash r = BoardRow(tgbt.Tab.TabEx.GUID.text(), QStringLiteral("TGBT"), 1, energyUnit);
        study.Element() = TArcFlashStudyElement{};
        study.Element().CurveSource = 1;
        study.InitParam(r, false);
        ArcFlashServices() = saved;
        r.Selection = true;
        ASSERT_TRUE(r.ckCalc);
        study.SetRec(r);
    }
    // A main board's study row as the arc-flash window stores it.
    static TRecArcFlash BoardRow(const QString& guid, const QString& board, int num, int energyUnit = 1)
    {
        TRecArcFlash r{};
        r.Num = num;
        r.TabGUID.setText(guid);
        r.TabRep.setText(board);
        r.CirRep.setText(QStringLiteral("SOURCE"));
        r.Device.setText(QStringLiteral("DZCX63"));
        r.ProtectionAFS = tdaf_Amont;
        r.ModeAlimAFS = 1;
        r.Context = 2;
        r.Voltage = 400;
        r.SCC = 21.16;
        r.GroundingCan = 2;
        r.TypeProtCan = 2;
        r.ProtRating = 63;
        r.ContenuTab = TContenu::tc3PNT;
        r.EnergyUnit = energyUnit;
        r.DistanceUnit = 0;
        r.ArcEnergyLimit = 5.0;
        r.CalcStandard = 1;
        r.SafetyStandard = 1;
        r.Selection = true;
        return r;
    }
};

} // namespace fer::test_support
