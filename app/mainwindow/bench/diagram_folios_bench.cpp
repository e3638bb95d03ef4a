// The diagram folios and the moves of the general diagram on generated
// projects, against their goals: 50 boards of 40 circuits cut into board
// diagram folios (1 s) and every folio recorded (3 s); the general diagram of
// 5,000 circuits built and paged at scale 9 (2 s); ten circuits dragged to
// another board with the diagram rebuilt (1.5 s).
#include "projectwindow/bench/bench_goals.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "folios/fer_composite_printer.h"
#include "folios/print_ugen.h"
#include "folios/print_unif_tab.h"
#include "projectwindow/bench/generated_project.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_moves.h"
#include "platform/metafile/metafile_canvas.h"
#include "projectwindow/project_undo.h"
#include "symbols/base_dao.h"

#include <QApplication>
#include <QFile>

using namespace fer;
using namespace fer::bench;

namespace {

// Fills a generated project through the record store with a tree of boards and circuits, then
// times board folios, the paging of the general diagram and a move of circuits between boards.
// Both measuring functions open a project of their own, give it a library, generate the boards and
// then create the printer or diagram that reads it. That preparation stays outside the clock, and
// the failures counter decides the exit status.
const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

// Gives the project its own copy of the library. QFile::copy carries the source's permissions
// over, so the owner's rights are set explicitly in case the staged file is read-only. Path and
// file are in place before OpenBiblioAfr is called.
void Library(TGeneratedProject& p)
{
    p.child.FWork.bib = p.dir.filePath(QStringLiteral("afrbib.bib"));
    QFile::copy(kStage + QStringLiteral("/share/ferlan/Config/Pravelo.bib"), p.child.FWork.bib);
    QFile::setPermissions(p.child.FWork.bib, QFile::ReadOwner | QFile::WriteOwner);
    p.child.OpenBiblioAfr();
    p.child.Dao()->FRepCfg = kStage + QStringLiteral("/share/ferlan/Config/");
}

// `boards` boards (the main board and the others below it) of `perBoard` circuits each.
void Boards(TMDIChild& child, int boards, int circuitsInAll)
{
    TRecordStore store(child);
    for (int b = 0; b < boards; ++b) {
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
        r.DataResult.Cable.setText(QStringLiteral("5G2.5"));
        r.CtrlX2.RepAval.setText(aval);
        store.AddRecord(child.Circuits(), &r);
    };
    // The total passed in includes these feeders: 50 boards and 2,000 circuits give 49 feeders and
    // 1,951 final circuits. Boards 1 to 7 hang from board 0, later ones from boards 1 to 7: b = 8
    // gives 8 % 7 + 1 = 2, b = 49 gives 1. A parent's index is thus lower than its child's, so the
    // tree has no loop.
    for (int b = 1; b < boards; ++b)
        circuit(QStringLiteral("F%1").arg(b), GeneratedBoardName(b < 8 ? 0 : (b % 7) + 1), 6, GeneratedBoardName(b));
    // Final circuits go round the boards in turn: with 50 boards, C1 and C51 are both on board 0.
    // Their kinds run from 1 to 5, apart from the feeders' 6.
    for (int c = 0; c < circuitsInAll - (boards - 1); ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), GeneratedBoardName(c % boards), uint8_t(1 + c % 5), QString());
}

TModeleDoc Model(uint8_t kind, uint8_t scale)
{
    TModeleDoc m;
    m.ModelType = kind;
    m.NomDoc = m.TitreDocument = QStringLiteral("Unifilaire");
    m.ModePortrait = false;
    m.EchelleImp = scale;
    m.TypUGen = 1;
    m.ArboComplete = m.CircTerminaux = true;
    return m;
}

void BoardFolios()
{
    TGeneratedProject p;
    OpenGeneratedProject(p);
    Library(p);
    Boards(p.child, 50, 50 * 40);
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(&p.child);
    auto* printer = new TPrintUnifTab(&dossier, Model(10, 0));
    printer->SetDocAff(&p.child);
    printer->UpdatePrinterFontDPI();
    printer->FNbCirPerPage = 12;
    auto t0 = Clock::now();
    // Called for its effect on PageCount, which bounds the recording loop below.
    printer->GetPageCount();
    Report("50 boards of 40 circuits counted into folios", Ms(Clock::now() - t0), 1000);
    std::printf("  (%d folios)\n", printer->PageCount);
    printer->State = psPreview;
    printer->SetRectPage({0, 0, 4200, 2970});
    t0 = Clock::now();
    for (int page = 1; page <= printer->PageCount; ++page) {
        platform::TMetafile target(4200, 2970, 254, 254);
        platform::TMetafileCanvas c(target);
        printer->BeginPage(c.canvas(), page, {0, 0, 4200, 2970});
    }
    Report("every board folio recorded", Ms(Clock::now() - t0), 3000);
}

void GeneralPagesAndMoves()
{
    TGeneratedProject p;
    OpenGeneratedProject(p);
    Library(p);
    Boards(p.child, 50, 5000);
    {
        TFerCompositePrinterOut dossier;
        dossier.SetDocAff(&p.child);
        auto* printer = new TPrintUGen(&dossier, Model(9, 9));
        printer->SetDocAff(&p.child);
        printer->UpdatePrinterFontDPI();
        const auto t0 = Clock::now();
        const int pages = printer->CountPages(QRect(210, 110, 3880, 2150));
        Report("the general diagram of 5,000 circuits paged at scale 9", Ms(Clock::now() - t0), 2000);
        std::printf("  (%d pages)\n", pages);
    }
    TProjectUndo undo(p.child, p.dir.filePath(QStringLiteral("afr.und")));
    std::vector<TRecCir> dragged;
    // C4, C54 and so on to C454 have index 3 + 50c in the generator, so they all sit on board
    // index 3. The target below is index 4, so each circuit really changes board.
    for (int c = 0; c < 10; ++c) {
        TRecCir r{};
        // Circuits of TD3, moved onto TD4.
        p.child.LitCir(p.child.Circuits().NoItem(QStringLiteral("C%1").arg(4 + 50 * c)), r);
        dragged.push_back(r);
    }
    TGeneralDiagram before(p.child);
    // This first diagram serves to find the target board's node and is built before the clock
    // starts. The timed part is the move and the building of a second diagram from the changed
    // project.
    before.UpdateUnifGen();
    TCir* target = before.CollCir.FindCirTab(nullptr, GeneratedBoardName(4), false, 0);
    const TMoveTarget where = MoveTargetOfNode(target);
    const auto t0 = Clock::now();
    const QStringList moved = MoveDraggedCirs(p.child, dragged, where);
    TGeneralDiagram after(p.child);
    after.UpdateUnifGen();
    Report("ten circuits dragged to another board, diagram rebuilt", Ms(Clock::now() - t0), 1500);
    std::printf("  (%d moved)\n", int(moved.size()));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so the variable
    // must be set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseStagedFolders(kStage);
    BoardFolios();
    GeneralPagesAndMoves();
    return failures == 0 ? 0 : 1;
}
