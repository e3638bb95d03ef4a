// The pages of the preferences dialog with logic of their own: automatic
// marks and their sub-dialogs, print (logos and stamp), colours, default
// values and folders; and the colour and font editors.
#include "settings/prefs_form.h"
#include "catalogues/cpr_classes.h"

#include "settings/marking_forms.h"
#include "settings/preferences_rules.h"
#include "settings/prefix_ext_form.h"
#include "symbols/symbols.h"

#include "controls/editor_utilities.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/files/picture_file.h"
#include "platform/metafile/gdi_types.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <memory>
#include <algorithm>

// The getter and setter of a colour field of a packed record.
#define PREFS_FIELD(field) [=] { return int32_t(field); }, [=](int32_t v) { field = v; }

namespace fer {

namespace {

// A widget its owner paints.
class TPaintPreview : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The painter lives for this one paint event, so the callback must use it at once and not
        // keep it. Without a callback the widget stays blank.
        QPainter painter(this);
        if (paint)
            paint(painter);
    }
};

} // namespace

namespace {

// The cast is unchecked: a page given here must have a QFormLayout as its layout, as the
// row-adding helpers below rely on it.
QFormLayout* FormOf(QWidget* page) { return static_cast<QFormLayout*>(page->layout()); }

void AddSection(QWidget* page, const QString& caption)
{
    // The caption is escaped because the label is given markup for the bold type; an ampersand or
    // an angle bracket in it would otherwise be read as HTML.
    FormOf(page)->addRow(new QLabel(QStringLiteral("<b>%1</b>").arg(caption.toHtmlEscaped()), page));
}

bool RunModal(QDialog& dialog)
{
    // When the hook is set it takes the place of the modal loop and its answer counts as OK or
    // Cancel, so the callers' keep or restore steps run the same way in both cases.
    if (ExecPrefsDialog)
        return ExecPrefsDialog(dialog);
    return platform::ExecDialog(dialog) == QDialog::Accepted;
}

void PaintSwatch(QPushButton* button, int32_t colour)
{
    // The record keeps colours as Windows COLORREF values, with red in the low byte. A stored 255
    // is therefore pure red and shows as "#ff0000" both in the text and as the background.
    const QColor c = platform::FromColorRef(uint32_t(colour));
    button->setText(c.name());
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

} // namespace

// Tests pick colours and fonts without their dialogs.
std::function<bool(QColor&)> PickPrefsColour;
std::function<bool(QFont&)> PickPrefsFont;

QPushButton* TPrefsForm::Colour(QWidget* page, const QString& caption, const char* name, std::function<int32_t()> get,
                                std::function<void(int32_t)> set, Track track)
{
    auto* button = new QPushButton(page);
    button->setObjectName(QLatin1String(name));
    FormOf(page)->addRow(caption, button);
    // The loader reads the value through `get` each time it runs, so the button follows the record
    // after a sub-dialog was cancelled or another configuration was loaded.
    FLoaders.push_back([button, get] { PaintSwatch(button, get()); });
    // The click starts from the colour in the record, lets the user pick one, and stores it only
    // when it was accepted and differs. The two functions are captured by copy because the
    // caller's ones are gone by the time of a click.
    connect(button, &QPushButton::clicked, this, [this, button, get, set, track] {
        QColor c = platform::FromColorRef(uint32_t(get()));
        bool ok = false;
        if (PickPrefsColour) {
            ok = PickPrefsColour(c);
        } else {
            QColorDialog picker(c, this);
            if (platform::ExecDialog(picker) == QDialog::Accepted) {
                c = picker.selectedColor();
                // An invalid colour is treated like Cancel, so it never reaches the record.
                ok = c.isValid();
            }
        }
        if (!ok)
            return;
        const int32_t chosen = int32_t(platform::ColorRef(c));
        // Compared in the stored form and not as QColor, so choosing the same colour again does
        // not count as a change.
        if (chosen == get())
            return;
        set(chosen);
        PaintSwatch(button, chosen);
        Changed(track);
    });
    return button;
}

QLineEdit* TPrefsForm::Font(QWidget* page, const QString& caption, const char* name, tagLOGFONTW* font, Track track)
{
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(row);
    edit->setObjectName(QLatin1String(name));
    // The name is for display only; a font changes through the button, which sets face, height and
    // style together.
    edit->setReadOnly(true);
    auto* button = new QPushButton(QStringLiteral("..."), row);
    button->setObjectName(QLatin1String(name) + QStringLiteral("Btn"));
    layout->addWidget(edit, 1);
    layout->addWidget(button);
    FormOf(page)->addRow(caption, row);
    // `font` points into the model's record. It stays valid because the model restores or replaces
    // its record by assignment and never moves it.
    FLoaders.push_back([edit, font] { edit->setText(font->lfFaceName.text()); });
    connect(button, &QPushButton::clicked, this, [this, edit, font, track] {
        // The record holds the height at the screen's density while the dialog is open.
        const int dpi = FModel.Context().dpi;
        // The same density is used to read the font and to write it back below. Mixing it with 96
        // would change the height each time the font is picked.
        QFont f = FontOfLogFont(*font, dpi);
        bool ok = false;
        if (PickPrefsFont)
            ok = PickPrefsFont(f);
        else
            f = platform::GetFont(&ok, f, this);
        if (!ok)
            return;
        *font = LogFontOf(f, dpi);
        // Read back from the record, so the field shows the face name as it was kept there.
        edit->setText(font->lfFaceName.text());
        Changed(track);
    });
    return edit;
}

// ---- Repères automatiques

void TPrefsForm::BuildPrefixPage()
{
    TPrefsFormModel& m = FModel;
    QWidget* page = AddPage(kPrefsPagePrefixes);
    // These pointers into the record are captured by the editors for the whole life of the dialog.
    // That works because the record is a member of the model, itself a member of the dialog, and
    // is only ever assigned in place.
    TOptPrefixBase* b = &m.EditRec().PreferencesAfr.OptPrefix.PrefixBase;
    TOptPrefixEquip* q = &m.EditRec().PreferencesAfr.OptPrefix.PrefixEquip;
    TOptPrefixMateriel* d = &m.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel;
    // Makes a line editor for one prefix. The limit of 8 characters stays below the field's size
    // of 9, and with `upper` the text is stored in capitals whatever the editor shows at that
    // moment.
    auto prefix = [this, page](const QString& caption, const char* name, WideText<9>* field, bool upper) {
        QLineEdit* edit = Text(page, caption, name, 8, [field] { return field->text(); },
                               [field, upper](const QString& t) { field->setText(upper ? t.toUpper() : t); });
        if (upper)
            connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
                // The test skips text already in capitals, so the cursor is not disturbed without
                // need. setText does not emit textEdited, so this handler does not call itself.
                if (t != t.toUpper()) {
                    // setText sends the cursor to the end. Without saving its position, typing "b"
                    // in the middle of "AC" would leave the cursor after the last letter.
                    const int pos = edit->cursorPosition();
                    edit->setText(t.toUpper());
                    edit->setCursorPosition(pos);
                }
            });
        return edit;
    };
    // Ties a box to a one-byte flag of the record; the conversion to bool turns whatever nonzero
    // value is stored into a checked box.
    auto check = [this, page](const QString& caption, const char* name, Bool8* field) {
        return Check(page, caption, name, [field] { return bool(*field); }, [field](bool on) { *field = on; });
    };
    AddSection(page, QStringLiteral("Repères des objets"));
    prefix(QStringLiteral("Tableaux et transformateurs:"), "PrefixTableaux", &b->PrefixTableaux, true);
    prefix(QStringLiteral("Canalisations préfabriquées:"), "PrefixCanaPrefs", &b->PrefixCanaPrefs, true);
    prefix(QStringLiteral("Circuits:"), "PrefixCirs", &b->PrefixCirs, true);
    check(QStringLiteral("Précéder du nom de la distribution active"), "CirUseDistName", &b->CirUseDistName);
    prefix(QStringLiteral("Circuits associés:"), "PrefixCirAss", &b->PrefixCirAss, true);
    check(QStringLiteral("Précéder du nom de la distribution active"), "CirAssoUseDistName", &b->CirAssoUseDistName);
    QLineEdit* busbar = prefix(QStringLiteral("Jeux de barres:"), "PrefixJdb", &b->PrefixJdb, true);
    check(QStringLiteral("Identique au repère du circuit"), "JdbIdentiqueCir", &b->JdbIdentiqueCir);
    prefix(QStringLiteral("A.S.I.:"), "PrefixASI", &b->PrefixASI, false);
    prefix(QStringLiteral("Styles:"), "PrefixStyles", &b->PrefixStyles, true);
    // A stored value outside 1 to 4 is clamped for display: 0 shows as 1 and 9 shows as 4.
    Number(page, QStringLiteral("Nombre de caractères de formatage du suffixe:"), "PrefixFormat", 1, 4,
           [b] { return std::clamp(int(b->PrefixFormat), 1, 4); }, [b](int v) { b->PrefixFormat = uint8_t(v); });
    auto* advanced = new QPushButton(QStringLiteral("Avancé..."), page);
    advanced->setObjectName(QStringLiteral("BtnPrefixEx"));
    FormOf(page)->addRow(QString(), advanced);
    connect(advanced, &QPushButton::clicked, this, [this] { BtnPrefixExClick(); });

    AddSection(page, QStringLiteral("Repères des équipements"));
    QLineEdit* cable = prefix(QStringLiteral("Câbles:"), "PrefixCable", &q->PrefixCable, false);
    check(QStringLiteral("Identique au repère du circuit"), "CableIdentiqueCir", &q->CableIdentiqueCir);
    QCheckBox* cableDist =
        check(QStringLiteral("Précéder du nom de la distribution active"), "CableUseDistName", &q->CableUseDistName);
    QLineEdit* recept = prefix(QStringLiteral("Récepteurs:"), "PrefixRecept", &q->PrefixRecept, false);
    check(QStringLiteral("Identique au repère du circuit"), "ReceptIdentiqueCir", &q->ReceptIdentiqueCir);
    QCheckBox* receptDist =
        check(QStringLiteral("Précéder du nom de la distribution active"), "ReceptUseDistName", &q->ReceptUseDistName);
    // A prefix that is the same as the circuit's mark has nothing of its own to edit, so its field
    // is disabled. For cables and receivers the box that adds the distribution name goes with it.
    // The stored prefixes are kept and come back into use when the option is unchecked.
    FStates.push_back([&m, busbar, cable, cableDist, recept, receptDist] {
        busbar->setEnabled(m.BusbarPrefixEnabled());
        cable->setEnabled(m.CablePrefixEnabled());
        cableDist->setEnabled(m.CablePrefixEnabled());
        recept->setEnabled(m.ReceptPrefixEnabled());
        receptDist->setEnabled(m.ReceptPrefixEnabled());
    });

    AddSection(page, QStringLiteral("Repères des appareils"));
    prefix(QStringLiteral("Disjoncteur:"), "PrefixDisj", &d->PrefixDisj, false);
    prefix(QStringLiteral("Contacteur et dérivés (télérupteur, minuterie...):"), "PrefixContact", &d->PrefixContact,
           false);
    prefix(QStringLiteral("Relais thermique:"), "PrefixRelais", &d->PrefixRelais, false);
    prefix(QStringLiteral("Sectionneur-fusible, interrupteur-fusible, fusible:"), "PrefixSectFus", &d->PrefixSectFus,
           false);
    prefix(QStringLiteral("Interrupteur, sectionneur:"), "PrefixInter", &d->PrefixInter, false);
    prefix(QStringLiteral("Bornier:"), "PrefixBornier", &d->PrefixBornier, false);
    // Kept as a member without text here: the loader below fills it, so it follows the method each
    // time the page is loaded again.
    FMethodCaption = new QLabel(page);
    FMethodCaption->setObjectName(QStringLiteral("LblMethode"));
    FormOf(page)->addRow(FMethodCaption);
    FLoaders.push_back([this] { FMethodCaption->setText(FModel.MarkingMethodCaption(MarkingMethods())); });
    auto* method = new QPushButton(QStringLiteral("Changer la méthode de repérage..."), page);
    method->setObjectName(QStringLiteral("Button1"));
    auto* terminals = new QPushButton(QStringLiteral("Avancé..."), page);
    terminals->setObjectName(QStringLiteral("BtnBornierEx"));
    FormOf(page)->addRow(method, terminals);
    connect(method, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(terminals, &QPushButton::clicked, this, [this] { BtnBornierExClick(); });
}

