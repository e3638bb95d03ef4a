#include "exchange/layout/implant_form.h"

#include "document/idx.h"
#include "document/project_document.h"
#include "exchange/layout/assign_distributions.h"
#include "exchange/layout/spac_import.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

std::function<bool(TImplantFormModel&)> ImplantFormHook;

namespace {

// The files and folder last imported, for the next import of the session.
QString& LastPath(TImplantMode mode)
{
    static QString paths[3];
    return paths[int(mode)];
}

const char* const kNodeRole = "node";

} // namespace

TImplantForm::TImplantForm(TImplantFormModel& model, QWidget* parent) : QDialog(parent), FModel(model)
{
    setObjectName(QStringLiteral("ImplantForm"));
    setWindowTitle(model.Caption());
    auto* main = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(
        new QLabel(model.Spac() ? QStringLiteral("Dossier à importer :") : QStringLiteral("Fichier à importer :")));
    FFile = new QLineEdit(model.ImportPath);
    FFile->setObjectName(QStringLiteral("dxMRUEdit1"));
    FFile->installEventFilter(this);
    fileRow->addWidget(FFile, 1);
    auto* browse = new QPushButton(QStringLiteral("..."));
    fileRow->addWidget(browse);
    auto* preview = new QPushButton(QStringLiteral("Afficher l'aperçu"));
    preview->setObjectName(QStringLiteral("BtnPreview"));
    preview->setVisible(!model.Spac());
    fileRow->addWidget(preview);
    main->addLayout(fileRow);

    auto* split = new QSplitter;
    if (model.Mode() == TImplantMode::Bim) {
        FSupplies = new QTreeWidget;
        FSupplies->setObjectName(QStringLiteral("dxTreeListSources"));
        FSupplies->setHeaderLabels({QStringLiteral("Repère"), QStringLiteral("Désignation"),
                                    QStringLiteral("Normal/Secours"), QStringLiteral("Puissance"),
                                    QStringLiteral("Repère TGBT")});
        split->addWidget(FSupplies);
    }
    FNormal = new QTreeWidget;
    FNormal->setObjectName(QStringLiteral("TreeListReseauNormal"));
    FBackup = new QTreeWidget;
    FBackup->setObjectName(QStringLiteral("TreeListReseauSecours"));
    for (QTreeWidget* t : {FNormal, FBackup})
        t->setHeaderLabels(
            {QStringLiteral("Repère"), QStringLiteral("Désignation"), QStringLiteral("Amont"), QStringLiteral("Type")});
    FNormal->headerItem()->setText(0, QStringLiteral("Réseau électrique Normal"));
    FBackup->headerItem()->setText(0, QStringLiteral("Réseau électrique Secours"));
    split->addWidget(FNormal);
    split->addWidget(FBackup);
    split->setVisible(!model.Spac());
    main->addWidget(split, 1);
    FPreview = new QLabel(QStringLiteral("Aperçu non disponible"));
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setVisible(false);
    main->addWidget(FPreview, 1);

    auto* options = new QGridLayout;
    FDel = new QCheckBox(QStringLiteral("Supprimer les circuits non importés"));
    FCreate = new QCheckBox(QStringLiteral("Création de nouveaux circuits"));
    FModify = new QCheckBox(QStringLiteral("Modifier les circuits existants"));
    FMotors = new QCheckBox(QStringLiteral("Importer la consommation des circuits moteur"));
    FPowers = new QCheckBox(QStringLiteral("Importer la puissance des distributions"));
    FDel->setChecked(model.Cfg.DelNotImpCir);
    FCreate->setChecked(model.Cfg.CreateNewCir);
    FModify->setChecked(model.Cfg.ModifiOldCir);
    FMotors->setChecked(model.Cfg.ConsoMoteurs);
    FPowers->setChecked(model.Cfg.PuissanceDistribs);
    FMotors->setVisible(!model.Spac());
    FPowers->setVisible(!model.Spac());
    options->addWidget(FDel, 0, 0);
    options->addWidget(FCreate, 1, 0);
    options->addWidget(FModify, 2, 0);
    options->addWidget(FMotors, 0, 1);
    options->addWidget(FPowers, 1, 1);
    options->addWidget(new QLabel(QStringLiteral("Indice de révision général")), 2, 1);
    FIndex = new QLineEdit(model.IndexText);
    FIndex->setObjectName(QStringLiteral("dbedt_IndCour"));
    FIndex->setMaxLength(4);
    FIndex->setEnabled(model.CurDoc() != nullptr);
    FIndex->setToolTip(
        QStringLiteral("Pour créer un nouvel indice saisissez un indice qui ne figure pas dans la liste"));
    options->addWidget(FIndex, 2, 2);
    main->addLayout(options);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    FOk = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    main->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TImplantForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TImplantForm::Browse);
    connect(preview, &QPushButton::clicked, this, &TImplantForm::Preview);
    connect(FFile, &QLineEdit::editingFinished, this, [this] { TakeFile(FFile->text()); });
    connect(FNormal, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { TreeItemChanged(FNormal, FModel.NormalTree, item); });
    connect(FBackup, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { TreeItemChanged(FBackup, FModel.BackupTree, item); });
    resize(model.Spac() ? QSize(520, 350) : QSize(900, 600));
    if (!model.ImportPath.isEmpty())
        TakeFile(model.ImportPath);
    UpdateOk();
}

