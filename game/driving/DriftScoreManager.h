#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/text/TextCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv {

class GamePlayManager;

// Scores the player's drifts: a drift lasts while the car's drift angle stays beyond the threshold (with a
// short grace below it); its score grows with time and a multiplier that steps up every ten seconds, and a
// drift without a collision pays its final score in coins. Scene references: `gpm`, the four texts and the
// multiplier bar.
class DriftScoreManager : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    core::Ref<packages::CarController> carController;
    core::Ref<ui::Text> scoreText;
    core::Ref<ui::Text> mainScoreText;
    core::Ref<ui::Text> Multiplier;
    core::Ref<ui::Text> appreciationText;
    core::Ref<ui::Image> multiplierFillImage;
    float driftThreshold = 10.0f;
    int driftScore = 0;
    int mainScore = 0;
    int driftMultiplier = 1;
    bool isDrifting = false;
    float driftTime = 0.0f;
    bool hitDuringDrift = false;
    float gracePeriodDuration = 1.0f;
    float gracePeriodTimer = 0.0f;
    float fillSpeed = 0.1f;
    std::array<std::string, 9> appreciationWords = {"Awesome!",    "Great Drift!", "Fantastic!",
                                                    "Keep Going!", "Amazing!",     "Unbelievable!",
                                                    "Wonderful!",  "Unstoppable!", "No Match!"};
    int finalDriftScore = 0;

    static constexpr float kDriftPanelScale = 0.61998f;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const physics::Collision& collision) override;

    void CheckDrift();
    void UpdateScore();
    void EndDrift();
    // Ends a drift in progress at once, as when the player gets out of the car: a car on foot slides no more.
    void EndRunningDrift();
    void ShowAppreciationText();
    void ScoreShow();
    void NonShowAppreciationText();
    void ShowMultiplierImpact();

private:
    void refreshCarController();
    void popUp(const std::string& text);
    void setFill(float value);
    void scaleDriftPanel(float scale);

    // The bar's progress, kept here too so the multiplier still steps when a scene has no bar image.
    float barFill_ = 0.0f;
    core::TextCache<int> scoreShown_;
    core::TextCache<int> multiplierShown_;
};

} // namespace tv
