/*
 * Keeps windows within the screens as they are shown. A filter on the application catches the show
 * event of each window; a dialog whose minimum is too large for the screen first has its content
 * moved into a scroll area, with its closing row of buttons kept outside. A dialog without a
 * position of its own is then only resized, and other windows are moved and shrunk by their frame.
 * The size limits are client sizes, while the fitting on screens works on whole frames, so the
 * frame margins are taken off or added between the two.
 */
#include "platform/windows/screen_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

// Set on a dialog once its content scrolls: its scroll area.
const char* const kScrollProperty = "ferlanFitScroll";

// Widened before the multiplication, so that large rectangles do not overflow an int; an empty
// intersection counts as 0.
qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

qint64 SquaredDistance(const QRect& a, const QRect& b)
{
    // The gap along one axis, 0 where the spans overlap. QRect::right() is the last column inside,
    // so a span 0..99 and one starting at 150 are 51 apart.
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

QList<QRect> AvailableScreens()
{
    QList<QRect> out;
    for (const QScreen* s : QGuiApplication::screens())
        out << s->availableGeometry();
    return out;
}

// The screen a window opens on: its parent window's, else its own.
const QScreen* ScreenOf(const QWidget& window)
{
    if (const QWidget* parent = window.parentWidget())
        if (const QScreen* s = parent->window()->screen())
            return s;
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Searches nested layouts and, for a widget, its children at any depth, so a button box or a panel
// of buttons counts too. A spacer has neither widget nor layout and gives false.
bool HasButton(QLayoutItem* item)
{
    if (QWidget* w = item->widget())
        return qobject_cast<QAbstractButton*>(w) || !w->findChildren<QAbstractButton*>().isEmpty();
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (HasButton(l->itemAt(i)))
                return true;
    return false;
}

// The index of the row of buttons that ends a vertical top layout (a strip no
// taller than a fifth of the screen that holds a button), -1 when none.
int ButtonRowIndex(QLayout& layout, const QSize& available)
{
    auto* box = qobject_cast<QBoxLayout*>(&layout);
    if (!box || (box->direction() != QBoxLayout::TopToBottom && box->direction() != QBoxLayout::BottomToTop))
        return -1;
    const int last = box->direction() == QBoxLayout::TopToBottom ? box->count() - 1 : 0;
    // With a single item there would be nothing left to scroll once the row was taken out.
    if (last < 0 || box->count() < 2)
        return -1;
    QLayoutItem* item = box->itemAt(last);
    // A screen 1000 high allows a strip of 200; one 300 high would allow 60, so the floor of 80
    // applies.
    const int strip = std::max(80, available.height() / 5);
    return HasButton(item) && item->sizeHint().height() <= strip ? last : -1;
}

// Puts an item taken from the dialog's own layout into the content layout.
void AddToContent(QLayout& content, QLayoutItem* item)
{
    if (QWidget* w = item->widget()) {
        // The item is only a wrapper that does not own its widget; addWidget makes a new one.
        delete item;
        content.addWidget(w);
        return;
    }
    if (QLayout* l = item->layout()) {
        if (auto* box = qobject_cast<QBoxLayout*>(&content)) {
            box->addLayout(l);
            return;
        }
    }
    content.addItem(item);
}

// Keeps what the dialog's code adds to its layout once its content scrolls
// (dialog->layout() is then the outer one) in the scrolled content.
class TScrolledContentKeeper : public QObject {
public:
    // The dialog is the parent and so ends this object with itself. `buttons` is the item as the
    // outer layout holds it, or null when there is no row.
    TScrolledContentKeeper(QDialog& dialog, QScrollArea& scroll, QLayoutItem* buttons)
        : QObject(&dialog), m_scroll(&scroll), m_buttons(buttons)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Adding to a layout makes Qt post a LayoutRequest to its widget, which is the moment to
        // look for newcomers. The event itself still goes on to the dialog.
        if (event->type() == QEvent::LayoutRequest && m_scroll && m_scroll->widget())
            if (QLayout* outer = static_cast<QWidget*>(watched)->layout())
                adopt(*outer, *m_scroll->widget()->layout());
        return false;
    }

private:
    void adopt(QLayout& outer, QLayout& content)
    {
        // All newcomers are taken out before one is added elsewhere. The index moves on only past
        // an item that stays, because takeAt shifts the following ones down.
        QList<QLayoutItem*> added;
        for (int i = 0; i < outer.count();) {
            QLayoutItem* item = outer.itemAt(i);
            if (item->widget() == m_scroll || item == m_buttons) {
                ++i;
                continue;
            }
            added << outer.takeAt(i);
        }
        for (QLayoutItem* item : added)
            AddToContent(content, item);
    }

    QPointer<QScrollArea> m_scroll;
    // Not owned, and only compared by address.
    QLayoutItem* m_buttons;
};

// The layout is activated first so that pending changes count in its minimum.
QSize MinimumOf(QDialog& dialog)
{
    if (QLayout* l = dialog.layout()) {
        l->activate();
        return l->totalMinimumSize().expandedTo(dialog.minimumSize());
    }
    return dialog.minimumSize();
}

bool Fits(const QSize& size, const QSize& available)
{
    return size.width() <= available.width() && size.height() <= available.height();
}

// The client area a window may take on the screen it opens on.
QSize ClientArea(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return {};
    // With the assumed margins of 4, 30, 4 and 4, an available area of 1366x768 leaves 1358x734.
    return screen->availableGeometry().marginsRemoved(WindowFrameMargins(window)).size();
}

class TWindowScreenFit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // A spontaneous show comes from the window system, as when a window is restored; its place
        // is then left alone.
        if (!w->isWindow() || static_cast<QShowEvent*>(event)->spontaneous())
            return false;
        switch (w->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Tool: break;
        default: return false;
        }
        if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return false;
        const QSize client = ClientArea(*w);
        if (!client.isValid())
            return false;
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            // Must come before the sizes are read below, since it can lower the dialog's minimum.
            MakeDialogScroll(*dialog, client);
            // A dialog not placed by its code is centred by Qt within the screen.
            if (!dialog->testAttribute(Qt::WA_Moved)) {
                // The minimum has the last word: 900x1000 in a client area of 1358x734 becomes
                // 900x734, unless the minimum is higher. This filter runs before the dialog's own
                // show handler, so Qt centres the new size.
                const QSize size = dialog->size().boundedTo(client).expandedTo(dialog->minimumSize());
                if (size != dialog->size())
                    dialog->resize(size);
                return false;
            }
        }
        KeepWindowOnScreens(*w);
        return false;
    }
};

} // namespace

