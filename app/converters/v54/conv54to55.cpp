/*
 * Converts project records from the 5.4 layout to 5.5, and handles settings, style and block files
 * too. TStep54To55 describes both layouts, and its methods build each new record by carrying
 * blocks of old bytes to new offsets, then setting the fields 5.5 adds. The records share state
 * during a run: Begin settles whether old cables are kept and clears the cable maker, Config sets
 * that maker from the default cable, and FindCable uses and updates it for Source and Cir. Begin
 * and Config must therefore come before those two.
 */
#include "converters/v54/conv54to55.h"

#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/puis_std.h"
#include "converters/ansi_record.h"
#include "converters/ansi_style_file.h"
#include "converters/v54/layout54.h"
#include "converters/v55/layout55.h"
#include "converters/v56/link_designation.h"
#include "document/settings_file.h"
#include "records/preferences_afr.h"
#include "platform/rtl/cp1252.h"
#include "protection/device_files.h"
#include "services/main_window_services.h"
#include "records/rec_source.h"
#include "records/shared_enums.h"

#include <algorithm>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace fer {

using namespace ansi;

namespace {

constexpr int kUnif54 = 185, kUnif55 = 224, kImg54 = 273, kImg55 = 278;

void CarryUnif(QByteArray& out, int to, const QByteArray& old, int from)
{
    // Each triple is old place, new place and length. Old byte 183 is dropped, the one after it
    // moves down to 183, and the last 40 of the 224 bytes keep what the new record held.
    CarryInto(out, old, {{from, to, 183}, {from + 184, to + 183, 1}});
}

void CarryImg(QByteArray& out, int to, const QByteArray& old, int from)
{
    // The 4-byte value at 4 is copied twice, to 4 and to 8, since the new block has two fields
    // there. The flag at 12 pushes the text to 13, and its 261 bytes end at 274, where the last
    // value goes.
    CarryInto(out, old, {{from, to, 4}, {from + 4, to + 4, 4}, {from + 4, to + 8, 4}, {from + 269, to + 274, 4}});
    SetFlag(out, to + 12, true); // Proportional
    SetZText(out, to + 13, 261, ZText(old, from + 8, 261));
}

// The link fields of a 5.5 supply.
const TLinkPlaces& LinkPlaces55()
{
    static const TLinkPlaces p{69,   68,   226,  133,  140,  240,  135,  142,  147,
                               4016, 4027, 4038, 3441, 3472, 3503, 89,   3372, 242};
    return p;
}

// The local options of a board or busbar trunking taken from the project's when unset.
void CompleteOptionsLocales(QByteArray& r, int locTh, int idx, const QByteArray& oldOptions)
{
    // Exactly 0 means unset for the two factors, so a value already entered is kept.
    if (F32(r, locTh) == 0.0f)
        Set(r, locTh, F32(oldOptions, 30));      // OptCalcProt.kDeclasstTh
    if (F32(r, locTh + 4) == 0.0f)
        Set(r, locTh + 4, F32(oldOptions, 34));  // OptCalcProt.kDeclasstFus
    const std::uint8_t own = U8(r, idx);
    // Tab and Kan leave 0 here for an old index out of range, which is how the project's gets in;
    // 4 is the last resort.
    if (own == 0 || own > 253) {
        const std::uint8_t project = U8(oldOptions, 56);
        SetU8(r, idx, project >= 1 && project <= 253 ? project : 4);
    }
}

// The manufacturer code of a device catalogue file of a kind, from its header
// in the program's catalogue folder; empty when there is none.
QString MakerCodeOf(const QString& fileName, std::uint8_t kind)
{
    TMainWindowServices* services = MainWindowServices();
    // No main window services, an empty name or a file that is not found each give an empty code,
    // so the maker field ends up blank and the conversion goes on.
    if (!services || fileName.isEmpty())
        return {};
    TProtFiles files;
    files.RepBase = services->GetRepBase();
    TEnTeteDis header;
    if (!ChercheFicConst(files, fileName, kind, header))
        return {};
    return platform::fromCp1252(header.CodeConstrTKR).left(5);
}

} // namespace

std::uint8_t TempCableDeTexte(const QString& text)
{
    // Finds the number in front of the degree sign. In "PR  (90°C)" the sign is character 8, so
    // the text is taken from character 4; after the bracket "90°C)" remains, and the part before
    // the sign gives 90.
    const int p = int(text.indexOf(QChar(0x00B0))) + 1; // 1-based, 0 when none
    QString t = text.mid(std::max(1, p - 4) - 1, 40);
    const int open = int(t.indexOf(QLatin1Char('(')));
    if (open >= 0)
        t = t.mid(open + 1);
    const int deg = int(t.indexOf(QChar(0x00B0)));
    // Without a degree sign the first 29 characters are tried as a number; a name such as "PR" is
    // none and gives 60.
    const int e = deg >= 0 ? deg + 1 : 30;
    bool ok = false;
    const int v = t.left(e - 1).toInt(&ok);
    return std::uint8_t(ok ? v : 60);
}

