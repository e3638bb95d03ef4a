/*
 * Copies the pictures named in the source, board, trunking and circuit records into the project's
 * image list. ImagesRec2ImagesDoc walks the record lists and passes each picture to
 * TImageRows::Add with two GUIDs, one for the distribution and one for the circuit or source.
 * GuidOf turns references into GUIDs and gives an empty text for an unknown one, which makes Add
 * drop the picture. The result is the number of rows handed to the list.
 */
#include "projectwindow/record_images_migration.h"

#include "boarddiagram/image_list.h"
#include "boarddiagram/project_images.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/source_data.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

class TImageRows {
public:
    TImageRows(TMDIChild& doc) : FDoc(doc), FList(doc.CfgConnection(), ProjectImageListContext(doc)) {}

    // One row for the picture of `image`, when it names a file and its
    // distribution and column item are known.
    void Add(const TInsertImg& image, const QString& distributionGuid, const QString& circuitGuid, int noArr)
    {
        if (image.FileName.text().isEmpty() || distributionGuid.isEmpty() || circuitGuid.isEmpty())
            return;
        TInsertImgEx row;
        // Cleared as raw bytes so that what neither Image2ImageEx nor the lines below fill in is
        // zero.
        std::memset(static_cast<void*>(&row), 0, sizeof row);
        const TImageListContext ctx = ProjectImageListContext(FDoc);
        Image2ImageEx(image, row, ctx.AbsolutePath(image.FileName.text()), ctx.FormsFolder());
        row.DistributionGUID.setText(distributionGuid.left(40));
        row.CircuitGUID.setText(circuitGuid.left(40));
        row.LineWidth = 0;
        // The device number: 1 to 6 for a source, 1 or 2 for the sides of a board, 1 for a
        // trunking, 0 for a circuit.
        row.noArrSymboles = uint8_t(noArr);
        FList.AddImage(row);
        ++FAdded;
    }
    int Added() const { return FAdded; }

private:
    TMDIChild& FDoc;
    TListImageUnif FList;
    int FAdded = 0;
};

QString GuidOf(TAfrListItems& list, const QString& reference)
{
    if (reference.isEmpty())
        return {};
    const TIdx* idx = list.GetIdx(list.NoItem(reference));
    return idx ? idx->GUID.text() : QString();
}

// The pictures of the incoming devices of a source, under the main board it feeds.
void AddSource(TImageRows& rows, TMDIChild& doc, const TSourceData* source, const QString& mainBoard)
{
    if (!source)
        return;
    const QString board = GuidOf(doc.Tableaux(), mainBoard);
    // Capped at six pictures: with NbSources at 8, devices 1 to 6 are read from Img[0] to Img[5].
    const int devices = std::min<int>(source->FData.NbSources, 6);
    for (int k = 1; k <= devices; ++k)
        rows.Add(source->FData.Img[k - 1], board, source->FData.GUID.text(), k);
}

void AddCircuits(TImageRows& rows, TMDIChild& doc, TListCircuits& list)
{
    for (int i = 1; i <= list.Count(); ++i) {
        TRecCir rec{};
        list.GetItems(i, rec);
        // Most of the work is in the GUID lookups, so a circuit without a picture leaves before
        // them.
        if (rec.Img.FileName.text().isEmpty())
            continue;
        const QString board = rec.DataSais.TabAmont.text();
        // The feeding distribution may be a board or a busbar trunking; boards are tried first,
        // and trunkings only when no board gives a GUID.
        QString distribution = GuidOf(doc.Tableaux(), board);
        if (distribution.isEmpty())
            distribution = GuidOf(doc.KanaPrefs(), board);
        if (const TIdx* idx = list.GetIdx(i))
            rows.Add(rec.Img, distribution, idx->GUID.text(), 0);
    }
}

} // namespace

int ImagesRec2ImagesDoc(TMDIChild& doc)
{
    // Tested before TImageRows is built, since its image list is constructed on this connection.
    if (!doc.CfgConnection())
        return 0;
    TImageRows rows(doc);
    // 2-3. The sources, under their main boards.
    AddSource(rows, doc, doc.SourceNormale(), doc.RepereTGBTN());
    if (doc.SecoursExiste())
        AddSource(rows, doc, doc.SourceSecours(), doc.RepereTGBTS());
    // 4. Each side of a board, under the circuit that feeds it.
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TRecTab rec{};
        doc.Tableaux().GetItems(i, rec);
        const QString guid = doc.Tableaux().GetIdx(i)->GUID.text();
        // Side N is stored as device 1 and side S as device 2. A side with no feeding circuit
        // yields an empty GUID and adds no row.
        rows.Add(rec.ImgN, guid, GuidOf(doc.Circuits(), rec.TabData.CircAmontN.text()), 1);
        rows.Add(rec.ImgS, guid, GuidOf(doc.Circuits(), rec.TabData.CircAmontS.text()), 2);
    }
    // 5. Each busbar trunking.
    for (int i = 1; i <= doc.KanaPrefs().Count(); ++i) {
        TRecKan rec{};
        doc.KanaPrefs().GetItems(i, rec);
        rows.Add(rec.Img, doc.KanaPrefs().GetIdx(i)->GUID.text(),
                 GuidOf(doc.Circuits(), rec.KanData.CircAmontKan.text()), 1);
    }
    // 6. The circuits, then the associated circuits.
    AddCircuits(rows, doc, doc.Circuits());
    AddCircuits(rows, doc, doc.CircuitsAsso());
    return rows.Added();
}

} // namespace fer
