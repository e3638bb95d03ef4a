/*
 * Builds the properties dialog in code and keeps its widgets, the model and a preview picture in
 * step. The constructor loads the record into the model, creates the rows, fills them with
 * showValues and only then connects their signals. After that an edit goes from the widgets
 * through readValues into the model, and UpdatePreview draws from the model's record. The model
 * takes edits before OK is pressed, so its record counts as confirmed only when the dialog was
 * accepted.
 */
#include "boarddiagram/image_properties_dialog.h"

#include "boarddiagram/image_form_look.h"
#include "boarddiagram/image_list.h"
#include "controls/colour_box.h"
#include "controls/form_placement.h"
#include "platform/metafile/metafile_player.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace fer {

namespace {

// The size of the preview above the rows.
constexpr QSize kPreviewSize(240, 140);

// The box is made without a parent; adding it to a form layout gives it one, which then owns it.
// Values are rounded to the given number of decimals.
QDoubleSpinBox* FloatSpin(double low, double high, int decimals = 2)
{
    auto* s = new QDoubleSpinBox;
    s->setRange(low, high);
    s->setDecimals(decimals);
    return s;
}

QSpinBox* IntSpin(int low, int high)
{
    auto* s = new QSpinBox;
    s->setRange(low, high);
    return s;
}

QComboBox* List(const QStringList& items)
{
    auto* c = new QComboBox;
    c->addItems(items);
    return c;
}

} // namespace