// The sub-dialog edits the record directly, so the order matters: snapshot, edit, then keep or
// restore, and last refill the editors.
void TPrefsForm::BtnPrefixExClick()
{
    // 1.-2. The dialog on the record as it stands.
    FModel.BeginSubDialog();
    TPrefixExt dialog(FModel.EditRec().PreferencesAfr.OptPrefix.PrefixEx, FModel.Context().readOnly, this);
    // It receives the whole prefix options read-only beside the advanced ones it edits.
    dialog.FirstInit(FModel.Rec().PreferencesAfr.OptPrefix);
    // 3.-4. OK with a change keeps it; otherwise the record comes back.
    const bool ok = RunModal(dialog);
    // OK without an edit takes the same way as Cancel: the snapshot comes back and the dialog is
    // not marked as changed.
    FModel.EndSubDialog(ok && dialog.Modified());
    // Needed after Cancel as well, because the editors are bound to a record that has just been
    // assigned anew.
    Load();
}

QStringList TPrefsForm::MarkingMethods() const
{
    // The position in this list is the method's code, which MarkingMethodCaption uses as an index.
    // The fallback must therefore keep the order of the codes: code 2 shows "Hiérarchique".
    return ListOf(QStringLiteral("MethodeNommage"),
                  {QStringLiteral("Rang du circuit"), QStringLiteral("Rang de la protection"),
                   QStringLiteral("Hiérarchique"), QStringLiteral("Hiérarchique (rang des appareils d'abord)"),
                   QStringLiteral("Numéro unique par type d'appareil"),
                   QStringLiteral("Numéro du circuit et numéro d'appareil"),
                   QStringLiteral("Hiérarchique avec niveau du jeu de barres")});
}

