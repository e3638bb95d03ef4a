#include "circuitsheet/circuit_form_model.h"

#include "calcrules/voltage_drop.h"
#include "catalogues/puis_std.h"
#include "calculation/c_amont.h"
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/protection_poles.h"
#include "circuitsheet/sheet_standard.h"
#include "calculation/distribution_state.h"
#include "circuits/list_circuits.h"
#include "document/auto_names.h"
#include "document/project_document.h"
#include "helpers/number_helpers.h"
#include "helpers/refused_value.h"
#include "document/source_data.h"
#include "editing/edit_rules.h"
#include "editing/ups_possible.h"
#include "helpers/ups_values.h"
#include "globalcalc/calc_circuit.h"
#include "services/main_window_services.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

bool Calcule(uint8_t etat) { return etat == 0 || etat == 4 || etat == 8; }

// Fields whose edit does not make the circuit to recalculate.
const QStringList& ChampsSansRecalcul()
{
    static const QStringList names = QStringLiteral(
        "RepCir;JdbAval;RepAval;Indice;PtRecepteur;zDesiCir;RepRecept;RepereCable;Texte36;Texte1;Texte2;Texte3;"
        "Texte4;Texte5;Texte6;Texte7;Texte8;Cable;Neutre;PE;Style;KSimult;ClasseConso;RepereProt;RepereContact;"
        "RepereRelaisTh;NumBornier;BorneNum;NbBornesSup;CablageBorne;ForceBorne;TypeBorne;Contacteur;TypeAppareil2;"
        "Appareil2Present;CalibreAppareil2;NbPolesAppareil2;x0;y0;Proportion;FileName;Height;Width")
                                         .split(QLatin1Char(';'));
    return names;
}

// The circuit's results are gone: to recalculate, no cable.
void CircuitARecalculer(TRecCir& rec)
{
    rec.DataResult.EtatCir = 2;
    rec.IErreurCir = 0;
    rec.DataResult.NbCab = 0;
    rec.DataResult.Cable.setText(QString());
    rec.DataResult.Neutre.setText(QString());
    rec.DataResult.PE.setText(QString());
}

bool Batterie(const TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n != nullptr && n->FData.NatSource == 8;
}

} // namespace

TCirFormModel::TCirFormModel(TProjectDocument& doc) : CurDoc(doc) {}

