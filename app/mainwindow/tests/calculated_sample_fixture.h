#pragma once
// The printing fixture on a copy of the sample calculated by the program in
// batch mode ("/C=Y /SAVE=Y"), opened in the shown main window, with the
// upstream walk installed and every shipped device file and curve in the
// installation's catalogue folder.
#include "arc_flash_rows.h"
#include "printing_fixture.h"
#include "upstream/install_upstream.h"

namespace fer::test_support {

class CalculatedSampleFixture : public PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        // The upstream walk of the network, as the program installs it.
        InstallUpstream();
        // Every shipped device file and its curves: the charts and studies read them.
        copyShipped("Base");
    }
    TMDIChild* openCalculated()
    {
        const QString file = calculatedCopy();
        win = &shown();
        return win->OpenOrCreateDocument(file, false, false);
    }
    TMainFerlan5* win = nullptr;
};

} // namespace fer::test_support
