#pragma once
// What the distribution forms ask of the project window about terminal
// blocks: set once by the project window; unset, the forms offer only the
// new-block entry and propose no name. No widget.
#include <QString>
#include <QVariant>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;

struct TDistributionTerminalBlocks {
    // The terminal blocks of the project's current distribution, by name.
    std::function<QStringList(TProjectDocument& doc)> Liste;
    // A new name of the project's terminal-block register; the register keeps it taken.
    std::function<QString(TProjectDocument& doc)> NomUnique;
    // Marks a name as used in the register.
    std::function<void(TProjectDocument& doc, const QString& name)> Reserve;
};

TDistributionTerminalBlocks& DistributionTerminalBlocks();

// The last entry of a terminal-block list: a new block.
QString NouveauBornierText();

// The text is the new-block entry, whole or as a block-name field cuts it.
bool EstNouveauBornier(const QString& text);

// The names a terminal-block list offers: the project's blocks (each once,
// blanks left out), then the new-block entry.
QStringList ListeBorniersForm(TProjectDocument& doc);

// The name a terminal-block list shows after `choix` was picked: the
// new-block entry gives a new unique name of the register, registered as
// used (empty without the project window's register); any other text stays.
QString BornierChoisiForm(TProjectDocument& doc, const QString& choix);

// The block name typed in a terminal-block row whose block is `current`, in
// `typed`: the new-block entry takes a new name of the register (`value`
// shows it, or `current` when none can be made). False when nothing is left
// to check: no new name, or the name is the current one.
bool BornierSaisi(TProjectDocument& doc, const QString& current, QVariant& value, QString& typed);

} // namespace fer
