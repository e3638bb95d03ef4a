#pragma once
// Editing a board or an LV/LV transformer named by its mark: the board form
// opened on private copies of its records, then, when the user confirms, the
// board, its feeder circuits, its supplies, its UPS and the recalculation
// marks written, all as one undo step "Saisie distribution".
#include "records/rec_asi.h"
#include "records/rec_tab.h"

#include <QString>
#include <functional>

namespace fer {

class TListASI;
class TListTableaux;
class TProjectDocument;
class TDistributionFormBase;

// What the project window gives the edit: its lists and its writes of a
// board and of a UPS by position.
struct TBoardEditContext {
    TProjectDocument& Doc;
    TListTableaux& Tableaux;
    TListASI& AsiList;
    std::function<void(int index, const TRecTab& rec)> EcritTab;
    std::function<void(int index, const TRecASI& rec)> EcritAsi;
    // Shows the form modally; true when the user confirmed it. None: the
    // form's own dialog (which an unattended run cancels).
    std::function<bool(TDistributionFormBase& form)> RunForm;
};

// Opens the board form (the transformer form for an LV/LV transformer) on
// `recTab` and `recAsi`; on OK with a change the
// edited records come back in them. True when confirmed and changed.
bool InfoTab(TBoardEditContext& ctx, TRecTab& recTab, TRecASI& recAsi, const QString& activePage, bool isTransfo);

// The whole edit of board `boardMark`; true when it was edited and written.
bool ShowBoard(TBoardEditContext& ctx, const QString& boardMark, const QString& activePage);

} // namespace fer
