/*
 * Builds the content of the complementary data grid from a circuit record and its project. Init
 * empties the category list and calls one builder per section; a builder makes its rows with
 * Ligne, sets what can be seen, edited or chosen, and appends its category. Styles then goes over
 * the finished rows and marks the values that need notice. The record is read and not changed:
 * where a helper works on its values, the builder hands it a copy. Rows and categories are found
 * again by name, so the names serve as keys.
 */
#include "circuitsheet/complementary_grid.h"
#include "circuitsheet/protection_kind_fields.h"

#include "circuits/attributs_manager.h"

#include "circuitsheet/cable_maker_change.h"
#include "circuitsheet/catalogue_rows.h"
#include "circuitsheet/i2t_switch_texts.h"
#include "circuitsheet/linked_circuits.h"
#include "circuitsheet/logic_selectivity_rows.h"
#include "circuitsheet/protection_rows.h"
#include "circuitsheet/required_auxiliaries_clipboard.h"
#include "circuitsheet/second_device_rows.h"
#include "circuitsheet/second_device_texts.h"
#include "circuitsheet/setting_editors.h"
#include "circuitsheet/sheet_terminal_blocks.h"
#include "circuitsheet/sheet_pick_lists.h"

#include "calcrules/earth_presence.h"
#include "calculation/c_amont.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_files_of.h"
#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/cir_predicates.h"
#include "protection/fuse_choice.h"
#include "protection/protection_settings.h"
#include "services/recent_lists.h"
#include "sizing/short_circuit_dispensation.h"
#include "records/rec_cir.h"
#include "symbols/symbols.h"

#include "platform/rtl/float_text.h"

#include <QRegularExpression>

#include <initializer_list>
#include <tuple>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set)
{
    for (int x : set)
        if (v == x)
            return true;
    return false;
}

// The device kinds treated as fuses, which decides the fuse caption and the derating and size
// rows. The row of the associated switch uses a shorter list of its own, without kinds 8 and 9, so
// a new fuse kind has to be considered in both places.
bool Fusible(int kind) { return In(kind, {7, 8, 9, 16, 18, 19, 20}); }

// A catalogue row of the files of `kind`: chosen in the catalogue choice
// dialog (its button, the dialog captioned `caption`), or among the recent
// catalogues of its drop-down. Nothing without the kind's list.
void ChoixCatalogue(TCompRow& row, const TStringListConst* list, int kind, const QString& caption)
{
    if (!list)
        return;
    // The row's present value goes into the making of the choices, so the row must have its Value
    // before this function is called.
    row.Choices = CataloguesRecents(list, MRUOfType(kind), row.Value);
    row.CatalogueKind = kind;
    row.CatalogueCaption = caption;
}

bool Batterie(const TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    // A project without a normal source counts as not being on a battery.
    return n != nullptr && n->FData.NatSource == 8;
}

QString Oui(bool value) { return value ? QStringLiteral("Oui") : QStringLiteral("Non"); }

QString Nombre(double value, int decimals = 2)
{
    // The decimal separator comes from the shared format settings, so the text follows them and is
    // not always written with a dot.
    return platform::FloatToStrFixed(value, decimals, platform::FormatSettings().DecimalSeparator);
}

QString Section(float mm2)
{
    // Written as a negated test so that a NaN gives an empty text as well as zero and negative
    // sections. A section of 25 reads "25 mm²", and 2.5 keeps its one decimal.
    if (!(mm2 > 0))
        return QString();
    return platform::FormatFloat(QStringLiteral("0.#"), mm2) + QStringLiteral(" mm²");
}

// The standard sections of the project's cable catalogue a minimal section
// is chosen among ("2.5 mm²" ...), none first; the circuit's own when the
// catalogue lacks it. Empty without a catalogue.
QStringList SectionsNormalisees(const TProjectDocument& doc, const QString& actuelle)
{
    if (!doc.FerCables)
        return {};
    // The list opens with an empty entry, which lets the user go back to having no minimal
    // section.
    QStringList out{QString()};
    for (const QString& s : doc.FerCables->GetListeSectNorme().split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                       Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty() && !out.contains(s.trimmed(), Qt::CaseInsensitive))
            out << s.trimmed();
    // The comparison is on the text, not on the number: a section the catalogue spells differently
    // from Section() is taken as missing and added at the end.
    if (!actuelle.isEmpty() && !out.contains(actuelle, Qt::CaseInsensitive))
        out << actuelle;
    return out;
}

// The kind's loaded fuse file holds fuses of more than one rating.
bool FusiblesACalibresMultiples(TProjectDocument& doc, int kind)
{
    const TCurveFiles files = CurveFilesOf(doc);
    // The tests go from left to right: the file is asked about its ratings only if it is loaded
    // and the kind is a fuse.
    return files.Dta && Fusible(kind) && IsFicFusCalibresMultiples(*files.Dta, kind);
}

} // namespace

// Sets four properties and leaves the others at the defaults of TCompRow. Callers therefore set
// Visible, Editable, Check and Choices afterwards, and must do so before appending the row, since
// the list receives a copy.
TCompRow Ligne(const char* name, const QString& caption, const QString& value, bool enabled)
{
    TCompRow r;
    r.Name = QLatin1String(name);
    r.Caption = caption;
    r.Value = value;
    r.Enabled = enabled;
    return r;
}

TCompCategory Categorie(const char* name, const QString& caption)
{
    TCompCategory c;
    c.Name = QLatin1String(name);
    c.Caption = caption;
    return c;
}

// Gives the first row with exactly this name, hidden rows included, or null. The pointer leads
// into the Rows list, so it must not be kept once that list changes.
const TCompRow* TCompCategory::Row(const QString& name) const
{
    for (const TCompRow& r : Rows)
        if (r.Name == name)
            return &r;
    return nullptr;
}

// The result points into FCategories and is no longer valid after the next Init, which clears that
// list.
const TCompCategory* TDonneesComplementaires::Category(const QString& name) const
{
    for (const TCompCategory& c : FCategories)
        if (c.Name == name)
            return &c;
    return nullptr;
}

// Searches the categories in the order Init built them and stops at the first match. A row name
// used in two categories would therefore hide the second row; the category's own Row is the way to
// reach it.
const TCompRow* TDonneesComplementaires::Row(const QString& name) const
{
    for (const TCompCategory& c : FCategories)
        if (const TCompRow* r = c.Row(name))
            return r;
    return nullptr;
}

// Gives the name to show for a catalogue file: the maker's, if the list of the device's kind knows
// the file, otherwise the file name itself. A blank file name gives an empty text, so an empty row
// means that no catalogue was chosen.
QString NomCatalogue(TProjectDocument& doc, unsigned char protBase, const QString& fileName)
{
    if (fileName.trimmed().isEmpty())
        return QString();
    const TFicConst* fic = CatalogueFilesOf(doc);
    if (fic) {
        // The device kind is not the index of the file list. IndexOfProt converts one into the
        // other, and the lookup must go through it.
        const QString name = TFicConst::ConstructOf(fic->GetFilesOfTypeEx(TFicConst::IndexOfProt(protBase, false)),
                                                    fileName);
        if (!name.isEmpty())
            return name;
    }
    return fileName;
}

