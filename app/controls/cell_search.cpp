/*
 * Searches a grid for a text, by row or by column, from the active cell to the end and then in a
 * second pass from the start. CreateDlg builds the dialog with its stored options and earlier
 * texts; Find shows it, while FindNext searches without showing it, and both return the texts
 * through earlierTexts. BtnSuivantClick keeps searches from overlapping and calls search, which
 * calls poll before each row or column. Since poll can run pending events, the dialog or the grid
 * may be gone afterwards, so the code tests its guarded pointers again before going on. bFin asks
 * a running search to stop, and FFounded remembers that the current text has been found.
 */
#include "controls/cell_search.h"

#include "controls/fspread8.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/settings/settings_store.h"
#include "platform/spread/ss_api.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fer {

TCellSearch* CellSearch = nullptr;

namespace {
const QString kNotFound = QStringLiteral("Pravelo ne trouve pas les données que vous recherchez.");
}

TCellSearch::TCellSearch(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Rechercher"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(393, 163);
    auto* grid = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("&Rechercher:"), this);
    MRUFind = new QComboBox(this);
    MRUFind->setEditable(true);
    // Typed texts are not added by the combo box itself; rememberText does it and puts the latest
    // first.
    MRUFind->setInsertPolicy(QComboBox::NoInsert);
    MRUFind->setDuplicatesEnabled(false);
    Label1->setBuddy(MRUFind);
    Label2 = new QLabel(QStringLiteral("&Sens:"), this);
    dxPkEdSens = new QComboBox(this);
    dxPkEdSens->addItems(QStringLiteral("Par ligne\r\nPar colonne").split(QStringLiteral("\r\n")));
    dxPkEdSens->setCurrentIndex(0);
    Label2->setBuddy(dxPkEdSens);
    dxChkCasse = new QCheckBox(QStringLiteral("Respecter la &casse"), this);
    dxChkCellule = new QCheckBox(QStringLiteral("Ce&llule entière"), this);
    BtnSuivant = new QPushButton(QStringLiteral("Sui&vant"), this);
    BtnSuivant->setDefault(true);
    BtnClose = new QPushButton(QStringLiteral("Fermer"), this);
    // Names of the controls, as the stored placement names the active one.
    MRUFind->setObjectName(QStringLiteral("MRUFind"));
    dxPkEdSens->setObjectName(QStringLiteral("dxPkEdSens"));
    dxChkCasse->setObjectName(QStringLiteral("dxChkCasse"));
    dxChkCellule->setObjectName(QStringLiteral("dxChkCellule"));
    BtnSuivant->setObjectName(QStringLiteral("BtnSuivant"));
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(MRUFind, 0, 1, 1, 2);
    grid->addWidget(BtnSuivant, 0, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(dxPkEdSens, 1, 1);
    grid->addWidget(BtnClose, 1, 3);
    grid->addWidget(dxChkCasse, 2, 1);
    grid->addWidget(dxChkCellule, 3, 1);
    // A click never lets an exception reach the event loop: a fatal quit ends the dialog.
    connect(BtnSuivant, &QPushButton::clicked, this, [this]() {
        QPointer<TCellSearch> self(this);
        try {
            BtnSuivantClick();
        } catch (const EFerFileSilence&) {
            // The search runs events, which may have destroyed the dialog before the exception
            // gets here.
            if (self)
                done(QDialog::Rejected);
        }
    });
    connect(BtnClose, &QPushButton::clicked, this, &TCellSearch::BtnCloseClick);
    // Another text has not been found yet, so a search without match has to be reported again.
    connect(MRUFind, &QComboBox::editTextChanged, this, [this]() { FFounded = false; });
    CellSearch = this;
}

TCellSearch::~TCellSearch()
{
    // A running search sees the dialog gone at its next poll.
    bFin = true;
    // A dialog created later may have taken the pointer over, and then it must stay.
    if (CellSearch == this)
        CellSearch = nullptr;
}

