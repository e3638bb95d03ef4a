// Projects of 5.0/5.1 and 5.2/5.3: the reader of their files (chunks, index,
// damaged records and the questions asked about them) and the rewriting of
// their records in the layouts of 5.2 and 5.4.
#include "converters/v51/block_file51.h"
#include "converters/v51/fer_file51.h"
#include "converters/side_file_steps.h"
#include "converters/v53/fer_file53.h"
#include "converters/v53/style_steps53.h"
#include "records/fixed_part.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace fer;

namespace {

// Builds 5.1 projects, typical blocks and style files in memory, converts them and reads fields
// back out of the resulting bytes. Raw and At are the two directions: Raw turns a packed record
// into bytes, At copies a record out of bytes at an offset. A TFile51 collects records and chunks,
// and Bytes() lays them out as a project, which TFerFile51 rewrites as 5.2 and TFerFile53 then as
// 5.4. TAsked supplies the reader's callbacks, so that a test can choose the answer to a question
// and count the messages. Expected offsets are sums of record sizes and depend on the order in
// which the converter writes the kinds of record.
template <class T>
QByteArray Raw(const T& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}

// Copies the bytes out instead of casting the pointer, because a record in a file need not be
// aligned for T. There is no bounds check: at + sizeof(T) must lie within b, and T must be
// trivially copyable.
template <class T>
T At(const QByteArray& b, qint64 at)
{
    T r{};
    std::memcpy(&r, b.constData() + at, sizeof r);
    return r;
}

// Serves records and index entries alike, since both begin with the same fields. In a record
// `libre` is the free link, with 0 for a live one; in an index entry it carries the file offset of
// the record.
template <class D>
void Head(D& d, std::uint8_t code, std::int32_t libre = 0)
{
    std::memcpy(&d.Signature, "$DR$", 4);
    d.LibreS = libre;
    d.tRec = code;
}

// A live circuit, code 1, with factors of 1 so that products of them stay neutral. An empty `jdb`
// means the circuit is fed from the board itself; a test that gives one gets a circuit fed from a
// busbar.
l51::TRecCir Cir51(const char* rep, const char* tabAmont = "TGBT", const char* jdb = "")
{
    l51::TRecCir c{};
    Head(c.DebR, 1);
    SetPText(c.DataSais.RepCir, rep);
    SetPText(c.DataSais.TabAmont, tabAmont);
    SetPText(c.DataSais.JdbAmont, jdb);
    c.DataSais.TypRecepteur = 1;
    c.DataSais.KT = c.DataSais.KN = c.DataSais.KexP = 1.0f;
    c.DataHors.KDesequil = 1.0f;
    return c;
}

l51::TRecTab Tab51(const char* rep, std::uint8_t code = 26)
{
    l51::TRecTab t{};
    Head(t.DebR, code);
    SetPText(t.TabData.RepTab, rep);
    return t;
}

// A 5.1 project file: header, fixed part, records, then chunks.
struct TFile51 {
    std::uint8_t revision = 1;
    // The supplies are not records of the list: Bytes() writes them in the fixed part, normal
    // before backup. A test may change them until it calls Bytes().
    l51::TRecSource normal{}, backup{};
    l51::TPreferencesAfr prefs{};
    l51::TOptCalcul options{};
    QByteArray records, chunks;

