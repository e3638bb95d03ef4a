/*
 * Small rules used around a protective device: default settings, magnetic thresholds, standard
 * voltages, step and catalogue lookups, pole choice and logic selectivity checks. The functions
 * share no state; they work from their arguments and the loaded device data, which they only read.
 * Results go back as return values or through reference parameters. A lookup that finds nothing
 * answers with a neutral value such as 0, an empty text, "?" or the year 1900, which callers must
 * tell from a real result.
 */
#include "protection/protection_settings.h"

#include "catalogues/catalogue_header.h"
#include "helpers/protection_kinds.h"
#include "platform/dataset/real48.h"
#include "protection/breaker_slots.h"
#include "protection/magnetic_tolerances.h"
#include "protection/trip_steps.h"

#include <QFileInfo>
#include <cmath>

namespace fer {

namespace {

double Real(const Real48& r) { return platform::real48ToDouble(r.bytes); }

} // namespace

// Codes without a case, 3 among them, give 40.
int TemperatureDeCode(int code)
{
    switch (code) {
    case 1: return 20;
    case 2: return 30;
    case 4: return 50;
    case 5: return 60;
    case 6: return 70;
    default: return 40;
    }
}

// Several flags can be set at once; the order of the list, not the bit number, decides which is
// reported. Bits 1 and 3 together (flags 10) give 3. A flag outside the list gives 0, just as no
// flag does.
int CodeRejetPrincipal(std::uint32_t flags)
{
    for (int bit : {3, 5, 4, 12, 11, 1, 2, 6})
        if (flags & (1u << bit))
            return bit;
    return 0;
}

double GetINProt(int kind, double calibreDeclasse, double incc, double insur)
{
    if ((kind >= 2 && kind <= 4) || kind == 10)
        return calibreDeclasse;
    if (kind == 7 || kind == 19 || kind == 20)
        return incc;
    return insur;
}

// Curve codes 2 to 4 ignore the given threshold and derive it from the rating; the factors do not
// rise with the code. With code 4, a rating of 16 and a tolerance of 20 %, the threshold is 160
// and the result 128.
double GetIMagMinTol(const TDefVarSi& norme, double tolerance, int curveCode, int kind, double threshold, double rating)
{
    switch (curveCode) {
    case 2: threshold = rating * 5; break;
    case 3: threshold = rating * 3; break;
    case 4: threshold = rating * 10; break;
    default: break;
    }
    return threshold * (1 - GetTolMagPercent(norme, tolerance, kind) / 100);
}

// The highest magnetic setting that still trips on the smallest fault current, with the margin k.
// With Ic 1000, If 600 and k 1.2 the result is 500; an Ik3 of 480 lowers it to 400.
double GetIrmMinDisj(const TDefVarSi& norme, const TIrmInput& in)
{
    double k = in.K;
    if (k <= 0)
        k = GetKImag(norme, in.Kind);
    const bool breaker = IsBreakerKind(in.Kind);
    if (in.ProtKind == 15 && !breaker)
        return 0;
    // Without a breaker or a usable coefficient the current is returned undivided, which also
    // avoids a division by zero.
    if (!breaker || k <= 0)
        return in.Ic;
    double value;
    // With one of these protection codes, the fault current If no longer limits the magnetic
    // setting.
    const bool rcd = (in.ProtUC >= 2 && in.ProtUC <= 5) || in.ProtUC == 7;
    if (in.If > 0 && !rcd && !in.NotPEA && in.Schema != 2)
        value = std::min(in.If, in.Ic) / k;
    else
        value = in.Ic / k;
    // The value is already divided by k, so it is multiplied back to compare currents with
    // currents.
    if (in.Ik3 > 0 && in.Ik3 < k * value)
        value = in.Ik3 / k;
    return value;
}

// Only settings still at 0 are filled, so a given one survives. The order matters: incc copies
// insur after insur has received its own default.
void InitReglagesDefaut(int kind, bool automatic, int mode, double& incc, double& insur, double rating,
                        double fuseRating)
{
    if (!(mode == 3 || (automatic && kind != 15)))
        return;
    if (insur == 0)
        insur = kind == 8 || kind == 9 ? fuseRating : rating;
    if (incc == 0)
        incc = insur;
}

// The flags are not in code order: codes 2, 3, 4 and 5 read flags 2, 1, 0 and 3. Another code is
// refused whatever the value.
bool VerifReglagePossible(int code, double value, const bool flags[4], double min, double max)
{
    bool allowed;
    switch (code) {
    case 2: allowed = flags[2]; break;
    case 3: allowed = flags[1]; break;
    case 4: allowed = flags[0]; break;
    case 5: allowed = flags[3]; break;
    default: return false;
    }
    return allowed && DansPlageVariantTol(min, max, value);
}

// Windows include their bounds and some overlap, so the first match wins and the table order
// matters: 430 falls in the windows of both 400 and 440 and gives 400. A voltage outside them is
// only rounded, 127.4 giving 127.
double GetTensionNormalisee(double u)
{
    struct Window {
        double lo, hi, standard;
    };
    static constexpr Window kWindows[] = {{209.52, 231, 230}, {219.05, 241.5, 230}, {228.57, 252, 230},
                                          {361.90, 399, 400}, {380.95, 420, 400},   {395.24, 435.75, 400},
                                          {419.05, 462, 440}, {476.19, 525, 500},   {571.43, 630, 600},
                                          {628.57, 693, 660}, {657.14, 724.5, 660}, {952.38, 1050, 1000}};
    for (const Window& w : kWindows)
        if (u >= w.lo && u <= w.hi)
            return w.standard;
    return std::nearbyint(u);
}

// Absent values (0) count as 1, so on alternating current they lead to type 2. Type 3 needs both
// ranges at once: a = 0.8 with b = 2 gives 3, but a = 1 with b = 2 gives 4.
int GetTypeDeclDemarrage(bool directCurrent, double a, double b)
{
    if (a <= 0)
        a = 1;
    if (b < 1)
        b = 1;
    if (directCurrent)
        return 0;
    if (b <= 1.5 && a >= 0.95)
        return 2;
    if (b > 1.5 && b <= 3 && a >= 0.65 && a < 0.95)
        return 3;
    return 4;
}

bool IsAFDPossible(int receiver, int kind)
{
    return kind >= 2 && kind <= 4 && receiver != 1 && receiver != 8 && receiver != 9;
}

// Only the last extension is dropped, so for "ab.c.dug" the character is "c".
QString DernierCarNomFichier(const QString& fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    return base.isEmpty() ? QString() : base.right(1);
}

// The file is not opened: its extension picks one of the headers already loaded, so the year is
// that of the loaded data even if the name differs.
int GetAnneeFicProt(const TDtaCons& dta, const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    const TEnTeteDis* h = nullptr;
    if (ext == QLatin1String("dug"))
        h = &dta.Dis.Entete;
    else if (ext == QLatin1String("dmi") || ext == QLatin1String("dmd"))
        h = &dta.Pdj.Entete;
    else if (ext == QLatin1String("dmt"))
        h = &dta.Djm.Entete;
    else if (ext == QLatin1String("dst"))
        h = &dta.Dma.Entete;
    if (!h)
        return 1900;
    const int year = AnneeEnteteDis(*h);
    return year > 0 ? year : 1900;
}

// Afterwards a primary step is 0 only if its fine step was 0 too. The pairs (0, 4) and (2, 3)
// become (4, 0) and (2, 3).
void DeplaceCransVides(double& prim1, double& fine1, double& prim2, double& fine2)
{
    if (prim1 == 0) {
        prim1 = fine1;
        fine1 = 0;
    }
    if (prim2 == 0) {
        prim2 = fine2;
        fine2 = 0;
    }
}

// On failure `value` keeps what the caller put in it.
bool ReglagesCransLRi(TCrans* crans, double primary, double fine, double& value)
{
    if (!crans || primary <= 0)
        return false;
    const TTabCransPas* t = crans->TableOf(ccLRi);
    if (!t || t->Unite.compare(QLatin1String("A"), Qt::CaseInsensitive) != 0 || t->TabCrans.empty())
        return false;
    // The step number of an ampere table is the position of its value.
    const int at = int(primary);
    // Positions count from 1. A primary of 0.5 passes the first test but truncates to 0 and is
    // refused here; 2.7 reads the second value.
    if (at < 1 || at > int(t->TabCrans.size()))
        return false;
    value = t->TabCrans[size_t(at - 1)];
    (void)fine;
    return true;
}

namespace {

// Returns the first entry that reaches the current, in list order, which is the smallest only if
// the list rises. Numbers start at 1, so 0 means none.
int IndexOfRelayFuse(const TConsSlot<TypaMTh>& slot, double current)
{
    for (int n = 1; n <= slot.nb; ++n)
        if (const TypaMTh* r = slot.At(n); r && Real(r->Iemax) >= current)
            return n;
    return 0;
}

} // namespace

int IndexG1tParCalibre(const TDtaCons& dta, double current) { return IndexOfRelayFuse(dta.G1t, current); }

int IndexAMtParCalibre(const TDtaCons& dta, double current) { return IndexOfRelayFuse(dta.AMt, current); }

// Only the first digit of the class counts, and it may stand anywhere in the coordination number:
// class -20 looks for "2", which 120 also contains.
int IndexRelaisThermique(const TDtaCons& dta, int tripClass, double current)
{
    const QString digits = QString::number(std::abs(tripClass));
    if (digits.isEmpty())
        return 0;
    const QChar first = digits.at(0);
    for (int n = 1; n <= dta.Dth.nb; ++n) {
        const TypDth* r = dta.Dth.At(n);
        if (r && Real(r->Iemax) >= current && QString::number(r->noCoord).contains(first))
            return n;
    }
    return 0;
}

QString GetTexteCodeListe(const QStringList& lines, int code)
{
    // The equals sign belongs to the key, so that code 1 does not match a line starting with
    // "12=".
    const QString key = QString::number(code) + u'=';
    for (const QString& line : lines)
        if (line.startsWith(key))
            return line.mid(key.size());
    return QStringLiteral("?");
}

// Settles a breaker's pole code against those offered, falling back on the preference list in its
// order. A result of 0 means that no code suits.
std::uint8_t ChoixPoleDansEnsemble(int kind, std::uint8_t wanted, const std::set<std::uint8_t>& offered, int classValue,
                                   const TPoleList& preference, bool halfNeutral)
{
    if (!IsBreakerKind(kind))
        return wanted;
    // This must come before the switch, where the half-neutral request changes the outcome of the
    // four-pole cases.
    if (classValue >= 3)
        halfNeutral = false;
    const auto isOffered = [&](std::uint8_t c) { return offered.count(c) > 0; };
    const auto firstOffered = [&](int from) -> std::uint8_t {
        for (int i = from; i <= 8; ++i)
            if (const std::uint8_t c = preference[size_t(i - 1)]; c != 0 && isOffered(c))
                return c;
        return 0;
    };
    switch (wanted) {
    case pc2P1D:
    case pc2P2D: return isOffered(wanted) ? wanted : firstOffered(1);
    case pc4P4D:
    case pc4P3D:
    case pc4P3DNsup:
        // A half-neutral request has no fallback: either this one code is both preferred and
        // offered, or the answer is 0.
        if (halfNeutral)
            return IsInTab8(preference, pc4P3DN2) && isOffered(pc4P3DN2) ? std::uint8_t(pc4P3DN2) : std::uint8_t(0);
        return isOffered(wanted) ? wanted : firstOffered(1);
    // When half neutral is requested the code is kept without checking the offer. Otherwise the
    // search starts at the second preference, and the code is kept only if preferences 2 to 8 are
    // empty.
    case pc4P3DN2: {
        if (halfNeutral)
            return wanted;
        bool any = false;
        for (int i = 2; i <= 8; ++i)
            any = any || preference[size_t(i - 1)] != 0;
        return any ? firstOffered(2) : wanted;
    }
    default: return wanted;
    }
}

// Finds a device's internal reference again from its joined family texts, poles and rating. A
// header whose format type is not 1 yields no candidate, hence an empty text.
QString MajRefInterneProtDoc(const TDtaCons& dta, const TEnTeteDis& header, int kind, const QString& families,
                             std::uint8_t pole, double rating, const QString& current)
{
    const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, kind);
    if (!slot)
        return {};
    // Kinds 10 and 17 are stored under technologies 6 and 7; without this mapping their entries
    // would never match.
    const int techno = kind == 10 ? 6 : (kind == 17 ? 7 : kind);
    const double r = ArrondiPuissance10(-3, 0, rating);
    QStringList candidates;
    for (int n = 1; n <= slot->nb && header.FormatType == 1; ++n) {
        const TTypDIS* d = slot->At(n);
        if (!d || d->RefCoupure.text().trimmed().isEmpty())
            continue;
        const QString joined = d->RefCoupure.text().trimmed() + d->RefDecl.text().trimmed() + d->RefDR.text().trimmed();
        TPoleFlags flags{};
        for (int i = 0; i < 8; ++i)
            flags[size_t(i)] = d->Poles.at(i + 1);
        const bool sameFamily = joined.compare(families, Qt::CaseInsensitive) == 0 && d->Technologie == techno;
        if (sameFamily && d->Calibre == r && IsPoleDisponible(flags, pole))
            candidates << d->RefInterne.text();
        // Files list each family by rising rating, one family after the other:
        // a larger rating ends the search only within the family looked for.
        if (sameFamily && d->Calibre > rating)
            break;
    }
    // The current reference wins while it is still a candidate; otherwise the first match in file
    // order is taken.
    for (const QString& c : candidates)
        if (c.trimmed().compare(current.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    return candidates.isEmpty() ? QString() : candidates.first();
}

// Completes missing times, then checks them. With an opening time of 0, t = 50 and neither t2 nor
// t3 given, o is 30, T3 becomes 31 and T2 100: no message, and selectivity is possible because 100
// >= 50 + 31.
TSelLogicResult VerifTempsSelLogique(int tDeclench, double t, double tempoDiff, double t2, double t3)
{
    TSelLogicResult r;
    const double o = tDeclench == 0 ? 30 : tDeclench;
    // The differential delay can only lengthen t, never shorten it.
    if (tempoDiff > 0 && o + tempoDiff >= t)
        t = o + tempoDiff;
    if (t <= 0)
        return r;
    const double d3 = t3 > 0 ? t3 : std::trunc(o * 1.05);
    t3 = d3;
    if (t2 <= 0)
        t2 = 2 * t;
    r.T2 = t2;
    r.T3 = t3;
    const auto ms = [](double v) { return QString::number(qint64(std::trunc(v))); };
    if (t2 < t + d3 - o) {
        r.Message =
            QString::fromUtf8("Sélectivité logique: T2 doit être > T total de fonctionnement disjoncteur (%1 ms).")
                .arg(ms(t));
        r.IsError = true;
    } else if (o >= t3) {
        r.Message =
            QString::fromUtf8("Sélectivité logique: T3 doit être > T d'ouverture du disjoncteur (%1 ms).").arg(ms(d3));
        r.IsError = true;
    } else if (2 * t < t3) {
        r.Message = QString::fromUtf8("Sélectivité logique: T3 ne doit pas être supérieur à T2 (%1 ms)").arg(ms(2 * t));
        r.IsError = true;
    } else if (t2 != 2 * t) {
        r.Message = QString::fromUtf8("Sélectivité logique: T2 est différent du temps préconisé par le fabricant");
    }
    // This test is separate from the messages: in the same example, a given T2 of 60 brings only
    // the advisory message, yet Possible is false since 60 < 81.
    r.Possible = t2 >= t + t3 && o < t3;
    return r;
}

bool IsSelLogicPossibleFiles(const QString& fileAval, const QString& fileAmont, int typeSelLogic, bool markSCH,
                             int tempoMin, int tempoMax)
{
    // An "a" just before a dot is dropped, so "xa.dug" and "x.dug" count as the same device file.
    const auto stem = [](QString f) {
        f.replace(QLatin1String("a."), QLatin1String("."), Qt::CaseInsensitive);
        return QFileInfo(f).completeBaseName();
    };
    if (fileAval.isEmpty() || stem(fileAval).compare(stem(fileAmont), Qt::CaseInsensitive) != 0)
        return false;
    if (typeSelLogic != 1 && typeSelLogic != 2)
        return false;
    // A marked device also needs a real delay range reaching above 30: 0 to 50 passes, 0 to 30
    // does not.
    if (markSCH)
        return tempoMax > tempoMin && tempoMax > 30;
    return true;
}

double GetIbInterrupteur(int kind, int boardKind, double ibc, double incc, double insur, double kSurC, bool& warnSum)
{
    // Cleared first, so the caller's flag never keeps an earlier result on the paths that do not
    // set it.
    warnSum = false;
    if ((kind >= 10 && kind <= 16) || kind == 18) {
        warnSum = boardKind == 7 || boardKind == 11 || boardKind == 16 || (boardKind >= 18 && boardKind <= 20);
        return ibc;
    }
    // A factor of 0 counts as 1 to avoid dividing by zero. With insur 100 and a factor of 1.25,
    // kind 2 gives 80.
    const double k = kSurC != 0 ? kSurC : 1;
    if (kind == 7 || kind == 19 || kind == 20)
        return incc / k;
    // Kind 7 lies in this range but has already returned above with incc, so the order of the two
    // tests matters.
    if ((kind >= 1 && kind <= 9) || kind == 17)
        return insur / k;
    return ibc;
}

QString SwitchRatingSumText()
{
    return QString::fromUtf8(
        "Assurez vous que le calibre de l'interrupteur est ≥ à la somme des calibres des "
        "protections contre les surcharges, situées en aval de cet interrupteur.");
}

} // namespace fer
