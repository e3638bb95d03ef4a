#include "projectwindow/symbol_library_update.h"

#include <algorithm>

namespace fer {

namespace {

const QChar kNbsp(0x00A0);

// A reason right-aligned in 15 characters of no-break spaces, or 24 of them without one.
QString Column(bool differs, const QString& reason)
{
    return differs ? reason.rightJustified(15, kNbsp) : QString(24, kNbsp);
}

} // namespace

TSymbolUpdateCheck CheckSymbolUpdate(const TSymbolClass& p, const TSymbolClass& s)
{
    TSymbolUpdateCheck c;
    c.funcDiffers = p.func != s.func;
    c.genreDiffers = p.genre != s.genre;
    c.complementDiffers = p.complement != s.complement;
    const bool sameFunc = !c.funcDiffers;
    c.allowed = (sameFunc && !c.genreDiffers && !c.complementDiffers) || (sameFunc && p.genre == 0) ||
                (p.func == 4 && sameFunc) || (p.func >= 3 && p.func <= 6 && sameFunc && !c.genreDiffers);
    return c;
}

QString SymbolFunctionName(int func)
{
    static const QStringList names = {QStringLiteral("Connexion"), QStringLiteral("Protection"),
                                      QStringLiteral("Contenu"),   QStringLiteral("Récepteur"),
                                      QStringLiteral("Divers"),    QStringLiteral("Accessoire protection/commande"),
                                      QStringLiteral("Source"),    QStringLiteral("Commande")};
    return func >= 0 && func < names.size() ? names.at(func) : QString();
}

QString PaddedSymbolId(const QString& id) { return id.rightJustified(3, QLatin1Char('0')); }

QString NewSymbolLine(const QString& id, int func)
{
    return PaddedSymbolId(id) + QStringLiteral("   ") + SymbolFunctionName(func);
}

QString LibraryUpdateReport(QList<TSymbolNotUpdated> notUpdated, QStringList added)
{
    std::sort(notUpdated.begin(), notUpdated.end(), [](const TSymbolNotUpdated& a, const TSymbolNotUpdated& b) {
        return PaddedSymbolId(a.id) < PaddedSymbolId(b.id);
    });
    added.sort();
    const QString title = QStringLiteral("Mise à jour de la bibliothèque de symboles");
    const QString newOnes = QStringLiteral("%1 nouveau(x) symbole(s):").arg(added.size());
    if (notUpdated.isEmpty())
        return added.isEmpty() ? QStringLiteral("Tous les symboles ont été mis à jour")
                               : title + u'\n' + newOnes + u'\n' + added.join(u'\n');
    QString out = title + u'\n' + QStringLiteral("%1 symbole(s) non mis à jour:").arg(notUpdated.size());
    for (const TSymbolNotUpdated& s : notUpdated) {
        QString line = s.id.leftJustified(4, QLatin1Char(' ')) + u':';
        if (s.absent) {
            line += QStringLiteral("  Inexistant dans la bibliothèque standard");
        } else {
            line += Column(s.check.funcDiffers, QStringLiteral("Fonction #,"));
            line += Column(s.check.genreDiffers, QStringLiteral("Genre #,"));
            if (s.check.complementDiffers)
                line += QStringLiteral("Complément #,").rightJustified(15, kNbsp);
            line.chop(1);
        }
        out += u'\n' + line;
    }
    if (!added.isEmpty())
        out += QStringLiteral("\n\n") + newOnes + u'\n' + added.join(u'\n');
    return out;
}

} // namespace fer
