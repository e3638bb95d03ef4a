#include "circuitsheet/numeric_field_guard.h"

#include "helpers/refused_value.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

const char* const kValidMin = "validMinimum";
const char* const kValidMax = "validMaximum";
const char* const kOpenMin = "typedMinimum";
const char* const kOpenMax = "typedMaximum";
// The user touched the box's value since it was last taken: only such a value
// is checked (a value the program shows is the record's, whatever it is).
const char* const kTouched = "valueTouched";
// The text of the box when it was last refused: it is shown again after the
// sheet shows its record anew, until the user gives a value the field takes.
const char* const kRefusedText = "refusedText";

bool Touches(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
    case QEvent::MouseButtonPress: return true;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab && key != Qt::Key_Backtab &&
               key != Qt::Key_Escape && key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Home &&
               key != Qt::Key_End && key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt;
    }
    default: return false;
    }
}

void CurrentRange(const QAbstractSpinBox& box, double& lo, double& hi)
{
    if (const auto* i = qobject_cast<const QSpinBox*>(&box)) {
        lo = i->minimum();
        hi = i->maximum();
    } else if (const auto* d = qobject_cast<const QDoubleSpinBox*>(&box)) {
        lo = d->minimum();
        hi = d->maximum();
    } else {
        lo = hi = 0;
    }
}

// The box takes the range `lo`..`hi` as valid and lets much more be typed:
// a sign, and a value ten times its largest.
void OpenRange(QAbstractSpinBox& box, double lo, double hi)
{
    box.setProperty(kValidMin, lo);
    box.setProperty(kValidMax, hi);
    const double wide = std::max({std::abs(lo), std::abs(hi)}) * 10 + 9999;
    if (auto* i = qobject_cast<QSpinBox*>(&box)) {
        const int w = int(std::min(wide, 999999999.0));
        i->setRange(-w, w);
        box.setProperty(kOpenMin, double(i->minimum()));
        box.setProperty(kOpenMax, double(i->maximum()));
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(&box)) {
        d->setRange(-wide, wide);
        box.setProperty(kOpenMin, d->minimum());
        box.setProperty(kOpenMax, d->maximum());
    }
}

QString CleanText(const QAbstractSpinBox& box)
{
    if (const auto* i = qobject_cast<const QSpinBox*>(&box))
        return i->cleanText();
    if (const auto* d = qobject_cast<const QDoubleSpinBox*>(&box))
        return d->cleanText();
    return box.text();
}

int Decimals(const QAbstractSpinBox& box)
{
    const auto* d = qobject_cast<const QDoubleSpinBox*>(&box);
    return d ? d->decimals() : 0;
}

QLineEdit* EditOf(const QAbstractSpinBox& box) { return box.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly); }

QAbstractSpinBox* BoxOf(QObject* watched)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(watched))
        return box;
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
        return qobject_cast<QAbstractSpinBox*>(edit->parentWidget());
    return nullptr;
}

} // namespace