// Unlike the two "Avancé..." dialogs, this one saves the method alone and not the whole record.
// Cancel puts back that one value, and OK counts as a change even when the same method is chosen
// again.
void TPrefsForm::Button1Click()
{
    const QStringList methods = MarkingMethods();
    FModel.BeginMarkingMethod();
    // The example pictures come from the program's picture table; without
    // them the dialog shows no example.
    const auto picture = [this](const QString& name) {
        // Both a missing picture source and a name the table does not hold end as an empty pixmap.
        const std::optional<QByteArray> bytes = FSources.picture ? FSources.picture(name) : std::nullopt;
        return bytes ? MetafilePicture(*bytes) : QPixmap();
    };
    TMethodeReperageFrm dialog(FModel.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel, methods, picture, this);
    const bool ok = RunModal(dialog);
    FModel.EndMarkingMethod(ok);
    Load();
}

void TPrefsForm::BtnBornierExClick()
{
    // The snapshot covers the whole record, so edits made on the other pages before this click are
    // in it and survive a Cancel.
    FModel.BeginSubDialog();
    TOptCalculBorne dialog(FModel.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel, this);
    const bool ok = RunModal(dialog);
    FModel.EndSubDialog(ok && dialog.Modified());
    Load();
}

// ---- Impression

void TPrefsForm::SetLogoFile(int slot, const QString& file)
{
    // Slots count from 1 and the array from 0. The store functions exist only once the print page
    // is built; until then, or for a slot outside 1 to 4, the call does nothing.
    if (slot >= 1 && slot <= 4 && FLogoStores[slot - 1])
        FLogoStores[slot - 1](file);
}

