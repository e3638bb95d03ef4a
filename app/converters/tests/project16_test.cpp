// Projects of the 16-bit era: their reading, their rewriting as 5.1 and the
// chain that then takes them to 5.4.
#include "converters/v16/bibliot.h"
#include "converters/v16/block_file16.h"
#include "converters/v16/fer_file16.h"
#include "converters/v51/fer_file51.h"
#include "converters/v53/fer_file53.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using namespace fer;

namespace {

// Gives the bytes of a record as they lie in memory, which is also their layout in the file; this
// holds for plain structs without pointers or owning members.
template <class T>
QByteArray Raw(const T& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}

// Copies instead of casting because a record can start at an offset that is not aligned for its
// type. The whole record must lie within the array.
template <class T>
T At(const QByteArray& b, qint64 at)
{
    T r{};
    std::memcpy(&r, b.constData() + at, sizeof r);
    return r;
}

// Its effect depends on where it stands: in an index of the project it leads to a message and the
// conversion goes on, in a circuit it stops the conversion.
constexpr std::uint16_t kBadDate = 0x3E00; // 31 February

// A circuit fed from the board TGBT, with no busbar. Its state stays 0, which converts to a locked
// circuit, so a test that needs an unlocked one must set zzEtat.
l16::Ecran4 Cir16(const char* rep, std::uint8_t code = 1)
{
    l16::Ecran4 c{};
    c.DebR.tRec = code;
    SetPText(c.DataSais.repCir, rep);
    SetPText(c.DataSais.tabAmont, "TGBT");
    c.DataSais.typRecepteur = 1;
    c.DataSais.cabContenu = 2;
    return c;
}

// The tag and size follow the data, so a chunk is found from its end. The size includes the 8
// bytes of the trailer: "cuts" gives 4 + 8 = 12.
void Chunk(QByteArray& out, const char* tag, const QByteArray& data)
{
    out.append(data);
    out.append(tag, 3);
    out.append('\0');
    const std::uint32_t v = std::uint32_t(data.size() + 8);
    out.append(reinterpret_cast<const char*>(&v), 4);
}

// Builds a project in file order: general record, settings, records, chunks. The bytes are put
// together at each call of Bytes(), so `gen` and `config` may still be changed after records were
// added.
struct TFile16 {
    l16::Ecran1 gen{};
    l16::TypConfig config{};
    QByteArray records, chunks;
    TFile16()
    {
        // Four bytes are copied: the three letters and the terminating zero. With the version and
        // revision below, the file announces itself as 4.5.
        std::memcpy(&gen.Signature, "PAC", 4);
        gen.VERSION = 4;
        gen.Revision = 5;
        SetPText(gen.Design1, "Usine");
        SetPText(gen.Normal.Repere, "TR1");
        SetPText(gen.Normal.NameNorme, "C1550098");
        SetPText(gen.Secours.Repere, "GE1");
    }
    template <class T>
    void Add(const T& r)
    {
        records.append(Raw(r));
    }
    QByteArray Bytes() const { return Raw(gen) + Raw(config) + records + chunks; }
};

// The messages of a conversion, apart from the two lines naming its step (kept in `steps`).
struct TSink {
    QStringList notes, steps;
    // The handler keeps a pointer to this sink, so the sink must outlive the reader that uses the
    // context; the tests declare it first for that reason.
    TConverterContext Context()
    {
        TConverterContext ctx;
        ctx.warn = [this](const QString& m) {
            (m.startsWith("Conversion affaire ") || m.contains(" : conversion de la version ") ? steps : notes) << m;
        };
        return ctx;
    }
};

} // namespace

TEST(Project16, TablesOfTheRecordRules)
{
    struct Code {
        int base, code, result;
    };
    // The special code decides the base kind, and code 0 leaves it alone: base 4 stays 4, while
    // 250 turns it into 10.
    for (const Code c : {Code{4, 250, 10}, Code{4, 270, 7}, Code{4, 450, 15}, Code{4, 0, 4}, Code{2, 130, 3}})
        EXPECT_EQ(TFerFile16::BaseFromSpecialCode(c.base, c.code), c.result) << c.code;
    // A grouping factor from the receivers of a socket circuit.
    auto c = Cir16("C1");
    c.DataSais.typRecepteur = 2;
    c.DataSais.nbRecept = 6;
    l51::TRecCir n{};
    TFerFile16::Cir16To32(c, n, 3);
    // Six receivers, with 3 passed as the last argument, give a factor of 2.
    EXPECT_FLOAT_EQ(n.DataHors.KFoison, 2.0f);
    EXPECT_EQ(n.DataResult.EtatCir, 2);
    EXPECT_EQ(n.DataSais.Verrou, 1); // state 0: locked
}

