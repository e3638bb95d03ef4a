/*
 * Finds the reason by really opening the file: a descriptor is closed again and gives an empty
 * text, a failure is worded from errno.
 */
#include "projectwindow/open_failure.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace fer {

QString OpenFailureText(const QString& fileName)
{
    QString why;
    const int fd = platform::OpenRegularForReading(fileName, &why);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    // Copied at once, before the calls that build the message can overwrite it.
    const int error = errno;
    switch (error) {
    case ENOENT: return QStringLiteral("Le fichier '%1' n'existe pas.").arg(fileName);
    case EACCES:
    case EPERM:
        return QStringLiteral("Le fichier '%1' ne peut pas être lu : vous n'avez pas le droit de le lire.")
            .arg(fileName);
    default:
        return QStringLiteral("Le fichier '%1' ne peut pas être lu : %2").arg(fileName, why);
    }
}

} // namespace fer