std::uint8_t TempMaxCable(const QByteArray& c, int codeNorme)
{
    // The offsets are those of a 5.4 circuit, so Cir passes its old record. The limits below also
    // keep a zero section out of the division.
    const float ks2 = F32(c, 1156), sph = F32(c, 222);
    const std::int16_t nbcph = I16(c, 219);
    if (ks2 > 0.1f && sph > 0.001f && nbcph > 0) {
        // Dividing by the square of the total phase section gives back the cable's k factor. One
        // conductor of 10 with ks2 = 2044900 gives sqrt(2044900 / 100) = 143, hence 90; with
        // 1322500 it gives 115, hence 70.
        const double s = double(nbcph) * double(sph);
        const auto x = std::uint8_t(int(std::sqrt(double(ks2) / (s * s))));
        if (codeNorme == 9)
            return x >= 134 ? 90 : 70;
        return (x >= 88 && x <= 95) || (x >= 142 && x <= 144) ? 90 : 70;
    }
    // Without usable figures the designation decides; one with no temperature counts as 60 and so
    // gives 70.
    return TempCableDeTexte(Text(c, 163, 11)) >= 85 ? 90 : 70;
}

QString DesignationAvecTemperature(const QString& designation, int t)
{
    // The suffix takes 8 characters for a two-digit temperature, so names of up to 22 keep it
    // whole. The cut at 30 fits the 31-byte designation fields.
    return (designation + QStringLiteral("  (%1°C)").arg(t)).left(30);
}

std::uint8_t IdxTempInter55(std::uint8_t old, std::uint8_t otherwise)
{
    // 0, 254 and 255 are no index and give `otherwise`: 4 for the calculation options, 0 for a
    // board or trunking so that the project's can be filled in later.
    return old >= 1 && old <= 253 ? DoubledLessOne(old) : otherwise;
}

QString RepartiPhaseOf(std::uint8_t contenu)
{
    switch (TContenu(contenu)) {
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc1P:
    case TContenu::tc1PT: return QStringLiteral("1");
    case TContenu::tc2P:
    case TContenu::tc2PT: return QStringLiteral("12");
    default: return QStringLiteral("123");
    }
}

QString SectionNorme(float section)
{
    // Up to six significant digits and a 4-character unit: 2.5 gives "2.5 mm²". The cut at 10 fits
    // the 11-byte fields.
    return (QString::number(double(section), 'g', 6) + QStringLiteral(" mm²")).left(10);
}

TStep54To55::TStep54To55()
{
    name = "TFerFile54";
    fromRevision = 4;
    toRevision = 5;
    read = v54::Sizes54();
    written = v55::Sizes55();
    oldPlaces = v54::Places54();
    newPlaces = v55::Places55();
    fullStateRules = false;
    writesDevCsf = false;
    readsDevCsf = false;
    searchesSignatures = true;
    // ConvertV54ToV55 takes the maker before the country, the reverse of this function's own
    // order; swapping the two would compile without a word.
    m_lookup = [](QString& designation, QString& country, QString& maker) {
        return TFerCables::ConvertV54ToV55(nullptr, designation, maker, country);
    };
}

void TStep54To55::Begin(bool installee, bool readOnly, const TConverterContext& ctx)
{
    m_ctx = ctx;
    // The maker and the remembered searches belong to one run; left over from another, they would
    // steer this one's cable searches.
    m_fabricant.clear();
    m_found.clear();
    m_keepCables = false;
    // With either argument set no question is put, and the cables count as not kept.
    if (installee || readOnly)
        return;
    // The question and its two answers, each with its explanation under it.
    const QString question =
        QStringLiteral("Les câbles sont susceptibles d'être modifiés.\rCliquez sur l'action que vous souhaitez réaliser.");
    const QStringList choices = {
        QStringLiteral("Conserver les câbles calculés avec les versions précédentes\r"
                       "   Les éléments des câbles des circuits seront forcés."),
        QStringLiteral("Ne pas conserver les câbles calculés avec les versions précédentes\r"
                       "   Les câbles pourront être remis en cause lors du prochain calculs des circuits.")};
    // The first choice, index 0, means keep. A context with just `ask` gets both answers in one
    // yes-or-no question, yes being keep; with neither callback the cables are not kept.
    if (ctx.choose)
        m_keepCables = ctx.choose(question, choices) == 0;
    else if (ctx.ask)
        m_keepCables = ctx.ask(question + QStringLiteral("\r\rOui : ") + choices.at(0) + QStringLiteral("\rNon : ") +
                               choices.at(1));
}

