/*
 * Turns a new random UUID into upper-case text in braces; its 38 characters fit within the limit
 * of 40.
 */
#include "helpers/guid_text.h"

#include <QUuid>

namespace fer {

QString NewGuidText() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().left(40); }

} // namespace fer
