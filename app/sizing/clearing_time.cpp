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

#include "platform/files/disk_lookups.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace fer {

namespace {

bool OwnDevice(int kind)
{
    return kind != 0 && !(kind >= 11 && kind <= 15);
}

// Two texts that point at the same units, of the same length, are the same
// text: a QString's units are shared between its copies and never written
// while shared (a copy about to change gets units of its own first), so the
// comparison of the pointers is sound, and answers for the usual case of a
// kept copy of the very text asked about.
[[gnu::always_inline]] inline bool MemesUnites(const QString& a, const QString& b)
{
    return a.size() == b.size() && a.constData() == b.constData();
}

// Two texts equal.
[[gnu::always_inline]] inline bool MemeChaine(const QString& a, const QString& b)
{
    return MemesUnites(a, b) || a == b;
}

// The same, and a kept text found equal to another copy shares that copy's
// units from then on: the next comparison with it answers at once.
inline bool MemeChainePartagee(QString& kept, const QString& asked)
{
    if (MemesUnites(kept, asked))
        return true;
    if (kept != asked)
        return false;
    kept = asked;
    return true;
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
    std::uint64_t Lecture = 0; // which reading filled the entry, 0 none
    // A breaker's let-through energy and peak curves, read at the first asking.
    std::optional<TDataCourbe> I2t, Ip;
    // The reading told nothing of its curve file (found, loaded, sound): the
    // same reading again tells nothing either, and the entry may serve the
    // rest of the run.
    bool Durable = false;
    // The times read on the chart at the currents asked: a sizing asks the
    // same device at the same currents again and again. A current has one
    // place, found from its bits; a newer current takes the place over.
    // The places are few, about as many as the currents of a circuit, so
    // that they stay in the processor's nearest memory: a run asks a device
    // that many circuits share at hundreds of currents, and a place among
    // enough for them all, fetched from farther memory, costs more than the
    // chart read again. A place holds for the chart it was read on (its
    // Tour): forgetting the times is starting the next tour.
    struct TTempsLu {
        double Courant = std::numeric_limits<double>::quiet_NaN(); // equal to no current
        double Secondes = 0;
        std::uint32_t Tour = 0;
    };
    static constexpr int kBitsPlaces = 6;
    std::vector<TTempsLu> Temps; // 2^kBitsPlaces places once a time was read
    std::uint32_t Tour = 1;

    void OublieTemps()
    {
        if (++Tour == 0) { // every place stamped again before a stamp comes back
            Temps.assign(Temps.size(), TTempsLu{});
            Tour = 1;
        }
    }
    // The chart's time at `current` (A), read once for each current kept.
    double TempsA(double current)
    {
        if (Temps.empty())
            Temps.resize(size_t(1) << kBitsPlaces);
        std::uint64_t bits = 0;
        std::memcpy(&bits, &current, sizeof bits);
        TTempsLu& lu = Temps[size_t(((bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15ull) >> (64 - kBitsPlaces))];
        if (lu.Tour == Tour && lu.Courant == current)
            return lu.Secondes;
        const double t = Abaque.Chart.GetATFonc(current / 1000);
        lu = TTempsLu{current, t, Tour};
        return t;
    }

    // `relais`: what the relay's curve depends on beyond the request. The
    // request's own file is the entry's (its curve file follows from it).
    // The curve store is compared by its address: it is the document's own
    // (one per document), and the entries are kept only for the work of one
    // document (TDemandesLues below), which outlives them.
    bool Vaut(const TCurveFiles& f, const TCurveRequest& r, double calibre, const QString& relais) const
    {
        return Courbes == f.Courbes && Calibre == calibre && Demande.Kind == r.Kind && Demande.Number == r.Number &&
               Demande.CurveKind == r.CurveKind && Demande.Delay == r.Delay &&
               Demande.Association == r.Association && Demande.Voltage == r.Voltage && Demande.Setting == r.Setting &&
               MemeChaine(Demande.File, r.File) && MemeChaine(Demande.NameText, r.NameText) &&
               MemeChaine(Relais, relais) && MemeChaine(Dossier, f.Folder);
    }
};

// A device with a separate thermal relay.
bool AvecRelais(int kind)
{
    return kind == 6 || kind == 8 || kind == 9;
}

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
    float Incc = 0, Insur = 0;
    std::int16_t Tempo = 0;
    bool Ok = false;
    TCurveRequest Demande;
    double Rating = 0;
    double I2 = -1; // A, -1 none
    int NumI2t = -1, NumIp = -1; // a breaker's let-through energy and peak curves, -1 none
    // The files in memory the request was found in.
    QString FicDisj, FicFus;
    int NbDisj = 0, NbFus = 0;
    // The curves last found for the request (an entry of the scope's curves
    // and the reading that filled it), for a device without a separate
    // relay, whose curves follow from the request alone.
    int Courbe = -1;
    std::uint64_t Lecture = 0;

    void MarqueFichiers(const TDtaCons& dta)
    {
        const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, Kind);
        FicDisj = slot ? slot->Fic : QString();
        NbDisj = slot ? slot->nb : -1;
        FicFus = dta.Fus.Fic;
        NbFus = dta.Fus.nb;
    }
    bool MemesFichiers(const TDtaCons& dta)
    {
        const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, Kind);
        return (slot ? slot->nb : -1) == NbDisj && (!slot || MemeChainePartagee(FicDisj, slot->Fic)) &&
               dta.Fus.nb == NbFus && MemeChainePartagee(FicFus, dta.Fus.Fic);
    }
    // The device files are compared by their address (the document's own,
    // as the curve store above) and by the file names and counts each slot
    // holds (a slot loaded again from another file).
    bool Vaut(const TDtaCons& dta, const TRecCir& r)
    {
        return Dta == &dta && Kind == r.DataSais.ProtBase && Calibre == r.DataForc.ProtCalibre &&
               Incc == r.DataForc.INCC && Insur == r.DataForc.INSUR && Tempo == r.CtrlX1.Tempo && MemeTexte(Fichier, r.CtrlX1.FicConst) &&
               MemeTexte(Ref, r.DataForc.RefInterne) && MemesFichiers(dta);
    }
};

