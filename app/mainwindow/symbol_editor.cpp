/*
 * Looks for an external editor program in two places, the maker's installation values and then the
 * machine's registered programs, and reports its path and kind. The search takes its lookups as
 * functions, so it touches neither registry nor disk itself; the short overload supplies the real
 * ones.
 */
#include "mainwindow/symbol_editor.h"

#include "helpers/common_utils.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

TSymbolEditor FindSymbolEditor(bool useDevuDora32,
                               const std::function<QString(const QString&, const QString&)>& makerValue,
                               const std::function<QString(const QString&)>& appPath,
                               const std::function<bool(const QString&)>& exists)
{
    TSymbolEditor e;
    try {
        // 2. The maker's installation of the database editor.
        const QString key = QStringLiteral("Orvo\\DwgSymbolEditor\\3.1");
        const QString install = makerValue(QStringLiteral("PathInstall"), key);
        if (!install.isEmpty()) {
            e.devuDora32 = true;
            QString program = makerValue(QStringLiteral("Program"), key);
            if (program.isEmpty())
                program = QStringLiteral("RuDize32.exe");
            e.path = QDir(install).filePath(program);
            // An installed program whose file is gone clears the path, which sends the search on
            // to the registered programs.
            if (!exists(e.path))
                e.path.clear();
        }
        // 3. The machine's registered programs.
        if (e.path.isEmpty()) {
            QString path;
            if (useDevuDora32)
                path = appPath(QStringLiteral("RuDize32.exe"));
            if (!path.isEmpty()) {
                e.devuDora32 = true;
            } else {
                path = appPath(QStringLiteral("DevuDora3.exe"));
                e.devuDora32 = false;
            }
            // The file must exist as well as be registered. The second name was tried only if the
            // first had no registration, not if its file is missing.
            e.path = !path.isEmpty() && exists(path) ? path : QString();
        }
    } catch (const std::exception&) {
        // A lookup that throws ends the search as if nothing had been found.
        e.path.clear();
    }
    // Keeps the rule that the flag is true only together with a path, since the steps above may
    // set it before the path is rejected.
    if (e.path.isEmpty())
        e.devuDora32 = false;
    return e;
}

TSymbolEditor FindSymbolEditor(bool useDevuDora32)
{
    const auto maker = [](const QString& name, const QString& key) { return ReadRegStringMulti(name, key); };
    const auto appPath = [](const QString& program) {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        if (!reg.OpenKeyReadOnly(QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\") + program))
            return QString();
        try {
            return reg.ReadString(QString());
        } catch (const platform::ERegistryException&) {
            return QString();
        }
    };
    return FindSymbolEditor(useDevuDora32, maker, appPath, [](const QString& f) { return QFileInfo(f).isFile(); });
}

} // namespace fer
