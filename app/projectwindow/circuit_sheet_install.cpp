#include "projectwindow/circuit_sheet_install.h"

#include "boardforms/distribution_terminal_blocks.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/revision_index_field.h"
#include "circuitsheet/sheet_terminal_blocks.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "editing/circuit_sheet_entry.h"
#include "editing/diagram_order.h"
#include "projectwindow/assoc_circuit_dialog.h"
#include "projectwindow/circuit_navigation.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/terminal_block_list.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/window_messages.h"

#include <QPointer>
#include <QTimer>

namespace fer {

namespace {

// The message the sheet left for its project window, handled once the
// sheet's edit is committed, as a posted message is.
void PostMessageDemande(TProjectDocument& doc, uint32_t message)
{
    auto* window = qobject_cast<TMDIChild*>(&doc);
    if (!window)
        return;
    QPointer<TMDIChild> alive(window);
    QTimer::singleShot(0, window, [alive, message] {
        if (!alive)
            return;
        if (message == platform::WM_CIRCUIT_SHEET_UPSTREAM)
            WMCirAmont(*alive);
        else if (message == platform::WM_CIRCUIT_SHEET_DOWNSTREAM)
            WMCirAval(*alive);
    });
}

} // namespace

void InstallCircuitSheet(TMDIChild& window)
{
    // The terminal blocks the sheet offers: those of the current distribution.
    TSheetTerminalBlocks& blocks = SheetTerminalBlocks();
    if (!blocks.Liste)
        blocks.Liste = [](TProjectDocument& doc) {
            QStringList names;
            if (auto* w = qobject_cast<TMDIChild*>(&doc)) {
                w->CompterBornier();
                TListeBorniers& list = w->GestionBorniers();
                for (int i = 0; i < list.Count(); ++i)
                    names << list.Name(i);
            }
            return names;
        };
    if (!blocks.SortieBornier)
        blocks.SortieBornier = [](TProjectDocument& doc, const TRecCir& rec) {
            auto* w = qobject_cast<TMDIChild*>(&doc);
            return w != nullptr && w->SortieBornier(rec.DataSais.TabAmont.text(), rec.DataForc.SPE, rec.DataForc.SN,
                                                     rec.DataForc.SPH, rec.DataSais.Longueur);
        };
    if (!blocks.NomLibre)
        blocks.NomLibre = [](TProjectDocument& doc) {
            QString name;
            if (auto* w = qobject_cast<TMDIChild*>(&doc)) {
                TAutoName& reg = w->GestionBorniers().DefaultName();
                name = reg.GetUniqueName();
                reg.SetUniqueName(name, false);
            }
            return name;
        };
    // The same blocks, and new names of the register, for the distribution forms.
    TDistributionTerminalBlocks& forms = DistributionTerminalBlocks();
    if (!forms.Liste)
        forms.Liste = blocks.Liste;
    if (!forms.NomUnique)
        forms.NomUnique = [](TProjectDocument& doc) {
            auto* w = qobject_cast<TMDIChild*>(&doc);
            try {
                return w ? w->GestionBorniers().DefaultName().GetUniqueName() : QString();
            } catch (const std::exception&) {
                return QString(); // the register is full: no name proposed
            }
        };
    if (!forms.Reserve)
        forms.Reserve = [](TProjectDocument& doc, const QString& name) {
            if (auto* w = qobject_cast<TMDIChild*>(&doc))
                w->GestionBorniers().DefaultName().SetUniqueName(name, true);
        };
    // The project's revision indices the sheet offers, and their dialog.
    TSheetRevisionIndices& indices = SheetRevisionIndices();
    if (!indices.Liste)
        indices.Liste = [](TProjectDocument& doc) {
            QList<TIndiceRevision> list;
            if (auto* w = qobject_cast<TMDIChild*>(&doc)) {
                TListIndices& l = w->Indices();
                for (int i = 1; i <= l.Count(); ++i)
                    list << TIndiceRevision{l.GetIdx(i)->Repere.text(), l.GetIdx(i)->Ind.Objet.text()};
            }
            return list;
        };
    if (!indices.Creer)
        indices.Creer = [](TProjectDocument& doc, const QString& indice, QWidget* owner) {
            auto* w = qobject_cast<TMDIChild*>(&doc);
            return w != nullptr && ShowRevisionIndices(doc, w->Indices(), indice, owner);
        };
    TCircuitSheetOpener& opener = CircuitSheetOpener();
    if (!opener.Show)
        opener.Show = [](TProjectDocument& doc, TRecCir& rec, int no, const QString& activePage, bool& modified) {
            TCirForm form(doc, doc.HostWidget());
            form.FirstInit(rec, no, false);
            if (!activePage.isEmpty())
                form.SetActivePage(activePage);
            const bool ok = platform::ExecDialog(form) == QDialog::Accepted;
            if (ok) {
                rec = form.Model().RecCir;
                modified = form.Model().FModified || form.Model().FForcerEnregistrement;
                CircuitSheetOpener().CoeffSimultaneiteChanged = form.Model().FCoeffSimultaneiteChanged;
            }
            // The circuit upstream or downstream asked for opens once the
            // sheet's edit is committed.
            if (ok && form.MessageDemande() != 0)
                PostMessageDemande(doc, form.MessageDemande());
            return ok;
        };
    if (!opener.ShowAsso)
        opener.ShowAsso = [](TProjectDocument& doc, TRecCir& rec, const QString& voisins) {
            TCirAssoForm form(qobject_cast<TMDIChild*>(&doc), rec, voisins, doc.HostWidget());
            if (platform::ExecDialog(form) != QDialog::Accepted)
                return false;
            rec = form.Data;
            return true;
        };
    window.SaisCir = [&window](int num) {
        QString nomCir;
        return fer::SaisCir(window, num, nomCir);
    };
}

} // namespace fer
