/*
 * Keeps breaker records and curve sets in two per-thread hash tables, keyed by the raw bytes of
 * the inputs that select them. A reader asks with a Kept call first and, on a miss, reads the
 * device files and hands the result to the matching Keep call; both sides build the key with the
 * same function, so they agree. The four calls go through Open, which gives no tables outside a
 * scope: lookups then miss and stores do nothing.
 */
#include "upstream/upstream_device_cache.h"

#include "curves/clearing_time.h"
#include "protection/breaker_data.h"

#include <QHash>
#include <QVarLengthArray>

#include <cstring>

namespace fer {

namespace {

// A key of the exact inputs: the files' identity, then every field's bytes,
// gathered on the stack and made a byte array once.
class TKey {
public:
    explicit TKey(const TCurveFiles& files)
    {
        add(files.Dta);
        add(files.Courbes);
        add(files.Folder);
    }
    template <class T>
    void add(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        FBytes.append(reinterpret_cast<const char*>(&value), qsizetype(sizeof value));
    }
    void add(const QString& text)
    {
        // The length goes in first so that neighbouring texts can't run together: "AB" then "C"
        // and "A" then "BC" would otherwise give the same bytes.
        add(qsizetype(text.size()));
        FBytes.append(reinterpret_cast<const char*>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
    }
    QByteArray take() const { return QByteArray(FBytes.constData(), FBytes.size()); }

private:
    QVarLengthArray<char, 512> FBytes;
};

struct TBreaker {
    // A search that found nothing is kept too, with false here, so a missing reference is not
    // searched again in the same scope.
    bool found = false;
    TTypDIS dis{};
};

struct TKept {
    QHash<QByteArray, TBreaker> breakers;
    QHash<QByteArray, TProtCurves> curves;
};

TKept& Kept()
{
    thread_local TKept kept;
    return kept;
}

void Forget()
{
    Kept().breakers.clear();
    Kept().curves.clear();
}

// The kept values, or none outside a scope; the first use in a scope asks to
// be forgotten at its end.
TKept* Open()
{
    if (!BreakerDataScopeOpen())
        return nullptr;
    ForgetWithBreakerDataScope(&Forget);
    return &Kept();
}

QByteArray BreakerKey(const TCurveFiles& files, const QString& file, int kind, const QString& ref, bool battery)
{
    TKey k(files);
    k.add(file);
    k.add(kind);
    k.add(ref);
    k.add(battery);
    return k.take();
}

// Two inputs with equal keys share one set of curves, so a field added to TProtCurvesInput or its
// setting that changes the curves must be added here as well.
QByteArray CurvesKey(const TCurveFiles& files, const TProtCurvesInput& in)
{
    TKey k(files);
    k.add(in.Kind);
    k.add(in.File);
    k.add(in.Ref);
    k.add(in.Rating);
    k.add(in.Contents);
    k.add(in.Pole);
    k.add(in.Voltage);
    k.add(in.UpstreamVoltage);
    k.add(in.UpstreamContents);
    k.add(in.FusesInParallel);
    k.add(in.Delay);
    k.add(in.AssocRef);
    k.add(in.AssocKind);
    k.add(in.AssocFile);
    // The setting goes in field by field: padding bytes inside a whole struct could differ between
    // equal settings and cause false misses.
    const TCurveSetting& s = in.Setting;
    k.add(s.Kind);
    k.add(s.Thermal);
    k.add(s.Magnetic);
    k.add(s.Calibre);
    k.add(s.ReglInIr);
    k.add(s.TolMax);
    k.add(s.TolMin);
    k.add(s.Delay);
    k.add(s.MinDelay);
    k.add(in.G);
    k.add(in.F);
    k.add(in.L);
    return k.take();
}

} // namespace

bool KeptUpstreamBreaker(const TCurveFiles& files, const QString& file, int kind, const QString& ref, bool battery,
                         bool& found, TTypDIS& dis)
{
    TKept* kept = Open();
    if (!kept)
        return false;
    const auto it = kept->breakers.constFind(BreakerKey(files, file, kind, ref, battery));
    if (it == kept->breakers.cend())
        return false;
    found = it->found;
    // On a kept failure `dis` is left as the caller passed it, while the call still returns true.
    if (found)
        dis = it->dis;
    return true;
}

void KeepUpstreamBreaker(const TCurveFiles& files, const QString& file, int kind, const QString& ref, bool battery,
                         bool found, const TTypDIS& dis)
{
    if (TKept* kept = Open())
        kept->breakers.insert(BreakerKey(files, file, kind, ref, battery), TBreaker{found, dis});
}

bool KeptUpstreamCurves(const TCurveFiles& files, const TProtCurvesInput& in, TProtCurves& curves)
{
    TKept* kept = Open();
    if (!kept)
        return false;
    const auto it = kept->curves.constFind(CurvesKey(files, in));
    if (it == kept->curves.cend())
        return false;
    curves = *it;
    return true;
}

void KeepUpstreamCurves(const TCurveFiles& files, const TProtCurvesInput& in, const TProtCurves& curves)
{
    if (TKept* kept = Open())
        kept->curves.insert(CurvesKey(files, in), curves);
}

} // namespace fer
