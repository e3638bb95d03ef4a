/*
 * Tests locales, the translation lookup and the conversion, parsing and formatting of physical
 * units. Locales come from one manager that hands out a single object per name, and the localizer
 * uses such an object to choose its translation files. Units are addressed by a measure number
 * together with a unit number, and the tests go from bare conversion to reading and writing text
 * with symbols. The localizer test is a sequence: a locale is set, files are added, and the
 * lookups after that depend on both.
 */
#include <sstream>

#include <gtest/gtest.h>

#include <qv/core/filesystem.h>
#include <qv/core/locale.h>
#include <qv/core/path.h>
#include <qv/core/unit.h>

#include "test_folder.h"

using namespace qv;
using namespace qv::core;

TEST(Locales, NamesAreCheckedAgainstTheTables)
{
    QVLocalesMgr& mgr = GetLocalesMgr();
    EXPECT_EQ(mgr.CheckLocaleName("fr_FR"), QV_YES);
    // The element type is spelled out because it cannot be deduced from a list that mixes literals
    // and nullptr.
    for (const char* bad : std::initializer_list<const char*>{"fr_LU", "it_IT", "fr-FR", "fr_FRA", "fr", nullptr})
        EXPECT_EQ(mgr.CheckLocaleName(bad), QV_E_BADLOCALENAME) << (bad ? bad : "null");
    std::vector<std::string> names;
    EXPECT_EQ(mgr.EnumLocales(names), QV_SUCCESS);
    EXPECT_FALSE(names.empty());
}

TEST(Locales, OneObjectPerName)
{
    QVLocalesMgr& mgr = GetLocalesMgr();
    const QVLocale* a = mgr.GetLocale("fr", "FR");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, mgr.GetLocaleByName("fr_FR"));
    EXPECT_EQ(mgr.GetLocale("xx", "FR"), nullptr);
    const QVLocale* de = mgr.GetLocaleByName("de_DE");
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(de->GetLanguage(), "de");
    EXPECT_EQ(de->GetCountry(), "DE");
    // The country code is the ISO 3166-1 numeric one, 276 for Germany and 826 for the United
    // Kingdom.
    EXPECT_EQ(de->GetCountryCode(), 276);
    const QVLocale* gb = mgr.GetLocaleByName("en_GB");
    ASSERT_NE(gb, nullptr);
    EXPECT_EQ(gb->GetCountryCode(), 826);
    std::string utf8;
    // The input is in the Windows-1252 code page: 0x80 is the euro sign there and 0xE9 is e with
    // an acute accent. They become three and two bytes of UTF-8.
    gb->ToUTF8(utf8, "\x80\xE9");
    EXPECT_EQ(utf8, "\xE2\x82\xAC\xC3\xA9");
}

TEST(Locales, DatesBeforeTheEpochOfTheCalendarWriteNothing)
{
    const QVLocale* fr = GetLocalesMgr().GetLocaleByName("fr_FR");
    ASSERT_NE(fr, nullptr);
    std::ostringstream out;
    fr->StreamUTCDate(out, QVUTCDate(1850, 1, 1, 0, 0, 0), QVLocale::eDate);
    EXPECT_EQ(out.str(), "");
    // The exact text depends on the locale's formats, so the test asks just for some output.
    EXPECT_FALSE(fr->UTCDateToString(QVUTCDate(2024, 3, 15, 10, 0, 0), QVLocale::eDate | QVLocale::eTime).empty());
}

TEST(Localizer, FindTranslation)
{
    std::string out;
    // The id A is a prefix of AB and B is its suffix, so a search that did not compare whole ids
    // would return the wrong text. The line break between an id and its text must be tolerated.
    const char* text = "<id>A</id>\n<s>first</s>\n<id>AB</id><s>second</s>\n";
    EXPECT_EQ(QVLocalizer::FindTranslation(text, "AB", out), QV_SUCCESS);
    EXPECT_EQ(out, "second");
    EXPECT_EQ(QVLocalizer::FindTranslation(text, "A", out), QV_SUCCESS);
    EXPECT_EQ(out, "first");
    EXPECT_EQ(QVLocalizer::FindTranslation(text, "B", out), QV_NOTHING);
    // An empty translation does not end the search; the later entry with the same id is used.
    EXPECT_EQ(QVLocalizer::FindTranslation("<id>X</id><s></s><id>X</id><s>late</s>", "X", out), QV_SUCCESS);
    EXPECT_EQ(out, "late");
    EXPECT_EQ(QVLocalizer::FindTranslation(nullptr, "X", out), QV_E_INVALIDARG);
}

