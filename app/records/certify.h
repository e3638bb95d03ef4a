#pragma once
// Version header of the project file and of the settings file.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TCertify (41 bytes): Version header, 41 bytes at offset 0 of the project file and of the settings file.
struct [[gnu::packed]] TCertify {
    std::int32_t Signature;   // 0 "kW5" and a zero byte, read as one little-endian integer
    std::uint8_t Version;     // 4
    std::uint8_t Revision;    // 5
    std::uint8_t Indice;      // 6
    AnsiText<31> Produit;     // 7 cp1252, at most 30 characters; "AFRMODEL" in a project model
    std::uint8_t OrgVersion;  // 38 version that first saved the project
    std::uint8_t OrgRevision; // 39
    std::uint8_t OrgIndice;   // 40
};

#pragma pack(pop)

static_assert(sizeof(TCertify) == 41);
static_assert(alignof(TCertify) == 1);
static_assert(offsetof(TCertify, Signature) == 0);
static_assert(offsetof(TCertify, Version) == 4);
static_assert(offsetof(TCertify, Revision) == 5);
static_assert(offsetof(TCertify, Indice) == 6);
static_assert(offsetof(TCertify, Produit) == 7);
static_assert(offsetof(TCertify, OrgVersion) == 38);
static_assert(offsetof(TCertify, OrgRevision) == 39);
static_assert(offsetof(TCertify, OrgIndice) == 40);

} // namespace fer
