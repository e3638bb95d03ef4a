/*
 * Builds the 36 rows of a circuit in the results window, with the tips and number formats they
 * use. CircuitResultRows first creates every row with its label, then sets hidden flags, values,
 * styles and tips by row number, so a row's position is its identity. Where two styles can apply,
 * the later assignment wins, which makes the order of the tests matter. The text helpers hold no
 * state and work only from their arguments. Some tips are read back from finished values, so those
 * values must be written first.
 */
#include "projectwindow/result_rows.h"

#include "projectwindow/result_format.h"

#include <cmath>

namespace fer {

using namespace result_format;

namespace {

// Small sections get five decimals so they don't round away: 0.04 reads "0.04000 mm²" where one
// decimal would give 0.0, while 2.5 reads "2.5 mm²".
QString Section(double s, QChar decimal)
{
    return Num(s >= 0.1 ? "%.1f" : "%.5f", s, decimal) + QStringLiteral(" mm²");
}

// The names of the criteria a code holds, the code cut before any "!".
QString CritereTexte(const QString& code, const QStringList& names)
{
    // "#2#4!!" is cut to "#2#4" and gives the second and fourth names, in number order whatever
    // their order in the code. A number with no name in the list stays as "#4".
    const QString cut = code.section(QLatin1Char('!'), 0, 0);
    QStringList out;
    for (int n = 1; n <= 6; ++n)
        if (cut.contains(QStringLiteral("#%1").arg(n)))
            out << (n <= names.size() ? names[n - 1] : QStringLiteral("#%1").arg(n));
    return out.join(QStringLiteral(", "));
}

} // namespace

QString PickEntry(const QStringList& list, int code)
{
    return code >= 1 && code <= list.size() ? list[code - 1] : QString();
}

QString SelectivityTip(const QString& text)
{
    // "Nulle" overrides any other mark in the text, so it is tested first and returns at once.
    if (text.contains(QLatin1String("Nulle")))
        return QStringLiteral("Aucune sélectivité (les deux protections amont et aval déclenchent)");
    QString tip;
    const qsizetype lt = text.indexOf(QLatin1Char('<'));
    const qsizetype ka = text.indexOf(QLatin1String("kA"));
    if (lt >= 0) {
        // The limit runs from after "<" through the unit: in "<6kA" the positions are 0 and 2, so
        // three characters from 1 give "6kA". When no "kA" follows the "<", the rest of the text
        // is taken.
        const QString limit = ka > lt ? text.mid(lt + 1, ka + 2 - (lt + 1)) : text.mid(lt + 1);
        tip = QStringLiteral("Sélectivité partielle (limite de sélectivité: %1)\r").arg(limit);
    }
    // "+?" is tested before a lone "+", which it also contains. In "<6kA 10kA+?" the part between
    // the first "kA" and "+?" is trimmed to "10kA" and becomes the current beyond which the maker
    // is to be consulted.
    const qsizetype ask = text.indexOf(QLatin1String("+?"));
    if (ask >= 0) {
        const qsizetype from = ka >= 0 ? ka + 2 : 0;
        tip += QStringLiteral("Pour de courts-circuits au delà de %1 consulter le constructeur de la protection")
                   .arg(text.mid(from, ask - from).trimmed());
    } else if (text.contains(QLatin1Char('+'))) {
        tip += QStringLiteral("Sélectivité renforçée");
    }
    // Empty when the text carries none of these marks.
    return tip;
}

QString AssociationTip(const QString& text)
{
    const qsizetype open = text.indexOf(QLatin1Char('['));
    // The search starts after the "[", so an earlier "]" is ignored. With no "[" it starts at 0,
    // and the test on open rejects the result.
    const qsizetype close = text.indexOf(QLatin1Char(']'), open + 1);
    if (open >= 0 && close > open)
        return QStringLiteral("Avec filiation renforçée jusqu'à %1").arg(text.mid(open + 1, close - open - 1));
    if (text.contains(QLatin1Char('(')))
        return QStringLiteral("Avec filiation simple");
    return QString();
}

// The order is that of rows 16 to 23, which CircuitResultRows fills with entry n - 16; both lists
// must keep eight entries.
QStringList ShortCircuitLabelTips(bool dc)
{
    if (dc) {
        const QString max = QStringLiteral("Intensité de court-circuit maximale");
        const QString min = QStringLiteral("Intensité de court-circuit minimale");
        return {max, max, max, max, min, min, min, min};
    }
    return {QStringLiteral("Intensité de court-circuit triphasée maximale"),
            QStringLiteral("Intensité de court-circuit biphasée maximale"),
            QStringLiteral("Intensité de court-circuit monophasée maximale"),
            QStringLiteral("Courant de défaut maximum"),
            QStringLiteral("Intensité de court-circuit triphasé minimale"),
            QStringLiteral("Intensité de court-circuit biphasée minimale"),
            QStringLiteral("Intensité de court-circuit monophasée minimale"),
            QStringLiteral("Courant de défaut minimum")};
}

QString CurrentText(double amps, QChar decimal)
{
    // The tier is chosen before rounding: 9.996 is below 10, takes two decimals and reads "10.00
    // A".
    const char* format = amps < 1 ? "%.3f A" : amps < 10 ? "%.2f A" : "%.1f A";
    return Num(format, amps, decimal);
}

QString CriteriaTip(const QString& code, bool red, bool withMarks)
{
    // Entry n - 1 words the criterion "#n", so the order here is fixed by the codes.
    static const char* lines[] = {
        " - Court-circuit",    " - Courant admissible",       " - Contacts indirects",
        " - Chute de tension", " - Section minimum atteinte", " - Forçage du câble par l'utilisateur"};
    QString tip;
    int count = 0;
    for (int n = 1; n <= 6; ++n)
        if (code.contains(QStringLiteral("#%1").arg(n))) {
            tip += QString::fromUtf8(lines[n - 1]) + QLatin1Char('\r');
            ++count;
        }
    if (withMarks) {
        // The double mark is tested first because it also contains the single one. For "#2#4!!"
        // the tip lists two criteria and the two-section remark, but not the "très défavorable"
        // line, since "#2" is present.
        if (code.contains(QLatin1String("!!"))) {
            tip += QStringLiteral("Deux sections ou plus d'écart par rapport au critère précédent\r");
            if (!code.contains(QLatin1String("#2")))
                tip += QStringLiteral("Critère de calcul très défavorable\r");
        } else if (code.contains(QLatin1Char('!'))) {
            tip += QStringLiteral("Une section d'écart par rapport au critère précédent\r");
        }
    }
    // A code with marks but no criterion returns its remark without a heading; an empty code
    // returns an empty tip.
    if (count == 0)
        return tip;
    const QString head =
        red ? (count == 1 ? QStringLiteral("Critère de non conformité:")
                          : QStringLiteral("Critères de non conformité:"))
            : (count == 1 ? QStringLiteral("Critère de limitation:") : QStringLiteral("Critères de limitation:"));
    return head + QLatin1Char('\r') + tip;
}

// All 36 rows come back, hidden ones included, so that numbers keep their meaning. A value may be
// written into a hidden row, and a visible row may stay blank.
std::vector<TResultRow> CircuitResultRows(const TRecCir& rec, const TResultContext& ctx)
{
    const QChar dec = ctx.decimal;
    const TCirDataSais& s = rec.DataSais;
    const TCirResultats& r = rec.DataResult;
    const TCirResultForc& f = rec.DataForc;
    const TContenu c = s.CabContenu;
    const uint8_t kind = s.TypRecepteur;
    const bool calc = Calculated(ctx.etat);
    // The current-capacity check was made: asked for and the circuit calculated.
    const bool isCalcSI = rec.IsCalcSI && calc;
    // The position in this list is the row number used everywhere below, counted from 1. Adding or
    // moving a label means renumbering the DC labels, the label tips, the loops and each row(n).
    QStringList labels{"Câble",
                       "Neutre",
                       "PE ou PEN",
                       "Réseau terre",
                       "Critère",
                       "Longueur Max.",
                       "Ib",
                       "Ib neutre",
                       "STH",
                       "STH neutre",
                       "Iz",
                       "ΔU circuit",
                       "ΔU démarrage",
                       "ΔU total",
                       "+ΔU feu",
                       "Ik3 Max",
                       "Ik2 Max",
                       "Ik1 Max",
                       "Ief Max",
                       "Ik3 Min",
                       "Ik2 Min",
                       "Ik1 Min",
                       "Ief",
                       "IrMg Max",
                       "Uʟ/Uc",
                       "Ik Am/Av",
                       "Type de sélectivité",
                       "Résultat le plus défavorable",
                       "Sélectivité sur Ik",
                       "Sélectivité thermique",
                       "Sélectivité différentielle",
                       "Résultat le plus défavorable",
                       "Association",
                       "L. chemin",
                       "Prix circuit",
                       "Erreur"};
    // On a DC supply: no neutral, one short-circuit current and one fault current each way.
    if (ctx.dc) {
        // Row numbers here count from 1 too, and must be applied before the labels are copied into
        // the rows. Of the rows labelled "-", all but 28 are hidden further down for a DC supply.
        static const std::pair<int, const char*> dcLabels[] = {{2, "-"},        {3, "PE"}, {16, "Ik Max"}, {17, "-"},
                                                               {18, "-"},       {20, "-"}, {21, "Ik Min"}, {22, "-"},
                                                               {23, "Ief Min"}, {28, "-"}};
        for (const auto& [n, text] : dcLabels)
            labels[n - 1] = QString::fromUtf8(text);
    }
    std::vector<TResultRow> rows(size_t(labels.size()));
    for (qsizetype i = 0; i < labels.size(); ++i)
        rows[size_t(i)].label = labels[i];
    // Takes the row number from 1 to 36 without checking it. The references stay valid because the
    // vector never changes size after this point.
    const auto row = [&](int n) -> TResultRow& { return rows[size_t(n - 1)]; };
    static const char* const labelTips[] = {
        "Ecriture conventionnelle du câble multipolaire ou des conducteurs de phase unipolaire",
        "Ecriture conventionnelle du ou des conducteurs de neutre séparés",
        "Ecriture conventionnelle du ou des conducteurs du PE/PEN séparés",
        "Composition du réseau de terre cuivre nu",
        "Critère de calcul de la section phase",
        "Longueur maximale",
        "Intensité d'emploi du circuit",
        "Intensité Neutre",
        "Section théorique calculée, d'après la condition de surcharge",
        "Section théorique Neutre",
        "Intensité maximale admissible de la canalisation choisie",
        "Chute de tension dans le circuit",
        "Chute de tension au démarrage du récepteur",
        "Chute de tension depuis l'origine de l'installation",
        "Augmentation de la chute de tension due au feu",
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        "Réglage maxi théorique du magnétique",
        "Tension de contact",
        "Ik Max Amont / Aval",
        "Méthode de calcul de la sélectivité sur court-circuit",
        "Mode sous lequel le diagnostic de sélectivité surcharge et court=circuit est le plus défavorable.",
        "Sélectivité sur court-circuit avec l'amont",
        "Sélectivité thermique avec l'amont",
        "Sélectivité différentielle avec l'amont",
        "Mode sous lequel le diagnostic de sélectivité différentielle est le plus défavorable.",
        "Association avec l'amont",
        "Longueur sur cheminement",
        "Prix du circuit (appareillage et câble)",
        nullptr};
    // A null entry means no tip from this table: rows 16 to 23 get theirs just below, and row 36
    // has none.
    for (int n = 1; n <= 36; ++n)
        if (labelTips[n - 1])
            row(n).labelTip = QString::fromUtf8(labelTips[n - 1]);
    const QStringList shortCircuits = ShortCircuitLabelTips(ctx.dc);
    for (int n = 16; n <= 23; ++n)
        row(n).labelTip = shortCircuits[n - 16];
    // Hidden rows of the kind.
    const int ci = int(c);
    if (!ctx.earthNetwork)
        row(4).hidden = row(25).hidden = true;
    // Contents 1, 3, 5, 6, 8 and 9 hide both neutral rows. Row 8 gets a value only for contents 2,
    // 4 and 7.
    if (ci == 1 || ci == 3 || ci == 5 || ci == 6 || ci == 8 || ci == 9)
        row(8).hidden = row(10).hidden = true;
    if (!ctx.vitalStandard)
        row(15).hidden = true;
    // Nothing below sets the hidden flag of these rows again, so hiding them here is final.
    if (ctx.dc)
        for (int n : {2, 8, 10, 17, 18, 20, 22})
            row(n).hidden = true;
    const bool shown = calc && !r.Cable.isEmpty();
    // 1-3.
    if (shown) {
        // The designation as the circuit shows it comes first, the record's own only if that is
        // empty. With a comma as separator "3G2.5" reads "3G2,5".
        row(1).value = Designation(ctx.cable.isEmpty() ? r.Cable.text() : ctx.cable, dec);
        row(2).value = Designation(r.Neutre.text(), dec);
        row(3).value = Designation(r.PE.text(), dec);
        if (ctx.etat == 4 && kind != 10)
            row(1).style = 1;
    }
    // 5.
    const QString critere = r.Critere.text();
    row(5).value = CritereTexte(critere, ctx.criteria);
    // A state from 4 to 16 wins over the "!" mark, and does so for kind 10 as well, which the
    // mark's style leaves out.
    if (ctx.etat >= 4 && ctx.etat <= 16)
        row(5).style = 1;
    else if (critere.contains(QLatin1Char('!')) && kind != 10)
        row(5).style = 2;
    // Must follow the style, which decides between the limitation and the non-conformity heading.
    row(5).tip = CriteriaTip(critere, row(5).style == 1);
    // 7.
    const double ib = r.IBC;
    row(7).value = CurrentText(ib, dec);
    const float inSurchToler = rec.CirConformite.InSurchToler;
    if (isCalcSI && s.Longueur > 0) {
        // The stronger style comes second and overwrites the first. With IrthMax 100 and a
        // tolerance value of 105, 102 A gives style 2 and 106 A gives style 1. A tolerance of 0 or
        // less switches the second test off, and a circuit of zero length is not styled at all.
        if (ib > r.IrthMax)
            row(7).style = 2;
        if (inSurchToler > 0 && ib > inSurchToler)
            row(7).style = 1;
    }
    // 8.
    if (isCalcSI && (ci == 2 || ci == 4 || ci == 7) && rec.DataHarmoV5.IBNeutre > 0)
        row(8).value = CurrentText(rec.DataHarmoV5.IBNeutre, dec);
    // 9-10.
    if (isCalcSI) {
        row(9).value = Section(r.SINR_, dec);
        if (kind != 10 && f.SPH < r.SINR_)
            row(9).style = 2;
        row(10).value = Section(rec.DataHarmoV5.SToNeutre, dec);
        // Content 7 compares the theoretical neutral section with SPE, the other contents with SN.
        if ((ci != 7 && f.SN < rec.DataHarmoV5.SToNeutre) || (ci == 7 && rec.DataHarmoV5.SToNeutre > f.SPE)) {
            row(10).style = 2;
            row(10).tip =
                QStringLiteral("La section théorique du neutre est supérieure à la section de neutre choisie");
        }
        // 11.
        row(11).value = Num("%.1f A", r.IrthMax, dec);
        // The same tests as for row 7, so the two rows end with the same style; a change to one
        // belongs in the other.
        if (s.Longueur > 0) {
            if (ib > r.IrthMax)
                row(11).style = 2;
            if (inSurchToler > 0 && ib > inSurchToler)
                row(11).style = 1;
        }
    }
    // 12-14.
    row(12).value = Num("%.2f %%", rec.CtrlX2.DUCir, dec);
    row(13).value = Num("%.2f %%", rec.CtrlX2.DUD, dec);
    row(13).hidden = !(kind == 1 || kind == 3 || kind == 5);
    row(14).value = Num("%.2f %%", r.DUTotal, dec);
    if (kind >= 1 && kind <= 9) {
        // Style 2 starts half a point before the limit, style 1 only beyond it. With DUmax at 5, a
        // total of 4.6 or exactly 5 gives 2, and 5.2 gives 1.
        if (r.DUTotal > s.DUmax - 0.5f)
            row(14).style = 2;
        if (r.DUTotal > s.DUmax)
            row(14).style = 1;
    }
    // 16-23.
    const TCirCtrlX1& x = rec.CtrlX1;
    // A current that is zero, negative or ruled out by the conductors leaves the value blank; the
    // row itself is not hidden.
    const auto amps = [&](int n, double v, bool allowed) {
        if (v > 0 && allowed)
            row(n).value = Num("%.0f A", v, dec);
    };
    // On DC, ICC3 and ICC2Min serve as the maximum and minimum currents whatever the conductors;
    // only the two fault currents still need a PE.
    if (ctx.dc) {
        amps(16, x.ICC3, true);
        amps(19, rec.DataHors.IfMax, WithPE(c));
        amps(21, x.ICC2Min, true);
        amps(23, x.ID, WithPE(c));
    } else {
        amps(16, x.ICC3, ThreePhase(c));
        amps(17, rec.Ik2Max, TwoPhase(c));
        amps(18, x.ICC1max, WithNeutral(c));
        amps(19, rec.DataHors.IfMax, WithPE(c));
        amps(20, rec.DataASI.Ik3Min, ThreePhase(c) && !rec.CirVariateur);
        // Without a UPS upstream the value is still written, but marked as not relevant.
        if (!ctx.upsUpstream)
            row(20).style = 3;
        amps(21, x.ICC2Min, TwoPhase(c));
        amps(22, x.ICC1, WithNeutral(c));
        amps(23, x.ID, WithPE(c));
    }
    // 24.
    row(24).hidden = !(kind >= 1 && kind <= 10);
    if (r.IrMagMax > 0) {
        // With IrMagMax at 1000, a setting of 999 already gives style 2, since 999 + 1 reaches the
        // maximum. At 1001 it becomes style 1 if NonAssSurchCCC is set and ProtBase is neither 10
        // nor 15; otherwise it stays 2.
        row(24).value = Num("%.0f A", r.IrMagMax, dec);
        if (f.INCC + 1 >= r.IrMagMax)
            row(24).style = 2;
        if (f.INCC > r.IrMagMax)
            row(24).style = rec.CirOptions.NonAssSurchCCC && s.ProtBase != 10 && s.ProtBase != 15 ? 1 : 2;
    }
    // 25.
    const auto earth = static_cast<int>(rec.ReseauTerre.TypeResTerre);
    // Earth types 1 and 2 show the pair even when UCCalc is 0; the others need a standard that
    // computes the touch voltage and a positive result.
    if (calc && (earth == 1 || earth == 2 || (ctx.touchVoltage && rec.UCCalc > 0)))
        row(25).value = QStringLiteral("%1/%2 V").arg(PickEntry(ctx.ulMaxi, rec.CtrlX2.ULMaxi)).arg(rec.UCCalc);
    // 26.
    row(26).hidden = ctx.sourceLink;
    if (rec.StyleSpec != 2 && !ctx.sourceLink)
        row(26).value = Num("%.1f kA", r.ICCMaxAm, dec) + QLatin1Char('/') + Num("%.1f kA", r.ICCMaxAv, dec);
    // 27-33: selectivity and association with the upstream protection.
    for (int n = 27; n <= 34; ++n)
        row(n).hidden = !(kind >= 1 && kind <= 10);
    const TCirConformite conf = rec.CirConformite;
    const bool noProt = s.ProtBase == 15;
    const QString selText = DecodeSelectivite(r.Selectivite.text(), ctx.selectivite);
    // Row 27 stays blank when SelTherm is 3 and no selectivity text was decoded, or when ProtBase
    // is 15.
    if (!(x.SelTherm == 3 && selText.isEmpty()) && !noProt)
        row(27).value = PickEntry(ctx.typeCalcSel, conf.TypeCalcSel);
    // 255 is read as 0, no mode. That hides row 28, and the "or" keeps the hiding already decided
    // by the kind. ModeSelDDR and row 32 follow the same rule.
    const int modeSelI = rec.ModeSelI == 255 ? 0 : rec.ModeSelI;
    row(28).hidden = row(28).hidden || modeSelI == 0;
    if (!noProt && !rec.IsDiagSelMasq && x.ModeChoixProtec != 3)
        row(28).value = PickEntry(ctx.modeSelI, modeSelI);
    // The mask blanks the selectivity on Ik only for calculation types 2 and 4, while row 28 is
    // blanked by IsDiagSelMasq alone.
    const bool masked = rec.IsDiagSelMasq && (conf.TypeCalcSel == 2 || conf.TypeCalcSel == 4);
    if (!masked && !noProt)
        row(29).value = selText;
    if (x.SelTherm > 0 && !noProt)
        row(30).value = PickEntry(ctx.selTherm, x.SelTherm);
    if (x.SelectDiff > 0 && !noProt)
        row(31).value = PickEntry(ctx.selectDiff, x.SelectDiff);
    // Runs once rows 29 to 31 have their values, as it works from the displayed text: "<" or
    // "Nulle" marks a partial or absent selectivity with style 2, any other text only gets its
    // tip.
    for (int n = 29; n <= 31; ++n) {
        const QString& v = row(n).value;
        if (v.contains(QLatin1Char('<')) || v.contains(QLatin1String("Nulle"))) {
            row(n).style = 2;
            row(n).tip = SelectivityTip(v);
        } else if (!v.isEmpty()) {
            row(n).tip = SelectivityTip(v);
        }
    }
    const int modeSelDDR = rec.ModeSelDDR == 255 ? 0 : rec.ModeSelDDR;
    row(32).hidden = row(32).hidden || modeSelDDR == 0;
    if (s.ProtUC != 1 && s.ProtUC != 6 && s.ProtUC != 7 && x.SelectDiff > 0)
        row(32).value = PickEntry(ctx.modeSelDDR, modeSelDDR);
    if ((r.Filiation == 1 || r.Filiation == 2) && !noProt) {
        QString v = PickEntry(ctx.selTherm, r.Filiation);
        // The bracket shape carries meaning to AssociationTip. With TypeProtCC 1 and PCAssocie 25,
        // " [25 kA]" is appended and the tip says reinforced up to 25 kA; round brackets give the
        // simple tip. Change both together.
        if (r.Filiation == 1)
            v += conf.TypeProtCC == 1 ? Num(" [%.0f kA]", x.PCAssocie, dec) : Num(" (%.0f kA)", x.PCAssocie, dec);
        row(33).value = v;
        row(33).tip = AssociationTip(v);
    }
    // 34.
    if (r.LChemin >= 0 && kind >= 1 && kind <= 10) {
        row(34).value = QStringLiteral("%1 m").arg(r.LChemin);
        if (kind != 10 && s.Longueur < r.LChemin)
            row(34).style = 2;
    }
    // 35.
    row(35).hidden = !ctx.prices;
    if (ctx.prices)
        row(35).value = CircuitPrice(r.PrixLiaison, ctx);
    // 36.
    row(36).hidden = !(ctx.etat == 2 || ctx.etat == 16) || rec.IErreurCir == 0;
    if (!row(36).hidden) {
        row(36).value = QString::number(rec.IErreurCir);
        row(36).style = 1;
        row(36).tip = ctx.errorText;
    }
    return rows;
}

} // namespace fer
