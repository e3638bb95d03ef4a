/*
 * Builds the dialog's controls from a private copy of the project record and writes user input
 * straight back into that copy. The constructor makes the pages in list order; the builders bind
 * editors to fields of FInfos and register them by name in FEditors, and logo labels by kind in
 * FPictures. Edits pass through Touched, which raises FModified once loading is over. Logo choices
 * take another path: they go into FContext.Prefs and out through the SetLogo callback at once,
 * without waiting for OK, and then ChargerLogos redraws the pictures.
 */
#include "settings/project_info_form.h"

#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/picture_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Side of a logo picture in pixels. The site plan uses the same height and twice the width, 240 by
// 120.
constexpr int kPictureSize = 120;

// A text editor bound to a text field of the record: what the user types is
// written back, cut to what the field holds.
template <std::size_t N>
QLineEdit* BoundEdit(QWidget* parent, WideText<N>& field, const std::function<void()>& touched)
{
    auto* edit = new QLineEdit(field.text(), parent);
    // N - 1 is the longest text accepted: a field declared with N = 41 lets the user type 40
    // characters.
    edit->setMaxLength(int(N - 1));
    // The handler keeps a reference to the field, so the field must outlive the editor; here the
    // fields are members of FInfos. Qt emits textEdited for user input but not for setText, so
    // filling the editor from code neither writes the record nor marks it modified.
    QObject::connect(edit, &QLineEdit::textEdited, parent, [&field, touched](const QString& text) {
        field.setText(text);
        touched();
    });
    return edit;
}

// Multi-line counterpart of BoundEdit. QPlainTextEdit has no length limit to set, so the text is
// cut to N - 1 characters when it is written to the field. As in BoundEdit, the field is held by
// reference.
template <std::size_t N>
QPlainTextEdit* BoundMemo(QWidget* parent, WideText<N>& field, const std::function<void()>& touched)
{
    auto* memo = new QPlainTextEdit(field.text(), parent);
    memo->setMaximumHeight(80);
    QObject::connect(memo, &QPlainTextEdit::textChanged, parent, [memo, &field, touched] {
        // Unlike textEdited, textChanged also fires when code sets the text. Without focus and
        // with the text equal to the field, nothing was edited, so the form is not marked
        // modified.
        if (!memo->hasFocus() && memo->toPlainText() == field.text())
            return;
        field.setText(memo->toPlainText().left(int(N - 1)));
        touched();
    });
    return memo;
}

} // namespace