void TDonneesComplementaires::Init(TProjectDocument& doc, const TRecCir& rec)
{
    // Init can be called again for another circuit: the former categories go first, so nothing of
    // the previous record remains. The order of the calls below is the order of the categories in
    // the list.
    FCategories.clear();
    // 1. A locked circuit is shown read-only.
    FReadOnly = rec.DataSais.Verrou || doc.GetModifInterdite();
    // 2. The main device; 4. the DC data and the second device.
    AppareilPrincipal(doc, rec);
    CourantContinu(doc, rec);
    Appareil2(doc, rec);
    RelaisTh(doc, rec);
    // 5-7. The cable.
    Cable(doc, rec);
    // 7. The terminals.
    Bornes(doc, rec);
    // 8-10. The circuit and its receiver, its EV charging point.
    CaractCircuit(doc, rec);
    BorneIRVE(doc, rec);
    // 12. The earth network.
    ReseauTerre(doc, rec);
    // 11. The calculation criteria and the reason for not calculating.
    CriteresCalcul(doc, rec);
    // Must stay last, because it marks the rows already in the list; a category added after it
    // would keep its default style.
    Styles(doc, rec);
}

namespace {

// The catalogue named in a row may be used for the circuit: nothing to tell
// when the maker or the file is not given; a switch file is a catalogue of
// switches, of the circuit's switch technology while its calculation stands.
bool IsFicConstOk(TProjectDocument& doc, const TRecCir& rec, const QString& constructeur, const QString& fichier)
{
    const TFicConst* fic = CatalogueFilesOf(doc);
    if (!fic || constructeur.trimmed().isEmpty() || fichier.trimmed().isEmpty())
        return true;
    uint8_t techno = rec.DataSais.ProtBase;
    uint8_t kind = techno;
    // A switch file is tested under kind 11 whatever the circuit's own device is. For a fuse of
    // kind 7 with an .itr file, the test uses kind 11 with TechnoInter while the state is 0, and
    // with technology 0 for another state. Any other file is tested with the device's kind for
    // both.
    if (fichier.trimmed().endsWith(QLatin1String(".itr"), Qt::CaseInsensitive)) {
        kind = 11;
        techno = rec.DataResult.EtatCir != 0 ? 0 : rec.TechnoInter;
    }
    const int index = TFicConst::IndexOfProt(kind, false);
    // The test sorts the kind's list by maker and back: the list is the same after it.
    return const_cast<TFicConst*>(fic)->FicConstOk(constructeur, fichier.trimmed(), uint8_t(index), techno);
}

} // namespace

void TDonneesComplementaires::Styles(TProjectDocument& doc, const TRecCir& rec)
{
    for (TCompCategory& c : FCategories)
        for (TCompRow& r : c.Rows) {
            // A row without a value has nothing to mark, and this spares the catalogue test for
            // it.
            if (r.Value.isEmpty())
                continue;
            const QString& n = r.Name;
            if (n == QLatin1String("AuxiliairesProtRequis") || n == QLatin1String("AuxiliairesCdeRequis") ||
                n == QLatin1String("AuxiliairesRlsRequis")) {
                // A final "-" in the text of the required auxiliaries is the sign that gives them
                // the struck-out red style, so a change to that text's ending also changes the
                // style.
                if (r.Value.endsWith(QLatin1Char('-')))
                    r.Style = TStyleRangee::RougeBarre;
            } else if (n == QLatin1String("dxInspConstructeur")) {
                // The value tested is the text NomCatalogue gave, while the file comes from the
                // record. Both are needed, as the test is about the pair.
                if (!IsFicConstOk(doc, rec, r.Value, rec.CtrlX1.FicConst.text()))
                    r.Style = TStyleRangee::ConstructeurNonOk;
            } else if (n == QLatin1String("dxInspConstructeurInter") || n == QLatin1String("dxInspConstructeurDTH")) {
                // The switch row and the row of the second device share one record field, FicDTH.
                // When that field is blank, IsFicConstOk answers true and the row keeps its normal
                // style.
                if (!IsFicConstOk(doc, rec, r.Value, rec.CtrlX1.FicDTH.text()))
                    r.Style = TStyleRangee::ConstructeurNonOk;
            } else if (n == QLatin1String("dxDeclassmentFus")) {
                // A factor of zero is still written out as a number by Nombre, so the row is not
                // empty and does reach this test.
                if (rec.KDeclFus == 0)
                    r.Style = TStyleRangee::Rouge;
            }
        }
}

