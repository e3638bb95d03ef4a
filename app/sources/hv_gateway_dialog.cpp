/*
 * Lets the user open an HV project file, shows its nodes as a tree and gives the caller the record
 * of the node picked. Opening a file builds the table source, then the gateway over it, then the
 * tree; each tree item carries its node's index, which later calls hand back to the gateway. The
 * OK button follows what the gateway says of the current item. The project's exchange journal
 * supplies the earlier files and the node to preselect, and receives a new entry on OK. The last
 * path taken outlives the dialog and is shared by the next ones.
 */
#include "sources/hv_gateway_dialog.h"

#include "document/project_document.h"
#include "exchange/exchange_history.h"
#include "exchange/forms/exchange_history_form.h"
#include "helpers/message_dialogs.h"
#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

namespace fer {

// Empty until someone assigns it, so a caller tests it first: calling an empty std::function
// throws.
std::function<bool(TFrmPasserelleHT& form)> ExecPasserelleHT;

namespace {

// The HV project last taken, for the next gateway of the session.
QString& DernierChemin()
{
    // Returned by reference so that callers can assign through it; the value belongs to the
    // process, not to one document or dialog.
    static QString chemin;
    return chemin;
}

// Item data role, set on column 0 only, holding the node's index in the gateway's Noeuds().
constexpr int kNoeudRole = Qt::UserRole + 1;

// The journal may give no list at all, which stays distinct from an empty list; callers test for
// both before taking back(). Names are expanded in place from their stored form.
std::optional<QStringList> FichiersImportes(TProjectDocument& doc)
{
    TGestionExchangeHistory& journal = TGestionExchangeHistory::Of(&doc);
    std::optional<QStringList> l = journal.ListeFichiers(IOTypes(TIOType::ioImportHT));
    if (l)
        for (QString& f : *l)
            f = journal.ExpandedFileName(f);
    return l;
}

} // namespace

// The end of the journal's list counts as the latest import; no list and an empty list both give
// an empty string.
QString DernierFichierImportHT(TProjectDocument& doc)
{
    const std::optional<QStringList> l = FichiersImportes(doc);
    return l && !l->isEmpty() ? l->back() : QString();
}

TFrmPasserelleHT::TFrmPasserelleHT(TProjectDocument& doc, const TMyRecHT& modele, QWidget* parent)
    : QDialog(parent), FDoc(doc), FModele(modele)
{
    setObjectName(QStringLiteral("FrmPasserelleHT"));
    setWindowTitle(QStringLiteral("Passerelle HT"));
    resize(760, 460);
    auto* l = new QVBoxLayout(this);
    auto* haut = new QHBoxLayout;
    haut->addWidget(new QLabel(QStringLiteral("Affaire Ferlan HT:")));
    FFichiers = new QComboBox;
    FFichiers->setObjectName(QStringLiteral("dxMRUEdit1"));
    FFichiers->setEditable(true);
    haut->addWidget(FFichiers, 1);
    auto* parcourir = new QToolButton;
    parcourir->setText(QStringLiteral("..."));
    haut->addWidget(parcourir);
    l->addLayout(haut);
    FArbre = new QTreeWidget;
    FArbre->setObjectName(QStringLiteral("dxTreeListHT"));
    FArbre->setHeaderLabels({QStringLiteral("Arborescence"), QStringLiteral("Tension de service"),
                             QStringLiteral("Tension à vide"), QStringLiteral("Pu"), QStringLiteral("Ukr"),
                             QStringLiteral("S.L.T."), QStringLiteral("Couplage"), QStringLiteral("Pertes")});
    l->addWidget(FArbre, 1);
    auto* bas = new QHBoxLayout;
    FBtnHistory = new QPushButton(QStringLiteral("Historique des importations..."));
    FBtnHistory->setObjectName(QStringLiteral("BtnHistory"));
    bas->addWidget(FBtnHistory);
    bas->addStretch();
    FBtnOK = new QPushButton(QStringLiteral("OK"));
    FBtnOK->setObjectName(QStringLiteral("BtnOK"));
    FBtnOK->setEnabled(false);
    FBtnOK->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"));
    annuler->setObjectName(QStringLiteral("BtnCancel"));
    bas->addWidget(FBtnOK);
    bas->addWidget(annuler);
    l->addLayout(bas);

    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FArbre, &QTreeWidget::currentItemChanged, this, [this] { MajBtnOK(); });
    // The button's state is refreshed first, so a double click acts as OK only on a node that can
    // be imported.
    connect(FArbre, &QTreeWidget::itemDoubleClicked, this, [this] {
        MajBtnOK();
        if (FBtnOK->isEnabled())
            BtnOKClick();
    });
    // Expanding a child emits this same signal for that child, so opening one configuration
    // unfolds its whole subtree, level after level.
    connect(FArbre, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i)
            item->child(i)->setExpanded(true);
    });
    connect(parcourir, &QToolButton::clicked, this, [this] {
        const QString f = platform::GetOpenFileName(
            this, QString(), QFileInfo(DernierChemin().isEmpty() ? FFichier : DernierChemin()).absolutePath(),
            QStringLiteral("Tous fichiers d'importation Ferlan HT (*.fht *.mdb);;Fichiers d'importation Ferlan HT (*.fht)"));
        if (!f.isEmpty()) {
            FFichiers->setCurrentText(f);
            OuvrirAffaireHT(f);
        }
    });
    // The activated signal comes from a choice by the user, not from setCurrentText, so the places
    // that set the text by code do not reopen a file.
    connect(FFichiers, &QComboBox::activated, this, [this](int) { OuvrirAffaireHT(FFichiers->currentText()); });
    connect(FBtnHistory, &QPushButton::clicked, this, [this] {
        ShowExchangeHistory(this, TGestionExchangeHistory::Of(&FDoc), TIOType::ioImportHT);
    });
    // The projects imported before; the last one opened.
    const std::optional<QStringList> anciens = FichiersImportes(doc);
    FBtnHistory->setEnabled(anciens && !anciens->isEmpty());
    if (anciens && !anciens->isEmpty()) {
        // Inserting at the top reverses the list: A, B, C is shown as C, B, A. A path already
        // present is not added twice.
        for (const QString& f : *anciens)
            if (FFichiers->findText(f) < 0)
                FFichiers->insertItem(0, f);
        // Only the text is set here; the tree stays empty until a file is opened through
        // OuvrirAffaireHT.
        FFichiers->setCurrentText(anciens->back());
        DernierChemin() = anciens->back();
    }
    // Entering the file box gives back the last project taken.
    FFichiers->installEventFilter(this);
    if (FFichiers->lineEdit())
        FFichiers->lineEdit()->installEventFilter(this);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("FrmPasserelleHT\\"), true);
    FPlacement->Restore();
}

