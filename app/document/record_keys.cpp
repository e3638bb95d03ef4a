/*
 * Reads the text keys that identify a record straight from its raw bytes, at offsets taken from
 * the record structures. RecordKeys chooses the fields by type code, and RecordTraceRef joins them
 * into one text for a trace.
 */
#include "document/record_keys.h"

#include "document/record_types.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_cir.h"
#include "records/rec_indice.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

namespace fer {

namespace {

// A wide text field at `offset` of a record, read in place.
template <std::size_t N>
QString WideAt(const void* rec, std::size_t offset)
{
    return textfield::readWide(static_cast<const char*>(rec) + offset, N);
}

} // namespace

TRecordKeys RecordKeys(const void* rec, uint8_t tRec)
{
    // The caller must pass a type that matches the bytes, since it alone decides which offsets are
    // read.
    if (!rec)
        return {};
    if (tRec >= kRecCirFirst && tRec <= kRecCirAssJdb) {
        constexpr auto base = offsetof(TRecCir, DataSais);
        // Circuits 1 to 10 leave the second key empty; associated circuits add the board they
        // name.
        return {WideAt<26>(rec, base + offsetof(TCirDataSais, RepCir)),
                tRec >= kRecCirAss ? WideAt<26>(rec, base + offsetof(TCirDataSais, TabAmont)) : QString()};
    }
    switch (tRec) {
    case kRecTab:
    case kRecTransfo:
    case kRecJdb: return {WideAt<26>(rec, offsetof(TRecTab, TabData) + offsetof(TTabData, RepTab)), {}};
    case kRecKan: return {WideAt<26>(rec, offsetof(TRecKan, KanData) + offsetof(TKanData, RepKan)), {}};
    case kRecChem:
        return {WideAt<26>(rec, offsetof(TRecChem, ChemData) + offsetof(TChemData, Tenant)),
                WideAt<26>(rec, offsetof(TRecChem, ChemData) + offsetof(TChemData, Aboutissant))};
    case kRecIndice: return {WideAt<5>(rec, offsetof(TRecIndice, Data) + offsetof(TIndData, Indice)), {}};
    case kRecASI: return {WideAt<41>(rec, offsetof(TRecASI, AsiData) + offsetof(TDataAsi, GUIDTab)), {}};
    default: return {};
    }
}

QString RecordTraceRef(const void* rec, uint8_t tRec)
{
    const TRecordKeys keys = RecordKeys(rec, tRec);
    // A route from A to B gives "A/B". The slash stays even when both ends are empty.
    if (tRec == kRecChem)
        return keys.first + QLatin1Char('/') + keys.second;
    return keys.first;
}

} // namespace fer
