/*
 * Turns the critical and safety data of a circuit into grid sections, and writes the user's edits
 * of them back to the record. A refresh first runs InitPageVital, which may correct the record,
 * and then builds the rows from the record and the page state together. Edits go through the
 * form's EditField; those that influence other rows run the same rules again inside the edit, so
 * the record is consistent before the next refresh. List rows show texts while the record holds
 * codes, a code being the entry's position in the full list.
 */
#include "circuitsheet/vital_page_rows.h"

#include "calcrules/disconnection_times.h"
#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

constexpr uint8_t kDureeFonctionInitiale = 60;

QStringList Liste(const char* field) { return SheetPickList(QStringLiteral("CI"), QLatin1String(field)); }

// The entries of a coded list but the hidden ones (bit n hides code n).
QStringList Offertes(const QStringList& liste, uint64_t masque)
{
    // The mask has 64 bits, so entries from code 64 on are always offered; shifting by 64 or more
    // would be undefined. With mask 5 (bits 0 and 2), a list of three entries leaves only the one
    // of code 1.
    QStringList offertes;
    for (int code = 0; code < liste.size(); ++code)
        if (code >= 64 || !(masque & (uint64_t(1) << code)))
            offertes << liste.at(code);
    return offertes;
}

TCompRow Choix(const char* name, const QString& caption, const char* field, int code, uint64_t masque,
               bool enabled = true)
{
    // The shown text comes from the full list, so a stored code that the mask hides is still
    // readable though it can't be picked. A code past the end of the list shows as its number, and
    // code 0 without an entry shows blank.
    const QStringList liste = Liste(field);
    TCompRow r = Ligne(name, caption, liste.value(code, code == 0 ? QString() : QString::number(code)), enabled);
    r.Editable = true;
    r.Choices = Offertes(liste, masque);
    return r;
}

TCompRow Nombre(const char* name, const QString& caption, int value)
{
    TCompRow r = Ligne(name, caption, QString::number(value));
    r.Editable = true;
    return r;
}

// The temperature is derived from the same 60 min as the duration, so the two start out matching.
void StartIncendie(TRecCir& r)
{
    r.CirVital.DureeIncendie = 60;
    r.CirVital.TempIncendie = int16_t(TemperatureIncendie(60));
}

void ClearIncendie(TRecCir& r)
{
    r.CirVital.DureeIncendie = 0;
    r.CirVital.TempIncendie = 0;
    r.CirVital.LongVital = 0;
}

} // namespace

bool PageVitalVisible(uint8_t codeNorme, uint8_t typRecepteur)
{
    static constexpr uint8_t kCodes[] = {104, 107, 110, 119, 120, 121};
    const bool norme =
        std::find(std::begin(kCodes), std::end(kCodes), codeNorme) != std::end(kCodes) ||
        (codeNorme >= 228 && codeNorme <= 233);
    return norme && typRecepteur != 10;
}

uint8_t SchemaAmontVital(const TProjectDocument& doc) { return doc.Amont() ? doc.Amont()->FSchemaA : 0; }

// Searches the full list, not the filtered choices: with entry 0 hidden, the first choice offered
// is still code 1. Case and outer spaces are ignored, and the first of two equal entries wins.
int CodeVital(const QString& field, const QString& text)
{
    const QStringList liste = SheetPickList(QStringLiteral("CI"), field);
    for (int code = 0; code < liste.size(); ++code)
        if (liste.at(code).compare(text.trimmed(), Qt::CaseInsensitive) == 0)
            return code;
    return -1;
}

