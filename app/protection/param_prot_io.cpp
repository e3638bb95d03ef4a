/*
 * Copies a protection's data between the stored records and the flat TParamProt that a choice
 * works on. InitParamProt resets the working record, takes some values from the circuit, fills the
 * rest from that circuit or from one side of a board, then computes the required current IRef.
 * EcritParamProt sends results back to the same place, so both calls need the same isTab and
 * normal. Fewer fields are written than read: inputs such as the protection kind and the
 * residual-current code stay as stored.
 */
#include "protection/param_prot_io.h"

#include "catalogues/arrondi_reglage.h"
#include "helpers/protection_kinds.h"
#include "protection/device_files.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The fields of one side of a board's incoming protection, by side.
#define FER_SIDE(rec, part, name) (normal ? (rec).part.name##N : (rec).part.name##S)
// Both macros paste N or S onto the field name and rely on a variable named normal in the function
// around them: TabEx with CalBloc gives TabEx.CalBlocN or TabEx.CalBlocS. The do-while makes the
// assignment a single statement, so it also fits under an if without braces.
#define FER_SET_SIDE(rec, part, name, value)                                                                           \
    do {                                                                                                               \
        if (normal)                                                                                                    \
            (rec).part.name##N = (value);                                                                              \
        else                                                                                                           \
            (rec).part.name##S = (value);                                                                              \
    } while (false)

// Fields not filled here, among them Icu1TN, SelRenf, InNominalDeclasse, IFaultMax and Icn, keep
// the defaults that InitParamProt has just set.
void ReadBoardSide(bool normal, const TRecTab& tab, TParamProt& p)
{
    p.RepereParent = QStringLiteral("Tableau ") + tab.TabData.RepTab.text();
    p.TypeRecept = 6;
    p.IsVerifiIcu = tab.IsVerifIcu;
    p.IsCalcCI = tab.IsCalcCI;
    p.CalBlocCoupure = FER_SIDE(tab, TabEx, CalBloc);
    p.RefInt = FER_SIDE(tab, NSData, RefInterne).text();
    p.TypeProtBase = FER_SIDE(tab, TabData, ProtTab);
    p.PolesDec = FER_SIDE(tab, NSData, PolProt);
    p.FicConstr = FER_SIDE(tab, NSData, FicConstT).text();
    // The side letter sits inside this name, not at its end, so the macros cannot build it. The
    // family names below are spelled out for the same reason.
    p.TypeMagnet = normal ? tab.NSData.MagnetiqueNTab : tab.NSData.MagnetiqueSTab;
    p.IcuNom = FER_SIDE(tab, HorsData, PdCNominal_);
    // Converted from kA to A: 12.5 becomes 12500.
    p.IpLimAmont = FER_SIDE(tab, TabEx, IpLim) * 1000;
    p.IcuIT = FER_SIDE(tab, HorsData, PdCMonoIT_);
    p.UColIcu1TN = FER_SIDE(tab, HorsData, UColPdC1TN_);
    p.CalCC = FER_SIDE(tab, NSData, CalProt);
    p.IrCC = FER_SIDE(tab, NSData, INCCProt);
    p.IInstantane = FER_SIDE(tab, TabEx, IInstant);
    p.IInstOnOff = FER_SIDE(tab, TabEx, IInstantOnOff);
    p.IsProtForce = FER_SIDE(tab, NSData, ProtecForce);
    p.RefC = (normal ? tab.NSData.FamProtN1 : tab.NSData.FamProtS1).text();
    p.RefD = (normal ? tab.NSData.FamProtN2 : tab.NSData.FamProtS2).text();
    p.RefR = (normal ? tab.NSData.FamProtN3 : tab.NSData.FamProtS3).text();
    p.ModeChoixProt = FER_SIDE(tab, NSData, ModeChoixProtec);
    p.InSurch = FER_SIDE(tab, NSData, InSurchProt);
    p.ProtecUC = FER_SIDE(tab, TabData, ProtUC);
    p.IrDiff = FER_SIDE(tab, NSData, IrDiffT);
    p.TempDiff = FER_SIDE(tab, NSData, TempoDiffT);
    p.DDRSelecRequis = FER_SIDE(tab, NSData, IsDDRRetarde);
    // Needs TypeProtBase, read above. The masked flag stays in the working record: WriteBoardSide
    // does not store it, so a kind that is no breaker does not erase the board's own flag.
    p.IsCCSeleRequis = FER_SIDE(tab, NSData, IsCCRetarde) && IsBreakerKind(p.TypeProtBase);
    p.TempoCC = FER_SIDE(tab, NSData, TempoT);
    p.ColIcuNom = FER_SIDE(tab, HorsData, ColPdCNominal_);
    p.ColIcuIT = FER_SIDE(tab, HorsData, ColPdCIT_);
    p.ColIcu1TN = FER_SIDE(tab, HorsData, ColPdC1TN_);
    p.IsDDRSepare = FER_SIDE(tab, TabEx, DDRSepare);
    p.CalibreDeclasse = normal ? tab.CalibreDeclasseN : tab.CalibreDeclasseS;
    p.IsInParal = normal ? tab.IsFusInParalN : tab.IsFusInParalS;
    p.KDeclTemp = normal ? tab.KDeclFusN : tab.KDeclFusS;
    const TDataCompApp comp = normal ? tab.DataComplementN : tab.DataComplementS;
    p.BlocLimiteur = comp.ProtBlocLimiteur;
    p.Techno = comp.ProtTechnologie;
    p.Declencheur = comp.ProtDeclencheur;
    p.Differentiel = comp.ProtDifferentiel;
    p.TLongRetard = normal ? tab.TLongRetardN : tab.TLongRetardS;
    p.ProtArcFault = normal ? tab.ProtArcFaultN : tab.ProtArcFaultS;
    p.ProtArcFaultType = normal ? tab.ProtArcFaultTypeN : tab.ProtArcFaultTypeS;
    p.PdF = FER_SIDE(tab, TabEx, PdFDisj);
}

