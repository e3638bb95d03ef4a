#include "sizing/circuit_preparation.h"

#include "protection/magnetic_tolerances.h"
#include "protection/manufacturer_file.h"
#include "protection/receiver_check.h"

#include "calcrules/cable_corrections.h"
#include "calcrules/cable_state.h"
#include "calcrules/conductor_constants.h"
#include "calcrules/disconnection_times.h"
#include "calcrules/earth_presence.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/install_tables.h"
#include "calcrules/method_lists.h"
#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/calc_coefficients.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "editing/circuit_insertion.h"
#include "helpers/protection_kinds.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/style_record.h"
#include "sizing/cable_kind.h"
#include "sizing/calc_errors.h"
#include "sizing/device_files_check.h"
#include "sizing/entry_currents.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <type_traits>

namespace fer {

namespace {

using C = TContenu;

constexpr uint8_t kRecKan = 27, kRecTransfo = 28;

bool In(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

bool UnbalanceStandard(int code) { return In(code, {1, 13, 81, 85, 102, 103, 118, 122, 123}); }

bool VitalMotorStandard(int code) { return In(code, {104, 107, 110, 119, 120, 121}) || (code >= 228 && code <= 233); }

bool NoMixedModeStandard(int code)
{
    return In(code, {3, 4, 6, 7, 8, 10, 11, 12, 14, 40, 41, 82, 89, 90, 97, 98, 105, 106, 109, 111, 114, 116, 117, 124,
                     125, 128, 226, 227}) ||
           (code >= 16 && code <= 37) || (code >= 44 && code <= 47) || (code >= 201 && code <= 205);
}

// Protection kinds whose overload device is not the circuit's own (10-16 and 18).
bool SansThermiquePropre(int base) { return (base >= 10 && base <= 16) || base == 18; }

double Round2(double x) { return std::nearbyint(x * 100.0) / 100.0; }

// The same text whatever the letter case; the same text as it stands (the
// usual case) needs no folding of its letters.
bool MemeTexte(const QString& a, const QString& b) { return a == b || a.compare(b, Qt::CaseInsensitive) == 0; }

// MemeTexte of two stored texts, compared where they are.
template <std::size_t N>
bool MemeFamille(const WideText<N>& a, const WideText<N>& b)
{
    return a.sameText(b) || a.equals(b, Qt::CaseInsensitive);
}

// Whether the stored text is empty once trimmed (blanks only, or none).
template <std::size_t N>
bool TexteBlanc(const WideText<N>& field)
{
    for (std::size_t i = 0; i < N && field.chars[i] != 0; ++i)
        if (!QChar::isSpace(char32_t(field.chars[i])))
            return false;
    return true;
}

// The stored method code, trimmed, equals `code` (letter case included);
// plain ASCII compared from its bytes, any other code from its text.
bool CodePoseEgal(const ShortString<3>& stored, QStringView code)
{
    const std::size_t n = stored.length();
    for (std::size_t i = 0; i < n; ++i)
        if (static_cast<unsigned char>(stored.bytes[i]) >= 0x80)
            return QStringView(stored.text()).trimmed() == code;
    const auto blank = [&stored](std::size_t i) { return QChar::isSpace(char32_t(stored.bytes[i])); };
    std::size_t first = 0, end = n;
    while (first < end && blank(first))
        ++first;
    while (end > first && blank(end - 1))
        --end;
    if (qsizetype(end - first) != code.size())
        return false;
    for (std::size_t i = first; i < end; ++i)
        if (char16_t(stored.bytes[i]) != code[qsizetype(i - first)].unicode())
            return false;
    return true;
}

// What the steps share: the circuit's mark and whether a locked circuit's
// record is kept as it was given (the steps marked "not kept" then do nothing).
struct TPreparation {
    TPreparation(TProjectDocument& d, TRecCir& r, bool k) : doc(d), rec(r), kept(k), rep(r.DataSais.RepCir.text()) {}
    TProjectDocument& doc;
    TRecCir& rec;
    const bool kept;
    const QString rep;
    // The circuit's style, set by step 12 (LitStyleCircuit) before any step
    // reads it: the service's record, or the circuit's own copy of it.
    std::shared_ptr<const TStyle> style;
    // The cable family before step 39 (its field as stored).
    WideText<31> familleAvantSections{};
    bool result = true;

    void Warn(const QString& text, TMsgDlgType type, int help = 0) const { doc.Warning(rep, text, help, type); }
};

// The standard of the normal supply with its installation-method tables,
// loaded when none is or when the supply names another one (the default
// standard when it names none: its name is written back). False, after the
// message, when a table of the standard is missing.
bool ChargeNormeCircuit(TProjectDocument& doc, const QString& rep)
{
    TRecCan& can = doc.FRecCan;
    TSourceData* src = doc.SourceNormale();
    // The supply names the loaded standard as it stands (the usual case):
    // nothing to read or compare further.
    const QString& loaded = can.NormeLoad;
    if (can.DefVar.CODE_NORME != 0 && src && !loaded.isEmpty() && !loaded.front().isSpace() &&
        !loaded.back().isSpace() && src->FData.NameNorme.equals(loaded))
        return true;
    QString name = src ? src->FData.NameNorme.text().trimmed() : QString();
    const bool autre = !name.isEmpty() && !MemeTexte(name, can.NormeLoad);
    if (can.DefVar.CODE_NORME != 0 && !autre)
        return true;
    const bool sansNom = name.isEmpty();
    try {
        ChargeTablesModesPose(doc, name, DossierConfiguration());
    } catch (const EErrFichiersNormes& e) {
        doc.Warning(rep, QString::fromUtf8(e.what()), 0, mtError);
        return false;
    }
    if (src && sansNom && !name.isEmpty())
        src->FData.NameNorme.setText(name.left(12));
    return true;
}

// The method is one of the loaded standard's, for any kind of conductor,
// buried ones included (codes compared whole, with their letter case). True
// when no method table is loaded: nothing to check against.
bool ModePoseDeLaNorme(const TProjectDocument& doc, const QString& pose)
{
    const QStringView code = QStringView(pose).trimmed();
    const TDtaCons2& t = doc.FRecCan.DtaCons2;
    if (t.nbTypPose <= 0)
        return true;
    for (int i = 0; i < t.nbTypPose && i < int(t.PoseCol.size()); ++i) {
        const TTypPos& p = t.PoseCol[size_t(i)];
        if (p.TypePose <= 2 && CodePoseEgal(p.Pose, code))
            return true;
    }
    return false;
}

// A tap-off of a busbar trunking: its distance from the trunking's origin and
// the share of the trunking's length up to it (KLongCana); error 77 for a
// trunking of length 0, 78 for a tap-off beyond its end.
void PositionSurCanalisation(TProjectDocument& doc, TRecCir& rec)
{
    const TTRec& amont = doc.FRecFer.Amont;
    if (amont.recordType() != kRecKan)
        return;
    TRecCan& can = doc.FRecCan;
    const int t = amont.Kan.KanData.TypDistrKan;
    const int16_t l = amont.Kan.KanData.LongKan;
    if (!TexteBlanc(rec.DataSais.JdbAmont) && (t == 2 || t == 4 || t == 5)) {
        rec.DataSais.DistOrigine = DistOrigineDernierCirJdb(doc, rec, l);
    } else if (t >= 1 && t <= 5) {
        const int16_t d = rec.DataSais.DistOrigine;
        if (d < 0 || (d == 0 && (t == 1 || t == 3)))
            rec.DataSais.DistOrigine = l;
    }
    if (l == 0) {
        can.IErrDon = 77;
        return;
    }
    can.KLongCana = float(rec.DataSais.DistOrigine) / float(l);
    if (can.KLongCana > 1)
        can.IErrDon = 78;
}

// ---- steps 1 and 2: the context and the cable catalogue
void InitialiseContexte(TPreparation& p)
{
    TRecCan& can = p.doc.FRecCan;
    can.IErrDon = 0;
    can.TypeNeK = 2;
    try {
        const QString code = TFerCables::RelitFerCables(&p.doc, p.rec.CableCodeConstTKR.text(), p.rep);
        p.rec.CableCodeConstTKR.setText(code.left(5));
    } catch (const std::exception&) {
        // No cable catalogue to read: step 33 gives the circuit its error (125).
        p.doc.FerCables.reset();
    }
}

// ---- steps 4 to 8: laying mode, installation method, parallel conductors
void CorrigeConducteursIsoles(TPreparation& p)
{
    TRecCir& rec = p.rec;
    TFerCables* cables = p.doc.FerCables.get();
    if (p.kept || !cables || rec.DataSais.CabMode != TModePol::Cond_Isole)
        return;
    const QString famille = rec.DataSais.TypCable.text();
    const bool offre = cables->IsWithCondIsol();
    if (offre && cables->IsCondIsol(famille))
        return;
    if (offre) {
        const QString nouvelle = cables->GetAFamille(TModePol::Cond_Isole, famille);
        rec.DataSais.TypCable.setText(nouvelle);
        rec.DataSais.AmeCable = uint8_t(cables->GetMetalFamille(nouvelle, rec.DataSais.AmeCable));
        p.doc.FRecCan.ChgtTypeCab = true;
        p.Warn(QStringLiteral("Le %1 n'est pas un conducteur isolé. Il est remplacé par du %2. Vérifiez ces paramètres.")
                   .arg(famille, nouvelle),
               mtWarning);
        return;
    }
    p.Warn(QStringLiteral("Il n'y a pas de conducteur isolé dans le catalogue Câbles du circuit. %1")
               .arg(QStringLiteral("Il est modifié en câble unipolaire. Vérifiez ces paramètres.")),
           mtError);
    rec.DataSais.CabMode = TModePol::UNI_Trefle;
}

void CorrigeCableTorsade(TPreparation& p)
{
    TRecCir& rec = p.rec;
    TFerCables* cables = p.doc.FerCables.get();
    if (p.kept || !cables || rec.DataSais.CabMode == TModePol::UNI_Trefle)
        return;
    const QString famille = rec.DataSais.TypCable.text();
    if (!cables->IsFamilleTorsade(famille))
        return;
    rec.DataSais.AmeCable = uint8_t(cables->GetMetalFamille(famille, rec.DataSais.AmeCable));
    p.doc.FRecCan.CabPol = UNIPOL;
    rec.DataSais.CabMode = TModePol::UNI_Trefle;
    p.Warn(QStringLiteral("Le câble torsadé est modifié en Pôle unipolaire. Vérifiez ces paramètres."), mtWarning);
}

// Checked against the installation tables of the standard in use; before any
// is loaded (step 37 loads them) there is nothing to check against.
void VerifieModeDePose(TPreparation& p)
{
    if (p.doc.FRecCan.DtaCons2.nbTypPose <= 0)
        return;
    const int position = ListeModesPoseCable(p.doc, p.rec);
    if (p.rec.K52G == -1 || position < 0)
        InitModePoseCir(p.doc, p.rec, position, false);
}

// Multi-core cables carry every conductor: each gets the same number of cables.
void CablesParalleles(TPreparation& p)
{
    TRecCir& rec = p.rec;
    const TModePol mode = rec.DataSais.CabMode;
    if (rec.DataSais.Verrou || !(rec.DataForc.NBCPHForce || rec.DataForc.NBCNForce || rec.DataForc.NBCPEForce) ||
        !(mode == TModePol::MULTI || mode == TModePol::MULTI_et_T) || rec.IsDeuxConParPole)
        return;
    const float pe = mode == TModePol::MULTI ? float(rec.DataForc.NBCPE) : 0.0f;
    const auto n = int16_t(std::lrint(MaxDe3(rec.DataForc.NBCPH, rec.DataForc.NBCN, pe)));
    rec.DataForc.NBCPH = n;
    rec.DataForc.NBCN = n;
    if (mode == TModePol::MULTI)
        rec.DataForc.NBCPE = n;
}

void CableEtModeDePose(TPreparation& p)
{
    CorrigeConducteursIsoles(p);                                 // step 4
    CorrigeCableTorsade(p);                                      // step 5
    p.rec.DataSais.CabMode = GetCabModeCir(p.doc, p.rec);        // step 6
    VerifieModeDePose(p);                                        // step 7
    CablesParalleles(p);                                         // step 8
}

// ---- steps 9 to 23: the circuit's own data
bool VerifieBoucle(TPreparation& p)
{
    const TRecCir& rec = p.rec;
    if (p.kept || !rec.CirBoucle || rec.DataSais.Longueur >= 2 * rec.DataSais.Dist1erRecep)
        return true;
    p.Warn(QStringLiteral("La distance du 1ier récepteur doit être inférieure à la demi longueur de la boucle."),
           mtError);
    return false;
}

// The circuit's style in a local record, with the vital-motor overload set on it.
void LitStyleCircuit(TPreparation& p)
{
    const TRecCir& rec = p.rec;
    TEditStyles styles(p.doc);
    TStyleDef& def = styles.Def();
    const int no = StName2NoAbs(rec.DataSais.Style.text(), def.AllStyles(), false);
    // A name no style answers gives an empty record: no coefficient of its own.
    p.style = def.CircuitStyle(no);
    const int base = rec.DataSais.ProtBase;
    // The service's record is shared: a circuit that changes it has a copy.
    const auto own = [&p]() -> TStyle& {
        auto copy = std::make_shared<TStyle>(*p.style);
        p.style = copy;
        return *copy;
    };
    if (VitalMotorStandard(p.doc.FRecCan.DefVar.CODE_NORME) && SansThermiquePropre(base) && rec.PosThermique == 4 &&
        rec.DataSais.TypRecepteur == 1) {
        TStyle& s = own();
        s.Recepteur.VitalRecepteur = uint8_t(rec.CirVital.VitalRecepteur);
        s.Protection.KSurCal = 2.0f;
    } else if (p.style->Recepteur.VitalRecepteur != 0) {
        own().Recepteur.VitalRecepteur = 0;
    }
}

bool VerifieDeclassementFusibles(TPreparation& p)
{
    TRecCir& rec = p.rec;
    const int base = rec.DataSais.ProtBase;
    if (base >= 18 && base <= 20 && Round2(rec.KDeclFus) == 0) {
        p.Warn(QStringLiteral("Veuillez entrer le coefficient de déclassement en température dans volet "
                              "\"Données complémentaires\" de la saisie circuit."),
               mtError);
        rec.DataResult.EtatCir = 16;
        return false;
    }
    const TCAmont* amont = p.doc.Amont();
    if ((base == 7 || base == 9) && amont && Round2(amont->FOptionsDistr.LocDeclasstFus) == 0) {
        p.Warn(QStringLiteral("Veuillez vérifier le coefficient de déclassement en température dans le volet "
                              "\"Options\" de la distribution amont %1.")
                   .arg(rec.DataSais.TabAmont.text()),
               mtError);
        rec.DataResult.EtatCir = 16;
        return false;
    }
    return true;
}

// The overload coefficient of the protection for its receiver (warning C56).
void CoefficientSurcharge(TPreparation& p)
{
    TRecCir& rec = p.rec;
    const int base = rec.DataSais.ProtBase;
    if (base == 15) {
        rec.DataHors.KSurC = 1;
    } else {
        rec.DataHors.KSurC =
            float(VerifProtRecepteur(&p.doc, *p.style, p.rep, base, rec.DataForc.ProtecForce, false, rec.DataHors.KSurC,
                                     rec.DataHors.KSurCForce, rec.CtrlX2.IDsurIN));
        const auto vital = rec.CirVital.VitalRecepteur;
        if (!rec.DataHors.KSurCForce && VitalMotorStandard(p.doc.FRecCan.DefVar.CODE_NORME) &&
            rec.DataSais.TypRecepteur == 1 && SansThermiquePropre(base) && rec.PosThermique == 4 &&
            (vital == TTypeRecepteurVital::trvCritique || vital == TTypeRecepteurVital::trvSecurite))
            rec.DataHors.KSurC = 2.0f;
    }
    if (rec.DataSais.TypRecepteur == 8)
        InitKSurCCondensateur(rec);
}

void EffaceConformite(TPreparation& p)
{
    TRecCir& rec = p.rec;
    TRecCan& can = p.doc.FRecCan;
    if (can.IsSecMinRequises)
        return;
    const double pdcMono = rec.CirConformite.PdCMonoDJ;
    rec.CirConformite = TCirConformite{};
    if (rec.CtrlX1.ModeChoixProtec == 3)
        rec.CirConformite.PdCMonoDJ = pdcMono;
    rec.ConfHarmoV5 = TCirConfV5{};
    can.IpFaultAval = 0;
}

// The conductors the upstream distribution can give the circuit.
void ContenuDepuisAmont(TPreparation& p)
{
    TProjectDocument& doc = p.doc;
    const TCAmont* amont = doc.Amont();
    if (!doc.EditServices.AffectPolNwCir || !amont)
        return;
    const TTRec& up = doc.FRecFer.Amont;
    const bool kan = up.recordType() == kRecKan;
    const uint8_t neutre = kan ? up.Kan.KanData.KanNeutre : up.Tab.TabData.TabNeutre;
    const bool transfo = !kan && up.recordType() == kRecTransfo && TexteBlanc(p.rec.DataSais.JdbAmont);
    doc.EditServices.AffectPolNwCir(p.rec, amont->FData.PhaseA, neutre, transfo, amont->FData.AvecPENA);
}

bool DonneesCircuit(TPreparation& p)
{
    TProjectDocument& doc = p.doc;
    TRecCir& rec = p.rec;
    TRecCan& can = doc.FRecCan;
    const int base = rec.DataSais.ProtBase;

    // Step 28 first: every step reads the conductors the circuit will have,
    // so that a circuit adapted to its upstream distribution is prepared as
    // its saved record is prepared on the next run. A locked circuit that
    // step 27 stops keeps its conductors as they are (nothing before that
    // step changes the count of a locked circuit's phase cables).
    if (!(rec.DataForc.NBCPH == 0 && rec.DataSais.Verrou))
        ContenuDepuisAmont(p);                                   // step 28
    HeriteRepPhAmont(doc, rec);                                  // step 9
    if (!p.kept && rec.DataSais.AmeCable == 0) {                 // step 10
        rec.DataSais.AmeCable = 1;
        p.Warn(QStringLiteral("Vérifiez le métal conducteur du câble."), mtWarning);
    }
    if (!VerifieBoucle(p))                                       // step 11
        return false;
    LitStyleCircuit(p);                                          // step 12
    if (!VerifieDeclassementFusibles(p))                         // step 13
        return false;
    if (doc.FerCables)                                           // step 14
        rec.DataHors.SectionMin = float(doc.FerCables->Sections().GetSectionNormeReel(rec.DataHors.SectionMin, nullptr));
    AppliqueOptionSansCalcCC(doc, rec);                          // step 15
    doc.SetOptCalcCir(rec, false, true);
    CoefficientSurcharge(p);                                     // step 16
    EffaceConformite(p);                                         // step 17
    const C c = rec.DataSais.CabContenu;                         // step 18
    if (!(c == C::tc3PNT || c == C::tc3PN || c == C::tc3PPEN))
        rec.DataSais.TypeHarmoniq = 1;
    if (const TSourceData* n = doc.SourceNormale(); n && n->FData.Frequence == 3) { // step 19
        rec.DataSais.CosPhi = 1;
        rec.CtrlX2.CosPhiD = 1;
    }
    if (base == 15) {                                            // step 20
        rec.DataForc.ProtecForce = false;
        rec.CtrlX1.ModeChoixProtec = 0;
    }
    if (rec.DataSais.TypRecepteur == 7 && doc.FRecFer.Aval.recordType() == kRecKan) // step 21
        doc.FRecFer.Aval.Kan.KanData.ContenuKan = rec.DataSais.CabContenu;
    if (rec.DataSais.Longueur < rec.DataSais.Dist1erRecep || rec.DataSais.NbRecept == 1) // step 22
        rec.DataSais.Dist1erRecep = rec.DataSais.Longueur;
    if (!UnbalanceStandard(can.DefVar.CODE_NORME)) {             // step 23
        rec.DataHors.AvecCoefDes = 0;
        rec.DataHors.KDesequil = 1;
    }
    can.NotAppliFs = rec.DataHors.AvecCoefDes == 1 && rec.DataHors.KDesequil == 1.0f;
    return true;
}

// ---- steps 24 to 31: conductors and their options
void CoefficientHarmonique(TPreparation& p)
{
    TRecCir& rec = p.rec;
    float facteur = rec.KNeuCharge;
    bool charge = rec.DataSais.IsNeCharge;
    int taux = rec.TauxHarmo;
    CalculCoefHarmonique(p.doc, int(rec.DataSais.CabContenu), rec.DataSais.TypeHarmoniq, facteur, charge, taux);
    rec.KNeuCharge = facteur;
    rec.DataSais.IsNeCharge = charge;
    rec.TauxHarmo = uint8_t(std::clamp(taux, 0, 255));
}

void DefautsJeuDeBarres(TPreparation& p)
{
    TRecCir& rec = p.rec;
    if (rec.DataSais.TypRecepteur != 10 || rec.DataSais.CabMode != TModePol::Rien2)
        return;
    const TOptDefValues& d = p.doc.FOptGen.OptDefValues;
    rec.DataSais.TypCable.setText(d.DefaultCable.text());
    rec.DataSais.AmeCable = 1;
    rec.DataSais.CabMode = TModePol::MIXTE;
    rec.DataSais.Pose.setText(d.DefaultMdp.text());
    rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = rec.DataSais.KFoison = 1.0f;
}

bool Conducteurs(TPreparation& p)
{
    TProjectDocument& doc = p.doc;
    TRecCir& rec = p.rec;
    TRecCan& can = doc.FRecCan;

    CoefficientHarmonique(p);                                    // step 24
    can.ToleranceIth = 1 + doc.FOptCalc.OptCalcCab.TolInSurch / 100.0; // step 25
    SetOptionsReduction(doc, rec.DataSais.TypRecepteur);         // step 26
    if (rec.DataForc.NBCPH == 0 && rec.DataSais.Verrou)          // step 27
        return false;
    DefautsJeuDeBarres(p);                                       // step 29
    if (NoMixedModeStandard(can.DefVar.CODE_NORME) && rec.DataSais.CabMode == TModePol::MIXTE) // step 30
        rec.DataSais.CabMode = TModePol::MULTI;
    if (!p.kept && rec.DataSais.TypeHarmoniq == 2 && rec.DataSais.CabContenu == C::tc3PPEN) // step 31
        p.Warn(QStringLiteral("La norme déconseille le TNC avec le taux d'harmoniques sélectionné."), mtWarning);
    return true;
}

// ---- steps 32 to 35: supply mode, files, voltage
void ModeAlimentation(TPreparation& p)
{
    TRecCir& rec = p.rec;
    const uint8_t m = ModeAlimAmontCir(p.doc, rec);
    if ((m != 1 && m != 3) || m == rec.DataSais.ModeCir)
        return;
    rec.DataSais.ModeCir = m;
    p.Warn(QStringLiteral("Mode d'alimentation du circuit incorrect.\rChangé en \"%1\"")
               .arg(m == 1 ? QStringLiteral("Normal") : QStringLiteral("Secours")),
           mtError);
}

void FichiersCircuit(TPreparation& p)
{
    TRecCan& can = p.doc.FRecCan;
    can.IErrDon = 0;
    if (!p.doc.FerCables || p.doc.FerCables->Sections().ListNormeCount() == 0)
        can.IErrDon = 125;
    if (!MajFichiersProtCir(p.doc, p.rec))
        can.IErrDon = 123;
}

// The circuit's nominal voltage: its upstream's, phase to neutral for a
// single-phase circuit on a three-phase upstream.
void TensionNominale(TPreparation& p)
{
    TProjectDocument& doc = p.doc;
    const TTRec& up = doc.FRecFer.Amont;
    const bool board = doc.Circuits().AlimParTab(p.rep);
    const double us = board ? double(up.Tab.TabData.UsTab) : double(up.Kan.KanData.UsKan);
    const TPhase phase = board ? up.Tab.HorsData.TabPhase : up.Kan.HorsData.KanPhase;
    const uint8_t neutre = board ? up.Tab.TabData.TabNeutre : up.Kan.KanData.KanNeutre;
    const C c = p.rec.DataSais.CabContenu;
    double it = 0, u = 0;
    ConvertCourantPhNe(c == C::tcPNT || c == C::tcPN, int(phase), neutre, false, it, u, us);
    doc.FRecCan.UnCirNom = int16_t(std::clamp(u, -32768.0, 32767.0));
}

void AlimentationEtFichiers(TPreparation& p)
{
    ModeAlimentation(p);                                         // step 32
    FichiersCircuit(p);                                          // step 33
    TensionNominale(p);                                          // step 34
    // Step 35: the coordination tables (.csr, .cor, .sel) are loaded by the
    // protection choice and the selectivity, for this voltage, right where
    // they are read.
}

// ---- steps 36 to 48: the cable, the protection and the receiver
// The section lists of the circuit's family. A family of the 5.4 layout that
// has no section takes the standard family of its insulation temperature.
// A family left without any section is not stopped here: the link sizing
// selects the lists again and ends the circuit in error, after the
// protection step has run on it.
void ListesDeSections(TPreparation& p)
{
    TProjectDocument& doc = p.doc;
    TRecCir& rec = p.rec;
    const int erreur = doc.FRecCan.IErrDon;
    if (!doc.FerCables || SelectSectionsCir(doc, rec) > 0 || p.kept)
        return;
    // The error of the empty selection is the link sizing's to give.
    doc.FRecCan.IErrDon = erreur;
    if (!doc.FerCables->IsCableV54())
        return;
    const QString ancienne = rec.DataSais.TypCable.text();
    TFerCables::SetTypeCableStd(&doc, rec);
    if (doc.FerCables && SelectSectionsCir(doc, rec) > 0)
        p.Warn(QStringLiteral("Vérifiez la température max admissible du câble %1.").arg(ancienne), mtError);
}

void SansProtection(TPreparation& p)
{
    TRecCir& rec = p.rec;
    const int t = rec.DataSais.TypRecepteur;
    if (rec.DataSais.ProtBase != 15 || IsProtBaseModifiable(p.doc, rec) || !((t >= 1 && t <= 9) || rec.CirVariateur))
        return;
    p.doc.FRecCan.IErrDon = 252;
    rec.DataResult.EtatCir = 16;
    p.result = false;
    p.Warn(QStringLiteral("Sans Protection interdit: Il n'y a pas de protection compatible entre la source et le "
                          "circuit."),
           mtError);
}

void ContenuRecepteur(TPreparation& p) { CourantRecepteurDuCalcul(p.doc, p.rec); }

// A feeder's use factor becomes the diversity factor of the distribution it feeds.
void FoisonnementDistribution(TPreparation& p) { ReporteFoisonnement(p.rec, p.doc.FRecFer.Aval); }

bool CableEtProtection(TPreparation& p)
{
    TProjectDocument& doc = p.doc;
    TRecCir& rec = p.rec;
    TRecCan& can = doc.FRecCan;
    const int t = rec.DataSais.TypRecepteur;
    const int base = rec.DataSais.ProtBase;

    if (!ChargeNormeCircuit(doc, p.rep))                         // step 37
        return false;
    if (!ModePoseDeLaNorme(doc, rec.DataSais.Pose.text()))
        can.IErrDon = 80;
    rec.DataResult.PrixLiaison = 0;                              // step 38
    InitEtatCalculCir(doc, rec);
    InitResultatsCir(doc, rec);
    p.familleAvantSections = rec.DataSais.TypCable;
    ListesDeSections(p);                                         // step 39
    if (!MemeFamille(rec.DataSais.TypCable, p.familleAvantSections)) // step 40
        can.ChgtTypeCab = true;
    can.MagDemande = false;
    SansProtection(p);                                           // step 41
    if (t >= 1 && t <= 9 && (base == 0 || base > 20)) {          // step 42
        can.IErrDon = 51;
        p.Warn(QStringLiteral("Erreur, protection inconnue (C51)"), mtError, 251);
    }
    MajDonneesKana(can, doc.Amont(), rec);                       // step 43
    can.LESnecessaire = false;
    can.PEplusGros = false;
    can.KLongCana = 1.0f;
    PositionSurCanalisation(doc, rec);                           // step 44
    const TTRec& aval = doc.FRecFer.Aval;                        // step 45
    if (t == 6 && (aval.recordType() == 26 || aval.recordType() == kRecTransfo) && aval.Tab.HorsData.ASI_Oui) {
        const TRecASI asi = doc.FRecFer.AvalAsi;
        if (!(asi.AsiData.ASI_Puissance > 0) || asi.AsiData.ASI_Nbre == 0)
            can.IErrDon = 126;
    }
    ContenuRecepteur(p);                                         // step 46
    ProtThermiqueAmontApplicable(doc, rec);                      // step 47
    can.R1PECir = 0;
    VerifCourbeUC(doc, rec);
    FoisonnementDistribution(p);                                 // step 48
    return true;
}

// ---- steps 49 and 50
void Termine(TPreparation& p)
{
    TRecCir& rec = p.rec;
    TRecCan& can = p.doc.FRecCan;
    if (rec.CtrlX1.ModeChoixProtec != 3) {                       // step 49
        rec.IkForIcw = 0;
        rec.TForIcw = 0;
    }
    can.SPHI2tMaxX = 0;
    can.NBCPHI2tMaxX = 0;
    TResTerre res = rec.ReseauTerre;                             // step 50
    if (ReseauTerrePossible(p.doc, rec)) {
        CalculRXResTerre(p.doc, res, true);
    } else {
        res.Rte = 0;
        res.Xte = 0;
    }
    rec.ReseauTerre = res;
}

// The phases of the preparation in their order; false stops it.
bool Prepare(TProjectDocument& doc, TRecCir& rec, bool kept)
{
    TPreparation p(doc, rec, kept);
    InitialiseContexte(p);                                       // steps 1-2
    CableEtModeDePose(p);                                        // steps 4-8
    if (!DonneesCircuit(p))                                      // steps 9-23
        return false;
    if (!Conducteurs(p))                                         // steps 24-31
        return false;
    AlimentationEtFichiers(p);                                   // steps 32-35
    if (rec.DataSais.TypRecepteur != 11 && !CableEtProtection(p)) // steps 36-48
        return false;
    Termine(p);                                                  // steps 49-50
    return p.result;
}

} // namespace

TContenu ContenuDefautPhase(TPhase phase)
{
    switch (phase) {
    case TPhase::MonoPh: return C::tcPNT;
    case TPhase::BiPh: return C::tc2PT;
    case TPhase::TriPh: return C::tc3PT;
    default: return C::tc3PNT;
    }
}

bool PrepareDimensionnementCir(TProjectDocument& doc, TRecCir& rec, TModePol& cabMode)
{
    const uint8_t etat = rec.DataResult.EtatCir;
    // Step 3: a locked circuit that was sized keeps its record on every exit.
    const bool kept = rec.DataSais.Verrou && etat != 2 && etat != 16;
    if (!kept) {
        const bool ok = Prepare(doc, rec, false);
        cabMode = rec.DataSais.CabMode;
        return ok;
    }
    const TRecCir copy = rec;
    struct Restore {
        TRecCir& rec;
        const TRecCir& copy;
        ~Restore() { rec = copy; }
    } restore{rec, copy};
    return Prepare(doc, rec, true);
}

} // namespace fer
