/*
 * Converts between country names and three-letter codes by searching a TGeoInfos from its start,
 * and builds sorted lists of both. The first match wins and case is ignored. Failure is not
 * signalled: the output then holds the input text, stripped by StripCountryName when a name was
 * looked up.
 */
#include "helpers/country_names.h"

namespace fer {

void StripCountryName(QString& text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return;
    // "English (United States, Texas)" becomes "United States, Texas)", then loses its last
    // character, then everything from the comma. A text without "(" has already returned
    // unchanged.
    text = text.mid(open + 1);
    if (text.size() >= 2) {
        text.chop(1);
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text.truncate(comma);
    }
}

void CountryToISO3(const QString& name, QString& code, const TGeoInfos& geo)
{
    code = name;
    StripCountryName(code);
    // Three characters are accepted as they are, without a look at the list or a change of case.
    if (code.size() == 3)
        return;
    // This pass covers the whole list before English names are tried, so a match in the user's
    // language wins even over an earlier English one. Entries without a code are passed over.
    for (int i = 0; i < geo.Count(); ++i)
        if (QString::compare(geo.FriendlyName(i), code, Qt::CaseInsensitive) == 0 && !geo.ISO3(i).isEmpty()) {
            code = geo.ISO3(i);
            return;
        }
    for (int i = 0; i < geo.Count(); ++i)
        if (QString::compare(geo.EnglishName(i), code, Qt::CaseInsensitive) == 0 && !geo.ISO3(i).isEmpty()) {
            code = geo.ISO3(i);
            return;
        }
}

void ISO3ToCountry(const QString& code, QString& name, const TGeoInfos& geo)
{
    name = code;
    if (code.size() != 3)
        return;
    for (int i = 0; i < geo.Count(); ++i)
        if (QString::compare(geo.ISO3(i), code, Qt::CaseInsensitive) == 0) {
            name = geo.FriendlyName(i);
            return;
        }
}

namespace {

std::unique_ptr<platform::TStringList> countryList(const TGeoInfos& geo, bool byName)
{
    // Null means no countries at all; a list whose entries all lack a code gives an empty list
    // instead.
    if (geo.Count() == 0)
        return nullptr;
    auto list = std::make_unique<platform::TStringList>();
    // Set before the first Add, since duplicates are only ignored while the list is sorted.
    list->SetSorted(true);
    list->SetDuplicates(platform::TDuplicates::dupIgnore);
    for (int i = 0; i < geo.Count(); ++i) {
        if (geo.ISO3(i).isEmpty())
            continue;
        list->Add(byName ? geo.FriendlyName(i) + QLatin1Char('=') + geo.ISO3(i)
                         : geo.ISO3(i) + QLatin1Char('=') + geo.FriendlyName(i));
    }
    return list;
}

} // namespace

std::unique_ptr<platform::TStringList> GetCountryList(const TGeoInfos& geo) { return countryList(geo, false); }

std::unique_ptr<platform::TStringList> GetCountryListByName(const TGeoInfos& geo) { return countryList(geo, true); }

} // namespace fer
