/*
 * Turns the stored results of one circuit into a table of compliance rows, each with its texts,
 * its visibility and a verdict mark. FirstInit drives it: it rebuilds the rows from a fixed
 * layout, writes the plain texts, runs the evaluation steps, then applies the direct-current and
 * visibility rules, which must come last because they override what the steps set. The steps share
 * the copied circuit, the document pointer and the rows, which they find by name. Failing rows are
 * copied into a list of defects as they are judged, so a row has to be complete before it is
 * filed.
 */
#include "circuitsheet/compliance_sheet.h"

#include "calcrules/tensions_vide.h"

#include "calcrules/earth_presence.h"
#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/small_routines.h"
#include "circuitsheet/circuit_state_text.h"
#include "circuitsheet/sheet_pick_lists.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/number_helpers.h"
#include "helpers/cir_predicates.h"
#include "protection/selectivity_text.h"

#include "platform/rtl/float_text.h"
#include "platform/rtl/format.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

bool In(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}

// A value that is not a number passes "> 0" and "≠ 0", as the records may hold one.
bool Pos(double v) { return std::isnan(v) || v > 0; }
// Rows shown on this test stay visible when their value is NaN, so that Verdict, which fails NaN,
// can report the bad value instead of letting the row vanish.
bool NonZero(double v) { return std::isnan(v) || v != 0; }

// The four groups of protection codes overlap, so none can be replaced by the negation of another:
// 7 is in S, F and T, while 10 is in B alone. Code 15, which this sheet treats as a circuit
// without a device of its own, is in none of them, and neither is 12.
bool GroupeS(int k) { return In(k, {7, 11, 16, 18, 19, 20}); }
bool GroupeF(int k) { return In(k, {7, 8, 9, 16, 18, 19, 20}); }
bool GroupeB(int k) { return In(k, {1, 2, 3, 4, 5, 6, 10, 17}); }
bool GroupeT(int k) { return In(k, {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 19, 20}); }
bool MonoPhase(TContenu c) { return In(int(c), {5, 6, 10, 11}); }
bool TriPhase(int c) { return In(c, {1, 2, 3, 4, 7}); }

QString Fmt(const char* format, double v) { return platform::Format(QString::fromLatin1(format), {v}); }
QString FmtI(const char* format, int v) { return platform::Format(QString::fromLatin1(format), {v}); }
// `pattern` is a digit picture such as "0.0" or "#.##", not a printf format like the one Fmt
// takes. The unit is decoded as UTF-8 because it may hold "²", which a Latin-1 reading of the
// source bytes would break into two characters.
QString FF(const char* pattern, double v, const char* unit)
{
    return platform::FormatFloat(QString::fromLatin1(pattern), v) + QString::fromUtf8(unit);
}
// k²S² and I²t values in A²s, written by their magnitude.
QString A2s(double v)
{
    // From 1e7 upwards the exponent form is used: 12 500 000 is written with an exponent, 9 500
    // 000 as a whole number. The test takes the absolute value, so large negative values follow
    // the same rule, and infinities and NaN go to the plain form.
    if (std::isfinite(v) && std::fabs(v) >= 1e7)
        return platform::Format(QStringLiteral("%.3e"), {v}) + QStringLiteral(" A²s");
    return FF("0", v, " A²s");
}

// Description of one row as plain literals. A null `right` is what makes the row a single value
// with one caption; any other value makes it a criterion that compares two values.
struct TRowDef {
    const char* name;
    const char* left; // criterion rows: left caption; single rows: caption
    const char* right; // null for single rows
};

// `rows` only refers to an array built by the compiler, which lives as long as kLayout because the
// braces initialise that static table directly. A TCatDef filled in a function and copied out
// would be left referring to a dead array.
struct TCatDef {
    const char* name;
    const char* caption;
    std::initializer_list<TRowDef> rows;
};

// The categories and rows in display order; those of a busbar trunking fed by
// the circuit ("CEP") come after the fault currents of its cable.
const TCatDef kLayout[] = {
    {"dxTitreCir",
     "Circuit",
     {{"dxRepCir", "Repère", nullptr},
      {"dxIndice", "Indice de révision", nullptr},
      {"dxNorme", "Norme", nullptr},
      {"dxConsommation", "Consommation", nullptr},
      {"dxKFoison", "Coefficient de foisonnement", nullptr},
      {"dxTension", "Tension en charge", nullptr},
      {"dxTypRecepteur", "Type de circuit", nullptr}}},
    {"dxTitreProt",
     "Dispositif de protection",
     {{"dxProtBase", "Type", nullptr},
      {"dxFicConst", "Constructeur", nullptr},
      {"dxProtFamille", "Famille", nullptr},
      {"dxkSurC", "Coefficient de surcalibrage", nullptr},
      {"dxInsAllRowIcm", "Icm", "Ip amont"},
      {"dxAllIcuIk", "Icu", "Ip ou Ik Max"},
      {"dxAllIcuAssoIk", "Icu avec association", "Ik Max"},
      {"dxIcuUniSupIkIT", "PdC 1P", "Ik Max ou Ief Max"},
      {"dxIcuUniSupIfMaxTN", "PdC 1P avec asso.", "Ief Max"},
      {"dxDBEtatSelDiff", "Sélectivité différentielle", nullptr},
      {"dxSelectivite", "Sélectivité sur Ik", nullptr},
      {"dxDBEtatSelTherm", "Sélectivité thermique", nullptr},
      {"dxInReglage", "In ou Ir nominal", nullptr},
      {"dxAllCalDecIB", "Calibre déclassé", "Ib × k surdim."},
      {"dxAllI2tLimI2tAdmRec", "I²t adm. (Tol. 20%)", "I²t limité fus."}}},
    {"dxTitreCab",
     "Câble",
     {{"dxCabContenu", "Polarité", nullptr},
      {"dxLongueur", "Longueur", nullptr},
      {"dxAmeCable", "Ame", nullptr},
      {"dxCabMode", "Pôle", nullptr},
      {"dxTypCable", "Type", nullptr},
      {"dxCable", "Section Phase", nullptr},
      {"dxDBNeutre", "Section Neutre", nullptr},
      {"dxPE", "Section PE(PEN)", nullptr},
      {"dxDBResTerreCuNu", "Réseau de terre cuivre nu", nullptr}}},
    {"dxTitreSurchCab",
     "Surcharges câbles",
     {{"dxPose", "Mode de pose", nullptr},
      {"dxTolInSurch", "Tolérance calculs de surcharge", nullptr},
      {"dxKN", "Coefficient de groupement", nullptr},
      {"dxKT", "Coefficient de température", nullptr},
      {"dxKexp", "Coefficient complémentaire", nullptr},
      {"dxAvecCoefDes", "Coefficient de déséquilibre", nullptr},
      {"dxAllInTolIrForc", "Iz", "I Fonct."},
      {"dxAll145IzI2", "1.45Iz", "I2"},
      {"dxAllSForcSCalc", "n × Sph", "n × Sph Calculée (avec tol.)"}}},
    {"dxTitreDuCab",
     "Chute de tension câble",
     {{"dxCosPhi", "Cosinus φ", nullptr},
      {"dxAllDuMax", "Seuil Admis.", "ΔU"},
      {"dxAllDuD", "Seuil Admis. Dém.", "ΔU Dém."}}},
    {"dxTitreUC",
     "Contacts indirects",
     {{"dxProtUC", "Type de protection", nullptr},
      {"dxUcUl", "Uʟ", "Uc"},
      {"dxULMaxi", "Uʟ", nullptr},
      {"dxAllTUCTfDDR", "T. Admis.", "Tempo Diff."},
      {"dxAllIfIrCR", "Ief", "I Fonct. Mag."},
      {"dxAllUCTfFus", "T. Admis.", "T Fonct."},
      {"dxUC", "Uc circuit", nullptr}}},
    {"dxTitreIkPhCab",
     "Ik phases câble",
     {{"dxAllIk2IfCR", "Ik Min", "I Fonct. Max"},
      {"dxAllKSPhItFus", "K²S²", "Ik² Min × Tf Fusible"},
      {"dxAllKSPhItMx", "K²S²", "Ik² Max × Tf Disj."},
      {"dxAllKSPhILim", "K²S²", "I² t limité"}}},
    {"dxTitreIkNeCab",
     "Ik Neutre Câble",
     {{"dxAllIk1IfCR", "Ik Min", "I Fonct. Max"},
      {"dxAllKSNeItFus", "K²S²", "Ik² Min × Tf Fusible"},
      {"dxAllKSNeItMx", "K²S²", "Ik² Max × Tf Disj."},
      {"dxAllKSNeILim", "K²S²", "I² t limité"}}},
    {"dxTitreIkPeCab",
     "Ief PE(N) Câble",
     {{"dxAllIfIrCC", "Ief Min", "I Fonct. Max"},
      {"dxAllKSPeItFus", "K²S²", "Ief² Min × Tf Fusible"},
      {"dxAllKSPeItMx", "K²S²", "Ief² Max × Tf Disj."},
      {"dxAllKSPeILim", "K²S²", "I² t limité"}}},
    {"dxTitreCEP",
     "CEP",
     {{"dxRepKan", "Référence", nullptr},
      {"dxUsKan", "Tension", nullptr},
      {"dxTypDistrKan", "Type de distribution", nullptr},
      {"dxKanNeutre", "Régime de neutre", nullptr},
      {"dxContenuKan", "Polarité", nullptr},
      {"dxLongKan", "Longueur", nullptr},
      {"dxFicConstKan", "Marque", nullptr},
      {"dxInsAllRowInKan", "In", "I Fonct."},
      {"dxAllIzFictCEP", "In", "Iz"}}},
    {"dxTitreSurchCEP",
     "Surcharges CEP",
     {{"dxPoseKan", "Disposition", nullptr},
      {"dxKNKan", "Coefficient de pose", nullptr},
      {"dxKTKan", "Coefficent de température", nullptr},
      {"dxAll145IzI2CEP", "1,45 Iz", "I2"}}},
    {"dxTitreDuCEP",
     "Chute de tension CEP",
     {{"dxCosPhiKan", "Cosinus φ", nullptr},
      {"dxAllDuMaxCEP", "Seuil Admis.", "ΔU"}}},
    {"dxTitreIkPhCEP",
     "Ik Phase CEP",
     {{"dxAllIk2IfCRCEP", "Io²to² CEP", "Ik² Min × Tf Fusible"},
      {"dxAllKSPhItMxCEP", "Io²to² CEP", "Ik² Max × Tf Disj."},
      {"dxAllKSPhILimCEP", "Io²to² CEP", "I² t limité"}}},
    {"dxTitreIkNeCEP",
     "Ik Neutre CEP",
     {{"dxAllIk1IfCRCEP", "Io²to² CEP", "Ik² Min × Tf Fusible"},
      {"dxAllKSNeILimCEP", "Io²to² CEP", "I² t limité"},
      {"dxAllKSNeItMxCEP", "Io²to² CEP", "Ik² Max × Tf Disj."}}},
    {"dxTitreIkPeCEP",
     "Ief PE(N) CEP",
     {{"dxInspectorAllRow258", "Io²to² CEP", "Ief² Min × Tf Fusible"},
      {"dxInspectorAllRow259", "Io²to² CEP", "Ief² Max × Tf Disj."},
      {"dxInspectorAllRow261", "Io²to² CEP", "I² t limité"}}},
    {"dxTitreIpCEP",
     "Ik Crête",
     {{"dxAllIpIpCalCEP", "Ip Admis. CEP", "Ip"},
      {"dxAllIpIpLimCEP", "Ip Admis. CEP", "Ip limité"}}},
    {"dxTitreEtat",
     "Etat circuit",
     {{"dxEtatCircuit", "Etat du circuit", nullptr},
      {"dxInspectorAllCritere", "Conditions de dimensionnement", nullptr},
      {"dxLMaxProtegee", "Longueur maximale protégée", nullptr}}},
};

} // namespace

