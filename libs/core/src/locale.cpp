/*
 * Turns system locale names into one form such as "fr_FR" and hands out locales and translations
 * built on them. The manager collects the names the system offers once, checks a requested name
 * against its own tables and that list, and makes a locale on first request, owning it from then
 * on. The localizer holds one current locale and, per locale name, a set of translation files
 * searched for pairs of id and text. Dates are written through the formatting locale that a locale
 * carries. Manager and localizer are made on first use and are not destroyed.
 */
#include <qv/core/locale.h>

#include <dirent.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <unordered_map>

#include <qv/core/filesystem.h>
#include <qv/core/path.h>
#include <qv/core/utf8.h>

namespace qv::core {

namespace {

struct Language {
    const char* two;
    const char* three;
};
constexpr Language kLanguages[] = {{"en", "eng"}, {"fr", "fra"}, {"de", "deu"}, {"es", "spa"}};

struct Country {
    const char* two;
    const char* three;
    std::int32_t numeric;
};
// A country missing here cannot be requested as a locale, even if the system offers it, since
// CheckLocaleName looks it up in this table.
constexpr Country kCountries[] = {{"BE", "BEL", 56},  {"DE", "DEU", 276}, {"ES", "ESP", 724},
                                  {"FR", "FRA", 250}, {"GB", "GBR", 826}, {"US", "USA", 840}};

const Language* FindLanguage(const std::string& two)
{
    // The index is lowered inside the test, so with four entries the body sees 3, 2, 1 and 0, and
    // the unsigned counter does not wrap within it.
    for (std::size_t i = std::size(kLanguages); i-- > 0;)
        if (two == kLanguages[i].two)
            return &kLanguages[i];
    return nullptr;
}

const Country* FindCountry(const std::string& two)
{
    for (std::size_t i = std::size(kCountries); i-- > 0;)
        if (two == kCountries[i].two)
            return &kCountries[i];
    return nullptr;
}

// "fr_FR.UTF-8@euro" -> "fr_FR"; empty when it does not have the language_REGION form.
std::string NormaliseName(std::string name)
{
    // find_first_of gives npos when there is no suffix, and substr then keeps the whole name.
    name = name.substr(0, name.find_first_of(".@"));
    for (char& c : name)
        if (c == '-')
            c = '_';
    std::size_t sep = name.find('_');
    // Two letters, a separator and two letters make 5 characters with the separator at index 2.
    // "C" has no separator and "es_419" has 6 characters, so both come back empty.
    if (sep != 2 || name.size() != 5)
        return {};
    if (name[3] < 'A' || name[3] > 'Z')
        return {};
    return name;
}

// Adds the usable entry names of one folder; a folder that cannot be opened adds nothing. The set
// merges spellings, so "fr_FR.utf8" and "fr_FR" become one name.
void AddFolderNames(const char* folder, std::set<std::string>& names)
{
    DIR* dir = opendir(folder);
    if (!dir)
        return;
    while (dirent* e = readdir(dir)) {
        if (std::strlen(e->d_name) >= 128)
            continue;
        std::string n = NormaliseName(e->d_name);
        if (!n.empty())
            names.insert(n);
    }
    closedir(dir);
}

// Tries the UTF-8 spellings before the bare name, which may stand for another encoding.
// std::locale throws for a name the system lacks, so a failure moves on to the next candidate,
// then to the locale of the environment and last to the classic one, which exists in every
// program.
std::locale MakeFormattingLocale(const std::string& name)
{
    for (const std::string& candidate : {name + ".UTF-8", name + ".utf8", name}) {
        try {
            return std::locale(candidate.c_str());
        } catch (const std::exception&) {}
    }
    try {
        return std::locale("");
    } catch (const std::exception&) {
        return std::locale::classic();
    }
}

// Code page 1252 bytes 0x80..0x9F; the rest maps to the same code point.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

class LocaleImpl final : public QVLocale {
public:
    // m_name is declared before m_formatting and so is initialised first, which the second
    // initialiser relies on. Swapping the two members would build the formatting locale from an
    // unset string.
    explicit LocaleImpl(std::string name) : m_name(std::move(name)), m_formatting(MakeFormattingLocale(m_name)) {}

