#pragma once
// The text of a project's power-balance unit, as the studies' windows show it.
#include "helpers/balance_unit.h"

#include <QString>

namespace fer {

// "A", "kW", "W", "kVA", "VA", and "kVA" for the last kind.
inline QString UniteTexteBilan(const TOptBilanPuis& options)
{
    static const char* const texts[] = {"A", "kW", "W", "kVA", "VA", "kVA"};
    return QString::fromLatin1(texts[UniteElecBilan(options) - 1]);
}

} // namespace fer
