#pragma once
// The message dialogs of the program: every message, warning, error and
// question goes through MessageDlgEx / ShowMessageEx (a task dialog: a title
// by message type, the message's first line as main instruction, the rest as
// text, the requested buttons, an expandable help text).
#include "helpers/msg_dlg_type.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class QWidget;

namespace fer {

enum TMsgDlgBtn : int {
    mbYes = 0,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose
};
using TMsgDlgButtons = uint16_t;
constexpr TMsgDlgButtons btn(TMsgDlgBtn b) { return static_cast<TMsgDlgButtons>(1u << b); }
constexpr TMsgDlgButtons operator|(TMsgDlgBtn a, TMsgDlgBtn b) { return btn(a) | btn(b); }
constexpr TMsgDlgButtons operator|(TMsgDlgButtons a, TMsgDlgBtn b) { return a | btn(b); }

// Modal results.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14
};

inline constexpr bool UseTaskDialogs = true;

QString DialogTitle(TMsgDlgType type);
// The program's title, that its message boxes carry (the program's name
// until set). It is not Qt's application display name, which the desktop
// would add to the end of every window title.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);
// Splits a message at its first line break: before it the instruction, after
// it the text (CR LF, else a lone CR, else a lone LF).
void SplitMessage(const QString& msg, QString& instruction, QString& content);

// HelpCtx: a topic number of the help-topics file (0: none).
int MessageDlgEx(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx,
                 QWidget* parentWnd = nullptr, bool noParent = false);
// A single button named by itself (`mbOK`), not taken for a set of buttons.
inline int MessageDlgEx(const QString& msg, TMsgDlgType dlgType, TMsgDlgBtn button, int helpCtx,
                        QWidget* parentWnd = nullptr, bool noParent = false)
{
    return MessageDlgEx(msg, dlgType, btn(button), helpCtx, parentWnd, noParent);
}
// The same with a help text of the caller's own (shown with mbHelp).
int MessageDlgEx(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, const QString& helpText,
                 QWidget* parentWnd = nullptr, bool noParent = false);
void ShowMessageEx(const QString& msg, QWidget* parentWnd = nullptr);
// MessageDlgEx whose help is a topic number or a free text (an int or a text
// in Help), with the captions of the help control while the help is shown and
// while it is hidden ("Masquer l'aide" / "Afficher l'aide" when none).
int MessageDlgHelpText(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, const QVariant& help,
                       QWidget* parentWnd, const QString* shownCaption, const QString* hiddenCaption);
int MessageDlgVerify(const QString& msg, const QString& verifyText, bool& verified, TMsgDlgType dlgType,
                     TMsgDlgButtons buttons, bool withVerify, QWidget* parentWnd = nullptr);
// Command links for each caption: results 100, 101 ...
int MessageDlgCustom(const QString& msg, const QString& verifyText, bool& verified, TMsgDlgType dlgType,
                     TMsgDlgButtons buttons, const QStringList& captions, QWidget* parentWnd = nullptr);
// The classic message dialog with a check box under the text.
int MessageDlgCheck(const QString& msg, const QString& checkCaption, bool& checked, TMsgDlgType dlgType,
                    TMsgDlgButtons buttons, bool showCheck);

// Wnd when given; else the window of the focused widget; else the active or
// main window; else null.
QWidget* GetDialogParent(QWidget* wnd);
inline bool IsVista() { return true; }
// The extent of the 52 letters A-Z a-z in the font: width / 52, height.
QSize AverageCharSize(const QFont& font);
// The system's "explorer" look of list and tree controls is Qt's own style here.
inline void ApplyExplorerTheme(QWidget*) {}

} // namespace fer
