#pragma once
// The main window's services of the tests: the catalogue folder of the stage
// tree, where the shipped files are built, and the default standard.
#include "services/main_window_services.h"

#include <QString>

namespace fer::sourcetest {

class StageServices : public TMainWindowServices {
public:
    QString base = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base");
    QString GetRepBase() const override { return base; }
    QString GetDefaultNorme() const override { return QStringLiteral("C1510002"); }
};

} // namespace fer::sourcetest
