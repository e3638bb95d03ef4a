/*
 * Goes through the child widgets of a dialog by kind and blocks editing in each, while leaving
 * ways to look around and leave. It acts on the widgets present at the call, so the form must be
 * fully built first.
 */
#include "print/documents/read_only_form.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace fer {

void MakeFormReadOnly(QDialog& form)
{
    // Buttons of a box are judged by role, so those that reject or close keep their state.
    for (QDialogButtonBox* box : form.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : box->buttons()) {
            const QDialogButtonBox::ButtonRole role = box->buttonRole(b);
            if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::ApplyRole ||
                role == QDialogButtonBox::YesRole)
                b->setEnabled(false);
        }
    // Check boxes and radio buttons are abstract buttons too, and are disabled here with the push
    // buttons.
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        // The buttons of the button boxes and of the tab bars are left as they are.
        if (qobject_cast<QDialogButtonBox*>(b->parentWidget()) || qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        b->setEnabled(false);
    }
    for (QLineEdit* e : form.findChildren<QLineEdit*>())
        e->setReadOnly(true);
    for (QAbstractSpinBox* s : form.findChildren<QAbstractSpinBox*>())
        s->setReadOnly(true);
    for (QTextEdit* t : form.findChildren<QTextEdit*>())
        t->setReadOnly(true);
    for (QPlainTextEdit* t : form.findChildren<QPlainTextEdit*>())
        t->setReadOnly(true);
    // A combo box has no read-only mode, so it is disabled.
    for (QComboBox* c : form.findChildren<QComboBox*>())
        c->setEnabled(false);
    // Only editing and dragging stop; selecting and scrolling go on.
    for (QAbstractItemView* v : form.findChildren<QAbstractItemView*>()) {
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        v->setDragDropMode(QAbstractItemView::NoDragDrop);
    }
}

} // namespace fer
