#pragma once
// The status glyphs of the quick-entry sheet's circuits, drawn over the right
// part of the grid's row headers (the headers are widened for them).
#include <QWidget>

class QHeaderView;

namespace fer {

class TSRapide;

class TRowGlyphs : public QWidget {
    Q_OBJECT
public:
    TRowGlyphs(TSRapide& sheet, QHeaderView& header);
    // The width the glyphs take: five squares of the row height.
    int GlyphWidth() const;
    // The width the row numbers take at the left.
    int NumberWidth() const;
    // The header made wide enough for the numbers and the glyphs.
    void FitHeader();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSRapide& FSheet;
    QHeaderView& FHeader;
};

} // namespace fer
