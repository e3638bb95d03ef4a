#include "sizing/circuit_sizing.h"
#include "sizing/upstream_impedance_reuse.h"

#include "calcrules/fault_loops.h"
#include "calcrules/impedances.h"
#include "calcrules/tensions_vide.h"
#include "calcrules/trunking_impedances.h"
#include "calcrules/trunking_types.h"
#include "calcrules/upstream_reads.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/ups_values.h"
#include "protection/breaker_list_state.h"
#include "protection/choice_context.h"
#include "protection/setting_steps_fit.h"
#include "protection/trip_steps.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "services/main_window_services.h"
#include "sizing/calc_errors.h"
#include "sizing/circuit_preparation.h"
#include "sizing/circuit_state.h"
#include "sizing/clearing_time.h"
#include "sizing/conductor_stage.h"
#include "sizing/device_record.h"
#include "sizing/final_checks.h"
#include "sizing/second_device.h"
#include "sizing/section_sizing_step.h"
#include "sizing/short_circuit_dispensation.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

namespace fer {

namespace {

constexpr uint8_t kSansConducteur = 2;
constexpr uint8_t kNonConforme = 4;
constexpr uint8_t kImpossible = 16;

bool Echec(uint8_t etat) { return etat == kSansConducteur || etat == kImpossible; }

// Runs `f` when the scope ends, however it ends.
template <class F>
class TScopeExit {
public:
    explicit TScopeExit(F f) : m_f(std::move(f)) {}
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit() { m_f(); }

private:
    F m_f;
};

bool SansConducteur(TProjectDocument&, TRecCir& rec, uint8_t, bool, int&)
{
    rec.DataResult.EtatCir = kSansConducteur;
    return true;
}

bool AvecNeutreNonEquilibrable(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN ||
           c == TContenu::tc3PPEN;
}

bool Monophase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
}

bool DeuxConParPole(int code) { return code == 225 || code == 230 || code == 233; }

// The TT rule: no disconnection time is defined above 230 V to earth.
bool U0HorsTempsTT(const TProjectDocument& doc)
{
    const TCAmont* amont = doc.Amont();
    if (doc.FRecCan.DefVar.CODE_NORME != 128 || !amont || amont->FSchemaA != 2)
        return false;
    const TTRec& up = doc.FRecFer.Amont;
    const bool board = up.recordType() == 26 || up.recordType() == 28;
    const TContenu contenu = board ? TContenu(up.Tab.HorsData.ContenuTab) : TContenu(up.Kan.KanData.ContenuKan);
    const double us = board ? double(up.Tab.TabData.UsTab) : double(up.Kan.KanData.UsKan);
    return Monophase(contenu) ? us >= 232 : us / std::sqrt(3.0) > 231;
}

// The impedances of a locked circuit that keeps its conductors and protection:
// a trunking feeder takes those of its trunking's catalogue item, any other
// circuit clears them.
void ActualiseImpedances(TProjectDocument& doc, TRecCir& rec)
{
    CalculXCir(doc, rec);
    CalculZAmontCir(doc, rec.DataSais.RepCir.text(), rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe,
                    rec.DataSais.CabContenu);
    const TTRec& aval = doc.FRecFer.Aval;
    if (rec.DataSais.TypRecepteur == 7 && aval.recordType() == 27) {
        const TKanData k = aval.Kan.KanData;
        const int index = IndexTypeKana(doc, k.RefKan.text().trimmed(), k.FicConstKan.text().trimmed(), false);
        CalculZKana(doc, index, k.ContenuKan == TContenu::tc3PPEN);
    } else {
        CalculZKana(doc, 0, false);
    }
}

// The trip-unit steps of the circuit's device, loaded again for it (a device
// without steps leaves none recorded).
void RechargeCransCircuit(TProjectDocument& doc, TRecCir& rec)
{
    TChoiceContext ctx(doc);
    std::unique_ptr<TCrans> crans;
    CransProtModifies(crans, ctx.Files, rec);
}

// An LV/LV transformer feeder: the fed board's no-load voltages follow its
// nominal voltage; its transformer no-load and nominal voltages stay as they
// were, however the computation ends.
void TensionsTransformateurAval(TProjectDocument& doc, const TRecCir& rec)
{
    TTRec& aval = doc.FRecFer.Aval;
    if (aval.recordType() != 26 && aval.recordType() != 28)
        return;
    const int16_t uVideTransfo = aval.Tab.UVideTransfo;
    const int16_t us = aval.Tab.TabData.UsTab;
    TScopeExit remet([&] {
        doc.FRecFer.Aval.Tab.UVideTransfo = uVideTransfo;
        doc.FRecFer.Aval.Tab.TabData.UsTab = us;
    });
    int16_t transfo = 0, u0 = 0, u = 0;
    GetTensionsCir(doc, rec, aval.Tab.HorsData.ContenuTab, doc.FRecFer.Amont, transfo, u0, u);
}

} // namespace

