/*
 * Brings 5.9 data to the 5.10 form and rebuilds the missing conductor texts of locked supplies.
 * SourceMarked picks the supplies and hands each to one of two text builders, for single-core or
 * multi-core links. The rules hold no state and need no context, so project files, settings files
 * and typical blocks each take a fresh set.
 */
#include "converters/v59/conv59to510.h"

#include "converters/record_rules.h"
#include "converters/v510/layout510.h"
#include "converters/v59/layout59.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The section of a standard's text: before "mm²", trimmed; the text itself
// when "mm²" is missing or first.
QString ExtraitSection(const QString& label)
{
    const int p = int(label.indexOf(QStringLiteral("mm²")));
    return p <= 0 ? label : label.left(p).trimmed();
}

// Phase conductors of a single-core link for a content.
int SingleCorePhases(TContenu c)
{
    // A content not listed, such as the three-phase ones, counts three conductors.
    switch (c) {
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc1P:
    case TContenu::tc1PT: return 1;
    case TContenu::tc2P:
    case TContenu::tc2PT: return 2;
    default: return 3;
    }
}

bool HasNeutral(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN;
}

bool HasPe(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

// "1x<section>" for one conductor, "<n>X(1x<section>)" for more.
QString Conductors(int n, const QString& section)
{
    const QString one = QStringLiteral("1x%1").arg(section);
    return n == 1 ? one : QStringLiteral("%1X(%2)").arg(n).arg(one);
}

// Sections below 4 keep one decimal, larger ones only what they need: 2.5 gives "2.5", 3 gives
// "3.0" and 95 gives "95".
QString SectionText(float s)
{
    if (std::isnan(s) || s < 4.0f)
        return QString::number(double(s), 'f', 1);
    return QString::number(double(s), 'g', 15);
}

} // namespace

// The limit that UCCalc is held against; codes other than 2, 3 and 4 read as 50.
int ValeurUL(std::uint8_t ulMaxi)
{
    switch (ulMaxi) {
    case 2: return 25;
    case 3: return 120;
    case 4: return 60;
    default: return 50;
    }
}

// With 3 phases, "95 mm²" and two conductors per phase the cable text is "2X3X(1x95)"; with one
// per phase it is "3X(1x95)". A neutral of two conductors reads "2X(1x95)".
void TextesLiaisonCable(TRecSource& s)
{
    const TContenu c = s.NatureAlim;
    const int nPh = s.NbPHG;
    // In a PEN link the neutral conductor is also the protective one: its count and section go to
    // the PE text and the neutral text stays empty.
    const bool pen = c == TContenu::tc3PPEN;
    const int nNe = pen ? 0 : s.NbNEG;
    const int nPe = pen ? s.NbNEG : s.NBTG;
    const QString phase = ExtraitSection(s.SPhNorme.text());
    const QString neutral = pen ? QString() : ExtraitSection(s.SNeNorme.text());
    const QString pe = ExtraitSection((pen ? s.SNeNorme : s.SPeNorme).text());
    s.Cable.clear();
    s.NEUTRE.clear();
    s.PE.clear();
    const int k = SingleCorePhases(c);
    const QString one = QStringLiteral("1x%1").arg(phase);
    s.Cable.setText(nPh == 1 ? QStringLiteral("%1X(%2)").arg(k).arg(one)
                             : QStringLiteral("%1X%2X(%3)").arg(nPh).arg(k).arg(one));
    if (HasNeutral(c))
        s.NEUTRE.setText(Conductors(nNe, neutral));
    if (HasPe(c))
        s.PE.setText(Conductors(nPe, pe));
}

