/*
 * Keeps, per thread, the first row of the coefficient columns so that repeated lookups skip the
 * scan. A lookup compares the kept key with the tables, row count and run at hand, rebuilds the
 * index when they differ, then answers from it. Loading stamps the tables with a fresh number,
 * which makes an older key fail.
 */
#include "calcrules/method_table_index.h"

#include "document/dta_cons2.h"
#include "platform/files/disk_lookups.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace fer {

namespace {

// The last Generation given to tables loaded.
std::atomic<std::uint64_t> gGeneration{0};

// What a kept answer was kept for: the tables, their load, their row count
// and the run.
struct TGardeTables {
    const TDtaCons2* tables = nullptr;
    std::uint64_t generation = 0;
    int count = -1;
    std::uint64_t epoch = 0;

    static bool Gardable(const TDtaCons2& t, std::uint64_t e) { return e != 0 && t.Generation != 0; }
    bool Vaut(const TDtaCons2& t, int n, std::uint64_t e) const
    {
        return Gardable(t, e) && tables == &t && generation == t.Generation && count == n && epoch == e;
    }
    void Pour(const TDtaCons2& t, int n, std::uint64_t e)
    {
        tables = &t;
        generation = t.Generation;
        count = n;
        epoch = e;
    }
};

struct TCoefGarde {
    TGardeTables garde;
    std::array<std::int16_t, 256> first{};
};

thread_local TCoefGarde tCoef;

} // namespace

// fetch_add gives the value before the addition, so the first load gets 1 and 0 stays the mark of
// tables not loaded.
void OublieIndexTablesPose(TDtaCons2& t) { t.Generation = gGeneration.fetch_add(1, std::memory_order_relaxed) + 1; }

bool PremiereLigneCoefGardee(const TDtaCons2& t, int count, int col, int& row)
{
    if (col < 0 || col > 255)
        return false;
    TCoefGarde& c = tCoef;
    const std::uint64_t e = platform::DiskLookupScope::epoch();
    if (!c.garde.Vaut(t, count, e)) {
        if (!TGardeTables::Gardable(t, e))
            return false;
        c.first.fill(-1);
        // Going backwards lets the lowest row win: columns 5, 3, 5 in rows 0 to 2 leave 0 for
        // column 5 and 1 for column 3.
        for (int i = count - 1; i >= 0; --i)
            c.first[t.CoefPose[std::size_t(i)].Col] = std::int16_t(i);
        c.garde.Pour(t, count, e);
    }
    row = c.first[std::size_t(col)];
    return true;
}

} // namespace fer
