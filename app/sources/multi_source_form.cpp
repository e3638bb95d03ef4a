/*
 * Builds and runs the dialog that picks where a new project's supplies come from. Each choice in a
 * list is read at once into the entries object, which overwrites the open project's upstream
 * record; the constructor therefore keeps a copy and the destructor puts it back. The create
 * button follows the normal supply's data alone, the backup being optional. On OK the merges are
 * done first, then the entries move to the caller, so they outlive the dialog.
 */
#include "sources/multi_source_form.h"

#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/form_help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

std::function<bool(TMultiSourceFrm& form)> ExecMultiSourceFrm;

namespace {

// Both shown in the list and compared with the chosen text, so the two uses must share this
// constant.
const QString kAucun = QStringLiteral("(aucun)");
const QString kFusion = QStringLiteral("Fusionner les données de l'arrivée N avec celles de l'arrivée S pour former un "
                                       "tableau NS dans la nouvelle affaire");

} // namespace

TMultiSourceFrm::TMultiSourceFrm(TProjectDocument& doc, QWidget* parent) : QDialog(parent), FCurDoc(doc)
{
    setObjectName(QStringLiteral("MultiSourceFrm"));
    setWindowTitle(QStringLiteral("Création affaire"));
    // The project's upstream record, given back when the dialog goes.
    DataAmont = doc.FRecFer.Amont;
    // Must come after the copy above: the entries work directly on this project, and their
    // SetCurTab replaces its upstream record.
    NouvelleAffaire = std::make_unique<TSourcesNouvelleAffaire>(doc);

    auto* l = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Création d'une affaire à partir d'un point "));
    titre->setObjectName(QStringLiteral("Label4"));
    l->addWidget(titre);
    auto* g = new QGridLayout;
    auto* label1 = new QLabel(QStringLiteral("Tableau origine de la source normale:"));
    label1->setObjectName(QStringLiteral("Label1"));
    FPickEdit1 = new QComboBox;
    FPickEdit1->setObjectName(QStringLiteral("dxPickEdit1"));
    FCheckEdit1 = new QCheckBox(kFusion);
    FCheckEdit1->setObjectName(QStringLiteral("dxCheckEdit1"));
    FLabel2 = new QLabel(QStringLiteral("Tableau origine de la source secours:"));
    FLabel2->setObjectName(QStringLiteral("Label2"));
    FPickEdit2 = new QComboBox;
    FPickEdit2->setObjectName(QStringLiteral("dxPickEdit2"));
    FCheckEdit2 = new QCheckBox(kFusion);
    FCheckEdit2->setObjectName(QStringLiteral("dxCheckEdit2"));
    FLabel3 = new QLabel(QStringLiteral("Nature de la source de la nouvelle affaire:"));
    FLabel3->setObjectName(QStringLiteral("Label3"));
    FImageEdit1 = new QComboBox;
    FImageEdit1->setObjectName(QStringLiteral("dxImageEdit1"));
    g->addWidget(label1, 0, 0);
    g->addWidget(FPickEdit1, 0, 1);
    g->addWidget(FCheckEdit1, 1, 0, 1, 2);
    g->addWidget(FLabel2, 2, 0);
    g->addWidget(FPickEdit2, 2, 1);
    g->addWidget(FCheckEdit2, 3, 0, 1, 2);
    g->addWidget(FLabel3, 4, 0);
    g->addWidget(FImageEdit1, 4, 1);
    l->addLayout(g);
    auto* boutons = new QHBoxLayout;
    auto* aide = new QPushButton(QStringLiteral("Aide"));
    aide->setObjectName(QStringLiteral("BtnAide"));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"));
    annuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnCreer = new QPushButton(QStringLiteral("Créer l'affaire"));
    FBtnCreer->setObjectName(QStringLiteral("ActCreationAffaire"));
    FBtnCreer->setDefault(true);
    boutons->addWidget(aide);
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addWidget(FBtnCreer);
    l->addLayout(boutons);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    BindHelp(*this, aide, kHelpContext);
    connect(FBtnCreer, &QPushButton::clicked, this, [this] { ActCreationAffaireExecute(); });

    // The candidates; the project's current distribution chosen when it is one.
    FCheckEdit1->setEnabled(false);
    FCheckEdit2->setEnabled(false);
    const QString liste = NouvelleAffaire->SourceNormale->FTabsForSource;
    // Splitting an empty string would give one empty entry, hence a blank candidate in both lists.
    const QStringList candidats = liste.isEmpty() ? QStringList() : liste.split(QLatin1Char('\r'));
    FPickEdit1->addItems(candidats);
    FPickEdit2->addItem(kAucun);
    FPickEdit2->addItems(candidats);
    // Filling an empty combo box selects its first entry, which would show a board that was never
    // read. The signals are connected further down, so the current distribution is read by an
    // explicit SetCurTab instead.
    FPickEdit1->setCurrentIndex(-1);
    const QString courante = doc.FCurDistrib.FName;
    if (candidats.contains(courante)) {
        FPickEdit1->setCurrentText(courante);
        NouvelleAffaire->SourceNormale->SetCurTab(courante);
        FCheckEdit1->setEnabled(NouvelleAffaire->SourceNormale->FSecoursDisponible);
    }
    FPickEdit2->setCurrentIndex(0);
    connect(FPickEdit1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        NouvelleAffaire->SourceNormale->SetCurTab(t);
        // Disabling the box does not untick it: a merge ticked for one board stays set after
        // moving to another without a backup side, and CreationAffaire then ignores it.
        FCheckEdit1->setEnabled(NouvelleAffaire->SourceNormale->FSecoursDisponible);
        ActCreationAffaireUpdate();
    });
    connect(FPickEdit2, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // "(aucun)" reads nothing: the new project has no backup supply.
        NouvelleAffaire->SourceSecours->SetCurTab(t == kAucun ? QString() : t);
        FCheckEdit2->setEnabled(NouvelleAffaire->SourceSecours->FSecoursDisponible);
        ActCreationAffaireUpdate();
    });
    connect(FCheckEdit1, &QCheckBox::toggled, this,
            [this](bool on) { NouvelleAffaire->SourceNormale->FFusionNormalSecours = on; });
    connect(FCheckEdit2, &QCheckBox::toggled, this,
            [this](bool on) { NouvelleAffaire->SourceSecours->FFusionNormalSecours = on; });

    // The nature of the new supplies: a battery's project stays on batteries.
    const TSourceData* normale = doc.SourceNormale();
    // Nature 8 is fixed here: the list is disabled on its third entry, index 2. The hidden backup
    // list stays on "(aucun)", so no backup supply can be made.
    if (normale && normale->FData.NatSource == 8) {
        FLabel2->hide();
        FPickEdit2->hide();
        FCheckEdit2->hide();
        FLabel3->setEnabled(false);
        FImageEdit1->setEnabled(false);
        FImageEdit1->addItem(QStringLiteral("Tableau par Ik"), 3);
        FImageEdit1->addItem(QStringLiteral("Tableau par R et X"), 4);
        FImageEdit1->addItem(QStringLiteral("Batterie-Accus"), 8);
        FImageEdit1->setCurrentIndex(2);
        NouvelleAffaire->NewAffNatSource = 8;
    } else {
        FImageEdit1->addItem(QStringLiteral("Tableau par Ik"), 3);
        FImageEdit1->addItem(QStringLiteral("Tableau par R et X"), 4);
        FImageEdit1->setCurrentIndex(0);
        // Set by hand, as the index signal is not connected yet.
        NouvelleAffaire->NewAffNatSource = 3;
    }
    connect(FImageEdit1, &QComboBox::currentIndexChanged, this, [this](int) {
        // The nature is the entry's data, not its position: "Tableau par R et X" is at index 1 but
        // gives 4.
        NouvelleAffaire->NewAffNatSource = uint8_t(FImageEdit1->currentData().toInt());
    });
    ActCreationAffaireUpdate();
}