    TFile51()
    {
        // Boards name their supply by these references in CircAmontN and CircAmontS, so tests that
        // feed a board from a supply rely on them.
        SetPText(normal.Repere, "TR1");
        SetPText(backup.Repere, "GE1");
    }
    // Returns the record's absolute offset, taken before the append, ready to be put into an index
    // entry. It stays valid when more records or chunks are added, since those only come after it.
    template <class T>
    qint64 Add(const T& r)
    {
        const qint64 at = l51::kFirstItemAt + records.size();
        records.append(Raw(r));
        return at;
    }
    QByteArray Bytes() const
    {
        TCertify h{};
        h.Signature = fixedpart::kSignatureKW5;
        h.Version = 5;
        h.Revision = revision;
        h.OrgVersion = 5;
        h.OrgRevision = revision;
        // The parts up to the backup supply must add up to l51::kFirstItemAt, because Add counts
        // its offsets from there.
        QByteArray out = Raw(h);
        out.append(QByteArray(sizeof(l51::TInfoAfr), '\0'));
        out.append(Raw(prefs));
        out.append(Raw(options));
        out.append(Raw(normal));
        out.append(Raw(backup));
        out.append(records);
        out.append(chunks);
        return out;
    }
};

// The trailer follows its data: three letters, a zero, then a length that counts the data and the
// 8 bytes of the trailer, so "cuts" gives 12. A nonzero `length` is written in its place, which
// lets a test make a damaged trailer.
void AppendLength(QByteArray& out, const char* tag, const QByteArray& data, std::uint32_t length = 0)
{
    out.append(data);
    out.append(tag, 3);
    out.append('\0');
    const std::uint32_t v = length ? length : std::uint32_t(data.size() + 8);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

struct TAsked {
    QStringList questions, notes;
    // The question is whether to give up opening the project, so false means go on.
    bool answer = false;
    // Both callbacks hold a pointer to this object, so it must outlive the reader that gets the
    // context.
    TConverterContext Context()
    {
        TConverterContext ctx;
        ctx.ask = [this](const QString& q) {
            questions << q;
            return answer;
        };
        ctx.warn = [this](const QString& m) { notes << m; };
        return ctx;
    }
};

// Circuits() gives raw blocks still in the 5.1 layout, which is why they are read here as l51
// records.
QStringList CircuitNames51(const TEarlyProjectFile& f)
{
    QStringList names;
    for (const QByteArray& b : f.Circuits())
        names << QString::fromLatin1(PText(At<l51::TRecCir>(b, 0).DataSais.RepCir));
    return names;
}

} // namespace

TEST(EarlyReader, CircuitsFedFromABusbarComeAfterTheOthersEachInFileOrder)
{
    TFile51 f;
    f.Add(Cir51("C1"));
    // The third argument is the busbar; J1 and J2 alternate with the others so that a plain file
    // order would fail. C1, J1, C2, J2 has to become C1, C2, J1, J2, with the order inside each
    // group kept.
    f.Add(Cir51("J1", "TGBT", "JDB"));
    f.Add(Cir51("C2"));
    f.Add(Cir51("J2", "TGBT", "JDB"));
    TFerFile51 r{TConverterContext{}};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    EXPECT_EQ(CircuitNames51(r), (QStringList{"C1", "C2", "J1", "J2"}));
}

TEST(EarlyReader, FreeSlotsAreSkippedInFileOrderAndTheIndexIsFollowedWhenPresent)
{
    TFile51 f;
    const qint64 a = f.Add(Cir51("C1"));
    auto freed = Cir51("FREE");
    // 0x81 is the circuit code 1 with its high bit set, the mark of a freed slot. The next circuit
    // is free for the other reason, a nonzero link.
    freed.DebR.tRec = 0x81;
    f.Add(freed);
    auto linked = Cir51("LINK");
    linked.DebR.LibreS = 77;
    f.Add(linked);
    const qint64 b = f.Add(Cir51("C2"));
    {
        TFerFile51 r{TConverterContext{}};
        ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
        EXPECT_EQ(CircuitNames51(r), (QStringList{"C1", "C2"}));
    }
    // An index naming C2 then C1, with a freed entry between them.
    QByteArray index;
    l51::TDebRec e{};
    // In an index entry the link field is the record's position, so here a nonzero value does not
    // mean free; a freed entry is told by its code.
    Head(e, 1, std::int32_t(b));
    index.append(Raw(e));
    Head(e, 0x81, std::int32_t(a));
    index.append(Raw(e));
    Head(e, 1, std::int32_t(a));
    index.append(Raw(e));
    AppendLength(f.chunks, "xdI", index);
    TFerFile51 r{TConverterContext{}};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    EXPECT_EQ(CircuitNames51(r), (QStringList{"C2", "C1"}));
}

TEST(EarlyReader, AnUnreadableRecordIsAskedAboutAndASecondPassReadsAtMostOnceMore)
{
    TFile51 f;
    f.Add(Cir51("C1"));
    // Forty bytes without a "$DR$" head, and no later head to go on from, so the reader cannot
    // find its place again by itself and has to ask.
    f.records.append(QByteArray(40, 'x')); // no record, no signature after it
    AppendLength(f.chunks, "QMI", QByteArray(47, '\1'));
    struct Case {
        bool answer;
        bool loaded;
        int questions;
        int passes;
    };
    // Answering false lets the reading go on: each of the two passes asks once, and the file still
    // loads. Answering true gives up at the first question, so there is one pass and the load
    // fails.
    for (const Case c : {Case{false, true, 2, 2}, Case{true, false, 1, 1}}) {
        TAsked asked;
        asked.answer = c.answer;
        TFerFile51 r{asked.Context()};
        // The question shows the bare file name without its folder, as the expected text below has
        // it.
        r.SetOriginalFileName("/p/Old.afr");
        EXPECT_EQ(r.LoadFromBytes(f.Bytes()), c.loaded);
        EXPECT_EQ(asked.questions.size(), c.questions) << c.answer;
        EXPECT_EQ(r.Passes(), c.passes);
        ASSERT_FALSE(asked.questions.isEmpty());
        EXPECT_EQ(asked.questions[0], "Erreur de lecture de l'affaire Old.afr\nAbandonner l'ouverture de l'affaire ?");
        if (c.loaded)
            EXPECT_EQ(CircuitNames51(r), QStringList{"C1"}); // what was read is kept
        else
            EXPECT_TRUE(asked.notes.contains("Erreur de flux"));
    }
}

TEST(EarlyReader, ARecordFoundAgainAfterADamagedIndexEntryIsKeptOnceByReference)
{
    TFile51 f;
    const qint64 a = f.Add(Cir51("C1"));
    const qint64 b = f.Add(Cir51("C2"));
    f.Add(Cir51("c2")); // the same reference in other letters: dropped when the reading resynchronised
    QByteArray index;
    l51::TDebRec e{};
    Head(e, 1, std::int32_t(a));
    index.append(Raw(e));
    // The offset is right and only the type is wrong, so the reader can find C2 there by its
    // signature without asking anything.
    Head(e, 99, std::int32_t(b)); // a type of no record: found again by its signature
    index.append(Raw(e));
    // Points straight at "c2", since records lie end to end and this one starts one circuit after
    // C2.
    Head(e, 1, std::int32_t(b + sizeof(l51::TRecCir)));
    index.append(Raw(e));
    AppendLength(f.chunks, "xdI", index);
    TAsked asked;
    TFerFile51 r{asked.Context()};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    EXPECT_TRUE(r.Resynchronised());
    EXPECT_TRUE(asked.questions.isEmpty());
    const QByteArray out = r.ConvertedBytes(false, false);
    const qint64 first = l53::kFirstItemAt;
    // Two circuits remain of three, which shows that "c2" was dropped as the same reference as C2.
    // After them comes one chunk of 58 bytes with its 8-byte trailer; the index is not written
    // back.
    EXPECT_EQ(out.size() - first, 2 * qint64(sizeof(l53::TRecCir)) + 58 + 8);
    EXPECT_EQ(PText(At<l53::TRecCir>(out, first + sizeof(l53::TRecCir)).DataSais.RepCir), "C2");
}

TEST(EarlyReader, ADamagedChunkAreaDropsTheIndexWithOneMessage)
{
    TFile51 f;
    const qint64 a = f.Add(Cir51("C1"));
    f.Add(Cir51("C2"));
    QByteArray index;
    l51::TDebRec e{};
    // The index alone would give C1 and leave out C2, so finding both names shows that the file
    // was read in record order.
    Head(e, 1, std::int32_t(a));
    index.append(Raw(e));
    AppendLength(f.chunks, "xdI", index);
    // The given length replaces the true one of 11, so the start of this chunk would lie before
    // the start of the file.
    AppendLength(f.chunks, "EPC", "abc", 0x7FFFFFF0); // a length beyond the file
    TAsked asked;
    TFerFile51 r{asked.Context()};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    EXPECT_EQ(asked.notes.size(), 1);
    EXPECT_TRUE(asked.notes.value(0).contains("l'index est ignoré"));
    // Read in file order up to the damaged trailer; the index bytes are no records.
    EXPECT_EQ(CircuitNames51(r).mid(0, 2), (QStringList{"C1", "C2"}));
}

TEST(EarlyReader, NotAProjectOfThisGenerationIsRefused)
{
    TAsked asked;
    TFerFile51 r{asked.Context()};
    // Long enough to hold some header but without a valid signature, so the load fails with this
    // single message and no question.
    EXPECT_FALSE(r.LoadFromBytes(QByteArray(100, 'z')));
    EXPECT_EQ(asked.notes, QStringList{"Ce fichier n'est pas de type Pravelo"});
}

TEST(FieldTable, TextsAreCutToTheNewCapacityAndNumbersWidened)
{
    // 5.1 board designation (37 bytes) into 5.2 (51 bytes) and back down to a 16-byte reference.
    l51::TTabData old{};
    // A text field spends its first byte on the length, so 36 characters just fill the 37 bytes of
    // the old field.
    SetPText(old.DesiTab, QByteArray(36, 'd'));
    SetPText(old.RepTab, "REF");
    // The new field may have another type than the old one; the copy goes by field name and
    // converts the value, so 400 must come through unchanged.
    old.UsTab = 400;
    old.kFoistT = 0.75f;
    l53::TTabData n{};
    CopyByName(old, n);
    EXPECT_EQ(PText(n.DesiTab), QByteArray(36, 'd'));
    EXPECT_EQ(PText(n.RepTab), "REF");
    EXPECT_EQ(n.UsTab, 400);
    EXPECT_FLOAT_EQ(n.kFoistT, 0.75f);
    // A 15-character text field holds 15 characters at most, whatever its length byte says.
    std::uint8_t wide[41] = {};
    SetPText(wide, QByteArray(40, 'w'));
    std::uint8_t narrow[16] = {};
    // Forty characters are cut to 15, as a 16-byte field keeps one byte for the length. The length
    // byte must be cut as well, or readers would run past the field.
    SetPText(narrow, PText(wide));
    EXPECT_EQ(PText(narrow).size(), 15);
    EXPECT_EQ(narrow[0], 15);
}

TEST(Step51, SupplyBalanceFactorsFollowThePhaseConductorCount)
{
    struct Case {
        std::uint8_t nbPhg, coefDes;
        bool recalc;
        double kDesequil;
        std::uint8_t coefDesAfter;
    };
    // With NbPHG 5 the factor is 1.0 and a CoefDes of 0 becomes 2; with 3 or 1 the factor is 0.8
    // and CoefDes stays as it was. The last case is marked for recalculation and is left alone, so
    // its zeros remain.
    for (const Case c : {Case{5, 0, false, 1.0, 2}, Case{3, 0, false, 0.8, 0}, Case{1, 2, false, 0.8, 2},
                         Case{5, 0, true, 0.0, 0}}) {
        l53::TRecSource s{};
        s.NbPHG = c.nbPhg;
        s.CoefDes = c.coefDes;
        s.ARecalculer = c.recalc;
        TFerFile51::UpdateCoefFs(s);
        EXPECT_DOUBLE_EQ(s.KDesequil, c.kDesequil) << int(c.nbPhg);
        EXPECT_EQ(s.CoefDes, c.coefDesAfter) << int(c.nbPhg);
    }
}

TEST(Step51, ACircuitIsRewrittenWithItsNewFields)
{
    l51::TOptCalcul options{};
    // The project's options are copied into the new circuit, but not all alike: this 0 comes out
    // as 1, while PECondT 3 stays 3.
    options.OptCalc.NonAssSurchCC = 0;
    options.OptCalcCab.PECondT = 3;
    auto c = Cir51("C1");
    c.DataSais.TypRecepteur = 10;
    // Set so that the test can see it cleared: the receiver type above decides, not whether the
    // old field was empty.
    SetPText(c.DataSais.RepereCable, "W1");
    c.DataSais.KT = 0.8f;
    c.DataSais.IsNeCharge = 1;
    c.DataSais.ProtUC = 0;
    c.DataForc.SPHForce = 1;
    c.CtrlX1.ID = 12.5f;
    // The link is reset in the new record; a nonzero one would make the written circuit look like
    // a free slot.
    c.DebR.LibreS = 99;
    // The scale changes by a factor of ten: 50 becomes 5.0.
    c.Img.Proportion = 50;
    const char* img = "$[FERLAN]Database\\FRA\\Schema\\m.dxf";
    // Copied without a closing zero, which is fine because the record starts out all zero. The
    // conversion drops the folders and keeps the file name behind a new prefix.
    std::memcpy(c.Img.FileName, img, std::strlen(img));
    l53::TRecCir n{};
    TFerFile51::Cir51To52(c, options, n);
    EXPECT_EQ(n.DebR.LibreS, 0);
    EXPECT_EQ(PText(n.DataSais.RepereCable), ""); // a receiver of type 10 has no cable reference
    EXPECT_EQ(n.Bornier.CablageBorne, 0);
    EXPECT_EQ(n.DataSais.ProtUC, 1);
    EXPECT_EQ(n.DataForc.NBCPHForce, 1);
    EXPECT_FLOAT_EQ(n.DataHors.IfMax, 12.5f);
    EXPECT_EQ(n.CirOptions.NonAssSurchCCC, 1);
    EXPECT_EQ(n.CirOptions.PECondTC, 3);
    // KT 0.8 times 0.84 gives 0.672; the tolerance is needed because the field is a float.
    EXPECT_NEAR(n.CirCoefs.KCumule, 0.8 * 0.84, 1e-6);
    EXPECT_FLOAT_EQ(n.Img.Proportion, 5.0f);
    EXPECT_STREQ(reinterpret_cast<const char*>(n.Img.FileName), "$[SCHFER]m.dxf");
    // A GUID in text form has 38 characters with its braces: the first byte is that length and the
    // text begins with '{'.
    EXPECT_EQ(n.CirEx.GUID[0], 38);
    EXPECT_EQ(n.CirEx.GUID[1], '{');
}

TEST(Step53, TableOfNewFieldValues)
{
    l54::TPreferencesAfr prefs{};
    SetPText(prefs.OptPrefix.PrefixMateriel.PrefixBornier, "X");
    l54::TOptCalcul options{};
    // The project's value, used for a board whose own LocDeclasstTh is 0.
    options.OptCalcProt.kDeclasstTh = 0.9f;
    // Cable count 0 becomes -1, any other count stays.
    for (const auto& [nbCab, after] : {std::pair{0, -1}, std::pair{2, 2}}) {
        l53::TRecCir c{};
        c.DataResult.NbCab = std::int16_t(nbCab);
        l54::TRecCir n{};
        TFerFile53::Cir53To54(c, options, n, prefs);
        EXPECT_EQ(n.DataResult.NbCab, after);
    }
    // Terminal-block numbers become the prefix and the number.
    for (const auto& [num, text] : {std::pair{3, "X3"}, std::pair{0, ""}, std::pair{112, "X112"}}) {
        l53::TBorniers b{};
        b.NumBornier = std::uint8_t(num);
        l54::TBorniers n{};
        TFerFile53::Bornier53To54(b, n, prefs);
        EXPECT_EQ(PText(n.NumBornier), QByteArray(text));
    }
    // A fuse breaking above 1250 A is a fuse in parallel.
    for (const auto& [incc, paral] : {std::pair{1250.0f, 0}, std::pair{1250.1f, 1}}) {
        l53::TRecTab t{};
        t.NSData.INCCProtN = incc;
        t.TabOptions.LocDeclasstFus = 0.7f;
        l54::TRecTab n{};
        TFerFile53::Tab53To54(t, n, prefs, options);
        EXPECT_EQ(n.IsFusInParalN, paral) << incc;
        EXPECT_FLOAT_EQ(n.TabOptions.LocDeclasstTh, 0.9f); // 0 took the project's value
        EXPECT_FLOAT_EQ(n.KDeclFusN, 0.7f);
    }
}

TEST(Steps51And53, AProjectOf51IsRewrittenAs52ThenAs54)
{
    TFile51 f;
    f.normal.NbPHG = 5;
    // Together with NbSourceMax 2 this gives the board its allowed current of 2 * 1000 = 2000.
    f.normal.INTransfo = 1000;
    f.normal.NbSourceMax = 2;
    auto tgbt = Tab51("TGBT");
    // Written in small letters while the supply is "TR1": the feeding supply must be found
    // whatever the case, or the 2000 A below would be missing.
    SetPText(tgbt.TabData.CircAmontN, "tr1");
    tgbt.HorsData.ModeTab = 1;
    f.Add(tgbt);
    f.Add(Cir51("C1"));
    l51::TRecIndice ind{};
    Head(ind.DebR, 35);
    SetPText(ind.Data.Indice, "A");
    // Added last but written first: the converter groups records by kind, the index entries of the
    // project before boards and boards before circuits, and the offsets below follow that order.
    f.Add(ind);
    AppendLength(f.chunks, "EPC", "cuts");
    QTemporaryDir dir;
    const QString path = dir.filePath("P.afr");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.Bytes());
    }
    TFerFile51 s51{TConverterContext{}};
    ASSERT_TRUE(s51.LoadFromFile(path));
    ASSERT_TRUE(s51.Convert(path, false, false));
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray v52 = in.readAll();
    in.close();
    EXPECT_EQ(At<TCertify>(v52, 0).Revision, 2);
    const auto sn = At<l53::TRecSource>(v52, l53::kSourceNAt);
    EXPECT_EQ(sn.ARecalculer, 1);
    // Follows from NbPHG 5, as UpdateCoefFs turns a CoefDes of 0 into 2.
    EXPECT_EQ(sn.CoefDes, 2);
    const auto t52 = At<l53::TRecTab>(v52, l53::kFirstItemAt + sizeof(l53::TRecIndice));
    EXPECT_EQ(PText(t52.TabData.RepTab), "TGBT");
    EXPECT_FLOAT_EQ(t52.BilanData.IAutoriseTab, 2000.0f); // fed by the supply: its count times its current
    const auto c52 = At<l53::TRecCir>(v52, l53::kFirstItemAt + sizeof(l53::TRecIndice) + sizeof(l53::TRecTab));
    EXPECT_EQ(PText(c52.DataSais.RepCir), "C1");
    // The project is not converted read-only, so the circuit's state is replaced by 2.
    EXPECT_EQ(c52.DataResult.EtatCir, 2);

    TFerFile53 s53{TConverterContext{}};
    ASSERT_TRUE(s53.LoadFromFile(path));
    EXPECT_EQ(s53.Circuits().size(), 1u);
    EXPECT_EQ(s53.Tableaux().size(), 1u);
    EXPECT_EQ(s53.Indices().size(), 1u);
    const QByteArray v54 = s53.ConvertedBytes(false, true);
    EXPECT_EQ(At<TCertify>(v54, 0).Revision, 4);
    const qint64 records = sizeof(l54::TRecIndice) + sizeof(l54::TRecTab) + sizeof(l54::TRecCir);
    // Each layout writes its own record sizes, but the "cuts" chunk is carried through both steps
    // with its 4 + 8 bytes. The closing chunk of 58 + 8 appears once, so the second step replaces
    // the one written by the first.
    EXPECT_EQ(v54.size(), l54::kFirstItemAt + records + (4 + 8) + (58 + 8));
    const auto c54 = At<l54::TRecCir>(v54, l54::kFirstItemAt + sizeof(l54::TRecIndice) + sizeof(l54::TRecTab));
    EXPECT_EQ(PText(c54.DataSais.RepCir), "C1");
    // The old count of 0 becomes -1, as the table test of this step shows for a single circuit.
    EXPECT_EQ(c54.DataResult.NbCab, -1);
    EXPECT_EQ(c54.IsCalcSI, 1);
    const auto o54 = At<l54::TOptCalcul>(v54, l54::kOptCalculAt);
    EXPECT_EQ(o54.OptCalcProt.IdxTempInter, 2);
    EXPECT_EQ(PText(At<l54::TRecIndice>(v54, l54::kFirstItemAt).Data.Indice), "A");
}

