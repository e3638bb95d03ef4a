/*
 * Replaces the plain-text tooltips of the application's widgets with wrapped ones. An event filter
 * on the application object meets the tooltip event before the widget does, breaks the widget's
 * text with WrapHint at the width HintMaxWidth gives for its screen, and shows the result itself.
 * Empty and rich-text tips pass on unchanged.
 */
#include "mainwindow/hint_wrap.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QScreen>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace fer {

QString WrapHint(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    if (maxWidth <= 0)
        return text;
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The first word of a line is taken whatever its width; otherwise an over-wide word
            // would put an empty line before itself.
            if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= maxWidth) {
                line = candidate;
                continue;
            }
            out << line;
            line = word;
        }
        // An empty paragraph also ends here, so blank lines of the text survive.
        out << line;
    }
    return out.join(QLatin1Char('\n'));
}

namespace {

constexpr int kHintShowTime = 5000;

class THintWrapping : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        if (tip.isEmpty() || Qt::mightBeRichText(tip))
            return false;
        const QScreen* screen = widget->screen();
        if (!screen)
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        const QString wrapped =
            WrapHint(tip, QFontMetrics(QToolTip::font()), HintMaxWidth(screen->geometry().width()));
        QToolTip::showText(help->globalPos(), wrapped, widget, QRect(), kHintShowTime);
        // True ends the event here; passed on, it would let the widget show its own unwrapped tip.
        return true;
    }
};

} // namespace

void InstallHintWrapping(QObject* owner)
{
    if (!qApp)
        return;
    qApp->installEventFilter(new THintWrapping(owner));
}

} // namespace fer
