// The distribution tabs of a project window.
#include "projectwindow/distribution_tab_bar.h"

#include "document/afr_list_items.h"
#include "editing/diagram_order.h"
#include "projectwindow/distribution_info.h"
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>

namespace fer {

namespace {

QIcon Disc(const QColor& colour)
{
    QPixmap p(10, 10);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colour);
    g.setPen(Qt::NoPen);
    g.drawEllipse(1, 1, 8, 8);
    return QIcon(p);
}

// A small disc: green for a calculated distribution, grey otherwise.
QIcon StateIcon(int image)
{
    // Built on the first call rather than at program start, because a QPixmap needs the
    // application object to exist.
    static const QIcon icons[2] = {Disc(QColor(0x9a, 0x9a, 0x9a)), Disc(QColor(0x2e, 0xa0, 0x43))};
    return icons[image == 1 ? 1 : 0];
}

} // namespace

// Looks in the boards, then in the trunkings. Gives 1 only for an entry whose state is 0; an
// unknown caption gives 0, like one still to calculate.
int TabImageIndex(TMDIChild& child, const QString& caption)
{
    TIdx* item = nullptr;
    if (!child.TableauxItems().Dic().TryGetIdx(caption, item) || !item)
        if (!child.KanaPrefsItems().Dic().TryGetIdx(caption, item))
            item = nullptr;
    return item && item->Etat == 0 ? 1 : 0;
}

void MoveTabCaption(QStringList& captions, int from, int to)
{
    if (from < 0 || to < 0 || from >= captions.size() || to >= captions.size() || from == to)
        return;
    // The caption is taken out and put back at its new place, not swapped: moving 0 to 2 in A, B,
    // C gives B, C, A.
    captions.move(from, to);
}

TDistribTabBar::TDistribTabBar(TMDIChild& child, QWidget* parent) : QTabBar(parent), m_child(child)
{
    setObjectName(QStringLiteral("TabSet1"));
    setShape(QTabBar::RoundedSouth);
    setMovable(true);
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(true);
    // The strip's menu.
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenu1"));
    m_properties = m_menu->addAction(QStringLiteral("Propriétés..."));
    m_properties->setObjectName(QStringLiteral("Proprietedistrib"));
    connect(m_properties, &QAction::triggered, this, [this] {
        // The tab is checked again because tabs may have been removed since the menu was prepared.
        if (m_menuTab >= 0 && m_menuTab < count() && InfoDistrib(m_child, tabText(m_menuTab)))
            m_child.RafraichitVueActive();
    });
    m_hideTabs = m_menu->addAction(QStringLiteral("Masquer les onglets"));
    m_hideTabs->setObjectName(QStringLiteral("MenuItem1"));
    m_hideTabs->setCheckable(true);
    connect(m_hideTabs, &QAction::triggered, this, [this] {
        // The item is never shown checked; the main window's command and its
        // setting follow the strip.
        m_hideTabs->setChecked(false);
        // The command runs only while the setting still says visible; hide() below also covers the
        // case without main window services.
        if (TMainWindowServices* main = MainWindowServices(); main && main->OngletsDistributionVisible())
            main->ExecuteCommandFor(QStringLiteral("ActDispOnglets"), m_child);
        hide();
    });
    m_sort = m_menu->addAction(QStringLiteral("Trier..."));
    m_sort->setObjectName(QStringLiteral("TriDistrib1"));
    connect(m_sort, &QAction::triggered, this, [this] {
        if (TMainWindowServices* main = MainWindowServices())
            main->ExecuteCommandFor(QStringLiteral("ActDistTri"), m_child);
    });
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        // A click on a tab; nothing while a print job runs.
        if (m_syncing || index < 0 || m_child.FPrinting)
            return;
        // An edit open in the grid is settled while the distribution it belongs to is still
        // current.
        if (m_child.Views.CommitCircuitGrid)
            m_child.Views.CommitCircuitGrid();
        SetCurrentDistribution(m_child, tabText(index));
        m_child.RafraichitVueActive();
    });
    connect(this, &QTabBar::tabMoved, this, [this](int from, int to) {
        if (m_syncing)
            return;
        // Qt has already moved the tab; the caption list must follow, or the next Sync would write
        // the old order back onto the tabs.
        MoveTabCaption(m_child.TabSet1, from, to);
        m_child.SetAffModified(true);
        setCurrentIndex(to);
        // A tree shown in creation order follows the tabs.
        if (m_child.FOldModeTri == TTriNodes::tnCreation && m_child.RebuildTreeView)
            m_child.RebuildTreeView();
    });
    child.Views.DistribTabs = [this] {
        QStringList captions;
        for (int i = 0; i < count(); ++i)
            captions << tabText(i);
        return captions;
    };
    child.Views.SetDistribTabsVisible = [this](bool visible) { setVisible(visible); };
}

