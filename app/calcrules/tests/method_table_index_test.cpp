#include "calc_fixture.h"

#include "calcrules/install_method.h"
#include "calcrules/install_tables.h"
#include "calcrules/method_table_index.h"
#include "calcrules/theoretical_section.h"
#include "platform/dataset/real48.h"
#include "platform/files/disk_lookups.h"

#include <cstring>
#include <optional>
#include <vector>

namespace fer::calctest {
namespace {

const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/");

// What a coefficient lookup leaves in the calculation record.
struct TCoefTrouve {
    int row = -1;
    float a = -1, n = -1;
    bool operator==(const TCoefTrouve& o) const
    {
        return row == o.row && std::memcmp(&a, &o.a, sizeof a) == 0 && std::memcmp(&n, &o.n, sizeof n) == 0;
    }
};

// What a method lookup leaves: the row, the column and the error flag.
struct TModeTrouve {
    int row = -1, col = -1, err = -1;
    bool operator==(const TModeTrouve&) const = default;
};

const std::vector<QString> kCodes = {"A1", "a1", "B2", "c", "C", " C", "C ", "D1", "d2", "E", "F", "G", "13", "", "zz", "B2 long code"};

class MethodTableIndex : public CalcFixture {
protected:
    // Every column of the coefficient table, copper and aluminium, below and above the threshold section.
    std::vector<TCoefTrouve> Coefs()
    {
        std::vector<TCoefTrouve> out;
        for (int col = -1; col < 258; ++col)
            for (std::uint8_t ame : {std::uint8_t(1), std::uint8_t(2)})
                for (double s : {1.5, 400.0}) {
                    can().NumCol = col;
                    ChercheCoefPose(*window, ame, s);
                    out.push_back({can().NumCoefPose, can().INAdm1, can().CoefExp});
                }
        return out;
    }
    std::vector<TModeTrouve> Modes()
    {
        std::vector<TModeTrouve> out;
        for (const QString& code : kCodes)
            for (TContenu c : {TContenu::tc3PNT, TContenu::tcPN})
                for (TypPol pol : {MULTIPOL, UNIPOL}) {
                    can().CabPol = pol;
                    can().IErrDon = 0;
                    std::bitset<256> reported;
                    reported.set(23);
                    const int col = ChercheModePose(*window, code, reported, "C1", c);
                    out.push_back({can().NumPoseCol, col, can().IErrDon});
                }
        return out;
    }
    // Asked twice in a run (the second time from what the first kept), the
    // lookups answer as they do outside a run.
    void ExpectSameInARun(const char* what)
    {
        const auto coefs = Coefs();
        const auto modes = Modes();
        platform::DiskLookupScope run;
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(Coefs(), coefs) << what << ", pass " << pass;
            EXPECT_EQ(Modes(), modes) << what << ", pass " << pass;
        }
    }
    void Load(const char* standard)
    {
        QString name = QString::fromLatin1(standard);
        ASSERT_TRUE(ChargeTablesModesPose(*window, name, kConfig));
    }
    // A coefficient row of column `col` whose values tell it apart.
    static TTypCoef Row(std::uint8_t col, double v)
    {
        TTypCoef c{};
        c.Col = col;
        for (Real48* r : {&c.A16Cu, &c.A25Cu, &c.A16Alu, &c.A25Alu})
            platform::doubleToReal48(v, r->bytes);
        for (Real48* r : {&c.n16Cu, &c.n25Cu, &c.n16Alu, &c.n25Alu})
            platform::doubleToReal48(0.5 + v / 1000, r->bytes);
        return c;
    }
};

TEST_F(MethodTableIndex, LookupsInARunAnswerAsTheTablesReadForEveryStandard)
{
    for (const char* standard : {"C1510002", "CEI60364", "CEI60364DC"}) {
        Load(standard);
        ASSERT_NE(can().DtaCons2.Generation, 0u);
        ExpectSameInARun(standard);
    }
}

TEST_F(MethodTableIndex, AHandWrittenTableIsReadUntilMarkedThenIndexedAsItStands)
{
    TDtaCons2& t = can().DtaCons2;
    t.Generation = 0;
    // Repeated columns (the first row counts), columns 0 and 255, a column
    // only beyond the row count (never found), and a method row without a
    // code that takes any method.
    const std::vector<TTypCoef> rows = {Row(7, 10), Row(0, 20), Row(7, 30), Row(255, 40), Row(3, 50),
                                        Row(3, 60), Row(9, 70), Row(11, 80), Row(12, 90)};
    for (std::size_t i = 0; i < rows.size(); ++i)
        t.CoefPose[i] = rows[i];
    t.CoefPose[rows.size()] = Row(42, 99);
    t.nbTypCoef = std::int16_t(rows.size());
    t.PoseCol = {};
    t.PoseCol[0].Pose.setText("B2");
    t.PoseCol[0].MPR3 = t.PoseCol[0].MPVC3 = 9;
    t.PoseCol[1].Pose.setText("b1");
    t.PoseCol[1].MPR3 = t.PoseCol[1].MPVC3 = 11;
    t.PoseCol[2].MPR3 = t.PoseCol[2].MPVC3 = 12; // no code
    t.PoseCol[3].Pose.setText("C");
    t.nbTypPose = 4;
    ASSERT_EQ(t.PoseCol[0].Pose.text(), "B2");
    ExpectSameInARun("written by hand, never loaded");
    OublieIndexTablesPose(t);
    ExpectSameInARun("written by hand and marked");

    platform::DiskLookupScope run;
    can().NumCol = 3;
    ChercheCoefPose(*window, 1, 1.5);
    EXPECT_EQ(can().NumCoefPose, 5);
    can().NumCol = 42;
    ChercheCoefPose(*window, 1, 1.5);
    EXPECT_EQ(can().NumCoefPose, 0) << "a row beyond the count";
    std::bitset<256> reported;
    can().CabPol = MULTIPOL;
    EXPECT_EQ(ChercheModePose(*window, "B1", reported, "C1", TContenu::tc3PNT), 11);
    EXPECT_EQ(ChercheModePose(*window, "C", reported, "C1", TContenu::tc3PNT), 12) << "the row without a code";
}

TEST_F(MethodTableIndex, WhatARunKeptIsForgottenWithTheLoadTheCountTheTablesAndTheRun)
{
    Load("C1510002");
    TDtaCons2& t = can().DtaCons2;
    const TDtaCons2 loaded = t;
    std::bitset<256> reported;
    can().CabPol = MULTIPOL;
    const auto coef = [&](int col) {
        can().NumCol = col;
        ChercheCoefPose(*window, 1, 1.5);
        return TCoefTrouve{can().NumCoefPose, can().INAdm1, can().CoefExp};
    };
    const auto mode = [&](const QString& code) {
        const int col = ChercheModePose(*window, code, reported, "C1", TContenu::tc3PNT);
        return TModeTrouve{can().NumPoseCol, col, 0};
    };
    const int col = t.CoefPose[0].Col;
    std::optional<platform::DiskLookupScope> run(std::in_place);
    const TCoefTrouve first = coef(col);
    const TModeTrouve c = mode("C");
    ASSERT_EQ(first.row, 1);
    ASSERT_EQ(c.row, 5);

    // Written and marked: the new rows.
    t.CoefPose[0].Col = 254;
    t.PoseCol[4].Pose.setText("Y");
    OublieIndexTablesPose(t);
    EXPECT_NE(coef(col).row, 1);
    EXPECT_EQ(coef(254), first);
    EXPECT_EQ(mode("C").row, 0) << "C is no longer a method";

    // The tables as loaded put back by a copy: the rows of that load.
    t = loaded;
    EXPECT_EQ(coef(col), first);
    EXPECT_EQ(mode("C"), c);

    // Fewer rows.
    t.nbTypCoef = 0;
    EXPECT_EQ(coef(col).row, 0);
    t.nbTypPose = 4;
    EXPECT_EQ(mode("C").row, 0);
    t = loaded;

    // Another standard loaded in the run.
    Load("CEI60364");
    run.reset();
    const auto coefs = Coefs();
    const auto modes = Modes();
    run.emplace();
    EXPECT_EQ(Coefs(), coefs);
    EXPECT_EQ(Modes(), modes);

    // Written by hand without a mark after the run: the next run reads it again.
    run.reset();
    const int otherCol = t.CoefPose[0].Col;
    const TCoefTrouve kept = coef(otherCol);
    t.CoefPose[0].Col = 253;
    run.emplace();
    EXPECT_NE(coef(otherCol), kept);
    EXPECT_EQ(coef(253), kept);
}

} // namespace
} // namespace fer::calctest
