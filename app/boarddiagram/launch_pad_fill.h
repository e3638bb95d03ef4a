#pragma once
// What the two launch pads of the library tool window hold: a button per
// circuit style of the project (the circuits the style creates drawn on it),
// a button per typical block of the block file that suits the project, and
// the drawing of a button's glyph from its circuits' symbol lines.
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <set>

namespace fer {

class TCirArray;
class TListSchmType;
class TProjectDocument;
class TStyleDef;
class TSymboles;
struct TStyle;

// One button of a pad: its hint, the style identifier it carries (styles) or
// the block's number (blocks, from 1), and the records its glyph shows.
struct TPadEntry {
    QString hint;
    QString name;
    int index = 0;
    // A block's designation and comment, as the new-circuit menu lists it.
    QString caption;
    QString info;
};

// The hint of a button: the name, then its comment on a line of its own.
QString PadHint(const QString& name, const QString& info);

// The style buttons, in style order: every style of the project but the
// associated and supply styles (11 to 15) and those whose base kind the
// project's style mask holds; the user's styles unless the normal supply is
// a DC one. `add` takes each entry with the circuits of its style.
void StylePadEntries(TStyleDef& styles, bool dcSupply,
                     const std::function<void(const TPadEntry&, const TCirArray&)>& add);

// The block buttons, in file order: blocks whose receiver kind is neither
// 13-15 nor in `mask` (kind 11 never masked), only those allowed on a DC
// supply for a DC project; `read` gives a block's records (a block that
// cannot be read is left out).
void BlockPadEntries(const TListSchmType& blocks, const std::set<uint8_t>& mask, bool dcSupply,
                     const std::function<bool(int number, TCirArray& records)>& read,
                     const std::function<void(const TPadEntry&, const TCirArray&)>& add);

// Circuits dropped on the styles pad: each circuit of receiver kind 1 to 10,
// in order, is proposed as a user style named after its designation, its
// style as identifier; `name` lets the user change both (false: skipped) and
// tells whether the style takes the default options. The style is made from
// the circuit, the record after it as its distribution. The styles made.
int StylesFromCircuits(TStyleDef& styles, const TCirArray& circuits,
                       const std::function<bool(TStyle& style, bool& defaultOptions)>& name);

// Whether the project's normal supply is a DC one (batteries).
bool NormalSupplyIsDC(const TProjectDocument& doc);

// The glyph of a button: one column per circuit of `circuits` (records of
// kinds 1 to 12), its ten symbols one under the other, cells of glyph height
// / 10 by glyph width / circuits; nothing without a library.
void DrawPadGlyph(QImage& image, const QSize& glyph, const TCirArray* circuits, const TSymboles* library);

} // namespace fer
