/*
 * Both initialisers accept a list and leave it unchanged.
 */
#include "print/document_models.h"

namespace fer {

void InitModelDocsForCir(QStringList&) {}

void InitModelDocsForSource(QStringList&) {}

} // namespace fer