void TCirFormModel::FirstInit(const TRecCir& rec, int no, bool interne)
{
    (void)interne;
    // 1-2. The circuit as given.
    FInitialized = false;
    FModified = false;
    FCoeffSimultaneiteChanged = false;
    FOriginalRepCir = rec.DataSais.RepCir.text();
    FCirInitial = rec;
    // The cable marks as the project holds them with this circuit loaded.
    FRegistreRepCable = CurDoc.Circuits().UsedNumbersRepCable();
    if (FRegistreRepCable)
        FRegistreRepCableInitial = *FRegistreRepCable;
    else
        FRegistreRepCableInitial.reset();
    // 5. The working copy.
    RecCir = rec;
    TRecCir& r = RecCir;
    // 6. A voltage-drop limit of 0 (or below) is 5 %.
    if (!(r.DataSais.DUmax > 0))
        r.DataSais.DUmax = 5;
    // 7. A feeder without an admissible I²t takes that of the board or
    // transformer it feeds, when that one has one.
    const TTRec& aval = CurDoc.FRecFer.Aval;
    const uint8_t kind = r.DataSais.TypRecepteur;
    if (r.I2tAdm == 0 && (kind == 6 || kind == 9) && (aval.DebR.tRec == 26 || aval.DebR.tRec == 28) &&
        aval.Tab.I2tAdm > 0)
        r.I2tAdm = aval.Tab.I2tAdm;
    // 8. A protection with a thermal overload relay has its second device.
    if (r.DataSais.ProtBase == 6 || r.DataSais.ProtBase == 8 || r.DataSais.ProtBase == 9) {
        r.Appareil2Data.Appareil2Present = true;
        r.Appareil2Data.TypeAppareil2 = std::max<uint8_t>(r.Appareil2Data.TypeAppareil2, 19);
    }
    // 10. No upstream mark typed yet; a choice mode above 3 is automatic.
    FIsTabAmontModified = false;
    if (r.CtrlX1.ModeChoixProtec > 3)
        r.CtrlX1.ModeChoixProtec = 0;
    // 14. The conventional touch voltage fits the standard's current (the
    // supply's standard of a project just opened is loaded first: read
    // unloaded, every alternating-current circuit would take the
    // direct-current limit).
    const TSourceData* supply = CurDoc.SourceNormale();
    if (supply && !supply->FData.NameNorme.text().trimmed().isEmpty() && CurDoc.FRecCan.NormeLoad.isEmpty() &&
        CurDoc.FRecCan.DefVar.NrmFrequence == 0) {
        try {
            ChargeNorme(CurDoc, r);
        } catch (const std::exception&) {
            // Not readable here: the calculation says what is missing.
        }
    }
    if (r.CtrlX2.ULMaxi == 0)
        r.CtrlX2.ULMaxi = 1;
    if (CurDoc.FRecCan.DefVar.NrmFrequence != 0) {
        if (r.CtrlX2.ULMaxi > 2)
            r.CtrlX2.ULMaxi = 1;
    } else if (r.CtrlX2.ULMaxi <= 2) {
        r.CtrlX2.ULMaxi = 3;
    }
    // 19-20. At least one conductor of each kind.
    r.DataForc.NBCPH = std::max<int16_t>(r.DataForc.NBCPH, 1);
    r.DataForc.NBCN = std::max<int16_t>(r.DataForc.NBCN, 1);
    r.DataForc.NBCPE = std::max<int16_t>(r.DataForc.NBCPE, 1);
    // 24. The circuit's number.
    FIsNewCir = no == 0;
    FNumeroCir = no;
    CurDoc.FDistribARecalculer = false;
    // 26. A conductor metal is always given.
    if (r.DataSais.AmeCable == 0) {
        r.DataSais.AmeCable = 1;
        CurDoc.Warning(r.DataSais.RepCir.text(), QStringLiteral("Vérifiez le métal conducteur du câble."), 0, mtWarning);
    }
    // 25. The receivers' controls (a looped box hidden unloops the circuit).
    UpdateReceiverCountControls(*this);
    // 38. At least one conductor of each kind.
    NormaliseConductorCounts(r);
    // 41. The protection's settings and the coefficients.
    UpdateShortCircuitSettings(*this);
    UpdateCoefficientsVisibility(*this);
    // 44. The protection panel.
    UpdateProtectionPanel(*this);
    UpdatePolesPossibles(*this);
    // 50. A DC battery: no cos φ.
    UpdateDCSourceControls(*this);
    // 55. A circuit without a consumption text uses the standard powers.
    if (r.DataSais.Consommation.isEmpty())
        r.UsePStd = true;
    // 64. The least overload oversizing factor.
    UpdateKSurCMinimum(*this);
    // 62. What the load changed must be stored even without an edit; compared
    // once every correction of the load is made.
    FForcerEnregistrement = std::memcmp(&r, &rec, sizeof(TRecCir)) != 0;
    // 49. From now on the handlers react.
    FInitialized = true;
}

bool TCirFormModel::IsChampSansRecalcul(const QString& name)
{
    return ChampsSansRecalcul().contains(name, Qt::CaseInsensitive);
}

void TCirFormModel::SetModified(bool value)
{
    if (FInitialized && value != FModified)
        FModified = value;
}

