// The main window's recovery of working copies left by an earlier run.
#include "mainwindow/main_window.h"

#include "projectwindow/mdi_child.h"
#include "document/project_window_routines.h"
#include "document/working_folder.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/recovery_panel.h"
#include "mainwindow/splash_box.h"
#include "services/folders.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

namespace fer {

// Finds the working copies left in the temporary folder and lets the user open, save or delete
// them from a docked panel. This search must run before setUpRecoveryPanel, because the panel and
// its timer read the m_recovered and DocRecup it sets; once FTmpVerified is set, further calls
// return at once. The panel's callbacks pass row numbers, which index its Documents(), so the
// handlers check their range. A file name ending in .afr marks a row that is already a project
// file and needs no rebuilding.
void TMainFerlan5::FindRecoveredDocuments()
{
    if (FTmpVerified)
        return;
    DocRecup = false;
    const QString root = GetTempPathForAfr();
    // An empty root must not reach the search, since QDir takes an empty path as the current
    // folder. The fer:: is needed too: without it the name would mean this method.
    m_recovered = root.isEmpty() ? std::vector<TRecoveredDocument>{}
                                 : fer::FindRecoveredDocuments(QDir::fromNativeSeparators(root));
    if (!m_recovered.empty()) {
        QApplication::beep();
        DocRecup = true;
    }
    // Set last, so a search ended by an exception is made again at the next call.
    FTmpVerified = true;
}

// The panel is built once; a later call only starts the timer again.
void TMainFerlan5::setUpRecoveryPanel()
{
    if (!m_recoveryPanel) {
        m_recoveryPanel = new TRecoveryPanel(this);
        addDockWidget(Qt::LeftDockWidgetArea, m_recoveryPanel);
        m_recoveryPanel->hide();
        m_recoveryPanel->OpenRows = [this](const std::vector<int>& rows) { OpenRecoveredRows(rows); };
        m_recoveryPanel->DeleteRows = [this](const std::vector<int>& rows) { DeleteRecoveredRows(rows); };
        m_recoveryPanel->SaveRowAs = [this](int row) { SaveRecoveredRowAs(row); };
        // The list is handed over here alone; afterwards the handlers work on the panel's
        // Documents(), not on m_recovered.
        m_recoveryPanel->SetDocuments(m_recovered);
        // Its colours are those of the window style's panes.
        JvNavPaneStyleManager2ThemeChange();
    }
    startRecoveryTimer();
}

void TMainFerlan5::startRecoveryTimer()
{
    if (!m_recoveryPanel || !DocRecup || m_recoveryPanel->Count() == 0)
        return;
    // The panel shows once the splash is gone; the timer stops then (nothing runs while idle).
    // Already showing, it keeps the focus where it is; closed by the user, it stays closed.
    if (!m_recoveryTimer) {
        m_recoveryTimer = new QTimer(this);
        m_recoveryTimer->setObjectName(QStringLiteral("Timer2"));
        m_recoveryTimer->setInterval(100);
        connect(m_recoveryTimer, &QTimer::timeout, this, [this] {
            if (TSplashBox::Exists())
                return;
            // Stopped before the tests, so that every return below also ends the polling.
            m_recoveryTimer->stop();
            if (m_recoveryPanel->isVisible() || m_recoveryPanel->ClosedByUser() || m_recoveryPanel->Count() == 0)
                return;
            m_recoveryPanel->show();
            QTreeWidget* list = m_recoveryPanel->List();
            // A selection already made is kept; only without one is the first row chosen.
            if (list->topLevelItemCount() > 0 && list->selectedItems().isEmpty())
                list->topLevelItem(0)->setSelected(true);
            if (list->isVisible())
                list->setFocus();
        });
    }
    m_recoveryTimer->start();
}

// Accepts only a drag that starts in the panel's own list and is now outside the panel, and none
// while printing or busy.
bool TMainFerlan5::AcceptsRecoveryDrag(const QObject* source, bool overPanel) const
{
    return m_recoveryPanel && source && source == m_recoveryPanel->List() && !overPanel && !InPrinting() &&
           !GetBusy();
}

void TMainFerlan5::DropRecoveredRows()
{
    if (!m_recoveryPanel)
        return;
    // The opening is queued so that it starts after the drop event has returned. By then the panel
    // may be gone, which QPointer shows as null, or printing may have begun, so both are tested
    // again. The selected rows are also read at that later moment.
    QPointer<TRecoveryPanel> panel(m_recoveryPanel);
    QMetaObject::invokeMethod(
        this,
        [this, panel] {
            if (panel && !InPrinting() && !GetBusy())
                OpenRecoveredRows(panel->SelectedRows());
        },
        Qt::QueuedConnection);
}

void TMainFerlan5::OpenRecoveredRows(const std::vector<int>& rows)
{
    if (!m_recoveryPanel)
        return;
    BusyCursorScope busy;
    // Stays on for the whole series. The loop is left by break, never by return, so that the
    // closing SetOpenMultiples(false) is reached.
    SetOpenMultiples(true);
    for (int row : rows) {
        // A bad row number, or an opening already under way, ends the whole series, whereas the
        // deletion merely skips a bad row.
        if (row < 0 || row >= m_recoveryPanel->Count() || m_inCreate)
            break;
        // A copy, so its values hold whatever the calls below do to the panel's list.
        const TRecoveredDocument doc = m_recoveryPanel->Documents()[size_t(row)];
        // A working copy lacks the side files its project kept beside it: they go back in first.
        QString name = doc.workingCopy;
        // The test ignores case: "plan.AFR" is opened directly, any other ending is rebuilt first.
        const bool rebuilt = !name.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive);
        if (rebuilt) {
            QString error;
            name = RebuildRecoveredProject(doc, &error);
            if (name.isEmpty()) {
                ShowMessageEx(QStringLiteral("Erreur à l'ouverture de l'affaire\r%1").arg(error), this);
                break;
            }
            // Done before the opening, so the row keeps the rebuilt file's name even if the
            // opening fails.
            m_recoveryPanel->SetRowFileName(row, name);
        }
        // Bars a second opening while this one runs. Exceptions are caught below, so the flag is
        // cleared before a failure ends the series.
        m_inCreate = true;
        TMDIChild* child = nullptr;
        try {
            child = OpenOrCreateDocument(name, false, false);
        } catch (const std::exception&) {
            child = nullptr;
        }
        m_inCreate = false;
        if (!child)
            break;
        // A rebuilt project is saved under a new name and never over an existing
        // file; a row already saved as a project file opens as that project.
        const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
        // Covers a project rebuilt just now and one rebuilt earlier that still lies in the
        // temporary folder. A row saved elsewhere meets neither condition and opens as an
        // ordinary, unmodified project.
        if (rebuilt || (!root.isEmpty() && IsInsideFolder(name, root))) {
            child->FVersInitiale = tv_FileRecup;
            child->SetAffModified(true);
        }
    }
    SetOpenMultiples(false);
}