void TDonneesComplementaires::AppareilPrincipal(TProjectDocument& doc, const TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    // Mode 3 is a device described outside the catalogues. It closes the catalogue row and opens
    // the technology, the trip unit, the limiter block and the admissible I²t, which are otherwise
    // left as the catalogue and the calculation set them.
    const bool horsCatalogue = rec.CtrlX1.ModeChoixProtec == 3;
    TCompCategory c = Categorie("dxSectionAppareil1", QStringLiteral("Appareil principal de protection ou commande "));
    // Kinds 0 and 15 hide the section, but its rows are still built: a lookup by name finds them
    // and Styles goes over them.
    c.Visible = kind != 0 && kind != 15;
    c.Enabled = !horsCatalogue;
    TCompRow repere = Ligne("dxInspRepereProt", QStringLiteral("Repère"), rec.ReperesApp.RepereProt.text());
    repere.Editable = true;
    c.Rows << repere;
    // The catalogue's caption: a fuse names its family.
    const QString caption = Fusible(kind) && !horsCatalogue
                                ? QStringLiteral("Catalogue du fusible %1").arg(rec.DataForc.ProtFamille2.text())
                                : QStringLiteral("Catalogue de la protection");
    TCompRow catalogue = Ligne("dxInspConstructeur", caption,
                               NomCatalogue(doc, uint8_t(kind), rec.CtrlX1.FicConst.text()));
    // Kinds 12 to 15 keep the row on view but closed, as does a device out of catalogue.
    catalogue.Enabled = !In(kind, {12, 13, 14, 15}) && !horsCatalogue;
    catalogue.Editable = true;
    // Chosen in the catalogue choice dialog of the kind's files, or among the recent ones.
    if (const TFicConst* fic = CatalogueFilesOf(doc);
        fic && TFicConst::IndexOfProt(uint8_t(kind), false) != 0) {
        const int type = TFicConst::IndexOfProt(uint8_t(kind), false);
        ChoixCatalogue(catalogue, fic->GetFilesOfTypeEx(type), type, QString());
    }
    c.Rows << catalogue;
    TCompRow inter = Ligne("dxInspConstructeurInter", QStringLiteral("Catalogue de l'interrupteur"),
                           NomCatalogue(doc, 11, rec.CtrlX1.FicDTH.text()));
    // The switch goes with the fuse kinds other than 8 and 9. Its file is looked up as kind 11,
    // not as the circuit's own kind, and its list of choices is filled only while the row is
    // visible.
    inter.Visible = In(kind, {7, 16, 18, 19, 20});
    inter.Editable = true;
    if (const TFicConst* fic = CatalogueFilesOf(doc); fic && inter.Visible) {
        const int type = TFicConst::IndexOfProt(11, false);
        ChoixCatalogue(inter, fic->GetFilesOfTypeEx(type), type, QStringLiteral("Interrupteurs"));
    }
    c.Rows << inter;
    // The device's technology and trip unit (or a switch's function), as the
    // catalogue and the calculation left them; entered only out of catalogue.
    TCompRow techno = Ligne("dxProtTechnologie", QStringLiteral("Technologie"),
                            TexteTechnologie(rec, SheetPickList(QStringLiteral("DISJ"), QStringLiteral("Technologie")),
                                             {}),
                            horsCatalogue);
    c.Rows << techno;
    TCompRow decl = Ligne("dxProtDeclencheur", EstDisjoncteur(kind) ? QStringLiteral("Déclencheur")
                                                                    : QStringLiteral("Fonction"),
                          TexteDeclencheur(rec, SheetPickList(QStringLiteral("DISJ"), QStringLiteral("TypeDecl")), {}),
                          horsCatalogue);
    // The row has two roles: the trip unit of a breaker, or the function of a switch for the other
    // kinds listed here. Fuse kinds 8 and 9 are not among them.
    decl.Visible = EstDisjoncteur(kind) || In(kind, {7, 11, 16, 18, 19, 20});
    c.Rows << decl;
    const int uc = rec.DataSais.ProtUC;
    TCompRow ddr = Ligne("dxProtDifferentiel", QStringLiteral("Différentiel séparé"),
                         Oui(DifferentielSepareCoche(rec)), (uc == 5 || horsCatalogue) &&
                                                                (EstDisjoncteur(kind) || In(kind, {7, 8, 9, 11, 16, 18, 19, 20})));
    // Seeing the row and being able to change it are separate matters. On a breaker from the
    // catalogue, ProtUC 3 shows it closed, 5 shows it open, and 1 hides it.
    ddr.Visible = uc >= 2 && uc <= 5;
    c.Rows << ddr;
    // The block shows as fitted only on a breaker whose magnetic release and
    // technology are known.
    const bool bloc = rec.DataComplement.ProtBlocLimiteur;
    TCompRow limiteur = Ligne("dxProtBlocLimiteur", QStringLiteral("Bloc limiteur"),
                              TProtectionKindFields::ProtBlocLimiteurTexte(
                                  kind, rec.DataResult.Magnetique, rec.DataComplement.ProtTechnologie, bloc,
                                  Oui(true), Oui(false)),
                              horsCatalogue);
    limiteur.Visible = EstDisjoncteur(kind);
    limiteur.Check = true;
    // The box carries the flag as stored, whereas the text next to it also depends on the magnetic
    // release and the technology. The two can therefore differ.
    limiteur.Checked = bloc;
    c.Rows << limiteur;
    // Zero stands for no minimum and gives an empty text; a minimum of 16 reads "16 A".
    TCompRow minProt = Ligne("dxInspMinProt", QStringLiteral("Calibre minimal de la protection"),
                             rec.DataHors.MinProt > 0 ? Nombre(rec.DataHors.MinProt, 0) + QStringLiteral(" A")
                                                      : QString());
    minProt.Editable = true;
    c.Rows << minProt;
    // Category 0 means that none is required and leaves the row empty. The row is closed, since
    // the category is only reported here.
    TCompRow categorie = Ligne("dxInspCategorie", QStringLiteral("Catégorie mini requise"),
                               rec.Categorie ? QString::number(rec.Categorie) : QString());
    categorie.Enabled = false;
    c.Rows << categorie;
    TCompRow i2t = Ligne("dxI2tAdm", QStringLiteral("I²t max admissible (A²s)"),
                         rec.I2tAdm > 0 ? Nombre(rec.I2tAdm, 0) : QString());
    i2t.Visible = In(kind, {18, 19, 20});
    i2t.Enabled = horsCatalogue;
    i2t.Editable = true;
    c.Rows << i2t;
    // The "(forcé)" suffix is part of the value, so the text is not a plain number when the factor
    // was forced.
    TCompRow declassement = Ligne("dxDeclassmentFus", QStringLiteral("Déclassement du fusible"),
                                  Nombre(rec.KDeclFus, 2) + (rec.KDeclFusForc ? QStringLiteral(" (forcé)") : QString()));
    declassement.Visible = Fusible(kind);
    // A factor typed is forced; an empty one is the default again.
    declassement.Editable = true;
    c.Rows << declassement;
    // The fuse size, chosen where the kind's fuse file holds several ratings.
    TCompRow taille = Ligne("dxTailleFus", QStringLiteral("Taille fusible"), QString::number(rec.TailleFus),
                            FusiblesACalibresMultiples(doc, kind));
    taille.Visible = Fusible(kind);
    taille.Editable = true;
    c.Rows << taille;
    TCompRow diagnostic = Ligne("dxIsDiagSelMasq", QStringLiteral("Masquer le diagnostic de sélectivité par courbes"),
                                Oui(rec.IsDiagSelMasq));
    diagnostic.Check = true;
    diagnostic.Checked = rec.IsDiagSelMasq;
    c.Rows << diagnostic;
    // The trip unit's I²t switch, by its name.
    const QStringList nomsI2t = NomsI2TOnOff();
    // The value and the choices come from the same list of names, so that the text shown can be
    // found among the choices.
    TCompRow i2tOnOff = Ligne("dxI2TOnOff", QStringLiteral("I²t"), TexteI2TOnOff(rec.CirEx.I2TOnOff, nomsI2t));
    i2tOnOff.Visible = I2TOnOffVisible(doc, rec);
    i2tOnOff.Editable = true;
    i2tOnOff.Choices = nomsI2t;
    c.Rows << i2tOnOff;
    // The logic selectivity the breaker and its upstream breaker allow.
    TRecCir selection = rec;
    // The helper is given the copy, so anything it adjusts appears in the rows without reaching
    // the circuit. The rows below must read `selection` and not `rec`, or they would miss those
    // adjustments.
    const TSelLogiqueRows logique = MajSelLogique(doc, selection);
    TCompRow selLogic = Ligne("dxIsSelLogic", QStringLiteral("Sélectivité logique"), Oui(selection.IsSelLogic),
                              logique.BoxEnabled);
    selLogic.Visible = logique.BoxVisible;
    selLogic.Check = true;
    selLogic.Checked = selection.IsSelLogic;
    c.Rows << selLogic;
    // The two delays share the same rules. A delay of 0 leaves its row empty and 100 reads "100
    // ms"; the helper's answer decides if they are visible and open.
    for (const auto& [name, caption, value] :
         {std::tuple{"dxT2Logic", "T2", int(selection.T2Logic)}, std::tuple{"dxT3Logic", "T3", int(selection.T3Logic)}}) {
        TCompRow t = Ligne(name, QLatin1String(caption), value ? QStringLiteral("%1 ms").arg(value) : QString(),
                           logique.TimesEnabled);
        t.Visible = logique.TimesVisible;
        t.Editable = true;
        c.Rows << t;
    }
    // Whether the circuit requires an arc-fault device, where one is allowed.
    TCompRow requis = Ligne("dxAFDRequis", QStringLiteral("AFD requis"), Oui(rec.ProtArcFault));
    requis.Visible = IsAFDPossible(rec.DataSais.TypRecepteur, kind);
    requis.Check = true;
    requis.Checked = rec.ProtArcFault;
    c.Rows << requis;
    // The arc-fault device the circuit requires, named once it is calculated.
    const uint8_t etat = rec.DataResult.EtatCir;
    const QStringList afd = SheetPickList(QStringLiteral("CI"), QStringLiteral("ProtArcFaultType"));
    // The type is named in states 0, 4 and 8. In another state, such as 2 for a circuit to
    // recalculate, the row is empty even if the record holds a type. A type beyond the end of the
    // list also gives an empty text.
    TCompRow arc = Ligne("dxAFDPresent", QStringLiteral("Type AFD"),
                         etat == 0 || etat == 4 || etat == 8 ? afd.value(rec.ProtArcFaultType) : QString());
    // Needs both conditions: a device allowed for this receiver and protection, and one required
    // by the circuit.
    arc.Visible = IsAFDPossible(rec.DataSais.TypRecepteur, kind) && rec.ProtArcFault;
    c.Rows << arc;
    // The auxiliaries required on the device, chosen in their dialog.
    TCompRow aux = Ligne("AuxiliairesProtRequis", QStringLiteral("Requis"),
                         TexteAuxiliaires(rec, TAuxiliaires::Protection));
    c.Rows << aux;
    // Those the device offers, shown only.
    TCompRow dispo = Ligne("AuxiliairesProtDispo", QStringLiteral("Disponibles"),
                           TexteAuxiliairesDisponibles(rec, TAuxiliaires::Protection));
    // ReadOnly differs from a closed row: this row stays enabled, but its list of auxiliaries is
    // for reading.
    dispo.ReadOnly = true;
    c.Rows << dispo;
    FCategories << c;
}

