#pragma once
// The print of a supply's folios from its dialog: the print menu's items for
// the supply edited (its sheet, or its DC sheet for a battery; a transformer
// whose HV data apply adds the HV/LV selectivity and the HV pages), and the
// print of one folio with the document model the main window chose for it.
#include "print/documents/document_model.h"
#include "print/framework/printer_out.h"
#include "records/rec_source.h"
#include "records/selectivite_ht.h"

#include <QByteArray>
#include <QVector>
#include <functional>
#include <memory>

namespace fer {

class TProjectDocument;

// The document models of one side (normal or backup) of the supplies.
struct TSourceFolioModels {
    TModeleDoc Source, SourceDC, SelectiviteHT, ConformiteHT;
};
// The models of the normal (true) or backup side: the main window's
// choice, unless another source of models is installed (tests).
extern std::function<TSourceFolioModels(bool normal)> SourceFolioModelsOf;
TSourceFolioModels SourceFolioModelsFor(bool normal);

enum class TSourcePrintKind { Source, SourceDC, SelectiviteHT, ConformiteHT };

struct TSourcePrintItem {
    TSourcePrintKind kind;
    TModeleDoc model;
    bool enabled = false;
    bool byDefault = false; // may become the print button's item
    int image = 7;          // its picture among the model kinds' (ModelKindImage)
};

// The items of the print menu, in order: the sheet (not for a battery) or
// the DC sheet (a battery), enabled once the supply is calculated; then, for
// a transformer whose HV data apply (`htApplique`), the HV/LV selectivity
// (where the program offers its curves, `selectiviteOfferte`), enabled once
// calculated, and the HV pages, enabled when the HV cable has a length and
// the HV data came from an HV design project or the HV box program. A model
// absent gives no item.
QVector<TSourcePrintItem> SourcePrintItems(const TSourceFolioModels& models, const TRecSource& s,
                                           const TRecSelectiviteHT& h, bool htApplique, bool selectiviteOfferte);

// Makes the folio printer of a model for the supplies of a project, with the
// project's revision indices and information loaded for its title block
// (the folio printers install it; none, or none for the model's kind:
// nothing is printed).
// `graphParams`: the layout an HV/LV selectivity folio is drawn with (none:
// the project's stored one).
using TSourceFolioFactory = std::function<std::unique_ptr<TPrinterOut>(TProjectDocument& doc, const TModeleDoc& model,
                                                                       const QByteArray* graphParams)>;
TSourceFolioFactory& SourceFolioFactory();

struct TSourcePrintRun {
    // The interface language's locale identifier, printed in.
    int interfaceLanguage = 0;
    // Shows or prints the folio; none: nothing.
    std::function<void(TPrinterOut& folio)> run;
    // The HV/LV chart's layout the supply dialog holds; none: the stored one.
    const QByteArray* graphParams = nullptr;
};

// What the main window lends to the print of a supply's folio: its print
// state (a print or a preview of the program is running, and its setting)
// and the margins of its dossier printer, in thousandths of an inch. The
// main window installs them; without them the supply prints keep a state of
// their own and the printer's margins are left as they are.
struct TSourcePrintHost {
    std::function<bool()> printing;
    std::function<void(bool printing)> setPrinting;
    std::function<TPageRect()> margins;
};
TSourcePrintHost& SourcePrintHost();

// Prints the project's supplies (as they are now) with `model`: false
// without a model, without a printer for its kind, or while a print runs.
// The folio takes the dossier printer's margins and is printed in the
// interface language, and asks the window's question before its file is written.
// The project's print parameters are put back, the
// print state cleared and the project left unmodified on every path.
bool PrintSourceFolio(TProjectDocument& doc, const TModeleDoc& model, const TSourcePrintRun& r);
// A print runs: a supply's folio, or any print of the main window.
bool SourceFolioPrinting();

} // namespace fer
