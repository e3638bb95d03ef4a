/*
 * Chooses the printed text for the results of the selectivity, arc flash and Joule-loss studies.
 * As in the other field filters, true means value holds the text, possibly empty, and false leaves
 * the stored text to the caller. Selectivity and arc flash work from the current row alone, mostly
 * blanking results that are zero. The Joule-loss filter also looks up the row's circuit in the
 * project through its GUID, because a forced phase section changes what the optimised columns
 * show.
 */
#include "folios/filter_studies.h"

#include "catalogues/fer_cables.h"
#include "catalogues/standard_sections.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "platform/dataset/field.h"

#include <stdexcept>

namespace fer {

using namespace filters;

namespace {

// The selectivity flag of each maximum current, by the current's name.
const char* const kSelectivityPairs[][2] = {
    {"Ik3_Amont_IkMax", "Ik3_Amont_Selectif"},     {"Ik2_Amont_IkMax", "Ik2_Amont_Selectif"},
    {"Ik1_Amont_IkMax", "Ik1_Amont_Selectif"},     {"If_Amont_IkMax", "If_Amont_Selectif"},
    {"Ik3_PremRec_IkMax", "Ik3_PremRec_Selectif"}, {"Ik2_PremRec_IkMax", "Ik2_PremRec_Selectif"},
    {"Ik1_PremRec_IkMax", "Ik1_PremRec_Selectif"}, {"If_Premrec_IkMax", "If_Premrec_Selectif"},
    {"Ik3_Aval_IkMax", "Ik3_Aval_Selectif"},       {"Ik2_Aval_IkMax", "Ik2_Aval_Selectif"},
    {"Ik1_Aval_IkMax", "Ik1_Aval_Selectif"},       {"If_Aval_IkMax", "If_Aval_Selectif"},
};

} // namespace

bool FiltreChpSelectivite(TProjectDocument*, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                          QString& value, bool)
{
    if (t.Signature.compare(QLatin1String("SEL"), Qt::CaseInsensitive) != 0)
        return false;
    const TAsked f(field);
    if (f.is("Famille") && ModePGOEnCours)
        return Blank(value);
    // A current and its flag go blank together: the flag is judged by the current found beside it
    // in the table, not by its own value.
    for (const auto& pair : kSelectivityPairs) {
        // When the test fails, the && gives false and value is untouched, so the stored text
        // prints; when it holds, Blank empties value and gives true. A current of 0.00004 rounds
        // to 0.0000 and goes blank, 0.0001 prints.
        if (f.is(pair[0]))
            return ZeroAt4(field.AsFloat()) && Blank(value);
        if (f.is(pair[1]))
            return Num(t, pair[0]) == 0.0 && Blank(value);
    }
    return false;
}

bool FiltreChpArcFlash(TProjectDocument*, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                       QString& value, bool)
{
    const TAsked f(field);
    if (f.is("ProhibitedApproachBndry"))
        return Code(t, "SafetyStandard") == 1 && Blank(value);
    // The test also catches a result that is not a number, which would otherwise reach the folio
    // as text.
    if (f.in({"ProtRating", "SCC", "TripCur", "Wd", "WdLimit", "Ia", "Ei", "ArcingTime", "CondGap"}))
        return Below1e7(field.AsFloat()) && Blank(value);
    // The stored unit code is not an index into the pick list: 1 takes entry 0 and 11 takes entry
    // 1. Other codes print blank, and a list too short for the entry raises std::out_of_range.
    if (f.is("DistanceUnit")) {
        const int unit = field.AsInteger();
        if (unit == 1)
            return Formed(value, PickEntry(t, "DistanceUnit", 0));
        if (unit == 11)
            return Formed(value, PickEntry(t, "DistanceUnit", 1));
        return Blank(value);
    }
    return false;
}

namespace {

// The circuit of a Joule-loss row: its reference and whether its phase
// section is forced, read from the project (no dataset is moved).
struct TStudiedCircuit {
    // True once the GUID leads to a circuit of the project, even if its record cannot then be
    // read.
    bool found = false;
    QString reference;
    bool forced = false;
};

// Goes from GUID to circuit number to index entry to record. Numbers start at 1, so 0 stands for
// no circuit and an empty GUID is not searched. A missing project or circuit gives the default
// result: not found, not forced.
TStudiedCircuit studiedCircuit(TProjectDocument* doc, const QString& guid)
{
    TStudiedCircuit c;
    if (!doc)
        return c;
    TListCircuits& list = doc->Circuits();
    const int no = guid.isEmpty() ? 0 : list.NoItemByGUID(guid);
    const TIdx* idx = no > 0 ? list.GetIdx(no) : nullptr;
    if (!idx)
        return c;
    c.found = true;
    c.reference = idx->Repere.text();
    TRecCir rec{};
    // A record that cannot be read leaves forced false, so the circuit is treated as freely sized.
    if (doc->LitCir(no, rec))
        c.forced = rec.DataForc.SPHForce;
    return c;
}

QString currency(const TProjectDocument* doc)
{
    return doc ? doc->FOptCalc.OptCalc.MonnaieAffaire.text() : QString();
}

} // namespace

bool FiltreChpPertesJoule(TProjectDocument* doc, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset*,
                          QString& value, bool)
{
    const QString& name = field.FieldName;
    // Handled before AnneeMax is read, as it needs no year. An unknown circuit returns false and
    // prints the stored GUID; a known one prints at most 26 characters of its reference.
    if (name.compare(QLatin1String("CirGUID"), Qt::CaseInsensitive) == 0) {
        const TStudiedCircuit c = studiedCircuit(doc, field.AsString());
        return c.found && Formed(value, c.reference.left(26));
    }
    const QString y = QString::number(Code(t, "AnneeMax"));
    const bool cumul = name.contains(QLatin1String("CumulPJSection"));
    const bool optimised = name.contains(QLatin1String("Optimise")) ||
                           name.compare(QLatin1String("CodeCableOptimise"), Qt::CaseInsensitive) == 0;
    const bool known = cumul || optimised ||
                       name.compare(QLatin1String("SectionNormaliseBaseEnNonCableForcer"), Qt::CaseInsensitive) == 0 ||
                       name.compare(QLatin1String("PuissanceJouleMoyenneAnneeMaxBase"), Qt::CaseInsensitive) == 0;
    // Names outside this family leave here, which spares them the circuit lookup and the record
    // reading below.
    if (!known)
        return false;
    const TStudiedCircuit c = studiedCircuit(doc, Text(t, "CirGUID"));
    // True when the section is forced and the optimised total of the last year is zero: with
    // AnneeMax 20 the field read is CumulPJSectionOptimisee20. It is read only for a forced
    // section, so other rows do not need it. The Latin-1 buffer is a temporary that lives to the
    // end of this expression, long enough for the call.
    const bool noOptimisedLoss =
        c.forced && FieldOf(t, QStringLiteral("CumulPJSectionOptimisee%1").arg(y).toLatin1().constData()).AsFloat() == 0;
    // Each year column prints its own year's value.
    const auto column = [&](const QString&, const QString& unit) { return Fixed(field.AsFloat(), 2, unit); };
    // The price names must be tested before the shorter energy names they contain:
    // CumulPJSectionBasePrix20 also contains CumulPJSectionBase and would otherwise print in MWh.
    // The same order holds for the Optimisee pair.
    if (name.contains(QLatin1String("CumulPJSectionBasePrix")))
        return Formed(value, column(QStringLiteral("CumulPJSectionBasePrix"), currency(doc)));
    if (name.contains(QLatin1String("CumulPJSectionBase")))
        return Formed(value, column(QStringLiteral("CumulPJSectionBase"), QStringLiteral("MWh")));
    if (name.contains(QLatin1String("CumulPJSectionOptimiseePrix")))
        return noOptimisedLoss ? Blank(value)
                               : Formed(value, column(QStringLiteral("CumulPJSectionOptimiseePrix"), currency(doc)));
    if (name.contains(QLatin1String("CumulPJSectionOptimisee")))
        return noOptimisedLoss ? Blank(value)
                               : Formed(value, column(QStringLiteral("CumulPJSectionOptimisee"), QStringLiteral("MWh")));
    if (name.compare(QLatin1String("SectionNormaliseBaseEnNonCableForcer"), Qt::CaseInsensitive) == 0) {
        if (c.forced && !noOptimisedLoss)
            return false; // a forced section with optimised losses: the stored text
        if (!doc || !doc->FerCables)
            return false;
        const TStandardSections& s = doc->FerCables->Sections();
        // The two lists are read in parallel: the stored section is sought among the real
        // sections, and the entry at the same position in the standard list is printed. A match at
        // position 3 prints standard entry 3. A section in neither place raises instead of
        // printing a wrong size.
        const int i = s.ListeSectReelNorme().indexOf(field.AsString().trimmed());
        if (i < 0 || i >= s.ListeSectNorme().size())
            throw std::out_of_range("section not in the standard list");
        return Formed(value, s.ListeSectNorme().at(i));
    }
    if (name.compare(QLatin1String("PuissanceJouleMoyenneAnneeMaxOptimisee"), Qt::CaseInsensitive) == 0)
        return noOptimisedLoss ? Blank(value) : Formed(value, Fixed(field.AsFloat(), 2, QStringLiteral("W")));
    if (name.compare(QLatin1String("CodeCableOptimise"), Qt::CaseInsensitive) == 0)
        return noOptimisedLoss ? Blank(value) : Formed(value, field.AsString());
    if (name.compare(QLatin1String("PuissanceJouleMoyenneAnneeMaxBase"), Qt::CaseInsensitive) == 0)
        return Formed(value, Fixed(field.AsFloat(), 2, QStringLiteral("W")));
    // Reached by names that contain Optimise but have no rule above; their stored text prints.
    return false;
}

} // namespace fer
