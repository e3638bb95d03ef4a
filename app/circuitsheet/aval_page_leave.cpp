/*
 * Carries the mark and characteristics of the distribution fed back into the circuit record, with
 * one function per kind of distribution and a closing one for all kinds. The functions change only
 * the circuit passed in. FinQuitteAval overwrites both downstream marks, so its value stands when
 * it runs last.
 */
#include "circuitsheet/aval_page_leave.h"

#include "platform/rtl/float_text.h"

#include <algorithm>

namespace fer {

namespace {

bool AvecAsi(uint8_t attribut) { return attribut == 1 || attribut == 2; }

uint8_t AttributTransfo(uint8_t type) { return type == 2 ? 4 : type == 1 ? 3 : 0; }

void RepereRecepteur(TRecCir& cir, const QString& mark)
{
    cir.CtrlX2.RepAval.setText(mark);
    cir.CtrlX2.RepRecept.setText(mark);
}

} // namespace

void QuitteTabAval(TRecCir& cir, const TRecTab& board)
{
    RepereRecepteur(cir, board.TabData.RepTab.text());
    const bool asi = board.HorsData.ASI_Oui;
    // Rewritten only on a mismatch: an attribute of 2 stays 2 for a board with a UPS and becomes 0
    // for one without.
    if (AvecAsi(cir.CirAttr1) != asi)
        cir.CirAttr1 = asi ? 1 : 0;
}

void QuitteKanAval(TRecCir& cir, const TRecKan& kan)
{
    // Marks that differ only in case are left as the circuit has them.
    if (cir.CtrlX2.RepRecept.text().compare(kan.KanData.RepKan.text(), Qt::CaseInsensitive) != 0)
        RepereRecepteur(cir, kan.KanData.RepKan.text());
    if (kan.KanData.TypDistrKan != 4 && cir.DataSais.NbRecept > 1)
        cir.DataSais.NbRecept = 1;
}

void QuitteTrAval(TRecCir& cir, const TRecTab& transfo)
{
    const bool asi = transfo.HorsData.ASI_Oui;
    const uint8_t t = transfo.TypeTransfo;
    const uint8_t a = cir.CirAttr1;
    if (AvecAsi(a) != asi)
        cir.CirAttr1 = asi ? 1 : AttributTransfo(t);
    else if ((a == 3) != (t == 1) || (a == 4) != (t == 2))
        cir.CirAttr1 = AttributTransfo(t);
    RepereRecepteur(cir, transfo.TabData.RepTab.text());
    if (t != 2) {
        // The separator follows the format settings: with a comma, 250 gives "250,00kVA".
        const QString power =
            platform::FloatToStrFixed(transfo.BilanData.PTrBT, 2, platform::FormatSettings().DecimalSeparator);
        cir.DataSais.Consommation.setText(power + QStringLiteral("kVA"));
    }
}

void FinQuitteAval(TRecCir& cir, const QString& repAval)
{
    cir.CtrlX2.RepAval.setText(repAval.left(25));
    cir.CtrlX2.RepRecept = cir.CtrlX2.RepAval;
    // Raises zero or negative counts to 1; a count of 3 stays 3.
    cir.DataForc.NBCPH = std::max<int16_t>(cir.DataForc.NBCPH, 1);
    cir.DataForc.NBCN = std::max<int16_t>(cir.DataForc.NBCN, 1);
    cir.DataForc.NBCPE = std::max<int16_t>(cir.DataForc.NBCPE, 1);
}

} // namespace fer
