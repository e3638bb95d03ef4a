/*
 * Decides what the source dialog may offer, what it corrects in a record and when it may close, as
 * free functions that keep no state between calls. In the masks a set bit refuses the value of
 * that number: the mask builders gather the refusals, then CabModePermis and PremiereValeurPermise
 * bring a stored value back to a permitted one. Others fill or correct a TRecSource in place, or
 * work out a power, a section or a fuse rating from plain values. Natures and standards are
 * compared as bare numbers, so these must keep matching the codes stored in the records.
 */
#include "sources/source_form_rules.h"

#include "helpers/misc_helpers.h"
#include "platform/files/open_file.h"
#include "records/curve_record.h"
#include "records/recup_don_tab.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace fer::genform {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// A decimal text read whatever the separator.
double LitDecimal(const QString& texte, bool* ok)
{
    QString t = texte.trimmed();
    t.replace(u',', u'.');
    return t.toDouble(ok);
}

} // namespace

// Keeps a touch-voltage code only if the nature offers it, and otherwise falls back to the first
// code of that nature. A source with code 2 that becomes a battery (nature 8) gets 3, since direct
// current knows only 3 and 4.
uint8_t ULMaxiDeLaSource(uint8_t ulMaxi, uint8_t nature)
{
    const bool dc = nature == 8;
    const bool offered = dc ? (ulMaxi == 3 || ulMaxi == 4) : (ulMaxi == 1 || ulMaxi == 2);
    return offered ? ulMaxi : dc ? 3 : 1;
}

bool EstNatureAmont(uint8_t nature) { return nature == 3 || nature == 4 || nature == 8; }

bool EstGroupeA(int codeNorme) { return (codeNorme >= 1 && codeNorme <= 80) || (codeNorme >= 200 && codeNorme <= 220); }

bool HTApplicable(uint8_t nature, int codeNorme) { return nature == 1 && !EstGroupeA(codeNorme); }

bool NormeAvecSourceVitale(int codeNorme)
{
    switch (codeNorme) {
    case 104:
    case 107:
    case 110:
    case 119:
    case 120:
    case 121:
        return true;
    default:
        return codeNorme >= 228 && codeNorme <= 233;
    }
}

// Shared by the cap on the harmonic rate and by HarmoniquesDeLaNorme, so a code added here changes
// both at once.
bool EstNormeC15100Actuelle(int codeNorme)
{
    return codeNorme == 122 || codeNorme == 123 || codeNorme == 234 || codeNorme == 235;
}

// The whole reference must match, apart from case and outer spaces. An edition absent from this
// list makes DefautsEnregistrementIncomplet reset Trans to 0.
bool EstReferenceC15500(const QString& refIk)
{
    static const QStringList k{QStringLiteral("C15 500 (2015)"), QStringLiteral("C15 500 (2018)"),
                               QStringLiteral("C15 500 (2020)"), QStringLiteral("C15 500 (2025)"),
                               QStringLiteral("C15 500 (2026)")};
    return k.contains(refIk.trimmed(), Qt::CaseInsensitive);
}

// Builds the refusals in layers that only add bits, so no later rule can permit again what an
// earlier one refused.
TMasque MasqueNature(TContenu contenu, uint8_t nature, uint8_t oldNature, const TNaturesPermises& p)
{
    TMasque m = 0;
    if (p.projetAvecCircuits) {
        // Nature 6 in a project with circuits refuses every other nature from 1 to 8, unless
        // protTabN is 1. The other natures refuse only 5, 6 and 7 here.
        if (nature == 6) {
            if (p.protTabN != 1)
                m = Bit(1) | Bit(2) | Bit(3) | Bit(4) | Bit(5) | Bit(7) | Bit(8);
        } else {
            m = Bit(5) | Bit(6) | Bit(7);
        }
    }
    const int a = int(contenu);
    // Both the old and the new nature are tested, so a change to or from a battery does not add
    // this refusal of nature 2.
    if (oldNature != 8 && nature != 8 && (a == 5 || a == 6 || a == 8 || a == 9))
        m |= Bit(2);
    if (p.secours || (nature != 8 && !p.c15100France))
        m |= Bit(5) | Bit(6) | Bit(7);
    if (!p.batterieAutorisee)
        m |= Bit(8);
    return m;
}

