/*
 * Applies one edited row of the circuit sheet to the circuit being edited: the row's name picks a
 * branch, the branch turns the typed text or the box state into a value, and a setter working on
 * the model writes it. The parsers at the top return nothing for text they cannot read, and the
 * branches that use them then write nothing. Messages, questions and effects beyond the model go
 * through the callbacks of the host, each tested before it is called, so a host may leave some
 * unset. The catalogue rows share one path that validates the choice, reports an error and updates
 * the recent list.
 */
#include "circuitsheet/complementary_row_edits.h"
#include "circuitsheet/protection_kind_fields.h"

#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "circuitsheet/attribute_rows.h"
#include "circuitsheet/cable_maker_change.h"
#include "circuitsheet/cable_mark_rows.h"
#include "circuitsheet/calculation_criteria.h"
#include "circuitsheet/calculation_kind_rows.h"
#include "circuitsheet/catalogue_rows.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/earth_network_field.h"
#include "circuitsheet/earth_segments.h"
#include "circuitsheet/i2t_switch_texts.h"
#include "circuitsheet/linked_circuits.h"
#include "circuitsheet/logic_selectivity_rows.h"
#include "circuitsheet/protection_rows.h"
#include "circuitsheet/receiver_fields.h"
#include "circuitsheet/second_device_rows.h"
#include "circuitsheet/second_device_texts.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "circuitsheet/sheet_terminal_blocks.h"
#include "calculation/c_amont.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_files_of.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "services/recent_lists.h"

#include <cmath>
#include <limits>

