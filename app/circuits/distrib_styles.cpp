// Boards, LV/LV transformers, sub-busbars and busbar trunkings initialised
// from the distribution part of a style; associated circuits to and from the
// diagram entries of a style; the register of style names.
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"
#include "document/project_document.h"

#include <cstring>

namespace fer {

namespace {

constexpr int32_t kRecordSignature = 0x24524424; // "$DR$"
constexpr float kMinTransformerPower = 0.0f;

// The value to store in a field that holds `field`, by its init mode: 1 the
// style's, 2 the default, 3 the style's without a previous item, 4 the style's
// where `mode4` allows it. The fields are members of packed records: they are
// passed and stored back by value.
template <typename T, typename V, typename D>
T ByMode(T field, TInitial mode, V styleValue, D defaultValue, bool predExiste, bool mode4 = false)
{
    // With a field of 0.5, a style value of 0.8 and a default of 1.0, mode 1 gives 0.8 and mode 2
    // gives 1.0; mode 3 gives 0.5 when predExiste is true and 0.8 otherwise; mode 4 gives 0.8 only
    // with mode4 true. Other modes, 0 included, keep 0.5.
    switch (mode) {
    case 1: return T(styleValue);
    case 2: return T(defaultValue);
    case 3: return predExiste ? field : T(styleValue);
    case 4: return mode4 ? T(styleValue) : field;
    default: return field;
    }
}

void ByModeBool(Bool8& field, TInitial mode, bool styleValue, bool defaultValue, bool predExiste)
{
    field = ByMode(bool(field), mode, styleValue, defaultValue, predExiste);
}

// The derating options and the diagram's earth bar and terminal blocks of a
// board or a trunking, from the style.
template <typename R>
void DeratingAndDiagramByMode(R& rec, const TDistribStyle& d, bool predExiste)
{
    // The default that mode 2 writes is 1 for the five values and false for the four flags. None
    // of these calls passes mode4, so a setting in mode 4 changes nothing here.
    rec.TabOptions.LocDeclasstTh =
        ByMode(rec.TabOptions.LocDeclasstTh, d.InitTypDeclasstTh, d.kDeclasstTh, 1.0f, predExiste);
    rec.TabOptions.LocDeclasstFus =
        ByMode(rec.TabOptions.LocDeclasstFus, d.InitDeclasstFus, d.kDeclasstFus, 1.0f, predExiste);
    rec.TabOptions.LocTetaProtDis =
        ByMode(rec.TabOptions.LocTetaProtDis, d.InitTetaProtDis, d.TetaProtDis, 1, predExiste);
    rec.TabOptions.LocTetaProtPdj =
        ByMode(rec.TabOptions.LocTetaProtPdj, d.InitTetaProtPdj, d.TetaProtPdj, 1, predExiste);
    rec.IdxTempInter = ByMode(rec.IdxTempInter, d.InitTetaProtInter, d.TetaProtInter, 1, predExiste);
    ByModeBool(rec.Schematique.BarreTerre, d.InitBarreTerre, d.BarreTerre, false, predExiste);
    ByModeBool(rec.Schematique.BornierPuissance, d.InitBornierPuis, d.BornierPuissance, false, predExiste);
    ByModeBool(rec.Schematique.BornierPE, d.InitBornierPe, d.BornierPE, false, predExiste);
    ByModeBool(rec.Schematique.BornierAsso, d.InitBornierAsso, d.BornierAsso, false, predExiste);
}

// The terminal sections and the calculations asked for a board or a trunking, from the options.
template <typename R>
void CalculationOptions(R& rec, const TOptCalcul& opt)
{
    rec.BornesSectionMax = opt.BornesSectionMax;
    rec.IsCalcSI = bool(opt.OptCalc.IsCalcSI);
    rec.IsCalcDU = bool(opt.OptCalc.IsCalcDU);
    rec.IsCalcCI = bool(opt.OptCalc.IsCalcCI);
    rec.IsCalcCC = bool(opt.OptCalc.IsCalcCC);
}

} // namespace

void TStyleDef::InitTabWithStylePrim(const TStyle& leStyle, const TStyleValueSet& setB, uint8_t modeCir,
                                     bool predExiste, bool newCir, TRecTab& rec)
{
    const TDistribStyle& d = leStyle.ReceptTab;
    const TOptCalcul& opt = FCurDoc ? FCurDoc->FOptCalc : RecOptCalc;
    rec.DebR.Signature = kRecordSignature;
    rec.TabData.kFoistT =
        ByMode(rec.TabData.kFoistT, d.InitkFoison, d.KFoison, opt.OptBilanPuis.DefaultkFoist, predExiste);
    DeratingAndDiagramByMode(rec, d, predExiste);
    ByModeBool(rec.BornierN.CablageBorne, d.InitBornierArr, d.BornierArrive, false, predExiste);
    ByModeBool(rec.BornierS.CablageBorne, d.InitBornierArr, d.BornierArrive, false, predExiste);
    // BaseStd 6 gives record type 26 and BaseStd 9 gives 28. With another BaseStd, DebR.tRec stays
    // as the caller left it and only the fields common to both cases are filled.
    if (leStyle.BaseStd == 6) {
        rec.DebR.tRec = 26;
        // A modeCir of 1 or 2 selects the N pair of fields, any other value the S pair. The
        // references make the code below write to that pair alone; the other pair keeps its
        // values.
        const bool normal = modeCir == 1 || modeCir == 2;
        uint8_t& prot = normal ? rec.TabData.ProtTabN : rec.TabData.ProtTabS;
        uint8_t& protUC = normal ? rec.TabData.ProtUCN : rec.TabData.ProtUCS;
        // The protection is touched only for a new circuit and when setB holds the bit: 10 for the
        // N side, 14 for the S side. The bits for protUC are 11 and 15.
        if (setB.test(normal ? 10 : 14) && newCir) {
            prot = ByMode(prot, d.InitTyp, d.TypProt, 15, predExiste);
            // Zero is not kept as a protection type: a style value of 0 in mode 1, or a field of 0
            // left alone by mode 0, ends as 15.
            if (prot == 0)
                prot = 15;
        }
        if (setB.test(normal ? 11 : 15) && newCir)
            protUC = ByMode(protUC, d.InitProtUC, d.ProtUC, GetProtUCParDef(LRecFer.ProtUCParDef), predExiste);
        rec.HorsData.ASI_Oui = bool(d.AvecASI);
    } else if (leStyle.BaseStd == 9) {
        rec.DebR.tRec = 28;
        rec.BilanData.PTrBT = ByMode(rec.BilanData.PTrBT, d.InitPTrBT, d.PTrBT, kMinTransformerPower, predExiste);
        // The last argument lets mode 4 take the style's value here, as for UsTab and ContenuTab
        // below; PTrBT just above does not pass it and keeps its value in mode 4.
        rec.BilanData.UccTrBT = ByMode(rec.BilanData.UccTrBT, d.InitUccTrBT, d.UccTrBT, 0.0f, predExiste, true);
        rec.TabData.UsTab = ByMode(rec.TabData.UsTab, d.InitUsTab, d.UsTab, 0, predExiste, true);
        // Mode 4 has its own meaning for the neutral: the value comes from the document's DonDist
        // board. With no document set the field stays unchanged.
        if (d.InitTabNeutre == 4) {
            if (FCurDoc)
                rec.TabData.TabNeutre = FCurDoc->DonDist.Tab.TabData.TabNeutre;
        } else
            rec.TabData.TabNeutre = ByMode(rec.TabData.TabNeutre, d.InitTabNeutre, d.TabNeutre, 0, predExiste);
        uint8_t contenu = uint8_t(rec.HorsData.ContenuTab);
        contenu = ByMode(contenu, d.InitConducteurs, d.ConducteursDistrib, 0, predExiste, true);
        rec.HorsData.ContenuTab = TContenu(contenu);
        rec.HorsData.ASI_Oui = bool(d.AvecASI);
        // Only modes 1 and 2 act on TypeTransfo and Couplage. Mode 3 is shut out, so the style is
        // not applied even when there is no previous item.
        if (d.InitTypeTransfo == 1 || d.InitTypeTransfo == 2)
            rec.TypeTransfo = ByMode(rec.TypeTransfo, d.InitTypeTransfo, d.TypeTransfo, 0, predExiste);
        if (d.InitCouplageTr == 1 || d.InitCouplageTr == 2)
            rec.Couplage = ByMode(rec.Couplage, d.InitCouplageTr, d.CouplageTr, 0, predExiste);
        rec.CaractSource = 2;
    }
    CalculationOptions(rec, opt);
    rec.IdxTempInter = opt.OptCalcProt.IdxTempInter;
    rec.IsVerifIcu = bool(opt.OptCalc.IsVerifIcu) && !IsDCSupply();
    rec.ModeCalc = opt.OptBilanPuis.TypeCalculBP;
    if (FCurDoc)
        FCurDoc->ResolveBoardCatalogues(rec);
    rec.RecalculerMeA = true;
}

// Neither the style nor the modes are read, hence the unnamed parameters: each record gets the
// same starting values, with kFoistT taken from RecOptCalc even when a document is set.
void TStyleDef::InitJdbWithStylePrim(const TStyle&, const TStyleValueSet&, uint8_t, bool, bool, TRecTab& rec)
{
    rec.DebR.Signature = kRecordSignature;
    rec.DebR.tRec = 31;
    rec.TabData.kFoistT = RecOptCalc.OptBilanPuis.DefaultkFoist;
    rec.TabData.ProtTabN = 15;
    rec.TabData.ProtTabS = 15;
    rec.HorsData.ASI_Oui = false;
    rec.RecalculerMeA = true;
}

void TStyleDef::InitKanWithStylePrim(const TStyle& leStyle, const TStyleValueSet&, bool predExiste, bool, TRecKan& rec)
{
    const TDistribStyle& d = leStyle.ReceptTab;
    const TOptCalcul& opt = FCurDoc ? FCurDoc->FOptCalc : RecOptCalc;
    // Only BaseStd 7 writes the signature and record type 27; otherwise DebR is left as the caller
    // passed it.
    if (leStyle.BaseStd == 7) {
        rec.DebR.Signature = kRecordSignature;
        rec.DebR.tRec = 27;
        rec.KanData.KFoistK =
            ByMode(rec.KanData.KFoistK, d.InitkFoison, d.KFoison, RecOptCalc.OptBilanPuis.DefaultkFoist, predExiste);
        rec.KanData.KTKan = ByMode(rec.KanData.KTKan, d.InitKTKan, d.KTKan, 1.0f, predExiste);
        rec.KanData.KNKan = ByMode(rec.KanData.KNKan, d.InitKNKan, d.KNKan, 1.0f, predExiste);
        rec.KanData.LongKan = ByMode(rec.KanData.LongKan, d.InitLongKan, d.LongKan, 0, predExiste);
        rec.KanData.TypDistrKan =
            ByMode(rec.KanData.TypDistrKan, d.InitDistributionKan, d.DistributionKan, 1, predExiste);
        rec.KanData.PoseKan = ByMode(rec.KanData.PoseKan, d.InitDispositionKan, d.DispositionKan, 1, predExiste);
        DeratingAndDiagramByMode(rec, d, predExiste);
        ByModeBool(rec.Bornier.CablageBorne, d.InitBornierArr, d.BornierArrive, false, predExiste);
        CalculationOptions(rec, opt);
        rec.KNeuCharge = 1.0f;
    } else {
        rec.KanData.KFoistK = RecOptCalc.OptBilanPuis.DefaultkFoist;
        rec.KNeuCharge = rec.KanData.KTKan = rec.KanData.KNKan = 1.0f;
        if (FCurDoc) {
            rec.TabOptions.LocDeclasstTh = opt.OptCalcProt.kDeclasstTh;
            rec.TabOptions.LocDeclasstFus = opt.OptCalcProt.kDeclasstFus;
            rec.TabOptions.LocTetaProtDis = opt.OptCalcProt.TetaProtDis;
            rec.TabOptions.LocTetaProtPdj = opt.OptCalcProt.TetaProtPdj;
        }
    }
    rec.ModeCalc = opt.OptBilanPuis.TypeCalculBP;
    rec.RecalculerMeA = true;
}

// Fills a whole circuit record from entry `no` of the style's diagram. The record is zeroed first,
// so its earlier contents are lost and fields not assigned below stay 0. Numbers run from 1 to
// kStyleDiagramCircuits, and 1 reads Data[0]. A number outside that range gives a record that
// holds only the signature.
void TStyleDef::Style2CirAss(const TStyle& leStyle, int no, TRecCir& result, bool forPos)
{
    std::memset(&result, 0, sizeof result);
    result.DebR.Signature = kRecordSignature;
    if (no < 1 || no > kStyleDiagramCircuits)
        return;
    const TDataExt& e = leStyle.ExSchema.Data[no - 1];
    TCirDataSais& ds = result.DataSais;
    ds.RepCir.setText(e.RepCir.text());
    ds.zDesiCir.setText(e.Designation.text());
    ds.NbRecept = e.NbRecept;
    // The first non-zero source wins: TypRecepteur, then TypeColRecept, then the style's BaseStd
    // if it is above 10, else 11. With both entry fields at 0, a BaseStd of 14 gives 14 and a
    // BaseStd of 6 gives 11.
    uint8_t kind = e.TypRecepteur;
    if (kind == 0)
        kind = e.TypeColRecept;
    if (kind == 0)
        kind = leStyle.BaseStd > 10 ? leStyle.BaseStd : 11;
    ds.TypRecepteur = kind;
    ds.Style.setText(TypRecepteur2StyleStd(kind).left(25));
    result.DebR.tRec = kind;
    ds.TypCable.setText(e.TypeCable.text());
    ds.AmeCable = e.AmeCable;
    ds.Longueur = e.LongueurCir;
    ds.Pose.setText(e.ModePose.text());
    result.DataResult.NbCab = e.nbCables;
    result.DataForc.ProtFamille1.setText(e.Protection.text());
    result.CtrlX1.Contacteur.setText(e.Contacteur.text());
    result.CtrlX1.RelaisTh.setText(e.RelaisTh.text());
    ds.Consommation.setText(e.Consommation.text());
    result.DataResult.Cable.setText(e.Cable.text());
    result.DataResult.Neutre.setText(e.NEUTRE.text());
    result.DataResult.PE.setText(e.PE.text());
    std::memcpy(&result.Img, &e.Img, sizeof(TInsertImg));
    result.CodeCPRCable = e.CodeCPR;
    result.CodeCPRCableForce = bool(e.CodeCPRForce);
    result.CirInterne = bool(e.Interne);
    result.CirAttr1 = e.Attr1;
    result.CirAttr2 = e.Attr2;
    result.CirAttr3 = e.Attr3;
    if (!result.Img.FileName.isEmpty()) {
        float sx = 1, sy = 1;
        DefaultPictureScale(sx, sy);
        // A scale of 0 counts as not set, and each axis is handled alone: with ProportionX at 0.5
        // and ProportionY at 0, X stays 0.5 and Y takes the default.
        if (result.Img.ProportionX == 0)
            result.Img.ProportionX = sx;
        if (result.Img.ProportionY == 0)
            result.Img.ProportionY = sy;
        // The bits are added with OR, so with the 8 set further down a circuit with a picture ends
        // at 10 and one without at 8.
        result.DataUnif.WfStPage |= 2;
    }
    result.CirOptions.NbCondSup = e.NbCondSup;
    result.Bornier.CablageBorne = bool(e.CablageBorne);
    result.Bornier.NbBornesSup = e.NbBornesSup;
    // With forPos the offset from m_CirPrinc keeps its sign: entry 2 with m_CirPrinc at 3 gives
    // -1, and entry 3 itself gives 0. Otherwise kind 12 gets 1 and the other kinds keep the 0 from
    // the clearing.
    if (forPos)
        result.DataUnif.PosCirAss = int8_t(no - leStyle.ExSchema.m_CirPrinc);
    else if (kind == 12)
        result.DataUnif.PosCirAss = 1;
    result.DataHors.RepPh.setText(e.RepPh.text());
    std::memcpy(result.DataUnif.Symboles, leStyle.ExSchema.Symboles[no - 1], 10);
    result.DataUnif.WfStPage |= 8;
    std::memcpy(&result.Textes, &e.Textes, sizeof(TTextes));
}

// Ties an associated circuit to its board, busbar and fed name. It has to run after Style2CirAss,
// which clears the record and would wipe these four fields. The names are cut to 25 characters.
void TStyleDef::AfterInitCirAss(TRecCir& dCir, const QString& tabAmont, uint8_t modeCir, const QString& repAval,
                                const QString& jdbAmont)
{
    dCir.DataSais.TabAmont.setText(tabAmont.left(25));
    dCir.DataSais.JdbAmont.setText(jdbAmont.left(25));
    dCir.CtrlX2.RepAval.setText(repAval.left(25));
    dCir.DataSais.ModeCir = modeCir;
}

// Stores a circuit back into entry `no` of the style, the opposite way to Style2CirAss. A number
// outside 1 to kStyleDiagramCircuits leaves the style untouched. PosCirAss is not written, and
// m_CirPrinc keeps its value.
void TStyleDef::CirAss2Style(TStyle& leStyle, int no, const TRecCir& dCir)
{
    if (no < 1 || no > kStyleDiagramCircuits)
        return;
    TDataExt& e = leStyle.ExSchema.Data[no - 1];
    const TCirDataSais& ds = dCir.DataSais;
    e.RepCir.setText(ds.RepCir.text());
    e.Designation.setText(ds.zDesiCir.text());
    e.NbRecept = uint8_t(ds.NbRecept & 0xFF);
    e.TypeColRecept = ds.TypRecepteur;
    e.TypRecepteur = ds.TypRecepteur;
    e.TypeCable.setText(ds.TypCable.text());
    e.AmeCable = ds.AmeCable;
    e.LongueurCir = ds.Longueur;
    e.ModePose.setText(ds.Pose.text());
    e.nbCables = dCir.DataResult.NbCab;
    e.Protection.setText(dCir.DataForc.ProtFamille1.text());
    e.Contacteur.setText(dCir.CtrlX1.Contacteur.text());
    e.RelaisTh.setText(dCir.CtrlX1.RelaisTh.text());
    e.Consommation.setText(ds.Consommation.text());
    e.Cable.setText(dCir.DataResult.Cable.text());
    e.NEUTRE.setText(dCir.DataResult.Neutre.text());
    e.PE.setText(dCir.DataResult.PE.text());
    std::memcpy(&e.Textes, &dCir.Textes, sizeof(TTextes));
    std::memcpy(&e.Img, &dCir.Img, sizeof(TInsertImg));
    std::memcpy(leStyle.ExSchema.Symboles[no - 1], dCir.DataUnif.Symboles, 10);
}

// Resets the data of an associated circuit field by field instead of clearing the record, so that
// its mark, designation, texts, picture, symbols and Longueur survive. A new field that must not
// carry over has to be reset here too.
void TStyleDef::InitCirAssocPrim(TRecCir& c)
{
    TCirDataSais& ds = c.DataSais;
    ds.TypRecepteur = 11;
    ds.DistOrigine = 0;
    ds.ModeCir = 0;
    ds.CabContenu = TContenu::tcNeant;
    ds.ProtBase = ds.ProtUC = 0;
    ds.Dist1erRecep = 0;
    ds.DUmax = ds.KT = ds.KN = ds.KexP = ds.CosPhi = ds.kUtil = ds.KFoison = ds.KSimult = 0;
    TCirResultForc& f = c.DataForc;
    f.NBCPH = f.NBCN = f.NBCPE = 0;
    f.SPH = f.SN = f.SPE = 0;
    f.ProtCalibre = 0;
    f.INSUR = f.INCC = 0;
    // Only numbers are reset in the results: the Cable, Neutre and PE texts stay. So do Contacteur
    // and RelaisTh in CtrlX1, RepAval in CtrlX2 and RepPh in DataHors.
    TCirResultats& r = c.DataResult;
    r.NbCab = 0;
    r.IBC = r.SINR_ = r.IrthMax = r.DUTotal = r.IrMagMax = 0;
    r.Magnetique = r.Filiation = 0;
    r.ICCMaxAm = r.ICCMaxAv = 0;
    r.LChemin = 0;
    r.PrixLiaison = 0;
    r.EtatCir = 0;
    TCirCtrlX1& x1 = c.CtrlX1;
    x1.PCAssocie = x1.PCProtection = 0;
    x1.ICCCrLimite = 0;
    x1.tMaxProt = x1.Tempo = 0;
    x1.ProtNeutre = x1.SelTherm = 0;
    x1.zzIrDiff = 0;
    x1.zzTempoDiff = 0;
    x1.SelectDiff = 0;
    x1.LimSelect = 0;
    x1.zzLongSel = 0;
    x1.tUC = x1.tPH = x1.tPE = x1.tNE = 0;
    x1.ICC3 = x1.ID = x1.ICC1 = x1.ICC2Min = x1.ICC1max = 0;
    TCirCtrlX2& x2 = c.CtrlX2;
    x2.CosPhiD = x2.DUCir = x2.DUD = x2.IDsurIN = 0;
    x2.LargLiaison = 0;
    x2.PoidsLiaison = 0;
    x2.ULMaxi = 0;
    x2.hLiaison = 0;
    TCirDataHors& h = c.DataHors;
    h.IfMax = h.KSurC = 0;
    h.MinProt = 0;
    h.PhaseRaccordee = 0;
    h.SectionMin = 0;
}

void TStyleDef::MajUniqueNames(TAutoName& styleSet)
{
    // Clearing comes first so that names no longer in AllStyles drop out; each tab-separated name
    // is then registered as used.
    styleSet.Clear();
    const QStringList names = AllStyles().split(QLatin1Char('\t'));
    for (const QString& n : names)
        styleSet.SetUniqueName(n, true);
}

} // namespace fer
