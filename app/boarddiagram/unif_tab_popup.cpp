// The board diagram view: its popup menu. The editing commands are the main
// window's (they act on the active view); the others are the diagram's.
#include "boarddiagram/band_entries.h"
#include "boarddiagram/board_popup.h"
#include "boarddiagram/image_commands.h"
#include "boarddiagram/symbol_properties_dialog.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"
#include "settings/prefs_form_model.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTableView>

namespace fer {

// Creates the entries once; PopupMenu1Popup sets their state at each opening. The menu is a child
// of the view, which deletes it. Entries whose state changes are kept in members, while the main
// window's commands are shared QActions that keep their own state and shortcut.
void TUnifTab::buildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    const TMainWindowServices* main = MainWindowServices();
    // The main window's command of that name, when there is one.
    const auto command = [&](const char* name) {
        // A command the main window doesn't know is left out of the menu without any error. QMenu
        // doesn't take ownership of an action added this way.
        if (QAction* a = main ? main->Command(QString::fromLatin1(name)) : nullptr)
            PopupMenu1->addAction(a);
    };
    command("ActEditUndo");
    PopupMenu1->addSeparator();
    command("ActEditCut");
    command("ActEditCopy");
    command("ActEditPaste");
    command("ActEditSuppr");
    PopupMenu1->addSeparator();
    Editer1 = PopupMenu1->addAction(QStringLiteral("&Editer..."), this, [this] { EditCir(); });
    Editer1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    PopupMenu1->setDefaultAction(Editer1);
    // The styles (and typical blocks) of the project window's new-circuit menu.
    NouveauCircuit1 = PopupMenu1->addMenu(QStringLiteral("&Nouveau circuit"));
    // The callback is tested again on the click, besides the enabling done at the opening, because
    // it may be unset when the menu is built.
    InformationsDistribution1 = PopupMenu1->addAction(QStringLiteral("&Informations sur la distribution active..."),
                                                       this, [this] {
                                                           if (OnInfoCurDistrib)
                                                               OnInfoCurDistrib();
                                                       });
    command("ActCirCalcul");
    PopupMenu1->addSeparator();
    // The board diagram's page of the preferences.
    Optionsoutilsaisie = PopupMenu1->addAction(QStringLiteral("Options de &saisie"), this, [] {
        // The services are asked for at the click and not captured, so the entry doesn't depend on
        // the pointer read while the menu was built.
        if (TMainWindowServices* services = MainWindowServices())
            services->ExecutePreferencesAt(kPrefsPageUnifTab);
    });
    // The active cell's symbol in the properties browser, without the steps through the library.
    ProprieteSymbole = PopupMenu1->addAction(QStringLiteral("&Propriétés du symbole"), this, [this] {
        // The shortcut can reach this entry without the menu being opened, so the checks can't
        // rely on the enabling done there. Columns outside the model and rows outside 1 to 10 are
        // refused before ids is indexed.
        const TSS_CellCoord a = UnifTabGrid->ActiveCell();
        if (!FModel || a.Col < 1 || a.Col > FModel->SymbScr.Count() || a.Row < 1 || a.Row > 10)
            return;
        // Grid coordinates start at 1 and both arrays at 0: row 10 reads ids[9].
        const uint8_t id = FModel->SymbScr.At(a.Col - 1).ColLine.ids[size_t(a.Row - 1)];
        // The library's exception is turned into a message here, since Qt doesn't support
        // exceptions thrown out of a slot.
        try {
            ShowSymboleID(FModel->Bib(), id, false, this, PropSymbPaintNotification(FCurAffaire));
        } catch (const EBibBadSymb& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
    });
    ProprieteSymbole->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    command("ActEditText");
    command("ActEditPgBreak");
    command("ActEditInsPg");
    // The pictures.
    Schema = PopupMenu1->addMenu(QStringLiteral("Schémas"));
    Editerleschma1 = Schema->addAction(QStringLiteral("Editer le schéma"), this, [this] { Editerleschma1Click(); });
    InsererImageFerlan = Schema->addAction(QStringLiteral("Insérer un schéma Ferlan"), this, [this] {
        InsertSchemaFerlan();
        // The remembered block is forgotten after the insertion, so later code doesn't take its
        // old columns for a current selection.
        DragCellUL = DragCellLR = TSS_CellCoord{};
    });
    Insreruneimage1 = Schema->addAction(QStringLiteral("Insérer un schéma"), this, [this] { Insreruneimage1Click(); });
    Supprimerleschma1 =
        Schema->addAction(QStringLiteral("Supprimer le schéma"), this, [this] { Supprimerleschma1Click(); });
    Schema->addSeparator();
    Propritsduschma1 =
        Schema->addAction(QStringLiteral("Propriétés du schéma"), this, [this] { Propritsduschma1Click(); });
    Propritsduschma1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    Schema->setDefaultAction(Propritsduschma1);
    PopupMenu1->addSeparator();
    command("ActCirVerrouille");
    command("ActCirDeverrouiller");
}

// Prepares the menu for the place clicked. The order matters: the active cell is moved first,
// because the enabling below is worked out from it and from the selected picture. The point must
// be in viewport coordinates, as cellAt expects.
void TUnifTab::PopupMenu1Popup(const QPoint& viewportPoint)
{
    if (!FModel || !FCurAffaire)
        return;
    TCustomFSpread8& g = *UnifTabGrid;
    // 1. The cell under the pointer made active, its circuit selected.
    if (!g.IsBlockSelected()) {
        const TSS_CellCoord at = cellAt(viewportPoint);
        if (at.Col >= 1 && at.Row >= 1)
            g.SetActiveCell(at);
        // Reached even when the click missed the cells; the active cell is then the earlier one.
        // With a block selected this whole step is skipped, so the block stays as the target of
        // the commands.
        AffectSelector(0);
    }
    // 2. The grid takes the focus.
    if (QTableView* view = g.View())
        view->setFocus();
    // 3. The items for what lies there.
    const TSS_CellCoord active = g.ActiveCell();
    TInsertImgEx image;
    QRect rect;
    // Only the yes or no is used here; image and rect are just filled in by the call.
    const bool selected = selectedImage(image, rect);
    const TPopupEnables e = PopupEnables(*FModel, active.Col, active.Row, selected);
    Editer1->setEnabled(e.Editer);
    // 4. The new-circuit menu, captioned as the project window's button.
    const bool newCircuit = !selected && !FCurAffaire->GetModifInterdite() &&
                            bool(FCurAffaire->EditServices.ComposeNouveauCircuit);
    NouveauCircuit1->setTitle(NewCircuitCaption());
    NouveauCircuit1->setEnabled(newCircuit);
    // newCircuit already includes the test that ComposeNouveauCircuit is set, so the call can't
    // reach an empty function. The lambda receives the tag of the chosen entry and passes it to
    // NouveauCircuitClick.
    if (newCircuit)
        FCurAffaire->EditServices.ComposeNouveauCircuit(*NouveauCircuit1, [this](int tag) { NouveauCircuitClick(tag); });
    InformationsDistribution1->setEnabled(bool(OnInfoCurDistrib));
    ProprieteSymbole->setEnabled(e.SymbolProperties);
    Schema->setEnabled(e.Schema);
    const std::unique_ptr<TImageCommands> commands = imageCommands();
    const TMainWindowServices* main = MainWindowServices();
    // The tests run from left to right, so commands and main are known to be non-null before they
    // are used. The entry is enabled only if the command obtained for the selected picture is
    // valid.
    Editerleschma1->setEnabled(e.EditImage && commands && main &&
                               commands->EditSelected(main->DrawingEditor(), main->DrawingEditorArguments()).valid());
    Supprimerleschma1->setEnabled(e.EditImage);
    Propritsduschma1->setEnabled(e.ImageProperties && selected);
    // The bounds are tested before At, which needs an index from 0 to Count() - 1. A locked column
    // refuses this insertion, while the other insertion below asks only for an existing column.
    InsererImageFerlan->setEnabled(active.Col >= 1 && active.Col <= FModel->SymbScr.Count() &&
                                   !FModel->SymbScr.At(active.Col - 1).isLocked);
    Optionsoutilsaisie->setEnabled(main != nullptr);
    Insreruneimage1->setEnabled(active.Col >= 1 && active.Col <= FModel->SymbScr.Count());
}

// The same wording serves for replacing and for creating. Without a project it falls back to the
// creating one.
QString TUnifTab::NewCircuitCaption() const
{
    return FCurAffaire && FCurAffaire->FIsReplaceCir ? QStringLiteral("Remplacer circuit") : QStringLiteral("Nouveau circuit");
}

// Finds the style from the tag alone: the entries, those of submenus included, are searched for
// one whose data holds the tag. Submenu titles are passed over, and without a match nothing is
// done.
void TUnifTab::NouveauCircuitClick(int tag)
{
    if (!FModel || !FCurAffaire || !NouveauCircuit1)
        return;
    // The style is the entry's caption.
    QString style;
    for (QAction* entry : NouveauCircuit1->findChildren<QAction*>())
        if (entry->data().isValid() && entry->data().toInt() == tag && !entry->menu()) {
            // The ampersand marks the keyboard letter in a Qt caption and isn't part of the style:
            // "&Abc" gives "Abc".
            style = entry->text().remove(QLatin1Char('&'));
            break;
        }
    if (style.isEmpty())
        return;
    // Lives on this call's stack and travels through the message as an integer holding its
    // address, so a receiver may use it only until this method returns.
    TRecCir carried{};
    // The style is cut to its first 25 characters.
    carried.DataSais.Style.setText(style.left(25));
    if (QTableView* view = UnifTabGrid->View())
        view->setFocus();
    // A block takes the style (the button replaces), else new circuits are made.
    Message(platform::WM_APPLY_TO_SELECTION, kBandStyle, reinterpret_cast<intptr_t>(&carried));
    DragCellUL = DragCellLR = TSS_CellCoord{};
}

// Takes the same path as a double click on the active cell, so the menu entry and the mouse can't
// differ.
void TUnifTab::EditCir()
{
    const TSS_CellCoord a = UnifTabGrid->ActiveCell();
    UnifTabGridDblClick(a.Col, a.Row);
}

} // namespace fer
