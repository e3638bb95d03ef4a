/*
 * Builds the style editor dialog and moves values between its controls and the style record held
 * by TStyleEditorModel. The row table becomes controls, and a TBinding ties a row's controls to
 * byte offsets in the record, which Transfert follows in both directions. An edit passes through
 * UserChanged: controls into the record, the model's rule for that control, then ShowAll to show
 * the result. The flag m_inTransfer keeps signals raised during a copy from counting as edits. OK
 * ends in done, where the model may refuse to close.
 */
#include "circuits/style_editor_form.h"

#include "circuits/style_description.h"
#include "circuits/style_schema_form.h"
#include "controls/form_placement.h"
#include "controls/range_edit.h"
#include "controls/record_combo.h"
#include "controls/record_controls.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/help_requests.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstring>

namespace fer {

namespace {

// These texts are the tab captions and also keys: BuildPage compares them with row.page, and
// RefreshStates passes them to PageVisible and PageEnabled. Renaming a page here alone would leave
// it without rows or rules.
const char* const kPages[] = {"Circuit", "Câble", "Protection", "Récepteur", "Calculs", "Distribution"};

// Tells a control the type of the field it copies. It has to match the field in the record,
// because the copy goes through an untyped pointer. Text, and a kind not listed here, is handled
// as characters.
TCharType CharTypeOf(TStyleValueKind k)
{
    switch (k) {
    case TStyleValueKind::Byte: return TCharType::tByte;
    case TStyleValueKind::Int16: return TCharType::tSmallInt;
    case TStyleValueKind::Int32: return TCharType::tInteger;
    case TStyleValueKind::Single: return TCharType::tSingle;
    case TStyleValueKind::Double: return TCharType::tDouble;
    default: return TCharType::tPChar;
    }
}

// The offset must be that of a TStyle field, and the control using the address must be set to that
// field's type and length.
uint8_t* At(TStyle& style, int offset) { return reinterpret_cast<uint8_t*>(&style) + offset; }

// The names of the record's own controls and their offsets.
constexpr int kNameOffset = int(offsetof(TStyle, StyleName));
constexpr int kIdentOffset = int(offsetof(TStyle, StyleIdent));
constexpr int kBaseOffset = int(offsetof(TStyle, StyleBase));
constexpr int kInfoOffset = int(offsetof(TStyle, Info));

QString ListText(const QStringList& items) { return items.join(QLatin1Char('\n')); }

} // namespace

// Empty by default. Once a function is stored it answers each later RunStyleEditor call in the
// process, until it is replaced by an empty one.
std::function<bool(TStylesFormEx& form)>& StyleEditorFormHook()
{
    static std::function<bool(TStylesFormEx&)> hook;
    return hook;
}

// The model edits `style` in place while the dialog is open, so the buffer may already differ when
// the user cancels. A caller that gets false has to discard it.
bool RunStyleEditor(QWidget* owner, TStyle& style, bool newStyle, const TStyleEditorOwner& manager, bool* defaultOpts,
                    bool* modified)
{
    TStylesFormEx form(owner, style, newStyle, manager, ProgramStyleEditorSources(manager));
    bool ok = false;
    if (StyleEditorFormHook()) {
        if (StyleEditorFormHook()(form)) {
            // Goes through the same check as the OK button. If the style is refused, done returns
            // early, the dialog's result stays Rejected and the editor reports false.
            form.done(QDialog::Accepted);
            ok = form.result() == QDialog::Accepted;
        }
    } else {
        ok = platform::ExecDialog(form) == QDialog::Accepted;
    }
    // Both outputs are false unless the editor was accepted, even if values were changed before
    // Cancel.
    if (defaultOpts)
        *defaultOpts = ok && form.DefaultOpts();
    if (modified)
        *modified = ok && form.FormModified();
    return ok;
}

TStylesFormEx::TStylesFormEx(QWidget* owner, TStyle& style, bool newStyle, const TStyleEditorOwner& manager,
                             TStyleEditorSources sources)
    : QDialog(owner), m_model(std::make_unique<TStyleEditorModel>(style, newStyle, manager, std::move(sources)))
{
    setObjectName(QStringLiteral("StylesFormEx"));
    setWindowTitle(m_model->Caption());
    setProperty(kHelpContextProperty, 4003);
    // The order counts: Build makes the controls, the placement is restored on the finished form,
    // the model's Show prepares lists and states, and ShowAll then copies them to the controls.
    Build();
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("StylesFormEx\\"), false);
    m_placement->Restore();
    m_model->Show();
    // Asked after the model's Show. When the box is offered it starts ticked.
    CHKDefaultOpts->setVisible(m_model->DefaultOptsVisible());
    CHKDefaultOpts->setChecked(m_model->DefaultOptsVisible());
    ShowAll();
}

