#pragma once
// The properties of a column's own picture (the older record that a circuit
// carries, one picture per column), without a window: its place and scales
// as the small properties dialog shows them, the scales kept equal while
// "Proportionnel" is checked, and the record and defaults they give back.
#include "records/cir_parts.h"
#include "services/main_window_services.h"

#include <QString>

namespace fer {

class TPropSchemaModel {
public:
    // The scales' limits.
    static constexpr int kMinScale = 1, kMaxScale = 1000;

    // Fills the values from the record; `absoluteFile` its file,
    // `standardFolder` the standard diagrams folder.
    void FirstInit(const TInsertImg& image, const QString& absoluteFile, const QString& standardFolder);

    QString FileName() const { return m_file; }
    // "Non trouvé" shows.
    bool NotFound() const { return m_notFound; }
    QString SizeLabel() const;
    // A standard diagram always keeps its proportions: the box is then locked.
    bool ProportionalEnabled() const { return !m_isSchema; }

    int X0() const { return m_x0; }
    int Y0() const { return m_y0; }
    int ScaleX() const { return m_scaleX; }
    int ScaleY() const { return m_scaleY; }
    bool Proportional() const { return m_proportional; }
    bool DefaultValues() const { return m_default; }

    void SetX0(int value) { m_x0 = value; }
    void SetY0(int value) { m_y0 = value; }
    // While "Proportionnel" is checked each scale follows the other.
    void SetScaleX(int value);
    void SetScaleY(int value);
    // Checking it gives Y the X scale.
    void SetProportional(bool value);
    void SetDefaultValues(bool value) { m_default = value; }

    // The record with the values taken back (scales whole, at least 1).
    TInsertImg Apply(const TInsertImg& image) const;
    // The defaults of new pictures with "Options par défaut" checked (else `current`).
    TImageDefaultValues Defaults(const TImageDefaultValues& current) const;

private:
    QString m_file;
    bool m_notFound = false, m_isSchema = false;
    int m_height = 0, m_width = 0;
    int m_x0 = 0, m_y0 = 0, m_scaleX = kMinScale, m_scaleY = kMinScale;
    bool m_proportional = false, m_default = false;
};

} // namespace fer
