/*
 * Exchanges HV supply data with another program through an ini file: one function merges record
 * fields into the file, another reads the file back into the same records, and two more give the
 * program's arguments and its registered path. Names, voltages and protection kinds pass through
 * lookups that turn them into identifiers and back. The section names are shared constants, but
 * the key names are spelled out separately in EcritFichierBoxHT and LitFichierBoxHT, so a key
 * renamed in one has to be considered in the other. Both functions turn a std::exception into a
 * false result, so callers test the return value.
 */
#include "sources/hv_box_exchange.h"

#include "helpers/field_helpers.h"
#include "helpers/misc_helpers.h"
#include "platform/registry/registry.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/ini_file.h"

#include <QFileInfo>
#include <QLocale>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace fer {

namespace {

// The names are compared as UTF-8 because one of them holds an accented letter; decoded as
// Latin-1, that entry would no longer match. Both lookups scan the same table, so adding a pair
// here extends the two directions at once.
const std::array<std::pair<const char*, const char*>, 4> kNormes{{
    {"NFC 13-200 (1994)", "306bbe58-de81-48a3-8321-ba7e61e77407"},
    {"NFC 13-200 (2009)", "9a753954-d2d0-45be-a90e-6458a3d4c997"},
    {"IEC 60092 simplifiée", "70b8ba07-b678-4df5-9a5e-f76c5a47707b"},
    {"IEC 60502 (2005)", "33ba3925-f010-419f-b1c0-e087bb29f199"},
}};

const std::array<std::pair<int32_t, const char*>, 8> kTensions{{
    {1000, "89e407a0-e181-4605-9188-9155bba1fca3"},
    {5500, "d663b6e5-f3f0-4d9d-920e-b5477b650aab"},
    {6600, "1db03440-b665-4c43-ab2d-e769ca40ca58"},
    {10000, "4e9fa0b4-c936-4c3c-a7a6-8c3e9f9f62cc"},
    {20000, "41711345-60c1-43d1-b768-a2105069ae06"},
    {33000, "08d96579-c58a-4135-896a-698b9c44900c"},
    {63000, "b7fbfd11-6955-45a3-bf1a-be3a52183b8c"},
    {90000, "1d9a9371-bcb4-4eee-ba2b-9374a3a1ef07"},
}};
// This value must stay in kTensions: TensionVersIDBoxHT calls itself with it when a voltage is not
// found, and that call ends only because the entry exists.
constexpr int32_t kTensionParDefaut = 20000;

const char* const kDisjoncteur = "693B8935-FCFC-4B13-A12F-FD2AAE4CA78D";
const char* const kFusible = "25AB9DF9-851A-4181-A649-DD76B74F634C";
const char* const kModeDePose = "c673dbe3-1346-4cd0-95db-e709f570187f";

const QString kContraintes = QStringLiteral("ContraintesThermiques");
const QString kSurcharge = QStringLiteral("Surcharge");
const QString kResultats = QStringLiteral("Resultats");

// The program-wide decimal separator is '.' for the scope, whatever
// happens inside it.
struct TPointDecimal {
    // The scope starts from a copy of the current settings with the separator alone changed, so
    // the other format settings stay as they were. An instance has to be a named local: a
    // temporary would be destroyed at the end of its own statement.
    platform::FormatSettingsScope scope{pointDecimal()};
    static platform::TFormatSettings pointDecimal()
    {
        platform::TFormatSettings f = platform::FormatSettings();
        f.DecimalSeparator = QLatin1Char('.');
        return f;
    }
};

// Up to 15 significant digits without padding zeros, so 20.5 gives "20.5"; fixe keeps a set number
// of decimals, so 20.5 with 2 gives "20.50". QString::number uses '.' in both, whatever the
// locale.
QString general(double v) { return QString::number(v, 'g', 15); }
QString fixe(double v, int decimales) { return QString::number(v, 'f', decimales); }

// A real of the file ('.' as separator), or `def` when missing or unreadable.
double reel(const platform::TIniFile& ini, const QString& section, const QString& key, double def)
{
    // Qt also parses "inf" and "nan" as numbers, so ok alone is not enough; the isfinite test
    // sends them to the default as well.
    bool ok = false;
    const double v = QLocale::c().toDouble(ini.ReadString(section, key, QString()).trimmed(), &ok);
    return ok && std::isfinite(v) ? v : def;
}

// A decimal integer of the file, or `def`.
int32_t entier(const platform::TIniFile& ini, const QString& section, const QString& key, int32_t def)
{
    // Text such as "3.0" is not an integer for toInt and gives the default, not 3.
    bool ok = false;
    const int32_t v = ini.ReadString(section, key, QString()).trimmed().toInt(&ok, 10);
    return ok ? v : def;
}

// Narrows an integer of the file without wrapping: for uint8_t, 255 is accepted, while 256 or -1
// returns the current value instead of turning into 0 or 255.
template <typename T>
T borne(int32_t v, T courant)
{
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max() ? T(v) : courant;
}

} // namespace