TCellSearch* TCellSearch::CreateDlg(QWidget* owner, TCustomFSpread8* grid, const QString& earlierTexts,
                                    const TAppRegistryStorage& storage)
{
    auto* d = new TCellSearch(owner);
    d->FormPlacement1 =
        std::make_unique<platform::TSettingsStore>(storage.Root, storage.Path + QStringLiteral("\\CellSearchForm"));
    // The callbacks below keep a plain pointer to the dialog; that holds because the dialog owns
    // the store.
    platform::TSettingsStore& s = *d->FormPlacement1;
    s.AddBool(
        QStringLiteral("dxChkCasse.Checked"), false, [d](bool& v) { d->dxChkCasse->setChecked(v); },
        [d]() { return d->dxChkCasse->isChecked(); });
    s.AddBool(
        QStringLiteral("dxChkCellule.Checked"), false, [d](bool& v) { d->dxChkCellule->setChecked(v); },
        [d]() { return d->dxChkCellule->isChecked(); });
    // A stored value other than 1 falls back to 0, the search by row.
    s.AddInteger(
        QStringLiteral("RechercheSens"), 0, [d](int& v) { d->dxPkEdSens->setCurrentIndex(v == 1 ? 1 : 0); },
        [d]() { return d->dxPkEdSens->currentIndex(); });
    // The name is only kept here; showEvent gives the focus once the dialog is displayed.
    s.AddText(
        QStringLiteral("ActiveControl"), QString(), [d](QString& v) { d->FStoredActiveControl = v; },
        [d]() {
            const QWidget* f = d->focusWidget();
            return f != nullptr && d->isAncestorOf(f) ? f->objectName() : QString();
        });
    // Left and Top have no effect when read one by one; RestoreFormPlacement takes them together
    // and moves the dialog only if neither is negative.
    s.AddInteger(
        QStringLiteral("Left"), -1, [](int&) {}, [d]() { return d->x(); });
    s.AddInteger(
        QStringLiteral("Top"), -1, [](int&) {}, [d]() { return d->y(); });
    d->FSpread = grid;
    // "Cuivre\r\nZinc\r\n" becomes two items: the split drops the empty end, and the loop cuts the
    // "\r" left on each line.
    QStringList items = earlierTexts.split(u'\n', Qt::SkipEmptyParts);
    for (QString& t : items)
        if (t.endsWith(u'\r'))
            t.chop(1);
    d->MRUFind->addItems(items);
    if (!items.isEmpty())
        d->MRUFind->setCurrentIndex(0);
    d->FFounded = false;
    return d;
}

void TCellSearch::RestoreFormPlacement()
{
    if (!FormPlacement1)
        return;
    FormPlacement1->RestoreValues();
    const int left = FormPlacement1->Value(QStringLiteral("Left")).toInt();
    const int top = FormPlacement1->Value(QStringLiteral("Top")).toInt();
    if (left >= 0 && top >= 0)
        move(left, top);
}

void TCellSearch::SaveFormPlacement()
{
    if (FormPlacement1)
        FormPlacement1->SaveValues();
}

QString TCellSearch::EarlierTexts() const
{
    QStringList items;
    for (int i = 0; i < MRUFind->count(); ++i)
        items << MRUFind->itemText(i);
    // Each text, the last one included, ends with a line break, the form that CreateDlg splits
    // again.
    return items.isEmpty() ? QString() : items.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TCellSearch::rememberText()
{
    const QString text = MRUFind->currentText();
    if (text.isEmpty())
        return;
    const int i = MRUFind->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i == 0)
        return;
    // Moving the text to the top changes the edit text on the way, and the connected signal clears
    // FFounded; hence the copy. With Zinc, Cuivre in the list, searching Cuivre leaves Cuivre,
    // Zinc.
    const bool founded = FFounded;
    if (i > 0)
        MRUFind->removeItem(i);
    MRUFind->insertItem(0, text);
    MRUFind->setCurrentIndex(0);
    FFounded = founded; // the text itself did not change
}

void TCellSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (MRUFind->isEnabled())
        MRUFind->setFocus();
    // The control that was active when the placement was stored becomes active again.
    if (!FStoredActiveControl.isEmpty()) {
        // Looks the control up by the object names set in the constructor; an unknown name finds
        // nothing and the focus stays on the text.
        QWidget* w = findChild<QWidget*>(FStoredActiveControl);
        if (w != nullptr && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            w->setFocus();
    }
}

// Escape and the title bar's close button both arrive here.
void TCellSearch::reject()
{
    if (FRechercheEncours) {
        bFin = true; // the running search stops at its next poll; the dialog stays
        return;
    }
    QDialog::reject();
}

void TCellSearch::BtnCloseClick()
{
    if (FRechercheEncours) {
        bFin = true;
        return;
    }
    done(QDialog::Rejected);
}

// Returns false when the search must end: the dialog is gone, a stop was asked for, or there is no
// grid. processed tells the caller that events ran and that values read from the grid may be out
// of date.
bool TCellSearch::poll(bool& processed)
{
    processed = false;
    if (FatalQuitFlag())
        FatalQuit(nullptr);
    // The pending events are taken a few times a second, which keeps "Fermer"
    // usable without paying an event pass for every row searched.
    if (!FPollClock.isValid() || FPollClock.elapsed() >= 30) {
        QPointer<TCellSearch> self(this);
        QCoreApplication::processEvents();
        // Once the dialog is destroyed no member may be touched, so this comes before the clock is
        // restarted.
        if (!self)
            return false;
        processed = true;
        FPollClock.restart();
    }
    return !bFin && FSpread;
}

void TCellSearch::BtnSuivantClick()
{
    // A second click can come in through the events that poll runs, and it must not start a search
    // inside the first.
    if (!FSpread || FRechercheEncours)
        return;
    QPointer<TCellSearch> self(this);
    FRechercheEncours = true;
    bFin = false;
    rememberText();
    try {
        search();
    } catch (...) {
        // The flag is a member, so it is reset only if the dialog outlived the search; the
        // exception goes on to the caller either way.
        if (self)
            FRechercheEncours = false;
        throw;
    }
    if (self)
        FRechercheEncours = false;
}

