#pragma once
// The program's identity: its version (read from its version block), the
// version key "major.minor" that ends its registry paths and names its
// instance block, and its registry key.
#include <QString>
#include <cstdint>

namespace fer {

// Version keys by index (GetFileVersionInfoStr).
enum TVersionKeyIndex : int {
    vkCompanyName = 0,
    vkFileDescription = 1,
    vkFileVersion = 2,
    vkInternalName = 3,
    vkLegalCopyright = 4,
    vkLegalTradeMarks = 5,
    vkOriginalFilename = 6,
    vkProductName = 7,
    vkProductVersion = 8,
    vkComments = 9,
};

extern QString ProgramVersion;
extern int16_t VersionMajor;
extern int16_t VersionMinor;
extern int16_t VersionRelease;
extern int16_t VersionBuild;
extern QString VersionKey;
inline const QString ProductRegKey = QStringLiteral("Software\\Lumet\\pravelo");

// One string of a file's version block; empty when the file has none (only
// the programs of this build carry one) or the key index is unknown.
QString GetFileVersionInfoStr(const QString& fileName, int keyIndex);
QString GetExeVersionInfo(int keyIndex);
// The text without blanks, cut to its first N parts (points, then commas).
QString TruncVersion(const QString& text, int n);
// Four 16-bit numbers; the first part that is not a whole number ends the work.
void DecodeVersion(const QString& text, int16_t& major, int16_t& minor, int16_t& release, int16_t& build);

// Sets ProgramVersion, the four numbers and VersionKey from the program's own
// version block (the start check runs it before the single-instance test).
void InitProgramIdentity();

} // namespace fer
