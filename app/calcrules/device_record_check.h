#pragma once
// The records of the manufacturers' device files checked as they load: a
// rating that is not a number or not above zero, a setting range whose least
// value passes its largest, a breaking capacity or a curve coefficient that is
// not a number. A damaged record is left out and reported.
#include "catalogues/dta_cons.h"
#include "records/device_records.h"
#include "records/switch_record.h"

#include <QString>

namespace fer {

// Why a record cannot serve (its first field out of range); empty when sound.
QString ControleAppareil(const TTypDIS& r);
QString ControleAppareil(const TTypgG& r);
QString ControleAppareil(const TTypaM& r);
QString ControleAppareil(const TypDth& r);
QString ControleAppareil(const TypaMTh& r);
QString ControleAppareil(const TTypInter& r);
QString ControleAppareil(const TTypKan& r);
// Records whose layout the program does not read field by field.
template <std::size_t N>
QString ControleAppareil(const TRawRecord<N>&)
{
    return {};
}

} // namespace fer