void TPrefsForm::BuildPrintPage()
{
    TPrefsFormModel& m = FModel;
    QWidget* page = AddPage(kPrefsPagePrint);
    TOptPrintAfr* p = &m.EditRec().PreferencesAfr.OptPrintAfr;
    TOptTampon* t = &m.EditRec().PreferencesAfr.OptTampon;
    AddSection(page, QStringLiteral("Logos"));
    // Builds one logo row and returns the function that stores a chosen file, which the browse
    // button and SetLogoFile share. Slots 1 to 3 keep a bare file name looked up in the logo
    // folder; slot 4 keeps the path as chosen. `field` is generic, so the record's fields need not
    // have the same type.
    auto logo = [this, page, &m](int slot, const char* name, auto* field) {
        static const char* const kLogoCaptions[4] = {"Logo du bureau d'études", "Logo du client", "Logo des intervenants",
                                                     "Plan de situation"};
        // The user's own label comes first. A list that is too short or an empty entry falls back
        // to the fixed caption of the slot.
        QString caption = slot - 1 < FSources.logoCaptions.size() ? FSources.logoCaptions.at(slot - 1) : QString();
        if (caption.isEmpty())
            caption = QString::fromUtf8(kLogoCaptions[slot - 1]);
        auto* row = new QWidget(page);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* edit = new QLineEdit(row);
        edit->setObjectName(QLatin1String(name));
        auto* browse = new QPushButton(QStringLiteral("..."), row);
        browse->setObjectName(QLatin1String(name) + QStringLiteral("Btn"));
        layout->addWidget(edit, 1);
        layout->addWidget(browse);
        FormOf(page)->addRow(caption + QLatin1Char(':'), row);
        FLoaders.push_back([edit, field] { edit->setText(field->text()); });
        auto store = [this, &m, field, edit, slot](const QString& chosen) {
            const QString folder = m.Main().Folders[int(TPrefsFolder::Labels)];
            // The check comes before anything is written, so a refused file leaves both the record
            // and the field as they were.
            const QString error = CheckLogoFile(folder, chosen, slot);
            if (!error.isEmpty()) {
                MessageDlgEx(error, mtError, mbOK, 0, this);
                return;
            }
            // Choosing "D:/img/logo.png" stores "logo.png" for slots 1 to 3 and the full path for
            // slot 4.
            QString value = slot == 4 ? chosen : QFileInfo(chosen).fileName();
            // A picture too large to show is offered as a reduced copy.
            const QImage image = platform::ReadImageFile(chosen);
            // A file that cannot be read as an image gives a null image here; it raises no
            // question about its size and is stored as chosen.
            if (!image.isNull() && LogoNeedsReducedCopy(chosen, image.size())) {
                const QString question =
                    QStringLiteral("L'image sélectionnée est trop grande pour pouvoir être affichée\r\"%1\"\rVoulez-vous "
                                   "utiliser une image réduite ?")
                        .arg(value);
                const QString explanation =
                    QStringLiteral("%1 créé une copie de votre logo au format .bmp réduit à %2x%3 pixels au maximum")
                        .arg(QStringLiteral("Pravelo"))
                        .arg(800)
                        .arg(800);
                if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo, explanation, this) == mrYes) {
                    const QString copy = WriteReducedLogo(folder, chosen, slot);
                    // Answering No, or a copy that could not be written, keeps the original
                    // picture's name.
                    if (!copy.isEmpty())
                        value = copy;
                }
            }
            field->setText(value);
            // The field then equals the record, so leaving it later is not taken as a typed change
            // by the editingFinished handler below.
            edit->setText(field->text());
            FModel.MarkModified();
        };
        connect(browse, &QPushButton::clicked, this, [this, &m, field, store, slot] {
            const QString folder = m.Main().Folders[int(TPrefsFolder::Labels)];
            // The browse dialog opens in the logo folder, except for slot 4, whose stored path
            // tells the folder to start in.
            const QString start = slot == 4 ? QFileInfo(field->text()).absolutePath() : folder;
            const QString file = platform::GetOpenFileName(
                this, QString(), start,
                QStringLiteral("Images (*.gif *.pcx *.dxf *.dwg *.jpg *.jpeg *.png *.bmp *.ico *.emf *.wmf)"));
            // An empty name means the user cancelled, and the logo stays.
            if (!file.isEmpty())
                store(file);
        });
        // A typed name must be a file that exists.
        connect(edit, &QLineEdit::editingFinished, this, [this, &m, edit, field, slot] {
            // editingFinished also comes when the field merely loses the focus; the comparison
            // keeps that from marking the preferences as changed.
            if (FLoading || edit->text() == field->text())
                return;
            const QString typed = edit->text();
            const QString file = LogoFilePath(m.Main().Folders[int(TPrefsFolder::Labels)], typed, slot);
            // An empty field passes this test and clears the logo. A name without a file is
            // reported and the stored name is shown again.
            if (!typed.isEmpty() && !QFileInfo::exists(file)) {
                MessageDlgEx(QStringLiteral("Entrée non valide. Utiliser la touche d'échappement pour abandonner les "
                                            "modifications"),
                             mtError, mbOK, 0, this);
                edit->setText(field->text());
                return;
            }
            field->setText(slot == 4 ? typed : QFileInfo(typed).fileName());
            FModel.MarkModified();
        });
        return store;
    };
    // The returned functions are kept so that SetLogoFile can store a file with the same checks as
    // the browse button, but without its file dialog.
    FLogoStores[0] = logo(1, "DefaultLogo", &p->LogoAffaire);
    FLogoStores[1] = logo(2, "DefaultLogo2", &p->LogoAffaire2);
    FLogoStores[2] = logo(3, "DefaultLogo3", &p->LogoAffaire3);
    FLogoStores[3] = logo(4, "DefaultLogo4", &p->LogoAffaire4);

    AddSection(page, QStringLiteral("Tampon"));
    // The position in the list is the stamp's kind: 0 none, 1 a text, 2 a picture file. The
    // preview and the enabled states below test these numbers.
    const QStringList kinds = ListOf(QStringLiteral("TamponTexte"),
                                     {QStringLiteral("Aucun"), QStringLiteral("Texte"), QStringLiteral("Fichier image")});
    Choice(page, QStringLiteral("Tampon:"), "TamponTexte", kinds, [t] { return int(t->TamponTexte); },
           [t](int i) {
               // A new kind starts without text, with a scale.
               t->TamponTexte = uint8_t(i);
               // The same field holds a text for kind 1 and a file for kind 2, so it is emptied on
               // a change of kind; otherwise the old text would be read as a file name.
               t->TexteOuPath.clear();
               t->TexteTemponAvancement = false;
               // Going from none to a text with a scale of 0 gives 100, while a scale of 40
               // already chosen is kept.
               if (t->Scale == 0 && (i == 1 || i == 2))
                   t->Scale = 100;
           });
    QCheckBox* status = Check(page, QStringLiteral("Texte identique à l'avancement"), "TexteTemponAvancement",
                              [t] { return bool(t->TexteTemponAvancement); },
                              [t](bool on) {
                                  t->TexteTemponAvancement = on;
                                  // The progress status supplies the text from then on, so the
                                  // typed one is dropped; unchecking the box does not bring it
                                  // back.
                                  if (on)
                                      t->TexteOuPath.clear();
                              });
    // The label is left empty because its words depend on the stamp's kind and are set with the
    // enabled states below.
    auto* textLabel = new QLabel(page);
    auto* text = new QLineEdit(page);
    text->setObjectName(QStringLiteral("TexteOuPath"));
    text->setMaxLength(25);
    FormOf(page)->addRow(textLabel, text);
    FLoaders.push_back([t, text] { text->setText(t->TexteOuPath.text()); });
    // textEdited reports the user's typing and not setText, so filling the field does not mark a
    // change and needs no test of FLoading.
    connect(text, &QLineEdit::textEdited, this, [this, t](const QString& s) {
        t->TexteOuPath.setText(s);
        FModel.MarkModified();
    });
    // Collects the controls that every kind of stamp uses. The state function below captures a
    // copy, so a control must be added before that function is created.
    std::vector<QWidget*> stampRows;
    stampRows.push_back(Number(page, QStringLiteral("Décalage horizontal (%):"), "OffsetX", 0, 100,
                               [t] { return int(t->OffsetX); }, [t](int v) { t->OffsetX = int16_t(v); }));
    stampRows.push_back(Number(page, QStringLiteral("Décalage vertical (%):"), "OffsetY", 0, 100,
                               [t] { return int(t->OffsetY); }, [t](int v) { t->OffsetY = int16_t(v); }));
    // A stored scale outside 1 to 100 is clamped for display, so a record without a stamp and with
    // scale 0 shows 1.
    stampRows.push_back(Number(page, QStringLiteral("Echelle (%):"), "Scale", 1, 100,
                               [t] { return std::clamp(int(t->Scale), 1, 100); },
                               [t](int v) { t->Scale = int16_t(v); }));
    auto* rotation = new QSlider(Qt::Horizontal, page);
    rotation->setObjectName(QStringLiteral("Rotation"));
    rotation->setRange(-90, 90);
    auto* rotationLabel = new QLabel(page);
    FormOf(page)->addRow(rotationLabel, rotation);
    FLoaders.push_back([t, rotation, rotationLabel] {
        rotation->setValue(PositionFromRotation(t->Rotation));
        // Set here as well as in the valueChanged handler, because a slider that already stands at
        // the loaded value sends no signal and the label would stay empty.
        rotationLabel->setText(QStringLiteral("%1°").arg(rotation->value()));
    });
    connect(rotation, &QSlider::valueChanged, this, [this, t, rotationLabel](int p) {
        rotationLabel->setText(QStringLiteral("%1°").arg(p));
        // The label follows the slider even while loading, but the record is written only for a
        // move by the user. Converting back during a load could mark an untouched record as
        // changed.
        if (FLoading)
            return;
        t->Rotation = int16_t(RotationFromPosition(p));
        FModel.MarkModified();
    });
    auto* transparency = new QSlider(Qt::Horizontal, page);
    transparency->setObjectName(QStringLiteral("Transparence"));
    transparency->setRange(0, 255);
    FormOf(page)->addRow(QStringLiteral("Transparence:"), transparency);
    // Clamped to the range of a byte: 0 is fully opaque and 255 invisible, as the preview's
    // opacity shows.
    FLoaders.push_back([t, transparency] { transparency->setValue(std::clamp(int(t->Transparence), 0, 255)); });
    connect(transparency, &QSlider::valueChanged, this, [this, t](int v) {
        if (FLoading)
            return;
        t->Transparence = int16_t(v);
        FModel.MarkModified();
    });
    // Given the plain track in place of this editor's default colour track, since the stamp's text
    // colour is not one of the circuit colours.
    QPushButton* colour = Colour(page, QStringLiteral("Couleur du texte:"), "CouleurTexte", PREFS_FIELD(t->CouleurTexte),
                                 Track::Plain);
    QLineEdit* font = Text(page, QStringLiteral("Police du texte:"), "FonteTexte", 32,
                           [t] { return t->FonteTexte.text(); },
                           [t](const QString& s) { t->FonteTexte.setText(s.left(32)); });
    stampRows.push_back(rotation);
    stampRows.push_back(transparency);

    // The page preview with the stamp laid over it.
    auto* previewLabel = new QLabel(QStringLiteral("Aperçu de la page"), page);
    auto* preview = new TPaintPreview(page);
    preview->setObjectName(QStringLiteral("Tampon"));
    preview->setFixedSize(105, 148);
    FormOf(page)->addRow(previewLabel, preview);
    // Draws from the record at the time of painting and keeps no copy, so a call of update is all
    // that is needed after a change. `preview` may be captured in its own callback since the two
    // have the same lifetime.
    preview->paint = [&m, t, status, preview](QPainter& painter) {
        const QRect r = preview->rect();
        painter.fillRect(r, preview->palette().color(QPalette::Base));
        painter.setPen(preview->palette().color(QPalette::Mid));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        const int kind = t->TamponTexte;
        const QString typed = t->TexteOuPath.text();
        // With the status option on, the caption of the check box stands in as sample text.
        const QString shown = kind == 1 && t->TexteTemponAvancement ? status->text() : typed;
        QFont font = painter.font();
        // An empty font name keeps the painter's own family.
        if (!t->FonteTexte.text().isEmpty())
            font.setFamily(t->FonteTexte.text());
        painter.setFont(font);
        QSize extent;
        QImage picture;
        if (!typed.isEmpty()) {
            if (kind != 2 && !shown.isEmpty())
                extent = painter.fontMetrics().size(Qt::TextSingleLine, shown);
            else if (kind == 2)
                picture = platform::ReadImageFile(LogoFilePath(m.Main().Folders[int(TPrefsFolder::Labels)], typed, 1));
        }
        // Works out the stamp's rectangle from the text's extent or the picture's size, whichever
        // was filled above, with the scale and the offsets in percent.
        const QRect s = StampPreviewRect(r, kind, extent, picture.size(), t->Scale, t->OffsetX, t->OffsetY);
        // The trackbar's position p turns the stamp by -p, else 360 - p, counter-clockwise.
        const int p = PositionFromRotation(t->Rotation);
        // Qt turns clockwise for a positive angle, hence the minus sign at the rotate call.
        // Position -30 gives 30 and turns the stamp 30 degrees counter-clockwise; position 30
        // gives 330, which looks like 30 degrees clockwise.
        const double angle = p < 0 ? -p : 360 - p;
        painter.save();
        // Set before the painter is moved and turned, so the clip is the upright page and a turned
        // stamp is cut at its edges.
        painter.setClipRect(r);
        // A transparency of 0 gives an opacity of 1.0, and 51 gives 204 / 255, that is 0.8.
        painter.setOpacity(std::clamp(255 - int(t->Transparence), 0, 255) / 255.0);
        // The origin moves to the stamp's centre and the local rectangle is laid around it, so the
        // rotation turns the stamp on itself and not around the page's corner.
        painter.translate(s.center());
        painter.rotate(-angle);
        const QRect local(-s.width() / 2, -s.height() / 2, s.width(), s.height());
        if (kind == 1 && !shown.isEmpty()) {
            const int32_t c = t->CouleurTexte;
            // The low byte is red, then green, then blue: 0x0080FF gives red 255, green 128 and
            // blue 0.
            painter.setPen(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
            // The text fills the stamp's rectangle: its height, or its width when that is narrower.
            font.setPixelSize(std::max(4, s.height()));
            painter.setFont(font);
            const int width = painter.fontMetrics().horizontalAdvance(shown);
            // A rectangle 50 wide and 20 high with a text measured at 80 gives 20 * 50 / 80 = 12
            // pixels. The test of width above zero also guards the division, and the size never
            // goes below 4 pixels.
            if (width > s.width() && width > 0) {
                font.setPixelSize(std::max(4, s.height() * s.width() / width));
                painter.setFont(font);
            }
            painter.drawText(local, Qt::AlignCenter, shown);
        } else if (kind == 2 && !picture.isNull()) {
            painter.drawImage(local, picture);
        }
        painter.restore();
    };
    // The sliders were connected to their store handlers earlier. The repaint asked for here runs
    // later from the event loop, so it reads the new values. qOverload picks the update without
    // arguments among its overloads.
    for (QSlider* slider : {rotation, transparency})
        connect(slider, &QSlider::valueChanged, preview, qOverload<>(&QWidget::update));
    connect(text, &QLineEdit::textEdited, preview, qOverload<>(&QWidget::update));
    // Without a stamp the preview and its label disappear. The repaint here covers changes made by
    // other controls, such as the scale, the offsets or the colour.
    FStates.push_back([t, preview, previewLabel] {
        preview->setVisible(t->TamponTexte != 0);
        previewLabel->setVisible(t->TamponTexte != 0);
        preview->update();
    });
    FStates.push_back([t, status, text, textLabel, colour, font, stampRows] {
        // The stamp's controls by its kind: none, a text, a picture.
        const int kind = t->TamponTexte;
        for (QWidget* w : stampRows)
            w->setEnabled(kind != 0);
        status->setEnabled(kind == 1);
        colour->setEnabled(kind == 1);
        font->setEnabled(kind == 1);
        // The text can be typed for a text or a picture, but not while the progress status
        // supplies it.
        text->setEnabled(kind != 0 && !(kind == 1 && t->TexteTemponAvancement));
        textLabel->setText(kind == 1   ? QStringLiteral("Texte du tampon :")
                           : kind == 2 ? QStringLiteral("Fichier image :")
                                       : QStringLiteral("Texte du tampon ou fichier image :"));
    });

    AddSection(page, QStringLiteral("Symbole des récepteurs"));
    TPreferencesAfr* a = &m.EditRec().PreferencesAfr;
    QCheckBox* replace =
        Check(page, QStringLiteral("Remplacer le symbole des récepteurs"), "ReplaceSymbEditionAfr",
              [a] { return bool(a->ReplaceSymbEditionAfr); }, [a](bool on) { a->ReplaceSymbEditionAfr = on; });
    // The check box is handed over because the symbol's preview is enabled by it and checking it
    // may have to choose a first symbol.
    BuildReceiverSymbol(page, replace);
    TPreferencesU* u = &m.EditRec().PreferencesU;
    Check(page, QStringLiteral("Impression en couleur"), "CheckBoxOrvo10",
          [u] { return u->OptPrintU.PrintColorSchema; }, [u](bool on) { u->OptPrintU.PrintColorSchema = on; });
}