// What the open scopes keep: the devices' requests and their curves. The
// rule of what holds, in one place:
// - an entry serves only while a scope is open, and only the asking that
//   matches it (TDemandeLue::Vaut, TCourbesLues::Vaut; the curves a request
//   found last, CourbesGardees);
// - the first scope to open empties everything, unless an earlier scope of
//   the same calculation run (the same platform::DiskLookupScope epoch) kept
//   it (Ouvre);
// - the last scope to close empties everything, so that nothing read
//   survives the work it was opened for (a file edited meanwhile is read
//   again), except within a calculation run, which takes the files as they
//   stood at its start: there the requests and the curves whose reading told
//   nothing (Durable) are kept for the next scope of the run (Ferme).
struct TDemandesLues {
    int Ouverts = 0;
    bool DossierTrouve = false; // the catalogue folder found by the open scopes
    std::array<TDemandeLue, 16> Lues;
    int Suivante = 0;
    int Derniere = 0; // the request last asked for, looked at first
    std::array<TCourbesLues, 16> Courbes;
    int CourbeSuivante = 0;
    TCurveFiles Fichiers; // the project's curve files, the folder found once
    std::uint64_t Lectures = 0; // never reset: a stamp outlives no entry
    // The run (the disk-lookup epoch) the entries were kept for, 0 none.
    std::uint64_t Epoque = 0;

