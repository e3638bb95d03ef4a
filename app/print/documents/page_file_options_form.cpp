/*
 * Builds all four option tabs once in the constructor; InitData then puts in just the one that
 * fits the model's type and copies the model's values to its widgets. It keeps the type in
 * m_modelType, so ReadBack picks the same tab and writes only that tab's fields, which means
 * InitData has to run first. The text font has no value widget of its own: it lives in m_font, at
 * screen height, and in m_fontColor. InitTextFont scales the font in, the font button replaces it,
 * and ReadBack scales it out again. Two replaceable functions give the templates' folder and show
 * the dialog.
 */
#include "print/documents/page_file_options_form.h"

#include "print/documents/document_model.h"
#include "print/documents/logfont_blob.h"
#include "print/documents/page_file_options.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

std::function<QString()> PageFileOptionsEditorFolder;
// Held in a variable so that a caller can put another function in its place and answer without a
// modal window. Any result but Accepted counts as a refusal.
std::function<bool(TOptFichierForm& form)> ShowOptFichierForm = [](TOptFichierForm& form) {
    return platform::ExecDialog(form) == QDialog::Accepted;
};

namespace {

// The range also bounds what ReadBack can store: 1 to 1000 fits the int16_t it casts to, and 0,
// which InitData shows as 100, cannot come back from the box.
QSpinBox* scaleBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(1, 1000);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}

// Makes the rows the three picture-like tabs share and hands the widgets back through the
// references. The layout comes back too, so that the caller can add its own rows below.
QWidget* pictureTab(QSpinBox*& scale, QCheckBox*& centre, QFormLayout*& form)
{
    auto* tab = new QWidget;
    form = new QFormLayout(tab);
    scale = scaleBox(tab);
    centre = new QCheckBox(QStringLiteral("Centrer l'image sur la page"), tab);
    form->addRow(QStringLiteral("&Facteur d'agrandissement:"), scale);
    form->addRow(centre);
    return tab;
}

} // namespace

TOptFichierForm::TOptFichierForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OptFichierForm"));
    setWindowTitle(QStringLiteral("Options de présentation"));
    // Without a primary screen the default of 96 stays. Rounding matters because the value may be
    // fractional: 95.6 becomes 96.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ScreenDpi = int(std::lround(screen->logicalDotsPerInchY()));
    Pages = new QTabWidget(this);

    TabText = new QWidget;
    auto* text = new QFormLayout(TabText);
    ButEd_Text = new QPushButton(TabText);
    dxCheckProportionnel = new QCheckBox(QStringLiteral("&Texte proportionnel"), TabText);
    text->addRow(QStringLiteral("Police:"), ButEd_Text);
    text->addRow(dxCheckProportionnel);
    connect(ButEd_Text, &QPushButton::clicked, this, [this] { ButEd_TextButtonClick(); });

    // This one pointer is set anew by each pictureTab call, so a tab's extra rows must be added
    // before the next tab is made.
    QFormLayout* form = nullptr;
    TabPicture = pictureTab(dxScaleFactor, dxCheckCenter, form);
    TabFrontView = pictureTab(dxScaleFactor1, dxCheckCenter1, form);
    dxTypeFav = new QComboBox(TabFrontView);
    form->addRow(QStringLiteral("Type de face avant"), dxTypeFav);
    // Every kind at first; a front view offers only its own (InitData).
    for (int k = 0; k < FrontViewKindNames().size(); ++k)
        dxTypeFav->addItem(FrontViewKindNames().at(k), k);
    TabTerminalBlocks = pictureTab(dxScaleFactor2, dxCheckCenter2, form);
    dxTJModels = new QComboBox(TabTerminalBlocks);
    form->addRow(QStringLiteral("Modèle de représentation graphique"), dxTJModels);
    dxCheckEdit3 = new QCheckBox(QStringLiteral("Ajout automatique de bornes"), TabTerminalBlocks);
    dxCheckEdit6 = new QCheckBox(QStringLiteral("Autoriser plusieurs borniers par folio"), TabTerminalBlocks);
    dxCheckEdit4 = new QCheckBox(QStringLiteral("Autoriser plusieurs lignes/colonnes par folio"), TabTerminalBlocks);
    dxCheckEdit5 =
        new QCheckBox(QStringLiteral("Insérer un symbole de rupture de circuit dans le bornier"), TabTerminalBlocks);
    dxCheckEdit7 = new QCheckBox(QStringLiteral("Générer les cablages directs sur appareils"), TabTerminalBlocks);
    for (QCheckBox* box : {dxCheckEdit3, dxCheckEdit6, dxCheckEdit4, dxCheckEdit5, dxCheckEdit7})
        form->addRow(box);
    // Hidden, but still filled by InitData and read by ReadBack, so the model's PT_array comes
    // through an OK unchanged.
    dxCheckEdit4->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton = buttons->button(QDialogButtonBox::Ok);
    CancelButton = buttons->button(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons);
}

