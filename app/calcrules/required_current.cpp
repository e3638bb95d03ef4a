/*
 * Turns the position and kind of the overload protection into the current the conductors must
 * carry. CalculIzRequis branches on PosThermique to the circuit's own device, the upstream one,
 * the fed board's incoming device or the design current, and falls back to IBC when the branch
 * gives nothing usable. The upstream and board branches also store a fuse's neutral current in
 * I2ProtNe, which CalculISurchNeutre reads later, so the required current has to be worked out
 * first. CalculISurchNeutre may in turn overwrite INSUR in the circuit record.
 */
#include "calcrules/required_current.h"

#include "calcrules/overload_position.h"
#include "calcrules/protection_derating.h"
#include "calcrules/theoretical_section.h"
#include "calculation/c_amont.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"


namespace fer {

namespace {

// These kinds have a rating and a conventional current that can differ, which is what `parCalibre`
// chooses between.
bool FusibleG(int kind) { return kind == 7 || kind == 19 || kind == 20; }
bool SansDeclassement(int kind) { return kind == 6 || kind == 8 || kind == 9; }
bool AvecReglageSurcharge(int kind) { return (kind >= 1 && kind <= 9) || kind == 17; }

// `force` is passed as false, so the coefficient is 1 unless the standard is a marine one.
double CoefTemp(TProjectDocument& doc, int kind, int position, double kDeclFus)
{
    TCoefTempInput in;
    in.Marine = doc.FRecCan.DefVar.IsTypeMarine;
    in.AmontKDeclFusA = kDeclFus;
    return GetCoefTempProt(in, kind, false, false, kDeclFus, position);
}

// A fuse's rating taken for its conventional current: × 1.3 below 16 A, × 1.1 from 16 A up.
double CourantConventionnelFusible(double calibre) { return calibre < 16 ? calibre * 1.3 : calibre * 1.1; }

// The overload current of the circuit's own device (position 1).
double IzRequisPropre(TProjectDocument& doc, TRecCir& rec, bool parCalibre)
{
    const int kind = rec.DataSais.ProtBase;
    double v = 0;
    if (FusibleG(kind)) {
        const double incc = rec.DataForc.INCC;
        if (parCalibre)
            v = incc;
        else {
            const TDtaCons* cons = doc.FRecCan.DtaCons.get();
            const TConsSlot<TTypgG>* table = nullptr;
            // Each fuse kind has its own table: 7 reads Fus, 19 FusGR and 20 FusGS. Without a
            // catalogue, kinds 19 and 20 follow the older rule and kind 7 does not.
            if (cons)
                table = kind == 7 ? &cons->Fus : kind == 19 ? &cons->FusGR : &cons->FusGS;
            // gR and gS tables before 2021 hold the current itself, not I2.
            const bool ancienne = kind != 7 && (!table || AnneeEnteteDis(table->Entete) < 2021);
            const int pos = doc.FRecCan.NumPRSur;
            // Rows 2 to 100 are accepted; any other position leaves the pointer null and the
            // current is then estimated from the rating.
            const TTypgG* fus = (table && pos >= 2 && pos <= 100) ? table->At(pos) : nullptr;
            if (fus) {
                const double i2 = fus->I2;
                // Conductors are protected when I2 does not exceed 1.45 × Iz, so an I2 of 58 A
                // requires an Iz of 40 A.
                v = ancienne ? i2 : i2 / 1.45;
            } else
                v = ancienne ? incc : CourantConventionnelFusible(incc);
        }
    } else if (AvecReglageSurcharge(kind))
        v = rec.DataForc.INSUR;
    if (!SansDeclassement(kind))
        v *= CoefTemp(doc, kind, rec.PosThermique, rec.KDeclFus);
    return v;
}

double IzRequisAmont(TProjectDocument& doc, TRecCir& rec, bool parCalibre)
{
    const uint8_t pos = rec.PosThermique;
    // These cases use the design current and return before the upstream data is read, so they also
    // work without any.
    if ((rec.CirVariateur && pos == 5) || (rec.StyleSpec == 2 && pos != 2))
        return rec.DataResult.IBC;
    const TCAmont* amont = doc.Amont();
    // A result of 0 makes CalculIzRequis fall back to IBC.
    if (!amont)
        return 0;
    const TDonAmont& a = amont->FData;
    const int kind = a.ProtSurchA;
    if (IsWithoutOwnOverloadKind(kind))
        return 0;
    if (FusibleG(kind)) {
        // Kept in the record as a side effect, whatever `parCalibre` is, for the fuse branch of
        // CalculISurchNeutre.
        rec.ConfHarmoV5.I2ProtNe = a.I2FusNeA;
        return parCalibre ? a.INCCA : a.InSurSurchDecA;
    }
    return a.InSurSurchDecA;
}

} // namespace

double CalculIzRequis(TProjectDocument& doc, TRecCir& rec, bool parCalibre)
{
    double v = 0;
    switch (rec.PosThermique) {
    case 1:
        v = IzRequisPropre(doc, rec, parCalibre);
        break;
    case 2:
    case 5:
        v = IzRequisAmont(doc, rec, parCalibre);
        break;
    case 3:
        v = CalculIzRequisAval(doc, rec, parCalibre);
        break;
    case 4:
        v = double(rec.DataResult.IBC) * rec.DataHors.KSurC;
        break;
    default:
        break;
    }
    // Written as a negation so that a NaN also falls back to IBC, which a plain `v <= 0.001` would
    // let through.
    if (!(v > 0.001))
        v = rec.DataResult.IBC;
    return v;
}

double CalculIzRequisAval(TProjectDocument& doc, TRecCir& rec, bool parCalibre)
{
    // Receiver type 6 is the one that brings a board with an incoming device; any other gives 0.
    if (rec.DataSais.TypRecepteur != 6)
        return 0;
    const TRecTab& tab = doc.FRecFer.Aval.Tab;
    // Circuit modes 1 and 2 read the board's N fields, all others its S fields; the choice holds
    // for every value below.
    const bool normal = rec.DataSais.ModeCir == 1 || rec.DataSais.ModeCir == 2;
    const bool force = normal ? bool(tab.NSData.ProtecForceN) : bool(tab.NSData.ProtecForceS);
    const int mode = normal ? tab.NSData.ModeChoixProtecN : tab.NSData.ModeChoixProtecS;
    const int kind = normal ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
    // The device counts when it was forced or a choice mode is set, and when its kind can provide
    // overload protection.
    if (!(force || mode != 0) || !(AvecReglageSurcharge(kind) || kind == 19 || kind == 20))
        return 0;
    double v;
    if (kind == 7) {
        rec.ConfHarmoV5.I2ProtNe = normal ? tab.I2NeN : tab.I2NeS;
        const double incc = normal ? tab.NSData.INCCProtN : tab.NSData.INCCProtS;
        v = parCalibre ? incc : CourantConventionnelFusible(incc);
    } else
        v = normal ? tab.NSData.InSurchProtN : tab.NSData.InSurchProtS;
    // A missing setting is returned as it is, before any derating.
    if (v <= 0)
        return v;
    if (!SansDeclassement(kind))
        v *= CoefTemp(doc, kind, rec.PosThermique, normal ? tab.KDeclFusN : tab.KDeclFusS);
    return v;
}

double CalculISurchNeutre(TProjectDocument& doc, TRecCir& rec, int typeHarmoniq, bool strict,
                          const QString& conducteur)
{
    // Without upstream data a default record stands in, so the reads below need no null test.
    const TDonAmont amont = doc.Amont() ? doc.Amont()->FData : TDonAmont{};
    const int protNeutre = rec.CtrlX1.ProtNeutre;
    int protNe = protNeutre;
    double i2Ph = 0, i2 = 0;
    const int base = rec.DataSais.ProtBase;
    const bool variateurAmont = rec.CirVariateur && rec.PosThermique == 2;
    int protNeVariateur = protNeutre;
    double inSurAmont = 0;
    if (variateurAmont) {
        inSurAmont = amont.INSurA;
        // When the circuit's base is 0 or 11 to 15, the neutral protection is taken from the
        // upstream device's poles.
        protNeVariateur = (base == 0 || (base >= 11 && base <= 15)) ? amont.PolProtA : protNeutre;
        rec.DataForc.INSUR = float(inSurAmont);
    } else if (ProtThermiqueAmontApplicable(doc, rec))
        i2Ph = i2 = 1.45 * rec.DataForc.INSUR;
    if (variateurAmont && IsWithoutOwnOverloadKind(base)) {
        protNe = protNeVariateur;
        if (rec.DataForc.INSUR == 0 || base == 10 || base == 16 || base == 18)
            rec.DataForc.INSUR = float(inSurAmont);
        i2Ph = i2 = 1.45 * rec.DataForc.INSUR;
    }
    // Still 0 means that no upstream setting was used. The phase current then comes from the
    // design current, 100 A with KSurC 1 giving 145 A, while `i2` takes the circuit's stored
    // I2Prot.
    if (i2Ph == 0) {
        protNe = protNeutre;
        i2Ph = double(rec.DataResult.IBC) * rec.DataHors.KSurC * 1.45;
        i2 = rec.CirConformite.I2Prot;
    }
    const double kHarmo = doc.FRecCan.KHarmo;
    const double iHarmo = typeHarmoniq >= 3 ? i2Ph * kHarmo : i2Ph;
    const bool neutre = conducteur == QLatin1String("Ne");
    // For fuses the neutral can have a current of its own. Asked for the phases, the function
    // returns the larger of the two when harmonics are of type 3 or more and `strict` is off.
    if (FusibleG(doc.FRecCan.ProtFictiveCir)) {
        const double i2Ne = rec.ConfHarmoV5.I2ProtNe;
        double iNe;
        if ((protNeutre == 6 || protNeutre == 12 || protNeutre == 13) && i2Ne > 0)
            iNe = i2Ne;
        else if (protNeutre == 3 || protNeutre == 5)
            iNe = iHarmo;
        else
            iNe = i2;
        if (neutre)
            return iNe;
        return (typeHarmoniq < 3 || strict) ? i2 : std::max(i2, iNe);
    }
    if (typeHarmoniq >= 3) {
        // Whole amperes are compared, so 145.9 against 145.2 counts as equal and keeps `i2`.
        if (!strict)
            return std::trunc(iHarmo) > std::trunc(i2) ? iHarmo : i2;
        return (protNe == 3 || protNe == 5 || protNe == 9 || protNe == 10 || protNe == 12) ? iHarmo : i2;
    }
    if (!neutre)
        return i2;
    // From here on it is the neutral without a fuse and with harmonics below type 3. Its current
    // may be halved for a reduced neutral: 58 A becomes 29 A.
    bool moitie = protNe == 6;
    if (!moitie && rec.DataSais.CabContenu == TContenu::tc3PPEN && typeHarmoniq == 1) {
        // With both sections imposed by the user, the sections themselves are checked; otherwise
        // the project's reduced neutral or PE options decide.
        const bool deuxForces = rec.DataForc.SPHForce && rec.DataForc.SNForce;
        moitie = deuxForces ? IsSectionNeutreInsuffisante(doc, rec, rec.DataHors.KDesequil)
                            : (doc.FRecCan.IsOptGenNeRed || doc.FRecCan.IsOptGenPeRed);
    }
    return moitie ? i2 / 2 : i2;
}

bool IsNeutreDimensionnant(const TProjectDocument& doc, int typeHarmoniq, TypPol cabPol, int protNeutre)
{
    // Without a cable catalogue the conductor type counts as different from 2, so the other
    // conditions decide.
    const bool type2 = doc.FerCables && doc.FerCables->DataDB().TypeConduct == 2;
    return typeHarmoniq >= 3 && cabPol == UNIPOL && !type2 &&
           (protNeutre == 3 || protNeutre == 5 || protNeutre == 9 || protNeutre == 12 || protNeutre == 13);
}

} // namespace fer
