/*
 * Both BindHelp overloads end in BindHelpAction, which wires one callable to the button's click
 * and to an F1 shortcut, so the two cannot show different topics.
 */
#include "services/form_help.h"

#include "services/help_requests.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace fer {

void BindHelp(QWidget& form, QAbstractButton* button, std::function<int()> context)
{
    // An empty `context` gives 0 here, since calling an empty std::function would throw.
    BindHelpAction(form, button, [context] { ShowHelpContext(context ? context() : 0); });
}

void BindHelpAction(QWidget& form, QAbstractButton* button, std::function<void()> show)
{
    // With the form as receiver, the connection ends when the form is destroyed.
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, &form, show);
    // F1 wherever the focus is in the window: its editors leave the key alone.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &form);
    f1->setObjectName(QStringLiteral("HelpShortcut"));
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &form, show);
}

void BindHelp(QWidget& form, QAbstractButton* button, int context)
{
    form.setProperty(kHelpContextProperty, context);
    BindHelp(form, button, [context] { return context; });
}

} // namespace fer
