#include "circuitsheet/ev_charging_search.h"

#include "records/tt_rec.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace fer {

namespace {

bool TriPhase(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tc3P || c == TContenu::tc3PN ||
           c == TContenu::tc3PPEN;
}

} // namespace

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
    s.Parametres << frequence << s.Tension << s.Tension;
    s.Sql = QStringLiteral("SELECT * FROM Data_Irve WHERE ") + where.join(QStringLiteral(" AND ")) +
            QStringLiteral(" ORDER BY Technologie ASC, PnentreeAC ASC, TypeDifferentiel ASC, RDCDD6mA ASC, "
                           "NbPointcharge ASC, RFID ASC");
    return s;
}

QString IrveFichierCatalogue(const QString& dossier, const QString& nom)
{
    const QString n = nom.trimmed();
    if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1Char(':')) ||
        n == QLatin1String(".") || n == QLatin1String("..") || dossier.isEmpty())
        return {};
    const QString path = QDir(dossier).filePath(n);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace fer
