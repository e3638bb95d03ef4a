// The main window's display themes (the theme box and the ribbon's gallery
// over it) and the colours of the grids' odd and even rows.
#include "mainwindow/main_window.h"

#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/grid_appearance.h"

#include <QAction>
#include <QComboBox>
#include <QScreen>

namespace fer {

namespace {

constexpr uint32_t kMsgRefreshView = 1343;

// Red sits in the low byte and blue in the third; the top byte is ignored. 0x00FF8000 gives red 0,
// green 128, blue 255.
QColor FromBgr(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }
// The inverse of FromBgr, with the alpha dropped: red 255, green 128, blue 0 gives 0x000080FF.
uint32_t ToBgr(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

} // namespace

void TMainFerlan5::setUpDisplayThemeCommands()
{
    m_commandHandlers.insert(QStringLiteral("dxBarOddColor"), [this](TMDIChild*) {
        const QColor c = platform::GetColor(FromBgr(OddRowColor()), this, QStringLiteral("Lignes impaires"));
        // An invalid colour from the dialog leaves the setting as it was.
        if (c.isValid())
            SetOddRowColor(ToBgr(c));
    });
    m_commandHandlers.insert(QStringLiteral("dxBarEvenColor"), [this](TMDIChild*) {
        const QColor c = platform::GetColor(FromBgr(EvenRowColor()), this, QStringLiteral("Lignes paires"));
        if (c.isValid())
            SetEvenRowColor(ToBgr(c));
    });
    m_commandHandlers.insert(QStringLiteral("rgiColorTheme"), [this](TMDIChild*) {
        // The picker is null until InitThemeAffichage has found the gallery's action.
        if (m_colorPicker)
            m_colorPicker->Menu()->popup(QCursor::pos());
    });
}

// Can be run again: the box and its connection are made once, while its items and the gallery are
// rebuilt each time.
void TMainFerlan5::InitThemeAffichage()
{
    if (!m_themeBox) {
        m_themeBox = new QComboBox(this);
        m_themeBox->setObjectName(QStringLiteral("dxThemeAffichage"));
        m_themeBox->hide();
        connect(m_themeBox, &QComboBox::currentIndexChanged, this, [this] { dxThemeAffichageChange(); });
    }
    // Emptying and refilling the box changes its current index. Unblocked, those signals would
    // reach dxThemeAffichageChange, which would overwrite CurrentThemeIndex before it is read
    // below: a stored 3 would become 0.
    const QSignalBlocker quiet(m_themeBox);
    m_themeBox->clear();
    const struct {
        const char* caption;
        const char* value;
    } items[] = {{"Etat des circuits", "EC"},
                 {"Critères d'optimisation", "OP"},
                 {"Critères de non conformité", "NC"},
                 {"Sélectivité", "IKTH"},
                 {"Sélectivité différentielle", "Differentiel"}};
    for (const auto& item : items)
        m_themeBox->addItem(QString::fromUtf8(item.caption), QString::fromLatin1(item.value));
    m_themeBox->setCurrentIndex(m_settings.CurrentThemeIndex);

    TStateColours state;
    state.etat = ColorEtat();
    state.critique = ColorEtatCritique();
    state.securite = ColorEtatSecurite();
    state.nonConforme = ColorNCfEtat();
    state.aRecalculer = ColorFEtat();
    // The old controller goes before a new one is built on the same action; without that action
    // the pointer stays null.
    m_colorPicker.reset();
    if (QAction* gallery = Command(QStringLiteral("rgiColorTheme"))) {
        const int dpi = screen() ? int(screen()->logicalDotsPerInch()) : 96;
        // A choice in the gallery only moves the hidden box, whose change signal then stores the
        // theme and refreshes the windows.
        m_colorPicker = std::make_unique<TColorPickerController>(
            gallery, ThemeGalleryEntries(state, ThemeColours()), dpi,
            [this](int index) { m_themeBox->setCurrentIndex(index); });
        if (m_settings.CurrentThemeIndex >= 0)
            m_colorPicker->Select(m_settings.CurrentThemeIndex);
    }
}

void TMainFerlan5::dxThemeAffichageChange()
{
    if (!m_themeBox)
        return;
    // Looks the position up by the item's code, so "NC" gives 2; when nothing matches, 0 is
    // stored.
    const int index = m_themeBox->findData(m_themeBox->currentData());
    m_settings.CurrentThemeIndex = index >= 0 ? index : 0;
    // Keeps the gallery in step when the box was changed directly. Setting the box again to the
    // index it already has emits nothing, so the two cannot call each other endlessly.
    if (m_colorPicker)
        m_colorPicker->Select(m_settings.CurrentThemeIndex);
    const QList<TMDIChild*> windows = ProjectWindows();
    // Runs from the last window to the first, and not at all when there is none. The optional
    // ThemeRefreshSent callback is called before each window gets its message.
    for (int i = int(windows.size()) - 1; i >= 0; --i) {
        if (ThemeRefreshSent)
            ThemeRefreshSent(*windows[i]);
        windows[i]->SendDocActive(kMsgRefreshView, 1, 0);
    }
}

// Only the active project window is recoloured here. ToBgr fills 24 bits at most, so the signed
// setting holds its colours without turning negative.
void TMainFerlan5::SetOddRowColor(uint32_t colour)
{
    m_settings.OddRowColor = int32_t(colour);
    if (TMDIChild* child = ActiveChild())
        ApplyRowColours(*child, OddRowColor(), EvenRowColor());
}

void TMainFerlan5::SetEvenRowColor(uint32_t colour)
{
    m_settings.EvenRowColor = int32_t(colour);
    // Both colours are passed again although only the even one changed, since ApplyRowColours
    // takes the pair.
    if (TMDIChild* child = ActiveChild())
        ApplyRowColours(*child, OddRowColor(), EvenRowColor());
}

} // namespace fer