// Defined here because the header only declares TFormPlacement, and the unique_ptr needs the
// complete type to delete it.
TStylesFormEx::~TStylesFormEx() = default;

// Asks the model whether the box is offered, not the widget: isVisible is false once the dialog
// has closed, which is when RunStyleEditor reads this.
bool TStylesFormEx::DefaultOpts() const { return m_model->DefaultOptsVisible() && CHKDefaultOpts->isChecked(); }

QWidget* TStylesFormEx::Control(const QString& name) const { return findChild<QWidget*>(name); }

// Puts the label, the init mode and the value of a row in grid columns 0, 1 and 2, and records
// them as a binding. The binding keeps the address of the row, so the row table must outlive the
// form.
void TStylesFormEx::AddRow(QGridLayout& grid, int line, const TStyleEditorRow& row, QWidget* parent)
{
    TBinding b{&row, new QLabel(QString::fromUtf8(row.label), parent), nullptr, nullptr, nullptr};
    // A negative offset means the row has no init mode. Column 1 then stays empty and b.init stays
    // null, which Transfert and RefreshStates both allow for.
    if (row.initOffset >= 0) {
        auto* init = new TComboBoxOrvo(parent);
        init->setObjectName(QString::fromLatin1(row.init));
        init->addItems(StyleInitItems(row.cond));
        init->Loaded();
        init->Special().SetSubType(TCharType::tByte);
        // Qt emits activated for a choice made by the user, not when code sets the index, so
        // filling the lists does not run the rules. The same holds for clicked on the check boxes.
        connect(init, &QComboBox::activated, this,
                [this, event = StyleEditorEventOf(QString::fromLatin1(row.init))] { UserChanged(event); });
        b.init = init;
        grid.addWidget(init, line, 1);
    }
    const QString valueName = QString::fromLatin1(row.value);
    // The rule the value's changes run, found once with the control.
    const std::optional<TStyleEditorEvent> event = StyleEditorEventOf(valueName);
    if (row.kind == TStyleValueKind::Bool) {
        auto* check = new TCheckBoxOrvo(parent);
        check->setObjectName(valueName);
        connect(check, &QCheckBox::clicked, this, [this, event] { UserChanged(event); });
        // The two pointers are views of one object: value as a widget to show, hide or enable,
        // bound as the record control that copies the field.
        b.value = check;
        b.bound = check;
    } else if (row.listed) {
        auto* combo = new TComboBoxOrvo(parent);
        combo->setObjectName(valueName);
        combo->ListBasedZero = row.zeroBased;
        if (row.kind == TStyleValueKind::Text) {
            combo->SetMaxLength(row.length);
            combo->Special().SetSubType(TCharType::tPChar);
            combo->SetSDownListTransfer(TComboDownListTransfer::tfCValue);
        } else {
            combo->Special().SetSubType(TCharType::tByte);
        }
        connect(combo, &QComboBox::activated, this, [this, event] { UserChanged(event); });
        b.value = combo;
        b.bound = combo;
    } else {
        auto* edit = new TEditRange(parent);
        edit->setObjectName(valueName);
        if (row.kind == TStyleValueKind::Text) {
            edit->setMaxLength(row.length);
            edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            edit->SetCharType(TCharType::tPChar);
        } else {
            edit->SetCharType(CharTypeOf(row.kind));
            edit->SetDecimals(row.decimals);
            edit->SetMinValue(row.minValue);
            edit->SetMaxValue(row.maxValue);
        }
        connect(edit, &QLineEdit::editingFinished, this, [this, event] { UserChanged(event); });
        b.value = edit;
        b.bound = edit;
    }
    grid.addWidget(b.label, line, 0);
    grid.addWidget(b.value, line, 2);
    m_bindings.push_back(b);
}

