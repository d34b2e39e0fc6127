#pragma once

#include "platform/core/math/Color.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace tv::render {

// How a surface looks: a bag of named colour and texture properties ("_Color", "_MainTex", "_TintColor", ...)
// that a shader would read. Materials are assets shared by many renderers through std::shared_ptr; a
// renderer that wants its own copy asks for an instance (Renderer::material()). Headless there is no shader,
// so any property name may be written; reading one never written gives clear black or no texture.
class Material {
public:
    explicit Material(std::string materialName = "New Material") : name(std::move(materialName)) {}

    // A copy of every property, named as an instance of this material.
    std::shared_ptr<Material> Instantiate() const;

    std::string name;

    // Refuses a colour with a component that is not a number, with an error, so no NaN reaches a renderer.
    void SetColor(const std::string& property, core::Color value);
    core::Color GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.contains(property); }

    // Textures are named assets; an empty name clears the slot.
    void SetTexture(const std::string& property, std::string textureName);
    std::string GetTexture(const std::string& property) const;

    // The main colour and texture, "_Color" and "_MainTex".
    core::Color color() const { return GetColor("_Color"); }
    void setColor(core::Color value) { SetColor("_Color", value); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void setMainTexture(std::string textureName) { SetTexture("_MainTex", std::move(textureName)); }

private:
    std::map<std::string, core::Color> colors_;
    std::map<std::string, std::string> textures_;
};

} // namespace tv::render
