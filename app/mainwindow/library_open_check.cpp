/*
 * Decides whether an open dialog may close, asking before an existing converted library is
 * replaced.
 */
#include "mainwindow/library_open_check.h"

#include "helpers/message_dialogs.h"

#include <QFileInfo>

namespace fer {

QString OldLibraryFilter() { return QStringLiteral("Bibliothèques de symboles Ferlan version 4(*.hlb)|*.hlb"); }

bool OpenDialogCanClose(const QString& filter, const QString& chosen)
{
    if (!filter.contains(OldLibraryFilter()))
        return true;
    const QFileInfo file(chosen);
    // The suffix test ignores case, so "A.HLB" is accepted too.
    if (file.suffix().compare(QLatin1String("hlb"), Qt::CaseInsensitive) != 0)
        return false;
    // Drops just the last suffix: "lib/a.b.hlb" becomes "lib/a.b.bib", next to the chosen file.
    const QString converted = file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".bib");
    if (!QFileInfo::exists(converted))
        return true;
    return MessageDlgEx(QStringLiteral("Le fichier %1 existe déjà.\r\nVoulez-vous le remplacer ?").arg(converted),
                        mtConfirmation, mbYes | mbNo, 0) == mrYes;
}

} // namespace fer