void TCellSearch::search()
{
    QPointer<TCellSearch> self(this);
    TCustomFSpread8* g = FSpread;
    const QString text = MRUFind->currentText();
    // Matching case adds 8, and leaving whole-cell unticked adds 2: with neither box ticked the
    // flags are 2, with both they are 8.
    const int16_t flags = int16_t((dxChkCasse->isChecked() ? 8 : 0) | (dxChkCellule->isChecked() ? 0 : 2));
    int32_t ac = 0, ar = 0;
    g->GetCellActive(ac, ar);
    const bool virtualMode = g->VirtualMode();
    // VirtualRows is an exponent: 4 gives blocks of 16 rows. The limit of 30 keeps the shift
    // inside a positive 32-bit number.
    const int32_t blockSize = int32_t(1) << std::clamp(g->VirtualRows(), 0, 30);
    int32_t found = -1, offset = 0, pass = 1, block = 1;
    // First row of the block that comes block steps after the active row's: from row 20 with 16
    // rows per block, 33, then 49.
    auto nextBlockRow = [&]() { return ((ar / blockSize) + block) * blockSize + 1; };
    // The grid's extent, read again whenever events ran (they may change it).
    int32_t maxCols = g->MaxCols(), maxEditRows = g->MaxEditRows(), maxEditCols = g->GetMaxEditCols();
    auto step = [&]() {
        bool processed = false;
        // A false result makes search return at once, so a search that was stopped does not report
        // that nothing was found.
        if (!poll(processed))
            return false;
        if (processed) {
            g = FSpread;
            maxCols = g->MaxCols();
            maxEditRows = g->MaxEditRows();
            maxEditCols = g->GetMaxEditCols();
        }
        return true;
    };
    if (dxPkEdSens->currentIndex() == 1) {
        // Only the first column starts at the active row; the following ones start from 0.
        int32_t startRow = ar;
        while (found == -1) {
            if (maxCols < ac + offset)
                break;
            if (!step())
                return;
            found = platform::spread::SSSearchCol(g->Handle(), ac + offset, startRow, maxEditRows, text, flags);
            if (found >= 1) {
                g->SetActiveCell({ac + offset, found});
                FFounded = true;
                break;
            }
            // Results below 1 count as no match and go back to -1, the value that keeps the loop
            // running.
            found = -1;
            // Only a grid in virtual mode holds its rows block by block: the
            // same column is searched again once the next block is loaded.
            const int32_t next = nextBlockRow();
            if (virtualMode && next < maxEditRows) {
                g->VRefreshRows(next, next, false);
                ++block;
                // The offset is left as it is, so the same column is searched again with the new
                // block.
                continue;
            }
            ++offset;
            startRow = 0;
            if (ac + offset > maxCols && pass == 1) {
                // With 5 columns and column 3 active, the first pass takes 3, 4, 5; then the
                // offset becomes -2 and the second takes 1 to 5. That covers the cells before the
                // starting point. Past the last column again, pass is 2 and the test at the top
                // ends the loop.
                pass = 2;
                offset = 1 - ac;
            }
        }
    } else {
        int32_t startCol = ac;
        while (found == -1) {
            if (maxEditRows < ar + offset)
                break;
            if (!step())
                return;
            found = platform::spread::SSSearchRow(g->Handle(), ar + offset, startCol, maxEditCols, text, flags);
            if (found >= 1) {
                g->SetActiveCell({found, ar + offset});
                FFounded = true;
                break;
            }
            found = -1;
            ++offset;
            const int32_t next = nextBlockRow();
            if (virtualMode && next < ar + offset && next < maxEditRows) {
                g->VRefreshRows(next, next, false);
                ++block;
            }
            // Rows after the first are searched from their start, not from the active column.
            startCol = 0;
            if (ar + offset > maxEditRows && pass == 1) {
                // The same second pass, by row: from row 8 of 10 the offset becomes -7 and the
                // search goes on at row 1.
                pass = 2;
                offset = 1 - ar;
            }
        }
    }
    // Stays silent when this dialog has already found the text, as in repeated clicks on
    // "Suivant".
    if (found == -1 && !FFounded && self)
        ShowMessageEx(kNotFound, this);
}

void TCellSearch::Find(QWidget* owner, TCustomFSpread8* grid, QString& earlierTexts, const TAppRegistryStorage& storage)
{
    QPointer<TCellSearch> d = CreateDlg(owner, grid, earlierTexts, storage);
    d->RestoreFormPlacement();
    platform::ExecDialog(*d);
    // The dialog may have been destroyed while it was open, for instance with its owner;
    // earlierTexts then keeps its value. Otherwise placement and texts are read before the delete.
    if (d) {
        d->SaveFormPlacement();
        earlierTexts = d->EarlierTexts();
        delete d;
    }
}

void TCellSearch::FindNext(QWidget* owner, TCustomFSpread8* grid, QString& earlierTexts,
                           const TAppRegistryStorage& storage)
{
    // With no earlier text there is nothing to repeat, so the dialog is shown to ask for one.
    if (earlierTexts.trimmed().isEmpty()) {
        Find(owner, grid, earlierTexts, storage);
        return;
    }
    QPointer<TCellSearch> d = CreateDlg(owner, grid, earlierTexts, storage);
    // Needed although the dialog is not shown: this brings back the stored case, whole-cell and
    // direction choices that search reads. The text is the first of the list, the one used last.
    d->RestoreFormPlacement();
    try {
        d->BtnSuivantClick();
    } catch (...) {
        // Frees the dialog before the exception goes on; if it is already gone, the guarded
        // pointer is null and the delete does nothing.
        delete d;
        throw;
    }
    if (d) {
        earlierTexts = d->EarlierTexts();
        delete d;
    }
}

} // namespace fer
