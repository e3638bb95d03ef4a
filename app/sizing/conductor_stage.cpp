#include "sizing/conductor_stage.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/calc_errors.h"
#include "sizing/circuit_sizing.h"
#include "sizing/clearing_time.h"
#include "sizing/thermal_notices.h"
#include "sizing/clearing_time.h"
#include "sizing/thermal_notices.h"
#include "sizing/protection_step.h"

namespace fer {

namespace {

bool Monophase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc2P || c == TContenu::tc2PT ||
           c == TContenu::tc1P || c == TContenu::tc1PT;
}

} // namespace

void EtatFinalCir(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    const int err = can.IErrDon;
    uint8_t etat = 16;
    switch (err) {
    case 0:
        etat = VerifReglageProtForcee(doc, rec.DataSais.ProtBase, 0, rec.PosThermique, rec.DataHors.KSurC,
                                      rec.DataResult.IBC, rec.DataForc.INSUR, rec.DataForc.INCC,
                                      rec.DataForc.ProtCalibre, rec.InNominalDeclasse, rec.CtrlX1.ModeChoixProtec);
        rec.DataResult.EtatCir = etat;
        if (etat != 8 && !(can.ProtFictiveCir == 0 || (can.ProtFictiveCir >= 11 && can.ProtFictiveCir <= 15)))
            VerifIccMinDetecte(doc, rec);
        return;
    case 13:
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Aucune Cana. Préf. n'a été trouvée avec les critères de calcul."), 113, mtWarning);
        break;
    case 43:
    case 48:
    case 49:
    case 481: etat = 4; break;
    case 51:
    case 118: etat = 8; break;
    default: break;
    }
    rec.DataResult.EtatCir = etat;
}

void EtapeConducteurs(TProjectDocument& doc, TRecCir& rec, uint8_t mode, bool choixSections)
{
    TRecCan& can = doc.FRecCan;
    const QString rep = rec.DataSais.RepCir.text();
    if (mode != 1)
        rec.CtrlX1.ModeChoixProtec = 1;
    const int16_t nbcph = rec.DataForc.NBCPH;
    TChampPoles poles{};
    std::bitset<256> codes;
    bool goOn = VerifDDRCoordination(doc, rec, poles, 0, mode, codes);
    ChargeCourbesProtCir(doc, rec);
    ChargeCourbesProtCir(doc, rec);
    if (!goOn && can.IErrDon == 123)
        MessageErreurCalcul(doc, 123, rec);
    if (rec.DataForc.ProtecForce)
        goOn = true;
    const TCAmont* amont = doc.Amont();
    const uint8_t uc = rec.DataSais.ProtUC;
    if (!can.DefVar.IsTypeMarine && amont && (amont->FSchemaA == 1 || amont->FSchemaA == 4) && uc >= 2 && uc <= 5 &&
        !Monophase(rec.DataSais.CabContenu))
        doc.Warning(rep,
                    QStringLiteral("En régime IT, le DDR installé sur un circuit autre que mono peut ne pas détecter "
                                   "les courants de double défauts."),
                    0, mtWarning);
    rec.DataForc.NBCPH = nbcph;
    // The residual-current values as the choice left them come back at the end of the stage.
    const uint8_t memUC = rec.DataSais.ProtUC;
    const double memIr = rec.CtrlX1.zzIrDiff;
    const int16_t memTempo = rec.CtrlX1.zzTempoDiff;
    const float memSectionMin = rec.DataHors.SectionMin;
    if (rec.DataSais.ProtBase == 15 && !(uc >= 2 && uc <= 5) && amont && amont->FData.IsDDRInDistA) {
        if (rec.DataSais.ProtUC == 1)
            rec.DataSais.ProtUC = amont->FData.ProtUCA;
        rec.CtrlX1.zzIrDiff = amont->FData.IrDiffA;
        rec.CtrlX1.zzTempoDiff = amont->FData.TpDiffA;
    }
    if (rec.DataSais.DUmax == 0)
        rec.DataSais.DUmax = 3;

    const TEtapesDimensionnement& etapes = EtapesDimensionnement();
    bool dimensionne = false;
    if (goOn && etapes.Sections)
        dimensionne = etapes.Sections(doc, rec, choixSections);
    else if (!goOn && can.IErrDon != 0)
        MessageErreurCalcul(doc, can.IErrDon, rec);
    if (dimensionne && rec.DataForc.SPH > 0) {
        CalculIkFinCir(doc, rec);
        EtatFinalCir(doc, rec);
        const uint8_t etat = rec.DataResult.EtatCir;
        if (goOn && etat != 2 && etat != 16 && can.IErrDon != 4)
            VerifProtectionCC(doc, rec, codes);
    }
    else if (can.IErrDon != 0 && !goOn)
        EtatFinalCir(doc, rec);
    if (!(rec.DataForc.SPH > 0))
        rec.DataResult.EtatCir = 2;
    rec.DataSais.ProtUC = memUC;
    rec.CtrlX1.zzIrDiff = memIr;
    rec.CtrlX1.zzTempoDiff = memTempo;
    rec.DataHors.SectionMin = memSectionMin;
}

} // namespace fer