// The rows exist from construction on, so Row and Category already find their names before a
// circuit is loaded.
TConformiForm::TConformiForm() { Build(); }

// Starts again from the layout, so texts, marks and captions altered for the previous circuit are
// lost. This matters for captions that are appended to during evaluation: without the rebuild, a
// suffix such as " (I² t limité retenu)" would pile up from one circuit to the next. Pointers and
// references to rows taken before this call are no longer valid after it.
void TConformiForm::Build()
{
    FCategories.clear();
    for (const TCatDef& c : kLayout) {
        TConformiCategory cat;
        cat.Name = QString::fromLatin1(c.name);
        cat.Caption = QString::fromUtf8(c.caption);
        for (const TRowDef& r : c.rows) {
            TConformiRow row;
            row.Name = QString::fromLatin1(r.name);
            // The kind of row is settled here once: criterion rows use LeftCaption and
            // RightCaption, the others only Caption. VisibiliteFinale relies on it to hide the
            // criteria of a circuit without a device.
            row.Criterion = r.right != nullptr;
            if (row.Criterion) {
                row.LeftCaption = QString::fromUtf8(r.left);
                row.RightCaption = QString::fromUtf8(r.right);
            } else {
                row.Caption = QString::fromUtf8(r.left);
            }
            cat.Rows.push_back(row);
        }
        FCategories.push_back(cat);
    }
}

// Linear search over the categories; the first row with that exact name wins, and null is returned
// for an unknown name. The pointer holds until the next Build.
const TConformiRow* TConformiForm::Row(const QString& name) const
{
    for (const TConformiCategory& c : FCategories)
        for (const TConformiRow& r : c.Rows)
            if (r.Name == name)
                return &r;
    return nullptr;
}

const TConformiCategory* TConformiForm::Category(const QString& name) const
{
    for (const TConformiCategory& c : FCategories)
        if (c.Name == name)
            return &c;
    return nullptr;
}

// Dereferences the result of Row without a null test, so the name must be spelled as in kLayout;
// renaming a row there means renaming it in the steps that fill it. Several references may be held
// at once, since the evaluation steps add and remove no rows.
TConformiRow& TConformiForm::R(const QString& name) { return *const_cast<TConformiRow*>(Row(name)); }
TConformiCategory& TConformiForm::C(const QString& name) { return *const_cast<TConformiCategory*>(Category(name)); }

// Codes count from 1 while the list counts from 0: code 3 reads entry 2. Zero or a negative code
// means no choice and gives an empty text, as does a code beyond the end of the list.
QString TConformiForm::Pick(const char* table, const char* field, int code) const
{
    if (code <= 0)
        return {};
    return SheetPickList(QString::fromLatin1(table), QString::fromLatin1(field)).value(code - 1);
}

// Stores a copy, so a later change to the row does not reach the defects: texts, captions and mark
// have to be final when this is called. Rows without the failing mark are ignored, and a name
// already present keeps its first copy.
void TConformiForm::AjouteDefaut(const TConformiRow& row)
{
    if (row.Image != imNonConforme)
        return;
    for (const TConformiRow& d : FDefauts)
        if (d.Name == row.Name)
            return;
    FDefauts.push_back(row);
}

// Takes back a row that was filed before its mark was withdrawn. Names are unique in the list, so
// the search stops at the first match; it must also stop there, because the erasure invalidates
// the iterator. An absent name changes nothing.
void TConformiForm::RetireDefaut(const QString& name)
{
    for (auto it = FDefauts.begin(); it != FDefauts.end(); ++it)
        if (it->Name == name) {
            FDefauts.erase(it);
            return;
        }
}

// A criterion whose values are not numbers is never compliant.
void TConformiForm::Verdict(TConformiRow& row, bool ok, std::initializer_list<double> values)
{
    // The flags passed in by the callers are mostly "failed" flags negated, so a flag left false
    // would read as a pass even where the values are NaN. Listing the values here closes that
    // path.
    for (double v : values)
        if (std::isnan(v))
            ok = false;
    // Overwrites whatever mark the row had, with one of two values only. The marks for "no
    // verdict" and "not applicable" therefore have to be set after this call, and before
    // AjouteDefaut if the row is to stay out of the defects.
    row.Image = ok ? imConforme : imNonConforme;
}

// Loads another circuit and redoes the whole sheet. The order of the calls below is part of the
// contract: the texts come before the steps that copy them, the steps before the rules that hide
// rows.
void TConformiForm::FirstInit(const TRecCir& rec, const TTRec& aval, TProjectDocument& doc)
{
    // 1. Copies of the circuit, the distribution it feeds and the window.
    FInitialized = false;
    // Only the address is kept, and the steps dereference it without a test, so it is set before
    // any of them runs and the document must stay alive meanwhile.
    FCurDoc = &doc;
    Data = rec;
    DataAval = aval;
    Build();
    FDefauts.clear();
    const TSourceData* normale = doc.SourceNormale();
    // Nature 8 is the one handled as direct current throughout the class. Without a normal source
    // the circuit is treated as alternating current.
    FDC = normale != nullptr && normale->FData.NatSource == 8;
    FHasCable = Data.DataSais.Longueur > 0;
    // The record type says which part of a distribution record is meaningful: 27 stands for a
    // busbar trunking, read through Kan. EvalueCanalisation refuses to read that part when this is
    // false.
    FKan = DataAval.DebR.tRec == 27;
    // 2. Grids shown unless the circuit is to be recalculated or erroneous.
    FPanel1.clear();
    FPanel3.clear();
    const uint8_t etat = Data.DataResult.EtatCir;
    FGridsVisible = etat != 2 && etat != 16;
    // 3. The defects of the previous circuit are gone (done above).
    // 4. Not calculated: the message on every page and nothing else.
    if (!FGridsVisible) {
        // FInitialized is still false at this point and stays so, which tells this case from a
        // sheet that was filled. The rows keep their layout state, with all their categories
        // hidden.
        FPanel1 = FPanel3 = QStringLiteral("Le circuit n'a pas été calculé");
        for (TConformiCategory& c : FCategories)
            c.Visible = false;
        return;
    }
    // 5. Protection criteria, unless the circuit has no device of its own.
    FInitialized = true;
    // Comes first because EvalueContactsIndirects copies the text of "dxULMaxi" into its own
    // criterion and would otherwise copy an empty one.
    TextesSimples();
    if (Data.DataSais.ProtBase != 15)
        EvalueProtection();
    // 6. Overloads, voltage drop, indirect contacts, fault currents.
    EvalueSurcharges();
    EvalueChuteTension();
    EvalueContactsIndirects();
    EvalueCourtsCircuits();
    if (Data.DataSais.TypRecepteur == 7)
        EvalueCanalisation();
    // 7. The defects page, or its caption when everything complies.
    if (FDefauts.empty())
        FPanel3 = QStringLiteral("Tous les résultats sont conformes");
    // 8. Direct-current rules, then the final visibility.
    RegleCourantContinu();
    // Has to be the last step: it replaces the Expanded state of the categories and hides rows
    // according to texts the earlier steps have written.
    VisibiliteFinale();
}

