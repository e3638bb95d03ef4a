// The pictures of the project window's trees and header, each drawn when it
// is first asked for.
#pragma once

#include <QPixmap>

#include <vector>

namespace fer {

class TTreePictures {
public:
    // 0 supply, 7 board, 9 transformer, 11 busbar trunking (the distribution
    // chart's pictures), 13-18 the project tree's nodes, 19 the search
    // results, 24-28 the groups without a tree.
    static constexpr int kCount = 29;
    static constexpr int kChartCount = 12;

    // Picture `index`; a null picture for a slot without one and outside
    // 0 to kCount - 1. The chart's pictures are drawn together, each theme's
    // picture on its own.
    const QPixmap& Picture(int index);

private:
    std::vector<QPixmap> m_list = std::vector<QPixmap>(size_t(kCount));
    std::vector<bool> m_drawn = std::vector<bool>(size_t(kCount), false);
    bool m_chartDrawn = false;
};

} // namespace fer