    static void Oublie(TCourbesLues& c)
    {
        if (c.Lecture == 0 && c.Courbes == nullptr)
            return; // nothing kept
        c.Courbes = nullptr; // matches nothing
        c.Lecture = 0;
        c.Durable = false;
        c.Abaque.Chart.Clear();
        c.Abaque.Vide = true;
        c.OublieTemps();
        c.I2t.reset();
        c.Ip.reset();
    }
    void Vide()
    {
        Lues.fill(TDemandeLue{});
        Suivante = 0;
        Derniere = 0;
        for (TCourbesLues& c : Courbes)
            Oublie(c);
        CourbeSuivante = 0;
        DossierTrouve = false;
        Fichiers = TCurveFiles{};
        Epoque = 0;
    }
    // As the last scope closes within a run: the requests (found in the
    // device files, which the run takes as they stood) and the curves whose
    // reading told nothing are kept for the next circuits; the folder is
    // found again.
    void GardePourLeCalcul()
    {
        for (TCourbesLues& c : Courbes)
            if (!c.Durable)
                Oublie(c);
        DossierTrouve = false;
        Fichiers.Dta = nullptr;
        Fichiers.Courbes = nullptr;
    }
    void Ouvre()
    {
        if (Ouverts++ != 0)
            return;
        const std::uint64_t run = platform::DiskLookupScope::epoch();
        if (run == 0 || run != Epoque)
            Vide();
        Epoque = run;
    }
    void Ferme()
    {
        if (--Ouverts != 0)
            return;
        if (Epoque != 0 && Epoque == platform::DiskLookupScope::epoch())
            GardePourLeCalcul();
        else
            Vide();
    }
    // The curves a request without relay found last, while they still hold
    // what it found (none otherwise): the same reading of the same store and
    // folder.
    TCourbesLues* CourbesGardees(const TDemandeLue& demande, const TCurveFiles& f, const TRecCir& rec)
    {
        if (Ouverts == 0 || demande.Courbe < 0 || AvecRelais(rec.DataSais.ProtBase))
            return nullptr;
        TCourbesLues& l = Courbes[size_t(demande.Courbe)];
        return l.Lecture == demande.Lecture && l.Courbes == f.Courbes && MemeChaine(l.Dossier, f.Folder) ? &l
                                                                                                       : nullptr;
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
    lues.OublieTemps();
    lues.I2t.reset();
    lues.Ip.reset();
    // A relay's curve comes from other files; a curve file missing, damaged
    // or in another file's place is told at every reading.
    lues.Durable = relais.isEmpty() && !AvecRelais(r.Kind) && f.Courbes->Avertissements.isEmpty() &&
                   !f.Courbes->NomFichierCrbes.isEmpty() &&
                   f.Courbes->NomFichierCrbes.compare(CurveFileName(r.File), Qt::CaseInsensitive) == 0;
}

// What the relay's curve depends on beyond the request (empty without relay).
QString CleRelais(const TRecCir& r)
{
    if (!AvecRelais(r.DataSais.ProtBase))
        return QString();
    const QString relais = r.CtrlX1.RelaisTh.text().trimmed();
    if (relais.isEmpty())
        return QString();
    return relais + QChar(0x1f) + r.CtrlX1.FicDTH.text().trimmed() + QChar(0x1f) + r.DataForc.RefInterne.text() +
           QChar(0x1f) + QString::number(int(r.DataSais.CabContenu)) + QChar(0x1f) +
           QString::number(int(r.CtrlX1.ProtNeutre));
}

// The curves of the device's request, read again unless a scope keeps them:
// the last few protections read are kept, a sizing alternating between a
// circuit's device and its upstream one. A request without relay goes
// straight to the curves it found last while they hold what it found.
TCourbesLues& CourbesCherchees(TDemandesLues& d, const TCurveFiles& f, TDemandeLue& demande,
                                                 const TRecCir& rec)
{
    const TCurveRequest& r = demande.Demande;
    const double calibre = demande.Rating;
    const bool sansRelais = !AvecRelais(rec.DataSais.ProtBase);
    if (d.Ouverts == 0) {
        thread_local TCourbesLues seules;
        LitCourbes(seules, f, r, calibre, rec, CleRelais(rec));
        return seules;
    }
    const QString relais = CleRelais(rec);
    int n = -1;
    for (int i = 0; i < int(d.Courbes.size()) && n < 0; ++i)
        if (d.Courbes[size_t(i)].Vaut(f, r, calibre, relais))
            n = i;
    if (n < 0) {
        n = d.CourbeSuivante;
        d.CourbeSuivante = (d.CourbeSuivante + 1) % int(d.Courbes.size());
        TCourbesLues& lues = d.Courbes[size_t(n)];
        LitCourbes(lues, f, r, calibre, rec, relais);
        lues.Lecture = ++d.Lectures;
    }
    TCourbesLues& lues = d.Courbes[size_t(n)];
    if (sansRelais) {
        demande.Courbe = n;
        demande.Lecture = lues.Lecture;
    }
    return lues;
}

// The same, the curves found last by a request without relay looked at in place first.
inline TCourbesLues& CourbesProtection(TDemandesLues& d, const TCurveFiles& f, TDemandeLue& demande,
                                       const TRecCir& rec)
{
    if (TCourbesLues* gardees = d.CourbesGardees(demande, f, rec))
        return *gardees;
    return CourbesCherchees(d, f, demande, rec);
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
    l.Insur = r.DataForc.INSUR;
    l.Tempo = r.CtrlX1.Tempo;
    l.MarqueFichiers(dta);
    l.Ok = TrippingCurveRequest(r, dta, l.Demande, l.Rating);
    if (l.Ok && IsBreakerKind(l.Kind)) {
        int decl = -1;
        GetNumCourbesDisj(r.DataForc.RefInterne.text(), dta, l.Kind, decl, l.NumI2t, l.NumIp);
    }
    if (l.Ok && (l.Kind == 7 || l.Kind == 9)) {
        TFuseState state;
        const int n = IndexFusibleParCalibre(dta, state, {}, 7, QString(), false, l.Rating);
        if (const TTypgG* f = dta.Fus.At(n))
            l.I2 = f->I2;
    }
    return l;
}

// The request of the circuit's own device; the one asked for last is looked at first.
TDemandeLue& DemandeAppareilLue(TDemandesLues& d, const TDtaCons& dta, const TRecCir& r)
{
    if (d.Ouverts == 0) {
        thread_local TDemandeLue seule;
        seule = DemandeAppareil(dta, r);
        return seule;
    }
    if (d.Lues[size_t(d.Derniere)].Vaut(dta, r))
        return d.Lues[size_t(d.Derniere)];
    for (int i = 0; i < int(d.Lues.size()); ++i)
        if (i != d.Derniere && d.Lues[size_t(i)].Vaut(dta, r)) {
            d.Derniere = i;
            return d.Lues[size_t(i)];
        }
    d.Derniere = d.Suivante;
    d.Suivante = (d.Suivante + 1) % int(d.Lues.size());
    TDemandeLue& l = d.Lues[size_t(d.Derniere)];
    l = DemandeAppareil(dta, r);
    return l;
}

// The project's curve files; while a scope is open, the catalogue folder is
// the one found at its first reading. Inlined: every time asked asks first.
[[gnu::always_inline]] inline const TCurveFiles& FichiersCourbes(TDemandesLues& d, TProjectDocument& doc)
{
    if (d.Ouverts == 0) {
        thread_local TCurveFiles seuls;
        seuls = CurveFilesOf(doc);
        return seuls;
    }
    if (!d.DossierTrouve) {
        // The very text kept while it is the same: the curves kept compare it at once.
        const QString folder = CurveFilesOf(doc).Folder;
        if (folder != d.Fichiers.Folder)
            d.Fichiers.Folder = folder;
        d.DossierTrouve = true;
    }
    d.Fichiers.Dta = doc.FRecCan.DtaCons.get();
    d.Fichiers.Courbes = &doc.FRecCan.Courbes;
    return d.Fichiers;
}

// The time (s) given for a gG fuse below its conventional fusing current.
constexpr double kFusibleSansFusion = 10000;

// The time (s) of a device entered out of catalogue: its short-time delay
// and the 30 ms of its release.
double TempsHorsCatalogue(int tempoMs)
{
    return (tempoMs + 30) / 1000.0;
}

// The time on the generic curve of a breaker's settings, for a breaker whose
// catalogue gives no curve; negative when it has none. Out of line: its
// records would make the frame of every time asked a large one.
[[gnu::noinline]] double TempsGenerique(TProjectDocument& doc, const TRecCir& r, double current)
{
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

// The time on the circuit's own device; negative when nothing gives one.
[[gnu::always_inline]] inline double TempsAppareil(TProjectDocument& doc, const TRecCir& r, double current)
{
    TDemandesLues& d = DemandesLues();
    const TCurveFiles& files = FichiersCourbes(d, doc);
    TDemandeLue* demande = files.Dta && files.Courbes ? &DemandeAppareilLue(d, *files.Dta, r) : nullptr;
    if (demande && demande->Ok) {
        // A gG fuse does not melt below its conventional fusing current.
        if (demande->I2 > current)
            return kFusibleSansFusion;
        TCourbesLues& lues = CourbesProtection(d, files, *demande, r);
        if (!lues.Abaque.Vide)
            return lues.TempsA(current);
    }
    // A breaker whose catalogue gives no curve: the generic curve of its settings.
    if (!IsBreakerKind(r.DataSais.ProtBase))
        return kTempsCoupureInconnu;
    return TempsGenerique(doc, r, current);
}

// The time on the upstream device of a circuit without one of its own (out
// of line, as the generic curve above).
[[gnu::noinline]] double TempsAmont(const TCAmont& amont, double current)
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
    DemandesLues().Ouvre();
    FOuvert = true;
}

TTempsCoupureScope::~TTempsCoupureScope()
{
    if (FOuvert)
        DemandesLues().Ferme();
}

namespace {

// The time of a circuit's device, or of the upstream one for a circuit without
// one of its own.
[[gnu::always_inline]] inline bool TempsCoupureCir(TProjectDocument& doc, const TRecCir& r, int kind, double current,
                                                   double& seconds)
{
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

// The same for the device of the fed board, read into a circuit: out of line,
// so that the circuit's record is no part of the frame of every time asked.
[[gnu::noinline]] bool TempsCoupureTableau(TProjectDocument& doc, int kind, double current, double& seconds)
{
    const TTRec& aval = doc.FRecFer.Aval;
    if (aval.recordType() != 26 && aval.recordType() != 28)
        return false;
    TRecCir fromTab;
    TabVersCirCourbe(aval.Tab, 1, fromTab);
    return TempsCoupureCir(doc, fromTab, kind, current, seconds);
}

} // namespace

bool GetTempsCoupureArc(TProjectDocument& doc, const TRecCir& rec, int kind, bool fromBoard, double current,
                        double& seconds)
{
    seconds = kTempsCoupureInconnu;
    if (doc.FRecCan.IErrDon == 11)
        return false;
    if (fromBoard)
        return TempsCoupureTableau(doc, kind, current, seconds);
    return TempsCoupureCir(doc, rec, kind, current, seconds);
}

namespace {

// A let-through curve of the breaker's request from its curve file; empty
// (Num 0) when the file has none.
TDataCourbe CourbeLimitation(const TCurveFiles& files, const TCurveRequest& request, int number, int kind)
{
    TDataCourbe out{};
    if (number < 0)
        return out;
    TCurveRequest r = request;
    r.CurveKind = kind;
    r.Number = number;
    TDataCourbe first{}, second{};
    if (LitProtFichier(*files.Courbes, files.Folder, r, first, second) > 0)
        out = first;
    return out;
}

// The same through the curves a scope keeps: a device without relay whose
// curves were read before is not looked for again.
bool ChargeCourbesGardees(TProjectDocument& doc, const TRecCir& rec)
{
    TDemandesLues& d = DemandesLues();
    if (d.Ouverts == 0 || AvecRelais(rec.DataSais.ProtBase))
        return false;
    TRecCan& can = doc.FRecCan;
    const TCurveFiles& files = FichiersCourbes(d, doc);
    if (!files.Dta || !files.Courbes)
        return true;
    TDemandeLue& demande = DemandeAppareilLue(d, *files.Dta, rec);
    if (!demande.Ok)
        return true;
    TCourbesLues& lues = CourbesProtection(d, files, demande, rec);
    if (lues.Data.HasCurve) {
        can.DonCrbeTCMax = lues.Data.Upper;
        can.DonCrbeTCMin = lues.Data.Lower;
    }
    if (!IsBreakerKind(rec.DataSais.ProtBase))
        return true;
    if (!lues.I2t)
        lues.I2t = CourbeLimitation(files, demande.Demande, demande.NumI2t, 4);
    if (!lues.Ip)
        lues.Ip = CourbeLimitation(files, demande.Demande, demande.NumIp, 5);
    can.DonCrbeI2t = *lues.I2t;
    can.DonCrbeIp = *lues.Ip;
    return true;
}

} // namespace

void ChargeCourbesProtCir(TProjectDocument& doc, const TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    can.DonCrbeTCMax = can.DonCrbeTCMin = can.DonCrbeRthMax = can.DonCrbeRthMin = TDataCourbe{};
    can.DonCrbeI2t = can.DonCrbeIp = TDataCourbe{};
    if (ChargeCourbesGardees(doc, rec))
        return;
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
    can.DonCrbeI2t = CourbeLimitation(files, request, i2t, 4);
    can.DonCrbeIp = CourbeLimitation(files, request, ip, 5);
}

} // namespace fer
