#pragma once
// Revision-index record (item record type 35).
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"
#include "records/deb_rec.h"

namespace fer {

#pragma pack(push, 1)

// TIndData (192 bytes).
struct [[gnu::packed]] TIndData {
    WideText<5>  Indice;  // 0 the reference of the record
    TDateTime    Date;    // 10
    WideText<36> Objet;   // 18
    WideText<17> Dessin;  // 90
    WideText<17> Verif;   // 124
    WideText<17> Approuv; // 158
};

// TRecIndice (201 bytes): A revision index of the project.
struct [[gnu::packed]] TRecIndice {
    TDebRec  DebR; // 0
    TIndData Data; // 9
};

#pragma pack(pop)

static_assert(sizeof(TIndData) == 192);
static_assert(alignof(TIndData) == 1);
static_assert(offsetof(TIndData, Indice) == 0);
static_assert(offsetof(TIndData, Date) == 10);
static_assert(offsetof(TIndData, Objet) == 18);
static_assert(offsetof(TIndData, Dessin) == 90);
static_assert(offsetof(TIndData, Verif) == 124);
static_assert(offsetof(TIndData, Approuv) == 158);

static_assert(sizeof(TRecIndice) == 201);
static_assert(alignof(TRecIndice) == 1);
static_assert(offsetof(TRecIndice, DebR) == 0);
static_assert(offsetof(TRecIndice, Data) == 9);

} // namespace fer
