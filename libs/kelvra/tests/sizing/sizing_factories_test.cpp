// The sizing factories refuse a standard of another family with their message.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "kelvra/qve_iz_sizing.h"
#include "kelvra/qve_protection_sizing.h"
#include "kelvra/qve_vd_sizing.h"

namespace qv::elec {
namespace {

// Checks that the sizing factories return null for a standard they do not accept and report the
// refusal through the client's logger. The test passes a LoggingHost as the client; its Request
// hands out the address of its LinesLogger, which stores each message in order of arrival. The
// test then reads the stored lines by index, so the order of the factory calls decides which
// message is expected where.
class LinesLogger final : public qv::core::QVLogger {
public:
    struct Line {
        std::string text, file;
        int category, line;
    };
    std::vector<Line> lines;
    // Text and file are copied into strings, so a record outlives the caller's buffers.
    // FormatLogStringV depends on this, since it passes a local array.
    qv::QVResult LogString(const char* text, eCategory category, const char* file, std::int32_t line) override
    {
        lines.push_back({text, file, category, line});
        return 2;
    }
    qv::QVResult FormatLogStringV(eCategory category, const char* file, std::int32_t line, const char* format,
                                  va_list args) override
    {
        // vsnprintf cuts longer messages to 1023 characters and still ends them with a zero.
        char buffer[1024];
        std::vsnprintf(buffer, sizeof buffer, format, args);
        return LogString(buffer, category, file, line);
    }
    qv::QVResult EnableCategory(eCategory, bool) override { return 2; }
    bool IsCategoryEnabled(eCategory) override { return true; }
    void SetUserValue(std::int32_t) override {}
    std::int32_t GetUserValue() override { return 0; }
    // Does nothing because the logger is a member of LoggingHost and ends with it.
    void Destroy() override {}
};

class LoggingHost final : public ICalcEngineClient {
public:
    LinesLogger logger;
    intptr_t Request(ClientRequest* request) override
    {
        // Every request other than the one for the logger is answered with 0.
        return request->code == CLIENT_REQ_LOGGER ? reinterpret_cast<intptr_t>(&logger) : 0;
    }
};

TEST(SizingFactories, RefuseOtherStandardsWithTheirMessage)
{
    LoggingHost host;
    QVStandard* arcFlash = QVStandard::Create(3002, nullptr);
    ASSERT_NE(arcFlash, nullptr);
    EXPECT_EQ(CreateNewIzSizingObject(arcFlash, &host), nullptr);
    EXPECT_EQ(CreateNewVDSizingObject(arcFlash, 0, &host), nullptr);
    EXPECT_EQ(CreateNewProtectionSizingObject(arcFlash, 0, &host), nullptr);
    QVStandard* nec = QVStandard::Create(1051, nullptr);
    // The same standard 1051 is refused here but accepted by the Iz factory below, so acceptance
    // depends on the factory as well as on the standard.
    EXPECT_EQ(CreateNewProtectionSizingObject(nec, 0, &host), nullptr);
    // Stops the test on a wrong count, because the lines are indexed below.
    ASSERT_EQ(host.logger.lines.size(), 4u);
    EXPECT_EQ(host.logger.lines[0].text,
              "Loading IzSizing Object : Invalid standard ID for wiring system admissible current calculations");
    EXPECT_EQ(host.logger.lines[0].file, "src\\qve-ccc-sizing\\qve_conductors_ccc_sizing");
    EXPECT_EQ(host.logger.lines[0].line, 35);
    EXPECT_EQ(host.logger.lines[0].category, 4);
    EXPECT_EQ(host.logger.lines[1].text,
              "Loading Voltage Drop Sizing Object : Invalid standard ID for voltage drop calculations");
    EXPECT_EQ(host.logger.lines[1].file, "src\\qve-vd-sizing\\qve_conductors_vd_sizing");
    EXPECT_EQ(host.logger.lines[2].text,
              "Loading Protection Sizing Object : Invalid standard ID for installation standard to be compliant to.");
    EXPECT_EQ(host.logger.lines[2].line, 30);
    // Valid standards log nothing.
    QVIzSizing* iz = CreateNewIzSizingObject(nec, &host);
    ASSERT_NE(iz, nullptr);
    EXPECT_EQ(iz->GetStandard()->GetStandardID(), 1051);
    // Deleted before the standard is released, since the object still gives access to it through
    // GetStandard.
    delete iz;
    EXPECT_EQ(host.logger.lines.size(), 4u);
    nec->Release();
    arcFlash->Release();
}

} // namespace
} // namespace qv::elec
