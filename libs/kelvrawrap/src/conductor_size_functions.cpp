/*
 * Looks up conductor size codes from text or from an area, and areas from size codes, by
 * forwarding to the engine's static tools.
 */
#include "kelvrawrap/conductor_size_functions.h"

#include "kelvra/qve_elec_basic_tools.h"

using namespace qv::elec;

namespace {

constexpr double kAreaTolerancePercent = 1.0;

uint32_t NearestSize(double area, qv::mp::eAreaUnitType unit, uint16_t sizeSystem)
{
    eConductorSize size = QV_CS_NONE;
    const QVResult r = QVElecBasicTools::FindNearestCondSizeFromArea(
        area, unit, kAreaTolerancePercent, static_cast<eCondSizeDescriptionSystem>(sizeSystem), size);
    // On failure the engine's out value is ignored, so an area lookup that fails gives the same
    // code as a text lookup that throws.
    return Failed(r) ? QV_CS_NONE : size;
}

} // namespace

uint32_t QV_GetCondSizeFromText(const char* text, uint16_t sizeSystem)
{
    try {
        return QVElecBasicTools::SizeFromText(text, static_cast<eCondSizeDescriptionSystem>(sizeSystem));
    } catch (...) {
        return QV_CS_NONE;
    }
}

uint32_t QV_GetCondSizeFromAreaMM2(double areaMm2, uint16_t sizeSystem)
{
    return NearestSize(areaMm2, qv::mp::AREA_UNIT_MM2, sizeSystem);
}

uint32_t QV_GetCondSizeFromAreaInch2(double areaSqInch, uint16_t sizeSystem)
{
    return NearestSize(areaSqInch, qv::mp::AREA_UNIT_SQ_INCH, sizeSystem);
}

double QV_GetAreaMM2FromSize(uint32_t sizeCode) { return QVElecBasicTools::SectionFromSize(sizeCode); }
