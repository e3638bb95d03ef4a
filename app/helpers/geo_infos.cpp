/*
 * Builds a list of countries with their codes, names and positions. The constructor reads the ISO
 * 3166-1 JSON data, translating names through a gettext catalogue, and turns to a built-in table
 * when that yields no country. Positions come last, from a separate CSV table matched by
 * two-letter code, because they are written into records that must already exist. The shared
 * instance does all this once, at its first use.
 */
#include "helpers/geo_infos.h"

#include "platform/files/open_file.h"
#include "platform/paths/install_layout.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/gettext_catalog.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace fer {

namespace {

// The names hold accented letters and are read back as UTF-8; the codes are plain ASCII.
struct FallbackCountry {
    const char* iso2;
    const char* iso3;
    int numeric;
    const char* english;
    const char* french;
};

// The countries the program's users most often work in, for systems without ISO codes data.
const FallbackCountry kFallback[] = {
    {"DZ", "DZA", 12, "Algeria", "Alg\u00e9rie"},
    {"DE", "DEU", 276, "Germany", "Allemagne"},
    {"AT", "AUT", 40, "Austria", "Autriche"},
    {"BE", "BEL", 56, "Belgium", "Belgique"},
    {"BJ", "BEN", 204, "Benin", "B\u00e9nin"},
    {"BF", "BFA", 854, "Burkina Faso", "Burkina Faso"},
    {"CM", "CMR", 120, "Cameroon", "Cameroun"},
    {"CA", "CAN", 124, "Canada", "Canada"},
    {"CN", "CHN", 156, "China", "Chine"},
    {"CI", "CIV", 384, "C\u00f4te d'Ivoire", "C\u00f4te d'Ivoire"},
    {"DK", "DNK", 208, "Denmark", "Danemark"},
    {"ES", "ESP", 724, "Spain", "Espagne"},
    {"US", "USA", 840, "United States", "\u00c9tats-Unis"},
    {"FI", "FIN", 246, "Finland", "Finlande"},
    {"FR", "FRA", 250, "France", "France"},
    {"GA", "GAB", 266, "Gabon", "Gabon"},
    {"GR", "GRC", 300, "Greece", "Gr\u00e8ce"},
    {"IE", "IRL", 372, "Ireland", "Irlande"},
    {"IT", "ITA", 380, "Italy", "Italie"},
    {"LU", "LUX", 442, "Luxembourg", "Luxembourg"},
    {"MG", "MDG", 450, "Madagascar", "Madagascar"},
    {"ML", "MLI", 466, "Mali", "Mali"},
    {"MA", "MAR", 504, "Morocco", "Maroc"},
    {"MC", "MCO", 492, "Monaco", "Monaco"},
    {"NO", "NOR", 578, "Norway", "Norv\u00e8ge"},
    {"NL", "NLD", 528, "Netherlands", "Pays-Bas"},
    {"PL", "POL", 616, "Poland", "Pologne"},
    {"PT", "PRT", 620, "Portugal", "Portugal"},
    {"GB", "GBR", 826, "United Kingdom", "Royaume-Uni"},
    {"SN", "SEN", 686, "Senegal", "S\u00e9n\u00e9gal"},
    {"SE", "SWE", 752, "Sweden", "Su\u00e8de"},
    {"CH", "CHE", 756, "Switzerland", "Suisse"},
    {"TN", "TUN", 788, "Tunisia", "Tunisie"},
};

// Most specific first: "fr-CA" gives the catalogue of "fr_CA", then that of "fr". An empty
// language gives no candidate.
QStringList catalogueCandidates(const QString& localeRoot, const QString& language)
{
    QStringList out;
    QString lang = language;
    lang.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString file = QStringLiteral("/LC_MESSAGES/iso_3166-1.mo");
    if (!lang.isEmpty()) {
        out << localeRoot + QLatin1Char('/') + lang + file;
        if (lang.contains(QLatin1Char('_')))
            out << localeRoot + QLatin1Char('/') + lang.section(QLatin1Char('_'), 0, 0) + file;
    }
    return out;
}

// The zero defaults are what a row keeps for a coordinate that does not convert.
struct Position {
    double latitude = 0;
    double longitude = 0;
};

// A coordinate written with the point as decimal separator, whatever the
// program's number conventions; a value beyond `limit` degrees does not convert.
bool toDegrees(const QString& text, double limit, double& value)
{
    double v = 0;
    // The range test is written as a negated "inside", so a NaN, which fails every comparison, is
    // refused as well. The result goes through v so that value stays untouched on failure.
    if (!platform::TryStrToFloat(text, v, platform::TFormatSettings::invariant()) || !(v >= -limit && v <= limit))
        return false;
    value = v;
    return true;
}

// The rows "iso2,latitude,longitude[,...]" of the table; the first row of a
// code counts. When the latitude does not convert the row gives 0 and 0;
// when only the longitude does not, the longitude is 0.
QHash<QString, Position> readPositionTable(const QString& path)
{
    QHash<QString, Position> out;
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly | QIODevice::Text))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 3)
            continue;
        const QString iso2 = fields.at(0).trimmed().toUpper();
        // The length test also drops a heading row such as "iso2,latitude,longitude", whose first
        // cell has four characters.
        if (iso2.size() != 2 || out.contains(iso2))
            continue;
        Position p;
        // The longitude is tried only after a good latitude: "FR,x,2" leaves both at 0, while
        // "FR,46,x" keeps 46 and 0.
        if (toDegrees(fields.at(1), 90, p.latitude))
            toDegrees(fields.at(2), 180, p.longitude);
        out.insert(iso2, p);
    }
    return out;
}

} // namespace

