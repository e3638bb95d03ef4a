#include "settings/export_graph_form.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "services/form_help.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace fer {

// ---- "Disposition des folios"

TDispositionFoliosFrm::TDispositionFoliosFrm(int nbCols, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Disposition des folios"));
    auto* layout = new QVBoxLayout(this);
    Optimised = new QRadioButton(QStringLiteral("Optimisée (nombre de lignes et de colonnes identiques)"), this);
    OneRow = new QRadioButton(QStringLiteral("En ligne (tous les folios sont disposés sur une seule ligne)"), this);
    Columns = new QRadioButton(QStringLiteral("En colonnes"), this);
    ColumnCount = new QSpinBox(this);
    ColumnCount->setRange(1, 2147483647);
    layout->addWidget(Optimised);
    layout->addWidget(OneRow);
    auto* row = new QHBoxLayout;
    row->addWidget(Columns);
    row->addWidget(ColumnCount);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const int choice = TExportGraphModel::ChoiceOfArrangement(nbCols);
    (choice == 0 ? Optimised : choice == 1 ? OneRow : Columns)->setChecked(true);
    ColumnCount->setValue(std::max(1, nbCols));
    ColumnCount->setEnabled(choice == 2);
    connect(Columns, &QRadioButton::toggled, ColumnCount, &QSpinBox::setEnabled);
}

int TDispositionFoliosFrm::NbCols() const
{
    return TExportGraphModel::ArrangementFromChoice(Optimised->isChecked() ? 0 : OneRow->isChecked() ? 1 : 2,
                                                    ColumnCount->value());
}

// ---- "Exportation graphique"

