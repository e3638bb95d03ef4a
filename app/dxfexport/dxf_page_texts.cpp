// The texts of the page writer: TEXT entities on the page or in the open
// block, attribute definitions of blocks, and the values the attributes take.
#include "dxfexport/dxf_page_writer.h"

#include <cmath>

namespace fer {

using platform::TDxfEntity;

namespace {

// Surrounding blanks are accepted, so " 12 " gives 12, while an empty or non-numeric field throws
// and the exception leaves text() with nothing written.
int toInt(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("« %1 » n'est pas un nombre entier valide").arg(s).toStdString());
    return v;
}

// Delphi's Round: halves to even.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

} // namespace

void TDxfPageWriter::text(TElementDessin& e)
{
    // 1.
    if (e.ListParams.empty() || S.DoNothing)
        return;
    const TTexte* tp = std::get_if<TTexte>(&e.ListParams.front());
    if (!tp)
        return;
    const TTexte& t = *tp;
    // The marker's fields are positional: 0 tag, 1 prompt, 2 default text, 3 block name, 4 flags,
    // 5 justification. A marker may stop early, so each use checks the size first.
    const QStringList& p = S.MarkerParams;
    // 2. Justification from the pending marker.
    if (p.size() > 5) {
        // Value 6 must be tested before 2 because it contains bit 2 as well: 6 gives 1, 2 or 3
        // gives 2, and 4 alone leaves the current alignment as it was.
        const int v = toInt(p.at(5));
        if ((v & 6) == 6)
            S.TextHAlign = 1;
        else if ((v & 2) == 2)
            S.TextHAlign = 2;
    }
    // 3. The two points and the height.
    const int L = t.RectBounds.Left, T = t.RectBounds.Top, R = t.RectBounds.Right, B = t.RectBounds.Bottom;
    TCoordinate p0{t.X, t.Y}, p1{t.X, t.Y};
    const bool advanced = t.GraphicMode == 2;
    if (advanced) {
        // The angle is in degrees and picks one of four quadrants, each also listed in its
        // negative form: -90 and 270 both reach the last branch. 44.5 rounds to 44 and stays in
        // the first. Beyond 360 either way, both points stay at the text's own position.
        const int a = roundHalfEven(S.TextOrientation);
        const double h = std::abs(B - T), w = std::abs(R - L);
        if ((a >= -45 && a <= 44) || (a >= 315 && a <= 360) || (a >= -360 && a <= -316)) {
            // Y grows downwards here, so the baseline lies a quarter of the height above the
            // bottom edge: top 100 and bottom 120 give 115.
            p0 = {double(L), B - h * 0.25}, p1 = {double(R), B - h * 0.25};
        } else if ((a >= 45 && a <= 134) || (a >= -315 && a <= -226)) {
            p0 = {R - w * 0.25, double(B)}, p1 = {R - w * 0.25, double(T)};
        } else if ((a >= 135 && a <= 224) || (a >= -225 && a <= -136)) {
            p0 = {double(R), T + h * 0.25}, p1 = {double(L), T + h * 0.25};
        } else if ((a >= 225 && a <= 314) || (a >= -135 && a <= -46)) {
            p0 = {L + w * 0.25, double(T)}, p1 = {L + w * 0.25, double(B)};
        }
    }
    // A font height of 20 at a text scale of 1 gives 13.
    const float height = S.TextHeight * S.TextScale * 0.65f;
    // 4. Alignment.
    if (S.InDrawTable) {
        // In a table the points are not shifted, whatever the horizontal alignment.
        S.TextVAlign = 3;
    } else if (S.TextHAlign == 1) {
        const int shift = (R - L) / 2;
        p0.X -= shift;
        p1.X -= shift;
    } else if (S.TextHAlign == 2) {
        p0.X += R - L;
        p1.X += R - L;
    }
    // 5.
    QString str = t.Text;
    if (str == QLatin1String(" "))
        str.clear();
    // 6. Attribute capture.
    bool attrText = false;
    // Kept because an attribute may redirect the text to another block; the fallbacks below and
    // TRestore put these values back.
    const int savedBlock = S.OpenBlock;
    const TCoordinate savedOffset = S.BlockOffset;
    bool saved = false;
    if (S.InAttDef) {
        TAttribut* a = nullptr;
        if (p.size() > 3) {
            saved = true;
            attrText = true;
            // The lists are keyed by upper-case block name, and AttribOccurrence is a zero-based
            // index into the list found.
            auto it = S.BlockAttributeLists.find(p.at(3).toUpper());
            S.OpenBlock = FindBlock(m_dxf, p.at(3));
            if (it == S.BlockAttributeLists.end() || S.AttribOccurrence < 0 ||
                S.AttribOccurrence >= it->second.Count()) {
                // Without a usable occurrence the redirection is undone and the text goes on as an
                // ordinary one.
                S.OpenBlock = savedBlock;
                S.BlockOffset = savedOffset;
                attrText = false;
                S.InAttDef = false;
            } else {
                TAttributs& occ = it->second.GetItems(S.AttribOccurrence);
                if (occ.IndexOfName(p.at(0)) < 0) {
                    TAttribut& added = occ.Add();
                    added.FName = p.at(0);
                    added.FBlockName = p.at(3);
                    added.Fg70 = p.size() > 4 ? toInt(p.at(4)) : 0;
                    // (-1, -1) marks an offset not yet set. The first attribute added fixes it at
                    // its lower left corner, and later ones of the same occurrence are placed
                    // relative to that.
                    if (occ.FAttribBlockOffset.X == -1 && occ.FAttribBlockOffset.Y == -1)
                        occ.FAttribBlockOffset = {double(L), double(B)};
                }
                S.BlockOffset = {occ.FAttribBlockOffset.X, occ.FAttribBlockOffset.Y};
                a = &occ.GetItem(occ.IndexOfName(p.at(0)));
            }
        } else if (!p.isEmpty()) {
            // Without a block name the tag is looked up among the current attributes, and the open
            // block does not change.
            const int k = S.Attributes.IndexOfName(p.at(0));
            if (k >= 0)
                a = &S.Attributes.GetItem(k);
        }
        if (a) {
            // An attribute takes only its first text. A further text for the same tag leaves the
            // value alone and is written as ordinary text.
            if (a->FValueSet) {
                S.OpenBlock = savedBlock;
                if (saved)
                    S.BlockOffset = savedOffset;
                attrText = false;
                S.InAttDef = false;
            } else {
                QString v = str;
                // The pair is replaced first, so that one line break becomes one space and not
                // two.
                v.replace(QLatin1String("\r\n"), QLatin1String(" "));
                v.replace(QLatin1Char('\r'), QLatin1Char(' '));
                v.replace(QLatin1Char('\n'), QLatin1Char(' '));
                a->FValue = v;
                a->FValueSet = true;
                a->Fg72 = S.TextHAlign;
                a->Fg73 = S.TextVAlign;
            }
            a->FColor = S.TextColor;
        }
    }
    // Puts the block and offset back on every exit below, the early returns included. attrText is
    // held by reference, so its value at the exit decides.
    struct TRestore {
        TDxfPageWriter& w;
        bool& attrText;
        int block;
        TCoordinate offset;
        ~TRestore()
        {
            if (attrText) {
                w.S.OpenBlock = block;
                w.S.BlockOffset = offset;
            }
        }
    } restore{*this, attrText, savedBlock, savedOffset};
    // 7. Destination.
    const bool toPage =
        S.OpenBlock == 0 || (S.InFolio && !attrText) || (!S.InTextInBlock && !S.InAttDef);
    // The selected font's orientation wins; the text's own rotation serves only when that
    // orientation is zero.
    const double angle = S.TextOrientation != 0 ? double(S.TextOrientation) : double(t.fRotation);
    if (!toPage) {
        if (S.OpenBlock > m_dxf.Blocks.Count())
            return;
        platform::TDxfBlock& b = m_dxf.Blocks.Item(S.OpenBlock);
        if (attrText) {
            // The definition is written once per tag, case ignored. Further occurrences of the
            // block only supply their value, already captured above.
            for (const TDxfEntity& x : b.Entities)
                if (x.EntityType == QLatin1String("ATTDEF") && x.TagString.compare(p.value(0), Qt::CaseInsensitive) == 0)
                    return;
        } else if (S.SkipBlockContent) {
            return;
        }
        TDxfEntity& ent = b.Entities.Add();
        ent.LayerName = QString();
        if (S.InAttDef) {
            ent.EntityType = QStringLiteral("ATTDEF");
            if (!p.isEmpty())
                ent.TagString = p.at(0);
            if (p.size() > 1)
                ent.PromptString = p.at(1);
            // The definition carries the marker's default text; the drawn text went into the
            // attribute's FValue.
            ent.Text = p.size() > 2 ? p.at(2) : QString();
        } else {
            ent.EntityType = QStringLiteral("TEXT");
            ent.Text = str;
        }
        TCoordinate q0, q1;
        if (advanced) {
            // Block coordinates are relative to the offset with Y pointing up: a point at Y 115
            // with an offset of 120 gives 5.
            q0 = {p0.X - S.BlockOffset.X, -p0.Y + S.BlockOffset.Y};
            q1 = {p1.X - S.BlockOffset.X, -p1.Y + S.BlockOffset.Y};
        } else {
            // Transform has already negated Y, so only the offset is added here.
            const TCoordinate a0 = Transform(p0.X, p0.Y), a1 = Transform(p1.X, p1.Y);
            q0 = {a0.X - S.BlockOffset.X, a0.Y + S.BlockOffset.Y};
            q1 = {a1.X - S.BlockOffset.X, a1.Y + S.BlockOffset.Y};
        }
        ent.X0 = q0.X, ent.Y0 = q0.Y, ent.X1 = q1.X, ent.Y1 = q1.Y;
        // For a captured attribute the alignment is kept in Fg72 and Fg73 instead.
        if (ent.EntityType == QLatin1String("TEXT")) {
            ent.g72 = S.TextHAlign;
            ent.g73 = S.TextVAlign;
        }
        ent.g50 = angle;
        ent.g40 = double(height);
        if (t.FactExpX > 0)
            ent.g41 = t.FactExpX;
        ent.Color = blockColour(S.TextColor);
        ent.LineType = QStringLiteral("SOLID");
        // In DXF, block content on layer 0 takes the layer of the insertion.
        ent.LayerName = QStringLiteral("0");
        ent.TextStyle = m_dxf.CurrentTextStyle;
        return;
    }
    m_dxf.AddEntity(QString(), -1);
    // Items count from 1, so the entity just added is at Count().
    TDxfEntity& ent = m_dxf.Entities.Item(m_dxf.Entities.Count());
    ent.EntityType = QStringLiteral("TEXT");
    if (advanced) {
        ent.X0 = p0.X, ent.Y0 = -p0.Y, ent.X1 = p1.X, ent.Y1 = -p1.Y;
    } else {
        const TCoordinate a0 = Transform(p0.X, p0.Y), a1 = Transform(p1.X, p1.Y);
        ent.X0 = a0.X, ent.Y0 = a0.Y, ent.X1 = a1.X, ent.Y1 = a1.Y;
    }
    ent.g72 = S.TextHAlign;
    ent.g73 = S.TextVAlign;
    ent.g50 = angle;
    ent.g40 = double(height);
    if (t.FactExpX > 0)
        ent.g41 = t.FactExpX;
    ent.Text = str;
    // 256 is the DXF colour BYLAYER, used when no colour index is set.
    ent.Color = S.TextColor < 0 ? 256 : S.TextColor;
    ent.LineType = QStringLiteral("SOLID");
    ent.LayerName = m_dxf.CurrentLayer;
    ent.TextStyle = m_dxf.CurrentTextStyle;
}

} // namespace fer
