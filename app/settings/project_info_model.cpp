/*
 * Holds the rules behind the project information dialog, without any widget: texts for display,
 * checks on a chosen logo, and the place of logo names in the preferences. A logo passes through
 * CheckLogoChoice, which yields the form to store, then StoreLogo, and later LogoFile, which turns
 * the stored name back into a path. The functions keep no state between calls; they work on the
 * records and strings passed in.
 */
#include "settings/project_info_model.h"

#include "platform/rtl/date_time.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace fer {

// The order matches the pages added by the TInfoAff constructor, so a caption's position is also
// its page index. Change both together.
QStringList InfoPageCaptions()
{
    return {QStringLiteral("Généralités"), QStringLiteral("Affaire"), QStringLiteral("Client"),
            QStringLiteral("Etude"), QStringLiteral("Maitre d'oeuvre"), QStringLiteral("Organisme de contrôle"),
            QStringLiteral("Exploitant"), QStringLiteral("Statistiques")};
}

// Joins the three header numbers with dots: 2, 1 and 3 give "2.1.3".
QString CreatingVersionText(const TCertify& header)
{
    // The program's version that first saved the project, as the save history names it.
    return QStringLiteral("%1.%2.%3").arg(header.OrgVersion).arg(header.OrgRevision).arg(header.OrgIndice);
}

QString InfoModificationDate(const QString& projectFile, const QString& sourceFile)
{
    QFileInfo file(projectFile);
    // The project file comes first; the source file stands in when the project has no file on
    // disk. If neither exists, the result is empty.
    if (projectFile.isEmpty() || !file.isFile())
        file = QFileInfo(sourceFile);
    if (file.filePath().isEmpty() || !file.isFile())
        return QString();
    QString text = QLocale().toString(file.lastModified().date(), QLocale::ShortFormat);
    // Short dates differ in separator between locales; dots and dashes become slashes, so dd.MM.yy
    // is shown as dd/MM/yy. The order of day, month and year stays that of the locale.
    text.replace(QLatin1Char('.'), QLatin1Char('/'));
    text.replace(QLatin1Char('-'), QLatin1Char('/'));
    return text;
}

QString RevisionIndexHint(const QString& indexObject)
{
    // Without an object the invitation stands alone; otherwise the object comes above it, in
    // quotes on its own line.
    if (indexObject.isEmpty())
        return kRevisionIndexInvite;
    return QLatin1Char('"') + indexObject + QStringLiteral("\"\n") + kRevisionIndexInvite;
}

// Returns the refusal message, or an empty string when the file is accepted. The output `stored`
// is written only on acceptance, so it must not be used after a refusal.
QString CheckLogoChoice(TLogoKind kind, const QString& chosenFile, const QString& stampsFolder, QString& stored)
{
    const QFileInfo chosen(chosenFile);
    // The plan may lie in any folder, so its whole absolute path is stored, and the limit applies
    // to that path.
    if (kind == TLogoKind::Plan) {
        if (chosen.absoluteFilePath().size() > kMaxPlanPath)
            return QStringLiteral("Nom de fichier ou chemin trop long (max %1)").arg(kMaxPlanPath);
        stored = chosen.absoluteFilePath();
        return QString();
    }
    const QString folder = QDir::cleanPath(chosen.absolutePath());
    const QString stamps = QDir::cleanPath(QDir(stampsFolder).absolutePath());
    // Other logos must lie directly in the stamps folder. With stamps in C:/Stamps,
    // c:/stamps/a.png is accepted and stored as a.png, while C:/Stamps/old/a.png is refused. Both
    // paths are cleaned first, so a trailing slash makes no difference.
    if (folder.compare(stamps, Qt::CaseInsensitive) != 0)
        return QStringLiteral("Utiliser les logos placés dans le dossier :\r%1").arg(stampsFolder);
    if (chosen.fileName().size() > kMaxLogoName)
        return QStringLiteral("Nom de fichier ou chemin trop long (max %1)").arg(kMaxLogoName);
    stored = chosen.fileName();
    return QString();
}

