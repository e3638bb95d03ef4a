// One calculation pass of a supply: the data prepared and checked, the
// component impedances, the link, the cumulated impedances and short-circuit
// currents, the voltage drop at the origin, and the supply's warnings.
#include "sources/source.h"

#include "document/project_document.h"
#include "sizing/supply_checks.h"
#include "sources/source_rules.h"

#include <cmath>

namespace fer {

using namespace source_rules;

namespace {

constexpr double kSqrt3 = 1.732050807;

// A current entered for an upstream board counts above 10 A.
bool Utilisable(float i) { return i > 10; }

} // namespace

// Clears only the cumulated values; the components' own values are left to EraseComposantes, which
// calls this first.
void TSource::EraseCumuls()
{
    FR0PhPhCum = FR1PhPhCum = FXPhPhCum = FXPhCum = 0;
    FR0PhNCum = FR1PhNCum = FXPhNCum = FXPhNMinCum = 0;
    FR0PhPeCum = FR1PhPeCum = FXPhPeCum = FXPhPeMinCum = 0;
}

// InitDonneesDivers runs this once the source's data are found, but its early return for missing
// currents comes before that call. CalculSource therefore runs it again when the preparation
// fails, so that no value of an earlier pass stays.
void TSource::EraseComposantes()
{
    EraseCumuls();
    FXHTMax = FXHTMin = FRHTMax = FRHTMin = 0;
    FRPhPhG = FXPhPhG = FXPhG = 0;
    FX0PhNeG = FX0PhPeG = 0;
    FRPhNG = FXPhNG = FRPhPeG = FXPhPeG = 0;
    FR0PhPhC = FR1PhPhC = FXPhC = FXPhPhC = 0;
    FR0PhNC = FR1PhNC = FXPhNC = 0;
    FR0PhPeC = FR1PhPeC = FXPhPeC = 0;
    FIpPh = FIpNe = FIpPe = 0;
    FKAsymTri = FKAsymPh = FKAsymNe = FKAsymPe = 0;
}

// Gives the drop in percent, without the drop at the origin. CalculSource calls it only for a
// supply with a link and without forced impedances, and adds DuOrigine itself.
float TSource::CalculDeltaU()
{
    // The negated range also catches a NaN, and a value up to 1 keeps acos defined. The corrected
    // factor stays in the record.
    if (!(FData.CosPhi >= 0.1f && FData.CosPhi <= 1))
        FData.CosPhi = 0.8f;
    const double i = FData.InConso;
    const double cosPhi = FData.CosPhi;
    const double sinPhi = std::sin(std::acos(cosPhi));
    const TContenu c = FData.NatureAlim;
    double du = 0;
    if (FData.NatSource == 8) {
        // On DC the reactance plays no part, and the percentage is taken of the end-of-discharge
        // voltage, not of the service voltage.
        du = FData.UnFinDech != 0 ? FR1PhPhC * i * 100 / FData.UnFinDech : 0;
    } else if (FData.UTransfo == 0) {
        du = 0;
    } else if (PhaseNeutre(c)) {
        du = i * (sinPhi * FXPhNC + cosPhi * FR1PhNC) * 100 / FData.UTransfo;
    } else {
        // R1PhPhC covers two conductors, hence the half. With i = 100, cosPhi = 0.8, XPhC = 0.01,
        // R1PhPhC = 0.02 and 400 V: (0.006 + 0.008) * 100 * 100 / 230.9 = 0.61 %. Two phases then
        // give 0.61 * 2 / 1.732 = 0.70 %.
        du = (sinPhi * FXPhC + FR1PhPhC / 2.0 * cosPhi) * i * 100 / (FData.UTransfo / kSqrt3);
        if (Biphase(c))
            du = du * 2 / kSqrt3;
    }
    // A NaN or infinite impedance ends as 0 here instead of spreading into DUG and DeltaUV.
    return std::isfinite(du) ? float(du) : 0.0f;
}

// In harmonic class 1 the reference is iRef itself, or half of it with RedNTab set: 100 A gives 50
// A. The other classes ignore RedNTab and multiply by KHarmo.
double TSource::DefineIRef(int32_t typeHarmoniq, double iRef) const
{
    if (typeHarmoniq == 1)
        return FAffaire->FOptCalc.OptCalcCab.RedNTab ? iRef * 0.5 : iRef;
    return iRef * FAffaire->FRecCan.KHarmo;
}

// Only nature 4 is checked. For each loop the contents call for, both the R0 and the R1 case need
// a resistance or a reactance above 0; one of the two is enough.
bool TSource::ImpedForceesCoherentes(uint8_t nature) const
{
    if (nature != 4)
        return true;
    const TContenu c = FData.NatureAlim;
    if (TriOuBiphase(c) &&
        !((FData.R0PhPhG > 0 || FData.XPhPhG > 0) && (FData.R1PhPhG > 0 || FData.XPhPhG > 0)))
        return false;
    // The loop to a separate protective conductor is required only where a fault current can flow.
    if (AvecPESepare(c) && !SansCourantDefaut()) {
        if (FData.R0PhPeG <= 0 && FData.XPhPeMinG <= 0)
            return false;
        if (!(FData.R1PhPeG > 0 || FData.XPhPeG > 0))
            return false;
    }
    if (AvecNeutre(c)) {
        if (FData.R0PhNG <= 0 && FData.XPhNGMin <= 0)
            return false;
        return FData.R1PhNG > 0 || FData.XPhNG > 0;
    }
    return true;
}

// Leaves `code` as it came when nothing is missing, so a 19 or 20 already set by the caller is
// reported too.
void TSource::VerifCaracteristiques(int32_t& code)
{
    const uint8_t nat = FData.NatSource;
    if (nat == 3 || nat == 4 || nat == 8)
        return;
    // Imported HV data stand in for a missing catalogue file (mode 1) or a missing Ukr and Pkrt
    // (mode 4), but not for the data of modes 2 and 5. In mode 5 one of Rt and Xt is enough.
    const bool importe = FRecSelectiviteHT.ckFerlanHT == 1;
    const uint8_t caract = FData.CaractSource;
    if (caract == 1 && FData.FichierSource.isEmpty() && !importe)
        code = 19;
    else if ((caract == 2 && FData.UccOuXd == 0) ||
             (caract == 4 && (FData.UccOuXd == 0 || FData.Pkrt == 0) && !importe) ||
             (caract == 5 && FData.Rt == 0 && FData.Xt == 0))
        code = 20;
    if (code == 19)
        FAffaire->Warning(FData.Repere.text(), QStringLiteral("Fichier Source à définir (G19)"), 119, mtWarning);
    else if (code == 20)
        FAffaire->Warning(FData.Repere.text(), QStringLiteral("Les caractéristiques Transfo sont à définir (G20)"), 120,
                          mtWarning);
}

int32_t TSource::InitDonneesDivers()
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    // With a link, ValideCaractSource settles the cable mode from the present one, the kind of
    // link and whether a PE is entered. Without a link only a mode outside 1 to 8 is replaced, so
    // 0 or 9 becomes UNI_Trefle. A NOR1 cable keeps its mode.
    if (FData.CableCodeConstTKR.text() != QLatin1String("NOR1")) {
        const int mode = static_cast<int>(FData.CabMode);
        if (FData.LiaisonTrTGBT != TLiaison::tlNeant)
            FData.CabMode = TModePol(ValideCaractSource(uint8_t(mode), uint8_t(FData.LiaisonTrTGBT), !FData.PE.isEmpty()));
        else if (mode < 1 || mode > 8)
            FData.CabMode = TModePol::UNI_Trefle;
    }
    can.NBCI = 0;
    can.SI = 0;
    can.NBCPHX = 0;
    can.SPHX = 0;
    can.NBCNX = 0;
    can.SNX = 0;
    can.NBCPEX = 0;
    can.SPEX = 0;
    // Total sections are compared, and only when both are forced: a neutral of 1 x 150 beside
    // phases of 2 x 95 is reduced, since 150 < 190.
    can.CondNReduit = FData.SPHGForce && FData.SNEGForce &&
                      double(FData.NbNEG) * FData.SNEG < double(FData.NbPHG) * FData.SPHG;
    FreqX = FData.Frequence;
    const uint8_t nat = FData.NatSource;
    // These natures have neither transformer data nor a link. The record itself is reset, so
    // CalculSource must read LiaisonTrTGBT after this call.
    if (nat == 3 || nat == 4 || nat == 8) {
        SetPCCHTMax(0);
        FData.PccHTMin = 0;
        FData.CaractSource = 0;
        FData.FichierSource.setText(QString());
        FData.UccOuXd = 0;
        FData.Xo = 0;
        FData.Pkrt = 0.1f;
        FData.Rt = 0;
        FData.Xt = 0;
        FData.PSource = 0;
        FData.NbSourceMax = FData.NbSourceMin = 1;
        FData.NbSources = FData.NbSourceMin;
        FData.LTRTGBT = 0;
        FData.LiaisonTrTGBT = TLiaison::tlNeant;
        FData.AmeLiaison = 0;
        FData.MetalSPo = 0;
        FData.PoseG.setText(QString());
        if (nat == 3 && (FData.ICCMaxG < FData.ICCMonoG || FData.ICCMonoG > FData.ICCMaxMonoG ||
                         FData.ICCMaxG < FData.Ik2MinG))
            doc.Warning(FData.Repere.text(), QStringLiteral("L'Ik min ne doit pas être supérieur à l'Ik max."), 0,
                        mtWarning);
        // An unset voltage becomes 95 % of the service voltage, 400 giving 380. For a battery, so
        // does one above the service voltage.
        if (FData.UnFinDech == 0 || (nat == 8 && FData.UTransfo > 0 && FData.UTransfo < FData.UnFinDech))
            FData.UnFinDech = int16_t(std::nearbyint(0.95 * FData.UTransfo));
        // An upstream board needs at least one current above 10 A that suits its contents; the
        // marine standards accept more kinds of current. Without one the preparation stops here
        // with 1, before the working values below are reset.
        if (nat == 3) {
            const TContenu c = FData.NatureAlim;
            bool ok = false;
            if (!can.DefVar.IsTypeMarine) {
                ok = (TriOuBiphase(c) && Utilisable(FData.ICCMaxG)) || (AvecNeutre(c) && Utilisable(FData.ICCMaxMonoG));
            } else {
                ok = (TriOuBiphase(c) && Utilisable(FData.ICCMaxG)) ||
                     (AvecNeutre(c) && (Utilisable(FData.ICCMaxMonoG) || Utilisable(FData.ICCMonoG))) ||
                     (AvecPE(c) && Utilisable(FData.IDG) && Utilisable(FData.IfMaxG)) ||
                     (!In(c, {5, 6, 10, 11}) && Utilisable(FData.Ik2MinG));
            }
            if (!ok) {
                can.IErrDon = 1;
                doc.Warning(FData.Repere.text(), QStringLiteral("Un ou des Ik sont à 0."), 0, mtWarning);
                return 1;
            }
        }
    } else {
        // Currents entered for an upstream board must not stay in the record once the nature has
        // changed.
        FData.ICCMaxG = FData.Ik2MaxG = FData.ICCMaxMonoG = FData.Ik2MinG = 0;
        FData.ICCMonoG = FData.IDG = FData.IfMaxG = 0;
    }
    FData.PrixGen = 0;
    NBTGX = FData.NBTG;
    STGX = 0;
    NpoX = FData.Npo;
    SpoX = 0;
    // Cleared before the search, so that an error found from here on belongs to this pass.
    can.IErrDon = 0;
    if (ChercheDonneesSource(nat) == 1) {
        const QString x = nat == 2 ? FData.FichierSource.text() : FData.CatalogueTransfo.text();
        const QString first =
            QStringLiteral("Il n'y a aucun élément correspondant aux critères dans le catalogue %1.").arg(x);
        const int code = can.DefVar.CODE_NORME;
        if (GroupeA(code) || nat == 2)
            doc.Warning(FData.Repere.text(),
                        first + QStringLiteral("\rModifiez les paramètres de la source, ou basculez en mode Ukr ou X'd, "
                                               "X0 en fonction de la nature de la source (G1)"),
                        124, mtError);
        else
            doc.Warning(FData.Repere.text(),
                        first + QStringLiteral("\rModifiez les paramètres du transfo, ou basculez en mode \"Carac. "
                                               "d'après\" Ukr, Pkrt ou Rt Xt."),
                        0, mtError);
        FCalculable = false;
    }
    // Skipped after a failed catalogue search, which has already given its own warning.
    if (FCalculable) {
        int32_t code = can.IErrDon;
        VerifCaracteristiques(code);
        can.IErrDon = code;
    }
    EraseComposantes();
    // The stored drop is kept only when the impedances are forced and the drop is calculated;
    // CalculSource then starts from it.
    if (!FData.ImpedGforce || !FData.IsCalcDU)
        FData.DUG = FData.DeltaUV = 0;
    // Stays 0 for a supply that cannot be calculated, so the caller must test IErrDon as well.
    int32_t result = 0;
    if (FCalculable) {
        if (FData.LiaisonTrTGBT == TLiaison::tlCEP) {
            NumAppKan = 0;
            FreqX = FData.Frequence;
            FData.SthCalc = 0;
            FData.SToNeutre = 0;
        } else if (FData.LiaisonTrTGBT == TLiaison::tlNeant) {
            FFFamilleCEP.clear();
            FData.SthCalc = FData.DUG = FData.DeltaUV = FData.SToNeutre = 0;
        }
        result = can.IErrDon;
    }
    can.TypeNeK = 2;
    return result;
}

