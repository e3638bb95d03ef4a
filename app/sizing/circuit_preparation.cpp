#include "sizing/circuit_preparation.h"

#include "protection/manufacturer_file.h"

#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/calc_coefficients.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "sizing/calc_errors.h"
#include "sizing/device_files_check.h"

#include <cmath>

namespace fer {

namespace {

using C = TContenu;

bool UnbalanceStandard(int code)
{
    return code == 1 || code == 13 || code == 81 || code == 85 || code == 102 || code == 103 || code == 118 ||
           code == 122 || code == 123;
}

double Round2(double x) { return std::nearbyint(x * 100.0) / 100.0; }

// The standard of the normal supply with its installation-method tables,
// loaded when none is or when the supply names another one (the default
// standard when it names none: its name is written back). False, after the
// message, when a table of the standard is missing.
bool ChargeNormeCircuit(TProjectDocument& doc, const QString& rep)
{
    TRecCan& can = doc.FRecCan;
    TSourceData* src = doc.SourceNormale();
    QString name = src ? src->FData.NameNorme.text().trimmed() : QString();
    const bool autre = !name.isEmpty() && name.compare(can.NormeLoad, Qt::CaseInsensitive) != 0;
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
    const QString code = pose.trimmed();
    const TDtaCons2& t = doc.FRecCan.DtaCons2;
    if (t.nbTypPose <= 0)
        return true;
    for (int i = 0; i < t.nbTypPose && i < int(t.PoseCol.size()); ++i) {
        const TTypPos& p = t.PoseCol[size_t(i)];
        if (p.TypePose <= 2 && p.Pose.text().trimmed() == code)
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
    if (amont.recordType() != 27)
        return;
    TRecCan& can = doc.FRecCan;
    const int t = amont.Kan.KanData.TypDistrKan;
    const int16_t l = amont.Kan.KanData.LongKan;
    if (!rec.DataSais.JdbAmont.text().trimmed().isEmpty() && (t == 2 || t == 4 || t == 5)) {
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

// The steps of the preparation; false stops it.
bool Prepare(TProjectDocument& doc, TRecCir& rec, bool kept)
{
    TRecCan& can = doc.FRecCan;
    const QString rep = rec.DataSais.RepCir.text();
    can.IErrDon = 0;

    // Forced numbers of parallel cables: a multi-core cable carries every conductor.
    const TModePol mode = rec.DataSais.CabMode;
    if (!rec.DataSais.Verrou &&
        (rec.DataForc.NBCPHForce || rec.DataForc.NBCNForce || rec.DataForc.NBCPEForce) &&
        (mode == TModePol::MULTI || mode == TModePol::MULTI_et_T) && !rec.IsDeuxConParPole) {
        const float pe = mode == TModePol::MULTI ? float(rec.DataForc.NBCPE) : 0.0f;
        const auto n = int16_t(std::lrint(MaxDe3(rec.DataForc.NBCPH, rec.DataForc.NBCN, pe)));
        rec.DataForc.NBCPH = n;
        rec.DataForc.NBCN = n;
        if (mode == TModePol::MULTI)
            rec.DataForc.NBCPE = n;
    }
    if (!kept && rec.DataSais.AmeCable == 0) {
        rec.DataSais.AmeCable = 1;
        doc.Warning(rep, QStringLiteral("Vérifiez le métal conducteur du câble."), 0, mtWarning);
    }
    if (!kept && rec.CirBoucle && rec.DataSais.Longueur < 2 * rec.DataSais.Dist1erRecep) {
        doc.Warning(rep, QStringLiteral("La distance du 1ier récepteur doit être inférieure à la demi longueur de la boucle."),
                    0, mtError);
        return false;
    }
    const int base = rec.DataSais.ProtBase;
    if (base >= 18 && base <= 20 && Round2(rec.KDeclFus) == 0) {
        doc.Warning(rep,
                    QStringLiteral("Veuillez entrer le coefficient de déclassement en température dans volet "
                                   "\"Données complémentaires\" de la saisie circuit."),
                    0, mtError);
        rec.DataResult.EtatCir = 16;
        return false;
    }
    const TCAmont* amont = doc.Amont();
    if ((base == 7 || base == 9) && amont && Round2(amont->FOptionsDistr.LocDeclasstFus) == 0) {
        doc.Warning(rep,
                    QStringLiteral("Veuillez vérifier le coefficient de déclassement en température dans le volet "
                                   "\"Options\" de la distribution amont %1.")
                        .arg(rec.DataSais.TabAmont.text()),
                    0, mtError);
        rec.DataResult.EtatCir = 16;
        return false;
    }
    if (doc.FerCables)
        rec.DataHors.SectionMin = float(doc.FerCables->Sections().GetSectionNormeReel(rec.DataHors.SectionMin, nullptr));
    if (base == 15)
        rec.DataHors.KSurC = 1;
    if (!can.IsSecMinRequises) {
        const double pdcMono = rec.CirConformite.PdCMonoDJ;
        rec.CirConformite = TCirConformite{};
        if (rec.CtrlX1.ModeChoixProtec == 3)
            rec.CirConformite.PdCMonoDJ = pdcMono;
        rec.ConfHarmoV5 = TCirConfV5{};
    }
    const C c = rec.DataSais.CabContenu;
    if (!(c == C::tc3PNT || c == C::tc3PN || c == C::tc3PPEN))
        rec.DataSais.TypeHarmoniq = 1;
    if (const TSourceData* n = doc.SourceNormale(); n && n->FData.Frequence == 3) {
        rec.DataSais.CosPhi = 1;
        rec.CtrlX2.CosPhiD = 1;
    }
    if (base == 15) {
        rec.DataForc.ProtecForce = false;
        rec.CtrlX1.ModeChoixProtec = 0;
    }
    if (rec.DataSais.Longueur < rec.DataSais.Dist1erRecep || rec.DataSais.NbRecept == 1)
        rec.DataSais.Dist1erRecep = rec.DataSais.Longueur;
    if (!UnbalanceStandard(can.DefVar.CODE_NORME)) {
        rec.DataHors.AvecCoefDes = 0;
        rec.DataHors.KDesequil = 1;
    }
    if (rec.DataForc.NBCPH == 0 && rec.DataSais.Verrou)
        return false;

    // Files: the cable catalogue's sections and the protection's device files.
    can.IErrDon = 0;
    if (!doc.FerCables || doc.FerCables->Sections().ListNormeCount() == 0)
        can.IErrDon = 125;
    if (!MajFichiersProtCir(doc, rec))
        can.IErrDon = 123;

    if (rec.DataSais.TypRecepteur != 11) {
        if (!ChargeNormeCircuit(doc, rep))
            return false;
        if (!ModePoseDeLaNorme(doc, rec.DataSais.Pose.text()))
            can.IErrDon = 80;
        rec.DataResult.PrixLiaison = 0;
        InitEtatCalculCir(doc, rec);
        InitResultatsCir(doc, rec);
        const int t = rec.DataSais.TypRecepteur;
        if (t >= 1 && t <= 9 && (base == 0 || base > 20)) {
            can.IErrDon = 51;
            doc.Warning(rep, QStringLiteral("Erreur, protection inconnue (C51)"), 251, mtError);
        }
        // The device the calculation works with (the upstream one for a circuit without protection).
        MajDonneesKana(can, doc.Amont(), rec);
        can.LESnecessaire = false;
        can.PEplusGros = false;
        can.KLongCana = 1.0f;
        PositionSurCanalisation(doc, rec);
        const TTRec& aval = doc.FRecFer.Aval;
        if (t == 6 && (aval.recordType() == 26 || aval.recordType() == 28) && aval.Tab.HorsData.ASI_Oui) {
            const TRecASI asi = doc.FRecFer.AvalAsi;
            if (!(asi.AsiData.ASI_Puissance > 0) || asi.AsiData.ASI_Nbre == 0)
                can.IErrDon = 126;
        }
    }
    if (rec.CtrlX1.ModeChoixProtec != 3) {
        rec.IkForIcw = 0;
        rec.TForIcw = 0;
    }
    TResTerre res = rec.ReseauTerre;
    if (res.TypeResTerre != TTypeReseauTerre::rt_SansResTe) {
        CalculRXResTerre(doc, res, true);
    } else {
        res.Rte = 0;
        res.Xte = 0;
    }
    rec.ReseauTerre = res;
    return true;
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
    const bool kept = rec.DataSais.Verrou && etat != 2 && etat != 16;
    if (!kept) {
        const bool ok = Prepare(doc, rec, false);
        cabMode = rec.DataSais.CabMode;
        return ok;
    }
    // A locked circuit that was sized: its record stays as it was on every exit.
    const TRecCir copy = rec;
    struct Restore {
        TRecCir& rec;
        const TRecCir& copy;
        ~Restore() { rec = copy; }
    } restore{rec, copy};
    return Prepare(doc, rec, true);
}

} // namespace fer