// The log of a conversion names each step with the version it read, as the
// later steps do.
TEST(Steps51And53, EachStepNamesItselfInTheLog)
{
    TFile51 f;
    f.Add(Tab51("TGBT"));
    f.Add(Cir51("C1"));
    QTemporaryDir dir;
    const QString path = dir.filePath("P.afr");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.Bytes());
    }
    QStringList log;
    TConverterContext ctx;
    ctx.warn = [&log](const QString& m) { log << m; };
    TFerFile51 s51{ctx};
    ASSERT_TRUE(s51.LoadFromFile(path));
    ASSERT_TRUE(s51.Convert(path, false, false));
    // Reads what the first step wrote to the same path, so the order of the two is fixed and the
    // log line says 5.2, the version found in the file.
    TFerFile53 s53{ctx};
    ASSERT_TRUE(s53.LoadFromFile(path));
    ASSERT_TRUE(s53.Convert(path, false, false));
    EXPECT_EQ(log.filter(QStringLiteral("TFerFile51 : conversion de la version 5.1 en 5.2")).size(), 1)
        << log.join('\n').toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("TFerFile53 : conversion de la version 5.2 en 5.4")).size(), 1)
        << log.join('\n').toStdString();
}

TEST(Step51, TheDeviceLookUpsOfBoardsAndCircuitsReadTheConvertedNormalSupplysNature)
{
    // Nature 1 alone would prove little, since it is also the value before any supply is
    // converted; 3 and 8 show that the look-ups see the converted supply. The supplies must
    // therefore be converted before boards and circuits.
    for (const std::uint8_t nature : {std::uint8_t(1), std::uint8_t(3), std::uint8_t(8)}) {
        TFile51 f;
        f.normal.NatSource = nature;
        f.backup.NatSource = 2; // a generator: never the nature the look-ups read
        auto tgbt = Tab51("TGBT");
        // The board and the circuit each get a protection and a device file, so that both kinds of
        // record cause a look-up.
        tgbt.TabData.ProtTabN = 1;
        SetPText(tgbt.NSData.FicConstTN, "N.DUG");
        f.Add(tgbt);
        auto c1 = Cir51("C1");
        c1.DataSais.ProtBase = 1;
        SetPText(c1.CtrlX1.FicConst, "C.DUG");
        f.Add(c1);
        QTemporaryDir dir;
        const QString path = dir.filePath("P.afr");
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f.Bytes());
        }
        TConverterContext ctx;
        EXPECT_EQ(ctx.natSourceNormale, 1); // before any supply is converted
        std::vector<std::pair<QString, int>> seen;
        // Must be set before the reader is made from this context. It hands back the kind it was
        // given and notes the file and nature for the checks below.
        ctx.disjDoc = [&](const QString& file, int kind, int, const QString&, std::uint8_t, int,
                          std::uint8_t natSource) {
            seen.emplace_back(file, natSource);
            return std::uint8_t(kind);
        };
        TFerFile51 s51{ctx};
        ASSERT_TRUE(s51.LoadFromFile(path));
        ASSERT_TRUE(s51.Convert(path, false, false));
        QStringList files;
        for (const auto& [file, natSource] : seen) {
            files << file;
            EXPECT_EQ(natSource, nature) << file.toStdString();
        }
        // Without these two checks the loop above would also pass when no look-up took place.
        EXPECT_TRUE(files.contains("N.DUG")) << files.join(',').toStdString();
        EXPECT_TRUE(files.contains("C.DUG")) << files.join(',').toStdString();
    }
}

