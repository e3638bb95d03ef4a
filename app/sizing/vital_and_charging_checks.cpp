#include "sizing/vital_and_charging_checks.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "helpers/cir_predicates.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool Distribution(int t) { return t == 6 || t == 7 || t == 9; }

} // namespace

void VerifCircuitVital(TProjectDocument& doc, TRecCir& rec)
{
    const TCirVital v = rec.CirVital;
    if (v.VitalCir != TTypeVital::tvCritique && v.VitalCir != TTypeVital::tvSecurite)
        return;
    const QString rep = rec.DataSais.RepCir.text();
    const int t = rec.DataSais.TypRecepteur;
    const TCAmont* amont = doc.Amont();
    const int schema = amont ? amont->FSchemaA : 0;
    const auto alim = v.VitalAlimSecurite;
    const bool alim12 = alim == TTypeAlimCircuitVital::tavAlimLocale || alim == TTypeAlimCircuitVital::tavRedondant;
    const bool redondant = v.VitalCable == TTypeVitalCable::tvcRedondant;
    const bool sansIsolation = v.VitalIsolation == TTypeIsolationVital::tivNeant;
    const bool fr = v.VitalCableFR == TTypeFR1FR2::tfrFR;
    auto avertit = [&](const QString& text) { doc.Warning(rep, text, 0, mtWarning); };
    if (t == 1 && !alim12 && !redondant && sansIsolation)
        avertit(QStringLiteral("Circuit Sécurité/critique avec résistance au feu. La coupure au premier défaut "
                               "d’isolation n’est pas acceptable."));
    if (schema == 4 && rec.DataSais.CabContenu == TContenu::tc3PNT &&
        !(!Distribution(t) && alim == TTypeAlimCircuitVital::tavAlimLocale)) {
        doc.Warning(rep,
                    QStringLiteral("La distribution du neutre n'est pas autorisée pour les circuits de "
                                   "sécurité/critiques en régime IT."),
                    0, mtError);
        rec.DataResult.EtatCir = 4;
    }
    if (!Distribution(t) && !alim12 && !redondant && schema != 1 && schema != 4 && sansIsolation)
        avertit(QStringLiteral("Circuit Sécurité/critique avec résistance au feu. La coupure au premier défaut "
                               "d’isolation dans le circuit final n’est pas acceptable."));
    const bool securite = v.VitalCir == TTypeVital::tvSecurite;
    const double l = rec.DataSais.Longueur;
    if (securite && !Distribution(t) && alim == TTypeAlimCircuitVital::tavRedondant && l > 10 && !fr)
        avertit(QStringLiteral("Un consommateur de sécurité qui n’a pas de résistance au feu avec une longueur de "
                               "câble >10m doit être alimenté par un câble FR dans le compartiment où le "
                               "consommateur est présent."));
    if (securite && !Distribution(t) && v.VitalRecepteur == TTypeRecepteurVital::trvSecurite && l <= 10 && !fr)
        avertit(QStringLiteral("Un consommateur de sécurité qui a une résistance au feu avec une longueur de câble "
                               "<=10m doit être alimenté par un câble de type FR dans le compartiment où le "
                               "consommateur est présent."));
    if (v.VitalCable == TTypeVitalCable::tvcFR && !fr)
        avertit(QStringLiteral("Circuit Sécurité/critique avec résistance au feu. Le câble n’est pas FR. Vérifiez "
                               "votre choix."));
    if (redondant && !fr)
        avertit(QStringLiteral("Circuit Sécurité/critique avec redondance du câble. Vérifiez que les câbles sont "
                               "dans des compartiments séparés avec un temps de maintien suffisant."));
    if ((schema == 1 || schema == 4) && amont && amont->FData.UnCir > 500) {
        doc.Warning(rep,
                    QStringLiteral("Pour un circuit Sécurité/critique, en IT, la tension ne peut pas être de plus de "
                                   "500 V."),
                    0, mtError);
        rec.DataResult.EtatCir = 4;
    }
    if (!Distribution(t) && rec.DataSais.NbRecept > 1)
        avertit(QStringLiteral("Circuit Sécurité/critique avec plusieurs consommateurs. Un module isolateur contre "
                               "le court-circuit sur chaque consommateur de sécurité doit être prévu pour éviter la "
                               "perte d’alimentation."));
    if (t == 1)
        avertit(QStringLiteral("En service non permanent, la protection surcharge peut être omise si Ib <= 2xIr "
                               "<Iz."));
}

