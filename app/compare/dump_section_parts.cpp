#include "compare/dump_section_parts.h"

#include "records/cir_parts.h"
#include "records/dist_parts.h"

#include <string>

namespace fer {

namespace {

// The key `name` followed by `suffix`, built in a buffer kept from call to call.
std::string_view Key(std::string& buffer, std::string_view name, std::string_view suffix)
{
    buffer.assign(name);
    buffer.append(suffix);
    return buffer;
}

} // namespace

void WritePeakCurrents(TSectionLines& w, const TICrete& c)
{
    w.P("#IpMonoN", c.IpMonoN);
    w.P("#KAsymMonoN", c.KAsymMonoN);
    w.P("#IpPEN", c.IpPEN);
    w.P("#KAsymPEN", c.KAsymPEN);
    w.P("#IpMonoS", c.IpMonoS);
    w.P("#KAsymMonoS", c.KAsymMonoS);
    w.P("#IpPES", c.IpPES);
    w.P("#KAsymPES", c.KAsymPES);
}

void WritePhaseCurrents(TSectionLines& w, const TITotalDistEquil& i)
{
    w.P("IPh1N", i.IPh1N);
    w.P("IPh2N", i.IPh2N);
    w.P("IPh3N", i.IPh3N);
    w.P("IPh1S", i.IPh1S);
    w.P("IPh2S", i.IPh2S);
    w.P("IPh3S", i.IPh3S);
}

void WritePhasePowers(TSectionLines& w, const TPTotalDistEquil& p)
{
    w.P("PPh1N", p.PPh1N);
    w.P("PPh2N", p.PPh2N);
    w.P("PPh3N", p.PPh3N);
    w.P("PPh1S", p.PPh1S);
    w.P("PPh2S", p.PPh2S);
    w.P("PPh3S", p.PPh3S);
}

void WritePowerBalance(TSectionLines& w, const TBilanPuissance& b, std::string_view suffix)
{
    std::string k;
    w.P(Key(k, "PAutorise", suffix), b.PAutorise);
    w.P(Key(k, "PDisponible", suffix), b.PDisponible);
    w.P(Key(k, "CompensationPReactive", suffix), b.CompensationPReactive);
    w.P(Key(k, "SigmaPTab", suffix), b.SigmaPTab);
    w.P(Key(k, "INonCompense", suffix), b.INonCompense);
    w.P(Key(k, "PNonCompense", suffix), b.PNonCompense);
    w.P(Key(k, "IbAbs", suffix), b.IbAbs);
}

void WriteUpsModes(TSectionLines& w, const TModeFncASI& m, std::string_view suffix)
{
    std::string k;
    w.P(Key(k, "ModI3Max", suffix), m.ModI3Max);
    w.P(Key(k, "ModI2Max", suffix), m.ModI2Max);
    w.P(Key(k, "ModI1Max", suffix), m.ModI1Max);
    w.P(Key(k, "ModIFMax", suffix), m.ModIFMax);
    w.P(Key(k, "ModI3Min", suffix), m.ModI3Min);
    w.P(Key(k, "ModI2Min", suffix), m.ModI2Min);
    w.P(Key(k, "ModI1Min", suffix), m.ModI1Min);
    w.P(Key(k, "ModIFMin", suffix), m.ModIFMin);
}

} // namespace fer
