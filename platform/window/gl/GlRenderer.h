#pragma once

#include "platform/window/capture/DrawList.h"
#include "platform/window/capture/Pixels.h"
#include "platform/window/gl/GlFrameRecord.h"
#include "platform/window/gl/GlProgram.h"
#include "platform/window/gl/TextCache.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tv::window {

// Draws a DrawList with OpenGL ES 3.0 into the current context: the world flat-shaded under one sun with a
// touch of distance haze, lines as ribbons, see-through shapes after the solid ones, far to near, then the
// UI on top in its own order. Fragment shaders work in high precision: medium precision turns the near
// ground into noise under software GL.
class GlRenderer {
public:
    // Null, with the reason in `error`, when a shader does not build or the font can't be read.
    static std::unique_ptr<GlRenderer> Create(const std::string& fontPath, std::string& error);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Draw(const DrawList& list, glm::ivec2 viewport);
    // What the last Draw left in the frame, rows from the top.
    Pixels ReadPixels(glm::ivec2 viewport) const;
    // While a record is set, each Draw also keeps its draw calls there, in place of the last frame's.
    void Record(GlFrameRecord* record) { record_ = record; }
    // Issues a recorded frame's draw calls again, and nothing else: no culling, sorting, vertex building or
    // text, and a state set only where it changes from the call before.
    void Replay(const GlFrameRecord& frame, glm::ivec2 viewport) const;

private:
    struct FlatVertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    GlRenderer(std::unique_ptr<GlProgram> lit, std::unique_ptr<GlProgram> flat,
               std::unique_ptr<TextCache> text);
    void drawSolid(const DrawList::Solid& solid);
    void drawLines(const DrawList& list);
    void drawUi(const DrawList& list);
    void flushFlat(std::vector<FlatVertex>& vertices, unsigned int texture);
    // Binds the vertex layout and clears colour and depth over the viewport: how a drawn frame and a replayed
    // one both begin.
    void beginFrame(glm::ivec2 viewport, glm::vec3 clearColor) const;
    void useLitFrame(const GlLitFrame& frame) const;
    void useSolid(const GlFrameRecord::Call& call) const;
    void issue(const GlFrameRecord::Call& call, const GlFrameRecord::Call* before) const;
    // Into the record when one is set: a call just drawn, with the GL state it drew under and a copy of the
    // vertices it streamed, if any.
    void keep(GlFrameRecord::Call call, std::span<const std::byte> streamed);
    static void LitLayout();
    static void FlatLayout();

    std::unique_ptr<GlProgram> lit_;
    std::unique_ptr<GlProgram> flat_;
    std::unique_ptr<TextCache> text_;
    // Set for every shape, so looked up once.
    int modelUniform_;
    int normalMatrixUniform_;
    int colorUniform_;
    int flatMatrixUniform_;
    unsigned int vertexArray_ = 0;
    // The built-in shapes, in the order of DrawList::Shape.
    static constexpr int kShapes = 4;
    unsigned int shapeBuffers_[kShapes] = {};
    int shapeVertices_[kShapes] = {};
    unsigned int streamBuffer_ = 0;
    unsigned int whiteTexture_ = 0;
    std::vector<float> meshScratch_;
    GlFrameRecord* record_ = nullptr;
};

} // namespace tv::window