void TDistribTabBar::Release()
{
    // Empty functions replace the ones that capture this strip.
    m_child.Views.DistribTabs = {};
    m_child.Views.SetDistribTabsVisible = {};
}

// Brings the tabs in line with the window's TabSet1, reusing those present. With tabs A, B, C and
// captions A, C, the last tab goes and the second is renamed C.
void TDistribTabBar::Sync()
{
    // Restores the previous value on every way out, so the signal handlers stay quiet for the
    // whole update.
    const QScopedValueRollback quiet(m_syncing, true);
    const QStringList& captions = m_child.TabSet1;
    while (count() > captions.size())
        removeTab(count() - 1);
    for (int i = 0; i < captions.size(); ++i) {
        if (i >= count())
            addTab(captions[i]);
        else if (tabText(i) != captions[i])
            setTabText(i, captions[i]);
        const int image = TabImageIndex(m_child, captions[i]);
        // The tab's data remembers the image last set, so the icon is replaced only when the state
        // changed. A new tab has no valid data and so gets its icon.
        const QVariant shown = tabData(i);
        if (!shown.isValid() || shown.toInt() != image) {
            setTabIcon(i, StateIcon(image));
            setTabData(i, image);
        }
    }
    // When no tab bears the current distribution's name, the selection stays as it is.
    for (int i = 0; i < count(); ++i)
        if (tabText(i).compare(m_child.FCurDistrib.FName, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            break;
        }
}

QMenu* TDistribTabBar::PrepareMenu(int tab)
{
    // A click beside the tabs is stored as -1, which disables the properties item; hiding and
    // sorting need no tab.
    m_menuTab = tab >= 0 && tab < count() ? tab : -1;
    m_properties->setEnabled(m_menuTab >= 0);
    return m_menu;
}

// Keeps Qt's size hints in two caches, one by position for the usual unchanged tab and one by
// content for a tab that moved. Both hold only for the present font and style.
QSize TDistribTabBar::tabSizeHint(int index) const
{
    if (index < 0 || index >= count())
        return QTabBar::tabSizeHint(index);
    const QString text = tabText(index);
    // These are the inputs besides the text that tell hints apart: 1 for no icon, 2 for the
    // current tab.
    const int flags = (tabIcon(index).isNull() ? 1 : 0) | (index == currentIndex() ? 2 : 0);
    if (m_placedHints.size() <= size_t(index))
        m_placedHints.resize(size_t(index) + 1);
    TPlacedHint& placed = m_placedHints[size_t(index)];
    if (placed.flags == flags && placed.text == text)
        return placed.size;
    // The flags digit leads the text: a current tab with an icon captioned T1 has the key 2T1.
    QString key(1, QChar(u'0' + flags));
    key += text;
    const auto found = m_sizeHints.constFind(key);
    const QSize size = found != m_sizeHints.cend() ? *found : QTabBar::tabSizeHint(index);
    if (found == m_sizeHints.cend())
        m_sizeHints.insert(key, size);
    placed = {text, flags, size};
    return size;
}

void TDistribTabBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Cleared before the base class handles the event, so that a new layout does not pick up
        // sizes measured with the old font or style.
        m_sizeHints.clear();
        m_placedHints.clear();
    }
    QTabBar::changeEvent(event);
}

void TDistribTabBar::contextMenuEvent(QContextMenuEvent* event)
{
    // tabAt gives -1 away from the tabs, which PrepareMenu accepts.
    PrepareMenu(tabAt(event->pos()))->popup(event->globalPos());
    event->accept();
}

} // namespace fer
