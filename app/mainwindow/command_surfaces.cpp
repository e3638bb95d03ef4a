#include "mainwindow/command_surfaces.h"

#include "mainwindow/command_captions.h"
#include "mainwindow/command_images.h"
#include "mainwindow/display_scaling.h"
#include "mainwindow/popup_combo.h"
#include "mainwindow/ribbon_fit.h"
#include "mainwindow/ribbon_layout.h"

#include "platform/gdi/deferred_icon.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QResizeEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace fer {

namespace {

QString commandText(const QString& name)
{
    const QString caption = CommandCaption(name);
    if (!caption.isEmpty())
        return caption;
    return name.startsWith(QLatin1String("Act")) ? name.mid(3) : name;
}

QAction* commandAction(QMainWindow& window, TCommandSurfaces& s, const QString& name)
{
    QAction*& a = s.actions[name];
    if (!a) {
        a = new QAction(commandText(name), &window);
        a->setObjectName(name);
        if (!s.imagesWhenAsked)
            a->setIcon(CommandIcon(name));
        else if (!CommandImageName(name).isEmpty())
            a->setIcon(platform::DeferredIcon([name] { return CommandIcon(name); }));
        const QString hint = CommandHint(name);
        a->setToolTip(hint.isEmpty() ? PlainCaption(a->text()) : hint);
        a->setStatusTip(a->toolTip());
        const QString keys = CommandShortcut(name);
        if (!keys.isEmpty())
            a->setShortcut(QKeySequence(keys, QKeySequence::PortableText));
    }
    return a;
}

// A combo of a ribbon group; its command's enabled state drives it.
QComboBox* groupCombo(QMainWindow& window, TCommandSurfaces& s, QToolBar* tb, const QString& command,
                      const QString& objectName, bool editable, QComboBox* combo = nullptr)
{
    QAction* a = commandAction(window, s, command);
    if (!combo)
        combo = new QComboBox(tb);
    combo->setObjectName(objectName);
    combo->setEditable(editable);
    combo->setMinimumContentsLength(14);
    combo->setToolTip(a->toolTip());
    tb->addWidget(combo);
    combo->setEnabled(a->isEnabled());
    QObject::connect(a, &QAction::changed, combo, [a, combo] { combo->setEnabled(a->isEnabled()); });
    return combo;
}

// A page of the ribbon: its groups side by side, captions under their
// images. When the page is too narrow for every caption, the widest groups
// show their images only (their hints keep the captions), so that every
// command stays in sight.
//
// The page lays its groups out the first time it shows: until then their
// bars wait on the page itself, hidden with it, and a page nobody opens costs
// neither its boxes nor their measuring.
class TRibbonPage : public QWidget {
public:
    TRibbonPage(const QList<QToolBar*>& groups, QWidget* parent) : QWidget(parent), m_pending(groups)
    {
        for (QToolBar* tb : groups) {
            tb->setMovable(false);
            tb->setParent(this);
        }
    }
    bool Built() const { return m_built; }
    // Puts the groups in their boxes now (the page holds its row layout).
    void Build()
    {
        if (m_built)
            return;
        m_built = true;
        for (QToolBar* tb : std::exchange(m_pending, {}))
            addGroup(tb);
        static_cast<QBoxLayout*>(layout())->addStretch(1);
    }
    void setVisible(bool visible) override
    {
        if (visible)
            Build();
        QWidget::setVisible(visible);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        fit();
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        fit();
    }

private:
    // Large: captions under the images; small: images only, as a ribbon's
    // groups without captions have.
    static void setLarge(QToolBar* group, bool large)
    {
        group->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        group->setIconSize(CommandImageSize(large));
    }
    // The width of the group's box with its bar as it is now. The layouts
    // keep the hints of the bar and of its box, and renew them only when a
    // shown bar lays itself out again: a page measured before that (within
    // one fit, or while hidden) would read the sizes of the last fit. Both
    // hints are dropped first.
    int boxWidth(QToolBar* group)
    {
        QWidget* box = m_boxes.value(group).value(0);
        group->layout()->invalidate();
        group->updateGeometry();
        box->layout()->invalidate();
        box->updateGeometry();
        return box->sizeHint().width();
    }
    void fit()
    {
        if (m_fitting || !layout())
            return;
        m_fitting = true;
        QList<QToolBar*> shown;
        for (QToolBar* g : std::as_const(m_groups)) {
            // A hidden bar takes its caption and its line with it.
            for (QWidget* w : m_boxes.value(g))
                w->setVisible(!g->isHidden());
            if (!g->isHidden())
                shown << g;
        }
        // Every shown group measured large, then small; the page's own
        // margins, lines and spacing are what its row asks beyond them.
        std::vector<TRibbonGroupWidths> widths(static_cast<std::size_t>(shown.size()));
        int groupsLarge = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            setLarge(shown[i], true);
            widths[static_cast<std::size_t>(i)].large = boxWidth(shown[i]);
            groupsLarge += widths[static_cast<std::size_t>(i)].large;
        }
        layout()->invalidate();
        const int others = layout()->sizeHint().width() - groupsLarge;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            setLarge(shown[i], false);
            widths[static_cast<std::size_t>(i)].small = boxWidth(shown[i]);
        }
        // The groups that stay large take their captions back (and their
        // boxes' hints with them); the others are small already.
        const std::vector<bool> small = RibbonSmallGroups(widths, others, width());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (!small[static_cast<std::size_t>(i)]) {
                setLarge(shown[i], true);
                boxWidth(shown[i]);
            }
        }
        layout()->invalidate();
        m_fitting = false;
    }
    // A group: its buttons over its caption, a line after it.
    void addGroup(QToolBar* tb)
    {
        auto* box = new QWidget(this);
        box->setObjectName(tb->objectName() + QStringLiteral("Group"));
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(tb);
        // The captions of a page line up under its groups, large or small.
        column->addStretch(1);
        auto* caption = new QLabel(tb->windowTitle(), box);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setEnabled(false); // drawn in the muted colour
        QFont small = caption->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        caption->setFont(small);
        column->addWidget(caption);
        layout()->addWidget(box);
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        layout()->addWidget(line);
        m_groups << tb;
        m_boxes.insert(tb, {box, line});
        // Hidden while its page shows: the caption and the line go too.
        QObject::connect(tb, &QToolBar::visibilityChanged, box, [box, line, tb](bool) {
            if (!tb->isHidden() || box->isVisible()) {
                box->setVisible(!tb->isHidden());
                line->setVisible(!tb->isHidden());
            }
        });
    }
    QList<QToolBar*> m_pending;
    bool m_built = false;
    QList<QToolBar*> m_groups;
    QHash<QToolBar*, QList<QWidget*>> m_boxes;
    bool m_fitting = false;
};