void TOptFichierForm::InitData(const TModeleDoc& model)
{
    m_modelType = model.ModelType;
    // QTabWidget::clear takes the pages out without deleting them, so the same tab widgets can be
    // added again on a later call.
    Pages->clear();
    const bool centred = FlagsCentred(model.wfFlags);
    // A scale of 0 or less means none was set and shows as 100 %. The box clamps the rest to its
    // range, so 1500 would show as 1000, and ReadBack would then store 1000.
    const int scale = model.Scale > 0 ? model.Scale : 100;
    switch (PageFileOptionsTab(model.ModelType)) {
    case TPageFileOptionsTab::Text:
        Pages->addTab(TabText, QStringLiteral("Options du texte"));
        InitTextFont(model.LogFont, model.FontColor);
        dxCheckProportionnel->setChecked((model.wfFlags & kFlagProportional) != 0);
        break;
    case TPageFileOptionsTab::FrontView: {
        Pages->addTab(TabFrontView, QStringLiteral("Options face avant d'armoire"));
        dxScaleFactor1->setValue(scale);
        dxCheckCenter1->setChecked(centred);
        // Each row carries its kind number as data because rows and kinds need not match: if kinds
        // 2 and 5 were offered, row 1 would carry 5. A stored kind that is not offered gives -1
        // from findData, which leaves the box blank.
        dxTypeFav->clear();
        for (int k : FrontViewKindsOffered())
            dxTypeFav->addItem(FrontViewKindNames().at(k), k);
        dxTypeFav->setCurrentIndex(dxTypeFav->findData(int(model.TypeFav)));
        break;
    }
    case TPageFileOptionsTab::TerminalBlocks: {
        Pages->addTab(TabTerminalBlocks, QStringLiteral("Options borniers"));
        dxTJModels->clear();
        // With no function set, or an empty folder, the list stays empty.
        const QString folder = PageFileOptionsEditorFolder ? PageFileOptionsEditorFolder() : QString();
        if (!folder.isEmpty())
            for (const TTerminalBlockTemplate& t : ReadTerminalBlockTemplates(TerminalBlockTemplatesFile(folder)))
                dxTJModels->addItem(t.Description, t.Code);
        dxScaleFactor2->setValue(scale);
        dxCheckCenter2->setChecked(centred);
        // Adding the first item selects row 0 by itself. An unknown template code gives -1 here,
        // which clears that selection, so ReadBack does not replace the code with the first
        // template's.
        dxTJModels->setCurrentIndex(dxTJModels->findData(model.PT_template));
        dxCheckEdit3->setChecked(model.PT_addautoTj);
        dxCheckEdit6->setChecked(model.PT_multiple);
        dxCheckEdit4->setChecked(model.PT_array);
        dxCheckEdit5->setChecked(model.PT_addCircuitSeparator);
        dxCheckEdit7->setChecked(model.PT_addCircuitOnApp);
        break;
    }
    case TPageFileOptionsTab::Picture:
        Pages->addTab(TabPicture, QStringLiteral("Options de l'image"));
        dxScaleFactor->setValue(scale);
        dxCheckCenter->setChecked(centred);
        break;
    }
}

