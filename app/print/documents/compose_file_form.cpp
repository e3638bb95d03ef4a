/*
 * Edits the settings of one file document in a tabbed dialog: how its file is named, what is
 * printed when it is absent, and the options of its kind. The constructor builds the widgets,
 * fills them from the composition and then connects them, after which edits go straight into
 * m_comp. m_filling keeps several handlers quiet while code, not the user, changes the widgets.
 * updateStates derives the enabled fields and visible tabs from the current choice, and
 * loadPreview draws the fixed file. On OK, accept has the composition saved if it was modified.
 * The two Configure functions open a composition, run the form on it and report the outcome.
 */
#include "print/documents/compose_file_form.h"

#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "print/documents/document_database.h"
#include "print/documents/file_name_pattern_form.h"
#include "print/documents/file_preview.h"
#include "print/documents/page_file_options.h"
#include "print/documents/page_file_options_form.h"
#include "print/documents/read_only_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace fer {

// The form works on the caller's composition, which must outlive it. The project links are copied,
// so they may go once the constructor returns; a null project leaves m_project at its defaults.
TF_ComposeFicExt::TF_ComposeFicExt(TFileDocumentComposition& composition, QWidget* parent, bool kindTabs,
                                   const TComposeProjectLinks* project)
    : QDialog(parent), m_comp(composition), m_kindTabs(kindTabs)
{
    if (project)
        m_project = *project;
    setObjectName(QStringLiteral("FixExtForm"));
    setWindowTitle(QStringLiteral("Paramètres du fichier externe"));
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("FixExtForm\\"), true);
    auto* layout = new QVBoxLayout(this);
    Tabs = new QTabWidget(this);
    layout->addWidget(Tabs);

    // "Général".
    auto* general = new QWidget(Tabs);
    auto* gl = new QVBoxLayout(general);
    FixedName = new QRadioButton(QStringLiteral("Nom de fichier spécifié"), general);
    ComposedName = new QRadioButton(QStringLiteral("Nom de fichier composé"), general);
    auto* names = new QButtonGroup(general);
    names->addButton(FixedName);
    names->addButton(ComposedName);
    gl->addWidget(FixedName);
    auto* fileRow = new QHBoxLayout;
    FileEdit = new QLineEdit(general);
    auto* browse = new QPushButton(QStringLiteral("..."), general);
    browse->setObjectName(QStringLiteral("BtnChooseFile"));
    fileRow->addWidget(FileEdit, 1);
    fileRow->addWidget(browse);
    gl->addLayout(fileRow);
    Preview = new QLabel(general);
    Preview->setObjectName(QStringLiteral("Preview"));
    // The fixed size also serves loadPreview, which passes Preview->size() to the renderer. The
    // constructor calls it before the dialog is shown, when a size left to the layout would not be
    // settled yet.
    Preview->setFixedSize(200, 200);
    Preview->setAlignment(Qt::AlignCenter);
    Preview->setFrameShape(QFrame::StyledPanel);
    gl->addWidget(Preview);
    gl->addWidget(ComposedName);
    auto* templates = new QFormLayout;
    TemplateEdit = new QLineEdit(general);
    ExtensionBox = new QComboBox(general);
    ExtensionBox->addItems(m_comp.Extensions());
    auto* own = new QWidget(general);
    auto* ol = new QHBoxLayout(own);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(TemplateEdit, 1);
    ComposeButton = new QPushButton(QStringLiteral("..."), own);
    ComposeButton->setObjectName(QStringLiteral("BtnComposeNom"));
    ol->addWidget(ComposeButton);
    ol->addWidget(ExtensionBox);
    // Kinds 11 and 12 have a single name format, so they get the short caption and the row for the
    // outside program is hidden below. The hidden fields are still created and filled, so other
    // methods can use them without a test.
    const bool simple = m_comp.TypeFichier() == 11 || m_comp.TypeFichier() == 12;
    templates->addRow(simple ? QStringLiteral("Format du nom de fichier")
                             : QStringLiteral("Format du nom de fichier lorsqu'il est généré par FerlanBT"),
                      own);
    OutsideTemplateEdit = new QLineEdit(general);
    OutsideExtensionBox = new QComboBox(general);
    OutsideExtensionBox->addItems(m_comp.Extensions());
    m_outsideRow = new QWidget(general);
    auto* xl = new QHBoxLayout(m_outsideRow);
    xl->setContentsMargins(0, 0, 0, 0);
    xl->addWidget(OutsideTemplateEdit, 1);
    OutsideComposeButton = new QPushButton(QStringLiteral("..."), m_outsideRow);
    OutsideComposeButton->setObjectName(QStringLiteral("BtnComposeNomExt"));
    xl->addWidget(OutsideComposeButton);
    xl->addWidget(OutsideExtensionBox);
    auto* outsideCaption =
        new QLabel(QStringLiteral("Format du nom de fichier lorsqu'il est généré par une application tierce"), general);
    templates->addRow(outsideCaption, m_outsideRow);
    outsideCaption->setVisible(!simple);
    m_outsideRow->setVisible(!simple);
    gl->addLayout(templates);
    auto* missing = new QGroupBox(general);
    auto* ml = new QVBoxLayout(missing);
    PrintPage = new QRadioButton(QStringLiteral("Imprimer une page lorsque le fichier est absent"), missing);
    PrintNothing = new QRadioButton(QStringLiteral("Ne rien imprimer lorsque le fichier est absent"), missing);
    ml->addWidget(PrintPage);
    ml->addWidget(PrintNothing);
    gl->addWidget(missing);
    gl->addStretch();
    Tabs->addTab(general, QStringLiteral("Général"));

    // "Options du texte".
    TextTab = new QWidget(Tabs);
    auto* tl = new QVBoxLayout(TextTab);
    auto* fontButton = new QPushButton(m_comp.Font().FaceName, TextTab);
    fontButton->setObjectName(QStringLiteral("ButEd_Text"));
    tl->addWidget(fontButton);
    Proportional = new QCheckBox(QStringLiteral("&Texte proportionnel"), TextTab);
    tl->addWidget(Proportional);
    tl->addStretch();
    Tabs->addTab(TextTab, QStringLiteral("Options du texte"));

    // "Options de l'image".
    ImageTab = new QWidget(Tabs);
    auto* il = new QFormLayout(ImageTab);
    ScaleFactor = new QSpinBox(ImageTab);
    ScaleFactor->setRange(1, 1000);
    ScaleFactor->setSuffix(QStringLiteral(" %"));
    il->addRow(QStringLiteral("&Facteur d'agrandissement:"), ScaleFactor);
    CentreImage = new QCheckBox(QStringLiteral("Centrer l'image sur la page"), ImageTab);
    il->addRow(CentreImage);
    Tabs->addTab(ImageTab, QStringLiteral("Options de l'image"));

    // "Options face avant d'armoire": its kind list belongs to the maker's
    // cabinet product, which is never present here; the kind still decides
    // the extension.
    FrontPanelTab = new QWidget(Tabs);
    auto* fl = new QFormLayout(FrontPanelTab);
    FrontPanelKindBox = new QComboBox(FrontPanelTab);
    // The kind number is both the index into the names and the item's data. The data is what
    // findData and the activated handler use, so the order of the items may change freely.
    for (int k : FrontViewKindsOffered())
        FrontPanelKindBox->addItem(FrontViewKindNames().at(k), k);
    auto* kindCaption = new QLabel(QStringLiteral("Type de face avant"), FrontPanelTab);
    fl->addRow(kindCaption, FrontPanelKindBox);
    kindCaption->setVisible(false);
    FrontPanelKindBox->setVisible(false);
    Tabs->addTab(FrontPanelTab, QStringLiteral("Options face avant d'armoire"));

    // "Options borniers".
    TerminalTab = new QWidget(Tabs);
    auto* bl = new QFormLayout(TerminalTab);
    TerminalTemplateBox = new QComboBox(TerminalTab);
    // Without the callback, or with an empty folder, the template list stays empty and the later
    // findData gives -1, which leaves no template selected.
    const QString editor = PageFileOptionsEditorFolder ? PageFileOptionsEditorFolder() : QString();
    if (!editor.isEmpty())
        for (const TTerminalBlockTemplate& t : ReadTerminalBlockTemplates(TerminalBlockTemplatesFile(editor)))
            TerminalTemplateBox->addItem(t.Description, t.Code);
    bl->addRow(QStringLiteral("Modèle de représentation graphique"), TerminalTemplateBox);
    AutoTerminals = new QCheckBox(QStringLiteral("Ajout automatique de bornes"), TerminalTab);
    SeveralBlocks = new QCheckBox(QStringLiteral("Autoriser plusieurs borniers par folio"), TerminalTab);
    SeveralRows = new QCheckBox(QStringLiteral("Autoriser plusieurs lignes/colonnes par folio"), TerminalTab);
    CircuitBreakSymbol =
        new QCheckBox(QStringLiteral("Insérer un symbole de rupture de circuit dans le bornier"), TerminalTab);
    DirectWiring = new QCheckBox(QStringLiteral("Générer les cablages directs sur appareils"), TerminalTab);
    for (QCheckBox* b : {AutoTerminals, SeveralBlocks, SeveralRows, CircuitBreakSymbol, DirectWiring})
        bl->addRow(b);
    SeveralRows->setVisible(false);
    Tabs->addTab(TerminalTab, QStringLiteral("Options borniers"));
    // The title, the revision index and "Traduction" in project mode only.
    if (m_comp.ModeFonctionAfr())
        buildProjectMode(general, gl);

    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // A read-only composition can be looked at and cancelled, but not accepted with the button.
    OkButton->setEnabled(!m_comp.ReadOnly());

    // The stored values.
    FileEdit->setText(m_comp.Fichier());
    (m_comp.Composed() ? ComposedName : FixedName)->setChecked(true);
    TemplateEdit->setText(m_comp.Template(false));
    OutsideTemplateEdit->setText(m_comp.Template(true));
    // findText gives -1 for an extension that is not in the list, and the box then shows no
    // selection. The same holds for the outside extension.
    ExtensionBox->setCurrentIndex(ExtensionBox->findText(m_comp.Extension(false)));
    OutsideExtensionBox->setCurrentIndex(OutsideExtensionBox->findText(m_comp.Extension(true)));
    (m_comp.PrintWhenMissing() ? PrintPage : PrintNothing)->setChecked(true);
    Proportional->setChecked(m_comp.Proportional());
    // A stored scale of 0 or less is shown as 1 %, the lowest value of the spin box. The
    // connection is made further down, so this correction alone is not written back to m_comp.
    ScaleFactor->setValue(std::max(1, m_comp.Scale()));
    CentreImage->setChecked(m_comp.Centred());
    FrontPanelKindBox->setCurrentIndex(FrontPanelKindBox->findData(m_comp.FrontPanelKind()));
    TerminalTemplateBox->setCurrentIndex(TerminalTemplateBox->findData(m_comp.TerminalTemplate()));
    const std::pair<QCheckBox*, const char*> terminalOptions[] = {{AutoTerminals, "PT_addautoTj"},
                                                                  {SeveralBlocks, "PT_multiple"},
                                                                  {SeveralRows, "PT_array"},
                                                                  {CircuitBreakSymbol, "PT_addCircuitSeparator"},
                                                                  {DirectWiring, "PT_addCircuitOnApp"}};
    // Each box is set before it is connected, so loading does not count as an edit. The lambda
    // copies the column pointer, which stays valid after the local array is gone because it points
    // to a string literal.
    for (const auto& [box, column] : terminalOptions) {
        box->setChecked(m_comp.TerminalOption(QString::fromLatin1(column)));
        connect(box, &QCheckBox::toggled, this, [this, column](bool on) {
            if (!m_filling)
                m_comp.SetTerminalOption(QString::fromLatin1(column), on);
        });
    }
    // activated fires on the user's choice only, not on setCurrentIndex. The lists can therefore
    // be refilled or reselected by code without writing to m_comp.
    connect(TerminalTemplateBox, &QComboBox::activated, this,
            [this](int i) { m_comp.SetTerminalTemplate(TerminalTemplateBox->itemData(i).toString()); });
    connect(FrontPanelKindBox, &QComboBox::activated, this, [this](int i) {
        m_comp.SetFrontPanelKind(FrontPanelKindBox->itemData(i).toInt());
        // The extension is read back after the kind has been stored, since it depends on the kind;
        // the reverse order would show the previous one.
        ExtensionBox->setCurrentIndex(ExtensionBox->findText(m_comp.Extension(false)));
    });

    // The two radio buttons exclude each other, so this one signal covers both directions: on is
    // true for a composed name and false for a fixed one.
    connect(ComposedName, &QRadioButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        // The mode is stored first because the templates and extensions are then read back from
        // m_comp. m_filling is raised around the refresh and must be lowered again before the
        // user's next edit, or the guarded handlers would ignore it.
        m_comp.SetComposed(on);
        m_filling = true;
        TemplateEdit->setText(m_comp.Template(false));
        OutsideTemplateEdit->setText(m_comp.Template(true));
        ExtensionBox->setCurrentIndex(ExtensionBox->findText(m_comp.Extension(false)));
        OutsideExtensionBox->setCurrentIndex(OutsideExtensionBox->findText(m_comp.Extension(true)));
        m_filling = false;
        updateStates();
    });
    connect(FileEdit, &QLineEdit::editingFinished, this, [this] {
        // The name is stored before loadPreview, which may reject the file and clear both the
        // field and the stored name. updateStates comes last, so that it judges the text that
        // remains.
        m_comp.SetFichier(FileEdit->text().trimmed());
        loadPreview(true);
        updateStates();
    });
    // ChooseFile, when set, takes the place of the file dialog. An empty answer means that nothing
    // was chosen and leaves the current file as it is.
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = ChooseFile ? ChooseFile()
                                        : platform::GetOpenFileName(this, QString(), FileEdit->text(),
                                                                    m_comp.FichierTexte()
                                                                        ? QStringLiteral("Tous (*.txt *.rtf *.pdf)")
                                                                        : QString());
        if (file.isEmpty())
            return;
        FileEdit->setText(file);
        m_comp.SetFichier(file);
        loadPreview(true);
        updateStates();
    });
    connect(TemplateEdit, &QLineEdit::textEdited, this, [this](const QString& t) { m_comp.SetTemplate(false, t); });
    // One handler serves both pattern buttons. outside is captured by value, so each button keeps
    // its own target: false for the first template, true for the outside program's.
    for (const bool outside : {false, true}) {
        connect(outside ? OutsideComposeButton : ComposeButton, &QPushButton::clicked, this, [this, outside] {
            QLineEdit* edit = outside ? OutsideTemplateEdit : TemplateEdit;
            QString pattern = edit->text();
            const bool changed =
                EditPattern ? EditPattern(pattern)
                            : EditFileNamePattern(this, m_comp.ModeFonctionAfr() ? m_project.ProjectFile : QString(),
                                                  pattern);
            if (!changed)
                return;
            // setText does not emit textEdited, so the pattern must be passed to m_comp explicitly
            // here.
            edit->setText(pattern);
            m_comp.SetTemplate(outside, pattern);
        });
    }
    connect(OutsideTemplateEdit, &QLineEdit::textEdited, this, [this](const QString& t) { m_comp.SetTemplate(true, t); });
    // This extension decides whether the text tab is shown, hence the call to updateStates. The
    // outside extension has no effect on the tabs, so its handler only stores the value.
    connect(ExtensionBox, &QComboBox::activated, this,
            [this](int) { m_comp.SetExtension(false, ExtensionBox->currentText()); updateStates(); });
    connect(OutsideExtensionBox, &QComboBox::activated, this,
            [this](int) { m_comp.SetExtension(true, OutsideExtensionBox->currentText()); });
    connect(PrintPage, &QRadioButton::clicked, this, [this] { m_comp.SetPrintWhenMissing(true); });
    connect(PrintNothing, &QRadioButton::clicked, this, [this] { m_comp.SetPrintWhenMissing(false); });
    connect(Proportional, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_comp.SetProportional(on);
    });
    connect(ScaleFactor, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
        if (!m_filling)
            m_comp.SetScale(v);
    });
    connect(CentreImage, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_filling)
            m_comp.SetCentred(on);
    });
    connect(fontButton, &QPushButton::clicked, this, [this, fontButton] {
        chooseFont();
        fontButton->setText(m_comp.Font().FaceName);
    });
    // From here on the guarded handlers pass edits to m_comp. The preview and the states come
    // after it because both read the widgets filled above.
    m_filling = false;
    // false means that a stored file which cannot be drawn gives an empty preview without a
    // message, and its name is kept.
    loadPreview(false);
    updateStates();
    Tabs->setCurrentIndex(0);
    resize(620, 420);
    // Restoring comes after resize, so that the default size does not override a restored one.
    m_placement->Restore();
}