void fillMenu(QMainWindow& window, TCommandSurfaces& s, QMenu* menu, const QStringList& items)
{
    for (const QString& item : items) {
        if (const TSubMenuDef* nested = FindNestedMenu(item)) {
            QMenu* sub = menu->addMenu(nested->caption);
            sub->setObjectName(item);
            s.menus.insert(item, sub);
            fillMenu(window, s, sub, nested->items);
        } else {
            menu->addAction(commandAction(window, s, item));
        }
    }
}

} // namespace

namespace {
int& imageDpi()
{
    static int dpi = 96;
    return dpi;
}
} // namespace

QSize CommandImageSize(bool large) { return ScaledImageSize(large ? QSize(24, 24) : QSize(16, 16), imageDpi()); }

int CommandImageDpi() { return imageDpi(); }

void SetCommandImageDpi(TCommandSurfaces& s, int dpi)
{
    if (dpi <= 0 || dpi == imageDpi())
        return;
    imageDpi() = dpi;
    for (QToolBar* tb : std::as_const(s.toolbars))
        if (tb)
            tb->setIconSize(CommandImageSize(tb != s.quickAccess && tb->toolButtonStyle() == Qt::ToolButtonTextUnderIcon));
}

bool IsRibbonSelector(const QString& name)
{
    return name == QLatin1String("ActSrcCur") || name == QLatin1String("ActDistCur") ||
           name == QLatin1String("dxBarComboCoucheMEA") || name == QLatin1String("ActSchemaTypeBornes") ||
           name == QLatin1String("dxBarCbSectionMax") || name == QLatin1String("ActUGenBase") ||
           name == QLatin1String("ActUGenZoom");
}

