#include "sizing/curve_limits_memo.h"

#include "platform/files/disk_lookups.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace fer {

namespace {

struct TLimitesGardees {
    std::uint64_t Hache = 0;
    double Ik = 0;
    std::unique_ptr<TCourbesCirChart> Courbes; // allocated at the first chart kept, then reused
    TLimitesCourbes Limites;
    bool Garde = false;
};

// The places of one run: a chart has one place, found from its figures; a
// newer chart takes the place over. A run meets a few hundred charts: the
// places are many more, so that few charts take each other's place.
struct TMemoLimites {
    static constexpr int kBitsPlaces = 11;
    std::uint64_t Epoque = 0; // the run the places were filled in
    std::array<TLimitesGardees, size_t(1) << kBitsPlaces> Places;
};

// The memo of the run on this thread, emptied when another run starts; none
// outside a run.
TMemoLimites* MemoDuCalcul()
{
    const std::uint64_t run = platform::DiskLookupScope::epoch();
    if (run == 0)
        return nullptr;
    thread_local std::unique_ptr<TMemoLimites> memo;
    if (!memo)
        memo = std::make_unique<TMemoLimites>();
    if (memo->Epoque != run) {
        for (TLimitesGardees& p : memo->Places)
            p.Garde = false;
        memo->Epoque = run;
    }
    return memo.get();
}

std::uint64_t Bits(double v)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The figures a place is found from (the comparison is of the whole chart).
std::uint64_t Hache(const TCourbesCirChart& c, double ik)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
    mix(Bits(ik));
    mix(std::uint64_t(c.Nombre));
    for (const TProtGraphData* d : {&c.Amont, &c.Cir}) {
        mix(std::uint64_t(d->TypeProt));
        mix(Bits(d->Calibre));
        mix(Bits(d->IrthMin));
        mix(Bits(d->IrCC));
        mix(Bits(d->Icu));
        mix(Bits(d->IkMaxAm));
    }
    for (int i = 0; i < c.Nombre; ++i) {
        const TDataCourbe& k = c.Courbes[size_t(i)].Courbe;
        mix(std::uint64_t(std::uint32_t(k.Num)) << 8 | k.Crbe);
        for (int p = 1; p <= 12; ++p) {
            const TPointCourbe pt = k.PtData.at(p);
            mix(Bits(pt.x));
            mix(Bits(pt.y));
        }
    }
    return h;
}

TLimitesGardees& Place(TMemoLimites& m, std::uint64_t h)
{
    return m.Places[size_t((h * 0x9E3779B97F4A7C15ull) >> (64 - TMemoLimites::kBitsPlaces))];
}

bool Vaut(const TLimitesGardees& p, std::uint64_t h, const TCourbesCirChart& courbes, double ik)
{
    return p.Garde && p.Hache == h && Bits(p.Ik) == Bits(ik) && *p.Courbes == courbes;
}

// The chart copied into a place: its devices and the curves it lays.
void Copie(TCourbesCirChart& vers, const TCourbesCirChart& de)
{
    vers.Amont = de.Amont;
    vers.Cir = de.Cir;
    vers.Nombre = de.Nombre;
    std::copy_n(de.Courbes.begin(), de.Nombre, vers.Courbes.begin());
}

} // namespace

const TLimitesCourbes* LimitesCourbesGardees(const TCourbesCirChart& courbes, double ikLimMax)
{
    TMemoLimites* m = MemoDuCalcul();
    if (m == nullptr)
        return nullptr;
    const std::uint64_t h = Hache(courbes, ikLimMax);
    const TLimitesGardees& p = Place(*m, h);
    return Vaut(p, h, courbes, ikLimMax) ? &p.Limites : nullptr;
}

TLimitesCourbes LimitesCourbesDuCalcul(const TCourbesCirChart& courbes, double ikLimMax,
                                       const std::function<TLimitesCourbes()>& lis)
{
    TMemoLimites* m = MemoDuCalcul();
    if (m == nullptr)
        return lis();
    const std::uint64_t h = Hache(courbes, ikLimMax);
    TLimitesGardees& p = Place(*m, h);
    if (Vaut(p, h, courbes, ikLimMax))
        return p.Limites;
    const TLimitesCourbes l = lis();
    p.Garde = false; // while it is filled
    p.Hache = h;
    p.Ik = ikLimMax;
    if (!p.Courbes)
        p.Courbes = std::make_unique<TCourbesCirChart>();
    Copie(*p.Courbes, courbes);
    p.Limites = l;
    p.Garde = true;
    return l;
}

} // namespace fer
