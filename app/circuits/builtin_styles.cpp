// The built-in styles 1 to 15 and the distribution styles 26 to 28, composed
// at each use from the project's options and defaults (or the service's own).
#include "symbols/base_dao.h"
#include "circuits/style_dao.h"
#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/project_document.h"

#include <cstring>
#include <memory>

namespace fer {

namespace {

// These numbers are stored in Circuit.Contenu, compared by IsAFDVisible and cast to TContenu by
// CreateSymbDef, so they have to stay equal to the values of that type.
constexpr uint8_t tc3PT = 1, tc3PNT = 2, tc3PN = 4, tcPNT = 5, tcPN = 6, tc2PT = 9, tc1P = 10, tc1PT = 11;
// The board dataset declares no lower bound for the LV/LV transformer power.
constexpr float kMinTransformerPower = 0.0f;

// Rows are filled by position, so a field added here needs its value at the same place in each row
// below. Where hasCosPhi or hasStart is false, InitReceiverFamily skips the related values and the
// style keeps zeros in both the value and its Init field.
struct TKindValues {
    uint8_t contenu;
    uint8_t typProt;
    double calMin, calMinMarine;
    float sMin;
    bool hasCosPhi;
    float cosPhi, kUtil;
    bool hasStart; // IDIN and CosPhiD
    float idin, cosPhiD;
};

// Values of the receiver kinds 1 to 5 and 8 that differ.
const TKindValues* KindValues(uint8_t kind)
{
    static const TKindValues motor{tc3PT, 5, 0, 0, 2.5f, true, 0.86f, 0.9f, true, 7.0f, 0.3f};
    static const TKindValues socket{tcPNT, 2, 15, 10, 2.5f, true, 0.8f, 1.0f, false, 0, 0};
    // Read by position, this row gives kind 3 the contents tcPNT, protection type 2, a CalMin of
    // 10 (4 in a marine project), an SMin of 1.5, a CosPhi of 0.92, a kUtil of 1, an IDIN of 1 and
    // a CosPhiD of 0.52.
    static const TKindValues lighting{tcPNT, 2, 10, 4, 1.5f, true, 0.92f, 1.0f, true, 1.0f, 0.52f};
    static const TKindValues heating{tcPNT, 2, 15, 15, 2.5f, true, 1.0f, 1.0f, false, 0, 0};
    static const TKindValues misc{tc3PNT, 2, 15, 7, 2.5f, true, 0.8f, 1.0f, true, 1.0f, 0.3f};
    static const TKindValues capacitor{tc3PT, 1, 15, 15, 2.5f, false, 0, 1.0f, false, 0, 0};
    static const TKindValues board{tc3PNT, 1, 15, 4, 2.5f, true, 0.8f, 1.0f, false, 0, 0};
    static const TKindValues trunking{tc3PNT, 1, 15, 15, 2.5f, true, 0.8f, 1.0f, false, 0, 0};
    static const TKindValues transformer{tc3PT, 1, 16, 16, 2.5f, true, 0.8f, 1.0f, false, 0, 0};
    // The rows above are not declared in the order of the kinds: capacitor is 8, while board,
    // trunking and transformer are 6, 7 and 9. InitReceiverFamily takes the row without a test, so
    // it accepts 1 to 9 and nothing else.
    switch (kind) {
    case 1: return &motor;
    case 2: return &socket;
    case 3: return &lighting;
    case 4: return &heating;
    case 5: return &misc;
    case 6: return &board;
    case 7: return &trunking;
    case 8: return &capacitor;
    case 9: return &transformer;
    default: return nullptr;
    }
}

} // namespace

// The kind, the protection type and the contents must all qualify. Kind 2 with protection type 2
// and tcPNT passes; the same circuit on a DC supply has tc2PT and fails on the contents; kind 6
// with protection type 1 fails on the protection.
bool TStyleDef::IsAFDVisible(uint8_t baseStd, uint8_t typProt, uint8_t cabContenu)
{
    if (baseStd == 1 || baseStd == 8 || baseStd == 9)
        return false;
    if (typProt < 2 || typProt > 4)
        return false;
    return cabContenu == tcPNT || cabContenu == tcPN || cabContenu == tc1P || cabContenu == tc1PT;
}

// Writes both outputs or neither. On a refusal they keep what they held, so the builders clear the
// style beforehand and a zero then stands for "not required".
void TStyleDef::InitAFDD(uint8_t baseStd, uint8_t typProt, TInitial& initAFD, Bool8& afdRequis,
                         uint8_t cabContenu) const
{
    if (StandardAFDDRequis(Defaults().DefVar) && IsAFDVisible(baseStd, typProt, cabContenu)) {
        initAFD = 1;
        afdRequis = true;
    }
}

// Has to run after the memset, which would wipe the names, and before CircuitBlock, which copies
// StyleIdent into the designation. The BaseStd set here is also the kind that CreateSymbDef works
// from.
void TStyleDef::NameStyle(TStyle& s, int number)
{
    s.BaseStd = uint8_t(number);
    s.StyleName.setText(fer::BuiltInStyleName(number, true).left(36));
    s.StyleIdent.setText(fer::BuiltInStyleName(number, false).left(25));
    s.StyleBase.setText(s.StyleName.text());
}

// Copies values, so it belongs after the last change to Circuit, Recepteur and Cable: a later
// change would not reach the diagram data. Protection and ReceptTab are not read. Just Data[0] is
// cleared, which keeps what InitSJdBStd has already put in Data[1].
void TStyleDef::Style2DataExt(TStyle& aStyle)
{
    TDataExt& e = aStyle.ExSchema.Data[0];
    std::memset(&e, 0, sizeof e);
    e.Designation.setText(aStyle.Circuit.Des.text());
    e.NbRecept = aStyle.Recepteur.NbRecep;
    e.Consommation.setText(aStyle.Recepteur.Consom.text());
    e.TypeCable.setText(aStyle.Cable.TypCab.text());
    e.AmeCable = aStyle.Cable.AmeCab;
    e.LongueurCir = aStyle.Cable.Long;
    e.ModePose.setText(aStyle.Cable.Pose.text());
    e.NbCondSup = aStyle.Cable.NbCondSup;
    e.CablageBorne = bool(aStyle.Cable.CablageBorne);
    e.NbBornesSup = aStyle.Cable.NbBornesSup;
    e.Interne = bool(aStyle.Circuit.Interne);
    e.Attr1 = aStyle.Circuit.Attr1;
    e.Attr2 = aStyle.Circuit.Attr2;
    e.Attr3 = aStyle.Circuit.Attr3;
    e.nbCables = 1;
}

// Composes a ten-cell symbol line by describing the style as a temporary circuit and letting
// BuildCir work on it. The line is input and output: its cells seed the circuit and the result
// overwrites them. BaseStd, Circuit, Protection and, for kind 9, ReceptTab.TypeTransfo must be set
// before the call.
void TStyleDef::CreateSymbDef(uint8_t (&line)[10], const TStyle& aStyle)
{
    TBaseDAO& dao = StyleDao(FCurDoc);
    auto cir = std::make_unique<TRecCir>();
    std::memset(cir.get(), 0, sizeof(TRecCir));
    std::unique_ptr<TTRec> aval;
    // The DAO is shared with the services, so its downstream record is saved and cleared first.
    // Otherwise a kind other than 6, 7 and 9 would be composed with whatever record was left
    // there.
    auto* const previousAval = dao.PRecAval;
    dao.PRecAval = nullptr;
    const uint8_t kind = aStyle.BaseStd;
    if (kind == 6 || kind == 7 || kind == 9) {
        aval = std::make_unique<TTRec>();
        dao.PRecAval = aval.get();
    }
    // The services' downstream record is theirs again afterwards.
    struct TRestore {
        // The guard is declared after aval and is therefore destroyed before it: the DAO has its
        // old pointer back before the temporary record is freed, also when BuildCir throws.
        TBaseDAO& dao;
        decltype(dao.PRecAval) previous;
        ~TRestore() { dao.PRecAval = previous; }
    } restore{dao, previousAval};
    std::memcpy(cir->DataUnif.Symboles, line, 10);
    cir->DataSais.TypRecepteur = kind;
    cir->DataSais.ProtBase = aStyle.Protection.TypProt;
    cir->DataSais.ProtUC = aStyle.Protection.ProtUC;
    cir->DataSais.CabContenu = TContenu(aStyle.Circuit.Contenu);
    cir->CirVariateur = bool(aStyle.Circuit.Variateur);
    cir->CirAttr1 = aStyle.Circuit.Attr1;
    cir->CirAttr2 = aStyle.Circuit.Attr2;
    cir->CirAttr3 = aStyle.Circuit.Attr3;
    cir->DataUnif.WfStPage |= 8;
    // Types 6, 8 and 9 impose a second device of type 19, whatever TypeApp2 says. For other types
    // the style's own device counts if InitTypeApp2 is 1. The receiver builders below use types 1,
    // 2 and 5 with InitTypeApp2 at 2, so they get no second device here.
    const uint8_t pb = aStyle.Protection.TypProt;
    if (pb == 6 || pb == 8 || pb == 9) {
        cir->Appareil2Data.Appareil2Present = true;
        cir->Appareil2Data.TypeAppareil2 = 19;
    } else if (aStyle.Protection.InitTypeApp2 == 1) {
        cir->Appareil2Data.Appareil2Present = true;
        cir->Appareil2Data.TypeAppareil2 = aStyle.Protection.TypeApp2;
    }
    if (kind == 9 && aval)
        aval->Tab.TypeTransfo = aStyle.ReceptTab.TypeTransfo;
    QString removed;
    dao.BuildCir(*cir, true, removed, true);
    // The line's turn to the right (a busbar's), else its lowest non-blank cell.
    const TSymbolLine built = TSymbolLine::From(cir->DataUnif.Symboles);
    // Positions count from 1, and 0 means that no such object was found. The scan then goes back
    // from 10: with cells 1 to 4 filled and 5 to 10 blank it stops at 4. A wholly blank line stops
    // at 1, so the fallback stays within 1 to 10.
    int pos = dao.FindIdxObjet(sfConnexion, -1, -1, kContTopRight, built);
    if (pos == 0) {
        pos = 10;
        while (pos > 1 && (built[pos] == 0 || built[pos] == dao.Bib().Idc_Nul()))
            --pos;
    }
    dao.LastPosition = pos;
    std::memcpy(line, cir->DataUnif.Symboles, 10);
}

// Builds kinds 1 to 9 from their KindValues row and the project's options, with tests on the kind
// for what the table does not hold. The style is overwritten entirely, so the caller may pass a
// used one. The blocks depend on one another, so their order matters.
void TStyleDef::InitReceiverFamily(TStyle& s, bool all, uint8_t kind)
{
    const TKindValues& v = *KindValues(kind);
    TOptCalcul opt;
    GetOptCalculOf(FCurDoc, opt);
    std::memset(&s, 0, sizeof s);
    NameStyle(s, kind);
    const bool dc = IsDCSupply();
    const bool marine = IsMarine();
    // circuit
    CircuitBlock(s, dc ? tc2PT : v.contenu);
    s.Circuit.InitVariateur = 2;
    s.Circuit.Variateur = false;
    s.Circuit.InitInterne = kind == 6 ? 2 : 1;
    s.Circuit.Interne = false;
    // protection
    s.Protection.InitTyp = 1;
    s.Protection.TypProt = v.typProt;
    // InitAFDD judges the contents stored by CircuitBlock and the protection type set just above,
    // so both have to be in place by now.
    if (kind >= 2 && kind <= 5)
        InitAFDD(kind, s.Protection.TypProt, s.Protection.InitAFDRequis, s.Protection.AFDRequis, s.Circuit.Contenu);
    s.Protection.InitProtUC = 1;
    s.Protection.ProtUC = kind == 2 ? (dc ? 1 : 3) : GetProtUCParDef(LRecFer.ProtUCParDef);
    s.Protection.InitCalMin = 1;
    // The marine value matters for kinds 2, 3, 5 and 6; kind 5, for example, goes from 15 down to
    // 7. In the other rows the two numbers are equal.
    s.Protection.CalMin = marine ? v.calMinMarine : v.calMin;
    s.Protection.InitKSurC = 1;
    s.Protection.KSurCal = CoefProtRecepteur(s, s.Protection.TypProt, 1.0f);
    s.Protection.InitNonAssSurchCCC = 1;
    s.Protection.NonAssSurchCCC = bool(opt.OptCalc.NonAssSurchCC);
    s.Protection.InitTypeApp2 = 2;
    s.Protection.InitNomApp2 = 2;
    s.Protection.InitCalibreApp2 = 2;
    s.Protection.InitPolesApp2 = 2;
    // cable
    TCabStyle& c = s.Cable;
    CableBlock(s, opt);
    c.Long = 0;
    c.InitDUMax = 4;
    c.DUmax = GetDUMaxParDef(kind, 0.0f);
    c.KN = float(GetKnParDef(LRecFer.KnParDef));
    // A board in a marine project takes 1.5 instead of the 2.5 of its row; the other kinds keep
    // the value of the table.
    c.SMin = (kind == 6 && marine) ? 1.5f : v.sMin;
    c.InitCablageBorne = 3;
    c.CablageBorne = true;
    c.InitNbBornesSup = 3;
    // receiver
    TRecepStyle& r = s.Recepteur;
    r.InitNbRecep = 1;
    r.NbRecep = 1;
    r.InitConsom = 2;
    // Kind 8 is the one row without a CosPhi; its value and its Init field both stay at the zero
    // left by the memset.
    if (v.hasCosPhi) {
        r.InitCosphi = 1;
        r.CosPhi = v.cosPhi;
    }
    r.InitKUtil = 1;
    r.kUtil = v.kUtil;
    if (v.hasStart) {
        r.InitIDIN = 1;
        r.IDIN = v.idin;
        r.InitCosphiD = 1;
        r.CosPhiD = v.cosPhiD;
    }
    // Kind 9 has an IDIN but no CosPhiD, a pair that hasStart cannot express because it sets both.
    // Hence a step of its own outside the table.
    if (kind == 9) {
        r.InitIDIN = 1;
        r.IDIN = 14.0f;
    }
    // The coefficient of kind 3 depends on IDIN, which was still zero when KSurCal was first
    // computed. This second computation has to stay after the start values.
    if (kind == 3)
        s.Protection.KSurCal = CoefProtRecepteur(s, s.Protection.TypProt, r.IDIN);
    // calculations
    s.Calculs = TCalculsStyle{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // what the circuit feeds
    TDistribStyle& d = s.ReceptTab;
    // IncomingSideBlock brings KFoison and the derating values along with the terminal fields.
    // Kinds 7 and 9 need the first two alone, so they set them directly below.
    if (kind == 6)
        IncomingSideBlock(s, kind);
    if (kind == 7 || kind == 9) {
        d.InitkFoison = 1;
        d.KFoison = RecOptCalc.OptBilanPuis.DefaultkFoist;
    }
    if (kind == 7) {
        d.InitKTKan = 1;
        d.KTKan = 1.0f;
        d.InitKNKan = 1;
        d.KNKan = 1.0f;
        d.InitLongKan = 2;
        d.LongKan = 0;
        d.InitDistributionKan = 1;
        d.DistributionKan = 1;
        d.InitDispositionKan = 1;
        d.DispositionKan = 1;
        DeratingBlock(s);
    }
    if (kind == 9) {
        d.InitPTrBT = 2;
        d.PTrBT = kMinTransformerPower;
        d.InitUccTrBT = 1;
        d.UccTrBT = 5.0f;
        d.InitUsTab = 4;
        d.UsTab = 0;
        d.InitTabNeutre = 4;
        d.TabNeutre = 0;
        d.InitConducteurs = 4;
        d.ConducteursDistrib = 0;
        DeratingBlock(s);
    }
    // diagram
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    // Without all the symbol cells stay zero and the BuildCir run is spared. The step comes this
    // late because CreateSymbDef reads the contents, the protection and the transformer fields.
    if (all)
        CreateSymbDef(s.ExSchema.Symboles[0], s);
    Style2DataExt(s);
}

// The designation is taken from StyleIdent, so NameStyle must have run on this style; otherwise it
// would be empty.
void TStyleDef::CircuitBlock(TStyle& s, uint8_t contenu)
{
    s.Circuit.InitCont = 1;
    s.Circuit.Contenu = contenu;
    s.Circuit.InitAlim = 4;
    s.Circuit.Alim = 2;
    s.Circuit.InitUL = 1;
    s.Circuit.UL = 1;
    s.Circuit.InitDes = 2;
    s.Circuit.Des.setText(s.StyleIdent.text());
}

// Marks KN and SMin through their Init fields but gives them no value: each caller has to set both
// afterwards, or they remain zero.
void TStyleDef::CableBlock(TStyle& s, const TOptCalcul& opt)
{
    TCabStyle& c = s.Cable;
    c.InitLong = 2;
    c.InitTypCab = 3;
    c.TypCab.setText(DefaultCab.left(30));
    c.InitCodeCPR = 3;
    c.CodeCPR = DefaultCodeCPR;
    c.CodeCPRForce = DefaultCodeCPRForce;
    c.InitAmeCab = 1;
    c.AmeCab = 1;
    c.InitPole = 1;
    c.Pole = GetPoleMulti_Mixte();
    c.InitPose = 3;
    c.Pose.setText(DefaultMdP.left(3));
    c.InitKt = 3;
    c.KT = 1.0f;
    c.InitKN = 3;
    c.InitKprim = 3;
    c.Kprim = 1.0f;
    c.InitAN3 = c.InitBE2 = c.InitBE3 = 3;
    c.InitKResSol = 3;
    c.KResSol = 1.0f;
    c.InitSMin = 1;
    c.InitPECondTC = 1;
    c.PECondTC = opt.OptCalcCab.PECondT;
    c.InitNbCabPEC = 1;
    c.NbCabPEC = opt.OptCalcCab.NbCabPE;
    c.InitNbCondSup = 3;
}

// Reads the options again instead of receiving them, since IncomingSideBlock calls it without
// having a copy. The values go to ReceptTab and leave the circuit's own Protection alone.
void TStyleDef::DeratingBlock(TStyle& s)
{
    TOptCalcul opt;
    GetOptCalculOf(FCurDoc, opt);
    TDistribStyle& d = s.ReceptTab;
    d.InitTypDeclasstTh = 1;
    d.kDeclasstTh = opt.OptCalcProt.kDeclasstTh;
    d.InitDeclasstFus = 1;
    d.kDeclasstFus = opt.OptCalcProt.kDeclasstFus;
    d.InitTetaProtDis = 1;
    d.TetaProtDis = opt.OptCalcProt.TetaProtDis;
    d.InitTetaProtPdj = 1;
    d.TetaProtPdj = opt.OptCalcProt.TetaProtPdj;
    d.InitTetaProtInter = 1;
    d.TetaProtInter = opt.OptCalcProt.IdxTempInter;
}

// Serves kind 6 and the arrivals. Styles 14 and 15 come through InitArrTr, which passes 13. Kind 6
// has its distribution's protection written here in ReceptTab, whereas InitArrTr writes the same
// type 15 into Protection.
void TStyleDef::IncomingSideBlock(TStyle& s, uint8_t kind)
{
    TDistribStyle& d = s.ReceptTab;
    d.InitkFoison = 1;
    d.KFoison = RecOptCalc.OptBilanPuis.DefaultkFoist;
    if (kind == 6) {
        d.InitTyp = 1;
        d.TypProt = 15;
        d.InitProtUC = 1;
        d.ProtUC = GetProtUCParDef(LRecFer.ProtUCParDef);
    }
    d.InitAvecASI = 2;
    d.AvecASI = false;
    d.InitBarreTerre = 1;
    d.BarreTerre = true;
    d.InitBornierArr = d.InitBornierPuis = d.InitBornierPe = d.InitBornierAsso = 2;
    d.BornierArrive = d.BornierPuissance = d.BornierPE = d.BornierAsso = false;
    // Kinds 13 to 15 keep the Init value 2 given above and any other kind gets 1, so kind 6 ends
    // with 1 and kind 13 with 2. The values themselves are false in both cases.
    if (kind < 13 || kind > 15)
        d.InitAvecASI = d.InitBornierArr = d.InitBornierPuis = d.InitBornierPe = d.InitBornierAsso = 1;
    DeratingBlock(s);
}

// The number is the whole difference between these builders. It selects the row in KindValues and
// also becomes the style's BaseStd and name, so it must agree with the switch there.
void TStyleDef::InitMotStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 1); }
void TStyleDef::InitPCStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 2); }
void TStyleDef::InitEclStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 3); }
void TStyleDef::InitChfStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 4); }
void TStyleDef::InitDivStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 5); }
void TStyleDef::InitTabStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 6); }
void TStyleDef::InitCanStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 7); }
void TStyleDef::InitCondStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 8); }
void TStyleDef::InitTrStd(TStyle& s, bool all) { InitReceiverFamily(s, all, 9); }