TEST(Localizer, TranslatesFromFilesOfTheCurrentLocale)
{
    TempFolder t;
    // The file is named after the locale, which is how a folder added without a locale finds it.
    // The leading mark must not hide the first entry.
    t.Write("fr_FR", "\xEF\xBB\xBF<id>hello</id><s>bonjour</s>\n");
    t.Write("extra.txt", "<id>bye</id><s>au revoir</s>");
    QVLocalizer& loc = GetLocalizer();
    const QVLocale* fr = GetLocalesMgr().GetLocaleByName("fr_FR");
    ASSERT_NE(fr, nullptr);
    ASSERT_EQ(loc.SetLocale(fr), QV_SUCCESS);
    EXPECT_EQ(loc.AddTranslationFile(QVPath(t.Path()), nullptr, QVLocalizer::eFolder), QV_SUCCESS);
    EXPECT_EQ(loc.AddTranslationFile(QVPath(t.File("extra.txt")), fr, QVLocalizer::eLoadNow), QV_SUCCESS);
    EXPECT_EQ(loc.AddTranslationFile(QVPath(t.File("none")), fr, 0), QV_E_NOFILETOREAD);
    std::string out;
    EXPECT_EQ(loc.Translate("hello", out), QV_SUCCESS);
    EXPECT_EQ(out, "bonjour");
    EXPECT_EQ(loc.Translate("bye", out), QV_SUCCESS);
    EXPECT_EQ(out, "au revoir");
    // Translate falls back to the id itself, so a caller has something to display. GetTranslation
    // returns null in the same case.
    EXPECT_EQ(loc.Translate("missing", out), QV_NOTHING);
    EXPECT_EQ(out, "missing");
    EXPECT_EQ(loc.Translate("", out), QV_NOTHING);
    EXPECT_EQ(out, "");
    const char* cached = loc.GetTranslation("hello");
    ASSERT_NE(cached, nullptr);
    EXPECT_STREQ(cached, "bonjour");
    // A repeated lookup must give the same pointer, not just equal text.
    EXPECT_EQ(loc.GetTranslation("hello"), cached);
    EXPECT_EQ(loc.GetTranslation("missing"), nullptr);
    const QVLocale* de = GetLocalesMgr().GetLocaleByName("de_DE");
    loc.SetLocale(de);
    EXPECT_EQ(loc.Translate("hello", out), QV_E_INVALIDARG); // no translation set for de_DE
    loc.SetLocale(nullptr);
}

TEST(Units, Conversions)
{
    // For measures 120 and 8 the unit numbers act as powers of ten, so the factor is 10^(from -
    // to): 1500 from 0 to 3 gives 1.5. Measures 1 and 15 use them for distinct units instead, such
    // as degrees to radians.
    struct Case {
        double in;
        std::uint16_t measure;
        std::int16_t from, to;
        double out;
    } cases[] = {{1500, 120, 0, 3, 1.5}, {1.5, 120, 3, 0, 1500}, {180, 1, 1, 0, 3.141592653589793},
                 {25, 15, 2, 0, 0.25},   {5, 8, -3, 0, 0.005},   {2, 8, 0, -2, 200},
                 {3, 8, 1000, 0, 3}};
    for (const Case& c : cases) {
        double v = c.in;
        EXPECT_EQ(QVUnit::ConvertValue(v, c.measure, c.from, c.to), QV_SUCCESS);
        EXPECT_NEAR(v, c.out, 1e-12) << c.in;
    }
    double v = 7;
    EXPECT_EQ(QVUnit::ConvertValue(v, 120, QVUnit::g_iInvalidUnit, 0), QV_E_INVALIDARG);
    EXPECT_EQ(QVUnit::ConvertValue(v, 120, 3, 3), QV_NOTHING);
    // Neither the refused call nor the one with equal units may touch the value.
    EXPECT_EQ(v, 7);
}

