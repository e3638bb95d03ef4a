// The short-circuit worked example as a host model: 20 kV feeder of 500 MVA,
// 630 kVA Dyn11 20/0.41 kV transformer, 50 m of 3 x 240 mm² Cu XLPE per phase
// with a neutral of 3 x 240 mm², board at 400 V (19.5 kA and 17.3 kA there).
#pragma once

#include "test_model.h"

namespace qv::elec::testing {

struct WorkedExample {
    TestModel model;
    uint32_t feeder, mv, transformer, cable, board;

    WorkedExample()
    {
        model.sccStandards = {2001};
        model.installStandards = {1001};
        feeder = model.Feeder(20000);
        model.Set<double>(feeder, 40, 500e6);
        model.Set<double>(feeder, 48, 0.1);
        model.Set<double>(feeder, 64, 500e6);
        model.Set<double>(feeder, 72, 0.1);
        mv = model.Busbar(20000);
        transformer = model.Transformer(20000, 410);
        model.Set<double>(transformer, 48, 630000.0);
        model.Set<uint32_t>(transformer, 80, 1);  // delta: not earthed
        model.Set<uint32_t>(transformer, 132, 2); // yn: earthed
        model.Set<double>(transformer, 152, 6500.0);
        model.Set<double>(transformer, 160, 0.04);
        model.Set<uint32_t>(transformer, 184, 2); // Z(0) relative to Z(1)
        model.Set<double>(transformer, 192, 1.0);
        model.Set<double>(transformer, 200, 1.0);
        cable = model.Cable(50.0, 400);
        model.Set<uint32_t>(cable, 40, 5); // phases and neutral
        model.Set<uint32_t>(cable, 44, 2); // single-core cables
        model.Set<uint32_t>(cable, 48, 1); // copper
        model.Set<uint32_t>(cable, 52, 1); // XLPE
        model.Set<uint32_t>(cable, 68, 1); // trefoil
        model.Set<double>(cable, 72, 1.0);
        model.Set<double>(cable, 80, 1.0);
        model.Set<double>(cable, 88, 1.0);
        model.Set<int32_t>(cable, 96, 18); // 240 mm²
        model.Set<int32_t>(cable, 100, 3);
        model.Set<int32_t>(cable, 104, 18);
        model.Set<int32_t>(cable, 108, 3);
        model.Set<int32_t>(cable, 112, 18);
        model.Set<int32_t>(cable, 116, 1);
        board = model.Busbar(400);
        model.Link(feeder, mv, TestModel::Point(2, 1));
        model.Link(mv, transformer, TestModel::Point(1, 1));
        model.Link(transformer, cable, TestModel::Point(2, 1));
        model.Link(cable, board, TestModel::Point(1, 1));
    }
};

} // namespace qv::elec::testing
