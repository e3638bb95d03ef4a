#include "calcrules/standards_record_check.h"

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
        const bool ok = std::isfinite(v) && (minInclus ? v >= min : v > min) && v <= max;
        if (!ok)
            m_why = QStringLiteral("%1 = %2").arg(QLatin1String(name)).arg(double(v));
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
    // Resistivities in mΩ·mm²/m, their temperature multipliers.
    c.reel("R0_20_CU", r.R0_20_CU, 0, 100, false);
    c.reel("R0_20_ALU", r.R0_20_ALU, 0, 100, false);
    const struct {
        const char* name;
        float v;
    } multipliers[] = {{"R0_PVC", r.R0_PVC}, {"R0_PR", r.R0_PR}, {"R1_PVC", r.R1_PVC},       {"R1_PR", r.R1_PR},
                       {"R2_PVC", r.R2_PVC}, {"R2_PR", r.R2_PR}, {"R2_PVC300", r.R2_PVC300}, {"R2_PR300", r.R2_PR300},
                       {"R3_PVC", r.R3_PVC}, {"R3_PR", r.R3_PR}, {"R3_PVC300", r.R3_PVC300}, {"R3_PR300", r.R3_PR300}};
    for (const auto& m : multipliers)
        c.reel(m.name, m.v, 0, 5, false);
    // Reactances in Ω/m.
    c.reel("REACT_MULT", r.REACT_MULT, 0, 0.01);
    c.reel("REACT_PLAT", r.REACT_PLAT, 0, 0.01);
    c.reel("REACT_SEPA", r.REACT_SEPA, 0, 0.01);
    // Voltage factors.
    c.reel("COEF_U_VIDE", r.COEF_U_VIDE, 0, 2, false);
    c.reel("C_MIN", r.C_MIN, 0, 2, false);
    c.reel("C_MAX", r.C_MAX, 0, 2, false);
    c.regle(r.C_MIN <= r.C_MAX, QStringLiteral("C_MIN = %1 > C_MAX = %2").arg(double(r.C_MIN)).arg(double(r.C_MAX)));
    c.reel("SECMAXUNI", r.SECMAXUNI, 0, 5000, false);
    c.reel("SECMAXMULTI", r.SECMAXMULTI, 0, 5000, false);
    c.reel("RES_SOL", r.RES_SOL, 0, 20);
    c.reel("KIMAGPDJ", r.KIMAGPDJ, 0, 10);
    c.reel("KIMAGDIS", r.KIMAGDIS, 0, 10);
    c.entier("T_AIR", r.T_AIR, -60, 100);
    c.entier("T_SOL", r.T_SOL, -60, 100);
    c.reel("DU_ECLAI_PRIVE", r.DU_ECLAI_PRIVE, 0, 100);
    c.reel("DU_AUTRE_PRIVE", r.DU_AUTRE_PRIVE, 0, 100);
    c.reel("DU_ECLAI_PUBLI", r.DU_ECLAI_PUBLI, 0, 100);
    c.reel("DU_AUTRE_PUBLI", r.DU_AUTRE_PUBLI, 0, 100);
    c.entier("DU_DEMARRAGE", r.DU_DEMARRAGE, 0, 100);
    c.reel("SECMIN_ECLAI", r.SECMIN_ECLAI, 0, 5000);
    c.reel("SECMIN_AUTRE", r.SECMIN_AUTRE, 0, 5000);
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
    c.reel("KNeutre", r.KNeutre, 0, 1.5);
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
    c.reel("AFDDCalMax", r.AFDDCalMax, 0, 1e6);
    return c.why();
}

TNormeLue LitNormeFichier(const QString& path, const QString& name)
{
    TNormeLue out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    out.Ouvert = true;
    const QString shown = QDir::toNativeSeparators(path);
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
