#pragma once
// Erasing the equipment marks the automatic naming gave: receiver, cable and
// protection marks, terminal-block names and terminal numbers, for the
// current distribution or the whole project, locked elements spared or not.
#include <QString>

namespace fer {

class TProjectDocument;

struct TEraseMarks {
    bool Recepteurs = false;
    bool Cables = false;
    bool Protections = false;
    bool Borniers = false; // erasing a terminal block erases its terminals
    bool Bornes = false;
    int Etendue = 0;        // 0 the current distribution, 1 the whole project
    bool SpareLocked = true; // "Ne pas effacer les repères des éléments verrouillés"

    bool AnyKind() const { return Recepteurs || Cables || Protections || Borniers || Bornes; }
};

// The choices of the last erase, kept for the program's run (every kind off,
// the current distribution, locked elements spared at first).
TEraseMarks& RememberedEraseMarks();

// Clears the marks of the kinds chosen (in the order receivers, cables,
// protections, terminal blocks, terminals), then makes the current
// distribution current again. Opens no undo step and refreshes no view: the
// command around it does both.
void DelReperes(TProjectDocument& doc, const TEraseMarks& choice);

} // namespace fer