// Adds the title, the revision index and the translation tab. It runs only in project mode;
// otherwise these widgets do not exist, which is why showTitles and RevisionIndexChosen test their
// pointers first.
void TF_ComposeFicExt::buildProjectMode(QWidget* general, QLayout* generalLayout)
{
    auto* rows = new QFormLayout;
    TitleEdit = new QLineEdit(general);
    TitleEdit->setObjectName(QStringLiteral("dxE_Titre"));
    TitleEdit->setReadOnly(true);
    rows->addRow(QStringLiteral("Titre"), TitleEdit);
    RevisionIndexBox = new QComboBox(general);
    RevisionIndexBox->setObjectName(QStringLiteral("RevisionIndex"));
    RevisionIndexBox->setEditable(true);
    RevisionIndexBox->addItems(m_project.RevisionIndices);
    RevisionIndexBox->setCurrentText(m_comp.RevisionIndex());
    rows->addRow(QStringLiteral("Indice de révision"), RevisionIndexBox);
    if (auto* box = qobject_cast<QBoxLayout*>(generalLayout))
        box->insertLayout(0, rows);
    // Both signals may report the same entry, once when it is picked and again when the field is
    // left. The second call does no harm, as RevisionIndexChosen stops when the text equals the
    // stored index.
    connect(RevisionIndexBox, &QComboBox::activated, this, [this](int) { RevisionIndexChosen(); });
    connect(RevisionIndexBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { RevisionIndexChosen(); });

    TranslationTab = new QWidget(Tabs);
    auto* tl = new QVBoxLayout(TranslationTab);
    Translations = new QTableWidget(0, 2, TranslationTab);
    Translations->setObjectName(QStringLiteral("GridTraduction"));
    Translations->setHorizontalHeaderLabels({QStringLiteral("Langue "), QStringLiteral("Titre du document")});
    Translations->horizontalHeader()->setStretchLastSection(true);
    Translations->verticalHeader()->hide();
    tl->addWidget(Translations);
    Tabs->addTab(TranslationTab, QStringLiteral("Traduction"));
    // Row i of the grid stands for title i of the composition, and SetTitle below receives the row
    // as its index. Sorting the grid or inserting rows would break this link.
    const QVector<TFileDocumentComposition::TTitle>& titles = m_comp.Titles();
    Translations->setRowCount(int(titles.size()));
    for (int i = 0; i < titles.size(); ++i) {
        auto* language = new QTableWidgetItem(titles[i].Langue);
        language->setFlags(language->flags() & ~Qt::ItemIsEditable);
        Translations->setItem(i, 0, language);
        Translations->setItem(i, 1, new QTableWidgetItem(titles[i].Title));
    }
    // Connected after the rows are filled, so that creating the items is not taken for an edit.
    // Column 0 holds the language and is ignored.
    connect(Translations, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() == 1)
            m_comp.SetTitle(item->row(), item->text());
    });
    // Leaving "Traduction" brings the title of the current language back.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int) { showTitles(); });
    showTitles();
}