void WriteBoardSide(bool normal, TRecTab& tab, const TParamProt& p)
{
    FER_SET_SIDE(tab, TabEx, CalBloc, float(p.CalBlocCoupure));
    FER_SIDE(tab, NSData, RefInterne).setText(p.RefInt.left(25));
    FER_SET_SIDE(tab, NSData, PolProt, p.PolesDec);
    FER_SIDE(tab, NSData, FicConstT).setText(p.FicConstr);
    if (normal)
        tab.NSData.MagnetiqueNTab = p.TypeMagnet;
    else
        tab.NSData.MagnetiqueSTab = p.TypeMagnet;
    FER_SET_SIDE(tab, HorsData, PdCNominal_, p.IcuNom);
    FER_SET_SIDE(tab, HorsData, PdCMonoIT_, p.IcuIT);
    FER_SET_SIDE(tab, NSData, CalProt, p.CalCC);
    FER_SET_SIDE(tab, NSData, INCCProt, float(p.IrCC));
    // With the on/off flag set, 0 is stored whatever the working value: 4000 goes back as 0 and is
    // not found again at the next reading.
    FER_SET_SIDE(tab, TabEx, IInstant, p.IInstOnOff ? 0.0f : float(p.IInstantane));
    FER_SET_SIDE(tab, TabEx, IInstantOnOff, p.IInstOnOff);
    FER_SET_SIDE(tab, NSData, ProtecForce, p.IsProtForce);
    (normal ? tab.NSData.FamProtN1 : tab.NSData.FamProtS1).setText(p.RefC);
    (normal ? tab.NSData.FamProtN2 : tab.NSData.FamProtS2).setText(p.RefD);
    (normal ? tab.NSData.FamProtN3 : tab.NSData.FamProtS3).setText(p.RefR);
    FER_SET_SIDE(tab, NSData, ModeChoixProtec, p.ModeChoixProt);
    FER_SET_SIDE(tab, NSData, InSurchProt, float(p.InSurch));
    FER_SET_SIDE(tab, NSData, IrDiffT, p.IrDiff);
    // Both delays shrink from 32 to 16 bits here, so they have to stay within 32767.
    FER_SET_SIDE(tab, NSData, TempoDiffT, std::int16_t(p.TempDiff));
    FER_SET_SIDE(tab, NSData, TempoT, std::int16_t(p.TempoCC));
    FER_SET_SIDE(tab, TabEx, DDRSepare, p.IsDDRSepare);
    FER_SET_SIDE(tab, TabEx, PdFDisj, p.PdF);
    if (normal)
        tab.CalibreDeclasseN = p.CalibreDeclasse;
    else
        tab.CalibreDeclasseS = p.CalibreDeclasse;
    // Edited as a copy and put back whole, so members of TDataCompApp not named here keep their
    // values.
    TDataCompApp comp = normal ? tab.DataComplementN : tab.DataComplementS;
    comp.ProtTechnologie = p.Techno;
    // Bounded before the cast, which would otherwise wrap: 300 is stored as 255 rather than 44,
    // and −1 as 0 rather than 255.
    comp.ProtDeclencheur = std::uint8_t(std::clamp<int>(p.Declencheur, 0, 255));
    comp.ProtDifferentiel = p.Differentiel;
    comp.ProtBlocLimiteur = p.BlocLimiteur;
    if (normal) {
        tab.DataComplementN = comp;
        tab.TLongRetardN = p.TLongRetard;
        tab.ProtArcFaultN = p.ProtArcFault;
        tab.ProtArcFaultTypeN = p.ProtArcFaultType;
    } else {
        tab.DataComplementS = comp;
        tab.TLongRetardS = p.TLongRetard;
        tab.ProtArcFaultS = p.ProtArcFault;
        tab.ProtArcFaultTypeS = p.ProtArcFaultType;
    }
}