    const char* GetName() const override { return m_name.c_str(); }
    const std::locale& GetFormattingLocale() const override { return m_formatting; }
    std::string GetLanguage() const override { return m_name.substr(0, 2); }
    // substr stops at the end of the string, so "fr_FR" gives "FR" although up to five characters
    // are asked for.
    std::string GetCountry() const override { return m_name.size() > 3 ? m_name.substr(3, 5) : std::string(); }
    std::int32_t GetCountryCode() const override
    {
        // 0 stands for not looked up yet, so a country missing from the table is searched for
        // again on each call.
        if (m_countryCode == 0) {
            const Country* c = FindCountry(GetCountry().substr(0, 2));
            m_countryCode = c ? c->numeric : 0;
        }
        return m_countryCode;
    }
    bool IsUTF8() const override { return true; }
    void ToUTF8(std::string& out, const char* text) const override
    {
        out.clear();
        if (!text)
            return;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
            // Reads the text as code page 1252. Byte 0x80 takes entry 0 of the table and becomes
            // U+20AC, while 0xE9 lies outside the table's range and becomes U+00E9 directly.
            char32_t cp = (*p >= 0x80 && *p < 0xA0) ? kCp1252High[*p - 0x80] : *p;
            AppendUTF8(out, cp);
        }
    }

private:
    std::string m_name;
    mutable std::int32_t m_countryCode = 0;
    std::locale m_formatting;
};

class LocalesMgrImpl final : public QVLocalesMgr {
public:
    QVResult EnumLocales(std::vector<std::string>& names) override
    {
        names.clear();
        try {
            const std::vector<std::string>& all = SystemList();
            names.insert(names.end(), all.begin(), all.end());
        } catch (const std::bad_alloc&) {
            return QV_E_OUTOFMEMORY;
        }
        return QV_SUCCESS;
    }

    // Tells two failures apart: QV_E_BADLOCALENAME for a wrong form or a language or country
    // outside the tables, QV_E_LOCALENOTOFFERED for a good name that the system does not list. The
    // match is exact, so "fr-FR" and "fr_FR.UTF-8" are refused here.
    QVResult CheckLocaleName(const char* name) override
    {
        if (!name)
            return QV_E_BADLOCALENAME;
        std::string n(name);
        // The size test comes first so that index 2 and the two-letter prefix exist when they are
        // read.
        if (n.size() <= 4 || n[2] != '_' || !FindLanguage(n.substr(0, 2)))
            return QV_E_BADLOCALENAME;
        if (n.size() != 5 || !FindCountry(n.substr(3, 2)))
            return QV_E_BADLOCALENAME;
        for (const std::string& s : SystemList())
            if (s == n)
                return QV_YES;
        return QV_E_LOCALENOTOFFERED;
    }

    const QVLocale* GetUserLocale() override
    {
        std::string name;
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(var);
            // The first variable that is set and not empty decides, even if it gives no usable
            // name: with LC_ALL=C and LANG=fr_FR.UTF-8 the result is "en_US", not French.
            if (v && *v) {
                name = NormaliseName(v);
                break;
            }
        }
        // No region (C, POSIX, a bare language): the English of the United States.
        if (name.empty())
            name = "en_US";
        return GetLocaleByName(name.c_str());
    }

    // Only the first two characters of each argument count, and they must match the tables in
    // case: "en" and "US" give "en_US", while "EN" finds nothing.
    const QVLocale* GetLocale(const char* language, const char* country) override
    {
        if (!language || !country)
            return nullptr;
        const Language* l = FindLanguage(std::string(language).substr(0, 2));
        const Country* c = FindCountry(std::string(country).substr(0, 2));
        if (!l || !c)
            return nullptr;
        return GetLocaleByName((std::string(l->two) + "_" + c->two).c_str());
    }