TNumericFieldGuard::TNumericFieldGuard(QWidget& root, std::function<void(const QString&)> tell)
    : QObject(&root), m_tell(std::move(tell))
{
    for (QAbstractSpinBox* box : root.findChildren<QAbstractSpinBox*>()) {
        if (!qobject_cast<QSpinBox*>(box) && !qobject_cast<QDoubleSpinBox*>(box))
            continue;
        double lo = 0, hi = 0;
        CurrentRange(*box, lo, hi);
        OpenRange(*box, lo, hi);
        box->installEventFilter(this);
        for (QLineEdit* edit : box->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            edit->installEventFilter(this);
    }
}

void TNumericFieldGuard::ValidRange(QAbstractSpinBox& box, double& lo, double& hi)
{
    // A range the sheet set since (a limit that follows another field) is
    // the one the field now takes.
    double curLo = 0, curHi = 0;
    CurrentRange(box, curLo, curHi);
    if (!box.property(kValidMin).isValid() || curLo != box.property(kOpenMin).toDouble() ||
        curHi != box.property(kOpenMax).toDouble())
        OpenRange(box, curLo, curHi);
    lo = box.property(kValidMin).toDouble();
    hi = box.property(kValidMax).toDouble();
}

QString TNumericFieldGuard::FieldCaption(const QAbstractSpinBox& box)
{
    for (QWidget* w = box.parentWidget(); w; w = w->parentWidget())
        if (auto* form = qobject_cast<QFormLayout*>(w->layout())) {
            // The box, or the row widget that holds it.
            for (const QWidget* field = &box; field && field != w; field = field->parentWidget())
                if (auto* label = qobject_cast<QLabel*>(form->labelForField(const_cast<QWidget*>(field))))
                    return label->text().remove(QLatin1Char('&')).trimmed();
        }
    if (!box.accessibleName().isEmpty())
        return box.accessibleName();
    QString name = box.objectName();
    if (name.startsWith(QLatin1String("dx")))
        name = name.mid(2);
    return name;
}

QString TNumericFieldGuard::Refusal(QAbstractSpinBox& box)
{
    double lo = 0, hi = 0;
    ValidRange(box, lo, hi);
    const QString text = CleanText(box).trimmed();
    bool ok = false;
    double value = box.locale().toDouble(text, &ok);
    if (!ok) {
        QString c = text;
        value = c.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    }
    const double scale = std::pow(10.0, Decimals(box));
    const auto rounded = [scale](double v) { return std::nearbyint(v * scale); };
    if (ok && std::isfinite(value) && rounded(value) >= rounded(lo) && rounded(value) <= rounded(hi))
        return {};
    return RefusedValueText(FieldCaption(box), lo, hi);
}

QAbstractSpinBox* TNumericFieldGuard::FirstRefused(QString& refusal) const
{
    auto* root = qobject_cast<QWidget*>(parent());
    if (!root)
        return nullptr;
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        if (!box->property(kValidMin).isValid() || !box->property(kTouched).toBool() || box->isReadOnly() ||
            !box->isEnabled())
            continue;
        refusal = Refusal(*box);
        if (!refusal.isEmpty())
            return box;
    }
    return nullptr;
}

void TNumericFieldGuard::KeepRefusedTexts()
{
    auto* root = qobject_cast<QWidget*>(parent());
    if (!root)
        return;
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        const QVariant typed = box->property(kRefusedText);
        QLineEdit* edit = EditOf(*box);
        if (!typed.isValid() || !box->property(kTouched).toBool() || !edit || edit->text() == typed.toString())
            continue;
        edit->setText(typed.toString());
    }
}

void TNumericFieldGuard::Reveal(QAbstractSpinBox& box)
{
    // The page of the sheet that holds the box, then the box in its scrolled page.
    if (ShowPageOf)
        ShowPageOf(box);
    for (QWidget* w = box.parentWidget(); w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w))
            scroll->ensureWidgetVisible(&box);
    box.setFocus();
    box.selectAll();
}

bool TNumericFieldGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (Touches(event))
        if (QAbstractSpinBox* touched = BoxOf(watched))
            touched->setProperty(kTouched, true);
    const bool enter = type == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                                    static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    const bool focusOut = type == QEvent::FocusOut;
    if (!enter && !focusOut)
        return QObject::eventFilter(watched, event);
    QAbstractSpinBox* box = BoxOf(watched);
    if (!box || box->isReadOnly() || !box->isEnabled() || !box->property(kTouched).toBool())
        return QObject::eventFilter(watched, event);
    const QString refusal = Refusal(*box);
    if (refusal.isEmpty()) {
        box->setProperty(kTouched, false);
        box->setProperty(kRefusedText, QVariant());
        return QObject::eventFilter(watched, event);
    }
    // Refused: nothing goes on to the box nor to the field's handlers,
    // whatever takes the focus (another window, a box saying another
    // refusal, a pop-up menu): the text stays as typed.
    if (QLineEdit* edit = EditOf(*box))
        box->setProperty(kRefusedText, edit->text());
    // The focus gone to another window or to a pop-up menu is no leaving:
    // nothing is said, the box is checked again when it is left.
    const QFocusEvent* fe = focusOut ? static_cast<QFocusEvent*>(event) : nullptr;
    const bool away = fe && (fe->reason() == Qt::ActiveWindowFocusReason || fe->reason() == Qt::PopupFocusReason);
    if (away || m_refusing)
        return true;
    // Left: the refusal is said and the text stays, selected, for the user to correct.
    m_refusing = true;
    QPointer<QAbstractSpinBox> guarded(box);
    const auto refuse = [this, guarded, refusal, enter] {
        // A focus lost to a window that closed meanwhile says nothing.
        if (guarded && (enter || guarded->isVisible())) {
            if (m_tell)
                m_tell(refusal);
            guarded->setFocus();
            guarded->selectAll();
        }
        m_refusing = false;
    };
    if (enter)
        refuse();
    else
        QTimer::singleShot(0, this, refuse);
    return true;
}

} // namespace fer