void TF_ComposeFicExt::showTitles()
{
    if (TitleEdit)
        TitleEdit->setText(m_comp.Title());
}

// Takes the index in the box, offering to create it when it is unknown. With "A" and "B" known and
// "A" stored, typing "a" brings "A" back, "b" is stored at once, and "C" is stored only after it
// has been confirmed and created.
void TF_ComposeFicExt::RevisionIndexChosen()
{
    if (!RevisionIndexBox || m_filling)
        return;
    // An index has at most four characters after trimming: "rev12" is cut to "rev1" before any
    // comparison.
    const QString typed = RevisionIndexBox->currentText().trimmed().left(4);
    const QString stored = m_comp.RevisionIndex();
    const auto restore = [this, &stored] {
        // Signals are blocked while the old text is put back, so that the box does not announce
        // the correction as a new change.
        const QSignalBlocker quiet(RevisionIndexBox);
        RevisionIndexBox->setCurrentText(stored);
    };
    if (typed.compare(stored, Qt::CaseInsensitive) == 0) {
        restore();
        return;
    }
    // An empty text skips the question and is stored, which removes the index from the document.
    if (!typed.isEmpty() && !m_project.RevisionIndices.contains(typed, Qt::CaseInsensitive)) {
        const QString question =
            QStringLiteral("L'indice de révision %1 n'existe pas\r\nCréer l'indice de révision ?").arg(typed);
        const bool yes = Confirm ? Confirm(question)
                                 : MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0, this) == mrYes;
        // A "no", a missing creation callback and a failed creation end alike: the stored index
        // returns to the box and m_comp is not touched.
        if (!yes || !m_project.CreateRevisionIndex || !m_project.CreateRevisionIndex(typed, this)) {
            restore();
            return;
        }
        // The form's own copy of the list must grow as well, or the same index would be asked
        // about again the next time it is typed.
        m_project.RevisionIndices << typed;
        const QSignalBlocker quiet(RevisionIndexBox);
        RevisionIndexBox->addItem(typed);
        RevisionIndexBox->setCurrentText(typed);
    }
    m_comp.SetRevisionIndex(typed);
}

