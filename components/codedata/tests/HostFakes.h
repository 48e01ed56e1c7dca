/*
 * Stands in for the program around a number set, so tests can run the module without the real
 * host. The host double registers a draw-data double and a configuration double, and a set given
 * this host through Initialize gets its lottery and its separators from them. Both services are
 * members of the host, so they live exactly as long as it does.
 */
#pragma once
#include "interfaces/HostServices.h"
#include "interfaces/Lottery.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include <cstring>

// The draw data of a double-colour-ball lottery: 6 of 33 and 1 of 16.
class FakeDrawData final : public doubles::DrawDataDouble {
public:
    FakeDrawData() {
        m_info.id = LOTTERY_SSQ;
        m_info.groupCount = 2;
        m_info.groups[0].count = 6;
        m_info.groups[0].lowest = 1;
        m_info.groups[0].highest = 33;
        m_info.groups[1].count = 1;
        m_info.groups[1].lowest = 1;
        m_info.groups[1].highest = 16;
        // The plain fields repeat the main group only; the extra ball is described nowhere but in
        // the second group above.
        m_lotteryId = LOTTERY_SSQ;
        m_family = FAMILY_BALL;
        m_numberCount = 6;
        m_min = 1;
        m_max = 33;
    }
};

// A configuration that answers only the CodeFormat records.
class FakeConfig final : public doubles::ConfigDouble {
public:
    CodeFormat text{}, editor{};
    FakeConfig() {
        text.family = editor.family = FAMILY_BALL;
        std::strcpy(text.recordSeparator, ",");
        std::strcpy(text.numberSeparator, " ");
        std::strcpy(text.extraSeparator, "+");
        std::strcpy(editor.recordSeparator, "\r\n");
        std::strcpy(editor.numberSeparator, ",");
        std::strcpy(editor.extraSeparator, " | ");
    }
    // Record 220 is the text format and 221 the editor format. Other ids or families return 0 and
    // leave the buffer untouched.
    int GetFamilyRecord(int family, void* out31, int id, int) override {
        if (family != FAMILY_BALL || (id != 220 && id != 221))
            return 0;
        std::memcpy(out31, id == 220 ? &text : &editor, sizeof(CodeFormat));
        return 1;
    }
};

// A host that hands out the two services a number set asks for.
class FakeHost final : public doubles::HostDouble {
public:
    FakeDrawData draws;
    FakeConfig config;
    FakeHost() {
        Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&draws));
        Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    }
};
