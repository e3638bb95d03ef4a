#pragma once
// Errors of the SQLite connection layer.
#include "platform/dataset/db_error.h"

#include <QString>

namespace platform {

// A failure reported by SQLite. The message is SQLite's own text followed by
// the database file it concerns, e.g. "database is locked (/work/a.cfg)".
class ESqlError : public EDatabaseError {
public:
    ESqlError(const QString& message, int code, int extendedCode = 0)
        : EDatabaseError(message), m_code(code), m_extendedCode(extendedCode ? extendedCode : code)
    {}
    // A database file refused before SQLite opened it (what stands at its
    // path: "fichier spécial (tube nommé)", "c'est un dossier" ...).
    static ESqlError PathRefused(const QString& fileName, const QString& why);
    // Why the file was refused before it was opened; empty for SQLite's own errors.
    const QString& pathRefusal() const noexcept { return m_pathRefusal; }
    // SQLite's primary and extended result codes (SQLITE_BUSY ...); 1 (SQLITE_ERROR)
    // for errors of the layer itself.
    int code() const noexcept { return m_code; }
    int extendedCode() const noexcept { return m_extendedCode; }
    // The file is not a database or its content is damaged.
    bool isDamaged() const noexcept;
    // Another connection holds a lock that did not go within the wait.
    bool isLocked() const noexcept;
    // A failure of the engine rather than of one statement: lock, disk full,
    // I/O, damaged file, read-only file, out of memory. A transaction that met
    // one is not to be committed.
    bool isEngineFailure() const noexcept;

private:
    int m_code;
    int m_extendedCode;
    QString m_pathRefusal;
};

} // namespace platform
