/*
 * Maps C errno values to QVResult codes; a value without its own case becomes QV_E_FAIL.
 */
#include <qv/core/result.h>

#include <cerrno>

namespace qv {

QVResult errnoToQVResult(std::int32_t errorNumber)
{
    switch (errorNumber) {
    case 0: return QV_SUCCESS;
    case ENOENT: return QV_E_NOTFOUND;
    case EACCES: return QV_E_ACCESSDENIED;
    case EINVAL: return QV_E_INVALIDARG;
    case EFBIG: return QV_E_FILETOOLARGE;
    default: return QV_E_FAIL;
    }
}

} // namespace qv