void TDonneesComplementaires::CourantContinu(TProjectDocument& doc, const TRecCir& rec)
{
    TCompCategory c = Categorie("dxSectionCourantContinu", QStringLiteral("Courant continu"));
    // The section is for circuits under a battery source. For the others it is built all the same
    // and stays hidden, with its values from the record.
    c.Visible = Batterie(doc);
    c.Rows << Ligne("dxInspNbPoleSeriePlus", QStringLiteral("Nb pôles série +"),
                    QString::number(rec.DCData.NbPolesSerieDCPlus));
    c.Rows << Ligne("dxInspNbPoleSerieMoins", QStringLiteral("Nb pôles série -"),
                    QString::number(rec.DCData.NbPolesSerieDCMoins));
    c.Rows << Ligne("dxInspIcuDC", QStringLiteral("Icu en courant continu"),
                    rec.DCData.IcuDC > 0 ? Nombre(rec.DCData.IcuDC, 2) + QStringLiteral(" kA") : QString());
    // Editable is set on the rows already in the category, hence the reference: a copy would lose
    // the change.
    for (TCompRow& r : c.Rows)
        r.Editable = true;
    FCategories << c;
}

void TDonneesComplementaires::Appareil2(TProjectDocument& doc, const TRecCir& rec)
{
    const int kind = rec.DataSais.ProtBase;
    const bool present = rec.Appareil2Data.Appareil2Present;
    // Kinds 6, 8 and 9 bring their second device with them. This closes the presence box, takes
    // the catalogue from FicDTH, and closes the technology and the number of poles.
    const bool relais = In(kind, {6, 8, 9});
    TCompCategory c = Categorie("dxSectionAppareil2", QStringLiteral("Commande associée"));
    c.Visible = kind != 0 && kind != 15;
    // The section's rows follow the device's presence; its presence box is
    // always open (a user turns the device on from it), fixed only for the
    // kinds whose second device is their own.
    c.Enabled = true;
    TCompRow p = Ligne("dxInspAppareil2Present", QStringLiteral("Appareil 2 présent"), Oui(present));
    // Always open, but fixed for the kinds whose second device is their own.
    p.Check = true;
    p.Checked = present;
    p.Enabled = !relais;
    c.Rows << p;
    TCompRow repere = Ligne("dxInspRepereContact", QStringLiteral("Repère appareil 2"),
                            rec.ReperesApp.RepereContact.text());
    // A control device built into the protection has no mark of its own to enter, so the row
    // closes even though the device is present.
    repere.Enabled = present && !rec.DataComplement.CdeIntegre;
    repere.Editable = true;
    c.Rows << repere;
    // The row has two meanings. For kinds 6, 8 and 9 it names the catalogue of the FicDTH file;
    // for the others it shows the maker's code held with the control device.
    TCompRow fab = Ligne("dxInspConstructeurDTH",
                         relais ? QStringLiteral("Catalogue DTH") : QStringLiteral("Constructeur de l'appareil"),
                         relais ? NomCatalogue(doc, uint8_t(kind), rec.CtrlX1.FicDTH.text())
                                : rec.DataComplement.CdeCodeConstTKR.text());
    // Among the kinds with a second device of their own, only 6 leaves the catalogue open. It is
    // also the one that receives a list of files just below.
    fab.Enabled = present && kind != 8 && kind != 9;
    fab.Editable = true;
    if (const TFicConst* fic = CatalogueFilesOf(doc); fic && kind == 6) {
        const int type = TFicConst::IndexOfProt(6, false);
        ChoixCatalogue(fab, fic->GetFilesOfTypeEx(type), type, QStringLiteral("Thermiques"));
    }
    c.Rows << fab;
    TCompRow type = Ligne("dxInspTypeAppareil2", QStringLiteral("Type d'appareil"),
                          present ? TexteTypeAppareil2(rec.Appareil2Data.TypeAppareil2) : QString());
    type.Enabled = present;
    type.Editable = true;
    type.Choices = TypesAppareil2();
    c.Rows << type;
    // The control device's construction and utilisation category, chosen by
    // name (a code without a name shows as its number).
    const auto parNom = [present](const QStringList& noms, int code) {
        // An absent device gives an empty text first, even if the record still holds a code from
        // an earlier device.
        return !present ? QString() : code < noms.size() ? noms.at(code) : QString::number(code);
    };
    const QStringList technologies = SheetPickList(QStringLiteral("CI"), QStringLiteral("CdeTechnologie"));
    TCompRow techno = Ligne("dxCdeTechnologie", QStringLiteral("Technologie"),
                            parNom(technologies, int(rec.DataComplement.CdeTechnologie)), present && !relais);
    techno.Editable = true;
    techno.Choices = technologies;
    c.Rows << techno;
    const QStringList classes = SheetPickList(QStringLiteral("CI"), QStringLiteral("CdeClasse"));
    // Here the kind of protection decides, not the presence of the second device. Kinds 0 and 15
    // hide the whole section, so in practice the row is open for 6, 8 and 9.
    TCompRow classe = Ligne("dxCdeClasse", QStringLiteral("Classe d'utilisation"),
                            parNom(classes, int(rec.DataComplement.CdeClasse)), In(kind, {0, 6, 8, 9, 15}));
    classe.Editable = true;
    classe.Choices = classes;
    c.Rows << classe;
    TCompRow integre = Ligne("dxCdeIntegre", QStringLiteral("Integré à la protection"),
                             Oui(rec.DataComplement.CdeIntegre), present);
    integre.Check = true;
    integre.Checked = rec.DataComplement.CdeIntegre;
    c.Rows << integre;
    // The kinds for which the row is captioned as a control device's name instead of a contactor.
    // The field behind it is the same in both cases.
    const bool commande = (kind >= 1 && kind <= 5) || kind == 7 || kind == 17;
    TCompRow nom = Ligne("dxInspContacteur",
                         commande ? QStringLiteral("Nom appareil de commande") : QStringLiteral("Contacteur"),
                         rec.CtrlX1.Contacteur.text());
    nom.Enabled = present;
    // The name is typed for an ordinary second device, but not for the kinds that bring their own.
    nom.Editable = !relais;
    c.Rows << nom;
    TCompRow calibre = Ligne("dxInspCalibreAppareil2", QStringLiteral("Calibre"),
                             rec.Appareil2Data.CalibreAppareil2 > 0
                                 ? Nombre(rec.Appareil2Data.CalibreAppareil2, 0) + QStringLiteral(" A")
                                 : QString());
    calibre.Enabled = present;
    calibre.Editable = true;
    c.Rows << calibre;
    TCompRow poles = Ligne("dxInspNbPolesAppareil2", QStringLiteral("Nombre de pôles coupés"),
                           TextePolesAppareil2(rec.Appareil2Data.NbPolesAppareil2));
    poles.Enabled = present && !relais;
    poles.Editable = true;
    poles.Choices = PolesAppareil2();
    c.Rows << poles;
    TCompRow aux = Ligne("AuxiliairesCdeRequis", QStringLiteral("Requis"),
                         TexteAuxiliaires(rec, TAuxiliaires::Commande), present);
    c.Rows << aux;
    TCompRow dispo = Ligne("AuxiliairesCdeDispo", QStringLiteral("Disponibles"),
                           TexteAuxiliairesDisponibles(rec, TAuxiliaires::Commande), present);
    dispo.ReadOnly = true;
    c.Rows << dispo;
    FCategories << c;
}

