#pragma once
// What the circuit sheet asks of the project window about terminal blocks:
// set once by the project window (projectwindow/circuit_sheet_install.cpp);
// unset, the sheet offers no block names and proposes none. No widget.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

struct TSheetTerminalBlocks {
    // The terminal blocks of the project's current distribution, by name.
    std::function<QStringList(TProjectDocument& doc)> Liste;
    // The first free name of the project's terminal-block register, left free.
    std::function<QString(TProjectDocument& doc)> NomLibre;
    // The circuit's conductors fit the terminals of the board it leaves.
    std::function<bool(TProjectDocument& doc, const TRecCir& rec)> SortieBornier;
};

TSheetTerminalBlocks& SheetTerminalBlocks();

// The last entry of the block names offered: a new block.
QString NouveauBornierEntry();

// The block names the "Nom du bornier" row offers: the project's blocks, the
// circuit's own when the list lacks it, then the new-block entry. Empty
// without the project window's list.
QStringList ChoixBorniers(TProjectDocument& doc, const QString& courant);

// The circuit leaves its board through a power terminal block: never an
// internal circuit; the board upstream (or the busbar trunking) wires its
// power circuits on terminals and the circuit's conductors fit them.
bool UsesTerminalBlocks(TProjectDocument& doc, const TRecCir& rec);

// A block name `nom` validated in the row: `valider` (the project's check of
// a terminal-block name given the circuit's block when the sheet opened and
// its current one; it may post a terminal-block action) answers 2 when the
// user cancelled, which keeps the circuit's block. Otherwise the circuit
// takes the name (its terminals numbered again) and the first posted action
// the circuit as it now is. False when nothing was taken.
bool ValideNomBornier(TCirFormModel& model, const QString& nom,
                      const std::function<int(const QString& initial, const QString& courant)>& valider);

// A block name chosen in the row: the new-block entry proposes the first free
// name of the register. The name the circuit takes (empty: none to take).
QString BornierChoisi(TProjectDocument& doc, const QString& choix);

} // namespace fer
