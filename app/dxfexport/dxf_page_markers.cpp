// The marker comments and path records of the page writer: blocks and their
// inserts, layers, folios, tables, attributes and the switches that keep
// stretches of a page out of the drawing.
#include "dxfexport/dxf_page_writer.h"

#include "dxfexport/dxf_markers.h"

namespace fer {

using platform::TDxfEntity;

namespace {

// Null when the record has no parameter at that position or holds another type there, so callers
// test the pointer instead of catching an exception.
template <class T>
const T* param(const TElementDessin& e, size_t i = 0)
{
    return i < e.ListParams.size() ? std::get_if<T>(&e.ListParams[i]) : nullptr;
}

// Blanks around the number are accepted, but an empty text or one such as "12.5" raises.
int toInt(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("« %1 » n'est pas un nombre entier valide").arg(s).toStdString());
    return v;
}

// A negative colour means none is set; 256 is BYLAYER in DXF, so the entity then takes the colour
// of its layer.
int entityColour(int c) { return c < 0 ? 256 : c; }

// Attribute lists are stored and searched under this upper-case form, so the case of a block name
// does not matter to them.
QString key(const QString& name) { return name.toUpper(); }

} // namespace

// Checks the position itself, so that a marker with too few parameters raises an exception the
// export can report.
int TDxfPageWriter::number(int index) const
{
    if (index < 0 || index >= S.MarkerParams.size())
        throw std::out_of_range(QStringLiteral("Index de liste hors limites (%1)").arg(index).toStdString());
    return toInt(S.MarkerParams.at(index));
}

// Called before OpenBlock changes, so that the matching end marker can come back to the enclosing
// block, or to 0 for the page.
void TDxfPageWriter::push() { S.OpenBlockStack << QString::number(S.OpenBlock); }

// Raises on an end marker that has no matching begin, rather than reading an empty stack.
void TDxfPageWriter::pop()
{
    if (S.OpenBlockStack.isEmpty())
        throw std::out_of_range("Index de liste hors limites (-1)");
    S.OpenBlock = S.OpenBlockStack.takeLast().toInt();
}

void TDxfPageWriter::pathRecord(TElementDessin& e)
{
    // Types 61 to 63 are EMR_CLOSEFIGURE, EMR_FILLPATH and EMR_STROKEANDFILLPATH. The flag is read
    // by polyRecord, which clears it again after one record.
    switch (e.iType) {
    case 61:
    case 62:
    case 63:
        S.FigureClosed = true;
        break;
    default:
        break;
    }
}

void TDxfPageWriter::comment(TElementDessin& e)
{
    const TComment* c = param<TComment>(e);
    if (!c)
        return;
    const qsizetype blank = c->Comment.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return;
    // The word is compared with its trailing blank, so "BEGINBLOCK " cannot be taken for
    // "BEGINBLOCKATTRIB ". The match is case-sensitive, and a comment with another first word is
    // ignored.
    const int index = int(MarkerList().indexOf(c->Comment.left(blank + 1)));
    if (index < 0)
        return;
    marker(index, c->Comment);
}

// Writes the INSERT of a block, numbered from 1, at the current BlockOffset. The target is
// whatever OpenBlock says at the time, so the caller must pop() the closed block first, otherwise
// the block would be inserted into itself.
void TDxfPageWriter::writeInsert(int block, int colour)
{
    if (block < 1 || block > m_dxf.Blocks.Count())
        return;
    const QString name = m_dxf.Blocks.Item(block).BlockName;
    TDxfEntity* e = nullptr;
    if (S.OpenBlock != 0 && S.OpenBlock <= m_dxf.Blocks.Count()) {
        platform::TDxfBlock& enclosing = m_dxf.Blocks.Item(S.OpenBlock);
        e = &enclosing.Entities.Add();
        // DXF gives layer "0" inside a block the layer of the block's insert, so a nested insert
        // follows its parent; on the page the current layer is used.
        e->LayerName = QStringLiteral("0");
    } else {
        m_dxf.AddEntity(QString(), -1);
        e = &m_dxf.Entities.Item(m_dxf.Entities.Count());
        e->LayerName = m_dxf.CurrentLayer;
    }
    e->EntityType = QStringLiteral("INSERT");
    // The reverse of place(): content was stored with X reduced by the offset and Y increased by
    // it, so an insert at (X, -Y) puts it back where it was drawn.
    e->X0 = S.BlockOffset.X;
    e->Y0 = -S.BlockOffset.Y;
    e->BlockName = name;
    e->LineType = QStringLiteral("BYBLOCK");
    e->Color = entityColour(colour);
}