bool TStep54To55::FindCable(QString& designation, QString& country) const
{
    if (!m_lookup || designation.isEmpty())
        return false;
    // The search works on copies, so the caller's designation and country stay as they were even
    // when the cable is found. The result is the flag and the new m_fabricant.
    QString d = designation.left(30), c = country.left(5), m = m_fabricant.left(5);
    // The maker is part of the key because the same name may give another result once m_fabricant
    // has changed.
    const QString key = d + QLatin1Char('\t') + c + QLatin1Char('\t') + m;
    auto it = m_found.constFind(key);
    if (it == m_found.constEnd())
        it = m_found.insert(key, TFound{m_lookup(d, c, m), m.left(5)});
    if (!it->found)
        return false;
    // The maker of a found cable is the starting point of the next search, so results depend on
    // the order of the records.
    m_fabricant = it->maker;
    return true;
}

QByteArray TStep54To55::Infos(const QByteArray& old) const { return Carry(old, written.infos, {{0, 0, read.infos}}); }

QByteArray TStep54To55::Config(const QByteArray& old, bool isAfr) const
{
    // From 586 the old bytes first move 64 places on, which makes room for a 60-byte font and its
    // 4-byte colour.
    QByteArray p = Carry(old, written.prefs,
                         {{0, 0, 328},     {339, 339, 1},    {340, 340, 246},   {586, 650, 263},
                          {856, 920, 45},  {925, 1337, 1050}, {1984, 2396, 20}, {2015, 2427, 18},
                          {2083, 2545, 161}});
    SetFlag(p, 328, true); // OptAffiche.TVExpanded
    // OptGrids.UnifTextFont: Arial, 10 points, normal weight; the default colour.
    Set<std::int32_t>(p, 586, -10);
    // These are the places of a Win32 LOGFONT with ANSI text: weight at 16, character set at 23,
    // face name at 28. Its 60 bytes end at 646, where the colour goes.
    Set<std::int32_t>(p, 586 + 16, 400);
    SetU8(p, 586 + 23, 1);
    SetZText(p, 586 + 28, 32, QStringLiteral("Arial"));
    Set<std::uint32_t>(p, 646, 0x20000000u);
    SetText(p, 966, 26, Text(old, 901, 13).left(25)); // OptPrintAfr.LogoAffaire
    SetText(p, 1306, 31, Text(old, 914, 11));         // OptDefValues.DefaultCable
    QString cable = Text(old, 914, 11), country, maker;
    // The default cable is searched with no maker or country given. When it is found, its maker
    // starts FindCable's searches for the later records; otherwise m_fabricant stays empty.
    m_fabricant.clear();
    if (m_lookup && !cable.isEmpty() && m_lookup(cable, country, maker)) {
        SetText(p, 1306, 31, cable.left(30));
        SetText(p, 1300, 6, maker.left(5));
        m_fabricant = maker.left(5);
        SetCodeFabricantCableDefaut(m_fabricant); // the program's cables follow the project's maker
    } else {
        SetText(p, 1300, 6, QStringLiteral("INT"));
        SetText(p, 1306, 31, QStringLiteral("PR"));
        if (m_ctx.warn)
            m_ctx.warn(QStringLiteral("Le fabricant ou le câble par défaut de cette affaire n'existent pas. Ils sont "
                                      "remplacés par le fabricant (%1) et un câble générique (%2)")
                           .arg(QStringLiteral("INT"), QStringLiteral("PR")));
    }
    SetText(p, 2387, 9, QStringLiteral("F")); // OptPrefix.PrefixFolios
    // One-byte values become two bytes wide. The 17 fill 2445 to 2478, the three rows of 11 go on
    // to 2544, and the carried block follows at 2545.
    for (int i = 0; i < 17; ++i)
        Set<std::uint16_t>(p, 2445 + 2 * i, U8(old, 2033 + i));
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 11; ++i)
            Set<std::uint16_t>(p, 2479 + 22 * k + 2 * i, U8(old, 2050 + 11 * k + i));
    if (!isAfr) {
        // Eight entries of 5 bytes, a code and a 4-byte number, make up the 40 bytes that the
        // other branch copies whole.
        for (int k = 0; k < 8; ++k) { // OptChoixAppareils: 50 Hz-coded frequency and 230 V
            SetU8(p, 2723 + 5 * k, 2);
            Set<std::int32_t>(p, 2724 + 5 * k, 230);
        }
    } else {
        // A project takes the device choices of the program's settings file, when it has one.
        const QString wpa = TSettingsFile::DefaultFileName();
        // Copied into the record just when LoadWPA succeeds; with no settings file or a failed
        // load the 40 bytes stay as Carry left them.
        TPreferencesAfr program{};
        if (QFileInfo(wpa).isFile() &&
            TSettingsFile(wpa).LoadWPA(12105, int(sizeof program), &program, QFileInfo(wpa).absolutePath()))
            std::memcpy(p.data() + 2723, &program.OptChoixAppareils, 40);
    }
    return p;
}