TEST(Project16, AProjectIsReadAndRewrittenAs51ThenTakenTo54)
{
    TFile16 f;
    f.gen.nbIndices = 2;
    SetPText(f.gen.Indices[0].Indice, "A");
    SetPText(f.gen.Indices[1].Indice, "B");
    f.gen.Indices[1].Date = kBadDate; // told, the conversion goes on
    l16::Ecran2 t{};
    t.DebR.tRec = 26;
    SetPText(t.TabData.repTab, "TGBT");
    SetPText(t.NSData.FicConstTN, "DISJ.dm2");
    f.Add(t);
    // Added before C1 on purpose: being fed from a busbar, it must come out behind it, both in the
    // list and in the rewritten file.
    auto viaBusbar = Cir16("J1");
    SetPText(viaBusbar.DataSais.JdbAmont, "JB");
    f.Add(viaBusbar);
    auto special = Cir16("C1");
    special.CtrlX1.protSpe = 250;
    special.DataResult.zzEtat = 3;
    f.Add(special);
    auto assoc = Cir16("A1", 11);
    SetPText(assoc.CtrlX2.RepAval, "C1");
    f.Add(assoc);
    // Counted from 1: with a single board in the file, 1 names TGBT.
    f.config.LastCurTabIdx = 1;
    Chunk(f.chunks, "EPC", "cuts");
    QTemporaryDir dir;
    const QString path = dir.filePath("OLD.AFR");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.Bytes());
    }
    TSink sink;
    TFerFile16 r(sink.Context());
    r.SetOriginalFileName(path);
    ASSERT_TRUE(r.LoadFromFile(path));
    EXPECT_EQ(r.LastTab(), "TGBT");
    // Three circuit records were added but two are counted, since A1, of type 11, is kept with the
    // associated circuits.
    ASSERT_EQ(r.Circuits().size(), 2u);
    EXPECT_EQ(PText(At<l16::Ecran4>(r.Circuits()[1], 0).DataSais.repCir), "J1"); // fed from a busbar: last
    ASSERT_TRUE(r.Convert(path, false, false));
    EXPECT_TRUE(sink.steps.join('\n').contains("TFerFile16 : conversion de la version 4.5 en 5.1"))
        << sink.steps.join('\n').toStdString();
    EXPECT_EQ(sink.notes.size(), 1);
    EXPECT_TRUE(sink.notes.value(0).startsWith("Indice B")) << sink.notes.value(0).toStdString();

    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray v51 = in.readAll();
    in.close();
    const auto h = At<TCertify>(v51, 0);
    EXPECT_EQ(h.Revision, 1);
    EXPECT_EQ(h.Indice, 6);
    EXPECT_EQ(h.OrgVersion, 4);
    EXPECT_EQ(PText(At<l51::TInfoAfr>(v51, 41).Affaire), "Usine");
    const auto sn = At<l51::TRecSource>(v51, l51::kSourceNAt);
    EXPECT_EQ(PText(sn.NameNorme), "C1510002");
    // The items follow the fixed part in the order indices, boards, circuits, associated circuits.
    // With two indices, one board and two circuits, the position is moved on by these sizes; a
    // wrong size makes all later checks read garbage.
    qint64 at = l51::kFirstItemAt + 2 * qint64(sizeof(l51::TRecIndice));
    const auto tab = At<l51::TRecTab>(v51, at);
    EXPECT_EQ(PText(tab.TabData.RepTab), "TGBT");
    EXPECT_EQ(PText(tab.NSData.FicConstTN), "DISJ.DMD");
    at += sizeof(l51::TRecTab);
    const auto c1 = At<l51::TRecCir>(v51, at);
    EXPECT_EQ(PText(c1.DataSais.RepCir), "C1");
    // The base kind was 0 and the special code 250, which gives 10 as in the table of codes.
    EXPECT_EQ(c1.DataSais.ProtBase, 10);
    EXPECT_EQ(c1.DataSais.Verrou, 0); // state 3 is no locked state
    at += 2 * qint64(sizeof(l51::TRecCir));
    const auto a1 = At<l51::TRecCir>(v51, at);
    EXPECT_EQ(PText(a1.DataSais.RepCir), "A1");
    // Its own state is 0, which alone would lock it; the 0 here shows that the state of C1, named
    // in RepAval, decides.
    EXPECT_EQ(a1.DataSais.Verrou, 0); // its main circuit was not locked

    // The chain goes on from 5.1.
    TFerFile51 s51{TConverterContext{}};
    // Each converter reads the file that the previous one wrote over the same path, so this order
    // cannot be changed.
    ASSERT_TRUE(s51.LoadFromFile(path));
    EXPECT_EQ(s51.Circuits().size(), 2u);
    EXPECT_EQ(s51.CircuitsAsso().size(), 1u);
    EXPECT_EQ(s51.Indices().size(), 2u);
    ASSERT_TRUE(s51.Convert(path, false, false));
    TFerFile53 s53{TConverterContext{}};
    ASSERT_TRUE(s53.LoadFromFile(path));
    EXPECT_EQ(s53.Tableaux().size(), 1u);
    const QByteArray v54 = s53.ConvertedBytes(false, false);
    EXPECT_EQ(At<TCertify>(v54, 0).Revision, 4);
    // The version the project came from is carried through all the steps: still 4 in the 5.4
    // header.
    EXPECT_EQ(At<TCertify>(v54, 0).OrgVersion, 4);
}

