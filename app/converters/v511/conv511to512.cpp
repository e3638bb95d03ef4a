/*
 * Turns 5.11 data into 5.12 by pairing the two layouts with TRules511To512, for project files,
 * settings and typical blocks. The layouts place the bytes both versions hold; the rules give a
 * value to what 5.11 had no room for and zero spare areas. ReadNormeInfos511 and the style
 * conversion work from layouts alone.
 */
#include "converters/v511/conv511to512.h"

#include "converters/record_rules.h"
#include "converters/v511/layout511.h"
#include "converters/v512/layout512.h"

#include <cstring>

namespace fer {

TOptPertesJoule DefaultPertesJoule()
{
    // Value-initialised, so a member not assigned below is zero. The block starts switched off,
    // with its other values already filled in.
    TOptPertesJoule j{};
    j.IsPJActiver = false;
    j.AugmenterSph = 2;
    j.FacteurPerte = 10.0f;
    j.PrixElectricite = 0.0f;
    j.PrixElectriciteTauxAugmAnnuel = 2.0f;
    j.AnneeMax = 10;
    j.IsCalculerCirDist = true;
    j.IsCalculerCirTerm = true;
    j.IsCalculerCirEcl = false;
    j.IsCalculerCirChauf = true;
    j.IsCalculerCirMot = true;
    j.IsCalculerCirPC = false;
    j.IsCalculerCirDiv = true;
    j.IsCalculerCirCond = false;
    return j;
}

void TRules511To512::Config(TPreferencesAfr& p, bool) const { ZeroConfigSpares(p); }

void TRules511To512::OptCalc(TOptCalcul& o) const
{
    o.NameCons.IrveFichier.clear();
    TakeActiveIrveFile(o, m_ctx);
    // The 5.11 layout drops these bytes (55 with the fillers around them), so setting the whole
    // block overwrites no stored value.
    o.OptPertesJoule = DefaultPertesJoule();
    ZeroOptCalcSpares(o);
}

void TRules511To512::Source(TRecSource& s) const { std::memset(s.Reserve, 0, sizeof s.Reserve); }

void TRules511To512::Tab(TRecTab& t) const { ZeroTabPdC1TN(t); }

void TRules511To512::ASI(TRecASI& a) const { std::memset(a.AsiData.Reserve, 0, sizeof a.AsiData.Reserve); }

void TRules511To512::Kan(TRecKan& k) const { ZeroKanProximity(k); }

void TRules511To512::Cir(TRecCir& c) const
{
    ZeroCirNewFields(c);
    c.DataResult.DUDTotal = 0.0f;
    std::memset(&c.BorneIRVE, 0, sizeof c.BorneIRVE);
    c.PCProtectionVerifIcu = 0.0f;
    CheckResTerre(c.ReseauTerre);
}

void TRules511To512::Chem(TRecChem& c) const { std::memset(c.ChemData.Buffer, 0, sizeof c.ChemData.Buffer); }

std::unique_ptr<TOldProjectFile> MakeFerFile511(TConverterContext ctx)
{
    TStepDef def{"TFerFile511", 11, 12, 0, &v511::Layout(), &v512::Layout()};
    auto rules = std::make_shared<TRules511To512>(ctx);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg511(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    return ConvertSettingsHead(image, autentic, 11, v511::Layout(), v512::Layout(), TRules511To512(ctx));
}

bool ConvertSchmTypV13(QIODevice& source, QIODevice& dest)
{
    // A slot grows by 20 bytes, 7802 to 7822, as the one widened name of a source record goes from
    // 32 to 52 bytes. The empty context matters only to OptCalc, the one rule that reads it.
    return ConvertBlockBodies(source, dest, 7802, 7822, v511::Layout(), v512::Layout(),
                              TRules511To512(TConverterContext{}), 437);
}

bool ReadNormeInfos511(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v511::kPreferencesAt, v511::kSourceNAt, v511::Layout(), out);
}

bool ConvertStyV12(int version, const QString& fileName, QString* error)
{
    // The layout is passed explicitly because version 12 records still hold the short names.
    return ConvertStyleFile(version, 12, fileName, error, &v511::StyleLayout12());
}

} // namespace fer
