#pragma once
// TTRec: one project record of any kind overlaid at offset 0, sized to the
// largest of them (the supply record). Selections of records travel between the
// document, the work views, the clipboard and printing as TTRec copies.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "records/cir_parts.h"
#include "records/deb_rec.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "records/selectivite_ht.h"

namespace fer {

#pragma pack(push, 1)

union [[gnu::packed]] TTRec {
    std::uint8_t Bytes[sizeof(TRecSource)]; // first member: TTRec{} is all zeros
    TDebRec DebR;                           // head of every item record (not of Gen, SHT, Img)
    TRecTab Tab;                            // board or LV/LV transformer (26, 28)
    TRecTab Jdb;                            // busbar of board layout (31)
    TRecKan Kan;                            // busbar trunking (27)
    TRecCir Cir;                            // circuit (1 to 10)
    TRecCir Ass;                            // associated circuit (11, 12)
    TRecChem Chem;                          // cable route (33)
    TRecSource Gen;                         // supply
    TRecIndice Ind;                         // revision index (35)
    TInsertImg Img;                         // inserted image
    TRecASI Asi;                            // UPS of a board (76)
    TRecSelectiviteHT SHT;                  // HV selectivity of a supply

    // The record type code of an item record held here.
    std::uint8_t recordType() const { return DebR.tRec; }

    // A copy of `rec` at offset 0, zeros beyond it.
    template <typename R>
    static TTRec from(const R& rec)
    {
        static_assert(sizeof(R) <= sizeof(TTRec) && std::is_trivially_copyable_v<R>);
        TTRec out{};
        std::memcpy(out.Bytes, &rec, sizeof(R));
        return out;
    }
    // The first sizeof(R) bytes read as an R.
    template <typename R>
    R as() const
    {
        static_assert(sizeof(R) <= sizeof(TTRec) && std::is_trivially_copyable_v<R>);
        R rec;
        std::memcpy(&rec, Bytes, sizeof(R));
        return rec;
    }
    // Stores `rec` at offset 0; the bytes beyond it are left as they are.
    template <typename R>
    void assign(const R& rec)
    {
        static_assert(sizeof(R) <= sizeof(TTRec) && std::is_trivially_copyable_v<R>);
        std::memcpy(Bytes, &rec, sizeof(R));
    }
};

#pragma pack(pop)

static_assert(sizeof(TTRec) == 7828);
static_assert(alignof(TTRec) == 1);
static_assert(std::is_trivially_copyable_v<TTRec>);

} // namespace fer