TEST(EarlyReader, TheAccessDataAndStandardAreReadBeforeOpening)
{
    TFile51 f;
    SetPText(f.prefs.OptEnregAfr.ReadPW, "lire");
    SetPText(f.prefs.OptEnregAfr.WritePW, "ecrire");
    f.prefs.OptEnregAfr.ReadOnly = 1;
    SetPText(f.normal.NameNorme, "C1510002");
    f.normal.NatSource = 3;
    QByteArray bytes = f.Bytes();
    QBuffer b(&bytes);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    TNormeInfos infos;
    ASSERT_TRUE(ReadNormeInfosEarly(1, b, infos));
    EXPECT_EQ(infos.readPW, "lire");
    EXPECT_EQ(infos.writePW, "ecrire");
    EXPECT_TRUE(infos.readOnly);
    EXPECT_EQ(infos.nameNorme, "C1510002");
    EXPECT_EQ(infos.natSource, 3);
    // The cut falls before the normal supply, from which the standard is taken, so the answer is
    // false.
    QByteArray shortFile = bytes.left(5000);
    QBuffer s(&shortFile);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ReadNormeInfosEarly(1, s, infos)); // no supply to read
}

TEST(BlockFile51, BlocksOfVersion3AreRewrittenWithTheirCircuitsAs52)
{
    // An old block has a 54-byte head, with the name behind its length byte and the count at 16,
    // then the 5.1 circuits named C1, C2 and so on.
    auto block = [](const char* name, int count) {
        QByteArray head(54, '\0');
        head[0] = char(std::strlen(name));
        std::memcpy(head.data() + 1, name, std::strlen(name));
        head[16] = char(count);
        for (int i = 0; i < count; ++i)
            head.append(Raw(Cir51(QByteArray("C").append(QByteArray::number(i + 1)).constData())));
        return head;
    };
    struct Case {
        QByteArray old;
        bool ok;
        qint64 written;
    };
    const qint64 item = 219 + 3390;
    // The new head has 219 bytes and a circuit 3390, so two circuits and an empty second block
    // make 219 + 6780 + 219 = 7218 bytes. An empty first block ends the run after its head with
    // false, although a filled one follows. A block cut inside its first circuit also leaves just
    // its head, and empty input writes nothing.
    for (const Case& c : {Case{block("Moteurs", 2) + block("Vide", 0), true, 219 + 2 * 3390 + 219},
                          Case{block("Vide", 0) + block("Moteurs", 1), false, 219}, Case{QByteArray(), false, 0},
                          Case{block("Coupe", 2).left(54 + 100), false, 219}, Case{block("Un", 1), true, item}}) {
        QByteArray oldBytes = c.old, newBytes;
        QBuffer in(&oldBytes), out(&newBytes);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        EXPECT_EQ(ConvertSchmTypV3(in, out), c.ok);
        EXPECT_EQ(newBytes.size(), c.written);
        if (c.ok) {
            EXPECT_EQ(newBytes[16], c.old[16]);
            EXPECT_EQ(PText(At<l53::TRecCir>(newBytes, 219).DataSais.RepCir), "C1");
        }
    }
}

