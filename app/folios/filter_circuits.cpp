/*
 * Decides how a field of a circuit row prints and works out the upstream data that some of those
 * decisions need. FiltreChpCircuit refreshes the row's stored state, reads the columns its rules
 * share and then tries the rules in order until one returns. The breaking-capacity and
 * touch-voltage rules rebuild the feeding network from the document through
 * UpstreamOfPrintedCircuit, and its schema is one of their conditions. A second dataset carries
 * the compliance row; some rules skip themselves when it is null, others throw through companion.
 * Writing back to the row happens in refreshState alone.
 */
#include "folios/filter_circuits.h"
#include "helpers/number_helpers.h"

#include "calcrules/earth_presence.h"
#include "calcrules/mode_pose_table.h"
#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "catalogues/classe_conso.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/sheet_services.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/filter_rules.h"
#include "folios/folio_filters.h"
#include "folios/pgo_texts.h"
#include "sizing/calc_errors.h"
#include "catalogues/field_references.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"

#include <QRegularExpression>

namespace fer {

using namespace filters;

// Every early exit returns the structure as constructed, before found is set, so a caller that has
// to tell an unknown circuit from a real one tests found.
TPrintedUpstream UpstreamOfPrintedCircuit(TProjectDocument* doc, const QString& repCir, const QString& tabAmont)
{
    TPrintedUpstream out;
    if (!doc || repCir.isEmpty())
        return out;
    TRecCir rec{};
    const int no = doc->Circuits().NoItem(repCir, tabAmont);
    if (no <= 0 || !doc->LitCir(no, rec))
        return out;
    std::unique_ptr<TCAmont> amont = CAmontFactory() ? CAmontFactory()() : nullptr;
    if (!amont)
        return out;
    // Has to run before FSchemaA and FData are read. The distribution is then looked up under
    // tabAmont, or under the record's own TabAmont when the argument is empty, and FDonDist of the
    // upstream object stands in when that read fails.
    amont->GetAllData(*doc, &rec, false);
    out.found = true;
    out.schema = amont->FSchemaA;
    out.ifMaxA = amont->FData.IfMaxA;
    // The distribution that feeds the circuit, as the project holds it.
    if (!doc->LitTabKan(tabAmont.isEmpty() ? rec.DataSais.TabAmont.text() : tabAmont, out.dist))
        out.dist = amont->FDonDist;
    return out;
}

// For standards 118, 122 and 123 the protection kind alone decides and schema is ignored. The
// other standards need schema 3, a capacity and a suitable neutral code.
bool IsPdCMonoConcerne(const TProjectDocument* doc, TJvKprFerDataset& cir, int schema)
{
    const int norme = StandardCode(doc);
    const int prot = Code(cir, "ProtBase");
    if (InSet(norme, {118, 122, 123}))
        return !InSet(prot, {7, 8, 9, 11, 16, 18, 19, 20});
    const int neutre = Code(cir, "ProtNeutre");
    // The casts cut decimals, so a capacity of 0.9 counts as none. Neutral code 3 is accepted only
    // with contents 5, 6, 10 or 11: with contents 7, code 3 gives false where code 2 gives true.
    return schema == 3 && (int(Num(cir, "Icn")) >= 1 || int(Num(cir, "IcuAsso400V")) >= 1) &&
           (neutre == 1 || neutre == 2 || (neutre == 3 && InSet(Code(cir, "CabContenu"), {5, 6, 10, 11})));
}

bool IsPdCMonoNonVerifie(const TProjectDocument* doc, TJvKprFerDataset& cir, TJvKprFerDataset& conf, int schema)
{
    if (schema != 3 || int(Num(cir, "IcuAsso400V")) <= 0 || Flag(conf, "PdCMono_Ik"))
        return false;
    const int neutre = Code(cir, "ProtNeutre");
    if (InSet(StandardCode(doc), {118, 122, 123}))
        return neutre >= 1 && neutre <= 6;
    return neutre == 1 || neutre == 2 || (neutre == 3 && InSet(Code(cir, "CabContenu"), {5, 6, 10, 11}));
}

namespace {

const TFieldNames& stateSet()
{
    static const TFieldNames s{"NbCab",     "SINR_",       "DUTotal",   "IrthMax",  "IrMagMax", "Magnetique", "Filiation",
                               "ICCMaxAm",  "ICCMaxAv",    "PrixLiaison", "PCProtection", "PCAssocie", "tMaxProt",
                               "Tempo",     "ProtNeutre",  "SelTherm",  "LimSelect", "zzLongSel", "zzIrDiff",
                               "zzTempoDiff", "SelectDiff", "tUC",      "tPH",      "tPE",      "tNE",       "ICC3",
                               "ICC2Min",   "ICC1",        "ID",        "ICC1max",  "DUCir",    "LChemin",
                               "LargLiaison", "HLiaison",  "PoidsLiaison"};
    return s;
}

const TFieldNames& groupingSet()
{
    static const TFieldNames s{"NbCirParal", "EspacemtCir", "NbCouches", "NbCirMaxParCond",
                               "NbCondH",    "NbCondV",     "EspacemtCond"};
    return s;
}

// A list of what is allowed, not of what is dropped: for receiver types 11 and 12 a column missing
// from it prints blank, so a new column for these circuits has to be added here.
const TFieldNames& associatedSet()
{
    static const TFieldNames s{
        "TabAmont",     "JdbAmont",       "RepCir",         "zDesiCir",     "NbRecept",      "Consommation",
        "RepereProt",   "ProtFamille1",   "ProtCalibre",    "ProtNeutre",   "RepereContact", "Contacteur",
        "CalibreAppareil2", "NbPolesAppareil2", "RepereRelaisTh", "RelaisTh", "RepereCable",  "TypCable",
        "CodeCPRCable", "CodeCPRCableForce", "AmeCable",    "Longueur",     "Pose",          "NbCab",
        "CabContenu",   "RepPh",          "Cable",          "Neutre",       "PE",            "NbCondSup",
        "CablageBorne", "ForceBorne",     "NumBornier",     "BorneNum",     "TypeBorne",     "NbBornesSup",
        "RepRecept",    "Texte36",        "Texte1",         "Texte2",       "Texte3",        "Texte4",
        "Texte5",       "Texte6",         "Texte7",         "Texte8",       "CirInterne",    "CirAttr1",
        "CirAttr2",     "CirAttr3",       "AuxiliaireProtRequis", "AuxiliaireProtDispo", "AuxiliaireCdeRequis",
        "AuxiliaireCdeDispo", "AuxiliaireRlsRequis", "AuxiliaireRlsDispo"};
    return s;
}

const TFieldNames& subBusbarSet()
{
    static const TFieldNames s{"Longueur", "KT", "KN", "Kexp", "AvecCoefDes", "KDesequil", "DUmax", "Dist1erRecep"};
    return s;
}

bool isZero(const TAsked& f) { return f.field.AsFloat() == 0.0; }

// The formatted value of another field of the row (its display format).
QString formatted(TJvKprFerDataset& t, const char* name, double v)
{
    platform::TField& f = FieldOf(t, name);
    const auto* numeric = dynamic_cast<const platform::TNumericField*>(&f);
    const QString format = numeric ? numeric->DisplayFormat : QString();
    if (format.isEmpty())
        return platform::FloatToStr(v);
    return platform::FormatFloat(format, v);
}

// Brings the print row's circuit state up to date: the row alone is written.
void refreshState(TProjectDocument* doc, TJvKprFerDataset& t)
{
    if (!doc)
        return;
    const QString rep = Text(t, "RepCir");
    const int recepteur = Code(t, "TypRecepteur");
    // Associated circuits live in their own list and are found by name and feeding board together;
    // the others by name alone.
    const int no = (recepteur == 11 || recepteur == 12) ? doc->CircuitsAsso().NoItem(rep, Text(t, "TabAmont"))
                                                        : doc->Circuits().NoItem(rep);
    const int stored = Code(t, "EtatCir");
    // An ordinary circuit is computed only while its stored state is 0, so one with state 1 stored
    // is left as it is. A number above kAssocCirBase is computed at each call.
    if (!((stored == 0 && no > 0) || no > kAssocCirBase))
        return;
    const int state = GetEtatCir(*doc, no);
    // Equal states return before Edit, so an unchanged row is not opened and posted for each field
    // printed.
    if (state == stored)
        return;
    t.Edit();
    FieldOf(t, "EtatCir").SetAsInteger(state);
    t.Post();
}

// The installation method of the row is in conduit.
bool inConduit(TProjectDocument* doc, const QString& pose)
{
    if (!doc || !doc->SourceNormale())
        return false;
    // A missing document, normal source, file name, table or method line all answer false, and the
    // grouping rules then treat the row as out of conduit.
    const QString file = FichierCoefProximite(doc->SourceNormale()->FData.NameNorme.text().trimmed());
    if (file.isEmpty())
        return false;
    TModePose* table = TabModePose(*doc, file);
    if (!table || table->GetLigModePose(pose.trimmed()) < 0)
        return false;
    return table->IsSousConduit();
}

bool twisted(TProjectDocument* doc, TJvKprFerDataset& t)
{
    try {
        return TFerCables::IsFamilleTorsadeSimple(doc, Text(t, "TypCable"));
    } catch (const std::exception&) {
        return false; // a family the catalogues cannot tell is not twisted
    }
}

QString breakingCapacity(TJvKprFerDataset& t, TJvKprFerDataset* conf, bool associe)
{
    const double pc = Num(t, "PCProtection");
    const char* fmt = associe ? "PCAssocie" : "PCProtection";
    const auto text = [&](double v) { return formatted(t, fmt, v); };
    const bool mode3 = Code(t, "ModeChoixProtec") == 3;
    // PCProtection prefers the checked value of the compliance row, except in choice mode 3, and
    // otherwise falls back to its own; a value not above zero prints as an empty text.
    if (!associe) {
        if (!mode3 && conf) {
            const double verif = Num(*conf, "PCProtectionVerifIcu");
            if (verif > 0)
                return text(verif);
        }
        return pc > 0 ? text(pc) : QString();
    }
    const double pa = Num(t, "PCAssocie");
    const bool pdcIk = conf && Flag(*conf, "PdC_Ik");
    if (mode3) {
        if (pdcIk && pa > 0)
            return text(pa);
        return pc > 0 ? text(pc) : QString();
    }
    // Take PCAssocie 25, PCProtectionVerifIcu 15 and PCProtection 10. Outside mode 3, with PdC_Ik
    // set, 25 prints; without it and with ProtBase 1, 15 prints; with ProtBase 7, 25 again. In
    // mode 3 the checked value plays no part: 25 with PdC_Ik, 10 without.
    const double verif = conf ? Num(*conf, "PCProtectionVerifIcu") : 0;
    if (!pdcIk && !InSet(Code(t, "ProtBase"), {7, 11, 16, 18, 19, 20})) {
        if (verif > 0)
            return text(verif);
        return pc > 0 ? text(pc) : QString();
    }
    if (pa > 0)
        return text(pa);
    if (verif > 0)
        return text(verif);
    return pc > 0 ? text(pc) : QString();
}

// Turns a missing compliance row into an exception where a rule cannot do without it; rules that
// can, test conf themselves.
TJvKprFerDataset& companion(TJvKprFerDataset* conf)
{
    if (!conf)
        throw EFerDataBaseError(QStringLiteral("CI: no compliance row"));
    return *conf;
}

bool verifIcuTN(const TProjectDocument* doc, int schema, int contenu)
{
    return doc && doc->FOptCalc.OptCalc.IsVerifIcu && schema == 3 && InSet(contenu, {1, 2, 5, 7, 9, 11});
}

} // namespace

bool FiltreChpCircuit(TProjectDocument* doc, TJvKprFerDataset& t, platform::TField& field, TJvKprFerDataset* conf,
                      QString& value, bool exportation)
{
    if (t.Signature.compare(QLatin1String("CI"), Qt::CaseInsensitive) != 0)
        return false;
    // Comes before EtatCir is read, because it may write that column; otherwise the rules would go
    // by the old state.
    refreshState(doc, t);
    const TAsked f(field);
    const int etat = Code(t, "EtatCir");
    const int recepteur = Code(t, "TypRecepteur");
    const int protBase = Code(t, "ProtBase");
    const bool pgo = ModePGOEnCours;
    // 1-5. The PGO mode.
    if (pgo && f.in({"FicConst", "ProtFamille1", "ProtFamille2", "ProtFamille3"}))
        return Blank(value);
    if (f.is("ProtReferencePGO")) {
        // Unlike the state rule further down, this one blanks for states 2 and 16 in an export as
        // well.
        if (!pgo || etat == 2 || etat == 16 || recepteur == 12)
            return Blank(value);
        TPgoProtection p;
        p.kind = protBase;
        p.poles = Code(t, "ProtNeutre");
        p.tempoDiff = Code(t, "zzTempoDiff");
        p.irDiff = Num(t, "zzIrDiff");
        p.protUC = Code(t, "ProtUC");
        value = field.AsString();
        return ChangeRefProtPGO(value, p, LangueImpEnCours) || Blank(value);
    }
    if (pgo && f.is("Contacteur") && conf && Flag(*conf, "Appareil2Present")) {
        QStringList classes;
        if (const auto* list = dynamic_cast<const IPickListField*>(&FieldOf(t, "CdeClasse")))
            classes = list->PickList();
        ChangeContacteur(value, Code(t, "CdeClasse"), Num(*conf, "CalibreAppareil2"), field.AsString(),
                         LangueImpEnCours, classes);
        return true;
    }
    // Protection kinds 6, 8 and 9 get a text even if the stored relay is null; for other kinds a
    // null field goes on to the later rules.
    if (pgo && f.is("RelaisTh") && (InSet(protBase, {6, 8, 9}) || !field.IsNull())) {
        ChangeRelaisTh(value, Num(t, "INSur"), field.AsString(), LangueImpEnCours);
        return true;
    }
    // 60. An associated circuit prints its own fields only: checked before
    // the rules that would let one of its other fields print its value.
    if ((recepteur == 11 || recepteur == 12) && !f.in(associatedSet()))
        return Blank(value);
    // 6. The results of a circuit to recalculate or in error.
    if (!exportation && (etat == 2 || etat == 16) && f.in(stateSet()))
        return Blank(value);
    // 7-11. The grouping of the circuit's cables.
    const double longueur = Num(t, "Longueur");
    if (f.in(groupingSet())) {
        if (longueur == 0.0)
            return Blank(value);
        // NbCirParal is left out: once the length is not zero it passes to the rules below, while
        // these six names are settled inside this block.
        if (f.in({"EspacemtCir", "NbCouches", "NbCirMaxParCond", "NbCondH", "NbCondV", "EspacemtCond"})) {
            const bool conduit = inConduit(doc, Text(t, "Pose"));
            if (conduit && f.in({"EspacemtCir", "NbCouches"}))
                return Blank(value);
            if (!conduit && f.in({"NbCirMaxParCond", "NbCondH", "NbCondV", "EspacemtCond"}))
                return Blank(value);
            if (exportation && f.in({"EspacemtCir", "EspacemtCond"}) && isZero(f))
                return Formed(value, QStringLiteral("2"));
            return false;
        }
    }
    // 12-19.
    if (f.in({"ID", "IfMax"}) && isZero(f))
        return Blank(value);
    if (f.is("RepPh") && SupplyNature(doc) == 8)
        return Blank(value);
    if (f.is("NbCab")) {
        // CabMode 3 with a non-zero MemCabPol is blank even for a positive count. Otherwise modes
        // 1 to 3 pass without the catalogue; twisted is asked last, for the remaining modes.
        const int cabMode = Code(t, "CabMode");
        const bool shown = field.AsFloat() > 0 && longueur != 0.0 && !(cabMode == 3 && Code(t, "MemCabPol") != 0) &&
                           (InSet(cabMode, {1, 2, 3}) || twisted(doc, t));
        if (!shown)
            return Blank(value);
    }
    if (f.is("Cable")) {
        if (recepteur == 12)
            return Blank(value);
        QString text = field.AsString();
        // A circuit the calculation could not size prints the reason, not its number.
        static const QRegularExpression erreur(QStringLiteral("^Erreur (\\d+)$"));
        // Matches only when the whole trimmed text is the word and a number: "Erreur 12" is
        // replaced by the reason for 12. With no reason or no document the stored text goes on.
        if (const QRegularExpressionMatch m = erreur.match(text.trimmed()); m.hasMatch() && doc) {
            const QString raison = TexteErreurCircuit(*doc, m.captured(1).toInt());
            if (!raison.isEmpty())
                return Formed(value, QStringLiteral("Erreur : ") + raison);
        }
        // A PE text with a leading plus is joined to the cable: "3x50" and "+G25" print as
        // "3x50+G25".
        const QString pe = Text(t, "PE");
        if (pe.startsWith(QLatin1Char('+')))
            text += pe;
        // On a folio the designation's decimals take the locale separator, as every number does.
        return Formed(value, exportation ? text : NormalizeDecimalSep(text, rfReplaceAll));
    }
    if (f.in({"Neutre", "PE"})) {
        // The leading plus blanks the column itself, so the PE that the Cable rule has joined does
        // not print twice.
        const QString text = field.AsString().startsWith(QLatin1Char('+')) || recepteur == 12 ? QString()
                                                                                              : field.AsString();
        return Formed(value, exportation ? text : NormalizeDecimalSep(text, rfReplaceAll));
    }
    if (f.is("Consommation") && !exportation)
        return Formed(value, NormalizeDecimalSep(field.AsString(), rfReplaceAll));
    if (f.is("CosPhiD") && !InSet(recepteur, {1, 3, 5}))
        return Blank(value);
    if (f.in({"IDsurIN", "DuD"}) && !InSet(recepteur, {1, 3, 5, 9}))
        return Blank(value);
    if (f.is("Dist1erRecep") && Code(t, "NbRecept") <= 1)
        return Blank(value);
    // 20-23. By the protection.
    if (f.is("zzTempoDiff") && !InSet(protBase, {1, 2, 3, 4, 5, 7, 10, 11, 16, 17, 18, 19, 20}))
        return Blank(value);
    // Up to kind 20, only 1, 5, 6, 10 and 17 keep a value. Kind 1 still loses a zero, and so does
    // any kind when the receiver type is above 10.
    if (f.is("IrMagMax")) {
        if (isZero(f) && (recepteur > 10 || protBase == 1))
            return Blank(value);
        return InSet(protBase, {0, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19, 20}) && Blank(value);
    }
    if (f.in({"INCC", "zzIrDiff", "zzTempoDiff"}) && (protBase == 0 || protBase == 15))
        return Blank(value);
    if (f.is("ProtNeutre") && protBase == 15)
        return Blank(value);
    // 24-26. Selectivity.
    if (f.in({"Selectivite", "SelTherm", "LimSelect", "zzLongSel"}) && conf && Flag(*conf, "IsDiagSelMasq") &&
        InSet(Code(*conf, "TypeCalcSel"), {2, 4}))
        return Blank(value);
    if (f.in({"Selectivite", "SelTherm", "SelectDiff", "Filiation"}) && protBase == 15)
        return Blank(value);
    // Settles these names here, zero or not, so another condition on one of them has to be placed
    // above, as the protection rule for Filiation is.
    if (f.in({"NbCab", "LChemin", "Filiation", "LargLiaison", "HLiaison", "tMaxProt", "Tempo", "tUC", "tPH", "tPE",
              "tNE", "ProtSpe", "UtilN"}))
        return isZero(f) && Blank(value);
    // 27-32.
    if (f.is("IrthMax") && longueur == 0.0)
        return Blank(value);
    if (f.is("PrixLiaison") && !(doc && doc->FOptCalc.OptCalc.AffPrix))
        return Blank(value);
    if (f.in({"SINR_", "IrthMax", "PrixLiaison", "ProtCalibre", "PoidsLiaison", "LimSelect"})) {
        if (f.in({"SINR_", "IrthMax"}) && conf && Code(*conf, "CirCalcule") == 4)
            return Blank(value);
        // Compares at four decimals: 0.00004 becomes 0.4, rounds to 0 and is blanked, while 0.0001
        // becomes 1 and stays. Negative values are blanked as well.
        return !(RoundEven(field.AsFloat() * 10000.0) > 0) && Blank(value);
    }
    if (f.is("ICCCrLimite"))
        return protBase == 15 && Blank(value);
    if (f.is("PCProtection"))
        return Formed(value, breakingCapacity(t, conf, false));
    if (f.is("PCAssocie"))
        return Formed(value, breakingCapacity(t, conf, true));
    // 33-44.
    if (f.in({"INSur", "INSURforce"}) && !InSet(protBase, {1, 5, 6, 8, 9, 17}))
        return Blank(value);
    if (f.is("zzLongSel") && field.AsFloat() <= 0)
        return Blank(value);
    if (f.is("IB") && Text(t, "Consommation").isEmpty())
        return Blank(value);
    const int contenu = Code(t, "CabContenu");
    // This contents list and the next overlap: 3 and 8 blank both groups, whereas 4 blanks SPE and
    // keeps SN.
    if (f.in({"NBCPEforce", "NBCPE", "SPEforce", "SPE"}) && InSet(contenu, {3, 4, 6, 8}))
        return Blank(value);
    if (f.in({"NBCNforce", "NBCN", "SNforce", "SN"}) && InSet(contenu, {1, 3, 7, 8, 9}))
        return Blank(value);
    if (f.is("DistOrigine") && !exportation && doc && doc->Circuits().AlimParTab(Text(t, "RepCir")))
        return Blank(value);
    if (f.is("TypeHarmoniq") && !InSet(contenu, {2, 4, 7}))
        return Blank(value);
    if (f.is("TypeCable") && recepteur == 10)
        return Blank(value);
    if (f.in({"AmeCable", "TypCable"}) && longueur == 0.0 && !exportation)
        return Blank(value);
    if (f.is("zzTempoDiff") && InSet(Code(t, "ProtUC"), {1, 6, 7}))
        return Blank(value);
    if (f.is("Magnetique") && protBase == 11)
        return Blank(value);
    if (f.in({"INCC", "INSUR", "zzTempoDiff", "zzIrDiff"}) && isZero(f) && protBase == 11)
        return Blank(value);
    // 45. The maximum touch voltage.
    if (f.is("ULMaxi")) {
        if (!conf)
            return false;
        const TPrintedUpstream up = UpstreamOfPrintedCircuit(doc, Text(t, "RepCir"), Text(t, "TabAmont"));
        const int norme = StandardCode(doc);
        const QString famille = doc ? doc->FRecCan.DefVar.Famille.text() : QString();
        const bool earth = doc && (PresenceReseauTerre(*doc, true) || PresenceReseauTerre(*doc, false));
        // IsCalcCI and a schema other than 2 are both required, with one of three grounds: a
        // listed standard, a family containing RGIE in capitals, or an earth network found by
        // either of the two calls.
        const bool shown = Flag(*conf, "IsCalcCI") && up.schema != 2 &&
                           (InSet(norme, {5, 43, 108, 115}) || famille.contains(QLatin1String("RGIE")) || earth);
        return !shown && Blank(value);
    }
    // 46-47. The correction factors.
    if (f.in({"KT", "KN", "KExp", "KDesequil", "IsNeCharge", "TypeHarmoniq"}) && conf &&
        Code(*conf, "CirCalcule") == 4)
        return Blank(value);
    if (f.is("KT") && !exportation) {
        QString insulation = Text(t, "TypCable").trimmed();
        // A row without a cable type borrows TypKanTr from the GEN table, which must be open and
        // hold a record; otherwise the insulation stays empty.
        if (insulation.isEmpty())
            if (TJvKprFerDataset* gen = GetTableFromSignature(QStringLiteral("GEN")); gen && gen->Active() &&
                                                                                     gen->RecordCount() > 0)
                insulation = Text(*gen, "TypKanTr");
        return Formed(value, FactorWithAmbient(doc, field, insulation, Text(t, "Pose")));
    }
    // 48-52.
    if (f.is("ICC2Min") && TypeModeleEnCours == 22 && InSet(contenu, {5, 6, 10, 11}))
        return Formed(value, FieldOf(t, "ICC1").DisplayText());
    if (f.is("CodeCPRCable"))
        return longueur == 0.0 && Blank(value);
    if (f.is("TauxHarmo")) {
        const bool cei = doc && doc->FRecCan.DefVar.IsHarmoCEI;
        if (!cei)
            return Blank(value);
        // TypeHarmoniq 2 therefore prints the rate under standard 43 but blanks it under 122,
        // where 3 is the lowest accepted.
        const int floor = InSet(StandardCode(doc), {122, 123, 234, 235}) ? 3 : 2;
        return Code(t, "TypeHarmoniq") < floor && Blank(value);
    }
    if (f.is("ICCMaxAm"))
        return (protBase == 15 || isZero(f)) && Blank(value);
    if (f.in({"ICC3", "ICC2Min", "ID", "ICC1", "ICC1Max", "ICCMaxAv"}))
        return isZero(f) && Blank(value);
    // 53. A sub-busbar prints its two factors crossed.
    if (!exportation && recepteur == 10 && f.is("KFoison"))
        return Formed(value, formatted(t, "KSimult", Num(t, "KSimult")));
    // Each number takes the format of the field it was read from, not of the column it lands in.
    // An export keeps the two uncrossed.
    if (!exportation && recepteur == 10 && f.is("KSimult"))
        return Formed(value, formatted(t, "KFoison", Num(t, "KFoison")));
    // 54-57. Names and breaking capacities.
    if (f.is("ClasseConso"))
        return Formed(value, TClasseConso().GetNameClConso(doc, int16_t(field.AsInteger())));
    if (f.is("Icn") || f.is("IcuAsso400V")) {
        const TPrintedUpstream up = UpstreamOfPrintedCircuit(doc, Text(t, "RepCir"), Text(t, "TabAmont"));
        const int norme = StandardCode(doc);
        const int neutre = Code(t, "ProtNeutre");
        const double icn = Num(t, "Icn");
        const bool tn = verifIcuTN(doc, up.schema, contenu);
        if (f.is("Icn")) {
            // Icn prints under these three standards only, so the test that follows comes down to
            // the protection kind.
            if (!InSet(norme, {118, 122, 123}) || !IsPdCMonoConcerne(doc, t, up.schema))
                return Blank(value);
            if (tn) {
                // For Icn the compliance row is needed only on this path: a positive Icu1TN wins
                // over Icn, and a missing row throws.
                const double icu1 = Num(companion(conf), "Icu1TN");
                if (icu1 > 0)
                    return Formed(value, KA(icu1));
            }
            return Formed(value, (neutre == 1 || neutre == 2) && icn > 0 ? KA(icn) : QString());
        }
        const double icu = field.AsFloat();
        // companion is evaluated before the test runs, so IcuAsso400V throws without a compliance
        // row whatever the standard.
        if (IsPdCMonoNonVerifie(doc, t, companion(conf), up.schema) || protBase == 15)
            return Blank(value);
        if (InSet(norme, {118, 122, 123}))
            return Formed(value, tn && icu > 0 ? KA(icu) : QString());
        // Outside the three standards the neutral code must be 1 and either Icu1TN or Icn
        // positive; with code 2 the capacity is left empty.
        const bool shown = icu > 0 && neutre == 1 && (Num(companion(conf), "Icu1TN") > 0 || icn > 0);
        return Formed(value, shown ? KA(icu) : QString());
    }
    if (f.in({"Critere", "LMaxProtegee"}))
        return Formed(value, field.IsNull() ? QString() : CritereCodeToTexte(field.AsString()));
    // 58-61. Sub-busbars and associated circuits.
    if (f.in(subBusbarSet()) && recepteur == 10)
        return Blank(value);
    // AmeCable and NbRecept are both allowed for associated circuits, so the early filter lets
    // them through; their zeros are removed from here on.
    if (f.is("AmeCable") && (recepteur == 11 || recepteur == 12) && isZero(f))
        return Blank(value);
    if ((recepteur == 11 || recepteur == 12) && !f.in(associatedSet()))
        return Blank(value);
    if (f.is("NbRecept") && (recepteur == 11 || recepteur == 12) && isZero(f))
        return Blank(value);
    return false;
}

} // namespace fer
