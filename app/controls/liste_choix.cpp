/*
 * Shows a tab-separated list in a grid and gives back the number of the picked row. Both Exec
 * functions go through execList, which creates the dialog, lets the caller adapt it, runs it, and
 * reads the active row before deleting it. An empty title makes a frameless popup with an event
 * loop of its own in ShowPopup; any other title makes a modal dialog with buttons. Keys, clicks
 * and buttons end in CloseWith, which stores the result and then hides the popup or finishes the
 * dialog.
 */
#include "controls/liste_choix.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "helpers/field_helpers.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/unattended.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace fer {

// The list now open, or null. It does not own the dialog; execList sets it and refuses a second
// list while it is set.
TListeChoix* ListeChoixOuverte = nullptr;

namespace {

// Asked from the style at each call, because the style exists only once the application does.
int scrollBarSize() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
int dialogFrame() { return QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth); }
constexpr int kBorderWidth = 5;

} // namespace

// `liste` holds rows ended by a carriage return with tabs between the cells, and `titreCols` the
// column titles, also separated by tabs. An empty `titre` chooses the popup form. The position
// comes as y before x.
TListeChoix::TListeChoix(QWidget* dlgEnCours, int y, int x, const QString& liste, const QString& titreCols,
                         const QString& titre, int num, int larg)
    : QDialog(dlgEnCours)
{
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(258, 245);
    // Taken before the dialog is shown and draws the focus to itself: this is the control from
    // which the list was opened, or null when nothing had the focus.
    OwnerControl = QApplication::focusWidget();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    FSpread71 = new TFSpread8(Panel1);
    panelLayout->addWidget(FSpread71);
    layout->addWidget(Panel1, 1);
    PnlButtons = new QWidget(this);
    PnlButtons->setFixedHeight(35);
    auto* buttons = new QHBoxLayout(PnlButtons);
    buttons->addStretch(1);
    BtnOk = new QPushButton(QStringLiteral("OK"), PnlButtons);
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Annuler"), PnlButtons);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    layout->addWidget(PnlButtons);
    // Hidden for the popup; the titled form shows it again once its size is worked out.
    PnlButtons->hide();
    connect(BtnOk, &QPushButton::clicked, this, [this]() { CloseWith(QDialog::Accepted); });
    connect(BtnCancel, &QPushButton::clicked, this, [this]() { CloseWith(QDialog::Rejected); });

    FIsCombo = titre.isEmpty();
    if (FIsCombo) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        move(x, y);
    } else {
        setWindowTitle(titre);
        layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, 0);
    }

    TFSpread8* g = FSpread71;
    g->SetBorderStyle(TBorderStyle::bsNone);
    g->SetOptions(opNOGRIDLINES | opNORESIZE | opPROTECTDOC | opHIDEROWHEADERS);
    g->SetOperationMode(TOperationMode::omSingle);
    g->SetSelectBlockOptions(0);
    g->setFocusPolicy(Qt::StrongFocus);

    // Without titles the first row decides the number of columns: one tab in it means two columns.
    const QString firstLine = liste.section(u'\r', 0, 0).section(u'\n', 0, 0);
    int32_t cols;
    if (titreCols.isEmpty()) {
        cols = int32_t(firstLine.count(u'\t')) + 1;
        g->SetBool(3, false);
    } else {
        cols = int32_t(titreCols.count(u'\t')) + 1;
    }
    // One column more than the visible ones is created; it is part of the range filled by ClipIn
    // and is hidden afterwards.
    for (int32_t k = 1; k <= cols + 1; ++k) {
        TColumn* c = g->Columns()->Add();
        c->AlignmentH = TAlignmentH::alHLeft;
        c->SetColumnType(TColType::coEdit);
        if (k <= cols) {
            c->SetText(GetLineField(k, titreCols, u'\t'));
            c->cEdit()->SetMaxLength(larg);
        } else {
            c->cEdit()->SetMaxLength(0);
        }
    }
    g->SetMaxCols(cols + 1);
    if (titreCols.isEmpty())
        g->SetColHeaderRows(0);
    g->UpdateColumns();
    // Rows are counted by their carriage returns, so the last one needs its own: "a\rb\r" counts 2
    // rows, "a\rb" only 1.
    FMaxRowsActive = int(liste.count(u'\r'));
    g->SetMaxRows(FMaxRowsActive);
    g->SetMaxEditRows(FMaxRowsActive);
    g->ClipIn(1, 1, cols + 1, std::max(FMaxRowsActive, 1), liste);
    g->SetWidthFromData(1, cols, 5);
    g->ShowCol(cols + 1, false);

    // At least 1, because it divides the panel's height below.
    const int rowHeight = std::max(1, int(g->GetRowHeightInPixels(1)));
    const int titleRows = titreCols.isEmpty() ? 0 : 1;
    const int visibleRows = std::max(1, Panel1->height() / rowHeight - titleRows);
    const bool allFit = FMaxRowsActive <= visibleRows;
    int width = 1;
    if (!allFit)
        width += scrollBarSize() * (FIsCombo ? 1 : 2);
    for (int32_t c = 1; c <= cols; ++c)
        width += g->GetColWidthInPixels(c);
    if (!FIsCombo) {
        const int buttonsWidth = BtnOk->sizeHint().width() + BtnCancel->sizeHint().width();
        if (width < buttonsWidth + 15) {
            // Spreads the missing width evenly: with buttons of 150, a width of 100 and 2 columns,
            // each column gains (150 - 100 + 12) / 2 = 31 and the width becomes 162.
            const int extra = (buttonsWidth - width + 12) / cols;
            for (int32_t c = 1; c <= cols; ++c)
                g->SetColWidthInPixels(c, int16_t(g->GetColWidthInPixels(c) + extra));
            width += extra * cols;
        }
    }
    // A `num` of 0 or less starts on the first row.
    g->SetActiveCell({1, std::max(num, 1)});
    g->SetCursor(1, -1);
    g->SetFontHeaders(font());
    g->SetFontCells(font());
    double tallest = 0;
    if (g->GetMaxTextRowHeight(-1, tallest) && tallest > 0)
        g->SetRowHeight(-1, tallest);

    const int height = (FMaxRowsActive + titleRows) * rowHeight + 2;
    if (!FIsCombo) {
        PnlButtons->show();
        const int minWidth = (dialogFrame() + kBorderWidth) * 2 + BtnOk->sizeHint().width() +
                             BtnCancel->sizeHint().width() + int(30 * logicalDpiX() / 96.0 + 0.5);
        if (width < minWidth) {
            // Here the last column alone takes up what is missing to the minimum width.
            g->SetColWidthInPixels(cols, int16_t(g->GetColWidthInPixels(cols) + (minWidth - width) - 2));
            width = minWidth;
        }
        // The grid's share stops at 245 pixels; a longer list scrolls.
        resize(width + 2 * kBorderWidth, std::min(height, 245) + PnlButtons->height() + kBorderWidth);
    } else if (allFit) {
        g->SetScrollBars(TScrollStyle::ssNone);
        resize(width + 2, height + 2);
    } else {
        resize(width, 245);
    }

    g->OnClick = [this](TCustomFSpread8*, int32_t, int32_t row) {
        // In the popup a single click picks the row; the titled form waits for OK or Enter. Rows
        // outside the list, such as the headers, don't close it.
        if (FIsCombo && row >= 1 && row <= FMaxRowsActive)
            CloseWith(QDialog::Accepted);
    };
    g->OnEnterRow = [](TCustomFSpread8* grid, int32_t, bool) { grid->update(); };
    // The key presses go to the grid's view, so the filter must sit there to see Enter and Escape
    // before the grid does.
    if (g->View())
        g->View()->installEventFilter(this);
    if (OwnerControl)
        connect(OwnerControl, &QObject::destroyed, this, [this]() { OwnerControl = nullptr; });
}