// Fills the rows that show a value without judging it. The texts are set even for rows that end up
// hidden; visibility is decided later, for some rows by whether the text written here is empty.
void TConformiForm::TextesSimples()
{
    const auto& s = Data.DataSais;
    TProjectDocument& doc = *FCurDoc;
    R("dxRepCir").Text = s.RepCir.text();
    R("dxIndice").Text = Data.CtrlX2.Indice.text();
    if (doc.SourceNormale())
        R("dxNorme").Text = IntituleNormeAffaire(doc);
    R("dxConsommation").Text = NormalizeDecimalSep(s.Consommation.text(), rfReplaceAll);
    R("dxKFoison").Text = Fmt("%.2f", s.KFoison);
    // Voltage: that of the upstream distribution, divided by √3 for a
    // single-phase circuit under three-phase contents.
    const TTRec& amont = doc.FRecFer.Amont;
    // The upstream record carries either a distribution board or a trunking, told apart by the
    // same type 27, and both the voltage and the contents must be read from the part that is in
    // use.
    const bool parTab = amont.DebR.tRec != 27;
    const int u = parTab ? amont.Tab.TabData.UsTab : amont.Kan.KanData.UsKan;
    if (FDC) {
        const int fin = doc.SourceNormale() ? int(doc.SourceNormale()->FData.UnFinDech) : 0;
        R("dxTension").Text = platform::Format(QStringLiteral("Décharge=%d V - Fin décharge=%d V"), {u, fin});
    } else {
        const int contenuAmont = parTab ? int(amont.Tab.HorsData.ContenuTab) : int(amont.Kan.KanData.ContenuKan);
        R("dxTension").Text = FmtI("%d V", TensionEnChargeCir(u, s.CabContenu, contenuAmont));
    }
    R("dxTypRecepteur").Text = Pick("CI", "TypRecepteur", s.TypRecepteur);
    R("dxProtBase").Text = Pick("CI", "ProtBase", s.ProtBase);
    R("dxFicConst").Text = s.ProtBase == 15 ? QString() : Data.CtrlX1.FicConst.text();
    R("dxProtFamille").Text = Data.DataForc.ProtFamille1.text();
    R("dxkSurC").Text = Fmt("%.2f", Data.DataHors.KSurC);
    R("dxCabContenu").Text = Pick("CI", "CabContenu", int(s.CabContenu));
    R("dxLongueur").Text = FmtI("%d m", s.Longueur);
    R("dxAmeCable").Text = Pick("CI", "AmeCable", s.AmeCable);
    R("dxCabMode").Text = Pick("WRK", "CabMode", int(s.CabMode));
    R("dxTypCable").Text = s.TypCable.text();
    R("dxCable").Text = NormalizeDecimalSep(Data.DataResult.Cable.text(), rfReplaceAll);
    // Blanks a section whose second character is "+": "1+6" gives an empty text, whereas "25" is
    // kept, and so is "10+6", where the sign comes third. VisibiliteFinale then hides the neutral
    // or PE row whose text is empty.
    const auto section = [](const QString& t) {
        return t.isEmpty() || t.mid(1, 1) == QLatin1String("+") ? QString() : NormalizeDecimalSep(t, rfReplaceAll);
    };
    R("dxDBNeutre").Text = section(Data.DataResult.Neutre.text());
    R("dxPE").Text = section(Data.DataResult.PE.text());
    R("dxPE").Caption = FDC ? QStringLiteral("PE") : QStringLiteral("Section PE(PEN)");
    R("dxPose").Text = s.Pose.text();
    R("dxTolInSurch").Text = FmtI("%d %%", doc.FOptCalc.OptCalcCab.TolInSurch);
    R("dxKN").Text = Fmt("%.2f", s.KN);
    R("dxKT").Text = Fmt("%.2f", s.KT);
    R("dxKexp").Text = Fmt("%.2f", s.KexP);
    R("dxAvecCoefDes").Text = Fmt("%.2f", Data.DataHors.KDesequil);
    R("dxCosPhi").Text = FDC ? QString() : Fmt("%.2f ", s.CosPhi);
    R("dxProtUC").Text = Pick("CI", "ProtUC", s.ProtUC);
    R("dxULMaxi").Text = Pick("CI", "ULMaxi", Data.CtrlX2.ULMaxi);
    bool alert = false;
    R("dxEtatCircuit").Text = GetCirStateText(doc, Data, alert, false, true);
    R("dxInspectorAllCritere").Text = CritereCodeToTexte(Data.DataResult.Critere.text());
    R("dxLMaxProtegee").Text = CritereCodeToTexte(Data.CtrlX2.LMaxProtegee.text());
}

