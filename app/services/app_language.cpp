/*
 * Defines the mutable interface language code that the whole program shares.
 */
#include "services/app_language.h"

namespace fer {

QString AppLanguage = QStringLiteral("FRA");

} // namespace fer
