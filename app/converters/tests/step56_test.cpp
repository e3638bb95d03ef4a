// Version 5.6 to 5.7: the designations of a supply's transformer link, wider
// names, the receiver factors of a circuit, the settings file.
#include "ansi_file_builder.h"
#include "converters/v56/conv56to57.h"
#include "converters/v56/layout56.h"
#include "converters/v56/link_designation.h"
#include "records/rec_source.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::ansi;
using namespace fer::testing;

namespace {

// The routines under test find each field of a supply through this table of offsets, and the tests
// use the same table, so a change of layout needs no change here.
const TLinkPlaces& P = v56::LinkPlaces57();

// The length is set to 12 because a link of length zero gets no designation; a test that forgot it
// would compare empty texts.
QByteArray Supply57(TContenu nature, TLiaison link)
{
    QByteArray s(v56::Sizes57().source, '\0');
    SetU8(s, P.nature, std::uint8_t(nature));
    SetU8(s, P.link, std::uint8_t(link));
    SetU8(s, P.length, 12);
    return s;
}

} // namespace

// The text is built from runs, conductors and section. Two runs of three phases at "240 mm²" give
// 2X3X(1x240), while a single neutral or protective run gives 1x120 without brackets.
TEST(LinkDesignation, SingleCoreRunsCountPhasesNeutralAndProtectiveConductors)
{
    QByteArray s = Supply57(TContenu::tc3PNT, TLiaison::tlCable);
    SetU8(s, P.nbPh, 2);
    SetU8(s, P.nbNe, 1);
    SetU8(s, P.nbT, 1);
    SetText(s, P.sPhNorme, 11, QStringLiteral("240 mm²"));
    SetText(s, P.sNeNorme, 11, QStringLiteral("120 mm²"));
    SetText(s, P.sPeNorme, 11, QStringLiteral("120 mm²"));
    DesignationLiaisonMono(s, P);
    EXPECT_EQ(Text(s, P.cable, 31), QStringLiteral("2X3X(1x240)"));
    EXPECT_EQ(Text(s, P.neutre, 31), QStringLiteral("1x120"));
    EXPECT_EQ(Text(s, P.pe, 31), QStringLiteral("1x120"));
    // A PEN conductor: no neutral, the protective runs are the neutral's.
    SetU8(s, P.nature, std::uint8_t(TContenu::tc3PPEN));
    // A single run drops the leading count: 2X3X(1x240) becomes 3X(1x240).
    SetU8(s, P.nbPh, 1);
    // The neutral count is 2 while the protective count is still 1, so the expected 2X(1x120) can
    // only come from the neutral's count.
    SetU8(s, P.nbNe, 2);
    DesignationLiaisonMono(s, P);
    EXPECT_EQ(Text(s, P.cable, 31), QStringLiteral("3X(1x240)"));
    // The first call had filled this text with 1x120, so the routine must empty it and not merely
    // skip it.
    EXPECT_EQ(Text(s, P.neutre, 31), QString());
    EXPECT_EQ(Text(s, P.pe, 31), QStringLiteral("2X(1x120)"));
}

