/*
 * Runs the dialog that edits a diagram text: layout buttons, font, colour, bracketed field codes
 * and a small preview. FirstInit unpacks the mask and shows stored codes as brackets; typing
 * restarts a timer that repaints the preview, and accept converts the text back and packs the
 * layout. Preview and accept share GetStoredText, so a text that cannot be stored is not drawn
 * either. Fields arrive through InsertFieldOf, from the OnPickField hook when it is set, otherwise
 * from a popup chooser over the program database.
 */
#include "boarddiagram/text_insertion_dialog.h"

#include "controls/colour_box.h"
#include "controls/editor_utilities.h"
#include "controls/form_placement.h"
#include "document/cfg_side_files.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/field_chooser_frame.h"
#include "services/app_language.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QTreeWidget>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <memory>

namespace fer {

namespace {

// Button ids start at 1 so that checkedId() is directly the layout value (1 to 3) that
// PackTextLayout and PreviewTextPlace expect. `hints` needs an entry for each caption, as both are
// read with the same index.
QButtonGroup* ButtonRow(QWidget* owner, QVBoxLayout* into, const QString& title, const QStringList& captions,
                        const QStringList& hints)
{
    auto* box = new QGroupBox(title, owner);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QToolButton(box);
        b->setText(captions.at(i));
        b->setToolTip(hints.at(i));
        b->setCheckable(true);
        group->addButton(b, i + 1);
        row->addWidget(b);
    }
    row->addStretch();
    into->addWidget(box);
    return group;
}

// The preview's surface: its painting is the dialog's.
class TPreviewBox : public QWidget {
public:
    // The fixed width sets the preview's scale: 149 / 3 gives a 49 pixel square, with the band 147
    // wide around it.
    TPreviewBox(TInsertTextFrm& form, QWidget* parent) : QWidget(parent), m_form(form) { setFixedSize(149, 148); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_form.PaintBox1Paint(p);
    }

private:
    TInsertTextFrm& m_form;
};

// The chooser's field tree of record kind `kind`, dropped down at `at` until a
// field is picked (double click, Enter) or the pick is left (Escape, a click
// elsewhere); its fields come from the program database's dictionary.
std::optional<TInsertTextFrm::TPickedField> PickFromChooser(const QString& kind, const QPoint& at)
{
    // Without a readable program database there is nothing to choose from; the pick then ends like
    // a cancelled one, with no message.
    const QString file = ProgramDatabaseFileName();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    std::unique_ptr<platform::SqlConnection> db;
    try {
        db = std::make_unique<platform::SqlConnection>(file, platform::TConnectMode::cmRead);
        db->open();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Declared after `db`, so the frame is destroyed before the connection it refers to.
    TFrame1 frame(*db, AppLanguage.isEmpty() ? QStringLiteral("FRA") : AppLanguage, nullptr, false);
    frame.Chooser().SetCurrentTabAssoc(kind);
    frame.InitListCatOfRecord();
    // The flags are set before show() because changing them on a visible widget hides it.
    frame.setWindowFlags(Qt::Popup);
    frame.move(at);
    // The loop is not run with exec(): the `while` below pumps it, and ends on either a pick or
    // the popup hiding itself. `picked` tells the two apart afterwards.
    QEventLoop loop;
    bool picked = false;
    QObject::connect(&frame, &TFrame1::PickDone, &loop, [&] {
        picked = true;
        loop.quit();
    });
    frame.show();
    frame.TL_Cat->setFocus();
    // A popup closed by a click elsewhere hides itself.
    while (frame.isVisible() && !picked)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    frame.hide();
    // The selection counts only after PickDone; a node that was merely highlighted when the popup
    // closed is ignored. It is read here while the frame still exists.
    const std::optional<TChooserField> field = picked ? frame.NodeSel() : std::nullopt;
    // A node without a positive number is not a field that can be inserted, so it counts as no
    // pick.
    if (!field || field->number <= 0)
        return std::nullopt;
    return TInsertTextFrm::TPickedField{field->number, field->label};
}

} // namespace

// The order of construction matters: the preview box exists before the timer and button groups
// connect to it, PopupMenu1 before SetColumn fills it, and Label2 and Timer1 before textChanged
// can reach them.
TInsertTextFrm::TInsertTextFrm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Insertion de texte"));
    auto* layout = new QVBoxLayout(this);
    Direction = ButtonRow(this, layout, QStringLiteral("Direction"), {QStringLiteral("─"), QStringLiteral("│")},
                          {QStringLiteral("Texte horizontal"), QStringLiteral("Texte vertical")});
    Debut = ButtonRow(this, layout, QStringLiteral("Début"),
                      {QStringLiteral("◧"), QStringLiteral("◫"), QStringLiteral("◨")},
                      {QStringLiteral("Texte à gauche du symbole"), QStringLiteral("Texte centré sur le symbole"),
                       QStringLiteral("Texte à droite du symbole")});
    Justification = ButtonRow(this, layout, QStringLiteral("Justification"),
                              {QStringLiteral("⇤"), QStringLiteral("↔"), QStringLiteral("⇥")},
                              {QStringLiteral("Texte aligné à gauche"), QStringLiteral("Texte centré"),
                               QStringLiteral("Texte aligné à droite")});
    auto* look = new QFormLayout;
    auto* fontRow = new QHBoxLayout;
    dxFontTextUnif = new QLineEdit(this);
    dxFontTextUnif->setReadOnly(true);
    FontButton = new QToolButton(this);
    FontButton->setText(QStringLiteral("..."));
    fontRow->addWidget(dxFontTextUnif);
    fontRow->addWidget(FontButton);
    look->addRow(QStringLiteral("Police:"), fontRow);
    ClFontTextUnif = new TColourBox(this);
    ClFontTextUnif->AddDefaultEntry(QStringLiteral("Automatique"), kDefaultTextColour);
    ClFontTextUnif->SetColour(kDefaultTextColour);
    look->addRow(QStringLiteral("Couleur:"), ClFontTextUnif);
    layout->addLayout(look);
    PaintBox1 = new TPreviewBox(*this, this);
    layout->addWidget(PaintBox1, 0, Qt::AlignHCenter);
    // Single shot and restarted by each edit, so the preview repaints once typing has paused for
    // 500 ms rather than at each key. Layout, font and colour changes repaint without this delay.
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, PaintBox1, qOverload<>(&QWidget::update));
    for (QButtonGroup* g : {Direction, Debut, Justification})
        connect(g, &QButtonGroup::idClicked, PaintBox1, qOverload<>(&QWidget::update));
    connect(FontButton, &QToolButton::clicked, this, [this] { dxFontTextUnifButtonClick(); });
    // Set after the initial SetColour above, so giving the box its default colour cannot mark the
    // font as changed.
    ClFontTextUnif->OnChange = [this](uint32_t colour) {
        FColour = int32_t(colour);
        FFontChanged = true;
        if (PaintBox1)
            PaintBox1->update();
    };
    auto* caption = new QLabel(QStringLiteral("&Texte:"), this);
    Texte = new QTextEdit(this);
    Texte->setAcceptRichText(false);
    caption->setBuddy(Texte);
    Label2 = new QLabel(this);
    JvArrowButton1 = new QToolButton(this);
    JvArrowButton1->setText(QStringLiteral("@"));
    JvArrowButton1->setToolTip(QStringLiteral("Insérer un champ"));
    JvArrowButton1->setPopupMode(QToolButton::MenuButtonPopup);
    PopupMenu1 = new QMenu(JvArrowButton1);
    JvArrowButton1->setMenu(PopupMenu1);
    // FColumn is read at the click, so the default field follows a later SetColumn without
    // reconnecting.
    connect(JvArrowButton1, &QToolButton::clicked, this, [this] { InsertFieldOf(DefaultTextField(FColumn)); });
    SetColumn(FColumn);
    auto* textRow = new QHBoxLayout;
    textRow->addWidget(caption);
    textRow->addStretch();
    textRow->addWidget(JvArrowButton1);
    layout->addLayout(textRow);
    layout->addWidget(Texte);
    layout->addWidget(Label2);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(Texte, &QTextEdit::textChanged, this, [this] {
        updateCounter();
        Timer1->start();
    });
    Texte->installEventFilter(this);
    resize(365, 409);
    // Restored after the default resize, so that a remembered placement is not overwritten by it.
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("InsertTextForm\\"), false);
    FPlacement->Restore();
}

