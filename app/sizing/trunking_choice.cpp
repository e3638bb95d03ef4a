/*
 * Chooses the prefabricated trunking of a circuit from the loaded catalogue and copies its ratings
 * to the trunking record FRecFer.Aval.Kan. ChoixCanaPrefabriquee fills in defaults and builds the
 * criteria, ChoixTypeKana runs KanaConvient over the entries, and the user may then pick from the
 * list. The steps share FRecCan: ArrayNumCEP holds the catalogue indexes of the listed entries and
 * IdxOfArrayCEP the selected position, counted from 1 with 0 for none.
 */
#include "sizing/trunking_choice.h"

#include "calcrules/required_current.h"
#include "calcrules/trunking_impedances.h"
#include "calculation/trunking_reference.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"
#include "sizing/sizing_services.h"

namespace fer {

namespace {

// Catalogue indexes run from 1 to 500. Anything outside, or no loaded catalogue, gives null, which
// callers have to test. Type 5 reads the Kas table, other types Kan.
const TTypKan* Item(const TProjectDocument& doc, int index, int type)
{
    if (index < 1 || index > 500 || !doc.FRecCan.DtaCons)
        return nullptr;
    const TDtaCons& c = *doc.FRecCan.DtaCons;
    return (type == 5 ? c.Kas : c.Kan).At(index);
}

int Count(const TProjectDocument& doc, int type)
{
    if (!doc.FRecCan.DtaCons)
        return 0;
    const TDtaCons& c = *doc.FRecCan.DtaCons;
    // Capped at 500 to stay within what Item accepts.
    return std::min<int>(500, (type == 5 ? c.Kas : c.Kan).nb);
}

bool AvecPE(TContenu c)
{
    // The PEN counts as a protective conductor here.
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

bool SansNeutre(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3P || c == TContenu::tc2P || c == TContenu::tc2PT;
}

QString LibelleNeutre(int fnc)
{
    // Neutral size by fnc: 1 half, 2 full, 3 double, the same scale as CoefNeutreKana.
    static const QStringList k{QStringLiteral("1/2Ne"), QStringLiteral("Ne"), QStringLiteral("2Ne")};
    return fnc >= 1 && fnc <= 3 ? k[fnc - 1] : QString();
}

} // namespace

float GetKPoseKana(const TProjectDocument& doc, int position, int index, int type)
{
    float k = 1;
    if (position == 2 || position == 3) {
        const TTypKan* t = Item(doc, index, type);
        // Positions 2 and 3 have their own catalogue factor, or 0.8 when the entry is not found;
        // other positions keep 1. A factor of 0 is read as 1 so that it cannot cancel the rated
        // current.
        k = t ? (position == 2 ? float(t->k_pse_ct) : float(t->k_pse_ve)) : 0.8f;
    }
    return k > 0 ? k : 1.0f;
}

uint8_t GetMetalKana(const TProjectDocument& doc, int index, int type)
{
    const TTypKan* t = Item(doc, index, type);
    return t ? t->met_con : 0;
}

float KNeuChargeKana(const TProjectDocument& doc, bool chargeNeutre, int index, int type)
{
    if (!chargeNeutre)
        return 1;
    const TTypKan* t = Item(doc, index, type);
    const float k = t ? float(t->KNeuCharge) : 0.0f;
    // An entry without its own factor uses the general one of the calculation options.
    return k > 0 ? k : doc.FRecCan.DefVar.KNeutre;
}

// For 100 A: 50 with fnc 1, 200 with fnc 3, otherwise 100.
float CoefNeutreKana(int fnc, float courant) { return fnc == 1 ? courant * 0.5f : fnc == 3 ? courant * 2 : courant; }

// Tests one entry against the criteria. It also changes kn to that entry's position factor, so
// after a scan kn belongs to the last entry tried.
bool KanaConvient(TProjectDocument& doc, float& kn, const TKanaCritere& c, int index)
{
    const TTypKan* t = Item(doc, index, c.type);
    if (!t)
        return false;
    // For type 5 the entry must have a PE exactly when the contents ask for one.
    if (c.type == 5 && !c.sansVerifPE && (AvecPE(c.contenu) ? t->i2t_pe == 0 : t->i2t_pe != 0))
        return false;
    int protNeutre = c.protNeutre;
    const bool neutreOuPen = c.contenu == TContenu::tc3PNT || c.contenu == TContenu::tc3PN ||
                             c.contenu == TContenu::tc3PPEN;
    // This option handles the circuit as neutral protection 6, the value that lets a half neutral
    // through in harmonic case 1.
    if (doc.FRecCan.DefVar.IsDemiNeAutorSansDecl && neutreOuPen)
        protNeutre = 6;
    const bool neutre = c.contenu == TContenu::tc3PNT || c.contenu == TContenu::tc3PN ||
                        c.contenu == TContenu::tcPNT || c.contenu == TContenu::tcPN;
    // A zero thermal limit means the entry lacks the needed PEN or neutral.
    if ((c.contenu == TContenu::tc3PPEN && t->i2t_pn == 0) || (neutre && t->i2t_ne == 0)) {
        kn = 1;
        return false;
    }
    if (c.type != 5)
        kn = GetKPoseKana(doc, c.position, index, c.type);
    // Current the entry carries once corrected: 250 A × 1 × 0.8 × 0.84 = 168 A, to be compared
    // with c.ir.
    const double a = t->Iadm * c.kt * kn * KNeuChargeKana(doc, c.chargeNeutre, index, c.type);
    const int fnc = t->fnc;
    bool ok;
    switch (c.typeHarmonique) {
    case 1:
        ok = c.ir <= a && (c.contenu == TContenu::tc3PPEN || (protNeutre == 6 && (fnc == 1 || fnc == 2)) ||
                           (protNeutre != 6 && fnc == 2));
        break;
    case 2:
        // A half neutral passes only with twice the capacity: 100 A needs 200 A.
        ok = c.ir <= a && (fnc == 2 || (a >= 2 * c.ir && fnc == 1));
        break;
    case 3:
    case 4:
    case 5:
        // Needs a double neutral, or a full one whose capacity also covers the neutral current
        // c.ig.
        ok = c.ir <= a && (fnc == 3 || (a >= c.ig && fnc == 2));
        break;
    default:
        ok = false;
        break;
    }
    const bool sansNeutre = c.contenu == TContenu::tc3PT || c.contenu == TContenu::tc3P ||
                            c.contenu == TContenu::tc2P || c.contenu == TContenu::tc2PT;
    // Contents without a neutral accept only the full-neutral entries.
    return ok && (!sansNeutre || fnc == 2);
}

void ChoixTypeKana(TProjectDocument& doc, float& kn, QString& liste, const TKanaCritere& critere,
                   const TKanaChoix& choix, int& index, float& kNeuCharge)
{
    TRecCan& can = doc.FRecCan;
    const int type = critere.type;
    if (type != 5 && !choix.force)
        kn = 1;
    liste.clear();
    TKanaCritere c = critere;
    // Converts the protection's tripping current to the current to carry: 145 A gives 100 A.
    c.ir = choix.i2k / 1.45;
    can.IdxOfArrayCEP = 0;
    std::fill(std::begin(can.ArrayNumCEP), std::end(can.ArrayNumCEP), 0);
    int listes = 0, force = 0;
    bool forceConvient = false;
    const int count = Count(doc, type);
    for (int i = 1; i <= count && listes < 100; ++i) {
        const TTypKan* t = Item(doc, i, type);
        const bool convient = KanaConvient(doc, kn, c, i);
        const bool estForce =
            choix.force && t && QString::compare(t->Famille.text(), choix.famille, Qt::CaseInsensitive) == 0;
        // Remembers the first entry of the forced family even if it fails, so that it can still be
        // imposed below with an error.
        if (estForce && force == 0) {
            force = i;
            forceConvient = convient;
        }
        index = i;
        if (!convient)
            continue;
        if (choix.mode == 1 || choix.mode == 2) {
            liste += t->Famille.text();
            if (choix.mode == 2) {
                liste += QLatin1Char('\t') + QString::asprintf("%f A", double(t->Calibre));
                if (!SansNeutre(c.contenu) && c.contenu != TContenu::tc3PT)
                    liste += QLatin1Char('\t') + LibelleNeutre(t->fnc);
                // The position counts from 1 and listes grows only afterwards, hence the + 1.
                if (estForce)
                    can.IdxOfArrayCEP = listes + 1;
            }
            liste += QStringLiteral("\r\n");
            can.ArrayNumCEP[listes++] = i;
        } else {
            liste = t->Famille.text();
            // Other modes stop at the first fitting entry, but with a forced family the scan
            // continues until that family has been met.
            if (!choix.force || force != 0)
                break;
        }
    }
    if (choix.avecMessages) {
        if (choix.force && force != 0) {
            index = force;
            if (!forceConvient) {
                can.IErrDon = 13;
                if (choix.avertir)
                    doc.Warning(choix.reference,
                                QStringLiteral("La Cana. Préf. sélectionnée ne correspond pas aux critères requis."),
                                113, mtError);
                // The list shrinks to the forced entry, so a caller that reads the index through
                // it gets the same one.
                can.IdxOfArrayCEP = 1;
                can.ArrayNumCEP[0] = force;
                if (const TTypKan* t = Item(doc, force, type))
                    liste = t->Famille.text();
            }
        } else if (choix.force) {
            can.IErrDon = 15;
            if (choix.avertir)
                doc.Warning(choix.reference,
                            QStringLiteral("La canalisation préfabriquée forcée n'existe pas dans le fichier."), 0,
                            mtError);
        } else if (listes == 0) {
            can.IErrDon = 13;
            if (choix.avertir)
                doc.Warning(choix.reference,
                            QStringLiteral("Aucune Cana. Préf. n'a été trouvée avec les critères de calcul."), 113,
                            mtWarning);
        } else if (choix.mode == 1 || choix.mode == 2) {
            if (can.IdxOfArrayCEP == 0)
                can.IdxOfArrayCEP = 1;
            index = can.ArrayNumCEP[std::clamp(can.IdxOfArrayCEP, 1, 100) - 1];
        }
    }
    // Needed because the scan left kn at the value of the last entry tested, not the chosen one.
    if (type != 5)
        kn = GetKPoseKana(doc, c.position, index, type);
    kNeuCharge = KNeuChargeKana(doc, c.chargeNeutre, index, type);
    const TTypKan* t = Item(doc, index, type);
    can.TypeNeK = t ? t->fnc : 0;
}

int ChoixCanaPrefabriquee(TProjectDocument& doc, TRecCir& rec, bool& ok)
{
    TRecCan& can = doc.FRecCan;
    TRecKan& kan = doc.FRecFer.Aval.Kan;
    // Zero means not entered yet. The defaults must come first, since the temperature factor
    // divides further down and a zero position factor would cancel the rated current.
    if (kan.KanData.KTKan == 0)
        kan.KanData.KTKan = 1;
    if (kan.KanData.TypDistrKan == 0)
        kan.KanData.TypDistrKan = 1;
    if (kan.KanData.PoseKan == 0)
        kan.KanData.PoseKan = 1;
    if (kan.KanData.KNKan == 0)
        kan.KanData.KNKan = kan.KanData.PoseKan == 1 ? 1.0f : 0.8f;
    kan.KanData.ContenuKan = rec.DataSais.CabContenu;
    // Makes the current to carry negligible, 1 / 1.45 = 0.69 A, so a forced trunking is not
    // rejected for its rating.
    if (!rec.IsCalcSI && kan.KanData.KanForce)
        rec.CirConformite.I2Prot = 1;
    // Divides the required currents: with KexP = 0.8, 145 A becomes 181 A, or 125 A after the
    // 1.45. Fire safety circuits ignore it, and a missing value counts as 1.
    const double k = rec.FireSafety ? 1.0 : (rec.DataSais.KexP > 0 ? double(rec.DataSais.KexP) : 1.0);
    TKanaCritere c;
    c.typeHarmonique = rec.DataSais.TypeHarmoniq;
    c.type = kan.KanData.TypDistrKan;
    c.chargeNeutre = rec.DataSais.IsNeCharge;
    c.ig = CalculISurchNeutre(doc, rec, rec.DataSais.TypeHarmoniq, false, QStringLiteral("Ne")) / 1.45 / k;
    c.contenu = kan.KanData.ContenuKan;
    c.protNeutre = rec.CtrlX1.ProtNeutre;
    c.position = kan.KanData.PoseKan;
    c.kt = kan.KanData.KTKan;
    TKanaChoix choix;
    choix.reference = rec.DataSais.RepCir.text();
    choix.avecMessages = rec.IsCalcSI;
    choix.mode = 2;
    choix.force = kan.KanData.KanForce;
    choix.famille = kan.KanData.RefKan.text();
    choix.i2k = rec.CirConformite.I2Prot / k;
    float kn = kan.KanData.KNKan, kNeuCharge = kan.KNeuCharge;
    QString liste;
    int index = 0;
    ChoixTypeKana(doc, kn, liste, c, choix, index, kNeuCharge);
    kan.KanData.KNKan = kn;
    kan.KNeuCharge = kNeuCharge;
    const bool contenu123 = c.contenu == TContenu::tc3PT || c.contenu == TContenu::tc3P ||
                            c.contenu == TContenu::tc2P || c.contenu == TContenu::tc2PT;
    if (!choix.force) {
        const TMainWindowServices* main = MainWindowServices();
        const bool tout = main && main->GetCalcAuto().ToutOptCalcAv;
        // During a downstream calculation the dialog is skipped if automatic choice is on and an
        // entry was found; otherwise any non-empty list is offered.
        const bool offrir = doc.FRecFer.CalAval ? !(tout && index > 0) : !liste.isEmpty();
        if (offrir && !liste.isEmpty()) {
            int num = std::max(1, can.IdxOfArrayCEP);
            const QString colonnes =
                contenu123 ? QStringLiteral("Famille\tCalibre") : QStringLiteral("Famille\tCalibre\tNeutre");
            if (ExecChoixListe(doc, 40, num, liste.trimmed(), colonnes, QStringLiteral("Choix canalisation préfabriquée"))) {
                can.IdxOfArrayCEP = num;
                // Choosing something other than the first line makes it a forced trunking, so a
                // later calculation looks for this family again.
                if (num > 1)
                    kan.KanData.KanForce = true;
            }
        }
    }
    // Turns the list position, possibly changed in the dialog, into a catalogue index. With an
    // empty list the index of ChoixTypeKana stands.
    if (can.IdxOfArrayCEP >= 1 && can.IdxOfArrayCEP <= 100 && can.ArrayNumCEP[can.IdxOfArrayCEP - 1] > 0)
        index = can.ArrayNumCEP[can.IdxOfArrayCEP - 1];
    const int type = c.type;
    const TTypKan* t = Item(doc, index, type);
    // Only warns: the entry is still recorded, although it has no PEN data for contents that need
    // it.
    if (t && t->rb1_pn == 0 && c.contenu == TContenu::tc3PPEN)
        doc.Warning(choix.reference,
                    QStringLiteral("La canalisation préfabriquée impose la séparation du Neutre et du PE (K1)\rSélectionner "
                                   "une autre canalisation préfabriquée."),
                    401, mtError);
    ok = t != nullptr;
    if (!t) {
        // Without an entry the impedances are still recalculated, with index 0, and the reference
        // and ratings of the record are left alone.
        CalculZKana(doc, 0, false);
        return 0;
    }
    kan.KanData.RefKan.setText(t->Famille.text());
    kan.KanReferencePGO.setText(KanReferencePGO(double(t->Calibre)));
    kan.ResultKan.IZKan = float(t->Iadm * kan.KanData.KNKan / kan.KanData.KTKan);
    kan.ResultKan.INKan = float(kan.KanData.KNKan * t->Iadm);
    kan.HorsData.IBkan = rec.DataResult.IBC;
    kan.HorsData.CosPhiK = rec.DataSais.CosPhi;
    if (!kan.KanData.KanForce && type != 5)
        kan.KanData.KNKan = GetKPoseKana(doc, kan.KanData.PoseKan, index, type);
    // Derived from the phase rating just stored: 200 A with a half neutral gives 100 A.
    kan.KanEx.INNeutre = CoefNeutreKana(t->fnc, kan.ResultKan.INKan);
    kan.KanEx.IzNeutre = kan.KanEx.INNeutre * kan.KanData.KNKan / kan.KanData.KTKan;
    kan.KanEx.TypeHarmonique = rec.DataSais.TypeHarmoniq;
    CalculZKana(doc, index, c.contenu == TContenu::tc3PPEN, type);
    kan.MetalCEP = GetMetalKana(doc, index, type);
    return index;
}

} // namespace fer
