/*
 * Holds the record rules for one conversion step and pairs the source and destination layouts that
 * the shared converters work with. Project files, block bodies and style files each have their own
 * entry point, and the first two use the same rules.
 */
#include "converters/v510/conv510to5101.h"

#include "converters/record_rules.h"
#include "converters/v510/layout510.h"
#include "converters/v5101/layout5101.h"
#include "converters/v511/layout511.h"

#include <cstring>

namespace fer {

void TRules510To5101::OptCalc(TOptCalcul& o) const
{
    o.OptCalc.VitalVerifTemps = TTypeVitalVerifTemps{};
    // The arc-flash options start again from their defaults.
    o.OptArcFlash.EnergyUnit = 0;
    o.OptArcFlash.DistanceUnit = 0;
    o.OptArcFlash.EnergyLimit = 1.2;
    ZeroOptCalcSpares(o);
}

void TRules510To5101::Cir(TRecCir& c) const
{
    c.IsSelLogic = false;
    // Set from IsVital, whatever the field held before.
    c.CirVital.VitalDUForce = c.CirVital.IsVital;
    std::memset(c.Buffer, 0, sizeof c.Buffer);
    CheckResTerre(c.ReseauTerre);
}

std::unique_ptr<TOldProjectFile> MakeFerFile510(TConverterContext ctx)
{
    // The layouts are passed by address, so they must outlive the converter; the rules object is
    // shared with it.
    TStepDef def{"TFerFile510", 10, 10, 1, &v510::Layout(), &v5101::Layout()};
    return std::make_unique<TOldProjectFile>(def, std::make_shared<TRules510To5101>(), std::move(ctx));
}

bool ConvertSchmTypV12(QIODevice& source, QIODevice& dest)
{
    return ConvertBlockBodies(source, dest, 7794, 7802, v510::Layout(), v5101::Layout(), TRules510To5101(), 437,
                              437);
}

bool ReadNormeInfos510(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v5101::kPreferencesAt, v5101::kSourceNAt, v510::Layout(), out);
}

bool ConvertStyV11(int version, const QString& fileName, QString* error)
{
    // Style files go straight to the v511 style layout, without a v5101 stage.
    return ConvertStyleFile(version, 11, fileName, error, &v510::StyleLayout11(), &v511::StyleLayout12());
}

} // namespace fer
