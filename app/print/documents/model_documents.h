#pragma once
// The document models that printing starts from for circuits and for
// sources, loaded once when the main window is first shown. A model whose
// printing set-up cannot be used is told in `errors` (one line each) and left
// out. No model family is installed yet: both loads find nothing.
#include <QStringList>

namespace fer {

void InitModelDocsForCir(QStringList& errors);
void InitModelDocsForSource(QStringList& errors);

} // namespace fer