QByteArray TStep54To55::OptCalc(const QByteArray& old, bool) const
{
    QByteArray o = Carry(old, written.optCalc,
                         {{0, 0, 38}, {42, 38, 6}, {55, 52, 3}, {74, 70, 17}, {92, 87, 43}, {144, 139, 104},
                          {287, 243, 205}});
    // Carry has just put the raw values at 38 and 39; they are overwritten here with the converted
    // ones.
    SetU8(o, 38, DoubledLessOne(U8(old, 42))); // TetaProtDis
    SetU8(o, 39, DoubledLessOne(U8(old, 43))); // TetaProtPdj
    // 31 sets the five lowest bits in each of the eight bytes.
    for (int i = 0; i < 8; ++i)
        SetU8(o, 44 + i, 31); // PolesAutorises
    SetU8(o, 53, IdxTempInter55(U8(old, 56), 4));
    SetFlag(o, 130, false); // OptCalc.IsDiagSelMasq
    return o;
}

QByteArray TStep54To55::Source(const QByteArray& old) const
{
    QByteArray s = Carry(old, written.source,
                         {{0, 0, 17}, {18, 17, 72}, {90, 89, 13}, {103, 120, 227}, {3078, 3359, 81}});
    // Six blocks of each sort lie in a row. The old ones run from 330 to 1440 and on to 3078, the
    // new ones from 347 to 1691 and on to 3359, where the last carried block starts.
    for (int k = 0; k < 6; ++k) {
        CarryUnif(s, 347 + kUnif55 * k, old, 330 + kUnif54 * k);
        CarryImg(s, 1691 + kImg55 * k, old, 1440 + kImg54 * k);
    }
    const QString oldType = Text(old, 90, 13);
    // Done before the cable search, so that FindCable gets the generic name and its country in
    // place of an empty or "PRC" type.
    if (U8(s, 41) == 6 && (oldType.isEmpty() || oldType == QLatin1String("PRC"))) {
        SetText(s, 89, 31, QStringLiteral("PR"));
        SetText(s, 4064, 6, QStringLiteral("INT")); // CodePays
    }
    const auto link = TLiaison(U8(s, 69));
    if (link == TLiaison::tlCable || link == TLiaison::tlCableMulti) {
        QString type = Text(s, 89, 31), country = Text(s, 4064, 6);
        // A cable that is not found keeps its name, with a temperature added. 85 divides the two
        // classes: "PR" states none, counts as 60 and becomes "PR  (70°C)".
        if (!FindCable(type, country)) {
            SetText(s, 3770, 6, m_fabricant);     // CableCodeConstTKR
            SetText(s, 4064, 6, country.left(5));
            SetText(s, 89, 31, DesignationAvecTemperature(type, TempCableDeTexte(type) >= 85 ? 90 : 70));
        }
        const QString now = Text(s, 89, 31);
        // Sent for found cables as well, where both names are the same unless the generic one was
        // put in above.
        if (m_ctx.warn)
            m_ctx.warn(QStringLiteral("%1 : %2 -> %3%4")
                           .arg(Text(s, 0, 16), oldType, now,
                                now.isEmpty() ? QStringLiteral(" (erreur)") : QString()));
    }
    const auto nature = TContenu(U8(s, 226));
    const float stg = F32(old, 130), spo = F32(old, 3102);
    // Keeping the cables means marking their carried values as forced, which is what the first
    // answer in Begin promises.
    if (m_keepCables) {
        SetFlag(s, 132, true); // NbPHGForce
        SetFlag(s, 134, true); // SPHGForce
        if (ContenuAvecNeutre(std::uint8_t(nature)) || nature == TContenu::tc3PPEN) {
            SetFlag(s, 139, true); // NbNEGforce
            SetFlag(s, 141, true); // SNEGForce
        }
        SetFlag(s, 146, Above(stg, 0.001f) || Flag(s, 146));
        SetFlag(s, 3381, Above(spo, 0.001f)); // SpoForce
    } else {
        SetFlag(s, 3381, false);
    }
    SetText(s, 4016, 11, SectionNorme(F32(s, 135)));
    SetText(s, 4027, 11, SectionNorme(F32(s, 142)));
    SetText(s, 4038, 11, SectionNorme(F32(s, 147)));
    SetText(s, 4049, 11, SectionNorme(F32(s, 3383)));
    Harmonics(s, 226, 252, 3436, 251, 3440); // NatureAlim, TypeHarmoniq, KNeuCharge, IsNeCharge, TauxHarmo
    Set(s, 4060, 1.0f); // K52G
    SetU8(s, 4085, 1);  // CouplageTr
    // One forced field forces the phases. The neutral and protective flags are then set again from
    // the old values, over what the branch above chose: a kept supply with a neutral contents but
    // an old neutral section of 0 ends with flag 141 cleared.
    if (Flag(s, 132) || Flag(s, 134) || Flag(s, 139) || Flag(s, 141) || Flag(s, 146)) {
        SetFlag(s, 132, true);
        SetFlag(s, 134, true);
        if (ContenuAvecNeutre(std::uint8_t(nature))) {
            SetFlag(s, 139, U8(old, 123) != 0);       // the 5.4 NbNEG
            SetFlag(s, 141, F32(old, 125) > 0.0f);    // the 5.4 SNEG
        }
        SetFlag(s, 146, ContenuAvecPE(std::uint8_t(nature)) && stg > 0.0f);
    }
    return s;
}

