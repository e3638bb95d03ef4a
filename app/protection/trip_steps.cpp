/*
 * Turns a breaker's list of setting steps into tables and moves a wanted setting onto a value the
 * device can take. RebuildStepsFile packs a tab-separated text into fixed-size records,
 * StepsOfMaker reads and caches them, and TCrans gathers those of one breaker into ten tables.
 * GetValues then picks a coarse table and perhaps a fine one and combines their results. It sets
 * the rounding direction and the bounds in members before calling the step methods, which read
 * them, so those methods depend on that order.
 */
#include "protection/trip_steps.h"

#include "platform/files/disk_lookups.h"
#include "platform/files/file_stamp.h"
#include "platform/files/open_file.h"
#include "platform/files/standing_file.h"
#include "platform/rtl/cp1252.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include "platform/files/save_file.h"
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace fer {

namespace {

constexpr double kScale7 = 1e7;

// The records of one manufacturer in a steps file's bytes.
std::vector<TFileCrans> RecordsOfMaker(const QByteArray& bytes, const QString& maker)
{
    std::vector<TFileCrans> out;
    // The condition leaves out an incomplete record at the end of the file. Copying each record
    // out avoids reading the struct through a pointer that may not be aligned for it.
    for (qsizetype at = 0; at + qsizetype(sizeof(TFileCrans)) <= bytes.size(); at += sizeof(TFileCrans)) {
        TFileCrans r;
        std::memcpy(static_cast<void*>(&r), bytes.constData() + at, sizeof r);
        if (r.IDFabricant.text().compare(maker, Qt::CaseInsensitive) == 0)
            out.push_back(r);
    }
    return out;
}

// A steps file as read: its bytes and the records of each manufacturer asked for.
struct TStepsFileRead {
    platform::FileStamp Stamp;
    QByteArray Bytes;
    QHash<QString, std::shared_ptr<const std::vector<TFileCrans>>> ByMaker;
};

// The records of a manufacturer in a steps file, kept with the file's bytes
// while the file keeps its stamp (the choice and the checks ask for the
// steps of device after device); none when the file cannot be read.
std::shared_ptr<const std::vector<TFileCrans>> StepsOfMaker(const QString& fileName, const QString& maker)
{
    // The cache is shared by all callers, hence the lock. Results are shared pointers to const
    // data, so records already handed out stay valid when an entry is replaced or the cache is
    // cleared.
    static std::mutex guard;
    static QHash<QString, TStepsFileRead> read;
    // The stamp is taken before the bytes are read: if the file changes in between, the kept stamp
    // no longer matches and the next call reads again.
    const platform::FileStamp stamp = platform::fileStamp(fileName);
    if (!stamp.exists) {
        platform::ReadableFileOrTold(fileName); // a link leading nowhere or round is named
        return nullptr;
    }
    const std::lock_guard lock(guard);
    const auto kept = read.find(fileName);
    if (kept != read.end() && kept->Stamp == stamp && stamp.settled) {
        // Another manufacturer of the same file is filtered from the kept bytes without reading
        // the disk. One with no records gives an empty list, not null, so the file still counts as
        // readable.
        auto& made = kept->ByMaker[maker];
        if (!made)
            made = std::make_shared<const std::vector<TFileCrans>>(RecordsOfMaker(kept->Bytes, maker));
        return made;
    }
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return nullptr;
    TStepsFileRead r{stamp, f.readAll(), {}};
    auto records = std::make_shared<const std::vector<TFileCrans>>(RecordsOfMaker(r.Bytes, maker));
    // Bounds the cache to 16 files by dropping it whole.
    if (read.size() >= 16)
        read.clear();
    // An unsettled stamp is not relied on: the result is returned but not kept, and an earlier
    // entry for the file is removed.
    if (stamp.settled) {
        r.ByMaker.insert(maker, records);
        read.insert(fileName, std::move(r));
    } else {
        read.remove(fileName);
    }
    return records;
}

// Rounds to 7 decimals: to the nearest, or up or down as decimal arithmetic
// does (a value already on the 7th decimal stays).
double Round7(double v, int direction = 0)
{
    const double scaled = v * kScale7;
    const double nearest = std::nearbyint(scaled);
    // Without this tolerance, 0.1 + 0.2, which is stored slightly above 0.3, could be raised to
    // 0.3000001 when rounding up.
    if (direction == 0 || std::fabs(scaled - nearest) < 1e-6)
        return nearest / kScale7;
    return (direction > 0 ? std::ceil(scaled) : std::floor(scaled)) / kScale7;
}

// Whole-number rounding up or down that ignores the noise of a division.
double RoundWhole(double v, bool up)
{
    // 0.3 / 0.1 comes out as 2.9999999999999996; it counts as 3 here, where a plain floor would
    // give 2.
    const double nearest = std::nearbyint(v);
    if (std::fabs(v - nearest) < 1e-9)
        return nearest;
    return up ? std::ceil(v) : std::floor(v);
}

// Columns count from 1, and a column past the end of a short row is treated as empty.
QString Field(const QStringList& fields, int n)
{
    // An empty field, or one holding a blank, reads "0".
    const QString f = n - 1 < fields.size() ? fields.at(n - 1) : QString();
    return f.isEmpty() || f.contains(u' ') ? QStringLiteral("0") : f;
}

} // namespace

int CodeOfCranName(const QString& name)
{
    // The order is the numbering: the first name gives 201 and the last 210, and Up and Down pass
    // that number to TableOf. A name inserted in the middle would shift the codes after it.
    static const char* const kNames[] = {"CranLRiFin", "CranLRi", "CranLRt",  "CranCRiFin", "CranCRi",
                                         "CranCRt",    "CranIns", "CranDDRi", "CranDDRt",   "CranLRtFin"};
    for (int i = 0; i < 10; ++i)
        if (name.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0)
            return 201 + i;
    return 0;
}

// Values are separated by bars and the list ends at the first empty part, so "1|2||3" gives 1 and
// 2. A part that is not a number becomes 0 and keeps its place.
std::vector<double> ParseChampCrans(const QString& text)
{
    std::vector<double> values;
    for (const QString& part : text.trimmed().split(u'|')) {
        if (part.isEmpty())
            break;
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        values.push_back(ok ? v : 0);
    }
    return values;
}

// Most significant bit first: 4 bits of 5 give "0101". Bits above the requested width are dropped.
QString IntToBin(int bits, unsigned number)
{
    QString s;
    for (int b = bits - 1; b >= 0; --b)
        s += (number >> b) & 1u ? u'1' : u'0';
    return s;
}

// The first value is the base and the others are what each switch adds. For {1, 0.1, 0.2} the
// values are 1, 1.1, 1.2 and 1.3 with labels 0, 1, 2 and 21, a label being the numbers of the
// closed switches, highest first. Entries follow the binary patterns and are not sorted, so they
// rise only if each weight is at least the sum of those before it. On failure both outputs are
// left empty.
bool BuildDipTable(const std::vector<double>& values, std::vector<double>& tab, std::vector<double>& switches)
{
    tab.clear();
    switches.clear();
    if (values.empty())
        return false;
    const int n = int(values.size()) - 1;
    if (n > kMaxDipSwitches)
        return false;
    const unsigned patterns = 1u << n;
    tab.reserve(patterns);
    switches.reserve(patterns);
    for (unsigned p = 0; p < patterns; ++p) {
        double value = values[0];
        QString on;
        for (int k = n; k >= 1; --k)
            if (p & (1u << (k - 1))) {
                value += values[size_t(k)];
                on += QString::number(k);
            }
        tab.push_back(value);
        switches.push_back(on.isEmpty() ? 0 : on.toDouble());
    }
    return true;
}

// Returns the number of records written, or -1 with the reason in `error` when that is given.
int RebuildStepsFile(const QString& textPath, const QString& stepsPath, QString* error)
{
    QFile in(textPath);
    if (!platform::OpenFile(in, QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Le fichier %1 ne peut pas être lu : %2").arg(textPath, in.errorString());
        return -1;
    }
    const QByteArray bytes = in.readAll();
    // readAll returns what it could read even after a failure, so the error has to be checked
    // separately or a shortened table would be written.
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("Le fichier %1 ne peut pas être lu : %2").arg(textPath, in.errorString());
        return -1;
    }
    // Decimal commas become points before any number is parsed.
    QStringList lines = platform::fromCp1252(bytes).replace(u',', u'.').split(u'\n');
    // Rows start after the heading line; if there is none, they start at the first line.
    int start = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(QLatin1String("#IDFabricant"))) {
            start = i + 1;
            break;
        }
    QByteArray out;
    int written = 0;
    for (int i = start; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList f = line.split(u'\t');
        TFileCrans r{};
        r.IDFabricant.setText(Field(f, 1).left(5));
        r.IDFichDisj = std::int16_t(Field(f, 2).toInt());
        const int mode = Field(f, 6).toInt();
        // Mode 0, which is also what an empty field reads as, is stored as 1; GetTab applies the
        // same rule when reading.
        r.ModeReglage = std::uint8_t(mode == 0 ? 1 : mode);
        r.Unite.setText(Field(f, 7).left(10));
        // Texts are cut to 5, 10 and 150 characters. A longer list of steps can be spread over
        // several rows with the same number, which GetTab joins.
        r.ChampCrans.setText(Field(f, 8).left(150));
        out.append(reinterpret_cast<const char*>(&r), sizeof r);
        ++written;
    }
    platform::TSaveFile save(stepsPath);
    if (!save.open(QIODevice::WriteOnly) || save.write(out) != out.size() || !save.commit()) {
        if (error)
            *error = QStringLiteral("Le fichier %1 ne peut pas être écrit : %2").arg(stepsPath, save.errorString());
        return -1;
    }
    platform::DiskLookupScope::forget(stepsPath);
    return written;
}