// Judges the device itself: rating, making and breaking capacity, selectivity and limited I²t. The
// marks come mainly from flags stored by the calculation, true when the criterion fails, rather
// than from comparing the texts displayed. It is skipped for a circuit without its own device,
// whose rows VisibiliteFinale hides.
void TConformiForm::EvalueProtection()
{
    TProjectDocument& doc = *FCurDoc;
    const auto& cf = Data.CirConformite;
    const auto& x1 = Data.CtrlX1;
    const int kind = Data.DataSais.ProtBase;
    const auto& prot = doc.FOptCalc.OptCalcProt;

    // Derated rating against the design current.
    TConformiRow& cal = R("dxAllCalDecIB");
    cal.LeftText = In(kind, {2, 3, 4}) ? Fmt("%.2f A", Data.CalibreDeclasse) : Fmt("%f A", Data.CalibreDeclasse);
    // The design current is raised by the oversizing factor before display: 80 A with a factor of
    // 1.25 is shown as 100.00 A.
    cal.RightText = Fmt("%.2f A", Data.DataResult.IBC * Data.DataHors.KSurC);
    Verdict(cal, !cf.Irth_Ib, {Data.CalibreDeclasse});
    AjouteDefaut(cal);

    // Making capacity: checked whenever the option asks for it and the device
    // has one, whatever the overload current compared with the peak.
    TConformiRow& icm = R("dxInsAllRowIcm");
    icm.Visible = false;
    const double pdf = Data.CirEx.PdFDisj;
    // Selection mode 3 extends the check to kinds 8 and 9, which are outside group S.
    const bool groupe = x1.ModeChoixProtec == 3 ? GroupeS(kind) || kind == 8 || kind == 9 : GroupeS(kind);
    // A capacity of 254 or more, or of practically zero, is not taken as a real value and skips
    // the check. The marine case below goes through regardless of this test.
    const bool aVerifier = prot.VerifPdFInter && pdf > 0.001 && pdf < 254 && groupe;
    const bool marine = doc.FRecCan.DefVar.IsTypeMarine;
    if (aVerifier || marine) {
        // Rounds kA values to the ampere, so that a binary residue, as in 50.0000004 against 50,
        // does not turn an equality into a failure.
        const auto r3 = [](double v) { return std::nearbyint(v * 1000) / 1000; };
        const double ipAmont = r3(Data.IpAmont), ipLim = r3(cf.IpLimAmont);
        // Chooses the peak to compare with. With a capacity of 50 kA, a limited peak of 40 and an
        // upstream peak of 45, the upstream value is kept because the device withstands it
        // unaided. With an upstream peak of 63 neither test holds, so the limited 40 is used and
        // the caption says so.
        const bool amont = ipAmont <= ipLim || std::nearbyint(Data.IpAmont * 100) / 100 <= pdf;
        const double ref = amont ? ipAmont : ipLim;
        icm.RightCaption = amont ? QStringLiteral("Ip amont") : QStringLiteral("Ip amont limité");
        icm.LeftText = Fmt("%.1f kA", pdf);
        icm.RightText = Fmt("%.1f kA", ref);
        Verdict(icm, r3(pdf) >= ref, {ref});
        icm.Visible = true;
        // Reached only in the marine case, as the ordinary check requires a capacity above 0.001.
        // The mark is withdrawn after Verdict and before the row is filed, so an unset capacity is
        // not listed as a defect.
        if (pdf == 0)
            icm.Image = kNoVerdict;
        AjouteDefaut(icm);
    }

    // Breaking capacity.
    TConformiRow& icu = R("dxAllIcuIk");
    TConformiRow& asso = R("dxAllIcuAssoIk");
    // The capacity retained for the Icu check takes precedence; the device's own value serves only
    // when the former is not positive.
    const double v = Data.PCProtectionVerifIcu > 0 ? Data.PCProtectionVerifIcu : x1.PCProtection;
    if (FDC) {
        icu.LeftText.clear();
        icu.RightText.clear();
    } else if (GroupeS(kind)) {
        // For group S the row changes meaning: it compares a short-time withstand current and its
        // duration instead of Icu. It therefore stays empty unless the Icw option is on and a
        // duration is known, and the captions are rewritten to match.
        icu.LeftCaption = QStringLiteral("Icw (t)");
        icu.RightCaption = QStringLiteral("I Fonct. (t)");
        const bool icw = prot.VerIcw && Data.TForIcw != 0;
        icu.LeftText = icw && v > 0 && v < 254 ? platform::Format(QStringLiteral("%.1f kA (%.1f s)"), {v, double(Data.TForIcw)}) : QString();
        icu.RightText = icw && x1.PCProtection > 0 && x1.PCProtection < 254
                            ? platform::Format(QStringLiteral("%.1f kA (%.1f s)"), {double(Data.IkForIcw), double(Data.TForIcw)})
                            : QString();
    } else {
        icu.LeftText = v > 0 ? Fmt("%.1f kA", v) : QString();
        icu.RightText = x1.PCProtection == 0 ? QString()
                        : Data.IkMaxChoixProt > 0 ? Fmt("%.1f kA", Data.DataResult.ICCMaxAm)
                                                  : QString();
    }
    Verdict(icu, !cf.PdC_Ik, {v});
    // Nothing can be judged when group S has no Icw check or no usable capacity, or when another
    // device has a zero capacity. The mark set by Verdict just above is then replaced.
    const bool noVerdictIcu = GroupeS(kind) ? !(prot.VerIcw && Data.TForIcw != 0 && x1.PCProtection > 0 && x1.PCProtection < 254)
                                            : x1.PCProtection == 0;
    if (noVerdictIcu)
        icu.Image = kNoVerdict;
    icu.Visible = !icu.LeftText.isEmpty();
    asso.LeftCaption = GroupeS(kind) ? QStringLiteral("Icm/Icu asso. vérifié") : icu.LeftCaption + QStringLiteral(" avec association");
    asso.RightCaption = GroupeS(kind) ? QStringLiteral("Ip ou Ik Max") : QStringLiteral("Ik Max");
    // Association counts if coordination was retained or the device was selected in mode 3, and
    // only with an associated capacity strictly between 0 and 254 kA. Otherwise both texts stay
    // empty, which also hides the row.
    const bool enAsso = (Data.DataResult.Filiation == 1 || x1.ModeChoixProtec == 3) && x1.PCAssocie > 0 && x1.PCAssocie < 254;
    asso.LeftText = !FDC && enAsso ? Fmt("%.1f kA", x1.PCAssocie) : QString();
    asso.RightText = !FDC && enAsso ? Fmt("%.1f kA", GroupeS(kind) ? Data.IpAmont : Data.DataResult.ICCMaxAm) : QString();
    Verdict(asso, !cf.PdCFilia_Ik);
    if (!enAsso)
        asso.Image = imNonApplicable;
    // PdC_Ik is true when the device alone is insufficient, so the reinforced capacity appears
    // only where it is needed.
    asso.Visible = cf.PdC_Ik && !asso.LeftText.isEmpty();
    if (asso.Visible) {
        AjouteDefaut(icu);
        AjouteDefaut(asso);
    }

    EvalueUnipolaire();

    // Selectivity: thermal, on short circuit, residual current.
    const TCAmont* amont = doc.Amont();
    // With no upstream point, 15 stands in for its device. That code is in no group, so `th` below
    // comes out false and thermal selectivity is neither judged nor shown.
    const int protA = amont ? amont->FData.ProtA : 15;
    TConformiRow& selTh = R("dxDBEtatSelTherm");
    const bool th = GroupeT(kind) && GroupeT(protA) && x1.SelTherm != 4;
    const QStringList selWords = SheetPickList(QStringLiteral("CI"), QStringLiteral("SelTherm"));
    selTh.Text = th && x1.SelTherm > 0 && x1.SelTherm < selWords.size() ? selWords.value(x1.SelTherm - 1) : QString();
    selTh.Image = th ? (x1.SelTherm == 2 ? imNonConforme : imConforme) : kNoVerdict;
    selTh.Visible = th;
    TConformiRow& selCC = R("dxSelectivite");
    selCC.Text = DecodeSelectivite(Data.DataResult.Selectivite.text(),
                                   SheetPickList(QStringLiteral("WRK"), QStringLiteral("Selectivite")));
    const QString modeSel = Data.ModeSelI != 255 ? Pick("CONF", "ModeSelI", Data.ModeSelI) : QString();
    if (!modeSel.isEmpty() && !selCC.Text.isEmpty())
        selCC.Text += QStringLiteral(" (%1)").arg(modeSel);
    // Type 2 is the failing one and type 3 gives no opinion; other types pass. The mark is
    // withdrawn again for an empty text before AjouteDefaut, so a circuit without a selectivity
    // result cannot become a defect.
    selCC.Image = cf.TypeSelCC == 2 ? imNonConforme : cf.TypeSelCC == 3 ? kNoVerdict : imConforme;
    if (selCC.Text.isEmpty())
        selCC.Image = kNoVerdict;
    selCC.Visible = !selCC.Text.isEmpty();
    AjouteDefaut(selCC);
    TConformiRow& selDiff = R("dxDBEtatSelDiff");
    selDiff.Text = x1.SelectDiff == 0 ? QString() : Pick("CI", "SelectDiff", x1.SelectDiff);
    Verdict(selDiff, !cf.Selec_Diff);
    AjouteDefaut(selDiff);

    // Limited I²t of a fuse against the receiver's admissible I²t.
    TConformiRow& i2t = R("dxAllI2tLimI2tAdmRec");
    const int fictive = doc.FRecCan.ProtFictiveCir;
    // Values up to 0.00001 count as not set. The row is judged only when it is shown, which takes
    // one of three fictive protection codes and both energies.
    i2t.Visible = In(fictive, {18, 19, 20}) && Data.I2tLimAval > 0.00001 && Data.I2tAdm > 0.00001;
    i2t.LeftText = FF("0.0", Data.I2tAdm, " A²s");
    i2t.RightText = FF("#.#", Data.I2tLimAval, " A²s");
    if (i2t.Visible) {
        Verdict(i2t, !Data.I2tURSupI2tRec, {Data.I2tAdm, Data.I2tLimAval});
        AjouteDefaut(i2t);
    }
    R("dxInReglage").Visible = marine;
}

