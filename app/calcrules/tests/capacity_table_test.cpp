// The admissible currents of the standards that give them as a table: the
// current of a section, the rows around a current and the section between them.
#include "calc_fixture.h"

#include "calcrules/capacity_table.h"
#include "calcrules/install_method.h"
#include "calcrules/theoretical_section.h"
#include "platform/sql/sql_connection.h"

#include <QTemporaryDir>

namespace fer::calctest {
namespace {

class CapacityTable : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        db = std::make_unique<platform::SqlConnection>(dir.filePath(QStringLiteral("Pravelo.mdp")));
        db->setCreateIfMissing(true);
        db->open();
        db->executeScript(QStringLiteral(
            "CREATE TABLE NormesTable (CourantAdmissible DOUBLE, SectionCommerciale DOUBLE, SectionReelle DOUBLE, "
            "IsAutorise INTEGER, CodeNormes INTEGER, NumeroPSE INTEGER, MetalAme INTEGER);"));
        // Standard 122, column 7, copper: 4 mm² 24 A, 6 mm² 32 A, 10 mm² 44 A, 16 mm² 59 A; aluminium 10 mm² 35 A,
        // 16 mm² 47 A; a row not authorised and a row of another column.
        const double rows[][7] = {{24, 4, 4, 1, 122, 7, 1},   {32, 6, 6, 1, 122, 7, 1},  {44, 10, 10, 1, 122, 7, 1},
                                  {59, 16, 16, 1, 122, 7, 1}, {35, 10, 10, 1, 122, 7, 2}, {47, 16, 16, 1, 122, 7, 2},
                                  {40, 8, 8, 0, 122, 7, 1},   {99, 6, 6, 1, 122, 8, 1}};
        for (const auto& r : rows)
            db->execute(QStringLiteral("INSERT INTO NormesTable VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {r[0], r[1], r[2], int(r[3]), int(r[4]), int(r[5]), int(r[6])});
        CapacityTableConnection() = [this] { return db.get(); };
    }
    void TearDown() override
    {
        CapacityTableConnection() = nullptr;
        db.reset();
        CalcFixture::TearDown();
    }
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;
};

TEST_F(CapacityTable, CurrentOfASection)
{
    EXPECT_DOUBLE_EQ(LitCourantAdmissibleTable(122, 7, 1, 6), 32);
    EXPECT_DOUBLE_EQ(LitCourantAdmissibleTable(122, 7, 4, 16), 47) << "metal code 4 is read as aluminium";
    EXPECT_DOUBLE_EQ(LitCourantAdmissibleTable(122, 7, 1, 8), 0) << "a row not authorised";
    EXPECT_DOUBLE_EQ(LitCourantAdmissibleTable(123, 7, 1, 6), 0);
}

TEST_F(CapacityTable, SectionBetweenAroundAndBeyondTheRows)
{
    struct Case {
        double iz;
        int status;
        double section;
    };
    const Case cases[] = {
        {38, 1, 8},             // between 32 A (6 mm²) and 44 A (10 mm²)
        {44, 1, 10},            // on a row
        {20, 0, 4 - 2 * 4 / 8.0}, // below: extrapolated on the two smallest sections
        {74, 2, 22},            // above: extrapolated on the two largest sections
    };
    for (const Case& c : cases) {
        const TInterpolationIz r =
            InterpoleSectionTable("C", 90, TContenu::tc3PNT, TModePol::MULTI, c.iz, 1, 7, 122);
        EXPECT_EQ(r.status, c.status) << c.iz;
        EXPECT_NEAR(r.section, c.section, 1e-4) << c.iz;
    }
    EXPECT_EQ(InterpoleSectionTable("C", 90, TContenu::tc3PNT, TModePol::MULTI, 38, 1, 7, 13).section, 0)
        << "a standard of the power law";
}

TEST_F(CapacityTable, TheQueriesTakeTheirValuesBound)
{
    // A method code that would change a pasted query text is only a value.
    const TInterpolationIz r =
        InterpoleSectionTable("C' OR 1=1 --", 90, TContenu::tc3PNT, TModePol::MULTI, 38, 1, 7, 122);
    EXPECT_NEAR(r.section, 8, 1e-4);
    EXPECT_EQ(db->select(QStringLiteral("SELECT COUNT(*) FROM NormesTable")).value(0).toInt(), 8);
}

TEST_F(CapacityTable, TheoreticalSectionOfATableStandard)
{
    QString name = "C1510002";
    ASSERT_TRUE(ChargeTablesModesPose(*window, name,
                                      QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/")));
    can().CabPol = MULTIPOL;
    can().DefVar.CODE_NORME = 122;
    TSectionTheoInput in;
    in.pose = "C";
    in.contenu = TContenu::tc3PNT;
    in.i = 1.45 * 38;
    std::bitset<256> reported;
    const int col = ChercheModePose(*window, "C", reported, "C1", TContenu::tc3PNT);
    ASSERT_GT(col, 0);
    db->execute(QStringLiteral("UPDATE NormesTable SET NumeroPSE = ? WHERE NumeroPSE = 7"), {col});
    float sectionMin = 0;
    in.sectionMin = &sectionMin;
    EXPECT_NEAR(CalculSectionTheoIz(*window, in), 8, 1e-4);
    EXPECT_FLOAT_EQ(sectionMin, 6) << "the minimum section rises to the row below";
}

} // namespace
} // namespace fer::calctest