TImplantForm::~TImplantForm()
{
    // The file box loses the focus while the window goes: its end of editing
    // must not reach a window being destroyed.
    if (FFile)
        FFile->disconnect(this);
}

void TImplantForm::TakeFile(const QString& path)
{
    FModel.ImportPath = path;
    FFile->setText(path);
    LastPath(FModel.Mode()) = path;
    if (!FModel.Spac() && !path.isEmpty()) {
        QString error;
        if (!FModel.LoadImportFile(&error) && isVisible())
            ShowMessageEx(error, this);
        FillTrees();
    }
    UpdateOk();
}

void TImplantForm::FillTree(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots)
{
    w->clear();
    std::function<void(QTreeWidgetItem*, TLayoutTreeNode&)> add = [&](QTreeWidgetItem* parent, TLayoutTreeNode& n) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(w);
        item->setText(0, n.Ref);
        item->setText(1, n.Designation);
        item->setText(2, n.Amont);
        item->setText(3, n.Kind);
        item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&n)));
        if (n.Selected.has_value()) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, *n.Selected ? Qt::Checked : Qt::Unchecked);
        }
        for (TLayoutTreeNode& c : n.Children)
            add(item, c);
    };
    for (TLayoutTreeNode& r : roots)
        add(nullptr, r);
    w->expandAll();
    w->setVisible(!roots.empty() || w == FNormal);
}

void TImplantForm::FillTrees()
{
    FFilling = true;
    FillTree(FNormal, FModel.NormalTree);
    FillTree(FBackup, FModel.BackupTree);
    if (FSupplies) {
        FSupplies->clear();
        const auto addSupplies = [&](const std::vector<TSourceBim>& list, bool normal, int selected) {
            for (size_t i = 0; i < list.size(); ++i) {
                auto* item = new QTreeWidgetItem(FSupplies);
                item->setText(0, list[i].SrcRepere);
                item->setText(2, normal ? QStringLiteral("Normal") : QStringLiteral("Secours"));
                item->setText(3, QString::number(list[i].SrcPuissance) + QStringLiteral("kVA"));
                item->setText(4, list[i].RepereTGBT);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, int(i) == selected ? Qt::Checked : Qt::Unchecked);
            }
        };
        addSupplies(FModel.SuppliesN, true, FModel.SelectedSupplyN);
        addSupplies(FModel.SuppliesS, false, FModel.SelectedSupplyS);
    }
    FFilling = false;
}

void TImplantForm::TreeItemChanged(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots, QTreeWidgetItem* item)
{
    if (FFilling)
        return;
    auto* node = static_cast<TLayoutTreeNode*>(item->data(0, Qt::UserRole).value<void*>());
    if (!node)
        return;
    SelectDistribution(roots, *node, item->checkState(0) == Qt::Checked);
    FFilling = true;
    FillTree(w, roots);
    FFilling = false;
    UpdateOk();
}

void TImplantForm::Browse()
{
    if (FFile->isReadOnly())
        return;
    QString chosen;
    const QString start = QFileInfo(FModel.ImportPath).absolutePath();
    if (FModel.Spac())
        chosen = platform::GetExistingDirectory(this, windowTitle(), FModel.ImportPath);
    else if (FModel.Mode() == TImplantMode::Bim)
        chosen = platform::GetOpenFileName(this, windowTitle(), start,
                                           QStringLiteral("Fichiers d'importation Ferlan BIM (*.fbim)"));
    else
        chosen = platform::GetOpenFileName(
            this, windowTitle(), start,
            QStringLiteral("Tous fichiers d'importation Implantation (*.rodirir *.mdb *.zip);;Fichiers d'importation "
                           "RODIrir (*.rodirir);;Fichiers d'importation Implantation (*.mdb);;Archives de fichiers "
                           "texte (*.zip)"));
    if (!chosen.isEmpty())
        TakeFile(chosen);
}

