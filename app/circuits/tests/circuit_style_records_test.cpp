// The style records the calculation reads for its circuits: the same bytes
// as the style service builds, kept within a run only while what they are
// built from stays the same.
#include "circuit_fixture.h"
#include "circuits/style_service.h"
#include "platform/files/disk_lookups.h"
#include "style_fixture.h"

#include <memory>

using namespace fer;
using namespace fer::styletest;

namespace {

class CircuitStyles : public circuittest::CircuitFixture {
protected:
    // What GetStylePrim gives for the number, as the calculation asks for it.
    static QByteArray Built(TStyleDef& def, int number)
    {
        auto rec = std::make_unique<TStyle>();
        def.GetStylePrim(number, *rec, false, false);
        return Bytes(*rec);
    }
};

TEST_F(CircuitStyles, GiveTheServicesRecordForEveryNumberInAndOutOfARun)
{
    TStyleDef def(window.get());
    const QByteArray zero(int(sizeof(TStyle)), '\0');
    // Built-in receivers, a board, an associated circuit, a supply, numbers
    // that give none, a user number the file lacks and a distribution style
    // (only given when asked as a distribution).
    for (int number : {1, 3, 6, 8, 11, 15, 0, -2, 16, 20, 26, 28, 29}) {
        SCOPED_TRACE(number);
        const QByteArray expected = Built(def, number);
        EXPECT_EQ(Bytes(*def.CircuitStyle(number)), expected);
        const platform::DiskLookupScope run;
        const auto first = def.CircuitStyle(number);
        EXPECT_EQ(Bytes(*first), expected);
        EXPECT_EQ(def.CircuitStyle(number).get(), first.get()) << "built once in the run";
        if (number == 0 || number == 26) {
            EXPECT_EQ(Bytes(*first), zero);
        }
    }
}

TEST_F(CircuitStyles, AreBuiltAgainWhenTheOptionsStandardOrSupplyChangeInARun)
{
    TStyleDef def(window.get());
    const platform::DiskLookupScope run;
    const auto kept = def.CircuitStyle(1);
    const QByteArray before = Bytes(*kept);

    window->FOptCalc.OptCalc.NonAssSurchCC = !window->FOptCalc.OptCalc.NonAssSurchCC;
    const auto optionChanged = def.CircuitStyle(1);
    EXPECT_NE(optionChanged.get(), kept.get());
    EXPECT_EQ(Bytes(*optionChanged), Built(def, 1));
    EXPECT_NE(Bytes(*optionChanged), before);
    EXPECT_EQ(Bytes(*kept), before) << "a record handed out stays as it was";

    window->FRecCan.DefVar.DU_AUTRE_PRIVE += 1.5f;
    const auto standardChanged = def.CircuitStyle(1);
    EXPECT_NE(standardChanged.get(), optionChanged.get());
    EXPECT_EQ(Bytes(*standardChanged), Built(def, 1));
    EXPECT_FLOAT_EQ(standardChanged->Cable.DUmax, window->FRecCan.DefVar.DU_AUTRE_PRIVE);

    window->FNormale->FData.NatSource = 8; // direct current
    const auto supplyChanged = def.CircuitStyle(1);
    EXPECT_NE(supplyChanged.get(), standardChanged.get());
    EXPECT_EQ(Bytes(*supplyChanged), Built(def, 1));
    EXPECT_NE(Bytes(*supplyChanged), Bytes(*standardChanged));
}

TEST_F(CircuitStyles, AreForgottenWithTheRunTheDocumentAndTheStyleLists)
{
    TStyleDef def(window.get());
    std::shared_ptr<const TStyle> kept;
    {
        const platform::DiskLookupScope run;
        kept = def.CircuitStyle(3);
    }
    {
        const platform::DiskLookupScope next;
        const auto again = def.CircuitStyle(3);
        EXPECT_NE(again.get(), kept.get()) << "a new run builds its own";
        EXPECT_EQ(Bytes(*again), Bytes(*kept));
        kept = again;
        def.ResetStyleLists();
        const auto reset = def.CircuitStyle(3);
        EXPECT_NE(reset.get(), kept.get());
        kept = reset;
        TMDIChild second;
        second.FNormale = TSource::CreateNormale();
        def.SetCurDoc(&second);
        const auto otherDoc = def.CircuitStyle(3);
        EXPECT_NE(otherDoc.get(), kept.get());
        EXPECT_EQ(Bytes(*otherDoc), Built(def, 3));
        def.SetCurDoc(window.get());
    }
    // Outside a run nothing is kept.
    const auto a = def.CircuitStyle(3);
    const auto b = def.CircuitStyle(3);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(Bytes(*a), Bytes(*b));
}

} // namespace

namespace {

class ProjectMethods : public circuittest::CircuitFixture {};

TEST_F(ProjectMethods, ThePoseListsOfTheProjectsStandardAreItsOwnTable)
{
    ASSERT_TRUE(window->SourceNormale());
    window->FNormale->FData.NameNorme.setText(QStringLiteral("NORMEP"));
    TDtaCons2& poses = window->FRecCan.DtaCons2;
    const struct {
        const char* code;
        const char* desi;
        uint8_t typePose;
    } methods[] = {{"B1", "Sous conduit", 0}, {"D2", "Enterré", 1}, {"E", "A l'air libre", 0}};
    poses.nbTypPose = 3;
    for (int i = 0; i < 3; ++i) {
        poses.PoseCol[size_t(i)].Pose.setText(QString::fromUtf8(methods[i].code));
        poses.PoseCol[size_t(i)].Desi.setText(QString::fromUtf8(methods[i].desi));
        poses.PoseCol[size_t(i)].TypePose = methods[i].typePose;
    }
    TStyleDef def(window.get());
    // Every method of the project's table, codes and designations in step.
    EXPECT_EQ(def.MkLstPose(QStringLiteral("normep")), "B1\tD2\tE");
    EXPECT_EQ(def.MkLstDesiPose(QStringLiteral("NORMEP")), "Sous conduit\tEnterré\tA l'air libre");
    // Another standard: its file (here none, the built-in codes).
    EXPECT_EQ(def.MkLstPose(QStringLiteral("AUTRE")).split('\t').first(), "1");
    EXPECT_EQ(def.MkLstDesiPose(QStringLiteral("AUTRE")), "");
}

} // namespace