// Adds one ATTRIB to the page for each ATTDEF of the block, with `o` as the insertion point, Y
// down. Callers write the INSERT just before, since DXF attributes follow the insert they belong
// to. Unnamed values come from S.Attributes by tag; named ones are read from one occurrence of the
// block's list.
void TDxfPageWriter::writeAttributes(int block, const TCoordinate& o, bool named, TAttributs* occurrence,
                                     TAttributs* definitions)
{
    if (block < 1 || block > m_dxf.Blocks.Count())
        return;
    platform::TDxfBlock& b = m_dxf.Blocks.Item(block);
    const int n = b.Entities.Count();
    for (int i = 1; i <= n; ++i) {
        const TDxfEntity def = b.Entities.Item(i);
        if (def.EntityType != QLatin1String("ATTDEF"))
            continue;
        m_dxf.AddEntity(QString(), -1);
        TDxfEntity& a = m_dxf.Entities.Item(m_dxf.Entities.Count());
        a.EntityType = QStringLiteral("ATTRIB");
        TAttribut* value = nullptr;
        if (!named) {
            const int k = S.Attributes.IndexOfName(def.TagString);
            if (k >= 0)
                value = &S.Attributes.GetItem(k);
        } else if (occurrence && definitions) {
            // Values of an occurrence carry the position of their tag in the definitions, so the
            // tag is searched there and the index reused; an occurrence with fewer values has none
            // for that tag.
            const int k = definitions->IndexOfName(def.TagString);
            if (k >= 0 && k < occurrence->Count())
                value = &occurrence->GetItem(k);
        }
        if (!value)
            continue;
        a.TagString = value->FName;
        a.PromptString = def.PromptString;
        a.Text = value->FValue;
        // `o` has Y down and the definition Y up: with o = (10, 20) and a definition at (1, 2) the
        // attribute stands at (11, -18).
        a.X0 = o.X + def.X0;
        a.Y0 = -o.Y + def.Y0;
        a.X1 = o.X + def.X1;
        a.Y1 = -o.Y + def.Y1;
        a.g50 = def.g50;
        a.g40 = def.g40;
        a.Color = entityColour(value->FColor);
        a.LineType = def.LineType;
        a.LayerName = m_dxf.CurrentLayer;
        if (!named) {
            a.g72 = def.g72;
            a.g73 = def.g73;
        } else {
            a.g72 = value->Fg72;
            a.g73 = value->Fg73;
            a.g70 = value->Fg70;
            a.TextStyle = def.TextStyle;
        }
    }
}