// Each section and row is built whatever the state; what doesn't apply is only marked invisible.
// The record is read here, never corrected, so the rules must have run before.
QList<TCompCategory> CategoriesVital(const TRecCir& rec, const TPageVital& page)
{
    const TCirVital& v = rec.CirVital;
    QList<TCompCategory> categories;

    TCompCategory consommateur =
        Categorie("dxSectionConsommateur", QStringLiteral("Caractéristiques du consommateur"));
    consommateur.Visible = page.SectionConsommateur;
    consommateur.Rows << Choix("dxConsommateurVita", QStringLiteral("Consommateur"), "VitalRecepteur",
                               int(v.VitalRecepteur), 0);
    // A consumer needs a safety supply: "none" is offered only without one.
    TCompRow alim = Choix("dxAlimSecours", QStringLiteral("Alimentation de sécurité"), "VitalAlimSecurite",
                          int(v.VitalAlimSecurite), uint64_t(1));
    alim.Visible = page.AlimSecours;
    TCompRow duree = Nombre("dxDureeFonction", QStringLiteral("Temps de maintien (min)"), v.VitalDureeFonct);
    duree.Visible = page.DureeFonction;
    consommateur.Rows << alim << duree;
    categories << consommateur;

    TCompCategory moteur =
        Categorie("dxSectionprotectionMoteur", QStringLiteral("Protection défaut terre du moteur"));
    // SectionMoteur is set only along with a consumer, so a motor without one doesn't show this
    // section, though its measure is still kept in line.
    moteur.Visible = page.SectionConsommateur && page.SectionMoteur;
    moteur.Rows << Choix("dxDefautTerreMoteur",
                         QStringLiteral("Mesures de protection sans coupure automatique au 1er défaut"),
                         "VitalIsolation", int(v.VitalIsolation), page.MasqueIsolation, page.DefautTerreMoteurActif);
    categories << moteur;

    TCompCategory circuit = Categorie("dxSectionCircuitCable", QStringLiteral("Caractéristiques Circuit/Câble"));
    // A distribution's feeder has no consumer section, so its circuit kind is chosen here
    // directly. For other circuits the consumer and its safety supply decide whether the section
    // shows.
    circuit.Visible = !page.SectionConsommateur || page.SectionCircuitCable;
    circuit.Rows << Choix("dxCircuitVital", QStringLiteral("Circuit"), "VitalCir", int(v.VitalCir),
                          page.MasqueVitalCir);
    TCompRow cable = Choix("dxCaracteristiqueCable", QStringLiteral("Caractéristique du câble"), "VitalCable",
                           int(v.VitalCable), 0);
    cable.Visible = page.CaracteristiqueCable;
    circuit.Rows << cable;
    categories << circuit;

    TCompCategory incendie = Categorie("dxSectionIncendie", QStringLiteral("Caractéristiques incendie"));
    incendie.Rows << Nombre("dxDureeIncendie1", QStringLiteral("Durée incendie (min)"), v.DureeIncendie)
                  << Nombre("dxTempIncendie1", QStringLiteral("Température max. incendie (°C)"), v.TempIncendie)
                  << Nombre("dxLongVital1",
                            QStringLiteral("Longueur Max. du câble dans le compartiment d'incendie (m)"),
                            v.LongVital);
    // The drop in fire conditions, taken into the circuit's total or not.
    incendie.Rows << Ligne("dxVitalDU", QStringLiteral("Chute de tension en condition d'incendie"),
                           v.VitalDU > 0 ? ShownDecimal(double(v.VitalDU), 2) + QStringLiteral(" %")
                                         : QString());
    TCompRow force = Ligne("dxVitalDUForce", QStringLiteral("Prise en compte avec ΔU Total"),
                           v.VitalDUForce ? QStringLiteral("Oui") : QStringLiteral("Non"));
    force.Check = true;
    force.Checked = v.VitalDUForce;
    incendie.Rows << force;
    categories << incendie;
    return categories;
}

QList<TCompCategory> InitPageVitalGrid(TCirFormModel& model)
{
    TRecCir& r = model.RecCir;
    const bool libre = model.FInitialized && !model.Verrouille() && !model.CurDoc.GetModifInterdite();
    const uint8_t schema = SchemaAmontVital(model.CurDoc);
    if (!libre) {
        // A locked circuit is shown as it is: the rules run on a copy.
        TRecCir copie = r;
        // The values come from the untouched record and only the visibility from the corrected
        // copy, so a stored value that the rules would change is still displayed.
        return CategoriesVital(r, InitPageVital(copie, schema));
    }
    const TRecCir avant = r;
    const TPageVital page = InitPageVital(r, schema);
    // InitPageVital writes to no other part of the record, so comparing this block is enough.
    // Merely showing the page can therefore mark the sheet modified, for instance when a fire
    // length of 80 m is cut to a circuit length of 50 m.
    if (std::memcmp(&avant.CirVital, &r.CirVital, sizeof(TCirVital)) != 0)
        model.SetModified(true);
    return CategoriesVital(r, page);
}

