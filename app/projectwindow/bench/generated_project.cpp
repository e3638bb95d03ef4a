#include "generated_project.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "sources/source.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace fer::bench {

void OpenGeneratedProject(TGeneratedProject& p)
{
    TMDIChild& child = p.child;
    child.FIgnorerAlerte = true;
    child.SetTmpFileName(p.dir.filePath(QStringLiteral("afr.tmp")));
    {
        QFile f(child.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    // As in a project the program opened or created, the working copy stays
    // open for the records' reads and writes.
    child.OpenAff();
    child.FNormale = TSource::CreateNormale(&child);
    child.FNormale->FData.Repere.setText(QStringLiteral("SOURCE"));
    child.SetDocState(tsOperational);
}

QString GeneratedBoardName(int board)
{
    return board == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(board);
}

namespace {

int SecondLevel(int boards)
{
    return boards > 1 ? std::max(1, int(std::ceil(std::sqrt(double(boards - 1))))) : 0;
}

} // namespace

int GeneratedParentBoard(int board, int boards)
{
    const int second = SecondLevel(boards);
    return board <= second ? 0 : 1 + (board - second - 1) % second;
}

void GenerateBoards(TGeneratedProject& p, int finals, const std::function<void(TRecTab&, int board)>& shapeBoard,
                    const std::function<void(TRecCir&)>& shapeCircuit)
{
    TMDIChild& child = p.child;
    const int boards = std::max(1, finals / 10);
    p.boards = boards;
    TRecordStore store(child);
    for (int b = 0; b < boards; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(GeneratedBoardName(b));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b));
        t.TabData.UsTab = 400;
        t.TabData.kFoistT = 1;
        t.HorsData.ModeTab = 1;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        t.BilanData.IAutoriseTab = 400;
        if (shapeBoard)
            shapeBoard(t, b);
        store.AddRecord(child.Tableaux(), &t);
    }
    const auto circuit = [&](const QString& ref, const QString& board, uint8_t kind, const QString& aval) {
        TRecCir r{};
        r.DebR.tRec = kind;
        r.DataSais.RepCir.setText(ref);
        r.DataSais.TabAmont.setText(board);
        r.DataSais.TypRecepteur = kind;
        r.DataSais.ModeCir = 1;
        r.DataSais.NbRecept = 1;
        r.DataSais.CabContenu = TContenu::tc3PNT;
        r.DataSais.CosPhi = 0.85f;
        r.DataSais.kUtil = r.DataSais.KSimult = r.DataSais.KFoison = 1;
        r.DataSais.Longueur = 30;
        r.DataResult.IBC = 16;
        r.DataResult.EtatCir = 2;
        r.CtrlX2.RepAval.setText(aval);
        if (shapeCircuit)
            shapeCircuit(r);
        store.AddRecord(child.Circuits(), &r);
        ++p.circuits;
    };
    for (int b = 1; b < boards; ++b)
        circuit(QStringLiteral("F%1").arg(b), GeneratedBoardName(GeneratedParentBoard(b, boards)), 6,
                GeneratedBoardName(b));
    for (int c = 0; c < finals; ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), GeneratedBoardName(c % boards), 5, QString());
}

} // namespace fer::bench