// Picks the screen that shows most of the frame, or the nearest when none shows any of it, then
// shrinks the frame to that screen and moves it inside. An empty frame or an empty list gives the
// frame back unchanged.
QRect FitFrameOnScreens(const QRect& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty() || frame.isEmpty())
        return frame;
    qsizetype best = -1;
    qint64 bestArea = 0;
    // The strict comparison keeps the earlier screen when two show equal parts.
    for (qsizetype i = 0; i < screens.size(); ++i)
        if (const qint64 a = Area(frame & screens.at(i)); a > bestArea) {
            bestArea = a;
            best = i;
        }
    if (best < 0) {
        qint64 nearest = std::numeric_limits<qint64>::max();
        for (qsizetype i = 0; i < screens.size(); ++i)
            if (const qint64 d = SquaredDistance(frame, screens.at(i)); d < nearest) {
                nearest = d;
                best = i;
            }
    }
    const QRect& s = screens.at(best);
    // Shrunk before it is moved: only a frame no larger than the screen can satisfy all four edges
    // below. On a screen of columns 0..1919, a frame 400 wide at 1800 ends at 2199 and is moved
    // back to 1520.
    QRect r(frame.topLeft(), frame.size().boundedTo(s.size()));
    if (r.right() > s.right())
        r.moveRight(s.right());
    if (r.bottom() > s.bottom())
        r.moveBottom(s.bottom());
    if (r.left() < s.left())
        r.moveLeft(s.left());
    if (r.top() < s.top())
        r.moveTop(s.top());
    return r;
}

