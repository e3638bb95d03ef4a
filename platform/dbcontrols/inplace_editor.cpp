/*
 * Builds the widget that edits a value in place, one subclass for each style of control, and hides
 * the differences behind a common interface. Create picks the subclass from the properties' Kind;
 * its constructor makes the Qt control and hands it to setControl, which routes the control's
 * events through eventFilter. User edits end in userChanged, while Enter and loss of focus call
 * OnCommit. Values loaded by code are kept apart from user edits by the m_loading flag. The editor
 * keeps a reference to its properties, so they must outlive it.
 */
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/rtl/date_time.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <cmath>

namespace platform {

TcxInplaceEditor::TcxInplaceEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
    : QWidget(parent), m_props(props), m_sender(sender)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void TcxInplaceEditor::setControl(QWidget* control)
{
    m_control = control;
    layout()->addWidget(control);
    // Giving focus to the editor passes it on to the inner control, so callers need not know which
    // control that is.
    setFocusProxy(control);
    // The filter is what brings the control's keys and focus loss to eventFilter; without it
    // neither FilterKey nor OnCommit would run.
    control->installEventFilter(this);
}

QChar TcxInplaceEditor::FilterKey(QChar key)
{
    // KeyHook sees the character first and may replace it. If it sets a null character, OnKeyPress
    // is skipped and the key is dropped.
    if (KeyHook)
        KeyHook(key);
    if (!key.isNull() && m_props.OnKeyPress)
        m_props.OnKeyPress(m_sender, key);
    return key;
}

void TcxInplaceEditor::userChanged()
{
    // Several controls emit their change signal for programmatic changes too, so SetValue and
    // PropertiesChanged raise m_loading to keep these from counting as user input.
    if (m_loading)
        return;
    if (OnUserChange)
        OnUserChange();
}

bool TcxInplaceEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The event is not consumed: it goes on to the base filter below, and the control still
    // handles its own loss of focus.
    if (event->type() == QEvent::FocusOut) {
        if (OnCommit)
            OnCommit();
    } else if (event->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
            if (OnCommit)
                OnCommit();
            // The value is committed first, then false lets the control receive the Enter key as
            // usual.
            return false;
        }
        const QString text = ke->text();
        // Only a single printable character is filtered. Backspace, arrows and other control keys
        // go straight to the control, so a key handler cannot block them.
        if (text.size() == 1 && text.at(0).isPrint()) {
            const QChar typed = text.at(0);
            const QChar key = FilterKey(typed);
            if (key.isNull())
                return true;
            // The typed event is swallowed and a new one carries the replacement. That one passes
            // through this filter again, so a handler should leave its own result unchanged: ','
            // turned into '.' comes back as '.' and goes through to the control.
            if (key != typed) {
                QKeyEvent replaced(QEvent::KeyPress, 0, ke->modifiers(), QString(key));
                QCoreApplication::sendEvent(watched, &replaced);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// ---------------------------------------------------------------- texts

class TextEditor : public TcxInplaceEditor {
public:
    // Also serves the currency kind, and is the base of the button and spin editors.
    TextEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TcxInplaceEditor(props, sender, parent), m_edit(new QLineEdit(this))
    {
        init();
    }
    QVariant Value() const override { return m_edit->text(); }
    void SetValue(const QVariant& value) override
    {
        m_loading = true;
        m_edit->setText(value.toString());
        m_loading = false;
    }
    QString Text() const override { return m_edit->text(); }
    // With no selection, the cursor position stands in for the start, and SelLength gives 0.
    int SelStart() const override { return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition(); }
    int SelLength() const override { return m_edit->selectedText().size(); }
    void SetSelection(int start, int length) override { m_edit->setSelection(start, length); }
    void PropertiesChanged() override
    {
        m_edit->setReadOnly(Properties().ReadOnly);
        // The cast is checked because currency and spin properties use this editor without
        // deriving from TcxTextEditProperties. For them, and for a MaxLength of 0, no limit is
        // set.
        if (auto* tp = dynamic_cast<TcxTextEditProperties*>(&Properties()); tp && tp->MaxLength > 0)
            m_edit->setMaxLength(tp->MaxLength);
    }
    QLineEdit* Edit() const { return m_edit; }

protected:
    // For subclasses that bring their own line edit. It arrives without a parent, and setParent
    // makes this editor its owner.
    TextEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent, QLineEdit* edit)
        : TcxInplaceEditor(props, sender, parent), m_edit(edit)
    {
        edit->setParent(this);
        init();
    }

private:
    void init()
    {
        m_edit->setFrame(false);
        setControl(m_edit);
        // QLineEdit emits textEdited for user edits only, not for setText, so code that changes
        // the text on the user's behalf must call userChanged itself.
        QObject::connect(m_edit, &QLineEdit::textEdited, this, [this](const QString&) { userChanged(); });
        // Called during construction, so this runs TextEditor's own version, not an override in a
        // subclass.
        PropertiesChanged();
    }
    QLineEdit* m_edit;
};

// The editor's visible buttons, after its control; a click reports the
// button's index in the list.
void addEditButtons(TcxInplaceEditor* editor, const QList<TcxButtonEditProperties::TButton>& buttons,
                    const std::function<void(int)>& clicked)
{
    // The index counts hidden buttons too. With the first of two buttons hidden, the visible one
    // is named Button1 and reports 1, which matches its place in Buttons.
    for (int i = 0; i < buttons.size(); ++i) {
        if (!buttons.at(i).Visible)
            continue;
        auto* button = new QToolButton(editor);
        button->setObjectName(QStringLiteral("Button%1").arg(i));
        button->setText(buttons.at(i).Caption.isEmpty() ? QStringLiteral("…") : buttons.at(i).Caption);
        // Without a focus policy a click leaves focus in the control, so pressing a button does
        // not trigger the commit made on focus loss.
        button->setFocusPolicy(Qt::NoFocus);
        editor->layout()->addWidget(button);
        // The callback is captured by copy because the connection outlives this call; making
        // `editor` the context ends the connection with the editor.
        QObject::connect(button, &QToolButton::clicked, editor, [clicked, i]() { clicked(i); });
    }
}

class ButtonEditor : public TextEditor {
public:
    ButtonEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TextEditor(props, sender, parent)
    {
        auto& bp = static_cast<TcxButtonEditProperties&>(Properties());
        // A copy, so the default button added below does not end up in the shared properties. The
        // list is read once, and later changes to Buttons do not alter this editor.
        QList<TcxButtonEditProperties::TButton> buttons = bp.Buttons;
        if (buttons.isEmpty())
            buttons.append({QStringLiteral("…"), true});
        addEditButtons(this, buttons, [this](int i) {
            auto& props = static_cast<TcxButtonEditProperties&>(Properties());
            // Looked up at the time of the click, so a handler assigned after the editor was
            // created is still called.
            if (props.OnButtonClick)
                props.OnButtonClick(Sender(), i);
        });
    }
};

// A line edit whose Up and Down keys step the number within the bounds.
class SpinLineEdit : public QLineEdit {
public:
    explicit SpinLineEdit(TcxSpinEditProperties& props) : m_props(props) {}
    std::function<void()> OnStep;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && !isReadOnly()) {
            bool ok = false;
            // A decimal comma is accepted as well as a point: "1,5" reads as 1.5. An empty or
            // unreadable text counts as 0, so the first Up gives one Increment.
            double v = QLocale::c().toDouble(text().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
            if (!ok)
                v = 0;
            v += e->key() == Qt::Key_Up ? m_props.Increment : -m_props.Increment;
            // One nonzero bound turns both on: MinValue 0 with MaxValue 10 keeps the result in 0
            // to 10. std::clamp requires MinValue not to exceed MaxValue.
            if (m_props.MinValue != 0 || m_props.MaxValue != 0)
                v = std::clamp(v, m_props.MinValue, m_props.MaxValue);
            // Whole-number editors round halves away from zero, so 1.5 stepped up by 1 becomes 2.5
            // and shows 3. With FloatValue, 15 significant digits hide binary residue: 0.1 plus
            // 0.2 shows as 0.3.
            setText(m_props.FloatValue ? QString::number(v, 'g', 15) : QString::number(std::llround(v)));
            // setText does not emit textEdited, so the step is reported through OnStep; otherwise
            // the owner would not learn of it.
            if (OnStep)
                OnStep();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    TcxSpinEditProperties& m_props;
};

class SpinEditor : public TextEditor {
public:
    // makeEdit is static because it runs before the base class is constructed. The line edit it
    // returns is the one Edit() gives back, which is why the cast below holds.
    SpinEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TextEditor(props, sender, parent, makeEdit(props))
    {
        static_cast<SpinLineEdit*>(Edit())->OnStep = [this]() { userChanged(); };
    }

private:
    static QLineEdit* makeEdit(TcxCustomEditProperties& props)
    {
        return new SpinLineEdit(static_cast<TcxSpinEditProperties&>(props));
    }
};

class MemoEditor : public TcxInplaceEditor {
public:
    MemoEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TcxInplaceEditor(props, sender, parent), m_memo(new QPlainTextEdit(this))
    {
        setControl(m_memo);
        // Unlike textEdited, textChanged also fires for setPlainText, so the m_loading guard in
        // SetValue is needed to keep a loaded text from being reported as an edit.
        QObject::connect(m_memo, &QPlainTextEdit::textChanged, this, [this]() { userChanged(); });
        PropertiesChanged();
    }
    QVariant Value() const override { return m_memo->toPlainText(); }
    void SetValue(const QVariant& value) override
    {
        m_loading = true;
        m_memo->setPlainText(value.toString());
        m_loading = false;
    }
    void PropertiesChanged() override { m_memo->setReadOnly(Properties().ReadOnly); }

private:
    QPlainTextEdit* m_memo;
};

// ---------------------------------------------------------------- lists

// A combo box that asks its properties before its list drops down.
class HookedCombo : public QComboBox {
public:
    explicit HookedCombo(TcxInplaceEditor* owner) : m_owner(owner) {}
    void showPopup() override
    {
        // OnInitPopup runs before the list opens, which lets a handler prepare the items. ReadOnly
        // is tested afterwards, so a handler that sets it stops the list from opening; it also
        // runs when the editor is already read-only.
        TcxCustomEditProperties& props = m_owner->Properties();
        if (props.OnInitPopup)
            props.OnInitPopup(m_owner->Sender());
        if (props.ReadOnly)
            return;
        QComboBox::showPopup();
    }

private:
    TcxInplaceEditor* m_owner;
};

class ComboEditor : public TcxInplaceEditor {
public:
    ComboEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TcxInplaceEditor(props, sender, parent), m_combo(new HookedCombo(this))
    {
        // HookedCombo's constructor passes no parent to QComboBox, so ownership is set here.
        m_combo->setParent(this);
        setControl(m_combo);
        addEditButtons(this, static_cast<TcxComboBoxProperties&>(props).Buttons, [this](int i) {
            auto& cp = static_cast<TcxComboBoxProperties&>(Properties());
            if (cp.OnButtonClick)
                cp.OnButtonClick(Sender(), i);
        });
        PropertiesChanged();
        // activated is emitted when the user picks an entry, not when code changes the index;
        // typing is reported by the line edit's signal set up in PropertiesChanged.
        QObject::connect(m_combo, &QComboBox::activated, this, [this](int) { userChanged(); });
    }
    QVariant Value() const override { return m_combo->currentText(); }
    void SetValue(const QVariant& value) override
    {
        m_loading = true;
        const QString text = value.toString();
        const int i = m_combo->findText(text, Qt::MatchExactly);
        // An editable combo shows a text that is not in the list. A fixed list cannot: findText
        // gives -1, nothing is selected, and Value then returns an empty text.
        if (m_combo->isEditable())
            m_combo->setEditText(text);
        else
            m_combo->setCurrentIndex(i);
        m_loading = false;
    }
    QString Text() const override { return m_combo->currentText(); }
    int SelStart() const override
    {
        // A combo that is not editable has no line edit, so the selection is reported as 0 with
        // length 0.
        const QLineEdit* e = m_combo->lineEdit();
        return e ? (e->hasSelectedText() ? e->selectionStart() : e->cursorPosition()) : 0;
    }
    int SelLength() const override { return m_combo->lineEdit() ? int(m_combo->lineEdit()->selectedText().size()) : 0; }
    void PropertiesChanged() override
    {
        auto& cp = static_cast<TcxComboBoxProperties&>(Properties());
        m_loading = true;
        // Saved before the list is rebuilt, since clear() drops the current entry; the text is put
        // back below.
        const QString text = m_combo->currentText();
        // Read-only also removes typing, while HookedCombo keeps the list from opening.
        m_combo->setEditable(!cp.DropDownList && !cp.ReadOnly);
        m_combo->clear();
        m_combo->addItems(cp.Items);
        if (m_combo->isEditable()) {
            m_combo->setEditText(text);
            QLineEdit* line = m_combo->lineEdit();
            // The line edit exists only while the combo is editable, and turning typing back on
            // creates a new one that needs its own filter and signal. One already known is
            // skipped, since a second connection would report each keystroke twice.
            if (line != m_line) {
                m_line = line;
                line->installEventFilter(this);
                QObject::connect(line, &QLineEdit::textEdited, this, [this](const QString&) { userChanged(); });
            }
        } else {
            // If the new list no longer has the text, the index is -1 and nothing stays selected.
            m_combo->setCurrentIndex(m_combo->findText(text));
        }
        m_combo->setEnabled(true);
        m_loading = false;
    }
    void DropDown() override { m_combo->showPopup(); }

private:
    HookedCombo* m_combo;
    QLineEdit* m_line = nullptr;
};

class ImageComboEditor : public TcxInplaceEditor {
public:
    ImageComboEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TcxInplaceEditor(props, sender, parent), m_combo(new HookedCombo(this))
    {
        m_combo->setParent(this);
        setControl(m_combo);
        PropertiesChanged();
        QObject::connect(m_combo, &QComboBox::activated, this, [this](int) { userChanged(); });
    }
    QVariant Value() const override
    {
        const int i = m_combo->currentIndex();
        const auto& ip = static_cast<const TcxImageComboBoxProperties&>(Properties());
        // Rows are filled in the order of Items, so the row number is also the item index. With no
        // row selected the loaded value is returned: a field holding 7, with items for 1 to 3
        // only, still yields 7 instead of losing it.
        return i >= 0 && i < ip.Items.Count() ? ip.Items.Item(i).Value : m_value;
    }
    void SetValue(const QVariant& value) override
    {
        m_loading = true;
        // Kept even when no item matches, for the fallback in Value and for reselecting after the
        // list is refilled.
        m_value = value;
        const auto& ip = static_cast<const TcxImageComboBoxProperties&>(Properties());
        m_combo->setCurrentIndex(ip.FindItemByValue(value));
        m_loading = false;
    }
    QString Text() const override { return m_combo->currentText(); }
    void PropertiesChanged() override
    {
        const auto& ip = static_cast<const TcxImageComboBoxProperties&>(Properties());
        m_loading = true;
        m_combo->clear();
        for (const TcxImageComboBoxItem& item : ip.Items.items())
            m_combo->addItem(item.Description);
        // Searched by value, not by the old row number, because items may have been added, removed
        // or reordered.
        m_combo->setCurrentIndex(ip.FindItemByValue(m_value));
        m_loading = false;
    }
    void DropDown() override { m_combo->showPopup(); }

private:
    HookedCombo* m_combo;
    QVariant m_value;
};

// ---------------------------------------------------------------- others

class CheckEditor : public TcxInplaceEditor {
public:
    CheckEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TcxInplaceEditor(props, sender, parent), m_box(new QCheckBox(this))
    {
        setControl(m_box);
        m_box->setText(static_cast<TcxCheckBoxProperties&>(props).Caption);
        QObject::connect(m_box, &QCheckBox::clicked, this, [this](bool) {
            // QCheckBox has no read-only mode, and the box has already toggled when clicked
            // arrives. It is flipped back and nothing is reported. ReadOnly is read at each click,
            // so a change to it takes effect without PropertiesChanged.
            if (Properties().ReadOnly) {
                m_loading = true;
                m_box->setChecked(!m_box->isChecked());
                m_loading = false;
                return;
            }
            userChanged();
        });
    }
    QVariant Value() const override { return m_box->isChecked(); }
    void SetValue(const QVariant& value) override
    {
        m_loading = true;
        m_box->setChecked(value.toBool());
        m_loading = false;
    }
    QString Text() const override { return QString(); }

private:
    QCheckBox* m_box;
};

class DateEditor : public TcxInplaceEditor {
public:
    DateEditor(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
        : TcxInplaceEditor(props, sender, parent), m_edit(new QDateEdit(this))
    {
        m_edit->setCalendarPopup(true);
        setControl(m_edit);
        // dateChanged fires for setDate as well as for the user, so SetValue must raise m_loading
        // around it.
        QObject::connect(m_edit, &QDateEdit::dateChanged, this, [this](const QDate&) { userChanged(); });
        PropertiesChanged();
    }
    QVariant Value() const override { return platform::QDateToDateTime(m_edit->date()); }
    void SetValue(const QVariant& value) override
    {
        m_loading = true;
        m_edit->setDate(platform::DateTimeToQDate(value.toDouble()));
        m_loading = false;
    }
    QString Text() const override { return m_edit->text(); }
    void PropertiesChanged() override { m_edit->setReadOnly(Properties().ReadOnly); }

private:
    QDateEdit* m_edit;
};

} // namespace

// Kind must match the real class of `props`, since the editors chosen here cast to it unchecked.
// The new editor belongs to `parent`; with a null parent the caller has to delete it.
TcxInplaceEditor* TcxInplaceEditor::Create(TcxCustomEditProperties& props, QObject* sender, QWidget* parent)
{
    switch (props.Kind()) {
    case TcxEditKind::Text:
    case TcxEditKind::Currency: return new TextEditor(props, sender, parent);
    case TcxEditKind::Button: return new ButtonEditor(props, sender, parent);
    case TcxEditKind::Spin: return new SpinEditor(props, sender, parent);
    case TcxEditKind::Memo: return new MemoEditor(props, sender, parent);
    case TcxEditKind::Combo: return new ComboEditor(props, sender, parent);
    case TcxEditKind::ImageCombo: return new ImageComboEditor(props, sender, parent);
    case TcxEditKind::Check: return new CheckEditor(props, sender, parent);
    case TcxEditKind::Date: return new DateEditor(props, sender, parent);
    }
    // Reached only for a Kind outside the listed values; a plain text editor works with any
    // properties because its cast is checked.
    return new TextEditor(props, sender, parent);
}

} // namespace platform
