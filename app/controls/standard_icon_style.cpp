/*
 * Keeps the icons of tool bar extension buttons after their first request, under a text key, and
 * can install this behaviour for the whole application over a new instance of the style now in
 * use.
 */
#include "controls/standard_icon_style.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace fer {

TStandardIconStyle::TStandardIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon TStandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                       const QWidget* widget) const
{
    const bool extension =
        standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton;
    // A widget may influence the icon and is not part of the key, so requests that name one are
    // not kept.
    if (!extension || widget)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // What the image depends on besides its kind: the direction it points to,
    // whether its button is enabled, and the themes it may come from.
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const bool enabled = !option || option->state.testFlag(State_Enabled);
    const QString key = QString::number(int(standardIcon)) + QLatin1Char('|') + QString::number(int(direction)) +
                        QLatin1Char(enabled ? 'e' : 'd') + QLatin1Char('|') + QIcon::themeName() + QLatin1Char('|') +
                        QIcon::fallbackThemeName();
    auto it = m_icons.constFind(key);
    if (it == m_icons.cend())
        it = m_icons.insert(key, QProxyStyle::standardIcon(standardIcon, option, widget));
    return *it;
}

void UseStandardIconStyle()
{
    const QString name = QApplication::style() ? QApplication::style()->name() : QString();
    QStyle* base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    // setStyle takes ownership of the new style and deletes the previous one, so the base is a new
    // instance made by name, not the current style object.
    QApplication::setStyle(new TStandardIconStyle(base));
}

} // namespace fer
