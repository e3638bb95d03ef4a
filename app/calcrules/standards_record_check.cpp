#include "calcrules/standards_record_check.h"

#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The first field out of range, as "name = value"; empty when none.
class TControle {
public:
    void reel(const char* name, float v, double min, double max, bool minInclus = true)
    {
        if (!m_why.isEmpty())
            return;
        // The bounds are decimal, the values single floats: a bound written as
        // a float (1e-5f lies below 1e-5) is within.
        const double lo = min - std::abs(min) * 1e-6, hi = max + std::abs(max) * 1e-6;
        const bool ok = std::isfinite(v) && (minInclus ? v >= lo : v > min) && v <= hi;
        if (!ok)
            m_why = QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(double(v));
    }
    // 0 (not set) or a value in [min, max].
    void nulOuReel(const char* name, float v, double min, double max)
    {
        if (v != 0)
            reel(name, v, min, max);
    }
    void entier(const char* name, long v, long min, long max)
    {
        if (m_why.isEmpty() && (v < min || v > max))
            m_why = QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(v);
    }
    void booleen(const char* name, Bool8 b) { entier(name, b.raw, 0, 1); }
    template <std::size_t N>
    void texte(const char* name, const ShortString<N>& s, bool requis = false)
    {
        const std::uint8_t len = s.len;
        entier(name, len, requis ? 1 : 0, long(N));
        if (!m_why.isEmpty())
            return;
        char bytes[N];
        std::memcpy(bytes, s.bytes, N);
        for (std::size_t i = 0; i < len; ++i)
            if (static_cast<unsigned char>(bytes[i]) < 0x20) {
                m_why = QStringLiteral("%1 : caractère de contrôle").arg(QLatin1String(name));
                return;
            }
    }
    void regle(bool ok, const QString& why)
    {
        if (m_why.isEmpty() && !ok)
            m_why = why;
    }
    const QString& why() const { return m_why; }

private:
    QString m_why;
};

} // namespace

QString ControleEnregistrementNorme(const TDefVarSi& r)
{
    TControle c;
    c.texte("NORME", r.NORME, true);
    c.booleen("BCENELEC", r.BCENELEC);
    // Resistivities in mΩ·mm²/m (copper 17.2 to 22.5, aluminium 28.3 to 36
    // across the standards' conventions), their temperature multipliers.
    c.reel("R0_20_CU", r.R0_20_CU, 10, 50);
    c.reel("R0_20_ALU", r.R0_20_ALU, 15, 80);
    const struct {
        const char* name;
        float v;
    } multipliers[] = {{"R0_PVC", r.R0_PVC}, {"R0_PR", r.R0_PR}, {"R1_PVC", r.R1_PVC},       {"R1_PR", r.R1_PR},
                       {"R2_PVC", r.R2_PVC}, {"R2_PR", r.R2_PR}, {"R2_PVC300", r.R2_PVC300}, {"R2_PR300", r.R2_PR300},
                       {"R3_PVC", r.R3_PVC}, {"R3_PR", r.R3_PR}, {"R3_PVC300", r.R3_PVC300}, {"R3_PR300", r.R3_PR300}};
    for (const auto& m : multipliers)
        c.reel(m.name, m.v, 0.5, 3);
    // Reactances in Ω/m: none (a direct-current standard) or 0.01 to 1 mΩ/m.
    c.nulOuReel("REACT_MULT", r.REACT_MULT, 1e-5, 1e-3);
    c.nulOuReel("REACT_PLAT", r.REACT_PLAT, 1e-5, 1e-3);
    c.nulOuReel("REACT_SEPA", r.REACT_SEPA, 1e-5, 1e-3);
    // Voltage factors (IEC 60909-0: 0.90 to 1.10).
    c.reel("COEF_U_VIDE", r.COEF_U_VIDE, 0.8, 1.2);
    c.reel("C_MIN", r.C_MIN, 0.8, 1.2);
    c.reel("C_MAX", r.C_MAX, 0.8, 1.2);
    c.regle(r.C_MIN <= r.C_MAX, QStringLiteral("C_MIN = %1 > C_MAX = %2").arg(double(r.C_MIN)).arg(double(r.C_MAX)));
    // Sections in mm².
    c.reel("SECMAXUNI", r.SECMAXUNI, 1, 5000);
    c.reel("SECMAXMULTI", r.SECMAXMULTI, 1, 5000);
    // Thermal resistivity of the soil in K·m/W: none, or 0.3 to 10.
    c.nulOuReel("RES_SOL", r.RES_SOL, 0.3, 10);
    // Tolerance factors of the magnetic thresholds: not set (0), or 0.5 to 3.
    c.nulOuReel("KIMAGPDJ", r.KIMAGPDJ, 0.5, 3);
    c.nulOuReel("KIMAGDIS", r.KIMAGDIS, 0.5, 3);
    c.entier("T_AIR", r.T_AIR, -60, 100);
    c.entier("T_SOL", r.T_SOL, -60, 100);
    // Voltage-drop limits in %.
    c.reel("DU_ECLAI_PRIVE", r.DU_ECLAI_PRIVE, 0.1, 100);
    c.reel("DU_AUTRE_PRIVE", r.DU_AUTRE_PRIVE, 0.1, 100);
    c.reel("DU_ECLAI_PUBLI", r.DU_ECLAI_PUBLI, 0.1, 100);
    c.reel("DU_AUTRE_PUBLI", r.DU_AUTRE_PUBLI, 0.1, 100);
    c.entier("DU_DEMARRAGE", r.DU_DEMARRAGE, 0, 100);
    // Smallest sections: not set (0), or 0.1 to 1000 mm².
    c.nulOuReel("SECMIN_ECLAI", r.SECMIN_ECLAI, 0.1, 1000);
    c.nulOuReel("SECMIN_AUTRE", r.SECMIN_AUTRE, 0.1, 1000);
    c.booleen("Is1P1DAuto", r.Is1P1DAuto);
    // 0 is a direct-current standard; a network runs at 16 2/3 Hz to 400 Hz.
    c.entier("NrmFrequence", r.NrmFrequence, 0, 400);
    c.texte("Famille", r.Famille);
    c.texte("NrmAnnee", r.NrmAnnee);
    c.texte("NrmIntitule", r.NrmIntitule);
    c.texte("NrmPays", r.NrmPays);
    c.texte("NrmCommentaires", r.NrmCommentaires);
    c.booleen("NrmActive", r.NrmActive);
    c.booleen("IsDemiNeAutorSansDecl", r.IsDemiNeAutorSansDecl);
    c.booleen("IsHarmoCEI", r.IsHarmoCEI);
    // 0 stands for the usual 0.86.
    c.nulOuReel("KNeutre", r.KNeutre, 0.3, 1.5);
    c.booleen("IsSurchC15100", r.IsSurchC15100);
    c.booleen("IsTypeMarine", r.IsTypeMarine);
    c.booleen("IsTypeMarine85", r.IsTypeMarine85);
    c.booleen("IsNormeUK", r.IsNormeUK);
    c.booleen("IsVdeTuc5s", r.IsVdeTuc5s);
    c.booleen("IsC15100France", r.IsC15100France);
    c.booleen("IsTNImpedAutorise", r.IsTNImpedAutorise);
    c.texte("RefCalculIz", r.RefCalculIz);
    c.texte("RefCalculIk", r.RefCalculIk);
    c.booleen("AFDDRequis", r.AFDDRequis);
    // A rating in A: none, or 1 A to 10 kA.
    c.nulOuReel("AFDDCalMax", r.AFDDCalMax, 1, 10000);
    return c.why();
}