TPropSchemaEx::TPropSchemaEx(QWidget* parent, const TInsertImgEx& image, const QString& absoluteFile,
                             const QString& standardFolder, bool drawing, const QString& distribution,
                             const QString& circuit)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PropSchemaEx"));
    // The model is filled before the widgets are made, because the title, the labels and the
    // choice of visible rows are read from it.
    Model.SetInsertImage(image, absoluteFile, standardFolder, drawing);
    setWindowTitle(Model.Caption());
    m_file = absoluteFile;
    auto* layout = new QVBoxLayout(this);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(kPreviewSize);
    Image1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Distribution : %1").arg(distribution)));
    layout->addWidget(new QLabel(QStringLiteral("Circuit : %1").arg(circuit)));
    layout->addWidget(new QLabel(Model.FileLabel()));
    layout->addWidget(new QLabel(Model.SizeLabel()));

    auto* geometry = new QGroupBox(QStringLiteral("Géométrie"));
    auto* g = new QFormLayout(geometry);
    // The ranges of the rows match the limits in SetValues, so a number accepted by a box is not
    // changed again by the model.
    g->addRow(QStringLiteral("Y"), RowTop = IntSpin(-32768, 110));
    g->addRow(QStringLiteral("X"), RowLeft = IntSpin(-32768, 32767));
    RowProportional = new QCheckBox;
    g->addRow(QStringLiteral("Proportionnel"), RowProportional);
    g->addRow(Model.ScaleXCaption(), RowScaleX = FloatSpin(1, 200));
    g->addRow(QStringLiteral("Echelle Y"), RowScaleY = FloatSpin(1, 200));
    RowRotate = FloatSpin(-360, 360, 0);
    RowRotate->setSuffix(QStringLiteral(" °"));
    g->addRow(QStringLiteral("Angle"), RowRotate);
    // Hiding a row hides its label together with its editor. The editor still exists: showValues
    // fills it and readValues reads it back, so a hidden angle passes through the same steps as a
    // visible one.
    g->setRowVisible(RowProportional, Model.ShowsProportional());
    g->setRowVisible(RowScaleY, Model.ShowsScaleY());
    g->setRowVisible(RowRotate, Model.ShowsAngle());
    layout->addWidget(geometry);

    auto* line = new QGroupBox(QStringLiteral("Ligne"));
    auto* l = new QFormLayout(line);
    l->addRow(QStringLiteral("Type de ligne"), m_lineStyle = List(TImagePropertiesModel::LineStyles()));
    l->addRow(QStringLiteral("Couleur"), RowLineColor = new TColourBox);
    // A line without a colour keeps none.
    RowLineColor->AddDefaultEntry(QStringLiteral("Couleur non sélectionnée"), 0x1FFFFFFF);
    l->addRow(QStringLiteral("Epaisseur de ligne"), m_lineWidth = IntSpin(0, 20));
    l->addRow(QStringLiteral("Echelle du type de ligne"), m_lineScale = IntSpin(1, 250));
    line->setVisible(Model.ShowsLine());
    layout->addWidget(line);

    auto* text = new QGroupBox(QStringLiteral("Texte"));
    auto* t = new QFormLayout(text);
    RowCaption = new QLineEdit;
    // The same 50 characters at which SetValues cuts the caption.
    RowCaption->setMaxLength(50);
    t->addRow(QStringLiteral("Texte"), RowCaption);
    t->addRow(QStringLiteral("Alignement horizontal"), m_alignH = List(TImagePropertiesModel::HorizontalPlaces()));
    t->addRow(QStringLiteral("Position horizontale"), m_posH = List(TImagePropertiesModel::HorizontalPlaces()));
    t->addRow(QStringLiteral("Position verticale"), m_posV = List(TImagePropertiesModel::VerticalPlaces()));
    m_captionRotation = IntSpin(-360, 360);
    m_captionRotation->setSuffix(QStringLiteral(" °"));
    t->addRow(QStringLiteral("Rotation"), m_captionRotation);
    t->addRow(QStringLiteral("Facteur de largeur"), m_captionScale = FloatSpin(0.1, 3));
    m_visible = new QCheckBox;
    t->addRow(QStringLiteral("Visible"), m_visible);
    t->addRow(QStringLiteral("Nom"), m_fontName = new QFontComboBox);
    t->addRow(QStringLiteral("Couleur"), RowFontColor = new TColourBox);
    t->addRow(QStringLiteral("Hauteur"), m_fontHeight = IntSpin(3, 120));
    m_bold = new QCheckBox(QStringLiteral("Gras"));
    m_italic = new QCheckBox(QStringLiteral("Italique"));
    m_underline = new QCheckBox(QStringLiteral("Souligné"));
    m_strike = new QCheckBox(QStringLiteral("Barré"));
    // These boxes carry their own text, so the label column stays empty.
    for (QCheckBox* c : {m_bold, m_italic, m_underline, m_strike})
        t->addRow(QString(), c);
    text->setVisible(Model.ShowsText());
    layout->addWidget(text);

    chkDefault = new QCheckBox(QStringLiteral("Options par défaut"));
    layout->addWidget(chkDefault);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The rows are filled before any signal is connected. Otherwise the first setValue would start
    // readValues while later rows still held their initial values, and these would overwrite the
    // record's values in the model.
    showValues();
    UpdatePreview();
    // The line's and the caption's settings show at once in the preview.
    const auto changed = [this] {
        readValues();
        UpdatePreview();
    };
    for (QComboBox* c : {m_lineStyle, m_alignH, m_posH, m_posV})
        connect(c, &QComboBox::currentIndexChanged, this, changed);
    // Finds the whole-number and the decimal boxes alike, at any depth. It has to run after the
    // rows are in their layouts, since only then are they descendants of the dialog.
    // editingFinished comes on Enter or when the focus leaves, so the preview is not rebuilt at
    // each keystroke.
    for (QAbstractSpinBox* spin : findChildren<QAbstractSpinBox*>())
        connect(spin, &QAbstractSpinBox::editingFinished, this, changed);
    for (QCheckBox* c : {m_visible, m_bold, m_italic, m_underline, m_strike})
        connect(c, &QCheckBox::toggled, this, changed);
    connect(RowCaption, &QLineEdit::editingFinished, this, changed);
    connect(RowProportional, &QCheckBox::toggled, this, [this] { proportionalChanged(); });
    // Follows each change of X, not just the finished edit, so Y moves along while X is being
    // stepped or typed.
    connect(RowScaleX, &QDoubleSpinBox::valueChanged, this, [this] {
        if (RowProportional->isChecked())
            RowScaleY->setValue(RowScaleX->value());
    });
    // Created last, so that the placement is restored on a dialog that already has all its rows.
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("PropSchemaExForm\\"), true);
    m_placement->Restore();
}

// Saved in the destructor's body, while the dialog and its widgets still exist; the placement
// object itself is destroyed after the body.
TPropSchemaEx::~TPropSchemaEx()
{
    if (m_placement)
        m_placement->Save();
}

bool TPropSchemaEx::DefaultValues() const { return chkDefault->isChecked(); }

