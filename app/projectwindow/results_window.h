#pragma once
// The calculation results tool window's content: a two-column grid of labels
// and values; the width of the label column is kept in the project's display
// preferences.
#include <QTableWidget>

namespace fer {

class TResultDial : public QTableWidget {
    Q_OBJECT
public:
    explicit TResultDial(QWidget* parent = nullptr);
    // The label column's width; a stored width of 0 or less keeps the default.
    void SetLabelColumnWidth(int width);
    int LabelColumnWidth() const { return columnWidth(0); }
};

} // namespace fer
