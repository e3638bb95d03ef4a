#pragma once
// The program's list of countries: ISO 3166 codes, names in the user's
// language and the official names. It is read once from the system's ISO
// codes data (/usr/share/iso-codes/json/iso_3166-1.json with the
// translations of /usr/share/locale/<lang>/LC_MESSAGES/iso_3166-1.mo); when
// that data is missing, a built-in table of the usual countries is used.
// Nation holds the ISO numeric code. The ISO data carries no positions: they
// come from the program's own table share/ferlan/Geo/country_positions.csv
// (iso2,latitude,longitude,capital; the point as decimal separator), one
// representative position per country; a country without a usable row keeps 0.
#include <QString>
#include <vector>

namespace fer {

struct TGeoRec {
    int32_t Nation = 0;
    double Latitude = 0;
    double Longitude = 0;
    QString ISO2;
    QString ISO3;
    QString FriendlyName;
    QString OfficialName;
    QString EnglishName; // the name in the data's own language, to match typed English names
};

class TGeoInfos {
public:
    // Reads the data; `language` is a locale name ("fr_FR", "de"); empty: the user's.
    // `positionsPath` is the table of positions.
    explicit TGeoInfos(const QString& jsonPath = defaultJsonPath(), const QString& language = QString(),
                       const QString& localeRoot = QStringLiteral("/usr/share/locale"),
                       const QString& positionsPath = defaultPositionsPath());

    int Count() const { return static_cast<int>(FSysGeo.size()); }
    int32_t Nation(int i) const { return FSysGeo.at(static_cast<size_t>(i)).Nation; }
    double Latitude(int i) const { return FSysGeo.at(static_cast<size_t>(i)).Latitude; }
    double Longitude(int i) const { return FSysGeo.at(static_cast<size_t>(i)).Longitude; }
    QString ISO2(int i) const { return FSysGeo.at(static_cast<size_t>(i)).ISO2; }
    QString ISO3(int i) const { return FSysGeo.at(static_cast<size_t>(i)).ISO3; }
    QString FriendlyName(int i) const { return FSysGeo.at(static_cast<size_t>(i)).FriendlyName; }
    QString OfficialName(int i) const { return FSysGeo.at(static_cast<size_t>(i)).OfficialName; }
    QString EnglishName(int i) const { return FSysGeo.at(static_cast<size_t>(i)).EnglishName; }
    // True when the built-in table was used.
    bool FromFallback() const { return m_fallback; }

    static QString defaultJsonPath() { return QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"); }
    // <installation data folder>/Geo/country_positions.csv
    static QString defaultPositionsPath();

private:
    bool readJson(const QString& path, const QString& language, const QString& localeRoot);
    void readFallback(const QString& language);
    // Fills Latitude and Longitude from the table; a missing file changes nothing.
    void readPositions(const QString& path);

    std::vector<TGeoRec> FSysGeo;
    bool m_fallback = false;
};

// The shared instance, created (and filled) by the first call.
TGeoInfos& GeoInfos();

} // namespace fer
