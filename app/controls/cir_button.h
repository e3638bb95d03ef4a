#pragma once
// The square button of a launch pad that stands for ready-made circuits (a
// style, a typical block): it carries their records, shows their picture,
// drawn by the pad when the records are set, and, while dragged, a smaller
// copy of that picture beside the pointer.
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <functional>

namespace fer {

class TCirArray;

class TCirButton : public QPushButton {
    Q_OBJECT
public:
    // Draws the picture of `circuits` into `image` (white is left out);
    // `glyph` is the picture being prepared.
    using TGetGlyphEvent = std::function<void(QImage& glyph, QImage& image, const TCirArray* circuits)>;

    static constexpr int kSize = 45;       // side of the button
    static constexpr int kGlyphMargin = 20; // the glyph is 20 pixels smaller

    explicit TCirButton(QWidget* owner = nullptr);

    // The records the button stands for (not owned); setting them draws the glyph again.
    const TCirArray* CommandLine() const { return FCommandLine; }
    void SetCommandLine(const TCirArray* value);
    // The records are no longer kept (the glyph stays): for a list that goes.
    void ForgetCommandLine() { FCommandLine = nullptr; }

    void SetOnGetGlyph(TGetGlyphEvent handler) { FOnGetGlyph = std::move(handler); }
    int FGroupIndex = 0;
    int BtnIndex = 0;
    QString BtnName;

    // The picture shown on the button.
    const QImage& Glyph() const { return FGlyph; }
    // The picture shown while the button is dragged: three quarters of the
    // glyph on the tooltip background, white left out, its hot spot at the
    // top left corner; null when it cannot be made.
    QPixmap GetDragImages() const;

    // Drags the button (after the platform's drag threshold, from the caller's
    // press) with its drag picture; `owner` tags the project window of its pad.
    // Nothing while another drag of a palette or pad runs. Returns once the drag ended.
    void StartDrag(const void* owner);

private:
    const TCirArray* FCommandLine = nullptr;
    TGetGlyphEvent FOnGetGlyph;
    QImage FGlyph;
};

// A launch-pad button being dragged: the button (its pad's name says whether
// it stands for a style or a typical block) and the project window of its pad.
class TCirButtonDragObject : public QMimeData {
    Q_OBJECT
public:
    static constexpr const char* kMimeType = "application/x-ferlan-circuit-button";
    TCirButtonDragObject(const TCirButton* button, const void* owner);
    const TCirButton* Button;
    const void* Owner;
};

} // namespace fer