namespace fer {

// Units are removed wherever they stand and nothing is converted: with the unit "A", "12,5 A"
// becomes "12.5" and gives 12.5. Text with nothing left gives `empty`, so the caller decides
// whether a cleared cell means zero or no entry; text that is still not a number always gives no
// value.
std::optional<double> NombreSaisi(const QString& text, const QStringList& units, std::optional<double> empty,
                                  bool blanksInside)
{
    QString chiffres = text;
    // The list order matters when one unit contains another: with "A" removed before "kA", "6 kA"
    // would leave "6 k", which does not parse.
    for (const QString& unit : units)
        chiffres.remove(unit);
    chiffres.replace(QLatin1Char(','), QLatin1Char('.'));
    // Needed for digits grouped by spaces: "1 200" is read as 1200 with this flag and refused
    // without it, since trimming only clears the ends.
    if (blanksInside)
        chiffres.remove(QLatin1Char(' '));
    chiffres = chiffres.trimmed();
    if (chiffres.isEmpty())
        return empty;
    bool ok = false;
    const double value = chiffres.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Whole numbers only: "200 ms" with the unit "ms" gives 200, while "12,5" and an empty text both
// give no value. There is no substitute for an empty text here, unlike NombreSaisi.
std::optional<int> EntierSaisi(const QString& text, const QString& unit)
{
    QString chiffres = text;
    if (!unit.isEmpty())
        chiffres.remove(unit);
    bool ok = false;
    const int value = chiffres.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The position of a name in `choices` is its code, so the list must be in code order. The names
// are tried before the number: with the choices "10" and "20", the text "20" gives 1, not 20. A
// text that is not in the list is read as the code itself.
std::optional<int> CodeChoisi(const QString& text, const QStringList& choices)
{
    const int choisi = int(choices.indexOf(text));
    const std::optional<int> value = choisi >= 0 ? std::optional<int>(choisi) : EntierSaisi(text);
    // Callers narrow the result to a byte without testing it again, so this range must hold here.
    if (value && *value >= 0 && *value <= 255)
        return value;
    return std::nullopt;
}

// Gives the derating factor, or nothing when it is unreadable or outside 0.00001 to 1.2. "0,8
// (forcé)" gives 0.8; "1,5" gives nothing with `nonForce` false, so the caller changes nothing.
// `nonForce` is set on every call and must be looked at first, because a cleared cell also returns
// nothing.
std::optional<float> DeclassementSaisi(const QString& text, bool& nonForce)
{
    const QStringList forced{QStringLiteral("(forcé)")};
    // A cell left empty, or holding only the marker, asks for the unforced factor and is not a
    // typing error.
    nonForce = QString(text).remove(forced.front()).trimmed().isEmpty();
    const std::optional<double> value = NombreSaisi(text, forced, std::nullopt);
    if (!value)
        return std::nullopt;
    // Narrowed before the comparison, so that both sides are floats and the bounds themselves are
    // accepted. A NaN fails both tests and is refused.
    const float f = float(*value);
    if (f >= 0.00001f && f <= 1.2f)
        return f;
    return std::nullopt;
}

namespace {

// The earth segment (1 CPP1, 2 CPP2, 3 CP) of a length or count row, else 0.
int TronconDeLigne(const QString& name)
{
    // The whole name must match, prefix and suffix, so a row that merely resembles a segment row
    // gives 0 and goes on to the later branches.
    for (int segment = 1; segment <= 3; ++segment) {
        const QString prefix = QStringLiteral("dx") + NomTroncon(segment);
        if (name == prefix + QStringLiteral("Long") || name == prefix + QStringLiteral("Nbre"))
            return segment;
    }
    return 0;
}

// A number of a float field: a value beyond its range is none.
std::optional<float> Flottant(std::optional<double> value)
{
    // Written as a negated "within range" so that NaN, for which every comparison is false, is
    // refused along with infinities and values too large. Converting an out-of-range double to
    // float would be undefined.
    if (!value || !(std::fabs(*value) <= double(std::numeric_limits<float>::max())))
        return std::nullopt;
    return float(*value);
}

// Guards the casts to uint8_t: without it a typed 300 would be stored as 44.
bool Octet(std::optional<int> value) { return value && *value >= 0 && *value <= 255; }

} // namespace

// Returns true as soon as the row name is known, even if the text was refused or nothing changed;
// false means only that no branch handles this row. The first matching branch wins, so a test on a
// prefix must not come before a more specific name that needs other treatment.
bool ApplyComplementaryEdit(TCirFormModel& model, const TComplementaryEdit& edit, const TComplementaryHost& host)
{
    const QString& name = edit.Row;
    const QString& text = edit.Text;
    const bool checked = edit.Checked;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& r = model.RecCir;
    const auto message = [&host](TMsgDlgType kind, const QString& m) {
        if (host.Message)
            host.Message(kind, m);
    };
    // A catalogue row of the files of `type`: checked by `validate`, its error
    // said, and the catalogue taken made the kind's newest when `recent`.
    const auto catalogueRow = [&](int type, const auto& validate, bool recent) {
        // Without catalogue files the list is null, and the validator is still called with it. The
        // recent entries are read before validation and extended only afterwards, when there was
        // no error and the value did change.
        const TFicConst* fic = CatalogueFilesOf(doc);
        const TStringListConst* list = fic ? fic->GetFilesOfTypeEx(type) : nullptr;
        const QString recents = MRUOfType(type);
        const TValidationCatalogue v = validate(list, edit.Value, RecentList(recents));
        if (!v.Error.isEmpty())
            message(mtInformation, v.Error);
        else if (v.Changed && recent)
            AddRecentEntry(recents, v.DisplayValue);
    };
    if (name == QLatin1String("dxInspRepereProt")) {
        SetRepereAppareil(model, QStringLiteral("RepereProt"), text);
    } else if (name == QLatin1String("dxInspRepereContact")) {
        SetRepereAppareil(model, QStringLiteral("RepereContact"), text);
    } else if (name == QLatin1String("dxInspRepereRelaisTh")) {
        SetRepereAppareil(model, QStringLiteral("RepereRelaisTh"), text);
    } else if (name == QLatin1String("dxInspRelaisTh")) {
        SetRelaisTh(model, text);
    } else if (name == QLatin1String("dxRlsTechnologie")) {
        // Chosen by name, else typed as its code.
        const std::optional<int> value = CodeChoisi(text, edit.Choices);
        // CodeChoisi only guarantees a byte, so the code is also held to the enum's own count. A
        // code equal to the current one is not written again.
        if (value && *value >= 0 && *value < int(EnumTraits<TRlsTechnologie>::count) &&
            *value != int(r.DataComplement.RlsTechnologie))
            SetRlsTechnologie(model, uint8_t(*value));
    } else if (name == QLatin1String("dxInspSectionMin")) {
        const QString code = r.CableCodeConstTKR.text();
        SetSectionMin(model, text, [&doc, &code](const QString& label) {
            return TFerCables::GetSecReelNorme(&doc, code, label);
        });
    } else if (name.startsWith(QLatin1String("dxIsCalc")) || name == QLatin1String("dxIsVerifIcu")) {
        // Icu is what remains after the four names, which suits dxIsVerifIcu. A new row starting
        // with "dxIsCalc" needs its own test here, or it would switch the Icu criterion.
        const TCritereCalcul which = name == QLatin1String("dxIsCalcSI")   ? TCritereCalcul::Surcharges
                                     : name == QLatin1String("dxIsCalcDU") ? TCritereCalcul::ChuteTension
                                     : name == QLatin1String("dxIsCalcCI") ? TCritereCalcul::ContactsIndirects
                                     : name == QLatin1String("dxIsCalcCC") ? TCritereCalcul::CourtCircuit
                                                                           : TCritereCalcul::Icu;
        SetCritereCalcul(model, which, checked);
        // Called after the criterion is written, for a box being cleared as well as ticked.
        if (host.CriteresHorsAvis)
            host.CriteresHorsAvis();
    } else if (name == QLatin1String("dxI2tAdm")) {
        // A cleared cell stores 0. Inner spaces are dropped, so "1 200 000 A²s" is read as
        // 1200000.
        if (const std::optional<double> value = NombreSaisi(text, {QStringLiteral("A²s")}, 0.0, true))
            SetI2tAdm(model, *value);
    } else if (name == QLatin1String("dxMotifNonCalcul")) {
        SetMotifNonCalcul(model, text);
    } else if (name == QLatin1String("dxCirRepere")) {
        SetCirRepere(model, text);
    } else if (name == QLatin1String("dxCirInterne")) {
        SetCirInterne(model, checked);
    } else if (name == QLatin1String("dxInspCompAttribut1") || name == QLatin1String("dxCirCompl2") ||
               name == QLatin1String("dxCirCompl3")) {
        // A value chosen by its name, else typed as a number.
        if (const std::optional<int> value = CodeChoisi(text, edit.Choices)) {
            if (name == QLatin1String("dxInspCompAttribut1")) {
                // The distribution fed follows: its docked form too.
                const uint8_t schema = doc.Amont() ? doc.Amont()->FSchemaA : 0;
                // The change is wrapped so that the host can run it as part of its own edit of the
                // downstream side. Without that callback it runs directly and counts as done; the
                // circuit is marked for recalculation only if the result is true.
                const auto change = [&] { SetAttribut1(model, uint8_t(*value), schema); };
                if (host.EditeAval ? host.EditeAval(change) : (change(), true))
                    model.EstARecalculer();
            } else if (name == QLatin1String("dxCirCompl2")) {
                SetAttribut2(model, uint8_t(*value));
            } else {
                SetAttribut3(model, uint8_t(*value));
            }
        }
    } else if (name == QLatin1String("dxCirCalcule")) {
        // The position in the pick list is cast to the enum, so both must keep the same order. A
        // text not in the list gives -1 and is ignored.
        const int kind = SheetPickList(QStringLiteral("CONF"), QStringLiteral("CirCalcule")).indexOf(text);
        const TCAmont* amont = doc.Amont();
        if (kind >= 0) {
            const QString avis =
                SetCirCalcule(model, TTypeCalcul(kind), amont != nullptr && amont->FData.IsAlimVariatA);
            if (!avis.isEmpty())
                message(mtWarning, avis);
        }
    } else if (name == QLatin1String("dxCrossRefCir")) {
        SetCircuitLie(model, ListeCircuitsLies(doc, r), text);
    } else if (name == QLatin1String("dxCirVariateur")) {
        SetCirVariateur(model, checked);
    } else if (name == QLatin1String("dxIsDesequilibre")) {
        SetIsDesequilibre(model, checked, [&message](const QString& w) { message(mtWarning, w); });
    } else if (name == QLatin1String("dxInspNonAssSurchCC")) {
        SetNonAssSurchCC(model, checked);
    } else if (name == QLatin1String("dxInspMinProt")) {
        // An empty cell gives 0 and a negative entry is raised to 0, so "-5 A" also stores 0.
        if (const std::optional<double> value = NombreSaisi(text, {QStringLiteral("A")}, 0.0))
            SetMinProt(model, std::max(*value, 0.0));
    } else if (name == QLatin1String("dxDeclassmentFus")) {
        bool nonForce = false;
        const std::optional<float> value = DeclassementSaisi(text, nonForce);
        // Tested before `value`, which is empty in this case too. The factor then comes from the
        // options of the upstream record, and its type decides whether they are read from Tab or
        // Kan.
        if (nonForce) {
            const TTRec& amont = doc.FRecFer.Amont;
            const uint8_t t = amont.DebR.tRec;
            SetKDeclFusNonForce(model, t == 26 || t == 28 ? amont.Tab.TabOptions.LocDeclasstFus
                                                          : amont.Kan.TabOptions.LocDeclasstFus);
        } else if (value) {
            SetKDeclFus(model, *value);
        }
    } else if (name == QLatin1String("dxTypeResTerre")) {
        const int kind = SheetPickList(QStringLiteral("GEN"), QStringLiteral("TypeResTerre")).indexOf(text);
        // Only the first three positions are accepted, however long the pick list is.
        if (kind >= 0 && kind <= 2)
            SetTypeResTerre(model, TTypeReseauTerre(kind));
    } else if (name == QLatin1String("dxZteMesure")) {
        // A cleared cell keeps the old measurement here, since empty text gives no value instead
        // of 0.
        if (const std::optional<float> value = Flottant(NombreSaisi(text, {}, std::nullopt)))
            SetZteMesure(model, *value);
    } else if (const int segment = TronconDeLigne(name); segment > 0) {
        // Testing one suffix is enough, as TronconDeLigne lets through only names ending in "Long"
        // or "Nbre". The raw text is passed on, so the setter does the parsing and hands back the
        // error to show.
        const TSaisieTroncon s = name.endsWith(QLatin1String("Long")) ? SetLongTroncon(model, segment, text)
                                                                       : SetNbreTroncon(model, segment, text);
        if (s.Error)
            message(mtError, s.ErrorText);
    } else if (name == QLatin1String("dxAFDRequis")) {
        SetAFDRequis(model, checked);
    } else if (name == QLatin1String("dxProtBlocLimiteur")) {
        TProtectionKindFields(model).SetProtBlocLimiteur(checked);
    } else if (name == QLatin1String("dxInspAppareil2Present")) {
        SetAppareil2Present(model, checked);
    } else if (name == QLatin1String("dxCdeIntegre")) {
        SetCdeIntegre(model, checked);
    } else if (name == QLatin1String("dxCdeTechnologie") || name == QLatin1String("dxCdeClasse")) {
        // Chosen by name, else typed as its code.
        if (const std::optional<int> value = CodeChoisi(text, edit.Choices)) {
            if (name == QLatin1String("dxCdeTechnologie"))
                SetCdeTechnologie(model, uint8_t(*value));
            else
                SetCdeClasse(model, uint8_t(*value));
        }
    } else if (name == QLatin1String("dxIsDiagSelMasq")) {
        SetIsDiagSelMasq(model, checked);
    } else if (name == QLatin1String("dxT2Logic") || name == QLatin1String("dxT3Logic")) {
        // A time in milliseconds, typed with or without its unit.
        const std::optional<int> value = EntierSaisi(text, QStringLiteral("ms"));
        // The host receives the row name without its "dx" prefix, for example "T2Logic" with 200
        // for "200 ms". A negative time is ignored.
        if (value && *value >= 0 && host.Reglage)
            host.Reglage(name.mid(2), *value);
    } else if (name == QLatin1String("dxI2TOnOff")) {
        // Chosen by name, else typed as its code.
        if (const int code = CodeI2TOnOff(text, !edit.Choices.isEmpty() ? edit.Choices : NomsI2TOnOff());
            code && host.I2TOnOff)
            host.I2TOnOff(code);
    } else if (name == QLatin1String("dxTailleFus")) {
        if (const std::optional<int> value = EntierSaisi(text); Octet(value))
            SetTailleFus(model, uint8_t(*value));
    } else if (name == QLatin1String("dxInspTypeAppareil2")) {
        // Chosen by name, else typed as its code.
        if (const std::optional<int> value = CodeTypeAppareil2(text, edit.Choices))
            SetTypeAppareil2(model, uint8_t(*value));
    } else if (name == QLatin1String("dxInspNbPolesAppareil2")) {
        if (const std::optional<int> value = CodePolesAppareil2(text))
            SetNbPolesAppareil2(model, uint8_t(*value));
    } else if (name == QLatin1String("dxInspNbPoleSeriePlus") || name == QLatin1String("dxInspNbPoleSerieMoins")) {
        if (const std::optional<int> value = EntierSaisi(text); Octet(value))
            SetNbPolesSerieDC(model, name == QLatin1String("dxInspNbPoleSeriePlus"), uint8_t(*value));
    } else if (name == QLatin1String("dxInspCalibreAppareil2") || name == QLatin1String("dxInspIcuDC")) {
        // "kA" must stay ahead of "A" in this list. The number is kept as typed whatever its unit,
        // and an empty cell gives 0.
        const std::optional<float> value =
            Flottant(NombreSaisi(text, {QStringLiteral("kA"), QStringLiteral("A")}, 0.0));
        if (value) {
            if (name == QLatin1String("dxInspIcuDC"))
                SetIcuDC(model, *value);
            else
                SetCalibreAppareil2(model, *value);
        }
    } else if (name == QLatin1String("dxInspContacteur")) {
        SetContacteur(model, text);
    } else if (name == QLatin1String("dxIsSelLogic")) {
        SetSelLogique(model, checked);
    } else if (name == QLatin1String("dxInspNumBornier")) {
        // The new-block entry proposes the register's first free name; the
        // name is checked as the project's terminal blocks require.
        const QString nom = BornierChoisi(doc, text);
        // An empty name is accepted only when the user cleared the cell. If a text was given but
        // no name came out of it, the terminal block is left alone.
        if (!nom.isEmpty() || text.isEmpty()) {
            QStringList noms = edit.Choices;
            ValideNomBornier(model, nom, [&](const QString& initial, const QString& courant) {
                return host.ValideNumBornier ? host.ValideNumBornier(noms, nom, initial, courant) : 0;
            });
        }
    } else if (name == QLatin1String("dxInspCablageBorne")) {
        // Without a question callback the answer is no.
        SetCablageBorne(model, checked, [&host](const QString& question) {
            return host.Question && host.Question(question);
        });
    } else if (name == QLatin1String("dxInspRepereCable")) {
        SetRepereCable(model, text);
    } else if (name == QLatin1String("dxInspBorneNum")) {
        SetBorneNum(model, text);
    } else if (name == QLatin1String("dxInspNbBornesSup")) {
        SetNbBornesSup(model, text);
    } else if (name == QLatin1String("dxInspTypeBorne")) {
        if (const std::optional<int> value = EntierSaisi(text))
            SetTypeBorne(model, *value);
    } else if (name == QLatin1String("dxInspForceBorne")) {
        // Written through EditField under the field's name, with the box state captured by value.
        model.EditField(QStringLiteral("ForceBorne"), [checked](TRecCir& rec) { rec.Bornier.ForceBorne = checked; });
    } else if (name == QLatin1String("dxInspFabCable")) {
        QString warning;
        // The warning is shown only if the change was made, and goes to the Information callback,
        // not through `message`.
        if (ChangeFabricantCable(model, FabricantsCable(doc), text, warning) && !warning.isEmpty() && host.Information)
            host.Information(warning);
    } else if (name == QLatin1String("dxInspConstructeur")) {
        // The file type follows the circuit's present protection kind, so the same row offers
        // different catalogues from one circuit to another.
        catalogueRow(
            TFicConst::IndexOfProt(r.DataSais.ProtBase, false),
            [&](const TStringListConst* list, const QString& value, const QStringList& recents) {
                return ValideConstructeur(model, list, text, value, recents);
            },
            true);
    } else if (name == QLatin1String("dxInspConstructeurInter")) {
        catalogueRow(
            TFicConst::IndexOfProt(11, false),
            [&](const TStringListConst* list, const QString& value, const QStringList& recents) {
                return ValideConstructeurInter(model, list, text, value, recents);
            },
            true);
    } else if (name == QLatin1String("dxCatalogueIRVE")) {
        catalogueRow(
            36,
            [&](const TStringListConst* list, const QString& value, const QStringList& recents) {
                return ValideCatalogueIRVE(model, list, text, value, recents);
            },
            true);
    } else if (name == QLatin1String("dxInspConstructeurDTH")) {
        // No costing tool: a maker is named by its code; only a thermal
        // add-on's catalogue is a recent one.
        catalogueRow(
            TFicConst::IndexOfProt(6, false),
            [&](const TStringListConst* list, const QString& value, const QStringList& recents) {
                return ValideConstructeurDTH(model, list, text, value, recents, QStringList());
            },
            r.DataSais.ProtBase == 6);
    } else {
        // No branch matched, so nothing has been written to the model.
        return false;
    }
    return true;
}

} // namespace fer