void TDonneesComplementaires::RelaisTh(TProjectDocument& doc, const TRecCir& rec)
{
    // The overload relay of the control device, shown while its symbol is in
    // the circuit's symbol line.
    const TSymboles* bib = doc.Bibliot();
    TCompCategory c = Categorie("dxSectionAppareil3", QStringLiteral("Relais de surcharge associé à la commande"));
    // A position of 0 means that the relay's symbol is not in the circuit's symbol line. The
    // position cannot be asked for without the symbol library, so the section is hidden then.
    c.Visible = bib != nullptr && PositionRelaisTh(rec, *bib) > 0;
    const TDataCompApp& d = rec.DataComplement;
    TCompRow repere = Ligne("dxInspRepereRelaisTh", QStringLiteral("Repère du relais"),
                            rec.ReperesApp.RepereRelaisTh.text());
    repere.Editable = true;
    // Without the library the question about a fixed mark is not asked and the row counts as open;
    // the section is hidden in that case.
    repere.Enabled = !(bib != nullptr && RepereRelaisThFixe(rec, *bib));
    c.Rows << repere;
    c.Rows << Ligne("dxRlsConstructeur", QStringLiteral("Constructeur relais"), d.RlsCodeConstTKR.text(), false);
    // The relay's kind of device and its construction by name (a code its list does not name, by its number).
    c.Rows << Ligne("dxRlsType", QStringLiteral("Type d'appareil"), TexteTypeAppareil2(d.RlsType), false);
    const QStringList technologies = SheetPickList(QStringLiteral("CI"), QStringLiteral("RlsTechnologie"));
    const int code = int(d.RlsTechnologie);
    TCompRow techno = Ligne("dxRlsTechnologie", QStringLiteral("Technologie"),
                            code < technologies.size() ? technologies.at(code) : QString::number(code));
    techno.Editable = true;
    techno.Choices = technologies;
    c.Rows << techno;
    TCompRow nom = Ligne("dxInspRelaisTh", QStringLiteral("Relais thermique"), rec.CtrlX1.RelaisTh.text());
    nom.Editable = true;
    c.Rows << nom;
    c.Rows << Ligne("AuxiliairesRlsRequis", QStringLiteral("Requis"), TexteAuxiliaires(rec, TAuxiliaires::Relais));
    FCategories << c;
}

void TDonneesComplementaires::Cable(TProjectDocument& doc, const TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const int contenu = int(rec.DataSais.CabContenu);
    // The cable contents for which the two rows about the separate PE are shown. For other
    // contents these rows stay in the category, hidden.
    const bool pe = In(contenu, {1, 2, 5, 7, 9, 11});
    TCompCategory c = Categorie("dxSectionCable", QStringLiteral("Câble"));
    // Shown from a length of 1 and not for receiver type 10. The rows are filled in either case.
    c.Visible = rec.DataSais.Longueur >= 1 && kind != 10;
    TCompRow repere = Ligne("dxInspRepereCable", QStringLiteral("Repère"), rec.DataSais.RepereCable.text());
    repere.Editable = true;
    c.Rows << repere;
    TCompRow fab = Ligne("dxInspFabCable", QStringLiteral("Fabricant"), rec.CableCodeConstTKR.text());
    fab.Editable = true;
    fab.Choices = FabricantsCable(doc);
    c.Rows << fab;
    TCompRow sectionMin = Ligne("dxInspSectionMin", QStringLiteral("Section minimale"), Section(rec.DataHors.SectionMin));
    sectionMin.Editable = true;
    // The row's own value is passed on so that a section missing from the catalogue is still among
    // the choices. Ligne must have set it before.
    sectionMin.Choices = SectionsNormalisees(doc, sectionMin.Value);
    c.Rows << sectionMin;
    TCompRow nature = Ligne("dxInspPECondTC", QStringLiteral("Nature du PE séparé "),
                            QString::number(rec.CirOptions.PECondTC));
    nature.Visible = pe;
    nature.Enabled = false;
    c.Rows << nature;
    TCompRow nbPE = Ligne("dxInspNbCabPE", QStringLiteral("Nombre de conducteurs de PE"),
                          QString::number(rec.CirOptions.NbCabPEC));
    nbPE.Visible = pe;
    // The number of PE conductors can be changed only while the indirect-contact or the
    // short-circuit criterion is part of the calculation.
    nbPE.Enabled = rec.IsCalcCI || rec.IsCalcCC;
    c.Rows << nbPE;
    TCompRow sup = Ligne("dxInspNbCondSup", QStringLiteral("Nombre de conducteurs supplémentaires"),
                         QString::number(rec.CirOptions.NbCondSup));
    const int parPhase = rec.DataForc.NBCPH;
    // Additional conductors need a cable with a length, a phase section of at most 800, and a
    // single conductor per phase. Two per phase are accepted only with IsDeuxConParPole: with 240
    // and two conductors the flag decides, with three the row is closed.
    sup.Enabled = rec.DataSais.Longueur > 0 && rec.DataForc.SPH <= 800 &&
                  (parPhase == 1 || (parPhase == 2 && rec.IsDeuxConParPole));
    c.Rows << sup;
    // The exemption of the Isd < Ikmin check where the standard allows it,
    // with the standard's rule beside it.
    {
        TOptionControl control;
        control.kind = TOptionControl::GridRow;
        QString regle;
        bool option = rec.CirOptions.NonAssSurchCCC;
        // The rule's text, the option and the control's state are read after this call, so the row
        // has to be built below it. The control must already be marked as a grid row, and the
        // option goes in through a local variable so that the record keeps its own.
        LibelleOptionNorme(&doc, rec.DataSais.ProtBase, rec.PosThermique, &control, &regle, rec.IsCalcCC,
                           rec.DataSais.Longueur, option);
        TCompRow isd = Ligne("dxInspNonAssSurchCC",
                             regle.isEmpty() ? QStringLiteral("Dispense de vérification Isd < Ikmin")
                                             : QStringLiteral("Dispense de vérification Isd < Ikmin ") + regle,
                             Oui(option), control.enabled);
        isd.Check = true;
        isd.Checked = option;
        c.Rows << isd;
    }
    FCategories << c;
}