// The single-pole breaking capacity against the fault current of one pole:
// the earth-fault current of a TN system, the double-fault current of an IT
// system; then the same capacity reinforced by association.
void TConformiForm::EvalueUnipolaire()
{
    TProjectDocument& doc = *FCurDoc;
    const auto& cf = Data.CirConformite;
    const auto& x1 = Data.CtrlX1;
    const int kind = Data.DataSais.ProtBase;
    const TCAmont* amont = doc.Amont();
    // Without an upstream point the scheme is 0 and both currents are 0, values the branches below
    // treat as "not known". The upstream currents are divided by 1000 to match the capacities:
    // 6500 becomes 6.5 kA.
    const int schema = amont ? amont->FSchemaA : 0;
    const double ifMaxA = amont ? amont->FData.IfMaxA / 1000.0 : 0;
    const double ik1MaxA = amont ? amont->FData.Ik1MaxA / 1000.0 : 0;
    const bool normeTN = In(doc.FRecCan.DefVar.CODE_NORME, {118, 122, 123});
    const bool casTN = normeTN && doc.FOptCalc.OptCalc.IsVerifIcu && schema == 3;
    const bool pe = CirHasPE(Data) || CirIsPEN(Data);
    const bool mono = MonoPhase(Data.DataSais.CabContenu);
    const int neutre = x1.ProtNeutre;
    // Decides which pair of values the row compares. A protective conductor is required in both
    // cases. Under the three listed norms the earthing scheme is not looked at here, so schemes 1
    // and 4 also get through and have their own branches below; under other norms only scheme 3
    // qualifies, with a capacity present and a suitable neutral protection.
    const bool isTN = pe && (normeTN ? !(GroupeS(kind) || kind == 8 || kind == 9)
                                     : schema == 3 && (x1.Icn > 0 || x1.IcuAsso400V > 0) &&
                                           (neutre == 1 || neutre == 2 || (neutre == 3 && mono)));
    const bool pdcMono = cf.PdCMonoDJ >= 0.0001 && cf.PdCMonoDJ < 254;
    const auto kA = [](double v) { return Fmt("%.1f kA", v); };
    // The fault current of one pole in the TN case with a protective conductor.
    const auto ifTN = [&]() -> QString {
        // With these two protection types the search goes from the upstream earth-fault current to
        // the upstream single-phase one, then to the larger of the two IkMax values held for the
        // calculation. For instance, with no earth-fault current and a single-phase one of 4200 A,
        // the text is "4.2 kA". When nothing is positive the result is empty, and an empty text
        // hides the row.
        if (Data.DataSais.ProtUC == 1 || Data.DataSais.ProtUC == 6) {
            if (ifMaxA > 0)
                return kA(ifMaxA);
            if (ik1MaxA > 0)
                return kA(ik1MaxA);
            const double ikMax = std::max(double(doc.FRecCan.GIkIcuIcmN.IkMax), double(doc.FRecCan.GIkIcuIcmS.IkMax));
            return ikMax > 0 ? kA(ikMax) : QString();
        }
        if (ifMaxA > 0)
            return kA(ifMaxA);
        return Data.IkMaxChoixProt > 0 ? kA(Data.IkMaxChoixProt) : QString();
    };

    TConformiRow& uni = R("dxIcuUniSupIkIT");
    uni.RightCaption = isTN ? QStringLiteral("Ik Max ou Ief Max") : QStringLiteral("Ik en IT");
    // Without the TN comparison: the breaker's single-pole capacity against
    // the double-fault current of the IT system.
    uni.LeftText = pdcMono ? kA(cf.PdCMonoDJ) : QString();
    uni.RightText = schema == 2 || schema == 3 || !pdcMono ? QString()
                    : cf.IccMonoIT > 0                     ? kA(cf.IccMonoIT)
                                                           : QString();
    if (isTN) {
        // (The comparison holds a protective conductor: the capacity of the
        // TN case is taken whatever the contents upstream.)
        uni.LeftText.clear();
        // Order of preference for the displayed capacity. With Icu1TN at 10 and Icn at 6, neutral
        // protection 11 shows 6.0 kA while another one shows 10.0 kA, and selection mode 3 shows
        // Icn without looking at Icu1TN.
        if (casTN) {
            if (x1.ModeChoixProtec == 3)
                uni.LeftText = kA(x1.Icn);
            else if (neutre == 11)
                uni.LeftText = kA(Data.Icu1TN > 0 && x1.Icn > 0 ? x1.Icn : Data.Icu1TN);
            else if (Data.Icu1TN > 0)
                uni.LeftText = kA(Data.Icu1TN);
            else if (x1.Icn > 0)
                uni.LeftText = kA(x1.Icn);
        } else if (normeTN && (schema == 1 || schema == 4)) {
            uni.LeftText = kA(cf.PdCMonoDJ);
        } else if ((neutre == 1 || neutre == 2) && x1.Icn > 0) {
            uni.LeftText = kA(x1.Icn);
        }
        // The first two branches mirror those of the capacity above, so that both texts describe
        // the same case; change them together. `pe` holds here already, since isTN requires it.
        uni.RightText.clear();
        if (casTN && pe)
            uni.RightText = ifTN();
        else if (normeTN && (schema == 1 || schema == 4))
            uni.RightText = kA(cf.IccMonoIT);
        else if (ifMaxA > 0)
            uni.RightText = kA(ifMaxA);
        else if ((neutre == 1 || neutre == 2) && Data.IkMaxChoixProt > 0)
            uni.RightText = kA(Data.IkMaxChoixProt);
    }
    Verdict(uni, !cf.PdCMono_Ik, {cf.PdCMonoDJ});
    if (!isTN && (schema == 2 || schema == 3 || !pdcMono))
        uni.Image = kNoVerdict;
    // Both sides are needed for the comparison to mean anything, and kind 12 never shows it. The
    // texts of a hidden row are cleared, so no leftover value remains in it.
    uni.Visible = !uni.LeftText.isEmpty() && !uni.RightText.isEmpty() && kind != 12;
    if (!uni.Visible) {
        uni.LeftText.clear();
        uni.RightText.clear();
    }

    // With association.
    TConformiRow& asso = R("dxIcuUniSupIfMaxTN");
    // Reads the mark and the visibility of the row above, so this block must stay after it. A
    // device that already complies alone makes the reinforced capacity pointless, hence the test
    // on imConforme.
    const bool assoTN = schema == 3 && x1.IcuAsso400V > 0 && uni.Image != imConforme &&
                        (normeTN ? neutre >= 1 && neutre <= 6 && uni.Visible
                                 : neutre == 1 || neutre == 2 || (neutre == 3 && mono));
    asso.LeftText.clear();
    if (casTN && pe && x1.ModeChoixProtec == 3) {
        if (x1.IcuAsso400V > 0)
            asso.LeftText = kA(x1.IcuAsso400V);
    } else if (GroupeF(amont ? amont->FData.ProtA : 15)) {
        if (x1.PCAssocieF > 0)
            asso.LeftText = kA(x1.PCAssocieF);
    } else if (x1.IcuAsso400V > 0) {
        asso.LeftText = kA(x1.IcuAsso400V);
    }
    if (casTN && pe)
        asso.RightText = ifTN();
    else if (FDC || x1.PCProtection == 0)
        asso.RightText.clear();
    else if (isTN && ifMaxA > 0)
        asso.RightText = kA(ifMaxA);
    else
        asso.RightText = Data.IkMaxChoixProt > 0 ? kA(Data.IkMaxChoixProt) : QString();
    Verdict(asso, !Data.ConformiteIcuUniAsso);
    asso.Visible = assoTN && doc.FOptCalc.OptCalcProt.AvecCoord;
    if (uni.Visible || asso.Visible)
        AjouteDefaut(uni);
}

// Judges the cable against overload from stored flags, the texts being only an illustration of
// them. The rows are filled even without a cable; VisibiliteFinale shows their category only when
// there is one and this calculation was made.
void TConformiForm::EvalueSurcharges()
{
    TProjectDocument& doc = *FCurDoc;
    const auto& cf = Data.CirConformite;
    const int tol = doc.FOptCalc.OptCalcCab.TolInSurch;
    const QString pose = Data.DataSais.Pose.text();
    TConformiRow& iz = R("dxAllInTolIrForc");
    // The caption has to say whether the displayed Iz includes the tolerance. It does not for the
    // installation methods recognised by IsPose3135Norme; otherwise the percentage is quoted, even
    // when it is 0.
    if (tol != 0 && IsPose3135Norme(&doc, pose, int(Data.DataSais.CabMode)))
        iz.LeftCaption = QStringLiteral("Iz (sans tolérance)");
    else
        iz.LeftCaption = QStringLiteral("Iz (avec tolérance %1 %)").arg(tol);
    iz.LeftText = FF("0.0", cf.InSurchToler, " A");
    iz.RightText = FF("0.0", cf.IrthForce, " A");
    Verdict(iz, !cf.Iz_In, {cf.InSurchToler, cf.IrthForce});
    AjouteDefaut(iz);
    TConformiRow& i2 = R("dxAll145IzI2");
    // An Iz of 100 A with its tolerance gives 145.00 A on the left, to be compared with the
    // device's conventional current I2.
    i2.LeftText = Fmt("%.2f A", 1.45 * cf.InSurchToler);
    i2.RightText = FF("#.##", cf.I2Prot, " A");
    Verdict(i2, !cf.Iz145_I2, {cf.InSurchToler, cf.I2Prot});
    AjouteDefaut(i2);
    TConformiRow& s = R("dxAllSForcSCalc");
    s.LeftText = FF("0.00", cf.NxSForce, " mm²");
    s.RightText = FF("0.00", cf.NxSCalcule, " mm²");
    Verdict(s, !cf.Sph_SphCal, {cf.NxSForce, cf.NxSCalcule});
    AjouteDefaut(s);
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    // Under norm 122 these installation methods take no overload tolerance, so the line that
    // quotes it is hidden, as it is when the tolerance is zero.
    const bool pose3135 = code == 122 && QStringList{"31", "32", "34", "35", "72", "73"}.contains(pose, Qt::CaseInsensitive);
    R("dxTolInSurch").Visible = !pose3135 && tol != 0;
}

// Compares the total voltage drop with the circuit's threshold, then the starting drop with its
// own. Both marks come from stored failure flags, and a NaN drop fails either row.
void TConformiForm::EvalueChuteTension()
{
    const auto& cf = Data.CirConformite;
    TConformiRow& du = R("dxAllDuMax");
    du.LeftText = Fmt("%.2f %%", Data.DataSais.DUmax);
    du.RightText = Fmt("%.2f %%", Data.DataResult.DUTotal);
    Verdict(du, !cf.DU_Seuil, {Data.DataSais.DUmax, Data.DataResult.DUTotal});
    AjouteDefaut(du);
    TConformiRow& dud = R("dxAllDuD");
    dud.LeftText = FF("#", cf.SeuilDuD, " %");
    dud.RightText = Fmt("%.2f %%", Data.CtrlX2.DUD);
    Verdict(dud, !cf.DUDem_Seuil, {Data.CtrlX2.DUD});
    AjouteDefaut(dud);
}