void BuildCommandSurfaces(QMainWindow& window, TCommandSurfaces& s, TRibbonPagesBuild pages)
{
    // The menu bar and its ten submenus.
    QMenuBar* bar = window.menuBar();
    for (const TSubMenuDef& def : MainMenuDefs()) {
        QMenu* menu = bar->addMenu(def.caption);
        menu->setObjectName(QString::fromLatin1(def.name));
        s.menus.insert(QString::fromLatin1(def.name), menu);
        fillMenu(window, s, menu, def.items);
    }

    // Every toolbar by index, with its caption.
    for (const TToolbarDef& def : ToolbarDefs()) {
        auto* tb = new QToolBar(def.caption, &window);
        tb->setObjectName(QString::fromLatin1(def.name));
        tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        for (const QString& item : def.items) {
            if (item == QLatin1String("ActSrcCur")) {
                s.curSrc = groupCombo(window, s, tb, item, QStringLiteral("BtnCurSrc1"), false);
                s.curSrc->addItems({QStringLiteral("Source normale"), QStringLiteral("Source secours")});
            } else if (item == QLatin1String("ActDistCur")) {
                s.curDist = groupCombo(window, s, tb, item, QStringLiteral("BtnCurDist1"), true);
            } else if (item == QLatin1String("dxBarComboCoucheMEA")) {
                s.layerCombo = groupCombo(window, s, tb, item, item, false);
            } else if (item == QLatin1String("ActSchemaTypeBornes")) {
                s.typeBornes = groupCombo(window, s, tb, item, QStringLiteral("dxBarImgTypeBornes"), false);
            } else if (item == QLatin1String("dxBarCbSectionMax")) {
                s.sectionMax = groupCombo(window, s, tb, item, item, true);
            } else if (item == QLatin1String("ActUGenBase")) {
                s.ugenBase = new TPopupCombo(tb);
                groupCombo(window, s, tb, item, QStringLiteral("dxBarComboUGenBase"), false, s.ugenBase);
            } else if (item == QLatin1String("ActDispCellFont") || item == QLatin1String("ActDispHeaderFont")) {
                const bool cells = item == QLatin1String("ActDispCellFont");
                auto* box = new TPopupCombo(tb);
                groupCombo(window, s, tb, item, cells ? QStringLiteral("dxBarFontCell") : QStringLiteral("dxBarFontHeader"),
                           false, box);
                (cells ? s.fontCell : s.fontHeader) = box;
            } else if (item == QLatin1String("ActUGenZoom")) {
                s.ugenZoom = new TPopupCombo(tb);
                groupCombo(window, s, tb, item, QStringLiteral("dxBarComboZoom"), false, s.ugenZoom);
            } else {
                tb->addAction(commandAction(window, s, item));
            }
        }
        s.toolbars.insert(QString::fromLatin1(def.name), tb);
    }

    // The ribbon: one page per tab, its groups side by side.
    s.ribbon = new QTabWidget(&window);
    s.ribbon->setObjectName(QStringLiteral("dxRibbon1"));
    s.ribbon->setDocumentMode(true);
    for (const TRibbonTabDef& tab : RibbonTabDefs()) {
        QList<QToolBar*> groups;
        for (const QString& group : tab.groups)
            if (QToolBar* tb = s.toolbars.value(group))
                groups << tb;
        // The page is a tab before its groups go in: taken in as a tab, a
        // filled page would pass its whole tree of widgets to its new parent.
        auto* page = new TRibbonPage(groups, s.ribbon);
        page->setObjectName(QString::fromLatin1(tab.name));
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(2, 2, 2, 2);
        s.tabIndex.insert(QString::fromLatin1(tab.name), s.ribbon->addTab(page, tab.caption));
    }
    if (pages == TRibbonPagesBuild::AtOnce)
        BuildRibbonPages(s);
    else if (auto* lv =
                 dynamic_cast<TRibbonPage*>(s.ribbon->widget(s.tabIndex.value(QStringLiteral("dxRibbonLV"), -1))))
        // The page every open project shows is laid out with the first one:
        // the largest of the pages, it gives the ribbon its measures.
        lv->Build();
    auto* host = new QToolBar(QStringLiteral("Ruban"), &window);
    host->setObjectName(QStringLiteral("RibbonHost"));
    host->setMovable(false);
    host->setFloatable(false);
    host->addWidget(s.ribbon);
    window.addToolBar(Qt::TopToolBarArea, host);

    // The quick-access bar stands at the end of the ribbon's tab row, images only.
    s.quickAccess = s.toolbars.value(QStringLiteral("dxBarQuikAccess"));
    if (s.quickAccess) {
        s.quickAccess->setToolButtonStyle(Qt::ToolButtonIconOnly);
        s.quickAccess->setIconSize(CommandImageSize(false));
        s.quickAccess->setMovable(false);
        s.ribbon->setCornerWidget(s.quickAccess, Qt::TopRightCorner);
    }
    // The bars outside the ribbon dock in the top area and start hidden; the
    // toolbar list shows them.
    for (const TToolbarDef& def : ToolbarDefs()) {
        QToolBar* tb = s.toolbars.value(QString::fromLatin1(def.name));
        if (tb && tb != s.quickAccess && tb->parentWidget() == &window) {
            window.addToolBar(Qt::TopToolBarArea, tb);
            tb->hide();
        }
    }
    // The toolbar list of the display menu.
    if (QMenu* list = s.menus.value(QStringLiteral("dxBarToolbarsListItem1")))
        for (const TToolbarDef& def : ToolbarDefs())
            if (QToolBar* tb = s.toolbars.value(QString::fromLatin1(def.name)))
                if (tb->parentWidget() == &window && tb != host)
                    list->addAction(tb->toggleViewAction());
}

