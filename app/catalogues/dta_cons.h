#pragma once
// The device files of a project window held in memory: per device kind the
// file name, the record count, the file's header and the records, each slot
// with the capacity it never goes beyond.
#include "catalogues/catalogue_header.h"
#include "records/device_records.h"
#include "records/switch_record.h"
#include "records/trunking_record.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

// A record kept as its bytes, for the files whose layout is read elsewhere.
template <std::size_t N>
struct TRawRecord {
    std::uint8_t bytes[N];
};
using TTypCab = TRawRecord<18>;

template <class R>
struct TConsSlot {
    explicit TConsSlot(int capacity) : Capacity(capacity) {}
    using Record = R;

    QString Fic;         // file name, relative to the catalogue folder
    std::int16_t nb = 0; // records held
    TEnTeteDis Entete;   // the file's header
    std::vector<R> Recs; // records 1 to nb are Recs[0] to Recs[nb − 1]
    int Capacity;

    // Record n (1-based); none outside 1 to nb.
    const R* At(int n) const { return n >= 1 && n <= nb && n <= int(Recs.size()) ? &Recs[size_t(n - 1)] : nullptr; }
    void Clear()
    {
        Recs.clear();
        nb = 0;
    }
};

struct TDtaCons {
    TConsSlot<TTypCab> Cab{40};
    TConsSlot<TTypDIS> Dis{20000}; // general breakers (kinds 1, 17)
    TConsSlot<TTypDIS> Pdj{20000}; // modular breakers (kinds 2 to 4)
    TConsSlot<TTypDIS> Djm{10000}; // motor breakers (kind 5)
    TConsSlot<TTypDIS> Dma{10000}; // breakers with thermal relay (kinds 6, 10)
    TConsSlot<TypDth> Dth{5000};   // thermal relays of kinds 6 and 10
    TConsSlot<TypaMTh> AMt{150};   // aM fuses with thermal relay (kind 8)
    TConsSlot<TypaMTh> G1t{150};   // gG fuses with thermal relay (kind 9)
    TConsSlot<TTypgG> Fus{100};    // gG fuses (kind 7)
    TConsSlot<TTypKan> Kan{500};
    TConsSlot<TTypKan> Kas{500};
    TConsSlot<TTypInter> Int{2000}; // switches (kind 11)
    TConsSlot<TTypInter> Sec{150};
    TConsSlot<TTypaM> FusAM{100}; // aM fuses (kind 16)
    TConsSlot<TTypaM> FusAR{100}; // aR fuses (kind 18)
    TConsSlot<TTypgG> FusGR{100}; // gR fuses (kind 19)
    TConsSlot<TTypgG> FusGS{100}; // gS fuses (kind 20)
};

} // namespace fer
