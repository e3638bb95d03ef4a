#pragma once
// The busbar of its board a circuit hangs from on the circuit sheet
// ("Repère du jeu de barres amont"): the busbars offered (never a busbar
// itself nor one below it) and a busbar chosen, with the diversity factor
// and the yellow-tariff rule that follow. No widget.
#include <QString>
#include <QStringList>

namespace fer {

class TCirFormModel;

// The busbars the circuit may be placed on, one an entry. A loop of busbars
// met on the way gives its message in `error`, clears the circuit's busbar
// and modifies the sheet; the busbars found are still offered.
QStringList ListeJdbAmont(TCirFormModel& model, QString* error = nullptr);

// Busbar `jdb` chosen (empty: straight on the board). A busbar circuit
// refused under a cascade of more than five busbars gives its message in
// `message` and keeps its busbar. False when nothing changed.
bool SetJdbAmont(TCirFormModel& model, const QString& jdb, QString* message = nullptr);

} // namespace fer
