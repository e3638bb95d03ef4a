// A calculation network per test, a host that records its requests, and
// helpers to build entities over new records.
#pragma once

#include <gtest/gtest.h>

#include <complex>
#include <vector>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_sources.h"

namespace qv::elec::testing {

using cx = std::complex<double>;

// Records the requests it gets; answers `answer` to request 229.
class RecordingHost : public ICalcEngineClient {
public:
    // One recorded request. The issue fields are filled for entity issues only. payloadWord keeps
    // the raw payload as a number, because a network notice carries an item id in it rather than a
    // pointer to a structure.
    struct Seen {
        uint32_t code;
        intptr_t payloadWord;
        int32_t issueCode;
        uint32_t issueItem;
        std::string issueName;
    };

    intptr_t Request(ClientRequest* request) override
    {
        Seen s{request->code, reinterpret_cast<intptr_t>(request->payload), 0, 0, {}};
        if (request->code == CLIENT_REQ_ENTITY_ISSUE) {
            // The payload arrives untyped, so the order and types of these fields must match what
            // the network sends.
            struct Payload {
                int32_t code;
                uint32_t item;
                const char* name;
            };
            const auto* p = static_cast<const Payload*>(request->payload);
            s.issueCode = p->code;
            s.issueItem = p->item;
            // The name is copied into a string so that a test can read it after the request has
            // returned.
            s.issueName = p->name;
            seen.push_back(s);
            return answer;
        }
        // These requests are answered with 0 and not recorded, which keeps the counts in `seen`
        // free of start-up traffic.
        if (request->code == CLIENT_REQ_ALLOCATOR || request->code == CLIENT_REQ_LOGGER)
            return 0;
        seen.push_back(s);
        return 1;
    }

    std::vector<Seen> seen;
    intptr_t answer = 1;
};

// A network is released through Destroy, so a NetworkPtr must be used instead of a plain delete.
struct NetworkDeleter {
    void operator()(IQVPowerElecCalcNetwork* n) const
    {
        if (n != nullptr)
            n->Destroy();
    }
};
using NetworkPtr = std::unique_ptr<IQVPowerElecCalcNetwork, NetworkDeleter>;

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        net.reset(IQVPowerElecCalcNetwork::Create(ClientForNetwork()));
        ASSERT_NE(net, nullptr) << "the graph plug-in must load";
    }
    // Override this to give the network a host. The default null makes a network without a client.
    virtual ICalcEngineClient* ClientForNetwork() { return nullptr; }

    // A device entity of class T over a new, built device record.
    template <typename T>
    T Device()
    {
        // The entity is a view over a record that `net` holds, so dropping the returned object
        // does not remove the device.
        T d(net->CreateDeviceData(T::TYPE()));
        d.Init(true);
        return d;
    }

    QVPowerElecCalcNetworkNode Node(double volts = 0.0)
    {
        QVPowerElecCalcNetworkNode n = net->CreateNode();
        n.SetVoltage(cx(volts, 0.0));
        return n;
    }

    // A branch between two nodes carrying the device.
    QVPowerElecCalcNetworkBranch Link(const QVPowerElecCalcNetworkNode& a, const QVPowerElecCalcNetworkNode& b,
                                      const QVElecDevice* device = nullptr)
    {
        QVPowerElecCalcNetworkBranch br = net->CreateBranch(a, b);
        // Without a device the branch is a plain connection, and its device type reads as none.
        if (device != nullptr)
            br.SetDeviceDataPtr(device->GetData());
        return br;
    }

    NetworkPtr net;
};

} // namespace qv::elec::testing
