/*
 * Picks a column's colour in two steps: a state is settled from the distribution's, the column's
 * own and the display setting, then the project document turns it and the circuit's record into a
 * colour.
 */
#include "boarddiagram/board_colours.h"

#include "calculation/distribution_state.h"
#include "document/project_document.h"
#include "services/main_window_services.h"

namespace fer {

uint32_t ColumnColour(TProjectDocument& doc, uint8_t state, uint8_t mode, int noCir)
{
    const TMainWindowServices* s = MainWindowServices();
    const bool byState = s ? s->ColourByCalculationState() : true;
    const uint8_t d = GetEtatDistribution(doc, mode, QString());
    uint8_t colourState;
    if (doc.GetModifInterdite())
        colourState = (d != 16 && state == 0) ? 0 : 255;
    else
        colourState = ((d != 2 && d != 16 && state == 0) || !byState) ? 0 : 255;
    // 255 is a marker replaced here: a distribution in state 2 gives 2 even when the column is in
    // state 5, while 16 on either side wins.
    if (colourState == 255)
        colourState = (d == 16 || state == 16) ? 16 : d == 2 ? 2 : state;
    TRecCir rec{};
    if (noCir > kMaxCirNumber)
        doc.LitCirAss(noCir - kAssocCirBase, rec);
    else if (noCir > 0)
        doc.LitCir(noCir, rec);
    // An associated circuit of kind 11 or 12 is coloured as the circuit it names in the other themes.
    if (noCir > kMaxCirNumber && (rec.DataSais.TypRecepteur == 11 || rec.DataSais.TypRecepteur == 12) && s &&
        s->DisplayTheme() != 0) {
        TRecCir named{};
        if (doc.LitCir(rec.CtrlX2.RepAval.text(), named))
            rec = named;
    }
    return doc.GetCirColor(rec, colourState, -1);
}

} // namespace fer
