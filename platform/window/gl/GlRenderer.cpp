/*
 * Turns a DrawList into OpenGL ES draw calls with two programs: a lit one for solids and a flat
 * one for lines, rectangles and text. Draw clears the frame, then runs opaque solids, lines,
 * sorted see-through solids and the UI, and each step relies on the blend, depth and program state
 * the one before leaves behind. Solids go through drawSolid; everything flat is gathered as
 * FlatVertex lists that flushFlat uploads and empties. One vertex array and one stream buffer
 * serve all of it, so buffers are bound and layouts set again before each draw. While a record is
 * set, both paths hand their finished calls to keep.
 */
#include "platform/window/gl/GlRenderer.h"

#include "platform/window/gl/ShapeMeshes.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <span>

namespace tv::window {
namespace {

// The attribute locations must match LitLayout. The world position is passed on because the
// fragment stage measures haze from it.
constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// uSunDirection is the way the light travels, hence the minus sign, and must arrive with unit
// length. A face turned to a white sun gets 0.42 + 0.58 = 1.0 of its colour, one turned away 0.42.
// Haze starts 120 units from the eye and stops growing at 0.65, reached at 575: a surface at 470
// is mixed (470 - 120) / 700 = 0.5 towards uHaze.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uEye;
uniform vec3 uHaze;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    float light = max(dot(normal, -uSunDirection), 0.0);
    // A negative alpha marks a part of a built-in shape that keeps its own colour (glass, tyres).
    vec4 base = vColor.a < 0.0 ? vec4(vColor.rgb, uColor.a) : uColor * vColor;
    vec3 lit = base.rgb * (vec3(0.42) + 0.58 * light * uSunColor);
    float haze = clamp((distance(vWorld, uEye) - 120.0) / 700.0, 0.0, 0.65);
    fragColor = vec4(mix(lit, uHaze, haze), base.a);
}
)";

// Locations 0, 2 and 3 must match FlatLayout; location 1 is left to the lit program's normals.
constexpr const char* kFlatVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The sampler is not set from here, so it reads texture unit 0, where flushFlat binds. Geometry
// without a picture samples the white texel, which leaves its vertex colour unchanged.
constexpr const char* kFlatFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

glm::vec4 Vec(core::Color c) {
    return {c.r, c.g, c.b, c.a};
}

// The y axis of the UI projection points up, so -1 moves the copy down.
constexpr glm::vec2 kShadowOffset{1.0f, -1.0f};
// A line rising less than this for each metre it runs is drawn lying on the ground.
constexpr float kFlatLineSlope = 0.5f;

glm::vec4 Shadow(core::Color text) {
    const float luminance = 0.2126f * text.r + 0.7152f * text.g + 0.0722f * text.b;
    const float alpha = 0.6f * text.a;
    return luminance < 0.5f ? glm::vec4(1.0f, 1.0f, 1.0f, alpha) : glm::vec4(0.0f, 0.0f, 0.0f, alpha);
}

// The unit cube, -0.5..0.5, as 36 vertices of position, face normal and white.
std::vector<float> UnitCube() {
    const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    std::vector<float> out;
    for (const glm::vec3& n : normals) {
        // u may be an axis at right angles to n. The two y faces take x instead of y, since a u
        // parallel to n would make the cross product below zero.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        // The corners run round the face so that cross(b - a, c - a) points along n on all six
        // faces. The culling set up in the constructor depends on this shared winding.
        const glm::vec3 corners[] = {n * 0.5f + (-u - v) * 0.5f, n * 0.5f + (u - v) * 0.5f,
                                     n * 0.5f + (u + v) * 0.5f, n * 0.5f + (-u + v) * 0.5f};
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            out.insert(out.end(), {corners[i].x, corners[i].y, corners[i].z, n.x, n.y, n.z, 1, 1, 1, 1});
        }
    }
    return out;
}

