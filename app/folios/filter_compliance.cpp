/*
 * Decides the printed text of one field of a compliance row: a rule either puts a blank or a
 * formatted text in value, or returns false so that the stored text stands. The rules run in order
 * and the first one that returns decides, so moving a rule can change the result. The early rules
 * work from the row and, when there is one, the companion circuit row; from the single-phase rules
 * on, the circuit row is mandatory. Those later rules share one TRowUpstream, which gathers the
 * circuit's upstream data at the first request, and upstreamFault picks from it the fault current
 * to print.
 */
#include "folios/filter_compliance.h"

#include "calcrules/tensions_vide.h"

#include "catalogues/fer_cables.h"
#include "catalogues/puis_std.h"
#include "catalogues/standard_sections.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "folios/filter_circuits.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "platform/dataset/field.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace fer {

using namespace filters;

namespace {

// Built once, at the first call, and shared by later requests. TFieldNames stores the names in
// lower case, as TAsked does with the asked name, so the lookup ignores case.
const TFieldNames& stepSet()
{
    static const TFieldNames s{"NoCranPasLRiPrim", "CranPasLRiPrim", "NoCranPasLRiFin", "NoCranPasLRt",
                               "NoCranPasCRiPrim", "CranPasCRiPrim", "NoCranPasCRiFin", "NoCranPasCRt",
                               "NoCranPasInst",    "NoCranPasDDRi",  "NoCranPasDDRt"};
    return s;
}

// An exact comparison with zero: a tiny non-zero value counts as filled in, even if it would print
// as zero.
bool isZero(const TAsked& f) { return f.field.AsFloat() == 0.0; }

// Turns the optional companion row into a required one: a rule that cannot answer without the
// circuit raises an error instead of printing a wrong blank.
TJvKprFerDataset& circuitRow(TJvKprFerDataset* cir)
{
    if (!cir)
        throw EFerDataBaseError(QStringLiteral("CONF: no circuit row"));
    return *cir;
}

// The larger of the supplies' highest short-circuit currents, kA.
double supplyIkMax(const TProjectDocument* doc)
{
    // Stays 0 without a document or without supplies, so callers test for a positive result or
    // pass the zero on to KA.
    double ik = 0;
    if (doc && doc->SourceNormale())
        ik = std::max(ik, double(doc->SourceNormale()->FData.ICCMaxG));
    if (doc && doc->SourceSecours())
        ik = std::max(ik, double(doc->SourceSecours()->FData.ICCMaxG));
    return ik;
}

// Everything a row needs of its circuit's upstream, gathered once per request.
struct TRowUpstream {
    // Holds a reference to the circuit row, which must therefore outlive this object; nothing is
    // gathered here.
    TRowUpstream(TProjectDocument* d, TJvKprFerDataset& c) : doc(d), cir(c) {}
    const TPrintedUpstream& get()
    {
        // The flag, not data.found, marks the work as done, so a circuit that the project does not
        // hold is looked up once and not again at each call.
        if (!done) {
            data = UpstreamOfPrintedCircuit(doc, Text(cir, "RepCir"), Text(cir, "TabAmont"));
            done = true;
        }
        return data;
    }
    int schema() { return get().schema; }
    TProjectDocument* doc;
    TJvKprFerDataset& cir;
    TPrintedUpstream data;
    bool done = false;
};

// The breaking capacity check on the TN scheme: the option must be on, the upstream scheme must be
// 3 and the circuit contents must be in the list. A missing document gives false.
bool verifIcuTN(const TProjectDocument* doc, int schema, int contenu)
{
    return doc && doc->FOptCalc.OptCalc.IsVerifIcu && schema == 3 && InSet(contenu, {1, 2, 5, 7, 9, 11});
}

// The upstream single-phase fault text of the row's circuit.
QString upstreamFault(TProjectDocument* doc, TJvKprFerDataset& conf, TJvKprFerDataset& cir, TRowUpstream& up)
{
    const int schema = up.schema();
    // The upstream current is held in amperes and printed in kA: 12500 A gives 12.5.
    const double ifMax = up.get().ifMaxA / 1000.0;
    // Order of preference under the TN check: the upstream fault current, then the row's
    // IkMaxChoixProt, then the supplies' highest current, the last for ProtUC 1 or 6 alone. With 0
    // upstream and 8 in IkMaxChoixProt, 8 is printed; if none is positive the text is empty.
    if (verifIcuTN(doc, schema, Code(cir, "CabContenu"))) {
        if (ifMax > 0)
            return KA(ifMax);
        const double choix = Num(conf, "IkMaxChoixProt");
        if (choix > 0)
            return KA(choix);
        const double ik = supplyIkMax(doc);
        if (InSet(Code(cir, "ProtUC"), {1, 6}) && ik > 0)
            return KA(ik);
        return QString();
    }
    // Schemes 1 and 4 take the row's own IccMonoIT ahead of the upstream current, and without
    // testing that it is positive.
    if (schema == 1 || schema == 4)
        return KA(Num(conf, "IccMonoIT"));
    if (ifMax > 0)
        return KA(ifMax);
    // Last resort outside the TN check: the supplies' current stands in for the missing upstream
    // one for neutral codes 1 and 2, and other codes give an empty text.
    const int neutre = Code(cir, "ProtNeutre");
    if (neutre == 1 || neutre == 2)
        return KA(supplyIkMax(doc));
    return QString();
}

// The earth conductors of rules 19-21: blank or the stored text.
bool earthConductor(const TAsked& f, TJvKprFerDataset& conf, TJvKprFerDataset* cir, const char* lng, const char* nb,
                    const char* sec, QString& value, bool exportation)
{
    // An export keeps the stored text, so this test must come before the blanking ones.
    if (exportation)
        return false;
    if (isZero(f))
        return Blank(value);
    const int typeRes = Code(conf, "TypeResTerre");
    // Code 0 keeps the conductor for receiver types 6, 7 and 9. The circuit row is read for that
    // code alone, so a missing row raises no error with other codes.
    if (typeRes == 0 && !InSet(Code(circuitRow(cir), "TypRecepteur"), {6, 7, 9}))
        return Blank(value);
    if (typeRes == 1)
        return Blank(value);
    // The product is zero as soon as one factor is: 12 long, 2 conductors and a section of 0 blank
    // the length and the count too.
    if (Num(conf, lng) * Num(conf, nb) * Num(conf, sec) == 0.0)
        return Blank(value);
    return false;
}

// The same test on code 0 as in earthConductor, but code 1 does not blank here. It also applies to
// exports.
bool noEarthResistance(TJvKprFerDataset& conf, TJvKprFerDataset* cir)
{
    return Code(conf, "TypeResTerre") == 0 && !InSet(Code(circuitRow(cir), "TypRecepteur"), {6, 7, 9});
}

// The consumption unit kind of a consumption text ("12 kW" → kW).
int consumptionKind(const QString& consommation)
{
    QString unit = TPuisStd::ElimineZeroAndEspaces(consommation);
    // Skips the leading number, with a point or a comma as decimal mark: "12,5kW" stops at index 4
    // and leaves "kW". A text of digits alone leaves an empty unit.
    qsizetype i = 0;
    while (i < unit.size() && (unit[i].isDigit() || unit[i] == QLatin1Char('.') || unit[i] == QLatin1Char(',')))
        ++i;
    return TPuisStd::TypeConsoFromUnite(unit.mid(i));
}

} // namespace

