#pragma once
// The upstream mark typed on the circuit sheet, before the editor is left:
// a mark other than the loaded one empties the busbar mark at once and holds
// the calculation; typing the loaded mark back gives its busbar back. No widget.
#include <QString>
#include <QStringList>

namespace fer {

class TCirFormModel;

// `text` typed in the upstream mark; true when it differs (letter case
// ignored) from the mark the circuit was loaded with: the editor then shows
// the inactive colour.
bool TabAmontChange(TCirFormModel& model, const QString& text);

// The upstream mark left with `text`: the project says whether the circuit
// may hang there (and why not). Accepted, the circuit moves: a new undo step
// "Saisie circuit", the new upstream current, its busbar cleared, its feeding
// mode and conductor contents those the new upstream allows, its upstream
// data and route length again, its consumption class. The sheet then handles
// the queued refresh (MajAmontPoste). False when refused: the record keeps
// its upstream. `messages` receives the warnings to show.
bool TabAmontExit(TCirFormModel& model, const QString& text, QStringList* messages = nullptr);

// The refresh queued by an accepted move: the record as the move left it, the
// busbars of the distribution rebuilt, the consumption class updated. False
// when no move is pending.
bool MajAmontPoste(TCirFormModel& model);

// Which of the editors placing the circuit may be changed: none while a
// normal board waits to be connected to the backup feeder, on a locked
// circuit or in a read-only project; the feeding mode also stays as it is
// for a normally fed circuit (other than a busbar-trunking feeder) whose
// board is fed by both its normal and backup feeders.
struct TSaisieAmont {
    bool TabAmont = false;
    bool JdbAmont = false;
    bool ModeCir = false;
    bool RaccordNS = false;
};
TSaisieAmont SaisieAmont(const TCirFormModel& model);

// The distributions the circuit may hang from for its supply mode (one an
// entry); an error while listing them gives its message in `error` and no list.
QStringList ListeTabAmont(TCirFormModel& model, QString* error = nullptr);

} // namespace fer
