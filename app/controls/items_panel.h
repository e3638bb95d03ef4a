#pragma once
// The items panel: text items stacked vertically (or side by side), one of
// them chosen, like a row of flat tabs; the page navigator on the left of the
// multi-page dialogs. The owner may refuse a click; the chosen item is
// painted with the selection colour or gradient, the item under the mouse
// with the hot-track colour or gradient.
#include <QColor>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPainter;

namespace fer {

enum class TGradientDirection { gdHorizontal, gdVertical };
enum class TJvPanelOrientation { poHorizontal, poVertical };
enum class TPaintType { ptUp, ptHi, ptDown };

class TKprItemsPanel : public QWidget {
public:
    using TJvPanelItemClickEvent = std::function<bool(TKprItemsPanel* sender, int itemIndex)>;
    using TJvPanelCustomDrawEvent =
        std::function<void(TKprItemsPanel* sender, QPainter& canvas, int itemIndex, QRect& r, int flags, bool& done)>;
    using TJvPanelItemPaintEvent = std::function<void(TKprItemsPanel* sender, QPainter& canvas, int itemIndex,
                                                      const QRect& itemRect, TPaintType paintType, bool& done)>;

    explicit TKprItemsPanel(QWidget* parent = nullptr);

    // ---- Items: a text and an attached object each ----
    const QStringList& Items() const { return m_items; }
    void SetItems(const QStringList& items);
    void AddItem(const QString& text, QObject* object = nullptr);
    QObject* Objects(int i) const;
    int Count() const { return int(m_items.size()); }

    int ItemHeight() const { return m_itemHeight; }
    void SetItemHeight(int h);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    bool AutoGrow() const { return m_autoGrow; }
    void SetAutoGrow(bool on);
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int n);
    // The panel never takes a caption.
    QString Caption() const { return QString(); }

    bool Clickable = true;
    bool HotTrack = false;
    bool Flat = false;
    QColor HotTrackColor;
    QColor HotTrackStartColor;
    QColor SelectedColor;
    QColor SelectedStartColor;
    TGradientDirection GradientDirection = TGradientDirection::gdHorizontal;
    TJvPanelOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TJvPanelOrientation o);
    Qt::Alignment Alignment = Qt::AlignHCenter;

    TJvPanelItemClickEvent OnItemClick;
    TJvPanelCustomDrawEvent OnCustomDraw;
    TJvPanelItemPaintEvent OnPaintItem;

    // The item at a point; -1 outside the items.
    int GetItemAt(int x, int y) const;
    // The item's rectangle, 2 pixels shorter at the top and the bottom; empty outside.
    QRect GetItemRect(int index) const;
    // The look of the program's dialogs: items of 24, flat, left-aligned, their colours.
    void ApplyDialogLook();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void adjustExtent();
    int extent() const;
    void paintItem(QPainter& p, int index, TPaintType type);
    void drawItemText(QPainter& p, int index, QRect r, bool highlighted);
    QRect slotRect(int index) const;

    QStringList m_items;
    QList<QPointer<QObject>> m_objects;
    int m_itemHeight = 16;
    bool m_autoSize = false;
    bool m_autoGrow = false;
    TJvPanelOrientation m_orientation = TJvPanelOrientation::poVertical;
    int m_itemIndex = -1;
    int m_oldIndex = -1; // the hot item
    int m_beforePress = -1;
    bool m_mousePressed = false;
    bool m_down = false;
};

} // namespace fer