void TCirFormModel::EditField(const QString& name, const std::function<void(TRecCir&)>& edit)
{
    if (!FInitialized || Verrouille() || CurDoc.GetModifInterdite())
        return;
    edit(RecCir);
    // ChampModifie: a field that needs no recalculation, or a circuit already
    // to recalculate, only marks the sheet modified.
    if (RecCir.DataResult.EtatCir == 2 || IsChampSansRecalcul(name))
        SetModified(true);
    else
        EstARecalculer();
}

bool TCirFormModel::ListeCables(const std::function<bool(TRecCir&)>& choisir)
{
    if (!FInitialized || Verrouille() || CurDoc.GetModifInterdite() || !choisir(RecCir))
        return false;
    // The cable taken is forced: the circuit is calculated with it.
    SetModified(true);
    EstARecalculer();
    return true;
}

void TCirFormModel::SetLongueur(int metres, QStringList* messages)
{
    const bool sansCable = RecCir.DataSais.Longueur == 0;
    EditField(QStringLiteral("Longueur"), [metres, messages](TRecCir& r) {
        const bool egaux = r.DataSais.Longueur == r.DataSais.Dist1erRecep;
        r.DataSais.Longueur = int16_t(std::clamp(metres, 0, 32767));
        const int longueur = r.DataSais.Longueur;
        auto dire = [messages](const QString& text) {
            if (messages != nullptr)
                messages->append(text);
        };
        // 1. Shorter than its route, or than its vital section.
        if (r.DataResult.LChemin > 0 && longueur < r.DataResult.LChemin)
            dire(QStringLiteral("Attention, la longueur du câble est < à la longueur du cheminement !"));
        const bool vital = r.CirVital.IsVital || r.CirVital.VitalCir == TTypeVital::tvCritique ||
                           r.CirVital.VitalCir == TTypeVital::tvSecurite;
        if (vital && r.CirVital.LongVital > 0 && longueur < r.CirVital.LongVital)
            dire(QStringLiteral("La longueur du circuit (%1 m) est inférieure à la longueur du tronçon Vital (%2 m).")
                     .arg(longueur)
                     .arg(r.CirVital.LongVital));
        // 3-4. The first receiver stays within the length.
        DistancePremierRecepteur(r, egaux, true, dire);
    });
    if (!FInitialized || Verrouille() || CurDoc.GetModifInterdite())
        return;
    // No cable, no cable mark (its number freed); a cable again takes a mark.
    TRecCir& r = RecCir;
    if (r.DataSais.Longueur == 0 && !r.DataSais.RepereCable.isEmpty()) {
        if (TAutoName* registre = CurDoc.Circuits().UsedNumbersRepCable())
            registre->SetUniqueName(r.DataSais.RepereCable.text(), false);
        r.DataSais.RepereCable.clear();
    } else if (sansCable && r.DataSais.Longueur > 0) {
        CurDoc.SetRepCable(r);
    }
}

void TCirFormModel::SetDist1erRecep(int metres, QStringList* messages)
{
    EditField(QStringLiteral("Dist1erRecep"), [metres, messages](TRecCir& r) {
        r.DataSais.Dist1erRecep = int16_t(std::clamp(metres, 0, 32767));
        DistancePremierRecepteur(r, false, false, [messages](const QString& text) {
            if (messages != nullptr)
                messages->append(text);
        });
    });
}

void TCirFormModel::DistancePremierRecepteur(TRecCir& r, bool egauxAvant, bool longueurSaisie,
                                             const std::function<void(const QString&)>& dire)
{
    const int longueur = r.DataSais.Longueur, distance = r.DataSais.Dist1erRecep;
    if (r.CirBoucle) {
        // A loop: the first receiver at half its length at most.
        if (longueur < 2 * distance && egauxAvant && longueurSaisie) {
            if (distance > 0)
                dire(QStringLiteral("La distance du 1ier récepteur doit être inférieure à la demi longueur de la boucle."));
            r.DataSais.Dist1erRecep = int16_t(longueur / 2);
        }
    } else if (longueur < distance || r.DataSais.NbRecept == 1 || (egauxAvant && longueurSaisie)) {
        r.DataSais.Dist1erRecep = int16_t(longueur);
    }
}

