#pragma once
// The rules of the import/export dialog without its window: which actions a
// model allows on the project, the file types an operation offers, and where
// a dragged model lands.
#include "exchange/impexp_models.h"

namespace fer {

struct TImportFormState {
    bool Supprimer = false;
    bool Executer = false;
    bool Traduire = false;
    // The name and the kinds may be changed (the file type, operation and file names always may).
    bool NameAndKindsEditable = true;
    // "Opération" may be chosen (text, CSV and spreadsheet files only).
    bool OperationEnabled = true;
    // "Pertes Joule" and "Nomenclature récepteurs" (export only).
    bool ExportOnlyKinds = true;
    // The special model "ZED IVE": type and operation fixed.
    bool TypeEnabled = true;
    // The file types offered: 3 for an import (text, CSV, spreadsheet), else 5.
    int TypeCount = 5;
};

// `hasProject`: a project is open; `canModify`: it may be modified;
// `alwaysAllow`: the mode in which modifications are always allowed.
TImportFormState ImportFormState(const TImpExpModel& model, bool hasProject, bool canModify, bool alwaysAllow);

// The number of places a model dragged from rank `source` onto rank
// `target` (1-based) moves: down by target - source - 1 (it lands above the
// target), up by source - target; 0 when it stays.
int DragMoveDistance(int source, int target, bool& down);

} // namespace fer
