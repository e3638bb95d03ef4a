#include "converters/record_rules.h"

#include <cstring>

namespace fer {

void ZeroConfigSpares(TPreferencesAfr& p)
{
    p.OptGrids.ColsMasqueesCh = 0;
    for (std::uint8_t* f : {p.Filler1, p.Filler2, p.Filler3, p.Filler5, p.Filler6, p.Filler7, p.Filler8})
        std::memset(f, 0, 8);
    std::memset(p.Filler4, 0, sizeof p.Filler4);
}

void ZeroOptCalcSpares(TOptCalcul& o)
{
    std::memset(o.Filler1, 0, sizeof o.Filler1);
    std::memset(o.Filler2, 0, sizeof o.Filler2);
    std::memset(o.Filler3, 0, sizeof o.Filler3);
    std::memset(o.Filler4, 0, sizeof o.Filler4);
    std::memset(o.Filler5, 0, sizeof o.Filler5);
    std::memset(o.Filler6, 0, sizeof o.Filler6);
    std::memset(o.Filler7, 0, sizeof o.Filler7);
    std::memset(o.Filler8, 0, sizeof o.Filler8);
}

void TakeActiveIrveFile(TOptCalcul& o, const TConverterContext& ctx)
{
    TOptCalcul program{};
    if (ctx.activeOptions && ctx.activeOptions(program))
        o.NameCons.IrveFichier = program.NameCons.IrveFichier;
}

void ZeroTabPdC1TN(TRecTab& t)
{
    t.HorsData.ColPdC1TN_N = 0;
    t.HorsData.UColPdC1TN_N = 0.0f;
    t.HorsData.ColPdC1TN_S = 0;
    t.HorsData.UColPdC1TN_S = 0.0f;
    std::memset(t.Buffer, 0, sizeof t.Buffer);
}

void ZeroKanProximity(TRecKan& k)
{
    k.InfoData.R0PhTeAmN = k.InfoData.R1PhTeAmN = k.InfoData.XPhTeAmN = 0.0f;
    k.InfoData.R0PhTeAmS = k.InfoData.R1PhTeAmS = k.InfoData.XPhTeAmS = 0.0f;
    std::memset(&k.VitalKan, 0, sizeof k.VitalKan);
    k.PoseKanS.clear();
    std::memset(&k.CoefProx, 0, sizeof k.CoefProx);
    std::memset(k.Buffer, 0, sizeof k.Buffer);
}

void ZeroCirNewFields(TRecCir& c)
{
    c.DataSais.IsDUDemarrage = false;
    std::memset(&c.TextesComp, 0, sizeof c.TextesComp);
    c.IsSelLogic = false;
    c.USCharge = 0.0f;
    std::memset(c.Buffer, 0, sizeof c.Buffer);
}

void ResetProximity(TCirParal& p, std::int16_t complementaryLayers)
{
    p.Disposition = 0;
    p.NbTablettes = 0;
    p.IsDistInterTab = false;
    p.NbCouchesComplementaires = complementaryLayers;
}

void SpreadFiliationFus(TOptCalcul& o)
{
    const bool fus = o.OptCalcProt.FiliationFus;
    o.OptCalcProt.FiliationFusDisjSup100 = fus;
    o.OptCalcProt.FiliationFusDisjInf100 = fus;
    o.OptCalcProt.FiliationFusInter = fus;
}

void ConvertSourceLink(TRecSource& s, std::int16_t complementaryLayers)
{
    ResetProximity(s.CoefProx, complementaryLayers);
    s.CabMode = DefaultSourceCabMode(s.LiaisonTrTGBT, s.PE.text());
    std::memset(s.Reserve, 0, sizeof s.Reserve);
}

} // namespace fer