TExportGraphFrm::TExportGraphFrm(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Exportation graphique"));
    auto* main = new QHBoxLayout;
    // Left: what is exported.
    auto* left = new QVBoxLayout;
    auto* docs = new QGroupBox(QStringLiteral("Dossiers et documents"), this);
    auto* dl = new QVBoxLayout(docs);
    Documents = new QTreeWidget(docs);
    Documents->setHeaderHidden(true);
    Documents->setRootIsDecorated(false);
    dl->addWidget(Documents);
    left->addWidget(docs);
    auto* dist = new QGroupBox(QStringLiteral("Distributions à exporter"), this);
    auto* distLayout = new QVBoxLayout(dist);
    auto* which = new QHBoxLayout;
    Toutes = new QRadioButton(QStringLiteral("T&outes"), dist);
    Selection = new QRadioButton(QStringLiteral("&Sélection"), dist);
    which->addWidget(Toutes);
    which->addWidget(Selection);
    distLayout->addLayout(which);
    Distributions = new QTreeWidget(dist);
    Distributions->setHeaderHidden(true);
    distLayout->addWidget(Distributions);
    left->addWidget(dist);
    main->addLayout(left, 1);
    // Right: the documents' parameters and the output.
    auto* right = new QVBoxLayout;
    auto* params = new QFormLayout;
    Langue = new QComboBox(this);
    Date = new QDateEdit(this);
    Date->setCalendarPopup(true);
    NumeroPlan = new QLineEdit(this);
    NumeroPlan->setMaxLength(20);
    params->addRow(QStringLiteral("&Langue:"), Langue);
    params->addRow(QStringLiteral("&Date:"), Date);
    params->addRow(QStringLiteral("&Numéro de plan ou de document:"), NumeroPlan);
    right->addLayout(params);
    PageGarde = new QCheckBox(QStringLiteral("Page de &garde"), this);
    ListeFolios = new QCheckBox(QStringLiteral("Liste des &folios"), this);
    right->addWidget(PageGarde);
    right->addWidget(ListeFolios);
    auto* output = new QFormLayout;
    auto* folderRow = new QHBoxLayout;
    Folder = new QLineEdit(this);
    FolderButton = new QPushButton(QStringLiteral("..."), this);
    folderRow->addWidget(Folder);
    folderRow->addWidget(FolderButton);
    output->addRow(QStringLiteral("Dossier d'exportation:"), folderRow);
    Prefix = new QLineEdit(this);
    output->addRow(QStringLiteral("Préfi&xe d'exportation:"), Prefix);
    Format = new QComboBox(this);
    Format->addItems(TExportGraphModel::FormatNames());
    output->addRow(QStringLiteral("Format des fichiers exportés"), Format);
    right->addLayout(output);
    auto* pages = new QGroupBox(QStringLiteral("Pages"), this);
    auto* pl = new QGridLayout(pages);
    AllPages = new QRadioButton(QStringLiteral("&Toutes les pages"), pages);
    SelectedPages = new QRadioButton(QStringLiteral("&Pages sélectionnées"), pages);
    PagesEdit = new QLineEdit(pages);
    PagesEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9;-]*")), PagesEdit));
    pl->addWidget(AllPages, 0, 0);
    pl->addWidget(SelectedPages, 1, 0);
    pl->addWidget(PagesEdit, 1, 1);
    right->addWidget(pages);
    DxfGroup = new QGroupBox(QStringLiteral("Configuration du fichier dxf"), this);
    auto* xl = new QVBoxLayout(DxfGroup);
    ParFolio = new QRadioButton(QStringLiteral("Créer un fichier par folio"), DxfGroup);
    ParDistribution = new QRadioButton(QStringLiteral("Créer un fichier par distribution"), DxfGroup);
    UnSeulFichier = new QRadioButton(QStringLiteral("Créer un seul fichier pour tous les folios"), DxfGroup);
    xl->addWidget(ParFolio);
    xl->addWidget(ParDistribution);
    xl->addWidget(UnSeulFichier);
    Presentation = new QGroupBox(QStringLiteral("Présentation des folios"), DxfGroup);
    auto* prl = new QHBoxLayout(Presentation);
    Empiles = new QRadioButton(QStringLiteral("empilés"), Presentation);
    Etales = new QRadioButton(QStringLiteral("étalés"), Presentation);
    Arrangement = new QPushButton(QStringLiteral("···"), Presentation);
    prl->addWidget(Empiles);
    prl->addWidget(Etales);
    prl->addWidget(Arrangement);
    xl->addWidget(Presentation);
    right->addWidget(DxfGroup);
    main->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(main);
    auto* buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    PreviewButton = buttons->addButton(QStringLiteral("Aperçu de l'exportation"), QDialogButtonBox::ActionRole);
    HistoryButton = buttons->addButton(QStringLiteral("Historique..."), QDialogButtonBox::ActionRole);
    QPushButton* help = buttons->addButton(QStringLiteral("Aide"), QDialogButtonBox::HelpRole);
    layout->addWidget(buttons);
    BindHelp(*this, help, kHelpContext);
    connect(OkButton, &QPushButton::clicked, this, &TExportGraphFrm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(PreviewButton, &QPushButton::clicked, this, &TExportGraphFrm::preview);
    connect(HistoryButton, &QPushButton::clicked, this, [this] {
        if (ShowHistory)
            ShowHistory();
    });

    // Interlocks.
    connect(Documents, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling)
            return;
        Model.SelectDocument(item ? Documents->indexOfTopLevelItem(item) : -1);
        m_filling = true;
        PageGarde->setChecked(Model.PageGarde);
        ListeFolios->setChecked(Model.ListeFolios);
        PageGarde->setEnabled(Model.CoverBoxesEnabled);
        ListeFolios->setEnabled(Model.CoverBoxesEnabled);
        m_filling = false;
    });
    connect(Distributions, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_filling)
            return;
        const int index = item->data(0, Qt::UserRole).toInt();
        Model.ClickDistribution(index, item->checkState(0) == Qt::Checked,
                                QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
        m_filling = true;
        QTreeWidgetItemIterator it(Distributions);
        for (; *it; ++it) {
            const int i = (*it)->data(0, Qt::UserRole).toInt();
            if (!Model.Distributions[i].Supply)
                (*it)->setCheckState(0, Model.Distributions[i].Checked ? Qt::Checked : Qt::Unchecked);
        }
        (Model.Toutes ? Toutes : Selection)->setChecked(true);
        m_filling = false;
    });
    connect(PagesEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        Model.SetPagesText(text);
        (Model.ToutesPages ? AllPages : SelectedPages)->setChecked(true);
    });
    connect(AllPages, &QRadioButton::clicked, this, [this] {
        Model.ChooseAllPages();
        PagesEdit->clear();
    });
    connect(SelectedPages, &QRadioButton::clicked, this, [this] {
        Model.ChooseSelectedPages();
        PagesEdit->setFocus();
    });
    connect(Format, &QComboBox::currentIndexChanged, this, [this](int i) {
        // While the window is filled the model is the source: nothing is read back.
        if (m_filling)
            return;
        Model.FormatIndex = i;
        updateDxfGroup();
    });
    for (QRadioButton* b : {ParFolio, ParDistribution, UnSeulFichier, Empiles, Etales})
        connect(b, &QRadioButton::toggled, this, [this] {
            if (!m_filling)
                updateDxfGroup();
        });
    connect(FolderButton, &QPushButton::clicked, this, [this] {
        const QString chosen = platform::GetExistingDirectory(
            this, QStringLiteral("Choisissez un dossier pour l'exportation"), Folder->text());
        if (!chosen.isEmpty())
            Folder->setText(chosen);
    });
    connect(Arrangement, &QPushButton::clicked, this, &TExportGraphFrm::chooseArrangement);
}

