#pragma once
// The switches of the user-files program, "/NAME=value": names are read
// without case, values keep theirs (they hold folder and file names).
#include "helpers/product_registry.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace dosmaru {

class TSwitches {
public:
    // False when there is no argument (the program then does nothing).
    bool ReadSwitches(const QStringList& arguments);
    // The value of a switch ("/P", "/v" ...); empty when missing.
    QString Value(const QString& name) const;

private:
    QMap<QString, QString> m_values; // upper-cased names
};

// The items of a comma list: fields 1 to (commas + 1), a missing field read as "?".
QStringList ListItems(const QString& list);
// The version key of "/V": unchanged with at most one point, else its first
// two parts ("5.16.0.21" gives "5.16").
inline QString VersionKey(const QString& version) { return fer::ProductVersionKey(version); }
// The registry root of a product key, compared without case.
inline QString ProductRoot(const QString& productKey) { return fer::ProductRegistryRoot(productKey); }
// Whether the version recorded by the save allows a restore for the version
// being installed. `lastVersion` needs two points at least.
bool IsRestoreAllowed(const QString& lastVersion, const QString& installing);

} // namespace dosmaru