// Defaulted here, where form_placement.h is included, since deleting FPlacement needs the complete
// type.
TInsertTextFrm::~TInsertTextFrm() = default;

// QDialog brings both accept and reject through done(), so the placement is saved whichever way
// the dialog ends.
void TInsertTextFrm::done(int result)
{
    if (FPlacement)
        FPlacement->Save();
    QDialog::done(result);
}

// The format is set before the editor handles the key, so the character being typed already takes
// it. Keys without text, such as arrows, change nothing, and the event is passed on in each case.
bool TInsertTextFrm::eventFilter(QObject* watched, QEvent* event)
{
    // Typed beside a field, or at the start, the text is plain.
    if (watched == Texte && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent*>(event)->text().isEmpty() &&
        TypesPlainAt(Texte->toPlainText(), Texte->textCursor().position())) {
        QTextCharFormat plain;
        plain.setFontWeight(QFont::Normal);
        plain.setForeground(palette().color(QPalette::WindowText));
        Texte->setCurrentCharFormat(plain);
    }
    return QDialog::eventFilter(watched, event);
}

void TInsertTextFrm::FirstInit(int maxChars, const QString& text, uint8_t mask, const TFieldLabel& labels)
{
    // 1. The limit and the layout.
    FNbMaxChar = std::clamp(maxChars, 0, 255);
    // Mask 22 (16 + 4 + 2) unpacks to direction 2, start 2 and justification 3. The values stay
    // within the button ids, so button() below finds a button for each.
    const TRowTextLayout l = UnpackTextLayout(mask);
    Direction->button(l.Horiz == 2 ? 2 : 1)->setChecked(true);
    Debut->button(l.Marge)->setChecked(true);
    Justification->button(l.JustH1)->setChecked(true);
    // 2-4. The text, its codes as brackets in bold red.
    const TShownText shown = ShownText(text, labels);
    Texte->setPlainText(shown.text);
    QTextCharFormat code;
    code.setFontWeight(QFont::Bold);
    code.setForeground(Qt::red);
    for (const auto& [start, length] : shown.codes) {
        QTextCursor c(Texte->document());
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        c.mergeCharFormat(code);
    }
    // The caret goes to the start, where TypesPlainAt answers plain even if the text opens with a
    // bracket.
    QTextCursor start(Texte->document());
    Texte->setTextCursor(start);
    updateCounter();
}

