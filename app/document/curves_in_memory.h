#pragma once
// The curve file of the device file in use, held whole in the project's
// calculation record: its name (no folder) and its bytes. One curve file at a time.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fer {

struct TCourbesEnMemoire {
    QString NomFichierCrbes;
    QByteArray TabCourbes;
    // One line per damaged curve of the file in memory, skipped when it was loaded.
    QStringList Avertissements;
};

} // namespace fer