// Draws the file named in the field, unless it is the one already shown. chosen tells a file the
// user has just given, whose failure is reported and clears the field, from the stored one loaded
// at opening.
void TF_ComposeFicExt::loadPreview(bool chosen)
{
    const QString file = FileEdit->text().trimmed();
    if (file == m_shown)
        return;
    // Noted before the drawing and the message box, so that a further call for the same text, for
    // instance when the field loses focus to the message, returns at the test above instead of
    // reporting twice.
    m_shown = file;
    QString error;
    const QImage image = RenderFilePreview(file, m_comp.FichierTexte(), Preview->size(), &error);
    Preview->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    if (error.isEmpty() || !chosen)
        return;
    ShowMessageEx(error, this);
    FileEdit->clear();
    m_comp.SetFichier(QString());
    // Forgetting the rejected name lets the user enter the same file again and have it tried
    // afresh.
    m_shown.clear();
}

void TF_ComposeFicExt::updateStates()
{
    // The fixed and the composed name are alternatives: one group of fields is enabled and the
    // other disabled. The preview belongs to the fixed file, so it disappears for a composed name.
    const bool fixed = FixedName->isChecked();
    FileEdit->setEnabled(fixed);
    Preview->setVisible(fixed);
    for (QWidget* w : {static_cast<QWidget*>(TemplateEdit), static_cast<QWidget*>(ExtensionBox),
                       static_cast<QWidget*>(OutsideTemplateEdit), static_cast<QWidget*>(OutsideExtensionBox),
                       static_cast<QWidget*>(ComposeButton), static_cast<QWidget*>(OutsideComposeButton)})
        w->setEnabled(!fixed);
    // The text's options for a ".txt" only; the picture's for the pictures and drawings.
    const QString extension = fixed ? QFileInfo(FileEdit->text()).suffix().toLower() : m_comp.Extension(false).mid(1);
    // The extension is compared without its dot: suffix() gives none, and mid(1) turns ".txt" into
    // "txt". A ".pdf" or ".rtf" therefore hides the text tab even for a text document.
    Tabs->setTabVisible(Tabs->indexOf(TextTab), m_comp.FichierTexte() && extension == QLatin1String("txt"));
    const int kind = m_comp.TypeFichier();
    // The models window shows the picture's options for every picture-like
    // kind; another opener gives front panels and terminal blocks their own.
    Tabs->setTabVisible(Tabs->indexOf(ImageTab),
                        m_kindTabs ? kind == 12 || kind == 28 || kind == 29 : kind == 12 || (kind >= 26 && kind <= 29));
    // Kind 26 has this tab and kind 27 the next one, both only with m_kindTabs. Without it these
    // two kinds get the picture tab instead, as kinds 26 to 29 all pass its second test.
    Tabs->setTabVisible(Tabs->indexOf(FrontPanelTab), m_kindTabs && kind == 26);
    Tabs->setTabVisible(Tabs->indexOf(TerminalTab), m_kindTabs && kind == 27);
    // A front panel's own extension follows its kind.
    if (kind == 26)
        ExtensionBox->setEnabled(false);
}

