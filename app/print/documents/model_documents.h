#pragma once
// The document models that printing starts from for circuits and for
// sources, loaded once when the main window is first shown. A model whose
// printing set-up cannot be used is told in `errors` (one line each) and left
// out. The source models are not installed yet: their load finds nothing.
#include "print/documents/document_model.h"

#include <QStringList>
#include <functional>

namespace fer {

// The models a circuit prints from its sheet; a model not found keeps IdxModel -1.
struct TCircuitPrintModels {
    TModeleDoc ImpEcran, Conformite, Selectivite, CourbeI2t, AFS_List, AFS_Etiq;
};
TCircuitPrintModels& CircuitPrintModels();
// Whether the arc-flash study is active (the main window's setting; none: not).
extern std::function<bool()> ArcFlashStudyActive;

// Chooses the circuit models in the interface language: the first model of
// each kind (for the sheet, templates of source tables passed over), the
// arc-flash ones only while the study is active; then the first sheet model
// whose template prints one circuit a folio ("@NbCirc" 1) becomes the sheet's.
void InitModelDocsForCir(QStringList& errors);
void InitModelDocsForSource(QStringList& errors);

} // namespace fer
