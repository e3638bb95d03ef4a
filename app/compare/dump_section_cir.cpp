// The circuit (CIR) section of the record dump.
#include "compare/dump_sections.h"

#include "records/joule_losses.h"
#include "records/rec_cir.h"

#include <cmath>

namespace fer {

namespace {

// "RepCir=<mark>  \u00A8  (<style>)": the mark is found again by its separator.
void Title(TSectionLines& w, const TRecCir& r)
{
    // The lambda captures `r` by reference, so it has to run while this call lasts. The value is
    // one text of three parts, written in a fixed order because the separator is what divides mark
    // from style when the line is read again.
    w.Custom("RepCir", [&](TDumpText& out) {
        out.field(r.DataSais.RepCir);
        // The byte A8 is the diaeresis in both Latin-1 and code page 1252. The space right after
        // it also ends the hex escape: a hex digit placed there would be taken into the same
        // character.
        out.ascii("  \xA8  (");
        out.field(r.DataSais.Style);
        // Written whatever the style holds, so an empty style still leaves a pair of parentheses
        // after the separator.
        out.put(')');
    });
}

// A conductor make-up with "X" for every "*" (3*16 gives 3X16).
template <std::size_t N>
void Conductor(TSectionLines& w, std::string_view key, const WideText<N>& text)
{
    // The replacement works on the string that `text()` returns, and the record, taken as const,
    // keeps its "*". A make-up without "*" goes out unchanged.
    w.Custom(key, [&](TDumpText& out) { out.text(text.text().replace(QLatin1Char('*'), QLatin1Char('X'))); });
}

// A date and time as the program writes them; a value that is no date gives
// the date of day 0.
void Date(TSectionLines& w, std::string_view key, double value)
{
    // 1 January 0001 to 31 December 9999.
    if (!std::isfinite(value) || value < -693593.0 || value >= 2958466.0)
        value = 0;
    // The upper bound is exclusive, so 2958465.5, within the last day, passes, while 2958466.0 has
    // become 0. A NaN is caught by the `isfinite` test alone, since it compares false with both
    // bounds. With these bounds day 0 is 30 December 1899. `value` is captured by reference after
    // the clamp, so the lambda must run before this function returns.
    w.Custom(key, [&](TDumpText& out) { out.dateTime(value); });
}

// The make-ups with a neutral or PEN conductor: the single-phase fault current
// means something only for them.
bool WithNeutral(TContenu c)
{
    // A make-up not listed here counts as having no neutral, and so would a value newly added to
    // the enumeration until it is named here; its ICC1 line would then show 0.
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN ||
           c == TContenu::tc3PPEN;
}

} // namespace

// Lines of an internal circuit (receiver type 10) leave out the cable and
// receiver values, lines of protection base 15 the protection's reference
// and overload setting; the later versions' values and the bare-copper earth
// network's come only for projects opened as those versions or later.
void WriteCirLines(TSectionLines& w, const TRecCir& r,
                   const std::function<void(const TRecCir&, TPertesJoule&)>& jouleLosses)
{
    // The flag is tested many times below because the receiver lines lie scattered among the
    // others; gathering them into one block would change the order of the section. It is read from
    // the record, so the set of keys depends on `r` even when only keys are asked for.
    const bool receiver = r.DataSais.TypRecepteur != 10;
    // Governs three lines: #RefInterne, INSUR and #IrthForce. It is independent of `receiver`, so
    // a circuit of receiver type 10 still has them when its protection base is not 15.
    const bool protection = r.DataSais.ProtBase != 15;
    // Each flag stands alone, and a later version passes the earlier tests as well. A project
    // opened as 5.7 with index 1 gets the blocks of `v55`, `v56`, `v57` and `v571`, but not those
    // of `v572` or `v58`.
    const bool v55 = w.FromVersion(5, 5), v56 = w.FromVersion(5, 6), v57 = w.FromVersion(5, 7),
               v58 = w.FromVersion(5, 8), v571 = w.FromIndex(5, 7, 1), v572 = w.FromIndex(5, 7, 2);
    // Includes the version test, so the copper lines never appear without the TypeResTerre line
    // that explains them. The type is compared by its number.
    const bool earthCopper = v58 && static_cast<int>(r.ReseauTerre.TypeResTerre) == 2;
    w.P("TabAmont", r.DataSais.TabAmont);
    Title(w, r);
    w.P("CabContenu", r.DataSais.CabContenu);
    if (receiver) {
        w.P("NbRecept", r.DataSais.NbRecept);
    }
    w.P("Consommation", r.DataSais.Consommation);
    w.P("Longueur", r.DataSais.Longueur);
    w.P("ProtBase", r.DataSais.ProtBase);
    w.P("ProtUC", r.DataSais.ProtUC);
    w.P("JdbAmont", r.DataSais.JdbAmont);
    w.P("DistOrigine", r.DataSais.DistOrigine);
    w.P("ModeCir", r.DataSais.ModeCir);
    if (receiver) {
        w.P("TypCable", r.DataSais.TypCable);
        w.P("AmeCable", r.DataSais.AmeCable);
        w.P("CabMode", r.DataSais.CabMode);
        w.P("Pose", r.DataSais.Pose);
        w.P("Dist1erRecep", r.DataSais.Dist1erRecep);
        w.P("DUmax", r.DataSais.DUmax);
        w.P("KT", r.DataSais.KT);
        w.P("KN", r.DataSais.KN);
        w.P("KexP", r.DataSais.KexP);
    }
    // Written for type 10 too: this is the value that decides whether the receiver lines are
    // there, so it shows in the dump why they are missing.
    w.P("TypRecepteur", r.DataSais.TypRecepteur);
    w.P("Verrou", r.DataSais.Verrou);
    if (receiver) {
        w.P("IsNeCharge", r.DataSais.IsNeCharge);
        w.P("TypeHarmoniq", r.DataSais.TypeHarmoniq);
        w.P("RepereCable", r.DataSais.RepereCable);
        // In this group each value follows its "Force" entry: NBCPHForce then NBCPH, SPHForce then
        // SPH, down to UtilNForce and UtilN. A new pair has to keep that order to read like the
        // rest.
        w.P("NBCPHForce", r.DataForc.NBCPHForce);
        w.P("NBCPH", r.DataForc.NBCPH);
        w.P("SPHForce", r.DataForc.SPHForce);
        w.P("SPH", r.DataForc.SPH);
        w.P("NBCNForce", r.DataForc.NBCNForce);
        w.P("NBCN", r.DataForc.NBCN);
        w.P("SNForce", r.DataForc.SNForce);
        w.P("SN", r.DataForc.SN);
        w.P("NBCPEForce", r.DataForc.NBCPEForce);
        w.P("NBCPE", r.DataForc.NBCPE);
        w.P("SPEForce", r.DataForc.SPEForce);
        w.P("SPE", r.DataForc.SPE);
        w.P("UtilNForce", r.DataForc.UtilNForce);
        w.P("UtilN", r.DataForc.UtilN);
    }
    w.P("ProtecForce", r.DataForc.ProtecForce);
    if (protection) {
        w.P("#RefInterne", r.DataForc.RefInterne);
    }
    // Outside the protection test, unlike #RefInterne just above: protection base 15 removes the
    // one and keeps the other.
    w.P("#RefInterneDTH", r.DataForc.RefInterneDTH);
    w.P("ProtFamille1", r.DataForc.ProtFamille1);
    w.P("ProtFamille2", r.DataForc.ProtFamille2);
    w.P("ProtFamille3", r.DataForc.ProtFamille3);
    w.P("ProtCalibre", r.DataForc.ProtCalibre);
    if (protection) {
        w.P("INSUR", r.DataForc.INSUR);
    }
    w.P("INCC", r.DataForc.INCC);
    if (receiver) {
        w.P("#NbCab", r.DataResult.NbCab);
        // These three texts go through Conductor instead of P, because the dump shows "X" where
        // the record holds "*". Passed to P, a cable of 3*16 would miss that replacement.
        Conductor(w, "#Cable", r.DataResult.Cable);
        Conductor(w, "#Neutre", r.DataResult.Neutre);
        Conductor(w, "#PE", r.DataResult.PE);
        w.P("Critere", r.DataResult.Critere);
    }
    w.P("IBC", r.DataResult.IBC);
    w.P("#SINR_", r.DataResult.SINR_);
    if (receiver) {
        w.P("DUTotal", r.DataResult.DUTotal);
    }
    w.P("#IrthMax", r.DataResult.IrthMax);
    w.P("#IrMagMax", r.DataResult.IrMagMax);
    w.P("#Magnetique", r.DataResult.Magnetique);
    w.P("Filiation", r.DataResult.Filiation);
    w.P("Selectivite", r.DataResult.Selectivite);
    w.P("ICCMaxAm", r.DataResult.ICCMaxAm);
    if (receiver) {
        // The downstream counterpart of ICCMaxAm is a receiver value, while ICCMaxAm itself is
        // written for every circuit.
        w.P("ICCMaxAv", r.DataResult.ICCMaxAv);
        w.P("#LChemin", r.DataResult.LChemin);
        w.P("#PrixLiaison", r.DataResult.PrixLiaison);
    }
    w.P("FicConst", r.CtrlX1.FicConst);
    w.P("FicDTH", r.CtrlX1.FicDTH);
    w.P("PCProtection", r.CtrlX1.PCProtection);
    w.P("PCAssocie", r.CtrlX1.PCAssocie);
    w.P("ICCCrLimite", r.CtrlX1.ICCCrLimite);
    w.P("#tMaxProt", r.CtrlX1.tMaxProt);
    w.P("Tempo", r.CtrlX1.Tempo);
    w.P("ProtNeutre", r.CtrlX1.ProtNeutre);
    w.P("Contacteur", r.CtrlX1.Contacteur);
    w.P("RelaisTh", r.CtrlX1.RelaisTh);
    w.P("LimSelect", r.CtrlX1.LimSelect);
    if (receiver) {
        w.P("zzLongSel", r.CtrlX1.zzLongSel);
    }
    w.P("zzIrDiff", r.CtrlX1.zzIrDiff);
    w.P("zzTempoDiff", r.CtrlX1.zzTempoDiff);
    if (receiver) {
        w.P("#tUC", r.CtrlX1.tUC);
        w.P("#tPH", r.CtrlX1.tPH);
        w.P("#tPE", r.CtrlX1.tPE);
        w.P("#tNE", r.CtrlX1.tNE);
        w.P("ICC3", r.CtrlX1.ICC3);
        w.P("ICC2Min", r.CtrlX1.ICC2Min);
        // Without a neutral or PEN conductor the line stays and only its value becomes 0, whatever
        // the record holds. A tc3PN circuit shows its stored ICC1. Skipping the line instead would
        // take a key out of the section.
        w.P("ICC1", WithNeutral(r.DataSais.CabContenu) ? r.CtrlX1.ICC1 : 0.0f);
        w.P("ID", r.CtrlX1.ID);
        w.P("ICC1max", r.CtrlX1.ICC1max);
    }
    w.P("ModeChoixProtec", r.CtrlX1.ModeChoixProtec);
    w.P("IsDDRRetarde", r.CtrlX1.IsDDRRetarde);
    w.P("DemiDecCC", r.CtrlX1.DemiDecCC);
    w.P("Presentation", r.CtrlX1.Presentation);
    w.P("IsCCRetarde", r.CtrlX1.IsCCRetarde);
    w.P("RepAval", r.CtrlX2.RepAval);
    w.P("JdBAval", r.CtrlX2.JdBAval);
    w.P("RepRecept", r.CtrlX2.RepRecept);
    w.P("Indice", r.CtrlX2.Indice);
    if (receiver) {
        // The key has a small "m" where the field has a capital one, as ULmaxi does below. Keys
        // are literal text of the dump, so renaming a field must not carry over to them.
        w.P("#LmaxProtegee", r.CtrlX2.LMaxProtegee);
    }
    // Taken from DataSais although its neighbours come from CtrlX2, as are kUtil here and KFoison
    // further down. The sequence follows the dump, not the layout of the record, so sorting the
    // calls by structure would move lines.
    w.P("CosPhi", r.DataSais.CosPhi);
    if (receiver) {
        w.P("kUtil", r.DataSais.kUtil);
        w.P("ULmaxi", r.CtrlX2.ULMaxi);
        w.P("DUCir", r.CtrlX2.DUCir);
        w.P("#LargLiaison", r.CtrlX2.LargLiaison);
        w.P("#hLiaison", r.CtrlX2.hLiaison);
        w.P("#PoidsLiaison", r.CtrlX2.PoidsLiaison);
        w.P("CosPhiD", r.CtrlX2.CosPhiD);
        w.P("IDsurIN", r.CtrlX2.IDsurIN);
        w.P("DUD", r.CtrlX2.DUD);
    }
    // The field is a day number held as a double; Date turns it into a date and time and replaces
    // one outside its range by day 0.
    Date(w, "#CirModifDonn", r.DataHors.CirModifDonn);
    Date(w, "#CirModifConst", r.DataHors.CirModifConst);
    w.P("MinProt", r.DataHors.MinProt);
    if (receiver) {
        w.P("SectionMin", r.DataHors.SectionMin);
        w.P("IfMax", r.DataHors.IfMax);
    }
    w.P("KSurCForce", r.DataHors.KSurCForce);
    w.P("KSurC", r.DataHors.KSurC);
    w.P("KFoison", r.DataSais.KFoison);
    if (receiver) {
        w.P("AvecCoefDes", r.DataHors.AvecCoefDes);
        w.P("KDesequil", r.DataHors.KDesequil);
        w.P("#PhaseRaccordee", r.DataHors.PhaseRaccordee);
    }
    w.P("RepPhFor", r.DataHors.RepPhFor);
    w.P("RepPh", r.DataHors.RepPh);
    if (receiver) {
        w.P("#MemCabPol", r.DataHors.MemCabPol);
    }
    w.P("#FlagImporte", r.DataHors.FlagImporte);
    // These two neutral values are written for type 10 as well, whereas the neutral values of
    // ConfHarmoV5 belong to the receiver lines.
    w.P("#SToNeutre", r.DataHarmoV5.SToNeutre);
    w.P("#IBNeutre", r.DataHarmoV5.IBNeutre);
    if (receiver) {
        w.P("SeuilDuD", r.CirConformite.SeuilDuD);
        w.P("#I2LimNE", r.CirConformite.I2LimNE);
        w.P("#I2LimPE", r.CirConformite.I2LimPE);
        w.P("#I2LimPH", r.CirConformite.I2LimPH);
        w.P("#I2miTfuNE", r.CirConformite.I2miTfuNE);
        w.P("#I2miTfuPE", r.CirConformite.I2miTfuPE);
        w.P("#I2miTfuPH", r.CirConformite.I2miTfuPH);
        w.P("#I2mxTpmNE", r.CirConformite.I2mxTpmNE);
        w.P("#I2mxTpmPE", r.CirConformite.I2mxTpmPE);
        w.P("#I2mxTpmPH", r.CirConformite.I2mxTpmPH);
        w.P("#I2Prot", r.CirConformite.I2Prot);
    }
    w.P("#IFoncMag", r.CirConformite.IFoncMag);
    if (receiver) {
        w.P("#KS2NE", r.CirConformite.KS2NE);
        w.P("#KS2PE", r.CirConformite.KS2PE);
        w.P("#KS2PH", r.CirConformite.KS2PH);
    }
    w.P("#Tfusible", r.CirConformite.Tfusible);
    w.P("#IpNonLimAval", r.CirConformite.IpNonLimAval);
    if (receiver) {
        w.P("#IpLimAmont", r.CirConformite.IpLimAmont);
        w.P("NxSForce", r.CirConformite.NxSForce);
        w.P("NxSCalcule", r.CirConformite.NxSCalcule);
    }
    if (protection) {
        // Depends on the protection base alone, although receiver lines stand just before it.
        // Merging it into that block would drop it for type 10 circuits.
        w.P("#IrthForce", r.CirConformite.IrthForce);
    }
    w.P("#InSurchToler", r.CirConformite.InSurchToler);
    w.P("#IDispoSousJdB", r.CirConformite.IDispoSousJdB);
    w.P("IccMonoIT", r.CirConformite.IccMonoIT);
    w.P("PdCMonoDJ", r.CirConformite.PdCMonoDJ);
    if (receiver) {
        w.P("CalBlocCoupure", r.ConfHarmoV5.CalBlocCoupure);
        w.P("DDRSepare", r.ConfHarmoV5.DDRSepare);
        w.P("#StheoNeSansTol", r.ConfHarmoV5.StheoNeSansTol);
        w.P("#IzNeAvecTol", r.ConfHarmoV5.IzNeAvecTol);
        w.P("#IzNeSansTol", r.ConfHarmoV5.IzNeSansTol);
        w.P("#I2ProtNe", r.ConfHarmoV5.I2ProtNe);
        w.P("NbCirParal", r.CoefProx.NbCirParal);
        w.P("EspacemtCir", r.CoefProx.EspacemtCir);
        w.P("NbCouches", r.CoefProx.NbCouches);
        w.P("NbCirMaxParCond", r.CoefProx.NbCirMaxParCond);
        w.P("NbCondH", r.CoefProx.NbCondH);
        w.P("NbCondV", r.CoefProx.NbCondV);
        w.P("EspacemtCond", r.CoefProx.EspacemtCond);
    }
    w.P("NonAssSurchCCC", r.CirOptions.NonAssSurchCCC);
    w.P("PECondTC", r.CirOptions.PECondTC);
    w.P("NbCabPEC", r.CirOptions.NbCabPEC);
    w.P("TLR", r.CirEx.TLR);
    w.P("IInstant", r.CirEx.IInstant);
    w.P("TInstant", r.CirEx.TInstant);
    w.P("IInstantOnOff", r.CirEx.IInstantOnOff);
    w.P("I2TOnOff", r.CirEx.I2TOnOff);
    w.P("#PdFDisj", r.CirEx.PdFDisj);
    w.P("#CalibreDeclasse", r.CalibreDeclasse);
    w.P("#InNominalDeclasse", r.InNominalDeclasse);
    w.P("IsCirIntermitent", r.IsCirIntermitent);
    w.P("DeltaUFinLig", r.DeltaUFinLig);
    w.P("DeltaUDemFinLig", r.DeltaUDemFinLig);
    w.P("NbPolesSerieDCPlus", r.DCData.NbPolesSerieDCPlus);
    w.P("NbPolesSerieDCMoins", r.DCData.NbPolesSerieDCMoins);
    w.P("IcuDC", r.DCData.IcuDC);
    w.P("PosThermique", r.PosThermique);
    w.P("#IkLimMinExt", r.IkLimMinExt);
    w.P("#IkLimMaxExt", r.IkLimMaxExt);
    w.P("#IkLimMax", r.IkLimMax);
    w.P("CirInterne", r.CirInterne);
    w.P("TechnoInter", r.TechnoInter);
    w.P("InFusNe", r.InFusNe);
    w.P("IpAmont", r.IpAmont);
    w.P("IsFusInParal", r.IsFusInParal);
    w.P("IsCoupVis", r.IsCoupVis);
    w.P("IsCoupApp", r.IsCoupApp);
    w.P("IsOmni", r.IsOmni);
    w.P("Categorie", r.Categorie);
    w.P("TailleFus", r.TailleFus);
    w.P("#IsCalcSI", r.IsCalcSI);
    w.P("#IsCalcDU", r.IsCalcDU);
    w.P("#IsCalcCI", r.IsCalcCI);
    w.P("#IsCalcCC", r.IsCalcCC);
    w.P("IkForIcw", r.IkForIcw);
    w.P("TForIcw", r.TForIcw);
    w.P("UCCalc", r.UCCalc);
    w.P("Ik2Max", r.Ik2Max);
    w.P("DUVariat", r.DUVariat);
    w.P("I2tAdm", r.I2tAdm);
    // Here the value comes before its "Forc" entry, the reverse of the DataForc pairs above.
    w.P("KDeclFus", r.KDeclFus);
    w.P("KDeclFusForc", r.KDeclFusForc);
    w.P("I2tLimAval", r.I2tLimAval);
    w.P("I2tURSupI2tRec", r.I2tURSupI2tRec);
    w.P("IsVerifIcu", r.IsVerifIcu);
    w.P("FncInter", r.FncInter);
    if (v55) {
        w.P("ModeSelI", r.ModeSelI);
        w.P("ModeSelDDR", r.ModeSelDDR);
        w.P("KNeuCharge", r.KNeuCharge);
        w.P("TauxHarmo", r.TauxHarmo);
        w.P("CirBoucle", r.CirBoucle);
        w.P("TLongRetard", r.TLongRetard);
        w.P("Arme", r.Arme);
        w.P("CableCodeConstTKR", r.CableCodeConstTKR);
        w.P("IsSelLogic", r.IsSelLogic);
        w.P("T2Logic", r.T2Logic);
        w.P("T3Logic", r.T3Logic);
        w.P("K52G", r.K52G);
        w.P("SPhNorme", r.SPhNorme);
        w.P("SNeNorme", r.SNeNorme);
        w.P("SPeNorme", r.SPeNorme);
        w.P("SMinNorme", r.SMinNorme);
        w.P("CodePays", r.CodePays);
        w.P("IsImportV54", r.IsImportV54);
        w.P("IDPuisStd", r.IDPuisStd);
        w.P("Rendement", r.Rendement);
        w.P("ContenuRecepteur", r.ContenuRecepteur);
    }
    if (v56) {
        w.P("CirCalcule", r.CirCalcule);
        w.P("CirVariateur", r.CirVariateur);
        // The PasLR and PasCR settings follow one pattern: NoCran and Cran of RiPrim, then NoCran
        // of RiFin and of Rt. The instantaneous and DDR entries close the list.
        w.P("NoCranPasLRiPrim", r.RegCrans.NoCranPasLRiPrim);
        w.P("CranPasLRiPrim", r.RegCrans.CranPasLRiPrim);
        w.P("NoCranPasLRiFin", r.RegCrans.NoCranPasLRiFin);
        w.P("NoCranPasLRt", r.RegCrans.NoCranPasLRt);
        w.P("NoCranPasCRiPrim", r.RegCrans.NoCranPasCRiPrim);
        w.P("CranPasCRiPrim", r.RegCrans.CranPasCRiPrim);
        w.P("NoCranPasCRiFin", r.RegCrans.NoCranPasCRiFin);
        w.P("NoCranPasCRt", r.RegCrans.NoCranPasCRt);
        w.P("NoCranPasInst", r.RegCrans.NoCranPasInst);
        w.P("NoCranPasDDRi", r.RegCrans.NoCranPasDDRi);
        w.P("NoCranPasDDRt", r.RegCrans.NoCranPasDDRt);
    }
    // Back outside the version blocks: the CirVital lines come for every version and every
    // receiver type.
    w.P("IsVital", r.CirVital.IsVital);
    w.P("DureeIncendie", r.CirVital.DureeIncendie);
    w.P("TempIncendie", r.CirVital.TempIncendie);
    w.P("LongVital", r.CirVital.LongVital);
    w.P("VitalCir", r.CirVital.VitalCir);
    w.P("VitalCable", r.CirVital.VitalCable);
    w.P("VitalRecepteur", r.CirVital.VitalRecepteur);
    w.P("VitalAlimSecurite", r.CirVital.VitalAlimSecurite);
    w.P("VitalIsolation", r.CirVital.VitalIsolation);
    w.P("VitalDureeFonct", r.CirVital.VitalDureeFonct);
    w.P("VitalDU", r.CirVital.VitalDU);
    // The circuit's Joule-loss study, fetched for the lines that need it.
    TPertesJoule pj{};
    // For keys alone the study is not fetched and `pj` keeps its initial state, yet the lines
    // below still run so that their keys are given. When values are wanted `jouleLosses` must hold
    // a function, since calling an empty `std::function` throws.
    if (!w.KeysOnly())
        jouleLosses(r, pj);
    w.P("IsPJActiver", pj.IsPJActiver);
    w.P("AugmenterSph", pj.AugmenterSph);
    w.P("FacteurPerte", pj.FacteurPerte);
    w.P("TauxAccroissementElec", pj.TauxAccroissementElec);
    w.P("CodeCableOptimise", pj.CodeCableOptimise);
    w.P("DiminutionPertes", pj.DiminutionPertes);
    // The index stands both in the key and in the call, so the two change together. `at(2)` is
    // also evaluated when only keys are asked for, so the element must exist in a `pj` that nobody
    // has filled.
    w.P("CumulPJSectionBasePrix[2]", pj.CumulPJSectionBasePrix.at(2));
    w.P("PrixElectricite", pj.PrixElectricite);
    w.P("PrixElectriciteTauxAugmAnnuel", pj.PrixElectriciteTauxAugmAnnuel);
    w.P("CumulPJSectionOptimiseePrix[2]", pj.CumulPJSectionOptimiseePrix.at(2));
    w.P("AnneeMax", pj.AnneeMax);
    w.P("PuissanceJouleMoyenneAnneeMaxBase", pj.PuissanceJouleMoyenneAnneeMaxBase);
    w.P("PuissanceJouleMoyenneAnneeMaxOptimisee", pj.PuissanceJouleMoyenneAnneeMaxOptimisee);
    if (v57) {
        // The same field as the IsVerifIcu line written earlier for every version. The "#" makes
        // this a separate key, so from 5.7 on the value appears twice.
        w.P("#IsVerifIcu", r.IsVerifIcu);
        w.P("IsPEAccole", r.IsPEAccole);
        w.P("IsDesequilibre", r.IsDesequilibre);
        w.P("*RegleParConsole", r.RegleParConsole);
        w.P("PuisCir", r.PuisCir);
    }
    if (v571) {
        w.P("Ik3Min", r.DataASI.Ik3Min);
        w.P("IsOnASI", r.DataASI.IsOnASI);
        w.P("SelectiviteASI", r.DataASI.SelectiviteASI);
        w.P("nILimSelASI", r.DataASI.nILimSelASI);
        w.P("tSelASI", r.DataASI.tSelASI);
        w.P("ModI3Max", r.DataASI.ModeFncASI.ModI3Max);
        w.P("ModI2Max", r.DataASI.ModeFncASI.ModI2Max);
        w.P("ModI1Max", r.DataASI.ModeFncASI.ModI1Max);
        w.P("ModIFMax", r.DataASI.ModeFncASI.ModIFMax);
        w.P("ModI3Min", r.DataASI.ModeFncASI.ModI3Min);
        w.P("ModI2Min", r.DataASI.ModeFncASI.ModI2Min);
        w.P("ModI1Min", r.DataASI.ModeFncASI.ModI1Min);
        w.P("ModIFMin", r.DataASI.ModeFncASI.ModIFMin);
    }
    // Depends on no version, and therefore stands between the blocks rather than inside one.
    w.P("FireSafety", r.FireSafety);
    if (v58) {
        w.P("TypeResTerre", r.ReseauTerre.TypeResTerre);
    }
    if (earthCopper) {
        // CPP1, CPP2 and CP hold fields of the same names, so the prefix in the key is what tells
        // their lines apart. A 5.8 project with another earth network type has the TypeResTerre
        // line and none of these.
        w.P("CPP1_Long", r.ReseauTerre.CPP1.Long);
        w.P("CPP1_Nbre", r.ReseauTerre.CPP1.Nbre);
        w.P("CPP1_SectionCu", r.ReseauTerre.CPP1.SectionCu);
        w.P("CPP1_XTeParM", r.ReseauTerre.CPP1.XTeParM);
        w.P("CPP2_Long", r.ReseauTerre.CPP2.Long);
        w.P("CPP2_Nbre", r.ReseauTerre.CPP2.Nbre);
        w.P("CPP2_SectionCu", r.ReseauTerre.CPP2.SectionCu);
        w.P("CPP2_XTeParM", r.ReseauTerre.CPP2.XTeParM);
        w.P("CP_Long", r.ReseauTerre.CP.Long);
        w.P("CP_Nbre", r.ReseauTerre.CP.Nbre);
        w.P("CP_SectionCu", r.ReseauTerre.CP.SectionCu);
        w.P("CP_XTeParM", r.ReseauTerre.CP.XTeParM);
        w.P("SteTheo", r.ReseauTerre.SteTheo);
        w.P("Rte", r.ReseauTerre.Rte);
        w.P("Xte", r.ReseauTerre.Xte);
    }
    // Comes after the `v58` blocks although 5.7 index 2 is the earlier version: the place in the
    // dump decides, not the version. In such a 5.7 project these two lines directly follow
    // FireSafety.
    if (v572) {
        w.P("IsDeuxConParPole", r.IsDeuxConParPole);
        w.P("DeltaUV", r.DeltaUV);
    }
}

} // namespace fer
