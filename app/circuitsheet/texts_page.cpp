// The page "Textes" of the circuit sheet (the circuit's free texts and the
// complementary texts) and the justification without PE of the circuit page.
#include "circuitsheet/circuit_controls_shown.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_texts.h"
#include "circuitsheet/sheet_navigation.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace fer {

namespace {

const char* const kPageTextes = "TSTextes";

// The length limit applies to text set by code as well as to typing, so a longer text would be
// shown cut. The parent widget owns the editor.
QLineEdit* EditeurTexte(QWidget* parent, const QString& name, int longueur)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(longueur);
    return e;
}

} // namespace

void TCirForm::BuildTextesPage()
{
    TSTextes = new QWidget(PCCircuit);
    TSTextes->setObjectName(QLatin1String(kPageTextes));
    auto* form = new QFormLayout(TSTextes);
    dxTexte36 = EditeurTexte(TSTextes, QStringLiteral("dxTexte36"), 36);
    form->addRow(QStringLiteral("Texte"), dxTexte36);
    // The array counts from 0 but the names from 1: dxTexte[0] is named "dxTexte1". The name is
    // more than a label, because dxTextExit receives it to tell which text was left.
    for (int i = 0; i < 8; ++i) {
        dxTexte[size_t(i)] = EditeurTexte(TSTextes, QStringLiteral("dxTexte%1").arg(i + 1), 20);
        form->addRow(QStringLiteral("Texte %1").arg(i + 1), dxTexte[size_t(i)]);
    }
    cxTextEditDesigComp = EditeurTexte(TSTextes, QStringLiteral("cxTextEditDesigComp"), 36);
    form->addRow(QStringLiteral("Justifications complémentaires"), cxTextEditDesigComp);
    for (int i = 0; i < 3; ++i) {
        cxTextesComp[size_t(i)] = EditeurTexte(TSTextes, QStringLiteral("cxTextesComp%1").arg(i + 1), 20);
        form->addRow(QStringLiteral("Texte complémentaire %1").arg(i + 1), cxTextesComp[size_t(i)]);
    }
    PCCircuit->addWidget(TSTextes);
    FNavigation->AddPage(QStringLiteral("Textes"));

    // Any text typed marks the sheet modified; a text left goes into the
    // record when the user changed it since it took the focus.
    auto quitte = [this](QLineEdit* e, auto&& handler) {
        // textEdited is emitted for the user's typing and not for setText, so filling the editors
        // does not mark the sheet modified.
        connect(e, &QLineEdit::textEdited, this, [this] {
            if (!FRefilling)
                dxTexte36Change(FModel);
        });
        // editingFinished comes on Enter as well as on loss of focus, even with nothing typed. The
        // modified flag lets through just the first signal after a change.
        connect(e, &QLineEdit::editingFinished, this, [this, e, handler] {
            if (FRefilling || !e->isModified())
                return;
            // Cleared before the handler runs: should the handler move the focus, a second signal
            // for the same text stops at the test above.
            e->setModified(false);
            handler(e->text());
            AfficheTextes();
        });
    };
    for (QLineEdit* e :
         {dxTexte36, dxTexte[0], dxTexte[1], dxTexte[2], dxTexte[3], dxTexte[4], dxTexte[5], dxTexte[6], dxTexte[7]})
        quitte(e, [this, e](const QString& text) { dxTextExit(FModel, e->objectName(), text); });
    // This editor and the one on the circuit page edit the same record field, so they share a
    // handler; the refresh after it brings the other one up to date.
    quitte(cxTextEditDesigComp, [this](const QString& text) { cxJustificationSansPEExit(FModel, text); });
    for (int i = 0; i < 3; ++i)
        quitte(cxTextesComp[size_t(i)], [this, i](const QString& text) { cxTextesCompExit(FModel, i + 1, text); });
}

// Adds the second editor of the justification. It must exist before AfficheTextes runs, which uses
// it without a null test, and `form` must be the layout of `page` itself, because the row is later
// hidden through the layout of the editor's parent.
void TCirForm::BuildJustificationSansPE(QWidget* page, QFormLayout* form)
{
    cxJustificationSansPE = EditeurTexte(page, QStringLiteral("cxJustificationSansPE"), 36);
    form->addRow(QStringLiteral("Justifications complémentaires"), cxJustificationSansPE);
    connect(cxJustificationSansPE, &QLineEdit::textEdited, this, [this] {
        if (!FRefilling)
            dxTexte36Change(FModel);
    });
    connect(cxJustificationSansPE, &QLineEdit::editingFinished, this, [this] {
        if (FRefilling || !cxJustificationSansPE->isModified())
            return;
        cxJustificationSansPE->setModified(false);
        cxJustificationSansPEExit(FModel, cxJustificationSansPE->text());
        AfficheTextes();
    });
}

void TCirForm::AfficheTextes()
{
    // The earlier value is put back at the end instead of false, so a call made during a wider
    // refill does not end that refill early.
    const bool refilling = FRefilling;
    FRefilling = true;
    const TRecCir& r = FModel.RecCir;
    const bool editable = !FModel.Verrouille() && !FModel.CurDoc.GetModifInterdite();
    auto montre = [editable](QLineEdit* e, const QString& text) {
        const QSignalBlocker quiet(e);
        // Setting an identical text would still move the cursor and drop the undo history, so it
        // is skipped. The modified flag is then cleared separately, since no setText has done it.
        if (e->text() != text)
            e->setText(text);
        e->setModified(false);
        // Read-only rather than disabled, so the texts of a locked circuit can still be selected
        // and copied.
        e->setReadOnly(!editable);
    };
    montre(dxTexte36, r.Textes.Texte36.text());
    for (int i = 0; i < 8; ++i)
        montre(dxTexte[size_t(i)], r.Textes.Texte[i].text());
    // Both justification editors show what the record holds.
    montre(cxTextEditDesigComp, r.TextesComp.TexteDesiComp.text());
    montre(cxJustificationSansPE, r.TextesComp.TexteDesiComp.text());
    montre(cxTextesComp[0], r.TextesComp.TexteComp1.text());
    montre(cxTextesComp[1], r.TextesComp.TexteComp2.text());
    montre(cxTextesComp[2], r.TextesComp.TexteComp3.text());
    // The complementary texts show where a justification without PE applies.
    const bool justification = IsJustificationSansPE(FModel);
    // Hiding the row takes its label away with the editor; hiding the editor alone would leave the
    // label behind.
    if (auto* rows = qobject_cast<QFormLayout*>(cxJustificationSansPE->parentWidget()->layout()))
        rows->setRowVisible(cxJustificationSansPE, justification);
    if (auto* rows = qobject_cast<QFormLayout*>(TSTextes->layout()))
        for (QLineEdit* e : {cxTextEditDesigComp, cxTextesComp[0], cxTextesComp[1], cxTextesComp[2]})
            rows->setRowVisible(e, justification);
    FRefilling = refilling;
}

} // namespace fer