// Sections come from the numeric fields here, not from the texts used for single cores. A neutral
// equal to the phases is counted as a core (4X2.5); a different one is added behind a plus sign
// (3X2.5+1.5). The protective conductor has its own text.
TEST(LinkDesignation, MultiCoreCablesNameTheirCoresAndTheNeutralWhenItDiffers)
{
    const struct {
        float sNe;
        const char* cable;
    } cases[] = {{2.5f, "4X2.5"}, {1.5f, "3X2.5+1.5"}};
    for (const auto& k : cases) {
        QByteArray s = Supply57(TContenu::tc3PNT, TLiaison::tlCableMulti);
        SetU8(s, P.nbPh, 1);
        SetU8(s, P.nbNe, 1);
        SetU8(s, P.nbT, 1);
        Set(s, P.sPh, 2.5f);
        Set(s, P.sNe, k.sNe);
        Set(s, P.sT, 2.5f);
        DesignationLiaisonMulti(s, P);
        EXPECT_EQ(Text(s, P.cable, 31), QString::fromUtf8(k.cable)) << k.sNe;
        EXPECT_EQ(Text(s, P.pe, 31), QStringLiteral("1X2.5"));
        EXPECT_EQ(Text(s, P.neutre, 31), QString());
    }
    // Two protective conductors, and a link of no length, which names nothing.
    QByteArray s = Supply57(TContenu::tc3PT, TLiaison::tlCableMulti);
    SetU8(s, P.nbPh, 1);
    SetU8(s, P.nbT, 2);
    Set(s, P.sPh, 16.0f);
    Set(s, P.sT, 16.0f);
    DesignationLiaisonMulti(s, P);
    EXPECT_EQ(Text(s, P.cable, 31), QStringLiteral("3X16"));
    // The exact text matters: a multiplication sign after the count, a capital X before the
    // section and a blank at the end.
    EXPECT_EQ(Text(s, P.pe, 31), QStringLiteral("2×1X16 "));
    // Both texts are filled at this point, so this also shows that length zero clears an old
    // designation.
    SetU8(s, P.length, 0);
    DesignationLiaisonMulti(s, P);
    EXPECT_EQ(Text(s, P.cable, 31), QString());
    EXPECT_EQ(Text(s, P.pe, 31), QString());
    // The leading blank and the unit are dropped, leaving the bare number that the designations
    // put after 1x.
    EXPECT_EQ(SectionDeTexte(QStringLiteral(" 35 mm²")), QStringLiteral("35"));
}

namespace {

// A 5.6 file with one locked-cable supply, one board, one trunking and one circuit.
TAnsiFile File56()
{
    // The circuit is added first, then the board, then the trunking. The converted file has them
    // as board, trunking, circuit, so the tests below rely on the sorting done by the step.
    TAnsiFile f(6, v56::Sizes56());
    // The normal supply: a transformer linked by single-core cables, no designation yet.
    QByteArray& s = f.normal;
    SetU8(s, 69, std::uint8_t(TLiaison::tlCable)); // LiaisonTrTGBT
    SetU8(s, 68, 10);                               // LTRTGBT
    SetU8(s, 226, std::uint8_t(TContenu::tc3PNT));  // NatureAlim
    SetU8(s, 133, 1);                               // NbPHG
    SetU8(s, 140, 1);                               // NbNEG
    SetU8(s, 240, 1);                               // NBTG
    // These three texts are the sections of phases, neutral and protective conductor. With one run
    // of each they later become 3X(1x95), 1x50 and 1x50.
    SetText(s, 4016, 11, QStringLiteral("95 mm²"));
    SetText(s, 4027, 11, QStringLiteral("50 mm²"));
    SetText(s, 4038, 11, QStringLiteral("50 mm²"));
    SetText(s, 89, 31, QStringLiteral("U1000 R2V"));  // TypKanTr
    SetText(s, 43, 13, QStringLiteral("Huile95.ztr")); // FichierSource
    // One old reactance field feeds two new ones: both 4330 and 4340 are expected to hold 4.5.
    Set(s, 56, 4.5f);                                  // UccOuXd
    SetU8(s, 3406, 3);                                 // RatioIn
    QByteArray c = AnsiRecord(3034, 1);
    SetText(c, 25, 16, QStringLiteral("C1"));
    SetU8(c, 195, std::uint8_t(TModePol::MULTI)); // CabMode
    // The circuit starts in state 4. Conversion as a project under study lowers this to 2;
    // conversion as an installed project keeps it.
    SetU8(c, 511, 4);                             // EtatCir
    SetText(c, 363, 31, QStringLiteral("U1000 R2V 4G2.5"));
    // These factors lie in separate blocks of the old circuit and are gathered between 218 and 235
    // in the new one.
    Set(c, 714, 0.85f);  // CtrlX2.CosPhi
    Set(c, 718, 0.7f);   // CtrlX2.kUtil
    Set(c, 1009, 0.5f);  // DataHors.KFoison
    SetText(c, 512, 13, QStringLiteral("Disj.dis"));
    f.Add(c);
    QByteArray t = AnsiRecord(3476, 26);
    SetText(t, 14, 16, QStringLiteral("TGBT"));
    SetText(t, 171, 13, QStringLiteral("Constr.dis"));
    f.Add(t);
    QByteArray k = AnsiRecord(1466, 27);
    SetText(k, 30, 16, QStringLiteral("K1"));
    f.Add(k);
    return f;
}

} // namespace

