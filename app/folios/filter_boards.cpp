/*
 * Decides for one field of a distribution row whether its printed text is blanked, rewritten or
 * left alone. Both filters first check the row's signature, then read the error code and run their
 * rules from top to bottom; the first rule that returns settles the field. The name sets say which
 * fields a rule covers, and other columns of the same row, with the document's supply nature and
 * the PGO mode, supply the conditions. Because many fields fall under several rules, the order of
 * the rules is part of the result.
 */
#include "folios/filter_boards.h"

#include "controls/record_dataset.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "folios/pgo_texts.h"
#include "platform/dataset/field.h"

namespace fer {

using namespace filters;

namespace {

// The fields of the normal supply's protection and results.
const TFieldNames& normalSet()
{
    static const TFieldNames s{
        "ProtecForceN", "ProtTabN",     "ProtUCN",       "FicConstTN",     "RefInterneN",   "FamProtN1",
        "FamProtN2",    "FamProtN3",    "ModeChoixProtecN", "IsDDRRetardeN", "AvecFiliaITN", "PolProtN",
        "DemiDecCCN",   "CalProtN",     "InSurchProtN",  "INCCProtN",      "MagnetiqueNTab", "TempoTN",
        "TempoDiffTN",  "IrDiffTN",     "ICCMaxTabTriN", "ICCMaxTabMonoN", "IDTabN",        "ICC1TabN",
        "DUamontTabN",  "R0PhPhAMN",    "R1PhPhAMN",     "XPhAMN",         "XPhPhAMN",      "R0PhNeAMN",
        "R1PhNeAMN",    "XPhNAmN",      "R1PhPEAMN",     "XPhPEAMN",       "IAutoriseTab",  "IDispoTab",
        "SigmaITab",    "CosPhiTab",    "IrThSurIZ",     "ZZI1Tab",        "ZZI2Tab",       "ZZI3Tab",
        "CosPhiReel",   "RepartiPhase"};
    return s;
}

// Its backup twin, whose first twenty names are the backup protection's.
const TFieldNames& backupSet()
{
    static const TFieldNames s{
        "ProtecForceS",  "ProtTabS",    "ProtUCS",       "FicConstTS",     "RefInterneS",   "FamProtS1",
        "FamProtS2",     "FamProtS3",   "ModeChoixProtecS", "IsDDRRetardeS", "AvecFiliaITS", "PolProtS",
        "DemiDecCCS",    "CalProtS",    "InSurchProtS",  "INCCProtS",      "MagnetiqueSTab", "TempoTS",
        "TempoDiffTS",   "IrDiffTS",    "ICCMaxTabTriS", "ICCMaxTabMonoS", "IDTabS",        "ICC1TabS",
        "DUamontTabS",   "R0PhPhAMS",   "R1PhPhAMS",     "XPhAMS",         "XPhPhAMS",      "R0PhNeAMS",
        "R1PhNeAMS",     "XPhNAmS",     "R1PhPEAMS",     "XPhPEAMS",       "IAutoriseTabS", "IDispoTabS",
        "SigmaITabS",    "CosPhiTabS",  "IrThSurIZS",    "ZZI1TabS",       "ZZI2TabS",      "ZZI3TabS",
        "CosPhiReelS",   "RepartiPhaseS"};
    return s;
}

// A list of its own, without the currents and results of backupSet, so that a board fed twice by
// the same circuit loses its backup protection only. A name added to one list is not picked up by
// the other.
const TFieldNames& backupProtectionSet()
{
    static const TFieldNames s{"ProtecForceS", "ProtTabS",      "ProtUCS",       "FicConstTS",     "RefInterneS",
                               "FamProtS1",    "FamProtS2",     "FamProtS3",     "ModeChoixProtecS", "IsDDRRetardeS",
                               "AvecFiliaITS", "PolProtS",      "DemiDecCCS",    "CalProtS",       "InSurchProtS",
                               "INCCProtS",    "MagnetiqueSTab", "TempoTS",      "TempoDiffTS",    "IrDiffTS"};
    return s;
}

const TFieldNames& dcSet()
{
    static const TFieldNames s{"NbPolesSerieDCPlusN", "NbPolesSerieDCMoinsN", "IcuDCN",
                               "NbPolesSerieDCPlusS", "NbPolesSerieDCMoinsS", "IcuDCS"};
    return s;
}

const TFieldNames& stepSet(bool normal)
{
    static const TFieldNames n{"NoCranPasLRiPrimN", "CranPasLRiPrimN", "NoCranPasLRiFinN", "NoCranPasLRtN",
                               "NoCranPasCRiPrimN", "CranPasCRiPrimN", "NoCranPasCRiFinN", "NoCranPasCRtN",
                               "NoCranPasInstN",    "NoCranPasDDRiN",  "NoCranPasDDRtN"};
    static const TFieldNames s{"NoCranPasLRiPrimS", "CranPasLRiPrimS", "NoCranPasLRiFinS", "NoCranPasLRtS",
                               "NoCranPasCRiPrimS", "CranPasCRiPrimS", "NoCranPasCRiFinS", "NoCranPasCRtS",
                               "NoCranPasInstS",    "NoCranPasDDRiS",  "NoCranPasDDRtS"};
    return normal ? n : s;
}

// An exact comparison with no tolerance: 0.00001 counts as a value and stays.
bool isZero(const TAsked& f) { return f.field.AsFloat() == 0.0; }

// Whether a supply protection of the board is one of the kinds that check Icu.
bool hasIcuProtection(TJvKprFerDataset& t)
{
    // ModeTab picks the supplies to look at: 1 the normal one, 3 the backup one, 2 either. With
    // mode 2 and kinds 7 and 17 the answer is true, since 17 is listed; an unknown mode answers
    // false, which blanks IsVerifIcu on a board in error.
    const auto icu = [](int kind) { return InSet(kind, {1, 2, 3, 4, 5, 6, 10, 17}); };
    switch (Code(t, "ModeTab")) {
    case 1: return icu(Code(t, "ProtTabN"));
    case 2: return icu(Code(t, "ProtTabN")) || icu(Code(t, "ProtTabS"));
    case 3: return icu(Code(t, "ProtTabS"));
    default: return false;
    }
}

// Gathers the five values from the columns of one supply, so a reference is not rewritten with the
// poles or delay of the other.
TPgoProtection boardProtection(TJvKprFerDataset& t, bool normal)
{
    TPgoProtection p;
    p.kind = Code(t, normal ? "ProtTabN" : "ProtTabS");
    p.poles = Code(t, normal ? "PolProtN" : "PolProtS");
    p.tempoDiff = Code(t, normal ? "TempoDiffTN" : "TempoDiffTS");
    p.irDiff = Num(t, normal ? "IrDiffTN" : "IrDiffTS");
    p.protUC = Code(t, normal ? "ProtUCN" : "ProtUCS");
    return p;
}

} // namespace

// The second dataset is unnamed and not used. A rule that returns "condition && Blank" ends the
// search even when its condition is false, so a further rule for the same field has to stand above
// it.
bool FiltreChpTableau(TProjectDocument* doc, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                      QString& value, bool exportation)
{
    const QString& sig = t.Signature;
    if (sig.compare(QLatin1String("TAB"), Qt::CaseInsensitive) != 0 &&
        sig.compare(QLatin1String("TABA"), Qt::CaseInsensitive) != 0)
        return false;
    const TAsked f(field);
    const bool erreur = Code(t, "ErroneTab") != 0;
    // 1-3. The PGO mode's catalogue fields and generic references.
    if (f.in({"FicConstN", "FamProtN1", "FamProtN2", "FamProtN3", "FicConstS", "FamProtS1", "FamProtS2",
              "FamProtS3"}) &&
        ModePGOEnCours)
        return Blank(value);
    if (f.in({"ProtReferencePGON", "ProtReferencePGOS"})) {
        if (!ModePGOEnCours || erreur)
            return Blank(value);
        value = field.AsString();
        const bool normal = f.is("ProtReferencePGON");
        // value starts as the stored reference and is rewritten in place; when the rewriting
        // answers false, the raw reference is not printed but blanked.
        return ChangeRefProtPGO(value, boardProtection(t, normal), LangueImpEnCours) || Blank(value);
    }
    // 4-6. A board in error.
    if (erreur && !exportation && (f.in(normalSet()) || f.in(backupSet())))
        return Blank(value);
    // Holds for exports too, unlike the rule above: on a board in error an export can keep
    // ICCMaxTabTriN but loses IAutoriseTab.
    if (erreur && f.in({"IAutoriseTab", "IDispoTab", "SigmaITab", "CosPhiTab", "Declencheurs", "IrThSurIZ", "PTrBT",
                        "UccTrBT"}))
        return Blank(value);
    if (f.is("IsVerifIcu") && erreur && !hasIcuProtection(t))
        return Blank(value);
    // 7-11. The UPS of the board.
    if (f.in({"ASI_Pkva", "ASI_Nbre", "ASI_Ik3", "ASI_Ik2", "ASI_Ik1", "ASI_Id", "ASI_Nom"}) && !exportation &&
        (!Flag(t, "ASI_Oui") || erreur))
        return Blank(value);
    const int contenu = Code(t, "ContenuTab");
    // These four rules apply with or without an error and also to exports. Contents 6, for
    // instance, drops ASI_Ik3, ASI_Ik2 and ASI_Id and leaves ASI_Ik1.
    if (f.is("ASI_Ik3") && InSet(contenu, {5, 6, 8, 9, 10, 11}))
        return Blank(value);
    if (f.is("ASI_Ik2") && InSet(contenu, {5, 6}))
        return Blank(value);
    if (f.is("ASI_Ik1") && InSet(contenu, {3, 7, 8, 9}))
        return Blank(value);
    if (f.is("ASI_Id") && InSet(contenu, {3, 6, 8}))
        return Blank(value);
    // 12-14. The supplies that feed the board.
    const QString amontN = Text(t, "CircAmontN");
    const QString amontS = Text(t, "CircAmontS");
    if (f.in(normalSet()) && amontN.isEmpty())
        return Blank(value);
    // The backup fields go when only the normal feed is named. A board with "A1" and an empty
    // backup loses them all; one fed by the backup alone keeps them for the rules below.
    if (f.in(backupSet()) && !amontN.isEmpty() && amontS.isEmpty())
        return Blank(value);
    // Equality also holds when both names are empty, so a board without a feed loses its backup
    // protection here while the remaining backup fields pass.
    if (f.in(backupProtectionSet()) && amontN == amontS)
        return Blank(value);
    // 15. The direct-current fields.
    if (f.in(dcSet()) && SupplyNature(doc) != 8)
        return Blank(value);
    // 16-20.
    if (f.in({"ProtTabN", "ProtTabS"})) {
        const int kind = field.AsInteger();
        return (kind == 15 || kind == 0) && Blank(value);
    }
    const int protN = Code(t, "ProtTabN");
    const int protS = Code(t, "ProtTabS");
    if (f.in({"ProtecForceN", "CalProtN", "InSurchProtN", "INCCProtN", "TLongRetardN"}) && protN == 15)
        return Blank(value);
    if (f.in({"ProtecForceS", "CalProtS", "InSurchProtS", "INCCProtS", "TLongRetardS"}) && protS == 15)
        return Blank(value);
    if (f.in({"TempoTN", "TempoDiffTN", "TempoTS", "TempoDiffTS"}))
        return isZero(f) && Blank(value);
    if (f.in({"IrDiffTN", "IrDiffTS"}))
        return ZeroAt4(field.AsFloat()) && Blank(value);
    // 21-22. By record type.
    const int tRec = Code(t, "tRec");
    if (f.in({"PTrBT", "UccTrBT"}) && !exportation && tRec == 26)
        return Blank(value);
    if (f.in({"ProtecForceN", "ProtTabN", "ProtUCN", "ProtecForceS", "ProtTabS", "ProtUCS"}) && tRec == 28)
        return Blank(value);
    // 23-28. Short-circuit currents and protection settings.
    if (f.in({"ICCMaxTabMonoN", "ICCMaxTabMonoS"}) && !Flag(t, "TabAvecN") && !Flag(t, "TabAvecPEN"))
        return Blank(value);
    if (f.in({"ICCMaxTabTriN", "ICCMaxTabTriS"}) && InSet(contenu, {5, 6}))
        return Blank(value);
    // A set IInstantOnOffN blanks both settings whatever their value; a clear one hands them to
    // the rules by protection kind.
    if (f.in({"IInstantN", "TInstantN"}) && Flag(t, "IInstantOnOffN"))
        return Blank(value);
    if (f.in({"IInstantS", "TInstantS"}) && Flag(t, "IInstantOnOffS"))
        return Blank(value);
    if (f.in({"InSurchProtN", "I2TOnOffN", "IInstantN", "TInstantN"}) && InSet(protN, {0, 7, 15}))
        return Blank(value);
    if (f.in({"InSurchProtS", "I2TOnOffS", "IInstantS", "TInstantS"}) && InSet(protS, {0, 7, 15}))
        return Blank(value);
    // 29. The coupling prints only for a transformer of three-phase contents.
    if (f.is("Couplage"))
        return !(tRec != 26 && InSet(contenu, {1, 2, 3, 4, 7}) && Code(t, "TypeTransfo") == 0) && Blank(value);
    // 30-41.
    if (f.in({"TLongRetardN", "IInstantN"}) && isZero(f) && InSet(protN, {1, 2, 3, 4, 7, 19, 20}))
        return Blank(value);
    if (f.in({"TLongRetardS", "IInstantS"}) && isZero(f) && InSet(protS, {1, 2, 3, 4, 7, 19, 20}))
        return Blank(value);
    // This list ignores the value, where the pair above needs a zero. Kinds 7, 19 and 20 are in
    // both and lose the settings in any case; kinds 1 to 4 lose a zero only, so a delay of 10
    // stays.
    if (f.in({"TLongRetardN", "IInstantN"}) && InSet(protN, {7, 8, 9, 11, 16, 18, 19, 20}))
        return Blank(value);
    if (f.in({"TLongRetardS", "IInstantS"}) && InSet(protS, {7, 8, 9, 11, 16, 18, 19, 20}))
        return Blank(value);
    if (f.in({"T2LogicN", "T3LogicN"}) && !Flag(t, "IsSelLogicN"))
        return Blank(value);
    if (f.in({"T2LogicS", "T3LogicS"}) && !Flag(t, "IsSelLogicS"))
        return Blank(value);
    // A step of zero is blanked for kinds 11 and 15 only; another kind prints its 0.
    if (f.in(stepSet(true)) && isZero(f) && InSet(protN, {11, 15}))
        return Blank(value);
    if (f.in(stepSet(false)) && isZero(f) && InSet(protS, {11, 15}))
        return Blank(value);
    if (f.is("I2TOnOffN") && protN == 11)
        return Blank(value);
    // Here kind 11 loses zeros only: an INCCProtN of 0 goes, one of 100 stays. TLongRetardN and
    // IInstantN were already blanked for this kind by the wider rule above.
    if (f.in({"TLongRetardN", "InSurchProtN", "INCCProtN", "MagnetiqueNTab", "IInstantN", "TInstantN"}) && isZero(f) &&
        protN == 11)
        return Blank(value);
    if (f.is("I2TOnOffS") && protS == 11)
        return Blank(value);
    if (f.in({"TLongRetardS", "InSurchProtS", "INCCProtS", "MagnetiqueSTab", "IInstantS", "TInstantS"}) && isZero(f) &&
        protS == 11)
        return Blank(value);
    // 42-43.
    if (f.in({"Ik2MaxN", "Ik2MaxS"}) && isZero(f))
        return Blank(value);
    if (f.is("IpLimN"))
        return Formed(value, KA(field.AsFloat(), 0));
    return false;
}

namespace {

// Joins names from the normal and backup lists with some in neither, such as IDKan and R0PhPh, so
// one error code clears results of both supplies together.
const TFieldNames& kanErrorSet()
{
    static const TFieldNames s{
        "ICCMTeteTriKan", "ICCMExtrTriKan", "IDKan",      "ICCMTeteMonoKan", "ICCMExtrMonoKan", "ICC1Kan",
        "DUamontK",       "DUavalK",        "INKan",      "IZKan",           "IAutoriseKan",    "IDispoKan",
        "SigmaIKan",      "CosPhiKan",      "KUtilAvalK", "R0PhPhAMNK",      "R1PhPhAMN",       "XPhAMKN",
        "XPhPhAMN",       "R0PhNAMN",       "R1PhNAMN",   "XPhNAmN",         "R1PhPEAMN",       "XPhPEAMN",
        "R0PhPhAMS",      "R1PhPhAMS",      "XPhAMKS",    "XPhPhAMS",        "R0PhNAMS",        "R1PhNAMS",
        "XPhNAmS",        "R1PhPEAMS",      "XPhPEAMS",   "R0PhPh",          "R1PhPh",          "XPh",
        "XPhPh",          "R0PhN",          "R1PhN",      "XPhN",            "R1PhPE",          "XPhPE"};
    return s;
}

// Blanked as a group in mode 3. A column that belongs to the normal supply must be listed here,
// because the filter goes by these names and not by a suffix.
const TFieldNames& kanNormalSet()
{
    static const TFieldNames s{
        "IAutoriseKan",   "IDispoKan",       "SigmaIKan",       "CosPhiKan",  "ZZI1Kan",   "ZZI2Kan",   "ZZI3Kan",
        "ZZINeutre",      "CosPhiReel",      "RepartiPhase",    "IpCEP",      "KAsymN",    "IpLimKN",   "ContribMotN",
        "Ik2MaxKN",       "ICCMTeteTriKan",  "ICCMExtrTriKan",  "ICCMTeteMonoKan", "ICCMExtrMonoKan", "DUamontK",
        "DUavalK",        "IZKan",           "R0PhPhAMNK",      "R1PhPhAMN",  "XPhAMKN",   "XPhPhAMN",  "R0PhNAMN",
        "R1PhNAMN",       "XPhNAmN",         "R1PhPEAMN",       "XPhPEAMN"};
    return s;
}

const TFieldNames& kanBackupSet()
{
    static const TFieldNames s{
        "IAutoriseKanS",   "IDispoKanS",       "SigmaIKanS",       "CosPhiKanS",  "ZZI1KanS",  "ZZI2KanS",
        "ZZI3KanS",        "ZZINeutreS",       "CosPhiReelS",      "RepartiPhaseS", "IpKS",    "KAsymS",
        "IpLimKS",         "ContribMotS",      "Ik2MaxKS",         "ICCMTeteTriKanS", "ICCMExtrTriKanS",
        "ICCMTeteMonoKanS", "ICCMExtrMonoKanS", "DUamontKS",       "DUavalKS",    "IZKanS",    "R0PhPhAMS",
        "R1PhPhAMS",       "XPhAMKS",          "XPhPhAMS",         "R0PhNAMS",    "R1PhNAMS",  "XPhNAmS",
        "R1PhPEAMS",       "XPhPEAMS"};
    return s;
}

} // namespace

// The document, the second dataset and the export flag are unnamed here, so an export receives the
// same text as a print.
bool FiltreChpCanalisation(TProjectDocument*, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                           QString& value, bool)
{
    const QString& sig = t.Signature;
    if (sig.compare(QLatin1String("KAN"), Qt::CaseInsensitive) != 0 &&
        sig.compare(QLatin1String("KANA"), Qt::CaseInsensitive) != 0)
        return false;
    const TAsked f(field);
    const bool erreur = Code(t, "ErroneKan") != 0;
    if (f.in({"FicConstKan", "RefKan"}) && ModePGOEnCours)
        return Blank(value);
    if (f.is("KanReferencePGO")) {
        if (!ModePGOEnCours || erreur)
            return Blank(value);
        value = field.AsString();
        return ChangeRefKanPGO(value, LangueImpEnCours);
    }
    if (f.in(kanErrorSet()) && erreur)
        return Blank(value);
    const int mode = Code(t, "ModeKan");
    // Mode 1 drops the backup columns and mode 3 the normal ones; with another mode, such as 2,
    // both groups go on to the rules below.
    if (f.in(kanBackupSet()) && mode == 1)
        return Blank(value);
    if (f.in(kanNormalSet()) && mode == 3)
        return Blank(value);
    if (f.in({"ICCMTeteTriKan", "ICCMExtrTriKan"}) && InSet(Code(t, "ContenuKan"), {5, 6}))
        return Blank(value);
    if (f.in({"ICCMTeteMonoKan", "ICCMExtrMonoKan"}) && !Flag(t, "KanAvecT") && !Flag(t, "KanAvecN") &&
        !Flag(t, "KanAvecPEN"))
        return Blank(value);
    if (f.in({"ContenuKan", "KanNeutre", "TypDistrKan", "U0Kan"}))
        return field.AsFloat() == 0.0 && Blank(value);
    // Has to follow the error and mode rules, because it settles the field either way: DUavalK is
    // in both kanErrorSet and kanNormalSet, and if tested here first a value of 1.5 would print
    // for a trunking in error.
    if (f.in({"KNKan", "KTKan", "IBkan", "CosPhiKan", "DUavalK", "INkan", "IZkan"}))
        return ZeroAt4(field.AsFloat()) && Blank(value);
    // TypDistrKan chooses one of the pair: 5 keeps PoseKanS and blanks PoseKan, another value does
    // the reverse.
    if (f.is("PoseKanS") && Code(t, "TypDistrKan") != 5)
        return Blank(value);
    if (f.is("PoseKan") && Code(t, "TypDistrKan") == 5)
        return Blank(value);
    return false;
}

} // namespace fer
