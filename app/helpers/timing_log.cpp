#include "helpers/timing_log.h"

#include "helpers/log_file_line.h"
#include "platform/files/open_file.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace fer {

std::unique_ptr<TDM_LOG> DM_LOG;
TDM_LOG* TimingLog = nullptr;

namespace {

// The accented letters of these texts are kept as the log has always stored them.
const QString kDebut = QStringLiteral(" d\u00EF\u00BF\u00BDbut : ");
const QString kEcoule = QStringLiteral("temps \u00EF\u00BF\u00BDcoul\u00EF\u00BF\u00BD : ");
const QString kHashes = QString(124, QLatin1Char('#'));

} // namespace

QString FormatElapsed(platform::TDateTime elapsed)
{
    return platform::FormatDateTime(QStringLiteral("hh:nn:ss.zzz"), elapsed);
}

bool TDM_LOG::Creer_fichier_log(const QString& fileName)
{
    FCheminFichier = fileName;
    FileNameInt = fileName;
    AfficheTempsGlobal = true;
    if (QFile::exists(fileName))
        return true;
    QFile f(fileName);
    return platform::OpenFile(f, QIODevice::WriteOnly);
}

void TDM_LOG::line(const QString& text) { WriteLogLine(FileNameInt, text, true); }

void TDM_LOG::Ajouter_ligne(const QString& comments)
{
    if (i == 0) {
        i = 1;
        if (AfficheTempsGlobal) {
            DateDebutGlobal = LogNow();
            line(QStringLiteral("Temps d\u00EF\u00BF\u00BDbut globale : ") + platform::DateTimeToStr(DateDebutGlobal));
            line(QString());
        }
    }
    line(comments);
}

void TDM_LOG::Ajouter_ligne(const QString& comments, const QString& strErr)
{
    line(comments);
    line(QStringLiteral("ERREUR :") + strErr);
}

void TDM_LOG::TempsDebut(const QString& commentaire)
{
    DateDebut = LogNow();
    Ajouter_ligne(commentaire + kDebut + platform::DateTimeToStr(DateDebut));
}

void TDM_LOG::endLine(const QString& commentaire, platform::TDateTime start, platform::TDateTime& end)
{
    end = LogNow();
    Ajouter_ligne(commentaire + QStringLiteral(" fin : ") + platform::DateTimeToStr(end) + QStringLiteral("  ") +
                  kEcoule + FormatElapsed(end - start));
}

void TDM_LOG::TempsFin(const QString& commentaire)
{
    endLine(commentaire, DateDebut, DateFin);
    Ajouter_ligne(QString());
}

void TDM_LOG::TempsDebutProcedure(const QString& commentaire)
{
    Ajouter_ligne(kHashes);
    DateDebutProcedure = LogNow();
    Ajouter_ligne(commentaire + kDebut + platform::DateTimeToStr(DateDebutProcedure));
}

void TDM_LOG::TempsFinProcedure(const QString& commentaire)
{
    endLine(commentaire, DateDebutProcedure, DateFinProcedure);
    Ajouter_ligne(kHashes);
    Ajouter_ligne(QString());
}

void TDM_LOG::Fermer_fichier(bool open)
{
    if (AfficheTempsGlobal) {
        DateFin = LogNow();
        Ajouter_ligne(QStringLiteral("- fin : ") + platform::DateTimeToStr(DateFin));
        Ajouter_ligne(QStringLiteral("--> ") + kEcoule + FormatElapsed(DateFin - DateDebutGlobal));
    }
    if (open && !FileNameInt.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(FileNameInt));
}

} // namespace fer
