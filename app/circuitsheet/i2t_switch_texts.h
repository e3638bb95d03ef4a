#pragma once
// The names of the I²t switch of a trip unit (codes 1 off, 2 on) as the
// complementary grid shows and reads them.
#include <QString>
#include <QStringList>

namespace fer {

// The names of codes 1 and 2 from the labels database; the codes themselves
// when it gives fewer than two.
QStringList NomsI2TOnOff();
QStringList NomsI2TOnOff(const QStringList& pickList);
// The name of `code` (1 or 2), else the code as a number.
QString TexteI2TOnOff(int code, const QStringList& noms);
// The code of a name, or of a code typed; 0 for anything else.
int CodeI2TOnOff(const QString& text, const QStringList& noms);

} // namespace fer