void TStep54To55::SourceMarked(QByteArray& s) const { RebuildLinkDesignations(s, LinkPlaces55()); }

QByteArray TStep54To55::Tab(const QByteArray& old) const
{
    // The list leaves out old 799 to 1714, which hold two pairs of blocks moved below: 799 + 185 =
    // 984, 984 + 273 = 1257, and so on up to 1715.
    QByteArray t = Carry(old, written.tab,
                         {{0, 0, 558}, {559, 558, 7}, {567, 565, 232}, {1715, 1801, 49}, {1765, 1850, 60},
                          {1889, 1910, 196}, {2256, 2106, 199}});
    CarryUnif(t, 797, old, 799);
    CarryImg(t, 1021, old, 984);
    CarryUnif(t, 1299, old, 1257);
    CarryImg(t, 1523, old, 1442);
    Set<std::int32_t>(t, 4, 0);
    SetText(t, 607, 4, RepartiPhaseOf(U8(t, 574)));
    // Converted in place in the new record, so this must run just once per record; the same goes
    // for the next two fields.
    SetU8(t, 1848, DoubledLessOne(U8(t, 1848))); // TabOptions.LocTetaProtDis
    SetU8(t, 1849, DoubledLessOne(U8(t, 1849))); // LocTetaProtPdj
    // 0 marks a missing index, which TabConverted then fills from the project's options.
    SetU8(t, 2231, IdxTempInter55(U8(t, 2231), 0));
    SetU8(t, 2306, 1);        // Couplage
    // DataComplementN/S.ProtCodeConstTKR: the makers of the devices' catalogue files.
    SetText(t, 2400, 6, MakerCodeOf(Text(t, 171, 13), U8(t, 133)));
    SetText(t, 2429, 6, MakerCodeOf(Text(t, 283, 13), U8(t, 168)));
    SetFlag(t, 2453, true);   // RecalculerMeA
    SetU8(t, 2464, 1);        // ASI_NbreMin
    // With a value above 0 the flag is switched on and the number at 554 becomes at least 1; a
    // number already given is kept.
    if (Above(F32(t, 550), 0.0f)) { // HorsData.ASI_Pkva
        if (U8(t, 554) == 0)
            SetU8(t, 554, 1);
        SetFlag(t, 555, true); // ASI_Oui
    }
    return t;
}

void TStep54To55::TabConverted(QByteArray& t, const QByteArray& oldOptions) const
{
    CompleteOptionsLocales(t, 1840, 2231, oldOptions);
}

QByteArray TStep54To55::Kan(const QByteArray& old) const
{
    // The 13-byte text at 144 gets a 31-byte field, so the bytes after it start at 175.
    QByteArray k = Carry(old, written.kan,
                         {{0, 0, 144}, {144, 144, 13}, {157, 175, 470}, {1085, 1147, 49}, {1135, 1196, 222}});
    CarryUnif(k, 645, old, 627);
    CarryImg(k, 869, old, 812);
    Set<std::int32_t>(k, 4, 0);
    SetU8(k, 1194, DoubledLessOne(U8(k, 1194)));
    SetU8(k, 1195, DoubledLessOne(U8(k, 1195)));
    // As in Tab, 0 leaves the index for KanConverted to fill.
    SetU8(k, 1317, IdxTempInter55(U8(k, 1317), 0));
    SetFlag(k, 1458, true); // RecalculerMeA
    return k;
}

void TStep54To55::KanConverted(QByteArray& k, const QByteArray& oldOptions) const
{
    CompleteOptionsLocales(k, 1186, 1317, oldOptions);
}

