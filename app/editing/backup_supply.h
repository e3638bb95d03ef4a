#pragma once
// Where the backup supply reaches the installation: the check that moving it
// to another board makes no supply loop, the boards that can take it, and
// the move itself with the backup-side protection of the old board.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecTab;

// The loop check of a move (on by default; the supply forms switch it off
// around their own move).
extern bool BackupLoopCheck;

// The first board from number `depart` on that is fed separately by the two
// supplies (and, when `feeder` is given, by that backup feeder); 0 when none
// or when the project has no circuit.
int ChercheTabSecSepare(TProjectDocument& doc, int depart, const QString* feeder = nullptr);

// Whether the backup supply may move from board `oldTab` to board `newTab`
// (numbers in the board list): for every separately fed board, walking up its
// normal feeders, both boards met with the new one first, or neither. A walk
// that meets a distribution twice (a looped tree) refuses the move.
bool VerifBouclage(TProjectDocument& doc, int oldTab, int newTab);

// The number of board `repere` when it can take the backup supply: 0 unknown;
// a busbar trunking, a transformer or a board already fed in backup: its
// number; else -1 in error, -2 another neutral, -3 another voltage, -4 a
// content that does not match.
int ChercheTabNRaccordable(TProjectDocument& doc, const QString& repere, uint8_t neutre, TContenu contenu,
                           int16_t us);

// A backup source exists, the board is calculated, backup only and has no circuit.
bool RacTabSecPossible(TProjectDocument& doc, int numTab, bool isCalcule);

// The backup-side protection of `oldBoard` taken over by `newBoard` (nothing
// when the old one had none: kind 15).
void RestoreOldProtS(const TRecTab& oldBoard, TRecTab& newBoard);

// The content of a board fed by both supplies: the two contents when equal,
// else the fuller of them.
TContenu BackupBoardContent(TContenu normal, TContenu backup);

// Moves the backup supply from board `oldTab` to board number `newTab`: the
// old board stays a normal board (an empty backup-only one is deleted), the
// new one is fed in both modes by the backup feeder (or the backup source)
// and takes the old one's backup protection, its backup columns and their
// associated circuits. `newTab` one past the board list creates a
// backup-only board (named `newRef` when free, else "TGBTS", else the next
// board name). "Impossible, risques de bouclage (C113)" and false when the
// check refuses.
bool ChangeTabSecours(TProjectDocument& doc, const QString& oldTab, int newTab, const QString& newRef = QString());

} // namespace fer