void TImplantForm::Preview()
{
    if (FPreview->isVisible()) {
        FPreview->setVisible(false);
        return;
    }
    QString drawing = FModel.Source() ? FModel.Source()->DrawingName() : QString();
    if (drawing.isEmpty())
        for (const char* ext : {".dxf", ".dwg", ".jpg", ".png"}) {
            const QFileInfo f(FModel.ImportPath);
            const QString candidate = f.dir().filePath(f.completeBaseName() + QLatin1String(ext));
            if (QFileInfo::exists(candidate)) {
                drawing = candidate;
                break;
            }
        }
    FPreview->setPixmap(QPixmap());
    FPreview->setText(QStringLiteral("Aperçu non disponible"));
    if (drawing.endsWith(QLatin1String(".dwg"), Qt::CaseInsensitive)) {
        FPreview->setText(platform::RefusedDrawingMessage(drawing));
    } else if (drawing.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive)) {
        platform::TMetafile page(1, 1);
        if (platform::LoadDxfFile(drawing, page)) {
            QPixmap pix(FPreview->size().expandedTo(QSize(400, 300)));
            pix.fill(Qt::white);
            QPainter p(&pix);
            platform::PlayMetafile(p, page, QRectF(QPointF(0, 0), QSizeF(pix.size())));
            FPreview->setPixmap(pix);
        }
    } else if (!drawing.isEmpty()) {
        QPixmap pix(drawing);
        if (!pix.isNull())
            FPreview->setPixmap(pix.scaled(FPreview->size().expandedTo(QSize(400, 300)), Qt::KeepAspectRatio));
    }
    FPreview->setVisible(true);
}

bool TImplantForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TakeFile(FFile->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TImplantForm::UpdateOk() { FOk->setEnabled(FModel.OkEnabled()); }

void TImplantForm::accept()
{
    FModel.Cfg.DelNotImpCir = FDel->isChecked();
    FModel.Cfg.CreateNewCir = FCreate->isChecked();
    FModel.Cfg.ModifiOldCir = FModify->isChecked();
    FModel.Cfg.ConsoMoteurs = FMotors->isChecked();
    FModel.Cfg.PuissanceDistribs = FPowers->isChecked();
    FModel.IndexText = FIndex->text();
    FModel.ImportPath = FFile->text();
    QProgressDialog progress(this);
    progress.setWindowTitle(windowTitle());
    progress.setCancelButton(nullptr);
    progress.setMinimumDuration(300);
    FModel.Progress = [&progress](const QString& caption, int pos, int max) {
        progress.setLabelText(caption);
        progress.setMaximum(std::max(max, 1));
        progress.setValue(pos);
    };
    FModel.ShowMessage = [this, &progress](const QString& text) {
        progress.reset();
        ShowMessageEx(text, this);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool close = false;
    try {
        close = FModel.Confirm();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        progress.reset();
        ShowMessageEx(QString::fromUtf8(e.what()), this);
        QDialog::accept();
        return;
    }
    QApplication::restoreOverrideCursor();
    progress.reset();
    FModel.Progress = {};
    FModel.ShowMessage = {};
    if (close)
        QDialog::accept();
}

namespace {

bool ShowDialog(TImplantFormModel& model, QWidget* owner, bool readOnlyFile)
{
    if (ImplantFormHook)
        return ImplantFormHook(model);
    TImplantForm form(model, owner);
    if (readOnlyFile)
        form.findChild<QLineEdit*>(QStringLiteral("dxMRUEdit1"))->setReadOnly(true);
    model.AssignDistributions = [&form, &model](const std::vector<const TLayoutTreeNode*>& nodes) {
        return AssignImportedDistributions(*model.CurDoc(), &form, nodes);
    };
    return platform::ExecDialog(form) == QDialog::Accepted;
}

void AfterImport(TProjectDocument& doc)
{
    if (doc.RebuildTreeView)
        doc.RebuildTreeView();
    if (const auto& sort = LayoutImportHost().SortCircuits) {
        for (int i = 1; i <= doc.TableauxItems().Count(); ++i)
            if (const TIdx* item = doc.TableauxItems().GetIdx(i))
                sort(doc, item->Repere.text());
        for (int i = 1; i <= doc.KanaPrefsItems().Count(); ++i)
            if (const TIdx* item = doc.KanaPrefsItems().GetIdx(i))
                sort(doc, item->Repere.text());
    }
    doc.SendDocActive(platform::WM_REFRESH_VIEW, 1, -1);
}

} // namespace

void Implantation(TProjectDocument& doc, const QString& filePath, bool bim, QWidget* owner)
{
    const TImplantMode mode = bim ? TImplantMode::Bim : TImplantMode::Layout;
    doc.BeginUndo(bim ? QStringLiteral("Importation Ferlan BIM") : QStringLiteral("Importation Implantation"));
    struct End {
        TProjectDocument& d;
        ~End() { d.EndUndo(); }
    } end{doc};
    TImplantFormModel model(&doc, mode);
    TCfgImportImpl cfg;
    cfg.FilePath = filePath.isEmpty() ? LastPath(mode) : filePath;
    model.SetConfig(cfg);
    if (ShowDialog(model, owner, bim && !filePath.isEmpty()) && model.Imported)
        AfterImport(doc);
}

void SPAC(TProjectDocument& doc, QWidget* owner)
{
    doc.BeginUndo(QStringLiteral("Importation SPAC"));
    struct End {
        TProjectDocument& d;
        ~End() { d.EndUndo(); }
    } end{doc};
    TImplantFormModel model(&doc, TImplantMode::Spac);
    TCfgImportImpl cfg;
    cfg.FilePath = LastPath(TImplantMode::Spac);
    model.SetConfig(cfg);
    if (ShowDialog(model, owner, false) && model.Imported)
        AfterImport(doc);
}

} // namespace fer