void TF_ComposeFicExt::chooseFont()
{
    bool ok = false;
    const QFont chosen = platform::GetFont(&ok, m_comp.Font().toQFont(), this);
    if (!ok)
        return;
    // Points become pixels at 96 per inch, so 12 points give 16 pixels. A font defined in pixels
    // has a point size of -1, and its pixel size is then used directly.
    const double pixels = chosen.pointSizeF() > 0 ? chosen.pointSizeF() * 96.0 / 72.0 : chosen.pixelSize();
    m_comp.SetFont(platform::TLogFont::fromQFont(chosen, pixels), m_comp.FontColor());
}

// Defined here, where the included header makes TFormPlacement a complete type, which its owning
// pointer needs to delete it.
TF_ComposeFicExt::~TF_ComposeFicExt() = default;

// accept and reject both end here, so the window's placement is saved on OK as well as on cancel.
void TF_ComposeFicExt::done(int result)
{
    if (m_placement)
        m_placement->Save();
    QDialog::done(result);
}

void TF_ComposeFicExt::accept()
{
    // An index typed and not left yet is taken (or refused).
    if (RevisionIndexBox && RevisionIndexBox->currentText().trimmed().left(4) != m_comp.RevisionIndex())
        RevisionIndexChosen();
    // A file typed and not left yet is taken.
    if (FixedName->isChecked())
        m_comp.SetFichier(FileEdit->text().trimmed());
    // Read after the pending index and file have been handed over, so that they count as changes
    // too. m_saved becomes true only when there was a change and Save succeeded; the dialog closes
    // in either case.
    const bool changed = m_comp.Modified();
    m_saved = changed && m_comp.Save();
    QDialog::accept();
}

