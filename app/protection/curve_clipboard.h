#pragma once
// The time-current data of one protection copied to the clipboard in the
// program's private format "FerCourbes", for the curve tools: a block of
// 10,368 bytes holding a version text and two copies of a 5,171-byte curve
// record, which differ only by the copy number at offset 1065.
#include <QByteArray>
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

inline constexpr int kCourbesBlockSize = 10368;
inline constexpr int kCourbesRecordSize = 5171;
inline constexpr int kCourbesFirstRecord = 26;
inline constexpr int kCourbesSecondRecord = 26 + 5171;
// The private type of the clipboard that carries the block.
inline const QString kFerCourbesMime = QStringLiteral("application/x-ferlan-fercourbes");

// The curve record of a circuit's protection (copy number 0 or 1).
QByteArray CourbesRecordOfCircuit(TProjectDocument& doc, const TRecCir& cir, int copy);
// The circuit record standing for a board side's protection (code 1 normal, 3 backup).
TRecCir CircuitOfBoardSide(TProjectDocument& doc, const TRecTab& tab, int code);
// The whole block for a circuit (`isCircuit`) or a board side (`code` 1 normal, 3 backup).
QByteArray CourbesBlock(TProjectDocument& doc, int code, bool isCircuit, const TRecCir* cir, const TRecTab* tab);
// Puts the block on the clipboard; 0.
int CopyCourbesProtClipboard(TProjectDocument& doc, int code, bool isCircuit, const TRecCir* cir,
                             const TRecTab* tab);

} // namespace fer
