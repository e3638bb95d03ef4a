/*
 * Asks for one number in a dialog built from a message, an icon, an edit line and a row of
 * buttons. InputReal checks the bounds, has CreateInputRealForm build the form, and gets a result
 * and a text either from the running dialog or from the test hook. Both ways end in valueFromText,
 * which parses, rounds and clamps, so the caller's value changes only after a confirmed and
 * readable entry.
 */
#include "helpers/input_real.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/float_text.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace fer {

namespace {

// One possible button: `caption` is the fallback text, `name` the object name given to the widget,
// `result` the code passed to done(), and `standard` the Qt button whose translated text is
// preferred.
struct ButtonDef {
    TMsgDlgBtn button;
    const char* caption;
    const char* name;
    int result;
    QDialogButtonBox::StandardButton standard;
};

// The order here is the order of the buttons from left to right, whatever the order in which the
// caller combined the flags.
const ButtonDef kButtons[] = {
    {mbYes, "&Yes", "Yes", mrYes, QDialogButtonBox::Yes},
    {mbNo, "&No", "No", mrNo, QDialogButtonBox::No},
    {mbOK, "OK", "OK", mrOk, QDialogButtonBox::Ok},
    {mbCancel, "Cancel", "Cancel", mrCancel, QDialogButtonBox::Cancel},
    {mbAbort, "&Abort", "Abort", mrAbort, QDialogButtonBox::Abort},
    {mbRetry, "&Retry", "Retry", mrRetry, QDialogButtonBox::Retry},
    {mbIgnore, "&Ignore", "Ignore", mrIgnore, QDialogButtonBox::Ignore},
    {mbAll, "&Tous", "All", mrAll, QDialogButtonBox::NoButton},
    {mbNoToAll, "N&o to All", "NoToAll", mrNoToAll, QDialogButtonBox::NoToAll},
    {mbYesToAll, "Yes to &All", "YesToAll", mrYesToAll, QDialogButtonBox::YesToAll},
    {mbHelp, "&Help", "Help", 0, QDialogButtonBox::Help},
    {mbClose, "&Close", "Close", 0, QDialogButtonBox::Close},
};

// The text a button shows: the standard button's in the language of Qt's catalogue.
QString ShownCaption(const ButtonDef& b)
{
    // A temporary button box supplies Qt's translated text; the box owns the button, so only the
    // text leaves this block. An entry with NoButton, such as mbAll, goes straight to its own
    // caption.
    if (b.standard != QDialogButtonBox::NoButton) {
        QDialogButtonBox box;
        if (const QPushButton* shown = box.addButton(b.standard); shown && !shown->text().isEmpty())
            return shown->text();
    }
    return QString::fromUtf8(b.caption);
}

QString displayText(double value, int decimals)
{
    // A negative count of decimals is shown as 0. The user's decimal separator may be a comma,
    // which valueFromText accepts when the same text is read back.
    return platform::FloatToStrFixed(value, decimals > 0 ? decimals : 0, platform::FormatSettings().DecimalSeparator);
}

} // namespace

double ClampToBounds(double value, double min, double max)
{
    // A bound of 0 means no bound: with min 0 and max 10, 12 becomes 10 but -5 stays -5. The lower
    // bound is tested last, so it wins if the two contradict each other.
    if (max != 0 && value > max)
        value = max;
    if (min != 0 && value < min)
        value = min;
    return value;
}