// The replacement symbol of the receivers: a stepper over the library's
// receiver symbols and the symbol drawn beside it.
void TPrefsForm::BuildReceiverSymbol(QWidget* page, QCheckBox* replace)
{
    const TSymboles* symbols = FSources.symbols;
    // Without a library the count is 0: no symbol is drawn and the stepper is disabled further
    // down.
    const int count = symbols ? symbols->Count() : 0;
    auto* row = new QWidget(page);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* spin = new QSpinBox(row);
    spin->setObjectName(QStringLiteral("dxSpEdtRecep"));
    // -1 is the position without a symbol. The upper bound is kept at 0 or more so that the range
    // stays valid for an empty library.
    spin->setRange(-1, std::max(0, count - 1));
    auto* preview = new QLabel(row);
    preview->setObjectName(QStringLiteral("ImageRecep"));
    preview->setFixedSize(48, 48);
    preview->setFrameShape(QFrame::Box);
    layout->addWidget(spin);
    layout->addWidget(preview);
    layout->addStretch(1);
    FormOf(page)->addRow(QStringLiteral("Symbole :"), row);
    // Draws the symbol at a position, on grey for -1 and on the window's colour otherwise. Four
    // edges of the frame take one pixel each, so the picture is 46 by 46 in the 48 by 48 label. A
    // position outside the library leaves the background alone.
    auto draw = [symbols, count, preview](int n) {
        QPixmap picture(preview->size() - QSize(2, 2));
        picture.fill(n < 0 ? QColor(Qt::gray) : preview->palette().color(QPalette::Window));
        if (n >= 0 && n < count) {
            QPainter painter(&picture);
            symbols->Get(n).Draw(painter, picture.rect(), true, Qt::black);
        }
        preview->setPixmap(picture);
    };
    // The last accepted position is shared by the loader and the accept function below. Both are
    // copied into callbacks that outlive this method, so a local variable would not do.
    auto last = std::make_shared<int>(0);
    TPreferencesAfr* a = &FModel.EditRec().PreferencesAfr;
    // The stored symbol is the one whose name, read as a number, is the stored value.
    FLoaders.push_back([symbols, count, spin, last, a, draw] {
        int n = 0;
        // The first match wins, and no match shows position 0. The conversion gives 0 for a name
        // that is not a number, so `number` must be tested too: otherwise a name like "ABC" would
        // match a stored 0.
        for (int i = 0; i < count; ++i)
            if (bool number = false; symbols->Get(i).FName.toInt(&number) == a->AlternateSymbAfr && number) {
                n = i;
                break;
            }
        *last = n;
        // May send valueChanged, which the handler below ignores while loading, so showing the
        // stored symbol does not store it again.
        spin->setValue(n);
        draw(n);
    });
    // Turns the position asked for into one to show, redraws it and stores it. The step function
    // receives the last position with the new one, and a test that tells which library symbols are
    // receivers. With a result of -1 the stored symbol value is left as it was.
    auto accept = [this, symbols, count, spin, last, a, draw](int value) {
        const int n = StepReceiverSymbol(value, *last, count, [symbols](int i) {
            const TSymbole& s = symbols->Get(i);
            return IsReceiverSymbol(s.FsFnc, s.FGenre, s.FCompl);
        });
        *last = n;
        {
            // The stepper is set to the position really taken. Without the blocker that would send
            // valueChanged and run this function again from inside itself.
            const QSignalBlocker block(spin);
            spin->setValue(n);
        }
        draw(n);
        // The stored value is the symbol's name read as a number, else its number.
        if (n >= 0 && n < count)
            a->AlternateSymbAfr = symbols->Get(n).FName.isEmpty() ? uint8_t(n) : symbols->Get(n).Id();
        FModel.MarkModified();
    };
    connect(spin, &QSpinBox::valueChanged, this, [this, accept](int value) {
        if (!FLoading)
            accept(value);
    });
    // Turning the replacement on while no symbol is shown asks for position 0, so that the option
    // does not stay on without a choice. Turning it off leaves the chosen symbol in place.
    connect(replace, &QCheckBox::toggled, this, [this, spin, accept](bool on) {
        if (!FLoading && on && spin->value() < 0)
            accept(0);
    });
    // The preview is dimmed while the replacement is off, but the stepper depends on the library
    // alone and can be used before the box is checked.
    FStates.push_back([spin, preview, replace, count] {
        preview->setEnabled(replace->isChecked());
        spin->setEnabled(count > 0);
    });
}