// Judges touch voltage, disconnection times and magnetic tripping, then decides whether the
// category applies at all. An earth network of type 1 or 2 changes the presentation: the contact
// voltage gets its own criterion and the category is shown in any case.
void TConformiForm::EvalueContactsIndirects()
{
    TProjectDocument& doc = *FCurDoc;
    const auto& cf = Data.CirConformite;
    const auto& x1 = Data.CtrlX1;
    const int kind = Data.DataSais.ProtBase;
    const bool resTerre = ReseauTerrePossible(doc, Data) && (Data.ReseauTerre.TypeResTerre == TTypeReseauTerre(1) ||
                                                              Data.ReseauTerre.TypeResTerre == TTypeReseauTerre(2));
    // Bit mask of remedies, each bit silencing one failing criterion: 4 the contact voltage, 8 the
    // magnetic current, 2 the fusing time. A value of 10, that is 8 + 2, withdraws the last two
    // marks and leaves the contact voltage judged.
    const uint8_t remed = Data.TfSupTAdmUC_RemediationUc;

    TConformiRow& ucul = R("dxUcUl");
    ucul.LeftText = R("dxULMaxi").Text;
    ucul.RightText = FF("0", Data.UCCalc, " V");
    // Unlike the flags negated elsewhere, this one is true when the criterion holds, so it is used
    // as it is.
    ucul.Image = cf.UL_UC ? imConforme : imNonConforme;
    if (ucul.Image == imNonConforme && (remed & 4))
        ucul.Image = kNoVerdict;
    ucul.Visible = resTerre;
    R("dxULMaxi").Visible = Data.DataForc.SPE > 0;

    TConformiRow& tdr = R("dxAllTUCTfDDR");
    const bool ddr = !FDC && In(Data.DataSais.ProtUC, {2, 3, 4, 5});
    tdr.LeftText = ddr ? FmtI("%d ms", x1.tUC) : QString();
    tdr.RightText = ddr ? FmtI("%d ms", x1.zzTempoDiff) : QString();
    Verdict(tdr, !cf.Tuc_TDR);
    // Without a delay there is nothing to compare, so the mark is withdrawn before the row can be
    // filed as a defect.
    if (x1.zzTempoDiff < 1)
        tdr.Image = kNoVerdict;
    tdr.Visible = x1.zzTempoDiff > 0 && !FDC;
    AjouteDefaut(tdr);

    TConformiRow& ifir = R("dxAllIfIrCR");
    ifir.LeftText = Fmt("%.2f A", x1.ID);
    ifir.RightText = FF("#.##", cf.IFoncMag, " A");
    const bool ifShown = GroupeB(kind) && NonZero(cf.IFoncMag) && (Data.DataSais.ProtUC == 1 || x1.zzTempoDiff >= 1);
    Verdict(ifir, !cf.Id_Irm, {x1.ID, cf.IFoncMag});
    ifir.Visible = ifShown;
    // Two reasons to withhold the mark: the row is not shown, or its failure is covered by the
    // remedy. Both are dealt with before the row is filed.
    if (!ifShown || (ifir.Image == imNonConforme && (remed & 8)))
        ifir.Image = kNoVerdict;
    AjouteDefaut(ifir);

    TConformiRow& fus = R("dxAllUCTfFus");
    fus.LeftText = FmtI("%d ms", x1.tUC);
    fus.RightText = FF("0", cf.Tfusible, " ms");
    const int fictive = doc.FRecCan.ProtFictiveCir;
    // The stored flag depends on the fictive protection: a fuse-group code is judged on the fusing
    // time, the others on the breaker's operating time, although the same value is displayed for
    // both.
    Verdict(fus, GroupeF(fictive) ? !cf.Tuc_Tfus : !cf.Tuc_Tfm, {cf.Tfusible});
    if (fus.Image == imNonConforme && (remed & 2))
        fus.Image = kNoVerdict;
    AjouteDefaut(fus);
    if (cf.Tfusible == 0)
        fus.Image = kNoVerdict;
    // A positive or NaN time is shown; zero and negative ones hide the row.
    fus.Visible = Pos(cf.Tfusible) && cf.Tfusible != 0;

    TConformiRow& uc = R("dxUC");
    // With an earth network this plain value gives way to the "dxUcUl" criterion, which displays
    // the same calculated voltage against its limit.
    uc.Visible = doc.FRecCan.DefVar.CALCUL_UC == 1 && !resTerre;
    if (doc.FRecCan.DefVar.CALCUL_UC == 1 || resTerre)
        uc.Text = FmtI("%d V", Data.UCCalc);

    // Indirect contacts apply: a protection that is not residual-current
    // based and no residual-current device upstream.
    const TCAmont* amontN = doc.Amont();
    const TCAmont* amontS = doc.AmontS();
    const bool applique = !In(Data.DataSais.ProtUC, {2, 3, 4, 5, 7}) && !(amontN && amontN->FData.IsDDRInDistA) &&
                          !(amontS && amontS->FisDataInitialise && amontS->FData.IsDDRInDistA);
    TConformiCategory& cat = C("dxTitreUC");
    // Without an earth network, all the conditions must hold, including a calculated fault current
    // and a PE section. With one, the category is shown even if they do not.
    cat.Visible = (applique && Data.IsCalcCI && x1.ID > 0 && Data.DataForc.SPE > 0) || resTerre;
    cat.Expanded = cat.Visible;
}

// Checks minimum fault currents against the magnetic threshold, and conductor withstand k²S²
// against the energy let through, for phases, neutral and protective conductor in turn. The three
// parts follow the same pattern but differ in when a row is shown and when a failure is withheld.
void TConformiForm::EvalueCourtsCircuits()
{
    TProjectDocument& doc = *FCurDoc;
    const auto& cf = Data.CirConformite;
    const auto& x1 = Data.CtrlX1;
    const int kind = Data.DataSais.ProtBase;
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    const int fictive = doc.FRecCan.ProtFictiveCir;
    TContenu contenu = Data.DataSais.CabContenu;
    // Called for its result; `contenu` is a local copy, so the circuit's own contents stay as they
    // were for the tests below.
    const bool resTerreUtilise = AdapteContenuResTerre(Data.ReseauTerre.TypeResTerre, contenu);
    const uint8_t remed = Data.TfSupTAdmUC_RemediationUc;

    // Phases.
    TConformiRow& ik2 = R("dxAllIk2IfCR");
    // A single-phase circuit has no phase-to-phase fault, hence the other minimum current.
    const double ikMin = MonoPhase(Data.DataSais.CabContenu) ? x1.ICC1 : x1.ICC2Min;
    ik2.LeftText = Fmt("%.2f A", ikMin);
    ik2.RightText = FF("#.##", cf.IFoncMag, " A");
    Verdict(ik2, !cf.ImiPH_Irm, {ikMin, cf.IFoncMag});
    // Short cables are exempt: at 3 m the row is hidden under norm 122 but judged under norm 119,
    // and from 4 m it is judged under both. A zero magnetic current always hides it.
    const bool ik2None = cf.IFoncMag == 0 || (Data.DataSais.Longueur <= 3 && !In(code, {119, 120, 121, 231, 232, 233}));
    if (ik2None || (ik2.Image == imNonConforme && (remed & 8)))
        ik2.Image = kNoVerdict;
    ik2.Visible = !ik2None;
    AjouteDefaut(ik2);

    // k²S² against an I²t: shown while the I²t is set. The calculation's flag
    // may pass a row whose own inequality does not hold (the conductor is then
    // judged on another energy, the let-through one when there is one): such
    // a row gets no mark rather than a green one, and says what decided.
    const auto ks2 = [&](const char* name, double ks, double it, bool flag, bool shown, bool noVerdict,
                         double letThrough = 0) {
        TConformiRow& r = R(QString::fromLatin1(name));
        r.Visible = shown;
        r.LeftText = shown ? A2s(ks) : QString();
        r.RightText = shown ? A2s(it) : QString();
        Verdict(r, !flag, {ks, it});
        // Example: k²S² of 4 000 000 against 6 000 000 with the flag reporting no failure. The
        // green mark would contradict the figures, so it is removed; if the let-through energy is
        // 3 000 000, the conductor withstands that one and the caption says it was retained.
        if (r.Image == imConforme && !(ks >= it)) {
            r.Image = kNoVerdict;
            if (letThrough > 0 && ks >= letThrough)
                r.RightCaption += QStringLiteral(" (I² t limité retenu)");
        }
        if (noVerdict)
            r.Image = kNoVerdict;
        AjouteDefaut(r);
        // Returned so that the caller can still change the row. By then a failing row has been
        // filed, so withdrawing its mark also requires RetireDefaut.
        return &r;
    };
    // The let-through energies are not shown for a direct-current source.
    const auto limite = [&](double lim) { return FDC ? 0.0 : lim; };
    // "Shown" and "no verdict" are opposite tests on the same value: zero hides the row and
    // removes its mark, while NaN leaves it visible and failing.
    ks2("dxAllKSPhItFus", cf.KS2PH, cf.I2miTfuPH, cf.KS2PH_I2miTfu, NonZero(cf.I2miTfuPH), cf.I2miTfuPH == 0);
    ks2("dxAllKSPhILim", cf.KS2PH, cf.I2LimPH, cf.KS2PH_I2Lim, NonZero(cf.I2LimPH) && !FDC, cf.I2LimPH == 0 || FDC);
    ks2("dxAllKSPhItMx", cf.KS2PH, cf.I2mxTpmPH, cf.KS2PH_I2mxTpm, NonZero(cf.I2mxTpmPH), cf.I2mxTpmPH == 0,
        limite(cf.I2LimPH));

    // Neutral.
    TConformiRow& ik1 = R("dxAllIk1IfCR");
    ik1.LeftText = Fmt("%.2f A", x1.ICC1);
    ik1.RightText = FF("#.##", cf.IFoncMag, " A");
    Verdict(ik1, !cf.ImiNE_Irm, {x1.ICC1, cf.IFoncMag});
    if (cf.IFoncMag == 0)
        ik1.Image = kNoVerdict;
    ik1.Visible = NonZero(cf.IFoncMag);
    AjouteDefaut(ik1);
    // The neutral's fuse row needs a neutral withstand and a fuse-group fictive protection. A
    // missing neutral would otherwise compare zero with a real energy and fail.
    const bool neFus = NonZero(cf.KS2NE) && GroupeF(fictive);
    ks2("dxAllKSNeItFus", cf.KS2NE, cf.I2miTfuNE, cf.KS2NE_I2miTfu, neFus, !neFus);
    ks2("dxAllKSNeItMx", cf.KS2NE, cf.I2mxTpmNE, cf.KS2NE_I2mxTpm, NonZero(cf.I2mxTpmNE), cf.I2mxTpmNE == 0,
        cf.I2LimNE);
    ks2("dxAllKSNeILim", cf.KS2NE, cf.I2LimNE, cf.KS2NE_I2Lim, NonZero(cf.I2LimNE), cf.I2LimNE == 0);

    // Protective conductor.
    TConformiRow& ifcc = R("dxAllIfIrCC");
    ifcc.LeftText = Fmt("%.2f A", x1.ID);
    ifcc.RightText = FF("#.##", cf.IFoncMag, " A");
    const bool ifccShown = NonZero(cf.IFoncMag) && GroupeB(kind);
    Verdict(ifcc, !cf.Id_Irm, {x1.ID, cf.IFoncMag});
    ifcc.Visible = ifccShown;
    // Here the remedy is accepted only if the earth network takes part in the conductor, whereas
    // the phase row above accepts it without that condition.
    if (!ifccShown || (resTerreUtilise && ifcc.Image == imNonConforme && (remed & 8)))
        ifcc.Image = kNoVerdict;
    AjouteDefaut(ifcc);
    TConformiRow* peFus =
        ks2("dxAllKSPeItFus", cf.KS2PE, cf.I2miTfuPE, cf.KS2PE_I2miTfu, NonZero(cf.I2miTfuPE), cf.I2miTfuPE == 0);
    if (resTerreUtilise && peFus->Image == imNonConforme && (remed & 2)) {
        peFus->Image = kNoVerdict;
        // ks2 has already filed this row as a defect, so clearing the mark alone would leave it in
        // the list.
        RetireDefaut(peFus->Name);
    }
    ks2("dxAllKSPeItMx", cf.KS2PE, cf.I2mxTpmPE, cf.KS2PE_I2mxTpm, NonZero(cf.I2mxTpmPE), cf.I2mxTpmPE == 0,
        limite(cf.I2LimPE));
    // A failing limited-I²t row is shown whatever the other flag says.
    ks2("dxAllKSPeILim", cf.KS2PE, cf.I2LimPE, cf.KS2PE_I2Lim, NonZero(cf.I2LimPE) && !FDC, cf.I2LimPE == 0 || FDC);

    const bool cc = FHasCable && Data.IsCalcCC;
    C("dxTitreIkPhCab").Visible = cc;
    // The neutral category also requires a neutral section and a single-phase fault current; a NaN
    // in either keeps it visible.
    C("dxTitreIkNeCab").Visible = cc && Pos(x1.ICC1) && x1.ICC1 != 0 && Pos(Data.DataForc.SN) && Data.DataForc.SN != 0;
    const bool resTerre = ReseauTerrePossible(doc, Data) && (Data.ReseauTerre.TypeResTerre == TTypeReseauTerre(1) ||
                                                              Data.ReseauTerre.TypeResTerre == TTypeReseauTerre(2));
    TConformiCategory& pe = C("dxTitreIkPeCab");
    // Without a PE section the return path is the earth, and the caption follows.
    pe.Caption = Data.DataForc.SPE > 0 ? QStringLiteral("Ief PE(N) Câble") : QStringLiteral("Ief Terre");
    pe.Visible = (cc && x1.ID > 0 && Data.DataForc.SPE > 0) || resTerre;
}

