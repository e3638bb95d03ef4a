#pragma once
// The carrier of the project's side-files panel (PanelFic): a grid of three
// columns (designation, file, present) that the project window moves into its
// project-information page and fills. The panel follows its parent's width;
// a column is never made narrower than its text needs, nor wider than it is.
#include <QWidget>

#include <vector>

namespace fer {

class TFSpread8;

// The widths after a resize: each column the larger of its current width
// and the width its data needs.
std::vector<int> FitComplementColumns(const std::vector<int>& current, const std::vector<int>& needed);

class TComplementFrm : public QWidget {
    Q_OBJECT
public:
    explicit TComplementFrm(QWidget* owner = nullptr);

    QWidget* PanelFic = nullptr;
    TFSpread8* SpreadFichersComplementaires = nullptr;

    // The panel takes its parent's width, the columns are fitted.
    void PanelFicResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace fer
