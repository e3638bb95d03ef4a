#pragma once
// Typical blocks of the first block layouts: those without a file head,
// whose circuits are the 719-byte records of the first version, rewritten
// with 270-byte block heads and circuits of the 16-bit era; and those, whose
// circuits are of the 16-bit era, rewritten as 5.1 circuits.
#include <QByteArray>
#include <QIODevice>

namespace fer {

namespace l16 {
struct Ecran4;
}

// Reads the blocks of `oldFile` from its start and writes them to `newFile`
// in the layout of 16-bit circuits; `kindNames` are the circuit-kind names
// (tab-separated, code page 1252) that give each circuit its style. True when
// the last circuit was read and written whole (false for a file without
// circuits).
bool ConvertSchmTypV1(QIODevice& oldFile, QIODevice& newFile, const QByteArray& kindNames);
// One circuit of the first version (719 bytes) as a circuit of the 16-bit era.
void CirV1ToEcran4(const QByteArray& old, const QByteArray& kindNames, l16::Ecran4& out);

// Reads the blocks of `oldFile` from its position and writes them to
// `newFile`; true when the last circuit was read and written whole (false for
// a file without circuits). A date that is no date in a circuit throws.
bool ConvertSchmTypV2(QIODevice& oldFile, QIODevice& newFile);

} // namespace fer
