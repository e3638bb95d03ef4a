#pragma once
// The upstream data of a board, LV/LV transformer or busbar trunking copied
// so that a new project can start from that distribution as its source: the
// loop impedances of each supply side as the distribution sees them, its
// voltages, contents, options and UPS data, gathered into a TRecupDonTab,
// merged into one side on demand, and written to the exchange file.
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/recup_don_tab.h"

#include <QString>

class QWidget;

namespace fer {

class TProjectDocument;

// Fills `out` from board or transformer `rec`, whose upstream impedance
// block holds the impedances seen by the board (the supplies' × ratio plus
// the base block `base`, kept by the form), `kuS` and `kuN` the ratios of
// the backup and normal sides, `inTransfo` the rated current. The PE loop
// of a side fed through an LV/LV transformer is corrected as the fault
// loops behind such a transformer are (AjusteZBoucleBTBT). Always true.
bool RecupDonTableau(TProjectDocument& doc, const TTabInfoData& base, const TRecTab& rec, float inTransfo,
                     TRecupDonTab& out, double kuS, double kuN);
// The same for busbar trunking `rec`, whose block holds the impedances at
// its head (upstream, plus its own).
bool RecupDonKan(TProjectDocument& doc, const TRecKan& rec, float inTransfo, TRecupDonTab& out);
// Merges the backup side into the normal side: the smaller loops of the
// maximum currents, the larger loops of the minimum currents, the larger
// voltage drop and the larger UPS; the backup side is cleared.
void FusionneRecupNS(TRecupDonTab& r);

// The copy buttons of the forms: the record filled, the merge of the two
// sides offered for a distribution fed both ways (Yes merges), then written
// to the exchange file (`file`, by default the program's). False when the
// file could not be written.
bool CopierDonneesRX(TProjectDocument& doc, const TTabInfoData& base, const TRecTab& rec, float inTransfo, double kuS,
                     double kuN, QWidget* parent = nullptr, const QString& file = QString());
bool CopierDonneesRXKan(TProjectDocument& doc, const TRecKan& rec, float inTransfo, QWidget* parent = nullptr,
                        const QString& file = QString());

} // namespace fer
