#include "sizing/clearing_time.h"

#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "curves/clearing_time.h"
#include "curves/orvo_chart.h"
#include "curves/prot_graph_data.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_slots.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "protection/fuse_times.h"
#include "protection/protection_curves.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace fer {

namespace {

bool OwnDevice(int kind)
{
    return kind != 0 && !(kind >= 11 && kind <= 15);
}

// Two texts equal; a copy of the very text kept (its units shared) answers at once.
bool MemeChaine(const QString& a, const QString& b)
{
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}

// A device's tripping characteristic laid on a time-current chart: its
// total-clearing curve and, for a device with a separate thermal relay
// (kinds 6, 8, 9), the relay's curve; the device clears on the faster.
struct TAbaque {
    TOrvoChart Chart;
    bool Vide = true;

    void Construit(int kind, const TDataCourbe& device, const TDataCourbe& relay, bool generic)
    {
        Chart.Clear();
        Chart.FExtrapoler = true;
        Vide = true;
        TProtGraphData d;
        d.TypeProt = kind;
        TAttributsCrbe a;
        a.IsGeneric = generic;
        if (IsCourbeValide(device)) {
            TDataCourbe c = device;
            c.Crbe = 5;
            Chart.Add(kind, d, c, a);
            Vide = false;
        }
        if ((kind == 6 || kind == 8 || kind == 9) && relay.Num > 0 && !relay.Nom.text().trimmed().isEmpty() &&
            IsCourbeValide(relay)) {
            TDataCourbe c = relay;
            c.Crbe = 6;
            Chart.Add(kind, d, c, TAttributsCrbe{});
            Vide = false;
        }
        Chart.BuildCourbes();
    }
};

// The curves of a protection read: a sizing reads the same devices' times
// at many currents, and finding a device's curves scans (and may first load)
// its whole curve file. An entry holds for the same curve file of the same
// folder, whichever curve file the project holds in memory meanwhile.
struct TCourbesLues {
    const TCourbesEnMemoire* Courbes = nullptr;
    QString Dossier, Relais;
    TCurveRequest Demande;
    double Calibre = 0;
    TProtGraphData Data;
    TAbaque Abaque;

    // `relais`: what the relay's curve depends on beyond the request. The
    // request's own file is the entry's (its curve file follows from it).
    bool Vaut(const TCurveFiles& f, const TCurveRequest& r, double calibre, const QString& relais) const
    {
        return Courbes == f.Courbes && Calibre == calibre && Demande.Kind == r.Kind && Demande.Number == r.Number &&
               Demande.CurveKind == r.CurveKind && Demande.Delay == r.Delay &&
               Demande.Association == r.Association && Demande.Voltage == r.Voltage &&
               MemeChaine(Demande.File, r.File) && MemeChaine(Demande.NameText, r.NameText) &&
               MemeChaine(Relais, relais) && MemeChaine(Dossier, f.Folder);
    }
};

// The relay's curve of a device with a separate thermal relay.
TDataCourbe CourbeRelais(const TCurveFiles& f, const TRecCir& r, double calibre)
{
    const int kind = r.DataSais.ProtBase;
    if (kind != 6 && kind != 8 && kind != 9)
        return {};
    TProtCurvesInput in;
    in.Kind = kind;
    in.File = r.CtrlX1.FicConst.text().trimmed();
    in.Ref = r.DataForc.RefInterne.text();
    in.Rating = calibre;
    in.Contents = std::uint8_t(r.DataSais.CabContenu);
    in.Pole = r.CtrlX1.ProtNeutre;
    in.Delay = r.CtrlX1.Tempo;
    in.AssocRef = r.CtrlX1.RelaisTh.text().trimmed();
    in.AssocFile = r.CtrlX1.FicDTH.text().trimmed();
    if (in.AssocRef.isEmpty())
        return {};
    return GetICCTableau(*f.Courbes, f.Folder, *f.Dta, in).AssocMax;
}

// The curves of the protection, read again unless a scope keeps them: the
// last few protections read are kept, a sizing alternating between a
// circuit's device and its upstream one.
const TCourbesLues& CourbesProtection(const TCurveFiles& f, const TCurveRequest& r, double calibre,
                                      const TRecCir& rec);

// The same text in two fields: a field copied whole (the usual case, the
// entry kept from the very record asked about) compares at once, unit for
// unit beyond the terminator; otherwise up to the terminator.
template <std::size_t N>
bool MemeTexte(const WideText<N>& kept, const WideText<N>& asked)
{
    return std::memcmp(static_cast<const void*>(&kept), static_cast<const void*>(&asked), sizeof kept) == 0 ||
           kept.sameText(asked);
}

// What a clearing time finds of a device in its files, kept while a
// TTempsCoupureScope is open: the curve request and, for a gG fuse, its
// conventional fusing current.
struct TDemandeLue {
    const TDtaCons* Dta = nullptr;
    std::uint8_t Kind = 0;
    decltype(TCirCtrlX1::FicConst) Fichier{};
    decltype(TCirResultForc::RefInterne) Ref{};
    float Calibre = 0;
    float Incc = 0;
    std::int16_t Tempo = 0;
    bool Ok = false;
    TCurveRequest Demande;
    double Rating = 0;
    double I2 = -1; // A, -1 none
    // The files in memory the request was found in.
    QString FicDisj, FicFus;
    int NbDisj = 0, NbFus = 0;