// The accepted kinds are 11, 12 and 26 to 29, the same numbers that updateStates uses to choose
// the tabs.
bool IsFileDocumentKind(int kind) { return kind == 11 || kind == 12 || (kind >= 26 && kind <= 29); }

bool ConfigureFileDocument(QWidget* parent, const QString& database, int idDocument, bool readOnly)
{
    // The connection is declared before the composition and the form that rely on it. Locals are
    // destroyed in reverse order, so it is closed last.
    const std::unique_ptr<platform::SqlConnection> db = OpenDocumentDatabase(database, parent, readOnly);
    if (!db)
        return false;
    TFileDocumentComposition comp(*db, idDocument);
    // Set before Open, so that an error raised while opening can already be shown.
    comp.ShowError = [parent](const QString& m) { ShowMessageEx(m, parent); };
    if (!comp.Open())
        return false;
    // The organiser shows every kind's own tabs; the models window the pictures' options.
    TF_ComposeFicExt form(comp, parent, readOnly);
    if (readOnly)
        MakeFormReadOnly(form);
    // True needs both an accepted dialog and UneModif(); a failed opening, a cancel or an OK
    // without a saved change must not be taken for one.
    return platform::ExecDialog(form) == QDialog::Accepted && form.UneModif();
}

bool ConfigureProjectFileDocument(QWidget* parent, platform::SqlConnection& projectDb,
                                  platform::SqlConnection& programDb, int idDocument, int idDossier,
                                  const QString& nomFic, const QString& cheminFic, const QString& language,
                                  const TComposeProjectLinks& links, const std::function<void()>& markModified)
{
    TFileDocumentComposition comp(projectDb, idDocument, idDossier);
    comp.ShowError = [parent](const QString& m) { ShowMessageEx(m, parent); };
    // Project mode is set before the form is built, because the constructor asks for it once to
    // decide on the extra widgets. An empty callback is replaced by one that does nothing, so the
    // composition can call it without a test.
    comp.SetProjectMode(programDb, markModified ? markModified : std::function<void()>([] {}));
    comp.SetFicExtRecord(nomFic, cheminFic);
    if (!comp.Open())
        return false;
    // The titles must be loaded before the form is created: buildProjectMode copies them into the
    // grid once and does not read them again.
    comp.LoadTitleTranslations(language);
    TF_ComposeFicExt form(comp, parent, false, &links);
    return platform::ExecDialog(form) == QDialog::Accepted && form.UneModif();
}

} // namespace fer
