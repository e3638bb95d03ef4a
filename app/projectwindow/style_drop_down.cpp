/*
 * Runs an editable combo box whose drop-down is a popup frame holding the style chooser. showPopup
 * builds the popup on first use, applies the kept layout, fills the list and shows it. However the
 * popup gets hidden, its hide event leads to CloseUp, which hands on the pick, reads size, columns
 * and groups back into m_layout and saves them. The grouping flag lives in the project window
 * rather than in m_layout, so the layout is shared between the two objects.
 */
#include "projectwindow/style_drop_down.h"

#include "controls/works.h"
#include "platform/settings/settings_store.h"
#include "projectwindow/active_project.h"
#include "projectwindow/mdi_child.h"
#include "services/fatal_quit.h"

#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QSizeGrip>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace fer {

namespace {

// Appended to the storage path by both RestoreLayout and SaveLayout, so that values are read back
// from where they were written.
const QString kStoreKey = QStringLiteral("\\Options\\ChildWindow");

// Reports the hiding of the widget it watches. A Qt::Popup window also closes by itself, on a
// click outside it for instance, without passing through hidePopup, so the hide event is where
// every way of closing meets.
class TPopupWatcher : public QObject {
public:
    TPopupWatcher(QObject* parent, std::function<void()> hidden) : QObject(parent), m_hidden(std::move(hidden)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && m_hidden)
            m_hidden();
        // The event is passed on, so the popup still handles its own hiding.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_hidden;
};

} // namespace

QString ExpandedGroupsText(const TExpandedGroups& groups)
{
    QString text;
    // Groups 0 and 2 expanded give "0;2;". The last ";" is needed, because the reader takes its
    // count of indices from the separators.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i])
            text += QString::number(i) + QLatin1Char(';');
    return text;
}

TExpandedGroups ExpandedGroupsOfText(const QString& text)
{
    TExpandedGroups groups;
    groups.fill(text.isEmpty());
    if (text.isEmpty())
        return groups;
    const QStringList parts = text.split(QLatin1Char(';'));
    // "0;2;" splits into "0", "2" and an empty tail; the count of 2 leaves the tail out. "0;2"
    // would yield group 0 only.
    const int count = int(text.count(QLatin1Char(';')));
    for (int i = 0; i < count && i < parts.size(); ++i) {
        bool ok = false;
        const int index = parts[i].trimmed().toInt(&ok);
        // Text that is not a number, or an index beyond the array, is skipped, so a stored list
        // made for more groups cannot write outside it. A repeated index sets the same flag again.
        if (ok && index >= 0 && index < int(groups.size()))
            groups[size_t(index)] = true;
    }
    return groups;
}

TStyleDropDown::TStyleDropDown(TMDIChild& child, QWidget* parent) : QComboBox(parent), m_child(child)
{
    setObjectName(QStringLiteral("dxPopupEdit1"));
    setEditable(true);
    // Text typed in the field is not added to the combo box's own items; the choices come from the
    // chooser in the popup.
    setInsertPolicy(QComboBox::NoInsert);
}

TStyleDropDown::~TStyleDropDown() = default;

void TStyleDropDown::InitStyleListe()
{
    if (FChoixStyle)
        return;
    // Owned by the field and deleted with it; the layout, the size grip and the watcher belong to
    // the popup in turn.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setObjectName(QStringLiteral("StylePopup"));
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_popup->setMinimumSize(kStyleDropDownMinWidth, kStyleDropDownMinHeight);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    FChoixStyle = TChoixStyleFrm::CreateDlg(m_popup, &m_child);
    layout->addWidget(FChoixStyle);
    // The sizing panel: the user sizes the list, the size is kept.
    layout->addWidget(new QSizeGrip(m_popup), 0, Qt::AlignRight | Qt::AlignBottom);
    // Goes through hidePopup, so this way out also ends in CloseUp by way of the hide event.
    connect(FChoixStyle, &TChoixStyleFrm::FocusBack, this, [this] { hidePopup(); });
    m_popup->installEventFilter(new TPopupWatcher(m_popup, [this] { CloseUp(); }));
}

void TStyleDropDown::showPopup()
{
    // The order matters: the popup must exist before it is sized, and must have its kept size
    // before LayOutList compares that with the height the list needs. The style is selected once
    // the list has been refreshed.
    InitStyleListe();
    InitPopup();
    LayOutList();
    // Shown: the field's style selected, the list takes the keys.
    FChoixStyle->SelectStyle(currentText().trimmed());
    m_popup->move(mapToGlobal(rect().bottomLeft()));
    m_popup->show();
    FChoixStyle->JvListView1->setFocus();
}

void TStyleDropDown::InitPopup()
{
    m_popup->resize(std::max(m_layout.width, kStyleDropDownMinWidth),
                    std::max(m_layout.height, kStyleDropDownMinHeight));
    // The header's state is binary and is kept as Base64 so that it fits a text setting. Without a
    // stored state the columns stay as they are.
    if (!m_layout.dividorPos.isEmpty())
        FChoixStyle->JvListView1->header()->restoreState(QByteArray::fromBase64(m_layout.dividorPos.toLatin1()));
}

