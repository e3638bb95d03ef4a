// The editing bar and the renaming of distributions from the tree.
#include "projectwindow/editing_bar.h"

#include "circuits/style_service.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_selection.h"
#include "editing/delete_distrib.h"
#include "editing/rename_distrib.h"
#include "projectwindow/mdi_child.h"
#include "records/tt_rec.h"
#include "document/record_types.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

namespace fer {

namespace {

constexpr int kReferenceRole = Qt::UserRole + 1;

} // namespace

QStringList EditingStyleNames()
{
    QStringList names;
    if (TStyleDef* def = TStyleDef::Global()) {
        try {
            for (const QString& n : def->AllStyles().split(QLatin1Char('\t'), Qt::SkipEmptyParts))
                names << n;
        } catch (const std::exception&) {
            names.clear();
        }
    }
    if (names.isEmpty())
        for (int k = 1; k <= 10; ++k)
            names << TStyleDef::BuiltInStyleName(k, false);
    return names;
}

TEditingBar::TEditingBar(TMDIChild& child, QWidget* parent) : QToolBar(parent), m_child(child)
{
    setObjectName(QStringLiteral("Panel5"));
    setMovable(false);
    m_style = new QComboBox(this);
    m_style->setObjectName(QStringLiteral("dxPopupEdit1"));
    m_style->setEditable(true);
    m_style->setInsertPolicy(QComboBox::NoInsert);
    m_style->setMinimumContentsLength(24);
    m_style->setToolTip(QStringLiteral("Style du nouveau circuit"));
    m_style->addItems(EditingStyleNames());
    addWidget(m_style);
    QAction* nouveau = addAction(QStringLiteral("Nouveau circuit"));
    nouveau->setObjectName(QStringLiteral("BtnNewCir"));
    connect(nouveau, &QAction::triggered, this, [this] {
        if (m_child.ModifInterdite())
            return;
        if (CirNew(m_child, m_style->currentText()) > 0)
            m_child.RafraichitVueActive();
    });
    addSeparator();
    m_curDist = new QLabel(QStringLiteral("Distribution active"), this);
    m_curDist->setObjectName(QStringLiteral("LblCurDist"));
    addWidget(m_curDist);
    child.GetSelectorStyle = [this] { return m_style->currentText().trimmed(); };
    child.ShowSelectedCircuit = [this] { ShowSelectedCircuit(); };
}

void TEditingBar::AffectDistrib()
{
    const QString name = m_child.FCurDistrib.FName;
    if (name.isEmpty()) {
        m_curDist->setText(QStringLiteral("Distribution active"));
        return;
    }
    const bool kan = m_child.CurTabIdx().TypeDist == kRecKan;
    QString desi = kan ? m_child.DonDist.Kan.KanData.DesiKan.text() : m_child.DonDist.Tab.TabData.DesiTab.text();
    if (desi.size() > 20)
        desi = desi.left(17) + QStringLiteral("...");
    m_curDist->setText(QStringLiteral("Distribution : %1 / %2").arg(name, desi));
}

void TEditingBar::ShowSelectedCircuit()
{
    const TRecCir rec = m_child.CurrentCir();
    const QString caption = m_style->currentText();
    QStringList offered;
    try {
        TEditStyles styles(m_child);
        std::set<uint8_t> masked;
        offered = StyleCandidates(m_child, styles.Def(), rec, EditingStyleNames(),
                                  m_child.ShowGrid() == TShowVision::tvUnifTab, masked);
    } catch (const std::exception&) {
        offered = EditingStyleNames();
    }
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool isNew = rec.DataSais.RepCir.isEmpty();
    QString shown = !isNew && (kind < 12 || kind > 15) ? rec.DataSais.Style.text() : caption;
    if (!offered.contains(shown, Qt::CaseInsensitive))
        shown = offered.value(0);
    const QSignalBlocker quiet(m_style);
    m_style->clear();
    m_style->addItems(offered);
    m_style->setEnabled(!offered.isEmpty());
    m_style->setCurrentText(shown);
}

void MarkDistributionNode(QTreeWidgetItem& item, const QString& reference)
{
    item.setFlags(item.flags() | Qt::ItemIsEditable);
    item.setData(0, kReferenceRole, reference);
}

void SetUpTreeRename(QTreeWidget& tree, TMDIChild& child)
{
    tree.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::DoubleClicked);
    QObject::connect(&tree, &QTreeWidget::itemChanged, &tree, [&tree, &child](QTreeWidgetItem* item, int column) {
        if (!item || column != 0)
            return;
        const QString old = item->data(0, kReferenceRole).toString();
        if (old.isEmpty() || item->text(0) == old)
            return;
        // A locked distribution or a project that may not change keeps its name.
        QString name = item->text(0);
        if (child.ModifInterdite() || IsDistribVerrouille(child, old)) {
            name = old;
        } else {
            child.FDiffereMajCurdistPost = true;
            RenommeDistribution(child, old, name);
            child.FDiffereMajCurdistPost = false;
        }
        const QSignalBlocker quiet(&tree);
        item->setText(0, name);
        item->setData(0, kReferenceRole, name);
        QPointer<QTreeWidget> guard(&tree);
        QTimer::singleShot(0, &tree, [&child, guard] {
            if (guard && child.RebuildTreeView)
                child.RebuildTreeView();
            child.RafraichitVueActive();
        });
    });
}

} // namespace fer
