#pragma once
// Run-time library loading and the plug-in manager.
#include <cstdint>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

// Loads and unloads shared libraries by name or path (UTF-8).
class QV_CORE_API QVLibrary {
public:
    // A name without folder is looked up in $FERLAN_PLUGIN_DIR when that is set (only
    // there), else in the plug-in folder beside core (../plugins), then in core's own
    // folder, then by the system's search; a name without extension
    // gets ".so". Null for a null or invalid UTF-8 name and when nothing loads.
    static void* Load(const char* name);
    // 2 when the library is unloaded, 0 for a null handle or a refusal.
    static QVResult Unload(void* handle);
    // The address of an exported symbol, or null.
    static void* GetSymbol(void* handle, const char* name);

    QVLibrary& operator=(const QVLibrary&) { return *this; }
    QVLibrary& operator=(QVLibrary&&) noexcept { return *this; }
};

// Base class of every plug-in object.
class QV_CORE_API QVPlugin {
public:
    QVPlugin();
    QVPlugin(const QVPlugin&);
    QVPlugin& operator=(const QVPlugin&);

protected:
    virtual ~QVPlugin();
};

// The entry every plug-in library exports under the name "CreatePlugin".
using QVCreatePluginFn = QVPlugin* (*)();

class QV_CORE_API QVPluginsMgr {
public:
    enum ePlugin : std::int32_t { eGraphs = 0 };

    // Loads the library of the plug-in number and returns the object its entry makes,
    // or null (a log line says why).
    virtual QVPlugin* CreatePlugin(std::int32_t number);

    // The same, with the reason of a failure: 2, QV_E_INVALIDARG (number outside the
    // table), QV_E_NOTFOUND (library not loadable), QV_E_UNSUPPORTED (no entry point),
    // QV_E_FAIL (the entry made nothing).
    QVPlugin* CreatePlugin(std::int32_t number, QVResult& result);

    // Library file name of a plug-in number, or null.
    static const char* GetPluginLibraryName(std::int32_t number);
};

// The plug-in manager of the process.
QV_CORE_API QVPluginsMgr& GetPluginsMgr();

} // namespace qv::core
