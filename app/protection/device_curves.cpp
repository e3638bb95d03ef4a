#include "helpers/protection_kinds.h"
#include "protection/device_curves.h"

#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_files.h"
#include "protection/breaker_slots.h"
#include "protection/curve_check.h"
#include "protection/device_files.h"
#include "helpers/data_file_faults.h"

#include "platform/files/file_stamp.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <utility>

namespace fer {

namespace {

struct TCurveFileRead {
    platform::FileStamp Stamp;
    QByteArray Bytes;
    QStringList Avertissements;
    int Count = 0;
};

bool IsEmpty(const TPointCourbe& p) { return p.x == 0 || p.y == 0; }

bool IsValidPoint(const TPointCourbe& p) { return p.x > 0 && p.y > 0; }

double TextValue(const QString& text)
{
    bool ok = false;
    const double v = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The band's bounds of a semiconductor fuse from its own curve: as in the
// files, the first (bound 0) the lower one, the second the upper one.
void ToleranceFromCurve(const TDataCourbe& match, TDataCourbe& first, TDataCourbe& second)
{
    const double p = match.TolTInst >= 1 && match.TolTInst <= 99 ? match.TolTInst / 100.0 : 0.1;
    first = match;
    second = match;
    for (int i = 1; i <= 12; ++i) {
        TPointCourbe a = first.PtData.at(i), b = second.PtData.at(i);
        a.x -= p * match.PtData.at(i).x;
        b.x += p * match.PtData.at(i).x;
        first.PtData.set(i, a);
        second.PtData.set(i, b);
    }
    second.MinMax = 1;
}

} // namespace

QString CurveFileName(const QString& deviceFile)
{
    const int dot = deviceFile.lastIndexOf(u'.');
    return (dot >= 0 ? deviceFile.left(dot) : deviceFile) + QStringLiteral(".crb");
}

namespace {

std::mutex& NoticesGuard()
{
    static std::mutex guard;
    return guard;
}

QStringList& Notices()
{
    static QStringList notices;
    return notices;
}

bool& NoticedLost()
{
    static bool lost = false;
    return lost;
}

void Notice(const QString& text, bool fileLost)
{
    const std::lock_guard lock(NoticesGuard());
    NoticedLost() = NoticedLost() || fileLost;
    // Bounded: texts nobody takes (outside a calculation) do not pile up.
    // What lost curves first: it explains the circuit's state.
    if (!Notices().contains(text) && Notices().size() < 100) {
        if (fileLost)
            Notices().prepend(text);
        else
            Notices() << text;
    }
}

QString DeviceFileText(const QString& deviceFile)
{
    return QStringLiteral("les appareils du fichier %1 n'ont pas de courbes").arg(deviceFile);
}

} // namespace

QStringList TakeCurveFileNotices(bool* curvesLost)
{
    const std::lock_guard lock(NoticesGuard());
    if (curvesLost)
        *curvesLost = NoticedLost();
    NoticedLost() = false;
    return std::exchange(Notices(), {});
}

namespace {

// Whether `held` is CurveFileName(deviceFile) in any letter case, told
// without building that name (every curve reading asks first).
bool IsCurveFileOf(const QString& held, const QString& deviceFile)
{
    const qsizetype dot = deviceFile.lastIndexOf(u'.');
    const QStringView stem = dot >= 0 ? QStringView(deviceFile).left(dot) : QStringView(deviceFile);
    const QStringView extension = u".crb";
    return held.size() == stem.size() + extension.size() &&
           QStringView(held).left(stem.size()).compare(stem, Qt::CaseInsensitive) == 0 &&
           QStringView(held).mid(stem.size()).compare(extension, Qt::CaseInsensitive) == 0;
}

} // namespace

int ChargeFicCourbes(TCourbesEnMemoire& curves, const QString& folder, const QString& deviceFile)
{
    if (!curves.NomFichierCrbes.isEmpty() && IsCurveFileOf(curves.NomFichierCrbes, deviceFile))
        return 1;
    // Without a folder nothing is read: the name need not be built.
    if (folder.isEmpty())
        return 0;
    const QString name = CurveFileName(deviceFile);
    if (!TCatalogueFiles::IsPlainFileName(name))
        return 0;
    // The file of that name in the folder, else of that name in another letter case.
    QString path = QDir(folder).filePath(name);
    platform::FileStamp stamp = platform::fileStamp(path);
    if (!stamp.regular) {
        // What stands under the name but cannot be read is named with what it is.
        if (const QString refusal = platform::StandingFileRefusal(path); !refusal.isEmpty()) {
            const QString text = QStringLiteral("Le fichier de courbes %1 ne peut pas être lu (%2) : %3.")
                                     .arg(QDir::toNativeSeparators(path), refusal, DeviceFileText(deviceFile));
            Notice(text, true);
            ReportDataFileFault(text);
            return 0;
        }
        path = CatalogueFilePath(folder, name);
        if (path.isEmpty()) {
            // A device file whose curve file went.
            if (TCatalogueFiles::IsPlainFileName(deviceFile) && !CatalogueFilePath(folder, deviceFile).isEmpty()) {
                const QString text = QStringLiteral("Le fichier de courbes %1 est introuvable : %2.")
                                         .arg(QDir::toNativeSeparators(QDir(folder).filePath(name)),
                                              DeviceFileText(deviceFile));
                Notice(text, true);
            }
            return 0;
        }
        stamp = platform::fileStamp(path);
    }
    // The files read so far are kept while the file on the disk keeps its
    // stamp: one curve file at a time in memory, yet the circuits and their
    // upstream devices name several in turn.
    static std::mutex guard;
    static QHash<QString, TCurveFileRead> read;
    // What a file as it stands was found to hold goes once to the program's
    // output; each circuit that meets it is still told.
    static QHash<QString, platform::FileStamp> toldOnOutput;
    const std::lock_guard lock(guard);
    TCurveFileRead r;
    const auto kept = read.constFind(path);
    if (kept != read.constEnd() && kept->Stamp == stamp && stamp.settled) {
        r = *kept;
    } else {
        r.Stamp = stamp;
        r.Count = ChargeFichierEnMemoire(path, kCurveRecordSize, r.Bytes);
        const QString shown = QDir::toNativeSeparators(path);
        if (r.Bytes.isEmpty())
            r.Avertissements << QStringLiteral("Le fichier de courbes %1 est vide ou illisible : %2.")
                                    .arg(shown, DeviceFileText(deviceFile));
        else if (r.Bytes.size() % kCurveRecordSize != 0)
            r.Avertissements << QStringLiteral("Le fichier de courbes %1 s'arrête au milieu d'une courbe : la "
                                               "courbe %2 est écartée.")
                                    .arg(shown)
                                    .arg(r.Bytes.size() / kCurveRecordSize + 1);
        // A damaged curve keeps its place (the curves after it keep their
        // numbers) but no search finds it; it is told once, as the file loads.
        r.Avertissements << EcarteCourbesEndommagees(r.Bytes, path);
        const bool tell = !r.Avertissements.isEmpty() && toldOnOutput.value(path) != stamp;
        if (tell) {
            if (toldOnOutput.size() >= 64)
                toldOnOutput.clear();
            toldOnOutput.insert(path, stamp);
        }
        for (const QString& w : std::as_const(r.Avertissements)) {
            if (tell)
                qWarning("%s", qPrintable(w));
            Notice(w, r.Bytes.isEmpty());
            // A damaged data file of the program: a run without a user ends on it.
            ReportDataFileFault(w);
        }
        if (read.size() >= 64)
            read.clear();
        // An unreadable, empty or freshly written file is read again the next time.
        if (r.Bytes.isEmpty() || !stamp.settled)
            read.remove(path);
        else
            read.insert(path, r);
    }
    curves.Avertissements = r.Avertissements;
    // A file without curves is looked at again by the next circuit (and told again).
    curves.NomFichierCrbes = r.Bytes.isEmpty() ? QString() : name;
    curves.TabCourbes = r.Bytes;
    return r.Count;
}

int CurveCount(const TCourbesEnMemoire& curves) { return int(curves.TabCourbes.size() / kCurveRecordSize); }

bool CurveAt(const TCourbesEnMemoire& curves, int n, TDataCourbe& curve)
{
    if (n < 0 || n >= CurveCount(curves))
        return false;
    std::memcpy(static_cast<void*>(&curve), curves.TabCourbes.constData() + qsizetype(n) * kCurveRecordSize,
                sizeof curve);
    return true;
}

int VoltageClass(int kind, int curveKind, double u)
{
    if (IsFuseKind(kind) && curveKind == 4) {
        if (u <= 250)
            return 250;
        if (u <= 440)
            return 440;
        if (u <= 550)
            return 550;
        if (u <= 725)
            return 725;
        return 1000;
    }
    if (u > 240 && u <= 415)
        return 400;
    if (u > 200 && u <= 240)
        return 230;
    if (u > 499 && u <= 690)
        return 660;
    return 1000;
}

namespace {

// The fields of a curve record that a search compares, read in place: a
// search copies the whole record only once it is found.
struct TCurveHead {
    TCurveHead(const TCourbesEnMemoire& curves, int n)
        : Bytes(curves.TabCourbes.constData() + qsizetype(n) * kCurveRecordSize)
    {
        std::memcpy(&Num, Bytes + offsetof(TDataCourbe, Num), sizeof Num);
        std::memcpy(&MinMax, Bytes + offsetof(TDataCourbe, MinMax), sizeof MinMax);
        std::memcpy(&TypCrbe, Bytes + offsetof(TDataCourbe, TypCrbe), sizeof TypCrbe);
        std::memcpy(&fnc, Bytes + offsetof(TDataCourbe, fnc), sizeof fnc);
    }
    QString Nom() const
    {
        ShortString<30> nom;
        std::memcpy(static_cast<void*>(&nom), Bytes + offsetof(TDataCourbe, Nom), sizeof nom);
        return nom.text();
    }