// FInfos is copied from the caller's record before the pages are built, because the editors keep
// references into it. Replacing the bound fields with temporaries would leave those references
// dangling.
TInfoAff::TInfoAff(const TInfoAfr& info, TInfoAffContext context, QWidget* owner)
    : QDialog(owner), FInfos(info), FContext(std::move(context))
{
    setWindowTitle(QStringLiteral("Informations sur l'affaire"));
    // Touched ignores calls while this is set, so signals raised during construction cannot mark
    // the form modified. It is cleared as the last step.
    FLoading = true;
    const auto touched = [this] { Touched(); };

    // Title panel.
    auto* title = new QWidget(this);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->addWidget(new QLabel(QStringLiteral("Titre de l'affaire: "), title));
    QLineEdit* affaire = BoundEdit(title, FInfos.Affaire, touched);
    FEditors[QStringLiteral("Affaire")] = affaire;
    titleLayout->addWidget(affaire, 1);
    // The standard is shown but not bound to the record; it is registered in FEditors so that it
    // can be found by name like the others.
    auto* norme = new QLineEdit(FInfos.NameNorme.text(), title);
    norme->setReadOnly(true);
    norme->setToolTip(QStringLiteral("Norme de l'affaire"));
    FEditors[QStringLiteral("NameNorme")] = norme;
    titleLayout->addWidget(norme);

    FPages = new QListWidget(this);
    FPages->setMaximumWidth(190);
    FStack = new QStackedWidget(this);
    // The order of these calls fixes the page numbers: list row and stack index are both the
    // position of the call. The general page must stay first, since BuildGeneralPage registers its
    // plan under page 0.
    AddPage(QStringLiteral("Généralités"), BuildGeneralPage());
    // Kind 0 means that the page gets no picture and no logo buttons.
    AddPage(QStringLiteral("Affaire"), BuildCoordPage(QStringLiteral("Af"), FInfos.LocAffaire, TLogoKind(0)));
    AddPage(QStringLiteral("Client"), BuildCoordPage(QStringLiteral("Cl"), FInfos.Client, TLogoKind::Client));
    AddPage(QStringLiteral("Etude"), BuildCoordPage(QStringLiteral("Et"), FInfos.Etude, TLogoKind::Etude));
    // This page and the next two share the kind Autres, so one stored logo appears on the three of
    // them.
    AddPage(QStringLiteral("Maitre d'oeuvre"), BuildCoordPage(QStringLiteral("Oe"), FInfos.Oeuvre, TLogoKind::Autres));
    AddPage(QStringLiteral("Organisme de contrôle"),
            BuildCoordPage(QStringLiteral("Ct"), FInfos.Controle, TLogoKind::Autres));
    AddPage(QStringLiteral("Exploitant"), BuildCoordPage(QStringLiteral("Ex"), FInfos.Exploitant, TLogoKind::Autres));
    AddPage(QStringLiteral("Statistiques"), BuildStatisticsPage());
    connect(FPages, &QListWidget::currentRowChanged, FStack, &QStackedWidget::setCurrentIndex);
    FPages->setCurrentRow(0);

    ChkBx_option = new QCheckBox(QStringLiteral("Options par défaut (Volet \"Etude\")"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* body = new QHBoxLayout;
    body->addWidget(FPages);
    body->addWidget(FStack, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body, 1);
    layout->addWidget(ChkBx_option);
    layout->addWidget(buttons);

    // Must follow the page builders, which fill FEditors; an editor registered later would stay
    // enabled.
    if (FContext.ModifInterdite)
        for (auto& [name, editor] : FEditors)
            editor->setEnabled(false);

    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("InfoAffForm\\"), true);
    FPlacement->Restore();
    // Needs FIndice from the general page, just as ChargerLogos needs the labels the builders put
    // in FPictures.
    RefreshIndexHint();
    ChargerLogos();
    FLoading = false;
}

// Defined here and not in the header because deleting FPlacement needs the complete type
// TFormPlacement, which the header only declares.
TInfoAff::~TInfoAff()
{
    // Shown inside the project window it has no placement of its own to keep.
    if (FPlacement && isWindow())
        FPlacement->Save();
}

// Common end of the edit handlers: records that the copy differs from what was loaded. The flag is
// not lowered again when the user types the old value back.
void TInfoAff::Touched()
{
    if (!FLoading)
        FModified = true;
}

void TInfoAff::AddPage(const QString& caption, QWidget* page)
{
    // Constructing the item with FPages as parent also appends it to the list, so the list and the
    // stack grow together and keep equal indices.
    auto* item = new QListWidgetItem(caption, FPages);
    item->setSizeHint(QSize(0, 24));
    FStack->addWidget(page);
}

QWidget* TInfoAff::Editor(const QString& fieldName) const
{
    // Looks up with find because operator[] would add a null editor for an unknown name. Callers
    // get null for such a name and must check for it.
    const auto it = FEditors.find(fieldName);
    return it == FEditors.end() ? nullptr : it->second;
}

std::vector<QLabel*> TInfoAff::Pictures(TLogoKind kind) const
{
    std::vector<QLabel*> out;
    // Entries with equal keys keep their insertion order in a multimap, so the shared logo's
    // labels come in page order. A kind without a picture gives an empty vector.
    const auto [from, to] = FPictures.equal_range(kind);
    for (auto it = from; it != to; ++it)
        out.push_back(it->second);
    return out;
}

QWidget* TInfoAff::BuildGeneralPage()
{
    auto* page = new QWidget(this);
    const auto touched = [this] { Touched(); };
    auto* form = new QFormLayout;
    const auto add = [&](const QString& label, const QString& name, QWidget* editor) {
        FEditors[name] = editor;
        form->addRow(label, editor);
    };
    add(QStringLiteral("Poste"), QStringLiteral("Poste"), BoundEdit(page, FInfos.Poste, touched));
    add(QStringLiteral("N° affaire"), QStringLiteral("NoAffaire"), BoundEdit(page, FInfos.NoAffaire, touched));
    FIndice = new QComboBox(page);
    FIndice->setEditable(true);
    FIndice->addItems(FContext.Indices);
    FIndice->setCurrentText(FInfos.IndiceG.text());
    FIndice->lineEdit()->setMaxLength(4);
    // Leaving the field or pressing Enter validates the typed index, and so does picking an entry
    // in the list. The hint is refreshed more often, at each change of the text.
    connect(FIndice->lineEdit(), &QLineEdit::editingFinished, this, [this] { ValidateIndex(FIndice->currentText()); });
    connect(FIndice, &QComboBox::currentTextChanged, this, [this] { RefreshIndexHint(); });
    connect(FIndice, &QComboBox::activated, this, [this] { ValidateIndex(FIndice->currentText()); });
    add(QStringLiteral("Indice courant"), QStringLiteral("IndiceG"), FIndice);
    auto* created = new QLineEdit(page);
    created->setReadOnly(true);
    // Takes the text from entry 12 of InfoStatistics, the creation date, so both pages format it
    // alike. Inserting a row before it there means changing this number. Without a date the editor
    // stays empty.
    if (FInfos.DateCreation > 0)
        created->setText(InfoStatistics(FInfos, {}).at(12).second);
    add(QStringLiteral("Date création"), QStringLiteral("DateCreation"), created);
    auto* status = new QComboBox(page);
    status->addItems(FContext.StatusList);
    // A status beyond the list selects nothing: with three entries, status 5 gives index -1. The
    // record keeps its 5 until the user picks an entry.
    status->setCurrentIndex(FInfos.Status < FContext.StatusList.size() ? FInfos.Status : -1);
    connect(status, &QComboBox::activated, this, [this](int i) {
        FInfos.Status = std::uint8_t(std::max(0, i));
        Touched();
    });
    add(QStringLiteral("Avancement"), QStringLiteral("Status"), status);
    auto* desi = new QGroupBox(QStringLiteral("Désignations complémentaires"), page);
    auto* desiLayout = new QVBoxLayout(desi);
    for (auto [name, field] : {std::pair{"Desi1", &FInfos.Desi1}, std::pair{"Desi2", &FInfos.Desi2},
                               std::pair{"Desi3", &FInfos.Desi3}}) {
        QLineEdit* e = BoundEdit(desi, *field, touched);
        FEditors[QString::fromLatin1(name)] = e;
        desiLayout->addWidget(e);
    }
    auto* plan = new QLabel(page);
    plan->setFixedSize(kPictureSize * 2, kPictureSize);
    plan->setFrameShape(QFrame::Box);
    plan->setAlignment(Qt::AlignCenter);
    plan->setContextMenuPolicy(Qt::CustomContextMenu);
    FPictures.insert({TLogoKind::Plan, plan});
    FPageLogo[0] = TLogoKind::Plan;
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addWidget(desi);
    layout->addWidget(plan);
    layout->addStretch();
    return page;
}

// Builds the address page of one party. The prefix makes the editor names unique, so "Cl" and
// "Ville" register "ClVille". The coordinates must be a member of FInfos, because the handlers
// hold them by reference for the life of the dialog.
QWidget* TInfoAff::BuildCoordPage(const QString& prefix, TRecCoord& c, TLogoKind logo)
{
    auto* page = new QWidget(this);
    const auto touched = [this] { Touched(); };
    auto* form = new QFormLayout;
    const auto add = [&](const QString& label, const QString& name, QWidget* editor) {
        FEditors[prefix + name] = editor;
        form->addRow(label, editor);
    };
    add(QStringLiteral("Société"), QStringLiteral("Societe"), BoundEdit(page, c.Societe, touched));
    add(QStringLiteral("Nom"), QStringLiteral("Nom"), BoundEdit(page, c.Nom, touched));
    add(QStringLiteral("Adresse"), QStringLiteral("Adresse1"), BoundEdit(page, c.Adresse1, touched));
    add(QString(), QStringLiteral("Adresse2"), BoundEdit(page, c.Adresse2, touched));
    add(QStringLiteral("CP"), QStringLiteral("CodePost"), BoundEdit(page, c.CodePost, touched));
    add(QStringLiteral("Ville"), QStringLiteral("Ville"), BoundEdit(page, c.Ville, touched));
    add(QStringLiteral("Tél"), QStringLiteral("Tel"), BoundEdit(page, c.Tel, touched));
    add(QStringLiteral("Fax"), QStringLiteral("Fax"), BoundEdit(page, c.Fax, touched));
    add(QStringLiteral("eMail"), QStringLiteral("eMail"), BoundEdit(page, c.eMail, touched));
    auto* country = new QComboBox(page);
    country->addItem(QString(), QString());
    for (const auto& [name, code] : FContext.Countries)
        country->addItem(name, code);
    // findData gives -1 for a code that is not listed, which selects the blank entry at index 0.
    // The stored code is left unchanged until the user picks a country.
    country->setCurrentIndex(std::max(0, country->findData(c.Pays.text())));
    const bool site = prefix == QLatin1String("Af");
    connect(country, &QComboBox::activated, this, [this, country, &c, site] {
        c.Pays.setText(country->currentData().toString());
        Touched();
        // Only the site's own page, prefix "Af", reports its country. The record is updated first,
        // so the callback receives the value now stored.
        if (site && FContext.SiteCountryChanged)
            FContext.SiteCountryChanged(c.Pays.text());
    });
    add(QStringLiteral("Pays"), QStringLiteral("Pays"), country);
    add(QStringLiteral("Notes"), QStringLiteral("Memo"), BoundMemo(page, c.Memo, touched));
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(form, 1);
    if (int(logo) != 0) {
        auto* picture = new QLabel(page);
        picture->setFixedSize(kPictureSize, kPictureSize);
        picture->setFrameShape(QFrame::Box);
        picture->setAlignment(Qt::AlignCenter);
        picture->setWordWrap(true);
        FPictures.insert({logo, picture});
        // The page is not in the stack yet: the builder runs as an argument of AddPage, before its
        // body. The count is therefore the index the page is about to get; for Client, two pages
        // exist and the key is 2.
        FPageLogo[FStack->count()] = logo;
        auto* side = new QVBoxLayout;
        side->addWidget(picture);
        auto* load = new QPushButton(QStringLiteral("Charger..."), page);
        auto* remove = new QPushButton(QStringLiteral("Supprimer"), page);
        connect(load, &QPushButton::clicked, this, [this, logo] {
            const QString file = platform::GetOpenFileName(
                this, QString(), FContext.StampsFolder,
                QStringLiteral("Images (*.gif *.pcx *.dxf *.dwg *.jpg *.jpeg *.png *.bmp *.ico *.emf *.wmf)"));
            // An empty name leaves the current logo as it is.
            if (!file.isEmpty())
                ChooseLogo(logo, file);
        });
        connect(remove, &QPushButton::clicked, this, [this, logo] { RemoveLogo(logo); });
        side->addWidget(load);
        side->addWidget(remove);
        side->addStretch();
        layout->addLayout(side);
    }
    return page;
}

// The values are read once, during construction, so edits made on the other pages do not show here
// while the dialog is open.
QWidget* TInfoAff::BuildStatisticsPage()
{
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    QString status;
    // A status outside the list is shown as an empty text instead of reading past its end.
    if (FInfos.Status < FContext.StatusList.size())
        status = FContext.StatusList.at(FInfos.Status);
    for (const auto& [caption, value] :
         InfoStatistics(FInfos, {FContext.CreatingVersion, FContext.ModificationDate, status}))
        form->addRow(caption, new QLabel(value, page));
    if (FContext.HistoryVisible)
        form->addRow(QString(), new QPushButton(QStringLiteral("Historique..."), page));
    return page;
}

int TInfoAff::CurrentPageLogo() const
{
    const auto it = FPageLogo.find(FStack->currentIndex());
    return it == FPageLogo.end() ? 0 : int(it->second);
}

bool TInfoAff::ChargerLogos()
{
    // Resets the pictures to their captions first, so a kind whose logo was removed, or whose file
    // is gone, falls back to its caption.
    for (auto& [kind, picture] : FPictures) {
        picture->clear();
        const auto caption = FContext.DefaultLogoCaptions.find(kind);
        picture->setText(caption == FContext.DefaultLogoCaptions.end() ? QString() : caption->second);
    }
    for (TLogoKind kind : {TLogoKind::Plan, TLogoKind::Etude, TLogoKind::Client, TLogoKind::Autres}) {
        const QString file = LogoFile(FContext.Prefs, kind, FContext.StampsFolder);
        // No stored logo, or a file that no longer exists, is not an error: the caption stays and
        // no message appears.
        if (file.isEmpty() || !QFileInfo(file).isFile())
            continue;
        QString why;
        const QImage image = platform::ReadImageFile(file, &why);
        // Stops at the first unreadable image; the kinds after it in the list keep their captions.
        if (image.isNull()) {
            ShowMessageEx(QStringLiteral("%1 : %2").arg(file, why));
            return false;
        }
        // Fits the image inside the label without distortion: 400 by 200 pixels becomes 120 by 60
        // in a logo label.
        for (QLabel* picture : Pictures(kind))
            picture->setPixmap(QPixmap::fromImage(image).scaled(picture->size(), Qt::KeepAspectRatio,
                                                                Qt::SmoothTransformation));
    }
    return true;
}

bool TInfoAff::ChooseLogo(TLogoKind kind, const QString& file)
{
    QString stored;
    const QString refused = CheckLogoChoice(kind, file, FContext.StampsFolder, stored);
    if (!refused.isEmpty()) {
        MessageDlgEx(refused, mtError, mbOK, 0);
        return false;
    }
    // Updates the dialog's own preferences before the reload, because ChargerLogos reads the names
    // from there; SetLogo passes the same name to the project. The returned value is that of the
    // reload.
    StoreLogo(FContext.Prefs, kind, stored);
    if (FContext.SetLogo)
        FContext.SetLogo(kind, stored);
    return ChargerLogos();
}

void TInfoAff::RemoveLogo(TLogoKind kind)
{
    // With no logo stored there is nothing to remove, so SetLogo is not called and no empty change
    // reaches the project.
    if (LogoName(FContext.Prefs, kind).isEmpty())
        return;
    StoreLogo(FContext.Prefs, kind, QString());
    if (FContext.SetLogo)
        FContext.SetLogo(kind, QString());
    ChargerLogos();
}

QString TInfoAff::IndexHint() const { return FIndice->toolTip(); }

void TInfoAff::RefreshIndexHint()
{
    const QString shown = FIndice->currentText();
    // IndexObject is asked only about listed indices, compared without regard to case. A
    // half-typed index gets the plain invitation.
    const bool known = FContext.Indices.contains(shown, Qt::CaseInsensitive);
    FIndice->setToolTip(RevisionIndexHint(known && FContext.IndexObject ? FContext.IndexObject(shown) : QString()));
}

QString TInfoAff::ValidateIndex(const QString& typed)
{
    const QString value = typed.trimmed();
    // Enter and a list choice can both lead here for one entry. Once the index is stored, a
    // further call returns at this point without asking again.
    if (value == FInfos.IndiceG.text())
        return value;
    bool keep = FContext.Indices.contains(value, Qt::CaseInsensitive);
    // An empty text is not offered for creation; the stored index is shown again below.
    if (!keep && !value.isEmpty()) {
        const QString question = QStringLiteral("L'indice de révision %1 n'existe pas").arg(value) +
                                 QStringLiteral("\nCréer l'indice de révision ?");
        // A new index is kept only after a yes and a successful CreateIndex. It then joins both
        // the context's list and the combo box, so that it counts as known from now on.
        if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) == mrYes &&
            FContext.CreateIndex && FContext.CreateIndex(value)) {
            FContext.Indices << value;
            FIndice->addItem(value);
            keep = true;
        }
    }
    if (keep) {
        FInfos.IndiceG.setText(value);
        Touched();
    }
    // Shows what the record holds, whatever the outcome: if A is stored and the creation of B is
    // declined, the box goes back to A.
    FIndice->setCurrentText(FInfos.IndiceG.text());
    RefreshIndexHint();
    return FIndice->currentText();
}

} // namespace fer
