/*
 * Lets the user change the device-mark options, writing each choice into the caller's
 * TOptPrefixMateriel at the moment it is made. The dialogs hold that record by reference and keep
 * no copy, so it must outlive them and a cancel undoes nothing here. In the method dialog a click
 * updates the record first, then DBMethodeMommageChange reads the method back from it, asks the
 * caller's loader for the matching picture and shows it. Both dialogs restore their placement when
 * built and save it in done, whatever the result.
 */
#include "settings/marking_forms.h"

#include "controls/button_groups.h"
#include "controls/form_placement.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fer {

// The texts are the names handed to the picture loader, not captions. An empty result means that
// the method has no example, which the dialog treats differently from a picture that fails to
// load.
QString MarkingMethodPicture(TMethodeNommage method)
{
    switch (method) {
    case TMethodeNommage::mnRangCir: return QStringLiteral("Rang circuit");
    case TMethodeNommage::mnRangProt: return QStringLiteral("Rang protection");
    case TMethodeNommage::mnHierarchie: return QStringLiteral("Hierarchique");
    case TMethodeNommage::mnHierarchie1: return QStringLiteral("Hierarchique1");
    case TMethodeNommage::mnUniqueNum: return QStringLiteral("Rang appareil");
    default: return {};
    }
}

QPixmap MetafilePicture(const QByteArray& bytes)
{
    platform::TMetafile metafile;
    // The order matters: the size is read only once the bytes have loaded. A zero or negative size
    // is refused because it would give a null pixmap, on which no painter can work.
    if (bytes.isEmpty() || !metafile.LoadFromBytes(bytes) || metafile.IsEmpty() || metafile.Width() <= 0 ||
        metafile.Height() <= 0)
        return {};
    QPixmap picture(metafile.Width(), metafile.Height());
    // A new QPixmap has undefined content, so whatever the metafile does not draw would otherwise
    // show garbage.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    platform::PlayMetafile(painter, metafile, QRectF(0, 0, metafile.Width(), metafile.Height()));
    return picture;
}

namespace {

QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("BtnOK"));
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace

TMethodeReperageFrm::TMethodeReperageFrm(TOptPrefixMateriel& rec, const QStringList& methods,
                                         std::function<QPixmap(const QString&)> loadPicture, QWidget* parent)
    : QDialog(parent), FRec(rec), FLoadPicture(std::move(loadPicture))
{
    setObjectName(QStringLiteral("MethodeReperageFrm"));
    setWindowTitle(QStringLiteral("Méthodes de repérage des appareils"));
    auto* layout = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* choices = new QVBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Choix de la méthode de repérage des matériels:"), this));
    // The methods are the field's list of values, one button each.
    FMethods = new TRadioGroupEx(this);
    FMethods->setObjectName(QStringLiteral("DBMethodeMommage"));
    FMethods->SetWithBorder(false);
    // A button's index becomes the enum value, so the texts must come in enum order; cutting the
    // list at the enum's count keeps a surplus text from producing a value outside it.
    FMethods->SetItems(methods.mid(0, int(EnumTraits<TMethodeNommage>::count)));
    for (int i = 0; i < FMethods->ButtonCount(); ++i)
        FMethods->Button(i)->setObjectName(QStringLiteral("DBMethodeMommage%1").arg(i));
    // Done before OnClick is assigned, so showing the stored method cannot write to the record.
    FMethods->SetItemIndex(int(FRec.MethodeNommage));
    choices->addWidget(FMethods);
    choices->addStretch(1);
    body->addLayout(choices);
    FExample = new QScrollArea(this);
    FPicture = new QLabel(FExample);
    FPicture->setObjectName(QStringLiteral("ExamplePicture"));
    FExample->setWidget(FPicture);
    body->addWidget(FExample, 1);
    layout->addLayout(body, 1);
    layout->addWidget(OkCancel(this));
    // The record is updated first because DBMethodeMommageChange takes the method from it, not
    // from the buttons.
    FMethods->OnClick = [this](TButtonGroupEx* group) {
        FRec.MethodeNommage = TMethodeNommage(group->ItemIndex());
        DBMethodeMommageChange();
    };
    resize(700, 460);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("MethodeReperageFrm\\"), true);
    FPlacement->Restore();
    // Comes after Restore so that, if the first picture cannot be loaded, the fixed minimum size
    // is applied last and no restored size follows it.
    DBMethodeMommageChange();
}

