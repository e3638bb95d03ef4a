/*
 * Turns a TTaskDialog's fields into one result code by one of three routes, tried in order: the
 * test hook, the unattended answer, then a real window. Execute first settles the buttons and the
 * title, which all three routes share. The window is built from top to bottom, and its button
 * handlers write the result into a local of Execute before closing the dialog. Common buttons
 * return the small codes of resultOf and custom buttons return 100 plus their index, so the two
 * ranges do not meet.
 */
#include "platform/dialogs/task_dialog.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/unattended.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace platform {

namespace {

// The order in which buttons are laid out and captions recorded, whatever the bit order: cancel
// comes after no here, and retry after cancel. A new common button has to be added here too, or it
// is neither shown nor recorded.
const TCommonButton kOrder[] = {cbOK, cbYes, cbNo, cbCancel, cbRetry, cbClose};

QStyle::StandardPixmap pixmapOf(TTaskDialogIcon icon)
{
    switch (icon) {
    case TTaskDialogIcon::tiWarning: return QStyle::SP_MessageBoxWarning;
    case TTaskDialogIcon::tiQuestion: return QStyle::SP_MessageBoxQuestion;
    case TTaskDialogIcon::tiError: return QStyle::SP_MessageBoxCritical;
    case TTaskDialogIcon::tiInformation: return QStyle::SP_MessageBoxInformation;
    case TTaskDialogIcon::tiShield: return QStyle::SP_VistaShield;
    case TTaskDialogIcon::tiBlank: break;
    }
    // SP_CustomBase stands for "no icon"; Execute tests for it and then adds no icon label.
    return QStyle::SP_CustomBase;
}

// The answer that loses nothing: Cancel, else No, else Close, else OK; a
// dialog of custom buttons only is closed without a choice.
int lossFreeResult(unsigned common)
{
    // Yes with No gives 7, and Yes with Cancel gives 2. Yes with Retry matches none of these and
    // gives 0, since neither can be taken as harmless.
    for (TCommonButton b : {cbCancel, cbNo, cbClose, cbOK})
        if (common & b)
            return TTaskDialog::resultOf(b);
    return 0;
}

} // namespace

std::pair<QString, QString> CommandLinkParts(const QString& text)
{
    QString lines = text;
    // CR LF has to be replaced before the lone CR, or each pair would turn into two line breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const qsizetype cut = lines.indexOf(QLatin1Char('\n'));
    if (cut < 0)
        return {text, QString()};
    // With "A\r\n  b\r  c" the lines after the cut are "  b" and "  c", so the note becomes "b"
    // and "c" on two lines. trimmed drops blanks at both ends of each line; the caption keeps its
    // own.
    QStringList note = lines.mid(cut + 1).split(QLatin1Char('\n'));
    for (QString& line : note)
        line = line.trimmed();
    return {lines.left(cut), note.join(QLatin1Char('\n'))};
}

QString TTaskDialog::StandardTitle(TTaskDialogIcon icon)
{
    switch (icon) {
    case TTaskDialogIcon::tiWarning: return QStringLiteral("Attention");
    case TTaskDialogIcon::tiError: return QStringLiteral("Erreur");
    case TTaskDialogIcon::tiInformation: return QStringLiteral("Information");
    case TTaskDialogIcon::tiQuestion: return QStringLiteral("Confirmation");
    case TTaskDialogIcon::tiShield:
    case TTaskDialogIcon::tiBlank: break;
    }
    return QString();
}

// Takes a single flag. A combination such as cbYes | cbNo matches no case and gives 0, the same
// value as closing without a choice.
int TTaskDialog::resultOf(TCommonButton button)
{
    switch (button) {
    case cbOK: return 1;
    case cbYes: return 6;
    case cbNo: return 7;
    case cbCancel: return 2;
    case cbRetry: return 4;
    case cbClose: return 8;
    }
    return 0;
}

QString TTaskDialog::captionOf(TCommonButton button)
{
    switch (button) {
    case cbOK: return QStringLiteral("OK");
    case cbYes: return QStringLiteral("&Yes");
    case cbNo: return QStringLiteral("&No");
    case cbCancel: return QStringLiteral("Cancel");
    case cbRetry: return QStringLiteral("&Retry");
    case cbClose: return QStringLiteral("&Close");
    }
    return QString();
}

