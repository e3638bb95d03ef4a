#include "platform/files/picture_file.h"
#include "platform/gdi/file_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace platform {

namespace {

// An SVG drawing read the first time the icon is drawn or measured. It draws
// as the theme loader's engine draws a drawing of a fallback folder: a pixmap
// of the target's device size, from an icon of the file.
class TDrawingIconEngine final : public QIconEngine {
public:
    TDrawingIconEngine(const QString& name, const QString& file) : m_name(name), m_file(file) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawing().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return drawing().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return drawing().availableSizes(mode, state);
    }
    QString iconName() override { return m_name; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TDrawingIconEngine"); }
    QIconEngine* clone() const override { return new TDrawingIconEngine(m_name, m_file); }

private:
    const QIcon& drawing()
    {
        if (!m_read) {
            m_drawing = ReadIconFile(m_file);
            m_read = true;
        }
        return m_drawing;
    }

    QString m_name;
    QString m_file;
    QIcon m_drawing;
    bool m_read = false;
};

// A name no file draws: null, and measured as the theme loader's engine
// measures a name it did not find.
class TMissingIconEngine final : public QIconEngine {
public:
    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return {}; }
    QSize actualSize(const QSize&, QIcon::Mode, QIcon::State) override { return {0, 0}; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    QString iconName() override { return {}; }
    bool isNull() override { return true; }
    QString key() const override { return QStringLiteral("TMissingIconEngine"); }
    QIconEngine* clone() const override { return new TMissingIconEngine; }
};

// The file the theme loader would take for a name no theme has: the first
// fallback folder holding a PNG, XPM or SVG file of the name (in that order
// within a folder). Empty when there is none.
struct TFallbackFile {
    QString path;
    bool svg = false;
};

TFallbackFile FallbackFile(const QString& name)
{
    const QString png = name + QStringLiteral(".png");
    const QString xpm = name + QStringLiteral(".xpm");
    const QString svg = name + QStringLiteral(".svg");
    for (const QString& folder : QIcon::fallbackSearchPaths()) {
        const QDir dir(folder);
        for (const QString& file : {png, xpm, svg})
            if (dir.exists(file))
                return {dir.filePath(file), file == svg};
    }
    return {};
}

} // namespace

QIcon DrawingOrThemeIcon(const QString& name, const QString& ownPrefix)
{
    if (!ownPrefix.isEmpty() && name.startsWith(ownPrefix)) {
        const TFallbackFile file = FallbackFile(name);
        if (file.path.isEmpty())
            return QIcon(new TMissingIconEngine);
        if (file.svg)
            return QIcon(new TDrawingIconEngine(name, file.path));
    }
    return QIcon::fromTheme(name);
}

} // namespace platform