QString TCirFormModel::RefusConsommation(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QString();
    // The number: digits and separators up to its last digit, no sign and no
    // exponent; what follows is its unit.
    int last = -1;
    for (int i = 0; i < t.size(); ++i)
        if (t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'))
            last = i;
    bool plain = last >= 0;
    for (int i = 0; plain && i <= last; ++i) {
        const QChar c = t[i];
        plain = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',') ||
                c.isSpace();
    }
    bool ok = false;
    const double value = plain ? TPuisStd::GetConso(t).trimmed().toDouble(&ok) : 0.0;
    if (ok && std::isfinite(value) && value >= 0)
        return QString();
    return RefusedConsumptionText(t);
}

bool TCirFormModel::SetConsommation(const QString& text)
{
    if (!RefusConsommation(text).isEmpty())
        return false;
    EditField(QStringLiteral("Consommation"), [&text](TRecCir& r) { r.DataSais.Consommation.setText(text); });
    return true;
}

void TCirFormModel::SetDesignation(const QString& text)
{
    EditField(QStringLiteral("zDesiCir"), [&text](TRecCir& r) { r.DataSais.zDesiCir.setText(text); });
}

void TCirFormModel::SetDUmax(double percent)
{
    EditField(QStringLiteral("DUmax"), [percent](TRecCir& r) { r.DataSais.DUmax = float(percent); });
}

QString TCirFormModel::AvertissementDUmax() const
{
    const TRecCir& r = RecCir;
    if (!r.IsCalcDU)
        return QString();
    const int code = CurDoc.FRecCan.DefVar.CODE_NORME;
    if (code == 96 || code == 110 || code == 225 || code == 230)
        return QString();
    const double norme = GetDUMaxOption(&CurDoc, r.DataSais.TypRecepteur, r.DataSais.DUmax);
    if (!(norme < r.DataSais.DUmax))
        return QString();
    return QStringLiteral("Le seuil de chute de tension max admissible du circuit (%1%) est supérieur à celui de la "
                          "norme (%2%).")
        .arg(ShownDecimal(double(r.DataSais.DUmax), 1), ShownDecimal(norme, 1));
}

void TCirFormModel::SetCosPhi(double cosPhi)
{
    EditField(QStringLiteral("CosPhi"), [cosPhi](TRecCir& r) { r.DataSais.CosPhi = float(cosPhi); });
}

void TCirFormModel::SetForcageCable(bool value)
{
    auto& f = RecCir.DataForc;
    f.NBCPHForce = f.SPHForce = f.NBCNForce = f.SNForce = f.NBCPEForce = f.SPEForce = value;
}

void TCirFormModel::SetNombreConducteurs(TCompte which, int value)
{
    if (!FInitialized || Verrouille() || CurDoc.GetModifInterdite() || value < 1 || value > 32767)
        return;
    auto& f = RecCir.DataForc;
    if (which == TCompte::Phase)
        f.NBCPH = int16_t(value);
    else if (which == TCompte::Neutre)
        f.NBCN = int16_t(value);
    else
        f.NBCPE = int16_t(value);
    // With two conductors a pole only the phase count couples the others.
    if (!(RecCir.IsDeuxConParPole && which != TCompte::Phase))
        MajSections(which, true);
    EstARecalculer();
}

void TCirFormModel::dxSPhNormeExit(TCompte which)
{
    if (!FInitialized || Verrouille() || CurDoc.GetModifInterdite() || !RecCir.IsDeuxConParPole)
        return;
    SetModified(true);
    auto& f = RecCir.DataForc;
    if (which == TCompte::PE && RecCir.DataSais.CabContenu == TContenu::tc3PPEN)
        f.NBCN = f.NBCPE;
    MajSections(which, true);
}

