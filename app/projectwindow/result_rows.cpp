#include "projectwindow/result_rows.h"

#include <cmath>

namespace fer {

namespace {

bool Calculated(uint8_t etat) { return etat != 2 && etat != 16; }
bool ThreePhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}
bool TwoPhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || (v >= 7 && v <= 9);
}
bool WithNeutral(TContenu c)
{
    const int v = int(c);
    return v == 2 || v == 4 || v == 5 || v == 6 || v == 7;
}
bool WithPE(TContenu c)
{
    const int v = int(c);
    return v == 1 || v == 2 || v == 5 || v == 7 || v == 9 || v == 11;
}

QString Num(const char* format, double value, QChar decimal)
{
    QString s = QString::asprintf(format, value);
    if (decimal != QLatin1Char('.'))
        s.replace(QLatin1Char('.'), decimal);
    return s;
}

QString Section(double s, QChar decimal) { return Num(s >= 0.1 ? "%.1f mm²" : "%.5f mm²", s, decimal); }

// The names of the criteria a code holds, the code cut before any "!".
QString CritereTexte(const QString& code, const QStringList& names)
{
    const QString cut = code.section(QLatin1Char('!'), 0, 0);
    QStringList out;
    for (int n = 1; n <= 6; ++n)
        if (cut.contains(QStringLiteral("#%1").arg(n)))
            out << (n <= names.size() ? names[n - 1] : QStringLiteral("#%1").arg(n));
    return out.join(QStringLiteral(", "));
}

} // namespace

QString CurrentText(double amps, QChar decimal)
{
    const char* format = amps < 1 ? "%.3f A" : amps < 10 ? "%.2f A" : "%.1f A";
    return Num(format, amps, decimal);
}

QString CriteriaTip(const QString& code, bool red, bool withMarks)
{
    static const char* lines[] = {" - Court-circuit", " - Courant admissible", " - Contacts indirects",
                                  " - Chute de tension", " - Section minimum atteinte",
                                  " - Forçage du câble par l'utilisateur"};
    QString tip;
    int count = 0;
    for (int n = 1; n <= 6; ++n)
        if (code.contains(QStringLiteral("#%1").arg(n))) {
            tip += QString::fromUtf8(lines[n - 1]) + QLatin1Char('\r');
            ++count;
        }
    if (withMarks) {
        if (code.contains(QLatin1String("!!"))) {
            tip += QStringLiteral("Deux sections ou plus d'écart par rapport au critère précédent\r");
            if (!code.contains(QLatin1String("#2")))
                tip += QStringLiteral("Critère de calcul très défavorable\r");
        } else if (code.contains(QLatin1Char('!'))) {
            tip += QStringLiteral("Une section d'écart par rapport au critère précédent\r");
        }
    }
    if (count == 0)
        return tip;
    const QString head = red ? (count == 1 ? QStringLiteral("Critère de non conformité:")
                                           : QStringLiteral("Critères de non conformité:"))
                             : (count == 1 ? QStringLiteral("Critère de limitation:")
                                           : QStringLiteral("Critères de limitation:"));
    return head + QLatin1Char('\r') + tip;
}

