#pragma once
// The setting rows of a board's incoming device (rating, overload, short
// circuit, instantaneous, delays, residual current, I²t), by its choice mode,
// its kind and its catalogue record, and the four flags of the record they
// decide. No widget: the form applies the row changes to its inspector.
#include "records/device_records.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

namespace fer {

struct TReglagesInput {
    bool Editable = false;     // the supply applies and a rating is set
    int32_t FileKind = 0;      // the catalogue-file format (1: a breaker file with settings)
    uint8_t Kind = 15;
    uint8_t Mode = 0;          // choice mode, 3 out of catalogue
    bool Forced = false;
    uint8_t ProtUC = 1;
    int16_t TempoDiffT = 0;
    bool IsCCRetarde = false;
    bool IsDDRRetarde = false;
    bool IInstantOnOff = false;
    uint8_t I2TOnOff = 0;
    bool I2TRowVisible = false;      // as the previous layout left it
    bool IsRetardCCRowVisible = false;
    const TTypDIS* Dis = nullptr;    // the catalogue record; none when not found
    // The tripping curve of a breaker of kind 1, 6, 10 or 17.
    bool CurveFound = false;
    int CurveFnc = 0;
    double CurveI6 = 0, CurveI7 = 0; // currents of its sixth and seventh points
    // The residual settings asked for are possible on the device.
    bool ResidualSettingsPossible = false;
};

// What changes on one row; unset: the row stays as it is.
struct TRowChange {
    std::optional<bool> Visible;
    std::optional<bool> Enabled;
    std::optional<bool> ReadOnly;
};

struct TReglagesLayout {
    // By row name without side ("CalProt", "IsRetardCC", "ProtectionButton0" ...).
    QHash<QString, TRowChange> Rows;
    bool IsCCRetarde = false;
    bool IsDDRRetarde = false;
    bool IInstantOnOff = false;
    uint8_t I2TOnOff = 0;
    // A separate residual-current device is needed besides the breaker.
    bool SeparateRcd = false;
};

TReglagesLayout GereReglagesProt(const TReglagesInput& in);

} // namespace fer
