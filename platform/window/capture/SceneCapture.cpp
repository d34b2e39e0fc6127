/*
 * Turns the live scene into a self-contained DrawList. The view is captured first, because shapes
 * are gathered only when a camera was found, while the UI is gathered either way. Each live,
 * active object gives its renderers, then its wheel collider and, if it has no renderer, its other
 * colliders. The UI pass follows the layout's order and pushes an element's image, its slider or
 * toggle mark and then its label, so the label lies on top. Capturing changes nothing in the
 * scene; only AfterLateUpdate stores the result and counts it.
 */
#include "platform/window/capture/SceneCapture.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/traffic/TrafficCar.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/Screen.h"
#include "platform/render/lights/Light.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshFilter.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace tv::window {
namespace {

constexpr core::Color kSky{0.55f, 0.72f, 0.90f, 1.0f};
constexpr core::Color kNoCamera{0.08f, 0.09f, 0.11f, 1.0f};
// The alpha below 1 is what sends trigger zones to the transparent list in AddSolid.
constexpr core::Color kTriggerPaint{1.0f, 0.78f, 0.15f, 0.35f};
constexpr core::Color kBarePaint{0.86f, 0.72f, 0.58f, 1.0f};
// How the UI shows a widget that does not take the player's input, and a touch button held down.
constexpr core::Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr core::Color kHeldTint{0.62f, 0.66f, 0.72f, 1.0f};
constexpr float kHeldOpacity = 0.9f;
constexpr float kHeldInset = 0.04f;

// Wheels for a car that has no wheel colliders (parked and traffic cars): how far in from its box's corners
// they stand, their radius and their width for a given radius.
constexpr float kStandInWheelRadius = 0.34f;
// Shares of the box's full width and length, measured from the middle: on a box 2 wide, the wheel
// centres stand 0.84 from the centre line, 0.16 inside each side.
constexpr float kStandInTrackShare = 0.42f;
constexpr float kStandInWheelBaseShare = 0.31f;
constexpr float kWheelWidthPerRadius = 0.72f;

// A control shows its caption; one with neither a caption nor a text of its own is captioned with its
// object's name, so a player can still tell the buttons apart.
constexpr core::Color kCaptionColor{0.08f, 0.08f, 0.1f, 1.0f};
constexpr float kCaptionSize = 22.0f;
// A generous mean advance of the UI font's glyphs, in ems, and how much of its control a caption may span.
constexpr float kGlyphAdvance = 0.62f;
constexpr float kCaptionSpan = 0.9f;

// A toggle or a slider alone does not count as a control here, so it gets neither a caption nor
// its object's name.
bool IsControl(const core::GameObject& object) {
    return object.GetComponent<ui::Button>() != nullptr || object.GetComponent<ui::PointerHold>() != nullptr;
}

// "GetInButton" reads "GetIn"; a name too long for its control keeps the last of its words that fit, so
// "DailyRewardsCrossButton" on a small button reads "Cross".
std::string Caption(const std::string& name, float width, float pixelSize) {
    // The suffix is cut only from longer names, so an object called just "Button" keeps its name.
    // At pixel size 22 a glyph counts as 13.64 pixels, and a control 100 wide has room for 90:
    // "DailyRewardsCross" (232) and "RewardsCross" (164) are too wide, "Cross" (68) fits.
    constexpr std::string_view kSuffix = "Button";
    std::string caption = name.size() > kSuffix.size() && name.ends_with(kSuffix)
                              ? name.substr(0, name.size() - kSuffix.size())
                              : name;
    const auto fits = [&](const std::string& text) {
        return kGlyphAdvance * pixelSize * static_cast<float>(text.size()) <= kCaptionSpan * width;
    };
    while (!fits(caption)) {
        // The search starts at the second character; starting at the capital already in front
        // would erase nothing and loop forever.
        const auto word = std::find_if(caption.begin() + 1, caption.end(), [](char c) {
            return std::isupper(static_cast<unsigned char>(c)) != 0;
        });
        // Only one word is left, and it is kept even when it is too wide.
        if (word == caption.end()) {
            break;
        }
        caption.erase(caption.begin(), word);
    }
    return caption;
}

// The caption's size, made smaller where the words would not fit across their control.
float FittedSize(const std::string& text, glm::vec2 box, float pixelSize) {
    const float wide = kGlyphAdvance * pixelSize * static_cast<float>(text.size());
    // Twelve characters at size 22 measure about 164; in a box 100 by 40 they shrink to 22 * 90 /
    // 164, about 12.1, well below the height limit of 36. Empty text measures 0 and never reaches
    // the division.
    const float fits = wide > kCaptionSpan * box.x ? pixelSize * kCaptionSpan * box.x / wide : pixelSize;
    return std::min(fits, kCaptionSpan * box.y);
}

core::Color Times(core::Color a, core::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

core::Color Shade(core::Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A colour of its own for a sprite nobody named: a hue from the name, always mid-bright and fairly strong.
core::Color ColorFromName(const std::string& name) {
    // An FNV-1a hash of the name's bytes, so a name has the same colour in every run and with
    // every standard library. The cast to unsigned char keeps bytes above 127 from being
    // sign-extended into the upper bits.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    // HSV to RGB with value 0.8 and saturation 0.55, so the components lie between 0.36 and 0.8. A
    // hash remainder of 90 gives hue 1.5, x = 0.22 and the second table row: (0.58, 0.8, 0.36).
    const float chroma = 0.8f * 0.55f;
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = 0.8f - chroma;
    const glm::vec3 table[] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                               {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    const glm::vec3 rgb = table[static_cast<int>(hue) % 6] + m;
    return {rgb.r, rgb.g, rgb.b, 1.0f};
}

// The alpha of the colour chosen here also decides whether the shape is drawn as opaque or
// transparent.
core::Color Paint(const render::Renderer& renderer) {
    const auto material = renderer.sharedMaterial();
    if (!material) {
        return core::Color::white();
    }
    if (material->HasColor("_Color")) {
        return material->GetColor("_Color");
    }
    return material->HasColor("_TintColor") ? material->GetColor("_TintColor") : core::Color::white();
}

glm::mat4 Box(const core::Transform& transform, glm::vec3 center, glm::vec3 size) {
    // Read from right to left: the unit box is sized, moved to the centre, then placed by the
    // object. Centre and size are therefore in local units and follow the object's own scale and
    // rotation.
    return glm::scale(glm::translate(transform.localToWorldMatrix(), center), size);
}

// The collider's shape as a box in its object's space, or false for shapes that are not drawn. An upright
// capsule is someone walking, drawn as a figure.
bool ColliderBox(const physics::Collider& collider, DrawList::Solid& solid) {
    glm::mat4& model = solid.model;
    const core::Transform& at = collider.transform();
    if (const auto* box = dynamic_cast<const physics::BoxCollider*>(&collider)) {
        model = Box(at, box->center(), box->size());
        return true;
    }
    if (const auto* capsule = dynamic_cast<const physics::CapsuleCollider*>(&collider)) {
        glm::vec3 size(2.0f * capsule->radius());
        // The capsule's axis, 0 to 2 for x to z, gets the height, but never less than the
        // diameter. Radius 0.5 and height 2 along y give (1, 2, 1); a height of 0.6 gives (1, 1,
        // 1).
        size[capsule->direction()] = std::max(capsule->height(), 2.0f * capsule->radius());
        model = Box(at, capsule->center(), size);
        if (capsule->direction() == 1 && !collider.isTrigger()) {
            solid.shape = DrawList::Shape::Figure;
        }
        return true;
    }
    if (const auto* sphere = dynamic_cast<const physics::SphereCollider*>(&collider)) {
        model = Box(at, sphere->center(), glm::vec3(2.0f * sphere->radius()));
        return true;
    }
    return false;
}

const physics::BoxCollider* LiveBox(const core::GameObject& object) {
    const auto* box = object.GetComponent<physics::BoxCollider>();
    // A disabled box counts as none, so the caller goes on to its next fallback.
    return box != nullptr && box->enabled() ? box : nullptr;
}

void AddSolid(DrawList& list, DrawList::Solid solid) {
    (solid.color.a < 0.999f ? list.transparent : list.opaque).push_back(std::move(solid));
}

glm::mat4 WheelModel(glm::vec3 position, glm::quat rotation, float radius) {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The scale applies first, in the wheel's own space, where x is the axle: a radius of 0.34
    // gives a wheel about 0.245 wide and 0.68 across.
    return glm::scale(pose, {kWheelWidthPerRadius * radius, 2.0f * radius, 2.0f * radius});
}

// Four wheels under a car body that has no wheel colliders, at the corners of its box, on the ground below
// the car's origin; a traffic car's turn as far as it has driven along its lane.
void AddStandInWheels(const core::Transform& car, const physics::BoxCollider& body, DrawList& list) {
    float spin = 0.0f;
    if (const auto* traffic = car.gameObject().GetComponent<packages::TrafficCar>()) {
        // Distance over radius is the rolling angle in radians: 0.34 along the lane turns the
        // wheel by 1 radian.
        spin = traffic->distanceAlongLane() / kStandInWheelRadius;
    }
    // The spin is multiplied on the right, so it turns about the car's own x axis whichever way
    // the car faces.
    const glm::quat turn = car.rotation() * glm::angleAxis(spin, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::vec2 half{kStandInTrackShare * body.size().x, kStandInWheelBaseShare * body.size().z};
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
        // Raising the centre by one radius rests the wheel on the plane through the car's origin.
        // The box's centre shifts the wheels along z only.
        const glm::vec3 local{corner.x * half.x, kStandInWheelRadius, body.center().z + corner.y * half.y};
        list.opaque.push_back({WheelModel(car.TransformPoint(local), turn, kStandInWheelRadius),
                               core::Color::white(), nullptr, DrawList::Shape::Wheel});
    }
}

} // namespace

SceneCapture::SceneCapture(core::Engine& engine) : engine_(engine) {}

void SceneCapture::AfterLateUpdate() {
    // The screen size is read again each frame, so a resize shows in the next capture. The old
    // list is replaced in place, so a reference kept from latest() sees the new frame.
    latest_ =
        Capture({static_cast<float>(render::Screen::width()), static_cast<float>(render::Screen::height())});
    ++frames_;
}

core::Color SceneCapture::SpriteColor(const std::string& sprite) const {
    if (sprite.empty()) {
        // White leaves the image's own tint unchanged when the two are multiplied.
        return core::Color::white();
    }
    const auto named = spriteColors.find(sprite);
    return named != spriteColors.end() ? named->second : ColorFromName(sprite);
}

DrawList SceneCapture::Capture(glm::vec2 screen) const {
    DrawList list;
    // Set before captureView, which takes the projection's aspect ratio from it.
    list.screen = screen;
    captureView(list);
    if (list.hasView) {
        for (const auto& object : engine_.objects()) {
            if (object->alive() && object->activeInHierarchy()) {
                captureShapes(*object, list);
            }
        }
    }
    captureUi(list);
    return list;
}

void SceneCapture::captureView(DrawList& list) const {
    const render::Camera* shown = nullptr;
    for (const auto& object : engine_.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) {
            continue;
        }
        for (const render::Camera* camera : object->GetComponents<render::Camera>()) {
            // The first enabled camera is taken whatever its depth, even a negative one. With
            // depths 0, 1 and 1 the third camera ends up shown, because >= lets a tie replace the
            // earlier one.
            if (camera->enabled() && (shown == nullptr || camera->depth >= shown->depth)) {
                shown = camera;
            }
        }
    }
    list.clearColor = shown != nullptr ? kSky : kNoCamera;
    // The sun's direction when no directional light is enabled; its colour then stays the list's
    // default white.
    list.sunDirection = glm::normalize(glm::vec3(0.35f, -1.0f, 0.55f));
    for (const auto& object : engine_.objects()) {
        if (!object->alive() || !object->activeInHierarchy()) {
            continue;
        }
        const auto* light = object->GetComponent<render::Light>();
        if (light != nullptr && light->enabled() && light->type == render::LightType::Directional) {
            list.sunDirection = object->transform().forward();
            list.sunColor = Shade(light->color, light->intensity);
            // The first enabled directional light found is the sun; later ones are ignored.
            break;
        }
    }
    // Without a camera the list still has its clear colour and sun, but hasView stays false and
    // Capture skips the shapes.
    if (shown == nullptr) {
        return;
    }
    const core::Transform& eye = shown->transform();
    // Built from position and rotation alone, so a scale on the camera's object or its parents
    // does not stretch the view. Its inverse takes world points into camera space.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), eye.position()) * glm::mat4_cast(eye.rotation());
    list.hasView = true;
    list.view.view = glm::inverse(pose);
    list.view.eye = eye.position();
    list.view.fieldOfView = shown->fieldOfView();
    // The floor of 1 avoids dividing by zero when the window has no height.
    const float aspect = list.screen.x / std::max(list.screen.y, 1.0f);
    // Left-handed, with depth from -1 to 1 as OpenGL clips it; the field of view is vertical and
    // converted from degrees.
    list.view.projection = glm::perspectiveLH_NO(glm::radians(shown->fieldOfView()), aspect,
                                                 shown->nearClipPlane(), shown->farClipPlane());
}

void SceneCapture::captureShapes(const core::GameObject& object, DrawList& list) const {
    const core::Transform& at = object.transform();
    for (const render::Renderer* renderer : object.GetComponents<render::Renderer>()) {
        if (!renderer->enabled()) {
            continue;
        }
        if (const auto* line = dynamic_cast<const render::LineRenderer*>(renderer)) {
            // Fewer than two points make no segment to draw.
            if (line->positionCount() < 2) {
                continue;
            }
            DrawList::Line ribbon{{},
                                  line->startWidth * line->widthMultiplier,
                                  line->endWidth * line->widthMultiplier,
                                  line->startColor,
                                  line->endColor,
                                  line->loop};
            for (const glm::vec3& point : line->GetPositions()) {
                // The list holds world points only, so local ones are converted while the
                // transform is at hand.
                ribbon.points.push_back(line->useWorldSpace ? point : at.TransformPoint(point));
            }
            list.lines.push_back(std::move(ribbon));
            continue;
        }
        if (dynamic_cast<const render::MeshRenderer*>(renderer) == nullptr) {
            continue;
        }
        DrawList::Solid solid{at.localToWorldMatrix(), Paint(*renderer), nullptr};
        const auto* filter = object.GetComponent<render::MeshFilter>();
        // A mesh without triangles counts as no mesh, so the object falls back to a box instead of
        // vanishing.
        if (filter != nullptr && filter->sharedMesh() && !filter->sharedMesh()->triangles().empty()) {
            solid.mesh = filter->sharedMesh();
        } else if (const auto* own = LiveBox(object)) {
            solid.model = Box(at, own->center(), own->size());
        } else if (const auto* parentBox = at.parent() ? LiveBox(at.parent()->gameObject()) : nullptr) {
            // The body takes its place and size from the parent's box but keeps the paint of its
            // own renderer.
            solid.model = Box(*at.parent(), parentBox->center(), parentBox->size());
            solid.shape = DrawList::Shape::Car;
            if (at.parent()->gameObject().GetComponentInChildren<physics::WheelCollider>() == nullptr) {
                AddStandInWheels(*at.parent(), *parentBox, list);
            }
        }
        AddSolid(list, std::move(solid));
    }
    // Outside the renderer loop, so a wheel is drawn whether or not its object also has a
    // renderer.
    if (const auto* wheel = object.GetComponent<physics::WheelCollider>();
        wheel != nullptr && wheel->enabled()) {
        glm::vec3 position;
        glm::quat rotation;
        wheel->GetWorldPose(position, rotation);
        list.opaque.push_back({WheelModel(position, rotation, wheel->radius), core::Color::white(), nullptr,
                               DrawList::Shape::Wheel});
    }

    // A disabled renderer counts too, so switching one off hides the object rather than revealing
    // its collider's shape.
    if (object.GetComponent<render::Renderer>() != nullptr) {
        return;
    }
    // A mesh renderer below, such as a car's body, already stands for the object, and a bare box
    // would cover it. Triggers are still drawn.
    const bool drawnBelow = object.GetComponentInChildren<render::MeshRenderer>() != nullptr;
    for (const physics::Collider* collider : object.GetComponents<physics::Collider>()) {
        DrawList::Solid solid;
        if (!collider->enabled() || (drawnBelow && !collider->isTrigger()) ||
            !ColliderBox(*collider, solid)) {
            continue;
        }
        solid.color = collider->isTrigger() ? kTriggerPaint : kBarePaint;
        AddSolid(list, std::move(solid));
    }
}

void SceneCapture::captureUi(DrawList& list) const {
    const ui::CanvasLayout layout(list.screen);
    for (const ui::PlacedElement& placed : layout.elements()) {
        const core::GameObject& object = *placed.object;
        const auto* selectable = object.GetComponent<ui::Selectable>();
        const bool dimmed = selectable != nullptr && (!selectable->interactable || !selectable->enabled());
        if (const auto* image = object.GetComponent<ui::Image>(); image != nullptr && image->enabled()) {
            core::Color color = Times(SpriteColor(image->sprite), image->color);
            // A copy: sinking and filling change only the swatch, while marks and labels keep the
            // element's full rectangle.
            ui::ScreenRect rect = placed.rect;
            if (dimmed) {
                color = Times(color, kDisabledTint);
            }
            // A held touch button darkens and sinks a little under the finger.
            if (const auto* hold = object.GetComponent<ui::PointerHold>();
                hold != nullptr && hold->pressing) {
                color = Times(color, kHeldTint);
                // A faint image with alpha 0.2 rises to 0.9 while held, so the press is visible.
                color.a = std::max(color.a, kHeldOpacity);
                const glm::vec2 inset = rect.size() * kHeldInset;
                // On a button of 100 by 50 the inset is 4 and 2 on each side, leaving 92 by 46.
                rect = {rect.min + inset, rect.max - inset};
            }
            // Comes after the inset, so the fill is a share of the sunk width: 92 at a fill of 0.5
            // gives 46.
            rect.max.x = rect.min.x + rect.size().x * image->fillAmount();
            list.ui.push_back({rect, color, {}, 0.0f});
        }
        if (const auto* slider = dynamic_cast<const ui::Slider*>(selectable)) {
            ui::ScreenRect filled = placed.rect;
            // In a range from 0 to 10, a value of 4 covers the left 40% of the element.
            filled.max.x = filled.min.x + filled.size().x * slider->normalizedValue();
            list.ui.push_back({filled, {0.95f, 0.95f, 0.95f, 0.9f}, {}, 0.0f});
        }
        if (const auto* toggle = dynamic_cast<const ui::Toggle*>(selectable);
            toggle != nullptr && toggle->isOn()) {
            // A quarter off each side leaves a mark half as wide and half as high as the toggle.
            const glm::vec2 inset = placed.rect.size() * 0.25f;
            list.ui.push_back(
                {{placed.rect.min + inset, placed.rect.max - inset}, {0.1f, 0.1f, 0.1f, 1.0f}, {}, 0.0f});
        }
        if (const auto* text = object.GetComponent<ui::Text>();
            text != nullptr && text->enabled() && !text->text.empty()) {
            // The font size is in canvas units and becomes pixels here. Unlike a caption, the text
            // is not shrunk to fit.
            list.ui.push_back({placed.rect, text->color, text->text,
                               static_cast<float>(text->fontSize) * placed.pixelsPerUnit.y});
        } else if (const auto* caption = object.GetComponent<ui::Caption>();
                   caption != nullptr && IsControl(object) && !caption->text.empty()) {
            // Also reached when the object's own text is disabled or empty.
            list.ui.push_back(
                {placed.rect, kCaptionColor, caption->text,
                 FittedSize(caption->text, placed.rect.size(), kCaptionSize * placed.pixelsPerUnit.y)});
        } else if (IsControl(object) && object.GetComponentInChildren<ui::Text>() == nullptr) {
            // Used only when no text lies below the control, since that text would be its label.
            // Caption() drops words to fit, so the size stays as it is.
            const float size = kCaptionSize * placed.pixelsPerUnit.y;
            list.ui.push_back(
                {placed.rect, kCaptionColor, Caption(object.name, placed.rect.size().x, size), size});
        }
    }
}

} // namespace tv::window