void TCirFormModel::MajSections(TCompte which, bool forcer)
{
    // 1. Forcing flags.
    SetForcageCable(forcer);
    auto& f = RecCir.DataForc;
    const TContenu contenu = RecCir.DataSais.CabContenu;
    const int c = int(contenu);
    const TModePol mode = RecCir.DataSais.CabMode;
    const TypPol cabPol = CurDoc.FRecCan.CabPol;
    // 4. Multi-core cables: the counts go together.
    if (cabPol == MULTIPOL || cabPol == TSEPAREE || mode == TModePol::MULTI || mode == TModePol::MULTI_et_T) {
        if (which == TCompte::Neutre)
            f.NBCPH = f.NBCN;
        else if (which == TCompte::PE && !RecCir.IsDeuxConParPole && (mode == TModePol::MULTI || cabPol == MULTIPOL))
            f.NBCPH = f.NBCPE;
        const bool neutre = c == 2 || (c >= 4 && c <= 7);
        if (neutre)
            f.NBCN = f.NBCPH;
        const bool pe = c == 1 || c == 2 || c == 5 || c == 7 || c == 9 || c == 11;
        if (pe && (mode == TModePol::MULTI || cabPol == MULTIPOL)) {
            if (!RecCir.IsDeuxConParPole)
                f.NBCPE = f.NBCPH;
            else if (f.NBCPH < 2)
                f.NBCPE = f.NBCPH;
            else if (which == TCompte::Phase)
                f.NBCPE = int16_t((f.NBCPH + 1) / 2);
        }
    }
    // 5. The flags follow the phase section's.
    if (bool(f.SPHForce) != forcer)
        SetForcageCable(f.SPHForce);
}

void TCirFormModel::EstARecalculer()
{
    // 1. Nothing in a read-only project.
    if (CurDoc.GetModifInterdite())
        return;
    // 2-3. Unless locked: modified and to recalculate.
    if (!RecCir.DataSais.Verrou) {
        SetModified(true);
        if (RecCir.DataResult.EtatCir == 2)
            return;
        CircuitARecalculer(RecCir);
        const uint8_t kind = RecCir.DataSais.TypRecepteur;
        if (kind == 6 || kind == 7 || kind == 9 || kind == 10)
            CurDoc.FDistribARecalculer = true;
        UpdateEtatCir();
    }
    // 4-5. The results window and the curves follow the dialog's refresh.
}

void TCirFormModel::UpdateEtatCir()
{
    // 1. The distribution fed shows no characteristics until calculated.
    TTRec& aval = CurDoc.FRecFer.Aval;
    const bool calcule = Calcule(RecCir.DataResult.EtatCir);
    if (RecCir.DataSais.TypRecepteur == 7)
        aval.Kan.HorsData.NoAfficCarac = !calcule;
    else if (aval.DebR.tRec != 0)
        aval.Tab.HorsData.NoAfficCarac = !calcule;
    // 2. The longest protected length belongs to a compliant circuit.
    if (RecCir.DataResult.EtatCir != 0)
        RecCir.CtrlX2.LMaxProtegee.setText(QString());
    // 3. At least one conductor of each kind.
    RecCir.DataForc.NBCPH = std::max<int16_t>(RecCir.DataForc.NBCPH, 1);
    RecCir.DataForc.NBCN = std::max<int16_t>(RecCir.DataForc.NBCN, 1);
    RecCir.DataForc.NBCPE = std::max<int16_t>(RecCir.DataForc.NBCPE, 1);
    // 6. A compliant circuit of some length without a cable is erroneous.
    if (RecCir.DataSais.Longueur > 0 && RecCir.DataResult.Cable.isEmpty() && CurDoc.FRecCan.IErrDon == 0 &&
        RecCir.DataResult.EtatCir == 0) {
        CurDoc.Warning(RecCir.DataSais.RepCir.text(), QStringLiteral("Ecriture câble impossible."), 0, mtWarning);
        RecCir.DataResult.EtatCir = 16;
    }
}

