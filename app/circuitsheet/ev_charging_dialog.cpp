/*
 * Lets the user pick a charging point from the circuit's catalogue and writes it into the dialog's
 * own copy of the circuit. FirstInit must come before the dialog is shown, since it supplies the
 * circuit and the search conditions. Showing the dialog runs FormShow, which empties everything
 * and calls Recherche to read the catalogue and fill the grid. FProduits and FDetails are parallel
 * lists in grid order, so a row number indexes all three. OK applies the current product to
 * FRecCir, which the caller reads back with GetRecCir.
 */
#include "circuitsheet/ev_charging_dialog.h"

#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "helpers/misc_helpers.h"
#include "platform/sql/sql_connection.h"
#include "services/folders.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace fer {

namespace {

// A column the table doesn't have reads as 0, so a catalogue with fewer columns can still be
// loaded. Float and Text follow the same rule with 0.0 and an empty text.
int Int(const platform::SqlRecordset& r, const char* name)
{
    return r.hasField(QLatin1String(name)) ? int(r.asInteger(QLatin1String(name))) : 0;
}

double Float(const platform::SqlRecordset& r, const char* name)
{
    return r.hasField(QLatin1String(name)) ? r.asFloat(QLatin1String(name)) : 0.0;
}

QString Text(const platform::SqlRecordset& r, const char* name)
{
    return r.hasField(QLatin1String(name)) ? r.asString(QLatin1String(name)) : QString();
}

TIrveProduit Produit(const platform::SqlRecordset& r)
{
    TIrveProduit p;
    p.RefInterne = Text(r, "RefInterne");
    p.CodProduit = Text(r, "CodProduit");
    p.NomProduit = Text(r, "NomProduit");
    p.NbPointcharge = Int(r, "NbPointcharge");
    p.TypeDifferentiel = Int(r, "TypeDifferentiel");
    p.RDCDD6mA = Int(r, "RDCDD6mA");
    p.Mode4 = Int(r, "Mode4");
    p.NbPoles = Int(r, "NbPoles");
    p.COSphi = Float(r, "COSphi");
    p.PnentreeAC = Float(r, "PnentreeAC");
    p.Prise1 = Int(r, "Prise1");
    p.Prise2T2 = Int(r, "Prise2T2");
    p.PRISE3CHADEMO = Int(r, "PRISE3CHADEMO");
    p.PRISE4CCS2 = Int(r, "PRISE4CCS2");
    p.CCS1 = Int(r, "CCS1");
    p.PriseDomFRStdTE = Int(r, "PriseDomFRStdTE");
    p.PriseDomDEStdTF = Int(r, "PriseDomDEStdTF");
    return p;
}

// The details line of a row: links, RFID, voltages, power factor, THDi, frequency.
QString Details(const platform::SqlRecordset& r)
{
    QStringList d;
    d << QStringLiteral("Liaisons puissance : %1").arg(Int(r, "NbLiaisonsPuissance"));
    d << QStringLiteral("RFID : %1").arg(Int(r, "RFID") == 1 ? QStringLiteral("Avec") : QStringLiteral("Sans"));
    d << QStringLiteral("U min : %1 V").arg(Float(r, "UeminAC")) << QStringLiteral("U max : %1 V").arg(Float(r, "UemaxAC"));
    // Zero is also what a missing column gives, so the power factor, like the THDi below, is left
    // out instead of being shown as 0.
    if (Float(r, "COSphi") != 0)
        d << QStringLiteral("Cos φ : %1").arg(Float(r, "COSphi"));
    if (Float(r, "THDi") != 0)
        d << QStringLiteral("THDi : %1").arg(Float(r, "THDi"));
    d << QStringLiteral("%1 Hz").arg(Int(r, "Frequence"));
    return d.join(QStringLiteral(" ; "));
}

} // namespace

TChoixBorneIRVEFM::TChoixBorneIRVEFM(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ChoixBorneIRVEForm"));
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    auto* choix = new QWidget(Pages);
    auto* c = new QVBoxLayout(choix);
    LblRecepteur = new QLabel(choix);
    c->addWidget(LblRecepteur);
    Grille = new QTableWidget(choix);
    Grille->setObjectName(QStringLiteral("BornesIRVE"));
    Grille->setColumnCount(6);
    Grille->setHorizontalHeaderLabels({QStringLiteral("Référence"), QStringLiteral("Produit"),
                                       QStringLiteral("Puissance (kW)"), QStringLiteral("Pôles"),
                                       QStringLiteral("Points de charge"), QStringLiteral("Différentiel")});
    Grille->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grille->setSelectionMode(QAbstractItemView::SingleSelection);
    Grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grille->horizontalHeader()->setStretchLastSection(true);
    c->addWidget(Grille, 1);
    LblPrises = new QLabel(choix);
    LblPrises->setWordWrap(true);
    c->addWidget(LblPrises);
    Pages->addTab(choix, QStringLiteral("Choix"));
    LblInfos = new QLabel(Pages);
    LblInfos->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Pages->addTab(LblInfos, QStringLiteral("Informations"));
    layout->addWidget(Pages, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // OK goes through BtnOKClick and not straight to accept, because the product has to be written
    // into the circuit before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &TChoixBorneIRVEFM::BtnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // This can also fire while the grid is being emptied or filled, which is why CurrentRowChanged
    // checks the row against FProduits before using it.
    connect(Grille, &QTableWidget::currentCellChanged, this, [this] { CurrentRowChanged(); });
    // A double click is OK.
    connect(Grille, &QTableWidget::cellDoubleClicked, this, [this] { BtnOKClick(); });
    resize(760, 460);
}

// Keeps a copy of the circuit, so cancelling leaves the caller's record as it was. The supply
// holds its frequency as a code, which CodeToFreq converts to the value the search compares; a
// project without a normal supply is searched at 50.
void TChoixBorneIRVEFM::FirstInit(const TRecCir& rec, TProjectDocument& doc)
{
    FRecCir = rec;
    Amont = doc.FRecFer.Amont;
    const TSourceData* normale = doc.SourceNormale();
    Frequence = normale ? CodeToFreq(normale->FData.Frequence) : 50;
}

void TChoixBorneIRVEFM::showEvent(QShowEvent* event)
{
    // The grid is filled before the base class handles the event, so the dialog starts with its
    // rows and current product in place.
    FormShow();
    QDialog::showEvent(event);
}

// Can be run again on the same dialog: the grid and both lists are emptied first, otherwise new
// products would be added after the old ones. A failed search is caught here, so the dialog stays
// open with an empty grid, and OK then closes it without changing the circuit.
void TChoixBorneIRVEFM::FormShow()
{
    Pages->setCurrentIndex(0);
    LblRecepteur->setText(QStringLiteral("Récepteur du circuit ") + FRecCir.DataSais.RepCir.text());
    LblPrises->clear();
    Grille->setRowCount(0);
    FProduits.clear();
    FDetails.clear();
    try {
        Recherche();
    } catch (const std::exception& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0, this);
    }
    Grille->setFocus();
}

