#include "platform/gdi/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <memory>
#include <utility>

namespace platform {

namespace {

// What the engine and its clones share: the maker until it is called, then
// the icon it made.
struct TDeferredImage {
    std::function<QIcon()> make;
    QIcon icon;

    const QIcon& get()
    {
        if (make)
            icon = std::exchange(make, nullptr)();
        return icon;
    }
};

class TDeferredIconEngine final : public QIconEngine {
public:
    explicit TDeferredIconEngine(std::shared_ptr<TDeferredImage> image) : m_image(std::move(image)) {}

    // Drawn as the theme loader's engine draws: a pixmap of the target's
    // device size over the whole rectangle.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * dpr, mode, state, dpr));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_image->get().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // QIcon asks its engine for the device size and the ratio it draws at.
        if (scale > 0 && scale != 1.0)
            return m_image->get().pixmap(size / scale, scale, mode, state);
        return pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_image->get().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_image->get().availableSizes(mode, state);
    }
    QString iconName() override { return m_image->get().name(); }
    bool isNull() override { return m_image->get().isNull(); }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(m_image); }

private:
    std::shared_ptr<TDeferredImage> m_image;
};

} // namespace

QIcon DeferredIcon(std::function<QIcon()> make)
{
    auto image = std::make_shared<TDeferredImage>();
    image->make = std::move(make);
    return QIcon(new TDeferredIconEngine(std::move(image)));
}

} // namespace platform