TCrans::TCrans(QString stepsFile, QString idFabricant, QString fileConstrDisj, const TTypDIS& breaker)
    : FFileName(std::move(stepsFile)), FIDFabricant(std::move(idFabricant)), FFileConstrDisj(std::move(fileConstrDisj))
{
    // The records must be in place before TakeBreaker, which builds its tables from them. When the
    // file cannot be read the tables stay empty and GetValues returns the wanted value, rounded to
    // 7 decimals.
    if (std::shared_ptr<const std::vector<TFileCrans>> records = StepsOfMaker(FFileName, FIDFabricant)) {
        FData = std::move(records);
        FIsFileOk = true;
    }
    TakeBreaker(breaker);
}

void TCrans::TakeBreaker(const TTypDIS& b)
{
    FDonDis = b;
    FIDDisjoncteur = b.RefInterne.text().trimmed();
    // Built in a new object and installed at the end, so the previous set is not modified for
    // anyone still holding it.
    auto t = std::make_shared<TTables>();
    GetTab(b.NoCransLRiFin, t->LRiFin);
    GetTab(b.NoCranLRI, t->LRi);
    GetTab(b.NoCranLRt, t->LRt);
    GetTab(b.NoCranCRiFin, t->CRiFin);
    GetTab(b.NoCranCRI, t->CRi);
    GetTab(b.NoCranCRt, t->CRt);
    GetTab(b.NoCranInst, t->Ins);
    GetTab(b.NoCranDDRi, t->DDRi);
    GetTab(b.NoCranDDRt, t->DDRt);
    GetTab(b.NoCransLRTFin, t->LrtFin);
    FLRIPresent = !t->LRi.TabCrans.empty();
    FCRIPresent = !t->CRi.TabCrans.empty();
    FPresents = false;
    for (const TTabCransPas* x : {&t->LRiFin, &t->LrtFin, &t->LRi, &t->LRt, &t->CRi, &t->CRiFin, &t->CRt, &t->Ins,
                                  &t->DDRi, &t->DDRt})
        FPresents = FPresents || !x->TabCrans.empty();
    FTables = std::move(t);
}

