#pragma once
// A project window over a working copy (CircuitFixture) with the program's
// configuration folder set to a temporary one holding an empty style library
// "Pravelo.sty".
#include "circuit_fixture.h"
#include "style_fixture.h"

#include <QTemporaryDir>

namespace fer::circuittest {

class CircuitStyleFixture : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        savedCfg = Folders().Folder(QStringLiteral("CFG"));
        Folders().SetFolder(QStringLiteral("CFG"), cfg.path() + QLatin1Char('/'));
        styletest::WriteAll(LibraryFile(), StyleFileHeader());
    }
    void TearDown() override
    {
        Folders().SetFolder(QStringLiteral("CFG"), savedCfg);
        CircuitFixture::TearDown();
    }
    QString LibraryFile() const { return cfg.filePath("Pravelo.sty"); }
    QTemporaryDir cfg;
    QString savedCfg;
};

} // namespace fer::circuittest