// ---- Couleurs, Couleurs des circuits

void TPrefsForm::BuildColourPages()
{
    // These colours belong to the main window's settings and not to the record, so the
    // sub-dialogs' snapshot does not cover them. The field macro copies this pointer into its two
    // functions, which therefore read and write the model's own values.
    TGlobalData* c = &FModel.EditMain().Colours;
    // Pages 9 and 10 are the positions of "Couleurs" and "Couleurs des circuits" in
    // PrefsPageCaptions.
    QWidget* page = AddPage(9);
    AddSection(page, QStringLiteral("Couleurs des cheminements"));
    Colour(page, QStringLiteral("Tronçons:"), "ColorChem", PREFS_FIELD(c->ColorChem));
    Colour(page, QStringLiteral("Itinéraire:"), "ColorItin", PREFS_FIELD(c->ColorItin));
    AddSection(page, QStringLiteral("Couleurs de la coordination Câble/Protection"));
    Colour(page, QStringLiteral("Zones à faible probabilités de court-circuit:"), "ColorFaibProb", PREFS_FIELD(c->ColorFaibProb));
    Colour(page, QStringLiteral("Zones à forte probabilités de court-circuit:"), "ColorFortProb", PREFS_FIELD(c->ColorFortProb));
    Colour(page, QStringLiteral("Protection:"), "ColorCoordProt", PREFS_FIELD(c->ColorCoordProt));
    AddSection(page, QStringLiteral("Couleurs des courbes de sélectivité"));
    Colour(page, QStringLiteral("Protection amont:"), "ColorSelAmont", PREFS_FIELD(c->ColorSelAmont));
    Colour(page, QStringLiteral("Protection aval:"), "ColorSelAval", PREFS_FIELD(c->ColorSelAval));
    Colour(page, QStringLiteral("Courbe collée:"), "ColorSelColler", PREFS_FIELD(c->ColorSelColler));
    AddSection(page, QStringLiteral("Couleurs des courbes de limitation"));
    Colour(page, QStringLiteral("Limite:"), "ColorLimitation", PREFS_FIELD(c->ColorLimitation));

    // The criteria below repeat captions such as "FORC:" and "IN:" for the non-conformity and the
    // optimisation groups. The object names tell them apart, so they must stay distinct.
    QWidget* states = AddPage(10);
    AddSection(states, QStringLiteral("Couleurs des circuits"));
    Colour(states, QStringLiteral("Conformes:"), "ColorEtat", PREFS_FIELD(c->ColorEtat));
    // The critical and safety row only for the standards that have such circuits.
    if (CriticalColoursShown(FModel.Context().codeNorme)) {
        Colour(states, QStringLiteral("Critiques conformes:"), "ColorEtatCritique", PREFS_FIELD(c->ColorEtatCritique));
        Colour(states, QStringLiteral("Sécurité conformes:"), "ColorEtatSecurite", PREFS_FIELD(c->ColorEtatSecurite));
    }
    Colour(states, QStringLiteral("Non conformes:"), "ColorNCFEtat", PREFS_FIELD(c->ColorNCFEtat));
    Colour(states, QStringLiteral("A recalculer:"), "ColorFEtat", PREFS_FIELD(c->ColorFEtat));
    AddSection(states, QStringLiteral("Critères de non conformité (NC)"));
    Colour(states, QStringLiteral("FORC:"), "ColorForc", PREFS_FIELD(c->ColorForc));
    Colour(states, QStringLiteral("IN:"), "ColorIN", PREFS_FIELD(c->ColorIN));
    Colour(states, QStringLiteral("CC:"), "ColorCC", PREFS_FIELD(c->ColorCC));
    Colour(states, QStringLiteral("CI:"), "ColorCI", PREFS_FIELD(c->ColorCI));
    Colour(states, QStringLiteral("ΔU:"), "ColorDU", PREFS_FIELD(c->ColorDU));
    Colour(states, QStringLiteral("Prot NC:"), "ColorProtNC", PREFS_FIELD(c->ColorProtNC));
    Colour(states, QStringLiteral("+1NC:"), "Color1NC", PREFS_FIELD(c->Color1NC));
    Colour(states, QStringLiteral("Non calculé:"), "ColorNcalc", PREFS_FIELD(c->ColorNcalc));
    Colour(states, QStringLiteral("Conforme:"), "ColorConfNC", PREFS_FIELD(c->ColorConfNC));
    AddSection(states, QStringLiteral("Critères d'optimisation (OP)"));
    Colour(states, QStringLiteral("FORC:"), "ColorForcOp", PREFS_FIELD(c->ColorForcOp));
    Colour(states, QStringLiteral("IN:"), "ColorInOp", PREFS_FIELD(c->ColorInOp));
    Colour(states, QStringLiteral("CC:"), "ColorCcOp", PREFS_FIELD(c->ColorCcOp));
    Colour(states, QStringLiteral("CI:"), "ColorCiOp", PREFS_FIELD(c->ColorCiOp));
    Colour(states, QStringLiteral("ΔU:"), "ColorDuOp", PREFS_FIELD(c->ColorDuOp));
    Colour(states, QStringLiteral("MINI:"), "ColorMiniOp", PREFS_FIELD(c->ColorMiniOp));
    Colour(states, QStringLiteral("+1OP:"), "Color1Op", PREFS_FIELD(c->Color1Op));
    Colour(states, QStringLiteral("Non calculé:"), "ColorNcalcOp", PREFS_FIELD(c->ColorNcalcOp));
    Colour(states, QStringLiteral("Non conforme:"), "ColorNconfOp", PREFS_FIELD(c->ColorNconfOp));
    AddSection(states, QStringLiteral("Sélectivité"));
    Colour(states, QStringLiteral("Totale"), "ColorIKTHTotalop", PREFS_FIELD(c->ColorIKTHTotalOp));
    Colour(states, QStringLiteral("Partielle"), "ColorIKTHPartialOp", PREFS_FIELD(c->ColorIKTHPartialOp));
    Colour(states, QStringLiteral("Nulle"), "ColorIKTHNullOp", PREFS_FIELD(c->ColorIKTHNullOp));
    AddSection(states, QStringLiteral("Sélectivité différentielle"));
    Colour(states, QStringLiteral("Totale"), "ColorDifferentialTotalOp", PREFS_FIELD(c->ColorDifferentialTotalOp));
    Colour(states, QStringLiteral("Partielle"), "ColorDifferentialPartialOp", PREFS_FIELD(c->ColorDifferentialPartialOp));
    Colour(states, QStringLiteral("Nulle"), "ColorDifferentialNullOp", PREFS_FIELD(c->ColorDifferentialNullOp));
    Colour(states, QStringLiteral("Non applicable"), "ColorDifferentialNotApplicableOp",
           PREFS_FIELD(c->ColorDifferentialNotapplicableOp));
}