void TInsertTextFrm::SetTextFont(const tagLOGFONTW& font, int32_t colour)
{
    FFont = font;
    FColour = colour;
    FFontChanged = false;
    FTextHeight = font.lfHeight;
    dxFontTextUnif->setText(font.lfFaceName.text());
    ClFontTextUnif->SetColour(uint32_t(colour));
}

void TInsertTextFrm::dxFontTextUnifButtonClick()
{
    // Worked on as a copy, so a cancelled choice leaves the font, the height and the changed flag
    // as they were.
    tagLOGFONTW chosen = FFont;
    if (OnChooseFont) {
        if (!OnChooseFont(chosen))
            return;
    } else {
        bool ok = false;
        // Both conversions use 96 dots per inch, so the height comes back on the scale it went out
        // on.
        const QFont font = platform::GetFont(&ok, FontOfLogFont(FFont, 96), this);
        if (!ok)
            return;
        chosen = LogFontOf(font, 96);
    }
    FFont = chosen;
    FTextHeight = chosen.lfHeight;
    dxFontTextUnif->setText(FFont.lfFaceName.text());
    FFontChanged = true;
    PaintBox1->update();
}

void TInsertTextFrm::PaintBox1Paint(QPainter& p)
{
    // This paint already shows the latest text, so a pending delayed repaint is no longer needed.
    Timer1->stop();
    const QRect area = PaintBox1->rect();
    p.fillRect(area, QColor(238, 238, 238));
    const int w = area.width() / 3;
    const QRect square(w, w, w, w);
    // 1. The cell's symbol, else a line through the square and a small box on it.
    if (DrawSymbol) {
        DrawSymbol(p, square);
    } else {
        p.setPen(Qt::black);
        const int x = square.center().x();
        p.drawLine(x, square.top(), x, square.bottom());
        p.drawRect(QRect(x - 5, square.top() + 5, 10, square.height() - 10));
    }
    // 2. The square and the column's band, dotted silver.
    QPen dotted(QColor(192, 192, 192));
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    // An unfilled brush keeps the two rectangles from covering the symbol just drawn.
    p.setBrush(Qt::NoBrush);
    const QRect band(0, w, 3 * w, w);
    p.drawRect(square);
    p.drawRect(band);
    // 3. The text as stored; nothing written when it cannot be.
    QString stored, error;
    // While a bracket is half typed, as in "[@CI", the conversion fails and only the symbol and
    // frames remain. The error is not shown here; accept reports it.
    if (!GetStoredText(stored, error))
        return;
    // 4-5. Its lines, in the diagram's text height brought to the square.
    const double h = std::abs(FTextHeight) * double(w) / 30.0;
    QStringList lines = stored.split(QLatin1Char('\n'));
    TRowTextLayout l;
    l.Horiz = Direction->checkedId() == 2 ? 2 : 1;
    // checkedId() is -1 when no button is checked; the lower bound turns that into 1, left.
    l.Marge = std::max(1, Debut->checkedId());
    l.JustH1 = std::max(1, Justification->checkedId());
    const bool vertical = l.Horiz == 2;
    TPreviewPlace place = PreviewTextPlace(square, band, l.JustH1, l.Marge, vertical, h, int(lines.size()));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, int(std::lround(h))));
    p.setFont(f);
    // The colour holds red in its low byte, then green, then blue: 255 is pure red. The default
    // colour is a marker, tested first and replaced by the palette's text colour.
    const QColor colour = uint32_t(FColour) == kDefaultTextColour
                              ? palette().color(QPalette::WindowText)
                              : QColor(FColour & 0xFF, (FColour >> 8) & 0xFF, (FColour >> 16) & 0xFF);
    p.setPen(colour);
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Without a resolver no line is drawn. A line that resolves to nothing still takes up its
        // height below, so the following lines keep their places.
        const QString shown = ResolveLine ? ResolveLine(line) : QString();
        if (!shown.isEmpty()) {
            p.save();
            // Moving the origin before turning lets `dx` run along the text in both directions;
            // after the -90 degree turn that is up the page. A centred text 60 wide starts at -30.
            p.translate(place.at);
            if (vertical)
                p.rotate(-90);
            const double width = QFontMetricsF(f).horizontalAdvance(shown);
            const double dx = place.align == 2 ? -width / 2 : place.align == 3 ? -width : 0;
            // drawText takes the baseline: horizontal text goes `h` below the top of its line,
            // vertical text has its baseline on the line's x.
            p.drawText(QPointF(dx, vertical ? 0 : h), shown);
            p.restore();
        }
        if (vertical)
            place.at.setX(place.at.x() + h);
        else
            place.at.setY(place.at.y() + h);
    }
}

