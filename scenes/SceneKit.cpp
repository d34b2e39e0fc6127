/*
 * Supplies the blocks scenes are built from, layered on one another: Object makes a named object,
 * Panel gives it a rectangle and its parent's layer, Image and Text add something to draw, and
 * Button adds the click. Positions and sizes are in units of a reference screen, with positions
 * counted from the parent's centre. Buttons and texts placed directly on a canvas near its edge
 * are re-anchored to that edge as they are created, so their parent, position and size must be
 * right from the start.
 */
#include "scenes/SceneKit.h"

#include "platform/core/objects/Transform.h"
#include "platform/physics/queries/LayerMask.h"
#include "platform/ui/Backdrop.h"

#include <cmath>

namespace tv::scenes {
namespace {

// How near the reference screen's edge a button or text on a canvas must reach, and how far from the centre
// it must stand, to keep to that edge (or corner) on a screen of another shape.
constexpr glm::vec2 kEdgeReach{480.0f, 270.0f};
// Keeps wide, centred controls centred: a 1000-wide button at x 0 reaches 500, past 480, and
// without this limit would be tied to the left edge.
constexpr float kOffCentre = 200.0f;

// Acts only on a direct child of a root object, such as a canvas; a control inside a panel has a
// grandparent and stays placed relative to that panel. Each axis is decided separately, so the
// result can be an edge or a corner.
void KeepToItsEdges(core::GameObject& object) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    const core::Transform* parent = object.transform().parent();
    if (rect == nullptr || parent == nullptr || parent->parent() != nullptr) {
        return;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float at = rect->anchoredPosition[axis];
        if (std::abs(at) < kOffCentre || std::abs(at) + 0.5f * rect->sizeDelta[axis] < kEdgeReach[axis]) {
            continue;
        }
        const float side = at > 0.0f ? 1.0f : 0.0f;
        rect->anchorMin[axis] = side;
        rect->anchorMax[axis] = side;
        // Recounts the offset from the chosen edge, so nothing moves on the reference screen. With
        // 1280 units across, x 560 becomes 560 - 640 = -80 from the right edge, and x -560 becomes
        // 80 from the left. The sum relies on the anchors having been at the centre.
        rect->anchoredPosition[axis] = at - (side - 0.5f) * SceneKit::kScreen[axis];
    }
}

} // namespace

core::GameObject& SceneKit::Object(core::Engine& engine, const std::string& name, core::GameObject* parent) {
    core::GameObject& object = engine.CreateObject(name);
    if (parent != nullptr) {
        object.transform().SetParent(&parent->transform(), false);
    }
    return object;
}

core::GameObject& SceneKit::Placed(core::Engine& engine, const std::string& name, core::GameObject* parent,
                                   glm::vec3 at, float yaw) {
    core::GameObject& object = Object(engine, name, parent);
    object.transform().setLocalPosition(at);
    object.transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    return object;
}

core::GameObject& SceneKit::Canvas(core::Engine& engine, const std::string& name) {
    core::GameObject& canvas = Object(engine, name);
    auto& rect = canvas.AddComponent<ui::RectTransform>();
    rect.sizeDelta = {1280, 720};
    // Panel copies its parent's layer once, at creation, so changing the canvas's layer later
    // would not reach its children.
    canvas.layer = physics::LayerMask::kUILayer;
    return canvas;
}

core::GameObject& SceneKit::Panel(core::Engine& engine, const std::string& name, core::GameObject& parent,
                                  glm::vec2 position, glm::vec2 size) {
    core::GameObject& panel = Object(engine, name, &parent);
    auto& rect = panel.AddComponent<ui::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    // A panel as big as the whole reference screen covers whatever screen it is on.
    if (position == glm::vec2(0.0f) && size == kScreen) {
        // With the anchors at opposite corners, the size comes from the parent and sizeDelta is
        // only an addition to it, hence zero. Code reading sizeDelta later gets 0, not the size
        // passed in.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
    }
    panel.layer = parent.layer;
    return panel;
}