// The real margins are used once the window is visible and reports some; until then they are
// estimated.
QMargins WindowFrameMargins(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && window.isVisible())
        if (const QMargins m = handle->frameMargins(); !m.isNull())
            return m;
    if (window.windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return {};
    // Before the window manager decorates it: a title bar and thin borders.
    return {4, 30, 4, 4};
}

bool KeepWindowOnScreens(QWidget& window)
{
    if (!window.isWindow() ||
        (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return false;
    const QMargins m = WindowFrameMargins(window);
    const QRect geometry = window.geometry();
    const QRect fitted = FitFrameOnScreens(geometry.marginsAdded(m), AvailableScreens()).marginsRemoved(m);
    // The minimum size wins over the screen, so a window that cannot shrink enough may still reach
    // past the right or bottom edge.
    const QRect target(fitted.topLeft(), fitted.size().expandedTo(window.minimumSize()));
    if (target == geometry)
        return false;
    window.setGeometry(target);
    return true;
}

bool MakeDialogScroll(QDialog& dialog, const QSize& available)
{
    QLayout* content = dialog.layout();
    // The property lets a dialog be converted only once, however often it is shown.
    if (!content || dialog.property(kScrollProperty).isValid() || Fits(MinimumOf(dialog), available))
        return false;
    // Read now, because the constraint is reset once the layout has moved.
    const bool fixed = content->sizeConstraint() == QLayout::SetFixedSize;
    QLayoutItem* buttons = nullptr;
    // Taken out before the layout moves, so that the buttons stay in view while the rest scrolls.
    if (const int row = ButtonRowIndex(*content, available); row >= 0)
        buttons = content->takeAt(row);
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("ScrolledContent"));
    inner->setLayout(content); // the layout and the widgets it holds move into the scrolled content
    content->setSizeConstraint(QLayout::SetDefaultConstraint);
    auto* scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QStringLiteral("ScrolledDialog"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    // Possible only because setLayout above took the old layout off the dialog: a widget has one
    // top layout.
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);
    if (buttons) {
        // The buttons keep the margins the content had around them.
        auto* row = new QHBoxLayout;
        const QMargins margins = content->contentsMargins();
        row->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
        if (QLayout* l = buttons->layout()) {
            row->addLayout(l);
        } else if (QWidget* w = buttons->widget()) {
            row->addWidget(w);
            delete buttons;
        } else {
            row->addItem(buttons);
        }
        outer->addLayout(row);
        // From here on this names the row that the outer layout holds. With the old item, the
        // keeper would take the row for a newcomer and move it into the scrolled content.
        buttons = row;
    }
    // A fixed-size layout pins the dialog's minimum and maximum to its content; both are released
    // so that it can become smaller.
    if (fixed) {
        dialog.setMinimumSize(0, 0);
        dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // A minimum of 600x900 with 1358x734 available becomes 600x734.
    dialog.setMinimumSize(dialog.minimumSize().boundedTo(available));
    // Made to scroll as it shows: its content is shown with it, not after the
    // next turn of the event loop (a layout shows a child added to a visible
    // widget only then).
    if (dialog.isVisible())
        scroll->show();
    dialog.setProperty(kScrollProperty, QVariant::fromValue<QObject*>(scroll));
    // Made after the outer layout is filled; the dialog owns it.
    new TScrolledContentKeeper(dialog, *scroll, buttons);
    outer->activate();
    return true;
}

void InstallWindowScreenFit(QApplication& app)
{
    const QString name = QStringLiteral("WindowScreenFit");
    // A second call finds the named filter and does nothing, so events are not handled twice.
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TWindowScreenFit(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

} // namespace platform