TEST(Project16, AnInvalidDateInARecordStopsTheConversionNamingIt)
{
    TFile16 f;
    auto c = Cir16("C7");
    c.DataHors.CirModif = kBadDate;
    f.Add(c);
    TSink sink;
    TFerFile16 r(sink.Context());
    // This path is not opened, as the project is loaded from bytes.
    r.SetOriginalFileName("/p/OLD.AFR");
    ASSERT_TRUE(r.LoadFromBytes(f.Bytes()));
    QTemporaryDir dir;
    EXPECT_FALSE(r.Convert(dir.filePath("out.afr"), false, false));
    ASSERT_EQ(sink.notes.size(), 1);
    EXPECT_TRUE(sink.notes[0].contains("Circuit C7")) << sink.notes[0].toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("out.afr")));
}

TEST(Project16, TheProjectLibraryBecomesALibraryDatabaseAndADamagedChunkAreaDropsTheIndex)
{
    TFile16 f;
    f.Add(Cir16("C1"));
    // A library of one symbol (a line), as its chunk.
    QByteArray lib = v16::LibrarySignature() + QByteArray("\x01\x01", 2) + QByteArray(256, '\0');
    v16::TRecSymbole sym{};
    sym.id = 3;
    sym.sFnc = 1;
    QByteArray pict(8, '\0');
    pict[2] = 1;
    QByteArray e(31, '\0');
    const std::uint16_t kind = 301;
    std::memcpy(e.data(), &kind, 2);
    const std::int16_t xy[4] = {0, 0, 10, 10};
    std::memcpy(e.data() + 23, xy, 8);
    pict += e;
    const std::uint16_t n = std::uint16_t(pict.size());
    // One library entry: 28 bytes of the symbol record, the length of the drawing in two bytes,
    // then the drawing of 8 + 31 = 39 bytes.
    lib += QByteArray(reinterpret_cast<const char*>(&sym), 28) + QByteArray(reinterpret_cast<const char*>(&n), 2) + pict;
    const QByteArray head = f.Bytes();
    QByteArray withLib = head;
    // Taken before the library is appended: the trailer of this chunk holds the position where its
    // data starts, not a size as in Chunk().
    const std::uint32_t start = std::uint32_t(withLib.size());
    withLib += lib + QByteArray("4EV\0", 4) + QByteArray(reinterpret_cast<const char*>(&start), 4);
    {
        TFerFile16 r{TConverterContext{}};
        ASSERT_TRUE(r.LoadFromBytes(withLib));
        EXPECT_EQ(r.LibrarySymbols(), 1);
        // These are the first characters of every SQLite 3 database file, so the library has been
        // turned into a database.
        EXPECT_TRUE(r.StreamBib().startsWith("SQLite format 3"));
        EXPECT_EQ(r.Circuits().size(), 1u);
    }
    // A trailer whose length runs out of the file.
    QByteArray damaged = head + QByteArray("xdI\0", 4);
    // Far beyond the end of the file, yet still positive when read as a signed number.
    const std::uint32_t huge = 0x7FFFFFF0;
    damaged += QByteArray(reinterpret_cast<const char*>(&huge), 4);
    TSink sink;
    TFerFile16 r(sink.Context());
    ASSERT_TRUE(r.LoadFromBytes(damaged));
    // The damage costs one message and the chunks; the load succeeds and the circuit is kept.
    EXPECT_EQ(sink.notes.size(), 1);
    EXPECT_EQ(r.Circuits().size(), 1u);
}