TListeChoix::~TListeChoix()
{
    // Covers a dialog deleted by its parent, after which the global pointer would dangle and block
    // or mislead the next call.
    if (ListeChoixOuverte == this)
        ListeChoixOuverte = nullptr;
}

void TListeChoix::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
    FSpread71->setFocus();
}

void TListeChoix::CloseWith(int result)
{
    m_result = result;
    // The popup is only hidden: its loop notices that and returns m_result. done() is for the
    // modal form, where it ends the dialog's own loop.
    if (m_inPopupLoop) {
        ClosePopup(result == QDialog::Accepted);
        return;
    }
    done(result);
}

void TListeChoix::ClosePopup(bool)
{
    // Hiding can change the activation and so come back here through changeEvent; the flag stops
    // that second call.
    if (FClosePopup)
        return;
    FClosePopup = true;
    hide();
    FClosePopup = false;
}

void TListeChoix::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // A popup that loses the activation closes. m_result is left as it was, so without a pick it
    // is still 0, which is Rejected.
    if (event->type() == QEvent::ActivationChange && m_inPopupLoop && !isActiveWindow() && isVisible())
        ClosePopup(false);
}

bool TListeChoix::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FSpread71->View() && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            CloseWith(QDialog::Accepted);
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            CloseWith(QDialog::Rejected);
            return true;
        }
        if (OnKeyPress && !k->text().isEmpty()) {
            QChar c = k->text().at(0);
            // The handler may change `c`, but only a null character has an effect: otherwise the
            // grid receives the original key event.
            OnKeyPress(this, c);
            // A key the handler took for itself goes no further.
            if (c.isNull())
                return true;
        }
        return false;
    }
    // While the popup is open this filter is on the whole application and sees events of every
    // kind of object, hence the type test before the cast.
    if (m_inPopupLoop && OwnerControl && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // The control may be made of several widgets, so its children count as part of it.
        const bool atOwner = w == OwnerControl || OwnerControl->isAncestorOf(w);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            if (atOwner)
                return true; // a click on the control that opened the list is dropped
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            // Alt+Enter is swallowed for the other widgets as long as the popup is open.
            if ((k->modifiers() & Qt::AltModifier) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter))
                return true;
            break;
        }
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int TListeChoix::ShowPopup()
{
    // Nobody there to pick: the list is cancelled.
    if (platform::Unattended::active()) {
        platform::Unattended::report(QStringLiteral("list"), windowTitle(), QString(), QStringLiteral("cancelled"));
        return QDialog::Rejected;
    }
    // The dialog can be deleted while the loop runs; the guarded pointer tells, where `this` could
    // not.
    QPointer<TListeChoix> self(this);
    m_result = 0;
    // Set before show(), so that a close or a loss of activation during the showing is already
    // treated as the popup's.
    m_inPopupLoop = true;
    qApp->installEventFilter(this);
    show();
    QEventLoop loop;
    QTimer check;
    check.setInterval(20);
    QObject::connect(&check, &QTimer::timeout, &loop, [&]() {
        // This check, every 20 ms, is what ends the loop: hiding the window only takes effect at
        // the next tick. A popup without an owner control ends at the first tick.
        if (!self || !self->isVisible() || !self->OwnerControl || QCoreApplication::closingDown())
            loop.quit();
        else if (self->m_result != 0)
            self->ClosePopup(self->m_result == QDialog::Accepted);
    });
    check.start();
    loop.exec();
    // Must come before any member is touched, as the object may be gone.
    if (!self)
        return QDialog::Rejected;
    qApp->removeEventFilter(this);
    m_inPopupLoop = false;
    // The loop can also end with the window still visible, when the owner control vanished or the
    // application is closing.
    if (isVisible())
        ClosePopup(false);
    return m_result;
}