void TCrans::GetTab(int id, TTabCransPas& t) const
{
    t = TTabCransPas();
    t.IDFichDisj = id;
    if (id <= 0)
        return;
    std::vector<double> values;
    // An lvalue to iterate over when there are no records, so that the loop needs no null test and
    // copies nothing.
    static const std::vector<TFileCrans> none;
    for (const TFileCrans& r : FData ? *FData : none) {
        if (r.IDFichDisj != id)
            continue;
        t.Unite = r.Unite.text();
        t.ModeReglage = r.ModeReglage == 0 ? 1 : r.ModeReglage;
        const std::vector<double> own = ParseChampCrans(r.ChampCrans.text());
        // A later record adds only the positions beyond those already gathered: after 10, 20, 30,
        // a record with 10, 20, 30, 40 adds 40, while one with 40, 50 adds nothing. Unit and mode
        // come from the last matching record.
        for (size_t i = values.size(); i < own.size(); ++i)
            values.push_back(own[i]);
    }
    // A single value is a pitch, not a list, so the table becomes linear whatever mode the file
    // gave.
    if (values.size() == 1)
        t.ModeReglage = 2;
    if (t.ModeReglage == 3) {
        if (!BuildDipTable(values, t.TabCrans, t.TabSwitchs))
            t.ModeReglage = 0; // too many switches: no usable table
        return;
    }
    t.TabCrans = values;
}