// Goes through the whole row table and keeps the rows of this page. A new box starts when the
// group name differs from that of the previous row, so the rows of a group must stand together. A
// group split in two would get two boxes, and m_groups would keep the later one.
QWidget* TStylesFormEx::BuildPage(const QString& page)
{
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    QString group;
    QGridLayout* grid = nullptr;
    int line = 0;
    for (const TStyleEditorRow& row : StyleEditorRows()) {
        if (page != QString::fromUtf8(row.page))
            continue;
        const QString g = QString::fromUtf8(row.group);
        if (!grid || g != group) {
            group = g;
            QWidget* host = w;
            if (page == QLatin1String("Distribution") &&
                (g == QLatin1String("Tableau") || g == QLatin1String("Transfo") || g == QLatin1String("Canapref"))) {
                // The three groups are alternatives that share one stacked widget, made when the
                // first of them is met. The object name given to each page is what RefreshStates
                // compares with DistributionPage.
                if (!m_distribution) {
                    m_distribution = new QStackedWidget(w);
                    m_distribution->setObjectName(QStringLiteral("Notebook1"));
                    layout->addWidget(m_distribution);
                }
                host = new QWidget;
                host->setObjectName(g);
                m_distribution->addWidget(host);
                auto* hostLayout = new QVBoxLayout(host);
                auto* box = new QGroupBox(g, host);
                hostLayout->addWidget(box);
                hostLayout->addStretch();
                grid = new QGridLayout(box);
                m_groups[g] = box;
            } else {
                // Rows without a group go in a box titled with the page's name. The title is also
                // the key in m_groups, which spans the pages, so a title used on two pages would
                // leave one box out of reach of GroupVisible.
                auto* box = new QGroupBox(g.isEmpty() ? page : g, w);
                layout->addWidget(box);
                grid = new QGridLayout(box);
                m_groups[g.isEmpty() ? page : g] = box;
            }
            line = 0;
        }
        AddRow(*grid, line++, row, grid->parentWidget());
        // The transformer's UPS box beside its values (it mirrors the board page's).
        if (QLatin1String(row.value) == QLatin1String("ValCouplageTr")) {
            // This box has no row and so no binding. Transfert sets it from the model's AsiTr, and
            // its new state reaches the rule as the second argument of Run. Transfert uses it
            // unconditionally when loading, so the ValCouplageTr row has to exist.
            ValASITr = new QCheckBox(QStringLiteral("ASI"), grid->parentWidget());
            ValASITr->setObjectName(QStringLiteral("ValASITr"));
            grid->addWidget(ValASITr, line++, 2);
            connect(ValASITr, &QCheckBox::clicked, this, [this] { UserChanged(TStyleEditorEvent::AsiTr); });
        }
    }
    layout->addStretch();
    return w;
}

