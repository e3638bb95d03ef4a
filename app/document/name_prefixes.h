#pragma once
// Prefixes of the automatic names, computed from the project's prefix options
// and the name of a distribution, and their loading into the name registers.
#include "records/preferences_afr.h"

#include <QString>
#include <cstdint>

namespace fer {

class TAutoName;
class TAutoNameCir;

// Prefix kinds besides the receiver kinds 1..10.
inline constexpr uint8_t kPrefixCirDefault = 0;
inline constexpr uint8_t kPrefixCirAss = 11;
inline constexpr uint8_t kPrefixCable = 127;
inline constexpr uint8_t kPrefixRecept = 128;

// The prefix of one kind for the distribution `distribName`.
QString MkPrefixCirs(const TOptPrefix& opt, uint8_t cirType, const QString& distribName);

// The circuit-side registers of a project (any may be absent).
struct TCirPrefixRegisters {
    TAutoNameCir* Circuits = nullptr; // circuit list's per-kind register
    TAutoName* Cables = nullptr;      // cable references
    TAutoName* Recepts = nullptr;     // receiver references
    TAutoName* Jdb = nullptr;         // busbars
    TAutoName* CirAsso = nullptr;     // associated circuits
};

void MajPrefixesCir(const TOptPrefix& opt, const QString& distribName, const TCirPrefixRegisters& regs);

// The registers of boards, busbar trunkings, styles and UPS units.
struct TItemPrefixRegisters {
    TAutoName* Tableaux = nullptr;
    TAutoName* CanaPrefs = nullptr;
    TAutoName* Styles = nullptr;
    TAutoName* Asi = nullptr;
};

void MajPrefixesItems(const TOptPrefix& opt, const TItemPrefixRegisters& regs);

} // namespace fer
