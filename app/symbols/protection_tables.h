#pragma once
// The protection tables of the configuration folder: "PROTECT.ptc" gives the
// block of symbols to draw for each protection base and option, "PROTECT.nco"
// the combinations that the agreement test refuses. Both are sequences of
// 6-byte records without a header.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

// A protection block: three codes, top to bottom (code scheme of the line
// builder: 1 no device, 2..22 protection kinds 1..21, 23..38 accessories
// 1..16, 40..53 protection kinds 22..35; all 0: no entry at all).
struct TProt3 {
    uint8_t Entries[3] = {0, 0, 0};
    uint8_t& operator[](int i) { return Entries[i]; }
    uint8_t operator[](int i) const { return Entries[i]; }
    bool operator==(const TProt3&) const = default;
    bool AllEqual(uint8_t v) const { return Entries[0] == v && Entries[1] == v && Entries[2] == v; }
};

enum class TSens : uint8_t { tsp_None = 0, tsp_BiSens = 1, tsp_VersTrac = 2, tsp_VersCan = 3 };

#pragma pack(push, 1)
struct [[gnu::packed]] TRProt {
    uint8_t ProtB;
    uint8_t ProtUC;
    uint8_t Symb[3];
    uint8_t Sens;
};
#pragma pack(pop)
static_assert(sizeof(TRProt) == 6);

// The number of basic protection kinds and of accessory kinds of the code scheme.
inline constexpr uint8_t kNbProtBasic = 21;
inline constexpr uint8_t kNbAccessoires = 16;

// The records of one table file: none for a missing file (logged once); an
// unreadable one raises EFerFile. The records of a file are kept while its
// size and date stay the same.
std::vector<TRProt> ReadProtectionTable(const QString& fileName);
// Writes records (the data build's writer).
bool WriteProtectionTable(const QString& fileName, const std::vector<TRProt>& records);

// The protection base as the tables read it: 17 as 1, 18 as 16, 19 and 20 as 7.
uint8_t NormaliseProtBase(uint8_t protBase);
// The option as the tables read it: 2..5 as 2, above 5 as 1, 0 and 1 unchanged.
uint8_t NormaliseProtUC(uint8_t protUC);

// ---- tests on blocks of codes
// Position (1..3) of the first entry from 2 to 22; 0 when none.
uint8_t FirstBasicDevice(TProt3 block);
// Number of entries equal to 19 (of a 0-based block: the power contactor).
uint8_t CountProt3Code19(TProt3 block);
// Number of entries from 22 to 37 (accessories of a 0-based block).
uint8_t CountProt3InRange(TProt3 block);
// A 1-based block: a protective device other than a contactor.
bool HasProtectiveDevice(TProt3 block);
// Position of the first accessory (23..37) of a 1-based block, 0 when none.
uint8_t FirstAccessory(TProt3 block);
// Two entries in 2..19 or 21..22.
bool TwoProtectiveDevices(TProt3 block);
// Two equal entries above 1.
bool RepeatedDevice(TProt3 block);
// Two switching devices (power contactor or control devices); with
// firstEntryOption a contactor in the first entry does not count.
bool TwoSwitchingDevices(TProt3 block, bool firstEntryOption);
// Entries from 2 to 22.
uint8_t CountBasicDevices(TProt3 block);
// Entries from 22 to 37 of a 1-based block.
uint8_t CountEntries22To37(TProt3 block);
// Entries from 2 to 21 or above 37.
uint8_t CountEntries2To21Or38Up(TProt3 block);

} // namespace fer
