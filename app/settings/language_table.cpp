#include "settings/language_table.h"

#include "platform/paths/install_layout.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace fer {

namespace {

// One built-in row: the identifier, the extension and English name the
// locale data gives for it, and the Qt locale that stands in for that data.
struct TBuiltInLangue {
    uint32_t id;
    const char* ext;
    const char* english;
    QLocale::Language language;
    QLocale::Territory territory;
};

// The order and the identifiers are the table's; 0x041A is there twice and
// the last row is the neutral locale.
const TBuiltInLangue kRows[] = {
    {0x0436, "AFK", "Afrikaans", QLocale::Afrikaans, QLocale::SouthAfrica},
    {0x041C, "SQI", "Albanian", QLocale::Albanian, QLocale::Albania},
    {0x0401, "ARA", "Arabic (Saudi Arabia)", QLocale::Arabic, QLocale::SaudiArabia},
    {0x042D, "EUQ", "Basque", QLocale::Basque, QLocale::Spain},
    {0x0423, "BEL", "Belarusian", QLocale::Belarusian, QLocale::Belarus},
    {0x0402, "BGR", "Bulgarian", QLocale::Bulgarian, QLocale::Bulgaria},
    {0x0403, "CAT", "Catalan", QLocale::Catalan, QLocale::Spain},
    {0x0404, "CHT", "Chinese (Taiwan)", QLocale::Chinese, QLocale::Taiwan},
    {0x041A, "HRV", "Croatian", QLocale::Croatian, QLocale::Croatia},
    {0x0405, "CSY", "Czech", QLocale::Czech, QLocale::CzechRepublic},
    {0x0406, "DAN", "Danish", QLocale::Danish, QLocale::Denmark},
    {0x0413, "NLD", "Dutch (Netherlands)", QLocale::Dutch, QLocale::Netherlands},
    {0x0813, "NLB", "Dutch (Belgium)", QLocale::Dutch, QLocale::Belgium},
    {0x0409, "ENU", "English (United States)", QLocale::English, QLocale::UnitedStates},
    {0x0809, "ENG", "English (United Kingdom)", QLocale::English, QLocale::UnitedKingdom},
    {0x0C09, "ENA", "English (Australia)", QLocale::English, QLocale::Australia},
    {0x0425, "ETI", "Estonian", QLocale::Estonian, QLocale::Estonia},
    {0x0438, "FOS", "Faroese", QLocale::Faroese, QLocale::FaroeIslands},
    {0x0429, "FAR", "Persian", QLocale::Persian, QLocale::Iran},
    {0x040B, "FIN", "Finnish", QLocale::Finnish, QLocale::Finland},
    {0x040C, "FRA", "French (France)", QLocale::French, QLocale::France},
    {0x080C, "FRB", "French (Belgium)", QLocale::French, QLocale::Belgium},
    {0x0C0C, "FRC", "French (Canada)", QLocale::French, QLocale::Canada},
    {0x100C, "FRS", "French (Switzerland)", QLocale::French, QLocale::Switzerland},
    {0x140C, "FRL", "French (Luxembourg)", QLocale::French, QLocale::Luxembourg},
    {0x0407, "DEU", "German (Germany)", QLocale::German, QLocale::Germany},
    {0x0807, "DES", "German (Switzerland)", QLocale::German, QLocale::Switzerland},
    {0x0C07, "DEA", "German (Austria)", QLocale::German, QLocale::Austria},
    {0x1007, "DEL", "German (Luxembourg)", QLocale::German, QLocale::Luxembourg},
    {0x1407, "DEC", "German (Liechtenstein)", QLocale::German, QLocale::Liechtenstein},
    {0x0408, "ELL", "Greek", QLocale::Greek, QLocale::Greece},
    {0x040D, "HEB", "Hebrew", QLocale::Hebrew, QLocale::Israel},
    {0x040E, "HUN", "Hungarian", QLocale::Hungarian, QLocale::Hungary},
    {0x040F, "ISL", "Icelandic", QLocale::Icelandic, QLocale::Iceland},
    {0x0421, "IND", "Indonesian", QLocale::Indonesian, QLocale::Indonesia},
    {0x0410, "ITA", "Italian (Italy)", QLocale::Italian, QLocale::Italy},
    {0x0810, "ITS", "Italian (Switzerland)", QLocale::Italian, QLocale::Switzerland},
    {0x0411, "JPN", "Japanese", QLocale::Japanese, QLocale::Japan},
    {0x0412, "KOR", "Korean", QLocale::Korean, QLocale::SouthKorea},
    {0x0426, "LVI", "Latvian", QLocale::Latvian, QLocale::Latvia},
    {0x0427, "LTH", "Lithuanian", QLocale::Lithuanian, QLocale::Lithuania},
    {0x0414, "NOR", "Norwegian (Bokmal)", QLocale::NorwegianBokmal, QLocale::Norway},
    {0x0415, "PLK", "Polish", QLocale::Polish, QLocale::Poland},
    {0x0816, "PTG", "Portuguese (Portugal)", QLocale::Portuguese, QLocale::Portugal},
    {0x0416, "PTB", "Portuguese (Brazil)", QLocale::Portuguese, QLocale::Brazil},
    {0x0418, "ROM", "Romanian", QLocale::Romanian, QLocale::Romania},
    {0x0419, "RUS", "Russian", QLocale::Russian, QLocale::Russia},
    {0x041A, "HRV", "Croatian", QLocale::Croatian, QLocale::Croatia},
    {0x041B, "SKY", "Slovak", QLocale::Slovak, QLocale::Slovakia},
    {0x0424, "SLV", "Slovenian", QLocale::Slovenian, QLocale::Slovenia},
    {0x040A, "ESP", "Spanish (traditional sort)", QLocale::Spanish, QLocale::Spain},
    {0x041D, "SVE", "Swedish", QLocale::Swedish, QLocale::Sweden},
    {0x081D, "SVF", "Swedish (Finland)", QLocale::Swedish, QLocale::Finland},
    {0x041E, "THA", "Thai", QLocale::Thai, QLocale::Thailand},
    {0x041F, "TRK", "Turkish", QLocale::Turkish, QLocale::Turkey},
    {0x0422, "UKR", "Ukrainian", QLocale::Ukrainian, QLocale::Ukraine},
    {0x042A, "VIT", "Vietnamese", QLocale::Vietnamese, QLocale::Vietnam},
    {0x0000, "", "", QLocale::AnyLanguage, QLocale::AnyTerritory},
};

QString Cut(const QString& text, int capacity) { return text.left(capacity - 1); }

TLangue FromLocaleData(const TBuiltInLangue& row)
{
    TLangue l;
    l.ID = row.id;
    l.AbrevName = Cut(QString::fromLatin1(row.ext), 5);
    l.EnglishName = Cut(QString::fromLatin1(row.english), 101);
    // The program speaks French: the name in the user's language is the
    // English one, which the locale data gives for every row.
    l.LocalizedName = l.EnglishName;
    if (row.language != QLocale::AnyLanguage) {
        const QLocale locale(row.language, row.territory);
        l.NativeName = Cut(locale.nativeLanguageName(), 101);
        l.CurrencyStr = locale.currencySymbol();
    }
    return l;
}

} // namespace

TLangues::TLangues()
{
    FSysLangs.reserve(std::size(kRows));
    for (const TBuiltInLangue& row : kRows)
        FSysLangs.push_back(FromLocaleData(row));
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
        const QStringList entries =
            folder.entryList({stem + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& entry : entries) {
            if (entry.compare(self.fileName(), Qt::CaseInsensitive) == 0)
                continue;
            QTranslator module;
            if (!module.load(folder.filePath(entry)))
                continue; // not a translation module
            add(entry.mid(stem.size() + 1));
        }
    }
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

} // namespace fer