    void MarqueFichiers(const TDtaCons& dta)
    {
        const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, Kind);
        FicDisj = slot ? slot->Fic : QString();
        NbDisj = slot ? slot->nb : -1;
        FicFus = dta.Fus.Fic;
        NbFus = dta.Fus.nb;
    }
    bool MemesFichiers(const TDtaCons& dta) const
    {
        const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, Kind);
        return (slot ? slot->nb : -1) == NbDisj && (!slot || MemeChaine(slot->Fic, FicDisj)) && dta.Fus.nb == NbFus &&
               MemeChaine(dta.Fus.Fic, FicFus);
    }
    bool Vaut(const TDtaCons& dta, const TRecCir& r) const
    {
        return Dta == &dta && Kind == r.DataSais.ProtBase && Calibre == r.DataForc.ProtCalibre &&
               Incc == r.DataForc.INCC && Tempo == r.CtrlX1.Tempo && MemeTexte(Fichier, r.CtrlX1.FicConst) &&
               MemeTexte(Ref, r.DataForc.RefInterne) && MemesFichiers(dta);
    }
};

// What the open scopes keep: the devices' requests and their curves. Both
// are emptied as the last scope closes, so that nothing read survives the
// work it was opened for (a file edited meanwhile is read again).
struct TDemandesLues {
    int Ouverts = 0;
    std::optional<QString> Dossier; // the catalogue folder, found once
    std::array<TDemandeLue, 4> Lues;
    int Suivante = 0;
    std::array<TCourbesLues, 4> Courbes;
    int CourbeSuivante = 0;

    void Vide()
    {
        Lues.fill(TDemandeLue{});
        Suivante = 0;
        for (TCourbesLues& c : Courbes) {
            c.Courbes = nullptr; // matches nothing
            c.Abaque.Chart.Clear();
            c.Abaque.Vide = true;
        }
        CourbeSuivante = 0;
        Dossier.reset();
    }
};

TDemandesLues& DemandesLues()
{
    thread_local TDemandesLues d;
    return d;
}

void LitCourbes(TCourbesLues& lues, const TCurveFiles& f, const TCurveRequest& r, double calibre,
                const TRecCir& rec, const QString& relais)
{
    lues.Data = GetProtGraphData(*f.Courbes, f.Folder, r, calibre);
    lues.Courbes = f.Courbes;
    lues.Dossier = f.Folder;
    lues.Demande = r;
    lues.Calibre = calibre;
    lues.Relais = relais;
    const bool named =
        lues.Data.HasCurve && lues.Data.Upper.Num > 0 && !lues.Data.Upper.Nom.text().trimmed().isEmpty();
    lues.Abaque.Construit(r.Kind, named ? lues.Data.Upper : TDataCourbe{}, CourbeRelais(f, rec, calibre), false);
}

// What the relay's curve depends on beyond the request (empty without relay).
QString CleRelais(const TRecCir& r)
{
    const int kind = r.DataSais.ProtBase;
    if (kind != 6 && kind != 8 && kind != 9)
        return QString();
    const QString relais = r.CtrlX1.RelaisTh.text().trimmed();
    if (relais.isEmpty())
        return QString();
    return relais + QChar(0x1f) + r.CtrlX1.FicDTH.text().trimmed() + QChar(0x1f) + r.DataForc.RefInterne.text() +
           QChar(0x1f) + QString::number(int(r.DataSais.CabContenu)) + QChar(0x1f) +
           QString::number(int(r.CtrlX1.ProtNeutre));
}

