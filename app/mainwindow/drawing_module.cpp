/*
 * Finds the drawing program through a lookup that takes its registry read and file test as
 * functions, so the search order stands apart from the real registry. The overload without
 * arguments supplies both. DrawingModuleArguments then uses the path and variant found to build
 * the start arguments.
 */
#include "mainwindow/drawing_module.h"

#include "platform/registry/registry.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace fer {

namespace {

const QString kAppPaths = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

} // namespace

TDrawingModule FindDrawingModule(const std::function<QString(const QString& key)>& readPath,
                                 const std::function<bool(const QString& file)>& exists)
{
    TDrawingModule m;
    const QString module = readPath(kAppPaths + QStringLiteral("FerDessModule.exe"));
    if (!module.isEmpty() && exists(module)) {
        m.path = module;
        // Set only together with a path, so the plain program never counts as the variant.
        m.moduleVariant = true;
        return m;
    }
    const QString plain = readPath(kAppPaths + QStringLiteral("FerDess.exe"));
    if (!plain.isEmpty() && exists(plain))
        m.path = plain;
    return m;
}

TDrawingModule FindDrawingModule()
{
    const auto read = [](const QString& key) -> QString {
        // A failed registry read counts as an absent key, so the search goes on to the next name.
        try {
            platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
            if (!reg.OpenKeyReadOnly(key))
                return {};
            // The empty value name stands for the key's default value.
            const QString value = reg.ValueExists(QString()) ? reg.ReadString(QString()) : QString();
            reg.CloseKey();
            return value;
        } catch (const std::exception&) {
            return {};
        }
    };
    return FindDrawingModule(read, [](const QString& file) { return QFileInfo(file).isFile(); });
}

QStringList DrawingModuleArguments(const TDrawingModule& module, const QString& fileVersion)
{
    if (!module.moduleVariant || module.path.isEmpty())
        return {};
    // The first two numbers of the version, read as one decimal number ("4.4.2.0" gives 4.4).
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d+)(?:[.,](\\d+))?")).match(fileVersion);
    double version = 0.0;
    // A missing second number counts as 0, so "5" gives 5.0; a text without a leading number stays
    // at 0.0 and gets no arguments.
    if (m.hasMatch())
        version = (m.captured(1) + QLatin1Char('.') + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)))
                      .toDouble();
    if (version < 4.4)
        return {};
    return {QStringLiteral("/A=") + QFileInfo(module.path).fileName()};
}

} // namespace fer