// Reads all the rows before touching the grid, so an exception on the way leaves the grid empty.
// It throws when the catalogue file isn't found; FormShow turns that into a message. Rows keep the
// order of the query's ORDER BY.
void TChoixBorneIRVEFM::Recherche()
{
    const QString dossier = Dossier.isEmpty() ? Folders().GetRepBase() : Dossier;
    const QString nom = FRecCir.BorneIRVE.IrveFichierConst.text();
    const QString fichier = IrveFichierCatalogue(dossier, nom);
    if (fichier.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Catalogue de bornes IRVE \"%1\" introuvable").arg(nom).toStdString());
    platform::SqlConnection db(fichier, platform::TConnectMode::cmRead);
    db.open();
    const TIrveSearch search = IrveRecherche(FRecCir.DataSais.CabContenu, Amont, Frequence);
    platform::SqlRecordset rows = db.select(search.Sql, search.Parametres);
    for (; !rows.eof(); rows.next()) {
        // Both lists must grow together, since CurrentRowChanged uses one row number for the two.
        FProduits.push_back(Produit(rows));
        FDetails.push_back(Details(rows));
    }
    platform::SqlRecordset infos = db.select(QStringLiteral("SELECT * FROM DBInfos"));
    // Without a row in DBInfos the title, the information page and FCodeConstructeur stay as they
    // were.
    if (!infos.eof()) {
        FCodeConstructeur = Text(infos, "CodeConstructeur");
        const QString fabricant = Text(infos, "Fabricant");
        setWindowTitle(QStringLiteral("Choix de la borne IRVE dans le catalogue ") + fabricant);
        LblInfos->setText(QStringLiteral("Fabricant : %1\nCode constructeur : %2\nTitre : %3\nPays : %4\n"
                                         "Norme : %5\nAnnée du catalogue : %6\nCréation : %7\nMise à jour : %8")
                              .arg(fabricant, FCodeConstructeur, Text(infos, "Titre"), Text(infos, "Pays"),
                                   Text(infos, "Norme"), Text(infos, "Annee"), Text(infos, "DateCreation"),
                                   Text(infos, "Maj")));
    }
    Grille->setRowCount(int(FProduits.size()));
    // The first row is current unless a product carries the circuit's reference, compared without
    // regard to case. With several matches the last one wins. An empty reference doesn't count as
    // a match, so a circuit without a product stays on the first row.
    int current = FProduits.empty() ? -1 : 0;
    for (int i = 0; i < int(FProduits.size()); ++i) {
        const TIrveProduit& p = FProduits[size_t(i)];
        const QStringList cells{p.RefInterne, p.NomProduit, QString::number(p.PnentreeAC), QString::number(p.NbPoles),
                                QString::number(p.NbPointcharge), QString::number(p.TypeDifferentiel)};
        for (int c = 0; c < cells.size(); ++c)
            Grille->setItem(i, c, new QTableWidgetItem(cells[c]));
        // The circuit's product is the current row.
        if (p.RefInterne.compare(FRecCir.BorneIRVE.IrveReferenceInterne.text(), Qt::CaseInsensitive) == 0 &&
            !p.RefInterne.isEmpty())
            current = i;
    }
    // Making the cell current triggers CurrentRowChanged, which needs FProduits and FDetails
    // already filled.
    if (current >= 0)
        Grille->setCurrentCell(current, 0);
}

void TChoixBorneIRVEFM::CurrentRowChanged()
{
    const int row = Grille->currentRow();
    if (row < 0 || row >= int(FProduits.size())) {
        LblPrises->clear();
        return;
    }
    LblPrises->setText(FDetails[size_t(row)] + QStringLiteral("\n") + IrveTextePrises(FProduits[size_t(row)]));
}

// Also reached by a double click. Without a current row the dialog is still accepted, and the
// circuit copy comes back unchanged.
void TChoixBorneIRVEFM::BtnOKClick()
{
    const int row = Grille->currentRow();
    if (row >= 0 && row < int(FProduits.size()))
        IrveAppliquer(FRecCir, FProduits[size_t(row)], FCodeConstructeur);
    accept();
}

} // namespace fer