#undef FER_SIDE
#undef FER_SET_SIDE

// ifMaxAmont is the one value that does not come from the circuit; the caller supplies it, and a
// board ignores it.
void ReadCircuit(const TRecCir& cir, TParamProt& p, float ifMaxAmont)
{
    p.RepereParent = cir.DataSais.RepCir.text();
    p.TypeRecept = cir.DataSais.TypRecepteur;
    p.IsVerifiIcu = cir.IsVerifIcu;
    p.IsCalcCI = cir.IsCalcCI;
    p.CalBlocCoupure = cir.ConfHarmoV5.CalBlocCoupure;
    p.RefInt = cir.DataForc.RefInterne.text();
    p.TypeProtBase = cir.DataSais.ProtBase;
    p.PolesDec = cir.CtrlX1.ProtNeutre;
    p.FicConstr = cir.CtrlX1.FicConst.text();
    p.TypeMagnet = cir.DataResult.Magnetique;
    p.IcuNom = cir.CtrlX1.PCProtection;
    p.IpLimAmont = cir.CirConformite.IpLimAmont * 1000;
    p.IcuIT = cir.CirConformite.PdCMonoDJ;
    p.UColIcu1TN = cir.CirConformite.UColPdC1TN;
    p.Icu1TN = cir.Icu1TN;
    p.CalCC = cir.DataForc.ProtCalibre;
    p.IrCC = cir.DataForc.INCC;
    p.IInstantane = cir.CirEx.IInstant;
    p.IInstOnOff = cir.CirEx.IInstantOnOff;
    p.ModeChoixProt = cir.CtrlX1.ModeChoixProtec;
    // Needs ModeChoixProt from the line above. Mode 2 raises the forced flag even when the
    // record's is false, and WriteCircuit then stores it in ProtecForce unless the choice has
    // cleared it. A board takes its flag as stored.
    p.IsProtForce = cir.DataForc.ProtecForce || p.ModeChoixProt == 2;
    p.RefC = cir.DataForc.ProtFamille1.text();
    p.RefD = cir.DataForc.ProtFamille2.text();
    p.RefR = cir.DataForc.ProtFamille3.text();
    p.InSurch = cir.DataForc.INSUR;
    p.ProtecUC = cir.DataSais.ProtUC;
    p.IrDiff = cir.CtrlX1.zzIrDiff;
    p.TempDiff = cir.CtrlX1.zzTempoDiff;
    p.DDRSelecRequis = cir.CtrlX1.IsDDRRetarde;
    p.IsCCSeleRequis = cir.CtrlX1.IsCCRetarde && IsBreakerKind(p.TypeProtBase);
    p.TempoCC = cir.CtrlX1.Tempo;
    p.ColIcuNom = cir.CirConformite.ColPdCNominal;
    p.ColIcuIT = cir.CirConformite.ColPdCIT;
    p.ColIcu1TN = cir.CirConformite.ColPdC1TN;
    p.IsDDRSepare = cir.ConfHarmoV5.DDRSepare;
    p.SelRenf = cir.CirConformite.TypeProtCC;
    p.CalibreDeclasse = cir.CalibreDeclasse;
    p.InNominalDeclasse = cir.InNominalDeclasse;
    p.IFaultMax = ifMaxAmont;
    p.IsInParal = cir.IsFusInParal;
    p.KDeclTemp = cir.KDeclFus;
    p.BlocLimiteur = cir.DataComplement.ProtBlocLimiteur;
    p.Techno = cir.DataComplement.ProtTechnologie;
    p.Declencheur = cir.DataComplement.ProtDeclencheur;
    p.Differentiel = cir.DataComplement.ProtDifferentiel;
    p.TLongRetard = cir.TLongRetard;
    p.ProtArcFault = cir.ProtArcFault;
    p.ProtArcFaultType = cir.ProtArcFaultType;
    p.PdF = cir.CirEx.PdFDisj;
    p.Icn = cir.CtrlX1.Icn;
    p.IcuAsso400V = cir.CtrlX1.IcuAsso400V;
    p.IcuNomVerifIcu = cir.PCProtectionVerifIcu;
}

