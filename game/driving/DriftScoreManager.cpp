/*
 * Turns the car's drift angle into a score and coins. Each frame CheckDrift first starts, extends
 * or ends the drift and steps the multiplier, then UpdateScore works out the score from the drift
 * time and refreshes the texts. A collision only sets a flag, which EndDrift reads to choose
 * between paying and cancelling. EndDrift then clears the per-drift values, so the payout has to
 * come before the resets.
 */
#include "game/driving/DriftScoreManager.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/math/Random.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "state/CoinBalance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace tv {

using prefs::PlayerPrefs;
using tween::Tweens;

void DriftScoreManager::Start() {
    if (mainScoreText) {
        mainScoreText->text = std::to_string(mainScore);
    }
    refreshCarController();
}

void DriftScoreManager::OnEnable() {
    refreshCarController();
}

void DriftScoreManager::refreshCarController() {
    if (!gpm || !gpm->player) {
        return;
    }
    // A player object without a CarController leaves the last car found in place, so carController
    // can differ from what the player is now.
    if (auto* controller = gpm->player->GetComponent<packages::CarController>()) {
        carController = controller;
    }
}

void DriftScoreManager::Update() {
    CheckDrift();
    UpdateScore();
}

void DriftScoreManager::OnCollisionEnter(const physics::Collision& /*collision*/) {
    if (isDrifting) {
        hitDuringDrift = true;
    }
}

void DriftScoreManager::CheckDrift() {
    // Until the player has been in a car there is nothing to score.
    if (!carController) {
        return;
    }
    const float frameTime = core::Time::deltaTime();
    // The sign is dropped, so slides to the left and to the right count alike.
    if (std::abs(carController->driftAngle) > driftThreshold) {
        if (!isDrifting) {
            driftTime = 0.0f;
            isDrifting = true;
            hitDuringDrift = false;
            driftMultiplier = 1;
            scaleDriftPanel(kDriftPanelScale);
        }
        driftTime += frameTime;
        setFill(barFill_ + frameTime * fillSpeed);
        if (barFill_ >= 1.0f) {
            driftMultiplier += 1;
            // Progress beyond a full bar is dropped, not carried into the next step.
            setFill(0.0f);
            ShowAppreciationText();
            ShowMultiplierImpact();
        }
        // Each frame beyond the threshold refills the grace time, so with the default of 1 s a
        // shorter dip continues the same drift. Time spent in the dip adds nothing to driftTime.
        gracePeriodTimer = gracePeriodDuration;
    } else if (isDrifting) {
        gracePeriodTimer -= frameTime;
        if (gracePeriodTimer <= 0.0f) {
            EndDrift();
        }
    }
}

void DriftScoreManager::EndDrift() {
    if (hitDuringDrift) {
        NonShowAppreciationText();
    } else {
        // A driftScore of 240 at multiplier 2 pays 480. ScoreShow reads this field, so it is set
        // first.
        finalDriftScore = driftScore * driftMultiplier;
        ScoreShow();
        mainScore += finalDriftScore;
        scaleDriftPanel(0.0f);
        CoinBalance::Add(finalDriftScore);
        PlayerPrefs::Save();
        if (mainScoreText) {
            mainScoreText->text = std::to_string(mainScore);
        }
    }
    gracePeriodTimer = 0.0f;
    driftTime = 0.0f;
    driftMultiplier = 1;
    driftScore = 0;
    setFill(0.0f);
    // UpdateScore runs next in the same frame; with the flag down it leaves the cleared score at
    // 0.
    isDrifting = false;
}

void DriftScoreManager::EndRunningDrift() {
    if (isDrifting) {
        EndDrift();
    }
}

void DriftScoreManager::UpdateScore() {
    if (isDrifting) {
        // For example, 12 s at multiplier 2 gives 12 * 2 * 10 = 240; fractions are rounded down.
        const float rated = driftTime * static_cast<float>(driftMultiplier) * 10.0f;
        driftScore = static_cast<int>(std::floor(rated));
    }
    if (scoreText) {
        const int score = driftScore;
        scoreText->text = scoreShown_.Get(score, [score] { return std::to_string(score); });
        if (Multiplier) {
            const int multiplier = driftMultiplier;
            Multiplier->text =
                multiplierShown_.Get(multiplier, [multiplier] { return fmt::format("{}X", multiplier); });
        }
    }
}

void DriftScoreManager::ShowAppreciationText() {
    const int index = core::Random::Range(0, static_cast<int>(appreciationWords.size()));
    popUp(appreciationWords[static_cast<std::size_t>(index)]);
}

void DriftScoreManager::ScoreShow() {
    popUp("Drift Score: " + std::to_string(finalDriftScore));
}

void DriftScoreManager::NonShowAppreciationText() {
    popUp("Canceled");
}

void DriftScoreManager::popUp(const std::string& text) {
    if (!appreciationText) {
        return;
    }
    ui::Text& label = *appreciationText;
    label.text = text;
    // The label starts invisible at zero size, grows and fades in over 0.5 s, and fades out
    // between 1.5 s and 2.5 s after the call.
    label.transform().setLocalScale(glm::vec3(0.0f));
    label.color = label.color.withAlpha(0.0f);
    Tweens::Scale(label.transform(), 1.0f, 0.5f).SetEase(tween::Ease::OutBack);
    Tweens::Fade(label, 1.0f, 0.5f);
    Tweens::Fade(label, 0.0f, 1.0f).SetDelay(1.5f);
}

void DriftScoreManager::ShowMultiplierImpact() {
    if (!Multiplier) {
        return;
    }
    ui::Text& label = *Multiplier;
    label.text = fmt::format("x{}", driftMultiplier);
    label.transform().setLocalScale(glm::vec3(1.0f));
    Tweens::Scale(label.transform(), 1.0f, 0.0f);
    // The callback runs half a second later, when the label may be gone, so it holds a Ref and
    // checks it instead of using the plain reference.
    core::Ref<ui::Text> target(label);
    Tweens::Scale(label.transform(), 1.3f, 0.5f).OnComplete([target] {
        if (target) {
            Tweens::Scale(target->transform(), 1.0f, 0.5f);
        }
    });
}

void DriftScoreManager::setFill(float value) {
    // This stored copy, not the image, decides when the multiplier steps.
    barFill_ = std::min(value, 1.0f);
    if (multiplierFillImage) {
        multiplierFillImage->setFillAmount(value);
    }
}

void DriftScoreManager::scaleDriftPanel(float scale) {
    if (gpm && gpm->driftPanel) {
        Tweens::Scale(gpm->driftPanel->transform(), scale, 0.5f);
    }
}

} // namespace tv
