/*
 * Builds the three checkable buttons and two variant menus and passes clicks and menu choices on
 * through Clicked. The pressed button and the stored variants change only in SetPressed and
 * SetVariant, so a click alone alters neither. Buttons and tags sit in arrays indexed by the
 * TViewButton value minus one, and a menu item's position is its variant number.
 */
#include "projectwindow/view_buttons_panel.h"

#include "controls/theme_icon.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace fer {

namespace {

// Position i serves as variant number, stored as the item's data and used as index by SetVariant,
// so captions and names must keep the same order. The action group is exclusive by default, which
// leaves one variant checked at a time. A caption without a matching name gets an empty object
// name.
QMenu* VariantMenu(QWidget* parent, const char* name, const QStringList& captions, const QStringList& names)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    auto* group = new QActionGroup(menu);
    for (int i = 0; i < captions.size(); ++i) {
        QAction* item = menu->addAction(captions[i]);
        item->setObjectName(names.value(i));
        item->setCheckable(true);
        item->setData(i);
        group->addAction(item);
    }
    return menu;
}

} // namespace

TViewButtonsPanel::TViewButtonsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PnlBtnSaisieEtude"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    struct Def {
        const char* name;
        const char* hint;
        const char* icon;
    };
    const Def defs[] = {{"NavBarSaisieTableur1", "Saisie en mode tableur", "x-office-spreadsheet"},
                        {"NavBarSaisieUnifTab1", "Saisie unifilaire tableau", "ferlan-single-line-board"},
                        {"NavBarSaisieUnifGen1", "Saisie unifilaire général", "ferlan-general-diagram"}};
    // Both menus must exist before the button loop, because Menu() returns these members and a
    // null one would leave its button without a menu.
    m_unifTab = VariantMenu(this, "PpMSaisieUnifTab", UnifTabVariantCaptions(),
                            {QStringLiteral("UnifTabSimple1"), QStringLiteral("UnifTabNormal1"),
                             QStringLiteral("ModeFolio1")});
    m_unifGen = VariantMenu(this, "PpMSaisieUnifGen", UnifGenVariantCaptions(),
                            {QStringLiteral("UnifGenSimple1"), QStringLiteral("UnifGenEtiquettes1")});
    for (int i = 0; i < 3; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(defs[i].name));
        button->setToolTip(QString::fromUtf8(defs[i].hint));
        button->setIcon(ThemeIcon(QLatin1String(defs[i].icon)));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // The cast ties the rows of defs to the enum: row 1 must be the board diagram, whose value
        // is 2.
        const auto which = TViewButton(i + 1);
        if (QMenu* menu = Menu(which)) {
            button->setMenu(menu);
            // Only the arrow part opens the menu; the rest of the button still emits clicked.
            button->setPopupMode(QToolButton::MenuButtonPopup);
            connect(menu, &QMenu::triggered, this, [this, which](QAction* item) {
                if (Clicked)
                    Clicked(which, item->data().toInt());
            });
        }
        // Qt has already toggled the checkable button when clicked arrives, so the mark is put
        // back before the owner is told. The -1 keeps a plain click distinct from choosing variant
        // 0.
        connect(button, &QToolButton::clicked, this, [this, which] {
            // The button shows the pressed state the handler gives it.
            Button(which)->setChecked(m_pressed == which);
            if (Clicked)
                Clicked(which, -1);
        });
        m_buttons[i] = button;
        layout->addWidget(button);
    }
    layout->addStretch(1);
    SetVariant(vbUnifTab, 0);
    SetVariant(vbUnifGen, 0);
}

QToolButton* TViewButtonsPanel::Button(TViewButton button) const
{
    return button >= vbTableur && button <= vbUnifGen ? m_buttons[button - 1] : nullptr;
}

QMenu* TViewButtonsPanel::Menu(TViewButton button) const
{
    return button == vbUnifTab ? m_unifTab : button == vbUnifGen ? m_unifGen : nullptr;
}

void TViewButtonsPanel::SetPressed(TViewButton button)
{
    m_pressed = button;
    // No group makes the buttons exclusive, so each one is set here; vbNone raises them all.
    for (int i = 0; i < 3; ++i)
        m_buttons[i]->setChecked(button == TViewButton(i + 1));
}

void TViewButtonsPanel::SetVariant(TViewButton button, int variant, bool captionAsHint)
{
    QMenu* menu = Menu(button);
    // The quick-entry button has no menu and leaves here, so its tag stays 0.
    if (!menu || variant < 0 || variant >= menu->actions().size())
        return;
    m_tags[button - 1] = variant;
    QAction* item = menu->actions().at(variant);
    item->setChecked(true);
    if (captionAsHint)
        Button(button)->setToolTip(item->text());
    // Items are created without an icon, so the button keeps its theme icon until an image is
    // given to the menu item.
    if (!item->icon().isNull())
        Button(button)->setIcon(item->icon());
}

int TViewButtonsPanel::Variant(TViewButton button) const
{
    return button >= vbTableur && button <= vbUnifGen ? m_tags[button - 1] : 0;
}

} // namespace fer
