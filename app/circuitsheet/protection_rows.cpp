/*
 * Turns a circuit's protection codes into the texts of the sheet's rows, and applies the sheet's
 * edits to the circuit record. The text functions only read the record: they sort the kind into
 * breaker or switch, then look up a name by code or an entry in a list the caller passes. The
 * setters take two paths. Some test the model's state themselves, write the record, call
 * SetModified and, where needed, EstARecalculer; the others hand the change to EditField as a
 * function, under the field's name. SetCdeTechnologie uses both paths, in that order for its own
 * reasons: name first, article second.
 */
#include "circuitsheet/protection_rows.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_kind_symbols.h"
#include "document/project_document.h"
#include "protection/protection_settings.h"
#include "records/rec_cir.h"
#include "symbols/base_dao.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (v == x)
            return true;
    return false;
}

// The trip-unit codes by runs of codes (first, last) and their name.
struct TPlage {
    // Both ends belong to the run, so a single code is written twice, as in {99, 99}.
    int first, last;
    // UTF-8 bytes, since some names carry accents; NomDeclencheur decodes them as such.
    const char* name;
};

// The rows are grouped by name, not sorted by code. The lookup takes the first run that holds the
// code, so the runs must stay disjoint. A code in a gap, such as 345, has no name.
const TPlage kDeclencheurs[] = {
    {1, 1, "Courbe B"}, {2, 2, "Courbe C"}, {3, 3, "Courbe D"}, {4, 4, "Courbe Z"}, {5, 5, "Courbe K"},
    {6, 6, "Modulaire Sans thermique"}, {7, 7, "Courbe A"}, {8, 8, "Courbe UCB"}, {9, 9, "Courbe UCK"},
    {99, 99, "Sans"}, {100, 100, "Magnéto-thermique"}, {354, 354, "Magnéto-thermique"},
    {101, 101, "Magnéto-thermique Bas"}, {102, 103, "Magnéto-thermique moteur"},
    {104, 104, "Magnéto-thermique transfo"}, {105, 105, "Magnéto-thermique lignes"},
    {106, 106, "Magnéto-thermique lignes + transfo"}, {110, 110, "Magnéto-thermique sélectif"},
    {200, 200, "Magnétique seul "}, {201, 203, "Magnétique seul"},
    // Electronic trip units.
    {300, 300, "Electronique"}, {302, 305, "Electronique"}, {308, 321, "Electronique"}, {326, 329, "Electronique"},
    {331, 331, "Electronique"}, {333, 344, "Electronique"}, {346, 346, "Electronique"}, {348, 349, "Electronique"},
    {359, 361, "Electronique"}, {366, 374, "Electronique"}, {378, 380, "Electronique"}, {382, 383, "Electronique"},
    {388, 388, "Electronique"}, {392, 395, "Electronique"}, {397, 411, "Electronique"}, {424, 424, "Electronique"},
    {301, 301, "Electronique moteur"}, {330, 330, "Electronique moteur"}, {332, 332, "Electronique moteur"},
    {350, 350, "Electronique moteur"}, {384, 386, "Electronique moteur"},
    {306, 306, "Electronique sélectif"}, {352, 353, "Electronique sélectif"}, {375, 377, "Electronique sélectif"},
    {381, 381, "Electronique sélectif"}, {389, 391, "Electronique sélectif"}, {396, 396, "Electronique sélectif"},
    {412, 412, "Electronique sélectif"}, {425, 427, "Electronique sélectif"},
    {307, 307, "Electronique magnétique seul"}, {387, 387, "Electronique magnétique seul"},
    {322, 325, "Electronique Générateur"}, {362, 365, "Electronique générateur"},
    {347, 347, "Electronique réseau"}, {351, 351, "Magnéto-thermique générateur"},
    {355, 355, "Electronique lignes"}, {356, 356, "Electronique lignes + transfo"},
    {357, 357, "Electronique moteur + générateur"}, {358, 358, "Electronique moteur + transfo"},
    {413, 413, "Elect LCD prot mot"},
};

// Item `index` (from 0) of a list, empty beyond it.
QString Item(const QStringList& list, int index)
{
    // The bounds are tested before at(), which requires a valid index. Callers rely on this when
    // they subtract 1 from a code: a code of 0 arrives as -1 and gives an empty text.
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

} // namespace

bool EstDisjoncteur(int protBase) { return In(protBase, {1, 2, 3, 4, 5, 6, 10, 17}); }

bool EstInterrupteur(int protBase) { return In(protBase, {7, 11, 16, 18, 19, 20}); }

