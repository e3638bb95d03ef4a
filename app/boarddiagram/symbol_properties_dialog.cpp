/*
 * Builds the properties window and keeps its scroll bar, buttons and drawing in step with the
 * model. The buttons only move the scroll bar; its change signal drives the model, which settles
 * on an id that has a symbol, and the bar is then set to that id. ShowSymbol must run before the
 * bar has any effect. Around the symbol's drawing a notification lets the project window's cell to
 * draw be swapped for a special value and put back afterwards.
 */
#include "boarddiagram/symbol_properties_dialog.h"

#include "controls/form_placement.h"
#include "document/project_document.h"

#include "platform/dialogs/modal_dialogs.h"
#include "symbols/symbols.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// A paint box: its painting is the form's.
class TPaintBox : public QWidget {
public:
    // The painting is handed in as a function, so the form can draw with its own model without a
    // widget class of its own for it.
    TPaintBox(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint)
        : QWidget(parent), m_paint(std::move(paint))
    {
        setFixedSize(134, 134);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_paint(p, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> m_paint;
};

// A dotted line, a dot every second pixel.
void DottedLine(QPainter& p, QPoint a, QPoint b)
{
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    // The longer of the two extents sets the number of steps. For a line of no length it is 0, and
    // the tests below avoid dividing by it while still drawing one point.
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= n; i += 2)
        p.drawPoint(a.x() + (n ? dx * i / n : 0), a.y() + (n ? dy * i / n : 0));
}

QToolButton* NavButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setFixedSize(30, 30);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(hint);
    return b;
}

} // namespace

TSymbPropForm::TSymbPropForm(QWidget* parent, const TSymboles& library, bool navigation)
    : QDialog(parent), Model(library, navigation)
{
    setWindowTitle(QStringLiteral("Propriétés du symbole"));
    setFixedSize(304, 431);
    auto* layout = new QVBoxLayout(this);
    auto* white = new QWidget(this);
    white->setAutoFillBackground(true);
    QPalette pal = white->palette();
    pal.setColor(QPalette::Window, Qt::white);
    white->setPalette(pal);
    auto* whiteLayout = new QVBoxLayout(white);

    auto* GroupBox2 = new QGroupBox(QStringLiteral("Schéma/Connexions"), white);
    auto* drawing = new QVBoxLayout(GroupBox2);
    PaintBox1 = new TPaintBox(GroupBox2, [this](QPainter& p, const QRect& r) { PaintBox1Paint(p, r); });
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    drawing->addWidget(PaintBox1, 0, Qt::AlignHCenter);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, GroupBox2);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // The whole range of non-zero 8-bit ids, whatever the library holds; gaps are passed over in
    // scrollBarChange.
    ScrollBar1->setRange(1, 255);
    ScrollBar1->setFixedWidth(134);
    drawing->addWidget(ScrollBar1, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    BtnFirst = NavButton(GroupBox2, QStyle::SP_MediaSkipBackward, QStringLiteral("Premier"));
    BtnPrior = NavButton(GroupBox2, QStyle::SP_MediaSeekBackward, QStringLiteral("Précédent"));
    BtnNext = NavButton(GroupBox2, QStyle::SP_MediaSeekForward, QStringLiteral("Suivant"));
    BtnLast = NavButton(GroupBox2, QStyle::SP_MediaSkipForward, QStringLiteral("Dernier"));
    for (QToolButton* b : {BtnFirst, BtnPrior, BtnNext, BtnLast})
        buttons->addWidget(b);
    drawing->addLayout(buttons);
    whiteLayout->addWidget(GroupBox2);

    auto* GroupBox1 = new QGroupBox(QStringLiteral("Attributs"), white);
    auto* form = new QFormLayout(GroupBox1);
    const auto box = [GroupBox1](const char* name) {
        auto* e = new QLineEdit(GroupBox1);
        e->setReadOnly(true);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    dxID = box("dxID");
    dxType = box("dxType");
    dxGenre = box("dxGenre");
    dxComplement = box("dxComplement");
    form->addRow(QStringLiteral("Identifiant:"), dxID);
    form->addRow(QStringLiteral("Type:"), dxType);
    form->addRow(QStringLiteral("Genre:"), dxGenre);
    form->addRow(QStringLiteral("Complément:"), dxComplement);
    whiteLayout->addWidget(GroupBox1);
    layout->addWidget(white);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BtnOK = new QPushButton(QStringLiteral("Fermer"), this);
    BtnOK->setDefault(true);
    bottom->addWidget(BtnOK);
    layout->addLayout(bottom);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    // The buttons go through the scroll bar so that they and a drag of the bar follow the same
    // path. The bar itself keeps the value within 1 to 255.
    connect(BtnFirst, &QToolButton::clicked, this, [this] { ScrollBar1->setValue(ScrollBar1->minimum()); });
    connect(BtnLast, &QToolButton::clicked, this, [this] { ScrollBar1->setValue(ScrollBar1->maximum()); });
    connect(BtnPrior, &QToolButton::clicked, this, [this] { ScrollBar1->setValue(ScrollBar1->value() - 1); });
    connect(BtnNext, &QToolButton::clicked, this, [this] { ScrollBar1->setValue(ScrollBar1->value() + 1); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) { scrollBarChange(v); });
    // The navigation shows only when the steps are allowed.
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar1, BtnFirst, BtnPrior, BtnNext, BtnLast})
        w->setVisible(navigation);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("SymbPropForm\\"), false);
    FPlacement->Restore();
}

// Defined here, where TFormPlacement is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TSymbPropForm::~TSymbPropForm() = default;

