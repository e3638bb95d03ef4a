#pragma once
// The device files of a project window held in memory: per device kind the
// file name, the record count, the file's header and the records, each slot
// with the capacity it never goes beyond.
#include "catalogues/catalogue_header.h"
#include "catalogues/catalogue_reads.h"
#include "records/device_records.h"
#include "records/switch_record.h"
#include "records/trunking_record.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace fer {

// A record kept as its bytes, for the files whose layout is read elsewhere.
template <std::size_t N>
struct TRawRecord {
    std::uint8_t bytes[N];
};
using TTypCab = TRawRecord<18>;

template <class R>
class TConsSlot;
template <class R>
R* EditRecord(TConsSlot<R>& slot, int n);

// A slot's records are read through At and replaced as a whole
// by Assign, which counts as a catalogue read; a record is changed in place
// only through EditRecord (catalogues/record_edit.h), which counts the edit.
// What keeps conversions of the records relies on those two counts.
template <class R>
class TConsSlot {
public:
    explicit TConsSlot(int capacity) : Capacity(capacity) {}
    using Record = R;

    QString Fic;         // file name, relative to the catalogue folder
    std::int16_t nb = 0; // records held
    TEnTeteDis Entete;   // the file's header
    int Capacity;

    // Record n (1-based); none outside 1 to nb.
    const R* At(int n) const { return n >= 1 && n <= nb && n <= int(m_recs.size()) ? &m_recs[size_t(n - 1)] : nullptr; }
    const R* Data() const { return m_recs.data(); }
    std::size_t Size() const { return m_recs.size(); }
    bool Empty() const { return m_recs.empty(); }

    // The records read (or made) anew replace those held; the count follows.
    void Assign(std::vector<R> records)
    {
        NoteCatalogueRead();
        m_recs = std::move(records);
        nb = std::int16_t(m_recs.size());
    }
    void Clear()
    {
        m_recs.clear();
        nb = 0;
    }

private:
    friend R* EditRecord<R>(TConsSlot<R>& slot, int n);
    std::vector<R> m_recs; // records 1 to nb are m_recs[0] to m_recs[nb - 1]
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