TMultiSourceFrm::~TMultiSourceFrm()
{
    // The current project is left as it was.
    FCurDoc.FRecFer.Amont = DataAmont;
    // Same order as when a distribution is read: the record first, then MajAmont. This runs after
    // OK and Cancel alike.
    FCurDoc.MajAmont(nullptr, false);
}

void TMultiSourceFrm::ActCreationAffaireUpdate()
{
    // The entries are null once TakeNouvelleAffaire has moved them out.
    FBtnCreer->setEnabled(NouvelleAffaire && NouvelleAffaire->SourceNormale->FDonTabOk);
}

void TMultiSourceFrm::ActCreationAffaireExecute()
{
    // Tested again because this method is public and can be called without going through the
    // button.
    if (!NouvelleAffaire || !NouvelleAffaire->SourceNormale->FDonTabOk)
        return;
    // Merged before accepting, so the caller receives finished data and Cancel leaves the entries
    // unmerged.
    NouvelleAffaire->CreationAffaire();
    accept();
}

std::unique_ptr<TSourcesNouvelleAffaire> ChoisitSourcesNouvelleAffaire(TProjectDocument& doc, QWidget* parent)
{
    // A local dialog, so the project's upstream record is already restored when the caller gets
    // the entries. These still refer to doc, which must outlive them.
    TMultiSourceFrm form(doc, parent);
    const bool ok = ExecMultiSourceFrm ? ExecMultiSourceFrm(form) : platform::ExecDialog(form) == QDialog::Accepted;
    // A replacement run that returns true without having accepted the dialog also yields null.
    return ok && form.result() == QDialog::Accepted ? form.TakeNouvelleAffaire() : nullptr;
}

} // namespace fer
