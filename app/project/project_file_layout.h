#pragma once
// Offsets of the fixed part of a project file (and of its working copy).
#include <cstdint>

namespace fer {

inline constexpr int32_t kOffsetCertify = 0;
inline constexpr int32_t kSizeCertify = 41;
inline constexpr int32_t kOffsetInfoAfr = 41;
inline constexpr int32_t kSizeInfoAfr = 12064;
inline constexpr int32_t kOffsetPreferences = 12105;
inline constexpr int32_t kSizePreferences = 4705;
inline constexpr int32_t kOffsetOptCalcul = 16810;
inline constexpr int32_t kSizeOptCalcul = 1922;
inline constexpr int32_t kOffsetSrcNormale = 18732;
inline constexpr int32_t kSizeRecSource = 7828;
inline constexpr int32_t kOffsetSelHTNormale = 26560;
inline constexpr int32_t kSizeSelectiviteHT = 1550;
inline constexpr int32_t kOffsetSrcSecours = 28110;
inline constexpr int32_t kOffsetSelHTSecours = 35938;
// End of the fixed part: the lowest offset of an item record.
inline constexpr int32_t kFixedPartSize = 37488;

// Size of the print parameters carried by the "QMI" chunk.
inline constexpr int32_t kSizeOptPrintAfr = 737;

// Record counters inside the project information record.
inline constexpr int32_t kInfoOffsetNbIndices = 11894;
inline constexpr int32_t kInfoOffsetNbCirs = 11896;
inline constexpr int32_t kInfoOffsetNbTabs = 11898;
inline constexpr int32_t kInfoOffsetNbKans = 11900;
inline constexpr int32_t kInfoOffsetNbChems = 11902;
inline constexpr int32_t kInfoOffsetNbCirsAss = 11904;
inline constexpr int32_t kInfoOffsetNbASIs = 11906;

// "kW5" and a zero byte: the one mark of a project file.
inline constexpr char kProjectSignature[4] = {'k', 'W', '5', '\0'};
// "$DR$": the mark of every item record and free slot.
inline constexpr char kRecordSignature[4] = {'$', 'D', 'R', '$'};

static_assert(kOffsetInfoAfr == kOffsetCertify + kSizeCertify);
static_assert(kOffsetPreferences == kOffsetInfoAfr + kSizeInfoAfr);
static_assert(kOffsetOptCalcul == kOffsetPreferences + kSizePreferences);
static_assert(kOffsetSrcNormale == kOffsetOptCalcul + kSizeOptCalcul);
static_assert(kOffsetSelHTNormale == kOffsetSrcNormale + kSizeRecSource);
static_assert(kOffsetSrcSecours == kOffsetSelHTNormale + kSizeSelectiviteHT);
static_assert(kOffsetSelHTSecours == kOffsetSrcSecours + kSizeRecSource);
static_assert(kFixedPartSize == kOffsetSelHTSecours + kSizeSelectiviteHT);

} // namespace fer
