#pragma once
// Generated projects of the benchmark programs: a project window on a
// temporary file with its normal supply "SOURCE", and boards two levels below
// the main board TGBT (three levels) with ten final circuits a board.
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace fer::bench {

struct TGeneratedProject {
    QTemporaryDir dir;
    TMDIChild child;
    int circuits = 0; // feeders and final circuits
    int boards = 0;
};

// The window on an empty project file of its own (its working copy open, as
// after an opening), operational, with the normal supply "SOURCE".
void OpenGeneratedProject(TGeneratedProject& p);

// The staged program's folders (device catalogues, standards' tables, cable
// database) under `stage`, as the installed program has them.
void UseStagedFolders(const QString& stage);

// A transformer of `kva` (ukr 4 %, 400 V, Dyn, on a 20 kV network of
// 500 MVA, 125 MVA at least) and its 10 m link to the main board, two given
// single-core XLPE cables of 240 mm² a conductor in trefoil, method F: the
// shipped sample's supply.
TRecSource TransformerSupply(int kva);

// The normal supply calculated as the global calculation does it: the main
// board takes its voltages, upstream impedances and fault currents. False
// when the supply stays to recalculate.
bool CalculateSupply(TMDIChild& child);

// "TGBT" for board 0, "TDn" for the others.
QString GeneratedBoardName(int board);
// The board a board is fed from: the first √(boards − 1) below the main board,
// the rest shared out below those.
int GeneratedParentBoard(int board, int boards);

// Adds finals / 10 boards (at least one) and their circuits: the feeder "Fn"
// of board n (kind 6) on its parent board, then the final circuits "Cn"
// (kind 5) shared out over the boards in turn. `shapeBoard` and
// `shapeCircuit` complete each record before it is written.
void GenerateBoards(TGeneratedProject& p, int finals, const std::function<void(TRecTab&, int board)>& shapeBoard = {},
                    const std::function<void(TRecCir&)>& shapeCircuit = {});

} // namespace fer::bench
