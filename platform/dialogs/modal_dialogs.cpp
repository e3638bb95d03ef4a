#include "platform/dialogs/modal_dialogs.h"

#include "platform/dialogs/unattended.h"

#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

const QString kCancelled = QStringLiteral("cancelled");

} // namespace

int ExecDialog(QDialog& dialog)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("dialog"), dialog.windowTitle(), QString(), kCancelled);
        return QDialog::Rejected;
    }
    return dialog.exec();
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("file chooser"), caption, dir, kCancelled);
        return {};
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("save chooser"), caption, dir, kCancelled);
        return {};
    }
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("folder chooser"), caption, dir, kCancelled);
        return {};
    }
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

QString GetText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                const QString& text, bool* ok)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("input"), title, label, kCancelled);
        if (ok)
            *ok = false;
        return text;
    }
    return QInputDialog::getText(parent, title, label, mode, text, ok);
}

QString GetItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
                bool editable, bool* ok)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("input"), title, label, kCancelled);
        if (ok)
            *ok = false;
        return items.value(current);
    }
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok);
}

QFont GetFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("font chooser"), title, QString(), kCancelled);
        if (ok)
            *ok = false;
        return initial;
    }
    return QFontDialog::getFont(ok, initial, parent, title);
}

QColor GetColor(const QColor& initial, QWidget* parent, const QString& title)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("colour chooser"), title, QString(), kCancelled);
        return {};
    }
    return QColorDialog::getColor(initial, parent, title);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("message"), title, text, QStringLiteral("OK"));
        return;
    }
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

} // namespace platform
