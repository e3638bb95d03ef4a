#pragma once
// Result codes returned by value by nearly every operation of core and of its plug-ins.
// Callers test for the exact value QV_SUCCESS (or QV_YES for the predicates).
#include <cstdint>

#include <qv/core/export.h>

namespace qv {

using QVResult = std::int32_t;

inline constexpr QVResult QV_SUCCESS = 2;
inline constexpr QVResult QV_YES = 1;
inline constexpr QVResult QV_NOTHING = 0;

constexpr QVResult QVFailure(std::uint32_t code) { return static_cast<QVResult>(code); }

inline constexpr QVResult QV_E_NOTMPBUFFER = QVFailure(0x80010001u);
inline constexpr QVResult QV_E_OUTOFMEMORY = QVFailure(0x80010002u);
inline constexpr QVResult QV_E_FAIL = QVFailure(0x80020001u);
inline constexpr QVResult QV_E_INVALIDARG = QVFailure(0x80020002u);
inline constexpr QVResult QV_E_UNSUPPORTED = QVFailure(0x80020003u); // graphs: unknown kind or flags
inline constexpr QVResult QV_E_READONLY = QVFailure(0x80020004u);
inline constexpr QVResult QV_E_BADALLOC = QVFailure(0x80020005u); // graphs: out of memory
inline constexpr QVResult QV_E_ACCESSDENIED = QVFailure(0x80020006u);
inline constexpr QVResult QV_E_INVALIDUTF8 = QVFailure(0x8002000Au);
inline constexpr QVResult QV_E_DIRINUSE = QVFailure(0x8002001Eu);
inline constexpr QVResult QV_E_NOFILETOREAD = QVFailure(0x80020028u);
inline constexpr QVResult QV_E_NOTFOUND = QVFailure(0x8002002Au);
inline constexpr QVResult QV_E_ALREADYOPEN = QVFailure(0x8002002Cu);
inline constexpr QVResult QV_E_FILETOOLARGE = QVFailure(0x8002002Eu);
inline constexpr QVResult QV_E_DELETEFAILED = QVFailure(0x80020031u);
inline constexpr QVResult QV_E_BADDIRNAME = QVFailure(0x8002003Cu);
inline constexpr QVResult QV_E_NOTADIRECTORY = QVFailure(0x8002003Du);
inline constexpr QVResult QV_E_NOTCOMPRESSED = QVFailure(0x80020046u);
inline constexpr QVResult QV_E_BADCOMPRESSOR = QVFailure(0x80020047u);
inline constexpr QVResult QV_E_TOOLARGE = QVFailure(0x80020053u);
inline constexpr QVResult QV_E_TOOSMALL = QVFailure(0x80020054u);
inline constexpr QVResult QV_E_LOCALENOTOFFERED = QVFailure(0x80020064u);
inline constexpr QVResult QV_E_BADLOCALENAME = QVFailure(0x80020065u);

inline constexpr bool QVSucceeded(QVResult r) { return r == QV_SUCCESS; }
inline constexpr bool QVFailed(QVResult r) { return r < 0; }

// Translates a run-time error number (errno) into a result code.
QV_CORE_API QVResult errnoToQVResult(std::int32_t errorNumber);

} // namespace qv
