#pragma once
// The rows of a distribution's short-circuit and voltage-drop page ("Ik/ΔU"),
// one grid per supply: which are meaningful for the distribution's
// conductors, its fault current and a DC network. No widget.
#include <QHash>
#include <QString>
#include <cstdint>

namespace fer {

struct TIkRowsInput {
    uint8_t Contents = 0; // TContenu code
    bool TabAvecN = false, TabAvecT = false, TabAvecPEN = false;
    float IDTab = 0;      // the supply's earth-fault current
    bool FeederEarthNetwork = false; // the supply's feeder has an earth network (type 1 or 2)
    bool DC = false;
    // The LV/LV transformer's rules: rows are never hidden, only greyed.
    bool Transformer = false;
};

struct TIkRow {
    bool Visible = true;
    bool Enabled = true;
    bool Expanded = false;
    QString Caption; // empty: the row's own
};

// By row name without side ("dxInspICCMaxTabTri" ...). An earth-fault current
// that is not a number leaves its rows greyed.
QHash<QString, TIkRow> IkRows(const TIkRowsInput& in);

} // namespace fer
