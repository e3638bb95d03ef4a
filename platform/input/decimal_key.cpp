/*
 * An application-wide event filter swaps a typed point or comma for the separator of the decimal
 * box that receives it. For a key press, eventFilter() finds the box through DecimalBox() and the
 * text it should get through TypedText(). If that text differs, the press is consumed and a new
 * one is sent to the same widget. The new press meets the filter again and passes, because its
 * text already is the separator.
 */
#include "platform/input/decimal_key.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>

namespace platform {

void TDecimalKeyFilter::Install(QApplication& app)
{
    const QString name = QStringLiteral("platform.decimalKey");
    if (app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new TDecimalKeyFilter(&app);
    filter->setObjectName(name);
    app.installEventFilter(filter);
}

QDoubleSpinBox* TDecimalKeyFilter::DecimalBox(QObject* o)
{
    if (auto* box = qobject_cast<QDoubleSpinBox*>(o))
        return box;
    // The box's line edit is its child, so the parent is tried; a window is left out, since one
    // opened with the box as its parent does not type into it.
    auto* w = qobject_cast<QWidget*>(o);
    return w && !w->isWindow() ? qobject_cast<QDoubleSpinBox*>(w->parentWidget()) : nullptr;
}

QString TDecimalKeyFilter::TypedText(const QDoubleSpinBox& box, const QString& text)
{
    if (text != QLatin1String(".") && text != QLatin1String(","))
        return text;
    // A box without decimals takes neither.
    if (box.decimals() <= 0)
        return text;
    const QString separator = box.locale().decimalPoint();
    return separator.isEmpty() ? text : separator;
}

bool TDecimalKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QDoubleSpinBox* box = DecimalBox(watched);
    if (!box || box->isReadOnly())
        return QObject::eventFilter(watched, event);
    const QString typed = TypedText(*box, key->text());
    if (typed == key->text())
        return QObject::eventFilter(watched, event);
    // The same key again with the box's separator; that one passes.
    const int code = typed == QLatin1String(",") ? Qt::Key_Comma : typed == QLatin1String(".") ? Qt::Key_Period : 0;
    // In a box that writes the comma, a typed point is sent again as Key_Comma with the text ",".
    // A separator that is neither point nor comma gets code 0 and is carried by the text alone.
    QKeyEvent again(QEvent::KeyPress, code, key->modifiers(), typed, key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(watched, &again);
    return true;
}

} // namespace platform