TEST(Project16, ARecordOfNoKnownTypeIsAskedAboutOnce)
{
    TFile16 f;
    f.Add(Cir16("C1"));
    f.records.append(QByteArray(5, '\0') + QByteArray(100, 'x'));
    // The record added has 5 + 100 = 105 bytes, so size - 101 is its byte 4, where the type
    // stands.
    f.records[int(f.records.size()) - 101] = char(99); // its type
    for (const bool answer : {false, true}) {
        QStringList asked;
        TConverterContext ctx;
        ctx.ask = [&](const QString& q) {
            asked << q;
            return answer;
        };
        TFerFile16 r(ctx);
        r.SetOriginalFileName("/p/OLD.AFR");
        // Yes to the question means giving up, so the load returns the opposite of the answer.
        // With no, reading ends at the unknown record, and the 100 bytes behind its head raise no
        // further question.
        EXPECT_EQ(r.LoadFromBytes(f.Bytes()), !answer);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0], "Erreur de lecture de l'affaire OLD.AFR\nAbandonner l'ouverture de l'affaire ?");
        if (!answer) {
            EXPECT_EQ(r.Circuits().size(), 1u); // the records read before are kept
        }
    }
}

TEST(Project16, TypicalBlocksOfVersion2AreRewrittenWith51Circuits)
{
    // The head of this version has 270 bytes with the count at byte 13, so a name may take at most
    // 12 characters. The circuits are named C1, C2 and so on.
    auto block = [](const char* name, int count) {
        QByteArray head(270, '\0');
        head[0] = char(std::strlen(name));
        std::memcpy(head.data() + 1, name, std::strlen(name));
        head[13] = char(count);
        for (int i = 0; i < count; ++i)
            head.append(Raw(Cir16(QByteArray("C").append(QByteArray::number(i + 1)).constData())));
        return head;
    };
    struct Case {
        QByteArray old;
        bool ok;
        qint64 written;
    };
    const qint64 cir = sizeof(l51::TRecCir);
    // The cut block holds one whole circuit of 1252 bytes and 48 bytes of the next, so a head and
    // one circuit are written before the failure. A block without circuits also fails after its
    // head, and an empty input writes nothing.
    for (const Case& c : {Case{block("Moteurs", 2), true, 54 + 2 * cir}, Case{block("Vide", 0), false, 54},
                          Case{block("Coupe", 2).left(270 + 1300), false, 54 + cir}, Case{QByteArray(), false, 0}}) {
        QByteArray oldBytes = c.old, newBytes;
        QBuffer in(&oldBytes), out(&newBytes);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        EXPECT_EQ(ConvertSchmTypV2(in, out), c.ok);
        EXPECT_EQ(newBytes.size(), c.written);
        if (c.ok) {
            // The new head holds the name twice, at 0 and at 17, with the count between them at
            // 16. Eight bytes are compared: the length and the seven letters.
            EXPECT_EQ(newBytes.mid(0, 8), QByteArray("\x07Moteurs"));
            EXPECT_EQ(newBytes[16], 2);
            EXPECT_EQ(newBytes.mid(17, 8), QByteArray("\x07Moteurs"));
            EXPECT_EQ(PText(At<l51::TRecCir>(newBytes, 54 + cir).DataSais.RepCir), "C2");
        }
    }
}
