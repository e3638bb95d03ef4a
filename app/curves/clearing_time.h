#pragma once
// The clearing time of a circuit's or a board's protection read on its
// tripping characteristic, and the circuit record that carries a board's
// incoming protection for the curve readers.
#include "curves/prot_graph_data.h"

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// What the curve readers use of a project window: its device files and its
// curve file in memory (TRecCan), and the catalogue folder.
struct TCurveFiles {
    TDtaCons* Dta = nullptr;
    TCourbesEnMemoire* Courbes = nullptr;
    QString Folder;
};

// The device files and the curve file in memory of a project window, and the
// catalogue folder; no device files before they were loaded.
TCurveFiles CurveFilesOf(TProjectDocument& doc);
// The same with the catalogue folder given (one already found).
TCurveFiles CurveFilesOf(TProjectDocument& doc, const QString& folder);

// A circuit record (every other field zero) carrying the board's incoming
// protection of the normal side (side 1) or of the backup side.
void TabVersCirCourbe(const TRecTab& board, int side, TRecCir& out);

// The request for the tripping curves of a circuit's protection: its device
// file, the curve number of its breaker (the device files in memory) or its
// fuse rating, its delay, a breaker's settings (which its curves in multiples
// of the settings are laid on); `rating` is the rating the plain breaker
// curves are read in multiples of. False for a kind without curves or a
// breaker not found.
bool TrippingCurveRequest(const TRecCir& rec, const TDtaCons& dta, TCurveRequest& request, double& rating);

// The clearing time in whole milliseconds at a current (kA) on the protection's
// total-clearing curve: the circuit's own, or with `fromBoard` the incoming
// protection of the board on the side given (1 normal, any other the backup).
// 0 when the protection has no curve; `hasTime` tells that apart from a time of 0.
int GetTempsCoupureCourbe(const TCurveFiles& files, const TRecCir& circuit, const TRecTab& board, double currentKA,
                          bool fromBoard, int side, bool* hasTime = nullptr);
int GetTempsCoupureCourbe(TProjectDocument& doc, const TRecCir& circuit, const TRecTab& board, double currentKA,
                          bool fromBoard, int side, bool* hasTime = nullptr);

} // namespace fer
