#pragma once
// The figures the phase-balancing window shows for a circuit's row (the
// current and the power the row puts on its board), and their rounding: the
// window and the load schedules it opens write them alike.
#include <QHash>
#include <QString>

namespace fer {

// Decimals of a row's current (A) and of its power (balance unit).
inline constexpr int kDecimalesCourantLigne = 2;
inline constexpr int kDecimalesPuissanceLigne = 1;

// What a circuit's row of the balancing window shows: the current and the
// power it draws on the board as the balancing counts it (a board feeder:
// what its board draws).
struct TChiffresLigne {
    float Ib = 0;
    float P = 0;
};

// By circuit reference.
using TChiffresLignes = QHash<QString, TChiffresLigne>;

} // namespace fer