TMasque MasqueCaractSource(uint8_t nature, int codeNorme, uint8_t couplage)
{
    TMasque m = 0;
    if (nature == 1) {
        m |= Bit(3);
        if (EstGroupeA(codeNorme))
            m |= Bit(4) | Bit(5);
        if (couplage == 4)
            m |= Bit(1);
    } else if (nature == 2) {
        m |= Bit(2) | Bit(4) | Bit(5);
    }
    return m;
}

// Bits 1 and 4 are never set here, and CabModePermis relies on that for its replacement values.
TMasque MasqueCabMode(uint8_t nature, bool familleTorsade, bool cenelec, TContenu contenu)
{
    TMasque m = 0;
    if (nature == 6)
        m |= Bit(8);
    if (familleTorsade || !cenelec)
        m |= Bit(5) | Bit(6);
    const int a = int(contenu);
    const bool avecPE = a == 1 || a == 2 || a == 5 || a == 7 || a == 9 || a == 11;
    if (a == 7 || !avecPE)
        m |= Bit(2);
    return m;
}

// Mode 2 falls back to 1, and any other refused mode to 4. The second test runs on the result of
// the first, so 2 still ends at 4 if the mask refuses 1 as well. The bound of 64 keeps the bit
// shift within range.
uint8_t CabModePermis(TMasque masque, uint8_t cabMode)
{
    if (cabMode < 64 && (masque & Bit(cabMode)) && cabMode == 2)
        cabMode = 1;
    if (cabMode < 64 && (masque & Bit(cabMode)))
        cabMode = 4;
    return cabMode;
}

// Keeps the value when it is in range and permitted, otherwise takes the lowest permitted one.
// With bits 1 and 2 set and a range of 1 to 5, a value of 2 becomes 3. If the whole range is
// refused the value comes back unchanged, so the result is not proof of permission.
uint8_t PremiereValeurPermise(TMasque masque, uint8_t valeur, int bas, int haut)
{
    if (valeur >= bas && valeur <= haut && !(masque & Bit(valeur)))
        return valeur;
    for (int v = bas; v <= haut; ++v)
        if (!(masque & Bit(v)))
            return uint8_t(v);
    return valeur;
}

QString LibellePage(const QString& nom)
{
    if (nom == QLatin1String("TSReseauHT"))
        return QStringLiteral("Réseau HT");
    if (nom == QLatin1String("TSSource"))
        return QStringLiteral("Source");
    if (nom == QLatin1String("TSImpedances"))
        return QStringLiteral("Complément");
    if (nom == QLatin1String("TSVital"))
        return QStringLiteral("Critique/Sécurité");
    if (nom == QLatin1String("TSPertesJoule"))
        return QStringLiteral("Pertes Joule");
    if (nom == QLatin1String("TSTabAval"))
        return QStringLiteral("Tableau aval");
    return {};
}

bool PageVisible(const QString& nom, uint8_t nature, int codeNorme, bool champsActifs)
{
    if (nom == QLatin1String("TSReseauHT"))
        return nature == 1 && champsActifs;
    if (nom == QLatin1String("TSSource") || nom == QLatin1String("TSImpedances"))
        return true;
    if (nom == QLatin1String("TSVital"))
        return NormeAvecSourceVitale(codeNorme) && (nature == 2 || nature == 3 || nature == 4 || nature == 8);
    // "Pertes Joule" is never shown; "Tableau aval" is listed by its board's pages.
    return false;
}

// Fills the fields a new or older record leaves unset. The result is true when the motor
// contribution was reset, which happens for a new record or one whose ContribMot was 1.
bool DefautsEnregistrementIncomplet(TRecSource& s, bool nouvelle, const QString& refIk)
{
    // Written as a negation so that a NaN is replaced too; the CosPhi test below does the same.
    if (!(s.KCompl > 0))
        s.KCompl = 1.0f;
    // The factor follows CoefDes with the same pair of values as AppliqueFs: 0.8 for 2, otherwise
    // 1.0.
    if (s.KDesequil == 0)
        s.KDesequil = s.CoefDes == 2 ? 0.8 : 1.0;
    if (s.RatioIn == 0)
        s.RatioIn = 100.0f;
    bool zeroKVA = false;
    if (nouvelle || s.ContribMot == 1) {
        s.ContribMot = 0;
        zeroKVA = true;
    }
    if (nouvelle || !EstReferenceC15500(refIk))
        s.Trans = 0;
    if (nouvelle)
        s.PSource = 0;
    if (nouvelle || !(s.CosPhi >= 0.1f) || s.CosPhi > 1.0f)
        s.CosPhi = 0.8f;
    return zeroKVA;
}

