/*
 * Gives values to the fields a 5.14 record has no bytes for, one override per record kind, and
 * pairs these rules with the 5.14 and current layouts. The project, settings and typical-block
 * conversions are all handed the same rules, so a change to one override can show in several kinds
 * of file.
 */
#include "converters/v514/conv514to515.h"

#include "converters/record_rules.h"
#include "converters/side_files.h"
#include "converters/v514/layout514.h"

#include <cstring>

namespace fer {

void TRules514To515::Config(TPreferencesAfr& p, bool) const { ZeroConfigSpares(p); }

void TRules514To515::OptCalc(TOptCalcul& o) const
{
    SpreadFiliationFus(o);
    const int code = m_ctx.defaultNormeCode;
    // The 5.14 layout has no byte for this field, so it is set from the norme code: 123 gives 1,
    // 100 gives 0.
    o.OptCalc.DeterminationIZ = (code == 122 || code == 123 || code == 234) ? 1 : 0;
    TakeActiveIrveFile(o, m_ctx);
    ZeroOptCalcSpares(o);
}

void TRules514To515::Source(TRecSource& s) const
{
    ConvertSourceLink(s, 1);
}

void TRules514To515::Tab(TRecTab& t) const { ZeroTabPdC1TN(t); }

void TRules514To515::ASI(TRecASI& a) const { std::memset(a.AsiData.Reserve, 0, sizeof a.AsiData.Reserve); }

void TRules514To515::Kan(TRecKan& k) const
{
    ZeroKanProximity(k);
    k.IfMaxExtrKN = 0.0f;
    k.VerifIcw = true;
}

void TRules514To515::Cir(TRecCir& c) const
{
    ZeroCirNewFields(c);
    c.CtrlX1.IsForcPCAssocie = false;
    c.CtrlX1.PCAssocieF = 0.0;
    ResetProximity(c.CoefProx, 1);
    CheckResTerre(c.ReseauTerre);
}

void TRules514To515::Chem(TRecChem& c) const { std::memset(c.ChemData.Buffer, 0, sizeof c.ChemData.Buffer); }

std::unique_ptr<TOldProjectFile> MakeFerFile514(TConverterContext ctx)
{
    TStepDef def{"TFerFile514", 14, 15, 0, &v514::Layout(), &CurrentLayout()};
    // The rules copy ctx here, before the return statement moves it away.
    auto rules = std::make_shared<TRules514To515>(ctx);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg514(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    return ConvertSettingsHead(image, autentic, 14, v514::Layout(), CurrentLayout(), TRules514To515(ctx));
}

bool ConvertSchmTypV15_1(QIODevice& source, QIODevice& dest)
{
    // OptCalc is the one rule that reads m_ctx, so circuits, tables and the like convert the same
    // with this empty context.
    return ConvertBlockBodies(source, dest, 7826, 7828, v514::Layout(), CurrentLayout(),
                              TRules514To515(TConverterContext{}));
}

bool ReadNormeInfos514(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v514::kPreferencesAt, v514::kSourceNAt, v514::Layout(), out);
}

bool ConvertStyV15(int version, const QString& fileName, QString* error)
{
    return ConvertStyleFile(version, 15, fileName, error);
}

} // namespace fer
