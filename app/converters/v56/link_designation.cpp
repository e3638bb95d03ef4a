/*
 * Composes the cable texts of a supply's transformer link from its run counts, sections and
 * conductor content. RebuildLinkDesignations decides whether a record qualifies and passes it to
 * the single-core or the multi-core routine, which clears the three texts and then writes those
 * that apply. Fields are reached through TLinkPlaces, so the places given must belong to the
 * layout of the record.
 */
#include "converters/v56/link_designation.h"

#include "catalogues/cable_designations.h"
#include "converters/ansi_record.h"
#include "records/rec_source.h"
#include "records/shared_enums.h"

#include <cmath>

namespace fer {

using namespace ansi;

namespace {

constexpr int kDesignation = 31;

QString Conductor(const QString& section) { return QStringLiteral("1x%1").arg(section); }

QString Runs(int n, const QString& section)
{
    // One run of 25 gives "1x25", two give "2X(1x25)".
    return n == 1 ? Conductor(section) : QStringLiteral("%1X(%2)").arg(n).arg(Conductor(section));
}

QString SectionOf(float s)
{
    // Below 4 one decimal is kept, so 2.5 gives "2.5" and 1 gives "1.0", while 25 gives "25". NaN
    // takes the second form.
    const QString t = !std::isnan(s) && s < 4.0f ? QString::number(double(s), 'f', 1) : QString::number(double(s), 'g', 6);
    return t.left(3);
}

void ClearDesignations(QByteArray& s, const TLinkPlaces& p)
{
    SetText(s, p.cable, kDesignation, QString());
    SetText(s, p.neutre, kDesignation, QString());
    SetText(s, p.pe, kDesignation, QString());
}

} // namespace

bool ContenuAvecNeutre(std::uint8_t contenu)
{
    // tc3PPEN is not listed here but in ContenuAvecPE, so its combined conductor is designated as
    // the protective one.
    const auto c = TContenu(contenu);
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN;
}

bool ContenuAvecPE(std::uint8_t contenu)
{
    const auto c = TContenu(contenu);
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

QString SectionDeTexte(const QString& text)
{
    const int at = int(text.indexOf(QStringLiteral("mm²")));
    return at < 0 ? text.trimmed() : text.left(at).trimmed();
}

void DesignationLiaisonMono(QByteArray& s, const TLinkPlaces& p)
{
    const auto c = TContenu(U8(s, p.nature));
    // With tc3PPEN the count and section of the protective conductor come from the neutral's
    // fields, and no neutral is designated.
    const bool pen = c == TContenu::tc3PPEN;
    const int nPh = U8(s, p.nbPh);
    const int nN = pen ? 0 : U8(s, p.nbNe);
    const int nT = pen ? U8(s, p.nbNe) : U8(s, p.nbT);
    const QString sPh = SectionDeTexte(Text(s, p.sPhNorme, 11)).left(3);
    const QString sN = pen ? QString() : SectionDeTexte(Text(s, p.sNeNorme, 11)).left(3);
    const QString sT = SectionDeTexte(Text(s, pen ? p.sNeNorme : p.sPeNorme, 11)).left(3);
    // Cleared before the length test, so a link of length zero ends up with empty texts.
    ClearDesignations(s, p);
    if (U8(s, p.length) == 0)
        return;
    const int a = GetNbPhRequis(UNIPOL, c);
    // If a is 3 and the section 240, one run gives "3X(1x240)" and two give "2X3X(1x240)".
    SetText(s, p.cable, kDesignation,
            nPh == 1 ? QStringLiteral("%1X(%2)").arg(a).arg(Conductor(sPh))
                     : QStringLiteral("%1X%2X(%3)").arg(nPh).arg(a).arg(Conductor(sPh)));
    if (ContenuAvecNeutre(std::uint8_t(c)))
        SetText(s, p.neutre, kDesignation, Runs(nN, sN));
    if (ContenuAvecPE(std::uint8_t(c)))
        SetText(s, p.pe, kDesignation, Runs(nT, sT));
}

void DesignationLiaisonMulti(QByteArray& s, const TLinkPlaces& p)
{
    const auto c = TContenu(U8(s, p.nature));
    const QString sPh = SectionOf(F32(s, p.sPh));
    QString sN = SectionOf(F32(s, p.sNe));
    QString sT = SectionOf(F32(s, p.sT));
    if (c == TContenu::tc3PPEN) {
        sT = sN;
        sN.clear();
    }
    ClearDesignations(s, p);
    if (U8(s, p.length) == 0)
        return;
    const int nbPh = U8(s, p.nbPh), nbNe = U8(s, p.nbNe), nbT = U8(s, p.nbT);
    const float ne = float(nbNe) * F32(s, p.sNe);
    // Total sections are compared, not single ones: one phase run of 95 with a neutral of 50 gives
    // "3X95+50", with a neutral of 95 "4X95". Two phase runs turn the first into "2X(3X95+50)"
    // below, if the neutral's total still differs.
    const bool neutralDiffers = ne > 0.0f && float(nbPh) * F32(s, p.sPh) != ne;
    QString cable;
    switch (c) {
    case TContenu::tc3PT:
    case TContenu::tc3PPEN: cable = QStringLiteral("3X") + sPh; break;
    case TContenu::tc3PNT:
        cable = neutralDiffers ? QStringLiteral("3X%1+%2").arg(sPh, sN) : QStringLiteral("4X") + sPh;
        break;
    case TContenu::tcPNT:
    case TContenu::tc2PT:
    case TContenu::tc1P:
    case TContenu::tc1PT: cable = QStringLiteral("2X") + sPh; break;
    default: break;
    }
    // Several runs per phase: the run count before the designation of one run.
    if (nbPh > 1 && !cable.isEmpty())
        cable = QStringLiteral("%1X(%2)").arg(nbPh).arg(cable);
    SetText(s, p.cable, kDesignation, cable);
    QString pe = QStringLiteral("1X") + sT.left(5);
    // Two protective runs of 50 turn "1X50" into "2×1X50 ". For tc3PPEN the test is on nbT but the
    // number shown is nbNe.
    if (ContenuAvecPE(std::uint8_t(c)) && nbT != 1)
        pe = QStringLiteral("%1×%2 ").arg(c == TContenu::tc3PPEN ? nbNe : nbT).arg(pe);
    SetText(s, p.pe, kDesignation, pe);
}

void RebuildLinkDesignations(QByteArray& s, const TLinkPlaces& p)
{
    const auto link = TLiaison(U8(s, p.link));
    // All these conditions have to hold before anything is cleared, so a cable text already
    // present is kept.
    if (!Flag(s, p.verrou) || (link != TLiaison::tlCable && link != TLiaison::tlCableMulti) || U8(s, p.length) == 0 ||
        !Text(s, p.cable, kDesignation).isEmpty() || Flag(s, p.aRecalculer) || Text(s, p.typKanTr, 31).isEmpty())
        return;
    if (link == TLiaison::tlCable)
        DesignationLiaisonMono(s, p);
    else
        DesignationLiaisonMulti(s, p);
}

} // namespace fer