void TStep54To55::Harmonics(QByteArray& r, int contenuAt, int typeAt, int kAt, int loadedAt, int rateAt) const
{
    // The neutral load factor and the harmonic rate, new in 5.5, from the
    // harmonics rule of the active project window; without one both stay 0.
    float factor = 0.0f;
    bool loaded = Flag(r, loadedAt);
    int rate = 0;
    // `loaded` goes in with the record's present flag and is stored again just when the rule
    // succeeds; otherwise the flag keeps its old value.
    if (m_ctx.harmonics && m_ctx.harmonics(U8(r, contenuAt), U8(r, typeAt), factor, loaded, rate)) {
        Set(r, kAt, factor);
        SetFlag(r, loadedAt, loaded);
        // The clamp keeps a rate that does not fit one byte from wrapping round.
        SetU8(r, rateAt, std::uint8_t(std::clamp(rate, 0, 255)));
    } else {
        Set(r, kAt, 0.0f);
        SetU8(r, rateAt, 0);
    }
}

QByteArray TStep54To55::Cir(const QByteArray& old, const TAnsiCircuitLists& lists) const
{
    // Texts widen here: the 11 bytes at 163 get 31, so the next block starts at 194. The result
    // texts for 363, 394 and 425 and the eight from 784 on are left out of the list and carried
    // separately below.
    QByteArray c = Carry(old, written.cir,
                         {{0, 0, 163},     {163, 163, 11},    {174, 194, 169},   {382, 456, 328},
                          {814, 952, 12},  {827, 964, 24},    {852, 988, 38},    {1075, 1250, 8},
                          {1083, 1293, 113}, {1242, 1406, 21}, {1265, 1427, 125}, {1663, 1830, 181},
                          {1876, 2011, 46}, {1923, 2057, 103}});
    CarryUnif(c, 1026, old, 890);
    CarryImg(c, 1552, old, 1390);
    Set<std::int32_t>(c, 4, 0);
    // DataSais.ModeCir: kept when 1 to 3, else from the circuit it feeds or its upstream distribution.
    const std::uint8_t mode = U8(old, 95);
    if (mode < 1 || mode > 3) {
        std::uint8_t next = 1;
        bool found = false;
        // The first circuit whose text at 25 equals this one's at 574 gives its mode. The upstream
        // list is searched just when none matches, and there too the first match wins.
        if (lists.circuits && U8(old, 198) > 10) {
            const QString aval = Text(old, 574, 16);
            for (const QByteArray& other : *lists.circuits)
                if (!found && Text(other, 25, 16) == aval) {
                    next = U8(other, 95);
                    found = true;
                }
        }
        if (!found && lists.upstream) {
            const QString amont = Text(old, 9, 16);
            for (const QByteArray& d : *lists.upstream)
                if (!found && Text(d, lists.upstreamIsBoards ? 14 : 30, 16) == amont) {
                    next = U8(d, lists.upstreamIsBoards ? 556 : 338); // ModeTab or ModeKan
                    found = true;
                }
        }
        // Without the circuit list the mode is 1, even when an upstream record matched.
        SetU8(c, 95, lists.circuits ? next : 1);
    }
    SetZText(c, 112, 51, ZText(old, 112, 51));
    SetText(c, 2382, 11, SectionNorme(F32(c, 242))); // DataForc.SPH
    SetText(c, 2393, 11, SectionNorme(F32(c, 250))); // SN
    SetText(c, 2404, 11, SectionNorme(F32(c, 258))); // SPE
    SetText(c, 2415, 11, SectionNorme(F32(c, 996))); // DataHors.SectionMin
    if (I16(old, 73) > 0) { // DataSais.Longueur: the results of a cable of some length
        CarryInto(c, old, {{343, 363, 13}, {356, 394, 13}});
    } else {
        // With no length the two result texts are not carried either, and the number of cables,
        // which came with the block from 174, has to be cleared.
        Set<std::int16_t>(c, 361, 0); // DataResult.NbCab
    }
    CarryInto(c, old, {{369, 425, 13}});
    // Each 13-byte text goes into a 21-byte slot: 784 + 8 * 21 = 952, where the next carried block
    // begins.
    for (int k = 0; k < 8; ++k)
        CarryInto(c, old, {{710 + 13 * k, 784 + 21 * k, 13}}); // Textes.Texte
    if (F32(c, 718) == 0.0f)
        Set(c, 718, 1.0f);     // CtrlX2.kUtil
    SetFlag(c, 1004, true);    // DataHors.KSurCForce
    SetText(c, 2031, 13, QString(QChar(U8(old, 1908)))); // BlocAcadMoteur
    // The negated comparison also replaces a value that is not a number, which a plain test for a
    // small value would let through.
    if (!(F32(c, 2148) > 0.001f))
        Set(c, 2148, 1.0f);    // KDeclFus
    Harmonics(c, 57, 221, 2162, 220, 2166); // DataSais.CabContenu, .TypeHarmoniq, KNeuCharge, .IsNeCharge, TauxHarmo
    const std::uint8_t etat = U8(old, 437);
    // Circuits whose state is 2 or 16 are left out even when the user keeps the cables.
    const bool imported = m_keepCables && etat != 2 && etat != 16;
    SetFlag(c, 2432, imported); // IsImportV54
    if (imported) {
        std::uint8_t cabMode = U8(old, 175);
        // Mode 3 alone is translated. With 0 at 888 and no text at 356, "3G2.5" gives 1, while
        // "3x(1x95)" gives 4 because of its bracket. 2 at 888 counts just when no sign of mode 4
        // is present.
        if (cabMode == 3) {
            const std::uint8_t mem = U8(old, 888); // DataHors.MemCabPol
            cabMode = mem == 1 || !Text(old, 356, 13).isEmpty() || Text(old, 343, 13).contains(QLatin1Char('('))
                          ? 4
                          : mem == 2 ? 2 : 1;
        }
        const QString pe = Text(old, 369, 13);
        // Mode 1 becomes 2 when the text at 369 differs from the user's label, letter case aside.
        // If reading the label throws, it stays empty and the text then differs.
        if (cabMode == 1 && !pe.isEmpty()) {
            QString label;
            try {
                label = LabelOfFieldUSER(QStringLiteral("WRK"), QStringLiteral("LES"));
            } catch (const std::exception&) {
            }
            if (QLocale().toLower(pe) != QLocale().toLower(label))
                cabMode = 2;
        }
        SetU8(c, 195, cabMode);
        SetFlag(c, 238, true); // DataForc.NBCPHForce
        SetFlag(c, 241, true); // SPHForce
    }
    QString type = Text(c, 163, 31), country = Text(c, 2426, 6);
    // FindCable stands first in the test below, so the maker it remembers moves on even with no
    // project window open. `active` is filled just to learn whether there is one.
    TOptCalcul active{};
    // Found, the circuit keeps its type (the run's cable maker is the catalogue's); not found, and
    // with a project window to name it for, it is named with its temperature.
    if (!FindCable(type, country) && !type.isEmpty() && m_ctx.activeOptions && m_ctx.activeOptions(active)) {
        SetText(c, 2326, 6, m_fabricant); // CableCodeConstTKR
        SetText(c, 2426, 6, country.left(5));
        SetText(c, 163, 31, DesignationAvecTemperature(type, TempMaxCable(old, m_ctx.defaultNormeCode)));
    }
    SetFlag(c, 2158, Flag(old, 2024)); // IsVerifIcu
    Set(c, 2378, 1.0f);                // K52G
    // If the conversion throws, the byte at 2439 stays as it was and the rest of the circuit is
    // still converted.
    try {
        SetU8(c, 2439, std::uint8_t(TPuisStd::ConvertContenu(U8(old, 198), TContenu(U8(old, 57)), Text(c, 60, 13))));
    } catch (const std::exception&) {
    }
    // One forced field forces all six. The two flags set for a kept circuit count as well, so this
    // must come after them. Source differs: it sets the neutral and protective flags by their old
    // values.
    const int forces[] = {238, 241, 246, 249, 254, 257};
    bool anyForce = false;
    for (int at : forces)
        anyForce = anyForce || Flag(c, at);
    if (anyForce)
        for (int at : forces)
            SetFlag(c, at, true);
    // The device complement: the makers of the protection's and the switch's catalogue files.
    const std::uint8_t protBase = U8(c, 75);
    SetText(c, 1263, 6, MakerCodeOf(Text(c, 512, 13), protBase));
    SetText(c, 1273, 6, MakerCodeOf(Text(c, 525, 13), protBase));
    // Bases 6, 8 and 9 fix these settings by themselves. For the others the type of the second
    // device decides, and a type outside 19 and 22 to 35 leaves 1269 as it was.
    if (protBase == 6 || protBase == 8 || protBase == 9) {
        SetU8(c, 1269, 1); // CdeTechnologie: cde_TechnoIndus
        SetFlag(c, 1272, false);
        SetU8(c, 1270, protBase == 9 ? 1 : 2);
    } else {
        SetU8(c, 1270, 0);
        const std::uint8_t second = U8(c, 2005); // Appareil2Data.TypeAppareil2
        if (second == 19 || (second >= 22 && second <= 31))
            SetU8(c, 1269, 0);
        else if (second >= 32 && second <= 35)
            SetU8(c, 1269, 1);
    }
    // With the flag at 1991 set and no maker found for the switch, the protection's maker is
    // taken, so this must follow both MakerCodeOf calls. The two 6-byte ranges do not overlap,
    // which lets the record be copied into itself.
    if (Flag(c, 1991) && Text(c, 1273, 6).isEmpty())
        CarryInto(c, c, {{1263, 1273, 6}});
    return c;
}