// Only the first entry of the list counts, with a 10 % margin. A first entry of 440 puts the
// threshold at about 400 V, so 380 V warns and 410 V does not. An unreadable entry gives no
// warning.
QString AvertissementIcuIcm(int16_t tension, const QStringList& liste)
{
    if (liste.isEmpty())
        return {};
    bool ok = false;
    const double premiere = liste.front().trimmed().toDouble(&ok);
    if (!ok || !(double(tension) < premiere / 1.1))
        return {};
    return QStringLiteral("Vérifiez les incidences de la tension %1 V sur les Icu et Icm des organes de coupure et de "
                          "protection.")
        .arg(tension);
}

TFermeture ControleFermeture(uint8_t nature, const QString& puissanceTexte, bool impedancesCompletes)
{
    const QString p = puissanceTexte.trimmed();
    const bool avecPuissance = !p.isEmpty() && p != QLatin1String("0");
    if (nature == 3 || nature == 8 || avecPuissance)
        return {};
    if (nature == 4) {
        if (impedancesCompletes)
            return {};
        return {false, QStringLiteral("Les caractéristiques R et/ou X sont incomplètes dans le volet Complément.")};
    }
    // Every other nature needs its power: a refusal always says why.
    return {false, QStringLiteral("La puissance de la source n'est pas définie")};
}

// Gives the powers to list and the one to propose. For a record power of 300, the built-in list
// proposes 315.
TListePuissances BuildListePTransfo(uint8_t nature, uint8_t caractSource, int16_t pSource,
                                    const std::vector<int>& puissancesCatalogue)
{
    TListePuissances r;
    const auto propose = [&](const std::vector<int>& liste) {
        // The smallest power not below the record's, the first met on a tie.
        int best = -1;
        for (int p : liste)
            if (p >= pSource && (best < 0 || p < best))
                best = p;
        return best;
    };
    if (caractSource == 1 && (nature == 1 || nature == 2)) {
        if (nature == 1) {
            // The set only filters repeats; the catalogue's own order is kept.
            std::set<int> vues;
            for (int p : puissancesCatalogue)
                if (vues.insert(p).second)
                    r.puissances.push_back(p);
        } else {
            r.puissances = puissancesCatalogue;
        }
        const int best = propose(r.puissances);
        // When every catalogue power is below the record's, the last one listed is proposed, which
        // is the largest only if the catalogue is ascending.
        r.PUisN = best >= 0 ? best : (r.puissances.empty() ? 0 : r.puissances.back());
    }
    if (r.puissances.empty()) {
        r.puissances = {25, 50, 100, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000};
        const int best = propose(r.puissances);
        // Above 2000 nothing in the built-in list fits, and PUisN keeps the value it already had.
        if (best >= 0)
            r.PUisN = best;
    }
    return r;
}

QString TexteListe(const std::vector<int>& valeurs)
{
    QStringList l;
    for (int v : valeurs)
        l << QString::number(v);
    return l.join(QStringLiteral("\r\n"));
}

// Text that gives no number, or one below the floor of 12 V for a battery and 24 V otherwise,
// yields that floor. The upper clamp keeps the cast to 16 bits from wrapping: 40000 gives 32767.
int16_t TensionBTSaisie(const QString& texte, uint8_t nature)
{
    const int v0 = nature == 8 ? 12 : 24;
    bool ok = false;
    const int v = TrimToDigit(texte.trimmed()).toInt(&ok);
    if (!ok || v < v0)
        return int16_t(v0);
    return int16_t(std::min(v, 32767));
}

QString CheminFichierFusHT(const QString& repBase, const QString& ficFusHT)
{
    // Only a base name is taken: a stored folder or ".." never leaves Crb.
    QString nom = ficFusHT.trimmed();
    // Backslashes are converted before the cut, so a path written in the Windows manner also loses
    // its folders: "D:\x\F1.fsh" ends as Crb/F1.fsh.
    nom.replace(u'\\', u'/');
    nom = nom.section(u'/', -1);
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return {};
    // Only the last extension goes, so "a.b.fsh" keeps "a.b". A name made of an extension alone
    // becomes empty and is refused below.
    nom = QFileInfo(nom).completeBaseName();
    if (nom.isEmpty())
        return {};
    return QDir(repBase).filePath(QStringLiteral("Crb/") + nom + QStringLiteral(".fsh"));
}