TEST(StyleSteps53, AVersion3FileEndsAsVersion6KeepingEveryStepsCopy)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("X.sty");
    auto record = [](std::uint8_t kind, const QByteArray& nameText, int count) {
        QByteArray r(3158, '\0');
        r[0] = char(kind);
        r[1] = char(nameText.size());
        std::memcpy(r.data() + 2, nameText.constData(), std::size_t(nameText.size()));
        r[38] = 3;
        std::memcpy(r.data() + 39, "ABC", 3);
        // More than the nine sub-items a record holds; these steps keep the count as it is and
        // carry the nine.
        r[293] = char(count);
        // The sub-items start at 386 and have 308 bytes each, which fills the record: 386 + 9 *
        // 308 = 3158.
        for (int i = 0; i < 9; ++i) { // each sub-item's reference
            r[386 + 308 * i] = 2;
            r[387 + 308 * i] = 'R';
            r[388 + 308 * i] = char('1' + i);
        }
        return r;
    };
    const std::int32_t three = 3;
    const QByteArray original = QByteArray("STY", 4) + QByteArray(reinterpret_cast<const char*>(&three), 4) +
                                record(6, "Moteurs", 11) + record(2, "", 1);
    {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    // Each step accepts one version and raises it by one, so they have to run in this order on the
    // same file.
    for (int v = 3; v <= 5; ++v)
        ASSERT_TRUE(ConvertStyStep(v, name, nullptr)) << v;
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray v6 = f.readAll();
    std::int32_t version = 0;
    std::memcpy(&version, v6.constData() + 4, 4);
    EXPECT_EQ(version, 6);
    ASSERT_EQ(v6.size(), 8 + 6180); // the style without a name is dropped by the last step
    const QByteArray rec = v6.mid(8);
    EXPECT_EQ(rec[0], 6);
    EXPECT_EQ(rec.mid(1, 8), QByteArray("\x07Moteurs"));
    // The literal is split because A, B and C are hex digits: written as one, the escape would
    // take them in.
    EXPECT_EQ(rec.mid(38, 4), QByteArray("\x03" "ABC"));
    EXPECT_EQ(std::uint8_t(rec[588]), 11); // the count is kept
    // The sub-items now start at 681 and have 611 bytes; the ninth is checked because a wrong size
    // adds up most there.
    EXPECT_EQ(rec.mid(681 + 611 * 8, 3), QByteArray("\x02R9")); // the ninth sub-item
    // Three copies, the first the original file.
    QFile bak(dir.filePath("X_bak.sty"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), original);
    // Later steps number their copies instead of writing over the first, so the original file
    // survives the whole chain.
    EXPECT_TRUE(QFile::exists(dir.filePath("X_bak1.sty")));
    EXPECT_TRUE(QFile::exists(dir.filePath("X_bak2.sty")));
    // A step of another version changes nothing.
    EXPECT_FALSE(ConvertStyV4(3, name));
}

