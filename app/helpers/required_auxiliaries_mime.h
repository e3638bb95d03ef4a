#pragma once
// The program's private clipboard format of required-auxiliaries codes, shared
// by every window that copies or pastes them: the coded string as UTF-16 code
// units ending with a zero.
#include <QByteArray>
#include <QString>

namespace fer {

// The clipboard format of the coded required auxiliaries.
QString RequiredAuxiliariesMimeFormat();

// The block of `codes`: its UTF-16 units, then a zero unit.
QByteArray RequiredAuxiliariesBlock(const QString& codes);

// The codes of a block, read within its size: an even size ending with a zero
// unit; the codes stop at the first zero. False (and `codes` untouched) for
// any other block.
bool ReadRequiredAuxiliariesBlock(const QByteArray& block, QString& codes);

} // namespace fer
