#pragma once
// Locales offered by the system (language + country of core's tables), and the
// localizer that translates identifiers from UTF-8 translation files.
#include <cstdint>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

#include <qv/core/export.h>
#include <qv/core/result.h>
#include <qv/core/utcdate.h>

namespace qv::core {

class QVPath;

class QV_CORE_API QVLocale {
public:
    enum eDateFlags : std::uint32_t { eDate = 0x1, eTime = 0x2, eLocalTime = 0x4 };

    virtual const char* GetName() const = 0;
    virtual const std::locale& GetFormattingLocale() const = 0;
    virtual std::string GetLanguage() const = 0;
    virtual std::string GetCountry() const = 0;
    virtual std::int32_t GetCountryCode() const = 0;
    // Whether the formatting locale writes UTF-8 (on Linux it always does).
    virtual bool IsUTF8() const = 0;
    // Text of the formatting locale in code page 1252, to UTF-8.
    virtual void ToUTF8(std::string& out, const char* text) const = 0;
    virtual ~QVLocale();

    std::ostream& StreamUTCDate(std::ostream& out, const QVUTCDate& date, std::uint32_t flags) const;
    std::string UTCDateToString(const QVUTCDate& date, std::uint32_t flags) const;

protected:
    QVLocale();
    QVLocale(const QVLocale&);
    QVLocale& operator=(const QVLocale&);
};

class QV_CORE_API QVLocalesMgr {
public:
    virtual QVResult EnumLocales(std::vector<std::string>& names) = 0;
    // 1 offered; QV_E_LOCALENOTOFFERED; QV_E_BADLOCALENAME.
    virtual QVResult CheckLocaleName(const char* name) = 0;
    virtual const QVLocale* GetUserLocale() = 0;
    virtual const QVLocale* GetLocale(const char* language, const char* country) = 0;
    virtual const QVLocale* GetLocaleByName(const char* name) = 0;

protected:
    virtual ~QVLocalesMgr();
};

class QV_CORE_API QVLocalizer {
public:
    enum eTranslationFlags : std::uint32_t { eFolder = 0x1, eLoadNow = 0x2 };

    virtual const QVLocale* GetLocale() = 0;
    virtual QVResult SetLocale(const QVLocale* locale) = 0;
    virtual QVResult AddTranslationFile(const QVPath& path, const QVLocale* locale, std::uint32_t flags) = 0;
    virtual QVResult Translate(const char* id, std::string& out) = 0;
    virtual const char* GetTranslation(const char* id) = 0;

    // Searches one translation text ("<id>..</id>..<s>..</s>" entries).
    static QVResult FindTranslation(const char* text, const char* id, std::string& out);

    QVLocalizer& operator=(const QVLocalizer&) { return *this; }
    QVLocalizer& operator=(QVLocalizer&&) noexcept { return *this; }

protected:
    virtual ~QVLocalizer();
};

QV_CORE_API QVLocalesMgr& GetLocalesMgr();
QV_CORE_API QVLocalizer& GetLocalizer();

} // namespace qv::core