// Judges the busbar trunking fed by the circuit. Apart from the fuse rows, which use stored flags,
// the verdicts are worked out here from the values themselves, so positive values have to be
// checked explicitly.
void TConformiForm::EvalueCanalisation()
{
    TProjectDocument& doc = *FCurDoc;
    const auto& cf = Data.CirConformite;
    const int fictive = doc.FRecCan.ProtFictiveCir;
    // A record fed that is no busbar trunking leaves every value empty and
    // judges nothing.
    if (!FKan)
        return;
    const TRecKan* kan = &DataAval.Kan;
    const TKanConformite k = kan->KanConformite;
    const TContenu contenuKan = kan->KanData.ContenuKan;
    const bool avecNeutre = In(int(contenuKan), {2, 4, 5, 6, 7});
    const float insur = Data.DataForc.INSUR;
    const float ibKan = kan->HorsData.IBkan;
    const float inKan = kan->ResultKan.INKan;
    const int tempo = Data.CtrlX1.Tempo;

    // The trunking itself.
    {
        const TKanData& d = kan->KanData;
        R("dxRepKan").Text = d.RepKan.text();
        R("dxUsKan").Text = FmtI("%d V", d.UsKan);
        R("dxTypDistrKan").Text = Pick("KAN", "TypDistrKan", d.TypDistrKan);
        // This list is indexed directly from 0, unlike those read through Pick: code 0 gives its
        // first entry, not an empty text.
        R("dxKanNeutre").Text = SheetPickList(QStringLiteral("GEN"), QStringLiteral("Schema")).value(d.KanNeutre);
        R("dxContenuKan").Text = Pick("KAN", "ContenuKan", int(d.ContenuKan));
        R("dxLongKan").Text = FmtI("%d m", d.LongKan);
        R("dxFicConstKan").Text = d.FicConstKan.text();
        R("dxPoseKan").Text = Pick("KAN", "PoseKan", d.PoseKan);
        R("dxKNKan").Text = Fmt("%.2f", d.KNKan);
        R("dxKTKan").Text = Fmt("%.2f", d.KTKan);
        R("dxCosPhiKan").Text = Fmt("%.2f", kan->HorsData.CosPhiK);
    }

    // Overloads: the device against the trunking's current and rating.
    TConformiRow& in = R("dxInsAllRowInKan");
    in.LeftCaption = platform::Format(QStringLiteral("In %s %s"), {QStringLiteral(" "), kan->KanData.RepKan.text()});
    in.RightCaption = R("dxAllInTolIrForc").RightCaption;
    in.LeftText = FF("0.0", insur, " A");
    in.RightText = FF("0.0", ibKan, " A");
    // The two positivity tests stop missing data from passing: 0 A against 0 A would satisfy the
    // comparison alone. A device at 160 A for a design current of 142 A complies.
    Verdict(in, insur >= ibKan && insur > 0 && ibKan > 0, {insur, ibKan});
    AjouteDefaut(in);
    TConformiRow& iz = R("dxAllIzFictCEP");
    iz.LeftCaption = in.LeftCaption;
    iz.LeftText = FF("0.0", inKan, " A");
    iz.RightText = FF("0.0", k.IzKanFictif, " A");
    // The required current must not exceed the trunking's rating: 230 A passes on a 250 A
    // trunking. Zero on either side fails.
    Verdict(iz, k.IzKanFictif <= inKan && k.IzKanFictif > 0 && inKan > 0, {k.IzKanFictif, inKan});
    AjouteDefaut(iz);
    TConformiRow& i2 = R("dxAll145IzI2CEP");
    i2.RightCaption = R("dxAll145IzI2").RightCaption;
    i2.LeftText = FF("0.00", k.Cep145Iz, " A");
    i2.RightText = FF("#.##", cf.I2Prot, " A");
    // A missing single value is stored as this marker.
    constexpr double kValeurAbsente = 2.987654321E-38;
    // The margin of 0.0001 absorbs rounding: 231.99995 A against 232 A still complies. A zero I2
    // fails, since nothing was really compared.
    Verdict(i2, k.Cep145Iz > cf.I2Prot - 0.0001 && cf.I2Prot > 0 && k.Cep145Iz > kValeurAbsente,
            {k.Cep145Iz, cf.I2Prot});
    AjouteDefaut(i2);

    // Voltage drop at the trunking's end.
    TConformiRow& du = R("dxAllDuMaxCEP");
    // The drop at the far end of the trunking is held against the same threshold as the cable's,
    // not against a separate allowance.
    const float duAval = kan->ResultKan.DUavalK;
    du.LeftText = Fmt("%.2f %%", Data.DataSais.DUmax);
    du.RightText = Fmt("%.2f %%", duAval);
    Verdict(du, Data.DataSais.DUmax >= duAval, {Data.DataSais.DUmax, duAval});
    AjouteDefaut(du);

    // The trunking's I²t withstand against the fault currents: shown while
    // their values are set (a value that is not a number shows, and fails).
    const auto plus = [](double v, double seuil) { return std::isnan(v) || v > seuil; };
    // Counterpart of ks2 for the trunking, but `ok` is true when the row complies: callers negate
    // a stored flag or compare the values themselves. The mark of a hidden row is removed before
    // filing, so it never reaches the defects.
    const auto io2 = [&](const char* name, double io, double it, bool ok, bool shown) {
        TConformiRow& r = R(QString::fromLatin1(name));
        r.Visible = shown;
        r.LeftText = shown ? A2s(io) : QString();
        r.RightText = shown ? A2s(it) : QString();
        Verdict(r, ok, {io, it});
        if (!shown)
            r.Image = kNoVerdict;
        AjouteDefaut(r);
    };
    const double kPH = kan->I2mxTpmPHK, lPH = kan->I2LimPHK;
    const double kNE = kan->I2mxTpmNEK, lNE = kan->I2LimNEK;
    const double kPE = kan->I2mxTpmPEK, lPE = kan->I2LimPEK;
    io2("dxAllIk2IfCRCEP", k.Io2toPH, cf.I2miTfuPH, !k.Io2toPH_I2miTfu, NonZero(cf.I2miTfuPH));
    // `tempo` is a whole number, so the test on 0.001 amounts to requiring a delay of at least 1.
    io2("dxAllKSPhItMxCEP", k.Io2toPH, kPH, k.Io2toPH >= kPH, plus(kPH, 0.01) && plus(k.Io2toPH, 0.01) && tempo > 0.001);
    io2("dxAllKSPhILimCEP", k.Io2toPH, lPH, k.Io2toPH >= lPH, plus(lPH, 0.01) && plus(k.Io2toPH, 0.01));
    io2("dxAllIk1IfCRCEP", k.Io2toNE, cf.I2miTfuNE, !k.Io2toNE_I2miTfu,
        avecNeutre && plus(cf.I2miTfuNE, 0.01) && plus(k.Io2toNE, 0.01) && GroupeF(fictive));
    io2("dxAllKSNeILimCEP", k.Io2toNE, lNE, k.Io2toNE >= lNE, avecNeutre && plus(lNE, 0.01) && plus(k.Io2toNE, 0.01));
    io2("dxAllKSNeItMxCEP", k.Io2toNE, kNE, k.Io2toNE >= kNE,
        avecNeutre && NonZero(cf.IFoncMag) && plus(k.Io2toNE, 0.01));
    // The protective conductor rows depend on the contents having a neutral, and on a protection
    // type of 1 or 6 or a residual-current delay of at least 1.
    const bool casPE = avecNeutre && (Data.DataSais.ProtUC == 1 || Data.DataSais.ProtUC == 6 || Data.CtrlX1.zzTempoDiff >= 1);
    io2("dxInspectorAllRow258", k.Io2toPE, cf.I2miTfuPE, !k.Io2toPE_I2miTfu,
        casPE && plus(cf.I2miTfuPE, 0.01) && GroupeF(fictive) && plus(k.Io2toPE, 0.01));
    io2("dxInspectorAllRow259", k.Io2toPE, kPE, k.Io2toPE >= kPE,
        casPE && plus(kPE, 0.01) && tempo > 0.001 && plus(k.Io2toPE, 0.01));
    const auto& prot = doc.FOptCalc.OptCalcProt;
    // Two ways to show the limited energy: a group B protection with its limitation option on and
    // both values set, or a group F one with the fuse limitation option.
    const bool limite = (plus(lPE, 0.01) && plus(k.Io2toPE, 0.01) && prot.AvecLim && GroupeB(fictive)) ||
                        (prot.LimitationFus && GroupeF(fictive));
    io2("dxInspectorAllRow261", k.Io2toPE, lPE, k.Io2toPE >= lPE, casPE && limite);

    // Peak currents: the upstream peak (kA) against the trunking's.
    const double ipAmont = double(Data.IpAmont) * 1000.0;
    // The upstream peak has been brought from kA to A, 30 becoming 30 000, because the trunking's
    // withstand is in A. Both peaks must be set and the cable three-phase; a NaN fails these
    // comparisons and hides the rows.
    const bool lip = ipAmont > 0.00001 && k.IpCEP > 0.00001 && TriPhase(int(Data.DataSais.CabContenu));
    TConformiRow& ipCal = R("dxAllIpIpCalCEP");
    ipCal.Visible = lip;
    ipCal.LeftText = lip ? FF("0", k.IpCEP, " A") : QString();
    ipCal.RightText = lip ? FF("0", ipAmont, " A") : QString();
    Verdict(ipCal, k.IpCEP >= ipAmont, {k.IpCEP, ipAmont});
    if (!lip)
        ipCal.Image = kNoVerdict;
    AjouteDefaut(ipCal);
    TConformiRow& ipLim = R("dxAllIpIpLimCEP");
    const double limite_kA = Data.CtrlX1.ICCCrLimite;
    ipLim.Visible = lip;
    ipLim.LeftText = lip ? FF("0", k.IpCEP, " A") : QString();
    ipLim.RightText = lip ? Fmt("%.2f kA", limite_kA) : QString();
    // The limited peak is in kA, so the withstand is divided instead: 52 500 A becomes 52.5 kA and
    // accepts a limited peak of 31.2 kA. The two texts of this row therefore carry different
    // units.
    Verdict(ipLim, limite_kA <= k.IpCEP / 1000.0, {limite_kA, k.IpCEP});
    if (!lip)
        ipLim.Image = kNoVerdict;
    AjouteDefaut(ipLim);
}

