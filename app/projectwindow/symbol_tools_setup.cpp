/*
 * Wires the library tool window to one project window by filling the tools' callback slots with
 * lambdas, then gives the tools their starting state. Clicks, drops and fill requests thus run
 * later, and the lambdas hold the project window by reference, so it must outlive their use. The
 * main window's services are looked up again inside the callbacks that need them and may be
 * absent, in which case the command does nothing or a default is returned. Pads are filled from
 * entries built elsewhere, one button per entry.
 */
#include "projectwindow/symbol_tools_setup.h"

#include "boarddiagram/diagram_thumbnails.h"
#include "boarddiagram/image_commands.h"
#include "boarddiagram/launch_pad.h"
#include "boarddiagram/launch_pad_fill.h"
#include "boarddiagram/symbol_properties_dialog.h"
#include "boarddiagram/symbol_tools.h"
#include "boarddiagram/unif_tab.h"
#include "circuits/style_chooser_project.h"
#include "circuits/style_rename_form.h"
#include "circuits/style_service.h"
#include "controls/cir_button.h"
#include "controls/cirs_drag_object.h"
#include "controls/fspread8.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/launch_pad_drop.h"
#include "projectwindow/mdi_child.h"
#include "records/style_record.h"
#include "services/folders.h"

#include <QMenu>
#include "services/main_window_services.h"
#include "symbols/base_dao.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLoggingCategory>
#include <QProcess>

#include <memory>