// An unreadable file and an empty one both give an empty list. Bytes left after the last whole
// record are ignored.
QStringList LitCalibresFusHT(const QString& chemin)
{
    QStringList l;
    if (chemin.isEmpty())
        return l;
    QFile f(chemin);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return l;
    const QByteArray data = f.readAll();
    // One curve record per rating; the rating is its name, read within its field.
    for (qsizetype pos = 0; pos + qsizetype(sizeof(TDataCourbe)) <= data.size(); pos += sizeof(TDataCourbe)) {
        TDataCourbe rec;
        // The bytes are copied into a real record because the buffer gives no guarantee of
        // alignment. The file layout must therefore equal that of TDataCourbe in memory.
        std::memcpy(&rec, data.constData() + pos, sizeof rec);
        QString texte = rec.Nom.text().trimmed();
        // The texts are shown locale-free, with a point.
        texte.replace(u',', u'.');
        // Blank names are added as well, so an index in the list remains the index of the record
        // in the file.
        l << texte;
    }
    return l;
}

// Takes the first rating in list order that carries ib, hence the smallest only when the list
// ascends. Unreadable texts are skipped, and 0 means that none fits.
float PremierCalibreFusHT(const QStringList& calibres, float ib)
{
    for (const QString& c : calibres) {
        bool ok = false;
        const double v = LitDecimal(c, &ok);
        if (ok && v >= ib)
            return float(v);
    }
    return 0;
}

// A rating of 0 is accepted as it stands. Otherwise one below ib is raised to the first sufficient
// rating from index depuis on: with 10, 16 and 25 listed and ib at 14, an entry of 10 becomes 16.
// If none fits, the entry is returned unchanged.
float ValideCalibreFusHT(float saisi, const QStringList& calibres, int depuis, float ib)
{
    if (saisi == 0 || saisi >= ib)
        return saisi;
    for (int i = std::max(depuis, 0); i < calibres.size(); ++i) {
        bool ok = false;
        const double v = LitDecimal(calibres.at(i), &ok);
        if (ok && v >= ib)
            return float(v);
    }
    return saisi;
}

// The one tick box drives IBForce or CoefDes depending on the mode, and the field not chosen keeps
// its value. KDesequil follows the box in both modes.
void AppliqueFs(TRecSource& s, bool coche, bool surdimensionnement)
{
    if (surdimensionnement)
        s.IBForce = coche;
    else
        s.CoefDes = coche ? 2 : 1;
    s.KDesequil = coche ? 0.8 : 1.0;
}

// One differing field is enough. Numbers are compared exactly, without tolerance, after conversion
// to plain types.
bool ProtectionNormaleChangee(const TRecTab& avant, const TRecTab& apres)
{
    const TTabNSData& a = avant.NSData;
    const TTabNSData& b = apres.NSData;
    return a.FicConstTN.text() != b.FicConstTN.text() || bool(a.ProtecForceN) != bool(b.ProtecForceN) ||
           a.RefInterneN.text() != b.RefInterneN.text() || double(a.CalProtN) != double(b.CalProtN) ||
           float(a.InSurchProtN) != float(b.InSurchProtN) || float(a.INCCProtN) != float(b.INCCProtN) ||
           a.MagnetiqueNTab != b.MagnetiqueNTab || int(a.TempoTN) != int(b.TempoTN) ||
           int(a.TempoDiffTN) != int(b.TempoDiffTN) || double(a.IrDiffTN) != double(b.IrDiffTN);
}

// More than ten carriage returns means at least twelve entries when they are joined as in
// TexteListe.
bool ChoixNormeEnGrille(const QString& liste) { return liste.count(QLatin1Char('\r')) > 10; }

// Moves the harmonic type to one the standard accepts. Type 3 becomes 5 with a rate of 46 under
// the current C15-100 codes; elsewhere types above 3 return to 1 and the rate is left alone.
void HarmoniquesDeLaNorme(int codeNorme, uint8_t& typeHarmoniq, uint8_t& tauxHarmo)
{
    if (EstNormeC15100Actuelle(codeNorme)) {
        if (typeHarmoniq == 3) {
            typeHarmoniq = 5;
            tauxHarmo = 46;
        }
    } else if (typeHarmoniq > 3) {
        typeHarmoniq = 1;
    }
}

// Without a set maximum the upper bound is 10 below the admissible temperature: 90 gives 80.
std::pair<int, int> BornesTemperatureAmbiante(int tempAmbMin, int tempAmbMax, int tempMaxAdm)
{
    return {tempAmbMin, tempAmbMax > 0 ? tempAmbMax : tempMaxAdm - 10};
}