std::vector<TResultRow> CircuitResultRows(const TRecCir& rec, const TResultContext& ctx)
{
    const QChar dec = ctx.decimal;
    const TCirDataSais& s = rec.DataSais;
    const TCirResultats& r = rec.DataResult;
    const TCirResultForc& f = rec.DataForc;
    const TContenu c = s.CabContenu;
    const uint8_t kind = s.TypRecepteur;
    const bool calc = Calculated(ctx.etat);
    const bool isCalcSI = rec.IsCalcSI;
    const QStringList labels =
        ctx.dc ? QStringList{"Câble", "-", "PE", "Réseau terre", "Critère", "Longueur Max.", "Ib", "Ib neutre", "STH",
                             "STH neutre", "Iz", "ΔU circuit", "ΔU démarrage", "ΔU total", "+ΔU feu", "Ik Max", "-",
                             "-", "Ief Max", "-", "Ik Min", "-", "Ief Min", "IrMg Max", "Uʟ/Uc", "Ik Am/Av",
                             "Type de sélectivité", "-", "Sélectivité sur Ik", "Sélectivité thermique",
                             "Sélectivité différentielle", "Résultat le plus défavorable", "Association", "L. chemin",
                             "Prix circuit", "Erreur"}
               : QStringList{"Câble", "Neutre", "PE ou PEN", "Réseau terre", "Critère", "Longueur Max.", "Ib",
                             "Ib neutre", "STH", "STH neutre", "Iz", "ΔU circuit", "ΔU démarrage", "ΔU total",
                             "+ΔU feu", "Ik3 Max", "Ik2 Max", "Ik1 Max", "Ief Max", "Ik3 Min", "Ik2 Min", "Ik1 Min",
                             "Ief", "IrMg Max", "Uʟ/Uc", "Ik Am/Av", "Type de sélectivité",
                             "Résultat le plus défavorable", "Sélectivité sur Ik", "Sélectivité thermique",
                             "Sélectivité différentielle", "Résultat le plus défavorable", "Association",
                             "L. chemin", "Prix circuit", "Erreur"};
    std::vector<TResultRow> rows(size_t(labels.size()));
    for (qsizetype i = 0; i < labels.size(); ++i)
        rows[size_t(i)].label = labels[i];
    const auto row = [&](int n) -> TResultRow& { return rows[size_t(n - 1)]; };
    // Hidden rows of the kind.
    const int ci = int(c);
    if (!ctx.earthNetwork)
        row(4).hidden = row(25).hidden = true;
    if (ci == 1 || ci == 3 || ci == 5 || ci == 6 || ci == 8 || ci == 9)
        row(8).hidden = row(10).hidden = true;
    if (!ctx.vitalStandard)
        row(15).hidden = true;
    if (ctx.dc)
        for (int n : {2, 8, 10, 17, 18, 20, 22})
            row(n).hidden = true;
    const bool shown = calc && !r.Cable.isEmpty();
    // 1-3.
    if (shown) {
        row(1).value = ctx.cable.isEmpty() ? r.Cable.text() : ctx.cable;
        row(2).value = r.Neutre.text();
        row(3).value = r.PE.text();
        if (ctx.etat == 4 && kind != 10)
            row(1).style = 1;
    }
    // 5.
    const QString critere = r.Critere.text();
    row(5).value = CritereTexte(critere, ctx.criteria);
    if (ctx.etat >= 4 && ctx.etat <= 16)
        row(5).style = 1;
    else if (critere.contains(QLatin1Char('!')) && kind != 10)
        row(5).style = 2;
    row(5).tip = CriteriaTip(critere, row(5).style == 1);
    // 7.
    const double ib = r.IBC;
    row(7).value = CurrentText(ib, dec);
    const float inSurchToler = rec.CirConformite.InSurchToler;
    if (isCalcSI && s.Longueur > 0) {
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
        if ((ci != 7 && f.SN < rec.DataHarmoV5.SToNeutre) || (ci == 7 && rec.DataHarmoV5.SToNeutre > f.SPE)) {
            row(10).style = 2;
            row(10).tip = QStringLiteral("La section théorique du neutre est supérieure à la section de neutre choisie");
        }
        // 11.
        row(11).value = Num("%.1f A", r.IrthMax, dec);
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
        if (r.DUTotal > s.DUmax - 0.5f)
            row(14).style = 2;
        if (r.DUTotal > s.DUmax)
            row(14).style = 1;
    }
    // 16-23.
    const TCirCtrlX1& x = rec.CtrlX1;
    const auto amps = [&](int n, double v, bool allowed) {
        if (v > 0 && allowed)
            row(n).value = Num("%.0f A", v, dec);
    };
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
        amps(21, x.ICC2Min, TwoPhase(c));
        amps(22, x.ICC1, WithNeutral(c));
        amps(23, x.ID, WithPE(c));
    }
    // 24.
    row(24).hidden = !(kind >= 1 && kind <= 10);
    if (r.IrMagMax > 0) {
        row(24).value = Num("%.0f A", r.IrMagMax, dec);
        if (f.INCC + 1 >= r.IrMagMax)
            row(24).style = 2;
        if (f.INCC > r.IrMagMax)
            row(24).style = rec.CirOptions.NonAssSurchCCC && s.ProtBase != 10 && s.ProtBase != 15 ? 1 : 2;
    }
    // 26.
    if (rec.StyleSpec != 2)
        row(26).value = Num("%.1f kA", r.ICCMaxAm, dec) + QLatin1Char('/') + Num("%.1f kA", r.ICCMaxAv, dec);
    // 27-33: the selectivity and association rows stay empty until the selectivity is calculated.
    for (int n = 27; n <= 33; ++n)
        row(n).hidden = !(kind >= 1 && kind <= 10);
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
