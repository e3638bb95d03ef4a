#pragma once
// What the circuit sheet asks of the project window about terminal blocks:
// set once by the project window (projectwindow/circuit_sheet_install.cpp);
// unset, the sheet offers no block names and proposes none. No widget.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;
class TCirFormModel;

struct TSheetTerminalBlocks {
    // The terminal blocks of the project's current distribution, by name.
    std::function<QStringList(TProjectDocument& doc)> Liste;
    // The first free name of the project's terminal-block register, left free.
    std::function<QString(TProjectDocument& doc)> NomLibre;
};

TSheetTerminalBlocks& SheetTerminalBlocks();

// The last entry of the block names offered: a new block.
QString NouveauBornierEntry();

// The block names the "Nom du bornier" row offers: the project's blocks, the
// circuit's own when the list lacks it, then the new-block entry. Empty
// without the project window's list.
QStringList ChoixBorniers(TProjectDocument& doc, const QString& courant);

// A block name chosen in the row: the new-block entry proposes the first free
// name of the register. The name the circuit takes (empty: none to take).
QString BornierChoisi(TProjectDocument& doc, const QString& choix);

} // namespace fer
