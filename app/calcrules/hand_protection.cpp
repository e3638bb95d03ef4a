/*
 * Judges a hand-chosen protection from the values already stored in a circuit record and turns the
 * result into state 8 and a warning. VerifParamProtManuelle first clears flags that do not apply,
 * then weighs breaking capacity, rating and settings, and last asks VerifLimitationProtManuelle
 * about the limited peak. A board side goes through the same path: ImageProtTableau writes its
 * values into a temporary circuit record, which VerifParamProtTableau hands to the circuit check.
 */
#include "calcrules/hand_protection.h"

#include "calculation/calc_coefficients.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace fer {

namespace {

bool FusibleOuInterKind(int k) { return (k >= 7 && k <= 9) || k == 11 || k == 16 || (k >= 18 && k <= 20); }

// Seven decimals, halves to even.
double R7(double x) { return std::nearbyint(x * 1e7) / 1e7; }
// Hundredths as whole numbers, so that two values equal to two decimals do not compare as
// different.
long R100(double x) { return std::lrint(x * 100.0); }

bool EtatSansDimension(uint8_t etat) { return etat == 2 || etat == 4 || etat == 8 || etat == 16; }

} // namespace

bool VerifLimitationProtManuelle(const TProjectDocument& doc, const TRecCir& rec)
{
    if (!rec.IsVerifIcu)
        return true;
    const double inSurchToler = rec.CirConformite.InSurchToler;
    const double ipLim = rec.CirConformite.IpLimAmont;
    // Equality is tested to one decimal; two zero values also meet it and pass here.
    if (std::lrint(1.45 * inSurchToler * 10.0) == std::lrint(ipLim * 10.0))
        return true;
    const double pdf = rec.CirEx.PdFDisj;
    const bool limiteInter =
        FusibleOuInterKind(rec.DataSais.ProtBase) && pdf > 0.001 && pdf < 254 && doc.FOptCalc.OptCalcProt.VerifPdFInter;
    if (!limiteInter && !doc.FRecCan.DefVar.IsTypeMarine)
        return true;
    // The withstand value is held against the upstream peak, or against the limited peak when both
    // it and the limited peak are lower. With 40 upstream, 15 limited and a withstand of 20, r
    // becomes 15 and the protection passes.
    const double ipAmont = rec.IpAmont;
    double r = R7(ipAmont);
    if (R7(ipLim) < R7(ipAmont) && R7(pdf) < R7(ipAmont))
        r = R7(ipLim);
    return R7(pdf) >= r;
}

bool VerifParamProtManuelle(TProjectDocument& doc, TRecCir& rec)
{
    TCirConformite& c = rec.CirConformite;
    // These flags are cleared before the choice mode is looked at, so they are also cleared for a
    // protection the program chose.
    if (!rec.IsCalcCI && !rec.IsCalcCC)
        c.Id_Irm = false;
    if (!rec.IsCalcCC) {
        c.ImiNE_Irm = false;
        c.ImiPH_Irm = false;
    }
    if (!rec.IsVerifIcu) {
        c.PdCMono_Ik = false;
        c.PdCFilia_Ik = false;
    }
    // A circuit already in state 8 leaves here too, so it is not warned a second time.
    if (rec.CtrlX1.ModeChoixProtec != 3 || EtatSansDimension(rec.DataResult.EtatCir))
        return false;
    const int base = rec.DataSais.ProtBase;
    if (FusibleOuInterKind(base)) {
        c.PdCFilia_Ik = false;
        if (!doc.FOptCalc.OptCalcProt.VerIcw)
            c.PdC_Ik = false;
    }
    const double insur = rec.DataForc.INSUR, incc = rec.DataForc.INCC;
    // A fuse is judged by INCC; other kinds by the overload setting, rounded to hundredths so that
    // float noise does not put it above the rating.
    const double t = IsFuseKind(base) ? incc : std::nearbyint(insur * 100.0) / 100.0;
    const double pcProt = rec.CtrlX1.PCProtection, pcAsso = rec.CtrlX1.PCAssocie;
    bool nonConforme = false;
    if (rec.IsVerifIcu) {
        // One failed capacity is enough when the other is zero or equal to it, since there is then
        // no distinct second value to rely on.
        const bool pdc = c.PdC_Ik, filia = c.PdCFilia_Ik;
        nonConforme = (pdc && filia) || (pdc && (pcAsso == 0 || pcAsso == pcProt)) ||
                      (filia && (pcProt == 0 || pcProt == pcAsso));
    }
    if (!nonConforme) {
        const double r = rec.DataForc.ProtCalibre;
        // The rating must cover the design current times KSurC: 100 A with a factor of 1.2 needs
        // at least 120 A.
        const double ireq = double(rec.DataResult.IBC) * rec.DataHors.KSurC;
        nonConforme = (r > 0 && (t > r || r < ireq)) || (IsBreakerKind(base) && incc > 0 && (r > incc || incc < insur)) ||
                      c.Id_Irm || c.ImiNE_Irm || c.ImiPH_Irm || c.Irth_Ib ||
                      (c.PdCMono_Ik && rec.ConformiteIcuUniAsso) || !VerifLimitationProtManuelle(doc, rec);
    }
    if (!nonConforme)
        return false;
    rec.DataResult.EtatCir = 8;
    doc.Warning(rec.DataSais.RepCir.text(),
                QStringLiteral("Un ou des paramètres de la protection %1 ne sont pas conformes.")
                    .arg(QStringLiteral("du circuit")),
                0, mtWarning);
    return true;
}

