/*
 * Turns the records of a 5.5 project into those of 5.6. Each record method of the step builds a
 * new record by copying byte ranges, given as {from, to, length}, and then fills the fields that
 * the ranges leave out, so the copy has to come first. The constructor gives the step the sizes
 * and places of both versions, and the functions at the end hand such a step to the shared readers
 * and converters of projects, settings and diagram blocks. Apart from the old record, the language
 * in AppLanguage decides the countries written into addresses.
 */
#include "converters/v55/conv55to56.h"

#include "converters/ansi_record.h"
#include "converters/ansi_style_file.h"
#include "converters/v55/layout55.h"
#include "converters/v56/layout56.h"
#include "helpers/language_module.h"
#include "services/app_language.h"

#include <QFileInfo>

namespace fer {

using namespace ansi;

namespace {

constexpr int kCountry = 41; // a text of 40 characters

// An address of 5.5 into one of 5.6, its country given.
void CarryCoord(QByteArray& out, int to, const QByteArray& old, int from, const QString& country)
{
    // The country takes 41 bytes after the first 216, so what follows moves up by 41: the part at
    // 216 goes to 257 and the last text from 319 to 360. An address thus grows from 807 to 848
    // bytes.
    CarryInto(out, old, {{from, to, 216}, {from + 216, to + 257, 103}});
    SetText(out, to + 216, kCountry, country.left(40));
    SetZText(out, to + 360, 488, ZText(old, from + 319, 488));
}

} // namespace

QString InterfaceLanguageName()
{
    // An empty code counts as French, and so does one that the table lacks or lists without a
    // locale.
    const QString code = AppLanguage.isEmpty() ? QStringLiteral("FRA") : AppLanguage;
    int count = 0;
    const TLanguageEntry* table = LanguageTable(count);
    for (int i = 0; i < count; ++i)
        if (code.compare(QLatin1String(table[i].ext), Qt::CaseInsensitive) == 0 && *table[i].locale)
            return LanguageDisplayName(QLatin1String(table[i].locale)).left(100);
    return LanguageDisplayName(QStringLiteral("fr_FR")).left(100);
}

QString CountryOfLanguageName(const QString& name)
{
    // "English (United Kingdom)" gives "United Kingdom"; a name without a parenthesis is returned
    // whole.
    QString t = name.left(40);
    const int open = int(t.indexOf(QLatin1Char('(')));
    if (open < 0)
        return t;
    t = t.mid(open + 1);
    if (t.size() > 1)
        t.chop(1);
    return t;
}

QString TransformerCatalogueOf(const QString& fichierSource)
{
    QString catalogue = QFileInfo(fichierSource.trimmed()).completeBaseName().left(60);
    if (catalogue.isEmpty())
        catalogue = fichierSource.trimmed().left(60);
    // The position in the joined names, counted from 1, picks the standard: DRY95 is found at 1
    // and SEC95 at 6, the oil types from 11 on, and 0 means no match and no suffix. "huile95.ztr"
    // becomes "huile95 NFC 52 112". An empty name would match at 1, so Source tests for a blank
    // one first.
    const int p = int(QStringLiteral("DRY95SEC95HUILE95OIL95UTE95").indexOf(catalogue.toUpper())) + 1;
    if (p >= 1 && p <= 10)
        catalogue += QStringLiteral(" NFC 52 115");
    else if (p > 10)
        catalogue += QStringLiteral(" NFC 52 112");
    return catalogue.left(60);
}

TStep55To56::TStep55To56()
{
    name = "TFerFile55";
    fromRevision = 5;
    toRevision = 6;
    read = v55::Sizes55();
    written = v56::Sizes56();
    oldPlaces = v55::Places55();
    newPlaces = v56::Places56();
}

QByteArray TStep55To56::Infos(const QByteArray& old) const
{
    QByteArray n = Carry(old, written.infos, {{0, 0, 242}, {4277, 5330, 318}});
    const QString country = CountryOfLanguageName(InterfaceLanguageName());
    SetText(n, 242 + 216, kCountry, country); // the project's location: its country alone
    // The last address goes from 3470 to 4482 and ends at 5330, just where the carried tail of 318
    // bytes begins.
    const int from[] = {242, 1049, 1856, 2663, 3470};
    for (int k = 0; k < 5; ++k)
        CarryCoord(n, 1090 + v55::kCoord56 * k, old, from[k], country);
    return n;
}

QByteArray TStep55To56::Config(const QByteArray& old, bool) const
{
    QByteArray p = Carry(old, written.prefs,
                         {{0, 0, 33},       {44, 41, 285},     {339, 334, 311},   {912, 645, 1},
                          {650, 651, 20},   {670, 672, 4},     {674, 676, 238},   {913, 914, 3},
                          {920, 925, 380},  {1300, 1313, 41},  {2159, 2210, 57},  {2216, 2268, 171},
                          {2387, 2440, 9},  {2396, 2457, 21},  {2427, 2486, 180}, {2618, 2674, 75},
                          {2704, 2757, 2},  {2723, 2767, 40}});
    // These four bytes lie between the ranges carried to 645 and 651, so no old value reaches
    // them.
    for (int at = 646; at <= 649; ++at) // the grid shows marks, phases, poles and other data
        SetFlag(p, at, true);
    CarryCoord(p, 1354, old, 1341, InterfaceLanguageName().left(40));
    return p;
}

QByteArray TStep55To56::OptCalc(const QByteArray& old, bool) const
{
    QByteArray o = Carry(old, written.optCalc,
                         {{26, 0, 29}, {70, 37, 22}, {106, 67, 25}, {139, 102, 251}, {398, 361, 46}, {444, 407, 48}});
    SetFlag(o, 92, true);  // OptCalc.IsVerifIcu
    SetFlag(o, 93, false); // OptCalc.TransfertTypCalcCir
    return o;
}

QByteArray TStep55To56::Source(const QByteArray& old) const
{
    QByteArray s = Carry(old, written.source, {{0, 0, 4086}});
    Set<std::int32_t>(s, 4086, 20000); // UnQ
    const QString fichier = Text(s, 43, 13);
    if (!fichier.trimmed().isEmpty() && U8(s, 41) == 1) {
        // The catalogue comes from the old file name, which has to be read before the fixed name
        // replaces it at 43.
        const QString catalogue = TransformerCatalogueOf(fichier);
        SetText(s, 4120, 61, catalogue);
        SetText(s, 43, 13, QStringLiteral("Tra14.ztr"));
        SetText(s, 4181, 61, catalogue);
        Set(s, 4299, I16(s, 19)); // UVideTransfo := UaVide
    }
    return s;
}

QByteArray TStep55To56::Tab(const QByteArray& old) const
{
    QByteArray t = Carry(old, written.tab, {{0, 0, 2453}, {2453, 3065, 14}});
    // A board with a count above zero needs a minimum of at least 1; a count of zero leaves the
    // minimum as it was.
    if (U8(t, 554) != 0 && U8(t, 3076) == 0) // HorsData.ASI_Nbre, ASI_NbreMin
        SetU8(t, 3076, 1);
    SetU8(t, 3079, 2); // CaractSource
    return t;
}

QByteArray TStep55To56::Kan(const QByteArray& old) const { return Carry(old, written.kan, {{0, 0, read.kan}}); }

QByteArray TStep55To56::Cir(const QByteArray& old, const TAnsiCircuitLists&) const
{
    // 306 bytes are inserted at 1293, so later fields move up by as much; the flags below are read
    // from the old record at their 5.5 offsets. One flag unset is enough to make the circuit
    // partial.
    QByteArray c = Carry(old, written.cir, {{0, 0, 1293}, {1293, 1599, 1208}});
    // IsCalcSI, IsCalcDU, IsCalcCI, IsCalcCC, then IsVerifIcu.
    const bool complete = Flag(old, 2077) && Flag(old, 2078) && Flag(old, 2079) && Flag(old, 2080) && Flag(old, 2158);
    SetU8(c, 2807, complete ? 0 : 1); // CirCalcule: tc_Complet or tc_Partiel
    SetFlag(c, 3006, true);           // UsePStd
    return c;
}

QByteArray TStep55To56::Chem(const QByteArray& old) const { return Carry(old, written.chem, {{0, 0, read.chem}}); }

QByteArray TStep55To56::Indice(const QByteArray& old) const
{
    // Copied whole at unchanged offsets, as for busbar trunking, so any room 5.6 adds lies at the
    // end.
    return Carry(old, written.indice, {{0, 0, read.indice}});
}

QByteArray TStep55To56::PrintParams(const QByteArray& old) const
{
    return AnsiPrintParams(old, written.printParams, 46, 26);
}

std::unique_ptr<TAnsiProjectFile> MakeFerFile55(TConverterContext ctx)
{
    return std::make_unique<TAnsiProjectFile>(std::make_shared<TStep55To56>(), std::move(ctx));
}

bool ConvertCfg55(QByteArray& image, TCertify& autentic, const TConverterContext&)
{
    return ConvertAnsiSettingsHead(image, autentic, TStep55To56());
}

bool ReadNormeInfos55(QIODevice& file, TNormeInfos& out)
{
    return ReadAnsiNormeInfos(file, v55::kPreferencesAt, v55::kSourceNAt, TStep55To56(), out);
}

bool ConvertStyV7(int version, const QString& fileName, QString* error, QStringList* notes)
{
    return ConvertAnsiStyleFile(version, 7, fileName, 7046, 7056, [](const QByteArray& old, QString& note) {
        // The count is tested in the old record, since the ten bytes inserted at 514 move it to
        // 654. Nine circuits still pass; with ten the empty result goes back with its note.
        if (U8(old, 644) > 9) {
            note = QStringLiteral("Style %1 ignoré : %2 circuits pour 9 places").arg(Text(old, 1, 37)).arg(U8(old, 644));
            return QByteArray();
        }
        QByteArray n = Carry(old, 7056, {{0, 0, 514}, {514, 524, 7046 - 514}});
        for (int i = 0; i < 10; ++i)
            SetU8(n, 514 + i, 1);
        return n;
    }, error, notes);
}
bool ConvertSchmTypV6(QIODevice& source, QIODevice& dest)
{
    return ConvertAnsiBlockBodies(source, dest, TStep55To56(), 4100, 4313, 1026);
}

} // namespace fer