const TCourbesLues& CourbesProtection(const TCurveFiles& f, const TCurveRequest& r, double calibre,
                                      const TRecCir& rec)
{
    const QString relais = CleRelais(rec);
    TDemandesLues& d = DemandesLues();
    if (d.Ouverts == 0) {
        thread_local TCourbesLues seules;
        LitCourbes(seules, f, r, calibre, rec, relais);
        return seules;
    }
    for (const TCourbesLues& l : d.Courbes)
        if (l.Vaut(f, r, calibre, relais))
            return l;
    TCourbesLues& lues = d.Courbes[size_t(d.CourbeSuivante)];
    d.CourbeSuivante = (d.CourbeSuivante + 1) % int(d.Courbes.size());
    LitCourbes(lues, f, r, calibre, rec, relais);
    return lues;
}

// The curve request of the circuit's own device and, for a gG fuse, the
// conventional fusing current of its rating.
TDemandeLue DemandeAppareil(const TDtaCons& dta, const TRecCir& r)
{
    TDemandeLue l;
    l.Dta = &dta;
    l.Kind = r.DataSais.ProtBase;
    l.Fichier = r.CtrlX1.FicConst;
    l.Ref = r.DataForc.RefInterne;
    l.Calibre = r.DataForc.ProtCalibre;
    l.Incc = r.DataForc.INCC;
    l.Tempo = r.CtrlX1.Tempo;
    l.MarqueFichiers(dta);
    l.Ok = TrippingCurveRequest(r, dta, l.Demande, l.Rating);
    if (l.Ok && (l.Kind == 7 || l.Kind == 9)) {
        TFuseState state;
        const int n = IndexFusibleParCalibre(dta, state, {}, 7, QString(), false, l.Rating);
        if (const TTypgG* f = dta.Fus.At(n))
            l.I2 = f->I2;
    }
    return l;
}

const TDemandeLue& DemandeAppareilLue(const TDtaCons& dta, const TRecCir& r)
{
    TDemandesLues& d = DemandesLues();
    if (d.Ouverts == 0) {
        thread_local TDemandeLue seule;
        seule = DemandeAppareil(dta, r);
        return seule;
    }
    for (const TDemandeLue& l : d.Lues)
        if (l.Vaut(dta, r))
            return l;
    TDemandeLue& l = d.Lues[size_t(d.Suivante)];
    d.Suivante = (d.Suivante + 1) % int(d.Lues.size());
    l = DemandeAppareil(dta, r);
    return l;
}

// The project's curve files; while a scope is open, the catalogue folder is
// the one found at its first reading.
TCurveFiles FichiersCourbes(TProjectDocument& doc)
{
    TDemandesLues& d = DemandesLues();
    if (d.Ouverts == 0)
        return CurveFilesOf(doc);
    if (!d.Dossier)
        d.Dossier = CurveFilesOf(doc).Folder;
    return CurveFilesOf(doc, *d.Dossier);
}

// The time (s) given for a gG fuse below its conventional fusing current.
constexpr double kFusibleSansFusion = 10000;

// The time (s) of a device entered out of catalogue: its short-time delay
// and the 30 ms of its release.
double TempsHorsCatalogue(int tempoMs)
{
    return (tempoMs + 30) / 1000.0;
}

// The time on the circuit's own device; negative when nothing gives one.
double TempsAppareil(TProjectDocument& doc, const TRecCir& r, double current)
{
    const TCurveFiles files = FichiersCourbes(doc);
    const TDemandeLue* demande = files.Dta && files.Courbes ? &DemandeAppareilLue(*files.Dta, r) : nullptr;
    if (demande && demande->Ok) {
        // A gG fuse does not melt below its conventional fusing current.
        if (demande->I2 > current)
            return kFusibleSansFusion;
        const TCourbesLues& lues = CourbesProtection(files, demande->Demande, demande->Rating, r);
        if (!lues.Abaque.Vide)
            return lues.Abaque.Chart.GetATFonc(current / 1000);
    }
    // A breaker whose catalogue gives no curve: the generic curve of its settings.
    if (!IsBreakerKind(r.DataSais.ProtBase))
        return kTempsCoupureInconnu;
    TProtGraphData device;
    QString message;
    if (!GetProtGraphData(doc, r, device, false, false, true, message))
        return kTempsCoupureInconnu;
    TGraphData g;
    Prot2GraphData(device, g);
    TDataCourbe generic{};
    GraphData2DataCourbe(g, generic);
    TAbaque abaque;
    abaque.Construit(r.DataSais.ProtBase, generic, {}, true);
    return abaque.Vide ? kTempsCoupureInconnu : abaque.Chart.GetATFonc(current / 1000);
}

