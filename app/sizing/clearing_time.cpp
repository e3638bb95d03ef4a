#include "sizing/clearing_time.h"

#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "records/rec_tab.h"

namespace fer {

bool GetTempsCoupureArc(TProjectDocument& doc, const TRecCir& rec, int /*kind*/, bool fromBoard, double current,
                        double& seconds)
{
    seconds = kTempsCoupureInconnu;
    if (!(current > 0))
        return false;
    TRecTab board{};
    if (fromBoard) {
        const TTRec& aval = doc.FRecFer.Aval;
        if (aval.recordType() != 26 && aval.recordType() != 28)
            return false;
        board = aval.Tab;
    }
    bool hasTime = false;
    const int ms = GetTempsCoupureCourbe(doc, rec, board, current / 1000.0, fromBoard, 1, &hasTime);
    if (!hasTime || ms < 0)
        return false;
    seconds = ms / 1000.0;
    return true;
}

} // namespace fer