// These records pass unchanged, cut to their 5.4 size.
QByteArray TStep54To55::Chem(const QByteArray& old) const { return old.left(read.chem); }

QByteArray TStep54To55::Indice(const QByteArray& old) const
{
    QByteArray r = Carry(old, written.indice, {{0, 0, read.indice}});
    Set<std::int32_t>(r, 4, 0);
    return r;
}

QByteArray TStep54To55::PrintParams(const QByteArray& old) const
{
    return AnsiPrintParams(old, written.printParams, 45, 13);
}

std::unique_ptr<TAnsiProjectFile> MakeFerFile54(TConverterContext ctx)
{
    // Each project file gets a step of its own, so the cable maker and the remembered searches of
    // one project do not reach another.
    return std::make_unique<TAnsiProjectFile>(std::make_shared<TStep54To55>(), std::move(ctx));
}

bool ConvertCfg54(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    TStep54To55 step;
    // Both flags are set, so no question is put even if `ctx` could ask one.
    step.Begin(true, true, ctx);
    return ConvertAnsiSettingsHead(image, autentic, step);
}

bool ReadNormeInfos54(QIODevice& file, TNormeInfos& out)
{
    return ReadAnsiNormeInfos(file, v54::kPreferencesAt, v54::kSourceNAt, TStep54To55(), out);
}

