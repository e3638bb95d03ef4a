#pragma once
// A diagram picture's record as objects grouped by topic: what it shows (its
// file, its picture), where (size, place, scales, turn), its line and its
// caption; each built from the record and owning what it holds.
#include "records/diagram_image.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <memory>

namespace fer {

struct TDiagramPicture;

class TUnifImgRef {
public:
    // `absoluteFile`: the record's file name made absolute by the caller.
    TUnifImgRef(const TInsertImgEx& image, const QString& absoluteFile);
    ~TUnifImgRef();
    QString FFileName;
    bool FIsForm = false;
    int FFormType = 0;
    int FZOrder = 0;
    // The picture read from the file (null when it cannot be read).
    std::unique_ptr<TDiagramPicture> FBmp;
};

class TUnifImgGeometrie {
public:
    explicit TUnifImgGeometrie(const TInsertImgEx& image);
    int FHeight = 0, FWidth = 0, Fx0 = 0, Fy0 = 0;
    double FProportionX = 100, FProportionY = 100;
    bool FProportional = false;
    int FAngleRotation = 0;
};

class TUnifImgLigne {
public:
    explicit TUnifImgLigne(const TInsertImgEx& image);
    int FLineWidth = 1, FLineStyle = 0;
    uint32_t FLineClr = 0, FBkGndClr = 0;
};

class TUnifImgCaption {
public:
    explicit TUnifImgCaption(const TInsertImgEx& image);
    QString FCaption;
    // The record's font, 12 high when it gives no height; drawn in FCaptionClr.
    QFont FCaptionFont;
    uint32_t FCaptionClr = 0;
    int FCaptionAlign = 0;
    bool FCaptionVisible = true;
    int FCaptionAlignV = 0;
};

class TUnifImgEx {
public:
    TUnifImgEx(const TInsertImgEx& image, const QString& absoluteFile);
    ~TUnifImgEx();
    int FNum = 0;
    QString FDistributionGUID, FCircuitGUID;
    // Not held by the record: set by whoever knows the column.
    bool FCirArrivee = false;
    int FModeCir = 0;
    int FnoArrSymboles = 0;
    int FnoArriveeRelatif = 0;
    bool FASupprimer = false;
    QRect FRectBmp;
    std::unique_ptr<TUnifImgRef> FImage;
    std::unique_ptr<TUnifImgGeometrie> FGeometrie;
    std::unique_ptr<TUnifImgLigne> FLigne;
    std::unique_ptr<TUnifImgCaption> FCaption;
    // The names of the distribution and the circuit, for display.
    QString FDistribution, FCircuit;
};

} // namespace fer
