#include "print/documents/model_kind_images.h"

#include "print/documents/document_model.h"

#include <QStyle>
#include <QApplication>

namespace fer {

namespace {

// The theme's names of the kinds' pictures, by stored model type.
const char* themeName(int type)
{
    switch (type) {
    case 0: return "x-office-address-book";           // cover page
    case 1: return "view-list-details";               // list of folios
    case 2: case 3: case 4: case 5: case 6: case 12: case 13: case 14: case 16:
    case 21: case 23: case 27: case 32:
        return "x-office-spreadsheet";                // tables, bills, balances, journals
    case 8: case 9: case 15: case 22: case 24: case 25: case 26:
        return "x-office-drawing";                    // diagrams, trees, synoptics
    case 10: return "text-x-generic";                 // text file
    case 11: return "image-x-generic";                // image file
    case 17: case 19: case 28: return "x-office-presentation"; // curves
    default: return "x-office-document";
    }
}

} // namespace

int ModelKindImageCount() { return int(ModelTypeNames().size()) + 1; }

int DossierImageIndex() { return ModelKindImageCount() - 1; }

QIcon ModelKindImage(int index)
{
    const QStyle* style = QApplication::style();
    if (index == DossierImageIndex())
        return QIcon::fromTheme(QStringLiteral("folder"), style ? style->standardIcon(QStyle::SP_DirIcon) : QIcon());
    return QIcon::fromTheme(QString::fromLatin1(themeName(index)),
                            style ? style->standardIcon(QStyle::SP_FileIcon) : QIcon());
}

} // namespace fer
