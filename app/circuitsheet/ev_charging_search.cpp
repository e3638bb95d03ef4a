/*
 * Turns a circuit into a catalogue query, and a chosen product back into circuit data.
 * IrveRecherche derives the voltage with IrveTension, picks the pole codes from the contents and
 * builds the SQL with its bound values. IrveFichierCatalogue finds the file the query runs on.
 * Once a product is chosen, IrveAppliquer writes it into the record, using IrveTextePrises for the
 * sockets and IrveContenuDePoles for the contents.
 */
#include "circuitsheet/ev_charging_search.h"

#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool TriPhase(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tc3P || c == TContenu::tc3PN ||
           c == TContenu::tc3PPEN;
}

} // namespace

// The contents above the circuit come from Kan when tRec is 27 and from Tab otherwise. With 400 V
// and three-phase contents above, a tcPN circuit gets 400 / √3 = 230.94, rounded to 231, while a
// tc3P circuit keeps 400. With tRec 28 the division applies whatever the contents.
int IrveTension(TContenu contenu, const TTRec& amont)
{
    const int u = amont.Tab.TabData.UsTab;
    const bool transfo = amont.DebR.tRec == 28;
    const TContenu contenuAmont = amont.DebR.tRec == 27 ? amont.Kan.KanData.ContenuKan : amont.Tab.HorsData.ContenuTab;
    const bool mono = contenu == TContenu::tcPNT || contenu == TContenu::tcPN || contenu == TContenu::tc1P ||
                      contenu == TContenu::tc1PT;
    if (transfo || (mono && TriPhase(contenuAmont)))
        return int(std::nearbyint(u / std::sqrt(3.0)));
    return u;
}

// For tc3P at 400 V and 50 Hz the bound values are 30, 31, 50, 400, 400. A product rated 380 to
// 415 V is then found for voltages from 378 to 417.
TIrveSearch IrveRecherche(TContenu contenu, const TTRec& amont, int frequence)
{
    TIrveSearch s;
    s.Tension = IrveTension(contenu, amont);
    switch (contenu) {
    case TContenu::tc3PT:
    case TContenu::tc3P: s.Poles = {30, 31}; break;
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tc3PPEN: s.Poles = {30, 31, 32, 34}; break;
    case TContenu::tc2P:
    case TContenu::tc2PT: s.Poles = {20}; break;
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc1P:
    case TContenu::tc1PT: s.Poles = {10, 11, 12, 14}; break;
    default: break;
    }
    // A condition that is true for every row; the real ones are joined to it with AND.
    QStringList where{QStringLiteral("(1 = 1)")};
    if (!s.Poles.empty()) {
        QStringList terms;
        for (int p : s.Poles) {
            terms << QStringLiteral("NbPoles = ?");
            s.Parametres << p;
        }
        where << QStringLiteral("(") + terms.join(QStringLiteral(" or ")) + QStringLiteral(")");
    }
    where << QStringLiteral("Frequence = ?") << QStringLiteral("UeminAC - 2 <= ?") << QStringLiteral("UemaxAC + 2 >= ?");
    // The values must follow the order of the "?" marks: pole codes first, then the frequency,
    // then the voltage once for each bound.
    s.Parametres << frequence << s.Tension << s.Tension;
    s.Sql = QStringLiteral("SELECT * FROM Data_Irve WHERE ") + where.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY Technologie ASC, PnentreeAC ASC, TypeDifferentiel ASC, RDCDD6mA ASC, "
                           "NbPointcharge ASC, RFID ASC");
    return s;
}

// Separators and colons are refused so that the name can only designate an entry directly in
// `dossier`. A folder of that name gives an empty result too.
QString IrveFichierCatalogue(const QString& dossier, const QString& nom)
{
    const QString n = nom.trimmed();
    if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1Char(':')) ||
        n == QLatin1String(".") || n == QLatin1String("..") || dossier.isEmpty())
        return {};
    const QString path = QDir(dossier).filePath(n);
    return QFileInfo(path).isFile() ? path : QString();
}