bool ConvertStyV6(int version, const QString& fileName, QString* error, QStringList* notes)
{
    // The new size is 737 + 9 * 701 = 7046, the old one 681 + 9 * 611 = 6180. The nine sub-items
    // fill the record to its end in both.
    return ConvertAnsiStyleFile(version, 6, fileName, 6180, 7046, [](const QByteArray& old, QString&) {
        QByteArray n = Carry(old, 7046,
                             {{0, 0, 242},    {242, 242, 76},  {318, 350, 1},   {319, 351, 11}, {330, 382, 5},
                              {335, 387, 4},  {339, 391, 206}, {545, 601, 28},  {578, 634, 10}, {588, 644, 93}});
        SetU8(n, 318, 2);
        for (int at : {597, 599})
            SetU8(n, at, 2);
        const std::uint8_t a = U8(old, 573), b = U8(old, 575);
        // 0 is not converted but replaced by 1, here and for `b`.
        SetU8(n, 629, a != 0 ? DoubledLessOne(a) : 1);
        SetU8(n, 630, U8(old, 574));
        SetU8(n, 631, b != 0 ? DoubledLessOne(b) : 1);
        // The second pair repeats the first, so it must be set after 630 and 631.
        SetU8(n, 632, U8(n, 630));
        SetU8(n, 633, U8(n, 631));
        // The cap keeps the loop inside both records. The count byte itself is carried as it was,
        // from 588 to 644, and sub-items beyond the count are not carried.
        const int count = std::min<int>(U8(old, 588), 9);
        for (int i = 0; i < count; ++i) {
            const int from = 681 + 611 * i, to = 737 + 701 * i;
            CarryInto(n, old, {{from, to, 82},        {from + 82, to + 82, 11},   {from + 93, to + 113, 3},
                               {from + 96, to + 116, 4}, {from + 100, to + 120, 2}, {from + 102, to + 123, 39},
                               {from + 141, to + 162, 51}, {from + 192, to + 213, 37}, {from + 333, to + 418, 1},
                               {from + 607, to + 697, 4}});
            // The eight texts take 21-byte slots as in Cir and end at 250 + 168 = 418. The image
            // goes to 419 and ends at 697, where the last four bytes of the sub-item follow.
            for (int k = 0; k < 8; ++k)
                CarryInto(n, old, {{from + 229 + 13 * k, to + 250 + 21 * k, 13}});
            CarryImg(n, to + 419, old, from + 334);
        }
        return n;
    }, error, notes);
}
bool ReadNormeInfos53(QIODevice& file, TNormeInfos& out)
{
    return ReadAnsiNormeInfos(file, 4677, 2213, 7360, 3390, 196, 42, out);
}

bool ConvertSchmTypV5(QIODevice& source, QIODevice& dest)
{
    // The bodies go through a newly built step, so no cable maker is left from an earlier project.
    return ConvertAnsiBlockBodies(source, dest, TStep54To55(), 3195, 4100, -1);
}

} // namespace fer