// The pointer leads into the current set of tables, so it must not be kept across a call to
// TakeBreaker.
const TTabCransPas* TCrans::TableOf(int code) const
{
    if (!FTables)
        return nullptr;
    const TTables& t = *FTables;
    switch (code) {
    case ccLRiFin: return &t.LRiFin;
    case ccLRi: return &t.LRi;
    case ccLRt: return &t.LRt;
    case ccCRiFin: return &t.CRiFin;
    case ccCRi: return &t.CRi;
    case ccCRt: return &t.CRt;
    case ccIns: return &t.Ins;
    case ccDDRi: return &t.DDRi;
    case ccDDRt: return &t.DDRt;
    case ccLRtFin: return &t.LrtFin;
    default: return nullptr;
    }
}

// Codes without a case leave both bounds at 0, and FineStep takes a zero maximum as no upper
// limit.
void TCrans::Bounds(int code, double reference)
{
    const TTypDIS& d = FDonDis;
    FValMin = FValMax = 0;
    switch (code) {
    case ccLRi:
        FValMin = d.IrThMin;
        FValMax = d.Calibre;
        break;
    case ccLRt:
        FValMin = d.TLRMin;
        FValMax = d.TLRMax;
        break;
    case ccCRi:
        FValMin = d.IrmgMin;
        FValMax = d.IrmgMax;
        // Here the limits follow the reference instead of the rating: with a rating of 100, a
        // reference of 80 and limits of 200 and 1000, they become 160 and 800.
        if (d.ReglInIr == 2 && d.Calibre > 0) {
            FValMin = d.IrmgMin * reference / d.Calibre;
            FValMax = d.IrmgMax * reference / d.Calibre;
        }
        break;
    case ccCRt:
        FValMin = d.TempoMin_CR;
        FValMax = d.TempoMax_CR;
        break;
    case ccIns:
        FValMin = d.IInstMin;
        FValMax = d.IInstMax;
        break;
    case ccDDRi:
        FValMin = d.IrDiff_Min;
        FValMax = d.IrDiff_Max;
        break;
    case ccDDRt:
        FValMin = d.TempoDiff_Min;
        FValMax = d.TempoDiff_Max;
        break;
    default: break;
    }
}

double TCrans::MultiplesStep(const TTabCransPas& t, double w, double r, double& n) const
{
    n = 0;
    const double s = t.TabCrans.empty() ? 0 : t.TabCrans[0];
    if (r <= 0 || s <= 0)
        return w;
    if (w < FValMin)
        return FValMin;
    n = RoundWhole(w / r / s, !FCranInf);
    return r * n * s;
}

double TCrans::LinearFromTop(const TTabCransPas& t, double w, double top, double& n) const
{
    n = 0;
    const double s = t.TabCrans.empty() ? 0 : t.TabCrans[0];
    if (s <= 0)
        return w;
    // Steps are counted downwards, so the rounding is reversed: fewer steps give a higher value.
    // From a top of 100 with a pitch of 5, w = 83 is 3.4 steps away: 3 steps give 85, or 4 give 80
    // with FCranInf.
    n = RoundWhole((top - w) / s, FCranInf);
    const double v = Round7(top - n * s);
    // A wanted value above the top gives a negative count; the top itself is the answer then.
    if (v > top) {
        n = 0;
        return top;
    }
    return v;
}

double TCrans::LinearDelay(const TTabCransPas& t, double w, double& n) const
{
    n = 0;
    const double lo = FDonDis.TLRMin, hi = FDonDis.TLRMax;
    const double s = t.TabCrans.size() == 1 ? t.TabCrans[0] : 0;
    if (s <= 0)
        return w;
    w = QString::number(w, 'f', 3).toDouble();
    // The number of whole steps that fit in the range. From 0.5 to 10 by 0.5 there are 19: w = 2.2
    // is 3.4 steps, raised to 4, giving 2.5, while w = 12 is held at 19 steps, giving 10.
    const double m = std::trunc((hi - lo) / s);
    const double x = w <= lo ? 0 : (w - lo) / s;
    // Fifteen significant digits remove division noise, so 6.0000000000000009 counts as 6 and is
    // not raised to 7.
    const double whole = QString::number(x, 'g', 15).toDouble();
    // Never past the range, even for a whole number of steps.
    n = std::min(whole == std::trunc(whole) ? whole : std::ceil(x), m);
    return Round7(lo + n * s, 1);
}