TNormeLue LitNormeFichier(const QString& path, const QString& name)
{
    TNormeLue out;
    QFile file(path);
    if (!platform::OpenFile(file, QIODevice::ReadOnly))
        return out;
    out.Ouvert = true;
    const QString shown = QDir::toNativeSeparators(path);
    // A file of whole records only: an empty one, or one that ends inside a
    // record, is damaged whatever its records hold.
    if (file.size() == 0) {
        out.Defaut = QStringLiteral("Le fichier de normes %1 est vide : il ne contient aucune norme.").arg(shown);
        return out;
    }
    if (file.size() % qint64(sizeof(TDefVarSi)) != 0) {
        out.Defaut = QStringLiteral("Le fichier de normes %1 est endommagé : sa taille (%2 octets) n'est pas un "
                                    "nombre entier d'enregistrements de %3 octets, il a été coupé.")
                         .arg(shown)
                         .arg(file.size())
                         .arg(sizeof(TDefVarSi));
        return out;
    }
    int sound = 0;
    int n = 0;
    QString firstDamage;
    TDefVarSi r{};
    // Records are read into a scratch copy: a scan without a match never
    // leaves its last record in place.
    while (file.read(reinterpret_cast<char*>(&r), sizeof r) == qint64(sizeof r)) {
        ++n;
        const QString why = ControleEnregistrementNorme(r);
        if (why.isEmpty()) {
            ++sound;
            if (r.NORME.text() == name) {
                out.Record = r;
                out.Trouve = true;
                return out;
            }
            continue;
        }
        if (firstDamage.isEmpty())
            firstDamage = QStringLiteral("enregistrement %1 : %2").arg(n).arg(why);
        if (r.NORME.len <= r.NORME.maxLength && r.NORME.text() == name) {
            out.Defaut = QStringLiteral(
                             "Le fichier de normes %1 est endommagé : la norme %2 (enregistrement %3) "
                             "est refusée, %4.")
                             .arg(shown, name)
                             .arg(n)
                             .arg(why);
            return out;
        }
    }
    if (sound == 0 && file.size() > 0)
        out.Defaut = QStringLiteral(
                         "Le fichier de normes %1 est endommagé : il ne contient aucune norme lisible "
                         "(%2).")
                         .arg(shown, firstDamage.isEmpty() ? QStringLiteral("taille de %1 octets").arg(file.size())
                                                           : firstDamage);
    return out;
}

} // namespace fer