// Defined here, where TFormPlacement is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TMethodeReperageFrm::~TMethodeReperageFrm() = default;

// Accept and reject both end here, so this one override covers OK and Annuler. The placement is
// saved while the dialog is still open, before QDialog::done hides it.
void TMethodeReperageFrm::done(int result)
{
    FPlacement->Save();
    QDialog::done(result);
}

void TMethodeReperageFrm::DBMethodeMommageChange()
{
    // 1. Pictures known to be missing: nothing to load.
    if (FImagesAbsentes)
        return;
    // 2. The example of the chosen value.
    FPicture->clear();
    const QString name = MarkingMethodPicture(FRec.MethodeNommage);
    // A method without an example only empties the panel; FImagesAbsentes stays false, so the next
    // method chosen can still show its picture.
    if (name.isEmpty()) {
        FPicture->resize(0, 0);
        return;
    }
    QPixmap picture;
    try {
        if (FLoadPicture)
            picture = FLoadPicture(name);
    } catch (...) {
        // An exception from the loader counts as a missing picture and does not leave the dialog.
        picture = QPixmap();
    }
    if (picture.isNull()) {
        // 3. Without its pictures the dialog stays usable, at its smallest and fixed.
        FImagesAbsentes = true;
        // Hidden before the size is computed, so the minimum no longer includes the panel. As
        // FImagesAbsentes is never reset, one failed load ends the examples for the life of this
        // dialog.
        FExample->hide();
        adjustSize();
        setFixedSize(minimumSizeHint());
        return;
    }
    // 4. The picture at its size; the panel scrolls.
    FPicture->setPixmap(picture);
    // The scroll area does not resize its widget by default, so the label must take the picture's
    // size itself for the scroll bars to appear.
    FPicture->resize(picture.size());
}

TOptCalculBorne::TOptCalculBorne(TOptPrefixMateriel& rec, QWidget* parent) : QDialog(parent), FRec(rec)
{
    setObjectName(QStringLiteral("BornesExForm"));
    setWindowTitle(QStringLiteral("Option de calcul des bornes"));
    auto* layout = new QVBoxLayout(this);
    auto* optimise = new QCheckBox(QStringLiteral("Optimisation des borniers, utiliser toutes les bornes"), this);
    optimise->setObjectName(QStringLiteral("ChkUsePrefixEx"));
    optimise->setChecked(FRec.OptimiserBornier);
    auto* force = new QCheckBox(QStringLiteral("Cocher la case de forçage des bornes après calcul"), this);
    force->setObjectName(QStringLiteral("dxDBCheckEdit1"));
    force->setChecked(FRec.ForcerBornesCalculees);
    layout->addWidget(optimise);
    layout->addWidget(force);
    layout->addWidget(OkCancel(this));
    // Connected after the boxes received their stored values, so FModified reports user changes
    // only. It stays true even when a box is put back to its first state.
    connect(optimise, &QCheckBox::toggled, this, [this](bool on) {
        FRec.OptimiserBornier = on;
        FModified = true;
    });
    connect(force, &QCheckBox::toggled, this, [this](bool on) {
        FRec.ForcerBornesCalculees = on;
        FModified = true;
    });
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("BornesExForm\\"), false);
    FPlacement->Restore();
}

TOptCalculBorne::~TOptCalculBorne() = default;

void TOptCalculBorne::done(int result)
{
    FPlacement->Save();
    QDialog::done(result);
}

} // namespace fer