QString NormeHTVersIDBoxHT(const QString& normeHT)
{
    for (const auto& [nom, id] : kNormes)
        if (normeHT == QString::fromUtf8(nom))
            return QLatin1String(id);
    return {};
}

QString IDBoxHTVersNormeHT(const QString& id)
{
    for (const auto& [nom, ident] : kNormes)
        if (id == QLatin1String(ident))
            return QString::fromUtf8(nom);
    return {};
}

QString TensionVersIDBoxHT(int32_t unQ)
{
    // The match is exact, with no rounding to the nearest level: 20000 finds its own entry, while
    // 15000 finds none and takes the default.
    for (const auto& [u, id] : kTensions)
        if (u == unQ)
            return QLatin1String(id);
    return TensionVersIDBoxHT(kTensionParDefaut);
}

int32_t IDBoxHTVersTension(const QString& id)
{
    for (const auto& [u, ident] : kTensions)
        if (id == QLatin1String(ident))
            return u;
    return kTensionParDefaut;
}

QString NatProtHTVersIDBoxHT(TNatProtHT nat)
{
    switch (nat) {
    case TNatProtHT::pht_Disj:
        return QLatin1String(kDisjoncteur);
    case TNatProtHT::pht_Fus:
        return QLatin1String(kFusible);
    // Other kinds give an empty identifier, which IDBoxHTVersNatProtHT reads back as
    // pht_NonDefini.
    default:
        return {};
    }
}

TNatProtHT IDBoxHTVersNatProtHT(const QString& id)
{
    if (id == QLatin1String(kDisjoncteur))
        return TNatProtHT::pht_Disj;
    if (id == QLatin1String(kFusible))
        return TNatProtHT::pht_Fus;
    return TNatProtHT::pht_NonDefini;
}

// The argument is ignored, so a method held in the record does not reach the file.
QString ModeDePoseVersIDBoxHT(const QString&) { return QLatin1String(kModeDePose); }

QString IDBoxHTVersModeDePose(const QString& id) { return id; }

// Plain concatenation: without a trailing separator, the last folder name would run into the file
// name.
QString FichierBoxHT(const QString& dossier) { return dossier + QStringLiteral("BoxHTDon.ini"); }

