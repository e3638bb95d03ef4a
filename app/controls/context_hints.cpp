/*
 * Swallows the tool-tip events of a form and its widgets through one filter object, which the form
 * owns as its child and which keeps the on/off state for later queries.
 */
#include "controls/context_hints.h"

#include <QEvent>
#include <QWidget>

namespace fer {

namespace {

// Holds back the tool tips of the widgets it filters while hints are off.
class THintFilter : public QObject {
public:
    explicit THintFilter(QWidget& form) : QObject(&form) { setObjectName(QStringLiteral("ContextHintFilter")); }
    bool shown = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!shown && event->type() == QEvent::ToolTip)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Found by object name, since the class declares no meta-object of its own to search by.
THintFilter* filterOf(const QWidget& form)
{
    return form.findChild<THintFilter*>(QStringLiteral("ContextHintFilter"), Qt::FindDirectChildrenOnly);
}

} // namespace

void ShowContextHints(QWidget& form, bool shown)
{
    THintFilter* filter = filterOf(form);
    if (!filter) {
        filter = new THintFilter(form);
        form.installEventFilter(filter);
        // Only the widgets present at the first call are filtered; later calls just switch the
        // flag.
        for (QWidget* child : form.findChildren<QWidget*>())
            child->installEventFilter(filter);
    }
    filter->shown = shown;
}

bool ContextHintsShown(const QWidget& form)
{
    const THintFilter* filter = filterOf(form);
    return !filter || filter->shown;
}

} // namespace fer
