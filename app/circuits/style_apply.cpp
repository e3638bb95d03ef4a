// A style applied to a circuit record value by value, by init mode and for
// the value numbers the caller asks; circuits and their associated circuits
// made from a style.
#include "symbols/base_dao.h"
#include "catalogues/cable_labels.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "circuits/style_service.h"
#include "catalogues/catalogue_files.h"
#include "document/project_document.h"
#include "circuits/list_circuits.h"
#include "document/upstream_polarity.h"
#include "helpers/circuit_adjustments.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"

#include <cstring>
#include <memory>

namespace fer {

namespace {

// Stored in each record's header when a style is applied, whatever signature the record held
// before.
constexpr int32_t kRecordSignature = 0x24524424; // "$DR$"

// Value numbers of the styled values that the caller chooses.
enum : int {
    // These numbers are bit positions in the TStyleValueSet the caller passes;
    // InitCirWithStylePrim tests them through its `in` helper. A styled value that has no number
    // here is applied on each call, governed by its init mode alone.
    vContenu = 3,
    vNbRecep = 4,
    vConsom = 5,
    vLong = 6,
    vTypProt = 7,
    vProtUC = 8,
    vAlim = 11,
    vDes = 13,
    vTypCab = 14,
    vAmeCab = 15,
    vPole = 16,
    vPose = 17,
    vDUmax = 19,
    vKT = 20,
    vKN = 21,
    vKprim = 22,
};

// The value to store in a field that holds `field`: mode 1 the style's value,
// 2 the default, 3 the style's without a previous circuit. The fields are
// members of packed records: they are passed and stored back by value.
template <typename T, typename V, typename D>
T Apply(T field, TInitial mode, V styleValue, D defaultValue, bool styleWhen3)
{
    // With mode 3, styleWhen3 decides: a field holding 4, a style value of 6 and a default of 0
    // give 6 when it is true and 4 when it is false. Mode 1 gives 6 and mode 2 gives 0.
    if (mode == 1 || (mode == 3 && styleWhen3))
        return T(styleValue);
    if (mode == 2)
        return T(defaultValue);
    // Any other mode, 0 included, leaves the field as it was, so the caller can store the result
    // back without testing the mode.
    return field;
}

// Bool8 is taken by reference here, so the result is written straight back, unlike Apply, whose
// caller has to assign it.
void ApplyBool(Bool8& field, TInitial mode, bool styleValue, bool defaultValue, bool styleWhen3)
{
    field = Apply(bool(field), mode, styleValue, defaultValue, styleWhen3);
}

// Text fields have differing fixed-length types, so the caller passes the setter as a function. It
// isn't called when the mode keeps the field. With emptyOn2 false, mode 2 keeps the text too,
// which is how the designation survives it.
void ApplyText(QString value, TInitial mode, bool styleWhen3, const std::function<void(const QString&)>& set,
               bool emptyOn2 = true)
{
    if (mode == 1 || (mode == 3 && styleWhen3))
        set(value);
    else if (mode == 2 && emptyOn2)
        set(QString());
}

bool IsVitalStandard(uint8_t code)
{
    // The last range includes both its ends: 228 and 233 match, 227 and 234 don't.
    return code == 104 || code == 107 || code == 110 || code == 119 || code == 120 || code == 121 ||
           (code >= 228 && code <= 233);
}

} // namespace

// Applies the style in numbered steps whose order matters: the kind and the upstream board come
// first because later steps read them, and the overrides for particular kinds follow the general
// values they replace. `p` tells that a previous circuit exists, so `!p` is what lets mode 3 take
// the style's value. setB restricts just the values tested with `in`. The project may be null;
// each step that needs it checks.
void TStyleDef::InitCirWithStylePrim(const TStyle& st, const TStyleValueSet& setB, TRecCir& rec, bool, bool p, bool)
{
    TProjectDocument* doc = FCurDoc;
    // Has to be read before the new kind overwrites TypRecepteur below. Whether the circuit was a
    // busbar decides how freely the cable values are taken in step 7.
    const uint8_t k = rec.DataSais.TypRecepteur; // the kind before the style
    const bool busbarBefore = k == 10;
    const uint8_t kind = st.BaseStd;
    const bool newBusbar = kind == 10;
    TCirDataSais& ds = rec.DataSais;
    const auto in = [&setB](int v) { return setB.test(size_t(v)); };
    // Without a project the options come from the global RecOptCalc, so `opt` can be used below
    // with no null test.
    const TOptCalcul& opt = doc ? doc->FOptCalc : RecOptCalc;
    const bool dc = IsDCSupply();
    // A local object whose destructor does the final work, so it runs at the normal end and also
    // when an exception leaves the function. It holds references to the record and the options,
    // both of which outlive it.
    struct TClosing {
        TStyleDef& def;
        TRecCir& rec;
        const TOptCalcul& opt;
        ~TClosing()
        {
            // Closing normalisation, also after a failure.
            const uint8_t pb = rec.DataSais.ProtBase;
            // Protection bases 18 to 20 have the fuse derating cleared. For the others a zero is
            // filled from the options, while a value already set is kept.
            if (pb >= 18 && pb <= 20)
                rec.KDeclFus = 0;
            else if (rec.KDeclFus == 0)
                rec.KDeclFus = opt.OptCalcProt.kDeclasstFus;
            // A factor of 0 means "not set" and becomes the neutral 1. This also catches the
            // factors that setB left out, which the tests in step 8 don't reach.
            const auto one = [](float k) { return k == 0 ? 1.0f : k; };
            rec.DataSais.KT = one(rec.DataSais.KT);
            rec.DataSais.KN = one(rec.DataSais.KN);
            rec.DataSais.KexP = one(rec.DataSais.KexP);
            rec.DataHors.KDesequil = one(rec.DataHors.KDesequil);
            rec.KNeuCharge = one(rec.KNeuCharge);
            // Called once the zero factors have been replaced, so the update sees the final
            // values.
            UpdateKCumule(rec);
            UpdateCirCdeData(rec);
        }
    } closing{*this, rec, opt};

    // 1. header and kind
    rec.DebR.Signature = kRecordSignature;
    rec.DebR.tRec = kind;
    // The downstream busbar name is kept just for a circuit that already was a busbar, as its kind
    // before the style tells.
    if (!busbarBefore)
        rec.CtrlX2.JdBAval.clear();
    ds.Style.setText(st.StyleIdent.text());
    ds.TypRecepteur = kind;
    ds.TypeHarmoniq = 1;
    if (kind == 6 || kind == 7 || kind == 9 || kind == 10) {
        ds.NbRecept = 1;
        ds.Dist1erRecep = 0;
    }
    // Kinds 6, 7 and 9 keep their downstream reference; changing to another kind drops it, so no
    // stale link stays in the record.
    if (kind != 6 && kind != 7 && kind != 9)
        rec.CtrlX2.RepAval.clear();

    // 2. the upstream distribution
    TTRec amont{};
    // Stays false without a project, without an upstream name or when the name isn't found.
    // amontType is then 0, and the record `amont` must not be taken for a real board.
    bool amontFound = false;
    if (doc && !ds.TabAmont.isEmpty())
        amontFound = doc->LitTabKan(ds.TabAmont.text(), amont);
    const uint8_t amontType = amontFound ? amont.DebR.tRec : 0;
    const bool amontIsKan = amontType == 27;

    // 3. calculation switches
    if (doc && opt.OptCalc.TransfertTypCalcCir && amontFound) {
        // The upstream record is read through its Kan or its Tab part according to its type, 27
        // meaning Kan. Reading the other part would give values that belong to different fields.
        if (amontIsKan) {
            rec.IsCalcSI = bool(amont.Kan.IsCalcSI);
            rec.IsCalcDU = bool(amont.Kan.IsCalcDU);
            rec.IsCalcCI = bool(amont.Kan.IsCalcCI);
            rec.IsCalcCC = bool(amont.Kan.IsCalcCC);
            // The Kan branch takes no breaking-capacity switch from upstream: the check is on
            // unless the supply is direct current. In all three branches direct current turns it
            // off, which step 14 relies on.
            rec.IsVerifIcu = !dc;
        } else {
            rec.IsCalcSI = bool(amont.Tab.IsCalcSI);
            rec.IsCalcDU = bool(amont.Tab.IsCalcDU);
            rec.IsCalcCI = bool(amont.Tab.IsCalcCI);
            rec.IsCalcCC = bool(amont.Tab.IsCalcCC);
            rec.IsVerifIcu = bool(amont.Tab.IsVerifIcu) && !dc;
        }
    } else {
        // Reached when the option is off, and also when it is on but no upstream record was found,
        // so the switches get a value in either case.
        rec.IsCalcSI = st.Calculs.CalcSI == 1;
        rec.IsCalcDU = st.Calculs.CalcDU == 1;
        rec.IsCalcCI = st.Calculs.CalcCI == 1;
        rec.IsCalcCC = st.Calculs.CalcCC == 1;
        rec.IsVerifIcu = st.Calculs.VerifIcu == 1 && !dc;
    }

    // 4. conductors
    if (in(vContenu)) {
        uint8_t contenu = uint8_t(ds.CabContenu);
        // Goes through a plain byte because Apply converts its result to the field's type; the
        // enum is restored on the next line.
        contenu = Apply(contenu, st.Circuit.InitCont, st.Circuit.Contenu, 0, !p);
        ds.CabContenu = TContenu(contenu);
        if (doc && amontFound && doc->EditServices.AffectPolNwCir) {
            TPolAmont up = PolAmontDe(amont, ds.JdbAmont.isEmpty());
            // Under a busbar that a circuit feeds, that busbar's own phases and PEN.
            if (!amontIsKan && doc->EditServices.AffectPolCirAvalJdB)
                if (const int feeder = doc->Circuits().CherCirAlimJdbAmont(ds.RepCir.text()); feeder >= 1)
                    doc->EditServices.AffectPolCirAvalJdB(feeder, up.PhAm, up.PENAm);
            // Runs after the contents are stored, with the upstream phases and PEN as the feeder
            // lookup may have corrected them. Moving it above would hand the service a record
            // still holding the old contents.
            doc->EditServices.AffectPolNwCir(rec, up.PhAm, up.RegNe, up.TrBTBTAm, up.PENAm);
        }
    }

    // 5. supply mode
    if (in(vAlim) || ds.ModeCir == 0) {
        // Starts from the style's supply mode, 0 counting as 2. An upstream mode of 1 or 3 takes
        // precedence; an upstream mode of another value leaves the style's. With a project but no
        // upstream record the mode is 1. For example Alim 0 under a board of mode 3 gives 3, and
        // under a board of mode 2 stays 2.
        uint8_t mode = st.Circuit.Alim == 0 ? 2 : st.Circuit.Alim;
        if (doc) {
            if (amontFound) {
                const uint8_t m = amontIsKan ? amont.Kan.HorsData.ModeKan : amont.Tab.HorsData.ModeTab;
                if (m == 1 || m == 3)
                    mode = m;
            } else
                mode = 1;
        }
        // The init mode then says whether the mode is stored. Mode 2 turns a result of 2 into 1,
        // so the Alim 0 case under a board of mode 2 ends as 1. A value outside 1 to 4 leaves
        // ModeCir alone, even where it was 0.
        switch (st.Circuit.InitAlim) {
        case 1:
        case 4: ds.ModeCir = mode; break;
        case 2: ds.ModeCir = mode == 2 ? 1 : mode; break;
        case 3:
            if (!p)
                ds.ModeCir = mode;
            break;
        default: break;
        }
    }

    // 6. touch voltage, designation, drive, internal, attributes
    rec.CtrlX2.ULMaxi = Apply(rec.CtrlX2.ULMaxi, st.Circuit.InitUL, st.Circuit.UL, 1, !p);
    // Mode 2 doesn't erase the designation: the last argument makes ApplyText leave the text typed
    // for this circuit.
    if (in(vDes))
        ApplyText(
            st.Circuit.Des.text(), st.Circuit.InitDes, !p, [&](const QString& t) { ds.zDesiCir.setText(t); }, false);
    rec.CirVariateur = bool(st.Circuit.Variateur);
    rec.CirInterne = bool(st.Circuit.Interne);
    rec.CirAttr1 = st.Circuit.Attr1;
    rec.CirAttr2 = st.Circuit.Attr2;
    rec.CirAttr3 = st.Circuit.Attr3;
    // Tests the attribute just copied from the style, so it has to follow the CirAttr1 assignment.
    if (kind == 5 && rec.CirAttr1 == 10)
        rec.BorneIRVE.IrveFichierConst.setText(opt.NameCons.IrveFichier.text());

    // 7. cable
    const TCabStyle& c = st.Cable;
    // Mode 3 normally spares a circuit that has a predecessor, but a former busbar carries a
    // length and a voltage drop forced to 0 below. It therefore takes the style's cable values
    // anyway, and the `|| busbarBefore` tests do the same for values the caller didn't ask for.
    const bool take3 = !p || busbarBefore;
    if (in(vLong) || busbarBefore) {
        // Mode 2 has no default length; it just lifts a negative one to 0. A length of -1 becomes
        // 0 and 25 stays 25.
        if (c.InitLong == 1 || (c.InitLong == 3 && take3))
            ds.Longueur = c.Long;
        else if (c.InitLong == 2 && ds.Longueur < 0)
            ds.Longueur = 0;
    }
    if (newBusbar)
        ds.Longueur = 0;
    // Follows the busbar case, so a new busbar gets 0 here as well.
    ds.Dist1erRecep = ds.Longueur;
    if (in(vDUmax) || busbarBefore) {
        // Mode 4 exists for this value alone in the cable step: the limit is worked out from the
        // new kind and the current value rather than taken from the style.
        if (c.InitDUMax == 1 || (c.InitDUMax == 3 && take3))
            ds.DUmax = c.DUmax;
        else if (c.InitDUMax == 2)
            ds.DUmax = 0;
        else if (c.InitDUMax == 4)
            ds.DUmax = GetDUMaxParDef(kind, ds.DUmax);
    }
    if (newBusbar)
        ds.DUmax = 0;
    // The style's manufacturer is used with mode 1, and then only if it is neither empty nor the
    // "default" label. Every other case falls back to the project's default, replacing the code
    // the circuit had. It is settled before the cable type because the lookup below needs it.
    const QString fab = c.FabCab.text();
    if (c.InitFabCab == 1 && !fab.isEmpty() && !DefaultCableManufacturerIsDefault(fab))
        rec.CableCodeConstTKR.setText(fab.left(5));
    else
        rec.CableCodeConstTKR.setText(ProjectDefaultCableManufacturer());
    if (in(vTypCab) || busbarBefore) {
        ApplyText(c.TypCab.text(), c.InitTypCab, take3, [&](const QString& t) { ds.TypCable.setText(t); });
        bool fr = false;
        try {
            // Looks the cable up by the manufacturer and the type stored just above, with the
            // temperature part taken off the type. A failing lookup counts as "not FR" and doesn't
            // stop the style from being applied.
            fr = TFerCables::GetFRTypeOf(doc, rec.CableCodeConstTKR.text(),
                                         FamilleCableSansTemperature(ds.TypCable.text()));
        } catch (const std::exception&) {
            fr = false;
        }
        rec.CirVital.VitalCableFR = fr ? TTypeFR1FR2::tfrFR : TTypeFR1FR2::tfrStd;
        if (c.InitCodeCPR == 1 || (c.InitCodeCPR == 3 && take3)) {
            // The code and its forced flag travel together, in mode 2 as well, where both are
            // cleared.
            rec.CodeCPRCable = c.CodeCPR;
            rec.CodeCPRCableForce = bool(c.CodeCPRForce);
        } else if (c.InitCodeCPR == 2) {
            rec.CodeCPRCable = 0;
            rec.CodeCPRCableForce = false;
        }
    }
    if (in(vAmeCab) || busbarBefore)
        ds.AmeCable = Apply(ds.AmeCable, c.InitAmeCab, c.AmeCab, 0, take3);
    if (in(vPole) || busbarBefore) {
        uint8_t pole = uint8_t(ds.CabMode);
        if (c.InitPole == 1)
            pole = c.Pole < 10 ? c.Pole : 0;
        else if (c.InitPole == 3 && take3)
            pole = c.Pole;
        else if (c.InitPole == 2)
            pole = 0;
        // Keeps the cast within 0 to 8: a pole number of 9 or more becomes Rien2.
        ds.CabMode = pole < 9 ? TModePol(pole) : TModePol::Rien2;
    }
    if (in(vPose) || busbarBefore)
        ApplyText(c.Pose.text(), c.InitPose, take3, [&](const QString& t) { ds.Pose.setText(t); });

    // 8. installation method and factors
    if (doc && !ds.Pose.isEmpty() && doc->SourceNormale())
        rec.K52G = -1; // the method is set up again by the project's rules
    rec.DataHors.SectionMin = Apply(rec.DataHors.SectionMin, c.InitSMin, c.SMin, 1.5f, !p);
    // Modes 1 and 2 both copy the style's value here and for NbCabPEC; there is no separate
    // default. Mode 3 needs the absence of a previous circuit, former busbars included.
    if (c.InitPECondTC == 1 || c.InitPECondTC == 2 || (c.InitPECondTC == 3 && !p))
        rec.CirOptions.PECondTC = c.PECondTC;
    if (c.InitNbCabPEC == 1 || c.InitNbCabPEC == 2 || (c.InitNbCabPEC == 3 && !p))
        rec.CirOptions.NbCabPEC = c.NbCabPEC;
    if (in(vKT) || busbarBefore) {
        ds.KT = Apply(ds.KT, c.InitKt, c.KT, 1.0f, take3);
        if (ds.KT == 0)
            ds.KT = 1.0f;
    }
    // The neutral value for KN is a setting, not a constant. A zero KN becomes knDef when the
    // value is asked for; otherwise the closing step makes it 1.
    const float knDef = float(GetKnParDef(LRecFer.KnParDef));
    if (in(vKN) || busbarBefore) {
        ds.KN = Apply(ds.KN, c.InitKN, c.KN, knDef, take3);
        if (ds.KN == 0)
            ds.KN = knDef;
    }
    if (in(vKprim) || busbarBefore) {
        ds.KexP = Apply(ds.KexP, c.InitKprim, c.Kprim, 1.0f, take3);
        if (ds.KexP == 0)
            ds.KexP = 1.0f;
        // Reset together with KexP, so an older extra factor doesn't remain beside the style's.
        rec.CirCoefs.KAutre = 1.0f;
    }
    ApplyBool(rec.CirCoefs.AN3, c.InitAN3, bool(c.AN3), false, !p);
    ApplyBool(rec.CirCoefs.BE2, c.InitBE2, bool(c.BE2), false, !p);
    ApplyBool(rec.CirCoefs.BE3, c.InitBE3, bool(c.BE3), false, !p);
    rec.CirCoefs.KResSol = Apply(rec.CirCoefs.KResSol, c.InitKResSol, c.KResSol, 1.0f, !p);
    // Derived from the factor and not styled by itself: 0.9 sets the flag, 1.0 clears it.
    rec.CirCoefs.ResSol = rec.CirCoefs.KResSol != 1.0f;
    rec.CirOptions.NbCondSup = Apply(rec.CirOptions.NbCondSup, c.InitNbCondSup, c.NbCondSup, 0, !p);
    ApplyBool(rec.Bornier.CablageBorne, c.InitCablageBorne, bool(c.CablageBorne), false, !p);
    rec.Bornier.NbBornesSup = Apply(rec.Bornier.NbBornesSup, c.InitNbBornesSup, c.NbBornesSup, 0, !p);
    // An internal circuit has no terminals. This overrides what the two lines above took from the
    // style, so it has to come after them.
    if (rec.CirInterne) {
        rec.Bornier.CablageBorne = false;
        rec.Bornier.NbBornesSup = 0;
    }

    // 9. protection
    const TProtStyle& pr = st.Protection;
    // Preset that step 11 replaces when the style's own second device is taken.
    rec.Appareil2Data.TypeAppareil2 = 19;
    if (in(vTypProt)) {
        ds.ProtBase = Apply(ds.ProtBase, pr.InitTyp, pr.TypProt, 15, !p);
        if (doc && doc->FCatalogues) {
            QString fic = rec.CtrlX1.FicConst.text();
            QString dth = rec.CtrlX1.FicDTH.text();
            // The catalogue may rewrite both file names, so they are worked on as local strings
            // and stored back cut to 25 characters. The uncut name goes on to the next call.
            doc->FCatalogues->MajFicConst(opt.NameCons, ds.ProtBase, fic, true, &dth);
            rec.CtrlX1.FicConst.setText(fic.left(25));
            rec.CtrlX1.FicDTH.setText(dth.left(25));
            QString cde = rec.DataComplement.CdeCodeConstTKR.text();
            QString prot = rec.DataComplement.ProtCodeConstTKR.text();
            // A true result is followed by AuxiliairesModifies on the record's auxiliaries. The
            // two manufacturer codes are stored back, cut to 5 characters, whatever the result.
            if (doc->FCatalogues->MajProtCodeConstTKR(ds.ProtBase, fic, cde, prot, &dth))
                TProjectDocument::AuxiliairesModifies(rec.DataAuxiliaire);
            rec.DataComplement.CdeCodeConstTKR.setText(cde.left(5));
            rec.DataComplement.ProtCodeConstTKR.setText(prot.left(5));
        }
    }
    // 10. arc-fault detection, protection of the control, ratings
    if (StandardAFDDRequis(Defaults().DefVar) && IsAFDVisible(kind, ds.ProtBase, uint8_t(ds.CabContenu)))
        rec.ProtArcFault = true;
    else
        ApplyBool(rec.ProtArcFault, pr.InitAFDRequis, bool(pr.AFDRequis), false, !p);
    // The default depends on the new kind: 1 for a busbar, otherwise the general setting.
    if (in(vProtUC))
        ds.ProtUC =
            Apply(ds.ProtUC, pr.InitProtUC, pr.ProtUC, newBusbar ? 1 : GetProtUCParDef(LRecFer.ProtUCParDef), !p);
    rec.DataHors.MinProt = Apply(rec.DataHors.MinProt, pr.InitCalMin, pr.CalMin, 0.0, !p);
    rec.DataHors.KSurC = Apply(rec.DataHors.KSurC, pr.InitKSurC, pr.KSurCal, 0.0f, !p);
    ApplyBool(rec.CirOptions.NonAssSurchCCC, pr.InitNonAssSurchCCC, bool(pr.NonAssSurchCCC), false, !p);

    // 11. second device
    const uint8_t pb = ds.ProtBase;
    // Read after step 9, so it is the protection the circuit now has. Bases 6, 8 and 9 impose a
    // second device and go before the style's choice; for the others the init mode decides, and
    // mode 3 with a previous circuit changes nothing.
    if (pb == 6 || pb == 8 || pb == 9) {
        rec.Appareil2Data.Appareil2Present = true;
        rec.Appareil2Data.TypeAppareil2 = 19;
    } else if (pr.InitTypeApp2 == 1) {
        rec.Appareil2Data.Appareil2Present = true;
        rec.Appareil2Data.TypeAppareil2 = pr.TypeApp2;
    } else if (pr.InitTypeApp2 == 2 || (pr.InitTypeApp2 == 3 && !p)) {
        rec.Appareil2Data.Appareil2Present = false;
    }
    // For the name, rating and poles of the second device, the style's value is stored with mode 1
    // alone. Mode 2, and mode 3 without a previous circuit, clear them, just as they mark the
    // device absent above.
    if (pr.InitNomApp2 == 1 || pr.InitNomApp2 == 2 || (pr.InitNomApp2 == 3 && !p))
        rec.CtrlX1.Contacteur.setText(pr.InitNomApp2 == 1 ? pr.NomApp2.text() : QString());
    if (pr.InitCalibreApp2 == 1 || pr.InitCalibreApp2 == 2 || (pr.InitCalibreApp2 == 3 && !p))
        rec.Appareil2Data.CalibreAppareil2 = pr.InitCalibreApp2 == 1 ? pr.CalibreApp2 : 0.0f;
    if (pr.InitPolesApp2 == 1 || pr.InitPolesApp2 == 2 || (pr.InitPolesApp2 == 3 && !p))
        rec.Appareil2Data.NbPolesAppareil2 = pr.InitPolesApp2 == 1 ? pr.PolesApp2 : 0;

    // 12. receiver
    const TRecepStyle& r = st.Recepteur;
    if (in(vNbRecep))
        ds.NbRecept = Apply(ds.NbRecept, r.InitNbRecep, r.NbRecep, 0, !p);
    // Mode 2 isn't handled: the consumption the circuit had is kept.
    if (in(vConsom) && (r.InitConsom == 1 || (r.InitConsom == 3 && !p)))
        ds.Consommation.setText(r.Consom.text());
    rec.UsePStd = true;
    ds.CosPhi = Apply(ds.CosPhi, r.InitCosphi, r.CosPhi, 0.8f, !p);
    ds.kUtil = Apply(ds.kUtil, r.InitKUtil, r.kUtil, 1.0f, !p);
    rec.CtrlX2.IDsurIN = Apply(rec.CtrlX2.IDsurIN, r.InitIDIN, r.IDIN, 0.0f, !p);
    rec.CtrlX2.CosPhiD = Apply(rec.CtrlX2.CosPhiD, r.InitCosphiD, r.CosPhiD, 0.0f, !p);
    // The vital-receiver setting applies to kind 1 under one of the listed standards. A number
    // above 2 is turned into trvNeant, and so is any other kind or standard, which drops what an
    // earlier style left.
    if (kind == 1 && doc && IsVitalStandard(Defaults().DefVar.CODE_NORME)) {
        uint8_t vital = uint8_t(rec.CirVital.VitalRecepteur);
        vital = Apply(vital, r.InitVitalRecepteur, r.VitalRecepteur, 0, !p);
        rec.CirVital.VitalRecepteur = vital <= 2 ? TTypeRecepteurVital(vital) : TTypeRecepteurVital::trvNeant;
    } else
        rec.CirVital.VitalRecepteur = TTypeRecepteurVital::trvNeant;
    // These resets by kind override the receiver values applied just above, whatever the style
    // says, and so must stay below them.
    if (kind == 8)
        ds.CosPhi = 0;
    if (kind == 2 || kind == 4 || kind == 6 || kind == 7 || kind == 10)
        rec.CtrlX2.IDsurIN = 0;
    if (kind == 2 || kind == 4 || (kind >= 6 && kind <= 10))
        rec.CtrlX2.CosPhiD = 0;

    // 13. factors
    ds.KFoison = 1.0f;
    rec.DataHors.KDesequil = 1.0f;
    ds.KSimult = 1.0f;
    if (newBusbar && doc) {
        // The project's distribution record is read through Kan or Tab by its type, as in step 3.
        // The factor is held at 0.1 or more: 0.05 becomes 0.1 and 0.8 stays.
        float f = doc->DonDist.DebR.tRec == 27 ? doc->DonDist.Kan.KanData.KFoistK : doc->DonDist.Tab.TabData.kFoistT;
        ds.KSimult = f < 0.1f ? 0.1f : f;
    }

    // 14. calculation state
    const bool allSwitches = rec.IsCalcSI && rec.IsCalcDU && rec.IsCalcCI && rec.IsCalcCC;
    // Under direct current IsVerifIcu was forced to false in step 3, so `dc` stands in for it
    // here; without that a direct-current circuit could not be complete.
    rec.CirCalcule = allSwitches && (rec.IsVerifIcu || dc) ? TTypeCalcul::tc_Complet : TTypeCalcul::tc_Partiel;
    rec.MotifNonCalcul.clear();
    rec.IsDiagSelMasq = bool(opt.OptCalc.IsDiagSelMasq);
    if (doc) {
        rec.RefCalculIz.setText(StandardRefCalculIz(Defaults().DefVar).left(25));
        rec.RefCalculIk.setText(StandardRefCalculIk(Defaults().DefVar).left(25));
    }

    // 15. diagram
    const TDessin& dg = st.ExSchema;
    // m_CirPrinc counts from 1 and 0 means no main circuit, hence the range test before it becomes
    // an index. Outside the range the circuit keeps its symbols, texts and picture.
    if (dg.m_CirPrinc > 0 && dg.m_CirPrinc <= kStyleDiagramCircuits) {
        const int m = dg.m_CirPrinc - 1;
        std::memcpy(rec.DataUnif.Symboles, dg.Symboles[m], 10);
        rec.DataUnif.WfStPage |= 8;
        std::memcpy(&rec.Textes, &dg.Data[m].Textes, sizeof(TTextes));
        std::memcpy(&rec.Img, &dg.Data[m].Img, sizeof(TInsertImg));
    }
    // Also runs for a picture the circuit already had. A zero scale is filled with the default on
    // each axis separately, and the page flag is added without touching the other bits.
    if (!rec.Img.FileName.isEmpty()) {
        float sx = 1, sy = 1;
        DefaultPictureScale(sx, sy);
        if (rec.Img.ProportionX == 0)
            rec.Img.ProportionX = sx;
        if (rec.Img.ProportionY == 0)
            rec.Img.ProportionY = sy;
        rec.DataUnif.WfStPage |= 2;
    }
    // This manufacturer code imposes its own core, pole mode and cable count. It comes last so
    // that nothing from the style overrides it.
    if (rec.CableCodeConstTKR.text() == QLatin1String("NOR1")) {
        ds.AmeCable = 2;
        ds.CabMode = TModePol::MULTI;
        rec.CirOptions.NbCabPEC = 1;
    }
}

bool TStyleDef::DefaultCableManufacturerIsDefault(const QString& fab) const
{
    return fab.compare(QStringLiteral("Fabricant par défaut"), Qt::CaseInsensitive) == 0;
}

QString TStyleDef::ProjectDefaultCableManufacturer() const
{
    // With a project its setting is returned as it is, even when empty. The fallback to the
    // built-in code concerns the program's settings alone.
    if (FCurDoc)
        return FCurDoc->FOptGen.OptDefValues.DefaultConstructeurCable.text();
    const QString code = RecWPar.OptDefValues.DefaultConstructeurCable.text();
    return code.isEmpty() ? CodeFabricantCableDefaut() : code;
}

void TStyleDef::InitCirWithStyle(const TStyleValueSet& setB, int noStyle, TCirArray& cirArray, int& kPosCir,
                                 bool newCir, bool predExiste)
{
    auto st = std::make_unique<TStyle>();
    GetStyle(noStyle, *st, false);
    InitCirWithStyle(setB, *st, cirArray, kPosCir, newCir, predExiste);
}

// Works on a copy of the circuit at index kPosCir and stores it back before making the associated
// circuits, which read the main circuit from the array. If applying the style throws, the array
// keeps the old circuit; the error is shown and not passed on. On return kPosCir may have moved
// with the circuit. A base kind above 12 makes the call do nothing.
void TStyleDef::InitCirWithStyle(const TStyleValueSet& setB, const TStyle& leStyle, TCirArray& cirArray, int& kPosCir,
                                 bool newCir, bool predExiste)
{
    if (leStyle.BaseStd > 12)
        return;
    try {
        TTRec item = cirArray.Items(kPosCir);
        InitCirWithStylePrim(leStyle, setB, item.Cir, newCir, predExiste, true);
        cirArray.SetItems(kPosCir, item);
        InitCirAssoWithStyle(leStyle, &cirArray, kPosCir);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
}

bool TStyleDef::InitCirAssoWithNoStyle(int noStyle, TCirArray* cirArray, int& kPosCir)
{
    if (noStyle < 1)
        return false;
    auto st = std::make_unique<TStyle>();
    GetStyle(noStyle, *st, false);
    return InitCirAssoWithStyle(*st, cirArray, kPosCir);
}

// Circuit k of the diagram goes to index k - 1, and the main circuit is pushed along whenever it
// occupies the slot to fill. With three circuits, main number 2 and kPosCir 0: k = 1 moves the
// main to index 1 and fills index 0, k = 2 is skipped, k = 3 fills index 2, and kPosCir ends as 1.
// Returns false with no array or an empty diagram.
bool TStyleDef::InitCirAssoWithStyle(const TStyle& leStyle, TCirArray* cirArray, int& kPosCir)
{
    const TDessin& dg = leStyle.ExSchema;
    if (!cirArray || dg.m_NbCir == 0)
        return false;
    const int n = std::min<int>(dg.m_NbCir, kStyleDiagramCircuits);
    // A copy, because the loop moves and overwrites entries of the array while these upstream
    // values are still needed.
    const TTRec main = cirArray->Items(kPosCir);
    const QString tabAmont = main.Cir.DataSais.TabAmont.text();
    const QString jdbAmont = main.Cir.DataSais.JdbAmont.text().left(25);
    const QString rep = main.Cir.DataSais.RepCir.text();
    const uint8_t mode = main.Cir.DataSais.ModeCir;
    TBaseDAO& dao = TBaseDAO::Main();
    for (int k = 1; k <= n; ++k) {
        if (k == dg.m_CirPrinc)
            continue;
        if (kPosCir == k - 1) {
            // The main circuit is copied onward before slot k - 1 is written, otherwise it would
            // be lost.
            cirArray->SetItems(kPosCir + 1, cirArray->Items(kPosCir));
            ++kPosCir;
        }
        TTRec item{};
        TRecCir& a = item.Cir;
        Style2CirAss(leStyle, k, a, true);
        // Links the new circuit to the main one's board, supply mode, reference and busbar, after
        // the style has filled the record.
        AfterInitCirAss(a, tabAmont, mode, rep, jdbAmont);
        dao.DoAppareil1(a);
        TProt3 prot;
        const TSymbolLine line = TSymbolLine::From(a.DataUnif.Symboles);
        dao.GetProt3Line(prot, line);
        if (dao.Appareil2ExisteManu(a.DataSais.ProtBase, line) > 0) {
            a.Appareil2Data.Appareil2Present = true;
            bool second = false;
            // One entry from 2 to 22 is enough for the second entry to be used as the device type;
            // otherwise the first is. Entries 1 and 5 give 5.
            for (uint8_t e : prot.Entries)
                if (e >= 2 && e <= 22)
                    second = true;
            a.Appareil2Data.TypeAppareil2 = second ? prot.Entries[1] : prot.Entries[0];
        } else {
            a.Appareil2Data.Appareil2Present = false;
            a.Appareil2Data.TypeAppareil2 = 0;
        }
        // Set after the style and the device steps so that their values don't remain in an
        // associated circuit.
        a.DataSais.KFoison = a.DataSais.KSimult = a.DataSais.CosPhi = a.DataSais.kUtil = 1.0f;
        a.CtrlX2.CosPhiD = 1.0f;
        cirArray->SetItems(k - 1, item);
    }
    if (dg.m_CirPrinc >= 1) {
        // The main circuit ends at its own place among the diagram's circuits.
        const int target = dg.m_CirPrinc - 1;
        if (kPosCir != target && target < cirArray->Count()) {
            const TTRec moved = cirArray->Items(kPosCir);
            cirArray->SetItems(target, moved);
        }
        // Tells the caller where the main circuit now stands.
        kPosCir = target;
    }
    return true;
}

void TStyleDef::CreateCirEx(TRecCir& recCir, const TStyle& aStyle)
{
    // The record is cleared first, so a field whose init mode says "keep" ends up zero rather than
    // with what the caller's record held.
    std::memset(&recCir, 0, sizeof recCir);
    TStyleValueSet all = AllStyleValues();
    all.reset(0);
    // No previous circuit is announced, so mode 3 takes the style's value throughout. The
    // reference is given afterwards.
    InitCirWithStylePrim(aStyle, all, recCir, true, false, false);
    recCir.DataSais.RepCir.setText(QStringLiteral("R000"));
}

} // namespace fer