bool EcritFichierBoxHT(const QString& fichier, const TRecSource& s, const TRecSelectiviteHT& h)
{
    // Declared outside the try block so that the '.' separator covers the whole exchange; the
    // destructor ends the scope on the success path and the failure path alike.
    const TPointDecimal point;
    try {
        // Opened as it is: the keys this run does not write keep their values.
        platform::TIniFile ini(fichier, false);
        const TRecCableHT& c = h.CableHT;
        const auto ecrit = [&ini](const QString& section, const char* key, const QString& value) {
            ini.WriteString(section, QLatin1String(key), value);
        };
        ecrit(kContraintes, "Pcc", general(s.PccHTMax));
        ecrit(kContraintes, "Ik", fixe(h.IkHT, 3));
        ecrit(kContraintes, "ProtectionID", NatProtHTVersIDBoxHT(h.ProtHT.NatProtHT));
        ecrit(kContraintes, "TempsFonc", QString::number(s.TFoncHTMax));
        ecrit(kSurcharge, "NormeID", NormeHTVersIDBoxHT(h.NormeHT.text()));
        ecrit(kSurcharge, "TensionID", TensionVersIDBoxHT(s.UnQ));
        ecrit(kSurcharge, "Frequence", QString::number(CodeToFreq(s.Frequence)));
        ecrit(kSurcharge, "Ib", fixe(h.IbTrHT, 2));
        ecrit(kSurcharge, "Longueur", general(c.LongueurCableHT));
        const QString fichierCable = c.FichierCableHT.text();
        // An empty catalogue or family name is replaced in the file only, the record is not
        // changed here. If the file is then read back with these keys untouched, the record
        // receives the substitutes.
        ecrit(kSurcharge, "FichierCable", fichierCable.isEmpty() ? QStringLiteral("UTE C13-200") : fichierCable);
        const QString famille = c.FamilleCableHT.text();
        ecrit(kSurcharge, "CableID", famille.isEmpty() ? QStringLiteral("UTE-52G20-421") : famille);
        ecrit(kSurcharge, "ModeDePoseID", ModeDePoseVersIDBoxHT(c.MdPHT.text()));
        // Zero counts as not set and is skipped. Since the file is merged, a value left by an
        // earlier exchange under that key stays in place. The positive-only tests further down
        // work the same way.
        const auto entierSi = [&](const char* key, int v) {
            if (v != 0)
                ecrit(kSurcharge, key, QString::number(v));
        };
        entierSi("CableIsolant", c.IsolantCableHT);
        entierSi("CableConducteur", c.DisposiCableHT);
        entierSi("AmeCode", c.AmeCableHT);
        if (c.TempAmbHT > 0)
            ecrit(kSurcharge, "TempAmbHT", general(c.TempAmbHT));
        const std::pair<const char*, float> coefs[] = {{"Coef1", c.Coeff_f1},           {"Coef2", c.Coeff_f2},
                                                       {"Coef3", c.Coeff_f3},           {"Coef4", c.Coeff_f4},
                                                       {"Coef5", c.Coeff_f5},           {"CoefModeDePose", c.Coeff_fs},
                                                       {"CoefUtilisateur", c.Coeff_User}};
        // Coefficients are rounded to two decimals, so 0.876 is written as "0.88" and comes back
        // as 0.88.
        for (const auto& [key, v] : coefs)
            if (v > 0)
                ecrit(kSurcharge, key, fixe(v, 2));
        // Unlike the numbers, the two force flags are written even when false, which replaces a
        // "true" left by an earlier exchange.
        ecrit(kSurcharge, "ForceNbrConducteur", bool(c.NbCForceHT) ? QStringLiteral("true") : QStringLiteral("false"));
        entierSi("NbrConducteur", c.NbrCondHT);
        ecrit(kSurcharge, "ForceSection", bool(c.SForceHT) ? QStringLiteral("true") : QStringLiteral("false"));
        // The section is cut to a whole number, not rounded: 95.7 is written as "95".
        if (c.SCableHT > 0)
            ecrit(kSurcharge, "Section", QString::number(int64_t(c.SCableHT)));
        if (h.TolHT > 0)
            ecrit(kSurcharge, "Tolerance", fixe(h.TolHT, 4));
        if (h.CosPhiHT > 0)
            ecrit(kSurcharge, "CosPhi", fixe(h.CosPhiHT, 2));
        // Success is reported only once this call has returned without throwing; an exception here
        // or in any write above gives false.
        ini.UpdateFile();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool LitFichierBoxHT(const QString& fichier, TRecSource& s, TRecSelectiviteHT& h)
{
    // Checked before the ini object is created, so a missing file or a folder is refused without
    // touching the records.
    if (!QFileInfo(fichier).isFile())
        return false;
    const TPointDecimal point;
    try {
        const platform::TIniFile ini(fichier, false);
        TRecCableHT& c = h.CableHT;
        const auto texte = [&ini](const QString& section, const char* key, const QString& def) {
            return ini.ReadString(section, QLatin1String(key), def);
        };
        // The current field value serves as the default, which is how a missing or unreadable key
        // leaves the field unchanged. octet does the same and also keeps the current value when
        // the number does not fit in 0 to 255.
        const auto flottant = [&ini](const QString& section, const char* key, float courant) {
            return float(reel(ini, section, QLatin1String(key), courant));
        };
        const auto octet = [&ini](const char* key, uint8_t courant) {
            return borne<uint8_t>(entier(ini, kSurcharge, QLatin1String(key), courant), courant);
        };
        s.PccHTMax = reel(ini, kContraintes, QStringLiteral("Pcc"), s.PccHTMax);
        s.TFoncHTMax = borne<int16_t>(entier(ini, kContraintes, QStringLiteral("TempsFonc"), s.TFoncHTMax), s.TFoncHTMax);
        // This field does not keep its old value: without a known identifier it becomes 20000. The
        // frequency likewise falls back to 50, and the standard's name becomes empty.
        s.UnQ = IDBoxHTVersTension(texte(kSurcharge, "TensionID", QString()));
        s.Frequence = FreqToCode(entier(ini, kSurcharge, QStringLiteral("Frequence"), 50));
        h.NormeHT.setText(IDBoxHTVersNormeHT(texte(kSurcharge, "NormeID", QString())));
        c.FichierCableHT.setText(texte(kSurcharge, "FichierCable", c.FichierCableHT.text()));
        c.FamilleCableHT.setText(texte(kSurcharge, "CableID", c.FamilleCableHT.text()));
        c.IsolantCableHT = octet("CableIsolant", c.IsolantCableHT);
        c.DisposiCableHT = octet("CableConducteur", c.DisposiCableHT);
        c.AmeCableHT = octet("AmeCode", c.AmeCableHT);
        c.LongueurCableHT = flottant(kSurcharge, "Longueur", c.LongueurCableHT);
        // The identifier is cut to its first four characters, so the one that EcritFichierBoxHT
        // writes comes back as "c673".
        c.MdPHT.setText(IDBoxHTVersModeDePose(texte(kSurcharge, "ModeDePoseID", QString())).left(4));
        // The program writes the ambient temperature back under this key.
        c.TempAmbHT = flottant(kSurcharge, "TempAmb", c.TempAmbHT);
        c.Coeff_f1 = flottant(kSurcharge, "Coef1", c.Coeff_f1);
        c.Coeff_f2 = flottant(kSurcharge, "Coef2", c.Coeff_f2);
        c.Coeff_f3 = flottant(kSurcharge, "Coef3", c.Coeff_f3);
        c.Coeff_f4 = flottant(kSurcharge, "Coef4", c.Coeff_f4);
        c.Coeff_f5 = flottant(kSurcharge, "Coef5", c.Coeff_f5);
        c.Coeff_fs = flottant(kSurcharge, "CoefModeDePose", c.Coeff_fs);
        c.Coeff_User = flottant(kSurcharge, "CoefUtilisateur", c.Coeff_User);
        c.Coeff_Gbl = flottant(kSurcharge, "CoefGlobal", c.Coeff_Gbl);
        c.Coeff_K = flottant(kContraintes, "K", c.Coeff_K);
        // Letter case is ignored, so the "true" written by EcritFichierBoxHT and a "True" both
        // count. A missing key means false, not the field's current value.
        const auto vrai = [&](const char* key) {
            return texte(kSurcharge, key, QStringLiteral("False")).compare(QLatin1String("True"), Qt::CaseInsensitive) ==
                   0;
        };
        c.NbCForceHT = vrai("ForceNbrConducteur");
        c.NbrCondHT = octet("NbrConducteur", c.NbrCondHT);
        c.SForceHT = vrai("ForceSection");
        c.SCableHT = flottant(kSurcharge, "Section", c.SCableHT);
        h.IbTrHT = flottant(kSurcharge, "Ib", h.IbTrHT);
        // Zero is the default here, as for the two Iz values and the voltage drop below, so a key
        // missing from the file clears an older figure instead of letting it pass for a current
        // one.
        h.TolHT = float(reel(ini, kSurcharge, QStringLiteral("Tolerance"), 0));
        h.IkHT = flottant(kContraintes, "Ik", h.IkHT);
        h.CosPhiHT = flottant(kSurcharge, "CosPhi", h.CosPhiHT);
        h.IZResultHT = float(reel(ini, kSurcharge, QStringLiteral("IzCable"), 0));
        h.IZCorrigeHT = float(reel(ini, kSurcharge, QStringLiteral("Iz"), 0));
        h.ChuteTensionHT = float(reel(ini, kSurcharge, QStringLiteral("ChuteTensionPourcent"), 0));
        // A result is "flag;text": the check passed when the flag is exactly "Y".
        const auto resultat = [&](const char* key, uint8_t& condition, QString& libelle) {
            const QString r = texte(kResultats, key, QString());
            condition = GetLineField(1, r, QLatin1Char(';')) == QLatin1String("Y") ? 1 : 0;
            libelle = GetLineField(2, r, QLatin1Char(';')).left(50);
        };
        // The two locals are reused for both checks: each call of resultat overwrites them, so
        // they have to be copied into the record before the next call.
        uint8_t condition = 0;
        QString libelle;
        resultat("ResultatSurcharge", condition, libelle);
        h.CondSurchHT = condition;
        h.ResCondSurch.setText(libelle);
        resultat("ResultatContrainteThermique", condition, libelle);
        h.CondContrHT = condition;
        h.ResContrTh.setText(libelle);
        h.ResSectProp = flottant(kSurcharge, "SectProp", h.ResSectProp);
        h.ProtHT.NatProtHT = IDBoxHTVersNatProtHT(texte(kContraintes, "ProtectionID", QString()));
        // Set last, so the flag is raised only when every read above has finished without an
        // exception.
        h.ckBoxHT = 1;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList ArgumentsBoxHT(const QString& langue, const QString& fichier)
{
    // Each argument is its own list entry and the path is inserted without quotes, so a path with
    // spaces is still a single entry.
    return {QStringLiteral("/A=Ferlan5.exe"), QStringLiteral("/L=%1").arg(langue), QStringLiteral("/MUET=N"),
            QStringLiteral("/COM=Y"), QStringLiteral("/CHEM=%1").arg(fichier)};
}

QString CheminUtilitaireBoxHT()
{
    try {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        // Opened for reading only, since nothing is written and write access to this hive normally
        // needs administrator rights. A key that cannot be opened gives an empty path, as does an
        // exception.
        if (!reg.OpenKeyReadOnly(
                QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\FerlanBoxHT.exe")))
            return {};
        const QString value = reg.ValueExists(QString()) ? reg.ReadString(QString()) : QString();
        reg.CloseKey();
        return value.left(256);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace fer
