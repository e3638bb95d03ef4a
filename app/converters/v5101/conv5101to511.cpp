/*
 * Moves 5.10.1 data to 5.11 by handing both layouts and one small rule set to the shared
 * converters. Only the calculation options have a rule of their own, and ReadNormeInfos5101 takes
 * just the older layout.
 */
#include "converters/v5101/conv5101to511.h"

#include "converters/record_rules.h"
#include "converters/v5101/layout5101.h"
#include "converters/v511/layout511.h"

namespace fer {

void TRules5101To511::OptCalc(TOptCalcul& o) const
{
    // The cable-route file of the program's options when a project window is active.
    o.NameCons.KasFichier.clear();
    // Without a callback, or when it returns false, the name stays empty as cleared above.
    TOptCalcul program{};
    if (m_ctx.activeOptions && m_ctx.activeOptions(program))
        o.NameCons.KasFichier = program.NameCons.KasFichier;
    ZeroOptCalcSpares(o);
}

std::unique_ptr<TOldProjectFile> MakeFerFile5101(TConverterContext ctx)
{
    TStepDef def{"TFerFile5101", 10, 11, 0, &v5101::Layout(), &v511::Layout()};
    // The rules take their own copy of ctx, so this must come before ctx is moved from below.
    auto rules = std::make_shared<TRules5101To511>(ctx);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg5101(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    return ConvertSettingsHead(image, autentic, 10, v5101::Layout(), v511::Layout(), TRules5101To511(ctx));
}

bool ReadNormeInfos5101(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v5101::kPreferencesAt, v5101::kSourceNAt, v5101::Layout(), out);
}

} // namespace fer
