#pragma once
// The one way the program opens a modal dialog other than a message box
// (task_dialog.h): a form, a file or folder chooser, an input dialog, a font
// or print dialog. Each behaves as its Qt counterpart; while the program runs
// unattended (unattended.h) none opens: the run is reported and the dialog
// ends as cancelled (a form rejected, a chooser without a name, an input
// without a value).
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

namespace platform {

// dialog.exec(); QDialog::Rejected while unattended.
int ExecDialog(QDialog& dialog);

// QFileDialog's choosers; an empty name while unattended.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
// The same chooser that closes on a name only when `canClose` accepts it (it
// may ask the user); refused, the chooser stays open.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                        const std::function<bool(const QString& chosen)>& canClose);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir);

// QInputDialog's questions; *ok false and `text` (the first item) while unattended.
QString GetText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                const QString& text, bool* ok);
QString GetItem(QWidget* parent, const QString& title, const QString& label, const QStringList& items, int current,
                bool editable, bool* ok);

// QFontDialog's chooser; *ok false and `initial` while unattended.
QFont GetFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title = QString());

// QColorDialog's chooser; an invalid colour (cancelled) while unattended.
QColor GetColor(const QColor& initial, QWidget* parent, const QString& title);

// QMessageBox::information with an OK button; acknowledged while unattended.
void ShowInformation(QWidget* parent, const QString& title, const QString& text);

} // namespace platform
