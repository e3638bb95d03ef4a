/*
 * A link label that swaps its text colour as the mouse enters and leaves, and hands its address to
 * one opener shared by all labels. The colour to go back to is kept in FInactiveColor, which a
 * click overwrites with the active colour.
 */
#include "mainwindow/label_url.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>
#include <functional>

namespace fer {

namespace {

std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> open = [](const QString& url) {
        // fromUserInput also takes an address typed without its scheme.
        return QDesktopServices::openUrl(QUrl::fromUserInput(url));
    };
    return open;
}

} // namespace

void TLabelUrl::SetOpener(std::function<bool(const QString&)> open)
{
    opener() = std::move(open);
}

TLabelUrl::TLabelUrl(QWidget* parent) : QLabel(parent)
{
    FActiveColor = palette().color(QPalette::Highlight);
    FInactiveColor = palette().color(QPalette::WindowText);
    setCursor(Qt::PointingHandCursor);
}

void TLabelUrl::ShowColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
    update();
}

void TLabelUrl::SetActiveColor(const QColor& c)
{
    // Only stored: a label already under the mouse keeps its colour until the next entry or click.
    FActiveColor = c;
}

void TLabelUrl::SetURL(const QString& url)
{
    if (url == FUrl)
        return;
    FUrl = url;
    // A text equal to the object name counts as no caption, so the address takes its place; any
    // other caption stays.
    if (text() == objectName())
        setText(url);
}

void TLabelUrl::enterEvent(QEnterEvent* e)
{
    // Read again at each entry, so a colour set on the palette since the last one is what
    // leaveEvent restores.
    FInactiveColor = palette().color(QPalette::WindowText);
    ShowColor(FActiveColor);
    QLabel::enterEvent(e);
}

void TLabelUrl::leaveEvent(QEvent* e)
{
    ShowColor(FInactiveColor);
    QLabel::leaveEvent(e);
}

void TLabelUrl::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton || FUrl.isEmpty())
        return;
    // Followed: the link keeps the active colour.
    FInactiveColor = FActiveColor;
    ShowColor(FActiveColor);
    opener()(FUrl);
}

} // namespace fer