QString NomDeclencheur(int code)
{
    for (const TPlage& p : kDeclencheurs)
        if (code >= p.first && code <= p.last)
            return QString::fromUtf8(p.name);
    return QString();
}

// For a breaker the trip-unit code comes first and the calculated `Magnetique` second. Code 345
// has no name, so with a technology set and `Magnetique` at 2 the text is the second entry of
// `typeDecl`. With no technology set, both ways are closed and the row is empty.
QString TexteDeclencheur(const TRecCir& rec, const QStringList& typeDecl, const QStringList& fonctions)
{
    const int kind = rec.DataSais.ProtBase;
    const TDataCompApp& d = rec.DataComplement;
    if (EstDisjoncteur(kind)) {
        if (d.ProtDeclencheur != 0 && d.ProtDeclencheur != 255 && d.ProtTechnologie != 0) {
            const QString name = NomDeclencheur(d.ProtDeclencheur);
            if (!name.isEmpty())
                return name;
        }
        if (rec.DataResult.Magnetique != 0 && d.ProtTechnologie != 0)
            return Item(typeDecl, rec.DataResult.Magnetique - 1);
        return QString();
    }
    if (EstInterrupteur(kind))
        return Item(fonctions, rec.FncInter);
    return QString();
}

// The two lists are indexed differently: a breaker's code 1 is the first entry and 0 means none,
// while a switch's value 0 is already the first entry. A breaker also needs a nonzero `Magnetique`
// before its technology is shown.
QString TexteTechnologie(const TRecCir& rec, const QStringList& technologies, const QStringList& technosInter)
{
    const int kind = rec.DataSais.ProtBase;
    if (EstDisjoncteur(kind))
        return rec.DataResult.Magnetique != 0 && rec.DataComplement.ProtTechnologie != 0
                   ? Item(technologies, rec.DataComplement.ProtTechnologie - 1)
                   : QString();
    if (EstInterrupteur(kind))
        return Item(technosInter, rec.TechnoInter);
    return QString();
}

// Kinds 0 and 12 to 15 show the row unchecked, whatever the record's flag holds.
bool DifferentielSepareCoche(const TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    return kind != 0 && !In(kind, {12, 13, 14, 15}) && rec.ConfHarmoV5.DDRSepare;
}

// The value is stored and the circuit marked modified on each accepted call. The recalculation
// depends on a strict comparison: a minimum of 25 asks for it when the rating is 16, but not when
// it is 25 or 32.
void SetMinProt(TCirFormModel& model, double value)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    model.RecCir.DataHors.MinProt = value;
    model.SetModified(true);
    if (model.RecCir.DataForc.ProtCalibre < value)
        model.EstARecalculer();
}

void SetKDeclFusNonForce(TCirFormModel& model, float locDeclasstFus)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    const float defaut = In(r.DataSais.ProtBase, {18, 19, 20}) ? 0.0f : locDeclasstFus;
    r.KDeclFusForc = false;
    model.SetModified(true);
    // The forced flag is already cleared and the circuit marked modified, so giving up the forcing
    // is kept even when the factor stays the same and nothing needs recalculating.
    if (r.KDeclFus == defaut)
        return;
    r.KDeclFus = defaut;
    model.EstARecalculer();
}

// Unlike SetKDeclFusNonForce, this does not compare with the factor held: typing the same value
// again still sets the forced flag and asks for a recalculation.
void SetKDeclFus(TCirFormModel& model, float value)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    TRecCir& r = model.RecCir;
    r.KDeclFus = value;
    r.KDeclFusForc = true;
    model.SetModified(true);
    model.EstARecalculer();
}

void SetAppareil2Present(TCirFormModel& model, bool present)
{
    TBaseDAO* dao = model.CurDoc.Dao();
    model.EditField(QStringLiteral("Appareil2Present"), [present, dao](TRecCir& r) {
        r.Appareil2Data.Appareil2Present = present;
        // The second device's symbol in the circuit's symbol line; a line
        // never built gets it from the flag when it is built.
        if (present && !SymbolLineBuilt(r)) {
            // Only a type below 19 is raised: 0 becomes 19, while 22 is kept.
            if (r.Appareil2Data.TypeAppareil2 < 19)
                r.Appareil2Data.TypeAppareil2 = 19;
        } else if (dao) {
            // Called after the flag is written but before the clearing below, so the record it
            // receives still holds the second device's type and pole count.
            dao->DoAppareil2(r, present, 0);
        }
        if (!present) {
            r.Appareil2Data.TypeAppareil2 = 0;
            r.Appareil2Data.CalibreAppareil2 = 0;
            r.Appareil2Data.NbPolesAppareil2 = 0;
            TDataCompApp& d = r.DataComplement;
            d.CdeTechnologie = TCdeTechnologie(0);
            d.CdeClasse = TCdeClass(0);
            d.CdeDifferentiel = false;
            d.CdeIntegre = false;
            d.CdeCodeConstTKR.clear();
            r.CtrlX1.Contacteur.clear();
        } else if (r.Appareil2Data.NbPolesAppareil2 == 0) {
            // Only a missing count is filled in; a pole count already in the record is kept.
            r.Appareil2Data.NbPolesAppareil2 = 8;
        }
    });
}

