#pragma once
// The print of the circuit being edited with one document model, from its
// sheet: the folio of that one circuit, with the state being edited and the
// plan number of its upstream distribution, in the interface's language. The
// project's print language, plan number and the circuit's index state are
// put back on every path, and the project is left unmodified.
#include "print/documents/document_model.h"
#include "records/rec_cir.h"

#include <functional>
#include <memory>

namespace fer {

class TProjectDocument;
class TPrinterOut;

// Makes the folio printer of a model for one circuit of a project, with the
// project's revision indices and information loaded for its title block (the
// folio printers install it; none: nothing is printed).
using TSheetFolioFactory =
    std::function<std::unique_ptr<TPrinterOut>(TProjectDocument& doc, const TModeleDoc& model, const TRecCir& rec)>;
TSheetFolioFactory& SheetFolioFactory();

struct TCircuitSheetPrintRun {
    // The interface language's locale identifier, printed in.
    int interfaceLanguage = 0;
    // Shows or prints the folio (its pages counted from 0); none: nothing.
    std::function<void(TPrinterOut& folio)> run;
};

// Prints `rec` (the sheet's record of a circuit of `child`) with `model`;
// false without a model or while a print runs. Before its file is written
// the folio asks the window's question over the PDF of another document.
bool PrintCircuitSheet(TProjectDocument& child, const TRecCir& rec, const TModeleDoc& model, const TCircuitSheetPrintRun& r);

// The model the print button takes by the active page: the coordination
// curves' page the I²t model, the curves' selectivity page the selectivity
// model, the compliance page the compliance model, any other the sheet's.
enum class TSheetPrintPage { Other, Coordination, Selectivity, Compliance };
struct TSheetPrintModels {
    TModeleDoc Ecran, Conformite, Selectivite, CourbeI2t;
};
const TModeleDoc& ModelForPage(const TSheetPrintModels& models, TSheetPrintPage page);

} // namespace fer