// Prepares the data, then computes the component impedances, the link, the cumulated impedances
// and the drop, in that order since each step uses the one before. The link's values are then
// written to the record and the downstream board is checked. Returns the error code, 0 for none.
int32_t TSource::CalculSource()
{
    TProjectDocument& doc = *FAffaire;
    TRecCan& can = doc.FRecCan;
    // A factor never set counts as 1, which changes nothing in a product.
    if (KNGX == 0)
        KNGX = 1;
    if (KTGX == 0)
        KTGX = 1;
    const uint8_t nat = FData.NatSource;
    const int code = can.DefVar.CODE_NORME;
    const int32_t preparation = InitDonneesDivers();
    // The link as the preparation leaves it (none for an upstream board or a battery).
    const TLiaison liaison = FData.LiaisonTrTGBT;
    const bool cable = liaison == TLiaison::tlCable || liaison == TLiaison::tlCableMulti;
    const bool avecLiaison = cable || liaison == TLiaison::tlCEP;
    if (preparation != 0) {
        EraseComposantes();
        FData.SthCalc = 0;
        if (!FData.ImpedGforce)
            FData.DUG = FData.DeltaUV = 0;
    } else if (can.IErrDon == 0) {
        CalculImpedComposants();
        // Brings the rated current to the no-load voltage: 1000 A with 420 V over 400 V gives 1000
        // / 1.05 = 952 A. Outside group A a missing voltage takes that same 1.05; in group A a
        // zero coefficient leaves the current as it is.
        if (GroupeA(code))
            FData.INUaVide = can.COEF_U_VID != 0 ? FData.INTransfo / can.COEF_U_VID : FData.INTransfo;
        else if (FData.UVideTransfo < 1 || FData.UTransfo < 1)
            FData.INUaVide = FData.INTransfo / 1.05f;
        else
            FData.INUaVide = FData.INTransfo / (float(FData.UVideTransfo) / float(FData.UTransfo));
        // The link's impedances in IT without neutral leave its protective
        // conductor without a section in the record: an unforced one gets
        // the link's values back below, a forced one what the designer gave
        // (its next calculation sizes the link as this one did).
        uint8_t nbPeDonne = 0;
        float sPeDonne = 0;
        if (cable) {
            // A supply of nature 6, or one that cannot be calculated, keeps the link as given
            // instead of having it sized.
            if (FCalculable && nat != 6)
                DimensionneLiaison();
            else
                PrendLiaisonDonnee();
            nbPeDonne = FData.NBTG;
            sPeDonne = FData.STG;
            if (can.IErrDon == 0) {
                AppliqueValeursLiaison();
                CalculImpedLiaison(false);
            }
            CalculImpedLiaison(false);
        } else if (liaison == TLiaison::tlCEP) {
            ChoixCanalisationLiaison();
        }
        // The link's part is taken back out of the cumulated impedances and
        // put in again only when they were summed: without them (a link that
        // could not be sized) it would leave negative impedances in the record.
        const bool cumuls = can.IErrDon == 0 || (can.IErrDon == 1 && (FData.ImpedGforce || nat == 4));
        if (cumuls)
            CalculIkBornes();
        if (cable && cumuls)
            CalculImpedLiaison(true);
        if (cable && FData.STGForce) {
            FData.NBTG = nbPeDonne;
            FData.STG = sPeDonne;
        }
        if (FData.IsCalcDU && nat != 6) {
            if (!avecLiaison) {
                if (nat == 3 || nat == 4 || nat == 8)
                    FData.DUG = FData.DuOrigine;
            } else if (!FData.ImpedGforce) {
                FData.DUG = CalculDeltaU() + FData.DuOrigine;
            } else {
                FData.DUG = FData.DUG + FData.DuOrigine;
            }
        } else {
            FData.DUG = nat == 6 ? FData.DuOrigine : 0.0f;
        }
        // From percent to volts: 2 % of 400 V is 8 V. A drop of 0 or less is stored as 0 V.
        FData.DeltaUV = FData.DUG > 0 ? FData.DUG * FData.UTransfo / 100 : 0.0f;
        if (FData.IsCalcCC)
            VerifElectroDyna();
        else
            AppliqueValeursLiaison();
    }
    if (cable && FData.LTRTGBT != 0 && !(FData.NatureAlim == TContenu::tc3PPEN && can.IErrDon != 0))
        ChercheModePoseLiaison();
    // A link whose cable family the catalogue lacks was not sized: its
    // conductors and their forced marks stay as the designer entered them.
    const bool linkUnsized = can.IErrDon == 11;
    if (nat != 6 && !linkUnsized) {
        // A phase and its neutral carry the same current, so the neutral takes the phase's count
        // and section before they are written to the record.
        if (PhaseNeutre(FData.NatureAlim)) {
            NBNEGX = NBPHGX;
            SNEGX = SPHGX;
        }
        AppliqueValeursLiaison();
        // A conductor that ended with no count or no section cannot stay marked as forced.
        if (FCalculable) {
            if (NBPHGX == 0)
                FData.NbPHGForce = false;
            if (SPHGX == 0)
                FData.SPHGForce = false;
            if (NBNEGX == 0)
                FData.NbNEGforce = false;
            if (SNEGX == 0)
                FData.SNEGForce = false;
            if (STGX == 0)
                FData.STGForce = false;
            if (NpoX == 0)
                FData.SpoForce = false;
        }
        if (FData.IsCalcCC && FCalculable && avecLiaison && nat == 1)
            CalculConducteurPo();
        if (FData.IsCalcSI && FCalculable && cable && !FData.KNGForce && AvertirProximite(code))
            doc.Warning(FData.Repere.text(), QStringLiteral("Vérifier le coefficient de proximité (G22)"), 122, mtWarning);
    }
    ControleTableauAval(true);
    // Read after the downstream board's check, so the code returned is the one in force at the end
    // of the pass.
    int32_t result = can.IErrDon;
    // Errors 21 and 22 do not count for a record still being created.
    if (FIsNewRec && (result == 21 || result == 22))
        result = 0;
    if (nat != 6) {
        const QString ref = FData.Repere.text();
        const QString hors =
            QStringLiteral("Hors Avis Technique: Dimensionnement et vérification des conducteurs pour %1 non effectués");
        if (!FData.IsCalcSI)
            doc.Warning(ref, hors.arg(QStringLiteral("Surcharges")), 0, mtWarning);
        if (!FData.IsCalcCC)
            doc.Warning(ref, hors.arg(QStringLiteral("Courts-circuits")), 0, mtWarning);
        if (FData.LTRTGBT > 50)
            doc.Warning(ref,
                        QStringLiteral("La longueur de %1 m peut entraîner la non protection contre les contacts "
                                       "indirects et/ou les Ik min.(G2)")
                            .arg(FData.LTRTGBT),
                        0, mtWarning);
    }
    return result;
}

} // namespace fer