QString TTaskDialog::shownCaptionOf(TCommonButton button)
{
    QDialogButtonBox::StandardButton standard = QDialogButtonBox::NoButton;
    switch (button) {
    case cbOK: standard = QDialogButtonBox::Ok; break;
    case cbYes: standard = QDialogButtonBox::Yes; break;
    case cbNo: standard = QDialogButtonBox::No; break;
    case cbCancel: standard = QDialogButtonBox::Cancel; break;
    case cbRetry: standard = QDialogButtonBox::Retry; break;
    case cbClose: standard = QDialogButtonBox::Close; break;
    }
    // The box exists only to obtain the text Qt gives its standard button. It owns that button and
    // both go at the end of the function, so the text is returned by value. Being a widget, it
    // needs a running QApplication.
    QDialogButtonBox box;
    const QPushButton* shown = standard == QDialogButtonBox::NoButton ? nullptr : box.addButton(standard);
    return shown && !shown->text().isEmpty() ? shown->text() : captionOf(button);
}

int TTaskDialog::Execute()
{
    // A local copy, so the OK given to a dialog without buttons does not change the caller's
    // field.
    unsigned common = CommonButtons;
    if (common == 0 && CustomButtons.isEmpty())
        common = cbOK;
    // Without a title of its own, the program's title of its kind.
    const QString title = Title.isEmpty() ? StandardTitle(Icon) : Title;

    // Tested before the unattended state, so a test's answers win when both are active.
    if (DialogTestHook::active()) {
        DialogSnapshot snap;
        snap.kind = QStringLiteral("task");
        snap.title = title;
        snap.instruction = Instruction;
        snap.content = Content;
        snap.expandedText = ExpandedText;
        snap.expandCaption = ExpandControlText;
        snap.collapseCaption = CollapsControlText;
        snap.verifyText = VerifyText;
        snap.verifyChecked = VerifyResult;
        // Records captionOf, not the translated text, so expectations hold in any language.
        for (TCommonButton b : kOrder)
            if (common & b)
                snap.commonButtons << captionOf(b);
        snap.customButtons = CustomButtons;
        snap.icon = static_cast<int>(Icon);
        snap.helpTopic = HelpTopic;
        const auto a = DialogTestHook::answer(snap);
        // The box changes only if the answer has a value for it and the dialog has a box;
        // otherwise VerifyResult keeps what the caller set.
        if (a && a->verified && !VerifyText.isEmpty())
            VerifyResult = *a->verified;
        return a ? a->result : 0;
    }

    if (Unattended::active()) {
        // A current TUnattendedAnswer takes precedence over the loss-free button. It is returned
        // as it is, even if the dialog offers no such button.
        const int result = TUnattendedAnswer::current().value_or(lossFreeResult(common));
        QString answer;
        for (TCommonButton b : kOrder)
            if (resultOf(b) == result && (common & b))
                answer = captionOf(b);
        // Result 101 gives index 1, the second custom button. A common code such as 7 gives -93
        // and fails the range test below.
        const int custom = result - kTaskDialogFirstCustomResult;
        if (answer.isEmpty() && custom >= 0 && custom < CustomButtons.size())
            answer = CustomButtons.at(custom);
        // A code that matches no offered button is reported as its number: 6 in a dialog without
        // Yes is logged as "6".
        if (answer.isEmpty())
            answer = result == 0 ? QStringLiteral("closed") : QString::number(result);
        QString text = Instruction;
        if (!Content.isEmpty())
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + Content;
        // remove works in place, hence the copy. "&Yes" is reported as "Yes".
        Unattended::report(QStringLiteral("message"), title, text, QString(answer).remove(QLatin1Char('&')));
        return result;
    }

    // Lives on the stack and owns the widgets created below, which are deleted with it when
    // Execute returns.
    QDialog dlg(ModalParent);
    dlg.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    auto* outer = new QVBoxLayout(&dlg);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    const QStyle::StandardPixmap sp = pixmapOf(Icon);
    if (sp != QStyle::SP_CustomBase) {
        auto* iconLabel = new QLabel(&dlg);
        iconLabel->setPixmap(dlg.style()->standardIcon(sp).pixmap(32, 32));
        iconLabel->setAlignment(Qt::AlignTop);
        top->addWidget(iconLabel);
    }
    auto* texts = new QVBoxLayout;
    top->addLayout(texts, 1);
    // The program's texts break their lines with CR (and CR LF): shown as line breaks.
    const auto shownLines = [](QString text) {
        return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    };
    if (!Instruction.isEmpty()) {
        auto* l = new QLabel(shownLines(Instruction), &dlg);
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.2);
        l->setFont(f);
        l->setWordWrap(true);
        // QLabel's default format would render a text that looks like HTML as rich text; here its
        // tags are shown as typed.
        l->setTextFormat(Qt::PlainText);
        texts->addWidget(l);
    }
    if (!Content.isEmpty()) {
        auto* l = new QLabel(shownLines(Content), &dlg);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        texts->addWidget(l);
    }
    // Written by the click handlers through a reference. It is still 0 after exec if the window
    // was closed by Escape or its title bar.
    int result = 0;
    // Command links stand under the text; plain custom buttons join the common ones.
    QList<QAbstractButton*> plainCustom;
    for (int i = 0; i < CustomButtons.size(); ++i) {
        QAbstractButton* b = nullptr;
        if (Options & doCommandLinks) {
            // A command link's caption is its text up to the first line
            // break; what follows is its explanation, on a line of its own.
            const QString text = QString(CustomButtons.at(i)).remove(QLatin1Char('&'));
            // The mnemonic marks are removed beforehand, so "&First" gives the caption "First".
            const auto [caption, note] = CommandLinkParts(text);
            b = new QCommandLinkButton(caption, note, &dlg);
            texts->addWidget(b);
        } else {
            b = new QPushButton(CustomButtons.at(i), &dlg);
            // Kept aside because the bottom row, where these buttons go, is only created further
            // down.
            plainCustom << b;
        }
        // The index is captured by value, since the loop variable is gone by the time of the
        // click.
        QObject::connect(b, &QAbstractButton::clicked, &dlg, [&dlg, &result, i] {
            result = kTaskDialogFirstCustomResult + i;
            dlg.accept();
        });
    }
    QLabel* expanded = nullptr;
    QPushButton* toggle = nullptr;
    if (!ExpandedText.isEmpty()) {
        toggle = new QPushButton(CollapsControlText.isEmpty() ? QStringLiteral("+") : CollapsControlText, &dlg);
        toggle->setFlat(true);
        expanded = new QLabel(shownLines(ExpandedText), &dlg);
        expanded->setWordWrap(true);
        expanded->setTextFormat(Qt::PlainText);
        // Starts hidden, which is why the toggle was created with the caption of the hidden state.
        expanded->setVisible(false);
        outer->addWidget(toggle, 0, Qt::AlignLeft);
        outer->addWidget(expanded);
        const QString expandCaption = ExpandControlText.isEmpty() ? QStringLiteral("-") : ExpandControlText;
        const QString collapseCaption = CollapsControlText.isEmpty() ? QStringLiteral("+") : CollapsControlText;
        // Copies the pointers and captions: these locals end with this block, before exec runs.
        // The caption is chosen after the switch, from the new state.
        QObject::connect(toggle, &QPushButton::clicked, &dlg, [=] {
            expanded->setVisible(!expanded->isVisible());
            toggle->setText(expanded->isVisible() ? expandCaption : collapseCaption);
        });
    }
    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom);
    QCheckBox* verify = nullptr;
    if (!VerifyText.isEmpty()) {
        verify = new QCheckBox(VerifyText, &dlg);
        verify->setChecked(VerifyResult);
        bottom->addWidget(verify);
    }
    // Pushes the buttons to the right and leaves the verification box at the left.
    bottom->addStretch(1);
    for (QAbstractButton* b : plainCustom)
        bottom->addWidget(b);
    for (TCommonButton b : kOrder) {
        if (!(common & b))
            continue;
        auto* pb = new QPushButton(shownCaptionOf(b), &dlg);
        bottom->addWidget(pb);
        const int code = resultOf(b);
        QObject::connect(pb, &QPushButton::clicked, &dlg, [&dlg, &result, code] {
            result = code;
            dlg.accept();
        });
    }
    dlg.exec();
    // Read however the dialog was closed, so a box ticked before cancelling still counts.
    if (verify)
        VerifyResult = verify->isChecked();
    // Closing the window counts as pressing Cancel when that button is offered. Without it the
    // result stays 0.
    if (result == 0 && (common & cbCancel))
        result = 2;
    return result;
}

} // namespace platform
