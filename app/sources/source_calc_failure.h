#pragma once
// What a supply's calculation that did not end says in the supply dialog:
// the supply named, and why, from the errors the calculation reported
// against it, else from its data error code.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

class TProjectDocument;

namespace genform {

// The text of a supply's data error code (`nature` its NatSource); empty for
// a code without text of its own. A missing catalogue item, a wrong
// installation method or nil impedances share code 1: only an upstream board
// given by its currents (nature 3) has its text.
QString TexteErreurDonneesSource(const TProjectDocument& doc, int32_t code, uint8_t nature);

// The message of a supply left to calculate: its reasons one a line, or the
// calculation log named when none is known.
QString TexteSourceNonCalculee(const QString& repere, const QStringList& raisons);

} // namespace genform
} // namespace fer