TGeoInfos::TGeoInfos(const QString& jsonPath, const QString& language, const QString& localeRoot,
                     const QString& positionsPath)
{
    // An empty language means the system's locale, whose name has the form "fr_FR".
    const QString lang = language.isEmpty() ? QLocale::system().name() : language;
    // The fallback runs only when readJson added no record, so the list never mixes the two
    // sources.
    if (!readJson(jsonPath, lang, localeRoot))
        readFallback(lang);
    readPositions(positionsPath);
}

QString TGeoInfos::defaultPositionsPath()
{
    return platform::installDataDir() + QStringLiteral("/Geo/country_positions.csv");
}

// A country without a row in the table keeps the position it had. Table keys are upper case, hence
// the conversion of the record's code.
void TGeoInfos::readPositions(const QString& path)
{
    const QHash<QString, Position> table = readPositionTable(path);
    for (TGeoRec& r : FSysGeo) {
        const auto it = table.constFind(r.ISO2.toUpper());
        if (it == table.constEnd())
            continue;
        r.Latitude = it->latitude;
        r.Longitude = it->longitude;
    }
}

// Returns true only when at least one country was added; a file that cannot be opened, is not
// valid JSON or lacks the "3166-1" array gives false with the list unchanged.
bool TGeoInfos::readJson(const QString& path, const QString& language, const QString& localeRoot)
{
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    const QJsonArray list = doc.object().value(QStringLiteral("3166-1")).toArray();
    if (list.isEmpty())
        return false;
    platform::TGettextCatalog catalogue;
    // Stops at the first catalogue that loads, so a regional one hides the general one of its
    // language.
    for (const QString& candidate : catalogueCandidates(localeRoot, language))
        if (catalogue.load(candidate))
            break;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        TGeoRec r;
        // The number is stored as text with leading zeros; toInt reads it in base 10, so "012"
        // gives 12.
        r.Nation = o.value(QStringLiteral("numeric")).toString().toInt();
        r.ISO2 = o.value(QStringLiteral("alpha_2")).toString();
        r.ISO3 = o.value(QStringLiteral("alpha_3")).toString();
        r.EnglishName = o.value(QStringLiteral("name")).toString();
        const QString common = o.value(QStringLiteral("common_name")).toString();
        const QString official = o.value(QStringLiteral("official_name")).toString();
        // The English text is the catalogue's look-up key, so the common or official name must be
        // chosen before translating, not after. EnglishName itself stays untranslated.
        r.FriendlyName = catalogue.translate(common.isEmpty() ? r.EnglishName : common);
        r.OfficialName = catalogue.translate(official.isEmpty() ? r.EnglishName : official);
        // An entry with just one of the two codes is kept.
        if (r.ISO2.isEmpty() && r.ISO3.isEmpty())
            continue;
        FSysGeo.push_back(r);
    }
    return !FSysGeo.empty();
}

void TGeoInfos::readFallback(const QString& language)
{
    m_fallback = true;
    // Any language starting with "fr", such as "fr_BE", gets the French names; all others get the
    // English ones.
    const bool french = language.startsWith(QLatin1String("fr"), Qt::CaseInsensitive);
    for (const FallbackCountry& c : kFallback) {
        TGeoRec r;
        r.Nation = c.numeric;
        r.ISO2 = QString::fromLatin1(c.iso2);
        r.ISO3 = QString::fromLatin1(c.iso3);
        r.EnglishName = QString::fromUtf8(c.english);
        r.FriendlyName = french ? QString::fromUtf8(c.french) : r.EnglishName;
        // The built-in table has no official names, so the usual name serves for both.
        r.OfficialName = r.FriendlyName;
        FSysGeo.push_back(r);
    }
}

TGeoInfos& GeoInfos()
{
    // A function-local static is built at the first call, and only once even when threads race for
    // it. Data files changed afterwards are not read again by this instance.
    static TGeoInfos instance;
    return instance;
}

} // namespace fer
