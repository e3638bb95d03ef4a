// The editing bar's entry fields: a consumption, a length or a designation
// typed by the user goes, carried in a circuit record, to the selected circuits
// of the active view, which applies it in one undo step.
#include "projectwindow/editing_bar.h"

#include "catalogues/puis_std.h"
#include "circuits/quick_entry_columns.h"
#include "controls/works.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/working_copy_scope.h"
#include "platform/window_messages.h"
#include "records/rec_cir.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace fer {

int LengthOfText(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    while (!t.isEmpty() && !t.back().isDigit())
        t.chop(1);
    bool read = true;
    int value = 0;
    if (!t.isEmpty())
        value = t.trimmed().toInt(&read);
    read = read && value >= 0 && value <= 9999;
    if (ok)
        *ok = read;
    return read ? value : 0;
}

void SendBarChange(TMDIChild& child, int code, TRecCir& rec)
{
    const TWorkingCopyOpen open(child, true);
    child.SendDocActive(platform::WM_APPLY_TO_SELECTION, code, reinterpret_cast<intptr_t>(&rec));
}

void TEditingBar::SetUpEntryFields()
{
    // Only what the user types counts: the program's own texts change nothing.
    connect(m_conso, &QLineEdit::textEdited, this, [this] { FConsoChanged = true; });
    connect(m_long, &QLineEdit::textEdited, this, [this] { FLongCirChanged = true; });
    connect(m_design, &QLineEdit::textEdited, this, [this] { FDesiCirChanged = true; });
    connect(m_conso, &QLineEdit::returnPressed, this, [this] { CBConsommationExit(true); });
    connect(m_long, &QLineEdit::returnPressed, this, [this] { LongCirExit(true); });
    connect(m_design, &QLineEdit::returnPressed, this, [this] { DesignCirExit(true); });
    connect(m_conso, &QLineEdit::editingFinished, this, [this] { CBConsommationExit(false); });
    connect(m_long, &QLineEdit::editingFinished, this, [this] { LongCirExit(false); });
    connect(m_design, &QLineEdit::editingFinished, this, [this] { DesignCirExit(false); });
    m_long->setToolTip(QStringLiteral("Longueur du circuit"));
    m_conso->setToolTip(QStringLiteral("Consommation du circuit"));
}

void TEditingBar::AfterSend(QWidget* remembered, bool fromKey)
{
    // Enter gives the focus to the shown view, a plain exit back where it was.
    if (fromKey) {
        if (TWorks* view = m_child.ActiveWorkView())
            view->FocusWork();
    } else if (remembered) {
        remembered->setFocus();
    }
}

void TEditingBar::CBConsommationExit(bool fromKey)
{
    if (!FConsoChanged)
        return;
    FConsoChanged = false;
    // 1. A copy of the current circuit carries the consumption.
    TRecCir rec = m_child.FRecFer.DonEcranCir;
    rec.DataSais.Consommation.setText(m_conso->text().left(12));
    // 2. The standard power last chosen goes with it.
    if (TPuisStd* std = m_child.PuisStd.get(); std && std->PickedValues().IDPuisStd > 0) {
        const TPStdValues& v = std->PickedValues();
        rec.IDPuisStd = v.IDPuisStd;
        rec.NomRecepteur.setText(v.NomRecepteur.left(60));
        rec.ContenuRecepteur = v.Poles;
        rec.UsePStd = true;
    }
    // 3. The active view applies it to its selection.
    const QPointer<QWidget> remembered(QApplication::focusWidget());
    SendBarChange(m_child, qcConsommation, rec);
    // A pick serves once: a consumption typed later names no standard receiver.
    if (TPuisStd* std = m_child.PuisStd.get())
        std->ClearPStdValues();
    // 4. The current circuit read again and shown.
    TRecCir now;
    if (m_child.LitCir(rec.DataSais.RepCir.text(), now))
        m_child.FRecFer.DonEcranCir = now;
    if (m_child.AffectSelCir)
        m_child.AffectSelCir(2, m_child.FRecFer.DonEcranCir);
    AfterSend(remembered, fromKey);
}

void TEditingBar::LongCirExit(bool fromKey)
{
    if (!FLongCirChanged)
        return;
    FLongCirChanged = false;
    bool ok = false;
    const int length = LengthOfText(m_long->text(), &ok);
    if (!ok) {
        // Not a length: the circuit's own is shown again.
        m_long->setText(QStringLiteral("%1 m").arg(m_child.FRecFer.DonEcranCir.DataSais.Longueur));
        return;
    }
    TRecCir rec = m_child.FRecFer.DonEcranCir;
    rec.DataSais.Longueur = int16_t(length);
    const QPointer<QWidget> remembered(QApplication::focusWidget());
    SendBarChange(m_child, qcLongueur, rec);
    TRecCir now;
    if (m_child.LitCir(rec.DataSais.RepCir.text(), now))
        m_child.FRecFer.DonEcranCir = now;
    if (m_child.AffectSelCir)
        m_child.AffectSelCir(2, m_child.FRecFer.DonEcranCir);
    AfterSend(remembered, fromKey);
}

void TEditingBar::DesignCirExit(bool fromKey)
{
    if (!FDesiCirChanged)
        return;
    FDesiCirChanged = false;
    TRecCir rec{};
    rec.DataSais.zDesiCir.setText(m_design->text().left(50));
    const QString ref = m_child.FRecFer.DonEcranCir.DataSais.RepCir.text();
    const QPointer<QWidget> remembered(QApplication::focusWidget());
    SendBarChange(m_child, qcDesignation, rec);
    TRecCir now;
    if (m_child.LitCir(ref, now))
        m_child.FRecFer.DonEcranCir = now;
    AfterSend(remembered, fromKey);
}

} // namespace fer
