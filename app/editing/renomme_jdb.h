#pragma once
// Busbars moved onto another board get names that are unique there.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fer {

struct TRecCir;

// `moved` holds the records that move together, the moved circuit itself first
// (its busbar connection is on the target board already). Every moved busbar
// circuit (kind 10) whose busbar name is among `targetBusbars` (letter case
// ignored) gets a new name from the register of prefix `prefixJdb`, unique
// against the target's busbars and the other moved busbars; the moved busbar
// items (kind 12) of that name and the moved circuits connected to it follow.
// Returns the number of busbars renamed.
int RenommeJdbDeplaces(const QStringList& targetBusbars, const QString& prefixJdb, uint8_t prefixFormat,
                       const std::vector<TRecCir*>& moved);

} // namespace fer
