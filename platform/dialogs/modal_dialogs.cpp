/*
 * Runs Qt's modal dialogs, or answers in their place when nobody is there to use them. Each public
 * function tests Unattended::active() first; when it is set, the function reports the dialog's
 * kind and texts and returns without opening anything. Otherwise the file and folder choosers are
 * built on the stack and go through chosen to ExecDialog, which prepares a file dialog once and
 * runs it. Input, font, colour and information dialogs go straight to Qt's static functions and do
 * not pass through ExecDialog.
 */
#include "platform/dialogs/modal_dialogs.h"

#include "platform/dialogs/file_dialog_setup.h"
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
// Name of a dynamic property set on a chooser once it is prepared, so running the same dialog
// object a second time does not call PrepareFileDialog on it again.
const char* const kPrepared = "platformFileKinds";

// A file chooser whose OK asks the caller before closing.
class TCheckedFileDialog : public QFileDialog {
public:
    TCheckedFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                       const std::function<bool(const QString&)>& canClose)
        : QFileDialog(parent, caption, dir, filter)
        , m_canClose(canClose)
    {
        setObjectName(QStringLiteral("OpenDialog"));
        setFileMode(QFileDialog::ExistingFile);
        // The check runs on the chooser's own OK.
        setOption(QFileDialog::DontUseNativeDialog, true);
    }
    // Qt's own widget dialog calls this for its OK button. Returning without the base call leaves
    // the chooser open with its selection, so the user can pick another file or cancel.
    void accept() override
    {
        // value(0) gives an empty string when nothing is selected. An empty name skips the check
        // and is left to the base class.
        const QString chosen = selectedFiles().value(0);
        if (!chosen.isEmpty() && m_canClose && !m_canClose(chosen))
            return;
        QFileDialog::accept();
    }

private:
    // A copy of the caller's function. It may be empty, in which case a name is accepted
    // unchecked.
    std::function<bool(const QString&)> m_canClose;
};

} // namespace

int ExecDialog(QDialog& dialog)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("dialog"), dialog.windowTitle(), QString(), kCancelled);
        return QDialog::Rejected;
    }
    // A file chooser lists the program's kinds of file, its columns fitted.
    if (auto* files = qobject_cast<QFileDialog*>(&dialog); files && !files->property(kPrepared).toBool()) {
        // Has to come before exec, which returns only once the dialog has closed.
        PrepareFileDialog(*files);
        files->setProperty(kPrepared, true);
    }
    return dialog.exec();
}

namespace {

// A chooser run as the program runs every file chooser: its first name, empty when cancelled.
QString chosen(QFileDialog& dialog)
{
    // The exec result decides, not the selection: a cancelled chooser can still hold a selected
    // file.
    return ExecDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // ExecDialog would catch this case too, but would report a plain "dialog" with its window
    // title. Testing here records the kind of chooser and its starting folder.
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("file chooser"), caption, dir, kCancelled);
        return {};
    }
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosen(dialog);
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        const std::function<bool(const QString& chosen)>& canClose)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("file chooser"), caption, dir, kCancelled);
        return {};
    }
    TCheckedFileDialog dialog(parent, caption, dir, filter, canClose);
    return chosen(dialog);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("save chooser"), caption, dir, kCancelled);
        return {};
    }
    QFileDialog dialog(parent, caption, dir, filter);
    // The file mode stays at Qt's default, AnyFile, so a name that does not exist yet can be
    // given.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return chosen(dialog);
}

QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("folder chooser"), caption, dir, kCancelled);
        return {};
    }
    QFileDialog dialog(parent, caption, dir);
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only in Directory mode, set just above.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return chosen(dialog);
}

QString GetText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                const QString& text, bool* ok)
{
    if (Unattended::active()) {
        Unattended::report(QStringLiteral("input"), title, label, kCancelled);
        if (ok)
            *ok = false;
        // The starting text comes back although the question was not answered; only *ok tells it
        // from a real answer, and a caller that passes a null ok cannot see the difference.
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
        // The item at `current`, not necessarily the first: with items A and B and current 1 it is
        // B. An index outside the list gives an empty string.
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
        // A default-built QColor is invalid, as is the one Qt returns on cancel, so one isValid()
        // test covers both.
        return {};
    }
    return QColorDialog::getColor(initial, parent, title);
}

void ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    if (Unattended::active()) {
        // The single button is reported as pressed, not as cancelled: the message asks nothing
        // that could be refused.
        Unattended::report(QStringLiteral("message"), title, text, QStringLiteral("OK"));
        return;
    }
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

} // namespace platform
