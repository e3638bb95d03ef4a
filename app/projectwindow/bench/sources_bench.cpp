// 1,000 calculations of the sample's supply (a 630 kVA transformer and its
// 10 m link to the main board), without dialog (goal: under 1 s).
#include "boards/list_distributions.h"
#include "calcrules/standards_file.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "projectwindow/mdi_child.h"
#include "sources/source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace fer;

namespace {

TRecSource Transformer630()
{
    TRecSource r{};
    r.Repere.setText(QStringLiteral("SOURCE"));
    r.TypeGen = 1;
    r.NatSource = 1;
    r.CaractSource = 4;
    r.UccOuXd = 4;
    r.Pkrt = 6.5f;
    r.PSource = 630;
    r.UnQ = 20000;
    r.UTransfo = 400;
    r.Schema = 3;
    r.NatureAlim = TContenu::tc3PNT;
    r.CouplageTr = 1;
    r.PccHTMax = 500;
    r.PccHTMin = 125;
    r.NbSourceMin = r.NbSourceMax = r.NbSources = 1;
    r.Frequence = 1;
    r.TFoncHTMax = r.TFoncHTMin = 200;
    r.LiaisonTrTGBT = TLiaison::tlCable;
    r.LTRTGBT = 10;
    r.AmeLiaison = 1;
    r.CabMode = TModePol::UNI_Trefle;
    r.NbPHG = r.NbNEG = r.NBTG = 2;
    r.SPHG = r.SNEG = r.STG = 240;
    r.NbPHGForce = r.SPHGForce = r.NbNEGforce = r.SNEGForce = r.STGForce = true;
    r.KNG = r.KTG = r.KCompl = 1;
    r.RatioIn = 100;
    r.CosPhi = 0.8f;
    r.IsCalcSI = r.IsCalcCC = r.IsCalcDU = true;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    QTemporaryDir dir;
    TMDIChild child;
    child.FIgnorerAlerte = true;
    child.SetTmpFileName(dir.filePath(QStringLiteral("afr.tmp")));
    {
        QFile f(child.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    InitNormeDefaut(child.FRecCan, &child);
    child.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(child.FRecCan, 0);
    CopieCoefNorme(child.FRecCan);
    child.FNormale = TSource::CreateNormale(&child);
    child.SetDocState(tsOperational);
    TRecordStore store(child);
    TRecTab main{};
    main.DebR.tRec = 26;
    main.TabData.RepTab.setText(QStringLiteral("TGBT"));
    main.TabData.CircAmontN.setText(QStringLiteral("SOURCE"));
    main.TabData.ProtTabN = 15;
    main.HorsData.ModeTab = 1;
    store.AddRecord(child.Tableaux(), &main);
    TSource& src = *child.FNormale;
    QElapsedTimer timer;
    timer.start();
    int calculated = 0;
    float ik = 0;
    for (int i = 0; i < runs; ++i) {
        src.FData = Transformer630();
        src.PrepareStandAloneCalcul();
        src.SetTensionsVides();
        src.InitIks();
        calculated += src.fnCalcul(nullptr);
        src.UpdateChampImped();
        src.EndStandAloneCalcul();
        ik = src.FData.ICCMaxG;
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("fnCalcul: %d calculations of the sample's supply in %.1f ms (goal 1000 under 1000 ms); %d calculated, "
                "Ik3 at TGBT %.0f A\n",
                runs, ms, calculated, double(ik));
    return 0;
}