// Returns true only when the file was written and the row renamed; a cancelled choice gives false
// without a message.
bool TMainFerlan5::SaveRecoveredRowAs(int row)
{
    if (!m_recoveryPanel || row < 0 || row >= m_recoveryPanel->Count())
        return false;
    const TRecoveredDocument doc = m_recoveryPanel->Documents()[size_t(row)];
    // A row already saved as a project file is opened, not saved again.
    if (doc.workingCopy.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive))
        return false;
    const QString folder = m_settings.UseRepAff ? Folders().RepAFR() : QDir::currentPath();
    // completeBaseName drops the last suffix alone: "plan.v2.tmp" is proposed as "plan.v2.afr".
    const QString proposed =
        QDir(folder).filePath(QFileInfo(doc.workingCopy).completeBaseName() + QStringLiteral(".afr"));
    QString chosen;
    bool accepted = false;
    if (ChooseSaveName) {
        accepted = ChooseSaveName(chosen, proposed, false);
    } else {
        QFileDialog dialog(this, QString(), proposed, QStringLiteral("Fichiers Pravelo (*.afr)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("afr"));
        // The refusal of an existing name is ours, not the dialog's.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        // The test for an empty selection protects constFirst, which needs at least one entry.
        accepted = platform::ExecDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (accepted)
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!accepted || chosen.isEmpty())
        return false;
    QString error;
    TRecoveredSave saved;
    {
        // The inner block ends the busy cursor before a message can appear.
        BusyCursorScope busy;
        saved = SaveRecoveredProjectAs(doc, chosen, &error);
    }
    if (saved.outcome != TRecoveredSave::Saved) {
        // A refusal shows its own text as it is; other failures get the general saving error in
        // front.
        ShowMessageEx(saved.outcome == TRecoveredSave::Refused
                          ? error
                          : QStringLiteral("Erreur à l'enregistrement de l'affaire\r%1").arg(error),
                      this);
        return false;
    }
    m_recoveryPanel->SetRowFileName(row, saved.target);
    return true;
}

void TMainFerlan5::DeleteRecoveredRows(const std::vector<int>& rows)
{
    if (!m_recoveryPanel || rows.empty())
        return;
    // A reference to the panel's own list, so no row may be removed while the loop still indexes
    // it.
    const std::vector<TRecoveredDocument>& docs = m_recoveryPanel->Documents();
    if (MessageDlgEx(RecoveryDeleteQuestion(docs, rows), mtConfirmation, mbYes | mbNo, 0, this) != mrYes)
        return;
    // Only rows whose folder was deleted are gathered here; the others stay listed and can be
    // tried again.
    std::vector<int> removed;
    bool first = true;
    // Runs from the last row given to the first: rows 1, 3, 5 are deleted as 5, 3, 1.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it < 0 || *it >= int(docs.size()))
            continue;
        // The folders go one at a time, 100 ms apart.
        if (!std::exchange(first, false))
            QThread::msleep(100);
        if (DeleteRecoveredDocument(docs[size_t(*it)])) {
            removed.push_back(*it);
        } else {
            ShowMessageEx(QStringLiteral("Impossible de supprimer le dossier\r%1\rIl est encore utilisé.")
                              .arg(QDir::toNativeSeparators(docs[size_t(*it)].folder)),
                          this);
        }
    }
    m_recoveryPanel->RemoveRows(removed);
    m_recoveryPanel->List()->clearSelection();
    m_recoveryPanel->List()->setFocus();
}

} // namespace fer