bool TCirFormModel::CalculerEnabled() const
{
    const uint8_t etat = RecCir.DataResult.EtatCir;
    return (etat == 2 || etat == 16) && !RecCir.DataSais.Verrou && !FIsTabAmontModified;
}

void TCirFormModel::VerifCirCalcule()
{
    TRecCir& r = RecCir;
    const TTypeCalcul memo = r.CirCalcule;
    // 1. Consistent with the supply.
    if (const auto& coherence = EditRules().CoherenceCirCalcule)
        coherence(CurDoc, r);
    const bool batterie = Batterie(CurDoc);
    const bool quatre = r.IsCalcSI && r.IsCalcDU && r.IsCalcCI && r.IsCalcCC;
    const bool aucun4 = !r.IsCalcSI && !r.IsCalcDU && !r.IsCalcCI && !r.IsCalcCC;
    const bool tout = quatre && (r.IsVerifIcu || batterie);
    const bool rien = aucun4 && !r.IsVerifIcu && !batterie;
    const TCAmont* amont = CurDoc.Amont();
    const bool variateur = amont != nullptr && amont->FData.IsAlimVariatA;
    // 2. Partial or outside the study, every check set: complete.
    if (r.CirCalcule == TTypeCalcul::tc_Partiel || r.CirCalcule == TTypeCalcul::tc_HorsEtude) {
        if (tout || (variateur && r.IsCalcSI && r.IsCalcDU) ||
            (r.CirVariateur && r.IsCalcSI && r.IsCalcDU && !r.IsVerifIcu && r.DataSais.ProtBase == 15))
            r.CirCalcule = TTypeCalcul::tc_Complet;
        else if (aucun4 && (r.IsVerifIcu || batterie))
            r.CirCalcule = TTypeCalcul::tc_Protection;
    }
    // 3. Outside the study with a check set: partial.
    if (r.CirCalcule == TTypeCalcul::tc_HorsEtude && (!aucun4 || r.IsVerifIcu || batterie))
        r.CirCalcule = TTypeCalcul::tc_Partiel;
    // 4. Partial without any check: outside the study.
    if (r.CirCalcule == TTypeCalcul::tc_Partiel && rien)
        r.CirCalcule = TTypeCalcul::tc_HorsEtude;
    // 5. The breaking-capacity check follows the presence of a device.
    const bool appareil = r.DataSais.ProtBase != 15;
    if (!variateur && (r.CirCalcule == TTypeCalcul::tc_Complet || r.CirCalcule == TTypeCalcul::tc_Protection) &&
        bool(r.IsVerifIcu) != appareil)
        r.IsVerifIcu = appareil && !batterie;
    // 6. The record carries the result (no dataset to write apart).
    (void)memo;
}

bool TCirFormModel::BtnCalculClick()
{
    FMessageCalcul.clear();
    FLongueurKanNulle = false;
    // 3. Nothing while a typed upstream mark differs from the loaded one.
    if (FIsTabAmontModified || !FInitialized)
        return false;
    // 4. The calculation choice made consistent.
    VerifCirCalcule();
    // 7. Number of PE conductors.
    RecCir.CirOptions.NbCabPEC =
        RecCir.CableCodeConstTKR.text() == QLatin1String("NOR1") ? 1 : CurDoc.FOptCalc.OptCalcCab.NbCabPE;
    // 8. A UPS of the board fed.
    VerifAsiAval();
    // 9. The calculation.
    CalculCircuit();
    if (!FMessageCalcul.isEmpty() || FLongueurKanNulle)
        return false;
    // 11. Modified.
    SetModified(true);
    return true;
}