// ---- Valeurs par défaut

void TPrefsForm::BuildDefaultsPage()
{
    TPrefsFormModel& m = FModel;
    QWidget* page = AddPage(kPrefsPageDefValues);
    // Points into the record; the handlers below change it and then load the page again, since the
    // standard, the maker, the family and the CPR class each decide what other boxes show.
    TOptDefValues* v = &m.EditRec().PreferencesAfr.OptDefValues;
    // Shows descriptions but carries the standard's name as item data, and the name is what gets
    // stored. A standard without a description shows its name.
    auto* norme = new QComboBox(page);
    norme->setObjectName(QStringLiteral("dxImageNorme"));
    for (int i = 0; i < FSources.standardNames.size(); ++i)
        norme->addItem(i < FSources.standardDescriptions.size() ? FSources.standardDescriptions.at(i)
                                                                : FSources.standardNames.at(i),
                       FSources.standardNames.at(i));
    FormOf(page)->addRow(QStringLiteral("Norme:"), norme);
    FLoaders.push_back([&m, norme] {
        // The fixed-string match ignores letter case. A standard that is not in the list gives -1
        // and leaves the box without a selection.
        norme->setCurrentIndex(norme->findData(m.Main().DefaultNorme, Qt::UserRole, Qt::MatchFixedString));
        // A project's standard is the project's own.
        norme->setEnabled(!m.Context().hasProject);
    });
    // activated is sent for a choice made by the user and not for setCurrentIndex, so the loader
    // above does not come back through this handler.
    connect(norme, &QComboBox::activated, this, [this, norme](int index) {
        if (FLoading || index < 0)
            return;
        // Kept with the main window's values; AcceptDefaultStandard hands it to the settings on
        // OK.
        FModel.EditMain().DefaultNorme = norme->itemData(index).toString();
        FModel.MarkModified();
        // The installation methods follow the standard.
        Load();
    });
    Text(page, QStringLiteral("Indice de révision:"), "dxIndice", 4, [&m] { return m.Main().DefaultIndice; },
         [&m](const QString& s) { m.EditMain().DefaultIndice = s; });
    auto* maker = new QComboBox(page);
    maker->setObjectName(QStringLiteral("dxDBFabCable"));
    maker->addItems(FSources.cableMakers);
    FormOf(page)->addRow(QStringLiteral("Fabricant de câbles:"), maker);
    auto* family = new QComboBox(page);
    family->setObjectName(QStringLiteral("dxDBFicCable"));
    FormOf(page)->addRow(QStringLiteral("Famille de câbles:"), family);
    // The maker is shown first because the family list is built from it. The list is emptied and
    // filled again at each load, and a stored family missing from it leaves the box without a
    // selection.
    FLoaders.push_back([this, v, maker, family] {
        maker->setCurrentIndex(maker->findText(v->DefaultConstructeurCable.text(), Qt::MatchFixedString));
        family->clear();
        if (FSources.cableFamilies)
            family->addItems(FSources.cableFamilies(v->DefaultConstructeurCable.text()));
        family->setCurrentIndex(family->findText(v->DefaultCable.text()));
    });
    connect(maker, &QComboBox::activated, this, [this, v, maker](int index) {
        if (FLoading || index < 0)
            return;
        // The maker is written before the families are compared, so the CPR class worked out below
        // sees the new maker together with the new family.
        v->DefaultConstructeurCable.setText(maker->itemText(index));
        // A family the new maker does not make gives way to its first.
        const QStringList families =
            FSources.cableFamilies ? FSources.cableFamilies(maker->itemText(index)) : QStringList();
        // A family that the new maker also offers is kept with its CPR class. When the maker has
        // no families at all, the stored family stays too.
        if (!families.isEmpty() && !families.contains(v->DefaultCable.text())) {
            v->DefaultCable.setText(families.first());
            CprClassAfterFamily(*v, FSources.cpr);
        }
        FModel.MarkModified();
        Load();
    });
    connect(family, &QComboBox::activated, this, [this, v, family](int index) {
        if (FLoading || index < 0)
            return;
        v->DefaultCable.setText(family->itemText(index));
        // Has to follow the line above, since the class is derived from the family now in the
        // record.
        CprClassAfterFamily(*v, FSources.cpr);
        FModel.MarkModified();
        Load();
    });
    // The CPR class of new circuits, and whether it is forced (the box can
    // only be unchecked, which gives back the catalogue's class).
    auto* cpr = new QComboBox(page);
    cpr->setObjectName(QStringLiteral("dxClasse"));
    // The position in the list is the class code; it is also stored as item data, which the loader
    // searches and the handler reads.
    const QStringList& classes = CprClassLabels();
    for (int code = 0; code < classes.size(); ++code)
        cpr->addItem(classes.at(code), code);
    auto* forced = new QCheckBox(page);
    forced->setObjectName(QStringLiteral("dxClasseForce"));
    forced->setToolTip(QStringLiteral("Forçage de la classe CPR"));
    auto* cprRow = new QWidget(page);
    auto* cprLayout = new QHBoxLayout(cprRow);
    cprLayout->setContentsMargins(0, 0, 0, 0);
    cprLayout->addWidget(cpr, 1);
    cprLayout->addWidget(forced);
    FormOf(page)->addRow(QStringLiteral("Classe CPR:"), cprRow);
    FLoaders.push_back([v, cpr, forced] {
        // A code that is not in the list shows the first class, but the record keeps its value
        // until the user chooses one.
        cpr->setCurrentIndex(std::max(0, cpr->findData(int(v->DefaultCodeCPRCable))));
        forced->setChecked(v->CodeCPRCableForce);
        // The box can be used only while the class is forced. Choosing a class in the list is the
        // way to force one, and the load after that choice updates this box.
        forced->setEnabled(v->CodeCPRCableForce);
    });
    connect(cpr, &QComboBox::activated, this, [this, v, cpr](int index) {
        if (FLoading || index < 0)
            return;
        // The rule function receives the catalogue with the chosen code and updates the record, so
        // the forced flag must be read again by the load that follows.
        CprClassChosen(*v, uint8_t(cpr->itemData(index).toInt()), FSources.cpr);
        FModel.MarkModified();
        Load();
    });
    // clicked is sent for the user's action and not for setChecked, so showing a stored state does
    // not give up a forced class. Checking the box is ignored.
    connect(forced, &QCheckBox::clicked, this, [this, v](bool checked) {
        if (FLoading || checked)
            return;
        CprClassForcedOff(*v, FSources.cpr);
        FModel.MarkModified();
        Load();
    });
    // The installation methods of the standard shown.
    auto* method = new QComboBox(page);
    method->setObjectName(QStringLiteral("dxDBMdP"));
    FormOf(page)->addRow(QStringLiteral("Mode de pose:"), method);
    FLoaders.push_back([this, v, method] {
        method->clear();
        if (FSources.installationMethods) {
            // The list follows the default standard held in the model, which is why choosing a
            // standard ends with a load.
            const auto [codes, descriptions] = FSources.installationMethods(FModel.Main().DefaultNorme);
            // A mask of 0 hides nothing, so a method with a description shows it after its code.
            const QStringList items = InstallationMethodItems(codes, descriptions, 0);
            for (int i = 0; i < codes.size(); ++i)
                method->addItem(items.at(i), codes.at(i));
        }
        int current = method->findData(v->DefaultMdp.text().trimmed());
        // A stored method that the standard does not offer is added as an item of its own. The
        // user still sees it, and it is not replaced unless another one is chosen. An empty value
        // leaves the box without a selection.
        if (current < 0 && !v->DefaultMdp.text().isEmpty()) {
            method->addItem(v->DefaultMdp.text(), v->DefaultMdp.text());
            current = method->count() - 1;
        }
        method->setCurrentIndex(current);
    });
    connect(method, &QComboBox::activated, this, [this, v, method](int index) {
        if (FLoading || index < 0)
            return;
        // Stores the code from the item data and not the text shown, cut to 3 characters. No other
        // box depends on it, so no load follows.
        v->DefaultMdp.setText(method->itemData(index).toString().left(3));
        FModel.MarkModified();
    });
}