// Whether a built-in shape placed by `model` may show: its bounding sphere is not wholly behind the eye or
// beside the view, and it is not a far wheel. Meshes are always drawn, as their vertices may lie anywhere
// about their transform.
bool MayShow(const DrawList::Solid& solid, const DrawList::View& view, float aspect) {
    if (solid.mesh) {
        return true;
    }
    const glm::mat3 axes(solid.model);
    // The columns of the matrix are the scaled axes, so this is half the diagonal of the placed
    // unit cube. Scales of 2, 1 and 4 give 0.5 * sqrt(21), about 2.29.
    const float radius = 0.5f * std::sqrt(glm::dot(axes[0], axes[0]) + glm::dot(axes[1], axes[1]) +
                                          glm::dot(axes[2], axes[2]));
    // In this view space z grows ahead of the eye, unlike the usual OpenGL convention.
    const glm::vec3 at = glm::vec3(view.view * solid.model[3]);
    const float halfY = 0.5f * glm::radians(view.fieldOfView);
    // The field of view is vertical and in degrees. At 60 degrees and an aspect of 16:9, halfY is
    // 30 degrees and halfX is atan(0.577 * 1.778), about 45.7.
    const float halfX = std::atan(std::tan(halfY) * aspect);
    const auto outside = [&](float across, float half) {
        // This is the distance of the sphere's centre beyond the side plane of the view; abs folds
        // both sides into one. With a half angle of 45 degrees, a centre 10 across and 4 ahead
        // lies (10 - 4) * 0.707 = 4.24 outside, so a radius of 5 keeps it and one of 4 drops it.
        return std::abs(across) * std::cos(half) - at.z * std::sin(half) > radius;
    };
    // A wheel farther off than this is a few pixels under its car's body: not worth a draw.
    constexpr float kWheelDistance = 80.0f;
    if (solid.shape == DrawList::Shape::Wheel && at.z > kWheelDistance) {
        return false;
    }
    // Comparing with -radius keeps a shape whose centre is just behind the eye while part of it
    // reaches in front.
    return at.z > -radius && !outside(at.x, halfX) && !outside(at.y, halfY);
}

} // namespace

// Describes ten floats a vertex: position at byte 0, normal at 12, colour at 24. The pointers take
// the buffer bound to GL_ARRAY_BUFFER at this moment, so bind it first. Both layouts share one
// vertex array, so each turns off the attribute that only the other uses; here that is the uv at
// location 3.
void GlRenderer::LitLayout() {
    constexpr GLsizei stride = 10 * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glDisableVertexAttribArray(3);
}

