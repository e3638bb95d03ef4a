#pragma once
// A curve of the curve files (.crb) checked before it is used: every value a
// finite number, none negative, and the current of its points never going
// back. A damaged curve is skipped (its place kept, so that the curves after
// it keep their numbers) with one warning naming the file.
#include "records/curve_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fer {

// Why the curve cannot serve (its first bad point or field); empty when sound.
QString ControleCourbe(const TDataCourbe& curve);

// A record in a damaged curve's place: no point, and a kind and bound that no
// request names, so that no search finds it.
TDataCourbe CourbeEcartee();

// Checks every curve of a curve file's bytes and puts CourbeEcartee in the
// place of each damaged one; one warning per curve skipped, naming `fileName`.
QStringList EcarteCourbesEndommagees(QByteArray& bytes, const QString& fileName);

} // namespace fer
