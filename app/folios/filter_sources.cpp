/*
 * Decides whether a field of a supply, or of the HV network upstream of it, prints blank, with a
 * formed text or as stored. A true result means value holds the answer, empty for a blank; false
 * leaves the field to the caller. The supply filter is one chain of tests on codes of the current
 * row, and the first match returns, so moving a rule can change what prints. The name sets
 * overlap, so a field may have to pass several of them. The HV filter forms two texts first, and
 * its later rules can still blank them.
 */
#include "folios/filter_sources.h"

#include "catalogues/manufacturer_names.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "folios/pgo_texts.h"
#include "platform/dataset/field.h"

namespace fer {

using namespace filters;

namespace {

// Like the other sets here, this one is a function-local static: it is built on the first call and
// shared by later ones. Names match without regard to case, so their spelling need not follow the
// dataset's.
const TFieldNames& neutralSet()
{
    static const TFieldNames s{"NBNEGforce", "NBNEG", "SNEGforce", "SNEG", "R0PhNG", "R1PhNG", "XPhNG"};
    return s;
}

const TFieldNames& peSet()
{
    static const TFieldNames s{"NBTG", "STG", "STGForce", "SpeNorme"};
    return s;
}

// Conductor fields that a link of code 2 does not have. It differs from conductorSet, which is
// tested against the supply's nature and the link's length and also holds PE names.
const TFieldNames& linkSet()
{
    static const TFieldNames s{"NBPHGforce", "NBPHG",    "SPHGforce", "SPHG",     "NBNEGforce", "NBNEG",
                               "SNEGforce",  "SNEG",     "SPhNorme",  "SNeNorme", "SPeNorme",   "TypKGforce"};
    return s;
}

// Calculated results, blanked while the row's ARecalculer flag is set, since the stored figures
// then no longer match the data.
const TFieldNames& resultSet()
{
    static const TFieldNames s{"DUG",     "INTRANSFO",   "INUaVide", "ICCMaxG", "ICCMaxMonoG", "IDG",  "ICCMonoG",
                               "PrixGen", "ImpedGforce", "R1PhPhG",  "XPhPhG",  "R1PhNG",      "XPhNG"};
    return s;
}

const TFieldNames& withoutTransformerSet()
{
    static const TFieldNames s{"PccHTMax",  "PccHTMin",      "TFoncHTMin", "TFoncHTMax", "UccOuXd",  "Xo",
                               "PSource",   "LTRTGBT",       "LiaisonTrTGBT", "AmeLiaison", "PoseG", "ConstrucKan",
                               "TypKanTr",  "KTGforce",      "KTG",        "KNGforce",   "KNG"};
    return s;
}

const TFieldNames& conductorSet()
{
    static const TFieldNames s{"NBPHGforce", "NBPHG", "SPHGforce", "SPHG",        "NBNEGforce",
                               "NBNEG",      "SNEGforce", "SNEG",  "STGforce",    "NBTG",
                               "STG",        "AvecCoefDes", "SPhNorme", "SNeNorme", "SPeNorme"};
    return s;
}

const TFieldNames& utilitySet()
{
    static const TFieldNames s{"Xo",       "PccHTMax", "PccHTMin",  "PoseG",    "PoseKan",     "TempFoncHT",
                               "TypKanTr", "ConstrucKan", "TypKGforce", "KTG",   "KTGforce",    "KNG",
                               "KNGforce", "CoefDes",  "AvecCoefDes", "STG",    "NBTG",        "STGforce",
                               "IsNeCharge", "SPeNorme", "ResTerre"};
    return s;
}

// Both ranges include their ends: 80 and 200 are inside, 81 and 199 outside. The code 0 that
// StandardCode gives without a project is outside too.
bool standardInRanges(int code) { return (code >= 1 && code <= 80) || (code >= 200 && code <= 220); }

// The manufacturer names of a code's lines, without the final line break.
QString manufacturerName(const TProjectDocument* doc, const QString& codes)
{
    QString text = TranslateManufacturerNames(doc, codes, QString(), LangueImpEnCours);
    // Strips trailing CR and LF in whatever order they come, so a text ending in CR LF loses both;
    // breaks between two names stay.
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

} // namespace

bool FiltreChpSource(TProjectDocument* doc, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                     QString& value, bool exportation)
{
    // The five codes below are read whatever field is asked for, so a row that lacks one of them
    // raises even for an unrelated field.
    const TAsked f(field);
    const int liaison = Code(t, "LiaisonTrTGBT");
    const int nature = Code(t, "NatSource");
    const int alim = Code(t, "NatureAlim");
    const int schema = Code(t, "Schema");
    const int caract = Code(t, "CaractSource");
    // 1-3. A busbar-trunking link in the PGO mode.
    if (liaison == 2 && f.in({"ConstrucKan", "TypKanTr"}) && ModePGOEnCours)
        return Blank(value);
    if (liaison == 2 && f.is("KanReferencePGO")) {
        // An outdated row gives no reference even in the PGO mode.
        if (!ModePGOEnCours || Flag(t, "ARecalculer"))
            return Blank(value);
        // The stored reference goes into value first because ChangeRefKanPGO works from it; its
        // result is passed on as this filter's own.
        value = field.AsString();
        return ChangeRefKanPGO(value, LangueImpEnCours);
    }
    // 4-11. The fields the supply's earthing, link and nature leave out.
    if (f.in(neutralSet()) && schema == 1)
        return Blank(value);
    // PE fields need both conditions: NatureAlim 1, 2, 5 or 9, and a link of code 1 or 3.
    // NatureAlim 2 with link 1 passes on to the next rules; NatureAlim 3 with link 1, or 2 with
    // link 2, prints blank.
    if (f.in(peSet()) && !(InSet(alim, {1, 2, 5, 9}) && (liaison == 1 || liaison == 3)))
        return Blank(value);
    if (f.in(linkSet()) && liaison == 2)
        return Blank(value);
    if (f.in({"Xo", "DuOrigine"}) && InSet(nature, {1, 5, 6, 7}))
        return Blank(value);
    if (f.in({"PccHTMax", "PccHTMin", "TFoncHTMin", "TFoncHTMax", "DuOrigine"}) && nature == 2)
        return Blank(value);
    if (f.in(withoutTransformerSet()) && InSet(nature, {3, 4, 8}))
        return Blank(value);
    // A link of zero length has no conductors to describe, so their fields go blank even for a
    // supply with a transformer.
    if (f.in(conductorSet()) && (InSet(nature, {3, 4, 8}) || Num(t, "LTRTGBT") == 0.0))
        return Blank(value);
    // A supply without a link to its board has no link length either.
    if (f.is("LTRTGBT") && Num(t, "LTRTGBT") == 0.0)
        return Blank(value);
    if (f.in(utilitySet()) && nature == 6)
        return Blank(value);
    // 12. The link's temperature factor with the ambient temperature it stands for.
    if (f.is("KTG") && !exportation)
        return Formed(value, FactorWithAmbient(doc, field, Text(t, "TypKanTr"), Text(t, "PoseG")));
    // 13-23. Prices, results out of date, fault currents by arrangement.
    if (f.is("PrixGen") && !(doc && doc->FOptCalc.OptCalc.AffPrix))
        return Blank(value);
    // Tested before the rules on single results, so an outdated row blanks these fields whatever
    // the arrangement.
    if (f.in(resultSet()) && Flag(t, "ARecalculer"))
        return Blank(value);
    if (f.is("ICCMonoG") && InSet(alim, {1, 3}))
        return Blank(value);
    if (f.is("ICC2Min") && InSet(alim, {5, 6}))
        return Blank(value);
    if (f.is("ICCMaxMonoG") && InSet(alim, {1, 3, 8, 9}))
        return Blank(value);
    // Schema 2 blanks the field alone; otherwise nature and NatureAlim must both match. With
    // schema 1, nature 3 and NatureAlim 4 give a blank, while nature 1 and NatureAlim 4 do not.
    if (f.is("IDG") && (schema == 2 || (InSet(nature, {3, 4, 8}) && InSet(alim, {3, 4, 6, 8}))))
        return Blank(value);
    if (f.in({"ICCMaxG", "Ik2MinG", "Ik2MaxG"}) && InSet(alim, {5, 6}))
        return Blank(value);
    // Nature 8 is exempt here, though for ICCMaxMonoG the test above has already blanked
    // NatureAlim 8 and 9 for every nature.
    if (f.in({"ICCMaxG", "ICCMaxMonoG", "ICCMonoG"}) && nature != 8 && InSet(alim, {8, 9}))
        return Blank(value);
    if (f.is("ICCMaxG") && schema == 2 && alim == 6)
        return Blank(value);
    if (f.is("TypeHarmoniq") && !InSet(alim, {2, 4, 7}))
        return Blank(value);
    if (f.is("ICCMaxG") && (schema == 3 || schema == 4) && alim == 6)
        return Blank(value);
    // 24-26. The link's manufacturer.
    if (f.is("CableCodeConstTKR") && (liaison == 2 || nature == 3 || nature == 4))
        return Blank(value);
    if (f.in({"PoseKan", "ConstrucKan"}) && (liaison == 1 || liaison == 3))
        return Blank(value);
    // Names are looked up only for a row with a Repere and a stored code; otherwise the field goes
    // on to the rules below.
    if (f.is("CableCodeConstTKR") && !Text(t, "Repere").isEmpty() && !field.AsString().isEmpty())
        return Formed(value, manufacturerName(doc, field.AsString()));
    // 27-39. The transformer's data.
    const int couplage = Code(t, "CouplageTr");
    const int norme = StandardCode(doc);
    if (f.is("FichierSource") && caract != 1)
        return Blank(value);
    if (f.is("CouplageTr") && (!InSet(alim, {1, 2, 3, 4, 7}) || nature != 1))
        return Blank(value);
    if (f.in({"TechnoTransfo", "CatalogueTransfo"}) && nature != 1)
        return Blank(value);
    if (f.in({"UnQ", "Pkrt"}) && !InSet(nature, {1, 5, 6, 7}))
        return Blank(value);
    if (f.is("Pkrt") && field.AsFloat() == 0.0)
        return Blank(value);
    // A zero is blanked for nature 3 alone; with another nature it stays a figure to print.
    if (f.is("IfMaxG") && nature == 3 && field.AsFloat() == 0.0)
        return Blank(value);
    if (f.is("ContribMot") && field.AsFloat() == 0.0)
        return Blank(value);
    if (f.in({"FichierSource", "TechnoTransfo", "CatalogueTransfo"}) && caract != 1)
        return Blank(value);
    // Ukr0 and Xt0 exclude each other through CaractSource: both need nature 1 and CouplageTr 4,
    // but Ukr0 wants a code other than 5 and Xt0 wants 5.
    if (f.is("Ukr0") && !(nature == 1 && caract != 5 && couplage == 4))
        return Blank(value);
    if (f.is("Xo") && nature != 2)
        return Blank(value);
    // Used for Xt0 below. With nature 1, CaractSource 5 and CouplageTr 4, standard 100 lets Xt0
    // print, while standard 50 falls in the first range and blanks it.
    const bool rtXt = !standardInRanges(norme) && nature == 1 && caract == 5;
    // A transformer's resistance and reactance are its figures however it is
    // given (by its Ukr or by them): its sheet and its tables print them.
    if (f.in({"Rt", "Xt"}) && nature != 1)
        return Blank(value);
    if (f.is("Xt0") && !(rtXt && couplage == 4))
        return Blank(value);
    if (f.in({"CodeCPRCable", "CableCodeConstTKR", "CodeCPRCableForce"}) &&
        (liaison == 2 || nature == 4 || nature == 5))
        return Blank(value);
    // 40-42.
    if (f.is("SthCalc"))
        return Formed(value, Fixed(field.AsFloat(), 1, QStringLiteral("mm²")));
    // These fields need a transformer and a standard outside the two ranges; 210 blanks them, 100
    // does not.
    if (f.in({"TeNeHTForce", "NeHT", "TeHT"}) && (nature != 1 || standardInRanges(norme)))
        return Blank(value);
    if (f.is("TauxHarmo")) {
        const bool cei = doc && doc->FRecCan.DefVar.IsHarmoCEI;
        const int harmo = Code(t, "TypeHarmoniq");
        // The lowest TypeHarmoniq that prints the rate depends on the standard. Code 2 is enough
        // under standard 100 but blank under 122, where 3 is needed. Without a project cei is
        // false and the rate is blank.
        const int floor = InSet(norme, {122, 123, 234, 235}) ? 3 : 2;
        if (!cei || harmo < floor)
            return Blank(value);
    }
    // No rule formed or blanked the field, and value is as the caller passed it.
    return false;
}

namespace {

// Everything that describes the HV cable; a cable length of zero blanks the whole set.
const TFieldNames& hvCableSet()
{
    static const TFieldNames s{"RepereCblHT", "FichierCableHT", "FamilleCableHT", "USpecifHT", "IsolantCableHT",
                               "DisposiCableHT", "AmeCableHT", "LongueurCableHT", "MdPHT", "TempAmbHT",
                               "Coeff_f1",    "Coeff_f2",    "Coeff_f3",    "Coeff_f4",    "Coeff_f5",
                               "Coeff_fs",    "Coeff_User",  "Coeff_Gbl",   "Coeff_K",     "NbCForceHT",
                               "NbrCondHT",   "SForceHT",    "SCableHT"};
    return s;
}

} // namespace

bool FiltreChpReseauHT(TProjectDocument* doc, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                       QString& value, bool exportation)
{
    const QString& sig = t.Signature;
    // Other signatures leave before any field is read, so a dataset without the HV fields does not
    // raise here.
    if (sig.compare(QLatin1String("SHT"), Qt::CaseInsensitive) != 0 &&
        sig.compare(QLatin1String("SHTN"), Qt::CaseInsensitive) != 0 &&
        sig.compare(QLatin1String("SHTS"), Qt::CaseInsensitive) != 0)
        return false;
    const TAsked f(field);
    // Remembers that step 1 took the field, so the last line can return true for it. The rules in
    // between may still return early with a blank.
    bool handled = false;
    // 1. The two texts of the folios formed from pick-list patterns.
    if (!exportation && f.is("CondContrHT")) {
        handled = true;
        // Code 0 selects the pattern, entry 0 of the field's own pick list, and the cable section
        // fills its "%s". Another code leaves value as it came in.
        if (field.AsInteger() == 0)
            value = FillPattern(PickEntry(t, "CondContrHT", 0), Text(t, "SCableHT"));
    } else if (!exportation && f.is("ResSectProp")) {
        handled = true;
        // The code tested belongs to CondContrHT, not to the field asked for: this text goes with
        // the outcome of that check.
        if (Code(t, "CondContrHT") == 0)
            value = FillPattern(PickEntry(t, "ResSectProp", 0), field.AsString());
    }
    // 2. A network upstream of a supply that is no transformer prints nothing of it.
    const int typeGen = Code(t, "TypeGen");
    // TypeGen 1 is checked against the normal supply and 2 against the backup one; other codes
    // skip the rule. SupplyNature gives 0 without a project, so such a row counts as having no
    // transformer.
    if ((typeGen == 1 && SupplyNature(doc, true) != 1) || (typeGen == 2 && SupplyNature(doc, false) != 1)) {
        if (!handled)
            value.clear();
        return true;
    }
    // 3. By the HV protection.
    const int prot = Code(t, "NatProtHT");
    // NatProtHT 0 means no protection. TypeCourbeProtHT is also in the third list, so it needs
    // code 1, while the fuse fields need code 2.
    if (f.in({"RepProtHT", "TypeCourbeProtHT", "FabProtHT", "ModelProtHT"}) && prot == 0)
        return Blank(value);
    if (f.in({"CalibreFusHT", "FicFusHT"}) && prot != 2)
        return Blank(value);
    if (f.in({"TypeCourbeProtHT", "SeuilIHTMax", "SeuilTHTMax", "SeuilIHTMin", "SeuilTHTMin"}) && prot != 1)
        return Blank(value);
    // 4. The cable.
    if (f.in(hvCableSet()) && Num(t, "LongueurCableHT") == 0.0)
        return Blank(value);
    // 5. Checks without protection and zero results.
    if (f.in({"CondContrHT", "ResSectProp", "CondSurchHT"}) && prot == 0)
        return Blank(value);
    // These fields are blanked on their own value being zero, not on the cable length tested
    // above.
    if (f.in({"IZResultHT", "IZCorrigeHT", "SCableHT", "NbrCondHT", "IsolantCableHT", "DisposiCableHT",
              "AmeCableHT"}) &&
        field.AsFloat() == 0.0)
        return Blank(value);
    // 6.
    return handled;
}

} // namespace fer
