/*
 * Corrects a phase-to-PE loop in place for a supply through an LV/LV transformer, either by plain
 * halving or by weighting its parts. The caller's r and x stay as they are when no upstream data
 * or no such transformer is found.
 */
#include "calcrules/lvlv_fault_loop.h"

#include "boards/board_list.h"
#include "calcrules/impedances.h"
#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "document/source_data.h"

namespace fer {

void AjusteZBoucleBTBT(TProjectDocument& doc, bool backupSupply, float& r, float& x, const QString& repAmont,
                       TContenu contenu, uint8_t schema)
{
    if (doc.Tableaux().IsTransfo(repAmont) && schema == 4 && FamilleNorme(doc.FRecCan.DefVar.CODE_NORME) == 1) {
        r /= 2, x /= 2;
        return;
    }
    const TCAmont* amont = doc.Amont();
    if (!amont)
        return;
    const bool normal = !backupSupply;
    const TCBTBTAmont& bt = amont->BTBTAmont;
    const bool battery = doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == 8;
    if (amont->FSchemaA == 2 || amont->FSchemaA == 3 || battery || !bt.GetTrBTExist(normal))
        return;
    const double ku = bt.GetKuPrimSec(normal, TContenu::tcPNT);
    const double rb = bt.GetRb1AmontBTBT(normal), xb = bt.GetXbAmontBTBT(normal);
    const double rt = bt.GetRbPhPEBTBT(normal), xt = bt.GetXbPhPEBTBT(normal);
    const TSrce src = normal ? amont->FSrceN : amont->FSrceS;
    // The source's impedances are brought through the transformer by ku before they are compared
    // with the loop.
    const double rs = ku * src.R1PhPe, xs = ku * src.X1PhPe;
    const double u = amont->FSchemaA == 1 && contenu != TContenu::tc2P && contenu != TContenu::tc2PT ? 2 : 1;
    const double v = schema == 1 || schema == 4 ? 2 : 1;
    // The bracket is what remains of the loop downstream. With u = v = 1 the parts cancel out and
    // r is just halved; with u = 1, v = 2, r = 10 and parts totalling 4, the result is (4 + 2 x 6)
    // / 2 = 8.
    r = float((rs + rb + u * rt + v * (r - rs - rb - rt)) / 2);
    x = float((xs + xb + u * xt + v * (x - xs - xb - xt)) / 2);
}

} // namespace fer