// ---- Répertoires

void TPrefsForm::BuildFolderPage()
{
    // One line of the page: the folder's tag, the object name, the label, and a hint that serves
    // both as tooltip and as title of the folder dialog.
    struct Row {
        TPrefsFolder tag;
        const char* name;
        const char* label;
        const char* hint;
    };
    // The tag is the index into the model's Folders, so the rows may be put in another order
    // without touching the values. The texts are plain UTF-8 literals, hence the fromUtf8 calls
    // below.
    static const Row rows[] = {
        {TPrefsFolder::Base, "DEdtRepBD", "Base de données:", "Répertoire de la base de données"},
        {TPrefsFolder::Cfg, "DEdtRepCFG", "Configuration:", "Répertoire des fichiers de configuration"},
        {TPrefsFolder::Folios, "DEdtRepFOLIOS", "Fonds de Folios:", "Répertoire des fonds de folios"},
        {TPrefsFolder::Labels, "DEdtRepLABELS", "Logos et tampons:", "Répertoire des logos et tampons"},
        {TPrefsFolder::Afr, "DEdtRepAFR", "Affaires:", "Répertoire des affaires"},
        {TPrefsFolder::SchFerlan, "DEdtRepSchFer", "Schéma-type Pravelo :", "Répertoire des schémas"},
        {TPrefsFolder::SchUser, "DEdtRepSchUser", "Schéma-type utilisateur:", "Répertoire des schémas"},
        {TPrefsFolder::UserDocs, "DEdtRepUserDocs", "Documents utilisateur:", "Répertoire des documents annexes"},
    };
    QWidget* page = AddPage(kPrefsPageFolders);
    for (const Row& r : rows) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(r.name));
        edit->setMaxLength(260);
        edit->setToolTip(QString::fromUtf8(r.hint));
        FormOf(page)->addRow(QString::fromUtf8(r.label), edit);
        // Copied so that the callbacks hold the tag itself and not a reference to the loop's
        // variable.
        const TPrefsFolder tag = r.tag;
        FLoaders.push_back([this, edit, tag] {
            edit->setText(FModel.Main().Folders[int(tag)]);
            // The database and configuration folders cannot be changed while a project is open;
            // the other fields stay editable.
            if (tag == TPrefsFolder::Base || tag == TPrefsFolder::Cfg)
                edit->setEnabled(FModel.BaseAndCfgFoldersEnabled());
        });
        // The model decides whether the text counts: a shortened path or the same folder in other
        // letter case is not stored and marks no change.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, tag] {
            if (!FLoading)
                FModel.LeaveFolder(tag, edit->text());
        });
        auto* browse = new QPushButton(QStringLiteral("..."), page);
        browse->setObjectName(QLatin1String(r.name) + QStringLiteral("Btn"));
        FormOf(page)->addRow(QString(), browse);
        // Locked together with its field, otherwise the button would still allow a change of the
        // two protected folders.
        FLoaders.push_back([this, browse, tag] {
            if (tag == TPrefsFolder::Base || tag == TPrefsFolder::Cfg)
                browse->setEnabled(FModel.BaseAndCfgFoldersEnabled());
        });
        const QString hint = QString::fromUtf8(r.hint);
        connect(browse, &QPushButton::clicked, this, [this, tag, hint] {
            QString start = FModel.Main().Folders[int(tag)];
            // Trailing separators are removed for the dialog's start folder, so "D:/conf/" opens
            // as "D:/conf". The size test keeps a lone "/" from becoming empty.
            while (start.size() > 1 && (start.endsWith(QLatin1Char('/')) || start.endsWith(QLatin1Char('\\'))))
                start.chop(1);
            // A cancelled dialog gives an empty path, which the model takes as no change.
            BrowseFolderTo(tag, platform::GetExistingDirectory(this, hint, start));
        });
    }
}

void TPrefsForm::BrowseFolderTo(TPrefsFolder tag, const QString& chosen)
{
    QString refusal;
    // False covers three cases: nothing chosen, the same folder again, or a refusal. Only the last
    // fills `refusal` and shows a message; in none of them are the editors loaded again.
    if (!FModel.BrowseFolder(tag, chosen, FSources.folderValid, refusal)) {
        if (!refusal.isEmpty())
            MessageDlgEx(refusal, mtError, mbOK, 0, this);
        return;
    }
    if (tag == TPrefsFolder::Cfg) {
        // The preferences of the new configuration, else it gets the current settings file.
        const QString folder = FModel.Main().Folders[int(TPrefsFolder::Cfg)];
        // The callback fills a copy, so a reading that fails leaves the record being edited as it
        // was.
        TPreferencesGlobal rec = FModel.Rec();
        if (FSources.configPreferences && FSources.configPreferences(folder, rec)) {
            // Only the project preferences and the calculation options come from the new
            // configuration; the user's own preferences stay. The parts are assigned in place, so
            // the pointers held by the editors remain valid.
            FModel.EditRec().PreferencesAfr = rec.PreferencesAfr;
            FModel.EditRec().PreferencesCalc = rec.PreferencesCalc;
        } else if (!FSources.currentSettingsFile.isEmpty()) {
            // Reached when the chosen folder has no stored preferences; the record keeps its
            // values in that case.
            GiveSettingsFileTo(folder, FSources.currentSettingsFile);
        }
    }
    // Shows the folder as the model kept it, with the separator added for the configuration, and
    // whatever preferences came with it.
    Load();
}

} // namespace fer
