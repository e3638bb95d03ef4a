// A supply linked to its main board by busbar trunking: the trunking type
// chosen from the busbar catalogue for the supply's current, the link's
// impedances from that type, and its peak withstand against the peak current
// at the supply's terminals.
#include "sources/source.h"

#include "catalogues/catalogue_files.h"
#include "catalogues/dta_cons.h"
#include "calculation/calc_coefficients.h"
#include "calculation/trunking_reference.h"
#include "document/project_document.h"
#include "protection/device_file_slots.h"
#include "sizing/trunking_choice.h"
#include "sources/source_rules.h"

namespace fer {

using namespace source_rules;

namespace {

// The position of the type named `famille` in the table, 0 when none.
int IndexFamille(const TConsSlot<TTypKan>& table, const QString& famille)
{
    if (famille.trimmed().isEmpty())
        return 0;
    for (int i = 1; i <= table.nb; ++i)
        if (const TTypKan* t = table.At(i); t && t->Famille.text().compare(famille.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return 0;
}

// The trunking type ChoixTypeKana retained: the selected candidate, else the
// first one, else a forced type kept although it does not fit; 0 when none.
int TypeRetenu(const TRecCan& can, const TConsSlot<TTypKan>& table, bool force, const QString& famille)
{
    const int idx = can.IdxOfArrayCEP;
    if (idx >= 1 && idx <= 100 && can.ArrayNumCEP[idx - 1] > 0)
        return can.ArrayNumCEP[idx - 1];
    if (can.ArrayNumCEP[0] > 0)
        return can.ArrayNumCEP[0];
    return force ? IndexFamille(table, famille) : 0;
}

} // namespace

void TSource::ChoixCanalisationLiaison()
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    // A locked supply keeps its type: forced for the choice, put back after it.
    struct RestoreTypeForce {
        TRecSource& r;
        bool saved;
        ~RestoreTypeForce() { r.TypKGForce = saved; }
    } restore{FData, bool(FData.TypKGForce)};
    if (FData.Verrou)
        FData.TypKGForce = true;
    if (!FData.KTGForce)
        FData.KTG = 1;
    KTGX = FData.KTG;
    if (!can.DtaCons)
        can.DtaCons = std::make_shared<TDtaCons>();
    TConsSlot<TTypKan>& table = can.DtaCons->Kan;
    QString fichier = FData.ConstrucKan.text().trimmed();
    if (!fichier.isEmpty() && fichier.compare(table.Fic, Qt::CaseInsensitive) != 0)
        ChargeSlotFichier(table, fichier, TCatalogueFiles(nullptr, {}).BaseFolder());
    const QString ref = FData.Repere.text();
    NumAppKan = 0;
    FTypesKanOfferts.clear();
    if (table.nb <= 0) {
        // No catalogue: the link has no impedance to calculate the currents with.
        const QString nom = fichier.isEmpty() ? table.Fic : fichier;
        doc.Warning(ref, QStringLiteral("Fichier canalisations préfabriquées %1 non trouvé").arg(nom), 0, mtError);
        can.IErrDon = 13;
        return;
    }
    const double kCompl = FData.KCompl > 0 ? double(FData.KCompl) : 1.0;
    const int harmoniques = FData.TypeHarmoniq != 0 ? FData.TypeHarmoniq : 1;
    TKanaCritere critere;
    critere.typeHarmonique = harmoniques;
    critere.type = 1;
    critere.chargeNeutre = FData.IsNeCharge;
    critere.ig = DefineIRef(harmoniques, FData.InConso) / kCompl;
    critere.contenu = FData.NatureAlim;
    critere.protNeutre = 6;
    critere.position = FData.PoseKan != 0 ? FData.PoseKan : 1;
    critere.kt = FData.KTG;
    TKanaChoix choix;
    choix.reference = ref;
    choix.avecMessages = FData.IsCalcSI;
    choix.mode = 2;
    choix.force = FData.TypKGForce;
    choix.famille = FData.TypKanTr.text();
    choix.i2k = CalculI2ProtTGBT() / kCompl;
    float kn = FData.KNG, kNeuCharge = FData.KNeuCharge;
    QString liste;
    int index = 0;
    ChoixTypeKana(doc, kn, liste, critere, choix, index, kNeuCharge);
    // One line a type that fits: its name, then its rating and neutral.
    FTypesKanOfferts.clear();
    for (const QString& ligne : liste.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (const QString nom = ligne.section(QLatin1Char('\t'), 0, 0).trimmed(); !nom.isEmpty())
            FTypesKanOfferts << nom;
    const int retenu = TypeRetenu(can, table, choix.force, choix.famille);
    const TTypKan* t = table.At(retenu);
    if (!t) {
        // Without the overload sizing the choice gives no message of its own:
        // a link with no type would be taken for one without impedance.
        if (can.IErrDon == 0) {
            can.IErrDon = 13;
            doc.Warning(ref, QStringLiteral("Aucune Cana. Préf. n'a été trouvée avec les critères de calcul."), 113,
                        mtWarning);
        }
        return;
    }
    NumAppKan = retenu;
    KNGX = FData.KNGForce ? float(FData.KNG) : kn;
    FData.KNeuCharge = kNeuCharge;
    FData.KanReferencePGO.setText(KanReferencePGO(double(t->Calibre)));
    FFFamilleCEP = t->Famille.text();
    if (!FData.ImpedGforce)
        CalculImpedCanalisation(table);
    FData.AmeLiaison = GetMetalKana(doc, retenu, 1);
}

void TSource::CalculImpedCanalisation(const TConsSlot<TTypKan>& table)
{
    const TTypKan* t = NumAppKan > 0 ? table.At(NumAppKan) : nullptr;
    if (!t)
        return;
    // The catalogue gives mΩ per metre (Ω per km): the link's values in Ω.
    const double l = FData.LTRTGBT / 1000.0;
    const double f = CoefTypeHarmo(FData.Frequence);
    const TContenu c = FData.NatureAlim;
    FR1PhPhC = float(l * t->R1PhPh);
    FR0PhPhC = float(l * t->R0PhPh);
    FXPhC = float(f * t->XPh * l);
    FXPhPhC = float(f * t->XPhPh * l);
    if (In(c, {2, 4, 5, 6})) {
        FR0PhNC = float(l * t->R0PhN);
        FR1PhNC = float(l * t->R1PhN);
        FXPhNC = float(f * t->XPhN * l);
    }
    if (AvecPESepare(c)) {
        FR1PhPeC = l * t->R1PhPE;
        FXPhPeC = f * t->XPhPE * l;
        FR0PhPeC = FR1PhPeC - FR1PhPhC / 2.0 + FR0PhPhC / 2.0;
    } else if (Code(c) == 7) {
        // The PEN bar carries the fault current back: the phase plus the PEN
        // bar, as the circuits' trunking reads it.
        const bool barre = t->rb1_pn > 0;
        FR0PhPeC = l * (barre ? t->R0Ph + t->rb1_pn : t->R0PhPe);
        FR1PhPeC = l * (barre ? t->R1Ph + t->rb1_pn : t->R1PhPE);
        FXPhPeC = f * t->XPhPE * l;
    } else {
        FR0PhPeC = l * t->R0PhPh / 2;
        FR1PhPeC = l * t->R1PhPh / 2;
        FXPhPeC = FXPhC;
    }
}

void TSource::VerifElectroDyna()
{
    AppliqueValeursLiaison();
    if (FData.LiaisonTrTGBT != TLiaison::tlCEP || In(FData.NatureAlim, {5, 6, 8, 9}))
        return;
    const double ik = GetIkMaxBornesSrces(false, FUVideNom, 2.0 * FXPhC, FR0PhPhC, 2.0 * FData.XPhG, FData.R0PhPhG);
    const TDtaCons* cons = FAffaire->FRecCan.DtaCons.get();
    const TTypKan* t = cons ? cons->Kan.At(NumAppKan) : nullptr;
    // The peak current in kA, as the catalogue gives the peak withstand.
    if (FCalculable && t && FKAsymTri * ik / 1000.0 > double(t->ip_ph))
        FAffaire->Warning(FData.Repere.text(),
                          QStringLiteral("La Cana. Préf. choisie ne tient pas aux efforts électrodynamiques (G14)"), 114,
                          mtWarning);
}

} // namespace fer
