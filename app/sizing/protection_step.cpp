#include "sizing/protection_step.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool DisjKind(int k) { return (k >= 1 && k <= 6) || k == 10 || k == 17; }
bool FusibleKind(int k) { return (k >= 7 && k <= 9) || k == 16 || (k >= 18 && k <= 20); }

const QString kSansEau = QStringLiteral("s'il n'y a pas de présence d'eau (Risque AD4) et \rs'il ne s'agit pas "
                                        "d'une installation de chantier.");

} // namespace

void VerifDDRPriseCourant(TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.DataSais.TypRecepteur != 2)
        return;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    if (!(code == 1 || code == 2 || code == 13 || code == 85 || code == 102 || code == 103))
        return;
    const int fictive = doc.FRecCan.ProtFictiveCir;
    const bool large = ((fictive == 7 || fictive == 19 || fictive == 20) && rec.DataForc.INCC > 32) ||
                       rec.DataForc.INSUR > 32;
    const TCAmont* amont = doc.Amont();
    const bool amont30 = amont && amont->FData.IsDDRInDistA && amont->FData.IrDiffA > 0 && amont->FData.IrDiffA <= 30;
    const uint8_t uc = rec.DataSais.ProtUC;
    const bool propre30 = uc == 3 || uc == 4 || (uc == 5 && rec.CtrlX1.zzIrDiff <= 30);
    const QString rep = rec.DataSais.RepCir.text();
    if (propre30 && large)
        doc.Warning(rep, QStringLiteral("Sur les circuits > 32A , la présence d'un DDR n'est pas obligatoire:\r") + kSansEau,
                    0, mtWarning);
    else if (propre30 || amont30)
        return;
    else if (!large)
        doc.Warning(rep, QStringLiteral("Différentiel 30 mA obligatoire (C47)"), 247, mtError);
    else
        doc.Warning(rep, QStringLiteral("La dispense de DDR 30mA sur un circuit > 32A n'est autorisée que ") + kSansEau,
                    0, mtWarning);
}

void ConseilCoordination(TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || rec.DataResult.Filiation != 1 || rec.CirConformite.TypeProtCC == 1)
        return;
    const int cc = amont->FData.ProtCCA;
    const int coor = amont->FData.ProtCoorA;
    const bool disjAmont = DisjKind(cc) || DisjKind(coor);
    const bool fusAmont = FusibleKind(cc) || FusibleKind(coor);
    const int kind = rec.DataSais.ProtBase;
    const bool conseil = (disjAmont && kind == 11) || (fusAmont && !FusibleKind(kind));
    if (conseil)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Vérifier que l'association (coordination) est possible auprès des fabricants des "
                                   "appareils amont et aval."),
                    0, mtWarning);
}

bool VerifPdCMonoTN(TProjectDocument& doc, const TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || amont->FSchemaA != 3)
        return true;
    const TContenu c = rec.DataSais.CabContenu;
    if (!(c == TContenu::tcPNT || c == TContenu::tc1P || c == TContenu::tc1PT))
        return true;
    const double icn = rec.CtrlX1.Icn;
    if (rec.CtrlX1.ModeChoixProtec != 3 || rec.CtrlX1.ProtNeutre != 1 || !(icn > 0) || !rec.IsVerifIcu ||
        amont->FData.UnCir > 240)
        return true;
    const double ifA = amont->FData.IfMaxA / 1000.0;
    const double asso = rec.CtrlX1.IcuAsso400V;
    if (icn > ifA || (asso > 0 && asso > ifA))
        return true;
    doc.FRecCan.IErrDon = 51;
    doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("Le pouvoir de coupure du disjoncteur est insuffisant."), 0,
                mtError);
    return false;
}

} // namespace fer
