/*
 * Works out which interface languages the menu offers and which one is checked.
 * IsLanguageConfigured tests one language code against the registry and the disk,
 * ConfiguredLanguageNames turns database rows into names through such a test, and
 * BuildLanguageMenu keeps the available languages whose names are known. Names link these steps,
 * so both sides must take them from equally named tables.
 */
#include "mainwindow/language_menu.h"

#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace fer {

TLanguageList CountryVariants(const TLanguageList& table, const QString& abbrev, int firstOffered)
{
    TLanguageList out;
    // "FRA" is cut to "FR" and so matches both FRA and FRB; fewer than two letters would match too
    // much and give an empty list.
    const QString two = abbrev.left(2);
    if (two.size() < 2)
        return out;
    QStringList names;
    for (int i = std::max(0, firstOffered); i < table.size(); ++i) {
        const TLanguageItem& item = table.at(i);
        if (!item.ext.startsWith(two, Qt::CaseInsensitive) || names.contains(item.name))
            continue;
        names << item.name;
        out << item;
    }
    return out;
}

TLanguageMenu BuildLanguageMenu(const QStringList& available, const TLanguageList& table, const QStringList& known,
                                const QString& current, int firstOffered)
{
    TLanguageMenu menu;
    QList<TLanguageMenuEntry> found;
    QSet<QString> names;
    const auto add = [&](const TLanguageItem& language) {
        const QString name = language.name;
        const bool listed = !name.isEmpty() && known.contains(name);
        if (listed && !names.contains(name)) {
            names.insert(name);
            found.append({name, language.lcid, false});
        }
        // Tested for unlisted languages too: the locale number is then still reported, while
        // selectedName is empty and no entry gets checked.
        if (QString::compare(language.ext, current, Qt::CaseInsensitive) == 0) {
            menu.selectedName = listed ? name : QString();
            menu.lcidErrone = language.lcid;
        }
    };
    // Read from the end, so when two available languages share a name, the later one gives the
    // entry its locale number.
    for (auto it = available.crbegin(); it != available.crend(); ++it) {
        const QString ext = it->trimmed();
        qsizetype index = -1;
        for (qsizetype i = 0; i < table.size(); ++i)
            if (QString::compare(table.at(i).ext, ext, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
        // An exact match in the table wins. A two-letter extension without one adds each offered
        // row it begins, while a three-letter one is dropped.
        if (index >= firstOffered) {
            add(table.at(index));
        } else if (ext.size() == 2) {
            for (qsizetype i = firstOffered; i < table.size(); ++i)
                if (table.at(i).ext.startsWith(ext, Qt::CaseInsensitive))
                    add(table.at(i));
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(found.begin(), found.end(), [&collator](const TLanguageMenuEntry& a, const TLanguageMenuEntry& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    // The list keeps its first entries in sorted order.
    if (found.size() > TLanguageMenu::kMaxEntries)
        found.resize(TLanguageMenu::kMaxEntries);
    menu.entries = found;
    // The position is looked up only after sorting and cutting. A running language beyond the cut
    // keeps its selectedName but leaves `selected` at -1.
    for (qsizetype i = 0; i < menu.entries.size(); ++i)
        if (!menu.selectedName.isEmpty() && menu.entries.at(i).name == menu.selectedName)
            menu.selected = static_cast<int>(i);
    return menu;
}

QStringList ConfiguredLanguageNames(const QList<TLanguageRow>& rows, const std::function<bool(const QString&)>& configured,
                                    const std::function<void(const QString&)>& rowFailed, const TLanguageList& table)
{
    QStringList names;
    for (const TLanguageRow& row : rows) {
        // The try sits inside the loop so that an exception costs only its own row.
        try {
            if (!configured || !configured(row.code))
                continue;
            const QString name = LanguageNameFromID(row.lcid, table);
            if (!names.contains(name))
                names << name;
        } catch (const std::exception& e) {
            if (rowFailed)
                rowFailed(QString::fromUtf8(e.what()));
        }
    }
    return names;
}

bool IsLanguageConfigured(const QString& versionKey, const QString& code,
                          const std::function<bool(const QString& fbtFile)>& fbtValid)
{
    if (code.trimmed().isEmpty())
        return false;
    const QString key = versionKey + QLatin1Char('\\') + code.trimmed().toUpper();
    // A key for the whole machine is enough; the folders are checked only for a user's key.
    if (platform::TRegistry(platform::HKEY::HKEY_LOCAL_MACHINE).KeyExists(key))
        return true;
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    if (!reg.OpenKeyReadOnly(key))
        return false;
    const auto folder = [&reg](const char* name) {
        QString f = reg.ValueExists(QString::fromLatin1(name)) ? reg.ReadString(QString::fromLatin1(name)) : QString();
        f.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // An empty value stays empty: with a slash added it would become the root folder and pass
        // the test below.
        if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
            f += QLatin1Char('/');
        return f;
    };
    const QString cfg = folder("CFG");
    const QString base = folder("BASE");
    if (cfg.isEmpty() || base.isEmpty())
        return false;
    // The file is looked up without regard to case, since its stored name may be written
    // differently on a case-sensitive disk.
    const QString fbt = platform::findPathIgnoringCase(cfg + QStringLiteral("Pravelo.fbt"));
    // Without a validity test the database counts as not valid, and so does the language.
    const bool cfgValid = !fbt.isEmpty() && fbtValid && fbtValid(fbt);
    const bool baseValid =
        QFileInfo(base).isDir() && !platform::findPathIgnoringCase(base + QStringLiteral("PraveloDB.inf")).isEmpty();
    return cfgValid && baseValid;
}

} // namespace fer
