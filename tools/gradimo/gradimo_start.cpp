/*
 * Gathers what the program needs to start: the command line's switches, the registry root that
 * holds its settings, the stored choices, the language, the caption and the rating limit.
 * StartRoot builds on the result of ReadCommandLine, and the root it returns is of the kind
 * ReadStoredValues expects. Reading may use the user's or the machine's root, but
 * WriteStoredValues writes only under the current user. Missing or unreadable stored values are
 * replaced by defaults, so a damaged entry does not stop the reading of the others.
 */
#include "gradimo_start.h"

#include "helpers/language_module.h"
#include "helpers/number_helpers.h"

#include <QFileInfo>
#include <QMap>

#include <exception>
#include <limits>

namespace gradimo {

// Tells under which root a catalogue folder is recorded, not the folder itself. The user's root is
// tried first and so wins over the machine's.
std::optional<platform::HKEY> ReadDataBaseKey()
{
    for (platform::HKEY root : {platform::HKEY::HKEY_CURRENT_USER, platform::HKEY::HKEY_LOCAL_MACHINE}) {
        platform::TRegistry reg(root);
        if (!reg.OpenKeyReadOnly(kGradimoKey))
            continue;
        QString value;
        try {
            value = reg.ReadString(QStringLiteral("DataBase"));
        } catch (const platform::ERegistryException&) {
            // An unreadable value is treated like a missing one: the search goes on with the next
            // root.
            continue;
        }
        // The quotes are removed only for the emptiness test below, so that a value made of
        // nothing but two quotes does not count as a folder.
        if (value.startsWith(QLatin1Char('"')))
            value.remove(0, 1);
        if (value.endsWith(QLatin1Char('"')))
            value.chop(1);
        if (!value.isEmpty())
            return root;
    }
    return std::nullopt;
}

// A folder recorded in the registry decides the root even if the command line names one too; the
// switch matters only when neither root has a folder. `why` may be null and is written only on
// failure.
std::optional<platform::HKEY> StartRoot(const TGradimoStart& start, QString* why)
{
    if (const std::optional<platform::HKEY> root = ReadDataBaseKey())
        return root;
    if (start.baseFromSwitch)
        return platform::HKEY::HKEY_CURRENT_USER;
    if (why)
        *why = QStringLiteral("Gradimo ne peut pas démarrer : le dossier des catalogues n'est pas connu. Les réglages "
                              "de l'installation ne le donnent pas (valeur « DataBase » de la clé « %1 ») et la "
                              "ligne de commande ne nomme pas un dossier existant (« /B=<dossier> »).")
                   .arg(kGradimoKey);
    return std::nullopt;
}

TGradimoStart ReadCommandLine(const QStringList& arguments)
{
    QMap<QString, QString> values;
    // Splits at the first equals sign, so a folder name may contain others. Keys are trimmed and
    // upper-cased, values are kept as typed: "/b=D:/Cat=1" is stored under "/B" as "D:/Cat=1". A
    // repeated switch replaces the earlier one.
    for (const QString& argument : arguments) {
        const int eq = int(argument.indexOf(QLatin1Char('=')));
        values.insert((eq < 0 ? argument : argument.left(eq)).trimmed().toUpper(),
                      eq < 0 ? QString() : argument.mid(eq + 1));
    }
    TGradimoStart start;
    start.captionSuffix = values.value(QStringLiteral("/A")).toUpper();
    start.baseFolder = values.value(QStringLiteral("/B"));
    const QString w = values.value(QStringLiteral("/W"));
    if (!w.isEmpty()) {
        bool ok = false;
        const int n = w.toInt(&ok);
        // A /W that is not a whole number from 0 upwards ends the reading here. The folder is
        // still checked, but /LC is not looked at, so ratingLimit keeps its initial value.
        if (!ok || n < 0) {
            start.baseFolder = start.baseFolder.isEmpty() || !QFileInfo(start.baseFolder).isDir() ? QString()
                                                                                                  : start.baseFolder;
            start.baseFromSwitch = !start.baseFolder.isEmpty();
            return start;
        }
        start.wholeNumber = n;
    }
    // A folder that does not exist is dropped, so baseFromSwitch is true only for an existing
    // directory; StartRoot depends on that.
    if (!start.baseFolder.isEmpty() && !QFileInfo(start.baseFolder).isDir())
        start.baseFolder.clear();
    start.baseFromSwitch = !start.baseFolder.isEmpty();
    const QString lc = values.value(QStringLiteral("/LC"));
    if (!lc.isEmpty()) {
        try {
            start.ratingLimit = fer::StrToFloatNoThousands(lc);
        } catch (const std::exception&) {
            // Zero stands for "no limit given", which lets EffectiveRatingLimit fall through to
            // the stored one.
            start.ratingLimit = 0;
        }
    }
    return start;
}

namespace {

// The window's place, beside the other values of the key.
const QString kPlacementValue = QStringLiteral("Placement");


// The fallback covers both an absent value and one the registry class refuses to read as an
// integer.
int readInt(const platform::TRegistry& reg, const char* name, int fallback)
{
    try {
        return reg.ValueExists(QLatin1String(name)) ? reg.ReadInteger(QLatin1String(name)) : fallback;
    } catch (const platform::ERegistryException&) {
        return fallback;
    }
}

QString readText(const platform::TRegistry& reg, const char* name)
{
    try {
        return reg.ReadString(QLatin1String(name));
    } catch (const platform::ERegistryException&) {
        return QString();
    }
}

// A rating stored with a point as decimal separator; 0 when it is no number.
double readRating(const platform::TRegistry& reg, const char* name)
{
    bool ok = false;
    const double v = readText(reg, name).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// If the key cannot be opened, the result holds just the defaults of its type. Otherwise each
// value is read by itself and falls back alone.
TGradimoStored ReadStoredValues(platform::HKEY root)
{
    TGradimoStored s;
    platform::TRegistry reg(root);
    if (!reg.OpenKeyReadOnly(kGradimoKey))
        return s;
    TStoredChoices& c = s.choices;
    c.typeAmont = readInt(reg, "CmbxTypeAmont_ItemIndex", 0);
    c.typeAval = readInt(reg, "CmbxTypeAval_ItemIndex", 0);
    c.normeAmont = readInt(reg, "CmbxNormeAmont_ItemIndex", 0);
    c.normeAval = readInt(reg, "CmbxNormeAval_ItemIndex", 0);
    c.constructeur = readText(reg, "CmbxConstructeur_Name");
    c.cal1 = readRating(reg, "CmbxCalibreAmont_Value");
    // The default -1 means no reference chosen, since 0 is already a valid position.
    c.refAmontIndex = readInt(reg, "CmbxRefAmont_ItemIndex", -1);
    c.constructeurAval = readText(reg, "CmbxConstructeurAval_Name");
    c.cal2 = readRating(reg, "CmbxCalibreAval_Value");
    c.refAvalIndex = readInt(reg, "CmbxRefAval_ItemIndex", -1);
    c.selectedFunction = readInt(reg, "SelectedFunction", 0);
    c.refAmontValue = readText(reg, "CmbxRefAmont_Value");
    c.refAvalValue = readText(reg, "CmbxRefAval_Value");
    try {
        c.ficheModale = reg.ValueExists(QStringLiteral("FicheModale")) ? reg.ReadBool(QStringLiteral("FicheModale"))
                                                                        : true;
    } catch (const platform::ERegistryException&) {
        c.ficheModale = true;
    }
    s.dataBase = readText(reg, "DataBase");
    // Quotes are removed only as a pair. The length test matters for a single quote character,
    // which both starts and ends the text.
    if (s.dataBase.startsWith(QLatin1Char('"')) && s.dataBase.endsWith(QLatin1Char('"')) && s.dataBase.size() >= 2)
        s.dataBase = s.dataBase.mid(1, s.dataBase.size() - 2);
    try {
        s.limiteCal = reg.ValueExists(QStringLiteral("Limite_Cal")) ? reg.ReadFloat(QStringLiteral("Limite_Cal")) : 0;
    } catch (const platform::ERegistryException&) {
        s.limiteCal = 0;
    }
    s.apparence = readInt(reg, "Apparence_Index", 0);
    try {
        if (reg.ValueExists(kPlacementValue))
            s.placement = reg.ReadBinaryData(kPlacementValue);
    } catch (const platform::ERegistryException&) {
        s.placement.clear();
    }
    return s;
}

// Returns true only if the key opened, no write raised and the final Commit succeeded; the earlier
// exits do not reach Commit. Values read from the machine's root are thus saved to the user's.
bool WriteStoredValues(const TGradimoStored& s)
{
    platform::TRegistryBatch batch(platform::HKEY::HKEY_CURRENT_USER);
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    if (!reg.OpenKey(kGradimoKey, true))
        return false;
    const TStoredChoices& c = s.choices;
    try {
        reg.WriteInteger(QStringLiteral("CmbxTypeAmont_ItemIndex"), c.typeAmont);
        reg.WriteInteger(QStringLiteral("CmbxTypeAval_ItemIndex"), c.typeAval);
        reg.WriteInteger(QStringLiteral("CmbxNormeAmont_ItemIndex"), c.normeAmont);
        reg.WriteInteger(QStringLiteral("CmbxNormeAval_ItemIndex"), c.normeAval);
        // An empty name is not written, so the one already stored survives. The second
        // manufacturer, the folder and the window placement follow the same rule.
        if (!c.constructeur.isEmpty())
            reg.WriteString(QStringLiteral("CmbxConstructeur_Name"), c.constructeur);
        reg.WriteString(QStringLiteral("CmbxCalibreAmont_Value"), QString::number(c.cal1, 'g', 15));
        reg.WriteInteger(QStringLiteral("CmbxRefAmont_ItemIndex"), c.refAmontIndex);
        if (!c.constructeurAval.isEmpty())
            reg.WriteString(QStringLiteral("CmbxConstructeurAval_Name"), c.constructeurAval);
        reg.WriteString(QStringLiteral("CmbxCalibreAval_Value"), QString::number(c.cal2, 'g', 15));
        reg.WriteInteger(QStringLiteral("CmbxRefAval_ItemIndex"), c.refAvalIndex);
        if (!s.dataBase.isEmpty())
            reg.WriteString(QStringLiteral("DataBase"), s.dataBase);
        reg.WriteFloat(QStringLiteral("Limite_Cal"), s.limiteCal);
        reg.WriteInteger(QStringLiteral("SelectedFunction"), c.selectedFunction);
        reg.WriteBool(QStringLiteral("FicheModale"), c.ficheModale);
        reg.WriteString(QStringLiteral("CmbxRefAmont_Value"), c.refAmontValue);
        reg.WriteString(QStringLiteral("CmbxRefAval_Value"), c.refAvalValue);
        reg.WriteInteger(QStringLiteral("Apparence_Index"), s.apparence);
        if (!s.placement.isEmpty())
            reg.WriteBinaryData(kPlacementValue, s.placement);
    } catch (const platform::ERegistryException&) {
        return false;
    }
    return batch.Commit();
}

// Two-letter codes from the table become three-letter ones, so " de " gives "DEU". Any other code
// is only trimmed and upper-cased: "FRA" comes back unchanged.
QString NormalizeLanguageCode(const QString& code)
{
    const QString c = code.trimmed().toUpper();
    static const char* const kTwoLetters[][2] = {{"FR", "FRB"}, {"DE", "DEU"}, {"EN", "ENG"}, {"ES", "ESP"},
                                                 {"IT", "ITA"}, {"NL", "NLD"}, {"PT", "PTG"}};
    for (const auto& [two, three] : kTwoLetters)
        if (c == QLatin1String(two))
            return QString::fromLatin1(three);
    return c;
}

QString SelectLanguage()
{
    QString code = fer::StoredLocaleOverride();
    if (code.isEmpty()) {
        // The first start without a stored language settles on this default and saves it. A code
        // that is already stored is normalized for use but not written back.
        code = QStringLiteral("FRA");
        fer::SaveLocaleOverride(code);
    }
    code = NormalizeLanguageCode(code);
    fer::ApplyLanguageExt(code);
    return code;
}

QString GradimoCaption(const QString& suffix)
{
    QString caption = QStringLiteral("Association et sélectivité");
    if (!suffix.isEmpty())
        caption += QLatin1Char('[') + suffix + QLatin1Char(']');
    return caption;
}

// Zero means "not set" in both arguments, and the switch outranks the stored limit: 63 and 125
// give 63, 0 and 125 give 125. With neither set, the largest int serves as a limit that ratings do
// not reach in practice.
double EffectiveRatingLimit(double fromSwitch, double stored)
{
    if (fromSwitch != 0)
        return fromSwitch;
    if (stored != 0)
        return stored;
    return double(std::numeric_limits<int>::max());
}

} // namespace gradimo