// Kind 10 has no row in KindValues, so it cannot go through InitReceiverFamily. Its diagram holds
// two circuits: the sub-busbar itself at index 0 and an associated circuit of kind 12 at index 1.
void TStyleDef::InitSJdBStd(TStyle& s, bool all)
{
    // The sub-busbar follows the family with the values of a socket-outlet
    // circuit, then differs as below.
    TOptCalcul opt;
    GetOptCalculOf(FCurDoc, opt);
    std::memset(&s, 0, sizeof s);
    NameStyle(s, 10);
    const bool marine = IsMarine();
    // A DC supply gives tc2PT. A normal supply with CODE_NORME 5, say, gives tc3PNT, but tc3PN in
    // a marine project. Codes 1, 2 and 13, or no normal supply, leave tc3PN.
    uint8_t contenu = tc3PN;
    if (IsDCSupply())
        contenu = tc2PT;
    else if (HasNormalSupply()) {
        const uint8_t code = Defaults().DefVar.CODE_NORME;
        if (code != 1 && code != 2 && code != 13 && !marine)
            contenu = tc3PNT;
    }
    CircuitBlock(s, contenu);
    s.Circuit.InitVariateur = 1;
    s.Circuit.Variateur = false;
    s.Circuit.InitInterne = 1;
    s.Circuit.Interne = true;
    s.Protection.InitTyp = 1;
    s.Protection.TypProt = 2;
    InitAFDD(10, 2, s.Protection.InitAFDRequis, s.Protection.AFDRequis, contenu);
    s.Protection.InitProtUC = 1;
    s.Protection.ProtUC = 1;
    s.Protection.InitCalMin = 1;
    s.Protection.CalMin = marine ? 4 : 15;
    s.Protection.InitKSurC = 1;
    s.Protection.KSurCal = CoefProtRecepteur(s, s.Protection.TypProt, 1.0f);
    s.Protection.InitNonAssSurchCCC = 1;
    s.Protection.NonAssSurchCCC = bool(opt.OptCalc.NonAssSurchCC);
    s.Protection.InitTypeApp2 = s.Protection.InitNomApp2 = s.Protection.InitCalibreApp2 = s.Protection.InitPolesApp2 =
        2;
    TRecepStyle& r = s.Recepteur;
    r.InitNbRecep = 1;
    r.NbRecep = 1;
    r.InitConsom = 2;
    r.InitCosphi = 1;
    r.CosPhi = 0.8f;
    r.InitKUtil = 1;
    r.kUtil = 1.0f;
    TCabStyle& c = s.Cable;
    CableBlock(s, opt);
    c.KN = 1.0f;
    c.SMin = 1.5f;
    c.InitCablageBorne = 2;
    c.CablageBorne = false;
    c.InitNbBornesSup = 2;
    s.Calculs = TCalculsStyle{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    s.ExSchema.m_NbCir = 2;
    s.ExSchema.m_CirPrinc = 1;
    if (all) {
        CreateSymbDef(s.ExSchema.Symboles[0], s);
        // InitAssJdbStd clears the style it receives, so it gets one of its own; passing s would
        // wipe the sub-busbar. Its symbol line and Interne flag are copied out. This second
        // CreateSymbDef also leaves the DAO's LastPosition on the associated circuit.
        auto assoc = std::make_unique<TStyle>();
        InitAssJdbStd(*assoc, true);
        std::memcpy(s.ExSchema.Symboles[1], assoc->ExSchema.Symboles[0], 10);
        s.ExSchema.Data[1].TypRecepteur = 12;
        s.ExSchema.Data[1].Interne = bool(assoc->Circuit.Interne);
    } else {
        s.ExSchema.Data[1].TypRecepteur = 12;
    }
    Style2DataExt(s);
}

// Apart from its names and circuit numbers this style stays zero, so CreateSymbDef composes the
// line from protection type 0 and contents 0.
void TStyleDef::InitAssStd(TStyle& s, bool all)
{
    std::memset(&s, 0, sizeof s);
    NameStyle(s, 11);
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    if (all)
        CreateSymbDef(s.ExSchema.Symboles[0], s);
}

// Differs from style 11 by its number and the Interne flag, which InitSJdBStd carries over into
// the second circuit's data.
void TStyleDef::InitAssJdbStd(TStyle& s, bool all)
{
    std::memset(&s, 0, sizeof s);
    NameStyle(s, 12);
    s.Circuit.Interne = true;
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    if (all)
        CreateSymbDef(s.ExSchema.Symboles[0], s);
}

// Common base of the three arrivals: styles 14 and 15 call it first and then change what differs.
// No symbol line is composed, hence no all parameter.
void TStyleDef::InitArrTr(TStyle& s)
{
    std::memset(&s, 0, sizeof s);
    NameStyle(s, 13);
    s.Protection.InitTyp = 1;
    s.Protection.TypProt = 15;
    s.Protection.InitProtUC = 1;
    s.Protection.ProtUC = GetProtUCParDef(LRecFer.ProtUCParDef);
    IncomingSideBlock(s, 13);
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    Style2DataExt(s);
}

// The renaming has to follow InitArrTr, which clears the style and names it 13.
void TStyleDef::InitArrGr(TStyle& s)
{
    InitArrTr(s);
    NameStyle(s, 14);
}

// The protection values are added after InitArrTr has filled the diagram data. That needs no
// second Style2DataExt, as it copies nothing from Protection.
void TStyleDef::InitArrBT(TStyle& s)
{
    InitArrTr(s);
    NameStyle(s, 15);
    TOptCalcul opt;
    GetOptCalculOf(FCurDoc, opt);
    s.Protection.InitCalMin = 1;
    s.Protection.CalMin = 15;
    s.Protection.InitKSurC = 1;
    s.Protection.KSurCal = 1.0f;
    s.Protection.InitNonAssSurchCCC = 1;
    s.Protection.NonAssSurchCCC = bool(opt.OptCalc.NonAssSurchCC);
    s.Protection.InitTypeApp2 = s.Protection.InitNomApp2 = s.Protection.InitCalibreApp2 = s.Protection.InitPolesApp2 =
        2;
}

// NameStyle is not called, so BaseStd stays 0 and the names stay empty, unlike InitDistKan, which
// takes the name and number of style 7.
void TStyleDef::InitDistTab(TStyle& s)
{
    std::memset(&s, 0, sizeof s);
    s.Protection.InitTyp = 1;
    s.Protection.TypProt = 15;
    s.Protection.InitProtUC = 1;
    s.Protection.ProtUC = GetProtUCParDef(LRecFer.ProtUCParDef);
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    Style2DataExt(s);
}

void TStyleDef::InitDistTransfo(TStyle& s)
{
    std::memset(&s, 0, sizeof s);
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    Style2DataExt(s);
}

// Compared with kind 7 of InitReceiverFamily, the derating values are fixed at 1 instead of coming
// from the project's options, InitLongKan is 1 instead of 2, and the circuit, cable and protection
// blocks stay zero.
void TStyleDef::InitDistKan(TStyle& s)
{
    std::memset(&s, 0, sizeof s);
    NameStyle(s, 7);
    TDistribStyle& d = s.ReceptTab;
    d.InitkFoison = 1;
    d.KFoison = RecOptCalc.OptBilanPuis.DefaultkFoist;
    d.InitKTKan = 1;
    d.KTKan = 1.0f;
    d.InitKNKan = 1;
    d.KNKan = 1.0f;
    d.InitLongKan = 1;
    d.LongKan = 0;
    d.InitDistributionKan = 1;
    d.DistributionKan = 1;
    d.InitDispositionKan = 1;
    d.DispositionKan = 1;
    d.InitTypDeclasstTh = 1;
    d.kDeclasstTh = 1.0f;
    d.InitDeclasstFus = 1;
    d.kDeclasstFus = 1.0f;
    d.InitTetaProtDis = 1;
    d.TetaProtDis = 1;
    d.InitTetaProtPdj = 1;
    d.TetaProtPdj = 1;
    d.InitTetaProtInter = 1;
    d.TetaProtInter = 1;
    d.InitBarreTerre = d.InitBornierArr = d.InitBornierPuis = d.InitBornierPe = d.InitBornierAsso = 1;
    s.ExSchema.m_NbCir = 1;
    s.ExSchema.m_CirPrinc = 1;
    Style2DataExt(s);
}

} // namespace fer