// Accepting and rejecting the dialog both end here, so the placement is saved whichever way the
// user closes it.
void TSymbPropForm::done(int result)
{
    if (FPlacement)
        FPlacement->Save();
    QDialog::done(result);
}

void TSymbPropForm::ShowSymbol(uint8_t id)
{
    // Comes first because it throws for an id without a symbol, and then neither the bar nor the
    // fields have changed.
    Model.SetIDSymb(id);
    // Moving the bar emits valueChanged; the flag makes scrollBarChange ignore moves made from
    // code.
    m_moving = true;
    ScrollBar1->setValue(id);
    m_moving = false;
    m_lastPosition = id;
    showValues();
    // From here on the user's moves of the bar are followed.
    m_initialized = true;
}

void TSymbPropForm::showValues()
{
    dxID->setText(Model.dxID);
    dxType->setText(Model.dxType);
    dxGenre->setText(Model.dxGenre);
    dxComplement->setText(Model.dxComplement);
    BtnFirst->setEnabled(Model.FirstEnabled());
    BtnPrior->setEnabled(Model.PriorEnabled());
    BtnNext->setEnabled(Model.NextEnabled());
    BtnLast->setEnabled(Model.LastEnabled());
    PaintBox1->update();
}

// With symbols 1, 2 and 5 and symbol 2 shown, Next moves the bar to 3, the model passes over 3 and
// 4, and the bar is set to 5. Prior then asks for 4, a lower position, so the search goes down and
// returns to 2.
void TSymbPropForm::scrollBarChange(int position)
{
    if (!m_initialized || m_moving)
        return;
    // Ids without a symbol are passed over in the direction of travel.
    Model.ScrollTo(position, position >= m_lastPosition ? 1 : -1);
    m_moving = true;
    // The bar may stand on an id without a symbol, so it is moved to the one actually shown; the
    // next direction is judged from there.
    ScrollBar1->setValue(Model.IDSymb());
    m_moving = false;
    m_lastPosition = Model.IDSymb();
    showValues();
}

void TSymbPropForm::PaintBox1Paint(QPainter& p, const QRect& client)
{
    // For the 134 pixel box a is 44: the square is 133 pixels wide, its inner lines stand at 44
    // and 88, and the centre cell covers pixels 45 to 87, clear of the lines.
    const int a = client.width() / 3;
    const QRect square(client.left(), client.top(), 3 * a + 1, 3 * a + 1);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(Qt::white);
    p.drawRect(square.adjusted(0, 0, -1, -1));
    p.setBrush(Qt::NoBrush);
    for (int k = 1; k <= 2; ++k) {
        DottedLine(p, {square.left() + k * a, square.top()}, {square.left() + k * a, square.top() + 3 * a});
        DottedLine(p, {square.left(), square.top() + k * a}, {square.left() + 3 * a, square.top() + k * a});
    }
    const TSymbole* symbol = Model.Symbole();
    // Before the first ShowSymbol there is no symbol, and only the empty grid is painted.
    if (!symbol)
        return;
    const QRect centre = square.adjusted(a + 1, a + 1, -(a + 1), -(a + 1));
    // The call sets -2 for the time of the drawing and returns the value that stood before, which
    // is handed back below.
    const int answer = FOnNotifyPaint ? FOnNotifyPaint(-2) : 0;
    // Catching here matters for the notification too: the previous value must be put back even
    // when the drawing fails.
    try {
        symbol->Draw(p, centre, false, Qt::black);
    } catch (...) {
        // The marks are drawn all the same.
    }
    if (FOnNotifyPaint)
        FOnNotifyPaint(answer);
    // The sides the continuity joins, from the centre cell to the grid's edge.
    p.setPen(QPen(Qt::blue, 1));
    // The continuity's sides become blue lines from the middle of the centre cell's edges; a
    // symbol joining top and bottom gets one above and one below.
    const TSymbolSides sides = ContinuitySides(symbol->FCont);
    const QPoint mid = centre.center();
    if (sides.top)
        DottedLine(p, {mid.x(), centre.top()}, {mid.x(), square.top()});
    if (sides.bottom)
        DottedLine(p, {mid.x(), centre.bottom()}, {mid.x(), square.top() + 3 * a});
    if (sides.left)
        DottedLine(p, {centre.left(), mid.y()}, {square.left(), mid.y()});
    if (sides.right)
        DottedLine(p, {centre.right(), mid.y()}, {square.left() + 3 * a, mid.y()});
}

void ShowSymboleID(const TSymboles& library, uint8_t id, bool navigation, QWidget* parent,
                   const std::function<int(int visibilite)>& notify)
{
    TSymbPropForm form(parent, library, navigation);
    form.FOnNotifyPaint = notify;
    // An id without a symbol throws here, before the window opens, and the exception goes on to
    // the caller.
    form.ShowSymbol(id);
    platform::ExecDialog(form);
}

} // namespace fer

namespace fer {

// Swaps the value and returns the old one, so calling it again with the answer undoes it: if the
// cell was 3, the call with -2 returns 3 and the call with 3 restores it.
int PropSymbPaintCallback(TProjectDocument& doc, int visibilite)
{
    const int previous = doc.CellToDraw;
    doc.CellToDraw = visibilite;
    return previous;
}

std::function<int(int visibilite)> PropSymbPaintNotification(TProjectDocument* doc)
{
    if (!doc)
        return {};
    // The function keeps the bare pointer, so the document must outlive every copy of it. Without
    // a document the empty function above makes the form skip the notification.
    return [doc](int visibilite) { return PropSymbPaintCallback(*doc, visibilite); };
}

} // namespace fer