// Finds out which attributes a receiver offers by letting the attribute manager run and noting
// what it reports. The manager answers through two handlers, which write into a local sheet with
// one entry per attribute. Nothing is kept of the manager afterwards.
TAttributsSheet AttributsOf(const TRecCir& rec, const TAttributLabels& labels)
{
    TAttributsSheet out;
    const int kind = rec.DataSais.TypRecepteur;
    TAttributsManager manager(kind, labels);
    // Attributes are numbered from 1 and the sheet from 0, so attribute 2 goes into entry 1. The
    // handlers hold a reference to `out`, which is sound because the manager does not outlive this
    // function.
    manager.FOnAttributVisible = [&out](TUnAttribut& a, bool visible) { out[size_t(a.AttrID - 1)].Visible = visible; };
    manager.FOnAttributListe = [&out](TUnAttribut& a, const QString& caption, const QString&) {
        out[size_t(a.AttrID - 1)].Caption = caption;
        out[size_t(a.AttrID - 1)].List = a.ListAttr;
    };
    // Both handlers are in place before this call and the treatments that follow, so whatever the
    // manager reports from here on is recorded.
    manager.SetEvents();
    const TAttributVisibleEvent visible = manager.FOnAttributVisible;
    // Receiver types 1, 3, 5 and 10 have a treatment of their own, fed with the record's present
    // attributes, because one value can decide what is shown. Other types keep what the sheet
    // holds at this point.
    switch (kind) {
    case 1:
        manager.TraitementCircuitsMoteursAttr1(rec.CirAttr1, rec.CirAttr2, visible);
        break;
    case 3:
        manager.TraitementCircuitsEclairage(rec.CirAttr1, visible);
        break;
    case 5:
        manager.TraitementCircuitsDivers(rec.CirAttr1, visible);
        break;
    case 10:
        manager.TraitementVariateur(rec.CirAttr1, visible);
        break;
    default:
        break;
    }
    return out;
}

// Makes the battery test of this file available outside it, so that other code agrees with the
// grid on when the attributes do not apply.
bool AttributsSansObjet(const TProjectDocument& doc) { return Batterie(doc); }

void TDonneesComplementaires::CaractCircuit(TProjectDocument& doc, const TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    TCompCategory c = Categorie("dxCaractCircuit", QStringLiteral("Caractéristiques du circuit/récepteur"));
    TCompRow repere = Ligne("dxCirRepere", QStringLiteral("Repère"), rec.CtrlX2.RepRecept.text());
    repere.Editable = true;
    c.Rows << repere;
    TCompRow interne = Ligne("dxCirInterne", QStringLiteral("Circuit interne"), Oui(rec.CirInterne));
    interne.Enabled = kind != 10;
    interne.Check = true;
    interne.Checked = rec.CirInterne;
    c.Rows << interne;
    TCompRow variateur = Ligne("dxCirVariateur", QStringLiteral("Circuit alimenté par variateur"),
                               Oui(rec.CirVariateur));
    variateur.Check = true;
    variateur.Checked = rec.CirVariateur;
    c.Rows << variateur;
    TCompRow desequilibre = Ligne("dxIsDesequilibre", QStringLiteral("Circuit déséquilibré"), Oui(rec.IsDesequilibre));
    desequilibre.Check = true;
    desequilibre.Checked = rec.IsDesequilibre;
    c.Rows << desequilibre;
    // Under a DC battery the attributes have no meaning.
    const bool batterie = AttributsSansObjet(doc);
    // The order matters: the position of a pair gives both the number in the caption and the entry
    // read in `listes`. Moving a pair would join a value to another attribute's list.
    const std::pair<const char*, uint8_t> attributs[] = {
        {"dxInspCompAttribut1", rec.CirAttr1}, {"dxCirCompl2", rec.CirAttr2}, {"dxCirCompl3", rec.CirAttr3}};
    const TAttributsSheet listes = AttributsOf(rec);
    int n = 1;
    for (const auto& [name, value] : attributs) {
        const TAttributSheet& l = listes[size_t(n - 1)];
        TCompRow a = Ligne(name, QStringLiteral("Attribut %1").arg(n), batterie ? QStringLiteral("0")
                                                                                : QString::number(value));
        a.Visible = !batterie;
        a.Editable = true;
        // The values the attribute offers, by their names, where the program's
        // lists know the attribute; otherwise typed as a number. With the lists
        // read, an attribute that offers no choice is disabled (and cleared,
        // ClearHiddenAttributs).
        if (!l.List.isEmpty()) {
            // The manager's caption replaces "Attribut 1" and the like only if it gave one, so a
            // row is not left without a caption.
            if (!l.Caption.isEmpty())
                a.Caption = l.Caption;
            a.Choices = l.List;
            // A value beyond the list keeps its number. With three names, 1 shows the second name
            // and 7 shows "7". Under a battery the "0" set above stays.
            if (!batterie && value < l.List.size())
                a.Value = l.List.at(value);
        }
        // An empty first list is taken as the sign that the program's lists were not read. The
        // rows then stay open, so a number can still be typed.
        if (!listes[0].List.isEmpty())
            a.Enabled = l.Visible;
        ++n;
        c.Rows << a;
    }
    // The circuit linked to this one, among those its attribute allows.
    if (CircuitLiePossible(rec)) {
        // The row exists only for circuits that may be linked. For the others a lookup of
        // "dxCrossRefCir" gives null, unlike the rows that are merely hidden.
        const QList<TCircuitLie> liste = ListeCircuitsLies(doc, rec);
        TCompRow lie = Ligne("dxCrossRefCir", QStringLiteral("Circuit lié"), QStringLiteral("<inconnu>"));
        for (const TCircuitLie& l : liste) {
            lie.Choices << l.Description;
            // An entry without an identifier is offered as a choice but is not matched here. A
            // circuit with no link, or with a link missing from the list, therefore keeps
            // "<inconnu>".
            if (!l.Guid.isEmpty() && l.Guid.compare(rec.LinkedCir.text(), Qt::CaseInsensitive) == 0)
                lie.Value = l.Description;
        }
        lie.Visible = !batterie;
        lie.Editable = true;
        c.Rows << lie;
    }
    FCategories << c;
}

