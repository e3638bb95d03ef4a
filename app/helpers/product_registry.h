#pragma once
// Where an installed product of the suite keeps its machine settings: the
// registry root of a product key and the version key of a version, as the
// installer's helper programs name them.
#include <QString>

namespace fer {

// The registry root of a product key, compared without case: "venthor"
// "Software\KRDL\", "tessavo" and "pravelo" "Software\Lumet\", any other
// (among them "ferlan") "Software\Orvo\".
QString ProductRegistryRoot(const QString& productKey);
// A version's key: unchanged with at most one point, else its first two
// parts joined by a point ("5.16.0.21" gives "5.16").
QString ProductVersionKey(const QString& version);

} // namespace fer
