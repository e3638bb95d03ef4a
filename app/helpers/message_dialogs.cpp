/*
 * Shows the program's message boxes through the platform's task dialog. The public functions fill
 * a dialog by way of prepare(), which sets the parent, title, split text and icon; those with help
 * or extra buttons share messageDlg, while the ones with a check box or command links run the
 * dialog themselves. Button sets are bit masks, and results come back as the dialog gives them,
 * except for the four extra buttons of messageDlg, which are translated.
 */
#include "helpers/message_dialogs.h"

#include "helpers/help_topics.h"
#include "platform/dialogs/task_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QWidget>
#include <array>

namespace fer {

namespace {

// Also used by DialogTitle, so the icon and the standard title agree. Custom and trace messages
// have no icon.
platform::TTaskDialogIcon iconOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return platform::TTaskDialogIcon::tiWarning;
    case mtError: return platform::TTaskDialogIcon::tiError;
    case mtInformation: return platform::TTaskDialogIcon::tiInformation;
    case mtConfirmation: return platform::TTaskDialogIcon::tiQuestion;
    case mtCustom:
    case mtTrace: break;
    }
    return platform::TTaskDialogIcon::tiBlank;
}

bool has(TMsgDlgButtons set, TMsgDlgBtn b) { return (set & btn(b)) != 0; }

// The five common buttons of the task dialog; Abort becomes Close.
unsigned commonButtons(TMsgDlgButtons buttons, bool withAbort)
{
    // Buttons not tested here, such as mbIgnore or mbAll, add nothing to the result; messageDlg
    // supplies four of them as custom buttons. Abort counts only when the caller asks for it.
    unsigned out = 0;
    if (has(buttons, mbOK))
        out |= platform::cbOK;
    if (has(buttons, mbYes))
        out |= platform::cbYes;
    if (has(buttons, mbNo))
        out |= platform::cbNo;
    if (has(buttons, mbCancel))
        out |= platform::cbCancel;
    if (has(buttons, mbRetry))
        out |= platform::cbRetry;
    if (withAbort && has(buttons, mbAbort))
        out |= platform::cbClose;
    return out;
}

// The parent must already be resolved: null is passed on as no parent.
void prepare(platform::TTaskDialog& d, const QString& msg, TMsgDlgType type, QWidget* parent)
{
    d.ModalParent = parent;
    d.Title = DialogTitle(type);
    SplitMessage(msg, d.Instruction, d.Content);
    d.Icon = iconOf(type);
}

// A help text that is given wins over helpCtx, even when it is empty; the topic is looked up only
// when the pointer is null.
int messageDlg(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx, const QString* helpText,
               QWidget* parentWnd, bool noParent, const QString* shownCaption = nullptr,
               const QString* hiddenCaption = nullptr)
{
    platform::TTaskDialog d;
    prepare(d, msg, dlgType, noParent ? nullptr : GetDialogParent(parentWnd));
    d.CommonButtons = commonButtons(buttons, true);
    struct Custom {
        TMsgDlgBtn button;
        const char* caption;
        int result;
    };
    // The order of the rows is the order in which the buttons are added. The array below needs
    // room for as many results as there are rows.
    static const Custom customs[] = {{mbIgnore, "&Ignorer", mrIgnore},
                                     {mbAll, "&Tous", mrAll},
                                     {mbNoToAll, "N&on à tout", mrNoToAll},
                                     {mbYesToAll, "Oui à t&out", mrYesToAll}};
    std::array<int, 4> remembered{};
    int count = 0;
    for (const Custom& c : customs)
        if (has(buttons, c.button)) {
            d.CustomButtons << QString::fromUtf8(c.caption);
            // Results are packed in the order of the buttons shown. With mbAll and mbYesToAll,
            // "Tous" has index 0 and "Oui à tout" index 1, so a result of
            // kTaskDialogFirstCustomResult + 1 yields mrYesToAll.
            remembered[count++] = c.result;
        }
    QString help;
    if (helpText)
        help = *helpText;
    else if (has(buttons, mbHelp) || helpCtx > 0)
        help = GetHelpTopicText(helpCtx);
    // Without a help text the expandable part is left unset, even if mbHelp was asked for.
    if (!help.isEmpty()) {
        d.ExpandedText = help;
        d.ExpandControlText = shownCaption ? *shownCaption : QStringLiteral("Masquer l'aide");
        d.CollapsControlText = hiddenCaption ? *hiddenCaption : QStringLiteral("Afficher l'aide");
    }
    const int r = d.Execute();
    // Results outside the custom range belong to the common buttons and are returned unchanged.
    if (r >= platform::kTaskDialogFirstCustomResult && r < platform::kTaskDialogFirstCustomResult + count)
        return remembered[r - platform::kTaskDialogFirstCustomResult];
    return r;
}

} // namespace

namespace {
QString& applicationTitle()
{
    static QString title;
    return title;
}
} // namespace

QString ApplicationTitle()
{
    // The application's name stands in until a title is set; setting an empty title brings it
    // back.
    return applicationTitle().isEmpty() ? QCoreApplication::applicationName() : applicationTitle();
}