namespace {

// `confirmed` tells whether the list was accepted, the return value whether a valid row was picked
// as well. On a cancel `num` keeps the caller's value; accepted without a valid row, it becomes 0.
bool execList(TProjectDocument* sender, int larg, int& num, const TListeChoix::KeyPressFn& onKeyPress,
              const TListeChoix::AfterCreateFn& onAfterCreate, bool& confirmed, QWidget* dlgEnCours, int y, int x,
              const QString& liste, const QString& titreCols, const QString& titre, bool compareShortcut)
{
    confirmed = false;
    if (ListeChoixOuverte)
        return false; // one list at a time
    QPointer<TListeChoix> list = new TListeChoix(dlgEnCours, y, x, liste, titreCols, titre, num, larg);
    ListeChoixOuverte = list;
    // Deletes the dialog on every way out below. It refers to the guarded pointer itself, so if
    // the owner has already deleted the dialog, it deletes null, which does nothing.
    struct Free {
        QPointer<TListeChoix>& list;
        ~Free()
        {
            if (ListeChoixOuverte == list)
                ListeChoixOuverte = nullptr;
            delete list;
        }
    } free{list};
    list->OnKeyPress = onKeyPress;
    list->OnAfterCreate = onAfterCreate;
    // Called before the list is shown, so the caller can still change the grid or the handlers.
    if (list->OnAfterCreate)
        list->OnAfterCreate(list);
    list->isPopupWindow = titre.isEmpty();
    // In compare mode nothing is shown and the active row, which the constructor set from `num`,
    // counts as the answer: a `num` of 3 gives 3 back when the list has that many rows.
    if (compareShortcut && sender && sender->GetIsModeCompare()) {
        confirmed = true;
    } else if (list->isPopupWindow) {
        confirmed = list->ShowPopup() == QDialog::Accepted;
    } else {
        confirmed = platform::ExecDialog(*list) == QDialog::Accepted;
    }
    if (!list)
        return false; // the list went with its owner
    if (!confirmed)
        return false;
    const int32_t row = list->FSpread71->ActiveRow();
    if (row >= 1 && row <= list->FMaxRowsActive) {
        num = row;
        return true;
    }
    num = 0;
    return false;
}

} // namespace

// Drops `confirmed`: a false result means either a cancel, with `num` unchanged, or no valid row,
// with `num` at 0.
bool ExecListeChoix(TProjectDocument* sender, int larg, int& num, const TListeChoix::KeyPressFn& onKeyPress,
                    const TListeChoix::AfterCreateFn& onAfterCreate, QWidget* dlgEnCours, int y, int x,
                    const QString& liste, const QString& titreCols, const QString& titre)
{
    bool confirmed = false;
    return execList(sender, larg, num, onKeyPress, onAfterCreate, confirmed, dlgEnCours, y, x, liste, titreCols, titre,
                    true);
}

// Shows the list in compare mode too, and lets the caller tell a cancel from an accepted list
// without a valid row.
bool ExecListeChoixEx(TProjectDocument* sender, int larg, int& num, const TListeChoix::KeyPressFn& onKeyPress,
                      const TListeChoix::AfterCreateFn& onAfterCreate, bool& confirmed, QWidget* dlgEnCours, int y,
                      int x, const QString& liste, const QString& titreCols, const QString& titre)
{
    return execList(sender, larg, num, onKeyPress, onAfterCreate, confirmed, dlgEnCours, y, x, liste, titreCols, titre,
                    false);
}

} // namespace fer
