/*
 * Fills one row of the solution table by trial: for each number of parallel conductors it walks up
 * the cable list and stops at the first section the given test accepts.
 */
#include "sizing/solution_rows.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

void RemplitSolutionsCritere(TProjectDocument& doc, const TRecCir& rec, int ligne, bool neutreSuit,
                             const std::function<bool(double section, int n)>& test)
{
    if (!doc.FerCables)
        return;
    TFerCables& cables = *doc.FerCables;
    TRecCan& can = doc.FRecCan;
    const int p0 = cables.GetNumSectMin(rec.DataHors.SectionMin);
    const int count = cables.GetCount();
    for (int n = 1; n <= can.MaxCondParalManu; ++n) {
        // Starts one before the first candidate because the loop advances before it reads. At
        // least one position is read, and position `count` is the last one tried.
        int pos = p0 - 1;
        bool passe = false;
        double s = 0;
        do {
            ++pos;
            s = cables.GetSectionIdx(pos);
            // A section of 0 or less is never handed to the test.
            passe = s > 0 && test(s, n);
        } while (!passe && pos < count);
        TypFntrSec& cell = can.DtaCons2.vChoixSec(ligne, n);
        if (!passe) {
            // Only Sec marks the failure; nCb and the neutral's row keep their earlier values.
            cell.Sec = 0;
            continue;
        }
        cell.Sec = s;
        cell.nCb = pos;
        TypFntrSec& neutre = can.DtaCons2.vChoixSec(lcsNeutre, n);
        // The neutral is raised to the section found, never reduced: 16 beside a section of 25
        // becomes 25, while 35 stays. A neutral of 0 has no solution for this count and stays 0.
        if (neutreSuit && neutre.Sec > 0 && neutre.Sec < s) {
            neutre.Sec = s;
            neutre.nCb = pos;
        }
    }
}

} // namespace fer