TInputQueryForm::TInputQueryForm(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, double value,
                                 double min, double max, int decimals, QWidget* parent)
    : QDialog(parent), m_min(min), m_max(max), m_decimals(decimals)
{
    setWindowTitle(DialogTitle(dlgType));
    // Clamping comes before the text is made, so the edit line opens with a value inside the
    // enforced bounds.
    m_value = ClampToBounds(value, min, max);
    m_initialText = displayText(m_value, decimals);
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    // SP_CustomBase serves as the mark for "no icon"; mtCustom and mtTrace keep it and get no
    // image label.
    QStyle::StandardPixmap sp = QStyle::SP_CustomBase;
    switch (dlgType) {
    case mtWarning: sp = QStyle::SP_MessageBoxWarning; break;
    case mtError: sp = QStyle::SP_MessageBoxCritical; break;
    case mtInformation: sp = QStyle::SP_MessageBoxInformation; break;
    case mtConfirmation: sp = QStyle::SP_MessageBoxQuestion; break;
    case mtCustom:
    case mtTrace: break;
    }
    if (sp != QStyle::SP_CustomBase) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        image->setPixmap(style()->standardIcon(sp).pixmap(32, 32));
        top->addWidget(image, 0, Qt::AlignTop);
    }
    auto* texts = new QVBoxLayout;
    top->addLayout(texts, 1);
    auto* label = new QLabel(msg, this);
    label->setObjectName(QStringLiteral("Message"));
    label->setWordWrap(true);
    texts->addWidget(label);
    m_edit = new QLineEdit(m_initialText, this);
    m_edit->setMaxLength(255);
    m_edit->selectAll();
    texts->addSpacing(10);
    texts->addWidget(m_edit);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    outer->addLayout(row);
    // Buttons in dialog units of the message font, widened to the widest caption.
    const QSize avg = AverageCharSize(font());
    const QFontMetrics fm(font());
    // A horizontal dialog unit is a quarter of the average character width, and adding 2 rounds to
    // the nearest pixel: a width of 7 gives 352 / 4 = 88. The height below uses eighths in the
    // same way: 13 gives 186 / 8 = 23.
    int buttonWidth = (50 * avg.width() + 2) / 4;
    // This pass must finish before any button is created, since they all share the final width.
    // The "&" is removed because it marks the shortcut key and takes no room; 8 pixels are left
    // around the caption.
    for (const ButtonDef& b : kButtons)
        if (buttons & btn(b.button))
            buttonWidth =
                std::max(buttonWidth, fm.horizontalAdvance(ShownCaption(b).remove(QLatin1Char('&'))) + 8);
    const int buttonHeight = (14 * avg.height() + 4) / 8;
    // OK is preferred, then Yes, then Retry; if none of them is present, no button is marked as
    // default here.
    const TMsgDlgBtn defaultBtn = (buttons & btn(mbOK)) ? mbOK : (buttons & btn(mbYes)) ? mbYes : mbRetry;
    for (const ButtonDef& b : kButtons) {
        if (!(buttons & btn(b.button)))
            continue;
        auto* pb = new QPushButton(ShownCaption(b), this);
        pb->setObjectName(QString::fromUtf8(b.name));
        pb->setDefault(b.button == defaultBtn);
        pb->setFixedSize(buttonWidth, buttonHeight);
        row->addWidget(pb);
        const int result = b.result;
        connect(pb, &QPushButton::clicked, this, [this, result] {
            // Only OK and Yes need a readable number; on bad text the dialog beeps and stays open.
            // The parsed value is dropped here, so the caller has to read the text again after
            // closing.
            if (result == mrOk || result == mrYes) {
                double v = 0;
                if (!valueFromText(m_edit->text(), v)) {
                    QApplication::beep();
                    return;
                }
            }
            done(result);
        });
    }
    row->addStretch(1);
}

bool TInputQueryForm::valueFromText(const QString& text, double& value) const
{
    QString t = text.trimmed();
    // Both "3,5" and "3.5" become 3.5, because the comma is turned into a point and the parsing
    // ignores the user's locale.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    double v = 0;
    if (!platform::TryStrToFloat(t, v, platform::TFormatSettings::invariant()))
        return false;
    // Without decimals the value is rounded to a whole number, halves going to the even one in the
    // default rounding mode: 2.5 gives 2, 3.5 gives 4. With decimals, extra typed digits are kept.
    if (m_decimals <= 0)
        v = std::nearbyint(v);
    // Clamping follows rounding, so rounding can't push the result past an enforced bound. `value`
    // is written only on success.
    value = ClampToBounds(v, m_min, m_max);
    return true;
}

TInputQueryForm* CreateInputRealForm(const QString& msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, double& value,
                                     double min, double max, int decimals)
{
    auto* form = new TInputQueryForm(msg, dlgType, buttons, value, min, max, decimals, GetDialogParent(nullptr));
    value = form->clampedValue();
    return form;
}

bool InputReal(const QString& caption, const QString& prompt, double& value, double min, double max, int decimals)
{
    // NaN needs its own tests: each comparison with it is false, so `max < min` would let it
    // through.
    if (std::isnan(min) || std::isnan(max) || max < min) {
        QApplication::beep();
        return false;
    }
    // The form's creation writes the clamped value back, so a copy is passed; the caller's value
    // stays untouched on Cancel.
    double shown = value;
    std::unique_ptr<TInputQueryForm> form(
        CreateInputRealForm(prompt, mtConfirmation, mbOK | mbCancel, shown, min, max, decimals));
    form->setWindowTitle(caption);
    int result = 0;
    QString typed;
    // With the hook active no dialog is run. No answer counts as not confirmed, and an answer
    // without a value stands for accepting the opening text.
    if (platform::DialogTestHook::active()) {
        platform::DialogSnapshot snap;
        snap.kind = QStringLiteral("input");
        snap.title = caption;
        snap.content = prompt;
        snap.value = form->initialText();
        snap.commonButtons = {QStringLiteral("OK"), QStringLiteral("Cancel")};
        const auto a = platform::DialogTestHook::answer(snap);
        result = a ? a->result : 0;
        typed = a && !a->value.isNull() ? a->value : form->initialText();
    } else {
        result = platform::ExecDialog(*form);
        typed = form->edit()->text();
    }
    if (result != mrOk)
        return false;
    // An answer from the hook has not passed the check of the OK button, so unreadable text must
    // be refused here too.
    double v = 0;
    if (!form->valueFromText(typed, v))
        return false;
    value = v;
    return true;
}

} // namespace fer
