/*
 * Puts a message on screen as a Qt box and returns a modal result in the program's own numbering.
 * A request goes first to the hook, if one is set, and its answer is final. Otherwise the text is
 * split, the type and button bits become their Qt counterparts, and the button pressed is
 * translated back. The hook is the only state kept between calls that can change, and it serves
 * both entry points.
 */
#include "helpers/message_dlg.h"

#include <QApplication>
#include <QMessageBox>

namespace fer {

namespace {

TMessageHook& Hook()
{
    static TMessageHook hook;
    return hook;
}

int ResultOf(QMessageBox::StandardButton b)
{
    switch (b) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    case QMessageBox::Abort: return mrAbort;
    case QMessageBox::Retry: return mrRetry;
    default: return mrNone;
    }
}

} // namespace

void SetMessageHook(TMessageHook hook) { Hook() = std::move(hook); }

int MessageDlgEx(const QString& text, int boxType, int buttons, int defaultButton, QWidget* owner, int helpNumber)
{
    const TMessageRequest request{text, boxType, buttons, defaultButton, helpNumber};
    if (Hook())
        return Hook()(request);
    // Widgets need a QApplication: with none, or with a plain QCoreApplication, the caller gets
    // mrNone. The hook is asked earlier, so it answers even then.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return mrNone;
    // A CR LF wins over a lone CR before it: "A\rB\r\nC" is cut at 3, not at 1.
    qsizetype cut = text.indexOf(QStringLiteral("\r\n"));
    qsizetype skip = 2;
    if (cut < 0) {
        cut = text.indexOf(QLatin1Char('\r'));
        skip = 1;
    }
    QMessageBox box(owner);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(cut < 0 ? text : text.left(cut));
    if (cut >= 0)
        box.setInformativeText(text.mid(cut + skip));
    static const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                              QMessageBox::Question, QMessageBox::NoIcon};
    box.setIcon(boxType >= 0 && boxType <= 4 ? icons[boxType] : QMessageBox::NoIcon);
    const std::pair<int, QMessageBox::StandardButton> map[] = {
        {mbYes, QMessageBox::Yes},      {mbNo, QMessageBox::No},       {mbOK, QMessageBox::Ok},
        {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort}, {mbRetry, QMessageBox::Retry},
        {mbHelp, QMessageBox::Help}};
    QMessageBox::StandardButtons set;
    for (auto [ours, qt] : map)
        if (buttons & ours)
            set |= qt;
    box.setStandardButtons(set);
    // Must follow setStandardButtons, since Qt ignores a default button the box does not hold.
    for (auto [ours, qt] : map)
        if (defaultButton == ours)
            box.setDefaultButton(qt);
    return ResultOf(static_cast<QMessageBox::StandardButton>(box.exec()));
}

void ShowMessageEx(const QString& msg, QWidget* parent) { MessageDlgEx(msg, mbCustom, mbOK, mbOK, parent); }

} // namespace fer
