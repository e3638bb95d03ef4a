// Project window: the style-specific and variable-speed-drive flags of a circuit.
#include "projectwindow/mdi_child.h"

#include "calculation/c_amont.h"
#include "circuits/style_service.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"

namespace fer {

// Derives a circuit's StyleSpec, CirVariateur and PosThermique from its receiver kind and from
// whether the circuit upstream feeds it through a drive. The steps run in order, each reading what
// the earlier ones left in the record. The warning and the reset of default settings depend on the
// two flags passed in.
void TMDIChild::SetOptCalcCir(TRecCir& rec, bool isToUpdate, bool avertir)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind > 10)
        return;
    const bool drive = Amont() && Amont()->FData.IsAlimVariatA;
    const bool busbar = kind == 10;
    if (busbar && rec.CirAttr1 == 1) {
        if (drive) {
            rec.CirAttr1 = 0;
            rec.StyleSpec = 2;
        } else {
            rec.StyleSpec = 1;
        }
    } else {
        rec.StyleSpec = drive ? 2 : 0;
    }
    if (busbar)
        rec.CirVariateur = rec.StyleSpec == 1 || rec.StyleSpec == 2;
    // A circuit already fed by a drive does not carry one itself: a busbar (kind 10) under a drive
    // ends with StyleSpec 2 and CirVariateur false.
    if (drive && rec.CirVariateur)
        rec.CirVariateur = false;
    if (rec.StyleSpec == 0 && rec.CirVariateur)
        rec.StyleSpec = 2;
    // Position 5 is kept only with StyleSpec 2 or a drive on the circuit; otherwise it falls back
    // to 2.
    if (rec.StyleSpec != 2 && rec.PosThermique == 5 && !rec.CirVariateur)
        rec.PosThermique = 2;
    if ((rec.StyleSpec == 1 || rec.CirVariateur) && avertir)
        Warning(rec.DataSais.RepCir.text(),
                QStringLiteral("Le choix de la protection en amont du variateur et ses réglages éventuels doivent être "
                               "faits suivant les spécifications du fabricant."),
                0, mtError);
    const int base = rec.DataSais.ProtBase;
    const bool sansThermique = IsWithoutOwnOverloadKind(base);
    if (rec.CirVariateur && sansThermique && rec.PosThermique == 0)
        rec.PosThermique = 5;
    // Overwrites values already entered, hence only on isToUpdate.
    if ((rec.StyleSpec == 1 || rec.StyleSpec == 2) && isToUpdate) {
        rec.CtrlX2.CosPhiD = rec.DataSais.CosPhi;
        rec.CtrlX2.IDsurIN = 1.0f;
        if (rec.StyleSpec == 1)
            rec.PosThermique = 3;
        else
            rec.PosThermique = sansThermique ? 5 : 1;
    }
    const QString ref =
        rec.StyleSpec == 2 ? QStringLiteral("SPECIFICATION FABRICANT") : StandardRefCalculIk(FRecCan.DefVar);
    rec.RefCalculIk.setText(ref.left(25));
}

} // namespace fer