// Relies on rising values. In 10, 20, 30, a wanted 25 gives 30 with n = 3, or 20 with n = 2 when
// FCranInf is set. Beyond the last value the last is taken, and below the first the first, even
// when rounding down.
double TCrans::AbsoluteTable(const TTabCransPas& t, double w, double& n) const
{
    n = 0;
    const auto& v = t.TabCrans;
    if (v.size() < 2)
        return w;
    // The margin makes a wanted value equal to a step return that step both ways. Rounding up, the
    // target is just under it; rounding down, just over it, so the search stops one entry later
    // and steps back.
    const double eps = w * 1e-7;
    const float target = float(FCranInf ? w + eps : w - eps);
    size_t at = v.size() - 1;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] >= double(target)) {
            at = FCranInf && i > 0 ? i - 1 : i;
            break;
        }
    n = t.ModeReglage == 3 && at < t.TabSwitchs.size() ? t.TabSwitchs[at] : double(at + 1);
    return v[at];
}

double TCrans::MultiplesTable(const TTabCransPas& t, double w, double r, double& n) const
{
    n = 0;
    const auto& v = t.TabCrans;
    if (v.size() < 3 || r <= 0)
        return w;
    const double eps = w * 1e-7;
    const float target = float(FCranInf ? w + eps : w - eps);
    size_t at = v.size() - 1;
    for (size_t i = 0; i < v.size(); ++i)
        if (Round7(r * v[i]) >= double(target)) {
            at = FCranInf && i > 0 ? i - 1 : i;
            break;
        }
    // Unlike AbsoluteTable, the step reported is the multiple itself, not its position: with r =
    // 100 and 0.8, 0.9, 1, a wanted 85 gives 90 and n = 0.9. For switches it is still their label.
    n = t.ModeReglage == 3 && at < t.TabSwitchs.size() ? t.TabSwitchs[at] : v[at];
    return Round7(r * v[at]);
}

double TCrans::FineStep(const TTabCransPas& t, double w, double base, double r, double& n) const
{
    n = 0;
    const double s = t.TabCrans.size() == 1 ? t.TabCrans[0] : 0;
    if (r <= 0 || s <= 0)
        return w;
    // The fine step in the setting's own unit. With r = 100 and s = 0.05 it is 5: from a base of
    // 400, w = 412 takes 3 steps to 415, or 2 to 410 with FCranInf.
    const double f = r * s;
    if (w == 0)
        w = FValMin;
    double v = base;
    if (f > 1e-5) {
        if (w >= base) {
            n = RoundWhole((w - base) / f, !FCranInf);
            v = Round7(base + n * f, FCranInf ? -1 : 1);
        } else {
            // Below the base the fine steps go down from it.
            n = std::trunc((base - w) / f + 0.01);
            v = Round7(base - n * f, FCranInf ? -1 : 1);
            n = -n;
        }
    }
    // A value held at a bound is no longer a number of fine steps, so the count returns to 0.
    if (FValMax > 0 && v > FValMax) {
        n = 0;
        return FValMax;
    }
    if (v < FValMin) {
        n = 0;
        return FValMin;
    }
    return v <= 0 ? w : v;
}