void TextesLiaisonCableMulti(TRecSource& s)
{
    const TContenu c = s.NatureAlim;
    const QString phase = SectionText(s.SPHG);
    QString neutral = SectionText(s.SNEG);
    QString pe = SectionText(s.STG);
    if (c == TContenu::tc3PPEN) {
        pe = neutral;
        neutral.clear();
    }
    s.Cable.clear();
    s.NEUTRE.clear();
    s.PE.clear();
    const float ne = float(s.NbNEG) * s.SNEG;
    // Total sections are compared, not single ones. With one conductor each, 95 and 50 give
    // "3X95+50", while 95 and 95 give "4X95".
    const bool neutralDiffers = ne > 0.0f && float(s.NbPHG) * s.SPHG != ne;
    QString cable;
    switch (c) {
    case TContenu::tc3PT:
    case TContenu::tc3PPEN: cable = QStringLiteral("3X") + phase; break;
    case TContenu::tc3PNT:
        cable = neutralDiffers ? QStringLiteral("3X%1+%2").arg(phase, neutral) : QStringLiteral("4X") + phase;
        break;
    case TContenu::tcPNT:
    case TContenu::tc2PT:
    case TContenu::tc1P:
    case TContenu::tc1PT: cable = QStringLiteral("2X") + phase; break;
    default: break;
    }
    s.Cable.setText(cable);
    // More than one protective conductor puts the count in front, with a blank at the end: two of
    // 50 give "2×1X50 ".
    QString peText = QStringLiteral("1X") + pe;
    if (HasPe(c) && s.NBTG != 1)
        peText = QStringLiteral("%1×%2 ").arg(c == TContenu::tc3PPEN ? s.NbNEG : s.NBTG).arg(peText);
    s.PE.setText(peText);
}

void TRules59To510::OptCalc(TOptCalcul& o) const
{
    o.OptArcFlash.EnergyUnit = 0;
    o.OptArcFlash.DistanceUnit = 0;
    o.OptArcFlash.EnergyLimit = 1.2;
    ZeroOptCalcSpares(o);
}

void TRules59To510::SourceMarked(TRecSource& s) const
{
    const bool cable = s.LiaisonTrTGBT == TLiaison::tlCable || s.LiaisonTrTGBT == TLiaison::tlCableMulti;
    // A text is built only for a locked cable link that has a length and a family, is not due for
    // recalculation and has no cable text yet, so an existing text is never overwritten.
    if (!s.Verrou || !cable || s.LTRTGBT == 0 || !s.Cable.isEmpty() || s.ARecalculer || s.TypKanTr.isEmpty())
        return;
    if (s.LiaisonTrTGBT == TLiaison::tlCable)
        TextesLiaisonCable(s);
    else
        TextesLiaisonCableMulti(s);
}

void TRules59To510::Cir(TRecCir& c) const
{
    c.CtrlX1.Icn = 0.0;
    c.CtrlX1.IcuAsso400V = 0.0;
    // The comparison is strict: a UCCalc of exactly 50 against a limit of 50 does not conform.
    c.CirConformite.UL_UC = c.UCCalc < ValeurUL(c.CtrlX2.ULMaxi);
    CheckResTerre(c.ReseauTerre);
    c.ConformiteIcuUniAsso = false;
    std::memset(c.Buffer, 0, sizeof c.Buffer);
}

std::unique_ptr<TOldProjectFile> MakeFerFile59(TConverterContext ctx)
{
    TStepDef def{"TFerFile59", 9, 10, 0, &v59::Layout(), &v510::Layout()};
    return std::make_unique<TOldProjectFile>(def, std::make_shared<TRules59To510>(), std::move(ctx));
}

bool ConvertCfg59(QByteArray& image, TCertify& autentic, const TConverterContext&)
{
    return ConvertSettingsHead(image, autentic, 9, v59::Layout(), v510::Layout(), TRules59To510());
}

// Heads and slots keep their sizes, 437 and 7794 bytes, which are those that ConvertSchmTypV10
// writes.
bool ConvertSchmTypV11(QIODevice& source, QIODevice& dest)
{
    return ConvertBlockBodies(source, dest, 7794, 7794, v59::Layout(), v510::Layout(), TRules59To510(), 437, 437);
}

bool ReadNormeInfos59(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v59::kPreferencesAt, v59::kSourceNAt, v59::Layout(), out);
}

} // namespace fer
