#pragma once
// The document models that printing starts from for circuits and for
// sources, loaded once when the main window is first shown. A model whose
// printing set-up cannot be used is told in `errors` (one line each) and left
// out.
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

// The models a source prints from its sheet and its high-voltage pages; a
// model not found keeps IdxModel -1.
struct TSourcePrintModels {
    TModeleDoc SourceN, SourceS, Source_DCN, Source_DCS;
    TModeleDoc ConformiteHTN, ConformiteHTS, SelectiviteHTN, SelectiviteHTS;
};
TSourcePrintModels& SourcePrintModels();

// Chooses the source models in the interface language from the templates'
// "#TYPESRC" (N normal, S backup) and "#ACDCTYPE" (1 AC, 2 DC): the first
// sheet model of each side and current, then the last high-voltage
// compliance and selectivity model of each side. A template that cannot be
// read is told in `errors` and passed over.
void InitModelDocsForSource(QStringList& errors);

} // namespace fer
