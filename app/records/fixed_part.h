#pragma once
// Layout of the fixed part of a project file: the records at fixed offsets in
// front of the item record area.
#include <cstddef>
#include <cstdint>

#include "records/certify.h"
#include "records/info_afr.h"
#include "records/opt_calcul.h"
#include "records/preferences_afr.h"
#include "records/rec_source.h"
#include "records/selectivite_ht.h"

namespace fer::fixedpart {

inline constexpr std::size_t kRecSourceSize = sizeof(TRecSource);

inline constexpr std::int64_t kCertifyOffset = 0;
inline constexpr std::int64_t kInfoAfrOffset = kCertifyOffset + sizeof(TCertify);
inline constexpr std::int64_t kPreferencesOffset = kInfoAfrOffset + sizeof(TInfoAfr);
inline constexpr std::int64_t kOptCalculOffset = kPreferencesOffset + sizeof(TPreferencesAfr);
inline constexpr std::int64_t kSourceNormaleOffset = kOptCalculOffset + sizeof(TOptCalcul);
inline constexpr std::int64_t kSelectiviteNormaleOffset = kSourceNormaleOffset + kRecSourceSize;
inline constexpr std::int64_t kSourceSecoursOffset = kSelectiviteNormaleOffset + sizeof(TRecSelectiviteHT);
inline constexpr std::int64_t kSelectiviteSecoursOffset = kSourceSecoursOffset + kRecSourceSize;
// End of the fixed part: the item record area starts here, and no item record
// may be written below it.
inline constexpr std::int64_t kFixedPartSize = kSelectiviteSecoursOffset + sizeof(TRecSelectiviteHT);
inline constexpr std::int64_t kRecordAreaOffset = kFixedPartSize;

// Offsets of a supply and of its HV selectivity record (normal or backup supply).
constexpr std::int64_t sourceOffset(bool normale) { return normale ? kSourceNormaleOffset : kSourceSecoursOffset; }
constexpr std::int64_t selectiviteOffset(bool normale)
{
    return normale ? kSelectiviteNormaleOffset : kSelectiviteSecoursOffset;
}

// Signature of a current project file header: "kW5" and a zero byte, little-endian.
inline constexpr std::int32_t kSignatureKW5 = 'k' | ('W' << 8) | ('5' << 16);
// Signature of the older generation of project files: "PAC" and a zero byte.
inline constexpr std::int32_t kSignaturePAC = 'P' | ('A' << 8) | ('C' << 16);
// Product text of a project model.
inline constexpr const char* kProduitModele = "AFRMODEL";

static_assert(kInfoAfrOffset == 41);
static_assert(kPreferencesOffset == 12105);
static_assert(kOptCalculOffset == 16810);
static_assert(kSourceNormaleOffset == 18732);
static_assert(kSelectiviteNormaleOffset == 26560);
static_assert(kSourceSecoursOffset == 28110);
static_assert(kSelectiviteSecoursOffset == 35938);
static_assert(kFixedPartSize == 37488);

} // namespace fer::fixedpart