// Like LitLayout, reads the buffer bound at the time of the call. The offsets come from FlatVertex
// itself, so the stride and attributes follow its members if they move, but not if their component
// counts change.
void GlRenderer::FlatLayout() {
    constexpr GLsizei stride = sizeof(FlatVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FlatVertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glEnableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
}

// Builds the parts in turn and stops at the first that fails, leaving `error` as that part set it;
// the parts already built are released by their unique_ptrs. The context has to be current here,
// as the constructor issues GL calls too.
std::unique_ptr<GlRenderer> GlRenderer::Create(const std::string& fontPath, std::string& error) {
    auto lit = std::make_unique<GlProgram>(kLitVertex, kLitFragment, error);
    if (lit->id() == 0) {
        return nullptr;
    }
    auto flat = std::make_unique<GlProgram>(kFlatVertex, kFlatFragment, error);
    if (flat->id() == 0) {
        return nullptr;
    }
    auto text = TextCache::Open(fontPath, error);
    if (!text) {
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<GlRenderer>(new GlRenderer(std::move(lit), std::move(flat), std::move(text)));
}

// The uniform lookups go through the members, not the parameters, which are null once moved from.
// That works because lit_ and flat_ are declared before the uniform fields and so are initialised
// first.
GlRenderer::GlRenderer(std::unique_ptr<GlProgram> lit, std::unique_ptr<GlProgram> flat,
                       std::unique_ptr<TextCache> text)
    : lit_(std::move(lit)), flat_(std::move(flat)), text_(std::move(text)),
      modelUniform_(lit_->uniform("uModel")), normalMatrixUniform_(lit_->uniform("uNormalMatrix")),
      colorUniform_(lit_->uniform("uColor")), flatMatrixUniform_(flat_->uniform("uMatrix")) {
    // Set once for the context, which nothing else draws in: nearer or level fragments win, see-through ones
    // blend over what lies behind, and the faces of a box wind clockwise on screen when seen from outside.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // This only chooses which side is dropped. Culling itself stays off until drawSolid turns it
    // on for a box.
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // drawSolid uses the value of DrawList::Shape as an index into these arrays, so the order here
    // has to follow the enum.
    const std::vector<float> shapes[kShapes] = {UnitCube(), ShapeMeshes::Car(), ShapeMeshes::Wheel(),
                                                ShapeMeshes::Figure()};
    glGenBuffers(kShapes, shapeBuffers_);
    for (int i = 0; i < kShapes; ++i) {
        glBindBuffer(GL_ARRAY_BUFFER, shapeBuffers_[i]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shapes[i].size() * sizeof(float)),
                     shapes[i].data(), GL_STATIC_DRAW);
        // Ten floats make a vertex: the cube's 360 floats are 36 vertices.
        shapeVertices_[i] = static_cast<int>(shapes[i].size() / 10);
    }
    glGenBuffers(1, &streamBuffer_);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// The context must still be current. The text cache is released first, by hand; the two programs
// go after this body, as members.
GlRenderer::~GlRenderer() {
    text_.reset();
    glDeleteTextures(1, &whiteTexture_);
    glDeleteBuffers(1, &streamBuffer_);
    glDeleteBuffers(kShapes, shapeBuffers_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlRenderer::Draw(const DrawList& list, glm::ivec2 viewport) {
    // Emptying the record first keeps the last frame's calls from mixing with the new ones, and
    // frees the buffers they owned.
    if (record_ != nullptr) {
        record_->Clear();
        record_->clearColor = {list.clearColor.r, list.clearColor.g, list.clearColor.b};
        record_->hasView = list.hasView;
    }
    beginFrame(viewport, {list.clearColor.r, list.clearColor.g, list.clearColor.b});
    if (list.hasView) {
        // Set on each frame because drawUi ends the previous one with the depth test off.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        // The shader uses the sun direction as it is, so it is normalised here and must not be
        // zero. The clear colour doubles as the haze, which makes distant shapes fade into the
        // background.
        const GlLitFrame lit{list.view.projection * list.view.view, glm::normalize(list.sunDirection),
                             glm::vec3(list.sunColor.r, list.sunColor.g, list.sunColor.b), list.view.eye,
                             glm::vec3(list.clearColor.r, list.clearColor.g, list.clearColor.b)};
        useLitFrame(lit);
        if (record_ != nullptr) {
            record_->lit = lit;
        }
        // A screen height under 1 counts as 1, which keeps the division defined for an empty
        // window.
        const float aspect = list.screen.x / std::max(list.screen.y, 1.0f);
        for (const DrawList::Solid& solid : list.opaque) {
            if (MayShow(solid, list.view, aspect)) {
                drawSolid(solid);
            }
        }
        // Lines come after the opaque solids, which can then hide them through the depth test, and
        // before the see-through ones, which blend over them.
        drawLines(list);

        // Holds pointers into list.transparent, which stays unchanged for the whole call, so
        // sorting moves no solids.
        std::vector<const DrawList::Solid*> farFirst;
        for (const DrawList::Solid& solid : list.transparent) {
            if (MayShow(solid, list.view, aspect)) {
                farFirst.push_back(&solid);
            }
        }
        const glm::vec3 eye = list.view.eye;
        // Blending needs the farther shape drawn first: one 30 away goes before one 10 away. The
        // distance is to each model's origin, so the order is per shape and not per triangle.
        std::sort(farFirst.begin(), farFirst.end(), [eye](const auto* a, const auto* b) {
            return glm::distance(glm::vec3(a->model[3]), eye) > glm::distance(glm::vec3(b->model[3]), eye);
        });
        glEnable(GL_BLEND);
        // See-through shapes are still tested against the depth of the solid ones, but write none,
        // so they don't cut holes in each other.
        glDepthMask(GL_FALSE);
        // drawLines leaves the flat program in use when it has drawn something, and drawSolid sets
        // uniforms of the lit one.
        glUseProgram(lit_->id());
        for (const DrawList::Solid* solid : farFirst) {
            drawSolid(*solid);
        }
        glDepthMask(GL_TRUE);
    }
    drawUi(list);
    // Comes after drawUi, whose texts are the last use of cached textures in the frame, and runs
    // with or without a view.
    text_->EndFrame();
}

// Draws one solid, either a built-in shape from its own buffer or a mesh streamed anew. The lit
// program must be in use. The same Call both feeds the uniforms and goes into the record, so a
// replay sets the same values.
void GlRenderer::drawSolid(const DrawList::Solid& solid) {
    GlFrameRecord::Call call;
    call.matrix = solid.model;
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling: a
    // scale of (2, 1, 1) turns the normal (1, 1, 0) into (0.5, 1, 0). The model needs an inverse
    // for this.
    call.normalMatrix = glm::transpose(glm::inverse(glm::mat3(solid.model)));
    call.color = Vec(solid.color);
    useSolid(call);
    if (!solid.mesh) {
        // A solid box never shows its inside, so its far faces are not rasterised at all; a see-through one
        // shows them.
        const auto shape = static_cast<int>(solid.shape);
        // A mirrored model, such as a scale of (-1, 1, 1) with determinant -1, reverses the
        // winding on screen; culling it would remove the near faces, so it is drawn whole.
        if (solid.shape == DrawList::Shape::Box && solid.color.a >= 1.0f &&
            glm::determinant(glm::mat3(solid.model)) > 0.0f) {
            glEnable(GL_CULL_FACE);
        }
        glBindBuffer(GL_ARRAY_BUFFER, shapeBuffers_[shape]);
        LitLayout();
        glDrawArrays(GL_TRIANGLES, 0, shapeVertices_[shape]);
        call.buffer = shapeBuffers_[shape];
        call.vertices = shapeVertices_[shape];
        // keep reads the state back from GL, so it has to run before culling is turned off again.
        keep(call, {});
        glDisable(GL_CULL_FACE);
        return;
    }
    // Meshes change as they are edited (skid marks, dents), so they go up every frame, one flat face normal
    // per triangle.
    const geometry::Mesh& mesh = *solid.mesh;
    const auto& vertices = mesh.vertices();
    const auto& colors = mesh.colors();
    const auto& triangles = mesh.triangles();
    meshScratch_.clear();
    // Indices left over after the last full triple are ignored: seven of them give two triangles.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto index = [&](std::size_t k) { return static_cast<std::size_t>(triangles[t + k]); };
        const glm::vec3 a = vertices[index(0)];
        const glm::vec3 b = vertices[index(1)];
        const glm::vec3 c = vertices[index(2)];
        glm::vec3 normal = glm::cross(b - a, c - a);
        // A triangle without area has a zero cross product that can't be normalised, so it gets an
        // upward normal.
        normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
        for (std::size_t k = 0; k < 3; ++k) {
            const glm::vec3 p = vertices[index(k)];
            // A mesh has either no colours, and is white, or one for each vertex, looked up by the
            // same index.
            const core::Color color = colors.empty() ? core::Color::white() : colors[index(k)];
            meshScratch_.insert(meshScratch_.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, color.r,
                                                     color.g, color.b, color.a});
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshScratch_.size() * sizeof(float)),
                 meshScratch_.data(), GL_STREAM_DRAW);
    LitLayout();
    call.vertices = static_cast<int>(meshScratch_.size() / 10);
    glDrawArrays(GL_TRIANGLES, 0, call.vertices);
    // The vertices are handed over for copying because the next streamed draw replaces what
    // streamBuffer_ holds.
    keep(call, std::as_bytes(std::span(meshScratch_)));
}

// Widens each line into a strip of quads between a left and a right edge, and draws the strips of
// all lines in one call. Lines with fewer than two points add nothing.
void GlRenderer::drawLines(const DrawList& list) {
    std::vector<FlatVertex> vertices;
    for (const DrawList::Line& line : list.lines) {
        std::vector<glm::vec3> points = line.points;
        if (line.loop) {
            points.push_back(points.front());
        }
        const std::size_t count = points.size();
        std::vector<glm::vec3> left(count);
        std::vector<glm::vec3> right(count);
        std::vector<glm::vec4> colors(count);
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count - 1);
            // The direction at an inner point runs from its neighbour before to its neighbour
            // after, which gives both quads meeting there one shared edge; the end points use
            // their single neighbour.
            const glm::vec3 along = points[std::min(i + 1, count - 1)] - points[i > 0 ? i - 1 : 0];
            // A line along the ground lies on it, as a path painted on the road does; a steep one faces
            // the eye.
            const bool flat = std::abs(along.y) < kFlatLineSlope * glm::length(glm::vec2(along.x, along.z));
            glm::vec3 side = flat ? glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along)
                                  : glm::cross(along, list.view.eye - points[i]);
            // The cross product vanishes when neighbouring points coincide or the line aims
            // straight at the eye; any fixed side then avoids dividing by zero.
            side = glm::length(side) > 0.0f ? glm::normalize(side) : glm::vec3(1, 0, 0);
            // Widths from 0.2 to 0.6 give 0.4 at the middle point, so 0.2 to each side.
            const float half = 0.5f * (line.startWidth + (line.endWidth - line.startWidth) * t);
            left[i] = points[i] - side * half;
            right[i] = points[i] + side * half;
            colors[i] = Vec(core::Color::Lerp(line.startColor, line.endColor, t));
        }
        for (std::size_t i = 0; i + 1 < count; ++i) {
            const FlatVertex quad[] = {
                {left[i], {0, 0}, colors[i]},          {right[i], {0, 0}, colors[i]},
                {right[i + 1], {0, 0}, colors[i + 1]}, {left[i], {0, 0}, colors[i]},
                {right[i + 1], {0, 0}, colors[i + 1]}, {left[i + 1], {0, 0}, colors[i + 1]}};
            vertices.insert(vertices.end(), std::begin(quad), std::end(quad));
        }
    }
    if (vertices.empty()) {
        return;
    }
    glEnable(GL_BLEND);
    glUseProgram(flat_->id());
    const glm::mat4 viewProjection = list.view.projection * list.view.view;
    // Must be set before flushFlat, which draws with it and reads it back when recording.
    glUniformMatrix4fv(flatMatrixUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    flushFlat(vertices, whiteTexture_);
    glDisable(GL_BLEND);
}