void TStylesFormEx::Build()
{
    auto* top = new QHBoxLayout;
    auto* ident = new QGroupBox(QStringLiteral("Style"), this);
    auto* identGrid = new QGridLayout(ident);
    StName = new TEditRange(ident);
    StName->setObjectName(QStringLiteral("StName"));
    StName->setMaxLength(36);
    StName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StName->SetCharType(TCharType::tPChar);
    StID = new TEditRange(ident);
    StID->setObjectName(QStringLiteral("StID"));
    StID->setMaxLength(25);
    StID->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StID->SetCharType(TCharType::tPChar);
    // Pasting "ab c" leaves "ABC". Qt does not emit textEdited for setText, so the correction does
    // not call this handler again.
    connect(StID, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString clean = QString(t).remove(QLatin1Char(' ')).toUpper();
        if (clean != t)
            StID->setText(clean);
    });
    // This handler and the next only tidy the text. It reaches the record with the next
    // Transfert(1).
    connect(StName, &QLineEdit::editingFinished, this,
            [this] { StName->setText(TStyleEditorModel::CleanName(StName->text())); });
    connect(StID, &QLineEdit::editingFinished, this,
            [this] { StID->setText(TStyleEditorModel::CleanIdent(StID->text())); });
    StBase = new TComboBoxOrvo(ident);
    StBase->setObjectName(QStringLiteral("StBase"));
    StBase->SetMaxLength(36);
    StBase->Special().SetSubType(TCharType::tPChar);
    StBase->SetSDownListTransfer(TComboDownListTransfer::tfCValue);
    // Does not go through UserChanged: a new base style replaces the whole record, and copying the
    // old controls into it first would serve nothing. If the model turns the change down, the
    // combo goes back to the entry it had.
    connect(StBase, &QComboBox::activated, this, [this](int index) {
        const int before = m_model->BaseStyleIndex();
        if (m_model->BaseStyleChanged(index))
            ShowAll();
        else
            StBase->setCurrentIndex(before);
    });
    StInfo = new TMemoOrvo(ident);
    StInfo->setObjectName(QStringLiteral("StInfo"));
    StInfo->SetMemoType(TMemoType::tmPChar);
    StInfo->SetMaxLength(150);
    // Each label's mnemonic moves to the control it names.
    const auto label = [ident](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), ident);
        l->setBuddy(buddy);
        return l;
    };
    identGrid->addWidget(label("&Nom", StName), 0, 0);
    identGrid->addWidget(StName, 0, 1);
    identGrid->addWidget(label("&Identifiant", StID), 1, 0);
    identGrid->addWidget(StID, 1, 1);
    identGrid->addWidget(label("&Basé sur", StBase), 2, 0);
    identGrid->addWidget(StBase, 2, 1);
    identGrid->addWidget(label("In&formation", StInfo), 3, 0);
    identGrid->addWidget(StInfo, 4, 0, 1, 2);
    auto* descBox = new QGroupBox(QStringLiteral("Description"), ident);
    auto* descLayout = new QVBoxLayout(descBox);
    DescMemo = new QTextEdit(descBox);
    DescMemo->setObjectName(QStringLiteral("DescMemo"));
    DescMemo->setReadOnly(true);
    descLayout->addWidget(DescMemo);
    identGrid->addWidget(descBox, 5, 0, 1, 2);
    top->addWidget(ident, 1);

    PGDetail = new QTabWidget(this);
    PGDetail->setObjectName(QStringLiteral("PGDetail"));
    for (const char* page : kPages)
        PGDetail->addTab(BuildPage(QString::fromUtf8(page)), QString::fromUtf8(page));
    BtnSchema = new QPushButton(QStringLiteral("Schéma"), PGDetail);
    BtnSchema->setObjectName(QStringLiteral("BtnSchema"));
    // Without focus, a click on the button does not take it from the field being edited, so
    // editingFinished is not raised. Schema therefore copies the controls itself before it starts.
    BtnSchema->setFocusPolicy(Qt::NoFocus);
    PGDetail->setCornerWidget(BtnSchema, Qt::TopRightCorner);
    connect(BtnSchema, &QPushButton::clicked, this, &TStylesFormEx::Schema);
    top->addWidget(PGDetail, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    auto* bottom = new QHBoxLayout;
    CHKDefaultOpts = new QCheckBox(QStringLiteral("Style par défaut"), this);
    CHKDefaultOpts->setObjectName(QStringLiteral("CHKDefaultOpts"));
    bottom->addWidget(CHKDefaultOpts);
    bottom->addStretch();
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    auto* help = new QPushButton(QStringLiteral("Aide"), this);
    help->setObjectName(QStringLiteral("BtnAide"));
    for (QPushButton* b : {BtnOK, BtnCancel, help})
        bottom->addWidget(b);
    layout->addLayout(bottom);
    // QDialog::accept and reject both call the virtual done, so the check and the saving of the
    // placement are reached from either button.
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(4003); });
    resize(900, 520);
}

// Returns false when a control throws. The fields handled before it have then been copied already,
// since nothing is rolled back.
bool TStylesFormEx::Transfert(int direction)
{
    m_inTransfer = true;
    TStyle& s = m_model->Style();
    try {
        // Skips what a row lacks: a null control or a negative offset.
        const auto move = [&](IRecordControl* c, int offset) {
            if (!c || offset < 0)
                return;
            if (direction == 2)
                c->SetFieldValue(At(s, offset));
            else
                c->GetFieldValue(At(s, offset));
        };
        move(StName, kNameOffset);
        move(StID, kIdentOffset);
        move(StBase, kBaseOffset);
        move(StInfo, kInfoOffset);
        for (const TBinding& b : m_bindings) {
            move(b.init, b.row->initOffset);
            move(b.bound, b.row->valueOffset);
        }
        if (direction == 2) {
            ValASITr->setChecked(m_model->AsiTr());
        }
    } catch (...) {
        // The flag has to drop on this path too, otherwise UserChanged would ignore the edits that
        // follow.
        m_inTransfer = false;
        return false;
    }
    m_inTransfer = false;
    return true;
}

// Without the test on m_inTransfer, merely showing a style would mark it as modified.
void TStylesFormEx::WMModified(int wParam)
{
    if (wParam != 0 && !m_inTransfer)
        m_model->SetModified();
}

// Brings the combos in line with the model. A list is replaced only if its items differ from the
// combo's, whereas the mask is set each time, because a rule may change the mask alone.
void TStylesFormEx::RefreshLists()
{
    StBase->ChangeListe(ListText(m_model->BaseStyles()));
    for (const TBinding& b : m_bindings) {
        auto* combo = dynamic_cast<TComboBoxOrvo*>(b.value);
        if (!combo)
            continue;
        const QString name = QString::fromLatin1(b.row->value);
        const QStringList items = name == QLatin1String("ValFabCable") ? m_model->MakerNames() : m_model->Items(name);
        if (items != combo->BaseItems()) {
            if (items.isEmpty())
                combo->clear();
            else
                combo->ChangeListe(ListText(items));
        }
        // The model and the combo have separate mask types, so the bits are copied one by one.
        TLstMasque mask;
        const TStyleItemMask m = m_model->Mask(name);
        for (size_t i = 0; i < m.size(); ++i)
            mask.set(i, m.test(i));
        combo->SetLstMasque(mask);
    }
}

