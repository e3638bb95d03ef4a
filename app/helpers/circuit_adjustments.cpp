/*
 * Recomputes fields of a circuit record in place. UpdateKCumule settles the fuse factor, then
 * stores the product worked out by KCumuleCir. UpdateCirCdeData derives the control-device fields
 * from the protection base or the second device's type, and ends with ClearCirCdeData when no
 * second device is present.
 */
#include "helpers/circuit_adjustments.h"

#include <cstring>

namespace fer {

void UpdateKCumule(TRecCir& cir)
{
    const uint8_t base = cir.DataSais.ProtBase;
    const bool fuseBase = base == 18 || base == 19 || base == 20;
    // Bases 18 to 20 keep KDeclFus whatever its value, 7, 8, 9 and 16 keep it unless it is 0, and
    // the others go back to 1, not forced.
    if (!fuseBase) {
        const bool keeps = cir.KDeclFus != 0 && (base == 7 || base == 8 || base == 9 || base == 16);
        if (!keeps) {
            cir.KDeclFus = 1;
            cir.KDeclFusForc = false;
        }
    }
    cir.CirCoefs.KCumule = KCumuleCir(cir);
}

float KCumuleCir(const TRecCir& cir)
{
    float k = cir.DataSais.KT;
    k = k * cir.DataSais.KN;
    k = k * cir.DataSais.KexP;
    k = k * cir.DataHors.KDesequil;
    k = k * cir.KNeuCharge;
    return k;
}

bool UpdateCirCdeData(TRecCir& cir)
{
    // A bytewise copy, because the memcmp at the end also compares padding, which a member-wise
    // copy need not reproduce.
    TRecCir before;
    std::memcpy(&before, &cir, sizeof(TRecCir));
    TDataCompApp& cde = cir.DataComplement;
    const uint8_t base = cir.DataSais.ProtBase;
    if (base == 6 || base == 8 || base == 9) {
        cde.CdeTechnologie = TCdeTechnologie::cde_TechnoIndus;
        cde.CdeIntegre = false;
        cde.CdeClasse = base == 9 ? TCdeClass::cde_ClassAC1 : TCdeClass::cde_ClassAC3;
    } else {
        cde.CdeClasse = TCdeClass::cde_ClassNone;
        // 19 and 22 to 31 are modular, 32 to 35 industrial; another type keeps the technology
        // already stored.
        const uint8_t type = cir.Appareil2Data.TypeAppareil2;
        if (type == 19 || (type >= 22 && type <= 31))
            cde.CdeTechnologie = TCdeTechnologie::cde_TechnoModulaire;
        else if (type >= 32 && type <= 35)
            cde.CdeTechnologie = TCdeTechnologie::cde_TechnoIndus;
    }
    if (cir.Appareil2Data.Appareil2Present) {
        if (cde.CdeCodeConstTKR.isEmpty())
            cde.CdeCodeConstTKR.setText(cde.ProtCodeConstTKR.text());
    } else {
        // Runs last, so it also undoes the class and technology derived above from the base.
        ClearCirCdeData(cir);
    }
    return std::memcmp(&before, &cir, sizeof(TRecCir)) != 0;
}

void ClearCirCdeData(TRecCir& cir)
{
    cir.Appareil2Data.Appareil2Present = false;
    cir.Appareil2Data.TypeAppareil2 = 0;
    cir.Appareil2Data.CalibreAppareil2 = 0;
    cir.Appareil2Data.NbPolesAppareil2 = 0;
    cir.DataComplement.CdeTechnologie = TCdeTechnologie::cde_TechnoModulaire;
    cir.DataComplement.CdeClasse = TCdeClass::cde_ClassNone;
    cir.DataComplement.CdeDifferentiel = false;
    cir.DataComplement.CdeIntegre = false;
    cir.DataComplement.CdeCodeConstTKR.clear();
    cir.CtrlX1.Contacteur.clear();
    const int32_t zero = 0;
    // Zeroes the second 32-bit slot of IdArticlesAppareils and leaves the first as it is.
    std::memcpy(reinterpret_cast<uint8_t*>(&cir.IdArticlesAppareils) + sizeof(int32_t), &zero, sizeof(int32_t));
}

} // namespace fer