TEST(Step56, AFileOf56IsWrittenInTheLayoutOf57)
{
    // The two flags left out here mark an installed project and a read-only opening; without them
    // the project counts as still under study.
    const QByteArray out = ConvertAnsi(MakeFerFile56({}), File56().Bytes());
    const TAnsiSizes& W = v56::Sizes57();
    // The size is the fixed part, one record of each kind, the print parameters and 8 bytes that
    // go with them. A wrong record size would show here before any offset is read.
    ASSERT_EQ(out.size(), W.FixedPart() + W.cir + W.tab + W.kan + W.printParams + 8);
    TCertify h{};
    std::memcpy(&h, out.constData(), sizeof h);
    EXPECT_EQ(h.Revision, 7);
    EXPECT_EQ(h.Indice, 0);
    // The header moves on to revision 7 but remembers the revision the file came from.
    EXPECT_EQ(h.OrgRevision, 6);
    const int src = 41 + W.infos + W.prefs + W.optCalc;
    // 41 + 5689 + 2721 + 881 = 9332, the place of the normal supply, which later tests use as a
    // plain number.
    EXPECT_EQ(src, 9332);
    const QByteArray s = out.mid(src, W.source);
    EXPECT_EQ(Text(s, 43, 26), QStringLiteral("Huile95.ztr"));
    EXPECT_EQ(F32(s, 4330), 4.5f); // XSubt
    EXPECT_EQ(F32(s, 4340), 4.5f); // Xd
    // No power factor was set in the old supply, so 0.8 is a value the step fills in.
    EXPECT_EQ(F32(s, 4335), 0.8f); // CosPhi
    EXPECT_EQ(F32(s, 3432), 3.0f); // RatioIn, now a Single
    EXPECT_EQ(U8(s, 4339), std::uint8_t(TModePol::UNI_Trefle));
    EXPECT_TRUE(Flag(s, 268)) << "a project still under study is calculated again";
    EXPECT_EQ(Text(s, 3470, 31), QString()) << "only a locked supply gets its designations";
    const int rec = W.FixedPart();
    const QByteArray t = out.mid(rec, W.tab);
    EXPECT_EQ(Text(t, 14, 16), QStringLiteral("TGBT"));
    EXPECT_EQ(Text(t, 171, 26), QStringLiteral("Constr.dis"));
    // The step writes 16 here for the board and the same value at 370 for the trunking. In an
    // installed project the board keeps 0.
    EXPECT_EQ(U8(t, 583), 16);     // HorsData.ErroneTab
    EXPECT_TRUE(Flag(t, 3051));    // RecalculerMeA
    EXPECT_EQ(F32(t, 3587), 30.0f); // Disponibilite
    const QByteArray k = out.mid(rec + W.tab, W.kan);
    EXPECT_EQ(Text(k, 30, 16), QStringLiteral("K1"));
    EXPECT_EQ(U8(k, 370), 16);
    EXPECT_EQ(U8(k, 1479), 1); // TypeReseau: tr_Norme
    const QByteArray c = out.mid(rec + W.tab + W.kan, W.cir);
    EXPECT_EQ(Text(c, 25, 16), QStringLiteral("C1"));
    EXPECT_EQ(F32(c, 218), 0.7f);  // kUtil
    EXPECT_EQ(F32(c, 222), 0.5f);  // KFoison
    EXPECT_EQ(F32(c, 232), 0.85f); // CosPhi
    // File56 gives no simultaneity factor, and the step supplies the neutral value 1.
    EXPECT_EQ(F32(c, 228), 1.0f);  // KSimult
    EXPECT_EQ(Text(c, 530, 26), QStringLiteral("Disj.dis"));
    EXPECT_EQ(U8(c, 529), 2) << "a circuit of a project under study is to be calculated";
    // The cable text moves from 363 to 381 with its type in front; it is shortened when the
    // project is installed.
    EXPECT_EQ(Text(c, 381, 31), QStringLiteral("U1000 R2V 4G2.5"));
}

