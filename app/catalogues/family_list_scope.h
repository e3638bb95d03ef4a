#pragma once
// While a TFamilyListScope lives on a thread (the opening of a project), the
// family list of a cable manufacturer, once read on a catalogue connection,
// is given again for the same manufacturer and connection, so long as the
// connection was not opened again, nothing was written to its database,
// through it or through any other connection, and its file is the same.
// Without a scope every request reads the catalogue.
#include "catalogues/catalogue_connection.h"

#include <QString>

namespace fer {

class TFamilyListScope {
public:
    TFamilyListScope();
    ~TFamilyListScope();
    TFamilyListScope(const TFamilyListScope&) = delete;
    TFamilyListScope& operator=(const TFamilyListScope&) = delete;

    // The list kept for `code` on `connection`; false when none holds.
    static bool Find(TCatalogueConnection& connection, const QString& code, QString& list);
    // Keeps `list` as read now for `code` on `connection` (nothing without a scope).
    static void Keep(TCatalogueConnection& connection, const QString& code, const QString& list);
};

} // namespace fer