// Runs one instruction, `index` being its TDxfMarker value. `p` refers to S.MarkerParams itself,
// so everything needed from it must be read before the clear() that ends many cases. While
// DoNothing is set most cases leave at once, but those that only switch a flag and the
// BEGINDXF/ENDDXF pair still act.
void TDxfPageWriter::marker(int index, const QString& text)
{
    SplitMarkerParams(S.MarkerParams, text);
    const QStringList& p = S.MarkerParams;
    const bool off = S.DoNothing;
    switch (index) {
    case dxfBeginBlock: {
        if (off)
            break;
        // After "BEGINDXF 100 50 1" the base offset is (-100, 50), so "BEGINBLOCK A 10 20" gives X
        // = 10 + 100 = 110 and Y = 20 + 50 = 70, and the insert will stand at (110, -70).
        S.BlockOffset.X = number(1) - S.BlockOffset.X;
        S.BlockOffset.Y = number(2) + S.BlockOffset.Y;
        // Read by blockColour: 1 gives BYBLOCK, 2 BYLAYER, another value the pen colour. ENDBLOCK
        // sets it back to 0.
        if (p.size() > 3)
            S.BlockColorMode = number(3);
        push();
        const QString name = p.at(0);
        S.OpenBlock = FindBlock(m_dxf, name);
        if (S.OpenBlock == 0) {
            m_dxf.AddBlock(name);
            S.OpenBlock = m_dxf.Blocks.Count();
            platform::TDxfBlock& b = m_dxf.Blocks.Item(S.OpenBlock);
            b.X0 = 0;
            b.Y0 = 0;
            b.Flag = 2;
            S.SkipBlockContent = false;
        } else {
            // A block already in the drawing keeps its first content: newEntity refuses what
            // follows, and ENDBLOCK adds just another insert of it.
            S.SkipBlockContent = true;
        }
        S.Attributes.ClearBlock(QString());
        S.MarkerParams.clear();
        break;
    }
    case dxfEndBlock: {
        if (off) {
            S.BlockColorMode = 0;
            break;
        }
        // Kept before pop(), which replaces OpenBlock by the enclosing block that receives the
        // insert.
        const int closed = S.OpenBlock;
        // The numbers are read before anything changes.
        const int x = p.size() > 1 ? number(1) : 0;
        const int y = p.size() > 2 ? number(2) : 0;
        pop();
        if (S.OpenBlock != 0) {
            writeInsert(closed, S.PenColor);
            S.BlockOffset.X = x + S.BlockOffset.X;
            S.BlockOffset.Y = S.BlockOffset.Y - y;
        } else {
            writeInsert(closed, S.PenColor);
            // Attributes are written for a block closed on the page, not for one closed inside
            // another block.
            writeAttributes(closed, S.BlockOffset, false, nullptr, nullptr);
            S.BlockOffset = S.BaseOffset;
            S.OpenBlock = 0;
        }
        S.MarkerParams.clear();
        S.SkipBlockContent = false;
        S.BlockColorMode = 0;
        break;
    }
    case dxfChangeLayer: {
        if (off)
            break;
        // Taken from the text rather than from the parameters, so that a layer name may hold
        // blanks.
        const QString name = text.mid(MarkerList().at(dxfChangeLayer).size()).trimmed();
        const int l = GetOrAddLayer(m_dxf, name);
        if (l != 0) {
            m_dxf.CurrentLayer = m_dxf.Layers.Item(l).LayerName;
            S.LayerNames << m_dxf.CurrentLayer;
        } else {
            // LayerNames is a stack: after layers A then B, an answer of 0 goes back to A, and the
            // next one to layer "0".
            if (!S.LayerNames.isEmpty())
                S.LayerNames.removeLast();
            if (!S.LayerNames.isEmpty())
                m_dxf.CurrentLayer = S.LayerNames.last();
            else
                m_dxf.CurrentLayer = m_dxf.Layers.Item(GetOrAddLayer(m_dxf, QStringLiteral("0"))).LayerName;
        }
        break;
    }
    case dxfBeginFolio: {
        if (off)
            break;
        S.InFolio = true;
        // Left, bottom, right and top with Y down: "BEGINFOLIO 0 297 210 0" gives limits from (0,
        // -297) to (210, 0).
        const float l = float(number(0)), b = float(number(1)), r = float(number(2)), t = float(number(3));
        m_dxf.SetLimits(l, -b, r, -t);
        m_dxf.MinX = l, m_dxf.MaxX = r, m_dxf.MinY = -b, m_dxf.MaxY = -t;
        break;
    }
    case dxfEndFolio:
        if (off)
            break;
        S.InFolio = false;
        // The lists are emptied but their keys stay, so a later BEGINATTDEF still finds its block
        // and builds the definitions anew.
        for (auto& [name, list] : S.BlockAttributeLists)
            list.Clear();
        break;
    case dxfBeginAdd2Block: {
        if (off)
            break;
        push();
        // Reopens a block to append to it, or creates it. Unlike BEGINBLOCK it sets no
        // SkipBlockContent and moves no offset, and its end marker writes no insert.
        S.OpenBlock = FindBlock(m_dxf, p.value(0));
        if (S.OpenBlock == 0) {
            m_dxf.AddBlock(p.value(0));
            S.OpenBlock = m_dxf.Blocks.Count();
            platform::TDxfBlock& b = m_dxf.Blocks.Item(S.OpenBlock);
            b.X0 = b.Y0 = 0;
            b.LayerName = QStringLiteral("0");
        }
        S.MarkerParams.clear();
        break;
    }
    case dxfEndAdd2Block:
        if (off)
            break;
        pop();
        S.MarkerParams.clear();
        break;
    case dxfBeginTableau: {
        if (off)
            break;
        push();
        S.TableauCount = 0;
        // Takes the first free name: with TABLEAU0 and TABLEAU1 present the new block is TABLEAU2,
        // so tables of earlier pages are not overwritten.
        while (FindBlock(m_dxf, QStringLiteral("TABLEAU%1").arg(S.TableauCount)) != 0)
            ++S.TableauCount;
        m_dxf.AddBlock(QStringLiteral("TABLEAU%1").arg(S.TableauCount));
        S.OpenBlock = m_dxf.Blocks.Count();
        platform::TDxfBlock& b = m_dxf.Blocks.Item(S.OpenBlock);
        b.X0 = 0;
        b.Y0 = -2.5;
        S.MarkerParams.clear();
        break;
    }
    case dxfEndTableau: {
        if (off)
            break;
        const int table = S.OpenBlock;
        pop();
        if (S.OpenBlock != 0) {
            // Colour 0 is BYBLOCK: a table nested in a block takes the colour of the enclosing
            // insert. The position numbers are needed in this nested case only.
            writeInsert(table, 0);
            S.BlockOffset.X = number(1) - S.BlockOffset.X;
            S.BlockOffset.Y = number(2) + S.BlockOffset.Y;
        } else {
            writeInsert(table, S.PenColor);
            S.BlockOffset = S.BaseOffset;
        }
        S.MarkerParams.clear();
        break;
    }
    case dxfBeginDoNothing:
        // A flag and not a counter: the first ENDDONOTHING ends the stretch, however many begins
        // came before it.
        S.DoNothing = true;
        break;
    case dxfEndDoNothing:
        S.DoNothing = false;
        break;
    case dxfBeginTextInBlock:
        S.InTextInBlock = false;
        break;
    case dxfEndTextInBlock:
        S.InTextInBlock = true;
        break;
    case dxfBeginAttDef: {
        S.InAttDef = true;
        if (off)
            break;
        // With a fourth parameter the attribute goes to the list of the block named there, which
        // BEGINBLOCKATTRIB must have created, else it is ignored. With fewer, it belongs to the
        // open block.
        if (p.size() > 3) {
            auto it = S.BlockAttributeLists.find(key(p.at(3)));
            if (it == S.BlockAttributeLists.end())
                break;
            TAttributsList& list = it->second;
            // Item 0 of the list holds the definitions and the items from 1 on the occurrences, so
            // a new list gets both at once.
            if (list.Count() == 0) {
                list.Add();
                const int occ = list.Add();
                list.GetItems(occ).FAttribBlockOffset = {-1, -1};
            }
            TAttributs& defs = list.GetItems(0);
            if (defs.IndexOfName(p.at(0)) < 0) {
                TAttribut& a = defs.Add();
                a.FName = p.at(0);
                a.FBlockName = p.at(3);
                a.Fg70 = p.size() > 4 ? number(4) : 0;
                a.Fg72 = 0;
                a.Fg73 = 0;
                if (p.size() > 5) {
                    const int v = number(5);
                    // Both bits must be tested before the single one, because 6 also contains 2: 6
                    // gives 1 (centred in DXF), 2 gives 2 (right), 0 leaves 0 (left).
                    if ((v & 6) == 6)
                        a.Fg72 = 1;
                    else if ((v & 2) == 2)
                        a.Fg72 = 2;
                }
                S.AttribOccurrence = 1;
            } else {
                ++S.AttribOccurrence;
                // When a block has a single attribute, its tag coming back means a new occurrence:
                // three BEGINATTDEF of the same tag leave the definitions plus three occurrences.
                if (defs.Count() == 1) {
                    const int occ = list.Add();
                    list.GetItems(occ).FAttribBlockOffset = {-1, -1};
                }
            }
        } else if (S.OpenBlock != 0) {
            TAttribut& a = S.Attributes.Add();
            if (!p.isEmpty())
                a.FName = p.at(0);
        }
        break;
    }
    case dxfEndAttDef:
        S.MarkerParams.clear();
        S.InAttDef = false;
        break;
    case dxfBeginBlockAttrib: {
        if (off)
            break;
        const QString name = p.value(0);
        // An existing list is kept. AttribBlock is separate from OpenBlock, so nothing is pushed
        // and drawing goes on where it was.
        S.BlockAttributeLists.try_emplace(key(name));
        S.AttribBlock = FindBlock(m_dxf, name);
        if (S.AttribBlock == 0) {
            m_dxf.AddBlock(name);
            S.AttribBlock = m_dxf.Blocks.Count();
            platform::TDxfBlock& b = m_dxf.Blocks.Item(S.AttribBlock);
            b.X0 = b.Y0 = 0;
            b.Flag = 2;
        }
        S.MarkerParams.clear();
        break;
    }
    case dxfEndBlockAttrib: {
        if (off)
            break;
        const QString name = p.value(0);
        S.AttribBlock = FindBlock(m_dxf, name);
        auto it = S.BlockAttributeLists.find(key(name));
        if (S.AttribBlock > 0) {
            if (it == S.BlockAttributeLists.end())
                throw std::out_of_range(
                    QStringLiteral("Le bloc \"%1\" n'a pas d'attributs.").arg(name).toStdString());
            TAttributsList& list = it->second;
            // Starts at 1 to pass over the definitions. Each occurrence gives an INSERT on the
            // page followed by its attributes, even while a block is open.
            for (int k = 1; k < list.Count(); ++k) {
                TAttributs& occ = list.GetItems(k);
                const TCoordinate o{occ.FAttribBlockOffset.X, occ.FAttribBlockOffset.Y};
                m_dxf.AddEntity(QString(), -1);
                TDxfEntity& e = m_dxf.Entities.Item(m_dxf.Entities.Count());
                e.EntityType = QStringLiteral("INSERT");
                e.X0 = o.X;
                e.Y0 = -o.Y;
                e.BlockName = m_dxf.Blocks.Item(S.AttribBlock).BlockName;
                e.LayerName = m_dxf.CurrentLayer;
                e.LineType = QStringLiteral("BYBLOCK");
                e.Color = entityColour(S.PenColor);
                writeAttributes(S.AttribBlock, o, true, &occ, &list.GetItems(0));
            }
        }
        S.AttribBlock = 0;
        S.MarkerParams.clear();
        S.SkipBlockContent = false;
        break;
    }
    case dxfBeginDxf:
        // X is kept negated because BEGINBLOCK subtracts the offset, which adds the page's X
        // again; Y is added as it is.
        S.BaseOffset = {double(-number(0)), double(number(1))};
        S.BlockOffset = S.BaseOffset;
        S.DxfPage = number(2);
        // A page of a dossier starts from the drawing state of a new page.
        S.ResetDrawing();
        break;
    case dxfEndDxf:
        S.BaseOffset = S.BlockOffset = {};
        // Drops the objects of the finished page, whose handles may come back for other objects on
        // the next page. The page number must still be the one read by BEGINDXF.
        if (ObjectTable)
            std::erase_if(*ObjectTable, [&](const TObjetDessin& o) { return o.PageNumber == S.DxfPage; });
        break;
    case dxfBeginLogoRef:
        S.InLogoRef = true;
        S.TextVAlign = 3;
        break;
    case dxfEndLogoRef:
        S.InLogoRef = false;
        break;
    case dxfDrawTable:
        S.InDrawTable = true;
        break;
    case dxfEndDrawTable:
        S.InDrawTable = false;
        break;
    default:
        break;
    }
}

} // namespace fer
