// The diagrams of generated projects, against their goals: a board of 200
// circuits loaded with every column completed (50 ms), recorded whole as a
// page with its texts (100 ms), a screenful of it played (16 ms); the general
// diagram of 5,000 circuits on 50 boards built and placed, plain and
// compressed (1 s each). Each step runs five times; min, median and max are shown.
#include "bench_goals.h"
#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_model.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "editing/diagram_order.h"
#include "generated_project.h"
#include "generaldiagram/general_diagram.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "symbols/base_dao.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <functional>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

void Library(TGeneratedProject& p)
{
    p.child.FWork.bib = p.dir.filePath(QStringLiteral("afrbib.bib"));
    QFile::copy(kStage + QStringLiteral("/share/ferlan/Config/Pravelo.bib"), p.child.FWork.bib);
    QFile::setPermissions(p.child.FWork.bib, QFile::ReadOwner | QFile::WriteOwner);
    p.child.OpenBiblioAfr();
    p.child.Dao()->FRepCfg = kStage + QStringLiteral("/share/ferlan/Config/");
}

// Times a step five times: min, median, max; the median against the goal.
void Timed(const char* what, double goal, const std::function<void()>& step)
{
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        step();
        ms.push_back(Ms(Clock::now() - t0));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  min %.1f ms, median %.1f ms, max %.1f ms\n", ms.front(), ms[2], ms.back());
    Report(what, ms[2], goal);
}

void BoardOf200()
{
    TGeneratedProject p;
    OpenGeneratedProject(p);
    Library(p);
    // 200 final circuits, all on the main board (its feeders of the sub-boards too).
    GenerateBoards(p, 200, {}, [](TRecCir& r) {
        if (r.DataSais.TypRecepteur == 5) {
            r.DataSais.TabAmont.setText(QStringLiteral("TGBT"));
            r.DataSais.ProtBase = 2;
            r.DataSais.ProtUC = 1;
            r.DataResult.Cable.setText(QStringLiteral("5G2.5"));
            r.DataUnif.TxtGraph.setText(QStringLiteral("\t@CI 12\t\t\t\t\t\t\t\t"));
        }
    });
    SetCurrentDistribution(p.child, QStringLiteral("TGBT"));
    TBoardDiagram model(p.child);
    std::printf("board TGBT: ");
    Timed("a 200-circuit board loaded, every column", 50, [&] {
        for (int c = 1; c <= model.SymbScr.Count(); ++c)
            model.SymbScr.At(c - 1).IsLoaded = false;
        model.BuildDonDist(true);
        for (int c = 1; c <= model.SymbScr.Count(); ++c)
            model.LoadCir(c);
    });
    std::printf("  (%d columns)\n", model.SymbScr.Count());
    TBoardGeometry g;
    g.cellHeight = 43;
    g.row11Height = 86;
    platform::TMetafile page;
    Timed("recorded whole as a page (symbols, texts, overlay)", 100, [&] {
        page = platform::TMetafile(g.ColumnWidth() * model.SymbScr.Count(), g.PageHeight());
        platform::TMetafileCanvas canvas(page);
        DrawBoardPage(canvas.painter(), model, g, 1, model.SymbScr.Count());
        canvas.End();
    });
    std::printf("  (%d records)\n", int(page.Records().size()));
    QImage screen(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    Timed("a screenful of it played (1920 x 1080)", 16, [&] {
        screen.fill(Qt::white);
        QPainter p(&screen);
        p.setClipRect(QRect(0, 0, 1920, 1080));
        platform::PlayMetafile(p, page, QRectF(0, 0, page.Width(), page.Height()));
    });
}

void GeneralOf5000()
{
    TGeneratedProject p;
    OpenGeneratedProject(p);
    Library(p);
    // 50 boards: the main board and 49 below it, 5,000 circuits shared out.
    TMDIChild& child = p.child;
    TRecordStore store(child);
    for (int b = 0; b < 50; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(GeneratedBoardName(b));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b));
        t.TabData.UsTab = 400;
        t.HorsData.ModeTab = 1;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        store.AddRecord(child.Tableaux(), &t);
    }
    const auto circuit = [&](const QString& ref, const QString& board, uint8_t kind, const QString& aval) {
        TRecCir r{};
        r.DebR.tRec = kind;
        r.DataSais.RepCir.setText(ref);
        r.DataSais.TabAmont.setText(board);
        r.DataSais.TypRecepteur = kind;
        r.DataSais.ModeCir = 1;
        r.DataSais.CabContenu = TContenu::tc3PNT;
        r.DataSais.ProtBase = 2;
        r.DataSais.ProtUC = 1;
        r.CtrlX2.RepAval.setText(aval);
        store.AddRecord(child.Circuits(), &r);
    };
    for (int b = 1; b < 50; ++b)
        circuit(QStringLiteral("F%1").arg(b), GeneratedBoardName(b < 8 ? 0 : (b % 7) + 1), 6, GeneratedBoardName(b));
    for (int c = 0; c < 5000 - 49; ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), GeneratedBoardName(c % 50), uint8_t(1 + c % 5), QString());
    for (bool compressed : {false, true}) {
        std::printf("general diagram, %s: ", compressed ? "compressed" : "plain");
        int cells = 0;
        Timed(compressed ? "5,000 circuits on 50 boards built and placed (compressed)"
                         : "5,000 circuits on 50 boards built and placed (plain)",
              1000, [&] {
                  TGeneralDiagram d(child);
                  d.Compressed = compressed;
                  d.Labels = false;
                  // The whole tree with its terminal circuits, as new projects show it.
                  d.ArboComplete = d.CircTerminaux = true;
                  d.UpdateUnifGen();
                  cells = d.CirData.Count();
              });
        std::printf("  (%d cells)\n", cells);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseStagedFolders(kStage);
    BoardOf200();
    GeneralOf5000();
    return failures == 0 ? 0 : 1;
}