// Paints the items in list order with the depth test off, so later ones cover earlier ones.
// Rectangles collect in one batch until a text interrupts them.
void GlRenderer::drawUi(const DrawList& list) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glUseProgram(flat_->id());
    const glm::mat4 pixels = glm::ortho(0.0f, list.screen.x, 0.0f, list.screen.y);
    glUniformMatrix4fv(flatMatrixUniform_, 1, GL_FALSE, glm::value_ptr(pixels));
    std::vector<FlatVertex> rects;
    const auto quad = [](std::vector<FlatVertex>& out, glm::vec2 low, glm::vec2 high, glm::vec4 color) {
        // v is 1 on the lower edge and 0 on the upper one, so the first row of a text's picture
        // ends up at the top.
        const FlatVertex corners[] = {
            {{low.x, low.y, 0}, {0, 1}, color},   {{high.x, low.y, 0}, {1, 1}, color},
            {{high.x, high.y, 0}, {1, 0}, color}, {{low.x, low.y, 0}, {0, 1}, color},
            {{high.x, high.y, 0}, {1, 0}, color}, {{low.x, high.y, 0}, {0, 0}, color}};
        out.insert(out.end(), std::begin(corners), std::end(corners));
    };
    for (const DrawList::UiItem& item : list.ui) {
        if (item.text.empty()) {
            quad(rects, item.rect.min, item.rect.max, Vec(item.color));
            continue;
        }
        const TextCache::Texture* texture =
            text_->Get(item.text, static_cast<int>(std::lround(item.pixelSize)));
        if (texture == nullptr) {
            continue;
        }
        // Rectangles listed before this text must lie under it, so the batch goes out now. Two
        // rectangles, a text and a third rectangle make three flushes.
        flushFlat(rects, whiteTexture_);
        const glm::vec2 size(texture->size);
        // Whole-pixel corners keep the texels lined up with the pixels: a text 31 by 12 centred on
        // (100, 50) starts at (84, 44), not (84.5, 44).
        const glm::vec2 low = glm::floor(item.rect.center() - size * 0.5f);
        std::vector<FlatVertex> glyphs;
        // A faint copy one pixel down and to the right, in the opposite lightness, keeps a text readable on
        // whatever lies behind it: dark texts over the road, light ones over the sky.
        quad(glyphs, low + kShadowOffset, low + kShadowOffset + size, Shadow(item.color));
        quad(glyphs, low, low + size, Vec(item.color));
        flushFlat(glyphs, texture->id);
    }
    flushFlat(rects, whiteTexture_);
    glDisable(GL_BLEND);
}