// cir may be null: the rules guarded by it are then skipped, while those that cannot do without it
// throw through circuitRow. A field missing from either row throws as well, through FieldOf, and
// does not count as zero.
bool FiltreChpConformiteCircuit(TProjectDocument* doc, TJvKprFerDataset& t, platform::TField& field,
                                TJvKprFerDataset* cir, QString& value, bool exportation)
{
    if (t.Signature.compare(QLatin1String("CONF"), Qt::CaseInsensitive) != 0)
        return false;
    const TAsked f(field);
    // Minus one stands for a missing circuit row; it is in none of the code lists below, so tests
    // on these two values then simply fail.
    const int protBase = cir ? Code(*cir, "ProtBase") : -1;
    const int contenu = cir ? Code(*cir, "CabContenu") : -1;
    // 1-4.
    if (f.in({"NbPolesSerieDCPlus", "NbPolesSerieDCMoins", "IcuDC"}) && !(SupplyNature(doc) == 8 && !isZero(f)))
        return Blank(value);
    if (f.in({"IInstant", "TInstant"}) && Flag(t, "IInstantOnOff"))
        return Blank(value);
    // Here a zero setting is blanked and a non-zero one goes on to the next rules, where several
    // of these protection codes blank it whatever its value.
    if (cir && f.in({"IInstant", "TInstant"}) && isZero(f) && InSet(protBase, {0, 1, 2, 3, 4, 7, 19, 20}))
        return Blank(value);
    if (f.in({"T2Logic", "T3Logic"}) && !Flag(t, "IsSelLogic"))
        return Blank(value);
    // 5-9. By the circuit's protection and contents.
    if (cir) {
        if (f.is("TypeCalcSel") && protBase == 15)
            return Blank(value);
        if (f.in({"InSurchProt", "I2TOnOff", "IInstant", "TInstant"}) && (protBase == 7 || protBase == 15))
            return Blank(value);
        // An export receives "1" where the printed page shows a blank.
        if (f.is("IsVerifIcu") && (protBase == 0 || protBase == 15))
            return exportation ? Formed(value, QStringLiteral("1")) : Blank(value);
        if (f.is("SNeNorme") && InSet(contenu, {1, 3, 7, 8, 9}))
            return Blank(value);
        if (f.is("SPeNorme") && InSet(contenu, {3, 4, 6, 8}))
            return Blank(value);
    }
    if (f.is("DUVariat") && !Flag(t, "CirVariateur"))
        return Blank(value);
    // 11-15.
    if (cir) {
        if (f.is("I2TOnOff") && protBase == 11)
            return Blank(value);
        // These codes blank the three settings whatever they hold, whereas the next rules, for
        // codes 1 and 11, blank zeros and let real values through: with code 11, a TInstant of 0
        // is blanked and one of 20 is kept.
        if (f.in({"TLongRetard", "IInstant", "TInstant"}) && InSet(protBase, {2, 3, 4, 7, 16, 18, 19, 20}))
            return Blank(value);
        if (f.is("TLongRetard") && isZero(f) && protBase == 1)
            return Blank(value);
        if (f.in({"TLongRetard", "IInstant", "TInstant"}) && isZero(f) && protBase == 11)
            return Blank(value);
        if (f.in(stepSet()) && isZero(f) && (protBase == 11 || protBase == 15))
            return Blank(value);
    }
    // 16-18.
    if (f.in({"Ik2Max", "Ik3Min"}))
        return isZero(f) && Blank(value);
    if (f.is("KCumule") && Code(t, "CirCalcule") == 4)
        return Blank(value);
    if (f.is("NomRecepteur") && Code(t, "IDPuisStd") > 0) {
        // A standard-power object of its own: the project's keeps its receiver.
        TPuisStd puisStd(doc, 0, 0);
        puisStd.SetIDPuisStd(int16_t(Code(t, "IDPuisStd")));
        return Formed(value, puisStd.FindNomRecepteur());
    }
    // 19-24. The earth conductors.
    if (f.in({"CPP1Long", "CPP1Nbre"}))
        return earthConductor(f, t, cir, "CPP1Long", "CPP1Nbre", "CPP1SectionCu", value, exportation);
    if (f.in({"CPP2Long", "CPP2Nbre"}))
        return earthConductor(f, t, cir, "CPP2Long", "CPP2Nbre", "CPP2SectionCu", value, exportation);
    if (f.in({"CPLong", "CPNbre"}))
        return earthConductor(f, t, cir, "CPLong", "CPNbre", "CPSectionCu", value, exportation);
    // The section is printed as the catalogue's standard text for it; without a document or its
    // cable catalogue the text is empty.
    if (f.in({"CPP1SectionCu", "CPP2SectionCu", "CPSectionCu"})) {
        if (noEarthResistance(t, cir))
            return Blank(value);
        return Formed(value, doc && doc->FerCables ? doc->FerCables->Sections().GetSecNorme(field.AsFloat())
                                                   : QString());
    }
    // When the condition is false the whole expression is false too, so the stored text is kept
    // and no later rule is tried. The same form is used in several rules below.
    if (f.is("CPP1XTeParM"))
        return (noEarthResistance(t, cir) || Num(t, "CPP1Long") == 0.0) && Blank(value);
    if (f.is("CPP2XTeParM"))
        return (noEarthResistance(t, cir) || Num(t, "CPP2Long") == 0.0) && Blank(value);
    if (f.is("CPXTeParM"))
        return (noEarthResistance(t, cir) || Num(t, "CPLong") == 0.0) && Blank(value);
    // 25-30. Thermal stresses and times.
    const auto stress = [&](const char* ks2, const char* lim) {
        // A limit of zero or less means there is nothing to compare with and does not count as
        // reached. With a limit of 100, a stress of 120 blanks the matching I2mxTpm fields, and
        // one of 80 leaves them.
        const double l = Num(t, lim);
        return l > 0 && Num(t, ks2) >= l;
    };
    if (f.in({"I2mxTpmPH", "KS2PH_I2mxTpm"}) && stress("KS2PH", "I2LimPH"))
        return Blank(value);
    if (f.in({"I2mxTpmNE", "KS2NE_I2mxTpm"}) && stress("KS2NE", "I2LimNE"))
        return Blank(value);
    if (f.in({"I2mxTpmPE", "KS2PE_I2mxTpm"}) && stress("KS2PE", "I2LimPE"))
        return Blank(value);
    // Blanked when there is no stress to judge, or when the limit check holds although the I2mxTpm
    // check does not.
    if (f.in({"KS2PE_I2Lim", "I2LimPE"}) &&
        (Num(t, "KS2PE") == 0.0 || (!Flag(t, "KS2PE_I2mxTpm") && Flag(t, "KS2PE_I2Lim"))))
        return Blank(value);
    if (f.is("Tuc_Tfm") && Num(circuitRow(cir), "Tempo") == 0.0)
        return Blank(value);
    // Both times are single-precision fields: compared as such.
    if (f.is("Tuc_Tfus") && float(Num(circuitRow(cir), "tUC")) < float(Num(t, "Tfusible")))
        return Formed(value, QStringLiteral("X"));
    // 31-39. Single-phase faults and breaking capacities.
    TRowUpstream up(doc, circuitRow(cir));
    // A deferred call, because up.schema() sets off the gathering of the upstream data: fields
    // whose rules do not need it avoid that work. The circuit row is known to exist by now, since
    // building up went through circuitRow.
    const auto predicates = [&] {
        return IsPdCMonoConcerne(doc, *cir, up.schema()) || IsPdCMonoNonVerifie(doc, *cir, t, up.schema());
    };
    const int norme = StandardCode(doc);
    const bool n118 = InSet(norme, {118, 122, 123});
    if (f.in({"IccMonoIT", "PdCMonoDJ"})) {
        const double pdc = Num(t, "PdCMonoDJ");
        const bool holds = predicates();
        // Entered when the single-phase capacity applies or when either stored figure is out of
        // its usable range. Otherwise neither field meets a later rule and both print as stored.
        if (holds || Num(t, "IccMonoIT") < 0.0001 || pdc < 0.0001 || pdc >= 254) {
            if (protBase == 15)
                return Blank(value);
            const double icu = Num(*cir, "IcuAsso400V");
            if (n118) {
                // Under these standards the fault is printed only if the capacity applies; a row
                // that came in through an unusable figure gets an empty text.
                if (f.is("IccMonoIT"))
                    return Formed(value, holds ? upstreamFault(doc, t, *cir, up) : QString());
                return Formed(value, icu > 0 ? KA(icu) : QString());
            }
            if (f.is("IccMonoIT"))
                return Blank(value);
            // Under the other standards the associated capacity appears only for selection mode 3
            // or when the PdC_Ik check holds.
            const bool shown = icu > 0 && (Code(*cir, "ModeChoixProtec") == 3 || Flag(t, "PdC_Ik"));
            return Formed(value, shown ? KA(icu) : QString());
        }
    }
    if (f.is("ConformiteIcuUniAsso"))
        return (!predicates() || protBase == 15) && Blank(value);
    if (f.is("If_Amont_IkMax") && TypeModeleEnCours == 22) {
        if (protBase == 12 || !predicates() || protBase == 15)
            return Blank(value);
        if (n118)
            return Formed(value, upstreamFault(doc, t, *cir, up));
        // The same order of preference as in upstreamFault, but without the scheme and ProtUC
        // tests, for standards outside the group above.
        const double ifMax = up.get().ifMaxA / 1000.0;
        if (ifMax > 0)
            return Formed(value, KA(ifMax));
        const double choix = Num(t, "IkMaxChoixProt");
        if (choix > 0)
            return Formed(value, KA(choix));
        const int neutre = Code(*cir, "ProtNeutre");
        return Formed(value, neutre == 1 || neutre == 2 ? KA(supplyIkMax(doc)) : QString());
    }
    if (f.is("PdCFilia_Ik") && TypeModeleEnCours == 22 && !Flag(t, "PdC_Ik"))
        return Blank(value);
    if (f.is("Rendement") && Code(*cir, "TypRecepteur") == 1 && consumptionKind(Text(*cir, "Consommation")) == 1)
        return Blank(value);
    if (f.is("PdCMono_Ik"))
        return (Num(*cir, "IcuAsso400V") == 0.0 || protBase == 15) && Blank(value);
    if (f.in({"FncInter", "TechnoInter"}))
        return Formed(value, QString::number(field.AsLargeInt()));
    if (f.is("IsAbsencePEEnEquipo"))
        return Formed(value, field.AsBoolean() && Code(*cir, "EtatCir") == 0 ? QCoreApplication::translate("FieldFilters", "Avec justification")
                                                                           : QString());
    if (f.is("Icu1TN")) {
        if (InSet(protBase, {0, 12, 15}))
            return Blank(value);
        const double pdc = Num(t, "PdCMonoDJ");
        // Where the single-phase capacity does not apply, the stored device figure is shown if it
        // lies strictly between 0 and 255.
        if (!predicates())
            return Formed(value, pdc > 0 && pdc < 255 ? KA(pdc) : QString());
        const double icn = Num(*cir, "Icn");
        const int neutre = Code(*cir, "ProtNeutre");
        if (n118) {
            if (verifIcuTN(doc, up.schema(), contenu)) {
                const double icu1 = field.AsFloat();
                if (Code(*cir, "ModeChoixProtec") == 3)
                    return Formed(value, KA(icn));
                // When both figures are positive Icn wins: 10 against an Icu1TN of 6 prints 10.
                // The neutral code matters when Icu1TN is 0: code 11 then formats that 0, while
                // the other codes fall back on Icn.
                if (neutre == 11)
                    return Formed(value, icu1 > 0 && icn > 0 ? KA(icn) : KA(icu1));
                if (icu1 <= 0)
                    return Formed(value, KA(icn));
                if (icn <= 0)
                    return Formed(value, KA(icu1));
                return Formed(value, KA(icn));
            }
            return Formed(value, up.schema() == 1 || up.schema() == 4 ? KA(pdc) : QString());
        }
        return Formed(value, (neutre == 1 || neutre == 2) && icn > 0 ? KA(icn) : QString());
    }
    // 40-47.
    if (f.is("Tfusible") && isZero(f))
        return Blank(value);
    if (f.is("NxSCalcule"))
        return Formed(value, isZero(f) ? QString() : Fixed(field.AsFloat(), 1, QStringLiteral("mm²")));
    if (f.is("TauxHarmo")) {
        if (!(doc && doc->FRecCan.DefVar.IsHarmoCEI))
            return Blank(value);
        // The highest harmonic code that still counts as nothing to print: code 2 is blanked under
        // standard 122, but under 118 it keeps a non-zero rate.
        const int limit = InSet(norme, {122, 123, 234, 235}) ? 2 : 1;
        const int harmo = Code(*cir, "TypeHarmoniq");
        return (harmo <= limit || isZero(f)) && Blank(value);
    }
    if (f.is("IpLimAmont") && protBase == 15)
        return Blank(value);
    if (f.is("SeuilDuD") && Code(*cir, "TypRecepteur") == 10)
        return Blank(value);
    if (f.is("NxSForce") && isZero(f))
        return Blank(value);
    if (f.is("USCharge")) {
        const TPrintedUpstream& u = up.get();
        // The record type tells which part of the distribution record is filled: type 27 is read
        // through Kan, the others through Tab. Voltage and contents must be read through the same
        // part.
        const bool kan = u.dist.recordType() == 27;
        const int voltage = kan ? u.dist.Kan.KanData.UsKan : u.dist.Tab.TabData.UsTab;
        if (SupplyNature(doc) == 8) {
            const int fin = doc && doc->SourceNormale() ? doc->SourceNormale()->FData.UnFinDech : 0;
            return Formed(value, QCoreApplication::translate("FieldFilters", "Décharge=%1 V - Fin décharge=%2 V").arg(voltage).arg(fin));
        }
        // The contents code sits in HorsData for a Tab record, not beside its voltage in TabData.
        const int upContents = kan ? int(u.dist.Kan.KanData.ContenuKan) : int(u.dist.Tab.HorsData.ContenuTab);
        return Formed(value, QStringLiteral("%1 V").arg(TensionEnChargeCir(voltage, TContenu(contenu), upContents)));
    }
    if (f.is("IkLimMaxExt"))
        return Formed(value, Fixed(field.AsFloat(), 2, QStringLiteral("kA")));
    return false;
}

} // namespace fer
