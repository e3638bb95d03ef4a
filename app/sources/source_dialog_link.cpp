// The group "Liaison" of the "Source" page: the kind of link and its cable
// mode, its length, the core metal ("Ame:", or the busbar trunking's
// "Métal:"), the installation method or the trunking's arrangement with the
// standard's documentation, the cable's manufacturer, the trunking's
// manufacturer, the family or the trunking's reference with its forcing,
// the cable's fire class and fire safety.
#include "sources/source_dialog.h"

#include "catalogues/cpr_classes.h"
#include "sources/source_dialog_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

namespace fer {

// Builds the rows describing the link, then fills and shows them from the model. BuildLiaison
// creates the widgets and connects part of them; a handler that changes a value does nothing
// before FInitialized, writes to the model and has the whole dialog redrawn, so the screen follows
// what the model kept. AfficheLiaison copies the record into the widgets without triggering those
// handlers. AfficheLignesLiaison then settles which widgets sharing a row are visible. The help
// buttons open their files through this replaceable function and do nothing when it is empty.
std::function<void(const QString& fichier)> OuvreAideSource = [](const QString& fichier) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(fichier));
};

namespace {

// A class's code is its position in the label list, so the third label has code 2. Reordering the
// labels would change the meaning of the codes already recorded.
std::vector<TValeurListe> ClassesCPR()
{
    std::vector<TValeurListe> l;
    const QStringList& libelles = CprClassLabels();
    for (int code = 0; code < libelles.size(); ++code)
        l.push_back({code, libelles.at(code)});
    return l;
}

} // namespace

