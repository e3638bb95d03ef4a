#pragma once
// The three view buttons under the distribution tree (PnlBtnSaisieEtude):
// quick entry, board diagram (its menu: "simple", "continu", "Folios") and
// general diagram (its menu: "simple", "détaillé"). Each diagram button keeps
// the variant in force; the menus' items are radio items tagged with theirs.
#include "projectwindow/navigation_groups.h"

#include <QWidget>
#include <functional>

class QMenu;
class QToolButton;

namespace fer {

class TViewButtonsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TViewButtonsPanel(QWidget* parent = nullptr);

    // A button was clicked (`menuVariant` -1) or one of its menu items chosen.
    std::function<void(TViewButton button, int menuVariant)> Clicked;

    void SetPressed(TViewButton button);
    TViewButton Pressed() const { return m_pressed; }
    // The button's variant: its tag, the item checked and its image; a
    // variant chosen from the menu also gives the button the item's caption as hint.
    void SetVariant(TViewButton button, int variant, bool captionAsHint = false);
    int Variant(TViewButton button) const;
    QToolButton* Button(TViewButton button) const;
    QMenu* Menu(TViewButton button) const;

private:
    QToolButton* m_buttons[3] = {};
    QMenu* m_unifTab = nullptr;
    QMenu* m_unifGen = nullptr;
    int m_tags[3] = {};
    TViewButton m_pressed = vbNone;
};

} // namespace fer
