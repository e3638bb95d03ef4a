/*
 * Rewrites the records of a 5.6 project in the 5.7 layout. The constructor sets the sizes and
 * places of both layouts; the record methods then have Carry copy runs of bytes, each given as old
 * place, new place and length, and fill in fields that 5.7 adds. SourceMarked and CirMarked work
 * on records already in the 5.7 layout, so their places are the new ones. Begin has to run before
 * OptCalc if the program's own options are to be found, because it stores the context that OptCalc
 * asks.
 */
#include "converters/v56/conv56to57.h"

#include "converters/ansi_record.h"
#include "converters/ansi_style_file.h"
#include "converters/v56/layout56.h"
#include "records/rec_source.h"
#include "records/shared_enums.h"

namespace fer {

using namespace ansi;

namespace {

// Column widths of 32 bits become widths of 16 bits, the first old one unused.
void NarrowWidths(QByteArray& out, int to, int count, const QByteArray& old, int from)
{
    // New column i comes from old column i + 1: with from at 470, column 0 is read at 474. A width
    // above 65535 would lose its high bits.
    for (int i = 0; i < count; ++i)
        Set<std::uint16_t>(out, to + 2 * i, std::uint16_t(Get<std::uint32_t>(old, from + 4 * (i + 1))));
}

} // namespace

TStep56To57::TStep56To57()
{
    name = "TFerFile56";
    fromRevision = 6;
    toRevision = 7;
    read = v56::Sizes56();
    written = v56::Sizes57();
    oldPlaces = v56::Places56();
    newPlaces = v56::Places57();
}

void TStep56To57::Begin(bool, bool, const TConverterContext& ctx) { m_ctx = ctx; }

QByteArray TStep56To57::Infos(const QByteArray& old) const { return Carry(old, written.infos, {{0, 0, read.infos}}); }

QByteArray TStep56To57::Config(const QByteArray& old, bool) const
{
    // The hole from 470 to 562 is 23 old widths of 4 bytes, written below as 22 widths of 2 bytes.
    // The last run ends at 1313 + 1502 = 2815 in the old record and at 1219 + 1502 = 2721 in the
    // new one, which are the two record sizes.
    QByteArray p = Carry(old, written.prefs,
                         {{0, 0, 33}, {41, 41, 429}, {562, 524, 253}, {907, 813, 398}, {1313, 1219, 1502}});
    NarrowWidths(p, 470, 22, old, 470);
    NarrowWidths(p, 777, 18, old, 815);
    // Has to follow Carry, whose run from 907 also lands on 813 and would otherwise leave old
    // bytes here.
    Set<std::int32_t>(p, 813, 0); // hidden route-grid columns
    return p;
}

QByteArray TStep56To57::OptCalc(const QByteArray& old, bool isAfr) const
{
    QByteArray o = Carry(old, written.optCalc, {{0, 0, 102}, {297, 744, 4}, {353, 748, 102}});
    SetFlag(o, 92, true);  // OptCalc.IsVerifIcu
    SetFlag(o, 93, false); // OptCalc.TransfertTypCalcCir
    // Each 13-byte name moves to the start of a 26-byte slot: for k = 1, from 115 to 128. The
    // fourteen slots end at 466, where those of the next loop begin; the 13 old bytes at 284 are
    // not carried.
    for (int k = 0; k < 14; ++k)
        CarryInto(o, old, {{102 + 13 * k, 102 + 26 * k, 13}});
    for (int k = 0; k < 4; ++k)
        CarryInto(o, old, {{301 + 13 * k, 466 + 26 * k, 13}});
    TOptCalcul program{};
    // If isAfr is false or the context yields no options, these four names are not written. Each
    // text is cut to one character less than its slot has bytes.
    if (isAfr && m_ctx.activeOptions && m_ctx.activeOptions(program)) {
        SetText(o, 570, 26, program.NameCons.GeFichier.text().left(25));
        SetText(o, 596, 26, program.NameCons.TrFichier.text().left(25));
        SetText(o, 622, 61, program.NameCons.CatalogueTransfo.text().left(60));
        SetText(o, 683, 61, program.NameCons.ClConsoFichier.text().left(60));
    }
    SetU8(o, 858, 0);   // OptBilanPuis.TypeCalculBP
    SetU8(o, 859, 30);  // DispoBP
    SetU8(o, 860, 0);   // TypeCoefSimult
    Set(o, 861, 1.0f);  // DefaultkFoist
    SetU8(o, 865, 0);   // UniteBilan
    return o;
}

QByteArray TStep56To57::Source(const QByteArray& old) const
{
    // Two names widen from 13 to 26 bytes, so the lock at 3372 arrives at 3398. The byte at 3406
    // is left out of the runs because it becomes a 4-byte float at 3432, which shifts the rest by
    // 29 in all.
    QByteArray s = Carry(old, written.source,
                         {{0, 0, 43}, {43, 43, 13}, {56, 69, 19}, {75, 88, 13}, {88, 114, 3318}, {3407, 3436, 894}});
    Set(s, 3432, float(U8(old, 3406))); // RatioIn
    const float uccOuXd = F32(old, 56);
    Set(s, 4330, uccOuXd);              // XSubt
    Set(s, 4335, 0.8f);                 // CosPhi
    // Read from the new record, where 82 is the old place 69. For a multi-core link the text at
    // 3532, the protective conductor's designation, decides between MULTI and MULTI_et_T; link
    // types not tested here keep UNI_Trefle.
    const auto link = TLiaison(U8(s, 82));
    TModePol mode = TModePol::UNI_Trefle;
    if (link == TLiaison::tlCEP)
        mode = TModePol::mCEP;
    else if (link == TLiaison::tlCableMulti)
        mode = Text(s, 3532, 31).trimmed().isEmpty() ? TModePol::MULTI : TModePol::MULTI_et_T;
    SetU8(s, 4339, std::uint8_t(mode));
    Set(s, 4340, uccOuXd); // Xd
    return s;
}

void TStep56To57::SourceMarked(QByteArray& s) const { RebuildLinkDesignations(s, v56::LinkPlaces57()); }

QByteArray TStep56To57::Tab(const QByteArray& old) const
{
    // The places in newPlaces have to agree with these runs: tabErrone goes from 557 to 583 and
    // tabRecalculer from 3065 to 3051. Old bytes between two runs, such as the 13 at 1911, are
    // dropped.
    QByteArray t = Carry(old, written.tab,
                         {{0, 0, 171},     {171, 171, 13},   {184, 197, 99},   {283, 296, 13},  {296, 322, 439},
                          {735, 761, 13},  {748, 787, 36},   {784, 823, 13},   {797, 849, 1114}, {1924, 1963, 7},
                          {1944, 1970, 102}, {2078, 2072, 117}, {2199, 2189, 14}, {2217, 2203, 1234}});
    Set<std::int32_t>(t, 4, 0);  // DebR.LibreS
    SetFlag(t, 3485, true);      // IsRaccToLEP
    Set(t, 3587, 30.0f);         // Disponibilite
    SetFlag(t, 3591, true);      // SJBAdjusted
    return t;
}

QByteArray TStep56To57::Kan(const QByteArray& old) const
{
    QByteArray k = Carry(old, written.kan, {{0, 0, 130}, {130, 130, 13}, {143, 156, 1323}});
    Set<std::int32_t>(k, 4, 0);
    SetU8(k, 1479, 1);        // TypeReseau: tr_Norme
    SetFlag(k, 1528, true);   // IsRaccToLEP
    Set(k, 1627, 30.0f);      // Disponibilite
    SetFlag(k, 1631, true);   // SJBAdjusted
    return k;
}

QByteArray TStep56To57::Cir(const QByteArray& old, const TAnsiCircuitLists&) const
{
    // The 18 bytes opened at 218 take the receiver factors. Their old places 714, 718 and 1009 lie
    // between the runs, so they are read from the old record below. As a check on the shifts,
    // cirRepAval at 648 is 110 bytes into the run from 538 and lands on 582 + 110 = 692.
    QByteArray c = Carry(old, written.cir,
                         {{0, 0, 218},      {218, 236, 294},  {512, 530, 13},   {525, 556, 13},
                          {538, 582, 176},  {722, 758, 287},  {1013, 1045, 1123}, {2148, 2168, 133},
                          {2297, 2301, 1},  {2311, 2302, 697}});
    Set<std::int32_t>(c, 4, 0);
    SetZText(c, 112, 51, ZText(old, 112, 51)); // DataSais.zDesiCir
    Set(c, 218, F32(old, 718));  // DataSais.kUtil from CtrlX2
    Set(c, 222, F32(old, 1009)); // DataSais.KFoison from DataHors
    Set(c, 228, 1.0f);           // DataSais.KSimult
    Set(c, 232, F32(old, 714));  // DataSais.CosPhi from CtrlX2
    return c;
}

void TStep56To57::CirMarked(QByteArray& c) const
{
    const TAnsiPlaces& P = newPlaces;
    const std::uint8_t etat = U8(c, P.cirEtat);
    const auto mode = TModePol(U8(c, P.cirCabMode));
    if (!Flag(c, P.cirVerrou) || etat == 2 || etat == 16 || (mode != TModePol::MULTI && mode != TModePol::MULTI_et_T))
        return;
    // A multi-core cable keeps its conductors only: "<type> 4G2.5" becomes "4G2.5".
    constexpr int kCable = 381;
    const QString cable = Text(c, kCable, 31);
    // Without a space lastIndexOf gives -1, so the cut starts at 0 and the whole text stays.
    SetText(c, kCable, 31, cable.mid(int(cable.lastIndexOf(QLatin1Char(' '))) + 1).left(30));
}

QByteArray TStep56To57::Chem(const QByteArray& old) const
{
    QByteArray r = Carry(old, written.chem, {{0, 0, 53}, {53, 53, 13}, {66, 79, 90}});
    Set<std::int32_t>(r, 4, 0);
    return r;
}

QByteArray TStep56To57::Indice(const QByteArray& old) const { return Carry(old, written.indice, {{0, 0, read.indice}}); }

QByteArray TStep56To57::PrintParams(const QByteArray& old) const { return AnsiPrintParams(old, written.printParams, 46, 26); }

std::unique_ptr<TAnsiProjectFile> MakeFerFile56(TConverterContext ctx)
{
    return std::make_unique<TAnsiProjectFile>(std::make_shared<TStep56To57>(), std::move(ctx));
}

bool ConvertCfg56(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    TStep56To57 step;
    step.Begin(false, false, ctx);
    return ConvertAnsiSettingsHead(image, autentic, step);
}

bool ReadNormeInfos56(QIODevice& file, TNormeInfos& out)
{
    return ReadAnsiNormeInfos(file, v56::kPreferencesAt, v56::kSourceNAt, TStep56To57(), out);
}

bool ConvertStyV8(int version, const QString& fileName, QString* error, QStringList* notes)
{
    return ConvertAnsiStyleFile(version, 8, fileName, 7056, 7578, [](const QByteArray& old, QString& note) {
        const int count = U8(old, 654);
        // Nine circuits fill both record sizes exactly: 747 + 9 * 701 = 7056 and 747 + 9 * 759 =
        // 7578.
        if (count > 9) {
            note = QStringLiteral("Style %1 ignoré : %2 circuits pour 9 places").arg(Text(old, 1, 37)).arg(count);
            return QByteArray();
        }
        QByteArray n = Carry(old, 7578, {{0, 0, 747}});
        for (int i = 0; i < count; ++i) {
            const int from = 747 + 701 * i, to = 747 + 759 * i;
            // Within a slot 4 bytes open at 123 and three 13-byte names get 31 bytes each, 58 more
            // in all. The second circuit, i = 1, goes from 1448 to 1506.
            CarryInto(n, old, {{from, to, 123},         {from + 123, to + 127, 13}, {from + 136, to + 158, 13},
                               {from + 149, to + 189, 13}, {from + 162, to + 220, 51}, {from + 213, to + 271, 205},
                               {from + 418, to + 476, 1},  {from + 419, to + 477, 278}, {from + 697, to + 755, 4}});
        }
        return n;
    }, error, notes);
}
bool ConvertSchmTypV7(QIODevice& source, QIODevice& dest)
{
    return ConvertAnsiBlockBodies(source, dest, TStep56To57(), 4313, 4410, 1058);
}

} // namespace fer
