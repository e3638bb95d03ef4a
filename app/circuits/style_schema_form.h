#pragma once
// The style diagram editor "Schéma du style": the symbol library on the left,
// the diagram of the style's circuits (one column per circuit, ten symbols
// each) on the right, and the values of each circuit below. The rules are
// the model's; the symbols are drawn by the symbol library.
#include "circuits/style_schema_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QSpinBox;
class QTableWidget;

namespace fer {

class TFormPlacement;
class TSymboles;

// The symbol library panel the editor shows (the board diagram's palette,
// installed by the main window; without one a plain list of the symbols).
struct TStyleLibraryPanel {
    QWidget* widget = nullptr;
    // The id of the symbol chosen in the panel (0 none).
    std::function<std::uint8_t()> ActiveSymbol;
    std::function<void(bool clickMode)> SetClickMode;
};
using TStyleLibraryPanelFactory =
    std::function<TStyleLibraryPanel(QWidget* parent, const TSymboles* library, std::function<void()> picked)>;
TStyleLibraryPanelFactory& StyleLibraryPanelFactory();

class TStySchema : public QDialog {
    Q_OBJECT
public:
    TStySchema(QWidget* owner, TStyle& style, const TSymboles* library, TStyleSchemaSources sources,
               const QStringList (&mainAttributeLists)[3] = {});
    ~TStySchema() override;

    TStyleSchemaModel& Model() { return *m_model; }
    QTableWidget* SprSchemSty = nullptr;
    QTableWidget* SprValSty = nullptr;
    QSpinBox* Hauteur = nullptr;
    QSpinBox* Circuits = nullptr;
    QCheckBox* Grille = nullptr;

    // Places the library's current symbol in the diagram's active cell (message 1423).
    void PlaceLibrarySymbol();
    // The values grid shows the model again.
    void RefreshValues();
    void RefreshDiagram();
    void done(int r) override;

private:
    void ValueEdited(int line, int column);
    void ApplyCellSize(int size);

    std::unique_ptr<TStyleSchemaModel> m_model;
    const TSymboles* m_library;
    TStyleLibraryPanel m_panel;
    std::unique_ptr<TFormPlacement> m_placement;
    bool m_filling = false;
};

// Opens the style diagram editor on `copy`; true on OK (then `copy` holds the diagram).
bool EditStyleDiagram(QWidget* owner, TStyle& copy, const TSymboles* library, TStyleDef* def,
                      const QStringList (&mainAttributeLists)[3] = {});
// Answers the diagram editor without showing it (tests); none: it runs modally.
std::function<bool(TStySchema& form)>& StyleSchemaFormHook();

} // namespace fer