// Applies the model's visible and enabled states to tabs, boxes and rows. Hiding a row takes its
// label, init mode and value together, but the last two are enabled separately.
void TStylesFormEx::RefreshStates()
{
    const auto visible = [this](const QString& page) { return m_model->PageVisible(page); };
    for (int i = 0; i < PGDetail->count(); ++i) {
        PGDetail->setTabVisible(i, visible(PGDetail->tabText(i)));
        PGDetail->setTabEnabled(i, m_model->PageEnabled(PGDetail->tabText(i)));
    }
    for (auto& [name, box] : m_groups)
        box->setVisible(m_model->GroupVisible(name));
    // For a kind without a distribution page the name is empty, nothing matches and the current
    // page stays; the tab itself is hidden then.
    if (m_distribution)
        for (int i = 0; i < m_distribution->count(); ++i)
            if (m_distribution->widget(i)->objectName() == m_model->DistributionPage())
                m_distribution->setCurrentIndex(i);
    for (const TBinding& b : m_bindings) {
        const QString name = QString::fromLatin1(b.row->value);
        const bool hidden = m_model->RowHidden(name);
        b.label->setVisible(!hidden);
        b.label->setText(m_model->Label(name));
        b.value->setVisible(!hidden);
        b.value->setEnabled(!m_model->ValueDisabled(name));
        if (b.init) {
            b.init->setVisible(!hidden);
            b.init->setEnabled(!m_model->InitDisabled(name));
        }
    }
    ValASITr->setVisible(!m_model->RowHidden(QStringLiteral("ValASITr")));
}

// The lists come first because a combo needs its items before Transfert can select the record's
// value in it. The states and the description then follow from the same record.
void TStylesFormEx::ShowAll()
{
    RefreshLists();
    Transfert(2);
    RefreshStates();
    UpdateDescription();
}

void TStylesFormEx::UpdateDescription() { DescMemo->setPlainText(DecritStyle(m_model->Style()).join(QLatin1Char('\n'))); }

void TStylesFormEx::UserChanged(std::optional<TStyleEditorEvent> event)
{
    if (m_inTransfer)
        return;
    // The rules read the record, so the new value must be there before Run. ShowAll then brings
    // back whatever else the rule changed.
    Transfert(1);
    m_model->SetModified();
    // A control without a rule still marks the style as modified and refreshes the form.
    if (event)
        m_model->Run(*event, ValASITr && ValASITr->isChecked());
    ShowAll();
}

void TStylesFormEx::Schema()
{
    // SaveStyle puts the maker's code in place of its name and copies the style's values to the
    // main diagram circuit, so the diagram opens on current data. Both outcomes bring the name
    // back for the controls: DiagramAccepted does it itself, and the refused case calls
    // MakerNameForControls.
    Transfert(1);
    m_model->SaveStyle();
    auto copy = std::make_unique<TStyle>(m_model->Style());
    // A hidden attribute passes an empty list to the diagram.
    QStringList attributes[3];
    for (int i = 0; i < 3; ++i)
        if (!m_model->RowHidden(QStringLiteral("ValAttr%1").arg(i + 1)))
            attributes[i] = m_model->Items(QStringLiteral("ValAttr%1").arg(i + 1));
    const bool ok = EditStyleDiagram(this, *copy, m_model->Owner().Symboles, m_model->Owner().StyleDef, attributes);
    if (ok)
        m_model->DiagramAccepted(*copy);
    else
        m_model->MakerNameForControls();
    ShowAll();
}

void TStylesFormEx::done(int r)
{
    if (r == QDialog::Accepted) {
        Transfert(1);
        // SaveStyle comes before the check, so after a refusal the maker's name has to be restored
        // before the dialog goes on.
        m_model->SaveStyle();
        const QString refusal = m_model->CloseRefusal(StName->text(), StID->text());
        if (!refusal.isEmpty()) {
            ShowMessageEx(refusal, this);
            m_model->MakerNameForControls();
            // Returning without QDialog::done keeps the dialog open with the values as typed.
            return;
        }
    }
    // The placement is saved on Cancel as well as on OK.
    m_placement->Save();
    QDialog::done(r);
}

} // namespace fer
