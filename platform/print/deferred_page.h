#pragma once
// A printed page painted later, by the thread that owns the printer's
// painter, while the next pages are drawn.
//
// What a painter draws on a TDeferredPage is kept as it reaches the page's
// engine (the painter's state changes, figures, texts and images, in order),
// and a recorded page (metafile.h) played on it with AddPlay is kept whole,
// with the state the painter had then. PaintOn paints all of it on another
// painter, in order, as the painter would have drawn it there directly. The
// page measures as the device it stands for (its size and resolution), so
// what is drawn on it is laid out as on that device.
//
// What is kept belongs to the page alone (fonts, paths and regions are copied,
// pixmaps kept as images), so the page may be painted on another thread than
// the one that drew it.
#include "platform/metafile/metafile.h"

#include <QPaintDevice>
#include <QRectF>
#include <array>
#include <memory>

class QPainter;
class QPaintEngine;

namespace platform {

// The measures of a paint device, as its painters read them.
struct TDeviceMetrics {
    std::array<int, QPaintDevice::PdmDevicePixelRatioScaled + 1> values{};
    static TDeviceMetrics Of(const QPaintDevice& device);
};

class TDeferredPage : public QPaintDevice {
public:
    explicit TDeferredPage(const TDeviceMetrics& metrics);
    ~TDeferredPage() override;
    TDeferredPage(const TDeferredPage&) = delete;
    TDeferredPage& operator=(const TDeferredPage&) = delete;

    QPaintEngine* paintEngine() const override;
    int devType() const override { return kDevType; }
    // The page a painter is open on; none for a painter on any other device.
    static TDeferredPage* Of(const QPainter& painter);

    // Keeps `page`, to be played into `dest` (the painter's coordinates) with
    // the state the painter has now (transform, clip, pen, brush, font ...).
    void AddPlay(QPainter& painter, TMetafile page, const QRectF& dest);
    // Paints what was drawn, in order; the target's state is the same after as before.
    void PaintOn(QPainter& target) const;
    bool IsEmpty() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    static constexpr int kDevType = 0x445047;
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

} // namespace platform
