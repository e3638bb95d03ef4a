#pragma once
// The sheet tab strip of a grid window: four scroll buttons, then one tab per
// visible sheet from the strip's left sheet on. It shares the bottom line of
// the window with the horizontal scroll bar. A click on a tab switches the
// shown sheet (SheetChanging, switch, SheetChanged); the buttons scroll the
// tabs (TabScrolling, new left sheet, TabScrolled). Both pairs carry the old
// number in the high word of the notification value and the new one in the
// low word.
#include "platform/spread/spread_sheet.h"

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform::spread {

// Whether the strip shows: policy 1 always, 2 never, 0 (as needed) when more
// than one sheet is visible.
bool tabStripWanted(const SpreadSheet& sheet);

// The value of a sheet or tab-scroll notification: old number high, new low.
intptr_t sheetNotifyValue(int oldSheet, int newSheet);

class SpreadTabStrip : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Previous, Next, Last };

    SpreadTabStrip(SpreadSheet* sheet, QWidget* parent = nullptr);

    // The first sheet whose tab is drawn (the library's left sheet, at least
    // the first visible sheet).
    int leftSheet() const;
    // Where a sheet's tab is drawn; empty when the tab is not in the strip.
    QRect tabRect(int sheet1) const;
    QRect buttonRect(Button b) const;
    // The sheet whose tab is under a point, 0 when none.
    int sheetAt(const QPoint& pos) const;
    // The left sheet a button leads to; 0 when it leads nowhere.
    int scrollTarget(Button b) const;

    // Shows another sheet as a click on its tab does. False when the sheet is
    // already shown, hidden or out of range (no notification then).
    bool selectSheet(int sheet1);
    // Makes another sheet the strip's left sheet as the buttons do.
    bool scrollTabs(int newLeft1);

    QSize sizeHint() const override;

    // Called before another sheet is shown (the window finishes a cell edit).
    std::function<void()> beforeSheetSwitch;

signals:
    // Another sheet is shown from the strip.
    void sheetSelected(int sheet1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    SpreadSheet* m_sheet;
    struct Tab {
        int sheet;
        QRect rect;
    };
    std::vector<Tab> layoutTabs() const;
    int buttonSize() const;
    bool sheetShown(int sheet1) const;
};

} // namespace platform::spread