void TOptFichierForm::InitTextFont(const QByteArray& logFont, quint32 colour)
{
    // A font that cannot be read leaves the dialog's own.
    if (const std::optional<platform::TLogFont> font = LogFontFromBlob(logFont)) {
        m_font = *font;
        m_font.Height = ScreenFontHeight(m_font.Height, ScreenDpi);
    }
    m_fontColor = colour;
    showFont();
}

// Unlike InitTextFont, this takes a font already at screen height and does not scale it.
void TOptFichierForm::SetTextFont(const platform::TLogFont& font, quint32 colour)
{
    m_font = font;
    m_fontColor = colour;
    showFont();
}

void TOptFichierForm::showFont()
{
    // The button shows the font's name in that font, style and colour (a
    // COLORREF: red in the low byte).
    ButEd_Text->setText(m_font.FaceName);
    QFont shown = m_font.toQFont();
    // Only the size is taken from the dialog's own font, so a very large text font does not blow
    // up the button.
    shown.setPointSizeF(font().pointSizeF());
    ButEd_Text->setFont(shown);
    // For example 0x00804020 gives red 0x20, green 0x40 and blue 0x80, which name() writes as
    // "#204080".
    const QColor colour(int(m_fontColor & 0xFF), int((m_fontColor >> 8) & 0xFF), int((m_fontColor >> 16) & 0xFF));
    ButEd_Text->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
}

void TOptFichierForm::ButEd_TextButtonClick()
{
    bool ok = false;
    const QFont chosen = platform::GetFont(&ok, m_font.toQFont(), this, QStringLiteral("Police"));
    // On Cancel the font in use stays as it was.
    if (!ok)
        return;
    // A font set in points reports a pixel size of -1, so its height is worked out from the
    // screen: 12 points at 96 dots per inch is 12 * 96 / 72 = 16 pixels.
    const double pixels = chosen.pixelSize() > 0 ? chosen.pixelSize() : chosen.pointSizeF() * ScreenDpi / 72.0;
    SetTextFont(platform::TLogFont::fromQFont(chosen, pixels), m_fontColor);
}

void TOptFichierForm::ReadBack(TModeleDoc& model) const
{
    switch (PageFileOptionsTab(m_modelType)) {
    case TPageFileOptionsTab::Text: {
        // The height is converted on a copy: m_font stays at screen height, so reading back twice
        // does not scale it twice.
        platform::TLogFont stored = m_font;
        stored.Height = StoredFontHeight(m_font.Height, ScreenDpi);
        model.LogFont = LogFontToBlob(stored);
        model.FontColor = m_fontColor;
        model.wfFlags = int16_t(WithProportional(model.wfFlags, dxCheckProportionnel->isChecked()));
        break;
    }
    case TPageFileOptionsTab::Picture:
        model.Scale = int16_t(dxScaleFactor->value());
        model.wfFlags = int16_t(WithCentred(model.wfFlags, dxCheckCenter->isChecked()));
        break;
    case TPageFileOptionsTab::FrontView:
        model.Scale = int16_t(dxScaleFactor1->value());
        model.wfFlags = int16_t(WithCentred(model.wfFlags, dxCheckCenter1->isChecked()));
        // A blank box means the model's kind was not among those offered; the model then keeps it.
        if (dxTypeFav->currentIndex() >= 0)
            model.TypeFav = uint8_t(dxTypeFav->currentData().toInt());
        break;
    case TPageFileOptionsTab::TerminalBlocks:
        model.Scale = int16_t(dxScaleFactor2->value());
        model.wfFlags = int16_t(WithCentred(model.wfFlags, dxCheckCenter2->isChecked()));
        // With no template selected the model keeps its code, for instance when no templates
        // folder is configured.
        if (dxTJModels->currentIndex() >= 0)
            model.PT_template = dxTJModels->currentData().toString().left(50);
        model.PT_addautoTj = dxCheckEdit3->isChecked();
        model.PT_multiple = dxCheckEdit6->isChecked();
        model.PT_array = dxCheckEdit4->isChecked();
        model.PT_addCircuitSeparator = dxCheckEdit5->isChecked();
        model.PT_addCircuitOnApp = dxCheckEdit7->isChecked();
        break;
    }
}

} // namespace fer