TEST(StyleSteps53, StylesOfTheFirstVersionsComeToVersion3)
{
    QTemporaryDir dir;
    // One step takes either version straight to 3. The pair gives the expected value of byte 173,
    // which held 4: version 1 turns it into 2, version 2 keeps it.
    for (const auto& [version, b173] : {std::pair{1, 2}, std::pair{2, 4}}) {
        const QString name = dir.filePath(QStringLiteral("S%1.sty").arg(version));
        QByteArray r(3122, '\0');
        r[0] = 6;
        r[38] = 4;
        std::memcpy(r.data() + 39, "TEXT", 4);
        r[51] = 2;
        std::memcpy(r.data() + 52, "DE", 2);
        r[173] = 4;
        // This 16-bit number becomes a double. With the 3 bytes gained before it, it moves from
        // 220 to 223, and its 6 extra bytes shift what follows by 9, so the count goes from 284 to
        // 293.
        const std::int16_t v16 = 380;
        std::memcpy(r.data() + 220, &v16, 2);
        r[284] = 12; // more sub-items than the record holds
        for (int i = 0; i < 9; ++i) {
            r[377 + 305 * i] = 1;
            r[378 + 305 * i] = char('a' + i);
            // The reference grows by 3 bytes, so this field moves from 13 to 16 within a sub-item,
            // which itself grows from 305 to 308 bytes.
            r[377 + 305 * i + 13] = char(i + 1); // the first field after the reference
        }
        const std::int32_t v = version;
        {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("STY", 4) + QByteArray(reinterpret_cast<const char*>(&v), 4) + r);
        }
        ASSERT_TRUE(ConvertStyStep(version, name, nullptr));
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray out = f.readAll();
        ASSERT_EQ(out.size(), 8 + 3158);
        const QByteArray n = out.mid(8);
        EXPECT_EQ(n.mid(38, 5), QByteArray("\x04TEXT"));
        EXPECT_EQ(n.mid(54, 3), QByteArray("\x02" "DE"));
        EXPECT_EQ(std::uint8_t(n[176]), b173) << version; // remapped in a version-1 file only
        double d = 0;
        std::memcpy(&d, n.constData() + 223, 8);
        EXPECT_DOUBLE_EQ(d, 380.0);
        EXPECT_EQ(std::uint8_t(n[293]), 12);
        EXPECT_EQ(n.mid(386 + 308 * 8, 2), QByteArray("\x01i"));
        EXPECT_EQ(std::uint8_t(n[386 + 308 * 8 + 16]), 9);
        EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("S%1_bak.sty").arg(version))));
    }
}

