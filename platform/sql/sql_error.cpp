/*
 * Sorts errors by SQLite's primary result code and words them in French for a user.
 * SqlErrorUserText() finds the file by taking the message apart, so messages must keep the ending
 * " (file)" that PathRefused() and the connection give them.
 */
#include "platform/sql/sql_error.h"
#include "platform/sql/sql_error_text.h"

#include <sqlite3.h>

namespace platform {

ESqlError ESqlError::PathRefused(const QString& fileName, const QString& why)
{
    // Carries the code of a failed opening, so isEngineFailure() is true for it as well.
    ESqlError e(QStringLiteral("%1 (%2)").arg(why, fileName), SQLITE_CANTOPEN);
    e.m_pathRefusal = why;
    return e;
}

bool ESqlError::isDamaged() const noexcept { return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB; }

bool ESqlError::isLocked() const noexcept { return m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED; }

// A fault of one statement, such as a broken constraint, gives false.
bool ESqlError::isEngineFailure() const noexcept
{
    switch (m_code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOTADB: return true;
    default: return false;
    }
}

QString SqlErrorUserText(const ESqlError& e)
{
    const QString text = QString::fromUtf8(e.what());
    // The layer's messages end with the database file in brackets.
    QString file;
    if (text.endsWith(QLatin1Char(')'))) {
        // In "database is locked (/work/a.cfg)", 32 characters long, the bracket is found at 18;
        // the file is the 32 - 18 - 3 = 11 characters from 20 on.
        const qsizetype open = text.lastIndexOf(QStringLiteral(" ("));
        if (open >= 0)
            file = text.mid(open + 2, text.size() - open - 3);
    }
    QString why;
    // Comes before the codes: a refusal has SQLITE_CANTOPEN and would otherwise lose its precise
    // reason to the general wording.
    if (!e.pathRefusal().isEmpty() && !file.isEmpty())
        return QStringLiteral("Le fichier %1 ne peut pas être ouvert (%2)").arg(file, e.pathRefusal());
    switch (e.code()) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: why = QStringLiteral("est endommagé : ce n'est pas une base de données lisible"); break;
    case SQLITE_FULL: why = QStringLiteral("ne peut pas être écrit : disque plein"); break;
    case SQLITE_READONLY: why = QStringLiteral("ne peut pas être écrit : fichier en lecture seule"); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: why = QStringLiteral("est verrouillé par un autre programme"); break;
    case SQLITE_CANTOPEN: why = QStringLiteral("ne peut pas être ouvert (introuvable ou accès refusé)"); break;
    case SQLITE_IOERR: why = QStringLiteral("ne peut pas être lu ou écrit (erreur d'entrée-sortie)"); break;
    default: return text;
    }
    // Without the file's name the engine's words stay: they name what failed.
    return file.isEmpty() ? text : QStringLiteral("Le fichier %1 %2").arg(file, why);
}

} // namespace platform
