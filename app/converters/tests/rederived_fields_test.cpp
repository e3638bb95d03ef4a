// Fields an older record gets again from the running program: the device
// kind the catalogues tell, the poles of a second device, the harmonics of a
// 5.4 supply or circuit, and the picture names of the 16-bit era.
#include "ansi_file_builder.h"
#include "converters/converter_context.h"
#include "converters/v16/fer_file16.h"
#include "converters/v51/fer_file51.h"
#include "converters/v54/conv54to55.h"
#include "services/folders.h"
#include "platform/rtl/cp1252.h"

#include <QDir>
#include <gtest/gtest.h>

#include <vector>

using namespace fer;
using namespace fer::ansi;
using namespace fer::testing;

namespace {

// What one call of the catalogue callback was given, kept by value so that it outlives the call.
// The fields are not in the order of the callback's parameters: ref comes second here but fourth
// there.
struct TDisjCall {
    QString file, ref;
    int kind, colNom, colIT;
    std::uint8_t contenu;
};

} // namespace

TEST(ReDerivedFields, ACircuitsDeviceKindAndItsSecondDevicesPolesComeFromTheProgram)
{
    // Kind 1 is turned into 17 by the catalogue and the others stay. Kinds 6 and 8 have a second
    // device, kinds 1 and 2 have none. Kind 8 is present with 0 poles, which shows that presence
    // follows from the kind and not from the pole count.
    const struct {
        std::uint8_t oldKind, catalogueKind;
        std::uint8_t poles;
        bool present;
    } cases[] = {{1, 17, 0, false}, {6, 6, 3, true}, {8, 8, 0, true}, {2, 2, 0, false}};
    for (const auto& k : cases) {
        std::vector<TDisjCall> calls;
        std::vector<std::pair<int, int>> poleCalls;
        TConverterContext ctx;
        ctx.disjDoc = [&](const QString& file, int kind, int colNom, const QString& ref, std::uint8_t contenu,
                          int colIT, std::uint8_t) {
            calls.push_back({file, ref, kind, colNom, colIT, contenu});
            // Only kind 1 gets another answer; the rest are returned as they came.
            return kind == 1 ? k.catalogueKind : std::uint8_t(kind);
        };
        // Counts its calls as well as answering, since the conversion must ask for poles only when
        // there is a second device.
        ctx.secondDevicePoles = [&](int code, int kind) {
            poleCalls.emplace_back(code, kind);
            return k.poles;
        };
        l51::TRecCir old{};
        old.DebR.tRec = 2;
        old.DataSais.ProtBase = k.oldKind;
        old.DataSais.CabContenu = 4;
        SetPText(old.CtrlX1.FicConst, "MERLIN.DUG");
        SetPText(old.DataForc.RefInterne, "C60N");
        old.DataForc.INSUR = 40.0f;
        // This 5 is the code handed to secondDevicePoles, as the pair checked at the end of the
        // loop shows.
        old.CtrlX1.ProtNeutre = 5;
        old.CirConformite.ColPdCNominal = 3;
        old.CirConformite.ColPdCIT = 2;
        l53::TRecCir n{};
        TFerFile51::Cir51To52(old, l51::TOptCalcul{}, n, QByteArrayLiteral("FRA"), &ctx);
        // An assertion that stops the test, because the lines below read calls[0]. It also demands
        // that the catalogue is asked once per circuit.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].file, QStringLiteral("MERLIN.DUG"));
        EXPECT_EQ(calls[0].ref, QStringLiteral("C60N"));
        EXPECT_EQ(calls[0].kind, k.oldKind);
        EXPECT_EQ(std::make_tuple(calls[0].colNom, calls[0].colIT, int(calls[0].contenu)), std::make_tuple(3, 2, 4));
        EXPECT_EQ(n.DataSais.ProtBase, k.catalogueKind) << int(k.oldKind);
        EXPECT_EQ(n.Appareil2Data.Appareil2Present, k.present ? 1 : 0) << int(k.oldKind);
        EXPECT_EQ(n.Appareil2Data.NbPolesAppareil2, k.poles) << int(k.oldKind);
        EXPECT_EQ(poleCalls.size(), k.present ? 1u : 0u);
        if (k.present) {
            EXPECT_EQ(poleCalls[0], std::make_pair(5, int(k.oldKind)));
        }
    }
    // Without the program: the kind as it stands and no poles.
    l51::TRecCir old{};
    // Kind 6 would have a second device and a question about its poles; with no context given, the
    // kind stays 6 and the poles stay 0.
    old.DataSais.ProtBase = 6;
    l53::TRecCir n{};
    TFerFile51::Cir51To52(old, l51::TOptCalcul{}, n);
    EXPECT_EQ(n.DataSais.ProtBase, 6);
    EXPECT_EQ(n.Appareil2Data.NbPolesAppareil2, 0);
}