// Turning the option off changes the flag alone: the maker, name and article taken while it was on
// remain.
void SetCdeIntegre(TCirFormModel& model, bool integre)
{
    model.EditField(QStringLiteral("CdeIntegre"), [integre](TRecCir& r) {
        TDataCompApp& d = r.DataComplement;
        d.CdeIntegre = integre;
        if (!integre)
            return;
        // Letter case is ignored, so two spellings of one maker that differ only in case keep the
        // chosen contactor and its article. The mark below is cleared in either case.
        if (d.CdeCodeConstTKR.text().compare(d.ProtCodeConstTKR.text(), Qt::CaseInsensitive) != 0) {
            d.CdeCodeConstTKR = d.ProtCodeConstTKR;
            r.CtrlX1.Contacteur.clear();
            r.IdArticlesAppareils[1] = 0;
        }
        r.ReperesApp.RepereContact.clear();
    });
}

void SetIdArticlesAppareils(TCirFormModel& model, const TIdArticlesAppareils& articles)
{
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return;
    // A raw byte copy sized by the source, so TIdArticlesAppareils and the record's field must
    // keep the same size and layout.
    std::memcpy(&model.RecCir.IdArticlesAppareils, &articles, sizeof articles);
    model.SetModified(true);
}

void SetCdeTechnologie(TCirFormModel& model, uint8_t technologie)
{
    // The range test comes before the cast to the enumeration, so a number at or past its count
    // changes nothing in the record.
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() ||
        technologie >= EnumTraits<TCdeTechnologie>::count)
        return;
    model.EditField(QStringLiteral("CdeTechnologie"), [technologie](TRecCir& r) {
        r.DataComplement.CdeTechnologie = TCdeTechnologie(technologie);
        r.CtrlX1.Contacteur.clear();
    });
    // The whole list is copied, slot 1 set to 0 and the list stored again, which leaves the other
    // devices' articles as they were.
    TIdArticlesAppareils articles;
    std::memcpy(&articles, &model.RecCir.IdArticlesAppareils, sizeof articles);
    articles[1] = 0;
    SetIdArticlesAppareils(model, articles);
}

void SetCdeClasse(TCirFormModel& model, uint8_t classe)
{
    // A value at or past the count is dropped before EditField, so it leaves no trace in the
    // circuit.
    if (classe >= EnumTraits<TCdeClass>::count)
        return;
    model.EditField(QStringLiteral("CdeClasse"),
                    [classe](TRecCir& r) { r.DataComplement.CdeClasse = TCdeClass(classe); });
}

void SetIsDiagSelMasq(TCirFormModel& model, bool masque)
{
    model.EditField(QStringLiteral("IsDiagSelMasq"), [masque](TRecCir& r) { r.IsDiagSelMasq = masque; });
}

void SetTailleFus(TCirFormModel& model, uint8_t taille)
{
    model.EditField(QStringLiteral("TailleFus"), [taille](TRecCir& r) { r.TailleFus = taille; });
}

QString TexteResultat(int code, const QStringList& list) { return code > 0 ? Item(list, code - 1) : QString(); }

// The request is first reduced to what the circuit allows, then compared with the flag held. If
// the flag is set and the circuit no longer allows it, even a call with `requis` true clears it
// and returns true. False means the flag was left alone.
bool SetAFDRequis(TCirFormModel& model, bool requis)
{
    const TRecCir& r = model.RecCir;
    const bool possible = IsAFDPossible(r.DataSais.TypRecepteur, r.DataSais.ProtBase);
    const bool value = requis && possible;
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite() ||
        bool(r.ProtArcFault) == value)
        return false;
    model.EditField(QStringLiteral("ProtArcFault"), [value](TRecCir& rec) { rec.ProtArcFault = value; });
    return true;
}

} // namespace fer
