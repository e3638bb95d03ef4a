/*
 * Compares a circuit's breaking capacities with the currents at its place and stores the outcome
 * as compliance flags, then decides whether the circuit must be reported as not verified. The
 * flags are written first because the reporting part reads them back. The upstream kA values in
 * FRecCan must already be filled in, since they replace the earth-fault current when the upstream
 * data give none.
 */
#include "calcrules/breaking_capacity.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/cir_predicates.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Hundredths, halves to even.
long R100(double x) { return std::lrint(x * 100.0); }
// Tenths, halves to even in the default rounding mode: 6.04 and 6.0 compare as equal.
double R1(double x) { return std::nearbyint(x * 10.0) / 10.0; }

bool InterKind(int k) { return k == 7 || k == 11 || k == 16 || (k >= 18 && k <= 20); }
// Kinds that carry a breaking capacity of their own.
bool CoupureKind(int k) { return IsBreakerKind(k) || IsFuseKind(k) || k == 11; }
// Contents with a single phase conductor, with or without neutral or PE.
bool Monophase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

bool SourceCC(TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n && n->FData.NatSource == 8;
}

} // namespace

const char* TextePdCNonVerifie() { return "Aucune vérification n'a été effectuée sur le pouvoir de coupure du disjoncteur."; }

// A null pointer gives false, but a non-null array must hold at least two bytes.
bool IsDeuxiemeCode1(const uint8_t* codes) { return codes && codes[1] == 1; }