TEST(Step56, AnInstalledProjectLocksItsSupplyAndCircuitsAndNamesTheirCables)
{
    TAnsiFile f = File56();
    // The third argument says the project is installed, the fourth that it is not opened
    // read-only. Both matter: this run locks the supply and writes its designations.
    const QByteArray out = ConvertAnsi(MakeFerFile56({}), f.Bytes(), true, false);
    const TAnsiSizes& W = v56::Sizes57();
    const QByteArray s = out.mid(9332, W.source);
    EXPECT_TRUE(Flag(s, 3398)); // Verrou
    EXPECT_EQ(Text(s, 3470, 31), QStringLiteral("3X(1x95)"));
    EXPECT_EQ(Text(s, 3501, 31), QStringLiteral("1x50"));
    EXPECT_EQ(Text(s, 3532, 31), QStringLiteral("1x50"));
    const QByteArray c = out.mid(W.FixedPart() + W.tab + W.kan, W.cir);
    EXPECT_TRUE(Flag(c, 237));
    EXPECT_EQ(U8(c, 529), 4);
    // The type in front, U1000 R2V, is cut off, and 4G2.5 is what remains.
    EXPECT_EQ(Text(c, 381, 31), QStringLiteral("4G2.5")) << "a multi-core cable keeps its conductors";
    const QByteArray t = out.mid(W.FixedPart(), W.tab);
    EXPECT_EQ(U8(t, 583), 0) << "boards of an installed project keep their state";
    // Read-only: nothing is marked, the supply keeps no designation.
    const QByteArray ro = ConvertAnsi(MakeFerFile56({}), f.Bytes(), true, true);
    // The same bytes are converted again with read-only set, and the lock is no longer written.
    EXPECT_FALSE(Flag(ro.mid(9332, W.source), 3398));
    // The circuit came in with state 4 and the project still counts as installed, so the state is
    // not lowered to 2.
    EXPECT_EQ(U8(ro.mid(W.FixedPart() + W.tab + W.kan, W.cir), 529), 4);
}

TEST(Step56, PreferencesAndOptionsOfASettingsFile)
{
    TAnsiFile f(6, v56::Sizes56());
    // The 23 old widths take 4 bytes each and run 100, 120 and so on up to 540, so a shift by one
    // place can be recognised by its value.
    for (int i = 0; i < 23; ++i)
        Set<std::uint32_t>(f.prefs, 470 + 4 * i, std::uint32_t(100 + 20 * i));
    Set<std::int32_t>(f.prefs, 907, 0x55); // ColsMasqueesCh
    SetFlag(f.options, 92, false);         // IsVerifIcu
    SetFlag(f.options, 93, true);          // TransfertTypCalcCir
    SetText(f.options, 102, 13, QStringLiteral("Dis.dis"));
    SetText(f.options, 301, 13, QStringLiteral("FaM.fam"));
    const QByteArray full = f.Bytes();
    QByteArray image = full.left(9016);
    TCertify h{};
    TConverterContext ctx;
    // This stands for the options active in the program, with one catalogue name filled in. It
    // shows who asks for them: the conversion of a project does, that of a settings file does not.
    ctx.activeOptions = [](TOptCalcul& o) {
        o.NameCons.GeFichier.setText(QStringLiteral("Ge.ge"));
        return true;
    };
    ASSERT_TRUE(ConvertCfg56(image, h, ctx));
    ASSERT_EQ(image.size(), 9332);
    EXPECT_EQ(h.Revision, 7);
    const QByteArray p = image.mid(41 + 5689, 2721);
    // New width i is old width i + 1, stored in 2 bytes. Place 0 gets 120, place 21 gets 100 + 20
    // * 22 = 540, and place 22 has no source and becomes 0.
    EXPECT_EQ(Get<std::uint16_t>(p, 470), 120) << "the first old width is unused";
    EXPECT_EQ(Get<std::uint16_t>(p, 470 + 2 * 21), 100 + 20 * 22);
    EXPECT_EQ(Get<std::uint16_t>(p, 470 + 2 * 22), 0);
    // The old mask of hidden columns, 0x55, is dropped and not carried over. 907 became 813, a
    // shift of 94, which is also the difference between 2815 and 2721.
    EXPECT_EQ(Get<std::int32_t>(p, 813), 0);
    const QByteArray o = image.mid(41 + 5689 + 2721, 881);
    // Both flags come out as the opposite of what the test wrote, so the step sets them itself and
    // ignores the old values.
    EXPECT_TRUE(Flag(o, 92));
    EXPECT_FALSE(Flag(o, 93));
    EXPECT_EQ(Text(o, 102, 26), QStringLiteral("Dis.dis"));
    // File names widen from 13 to 26 bytes. The first keeps its place at 102, while this one is
    // pushed from 301 to 466.
    EXPECT_EQ(Text(o, 466, 26), QStringLiteral("FaM.fam"));
    EXPECT_EQ(Text(o, 570, 26), QString()) << "the settings file takes no catalogue of the program";
    EXPECT_EQ(U8(o, 859), 30);
    EXPECT_EQ(F32(o, 861), 1.0f);
    // A project's options take them.
    const QByteArray proj = ConvertAnsi(MakeFerFile56(ctx), full);
    EXPECT_EQ(Text(proj.mid(41 + 5689 + 2721, 881), 570, 26), QStringLiteral("Ge.ge"));
    // Another revision is left as it is.
    QByteArray other = full.left(9016);
    // Byte 5 of the header is the revision. With a 5 there the step must refuse the image, and the
    // comparison with the copy shows that nothing was changed before it refused.
    other[5] = 5;
    const QByteArray before = other;
    EXPECT_FALSE(ConvertCfg56(other, h, ctx));
    EXPECT_EQ(other, before);
}

