#include "platform/sql/sql_error.h"

#include <sqlite3.h>

namespace platform {

bool ESqlError::isDamaged() const noexcept { return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB; }

bool ESqlError::isLocked() const noexcept { return m_code == SQLITE_BUSY || m_code == SQLITE_LOCKED; }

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

} // namespace platform