namespace fer {

namespace {

const TSymboles* LibraryOf(TMDIChild& doc)
{
    // No data object means no library, and callers get null.
    TBaseDAO* dao = doc.Dao();
    return dao ? &dao->Bib() : nullptr;
}

TUnifTab* ShownBoard(TMDIChild& doc)
{
    if (doc.ShowGrid() != TShowVision::tvUnifTab)
        return nullptr;
    // Works are stored from index 0 while the enum counts from 1, hence the minus one. The cast
    // gives null if another kind of view sits in that place.
    return dynamic_cast<TUnifTab*>(doc.FWorks[int(TShowVision::tvUnifTab) - 1]);
}

// A button of the pad for one entry.
void AddPadButton(TLaunchPadCir& pad, const TPadEntry& entry, const TCirArray& records, int columns)
{
    // The column count sets the button size together with the pad's symbol size. Styles pass the
    // record count, blocks the circuit count of their records.
    TCirButton* b = pad.AddButton(PadButtonSize(columns, pad.FTailleSymb), records, entry.hint);
    b->BtnName = entry.name;
    b->BtnIndex = entry.index;
}

void FillStyles(TMDIChild& doc, TLaunchPadCir& pad)
{
    try {
        TStyleDef styles(&doc);
        StylePadEntries(styles, NormalSupplyIsDC(doc), [&pad](const TPadEntry& e, const TCirArray& records) {
            AddPadButton(pad, e, records, records.Count());
        });
    } catch (const std::exception&) {
        // A style file that cannot be read leaves the pad as far as it got.
    }
}

void FillBlocks(TMDIChild& doc, TLaunchPadCir& pad)
{
    const TMainWindowServices* main = MainWindowServices();
    // TypicalBlocks is a callback that may be unset, so it is tested before it is called.
    const auto& index = StyleChooserProject().TypicalBlocks;
    const TListSchmType* blocks = index ? index() : nullptr;
    // These tests come before the menu is cleared, so a missing service, block list or normal
    // supply leaves the existing menu entries alone.
    if (!main || !blocks || !doc.SourceNormale())
        return;
    // The new-circuit menu lists the blocks the pad offers, once each.
    if (doc.MenuBlocs)
        doc.MenuBlocs->clear();
    try {
        TStyleDef styles(&doc);
        BlockPadEntries(
            *blocks, styles.GetStyleMasque(false), NormalSupplyIsDC(doc),
            [main](int number, TCirArray& records) { return main->ReadTypicalBlock(number, records); },
            [&pad, &doc](const TPadEntry& e, const TCirArray& records) {
                // The pad button and the menu item are added in the same callback, which keeps the
                // two lists in step even if a later block fails.
                AddPadButton(pad, e, records, records.nbCirs());
                doc.AddMenuItemBloc(e.caption, e.info, e.index);
            });
    } catch (const std::exception&) {
        // A block file that fails half-way leaves the pad as far as it got.
    }
}

// The user names each style made from circuits dropped on the styles pad.
bool NameStyle(TStyleDef& styles, TStyle& style, bool& defaultOptions)
{
    TRenommeForm dlg(nullptr, -1, styles.FileStyle(), &style);
    dlg.CHKDefaultOpts->show();
    if (dlg.Label3)
        dlg.Label3->hide();
    const bool ok = platform::ExecDialog(dlg) == QDialog::Accepted;
    // The option is read even when the dialog is cancelled; the returned flag tells the caller
    // whether the answers count.
    defaultOptions = dlg.CHKDefaultOpts->isChecked();
    return ok;
}

void EditDiagram(TMDIChild& doc, const QString& file)
{
    const TMainWindowServices* main = MainWindowServices();
    if (!main)
        return;
    // The launch is worked out before the question, so the user is not asked to confirm an editor
    // that cannot be started.
    const TImageEditLaunch launch = DrawingEditorLaunch(file, main->DrawingEditor(), main->DrawingEditorArguments());
    if (!launch.valid())
        return;
    if (MessageDlgEx(QStringLiteral("Ouvrir le schéma %1 dans le module de dessin ?").arg(QFileInfo(file).fileName()),
                     mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return;
    // Started with its arguments, no shell; it runs on its own.
    auto* editor = new QProcess(&doc);
    // The process object deletes itself once the editor ends. The connections are made before the
    // start so that an early failure is not missed.
    QObject::connect(editor, &QProcess::finished, editor, &QObject::deleteLater);
    QObject::connect(editor, &QProcess::errorOccurred, editor, [editor](QProcess::ProcessError error) {
        // A program that fails to start does not emit finished, so the object is released here.
        // Other errors are left alone: after a crash, finished still follows and does the
        // deletion.
        if (error == QProcess::FailedToStart)
            editor->deleteLater();
    });
    editor->start(launch.program, launch.arguments);
}

} // namespace

void ConnectSymbolTools(TFrmSymbTools& tools, TMDIChild& doc)
{
    TSymbPanel* palette = tools.SymbPanel();
    // The library is asked for at each call and not stored, so the palette does not hold on to a
    // pointer from an earlier data object.
    palette->SetSymboles([&doc]() { return LibraryOf(doc); });
    palette->OnSymbolClick = [&doc](const QString& guid) { doc.SymbSelectCell(guid); };
    palette->OnPropSymbPaint = PropSymbPaintNotification(&doc);
    palette->OnEndDrag = [&doc] { doc.SymbEndDrag(); };

    // Both pads share one drawing routine; the picture takes the size of the glyph passed in.
    for (TLaunchPadCir* pad : {tools.StylesPad(), tools.BlocksPad()})
        pad->OnGetGlyph = [&doc](QImage& glyph, QImage& image, const TCirArray* circuits) {
            DrawPadGlyph(image, glyph.size(), circuits, LibraryOf(doc));
        };
    tools.FillStyles = [&doc](TLaunchPadCir& pad, int) { FillStyles(doc, pad); };
    // Another project being the active one, this window's styles stay as they are.
    tools.StylesOfActiveProject = [&doc] {
        const TMainWindowServices* main = MainWindowServices();
        const TProjectDocument* active = main ? main->ActiveChild() : nullptr;
        // With no main window or no active project, this project counts as the active one.
        return !active || active == &doc;
    };
    tools.FillBlocks = [&doc](TLaunchPadCir& pad, int) { FillBlocks(doc, pad); };
    tools.OnPadButtonClick = [&doc](TCirButton* button) {
        // A project closed to changes ignores the click.
        if (!doc.GetModifInterdite())
            InsertCirFromCirButton(doc, doc.ActiveWorkView(), button);
    };
    tools.OnEndDrag = [&doc] { doc.SymbEndDrag(); };
    tools.OnThumbnailOpen = [&doc](const QString& file) {
        // Opening a thumbnail has an effect only while the board view is shown; the image goes in
        // at the active cell's column.
        if (TUnifTab* board = ShownBoard(doc))
            board->DoInsertImage(file, board->UnifTabGrid->ActiveCell().Col, false, false);
    };
    // Circuits are accepted only when their drag began in this same project; a drag from another
    // project window is turned away.
    tools.AcceptsCircuits = [&doc](const TCirsDragObject& c) { return DragSourceProject(c.Control()) == &doc; };
    tools.OnCircuitsToBlock = [](const TCirsDragObject& c) {
        if (TMainWindowServices* main = MainWindowServices())
            main->AddTypicalBlock(c.FCircuits);
    };
    tools.OnCircuitsToStyles = [&doc](const TCirsDragObject& c) {
        // A failure is shown to the user here, whereas filling the pads swallows it, because this
        // is an action the user asked for and awaits a result from.
        try {
            TStyleDef styles(&doc);
            StylesFromCircuits(styles, c.FCircuits, [&styles](TStyle& style, bool& defaultOptions) {
                return NameStyle(styles, style, defaultOptions);
            });
        } catch (const std::exception& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
    };
    tools.OnDeleteBlock = [](int number, const QString& hint) {
        TMainWindowServices* main = MainWindowServices();
        // The main window is tested first, so without it no question is put. False tells the tools
        // that the block is still there.
        if (!main || MessageDlgEx(QStringLiteral("Effacer le bloc de circuits '%1'").arg(hint), mtConfirmation,
                                  mbYes | mbNo, 0) != mrYes)
            return false;
        return main->DeleteTypicalBlock(number);
    };
    tools.OnRenameBlock = [](int number) {
        TMainWindowServices* main = MainWindowServices();
        return main && main->RenameTypicalBlock(number);
    };
    tools.OnSizeChosen = [](bool large) {
        if (TMainWindowServices* main = MainWindowServices())
            main->SetLargeLibrarySymbols(large);
    };
    tools.OnModeChosen = [](bool drag) {
        if (TMainWindowServices* main = MainWindowServices())
            main->SetDraggedLibrarySymbols(drag);
    };
    tools.StyleCommand = []() -> QAction* {
        const TMainWindowServices* main = MainWindowServices();
        return main ? main->Command(QStringLiteral("ActOutilStyles")) : nullptr;
    };
    tools.DiagramFormat = [] {
        const TMainWindowServices* main = MainWindowServices();
        return main ? main->DiagramFormat() : QString::fromLatin1(kCadDiagramFormat);
    };
    tools.SetDiagramFormat = [](const QString& format) {
        if (TMainWindowServices* main = MainWindowServices())
            main->SetDiagramFormat(format);
    };
    tools.OnEditDiagram = [&doc](const QString& file) { EditDiagram(doc, file); };

    const TMainWindowServices* main = MainWindowServices();
    // Without a main window the two settings fall back differently: large symbols off, drag mode
    // on.
    tools.FirstInit(main && main->LargeLibrarySymbols(), !main || main->DraggedLibrarySymbols());
    // An empty folder setting stays empty and is not sent through the expansion.
    const auto expanded = [](const QString& f) { return f.isEmpty() ? QString() : ExpandedFolder(f); };
    // This has to come after DiagramFormat is assigned above, since the filter is obtained by
    // calling that very slot.
    tools.SetThumbFolders(expanded(Folders().RepSchFer()), expanded(Folders().RepForms()),
                          DiagramFilterOf(tools.DiagramFormat()));
}

} // namespace fer
