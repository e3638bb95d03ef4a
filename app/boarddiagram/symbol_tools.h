#pragma once
// The library tool window "Bibliothèques": five groups of what the user can
// put on a diagram, the symbol palette ("Symboles"), the launch pads of the
// circuit styles ("Styles de circuits", with the style selector) and of the
// typical blocks ("Blocs de circuits"), the thumbnails of the standard
// diagrams ("Schémas annexes") and of the forms ("Formes"); its popup menu
// sets the symbol size and the selection mode (click or drag).
#include "boarddiagram/symbol_palette.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QToolBox;

namespace fer {

class TCirArray;
class TCirButton;
class TCirsDragObject;
class TLaunchPadCir;
class TThumbView;

enum class TSymbGroup { Symboles = 0, Styles, Blocs, Schemas, Forms };

// The group captions, group by group.
const QStringList& SymbGroupCaptions();
// The caption of the symbols group with the family shown: "Symboles [Protections]".
QString SymbolsGroupCaption(int family);

// The popup menu's items that show for the active group.
struct TSymbToolsPopup {
    bool editStyles = false;     // the main window's style command (visible and enabled)
    bool symbolProperties = false;
    bool deleteBlock = false;    // "Effacer le bloc" / "Renommer le bloc": a button under the pointer
    bool renameBlock = false;
    bool editDiagram = false;    // "Editer le schéma" / "Format des schémas annexes"
    bool diagramFormat = false;
};
TSymbToolsPopup SymbToolsPopupItems(TSymbGroup active, bool styleCommandAvailable, bool buttonUnderPointer);

// Symbol sizes at 96 dots per inch.
inline constexpr int kSmallSymbolSize = 32;
inline constexpr int kLargeSymbolSize = 50;

class TFrmSymbTools : public QWidget {
    Q_OBJECT
public:
    // `styleSelector` (the project window's style selector) moves into the
    // styles group. `owner` (the project window) tags what is dragged out.
    explicit TFrmSymbTools(QComboBox* styleSelector, QWidget* parent = nullptr, const void* owner = nullptr);

    // The first size (large or small symbols) and the selection mode.
    void FirstInit(bool largeSymbols, bool dragMode);
    TSymbPanel* SymbPanel() const { return m_palette; }
    TLaunchPadCir* StylesPad() const { return m_styles; }
    TLaunchPadCir* BlocksPad() const { return m_blocks; }
    TThumbView* ThumbSchema() const { return m_thumbSchema; }
    TThumbView* ThumbForms() const { return m_thumbForms; }
    QToolBox* NavBar() const { return m_nav; }

    void SetSizeSymb(int size);
    int SizeSymb() const { return m_size; }
    void SetDrawSymbMode(TDrawingSymb mode);
    TDrawingSymb DrawSymbMode() const { return m_mode; }
    TSymbGroup ActiveGroup() const;
    void SetActiveGroup(TSymbGroup group);
    // The family shown by the palette changed: the group's caption follows.
    void TabControlsChange(int family);

    // Refills the pads (by the handlers below).
    void InitLPCStyles();
    void InitLPCShemaType();
    // The standard diagrams' folder set again (rescan).
    void UpdateThumbview();
    // The folders and the filter of the thumbnails; a view takes them when its group opens.
    void SetThumbFolders(const QString& diagrams, const QString& forms, const QString& filter);

    // What the project window gives the window.
    std::function<void(TLaunchPadCir& pad, int symbolSize)> FillStyles;
    // False when the window's project is not the active one: the styles pad is left as it is.
    std::function<bool()> StylesOfActiveProject;
    std::function<void(TLaunchPadCir& pad, int symbolSize)> FillBlocks;
    // A style or block button clicked (click mode).
    std::function<void(TCirButton* button)> OnPadButtonClick;
    // A drag from the window ended.
    std::function<void()> OnEndDrag;
    // A thumbnail double-clicked in click mode.
    std::function<void(const QString& file)> OnThumbnailOpen;
    // Circuits dropped on the blocks / styles pad.
    std::function<bool(const TCirsDragObject& circuits)> AcceptsCircuits;
    std::function<void(const TCirsDragObject& circuits)> OnCircuitsToBlock;
    std::function<void(const TCirsDragObject& circuits)> OnCircuitsToStyles;
    // The block under the popup deleted / renamed (its number); true when the file changed.
    std::function<bool(int number, const QString& hint)> OnDeleteBlock;
    std::function<bool(int number)> OnRenameBlock;
    // The size and the mode chosen in the popup (the preferences follow).
    std::function<void(bool large)> OnSizeChosen;
    std::function<void(bool drag)> OnModeChosen;
    // The main window's style command (none: no item).
    std::function<QAction*()> StyleCommand;
    // The diagram format: read and written.
    std::function<QString()> DiagramFormat;
    std::function<void(const QString& format)> SetDiagramFormat;
    // Opens a standard diagram in the drawing editor.
    std::function<void(const QString& file)> OnEditDiagram;

    // The popup for the pointer at `global` (a button under it is remembered).
    void PopupMenuPopup(const QPoint& global);
    int CurButtonIndex = -1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // While a dialog of the program runs, a press anywhere in the window
    // brings that dialog back to the front instead of acting.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void groupChanged(int index);
    void formatImages();
    TSymbPanel* m_palette = nullptr;
    TLaunchPadCir* m_styles = nullptr;
    TLaunchPadCir* m_blocks = nullptr;
    TThumbView* m_thumbSchema = nullptr;
    TThumbView* m_thumbForms = nullptr;
    QToolBox* m_nav = nullptr;
    QString m_diagramsFolder, m_formsFolder, m_filter;
    int m_size = kSmallSymbolSize;
    TDrawingSymb m_mode = TDrawingSymb::dsm_Drag;
};

} // namespace fer