void TExportGraphFrm::FirstInit(const TExportGraphModel::TInit& init)
{
    Model.FirstInit(init);
    fromModel();
}

void TExportGraphFrm::fromModel()
{
    m_filling = true;
    (Model.Toutes ? Toutes : Selection)->setChecked(true);
    Distributions->clear();
    QVector<QTreeWidgetItem*> items;
    for (int i = 0; i < Model.Distributions.size(); ++i) {
        const TExportDistNode& n = Model.Distributions[i];
        auto* item = n.Parent >= 0 && n.Parent < items.size() ? new QTreeWidgetItem(items[n.Parent])
                                                                : new QTreeWidgetItem(Distributions);
        item->setText(0, n.Text);
        item->setData(0, Qt::UserRole, i);
        if (!n.Supply) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, n.Checked ? Qt::Checked : Qt::Unchecked);
        }
        items << item;
    }
    Distributions->expandAll();
    Langue->clear();
    Langue->addItems(Model.Languages);
    Langue->setCurrentIndex(Model.Language);
    Date->setDate(Model.Date);
    NumeroPlan->setText(Model.NumeroPlan);
    Documents->clear();
    for (const TExportDocNode& d : Model.Documents)
        new QTreeWidgetItem(Documents, QStringList{d.Text});
    if (Model.SelectedDocument >= 0)
        Documents->setCurrentItem(Documents->topLevelItem(Model.SelectedDocument));
    PageGarde->setChecked(Model.PageGarde);
    ListeFolios->setChecked(Model.ListeFolios);
    PageGarde->setEnabled(Model.CoverBoxesEnabled);
    ListeFolios->setEnabled(Model.CoverBoxesEnabled);
    Folder->setText(Model.Folder);
    Prefix->setText(Model.Prefix);
    Format->setCurrentIndex(Model.FormatIndex);
    (Model.ToutesPages ? AllPages : SelectedPages)->setChecked(true);
    PagesEdit->setText(Model.PagesText);
    (Model.DxfFiles == dxfUnSeulFichier      ? UnSeulFichier
     : Model.DxfFiles == dxfParDistribution ? ParDistribution
                                             : ParFolio)
        ->setChecked(true);
    (Model.Empiles ? Empiles : Etales)->setChecked(true);
    m_filling = false;
    updateDxfGroup();
}

void TExportGraphFrm::toModel()
{
    Model.Toutes = Toutes->isChecked();
    Model.Language = Langue->currentIndex();
    Model.Date = Date->date();
    Model.NumeroPlan = NumeroPlan->text();
    Model.PageGarde = PageGarde->isChecked();
    Model.ListeFolios = ListeFolios->isChecked();
    Model.Folder = Folder->text();
    Model.Prefix = Prefix->text();
    Model.FormatIndex = Format->currentIndex();
    Model.ToutesPages = AllPages->isChecked();
    Model.PagesText = PagesEdit->text();
    Model.DxfFiles = UnSeulFichier->isChecked() ? dxfUnSeulFichier
                     : ParDistribution->isChecked() ? dxfParDistribution
                                                    : dxfParFolio;
    Model.Empiles = Empiles->isChecked();
}

void TExportGraphFrm::updateDxfGroup()
{
    toModel();
    DxfGroup->setVisible(Model.DxfGroupVisible());
    Presentation->setEnabled(Model.PresentationEnabled());
    Arrangement->setEnabled(Model.ArrangementEnabled());
}

void TExportGraphFrm::showEvent(QShowEvent* event)
{
    if (!ParFolio->isChecked() && !ParDistribution->isChecked() && !UnSeulFichier->isChecked())
        ParFolio->setChecked(true);
    if (Format->currentIndex() < 0)
        Format->setCurrentIndex(0);
    updateDxfGroup();
    HistoryButton->setEnabled(HistoryCount && HistoryCount() > 0);
    QDialog::showEvent(event);
}

void TExportGraphFrm::accept()
{
    toModel();
    QString message;
    if (!Model.Ok(&message)) {
        ShowMessageEx(message, this);
        return;
    }
    QDialog::accept();
}

void TExportGraphFrm::preview()
{
    toModel();
    QString message;
    if (!Model.Ok(&message)) {
        ShowMessageEx(message, this);
        return;
    }
    FKeepOpen = true;
    QDialog::reject();
}

void TExportGraphFrm::chooseArrangement()
{
    TDispositionFoliosFrm form(Model.NbCols, this);
    if (platform::ExecDialog(form) == QDialog::Accepted)
        Model.NbCols = form.NbCols();
}

} // namespace fer
