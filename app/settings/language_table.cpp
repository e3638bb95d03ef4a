#include "settings/language_table.h"

#include "helpers/language_module.h"
#include "platform/files/translation_file.h"
#include "platform/paths/install_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace fer {

namespace {

QString Cut(const QString& text, int capacity) { return text.left(capacity - 1); }

// A row of the program's languages with its texts from the locale data.
TLangue FromLocaleData(const TLanguageEntry& row)
{
    TLangue l;
    l.ID = uint32_t(row.lcid);
    l.AbrevName = Cut(QString::fromLatin1(row.ext), 5);
    l.EnglishName = Cut(QString::fromLatin1(row.english), 101);
    // The program speaks French: the name in the user's language is the
    // English one, which the locale data gives for every row.
    l.LocalizedName = l.EnglishName;
    if (*row.locale) {
        const QLocale locale(QString::fromLatin1(row.locale));
        l.NativeName = Cut(locale.nativeLanguageName(), 101);
        l.CurrencyStr = locale.currencySymbol();
    }
    return l;
}

} // namespace

TLangues::TLangues()
{
    int count = 0;
    const TLanguageEntry* rows = LanguageTable(count);
    FSysLangs.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        FSysLangs.push_back(FromLocaleData(rows[i]));
}

const TLangues& TLangues::Instance()
{
    static const TLangues table;
    return table;
}

QString TLangues::GetID(int index) const
{
    return QStringLiteral("$%1").arg(FSysLangs.at(index).ID, 8, 16, QLatin1Char('0')).toUpper();
}

int TLangues::IndexOf(uint32_t id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (FSysLangs[i].ID == id)
            return i;
    return -1;
}

int TLangues::IndexOf(const QString& ext) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (QString::localeAwareCompare(FSysLangs[i].AbrevName.toUpper(), ext.toUpper()) == 0)
            return i;
    return -1;
}

QString TLangues::GetNameFromLocaleID(uint32_t id) const
{
    const int i = IndexOf(id);
    const QString name = i >= 0 ? GetName(i) : QString();
    return name.isEmpty() ? QStringLiteral("<inconnu>") : name;
}

QString TLangues::GetNameFromLCID(const QString& text) const
{
    const QString t = text.trimmed();
    bool ok = false;
    uint32_t id = t.startsWith(QLatin1Char('$')) ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    if (!ok)
        id = 0;
    return GetNameFromLocaleID(id);
}

QString TLangues::GetExtFromLocaleID(uint32_t id) const
{
    const int i = IndexOf(id);
    return i >= 0 ? GetExt(i) : QString();
}

uint32_t TLangues::GetLocaleIDFromExt(const QString& ext) const
{
    const int i = IndexOf(ext);
    return i >= 0 ? GetLCID(i) : 0;
}

bool TLangues::IndexesOf(const QString& ext, std::vector<int32_t>& indexList) const
{
    indexList.clear();
    for (int i = 0; i < GetCount(); ++i)
        if (FSysLangs[i].AbrevName.left(2).compare(ext, Qt::CaseInsensitive) == 0)
            indexList.push_back(i);
    return !indexList.empty();
}

QStringList GetLanguesDisponibles()
{
    return GetLanguesDisponibles(platform::programFilePath());
}

QStringList GetLanguesDisponibles(const QString& programFile)
{
    QStringList list;
    auto add = [&list](const QString& ext) {
        for (const QString& e : list)
            if (e.compare(ext, Qt::CaseInsensitive) == 0)
                return;
        list << ext;
    };
    add(QStringLiteral("FRA"));
    const QFileInfo self(programFile);
    if (!programFile.isEmpty()) {
        // The program's name without its extension, if it has one; the
        // modules are that name with the language's extension.
        const QString stem = self.fileName().contains(QLatin1Char('.')) ? self.completeBaseName() : self.fileName();
        const QDir folder = self.absoluteDir();
        // Folders too: whatever stands under such a name is tried, and one
        // that is no file is refused and named by the opening.
        const QStringList entries = folder.entryList({stem + QStringLiteral(".*")}, QDir::Files | QDir::Dirs |
                                                         QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (entry.compare(self.fileName(), Qt::CaseInsensitive) == 0)
                continue;
            if (!platform::LoadTranslationFile(folder.filePath(entry)))
                continue; // not a translation module (or no file that can be read)
            add(entry.mid(stem.size() + 1));
        }
    }
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

} // namespace fer