// Returns the setting reached and reports the coarse step, the coarse value and the fine step; all
// three stay 0 when no table applies and the wanted value comes back. `roundDown` matters only for
// ccCRi; the other codes round up.
double TCrans::GetValues(int code, double& primaryStep, bool roundDown, double& primaryValue, double& fineStep,
                         double wanted, double reference)
{
    double w = Round7(wanted);
    FCranInf = code == ccCRi ? roundDown : false;
    primaryStep = primaryValue = fineStep = 0;
    if (!FIsFileOk)
        return w;
    const TTabCransPas* primary = TableOf(code);
    const TTabCransPas* fine = code == ccLRi || code == ccCRi ? TableOf(code == ccLRi ? ccLRiFin : ccCRiFin) : nullptr;
    Bounds(code, reference);
    if (!primary || primary->TabCrans.empty())
        return w;
    // 1 is a pitch in multiples, 2 a pitch in absolute values, 3 a table of multiples, 4 a table
    // of absolute values, 0 nothing usable. A coarse table accepts any mode other than 2 as a
    // list, a fine one only 1 and 3.
    const auto kindOf = [](const TTabCransPas& t, bool tableIsMode1) {
        const bool linear = t.ModeReglage == 2;
        const bool table = tableIsMode1 ? t.ModeReglage == 1 || t.ModeReglage == 3 : t.ModeReglage != 2;
        if (linear)
            return t.InMultiples() ? 1 : 2;
        if (table)
            return t.InMultiples() ? 3 : 4;
        return 0;
    };
    const int tens = kindOf(*primary, false);
    const int units = fine && !fine->TabCrans.empty() && fine->TabCrans[0] > 0 ? kindOf(*fine, true) : 0;
    if (tens == 0)
        return w;
    // A fine table of absolute values is not combined with any coarse one, so this returns before
    // the outputs are filled.
    if (units == 4) {
        if (FRebuilt && reference > 0 && Warning) {
            const char* text = tens <= 2 ? "Combinaison PasMultCransUni non implémentée."
                                         : (tens == 3 ? "Combinaison CransMultCranUnit non implémentée."
                                                      : "Combinaison CransUnitCransUni non implémentée.");
            Warning(QString::fromUtf8("Crans de réglages"), QString::fromUtf8(text));
        }
        return w;
    }
    double n = 0, value = w;
    switch (tens) {
    case 1: value = MultiplesStep(*primary, w, reference, n); break;
    case 2: value = code == ccLRtFin ? LinearDelay(*primary, w, n) : LinearFromTop(*primary, w, reference, n); break;
    case 3: value = MultiplesTable(*primary, w, reference, n); break;
    case 4: value = AbsoluteTable(*primary, w, n); break;
    default: break;
    }
    primaryStep = n;
    primaryValue = value;
    if (units == 0)
        return value;
    double nf = 0, result = value;
    // The fine tables use the coarse value differently: as the base to step from in 1, as the top
    // to come down from in 2, and as the quantity multiplied in 3. For 1, a coarse 450 for a
    // wanted 430 with a fine step of 5 comes back to 430 with a fine count of -4.
    switch (units) {
    case 1: result = FineStep(*fine, w, value, reference, nf); break;
    case 2: result = LinearFromTop(*fine, w, value, nf); break;
    case 3: result = MultiplesTable(*fine, w, value, nf); break;
    default: break;
    }
    // Fine steps may not go below the first entry of the coarse table: with a first entry of 10
    // and a pitch of 3, a wanted 2 would give 4, so 10 is returned without fine steps.
    if (tens == 4 && units == 2 && result < primary->TabCrans.front()) {
        result = primary->TabCrans.front();
        nf = 0;
    }
    fineStep = nf;
    return result;
}

// The raw first entry, which for a linear table is the pitch and not a setting. GetMax takes the
// last entry in the same way.
double TCrans::GetMin(int code) const
{
    const TTabCransPas* t = TableOf(code);
    return FIsFileOk && t && !t->TabCrans.empty() ? t->TabCrans.front() : 0;
}

double TCrans::GetMax(int code) const
{
    const TTabCransPas* t = TableOf(code);
    return FIsFileOk && t && !t->TabCrans.empty() ? t->TabCrans.back() : 0;
}

// `value` already includes the increment, so the current step is value - increment and must equal
// an entry exactly. In 10, 20, 30, a value of 21 with an increment of 1 gives 30; on the last
// step, or when nothing matches, the current value comes back unchanged.
double TCrans::Up(const QString& name, double increment, double value) const
{
    const TTabCransPas* t = TableOf(CodeOfCranName(name));
    if (t && t->ModeReglage == 1 && t->TabCrans.size() >= 2)
        for (size_t i = 0; i + 1 < t->TabCrans.size(); ++i)
            if (t->TabCrans[i] == value - increment)
                return t->TabCrans[i + 1];
    return value - increment;
}

// The mirror of Up: in 10, 20, 30, a value of 19 with an increment of 1 stands for 20 and gives
// 10, while 9 stays on 10.
double TCrans::Down(const QString& name, double increment, double value) const
{
    const TTabCransPas* t = TableOf(CodeOfCranName(name));
    if (t && t->ModeReglage == 1 && t->TabCrans.size() >= 2)
        for (size_t i = 1; i < t->TabCrans.size(); ++i)
            if (t->TabCrans[i] == value + increment)
                return t->TabCrans[i - 1];
    return value + increment;
}

} // namespace fer
