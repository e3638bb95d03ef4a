#pragma once
// The project's side of the arc-flash study: which boards and which
// protections that can clear an arc there are studied, the study row of each
// case filled from the project's records, the user's settings of earlier
// studies carried over, and the run of the study window (all boards from the
// main window, one board from the board and transformer forms' page).
#include "records/arc_flash.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QString>

namespace fer {

class TArcFlashFrm;
class TArcFlashStudy;
class TCAmont;
class TProjectDocument;
class TSourceData;
struct TArcFlashStudyElement;
struct TOptArcFlash;

enum class TTypeCalculAF { tcaf_Optimal = 0, tcaf_HT, tcaf_Gen, tcaf_Amont, tcaf_Tableau, tcaf_ASI, tcaf_Circuit };

// The protection of a case filled into the row (and into the study's element:
// its curve source and catalogue record); true when it can be used.
bool ProtectionCircuitAF(TProjectDocument& doc, TRecArcFlash& rec, const TRecCir& cir, TArcFlashStudyElement& el);
bool ProtectionAmontAF(TProjectDocument& doc, TRecArcFlash& rec, const TCAmont* amont, TArcFlashStudyElement& el);
bool ProtectionTeteTabAF(TProjectDocument& doc, TRecArcFlash& rec, const TRecTab& tab, TArcFlashStudyElement& el);
bool ProtectionHTAF(TRecArcFlash& rec, const TSourceData* source);
// The row of a case on the normal (`backup` false) or backup side of a board,
// and the element its run reads (cleared, then filled).
bool GetArcFlashData(TProjectDocument& doc, const TRecTab& tab, const TRecCir& cir, TRecArcFlash& rec,
                     TTypeCalculAF type, bool backup, TArcFlashStudyElement& el);
void GetFacteurFormeOfTab(TProjectDocument& doc, TRecArcFlash& rec);
// The incident energy limit the study's rows take: the project's, or the
// default of its unit (1.2 cal/cm², 5.0 J/cm²) when the project has none.
double StudyEnergyLimit(const TOptArcFlash& options);
// The boards a study looks at: three-phase, at 208 V or more.
bool IsBoardStudied(const TRecTab& tab);
// The element of a row made again for its protection location (a row recalculated in the window).
void PrepareStudyElement(TProjectDocument& doc, TRecArcFlash& rec, TArcFlashStudyElement& element);

// Studies the boards (one, or all when none) into `study`; the boards not
// calculated are listed in `notCalculated`. Answers the number of rows.
int StudyBoards(TProjectDocument& doc, const TRecTab* tab, TArcFlashStudy& study, QStringList& notCalculated);
// The study run with its window: `form` given (an embedded page), the caller
// keeps the transaction; none, the window is shown, OK commits and stores the
// units and limit chosen in the project's options, "Annuler" rolls back.
void ArcFlashDistrib(TProjectDocument& doc, const TRecTab* tab, TArcFlashFrm* form, class QWidget* owner = nullptr);

} // namespace fer
