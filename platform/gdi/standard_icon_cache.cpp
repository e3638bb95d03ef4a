/*
 * Keeps the toolbar extension arrows in a hash inside a proxy style, so a repeated request gets
 * the stored icon without asking the base style again. Installing wraps a new instance of the
 * current style, and the name lookup reaches through the proxy to that instance. The hash belongs
 * to the style object, so the kept icons go with it.
 */
#include "platform/gdi/standard_icon_cache.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleOption>
#include <QStyleFactory>

namespace platform {

TStandardIconCacheStyle::TStandardIconCacheStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TStandardIconCacheStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                            const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Of an option, the pictures take the direction only.
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const Key key{int(standardIcon), rightToLeft, QIcon::themeName()};
    const auto kept = m_icons.constFind(key);
    if (kept != m_icons.constEnd())
        return *kept;
    const QIcon icon = QProxyStyle::standardIcon(standardIcon, option, widget);
    m_icons.insert(key, icon);
    return icon;
}

bool InstallStandardIconCache()
{
    QStyle* const current = QApplication::style();
    // A style already wrapped is left alone: a repeated call returns false and does not stack a
    // second cache.
    if (!current || qobject_cast<TStandardIconCacheStyle*>(current))
        return false;
    // The proxy takes ownership of its base, so it gets an instance of its own and not the one the
    // application still holds.
    QStyle* const base = QStyleFactory::create(current->name());
    if (!base)
        return false;
    QApplication::setStyle(new TStandardIconCacheStyle(base));
    return true;
}

QString ApplicationStyleName()
{
    const QStyle* style = QApplication::style();
    if (const auto* cache = qobject_cast<const TStandardIconCacheStyle*>(style))
        style = cache->baseStyle();
    return style ? style->name() : QString();
}

} // namespace platform