TEST(Step56, SettingStepsOfBoardsAndCircuitsAreKept)
{
    TStep56To57 step;
    QByteArray t = AnsiRecord(3476, 26);
    // The first double of one block and the eleventh of the next (80 = 10 * 8) are set, so a shift
    // that holds for one end of the range but not for the other is noticed.
    Set(t, 3272, 3.5);      // RegCransN.NoCranPasLRiPrim
    Set(t, 3360 + 80, 7.0); // RegCransS.NoCranPasDDRt
    SetU8(t, 3450, 2);      // TypeReseau
    const QByteArray n = step.Tab(t);
    ASSERT_EQ(n.size(), 3614);
    // Boards move these values 14 bytes forward: 3272 to 3258, 3360 to 3346, 3450 to 3436. In
    // circuits the shift is 9: 2912 to 2903 and 3006 to 2997.
    EXPECT_EQ(Get<double>(n, 3258), 3.5);
    EXPECT_EQ(Get<double>(n, 3346 + 80), 7.0);
    EXPECT_EQ(U8(n, 3436), 2);
    // The test never sets this flag; the step turns it on for the board.
    EXPECT_TRUE(Flag(n, 3485)); // IsRaccToLEP
    QByteArray c = AnsiRecord(3034, 1);
    Set(c, 2912, 1.25);  // RegCrans
    SetFlag(c, 3006, true); // UsePStd
    const QByteArray m = step.Cir(c, {});
    EXPECT_EQ(Get<double>(m, 2903), 1.25);
    EXPECT_TRUE(Flag(m, 2997));
}

TEST(Step56, TypicalBlocksOf0x0700MoveIntoSlotsOf4410Bytes)
{
    // A file of typical blocks has a head of 219 bytes with the number of slots at byte 16, then
    // slots of one fixed size, whatever record they hold.
    QByteArray file(219, '\0');
    SetU8(file, 16, 2);
    QByteArray c = AnsiRecord(4313, 1);
    SetU8(c, 75, 5);      // ProtBase
    SetU8(c, 1026, 2);    // DataUnif.WfStPage
    Set(c, 718, 0.6f);    // CtrlX2.kUtil
    file += c;
    QByteArray t = AnsiRecord(4313, 26);
    SetText(t, 14, 16, QStringLiteral("TD1"));
    file += t;
    QBuffer in(&file), out;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ConvertSchmTypV7(in, out));
    const QByteArray b = out.data();
    ASSERT_EQ(b.size(), 219 + 2 * 4410);
    EXPECT_EQ(U8(b, 219 + 1058), 10);
    // The factor travels from 718 to 218, the same move as for a circuit in a project file.
    EXPECT_EQ(F32(b, 219 + 218), 0.6f);
    // The second slot begins a full new slot after the first, at 219 + 4410, so slots are padded
    // to the new size and not packed together.
    EXPECT_EQ(Text(b, 219 + 4410 + 14, 16), QStringLiteral("TD1"));
    // A short slot fails the conversion.
    QByteArray cut = file.left(219 + 4313 + 100);
    QBuffer in2(&cut), out2;
    in2.open(QIODevice::ReadOnly);
    out2.open(QIODevice::WriteOnly);
    EXPECT_FALSE(ConvertSchmTypV7(in2, out2));
}