void TCirFormModel::VerifAsiAval()
{
    FAsiAvalIncomplete = false;
    const uint8_t kind = RecCir.DataSais.TypRecepteur;
    TTRec& aval = CurDoc.FRecFer.Aval;
    const bool tableau = aval.DebR.tRec == 26 || aval.DebR.tRec == 28;
    if ((kind != 6 && kind != 9) || !tableau || !aval.Tab.HorsData.ASI_Oui)
        return;
    // Whether the board may still carry it, then whether its data are complete
    // (the calculation runs either way).
    aval.Tab.HorsData.ASI_Oui =
        IsASIPossible(CurDoc, RecCir.CirCalcule == TTypeCalcul::tc_AutreReferentiel, aval.Tab, RecCir.DataSais.ModeCir);
    FAsiAvalIncomplete = aval.Tab.HorsData.ASI_Oui && !CheckRecValues(CurDoc.FRecFer.AvalAsi.AsiData);
}

void TCirFormModel::CalculCircuit()
{
    // 1. With reports on, the calculation's warnings go to a section of the
    // log, closed on every way out.
    struct TLogSection {
        TProjectDocument& doc;
        bool open = false, previous = false;
        ~TLogSection()
        {
            if (open)
                doc.EndLog(previous);
        }
    } section{CurDoc};
    if (const TMainWindowServices* main = MainWindowServices(); main && main->GetCalcAuto().AvecRapport) {
        section.previous = CurDoc.BeginLog(QString(), false);
        section.open = true;
    }
    // 2. Both supplies of a normal and backup circuit are tested.
    const uint8_t mode = RecCir.DataSais.ModeCir == 2 ? 0 : RecCir.DataSais.ModeCir;
    // 3. The busbars below and the circuit's distribution must be calculated.
    const uint8_t jdb = CurDoc.Circuits().GetEtatJdbFils(0, &RecCir);
    const uint8_t dist = GetEtatDistribution(CurDoc, mode, RecCir.DataSais.TabAmont.text());
    if (!Calcule(jdb) || !Calcule(dist)) {
        FMessageCalcul = QStringLiteral("Calcul impossible, tableau amont ou jeu de barres amont non calculé !");
        return;
    }
    // 4. A busbar trunking of no length cannot be calculated.
    if (RecCir.DataSais.TypRecepteur == 7 && CurDoc.FRecFer.Aval.Kan.KanData.LongKan == 0) {
        CurDoc.Warning(RecCir.DataSais.RepCir.text(),
                       QStringLiteral("La longueur de la canalisation préfabriquée est nulle ! (K4)"), 404, mtWarning);
        FLongueurKanNulle = true;
        return;
    }
    // 5. The calculation and its verification passes; at least one conductor
    // of each kind; the compliance sheet refilled.
    PrepareCalcul();
    RecCir.DataForc.NBCPH = std::max<int16_t>(RecCir.DataForc.NBCPH, 1);
    RecCir.DataForc.NBCN = std::max<int16_t>(RecCir.DataForc.NBCN, 1);
    RecCir.DataForc.NBCPE = std::max<int16_t>(RecCir.DataForc.NBCPE, 1);
    SetModified(true);
    RemplirConformite();
}