// Copies the model's values into the widgets, hidden ones included. A spin box cuts a value to its
// range and rounds it to its decimals, so what it shows can differ slightly from the record.
void TPropSchemaEx::showValues()
{
    const TImagePropertyValues& v = Model.Values();
    RowTop->setValue(v.y0);
    RowLeft->setValue(v.x0);
    RowProportional->setChecked(v.proportional);
    RowScaleX->setValue(v.scaleX);
    RowScaleY->setValue(v.scaleY);
    RowRotate->setValue(v.angle);
    m_lineStyle->setCurrentIndex(v.lineStyle);
    m_lineWidth->setValue(v.lineWidth);
    RowLineColor->SetColour(v.lineColour);
    m_lineScale->setValue(v.lineScale);
    RowCaption->setText(v.caption);
    m_alignH->setCurrentIndex(v.alignH);
    m_posH->setCurrentIndex(v.positionH);
    m_posV->setCurrentIndex(v.positionV);
    m_captionRotation->setValue(v.captionRotation);
    m_captionScale->setValue(v.captionScale);
    m_visible->setChecked(v.visible);
    // Without a font name the box stays on the font it already shows.
    if (!v.fontName.isEmpty())
        m_fontName->setCurrentFont(QFont(v.fontName));
    m_fontHeight->setValue(v.fontHeight);
    RowFontColor->SetColour(v.fontColour);
    m_bold->setChecked(v.bold);
    m_italic->setChecked(v.italic);
    m_underline->setChecked(v.underline);
    m_strike->setChecked(v.strikeOut);
    // Called directly because the check box is not connected yet when the constructor fills the
    // rows, and setChecked sends no signal anyway when the state stays the same.
    proportionalChanged();
}

// Y is disabled as well as copied from X. With X at 80 and Y at 50, ticking the box makes Y 80;
// clearing it again unlocks Y but leaves it at 80.
void TPropSchemaEx::proportionalChanged()
{
    // The Y scale is the X scale while the picture keeps its proportions.
    const bool kept = RowProportional->isChecked();
    if (kept)
        RowScaleY->setValue(RowScaleX->value());
    RowScaleY->setReadOnly(kept);
    RowScaleY->setEnabled(!kept);
}

void TPropSchemaEx::readValues()
{
    // Starts from the model's current values, so the groups skipped below keep what they had.
    TImagePropertyValues v = Model.Values();
    // A value typed but not yet confirmed by its editor counts too.
    for (QAbstractSpinBox* s : findChildren<QAbstractSpinBox*>())
        s->interpretText();
    v.y0 = RowTop->value();
    v.x0 = RowLeft->value();
    v.proportional = RowProportional->isChecked();
    v.scaleX = RowScaleX->value();
    v.scaleY = RowScaleY->value();
    v.angle = RowRotate->value();
    // Only a form shows its line and its text. For another picture these widgets are left unread,
    // so the record's line, caption and font values stay as the model holds them.
    if (Model.ShowsLine()) {
        v.lineStyle = m_lineStyle->currentIndex();
        v.lineWidth = m_lineWidth->value();
        v.lineColour = RowLineColor->Colour();
        v.lineScale = m_lineScale->value();
    }
    if (Model.ShowsText()) {
        v.caption = RowCaption->text();
        v.alignH = m_alignH->currentIndex();
        v.positionH = m_posH->currentIndex();
        v.positionV = m_posV->currentIndex();
        v.captionRotation = m_captionRotation->value();
        v.captionScale = m_captionScale->value();
        v.visible = m_visible->isChecked();
        v.fontName = m_fontName->currentFont().family();
        v.fontColour = RowFontColor->Colour();
        v.fontHeight = m_fontHeight->value();
        v.bold = m_bold->isChecked();
        v.italic = m_italic->isChecked();
        v.underline = m_underline->isChecked();
        v.strikeOut = m_strike->isChecked();
    }
    Model.SetValues(v);
}

// Draws from the model's record, not from the widgets, so readValues has to run first for an edit
// to show. A missing file, a failed ApplyChanges or an empty picture leaves the preview white; the
// error text is not shown.
void TPropSchemaEx::UpdatePreview()
{
    QPixmap preview(kPreviewSize);
    preview.fill(Qt::white);
    TDiagramPicture picture;
    QString error;
    if (QFileInfo(m_file).isFile() && ApplyChanges(Model.Record(), m_file, picture, error)) {
        const QSize own = picture.Pixels();
        if (!own.isEmpty()) {
            // Kept in proportion, as large as the preview allows.
            const QSize fitted = own.scaled(kPreviewSize, Qt::KeepAspectRatio);
            // Centres the fitted picture. One of 480 x 140 becomes 240 x 70 and is placed at x 0,
            // y 35; a small one of 100 x 100 is enlarged to 140 x 140 and placed at x 50, y 0.
            const QRect at(QPoint((kPreviewSize.width() - fitted.width()) / 2,
                                  (kPreviewSize.height() - fitted.height()) / 2),
                           fitted);
            // The painter lives only in this block, so it has finished with the pixmap before the
            // label takes it.
            QPainter painter(&preview);
            if (picture.IsMetafile)
                platform::PlayMetafile(painter, picture.Metafile, at);
            else
                painter.drawImage(at, picture.Image);
        }
    }
    Image1->setPixmap(preview);
}

// Reads the widgets a last time before the dialog closes, so that InsertImage returns what they
// show at the moment of OK.
void TPropSchemaEx::accept()
{
    readValues();
    QDialog::accept();
}

} // namespace fer