// Does nothing for alternating current. It undoes the work of the earlier steps, so it must follow
// them; run before, its hidden rows would be shown and filed again.
void TConformiForm::RegleCourantContinu()
{
    if (!FDC)
        return;
    // A row hidden for a direct-current source leaves the defects too.
    for (const char* name : {"dxAllIcuIk", "dxAllIcuAssoIk", "dxIcuUniSupIkIT", "dxDBEtatSelDiff", "dxAllTUCTfDDR", "dxAllKSPhILim",
                             "dxAllKSPeILim"}) {
        TConformiRow& r = R(QString::fromLatin1(name));
        r.Visible = false;
        r.Image = kNoVerdict;
        RetireDefaut(r.Name);
    }
    R("dxCosPhi").Visible = false;
    // Removing these rows may have emptied the list after FirstInit tested it, so the "all
    // compliant" caption is decided again here.
    if (FDefauts.empty())
        FPanel3 = QStringLiteral("Tous les résultats sont conformes");
}

// Settles which categories and rows appear, from the circuit's data and from texts already
// written. Within it, the general rule that expands the visible categories comes before the
// trunking's own rules, which would otherwise be overwritten.
void TConformiForm::VisibiliteFinale()
{
    const bool trunkingCircuit = Data.DataSais.TypRecepteur == 7;
    TConformiCategory& prot = C("dxTitreProt");
    prot.Visible = Data.DataSais.ProtBase != 15 || trunkingCircuit;
    // With no device of its own, a circuit feeding a trunking still shows the category, but only
    // its descriptive rows. The criteria and selectivity rows were never evaluated and are hidden.
    if (Data.DataSais.ProtBase == 15)
        for (TConformiRow& r : prot.Rows)
            if (r.Criterion || r.Name.startsWith(QLatin1String("dxDBEtat")) || r.Name == QLatin1String("dxSelectivite") ||
                r.Name == QLatin1String("dxInReglage"))
                r.Visible = false;
    TConformiCategory& cab = C("dxTitreCab");
    cab.Visible = cab.Expanded = FHasCable;
    R("dxDBNeutre").Visible = !R("dxDBNeutre").Text.isEmpty();
    R("dxPE").Visible = !R("dxPE").Text.isEmpty();
    TProjectDocument& doc = *FCurDoc;
    const bool resTerre = Data.ReseauTerre.TypeResTerre == TTypeReseauTerre(1) ||
                          Data.ReseauTerre.TypeResTerre == TTypeReseauTerre(2);
    // The bare copper earth conductor is listed when an earth network is possible and either the
    // circuit type calls for one or a network of type 1 or 2 is already set.
    R("dxDBResTerreCuNu").Visible =
        ReseauTerrePossible(doc, Data) && (In(Data.DataSais.TypRecepteur, {6, 7, 9}) || resTerre);
    C("dxTitreSurchCab").Visible = FHasCable && Data.IsCalcSI;
    C("dxTitreDuCab").Visible = FHasCable && Data.IsCalcDU;
    for (TConformiCategory& c : FCategories)
        c.Expanded = c.Visible;
    // The busbar trunking fed: its categories only for a trunking circuit,
    // expanded by the criteria calculated.
    for (const char* name : {"dxTitreCEP", "dxTitreSurchCEP", "dxTitreDuCEP", "dxTitreIkPhCEP", "dxTitreIkNeCEP",
                             "dxTitreIkPeCEP", "dxTitreIpCEP"})
        C(QString::fromLatin1(name)).Visible = trunkingCircuit;
    // For a trunking circuit whose criteria were not calculated, the category stays visible but
    // collapsed.
    C("dxTitreSurchCEP").Expanded = trunkingCircuit && Data.IsCalcSI;
    C("dxTitreDuCEP").Expanded = trunkingCircuit && Data.IsCalcDU;
    for (const char* name : {"dxTitreIkPhCEP", "dxTitreIkNeCEP", "dxTitreIkPeCEP", "dxTitreIpCEP"})
        C(QString::fromLatin1(name)).Expanded = trunkingCircuit && Data.IsCalcCC;
}

} // namespace fer