// Creates the rows from top to bottom, which fixes their order in the form. Widgets without a
// member are found later by object name, so these names must agree with the ones used in the two
// display methods.
void TGenForm::BuildLiaison(QFormLayout* f)
{
    using genform::NouvelleRangee;
    FLiaison = Ligne(f, new QComboBox, QStringLiteral("dxLiaisonTrTGBT"), QStringLiteral("Type:"));
    FCabMode = Ligne(f, new QComboBox, QStringLiteral("dxCabMode"), QStringLiteral("Mode de pose:"));
    FLongueur = Ligne(f, new QSpinBox, QStringLiteral("dxLTrTGBT"), QStringLiteral("Longueur:"));
    FLongueur->setRange(0, 255);
    FLongueur->setSuffix(QStringLiteral(" m"));
    FAmeLiaison = Ligne(f, new QComboBox, QStringLiteral("dxAmeLiaison"), QStringLiteral("Ame:"), QStringLiteral("LblAme"));

    // The installation method of a cable, or the arrangement of a busbar
    // trunking in its place, with the standard's documentation of the methods.
    QHBoxLayout* h = nullptr;
    // NouvelleRangee returns the row and gives its layout through h. The same variable serves the
    // later rows, so a row's widgets must be added before the next call replaces it.
    QWidget* pose = NouvelleRangee(QStringLiteral("PnlPoseG"), h);
    FPose = new QComboBox;
    FPose->setObjectName(QStringLiteral("dxPoseG"));
    FPose->setEditable(true);
    FPose->setInsertPolicy(QComboBox::NoInsert);
    FPose->lineEdit()->setMaxLength(3);
    FPoseKan = new QComboBox;
    FPoseKan->setObjectName(QStringLiteral("dxPoseKan"));
    // The method and the trunking's arrangement share one row and one label. This combo starts
    // hidden, so that the two are not shown side by side.
    FPoseKan->hide();
    auto* aide = new QToolButton;
    aide->setObjectName(QStringLiteral("dxPoseHelp"));
    aide->setText(QStringLiteral("?"));
    aide->setToolTip(QStringLiteral("Documentation des modes de pose de la norme"));
    h->addWidget(FPose, 1);
    h->addWidget(FPoseKan, 1);
    h->addWidget(aide);
    Ligne(f, pose, QStringLiteral("PnlPoseG"), QStringLiteral("Pose:"), QStringLiteral("LblPoseG"));

    auto* fabricant = Ligne(f, new QComboBox, QStringLiteral("dxDBFabCable"), QStringLiteral("Fabricant de câbles:"),
                            QStringLiteral("LblFabCable"));
    // The manufacturer is identified by a string in the item's data, where the other lists of this
    // group carry a number.
    connect(fabricant, &QComboBox::activated, this, [this, fabricant](int) {
        if (FInitialized) {
            FModel.SetFabricantCable(fabricant->currentData().toString());
            Affiche();
        }
    });
    {
        // The busbar trunking's catalogue file, by its manufacturer.
        QToolButton* bouton = nullptr;
        // The button exists once LigneFichier has filled the reference, so it can be connected
        // from here on.
        FFicCep = LigneFichier(f, QStringLiteral("MRUCep"), QStringLiteral("Constructeur canalisation:"),
                               QStringLiteral("LblMRUCep"), bouton);
        connect(bouton, &QToolButton::clicked, this, [this] { ChoixFichierCepClick(); });
        connect(FFicCep, &QComboBox::activated, this, [this](int i) { FichierCepSaisi(FFicCep->itemText(i)); });
        // Covers a name typed by hand. It also fires when the user leaves the field after choosing
        // in the list, a repeat that FichierCepSaisi ignores if the name is already the model's.
        connect(FFicCep->lineEdit(), &QLineEdit::editingFinished, this,
                [this] { FichierCepSaisi(FFicCep->currentText()); });
    }
    // The cable family, or the busbar trunking's reference with its forcing.
    QWidget* type = NouvelleRangee(QStringLiteral("PnlTypKanTr"), h);
    FType = new QComboBox;
    FType->setObjectName(QStringLiteral("dxTypKanTr"));
    FType->setEditable(true);
    FType->setInsertPolicy(QComboBox::NoInsert);
    FType->lineEdit()->setMaxLength(30);
    auto* typeForce = new QCheckBox(QStringLiteral("Forcé"));
    typeForce->setObjectName(QStringLiteral("dxTypKGforce"));
    h->addWidget(FType, 1);
    h->addWidget(typeForce);
    QHBoxLayout* lh = nullptr;
    // This container stands as the form row's label and holds two captions, one for a cable family
    // and one for a trunking reference. The stretch pushes the visible one against the field.
    QWidget* libelles = NouvelleRangee(QStringLiteral("PnlLblCana"), lh);
    auto* lblCana = new QLabel(QStringLiteral("Famille de câbles:"));
    lblCana->setObjectName(QStringLiteral("LblCana"));
    auto* lblRef = new QLabel(QStringLiteral("Référence:"));
    lblRef->setObjectName(QStringLiteral("LblRefCana"));
    lh->addStretch();
    lh->addWidget(lblCana);
    lh->addWidget(lblRef);
    f->addRow(libelles, type);

    // The cable's fire class: forced by the program when the manufacturer
    // does not make the family in it, the forcing released by the user.
    QWidget* classe = NouvelleRangee(QStringLiteral("PnlClasse"), h);
    FClasse = new QComboBox;
    FClasse->setObjectName(QStringLiteral("dxClasse"));
    FClasse->setToolTip(QStringLiteral("Classe CPR du câble"));
    FClasseForce = new QCheckBox(QStringLiteral("Forcé"));
    FClasseForce->setObjectName(QStringLiteral("dxClasseForce"));
    FClasseForce->setToolTip(QStringLiteral("Classe absente du catalogue du fabricant pour cette famille"));
    h->addWidget(FClasse, 1);
    h->addWidget(FClasseForce);
    Ligne(f, classe, QStringLiteral("PnlClasse"), QStringLiteral("Classe CPR:"), QStringLiteral("LblClasse"));

    QWidget* securite = NouvelleRangee(QStringLiteral("PnlFireSafety"), h);
    auto* incendie = new QCheckBox(QStringLiteral("Sécurité incendie"));
    incendie->setObjectName(QStringLiteral("dxFireSafety"));
    auto* aideIncendie = new QToolButton;
    aideIncendie->setObjectName(QStringLiteral("dxFireSafetyHelp"));
    aideIncendie->setText(QStringLiteral("..."));
    h->addWidget(incendie);
    h->addWidget(aideIncendie);
    h->addStretch();
    f->addRow(QString(), securite);

    connect(FAmeLiaison, &QComboBox::activated, this, [this](int) {
        if (FInitialized) {
            FModel.SetAmeLiaison(FAmeLiaison->currentData().toInt());
            Affiche();
        }
    });
    connect(FPoseKan, &QComboBox::activated, this, [this](int) {
        if (FInitialized) {
            FModel.SetPoseKan(FPoseKan->currentData().toInt());
            Affiche();
        }
    });
    // The file is asked of the model at each click, so the help follows the model's present state
    // and not the one at construction.
    connect(aide, &QToolButton::clicked, this, [this] {
        if (OuvreAideSource)
            OuvreAideSource(FModel.FichierAidePose());
    });
    // This signal is also emitted when code changes the box. AfficheLiaison must therefore block
    // it, or each refresh would write to the model and start another refresh.
    connect(typeForce, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetTypKGForce(on);
            Affiche();
        }
    });
    connect(FClasse, &QComboBox::activated, this, [this](int) {
        if (FInitialized) {
            FModel.SetClasseCPR(FClasse->currentData().toInt());
            Affiche();
        }
    });
    // Unlike toggled, clicked comes from the user's action and is not emitted by setChecked.
    connect(FClasseForce, &QCheckBox::clicked, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetClasseCPRForce(on);
            Affiche();
        }
    });
    connect(incendie, &QCheckBox::toggled, this, [this](bool on) {
        if (FInitialized) {
            FModel.SetFireSafety(on);
            Affiche();
        }
    });
    connect(aideIncendie, &QToolButton::clicked, this, [this] {
        if (OuvreAideSource)
            OuvreAideSource(FModel.FichierAideSecuriteIncendie());
    });
}

