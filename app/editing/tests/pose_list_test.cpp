// The installation methods offered for a circuit's cable: the buried ones only
// for a buried circuit, every method when none suits the conductors.
#include "document/pose_conductors.h"
#include "editing/print_parameters.h"
#include "editing_fixture.h"

using namespace fer;
using namespace fer::edittest;

namespace {

// SetUp replaces the window's method table with four known rows, and the test then reads the
// offered list for several pole modes, with the circuit buried or not.
class PoseList : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        TDtaCons2& d = window->FRecCan.DtaCons2;
        const struct {
            const char* desi;
            std::uint8_t typePose, typeCond;
        } poses[] = {{"Sur chemin de câbles", 0, 0}, {"Enterré", 1, 0}, {"Sous conduit", 2, 4}, {"Unipolaires", 0, 5}};
        // The count has to agree with the rows filled below. Their order is also the order of the
        // descriptions in the expected lists.
        d.nbTypPose = 4;
        for (int i = 0; i < 4; ++i) {
            d.PoseCol[size_t(i)].Desi.setText(QString::fromUtf8(poses[i].desi));
            d.PoseCol[size_t(i)].TypePose = poses[i].typePose;
            d.PoseCol[size_t(i)].TypeCond = poses[i].typeCond;
        }
    }
};

TEST_F(PoseList, BuriedMethodsOnlyForABuriedCircuitAndEveryMethodWhenNoneSuits)
{
    EXPECT_EQ(GetListDisiPose(*window, TModePol::MULTI, false), "Sur chemin de câbles\r\nSous conduit");
    EXPECT_EQ(GetListDisiPose(*window, TModePol::MULTI, true), "Sur chemin de câbles\r\nEnterré\r\nSous conduit");
    // Conductor kind 5 suits the trefoil mode and kind 4 does not, the reverse of the multi-core
    // case.
    EXPECT_EQ(GetListDisiPose(*window, TModePol::UNI_Trefle, false), "Sur chemin de câbles\r\nUnipolaires");
    // The fallback also ignores the burial filter: Enterré is listed although the circuit is not
    // buried.
    EXPECT_EQ(GetListDisiPose(*window, TModePol(8), false),
              "Sur chemin de câbles\r\nEnterré\r\nSous conduit\r\nUnipolaires") << "no method fits: all";
}

} // namespace