void SetApplicationTitle(const QString& title) { applicationTitle() = title; }

// The four standard kinds take the task dialog's own title; custom and trace messages carry the
// application's.
QString DialogTitle(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
    case mtError:
    case mtInformation:
    case mtConfirmation: return platform::TTaskDialog::StandardTitle(iconOf(type));
    case mtCustom:
    case mtTrace: break;
    }
    return ApplicationTitle();
}

// Splits at the first line break and drops it: "A\r\nB\r\nC" gives "A" and "B\r\nC". The kinds of
// break are tried in turn, so a CR LF is preferred to a lone CR or LF that stands before it. A
// message without a break is all content, with an empty instruction.
void SplitMessage(const QString& msg, QString& instruction, QString& content)
{
    int p = msg.indexOf(QLatin1String("\r\n"));
    int skip = 2;
    if (p < 0) {
        p = msg.indexOf(QLatin1Char('\r'));
        skip = 1;
    }
    if (p < 0) {
        p = msg.indexOf(QLatin1Char('\n'));
        skip = 1;
    }
    if (p < 0) {
        instruction.clear();
        content = msg;
        return;
    }
    instruction = msg.left(p);
    content = msg.mid(p + skip);
}

int MessageDlgEx(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int helpCtx, QWidget* parentWnd,
                 bool noParent)
{
    return messageDlg(msg, dlgType, buttons, helpCtx, nullptr, parentWnd, noParent);
}

int MessageDlgEx(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, const QString& helpText,
                 QWidget* parentWnd, bool noParent)
{
    // The address of the text is passed, so an empty text means no help and not a topic lookup.
    return messageDlg(msg, dlgType, buttons, 0, &helpText, parentWnd, noParent);
}

int MessageDlgHelpText(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, const QVariant& help,
                       QWidget* parentWnd, const QString* shownCaption, const QString* hiddenCaption)
{
    // A topic number first; a text that is no known topic is the help itself.
    QString text;
    bool ok = false;
    // A string is not converted, even if it holds digits: "12" counts as a text, not as topic 12.
    const int topic = help.typeId() == QMetaType::QString ? 0 : help.toInt(&ok);
    if ((buttons & btn(mbHelp)) || topic > 0)
        text = GetHelpTopicText(topic);
    // A number whose topic yields no text leaves the help empty, and the box then has no help
    // part.
    if (text.isEmpty() && help.typeId() == QMetaType::QString)
        text = help.toString();
    return messageDlg(msg, dlgType, buttons, 0, &text, parentWnd, false, shownCaption, hiddenCaption);
}

void ShowMessageEx(const QString& msg, QWidget* parentWnd)
{
    MessageDlgEx(msg, mtCustom, btn(mbOK), 0, parentWnd, false);
}

// `verified` goes both ways: it sets the initial state of the check box and receives the final
// one.
int MessageDlgVerify(const QString& msg, const QString& verifyText, bool& verified, TMsgDlgType dlgType,
                     TMsgDlgButtons buttons, bool withVerify, QWidget* parentWnd)
{
    platform::TTaskDialog d;
    prepare(d, msg, dlgType, GetDialogParent(parentWnd));
    d.CommonButtons = commonButtons(buttons, false);
    if (withVerify) {
        d.VerifyText = verifyText;
        d.VerifyResult = verified;
    }
    const int r = d.Execute();
    // Without the check box the caller's value stays untouched.
    if (withVerify)
        verified = d.VerifyResult;
    return r;
}

// The captions become command links. Their results are not translated as in messageDlg: the caller
// gets kTaskDialogFirstCustomResult plus the index of the caption.
int MessageDlgCustom(const QString& msg, const QString& verifyText, bool& verified, TMsgDlgType dlgType,
                     TMsgDlgButtons buttons, const QStringList& captions, QWidget* parentWnd)
{
    platform::TTaskDialog d;
    prepare(d, msg, dlgType, GetDialogParent(parentWnd));
    d.CommonButtons = commonButtons(buttons, false);
    d.VerifyText = verifyText;
    d.VerifyResult = verified;
    d.CustomButtons = captions;
    d.Options = platform::doCommandLinks;
    const int r = d.Execute();
    verified = d.VerifyResult;
    return r;
}

int MessageDlgCheck(const QString& msg, const QString& checkCaption, bool& checked, TMsgDlgType dlgType,
                    TMsgDlgButtons buttons, bool showCheck)
{
    return MessageDlgVerify(msg, checkCaption, checked, dlgType, buttons, showCheck, nullptr);
}

QSize AverageCharSize(const QFont& font)
{
    const QFontMetrics fm(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Divides by the 52 letters in whole pixels, rounding down: a width of 370 gives 7.
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

// A given widget is returned as it is, even when it is not a window. Otherwise the window that has
// the focus is tried, then the active window.
QWidget* GetDialogParent(QWidget* wnd)
{
    if (wnd)
        return wnd;
    if (QWidget* focus = QApplication::focusWidget())
        return focus->isWindow() ? focus : focus->window();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // Reached when no window of the program is active, for instance while another program is in
    // front; the first main window found then serves as parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

} // namespace fer