// Replaces whatever the box shows when focus enters and the text differs from the remembered path.
// The event is then passed on, so focus handling goes on as usual.
bool TFrmPasserelleHT::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == FFichiers || watched == FFichiers->lineEdit()) &&
        !DernierChemin().isEmpty() && FFichiers->currentText() != DernierChemin())
        FFichiers->setCurrentText(DernierChemin());
    return QDialog::eventFilter(watched, event);
}

// Both accept() and reject() end here, so the window's placement is saved on OK and on Cancel
// alike.
void TFrmPasserelleHT::done(int r)
{
    FPlacement->Save();
    QDialog::done(r);
}

// Defined here because the header only forward-declares TFormPlacement, and its unique_ptr needs
// the complete type to delete it. Members die in reverse order of declaration, so the gateway goes
// before the source it refers to.
TFrmPasserelleHT::~TFrmPasserelleHT() = default;

bool TFrmPasserelleHT::OuvrirAffaireHT(const QString& fichier)
{
    // The gateway holds a reference to the source, so it must be dropped first. After this point
    // any early return leaves an empty tree and OK disabled.
    FGateway.reset();
    FSource.reset();
    FArbre->clear();
    MajBtnOK();
    FFichier = fichier;
    // Stored before the checks, so a path that fails to open is remembered too.
    DernierChemin() = fichier;
    if (!QFileInfo(fichier).isFile()) {
        MessageDlgEx(QStringLiteral("\"%1\" n'est pas un chemin d'accès valide.\rAssurez-vous que le nom du chemin "
                                    "d'accès est correct et qu'une connexion est établie avec le serveur sur lequel "
                                    "réside le fichier.")
                         .arg(fichier),
                     mtError, btn(mbOK), 0, this);
        return false;
    }
    // Stays as the reason shown when no reader is installed, since the call below is then skipped.
    QString erreur = QStringLiteral("Aucun lecteur de bases d'affaires HT n'est installé.");
    FSource = OuvreAffaireHT ? OuvreAffaireHT(fichier, erreur) : nullptr;
    if (!FSource) {
        MessageDlgEx(QStringLiteral("Le fichier '%1' n'est pas une affaire Ferlan HT\r%2").arg(fichier, erreur),
                     mtError, btn(mbOK), 0, this);
        return false;
    }
    if (!VerifVersionHT(*FSource)) {
        FSource.reset();
        MessageDlgEx(QStringLiteral("La version de l'affaire HT utilisée n'est pas valide"), mtWarning, btn(mbOK), 0,
                     this);
        return false;
    }
    // The configuration and substation of the previous import of this file.
    TGestionExchangeHistory& journal = TGestionExchangeHistory::Of(&FDoc);
    // The journal text starts with configuration and node, separated by commas: "C1, T1, 630 kVA"
    // gives "C1" and "T1". An empty text gives two empty strings, the same as ChargerArbre's
    // defaults.
    const QString objet = journal.GetLastObjetOfFileName(journal.StoredFileName(fichier), TIOType::ioInconnu);
    FGateway = std::make_unique<THVGateway>(*FSource);
    FGateway->ChargerArbre(FModele, objet.section(QLatin1Char(','), 0, 0).trimmed(),
                           objet.section(QLatin1Char(','), 1, 1).trimmed());
    RempliArbre();
    if (FFichiers->findText(fichier) < 0)
        FFichiers->insertItem(0, fichier);
    return true;
}