bool ListeChoixSansSelectivite()
{
    return ListeDisjoncteurSansSelectivite();
}

TEtapesDimensionnement EtapesParDefaut()
{
    TEtapesDimensionnement e;
    e.Conducteurs = EtapeConducteurs;
    e.Sections = [](TProjectDocument& doc, TRecCir& rec, bool& goOn, bool choix, uint8_t polesAvant,
                    bool& sectionsFixees, const std::bitset<256>& codes, const TChampPoles& poles,
                    TErreursSignalees& deja, int& idxKana) {
        // Never sized without the installation-method tables of the standard.
        if (goOn && doc.FRecCan.DtaCons2.nbTypPose <= 0) {
            doc.FRecCan.IErrDon = 80;
            goOn = false;
        }
        const bool ok =
            DimensionneSectionsCir(doc, rec, goOn, choix, polesAvant, sectionsFixees, codes, poles, deja, idxKana);
        return ok && rec.DataForc.SPH > 0;
    };
    e.ControlesA = ControlesFinauxA;
    e.ControlesB = ControlesFinauxB;
    return e;
}

TEtapesDimensionnement& EtapesDimensionnement()
{
    static TEtapesDimensionnement etapes = EtapesParDefaut();
    return etapes;
}

void DimensionneCircuit(TProjectDocument& doc, TRecCir& rec, uint8_t mode, bool choixSections)
{
    TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto rep = [&rec] { return rec.DataSais.RepCir.text(); };
    // The sizing reads its candidates' clearing times at many currents: each
    // device's curve is looked up once while it lasts.
    const TTempsCoupureScope tempsLus;
    // ... and how it is fed and its feeders' earth networks at every trial:
    // the sizing writes no stored circuit.
    const TUpstreamReadsScope lecturesAmont;
    // Its criteria and the protected-length search ask for the same upstream impedances.
    const TUpstreamImpedanceScope impedancesLues;

    // ---- outer layer: the options, the standard's switch and the cable as given
    // The two switches of the options the procedure may change.
    const bool redNTabEntree = doc.FOptCalc.OptCalcCab.RedNTab;
    const bool avecLimEntree = doc.FOptCalc.OptCalcProt.AvecLim;
    const bool demiNe = can.DefVar.IsDemiNeAutorSansDecl;
    TModePol cabMode = rec.DataSais.CabMode;
    // The cable as given, kept as stored: its texts are made only to put it back.
    const decltype(rec.DataSais.TypCable) typCable = rec.DataSais.TypCable;
    const decltype(rec.CableCodeConstTKR) codeCable = rec.CableCodeConstTKR;
    const uint8_t ame = rec.DataSais.AmeCable;
    can.ChgtTypeCab = false;
    TScopeExit outer([&] {
        // The procedure's own switches go back without marking the project modified.
        doc.FOptCalc.OptCalcCab.RedNTab = redNTabEntree;
        doc.FOptCalc.OptCalcProt.AvecLim = avecLimEntree;
        can.DefVar.IsDemiNeAutorSansDecl = demiNe;
        const uint8_t etat = rec.DataResult.EtatCir;
        if (Echec(etat) || (cabMode == TModePol::Cond_Isole && rec.DataSais.CabMode != TModePol::Cond_Isole))
            rec.DataSais.CabMode = cabMode;
        if (!can.ChgtTypeCab &&
            (Echec(etat) || !rec.DataSais.TypCable.equals(typCable, Qt::CaseInsensitive))) {
            if (rec.DataResult.EtatCir == 0)
                rec.DataResult.EtatCir = kNonConforme;
            rec.DataSais.TypCable.setText(typCable.text());
            rec.CableCodeConstTKR.setText(codeCable.text());
            rec.DataSais.AmeCable = ame;
        }
        rec.TfSupTAdmUC_RemediationUc = can.RemediationUc;
    });

    // The remediation flags are this circuit's: the thermal-stress and earth
    // checks read them, the circuit keeps them.
    can.RemediationUc = 0;
    RechargeCransCircuit(doc, rec);
    if (rec.DataSais.TypRecepteur == 9)
        TensionsTransformateurAval(doc, rec);
    rec.CalibreDeclasse = 0;
    if (!DeuxConParPole(can.DefVar.CODE_NORME))
        rec.IsDeuxConParPole = false;
    if (rec.DataSais.TypRecepteur == 10)
        rec.DataSais.Longueur = 0;
    can.IsCalcSteTheoEnCours = false;
    {
        TContenu contenu = rec.DataSais.CabContenu;
        AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu);
        rec.DataSais.CabContenu = contenu;
    }
    const QString asi = QStringLiteral("Les données de l'ASI du réseau %1 sont incomplètes. Vérifiez les données.");
    {
        const TTRec& aval = doc.FRecFer.Aval;
        const int t = rec.DataSais.TypRecepteur;
        const TDataAsi& ups = doc.FRecFer.AvalAsi.AsiData;
        if ((t == 6 || t == 9) && (aval.recordType() == 26 || aval.recordType() == 28) &&
            aval.Tab.HorsData.ASI_Oui && !CheckRecValues(ups))
            doc.Warning(rep(), asi.arg(QString()), 512, mtWarning);
    }
    if (const TCAmont* amont = doc.Amont()) {
        const uint8_t m = rec.DataSais.ModeCir;
        if (amont->FAsiTrouveN && (m == 1 || m == 2) && !amont->FIsASIValideN)
            doc.Warning(rep(), asi.arg(QStringLiteral("Normal")), 512, mtWarning);
        if (amont->FAsiTrouveS && (m == 2 || m == 3) && !amont->FIsASIValideS &&
            amont->FDonAsiS.Data.RepTab.text().compare(amont->FDonAsiN.Data.RepTab.text(), Qt::CaseInsensitive) != 0)
            doc.Warning(rep(), asi.arg(QStringLiteral("Secours")), 512, mtWarning);
    }
    // The UPS check's records are kept while the comparison mode asks for
    // them (the window of the UPS check reads them): each circuit starts them
    // anew, so that they hold its own figures only.
    if (const TMainWindowServices* main = MainWindowServices(); main && main->CompareVersion()) {
        can.ResASI = TResASI{};
        can.Res2 = TResASI{};
    }
    if (!rec.DataSais.Verrou)
        rec.DataASI = TCirASI{};
    can.IsEnVerifASI = true;
    if (rec.CirVariateur && rec.StyleSpec == 2) {
        rec.IsCalcCI = false;
        rec.IsCalcCC = false;
    }
    const int typ = rec.DataSais.TypRecepteur;
    if (rec.IsDesequilibre && AvecNeutreNonEquilibrable(rec.DataSais.CabContenu) && (typ == 6 || typ == 7 || typ == 9)) {
        doc.Warning(rep(),
                    QStringLiteral("Circuit tri déséquilibré.\rΔU est calculée en mono. Le neutre est considéré comme "
                                   "chargé et S neutre = S phase.\rAssurez vous que Ib et In ou Ir de la protection "
                                   "tient compte de ce déséquilibre."),
                    0, mtWarning);
        TOptCalcul o = doc.FOptCalc;
        o.OptCalcCab.RedNTab = false;
        doc.SetOptCalcTemp(o);
    } else {
        rec.IsDesequilibre = false;
    }
    can.IsSecMinRequises = false;
    if (const TSourceData* n = doc.SourceNormale(); n && n->FData.NatSource == 8) {
        TOptCalcul o = doc.FOptCalc;
        o.OptCalcProt.AvecLim = true;
        doc.SetOptCalcTemp(o);
    }
    if (!rec.IsCalcSI)
        can.DefVar.IsDemiNeAutorSansDecl = true;
    if (doc.FerCables)
        rec.DataHors.SectionMin = float(doc.FerCables->Sections().GetSectionNormeReel(rec.DataHors.SectionMin, nullptr));
    const bool nonAssSurch = rec.CirOptions.NonAssSurchCCC;
    // The circuit's residual-current code as given: the checks read it while
    // the sizing may replace it (7 without the indirect-contact check).
    const uint8_t protUC = rec.DataSais.ProtUC;
    can.MemProtUCCir = protUC;
    // The upstream breaker's association codes the sizing may change.
    TCAmont* amont = doc.Amont();
    const std::int32_t noAsso = amont ? amont->FDataDisjA.NoAsso : 0;
    const std::int32_t noAssoSelRenf = amont ? amont->FDataDisjA.NoAssoSelRenf : 0;
    const std::int32_t noCoordTN = amont ? amont->FDataDisjA.NoCoordTN : 0;
    const float sectionMinSauvee = rec.DataHors.SectionMin;
    // Conductors on insulators: the catalogue's least section on insulators.
    if ((can.DefVar.CODE_NORME == 31 || can.DefVar.IsC15100France) &&
        MethodeSurIsolateurs(rec) && doc.FerCables) {
        const uint8_t metal = rec.DataSais.AmeCable;
        if (metal == 1 || metal == 3)
            rec.DataHors.SectionMin = doc.FerCables->Constante(TFerCables::cteSMiniCuIsolateur);
        else if (metal == 2 || metal == 4)
            rec.DataHors.SectionMin = doc.FerCables->Constante(TFerCables::cteSMiniAlIsolateur);
    }

    // ---- inner layer: what the sizing changes of the circuit and of the upstream device
    std::unique_ptr<TRecCir> copieVerrou;
    bool innerDone = false;
    auto inner = [&] {
        if (innerDone)
            return;
        innerDone = true;
        if (TCAmont* a = doc.Amont()) {
            a->FDataDisjA.NoAsso = noAsso;
            a->FDataDisjA.NoAssoSelRenf = noAssoSelRenf;
            a->FDataDisjA.NoCoordTN = noCoordTN;
        }
        if (rec.DataSais.ProtBase == 15 || rec.CtrlX1.ModeChoixProtec == 3) {
            rec.CtrlX1.FicConst.setText(QString());
            rec.CtrlX1.FicDTH.setText(QString());
            rec.DataComplement.ProtCodeConstTKR.setText(QString());
            rec.DataComplement.CdeCodeConstTKR.setText(QString());
            rec.DataComplement.RlsCodeConstTKR.setText(QString());
        }
        if (rec.DataSais.CabContenu == TContenu::tc3PPEN) {
            rec.DataForc.NBCN = 0;
            rec.DataForc.SN = 0;
        }
        if (rec.CtrlX1.ModeChoixProtec == 2)
            rec.DataForc.ProtecForce = false;
        InitAppareil2Cir(doc, rec);
        rec.DataHors.SectionMin = sectionMinSauvee;
        rec.DataSais.ProtUC = protUC;
        can.MemProtUCCir = 0;
        rec.CirOptions.NonAssSurchCCC = nonAssSurch;
    };
    TScopeExit innerGuard(inner);

    can.ToRedefineCrbeTC = true;
    if (!PrepareDimensionnementCir(doc, rec, cabMode)) {
        rec.DataResult.EtatCir = kImpossible;
        return;
    }
    if (U0HorsTempsTT(doc)) {
        doc.Warning(rep(),
                    QStringLiteral("Aucune solution conforme: en régime TT, la norme ne définit aucun temps de coupure "
                                   "pour U0 > 230 V."),
                    0, mtError);
        rec.DataResult.EtatCir = kImpossible;
        return;
    }
    if (!rec.IsCalcCI)
        rec.DataSais.ProtUC = 7;
    if (!rec.IsCalcCC)
        rec.CirOptions.NonAssSurchCCC = nonAssSurch;
    if (rec.DataSais.Verrou && !Echec(rec.DataResult.EtatCir)) {
        ActualiseImpedances(doc, rec);
        return;
    }
    const double v = GetDUMaxOption(&doc, typ, rec.DataSais.DUmax);
    if (typ == 10)
        rec.DataSais.DUmax = float(v);
    if (rec.IsCalcDU && rec.DataSais.DUmax > v)
        doc.Warning(rep(),
                    QStringLiteral("Le seuil de chute de tension max admissible du circuit (%1%) est supérieur à celui "
                                   "de la norme (%2%).")
                        .arg(QString::number(rec.DataSais.DUmax, 'f', 1), QString::number(v, 'f', 1)),
                    0, mtWarning);
    if (rec.CtrlX1.ModeChoixProtec == 2)
        rec.DataForc.ProtecForce = true;
    {
        bool option = rec.CirOptions.NonAssSurchCCC;
        LibelleOptionNorme(&doc, rec.DataSais.ProtBase, rec.PosThermique, nullptr, nullptr, rec.IsCalcCC,
                           rec.DataSais.Longueur, option);
        TCirOptions o = rec.CirOptions;
        o.NonAssSurchCCC = option;
        rec.CirOptions = o;
    }
    if (rec.DataSais.Verrou) {
        copieVerrou = std::make_unique<TRecCir>();
        ForceResultatsCir(rec, *copieVerrou, true, can);
    }
    int idxKana = 0;
    if (typ == 11) {
        rec.DataResult.EtatCir = 0;
        rec.CtrlX2.Indice.setText(doc.FInfos.IndiceG.text());
    } else {
        const TEtapesDimensionnement& etapes = EtapesDimensionnement();
        // The stage may end the procedure; what was saved still comes back.
        if (!(etapes.Conducteurs ? etapes.Conducteurs : SansConducteur)(doc, rec, mode, choixSections, idxKana))
            return;
    }

    // ---- closing steps
    if (rec.DataResult.EtatCir == 0)
        rec.DataHors.MemCabPol = uint8_t(can.CabPol);
    {
        // The longest protected length, outside the UPS checks; they and the
        // remediation flags come back however it ends.
        const uint8_t remediation = can.RemediationUc;
        can.IsEnVerifASI = false;
        TScopeExit remet([&] {
            can.IsEnVerifASI = true;
            can.RemediationUc = remediation;
        });
        if ((mode == 1 || mode == 3) && rec.DataResult.EtatCir == 0 && typ != 10)
            CalculLMaxProtegee(doc, rec);
        else
            rec.CtrlX2.LMaxProtegee.setText(QString());
    }
    if (copieVerrou) {
        ForceResultatsCir(rec, *copieVerrou, false, can);
        copieVerrou.reset();
        const int kind = rec.DataSais.ProtBase;
        TTypDIS dis{};
        if (!(kind == 0 || (kind >= 11 && kind <= 15)) && rec.DataForc.ProtecForce && !rec.DataSais.Verrou &&
            !LitAppareilCir(doc, rec, dis))
            rec.DataResult.EtatCir = 8;
    }
    const uint8_t etat = rec.DataResult.EtatCir;
    if (Echec(etat) && can.IErrDon != 0) {
        rec.DataResult.Cable.setText(QStringLiteral("Erreur %1").arg(can.IErrDon).left(30));
        rec.IErreurCir = uint16_t(can.IErrDon);
    }
    const bool masquer = !(etat == 0 || etat == 4 || etat == 8);
    TTRec& aval = doc.FRecFer.Aval;
    if (typ == 7 && aval.recordType() == 27)
        aval.Kan.HorsData.NoAfficCarac = masquer;
    else if (aval.recordType() == 26 || aval.recordType() == 28)
        aval.Tab.HorsData.NoAfficCarac = masquer;
    can.IcuNotVerif = false;
    const TEtapesDimensionnement& etapes = EtapesDimensionnement();
    if (etapes.ControlesA)
        etapes.ControlesA(doc, rec, mode, idxKana);
    inner();
    if (etapes.ControlesB)
        etapes.ControlesB(doc, rec, mode, idxKana);
}

} // namespace fer