void TInsertTextFrm::SetColumn(const TTextFieldColumn& column)
{
    FColumn = column;
    PopupMenu1->clear();
    // The item is captured by value because the list it comes from is gone when the action is
    // triggered.
    for (const TTextFieldMenuItem& item : TextFieldMenu(column))
        PopupMenu1->addAction(item.caption, this, [this, item] { InsertFieldOf(item); });
}

void TInsertTextFrm::InsertFieldOf(const TTextFieldMenuItem& item)
{
    const QPoint at = JvArrowButton1->mapToGlobal(QPoint(0, JvArrowButton1->height()));
    const QString kind = ChooserKindOfCode(item.code);
    const std::optional<TPickedField> field = OnPickField ? OnPickField(kind, at) : PickFromChooser(kind, at);
    // The item's own code is inserted, not `kind`: a TABA field is picked from the TAB list but
    // must be stored as TABA.
    if (field)
        InsertField(item.code, field->number, field->label);
}

void TInsertTextFrm::InsertField(const QString& code, int number, const QString& label)
{
    QTextCursor c = Texte->textCursor();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(Qt::red);
    // A selection in the editor is replaced by the bracket.
    c.insertText(InsertedFieldText(code, number, label), bold);
    // What is typed after it is plain text again.
    Texte->setTextCursor(c);
    Texte->setCurrentCharFormat(QTextCharFormat());
    Texte->setFocus();
}

void TInsertTextFrm::updateCounter()
{
    // Counts the text as shown, labels included: "[@CI12=Repère]" adds 14 here, while StoredText
    // measures its 5 stored characters against the limit.
    Label2->setText(QStringLiteral("(%1/%2 caractères)").arg(Texte->toPlainText().size()).arg(FNbMaxChar));
}

bool TInsertTextFrm::GetStoredText(QString& stored, QString& error) const
{
    return StoredText(Texte->toPlainText(), FNbMaxChar, stored, error);
}

void TInsertTextFrm::accept()
{
    QString stored, error;
    // A refused text leaves the dialog open with FText and FMask unchanged, so the caller sees new
    // values only after a successful conversion.
    if (!GetStoredText(stored, error)) {
        MessageDlgEx(error, mtInformation, mbOK, 0, this);
        return;
    }
    FText = stored.left(160);
    TRowTextLayout l;
    l.Horiz = Direction->checkedId() == 2 ? 2 : 1;
    l.Marge = std::max(1, Debut->checkedId());
    l.JustH1 = std::max(1, Justification->checkedId());
    FMask = PackTextLayout(l);
    QDialog::accept();
}

} // namespace fer