TEST(ReDerivedFields, ABoardsDeviceKindsOnBothSidesComeFromItsOwnCatalogues)
{
    TConverterContext ctx;
    std::vector<TDisjCall> calls;
    // Answers by file name: N.DUG gives 17, any other file gives the kind back. With both sides
    // starting at 1, the results 17 and 1 prove that each side was looked up in its own catalogue.
    ctx.disjDoc = [&](const QString& file, int kind, int colNom, const QString& ref, std::uint8_t contenu, int colIT,
                      std::uint8_t) {
        calls.push_back({file, ref, kind, colNom, colIT, contenu});
        return std::uint8_t(file == QLatin1String("N.DUG") ? 17 : kind);
    };
    // Built after the callback is set, so the file object has it however it holds the context.
    TFerFile51 f{ctx};
    l51::TRecTab old{};
    old.DebR.tRec = 26;
    old.TabData.ProtTabN = 1;
    old.TabData.ProtTabS = 1;
    SetPText(old.NSData.FicConstTN, "N.DUG");
    SetPText(old.NSData.FicConstTS, "S.DUG");
    SetPText(old.NSData.RefInterneS, "NS100");
    old.HorsData.ColPdCNominal_S = 4;
    old.HorsData.ContenuTab = 2;
    l53::TRecTab n{};
    f.Tab51To52(old, l51::TOptCalcul{}, n);
    // The order counts: the N side is asked first and the S side second, so calls[1] must carry
    // NS100, column 4 and contents 2.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(n.TabData.ProtTabN, 17);
    EXPECT_EQ(n.TabData.ProtTabS, 1);
    EXPECT_EQ(calls[1].ref, QStringLiteral("NS100"));
    EXPECT_EQ(calls[1].colNom, 4);
    EXPECT_EQ(calls[1].contenu, 2);
}

TEST(ReDerivedFields, The54HarmonicsAreCalculatedAgainWithAProjectWindowAndZeroWithout)
{
    for (const bool window : {true, false}) {
        std::vector<std::pair<int, int>> asked;
        TConverterContext ctx;
        // Without a project window it returns false and leaves k, loaded and rate alone; the
        // converted records must then hold zeros. The question is noted before that test, so both
        // passes expect two entries in asked.
        ctx.harmonics = [&](std::uint8_t contenu, std::uint8_t type, float& k, bool& loaded, int& rate) {
            asked.emplace_back(contenu, type);
            if (!window)
                return false;
            k = 0.86f;
            loaded = true;
            rate = 33;
            return true;
        };
        TStep54To55 step;
        // A lookup that finds nothing, which keeps cable data out of this test.
        step.SetCableLookup([](QString&, QString&, QString&) { return false; });
        step.Begin(true, false, ctx);
        QByteArray src(3195, '\0');
        SetU8(src, 209, 4);   // NatureAlim
        SetU8(src, 235, 3);   // TypeHarmoniq
        const QByteArray s = step.Source(src);
        // The factor is a float at 3436 and the rate the byte right after it, at 3440; the flag at
        // 251 tells whether they were loaded. The circuit has the same trio at 2162, 2166 and 220.
        EXPECT_FLOAT_EQ(F32(s, 3436), window ? 0.86f : 0.0f);
        EXPECT_EQ(U8(s, 3440), window ? 33 : 0);
        EXPECT_EQ(Flag(s, 251), window);
        QByteArray c = AnsiRecord(2064, 1);
        SetU8(c, 57, 2);  // DataSais.CabContenu
        SetU8(c, 201, 4); // DataSais.TypeHarmoniq
        const QByteArray n = step.Cir(c, TAnsiCircuitLists{});
        EXPECT_FLOAT_EQ(F32(n, 2162), window ? 0.86f : 0.0f);
        EXPECT_EQ(U8(n, 2166), window ? 33 : 0);
        EXPECT_EQ(Flag(n, 220), window);
        ASSERT_EQ(asked.size(), 2u);
        // Supply first, then circuit, as converted above. Each pair is contents and harmonic type:
        // 4 and 3 from bytes 209 and 235, then 2 and 4 from bytes 57 and 201.
        EXPECT_EQ(asked[0], std::make_pair(4, 3));
        EXPECT_EQ(asked[1], std::make_pair(2, 4));
    }
}

TEST(ReDerivedFields, A16BitPictureNameIsStoredRelativeWhenItNamesAFolderHere)
{
    const QString program = Folders().ProgramFolder();
    EXPECT_EQ(TFerFile16::ImagePath16("C:\\FERLAN\\SCHEMA\\MOTEUR.BMP"), QByteArray("C:\\FERLAN\\SCHEMA\\MOTEUR.BMP"))
        << "a drive-letter name is no folder of this machine";
    // A bare file name has no folder to replace and an empty one has nothing at all, so both come
    // back unchanged.
    EXPECT_EQ(TFerFile16::ImagePath16("MOTEUR.BMP"), QByteArray("MOTEUR.BMP"));
    EXPECT_EQ(TFerFile16::ImagePath16(QByteArray()), QByteArray());
    // A 16-bit project's texts are Windows-1252: the program folder's name is
    // given in that code page, as such a project would hold it.
    const QString picture = QDir(program).filePath(QStringLiteral("x.bmp"));
    // The rest needs a program folder that starts with a slash and survives the trip to
    // Windows-1252 and back. A character outside that code page would be altered, and the path
    // would no longer name the folder.
    if (!program.startsWith(QLatin1Char('/')) || platform::fromCp1252(platform::toCp1252(picture)) != picture)
        GTEST_SKIP() << "the program folder " << program.toStdString() << " has no Windows-1252 name";
    // The absolute path must turn into one that starts with "$[" and still ends with the file
    // name.
    const QByteArray stored = TFerFile16::ImagePath16(platform::toCp1252(picture));
    EXPECT_TRUE(stored.startsWith("$[")) << stored.constData();
    EXPECT_TRUE(stored.endsWith("x.bmp")) << stored.constData();
}