    // Returns the same object for the same name, or null if the name is refused or the locale
    // cannot be made. The pointer stays valid because entries are not removed from the map and the
    // manager is not destroyed.
    const QVLocale* GetLocaleByName(const char* name) override
    {
        if (!name)
            return nullptr;
        // Held across lookup and insertion, so two threads asking for a new name do not both make
        // it. CheckLocaleName runs under this lock and must not take it itself.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_locales.find(name);
        if (it != m_locales.end())
            return it->second.get();
        if (CheckLocaleName(name) != QV_YES)
            return nullptr;
        try {
            auto made = std::make_unique<LocaleImpl>(name);
            // Taken before the move, which leaves made empty.
            const QVLocale* result = made.get();
            m_locales.emplace(name, std::move(made));
            return result;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

private:
    // Locales the system offers: its locale sources and the compiled locales. A system
    // without either offers the combinations of core's own tables.
    const std::vector<std::string>& SystemList()
    {
        // Reads the folders once; locales installed later are not noticed by this process. If the
        // function throws, call_once does not count it as done and the next call tries again.
        std::call_once(m_listOnce, [this] {
            std::set<std::string> names;
            AddFolderNames("/usr/share/i18n/locales", names);
            AddFolderNames("/usr/lib/locale", names);
            // Pairs each language with each country, 4 times 6 or 24 names, including ones such as
            // "de_US".
            if (names.empty())
                for (const Language& l : kLanguages)
                    for (const Country& c : kCountries)
                        names.insert(std::string(l.two) + "_" + c.two);
            m_system.assign(names.begin(), names.end());
        });
        return m_system;
    }

    std::once_flag m_listOnce;
    std::vector<std::string> m_system;
    std::mutex m_mutex;
    std::map<std::string, std::unique_ptr<LocaleImpl>> m_locales;
};

// What is known for one locale name: the files to search, the text loaded ahead of time and the
// answers handed out by GetTranslation.
struct TranslationSet {
    std::vector<std::string> files;
    std::string text;
    std::unique_ptr<std::unordered_map<std::string, std::string>> cache;
};

class LocalizerImpl final : public QVLocalizer {
public:
    explicit LocalizerImpl(const QVLocale* locale) : m_locale(locale) {}

    const QVLocale* GetLocale() override { return m_locale; }

    QVResult SetLocale(const QVLocale* locale) override
    {
        // Null selects the user's locale. If that cannot be had either, m_locale is null and
        // lookups fail until another one is set.
        m_locale = locale ? locale : GetLocalesMgr().GetUserLocale();
        return m_locale ? QV_SUCCESS : QV_E_FAIL;
    }

    // Registers a file for a locale, by default the current one. With eFolder the path is a folder
    // and the locale's name is the file name in it, so "/app/texts" with "fr_FR" means
    // "/app/texts/fr_FR".
    QVResult AddTranslationFile(const QVPath& path, const QVLocale* locale, std::uint32_t flags) override
    {
        if (!locale)
            locale = m_locale;
        std::string file;
        if ((flags & eFolder) && locale) {
            if (path.IsEmpty() || AppendToPath(path.Get(), locale->GetName(), file) != QV_SUCCESS)
                return QV_E_NOFILETOREAD;
        } else {
            if (path.GetType() != QVPath::eFile)
                return QV_E_NOFILETOREAD;
            file = path.Get();
        }
        QVResult exists = FileExists(file.c_str());
        if (exists != QV_YES)
            return exists;
        if (!locale)
            return QV_E_INVALIDARG;
        try {
            TranslationSet& set = m_sets[locale->GetName()];
            if (flags & eLoadNow) {
                std::string content;
                QVResult r = ReadUTF8File(file.c_str(), content);
                // An empty file gives QV_NOTHING and leaves here as well, before it is added to
                // the list.
                if (r != QV_SUCCESS)
                    return r;
                set.text += content;
            }
            set.files.push_back(file);
        } catch (const std::bad_alloc&) {
            return QV_E_OUTOFMEMORY;
        }
        return QV_SUCCESS;
    }

    // Searches the cache, then the loaded text, then the files in the order they were added, and
    // the first match wins. Without a match out receives the id itself with QV_NOTHING, so a
    // caller can still show something.
    QVResult Translate(const char* id, std::string& out) override
    {
        if (!id || !*id) {
            out.clear();
            return QV_NOTHING;
        }
        TranslationSet* set = CurrentSet();
        if (!set)
            return QV_E_INVALIDARG;
        if (set->cache) {
            auto it = set->cache->find(id);
            if (it != set->cache->end()) {
                out = it->second;
                return QV_SUCCESS;
            }
        }
        if (!set->text.empty() && FindTranslation(set->text.c_str(), id, out) == QV_SUCCESS)
            return QV_SUCCESS;
        for (const std::string& file : set->files) {
            // Files are read again for each lookup that gets this far; eLoadNow avoids that for
            // ids found in the loaded text.
            std::string content;
            if (ReadUTF8File(file.c_str(), content) != QV_SUCCESS)
                continue;
            if (FindTranslation(content.c_str(), id, out) == QV_SUCCESS)
                return QV_SUCCESS;
        }
        out = id;
        return QV_NOTHING;
    }

    // Returns a pointer that needs no freeing. It points into the cache, whose elements keep their
    // address when the table grows, so it holds as long as the entry is neither changed nor
    // erased.
    const char* GetTranslation(const char* id) override
    {
        std::string text;
        if (Translate(id, text) != QV_SUCCESS)
            return nullptr;
        // Not null here, since Translate succeeds only with a current set.
        TranslationSet* set = CurrentSet();
        if (!set->cache) {
            set->cache = std::make_unique<std::unordered_map<std::string, std::string>>(8);
            set->cache->max_load_factor(1.0f);
        }
        auto inserted = set->cache->emplace(id, std::move(text));
        return inserted.first->second.c_str();
    }

private:
    TranslationSet* CurrentSet()
    {
        if (!m_locale)
            return nullptr;
        auto it = m_sets.find(m_locale->GetName());
        return it == m_sets.end() ? nullptr : &it->second;
    }

    const QVLocale* m_locale;
    std::unordered_map<std::string, TranslationSet> m_sets;
};

} // namespace

QVLocale::QVLocale() = default;
QVLocale::QVLocale(const QVLocale&) {}
QVLocale& QVLocale::operator=(const QVLocale&) { return *this; }
QVLocale::~QVLocale() = default;

std::ostream& QVLocale::StreamUTCDate(std::ostream& out, const QVUTCDate& date, std::uint32_t flags) const
{
    std::tm tm{};
    if (!QVUTCDate::TPTotm(date.GetTimePoint(), tm, (flags & eLocalTime) != 0))
        return out;
    const char* format = nullptr;
    // Bit 1 asks for the date and bit 2 for the time, so 3 gives both, in the locale's own
    // formats.
    switch (flags & 3u) {
    case 1: format = "%x"; break;
    case 2: format = "%X"; break;
    case 3: format = "%x %X"; break;
    default: return out; // neither the date nor the time asked for
    }
    // The stream belongs to the caller, so its former locale is kept and put back after writing.
    std::locale previous = out.imbue(GetFormattingLocale());
    out << std::put_time(&tm, format);
    out.imbue(previous);
    return out;
}

std::string QVLocale::UTCDateToString(const QVUTCDate& date, std::uint32_t flags) const
{
    std::ostringstream out;
    StreamUTCDate(out, date, flags);
    if (IsUTF8())
        return out.str();
    std::string converted;
    ToUTF8(converted, out.str().c_str());
    return converted;
}

QVLocalesMgr::~QVLocalesMgr() = default;
QVLocalizer::~QVLocalizer() = default;

// Scans for an id element followed by an s element and returns the s text of the first one with
// this id. In "<id>a</id><s>b</s>" the id spans index 4 to 5, s is 10 and e is 14, so one
// character from index 13 is taken: "b".
QVResult QVLocalizer::FindTranslation(const char* text, const char* id, std::string& out)
{
    if (!text || !id)
        return QV_E_INVALIDARG;
    std::size_t idLength = std::strlen(id);
    if (idLength == 0 || !*text)
        return QV_NOTHING;
    std::string_view t(text);
    std::size_t pos = t.find("<id>");
    while (pos != std::string_view::npos) {
        std::size_t idStart = pos + 4;
        std::size_t idEnd = t.find("</id>", idStart);
        std::size_t nextId = t.find("<id>", idStart);
        std::size_t resume = pos + 1;
        // Comparing the length first spares the search for the s element on most ids. An id tag
        // opening before the closing one means that this one was left open, and the scan resumes
        // at the inner tag.
        if (idEnd != std::string_view::npos && idEnd - idStart == idLength &&
            (nextId == std::string_view::npos || nextId > idEnd)) {
            std::size_t s = t.find("<s>", idEnd + 5);
            std::size_t e = s == std::string_view::npos ? s : t.find("</s>", s + 3);
            // An empty s element does not count as a translation, and the scan goes on.
            if (s != std::string_view::npos && e != std::string_view::npos && e > s + 3) {
                if (t.compare(idStart, idLength, id) == 0) {
                    out.assign(t.substr(s + 3, e - s - 3));
                    return QV_SUCCESS;
                }
                // Continues behind the closing tag, so the text of a translation for another id is
                // not searched for ids.
                resume = e + 4;
            }
        }
        pos = t.find("<id>", resume);
    }
    return QV_NOTHING;
}

QVLocalesMgr& GetLocalesMgr()
{
    // Deliberately kept on the heap without a delete, so locale pointers remain usable while other
    // static objects are destroyed at exit.
    static LocalesMgrImpl* mgr = new LocalesMgrImpl();
    return *mgr;
}

QVLocalizer& GetLocalizer()
{
    static LocalizerImpl* localizer = new LocalizerImpl(GetLocalesMgr().GetUserLocale());
    return *localizer;
}

} // namespace qv::core
