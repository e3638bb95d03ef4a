#pragma once
// The folios a user attached to a board (the project's table Folios) as the
// board-diagram folios print them: the diagram folios they retitle, the
// folios of other documents they insert, and the printer that draws such an
// inserted folio.
#include "folios/unif_tab_layout.h"

#include <QString>
#include <vector>

namespace fer {

class TFerPrinterOutFolio;
class TProjectDocument;
struct TModeleDoc;

// Whether `text` is, letter case aside, one of the names of model
// `modelId` in any language.
bool IsModelDisplayLabel(int modelId, const QString& text);

// The folio list of distribution `distrib`, in its order: a diagram row
// titled by its designation unless that names the diagram's model
// `diagramModelId` (or is empty); another row titled by its model's title
// (loaded in language `languageId`) unless its designation says otherwise,
// dropped when its attached file cannot be found. None without the table.
std::vector<TBoardFolio> LoadBoardFolioList(TProjectDocument& doc, const QString& distrib, int diagramModelId,
                                            int languageId);

// The printer of an inserted folio of kind `model.ModelType` (its model read
// for the folio), owned by `owner`: a text or PDF file (11), a picture or
// drawing (12, 26 to 29); none for any other kind or a file not found.
TFerPrinterOutFolio* CreateInsertedFolioPrinter(TFerPrinterOutFolio* owner, TModeleDoc model, const TFolioRec& folio,
                                                const QString& title);

} // namespace fer