void BuildRibbonPages(TCommandSurfaces& s)
{
    if (!s.ribbon)
        return;
    for (int i = 0; i < s.ribbon->count(); ++i)
        if (auto* page = dynamic_cast<TRibbonPage*>(s.ribbon->widget(i)))
            page->Build();
}

bool RibbonPageBuilt(const TCommandSurfaces& s, const QString& tab)
{
    const auto* page =
        s.ribbon ? dynamic_cast<const TRibbonPage*>(s.ribbon->widget(s.tabIndex.value(tab, -1))) : nullptr;
    return page && page->Built();
}

void TCommandSurfaces::setVisible(const QString& name, bool visible)
{
    if (QAction* a = actions.value(name))
        a->setVisible(visible);
    if (QMenu* m = menus.value(name))
        m->menuAction()->setVisible(visible);
    if (ribbon && tabIndex.contains(name))
        ribbon->setTabVisible(tabIndex.value(name), visible);
}

bool TCommandSurfaces::isVisible(const QString& name) const
{
    if (QAction* a = actions.value(name))
        return a->isVisible();
    if (QMenu* m = menus.value(name))
        return m->menuAction()->isVisible();
    if (ribbon && tabIndex.contains(name))
        return ribbon->isTabVisible(tabIndex.value(name));
    return false;
}

void ApplyMenuSetup(TCommandSurfaces& s, const TMenuSetupResult& r)
{
    for (auto it = r.visible.cbegin(); it != r.visible.cend(); ++it)
        s.setVisible(it.key(), it.value());
    for (auto it = r.captions.cbegin(); it != r.captions.cend(); ++it)
        if (QAction* a = s.actions.value(it.key()))
            a->setText(it.value());
    for (const QString& tab : r.hiddenTabs)
        s.setVisible(tab, false);
    // The toolbar list offers the bars that stay listed.
    if (QMenu* list = s.menus.value(QStringLiteral("dxBarToolbarsListItem1")))
        for (QAction* entry : list->actions())
            entry->setVisible(!r.unlistedToolbars.contains(PlainCaption(entry->text())) &&
                              !r.unlistedToolbars.contains(entry->text()));
    for (const QString& caption : r.shownToolbars)
        for (QToolBar* tb : std::as_const(s.toolbars))
            if (tb->windowTitle() == caption)
                tb->setVisible(true);
    if (s.layerCombo && !r.layerItems.isEmpty()) {
        s.layerCombo->clear();
        s.layerCombo->addItems(r.layerItems);
    }
    ShowSelectivityCommand(s, r.isVisible(QStringLiteral("ActDispSelectivite")));
}

void ShowSelectivityCommand(TCommandSurfaces& s, bool value)
{
    QAction* a = s.action(QStringLiteral("ActDispSelectivite"));
    if (!a)
        return;
    a->setVisible(value);
    // Its menu button goes with it when it ends hidden.
    if (!a->isVisible())
        s.setVisible(QStringLiteral("dxBarButtonShowSel"), false);
}

} // namespace fer
