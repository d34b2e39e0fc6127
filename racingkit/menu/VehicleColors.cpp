/*
 * Moves a vehicle's two colours between its materials and the preference store. Restoring goes
 * from store to material and writes nothing back; painting sets the material first and the store
 * second.
 */
#include "racingkit/menu/VehicleColors.h"

#include "racingkit/KitPrefs.h"

#include <string>

namespace tv {
namespace {

core::Color StoredOr(const std::string& key, core::Color fallback) {
    const core::Color stored = KitPrefs::GetColor(key);
    // Clear doubles as the mark for nothing stored, so a colour saved with all components zero
    // also comes back as the fallback.
    return stored == core::Color::clear() ? fallback : stored;
}

void Paint(render::Material* material, const char* property, const std::string& key, core::Color color) {
    if (material != nullptr) {
        material->SetColor(property, color);
        // The store keeps what the material now holds; with no material, the requested colour is
        // stored as it came.
        color = material->GetColor(property);
    }
    KitPrefs::SetColor(key, color);
}

std::string RimsKey(int number) {
    return KitPrefs::Indexed(KitPrefs::kVehicleWheelsColor, number);
}

std::string SmokeKey(int number) {
    return KitPrefs::Indexed(KitPrefs::kVehicleSmokeColor, number);
}

} // namespace

void VehicleColors::Restore(render::Material* rims, render::Material* smoke, int number) {
    if (rims != nullptr) {
        rims->SetColor("_DiffuseColor", StoredOr(RimsKey(number), kDefaultRims));
    }
    if (smoke != nullptr) {
        smoke->SetColor("_TintColor", StoredOr(SmokeKey(number), kDefaultSmoke));
    }
}

void VehicleColors::PaintRims(render::Material* rims, int number, core::Color color) {
    Paint(rims, "_Color", RimsKey(number), color);
}

void VehicleColors::PaintSmoke(render::Material* smoke, int number, core::Color color) {
    Paint(smoke, "_TintColor", SmokeKey(number), color.withAlpha(kSmokeAlpha));
}

} // namespace tv
