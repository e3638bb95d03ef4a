#include <qv/core/plugin.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <qv/core/filesystem.h>
#include <qv/core/logger.h>
#include <qv/core/open_file.h>
#include <qv/core/utf8.h>

namespace qv::core {

namespace {

struct PluginEntry {
    const char* library;
    const char* entry;
};

constexpr PluginEntry kPlugins[] = {
    {"graphs", "CreatePlugin"},
};

bool HasExtension(const std::string& name)
{
    std::size_t slash = name.find_last_of('/');
    std::size_t dot = name.find_last_of('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

// Loads the library at `path` when a regular file stands there, looked at
// through the one opening (a named pipe there would make the loader wait,
// a device feed it without end); a bare name is the loader's own search of
// the system's folders.
void* TryLoad(const std::string& path)
{
    if (path.find('/') != std::string::npos) {
        int error = 0;
        const int fd = OpenRegularFile(path.c_str(), O_RDONLY, &error);
        if (fd < 0)
            return nullptr;
        ::close(fd);
    }
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL); // file-open: the path was looked at just above
}

} // namespace

void* QVLibrary::Load(const char* name)
{
    if (!name || !IsValidUTF8(name))
        return nullptr;
    std::string file = name;
    for (char& c : file)
        if (c == '\\')
            c = '/';
    if (file.empty())
        return nullptr; // dlopen of an empty name would answer the program itself
    if (!HasExtension(file))
        file += ".so";
    if (file.find('/') != std::string::npos)
        return TryLoad(file);
    // An installation (or a test) may point the plug-in folder elsewhere; it is then the
    // only place searched for bare names.
    if (const char* dir = std::getenv("FERLAN_PLUGIN_DIR"); dir && *dir)
        return TryLoad(std::string(dir) + "/" + file);
    std::string coreDir;
    if (GetCoreDirectory(coreDir) == QV_SUCCESS) {
        if (void* h = TryLoad(coreDir + "/../plugins/" + file))
            return h;
        if (void* h = TryLoad(coreDir + "/" + file))
            return h;
    }
    return TryLoad(file);
}

QVResult QVLibrary::Unload(void* handle)
{
    if (!handle)
        return QV_NOTHING;
    return ::dlclose(handle) == 0 ? QV_SUCCESS : QV_NOTHING;
}

void* QVLibrary::GetSymbol(void* handle, const char* name)
{
    if (!handle || !name)
        return nullptr;
    return ::dlsym(handle, name);
}

QVPlugin::QVPlugin() = default;
QVPlugin::QVPlugin(const QVPlugin&) {}
QVPlugin& QVPlugin::operator=(const QVPlugin&) { return *this; }
QVPlugin::~QVPlugin() = default;

const char* QVPluginsMgr::GetPluginLibraryName(std::int32_t number)
{
    if (number < 0 || number >= static_cast<std::int32_t>(std::size(kPlugins)))
        return nullptr;
    return kPlugins[number].library;
}

QVPlugin* QVPluginsMgr::CreatePlugin(std::int32_t number)
{
    QVResult ignored;
    return CreatePlugin(number, ignored);
}

QVPlugin* QVPluginsMgr::CreatePlugin(std::int32_t number, QVResult& result)
{
    const char* library = GetPluginLibraryName(number);
    if (!library) {
        result = QV_E_INVALIDARG;
        QV_LOG_FORMAT(QVLogger::eError, "plug-in %d is not known", number);
        return nullptr;
    }
    // No cache: the loader counts the loads and maps the library once; it is never unloaded.
    void* handle = QVLibrary::Load(library);
    if (!handle) {
        result = QV_E_NOTFOUND;
        const char* why = ::dlerror();
        QV_LOG_FORMAT(QVLogger::eError, "plug-in library '%s' cannot be loaded: %s", library, why ? why : "");
        return nullptr;
    }
    auto entry = reinterpret_cast<QVCreatePluginFn>(QVLibrary::GetSymbol(handle, kPlugins[number].entry));
    if (!entry) {
        result = QV_E_UNSUPPORTED;
        QV_LOG_FORMAT(QVLogger::eError, "plug-in library '%s' has no entry '%s'", library, kPlugins[number].entry);
        return nullptr;
    }
    QVPlugin* plugin = nullptr;
    try {
        plugin = entry();
    } catch (...) {
        plugin = nullptr;
    }
    if (!plugin) {
        result = QV_E_FAIL;
        QV_LOG_FORMAT(QVLogger::eError, "plug-in library '%s' made no plug-in object", library);
        return nullptr;
    }
    result = QV_SUCCESS;
    return plugin;
}

QVPluginsMgr& GetPluginsMgr()
{
    static QVPluginsMgr* mgr = new QVPluginsMgr();
    return *mgr;
}

} // namespace qv::core