// Natures 3 and 4 derive the power from current and voltage, the others from unit power times the
// maximum number of sources. At 100 A and 400 V, a three-phase supply gives 69 and any other 40.
int ContributionMoteursMax(const TRecSource& s)
{
    if (s.NatSource != 3 && s.NatSource != 4)
        return int(s.PSource) * int(s.NbSourceMax);
    double k = 1.0;
    switch (s.NatureAlim) {
    case TContenu::tc3PT:
    case TContenu::tc3PNT:
    case TContenu::tc3P:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN:
        k = kSqrt3;
        break;
    default:
        break;
    }
    return int(std::lround(double(s.INTransfo) * k * double(s.UTransfo) / 1000.0));
}

// Unset times become 200 before the two are compared, so a maximum of 150 with no minimum ends as
// 150 for both. With the row hidden the minimum is 0, and the maximum is 200 except for natures 5
// to 7, where it is 0.
void TempsProtectionHT(TRecSource& s, bool rangeeVisible)
{
    if (rangeeVisible) {
        if (s.TFoncHTMax <= 0)
            s.TFoncHTMax = 200;
        if (s.TFoncHTMin <= 0)
            s.TFoncHTMin = 200;
        if (s.TFoncHTMax < s.TFoncHTMin)
            s.TFoncHTMin = s.TFoncHTMax;
        return;
    }
    s.TFoncHTMax = s.TFoncHTMin = 0;
    if (s.NatSource < 5 || s.NatSource > 7)
        s.TFoncHTMax = 200;
}

TSpoContrainte SectionSpoContrainte(const TSpoDonnees& d)
{
    TSpoContrainte r;
    int n = d.force ? std::max<int>(d.nombre, 1) : 1;
    // Without a material factor there is no section to find.
    if (!(d.k > 0)) {
        r.nombre = uint8_t(n);
        return r;
    }
    const double i2t = d.tMs / 1000.0 * d.ik * d.ik;
    const double s = std::sqrt(i2t / (d.k * d.k));
    const double limite = d.force ? d.limiteForce : d.limiteAuto;
    const int nMax = d.force ? 12 : 8;
    double sn = s / n;
    bool ok = false;
    if (d.force) {
        ok = s < limite;
    } else {
        while (true) {
            if (sn < limite) {
                ok = true;
                break;
            }
            // The count may reach 9, one past the unforced maximum of 8, which ends the loop and
            // makes the test below refuse the result.
            if (n >= 9)
                break;
            ++n;
            sn = s / n;
        }
    }
    if (ok && n <= nMax && std::isfinite(sn)) {
        // Without a cable catalogue there is no listed section to give.
        if (d.getSection) {
            double sec = d.getSection(sn);
            // The minimum is itself looked up again, so that the section given is still one
            // returned by the catalogue.
            if (sec < d.minimum)
                sec = d.getSection(d.minimum);
            r.section = float(sec);
        }
        r.accepte = true;
    }
    r.nombre = uint8_t(n);
    return r;
}

// The drive letter is removed before the dot names are tested, so that "C:.." is also reduced to
// an empty name.
QString NomFichierSimple(const QString& nom)
{
    QString n = nom.trimmed();
    n.replace(u'\\', u'/');
    n = n.section(u'/', -1);
    // A drive letter without a separator ("C:name").
    if (n.size() >= 2 && n.at(1) == u':' && n.at(0).isLetter())
        n = n.mid(2);
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return {};
    return n;
}

// Only the size is checked, not the content: the file must hold at least one whole TRecupDonTab.
bool DonneesCollables(const QString& fichier)
{
    if (fichier.isEmpty())
        return false;
    QFile f(fichier);
    return platform::OpenFile(f, QIODevice::ReadOnly) && f.size() >= qint64(sizeof(TRecupDonTab));
}

// The suffix is cut before the limit of 25 characters is applied; the other way round, a long name
// would keep a piece of it. The flag pointer may be null.
QString NomTableauRaccord(const QString& entree, bool* nouveau)
{
    static const QString kSuffixe = QStringLiteral(" (Nouveau tableau)");
    const int i = entree.indexOf(kSuffixe);
    if (nouveau)
        *nouveau = i >= 0;
    return (i >= 0 ? entree.left(i) : entree).left(25);
}

} // namespace fer::genform