void VerifPouvoirCoupure(TProjectDocument& doc, TRecCir& rec, bool report)
{
    TRecCan& can = doc.FRecCan;
    can.IcuNotVerif = false;
    const TCAmont* amont = doc.Amont();
    // Without upstream data the schema is 0, which fails every schema test below, so PdCMono_Ik
    // keeps its earlier value.
    const int schema = amont ? amont->FSchemaA : 0;
    const double ifMaxA = amont ? amont->FData.IfMaxA : 0;
    const int protA = amont ? amont->FData.ProtA : 15;
    const bool fusAmont = IsFuseKind(protA);
    const double ifA = ifMaxA / 1000.0;
    // The larger of the normal and backup currents, in kA like ifA; it is what the capacities are
    // compared with when ifMaxA is not positive.
    const double ikG = std::max(can.GIkIcuIcmN.IkMax, can.GIkIcuIcmS.IkMax);
    const int kind = rec.DataSais.ProtBase;
    const int code = can.DefVar.CODE_NORME;
    const int pn = rec.CtrlX1.ProtNeutre;
    const double icn = rec.CtrlX1.Icn;
    const double icuAsso = rec.CtrlX1.IcuAsso400V;
    const double pcAssF = rec.CtrlX1.PCAssocieF;
    const double icu1TN = rec.Icu1TN;
    // A positive Icu1TN takes precedence over Icn: 6 and 10 give 6, while 0 and 10 give 10.
    const double icu1 = icu1TN > 0 ? icu1TN : icn;
    const bool peBearing = CirHasPE(rec) || CirIsPEN(rec) || rec.DataSais.TypRecepteur == 10;
    const bool checkedTN = doc.FOptCalc.OptCalc.IsVerifIcu && schema == 3 && peBearing;

    if ((schema == 1 || schema == 4) && !IsFuseKind(kind)) {
        const double a = rec.CirConformite.PdCMonoDJ, b = rec.CirConformite.IccMonoIT;
        // Both values must be positive, so a missing one raises no flag. In hundredths, 3.0
        // against 4.5 is flagged (300 < 450), but 4.001 against 4.004 is not (400 on both sides).
        rec.CirConformite.PdCMono_Ik = R100(a) < R100(b) && a > 0 && b > 0;
    }

    // These codes clear ConformiteIcuUniAsso first; under other codes it keeps its earlier value
    // unless a branch below writes it.
    if (code == 118 || code == 122 || code == 123) {
        rec.ConformiteIcuUniAsso = false;
        // Selection mode 3 also accepts an icn of 0, which the branches below treat as a case of
        // its own.
        if (rec.CtrlX1.ModeChoixProtec == 3 && schema == 3 && (icn >= 0 || icuAsso > 0) && pn >= 1 && pn <= 6) {
            if (ifMaxA > 0) {
                if (checkedTN)
                    rec.CirConformite.PdCMono_Ik = icn < ifA;
                // ifA is positive here, so an icuAsso of 0 is flagged as well.
                if (icn != 0 && icuAsso >= 0)
                    rec.ConformiteIcuUniAsso = icuAsso < ifA;
                if (icn == 0)
                    rec.ConformiteIcuUniAsso = true;
            } else {
                if (checkedTN)
                    rec.CirConformite.PdCMono_Ik = ikG > icn;
                if (icuAsso > 0)
                    rec.ConformiteIcuUniAsso = ikG > icuAsso;
            }
        } else if (schema == 3 && pn >= 1 && pn <= 6) {
            if (pn == 1) {
                if (ifMaxA > 0)
                    rec.CirConformite.PdCMono_Ik = icu1 < ifA;
                else if (icu1TN > 0 && icn <= 0)
                    rec.CirConformite.PdCMono_Ik = icu1TN < ifA;
                else
                    rec.CirConformite.PdCMono_Ik = ikG > icn;
            } else if (ifMaxA > 0) {
                if (checkedTN) {
                    if (icu1TN > 0 || icn > 0)
                        rec.CirConformite.PdCMono_Ik = icu1 < ifA;
                } else {
                    rec.CirConformite.PdCMono_Ik = icn < ifA;
                }
                // Behind an upstream fuse the associated capacity pcAssF takes precedence over
                // icuAsso. The comparison is in tenths: 6.04 kA against 6.0 passes, 6.1 against
                // 6.0 is flagged.
                if (fusAmont && pcAssF > 0)
                    rec.ConformiteIcuUniAsso = R1(ifA) > R1(pcAssF);
                else if (icuAsso > 0)
                    rec.ConformiteIcuUniAsso = icuAsso < ifA;
            } else {
                if (checkedTN)
                    rec.CirConformite.PdCMono_Ik = ikG > icu1;
                if (fusAmont && pcAssF > 0)
                    rec.ConformiteIcuUniAsso = R1(pcAssF) < R1(ikG);
                else if (icuAsso > 0)
                    rec.ConformiteIcuUniAsso = ikG > icuAsso;
            }
        }
    } else if (schema == 3 && (icn > 0 || icuAsso > 0) &&
               (pn == 1 || pn == 2 || (pn == 3 && Monophase(rec.DataSais.CabContenu)))) {
        if (ifMaxA > 0) {
            rec.CirConformite.PdCMono_Ik = icn < ifA;
            // For pn 1 with a known icn the comparison is exact, so 6.04 against 6.0 is flagged;
            // otherwise tenths are used and it passes.
            if (fusAmont && pcAssF > 0)
                rec.ConformiteIcuUniAsso = (pn == 1 && icn > 0) ? ifA > pcAssF : R1(ifA) > R1(pcAssF);
            else if (icuAsso > 0)
                rec.ConformiteIcuUniAsso = icuAsso < ifA;
        } else {
            rec.CirConformite.PdCMono_Ik = ikG > icn;
            if (fusAmont && pcAssF > 0)
                rec.ConformiteIcuUniAsso = ikG > pcAssF;
            else if (icuAsso > 0)
                rec.ConformiteIcuUniAsso = ikG > icuAsso;
        }
    }

    // A positive PCProtectionVerifIcu overrides the capacity of the protection for the checks that
    // follow.
    const double pc = rec.PCProtectionVerifIcu > 0 ? double(rec.PCProtectionVerifIcu) : rec.CtrlX1.PCProtection;
    // The InterKind kinds are judged on IkForIcw, the others on IkMaxChoixProt. In both cases a pc
    // of 0 leaves PdC_Ik false, which is why the end of the function handles that value
    // separately.
    if (InterKind(kind))
        rec.CirConformite.PdC_Ik = rec.IkForIcw > 0.0001 && R100(rec.IkForIcw) > R100(pc) && pc > 0;
    else
        rec.CirConformite.PdC_Ik = R100(rec.IkMaxChoixProt) > R100(pc) && pc > 0;

    const double pcAss = rec.CtrlX1.PCAssocie;
    const bool association = pcAss > 0.001;
    // With other codes and no associated capacity, PdCFilia_Ik is left alone and PCAssocie takes
    // the device's own capacity. `pcAss` was read before that, so `association` remains false for
    // this run.
    if (code == 118 || code == 122 || code == 123 || pcAss != 0)
        rec.CirConformite.PdCFilia_Ik = R100(pcAss) < R100(rec.IkMaxChoixProt);
    else
        rec.CtrlX1.PCAssocie = rec.CtrlX1.PCProtection;

    // The flags are already written at this point; leaving here skips only the warnings, with
    // IcuNotVerif still false.
    if (SourceCC(doc) || rec.IsVerifIcu)
        return;
    const QString rep = rec.DataSais.RepCir.text();
    const QString nonVerifie = QString::fromUtf8(TextePdCNonVerifie());
    if (IsBreakerKind(kind) && rec.CtrlX1.ModeChoixProtec != 3) {
        // The peak is compared in thousandths, and only when PdFDisj is known: 17.0004 against
        // 17.0 gives 17000 on both sides and does not count as exceeded.
        const bool crete = rec.CirEx.PdFDisj > 0.0001 &&
                           std::nearbyint(rec.IpAmont * 1000.0) > std::nearbyint(rec.CirEx.PdFDisj * 1000.0);
        const bool variateur = amont && amont->FData.IsAlimVariatA;
        // Any of these three conditions leaves the circuit not verified, whatever the association
        // could offer, so they are tested before it.
        if (variateur || rec.CirConformite.PdCMono_Ik || crete) {
            can.IcuNotVerif = true;
            if (report)
                doc.Warning(rep, nonVerifie, 0, mtWarning);
        } else if (rec.CirConformite.PdC_Ik) {
            can.IcuNotVerif = true;
            if (association) {
                if (rec.CirConformite.PdCFilia_Ik) {
                    if (report)
                        doc.Warning(rep,
                                    QStringLiteral("Aucune vérification sur Icu et Icm des disjoncteurs n'a été faite "
                                                   "par Pravelo. %1")
                                        .arg(QStringLiteral(
                                            "Vérifiez l'Icu ou la coordination donnée par les tables du fabricant")),
                                    0, mtWarning);
                } else {
                    // The association covers the shortfall. With pc 10, pcAss 25 and a current of
                    // 20, PdC_Ik is true (2000 > 1000) but PdCFilia_Ik is false (2500 < 2000
                    // fails), so the mark set above is withdrawn.
                    can.IcuNotVerif = false;
                }
            } else if (report) {
                doc.Warning(rep, nonVerifie, 0, mtWarning);
            }
        }
    }
    // A capacity the catalogue does not give (0) cannot be compared: the
    // circuit is reported as not verified instead of passing silently.
    if (CoupureKind(kind) && !(pc > 0) && !can.IcuNotVerif) {
        // Reached only when IcuNotVerif is still false, so a circuit already warned about above
        // does not get the same message twice.
        can.IcuNotVerif = true;
        if (report)
            doc.Warning(rep, nonVerifie, 0, mtWarning);
    }
}

} // namespace fer