// The time on the upstream device of a circuit without one of its own.
double TempsAmont(const TCAmont& amont, double current)
{
    const int kind = amont.FData.ProtCCA;
    if (IsBreakerKind(kind) && (amont.FData.ModeChoixA == 3 || amont.DonCrbeTCMaxA.Num == 0))
        return TempsHorsCatalogue(amont.FTempoA);
    TAbaque abaque;
    abaque.Construit(kind, amont.DonCrbeTCMaxA, amont.DonCrbeRthMaxA, false);
    return abaque.Vide ? kTempsCoupureInconnu : abaque.Chart.GetATFonc(current / 1000);
}

} // namespace

TTempsCoupureScope::TTempsCoupureScope()
{
    ++DemandesLues().Ouverts;
    FOuvert = true;
}

TTempsCoupureScope::~TTempsCoupureScope()
{
    TDemandesLues& d = DemandesLues();
    if (FOuvert && --d.Ouverts == 0)
        d.Vide();
}

bool GetTempsCoupureArc(TProjectDocument& doc, const TRecCir& rec, int kind, bool fromBoard, double current,
                        double& seconds)
{
    seconds = kTempsCoupureInconnu;
    if (doc.FRecCan.IErrDon == 11)
        return false;
    TRecCir fromTab;
    if (fromBoard) {
        const TTRec& aval = doc.FRecFer.Aval;
        if (aval.recordType() != 26 && aval.recordType() != 28)
            return false;
        TabVersCirCourbe(aval.Tab, 1, fromTab);
    }
    const TRecCir& r = fromBoard ? fromTab : rec;
    const int own = r.DataSais.ProtBase;
    double t = kTempsCoupureInconnu;
    if (r.CtrlX1.ModeChoixProtec == 3 && OwnDevice(own) && !IsFuseKind(own)) {
        t = TempsHorsCatalogue(r.CtrlX1.Tempo);
    } else if (current > 0) {
        if (OwnDevice(own))
            t = TempsAppareil(doc, r, current);
        else if (const TCAmont* amont = doc.Amont(); amont && OwnDevice(amont->FData.ProtCCA))
            t = TempsAmont(*amont, current);
    }
    if (!(t >= 0))
        return false;
    // An earth fault under a residual-current device: at least its delay.
    if (kind == kTempsDefautTerre && r.DataSais.ProtUC != 6 && r.DataSais.ProtUC != 7) {
        TUpstreamRcd n, s;
        const TCAmont* amontN = doc.Amont();
        const TCAmont* amontS = doc.AmontS();
        if (amontN)
            n = {amontN->FData.ProtUCA, amontN->FSchemaA, amontN->FData.TpDiffA};
        if (amontS)
            s = {amontS->FData.ProtUCA, amontS->FSchemaA, amontS->FData.TpDiffA};
        const std::int16_t delay =
            GetTempoDiffAmont(r.DataSais.ProtUC, r.CtrlX1.zzTempoDiff, n, amontS ? &s : nullptr);
        t = std::max(t, delay / 1000.0);
    }
    seconds = t;
    return true;
}

void ChargeCourbesProtCir(TProjectDocument& doc, const TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    can.DonCrbeTCMax = can.DonCrbeTCMin = can.DonCrbeRthMax = can.DonCrbeRthMin = TDataCourbe{};
    can.DonCrbeI2t = can.DonCrbeIp = TDataCourbe{};
    const TCurveFiles files = CurveFilesOf(doc);
    if (!files.Dta || !files.Courbes)
        return;
    TCurveRequest request;
    double rating = 0;
    if (!TrippingCurveRequest(rec, *files.Dta, request, rating))
        return;
    const TProtGraphData g = GetProtGraphData(*files.Courbes, files.Folder, request, rating);
    if (g.HasCurve) {
        can.DonCrbeTCMax = g.Upper;
        can.DonCrbeTCMin = g.Lower;
    }
    if (!IsBreakerKind(rec.DataSais.ProtBase))
        return;
    int decl = -1, i2t = -1, ip = -1;
    GetNumCourbesDisj(rec.DataForc.RefInterne.text(), *files.Dta, rec.DataSais.ProtBase, decl, i2t, ip);
    auto lit = [&](int number, int kind, TDataCourbe& out) {
        if (number < 0)
            return;
        TCurveRequest r = request;
        r.CurveKind = kind;
        r.Number = number;
        TDataCourbe first{}, second{};
        if (LitProtFichier(*files.Courbes, files.Folder, r, first, second) > 0)
            out = first;
    };
    lit(i2t, 4, can.DonCrbeI2t);
    lit(ip, 5, can.DonCrbeIp);
}

} // namespace fer