// Rebuilds the items from the gateway's flat node list: roots are the nodes without a parent
// index, and the rest is reached through Enfants.
void TFrmPasserelleHT::RempliArbre()
{
    FArbre->clear();
    if (!FGateway)
        return;
    FArbre->headerItem()->setText(0, QFileInfo(FFichier).fileName());
    const QVector<TNoeudHT>& noeuds = FGateway->Noeuds();
    QVector<QTreeWidgetItem*> items(noeuds.size(), nullptr);
    // A std::function rather than auto, because the lambda calls itself by name.
    const std::function<void(int, QTreeWidgetItem*)> ajoute = [&](int i, QTreeWidgetItem* parent) {
        auto* item = parent ? new QTreeWidgetItem(parent, noeuds[i].Colonnes) : new QTreeWidgetItem(FArbre, noeuds[i].Colonnes);
        item->setData(0, kNoeudRole, i);
        for (int c = 0; c < FArbre->columnCount(); ++c)
            item->setBackground(c, CouleurFondHT(noeuds[i]));
        // Indexed like the node list, so the chosen node's item is found directly; a node not
        // reached from a root keeps a null entry, hence the test below.
        items[i] = item;
        for (const int e : noeuds[i].Enfants)
            ajoute(e, item);
    };
    for (int i = 0; i < noeuds.size(); ++i)
        if (noeuds[i].ParentIndex < 0)
            ajoute(i, nullptr);
    const int choisi = FGateway->NoeudChoisi();
    if (choisi >= 0 && items[choisi]) {
        for (QTreeWidgetItem* p = items[choisi]->parent(); p; p = p->parent())
            p->setExpanded(true);
        // Making the item current also fires currentItemChanged, which updates OK.
        FArbre->setCurrentItem(items[choisi]);
    } else if (FArbre->topLevelItemCount() > 0) {
        FArbre->topLevelItem(0)->setExpanded(true);
    }
    // Needed when no item became current, as no signal then refreshes the button.
    MajBtnOK();
}

// The index is only meaningful for the gateway that filled the tree, which is why the two are
// always cleared together.
int TFrmPasserelleHT::NoeudCourant() const
{
    const QTreeWidgetItem* item = FArbre->currentItem();
    return item ? item->data(0, kNoeudRole).toInt() : -1;
}

void TFrmPasserelleHT::MajBtnOK() { FBtnOK->setEnabled(FGateway && FGateway->Importable(NoeudCourant())); }

// Checks again because it is public and can be called without the button. The entry records
// FFichier, the file really opened, and not the box's text, which may have been edited since. It
// is written before accept() closes the dialog.
void TFrmPasserelleHT::BtnOKClick()
{
    if (!FGateway || !FGateway->Importable(NoeudCourant()))
        return;
    TGestionExchangeHistory& journal = TGestionExchangeHistory::Of(&FDoc);
    TExchangeHistory e{};
    e.IONum = -1;
    e.IOType = TIOType::ioImportHT;
    e.IONomFichier.setText(FFichier);
    e.IOStatus = 1;
    e.IOObjet.setText(FGateway->ObjetHistorique(NoeudCourant()));
    journal.AddEntry(e);
    accept();
}

// Works after the dialog has closed, as long as the object lives, because tree and gateway are
// kept. Messages are shown whatever the result, so true can come with some results unread. Without
// a gateway, rec is left untouched.
bool TFrmPasserelleHT::RecupDataAffaireHT(TMyRecHT& rec) const
{
    if (!FGateway)
        return false;
    QStringList erreurs;
    const bool ok = FGateway->RecupDataAffaireHT(NoeudCourant(), rec, &erreurs);
    for (const QString& m : erreurs)
        MessageDlgEx(m, mtError, btn(mbOK), 0, const_cast<TFrmPasserelleHT*>(this));
    return ok;
}

} // namespace fer
