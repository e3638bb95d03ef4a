#include "catalogues/cable_labels.h"

#include "records/rec_cir.h"

#include <cmath>

namespace fer {

namespace {
const QChar kDegree(0x00B0);

// Delphi's StrToIntDef on a whole text: optional leading blanks and sign, then digits only.
bool ReadInteger(QStringView text, int& value)
{
    int i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i >= text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (!text[i].isDigit() || text[i].unicode() > 0x7F)
            return false;
        v = v * 10 + (text[i].unicode() - '0');
        if (v > 0x7FFFFFFFLL)
            return false;
    }
    value = int(negative ? -v : v);
    return true;
}
} // namespace

QString FamilyLabel(const QString& name, int tempMax)
{
    return name + QStringLiteral(" (") + QString::number(tempMax) + kDegree + QStringLiteral("C)");
}

uint8_t ExtractTempMax(const QString& label)
{
    // Read through views: asked at every sizing, it builds no text.
    const int p = int(label.indexOf(kDegree)) + 1; // 1-based, 0 when absent
    const int from = p - 4 < 1 ? 1 : p - 4;
    QStringView t = QStringView(label).mid(from - 1);
    const int open = int(t.indexOf(QLatin1Char('(')));
    if (open >= 0)
        t = t.mid(open + 1);
    const int degree = int(t.indexOf(kDegree));
    const int q = degree >= 0 ? degree + 1 : 30;
    int value = 0;
    if (!ReadInteger(t.left(q - 1), value))
        return 0;
    return uint8_t(value & 0xFF);
}

QString ExtractFamille(const QString& label)
{
    const int p = int(label.indexOf(kDegree)) + 1;
    if (p > 4)
        return label.left(p - 4).trimmed();
    return label;
}

int PosR(const QString& caract, const QString& chaine)
{
    if (chaine.size() < 4 || !chaine.contains(kDegree))
        return 0;
    const QString c = caract.trimmed();
    if (c.isEmpty())
        return 0;
    for (int i = int(chaine.size()); i >= 1; --i) {
        if (chaine[i - 1] == c[0]) {
            if (i >= 2 && chaine[i - 2] == QLatin1Char(' '))
                return i - 1;
            return i;
        }
    }
    return 0;
}

QString GetIsolant(const QString& label)
{
    const int p = PosR(QStringLiteral(" ("), label);
    if (p <= 0)
        return label;
    return label.left(p - 1);
}

QString FamilleCableSansTemperature(const QString& label)
{
    const int degree = int(label.indexOf(kDegree));
    if (degree < 0)
        return label;
    const int open = int(label.lastIndexOf(QLatin1Char('('), degree));
    if (open < 0)
        return label;
    const int keep = open + 1 - 2; // the blank before "(" is taken for granted
    return keep <= 0 ? QString() : label.left(keep);
}

QString FamilleDuCatalogue(const QStringList& families, const QString& famille)
{
    const QString nom = FamilleCableSansTemperature(famille).trimmed();
    for (const QString& f : families)
        if (f.compare(famille, Qt::CaseInsensitive) == 0)
            return f;
    for (const QString& f : families)
        if (FamilleCableSansTemperature(f).trimmed().compare(nom, Qt::CaseInsensitive) == 0)
            return f;
    return QString();
}

int GetTempMaxIsol(const TRecCir& rec, uint8_t caFamille, int codeNorme)
{
    // The fields are single precision: their thresholds are compared in single
    // precision too, so that a stored 0.1 is not above 0.1.
    const float ks2 = rec.CirConformite.KS2PH;
    const float sph = rec.DataForc.SPH;
    const int nbcph = rec.DataForc.NBCPH;
    if (ks2 > 0.1f && sph > 0.001f && nbcph > 0) {
        const double ns = double(nbcph) * double(sph);
        const int k = int(std::trunc(std::sqrt(double(ks2) / (ns * ns))));
        // Aluminium conductors carry their own k (IEC 60364-4-43: PVC 76,
        // XLPE/EPR 94); read against the copper figures they would fall in the
        // wrong class, so they are classified on their own.
        const uint8_t metal = rec.DataSais.AmeCable;
        if (metal == 2 || metal == 4)
            return k < 85 ? 70 : 90;
        if (codeNorme == 9)
            return k >= 134 ? 90 : 70;
        return (k >= 102 && k <= 105) || (k >= 114 && k <= 116) ? 70 : 90;
    }
    const uint8_t t = ExtractTempMax(rec.DataSais.TypCable.text());
    if (t == 0 && caFamille != 0)
        return caFamille;
    return t < 85 ? 70 : 90;
}

} // namespace fer
