#include "converters/conversion_chain.h"

#include "document/file_version.h"
#include "document/records/fixed_part.h"

#include <QFileInfo>

namespace fer {

TFileGeneration GenerationOf(const TCertify& header)
{
    if (header.Signature == fixedpart::kSignatureKW5)
        return TFileGeneration::Current;
    if (header.Signature == fixedpart::kSignaturePAC)
        return TFileGeneration::Older;
    return TFileGeneration::Unknown;
}

TConversionResult LectureAffaireV5(const TCertify& header, const QString& fileName, const QString& workingCopy)
{
    (void)workingCopy;
    TConversionResult r;
    const QString name = QFileInfo(fileName).fileName();
    if (GenerationOf(header) == TFileGeneration::Older) {
        r.message = QStringLiteral(
                        "Le fichier %1 est d'une ancienne génération de fichiers d'affaire : "
                        "il ne peut pas être converti par cette version.")
                        .arg(name);
        return r;
    }
    if (GenerationOf(header) != TFileGeneration::Current) {
        r.message = QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(name);
        return r;
    }
    if (header.Version == kFileVersion && header.Revision == kFileRevision) {
        r.ok = true;
        return r;
    }
    if (header.Version > kFileVersion || (header.Version == kFileVersion && header.Revision > kFileRevision)) {
        r.message = QStringLiteral(
                        "Le fichier %1 a été enregistré par une version plus récente (%2.%3) : "
                        "il ne peut pas être ouvert.")
                        .arg(name)
                        .arg(header.Version)
                        .arg(header.Revision);
        return r;
    }
    r.message = QStringLiteral(
                    "Le fichier %1 est de la version %2.%3 : sa conversion n'est pas disponible "
                    "dans cette version.")
                    .arg(name)
                    .arg(header.Version)
                    .arg(header.Revision);
    return r;
}

} // namespace fer