namespace {

// "0.##kW": at most two decimals, none when whole, the locale's separator.
QString PuissanceKW(double kw)
{
    QString t = QString::number(kw, 'f', 2);
    // Stops once the decimal point is gone, so zeros of the whole part survive: 7.40 becomes 7.4,
    // 22.00 becomes 22 and 100.00 stays 100.
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint()) + QStringLiteral("kW");
}

} // namespace

QString IrveTextePrises(const TIrveProduit& p)
{
    QString t;
    if (p.Prise1 > 0)
        t += QStringLiteral("%1* T1 ").arg(p.Prise1);
    // Puts a semicolon before a socket only when something precedes it: one T2 and one CHAdeMO
    // give " 1* T2 ; 1* CHAdeMO ".
    const auto add = [&t](int n, const char* name) {
        if (n <= 0)
            return;
        if (!t.isEmpty())
            t += QLatin1Char(';');
        t += QStringLiteral(" %1* %2 ").arg(n).arg(QLatin1String(name));
    };
    add(p.Prise2T2, "T2");
    add(p.PRISE3CHADEMO, "CHAdeMO");
    add(p.PRISE4CCS2, "CSS-2");
    add(p.CCS1, "CSS-1");
    if (p.PriseDomFRStdTE > 0 || p.PriseDomDEStdTF > 0) {
        t += QStringLiteral("; (");
        if (p.PriseDomFRStdTE > 0)
            t += QStringLiteral("  %1* TE ").arg(p.PriseDomFRStdTE);
        if (p.PriseDomFRStdTE > 0 && p.PriseDomDEStdTF > 0)
            t += QLatin1Char(';');
        if (p.PriseDomDEStdTF > 0)
            t += QStringLiteral(" %1* TF ").arg(p.PriseDomDEStdTF);
        t += QStringLiteral(") ");
    }
    return t;
}

// The search accepts codes 30 and 31 for tc3PN as well, so choosing such a product changes the
// receiver's contents to tc3P.
TContenu IrveContenuDePoles(int nbPoles, TContenu fallback)
{
    switch (nbPoles) {
    case 30:
    case 31: return TContenu::tc3P;
    case 32:
    case 34: return TContenu::tc3PN;
    case 12:
    case 14: return TContenu::tcPN;
    case 20: return TContenu::tc2P;
    case 10:
    case 11: return TContenu::tc1P;
    default: return fallback;
    }
}

void IrveAppliquer(TRecCir& rec, const TIrveProduit& p, const QString& codeConstructeur)
{
    TBorneIRVE& b = rec.BorneIRVE;
    // 1. The names.
    b.IrveReferenceInterne.setText(p.RefInterne);
    rec.NomRecepteur.setText(p.NomProduit);
    b.IrveNomSimplifie.setText(p.NomProduit);
    b.IrveCodProduit.setText(p.CodProduit);
    // 2. The counts and the residual-current device.
    b.IrveNbPointsCharge = uint8_t(std::clamp(p.NbPointcharge, 0, 255));
    // Clamped before the cast, as the other counts are: 300 is stored as 255, where a bare cast
    // would wrap to 44.
    b.IrveTypeDifferentiel = uint8_t(std::clamp(p.TypeDifferentiel, 0, 255));
    b.IrveDifferentielCC = uint8_t(std::clamp(p.RDCDD6mA, 0, 255));
    b.IrveModeT4 = uint8_t(std::clamp(p.Mode4, 0, 255));
    // 3. The power factor and the power, only when the product gives them.
    if (p.COSphi > 0)
        rec.DataSais.CosPhi = float(p.COSphi);
    // A power of 0 means the catalogue gives none, so the circuit keeps its own consumption text.
    if (p.PnentreeAC != 0)
        rec.DataSais.Consommation.setText(PuissanceKW(p.PnentreeAC));
    // 4. and 5. The sockets and the contents.
    b.IrveDescription.setText(IrveTextePrises(p));
    rec.ContenuRecepteur = IrveContenuDePoles(p.NbPoles, rec.ContenuRecepteur);
    // 6. The maker.
    rec.ReceptCodeConstTKR.setText(codeConstructeur);
}

} // namespace fer
