#pragma once
// A project window with its supplies, boards and circuits placed by the
// circuit fixture, and the default standard loaded into its calculation record.
#include "calcrules/standards_file.h"
#include "circuits/tests/circuit_fixture.h"

namespace fer::calctest {

class CalcFixture : public circuittest::CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        InitNormeDefaut(window->FRecCan, window.get());
        window->FRecCan.DefVar.CODE_NORME = 13;
        InitParamNorme(window->FRecCan, 0);
        CopieCoefNorme(window->FRecCan);
    }
    TRecCan& can() { return window->FRecCan; }
};

} // namespace fer::calctest