// Maps each kind to its preference field; StoreLogo must use the same pairs. A value outside the
// four kinds, such as 0, gives an empty name.
QString LogoName(const TPreferencesAfr& prefs, TLogoKind kind)
{
    const TOptPrintAfr& p = prefs.OptPrintAfr;
    switch (kind) {
    case TLogoKind::Etude: return p.LogoAffaire.text();
    case TLogoKind::Client: return p.LogoAffaire2.text();
    case TLogoKind::Autres: return p.LogoAffaire3.text();
    case TLogoKind::Plan: return p.LogoAffaire4.text();
    }
    return QString();
}

// Cuts to the same limits that CheckLogoChoice tests, so an accepted name is stored whole. An
// empty name removes the logo, and a kind outside the four changes nothing.
void StoreLogo(TPreferencesAfr& prefs, TLogoKind kind, const QString& name)
{
    TOptPrintAfr& p = prefs.OptPrintAfr;
    switch (kind) {
    case TLogoKind::Etude: p.LogoAffaire.setText(name.left(kMaxLogoName)); break;
    case TLogoKind::Client: p.LogoAffaire2.setText(name.left(kMaxLogoName)); break;
    case TLogoKind::Autres: p.LogoAffaire3.setText(name.left(kMaxLogoName)); break;
    case TLogoKind::Plan: p.LogoAffaire4.setText(name.left(kMaxPlanPath)); break;
    }
}

// An empty result means there is no file to load, and ChargerLogos then keeps the caption. The
// file's existence is left to the caller to check.
QString LogoFile(const TPreferencesAfr& prefs, TLogoKind kind, const QString& stampsFolder)
{
    const QString name = LogoName(prefs, kind);
    if (name.isEmpty())
        return QString();
    if (kind == TLogoKind::Plan)
        return name;
    // Only a bare name in the stamps folder: a stored path never leads elsewhere.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return QString();
    return QDir(stampsFolder).filePath(name);
}

std::vector<std::pair<QString, QString>> InfoStatistics(const TInfoAfr& info, const TInfoStatisticsInput& in)
{
    const auto n = [](int v) { return QString::number(v); };
    // Positions count: the general page reads the creation date as entry 12, counting from 0, so
    // new rows belong after it. An empty input, as passed there, just leaves the status, version
    // and modification rows blank.
    return {{QStringLiteral("Nom de l'affaire:"), info.AfrName.text()},
            {QStringLiteral("Type d'affaire:"), info.TypeAfr.text()},
            {QStringLiteral("Indice de révision:"), info.IndiceG.text()},
            {QStringLiteral("Nombre d'indices de révision:"), n(info.nbIndices)},
            {QStringLiteral("Nombre de circuits:"), n(info.nbCirs)},
            {QStringLiteral("Nombre de tableaux / transfo.:"), n(info.nbTabs)},
            {QStringLiteral("Nombre de canalisations préf.:"), n(info.nbKans)},
            {QStringLiteral("Nombre de tronçons de chemins de câbles:"), n(info.nbChems)},
            {QStringLiteral("Nombre de circuits associés:"), n(info.nbCirsAss)},
            {QStringLiteral("Prix affaire:"), QLocale().toString(double(info.PrixAfr), 'f', 2)},
            {QStringLiteral("Avancement de l'affaire:"), in.status},
            {QStringLiteral("Version de %1 de création de l'affaire:").arg(QStringLiteral("Pravelo")), in.creatingVersion},
            {QStringLiteral("Date de création:"),
             info.DateCreation > 0 ? platform::DateToStr(info.DateCreation) : QString()},
            {QStringLiteral("Date de dernière modification:"), in.modificationDate},
            {QStringLiteral("Nombre d'A.S.I.:"), n(info.nbASIs)}};
}

} // namespace fer
