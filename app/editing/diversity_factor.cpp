// The diversity factor of a distribution offered to its busbar circuits.
#include "editing/diversity_factor.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "records/tt_rec.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

namespace {

// No value means the dialog was cancelled, while an accepted dialog with nothing checked gives an
// empty list. The form lives on the stack, so its checked rows are read before it goes.
std::optional<std::vector<int>> ShowKFoistDialog(QWidget* owner, const QString& caption, const QStringList& items)
{
    TAffectKFoistFrm form(owner, caption, items);
    if (platform::ExecDialog(form) != QDialog::Accepted)
        return std::nullopt;
    return form.Checked();
}

} // namespace

// While this is empty, ApplykFoist2Jdb opens the real dialog.
TKFoistChooser g_KFoistChooser;

std::vector<TKFoistCandidate> KFoistCandidates(TProjectDocument& doc, const TTRec& rec, float& factor)
{
    std::vector<TKFoistCandidate> out;
    // TTRec is a union, so tRec decides which member may be read; whatever is not a busbar
    // trunking is read as a board.
    const bool kan = rec.DebR.tRec == kRecKan;
    const QString repere = kan ? rec.Kan.KanData.RepKan.text() : rec.Tab.TabData.RepTab.text();
    factor = kan ? rec.Kan.KanData.KFoistK : rec.Tab.TabData.kFoistT;
    // The factor is already set here, so the caller receives it even with no candidates.
    if (repere.isEmpty())
        return out;
    TListCircuits& circuits = doc.Circuits();
    int count = 0;
    // The marks arrive in one tab-separated string; skipping empty parts keeps an empty answer
    // from becoming a blank mark.
    const QStringList busbars = circuits.LstJdbOfDist(repere, count).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    for (const QString& mark : busbars) {
        if (!circuits.Dic().ItemExists(mark))
            continue;
        TRecCir c{};
        GetDicItem(circuits.Dic(), mark, &c);
        const float k = c.DataSais.KSimult;
        // With a factor of 0.8, a busbar at 0.8 is left out and one at 1 is offered. A NaN on
        // either side is offered too.
        if (!(k == factor)) // an unordered comparison counts as different
            out.push_back({mark, k});
    }
    return out;
}

// Two decimals are shown, but candidates are compared unrounded: a busbar at 0.801 is offered
// against 0.8 although both read 0.80.
QString KFoistCaption(float factor)
{
    return QStringLiteral(
               "Cochez les circuits sous jeu de barres auxquels vous voulez affecter le coefficient de foisonnement %1")
        .arg(QLocale().toString(double(factor), 'f', 2));
}

// One item per candidate in the same order, because the chooser answers with positions in this
// list and ApplykFoist2Jdb uses them as indexes into the candidates.
QStringList KFoistItems(const std::vector<TKFoistCandidate>& candidates)
{
    QStringList items;
    for (const TKFoistCandidate& c : candidates)
        items << QStringLiteral("%1 (%2)").arg(c.repere, QLocale().toString(double(c.kSimult), 'f', 2));
    return items;
}

void ApplyKFoist(TProjectDocument& doc, float factor, const QStringList& reperes)
{
    TAfrDicItems& dic = doc.Circuits().Dic();
    for (const QString& mark : reperes) {
        if (!dic.ItemExists(mark))
            continue;
        // The whole record is read, one field changed and the whole written back, so the circuit's
        // other data is kept.
        TRecCir c{};
        GetDicItem(dic, mark, &c);
        c.DataSais.KSimult = factor;
        SetDicItem(dic, mark, &c);
    }
}

void ApplykFoist2Jdb(TProjectDocument& doc, const TTRec& rec)
{
    float factor = 0;
    const std::vector<TKFoistCandidate> candidates = KFoistCandidates(doc, rec, factor);
    // When every busbar already has the factor, the user is not asked.
    if (candidates.empty())
        return;
    const QString caption = KFoistCaption(factor);
    const QStringList items = KFoistItems(candidates);
    const std::optional<std::vector<int>> checked =
        g_KFoistChooser ? g_KFoistChooser(caption, items) : ShowKFoistDialog(doc.HostWidget(), caption, items);
    if (!checked)
        return;
    QStringList chosen;
    // The positions may come from a replaced chooser, so they are checked before indexing: with
    // three candidates, 0 to 2 are kept, while -1 and 3 are dropped.
    for (int i : *checked)
        if (i >= 0 && i < int(candidates.size()))
            chosen << candidates[size_t(i)].repere;
    ApplyKFoist(doc, factor, chosen);
}

TAffectKFoistFrm::TAffectKFoistFrm(QWidget* owner, const QString& caption, const QStringList& items) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Affecter le coefficient de foisonnement"));
    setObjectName(QStringLiteral("AffectKFoistFrm"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(caption, this);
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    CircuitsJdb = new QListWidget(this);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, CircuitsJdb);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every box starts unchecked, so pressing OK straight away changes no circuit.
        item->setCheckState(Qt::Unchecked);
    }
    layout->addWidget(CircuitsJdb);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Tout sélectionner"), this);
    BtnOk = new QPushButton(QStringLiteral("OK"), this);
    BtnCancel = new QPushButton(QStringLiteral("Annuler"), this);
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    // The clicked signal does not tell whether Shift is held, so the keyboard state is read when
    // the click arrives.
    connect(Button1, &QPushButton::clicked, this,
            [this] { Button1Click(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TAffectKFoistFrm::Button1Click(bool shiftDown)
{
    for (int i = 0; i < CircuitsJdb->count(); ++i)
        CircuitsJdb->item(i)->setCheckState(shiftDown ? Qt::Unchecked : Qt::Checked);
}

// Row numbers start at 0 and rise, matching the order of the items given to the constructor.
std::vector<int> TAffectKFoistFrm::Checked() const
{
    std::vector<int> out;
    for (int i = 0; i < CircuitsJdb->count(); ++i)
        if (CircuitsJdb->item(i)->checkState() == Qt::Checked)
            out.push_back(i);
    return out;
}

} // namespace fer
