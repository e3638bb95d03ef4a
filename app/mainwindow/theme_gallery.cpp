/*
 * Builds the colour theme gallery: a table of themes with their coloured marks, the images drawn
 * from it, and the drop-down menu that offers them. ThemeGalleryEntries turns the current colours
 * into entries, and the controller keeps a copy and makes one checkable action for each. An
 * entry's position in the vector is its identity throughout: it is stored in the action, passed to
 * the callback and expected by Select. The strip and the hint under the pointer both count marks
 * by the same step, a mark plus a gap of one, which the hint scales to the screen's density.
 */
#include "mainwindow/theme_gallery.h"

#include "mainwindow/theme_strip_row.h"

#include <QAction>
#include <QActionGroup>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <cmath>

namespace fer {

namespace {

// Leaves a mark blank. It lies above 0xFFFFFF, so no 24-bit colour can be mistaken for it.
constexpr uint32_t kNoColour = 0x1FFFFFFF;

// Red is in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
QColor FromBgr(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The texts are decoded as UTF-8 because some hold accents or a Greek letter, as "ΔU" does.
TThemeMark M(uint32_t colour, const char* heading, const char* label)
{
    return {colour, QString::fromUtf8(heading), QString::fromUtf8(label)};
}

} // namespace

// The order matters: callers know a theme by its position, and the first four marks of each colour
// the button. Colours are copied in, so entries must be built again after a colour changes.
QVector<TThemeEntry> ThemeGalleryEntries(const TStateColours& s, const TThemeColours& c)
{
    using S = TThemeMarkShape;
    return {
        {QStringLiteral("CritereEC"), QStringLiteral("Etat des circuits"), S::Square,
         {M(s.etat, "Statut", "Conforme"), M(s.critique, "Statut", "Critique conforme"),
          M(s.securite, "Statut", "Sécurite conforme"), M(s.nonConforme, "Statut", "Non conforme"),
          M(s.aRecalculer, "Statut", "A recalculer")}},
        {QStringLiteral("CritereOP"), QStringLiteral("Critères d'optimisation"), S::Circle,
         {M(c.ColorForcOp, "Critère", "Forc"), M(c.ColorInOp, "Critère", "IN"), M(c.ColorCcOp, "Critère", "CC"),
          M(c.ColorCiOp, "Critère", "CI"), M(c.ColorDuOp, "Critère", "ΔU"), M(c.ColorMiniOp, "Statut", "Mini"),
          M(c.Color1Op, "Critère", "+1NC"), M(c.ColorNcalcOp, "Statut", "Non calculé"),
          M(c.ColorNconfOp, "Statut", "Non conforme")}},
        {QStringLiteral("CritereNC"), QStringLiteral("Critères de non conformité"), S::TriangleUp,
         {M(c.ColorForc, "Critère", "Forc"), M(c.ColorIN, "Critère", "IN"), M(c.ColorCC, "Critère", "CC"),
          M(c.ColorCI, "Critère", "CI"), M(c.ColorDU, "Critère", "ΔU"), M(c.ColorProtNC, "Statut", "Prot. non conforme"),
          M(c.Color1NC, "Critère", "+1NC"), M(c.ColorNcalc, "Statut", "Non calculé"),
          M(c.ColorConfNC, "Statut", "Conforme")}},
        {QStringLiteral("CritereIKTH"), QStringLiteral("Sélectivité"), S::Diamond,
         {M(c.ColorIKTHTotalOp, "Critère", "Totale"), M(c.ColorIKTHPartialOp, "Critère", "Partielle"),
          M(c.ColorIKTHNullOp, "Critère", "Nulle")}},
        {QStringLiteral("CritereDifferentiel"), QStringLiteral("Sélectivité différentielle"), S::TriangleDown,
         {M(c.ColorDifferentialTotalOp, "Critère", "Totale"), M(c.ColorDifferentialPartialOp, "Critère", "Partielle"),
          M(c.ColorDifferentialNullOp, "Critère", "Nulle"),
          M(c.ColorDifferentialNotapplicableOp, "Critère", "Non applicable")}},
    };
}

int ThemeHintPitch(int dpi) { return int(std::lround((kThemeMarkSize + 1) * double(dpi) / 96.0)); }

QString ThemeMarkHint(const TThemeEntry& entry, int x, int pitch)
{
    // Also keeps the division below from dividing by zero.
    if (pitch <= 0)
        return QString();
    // With a pitch of 17, x from 0 to 21 gives mark 0 and x = 22 gives mark 1. Past the last mark
    // there is no hint.
    const int index = (x - 5) / pitch; // truncated, as the strip's left margin counts for mark 0
    if (index < 0 || index >= entry.marks.size())
        return QString();
    const TThemeMark& m = entry.marks[index];
    return m.heading + QLatin1Char('\n') + m.label;
}

QImage ThemeMark(TThemeMarkShape shape, uint32_t colour, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn or returned.
    image.fill(Qt::transparent);
    if (colour == kNoColour)
        return image;
    QPainter p(&image);
    const QColor c = FromBgr(colour);
    p.setPen(c);
    p.setBrush(c);
    // The outline is one pixel wide and takes up the last row and column: for a size of 16, s is
    // 15 and h is 7.5.
    const qreal s = size - 1, h = s / 2;
    QPainterPath path;
    switch (shape) {
    case TThemeMarkShape::Square: path.addRect(0, 0, s, s); break;
    case TThemeMarkShape::Circle: path.addEllipse(0, 0, s, s); break;
    // The first point is repeated at the end because addPolygon does not close the outline by
    // itself.
    case TThemeMarkShape::TriangleUp: path.addPolygon(QPolygonF({{0, s}, {s, s}, {h, 0}, {0, s}})); break;
    case TThemeMarkShape::TriangleDown: path.addPolygon(QPolygonF({{0, 0}, {s, 0}, {h, s}, {0, 0}})); break;
    case TThemeMarkShape::Diamond: path.addPolygon(QPolygonF({{h, 0}, {s, h}, {h, s}, {0, h}, {h, 0}})); break;
    }
    p.drawPath(path);
    return image;
}

QImage ThemeStrip(const TThemeEntry& entry)
{
    // One gap fewer than there are marks, since none follows the last.
    const int width = kThemeMarksPerStrip * kThemeMarkSize + kThemeMarksPerStrip - 1;
    QImage strip(width, kThemeMarkSize, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    for (int i = 0; i < kThemeMarksPerStrip; ++i) {
        // Missing marks are drawn blank, so every strip has the same width; marks beyond the limit
        // are left out.
        const uint32_t colour = i < entry.marks.size() ? entry.marks[i].colour : kNoColour;
        p.drawImage((kThemeMarkSize + 1) * i, 0, ThemeMark(entry.shape, colour));
    }
    return strip;
}

QImage ThemeButtonGlyph(const TThemeEntry& entry, int size)
{
    QImage glyph(size, size, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    const int half = size / 2;
    // The right and lower quarters take the remainder, so an odd size leaves no uncovered line: 15
    // splits into 7 and 8.
    const QRect quarters[4] = {{0, 0, half, half}, {half, 0, size - half, half}, {0, half, half, size - half},
                               {half, half, size - half, size - half}};
    // A theme with three marks, such as CritereIKTH, leaves its last quarter clear.
    for (int i = 0; i < 4; ++i)
        p.fillRect(quarters[i], i < entry.marks.size() ? FromBgr(entry.marks[i].colour) : QColor(Qt::transparent));
    p.setPen(QColor(128, 128, 128));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, size - 1, size - 1);
    return glyph;
}

// The gallery action is only borrowed, while the menu is created without a parent and belongs to
// this object.
TColorPickerController::TColorPickerController(QAction* gallery, const QVector<TThemeEntry>& entries, int dpi,
                                               std::function<void(int)> chosen)
    : m_gallery(gallery), m_menu(new QMenu), m_entries(entries), m_pitch(ThemeHintPitch(dpi)),
      m_chosen(std::move(chosen))
{
    m_menu->setObjectName(QStringLiteral("rgiColorThemeGallery"));
    m_menu->setToolTipsVisible(true);
    auto* group = new QActionGroup(m_menu);
    group->setExclusive(true);
    for (int i = 0; i < m_entries.size(); ++i) {
        // The strip at its own size, its caption after it.
        auto* a = new TThemeStripAction(m_entries[i], m_pitch, m_menu);
        m_menu->addAction(a);
        a->setObjectName(m_entries[i].name);
        // The event filter reads this number back to find the entry under the pointer.
        a->setData(i);
        a->setCheckable(true);
        group->addAction(a);
        // triggered is not emitted by setChecked, so Select can tick an entry without calling the
        // callback.
        connect(a, &QAction::triggered, this, [this, i] {
            if (m_chosen)
                m_chosen(i);
        });
    }
    m_menu->installEventFilter(this);
}

// The action group is the menu's child and goes with it.
TColorPickerController::~TColorPickerController() { delete m_menu; }

// Shows a theme as chosen without reporting it. An index out of range changes nothing.
void TColorPickerController::Select(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    // The menu's actions stand in the same order as the entries, so one index serves both.
    const QList<QAction*> actions = m_menu->actions();
    if (index < actions.size())
        actions[index]->setChecked(true);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(ThemeButtonGlyph(m_entries[index], 16)));
    icon.addPixmap(QPixmap::fromImage(ThemeButtonGlyph(m_entries[index], 32)));
    m_gallery->setIcon(icon);
}

// Shows a hint for the single mark under the pointer, where a menu would offer one tooltip for the
// whole row.
bool TColorPickerController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_menu && (event->type() == QEvent::MouseMove || event->type() == QEvent::ToolTip)) {
        const QPoint pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position().toPoint()
                                                               : static_cast<QHelpEvent*>(event)->pos();
        if (QAction* a = m_menu->actionAt(pos)) {
            const int i = a->data().toInt();
            // Measured from the row's left edge, as ThemeMarkHint expects.
            const int x = pos.x() - m_menu->actionGeometry(a).left();
            const QString hint = ThemeMarkHint(m_entries.value(i), x, m_pitch);
            // The last hint is kept as the action's tooltip, so it is not shown again while the
            // pointer stays on one mark.
            if (hint != a->toolTip()) {
                a->setToolTip(hint);
                QToolTip::showText(m_menu->mapToGlobal(pos), hint, m_menu);
            }
            // Tooltip events stop here so that the menu does not show its own; mouse moves go on
            // to it, as it needs them to highlight the row.
            return event->type() == QEvent::ToolTip;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fer
