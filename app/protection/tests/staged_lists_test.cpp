// The coded lists of the pole arrangements shipped in the field-label database.
#include "platform/sql/sql_connection.h"
#include "protection/list_name_value.h"
#include "protection/pole_arrangements.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Reads the PickList text of one WRK field from the shipped database, opened read-only; when no
// row matches, the answer is an empty string.
QString ShippedList(const char* field)
{
    platform::SqlConnection c(
        QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config/Pravelo.fbt")),
        platform::TConnectMode::cmRead);
    c.open();
    platform::SqlRecordset rs =
        c.select(QStringLiteral("SELECT PickList FROM FieldList_Orvo WHERE TableName = 'WRK' AND FieldName = ?"),
                 {QString::fromLatin1(field)});
    return rs.isEmpty() ? QString() : rs.value(0).toString();
}

} // namespace

TEST(ShippedPoleLists, BreakerArrangementsInFlagOrder)
{
    TListNameValue list(ShippedList("ProtNeutreDisj"), 1);
    ASSERT_EQ(list.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        // Position i must hold the code of flag i, so a reordered list fails even with its labels
        // right. The count asserted above keeps i within the list.
        EXPECT_EQ(list.GetID(i), PoleCodeOfFlag(i)) << i;
        EXPECT_EQ(list.GetAValue(PoleCodeOfFlag(i)), PoleLabel(PoleCodeOfFlag(i))) << i;
    }
}

TEST(ShippedPoleLists, ArrangementsWithoutTripUnits)
{
    TListNameValue list(ShippedList("ProtNeutreFus"), 1);
    ASSERT_EQ(list.Count(), 5);
    // Looked up by code, not by position: the order of this list is not checked.
    for (std::uint8_t code : {pc1P, pc2P, pc3P, pc4P, pc3PNsup})
        EXPECT_EQ(list.GetAValue(code), PoleLabel(code)) << int(code);
}