core::GameObject& SceneKit::Dialog(core::Engine& engine, const std::string& name, core::GameObject& parent,
                                   glm::vec2 position, glm::vec2 size, const std::string& face) {
    core::GameObject& panel = Panel(engine, name, parent, position, size);
    panel.AddComponent<ui::Backdrop>();
    // The panel's own image is the tint, so the face needs a child object for its image.
    auto& backdrop = panel.AddComponent<ui::Image>();
    backdrop.sprite = "black";
    backdrop.color = kBackdropTint;
    // The panel's face comes first among its children, so everything put on the panel is drawn over it.
    ui::Image& faceImage = Image(engine, name + "Face", panel, face);
    auto* faceRect = faceImage.GetComponent<ui::RectTransform>();
    faceRect->anchorMin = {0, 0};
    faceRect->anchorMax = {1, 1};
    faceRect->sizeDelta = {0, 0};
    return panel;
}

ui::Image& SceneKit::Image(core::Engine& engine, const std::string& name, core::GameObject& parent,
                           const std::string& sprite, glm::vec2 position, glm::vec2 size) {
    core::GameObject& object = Panel(engine, name, parent, position, size);
    auto& image = object.AddComponent<ui::Image>();
    image.sprite = sprite;
    return image;
}

ui::Text& SceneKit::Text(core::Engine& engine, const std::string& name, core::GameObject& parent,
                         const std::string& text, glm::vec2 position) {
    core::GameObject& object = Panel(engine, name, parent, position, {400, 60});
    auto& label = object.AddComponent<ui::Text>();
    label.text = text;
    // Big enough to read on a phone held at arm's length; a scene sets its own size where it wants another.
    constexpr int kReadableSize = 24;
    label.fontSize = kReadableSize;
    // With the fixed 400 by 60 box, a text is kept to a side from x 280 on (280 + 200 = 480) and
    // to the top or bottom from y 240 on (240 + 30 = 270).
    KeepToItsEdges(object);
    return label;
}

void SceneKit::GameTitle(core::Engine& engine, core::GameObject& canvas, glm::vec2 position) {
    constexpr int kNameSize = 72;
    constexpr int kTaglineSize = 26;
    constexpr float kTaglineBelow = 64.0f;
    ui::Text& name = Text(engine, "Title", canvas, "Tarmac Vane", position);
    name.fontSize = kNameSize;
    // Resized after Text has chosen the edges, so that choice rests on the 400 by 60 box.
    name.GetComponent<ui::RectTransform>()->sizeDelta = {900, 90};
    ui::Text& tagline = Text(engine, "Tagline", canvas, "Drive, drift and take on missions in an open town",
                             position - glm::vec2(0.0f, kTaglineBelow));
    tagline.fontSize = kTaglineSize;
    tagline.GetComponent<ui::RectTransform>()->sizeDelta = {900, 40};
}

core::Color SceneKit::CarPaint(int carNumber) {
    static const core::Color kPaints[] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.9f, 0.8f, 0.1f, 1},
                                          {0.1f, 0.6f, 0.2f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.1f, 0.1f, 0.1f, 1},
                                          {0.9f, 0.4f, 0.1f, 1}, {0.5f, 0.1f, 0.6f, 1}, {0.3f, 0.8f, 0.8f, 1},
                                          {0.6f, 0.6f, 0.6f, 1}, {0.4f, 0.25f, 0.1f, 1}};
    // Numbers start at 1 and wrap after the 11 paints: car 1 gives index 0, car 12 gives 0 again,
    // and car 0 gives 10. Both 11s must follow the length of the list.
    return kPaints[(carNumber - 1 + 11) % 11];
}

// Makes a new material on every call, so two calls with the same name and colour still give
// separate materials.
std::shared_ptr<render::Material> SceneKit::Paint(const std::string& name, core::Color colour) {
    auto material = std::make_shared<render::Material>(name);
    material->setColor(colour);
    return material;
}

ui::Button& SceneKit::Button(core::Engine& engine, const std::string& name, core::GameObject& parent,
                             glm::vec2 position, glm::vec2 size) {
    ui::Image& image = Image(engine, name, parent, "button", position, size);
    // From here on, anchoredPosition may count from an edge, so code that moves the button later
    // cannot rely on the position passed in.
    KeepToItsEdges(image.gameObject());
    return image.gameObject().AddComponent<ui::Button>();
}

} // namespace tv::scenes