// The manufacturer file name is not written, unlike for a board, so a change to p.FicConstr does
// not reach the circuit from here. Icn, IcuAsso400V and the column codes are likewise read but not
// written.
void WriteCircuit(TRecCir& cir, const TParamProt& p)
{
    cir.CtrlX1.ModeChoixProtec = p.ModeChoixProt;
    cir.CtrlX1.ProtNeutre = p.PolesDec;
    cir.CtrlX1.Tempo = std::int16_t(p.TempoCC);
    cir.CtrlX1.PCProtection = p.IcuNom;
    cir.PCProtectionVerifIcu = float(p.IcuNomVerifIcu);
    cir.CirEx.PdFDisj = p.PdF;
    cir.CirConformite.PdCMonoDJ = p.IcuIT;
    cir.Icu1TN = float(p.Icu1TN);
    cir.DataResult.Magnetique = p.TypeMagnet;
    cir.CtrlX1.zzIrDiff = p.IrDiff;
    cir.CtrlX1.zzTempoDiff = std::int16_t(p.TempDiff);
    cir.ConfHarmoV5.DDRSepare = p.IsDDRSepare;
    cir.DataForc.RefInterne.setText(p.RefInt.left(25));
    cir.DataForc.ProtCalibre = p.CalCC;
    cir.ConfHarmoV5.CalBlocCoupure = float(p.CalBlocCoupure);
    cir.DataForc.ProtFamille1.setText(p.RefC);
    cir.DataForc.ProtFamille2.setText(p.RefD);
    cir.DataForc.ProtFamille3.setText(p.RefR);
    cir.DataForc.INSUR = float(p.InSurch);
    cir.DataForc.INCC = float(p.IrCC);
    cir.CirEx.IInstant = p.IInstOnOff ? 0.0f : float(p.IInstantane);
    cir.CirEx.IInstantOnOff = p.IInstOnOff;
    cir.DataForc.ProtecForce = p.IsProtForce;
    cir.CirConformite.TypeProtCC = p.SelRenf;
    cir.CalibreDeclasse = p.CalibreDeclasse;
    cir.InNominalDeclasse = p.InNominalDeclasse;
    TDataCompApp comp = cir.DataComplement;
    comp.ProtTechnologie = p.Techno;
    comp.ProtDeclencheur = std::uint8_t(std::clamp<int>(p.Declencheur, 0, 255));
    comp.ProtDifferentiel = p.Differentiel;
    comp.ProtBlocLimiteur = p.BlocLimiteur;
    cir.DataComplement = comp;
    cir.TLongRetard = p.TLongRetard;
    cir.ProtArcFault = p.ProtArcFault;
    cir.ProtArcFaultType = p.ProtArcFaultType;
}

} // namespace

// The circuit matters for a board too: the minimum rating, contents, harmonic type and IBC are
// taken from it, and its KSurC may be changed.
void InitParamProt(bool isTab, bool normal, TRecCir& cir, const TRecTab& tab, TParamProt& p,
                  const TTabOptions& options, float ifMaxAmont)
{
    // Full reset, so nothing from an earlier choice survives in the fields that the selected
    // reader leaves out.
    p = TParamProt{};
    p.CalibreMini = cir.DataHors.MinProt;
    p.Contenu = cir.DataSais.CabContenu;
    p.TypeHarmon = cir.DataSais.TypeHarmoniq;
    p.TabOptions = options;
    if (isTab)
        ReadBoardSide(normal, tab, p);
    else
        ReadCircuit(cir, p, ifMaxAmont);
    // A factor of 0 would make the product below 0. The 1 is written into the circuit itself, so
    // later users of KSurC see it too.
    if (!(cir.DataHors.KSurC != 0))
        cir.DataHors.KSurC = 1;
    const double ibc = cir.DataResult.IBC;
    // A board with PosThermique 3 takes IBC as it stands, with neither KSurC nor ArrondiReglage.
    // Otherwise an IBC of 80 and a KSurC of 1.25 send 100 to ArrondiReglage, along with the
    // circuit's own ProtBase, even for a board.
    if (isTab && cir.PosThermique == 3)
        p.IRef = ibc;
    else
        p.IRef = ArrondiReglage(cir.DataSais.ProtBase, false, ibc * double(cir.DataHors.KSurC), 0);
}

// For a board the circuit is left untouched. IRef, CalibreMini, Contenu and TypeHarmon have no way
// back into either record.
void EcritParamProt(bool isTab, bool normal, TRecCir& cir, TRecTab& tab, const TParamProt& p)
{
    if (isTab)
        WriteBoardSide(normal, tab, p);
    else
        WriteCircuit(cir, p);
}

} // namespace fer
