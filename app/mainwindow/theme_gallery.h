#pragma once
// The ribbon's gallery of the five display themes: each theme drawn as a strip
// of coloured marks (square, circle, triangles, diamond) with a hint naming
// the mark under the mouse, and the gallery button's glyph drawn from the
// chosen theme. Choosing an item hands its index to the theme box.
#include "services/main_window_services.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>

class QAction;
class QMenu;

namespace fer {

enum class TThemeMarkShape { Square, Circle, TriangleUp, Diamond, TriangleDown };

struct TThemeMark {
    uint32_t colour = 0; // 0x00BBGGRR
    QString heading, label;
};

struct TThemeEntry {
    QString name, caption;
    TThemeMarkShape shape = TThemeMarkShape::Square;
    QVector<TThemeMark> marks;
};

// The colours of the calculation state's theme, in legend order.
struct TStateColours {
    uint32_t etat = 0, critique = 0, securite = 0, nonConforme = 0xFF00FF, aRecalculer = 0x0000FF;
};

// The five themes in gallery order (the index is the theme's number).
QVector<TThemeEntry> ThemeGalleryEntries(const TStateColours& state, const TThemeColours& colours);

inline constexpr int kThemeMarkSize = 12;
inline constexpr int kThemeMarksPerStrip = 9;
// The hint pitch of the marks at a screen density: 13 pixels at 96 dpi,
// scaled and rounded half away from zero.
int ThemeHintPitch(int dpi);
// The hint of the mark under x in a strip: heading and label on two lines;
// empty past the theme's marks.
QString ThemeMarkHint(const TThemeEntry& entry, int x, int pitch);
// The strip of nine marks (116 × 12): the theme's colours, then transparent slots.
QImage ThemeStrip(const TThemeEntry& entry);
// One mark; "none" (colour 0x1FFFFFFF) is a transparent one.
QImage ThemeMark(TThemeMarkShape shape, uint32_t colour, int size = kThemeMarkSize);
// The gallery button's glyph: four quarters in the first four colours of the
// theme, framed in grey.
QImage ThemeButtonGlyph(const TThemeEntry& entry, int size);

class TColorPickerController : public QObject {
    Q_OBJECT
public:
    // Builds the gallery that `gallery` drops down; a choice calls `chosen` with its index.
    TColorPickerController(QAction* gallery, const QVector<TThemeEntry>& entries, int dpi,
                           std::function<void(int)> chosen);
    ~TColorPickerController() override;
    // The selected item checked and the button's glyph drawn from it.
    void Select(int index);
    QMenu* Menu() const { return m_menu; }
    int Pitch() const { return m_pitch; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* m_gallery;
    QMenu* m_menu;
    QVector<TThemeEntry> m_entries;
    int m_pitch;
    std::function<void(int)> m_chosen;
};

} // namespace fer