void TStyleDropDown::LayOutList()
{
    // Another project's window keeps its list as it was.
    if (!AffaireActive(m_child))
        return;
    FChoixStyle->SetGroupView(m_child.FChoixStyleGrouping);
    FChoixStyle->UpdateStyleListe(currentText().trimmed());
    FChoixStyle->SetExpandedGroups(m_layout.expanded);
    // The popup only shrinks here. With a kept height of 430, a list needing 250 opens at 250 and
    // one needing 20 opens at the minimum of 40. m_layout.height stays 430, ready for a longer
    // list.
    const int optimal = FChoixStyle->OptimalHeight(1);
    if (optimal < m_popup->height())
        m_popup->resize(m_popup->width(), std::max(optimal, kStyleDropDownMinHeight));
}

void TStyleDropDown::hidePopup()
{
    if (m_popup && m_popup->isVisible())
        m_popup->hide(); // the watcher closes up
}

void TStyleDropDown::CloseUp()
{
    // A second hide while the pick is being handed on would otherwise hand it on twice. Before the
    // chooser exists there is nothing to read back.
    if (m_closing || !FChoixStyle)
        return;
    m_closing = true;
    // The style picked shows in the field, then goes on.
    const bool chosen = FChoixStyle->FStyleChoisi && !FChoixStyle->FStyleName.isEmpty();
    if (chosen) {
        // The field shows the new style before OnStyleChosen runs, so the callback already finds
        // it there.
        setEditText(FChoixStyle->FStyleName);
        if (OnStyleChosen)
            OnStyleChosen(FChoixStyle->FStyleName, FChoixStyle->FNumBloc);
    }
    // The pick is used up; left set, it would be handed on again at the next closing without a
    // pick.
    FChoixStyle->FStyleChoisi = false;
    // A hint shown over the list goes with it.
    QToolTip::hideText();
    if (TWorks* view = m_child.ActiveWorkView())
        view->FocusWork();
    // The size the user left, within the window.
    const QWidget* window = this->window();
    // The room runs from the field's left edge to the window's right edge. In a window 1200 wide,
    // a field at 900 leaves 300, so a popup of 360 is kept as 300; the minimum of 100 wins over a
    // smaller room.
    const int room = window ? window->width() - mapTo(window, QPoint(0, 0)).x() : m_popup->width();
    m_layout.width = std::max(kStyleDropDownMinWidth, std::min(m_popup->width(), room));
    m_layout.dividorPos = QString::fromLatin1(FChoixStyle->JvListView1->header()->saveState().toBase64());
    // The height is kept only when the popup is shorter than its list needs. A popup that
    // LayOutList shrank to fit a short list therefore does not replace the larger kept height.
    if (m_popup->height() < FChoixStyle->OptimalHeight(1)) {
        const int panel = window ? window->height() : m_popup->height();
        m_layout.height = std::max(kStyleDropDownMinHeight, std::min(m_popup->height(), panel));
    }
    // The chooser reports no group state: none is kept expanded.
    m_layout.expanded.fill(false);
    FChoixStyle->GetExpandedGroups(m_layout.expanded);
    m_child.FChoixStyleGrouping = FChoixStyle->GroupView();
    SaveLayout();
    // Cleared before OnClosed, so a callback that opens the list again gets a normal closing
    // afterwards.
    m_closing = false;
    if (OnClosed)
        OnClosed();
}

void TStyleDropDown::RestoreLayout()
{
    // Fills m_layout and the window's grouping flag only; the popup takes them at the next
    // showPopup. The setters raise small sizes to the minimum, so a stored width of 20 becomes
    // 100.
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    platform::TSettingsStore store(storage.Root, storage.Path + kStoreKey);
    store.AddInteger(QStringLiteral("GetStyleHeight"), 430,
                     [this](int& v) { m_layout.height = std::max(v, kStyleDropDownMinHeight); });
    store.AddInteger(QStringLiteral("GetStyleWidth"), 360,
                     [this](int& v) { m_layout.width = std::max(v, kStyleDropDownMinWidth); });
    store.AddText(QStringLiteral("GetStyleDividorPos"), QString(), [this](QString& v) { m_layout.dividorPos = v; });
    store.AddBool(QStringLiteral("GetStyleGrouping"), true, [this](bool& v) { m_child.FChoixStyleGrouping = v; });
    store.AddText(QStringLiteral("ExpandedGroups"), QString(),
                  [this](QString& v) { m_layout.expanded = ExpandedGroupsOfText(v); });
    store.RestoreValues();
}

void TStyleDropDown::SaveLayout() const
{
    const TAppRegistryStorage& storage = JvAppRegistryStorageForms();
    platform::TSettingsStore store(storage.Root, storage.Path + kStoreKey);
    // The keys and defaults repeat those of RestoreLayout and have to change together with them.
    const TStyleDropDownLayout layout = m_layout;
    store.AddInteger(QStringLiteral("GetStyleHeight"), 430, {},
                     [layout] { return std::max(layout.height, kStyleDropDownMinHeight); });
    store.AddInteger(QStringLiteral("GetStyleWidth"), 360, {},
                     [layout] { return std::max(layout.width, kStyleDropDownMinWidth); });
    // Without a chooser there is no header whose columns could have been read, so this entry is
    // left out.
    if (FChoixStyle)
        store.AddText(QStringLiteral("GetStyleDividorPos"), QString(), {}, [layout] { return layout.dividorPos; });
    const bool grouping = m_child.FChoixStyleGrouping;
    store.AddBool(QStringLiteral("GetStyleGrouping"), true, {}, [grouping] { return grouping; });
    store.AddText(QStringLiteral("ExpandedGroups"), QString(), {}, [layout] { return ExpandedGroupsText(layout.expanded); });
    store.SaveValues();
}

} // namespace fer