    const char* Bytes;
    std::int32_t Num = 0, MinMax = 0, TypCrbe = 0, fnc = 0;
};

} // namespace

int LitProtFichier(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& r, TDataCourbe& first,
                   TDataCourbe& second)
{
    first = TDataCourbe{};
    second = TDataCourbe{};
    const QString name = QString(r.NameText).replace(u',', u'.');
    const int vclass = VoltageClass(r.Kind, r.CurveKind, r.Voltage);
    if (ChargeFicCourbes(curves, folder, r.File) <= 0)
        return 0;
    const int k = r.CurveKind;
    const bool semi = r.Kind >= 18 && r.Kind <= 20;
    const auto matches = [&](const TCurveHead& c, int pos) {
        if (r.Number != -1) {
            if (c.Num != r.Number)
                return false;
            if (k == 4 || k == 5)
                return c.TypCrbe == vclass && c.fnc == k;
            return c.MinMax == pos && (c.TypCrbe <= r.Delay || c.TypCrbe == 1);
        }
        if (IsFuseKind(r.Kind) && k == 4)
            return c.Nom() == name && (semi || c.TypCrbe == vclass) && c.fnc == k;
        if (semi && k == 11)
            return TextValue(name) <= TextValue(c.Nom()) && c.fnc == k;
        return c.Nom() == name && c.MinMax == pos && (k == 0 || c.fnc == k);
    };
    const auto find = [&](int pos, TDataCourbe& out) {
        const int count = CurveCount(curves);
        for (int n = 0; n < count; ++n)
            if (matches(TCurveHead(curves, n), pos)) {
                CurveAt(curves, n, out);
                return n + 1;
            }
        return 0;
    };
    // A curve missing from a file whose damaged curves were set aside (or
    // that was cut short): the damage may have taken it. A curve that the
    // device names by its number and the file does not hold: the file is
    // shorter than its device file says (cut between two curves).
    // Whether the file holds a curve of the device's number and kind at all
    // (a tripping curve of the pair's position `pos`, -1 for either): a curve
    // of that number only for another delay or voltage class is no gap.
    const auto numberHeld = [&](int pos) {
        const int count = CurveCount(curves);
        for (int n = 0; n < count; ++n) {
            const TCurveHead c = TCurveHead(curves, n);
            if (c.Num == r.Number && c.fnc == k && (k != 0 || pos < 0 || c.MinMax == pos))
                return true;
        }
        return false;
    };
    // `pos`: the pair's position sought (-1: the first curve).
    const auto missing = [&](const QString& what, int pos) {
        const bool damaged = !curves.Avertissements.isEmpty();
        const bool named = r.Number > 0 && !numberHeld(pos);
        if (!((k == 0 || k == 4 || k == 5) && (damaged || named)))
            return;
        const QString curve = r.Number != -1 ? QStringLiteral("n° %1").arg(r.Number) : name;
        const QString text = damaged
                                 ? QStringLiteral("La courbe %1 est introuvable dans le fichier de courbes endommagé %2 : "
                                                  "l'appareil n'a pas de courbe %3.")
                                       .arg(curve, curves.NomFichierCrbes, what)
                                 : QStringLiteral("Le fichier de courbes %1 est incomplet : la courbe %2 que nomme le "
                                                  "fichier d'appareils %3 y manque, l'appareil n'a pas de courbe %4.")
                                       .arg(curves.NomFichierCrbes, curve, r.File, what);
        Notice(text, true);
        if (!damaged)
            ReportDataFileFault(text);
    };
    TDataCourbe match{};
    const int at = find(0, match);
    if (at == 0) {
        missing(k == 0   ? QStringLiteral("de déclenchement")
                : k == 4 ? QStringLiteral("de contrainte thermique (I²t)")
                         : QStringLiteral("de courant crête limité"),
                -1);
        return 0;
    }
    first = match;
    if (k != 0) {
        second = match;
        if (r.Kind == 6 || r.Kind == 10)
            second.MinMax = 1;
        return at;
    }
    // The second bound of the tripping band.
    const auto fromNeighbour = [&] {
        const int companion = at >= 4 ? at - 2 : (at >= 2 ? at - 1 : at);
        CurveAt(curves, companion - 1, second);
    };
    if (r.Kind == 8 || r.Kind == 16) {
        fromNeighbour();
        return at;
    }
    if (semi) {
        ToleranceFromCurve(match, first, second);
        return at;
    }
    const bool companionKind = (r.Kind >= 1 && r.Kind <= 7) || r.Kind == 9 || r.Kind == 10 || r.Kind == 17;
    if (companionKind || r.Association) {
        if (find(1, second) > 0)
            return at;
        if (r.Kind == 7 || r.Kind == 9) {
            fromNeighbour();
            return at;
        }
        missing(QStringLiteral("de déclenchement (second bord de sa bande)"), 1);
        second = TDataCourbe{};
        return 0;
    }
    return at;
}

void ScaleCurvePoints(TDataCourbe& curve, double kx, double ky)
{
    for (int i = 1; i <= 12; ++i) {
        TPointCourbe p = curve.PtData.at(i);
        p.x *= kx;
        p.y *= ky;
        curve.PtData.set(i, p);
    }
}

bool IsCourbeValide(const TDataCourbe& curve)
{
    for (int i = 1; i <= 12; ++i)
        if (IsValidPoint(curve.PtData.at(i)))
            return true;
    return false;
}

double InterpoleLogLog(double y1, double y2, double x1, double x2, double x)
{
    if (y1 <= 0 || y2 <= 0 || x1 <= 0 || x2 <= 0 || x <= 0)
        return y1;
    const double lx1 = std::log10(x1), lx2 = std::log10(x2);
    if (!(lx2 - lx1 > 1e-10))
        return y1;
    const double ly1 = std::log10(y1), ly2 = std::log10(y2);
    const double y = std::pow(10.0, ly1 - (ly1 - ly2) * (std::log10(x) - lx1) / (lx2 - lx1));
    return std::isfinite(y) ? y : y1;
}

int DernierPointCourbe(const TDataCourbe& curve, int index)
{
    if (index < 1 || index > 12)
        return 0;
    const TPointCourbe p = curve.PtData.at(index);
    for (int i = index - 1; i >= 1; --i) {
        const TPointCourbe q = curve.PtData.at(i);
        if (q.x != p.x || q.y != p.y)
            return i;
    }
    return 0;
}

namespace {

// A value read on a curve as the single-precision result it is given as; one
// beyond that range (a damaged curve extended far along a steep segment) is
// no reading.
float EnSimple(double v)
{
    return std::isfinite(v) && std::fabs(v) <= double(std::numeric_limits<float>::max()) ? float(v) : -1.0f;
}

} // namespace

float InterpolePoints12(int first, int last, const TDataCourbe& curve, double x)
{
    if (first <= 0)
        first = 1;
    if (last <= 0 || last > 12)
        last = 12;
    if (first > 12)
        return -1;
    int start = 0;
    for (int i = first; i <= 12; ++i)
        if (IsValidPoint(curve.PtData.at(i))) {
            start = i;
            break;
        }
    if (start == 0)
        return -1;
    if (last < start)
        start = 2;
    if (IsEmpty(curve.PtData.at(last))) {
        int l = 12;
        while (l >= 1 && !IsValidPoint(curve.PtData.at(l)))
            --l;
        last = l < 1 || l < start ? 12 : l;
    }
    if (IsEmpty(curve.PtData.at(start)) || IsEmpty(curve.PtData.at(last)) || last < start)
        return -1;
    const TPointCourbe s = curve.PtData.at(start);
    const TPointCourbe e = curve.PtData.at(last);
    if (start == last)
        return EnSimple(s.y);
    if (x > e.x) {
        const int prev = DernierPointCourbe(curve, last);
        if (prev < 1)
            return EnSimple(e.y);
        const TPointCourbe p = curve.PtData.at(prev);
        return EnSimple(InterpoleLogLog(p.y, e.y, p.x, e.x, x));
    }
    for (int i = start; i <= last; ++i) {
        const TPointCourbe p = curve.PtData.at(i);
        if (p.y == 0)
            return EnSimple(curve.PtData.at(i - 1 >= 1 ? i - 1 : 1).y);
        if (p.x < x)
            continue;
        if (i == start)
            return EnSimple(s.y);
        const int prev = DernierPointCourbe(curve, i);
        if (prev < 1)
            return EnSimple(p.y);
        const TPointCourbe q = curve.PtData.at(prev);
        return EnSimple(InterpoleLogLog(q.y, p.y, q.x, p.x, x));
    }
    return EnSimple(e.y);
}

double GetValeurCourbeFusible(TCourbesEnMemoire& curves, const QString& folder, int kind, const QString& file,
                              bool firstBound, double current, double rating)
{
    if (!IsFuseKind(kind) || current <= 0 || rating <= 0)
        return -1;
    TCurveRequest r;
    r.Kind = kind;
    r.File = file;
    r.CurveKind = 0;
    r.NameText = QString::number(rating, 'g', 15);
    TDataCourbe a, b;
    if (LitProtFichier(curves, folder, r, a, b) <= 0)
        return -1;
    return InterpolePoints12(1, 12, firstBound ? a : b, current);
}

double CourantLimiteProt(const TDataCourbe& curve, double maxKA, double prospectiveKA)
{
    const double first = curve.PtData.at(1).y;
    double limited = maxKA;
    if (first != 0 && first < prospectiveKA) {
        // A curve without a valid point there limits nothing (the reading's −1
        // is no current).
        const float read = InterpolePoints12(0, 0, curve, prospectiveKA);
        if (read >= 0)
            limited = std::min<double>(read, maxKA);
    }
    return limited * 1000;
}

const TTypDIS* DisjoncteurParRef(const TDtaCons& dta, int kind, const QString& ref)
{
    const int at = IndexOfRefProt(kind, dta, ref);
    const TConsSlot<TTypDIS>* slot = BreakerSlot(dta, kind);
    return slot && at > 0 ? slot->At(at) : nullptr;
}

void GetNumCourbesDisj(const QString& ref, const TDtaCons& dta, int kind, int& decl, int& i2t, int& ip)
{
    decl = i2t = ip = -1;
    const TTypDIS* d = DisjoncteurParRef(dta, kind, ref);
    if (!d)
        return;
    decl = d->CrbesDecl;
    i2t = d->CrbesI2t;
    ip = d->CrbesIp;
}

} // namespace fer
