#pragma once
// The commands that move the backup supply to another board: the main
// window's redirection, the board of a selected backup feeder, and the direct
// connection a board form asks for (made once its board is stored).
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TProjectDocument;

// The board the user chose to take the backup supply now at board `current`,
// `proposed` naming a new board: its number in the board list (the count of
// boards plus 1 for a new board, `ref` then its name), 0 when none was chosen.
struct TBackupBoardChoice {
    int no = 0;
    QString ref;
};
using TBackupBoardChooser = std::function<TBackupBoardChoice(const QString& current, const QString& proposed)>;

// Whether the backup supply can be redirected (only checked, silently, with
// `forControl`); otherwise, in the step "Re direction du secours", the user
// chooses the board and the supply moves there.
bool RattacheSecoursGen(TProjectDocument& doc, bool forControl, const TBackupBoardChooser& choose);

// The same for the board of the active view's selected circuit when it is a
// backup-only board or transformer feeder; any other selection goes to
// RattacheSecoursGen (false when only checking).
bool RattacheSecours(TProjectDocument& doc, bool forControl, const TBackupBoardChooser& choose);

// A form picked normal board `nwRep` to take the backup supply of the
// backup-only board `oldRep` (the board being edited is FRecFer.NumTabSel):
// 2 when the user confirmed (`tabNARac` the board's number), else 1 with
// `nwRep` set back to `oldRep` on a refusal.
uint8_t RattacheSecoursDirect(TProjectDocument& doc, const QString& oldRep, QString& nwRep, int16_t usTabARac,
                              TContenu polTabARac, uint8_t neuTabARac, int& tabNARac, bool tabOk);

// Makes the pending direct connection (FRecFer.NumTabS to NumTabN) and clears it.
void RaccTabNaSDirect(TProjectDocument& doc);

} // namespace fer
