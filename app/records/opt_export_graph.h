#pragma once
// The graphic-export parameters of a project (held in memory, not in the
// project file): the print parameters of the exported dossier followed by the
// output: folder, file-name prefix, format, page range and, for DXF drawings,
// the file split and the folio arrangement.
#include "records/opt_print_afr.h"

#include <QString>
#include <cstdint>

namespace fer {

enum TExportGrType : uint8_t { eg_WMF = 0, eg_EMF = 1, eg_DXF = 2 };
// Folios of one DXF drawing spread side by side, or stacked on one place.
enum TDXFPresentation { p_Etalee, p_Empilee };

struct TOptExpGrf {
    QString ExpFolder; // with its trailing separator
    QString ExpPrefix;
    TExportGrType ExpType = eg_WMF;
    uint8_t AutocadVers = 0;
    bool Etendue_Toute = true;
    QString Pages; // digits, "-" and ";" only
    bool UnSeulFichier = false;
    TDXFPresentation DXFPresentation = p_Etalee;
    int32_t NombreCols = -1; // -1 optimised, 0 one row, n > 0 n columns
    int32_t PageDe = 0, PageA = 0;
};

struct TOptExportGraph {
    TOptPrintAfr OptPrint{};
    TOptExpGrf OptExport;
};

} // namespace fer
