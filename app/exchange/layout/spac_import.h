#pragma once
// The SPAC import: the lines (LINEE.TXT) and uses (UTILIZZ.TXT) of a folder
// turned into the layout rows the import run builds from (a use of kind 6, 7
// or 9 is a distribution fed by its line, another use a receiver of its
// line), then built as a layout import of metre lengths.
#include "exchange/layout/layout_import_run.h"

namespace fer {

struct TSpacGrids {
    TLayoutGrid Lines = NewCirSpacGrid();
    TLayoutGrid Uses = NewReceptSpacGrid();
};

// True when the folder holds both files.
bool SpacFolderComplete(const QString& folder);
// Reads both files of `folder`; false (with `error`) when one is missing or
// is not a text file (nothing is read then).
bool ReadSpacFolder(const QString& folder, TSpacGrids& spac, QString* error = nullptr);
// The layout rows of a SPAC folder's lines and uses; `styleKind` gives the
// receiver kind of a line's style name (0 when unknown). The lines and uses
// that give no row (a use of a line LINEE.TXT does not hold, a row without
// its mark) go to `leftOut`, by file and line.
void SpacToLayoutRows(const TSpacGrids& spac, TLayoutGrids& out,
                      const std::function<uint8_t(const QString&)>& styleKind, QStringList* leftOut = nullptr);

} // namespace fer
