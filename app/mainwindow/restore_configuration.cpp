#include "mainwindow/restore_configuration.h"

#include "helpers/fer_exceptions.h"
#include "helpers/language_module.h"
#include "helpers/program_identity.h"
#include "services/fatal_quit.h"
#include "mainwindow/startup_configuration.h"
#include "platform/files/durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fer {

namespace {

using platform::HKEY;
using platform::TRegistry;

const char* const kColourValues[] = {"ClrConforme", "ClrFortProb", "ClrNoCalcule", "ClrNoConforme", "ClrSelColler"};
const char* const kColourKeys[] = {"Options", "Themes", "EC", "NC", "OP"};
const char* const kWholeKeys[] = {"Dialogs", "Options", "Themes",      "EC",
                                  "NC",      "OP",      "Express Bar", "Express Bar Reader"};
const char* const kFolderValues[] = {"CFG",        "BASE",     "FOLIOS",      "LABELS",       "ORVOSCHEMA",
                                     "USERSCHEMA", "USERDOCS", "BaseOuvrage", "Documentation"};

bool inList(const QString& name, const char* const* list, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (QString::compare(name, QLatin1String(list[i]), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString readText(const TRegistry& reg, const QString& name)
{
    try {
        return reg.ReadString(name);
    } catch (const platform::ERegistryException&) {
        return {};
    }
}

QString storedUserVersion()
{
    TRegistry cu(HKEY::HKEY_CURRENT_USER);
    return cu.OpenKeyReadOnly(VersionRegKey()) ? readText(cu, QStringLiteral("ResetUsersKeysVers")) : QString();
}

void writeUserVersion()
{
    TRegistry cu(HKEY::HKEY_CURRENT_USER);
    if (cu.OpenKey(VersionRegKey(), true))
        cu.WriteString(QStringLiteral("ResetUsersKeysVers"), TruncVersion(ProgramVersion, 4));
}

void showError(const QString& text)
{
    if (StartupUi().information)
        StartupUi().information(text);
}

// Copies the demonstration projects (files only) into the user's folder.
void copyDemos(const QString& installCfg, const QString& userFolder)
{
    QString parent = installCfg;
    parent.chop(1);
    parent = parent.left(parent.lastIndexOf(QLatin1Char('/')) + 1);
    const QString source = parent + QStringLiteral("Demos/");
    const QString target = userFolder + QStringLiteral("Demos/");
    QDir().mkpath(target);
    const QDir src(source);
    for (const QString& name : src.entryList(QDir::Files)) {
        platform::CopyFileAtomically(source + name, target + name); // a file that cannot be copied is skipped
    }
}

} // namespace

QString UserProjectsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        return {};
    return QDir::cleanPath(docs) + QStringLiteral("/Pravelo/");
}

void CopyRegistryKey(const QString& key, bool coloursOnly)
{
    try {
        TRegistry cu(HKEY::HKEY_CURRENT_USER);
        if (!cu.KeyExists(key))
            cu.OpenKey(key, true);
        TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
        if (!lm.OpenKeyReadOnly(key))
            return;
        const QList<platform::TRegValue> values = lm.GetValues();
        if (!cu.OpenKey(key, true))
            throw platform::ERegistryException(QStringLiteral("Impossible d'ouvrir la clé %1").arg(key));
        for (const platform::TRegValue& v : values) {
            if (v.type == platform::TRegDataType::rdUnknown || v.type == platform::TRegDataType::rdInt64)
                continue;
            if (coloursOnly && !inList(v.name, kColourValues, std::size(kColourValues)))
                continue;
            cu.WriteValue(v);
        }
        const QStringList children = lm.GetKeyNames();
        const auto has = [&](const QString& name) {
            for (const QString& c : children)
                if (QString::compare(c, name, Qt::CaseInsensitive) == 0)
                    return c;
            return QString();
        };
        for (const char* sub : kColourKeys) {
            const QString child = has(QLatin1String(sub));
            if (!child.isEmpty() && cu.KeyExists(key + QLatin1Char('\\') + child))
                CopyRegistryKey(key + QLatin1Char('\\') + child, true);
        }
        for (const QString& child : children) {
            const bool listed = inList(child, kWholeKeys, std::size(kWholeKeys)) ||
                                key.contains(QLatin1String("Express Bar"), Qt::CaseInsensitive);
            // A key the user does not have yet comes whole, with all its sub-keys.
            const QString sub = key + QLatin1Char('\\') + child;
            if (listed && !cu.KeyExists(sub) &&
                !platform::CopyKeyTree(HKEY::HKEY_LOCAL_MACHINE, sub, HKEY::HKEY_CURRENT_USER, sub))
                throw platform::ERegistryException(QStringLiteral("Impossible de copier la clé %1").arg(sub));
        }
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

HKEY RestoreInstallValues()
{
    HKEY result = HKEY::HKEY_LOCAL_MACHINE;
    platform::TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
    try {
        TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
        if (lm.OpenKeyReadOnly(VersionRegKey())) {
            CopyRegistryKey(VersionRegKey(), false);
            QString installCfg;
            if (lm.OpenKeyReadOnly(LanguageRegKey())) {
                installCfg = readText(lm, QStringLiteral("CFG"));
                CopyRegistryKey(LanguageRegKey(), false);
            }
            const QString userFolder = UserProjectsFolder();
            if (!userFolder.isEmpty() && lm.OpenKeyReadOnly(OptionsRegKey())) {
                // Folder names compare exactly: folders that differ by case are different folders.
                if (readText(lm, QStringLiteral("AFR")) != userFolder) {
                    TRegistry cu(HKEY::HKEY_CURRENT_USER);
                    if (cu.OpenKey(OptionsRegKey(), true)) {
                        cu.WriteString(QStringLiteral("AFR"), userFolder);
                        cu.WriteString(QStringLiteral("CurrentDir"), userFolder);
                    }
                }
                QDir().mkpath(userFolder);
                if (!installCfg.isEmpty())
                    copyDemos(installCfg.endsWith(QLatin1Char('/')) ? installCfg : installCfg + QLatin1Char('/'),
                              userFolder);
                else
                    QDir().mkpath(userFolder + QStringLiteral("Demos/"));
            }
            result = HKEY::HKEY_CURRENT_USER;
        }
        writeUserVersion();
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    if (!batch.Commit())
        showError(QStringLiteral("Impossible d'écrire la configuration de l'utilisateur."));
    return result;
}

void RestoreConfiguration()
{
    CfgRoot = HKEY::HKEY_LOCAL_MACHINE;
    switch (CheckCfgKey(HKEY::HKEY_LOCAL_MACHINE, LanguageRegKey())) {
    case 0: CfgRoot = RestoreInstallValues(); break;
    case 1: FatalQuit(QStringLiteral("Pravelo n'a pas été installé correctement\rVeuillez réinstaller le produit."));
    default: {
        QString folder = StartupCfgFolder;
        if (StartupUi().chooseDataFolder && StartupUi().chooseDataFolder(QStringLiteral("CFG"), folder))
            StartupCfgFolder = folder;
        CfgRoot = RestoreInstallValues();
        break;
    }
    }
}

bool ResetUserKeysOnNewRelease()
{
    const QString cfgBefore = StartupCfgFolder;
    const int installed = CheckCfgKey(HKEY::HKEY_LOCAL_MACHINE, LanguageRegKey());
    StartupCfgFolder = cfgBefore;
    if (installed != 0)
        return false;
    QString stored = storedUserVersion();
    if (stored.count(QLatin1Char('.')) == 3)
        stored = stored.left(stored.lastIndexOf(QLatin1Char('.')));
    if (stored == TruncVersion(ProgramVersion, 3))
        return false;
    bool deleted = false;
    TRegistry cu(HKEY::HKEY_CURRENT_USER);
    if (cu.OpenKey(ProductKey, false))
        deleted = cu.DeleteKey(VersionRegKey());
    ClearLocaleOverrides();
    return deleted;
}

bool RefreshUserFoldersOnNewBuild()
{
    const QString cfgBefore = StartupCfgFolder;
    const int installed = CheckCfgKey(HKEY::HKEY_LOCAL_MACHINE, LanguageRegKey());
    StartupCfgFolder = cfgBefore;
    TRegistry cu(HKEY::HKEY_CURRENT_USER);
    if (installed != 0 || !cu.KeyExists(VersionRegKey()))
        return false;
    if (storedUserVersion() == TruncVersion(ProgramVersion, 4))
        return false;
    bool copied = false;
    platform::TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
    try {
        TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
        if (lm.OpenKeyReadOnly(VersionRegKey())) {
            for (const QString& language : lm.GetKeyNames()) {
                if (language.size() != 3)
                    continue;
                TRegistry src(HKEY::HKEY_LOCAL_MACHINE);
                if (!src.OpenKeyReadOnly(VersionRegKey() + QLatin1Char('\\') + language))
                    continue;
                TRegistry dst(HKEY::HKEY_CURRENT_USER);
                if (!dst.OpenKey(VersionRegKey() + QLatin1Char('\\') + language, true))
                    continue;
                for (const char* value : kFolderValues)
                    dst.WriteString(QLatin1String(value), readText(src, QLatin1String(value)));
            }
            copied = true;
        }
        writeUserVersion();
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
    if (!batch.Commit())
        return false;
    return copied;
}

void ShowRestoreCfgDialog()
{
    const int choice = StartupUi().restoreCfgDialog ? StartupUi().restoreCfgDialog() : 2;
    switch (choice) {
    case 0: {
        QString folder = StartupCfgFolder;
        if (StartupUi().chooseDataFolder && StartupUi().chooseDataFolder(QStringLiteral("CFG"), folder)) {
            StartupCfgFolder = folder;
            TRegistry reg(CfgRoot);
            if (reg.OpenKey(LanguageRegKey(), true))
                reg.WriteString(QStringLiteral("CFG"), folder);
        }
        break;
    }
    case 1:
        ClearLocaleOverrides();
        InitAppLanguage();
        RestoreConfiguration();
        break;
    default: throw EFerFileSilence();
    }
}

} // namespace fer