// Draws the list with one texture and empties it for reuse; an empty list costs no GL call. The
// flat program and its matrix must already be set.
void GlRenderer::flushFlat(std::vector<FlatVertex>& vertices, unsigned int texture) {
    if (vertices.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, streamBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FlatVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    FlatLayout();
    GlFrameRecord::Call call;
    call.litLayout = false;
    call.vertices = static_cast<int>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, call.vertices);
    if (record_ != nullptr) {
        // The matrix is read back from the program since callers don't pass it, and only while
        // recording, as such a query can stall the GL.
        glGetUniformfv(flat_->id(), flatMatrixUniform_, glm::value_ptr(call.matrix));
        keep(call, std::as_bytes(std::span(vertices)));
    }
    vertices.clear();
}

Pixels GlRenderer::ReadPixels(glm::ivec2 viewport) const {
    Pixels out;
    out.width = viewport.x;
    out.height = viewport.y;
    // Widening before the multiplication keeps the byte count from overflowing int.
    out.rgba.resize(static_cast<std::size_t>(viewport.x) * static_cast<std::size_t>(viewport.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, viewport.x, viewport.y, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL counts rows from the bottom; pictures from the top.
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(viewport.x) * 4;
    // Swaps rows from both ends inwards: of three rows, 0 and 2 trade places and 1 stays. The
    // signed type lets a height of 0 start with bottom at -1 and skip the loop.
    for (std::ptrdiff_t top = 0, bottom = viewport.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(out.rgba.begin() + top * row, out.rgba.begin() + (top + 1) * row,
                         out.rgba.begin() + bottom * row);
    }
    // Blending also changes the stored alpha: 0.5 over 1 leaves 0.5 * 0.5 + 1 * 0.5 = 0.75. The
    // picture is meant to be opaque, so it is overwritten.
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) {
        out.rgba[i] = 255;
    }
    return out;
}

} // namespace tv::window