void TDonneesComplementaires::CriteresCalcul(TProjectDocument& doc, const TRecCir& rec)
{
    TCompCategory c = Categorie("dxCriteresCalcul", QStringLiteral("Critères de calcul"));
    {
        // The kind "other reference" is only shown to a circuit that has it.
        const QStringList kinds = SheetPickList(QStringLiteral("CONF"), QStringLiteral("CirCalcule"));
        const int kind = int(rec.CirCalcule);
        TCompRow calcul = Ligne("dxCirCalcule", QStringLiteral("Calcul du circuit"),
                                kinds.value(kind, QString::number(kind)), kind != 4);
        calcul.Editable = true;
        // Codes 0 to 3 are offered for choice. A circuit of kind 4 gets the full list so that its
        // own name is in it, but its row is closed.
        calcul.Choices = kind == 4 ? kinds : kinds.mid(0, 4);
        c.Rows << calcul;
    }
    const auto boite = [](const char* name, const QString& caption, bool value) {
        TCompRow r = Ligne(name, caption, Oui(value));
        r.Check = true;
        r.Checked = value;
        return r;
    };
    // The check rows: closed for a circuit calculated to another reference,
    // fixed for a complete one; a drive upstream or of the circuit's own
    // special style leaves no indirect-contact or short-circuit check (nor,
    // behind a drive upstream, the breaking capacities).
    const bool autre = rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    // Complete and other-reference circuits both make the check rows read-only; the second also
    // closes them, through `autre` in the helper below.
    const bool fixes = autre || rec.CirCalcule == TTypeCalcul::tc_Complet;
    const TCAmont* amont = doc.Amont();
    const bool amontVariateur = amont != nullptr && amont->FData.IsAlimVariatA;
    // The circuit's own drive counts only together with style 2, whereas a drive upstream counts
    // by itself.
    const bool variateur = amontVariateur || (rec.CirVariateur && rec.StyleSpec == 2);
    const auto critere = [&](const char* name, const QString& caption, bool value, bool enabled) {
        TCompRow r = boite(name, caption, value);
        r.Enabled = !autre && enabled;
        r.ReadOnly = fixes;
        return r;
    };
    c.Rows << critere("dxIsCalcSI", QStringLiteral("Surcharges"), rec.IsCalcSI, true);
    c.Rows << critere("dxIsCalcDU", QStringLiteral("Chute de tension"), rec.IsCalcDU, true);
    c.Rows << critere("dxIsCalcCI", QStringLiteral("Contacts Indirects"), rec.IsCalcCI, !variateur);
    c.Rows << critere("dxIsCalcCC", QStringLiteral("Court-circuit"), rec.IsCalcCC, !variateur);
    // This row tests the upstream drive alone. A circuit with its own drive in style 2 has the two
    // rows above closed and this one still open, unless its protection is of kind 15.
    c.Rows << critere("dxIsVerifIcu", QStringLiteral("Icu/Icm/Icw appareillage "), rec.IsVerifIcu,
                      rec.DataSais.ProtBase != 15 && !amontVariateur);
    TCompRow motif = Ligne("dxMotifNonCalcul", QStringLiteral("Motif de non calcul"), rec.MotifNonCalcul.text());
    // A reason can be given only when something may be left out of the calculation, which excludes
    // the complete kind and the one calculated to another reference.
    motif.Enabled = rec.CirCalcule != TTypeCalcul::tc_Complet && rec.CirCalcule != TTypeCalcul::tc_AutreReferentiel;
    motif.Editable = true;
    c.Rows << motif;
    FCategories << c;
}

// Puts a segment into one line: 10, 2 and 25 give "10 m x 2 x 25 mm²". The text is empty only if
// none of the three numbers is positive, so a partly entered segment still shows.
QString TexteTroncon(short longueur, short nombre, float section)
{
    if (longueur <= 0 && nombre <= 0 && !(section > 0))
        return QString();
    return QStringLiteral("%1 m x %2 x %3").arg(longueur).arg(nombre).arg(Section(section));
}

void TDonneesComplementaires::Bornes(TProjectDocument& doc, const TRecCir& rec)
{
    // The terminal block the circuit leaves its board through; its numbers
    // are given only when it is wired on terminals.
    const TBorniers& b = rec.Bornier;
    TCompCategory c = Categorie("dxSectionBornes", QStringLiteral("Bornes"));
    c.Visible = rec.DataSais.TypRecepteur != 10;
    // An internal circuit does not leave its board, so the section closes as a whole while staying
    // visible.
    c.Enabled = !rec.CirInterne;
    const auto boite = [](const char* name, const QString& caption, bool value) {
        TCompRow r = Ligne(name, caption, Oui(value));
        r.Check = true;
        r.Checked = value;
        return r;
    };
    c.Rows << boite("dxInspCablageBorne", QStringLiteral("Cablage sur bornes"), b.CablageBorne);
    c.Rows << boite("dxInspForceBorne", QStringLiteral("Forçage des bornes"), b.ForceBorne);
    // Three conditions open the name and the numbers: a circuit that is not internal, wiring on
    // terminals ticked, and terminal blocks in use for this circuit. The forcing box does not
    // depend on them.
    const bool numerotees = !rec.CirInterne && b.CablageBorne && UsesTerminalBlocks(doc, rec);
    TCompRow nom = Ligne("dxInspNumBornier", QStringLiteral("Nom du bornier"), b.NumBornier.text(), numerotees);
    nom.Editable = true;
    nom.Choices = ChoixBorniers(doc, b.NumBornier.text());
    c.Rows << nom;
    // The terminals' numbers, count and kind typed in their rows.
    TCompRow numeros = Ligne("dxInspBorneNum", QStringLiteral("Numéro des bornes"), b.BorneNum.text(), numerotees);
    TCompRow supplementaires = Ligne("dxInspNbBornesSup", QStringLiteral("Nombre de bornes supplémentaires"),
                                     QString::number(b.NbBornesSup), numerotees);
    TCompRow type = Ligne("dxInspTypeBorne", QStringLiteral("Type de bornes"), QString::number(rec.TypeBorne),
                          numerotees);
    // The loop goes through pointers to the local rows, as Editable must be set before the row is
    // copied into the category.
    for (TCompRow* r : {&numeros, &supplementaires, &type}) {
        r->Editable = true;
        c.Rows << *r;
    }
    FCategories << c;
}

