#include "print/documents/model_documents.h"

namespace fer {

void InitModelDocsForCir(QStringList&) {}

void InitModelDocsForSource(QStringList&) {}

} // namespace fer
