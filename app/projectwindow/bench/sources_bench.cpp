// 1,000 calculations of the sample's supply (a 630 kVA transformer and its
// 10 m link to the main board), without dialog, as the global calculation
// runs it (goal: under 1 s). Run from the build tree (it reads the staged
// standards' tables and cable database).
#include "generated_project.h"

#include "calcrules/standards_file.h"
#include "sources/source.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

using namespace fer;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    bench::UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    bench::TGeneratedProject p;
    TMDIChild& child = p.child;
    InitNormeDefaut(child.FRecCan, &child);
    child.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(child.FRecCan, 0);
    CopieCoefNorme(child.FRecCan);
    bench::OpenGeneratedProject(p);
    // The main board alone, without incoming device of its own.
    bench::GenerateBoards(p, 0, [](TRecTab& t, int) { t.TabData.ProtTabN = 15; });
    TSource& src = *child.FNormale;
    QElapsedTimer timer;
    timer.start();
    int calculated = 0;
    for (int i = 0; i < runs; ++i) {
        src.FData = bench::TransformerSupply(630);
        calculated += bench::CalculateSupply(child);
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    TRecTab main{};
    child.LitTab(1, main);
    std::printf("fnCalcul: %d calculations of the sample's supply in %.1f ms (goal 1000 under 1000 ms); %d calculated; "
                "Ik3 %.0f A, Ik1 %.0f A at the link's end, TGBT Ik3 %.0f A, Ik1 %.0f A\n",
                runs, ms, calculated, double(src.FData.ICCMaxG), double(src.FData.ICCMaxMonoG),
                double(main.NSData.ICCMaxTabTriN), double(main.NSData.ICCMaxTabMonoN));
    return calculated == runs ? 0 : 1;
}
