#pragma once
// A colour chooser of the settings and properties dialogs: a combo box of the named
// colours (the interface's names, a swatch beside each), an entry
// "Personnaliser..." that opens the colour dialog, and a colour outside the
// list shown as "Personnelle". Colours are 0xBBGGRR values.
#include <QComboBox>
#include <cstdint>
#include <functional>

namespace fer {

// The named colours offered, in the order of the list: their code name
// ("clRed"), the text shown ("Rouge") and their value (system colours take
// the palette's).
struct TNamedColour {
    const char* code;
    const char* text;
    uint32_t value;
};
const std::vector<TNamedColour>& NamedColours();

class TColourBox : public QComboBox {
public:
    explicit TColourBox(QWidget* parent = nullptr);

    uint32_t Colour() const { return m_colour; }
    // Shows a colour (a named one by its name, any other as "Personnelle").
    void SetColour(uint32_t colour);
    // A first entry standing for a value outside the colours (a default
    // colour), shown as `caption`; its value is given back whole.
    void AddDefaultEntry(const QString& caption, uint32_t value);
    // A colour chosen by the user (from the list or the dialog).
    std::function<void(uint32_t colour)> OnChange;
    // The dialog of "Personnaliser..." (unset: the standard colour dialog);
    // false when cancelled.
    std::function<bool(uint32_t& colour)> ChooseCustom;

private:
    void Chosen(int index);
    int m_customRow = -1;
    int m_defaultRow = -1;
    uint32_t m_defaultValue = 0;
    int m_dialogRow = -1;
    uint32_t m_colour = 0;
};

} // namespace fer
