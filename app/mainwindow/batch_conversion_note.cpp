/*
 * Reads the project's header again once the run is over and sets it against the one read at the
 * start, to word the French line about a conversion. An empty text comes back as soon as one test
 * shows that there was none. The original's copy is judged by the header found under its backup
 * name, not by the name alone.
 */
#include "mainwindow/batch_conversion_note.h"

#include "converters/conversion_chain.h"
#include "document/backup_names.h"
#include "projectwindow/mdi_child.h"

#include <QDir>

namespace fer {

namespace {

TCertify HeaderOf(const QString& fileName)
{
    // Zeroed first, so fields that LitVersionEx leaves alone compare as zero.
    TCertify h{};
    TMDIChild::LitVersionEx(fileName, h);
    return h;
}

bool SameVersion(const TCertify& a, const TCertify& b)
{
    return a.Signature == b.Signature && a.Version == b.Version && a.Revision == b.Revision && a.Indice == b.Indice;
}

} // namespace

QString BatchConversionNote(const QString& fileName, const TCertify& before)
{
    if (GenerationOf(before) == TFileGeneration::Unknown || CompareWithCurrentVersion(before) >= 0)
        return QString();
    const TCertify now = HeaderOf(fileName);
    // Still an older generation, or the same four fields: the file was not converted.
    if (GenerationOf(now) != TFileGeneration::Current || SameVersion(now, before))
        return QString();
    QString text = QStringLiteral("affaire de la version %1 convertie en version %2 et enregistrée sous son nom")
                       .arg(VersionText(before), VersionText(now));
    // The original is the file of that version under its version's name.
    const QString kept = VersionBackupName(fileName, before.Version, before.Revision);
    const TCertify keptHeader = HeaderOf(kept);
    // Indice is left out, as the backup's name depends on version and revision only.
    if (keptHeader.Version == before.Version && keptHeader.Revision == before.Revision &&
        keptHeader.Signature == before.Signature)
        text += QStringLiteral(" ; l'original est conservé sous %1").arg(QDir::toNativeSeparators(kept));
    else
        text +=
            QStringLiteral(" ; aucune copie de l'original n'a été conservée (%1)").arg(QDir::toNativeSeparators(kept));
    return text;
}

} // namespace fer