// Relists the choices and selects the recorded codes, then sets the boxes. Since handlers end in
// Affiche, it must be possible to run this at any time without setting them off.
void TGenForm::AfficheLiaison()
{
    const TRecSource& r = FModel.Record();
    genform::RemplitListe(FAmeLiaison, TGenFormModel::Metaux(), r.AmeLiaison);
    genform::RemplitListe(FPoseKan, TGenFormModel::PosesCanalisation(), r.PoseKan);
    genform::RemplitListe(FClasse, ClassesCPR(), r.CodeCPRCable);
    // Both values are converted to bool so that the two pairs have the same type, which the braced
    // list needs in a range loop.
    for (const auto& [nom, coche] : {std::pair{"dxTypKGforce", bool(r.TypKGForce)},
                                     std::pair{"dxFireSafety", bool(r.FireSafety)}}) {
        auto* box = findChild<QCheckBox*>(QLatin1String(nom));
        // The block lasts for one turn of the loop, so each box has its signals back as soon as it
        // is set.
        const QSignalBlocker quiet(box);
        box->setChecked(coche);
    }
    const QSignalBlocker quiet(FClasseForce);
    FClasseForce->setChecked(r.CodeCPRCableForce);
    // Only the program ticks the forcing: unticked, the box cannot be ticked.
    FClasseForce->setAttribute(Qt::WA_TransparentForMouseEvents, !r.CodeCPRCableForce);
    // Ignoring the mouse would still leave the keyboard: without this line the user could reach
    // the unticked box with Tab and tick it with the space bar.
    FClasseForce->setFocusPolicy(r.CodeCPRCableForce ? Qt::StrongFocus : Qt::NoFocus);
}

// Applies what the general layout cannot express by itself, where the visibility of one widget
// depends on another's. The layout's answers are read by object name.
void TGenForm::AfficheLignesLiaison(const genform::TMiseEnPage& m)
{
    const bool kan = m.Visible(QStringLiteral("dxPoseKan"));
    // The trunking wins if the layout shows both: kan is then true and methode false, so the
    // method's combo and its help button are hidden while the shared row stays visible.
    const bool methode = m.Visible(QStringLiteral("dxPoseG")) && !kan;
    // The trunking's arrangement takes the method's place.
    FPose->setVisible(methode);
    findChild<QWidget*>(QStringLiteral("dxPoseHelp"))->setVisible(methode);
    // The row goes when neither of its two uses applies; otherwise an empty panel would remain in
    // the form.
    findChild<QWidget*>(QStringLiteral("PnlPoseG"))->setVisible(methode || kan);
    // The trunking's manufacturer has its own row: its reference is labelled beside it.
    findChild<QWidget*>(QStringLiteral("LblCana"))->setVisible(!m.Visible(QStringLiteral("LblRefCana")));
}

} // namespace fer
