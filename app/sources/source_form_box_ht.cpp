// The editing model's side of the HV box program's exchange.
#include "sources/source_form_model.h"

#include "document/project_document.h"
#include "document/project_window_routines.h"
#include "sources/hv_box_exchange.h"
#include "sources/source.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

// The project's working folder, with its trailing separator.
QString DossierTravail(const TProjectDocument* doc)
{
    // absolutePath() ends without a slash, so one is added: a temporary file "C:/proj/a.tmp" gives
    // "C:/proj/".
    if (doc && !doc->TmpFileName().isEmpty())
        return QFileInfo(doc->TmpFileName()).absolutePath() + QLatin1Char('/');
    return QDir::fromNativeSeparators(GetTempPathForAfr());
}

} // namespace

// The path comes back only once both records are written, so an empty result stands for a missing
// folder as well as a failed write.
QString TGenFormModel::CreateBoxHTIniFile() const
{
    const QString dossier = DossierTravail(FSource.Affaire());
    if (dossier.isEmpty())
        return {};
    const QString fichier = FichierBoxHT(dossier);
    return EcritFichierBoxHT(fichier, FRec, FRecHT) ? fichier : QString();
}

bool TGenFormModel::SaveDonBoxHT(const QString& fichier)
{
    // Reading goes into copies, so a failed read leaves both records and FModified as they were.
    TRecSource s = FRec;
    TRecSelectiviteHT h = FRecHT;
    if (!LitFichierBoxHT(fichier, s, h))
        return false;
    FRec = s;
    FRecHT = h;
    FModified = true;
    Synchronise();
    return true;
}

} // namespace fer
