/*
 * Holds the form's rules as plain functions of their arguments, with no window, document or shared
 * state. The form passes in the type, contents, standard code or text and applies the answer to
 * its rows and record. For the coupling, CouplageVisible comes first and its result goes into
 * CouplageRetenu.
 */
#include "boardforms/transformer_field_rules.h"

#include <QStringList>
#include <cmath>

namespace fer {

namespace {

bool AvecNeutreOuPEN(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN;
}

// Contents 2 and 4 to 7: a neutral or a PEN on the primary.
bool PrimaireAvecNeutre(TContenu c)
{
    const int v = int(c);
    return v == 2 || (v >= 4 && v <= 7);
}

} // namespace

// Code 0 belongs to neither group, so callers must treat it apart.
bool IsNormeGroupeA(int codeNorme) { return (codeNorme >= 1 && codeNorme <= 80) || (codeNorme >= 200 && codeNorme <= 220); }

bool IsNormeGroupeB(int codeNorme) { return (codeNorme >= 81 && codeNorme <= 199) || (codeNorme >= 221 && codeNorme <= 255); }

uint8_t TypeTransfoPermis(uint8_t typeTransfo, uint8_t upstreamTabNeutre)
{
    if (typeTransfo == 2 && upstreamTabNeutre != 2 && upstreamTabNeutre != 3)
        return 1;
    return typeTransfo;
}

QSet<int> CouplagesMasques(TContenu primary)
{
    return AvecNeutreOuPEN(primary) ? QSet<int>{1, 3} : QSet<int>{2};
}

bool CouplageVisible(TContenu contenuTab, uint8_t typeTransfo)
{
    const int c = int(contenuTab);
    return typeTransfo == 0 && ((c >= 1 && c <= 4) || c == 7);
}

uint8_t CouplageRetenu(uint8_t couplage, TContenu primary, bool visible)
{
    // A hidden row wins over every other case. When visible, coupling 3 becomes 2 on a primary
    // with neutral and stays 3 without one.
    if (!visible)
        return 1;
    if (couplage == 0 || couplage > 3 || (couplage == 2 && !PrimaireAvecNeutre(primary)))
        return 1;
    if (PrimaireAvecNeutre(primary))
        return 2;
    return couplage;
}

TCaracRows CaracRowsVisibles(uint8_t caractSource, uint8_t typeTransfo, bool groupeA)
{
    TCaracRows r;
    r.Ukr = caractSource != 5 && typeTransfo != 2;
    // Load losses go with mode 1 or 4 and never under group A: mode 4, type 0, group B shows both
    // Ukr and Pkrt.
    r.Pkrt = !groupeA && ((r.Ukr && caractSource == 4) || caractSource == 1);
    r.RtXt = !groupeA && caractSource == 5;
    return r;
}

int16_t UsTabType2(int16_t upstreamUsTab, TPhase tabPhase)
{
    const int p = int(tabPhase);
    if (p >= 1 && p <= 3)
        return upstreamUsTab;
    return int16_t(std::trunc(double(upstreamUsTab) / std::sqrt(3.0)));
}

// Example: 400 V gives 460 V.
int16_t UVideTransfoMax(int16_t usTab) { return int16_t(std::lround(double(usTab) * 1.15)); }

QString ExtraitNombre(const QString& text, QChar decimalSeparator)
{
    int last = -1;
    // Looks for the last digit or separator, not the first: with a decimal comma, "12.5 kVA" is
    // cut to "12.5" and becomes "12,5".
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i).isDigit() || text.at(i) == u'.' || text.at(i) == u',')
            last = i;
    QString out = last < 0 ? text : text.left(last + 1);
    for (QChar& c : out)
        if (c == u'.' || c == u',')
            c = decimalSeparator;
    return out.trimmed();
}

bool IsNormeVitale(int codeNorme)
{
    return codeNorme == 104 || codeNorme == 107 || codeNorme == 110 || (codeNorme >= 119 && codeNorme <= 121) ||
           (codeNorme >= 228 && codeNorme <= 233);
}

QString TexteVital(int codeNorme, int vitalTab, const QStringList& kinds)
{
    if (!IsNormeVitale(codeNorme) || vitalTab <= 0 || vitalTab >= kinds.size())
        return QString();
    return kinds.at(vitalTab);
}

QString TexteTransfoVital(int codeNorme, int vitalTab)
{
    // Index 0 holds the standard transformer, which TexteVital never returns.
    return TexteVital(
        codeNorme, vitalTab,
        QStringLiteral("Transformateur standard\rTransformateur critique\rTransformateur de sécurité").split(u'\r'));
}

} // namespace fer
