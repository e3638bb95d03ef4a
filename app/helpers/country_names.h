#pragma once
// Countries are stored as ISO 3166 three-letter codes and shown by their names.
#include "helpers/geo_infos.h"
#include "platform/rtl/string_list.h"

#include <QString>
#include <memory>

namespace fer {

// "Français (France)" -> "France"; "English (United States, Texas)" -> "United States".
void StripCountryName(QString& text);
// A three-letter text is taken as a code; otherwise the first country whose
// name (in the user's language, else in English) equals it gives its code;
// when none, the stripped name.
void CountryToISO3(const QString& name, QString& code, const TGeoInfos& geo = GeoInfos());
void ISO3ToCountry(const QString& code, QString& name, const TGeoInfos& geo = GeoInfos());
// "code=name" (or "name=code") lines, sorted, without duplicates; null when
// the list of countries is empty.
std::unique_ptr<platform::TStringList> GetCountryList(const TGeoInfos& geo = GeoInfos());
std::unique_ptr<platform::TStringList> GetCountryListByName(const TGeoInfos& geo = GeoInfos());

} // namespace fer
