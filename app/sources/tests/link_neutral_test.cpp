// The neutral and protective conductor a supply's link is sized with when
// a calculation of other contents left them without a section: an unforced
// neutral starts as the phases do, an unforced protective conductor as the
// neutral does (the neutral's own section when it has one), and a conductor
// with a section, or a forced one, keeps its own.
#include "sources/link_neutral.h"

#include "records/rec_source.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

struct TConductors {
    uint8_t n;
    float s;
    const char* label;
    bool forced;
};

TRecSource Link(const TConductors& phase, const TConductors& neutral, const TConductors& pe)
{
    TRecSource r{};
    r.NbPHG = phase.n, r.SPHG = phase.s, r.SPhNorme.setText(QString::fromUtf8(phase.label));
    r.NbPHGForce = r.SPHGForce = phase.forced;
    r.NbNEG = neutral.n, r.SNEG = neutral.s, r.SNeNorme.setText(QString::fromUtf8(neutral.label));
    r.NbNEGforce = r.SNEGForce = neutral.forced;
    r.NBTG = pe.n, r.STG = pe.s, r.SPeNorme.setText(QString::fromUtf8(pe.label));
    r.STGForce = pe.forced;
    return r;
}

TEST(LinkConductors, ALostConductorStartsFromTheOneItFollows)
{
    const TConductors phases{2, 240, "240 mm²", true};
    const struct {
        const char* what;
        TConductors neutral, pe;
        TConductors startNeutral, startPe;
    } cases[] = {
        {"both kept", {1, 120, "120 mm²", false}, {1, 95, "95 mm²", false},
         {1, 120, "120 mm²", false}, {1, 95, "95 mm²", false}},
        {"the PE lost beside a neutral of its own section", {1, 120, "120 mm²", false}, {1, 0, "", false},
         {1, 120, "120 mm²", false}, {1, 120, "120 mm²", false}},
        {"the PE lost beside a forced neutral of its own section", {3, 150, "150 mm²", true}, {1, 0, "", false},
         {3, 150, "150 mm²", true}, {3, 150, "150 mm²", true}},
        {"the neutral and the PE lost", {1, 0, "", false}, {1, 0, "", false},
         {2, 240, "240 mm²", false}, {2, 240, "240 mm²", false}},
        {"the neutral lost, the PE kept", {1, 0, "", false}, {1, 70, "70 mm²", false},
         {2, 240, "240 mm²", false}, {1, 70, "70 mm²", false}},
        {"a forced PE without a section keeps its own", {1, 120, "120 mm²", false}, {1, 0, "", true},
         {1, 120, "120 mm²", false}, {1, 0, "", true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TRecSource r = Link(phases, c.neutral, c.pe);
        const TConducteurLiaison n = NeutreLiaison(r), pe = PELiaison(r);
        EXPECT_EQ(n.nombre, c.startNeutral.n);
        EXPECT_FLOAT_EQ(n.section, c.startNeutral.s);
        EXPECT_EQ(n.sectionNorme, QString::fromUtf8(c.startNeutral.label));
        EXPECT_EQ(pe.nombre, c.startPe.n);
        EXPECT_FLOAT_EQ(pe.section, c.startPe.s);
        EXPECT_EQ(pe.sectionNorme, QString::fromUtf8(c.startPe.label));
    }
}

} // namespace
} // namespace fer
