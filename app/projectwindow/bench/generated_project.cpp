/*
 * Builds a synthetic electrical project for the benchmark programs, from an empty working file up
 * to a tree of boards and circuits. The window has to be opened first: the supply calculation
 * works on the normal source created there, and the generated records are written through that
 * same window. The supply record is only returned, so the caller decides where it goes. Boards and
 * circuits refer to each other by text, so the naming and parent functions must agree with the
 * references written into the records.
 */
#include "generated_project.h"

#include "boards/list_distributions.h"
#include "calcrules/tensions_vide.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "services/folders.h"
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
        // The zero-filled fixed part has to be on disk before the working copy is opened; the
        // inner scope closes the file, which flushes it.
        QFile f(child.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    // As in a project the program opened or created, the working copy stays
    // open for the records' reads and writes.
    child.OpenAff();
    // The text set on this source is the same "SOURCE" that GenerateBoards writes as the upstream
    // circuit of the main board; change both together.
    child.FNormale = TSource::CreateNormale(&child);
    child.FNormale->FData.Repere.setText(QStringLiteral("SOURCE"));
    child.SetDocState(tsOperational);
}

void UseStagedFolders(const QString& stage)
{
    const QString data = stage + QStringLiteral("/share/ferlan");
    Folders().SetRepBase(data + QStringLiteral("/Base/"));
    Folders().SetRepCFG(data + QStringLiteral("/Config"));
    SetCatalogueDatabasesFolder(data + QStringLiteral("/Config"));
}

TRecSource TransformerSupply(int kva)
{
    TRecSource r{};
    r.Repere.setText(QStringLiteral("SOURCE"));
    r.TypeGen = 1;
    r.NatSource = 1;
    r.CaractSource = 4;
    r.UccOuXd = 4;
    // Scales in proportion to the rating, from 6.5 at 630 kVA: 1,000 kVA gives about 10.3.
    r.Pkrt = 6.5f * float(kva) / 630;
    r.PSource = int16_t(kva);
    r.UnQ = 20000;
    r.UTransfo = 400;
    r.Schema = 3;
    r.NatureAlim = TContenu::tc3PNT;
    r.NameNorme.setText(QStringLiteral("C1510002"));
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
    r.PoseG.setText(QStringLiteral("F"));
    r.TypKanTr.setText(QStringLiteral("XLPE-1KV"));
    r.NbPHG = r.NbNEG = r.NBTG = 2;
    r.SPHG = r.SNEG = r.STG = 240;
    r.NbPHGForce = r.SPHGForce = r.NbNEGforce = r.SNEGForce = r.STGForce = true;
    r.KNG = r.KTG = r.KCompl = 1;
    r.Npo = 1;
    r.ULMaxi = 1;
    r.RatioIn = 100;
    r.CosPhi = 0.85f;
    r.IsCalcSI = r.IsCalcCC = r.IsCalcDU = true;
    r.ARecalculer = true;
    return r;
}

bool CalculateSupply(TMDIChild& child)
{
    // Dereferenced unchecked, so OpenGeneratedProject must have run before.
    TSource& src = *child.FNormale;
    {
        int16_t uaVide = src.FData.UaVide, uVideTransfo = src.FData.UVideTransfo;
        SetTensionsVide(child, src.FData.UTransfo, uaVide, uVideTransfo);
        src.FData.UaVide = uaVide;
        src.FData.UVideTransfo = uVideTransfo;
    }
    // A cable database already attached to the window is kept, so repeated calculations do not
    // load it again.
    if (!child.FerCables)
        child.FerCables = std::make_shared<TFerCables>(&child, QStringLiteral("DIZI"));
    src.PrepareStandAloneCalcul();
    src.SetTensionsVides();
    src.InitIks();
    // The result is held back rather than returned at once, so that the impedance update and the
    // closing call matching PrepareStandAloneCalcul run after a failure too.
    const bool ok = src.fnCalcul(nullptr);
    src.UpdateChampImped();
    src.EndStandAloneCalcul();
    return ok;
}

QString GeneratedBoardName(int board)
{
    return board == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(board);
}

namespace {

// The square root keeps the two lower levels balanced: with 909 boards, 31 hang directly below the
// main one and the other 877 are shared among them, 28 or 29 each. A lone main board gives 0.
int SecondLevel(int boards)
{
    return boards > 1 ? std::max(1, int(std::ceil(std::sqrt(double(boards - 1))))) : 0;
}

} // namespace

int GeneratedParentBoard(int board, int boards)
{
    const int second = SecondLevel(boards);
    // With 10 boards the second level is 1 to 3, so boards 4, 5, 6 and 7 go below 1, 2, 3 and 1.
    // Board 0 returns 0, which also avoids the modulo by zero when it is the only board.
    return board <= second ? 0 : 1 + (board - second - 1) % second;
}

void GenerateBoards(TGeneratedProject& p, int finals, const std::function<void(TRecTab&, int board)>& shapeBoard,
                    const std::function<void(TRecCir&)>& shapeCircuit)
{
    TMDIChild& child = p.child;
    // Integer division: 95 finals make 9 boards, and fewer than 10 finals still make one.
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
        // Called after the defaults are set, so the caller can override any of them, including the
        // names that link the records.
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
    // Starts at 1 because the main board is fed by the supply, not by a feeder. The total is
    // therefore finals + boards − 1: 9,091 finals on 909 boards make 9,999 circuits.
    for (int b = 1; b < boards; ++b)
        circuit(QStringLiteral("F%1").arg(b), GeneratedBoardName(GeneratedParentBoard(b, boards)), 6,
                GeneratedBoardName(b));
    for (int c = 0; c < finals; ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), GeneratedBoardName(c % boards), 5, QString());
}

} // namespace fer::bench
