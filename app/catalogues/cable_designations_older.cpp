/*
 * Builds the short texts that describe the cables of a link and stores them in the cable, neutral
 * and PE fields of a circuit or a supply. For a circuit, EcritCableOldVersions checks the lock,
 * then picks the direct current writer or the multi-core writer. Both pass through Start, which
 * empties the texts, then join conductor counts with section labels stripped of their unit.
 * Counts, sections and labels must therefore be in the record beforehand. The supply writer works
 * alone on its own record.
 */
#include "catalogues/cable_designations_older.h"

#include "catalogues/cable_designations.h"
#include "catalogues/conductor_contents.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"

#include <algorithm>

namespace fer {

namespace {
// A locked circuit is still rewritten in states 2 and 16, the same two that stop
// EcritCableMultiOldVersions when `doitEtreCalcule` is set.
bool OpenToWriting(const TRecCir& rec)
{
    const uint8_t state = rec.DataResult.EtatCir;
    return !bool(rec.DataSais.Verrou) || state == 2 || state == 16;
}

// Clears the designations; false when the circuit has no length to describe.
bool Start(TRecCir& rec)
{
    // The reset comes before the length test, so a circuit of length 0 ends with one cable and
    // empty texts.
    rec.DataResult.NbCab = 1;
    rec.DataResult.Cable.clear();
    rec.DataResult.Neutre.clear();
    rec.DataResult.PE.clear();
    return rec.DataSais.Longueur != 0;
}

// "%d×%s ": a count of separate PE cables before their designation.
QString TimesCount(int n, const QString& text) { return QStringLiteral("%1×%2 ").arg(n).arg(text); }

void Set(WideText<31>& field, const QString& text) { field.setText(text.left(30)); }
} // namespace

QString SectionNormeSansUnite(const QString& s)
{
    for (const QString& unit : {QStringLiteral("mm²"), QStringLiteral("kcmil")}) {
        const int p = int(s.indexOf(unit));
        // Position 0 (unit first) and -1 (unit missing) both move on to the next unit; "95 mm²"
        // gives "95".
        if (p > 0)
            return s.left(p).trimmed();
    }
    return s;
}

// Passes false for `doitEtreCalcule`, because with true the multi-core writer would turn away
// states 2 and 16, which OpenToWriting has just let through.
void EcritCableOldVersions(TRecCir& rec, const TOlderDesignation& d)
{
    if (!OpenToWriting(rec))
        return;
    if (bool(rec.IsDeuxConParPole))
        EcritCableV54MultiDC(rec, d);
    else
        EcritCableMultiOldVersions(rec, d.CabPol, false, d.NomCable);
}

void EcritCableV54MultiDC(TRecCir& rec, const TOlderDesignation& d)
{
    if (!Start(rec))
        return;
    const TContenu contenu = rec.DataSais.CabContenu;
    const bool withPe = ContenuHasPE(contenu);
    // No extra conductor on the largest sections or on cables in parallel.
    const int c = (rec.DataForc.SPH > 800 || d.NbreCabParal > 1) ? 0 : rec.CirOptions.NbCondSup;
    // With no PE to lay apart, the link is handled as a plain multi-core cable, which also changes
    // how NbCab is found below.
    TModePol mode = rec.DataSais.CabMode;
    if (mode == TModePol::MULTI_et_T && !withPe)
        mode = TModePol::MULTI;
    int count = 2;
    if (bool(rec.IsDeuxConParPole) && rec.DataForc.NBCPH > 1) {
        // `c` is added again when the text is built. With 4 conductors and c = 1, a 5.4 catalogue
        // gives 4 + 1 = 5, while another gives 3 + 1 = 4, its extra conductor being already within
        // the 4.
        count = d.IsCableV54 ? d.NbreConPoles : d.NbreConPoles - c;
        if (count < 0)
            count = d.NbreConPoles;
    } else if (contenu == TContenu::tc2PT && mode == TModePol::MULTI) {
        count = 3;
    }
    const QString letter = d.NomCable == 0 && rec.DataSais.CabMode == TModePol::MULTI && withPe ? QStringLiteral("G")
                                                                                                : QStringLiteral("X");
    const QString s = SectionNormeSansUnite(rec.SPhNorme.text());
    Set(rec.DataResult.Cable, QString::number(count + c) + letter + s);
    // With one conductor per phase, NbCab keeps the 1 set by Start. In multi-core mode a larger PE
    // count wins: 3 PE against 2 parallel cables gives 3.
    if (rec.DataForc.NBCPH > 1)
        rec.DataResult.NbCab =
            mode == TModePol::MULTI ? std::max({int16_t(rec.DataForc.NBCPE), d.NbreCabParal}) : d.NbreCabParal;
    if (withPe && mode == TModePol::MULTI_et_T && rec.DataForc.SPE > 0) {
        QString pe = QStringLiteral("1X") + SectionNormeSansUnite(rec.SPeNorme.text());
        if (rec.DataForc.NBCPE != 1)
            pe = TimesCount(rec.DataForc.NBCPE, pe);
        Set(rec.DataResult.PE, pe);
    }
}

void EcritCableMultiOldVersions(TRecCir& rec, TypPol cabPol, bool doitEtreCalcule, uint8_t nomCable)
{
    const uint8_t state = rec.DataResult.EtatCir;
    // Tested before Start, which would already have wiped the texts that are to be kept.
    if (doitEtreCalcule && (state == 2 || state == 16))
        return;
    if (!Start(rec))
        return;
    const TContenu contenu = rec.DataSais.CabContenu;
    const TCirResultForc& f = rec.DataForc;
    // A pole type that is neither MULTIPOL nor TSEPAREE matches no branch below and leaves the
    // texts empty.
    if (cabPol == TSEPAREE && !ContenuHasPE(contenu))
        cabPol = MULTIPOL;
    const int c = f.SPH > 800 || f.NBCPH > 1 ? 0 : rec.CirOptions.NbCondSup;
    const QString letter = nomCable == 0 ? QStringLiteral("G") : QStringLiteral("X");
    const QString jointPe = nomCable == 0 ? QStringLiteral("+G") : QStringLiteral("+");
    const QString jointN = nomCable == 0 ? QStringLiteral("+N") : QStringLiteral("+");
    const QString S = SectionNormeSansUnite(rec.SPhNorme.text());
    const QString N = SectionNormeSansUnite(rec.SNeNorme.text());
    const QString P = SectionNormeSansUnite(rec.SPeNorme.text());
    const double phase = double(f.NBCPH) * f.SPH;
    const double pe = double(f.NBCPE) * f.SPE, ne = double(f.NBCN) * f.SN;
    // Total sections are compared, not single ones: 2 × 95 phases against 1 × 95 PE is 190 against
    // 95, so it differs. A total of 0 never counts as different, which keeps an empty label out of
    // the text.
    const bool pDiffers = pe > 0 && pe != phase;
    const bool nDiffers = ne > 0 && ne != phase;
    auto x = [&](int k) { return QString::number(c + k) + QLatin1Char('X'); };
    // Takes the naming letter, for groups whose count includes the PE; `x` is for groups without
    // it. Both add the extra conductors.
    auto l = [&](int k) { return QString::number(c + k) + letter; };
    QString cable;
    if (cabPol == MULTIPOL) {
        switch (contenu) {
        case TContenu::tc3PT: cable = pDiffers ? x(3) + S + jointPe + P : l(4) + S; break;
        // Equal conductors share one group, the others are joined on. With phases of 95 and naming
        // 0: N 50 and PE 25 give "3X95+N50+G25", N 50 alone different gives "4G95+N50", PE 25
        // alone different gives "4X95+G25", and all equal gives "5G95".
        case TContenu::tc3PNT:
            if (nDiffers && pDiffers)
                cable = x(3) + S + jointN + N + jointPe + P;
            else if (nDiffers)
                cable = l(4) + S + jointN + N;
            else if (pDiffers)
                cable = x(4) + S + jointPe + P;
            else
                cable = l(5) + S;
            break;
        case TContenu::tc3P: cable = x(3) + S; break;
        case TContenu::tc3PN: cable = nDiffers ? x(3) + S + jointN + N : x(4) + S; break;
        case TContenu::tcPNT:
        case TContenu::tc2PT: cable = l(3) + S; break;
        case TContenu::tc3PPEN: cable = pDiffers ? x(3) + S + jointPe + P : l(4) + S; break;
        case TContenu::tcPN:
        case TContenu::tc2P:
        case TContenu::tc1P:
        case TContenu::tc1PT: cable = x(2) + S; break;
        default: break;
        }
        Set(rec.DataResult.Cable, cable);
        if (f.NBCPH > 1)
            rec.DataResult.NbCab = std::max({int16_t(f.NBCPH), int16_t(f.NBCN), int16_t(f.NBCPE)});
    } else if (cabPol == TSEPAREE) {
        // The counts leave out the PE, which gets its own text below; a PEN is treated the same
        // way.
        switch (contenu) {
        case TContenu::tc3PT:
        case TContenu::tc3PPEN: cable = x(3) + S; break;
        case TContenu::tc3PNT: cable = nDiffers ? x(3) + S + jointN + N : x(4) + S; break;
        case TContenu::tcPNT:
        case TContenu::tc2PT:
        case TContenu::tc1PT: cable = x(2) + S; break;
        default: break;
        }
        Set(rec.DataResult.Cable, cable);
        // The separate PE has its own count in its text, so it does not raise the number of
        // cables.
        if (f.NBCPH > 1)
            rec.DataResult.NbCab = std::max({int16_t(f.NBCPH), int16_t(f.NBCN)});
        QString text = QStringLiteral("1X") + P;
        if (f.NBCPE != 1)
            text = TimesCount(f.NBCPE, text);
        Set(rec.DataResult.PE, text);
    }
}

void EcritCableUniV54Source(TRecSource& rec)
{
    const TContenu contenu = rec.NatureAlim;
    // A PEN is stored in the supply's neutral count and section but is written to the PE field, so
    // the neutral's own values are blanked here.
    const bool pen = contenu == TContenu::tc3PPEN;
    const int nPh = rec.NbPHG;
    const int nNe = pen ? 0 : rec.NbNEG;
    const int nPe = pen ? rec.NbNEG : rec.NBTG;
    const QString s = SansUniteSection(rec.SPhNorme.text());
    const QString n = pen ? QString() : SansUniteSection(rec.SNeNorme.text());
    const QString p = pen ? SansUniteSection(rec.SNeNorme.text()) : SansUniteSection(rec.SPeNorme.text());
    rec.Cable.clear();
    rec.NEUTRE.clear();
    rec.PE.clear();
    if (!rec.LTRTGBT || rec.LiaisonTrTGBT != TLiaison::tlCable)
        return;
    auto v = [](const QString& label) { return QStringLiteral("1x") + label; };
    const int c = GetNbPhRequis(UNIPOL, contenu);
    // The outer count appears only when it is not 1: three conductors of 240 give "3X(1x240)", and
    // two per phase give "2X3X(1x240)".
    rec.Cable.setText(
        (nPh == 1 ? QStringLiteral("%1X(%2)").arg(c).arg(v(s)) : QStringLiteral("%1X%2X(%3)").arg(nPh).arg(c).arg(v(s)))
            .left(30));
    if (ContenuNeutralConductor(contenu))
        rec.NEUTRE.setText((nNe == 1 ? v(n) : QStringLiteral("%1X(%2)").arg(nNe).arg(v(n))).left(30));
    if (ContenuHasPE(contenu))
        rec.PE.setText((nPe == 1 ? v(p) : QStringLiteral("%1X(%2)").arg(nPe).arg(v(p))).left(30));
}

} // namespace fer