void ImageProtTableau(const TRecTab& tab, int side, TRecCir& image, double current)
{
    // Fields not set below read as zero or false. IsCalcCI and IsCalcCC therefore stay false, and
    // the circuit check clears the flags that depend on them.
    std::memset(static_cast<void*>(&image), 0, sizeof(TRecCir));
    const bool n = side != 3;
    const TTabNSData& ns = tab.NSData;
    image.DataSais.RepCir.setText(tab.TabData.RepTab.text());
    image.DataResult.EtatCir = tab.HorsData.ErroneTab;
    image.IsVerifIcu = tab.IsVerifIcu;
    const uint8_t mode = n ? ns.ModeChoixProtecN : ns.ModeChoixProtecS;
    // Modes other than 3 become 0, which makes the circuit check return false.
    image.CtrlX1.ModeChoixProtec = mode == 3 ? 3 : 0;
    image.DataSais.ProtBase = n ? tab.TabData.ProtTabN : tab.TabData.ProtTabS;
    const float icc = n ? MaxDe3(ns.ICCMaxTabTriN, ns.ICCMaxTabMonoN, ns.IDTabN)
                        : MaxDe3(ns.ICCMaxTabTriS, ns.ICCMaxTabMonoS, ns.IDTabS);
    const float ik2 = n ? tab.TabEx.Ik2MaxN : tab.TabEx.Ik2MaxS;
    image.DataResult.ICCMaxAm = std::max(icc, ik2) / 1000.0f;
    image.DataForc.ProtCalibre = n ? ns.CalProtN : ns.CalProtS;
    image.DataForc.INSUR = n ? ns.InSurchProtN : ns.InSurchProtS;
    image.DataForc.INCC = n ? ns.INCCProtN : ns.INCCProtS;
    const double pdc = n ? tab.HorsData.PdCNominal_N : tab.HorsData.PdCNominal_S;
    // Both capacities get the same value, so a set PdC_Ik alone makes the check fail.
    image.CtrlX1.PCProtection = pdc;
    image.CtrlX1.PCAssocie = pdc;
    image.CirConformite.IpLimAmont = n ? tab.TabEx.IpLimN : tab.TabEx.IpLimS;
    image.CirEx.PdFDisj = n ? tab.TabEx.PdFDisjN : tab.TabEx.PdFDisjS;
    image.IpAmont = n ? tab.TabEx.IpN : tab.TabEx.IpS;
    image.IkForIcw = n ? tab.IkForIcwN : tab.IkForIcwS;
    image.CirConformite.InSurchToler = image.CirConformite.IpLimAmont / 100.0f;
    // With a factor of 1 the required rating is the design current itself.
    image.DataHors.KSurC = 1.0f;
    image.DataResult.IBC = float(current);

    const int base = image.DataSais.ProtBase;
    const double pcProt = image.CtrlX1.PCProtection, pcAsso = image.CtrlX1.PCAssocie;
    const double pdf = image.CirEx.PdFDisj, ipLim = image.CirConformite.IpLimAmont;
    bool pdcIk = false;
    if (image.IsVerifIcu) {
        // A capacity of zero counts as not given and raises no flag.
        if (IsBreakerKind(base))
            pdcIk = pcProt > 0 && R100(pcProt) < R100(image.DataResult.ICCMaxAm);
        else if (base == 7 || base == 11 || base == 16 || (base >= 18 && base <= 20))
            pdcIk = (pcAsso > 0 && R100(pcAsso) < R100(image.IkForIcw)) || (pdf > 0 && R100(pdf) < R100(ipLim));
    }
    image.CirConformite.PdC_Ik = pdcIk;
    image.CirConformite.PdCFilia_Ik = pdcIk;
    image.CirConformite.PdCMonoDJ = 0;
    image.CirConformite.IccMonoIT = 0;
}

bool VerifParamProtTableau(TProjectDocument& doc, int side, double current)
{
    const TTRec& aval = doc.FRecFer.Aval;
    // The board part of the downstream record is read for these two record types alone.
    if (aval.recordType() != 26 && aval.recordType() != 28)
        return false;
    auto image = std::make_unique<TRecCir>();
    ImageProtTableau(aval.Tab, side, *image, current);
    return VerifParamProtManuelle(doc, *image);
}

} // namespace fer
