#pragma once
// The CPR class that new circuits take (page "Valeurs par défaut"): the first
// class the cable catalogue gives the default maker and family, unless the
// user forced another one.
#include "records/preferences_afr.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

// What the catalogue says of a maker's family (the family without its temperature).
struct TCprCatalogue {
    std::function<uint8_t(const QString& maker, const QString& family)> firstClass;
    std::function<bool(const QString& maker, const QString& family, int code)> holds;
};

// The maker or the family changed: an unforced class becomes the first class
// of the new maker and family (0 when the catalogue has none).
void CprClassAfterFamily(TOptDefValues& values, const TCprCatalogue& catalogue);
// A class chosen (0 none): stored, and forced exactly when the catalogue does
// not hold it for the maker's family.
void CprClassChosen(TOptDefValues& values, uint8_t code, const TCprCatalogue& catalogue);
// The forced box can only be unchecked: unchecked, the class goes back to the
// first class of the maker and family. Checking it does nothing.
void CprClassForcedOff(TOptDefValues& values, const TCprCatalogue& catalogue);

} // namespace fer