TEST(Step51, ABusbarTrunkingTakesTheCurrentOfItsFeederAndItsSymbolLine)
{
    TFile51 f;
    f.Add(Tab51("TGBT"));
    l51::TRecKan k{};
    Head(k.DebR, 27);
    SetPText(k.KanData.RepKan, "K1");
    SetPText(k.KanData.CircAmontKan, "F1");
    // Columns have ten symbols each, so the third one starts at index 20. The test fills it with 1
    // to 10 and expects them at the start of the new record's own symbol line.
    k.HorsData.TypColArr[2] = 4; // the third column holds the trunking's symbols
    for (int i = 0; i < 10; ++i)
        k.HorsData.Symboles[20 + i] = std::uint8_t(i + 1);
    k.KanConformite.ASI_Ik3 = 7; // no UPS fields in the new record
    f.Add(k);
    auto feeder = Cir51("F1");
    feeder.DataSais.TypRecepteur = 6;
    feeder.DataSais.ModeCir = 1;
    feeder.DataResult.IBC = 63.0f;
    // The feeder stands after the trunking in the file, so its current has to be looked up among
    // the records already read, not during the reading.
    f.Add(feeder);
    TFerFile51 r{TConverterContext{}};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    const QByteArray out = r.ConvertedBytes(false, true);
    const auto n = At<l53::TRecKan>(out, l53::kFirstItemAt + sizeof(l53::TRecTab));
    EXPECT_EQ(PText(n.KanData.RepKan), "K1");
    EXPECT_FLOAT_EQ(n.ResultKan.IAutoriseKan, 63.0f);
    // No backup feeder is named, so the backup current stays 0.
    EXPECT_FLOAT_EQ(n.BilanSecours.IAutoriseKanS, 0.0f);
    EXPECT_EQ(n.KanConformite.ASI_Ik3, 0);
    EXPECT_EQ(n.DataUnif.Symboles[0], 1);
    EXPECT_EQ(n.DataUnif.Symboles[9], 10);
    EXPECT_EQ(n.KanEx.GUID[0], 38);
}