void TDonneesComplementaires::BorneIRVE(TProjectDocument& doc, const TRecCir& rec)
{
    TCompCategory c = Categorie("dxInspCompEditCategoryRowIRVE", QStringLiteral("Borne IRVE"));
    // The section is for a single sort of circuit, told by its receiver type and attribute. For
    // the others its rows are built but stay hidden.
    c.Visible = IsCirType5Attr10(rec);
    const TBorneIRVE& b = rec.BorneIRVE;
    QString catalogue = b.IrveFichierConst.text();
    if (const TFicConst* fic = CatalogueFilesOf(doc)) {
        // List 36 is asked for directly, not through a protection kind, so NomCatalogue cannot
        // serve here. The rule is the same: the file name stays if no maker is found for it.
        const QString name = TFicConst::ConstructOf(fic->GetFilesOfTypeEx(36), catalogue);
        if (!name.isEmpty())
            catalogue = name;
    }
    TCompRow catalogueRow = Ligne("dxCatalogueIRVE", QStringLiteral("Catalogue"), catalogue);
    catalogueRow.Editable = true;
    if (const TFicConst* fic = CatalogueFilesOf(doc); fic && c.Visible)
        ChoixCatalogue(catalogueRow, fic->GetFilesOfTypeEx(36), 36, QString());
    c.Rows << catalogueRow;
    // The product's rows once a product is chosen.
    const bool produit = !b.IrveReferenceInterne.text().trimmed().isEmpty();
    const std::pair<const char*, std::pair<QString, QString>> lignes[] = {
        {"dxIrveProduit", {QStringLiteral("Produit"), rec.NomRecepteur.text()}},
        {"dxIrveNomSimplifie", {QStringLiteral("Nom simplifié"), b.IrveNomSimplifie.text()}},
        {"dxIrveNbPointsCharge", {QStringLiteral("Nombre de points de charge"), QString::number(b.IrveNbPointsCharge)}},
        {"dxIrveTypeDifferentiel", {QStringLiteral("Différentiel intégré"), QString::number(b.IrveTypeDifferentiel)}},
        {"dxIrveDifferentielCC", {QStringLiteral("Détection CC intégrée"), Oui(b.IrveDifferentielCC != 0)}},
        {"dxIrveDescription", {QStringLiteral("Type de prises"), b.IrveDescription.text()}},
    };
    // The product's rows are for reading: they are not marked editable, and they are hidden while
    // the internal reference is blank.
    for (const auto& [name, row] : lignes) {
        TCompRow r = Ligne(name, row.first, row.second);
        r.Visible = produit;
        c.Rows << r;
    }
    FCategories << c;
}

void TDonneesComplementaires::ReseauTerre(TProjectDocument& doc, const TRecCir& rec)
{
    const TResTerre& t = rec.ReseauTerre;
    TCompCategory c = Categorie("dxCaracResTerre", QStringLiteral("Caractéristiques du réseau terre"));
    c.Visible = ReseauTerrePossible(doc, rec);
    // Where no earth network is possible, the type stored in the record is set aside and the
    // section is treated as having none. The rows below depend on `type`, so an old value in the
    // record does not open them.
    const TTypeReseauTerre type = c.Visible ? t.TypeResTerre : TTypeReseauTerre::rt_SansResTe;
    const int code = int(type);
    const QStringList types = SheetPickList(QStringLiteral("GEN"), QStringLiteral("TypeResTerre"));
    TCompRow typeRow = Ligne("dxTypeResTerre", QStringLiteral("Raccordement au réseau de terre"),
                             code < types.size() ? types.at(code) : QString::number(code));
    // Without the list of names the type is shown as its number and cannot be chosen.
    typeRow.Editable = !types.isEmpty();
    typeRow.Choices = types;
    c.Rows << typeRow;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool lignes = kind != 10 && !rec.CirInterne;
    const bool mesure = type == TTypeReseauTerre::rt_MesureTe;
    const bool cuivre = type == TTypeReseauTerre::rt_CuNuTe;
    TCompRow zte = Ligne("dxZteMesure", QStringLiteral("Impédance  mesurée"), Nombre(t.ZteMesure, 3), mesure);
    // The measured impedance is visible with any kind of network, but only the measured kind opens
    // it for entry.
    zte.Visible = lignes && type != TTypeReseauTerre::rt_SansResTe;
    zte.Editable = true;
    c.Rows << zte;
    // The bare-copper segments: CPP1 and CPP2 of a distribution fed or of a
    // bare-copper network, CP of a measured or bare-copper one.
    const bool cpp = !mesure && (kind == 6 || kind == 7 || kind == 9 || cuivre);
    // A measured network shows CP alone and a bare-copper one shows the three segments. A receiver
    // of type 6 with no network shows CPP1 and CPP2, whose length and count stay closed.
    const bool cp = mesure || cuivre;
    struct Troncon {
        const char* name;
        const char* caption;
        const char* longueur;
        const char* nombre;
        // Refers to the segment inside the record without copying it; the table is used only
        // within this function, while the record is there.
        const TElementResTerre& segment;
        bool visible;
    };
    const Troncon troncons[] = {{"dxTroncon1", "CPP1", "dxCPP1Long", "dxCPP1Nbre", t.CPP1, cpp},
                                {"dxTroncon2", "CPP2", "dxCPP2Long", "dxCPP2Nbre", t.CPP2, cpp},
                                {"dxTroncon3", "CP", "dxCPLong", "dxCPNbre", t.CP, cp}};
    for (const Troncon& tr : troncons) {
        const TElementResTerre& e = tr.segment;
        TCompRow r = Ligne(tr.name, QLatin1String(tr.caption), TexteTroncon(e.Long, e.Nbre, e.SectionCu));
        r.Visible = lignes && tr.visible;
        c.Rows << r;
        // Its length and its count of conductors in parallel, typed.
        TCompRow l = Ligne(tr.longueur, QStringLiteral("Longueur"), QString::number(e.Long), cuivre || mesure);
        TCompRow n = Ligne(tr.nombre, QStringLiteral("Nbre"), QString::number(e.Nbre), cuivre || mesure);
        // The details follow the visibility of their segment's line, so a hidden segment does not
        // leave its length and count behind.
        l.Visible = n.Visible = r.Visible;
        l.Editable = n.Editable = true;
        c.Rows << l << n;
    }
    TCompRow rte = Ligne("dxRte", QStringLiteral("R0 20°C"), Nombre(t.Rte, 4), cuivre);
    rte.Visible = lignes && type != TTypeReseauTerre::rt_SansResTe;
    c.Rows << rte;
    TCompRow xte = Ligne("dxXte", QStringLiteral("X"), Nombre(t.Xte, 4), cuivre);
    // X follows the visibility of R0 and is also hidden under a battery source, where R0 remains.
    xte.Visible = rte.Visible && !Batterie(doc);
    c.Rows << xte;
    FCategories << c;
}

} // namespace fer