void SetConsommateurVital(TCirFormModel& model, uint8_t consommateur)
{
    // Also protects the edit below: choosing "none" again on a circuit without a consumer would
    // otherwise enter the first-consumer branch and start fire data.
    if (consommateur == uint8_t(model.RecCir.CirVital.VitalRecepteur))
        return;
    const uint8_t schema = SchemaAmontVital(model.CurDoc);
    model.EditField(QStringLiteral("VitalRecepteur"), [consommateur, schema](TRecCir& r) {
        TCirVital& v = r.CirVital;
        const uint8_t avant = uint8_t(v.VitalRecepteur);
        // Changing from one consumer to another takes neither branch, so the fire data and holding
        // time already entered are kept.
        if (avant != 0 && consommateur == 0) {
            // 1. No consumer: no fire data, no safety supply, no holding time.
            ClearIncendie(r);
            v.VitalAlimSecurite = TTypeAlimCircuitVital::tavNeant;
            v.VitalDureeFonct = 0;
        } else if (avant == 0) {
            // 2. A first consumer: the standard fire of 60 min, held 60 min.
            StartIncendie(r);
            v.VitalDureeFonct = kDureeFonctionInitiale;
        }
        // 3. The consumer, and the circuit kind it imposes.
        v.VitalRecepteur = TTypeRecepteurVital(consommateur);
        // The rules read the new consumer, so it must be stored first, and IsVital must follow
        // them because they settle the kind. Consumer 1 with supply 1 ends with no kind, hence not
        // vital.
        InitPageVital(r, schema);
        v.IsVital = v.VitalCir == TTypeVital::tvCritique || v.VitalCir == TTypeVital::tvSecurite;
    });
}

void SetAlimSecuriteVital(TCirFormModel& model, uint8_t alim)
{
    if (alim > 3 || alim == uint8_t(model.RecCir.CirVital.VitalAlimSecurite))
        return;
    // The rules run again because the supply can empty the circuit kind or let the consumer impose
    // it. An unchanged or out-of-range code has already returned without opening an edit.
    const uint8_t schema = SchemaAmontVital(model.CurDoc);
    model.EditField(QStringLiteral("VitalAlimSecurite"), [alim, schema](TRecCir& r) {
        r.CirVital.VitalAlimSecurite = TTypeAlimCircuitVital(alim);
        InitPageVital(r, schema);
    });
}

void SetDureeFonctionVital(TCirFormModel& model, int minutes)
{
    // Clamped before narrowing: 300 becomes 255, where a bare conversion to eight bits would give
    // 44.
    const uint8_t m = uint8_t(std::clamp(minutes, 0, 255));
    model.EditField(QStringLiteral("VitalDureeFonct"), [m](TRecCir& r) { r.CirVital.VitalDureeFonct = m; });
}

void SetIsolationVital(TCirFormModel& model, uint8_t isolation)
{
    // Codes above 2 are dropped before the cast, leaving the record and its modified state alone.
    if (isolation > 2)
        return;
    model.EditField(QStringLiteral("VitalIsolation"),
                    [isolation](TRecCir& r) { r.CirVital.VitalIsolation = TTypeIsolationVital(isolation); });
}

void SetCableVital(TCirFormModel& model, uint8_t cable)
{
    if (cable > 1)
        return;
    model.EditField(QStringLiteral("VitalCable"),
                    [cable](TRecCir& r) { r.CirVital.VitalCable = TTypeVitalCable(cable); });
}

void SetTempIncendie(TCirFormModel& model, int degres)
{
    // Limited to what the 16-bit field holds, so 40000 is stored as 32767 instead of wrapping to a
    // negative temperature.
    const int16_t t = int16_t(std::clamp(degres, 0, 32767));
    model.EditField(QStringLiteral("TempIncendie"), [t](TRecCir& r) { r.CirVital.TempIncendie = t; });
}

} // namespace fer