// Each column of a board's symbol line holds its own ten symbols: the
// board's normal and backup lines, and the supplies' lines, take the symbols
// of the columns of their own type.
TEST(Step51, EachSupplyColumnOfABoardKeepsItsOwnSymbols)
{
    TFile51 f;
    auto t = Tab51("TGBT");
    SetPText(t.TabData.CircAmontN, "TR1");
    SetPText(t.TabData.CircAmontS, "GE1");
    const std::uint8_t types[] = {0, 1, 3, 3, 0}; // none, normal, backup, backup, none
    for (int col = 0; col < 5; ++col) {
        t.HorsData.TypColArr[col] = types[col];
        for (int i = 0; i < 10; ++i)
            t.HorsData.Symboles[10 * col + i] = std::uint8_t(10 * col + i + 1);
    }
    f.Add(t);
    TFerFile51 r{TConverterContext{}};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    const QByteArray out = r.ConvertedBytes(false, true);
    const auto n = At<l53::TRecTab>(out, l53::kFirstItemAt);
    ASSERT_EQ(PText(n.TabData.RepTab), "TGBT");
    const auto sn = At<l53::TRecSource>(out, l53::kSourceNAt);
    // The backup supply follows the normal one directly in the fixed part.
    const auto ss = At<l53::TRecSource>(out, l53::kSourceNAt + sizeof(l53::TRecSource));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(n.DataUnifN.Symboles[i], 11 + i) << "the normal column, the second";
        EXPECT_EQ(n.DataUnifS.Symboles[i], 21 + i) << "the first backup column, the third";
        EXPECT_EQ(std::uint8_t(sn.DataUnif[173 + i]), 11 + i);
        EXPECT_EQ(std::uint8_t(ss.DataUnif[173 + i]), 21 + i);
        // A supply holds its symbol lines in blocks of 185 bytes with the symbols at 173, so the
        // second backup column goes to the second block. The board itself takes just the first
        // backup column.
        EXPECT_EQ(std::uint8_t(ss.DataUnif[185 + 173 + i]), 31 + i) << "the second backup column";
    }
}

TEST(Step51, AnInstalledProjectLocksTheCircuitsWhoseStateAllowsAndTheirAssociatedCircuits)
{
    TFile51 f;
    auto done = Cir51("C1");
    // State 4 allows the lock and is kept. The circuit after it has state 1, which does not: it
    // stays unlocked and its state becomes 2.
    done.DataResult.EtatCir = 4;
    f.Add(done);
    auto pending = Cir51("C2");
    pending.DataResult.EtatCir = 1;
    f.Add(pending);
    // Three associated circuits, code 11, that differ in the main circuit they name: one locked,
    // one not locked and one that does not exist.
    for (const char* main : {"C1", "C2", "NONE"}) {
        auto a = Cir51("A", "TGBT");
        a.DebR.tRec = 11;
        SetPText(a.CtrlX2.RepAval, main);
        f.Add(a);
    }
    TFerFile51 r{TConverterContext{}};
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    const QByteArray out = r.ConvertedBytes(true, false);
    // Indexing by circuit size works because this project has no boards or other records before
    // its circuits.
    auto cir = [&](int i) { return At<l53::TRecCir>(out, l53::kFirstItemAt + i * qint64(sizeof(l53::TRecCir))); };
    EXPECT_EQ(cir(0).DataSais.Verrou, 1);
    EXPECT_EQ(cir(0).DataResult.EtatCir, 4);
    EXPECT_EQ(cir(1).DataSais.Verrou, 0);
    EXPECT_EQ(cir(1).DataResult.EtatCir, 2);
    // Depends on the main circuit's lock being settled first, so main circuits have to be handled
    // before their associated ones.
    EXPECT_EQ(cir(2).DataSais.Verrou, 1); // its main circuit was locked
    EXPECT_EQ(cir(3).DataSais.Verrou, 0);
    EXPECT_EQ(cir(4).DataSais.Verrou, 0); // no main circuit of that reference
    // Read-only: the states stay as read.
    const QByteArray ro = r.ConvertedBytes(true, true);
    EXPECT_EQ(At<l53::TRecCir>(ro, l53::kFirstItemAt + qint64(sizeof(l53::TRecCir))).DataResult.EtatCir, 1);
}