TEST(Units, Parsing)
{
    QVUnit::PV_In in{120, 0, U','};
    QVUnit::PV_Out out{};
    EXPECT_EQ(QVUnit::ParseValue("12,5 kV", out, in), QV_SUCCESS);
    EXPECT_EQ(out.value, 12.5);
    EXPECT_EQ(out.unit, 3);
    EXPECT_EQ(out.measure, 120);
    // A capital K is accepted for kilo as well.
    EXPECT_EQ(QVUnit::ParseValue("12,5 KV", out, in), QV_SUCCESS);
    EXPECT_EQ(out.unit, 3);
    EXPECT_EQ(QVUnit::ParseValue("12,5 xV", out, in), QV_E_FAIL);
    // A no-break space between digits is skipped as a group separator. The literal is split
    // because 2, 3 and 4 would otherwise extend the hex escape.
    EXPECT_EQ(QVUnit::ParseValue("-1\xC2\xA0"
                                 "234",
                                 out, in),
              QV_SUCCESS);
    EXPECT_EQ(out.value, -1234);
    EXPECT_EQ(out.unit, 0);
    EXPECT_EQ(QVUnit::ParseValue("", out, in), QV_NOTHING);
    EXPECT_EQ(QVUnit::ParseValue(" ", out, in), QV_E_FAIL);
    EXPECT_EQ(QVUnit::ParseValue("1,2,3", out, in), QV_E_FAIL);
    EXPECT_EQ(QVUnit::ParseValue("--1", out, in), QV_E_FAIL);
    EXPECT_EQ(QVUnit::ParseValue("\xC3", out, in), QV_E_INVALIDUTF8);
    QVUnit::PV_In ohms{115, 0, U'.'};
    EXPECT_EQ(QVUnit::ParseValue("3.3 k\xCE\xA9", out, ohms), QV_SUCCESS);
    EXPECT_EQ(out.unit, 3);
}

TEST(Units, Formatting)
{
    char buffer[64];
    // FV_In takes the unit before the measure, while PV_In, GetUnitSymbol and IsPrefixValid take
    // the measure first.
    QVUnit::FV_In kv{3, 120, 2};
    // With a null buffer the call just returns the size needed, including the terminator: "1.50
    // kV" has 7 characters, so 8.
    EXPECT_EQ(QVUnit::FormatValue(1.5, kv, nullptr), 8u);
    EXPECT_EQ(QVUnit::FormatValue(1.5, kv, buffer), 8u);
    EXPECT_STREQ(buffer, "1.50 kV");
    QVUnit::FV_In metres{0, 8, 2};
    QVUnit::FormatValue(1.5, metres, buffer);
    EXPECT_STREQ(buffer, "1.50 m");
    // A precision of -1 gives six decimals, and measure 0 adds no symbol. Ten decimals are refused
    // below with a length of 0.
    QVUnit::FV_In six{0, 0, -1};
    QVUnit::FormatValue(2, six, buffer);
    EXPECT_STREQ(buffer, "2.000000");
    QVUnit::FV_In bad{0, 0, 10};
    EXPECT_EQ(QVUnit::FormatValue(1, bad, buffer), 0u);
    EXPECT_TRUE(QVUnit::IsPrefixValid(8, -2));
    EXPECT_FALSE(QVUnit::IsPrefixValid(8, 6));
    EXPECT_STREQ(QVUnit::GetUnitSymbol(102, 3), "kVA");
    EXPECT_STREQ(QVUnit::GetUnitSymbol(115, 6), "M\xCE\xA9");
    EXPECT_EQ(QVUnit::GetUnitSymbol(99, 0), nullptr);
}
