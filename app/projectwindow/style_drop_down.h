#pragma once
// The editing bar's style field: an editable list whose drop-down is the
// style chooser (styles grouped by receiver kind, typical blocks), sized and
// laid out as the user left it last time (stored under the project windows'
// options). A style or block picked in the drop-down is handed on once the
// drop-down has closed.
#include "circuits/style_chooser.h"

#include <QComboBox>
#include <QString>
#include <functional>

class QFrame;

namespace fer {

class TMDIChild;

// The stored layout of the drop-down.
struct TStyleDropDownLayout {
    int width = 360;
    int height = 430;
    QString dividorPos;      // the chooser's column layout, as its header stores it
    TExpandedGroups expanded; // all expanded unless stored otherwise
    TStyleDropDownLayout() { expanded.fill(true); }
};

inline constexpr int kStyleDropDownMinHeight = 40;
inline constexpr int kStyleDropDownMinWidth = 100;

// "ExpandedGroups": the indices of the expanded groups, each followed by ";".
QString ExpandedGroupsText(const TExpandedGroups& groups);
// An empty text expands every group; otherwise only the listed ones (as many
// indices are read as the text holds ";").
TExpandedGroups ExpandedGroupsOfText(const QString& text);

class TStyleDropDown : public QComboBox {
    Q_OBJECT
public:
    TStyleDropDown(TMDIChild& child, QWidget* parent = nullptr);
    ~TStyleDropDown() override;

    // Creates the chooser once (nothing when it exists).
    void InitStyleListe();
    TChoixStyleFrm* Chooser() const { return FChoixStyle; }
    QFrame* Popup() const { return m_popup; }
    TStyleDropDownLayout& Layout() { return m_layout; }

    void showPopup() override;
    void hidePopup() override;

    // The stored values of the layout and the grouping flag.
    void RestoreLayout();
    void SaveLayout() const;

    // A style (block number 0) or a typical block was picked.
    std::function<void(const QString& style, int numBloc)> OnStyleChosen;
    // The list has closed (after a pick is handed on).
    std::function<void()> OnClosed;

private:
    void InitPopup();
    void LayOutList();
    void CloseUp();
    TMDIChild& m_child;
    TChoixStyleFrm* FChoixStyle = nullptr;
    QFrame* m_popup = nullptr;
    TStyleDropDownLayout m_layout;
    bool m_closing = false;
};

} // namespace fer