void VerifDDRBorneIRVE(TProjectDocument& doc, TRecCir& rec, uint8_t d)
{
    if (!IsCirType5Attr10(rec) || rec.BorneIRVE.IrveModeT4 == 1)
        return;
    const QString rep = rec.DataSais.RepCir.text();
    auto exige = [&](const QString& text) {
        if (rec.IsCalcCI) {
            doc.Warning(rep, text, 0, mtError);
            rec.DataResult.EtatCir = 16;
        } else {
            doc.Warning(rep, text, 0, mtInformation);
        }
    };
    const TCAmont* amont = doc.Amont();
    const int schema = amont ? amont->FSchemaA : 0;
    if (schema != 2 && schema != 3) {
        exige(QStringLiteral("Borne IRVE : Le régime de neutre IT est interdit."));
        return;
    }
    const uint8_t uc = rec.DataSais.ProtUC;
    const double ir = rec.CtrlX1.zzIrDiff;
    const bool main = rec.CtrlX1.ModeChoixProtec == 3;
    const bool s = main ? (uc >= 2 && uc <= 5 && ir <= 30) : (uc == 3 || uc == 4 || (uc == 5 && ir <= 30));
    const bool n = main ? (uc == 1 || uc == 6 || uc == 7 || (uc >= 2 && uc <= 5 && ir > 30))
                        : (uc == 1 || uc == 2 || uc == 6 || uc == 7 || (uc == 5 && ir > 30));
    const uint8_t propre = rec.BorneIRVE.IrveTypeDifferentiel;
    const bool cc = rec.BorneIRVE.IrveDifferentielCC == 1;
    const bool inconnu = d == 0 || d == 255;
    const QString verifier = QStringLiteral("Borne IRVE : Vérifier que le DDR protégeant la borne est conforme aux "
                                            "règles de l'IEC 60364-7-722.");
    if ((propre == 5 || (cc && (propre == 3 || propre == 4))) && d != 1 && uc >= 2 && uc <= 5)
        doc.Warning(rep, QStringLiteral("Borne IRVE : Un DDR est présent dans la borne. La protection CI de la borne "
                                        "est déjà assurée."),
                    0, mtInformation);
    const bool sansPropre = propre == 0 || propre == 1 || propre == 2 || propre == 6 || propre == 7 || propre == 255;
    if (cc && sansPropre) {
        if (d == 5 && s)
            doc.Warning(rep,
                        QStringLiteral("Borne IRVE : Un DDR de type B est présent dans la borne. Une protection du "
                                       "circuit par DDR de type B n'est pas forcément le choix le plus économique."),
                        0, mtInformation);
        else if (d == 1 || d == 2 || d == 6 || d == 7 || n)
            exige(QStringLiteral("Borne IRVE : Le circuit doit être protégée par DDR de type A ou F de sensibilité "
                                 "inférieure à 30 mA."));
        else if (inconnu && s)
            doc.Warning(rep, verifier, 0, mtWarning);
    } else if (!cc && (propre <= 4 || propre == 6 || propre == 7 || propre == 255)) {
        const QString typeB = QStringLiteral("Borne IRVE : Le circuit doit être protégée par DDR de type B de "
                                             "sensibilité inférieure à 30 mA.");
        if ((d == 2 || d == 3 || d == 4 || d == 6 || d == 7) && s)
            exige(typeB);
        else if (d == 1 || n)
            exige(typeB);
        else if (inconnu && s)
            doc.Warning(rep, verifier, 0, mtWarning);
    }
}

} // namespace fer