void TCirFormModel::PrepareCalcul()
{
    // 1. The state before.
    const uint8_t avant = RecCir.DataResult.EtatCir;
    // 2. An erroneous upstream distribution: no calculation.
    if (GetEtatDistribution(CurDoc, 255, RecCir.DataSais.TabAmont.text()) == 16) {
        FMessageCalcul = QStringLiteral("Distribution amont erronée, calcul impossible (T8)");
        CircuitARecalculer(RecCir);
        return;
    }
    // 3. The transformer fed completed; the upstream distribution read, the
    // pulling heights cleared, the circuit calculated.
    if (OnVerifTrAval)
        OnVerifTrAval();
    CurDoc.LitTabKan(RecCir.DataSais.TabAmont.text(), CurDoc.FRecFer.Amont);
    CurDoc.FRecFer.HTirage = 0;
    CurDoc.FRecFer.HRacct = 0;
    CalculerCircuit(CurDoc, RecCir, true);
    // 5. The distributions fed are to recalculate.
    const uint8_t kind = RecCir.DataSais.TypRecepteur;
    const uint8_t etat = RecCir.DataResult.EtatCir;
    if (kind == 6 || kind == 7 || kind == 9 || kind == 10)
        CurDoc.FDistribARecalculer = true;
    if ((kind == 6 || kind == 7 || kind == 9) && etat != 0) {
        if (kind == 7)
            CurDoc.FRecFer.Aval.Kan.HorsData.ErroneKan = 2;
        else
            CurDoc.FRecFer.Aval.Tab.HorsData.ErroneTab = 2;
    }
    // 6. The verification passes of a feeder.
    if (kind != 10 && kind != 11 && Calcule(etat) && RecCir.DataForc.NBCPH != 0 && RecCir.DataForc.SPH != 0) {
        const TCalcSizer& sizer = CalcSizer();
        if (kind == 6) {
            if (avant == 2 || avant == 16)
                CurDoc.FRecFer.Aval.Tab.HorsData.ErroneTab = 2;
            if (sizer.verifProtections)
                sizer.verifProtections(CurDoc, RecCir);
        } else if (kind == 9) {
            if (sizer.verifAmont)
                sizer.verifAmont(CurDoc, RecCir);
        } else if (kind == 7) {
            if (sizer.verifCourantsDefaut)
                sizer.verifCourantsDefaut(CurDoc, RecCir);
            if (sizer.copieIDefautAmont)
                sizer.copieIDefautAmont(CurDoc, RecCir);
        }
        // The docked form of the distribution fed shows what the passes changed.
        if ((kind == 6 || kind == 7 || kind == 9) && OnTransfertAval)
            OnTransfertAval();
        if (RecCir.DataSais.CabContenu == TContenu::tc3PPEN) {
            RecCir.DataForc.NBCNForce = false;
            RecCir.DataForc.NBCN = 0;
            RecCir.DataForc.SN = 0;
        }
    }
}

void TCirFormModel::BtnVerrouClick()
{
    if (!FInitialized)
        return;
    RecCir.DataSais.Verrou = !RecCir.DataSais.Verrou;
    FModified = true;
}

QString TCirFormModel::ShortStyleCaption() const { return RecCir.DataSais.Style.text(); }

QString TCirFormModel::LongStyleCaption() const
{
    QString text = QStringLiteral("%1 sur %2").arg(RecCir.DataSais.RepCir.text(), RecCir.DataSais.TabAmont.text());
    if (!RecCir.DataSais.Style.isEmpty())
        text += QStringLiteral(" - ") + RecCir.DataSais.Style.text();
    if (RecCir.DataSais.Verrou)
        text += QStringLiteral(" Circuit verrouillé.");
    return text;
}

bool TCirFormModel::IsCompConformiteVisible() const { return !CurDoc.GetModifInterdite(); }

void TCirFormModel::RemplirConformite() { FConformite.FirstInit(RecCir, CurDoc.FRecFer.Aval, CurDoc); }

void TCirFormModel::BtnOKClick()
{
    // 6. The calculation choice made consistent; the record is the working copy.
    VerifCirCalcule();
    // 7. The sheet is no longer initialised.
    FInitialized = false;
}

void TCirFormModel::RestaureRegistreRepCable()
{
    if (FRegistreRepCable && FRegistreRepCableInitial && FRegistreRepCable == CurDoc.Circuits().UsedNumbersRepCable())
        *FRegistreRepCable = *FRegistreRepCableInitial;
}

bool TCirFormModel::FormShortCut(int key)
{
    constexpr int kF8 = Qt::Key_F8, kEnter = Qt::Key_Return, kEnter2 = Qt::Key_Enter, kEscape = Qt::Key_Escape;
    if (RecCir.DataSais.Verrou)
        return key != kEnter && key != kEnter2 && key != kEscape && key != Qt::Key_F1;
    if (key == kF8) {
        BtnCalculClick();
        return true;
    }
    return false;
}

} // namespace fer
