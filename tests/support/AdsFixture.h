#pragma once

#include "ads/manager/AdsManager.h"
#include "state/GameConstants.h"
#include "support/EngineFixture.h"

namespace tv::test {

// A fresh engine with the process-wide ad state as a fresh process has it, before and after each test.
class AdsFixture : public EngineFixture {
protected:
    void SetUp() override { ResetAdState(); }
    void TearDown() override { ResetAdState(); }

private:
    static void ResetAdState() {
        AdsManager::ResetForTests();
        GameConstants::firstTimeCheck = false;
    }
};

} // namespace tv::test
