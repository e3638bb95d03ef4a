#pragma once
// The terminal-block dialog's two changes, applied at once to the current
// distribution's circuits, associated circuits, boards and busbar trunkings,
// each in its own undo step and recorded as one line of the change list.
#include <QString>
#include <QStringList>

namespace fer {

class TMDIChild;

struct TBornierChanges {
    bool Modified = false;
    QStringList ListeModifs;
};

// The instruction asked before block `name` is renamed; also the undo step's
// name and the change's line.
QString RenameBornierInstruction(const QString& name);
// The question asked before block `name` is deleted; also its step and line.
QString DeleteBornierQuestion(const QString& name);

// Block `from` takes name `to`. Nothing is done for an empty name or one equal
// to `from` in any letter case. Terminal numbers stay when `to` is not in
// `names` (a plain rename, `from` becomes `to` there) and are cleared when it
// is (the blocks merge, `from` leaves `names`). True when done.
bool RenommerBornier(TMDIChild& doc, QStringList& names, const QString& from, const QString& to,
                     TBornierChanges& changes);
// Block `name` is taken off everything of the current distribution and
// leaves `names`.
void SupprimerBornier(TMDIChild& doc, QStringList& names, const QString& name, TBornierChanges& changes);

} // namespace fer
