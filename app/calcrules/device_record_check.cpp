/*
 * Screens device records and returns the first broken field as text. Most overloads create one
 * TControle, run its checks field after field and return why(); once a reason is recorded, later
 * checks change nothing, so the order of calls decides which field is reported. The TTypKan
 * overload uses its own loop instead.
 */
#include "calcrules/device_record_check.h"

#include "platform/dataset/real48.h"

#include <cmath>

namespace fer {

namespace {

// The first field out of range, as "name = value".
class TControle {
public:
    // The test is a negated success, so NaN and infinity fail along with zero and negatives.
    void positif(const char* name, double v)
    {
        if (m_why.isEmpty() && !(std::isfinite(v) && v > 0))
            m_why = QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(v);
    }
    // Zero passes, so a field left at 0 does not reject the record.
    void nonNegatif(const char* name, double v)
    {
        if (m_why.isEmpty() && !(std::isfinite(v) && v >= 0))
            m_why = QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(v);
    }
    // Negative values pass: this is for figures such as curve coefficients, whose sign is free.
    void fini(const char* name, double v)
    {
        if (m_why.isEmpty() && !std::isfinite(v))
            m_why = QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(v);
    }
    // A range whose largest value, when given (above 0), is not below its least.
    void plage(const char* min, double a, const char* max, double b)
    {
        // Each bound is checked alone first, so a NaN is reported under its own name. With a least
        // value of 10, a largest of 0 passes and a largest of 8 fails.
        nonNegatif(min, a);
        nonNegatif(max, b);
        if (m_why.isEmpty() && b > 0 && a > b)
            m_why = QStringLiteral("%1 = %2 > %3 = %4").arg(QLatin1String(min)).arg(a).arg(QLatin1String(max)).arg(b);
    }
    // Lo and Hi are both included. The message carries the array's name without the index.
    template <typename T, int Lo, int Hi>
    void nonNegatifs(const char* name, const RangeArray<T, Lo, Hi>& values)
    {
        for (int i = Lo; i <= Hi; ++i)
            nonNegatif(name, double(values.at(i)));
    }
    template <typename T, int Lo, int Hi>
    void finis(const char* name, const RangeArray<T, Lo, Hi>& values)
    {
        for (int i = Lo; i <= Hi; ++i)
            fini(name, double(values.at(i)));
    }
    template <std::size_t N>
    void texte(const char* name, const ShortString<N>& s)
    {
        // The length byte comes from the record and can exceed the N characters stored, which
        // would send a reader past the end of the field.
        const std::uint8_t len = s.len;
        if (m_why.isEmpty() && len > N)
            m_why = QStringLiteral("%1 : longueur %2").arg(QLatin1String(name)).arg(len);
    }
    // The six-byte real is widened to double before the test.
    void reel48(const char* name, const Real48& r) { nonNegatif(name, platform::real48ToDouble(r.bytes)); }
    const QString& why() const { return m_why; }

private:
    QString m_why;
};

// The four references of a breaker or a switch.
template <typename R>
void References(TControle& c, const R& r)
{
    c.texte("RefInterne", r.RefInterne);
    c.texte("RefCoupure", r.RefCoupure);
    c.texte("RefDecl", r.RefDecl);
    c.texte("RefDR", r.RefDR);
}

// The breaking capacity and the ratio of a fuse, last of its checks.
template <typename R>
void FuseCapacity(TControle& c, const R& r)
{
    c.nonNegatifs("Icu", r.Icu);
    c.nonNegatif("IsurIn", r.IsurIn);
}

// The contactor, the relay and the three figures of a thermal relay.
template <typename R>
void Relay(TControle& c, const R& r)
{
    c.texte("CONTACT", r.CONTACT);
    c.texte("THERM", r.THERM);
    c.reel48("Iemax", r.Iemax);
    c.reel48("PU", r.PU);
    c.reel48("TU", r.TU);
}

} // namespace

QString ControleAppareil(const TTypDIS& r)
{
    TControle c;
    References(c, r);
    // The rating is the one figure here that must be above 0; the other figures may be 0.
    c.positif("Calibre", r.Calibre);
    c.nonNegatif("CaliBlocCoupure", r.CaliBlocCoupure);
    c.nonNegatifs("CalibreDec", r.CalibreDec);
    c.nonNegatifs("PdF", r.PdF);
    c.plage("IInstMin", r.IInstMin, "IInstMax", r.IInstMax);
    c.nonNegatif("SurclassCrCC", r.SurclassCrCC);
    c.nonNegatif("IrThMin", r.IrThMin);
    c.plage("IrmgMin", r.IrmgMin, "IrmgMax", r.IrmgMax);
    c.nonNegatif("CalUR", r.CalUR);
    c.nonNegatifs("PdcNom", r.PdcNom);
    c.nonNegatifs("PdcIT", r.PdcIT);
    c.plage("IrDiff_Min", r.IrDiff_Min, "IrDiff_Max", r.IrDiff_Max);
    // These six need only be finite, so a negative coefficient does not reject the breaker.
    c.fini("I2tA", r.I2tA);
    c.fini("I2tB", r.I2tB);
    c.fini("I2tX", r.I2tX);
    c.fini("IcrA", r.IcrA);
    c.fini("IcrB", r.IcrB);
    c.fini("IcrX", r.IcrX);
    c.plage("TLRMin", r.TLRMin, "TLRMax", r.TLRMax);
    c.nonNegatif("Icn", r.Icn);
    c.nonNegatifs("Icu1TN", r.Icu1TN);
    return c.why();
}

QString ControleAppareil(const TTypgG& r)
{
    TControle c;
    c.texte("RefInterne", r.RefInterne);
    c.texte("Nom", r.Nom);
    c.texte("Crbe", r.Crbe);
    c.positif("Calibre", r.Calibre);
    c.nonNegatif("I2", r.I2);
    c.nonNegatifs("Id_In", r.Id_In);
    // Fact and Exp may be negative, unlike the Id_In values before them.
    c.finis("Fact", r.Fact);
    c.finis("Exp", r.Exp);
    FuseCapacity(c, r);
    return c.why();
}

QString ControleAppareil(const TTypaM& r)
{
    TControle c;
    c.texte("RefInterne", r.RefInterne);
    c.texte("Nom", r.Nom);
    c.positif("Calibre", r.Calibre);
    FuseCapacity(c, r);
    return c.why();
}

// No rating is tested here: the relay checks are the whole test.
QString ControleAppareil(const TypDth& r)
{
    TControle c;
    Relay(c, r);
    return c.why();
}

QString ControleAppareil(const TypaMTh& r)
{
    TControle c;
    c.texte("sectFus", r.sectFus);
    Relay(c, r);
    return c.why();
}

QString ControleAppareil(const TTypInter& r)
{
    TControle c;
    References(c, r);
    c.positif("Calibre", r.Calibre);
    c.nonNegatifs("CalibreDecl", r.CalibreDecl);
    c.plage("IDiffMin", r.IDiffMin, "IDiffMax", r.IDiffMax);
    c.nonNegatifs("Icm", r.Icm);
    // Each point holds two figures, both reported under the name TIcw.
    for (int i = 1; i <= 5; ++i) {
        const TIcwPoint p = r.TIcw.at(i);
        c.nonNegatif("TIcw", p.Tcw);
        c.nonNegatif("TIcw", p.Icw);
    }
    c.nonNegatif("CalMingG", r.CalMingG);
    c.nonNegatif("CalMinaM", r.CalMinaM);
    c.nonNegatif("CalMaxNe", r.CalMaxNe);
    // In Relay, PU and TU must not be negative; here they need only be finite.
    c.fini("PU", r.PU);
    c.fini("TU", r.TU);
    return c.why();
}

// Unlike the other records with a Calibre, a value of 0 passes here, and the fixed text does not
// name the field.
QString ControleAppareil(const TTypKan& r)
{
    const double values[] = {r.Calibre, r.Iadm, r.rb1_pn, r.k_pse_ct, r.k_pse_ve, r.KNeuCharge};
    for (double v : values)
        if (!std::isfinite(v) || v < 0)
            return QStringLiteral("valeur incorrecte");
    return {};
}

} // namespace fer
